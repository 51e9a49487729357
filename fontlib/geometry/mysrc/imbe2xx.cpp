// The improver's second check routine for BE outlines (very narrow control
// points, start points and odd control points, tangent continuity, peaks,
// empty contours, zigzags, unclosed contours) and the start-point check of
// QQ outlines.
#include "zqimprove.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "zqedit.h"

namespace {

// Size of the change of direction at point i in degrees, without its sign: 0 means straight on,
// and values near 180 mean that the outline turns back on itself.
real turndeg(shortint *k, real *x, real *y, integer i)
{
    real d;
    bewink_(k, x, y, &i, &i, &d);
    return std::fabs(d) * 180.f / 3.1415f;
}

// Copies of labels and points for the start-point checks in mark-only mode.
struct Work {
    // make() copies n points and adds one zero element to each array, so the copies are one longer
    // than the outline.
    std::vector<shortint> k;
    std::vector<real> x, y;
    bool make(integer n, shortint *ke, real *px, real *py)
    {
        try {
            k.assign(ke, ke + n);
            x.assign(px, px + n);
            y.assign(py, py + n);
            k.push_back(0), x.push_back(0), y.push_back(0);
        } catch (...) {
            // Running out of memory is reported as false, and start_points then leaves without
            // checking anything.
            return false;
        }
        return true;
    }
};

// Point 1 must start a contour.
void missing_start(integer *zqtot, ZqA1<shortint> K, ZqA1<real> X, ZqA1<real> Y, bool icorrect,
                   real *px, real *py, integer *pMarkShape, integer *iTotal, integer *iIndex)
{
    // An empty outline has no point 1 to look at, so the count is tested before the label.
    if (*zqtot <= 0 || K(1) == 12) return;
    improvemsg_("startpoint missing at dig 1");
    if (icorrect) {
        K(1) = 12;
        improvemsg_("correctet by setting label to 12 = startpoint");
    }
    // Code 12 stands for a corrected start point and 13 for one that is only reported.
    MarkPoints(px, py, pMarkShape, iTotal, iIndex, X(1), Y(1), icorrect ? 12 : 13);
}

// Start points of every contour through stpcorbeqq_; qq: only contours whose
// closing point is an off-curve point.
void start_points(bool qq, integer *zqtot, shortint *ke, real *x, real *y, shortint *khead,
                  bool icorrect, real *px, real *py, integer *pMarkShape, integer *iTotal,
                  integer *iIndex)
{
    Work w;
    shortint *wk = ke;
    real *wx = x, *wy = y;
    // The routines below change what they are given. In mark-only mode they work on copies of the
    // labels and points, so the outline keeps its values and the difference still shows what would
    // change.
    if (!icorrect) {
        if (!w.make(*zqtot, ke, x, y)) return;
        wk = w.k.data(), wx = w.x.data(), wy = w.y.data();
    }
    ZqA1<shortint> K{wk};
    ZqA1<real> X{wx}, Y{wy};
    // This step is for BE outlines only; QQ outlines go straight to the contour loop.
    if (!qq) autofindsa_(wk, wx, wy, khead);
    integer koanz = imkoanz_(khead);
    for (integer icon = 1; icon <= koanz; ++icon) {
        integer koanf, koend;
        imbounds(khead, icon, &koanf, &koend);
        // Start position and closing label are kept, because comparing them after stpcorbeqq_ is
        // how a moved start point is recognised.
        real ox = X(koanf), oy = Y(koanf);
        shortint ol = K(koend);
        if (qq && ol != 14) continue;
        stpcorbeqq_(&koanf, &koend, wk, wx, wy);
        // Nothing changed means the start point was good, and the contour gets neither message nor
        // mark.
        if (X(koanf) == ox && Y(koanf) == oy && K(koend) == ol) continue;
        improvemsg_(icorrect ? "corrected startpoint at dig %d" : "improper startpoint at dig %d",
                    (int)koanf);
        // The mark goes to the old start position, where the user finds the fault in the outline
        // as it was.
        MarkPoints(px, py, pMarkShape, iTotal, iIndex, ox, oy, icorrect ? 12 : 13);
    }
}

}  // namespace

