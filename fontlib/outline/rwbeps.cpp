// EPS export and import of one glyph outline.
#include "rwbeps.h"

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdarg>
#include <cstring>
#include <ctime>
#include <locale.h>
#include <vector>

#include "epsmain.h"
#include "ttmessage.h"
#include "zqkern.h"

namespace {

// Numbers are written in the C locale whatever the process's locale is.
locale_t cLocale()
{
    // The locale object is built on the first call and kept for the life of the process. A null
    // result is passed on, and print then writes in whatever locale is current.
    static locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}

bool print(void *ctx, const char *fmt, ...) __attribute__((format(printf, 2, 3)));
bool print(void *ctx, const char *fmt, ...)
{
    EPSFile *f = static_cast<EPSFile *>(ctx);
    // A context without an open stream makes this a quiet no-op, so a writer called after a failed
    // eps_begin or after eps_end touches nothing.
    if (!f || !f->fp)
        return false;
    locale_t c = cLocale();
    // uselocale switches the calling thread alone, so other threads keep their number format.
    // Under a locale with a decimal comma, 0.5 would come out as 0,5, which PostScript cannot read
    // as one number. The old locale has to be put back before returning.
    locale_t old = c ? uselocale(c) : static_cast<locale_t>(nullptr);
    va_list ap;
    va_start(ap, fmt);
    const int n = std::vfprintf(f->fp, fmt, ap);
    va_end(ap);
    if (c)
        uselocale(old);
    return n >= 0;
}

// A DSC comment's text on one line: control characters become blanks, so
// that no text of a font or file name can end the comment.
std::string commentText(const char *s)
{
    std::string t = s ? s : "";
    // The cast matters where char is signed: a byte such as 0xE9 would otherwise be negative,
    // compare below 32 and be blanked. With it, bytes from 128 up pass unchanged.
    for (char &ch : t)
        if (static_cast<unsigned char>(ch) < 32 || ch == 127)
            ch = ' ';
    return t;
}

// "Thu Dec 17 08:31:22 2026": local time, English names.
std::string creationDate()
{
    static const char *const days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char *const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const time_t now = time(nullptr);
    struct tm t;
    // If the conversion fails, the zeroed fields still give a well-formed line, "Sun Jan  0
    // 00:00:00 1900", instead of reading an unset struct.
    if (!localtime_r(&now, &t))
        std::memset(&t, 0, sizeof t);
    char buf[64];
    // The double modulo keeps both table indexes in range even for a negative field: -1 for the
    // weekday gives (-1 + 7) % 7 = 6, "Sat".
    std::snprintf(buf, sizeof buf, "%s %s %2d %02d:%02d:%02d %d", days[(t.tm_wday % 7 + 7) % 7],
                  months[(t.tm_mon % 12 + 12) % 12], t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec, t.tm_year + 1900);
    return buf;
}

// Converting a double that does not fit the integer type is undefined, so NaN, infinities and
// magnitudes from 1e15 up become 0. Smaller values are cut toward zero, which changes nothing
// after the floor or ceil of the caller.
long long whole(double v) { return std::isfinite(v) && std::fabs(v) < 1e15 ? static_cast<long long>(v) : 0; }

// fp is borrowed from the save file in out, so both are dropped together; a stale fp would let
// print write to a stream whose owner is gone.
void discard(EPSFile *f)
{
    f->out.reset();
    f->fp = nullptr;
}

} // namespace

