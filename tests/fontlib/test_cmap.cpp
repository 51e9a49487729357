// The cmap container, the editable model, decoding and encoding on small
// hand-built tables.
#include <gtest/gtest.h>

#include <algorithm>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "fuzzseed.h"
#include "testfonts.h"
#include "ttcmap.h"
#include "ucl.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_cmap {

namespace {

// Big-endian byte builder.
struct Be {
    std::vector<uint8_t> b;
    // Keeps the low byte of v, so the wider writers can pass shifted values without masking.
    // Returning the builder lets a table be written as one chain in field order.
    Be &u8(uint32_t v)
    {
        b.push_back((uint8_t)v);
        return *this;
    }
    Be &u16(uint32_t v) { return u8(v >> 8).u8(v); }
    Be &u24(uint32_t v) { return u8(v >> 16).u8(v >> 8).u8(v); }
    Be &u32(uint32_t v) { return u16(v >> 16).u16(v); }
    Be &bytes(const std::vector<uint8_t> &v)
    {
        b.insert(b.end(), v.begin(), v.end());
        return *this;
    }
    size_t size() const { return b.size(); }
    // Overwrites bytes that were already appended, for lengths and offsets known only once the
    // rest is built. Both at and at + 1 must lie inside b; nothing is grown.
    void put16(size_t at, uint32_t v)
    {
        b[at] = (uint8_t)(v >> 8);
        b[at + 1] = (uint8_t)v;
    }
    void put32(size_t at, uint32_t v)
    {
        put16(at, v >> 16);
        put16(at + 2, v);
    }
};

// One encoding record with its complete subtable, header included. The bytes are taken as they
// are, so a test can pass a damaged subtable.
struct Sub {
    uint16_t plat, enc;
    std::vector<uint8_t> bytes;
};

// A cmap table of the given subtables, each stored once in record order.
std::vector<uint8_t> cmapOf(const std::vector<Sub> &subs)
{
    Be t;
    t.u16(0).u16((uint32_t)subs.size());
    // Subtables start after the 4-byte header and 8 bytes per record: with two records the first
    // lies at 20. The offsets follow the real byte counts, not the length fields inside the
    // subtables, which some tests falsify.
    uint32_t off = 4 + 8 * (uint32_t)subs.size();
    for (const Sub &s : subs) {
        t.u16(s.plat).u16(s.enc).u32(off);
        off += (uint32_t)s.bytes.size();
    }
    for (const Sub &s : subs)
        t.bytes(s.bytes);
    return t.b;
}

// Builds format 0: a 6-byte header and 256 glyph bytes, 262 in all. Codes not listed keep glyph 0,
// and a listed code must be below 256 because it indexes the array.
std::vector<uint8_t> fmt0(const std::vector<std::pair<int, int>> &map)
{
    Be s;
    s.u16(0).u16(262).u16(0);
    std::vector<uint8_t> g(256, 0);
    for (auto &m : map)
        g[m.first] = (uint8_t)m.second;
    return s.bytes(g).b;
}

// Builds format 6: a 10-byte header, then one 16-bit glyph id for each consecutive code from first
// on.
std::vector<uint8_t> fmt6(uint32_t first, const std::vector<uint16_t> &gids)
{
    Be s;
    s.u16(6).u16(10 + 2 * (uint32_t)gids.size()).u16(0).u16(first).u16((uint32_t)gids.size());
    for (uint16_t g : gids)
        s.u16(g);
    return s.b;
}

// A run of codes with end included; code c maps to gid + (c - start).
struct Group {
    uint32_t start, end, gid;
};

// lengthAdjust changes the length field and not the bytes, to build subtables that claim too much
// or too little. With one group and -12 the field says 16, which leaves no room for the group that
// is there.
std::vector<uint8_t> fmt12(const std::vector<Group> &groups, int32_t lengthAdjust = 0)
{
    Be s;
    s.u16(12).u16(0).u32(16 + 12 * (uint32_t)groups.size() + lengthAdjust).u32(0).u32((uint32_t)groups.size());
    for (const Group &g : groups)
        s.u32(g.start).u32(g.end).u32(g.gid);
    return s.b;
}

// A format 4 segment with end included. delta is added modulo 65536, and iro is written unchanged:
// 0 means delta alone, otherwise it is a byte distance counted from the iro field itself.
struct Seg {
    uint16_t start, end, delta, iro;
};

std::vector<uint8_t> fmt4(const std::vector<Seg> &segs, const std::vector<uint16_t> &glyphs)
{
    Be s;
    uint32_t n = (uint32_t)segs.size();
    // 16 bytes are the 14-byte header and the pad word after the end codes; the four parallel
    // arrays take 8 bytes per segment, and the glyph array follows them directly.
    s.u16(4).u16(16 + 8 * n + 2 * (uint32_t)glyphs.size()).u16(0);
    s.u16(2 * n).u16(2).u16(0).u16(2 * n - 2);
    for (auto &g : segs)
        s.u16(g.end);
    s.u16(0);
    for (auto &g : segs)
        s.u16(g.start);
    for (auto &g : segs)
        s.u16(g.delta);
    for (auto &g : segs)
        s.u16(g.iro);
    for (uint16_t g : glyphs)
        s.u16(g);
    return s.b;
}

// Format 14: records of (selector, default ranges (start, add), non-default (code, gid)).
struct Vsr {
    uint32_t vs;
    // The second number counts the codes after the first, so {0x4E00, 2} covers three codes,
    // 0x4E00 to 0x4E02.
    std::vector<std::pair<uint32_t, uint8_t>> defs;
    std::vector<std::pair<uint32_t, uint16_t>> nondefs;
};

// Writes the 10-byte header and all 11-byte records with zero offsets, then appends the tables and
// patches their offsets in: the default table at byte 3 of a record, the non-default one at byte
// 7. A record without such a table keeps 0. The total length goes in last, at byte 2.
std::vector<uint8_t> fmt14(const std::vector<Vsr> &recs)
{
    Be s;
    s.u16(14).u32(0).u32((uint32_t)recs.size());
    size_t recPos = s.size();
    for (size_t i = 0; i < recs.size(); ++i)
        s.u24(recs[i].vs).u32(0).u32(0);
    for (size_t i = 0; i < recs.size(); ++i) {
        if (!recs[i].defs.empty()) {
            s.put32(recPos + 11 * i + 3, (uint32_t)s.size());
            s.u32((uint32_t)recs[i].defs.size());
            for (auto &d : recs[i].defs)
                s.u24(d.first).u8(d.second);
        }
        if (!recs[i].nondefs.empty()) {
            s.put32(recPos + 11 * i + 7, (uint32_t)s.size());
            s.u32((uint32_t)recs[i].nondefs.size());
            for (auto &d : recs[i].nondefs)
                s.u24(d.first).u16(d.second);
        }
    }
    s.put32(2, (uint32_t)s.size());
    return s.b;
}

// Code, variation selector, glyph id, in this order; tuples give the tests comparison of whole
// lists at once.
typedef std::tuple<uint32_t, uint32_t, uint32_t> Mapping;

// Copies the list, so the result outlives the table it came from.
std::vector<Mapping> mappings(const CodeGIDList &l)
{
    std::vector<Mapping> v;
    for (uint32_t i = 0; i < l.numCodes; ++i)
        v.emplace_back(l.pCode[i].code, l.pCode[i].varsel, l.pCode[i].gid);
    return v;
}

// Decodes one subtable as the only record of a table, always under platform 3, encoding 1. The
// status goes to pst if given; the list is empty when the reader refuses the table.
std::vector<Mapping> decodeOne(const std::vector<uint8_t> &sub, int16_t *pst = nullptr)
{
    std::vector<uint8_t> t = cmapOf({{3, 1, sub}});
    SfntFullCmapTable *pc = nullptr;
    int16_t st = SfntExtIntCmapFull(t.data(), &pc, (uint32_t)t.size());
    if (pst)
        *pst = st;
    std::vector<Mapping> v;
    // Asks for the model and not for status 0, because a warning status still comes with a decoded
    // table.
    if (pc)
        v = mappings(pc->pSfntFullCmapSubtbl[0].glyphMapping);
    SfntFreeIntCmapFull(&pc);
    return v;
}

int16_t readStatus(const std::vector<uint8_t> &t)
{
    SfntFullCmapTable *pc = nullptr;
    int16_t st = SfntExtIntCmapFull(t.data(), &pc, (uint32_t)t.size());
    // Statuses from 8000 up are warnings and may come with a model; any other non-zero status has
    // to leave the pointer null.
    if (st && !(st >= 8000)) {
        EXPECT_EQ(pc, nullptr);
    }
    SfntFreeIntCmapFull(&pc);
    return st;
}

// Model of one subtable holding the given mappings (owned by the table).
SfntFullCmapTable *modelOf(const std::vector<std::tuple<uint16_t, uint16_t, uint16_t, std::vector<CodeGID>>> &subs)
{
    // Built with calloc and malloc because SfntFreeIntCmapFull releases the parts later. calloc
    // leaves the unset fields zero and the list of a subtable without mappings null.
    SfntFullCmapTable *pc = static_cast<SfntFullCmapTable *>(calloc(1, sizeof(SfntFullCmapTable)));
    // The largest value puts no limit on the glyph ids written; a test that wants a limit lowers
    // it afterwards.
    pc->numGlyphs = 0xFFFFFFFF;
    pc->NumTables = (uint16_t)subs.size();
    pc->pSfntFullCmapSubtbl = static_cast<SfntFullCmapSubtbl *>(calloc(subs.size(), sizeof(SfntFullCmapSubtbl)));
    for (size_t i = 0; i < subs.size(); ++i) {
        SfntFullCmapSubtbl &s = pc->pSfntFullCmapSubtbl[i];
        s.platID = std::get<0>(subs[i]);
        s.encoID = std::get<1>(subs[i]);
        s.format = std::get<2>(subs[i]);
        const std::vector<CodeGID> &m = std::get<3>(subs[i]);
        s.glyphMapping.numCodes = s.glyphMapping.maxCodes = (uint32_t)m.size();
        if (!m.empty()) {
            s.glyphMapping.pCode = static_cast<CodeGID *>(malloc(m.size() * sizeof(CodeGID)));
            memcpy(s.glyphMapping.pCode, m.data(), m.size() * sizeof(CodeGID));
        }
    }
    return pc;
}

// The default selector 0xE0100 is what the reader puts on codes from subtables without selectors,
// so a list made here compares equal to one that was written and read back.
std::vector<CodeGID> cg(const std::vector<std::pair<uint32_t, uint16_t>> &v, uint32_t vs = 0xE0100)
{
    std::vector<CodeGID> r;
    for (auto &p : v)
        r.push_back({p.first, vs, p.second});
    return r;
}

// Reads the bytes as 16-bit words in the machine's own order, as the bodies of formats 2, 4 and 6
// come from their makers. Format 14 bodies are compared as bytes instead. An odd last byte is
// dropped.
std::vector<uint16_t> words(const uint8_t *p, uint32_t nbytes)
{
    const uint16_t *w = reinterpret_cast<const uint16_t *>(p);
    return std::vector<uint16_t>(w, w + nbytes / 2);
}

} // namespace

