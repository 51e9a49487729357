// Loop removal on one offset contour: sharp turns of the chords are marked,
// small loops near them are cut at their crossing, zigzags merged, the ends
// of curve runs corrected, and the rest goes to the loop removal in
// line-and-arc form (slauf3.cpp).
#include "zqcontour.h"

#include <cmath>
#include <initializer_list>

extern "C" {

// A marked 1014 is no curve here: callers unmark the label first or test for 1014 themselves.
static inline bool curve(shortint l) { return l == 14 || l == 10014; }
// Marks are the label plus 1000: 1014 gives 14 and 1015 gives 15, while 10014 lies outside the
// mark range and passes unchanged.
static inline shortint unmark(shortint l) { return l > 1000 && l < 10000 ? (shortint)(l - 1000) : l; }

// Marks in two passes: first every sharp turn, then marks without a neighbouring mark are taken
// back. Points a and e are the same place on the closed contour, so only a + 1 .. e are visited
// and e stands in as the predecessor of a + 1.
int slauf2_(integer *zqtot, shortint *ke, real *x, real *y, real *ds, real *c0, real *s0,
            integer *koanf, integer *koend)
{
    ZqA1<shortint> K{ke};
    ZqA1<real> C0{c0}, S0{s0};
    integer a = *koanf, e = *koend;
    if (e - a < 2) return 0;
    vekto4_(koanf, koend, koanf, zqtot, ke, x, y, c0, s0, ds);
    // The chord leaving the closing point is the one leaving the start; without this copy the turn
    // at e could not be computed.
    C0(e) = C0(a);
    S0(e) = S0(a);
    for (integer i = a + 1; i <= e; ++i) {
        integer iv = i - 1 == a ? e : i - 1, ih = i == e ? a + 1 : i + 1;
        shortint l = K(i);
        if (l != 14 && l != 15) continue;
        // A tangent point counts only beside a curve. The predecessor may have been marked a
        // moment ago in this loop, and curve() rejects 1014, hence the extra test.
        if (l == 15 && !(curve(K(iv)) || curve(K(ih)) || K(iv) == 1014)) continue;
        real co = C0(iv) * C0(i) + S0(iv) * S0(i);
        // The product is the cosine of the turn between the arriving and the leaving chord. 0.342
        // is the cosine of 70 degrees, so a right-angled turn (0) is marked and a turn of 45
        // degrees (0.707) is not.
        if (co < 0.342f) K(i) = (shortint)(l + 1000);
    }
    // A mark stays only with another marked point within 8 points either way.
    auto step = [&](integer p, integer dir) {
        if (dir > 0) return p >= e ? a + 1 : p + 1;
        return p <= a + 1 ? e : p - 1;
    };
    for (integer i = a + 1; i <= e; ++i) {
        if (K(i) != 1014 && K(i) != 1015) continue;
        bool company = false;
        for (integer dir : {1, -1}) {
            integer p = i;
            for (integer n = 0; n < 8 && !company; ++n) {
                p = step(p, dir);
                // An unmarked tangent point ends the search in this direction, while a marked one
                // (1015) counts as company. Meeting i again means a contour shorter than the
                // search range.
                if (p == i || K(p) == 15) break;
                if (K(p) > 1000 && K(p) < 10000) company = true;
            }
        }
        if (!company) K(i) = (shortint)(K(i) - 1000);
    }
    return 0;
}

// The two arcs of the ZQ segment p..q, or false when it is straight.
struct Arcs {
    // Arc 1 runs from the segment's start to the joint (xh, yh), arc 2 from the joint to its end.
    // The radii are signed: a negative one reverses the running direction.
    real xh, yh, r1, xm1, ym1, r2, xm2, ym2;
};
static bool segarcs(ZqA1<shortint> K, ZqA1<real> X, ZqA1<real> Y, ZqA1<real> C, ZqA1<real> S,
                    ZqA1<real> G, integer p, integer q, Arcs &ar)
{
    shortint lp = unmark(K(p)), lq = unmark(K(q));
    if (!curve(lp) && !curve(lq)) return false;
    real cp = C(p), sp = S(p), cq = C(q), sq = S(q);
    // A corner ending a curve: the spline kept the arriving tangent in g.
    if ((lq == 13) && q >= 3) cq = G(q - 2), sq = G(q - 1);
    integer st;
    hilfp_(&X(p), &Y(p), &cp, &sp, &X(q), &Y(q), &cq, &sq, &ar.xh, &ar.yh, &ar.r1, &ar.xm1, &ar.ym1,
           &ar.r2, &ar.xm2, &ar.ym2, &st);
    // When no pair of arcs can be formed the segment is handled as its straight chord.
    return st == 0;
}

int genau1_(shortint *ke, real *x, real *y, real *c__, real *s, real *g, integer *i, integer *i1,
            integer *j, integer *j1, real *xs, real *ys, integer *ista)
{
    return genau1_c_(ke, x, y, c__, s, g, i, i1, j, j1, &kopar_.tgsnit, &kopar_.tgsni1,
                     &kopar_.tsnith, &kopar_.tbrsni, xs, ys, ista);
}

// Crossing of segments i..i1 and j..j1, each taken as a chord or as two arcs. ista starts at 1 and
// becomes 0 only when a crossing is accepted; xs and ys have a meaning only then.
int genau1_c_(shortint *ke, real *x, real *y, real *c__, real *s, real *g, integer *i,
              integer *i1, integer *j, integer *j1, real *tgsnit, real *tgsni1, real *tsnith,
              real *tbrsni, real *xs, real *ys, integer *ista)
{
    ZqA1<shortint> K{ke};
    ZqA1<real> X{x}, Y{y}, C{c__}, S{s}, G{g};
    integer a0 = *i, a1 = *i1, b0 = *j, b1 = *j1;
    *ista = 1;
    Arcs A, B;
    bool ca = segarcs(K, X, Y, C, S, G, a0, a1, A), cb = segarcs(K, X, Y, C, S, G, b0, b1, B);
    real s1x, s1y, s2x, s2y;
    integer st;
    if (!ca && !cb) {
        snith_c_(&X(a0), &Y(a0), &X(a1), &Y(a1), &X(b0), &Y(b0), &X(b1), &Y(b1), tgsnit, tgsni1,
                 tsnith, xs, ys, &st);
        if (st >= 2) *ista = 0;
        return 0;
    }
    // Piece ends of arc n (1 or 2) of a segment.
    auto piece = [&](const Arcs &ar, integer p0, integer p1, int n, real *e) {
        e[0] = n == 1 ? X(p0) : ar.xh, e[1] = n == 1 ? Y(p0) : ar.yh;
        e[2] = n == 1 ? ar.xh : X(p1), e[3] = n == 1 ? ar.yh : Y(p1);
    };
    if (ca && cb) {
        // The later arcs of both segments are tried first and the first accepted pair wins, so
        // this order decides which crossing is returned when the segments meet more than once.
        const int order[4][2] = {{2, 2}, {1, 2}, {2, 1}, {1, 1}};
        for (const auto &o : order) {
            real m1x = o[0] == 1 ? A.xm1 : A.xm2, m1y = o[0] == 1 ? A.ym1 : A.ym2, r1 = o[0] == 1 ? A.r1 : A.r2;
            real m2x = o[1] == 1 ? B.xm1 : B.xm2, m2y = o[1] == 1 ? B.ym1 : B.ym2, r2 = o[1] == 1 ? B.r1 : B.r2;
            integer rot = 0;
            kurvs_(&m1x, &m1y, &r1, &rot, &m2x, &m2y, &r2, &s1x, &s1y, &s2x, &s2y, &st);
            // Only circles with two intersections go on; brsni_c_ then has to find one of the two
            // on both arc pieces.
            if (st != 2) continue;
            real pa[4], pb[4];
            piece(A, a0, a1, o[0], pa);
            piece(B, b0, b1, o[1], pb);
            brsni_c_(&pa[0], &pa[1], &pa[2], &pa[3], &pb[0], &pb[1], &pb[2], &pb[3], &s1x, &s1y,
                     &s2x, &s2y, xs, ys, tbrsni, &st);
            if (st == 0) {
                *ista = 0;
                return 0;
            }
        }
        return 0;
    }
    const Arcs &ar = ca ? A : B;
    // c0..c1 is the curved segment and l0..l1 the straight one, whichever of the two the caller
    // passed first.
    integer c0 = ca ? a0 : b0, c1 = ca ? a1 : b1, l0 = ca ? b0 : a0, l1 = ca ? b1 : a1;
    for (int n = 1; n <= 2; ++n) {
        real mx = n == 1 ? ar.xm1 : ar.xm2, my = n == 1 ? ar.ym1 : ar.ym2, r = n == 1 ? ar.r1 : ar.r2;
        gksnit_(&mx, &my, &r, &X(l0), &Y(l0), &X(l1), &Y(l1), &s1x, &s1y, &s2x, &s2y, &st);
        if (st != 1) continue;
        // A candidate on an end point the two segments share: take the other.
        auto shared = [&](real px, real py) {
            // Comparison is on whole units: with a shared end at (100, 50) a candidate at (100.3,
            // 49.8) counts as that end.
            real rx = std::round(px), ry = std::round(py);
            for (integer p : {a0, a1})
                for (integer q : {b0, b1})
                    if (X(p) == X(q) && Y(p) == Y(q) && std::round(X(p)) == rx && std::round(Y(p)) == ry)
                        return true;
            return false;
        };
        // Overwriting the rejected candidate with the other one leaves brsni_c_ two equal points,
        // so it cannot choose the shared end.
        if (shared(s1x, s1y)) s1x = s2x, s1y = s2y;
        else if (shared(s2x, s2y)) s2x = s1x, s2y = s1y;
        real pa[4];
        piece(ar, c0, c1, n, pa);
        brsni_c_(&pa[0], &pa[1], &pa[2], &pa[3], &X(l0), &Y(l0), &X(l1), &Y(l1), &s1x, &s1y,
                 &s2x, &s2y, xs, ys, tbrsni, &st);
        if (st == 0) {
            *ista = 0;
            return 0;
        }
    }
    return 0;
}

// Pairs segments behind point i with segments ahead of it, nearest first, up to na steps each way.
// On success ischa is 0 and jv..jv1, jh..jh1 and the crossing are set; otherwise ischa stays 1 and
// they are untouched.
int susni_(shortint *ke, real *x, real *y, real *c__, real *s, real *g, integer *i, integer *na,
           integer *koanf, integer *koend, integer *jv, integer *jv1, integer *jh, integer *jh1,
           integer *idreh, integer *ilage, real *xs, real *ys, integer *ischa)
{
    ZqA1<shortint> K{ke};
    integer a = *koanf, e = *koend, ii = *i, npts = e - a;
    *ischa = 1;
    if (npts < 4) return 0;
    real f = *ilage % 2 == 0 ? 1.f : -1.f;
    // Only the sign of delt matters: it says which way the two branches must cross for the loop to
    // be one to remove.
    real delt = -kopar_.p4 * f * (real)*idreh;
    auto fwd = [&](integer p) { return p >= e ? a + 1 : p + 1; };
    auto back = [&](integer p) { return p <= a ? e - 1 : p - 1; };
    // At a marked corner the backward segments end in the point itself; at other points they start
    // with the segment leaving it, so that segment can also take part in a crossing.
    integer base = K(ii) == 1013 ? ii : fwd(ii);
    // Backward segment after k steps: (jv, jv1); forward after m steps: (jh, jh1).
    auto backseg = [&](integer k, integer &p0, integer &p1) {
        p1 = base;
        for (integer q = 1; q < k; ++q) p1 = back(p1);
        p0 = back(p1);
    };
    auto fwdseg = [&](integer m, integer &p0, integer &p1) {
        p0 = ii;
        for (integer q = 1; q < m; ++q) p0 = fwd(p0);
        p1 = fwd(p0);
    };
    auto dirof = [&](integer p0, integer p1, real px, real py, real &cs, real &ss) {
        direction_(ke, x, y, c__, s, g, koanf, koend, &p0, &p1, &px, &py, &cs, &ss);
    };
    // 0 found, 1 not, 2 the wrong orientation.
    auto test = [&](integer k, integer m) -> int {
        integer b0, b1, f0, f1;
        backseg(k, b0, b1);
        fwdseg(m, f0, f1);
        // Segments with a common point always meet there, which is no loop.
        if (b1 == f0 || b0 == f0 || b1 == f1 || b0 == f1) return 1;
        // Result 3: the two walks together nearly use up the contour, so a longer one would meet
        // itself.
        if (k + m >= npts - 1) return 3;
        shortint kb0 = K(b0), kb1 = K(b1), kf0 = K(f0), kf1 = K(f1);
        // The called routines get plain labels; the marks are put back below whatever the result,
        // since slaufl_ still steers by them.
        K(b0) = unmark(kb0), K(b1) = unmark(kb1), K(f0) = unmark(kf0), K(f1) = unmark(kf1);
        real px = 0, py = 0, cb, sb, cf, sf;
        integer st;
        genau1_(ke, x, y, c__, s, g, &b0, &b1, &f0, &f1, &px, &py, &st);
        int res = 1;
        if (st == 0) {
            dirof(b0, b1, px, py, cb, sb);
            dirof(f0, f1, px, py, cf, sf);
            // Cross product of the two running directions. For (1, 0) behind and (0, 1) ahead it
            // is 1, so the crossing is accepted when delt is positive and gives 2 when it is
            // negative.
            res = delt * (cb * sf - sb * cf) > 0.f ? 0 : 2;
        }
        K(b0) = kb0, K(b1) = kb1, K(f0) = kf0, K(f1) = kf1;
        if (res == 0) {
            *jv = b0, *jv1 = b1, *jh = f0, *jh1 = f1, *xs = px, *ys = py;
            *ischa = 0;
        }
        return res;
    };
    bool fwdblocked = false;
    // Step n adds the pairs in which one side is n long and the other no longer. For n = 3 these
    // are (1,3), (2,3), (3,1), (3,2), (3,3), so short loops are found before long ones.
    for (integer n = 1; n <= *na; ++n) {
        integer b0, b1;
        backseg(n, b0, b1);
        bool backstop = K(b1) == 1013 && b1 != back(back(ii)) && n > 1;
        if (!fwdblocked) {
            for (integer k = 1; k < n; ++k) {
                int r = test(k, n);
                if (r == 0) return 0;
                if (r == 3) return 0;
            }
            integer f0, f1;
            fwdseg(n, f0, f1);
            // A marked corner ahead ends the first group of pairs for all larger n.
            if (K(f1) == 1013 && f1 != fwd(fwd(ii))) fwdblocked = true;
        }
        if (backstop) continue;
        for (integer m = 1; m <= n; ++m) {
            int r = test(n, m);
            if (r == 0) return 0;
            // A crossing in the wrong direction ends the search along this backward segment; the
            // next n goes on with a longer walk.
            if (r == 2 || r == 3) break;
        }
    }
    return 0;
}

// Replaces the points jv1 .. jh1 - 1 by the crossing as a corner, with a middle point before and
// after it where the remaining curve piece turns enough. On return i is the corner's position.
int slaufd_(integer *zqmax, integer *zqtot, shortint *ke, real *x, real *y, real *c__, real *s,
            real *g, integer *koanf, integer *koend, integer *jv, integer *jv1, integer *jh,
            integer *jh1, real *xs, real *ys, integer *i, integer *ista)
{
    ZqA1<shortint> K{ke};
    ZqA1<real> X{x}, Y{y}, C{c__}, S{s}, G{g};
    *ista = 0;
    const real pi = 3.14159265f;
    auto norm = [&](real v) {
        while (v > pi) v -= 2.f * pi;
        while (v < -pi) v += 2.f * pi;
        return v;
    };
    real sx = *xs, sy = *ys;
    real nx[3], ny[3], nc[3], ns[3], ng[3];
    shortint nk[3];
    integer cnt = 0;
    real tbx = 0.f, tby = 0.f, tfx = 0.f, tfy = 0.f;
    // Tangent at S on the arc with centre (mx, my) and signed radius r.
    auto tangent = [&](real mx, real my, real r, real &tc, real &ts) {
        real ux = sx - mx, uy = sy - my, l = std::hypot(ux, uy);
        tc = l > 0.f ? -uy / l : 1.f, ts = l > 0.f ? ux / l : 0.f;
        if (r < 0.f) tc = -tc, ts = -ts;
    };
    // The middle point of an arc at tangent angle th.
    auto middle = [&](real mx, real my, real r, real th) {
        // The point of the circle whose tangent has angle th: for centre (0, 0), r 10 and th 0 it
        // is (0, -10), where a counterclockwise arc heads along +x.
        nx[cnt] = mx + r * std::sin(th), ny[cnt] = my - r * std::cos(th);
        real d = std::hypot(sx - nx[cnt], sy - ny[cnt]);
        nc[cnt] = d > 0.f ? (sx - nx[cnt]) / d : 1.f, ns[cnt] = d > 0.f ? (sy - ny[cnt]) / d : 0.f;
        ng[cnt] = 0.f, nk[cnt] = 14;
        ++cnt;
    };
    Arcs A;
    if (segarcs(K, X, Y, C, S, G, *jv, *jv1, A)) {
        real chc = X(*jv1) - X(*jv), chs = Y(*jv1) - Y(*jv);
        // The crossing belongs to the second arc when, measured along the chord, it lies beyond
        // the first arc's centre.
        bool second = (sx - A.xm1) * chc + (sy - A.ym1) * chs > 0.f;
        real mx = second ? A.xm2 : A.xm1, my = second ? A.ym2 : A.ym1, r = second ? A.r2 : A.r1;
        tangent(mx, my, r, tbx, tby);
        real ph1 = std::atan2(S(*jv), C(*jv)), phs = std::atan2(tby, tbx), phm = std::atan2(chs, chc);
        real h = norm(phs - ph1) / 2.f;
        // h is half the turn from the start to the crossing. If that is less than the turn to the
        // chord's direction, the middle point still lies on arc 1, even with the crossing on arc
        // 2.
        if (std::fabs(h) < std::fabs(norm(phm - ph1))) mx = A.xm1, my = A.ym1, r = A.r1;
        // 0.08726646 is 5 degrees: a piece turning 30 degrees gets a middle point at 15, one
        // turning 8 degrees gets none.
        if (std::fabs(h) > 0.08726646f) middle(mx, my, r, ph1 + h);
    }
    integer sidx = cnt;
    nx[cnt] = sx, ny[cnt] = sy, nc[cnt] = 0.f, ns[cnt] = 0.f, ng[cnt] = 0.f, nk[cnt] = 13;
    ++cnt;
    Arcs B;
    if (segarcs(K, X, Y, C, S, G, *jh, *jh1, B)) {
        real chc = X(*jh1) - X(*jh), chs = Y(*jh1) - Y(*jh);
        bool second = (sx - B.xm1) * chc + (sy - B.ym1) * chs > 0.f;
        real mx = second ? B.xm2 : B.xm1, my = second ? B.ym2 : B.ym1, r = second ? B.r2 : B.r1;
        tangent(mx, my, r, tfx, tfy);
        real ce = C(*jh1), se = S(*jh1);
        if (unmark(K(*jh1)) == 13 && *jh1 >= 3) ce = G(*jh1 - 2), se = G(*jh1 - 1);
        real ph2 = std::atan2(se, ce), phs = std::atan2(tfy, tfx), phm = std::atan2(chs, chc);
        real h = norm(ph2 - phs) / 2.f;
        // Mirror image of the backward side: here the angle is counted back from the segment's
        // end, so a small half turn means arc 2.
        if (std::fabs(h) < std::fabs(norm(ph2 - phm))) mx = B.xm2, my = B.ym2, r = B.r2;
        if (std::fabs(h) > 0.08726646f) middle(mx, my, r, ph2 - h);
        nc[sidx] = tfx, ns[sidx] = tfy;
    }
    integer a = *koanf, e = *koend, from = *jv1, to = *jh1;
    bool overstart = from <= a || from > to;
    // Points are counted across the closing point, which equals the start. With a = 1, e = 20,
    // from = 18 and to = 4 this is 2 + 3 = 5.
    integer del = overstart ? (from > to ? (e - from) + (to - a) : to - a) : to - from;
    // Checked before anything is moved, so status 1 from here leaves the contour as it was.
    if (del < 0 || *zqtot - del + cnt >= *zqmax) {
        *ista = 1;
        return 0;
    }
    if (overstart) {
        // The loop contains the contour's start: restart the contour behind
        // the loop, so that the loop ends just before the closing point.
        if (!(to > a && to < e)) return 0;
        rotcont_(koanf, koend, &to, ke, x, y);
        // Same example after the restart at point 4: from becomes 18 - 4 + 1 = 15 and to becomes
        // 20, again 5 points apart.
        from = from >= to ? from - to + a : from + e - to;
        to = e;
    }
    integer at = from - 1;
    // Delete from .. to - 1 from labels, points and tangents.
    for (integer p = from; p + del <= *zqtot; ++p) {
        K(p) = K(p + del), X(p) = X(p + del), Y(p) = Y(p + del);
        C(p) = C(p + del), S(p) = S(p + del), G(p) = G(p + del);
    }
    *zqtot -= del;
    einsez_(&at, &cnt, zqtot, zqmax, nx, ny, nc, ns, ng, nk, x, y, c__, s, g, ke, ista);
    if (*ista != 0) return 0;
    integer spos = from + sidx;
    // The arriving tangent goes to the two places where segarcs reads it for a corner; it stays 0,
    // 0 when the backward segment is straight.
    if (spos > 2 && sidx >= 0) G(spos - 2) = tbx, G(spos - 1) = tby;
    *koend += cnt - del;
    *i = spos;
    integer after = spos + 1;
    // slaufl_ goes on with the point behind the corner; with its mark left on, the search would
    // start again at the loop just cut.
    if (after <= *koend && K(after) > 1000 && K(after) < 10000) K(after) = unmark(K(after));
    return 0;
}

// Merges two neighbouring points into their midpoint where the contour doubles back twice in
// opposite senses. Contours of seven points or fewer are left alone.
int zakx_(integer *zqtot, shortint *ke, real *x, real *y, real *ds, real *c0, real *s0,
          integer *koanf, integer *koend)
{
    ZqA1<shortint> K{ke};
    ZqA1<real> X{x}, Y{y}, C0{c0}, S0{s0};
    integer a = *koanf;
    if (*koend - a + 1 <= 7) return 0;
    vekto4_(koanf, koend, koanf, zqtot, ke, x, y, c0, s0, ds);
    C0(*koend) = C0(a), S0(*koend) = S0(a);
    auto cs = [](shortint l) { return l == 14 || l == 15 || l == 10014; };
    // The pair i, i + 1 never includes the start or the closing point; moving one of these alone
    // would open the contour.
    for (integer i = a + 1; i < *koend - 1; ++i) {
        integer ih = i + 1, iv = i - 1 == a ? *koend : i - 1;
        if (!cs(K(i)) || !cs(K(ih))) continue;
        real t1 = C0(iv) * C0(i) + S0(iv) * S0(i), t2 = C0(i) * C0(ih) + S0(i) * S0(ih);
        real w1 = C0(iv) * S0(i) - S0(iv) * C0(i), w2 = C0(i) * S0(ih) - S0(i) * C0(ih);
        // Both turns exceed 90 degrees and have opposite signs. Chords (1, 0), (-0.6, 0.8), (1, 0)
        // give cosines -0.6 and -0.6 and cross products 0.8 and -0.8, so the points are merged.
        if (t1 < 0.f && t2 < 0.f && w1 * w2 < 0.f) {
            X(i) = 0.5f * (X(i) + X(ih)), Y(i) = 0.5f * (Y(i) + Y(ih));
            // The merged point stays a tangent point when either was one:
            // the straight piece on that side must not become a curve.
            K(i) = K(i) == 15 || K(ih) == 15 ? 15 : 14;
            integer at = ih - 1, one = 1;
            wgdam6_(&at, &one, x, y, ds, c0, s0, ke, zqtot);
            --*koend;
            // The chords after i changed: recompute before going on.
            vekto4_(koanf, koend, koanf, zqtot, ke, x, y, c0, s0, ds);
            C0(*koend) = C0(a), S0(*koend) = S0(a);
        }
    }
    return 0;
}

// Walks the marked points, lets susni_ look for a crossing near each and slaufd_ cut it, then
// clears all marks and merges zigzags.
int slaufl_(integer *zqmax, integer *zqtot, shortint *ke, real *x, real *y, shortint *keke,
            real *ds, real *c0, real *s0, real *c__, real *s, real *g, integer *idreh,
            integer *ilage, integer *koanf, integer *koend, integer *ista)
{
    ZqA1<shortint> K{ke};
    *ista = 0;
    integer a = *koanf;
    auto tangents = [&]() {
        integer n = *koend - a + 1;
        // Tangents are computed from an unmarked copy of the labels, so ke keeps the marks that
        // drive the loop below. The length is taken anew at each call because cuts change koend.
        for (integer p = 0; p < n; ++p) keke[p] = unmark(ke[a - 1 + p]);
        normalzq_(&n, keke);
        wank_(&n, keke, x + a - 1, y + a - 1, c__ + a - 1, s + a - 1, g + a - 1, ds + a - 1,
              c0 + a - 1, s0 + a - 1);
    };
    if (kopar_.loopex < 2) {
        tangents();
        integer guard = 0;
        // koend is read again at each step since cuts move it; guard bounds the number of steps.
        for (integer i = a + 1; i <= *koend && guard < 10000; ++i, ++guard) {
            if (!(K(i) > 1000 && K(i) < 10000)) continue;
            integer jv, jv1, jh, jh1, found, na = 5;
            real xs, ys;
            susni_(ke, x, y, c__, s, g, &i, &na, koanf, koend, &jv, &jv1, &jh, &jh1, idreh, ilage,
                   &xs, &ys, &found);
            if (found != 0) continue;
            integer ii = i, st;
            slaufd_(zqmax, zqtot, ke, x, y, c__, s, g, koanf, koend, &jv, &jv1, &jh, &jh1, &xs, &ys,
                    &ii, &st);
            if (st == 0 && ii != i) {
                // The walk resumes at the new corner, and the tangents are renewed because the
                // next search depends on them.
                i = ii;
                tangents();
            }
        }
    }
    // This must come before zakx_, which recognises only unmarked labels and would pass over
    // marked points.
    for (integer p = a; p <= *koend; ++p) K(p) = unmark(K(p));
    zakx_(zqtot, ke, x, y, ds, c0, s0, koanf, koend);
    return 0;
}

// kopar_.loopex selects the work: 0 leaves the contour alone, 1 does the local cuts and slauf3_, 2
// neither of these but still the zigzag and end corrections, larger values slauf3_ without the
// local cuts.
int slauf_(integer *zqmax, integer *zqtot, shortint *ke, real *x, real *y, real *h__,
           integer *zqmax2, integer *zqtot2, shortint *keke, real *xx, real *yy, real *hh,
           real *ds, real *c0, real *s0, real *c__, real *s, real *g, real *dx, real *dy,
           real *rad, integer *idreh, integer *ilage, integer *konum, integer *koanf,
           integer *koend, integer *komax, integer *koanzt, integer *nkk, integer *ista)
{
    *ista = 0;
    *koanzt = *koend >= *koanf ? 1 : 0;
    if (kopar_.loopex == 0) return 0;
    if (*koend - *koanf + 1 < 2) return 0;
    slauf2_(zqtot, ke, x, y, ds, c0, s0, koanf, koend);
    slaufl_(zqmax, zqtot, ke, x, y, keke, ds, c0, s0, c__, s, g, idreh, ilage, koanf, koend, ista);
    if (*ista != 0) return 0;
    real tol = 100.f, one = 1.f;
    encorj_(koanf, koend, zqtot, zqmax, ke, x, y, c__, s, g, c0, s0, ds, &tol);
    encor1_(koanf, koend, zqtot, x, y, ke, ds, c0, s0, &one, &one);
    *koanzt = *koend >= *koanf ? 1 : 0;
    // The corrections can use up the whole contour; koanzt is then 0 and there is nothing to hand
    // on.
    if (*koend < *koanf) return 0;
    if (kopar_.loopex == 1 || kopar_.loopex > 2) {
        slauf3_(zqmax, zqtot, ke, x, y, h__, zqmax2, zqtot2, keke, xx, yy, hh, ds, c0, s0, c__, s,
                g, dx, dy, rad, koanf, koend, idreh, ilage, koanzt, komax, ista);
        if (*ista == 0 && *konum >= 1) nkk[*konum - 1] = *koanf;
    }
    return 0;
}

}  // extern "C"
