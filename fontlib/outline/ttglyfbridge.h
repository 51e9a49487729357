// Glyph outline bridges: glyf records drawn into the outline buffer or listed
// as points, glyph boxes by Unicode value. CFF glyphs as point lists are the
// CFF glyph reader's (cff_funcs.h); the records autohinted from outlines the
// autohinter's (ttautohglyf.h).
#pragma once
#include <cstdint>

#include "sfnt.h"

// Outline labels of the point lists: first point of a contour, on-curve point,
// off-curve control point.
#define TTGLYF_LABEL_FIRST 12
#define TTGLYF_LABEL_ON 13
#define TTGLYF_LABEL_OFF 14

struct rwb_data;
struct SfntSimpleGlyph;

// Draws a parsed simple glyph into the outline buffer: moveto at each
// contour's first point, lineto/cntlto by the on-curve flag, a closing call to
// the first point; positions run on across contours. The caller begins and
// ends the drawing. Stops at the first contour whose range is not inside the
// points. Always 0.
int16_t ttglyfRwbDrawSimpleGlyph(rwb_data *prwb, const SfntSimpleGlyph *pglyph);

// Point list of a raw simple glyph: the stored flag byte per point, labels and
// absolute coordinates, every contour closed by a copy of its first point.
// The arrays hold capacity entries (the glyph's points plus one per contour).
// Returns the index of the last point written; 0 for a composite glyph or a
// glyph without contours; -1 (nothing usable written, *pstatus 7006) for a
// malformed record or one that does not fit the arrays.
int32_t getglyfdata(const uint8_t *pglyph, uint32_t length, uint8_t *flag, int16_t *kenn, float *x, float *y,
                    int32_t capacity, int16_t *pstatus);

// The glyph that a Unicode value maps to through the format 4 cmap subtable,
// once maxp and head are read (a warning each when missing): 0 and *pgid set;
// 1 without a format 4 subtable or when a table cannot be read (reported).
int32_t get_character_glyph(SfntDataPtr pSfnt, uint16_t unicode, uint32_t *pgid);
// Bounding box of the glyph that a Unicode value maps to (through the format 4
// cmap subtable), from its glyf header; status 0 on success, 1 otherwise.
void get_character_extrema(SfntDataPtr pSfnt, uint16_t unicode, int32_t *ixmin, int32_t *ixmax, int32_t *iymin,
                           int32_t *iymax, int32_t *status);

