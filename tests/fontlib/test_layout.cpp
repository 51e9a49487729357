// Layout common tables, GSUB and GPOS on small fixtures: lists, feature
// parameters, coverage queries, device tables, the writer frame in plain and
// extended mode, unsupported formats, anchors, value record device tables,
// version 1.1 headers, and damaged tables.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>
#include <string>
#include <vector>

#include "fuzzseed.h"
#include "bebytes.h"
#include "fonttables.h"
#include "libmessages.h"
#include "mutate.h"
#include "testfonts.h"
#include "ttgpos.h"
#include "ttgsub.h"
#include "zynmalloc.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_layout {

using velmotest::BE;
using velmotest::HeapBytes;

namespace {

uint16_t w16(const std::string &b, size_t o)
{
    return (uint16_t)(((uint8_t)b[o] << 8) | (uint8_t)b[o + 1]);
}

// A GSUB/GPOS table with empty script and feature lists and one lookup
// holding the given subtables one after another.
std::string oneLookup(uint16_t type, uint16_t flag, const std::vector<std::string> &subs, uint16_t mfs = 0)
{
    BE b;
    b.u32(0x00010000).u16(10).u16(12).u16(14);
    b.u16(0);           // ScriptList
    b.u16(0);           // FeatureList
    b.u16(1).u16(4);    // LookupList at 14, lookup at 18
    uint32_t hdr = 6 + 2 * (uint32_t)subs.size() + ((flag & 0x10) ? 2 : 0);
    b.u16(type).u16(flag).u16((unsigned)subs.size());
    uint32_t off = hdr;
    for (const std::string &s : subs) {
        b.u16(off);
        off += (uint32_t)s.size();
    }
    if (flag & 0x10)
        b.u16(mfs);
    for (const std::string &s : subs)
        b.str(s);
    return b.s;
}

std::string coverage1(const std::vector<uint16_t> &glyphs)
{
    BE b;
    b.u16(1).u16((unsigned)glyphs.size());
    for (uint16_t g : glyphs)
        b.u16(g);
    return b.s;
}

// Single substitution format 1 over the glyphs.
std::string single1(const std::vector<uint16_t> &glyphs, int16_t delta)
{
    return BE().u16(1).u16(6).u16((uint16_t)delta).str(coverage1(glyphs)).s;
}

int16_t writeGsub(int32_t ext, SfntGsubTable *t, std::string *out, uint32_t capacity = 100000)
{
    uint8_t *buf = nullptr;
    uint32_t len = capacity;
    int16_t st = SfntIntExtGsubExtended(ext, t, &buf, &len);
    if (st == 0)
        *out = velmotest::bytes(buf, len);
    free(buf);
    return st;
}

int16_t writeGpos(int32_t ext, SfntGposTable *t, std::string *out)
{
    uint8_t *buf = nullptr;
    uint32_t len = 64;
    int16_t st = SfntIntExtGposExtended(ext, t, &buf, &len);
    if (st == 0)
        *out = velmotest::bytes(buf, len);
    free(buf);
    return st;
}

int16_t readGsub(const std::string &b, SfntGsubTable **pp)
{
    HeapBytes h(b);
    return SfntExtIntGsub(h.p, pp, h.n);
}

int16_t readGpos(const std::string &b, SfntGposTable **pp)
{
    HeapBytes h(b);
    return SfntExtIntGpos(h.p, pp, h.n);
}

TEST(Layout, EmptyModelWritesSixteenBytes)
{
    SfntLayoutTable *t = static_cast<SfntLayoutTable *>(zynmalloc(sizeof(SfntLayoutTable)));
    t->Version = 0x00010000;
    std::string out;
    ASSERT_EQ(writeGsub(0, t, &out), 0);
    EXPECT_EQ(out, BE().u32(0x00010000).u16(10).u16(12).u16(14).u16(0).u16(0).u16(0).s);
    ASSERT_EQ(writeGpos(1, t, &out), 0);
    EXPECT_EQ(out.size(), 16u);
    EXPECT_EQ(t->OffToLookupListTab, 14);
    // A version 1.1 table without feature variations is written as 1.0.
    t->Version = 0x00010001;
    ASSERT_EQ(writeGsub(0, t, &out), 0);
    EXPECT_EQ(out, BE().u32(0x00010000).u16(10).u16(12).u16(14).u16(0).u16(0).u16(0).s);
    SfntFreeIntGsub(&t);
    EXPECT_EQ(t, nullptr);
}

TEST(Layout, ScriptListLayout)
{
    // One script with three LangSys records and a default, one script with none.
    BE b;
    b.u32(0x00010000).u16(10).u16(0).u16(0);
    uint32_t sl = 10;
    b.u16(2).u32(0x6C61746E).u16(14).u32(0x6772656B).u16(0); // offsets patched below
    uint32_t s1 = (uint32_t)b.size() - sl;
    // Script 1: default at the end, 3 records
    std::string lang = BE().u16(0).u16(0xFFFF).u16(2).u16(0).u16(1).s; // 10 bytes
    b.u16(4 + 18 + 3 * 10).u16(3);
    for (int k = 0; k < 3; k++)
        b.u32(0x41414100 + k).u16(4 + 18 + 10 * k);
    for (int k = 0; k < 4; k++)
        b.str(lang);
    uint32_t s2 = (uint32_t)b.size() - sl;
    b.u16(0).u16(0);
    std::string bytes = b.s;
    bytes[sl + 6] = (char)(s1 >> 8);
    bytes[sl + 7] = (char)s1;
    bytes[sl + 12] = (char)(s2 >> 8);
    bytes[sl + 13] = (char)s2;

    SfntGsubTable *t = nullptr;
    ASSERT_EQ(readGsub(bytes, &t), 0);
    ASSERT_EQ(t->ScriLisTab.ScriptCount, 2);
    const ScriptTable &st1 = t->ScriLisTab.pScriptRec[0].ScriTab;
    ASSERT_EQ(st1.LangSysCount, 3);
    EXPECT_EQ(st1.pLangSysRec[2].LangSysTag, 0x41414102u);
    EXPECT_EQ(st1.pLangSysRec[1].LanSysTab.ReqFeatureIndex, 0xFFFF);
    EXPECT_EQ(st1.DefaultLangSysTable.FeatureCount, 2);
    EXPECT_EQ(t->ScriLisTab.pScriptRec[1].ScriTab.LangSysCount, 0);

    std::string out;
    ASSERT_EQ(writeGsub(0, t, &out), 0);
    // Script 1 at 2 + 12 = 14 from the list: 4 + 18 record bytes, 48 zero bytes,
    // then the LangSys tables; the four are alike, so one table serves the
    // three records and the default.
    EXPECT_EQ(w16(out, 10 + 6), 14);
    uint32_t s = 10 + 14;
    EXPECT_EQ(w16(out, s + 2), 3);
    EXPECT_EQ(out.substr(s + 22, 48), std::string(48, '\0'));
    for (int k = 0; k < 3; k++)
        EXPECT_EQ(w16(out, s + 8 + 6 * k), 4 + 66);
    EXPECT_EQ(w16(out, s), 4 + 66);
    EXPECT_EQ(out.substr(s + 70, 10), lang);
    // Script 2 right after: 4 bytes, then the FeatureList.
    uint32_t s2w = w16(out, 10 + 12);
    EXPECT_EQ(s2w, 14u + 4 + 66 + 10);
    EXPECT_EQ(w16(out, 6), 10 + s2w + 4);
    // LangSys tables that differ follow one another.
    t->ScriLisTab.pScriptRec[0].ScriTab.pLangSysRec[1].LanSysTab.ReqFeatureIndex = 3;
    t->ScriLisTab.pScriptRec[0].ScriTab.DefaultLangSysTable.ReqFeatureIndex = 4;
    ASSERT_EQ(writeGsub(0, t, &out), 0);
    EXPECT_EQ(w16(out, s + 8), 4 + 66);
    EXPECT_EQ(w16(out, s + 14), 4 + 76);
    EXPECT_EQ(w16(out, s + 20), 4 + 66);
    EXPECT_EQ(w16(out, s), 4 + 86);
    EXPECT_EQ(w16(out, 10 + 12), 14u + 4 + 66 + 30);
    SfntFreeIntGsub(&t);

    // A zero default offset writes no default table even with values held;
    // a default without records sits at script start + 4.
    t = static_cast<SfntGsubTable *>(zynmalloc(sizeof(SfntGsubTable)));
    t->ScriLisTab.ScriptCount = 1;
    t->ScriLisTab.pScriptRec = static_cast<ScriptRecord *>(zynmalloc(sizeof(ScriptRecord)));
    t->ScriLisTab.pScriptRec[0].ScriTab.DefaultLangSysTable.ReqFeatureIndex = 7;
    ASSERT_EQ(writeGsub(0, t, &out), 0);
    EXPECT_EQ(w16(out, 6), 10 + 8 + 4);
    t->ScriLisTab.pScriptRec[0].ScriTab.OffToDefLangSysTab = 1;
    ASSERT_EQ(writeGsub(0, t, &out), 0);
    EXPECT_EQ(w16(out, 18), 4);
    EXPECT_EQ(w16(out, 18 + 4 + 2), 7);
    SfntFreeIntGsub(&t);
}

TEST(Layout, FeatureParameters)
{
    struct P {
        const char *tag;
        std::string params;
        int group; // 0 none, 1 cv, 2 size, 3 ss
    } cases[] = {
        {"cv01", BE().u16(0).u16(256).u16(257).u16(258).u16(0).u16(0).u16(2).u8(0x01).u8(0xF6).u8(0).u8(0).u8(0).u8(0x41).s, 1},
        {"cv99", BE().u16(0).u16(1).u16(2).u16(3).u16(4).u16(5).u16(0).s, 1},
        {"cv00", BE().u16(9).u16(9).s, 0},
        {"size", BE().u16(100).u16(1).u16(256).u16(80).u16(120).s, 2},
        {"ss20", BE().u16(0).u16(300).s, 3},
        {"ss21", BE().u16(0).u16(300).s, 0},
    };
    for (const P &c : cases) {
        SCOPED_TRACE(c.tag);
        BE b;
        b.u32(0x00010000).u16(10).u16(12).u16(0);
        b.u16(0);                                   // ScriptList at 10
        b.u16(1).str(c.tag).u16(8);                 // FeatureList at 12, feature at +8
        b.u16(6).u16(1).u16(0).str(c.params);       // FeatureParams 6
        SfntGsubTable *t = nullptr;
        ASSERT_EQ(readGsub(b.s, &t), 0);
        const FeatureTable &f = t->FeatLisTab.pFeatureRecord[0].FeatTable;
        EXPECT_EQ(f.FeatureParams, 6);
        EXPECT_EQ(f.LookupCount, 1);
        const FeatureParameters &p = f.Parameters;
        if (c.group == 1 && p.charCount == 2) {
            EXPECT_EQ(p.featUiLabelNameId, 256);
            EXPECT_EQ(p.character[0], 0x1F600u);
            EXPECT_EQ(p.character[1], 0x41u);
        }
        EXPECT_EQ(p.design_size, c.group == 2 ? 100 : 0);
        EXPECT_EQ(p.UINameID, c.group == 3 ? 300 : 0);
        EXPECT_EQ(p.featUiTooltipTextNameId != 0, c.group == 1);
        std::string out;
        ASSERT_EQ(writeGsub(0, t, &out), 0);
        // Feature table at 14 + 8; the parameters follow its index.
        uint32_t f0 = 12 + 2 + 6;
        EXPECT_EQ(w16(out, f0), 6);
        size_t n = c.group ? c.params.size() : 0;
        EXPECT_EQ(out.substr(f0 + 6, n), c.params.substr(0, n));
        EXPECT_EQ(w16(out, 8), f0 + 6 + n) << "LookupList right after the parameters";
        SfntFreeIntGsub(&t);
    }
}

TEST(Layout, CoverageQueriesAndErrors)
{
    CoverageTable c2 = {};
    HeapBytes h(BE().u16(2).u16(3).u16(10).u16(12).u16(0).u16(20).u16(20).u16(3).u16(30).u16(29).u16(4).s);
    ASSERT_EQ(fillCoverageTable(TTCursor(h.p, h.n), &c2), 0);
    int32_t n = -1, g = -1;
    GetNumberOfCoverageValues(&c2, &n);
    EXPECT_EQ(n, 4);
    int32_t want[] = {10, 11, 12, 20};
    for (int i = 0; i < 4; i++) {
        GetSingleCoverageValue(&c2, i, &g);
        EXPECT_EQ(g, want[i]);
    }
    g = 777;
    GetSingleCoverageValue(&c2, 4, &g);
    EXPECT_EQ(g, 777);
    freeCoverageTable(&c2);
    EXPECT_EQ(c2.pCoverageTable, nullptr);

    CoverageTable c1 = {};
    HeapBytes h1(coverage1({5, 6, 7}));
    ASSERT_EQ(fillCoverageTable(TTCursor(h1.p, h1.n), &c1), 0);
    GetSingleCoverageValue(&c1, 3, &g);
    EXPECT_EQ(g, -1);
    GetSingleCoverageValue(&c1, 2, &g);
    EXPECT_EQ(g, 7);
    freeCoverageTable(&c1);

    // Format 3: no record; the count is 0, the writer refuses it.
    CoverageTable c3 = {};
    HeapBytes h3(BE().u16(3).u16(1).u16(5).s);
    ASSERT_EQ(fillCoverageTable(TTCursor(h3.p, h3.n), &c3), 0);
    EXPECT_EQ(c3.pCoverageTable, nullptr);
    GetNumberOfCoverageValues(&c3, &n);
    EXPECT_EQ(n, 0);
    LayoutOut o;
    int16_t st = 0;
    EXPECT_EQ(IntExtCoverageTable(o, 0, &c3, &st), 0u);
    EXPECT_EQ(st, TT_UNSUPPORTED_FORMAT_ERR);
    free(o.base);
    EXPECT_EQ(freeCoverageTable(&c3), 0);

    // A coverage whose glyph count runs past its bytes.
    CoverageTable cs = {};
    HeapBytes hs(BE().u16(1).u16(4).u16(1).u16(2).s);
    EXPECT_EQ(fillCoverageTable(TTCursor(hs.p, hs.n), &cs), TT_SYNTAX_ERR);
    freeCoverageTable(&cs);
}

TEST(Layout, ClassDefinitionWriterChecksTheFormat)
{
    void *cd = nullptr;
    HeapBytes h(BE().u16(2).u16(1).u16(4).u16(6).u16(1).s);
    ASSERT_EQ(ExtIntClassDefTab(TTCursor(h.p, h.n), &cd), 0);
    ASSERT_EQ(ClassDefFormatOf(cd), 2);
    LayoutOut o;
    int16_t st = -1;
    EXPECT_EQ(IntExtClassDefTab(o, 0, 2, cd, &st), 10u);
    EXPECT_EQ(st, 0);
    EXPECT_EQ(velmotest::bytes(o.base, 10), std::string((const char *)h.p, 10));
    IntExtClassDefTab(o, 0, 1, cd, &st);
    EXPECT_EQ(st, 1) << "asked format differs from the record's";
    EXPECT_EQ(IntExtClassDefTab(o, 0, 0, nullptr, &st), 0u);
    EXPECT_EQ(st, TT_UNSUPPORTED_FORMAT_ERR) << "no class definition to write";
    free(o.base);
    freeClassDefRecord(&cd, 2);
    EXPECT_EQ(cd, nullptr);
    // An unknown format keeps no record.
    HeapBytes h3(BE().u16(3).u16(0).s);
    ASSERT_EQ(ExtIntClassDefTab(TTCursor(h3.p, h3.n), &cd), 0);
    EXPECT_EQ(cd, nullptr);
}

TEST(Layout, DeviceTables)
{
    int16_t st = -1;
    EXPECT_EQ(NumShortsInDeviceTableValues(3, 1, &st), 1);
    EXPECT_EQ(NumShortsInDeviceTableValues(3, 2, &st), 1);
    EXPECT_EQ(NumShortsInDeviceTableValues(3, 3, &st), 2);
    EXPECT_EQ(NumShortsInDeviceTableValues(3, 0, &st), 0);
    EXPECT_EQ(st, 0);
    EXPECT_EQ(NumShortsInDeviceTableValues(3, 0x8000, &st), 0);
    EXPECT_EQ(st, 0);
    EXPECT_EQ(NumShortsInDeviceTableValues(3, 4, &st), 0);
    EXPECT_EQ(st, TT_SYNTAX_ERR);

    DeviceTable d = {};
    HeapBytes h(BE().u16(9).u16(11).u16(3).u16(0x0102).u16(0xFF00).s);
    ASSERT_EQ(ExtIntDeviceTable(TTCursor(h.p, h.n), &d), 0);
    ASSERT_NE(d.DeltaValue, nullptr);
    EXPECT_EQ(d.DeltaValue[1], 0xFF00);
    LayoutOut o;
    EXPECT_EQ(IntExtDeviceTable(o, 0, &d, &st), 10u);
    EXPECT_EQ(st, 0);
    EXPECT_EQ(velmotest::bytes(o.base, 10), h.p ? std::string((const char *)h.p, 10) : "");
    freeDeviceTable(&d);

    // A variation index (outer 1, inner 2) reads and writes back as it was.
    DeviceTable v = {};
    HeapBytes hv(BE().u16(1).u16(2).u16(0x8000).s);
    EXPECT_EQ(ExtIntDeviceTable(TTCursor(hv.p, hv.n), &v), 0);
    EXPECT_EQ(v.StartSize, 1);
    EXPECT_EQ(v.EndSize, 2);
    EXPECT_EQ(v.DeltaFormat, kVariationIndexFormat);
    EXPECT_EQ(IntExtDeviceTable(o, 0, &v, &st), 6u);
    EXPECT_EQ(st, 0);
    EXPECT_EQ(velmotest::bytes(o.base, 6), std::string((const char *)hv.p, 6));
    freeDeviceTable(&v);
    // A delta format no table defines is damage.
    DeviceTable u = {};
    HeapBytes hu(BE().u16(1).u16(2).u16(4).s);
    EXPECT_EQ(ExtIntDeviceTable(TTCursor(hu.p, hu.n), &u), TT_SYNTAX_ERR);
    EXPECT_EQ(u.DeltaValue, nullptr);
    free(o.base);
}

TEST(Layout, ExtensionLookupsNeedExtendedMode)
{
    // A GSUB extension lookup around a single substitution.
    std::string ext = BE().u16(1).u16(1).u32(8).str(single1({3, 4}, 5)).s;
    SfntGsubTable *t = nullptr;
    ASSERT_EQ(readGsub(oneLookup(7, 0, {ext}), &t), 0);
    LookupTable &lt = t->LookLisTab.pLookupTable[0];
    ASSERT_EQ(lt.LookupType, 7);
    const ExtensionSubstFormat1SubTab *e = static_cast<const ExtensionSubstFormat1SubTab *>(lt.pSTS[0].pSubTable);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->ExtensionLookupType, 1);
    ASSERT_NE(e->pSTS, nullptr);
    EXPECT_EQ(e->pSTS->OffToSubTable, 0);
    EXPECT_EQ(e->pSTS->SubstFormat, 1);
    std::string out;
    EXPECT_EQ(writeGsub(0, t, &out), TT_OFFSET_OVERFLOW_ERR);
    ASSERT_EQ(writeGsub(1, t, &out), 0);
    // The lookup stays type 7 and its data type comes from the subtable.
    EXPECT_EQ(w16(out, 18), 7);
    EXPECT_EQ(w16(out, 18 + 8 + 2), 1);
    SfntFreeIntGsub(&t);
}

