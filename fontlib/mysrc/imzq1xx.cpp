// The improver's first ZQ check routine: flat curves, single tangent points,
// extreme points, aligned straight lines, narrow points, single start point
// contours, open and identical contours, the sequence and sense of rotation
// of the contours, and the crossing finders.  Corrections are made unless
// only marking is asked for; every finding is printed and marked.
#include "zqimprove.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "zqcontour.h"

namespace {

// A second selector of 0 runs all checks of the chosen group; any other value must match the
// check's own number.
bool selected(integer *ischa1, integer *ischa2, integer group, integer num)
{
    return *ischa1 == group && (*ischa2 == num || *ischa2 == 0);
}

// Reads one contour's range from the header, so the result is only as current as the last rebuild.
// The numbers count from 1, and koend is the last point of the contour itself, not one past it.
void bounds(shortint *khead, integer icon, integer *koanf, integer *koend, integer *idreh = nullptr,
            integer *ilage = nullptr)
{
    integer idr, il, st;
    zq4poi_(khead, &icon, &idr, &il, koanf, koend, &st);
    if (idreh) *idreh = idr;
    if (ilage) *ilage = il;
}

void rebuild(shortint *ke, real *x, real *y, integer *zqtot, shortint *khead, integer *lkhead)
{
    integer st;
    fkhzq_(ke, x, y, zqtot, khead, lkhead, &st);
}

// Drops the points whose label was set to 0, then rebuilds the header because the later point
// numbers have moved up. The contour count may shrink too, so callers read koanz again afterwards.
void squeeze(integer *zqtot, shortint *ke, real *x, real *y, shortint *khead, integer *lkhead,
             shortint *orgdig)
{
    zombies1_(zqtot, ke, x, y, orgdig);
    rebuild(ke, x, y, zqtot, khead, lkhead);
}

// Six tangent work arrays of n points.
struct Tangents {
    std::vector<real> v[6];
    // Reports a failed allocation as false, so that the caller skips its check instead of letting
    // an exception leave the extern "C" routine.
    bool make(integer n)
    {
        try {
            // One element more than n, and at least one, so each data() pointer is valid even for
            // an empty outline.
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

// The checks run in a fixed order on the same arrays, each seeing the corrections of those before
// it. Group ischa1 and number ischa2 choose the checks, and ischa3 equal to 1 turns corrections
// off. The return value is 0 whatever was found; findings are reported through the messages and
// the mark arrays.
integer imzq1xx_(integer *inumb, integer *zqtot, shortint *ke, real *x, real *y, integer *lkexy,
                 shortint *khead, integer *lkhead, shortint *orgdig, real *m_tol_extrem,
                 real *m_tol_curves, real *m_tol_double, real *m_tol_channel, real *px, real *py,
                 integer *pMarkShape, integer *iTotal, integer *iIndex, integer *ischa1,
                 integer *ischa2, integer *ischa3)
{
    (void)m_tol_curves;
    ZqA1<shortint> K{ke}, OD{orgdig};
    ZqA1<real> X{x}, Y{y};
    integer icorrect = *ischa3 == 1 ? 0 : 1;
    // A cached count: each check that can remove points or contours must refresh it from the
    // rebuilt header before the next loop over contours.
    integer koanz = imkoanz_(khead);
    integer koanf, koend;
    // In the codes passed here an even number means the finding was corrected and the odd number
    // after it means it was only marked, for example 8 and 9 for a single tangent point.
    auto mark = [&](real fx, real fy, integer code) {
        MarkPoints(px, py, pMarkShape, iTotal, iIndex, fx, fy, code);
    };

    if (selected(ischa1, ischa2, 1, 12)) {
        Tangents t;
        if (t.make(*zqtot)) {
            wank4_(zqtot, ke, x, y, t.c(), t.s(), t.g(), t.c0(), t.s0(), t.ds());
            // The finder adds its marks through iIndex, so a higher index afterwards is the sign
            // that something was found.
            integer before = *iIndex;
            dispoi_c_(px, py, pMarkShape, iTotal, iIndex, zqtot, ke, x, y, t.c(), t.s(), t.g(),
                      t.c0(), t.s0(), t.ds());
            if (icorrect && *iIndex > before)
                improvemsg_("flat curve(s) could NOT be corrected automatically");
        }
    }

    if (selected(ischa1, ischa2, 1, 13)) {
        for (integer icon = 1; icon <= koanz; ++icon) {
            bounds(khead, icon, &koanf, &koend);
            for (integer i = koanf + 1; i <= koend; ++i) {
                if (K(i) != 15) continue;
                // The neighbours wrap around past the start point, since the closing point stands
                // at the same place. In a contour of points 5 to 9, point 9 is followed by 6 and
                // point 6 is preceded by 9.
                integer nx = i == koend ? koanf + 1 : i + 1, pv = i == koanf + 1 ? koend : i - 1;
                bool cp = K(pv) == 14, cn = K(nx) == 14;
                // A tangent point is accepted when exactly one neighbour has label 14. With 14 on
                // both sides or on neither there is no change from straight to curve at this
                // point.
                if (cp != cn) continue;
                improvemsg_("single tangent point dig %d", (int)OD(i));
                if (icorrect) {
                    // The point takes the label that fits its surroundings: 14 between two points
                    // labelled 14, otherwise 13. The change is made in place, so the next point
                    // already sees it as its predecessor.
                    K(i) = cp ? 14 : 13;
                    improvemsg_("corrected by changing label\n");
                    mark(X(i), Y(i), 8);
                } else {
                    mark(X(i), Y(i), 9);
                }
            }
        }
    }

    if (selected(ischa1, ischa2, 1, 14) && icorrect) {
        // Insertions stay within the caller's arrays.
        integer zqmax = *lkexy;
        Tangents t;
        // Sized for the full capacity and not for the present point count, because konext_ may
        // insert points and needs tangent entries for them.
        if (t.make(zqmax)) {
            wank4_(zqtot, ke, x, y, t.c(), t.s(), t.g(), t.c0(), t.s0(), t.ds());
            for (integer icon = 1; icon <= koanz; ++icon) {
                bounds(khead, icon, &koanf, &koend);
                // A fresh copy for each contour, so the caller's tolerance cannot be changed
                // through the pointer.
                real tol = *m_tol_extrem;
                konext_(&koanf, &koend, ke, x, y, t.c(), t.s(), t.g(), t.c0(), t.s0(), t.ds(), zqtot,
                        &zqmax, &tol);
                // Inserted points shift all contours behind this one, so the header must be
                // current before the next call of bounds.
                rebuild(ke, x, y, zqtot, khead, lkhead);
            }
            improvemsg_("improved extreme points if possible");
        }
    }

    if (selected(ischa1, ischa2, 1, 8)) {
        integer ka = 1;
        for (integer w = 1; w <= *zqtot - 2; ++w) {
            // ka follows the start of the contour being walked; the wrap below and the restart
            // after a deletion both depend on it.
            if (K(w) == 12) ka = w;
            integer e = w + 1, f = w + 2;
            // Here w is the last point of its contour and e starts the next one, so there is no
            // line between them.
            if (K(e) == 12) continue;
            // When e is the closing point, the line that follows it begins at the start point, so
            // the third point is the one after the start.
            if (K(f) == 12) f = ka + 1;
            if (K(w) == 14 || K(e) == 14 || K(f) == 14) continue;
            real d1, c1, s1, d2, c2, s2, ab, cf, sf;
            integer st;
            vekto_(&X(w), &Y(w), &X(e), &Y(e), &d1, &c1, &s1);
            vekto_(&X(e), &Y(e), &X(f), &Y(f), &d2, &c2, &s2);
            // Signed angle between the two directions, from their cross and dot products; it needs
            // no special case for vertical lines.
            real turn = std::atan2(c1 * s2 - s1 * c2, c1 * c2 + s1 * s2);
            abstax_(&X(e), &Y(e), &X(w), &Y(w), &X(f), &Y(f), &ab, &cf, &sf, &st);
            // Both limits must hold: e lies close to the line from w to f, and the direction turns
            // by at most 0.17 radians, about 9.7 degrees. With w (0,0), e (10,0.5) and f (20,0)
            // the distance is 0.5 and the turn about 0.1, so the tolerance decides.
            if (!(std::fabs(ab) <= *m_tol_channel && std::fabs(turn) <= 0.17f)) continue;
            improvemsg_("aligned straight lines at dig  %d", (int)OD(w));
            if (!icorrect) {
                mark(X(e), Y(e), 7);
                continue;
            }
            // A closing point is kept, because deleting it would leave the contour open.
            if (e + 1 <= *zqtot && K(e + 1) != 12 && e != *zqtot) {
                improvemsg_("aligned straights removed deleting dig %d \n", (int)OD(e));
                // The mark must be set before squeezing; afterwards index e belongs to another
                // point.
                mark(X(e), Y(e), 6);
                K(e) = 0;
                squeeze(zqtot, ke, x, y, khead, lkhead, orgdig);
                // The joined line may now be aligned with its neighbours, so the contour is walked
                // again. ka is still valid because only points behind it moved, and the repetition
                // ends because each restart has removed a point.
                w = ka;  // the walk goes on at the contour's second point
            } else {
                improvemsg_("could NOT be corrected automatically \n");
                mark(X(e), Y(e), 7);
            }
        }
        koanz = imkoanz_(khead);
    }

    for (integer which : {15, 6}) {
        if (!selected(ischa1, ischa2, 1, which)) continue;
        // Work arrays sized to the outline (a pair list entry per point).
        integer n = *zqtot;
        // The pair list holds shortint entries, whose largest value is 32767; larger outlines skip
        // this check.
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
        // Corrections can change the outline, so the contour table and the pair list are built
        // anew in each pass. The pass limit guarantees an end even if the counts never settle.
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
            // Without corrections a further pass would find and mark the same points again.
            if (!icorrect) break;
            if (which == 15)
                bes164_(ke, x, y, t.c(), t.s(), t.g(), t.c0(), t.s0(), t.ds(), zqtot, nk.data(),
                        &nko, &tot, iep.data());
            else
                be1164_(ke, x, y, t.c(), t.s(), t.g(), t.c0(), t.s0(), t.ds(), zqtot, nk.data(),
                        &nko, &tot, iep.data());
            // Ends when the first count is zero and the second has not changed since the last
            // pass. As prev2 starts at 0, an outline without findings leaves after one pass.
            if (p1 == 0 && p2 == prev2) break;
            prev2 = p2;
        }
        rebuild(ke, x, y, zqtot, khead, lkhead);
        koanz = imkoanz_(khead);
        // This counts the marks added over all passes, and it selects the singular or plural
        // message.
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

    if (selected(ischa1, ischa2, 1, 2)) {
        bool deleted = false;
        for (integer icon = 1; icon <= koanz; ++icon) {
            bounds(khead, icon, &koanf, &koend);
            if (koanf != koend) continue;
            improvemsg_("single startpoint at dig %d", (int)OD(koanf));
            if (icorrect) {
                // Only the label is cleared here. Squeezing waits until after the loop, so the
                // header's point numbers stay valid for the remaining contours.
                K(koanf) = 0;
                improvemsg_("corrected by deleting single start point\n");
                mark(X(koanf), Y(koanf), 12);
                deleted = true;
            } else {
                mark(X(koanf), Y(koanf), 13);
            }
        }
        if (deleted) {
            squeeze(zqtot, ke, x, y, khead, lkhead, orgdig);
            koanz = imkoanz_(khead);
        }
    }

    if (selected(ischa1, ischa2, 1, 5)) {
        for (integer icon = 1; icon <= koanz; ++icon) {
            bounds(khead, icon, &koanf, &koend);
            if (koanf == koend) {
                improvemsg_("open single start point contour found at dig %d", (int)OD(koanf));
                if (icorrect) improvemsg_("correction possible by single start point option");
                continue;
            }
            // The comparison is exact, without a tolerance: the smallest difference between the
            // end and start coordinates counts as open.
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

    if (selected(ischa1, ischa2, 1, 4)) {
        // Squared once, so the point distances can be compared without a square root.
        const real t2 = *m_tol_double * *m_tol_double;
        bool deleted = false;
        for (integer a = 1; a < koanz; ++a) {
            integer a0, a1;
            bounds(khead, a, &a0, &a1);
            // This contour was already deleted as the double of an earlier one.
            if (K(a0) == 0) continue;
            for (integer b = a + 1; b <= koanz; ++b) {
                integer b0, b1;
                bounds(khead, b, &b0, &b1);
                if (b1 - b0 != a1 - a0) continue;
                bool same = true;
                // Points are compared in step from the two start points, so a copy that starts
                // elsewhere or runs the other way is not matched. A contour deleted earlier has
                // label 0 and fails here too.
                for (integer m = 0; m <= a1 - a0 && same; ++m) {
                    real dx = X(a0 + m) - X(b0 + m), dy = Y(a0 + m) - Y(b0 + m);
                    same = K(a0 + m) == K(b0 + m) && dx * dx + dy * dy <= t2;
                }
                if (!same) continue;
                improvemsg_("identical contours  dig %d thru %d and dig %d thru %d", (int)OD(a0),
                            (int)OD(a1), (int)OD(b0), (int)OD(b1));
                if (icorrect) improvemsg_("double contours corrected by deleting one contour");
                // The earlier contour stays and the later one goes. When only marking, labels are
                // kept, so with three equal contours the third is marked twice, against the first
                // and against the second.
                for (integer m = b0; m <= b1; ++m) {
                    mark(X(m), Y(m), icorrect ? 16 : 17);
                    if (icorrect) K(m) = 0;
                }
                if (icorrect) deleted = true;
            }
        }
        if (deleted) {
            squeeze(zqtot, ke, x, y, khead, lkhead, orgdig);
            koanz = imkoanz_(khead);
        }
    }

    if (selected(ischa1, ischa2, 3, 1) && koanz > 0) {
        const integer n = koanz;
        std::vector<shortint> ck, kh2, inout, korei, fifth;
        std::vector<real> cx, cy;
        std::vector<integer> ivekt;
        bool ok = true;
        try {
            size_t np = (size_t)*zqtot + 1, nn = (size_t)n * n;
            ck.assign(np, 0);
            cx.assign(np, 0.f);
            cy.assign(np, 0.f);
            // Two leading words and six words per contour, with some room to spare.
            kh2.assign(6 * n + 12, 0);
            inout.assign(nn + 2 * n + 1, 0);
            ivekt.assign(nn + n + 10, 0);
            korei.assign(nn + n + 10, 0);
            fifth.assign(n + 1, 0);
        } catch (...) {
            ok = false;
        }
        if (!ok) {
            improvemsg_("not enough memory to sort contours !");
        } else {
            std::memcpy(ck.data(), ke, sizeof(shortint) * *zqtot);
            std::memcpy(cx.data(), x, sizeof(real) * *zqtot);
            std::memcpy(cy.data(), y, sizeof(real) * *zqtot);
            // konor_c_ refuses to work when inmax is below the square of the contour count, so
            // exactly n * n is passed.
            integer lk2 = 6 * n + 12, st, inmax = n * n, nn = n;
            fkhzq_(ck.data(), cx.data(), cy.data(), zqtot, kh2.data(), &lk2, &st);
            konor_c_(cx.data(), cy.data(), kh2.data(), &nn, zqtot, &inmax, inout.data(),
                     ivekt.data(), korei.data(), &st);
            // Status 4 means the order must change; korei then names, for each new position, the
            // old contour that belongs there.
            if (st == 4) {
                improvemsg_("improper sequence of contours !");
                for (integer i = 1; i <= n; ++i)
                    improvemsg_("new contour # %d should be old contour # %d\n", (int)i,
                                (int)korei[i - 1]);
                if (icorrect) {
                    integer w = 0;
                    for (integer i = 1; i <= n; ++i) {
                        integer old = korei[i - 1], a, e;
                        // The fifth word of each contour's header entry is saved under the old
                        // contour number, because the rebuild writes the header anew.
                        fifth[old] = khead[6 * old];
                        bounds(khead, old, &a, &e);
                        // The scratch arrays now collect the contours in their new order. ke, x
                        // and y must stay untouched until all are gathered, as they are still the
                        // source.
                        for (integer m = a; m <= e; ++m, ++w)
                            ck[w] = K(m), cx[w] = X(m), cy[w] = Y(m);
                    }
                    std::memcpy(ke, ck.data(), sizeof(shortint) * w);
                    std::memcpy(x, cx.data(), sizeof(real) * w);
                    std::memcpy(y, cy.data(), sizeof(real) * w);
                    rebuild(ke, x, y, zqtot, khead, lkhead);
                    // Puts the saved words back under the new numbers, which has to follow the
                    // rebuild. If korei is 2, 1, then khead[6] receives the word of old contour 2.
                    for (integer i = 1; i <= n; ++i) khead[6 * i] = fifth[korei[i - 1]];
                    improvemsg_("sequence of contours corrected\n");
                }
            } else if (st != 0) {
                improvemsg_("error during sort contours");
            }
        }
    }

    if (selected(ischa1, ischa2, 3, 2)) {
        // Rotation and nesting depth are read from the header, so it must match the points as the
        // earlier checks left them.
        rebuild(ke, x, y, zqtot, khead, lkhead);
        koanz = imkoanz_(khead);
        bool reversed = false;
        for (integer icon = 1; icon <= koanz; ++icon) {
            integer idreh, ilage;
            bounds(khead, icon, &koanf, &koend, &idreh, &ilage);
            // Two points or fewer enclose no area, so the sense is treated as undefined.
            if (koend - koanf <= 1) idreh = 0;
            // Even depth expects 1 and odd depth -1, so r is 1 when right, -1 when reversed and 0
            // when undefined. A contour at depth 1 with sense 1 gives -1 and is turned.
            integer expect = ilage % 2 == 0 ? 1 : -1, r = idreh * expect;
            if (r == 1) continue;
            if (r == -1) {
                improvemsg_("improper sense of rotation, contour # %d", (int)icon);
                if (icorrect) {
                    umdre_(&koanf, &koend, ke, x, y);
                    improvemsg_("corrected sense of rotation, contour # %d", (int)icon);
                    mark(X(koanf), Y(koanf), 20);
                    reversed = true;
                } else {
                    mark(X(koanf), Y(koanf), 21);
                }
                continue;
            }
            improvemsg_(koanf == koend ? "undefined sense of rotation for single start point contour # %d"
                                       : "undefined sense of rotation for possibly open contour # %d",
                        (int)icon);
            if (icorrect) improvemsg_("undefined sense of rotation could NOT be corrected automatically");
            mark(X(koanf), Y(koanf), 21);
        }
        // Delayed to the end, since the loop relies on the point ranges, which a reversal leaves
        // in place.
        if (reversed) rebuild(ke, x, y, zqtot, khead, lkhead);
    }

    // The crossing finders come last, so they work on the outline as corrected above; icorrect
    // tells them whether they may correct.
    if (selected(ischa1, ischa2, 2, 2)) {
        integer st;
        find_intersect_zq(inumb, &icorrect, ke, x, y, zqtot, khead, lkhead, px, py, pMarkShape,
                          iTotal, iIndex, &st);
    }
    if (selected(ischa1, ischa2, 2, 3)) {
        integer st;
        find_selfoverlap_zq(inumb, &icorrect, ke, x, y, zqtot, khead, lkhead, px, py, pMarkShape,
                            iTotal, iIndex, &st);
    }
    return 0;
}

}  // extern "C"
