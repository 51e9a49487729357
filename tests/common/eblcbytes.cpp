/*
 * Builds a small EBLC/EBDT pair byte by byte. The images go in first, because the index subtables
 * written afterwards refer to them by position, partly through remembered offsets and partly
 * through fixed numbers. Adding or removing an image byte therefore means checking the numbers in
 * the index as well.
 */
#include "eblcbytes.h"

#include "sfntbytes.h"

namespace velmotest {

void setBe32(std::vector<uint8_t> &b, size_t pos, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[pos + i] = (uint8_t)(v >> (24 - 8 * i));
}

void eblcLineMetrics(std::vector<uint8_t> &b, int asc, int desc)
{
    w8(b, asc);
    w8(b, desc);
    for (int i = 0; i < 10; ++i)
        w8(b, 0);
}

void eblcBigMetrics(std::vector<uint8_t> &b, int h, int w, int bx, int by, int adv)
{
    for (int v : {h, w, bx, by, adv, 0, 0, 0})
        w8(b, v);
}

EblcPair::EblcPair()
{
    // EBDT images.
    w32(ebdt, 0x00020000);
    // glyph 10: small metrics 7, 6, 1, 6, 8 and 7 rows of one byte.
    for (int v : {7, 6, 1, 6, 8})
        w8(ebdt, v);
    // One pixel per row on a diagonal; the seventh row starts again at the left edge.
    for (int i = 0; i < 7; ++i)
        w8(ebdt, 0x80 >> (i % 6));
    // glyph 12: 10 rows of 9 pixels, 2 bytes each.
    for (int v : {10, 9, 0, 9, 10})
        w8(ebdt, v);
    for (int i = 0; i < 10; ++i) {
        w8(ebdt, 0xFF);
        w8(ebdt, i & 1 ? 0x80 : 0);
    }
    // Glyph 12 ends at byte 41; the zeros bring the next image to 104, the offset that the format
    // 2 subtable gives as a number.
    while (ebdt.size() < 104)
        w8(ebdt, 0);
    // glyphs 5-7: 8 x 12 bit-aligned, 12 bytes each.
    for (int g = 0; g < 3; ++g)
        for (int i = 0; i < 12; ++i)
            w8(ebdt, (uint8_t)(g * 16 + i));
    uint32_t f5 = (uint32_t)ebdt.size(); // glyphs 20, 25: 4 x 4, 2 bytes each
    w8(ebdt, 0x96);
    w8(ebdt, 0x69);
    w8(ebdt, 0xF0);
    w8(ebdt, 0x0F);
    uint32_t f6 = (uint32_t)ebdt.size(); // glyph 3: big metrics, 3 x 2 byte-aligned
    eblcBigMetrics(ebdt, 2, 3, 0, 2, 4);
    w8(ebdt, 0xA0);
    w8(ebdt, 0x40);

    // EBLC.
    w32(eblc, 0x00020000);
    w32(eblc, 3);
    size_t sizes = eblc.size();
    struct S {
        int ppemX, ppemY, nsub;
    } ss[3] = {{12, 12, 2}, {10, 11, 1}, {11, 10, 1}};
    // Each strike record takes 48 bytes, the step used when the array offsets are patched at sizes
    // + 0, + 48 and + 96.
    for (auto s : ss) {
        w32(eblc, 0); // patched below
        w32(eblc, 0);
        w32(eblc, (uint32_t)s.nsub);
        w32(eblc, 0);
        eblcLineMetrics(eblc, 9, -3);
        eblcLineMetrics(eblc, 0, 0);
        w16(eblc, 0);
        w16(eblc, 0);
        w8(eblc, s.ppemX);
        w8(eblc, s.ppemY);
        w8(eblc, 1);
        w8(eblc, 1);
    }
    // Strike 0: array of two, then the subtables.
    size_t a0 = eblc.size();
    setBe32(eblc, sizes + 0, (uint32_t)a0);
    w16(eblc, 10);
    w16(eblc, 12);
    w32(eblc, 16);
    w16(eblc, 5);
    w16(eblc, 7);
    // Counted from a0: 16 bytes of array, then 8 of header and 16 of offsets in the first
    // subtable.
    w32(eblc, 16 + 8 + 16);
    w16(eblc, 1); // format 1 subtable at a0 + 16
    w16(eblc, 1);
    w32(eblc, 4);
    // Glyph 10 takes 5 + 7 = 12 bytes and glyph 12 takes 5 + 20 = 25, ending at 37. The repeated
    // 12 gives glyph 11 a length of zero, which marks it missing.
    for (uint32_t o : {0u, 12u, 12u, 37u})
        w32(eblc, o);
    w16(eblc, 2); // format 2 subtable
    w16(eblc, 5);
    w32(eblc, 104);
    w32(eblc, 12);
    eblcBigMetrics(eblc, 12, 8, 1, 11, 9);
    setBe32(eblc, sizes + 4, (uint32_t)(eblc.size() - a0));
    // Strike 1: format 5.
    size_t a1 = eblc.size();
    setBe32(eblc, sizes + 48, (uint32_t)a1);
    w16(eblc, 20);
    w16(eblc, 25);
    w32(eblc, 8);
    w16(eblc, 5);
    w16(eblc, 5);
    w32(eblc, f5);
    w32(eblc, 2);
    eblcBigMetrics(eblc, 4, 4, 0, 4, 5);
    w32(eblc, 2);
    w16(eblc, 20);
    w16(eblc, 25);
    // Strike 2: format 3.
    size_t a2 = eblc.size();
    setBe32(eblc, sizes + 96, (uint32_t)a2);
    w16(eblc, 3);
    w16(eblc, 3);
    w32(eblc, 8);
    w16(eblc, 3);
    w16(eblc, 6);
    w32(eblc, f6);
    // Two 16-bit offsets bound the one image: 8 bytes of metrics and 2 rows of one byte make 10.
    w16(eblc, 0);
    w16(eblc, 10);
}

} // namespace velmotest
