// Range sets and node selections.
#include <gtest/gtest.h>

#include <cstring>

#include "qzynffselection.h"
#include "zynselection.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_selection {

// The unsigned and the signed set differ at their limits: one ends at 0 and 0xFFFFFFFF, the other
// at INT32_MIN and INT32_MAX.
typedef zynselection<uint32_t> USel;
typedef zynselection<int> ISel;

// Widened to long long so that 0xFFFFFFFF and small literals compare without sign trouble.
static std::vector<std::pair<long long, long long>> rs(const USel &s)
{
    std::vector<std::pair<long long, long long>> out;
    for (size_t i = 0; i < s.count(); ++i)
        out.push_back({s.at(i).first, s.at(i).last});
    return out;
}
// Uses of R stand in parentheses, as the preprocessor would otherwise split the braces at their
// commas.
typedef std::vector<std::pair<long long, long long>> R;

TEST(RangeSet, Normalisation)
{
    USel s;
    // Filling the array directly skips the ordering, so fix_ranges() must sort and merge: 2 lies
    // within 1-3 and 4 adjoins it, giving 1-4.
    s.rangeArray() = {USel::range(7, 9), USel::range(1, 3), USel::range(4, 4), USel::range(2, 2)};
    s.fix_ranges();
    EXPECT_EQ(rs(s), (R{{1, 4}, {7, 9}}));
    USel t(5, 3);
    EXPECT_EQ(rs(t), (R{{3, 5}}));
    // 6 is missing between the ranges, so they stay apart until it is selected.
    t.select(7, 9);
    EXPECT_EQ(rs(t), (R{{3, 5}, {7, 9}}));
    t.select(6, 6);
    EXPECT_EQ(rs(t), (R{{3, 9}}));
    // At the top of the type, last + 1 would wrap to 0, so this range guards the test for
    // adjoining ranges.
    USel top(0xFFFFFFF0u, 0xFFFFFFFFu);
    top.select(3, 3);
    top.select(USel(0xFFFFFFFFu));
    EXPECT_EQ(rs(top), (R{{3, 3}, {0xFFFFFFF0ll, 0xFFFFFFFFll}}));
}

TEST(RangeSet, ComplementUnionIntersection)
{
    USel empty;
    EXPECT_EQ(rs(~empty), (R{{0, 0xFFFFFFFFll}}));
    EXPECT_TRUE((~USel(0, 0xFFFFFFFFu)).isEmpty());
    EXPECT_EQ(rs(~USel(5, 10)), (R{{0, 4}, {11, 0xFFFFFFFFll}}));
    EXPECT_EQ(rs(USel(1, 10) & USel(5, 20)), (R{{5, 10}}));
    EXPECT_TRUE((USel(1, 3) & USel(5, 7)).isEmpty());
    EXPECT_EQ(rs(USel(1, 3).united<USel>(USel(4, 7))), (R{{1, 7}}));

    USel b(5, 10);
    // The bounds belong to each set and limit the inversion: within 0 to 20, 5-10 becomes 0-4 and
    // 11-20.
    b.lower = 0;
    b.upper = 20;
    b.invert_ranges();
    EXPECT_EQ(rs(b), (R{{0, 4}, {11, 20}}));
    // Copy construction starts with the type's full bounds, whereas assignment takes them over.
    // Equality looks at the ranges alone, so the two still compare equal.
    USel copy(b);
    EXPECT_EQ(copy.upper, 0xFFFFFFFFu);
    USel assigned;
    assigned = b;
    EXPECT_EQ(assigned.upper, 20u);
    EXPECT_TRUE(copy == assigned);
    EXPECT_FALSE(copy == USel(0, 4));

    ISel i(-5, 5);
    ISel ci = ~i;
    ASSERT_EQ(ci.count(), 2u);
    EXPECT_EQ(ci.at(0).first, INT32_MIN);
    EXPECT_EQ(ci.at(0).last, -6);
    EXPECT_EQ(ci.at(1).first, 6);
    EXPECT_EQ(ci.at(1).last, INT32_MAX);
    EXPECT_TRUE((~ISel()).is_selected(INT32_MIN));
}

TEST(RangeSet, Membership)
{
    USel e;
    EXPECT_FALSE(e.is_selected(0));
    USel s(5, 10);
    s.select(20, 30);
    EXPECT_TRUE(s.is_selected(5));
    EXPECT_TRUE(s.is_selected(10));
    EXPECT_FALSE(s.is_selected(4));
    EXPECT_FALSE(s.is_selected(11));
    EXPECT_TRUE(s.is_selected(25));
    EXPECT_FALSE(s.is_selected(31));
}