TEST(Layout, ExtendedModeOffsets)
{
    // Two subtables and a mark filtering set.
    SfntGsubTable *t = nullptr;
    ASSERT_EQ(readGsub(oneLookup(1, 0x0010, {single1({3}, 1), single1({4, 5}, 2)}, 9), &t), 0);
    EXPECT_EQ(t->LookLisTab.pLookupTable[0].MarkFilteringSet, 9);
    std::string plain, out;
    ASSERT_EQ(writeGsub(0, t, &plain), 0);
    ASSERT_EQ(writeGsub(1, t, &out), 0);
    const uint32_t P = 18;
    EXPECT_EQ(w16(out, P), 7);
    EXPECT_EQ(w16(out, P + 4), 2);
    EXPECT_EQ(w16(out, P + 6), 12);
    EXPECT_EQ(w16(out, P + 8), 20);
    EXPECT_EQ(w16(out, P + 10), 9);
    // Extension subtables: format 1, type 1, 32-bit offsets to the data after them.
    EXPECT_EQ(w16(out, P + 12), 1);
    EXPECT_EQ(w16(out, P + 14), 1);
    EXPECT_EQ(velmotest::be32(out, P + 16), 28u - 12u);
    uint32_t data2 = P + 28 + 12;
    EXPECT_EQ(velmotest::be32(out, P + 24), data2 - (P + 20));
    EXPECT_EQ(w16(out, data2 + 4), 2) << "second subtable's delta";
    EXPECT_EQ(out.size() % 4, 0u);
    // The extended table reads back into extension lookups that write as the plain table did.
    SfntGsubTable *back = nullptr;
    ASSERT_EQ(readGsub(out, &back), 0);
    EXPECT_EQ(back->LookLisTab.pLookupTable[0].LookupType, 7);
    std::string again;
    ASSERT_EQ(writeGsub(1, back, &again), 0);
    EXPECT_EQ(again, out);
    SfntFreeIntGsub(&back);
    SfntFreeIntGsub(&t);
}

