// Code lists: searches, sorting, the fill protocol and the fills from cmap
// lists and character layout tables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chafun.h"
#include "libmessages.h"
#include "statustable.h"
#include "testfonts.h"
#include "ttcmap.h"
#include "ucl.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_ucl {

namespace {

// A list of numeric codes and glyph ids.
UCL *numList(const std::vector<std::pair<uint32_t, uint32_t>> &v)
{
    UCL *p = uclAlloc();
    uclAttrSetCode(p, UCLNumType, 2);
    uclAttrSetGid(p, UCLNumType, 2);
    // Room for every pair is reserved first; the loop then takes one entry per uclFillNext, in the
    // order given, so a pair's position in the argument is its index in the list.
    EXPECT_EQ(uclFillBeginS(p, (UCLSize)v.size()), 0);
    for (auto &e : v) {
        UCLEntry *pe = uclFillNext(p);
        uclCodeSetNumber(uclEntryCode(pe), e.first);
        uclGidSetNumber(uclEntryGid(pe), e.second);
    }
    uclFillEnd(p);
    return p;
}

// The setter gives the value its type as well as its number, and a search looks at both, so a code
// built here matches entries of lists made by numList.
UCLCode num(uint32_t n)
{
    UCLCode c;
    uclCodeSetNumber(&c, n);
    return c;
}

UCLGid gidn(uint32_t n)
{
    UCLGid g;
    uclGidSetNumber(&g, n);
    return g;
}

} // namespace

TEST(Ucl, EmptyValuesAndNulls)
{
    UCL *p = uclAlloc();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(uclAttrCodeType(p), UCLNoType);
    // Entries made by a resize alone have no type, and their glyph number reads 0xFFFFFFFF, which
    // means no glyph.
    EXPECT_EQ(uclResize(p, 2), 0);
    EXPECT_EQ(uclCodeType(uclIndexCode(p, 1)), UCLNoType);
    EXPECT_EQ(uclGidType(uclIndexGid(p, 1)), UCLNoType);
    EXPECT_EQ(uclIndexGid(p, 1)->value.number, 0xFFFFFFFFu);
    // With two entries the last valid index is 1; index 2 gives null instead of an entry.
    EXPECT_EQ(uclIndexEntry(p, 2), nullptr);
    UCLGid g;
    uclGidSetName(&g, "A");
    // A glyph id that holds a name has no number, so the answer is the same as for a null pointer.
    EXPECT_EQ(uclGidNumber(&g), 0xFFFFFFFFu);
    EXPECT_EQ(uclGidNumber(nullptr), 0xFFFFFFFFu);
    EXPECT_EQ(uclNumEntries(nullptr), 0u);
    EXPECT_EQ(uclResize(nullptr, 1), UCL_DATA_ERROR);
    EXPECT_EQ(validateCodeType(7), UCLNoType);
    EXPECT_EQ(validateGidType(1), UCLNoType);
    char buf[40];
    uclGidSetNumber(&g, 12);
    // The decimal part is padded to five places and the hexadecimal part to eight digits.
    EXPECT_STREQ(uclGidPrint(buf, sizeof buf, &g), "   12 = 0x0000000c");
    // A null source is no error: it empties the target, so the two entries from the resize are
    // gone.
    EXPECT_EQ(uclCopy(p, nullptr), 0);
    EXPECT_EQ(uclNumEntries(p), 0u);
    EXPECT_EQ(uclAttrCodeType(p), UCLNoType);
    uclFree(&p);
    EXPECT_EQ(p, nullptr);
}

TEST(Ucl, StatusTexts)
{
    velmotest::expectStatusTable(UCL_STATUS_TABLE, uclStatusText, "unknown status");
    EXPECT_STREQ(uclStatusText(UCL_OK), "no error");
    EXPECT_STREQ(uclStatusText(UCL_OUT_OF_MEMORY), "out of memory");
    EXPECT_STREQ(uclStatusText(UCL_OUT_OF_RANGE), "a code or glyph beyond the list's sizes");
    EXPECT_STREQ(uclStatusText(UCL_DATA_ERROR), "bad list data");
    EXPECT_STREQ(uclStatusText(4), "unknown status");
}

