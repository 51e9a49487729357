// Extreme points of ZQ contours: each run of curve points is refitted, its
// over-long bends split, and the missing horizontal and vertical extremes
// brought in, by moving a nearby curve point onto the extreme or inserting a
// new curve point.  The shift tolerance is a percentage of the segment.
#include "zqimprove.h"

#include <cmath>
#include <cstring>

namespace {

// Puts the horizontal and vertical extremes of a contour onto curve points, one run at a time.
// konext_ finds a run, refits it and hands it to culoop2_, which takes an extreme per segment from
// krext_, lets replex2_ move or insert a point and then refits again. The routines share this
// block: ew.iend is where the search for the next run resumes, and ew.i is the segment in hand. An
// insertion lengthens both run and contour, so their end indices travel by reference.
struct ExtremeWork {
    integer ianf, iend, i, pass, ians, kr;
    real xe, ye, dd, sh;
} ew;

}  // namespace

extern "C" {

int replex2_(shortint *ke, real *x, real *y, real *xext, real *yext, integer *a, integer *zqmax,
             integer *zqtot, integer *ianf, integer *iend, integer *koanf, integer *koend,
             real *tol)
{
    (void)ianf;
    ZqA1<shortint> K{ke};
    ZqA1<real> X{x}, Y{y};
    const integer i = *a;
    const real ex = *xext, ey = *yext;
    real dx = X(i + 1) - X(i), dy = Y(i + 1) - Y(i), len = std::sqrt(dx * dx + dy * dy);
    if (len == 0.f) return 0;
    // Position of E along the chord, in percent.
    ew.dd = 100.f * ((ex - X(i)) * dx + (ey - Y(i)) * dy) / (len * len);
    // An extreme projecting 3 percent before the start counts like one 3 percent after it.
    ew.dd = std::fabs(ew.dd);
    // Written back to the caller: 80 becomes 20 and stays 20 for later calls.
    if (*tol > 50.f) *tol = 100.f - *tol;
    const real t = *tol, dd = ew.dd;
    auto r = [](real v) { return std::round(v); };
    const bool shares = r(ex) == r(X(i)) || r(ex) == r(X(i + 1)) || r(ey) == r(Y(i)) ||
                        r(ey) == r(Y(i + 1));
    // With a tolerance of 20, an extreme between 20 and 80 percent is dropped when a rounded
    // coordinate equals one of an end's, as 699.6 does beside 700.
    if (dd >= t && dd <= 100.f - t && shares) return 0;
    if (dd < t) {
        if (K(i) == 14) {
            X(i) = ex, Y(i) = ey;
            return 0;
        }
        // A closed contour repeats its start at koend; both copies must move together or the
        // contour opens.
        if (K(i) == 12 && i == *koanf && K(*koend) == 14) {
            X(i) = ex, Y(i) = ey;
            X(*koend) = ex, Y(*koend) = ey;
            return 0;
        }
        // The start could not be moved, and a new point here would lie within a twentieth of the
        // chord from it.
        if (dd < 5.f) return 0;
    } else if (dd > 100.f - t) {
        if (K(i + 1) == 14) {
            X(i + 1) = ex, Y(i + 1) = ey;
            if (i + 1 == *koend) X(*koanf) = ex, Y(*koanf) = ey;
            return 0;
        }
        if (dd > 95.f) return 0;
    }
    integer one = 1, st;
    shortint lab = 14;
    real px = ex, py = ey;
    insert_(a, &one, zqtot, zqmax, &px, &py, &lab, x, y, ke, &st);
    if (st) return 0;  // no room: the run and contour keep their bounds
    ++*iend;
    ++*koend;
    return 0;
}

int culoop2_(integer *ianf, integer *iend, integer *koanf, integer *koend, shortint *ke, real *x,
             real *y, real *c, real *s, real *g, real *c0, real *s0, real *ds, integer *zqtot,
             integer *zqmax, real *tol)
{
    ZqA1<real> X{x}, Y{y}, C{c};
    if (*iend - *ianf == 2 && X(*ianf) == X(*iend) && Y(*ianf) == Y(*iend)) return 0;
    const real uplim = 0.999f, lowlim = std::sqrt(1.f - uplim * uplim);
    if (*ianf == *koanf && *iend == *koend) {
        real xa, ya, xb, yb;
        integer fa, fb, first = *ianf, last = *iend - 1;
        krext_(ke, x, y, c, s, c0, s0, ds, &first, &xa, &ya, &fa);
        krext_(ke, x, y, c, s, c0, s0, ds, &last, &xb, &yb, &fb);
        if (fa && fb) {
            real zero = 0.f;
            // The last segment goes first, because a point inserted there leaves the index of the
            // first segment valid.
            replex2_(ke, x, y, &xb, &yb, &last, zqmax, zqtot, ianf, iend, koanf, koend, &zero);
            zero = 0.f;
            replex2_(ke, x, y, &xa, &ya, &first, zqmax, zqtot, ianf, iend, koanf, koend, &zero);
            splin4_(ianf, iend, koanf, koend, ke, x, y, c, s, g, c0, s0, ds);
        }
    }
    for (ew.pass = 1; ew.pass <= 10; ++ew.pass) {
        for (ew.i = *ianf; ew.i < *iend; ++ew.i) {
            integer i = ew.i;
            krext_(ke, x, y, c, s, c0, s0, ds, &i, &ew.xe, &ew.ye, &ew.ians);
            if (!ew.ians) continue;
            const real xi = X(i), yi = Y(i), xj = X(i + 1), yj = Y(i + 1);
            const real xa = X(*koanf), ya = Y(*koanf), xz = X(*koend), yz = Y(*koend);
            const integer before = *iend;
            replex2_(ke, x, y, &ew.xe, &ew.ye, &i, zqmax, zqtot, ianf, iend, koanf, koend, tol);
            splin4_(ianf, iend, koanf, koend, ke, x, y, c, s, g, c0, s0, ds);
            // If segment 4 was split, the new point is 5; the index goes to 5 here and to 6 in the
            // loop header, which is the old segment 5.
            if (*iend > before) {
                ++ew.i;  // the inserted extreme ends this segment
                continue;
            }
            getkr_(&i, ke, x, y, c, s, g, c0, s0, ds, &ew.sh, &ew.kr);
            if (ew.kr == 0) {
                // The move spoilt the segment: its points go back.
                X(i) = xi, Y(i) = yi, X(i + 1) = xj, Y(i + 1) = yj;
                // A contour end may have been moved together with its twin, so the twin goes back
                // too.
                if (i == *koanf) X(*koend) = xz, Y(*koend) = yz;
                if (i + 1 == *koend) X(*koanf) = xa, Y(*koanf) = ya;
                splin4_(ianf, iend, koanf, koend, ke, x, y, c, s, g, c0, s0, ds);
            }
        }
        bool again = false;
        for (integer j = *ianf + 1; j <= *iend - 1 && !again; ++j) {
            real ac = std::fabs(C(j));
            bool rev = (X(j) - X(j - 1)) * (X(j + 1) - X(j)) < 0.f ||
                       (Y(j) - Y(j - 1)) * (Y(j + 1) - Y(j)) < 0.f;
            // Where x or y turns back, the tangent should lie along an axis. A cosine strictly
            // between about 0.045 and 0.999 is too oblique for that and calls for another pass.
            if (rev && ac > lowlim && ac < uplim) again = true;
        }
        if (!again) break;
    }
    return 0;
}

int konext_(integer *koanf, integer *koend, shortint *ke, real *x, real *y, real *c, real *s,
            real *g, real *c0, real *s0, real *ds, integer *zqtot, integer *zqmax, real *tol)
{
    ew.iend = *koanf;
    while (imnextrun(ke, *koend, &ew.ianf, &ew.iend)) {
        integer ianf = ew.ianf, iend = ew.iend;
        splin4_(&ianf, &iend, koanf, koend, ke, x, y, c, s, g, c0, s0, ds);
        culoop0_(&ianf, &iend, koanf, koend, ke, x, y, c, s, g, c0, s0, ds, zqtot, zqmax);
        culoop2_(&ianf, &iend, koanf, koend, ke, x, y, c, s, g, c0, s0, ds, zqtot, zqmax, tol);
        // Takes in the inserted points, so that the next search starts behind them.
        ew.iend = iend;
    }
    return 0;
}

void konext_reset(void) { std::memset(&ew, 0, sizeof ew); }

}  // extern "C"