extern "C" {

// The initialiser is positional and must follow the member order of EPSCallBacks. eps_move and
// eps_line have the same signature, so swapping them would compile without a warning.
EPSCallBacks epsFileCallBacks = {eps_begin, eps_move, eps_line, eps_curve, eps_end};

int eps_begin(void *ctx, rwb_data *prwb, const char *creator, const char *title, const char *fname)
{
    EPSFile *f = static_cast<EPSFile *>(ctx);
    if (!f || !fname || !*fname)
        return RWBSEXP_EPS_OPEN_ERR;
    f->out.reset(new LIB_Save_File(fname));
    // The failure is reported before discard, because ttSaveFailure needs the save file that
    // discard destroys.
    if (!f->out->Open()) {
        ttSaveFailure(*f->out);
        discard(f);
        return RWBSEXP_EPS_OPEN_ERR;
    }
    f->fp = f->out->File();
    const double xmin = rwb_xmin(prwb), xmax = rwb_xmax(prwb), ymin = rwb_ymin(prwb), ymax = rwb_ymax(prwb);
    print(f, "%%!PS-Adobe-2.0 EPSF-3.0\n");
    // The box is rounded outward so that no part of the glyph falls outside it: x from -0.3 to
    // 10.2 gives -1 and 11. It is in points because rwb_export_eps passes the copy it has already
    // scaled.
    print(f, "%%%%BoundingBox:  %lld %lld %lld %lld\n", whole(std::floor(xmin)), whole(std::floor(ymin)),
          whole(std::ceil(xmax)), whole(std::ceil(ymax)));
    print(f, "%%%%Creator: %s\n", commentText(creator).c_str());
    print(f, "%%%%Title: %s\n", commentText(title).c_str());
    print(f, "%%%%CreationDate: %s\n", creationDate().c_str());
    // These lines are printed through %s, so their percent signs stand as written, while the
    // format strings above must double them. The dictionary has room for the seven operators
    // defined here. The begin in the setup section stays open until the end written by eps_end,
    // and the single newpath there collects all contours for one fill.
    static const char *const prolog[] = {"%%DocumentProcessColors: Black",
                                         "%%DocumentSuppliedResources: procset rwbinterexp_1.0 0 1",
                                         "%%EndComments",
                                         "%%BeginProlog",
                                         "%%BeginResource: procset rwbinterexp_1.0 0 1",
                                         "/rwbinterexp_1.0 dup 7 dict def load begin",
                                         "% color operators",
                                         "/g {setgray} def",
                                         "% graphic state operators",
                                         "/w {setlinewidth} def",
                                         "% path construction operators",
                                         "/n {newpath} def",
                                         "/c {curveto} def",
                                         "/l {lineto} def",
                                         "/m {moveto} def",
                                         "% path painting operators",
                                         "/f {fill} def",
                                         "end",
                                         "%%EndResource",
                                         "%%EndProlog",
                                         "%%BeginSetup",
                                         "rwbinterexp_1.0 begin",
                                         "n",
                                         "%%EndSetup",
                                         "0 w",
                                         "0.000 g"};
    for (const char *line : prolog)
        print(f, "%s\n", line);
    return 0;
}

// A write that fails shows when the file is closed (eps_end).
int eps_move(void *ctx, double x, double y)
{
    // %g keeps six significant digits, so 425.19684 is written as 425.197.
    print(ctx, "%g %g m\n", x, y);
    return 0;
}

int eps_line(void *ctx, double x, double y)
{
    print(ctx, "%g %g l\n", x, y);
    return 0;
}

int eps_curve(void *ctx, double x1, double y1, double x2, double y2, double x3, double y3)
{
    // The start of the curve is PostScript's current point, so just the two control points and the
    // end point are written.
    print(ctx, "%g %g %g %g %g %g c\n", x1, y1, x2, y2, x3, y3);
    return 0;
}

int eps_end(void *ctx)
{
    EPSFile *f = static_cast<EPSFile *>(ctx);
    if (!f || !f->fp)
        return RWBSEXP_EPS_CLOSE_ERR;
    // One fill paints all contours as a single path. PostScript's fill uses the nonzero winding
    // rule, so holes stay open because rwb_export_eps has set the contour directions beforehand.
    print(f, "f\n%%%%Trailer\nend\nshowpage\n%%%%EOF\n\n");
    // fp is cleared before the commit, so a second eps_end returns the close error instead of
    // committing again.
    f->fp = nullptr;
    const bool ok = f->out && f->out->Commit();
    if (!ok && f->out)
        ttSaveFailure(*f->out);
    f->out.reset();
    return ok ? 0 : RWBSEXP_EPS_CLOSE_ERR;
}

int eps_export(void *ctx, EPSCallBacks *pcb, rwb_data *prwb, const char *creator, const char *title,
               const char *fname)
{
    if (!pcb)
        return RWBS_INVAL_ARG;
    // When begin fails, end is not called: the file writer has already dropped its file by then.
    int st = pcb->begin(ctx, prwb, creator, title, fname);
    if (st)
        return st;
    const int32_t n = rwb_zqtot(prwb);
    const int16_t *k = n > 0 ? prwb->k : nullptr;
    const float *x = n > 0 ? prwb->x : nullptr, *y = n > 0 ? prwb->y : nullptr;
    bool pathError = false;
    for (int32_t i = 0; i < n; i++) {
        switch (k[i]) {
        case 12:
            pcb->move(ctx, x[i], y[i]);
            break;
        case 13:
        case 15:
            pcb->line(ctx, x[i], y[i]);
            break;
        case 14:
            // The bound is tested first so that the two labels ahead are not read past the end.
            // For labels 14 14 14 13 the first point fails the test and becomes a line, then the
            // remaining three form a curve. Skipping two here plus the loop's own step continues
            // after the curve's end point.
            if (i + 2 < n && k[i + 1] == 14 && (k[i + 2] == 13 || k[i + 2] == 15)) {
                pcb->curve(ctx, x[i], y[i], x[i + 1], y[i + 1], x[i + 2], y[i + 2]);
                i += 2;
            } else {
                pcb->line(ctx, x[i], y[i]);
                pathError = true;
            }
            break;
        // Points with other labels are passed over without marking a path error.
        default:
            break;
        }
    }
    st = pcb->end(ctx);
    if (st)
        return st;
    return pathError ? RWBSEXP_EPS_PATH_ERR : 0;
}

int rwb_export_eps(rwb_data *prwb, const char *creator, const char *title, const char *fname)
{
    // An outline with a coordinate that is not finite cannot be written:
    // said so before any step works on it or a file is made.
    if (prwb && rwb_k(prwb) && rwb_x(prwb) && rwb_y(prwb)) {
        const int32_t n = rwb_zqtot(prwb);
        for (int32_t i = 0; i < n; i++)
            if (prwb->k[i] >= 0 && !(std::isfinite(prwb->x[i]) && std::isfinite(prwb->y[i])))
                return RWBSEXP_EPS_RANGE_ERR;
    }
    // All later steps change the copy, which is freed on every path below. A null outline ends
    // here too, with the same status as a failed copy.
    rwb_data *copy = prwb ? rwb_dup(prwb) : nullptr;
    if (!copy)
        return RWBS_NO_MEMORY;
    int st = rwb_convert(copy, rwb_kh(copy, 1000), RWBS_KXY_BE);
    if (!st) {
        rwb_set_seltype(copy, RWBS_SEL_CNT);
        // A failed selection may leave the buffer's status at 0; RWBS_NO_MEMORY then stands in, so
        // that the steps below are still skipped.
        if (!rwb_sel(copy, 3))
            st = rwb_ista(copy) ? rwb_ista(copy) : RWBS_NO_MEMORY;
        else
            rwb_invert_sel(copy);
    }
    if (!st)
        st = rwb_sense_of_rotation(copy, 5);
    if (!st)
        st = rwb_sort_contours(copy, 0);
    if (!st) {
        const int32_t kh = rwb_kh(copy, 1000);
        // 150 mm is 150 / 25.4 * 72 = 425.19684 points. A body of 1000 units gives about 0.4252
        // points per unit.
        const float fact = 425.19684f / static_cast<float>(kh);
        // The shift puts the left edge at the left side bearing, measured from the origin. With
        // xmin 200, lsb 50 and 0.4252 points per unit, dx is -63.78, and the left edge moves from
        // 85.04 to 21.26, which is 50 units.
        const float dx = static_cast<float>((rwb_lsb(copy) - rwb_xmin(copy)) * fact);
        rwb_transform(copy, 1, fact, 0, 0, fact, dx, 0);
        EPSFile file;
        st = eps_export(&file, &epsFileCallBacks, copy, creator, title, fname);
        discard(&file);
    }
    rwb_free(&copy);
    return st;
}

namespace {

// A refused import keeps its status and hands back no points.
void refuse(rwb_data *b, int32_t status)
{
    b->zqtot = 0;
    rwb_set_other_error(b, status);
}

} // namespace

double rwb_eps_reach(const rwb_data *b)
{
    // A refused or empty buffer gives 0, which passes the range test in rwb_fit_eps at any
    // accepted factor.
    if (!b || rwb_ista(b) || rwb_zqtot(b) <= 0)
        return 0;
    return std::max({std::fabs(rwb_xmin(b)), std::fabs(rwb_xmax(b)), std::fabs(rwb_ymin(b)), std::fabs(rwb_ymax(b))});
}

int32_t rwb_fit_eps(rwb_data *b, double factor)
{
    if (!b)
        return RWBS_NO_RWB_DATA;
    if (int32_t st = rwb_ista(b))
        return st;
    if (!std::isfinite(factor) || factor <= 0 || factor > 1e6) {
        refuse(b, EPS2BE_RANGE);
        // The result is read back from the buffer because its status is not the driver's number:
        // 21 is kept there as 1021.
        return rwb_ista(b);
    }
    // The outline's coordinates are 16-bit font units: an outline that
    // reaches beyond them at the chosen scale is refused, not clamped.
    const double reach = rwb_eps_reach(b) * factor;
    // The finite test is needed as well, since a NaN would compare false with 32767 and slip
    // through. A reach of 20000 passes at factor 1.5 (30000) and is refused at factor 2 (40000).
    if (!std::isfinite(reach) || reach > 32767) {
        refuse(b, EPS2BE_RANGE);
        return rwb_ista(b);
    }
    if (factor != 1 && rwb_zqtot(b) > 0) {
        const float f = static_cast<float>(factor);
        rwb_transform(b, 1, f, 0, 0, f, 0, 0);
    }
    return rwb_ista(b);
}

rwb_data *rwb_import_eps(const char *fname, double kh)
{
    rwb_data *b = rwb_read_eps(fname, kh);
    // Factor 1 moves no point and leaves just the range check. The result is also kept in the
    // buffer's status, so the return value is not needed.
    if (b)
        rwb_fit_eps(b, 1);
    return b;
}

rwb_data *rwb_read_eps(const char *fname, double kh)
{
    rwb_data *b = rwb_alloc();
    if (!b)
        return nullptr;
    // The reader fills the arrays up to their capacity; the outline gets
    // the room it needs at the end.
    if (rwb_reserve_work(b) || !rwb_k(b) || !rwb_x(b) || !rwb_y(b))
        return b;
    const int32_t s = eps2be_test(fname, rwb_head(b), b->k, b->x, b->y, rwb_zqmax(b));
    if (s) {
        refuse(b, s);
        return b;
    }
    int32_t n = 0;
    rwb_char_header(b, 0, nullptr, nullptr, nullptr, &n, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                    nullptr, nullptr, nullptr);
    // The count is used as an index bound from here on, so one outside the arrays is treated as an
    // empty outline.
    if (n < 0 || n > rwb_zqmax(b))
        n = 0;
    // Every contour ends on a copy of its start: a painted subpath that was
    // left open is closed by a straight line, as the fill paints it.
    // The contours (their starts, and whether each needs its closing point)
    // are found first; then, the arrays grown to the closed count, they are
    // moved up in place, the last contour first, so that no point is
    // overwritten before it has moved.
    auto closes = [b](int32_t a, int32_t e) {
        const float x0 = b->x[a], y0 = b->y[a];
        // True when a closing point is missing. The tolerance grows with the coordinate: a start
        // at x = 999 allows an end within 0.01. A contour of a single point also gets a closing
        // point.
        return !(e - a >= 2 && std::fabs(b->x[e - 1] - x0) <= (std::fabs(x0) + 1) * 1e-5f &&
                 std::fabs(b->y[e - 1] - y0) <= (std::fabs(y0) + 1) * 1e-5f);
    };
    std::vector<int32_t> starts;
    int32_t closings = 0;
    for (int32_t a = 0; a < n;) {
        int32_t e = a + 1;
        while (e < n && b->k[e] != 12)
            e++;
        starts.push_back(a);
        // The bool adds 0 or 1. The second pass asks closes again and must get the same answers,
        // or the shifts would no longer add up to this count.
        closings += closes(a, e);
        a = e;
    }
    int32_t st = n > 0 ? rwb_check_lkxy(b, 1, n + closings) : 0;
    if (!st && n > 0) {
        // Take three contours of 4 points, the first and third open: closings is 2. The third
        // moves up by 1 to 9..12 and closes at 13, the second moves by 1 to 5..8, and the first
        // stays at 0..3 and closes at 4.
        int32_t shift = closings;
        for (size_t c = starts.size(); c-- > 0;) {
            const int32_t a = starts[c], e = c + 1 < starts.size() ? starts[c + 1] : n;
            const bool close = closes(a, e);
            // The start is saved before the move, which may overwrite its old place.
            const float x0 = b->x[a], y0 = b->y[a];
            shift -= close;
            const size_t len = static_cast<size_t>(e - a);
            if (shift > 0) {
                std::memmove(b->k + a + shift, b->k + a, sizeof(int16_t) * len);
                std::memmove(b->x + a + shift, b->x + a, sizeof(float) * len);
                std::memmove(b->y + a + shift, b->y + a, sizeof(float) * len);
            }
            const int32_t last = e + shift - 1;
            if (close) {
                b->k[last + 1] = 13;
                b->x[last + 1] = x0;
                b->y[last + 1] = y0;
            } else {
                // An end within the tolerance is set to the start's exact values, so that later
                // tests for equality see a closed contour.
                b->x[last] = x0;
                b->y[last] = y0;
            }
        }
        n += closings;
        st = rwb_copy_kxy(b, n, b->k, b->x, b->y);
    }
    float xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    if (!st && n > 0) {
        // Both ranges in one pass over the points.
        real r[4];
        weite4xy(b->k, b->x, b->y, n, r);
        xmin = r[0], xmax = r[1], ymin = r[2], ymax = r[3];
        // After this the box starts at 0, 0, but xmin to ymax keep their old values; the code
        // below uses just their differences.
        for (int32_t i = 0; i < n; i++) {
            b->x[i] -= xmin;
            b->y[i] -= ymin;
        }
    }
    if (!st) {
        double w = static_cast<double>(xmax) - xmin, h = static_cast<double>(ymax) - ymin, zero = 0;
        rwb_char_header(b, 1, nullptr, nullptr, nullptr, nullptr, &w, &zero, &w, &zero, &zero, &w, &zero, &h,
                        nullptr);
    }
    // The limit of 1e9 keeps the rounded value inside 32 bits. A body that is not finite or is too
    // large becomes 0, and 1000.5 becomes 1001.
    const int32_t body = std::isfinite(kh) && std::fabs(kh) < 1e9 ? static_cast<int32_t>(std::lround(kh)) : 0;
    if (!st)
        st = rwb_copy_zqtot(b, n);
    if (!st)
        st = rwb_copy_flags(b, RWBS_KXY_BE);
    if (!st)
        st = rwb_copy_kh(b, body);
    if (!st)
        st = rwb_copy_header_hv(b, rwb_zynnum(b), static_cast<double>(xmax) - xmin, 0, body, 0);
    if (st)
        return b;
    // This is 2540 / 72: an inch is 72 points or 2540 hundredths of a millimetre.
    const float f = static_cast<float>(35.27777777777778);
    // Points to 1/100 mm; the range of font units is rwb_fit_eps's check, at
    // the scale the user chooses.
    const double reach = std::max(static_cast<double>(xmax) - xmin, static_cast<double>(ymax) - ymin) * f;
    // The extent is worked out in double, so a huge box is caught here without overflowing. The
    // bound of 1e30 lies well below the largest float, about 3.4e38, so the scaled coordinates
    // stay finite.
    if (!std::isfinite(reach) || reach > 1e30) {
        refuse(b, EPS2BE_RANGE);
        return b;
    }
    rwb_scale(b, 1, f, f);
    // The buffer's total width goes with the header words it was scaled in.
    rwb_copy_twid(b, static_cast<double>(rwb_head(b)[8]));
    rwb_update_charheader(b, 0, 0);
    rwb_trim(b, 0, 0);
    return b;
}

} // extern "C"