// ---------------------------------------------------------------------------
// Decoding
// ---------------------------------------------------------------------------

TEST(CmapDecode, Format0YieldsAll256)
{
    // Codes without a glyph are listed too, with glyph 0, so the list index equals the code.
    std::vector<Mapping> v = decodeOne(fmt0({{0x41, 3}, {0x42, 4}}));
    ASSERT_EQ(v.size(), 256u);
    EXPECT_EQ(v[0], Mapping(0, 0xE0100, 0));
    EXPECT_EQ(v[0x41], Mapping(0x41, 0xE0100, 3));
}

TEST(CmapDecode, Format6SmallAndLarge)
{
    // Ten glyphs from 32 on cover codes 32 to 41. This low range is filled up to all 256 one-byte
    // codes with glyph 0, while the range at 0x3000 below yields its own three codes and nothing
    // more.
    std::vector<uint16_t> ten = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    std::vector<Mapping> v = decodeOne(fmt6(32, ten));
    ASSERT_EQ(v.size(), 256u);
    EXPECT_EQ(v[31], Mapping(31, 0xE0100, 0));
    EXPECT_EQ(v[32], Mapping(32, 0xE0100, 1));
    EXPECT_EQ(v[41], Mapping(41, 0xE0100, 10));
    EXPECT_EQ(v[42], Mapping(42, 0xE0100, 0));
    v = decodeOne(fmt6(0x3000, {7, 8, 9}));
    ASSERT_EQ(v.size(), 3u);
    EXPECT_EQ(v[2], Mapping(0x3002, 0xE0100, 9));
}

TEST(CmapDecode, Format12GlyphIdsAbove65534AreLeftOutWithWarning)
{
    int16_t st = 0;
    // The second group would give 65534, 65535 and 65536. The first of them is kept, so two codes
    // of the first group and one of the second make three.
    std::vector<Mapping> v = decodeOne(fmt12({{0x41, 0x42, 3}, {0x10000, 0x10002, 65534}}), &st);
    EXPECT_EQ(st, TT_CMAP_MAXGID_WARNING);
    ASSERT_EQ(v.size(), 3u);
    EXPECT_EQ(v[2], Mapping(0x10000, 0xE0100, 65534));
    decodeOne(fmt12({{0x41, 0x42, 3}}), &st);
    EXPECT_EQ(st, 0);
}

TEST(CmapDecode, Format4Segments)
{
    // 0x41-0x43 by delta; 0x50-0x52 through the glyph array (middle entry 0,
    // with a delta); 0xFFF0-0xFFFF is skipped whole.
    std::vector<Seg> segs = {{0x41, 0x43, (uint16_t)(10 - 0x41), 0}, {0x50, 0x52, 5, 0}, {0xFFF0, 0xFFFF, 1, 0}};
    // The first segment's delta wraps: 0x41 + (10 - 0x41) is 10 modulo 65536. The offset of the
    // second segment is still 0 here and is patched in below.
    std::vector<uint8_t> s = fmt4(segs, {20, 0, 22});
    // idRangeOffset of segment 1: 2 * (segCount - 1) bytes to the glyph array.
    size_t iroPos = 6 + 8 + 2 * 3 + 2 + 2 * 3 + 2 * 3 + 2;
    s[iroPos] = 0;
    // From the field of segment 1 it is two fields, 4 bytes, to the glyph array. Its entries 20, 0
    // and 22 give 25, 0 and 27: the delta 5 is added to real glyphs, but an entry of 0 stays 0.
    s[iroPos + 1] = 4;
    std::vector<Mapping> v = decodeOne(s);
    std::vector<Mapping> want = {{0x41, 0xE0100, 10}, {0x42, 0xE0100, 11}, {0x43, 0xE0100, 12},
                                 {0x50, 0xE0100, 25}, {0x51, 0xE0100, 0},  {0x52, 0xE0100, 27}};
    EXPECT_EQ(v, want);
}

TEST(CmapDecode, Format2HighByteSubheader)
{
    Be s;
    s.u16(2).u16(0).u16(0);
    // A key is the subheader index times 8, so 0x81 selects subheader 1 and the other high bytes
    // select subheader 0, the one for one-byte codes.
    for (int hb = 0; hb < 256; ++hb)
        s.u16(hb == 0x81 ? 8 : 0);
    // Subheader 0: one-byte codes 0x20-0x21; subheader 1: 0x8140-0x8141.
    size_t sh0 = s.size();
    s.u16(0x20).u16(2).u16(0).u16(0);
    size_t sh1 = s.size();
    s.u16(0x40).u16(2).u16(0).u16(0);
    size_t ga = s.size();
    s.u16(5).u16(6).u16(0).u16(9);
    // The offset counts from its own field: the field lies at 524 and the glyph array at 534, so
    // it is 10. For subheader 1, at 532, it is 6, which skips the two entries of subheader 0.
    s.put16(sh0 + 6, (uint32_t)(ga - (sh0 + 6)));
    s.put16(sh1 + 6, (uint32_t)(ga + 4 - (sh1 + 6)));
    while (s.size() < 526)
        s.u16(0);
    s.put16(2, (uint32_t)s.size());
    std::vector<Mapping> v = decodeOne(s.b);
    // 0x8140 has the glyph entry 0 and is missing from the list: in this format unmapped codes are
    // left out, unlike the zero glyphs of formats 0 and 4.
    std::vector<Mapping> want = {{0x20, 0xE0100, 5}, {0x21, 0xE0100, 6}, {0x8141, 0xE0100, 9}};
    EXPECT_EQ(v, want);
}

TEST(CmapDecode, Format14DefaultsResolvedAgainstUnicodeSubtable)
{
    std::vector<uint8_t> u = fmt12({{0x4E00, 0x4E01, 100}});
    // One selector with the default range 0x4E00 to 0x4E02 and one mapping of its own, 0x4E05 to
    // glyph 7.
    std::vector<uint8_t> v14 = fmt14({{0xFE00, {{0x4E00, 2}}, {{0x4E05, 7}}}});
    // The subtable with the selectors comes first, so its defaults can be resolved only after the
    // later Unicode subtable is known. 0x4E02 has no glyph there and resolves to 0.
    std::vector<uint8_t> t = cmapOf({{0, 5, v14}, {3, 10, u}});
    SfntFullCmapTable *pc = nullptr;
    ASSERT_EQ(SfntExtIntCmapFull(t.data(), &pc, (uint32_t)t.size()), 0);
    std::vector<Mapping> want = {{0x4E00, 0xFE00, 100}, {0x4E01, 0xFE00, 101}, {0x4E02, 0xFE00, 0},
                                 {0x4E05, 0xFE00, 7}};
    EXPECT_EQ(mappings(pc->pSfntFullCmapSubtbl[0].glyphMapping), want);
    EXPECT_EQ(SfntCmapFindUvsSubtable(pc), 0u);
    SfntFreeIntCmapFull(&pc);
    EXPECT_EQ(pc, nullptr);
}

TEST(CmapDecode, UnknownFormatStaysRawAndIsWrittenBack)
{
    Be s13;
    s13.u16(13).u16(0).u32(28).u32(0).u32(1).u32(0x20).u32(0x7E).u32(3);
    // The second subtable holds just the closing segment, which is also what the writer makes of
    // an empty list, so the whole table can come back byte for byte.
    std::vector<uint8_t> t = cmapOf({{3, 10, s13.b}, {3, 1, fmt4({{0xFFFF, 0xFFFF, 1, 0}}, {})}});
    SfntFullCmapTable *pc = nullptr;
    ASSERT_EQ(SfntExtIntCmapFull(t.data(), &pc, (uint32_t)t.size()), 0);
    SfntFullCmapSubtbl &s = pc->pSfntFullCmapSubtbl[0];
    EXPECT_EQ(s.format, 13);
    EXPECT_EQ(s.length, 28u);
    ASSERT_NE(s.pcode, nullptr);
    // The raw body starts after the 2-byte format field, so it has 28 - 2 = 26 bytes, kept in file
    // order.
    EXPECT_EQ(memcmp(s.pcode, s13.b.data() + 2, 26), 0);
    uint8_t *out = nullptr;
    uint32_t len = 0;
    ASSERT_EQ(SfntIntExtCmapFull(pc, &out, &len), 0);
    EXPECT_EQ(len, t.size());
    EXPECT_EQ(memcmp(out, t.data(), t.size()), 0);
    free(out);
    SfntFreeIntCmapFull(&pc);
}