extern "C" {

// Runs the selected checks in order on one outline, correcting in place unless *ischa3 is 1.
// Peaks, zigzags and unclosed contours are only reported in either mode. The contour count is read
// again after steps that may alter it, since the later loops depend on it.
void imbe2xx_pc(integer * /*inumb*/, integer *zqtot, shortint *ke, real *x, real *y,
                shortint *khead, integer *lkhead, shortint *orgdig, real * /*m_tol_extrem*/,
                real * /*m_tol_curves*/, real *m_tol_double, real * /*m_tol_inflection*/,
                real *m_tol_peaks, real * /*m_tol_loops*/, real *px, real *py,
                integer *pMarkShape, integer *iTotal, integer *iIndex, integer *ischa1,
                integer *ischa2, integer *ischa3, integer *lkxy)
{    ZqA1<shortint> K{ke}, OD{orgdig};
    ZqA1<real> X{x}, Y{y};
    const bool icorrect = *ischa3 != 1;
    integer koanz = imkoanz_(khead);
    integer koanf, koend;
    const ImOutline io{zqtot, ke, x, y, khead, lkhead, orgdig, px, py, pMarkShape, iTotal, iIndex};
    auto mark = [&](real fx, real fy, integer code) { io.mark(fx, fy, code); };

    if (imselected(ischa1, ischa2, 2, 8)) {
        const real tol = *m_tol_double;
        // Stopping one short of the end keeps the neighbour i + 1 inside the outline; the
        // neighbour before point 1 is ruled out by nb < 1.
        for (integer i = 1; i <= *zqtot - 1; ++i) {
            if (K(i) != 14) continue;
            for (integer nb : {i - 1, i + 1}) {
                // Only on-curve neighbours count, and a control point already lying exactly on its
                // anchor needs no correction.
                if (nb < 1 || K(nb) == 14 || (X(nb) == X(i) && Y(nb) == Y(i))) continue;
                if (!(std::fabs(X(i) - X(nb)) <= tol && std::fabs(Y(i) - Y(nb)) <= tol)) continue;
                improvemsg_(nb < i ? "very narrow control point after dig %d"
                                   : "very narrow control point before dig %d",
                            (int)OD(nb));
                if (icorrect) {
                    // With tol = 2, anchor (50, 50) and control point (51, 49), both differences
                    // are 1 and the control point becomes (50, 50). The handle then has no length.
                    X(i) = X(nb), Y(i) = Y(nb);
                    improvemsg_("corrected by shifting the control point onto the anchor point");
                    mark(X(i), Y(i), 24);
                } else {
                    mark(X(i), Y(i), 25);
                }
            }
        }
    }

    if (imselected(ischa1, ischa2, 2, 9)) {
        // Start points are put right first, because the walk below recognises the end of a contour
        // by the next label 12.
        missing_start(zqtot, K, X, Y, icorrect, px, py, pMarkShape, iTotal, iIndex);
        start_points(false, zqtot, ke, x, y, khead, icorrect, px, py, pMarkShape, iTotal, iIndex);
        // Odd control points: exactly two between on-curve points.
        integer c = 0, one = 1, zqmax = *lkxy + 1, st;
        // c counts the control points since the last on-curve point. The walk goes one place past
        // the last point so that the last contour is finished like the others; K is not read
        // there. The limit moves along when insert_ enlarges *zqtot.
        for (integer i = 1; i <= *zqtot + 1; ++i) {
            const bool end = i == *zqtot + 1 || (K(i) == 12 && i > 1);
            // The contour ends on control points, with no on-curve point behind them.
            if (end && c > 0) {
                if (c == 1) {
                    improvemsg_("odd control point at dig %d", (int)(i - 1));
                    if (icorrect) {
                        improvemsg_("corrected by setting label to cornerpoint");
                        // A single leftover control point is turned into a corner, so labels 12 13
                        // 14 become 12 13 13 and no room is needed.
                        K(i - 1) = 13;
                        mark(X(i - 1), Y(i - 1), 12);
                    }
                } else {
                    // st starts as failure, so mark-only mode and a refused insertion take the
                    // same branch below.
                    st = 1;
                    if (icorrect && c == 2) {
                        // Two control points lack only their end anchor. A corner with the
                        // coordinates of the last control point is put behind it at position i,
                        // and the next contour's start moves to i + 1.
                        integer at = i - 1;
                        real nx = X(i - 1), ny = Y(i - 1);
                        shortint lab = 13;
                        insert_(&at, &one, zqtot, &zqmax, &nx, &ny, &lab, x, y, ke, &st);
                    }
                    if (st == 0) {
                        improvemsg_("odd control point at dig %d", (int)i);
                        improvemsg_("corrected by inserting one more cornerpoint");
                        mark(X(i), Y(i), 12);
                    } else {
                        improvemsg_("odd control point at dig %d", (int)(i - 1));
                        if (icorrect) {
                            improvemsg_("correction not possible because of array overflow");
                            mark(X(i - 1), Y(i - 1), 13);
                        }
                    }
                }
                // A new run begins. Skipping on past i is harmless: it is either the inserted
                // corner, the next start point or the place behind the outline.
                c = 0;
                continue;
            }
            if (i > *zqtot) break;
            if (K(i) == 14) {
                // Up to two control points in a row are normal for a cubic section.
                if (c < 2) {
                    ++c;
                    continue;
                }
                st = 1;
                if (icorrect && c == 2) {
                    integer at = i - 1;
                    // A third control point needs an anchor before it, placed halfway between the
                    // second and the third. For (20, 0) and (30, 10) it is (25, 5), and the label
                    // 15 goes with it.
                    real nx = (X(i - 1) + X(i)) * .5f, ny = (Y(i - 1) + Y(i)) * .5f;
                    shortint lab = 15;
                    insert_(&at, &one, zqtot, &zqmax, &nx, &ny, &lab, x, y, ke, &st);
                }
                improvemsg_("odd control point at dig %d", (int)i);
                if (st == 0) {
                    improvemsg_("corrected by inserting one more anchorpoint");
                    mark(X(i), Y(i), 12);
                    c = 0;  // the walk goes on at the third control point
                } else {
                    if (icorrect) improvemsg_("correction not possible because of array overflow");
                    mark(X(i), Y(i), 13);
                    // c is now above 2, which bars further insertions in this run. Each following
                    // control point is reported until an on-curve point resets the count.
                    ++c;
                }
                continue;
            }
            // One control point between two anchors; a cubic section needs two.
            if (c == 1) {
                st = 1;
                if (icorrect) {
                    integer at = i - 1;
                    // The second control point is laid on the anchor that ends the section, so
                    // labels 12 14 13 become 12 14 14 13. The anchor moves to i + 1, where the
                    // walk continues.
                    real nx = X(i), ny = Y(i);
                    shortint lab = 14;
                    insert_(&at, &one, zqtot, &zqmax, &nx, &ny, &lab, x, y, ke, &st);
                }
                improvemsg_("odd control point at dig %d", (int)i);
                if (st == 0) {
                    improvemsg_("corrected by inserting one more controlpoint");
                    mark(X(i), Y(i), 12);
                } else {
                    if (icorrect) improvemsg_("correction not possible because of array overflow");
                    mark(X(i), Y(i), 13);
                }
            }
            c = 0;
        }
        integer hs;
        // Labels and point positions may have changed, so the header is rebuilt before the contour
        // loops below read their bounds from it.
        fkhzq_(ke, x, y, zqtot, khead, lkhead, &hs);
        koanz = imkoanz_(khead);
    }

    if (imselected(ischa1, ischa2, 1, 20)) {
        for (integer icon = 1; icon <= koanz; ++icon) {
            imbounds(khead, icon, &koanf, &koend);
            for (integer i = koanf + 1; i <= koend - 1; ++i) {
                // The section before the anchor starts at i - 3, so i must be at least 4 for that
                // to be a valid position.
                if (K(i) == 14 || K(i) == 12 || i < 4) continue;
                if (K(i - 1) != 14 || K(i + 1) != 14) continue;
                real w = turndeg(ke, x, y, i), d1, d2;
                integer a = i - 3, b = i;
                bezdif_(x, y, &a, &d1);
                bezdif_(x, y, &b, &d2);
                // Looks for anchors that were probably meant to be smooth: a kink between 1 and 15
                // degrees, with both sections bending the same way. Opposite signs of d1 and d2
                // mean that the bend changes side at the anchor, and such a point is left alone.
                if (!(w > 1.f && w < 15.f && d1 * d2 >= 0.f && d1 + d2 < 1.5707963f)) continue;
                // smoothanchor_ works directly on the outline, so the label and both neighbouring
                // control points are saved to be able to undo the attempt.
                const shortint ol = K(i);
                const real x1 = X(i - 1), y1 = Y(i - 1), x2 = X(i + 1), y2 = Y(i + 1);
                integer st;
                smoothanchor_(ke, x, y, &i, &koanf, &koend, &st);
                // A label 15 is not kept here; the anchor is set to 13 after smoothing.
                if (K(i) == 15) K(i) = 13;
                auto restore = [&] {
                    K(i) = ol;
                    X(i - 1) = x1, Y(i - 1) = y1, X(i + 1) = x2, Y(i + 1) = y2;
                };
                // The shift of the following control point decides. Below one unit on both axes
                // the attempt is undone without a message, even when correcting; from one unit on
                // it is reported.
                if (std::fabs(X(i + 1) - x2) >= 1.f || std::fabs(Y(i + 1) - y2) >= 1.f) {
                    improvemsg_("bad tangent continuity dig %d angle %f [deg]- intended ?", (int)OD(i),
                                (double)w);
                    if (icorrect) {
                        mark(X(i), Y(i), 27);
                    } else {
                        // Mark-only mode takes back the trial, so only the message and the mark
                        // remain.
                        restore();
                        mark(X(i), Y(i), 26);
                    }
                } else {
                    restore();
                }
                // After restore() these values are equal again, so the message appears only for a
                // change that was kept.
                if (X(i + 1) != x2 || Y(i + 1) != y2 || K(i) != ol)
                    improvemsg_("bad tangent continuity at dig %d corrected", (int)OD(i));
            }
        }
    }

    if (imselected(ischa1, ischa2, 2, 7)) {
        integer peaks = 0;
        for (integer icon = 1; icon <= koanz; ++icon) {
            imbounds(khead, icon, &koanf, &koend);
            for (integer i = koanf + 1; i <= koend - 2; ++i) {
                if (K(i) == 14) continue;
                real w = turndeg(ke, x, y, i);
                // With a tolerance of 10, a change of direction of 175 exceeds 170, and the
                // message gives the angle at the tip as 180 - 175 = 5 degrees.
                if (!(w > 180.f - *m_tol_peaks)) continue;
                improvemsg_("peak at dig %d angle is %f [degrees]- by intention ?", (int)OD(i),
                            (double)(180.f - w));
                mark(X(i), Y(i), 28);
                ++peaks;
            }
        }
        if (icorrect && peaks > 0) improvemsg_("peak(s) could NOT be corrected automatically");
    }

    if (imselected(ischa1, ischa2, 2, 10)) {
        bool deleted = false;
        for (integer icon = 1; icon <= koanz; ++icon) {
            imbounds(khead, icon, &koanf, &koend);
            integer n = koend - koanf + 1;
            // A contour of one point is only reported here; removing it is left to the single
            // start point option.
            if (n < 2) {
                improvemsg_("empty single start point contour at dig %d", (int)OD(koanf));
                mark(X(koanf), Y(koanf), 29);
                if (icorrect) improvemsg_("can be corrected by single start point option");
            } else if (n <= 3) {
                improvemsg_("empty contour with only %d digs found, dig %d thru dig %d",
                            (int)(OD(koend) - OD(koanf) + 1), (int)OD(koanf), (int)OD(koend));
                mark(X(koanf), Y(koanf), 29);
                if (icorrect) {
                    // The points are only flagged with label 0 here. They stay in place until the
                    // loop is done, so the bounds of the following contours remain valid.
                    for (integer i = koanf; i <= koend; ++i) K(i) = 0;
                    improvemsg_("corrected by removing empty contour");
                    deleted = true;
                }
            }
        }
        if (deleted) {
            // One call removes the flagged contours, after which the count has to be read again
            // for the checks below.
            io.squeeze();
            koanz = imkoanz_(khead);
        }
    }

    if (imselected(ischa1, ischa2, 1, 7)) {
        const real tol = *m_tol_double;
        integer found = 0;
        for (integer icon = 1; icon <= koanz; ++icon) {
            imbounds(khead, icon, &koanf, &koend);
            // The limit makes sure that j + 2, the end of the third line, still belongs to this
            // contour.
            for (integer j = koanf + 1; j <= koend - 2; ++j) {
                if (K(j) == 14 || K(j + 1) == 14) continue;
                // Both corners must turn back sharply, which is the Z shape of three lines in a
                // row.
                if (!(turndeg(ke, x, y, j) > 100.f && turndeg(ke, x, y, j + 1) > 100.f)) continue;
                real d1, d2, cf, sf;
                absta_(&X(j + 1), &Y(j + 1), &X(j - 1), &Y(j - 1), &X(j), &Y(j), &d1, &cf, &sf);
                absta_(&X(j), &Y(j), &X(j + 1), &Y(j + 1), &X(j + 2), &Y(j + 2), &d2, &cf, &sf);
                // Both folds must also lie on top of each other: j + 1 near the line into j, and j
                // near the line out of j + 1. Points at x = 0, 10, 4, 14 on one height have two
                // turns of 180 degrees and both distances 0. With a tolerance of 0 nothing is
                // found, as the comparison is strict.
                if (!(std::fabs(d1) < tol && std::fabs(d2) < tol)) continue;
                improvemsg_("zigzag at dig %d/%d", (int)OD(j), (int)OD(j + 1));
                mark(X(j), Y(j), 30);
                ++found;
            }
        }
        if (icorrect && found > 0) improvemsg_("zigzag(s) could NOT be corrected automatically");
    }

    // icorrect is not handed over, so this check does the same in both modes.
    if (imselected(ischa1, ischa2, 1, 3))
        imunclosed(io, *m_tol_double, "unclosed contour (SNAIL) at dig %d", 0);
}

// Only the start-point check; the tolerances are not read.
void imqq2xx_pc(integer *, integer *zqtot, shortint *ke, real *x, real *y, shortint *khead,
                integer *, shortint *, real *, real *, real *, real *, real *, real *, real *px,
                real *py, integer *pMarkShape, integer *iTotal, integer *iIndex, integer *ischa1,
                integer *ischa2, integer *ischa3, integer *)
{    if (!imselected(ischa1, ischa2, 2, 9)) return;
    ZqA1<shortint> K{ke};
    ZqA1<real> X{x}, Y{y};
    const bool icorrect = *ischa3 != 1;
    // Point 1 gets its label before the contours are examined, as in the BE check.
    missing_start(zqtot, K, X, Y, icorrect, px, py, pMarkShape, iTotal, iIndex);
    // The value true skips the search step used for BE outlines and limits the work to contours
    // that end on an off-curve point.
    start_points(true, zqtot, ke, x, y, khead, icorrect, px, py, pMarkShape, iTotal, iIndex);
}

}  // extern "C"