TEST(Layout, UnsupportedContextFormats)
{
    // GSUB context format 3 reads as an all-zero record, format 1 as an empty
    // slot; both make the writer give 7022.
    std::string ctx3 = BE().u16(3).u16(1).u16(0).u16(8).s + coverage1({1});
    std::string ctx1 = BE().u16(1).u16(6).u16(0).s + coverage1({1});
    std::string chain1 = BE().u16(1).u16(6).u16(0).s + coverage1({1});
    struct C {
        uint16_t type;
        std::string sub;
        bool record;
    } cases[] = {{5, ctx3, true}, {5, ctx1, false}, {6, chain1, false}};
    for (const C &c : cases) {
        SfntGsubTable *t = nullptr;
        ASSERT_EQ(readGsub(oneLookup(c.type, 0, {c.sub}), &t), 0);
        EXPECT_EQ(t->LookLisTab.pLookupTable[0].pSTS[0].pSubTable != nullptr, c.record);
        std::string out;
        EXPECT_EQ(writeGsub(0, t, &out), TT_UNSUPPORTED_FORMAT_ERR);
        EXPECT_EQ(writeGsub(1, t, &out), TT_UNSUPPORTED_FORMAT_ERR);
        SfntFreeIntGsub(&t);
    }
    // GPOS context formats 1 and 3, chained format 1: empty slots, 7022 on writing.
    for (auto sub : {std::make_pair(7, BE().u16(3).u16(1).u16(0).u16(8).s + coverage1({1})),
                     std::make_pair(7, BE().u16(1).u16(6).u16(0).s + coverage1({1})),
                     std::make_pair(8, BE().u16(1).u16(6).u16(0).s + coverage1({1}))}) {
        SfntGposTable *t = nullptr;
        ASSERT_EQ(readGpos(oneLookup((uint16_t)sub.first, 0, {sub.second}), &t), 0);
        EXPECT_EQ(t->LookLisTab.pLookupTable[0].pSTS[0].pSubTable, nullptr);
        std::string out;
        EXPECT_EQ(writeGpos(0, t, &out), TT_UNSUPPORTED_FORMAT_ERR);
        SfntFreeIntGpos(&t);
    }
    // A lookup type without reader keeps its slots empty.
    SfntGsubTable *t = nullptr;
    ASSERT_EQ(readGsub(oneLookup(8, 0, {ctx1, ctx1}), &t), 0);
    EXPECT_EQ(t->LookLisTab.pLookupTable[0].SubTableCount, 2);
    std::string out;
    EXPECT_EQ(writeGsub(0, t, &out), TT_UNSUPPORTED_FORMAT_ERR);
    SfntFreeIntGsub(&t);
}