TEST(CmapDecode, MalformedSubtablesGive7006)
{
    std::vector<std::vector<uint8_t>> bad;
    // Format 4 claiming 3000 bytes where the next subtable starts 2000 bytes later.
    {
        // The subtable is padded to 2000 bytes while its length field is set to 3000, so the
        // claimed bytes would run into the format 0 subtable behind it.
        std::vector<uint8_t> s4 = fmt4({{0x41, 0x41, 1, 0}, {0xFFFF, 0xFFFF, 1, 0}}, {});
        s4.resize(2000, 0);
        s4[2] = 3000 >> 8;
        s4[3] = 3000 & 0xFF;
        bad.push_back(cmapOf({{3, 1, s4}, {1, 0, fmt0({})}}));
    }
    // Format 4 whose segment count does not fit.
    {
        std::vector<uint8_t> s4 = fmt4({{0xFFFF, 0xFFFF, 1, 0}}, {});
        // This is the high byte of the doubled segment count: 2 becomes 0x1002, which claims 2049
        // segments.
        s4[6] = 0x10;
        bad.push_back(cmapOf({{3, 1, s4}}));
    }
    // Format 4 idRangeOffset pointing past the subtable.
    {
        // The offset 0x400 points 1024 bytes beyond its field, and this subtable has no glyph
        // array at all.
        std::vector<uint8_t> s4 = fmt4({{0x41, 0x50, 0, 0x400}, {0xFFFF, 0xFFFF, 1, 0}}, {});
        bad.push_back(cmapOf({{3, 1, s4}}));
    }
    // Format 12 with more groups than its length holds, and a group running backwards.
    bad.push_back(cmapOf({{3, 10, fmt12({{0x41, 0x42, 3}}, -12)}}));
    bad.push_back(cmapOf({{3, 10, fmt12({{0x50, 0x42, 3}})}}));
    // Format 12 longer than the table.
    bad.push_back(cmapOf({{3, 10, fmt12({{0x41, 0x42, 3}}, 100)}}));
    // Format 14 offsets outside the subtable.
    {
        std::vector<uint8_t> s = fmt14({{0xFE00, {{0x30, 1}}, {}}});
        // The high byte of the default table's offset.
        s[10 + 3] = 0x7F;
        bad.push_back(cmapOf({{0, 5, s}}));
        s = fmt14({{0xFE00, {}, {{0x30, 1}}}});
        // The low byte of the non-default offset: 0xF0 is 240, while the subtable ends at 30.
        s[10 + 10] = 0xF0;
        bad.push_back(cmapOf({{0, 5, s}}));
        s = fmt14({{0xFE00, {{0x30, 1}}, {}}});
        // The last 4 bytes are the single range, so this is the low byte of the count before it:
        // 112 ranges are claimed and one is there.
        s[s.size() - 5] = 0x70;   // the range count
        bad.push_back(cmapOf({{0, 5, s}}));
        s = fmt14({{0xFE00, {{0x30, 1}}, {}}});
        s[9] = 200;   // numVarSelectorRecords
        bad.push_back(cmapOf({{0, 5, s}}));
    }
    // Format 6 with more entries than bytes.
    {
        std::vector<uint8_t> s = fmt6(0x20, {1, 2});
        // The low byte of the entry count: 50 entries in a subtable of 14 bytes, which holds two.
        s[9] = 50;
        bad.push_back(cmapOf({{1, 0, s}}));
    }
    // Format 2 whose subheader key points past the body.
    {
        Be s;
        s.u16(2).u16(526).u16(0);
        // The key 0x800 lies 2048 bytes into the subheaders, but 526 bytes hold just one: 6 + 512
        // + 8.
        for (int hb = 0; hb < 256; ++hb)
            s.u16(hb == 0x81 ? 0x800 : 0);
        s.u16(0).u16(0).u16(0).u16(0);
        bad.push_back(cmapOf({{3, 2, s.b}}));
    }
    // Encoding records past the end; a subtable offset past the end; a short header.
    {
        std::vector<uint8_t> t = cmapOf({{3, 1, fmt0({})}});
        // The record count now says nine though one was written, so the other eight would be taken
        // from the subtable's own bytes.
        t[3] = 9;
        bad.push_back(t);
        t = cmapOf({{3, 1, fmt0({})}});
        // The high byte of the first record's subtable offset.
        t[8] = 0x7F;
        bad.push_back(t);
        bad.push_back({0, 0, 0});
        std::vector<uint8_t> s0 = fmt0({});
        // The length field still says 262, but 100 bytes remain.
        s0.resize(100);
        bad.push_back(cmapOf({{3, 1, s0}}));
    }
    for (size_t i = 0; i < bad.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(readStatus(bad[i]), TT_SYNTAX_ERR);
        // The older reader is not held to the same verdict; if it does refuse a table, it must
        // leave no container behind.
        SfntCmapTable *po = nullptr;
        int16_t st = SfntExtIntCmap(bad[i].data(), &po, (uint32_t)bad[i].size());
        if (st) {
            EXPECT_EQ(po, nullptr);
        }
        SfntFreeIntCmap(&po);
    }
}

TEST(CmapDecode, ExpandingSubtablesAreRefused)
{
    // 2000 selector records sharing one default table of 4000 full ranges would
    // expand to 2 billion mappings.
    Be s;
    uint32_t nrec = 2000, nr = 4000;
    // Every record points to this one offset, right behind the records. 2000 x 4000 x 256 codes
    // are 2,048,000,000 mappings from a subtable of about 38 KB, so a limit on the input size
    // alone would not stop it.
    uint32_t tab = 10 + 11 * nrec;
    s.u16(14).u32(tab + 4 + 4 * nr).u32(nrec);
    for (uint32_t i = 0; i < nrec; ++i)
        s.u24(0xE0100 + i).u32(tab).u32(0);
    s.u32(nr);
    for (uint32_t i = 0; i < nr; ++i)
        s.u24(i * 256).u8(255);
    EXPECT_EQ(readStatus(cmapOf({{0, 5, s.b}})), TT_SYNTAX_ERR);
    std::vector<uint8_t> seed = cmapOf({{0, 5, s.b}});
    // The same bytes are also passed on as a seed for fuzzing.
    velmotest::fuzzTableSeed("cmap_expanding14", "rCmap", 0, std::string(seed.begin(), seed.end()));
}

// Encoding records naming one subtable: a few are normal, thousands would
// copy and expand it thousands of times.
TEST(CmapDecode, ManyRecordsSharingOneSubtableAreRefused)
{
    // Builds nrec records that all hold the same offset, just behind the last record. Their
    // encoding ids differ (10, 101, 102 and so on), so no two records are duplicates.
    auto shared = [](uint32_t nrec, const std::vector<uint8_t> &sub) {
        Be t;
        t.u16(0).u16(nrec);
        for (uint32_t i = 0; i < nrec; ++i)
            t.u16(3).u16(i ? 100 + i : 10).u32(4 + 8 * nrec);
        t.bytes(sub);
        return t.b;
    };
    Be all; // format 12, one group: 65534 codes to glyphs 1..65534
    all.u16(12).u16(0).u32(28).u32(0).u32(1).u32(0).u32(65533).u32(1);
    Be big; // format 12, 5000 groups of ten codes
    big.u16(12).u16(0).u32(16 + 12 * 5000).u32(0).u32(5000);
    for (uint32_t i = 0; i < 5000; ++i)
        big.u32(i * 10).u32(i * 10 + 9).u32(i);
    // Three uses give 196,602 mappings and pass; 2000 uses would give about 131 million.
    EXPECT_EQ(readStatus(shared(3, all.b)), 0);
    EXPECT_EQ(readStatus(shared(2000, all.b)), TT_SYNTAX_ERR);
    EXPECT_EQ(readStatus(shared(4, big.b)), 0);
    std::vector<uint8_t> copies = shared(2000, big.b), seed = shared(3, all.b);
    velmotest::fuzzTableSeed("cmap_shared_raw", "rCmapRaw", 0, std::string(seed.begin(), seed.end()));
    velmotest::fuzzTableSeed("cmap_shared", "rCmap", 0, std::string(seed.begin(), seed.end()));
    seed = shared(300, all.b);
    velmotest::fuzzTableSeed("cmap_shared_many", "rCmapFull", 0, std::string(seed.begin(), seed.end()));
    // These two readers keep subtable bodies and do not expand them. What has to be bounded here
    // is the copying: 2000 copies of a subtable of 60,016 bytes would take about 120 MB.
    for (auto read : {SfntExtIntCmapRaw, SfntExtIntCmap}) {
        SfntCmapTable *pr = nullptr;
        EXPECT_EQ(read(copies.data(), &pr, (uint32_t)copies.size()), TT_SYNTAX_ERR);
        EXPECT_EQ(pr, nullptr);
    }
}

// Records naming one subtable in the full model: it is decoded once and every
// record holds the same list (its own copy); records of other subtables
// keep theirs.
TEST(CmapDecode, SharedSubtableDecodedOnceForEveryRecord)
{
    Be a; // format 12: 65534 codes in one group
    a.u16(12).u16(0).u32(28).u32(0).u32(1).u32(0).u32(65533).u32(1);
    Be b; // format 12: two codes
    b.u16(12).u16(0).u32(28).u32(0).u32(1).u32(0x41).u32(0x42).u32(7);
    // Records 3, 7 and 11 point to the small subtable b, the others to a, so a reader that takes a
    // repeated subtable from the record just before it would mix them up.
    const uint32_t nrec = 12, offA = 4 + 8 * nrec, offB = offA + (uint32_t)a.b.size();
    Be t;
    t.u16(0).u16(nrec);
    for (uint32_t i = 0; i < nrec; ++i)
        t.u16(3).u16(10 + i).u32(i % 4 == 3 ? offB : offA);
    t.bytes(a.b).bytes(b.b);
    SfntFullCmapTable *pc = nullptr;
    ASSERT_EQ(SfntExtIntCmapFull(t.b.data(), &pc, (uint32_t)t.size()), 0);
    ASSERT_EQ(pc->NumTables, nrec);
    const CodeGIDList &first = pc->pSfntFullCmapSubtbl[0].glyphMapping;
    ASSERT_EQ(first.numCodes, 65534u);
    EXPECT_EQ(first.pCode[100].code, 100u);
    // The group starts at code 0 with glyph 1, so code 100 maps to 101.
    EXPECT_EQ(first.pCode[100].gid, 101u);
    for (uint32_t i = 1; i < nrec; ++i) {
        const SfntFullCmapSubtbl &s = pc->pSfntFullCmapSubtbl[i];
        EXPECT_EQ(s.encoID, 10 + i);
        if (i % 4 == 3) {
            ASSERT_EQ(s.glyphMapping.numCodes, 2u) << i;
            EXPECT_EQ(s.glyphMapping.pCode[1].code, 0x42u);
            EXPECT_EQ(s.glyphMapping.pCode[1].gid, 8u);
            continue;
        }
        // ASSERT and not EXPECT: the memcmp below reads first.numCodes entries from both lists.
        ASSERT_EQ(s.glyphMapping.numCodes, first.numCodes) << i;
        EXPECT_NE(s.glyphMapping.pCode, first.pCode) << i; // a list of its own
        EXPECT_EQ(memcmp(s.glyphMapping.pCode, first.pCode, first.numCodes * sizeof(CodeGID)), 0) << i;
    }
    // Editing one record's list leaves the others.
    pc->pSfntFullCmapSubtbl[1].glyphMapping.pCode[0].gid = 9;
    // Records 1 and 2 name the same subtable, so a shared list would show the 9 here.
    EXPECT_EQ(pc->pSfntFullCmapSubtbl[2].glyphMapping.pCode[0].gid, 1u);
    SfntFreeIntCmapFull(&pc);
    // 300 records of the 65534 codes exceed the bound on all lists together.
    Be m;
    // Together these would hold about 19.7 million mappings, although the table has just 2,432
    // bytes.
    m.u16(0).u16(300);
    for (uint32_t i = 0; i < 300; ++i)
        m.u16(3).u16(i).u32(4 + 8 * 300);
    m.bytes(a.b);
    EXPECT_EQ(readStatus(m.b), TT_SYNTAX_ERR);
}

