#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "libmessages.h"
#include "string2sid.h"
#include "structedit.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_string2sid {

TEST(SITable, SidsInOrderOfFirstAddition)
{
    SITable t;
    siInit(&t);
    EXPECT_EQ(siAssignSid(&t, "beta"), 1u);
    EXPECT_EQ(siAssignSid(&t, "alpha"), 2u);
    EXPECT_EQ(siAssignSid(&t, "beta"), 1u);
    EXPECT_EQ(siCount(&t), 2u);
    EXPECT_STREQ(siString(&t, 2), "alpha");
    EXPECT_STREQ(siString(&t, 0), ".si.not.defined.");
    EXPECT_STREQ(siString(&t, 3), siStringUndef);
    EXPECT_EQ(siSid(&t, "gamma"), 0xFFFFFFFFu);
    EXPECT_EQ(siSid(nullptr, "x"), 0xFFFFFFFFu);
    EXPECT_EQ(siAssignSid(&t, nullptr), 0xFFFFFFFFu);
    // ordered by the strings, not the numbers
    EXPECT_GT(siCompare(&t, 1, 2), 0);
    EXPECT_LT(siCompare(&t, 2, 1), 0);
    siExit(&t);
    EXPECT_EQ(t.sidnext, 1u);
    EXPECT_EQ(t.pSIList, nullptr);
}

// The whole table's hash finds every string: the list stays as added
// (no sort every 257 new strings); a sort the client asks for leaves both
// parts found.
TEST(SITable, FindsEveryStringBySidAndNameWithoutASortAndAfterOne)
{
    SITable *t = siAlloc();
    ASSERT_NE(t, nullptr);
    char name[32];
    for (int i = 0; i < 257; ++i) {
        snprintf(name, sizeof name, "glyph%03d", 300 - i);
        ASSERT_EQ(siAssignSid(t, name), (SISid)(i + 1));
    }
    EXPECT_EQ(t->nsorted, 0u);
    EXPECT_EQ(siSid(t, "glyph100"), 201u);
    EXPECT_STREQ(siString(t, 201), "glyph100");
    siSort(t);
    EXPECT_EQ(t->nsorted, t->ninfos);
    ASSERT_NE(t->pSIListR, nullptr);
    EXPECT_EQ(siAssignSid(t, "tail"), 258u); // in the unsorted tail
    EXPECT_EQ(siSid(t, "tail"), 258u);
    EXPECT_EQ(siSid(t, "glyph100"), 201u);
    EXPECT_STREQ(siString(t, 258), "tail");
    EXPECT_STREQ(siString(t, 1), "glyph300");
    // every string is still reachable after the pool moved many times
    for (int i = 0; i < 257; ++i) {
        snprintf(name, sizeof name, "glyph%03d", 300 - i);
        EXPECT_STREQ(siString(t, (SISid)(i + 1)), name);
    }
    siFree(&t);
    EXPECT_EQ(t, nullptr);
    siFree(&t);
}

// Many rounds of sorting (a sort after every 257 new strings, strings
// arriving out of order and repeated): after each sort both lists are in
// order and complete, and every string keeps its sid. A string added
// directly with a sid below the others (not through siAssignSid) still
// lands in the sid-ordered list at its place.
TEST(SITable, ListsStayOrderedOverManySorts)
{
    SITable t;
    siInit(&t);
    char name[32];
    const int n = 3000;
    for (int i = 0; i < n; ++i) {
        snprintf(name, sizeof name, "g%05d", (i * 7919) % n);
        ASSERT_EQ(siAssignSid(&t, name), (SISid)(i + 1));
        EXPECT_EQ(siAssignSid(&t, name), (SISid)(i + 1));
    }
    ASSERT_EQ(add_to_string_list(&t, "a-low", 0), 0);
    siSort(&t);
    ASSERT_EQ(t.ninfos, size_t(n + 1));
    ASSERT_EQ(t.nsorted, t.ninfos);
    ASSERT_NE(t.pSIListR, nullptr);
    for (size_t i = 1; i < t.ninfos; ++i) {
        EXPECT_LT(strcmp(t.pSIList[i - 1].pstring, t.pSIList[i].pstring), 0) << i;
        EXPECT_LT(t.pSIListR[i - 1].sid, t.pSIListR[i].sid) << i;
    }
    EXPECT_EQ(t.pSIListR[0].sid, 0u);
    EXPECT_STREQ(siString(&t, 0), "a-low");
    for (int i = 0; i < n; ++i) {
        snprintf(name, sizeof name, "g%05d", (i * 7919) % n);
        EXPECT_EQ(siSid(&t, name), (SISid)(i + 1));
        EXPECT_STREQ(siString(&t, (SISid)(i + 1)), name);
    }
    siExit(&t);
}

