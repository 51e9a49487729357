// SVG path data to absolute render engine calls.
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "svg.h"
#include "svgkitint.h"

namespace svgkit {

namespace {

// Turns an SVG path string into absolute drawing calls on a render engine. NumberReader is a
// cursor over the text: its methods skip blanks and commas first, and number and flag move past a
// value only when they accept it. svg_path_render loops over commands, reads their arguments
// through that reader, adds the current point for relative ones and then calls the engine. The
// current point, subpath start, last control point and last command carry over from one command to
// the next, so the order of their updates matters.
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

} // namespace

void NumberReader::skipSeparators()
{
    while (*p && (isSpace(*p) || *p == ','))
        ++p;
}

// The text is scanned by hand first, and strtod sees only the copied token. On refusal p stays at
// the start of the token. Numbers may touch: "1.5.5-2" reads as 1.5, .5 and -2 in three calls.
bool NumberReader::number(double *v)
{
    skipSeparators();
    // sign, digits, fraction, exponent; strtod alone would also take "inf",
    // "nan" and hexadecimal forms
    const char *s = p;
    const char *q = s;
    if (*q == '+' || *q == '-')
        ++q;
    bool digits = false;
    while (*q >= '0' && *q <= '9') {
        ++q;
        digits = true;
    }
    if (*q == '.') {
        ++q;
        while (*q >= '0' && *q <= '9') {
            ++q;
            digits = true;
        }
    }
    if (!digits)
        return false;
    // The exponent is taken only when a digit follows it; otherwise the number ends before the
    // letter, which is left for the next read.
    if (*q == 'e' || *q == 'E') {
        const char *e = q + 1;
        if (*e == '+' || *e == '-')
            ++e;
        if (*e >= '0' && *e <= '9') {
            while (*e >= '0' && *e <= '9')
                ++e;
            q = e;
        }
    }
    char buf[64];
    const size_t n = (size_t)(q - s);
    // A token of 64 characters or more is refused, not cut, since buf also needs its terminator.
    if (n >= sizeof buf)
        return false;
    memcpy(buf, s, n);
    buf[n] = 0;
    const double d = strtod(buf, nullptr);
    // Syntax alone does not bound the value: "1e400" scans well but overflows to infinity and is
    // refused here.
    if (!std::isfinite(d))
        return false;
    *v = d;
    p = q;
    return true;
}

// Takes exactly one character, because flags may be written with nothing between them and the next
// number.
bool NumberReader::flag(int *f)
{
    skipSeparators();
    if (*p != '0' && *p != '1')
        return false;
    *f = *p - '0';
    ++p;
    return true;
}

bool NumberReader::atNumber()
{
    skipSeparators();
    return (*p >= '0' && *p <= '9') || *p == '.' || *p == '-' || *p == '+';
}

} // namespace svgkit

using svgkit::NumberReader;