namespace {

// Kilobytes of a line of /proc/self/status ("VmRSS", "VmHWM"); -1 without.
long procStatusKb(const char *key)
{
    // The colon after the key makes the whole name match and not just its beginning. strtol skips
    // the blanks before the number and stops at the unit.
    FILE *f = std::fopen("/proc/self/status", "r");
    if (!f) return -1;
    char line[256];
    long kb = -1;
    const size_t n = std::strlen(key);
    while (std::fgets(line, sizeof line, f))
        if (std::strncmp(line, key, n) == 0 && line[n] == ':') kb = std::strtol(line + n + 1, nullptr, 10);
    std::fclose(f);
    return kb;
}

// Starts a new peak of the resident set; false where the kernel has no such
// reset.
bool resetPeakRss()
{
    // Writing 5 to clear_refs sets the peak back to the current resident size. The text is
    // buffered, so a refusal by the kernel may show up only in fclose; both results have to be
    // good.
    FILE *f = std::fopen("/proc/self/clear_refs", "w");
    if (!f) return false;
    const bool ok = std::fputs("5", f) >= 0;
    return std::fclose(f) == 0 && ok;
}

}  // namespace

// 300 records sharing one format-12 subtable of 65,534 codes (a table of
// 2,432 bytes) exceed the bound on all lists together: the reader refuses it
// having decoded the list once, without first making its copies (they took
// 200 MB before the refusal).
TEST(CmapDecode, ManySharingRecordsAreRefusedBeforeTheirCopies)
{
    Be a; // format 12: 65534 codes in one group
    a.u16(12).u16(0).u32(28).u32(0).u32(1).u32(0).u32(65533).u32(1);
    Be m;
    m.u16(0).u16(300);
    for (uint32_t i = 0; i < 300; ++i)
        m.u16(3).u16(i).u32(4 + 8 * 300);
    m.bytes(a.b);
    // Resets the peak before the baseline is read. Without the reset, an earlier and larger peak
    // of the same process would be counted as growth of this read.
    if (!resetPeakRss() || procStatusKb("VmHWM") < 0)
        GTEST_SKIP() << "no peak resident set to measure";
    const long before = procStatusKb("VmRSS");
    SfntFullCmapTable *pc = nullptr;
    EXPECT_EQ(SfntExtIntCmapFull(m.b.data(), &pc, (uint32_t)m.size()), TT_SYNTAX_ERR);
    EXPECT_EQ(pc, nullptr);
    // Growth from the resident size just before the call to the highest point during it. The limit
    // below has room for about ten lists of 786 KB, while 300 of them would need about 236 MB.
    const long peak = procStatusKb("VmHWM") - before;
    std::printf("peak growth while reading: %ld KB\n", peak);
    // One decoded list is 786 KB; the allocator and the raw reader add a little.
    EXPECT_LT(peak, 8 * 1024L);
}

TEST(CmapContainer, SharedSubtablesAreWrittenSeparately)
{
    std::vector<uint8_t> s0 = fmt0({{0x41, 3}});
    Be t;
    // Both records name offset 20, which is 4 + 2 x 8, so the table holds one subtable for two
    // records.
    t.u16(0).u16(2).u16(1).u16(0).u32(20).u16(3).u16(0).u32(20).bytes(s0);
    SfntCmapTable *pr = nullptr;
    ASSERT_EQ(SfntExtIntCmapRaw(t.b.data(), &pr, (uint32_t)t.size()), 0);
    ASSERT_EQ(pr->NumTables, 2);
    EXPECT_EQ(pr->pSubTables[1].long_length, 262u);
    // Each entry has a body of its own with the 256 glyph bytes; the 6-byte header is not part of
    // it.
    EXPECT_EQ(memcmp(pr->pSubTables[0].pcode, pr->pSubTables[1].pcode, 256), 0);
    pr->version = 7;
    uint8_t *out = nullptr;
    uint32_t len = 0;
    ASSERT_EQ(SfntIntExtCmapRaw(pr, &out, &len), 0);
    EXPECT_EQ(len, 20u + 2 * 262);
    EXPECT_EQ(out[0] | out[1], 0);   // version 0 whatever the container holds
    // The second record starts at 12 and its offset field at 16; bytes 18 and 19 are the low half.
    // It names 282, the place right behind the first copy.
    EXPECT_EQ(out[16 + 3] + 256 * out[16 + 2], 20 + 262);
    EXPECT_EQ(memcmp(out + 20, out + 20 + 262, 262), 0);
    free(out);
    SfntFreeIntCmap(&pr);
}

TEST(CmapContainer, Format12BodyKeepsGroupCountOnlyInValidatingReader)
{
    std::vector<uint8_t> t = cmapOf({{3, 10, fmt12({{0x41, 0x42, 3}})}});
    SfntCmapTable *pr = nullptr;
    ASSERT_EQ(SfntExtIntCmapRaw(t.data(), &pr, (uint32_t)t.size()), 0);
    // The raw reader leaves the group count as the first word of the body. The other reader moves
    // it to long_nGroups, so there the body begins with the first group's start code. Code that
    // walks the body has to know which reader filled it.
    EXPECT_EQ(reinterpret_cast<uint32_t *>(pr->pSubTables[0].pcode)[0], 1u);
    SfntFreeIntCmap(&pr);
    ASSERT_EQ(SfntExtIntCmap(t.data(), &pr, (uint32_t)t.size()), 0);
    EXPECT_EQ(pr->pSubTables[0].long_nGroups, 1u);
    EXPECT_EQ(reinterpret_cast<uint32_t *>(pr->pSubTables[0].pcode)[0], 0x41u);
    SfntFreeIntCmap(&pr);
}

TEST(CmapContainer, UnknownFormatWithoutTableLength)
{
    Be s13;
    s13.u16(13).u16(0).u32(16).u32(0).u32(0);
    std::vector<uint8_t> t = cmapOf({{3, 10, s13.b}});
    SfntCmapTable *pr = nullptr;
    // The length 0xFFFFFFFF stands for an unknown table size. The extent of a subtable in an
    // unknown format cannot be bounded then, so the table is refused; with the real size it is
    // kept raw.
    EXPECT_EQ(SfntExtIntCmapRaw(t.data(), &pr, 0xFFFFFFFF), TT_UNSUPPORTED_FORMAT_ERR);
    EXPECT_EQ(pr, nullptr);
    ASSERT_EQ(SfntExtIntCmapRaw(t.data(), &pr, (uint32_t)t.size()), 0);
    EXPECT_EQ(pr->pSubTables[0].long_length, 16u);
    SfntFreeIntCmap(&pr);
    // The older reader keeps such subtables too.
    ASSERT_EQ(SfntExtIntCmap(t.data(), &pr, (uint32_t)t.size()), 0);
    EXPECT_EQ(pr->pSubTables[0].long_length, 16u);
    SfntFreeIntCmap(&pr);
}

TEST(CmapContainer, MaxSubtblLength)
{
    uint32_t offs[] = {20, 100, 20, 500};
    // The room of a subtable reaches to the next larger offset or the table end, whichever comes
    // first. Entry 0 gets 100 - 20 = 80, and the equal offset of entry 2 does not reduce it to 0.
    EXPECT_EQ(MaxSubtblLength(0, offs, 4, 300), 80u);
    // The next larger offset, 500, lies past the table, so the end at 300 counts: 300 - 100 = 200.
    EXPECT_EQ(MaxSubtblLength(1, offs, 4, 300), 200u);
    EXPECT_EQ(MaxSubtblLength(2, offs, 4, 300), 80u);
    // An offset past the table end gives 0, as do an index out of range and a null offset array.
    EXPECT_EQ(MaxSubtblLength(3, offs, 4, 300), 0u);
    EXPECT_EQ(MaxSubtblLength(4, offs, 4, 300), 0u);
    EXPECT_EQ(MaxSubtblLength(0, nullptr, 4, 300), 0u);
}

// ---------------------------------------------------------------------------
// Model
// ---------------------------------------------------------------------------

