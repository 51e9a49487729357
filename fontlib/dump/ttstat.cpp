// Font statistics: extreme values over all glyphs with the glyph that gave them.
#include "ttstat.h"

#include <cstdio>

#include "ttmessage.h"

namespace {

// The initial value is the one that loses against real measurements: 0 for counts, the far end of
// the int32_t range for coordinates and metrics.
struct StatInfo {
    const char *name;
    int32_t initial;
};

const int32_t kLargest = 0x7FFFFFFF;
// Written as a subtraction because 2147483648 does not fit a 32-bit int, so the plain negated
// literal would have a wider type.
const int32_t kSmallest = -0x7FFFFFFF - 1;

// The position in this table is the statistic's index, so the rows must follow the order of
// TTSTAT_INDEX: row 13, "xMin", belongs to TTSTAT_XMIN.
const StatInfo kStats[TTSTAT_SIZE] = {
    {"maxPoints", 0},
    {"maxContours", 0},
    {"maxCompositePoints", 0},
    {"maxCompositeContours", 0},
    {"maxZones", 0},
    {"maxTwilightPoints", 0},
    {"maxStorage", 0},
    {"maxFunctionDefs", 0},
    {"maxInstructionDefs", 0},
    {"maxStackElements", 0},
    {"maxSizeOfInstructions", 0},
    {"maxComponents", 0},
    {"maxComponentRecursion", 0},
    {"xMin", kLargest},
    {"yMin", kLargest},
    {"xMax", kSmallest},
    {"yMax", kSmallest},
    {"advanceWidthMax", kSmallest},
    {"minLeftSideBearing", kLargest},
    {"minRightSideBearing", kLargest},
    {"xMaxExtent", kSmallest},
    {"advanceHeightMax", kSmallest},
    {"minTopSideBearing", kLargest},
    {"minBottomSideBearing", kLargest},
    {"yMaxExtent", kSmallest},
};

bool valid(int32_t istat) { return istat >= 0 && istat < TTSTAT_SIZE; }

} // namespace

const char *ttstatName(int32_t istat)
{
    return valid(istat) ? kStats[istat].name : "";
}

// Must run before the update functions, which compare with what the array holds. Either array may
// be null and is then skipped.
void ttstatInit(int32_t *lstat, int32_t *lgid)
{
    for (int i = 0; i < TTSTAT_SIZE; ++i) {
        if (lstat)
            lstat[i] = kStats[i].initial;
        if (lgid)
            lgid[i] = -1;
    }
}

// The comparison is strict, so on a tie the earlier glyph stays recorded. A count of 0 does not
// beat the initial 0 and leaves the glyph id at -1.
void ttstatUpdMax(int32_t *lstat, int32_t *lgid, int32_t istat, int32_t lvalue, int32_t gid)
{
    if (!lstat || !valid(istat) || lvalue <= lstat[istat])
        return;
    lstat[istat] = lvalue;
    if (lgid)
        lgid[istat] = gid;
}

void ttstatUpdMin(int32_t *lstat, int32_t *lgid, int32_t istat, int32_t lvalue, int32_t gid)
{
    if (!lstat || !valid(istat) || lvalue >= lstat[istat])
        return;
    lstat[istat] = lvalue;
    if (lgid)
        lgid[istat] = gid;
}

void ttstatDump(const int32_t *lstat, const int32_t *lgid)
{
    if (!lstat || !lgid)
        return;
    ttMessage(" name                    |      value       |        GID\n");
    ttMessage("-------------------------|------------------|------------------\n");
    // The casts match %ld, since int32_t need not be a long.
    for (int i = 0; i < TTSTAT_SIZE; ++i)
        ttMessage("%24s | %16ld | %16ld\n", kStats[i].name, (long)lstat[i], (long)lgid[i]);
}

void ttstatDiff(const int32_t *lstat, const int32_t *lgid, const int32_t *lstat0)
{
    if (!lstat || !lgid || !lstat0)
        return;
    ttMessage(" name                    |      value       |      value       |        GID\n");
    ttMessage("-------------------------|------------------|------------------|------------------\n");
    // Rows are chosen by value alone; a statistic reached by another glyph with the same value is
    // not printed.
    for (int i = 0; i < TTSTAT_SIZE; ++i)
        if (lstat[i] != lstat0[i])
            ttMessage("%24s | %16ld | %16ld | %16d\n", kStats[i].name, (long)lstat[i], (long)lstat0[i], (int)lgid[i]);
}
