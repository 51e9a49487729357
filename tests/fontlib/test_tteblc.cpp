/*
 * Exercises the reader, the in-memory strike model and the writer for the embedded bitmap tables
 * EBLC and EBDT. Several tests take the shared three-strike pair, let Model parse both tables and
 * link the glyphs to their images, and then look up, edit, write back and read again. Others build
 * strikes by hand to reach formats and errors the pair does not contain. Linking must follow both
 * parses, and linked glyphs point into the EBDT model, so the two tables have to stay alive
 * together. Buffers the writer hands out are copied and then released with free.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "libmessages.h"
#include "eblcbytes.h"
#include "fuzzseed.h"
#include "sfnt.h"
#include "sfntbytes.h"
#include "tteblc.h"
#include "testfonts.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_tteblc {

using namespace velmotest;

namespace {

typedef std::vector<uint8_t> Bytes;

// Stores v most significant byte first: 0x00020000 becomes 00 02 00 00. The vector is not grown,
// so pos + 4 must not exceed its size.
void put32(Bytes &b, size_t pos, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[pos + i] = (uint8_t)(v >> (24 - 8 * i));
}
// The three-strike pair of the shared builder.
typedef EblcPair Pair;

// Owns both parsed tables for one test. status keeps the first failure and the later steps are
// then skipped, so a test has to check it before it touches full or ebdt. The implicit copy would
// hand the same two pointers to a second destructor, so pass a Model by reference.
struct Model {
    SfntFullEblcTable *full = nullptr;
    SfntEbdtTable *ebdt = nullptr;
    int16_t status = 0;
    Model(const Bytes &eblc, const Bytes &ebdt_)
    {
        status = SfntExtIntEblcFull(eblc.data(), &full, (uint32_t)eblc.size());
        if (!status)
            status = SfntExtIntEbdt(ebdt_.data(), &ebdt, (uint32_t)ebdt_.size());
        if (!status)
            status = SfntEblcFullTableUpdateData(full, ebdt);
    }
    ~Model()
    {
        SfntFreeIntEblcFull(&full);
        SfntFreeIntEbdt(&ebdt);
    }
};

std::string image(const SfntEblcStrikeGlyph &g)
{
    return g.pImageData ? std::string((const char *)g.pImageData, g.imageSize) : std::string();
}

} // namespace

TEST(TtEblc, DirectModelAndStrikes)
{
    Pair p;
    SfntEblcTable *d = nullptr;
    ASSERT_EQ(SfntExtIntEblc(p.eblc.data(), &d, (uint32_t)p.eblc.size()), 0);
    ASSERT_EQ(d->numSizes, 3u);
    const bitmapSizeTable &s0 = d->subTables[0];
    EXPECT_EQ(s0.numberOfIndexSubTables, 2u);
    EXPECT_EQ(s0.hori.ascender, 9);
    EXPECT_EQ(s0.hori.descender, -3);
    EXPECT_EQ(s0.indSHD[0].indexFormat, 1);
    // Three glyphs need four offsets, the last one marking the end. Glyph 10 has 12 bytes, glyph
    // 11 none and glyph 12 has 25, which makes 12 + 0 + 25 = 37.
    EXPECT_EQ(s0.indSHD[0].indST1->offsetArray[3], 37u);
    EXPECT_EQ(s0.indSHD[1].indST2->imageSize, 12u);
    EXPECT_EQ(s0.indSHD[1].indST2->bigMetrics.horiBearingY, 11);
    EXPECT_EQ(d->subTables[1].indSHD[0].indST5->glyphCodeArray[1], 25);
    EXPECT_EQ(d->subTables[2].indSHD[0].indST3->offsetArray[1], 10);

    SfntEblcStrike strike = {};
    ASSERT_EQ(SfntEblcStrikeAlloc(&s0, &strike), 0);
    ASSERT_EQ(strike.numGlyphs, 5u);
    std::vector<int> gids;
    for (uint32_t i = 0; i < strike.numGlyphs; ++i)
        gids.push_back(strike.pGlyph[i].gid);
    // Glyph order, not file order: the format 1 subtable for 10 to 12 comes first in the table,
    // the format 2 one for 5 to 7 second. Glyph 11 is missing because its two offsets are equal.
    EXPECT_EQ(gids, (std::vector<int>{5, 6, 7, 10, 12}));
    // Format 2 glyphs one after the other from imageDataOffset - 4.
    EXPECT_EQ(strike.pGlyph[0].imageOffset, 100u);
    // Each glyph takes the 12 bytes that the subtable states once for its whole range. The 4 taken
    // off is the version field at the start of the EBDT.
    EXPECT_EQ(strike.pGlyph[1].imageOffset, 112u);
    EXPECT_EQ(strike.pGlyph[2].imageOffset, 124u);
    // The range start bit sits on the first glyph of each index subtable, here 5 and 10, so the
    // borders of the subtables survive in the flat list.
    EXPECT_EQ(strike.pGlyph[0].flags, EBLC_GLYPH_RANGE_START);
    EXPECT_EQ(strike.pGlyph[1].flags, 0);
    EXPECT_EQ(strike.pGlyph[3].flags, EBLC_GLYPH_RANGE_START | 1);
    EXPECT_EQ(strike.pGlyph[3].imageSize, 12u);
    EXPECT_EQ(strike.pGlyph[4].imageSize, 25u);
    EXPECT_EQ(strike.pGlyph[4].flags, 1);
    EXPECT_EQ(strike.pGlyph[0].BGM.height, 12);
    SfntEblcStrikeFree(&strike);
    EXPECT_EQ(strike.pGlyph, nullptr);
    SfntFreeIntEblc(&d);
    EXPECT_EQ(d, nullptr);
}

TEST(TtEblc, LoopEdgeCases)
{
    // Format 1 offsets 0, 20, 20, 45 for glyphs 10-12 at imageDataOffset 4.
    uint32_t offs[] = {0, 20, 20, 45};
    indexSubTable1 b1 = {offs};
    indexSubTableArray arr[2] = {{10, 12, 0}, {30, 40, 0}};
    indexSubHeader hd[2] = {};
    hd[0].indexFormat = 1;
    hd[0].imageFormat = 1;
    hd[0].imageDataOffset = 4;
    hd[0].indST1 = &b1;
    hd[1].indexFormat = 4;
    hd[1].imageFormat = 1;
    hd[1].imageDataOffset = 50;
    bitmapSizeTable st = {};
    st.numberOfIndexSubTables = 2;
    st.indSTA = arr;
    st.indSHD = hd;
    st.flags = 1;
    SfntEblcStrike s = {};
    ASSERT_EQ(SfntEblcStrikeAlloc(&st, &s), 0);
    ASSERT_EQ(s.numGlyphs, 4u);
    EXPECT_EQ(s.pGlyph[0].gid, 10);
    EXPECT_EQ(s.pGlyph[0].imageSize, 20u);
    EXPECT_EQ(s.pGlyph[0].flags, EBLC_GLYPH_RANGE_START | 1);
    EXPECT_EQ(s.pGlyph[1].gid, 12);
    EXPECT_EQ(s.pGlyph[1].imageSize, 25u);
    // imageDataOffset 4, less the 4 bytes of the EBDT version, plus the glyph's own offset 20.
    EXPECT_EQ(s.pGlyph[1].imageOffset, 20u);
    // Format 4: placeholders for the first and last glyph of the range.
    EXPECT_EQ(s.pGlyph[2].gid, 30);
    EXPECT_EQ(s.pGlyph[2].flags & EBLC_GLYPH_RANGE_START, EBLC_GLYPH_RANGE_START);
    EXPECT_EQ(s.pGlyph[3].gid, 40);
    EXPECT_EQ(s.pGlyph[3].flags & EBLC_GLYPH_RANGE_START, 0);
    EXPECT_EQ(s.pGlyph[3].imageSize, 0u);
    SfntEblcStrikeFree(&s);
    // Offsets that go back, and an image offset before the EBDT data.
    uint32_t back[] = {0, 20, 10, 45};
    b1.offsetArray = back;
    EXPECT_EQ(SfntEblcStrikeAlloc(&st, &s), TT_SYNTAX_ERR);
    EXPECT_EQ(s.numGlyphs, 0u);
    // The good offsets are put back first, so the next failure comes from the data offset alone: 0
    // - 4 would lie before the first image byte.
    b1.offsetArray = offs;
    hd[0].imageDataOffset = 0;
    EXPECT_EQ(SfntEblcStrikeAlloc(&st, &s), TT_SYNTAX_ERR);
}

TEST(TtEblc, FullModelLinkingAndLookup)
{
    Pair p;
    Model m(p.eblc, p.ebdt);
    ASSERT_EQ(m.status, 0);
    ASSERT_EQ(m.full->numSizes, 3u);
    // Sorted by ppemY, then ppemX.
    EXPECT_EQ(m.full->pSizeTable[0].ppemX, 11);
    EXPECT_EQ(m.full->pSizeTable[0].ppemY, 10);
    // 11 x 10 stands before 10 x 11 because ppemY decides first. The 12 x 12 strike, first in the
    // file, ends up last, so indices into the file's table do not carry over.
    EXPECT_EQ(m.full->pSizeTable[1].ppemX, 10);
    EXPECT_EQ(m.full->pSizeTable[2].ppemX, 12);
    SfntFullEblcSizeTable *st = nullptr;
    SfntEblcStrikeGlyph *g = SfntFindEBGlyphByGIDAndSize(m.full, &st, 10, 12, 12);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(st, &m.full->pSizeTable[2]);
    EXPECT_EQ(g->BGM.height, 7);
    EXPECT_EQ(g->BGM.width, 6);
    EXPECT_EQ(g->BGM.horiBearingX, 1);
    EXPECT_EQ(g->BGM.horiBearingY, 6);
    EXPECT_EQ(g->BGM.horiAdvance, 8);
    EXPECT_EQ(g->BGM.vertAdvance, 0);
    // Glyph 10's data comes first in the EBDT. The glyph points into that table instead of holding
    // a copy, so the table must outlive it.
    EXPECT_EQ(g->pImageData, m.ebdt->bitmaps);
    // 268 is 256 + 12, so its low byte equals 12 and the lookup succeeds. 13 finds nothing, since
    // the nearest size is not offered instead.
    EXPECT_EQ(SfntFindEBSizeTableBySize(m.full, 268, 12), &m.full->pSizeTable[2]); // bytes compared
    EXPECT_EQ(SfntFindEBSizeTableBySize(m.full, 13, 12), nullptr);
    EXPECT_EQ(SfntFindEBGlyphByGIDAndSize(m.full, &st, 10, 13, 12), nullptr);
    EXPECT_EQ(st, nullptr);
    SfntEblcStrikeGlyph *big = SfntFindEBGlyphByGID(&m.full->pSizeTable[0], 3);
    ASSERT_NE(big, nullptr);
    EXPECT_EQ(big->BGM.width, 3);
    EXPECT_EQ(big->BGM.vertAdvance, 0);
    EXPECT_EQ(big->flags & 3, 3);

    // An image ending one byte past the data.
    SfntEblcStrikeGlyph copy = *g;
    copy.imageOffset = m.ebdt->filled_len - copy.imageSize + 1;
    EXPECT_EQ(SfntEblcStrikeUpdateData(&copy, m.ebdt), TT_SYNTAX_ERR);
    copy.imageOffset = m.ebdt->filled_len - copy.imageSize;
    EXPECT_EQ(SfntEblcStrikeUpdateData(&copy, m.ebdt), 0);
    EXPECT_EQ(SfntEblcStrikeUpdateData(&copy, nullptr), TT_SYNTAX_ERR);
    copy.imageSize = 3; // shorter than its metrics
    EXPECT_EQ(SfntEblcStrikeUpdateData(&copy, m.ebdt), TT_SYNTAX_ERR);

    // Detaching: byte-aligned own image; bit-aligned format 5 rows are converted.
    SfntEblcStrikeGlyph *f5 = SfntFindEBGlyphByGID(&m.full->pSizeTable[1], 20);
    ASSERT_NE(f5, nullptr);
    ASSERT_EQ(SfntEblcStrikeGlyphDetachFromEBDT(f5), 0);
    EXPECT_EQ(f5->pImageData, nullptr);
    ASSERT_EQ(f5->ImageData.count, 4u); // 4 rows of one byte
    // 0x90 is 1001 0000: pixels start at the top bit and the low bits pad the row to a byte. In
    // the packed form the next row would follow without that padding.
    EXPECT_EQ(f5->ImageData.entries[0], 0x90);
    EXPECT_EQ(f5->ImageData.entries[1], 0x60);
    EXPECT_EQ(f5->ImageData.entries[2], 0x60);
    EXPECT_EQ(f5->ImageData.entries[3], 0x90);

    // Own images.
    EXPECT_EQ(SfntEblcStrikeGlyphInitImage(g, 256, 3), 10);
    EXPECT_EQ(g->pImageData, m.ebdt->bitmaps);
    EXPECT_EQ(SfntEblcStrikeGlyphInitImage(nullptr, 9, 3), 4);
    EXPECT_EQ(SfntEblcStrikeGlyphInitImage(g, 9, 3), 0);
    EXPECT_EQ(g->ImageData.count, 6u);
    EXPECT_EQ(g->pImageData, nullptr);
    EXPECT_EQ(g->BGM.width, 9);
    EXPECT_EQ(g->BGM.horiAdvance, 0);
    // 3 stands for big metrics of 8 bytes, 2 for small ones of 5, and 0 for none stored with the
    // image.
    EXPECT_EQ(SfntEbdtMetricsSizeByFlags(3), 8);
    EXPECT_EQ(SfntEbdtMetricsSizeByFlags(2), 5);
    EXPECT_EQ(SfntEbdtMetricsSizeByFlags(0), 0);
    // Bits to which a row is padded: 8 for byte-aligned format 6, 1 for bit-aligned format 7, and
    // 0 for format 9, which holds components instead of pixels.
    EXPECT_EQ(SfntEbdtAlignmentByFormat(6), 8);
    EXPECT_EQ(SfntEbdtAlignmentByFormat(7), 1);
    EXPECT_EQ(SfntEbdtAlignmentByFormat(9), 0);
}

namespace {

// Compares two models strike by strike. Pass sameImages as false when the writer has chosen new
// formats: the glyph IDs and metrics must still agree, while flags, formats and raw image bytes
// may differ. A failed ASSERT leaves only this helper, and the calling test goes on.
void expectSameStrikes(const SfntFullEblcTable *a, const SfntFullEblcTable *b, bool sameImages)
{
    ASSERT_EQ(a->numSizes, b->numSizes);
    for (uint32_t i = 0; i < a->numSizes; ++i) {
        const SfntFullEblcSizeTable &x = a->pSizeTable[i], &y = b->pSizeTable[i];
        EXPECT_EQ(x.ppemX, y.ppemX);
        EXPECT_EQ(x.ppemY, y.ppemY);
        EXPECT_EQ(memcmp(&x.hori, &y.hori, sizeof x.hori), 0);
        ASSERT_EQ(x.strike.numGlyphs, y.strike.numGlyphs);
        for (uint32_t k = 0; k < x.strike.numGlyphs; ++k) {
            const SfntEblcStrikeGlyph &g = x.strike.pGlyph[k], &h = y.strike.pGlyph[k];
            EXPECT_EQ(g.gid, h.gid);
            EXPECT_EQ(memcmp(&g.BGM, &h.BGM, sizeof g.BGM), 0) << g.gid;
            if (sameImages) {
                EXPECT_EQ(g.flags, h.flags) << g.gid;
                EXPECT_EQ(g.indexFormat, h.indexFormat);
                EXPECT_EQ(g.imageFormat, h.imageFormat);
                EXPECT_EQ(image(g), image(h)) << g.gid;
            }
        }
    }
}

} // namespace

TEST(TtEblc, UnchangedStrikesWriteBackTheSame)
{
    Pair p;
    Model m(p.eblc, p.ebdt);
    ASSERT_EQ(m.status, 0);
    uint8_t *loc = nullptr, *dat = nullptr;
    uint32_t lloc = 0, ldat = 0;
    velmotest::LibMessages libOut1;
    ASSERT_EQ(SfntIntExtEblcdtFull(m.full, 0x00020000, &loc, &lloc, &dat, &ldat), 0);
    std::string out = libOut1.take();
    EXPECT_NE(out.find("tteblcdtGlyphRangeLoop() : original range for ppemX=12, ppemY=12\n"
                       "iBegin = 0, iEnd = 2, indexFormat = 2, imageFormat = 5\n"),
              std::string::npos)
        << out;
    Bytes eblc(loc, loc + lloc), ebdt(dat, dat + ldat);
    // When the length is no multiple of 4, the byte after it is read and must be zero padding.
    // That byte is not in the copied vector, so this check has to come before free(loc).
    EXPECT_EQ(lloc % 4 == 0 || loc[lloc] == 0, true);
    free(loc);
    free(dat);
    Model again(eblc, ebdt);
    ASSERT_EQ(again.status, 0);
    expectSameStrikes(m.full, again.full, true);
    // The 12 ppem strike still has two index subtables with their formats.
    SfntEblcTable *d = nullptr;
    ASSERT_EQ(SfntExtIntEblc(eblc.data(), &d, (uint32_t)eblc.size()), 0);
    // The writer follows the sorted model, so the 12 ppem strike is now at index 2, and its format
    // 1 subtable, first in the source, comes second.
    const bitmapSizeTable &s = d->subTables[2];
    EXPECT_EQ(s.ppemX, 12);
    EXPECT_EQ(s.numberOfIndexSubTables, 2u);
    EXPECT_EQ(s.startGlyphIndex, 5);
    EXPECT_EQ(s.endGlyphIndex, 12);
    EXPECT_EQ(s.indSHD[1].indexFormat, 1);
    EXPECT_EQ(s.indSHD[1].indST1->offsetArray[1], s.indSHD[1].indST1->offsetArray[2]); // glyph 11 empty
    uint32_t arrays = 0;
    for (uint32_t i = 0; i < d->numSizes; ++i)
        arrays += d->subTables[i].indexTableSize;
    EXPECT_EQ(8 + 48 * 3 + arrays, (uint32_t)eblc.size());
    SfntFreeIntEblc(&d);
}

TEST(TtEblc, EditedStrikeIsOneRange)
{
    Pair p;
    Model m(p.eblc, p.ebdt);
    ASSERT_EQ(m.status, 0);
    SfntFullEblcSizeTable *st = SfntFindEBSizeTableBySize(m.full, 12, 12);
    ASSERT_NE(st, nullptr);
    // With this flag the writer drops the stored subtable borders and formats and puts the whole
    // strike in one range of index format 1 and image format 7.
    st->strike.flags |= EBLC_STRIKE_EDITED;
    // Glyph 12 gets an own 9 x 2 image.
    SfntEblcStrikeGlyph *g = SfntFindEBGlyphByGID(st, 12);
    ASSERT_EQ(SfntEblcStrikeGlyphInitImage(g, 9, 2), 0);
    g->ImageData.entries[0] = 0xFF;
    g->ImageData.entries[1] = 0x80;
    g->ImageData.entries[3] = 0x80;
    g->BGM.horiAdvance = 10;
    uint8_t *loc = nullptr, *dat = nullptr;
    uint32_t lloc = 0, ldat = 0;
    velmotest::LibMessages libOut2;
    ASSERT_EQ(SfntIntExtEblcdtFull(m.full, 0x00020000, &loc, &lloc, &dat, &ldat), 0);
    std::string out = libOut2.take();
    EXPECT_NE(out.find("tteblcdtGlyphRangeLoop() : new range for ppemX=12, ppemY=12\n"
                       "iBegin = 0, iEnd = 4, indexFormat = 1, imageFormat = 7\n"),
              std::string::npos)
        << out;
    Bytes eblc(loc, loc + lloc), ebdt(dat, dat + ldat);
    free(loc);
    free(dat);
    SfntEblcTable *d = nullptr;
    ASSERT_EQ(SfntExtIntEblc(eblc.data(), &d, (uint32_t)eblc.size()), 0);
    const bitmapSizeTable &s = d->subTables[2];
    ASSERT_EQ(s.numberOfIndexSubTables, 1u);
    EXPECT_EQ(s.indSHD[0].indexFormat, 1);
    EXPECT_EQ(s.indSHD[0].imageFormat, 7);
    EXPECT_EQ(s.indSTA[0].firstGlyphIndex, 5);
    EXPECT_EQ(s.indSTA[0].lastGlyphIndex, 12);
    // o[k] belongs to glyph 5 + k. Glyphs 5 to 12 make 8 images, so the array has 9 entries and
    // o[8] is the end of glyph 12.
    const uint32_t *o = s.indSHD[0].indST1->offsetArray;
    // Glyphs 5-7 (12 bytes of bits + 8 metrics each), 8 and 9 empty, 10, 11 empty, 12.
    EXPECT_EQ(o[1] - o[0], 20u);
    EXPECT_EQ(o[3], o[4]);
    EXPECT_EQ(o[4], o[5]);
    EXPECT_EQ(o[6], o[7]);
    EXPECT_EQ(o[8] - o[7], 8u + 3u); // 9 x 2 own image: 18 bits in 3 bytes
    // Line metrics were recomputed: widthMax is the widest glyph (9).
    EXPECT_EQ(s.hori.widthMax, 9);
    EXPECT_EQ(s.hori.ascender, 9);
    SfntFreeIntEblc(&d);

    Model again(eblc, ebdt);
    ASSERT_EQ(again.status, 0);
    // The raw images differ by format now. The line metrics agree because the writer stores the
    // recomputed values in m.full as well as in the output.
    expectSameStrikes(m.full, again.full, false);
    SfntEblcStrikeGlyph *h = SfntFindEBGlyphByGID(SfntFindEBSizeTableBySize(again.full, 12, 12), 12);
    ASSERT_EQ(SfntEblcStrikeGlyphDetachFromEBDT(h), 0);
    ASSERT_EQ(h->ImageData.count, 4u);
    EXPECT_EQ(memcmp(h->ImageData.entries, g->ImageData.entries, 4), 0);
    // Glyph 10 (byte-aligned format 1 before) has the same pixels after format 7.
    SfntEblcStrikeGlyph *a = SfntFindEBGlyphByGID(st, 10), *b = SfntFindEBGlyphByGID(SfntFindEBSizeTableBySize(again.full, 12, 12), 10);
    ASSERT_EQ(SfntEblcStrikeGlyphDetachFromEBDT(a), 0);
    ASSERT_EQ(SfntEblcStrikeGlyphDetachFromEBDT(b), 0);
    ASSERT_EQ(a->ImageData.count, b->ImageData.count);
    EXPECT_EQ(memcmp(a->ImageData.entries, b->ImageData.entries, a->ImageData.count), 0);
}

namespace {

// Makes a glyph with an image buffer of its own. The buffer is released by writeStrike, so each
// glyph made here has to be passed to it. EXPECT is used because ASSERT needs a function that
// returns void.
SfntEblcStrikeGlyph ownGlyph(uint16_t gid, int w, int h, int indexFormat, int imageFormat, int flags)
{
    SfntEblcStrikeGlyph g = {};
    EXPECT_EQ(SfntEblcStrikeGlyphInitImage(&g, w, h), 0);
    g.gid = gid;
    g.indexFormat = (uint16_t)indexFormat;
    g.imageFormat = (uint16_t)imageFormat;
    g.flags = flags;
    return g;
}

// Writes a single 12 x 12 strike and returns the writer's status. The vector is copied but the
// pixel buffers are shared, and they are freed at the end, so a caller's list can be written once
// and must not be used afterwards.
int16_t writeStrike(std::vector<SfntEblcStrikeGlyph> glyphs, int strikeFlags = 0)
{
    SfntFullEblcSizeTable t = {};
    t.ppemX = t.ppemY = 12;
    t.bitmapFlags = 1;
    t.strike.flags = strikeFlags;
    t.strike.numGlyphs = (uint32_t)glyphs.size();
    t.strike.pGlyph = glyphs.data();
    SfntFullEblcTable f = {0x00020000, 1, &t};
    uint8_t *loc = nullptr, *dat = nullptr;
    uint32_t lloc = 0, ldat = 0;
    velmotest::LibMessages libOut3;
    int16_t st = SfntIntExtEblcdtFull(&f, 0x00020000, &loc, &lloc, &dat, &ldat);
    libOut3.take();
    if (st) {
        EXPECT_EQ(loc, nullptr);
        EXPECT_EQ(lloc, 0u);
    }
    free(loc);
    free(dat);
    for (auto &g : glyphs)
        free(g.ImageData.entries);
    return st;
}

} // namespace

TEST(TtEblc, WriterRejections)
{
    // Index format 3 over 65,535 bytes of images.
    std::vector<SfntEblcStrikeGlyph> big;
    // A row of 255 pixels takes 32 bytes, so an image has 32 x 255 + 8 = 8,168 bytes. Eight come
    // to 65,344 and fit 16-bit offsets, nine come to 73,512 and do not.
    for (int i = 0; i < 9; ++i)
        big.push_back(ownGlyph((uint16_t)(1 + i), 255, 255, 3, 6, i ? 0 : EBLC_GLYPH_RANGE_START));
    EXPECT_EQ(writeStrike(big), TT_OFFSET_OVERFLOW_ERR);
    // The same in index format 1 is fine.
    std::vector<SfntEblcStrikeGlyph> big1;
    for (int i = 0; i < 9; ++i)
        big1.push_back(ownGlyph((uint16_t)(1 + i), 255, 255, 1, 6, 0));
    EXPECT_EQ(writeStrike(big1), 0);
    // Format 2 needs consecutive glyphs.
    EXPECT_EQ(writeStrike({ownGlyph(10, 4, 4, 2, 5, 4), ownGlyph(11, 4, 4, 2, 5, 0), ownGlyph(13, 4, 4, 2, 5, 0)}),
              TT_SYNTAX_ERR);
    EXPECT_EQ(writeStrike({ownGlyph(10, 4, 4, 2, 5, 4), ownGlyph(11, 4, 4, 2, 5, 0)}), 0);
    // Format 5 needs equal metrics.
    EXPECT_EQ(writeStrike({ownGlyph(10, 4, 4, 5, 5, 4), ownGlyph(20, 4, 5, 5, 5, 0)}), TT_SYNTAX_ERR);
    EXPECT_EQ(writeStrike({ownGlyph(10, 4, 4, 5, 5, 4), ownGlyph(20, 4, 4, 5, 5, 0)}), 0);
    // Unsupported pairs.
    EXPECT_EQ(writeStrike({ownGlyph(30, 4, 4, 4, 1, 4)}), TT_UNSUPPORTED_FORMAT_ERR);
    EXPECT_EQ(writeStrike({ownGlyph(30, 4, 4, 1, 8, 4)}), TT_UNSUPPORTED_FORMAT_ERR);
    EXPECT_EQ(writeStrike({ownGlyph(30, 4, 4, 2, 1, 4)}), TT_UNSUPPORTED_FORMAT_ERR);
    // An edited strike takes any stored formats.
    EXPECT_EQ(writeStrike({ownGlyph(30, 4, 4, 4, 9, 4)}, EBLC_STRIKE_EDITED), 0);
    uint8_t *a, *b;
    uint32_t la, lb;
    EXPECT_EQ(SfntIntExtEblcdtFull(nullptr, 0x20000, &a, &la, &b, &lb), TT_SYNTAX_ERR);
}

TEST(TtEblc, EmptyStrikeAndLineMetrics)
{
    SfntFullEblcSizeTable t = {};
    t.ppemX = 12;
    t.ppemY = 12;
    t.bitDepth = 1;
    t.bitmapFlags = 1;
    t.strike.flags = EBLC_STRIKE_EDITED;
    SfntFullEblcTable f = {0x00020000, 1, &t};
    uint8_t *loc, *dat;
    uint32_t lloc, ldat;
    ASSERT_EQ(SfntIntExtEblcdtFull(&f, 0x00020000, &loc, &lloc, &dat, &ldat), 0);
    EXPECT_EQ(lloc, 8u + 48u);
    EXPECT_EQ(ldat, 4u);
    for (int i = 8; i < 20; ++i)
        EXPECT_EQ(loc[i], 0) << i;
    EXPECT_EQ(loc[8 + 40], 0); // start glyph
    EXPECT_EQ(loc[8 + 43], 0); // end glyph
    EXPECT_EQ(loc[8 + 44], 12);
    EXPECT_EQ(t.hori.ascender, 8); // defaults for ppem 12
    EXPECT_EQ(t.hori.descender, 4);
    free(loc);
    free(dat);

    SfntEblcStrikeGlyph g = {};
    g.BGM.width = 10;
    g.BGM.height = 5;
    g.BGM.horiBearingX = 1;
    g.BGM.horiBearingY = 4;
    g.BGM.horiAdvance = 12;
    t.strike.numGlyphs = 1;
    t.strike.pGlyph = &g;
    EXPECT_EQ(SfntFullEblcSizeTableUpdateLineMetrics(&t), 0);
    EXPECT_LE(t.hori.minAdvanceSB, 1);
    EXPECT_EQ(t.hori.widthMax, 10);
    EXPECT_EQ(t.hori.minOriginSB, 1);
    EXPECT_EQ(t.hori.maxBeforeBL, 4);
    // The top at 4 and 5 rows down give 4 - 5 = -1, one row below the baseline.
    EXPECT_EQ(t.hori.minAfterBL, -1);
    EXPECT_EQ(t.vert.widthMax, 0); // the vertical set is not computed
    t.strike.pGlyph = nullptr;
}

TEST(TtEblc, MalformedTables)
{
    Pair p;
    // Every cut of the EBLC fails cleanly (or still parses when the cut only loses unused bytes).
    for (size_t n = 0; n < p.eblc.size(); ++n) {
        // A block of exactly n bytes lets a memory checker see a read past the cut. Length 0 still
        // gets one byte, because malloc(0) may return null.
        uint8_t *heap = static_cast<uint8_t *>(malloc(n ? n : 1));
        if (n)
            memcpy(heap, p.eblc.data(), n);
        SfntFullEblcTable *f = nullptr;
        int16_t st = SfntExtIntEblcFull(heap, &f, (uint32_t)n);
        // Success is accepted for the last two cut lengths at most; a shorter table has lost
        // something the reader needs.
        EXPECT_TRUE(st == TT_SYNTAX_ERR || (st == 0 && n + 2 >= p.eblc.size())) << n << " " << st;
        if (st) {
            EXPECT_EQ(f, nullptr);
        }
        SfntFreeIntEblcFull(&f);
        free(heap);
    }
    // Offsets pointing outside.
    Bytes bad = p.eblc;
    // Byte 8 is the first strike's offset to its index data. The value is so near the 32-bit limit
    // that adding 16 wraps to 0, so a plain sum would look small.
    put32(bad, 8, 0xFFFFFFF0u);
    SfntEblcTable *d = nullptr;
    EXPECT_EQ(SfntExtIntEblc(bad.data(), &d, (uint32_t)bad.size()), TT_SYNTAX_ERR);
    EXPECT_EQ(d, nullptr);
    bad = p.eblc;
    put32(bad, 4, 1000000); // numSizes
    EXPECT_EQ(SfntExtIntEblc(bad.data(), &d, (uint32_t)bad.size()), TT_SYNTAX_ERR);
    SfntEbdtTable *e = nullptr;
    EXPECT_EQ(SfntExtIntEbdt(p.ebdt.data(), &e, 3), TT_SYNTAX_ERR);
    EXPECT_EQ(e, nullptr);
    // An EBDT too short for its images: linking fails at the first one outside.
    Bytes shortDat(p.ebdt.begin(), p.ebdt.begin() + 60);
    Model m(p.eblc, shortDat);
    EXPECT_EQ(m.status, TT_SYNTAX_ERR);
}

// The written pair is read by an independent reader (fontTools) with the same strikes.
TEST(TtEblc, FontToolsReadsTheWrittenPair)
{
    Pair p;
    Model m(p.eblc, p.ebdt);
    ASSERT_EQ(m.status, 0);
    m.full->pSizeTable[0].strike.flags |= EBLC_STRIKE_EDITED;
    uint8_t *loc, *dat;
    uint32_t lloc, ldat;
    velmotest::LibMessages libOut4;
    ASSERT_EQ(SfntIntExtEblcdtFull(m.full, 0x00020000, &loc, &lloc, &dat, &ldat), 0);
    libOut4.take();
    std::string font = makeFont({{"EBDT", std::string((char *)dat, ldat)},
                                 {"EBLC", std::string((char *)loc, lloc)},
                                 {"head", headTable()},
                                 {"hhea", hheaTable()},
                                 {"maxp", maxpTable(30)}});
    free(loc);
    free(dat);
    std::string path = tempDir() + "/bitmaps.ttf";
    writeFile(path, font);
    std::string script =
        "import sys\n"
        "from fontTools.ttLib import TTFont\n"
        "f = TTFont(sys.argv[1])\n"
        "out = []\n"
        "for s in f['EBLC'].strikes:\n"
        "    st = s.bitmapSizeTable\n"
        "    names = sorted(f.getGlyphID(n) for sub in s.indexSubTables for n in sub.names)\n"
        "    out.append('%d,%d:%s' % (st.ppemX, st.ppemY, ','.join(map(str, names))))\n"
        "for d in f['EBDT'].strikeData:\n"
        "    for n, g in sorted(d.items()):\n"
        "        g.decompile()\n"
        "print(' '.join(out))\n";
    std::string sp = tempDir() + "/eb.py";
    writeFile(sp, script);
    std::string outp = tempDir() + "/eb.txt";
    ASSERT_EQ(runCommand(velmotest::fontToolsPython() + " '" + sp + "' '" + path + "' > '" + outp + "'"), 0);
    EXPECT_EQ(readFile(outp), "11,10:3 10,11:20,25 12,12:5,6,7,10,12\n");
}

// Strikes and index entries that all name the same data: each copy counts, so
// a small table cannot make the reader copy one array over and over.
TEST(TtEblc, SharedDataIsNotCopiedWithoutEnd)
{
    // numStrikes strikes naming one array of numEntries entries, all naming
    // one subtable of the given format for glyphs 0..last.
    auto make = [](uint32_t numStrikes, uint32_t numEntries, uint16_t format, uint16_t last) {
        // Layout: 8 header bytes, 48 per strike, the shared array with 8 per entry, then one
        // subtable. make(1, 1, 1, 9999) puts arr at 56 and sub at 64. Format 1 needs last + 2 =
        // 10,001 offsets, so the table is 64 + 8 + 40,004 = 40,076 bytes long.
        uint32_t arr = 8 + 48 * numStrikes, sub = arr + 8 * numEntries;
        Bytes b(sub + 8 + (format == 1 ? 4u * (last + 2u) : 12u), 0);
        put32(b, 0, 0x00020000u);
        put32(b, 4, numStrikes);
        for (uint32_t i = 0; i < numStrikes; i++) {
            size_t s = 8 + 48 * i;
            put32(b, s, arr);
            put32(b, s + 4, (uint32_t)b.size() - arr);
            put32(b, s + 8, numEntries);
            b[s + 40] = 0, b[s + 41] = 0;
            b[s + 42] = (uint8_t)(last >> 8), b[s + 43] = (uint8_t)last;
            b[s + 44] = b[s + 45] = 12, b[s + 46] = 1, b[s + 47] = 1;
        }
        for (uint32_t k = 0; k < numEntries; k++) {
            size_t e = arr + 8 * k;
            b[e + 2] = (uint8_t)(last >> 8), b[e + 3] = (uint8_t)last;
            put32(b, e + 4, sub - arr);
        }
        b[sub + 1] = (uint8_t)format;
        b[sub + 3] = 1;
        return b;
    };
    // Two strikes on one array are still allowed; fifty would turn about 40,000 bytes of offsets
    // into 2,000,000. In the last case ten entries each claim glyphs 0 to 9,999 in a table of 156
    // bytes.
    struct Case {
        const char *what;
        Bytes b;
        int16_t status;
    } cases[] = {
        {"one strike, one entry", make(1, 1, 1, 9999), 0},
        {"two strikes share one array", make(2, 1, 1, 9999), 0},
        {"fifty strikes share one array", make(50, 1, 1, 9999), TT_SYNTAX_ERR},
        {"entries of one strike overlap", make(1, 10, 2, 9999), TT_SYNTAX_ERR},
    };
    int k = 0;
    for (const Case &c : cases) {
        std::string seed(c.b.begin(), c.b.end());
        velmotest::fuzzTableSeed("eblc_shared" + std::to_string(k), "rEblc", 0, seed);
        velmotest::fuzzTableSeed("eblc_shared_full" + std::to_string(k++), "rEblcFull", 0, seed);
        SfntEblcTable *d = nullptr;
        EXPECT_EQ(SfntExtIntEblc(c.b.data(), &d, (uint32_t)c.b.size()), c.status) << c.what;
        SfntFreeIntEblc(&d);
        SfntFullEblcTable *f = nullptr;
        EXPECT_EQ(SfntExtIntEblcFull(c.b.data(), &f, (uint32_t)c.b.size()), c.status) << c.what;
        SfntFreeIntEblcFull(&f);
    }
}

} // namespace test_tteblc
} // namespace