// An ordered list is left as it is; a disordered one is sorted the same way:
// the validated result does not depend on the order given.
TEST(CmapModel, ValidateGivesOneResultForAnyOrder)
{
    // The last code of the loop is 0x2FFF as well, with glyph 66, so this code appears twice in
    // the list.
    std::vector<CodeGID> ordered;
    for (uint32_t c = 0x20; c < 0x3000; c += 3)
        ordered.push_back({c, 0, (uint16_t)(c % 97 + (c % 5 == 0 ? 0 : 1))});
    ordered.push_back({0x2FFF, 0, 4}); // a second glyph for a code: the first is kept
    std::sort(ordered.begin(), ordered.end(), [](const CodeGID &a, const CodeGID &b) {
        return CodeGidCompare(&a, &b) < 0;
    });
    struct Case {
        const char *what;
        std::vector<CodeGID> list;
    };
    std::vector<Case> cases = {{"ordered", ordered},
                               {"reversed", {ordered.rbegin(), ordered.rend()}},
                               {"rotated", ordered}};
    std::rotate(cases[2].list.begin(), cases[2].list.begin() + 1000, cases[2].list.end());
    std::vector<CodeGID> want;
    for (Case &c : cases) {
        uint32_t n = (uint32_t)c.list.size();
        // Sorts and filters in place and writes the new count to n. The vector keeps its old size,
        // so it has to be cut to n afterwards.
        codeListValidate(c.list.data(), &n, 90, 4);
        c.list.resize(n);
        // The first case gives the reference that the other two are compared with.
        if (want.empty())
            want = c.list;
        ASSERT_EQ(c.list.size(), want.size()) << c.what;
        for (uint32_t i = 0; i < n; i++)
            ASSERT_EQ(CodeGidCompare(&c.list[i], &want[i]), 0) << c.what << " at " << i;
    }
    for (uint32_t i = 1; i < want.size(); i++)
        EXPECT_LT(want[i - 1].code, want[i].code);
    EXPECT_LT(want.size(), ordered.size()); // glyph 0 and ids past 90 left out

    // Variation sequences sort by selector first.
    std::vector<CodeGID> vs = {{0x4E00, 0xFE01, 1}, {0x4E01, 0xFE00, 2}, {0x4E00, 0xFE00, 3}};
    // Selector 0xFE00 comes first with its codes 0x4E00 and 0x4E01, then 0xFE01: glyphs 3, 2, 1.
    codeListSort(vs.data(), (uint32_t)vs.size(), CodeGidCompareCmap14);
    EXPECT_EQ(vs[0].gid, 3);
    EXPECT_EQ(vs[1].gid, 2);
    EXPECT_EQ(vs[2].gid, 1);
}

TEST(CmapModel, ValidateLeavesOutCodesTheFormatCannotHold)
{
    std::vector<CodeGID> l = cg({{0x10041, 7}, {0x41, 9}, {0x42, 0}, {0x43, 5}, {0x43, 3}});
    uint32_t n = (uint32_t)l.size();
    // Format 4 takes 16-bit codes, so 0x10041 goes, as does 0x42 with glyph 0. Of the two entries
    // for 0x43 the smaller glyph id stays, not the one given first.
    codeListValidate(l.data(), &n, 0xFFFFFFFF, 4);
    ASSERT_EQ(n, 2u);
    EXPECT_EQ(l[0].code, 0x41u);
    EXPECT_EQ(l[0].gid, 9);
    EXPECT_EQ(l[1].code, 0x43u);
    EXPECT_EQ(l[1].gid, 3);

    l = cg({{0x41, 255}, {0x42, 256}, {0x100, 5}});
    n = 3;
    // Format 0 stores a glyph in one byte and has 256 codes: glyph 256 and code 0x100 both fall
    // out, although 300 glyphs would allow the former.
    codeListValidate(l.data(), &n, 300, 0);
    ASSERT_EQ(n, 1u);
    EXPECT_EQ(l[0].gid, 255);

    l = {{0x30, 0xFE00, 0}, {0x31, 0xFE00, 0xFFFF}, {0x32, 0xFE00, 50}, {0x33, 0x1000000, 1}, {0x1000000, 0xFE00, 1}};
    n = (uint32_t)l.size();
    // Format 14 keeps glyph 0, and 0xFFFF as the mark for a default mapping, even with 10 glyphs.
    // Glyph 50 is out of range, and the selector and the code of 0x1000000 do not fit into 24
    // bits.
    codeListValidate(l.data(), &n, 10, 14);
    ASSERT_EQ(n, 2u);
    EXPECT_EQ(l[0].gid, 0);
    EXPECT_EQ(l[1].gid, 0xFFFF);
}

TEST(CmapModel, SubtableChoice)
{
    SfntFullCmapTable *pc = modelOf({{0, 3, 4, {}}, {3, 1, 4, {}}});
    // Platform 3, encoding 1 wins over platform 0, encoding 3, though it comes later in the table.
    // UINT32_MAX below means that no subtable qualifies.
    EXPECT_EQ(SfntCmapFind2ByteUnicodeSubtable(pc), 1u);
    EXPECT_EQ(SfntCmapFindUnicodeSubtable(pc), 1u);
    EXPECT_EQ(SfntCmapFind4ByteUnicodeSubtable(pc), UINT32_MAX);
    SfntFreeIntCmapFull(&pc);
    pc = modelOf({{3, 1, 4, {}}, {0, 4, 12, {}}, {3, 10, 12, {}}, {0, 5, 14, {}}});
    // For the selector subtable at index 3 the match is the platform 0 subtable at index 1, while
    // the general search below prefers platform 3, encoding 10 at index 2. Index 0 is no format 14
    // subtable and 9 does not exist.
    EXPECT_EQ(SfntCmap14UnicodeMatch(pc, 3), 1u);
    EXPECT_EQ(SfntCmap14UnicodeMatch(pc, 0), UINT32_MAX);
    EXPECT_EQ(SfntCmap14UnicodeMatch(pc, 9), UINT32_MAX);
    EXPECT_EQ(SfntCmapFindUnicodeSubtable(pc), 2u);
    SfntFreeIntCmapFull(&pc);
    pc = modelOf({{1, 0, 0, {}}});
    EXPECT_EQ(SfntCmapFind2ByteUnicodeSubtable(pc), UINT32_MAX);
    EXPECT_FALSE(SfntCmapSubtblIsUnicode(pc, 0));
    SfntFreeIntCmapFull(&pc);
    EXPECT_EQ(SfntCmapFindUnicodeSubtable(nullptr), UINT32_MAX);
}

TEST(CmapModel, SearchesAndFill)
{
    SfntFullCmapTable *pc = modelOf({{3, 1, 4, cg({{0x41, 3}, {0x42, 4}, {0x43, 3}})}});
    const CodeGIDList &l = pc->pSfntFullCmapSubtbl[0].glyphMapping;
    // The last argument is the index to start from: glyph 3 stands at 0 and 2, so a search from 1
    // finds 2. Passing the last result plus one walks through all codes of a glyph.
    EXPECT_EQ(codeListFindGID(3, l.numCodes, l.pCode, 1), 2u);
    EXPECT_EQ(codeListFindGID(3, l.numCodes, l.pCode, UINT32_MAX), UINT32_MAX);
    EXPECT_EQ(codeListFindCode(0x42, l.numCodes, l.pCode), 1u);
    EXPECT_EQ(codeListFindCodeGID(0x43, 3, l.numCodes, l.pCode), 2u);
    EXPECT_EQ(codeListFindCodeVarselGID(0x43, 0xE0100, 4, l.numCodes, l.pCode), UINT32_MAX);
    EXPECT_EQ(SfntCmapCodeToGID(pc, 0, 0x42), 4);
    // A subtable index out of range gives glyph 0, the same answer as an unmapped code.
    EXPECT_EQ(SfntCmapCodeToGID(pc, 1, 0x42), 0);
    int32_t uni[] = {0x41, 0x44, 0x42, 0};
    int32_t gid[] = {-1, -1, 9, -1};
    // Fills entries that are still -1 and whose code is mapped. The 9 is kept although the table
    // maps 0x42 to 4, and 0x44 stays -1.
    ttcmapFillGidListByUnicode(pc, uni, gid, 4);
    EXPECT_EQ(gid[0], 3);
    EXPECT_EQ(gid[1], -1);
    EXPECT_EQ(gid[2], 9);
    EXPECT_EQ(gid[3], -1);
    CodeGIDList copy = {0, 0, nullptr};
    EXPECT_EQ(CodeGIDListCopy(&copy, &l), 0);
    EXPECT_EQ(copy.numCodes, 3u);
    EXPECT_EQ(copy.maxCodes, 3u);
    CodeGIDListFree(&copy);
    EXPECT_EQ(copy.pCode, nullptr);
    SfntFreeIntCmapFull(&pc);
}

// ---------------------------------------------------------------------------
// Encoding
// ---------------------------------------------------------------------------

TEST(CmapEncode, Format4Example)
{
    uint8_t *p = nullptr;
    uint32_t len = 0;
    std::vector<CodeGID> l = cg({{0x20, 1}, {0x21, 2}, {0x22, 3}});
    ASSERT_EQ(codeListMakeCmap4(l.data(), 3, &p, &len), 0);
    // The body starts after format, length and language, so the first word is the doubled segment
    // count. The three codes share the delta 1 - 0x20 = 0xFFE1 and need one segment plus the
    // closing one.
    std::vector<uint16_t> w = words(p, len);
    // segCountX2 searchRange entrySelector rangeShift | end[2] pad | start[2] | delta[2] | iro[2]
    std::vector<uint16_t> want = {4, 4, 1, 0, 0x22, 0xFFFF, 0, 0x20, 0xFFFF, 0xFFE1, 1, 0, 0};
    EXPECT_EQ(w, want);
    free(p);

    l = cg({{0x20, 1}, {0x21, 5}, {0x22, 3}});
    ASSERT_EQ(codeListMakeCmap4(l.data(), 3, &p, &len), 0);
    w = words(p, len);
    // Glyphs 1, 5, 3 have no common delta, so the segment uses the glyph array with delta 0. Its
    // offset 4 passes over the two offset fields.
    want = {4, 4, 1, 0, 0x22, 0xFFFF, 0, 0x20, 0xFFFF, 0, 1, 4, 0, 1, 5, 3};
    EXPECT_EQ(w, want);
    free(p);

    ASSERT_EQ(codeListMakeCmap4(nullptr, 0, &p, &len), 0);
    w = words(p, len);
    // An empty list still gets the closing segment for 0xFFFF, so the segment count is never 0.
    want = {2, 2, 0, 0, 0xFFFF, 0, 0xFFFF, 1, 0};
    EXPECT_EQ(w, want);
    free(p);

    // A list that maps 0xFFFF gets no extra segment; 0xFFFF has a segment of
    // its own so that the codes before it are not skipped with it.
    l = cg({{0xFFFE, 1}, {0xFFFF, 2}});
    ASSERT_EQ(codeListMakeCmap4(l.data(), 2, &p, &len), 0);
    w = words(p, len);
    // Both segments have the delta 3 (1 - 0xFFFE and 2 - 0xFFFF modulo 65536) and the codes are
    // adjacent, yet they are not merged.
    want = {4, 4, 1, 0, 0xFFFE, 0xFFFF, 0, 0xFFFE, 0xFFFF, 3, 3, 0, 0};
    EXPECT_EQ(w, want);
    free(p);
    SfntFullCmapTable *pc = modelOf({{3, 1, 4, l}});
    uint8_t *out = nullptr;
    ASSERT_EQ(SfntIntExtCmapFull(pc, &out, &len), 0);
    SfntFullCmapTable *back = nullptr;
    ASSERT_EQ(SfntExtIntCmapFull(out, &back, len), 0);
    // The reader skips a segment that ends at 0xFFFF, so the mapping of 0xFFFF itself does not
    // come back.
    EXPECT_EQ(mappings(back->pSfntFullCmapSubtbl[0].glyphMapping), (std::vector<Mapping>{{0xFFFE, 0xE0100, 1}}));
    free(out);
    SfntFreeIntCmapFull(&back);
    SfntFreeIntCmapFull(&pc);
}

