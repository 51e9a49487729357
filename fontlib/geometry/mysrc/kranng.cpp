// Channelizing of an outline: the channels found among the points of each
// contour, corners and tangent points within the tolerance snapped onto
// them in x and then in y, curve points between snapped points stretched,
// italic outlines slanted upright for it and back afterwards.
#include "zqchannel.h"

#include <cmath>

namespace {

// The digit krvken_ adds as a mark for an extreme, with any ten-thousands dropped: 2014, 12014 and
// 22014 all give 2.
inline integer thousands(integer l)
{
    return (l / 1000) % 10;
}

// Contours from the labels: a contour runs from a label 12 to before the
// next one (labels taken modulo 1000 for marked starts).
template <class F>
void each_contour(shortint *k, integer n, F f)
{
    ZqA1<shortint> K{k};
    integer a = 1;
    while (a <= n && K(a) % 1000 != 12) ++a;
    while (a <= n) {
        integer e = a + 1;
        while (e <= n && K(e) % 1000 != 12) ++e;
        // The end is found before f runs, so f may add marks to the labels of its own points
        // without upsetting the walk.
        f(a, e - 1);
        a = e;
    }
}

// Nesting level and rotation sense of the contour starting at point a.
void contour_info(shortint *khead, integer a, integer *ilage, integer *idreh)
{
    ZqA1<shortint> H{khead};
    // The first two header words form a length in base 2048, two words plus six for each contour:
    // 0 and 14 give 2 contours.
    integer nc = ((integer)H(1) * 2048 + H(2) - 2) / 6;
    *ilage = 0;
    *idreh = 1;
    for (integer ic = 1; ic <= nc; ++ic) {
        integer dr, lg, ka, ke, st;
        zq4poi_(khead, &ic, &dr, &lg, &ka, &ke, &st);
        if (st == 0 && ka == a) {
            *ilage = lg;
            *idreh = dr;
            return;
        }
    }
}

// Snaps the corners and tangent points (a start by its closing point's
// label) within tol of each channel; v is x or y.
void snap(shortint *k, real *v, integer n, real *kan, integer nk, real tol)
{
    ZqA1<shortint> K{k};
    ZqA1<real> V{v};
    for (integer c = 0; c < nk; ++c) {
        each_contour(k, n, [&](integer a, integer e) {
            for (integer p = a; p <= e; ++p) {
                // The start carries 12, which does not tell its kind. Taking the closing label for
                // both copies makes them move together and keeps the contour closed.
                integer lab = (p == a) ? K(e) : K(p);
                if (lab != 13 && lab != 15) continue;
                // A moved point is tested again against later channels, so their order counts:
                // with tol 5 and channels 100 and 104, a point at 97 ends at 104.
                if (std::fabs(V(p) - kan[c]) <= tol) V(p) = kan[c];
            }
        });
    }
}

// Pulls found channels within tol onto the predefined value and appends a value that no channel
// has, while there is room. With tol 2, channels 101 and 250 and the values 100 and 400 give 100,
// 250, 400.
void merge_predefined(real *kan, integer *nk, integer maxkan, const real *pre, integer npre,
                      real tol)
{
    for (integer q = 0; q < npre; ++q) {
        bool equal = false;
        for (integer c = 0; c < *nk; ++c) {
            if (std::fabs(kan[c] - pre[q]) <= tol) kan[c] = pre[q];
            equal = equal || kan[c] == pre[q];
        }
        if (!equal && *nk < maxkan) kan[(*nk)++] = pre[q];
    }
}

}  // namespace

