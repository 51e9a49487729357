// The improver's first check routine for BE (cubic Bezier) outlines:
// inflections, straight sections, extreme point violations, aligned lines,
// narrow anchors of one section, double points, single start point, open
// and identical contours, contour sequence and sense of rotation, and the
// crossing finders.  Also the quadratic test of one section and the x and y
// extremum finders of a section.
#include "zqimprove.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "zqcontour.h"

namespace {

// A cubic section starts at i: an anchor followed by two control points.
bool section(ZqA1<shortint> K, integer i, integer zqtot)
{
    // The test for i + 3 comes first, so the label reads that follow stay within the outline. The
    // end anchor's own label at i + 3 is not looked at.
    return i + 3 <= zqtot && K(i) != 14 && K(i + 1) == 14 && K(i + 2) == 14;
}

// An inflection strictly inside the section, away from its ends.
bool inflection(real *x, real *y, integer i, real *t)
{
    integer ifl;
    sinflex_(x, y, &i, &ifl, t);
    // Near the ends the inflection counts as lying on an anchor. This also matters after a
    // division: the split point is then an end of both halves and must not be found again.
    return ifl == 1 && *t > 0.001f && *t < 0.999f;
}

// Turn of the tangent along section i, signed and in radians; callers multiply by 180/pi for their
// messages.
real turn(real *x, real *y, integer i)
{
    real d;
    bezdif_(x, y, &i, &d);
    return d;
}

// Distances of the two control points of section i from its chord.
void handles(ZqA1<real> X, ZqA1<real> Y, integer i, real &d1, real &d2)
{
    real cf, sf;
    integer st;
    // The distances carry a sign, so callers compare their absolute values.
    abstax_(&X(i + 1), &Y(i + 1), &X(i), &Y(i), &X(i + 3), &Y(i + 3), &d1, &cf, &sf, &st);
    abstax_(&X(i + 2), &Y(i + 2), &X(i), &Y(i), &X(i + 3), &Y(i + 3), &d2, &cf, &sf, &st);
}

// Moves the points from..zqtot up by n places.
void openup(shortint *ke, real *x, real *y, integer zqtot, integer from, integer n)
{
    // Positions are 1-based, hence the - 1 below. With zqtot = 10, from = 7 and n = 3, the four
    // points 7 to 10 move to 10 to 13 and places 7 to 9 are free. The caller must make sure of the
    // room beforehand, fill the gap and raise zqtot itself.
    integer cnt = zqtot - from + 1;
    // Happens when points are added behind the last point of the outline: there is nothing to
    // move.
    if (cnt <= 0) return;
    std::memmove(ke + from - 1 + n, ke + from - 1, sizeof(shortint) * cnt);
    std::memmove(x + from - 1 + n, x + from - 1, sizeof(real) * cnt);
    std::memmove(y + from - 1 + n, y + from - 1, sizeof(real) * cnt);
}

// Rounds to the nearest whole number with halves going away from zero: 2.5 gives 3 and -2.5 gives
// -3.
real snap(real v) { return v >= 0.f ? std::trunc(v + 0.5f) : std::trunc(v - 0.5f); }

}  // namespace

