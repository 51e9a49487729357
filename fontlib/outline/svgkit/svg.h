// SVG layer of our own over libxml2: parses a document from memory and walks
// it, reporting what it draws to a render engine, a table of 37 operations.
// Path data reaches the engine as absolute calls (relative commands resolved,
// H and V as lines, S and T with the reflected control point, A as arc_to
// with its absolute end point). Styles are not interpreted.
//
// The parser never opens anything: no network, no DTD loading, no entity
// substitution, no XInclude, and every external reference is refused. A
// document that declares entities, names the XInclude namespace, nests
// elements deeper than SVG_MAX_DEPTH or is larger than SVG_MAX_BYTES is
// refused; `use`, `image` and other references are never followed; the
// content of `defs` is not rendered.
//
// Files: `svgkit/svg.h` is our own SVG layer over libxml2 (`svg_create`, `svg_parse_buffer`,
// `svg_render`, `svg_destroy`): it parses from memory with network, DTD loading, entity
// substitution and XInclude off and a loader that refuses every external reference, refuses
// documents that declare entities, nest deeper than 256 or pass 64 MB, and walks the drawing
// elements through a render engine of 37 operations, path data resolved to absolute calls
// (`svgpath`). `rwbsvg.h`: `rwbsvgexp` writes a glyph as an SVG font or an editable SVG file
// (`SVG_PARAM`, `qqbe2svg`; whole units, but the halves of a quadratic outline's implied midpoints
// kept with one decimal; NaN refused; texts escaped for XML, written through a temporary file and
// renamed); `rwbsvgimp` reads one back (`rwb_import_svg`, `svg2zyn`, the import's engine `r_*` with
// the static transform stack; a point that is not a finite float, or more than `SVG_MAX_CONTOURS`
// contours or `SVG_MAX_POINTS` points, is an import error while drawing). The contour header's
// nesting test (`fkhzq_`) finds the contours whose boxes overlap through a grid of boxes, so many
// disjoint contours are not compared pair by pair. The `svg` fuzz target covers both.
#pragma once

#include <cstddef>
#include <cstdint>

