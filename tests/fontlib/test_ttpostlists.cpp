/*
 * Pins selected entries of the constant glyph name lists: the Macintosh order, two encodings, the
 * CFF standard strings and three character sets given as string numbers. First and last entries
 * are checked because a missing or doubled line in a list shifts everything after it.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "ttpostlists.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_ttpostlists {

TEST(TtPostLists, MacintoshOrder)
{
    EXPECT_STREQ(ttpost_applestd[0], ".notdef");
    EXPECT_STREQ(ttpost_applestd[1], "uni0000");
    EXPECT_STREQ(ttpost_applestd[2], "uni000D");
    EXPECT_STREQ(ttpost_applestd[3], "space");
    EXPECT_STREQ(ttpost_applestd[36], "A");
    EXPECT_STREQ(ttpost_applestd[172], "uni00A0");
    EXPECT_STREQ(ttpost_applestd[257], "dcroat");
    std::set<std::string> seen;
    for (int i = 0; i < TTPOST_NUM_APPLESTD; i++) {
        // A std::string must not be built from a null pointer, so this check has to stop the test
        // first.
        ASSERT_NE(ttpost_applestd[i], nullptr);
        // insert reports false for a name already seen. Each name may occur once, so that a name
        // leads to a single index.
        EXPECT_TRUE(seen.insert(ttpost_applestd[i]).second) << i;
    }
}

TEST(TtPostLists, Encodings)
{
    // Codes without a glyph are null in this list, while ttpost_macexprt has ".notdef" there. Code
    // that reads ttpost_stdenc must therefore test for null.
    EXPECT_EQ(ttpost_stdenc[0], nullptr);
    EXPECT_EQ(ttpost_stdenc[127], nullptr);
    EXPECT_STREQ(ttpost_stdenc[32], "space");
    EXPECT_STREQ(ttpost_stdenc[39], "quoteright");
    EXPECT_STREQ(ttpost_stdenc[65], "A");
    EXPECT_STREQ(ttpost_stdenc[225], "AE");
    EXPECT_STREQ(ttpost_stdenc[251], "germandbls");
    EXPECT_STREQ(ttpost_macexprt[0], ".notdef");
    EXPECT_STREQ(ttpost_macexprt[32], "space");
    EXPECT_STREQ(ttpost_macexprt[33], "exclamsmall");
    EXPECT_STREQ(ttpost_macexprt[97], "Asmall");
    EXPECT_STREQ(ttpost_macexprt[255], ".notdef");
    for (int i = 0; i < 256; i++)
        ASSERT_NE(ttpost_macexprt[i], nullptr) << i;
}

TEST(TtPostLists, CffStringsAndCharsets)
{
    EXPECT_STREQ(stdstrs[0], ".notdef");
    EXPECT_STREQ(stdstrs[1], "space");
    EXPECT_STREQ(stdstrs[34], "A");
    EXPECT_STREQ(stdstrs[228], "zcaron");
    EXPECT_STREQ(stdstrs[379], "001.000");
    EXPECT_STREQ(stdstrs[390], "Semibold");
    for (int i = 0; i < TTPOST_NUM_ISOADOBE; i++)
        EXPECT_EQ(ttpost_isocs[i], i);  // ISOAdobe is SIDs 0..228 in order
    // The character sets hold indices into stdstrs, so a glyph's name takes two steps: glyph to
    // string number, then number to text.
    EXPECT_EQ(ttpost_excs[0], 0);
    EXPECT_STREQ(stdstrs[ttpost_excs[1]], "space");
    EXPECT_STREQ(stdstrs[ttpost_excs[2]], "exclamsmall");
    EXPECT_STREQ(stdstrs[ttpost_excs[165]], "Ydieresissmall");
    EXPECT_EQ(ttpost_exsubcs[0], 0);
    EXPECT_STREQ(stdstrs[ttpost_exsubcs[1]], "space");
    EXPECT_STREQ(stdstrs[ttpost_exsubcs[86]], "commainferior");
    // Each entry is used as an index into stdstrs, so it must stay below the length of that list.
    for (int i = 0; i < TTPOST_NUM_EXPERT; i++)
        EXPECT_LT(ttpost_excs[i], TTPOST_NUM_STDSTRS);
    for (int i = 0; i < TTPOST_NUM_EXPERTSUBSET; i++)
        EXPECT_LT(ttpost_exsubcs[i], TTPOST_NUM_STDSTRS);
}

} // namespace test_ttpostlists
} // namespace