TEST(CmapEncode, Format4And6LimitsGive7006)
{
    // Every second code with glyph ids that never share a delta: the glyph
    // array alone would exceed the 16-bit subtable length.
    std::vector<CodeGID> l;
    for (uint32_t c = 0; c < 40000; ++c)
        l.push_back({c, 0xE0100, (uint16_t)(c % 2 ? 7 : 9)});
    // The outputs start with values other than zero to show that a failing call clears both; p is
    // not a real address and must not be freed.
    uint8_t *p = reinterpret_cast<uint8_t *>(1);
    uint32_t len = 1;
    EXPECT_EQ(codeListMakeCmap4(l.data(), (uint32_t)l.size(), &p, &len), TT_SYNTAX_ERR);
    EXPECT_EQ(p, nullptr);
    EXPECT_EQ(len, 0u);
    // Format 6 stores every code between first and last: 40,001 glyph ids take more bytes than the
    // 16-bit length can state.
    l = cg({{0x20, 1}, {0x20 + 40000, 2}});
    EXPECT_EQ(codeListMakeCmap6(l.data(), 2, &p, &len), TT_SYNTAX_ERR);
    // 32,762 entries is the largest count that fits: with the 10-byte header the subtable has
    // 65,534 bytes. The length returned below is 6 less, because the body leaves out format,
    // length and language.
    l = cg({{0x20, 1}, {0x20 + 32761, 2}});
    ASSERT_EQ(codeListMakeCmap6(l.data(), 2, &p, &len), 0);
    EXPECT_EQ(len, 4u + 2 * 32762);
    free(p);
}

TEST(CmapEncode, Format6And12And0)
{
    uint8_t *p = nullptr;
    uint32_t len = 0;
    std::vector<CodeGID> l = cg({{0x41, 3}, {0x43, 6}});
    ASSERT_EQ(codeListMakeCmap6(l.data(), 2, &p, &len), 0);
    // First code, count, then the glyphs; the missing code 0x42 is filled with 0.
    EXPECT_EQ(words(p, len), (std::vector<uint16_t>{0x41, 3, 3, 0, 6}));
    free(p);
    ASSERT_EQ(codeListMakeCmap6(nullptr, 0, &p, &len), 0);
    EXPECT_EQ(words(p, len), (std::vector<uint16_t>{0, 0}));
    free(p);

    l = cg({{0x41, 3}, {0x42, 4}, {0x43, 6}});
    ASSERT_EQ(codeListMakeCmap12(l.data(), 3, &p, &len), 0);
    ASSERT_EQ(len, 28u);
    const uint32_t *u = reinterpret_cast<const uint32_t *>(p);
    // The group count, then start, end and first glyph of each group. 0x43 follows directly on
    // 0x42, but glyph 6 does not follow 4, so it starts a new group.
    EXPECT_EQ(std::vector<uint32_t>(u, u + 7), (std::vector<uint32_t>{2, 0x41, 0x42, 3, 0x43, 0x43, 6}));
    free(p);

    SfntFullCmapTable *pc = modelOf({{1, 0, 0, cg({{0x41, 300}, {0x42, 5}})}});
    ASSERT_EQ(SfntFullCmapMakeSubtblRawData(pc, 0, &p, &len), 0);
    ASSERT_EQ(len, 256u);
    // Glyph 300 does not fit into a byte, so the code is left unmapped and the call still
    // succeeds.
    EXPECT_EQ(p[0x41], 0);
    EXPECT_EQ(p[0x42], 5);
    free(p);
    uint32_t slen = 0;
    EXPECT_EQ(SfntCmapSubtblLength(pc, 0, &slen), 0);
    // The subtable length includes the 6-byte header that the raw body of 256 bytes leaves out.
    EXPECT_EQ(slen, 262u);
    EXPECT_EQ(SfntCmapSubtblLength(pc, 0, nullptr), TT_SYNTAX_ERR);
    EXPECT_EQ(SfntCmapSubtblLength(pc, 1, &slen), TT_SYNTAX_ERR);
    SfntFreeIntCmapFull(&pc);
}

TEST(CmapEncode, EmptyFormat2)
{
    uint8_t *p = nullptr;
    uint32_t len = 0;
    ASSERT_EQ(codeListMakeCmap2(nullptr, 0, &p, &len), 0);
    // In words: 256 subheader keys, one subheader of four, and a glyph array slice for the 256
    // one-byte codes.
    ASSERT_EQ(len, 2u * (256 + 4 + 256));
    std::vector<uint16_t> w = words(p, len);
    for (int i = 0; i < 256; ++i)
        ASSERT_EQ(w[i], 0) << i;
    EXPECT_EQ(w[256], 0);
    EXPECT_EQ(w[257], 0);
    EXPECT_EQ(w[258], 0);
    EXPECT_EQ(w[259], 2);   // idRangeOffset: from its own field to the first glyph array entry
    for (int i = 260; i < 516; ++i)
        ASSERT_EQ(w[i], 0) << i;
    free(p);
}

TEST(CmapEncode, Format2RoundTrip)
{
    // One-byte codes, two high bytes with the same pattern and one with gaps.
    std::vector<CodeGID> l = cg({{0x20, 1}, {0x21, 2}, {0x7E, 90}, {0x8140, 100}, {0x8141, 101}, {0x8142, 103},
                                 {0x8240, 200}, {0x8241, 201}, {0x8242, 203}, {0x8340, 7}, {0x8350, 3}, {0x83FF, 9}});
    SfntFullCmapTable *pc = modelOf({{3, 2, 2, l}});
    uint8_t *out = nullptr;
    uint32_t len = 0;
    ASSERT_EQ(SfntIntExtCmapFull(pc, &out, &len), 0);
    SfntFullCmapTable *back = nullptr;
    ASSERT_EQ(SfntExtIntCmapFull(out, &back, len), 0);
    // The list is in code order and has no glyph 0, so it can be compared unsorted. The gaps after
    // 0x8340 are stored as 0, which the reader leaves out.
    std::vector<Mapping> want;
    for (auto &e : l)
        want.emplace_back(e.code, e.varsel, e.gid);
    EXPECT_EQ(mappings(back->pSfntFullCmapSubtbl[0].glyphMapping), want);
    free(out);
    SfntFreeIntCmapFull(&back);
    SfntFreeIntCmapFull(&pc);
}

TEST(CmapEncode, Format14Ranges)
{
    // 0x30-0x3F take the Unicode subtable's glyphs: one default range, no
    // non-default table.
    std::vector<std::pair<uint32_t, uint16_t>> u;
    std::vector<CodeGID> v;
    for (uint32_t c = 0x30; c <= 0x3F; ++c) {
        u.emplace_back(c, (uint16_t)(c - 0x20));
        v.push_back({c, 0xFE00, (uint16_t)(c - 0x20)});
    }
    // The Unicode subtable does not map 0x41, so this becomes a non-default entry beside the range
    // of 16 codes.
    v.push_back({0x41, 0xFE00, 77});
    SfntFullCmapTable *pc = modelOf({{0, 5, 14, v}, {3, 1, 4, cg(u)}});
    uint8_t *p = nullptr;
    uint32_t len = 0;
    ASSERT_EQ(SfntFullCmapMakeSubtblRawData(pc, 0, &p, &len), 0);
    std::vector<uint8_t> want = fmt14({{0xFE00, {{0x30, 15}}, {{0x41, 77}}}});
    ASSERT_EQ(len + 6, want.size());
    // fmt14 builds a whole subtable, while the body returned lacks the 2-byte format and the
    // 4-byte length, hence the step of 6.
    EXPECT_EQ(std::vector<uint8_t>(p, p + len), std::vector<uint8_t>(want.begin() + 6, want.end()));
    free(p);
    SfntFreeIntCmapFull(&pc);

    // 300 consecutive defaults give ranges of 256 and 44 codes.
    v.clear();
    // 0xFFFF marks a default mapping directly, because this call gets no Unicode subtable to
    // compare with.
    for (uint32_t c = 0x4E00; c < 0x4E00 + 300; ++c)
        v.push_back({c, 0xE0100, 0xFFFF});
    ASSERT_EQ(codeListMakeCmap14(v.data(), (uint32_t)v.size(), &p, &len), 0);
    // The byte for the additional codes ends at 255, so a range holds at most 256 codes: 0x4E00
    // with 255 more, then 0x4F00 with 43 more.
    want = fmt14({{0xE0100, {{0x4E00, 255}, {0x4F00, 43}}, {}}});
    EXPECT_EQ(std::vector<uint8_t>(p, p + len), std::vector<uint8_t>(want.begin() + 6, want.end()));
    free(p);
}