TEST(Ucl, FindCodeNeedsTheListsCodeType)
{
    UCL *p = numList({{0x41, 3}});
    UCLCode c;
    // The number 0x41 is in the list, but this code carries a variation selector and so has
    // another type than the list's numeric codes.
    uclCodeSetNbvs(&c, 0x41, 0xFE00);
    EXPECT_EQ(uclFindCode(p, &c), UCL_NOT_FOUND);
    c = num(0x41);
    EXPECT_EQ(uclFindCode(p, &c), 0u);
    uclFree(&p);
}

TEST(Ucl, BinarySearchesFindTheFirstOfEqualEntries)
{
    // Code 5 stands at indexes 4, 5 and 6. A bisection may land on any of them, so the search has
    // to go back to the first.
    UCL *p = numList({{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {5, 6}, {5, 7}, {9, 8}});
    UCLCode c = num(5);
    EXPECT_EQ(uclFindCodeB(p, &c), 4u);
    c = num(6);
    EXPECT_EQ(uclFindCodeB(p, &c), UCL_NOT_FOUND);
    uclFree(&p);

    // Glyph ids must ascend for this search. Glyph 7 is at 2 to 4; the last argument is the index
    // to start from, so 3 answers 3, and 6, past the last entry, finds nothing.
    p = numList({{10, 1}, {11, 2}, {12, 7}, {13, 7}, {14, 7}, {15, 9}});
    UCLGid g = gidn(7);
    EXPECT_EQ(uclFindGidB(p, &g, 0), 2u);
    EXPECT_EQ(uclFindGidB(p, &g, 3), 3u);
    EXPECT_EQ(uclFindGidB(p, &g, 6), UCL_NOT_FOUND);
    EXPECT_EQ(uclFindGid(p, &g, 4), 4u);
    UCLCode c13 = num(13);
    // Both parts must match: glyph 7 occurs three times, but only index 3 pairs it with code 13.
    EXPECT_EQ(uclFindCodeGid(p, &c13, &g), 3u);
    uclFree(&p);
}

TEST(Ucl, FindCodePN)
{
    UCL *p = numList({{10, 1}, {20, 2}, {30, 3}});
    // Code 25 falls between 20 at index 1 and 30 at index 2, so it is not found but has neighbours
    // 1 and 2. A code that is found gets the entries on either side of it, not itself.
    struct {
        uint32_t code;
        UCLSize result, prev, next;
    } cases[] = {{25, UCL_NOT_FOUND, 1, 2}, {5, UCL_NOT_FOUND, UCL_NOT_FOUND, 0}, {40, UCL_NOT_FOUND, 2, UCL_NOT_FOUND},
                 {20, 1, 0, 2},            {30, 2, 1, UCL_NOT_FOUND}};
    for (auto &k : cases) {
        SCOPED_TRACE(k.code);
        UCLCode c = num(k.code);
        // 77 is no index of this list, so an output the search leaves unset shows up.
        UCLSize prev = 77, next = 77;
        EXPECT_EQ(uclFindCodePN(p, &c, &prev, &next), k.result);
        EXPECT_EQ(prev, k.prev);
        EXPECT_EQ(next, k.next);
    }
    UCLCode c = num(25);
    EXPECT_EQ(uclFindCodePN(p, &c, nullptr, nullptr), UCL_NOT_FOUND);
    UCLSize prev = 0, next = 0;
    // Without a code to look for, both outputs are still written, as not found.
    EXPECT_EQ(uclFindCodePN(p, nullptr, &prev, &next), UCL_NOT_FOUND);
    EXPECT_EQ(prev, UCL_NOT_FOUND);
    EXPECT_EQ(next, UCL_NOT_FOUND);
    uclFree(&p);
}

TEST(Ucl, SortModes)
{
    UCL *p = numList({{0x42, 3}, {0x41, 3}, {0x41, 3}, {0x40, 9}});
    // Mode 3 orders by glyph, then by code, and drops repeats: (0x41, 3) stays once, then (0x42,
    // 3), and (0x40, 9) comes last despite its lower code.
    uclSort(p, 3);
    ASSERT_EQ(uclNumEntries(p), 3u);
    EXPECT_EQ(uclCodeNumber(uclIndexCode(p, 0)), 0x41u);
    EXPECT_EQ(uclCodeNumber(uclIndexCode(p, 1)), 0x42u);
    EXPECT_EQ(uclCodeNumber(uclIndexCode(p, 2)), 0x40u);
    // Mode 0 goes by code, which brings 0x40 to the front.
    uclSort(p, 0);
    EXPECT_EQ(uclCodeNumber(uclIndexCode(p, 0)), 0x40u);
    EXPECT_EQ(uclAttrCodeSize(p), 2u);
    uclFree(&p);
}

TEST(Ucl, FillEndKeepsHandedOutEntries)
{
    UCL *p = uclAlloc();
    // Five entries are reserved but two are taken; the end of the fill cuts the count to those two
    // and sets the fill position back to 0.
    ASSERT_EQ(uclFillBeginS(p, 5), 0);
    uclCodeSetNumber(uclEntryCode(uclFillNext(p)), 1);
    uclCodeSetNumber(uclEntryCode(uclFillNext(p)), 2);
    uclFillEnd(p);
    EXPECT_EQ(uclNumEntries(p), 2u);
    EXPECT_EQ(p->index, 0u);
    UCL *q = uclAlloc();
    EXPECT_EQ(uclCopy(q, p), 0);
    EXPECT_EQ(uclNumEntries(q), 2u);
    // The copy has an entry array of its own, so each list is freed separately.
    EXPECT_NE(q->entries, p->entries);
    EXPECT_EQ(uclCodeNumber(uclIndexCode(q, 1)), 2u);
    uclFree(&q);
    uclFree(&p);
}

TEST(Ucl, CmapFill)
{
    // Both entries have the code 0x4E00, so only the selector tells them apart.
    std::vector<CodeGID> v = {{0x4E00, 0xFE00, 5}, {0x4E00, 0xFE01, 6}};
    CodeGIDList l = {2, 2, v.data()};
    int st = -1;
    UCL *p = uclCmapAlloc(&l, 14, &st);
    ASSERT_EQ(st, 0);
    EXPECT_EQ(uclAttrCodeType(p), UCLVarType);
    EXPECT_EQ(uclAttrCodeSize(p), 3u);
    EXPECT_EQ(uclAttrVarselSize(p), 3u);
    EXPECT_EQ(uclAttrGidSize(p), 2u);
    EXPECT_EQ(uclAttrFlags(p, 3), 3);
    ASSERT_EQ(uclNumEntries(p), 2u);
    EXPECT_EQ(uclCodeVarsel(uclIndexCode(p, 1)), 0xFE01u);
    UCLCode c;
    uclCodeSetNbvs(&c, 0x4E00, 0xFE01);
    EXPECT_EQ(uclFindCodeVarsel(p, &c), 1u);
    EXPECT_EQ(uclFindVarsel(p, &c), 1u);
    UCLGid g = gidn(6);
    EXPECT_EQ(uclFindCodeVarselGid(p, &c, &g), 1u);
    uclFree(&p);

    // Filled with 0 instead of 14, the list gets plain numeric codes although the entry has a
    // selector, and 0x41 and glyph 3 need one byte each.
    v = {{0x41, 0xE0100, 3}};
    l = {1, 1, v.data()};
    p = uclAlloc();
    EXPECT_EQ(uclCmapFill(p, &l, 0), 0);
    EXPECT_EQ(uclAttrCodeType(p), UCLNumType);
    EXPECT_EQ(uclAttrCodeSize(p), 1u);
    EXPECT_EQ(uclAttrGidSize(p), 1u);
    CodeGIDList empty = {0, 0, nullptr};
    EXPECT_EQ(uclCmapFill(p, &empty, 4), UCL_DATA_ERROR);
    // The fill failed on the empty list, yet the code size went from 1 to 2: the attributes are
    // set before the entries are looked at.
    EXPECT_EQ(uclAttrCodeSize(p), 2u);
    uclFree(&p);
    // On failure there is no list to free; the reason comes back through the status.
    EXPECT_EQ(uclCmapAlloc(&empty, 4, &st), nullptr);
    EXPECT_EQ(st, UCL_DATA_ERROR);
}

TEST(Ucl, ChaFill)
{
    std::string f = velmotest::tempDir() + "/t.cha";
    velmotest::writeFile(f, "Version 002.000\nStarttable\nGlyInd;UNINum;PSName;ANNum\n"
                            "3;x0041;A;65\n4;;B;66\n5;x0043;C;\nEndtable\n");
    CHALIST cha;
    chainit(&cha);
    ASSERT_EQ(chaopen(f.c_str(), &cha), 0);
    int st = -1;
    UCL *p = uclChaAlloc(&cha, CHA_UNINum, CHA_GlyInd, &st);
    ASSERT_EQ(st, 0);
    // The row of glyph 4 has an empty UNINum field and is left out, so index 1 is the row of glyph
    // 5.
    ASSERT_EQ(uclNumEntries(p), 2u);
    EXPECT_EQ(uclCodeNumber(uclIndexCode(p, 1)), 0x43u);
    EXPECT_EQ(uclGidNumber(uclIndexGid(p, 1)), 5u);
    EXPECT_EQ(uclAttrFlags(p, 3), 3);
    EXPECT_EQ(uclAttrCodeSize(p), 4u);
    uclFree(&p);
    p = uclChaAlloc(&cha, CHA_GlyInd, CHA_PSName, &st);
    // Each of the three rows has both a glyph index and a name, so none is left out.
    ASSERT_EQ(uclNumEntries(p), 3u);
    EXPECT_EQ(uclAttrFlags(p, 3), 1);
    EXPECT_EQ(uclAttrGidType(p), UCLNamType);
    EXPECT_STREQ(uclGidName(uclIndexGid(p, 1)), "B");
    uclFree(&p);
    p = uclChaAlloc(&cha, 6, CHA_GlyInd, &st);   // ANNum: short values
    ASSERT_EQ(uclNumEntries(p), 2u);
    EXPECT_EQ(uclAttrCodeSize(p), 2u);
    uclFree(&p);
    chaclose(&cha);
}

TEST(Ucl, Dump)
{
    UCL *p = numList({{0x41, 3}});
    uclAttrSetFlags(p, 3, 2);
    UCLEntry *pe = uclIndexEntry(p, 0);
    ASSERT_NE(pe, nullptr);
    // The dump goes out as library messages, so the collector has to exist before the call.
    velmotest::LibMessages m;
    uclDump(p);
    std::string out = m.take();
    EXPECT_NE(out.find("pucl->flags = 0x00000003\n"), std::string::npos) << out;
    EXPECT_NE(out.find("pucl->ctype = UCLNumType\n"), std::string::npos);
    EXPECT_NE(out.find("pucl->count = 1\n"), std::string::npos);
    EXPECT_NE(out.find("     0 |   UCLNumType |     0x00000041 =    65 |   UCLNumType |       3 = 0x00000003\n"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find(std::string(85, '-') + "\n"), std::string::npos);
    // The line ends in an address that differs between runs, so its start is searched from both
    // ends: the same position means it is not printed twice.
    EXPECT_EQ(out.rfind("\nend uclDump(pucl=0x"), out.find("\nend uclDump(pucl=0x"));
    EXPECT_EQ(out.substr(out.size() - 3), ")\n\n");
    uclFree(&p);
}

} // namespace test_ucl
} // namespace
