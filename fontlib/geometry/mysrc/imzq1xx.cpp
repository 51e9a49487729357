// The improver's first ZQ check routine: flat curves, single tangent points,
// extreme points, aligned straight lines, narrow points, curve point spacing,
// single start point contours, open and identical contours, the sequence and
// sense of rotation of the contours, and the crossing finders.  Corrections
// are made unless only marking is asked for; every finding is printed and
// marked.
#include "zqimprove.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "zqcontour.h"

namespace {

// Six tangent work arrays of n points.
struct Tangents {
    // The accessors below hand these out in the order c, s, g, c0, s0, ds, which is the argument
    // order of the tangent routines.
    std::vector<real> v[6];
    bool make(integer n)
    {
        try {
            // There is one element to spare, and at least one even for n of zero or less, so
            // data() points at real storage. A failed allocation ends as false, and the caller
            // then skips its check instead of letting an exception pass through the extern "C"
            // routine.
            for (auto &a : v) a.assign(n > 0 ? (size_t)n + 1 : 1, 0.f);
        } catch (...) {
            return false;
        }
        return true;
    }
    real *c() { return v[0].data(); }
    real *s() { return v[1].data(); }
    real *g() { return v[2].data(); }
    real *c0() { return v[3].data(); }
    real *s0() { return v[4].data(); }
    real *ds() { return v[5].data(); }
};

}  // namespace