// Mark-to-base subtable: one mark (class 0) and one base with two classes,
// the mark anchor of format 3 with only a Y device table.
std::string markBase()
{
    BE b;
    b.u16(1).u16(12).u16(18).u16(2).u16(24).u16(44);
    b.str(coverage1({10}));                      // 12: mark coverage (6 bytes)
    b.str(coverage1({20}));                      // 18: base coverage
    // 24: mark array: count, record (class 0, anchor at 6), anchor format 3
    b.u16(1).u16(0).u16(6);
    b.u16(3).u16(100).u16(200).u16(0).u16(10);   // 30..39
    b.u16(12).u16(12).u16(1).u16(0x4000);        // 40: Y device (8 bytes) -> ends 48? (mark array 24..48)
    // base array at 48 (patched): count 1, two anchor offsets (class 0 at 6, class 1 absent)
    return b.s;
}

TEST(Layout, AnchorsOfFormatThree)
{
    std::string mb = markBase();
    std::string s = mb;
    s[10] = 0;
    s[11] = (char)mb.size();
    s += BE().u16(1).u16(6).u16(0).u16(1).u16(5).u16(6).s; // base array, anchor format 1 (5, 6)
    SfntGposTable *t = nullptr;
    ASSERT_EQ(readGpos(oneLookup(4, 0, {s}), &t), 0);
    const MarkBasePosFormat1Subtable *p =
        static_cast<const MarkBasePosFormat1Subtable *>(t->LookLisTab.pLookupTable[0].pSTS[0].pSubTable);
    ASSERT_NE(p, nullptr);
    const AnchorTable &a = p->MAT.pMarkRecord[0].Anchor;
    EXPECT_EQ(a.AnchorFormat, 3);
    EXPECT_EQ(a.XCoordinate, 100);
    ASSERT_NE(a.pXDeviceTable, nullptr);
    ASSERT_NE(a.pYDeviceTable, nullptr);
    EXPECT_EQ(a.pXDeviceTable->StartSize, 0);
    EXPECT_EQ(a.pYDeviceTable->StartSize, 12);
    EXPECT_EQ(a.pYDeviceTable->DeltaValue[0], 0x4000);
    EXPECT_EQ(p->BAT.pBaseRecord[0].pBaseAnchor[0].Anchor.XCoordinate, 5);
    EXPECT_EQ(p->BAT.pBaseRecord[0].pBaseAnchor[1].BaseAnchor, 0);
    EXPECT_EQ(p->BAT.pBaseRecord[0].pBaseAnchor[1].Anchor.AnchorFormat, 0);

    std::string out;
    ASSERT_EQ(writeGpos(0, t, &out), 0);
    // Written as read: the subtable comes out byte for byte.
    EXPECT_EQ(out.substr(26, s.size()), s);
    SfntFreeIntGpos(&t);

    // A format-3 anchor with two empty device records is 10 bytes, offsets 0.
    AnchorTable e = {};
    e.AnchorFormat = 3;
    e.XCoordinate = -5;
    DeviceTable dx = {}, dy = {};
    e.pXDeviceTable = &dx;
    e.pYDeviceTable = &dy;
    LayoutOut o;
    int16_t st = -1;
    EXPECT_EQ(IntExtAnchorTable(o, 0, &e, &st), 10u);
    EXPECT_EQ(st, 0);
    EXPECT_EQ(velmotest::bytes(o.base, 10), BE().u16(3).u16(0xFFFB).u16(0).u16(0).u16(0).s);
    // An unknown anchor format: six bytes of format 1 and 7022.
    e.AnchorFormat = 4;
    EXPECT_EQ(IntExtAnchorTable(o, 0, &e, &st), 6u);
    EXPECT_EQ(st, TT_UNSUPPORTED_FORMAT_ERR);
    free(o.base);
}

