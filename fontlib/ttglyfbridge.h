// Glyph outline bridges between glyf records and point lists. The parts that
// draw into the outline buffer, build autohinted records and read CFF glyphs
// come with the outline store and the CFF glyph reader.
#pragma once
#include <cstdint>

#include "sfnt.h"

// Outline labels of the point lists: first point of a contour, on-curve point,
// off-curve control point.
#define TTGLYF_LABEL_FIRST 12
#define TTGLYF_LABEL_ON 13
#define TTGLYF_LABEL_OFF 14

// Point list of a raw simple glyph: the stored flag byte per point, labels and
// absolute coordinates, every contour closed by a copy of its first point.
// The arrays hold capacity entries (the glyph's points plus one per contour).
// Returns the index of the last point written; 0 for a composite glyph or a
// glyph without contours; -1 (nothing usable written, *pstatus 7006) for a
// malformed record or one that does not fit the arrays.
int32_t getglyfdata(const uint8_t *pglyph, uint32_t length, uint8_t *flag, int16_t *kenn, float *x, float *y,
                    int32_t capacity, int16_t *pstatus);

// Bounding box of the glyph that a Unicode value maps to (through the format 4
// cmap subtable), from its glyf header; status 0 on success, 1 otherwise.
void get_character_extrema(SfntDataPtr pSfnt, uint16_t unicode, int32_t *ixmin, int32_t *ixmax, int32_t *iymin,
                           int32_t *iymax, int32_t *status);