extern "C" {

enum svg_status_t {
    SVG_STATUS_SUCCESS = 0,
    SVG_STATUS_NO_MEMORY = 1,
    SVG_STATUS_IO_ERROR = 2,
    SVG_STATUS_FILE_NOT_FOUND = 3,
    SVG_STATUS_INVALID_VALUE = 4,
    SVG_STATUS_INVALID_CALL = 5,
    SVG_STATUS_PARSE_ERROR = 6,
    // Refused by the safety rules above (entities, XInclude, depth, size).
    SVG_STATUS_REFUSED = 7,
};

constexpr size_t SVG_MAX_BYTES = 64u * 1024u * 1024u;
constexpr int SVG_MAX_DEPTH = 256;

enum svg_length_unit_t {
    SVG_LENGTH_UNIT_PX,
    SVG_LENGTH_UNIT_PT,
    SVG_LENGTH_UNIT_PC,
    SVG_LENGTH_UNIT_CM,
    SVG_LENGTH_UNIT_MM,
    SVG_LENGTH_UNIT_IN,
    SVG_LENGTH_UNIT_EM,
    SVG_LENGTH_UNIT_EX,
    SVG_LENGTH_UNIT_PCT,
};

enum svg_length_orientation_t {
    SVG_LENGTH_ORIENTATION_HORIZONTAL,
    SVG_LENGTH_ORIENTATION_VERTICAL,
    SVG_LENGTH_ORIENTATION_OTHER,
};

// A length as written: its number, unit and the axis it measures.
struct svg_length_t {
    double value;
    svg_length_unit_t unit;
    svg_length_orientation_t orientation;
};

struct svg_view_box_t {
    double x, y, width, height;
};

struct svg_color_t {
    unsigned int rgb;
};

struct svg_t;

// The render engine, in this order. Every operation receives the closure
// given to svg_render first and returns an svg_status_t; a non-zero status
// ends the walk with that status. Null entries are skipped.
struct svg_render_engine_t {
    int (*begin_group)(void *closure, double opacity);
    int (*begin_element)(void *closure);
    int (*end_element)(void *closure);
    int (*end_group)(void *closure, double opacity);
    int (*move_to)(void *closure, double x, double y);
    int (*line_to)(void *closure, double x, double y);
    int (*curve_to)(void *closure, double x1, double y1, double x2, double y2, double x3, double y3);
    int (*quadratic_curve_to)(void *closure, double x1, double y1, double x2, double y2);
    int (*arc_to)(void *closure, double rx, double ry, double x_axis_rotation, int large_arc_flag,
                  int sweep_flag, double x, double y);
    int (*close_path)(void *closure);
    int (*set_color)(void *closure, const svg_color_t *color);
    int (*set_fill_opacity)(void *closure, double opacity);
    int (*set_fill_paint)(void *closure, const char *paint);
    int (*set_fill_rule)(void *closure, int evenodd);
    int (*set_font_family)(void *closure, const char *family);
    int (*set_font_size)(void *closure, double size);
    int (*set_font_style)(void *closure, int style);
    int (*set_font_weight)(void *closure, unsigned int weight);
    int (*set_opacity)(void *closure, double opacity);
    int (*set_stroke_dash_array)(void *closure, const double *dashes, int count);
    int (*set_stroke_dash_offset)(void *closure, const svg_length_t *offset);
    int (*set_stroke_line_cap)(void *closure, int cap);
    int (*set_stroke_line_join)(void *closure, int join);
    int (*set_stroke_miter_limit)(void *closure, double limit);
    int (*set_stroke_opacity)(void *closure, double opacity);
    int (*set_stroke_paint)(void *closure, const char *paint);
    int (*set_stroke_width)(void *closure, const svg_length_t *width);
    int (*set_text_anchor)(void *closure, int anchor);
    int (*transform)(void *closure, double a, double b, double c, double d, double e, double f);
    int (*apply_view_box)(void *closure, svg_view_box_t view_box, const svg_length_t *width,
                          const svg_length_t *height);
    int (*set_viewport_dimension)(void *closure, const svg_length_t *width, const svg_length_t *height);
    int (*render_line)(void *closure, const svg_length_t *x1, const svg_length_t *y1, const svg_length_t *x2,
                       const svg_length_t *y2);
    int (*render_path)(void *closure);
    int (*render_ellipse)(void *closure, const svg_length_t *cx, const svg_length_t *cy, const svg_length_t *rx,
                          const svg_length_t *ry);
    int (*render_rect)(void *closure, const svg_length_t *x, const svg_length_t *y, const svg_length_t *width,
                       const svg_length_t *height, const svg_length_t *rx, const svg_length_t *ry);
    int (*render_text)(void *closure, const svg_length_t *x, const svg_length_t *y, const char *utf8);
    int (*render_image)(void *closure, const char *href, const svg_length_t *x, const svg_length_t *y,
                        const svg_length_t *width, const svg_length_t *height);
};

// A new empty document handle in *svg.
int svg_create(svg_t **svg);
// Parses size bytes of SVG text (need not be terminated); replaces what the
// handle held. SVG_STATUS_PARSE_ERROR for a malformed document,
// SVG_STATUS_REFUSED for one the safety rules refuse.
int svg_parse_buffer(svg_t *svg, const char *buf, size_t size);
// Walks the parsed document through the engine.
int svg_render(svg_t *svg, const svg_render_engine_t *engine, void *closure);
// Releases the handle; null allowed.
int svg_destroy(svg_t *svg);

// Path data d as absolute engine calls (move_to, line_to, curve_to,
// quadratic_curve_to, arc_to, close_path); parsing stops at the first
// malformed command (the calls made so far stand). Exposed for tests.
int svg_path_render(const char *d, const svg_render_engine_t *engine, void *closure);

} // extern "C"