TEST(Layout, ValueRecordDeviceTablesAreWrittenNotCopied)
{
    // Single adjustment format 1, XAdvance + XAdvDevice, device table after the coverage.
    BE b;
    b.u16(1).u16(10).u16(0x0044).u16((uint16_t)-30).u16(16);
    b.str(coverage1({7}));                                // 10..15
    b.u16(10).u16(11).u16(1).u16(0x1234);                 // 16: device
    std::string sub = b.s;
    SfntGposTable *t = nullptr;
    ASSERT_EQ(readGpos(oneLookup(1, 0, {sub}), &t), 0);
    SingleAdjustPos1SubTab *p = static_cast<SingleAdjustPos1SubTab *>(t->LookLisTab.pLookupTable[0].pSTS[0].pSubTable);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Value->Val[0], -30);
    ASSERT_NE(p->Value->pDevice[2], nullptr);
    EXPECT_EQ(p->Value->pDevice[2]->DeltaValue[0], 0x1234);
    std::string out;
    ASSERT_EQ(writeGpos(0, t, &out), 0);
    EXPECT_EQ(out.substr(26, sub.size()), sub);

    // Move the device offset in the model: the writer writes its own offset.
    p->Value->Val[1] = 999;
    ASSERT_EQ(writeGpos(0, t, &out), 0);
    EXPECT_EQ(out.substr(26, sub.size()), sub);
    EXPECT_EQ(p->Value->Val[1], 16);
    // Without a device table the offset is 0, whatever the model held.
    freeDeviceTable(p->Value->pDevice[2]);
    fifa(&p->Value->pDevice[2]);
    p->Value->Val[1] = 16;
    ASSERT_EQ(writeGpos(0, t, &out), 0);
    EXPECT_EQ(w16(out, 26 + 8), 0);
    EXPECT_EQ(out.size(), (26u + 16 + 3) & ~3u);
    SfntFreeIntGpos(&t);
}

