// SVG export and import of one glyph outline: an SVG font (kind 1) or an
// editable SVG file (kind 2), and back into an outline buffer.
#pragma once

#include <cstdint>

#include "util_status.h"

#include "rwbdata.h"
#include "svg.h"

extern "C" {

// The SVG parameter block: the curve kind, the SVG kind and the metric texts
// (owned, NUL-terminated; null = not set, empty = set to nothing).
struct SVG_PARAM {
    int32_t input_format;   // 1 quadratic (QQ), 2 cubic (BE), 0 mixed (import)
    int32_t output_format;  // 1 SVG font, 2 editable SVG
    char *horizoriginx;     // xmin minus the left side bearing
    char *horizadvx;        // advance
    char *fontfamily;
    char *unitsperem;
    char *ascent;
    char *descent;          // the negated descent argument
    char *glyphname;
    char *vertoriginy;      // ymax plus the top side bearing
    char *vertadvy;         // total height
    char *viewbox;
    char *width;
    char *height;
    int32_t Creator_Adobe_Illustrator;
    float xminboxfound, xmaxboxfound, yminboxfound, ymaxboxfound;
};

void svg_param_init(SVG_PARAM *psvg);
void svg_param_exit(SVG_PARAM *psvg);
// 0, or 100 (the block left empty) when a text cannot be allocated.
int32_t rwb_fill_svg_param(SVG_PARAM *psvg, rwb_data *prwb, int32_t svgformat, double ascent, double descent,
                           const char *familyname, const char *glyphname);
// Writes the outline (QQ with "Q", BE with "C", other kinds converted to BE)
// as svgformat 1 or 2 into fname, through a temporary file renamed over it:
// 0; 100 (no memory); the conversion's status; 1 when the file cannot be
// written, a label lies outside 12 to 15 or a curve runs past its contour.
// The caller's outline is not changed.
int rwb_export_svg(rwb_data *prwb, int32_t svgformat, double ascent, double descent, const char *familyname,
                   const char *glyphname, const char *fname);
// Writes the points with the block's texts (names escaped for XML); 0 or 1.
int qqbe2svg(int32_t zqtot, const int16_t *k, const float *x, const float *y, const char *outputfilename,
             SVG_PARAM *psvg);
// Export of many glyphs, one file each: rwb_export_svg without syncing the
// file to its disk (it still appears whole or not at all, renamed over its
// target once complete); the batch ends with one rwb_export_svg_sync of
// the folder the files went to (0, or 1 when it cannot be synced).
int rwb_export_svg_unsynced(rwb_data *prwb, int32_t svgformat, double ascent, double descent,
                            const char *familyname, const char *glyphname, const char *fname);
int rwb_export_svg_sync(const char *dir);

// Other errors of the import (the buffer's status 1000 + value) with their
// texts (rwb_svg_import_status_text): svg2zyn's statuses below 100, then
// RWBSIMP_MIXED_PATH_ERROR cubic and quadratic curves in one file,
// RWBSIMP_UNKNOWN_PATH_WARNING arcs were left out, RWBSIMP_RANGE_ERROR a
// point beyond -32767 to 32767 units (the outline is emptied).
#define RWBSIMP_STATUS_LIST(X)                                                     \
    X(RWBSIMP_OK, 0, "no error")                                                   \
    X(RWBSIMP_NO_BOX_ERROR, 1, "a creator file without its surrounding rectangle") \
    X(RWBSIMP_MEMORY_ERROR, 10, "out of memory, or the file is too large")         \
    X(RWBSIMP_READ_ERROR, 11, "the file cannot be read")                           \
    X(RWBSIMP_PATTERN_ERROR, 12, "the search pattern failed")                      \
    X(RWBSIMP_DEFS_ERROR, 13, "a path inside <defs> without its end")              \
    X(RWBSIMP_DOCUMENT_ERROR, 14, "the document is not valid SVG")                 \
    X(RWBSIMP_MIXED_PATH_ERROR, 100, "cubic and quadratic curves mixed")           \
    X(RWBSIMP_UNKNOWN_PATH_WARNING, 101, "unknown path elements left out")         \
    X(RWBSIMP_RANGE_ERROR, 102, "a point beyond -32767 to 32767 units")
enum { RWBSIMP_STATUS_LIST(UTIL_STATUS_ENUMERATOR) };
inline constexpr UtilStatusEntry RWBSIMP_STATUS_TABLE[] = {RWBSIMP_STATUS_LIST(UTIL_STATUS_ENTRY)};

// The state of one import, the render engine's closure.
struct SVG_IMPORT_STRUCT {
    rwb_data *prwb;
    int32_t bezier_used;
    int32_t quadratics_used;
    int32_t unsupported_path_element_found;
    int32_t zynstatus;
    int32_t debugflag;
    int32_t Creator_Adobe_Illustrator;
    int32_t removeflag;
    int32_t contours; // contours drawn, against SVG_MAX_CONTOURS
    // A coordinate no font holds was drawn: the outline was dropped before
    // its contour header (and the nesting in it) was built.
    int32_t out_of_range;
};

// The most a glyph holds: a document that draws more contours or points is
// refused while it is drawn, before its contour header is built.
constexpr int32_t SVG_MAX_CONTOURS = 32767;
constexpr int32_t SVG_MAX_POINTS = 65535;

// One entry of the transform stack: opened by 0 (base), 1 a group, 2 an element.
struct CURRTRANS {
    int32_t begin_group_or_element;
    float transform[6];
};

struct TRANSFORMATIONS {
    int32_t num_transforms;
    CURRTRANS currtrans[20];
};

// A new buffer holding the SVG file's outline (BE, or QQ when it has
// quadratic curves), its status in the buffer (rwb_ista); null only when
// the buffer cannot be allocated.
rwb_data *rwb_import_svg(const char *fname);
// A short text for an error of the import (rwb_other_error of its buffer:
// svg2zyn's statuses and the RWBSIMP_ codes).
const char *rwb_svg_import_status_text(int32_t other);
// Draws the file into the import's outline and fills the block's texts: 0;
// 1 a creator file without its surrounding rectangle; 10 no memory or the
// file over the size limit; 11 the file cannot be read; 12 the search
// pattern; 13 a path inside "<defs>" without its end; 14 the parser refused
// the document; 15 cubic and quadratic curves mixed.
int32_t svg2zyn(const char *svgfilename, SVG_IMPORT_STRUCT *svgimp, SVG_PARAM *psvg);
// The value between the first two double quotes of [suchstart, suchend), its
// length in *lenvalue; null when there is none.
const unsigned char *gaensefuesschen(const unsigned char *suchstart, const unsigned char *suchend,
                                     int32_t *lenvalue);
// Parses and renders buffersize bytes into the import's outline; the layer's status.
int svgimport_buffer(const char *buffer, int32_t buffersize, SVG_IMPORT_STRUCT *psvgimport);
// Applies the transform stack to a point.
void transformxy(float *x, float *y);
// The render engine of the import (37 operations, the layer's order).
const svg_render_engine_t *svgimport_engine();
// Transform stack and trace indentation back to their start (tests).
void svgimport_reset();

} // extern "C"
