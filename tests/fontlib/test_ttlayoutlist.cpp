// Flat layout lists: coverage, class and device expansions, value records,
// feature parameter kinds, extension resolution, GDEF in both models and the
// GPOS lists; GDEF and the GPOS pair lists of DejaVuSans and NotoSansCJK
// agree with fontTools.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "bebytes.h"
#include "testfonts.h"
#include "ttgdef.h"
#include "ttgposlist.h"
#include "ttlayoutlist.h"
#include "ttutil.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_ttlayoutlist {

using velmotest::BE;
using velmotest::HeapBytes;

namespace {

// Copies the list so that it can be compared in one step; a count of 0 gives an empty vector.
std::vector<uint16_t> glyphs(const LayoutIndexList &l)
{
    return std::vector<uint16_t>(l.pIndex, l.pIndex + l.count);
}

// Callback for the class definition walks. ctx must point to a vector of int pairs, and each call
// appends one glyph and its class. Returning 0 lets the walk go on: the tests below collect
// several pairs in one walk.
int16_t collect(void *ctx, uint16_t gid, uint16_t cval)
{
    static_cast<std::vector<std::pair<int, int>> *>(ctx)->push_back({gid, cval});
    return 0;
}

// The second range ends at 65535, the highest 16-bit glyph number, where a uint16_t counter
// compared with <= would wrap to 0 and never leave the loop.
TEST(LayoutLists, CoverageRangeEndingAtTheLastGlyph)
{
    // Each record is first glyph, last glyph and coverage index of the first. Range 10..11 takes
    // indexes 0 and 1, so the next range starts at index 2.
    RangeRecord r[2] = {{10, 11, 0}, {65534, 65535, 2}};
    CoverageFormat2 f = {2, r};
    CoverageTable c = {2, &f};
    LayoutIndexList l;
    ASSERT_EQ(CoverageIndexListAlloc(&c, &l), 0);
    EXPECT_EQ(glyphs(l), (std::vector<uint16_t>{10, 11, 65534, 65535}));
    LayoutIndexListFree(&l);
    // Freeing twice must do no harm, which works because the first call leaves pIndex null.
    LayoutIndexListFree(&l);
    EXPECT_EQ(l.pIndex, nullptr);
    // Deliberately unsorted: the expansion has to keep the order of the table, since a glyph's
    // position is its coverage index.
    uint16_t g1[3] = {4, 2, 9};
    CoverageFormat1 f1 = {3, g1};
    CoverageTable cs[2] = {{1, &f1}, {2, &f}};
    LayoutIndexListList ll;
    ASSERT_EQ(CoverageTableListAlloc(2, cs, &ll), 0);
    ASSERT_EQ(ll.count, 2);
    EXPECT_EQ(glyphs(ll.pIndexList[0]), (std::vector<uint16_t>{4, 2, 9}));
    EXPECT_EQ(ll.pIndexList[1].count, 4);
    LayoutIndexListListFree(&ll);
    // With a count of 0 the call succeeds and resets the list, although the coverage array passed
    // in is not empty.
    EXPECT_EQ(CoverageTableListAlloc(0, cs, &ll), 0);
    EXPECT_EQ(ll.count, 0);
}

TEST(LayoutLists, ClassDefinitionWalksStopAtTheLastGlyph)
{
    // Three classes from start glyph 65534 would reach glyph 65536, which does not exist. The walk
    // has to stop after 65535 instead of wrapping to glyph 0, so class 3 is never reported.
    uint16_t v[3] = {1, 2, 3};
    ClassDefFormat1Table f1 = {1, 65534, 3, v};
    std::vector<std::pair<int, int>> got;
    // The two numbers before the context are the lowest and highest class to report; 0 to 0xFFFF
    // lets every class through.
    GlyphClassDefinitionLoop(&f1, 1, 0, 0xFFFF, &got, collect);
    EXPECT_EQ(got, (std::vector<std::pair<int, int>>{{65534, 1}, {65535, 2}}));
    ClassRangeRecord r[2] = {{65530, 65535, 1}, {10, 11, 2}};
    ClassDefFormat2Table f2 = {2, 2, r};
    got.clear();
    // Six glyphs from 65530..65535 and two from 10..11 make 8. The walk follows the order of the
    // records, not of the glyphs, so the last pair is glyph 11 with class 2.
    GlyphClassDefinitionLoop(&f2, 2, 0, 0xFFFF, &got, collect);
    EXPECT_EQ(got.size(), 8u);
    EXPECT_EQ(got.back(), std::make_pair(11, 2));
    EXPECT_EQ(GetNumberOfClassDefinitionEntries(&f2, 2), 8u);
    // The count for format 1 is the number of stored values, 3, although the walk above reports 2.
    // It is therefore an upper bound when used to size a buffer. The unknown format 3 counts as 0.
    EXPECT_EQ(GetNumberOfClassDefinitionEntries(&f1, 1), 3u);
    EXPECT_EQ(GetNumberOfClassDefinitionEntries(&f1, 3), 0u);
    got.clear();
    // Lowest and highest class both 2: the six glyphs of class 1 are filtered out and 10 and 11
    // remain.
    GlyphClassDefinitionLoop(&f2, 2, 2, 2, &got, collect);
    EXPECT_EQ(got.size(), 2u);
}

TEST(LayoutLists, ClassListsWithClassZeroAsComplement)
{
    // Glyphs 3 and 5 of class 1, glyph 9 of class 2 outside a font of 6 glyphs.
    ClassRangeRecord r[3] = {{3, 3, 1}, {5, 5, 1}, {9, 9, 2}};
    ClassDefFormat2Table f2 = {2, 3, r};
    LayoutIndexListList l;
    // The third argument is the number of glyphs in the font. The result has one list per class, 0
    // up to the highest class 2, so count is 3. Class 0 is made from what no record names: 0..5
    // without 3 and 5 leaves 0, 1, 2, 4.
    ASSERT_EQ(GlyphClassDefinitionLayoutIndexListListAlloc(&f2, 2, 6, &l), 0);
    ASSERT_EQ(l.count, 3);
    EXPECT_EQ(glyphs(l.pIndexList[1]), (std::vector<uint16_t>{3, 5}));
    EXPECT_EQ(glyphs(l.pIndexList[0]), (std::vector<uint16_t>{0, 1, 2, 4}));
    EXPECT_EQ(l.pIndexList[2].count, 0); // glyph 9 is not in the font
    // The result is the position in the list, not the glyph: 4 is the fourth entry of 0, 1, 2, 4,
    // hence 3.
    EXPECT_EQ(LayoutIndexListFind(&l.pIndexList[0], 4), 3);
    LayoutIndexListListFree(&l);
    // A glyph count of 0 means the size of the font is not given. No complement can be built, so
    // class 0 stays empty, and no glyph is dropped for being out of range, so 9 is back in class
    // 2.
    ASSERT_EQ(GlyphClassDefinitionLayoutIndexListListAlloc(&f2, 2, 0, &l), 0);
    EXPECT_EQ(l.pIndexList[0].count, 0);
    EXPECT_EQ(glyphs(l.pIndexList[2]), (std::vector<uint16_t>{9}));
    LayoutIndexListListFree(&l);
    // An empty class definition: one list with every glyph.
    ASSERT_EQ(GlyphClassDefinitionLayoutIndexListListAlloc(nullptr, 0, 4, &l), 0);
    ASSERT_EQ(l.count, 1);
    EXPECT_EQ(glyphs(l.pIndexList[0]), (std::vector<uint16_t>{0, 1, 2, 3}));
    LayoutIndexListListFree(&l);
    // Glyph/class pairs leave class 0 out.
    uint16_t zeros[2] = {0, 0};
    // Glyphs 7 and 8 are both put in class 0 explicitly. That is the same as not being listed, so
    // the pair list has no entries and no allocated array.
    ClassDefFormat1Table z = {1, 7, 2, zeros};
    GlyphClassDefinitionList gl;
    ASSERT_EQ(GlyphClassDefinitionListAlloc(&z, 1, &gl), 0);
    EXPECT_EQ(gl.numGIDs, 0u);
    EXPECT_EQ(gl.pGlyphClass, nullptr);
    ASSERT_EQ(GlyphClassDefinitionListAlloc(&f2, 2, &gl), 0);
    ASSERT_EQ(gl.numGIDs, 3u);
    // This list takes no glyph count, so glyph 9 is kept here. The pairs stand in record order: 3,
    // 5, 9.
    EXPECT_EQ(gl.pGlyphClass[2].gid, 9);
    EXPECT_EQ(gl.pGlyphClass[2].cval, 2);
    GlyphClassDefinitionListFree(&gl);
}

// Deltas are packed as signed fields from the high bits of each word down: 2, 4 or 8 bits wide for
// formats 1, 2 and 3. There is one delta for each size from the first to the last, both included.
TEST(LayoutLists, DeviceDeltas)
{
    // As 4-bit fields this is F, 1, F, 0, so sizes 11, 12 and 13 get -1, 1 and -1. The last field
    // is padding, as there is no fourth size.
    uint16_t w[1] = {0xF1F0};
    DeviceTable d = {11, 13, 2, w};
    LayoutDeviceTable t;
    ASSERT_EQ(LayoutDeviceTableAlloc(&d, &t), 0);
    ASSERT_EQ(t.numentries, 3);
    EXPECT_EQ(t.entries[0].size, 11);
    EXPECT_EQ(t.entries[0].delta, -1);
    EXPECT_EQ(t.entries[1].delta, 1);
    EXPECT_EQ(t.entries[2].size, 13);
    EXPECT_EQ(t.entries[2].delta, -1);
    LayoutDeviceTableFree(&t);
    // The high byte 0x4E is 01 00 11 10 in binary, and two-bit two's complement gives the four
    // deltas for sizes 8 to 11.
    uint16_t w1[1] = {0x4E00}; // 2-bit: 1, 0, -1, -2
    DeviceTable d1 = {8, 11, 1, w1};
    ASSERT_EQ(LayoutDeviceTableAlloc(&d1, &t), 0);
    ASSERT_EQ(t.numentries, 4);
    EXPECT_EQ(t.entries[0].delta, 1);
    EXPECT_EQ(t.entries[2].delta, -1);
    EXPECT_EQ(t.entries[3].delta, -2);
    LayoutDeviceTableFree(&t);
    // Three 8-bit deltas need two words: 0x7F is 127, 0x80 is -128 and 0x05 is 5. This covers both
    // ends of the signed range and the step into the second word.
    uint16_t w3[2] = {0x7F80, 0x0500};
    DeviceTable d3 = {20, 22, 3, w3};
    ASSERT_EQ(LayoutDeviceTableAlloc(&d3, &t), 0);
    EXPECT_EQ(t.entries[0].delta, 127);
    EXPECT_EQ(t.entries[1].delta, -128);
    EXPECT_EQ(t.entries[2].delta, 5);
    LayoutDeviceTableFree(&t);
    // On an unsupported format the output is still written: entries is null, so nothing is left to
    // release.
    DeviceTable bad = {1, 2, 0x8000, w};
    EXPECT_EQ(LayoutDeviceTableAlloc(&bad, &t), TT_SYNTAX_ERR);
    EXPECT_EQ(t.entries, nullptr);
    // A last size below the first must count as 0; a plain unsigned 11 - 13 + 1 would give a huge
    // count.
    DeviceTable reversed = {13, 11, 2, w};
    EXPECT_EQ(GetNumberOfDeviceDeltaValues(&reversed), 0u);
    // A missing device table is not an error but an empty result, so callers can pass an absent
    // pointer straight on.
    EXPECT_EQ(LayoutDeviceTableAlloc(nullptr, &t), 0);
    EXPECT_EQ(t.numentries, 0);
}

TEST(LayoutLists, ValueRecordsAndFeatureKinds)
{
    // Format 0x0005 has bit 0 (XPlacement) and bit 2 (XAdvance) set. Just those two values are
    // stored, side by side, so the second one belongs to XAdvance and not to YPlacement. Fields
    // without a bit become 0.
    int16_t packed[2] = {10, 20};
    ValueRecord v = {packed, {}};
    FullValueRecord f;
    FullValueRecordFill(&f, 0x0005, &v);
    EXPECT_EQ(f.XPlacement, 10);
    EXPECT_EQ(f.XAdvance, 20);
    EXPECT_EQ(f.YPlacement, 0);
    EXPECT_EQ(f.YAdvDevice, 0);
    // The third slot is a guard: packing with two format bits must write two values and leave the
    // 7 behind them alone.
    int16_t slots[3] = {7, 7, 7};
    ValueRecord out = {slots, {}};
    f.XAdvance = -4;
    ValueRecordFill(&out, 0x0005, &f);
    EXPECT_EQ(slots[0], 10);
    EXPECT_EQ(slots[1], -4);
    EXPECT_EQ(slots[2], 7);
    struct {
        const char *tag;
        int kind;
    } cases[] = {{"size", 2}, {"cv01", 1}, {"cv99", 1}, {"cv00", 0}, {"ss20", 3},
                 {"ss21", 0}, {"ss01", 3}, {"liga", 0}, {"cvxx", 0}};
    // The numeric suffix is range checked: cv01 to cv99 are kind 1, ss01 to ss20 kind 3 and size
    // is kind 2. Near misses such as cv00, ss21 and cvxx give 0, like a tag without parameters.
    for (auto &c : cases)
        EXPECT_EQ(FeatureParameterTypeByTag((uint32_t)strToInt32(c.tag)), c.kind) << c.tag;
    uint16_t s[3] = {2, 5, 9};
    LayoutIndexList l = {3, s};
    EXPECT_EQ(LayoutIndexListFind(&l, 5), 1);
    // -1 means not found, and a null list behaves like an empty one.
    EXPECT_EQ(LayoutIndexListFind(&l, 4), -1);
    EXPECT_EQ(LayoutIndexListFind(nullptr, 4), -1);
}

// A slot of an extension lookup wrapping a subtable of the given type.
SubTableStruct extSlot(uint16_t type, uint16_t format)
{
    // The wrapper and the inner slot are separate heap blocks. The test later frees just the slot
    // arrays of the lookups, so these blocks are handed over to ResolveExtensionLookups.
    ExtensionSubstFormat1SubTab *e = (ExtensionSubstFormat1SubTab *)calloc(1, sizeof *e);
    e->ExtensionLookupType = type;
    e->pSTS = (SubTableStruct *)calloc(1, sizeof(SubTableStruct));
    e->pSTS->SubstFormat = format;
    e->pSTS->OffToSubTable = 0;
    // The 1 is the format of the wrapper itself, which differs from the wrapped format in one of
    // the slots below, so the test can tell them apart after resolving.
    return SubTableStruct{8, 1, e};
}

TEST(LayoutLists, ExtensionLookupsAreResolved)
{
    LookupTable lt[3] = {};
    lt[0].LookupType = 9;
    lt[0].SubTableCount = 2;
    lt[0].pSTS = (SubTableStruct *)calloc(2, sizeof(SubTableStruct));
    lt[0].pSTS[0] = extSlot(2, 1);
    lt[0].pSTS[1] = extSlot(2, 2);
    lt[1].LookupType = 9; // no subtables
    lt[2].LookupType = 9;
    lt[2].SubTableCount = 2;
    lt[2].pSTS = (SubTableStruct *)calloc(2, sizeof(SubTableStruct));
    lt[2].pSTS[0] = extSlot(4, 1);
    lt[2].pSTS[1] = extSlot(1, 1); // another type: dropped
    LookupListTable ll = {3, nullptr, lt};
    // The second argument is the lookup type that counts as extension: 7 in GSUB, 9 in GPOS. With
    // 7 these type 9 lookups must be left as they are, or the next call would not find them.
    ResolveExtensionLookups(&ll, 7); // a GSUB type: nothing for these lookups
    ResolveExtensionLookups(&ll, 9);
    // The lookup takes over the type of the wrapped subtables, and each slot now holds the wrapped
    // subtable's format in place of the wrapper's.
    EXPECT_EQ(lt[0].LookupType, 2);
    EXPECT_EQ(lt[0].pSTS[0].SubstFormat, 1);
    EXPECT_EQ(lt[0].pSTS[1].SubstFormat, 2);
    // Without a subtable there is no wrapped type to take, so the lookup keeps 9. Code that runs
    // after resolving can still meet the extension type.
    EXPECT_EQ(lt[1].LookupType, 9);
    // The first slot decides the type, here 4. The slot of type 1 does not fit and is emptied in
    // place, with format 0 and a null pointer, so users of the slots have to expect such gaps.
    EXPECT_EQ(lt[2].LookupType, 4);
    EXPECT_EQ(lt[2].pSTS[1].SubstFormat, 0);
    EXPECT_EQ(lt[2].pSTS[1].pSubTable, nullptr);
    ResolveExtensionLookups(nullptr, 9);
    free(lt[0].pSTS);
    free(lt[2].pSTS);
}

TEST(Gdef, FullAndSimpleModels)
{
    // Hand-laid table (offsets from the table start noted).
    BE b;
    // Version 1.2 has a fifth offset, to the mark glyph sets, which makes the header 14 bytes. The
    // 0 is the absent mark attachment class definition.
    b.u32(0x00010002).u16(14).u16(24).u16(42).u16(0).u16(92); // 0..13
    b.u16(2).u16(1).u16(3).u16(5).u16(1);                    // 14 class def: 3..5 class 1
    // Offsets inside a subtable count from that subtable's start: 24 + 6 is the coverage at 30, 24
    // + 12 the point table at 36. The other subtables follow the same rule.
    b.u16(6).u16(1).u16(12);                                 // 24 attach list: coverage 30, point table 36
    b.u16(1).u16(1).u16(7);                                  // 30 coverage {7}
    b.u16(2).u16(4).u16(9);                                  // 36 points 4, 9
    b.u16(6).u16(1).u16(12);                                 // 42 lig caret list: coverage 48, LigGlyph 54
    b.u16(1).u16(1).u16(20);                                 // 48 coverage {20}
    // The caret offsets count from the LigGlyph at 54, not from the caret list: 54 + 8, 54 + 12
    // and 54 + 16.
    b.u16(3).u16(8).u16(12).u16(16);                         // 54 LigGlyph: carets at 62, 66, 70
    b.u16(1).u16(100);                                       // 62 format 1
    b.u16(2).u16(3);                                         // 66 format 2
    b.u16(3).u16(250).u16(6);                                // 70 format 3, device at 76
    b.u16(11).u16(13).u16(2).u16(0xF1F0);                    // 76 device
    // The device table ends at 84; eight zero bytes bring the mark glyph sets to the offset 92
    // given in the header.
    b.zeros(92 - 84);
    b.u16(1).u16(1).u32(8);                                  // 92 mark glyph sets: one coverage at 100
    b.u16(1).u16(2).u16(30).u16(31);                         // 100 coverage {30, 31}
    HeapBytes h(b.s);
    // The reader prints while it parses. GoogleTest allows one stdout capture at a time, so each
    // capture has to be fetched before the next one starts.
    testing::internal::CaptureStdout();
    SfntGDEFData *d = nullptr;
    ASSERT_EQ(SfntExtIntGDEFSimple(h.p, h.n, &d), 0);
    std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_NE(printed.find("<fillLigGlyph>CaretCount 3"), std::string::npos);
    ASSERT_EQ(d->GlyphClassDef.numGIDs, 3u);
    EXPECT_EQ(d->GlyphClassDef.pGlyphClass[2].gid, 5);
    ASSERT_EQ(d->GlyphAttList.numattachments, 1);
    EXPECT_EQ(d->GlyphAttList.attachments[0].gid, 7);
    EXPECT_EQ(glyphs(d->GlyphAttList.attachments[0].points), (std::vector<uint16_t>{4, 9}));
    ASSERT_EQ(d->LigCarList.numligatures, 1);
    const LigCaret &lc = d->LigCarList.ligatures[0];
    EXPECT_EQ(lc.gid, 20);
    ASSERT_EQ(lc.values.numvalues, 3);
    EXPECT_EQ(lc.values.values[0].Coordinate, 100);
    // 0xFFFF marks a caret without a contour point. Zero would not do, because point 0 is a valid
    // index. A format 2 caret is the reverse case: it has a point and its Coordinate is 0.
    EXPECT_EQ(lc.values.values[0].CaretValuePoint, 0xFFFF);
    EXPECT_EQ(lc.values.values[0].DevTab.numentries, 0);
    EXPECT_EQ(lc.values.values[1].Coordinate, 0);
    EXPECT_EQ(lc.values.values[1].CaretValuePoint, 3);
    EXPECT_EQ(lc.values.values[2].Coordinate, 250);
    ASSERT_EQ(lc.values.values[2].DevTab.numentries, 3);
    EXPECT_EQ(lc.values.values[2].DevTab.entries[1].delta, 1);
    ASSERT_EQ(d->MarkGlyphSetsDef.count, 1);
    EXPECT_EQ(glyphs(d->MarkGlyphSetsDef.pIndexList[0]), (std::vector<uint16_t>{30, 31}));
    SfntFreeIntGDEFSimple(&d);
    EXPECT_EQ(d, nullptr);

    // Version 1.0: bytes 12 and 13 are no offset.
    BE v10 = b;
    // Byte 3 is the low byte of the big-endian version, so 0x00010002 becomes 0x00010000. The 92
    // in bytes 12 and 13 is still there and must be ignored, as the 1.0 header ends at byte 12.
    v10.s[3] = 0;
    HeapBytes h10(v10.s);
    SfntGdefTable *g = nullptr;
    testing::internal::CaptureStdout();
    ASSERT_EQ(SfntExtIntGdef(h10.p, &g, h10.n), 0);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(g->MarkGlyphSetsDefOff, 0);
    EXPECT_EQ(g->pMarkGlyphSetsTable, nullptr);
    EXPECT_EQ(g->FormatOfGlyphClassDef, 2);
    SfntFreeIntGdef(&g);
    EXPECT_EQ(g, nullptr);

    // Every truncation is refused without a model.
    testing::internal::CaptureStdout();
    // Tries the lengths 0 to 107 of the 108-byte table. The last bytes belong to the mark glyph
    // set coverage, so even a table that lacks one byte must be refused.
    for (size_t n = 0; n < b.size(); ++n) {
        HeapBytes t(b.s, n);
        // A non-null start value shows that the reader itself clears the pointer when it fails.
        SfntGDEFData *s = (SfntGDEFData *)1;
        EXPECT_EQ(SfntExtIntGDEFSimple(t.p, t.n, &s), TT_SYNTAX_ERR) << n;
        EXPECT_EQ(s, nullptr);
    }
    testing::internal::GetCapturedStdout();
}

TEST(Gdef, EmptyTablesAndCaretListsWithoutGlyphs)
{
    BE b;
    // The header is 12 bytes long and the caret list follows at 12, with a coverage offset of 0
    // and no ligatures. A null coverage offset is accepted here because there is nothing to cover.
    b.u32(0x00010000).u16(0).u16(0).u16(12).u16(0).u16(0).u16(0);
    HeapBytes h(b.s);
    SfntGDEFData *d = nullptr;
    ASSERT_EQ(SfntExtIntGDEFSimple(h.p, h.n, &d), 0);
    EXPECT_EQ(d->Version, 0x00010000);
    EXPECT_EQ(d->GlyphClassDef.numGIDs, 0u);
    EXPECT_EQ(d->LigCarList.numligatures, 0);
    EXPECT_EQ(d->MarkGlyphSetsDef.count, 0);
    SfntFreeIntGDEFSimple(&d);
    SfntGdefTable *g = nullptr;
    ASSERT_EQ(SfntExtIntGdef(h.p, &g, h.n), 0);
    // The full model mirrors the file: the caret list exists, though empty, and its missing
    // coverage is a null pointer. The simple model above shows just a count of 0.
    ASSERT_NE(g->pLigCaretListTable, nullptr);
    EXPECT_EQ(g->pLigCaretListTable->pCoverageTable, nullptr);
    SfntFreeIntGdef(&g);
    // The first call sets the pointer to null, so a repeated release has nothing to do.
    SfntFreeIntGdef(&g);
    SfntFreeIntGDEFSimple(&d);
}

// Value record helpers for hand-made GPOS subtables.
struct Vals {
    // Owns the numbers that the ValueRecords point to, so a Vals object has to outlive every
    // record made from it.
    std::vector<std::vector<int16_t>> store;
    ValueRecord rec(std::initializer_list<int16_t> v)
    {
        // The numbers are stored before their address is taken. An empty list is fine for a value
        // whose format has no bits set, since no number is read for it.
        store.emplace_back(v);
        return ValueRecord{store.back().data(), {}};
    }
    Vals() { store.reserve(64); }
};

// A format 2 subtable is a matrix of classes. In the resulting list glyph1 and glyph2 hold class
// numbers, not glyph numbers, and the pairs run row by row.
TEST(GposLists, PairFormatTwoGivesEveryClassPairInOrder)
{
    Vals v;
    Class2Record r0[3], r1[3];
    for (int i = 0; i < 3; ++i) {
        r0[i] = {v.rec({(int16_t)(i * 10)}), v.rec({})};
        r1[i] = {v.rec({(int16_t)(100 + i)}), v.rec({})};
    }
    Class1Record c1[2] = {{r0}, {r1}};
    PairPositionFormat2Subtable p = {};
    p.PosFormat = 2;
    // Only XAdvance is stored for the first value. ValueFormat2 stays 0 from the initialisation,
    // which matches the empty second records.
    p.ValueFormat1 = 0x0004;
    p.Class1Count = 2;
    p.Class2Count = 3;
    p.pClass1Record = c1;
    GPOSLut2PairList *l = nullptr;
    ASSERT_EQ(GPOSLut2PairListAlloc(&p, 2, &l), 0);
    ASSERT_EQ(l->numpairs, 6u);
    EXPECT_EQ(l->valueformat1, 0x0004);
    const int want[6][2] = {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(l->pairs[i].glyph1, want[i][0]);
        EXPECT_EQ(l->pairs[i].glyph2, want[i][1]);
    }
    // Index 4 is row 1, column 1 (1 * 3 + 1), whose advance was set to 100 + 1.
    EXPECT_EQ(l->pairs[4].value1.XAdvance, 101);
    EXPECT_EQ(GPOSLut2PairListFind(l, 1, 2), 5u);
    // There is no first class 2, and a pair that is not found gives the largest uint32_t, since 0
    // is a valid index.
    EXPECT_EQ(GPOSLut2PairListFind(l, 2, 0), 0xFFFFFFFFu);
    // Sorting through the container without a compare context.
    std::swap(l->pairs[0], l->pairs[5]);
    // The null context must be acceptable to the comparison. Afterwards pair (0, 0) is first and
    // (1, 2) last again.
    EXPECT_EQ(ste_sort_sub(l, 0, GPOSLut2PairList_info, nullptr), 1);
    EXPECT_EQ(l->pairs[0].glyph1, 0);
    EXPECT_EQ(l->pairs[5].glyph2, 2);
    GPOSLut2PairListFree(&l);
    EXPECT_EQ(l, nullptr);
    // The order is by glyph1 first and glyph2 second: (5, 9) comes before (6, 1) although 9 is
    // greater than 1, and (5, 2) comes before (5, 9).
    GPOSLut2ValuePair a = {5, {}, 9, {}}, b = {6, {}, 1, {}}, c = {5, {}, 2, {}};
    EXPECT_LT(GPOSLut2ValuePair_comp(&a, &b), 0);
    EXPECT_LT(GPOSLut2ValuePair_comp(&c, &a), 0);
    EXPECT_EQ(GPOSLut2ValuePair_comp(&a, &a), 0);
}

TEST(GposLists, SingleCursiveBaseAndLigatureLists)
{
    Vals v;
    uint16_t cg[3] = {4, 8, 6};
    CoverageFormat1 cf = {3, cg};
    CoverageTable cov = {1, &cf};
    ValueRecord one = v.rec({-5});
    // Format 1 has a single value for all covered glyphs, so the list repeats the -5 for each. The
    // glyphs stay in coverage order 4, 8, 6, which puts glyph 6 at index 2.
    SingleAdjustPos1SubTab s1 = {0, &cov, 0x0001, &one};
    SubTableStruct sts = {0, 1, &s1};
    GPOSLut1GIDValueList *sl = nullptr;
    ASSERT_EQ(GPOSLut1GIDValueListAlloc(&sts, &sl), 0);
    ASSERT_EQ(sl->numvalues, 3u);
    EXPECT_EQ(sl->values[2].gid, 6);
    EXPECT_EQ(sl->values[2].value.XPlacement, -5);
    EXPECT_EQ(sl->substformat, 1);
    GPOSLut1GIDValueListFree(&sl);

    // Cursive: the second glyph has no exit anchor.
    EntryExitRecord ee[3] = {};
    // An anchor starts with format, x, y and contour point. Format 2 uses the point, so the 7 must
    // come through; the format 1 anchor below has 0 stored there, which has to turn into 0xFFFF,
    // the mark for no point.
    ee[0].EntryAnchorTab = {2, 1, 2, 7, 0, 0, nullptr, nullptr};
    ee[1].EntryAnchorTab = {1, 3, 4, 0, 0, 0, nullptr, nullptr};
    CursivePosFormat1SubTable cu = {1, 0, cov, 3, ee};
    GPOSLut3List *cl = nullptr;
    ASSERT_EQ(GPOSLut3ListAlloc(&cu, &cl), 0);
    // The third record has no anchor at all and still counts, so records stay in step with the
    // coverage.
    ASSERT_EQ(cl->numrecords, 3);
    EXPECT_EQ(cl->records[0].EntryAnchor.AnchorPoint, 7);
    EXPECT_EQ(cl->records[1].EntryAnchor.AnchorPoint, 0xFFFF);
    EXPECT_EQ(cl->records[1].ExitAnchor.anchorformat, 0);
    EXPECT_EQ(cl->records[1].ExitAnchor.AnchorPoint, 0xFFFF);
    GPOSLut3ListFree(&cl);

    // Base array: anchors for classes 0 and 2 of three.
    uint16_t dw[1] = {0x0100};
    // One size, 12, with 8-bit deltas: the high byte of 0x0100 gives a delta of 1.
    DeviceTable dev = {12, 12, 3, dw};
    BaseAnchorStruct ba[3] = {};
    ba[0] = {6, {1, 10, 20, 0, 0, 0, nullptr, nullptr}};
    ba[2] = {12, {3, 30, 40, 0, 8, 0, &dev, nullptr}};
    BaseRecord br[1] = {{ba}};
    BaseArrayTable bat = {1, br};
    GPOSBaseArrayList *bl = nullptr;
    ASSERT_EQ(GPOSBaseArrayListAlloc(&cov, 3, &bat, &bl), 0);
    // The coverage names three glyphs but the base array has one record, so the list ends at the
    // shorter of the two.
    ASSERT_EQ(bl->numbases, 1u);
    // A class without an anchor keeps its entry, with anchor format 0, so here the index in
    // anchors equals the class.
    ASSERT_EQ(bl->bases[0].gpal.numanchors, 3u);
    EXPECT_EQ(bl->bases[0].gid, 4);
    EXPECT_EQ(bl->bases[0].gpal.anchors[1].anchor.anchorformat, 0);
    EXPECT_EQ(bl->bases[0].gpal.anchors[2].cval, 2);
    ASSERT_EQ(bl->bases[0].gpal.anchors[2].anchor.XDeviceTable.numentries, 1);
    EXPECT_EQ(bl->bases[0].gpal.anchors[2].anchor.XDeviceTable.entries[0].delta, 1);
    GPOSBaseArrayListFree(&bl);

    // Ligature: component 0 has anchors for classes 0 and 2, component 1 none.
    uint16_t off0[3] = {4, 0, 10}, off1[3] = {0, 0, 0};
    AnchorTable an0[3] = {}, an1[3] = {};
    an0[0] = {1, 1, 1, 0, 0, 0, nullptr, nullptr};
    an0[2] = {2, 5, 5, 3, 0, 0, nullptr, nullptr};
    ComponentRecord comp[2] = {{off0, an0}, {off1, an1}};
    LigAttachTable lat[1] = {{2, comp}};
    LigArrayTable la = {1, nullptr, lat};
    GPOSLigArrayList *ll = nullptr;
    ASSERT_EQ(GPOSLigArrayListAlloc(&cov, 3, &la, &ll), 0);
    ASSERT_EQ(ll->ligs[0].lcl.numcomps, 2u);
    // Unlike the base list, missing anchors are left out here. Classes 0 and 2 end up at indexes 0
    // and 1, so the class has to be read from cval and not from the index. A component without
    // anchors is still kept, which preserves the component numbering.
    ASSERT_EQ(ll->ligs[0].lcl.comps[0].numanchors, 2u);
    EXPECT_EQ(ll->ligs[0].lcl.comps[0].anchors[1].cval, 2);
    EXPECT_EQ(ll->ligs[0].lcl.comps[0].anchors[1].anchor.AnchorPoint, 3);
    EXPECT_EQ(ll->ligs[0].lcl.comps[1].numanchors, 0u);
    GPOSLigArrayListFree(&ll);

    // Mark array.
    MarkRecord mr[2] = {{1, 0, {1, 2, 3, 0, 0, 0, nullptr, nullptr}}, {0, 0, {}}};
    MarkArrayTable mat = {2, mr};
    GPOSMarkArrayList *ml = nullptr;
    ASSERT_EQ(GPOSMarkArrayListAlloc(&cov, &mat, &ml), 0);
    ASSERT_EQ(ml->nummarks, 2u);
    EXPECT_EQ(ml->marks[1].gid, 8);
    EXPECT_EQ(ml->marks[0].cval, 1);
    GPOSMarkArrayListFree(&ml);
    // Without a coverage no glyph can be assigned to a mark. The call still succeeds and returns
    // an allocated empty list, which has to be freed.
    ASSERT_EQ(GPOSMarkArrayListAlloc(nullptr, &mat, &ml), 0);
    EXPECT_EQ(ml->nummarks, 0u);
    GPOSMarkArrayListFree(&ml);
}

// Runs the reference script on one font and returns its output lines, without empty ones. number
// is passed to the script after the font path.
std::vector<std::string> fontToolsLines(const std::string &font, int number)
{
    std::string script = std::string(VELMO_TEST_TOOLS) + "/layout_lists.py";
    std::string out = velmotest::tempDir() + "/layout_lists.txt";
    std::string cmd = velmotest::fontToolsPython() + " '" + script + "' '" + font + "' " + std::to_string(number) + " > '" + out + "'";
    // EXPECT rather than ASSERT, because GoogleTest's ASSERT macros work just in functions that
    // return void. After a failed command the caller goes on with whatever the file holds.
    EXPECT_EQ(velmotest::runCommand(cmd), 0) << cmd;
    std::vector<std::string> lines;
    std::string all = velmotest::readFile(out), line;
    for (char ch : all) {
        if (ch == '\n') {
            if (!line.empty())
                lines.push_back(line);
            line.clear();
        } else
            line += ch;
    }
    // Keeps a last line that does not end in a newline.
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

// Text form of the four plain values, such as 0,0,-50,0; the device fields are not part of the
// comparison.
std::string vr(const FullValueRecord &v)
{
    return std::to_string(v.XPlacement) + "," + std::to_string(v.YPlacement) + "," + std::to_string(v.XAdvance) +
           "," + std::to_string(v.YAdvance);
}

// Writes the GDEF data and the GPOS pair lists as text. The result is compared line by line, so
// both the wording and the order of the sections must match the output of layout_lists.py. A table
// that the font lacks adds no lines.
std::vector<std::string> ourLines(SfntDataPtr f)
{
    std::vector<std::string> out;
    SfntDirEntryPtr e = nullptr;
    if (SfntGetTabPtr(f, (uint32_t)strToInt32("GDEF"), &e) == 1) {
        SfntGDEFData *d = nullptr;
        testing::internal::CaptureStdout();
        int16_t st = SfntExtIntGDEFSimple(e->ExtTable, e->length, &d);
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(st, 0);
        if (d) {
            std::vector<GlyphClassEntry> c(d->GlyphClassDef.pGlyphClass,
                                           d->GlyphClassDef.pGlyphClass + d->GlyphClassDef.numGIDs);
            // The class list comes in the record order of the font, which need not be ascending,
            // so it is sorted by glyph for a comparison that does not depend on it.
            std::stable_sort(c.begin(), c.end(), [](auto &a, auto &b) { return a.gid < b.gid; });
            for (auto &x : c)
                out.push_back("class " + std::to_string(x.gid) + " " + std::to_string(x.cval));
            for (uint16_t i = 0; i < d->GlyphAttList.numattachments; ++i) {
                std::string s = "attach " + std::to_string(d->GlyphAttList.attachments[i].gid) + ":";
                for (uint16_t p : glyphs(d->GlyphAttList.attachments[i].points))
                    s += " " + std::to_string(p);
                out.push_back(s);
            }
            for (uint16_t i = 0; i < d->LigCarList.numligatures; ++i) {
                const LigCaret &l = d->LigCarList.ligatures[i];
                std::string s = "caret " + std::to_string(l.gid) + ":";
                for (uint16_t k = 0; k < l.values.numvalues; ++k) {
                    const LigCaretValue &v = l.values.values[k];
                    // Format 2 carets have a contour point and no coordinate, so the point is
                    // printed: the three carets of the hand-made table above would read 1:100 2:3
                    // 3:250.
                    s += " " + std::to_string(v.CaretValueFormat) + ":" +
                         std::to_string(v.CaretValueFormat == 2 ? v.CaretValuePoint : v.Coordinate);
                }
                out.push_back(s);
            }
            std::vector<GlyphClassEntry> m(d->MarkAttachClassDef.pGlyphClass,
                                           d->MarkAttachClassDef.pGlyphClass + d->MarkAttachClassDef.numGIDs);
            std::stable_sort(m.begin(), m.end(), [](auto &a, auto &b) { return a.gid < b.gid; });
            for (auto &x : m)
                out.push_back("markclass " + std::to_string(x.gid) + " " + std::to_string(x.cval));
            for (uint16_t i = 0; i < d->MarkGlyphSetsDef.count; ++i) {
                std::string s = "markset " + std::to_string(i) + ":";
                for (uint16_t g : glyphs(d->MarkGlyphSetsDef.pIndexList[i]))
                    s += " " + std::to_string(g);
                out.push_back(s);
            }
        }
        SfntFreeIntGDEFSimple(&d);
    }
    if (SfntGetTabPtr(f, (uint32_t)strToInt32("GPOS"), &e) == 1) {
        SfntGposTable *g = nullptr;
        EXPECT_EQ(SfntExtIntGpos(e->ExtTable, &g, e->length), 0);
        if (g) {
            // Has to come before the loop: a pair lookup wrapped in an extension has type 9 until
            // then, and the type test below would skip it.
            ResolveExtensionLookups(&g->LookLisTab, GPOS_LOOKUP_TYPE_EXTENSION);
            for (uint16_t li = 0; li < g->LookLisTab.LookupCount; ++li) {
                const LookupTable &lt = g->LookLisTab.pLookupTable[li];
                if (lt.LookupType != GPOS_LOOKUP_TYPE_PAIR_ADJUSTMENT)
                    continue;
                for (uint16_t si = 0; si < lt.SubTableCount; ++si) {
                    GPOSLut2PairList *l = nullptr;
                    uint16_t fmt = lt.pSTS[si].SubstFormat;
                    EXPECT_EQ(GPOSLut2PairListAlloc(lt.pSTS[si].pSubTable, fmt, &l), 0);
                    // A failed EXPECT does not stop the function, so a null list has to be ruled
                    // out here.
                    for (uint32_t k = 0; l && k < l->numpairs; ++k) {
                        const GPOSLut2ValuePair &p = l->pairs[k];
                        // li and si keep the numbering of the font, as skipped lookups still
                        // count. For format 2 the two numbers after the format are classes.
                        out.push_back("pair " + std::to_string(li) + " " + std::to_string(si) + " " +
                                      std::to_string(fmt) + " " + std::to_string(p.glyph1) + " " +
                                      std::to_string(p.glyph2) + " " + vr(p.value1) + " " + vr(p.value2));
                    }
                    GPOSLut2PairListFree(&l);
                }
            }
        }
        SfntFreeIntGpos(&g);
    }
    return out;
}

// Reports a difference in length, then the first differing line of the common part, and stops
// there: one missing line shifts all that follow and would otherwise give thousands of failures.
void expectSame(const std::vector<std::string> &ours, const std::vector<std::string> &theirs)
{
    EXPECT_EQ(ours.size(), theirs.size());
    for (size_t i = 0; i < std::min(ours.size(), theirs.size()); ++i)
        if (ours[i] != theirs[i]) {
            ADD_FAILURE() << "line " << i << ": ours '" << ours[i] << "' fontTools '" << theirs[i] << "'";
            return;
        }
}

TEST(LayoutListFonts, DejaVuSansAgreesWithFontTools)
{
    std::string path = velmotest::fontPath("DejaVuSans.ttf");
    ASSERT_FALSE(path.empty());
    SfntDataPtr f = nullptr;
    ASSERT_EQ(SfntRead(&f, path.c_str()), 0);
    std::vector<std::string> ours = ourLines(f);
    // The lines are independent strings, so the font can be released before the comparison.
    SfntDispos(&f);
    std::vector<std::string> theirs = fontToolsLines(path, 0);
    // Two empty lists would compare as equal; the lower bound makes sure that the reference really
    // delivered data.
    EXPECT_GT(theirs.size(), 10000u);
    expectSame(ours, theirs);
}

TEST(LayoutListFonts, FreeSansBoldLigatureCaretsAgreeWithFontTools)
{
    std::string path = velmotest::fontPath("FreeSansBold.otf");
    ASSERT_FALSE(path.empty());
    SfntDataPtr f = nullptr;
    ASSERT_EQ(SfntRead(&f, path.c_str()), 0);
    std::vector<std::string> ours = ourLines(f);
    SfntDispos(&f);
    std::vector<std::string> theirs = fontToolsLines(path, 0);
    // Pins the number of caret lines, so that the test cannot pass without comparing any ligature
    // carets.
    EXPECT_EQ(std::count_if(theirs.begin(), theirs.end(), [](auto &l) { return l.rfind("caret ", 0) == 0; }), 8);
    expectSame(ours, theirs);
}

TEST(LayoutListFonts, NotoSansCJKAgreesWithFontTools)
{
    std::string path = velmotest::fontPath("NotoSansCJK-Regular.ttc");
    ASSERT_FALSE(path.empty());
    TTCFontPtr ttc = nullptr;
    ASSERT_EQ(TTCRead(&ttc, path.c_str()), 0);
    // Font 0 of the collection, the same one that is requested from the script with the number 0
    // below.
    std::vector<std::string> ours = ourLines(ttc->ttcheader->sfntdata[0]);
    TTCDispos(&ttc);
    std::vector<std::string> theirs = fontToolsLines(path, 0);
    EXPECT_GT(theirs.size(), 10000u);
    expectSame(ours, theirs);
}

} // namespace

} // namespace test_ttlayoutlist
} // namespace