TEST(RangeSet, PackedForm)
{
    USel s(1, 2);
    s.select(7, 9);
    s.select(20, 20);
    unsigned len = 0;
    // A null buffer asks for the size: 3 ranges of two 4-byte values are 24 bytes.
    s.deflate(nullptr, len);
    EXPECT_EQ(len, 24u);
    unsigned char small[16];
    len = 16;
    std::memset(small, 0xAA, sizeof small);
    // With too little room nothing is written and the length comes back as 0.
    s.deflate(small, len);
    EXPECT_EQ(len, 0u);
    EXPECT_EQ(small[0], 0xAA);
    unsigned char buf[24];
    len = 24;
    s.deflate(buf, len);
    EXPECT_EQ(len, 24u);
    uint32_t v;
    // Each range is stored as first, then last, so byte 12 holds the last value of the second
    // range, 9.
    std::memcpy(&v, buf + 12, 4);
    EXPECT_EQ(v, 9u);

    const uint32_t pairs[] = {9, 7, 1, 2};
    USel t;
    unsigned n = 16;
    t.inflate(pairs, n);
    EXPECT_EQ(rs(t), (R{{1, 2}, {7, 9}}));
    // The length is in bytes: 12 hold one whole pair of 8, and the remaining 4 are ignored. The
    // old ranges are replaced, not extended.
    n = 12;
    t.inflate(pairs, n);
    EXPECT_EQ(rs(t), (R{{7, 9}}));
    EXPECT_EQ(n, 12u);
    n = 7;
    t.inflate(pairs, n);
    EXPECT_TRUE(t.isEmpty());
    t.inflate(nullptr, n);
    EXPECT_TRUE(t.isEmpty());
}

TEST(RangeSet, Text)
{
    USel s(0x41, 0x5A);
    s.select(0x61, 0x61);
    // The argument is the number of bytes shown, with two hex digits each; 0 gives the full width
    // and -1 decimal.
    EXPECT_STREQ(s.ranges(2), "0x0041 - 0x005a, 0x0061");
    EXPECT_STREQ(s.ranges(1), "0x41 - 0x5a, 0x61");
    EXPECT_STREQ(s.ranges(3), "0x000041 - 0x00005a, 0x000061");
    EXPECT_STREQ(s.ranges(0), "0x00000041 - 0x0000005a, 0x00000061");
    EXPECT_STREQ(USel(1, 3).united<USel>(USel(7)).ranges(-1), "1 - 3, 7");
    EXPECT_STREQ(USel().ranges(-1), "");
    EXPECT_STREQ(ISel(-3, -1).ranges(-1), "-3 - -1");

    USel p;
    // Text up to the colon is skipped, 1;2 means 1 * 65536 + 2 = 65538, and the malformed 5-x is
    // dropped without stopping the rest.
    p.select("codes: 10-12, 0x20, 1;2, 5-x, 7");
    EXPECT_EQ(rs(p), (R{{7, 7}, {10, 12}, {32, 32}, {65538, 65538}}));
    USel q;
    // The prefix reaches to the last colon, reversed ends are swapped, and "9-" counts as 9 alone.
    // No 10 appears, as 010 is not read as decimal, and the oversized numbers select nothing.
    q.select("a:b: 3 - 1 ,, 010, 08, 4 5, 9-, 2--3, 70000;1, 99999999999, 0x7fffffff");
    EXPECT_EQ(rs(q), (R{{1, 3}, {8, 9}, {0x7fffffff, 0x7fffffff}}));
    q.select(static_cast<const char *>(nullptr));
    EXPECT_EQ(q.count(), 3u);
    // The round trip of the text form.
    USel r;
    r.select(s.ranges(2));
    EXPECT_TRUE(r == s);
}

TEST(NodeSelection, ConstructionQueriesAndAssignment)
{
    QZYNffSelection a("hmtx/List", 7, 3);
    ASSERT_EQ(a.ranges.count(), 1u);
    EXPECT_EQ(a.ranges.at(0).first, 3u);
    EXPECT_EQ(a.ranges.at(0).last, 7u);
    EXPECT_TRUE(a.isRangeSelected());
    EXPECT_TRUE(a.isSelected("hmtx/List", 5));
    EXPECT_FALSE(a.isSelected("hmtx/List", 8));
    EXPECT_FALSE(a.isSelected("hmtx/List", QZYNff::NoIndex));

    // A first index of NoIndex selects the node itself, so the second index is ignored and no
    // range is stored.
    QZYNffSelection n("hmtx/List", QZYNff::NoIndex, 5);
    EXPECT_TRUE(n.ranges.isEmpty());
    EXPECT_FALSE(n.isRangeSelected());
    EXPECT_TRUE(n.isSelected("hmtx/List", QZYNff::NoIndex));
    EXPECT_FALSE(n.isSelected("hmtx/List", 0));
    EXPECT_FALSE(n.isSelected("hmtx", QZYNff::NoIndex));
    EXPECT_FALSE(n.isSelected(nullptr, QZYNff::NoIndex));
    QZYNffSelection one("x", 4);
    EXPECT_EQ(one.ranges.at(0).last, 4u);
    // A null path matches nothing, not even the empty path with an index from the given range.
    QZYNffSelection none(nullptr, 1, 2);
    EXPECT_FALSE(none.isSelected("", 1));
    EXPECT_FALSE(none.isRangeSelected());

    QZYNffSelection two("L", 1, 2);
    two.ranges.select(5, 6);
    QZYNffSelection c;
    // Assignment keeps the first range only, here 1-2, while the copy constructor below carries
    // both, so the two cannot be swapped.
    c = two;
    EXPECT_EQ(c.path, "L");
    ASSERT_EQ(c.ranges.count(), 1u);
    EXPECT_EQ(c.ranges.at(0).last, 2u);
    QZYNffSelection copied(two);
    EXPECT_EQ(copied.ranges.count(), 2u);
}

} // namespace test_selection
} // namespace
