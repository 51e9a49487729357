// Joining two contours of a ZQ outline into one through a double bridge
// between two points.
#include "zqkern.h"

extern "C" {

namespace {

// One view of the old and new outlines for the join. kopualt and kopuneu hold the 1-based index of
// the last point of each contour.
struct JoinArrays {
    ZqA1<integer> kopualt, kopuneu;
    ZqA1<shortint> kalt, kneu;
    ZqA1<real> xalt, xneu, yalt, yneu;
};

// A contour start (12) at p1 or p2 gets its closing point set to a corner, 113. It reads that end
// from kopuneu, so join stores the new end of k1 before calling it.
void finalMarks(JoinArrays &J, integer p1, integer p2, integer k1, integer k2)
{
    if (J.kneu(p1) == 12) J.kneu(J.kopuneu(k1)) = 113;
    if (J.kneu(p2) == 12) J.kneu(J.kopuneu(k2)) = 113;
}

// Writes the joined contour from position p1 on: p1, p2, once round contour k2, p2 again, p1
// again, then the rest of k1. Positions before p1 are not written, so the new arrays must already
// hold them. With k1 = 1..5, k2 = 6..10, p1 = 3 and p2 = 8, the forward order from position 3 is
// 3, 8, 9, 10, 7, 8, 3, 4, 5. That ends at 11, one point more than before.
void join(bool backward, JoinArrays &J, integer p1, integer p2, integer k1, integer k2)
{
    // k2 must be at least 2 because the start of k2 is taken from the end of the contour before
    // it. zwei_kontur repeats the index limits, so that it does not build contour tables for a
    // join that wrote nothing.
    if (p1 == p2 || p1 >= 9996 || p2 >= 9997 || k2 < 2) {
        finalMarks(J, p1, p2, k1, k2);
        return;
    }
    integer a = J.kopualt(k2), b = J.kopualt(k2 - 1), e1 = J.kopualt(k1);
    integer pos = p1;
    auto put = [&](integer from, shortint lab) {
        J.kneu(pos) = lab;
        J.xneu(pos) = J.xalt(from);
        J.yneu(pos) = J.yalt(from);
        ++pos;
    };
    auto copy = [&](integer from) { put(from, J.kalt(from)); };
    // Just this first copy of p1 may remain a contour start. A 12 on any other bridge point would
    // split the joined contour.
    put(p1, J.kalt(p1) == 12 ? (shortint)12 : (shortint)113);
    put(p2, 113);
    if (!backward) {
        for (integer i = p2 + 1; i <= a; ++i) copy(i);
        // Starts at b + 2 because point b + 1 is the same place as the closing point a, which was
        // just copied.
        for (integer i = b + 2; i <= p2 - 1; ++i) copy(i);
        // When p2 is the start of k2, the closing point copied last already returns to p2, so it
        // is relabelled as a corner instead of adding p2 twice.
        if (p2 == b + 1)
            J.kneu(pos - 1) = 113;
        else
            put(p2, 113);
    } else {
        // Backward from the start of k2, the walk begins at a - 1, since a repeats p2 itself.
        // Otherwise it runs down to b + 2 and goes on from a, which stands in for b + 1. With k2 =
        // 6..10 and p2 = 8 this gives 7, 10, 9.
        if (p2 == b + 1) {
            for (integer i = a - 1; i >= p2 + 1; --i) copy(i);
        } else {
            for (integer i = p2 - 1; i >= b + 2; --i) copy(i);
            for (integer i = a; i >= p2 + 1; --i) copy(i);
        }
        put(p2, 113);
    }
    put(p1, 113);
    for (integer i = p1 + 1; i <= e1; ++i) copy(i);
    J.kopuneu(k1) = pos - 1;
    finalMarks(J, p1, p2, k1, k2);
}

JoinArrays arrays(integer *ikopualt, integer *ikopuneu, shortint *kalt, shortint *kneu,
                  real *xalt, real *xneu, real *yalt, real *yneu)
{
    return JoinArrays{{ikopualt}, {ikopuneu}, {kalt}, {kneu}, {xalt}, {xneu}, {yalt}, {yneu}};
}

}  // namespace

// Joins with k2 walked in its stored point order.
int nicht_umkehren(integer *ikopualt, integer *ikopuneu, shortint *kalt, shortint *kneu,
                   real *xalt, real *xneu, real *yalt, real *yneu, integer p1, integer p2,
                   integer k1, integer k2)
{
    JoinArrays J = arrays(ikopualt, ikopuneu, kalt, kneu, xalt, xneu, yalt, yneu);
    join(false, J, p1, p2, k1, k2);
    return 0;
}

// Joins with k2 walked against its stored point order, which turns its sense of rotation.
int umkehren(integer *ikopualt, integer *ikopuneu, shortint *kalt, shortint *kneu, real *xalt,
             real *xneu, real *yalt, real *yneu, integer p1, integer p2, integer k1, integer k2)
{
    JoinArrays J = arrays(ikopualt, ikopuneu, kalt, kneu, xalt, xneu, yalt, yneu);
    join(true, J, p1, p2, k1, k2);
    return 0;
}

// For contours lying side by side: k2 must end up turning like k1, so it is reversed only when the
// two directions differ.
int aus_kontur(integer *ibukoalt, integer *ibukoneu, integer *ikopualt, integer *ikopuneu,
               integer *idrekoalt, integer *idrekoneu, shortint *kalt, shortint *kneu, real *xalt,
               real *xneu, real *yalt, real *yneu, integer p1, integer p2, integer k1, integer k2)
{
    if (idrekoalt[k1 - 1] == idrekoalt[k2 - 1])
        nicht_umkehren(ikopualt, ikopuneu, kalt, kneu, xalt, xneu, yalt, yneu, p1, p2, k1, k2);
    else
        umkehren(ikopualt, ikopuneu, kalt, kneu, xalt, xneu, yalt, yneu, p1, p2, k1, k2);
    return 0;
}

// For nested contours the rule is the opposite: the inner one must run against the outer one, so
// equal directions call for the reversal.
int inaus_kontur(integer *ibukoalt, integer *ibukoneu, integer *ikopualt, integer *ikopuneu,
                 integer *idrekoalt, integer *idrekoneu, shortint *kalt, shortint *kneu,
                 real *xalt, real *xneu, real *yalt, real *yneu, integer p1, integer p2,
                 integer k1, integer k2)
{
    if (idrekoalt[k1 - 1] == idrekoalt[k2 - 1])
        umkehren(ikopualt, ikopuneu, kalt, kneu, xalt, xneu, yalt, yneu, p1, p2, k1, k2);
    else
        nicht_umkehren(ikopualt, ikopuneu, kalt, kneu, xalt, xneu, yalt, yneu, p1, p2, k1, k2);
    return 0;
}

// Joins the contours of points *n and *n1, given in either order. Returns 0 in every case; when
// there is nothing to join, the new arrays, *ibukoneu and *zqtot stay as they were.
int zwei_kontur(integer *ibukoalt, integer *ibukoneu, integer *ikopualt, integer *ikopuneu,
                integer *idrekoalt, integer *idrekoneu, shortint *kalt, shortint *kneu,
                real *xalt, real *xneu, real *yalt, real *yneu, integer *n, integer *n1,
                integer *zqtot)
{
    ZqA1<integer> KA{ikopualt}, KN{ikopuneu}, DA{idrekoalt}, DN{idrekoneu};
    ZqA1<shortint> KO{kalt}, KNEU{kneu};
    ZqA1<real> XO{xalt}, XN{xneu}, YO{yalt}, YN{yneu};
    integer p1 = *n < *n1 ? *n : *n1, p2 = *n < *n1 ? *n1 : *n;
    integer nk = *ibukoalt;
    integer k1 = kontur(p1, ikopualt, nk), k2 = kontur(p2, ikopualt, nk);
    // Two points on the same contour give k1 == k2 and end here, as does a point for which no
    // contour was found.
    if (k1 < 1 || k2 < 1 || k1 >= k2 || p2 > *zqtot) return 0;
    // The table holds contour ends only, so contour 1 needs its own case. With ends 5 and 10,
    // contour 2 starts at 6.
    auto first = [&](integer c) { return c == 1 ? 1 : KA(c - 1) + 1; };
    // Nested only when one contour lies wholly inside the other: a single
    // point inside would take two overlapping contours for nested, and the
    // second one would be turned against the first.  A point on the other
    // contour's polygon counts as inside (a counter may touch its outer
    // contour), but at least one point must lie strictly inside.
    auto onPolygon = [&](integer o, real px, real py) {
        for (integer j = first(o); j < KA(o); ++j) {
            const double x0 = XO(j), y0 = YO(j), x1 = XO(j + 1), y1 = YO(j + 1);
            const double ux = x1 - x0, uy = y1 - y0, l2 = ux * ux + uy * uy;
            const double wx = px - x0, wy = py - y0;
            // A zero-length edge has no direction and would divide by zero below; it matches only
            // a point at the same place.
            if (l2 == 0) {
                if (wx == 0 && wy == 0) return true;
                continue;
            }
            // Position of the foot of the perpendicular along the edge, 0 at its start and 1 at
            // its end.
            const double t = (wx * ux + wy * uy) / l2;
            if (t < 0 || t > 1) continue;
            const double cross = ux * wy - uy * wx;
            // The distance is |cross| / length, so comparing squares avoids the root. For an edge
            // of length 100, cross may be at most 0.1.
            if (cross * cross <= 1e-6 * l2) return true;  // within 0.001 units
        }
        return false;
    };
    // True when at least one point of c is strictly inside o and no other point is outside.
    // Contours whose points all lie on the polygon of o are not nested. The extra loop test lets a
    // contour of a single point be examined once.
    auto within = [&](integer c, integer o) {
        integer a = first(o), e = KA(o), ix;
        bool inside = false;
        for (integer i = first(c); i == first(c) || i < KA(c); ++i) {  // the closing point repeats the first
            if (onPolygon(o, XO(i), YO(i))) continue;
            inaus4_(xalt, yalt, &a, &e, &XO(i), &YO(i), &ix);
            if (ix != -1) return false;
            inside = true;
        }
        return inside;
    };
    // Tested both ways, because k1 < k2 is only the storage order and either contour may be the
    // outer one.
    bool nested = within(k2, k1) || within(k1, k2);
    if (nested)
        inaus_kontur(ibukoalt, ibukoneu, ikopualt, ikopuneu, idrekoalt, idrekoneu, kalt, kneu, xalt,
                     xneu, yalt, yneu, p1, p2, k1, k2);
    else
        aus_kontur(ibukoalt, ibukoneu, ikopualt, ikopuneu, idrekoalt, idrekoneu, kalt, kneu, xalt,
                   xneu, yalt, yneu, p1, p2, k1, k2);
    if (p1 == p2 || p1 >= 9996 || p2 >= 9997) return 0;
    // the other contours follow the joined one unchanged
    integer pos = KN(k1), nc = k1;
    // k1 is copied in its own order, so the joined contour keeps its direction.
    DN(k1) = DA(k1);
    for (integer c = k1 + 1; c <= nk; ++c) {
        // k2 is now part of k1, and the contours after it move up one number. With four contours,
        // k1 = 1 and k2 = 3, the old 2 and 4 become 2 and 3.
        if (c == k2) continue;
        for (integer i = first(c); i <= KA(c); ++i) {
            ++pos;
            KNEU(pos) = KO(i);
            XN(pos) = XO(i);
            YN(pos) = YO(i);
        }
        ++nc;
        KN(nc) = pos;
        DN(nc) = DA(c);
    }
    *ibukoneu = nc;
    *zqtot += 1;
    return 0;
}

}  // extern "C"
