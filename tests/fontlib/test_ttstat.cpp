/*
 * Checks two separate helpers: runs of character codes with glyph ids stored as steps, and the
 * table of glyph statistics. A run is filled with SfntAddIndex and then merged by SfntAddArray
 * into a shared run, at the shift that SfntBestMatch finds, so that equal steps are stored once.
 * The statistics are initialised, updated with minima and maxima together with the glyph they came
 * from, and printed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ttindexarray.h"
#include "ttstat.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_ttstat {

namespace {

// Ties the arrays of one run to a scope: the constructor sets them up and the destructor frees
// them. The second constructor goes through the first, so the run is initialised before pairs are
// added.
struct CodeRun {
    IndexArrayInfo ia;
    explicit CodeRun(uint16_t maxinds) { EXPECT_EQ(SfntIniIA(&ia, maxinds), 0); }
    CodeRun(uint16_t maxinds, const std::vector<std::pair<uint16_t, uint16_t>> &pairs) : CodeRun(maxinds)
    {
        for (auto p : pairs)
            EXPECT_EQ(SfntAddIndex(&ia, p.first, p.second), 0);
    }
    ~CodeRun() { SfntFreeIA(&ia); }
    // Reads the first numdeltas entries, which is one fewer than the pairs added.
    std::vector<uint16_t> codes() const { return {ia.pdeltacode, ia.pdeltacode + ia.numdeltas}; }
    std::vector<uint16_t> ids() const { return {ia.pdeltaindex, ia.pdeltaindex + ia.numdeltas}; }
};

} // namespace

TEST(IndexArray, BuildingARun)
{
    // The first pair is kept as the start, and the others as differences: 66 - 65 = 1 and 70 - 66
    // = 4 for the codes, 1 and 9 for the ids. The length counts codes from 65 to 70, gaps
    // included, which gives 6.
    CodeRun r(10, {{65, 10}, {66, 11}, {70, 20}});
    EXPECT_EQ(r.codes(), (std::vector<uint16_t>{1, 4}));
    EXPECT_EQ(r.ids(), (std::vector<uint16_t>{1, 9}));
    EXPECT_EQ(r.ia.length, 6);
    EXPECT_EQ(r.ia.startcode, 65);
    EXPECT_EQ(r.ia.endcode, 70);
    EXPECT_EQ(r.ia.startindex, 10);
    EXPECT_EQ(r.ia.endindex, 20);
    // Codes must rise strictly. An equal or smaller code returns 1 and leaves the steps as they
    // were.
    EXPECT_EQ(SfntAddIndex(&r.ia, 70, 21), 1);
    EXPECT_EQ(SfntAddIndex(&r.ia, 69, 21), 1);
    EXPECT_EQ(r.ia.numdeltas, 2);

    // Room for n pairs means n - 1 steps, so a run for one pair has no step arrays at all. It
    // still takes its first pair.
    CodeRun one(1);
    EXPECT_EQ(one.ia.pdeltacode, nullptr);
    EXPECT_EQ(one.ia.maxdeltas, 0);
    EXPECT_EQ(SfntAddIndex(&one.ia, 5, 5), 0);
    EXPECT_EQ(SfntAddIndex(&one.ia, 6, 6), 1);

    // Full step arrays.
    CodeRun two(2, {{1, 1}, {2, 2}});
    EXPECT_EQ(SfntAddIndex(&two.ia, 3, 3), 1);
    // Glyph id steps wrap modulo 2^16.
    CodeRun down(3, {{10, 5}, {11, 3}});
    // 3 - 5 = -2 is stored as 0xFFFE; adding it to 5 in 16 bits gives 3 again.
    EXPECT_EQ(down.ids(), (std::vector<uint16_t>{0xFFFE}));
}

TEST(IndexArray, MatchingAndMerging)
{
    // Identical steps: shift 0, shared steps unchanged.
    CodeRun shared(20, {{1, 1}, {2, 2}, {4, 3}});
    CodeRun same(20, {{100, 50}, {101, 51}, {103, 52}});
    // Only the steps are compared, so different start codes and ids do not matter. The result says
    // at which step of the shared run this run begins.
    EXPECT_EQ(SfntBestMatch(&same.ia, &shared.ia), 0);
    int32_t start = -1;
    // giastart is where the shared run begins, counted in codes. With shift 0 the merged run gets
    // the same start, 7.
    shared.ia.giastart = 7;
    ASSERT_EQ(SfntAddArray(&same.ia, &shared.ia, &start), 0);
    EXPECT_EQ(start, 7);
    EXPECT_EQ(shared.codes(), (std::vector<uint16_t>{1, 2}));
    EXPECT_EQ(shared.ids(), (std::vector<uint16_t>{1, 1}));
    EXPECT_EQ(shared.ia.giastart, 7);

    // Into an empty shared run: its steps are copied and its start is the shared start.
    CodeRun empty(20);
    empty.ia.giastart = 3;
    CodeRun r(20, {{10, 40}, {12, 41}, {13, 39}});
    ASSERT_EQ(SfntAddArray(&r.ia, &empty.ia, &start), 0);
    EXPECT_EQ(empty.codes(), r.codes());
    EXPECT_EQ(empty.ids(), r.ids());
    EXPECT_EQ(start, empty.ia.giastart);
    // Renormalised: codes from 1, smallest glyph id 1 (ids 40, 41, 39 -> 2, 3, 1).
    EXPECT_EQ(empty.ia.startcode, 1);
    EXPECT_EQ(empty.ia.endcode, 4);
    EXPECT_EQ(empty.ia.length, 4);
    EXPECT_EQ(empty.ia.startindex, 2);
    EXPECT_EQ(empty.ia.endindex, 1);

    // A run that extends the shared one at its end: steps (1,1),(1,1),(2,1) and (2,1),(5,1).
    CodeRun base(20, {{1, 1}, {2, 2}, {3, 3}, {5, 4}});
    CodeRun tail(20, {{7, 7}, {9, 8}, {14, 9}});
    // At shift 2 the step (2,1) lies on the last shared step and (5,1) goes past the end, so only
    // the overlap has to agree. At shift 0, (2,1) meets (1,1) and fails.
    EXPECT_EQ(SfntMatchIA(&tail.ia, &base.ia, 2), 1);
    EXPECT_EQ(SfntMatchIA(&tail.ia, &base.ia, 0), 0);
    EXPECT_EQ(SfntBestMatch(&tail.ia, &base.ia), 2);
    base.ia.giastart = 0;
    ASSERT_EQ(SfntAddArray(&tail.ia, &base.ia, &start), 0);
    EXPECT_EQ(base.codes(), (std::vector<uint16_t>{1, 1, 2, 5}));
    EXPECT_EQ(start, 2); // after the code steps 1 and 1
    EXPECT_EQ(base.ia.giastart, 0);

    // A run placed before the shared one moves the shared start back.
    CodeRun b2(20, {{1, 1}, {3, 2}});
    CodeRun front(20, {{1, 1}, {5, 2}, {7, 3}});
    b2.ia.giastart = 10;
    // The steps are (4,1),(2,1) against the single shared step (2,1). They agree when the new run
    // begins one step earlier, hence -1.
    EXPECT_EQ(SfntBestMatch(&front.ia, &b2.ia), -1);
    ASSERT_EQ(SfntAddArray(&front.ia, &b2.ia, &start), 0);
    EXPECT_EQ(b2.codes(), (std::vector<uint16_t>{4, 2}));
    // The step put in front spans 4 codes, so the start goes from 10 back to 6.
    EXPECT_EQ(start, 6);
    EXPECT_EQ(b2.ia.giastart, 6);

    // Not enough room in the shared run: nothing changes.
    CodeRun small(2, {{1, 1}, {2, 2}});
    // Its steps (8,8) and (11,21) share nothing with (1,1), and the shared run has room for one
    // step only.
    CodeRun other(20, {{1, 1}, {9, 9}, {20, 30}});
    std::vector<uint16_t> before = small.codes();
    EXPECT_EQ(SfntAddArray(&other.ia, &small.ia, &start), 1);
    EXPECT_EQ(small.codes(), before);
}

TEST(TtStat, UpdatesAndPrinting)
{
    int32_t lstat[TTSTAT_SIZE], lgid[TTSTAT_SIZE], lstat0[TTSTAT_SIZE];
    ttstatInit(lstat, lgid);
    EXPECT_EQ(lstat[TTSTAT_MAX_POINTS], 0);
    // Minima start at the largest 32-bit value and these maxima at the smallest, so the first real
    // value replaces them. Glyph -1 means that none has been recorded.
    EXPECT_EQ(lstat[TTSTAT_XMIN], 0x7FFFFFFF);
    EXPECT_EQ(lstat[TTSTAT_YMAX_EXTENT], (int32_t)0x80000000);
    EXPECT_EQ(lgid[TTSTAT_MIN_BSB], -1);
    ttstatUpdMin(lstat, lgid, TTSTAT_XMIN, -20, 4);
    ttstatUpdMin(lstat, lgid, TTSTAT_XMIN, -20, 9); // equal: the earlier glyph stays
    ttstatUpdMin(lstat, lgid, TTSTAT_XMIN, -10, 5);
    EXPECT_EQ(lstat[TTSTAT_XMIN], -20);
    EXPECT_EQ(lgid[TTSTAT_XMIN], 4);
    ttstatUpdMax(lstat, lgid, TTSTAT_MAX_POINTS, 30, 2);
    // Maxima follow the same rule as minima: an equal value does not replace the glyph recorded
    // first.
    ttstatUpdMax(lstat, lgid, TTSTAT_MAX_POINTS, 30, 3);
    ttstatUpdMax(lstat, lgid, TTSTAT_XMAX, -5, 1); // first update always takes
    ttstatUpdMax(lstat, lgid, TTSTAT_SIZE, 99, 1);  // out of range: ignored
    EXPECT_EQ(lstat[TTSTAT_MAX_POINTS], 30);
    EXPECT_EQ(lgid[TTSTAT_MAX_POINTS], 2);
    EXPECT_EQ(lstat[TTSTAT_XMAX], -5);
    EXPECT_STREQ(ttstatName(TTSTAT_MAX_INSTRUCTIONS), "maxSizeOfInstructions");

    testing::internal::CaptureStdout();
    ttstatDump(lstat, lgid);
    std::string out = testing::internal::GetCapturedStdout();
    // rfind with position 0 finds the text only at the very start of the output.
    EXPECT_EQ(out.rfind(" name                    |      value       |        GID\n"
                        "-------------------------|------------------|------------------\n"
                        "               maxPoints |               30 |                2\n",
                        0),
              0u)
        << out;
    EXPECT_NE(out.find("                    xMin |              -20 |                4\n"), std::string::npos);
    // Two heading lines and 25 rows.
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 27);

    // The glyph array may be left out when only the values are needed.
    ttstatInit(lstat0, nullptr);
    testing::internal::CaptureStdout();
    ttstatDiff(lstat, lgid, lstat0);
    out = testing::internal::GetCapturedStdout();
    // Only statistics that differ get a row, with the current value before the older one. The
    // older column shows the starting values, since lstat0 was never updated.
    EXPECT_EQ(out, " name                    |      value       |      value       |        GID\n"
                   "-------------------------|------------------|------------------|------------------\n"
                   "               maxPoints |               30 |                0 |                2\n"
                   "                    xMin |              -20 |       2147483647 |                4\n"
                   "                    xMax |               -5 |      -2147483648 |                1\n");
}

} // namespace test_ttstat
} // namespace
