// Counted strings: members, comparison, concatenation, search, substitution,
// trimming, streams, zones and the 65535-character limit.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "utiltest.h"
#include "varying.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_varying {

namespace {

// Pins down the behaviour of the counted string Varying and of the free functions on it, mostly
// with tables whose results S turns into std::string. Character positions count from 1, and 0
// means "not found" in searches. Several tests read Value and Max_Length directly, because when a
// block exists, how large it is and that no two strings share it are part of what is checked.
// Lengths and capacities stop at 65535, and what goes beyond is dropped.
class VaryingTest : public VMBalanced
{
};

// The length is passed along so that zero bytes inside the string survive; a string without a
// block gives "".
std::string S(const Varying &v) { return v.Body() ? std::string(v.Body(), static_cast<size_t>(v.Length())) : ""; }

// Reduces a comparison result to -1, 0 or 1, so the table depends on its sign alone.
int Sign(int v) { return (v > 0) - (v < 0); }

TEST_F(VaryingTest, Comparisons)
{
    const Varying abc("abc"), abd("abd"), ab("ab"), empty, a("a");
    // A string that is the beginning of another sorts before it, and a null text counts as empty.
    // As a signed char "\xff" would be -1 and sort before "a", hence the last case.
    struct Case {
        int got, sign;
        const char *what;
    } cases[] = {
        {Compare(abc, abd), -1, "abc abd"},
        {Compare(ab, abc), -1, "ab abc"},
        {Compare(abc, ab), 1, "abc ab"},
        {Compare(empty, Varying("")), 0, "empty empty"},
        {Compare('a', abc), -1, "char a, abc"},
        {Compare(abc, 'a'), 1, "abc, char a"},
        {Compare('a', empty), 1, "char a, empty"},
        {Compare(empty, 'a'), -1, "empty, char a"},
        {Compare(a, 'a'), 0, "a, char a"},
        {Compare(abc, "abc"), 0, "abc text"},
        {Compare("abd", abc), 1, "text abd, abc"},
        {Compare(abc, static_cast<const char *>(nullptr)), 1, "abc, null text"},
        {Compare(static_cast<const char *>(nullptr), empty), 0, "null text, empty"},
        {Compare(Varying("\xff"), Varying("a")), 1, "bytes compare unsigned"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Sign(c.got), c.sign) << c.what;
    // Here the exact value counts, not just the sign.
    EXPECT_EQ(Compare(ab, abc), -1);
    EXPECT_TRUE(abc == "abc");
    EXPECT_TRUE(abc != abd);
    EXPECT_TRUE(abc < abd && abd > abc && abc <= abc && abc >= ab);
}

TEST_F(VaryingTest, SubstrAndIndexing)
{
    const Varying hello("hello");
    // A start below 1 is moved to 1 without shortening the length, so (-7, 3) gives "hel". A
    // length past the end is cut, as in (4, 10), and a start past the end or a length of 0 or less
    // gives "".
    struct Case {
        int32_t start, len;
        const char *expect;
    } cases[] = {{0, 2, "he"}, {4, 10, "lo"}, {6, 1, ""}, {1, 0, ""}, {2, -3, ""}, {-7, 3, "hel"}, {5, 1, "o"}};
    for (const Case &c : cases) {
        EXPECT_EQ(S(hello.Substr(c.start, c.len)), c.expect) << c.start << "," << c.len;
        EXPECT_EQ(S(Substr(hello, c.start, c.len)), c.expect);
    }
    EXPECT_EQ(*hello[1], 'h');
    EXPECT_EQ(*hello[5L], 'o');
    // Positions outside 1 to 5 yield the address of the terminator, so the pointer can be read
    // whatever the index.
    EXPECT_EQ(hello[0], hello.Body() + 5);
    EXPECT_EQ(hello[6], hello.Body() + 5);
    EXPECT_EQ(hello[-1], hello.Body() + 5);
    EXPECT_EQ(*hello[0], '\0');
    const Varying none;
    // Even without a block the index operator returns a readable zero byte, although Body() stays
    // null.
    EXPECT_NE(none[1], nullptr);
    EXPECT_EQ(*none[1], '\0');
    EXPECT_EQ(none.Body(), nullptr);
    EXPECT_TRUE(none.Is_Empty());
    EXPECT_EQ(Length(hello), 5);
}

TEST_F(VaryingTest, IndexSubstituteAndTrim)
{
    struct IndexCase {
        const char *text, *pattern;
        int32_t at;
    } index[] = {{"abcabc", "ca", 3}, {"abcabc", "", 0}, {"", "a", 0}, {"ab", "abc", 0},
                 {"abcabc", "abc", 1}, {"abcabd", "abd", 4}, {"aaa", "b", 0}};
    for (const IndexCase &c : index)
        EXPECT_EQ(STR_Index(Varying(c.text), Varying(c.pattern)), c.at) << c.text << " / " << c.pattern;

    // The search goes on behind each replaced piece and does not look into the inserted text:
    // "aaa" with "aa" to "b" gives "ba", and "aa" with "a" to "aa" ends at "aaaa" instead of
    // growing forever.
    struct SubCase {
        const char *text, *from, *to, *expect;
    } subs[] = {{"aXbXc", "X", "YY", "aYYbYYc"}, {"aaa", "aa", "b", "ba"}, {"abc", "", "z", "abc"},
                {"abab", "ab", "", ""},         {"xyz", "q", "r", "xyz"}, {"aa", "a", "aa", "aaaa"}};
    for (const SubCase &c : subs)
        EXPECT_EQ(S(STR_Substitute(Varying(c.text), Varying(c.from), Varying(c.to))), c.expect) << c.text;

    // STR_Trim removes spaces at the end only, STR_Trim_Full at both ends. Tabs stay.
    struct TrimCase {
        const char *text, *trim, *full;
    } trims[] = {{"  a b  ", "  a b", "a b"}, {"   ", "", ""}, {"", "", ""}, {"x", "x", "x"}, {"\ta ", "\ta", "\ta"}};
    for (const TrimCase &c : trims) {
        EXPECT_EQ(S(STR_Trim(Varying(c.text))), c.trim) << '"' << c.text << '"';
        EXPECT_EQ(S(STR_Trim_Full(Varying(c.text))), c.full) << '"' << c.text << '"';
    }
}

TEST_F(VaryingTest, CapacityGrowsExactlyAndTheTerminatorFollows)
{
    Varying v;
    EXPECT_EQ(v.Max_Length, 0);
    v.Append("x", 0);
    EXPECT_EQ(v.Value, nullptr); // nothing appended, still no block
    v.Realloc(0);
    EXPECT_EQ(v.Value, nullptr);
    v = "abc";
    // The capacity counts characters only; the terminator needs one byte more.
    EXPECT_EQ(v.Max_Length, 3);
    v += 'd';
    EXPECT_EQ(v.Max_Length, 4);
    EXPECT_STREQ(v.Body(), "abcd");
    v.Realloc(2); // never shrinks
    EXPECT_EQ(v.Max_Length, 4);
    // Shortening moves the terminator and keeps the capacity. Lengthening to 6 below grows the
    // block to exactly 6.
    v.Set_Length(2);
    EXPECT_STREQ(v.Body(), "ab");
    EXPECT_EQ(v.Max_Length, 4);
    v.Set_Length(6);
    EXPECT_EQ(v.Length(), 6);
    EXPECT_EQ(v.Max_Length, 6);
    EXPECT_EQ(v.Body()[6], '\0');
    v.Free_Value();
    EXPECT_EQ(v.Value, nullptr);
    EXPECT_EQ(v.Length(), 0);

    Varying sized(static_cast<unsigned short>(10), 0);
    EXPECT_EQ(sized.Max_Length, 10);
    EXPECT_EQ(sized.Length(), 0);
    EXPECT_STREQ(sized.Body(), "");

    // Zero bytes are characters.
    Varying z;
    // The explicit count is needed here, since a plain C string would end at the zero byte.
    z.Append("a\0b", 3);
    EXPECT_EQ(z.Length(), 3);
    EXPECT_EQ(S(z), std::string("a\0b", 3));
}

TEST_F(VaryingTest, ConcatenationInAllForms)
{
    const Varying ab("ab"), cd("cd");
    EXPECT_EQ(S('x' + ab), "xab");
    EXPECT_EQ(S("xy" + ab), "xyab");
    EXPECT_EQ(S(ab + 'x'), "abx");
    EXPECT_EQ(S(ab + "xy"), "abxy");
    EXPECT_EQ(S(ab + cd), "abcd");
    EXPECT_EQ(S(ab + static_cast<const char *>(nullptr)), "ab");

    Varying r("r:");
    Concat(ab, cd, r); // appends to what r holds, room reserved for both
    EXPECT_EQ(S(r), "r:abcd");
    Concat('1', ab, r);
    Concat("23", ab, r);
    Concat(ab, '4', r);
    Concat(ab, "56", r);
    EXPECT_EQ(S(r), "r:abcd1ab23abab4ab56");
    // An operand may be the result itself.
    Varying self("xy");
    // Appending may move the block both operands live in. Each still counts with its two
    // characters from before the call, so the result has 2 + 2 + 2.
    Concat(self, self, self);
    EXPECT_EQ(S(self), "xyxyxy");
    self += self;
    EXPECT_EQ(S(self), "xyxyxyxyxyxy");
    Varying tail("hello");
    // The source points into the string's own block, so that block must not be released or
    // overwritten before the text is copied.
    tail = tail.Body() + 2;
    EXPECT_EQ(S(tail), "llo");
}

TEST_F(VaryingTest, CopiesNeverShareBlocks)
{
    Varying a("abc");
    Varying b(a);
    Varying c;
    c = a;
    EXPECT_NE(a.Value, b.Value);
    EXPECT_NE(a.Value, c.Value);
    *a[1] = 'X';
    EXPECT_EQ(S(b), "abc");
    EXPECT_EQ(S(c), "abc");
    Varying m(std::move(a));
    EXPECT_EQ(S(m), "Xbc");
    Varying n;
    n = std::move(m);
    EXPECT_EQ(S(n), "Xbc");
    c = static_cast<const char *>(nullptr);
    EXPECT_EQ(c.Length(), 0);
}

TEST_F(VaryingTest, Streams)
{
    std::ostringstream out;
    out << Varying("a b") << '|' << Varying();
    EXPECT_EQ(out.str(), "a b|");
    // Extraction takes a whole line, unlike that of std::string, which stops at blanks. The
    // newline is dropped, an empty line gives an empty string, and the last line needs no newline.
    std::istringstream in("first line\nsecond\n\nlast");
    Varying v("old");
    in >> v;
    EXPECT_EQ(S(v), "first line");
    in >> v;
    EXPECT_EQ(S(v), "second");
    in >> v;
    EXPECT_EQ(S(v), "");
    in >> v;
    EXPECT_EQ(S(v), "last");
}

TEST_F(VaryingTest, ZoneObjects)
{
    Varying *v = new (0u) Varying("in a zone");
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(S(*v), "in a zone");
    delete v;

    // A string in zero-filled storage is made ready by Set_VM_Zone.
    alignas(Varying) unsigned char raw[sizeof(Varying)];
    // With every byte at 0x5a, Set_VM_Zone must set the fields without relying on what they held.
    std::memset(raw, 0x5a, sizeof raw);
    Varying *w = reinterpret_cast<Varying *>(raw);
    w->Set_VM_Zone(0);
    EXPECT_EQ(w->Length(), 0);
    *w = "x";
    // No destructor runs for an object in a raw array, so its block is given back by hand.
    w->Free_Value();
}

TEST_F(VaryingTest, LongerThan65535KeepsTheFirst65535)
{
    // Narrowed to 16 bits, 70000 would become 4464; the length has to stop at the limit instead of
    // wrapping.
    const std::string big(70000, 'q');
    Varying v(big.c_str());
    EXPECT_EQ(v.Length(), 65535);
    EXPECT_EQ(v.Max_Length, 65535);
    EXPECT_EQ(v.Body()[65535], '\0');
    v += 'z'; // full: dropped
    EXPECT_EQ(v.Length(), 65535);
    EXPECT_EQ(*v[65535], 'q');

    Varying w(std::string(65530, 'a').c_str());
    // Only 65535 - 65530 = 5 characters fit. The count must be cut before reading, as 100000 is
    // more than big holds.
    w.Append(big.c_str(), 100000);
    EXPECT_EQ(w.Length(), 65535);
    EXPECT_EQ(*w[65531], 'q');
    Varying c = w + w;
    EXPECT_EQ(c.Length(), 65535);
    w.Set_Length(70000);
    EXPECT_EQ(w.Length(), 65535);
    w.Realloc(1 << 20);
    EXPECT_EQ(w.Max_Length, 65535);
    w.Append("x", -4);
    EXPECT_EQ(w.Length(), 65535);
    // Doubling each q would give 131070 characters.
    EXPECT_EQ(S(STR_Substitute(v, Varying("q"), Varying("qq"))).size(), 65535u);
}

} // namespace

} // namespace test_varying
} // namespace