extern "C" {

// Runs the selected checks in a fixed order on one shared outline, so each check sees the
// corrections of those before it. The contour count and the point ranges are read again after
// steps that may change them; a new step that adds or removes points must do the same.
integer imzq1xx_(integer *inumb, integer *zqtot, shortint *ke, real *x, real *y, integer *lkexy,
                 shortint *khead, integer *lkhead, shortint *orgdig, real *m_tol_extrem,
                 real *m_tol_curves, real *m_tol_double, real *m_tol_channel, real *px, real *py,
                 integer *pMarkShape, integer *iTotal, integer *iIndex, integer *ischa1,
                 integer *ischa2, integer *ischa3)
{
    (void)m_tol_curves;
    ZqA1<shortint> K{ke}, OD{orgdig};
    ZqA1<real> X{x}, Y{y};
    // Only the value 1 asks for marking alone; any other value turns corrections on.
    integer icorrect = *ischa3 == 1 ? 0 : 1;
    integer koanz = imkoanz_(khead);
    integer koanf, koend;
    // The view holds the caller's own pointers, so what the helpers change through it is what K, X
    // and Y show here.
    const ImOutline io{zqtot, ke, x, y, khead, lkhead, orgdig, px, py, pMarkShape, iTotal, iIndex};
    // Codes passed here come in pairs: the even one (6, 8, 14) for a finding that was corrected,
    // the odd one above it (7, 9, 15) for one left as it is.
    auto mark = [&](real fx, real fy, integer code) { io.mark(fx, fy, code); };

    if (imselected(ischa1, ischa2, 1, 12)) {
        Tangents t;
        if (t.make(*zqtot)) {
            wank4_(zqtot, ke, x, y, t.c(), t.s(), t.g(), t.c0(), t.s0(), t.ds());
            // The mark counter is kept so that the message below appears only if this check has
            // added marks of its own.
            integer before = *iIndex;
            dispoi_c_(px, py, pMarkShape, iTotal, iIndex, zqtot, ke, x, y, t.c(), t.s(), t.g(),
                      t.c0(), t.s0(), t.ds());
            if (icorrect && *iIndex > before)
                improvemsg_("flat curve(s) could NOT be corrected automatically");
        }
    }

    if (imselected(ischa1, ischa2, 1, 13)) {
        for (integer icon = 1; icon <= koanz; ++icon) {
            imbounds(khead, icon, &koanf, &koend);
            // The walk starts behind the start point, whose place the end point takes in a closed
            // contour. Neighbours therefore wrap between koend and koanf + 1: with koanf 1 and
            // koend 5, point 5 is followed by 2 and point 2 is preceded by 5.
            for (integer i = koanf + 1; i <= koend; ++i) {
                if (K(i) != 15) continue;
                integer nx = i == koend ? koanf + 1 : i + 1, pv = i == koanf + 1 ? koend : i - 1;
                bool cp = K(pv) == 14, cn = K(nx) == 14;
                // A tangent point (15) belongs between one curve point (14) and one point that is
                // not. Exactly one curve neighbour is therefore in order; two or none make it a
                // finding.
                if (cp != cn) continue;
                improvemsg_("single tangent point dig %d", (int)OD(i));
                if (icorrect) {
                    // Between two curve points it becomes a curve point as well, otherwise a
                    // corner (13).
                    K(i) = cp ? 14 : 13;
                    improvemsg_("corrected by changing label\n");
                    mark(X(i), Y(i), 8);
                } else {
                    mark(X(i), Y(i), 9);
                }
            }
        }
    }

    // This check does nothing when only marking is asked for.
    if (imselected(ischa1, ischa2, 1, 14) && icorrect) {
        // Insertions stay within the caller's arrays.
        integer zqmax = *lkexy;
        Tangents t;
        // The arrays are sized for the full capacity, not for the present total, because the
        // tangents have to keep pace with inserted points.
        if (t.make(zqmax)) {
            wank4_(zqtot, ke, x, y, t.c(), t.s(), t.g(), t.c0(), t.s0(), t.ds());
            for (integer icon = 1; icon <= koanz; ++icon) {
                imbounds(khead, icon, &koanf, &koend);
                // A copy is passed by address, so the caller's tolerance keeps its value for every
                // contour.
                real tol = *m_tol_extrem;
                konext_(&koanf, &koend, ke, x, y, t.c(), t.s(), t.g(), t.c0(), t.s0(), t.ds(), zqtot,
                        &zqmax, &tol);
                // Points inserted into one contour shift the ranges of those behind it, so the
                // outline is rebuilt before imbounds reads the next one.
                io.rebuild();
            }
            improvemsg_("improved extreme points if possible");
        }
    }

    if (imselected(ischa1, ischa2, 1, 8)) {
        // ka follows the start point (12) of the contour that w is in.
        integer ka = 1;
        for (integer w = 1; w <= *zqtot - 2; ++w) {
            if (K(w) == 12) ka = w;
            integer e = w + 1, f = w + 2;
            if (K(e) == 12) continue;
            // Past the end of the contour the third point is the one after the start point,
            // because the start point coincides with the end point e and would give a line of no
            // length.
            if (K(f) == 12) f = ka + 1;
            if (K(w) == 14 || K(e) == 14 || K(f) == 14) continue;
            real d1, c1, s1, d2, c2, s2, ab, cf, sf;
            integer st;
            vekto_(&X(w), &Y(w), &X(e), &Y(e), &d1, &c1, &s1);
            vekto_(&X(e), &Y(e), &X(f), &Y(f), &d2, &c2, &s2);
            // The signed angle between both directions, from their cross and dot products; it is 0
            // when the second line runs straight on.
            real turn = std::atan2(c1 * s2 - s1 * c2, c1 * c2 + s1 * s2);
            abstax_(&X(e), &Y(e), &X(w), &Y(w), &X(f), &Y(f), &ab, &cf, &sf, &st);
            // The distance alone would also accept a line that doubles back on itself, so the turn
            // must stay within 0.17 radians, just under 10 degrees. Written as a negation, the
            // test also passes over values that are not numbers.
            if (!(std::fabs(ab) <= *m_tol_channel && std::fabs(turn) <= 0.17f)) continue;
            improvemsg_("aligned straight lines at dig  %d", (int)OD(w));
            if (!icorrect) {
                mark(X(e), Y(e), 7);
                continue;
            }
            // The last point of a contour is kept, since deleting it would open the contour.
            if (e + 1 <= *zqtot && K(e + 1) != 12 && e != *zqtot) {
                improvemsg_("aligned straights removed deleting dig %d \n", (int)OD(e));
                mark(X(e), Y(e), 6);
                // Label 0 marks the point for removal by the squeeze that follows. The points
                // behind it then move up, so the indices e and f no longer hold.
                K(e) = 0;
                io.squeeze();
                w = ka;  // the walk goes on at the contour's second point
            } else {
                improvemsg_("could NOT be corrected automatically \n");
                mark(X(e), Y(e), 7);
            }
        }
        koanz = imkoanz_(khead);
    }

    for (integer which : {15, 6}) {
        if (!imselected(ischa1, ischa2, 1, which)) continue;
        // Work arrays sized to the outline (a pair list entry per point).
        integer n = *zqtot;
        // The pair list is made of shortint, which reaches no further than 32767; a larger outline
        // skips this check.
        if (n > 32767) continue;
        Tangents t;
        std::vector<integer> nk;
        std::vector<shortint> iep;
        try {
            nk.assign((size_t)n + 1, 0);
            iep.assign((size_t)n + 1, 0);
        } catch (...) {
            continue;
        }
        if (!t.make(n)) continue;
        integer before = *iIndex, prev2 = 0, komax = n + 1, ifkt = 1;
        // Correcting one set of pairs can bring up others, so the search is repeated. The bound of
        // n + 1 passes ends it even if the pairs never settle.
        for (integer pass = 0; pass <= n; ++pass) {
            integer nko, st, p1, p2, tot;
            fillnk_(ke, zqtot, &komax, &nko, nk.data(), &st);
            if (st == 2) break;
            bes161_(ke, x, y, nk.data(), &nko, zqtot, m_tol_double, &ifkt, &p1, &p2, iep.data(),
                    &tot);
            if (which == 15)
                bes162gleich_(px, py, pMarkShape, iTotal, iIndex, x, y, &p1, &p2, iep.data(), &ifkt);
            else
                bes162_(px, py, pMarkShape, iTotal, iIndex, x, y, &p1, &p2, iep.data(), &ifkt);
            // Without corrections the outline stays the same, and another pass would only mark the
            // same pairs again.
            if (!icorrect) break;
            if (which == 15)
                bes164_(ke, x, y, t.c(), t.s(), t.g(), t.c0(), t.s0(), t.ds(), zqtot, nk.data(),
                        &nko, &tot, iep.data());
            else
                be1164_(ke, x, y, t.c(), t.s(), t.g(), t.c0(), t.s0(), t.ds(), zqtot, nk.data(),
                        &nko, &tot, iep.data());
            // Ends when p1 is 0 and p2 is the same as in the pass before. As prev2 starts at 0, an
            // outline without findings (0 and 0) is done after one pass.
            if (p1 == 0 && p2 == prev2) break;
            prev2 = p2;
        }
        io.rebuild();
        koanz = imkoanz_(khead);
        // The marks added over all passes choose between the singular and the plural message.
        integer added = *iIndex - before;
        if (icorrect && added > 0) {
            if (which == 15)
                improvemsg_(added == 1 ? "narrow point (same label) corrected"
                                       : "narrow points (same label) corrected");
            else
                improvemsg_(added == 1 ? "narrow point (different label) corrected"
                                       : "narrow points (different label) corrected");
        }
    }

    if (imselected(ischa1, ischa2, 1, 20) && icorrect) {
        // The contours may grow up to the caller's capacity.
        integer zqmax = *lkexy;
        Tangents t;
        if (t.make(zqmax)) {
            wank4_(zqtot, ke, x, y, t.c(), t.s(), t.g(), t.c0(), t.s0(), t.ds());
            // The spacing limits come from two tolerances: with a double point tolerance of 3,
            // dmin is 3 and rmin is 6.
            real dismax = *m_tol_channel, dmin = *m_tol_double, rmin = 2.f * *m_tol_double;
            for (integer icon = 1; icon <= koanz; ++icon) {
                imbounds(khead, icon, &koanf, &koend);
                integer st;
                imkont_(&koanf, &koend, zqtot, &zqmax, ke, x, y, t.c(), t.s(), t.g(), t.c0(),
                        t.s0(), t.ds(), &dismax, &dmin, &rmin, &st);
                // As with the extreme points, the ranges must be right again before the next
                // contour is looked up.
                io.rebuild();
            }
            improvemsg_("redistributed curve points if any");
        }
    }

    if (imselected(ischa1, ischa2, 1, 2)) {
        imsingle(io, icorrect, true);
        koanz = imkoanz_(khead);
    }

    if (imselected(ischa1, ischa2, 1, 5)) {
        for (integer icon = 1; icon <= koanz; ++icon) {
            imbounds(khead, icon, &koanf, &koend);
            // A lone point equals itself and would pass the closing test below, so it is handled
            // first. It is only reported here, as the single start point check does the
            // correcting.
            if (koanf == koend) {
                improvemsg_("open single start point contour found at dig %d", (int)OD(koanf));
                if (icorrect) improvemsg_("correction possible by single start point option");
                continue;
            }
            // The comparison is exact: an end point off by the smallest amount counts as open.
            if (X(koend) == X(koanf) && Y(koend) == Y(koanf)) continue;
            improvemsg_("open contour found at dig %d", (int)OD(koanf));
            if (icorrect) {
                X(koend) = X(koanf), Y(koend) = Y(koanf);
                improvemsg_("corrected by shifting the end point onto the start point\n");
                mark(X(koanf), Y(koanf), 14);
            } else {
                mark(X(koanf), Y(koanf), 15);
            }
        }
    }

    if (imselected(ischa1, ischa2, 1, 4)) {
        imidentical(io, icorrect, *m_tol_double);
        koanz = imkoanz_(khead);
    }

    if (imselected(ischa1, ischa2, 3, 1) && koanz > 0) {
        std::vector<shortint> ck, kh2;
        std::vector<real> cx, cy;
        try {
            ck.assign(ke, ke + *zqtot);
            cx.assign(x, x + *zqtot);
            cy.assign(y, y + *zqtot);
            // The extra element keeps ck from being empty even for an outline without points, so
            // an empty ck means just one thing below: the allocation failed.
            ck.push_back(0), cx.push_back(0), cy.push_back(0);
            kh2.assign(6 * koanz + 12, 0);
        } catch (...) {
            ck.clear();
        }
        if (ck.empty()) {
            improvemsg_("not enough memory to sort contours !");
        } else {
            integer lk2 = 6 * koanz + 12, st, nz = *zqtot;
            fkhzq_(ck.data(), cx.data(), cy.data(), &nz, kh2.data(), &lk2, &st);
            // The contours are put in order from the copies, so moving points in the outline
            // cannot overwrite coordinates still to be read.
            imsequence(io, icorrect, true, cx.data(), cy.data(), kh2.data(), &nz);
        }
    }

    if (imselected(ischa1, ischa2, 3, 2)) {
        // The sequence step may have moved whole contours, so the outline is rebuilt before the
        // rotation step uses it.
        io.rebuild();
        imrotation(io, icorrect);
        koanz = imkoanz_(khead);
    }

    // The crossing finders come last and so examine the outline as all selected corrections have
    // left it.
    if (imselected(ischa1, ischa2, 2, 2)) {
        integer st;
        find_intersect_zq(inumb, &icorrect, ke, x, y, zqtot, khead, lkhead, px, py, pMarkShape,
                          iTotal, iIndex, &st);
    }
    if (imselected(ischa1, ischa2, 2, 3)) {
        integer st;
        find_selfoverlap_zq(inumb, &icorrect, ke, x, y, zqtot, khead, lkhead, px, py, pMarkShape,
                            iTotal, iIndex, &st);
    }
    return 0;
}

}  // extern "C"
