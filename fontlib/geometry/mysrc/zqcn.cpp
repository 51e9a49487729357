// ZQ outlines to the conic form CN: straight segments and conic arcs given
// by their end points, the apex of the tangent triangle and a shape factor.
#include "zqkern.h"

#include <cmath>

extern "C" {

// Brings an angle into -pi..pi by at most one full turn, so the input has to lie within three pi
// of zero: 4.0 becomes about -2.283, but 10.0 would still be out of range.
int binkarg_(real *bi, real *result)
{
    const real pi = 3.14159f, pi2 = 6.28318f;
    real b = *bi;
    if (b + pi < 0.f)
        b += pi2;
    else if (b - pi > 0.f)
        b -= pi2;
    *result = b;
    return 0;
}

// Two-arc radii of a segment with chord length d; false when there is no
// single-sense two-arc construction.
static bool tworadii(real sa1, real sa2, real ca1, real ca2, real d, real &r1, real &r2)
{
    if (!(ca1 < 1.f)) return false;
    // Both arcs meet where the tangent is parallel to the chord, so their heights agree,
    // r1*(1-ca1) = r2*(1-ca2), and their widths add up to the chord, r1*sa1 + r2*sa2 = d. With two
    // right angles and d = 2, dr is 1, den is 2 and both radii are 1: a half circle.
    real dr = (1.f - ca2) / (1.f - ca1);
    real den = sa2 + sa1 * dr;
    if (!(den != 0.f)) return false;
    r2 = d / den;
    r1 = r2 * dr;
    // A zero radius means that one arc has vanished (ca2 = 1 gives r1 = 0); callers then treat the
    // segment as straight. The finite test also catches NaN, which passes the den comparison.
    return std::isfinite(r1) && std::isfinite(r2) && r1 != 0.f && r2 != 0.f;
}

// Gives the turning sense of the segment from point *i to the next: kr is the sign from drazq4_,
// or 0 when the segment counts as straight. sh receives the height of the arcs over the chord and
// is left untouched when kr is 0.
int getkr_(integer *i, shortint *k, real *x, real *y, real *c, real *s, real *g, real *c0,
           real *s0, real *ds, real *sh, integer *kr)
{
    ZqA1<shortint> K{k};
    ZqA1<real> C{c}, S{s}, G{g}, C0{c0}, S0{s0}, DS{ds};
    integer ii = *i;
    real c2 = C(ii + 1), s2 = S(ii + 1);
    // When the next point is no curve point, the end direction comes from g instead, cosine in
    // entry ii-1 and sine in entry ii. For ii = 1 there is no entry before, hence the 0.
    if (K(ii + 1) != 14) {
        c2 = ii >= 2 ? G(ii - 1) : 0.f;
        s2 = G(ii);
    }
    real sa1, sa2, ca1 = 0.f, ca2 = 0.f;
    integer idreh;
    drazq4_(&C0(ii), &S0(ii), &C(ii), &S(ii), &c2, &s2, &sa1, &sa2, &ca1, &ca2, &idreh);
    *kr = 0;
    if (idreh != 0) {
        real r1, r2;
        if (tworadii(sa1, sa2, ca1, ca2, DS(ii), r1, r2)) {
            *sh = r2 * (1.f - ca2);
            *kr = idreh;
        }
    }
    return 0;
}

// Samples points kanf..kend five steps per segment, with a tangent at each sample, and adds the
// end point: three points give 11 samples. The output arrays must hold 5*(kend-kanf)+1 entries,
// the np that kontcn_ computes.
int fil4zp_(real *x, real *y, real *c, real *s, real *c0, real *s0, real *ds, integer *kanf,
            integer *kend, real *u, real *v, real *tu, real *tv, real *dd)
{
    ZqA1<real> X{x}, Y{y}, C{c}, S{s}, C0{c0}, S0{s0}, DS{ds}, U{u}, V{v}, TU{tu}, TV{tv}, D{dd};
    integer j = 0;
    bool lastArc = false;
    for (integer i = *kanf; i < *kend; ++i) {
        ++j;
        U(j) = X(i);
        V(j) = Y(i);
        TU(j) = C(i);
        TV(j) = S(i);
        real sa1, sa2, ca1 = 0.f, ca2 = 0.f;
        integer idreh;
        drazq4_(&C0(i), &S0(i), &C(i), &S(i), &C(i + 1), &S(i + 1), &sa1, &sa2, &ca1, &ca2, &idreh);
        real r1 = 0.f, r2 = 0.f;
        lastArc = idreh != 0 && tworadii(sa1, sa2, ca1, ca2, DS(i), r1, r2);
        if (lastArc) {
            real alph1 = std::atan2(sa1, ca1), alph2 = std::atan2(sa2, ca2);
            real el1 = alph1 * r1, el2 = alph2 * r2, el = el1 + el2;
            D(j) = el * 0.2f;
            // The arc lengths are taken before this sign change and stay positive; from here on a
            // negative radius puts the centre to the right of the direction of travel.
            if (idreh < 0) {
                r1 = -r1;
                r2 = -r2;
            }
            real m1x = X(i) - r1 * S(i), m1y = Y(i) + r1 * C(i);
            real m2x = X(i + 1) - r2 * S(i + 1), m2y = Y(i + 1) + r2 * C(i + 1);
            // The first arc starts in the point's own tangent direction, the second in the chord
            // direction, which is the tangent where the arcs join.
            real ph1 = std::atan2(S(i), C(i)), phs = std::atan2(S0(i), C0(i));
            for (int m = 1; m <= 4; ++m) {
                real l = el * (real)m / 5.f, ph, mx, my, r;
                // Samples are spaced evenly by length over both arcs together, so the joint at el1
                // usually falls between two of them. With el1 = 1 and el2 = 4, the sample at l = 1
                // still belongs to the first arc.
                if (l <= el1 && el1 > 0.f) {
                    ph = ph1 + (real)idreh * alph1 * l / el1;
                    mx = m1x;
                    my = m1y;
                    r = r1;
                } else {
                    ph = phs + (real)idreh * alph2 * (l - el1) / (el2 != 0.f ? el2 : 1.f);
                    mx = m2x;
                    my = m2y;
                    r = r2;
                }
                real pb;
                binkarg_(&ph, &pb);
                ++j;
                TU(j) = std::cos(pb);
                TV(j) = std::sin(pb);
                // Inverts the centre formula above: centre = point + r*(-sin, cos), so point =
                // centre + r*(sin, -cos), for either sign of r.
                U(j) = mx + r * std::sin(pb);
                V(j) = my - r * std::cos(pb);
                D(j) = el * 0.2f;
            }
        } else {
            D(j) = DS(i) * 0.2f;
            for (int m = 1; m <= 4; ++m) {
                real f = (real)m / 5.f;
                ++j;
                U(j) = X(i) + f * (X(i + 1) - X(i));
                V(j) = Y(i) + f * (Y(i + 1) - Y(i));
                TU(j) = C0(i);
                TV(j) = S0(i);
                D(j) = DS(i) / 5.f;
            }
        }
    }
    ++j;
    U(j) = X(*kend);
    V(j) = Y(*kend);
    TU(j) = C(*kend);
    TV(j) = S(*kend);
    // After a straight last segment the end tangent is the chord direction, not the stored tangent
    // of the end point.
    if (!lastArc && j > 1) {
        TU(j) = TU(j - 1);
        TV(j) = TV(j - 1);
    }
    return 0;
}

// Conic through two points with given unit tangents. kenn is 15 when one was found and 0 when the
// piece has to be a straight line; the apex and sha are set only for 15.
int conic2_(real *bx0, real *bx2, real *by0, real *by2, real *tx0, real *ty0, real *tx1,
            real *ty1, real *bx1, real *by1, real *sha, integer *kenn)
{
    real dx = *bx2 - *bx0, dy = *by2 - *by0;
    real l = std::sqrt(dx * dx + dy * dy);
    *kenn = 0;
    if (l == 0.f) return 0;
    real ax = dx / l, ay = dy / l;
    // Sines of the two tangents against the chord. They must differ in sign: the curve leaves the
    // chord on one side and comes back from that side, otherwise the tangents give no usable
    // triangle.
    real si0 = ax * *ty0 - ay * *tx0, si1 = ax * *ty1 - ay * *tx1;
    if (std::fabs(si0) + std::fabs(si1) < 0.001f || si0 * si1 >= 0.f) return 0;
    real cr = *ty1 * *tx0 - *tx1 * *ty0;
    if (std::fabs(cr) < 0.001f) return 0;
    *kenn = 15;
    // Distance from the start along its tangent to the intersection of both tangents.
    real f = (dx * *ty1 - dy * *tx1) / cr;
    *bx1 = *bx0 + f * *tx0;
    *by1 = *by0 + f * *ty0;
    // One plus the cosine of the turning angle. The formula below yields the shape factor of a
    // circular arc: a quarter turn has cc = 1 and sha = 0.414.
    real cc = *tx0 * *tx1 + *ty0 * *ty1 + 1.f;
    // Near cc = 2 the quotient approaches 0/0, so a straight line replaces it; it gives 0.5 at cc
    // = 2 and joins the formula at 1.99 (0.4994).
    if (cc <= 1.99f)
        *sha = (std::sqrt(2.f * (cc > 0.f ? cc : 0.f)) - cc) / (2.f - cc);
    else
        *sha = 0.06266f * cc + 0.37468f;
    return 0;
}

// Fits one conic to all np samples, with end points and end tangents fixed, leaving only the shape
// free. dmax is the largest deviation in unscaled units. It stays 1000 when no fit is possible,
// which makes zqtocn_ try a shorter range as long as eps is below 1000.
int conicv_(integer *np, real *x, real *y, real *tx0, real *ty0, real *tx1, real *ty1, real *bx1,
            real *by1, real *sha, real *dmax)
{
    ZqA1<real> X{x}, Y{y};
    integer n = *np;
    *dmax = 1000.f;
    double cr = (double)*ty1 * *tx0 - (double)*tx1 * *ty0;
    if (std::fabs(cr) < 0.001 || n < 2) return 0;
    double dx = (double)X(n) - X(1), dy = (double)Y(n) - Y(1);
    double f = (dx * *ty1 - dy * *tx1) / cr;
    double tx = X(1) + f * *tx0, ty = Y(1) + f * *ty0;
    // Fourth corner of the parallelogram made of the end points and the apex. Seen from it, in
    // units of e1 and e2, the last point is (1,0), the first (0,1) and the apex (1,1).
    double ax = X(1) + X(n) - tx, ay = Y(1) + Y(n) - ty;
    double e1x = tx - X(1), e1y = ty - Y(1), e2x = tx - X(n), e2y = ty - Y(n);
    double det = e1x * e2y - e1y * e2x;
    if (det == 0.) return 0;
    auto frame = [&](double px, double py, double &fx, double &fy) {
        double qx = px - ax, qy = py - ay;
        fx = (qx * e2y - qy * e2x) / det;
        fy = (e1x * qy - e1y * qx) / det;
    };
    double sa = 0., sb = 0.;
    for (integer i = 2; i <= n - 1; ++i) {
        double rx, ry;
        frame(X(i), Y(i), rx, ry);
        sa += 1. - rx * rx - ry * ry;
        sb += rx + ry - rx * ry - 1.;
    }
    if (sb == 0.) return 0;
    // In this frame every conic touching both tangents at the end points satisfies 1-x*x-y*y =
    // 2*cf*(x+y-x*y-1). Summing both sides over the inner samples gives cf; 0 is the unit circle.
    double cf = sa / (2. * sb);
    if (cf <= -0.5) return 0;
    *bx1 = (real)tx;
    *by1 = (real)ty;
    if (std::fabs(1. - cf) < 0.01)
        *sha = (real)(0.5 + 0.0625 * (1. - cf));
    else
        *sha = (real)((std::sqrt(2. * (1. + cf)) - (1. + cf)) / (1. - cf));
    double dm = 0.;
    // A single inner sample determines cf exactly, so the conic passes through it and the
    // deviation is 0.
    if (n != 3) {
        for (integer i = 2; i <= n - 1; ++i) {
            double px, py;
            frame(X(i), Y(i), px, py);
            double d = std::sqrt(px * px + py * py);
            if (d == 0.) continue;
            double rx = px / d, ry = py / d;
            double qa = 1. - 2. * cf * rx * ry, qb = 2. * cf * (rx + ry), qc = -(1. + 2. * cf);
            if (qa == 0.) continue;
            double disc = qb * qb - 4. * qa * qc;
            if (disc < 0.) disc = 0.;
            double sq = std::sqrt(disc);
            double r1 = (-qb + sq) / (2. * qa), r2 = (-qb - sq) / (2. * qa);
            // The ray from the frame's origin through the sample meets the conic at two distances;
            // the one nearer to the sample counts. The gap is then measured in outline
            // coordinates.
            double r = std::fabs(r1 - d) <= std::fabs(r2 - d) ? r1 : r2;
            double cx = ax + r * rx * e1x + r * ry * e2x, cy = ay + r * rx * e1y + r * ry * e2y;
            double dist = std::hypot(cx - X(i), cy - Y(i));
            if (dist > dm) dm = dist;
        }
    }
    *dmax = (real)dm;
    return 0;
}

// Covers the samples greedily with conics. Entry 1 of the output is the start point, already
// present, so writing begins at 2 and i0 ends as the last index used.
int zqtocn_(integer *j2, real *fact, real *x, real *y, real *c, real *s, integer *i0,
            shortint *ke2, real *xx, real *yy, real *eps, integer *lxx, integer *ista)
{
    ZqA1<real> X{x}, Y{y}, C{c}, S{s}, XX{xx}, YY{yy};
    ZqA1<shortint> KE{ke2};
    integer n = *j2;
    *i0 = 1;
    *ista = 0;
    if (n < 2) return 0;
    integer ma = 1, mb = n, nn = 1;
    for (;;) {
        integer kenn;
        real bx1 = 0.f, by1 = 0.f, sha = 0.f, dmax = 0.f;
        for (;;) {
            integer cnt = mb - ma + 1;
            kenn = 15;
            dmax = 0.f;
            if (cnt == 2)
                conic2_(&X(ma), &X(mb), &Y(ma), &Y(mb), &C(ma), &S(ma), &C(mb), &S(mb), &bx1, &by1,
                        &sha, &kenn);
            else
                conicv_(&cnt, &X(ma), &Y(ma), &C(ma), &S(ma), &C(mb), &S(mb), &bx1, &by1, &sha,
                        &dmax);
            if (kenn == 15 && dmax > *eps && mb > ma + 1) {
                ++nn;
                // Each miss divides the remaining samples by a larger nn: with 21 samples from 1,
                // the end goes 21, 11, 8, 6. The limits below keep at least one step, so the
                // search ends at two samples, where conic2_ decides between conic and line.
                integer nb = ma + (integer)std::round((real)(n - ma) / (real)nn);
                if (nn >= mb) nb = mb - 1;
                if (nb < ma + 1) nb = ma + 1;
                mb = nb;
                continue;
            }
            break;
        }
        integer need = kenn == 15 ? 3 : 1;
        // The room for the whole piece is checked before its first entry, so a conic is never
        // written in part.
        if (*i0 + need > *lxx) {
            *ista = 17;
            return 0;
        }
        if (kenn == 15) {
            ++*i0;
            KE(*i0) = 13;
            XX(*i0) = *fact * bx1;
            YY(*i0) = *fact * by1;
            ++*i0;
            KE(*i0) = 14;
            // The shape factor is a ratio and must not be scaled by fact.
            XX(*i0) = sha;
            YY(*i0) = 0.f;
        }
        ++*i0;
        KE(*i0) = 15;
        XX(*i0) = *fact * X(mb);
        YY(*i0) = *fact * Y(mb);
        if (mb >= n) break;
        ma = mb;
        mb = n;
        nn = 1;
    }
    return 0;
}

int kontcn_(integer *zqtot, integer *koanf, integer *koend, real *fact, shortint *ke, real *x,
            real *y, shortint *kn, real *xn, real *yn, integer *lkxyn, integer *nkxyc, real *g,
            real *c, real *s, real *ds, real *c0, real *s0, real *eps, integer *ista)
{
    // Static buffers used from index 1 to 512 and shared by all calls, so two conversions must not
    // run at once.
    static real u[513], v[513], tu[513], tv[513], dd[513];
    ZqA1<shortint> K{ke}, KN{kn};
    ZqA1<real> X{x}, Y{y}, XN{xn}, YN{yn}, C0{c0}, S0{s0};
    *ista = 0;
    auto append = [&](integer lab, real px, real py) -> bool {
        if (*nkxyc + 1 > *lkxyn) {
            *ista = 17;
            return false;
        }
        ++*nkxyc;
        KN(*nkxyc) = (shortint)lab;
        XN(*nkxyc) = *fact * px;
        YN(*nkxyc) = *fact * py;
        return true;
    };
    integer i = *koanf;
    while (i <= *koend) {
        if (K(i) != 14) {
            if (!append(K(i) == 12 ? 12 : 15, X(i), Y(i))) return 0;
            ++i;
            continue;
        }
        // The run starts at the point before the first 14 and ends at the next other label or at
        // koend.
        integer j = i - 1, iend = i;
        while (iend < *koend && K(iend) == 14) ++iend;
        // Without a point before or after it, a 14 cannot form a run. The relabelling changes the
        // caller's array and makes the next turn of the loop take the branch above.
        if (iend == i || j < *koanf) {
            K(i) = 13;
            continue;  // handled as a plain point
        }
        splin4_(&j, &iend, koanf, koend, ke, x, y, c, s, g, c0, s0, ds);
        const bool whole = (j == *koanf && iend == *koend);
        // Only a run that fills the whole contour gets its outer end tangents snapped to the axes;
        // inside a run, snapping is for extrema.
        integer lanfex = whole ? 1 : 0, lendex = 0;
        integer kanf = j, kr, kr1 = 0, kend;
        real sh;
        getkr_(&kanf, ke, x, y, c, s, g, c0, s0, ds, &sh, &kr);
        kend = kanf + 1;
        for (;;) {
            while (kend != iend) {
                getkr_(&kend, ke, x, y, c, s, g, c0, s0, ds, &sh, &kr1);
                // A piece ends where the turning sense changes or a straight segment begins, since
                // one conic bends only one way.
                if (kr * kr1 <= 0) break;
                // A sign change in a chord component marks a horizontal or vertical extremum: 0.4
                // followed by -0.4 in S0 puts one at kend. Splitting there makes it an end point
                // of a conic.
                if (S0(kend - 1) * S0(kend) < 0.f || C0(kend - 1) * C0(kend) < 0.f) {
                    lendex = 1;
                    break;
                }
                ++kend;
            }
            if (kend == iend && whole) lendex = 1;
            integer j2 = kend - kanf + 1;
            if (j2 == 2 && kr == 0) {
                if (!append(15, X(kend), Y(kend))) return 0;
            } else {
                integer np = 5 * j2 - 4;
                // Limits one piece to 103 outline points (511 samples); 104 would need 516.
                if (np > 512) {
                    *ista = 17;
                    return 0;
                }
                fil4zp_(x, y, c, s, c0, s0, ds, &kanf, &kend, &u[1], &v[1], &tu[1], &tv[1], &dd[1]);
                auto snap = [](real &a, real &b) {
                    // A tangent within about 2.6 degrees of an axis is made exactly axis-parallel.
                    if (std::fabs(a) > 0.999f) {
                        a = a > 0.f ? 1.f : -1.f;
                        b = 0.f;
                    } else if (std::fabs(b) > 0.999f) {
                        b = b > 0.f ? 1.f : -1.f;
                        a = 0.f;
                    }
                };
                if (lanfex) snap(tu[1], tv[1]);
                if (lendex) snap(tu[np], tv[np]);
                if (tu[np] == tu[1] && tv[np] == tv[1]) {
                    if (!append(15, X(kend), Y(kend))) return 0;
                } else {
                    if (*nkxyc < 1) {
                        *ista = 17;
                        return 0;
                    }
                    // The last point written serves as entry 1 of zqtocn_, so it counts in the
                    // room and is taken off again when nkxyc advances.
                    integer i0, zst, room = *lkxyn - *nkxyc + 1;
                    integer at = *nkxyc - 1;
                    zqtocn_(&np, fact, &u[1], &v[1], &tu[1], &tv[1], &i0, &kn[at], &xn[at], &yn[at],
                            eps, &room, &zst);
                    if (zst) {
                        *ista = 17;
                        return 0;
                    }
                    *nkxyc += i0 - 1;
                }
            }
            if (kend < iend) {
                kanf = kend;
                // The next piece starts with the same snapping decision, so both pieces have the
                // same tangent at their joint.
                lanfex = lendex;
                lendex = 0;
                kr = kr1;
                kend = kanf + 1;
                continue;
            }
            break;
        }
        i = iend + 1;
    }
    return 0;
}

// Converts contour by contour, appending to kn, xn, yn. On a failure ista is non-zero and the
// entries written so far remain.
int zqcn_(real *head, shortint *khead, real *fact, shortint *k, real *x, real *y, shortint *kn,
          real *xn, real *yn, integer *lkxyn, integer *nkxyc, real *g, real *c, real *s, real *ds,
          real *c0, real *s0, real *eps, integer *ifli, integer *ista)
{
    ZqA1<real> H{head};
    ZqA1<shortint> KH{khead};
    *nkxyc = 0;
    *ista = 0;
    integer la = (integer)H(3);
    if (la < 1 || la > 90) {
        *ista = 1;
        return 0;
    }
    integer zqtot = (integer)H(la + 5);
    if (zqtot <= 1) {
        KH(1) = 0;
        KH(2) = 2;
        return 0;
    }
    for (integer nk = 1;; ++nk) {
        integer idreh, ilage, a, e, st;
        zq4poi_(khead, &nk, &idreh, &ilage, &a, &e, &st);
        if (st) break;
        if (e > zqtot) {
            *ista = 1;
            break;
        }
        // With ifli 0 or less, contours get the direction belonging to their level: -1 for even
        // ilage, 1 for odd. The header word changes sign along with the reversal so that it still
        // matches the points.
        if (*ifli <= 0 && idreh != 0) {
            integer want = (ilage % 2 == 0) ? -1 : 1;
            if (idreh != want) {
                umdre_(&a, &e, k, x, y);
                KH(6 * nk - 1) = (shortint)-KH(6 * nk - 1);
            }
        } else if (idreh == 0 && *ifli < 2) {
            // Contours with idreh 0 are left out unless ifli is 2 or more.
            continue;
        }
        stpcor_(&a, &e, k, x, y);
        kontcn_(&zqtot, &a, &e, fact, k, x, y, kn, xn, yn, lkxyn, nkxyc, g, c, s, ds, c0, s0, eps,
                ista);
        // Runs before the status test, so khead is updated for a failed contour too; kontcn_ may
        // have changed labels in k.
        khupd4_(k, &zqtot, khead);
        if (*ista) break;
    }
    return 0;
}

}  // extern "C"