// A pair set's value records count their device offsets from the pair
// set's start (as fontTools and HarfBuzz read them), on reading and writing.
TEST(Layout, PairSetDeviceOffsetsCountFromThePairSet)
{
    BE b;
    b.u16(1).u16(28).u16(0x0044).u16(0).u16(1).u16(12); // 0: format 1, coverage at 28, one pair set at 12
    b.u16(1).u16(9).u16((uint16_t)-40).u16(8);           // 12: pair set, its device at 12 + 8
    b.u16(11).u16(11).u16(1).u16(0x4000);                // 20: device, size 11 +1
    b.str(coverage1({7}));                               // 28
    SfntGposTable *t = nullptr;
    ASSERT_EQ(readGpos(oneLookup(2, 0, {b.s}), &t), 0);
    auto device = [](SfntGposTable *g) -> const DeviceTable * {
        const auto *p = static_cast<const PairPositionFormat1Subtable *>(g->LookLisTab.pLookupTable[0].pSTS[0].pSubTable);
        return p && p->PairSetTab && p->PairSetTab[0].PairValueRec ? p->PairSetTab[0].PairValueRec[0].Value1->pDevice[2]
                                                                    : nullptr;
    };
    const DeviceTable *d = device(t);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->StartSize, 11);
    EXPECT_EQ(d->DeltaValue[0], 0x4000);
    std::string out;
    ASSERT_EQ(writeGpos(0, t, &out), 0);
    SfntFreeIntGpos(&t);
    // The written pair set's device offset leads to the device table from
    // the pair set.
    const uint32_t sub = 26, set = sub + w16(out, sub + 10), dev = set + w16(out, set + 6);
    EXPECT_EQ(out.substr(dev, 8), std::string("\x00\x0b\x00\x0b\x00\x01\x40\x00", 8));
    ASSERT_EQ(readGpos(out, &t), 0);
    ASSERT_NE(device(t), nullptr);
    EXPECT_EQ(device(t)->DeltaValue[0], 0x4000);
    SfntFreeIntGpos(&t);
}

TEST(Layout, PairAdjustmentFormats)
{
    // Format 1 with ValueFormat2 0: Value2 exists with an empty array.
    BE f1;
    f1.u16(1).u16(16).u16(0x0004).u16(0).u16(1).u16(12);
    f1.u16(1).u16(9).u16((uint16_t)-40);              // 12: pair set (6 bytes) -> coverage at 18? fix below
    std::string s1 = f1.s;
    s1[3] = 18;
    s1 += coverage1({3});
    // Format 2 with ValueFormat2 0 and one class each side.
    BE f2;
    f2.u16(2).u16(18).u16(0x0005).u16(0).u16(24).u16(32).u16(1).u16(1);
    f2.u16(11).u16(12);                               // 16: Value1 (XPla, XAdv)
    f2.str(coverage1({3}));                           // 20? (16 + 4 = 20)
    std::string s2 = f2.s;
    s2[3] = 20;
    s2[9] = 26;
    s2[11] = 32;
    s2 += BE().u16(1).u16(3).u16(1).u16(0).s;         // 26: class def 1 format 1 (8 bytes) -> 34
    s2[11] = 34;
    s2 += BE().u16(2).u16(0).s;                       // 34: class def 2 format 2, no ranges
    SfntGposTable *t = nullptr;
    ASSERT_EQ(readGpos(oneLookup(2, 0, {s1, s2}), &t), 0);
    const LookupTable &lt = t->LookLisTab.pLookupTable[0];
    const PairPositionFormat1Subtable *p1 = static_cast<const PairPositionFormat1Subtable *>(lt.pSTS[0].pSubTable);
    ASSERT_NE(p1, nullptr);
    EXPECT_EQ(p1->PairSetTab[0].PairValueRec[0].SecondGlyph, 9);
    EXPECT_EQ(p1->PairSetTab[0].PairValueRec[0].Value1->Val[0], -40);
    EXPECT_NE(p1->PairSetTab[0].PairValueRec[0].Value2, nullptr);
    const PairPositionFormat2Subtable *p2 = static_cast<const PairPositionFormat2Subtable *>(lt.pSTS[1].pSubTable);
    ASSERT_NE(p2, nullptr);
    EXPECT_EQ(p2->pClass1Record[0].pClass2Record[0].Value1.Val[1], 12);
    EXPECT_EQ(p2->pClass1Record[0].pClass2Record[0].Value2.Val, nullptr);
    EXPECT_EQ(p2->ClassDefFormat2TabFormat, 2);
    std::string out;
    ASSERT_EQ(writeGpos(0, t, &out), 0);
    EXPECT_EQ(out.substr(28, s1.size()), s1);
    EXPECT_EQ(out.substr(28 + s1.size(), s2.size()), s2);
    SfntFreeIntGpos(&t);
}

