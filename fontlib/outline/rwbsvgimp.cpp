// SVG import of one glyph outline: the drawing through the SVG layer's render
// engine, the metrics from a text search for the SVG font attributes.
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <regex.h>
#include <string>
#include <sys/stat.h>

#include "lib_input.h"
#include "removerect.h"
#include "rwbsvg.h"
#include "ttmessage.h"
#include "zynmalloc.h"

namespace {

// The transform stack and the trace indentation, shared by all imports.
TRANSFORMATIONS trans;
int traceIndent = 0;

// svgimport_buffer passes its SVG_IMPORT_STRUCT to svg_render as the closure, and the callbacks
// below get it back through this cast, so the engine works with no other closure type.
SVG_IMPORT_STRUCT *state(void *closure) { return static_cast<SVG_IMPORT_STRUCT *>(closure); }

// Prints one callback when debugflag is 1. The begin callbacks pass 0 and 3, the end callbacks -3
// and 0, so a begin and its end print in the same column with their content three columns further
// in.
void trace(void *closure, int before, int after, const char *fmt, ...) __attribute__((format(printf, 4, 5)));
void trace(void *closure, int before, int after, const char *fmt, ...)
{
    // The indentation moves even when nothing is printed, and an end without its begin cannot push
    // it below zero.
    traceIndent += before;
    if (traceIndent < 0)
        traceIndent = 0;
    if (state(closure)->debugflag == 1) {
        ttMessage("%*s", traceIndent, "");
        va_list ap;
        va_start(ap, fmt);
        ttMessageV(fmt, ap);
        va_end(ap);
    }
    traceIndent += after;
}

// The point as drawn; false when it is not a finite float (numbers finite
// in the text can leave that range through relative addition, the float
// conversion or a transform).
bool point(void *closure, double x, double y, float *px, float *py)
{
    // Tested while still double, because converting a value outside the float range, such as 1e39,
    // is undefined behaviour.
    if (!std::isfinite(x) || !std::isfinite(y) || std::fabs(x) > FLT_MAX || std::fabs(y) > FLT_MAX)
        return false;
    *px = (float)x;
    *py = (float)y;
    // Only Illustrator documents have their transforms applied; in other documents the point stays
    // as the path gives it.
    if (state(closure)->Creator_Adobe_Illustrator == 1)
        transformxy(px, py);
    // Tested again because the transform can overflow a point that was finite: 3e38 scaled by 2
    // becomes infinity.
    return std::isfinite(*px) && std::isfinite(*py);
}

// Room for n more points (and a contour more when starting one); a
// contour's closing copy counts as one of its points.
bool room(void *closure, int32_t n, bool contour)
{
    // Not a pure test: a call with contour set also counts that contour, so it must be made once
    // per contour started.
    SVG_IMPORT_STRUCT *s = state(closure);
    if (contour && ++s->contours > SVG_MAX_CONTOURS)
        return false;
    // The extra 1 reserves the closing copy. With 65533 points held, one more gives 65535 and
    // passes; with 65534 it is refused.
    return s->prwb->zqtot + n + 1 <= SVG_MAX_POINTS;
}

// Opens an identity entry that r_transform then fills, so a group or element without a transform
// changes nothing. The kind is kept for pop to match against.
void push(void *closure, int32_t kind)
{
    if (state(closure)->Creator_Adobe_Illustrator != 1)
        return;
    // At 19 entries, the base included, nothing more is pushed; the drawing itself goes on after
    // the message.
    if (trans.num_transforms > 18) {
        ttErrorMessage("Max. nesting for transformations exceeded.\n");
        return;
    }
    CURRTRANS &t = trans.currtrans[trans.num_transforms++];
    t.begin_group_or_element = kind;
    const float id[6] = {1, 0, 0, 1, 0, 0};
    memcpy(t.transform, id, sizeof id);
}

// Drops the top entry only when its kind matches the element being closed. The base entry is never
// removed, since r_transform needs at least one entry to write to.
void pop(void *closure, int32_t kind, const char *message)
{
    if (state(closure)->Creator_Adobe_Illustrator != 1)
        return;
    if (trans.num_transforms > 1 && trans.currtrans[trans.num_transforms - 1].begin_group_or_element == kind)
        --trans.num_transforms;
    else
        ttErrorMessage("%s", message);
}

// The opacity appears in the trace alone; what a group does to the outline is to scope its
// transform.
int r_begin_group(void *c, double opacity)
{
    trace(c, 0, 3, "begin_group %g\n", opacity);
    push(c, 1);
    return SVG_STATUS_SUCCESS;
}
int r_begin_element(void *c)
{
    trace(c, 0, 3, "begin_element\n");
    push(c, 2);
    return SVG_STATUS_SUCCESS;
}
int r_end_element(void *c)
{
    trace(c, -3, 0, "end_element\n");
    pop(c, 2, "Element end without element start !\n");
    return SVG_STATUS_SUCCESS;
}
int r_end_group(void *c, double opacity)
{
    trace(c, -3, 0, "end_group %g\n", opacity);
    pop(c, 1, "Group end without group start !\n");
    return SVG_STATUS_SUCCESS;
}
// Starts a contour, hence the last argument of room. The point is tested first, so a refused point
// is not counted as a contour.
int r_move_to(void *c, double x, double y)
{
    trace(c, 0, 0, "move_to %g %g\n", x, y);
    float px, py;
    if (!point(c, x, y, &px, &py) || !room(c, 1, true))
        return SVG_STATUS_INVALID_VALUE;
    rwb_draw_moveto(state(c)->prwb, px, py);
    return SVG_STATUS_SUCCESS;
}
int r_line_to(void *c, double x, double y)
{
    trace(c, 0, 0, "line_to %g %g\n", x, y);
    float px, py;
    if (!point(c, x, y, &px, &py) || !room(c, 1, false))
        return SVG_STATUS_INVALID_VALUE;
    rwb_draw_lineto(state(c)->prwb, px, py);
    return SVG_STATUS_SUCCESS;
}
// All three points and the room for them are checked before anything is drawn, so a refused curve
// leaves no part of itself in the outline.
int r_curve_to(void *c, double x1, double y1, double x2, double y2, double x3, double y3)
{
    trace(c, 0, 0, "curve_to %g %g %g %g %g %g\n", x1, y1, x2, y2, x3, y3);
    float p[6];
    if (!point(c, x1, y1, &p[0], &p[1]) || !point(c, x2, y2, &p[2], &p[3]) || !point(c, x3, y3, &p[4], &p[5]) ||
        !room(c, 3, false))
        return SVG_STATUS_INVALID_VALUE;
    rwb_draw_curveto(state(c)->prwb, p[0], p[1], p[2], p[3], p[4], p[5]);
    // Set together with quadratics_used, this makes svg2zyn refuse the file with status 15.
    state(c)->bezier_used = 1;
    return SVG_STATUS_SUCCESS;
}
int r_quadratic_curve_to(void *c, double x1, double y1, double x2, double y2)
{
    trace(c, 0, 0, "quadratic_curve_to %g %g %g %g\n", x1, y1, x2, y2);
    float p[4];
    if (!point(c, x1, y1, &p[0], &p[1]) || !point(c, x2, y2, &p[2], &p[3]) || !room(c, 2, false))
        return SVG_STATUS_INVALID_VALUE;
    // The control point gets label 16 for now, which tells it from a cubic's points; svg2zyn turns
    // 16 into 14 once it knows that the file holds no cubic curves. The end point is an ordinary
    // on-curve point and goes in as a line.
    rwb_draw_kto(state(c)->prwb, p[0], p[1], 16);
    rwb_draw_lineto(state(c)->prwb, p[2], p[3]);
    state(c)->quadratics_used = 1;
    return SVG_STATUS_SUCCESS;
}
// An arc draws nothing but does not stop the import: the rest of the outline is kept, and
// rwb_import_svg reports RWBSIMP_UNKNOWN_PATH_WARNING because of the flag set here.
int r_arc_to(void *c, double rx, double ry, double rot, int large, int sweep, double x, double y)
{
    trace(c, 0, 0, "arc_to %g %g %g %d %d %g %g\n", rx, ry, rot, large, sweep, x, y);
    state(c)->unsupported_path_element_found = 1;
    state(c)->zynstatus = 1;
    return SVG_STATUS_SUCCESS;
}
// Needs no room test, because each earlier room call already left space for the closing copy.
int r_close_path(void *c)
{
    trace(c, 0, 0, "close_path\n");
    rwb_draw_closepath(state(c)->prwb);
    return SVG_STATUS_SUCCESS;
}
// Paint, stroke and text properties have no place in a glyph outline, so the setters from here to
// r_set_text_anchor trace their value and report success. Pointers they print from may be null.
int r_set_color(void *c, const svg_color_t *color)
{
    trace(c, 0, 0, "set_color %06x\n", color ? color->rgb : 0u);
    return SVG_STATUS_SUCCESS;
}
int r_set_fill_opacity(void *c, double v)
{
    trace(c, 0, 0, "set_fill_opacity %g\n", v);
    return SVG_STATUS_SUCCESS;
}
int r_set_fill_paint(void *c, const char *paint)
{
    trace(c, 0, 0, "set_fill_paint %s\n", paint ? paint : "");
    return SVG_STATUS_SUCCESS;
}
int r_set_fill_rule(void *c, int rule)
{
    trace(c, 0, 0, "set_fill_rule %d\n", rule);
    return SVG_STATUS_SUCCESS;
}
int r_set_font_family(void *c, const char *family)
{
    trace(c, 0, 0, "set_font_family %s\n", family ? family : "");
    return SVG_STATUS_SUCCESS;
}
int r_set_font_size(void *c, double size)
{
    trace(c, 0, 0, "set_font_size %g\n", size);
    return SVG_STATUS_SUCCESS;
}
int r_set_font_style(void *c, int style)
{
    trace(c, 0, 0, "set_font_style %d\n", style);
    return SVG_STATUS_SUCCESS;
}
int r_set_font_weight(void *c, unsigned int weight)
{
    trace(c, 0, 0, "set_font_weight %u\n", weight);
    return SVG_STATUS_SUCCESS;
}
int r_set_opacity(void *c, double v)
{
    trace(c, 0, 0, "set_opacity %g\n", v);
    return SVG_STATUS_SUCCESS;
}
int r_set_stroke_dash_array(void *c, const double *, int n)
{
    trace(c, 0, 0, "set_stroke_dash_array %d\n", n);
    return SVG_STATUS_SUCCESS;
}
int r_set_stroke_dash_offset(void *c, const svg_length_t *l)
{
    trace(c, 0, 0, "set_stroke_dash_offset %g\n", l ? l->value : 0.);
    return SVG_STATUS_SUCCESS;
}
int r_set_stroke_line_cap(void *c, int cap)
{
    trace(c, 0, 0, "set_stroke_line_cap %d\n", cap);
    return SVG_STATUS_SUCCESS;
}
int r_set_stroke_line_join(void *c, int join)
{
    trace(c, 0, 0, "set_stroke_line_join %d\n", join);
    return SVG_STATUS_SUCCESS;
}
int r_set_stroke_miter_limit(void *c, double v)
{
    trace(c, 0, 0, "set_stroke_miter_limit %g\n", v);
    return SVG_STATUS_SUCCESS;
}
int r_set_stroke_opacity(void *c, double v)
{
    trace(c, 0, 0, "set_stroke_opacity %g\n", v);
    return SVG_STATUS_SUCCESS;
}
int r_set_stroke_paint(void *c, const char *paint)
{
    trace(c, 0, 0, "set_stroke_paint %s\n", paint ? paint : "");
    return SVG_STATUS_SUCCESS;
}
int r_set_stroke_width(void *c, const svg_length_t *l)
{
    trace(c, 0, 0, "set_stroke_width %g\n", l ? l->value : 0.);
    return SVG_STATUS_SUCCESS;
}
int r_set_text_anchor(void *c, int anchor)
{
    trace(c, 0, 0, "set_text_anchor %d\n", anchor);
    return SVG_STATUS_SUCCESS;
}
// Changes the entry on top of the stack, the one opened by the latest push, so the effect ends
// when pop removes it.
int r_transform(void *c, double a, double b, double cc, double d, double e, double f)
{
    trace(c, 0, 0, "transform(%g,%g,%g,%g,%g,%g)\n", a, b, cc, d, e, f);
    if (state(c)->Creator_Adobe_Illustrator == 1) {
        // svgimport_buffer resets the stack to its base entry before rendering and pop leaves that
        // entry in place, so the index is at least 0.
        float *t = trans.currtrans[trans.num_transforms - 1].transform;
        t[0] *= (float)a;
        t[1] *= (float)b;
        t[2] *= (float)cc;
        t[3] *= (float)d;
        t[4] += (float)e;
        t[5] += (float)f;
    }
    return SVG_STATUS_SUCCESS;
}
// Points are not scaled to the view box. Its text is found by svg2zyn's own search instead, and
// rwb_import_svg may take the units per em from it.
int r_apply_viewbox(void *c, svg_view_box_t vb, const svg_length_t *, const svg_length_t *)
{
    trace(c, 0, 0, "apply_view_box %g %g %g %g\n", vb.x, vb.y, vb.width, vb.height);
    return SVG_STATUS_SUCCESS;
}
int r_set_viewport_dimension(void *c, const svg_length_t *w, const svg_length_t *h)
{
    trace(c, 0, 0, "set_viewport_dimension %g %g\n", w ? w->value : 0., h ? h->value : 0.);
    return SVG_STATUS_SUCCESS;
}
// Traced without adding to the outline, as are ellipses, text and images below. The lengths are
// read directly here, so unlike in the setters they must not be null.
int r_render_line(void *c, const svg_length_t *x1, const svg_length_t *y1, const svg_length_t *x2,
                  const svg_length_t *y2)
{
    trace(c, 0, 0, "render_line %g %g %g %g\n", x1->value, y1->value, x2->value, y2->value);
    return SVG_STATUS_SUCCESS;
}
// The contours are already in the buffer by way of the move, line, curve and close callbacks,
// which leaves nothing to do here.
int r_render_path(void *c)
{
    trace(c, 0, 0, "render_path\n");
    return SVG_STATUS_SUCCESS;
}
int r_render_ellipse(void *c, const svg_length_t *cx, const svg_length_t *cy, const svg_length_t *rx,
                     const svg_length_t *ry)
{
    trace(c, 0, 0, "render_ellipse %g %g %g %g\n", cx->value, cy->value, rx->value, ry->value);
    return SVG_STATUS_SUCCESS;
}
// Draws the rectangle as a contour of its own; the corner radii are traced but the corners stay
// square. With x 10, y 20, width 100 and height 50 the points are (10,20), (10,70), (110,70),
// (110,20) and (10,20) again.
int r_render_rect(void *c, const svg_length_t *x, const svg_length_t *y, const svg_length_t *w,
                  const svg_length_t *h, const svg_length_t *rx, const svg_length_t *ry)
{
    trace(c, 0, 0, "render_rect %g %g %g %g %g %g\n", x->value, y->value, w->value, h->value, rx->value, ry->value);
    // The fifth point repeats the first, which closes the contour without a call to
    // rwb_draw_closepath.
    const double px[5] = {x->value, x->value, x->value + w->value, x->value + w->value, x->value};
    const double py[5] = {y->value, y->value + h->value, y->value + h->value, y->value, y->value};
    if (!room(c, 5, true))
        return SVG_STATUS_INVALID_VALUE;
    for (int i = 0; i < 5; ++i) {
        float qx, qy;
        if (!point(c, px[i], py[i], &qx, &qy))
            return SVG_STATUS_INVALID_VALUE;
        if (i == 0)
            rwb_draw_moveto(state(c)->prwb, qx, qy);
        else
            rwb_draw_lineto(state(c)->prwb, qx, qy);
    }
    return SVG_STATUS_SUCCESS;
}
int r_render_text(void *c, const svg_length_t *x, const svg_length_t *y, const char *utf8)
{
    trace(c, 0, 0, "render_text %g %g %s\n", x->value, y->value, utf8 ? utf8 : "");
    return SVG_STATUS_SUCCESS;
}
int r_render_image(void *c, const char *, const svg_length_t *x, const svg_length_t *y, const svg_length_t *w,
                   const svg_length_t *h)
{
    trace(c, 0, 0, "render_image %g %g %g %g\n", x->value, y->value, w->value, h->value);
    return SVG_STATUS_SUCCESS;
}

// Filled by position, so the order must match the members of svg_render_engine_t. Several
// callbacks share a signature, such as r_set_opacity and r_set_stroke_opacity, and the compiler
// would accept them swapped.
const svg_render_engine_t engine = {
    r_begin_group, r_begin_element, r_end_element, r_end_group, r_move_to, r_line_to, r_curve_to,
    r_quadratic_curve_to, r_arc_to, r_close_path, r_set_color, r_set_fill_opacity, r_set_fill_paint,
    r_set_fill_rule, r_set_font_family, r_set_font_size, r_set_font_style, r_set_font_weight, r_set_opacity,
    r_set_stroke_dash_array, r_set_stroke_dash_offset, r_set_stroke_line_cap, r_set_stroke_line_join,
    r_set_stroke_miter_limit, r_set_stroke_opacity, r_set_stroke_paint, r_set_stroke_width, r_set_text_anchor,
    r_transform, r_apply_viewbox, r_set_viewport_dimension, r_render_line, r_render_path, r_render_ellipse,
    r_render_rect, r_render_text, r_render_image,
};

// The source needs no terminator, as it is usually a slice of the file's text. The copy belongs to
// the caller (svg_param_exit frees the block's texts) and is null when memory runs out.
char *copyText(const unsigned char *p, size_t n)
{
    char *s = static_cast<char *>(malloc(n + 1));
    if (s) {
        memcpy(s, p, n);
        s[n] = 0;
    }
    return s;
}

// The field's value: the glyph element's own attribute where it has one
// (an editable file's font element holds the units per em in horiz-adv-x
// and 0 in horiz-origin-x), else the first occurrence in the text.
void findField(char **field, const char *text, int32_t len, const char *attrname, bool glyphFirst)
{
    const int32_t n = (int32_t)strlen(attrname);
    const char *at = nullptr;
    if (glyphFirst) {
        for (const char *g = searchstring(text, len, "<glyph", 6); g && !at;) {
            const int32_t off = (int32_t)(g - text) + 6;
            // White space must follow the name, so that a longer element name beginning with
            // "<glyph" is passed over and the search goes on behind it.
            if (off < len && strchr(" \t\r\n", text[off])) {
                // Limits the search to this one tag, or to the rest of the text when no '>'
                // follows.
                const char *close = static_cast<const char *>(memchr(text + off, '>', (size_t)(len - off)));
                const int32_t tagLen = close ? (int32_t)(close - (text + off)) : len - off;
                at = searchstring(text + off, tagLen, attrname, n);
                // Only the first glyph element is looked at; if it lacks the attribute, the search
                // over the whole text below takes over.
                break;
            }
            g = off < len ? searchstring(text + off, len - off, "<glyph", 6) : nullptr;
        }
    }
    if (!at)
        at = searchstring(text, len, attrname, n);
    // A missing attribute gives an empty text, not null. fieldNumber falls back to its default for
    // both.
    if (!at) {
        *field = copyText(reinterpret_cast<const unsigned char *>(""), 0);
        return;
    }
    const unsigned char *start = reinterpret_cast<const unsigned char *>(at);
    const unsigned char *textEnd = reinterpret_cast<const unsigned char *>(text) + len;
    // Both quotes must lie within 49 bytes from the start of the name. For horiz-adv-x=" that
    // leaves 35 characters of value before the closing quote; with a longer one the field stays
    // null.
    const unsigned char *end = textEnd - start > 49 ? start + 49 : textEnd;
    int32_t lv = 0;
    const unsigned char *v = gaensefuesschen(start, end, &lv);
    if (v)
        *field = copyText(v, (size_t)lv);
}

// Reads the number at the start of the text and ignores what follows, so "1000px" gives 1000.
// Null, empty, unreadable and non-finite texts give def, and found lets a caller tell that from a
// value really present.
double fieldNumber(const char *text, double def, bool *found = nullptr)
{
    if (found)
        *found = false;
    if (!text || !*text)
        return def;
    char *end = nullptr;
    const double v = strtod(text, &end);
    if (end == text || !std::isfinite(v))
        return def;
    if (found)
        *found = true;
    return v;
}

// Rounds halves away from zero: 2.5 gives 3 and -2.5 gives -3.
double rnd(double v) { return v < 0 ? -std::floor(-v + 0.5) : std::floor(v + 0.5); }

} // namespace

