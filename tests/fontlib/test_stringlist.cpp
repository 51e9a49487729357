/*
 * Checks string lists, string pair lists and a set of small number, text and memory helpers
 * against fixed expected values. The list tests fill a list, read it back and release it, in that
 * order, while the helper tests pass literals and compare results. Where a function prints, its
 * standard output is captured around the call and compared too.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "stringlist.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_stringlist {

TEST(StringList, AppendReturnAndFree)
{
    STRING_LIST l;
    init_string_list(&l);
    EXPECT_EQ(append_string(nullptr, "x"), 1);
    EXPECT_EQ(append_string(&l, "one"), 0);
    EXPECT_EQ(append_string(&l, "two"), 0);
    EXPECT_EQ(l.number_of_strings, 2);
    char *s = return_string(&l, 1);
    ASSERT_NE(s, nullptr);
    EXPECT_STREQ(s, "two");
    // The result is a separate copy, so the caller frees it and the list keeps its own string.
    EXPECT_NE(s, l.stringlist[1]);
    free(s);
    EXPECT_EQ(return_string(&l, 2), nullptr);
    EXPECT_EQ(return_string(&l, -1), nullptr);
    free_string_list(&l);
    EXPECT_EQ(l.stringlist, nullptr);
    EXPECT_EQ(l.number_of_strings, 2); // the count stays as it was
}

TEST(StringList, PairsAndTheirListing)
{
    STRING_PAIR_LIST l;
    init_string_pair_list(&l);
    EXPECT_EQ(append_string_pair(&l, "kDefinition", "one"), 0);
    EXPECT_EQ(append_string_pair(&l, "kMandarin", "yi1"), 0);
    testing::internal::CaptureStdout();
    dump_string_pair_list(&l);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "kDefinition <-----> one\nkMandarin <-----> yi1\n");
    free_string_pair_list(&l);
    EXPECT_EQ(l.string_pair, nullptr);
}

TEST(SmallUtilities, RoundingRangesAndText)
{
    EXPECT_EQ(nints(1.5f), 2);
    EXPECT_EQ(nints(-1.5f), -2);
    EXPECT_EQ(nints(0.49f), 0);
    // Halves go away from zero: 2.5 gives 3, where rounding half to even would give 2.
    EXPECT_EQ(nints(2.5f), 3);
    EXPECT_EQ(zyn_nintl(-2.5f), -3);
    EXPECT_EQ(zyn_nintl(0.0f), 0);
    EXPECT_EQ(zyn_nintl(100000.4f), 100000);

    float v[] = {4.0f, -1.0f, 7.5f};
    float mn = 9, mx = 9;
    weitet1(v, 3, &mn, &mx);
    EXPECT_EQ(mn, -1.0f);
    EXPECT_EQ(mx, 7.5f);
    // With a count of 0 both results become 0 instead of keeping -1 and 7.5 from the call before.
    weitet1(v, 0, &mn, &mx);
    EXPECT_EQ(mn, 0.0f);
    EXPECT_EQ(mx, 0.0f);

    char buf[32] = "unchanged";
    testing::internal::CaptureStdout();
    // A refused radix is reported on standard output only; the buffer comes back untouched.
    EXPECT_EQ(ltoa(255, buf, 16), buf);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), " not supported radix !");
    EXPECT_STREQ(buf, "unchanged");
    // The lowest 32-bit value has no positive counterpart, so converting by negating first would
    // overflow. It is written as a difference because 2147483648 does not fit an int.
    EXPECT_STREQ(ltoa(-2147483647 - 1, buf, 10), "-2147483648");
    EXPECT_STREQ(itoa(-32768, buf, 10), "-32768");

    void *p = fmalloc(10);
    ASSERT_NE(p, nullptr);
    ffree(&p);
    EXPECT_EQ(p, nullptr);
    // A second release through the pointer that was just set to null must do nothing.
    ffree(&p);
    int *z = static_cast<int *>(fcalloc(4, sizeof(int)));
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(z[3], 0);
    free(z);
}

TEST(SmallUtilities, PackedClassAndVersion)
{
    uint32_t cls = 3, ver = 1, n = 7;
    cvtonum_(&cls, &ver, &n);
    // The class fills the upper 16 bits and the version the lower: 3 * 65536 + 1 = 196609.
    EXPECT_EQ(n, 196609u);
    uint32_t c2 = 0, v2 = 0;
    numtocv_(&n, &c2, &v2);
    EXPECT_EQ(c2, 3u);
    EXPECT_EQ(v2, 1u);
    // 65536 needs 17 bits and would spill into the class, so the packed result is 0.
    ver = 65536;
    cvtonum_(&cls, &ver, &n);
    EXPECT_EQ(n, 0u);
    cls = 0xFFFF;
    ver = 0xFFFF;
    cvtonum_(&cls, &ver, &n);
    EXPECT_EQ(n, 0xFFFFFFFFu);
}

} // namespace test_stringlist
} // namespace