TEST(Layout, CapacityIsNotOverrun)
{
    // A capacity far below the table size: the buffer grows, nothing is
    // written past it (the sanitizer build checks).
    std::vector<uint16_t> glyphs;
    for (uint16_t g = 0; g < 3000; g++)
        glyphs.push_back(g);
    SfntGsubTable *t = nullptr;
    ASSERT_EQ(readGsub(oneLookup(1, 0, {single1(glyphs, 1)}), &t), 0);
    std::string small, big;
    ASSERT_EQ(writeGsub(0, t, &small, 8), 0);
    ASSERT_EQ(writeGsub(0, t, &big, 10000000), 0);
    EXPECT_EQ(small, big);
    EXPECT_EQ(small.size(), (26u + 6 + 4 + 6000 + 3) & ~3u);
    SfntFreeIntGsub(&t);
}

TEST(Layout, FeatureVariationsKeepVersionOneOne)
{
    // Version 1.1 with a FeatureVariations table of one record: a condition
    // set with one condition and a substitution of feature 0.
    BE fv;
    fv.u16(1).u16(0).u32(1).u32(16).u32(30);
    fv.u16(1).u32(6).zeros(0);                  // 16: condition set, condition at +6
    fv.u16(1).u16(0).u16(0x2000).u16(0x4000);   // 22: condition format 1
    fv.u16(1).u16(0).u16(1).u16(0).u32(12);     // 30: substitution, alternate feature at +12
    fv.u16(0).u16(1).u16(0);                    // 42: alternate feature: one lookup index
    BE b;
    b.u32(0x00010001).u16(14).u16(16).u16(18).u32(22);
    b.u16(0).u16(0).u16(0).u16(0);              // lists at 14, 16, 18; pad to 22
    b.str(fv.s);
    SfntGsubTable *t = nullptr;
    ASSERT_EQ(readGsub(b.s, &t), 0);
    EXPECT_EQ(t->FeatVarLength, fv.size());
    std::string out;
    ASSERT_EQ(writeGsub(0, t, &out), 0);
    EXPECT_EQ(velmotest::be32(out, 0), 0x00010001u);
    EXPECT_EQ(w16(out, 4), 14);
    uint32_t off = velmotest::be32(out, 10);
    EXPECT_EQ(off, 20u);
    EXPECT_EQ(out.substr(off, fv.size()), fv.s);
    SfntFreeIntGsub(&t);

    // A FeatureVariations offset past the end.
    std::string bad = b.s;
    bad[13] = (char)200;
    EXPECT_EQ(readGsub(bad, &t), TT_SYNTAX_ERR);
    EXPECT_EQ(t, nullptr);
}

TEST(Layout, MalformedTablesGiveSyntaxError)
{
    std::string good = oneLookup(1, 0, {single1({3, 4}, 5)});
    SfntGsubTable *t = nullptr;
    ASSERT_EQ(readGsub(good, &t), 0);
    SfntFreeIntGsub(&t);

    struct Bad {
        const char *what;
        size_t pos;
        uint16_t value;
    } cases[] = {
        {"lookup list offset past the end", 8, 0x4000},
        {"lookup count too large", 14, 0x0100},
        {"lookup offset past the end", 16, 0x7000},
        {"subtable count too large", 22, 0x0200},
        {"subtable offset past the end", 24, 0x0F00},
        {"coverage offset past the end", 26 + 2, 0x0100},
        {"coverage longer than its bytes", 26 + 8, 3},
        {"script list offset past the end", 4, 0x1000},
        {"feature count too large", 12, 0x0010},
        // No layout table of a version the shapers read (a zeroed header,
        // bytes of another table): damage, not an empty table.
        {"major version 0", 0, 0x0000},
        {"major version 2", 0, 0x0002},
        // A list offset inside the header reads the header's own fields
        // as a list (ScriptList at 2: the minor version as "0 scripts"):
        // damage, which ots-sanitize refuses too; version 1.1's header is
        // 14 bytes, so a ScriptList at 10 lies inside it.
        {"script list offset inside the header", 4, 2},
        {"feature list offset inside the header", 6, 8},
        {"lookup list offset inside the header", 8, 9},
        {"version 1.1 of lists inside its 14-byte header", 2, 0x0001},
    };
    velmotest::LibMessages quiet;
    for (const Bad &c : cases) {
        SCOPED_TRACE(c.what);
        std::string b = good;
        b[c.pos] = (char)(c.value >> 8);
        b[c.pos + 1] = (char)c.value;
        EXPECT_EQ(readGsub(b, &t), TT_SYNTAX_ERR);
        EXPECT_EQ(t, nullptr);
        EXPECT_EQ(readGpos(b, &t), TT_SYNTAX_ERR);
        EXPECT_EQ(t, nullptr);
    }
    // Truncated tables.
    for (size_t n = 0; n < good.size(); n++) {
        EXPECT_EQ(readGsub(good.substr(0, n), &t), TT_SYNTAX_ERR) << n;
        EXPECT_EQ(t, nullptr);
    }
    EXPECT_NE(quiet.text.find("[WARNING] Layout table: its ScriptList offset 2 lies inside its 10-byte header (damaged "
                              "data)\n"),
              std::string::npos)
        << quiet.text;
}

