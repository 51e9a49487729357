// Glyph outline bridges: glyf records drawn into the outline buffer or listed
// as points, CFF glyphs read as point lists, glyph boxes by Unicode value. The
// records autohinted from outlines are the autohinter's (ttautohglyf.h).
#pragma once
#include <cstdint>

#include <cstddef>

#include "cff_funcs.h"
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

// Bounding box of the glyph that a Unicode value maps to (through the format 4
// cmap subtable), from its glyf header; status 0 on success, 1 otherwise.
void get_character_extrema(SfntDataPtr pSfnt, uint16_t unicode, int32_t *ixmin, int32_t *ixmax, int32_t *iymin,
                           int32_t *iymax, int32_t *status);

// One glyph of a font's CFF outlines through the CFF glyph reader (body size
// 1000, BE kind): labels and points (x in font units), metrics and the glyph's
// name ("***" without one; lname bytes). The arrays hold capacity points.
// Returns 0, or the reader's status when the context cannot be opened or the
// glyph cannot be converted, TT_SYNTAX_ERR when the arrays are too small.
int32_t get_one_otf_glyph(const char *path, uint32_t gid, int16_t *k, float *x, float *y, int32_t capacity,
                          int32_t *zqtot, int32_t *slsb, int32_t *srsb, int32_t *stotw, int32_t *xmin, int32_t *xmax,
                          int32_t *ymin, int32_t *ymax, char *PostScriptName, size_t lname, cffMessageProc cs);
int32_t get_one_otf_glyph_test(const char *path, uint32_t gid, int16_t *k, float *x, float *y, int32_t capacity,
                               int32_t *zqtot, int32_t *slsb, int32_t *srsb, int32_t *stotw, int32_t *xmin,
                               int32_t *xmax, int32_t *ymin, int32_t *ymax, char *PostScriptName, size_t lname,
                               cffMessageProc cs);
// The same on a reader context that the caller keeps open.
int32_t get_one_otf_glyph_fast(cffuncCtx *pc, uint32_t gid, int16_t *k, float *x, float *y, int32_t capacity,
                               int32_t *zqtot, int32_t *slsb, int32_t *srsb, int32_t *stotw, int32_t *xmin,
                               int32_t *xmax, int32_t *ymin, int32_t *ymax, char *PostScriptName, size_t lname);
// Box of the glyph a Unicode value maps to, from its CFF outline.
void get_character_extrema_otf(const char *path, SfntDataPtr pSfnt, uint16_t unicode, int32_t *ixmin,
                               int32_t *ixmax, int32_t *iymin, int32_t *iymax, int32_t *status);