extern "C" {

// Tells whether the cubic section at x[0..3], y[0..3] can be replaced by a quadratic run with one
// junction. It samples 16 points with their tangent directions at t = 0, 1/15 up to 1, and lets
// zqtoqqc fit them within eps. Returns 1 for yes and 0 for no.
integer beqqok(real *x, real *y, real *eps)
{
    real u[16], v[16], tu[16], tv[16], xx[40], yy[40];
    integer idx[16], indzq[40], i0 = 0, qqtyp = 2, one = 1;
    shortint kn[40];
    for (int j = 0; j <= 15; ++j) {
        real t = (real)j / 15.f, phi;
        bezfun_(x, y, &one, &t, &u[j], &v[j]);
        bezdir_(x, y, &one, &t, &phi);
        tu[j] = std::cos(phi);
        tv[j] = std::sin(phi);
        idx[j] = j;
    }
    real fact = 1.f;
    if (zqtoqqc(15, &fact, eps, u, v, tu, tv, idx, &i0, kn, xx, yy, indzq, &qqtyp, 1, 40)) return 0;
    // The run takes exactly one on-curve point between its ends (the
    // junction of the two quadratic halves of an S).
    integer ends = 0;
    // kn[0], the start of the run, is left out. The count therefore holds the junction and the end
    // point, which is why 2 is the wanted value.
    for (integer r = 1; r <= i0; ++r)
        if (kn[r] != 14) ++ends;
    return ends == 2 ? 1 : 0;
}

// Finds where coordinate p of the section has a zero derivative, p being either x or y. The
// outcome is in *ista, 1 for found and 0 for none with the other results at zero; the return value
// is 0 in both cases.
static int beextremum(real *p, real *x, real *y, real *tres, real *xres, real *yres, integer *ista)
{
    *tres = *xres = *yres = 0.f;
    *ista = 0;
    // The derivative is a*t*t + b*t + c. For p = 0, 10, 10, 0 this gives a = 0, b = -60 and c =
    // 30, so the linear case below yields t = 0.5.
    const real a = -3.f * p[0] + 9.f * p[1] - 9.f * p[2] + 3.f * p[3];
    const real b = 6.f * p[0] - 12.f * p[1] + 6.f * p[2];
    const real c = -3.f * p[0] + 3.f * p[1];
    real t = -1.f;
    if (a == 0.f) {
        if (b != 0.f) t = -c / b;
    } else {
        real d = b * b - 4.f * a * c;
        if (d < 0.f) return 0;
        real sd = std::sqrt(d), t1 = (sd - b) / (2.f * a), t2 = (-b - sd) / (2.f * a);
        // Only one extremum is reported. If both roots lie inside the section, t1 wins and t2 is
        // dropped.
        if (t1 > 0.f && t1 < 1.f)
            t = t1;
        else
            t = t2;
    }
    // Also rejects the start value -1, which is left when a and b are both zero, and extremes that
    // fall exactly on an anchor.
    if (!(t > 0.f && t < 1.f)) return 0;
    integer one = 1;
    *tres = t;
    *ista = 1;
    bezfun_(x, y, &one, &t, xres, yres);
    return 0;
}

int beextremumx_(real *x, real *y, real *tres, real *xres, real *yres, integer *ista)
{
    // The first argument picks the coordinate to solve for; the point returned has both
    // coordinates at that parameter.
    return beextremum(x, x, y, tres, xres, yres, ista);
}

int beextremumy_(real *x, real *y, real *tres, real *xres, real *yres, integer *ista)
{
    return beextremum(y, x, y, tres, xres, yres, ista);
}

// Runs the selected checks in a fixed order, each on the outline as the checks before it left it.
// With *ischa3 equal to 1 findings are reported and marked; otherwise they are corrected where
// possible, in place in ke, x, y and khead. The arrays must have room for *lkxy points, because
// divisions and closing points make the outline longer.
integer imbe1xx_pc(integer *inumb, integer *zqtot, shortint *ke, real *x, real *y,
                   shortint *khead, integer *lkhead, shortint *orgdig, real *m_tol_extrem,
                   real *m_tol_curves, real *m_tol_double, real *m_tol_inflection, real *px,
                   real *py, integer *pMarkShape, integer *iTotal, integer *iIndex,
                   integer *ischa1, integer *ischa2, integer *ischa3, integer *lkxy)
{
    // These are 1-based views of the caller's arrays, so K(i) is ke[i - 1]. They stay usable while
    // points are inserted or removed, as the arrays themselves do not move.
    ZqA1<shortint> K{ke}, OD{orgdig};
    ZqA1<real> X{x}, Y{y};
    integer icorrect = *ischa3 == 1 ? 0 : 1;
    integer koanz = imkoanz_(khead);
    integer koanf, koend;
    const real deg = 180.f / 3.14f;
    const ImOutline io{zqtot, ke, x, y, khead, lkhead, orgdig, px, py, pMarkShape, iTotal, iIndex};
    auto mark = [&](real fx, real fy, integer code) { io.mark(fx, fy, code); };

    if (imselected(ischa1, ischa2, 1, 12)) {
        const real tol = *m_tol_inflection;
        // No more divisions than the outline had sections.
        integer budget = 0;
        // The scan below starts again after every division, so this count is what guarantees that
        // it ends.
        for (integer i = 1; i < *zqtot; ++i)
            if (section(K, i, *zqtot)) ++budget;
        for (integer i = 1; i < *zqtot; ++i) {
            real t;
            if (!section(K, i, *zqtot) || !inflection(x, y, i, &t)) continue;
            improvemsg_("infl. dig %d, dphi %6.1f [deg] dx %d dy %d: ", (int)OD(i),
                        (double)(turn(x, y, i) * deg), (int)(X(i + 3) - X(i)), (int)(Y(i + 3) - Y(i)));
            real d1, d2;
            handles(X, Y, i, d1, d2);
            // Both control points lie almost on the chord, so the S shape is too flat to matter.
            // It gets a message but no mark.
            if (std::fabs(d1) <= tol && std::fabs(d2) <= tol) {
                improvemsg_("infl. ignored.\n");
                continue;
            }
            // A copy, since beqqok hands the pointer on and tol is needed unchanged for the next
            // sections.
            real eps = tol;
            if (beqqok(&X(i), &Y(i), &eps) == 0) {
                improvemsg_(" ignored.\n");
                continue;
            }
            real xn[5], yn[5];
            // Splits the section at the inflection into two cubics. The five new points are two
            // control points, the shared anchor xn[2], yn[2], and two more control points; the
            // outer anchors stay.
            bhcastelnew_(&X(i), &Y(i), &t, xn, yn);
            mark(xn[2], yn[2], 0);
            // The inflection is already marked here. Without correction, with the budget used up
            // or with fewer than three free places, the scan just goes on to the next section.
            if (!icorrect || budget <= 0 || *zqtot + 3 > *lkxy) continue;
            --budget;
            // Only the end anchor and what follows it move. For i = 4 the anchor goes from 7 to
            // 10, and the five new points fill 5 to 9, overwriting the two old control points at 5
            // and 6.
            openup(ke, x, y, *zqtot, i + 3, 3);
            const shortint lab[5] = {14, 14, 13, 14, 14};
            for (int m = 0; m < 5; ++m) K(i + 1 + m) = lab[m], X(i + 1 + m) = xn[m], Y(i + 1 + m) = yn[m];
            *zqtot += 3;
            // The insertion shifts the contours behind it, so the positions in khead have to be
            // renewed before anything reads contour bounds again.
            io.rebuild();
            improvemsg_("removed by division\n");
            i = 0;  // the scan starts again
        }
        koanz = imkoanz_(khead);
    }

    if (imselected(ischa1, ischa2, 1, 13)) {
        for (integer i = 1; i < *zqtot; ++i) {
            real t;
            // Sections with an inflection are left out because their two bends can cancel: an S
            // curve may have a total turn near zero without being straight.
            if (!section(K, i, *zqtot) || inflection(x, y, i, &t)) continue;
            real d = turn(x, y, i);
            // The limit is 0.1 radians, about 5.7 degrees.
            if (!(std::fabs(d) < 0.1f)) continue;
            improvemsg_("straight section after dig %d, dphi %f [deg]", (int)OD(i), (double)(d * deg));
            if (!icorrect) {
                mark(X(i + 1), Y(i + 1), 3);
                mark(X(i + 2), Y(i + 2), 3);
                continue;
            }
            real d1, d2;
            handles(X, Y, i, d1, d2);
            // A small turn alone is not enough. The control points may go only if both are close
            // to the chord, or the straight line would visibly differ from the curve.
            if (std::fabs(d1) <= *m_tol_curves && std::fabs(d2) <= *m_tol_curves) {
                improvemsg_("straight section removed by deleting points %d and %d", (int)(OD(i) + 1),
                            (int)(OD(i) + 2));
                // The marks are set before the points go, since after squeeze() these positions
                // hold other points. Code 2 stands for deleted, code 3 for left as it is.
                mark(X(i + 1), Y(i + 1), 2);
                mark(X(i + 2), Y(i + 2), 2);
                // Label 0 flags a point for removal by squeeze(). Afterwards the old end anchor is
                // at i + 1, exactly where the loop goes next, so no section is skipped.
                K(i + 1) = K(i + 2) = 0;
                io.squeeze();
            } else {
                improvemsg_("straight section could NOT be removed automatically");
                mark(X(i + 1), Y(i + 1), 3);
                mark(X(i + 2), Y(i + 2), 3);
            }
        }
        koanz = imkoanz_(khead);
    }

    if (imselected(ischa1, ischa2, 1, 14)) {
        const real tol = *m_tol_extrem;
        for (integer i = 1; i < *zqtot; ++i) {
            real t;
            if (!section(K, i, *zqtot) || inflection(x, y, i, &t)) continue;
            real d = turn(x, y, i), a = std::fabs(d);
            // A tangent that turns by more than 90 degrees must pass through a horizontal or
            // vertical direction on the way, so the section has an extreme between its anchors.
            if (!(a > 1.5708f && a < 3.141592f)) continue;
            real dx1 = std::fabs(X(i + 1) - X(i)), dy1 = std::fabs(Y(i + 1) - Y(i));
            real dx2 = std::fabs(X(i + 3) - X(i + 2)), dy2 = std::fabs(Y(i + 3) - Y(i + 2));
            real dg = a * 180.f / 3.1415f;
            // Allows for rounding: a quarter arc may measure slightly over 90 degrees. It is
            // accepted if one end handle is exactly vertical and the other exactly horizontal.
            if (dg > 90.f && dg < 91.f && ((dx1 == 0.f && dy2 == 0.f) || (dy1 == 0.f && dx2 == 0.f)))
                continue;  // a quarter arc with its extremes at the anchors
            improvemsg_("extrem point violation at dig %d, dphi %f [deg]", (int)OD(i), (double)(d * deg));
            if (!icorrect) {
                mark(X(i), Y(i), 5);
                continue;
            }
            bool adjusted = false;
            // Straightens a handle that is nearly vertical or nearly horizontal. With tol = 2,
            // anchor (100, 100) and control point (101, 160), dx1 is 1 and dy1 is 60, so the
            // control point becomes (100, 160). Handles within tol in both directions are left
            // alone, as their direction means little.
            if (dx1 > 0.f && dx1 <= tol && dy1 > tol) X(i + 1) = X(i), adjusted = true;
            else if (dx1 > tol && dy1 > 0.f && dy1 <= tol) Y(i + 1) = Y(i), adjusted = true;
            if (adjusted) {
                improvemsg_("control point adjusted, dig %d", (int)(OD(i) + 1));
                mark(X(i + 1), Y(i + 1), 4);
            }
            bool second = false;
            // The same for the handle at the end anchor i + 3. Both ends are treated
            // independently, so one section can get two marks.
            if (dx2 > 0.f && dx2 <= tol && dy2 > tol) X(i + 2) = X(i + 3), second = true;
            else if (dx2 > tol && dy2 > 0.f && dy2 <= tol) Y(i + 2) = Y(i + 3), second = true;
            if (second) {
                improvemsg_("control point adjusted, dig %d", (int)(OD(i) + 2));
                mark(X(i + 2), Y(i + 2), 4);
            }
            if (!adjusted && !second) {
                improvemsg_("could NOT be corrected automatically");
                mark(X(i), Y(i), 5);
            }
        }
    }

    if (imselected(ischa1, ischa2, 1, 8)) {
        const real tol = *m_tol_inflection;
        integer ka = 1;
        for (integer i = 1; i <= *zqtot - 2; ++i) {
            // ka is the start point of the contour being walked; it is needed for the neighbour
            // across the closing point and for resuming after a deletion.
            if (K(i) == 12) ka = i;
            integer e = i + 1, o = i + 2;
            // Here i is the last point of a contour and e belongs to the next one, so they form no
            // line.
            if (K(e) == 12) continue;
            // If e closes the contour it stands for the start point as well, so the line after it
            // leads to ka + 1 and not into the next contour.
            const bool closing = K(o) == 12;
            if (closing) o = ka + 1;
            if (K(i) == 14 || K(e) == 14 || K(o) == 14) continue;
            real d1, c1, s1, d2, c2, s2, ab, cf, sf;
            integer st;
            vekto_(&X(i), &Y(i), &X(e), &Y(e), &d1, &c1, &s1);
            vekto_(&X(e), &Y(e), &X(o), &Y(o), &d2, &c2, &s2);
            // Signed angle between the two directions, from their cross and dot product. Distance
            // alone would not do: for (0,0), (10,0), (4,0) the middle point is on the line, but
            // the angle is pi because the path turns back. The limit 0.17 is about 9.7 degrees.
            real w = std::atan2(c1 * s2 - s1 * c2, c1 * c2 + s1 * s2);
            abstax_(&X(e), &Y(e), &X(i), &Y(i), &X(o), &Y(o), &ab, &cf, &sf, &st);
            if (!(std::fabs(ab) <= tol && std::fabs(w) <= 0.17f)) continue;
            improvemsg_("aligned straight lines at dig  %d", (int)OD(i));
            if (!icorrect) {
                mark(X(e), Y(e), 7);
            } else if (closing || e == *zqtot) {
                improvemsg_("could NOT be corrected automatically");
                mark(X(e), Y(e), 7);
            } else {
                improvemsg_("aligned straights removed deleting dig %d", (int)OD(e));
                // Marked first, because squeeze() puts another point at position e.
                mark(X(e), Y(e), 6);
                K(e) = 0;
                io.squeeze();
                i = ka;  // on after the contour's start point
            }
        }
        koanz = imkoanz_(khead);
    }

    if (imselected(ischa1, ischa2, 1, 15)) {
        const real tol = *m_tol_double;
        for (integer icon = 1; icon <= koanz; ++icon) {
            imbounds(khead, icon, &koanf, &koend);
            integer end = koend;
            bool deleted = false;
            for (integer j = koanf + 1; j <= end - 2; ++j) {
                if (K(j) != 14 || K(j + 1) != 14) continue;
                if (!(std::fabs(X(j + 2) - X(j - 1)) <= tol && std::fabs(Y(j + 2) - Y(j - 1)) <= tol))
                    continue;
                improvemsg_("two narrow anchor points from one bezier section after dig %d",
                            (int)OD(j - 1));
                integer first;
                // Normally the two control points and the end anchor go. For the last section that
                // anchor is the closing point, which must stay, so the start anchor goes instead,
                // unless it is the contour's start point.
                if (j < end - 2)
                    first = j;
                else if (j > koanf + 1)
                    first = j - 1;
                else
                    continue;  // the contour's only section: reported only
                for (integer m = first; m < first + 3; ++m) mark(X(m), Y(m), 8);
                if (icorrect) {
                    for (integer m = first; m < first + 3; ++m) K(m) = 0;
                    end -= 3;
                    deleted = true;
                    improvemsg_("corrected by deleting the bezier section");
                }
            }
            if (deleted) io.squeeze();
        }
        koanz = imkoanz_(khead);
    }

    if (imselected(ischa1, ischa2, 1, 6)) {
        const real tol = *m_tol_double;
        for (integer icon = 1; icon <= koanz; ++icon) {
            bool changed = true;
            // Removing a point creates new neighbours that may again be within tol, so the contour
            // is read anew until a pass deletes nothing. In mark-only mode changed stays false and
            // one pass is made.
            while (changed) {
                changed = false;
                imbounds(khead, icon, &koanf, &koend);
                integer end = koend;
                // The upper limit keeps the closing point from being deleted as a double of its
                // predecessor.
                for (integer j = koanf; j <= end - 3; ++j) {
                    if (K(j) == 14 || K(j + 1) == 14) continue;
                    if (!(std::fabs(X(j) - X(j + 1)) <= tol && std::fabs(Y(j) - Y(j + 1)) <= tol))
                        continue;
                    improvemsg_("double points after dig %d", (int)OD(j));
                    if (!icorrect) {
                        mark(X(j + 1), Y(j + 1), 11);
                        continue;
                    }
                    K(j + 1) = 0;
                    --end;
                    improvemsg_("corrected by deleting one anchor point");
                    mark(X(j + 1), Y(j + 1), 10);
                    changed = true;
                }
                if (changed) io.squeeze();
            }
        }
        koanz = imkoanz_(khead);
    }

    if (imselected(ischa1, ischa2, 1, 2)) {
        imsingle(io, icorrect, false);
        koanz = imkoanz_(khead);
    }

    if (imselected(ischa1, ischa2, 1, 5)) {
        // Whole-number coordinates, in both modes.
        for (integer i = 1; i <= *zqtot; ++i) X(i) = snap(X(i)), Y(i) = snap(Y(i));
        // khead is not renewed inside the loop, so its bounds lag behind by the points added so
        // far. After two insertions, a contour listed as 21 to 30 is really at 23 to 32.
        integer shift = 0;
        for (integer icon = 1; icon <= koanz; ++icon) {
            imbounds(khead, icon, &koanf, &koend);
            koanf += shift, koend += shift;
            // The nonzero start value makes a contour of one point go past the test for closed
            // contours and into the single point branch.
            real dist = 100.f, c, s;
            if (koend != koanf) vekto_(&X(koanf), &Y(koanf), &X(koend), &Y(koend), &dist, &c, &s);
            // An exact comparison works here because the coordinates were rounded to whole numbers
            // above.
            if (dist == 0.f) continue;
            if (koanf == koend) {
                improvemsg_("open single start point contour found at dig %d", (int)OD(koanf));
                if (icorrect) improvemsg_("correction possible by single start point option");
                continue;
            }
            improvemsg_("open contour found at dig %d", (int)OD(koanf));
            if (!icorrect || *zqtot + 1 > *lkxy) {
                mark(X(koanf), Y(koanf), 15);
                continue;
            }
            openup(ke, x, y, *zqtot, koend + 1, 1);
            // The new last point repeats the start point's coordinates with label 13, not 12,
            // which would begin another contour.
            K(koend + 1) = 13, X(koend + 1) = X(koanf), Y(koend + 1) = Y(koanf);
            ++*zqtot;
            ++shift;
            improvemsg_("corrected by adding another point");
            mark(X(koanf), Y(koanf), 14);
        }
        // One rebuild after the loop covers the inserted points; until then shift makes up for the
        // old header.
        io.rebuild();
        koanz = imkoanz_(khead);
    }

    if (imselected(ischa1, ischa2, 1, 4)) {
        imidentical(io, icorrect, *m_tol_double);
        koanz = imkoanz_(khead);
    }

    if (imselected(ischa1, ischa2, 3, 1) && koanz > 0) {
        // The ZQ form; the conversion snaps short handles in its input, so
        // it reads a copy.
        const integer n = koanz;
        integer room = 10 * *zqtot + 10;
        std::vector<shortint> zk, kh2, bk;
        std::vector<real> zx, zy, bx, by;
        try {
            zk.assign(room, 0);
            zx.assign(room, 0.f);
            zy.assign(room, 0.f);
            kh2.assign(6 * n + 12, 0);
            bk.assign(ke, ke + *zqtot);
            bx.assign(x, x + *zqtot);
            by.assign(y, y + *zqtot);
            bk.push_back(0), bx.push_back(0), by.push_back(0);
        } catch (...) {
            // An empty zk is the sign for failed allocation; otherwise it has at least ten
            // elements.
            zk.clear();
        }
        if (zk.empty()) {
            improvemsg_("not enough memory to sort contours !");
        } else {
            real one = 1.f;
            integer nz = 0, st, lk2 = 6 * n + 12;
            betozq_(khead, &one, bk.data(), bx.data(), by.data(), zk.data(), zx.data(), zy.data(),
                    &room, &nz, &st);
            fkhzq_(zk.data(), zx.data(), zy.data(), &nz, kh2.data(), &lk2, &st);
            // Contours of both forms are matched by number, so the check makes sense only if the
            // conversion kept the same count.
            if (st != 0 || imkoanz_(kh2.data()) != n)
                improvemsg_("unable to check sequence of contour (empty contours?)");
            else
                imsequence(io, icorrect, false, zx.data(), zy.data(), kh2.data(), &nz);
        }
    }

    if (imselected(ischa1, ischa2, 3, 2)) {
        integer st;
        // The sense of rotation is checked per contour, so the header is built afresh from the
        // present points first.
        fkhbegenau_(ke, x, y, zqtot, khead, lkhead, &st);
        imrotation(io, icorrect);
        koanz = imkoanz_(khead);
    }

    // The crossing finders come last and therefore see the outline with the corrections made
    // above. They add to the same mark arrays and counters as the other checks.
    if (imselected(ischa1, ischa2, 2, 2)) {
        integer st;
        find_intersect_be("BE", inumb, ke, x, y, zqtot, khead, lkhead, &st, px, py, pMarkShape,
                          iTotal, iIndex);
    }
    if (imselected(ischa1, ischa2, 2, 3)) {
        integer st;
        find_selfoverlap_be("BE", inumb, ke, x, y, zqtot, khead, lkhead, &st, px, py, pMarkShape,
                            iTotal, iIndex);
    }
    return 0;
}

}  // extern "C"