TEST(SITable, PoolGrowsIn128ByteSteps)
{
    SITable t;
    siInit(&t);
    std::string s(200, 'a');
    EXPECT_EQ(siAssignSid(&t, s.c_str()), 1u);
    EXPECT_EQ(t.lstrings, 256u);
    EXPECT_EQ(t.nstrings, 201u);
    EXPECT_EQ(t.linfos, 16u);
    siExit(&t);
}

// The steps stay as they are while the blocks below them grow by half:
// 65,535 glyph names move the pool a few dozen times, not once every
// 128 bytes, and every string stays found after each move.
TEST(SITable, ManyStringsMoveThePoolRarely)
{
    SITable t;
    siInit(&t);
    char name[16];
    int moves = 0;
    const char *pool = nullptr;
    for (int i = 0; i < 65535; ++i) {
        snprintf(name, sizeof name, "cid%05d", i);
        ASSERT_EQ(siAssignSid(&t, name), SISid(i + 1));
        if (t.pstrings != pool) {
            ++moves;
            pool = t.pstrings;
        }
        ASSERT_EQ(t.lstrings % 128, 0u);
        ASSERT_TRUE(t.lstrings >= t.nstrings && t.lstrings < t.nstrings + 128) << i;
        ASSERT_EQ(t.linfos % 16, 0u);
        ASSERT_TRUE(t.linfos >= t.ninfos && t.linfos < t.ninfos + 16) << i;
        ASSERT_GE(t.capstrings, t.lstrings);
        ASSERT_GE(t.capinfos, t.linfos);
    }
    EXPECT_LT(moves, 40);
    for (int i = 0; i < 65535; i += 97) {
        snprintf(name, sizeof name, "cid%05d", i);
        EXPECT_EQ(siSid(&t, name), SISid(i + 1));
        EXPECT_STREQ(siString(&t, SISid(i + 1)), name);
    }
    siExit(&t);
}

namespace {
struct Rec {
    SISid sid;
};
int recComp(const void *a, const void *b)
{
    const SITable *t = static_cast<const SITable *>(ste_comp_ctx());
    return siCompare(t, static_cast<const Rec *>(a)->sid, static_cast<const Rec *>(b)->sid);
}
} // namespace

TEST(SITable, ContextOfAStructArraySort)
{
    SITable t;
    siInit(&t);
    Rec r[3] = {{siAssignSid(&t, "c")}, {siAssignSid(&t, "a")}, {siAssignSid(&t, "b")}};
    ste_info d;
    ste_set(3, r, sizeof(Rec), nullptr, recComp, nullptr, &d);
    EXPECT_EQ(ste_sort(&d, &t), 1);
    EXPECT_STREQ(siString(&t, r[0].sid), "a");
    EXPECT_STREQ(siString(&t, r[2].sid), "c");
    siExit(&t);
}

TEST(SITable, DumpListsBothOrders)
{
    SITable t;
    siInit(&t);
    siAssignSid(&t, "zz");
    siAssignSid(&t, "aa");
    siSort(&t);
    velmotest::LibMessages m;
    siDump(&t);
    std::string out = m.take();
    EXPECT_NE(out.find("Begin string to sid lookup table dump:\n"), std::string::npos);
    EXPECT_NE(out.find("#0, sid = 2, string = \"aa\"\n"), std::string::npos);
    EXPECT_NE(out.find("Begin reverse string to sid lookup list:\n#0, sid = 1, string = \"zz\"\n"),
              std::string::npos);
    EXPECT_NE(out.find("End string to sid lookup table dump.\n"), std::string::npos);
    siExit(&t);
}

} // namespace test_string2sid
} // namespace
