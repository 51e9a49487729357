// Font statistics: 25 extreme values over all glyphs, each with the glyph id
// that produced it (-1 when none).
#pragma once
#include <cstdint>

enum TTSTAT_INDEX {
    TTSTAT_MAX_POINTS = 0,
    TTSTAT_MAX_CONTOURS,
    TTSTAT_MAX_COMPOSITE_POINTS,
    TTSTAT_MAX_COMPOSITE_CONTOURS,
    TTSTAT_MAX_ZONES,
    TTSTAT_MAX_TWILIGHT_POINTS,
    TTSTAT_MAX_STORAGE,
    TTSTAT_MAX_FUNCTION_DEFS,
    TTSTAT_MAX_INSTRUCTION_DEFS,
    TTSTAT_MAX_STACK_ELEMENTS,
    TTSTAT_MAX_INSTRUCTIONS,
    TTSTAT_MAX_COMPONENTS,
    TTSTAT_MAX_COMPONENT_RECURSION,
    TTSTAT_XMIN,
    TTSTAT_YMIN,
    TTSTAT_XMAX,
    TTSTAT_YMAX,
    TTSTAT_ADVANCE_WIDTH_MAX,
    TTSTAT_MIN_LSB,
    TTSTAT_MIN_RSB,
    TTSTAT_XMAX_EXTENT,
    TTSTAT_ADVANCE_HEIGHT_MAX,
    TTSTAT_MIN_TSB,
    TTSTAT_MIN_BSB,
    TTSTAT_YMAX_EXTENT,
    TTSTAT_SIZE
};

// Printed name of a statistic ("maxPoints" ...); "" out of range.
const char *ttstatName(int32_t istat);
void ttstatInit(int32_t *lstat, int32_t *lgid);
void ttstatUpdMax(int32_t *lstat, int32_t *lgid, int32_t istat, int32_t lvalue, int32_t gid);
void ttstatUpdMin(int32_t *lstat, int32_t *lgid, int32_t istat, int32_t lvalue, int32_t gid);
void ttstatDump(const int32_t *lstat, const int32_t *lgid);
void ttstatDiff(const int32_t *lstat, const int32_t *lgid, const int32_t *lstat0);