TEST(CmapEncode, Format14RoundTripThroughTable)
{
    // Three entries equal the Unicode subtable below and are stored as defaults; 0x4E02 with glyph
    // 55 and 0x4E00 under 0xFE01 with glyph 60 are not.
    std::vector<CodeGID> v = {{0x4E00, 0xFE00, 100}, {0x4E01, 0xFE00, 101}, {0x4E02, 0xFE00, 55},
                              {0x4E00, 0xFE01, 60},  {0x4E01, 0xE0100, 101}};
    SfntFullCmapTable *pc = modelOf({{0, 5, 14, v}, {3, 10, 12, cg({{0x4E00, 100}, {0x4E01, 101}})}});
    uint8_t *out = nullptr;
    uint32_t len = 0;
    ASSERT_EQ(SfntIntExtCmapFull(pc, &out, &len), 0);
    SfntFullCmapTable *back = nullptr;
    ASSERT_EQ(SfntExtIntCmapFull(out, &back, len), 0);
    std::vector<CodeGID> sorted = v;
    // The file is grouped by selector, but the list read back is in CodeGidCompare order, by code
    // first, so the expected list has to be sorted the same way.
    qsort(sorted.data(), sorted.size(), sizeof(CodeGID), CodeGidCompare);
    std::vector<Mapping> want;
    for (auto &e : sorted)
        want.emplace_back(e.code, e.varsel, e.gid);
    EXPECT_EQ(mappings(back->pSfntFullCmapSubtbl[0].glyphMapping), want);
    // The older reader sees the defaults and the non-default mappings.
    SfntCmapTable *po = nullptr;
    ASSERT_EQ(SfntExtIntCmap(out, &po, len), 0);
    uint32_t vs[4], found = 0;
    uint16_t gids[4];
    EXPECT_EQ(UGL2DefaultUVS(po, 0x4E01, vs, 4, &found), 0);
    ASSERT_EQ(found, 2u);
    EXPECT_EQ(vs[0], 0xFE00u);
    EXPECT_EQ(vs[1], 0xE0100u);
    // Two selectors are found, but there is no room for them, so the call returns 1.
    EXPECT_EQ(UGL2DefaultUVS(po, 0x4E01, vs, 0, &found), 1);
    EXPECT_EQ(UGL2NonDefaultUVS(po, 0x4E00, vs, gids, 4, &found), 0);
    ASSERT_EQ(found, 1u);
    EXPECT_EQ(vs[0], 0xFE01u);
    EXPECT_EQ(gids[0], 60);
    SfntFreeIntCmap(&po);
    free(out);
    SfntFreeIntCmapFull(&back);
    SfntFreeIntCmapFull(&pc);
}

TEST(CmapEncode, NumGlyphsLimitsWrittenGlyphIds)
{
    SfntFullCmapTable *pc = modelOf({{3, 1, 4, cg({{0x41, 3}, {0x42, 40}})}});
    // The limit takes effect when the table is written: glyph 40 is not below 10, so 0x42 is
    // missing after reading back.
    pc->numGlyphs = 10;
    uint8_t *out = nullptr;
    uint32_t len = 0;
    ASSERT_EQ(SfntIntExtCmapFull(pc, &out, &len), 0);
    SfntFullCmapTable *back = nullptr;
    ASSERT_EQ(SfntExtIntCmapFull(out, &back, len), 0);
    EXPECT_EQ(mappings(back->pSfntFullCmapSubtbl[0].glyphMapping), (std::vector<Mapping>{{0x41, 0xE0100, 3}}));
    free(out);
    SfntFreeIntCmapFull(&back);
    SfntFreeIntCmapFull(&pc);
}

// ---------------------------------------------------------------------------
// Variation sequences from a text file
// ---------------------------------------------------------------------------

TEST(CmapUvs, TextImport)
{
    UCL *cids = uclAlloc(), *names = uclAlloc();
    uclAttrSetCode(cids, UCLNumType, 2);
    uclAttrSetGid(cids, UCLNumType, 2);
    uclAttrSetCode(names, UCLNamType, 0xFFFFFFFF);
    uclAttrSetGid(names, UCLNumType, 2);
    uclResize(cids, 2);
    uclCodeSetNumber(uclIndexCode(cids, 0), 1200);
    // The glyph field was set to 2 bytes above, so 0x10005 is stored as 5, the value the first
    // record shows below.
    uclGidSetNumber(uclIndexGid(cids, 0), 0x10005);
    uclCodeSetNumber(uclIndexCode(cids, 1), 1300);
    uclGidSetNumber(uclIndexGid(cids, 1), 6);
    uclResize(names, 1);
    uclCodeSetName(uclIndexCode(names, 0), "uni4E00.alt");
    uclGidSetNumber(uclIndexGid(names, 0), 42);
    std::string dir = velmotest::tempDir();
    std::string f = dir + "/seq.txt";
    // The lines vary the accepted forms: a leading separator, blanks or semicolons between the
    // codes, an x prefix, and both line ends. 9999 and 70000 are not in the CID list, so those two
    // lines are rejected.
    velmotest::writeFile(f, "# comment\n\n ;4E00 E0100; Adobe-Japan1; CID+1200\n"
                            "4E01 E0100; Adobe-Japan1; CID+9999\n"
                            "x4E02;xE0101;Adobe-Japan1;uni4E00.alt\r\n"
                            "4E03 E0100; Adobe-Japan1; CID+70000\n"
                            "4E04 E0100; Adobe-Japan1; CID+1300\n");
    struct Seen {
        std::vector<std::tuple<uint32_t, uint32_t, std::string, uint16_t>> v;
    } seen;
    // Captures nothing; the collecting object arrives through the untyped first argument.
    auto rec = [](void *c, uint32_t u, uint32_t vs, const char *ros, uint16_t gid) -> int16_t {
        static_cast<Seen *>(c)->v.emplace_back(u, vs, ros, gid);
        return 0;
    };
    // Rejected lines make the status an error but do not stop the loop: the good line after the
    // last rejected one is still delivered.
    EXPECT_EQ(ttcmapUvsLoop(f.c_str(), cids, names, &seen, rec), TT_SYNTAX_ERR);
    ASSERT_EQ(seen.v.size(), 3u);
    EXPECT_EQ(seen.v[0], std::make_tuple(0x4E00u, 0xE0100u, std::string("Adobe-Japan1"), (uint16_t)5));
    EXPECT_EQ(seen.v[1], std::make_tuple(0x4E02u, 0xE0101u, std::string("Adobe-Japan1"), (uint16_t)42));
    EXPECT_EQ(std::get<0>(seen.v[2]), 0x4E04u);
    EXPECT_EQ(ttcmapUvsLoop((dir + "/none").c_str(), cids, names, &seen, rec), TT_OPEN_ERR);

    // The records of the accepted lines, with the rejected ones told and
    // counted; an unreadable file is told apart from one without records.
    CodeGIDList l = {0, 0, nullptr};
    // Starts at 99 to show that the count is set even when the file cannot be opened.
    uint32_t rejected = 99;
    EXPECT_EQ(ttcmapUvsAllocCodeGidList(f.c_str(), cids, names, &l, &rejected), TT_SYNTAX_ERR);
    EXPECT_EQ(rejected, 2u);
    // A syntax error status still comes with a filled list, so the caller has to free it in that
    // case as well.
    ASSERT_EQ(l.numCodes, 3u);
    EXPECT_EQ(l.pCode[1].code, 0x4E02u);
    EXPECT_EQ(l.pCode[1].varsel, 0xE0101u);
    EXPECT_EQ(l.pCode[1].gid, 42);
    CodeGIDListFree(&l);
    EXPECT_EQ(ttcmapUvsAllocCodeGidList((dir + "/none").c_str(), cids, names, &l, &rejected), TT_OPEN_ERR);
    EXPECT_EQ(rejected, 0u);
    EXPECT_EQ(l.numCodes, 0u);
    EXPECT_EQ(l.pCode, nullptr);
    // Accepted lines only, the last one without a line end.
    const std::string good = dir + "/good.txt";
    velmotest::writeFile(good, "4E00 E0100; Adobe-Japan1; CID+1300\n4E02 E0101 R uni4E00.alt");
    EXPECT_EQ(ttcmapUvsAllocCodeGidList(good.c_str(), cids, names, &l, &rejected), TT_OK);
    EXPECT_EQ(rejected, 0u);
    ASSERT_EQ(l.numCodes, 2u);
    EXPECT_EQ(l.pCode[1].gid, 42);
    CodeGIDListFree(&l);
    // Lines of a font without a CID list: the CID lines are rejected.
    EXPECT_EQ(ttcmapUvsAllocCodeGidList(f.c_str(), nullptr, names, &l, &rejected), TT_SYNTAX_ERR);
    // The four lines with a CID are rejected, among them 1200 and 1300 that passed before; the
    // line that names a glyph needs just the name list.
    EXPECT_EQ(rejected, 4u);
    ASSERT_EQ(l.numCodes, 1u);
    EXPECT_EQ(l.pCode[0].code, 0x4E02u);
    CodeGIDListFree(&l);
    uclFree(&cids);
    uclFree(&names);
}