// Coverage ranges of format 2 may share one glyph, the last of a range and
// the first of the next ([5-6] then [6-19], each at the index the ranges
// before it end with), as ots-sanitize and the shapers take them: sound.
// Two shared glyphs, a range below its start or an index that disagrees
// are damage (the read goes on, its end reports a failed read).
TEST(Layout, CoverageRangesSharingOneGlyphAreSound)
{
    struct Case {
        const char *what;
        std::vector<std::array<uint16_t, 3>> ranges; // start, end, start coverage index
        bool damaged;
    } cases[] = {
        {"ranges apart", {{5, 6, 0}, {8, 19, 2}}, false},
        {"one shared glyph", {{5, 6, 0}, {6, 19, 2}}, false},
        {"two shared glyphs", {{5, 7, 0}, {6, 19, 3}}, true},
        {"one shared glyph, index of its first range", {{5, 6, 0}, {6, 19, 1}}, true},
        {"a range below its start", {{5, 6, 0}, {9, 8, 2}}, true},
    };
    for (const Case &c : cases) {
        BE cov;
        cov.u16(2).u16(uint16_t(c.ranges.size()));
        uint16_t glyphs = 0;
        for (const auto &r : c.ranges) {
            cov.u16(r[0]).u16(r[1]).u16(r[2]);
            glyphs = uint16_t(glyphs + (r[1] >= r[0] ? r[1] - r[0] + 1 : 0));
        }
        BE sub;
        sub.u16(2).u16(uint16_t(6 + 2 * glyphs)).u16(glyphs);
        for (uint16_t g = 0; g < glyphs; g++)
            sub.u16(uint16_t(100 + g));
        sub.str(cov.s);
        SfntGsubTable *t = nullptr;
        velmotest::LibMessages m;
        EXPECT_EQ(readGsub(oneLookup(1, 0, {sub.s}), &t), 0) << c.what;
        EXPECT_EQ(!m.failedAt.empty(), c.damaged) << c.what;
        SfntFreeIntGsub(&t);
    }
}

TEST(Layout, SharedDataCannotExpandWithoutBound)
{
    // 2000 lookups that all point at one lookup of 200 subtables, each the
    // same single substitution over 8000 glyphs: a 17 KB table whose model
    // would take gigabytes.
    std::vector<uint16_t> glyphs;
    for (uint16_t g = 0; g < 8000; g++)
        glyphs.push_back(g);
    std::string sub = single1(glyphs, 1);
    const unsigned nLook = 2000, nSub = 200;
    BE b;
    b.u32(0x00010000).u16(10).u16(12).u16(14).u16(0).u16(0);
    b.u16(nLook);
    for (unsigned i = 0; i < nLook; i++)
        b.u16(2 + 2 * nLook);
    b.u16(1).u16(0).u16(nSub);
    for (unsigned i = 0; i < nSub; i++)
        b.u16(6 + 2 * nSub);
    b.str(sub);
    velmotest::fuzzTableSeed("gsub_shared_lookups", "rGsub", 0, b.s);
    SfntGsubTable *t = nullptr;
    EXPECT_EQ(readGsub(b.s, &t), TT_SYNTAX_ERR);
    EXPECT_EQ(t, nullptr);
}

// Sends standard output to /dev/null while it lives (the readers report every
// damaged subtable there).
struct QuietStdout {
    int saved;
    QuietStdout()
    {
        fflush(stdout);
        saved = dup(1);
        int fd = open("/dev/null", O_WRONLY);
        dup2(fd, 1);
        close(fd);
    }
    ~QuietStdout()
    {
        fflush(stdout);
        dup2(saved, 1);
        close(saved);
    }
};

// Damaged copies of real tables: every read gives 0 or 7006, a model that
// was read writes without trouble (any status).
TEST(Layout, DamagedRealTables)
{
    std::string problem; // reported after standard output is back
    int read = 0;
    {
        QuietStdout quiet;
        for (const char *font : {"DejaVuSans.ttf", "FreeSerif.otf"}) {
            std::map<std::string, std::string> tables = velmotest::fontTables(velmotest::fontPath(font));
            for (const char *tag : {"GSUB", "GPOS"}) {
                const std::string &orig = tables[tag];
                if (orig.empty()) {
                    problem = std::string("no ") + tag + " in " + font;
                    break;
                }
                velmotest::Mutation how;
                how.seed = 8;
                how.rounds = 120;
                how.maxChanges = 6;
                how.front = 2048;
                how.cutEvery = 3;
                velmotest::mutate(orig, how, [&](const uint8_t *p, uint32_t n, int k) {
                    if (!problem.empty())
                        return;
                    std::string b((const char *)p, n);
                    SfntLayoutTable *t = nullptr;
                    int16_t st = tag[1] == 'S' ? readGsub(b, &t) : readGpos(b, &t);
                    if ((st != 0 && st != TT_SYNTAX_ERR) || (t != nullptr) != (st == 0))
                        problem = std::string(font) + " " + tag + " case " + std::to_string(k) + ": status " +
                                  std::to_string(st);
                    if (!t)
                        return;
                    read++;
                    std::string out;
                    if (tag[1] == 'S') {
                        writeGsub(0, t, &out);
                        writeGsub(1, t, &out);
                        SfntFreeIntGsub(&t);
                    } else {
                        writeGpos(0, t, &out);
                        writeGpos(1, t, &out);
                        SfntFreeIntGpos(&t);
                    }
                });
            }
        }
    }
    EXPECT_EQ(problem, "");
    EXPECT_GT(read, 0) << "some damaged tables still read";
}

} // namespace

} // namespace test_layout
} // namespace
