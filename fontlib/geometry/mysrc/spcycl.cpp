// Splines through ZQ curve points: the periodic spline of a closed all-curve
// run, the tangent adjustment for the two-arc construction, and reading a
// segment back (point at a fraction of its length, direction descriptors).
#include "zqkern.h"

#include <cmath>
#include <vector>

extern "C" {

int spcycl_(integer *ianf, integer *iend, real *x, real *y, real *c, real *s, real *g,
            real *ds)
{
    ZqA1<real> X{x}, Y{y}, C{c}, S{s}, G{g}, DS{ds};
    integer a = *ianf, e = *iend;
    integer n = e - a;  // nodes a..e-1, cyclic
    if (n < 1) return 0;
    // Chord k (node k to node k+1): unit direction and weight.
    auto node = [&](integer j) { return a + ((j % n) + n) % n; };
    auto chordk = [&](integer j, real &ux, real &uy, real &hw) {
        integer p = node(j), q = node(j + 1);
        real d;
        vekto_(&X(p), &Y(p), &X(q), &Y(q), &d, &ux, &uy);
        hw = d > 0.1f ? 1.f / d : 1.f;
    };
    if (n == 1) {
        C(a) = C(e) = 1.f;
        S(a) = S(e) = 0.f;
        return 0;
    }
    real tx[2], ty[2];
    if (n == 2) {
        // Two nodes: row 0: b0 T0 + (h0+h1) T1 = r0; row 1 symmetric.
        real u0x, u0y, h0, u1x, u1y, h1;
        chordk(0, u0x, u0y, h0);
        chordk(1, u1x, u1y, h1);
        real b = 2.f * (h0 + h1), o = h0 + h1;
        real rx = 3.f * (h1 * u1x + h0 * u0x), ry = 3.f * (h1 * u1y + h0 * u0y);
        // Both rows have the same right-hand side: T0 = T1 = r / (b + o).
        tx[0] = tx[1] = rx / (b + o);
        ty[0] = ty[1] = ry / (b + o);
        C(a) = tx[0];
        S(a) = ty[0];
        C(a + 1) = tx[1];
        S(a + 1) = ty[1];
    } else {
        // Forward elimination of rows 0..n-2 with the carried column of node
        // n-1 (in DS); factors in G; reduced right-hand sides in C, S.
        real prevh, px, py;
        chordk(n - 1, px, py, prevh);
        real hl = prevh, ulx = px, uly = py;  // chord n-1 (arriving at node 0)
        for (integer j = 0; j <= n - 2; ++j) {
            integer p = a + j;
            real ux, uy, hk;
            chordk(j, ux, uy, hk);
            real A = prevh, B = 2.f * (prevh + hk), Cc = hk;
            real Rx = 3.f * (prevh * px + hk * ux), Ry = 3.f * (prevh * py + hk * uy);
            real piv, w;
            if (j == 0) {
                piv = B;
                w = A;  // corner entry in column n-1
                G(p) = Cc / piv;
                DS(p) = w / piv;
                C(p) = Rx / piv;
                S(p) = Ry / piv;
            } else {
                piv = B - A * G(p - 1);
                if (piv == 0.f) piv = 1.f;
                real wc = -A * DS(p - 1);
                if (j == n - 2) {
                    wc += Cc;  // the super-diagonal entry falls into column n-1
                    G(p) = 0.f;
                } else {
                    G(p) = Cc / piv;
                }
                DS(p) = wc / piv;
                C(p) = (Rx - A * C(p - 1)) / piv;
                S(p) = (Ry - A * S(p - 1)) / piv;
            }
            prevh = hk;
            px = ux;
            py = uy;
        }
        // T(k) = P(k) - Q(k) T(n-1), from n-2 down.
        for (integer j = n - 3; j >= 0; --j) {
            integer p = a + j;
            C(p) -= G(p) * C(p + 1);
            S(p) -= G(p) * S(p + 1);
            DS(p) -= G(p) * DS(p + 1);
        }
        // Last row: h(n-2) T(n-2) + 2(h(n-2)+h(n-1)) T(n-1) + h(n-1) T(0) = r.
        integer last = a + n - 1;
        real hp = prevh;  // chord n-2
        real Bl = 2.f * (hp + hl);
        real Rx = 3.f * (hp * px + hl * ulx), Ry = 3.f * (hp * py + hl * uly);
        real den = Bl - hp * DS(last - 1) - hl * DS(a);
        if (den == 0.f) den = 1.f;
        real tlx = (Rx - hp * C(last - 1) - hl * C(a)) / den;
        real tly = (Ry - hp * S(last - 1) - hl * S(a)) / den;
        for (integer j = 0; j <= n - 2; ++j) {
            integer p = a + j;
            C(p) -= DS(p) * tlx;
            S(p) -= DS(p) * tly;
        }
        C(last) = tlx;
        S(last) = tly;
    }
    // Unit tangents; a vanishing vector (degenerate run) takes the chord
    // direction of its node instead.
    for (integer p = a; p < e; ++p) {
        real vx = C(p), vy = S(p);
        real l = std::sqrt(vx * vx + vy * vy);
        if (l > 0.f && std::isfinite(l)) {
            C(p) = vx / l;
            S(p) = vy / l;
        } else {
            real ux, uy, hw;
            chordk(p - a, ux, uy, hw);
            C(p) = ux;
            S(p) = uy;
        }
    }
    C(e) = C(a);
    S(e) = S(a);
    return 0;
}

int ausgl4_(integer *idreh, real *sa1, real *sa2, real *sa11, real *sa22, real *ci, real *si,
            integer *iaus)
{
    *iaus = zqausgl4(*idreh, *sa1, *sa2, *sa11, *sa22, *ci, *si) ? 1 : 0;
    return 0;
}

namespace {

// The chords of a run as vekto_ gives them, made once for both sweeps of
// kotta4_: the direction, and its kind (0 a direction, 1 points less than
// 0.1 apart, 2 a direction not finite, which the backward sweep makes
// anew).  Kept from call to call at the largest size asked for.
struct Chords {
    std::vector<real> c, s;
    std::vector<unsigned char> kind;
};

Chords &chords()
{
    static Chords w;
    return w;
}

}  // namespace

// One sweep over the run m..n, forward or backward (position i then stands
// for point m + n - i), tangents tx/ty indexed by position (changed in
// place).  The chord from position i to i + 1 is chord i of ch forward, the
// reverse of chord m + n - i - 1 backward: vekto_ of the two points the other
// way round is the negated direction (the same differences negated, the
// same length), or (1, 0) for points less than 0.1 apart.
static void sweep(ZqA1<real> X, ZqA1<real> Y, integer m, integer n, bool forward, ZqA1<real> TX,
                  ZqA1<real> TY, bool cornerFromG, ZqA1<shortint> K, ZqA1<real> G,
                  const Chords &ch)
{
    auto chordAt = [&](integer i, real &cs, real &ss) {
        const size_t j = (size_t)(forward ? i - m : n - 1 - i);
        if (ch.kind[j] == 1) {
            cs = 1.f;
            ss = 0.f;
        } else if (ch.kind[j] == 2 && !forward) {
            real d;
            zqvekto(X(m + n - i), Y(m + n - i), X(m + n - i - 1), Y(m + n - i - 1), d, cs, ss);
        } else if (forward) {
            cs = ch.c[j];
            ss = ch.s[j];
        } else {
            cs = -ch.c[j];
            ss = -ch.s[j];
        }
    };
    auto tanAt = [&](integer i, real &cx, real &sy) {
        integer p = forward ? i : m + n - i;
        if (cornerFromG && forward && K(p) == 13 && p >= 3) {
            cx = G(p - 2);
            sy = G(p - 1);
        } else {
            cx = TX(i);
            sy = TY(i);
        }
    };
    integer in, im;
    real sa1, sa2, ca1, ca2, sa11, sa22;
    real cs, ss;
    real t1x = TX(m), t1y = TY(m), t2x, t2y;
    tanAt(m + 1, t2x, t2y);
    chordAt(m, cs, ss);
    in = zqdrazq4(cs, ss, t1x, t1y, t2x, t2y, sa1, sa2, ca1, ca2);
    // cur = tangent at i
    real curx = t2x, cury = t2y;
    for (integer i = m + 1; i <= n - 1; ++i) {
        real t3x, t3y;
        tanAt(i + 1, t3x, t3y);
        chordAt(i, cs, ss);
        im = zqdrazq4(cs, ss, curx, cury, t3x, t3y, sa11, sa22, ca1, ca2);
        if (in != 0 && im == 0) {
            curx = t3x = cs;
            cury = t3y = ss;
            TX(i) = curx;
            TY(i) = cury;
        } else if (in != 0 && im != 0 && (in > 0) == (im > 0)) {
            if (zqausgl4(in, sa1, sa2, sa11, sa22, curx, cury))
                im = zqdrazq4(cs, ss, curx, cury, t3x, t3y, sa11, sa22, ca1, ca2);
            TX(i) = curx;
            TY(i) = cury;
        }
        in = im;
        sa1 = sa11;
        sa2 = sa22;
        curx = t3x;
        cury = t3y;
    }
    TX(n) = curx;
    TY(n) = cury;
}

int kotta4_(integer *m, integer *n, shortint *ke, real *x, real *y, real *c, real *s, real *g,
            real *c0, real *s0, real *ds)
{
    ZqA1<shortint> K{ke};
    ZqA1<real> X{x}, Y{y}, C{c}, S{s}, G{g}, C0{c0}, S0{s0};
    integer a = *m, b = *n;
    if (b - a < 1) return 0;
    Chords &ch = chords();
    const size_t nch = (size_t)(b - a);
    if (ch.c.size() < nch) {
        ch.c.resize(nch);
        ch.s.resize(nch);
        ch.kind.resize(nch);
    }
    for (integer i = a; i < b; ++i) {
        real d;
        const size_t j = (size_t)(i - a);
        zqvekto(X(i), Y(i), X(i + 1), Y(i + 1), d, ch.c[j], ch.s[j]);
        ch.kind[j] = d == 0.f ? 1 : (std::isfinite(ch.c[j]) && std::isfinite(ch.s[j]) ? 0 : 2);
    }
    for (integer i = a; i <= b; ++i) {
        C0(i) = C(i);
        S0(i) = S(i);
    }
    // forward sweep into C0/S0 (positions are point indices)
    sweep(X, Y, a, b, true, C0, S0, true, K, G, ch);
    // backward sweep: reversed and negated tangents, results in C/S by position
    for (integer i = a; i <= (a + b) / 2; ++i) {
        integer j = a + b - i;
        real tx = C(i), ty = S(i);
        C(i) = -C(j);
        S(i) = -S(j);
        C(j) = -tx;
        S(j) = -ty;
    }
    sweep(X, Y, a, b, false, C, S, false, K, G, ch);
    // combine: point i gets forward(i) - backward(position a+b-i)
    // Work pairwise so that both values are read before being written.
    for (integer i = a; i <= (a + b) / 2; ++i) {
        integer j = a + b - i;
        real bi = C(j), biy = S(j);  // backward result for point i
        real bj = C(i), bjy = S(i);  // backward result for point j
        real vx = C0(i) - bi, vy = S0(i) - biy;
        real wx = C0(j) - bj, wy = S0(j) - bjy;
        real l = std::sqrt(vx * vx + vy * vy);
        if (l == 0.f) {
            vx = 0.f;
            vy = 1.f;
        } else {
            vx /= l;
            vy /= l;
        }
        real lw = std::sqrt(wx * wx + wy * wy);
        if (lw == 0.f) {
            wx = 0.f;
            wy = 1.f;
        } else {
            wx /= lw;
            wy /= lw;
        }
        C(i) = vx;
        S(i) = vy;
        C(j) = wx;
        S(j) = wy;
    }
    if (K(b) != 14) {
        G(b - 2) = C(b);
        G(b - 1) = S(b);
    }
    return 0;
}

// Segment i..i+1 in its two-arc form.
struct Seg {
    real p1x, p1y, p2x, p2y, c1, s1, c2, s2, cs, ss, d;
    integer kr;
    bool arcs;
    real r1, r2, alph1, alph2, el1, el2, m1x, m1y, m2x, m2y;
};

static void segment(integer i, bool curve, ZqA1<real> X, ZqA1<real> Y, ZqA1<real> C,
                    ZqA1<real> S, ZqA1<real> G, ZqA1<real> C0, ZqA1<real> S0, ZqA1<real> DS,
                    ZqA1<shortint> K, Seg &sg)
{
    sg.p1x = X(i);
    sg.p1y = Y(i);
    sg.p2x = X(i + 1);
    sg.p2y = Y(i + 1);
    sg.cs = C0(i);
    sg.ss = S0(i);
    sg.d = DS(i);
    sg.c1 = C(i);
    sg.s1 = S(i);
    if (K(i + 1) == 13) {
        sg.c2 = (i >= 2) ? G(i - 1) : 0.f;
        sg.s2 = G(i);
    } else {
        sg.c2 = C(i + 1);
        sg.s2 = S(i + 1);
    }
    sg.arcs = false;
    sg.kr = 0;
    if (!curve) return;
    real sa1, sa2, ca1 = 0.f, ca2 = 0.f;
    drazq4_(&sg.cs, &sg.ss, &sg.c1, &sg.s1, &sg.c2, &sg.s2, &sa1, &sa2, &ca1, &ca2, &sg.kr);
    if (sg.kr == 0) return;
    if (ca1 > 1.f) ca1 = 1.f;
    if (ca2 > 1.f) ca2 = 1.f;
    // A tangent along the chord would divide by zero here: treat as chord.
    if (1.f - ca1 <= 0.f) {
        sg.kr = 0;
        return;
    }
    real dr = (1.f - ca2) / (1.f - ca1);
    real den = sa2 + dr * sa1;
    if (den <= 0.f) {
        sg.kr = 0;
        return;
    }
    real r2 = sg.d / den, r1 = dr * r2;
    if (!(r2 >= 1.f && r1 >= 1.f) || !std::isfinite(r1) || !std::isfinite(r2)) {
        sg.kr = 0;
        return;
    }
    sg.arcs = true;
    sg.alph1 = std::atan2(sa1, ca1);
    sg.alph2 = std::atan2(sa2, ca2);
    sg.el1 = r1 * sg.alph1;
    sg.el2 = r2 * sg.alph2;
    if (sg.kr < 0) {
        r1 = -r1;
        r2 = -r2;
    }
    sg.r1 = r1;
    sg.r2 = r2;
    sg.m1x = sg.p1x - r1 * sg.s1;
    sg.m1y = sg.p1y + r1 * sg.c1;
    sg.m2x = sg.p2x - r2 * sg.s2;
    sg.m2y = sg.p2y + r2 * sg.c2;
}

int helpin_(integer *i, integer *koanf, integer *koend, real *proz, shortint *k, real *x,
            real *y, real *c, real *s, real *g, real *c0, real *s0, real *ds, real *xh, real *yh,
            real *sh, real *ch)
{
    ZqA1<shortint> K{k};
    ZqA1<real> X{x}, Y{y}, C{c}, S{s}, G{g}, C0{c0}, S0{s0}, DS{ds};
    if (*proz < 0.f) *proz = 0.f;
    integer ii = *i;
    shortint l1 = (ii == *koanf) ? K(*koend) : K(ii);
    bool curve = l1 == 14 || K(ii + 1) == 14;
    Seg sg;
    segment(ii, curve, X, Y, C, S, G, C0, S0, DS, K, sg);
    if (sg.arcs) {
        real ph1 = std::atan2(sg.s1, sg.c1), phs = std::atan2(sg.ss, sg.cs);
        real el = sg.el1 + sg.el2;
        real l = *proz * el;
        real phh, mx, my, r;
        if (l > sg.el1) {
            phh = phs + (real)sg.kr * sg.alph2 * (l - sg.el1) / sg.el2;
            mx = sg.m2x;
            my = sg.m2y;
            r = sg.r2;
        } else {
            phh = ph1 + (real)sg.kr * sg.alph1 * l / sg.el1;
            mx = sg.m1x;
            my = sg.m1y;
            r = sg.r1;
        }
        phh = bink_(&phh);
        *xh = mx + r * std::sin(phh);
        *yh = my - r * std::cos(phh);
        *ch = std::cos(phh);
        *sh = std::sin(phh);
    } else {
        *xh = sg.p1x + *proz * (sg.p2x - sg.p1x);
        *yh = sg.p1y + *proz * (sg.p2y - sg.p1y);
        *ch = sg.cs;
        *sh = sg.ss;
    }
    return 0;
}

int richt_(integer *i, shortint *k, real *x, real *y, real *c, real *s, real *g, real *c0,
           real *s0, real *ds, real *ph1, real *dph1, real *el, real *r, integer *kr)
{
    ZqA1<shortint> K{k};
    ZqA1<real> X{x}, Y{y}, C{c}, S{s}, G{g}, C0{c0}, S0{s0}, DS{ds};
    integer ii = *i;
    bool curve = K(ii) == 14 || K(ii + 1) == 14;
    Seg sg;
    segment(ii, curve, X, Y, C, S, G, C0, S0, DS, K, sg);
    *el = sg.d;
    if (sg.arcs) {
        *kr = sg.kr;
        real a1 = std::atan2(sg.s1, sg.c1), a2 = std::atan2(sg.s2, sg.c2);
        a1 = bink_(&a1);
        a2 = bink_(&a2);
        *ph1 = a1;
        *dph1 = bdiff_(&a2, &a1);
        *el = sg.el1 + sg.el2;
        *r = std::fabs(sg.r1) > std::fabs(sg.r2) ? sg.r2 : sg.r1;
    } else {
        *kr = 0;
        *dph1 = 0.f;
        real a = std::atan2(sg.ss, sg.cs);
        *ph1 = bink_(&a);
        *r = 0.f;
    }
    return 0;
}

}  // extern "C"