// Damaged tables: every reader either refuses them or gives a model that
// writes and reads back; nothing is read outside the bytes (the sanitizer
// build checks that).
TEST(CmapDecode, DamagedTablesAreHandled)
{
    // One subtable per format the decoder expands, so that damage can reach each decoding path;
    // format 2 is added below.
    std::vector<Sub> subs = {{1, 0, fmt0({{0x41, 3}})},
                             {3, 1, fmt4({{0x41, 0x43, 5, 0}, {0xFFFF, 0xFFFF, 1, 0}}, {})},
                             {1, 1, fmt6(0x20, {1, 2, 3})},
                             {3, 10, fmt12({{0x41, 0x42, 3}, {0x10000, 0x10010, 9}})},
                             {0, 5, fmt14({{0xFE00, {{0x41, 1}}, {{0x42, 7}}}, {0xFE01, {}, {{0x43, 8}}}})}};
    {
        Be f2;
        f2.u16(2).u16(0).u16(0);
        for (int hb = 0; hb < 256; ++hb)
            f2.u16(hb == 0x81 ? 8 : 0);
        // Two subheaders, then the glyphs 11, 20 and 21. The offsets 10 and 4 lead to the first
        // and second of them, so the slices overlap in 20; the second subheader adds 5 to its
        // glyphs.
        f2.u16(0x20).u16(2).u16(0).u16(10).u16(0x40).u16(2).u16(5).u16(4).u16(11).u16(20).u16(21);
        while (f2.size() < 526)
            f2.u16(0);
        f2.put16(2, (uint32_t)f2.size());
        subs.push_back({3, 2, f2.b});
    }
    const std::vector<uint8_t> base = cmapOf(subs);
    // The undamaged table must be accepted, otherwise the refusals below would say nothing about
    // the damage.
    ASSERT_EQ(readStatus(base), 0);
    // A fixed seed damages the same bytes on every run, so the iteration number printed on a
    // failure is enough to repeat it.
    uint32_t seed = 12345;
    auto rnd = [&seed]() {
        seed = seed * 1103515245u + 12345u;
        // Drops the low 8 bits, which repeat with a short period in a generator of this kind.
        return seed >> 8;
    };
    int accepted = 0;
    for (int iter = 0; iter < 3000; ++iter) {
        std::vector<uint8_t> t = base;
        int flips = 1 + (int)(rnd() % 4);
        for (int k = 0; k < flips; ++k) {
            size_t at = rnd() % t.size();
            // Replaces the byte or flips one of its bits; a flip makes small changes to counts and
            // offsets, which often stay plausible.
            t[at] = (rnd() & 1) ? (uint8_t)rnd() : (uint8_t)(t[at] ^ (1u << (rnd() % 8)));
        }
        // About one table in eight is also cut short, possibly to no bytes at all.
        if (rnd() % 8 == 0)
            t.resize(rnd() % t.size());
        SfntFullCmapTable *pc = nullptr;
        int16_t st = SfntExtIntCmapFull(t.data(), &pc, (uint32_t)t.size());
        if (pc) {
            ++accepted;
            pc->numGlyphs = 100;
            uint8_t *out = nullptr;
            uint32_t len = 0;
            // The writer may refuse a model read from a damaged table. What it does write has to
            // be readable again.
            if (SfntIntExtCmapFull(pc, &out, &len) == 0) {
                SfntFullCmapTable *back = nullptr;
                int16_t st2 = SfntExtIntCmapFull(out, &back, len);
                EXPECT_TRUE(st2 == 0 || st2 == TT_CMAP_MAXGID_WARNING) << iter << " " << st2;
                SfntFreeIntCmapFull(&back);
                free(out);
            }
            SfntFreeIntCmapFull(&pc);
        } else {
            EXPECT_TRUE(st > 0 && st < 8000);
        }
        SfntCmapTable *po = nullptr;
        if (SfntExtIntCmap(t.data(), &po, (uint32_t)t.size()) == 0) {
            uint32_t u[4], vs[4], n = 0;
            uint16_t g[4];
            // The lookups run for their memory accesses; their results are not checked. The output
            // arrays hold four entries, the capacity passed along with them.
            for (uint16_t gid = 0; gid < 40; gid += 3) {
                Index2QD(po, gid);
                Index2TwoByte(po, gid);
                Index2UGL(po, gid);
                Index2UGLong(po, gid);
                Index2UGLongMulti(po, gid, 4, u);
            }
            for (uint32_t c : {0x20u, 0x41u, 0x42u, 0x8140u, 0x8141u, 0x10005u}) {
                QD2Index(po, (uint16_t)c);
                TwoByte2Index(po, (uint16_t)c);
                UGL2Index(po, (uint16_t)c);
                UGLong2Index(po, (int32_t)c);
                UGL2DefaultUVS(po, c, vs, 4, &n);
                UGL2NonDefaultUVS(po, c, vs, g, 4, &n);
            }
        }
        SfntFreeIntCmap(&po);
    }
    // Keeps the test from passing with nearly all tables refused, when the write and read back
    // step would hardly run.
    EXPECT_GT(accepted, 100);
}

TEST(CmapEncode, Format2SharesGlyphArrayAndSubheaders)
{
    struct {
        std::vector<CodeGID> list;
        // Expected body length in bytes: 256 keys, 4 words per subheader including the one for
        // one-byte codes, its 256 glyph entries, and 3 entries for the shared slice.
        uint32_t len;
    } cases[] = {
        // Equal steps: one glyph array slice, two subheaders (different idDelta).
        {cg({{0x8140, 100}, {0x8141, 101}, {0x8142, 103}, {0x8240, 200}, {0x8241, 201}, {0x8242, 203}}),
         2 * (256 + 3 * 4 + 256 + 3)},
        // Equal glyph ids too: the two high bytes share one subheader.
        {cg({{0x8140, 100}, {0x8141, 101}, {0x8142, 103}, {0x8240, 100}, {0x8241, 101}, {0x8242, 103}}),
         2 * (256 + 2 * 4 + 256 + 3)},
    };
    for (auto &k : cases) {
        uint8_t *p = nullptr;
        uint32_t len = 0;
        ASSERT_EQ(codeListMakeCmap2(k.list.data(), (uint32_t)k.list.size(), &p, &len), 0);
        // The length shows whether parts were shared; the round trip below shows that sharing did
        // not change a mapping.
        EXPECT_EQ(len, k.len);
        free(p);
        SfntFullCmapTable *pc = modelOf({{3, 2, 2, k.list}});
        uint8_t *out = nullptr;
        ASSERT_EQ(SfntIntExtCmapFull(pc, &out, &len), 0);
        SfntFullCmapTable *back = nullptr;
        ASSERT_EQ(SfntExtIntCmapFull(out, &back, len), 0);
        std::vector<Mapping> want;
        for (auto &e : k.list)
            want.emplace_back(e.code, e.varsel, e.gid);
        EXPECT_EQ(mappings(back->pSfntFullCmapSubtbl[0].glyphMapping), want);
        free(out);
        SfntFreeIntCmapFull(&back);
        SfntFreeIntCmapFull(&pc);
    }
}

TEST(CmapEncode, Format2RandomListsRoundTrip)
{
    uint32_t seed = 777;
    auto rnd = [&seed]() {
        seed = seed * 1103515245u + 12345u;
        return seed >> 8;
    };
    for (int iter = 0; iter < 30; ++iter) {
        std::vector<CodeGID> l;
        uint16_t gid = (uint16_t)(1 + rnd() % 500);
        // Glyph ids rise by one while codes jump by 1 to 8, so gaps and runs both occur among the
        // one-byte codes.
        for (uint32_t c = 0x20; c < 0x80; c += 1 + rnd() % 8)
            l.push_back({c, 0xE0100, gid++});
        for (uint32_t hb = 0x81; hb < 0xA0; hb += 1 + rnd() % 3) {
            uint32_t step = 1 + rnd() % 3;
            // With same set, the glyphs count up from 1000 for this high byte, which gives the
            // writer patterns it may share between high bytes; otherwise they are random.
            bool same = rnd() % 2;
            uint16_t g = same ? 1000 : (uint16_t)(1 + rnd() % 60000);
            for (uint32_t lo = 0x40 + rnd() % 16; lo < 0xFD; lo += step)
                l.push_back({hb << 8 | lo, 0xE0100, (uint16_t)(same ? g++ : 1 + rnd() % 65000)});
        }
        SfntFullCmapTable *pc = modelOf({{3, 2, 2, l}});
        uint8_t *out = nullptr;
        uint32_t len = 0;
        int16_t st = SfntIntExtCmapFull(pc, &out, &len);
        if (st == TT_SYNTAX_ERR) {   // too large for a 16-bit length
            SfntFreeIntCmapFull(&pc);
            continue;
        }
        ASSERT_EQ(st, 0);
        SfntFullCmapTable *back = nullptr;
        ASSERT_EQ(SfntExtIntCmapFull(out, &back, len), 0);
        // Codes are generated in rising order and no glyph is 0, so the list must come back
        // complete and in the same order.
        std::vector<Mapping> want;
        for (auto &e : l)
            want.emplace_back(e.code, e.varsel, e.gid);
        EXPECT_EQ(mappings(back->pSfntFullCmapSubtbl[0].glyphMapping), want) << iter;
        free(out);
        SfntFreeIntCmapFull(&back);
        SfntFreeIntCmapFull(&pc);
    }
}

TEST(CmapDecode, SubtableWalkDispatch)
{
    std::vector<uint8_t> t = cmapOf({{3, 1, fmt0({{0x41, 3}})}});
    SfntCmapTable *pr = nullptr;
    ASSERT_EQ(SfntExtIntCmapRaw(t.data(), &pr, (uint32_t)t.size()), 0);
    EXPECT_EQ(CmapSubListLoop(nullptr, nullptr, CodeGidFuncCount), TT_SYNTAX_ERR);
    // Without a callback the walk has nothing to do and succeeds; a missing subtable, above, is an
    // error.
    EXPECT_EQ(CmapSubListLoop(&pr->pSubTables[0], nullptr, nullptr), 0);
    CodeGIDList n = {0, 0, nullptr};
    // The counting callback works with a null list: it raises numCodes and stores nothing, so a
    // caller can learn the size before allocating.
    EXPECT_EQ(CmapSubListLoop(&pr->pSubTables[0], &n, CodeGidFuncCount), 0);
    EXPECT_EQ(n.numCodes, 256u);
    // Just the format field is changed: the walk goes by it alone, and 8 is a format it does not
    // handle.
    pr->pSubTables[0].format = 8;
    EXPECT_EQ(CmapSubListLoop(&pr->pSubTables[0], &n, CodeGidFuncCount), TT_UNSUPPORTED_FORMAT_ERR);
    SfntFreeIntCmap(&pr);
    EXPECT_EQ(Cmap14SetDefaultGIDs(nullptr, &n), TT_SYNTAX_ERR);
    EXPECT_EQ(Cmap14UnsetDefaultGIDs(&n, nullptr), TT_SYNTAX_ERR);
}

} // namespace test_cmap
} // namespace