extern "C" {

// Side of the turn at point 2 by the sign of the cross product: (0,0), (1,0), (1,1) gives v = -1
// and so 1, a left turn with y upwards; 0 means the points are in line.
integer isinn_(real *x1, real *y1, real *x2, real *y2, real *x3, real *y3)
{
    real v = (*x1 - *x2) * (*y3 - *y2) - (*x3 - *x2) * (*y1 - *y2);
    if (v < 0.f) return 1;
    if (v > 0.f) return -1;
    return 0;
}

// Shears x by tan * y and refits the measures in head so that origin and advance stay put. With
// origin 0 and advance 500, new limits 20 and 480 give 20 before, 460 wide and 20 after.
int zqkurs_(shortint *k, real *x, real *y, integer *zqtot, real *head, real *tan)
{
    integer la = (integer)head[2];
    if (la < 0 || la + 10 >= 17) la = 3;
    const real origin = head[la + 9] - head[la + 6], advance = head[la + 8] + head[la + 10];
    // The shift is rounded to a whole unit, so a call with the negated tangent takes off the same
    // amount wherever y has not changed. Points with negative labels stay where they are.
    for (integer i = 0; i < *zqtot; ++i)
        if (k[i] >= 0) x[i] += std::nearbyint(*tan * y[i]);
    real xmin = 0.f, xmax = 0.f;
    if (*zqtot > 0) weite4_(k, x, zqtot, &xmin, &xmax);
    head[la + 9] = xmin;
    head[la + 10] = xmax;
    head[la + 7] = xmax - xmin;
    head[la + 6] = xmin - origin;
    head[la + 8] = advance - xmax;
    return 0;
}

// Locks straight edges near 45 degrees by adding 1000 to both end labels, which keeps them out of
// the channel search. w is the cosine of the edge's angle: for ang 5 the band is about 0.643 to
// 0.766, and an edge of 60 by 66 has 0.673.
int exang_(shortint *k, real *x, real *y, integer *zqtot, shortint *khead, real *ang)
{
    (void)khead;
    ZqA1<shortint> K{k};
    ZqA1<real> X{x}, Y{y};
    const real pi = 3.14159f, q = pi / 4.f, a = *ang * pi / 180.f;
    const real s0 = std::sin(q), s1 = std::sin(q + a), s2 = std::sin(q - a);
    each_contour(k, *zqtot, [&](integer ka, integer ke) {
        for (integer p = ka; p < ke; ++p) {
            integer l1 = (p == ka) ? K(ke) : K(p), l2 = K(p + 1);
            if (!(l1 == 13 || l1 == 15) || !(l2 == 13 || l2 == 15)) continue;
            if (X(p) == X(p + 1) || Y(p) == Y(p + 1)) continue;
            real d = std::hypot(X(p + 1) - X(p), Y(p + 1) - Y(p));
            if (d < 0.0001f) d = 1.f;
            real w = std::fabs(X(p + 1) - X(p)) / d;
            if ((s0 < w && w < s1) || (s2 < w && w < s0)) {
                K(p) = (shortint)(K(p) + 1000);
                K(p + 1) = (shortint)(K(p + 1) + 1000);
                if (p == ka) K(ke) = (shortint)(K(ke) + 1000);
                // Stepping over the end point keeps it from starting another marked edge and
                // getting 1000 twice.
                ++p;
            }
        }
    });
    return 0;
}

int kran1ng_(shortint *k, real *x, real *y, shortint *khead, integer *zqtot, integer *maxkan,
             real *xk, real *yk, integer *ianzxk, integer *ianzyk, real *tol, real *ug,
             real *og, real *ang)
{
    ZqA1<shortint> K{k};
    ZqA1<real> X{x}, Y{y};
    const integer n = *zqtot;
    *ianzxk = *ianzyk = 0;
    // Runs before the edge length test, whose label sums no longer match once an end carries 1000.
    if (*ang > 0.f) exang_(k, x, y, zqtot, khead, ang);
    if (*og > *ug) {
        for (integer p = 1; p < n; ++p) {
            integer l1 = K(p), l2 = K(p + 1), sum = l1 + l2;
            if (l2 == 14 || !(sum == 27 || sum == 28 || sum == 30)) continue;
            real dx = X(p + 1) - X(p), dy = Y(p + 1) - Y(p), d2 = dx * dx + dy * dy;
            // The limits are compared with the squared length: ug 25 and og 400 select edges 5 to
            // 20 units long.
            if (d2 < *ug || d2 > *og) continue;
            if (l1 == 15) K(p) = 1015;
            if (l2 == 15) K(p + 1) = 1015;
        }
    }
    // A point that takes part: neither a curve point, nor locked, nor
    // assigned to both channels, nor set aside.
    auto usable = [&](integer p) {
        integer l = K(p);
        return l >= 0 && l % 100 != 14 && l < 1000 && l / 100 != 3;
    };
    each_contour(k, n, [&](integer a, integer e) {
        for (integer r = a; r <= e; ++r) {
            if (!usable(r)) continue;
            // A start whose closing copy is a curve point is itself a curve point, though its
            // label 12 passes usable.
            if (r == a && K(e) % 100 == 14) continue;
            real rx = X(r), ry = Y(r);
            integer cx = -1, cy = -1;
            // The closing point is the start again: comparing it would find
            // the start's own coordinates as a second channel.
            integer last = e - 1;
            for (integer p = r + 1; p <= last; ++p) {
                if (!usable(p)) continue;
                integer as = K(p) / 100;  // 0 none, 1 x, 2 y
                // The reference moves with each hit, halfway to the new point: with tol 5, a start
                // at 100 and a point at 104 give 102, which then also takes 106 and becomes 104. A
                // point that already has an x channel can still get one in y.
                if (as != 1 && std::fabs(X(p) - rx) <= *tol) {
                    K(p) = (shortint)(K(p) + 100);
                    rx = (rx + X(p)) / 2.f;
                    // The channel is opened at the first hit, so a lone point makes none. When the
                    // table is full the last entry is reused, and with maxkan 0 nothing is stored.
                    if (cx < 0) cx = (*ianzxk < *maxkan) ? (*ianzxk)++ : *maxkan - 1;
                    if (cx >= 0) xk[cx] = rx;
                } else if (as != 2 && std::fabs(Y(p) - ry) <= *tol) {
                    K(p) = (shortint)(K(p) + 200);
                    ry = (ry + Y(p)) / 2.f;
                    if (cy < 0) cy = (*ianzyk < *maxkan) ? (*ianzyk)++ : *maxkan - 1;
                    if (cy >= 0) yk[cy] = ry;
                }
            }
        }
    });
    // Takes the assignment off again: 113, 213 and 313 become 13. A locked 1015 passes through all
    // three steps to 415, which snap does not accept, so the point stays in place.
    for (integer p = 1; p <= n; ++p) {
        if (K(p) > 300) K(p) = (shortint)(K(p) - 300);
        if (K(p) > 200) K(p) = (shortint)(K(p) - 200);
        if (K(p) > 100) K(p) = (shortint)(K(p) - 100);
    }
    return 0;
}

// Marks the extremes of curves in the thousands of the label, for krvkor_ to read. The first
// coordinate is the one being snapped, so kranng_ passes x and y exchanged for its y pass.
int krvken_(shortint *k, real *x, real *y, integer *zqtot, shortint *khead, real *tol)
{
    ZqA1<shortint> K{k};
    ZqA1<real> X{x}, Y{y};
    each_contour(k, *zqtot, [&](integer a, integer e) {
        if (e - a < 3) return;
        integer ilage, idreh;
        contour_info(khead, a, &ilage, &idreh);
        for (integer i = a; i < e; ++i) {
            integer li = (i == a) ? K(e) : K(i);
            if (li > 100 || li < 0) continue;
            // Point e repeats point a, so the neighbour before the start is e - 1.
            integer j1 = (i == a) ? e - 1 : i - 1, j3 = i + 1;
            integer l1 = K(j1) % 1000, l3 = K(j3) % 1000;
            if (j1 == a) l1 = K(e) % 1000;
            integer turn = isinn_(&X(j1), &Y(j1), &X(i), &Y(i), &X(j3), &Y(j3));
            if (ilage % 2 != 0 && li == 15 && l1 == 14 && l3 == 15 &&
                std::fabs(X(i) - X(j3)) <= *tol && turn * idreh <= 0) {
                integer add = 21000 + (X(i) > X(j1) ? 1000 : 0);
                K(i) = (shortint)(K(i) + add);
                continue;
            }
            if (li != 14 || l1 != 14 || l3 != 14) continue;
            real dxi = X(i) - X(j1), dyi = Y(i) - Y(j1), dxa = X(j3) - X(i), dya = Y(j3) - Y(i);
            integer add = 0;
            // One direction turns back while the other runs on. With the additions below, the
            // thousands become 1 for a minimum and 2 for a maximum in the first coordinate, 3 and
            // 4 in the second: (0,0), (10,5), (4,12) gives 2014.
            if (dxi * dxa < 0.f && dyi * dya > 0.f)
                add = 1000;
            else if (dyi * dya < 0.f && dxi * dxa > 0.f)
                add = 3000;
            if (add == 0) continue;
            if (dxi > 0.f && dyi > 0.f) add += 1000;
            if (dxa < 0.f && dya < 0.f) add += 1000;
            if (ilage % 2 == 0 && turn * idreh > 0) add += 10000;
            K(i) = (shortint)(K(i) + add);
        }
    });
    return 0;
}

// Carries the shift of fixed points over to the curve points between them. xold must hold the
// coordinates from before snapping and xnew those after it, since their ratio is the stretch.
int krvkor_(shortint *k, real *xold, real *y, integer *zqtot, real *xnew, shortint *khead)
{
    (void)y;
    (void)khead;
    ZqA1<shortint> K{k};
    ZqA1<real> O{xold}, N{xnew};
    each_contour(k, *zqtot, [&](integer a, integer e) {
        if (e - a < 2) return;
        const integer len = e - a;  // points a .. e-1, e the closing copy
        auto at = [&](integer q) { return a + ((q % len) + len) % len; };
        auto anchor = [&](integer p) {
            // Fixed are corners, tangent points and extremes in the coordinate at hand; plain
            // curve points and extremes in the other one (3 and 4) follow their neighbours.
            integer l = (p == a) ? K(e) : K(p);
            if (l < 0) return true;
            if (l % 100 == 14 && l < 1000) return false;
            integer t = thousands(l);
            return !(t == 3 || t == 4);
        };
        integer first = -1;
        for (integer q = 0; q < len; ++q)
            if (anchor(a + q)) {
                first = q;
                break;
            }
        // With no fixed point there is nothing to stretch between, and the search for the next one
        // below would not end.
        if (first < 0) return;
        integer m = first;
        for (integer step = 0; step < len;) {
            integer nq = m + 1;
            while (!anchor(at(nq))) ++nq;
            integer pm = at(m), pn = at(nq);
            // A point with a negative label is no reference for the stretch, so the last curve
            // point before it is used.
            if (K(pn) < 0) pn = at(nq - 1);
            if (nq - m > 1 && O(pm) != O(pn)) {
                // If 100 moved to 104 and 200 stayed, f is 0.96 and a curve point at 150 goes to
                // 152. A factor of 0 would flatten the curve onto one value and is passed over.
                real f = (N(pm) - N(pn)) / (O(pm) - O(pn));
                if (f != 0.f)
                    for (integer q = m + 1; q < nq; ++q) N(at(q)) = N(pm) + (O(at(q)) - O(pm)) * f;
            }
            step += nq - m;
            m = nq;
        }
        N(e) = N(a);
    });
    return 0;
}

int kranng_(shortint *k, real *x, real *y, integer *zqtot, real *xkan, real *ykan,
            integer *maxkan, real *xy, real *head, shortint *khead, integer *iaut, integer *iykv,
            integer *iykvc, real *ykv, real *ykvc, real *tol, real *cu, integer *islant,
            integer *ixkv, real *xkv, real *ug, real *og, real *ang)
{
    const integer n = *zqtot;
    if (n <= 0) return 0;
    // An islant of 2 leaves out this step and 0 leaves out the slant back at the end; other values
    // do both.
    if (*cu != 0.f && *islant != 2) zqkurs_(k, x, y, zqtot, head, cu);
    integer nx = 0, ny = 0;
    if (*iaut > 0) kran1ng_(k, x, y, khead, zqtot, maxkan, xkan, ykan, &nx, &ny, tol, ug, og, ang);
    if (*ixkv > 0) merge_predefined(xkan, &nx, *maxkan, xkv, *ixkv, *tol);
    // One coordinate at a time: keep the old values in xy, snap, mark extremes, stretch. The marks
    // come off at the end because krvken_ skips labels above 100 in the next pass.
    auto pass = [&](real *v, real *w, real *kan, integer nk) {
        for (integer i = 0; i < n; ++i) xy[i] = v[i];
        snap(k, v, n, kan, nk, *tol);
        krvken_(k, v, w, zqtot, khead, tol);
        krvkor_(k, xy, w, zqtot, v, khead);
        for (integer i = 0; i < n; ++i)
            if (k[i] > 999) k[i] = (shortint)(k[i] % 100);
    };
    if (nx > 0) pass(x, y, xkan, nx);
    if (*iykv > 0) merge_predefined(ykan, &ny, *maxkan, ykv, *iykv, *tol);
    for (integer i = 0; i < n; ++i) xy[i] = y[i];
    if (ny > 0) pass(y, x, ykan, ny);
    if (*iykvc > 0) {
        ZqA1<shortint> K{k};
        for (integer i = 0; i < n; ++i) xy[i] = y[i];
        krvken_(k, y, x, zqtot, khead, tol);
        each_contour(k, n, [&](integer a, integer e) {
            // krvken_ marks the start but not its closing copy, while krvkor_ reads the closing
            // label for the start. Copying the mark also lets both points snap to the same curve
            // channel.
            if (K(e) < 1000) K(e) = (shortint)(K(e) + (K(a) / 1000) * 1000);
        });
        for (integer q = 0; q < *iykvc; ++q)
            for (integer i = 0; i < n; ++i) {
                integer l = k[i], t = l / 1000, kind = l % 1000;
                if ((kind == 14 || kind == 12) && (t == 1 || t == 2 || t == 11 || t == 12) &&
                    std::fabs(y[i] - ykvc[q]) < *tol)
                    y[i] = ykvc[q];
            }
        krvkor_(k, xy, x, zqtot, y, khead);
        for (integer i = 0; i < n; ++i)
            if (k[i] > 999) k[i] = (shortint)(k[i] % 100);
        *iaut = 2;
    }
    // Points locked in kran1ng_ arrive here as 415 and get their 15 back.
    for (integer i = 0; i < n; ++i)
        if (k[i] > 100) k[i] = (shortint)(k[i] - 400);
    if (*cu != 0.f && *islant != 0) {
        real t = -*cu;
        zqkurs_(k, x, y, zqtot, head, &t);
    }
    return 0;
}

}  // extern "C"