extern "C" {

void svgimport_reset()
{
    memset(&trans, 0, sizeof trans);
    // One identity entry always stays at the bottom, so points pass unchanged until a transform
    // arrives and pop has a floor to stop at.
    trans.num_transforms = 1;
    const float id[6] = {1, 0, 0, 1, 0, 0};
    memcpy(trans.currtrans[0].transform, id, sizeof id);
    traceIndent = 0;
}

const svg_render_engine_t *svgimport_engine() { return &engine; }

void transformxy(float *x, float *y)
{
    // Before the first reset the stack is zeroed and has no entries, and the point is then left
    // alone. The upper bound is the size of currtrans.
    if (trans.num_transforms < 1 || trans.num_transforms > 20)
        return;
    for (int32_t i = 0; i < trans.num_transforms; ++i) {
        const float *t = trans.currtrans[i].transform;
        *x = *x * t[0] + t[4];
        *y = *y * t[3] + t[5];
    }
}

// The result points into the searched text and is not terminated, so it must be copied with its
// length while that text lives. An empty value, two quotes side by side, gives length 0 and a
// pointer that is not null.
const unsigned char *gaensefuesschen(const unsigned char *suchstart, const unsigned char *suchend, int32_t *lenvalue)
{
    if (!suchstart || !suchend || suchend <= suchstart)
        return nullptr;
    const unsigned char *q1 = static_cast<const unsigned char *>(memchr(suchstart, '"', (size_t)(suchend - suchstart)));
    if (!q1)
        return nullptr;
    const unsigned char *q2 =
        static_cast<const unsigned char *>(memchr(q1 + 1, '"', (size_t)(suchend - (q1 + 1))));
    if (!q2)
        return nullptr;
    if (lenvalue)
        *lenvalue = (int32_t)(q2 - q1 - 1);
    return q1 + 1;
}

int svgimport_buffer(const char *buffer, int32_t buffersize, SVG_IMPORT_STRUCT *psvgimport)
{
    // the transform stack back to its base entry alone
    const int32_t keepIndent = traceIndent;
    // The stack is shared by all imports, so entries left by an earlier document must go first.
    // The reset also clears the indentation, which is why that is saved and put back around it.
    svgimport_reset();
    traceIndent = keepIndent;
    if (!psvgimport || !psvgimport->prwb || buffersize < 0)
        return SVG_STATUS_INVALID_CALL;
    // The contour limit counts per document, so a reused import state starts again at zero.
    psvgimport->contours = 0;
    rwb_draw_begin(psvgimport->prwb);
    svg_t *svg = nullptr;
    int st = svg_create(&svg);
    // Each step runs only if the one before it succeeded, while svg_destroy below is reached on
    // every path.
    if (!st)
        st = svg_parse_buffer(svg, buffer, (size_t)buffersize);
    if (!st)
        st = svg_render(svg, &engine, psvgimport);
    if (!st) {
        // A coordinate beyond 16 bits (not finite, 1e30 say) is refused
        // before the contour header nests the contours: the outline goes
        // whole. An Illustrator document's points are mirrored in its page
        // box afterwards (y only; its box comes from its points too): there
        // only what no page can bring back is refused here.
        rwb_data *prwb = psvgimport->prwb;
        // A y of 40000 passes here in an Illustrator document; rwb_import_svg tests it against
        // 32767 once the outline has been mirrored.
        const float limit = psvgimport->Creator_Adobe_Illustrator == 1 ? 1e9f : 32767.f;
        bool inRange = true;
        // Written as "within the limit" rather than "beyond it", so that a NaN, which fails every
        // comparison, counts as out of range.
        for (int32_t i = 0; inRange && i < prwb->zqtot; ++i)
            inRange = std::fabs(prwb->x[i]) <= 32767.f && std::fabs(prwb->y[i]) <= limit;
        if (!inRange) {
            psvgimport->out_of_range = 1;
            rwb_copy_zqtot(prwb, 0);
        }
        // Builds the contour header, for an emptied outline too. After a failed parse or render it
        // is not called; rwb_import_svg then empties the buffer and updates the header itself.
        rwb_draw_end(prwb);
    }
    svg_destroy(svg);
    return st;
}

// Works in two passes over the same text: the metrics come from a plain text search, the outline
// from the SVG parser. After that the Illustrator box is taken out and the curve kind settled.
int32_t svg2zyn(const char *svgfilename, SVG_IMPORT_STRUCT *svgimp, SVG_PARAM *psvg)
{
    if (!svgfilename || !svgimp || !psvg || !svgimp->prwb)
        return 11;
    // Only a regular file within the limit: a FIFO or device would block or
    // never end.
    LIB_Input_Status in;
    // A file over the limit shares status 10 with running out of memory; every other refusal
    // counts as unreadable.
    if (!LIB_Input_Check(svgfilename, SVG_MAX_BYTES, &in))
        return in.Error == EFBIG ? 10 : 11;
    char *text = nullptr;
    int32_t len = 0, fst = 0;
    fileintobuffer(svgfilename, &text, &len, &fst);
    if (fst)
        return fst == 3 ? 10 : 11;
    // The terminator is needed by regexec and strchr below, which take C strings and no length.
    text[len] = 0; // the block holds 100 bytes more than the file
    // The name may stand anywhere in the file, even in a comment. The flag goes into both
    // structures: the import's one steers the transforms and the box search, the block's one is
    // what the export looks at.
    if (searchstring(text, len, "Adobe Illustrator", 17)) {
        svgimp->Creator_Adobe_Illustrator = 1;
        psvg->Creator_Adobe_Illustrator = 1;
    }
    // The leading space in " width" and " height" keeps longer names such as stroke-width from
    // matching. The two horiz- fields ask for the glyph element first, since an editable file has
    // different values on its font element.
    struct {
        char **field;
        const char *name;
        bool glyph;
    } fields[] = {{&psvg->fontfamily, "font-family", false}, {&psvg->horizoriginx, "horiz-origin-x", true},
                  {&psvg->horizadvx, "horiz-adv-x", true},   {&psvg->unitsperem, "units-per-em", false},
                  {&psvg->ascent, "ascent", false},          {&psvg->descent, "descent", false},
                  {&psvg->glyphname, "glyph-name", false},   {&psvg->vertoriginy, "vert-origin-y", false},
                  {&psvg->vertadvy, "vert-adv-y", false},    {&psvg->viewbox, "viewBox", false},
                  {&psvg->width, " width", false},           {&psvg->height, " height", false}};
    for (auto &f : fields) {
        // Old texts are released first, so the block can be filled again, but it must have gone
        // through svg_param_init before its first use.
        free(*f.field);
        *f.field = nullptr;
        findField(f.field, text, len, f.name, f.glyph);
    }
    int st = 0;
    // SVG does not render the content of <defs> directly, so the first path data found behind it
    // is copied into a small document of its own and that is drawn instead.
    const char *defs = searchstring(text, len, "<defs>", 6);
    if (defs) {
        static const char head[] =
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<svg version=\"1.1\" xml:space=\"preserve\" width=\"1000\" height=\"1000\" "
            "xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\">\n"
            "<g transform=\"scale(1,-1) translate(0,-880)\">\n<path d=";
        static const char tail[] = "\n</g>\n</svg>\n";
        static const char empty[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                    "<svg xmlns=\"http://www.w3.org/2000/svg\" "
                                    "xmlns:xlink=\"http://www.w3.org/1999/xlink\"></svg>\n";
        // The 1000 extra bytes hold the head and tail; the copied value is never longer than the
        // file.
        char *sub = static_cast<char *>(malloc((size_t)len + 1000));
        if (!sub) {
            ttErrorMessage("Not enough mem for alternate buf.\n");
            fifa(&text);
            return 10;
        }
        regex_t re;
        // White space is required before the d, so that "id=" is not taken for path data.
        if (regcomp(&re, "[\n\t ]d *=", REG_EXTENDED)) {
            free(sub);
            fifa(&text);
            return 12;
        }
        regmatch_t m;
        const char *from = nullptr, *to = nullptr;
        if (regexec(&re, defs, 1, &m, 0) == 0) {
            from = defs + m.rm_eo;
            to = strchr(from, '>');
        }
        regfree(&re);
        size_t n = 0;
        if (from && to) {
            // The slice runs from behind the equals sign through the '>', so it brings its own
            // quotes and tag end. From <glyph d="M0 0L10 0Z"/> the part "M0 0L10 0Z"/> lands
            // behind the head's <path d= and completes that tag.
            const size_t vlen = (size_t)(to - from) + 1;
            memcpy(sub, head, sizeof head - 1);
            n = sizeof head - 1;
            memcpy(sub + n, from, vlen);
            n += vlen;
            memcpy(sub + n, tail, sizeof tail - 1);
            n += sizeof tail - 1;
        } else if (!from && !to) {
            // With no path data at all an empty document is parsed, so a blank glyph comes out as
            // an outline without points and not as an error.
            memcpy(sub, empty, sizeof empty - 1);
            n = sizeof empty - 1;
        } else {
            free(sub);
            fifa(&text);
            return 13;
        }
        if ((size_t)len + 1000 < n) { // cannot happen: head and tail are short
            free(sub);
            fifa(&text);
            return 10;
        }
        if (svgimp->debugflag == 1)
            ttMessage("%.*s", (int)n, sub);
        st = svgimport_buffer(sub, (int32_t)n, svgimp);
        free(sub);
    } else {
        st = svgimport_buffer(text, len, svgimp);
    }
    // The fields hold copies of their own, so nothing refers to the text any more.
    fifa(&text);
    if (st) {
        ttErrorMessage("Parser error on input file. %d\n", st);
        return 14;
    }
    // Has to come before the box search, which would report the emptied outline as a file without
    // its rectangle.
    if (svgimp->out_of_range)
        return 0; // refused by rwb_import_svg, nothing drawn kept
    rwb_data *prwb = svgimp->prwb;
    if (svgimp->Creator_Adobe_Illustrator == 1) {
        int32_t n = prwb->zqtot;
        float x0 = 0, x1 = 0, y0 = 0, y1 = 0;
        if (n <= 0 || remove_rect(&n, prwb->k, prwb->x, prwb->y, svgimp->removeflag, &x0, &x1, &y0, &y1)) {
            ttErrorMessage("Could not find surrounding rect box in AI-SVG file.\n");
            return 1;
        }
        psvg->xminboxfound = x0;
        psvg->xmaxboxfound = x1;
        psvg->yminboxfound = y0;
        psvg->ymaxboxfound = y1;
        // When removing the box shortened the outline, the contour header still describes the old
        // points and is rebuilt.
        if (n != prwb->zqtot) {
            rwb_copy_zqtot(prwb, n);
            rwb_update_charheader(prwb, 0, 1);
        }
    }
    if (svgimp->bezier_used && svgimp->quadratics_used) {
        psvg->input_format = 0;
        return 15;
    }
    // An outline of straight lines alone counts as cubic.
    if (!svgimp->quadratics_used) {
        svgimp->bezier_used = 1;
        psvg->input_format = 2;
    } else {
        psvg->input_format = 1;
        // Gives the quadratic control points the label the rest of the library uses for curve
        // points; the kind of the outline now says how to read it.
        for (int32_t i = 0; i < prwb->zqtot; ++i)
            if (prwb->k[i] == 16)
                prwb->k[i] = 14;
    }
    return 0;
}

rwb_data *rwb_import_svg(const char *fname)
{
    SVG_PARAM par;
    svg_param_init(&par);
    SVG_IMPORT_STRUCT imp;
    // All flags and counters start at 0, including the debug output and the remove flag given to
    // remove_rect.
    memset(&imp, 0, sizeof imp);
    rwb_data *prwb = rwb_alloc();
    if (!prwb)
        return nullptr;
    imp.prwb = prwb;
    const int32_t s = svg2zyn(fname, &imp, &par);
    // A failed import may have left points behind, so the outline is emptied before the error is
    // set. Status 15 becomes RWBSIMP_MIXED_PATH_ERROR; the others have the same numbers in the
    // status list.
    if (s) {
        rwb_copy_zqtot(prwb, 0);
        rwb_update_charheader(prwb, 0, 1);
        rwb_set_other_error(prwb, s == 15 ? RWBSIMP_MIXED_PATH_ERROR : s);
        svg_param_exit(&par);
        return prwb;
    }
    int32_t st = rwb_copy_flags(prwb, imp.quadratics_used ? RWBS_KXY_QQ : RWBS_KXY_BE);
    if (!st) {
        // The units per em come from units-per-em, else from the height in the view box, else
        // 1000. A view box of "0 0 2048 1500" gives 1500.
        bool found = false;
        double kh = fieldNumber(par.unitsperem, 0, &found);
        if (!found || !(kh > 0)) {
            kh = 1000;
            if (par.viewbox && *par.viewbox) {
                double vb[4];
                int nv = 0;
                char *p = par.viewbox, *end = nullptr;
                while (nv < 4) {
                    // strtod skips white space but not commas, and SVG allows both between the
                    // numbers.
                    while (*p == ' ' || *p == ',' || *p == '\t' || *p == '\n' || *p == '\r')
                        ++p;
                    vb[nv] = strtod(p, &end);
                    if (end == p)
                        break;
                    p = end;
                    ++nv;
                }
                if (nv == 4 && std::isfinite(vb[3]) && vb[3] > 0)
                    kh = vb[3];
            }
        }
        // Also keeps the rounded value within the range of int32_t for the cast below.
        if (kh > 1e9)
            kh = 1000;
        // Undoes what rwb_fill_svg_param writes, xmin minus the bearing: with xmin 50 and an
        // origin of 0 the left side bearing is 50. The top one works the other way round: an
        // origin of 880 and a ymax of 700 give 180.
        const double lsb = (double)rwb_xmin(prwb) - fieldNumber(par.horizoriginx, 0);
        const double twid = fieldNumber(par.horizadvx, kh);
        const double tsb = fieldNumber(par.vertoriginy, 0) - (double)rwb_ymax(prwb);
        const double thig = fieldNumber(par.vertadvy, kh);
        st = rwb_copy_kh(prwb, (int32_t)rnd(kh));
        if (!st)
            st = rwb_copy_header_hv(prwb, rwb_zynnum(prwb), twid, lsb, thig, tsb);
        // Turns the outline upright about the top of the box that svg2zyn found, as y grows
        // downwards in SVG and upwards in a font.
        if (!st && imp.Creator_Adobe_Illustrator == 1)
            rwb_transform(prwb, 1, 1, 0, 0, -1, 0, par.ymaxboxfound);
        // No font table holds a coordinate beyond 16 bits: such an outline
        // (finite numbers in the text, 1e30 say) is refused whole.
        bool inRange = !imp.out_of_range;
        // Must follow the mirroring, because only now do an Illustrator outline's y values have
        // their final size.
        for (int32_t i = 0; !st && inRange && i < rwb_zqtot(prwb); ++i)
            inRange = std::fabs(prwb->x[i]) <= 32767.f && std::fabs(prwb->y[i]) <= 32767.f;
        if (!inRange) {
            rwb_copy_zqtot(prwb, 0);
            rwb_update_charheader(prwb, 0, 1);
            rwb_set_other_error(prwb, RWBSIMP_RANGE_ERROR);
        } else if (!st && imp.unsupported_path_element_found) {
            // Only a warning: unlike after the errors above, the outline and its metrics stay in
            // the buffer.
            rwb_set_other_error(prwb, RWBSIMP_UNKNOWN_PATH_WARNING);
        }
    }
    svg_param_exit(&par);
    return prwb;
}

} // extern "C"

// A code missing from the table still gives a printable text, so callers need no null test.
const char *rwb_svg_import_status_text(int32_t other)
{
    const char *text = utilStatusText(RWBSIMP_STATUS_TABLE, other);
    return text ? text : "unknown status";
}