// A null path or engine gives success with no calls. Malformed data also returns success, so a
// caller cannot tell a truncated path from a complete one; only an engine status is passed on as
// an error.
extern "C" int svg_path_render(const char *d, const svg_render_engine_t *e, void *closure)
{
    if (!d || !e)
        return SVG_STATUS_SUCCESS;
    NumberReader r{d};
    double cx = 0, cy = 0;  // current point
    double sx = 0, sy = 0;  // start of the subpath
    double qx = 0, qy = 0;  // last control point (for S and T)
    char prev = 0;          // last command, upper case
    char cmd = 0;
    int st = SVG_STATUS_SUCCESS;
// Skips a null operation and leaves svg_path_render at the first non-zero status. It needs at
// least one argument after the closure, which is why close_path is called by hand below.
#define SVG_CALL(op, ...)                                                                                             \
    do {                                                                                                              \
        if (e->op && (st = e->op(closure, __VA_ARGS__)) != SVG_STATUS_SUCCESS)                                        \
            return st;                                                                                                \
    } while (0)
    for (;;) {
        r.skipSeparators();
        // The end test must come before strchr, which would also match the terminating null.
        if (!*r.p)
            break;
        if (std::strchr("MmLlHhVvCcSsQqTtAaZz", *r.p)) {
            cmd = *r.p++;
        } else if (!cmd || !r.atNumber() || cmd == 'Z' || cmd == 'z') {
            // Without a letter the previous command repeats with new numbers. That needs an
            // earlier command, and a close cannot repeat as it takes no numbers.
            break;  // malformed: stop here
        }
        const bool rel = cmd >= 'a';
        const char up = (char)(rel ? cmd - 32 : cmd);
        // A drawing command right after a close starts the next subpath at
        // the closed one's start.
        if (prev == 'Z' && up != 'M' && up != 'Z')
            SVG_CALL(move_to, cx, cy);
        const double ox = rel ? cx : 0, oy = rel ? cy : 0;
        double a[7];
        int f1 = 0, f2 = 0;
        switch (up) {
        case 'Z':
            if (e->close_path && (st = e->close_path(closure)) != SVG_STATUS_SUCCESS)
                return st;
            // The current point returns to the subpath start, so a relative command after the
            // close counts from there.
            cx = sx;
            cy = sy;
            prev = 'Z';
            continue;
        case 'M':
            if (!r.number(&a[0]) || !r.number(&a[1]))
                return SVG_STATUS_SUCCESS;
            cx = ox + a[0];
            cy = oy + a[1];
            sx = cx;
            sy = cy;
            SVG_CALL(move_to, cx, cy);
            // "m1 2 3 4" gives move_to(1, 2) and then line_to(4, 6): the second pair is relative
            // to the point just reached.
            cmd = rel ? 'l' : 'L';  // further pairs are lines
            prev = 'M';
            continue;
        case 'L':
            if (!r.number(&a[0]) || !r.number(&a[1]))
                return SVG_STATUS_SUCCESS;
            cx = ox + a[0];
            cy = oy + a[1];
            SVG_CALL(line_to, cx, cy);
            break;
        case 'H':
            if (!r.number(&a[0]))
                return SVG_STATUS_SUCCESS;
            cx = ox + a[0];
            SVG_CALL(line_to, cx, cy);
            break;
        case 'V':
            if (!r.number(&a[0]))
                return SVG_STATUS_SUCCESS;
            cy = oy + a[0];
            SVG_CALL(line_to, cx, cy);
            break;
        case 'C':
        case 'S': {
            double x1, y1;
            int i = 0;
            if (up == 'C') {
                if (!r.number(&a[0]) || !r.number(&a[1]))
                    return SVG_STATUS_SUCCESS;
                x1 = ox + a[0];
                y1 = oy + a[1];
            } else {
                // the reflection of the previous cubic's second control point
                x1 = prev == 'C' ? 2 * cx - qx : cx;
                y1 = prev == 'C' ? 2 * cy - qy : cy;
            }
            // x1 and y1 are already computed, so a[0] to a[3] can be reused for the second control
            // point and the end point.
            for (i = 0; i < 4; ++i)
                if (!r.number(&a[i]))
                    return SVG_STATUS_SUCCESS;
            const double x2 = ox + a[0], y2 = oy + a[1], x3 = ox + a[2], y3 = oy + a[3];
            SVG_CALL(curve_to, x1, y1, x2, y2, x3, y3);
            // Kept in absolute form for a following S. After "M0 0C0 10 10 10 10 0" the control
            // point is (10, 10) and the current point (10, 0), so S starts with (10, -10).
            qx = x2;
            qy = y2;
            cx = x3;
            cy = y3;
            prev = 'C';
            continue;
        }
        case 'Q':
        case 'T': {
            double x1, y1;
            if (up == 'Q') {
                if (!r.number(&a[0]) || !r.number(&a[1]))
                    return SVG_STATUS_SUCCESS;
                x1 = ox + a[0];
                y1 = oy + a[1];
            } else {
                // Only a preceding Q or T supplies a point to reflect; after another command the
                // control point is the current point.
                x1 = prev == 'Q' ? 2 * cx - qx : cx;
                y1 = prev == 'Q' ? 2 * cy - qy : cy;
            }
            if (!r.number(&a[0]) || !r.number(&a[1]))
                return SVG_STATUS_SUCCESS;
            const double x2 = ox + a[0], y2 = oy + a[1];
            SVG_CALL(quadratic_curve_to, x1, y1, x2, y2);
            // The control point is stored even when T derived it, so chained T commands keep
            // alternating. "M0 0Q5 10 10 0T20 0T30 0" uses (5, 10), (15, -10) and (25, 10).
            qx = x1;
            qy = y1;
            cx = x2;
            cy = y2;
            prev = 'Q';
            continue;
        }
        case 'A':
            // The flags go through flag() because number() would swallow joined digits: in "a5 5 0
            // 0110 0" they are 0 and 1, followed by the end point 10, 0. Radii and rotation are
            // passed on as written.
            if (!r.number(&a[0]) || !r.number(&a[1]) || !r.number(&a[2]) || !r.flag(&f1) || !r.flag(&f2) ||
                !r.number(&a[3]) || !r.number(&a[4]))
                return SVG_STATUS_SUCCESS;
            cx = ox + a[3];
            cy = oy + a[4];
            SVG_CALL(arc_to, a[0], a[1], a[2], f1, f2, cx, cy);
            break;
        default:
            return SVG_STATUS_SUCCESS;
        }
        // Reached by L, H, V and A only; recording them here stops a later S or T from reflecting
        // an old control point.
        prev = up;
    }
#undef SVG_CALL
    return SVG_STATUS_SUCCESS;
}
