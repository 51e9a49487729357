// Rounding of one ZQ corner by a circular arc: the room on both sides, the
// radius shrunk while it does not fit, curve points the arc swallows, and the
// arc with its tangent points appended to the result buffer; with the
// helpers that append points, place and accept tangent points, remove a
// swallowed point and build the two arcs of a curve segment.
#include "zqround.h"

#include <cmath>

namespace {

// Point kind of a label while a rounding runs: a removed curve or tangent
// point (4, 5) counts by its label + 10, marked corners by their label mod 100.
inline integer kindof(integer l)
{
    // Labels 4 and 5 are curve and tangent points already swallowed by a rounding; 4 reads as 14
    // here, 113 as 13.
    if (l > 0 && l <= 10) return l + 10;
    return l % 100;
}

inline bool curvelike(integer l)
{
    integer k = kindof(l);
    return k == 14 || k == 15;
}

// Working values kept between calls, as the numeric routines do.
real s_rr, s_dd, s_cc, s_ss;
integer s_iv, s_ih;

}  // namespace

extern "C" {

// Appends one point at the 1-based place after j. Once j has reached zqmax it no longer grows, so
// a further point overwrites the last one instead of running past the buffer.
int inset1_(shortint *kk, real *xx, real *yy, integer *j, shortint *k, real *x1, real *y1,
            integer *zqmax)
{
    if (*j < *zqmax) *j += 1;
    if (*j < 1) *j = 1;
    kk[*j - 1] = *k;
    xx[*j - 1] = *x1;
    yy[*j - 1] = *y1;
    return 0;
}

// Moves a tangent point away from its arc along the given direction, by a third of ddd, which is
// two thirds of the radius but no more than the straight length left over. With r 90, dd 200 and
// ab 90, ddd is 60 and the shift 20. The point before the shift comes back in xt1, yt1, and a
// negative ddd tells the caller that there is no room.
int vtang_(shortint *ke, integer *j, integer *koend, real *dd, real *ab, real *x1, real *y1,
           real *c1, real *s1, real *r, real *xt1, real *yt1, real *ddd, integer *is)
{
    ZqA1<shortint> K{ke};
    *xt1 = *x1;
    *yt1 = *y1;
    *is = 0;
    // A contour start stands for its closing point.
    integer lab = (K(*j) % 100 == 12) ? K(*koend) : K(*j);
    // A label above 100 marks a corner that shares this side, so only half of the length may be
    // used: dd 200 and ab 90 leave 10 instead of 110.
    real lim = (lab > 100) ? *dd / 2.f - *ab : *dd - *ab;
    *ddd = 2.f * *r / 3.f;
    if (*ddd > lim) *ddd = lim;
    if (*ddd > 0.f) {
        *x1 += *ddd / 3.f * *c1;
        *y1 += *ddd / 3.f * *s1;
        // Past a shift of 200 the caller also writes the unshifted point.
        if (*ddd / 3.f > 200.f) *is = 1;
    } else {
        *x1 += *ddd * *c1;
        *y1 += *ddd * *s1;
    }
    return 0;
}

// Decides whether the incoming tangent point is needed, by comparing it with the last result point
// that is not swallowed. It is inserted after a contour start or when farther than tdo from that
// point; k1 is its label, 14 after a curve point and 15 otherwise. With no such point, is stays 0.
int tang1_(shortint *kk, real *xx, real *yy, integer *j1, real *x1, real *y1, real *ddd,
           real *tdo, shortint *k1, integer *is)
{
    *is = 0;
    *k1 = 15;
    integer jj = *j1;
    while (jj >= 1 && kk[jj - 1] <= 10) --jj;
    if (jj < 1) return 0;
    integer kj = kk[jj - 1] % 100;
    integer jjj = 0;
    if (kj != 12) {
        jjj = jj - 1;
        while (jjj >= 1 && kk[jjj - 1] <= 10) --jjj;
    }
    if (*ddd >= 0.f) {
        if (kj == 12) *is = 1;
        if (kj == 14) *k1 = 14;
        real dx = *x1 - xx[jj - 1], dy = *y1 - yy[jj - 1];
        if (dx * dx + dy * dy > *tdo * *tdo) *is = 1;
    }
    // The old tangent point takes the place of the new one; with a curve now on both sides it
    // becomes a curve point.
    if (*is == 0 && kj == 15 && jjj >= 1 && kk[jjj - 1] % 100 == 14) kk[jj - 1] = 14;
    return 0;
}

// Counterpart of tang1_ for the outgoing side: compares the tangent point with the next point that
// is not swallowed. That point may lie ahead in the input, or, once the walk passes the end of the
// contour, among the points already written to the result, so both sources are searched and a
// relabelling goes to the one that was read.
int tang2_(shortint *ke, real *x, real *y, integer *i1, integer *i, integer *i22, integer *i38,
           shortint *kk, real *xx, real *yy, integer *j, integer *j1, real *x2, real *y2,
           real *dd2, real *tdo, shortint *k1, integer *is)
{
    ZqA1<shortint> K{ke};
    ZqA1<real> X{x}, Y{y};
    *is = 0;
    *k1 = 15;
    // From the closing point the walk goes on at the point after the start, since both are the
    // same place.
    auto step = [&](integer m) { return (m >= *i38) ? *i1 + 1 : m + 1; };
    // The found point and its follower: in the input, or in the result when
    // the walk wraps to the already written start of the contour.
    bool fres = false, nres = false;
    integer f = 0, nx = 0;
    bool wrapped = false;
    integer m = *i22;
    for (integer guard = 0; guard <= *i38 - *i1 + 1; ++guard) {
        if (m < *i) {
            wrapped = true;
            break;
        }
        if (K(m) > 10) {
            f = m;
            break;
        }
        integer nm = step(m);
        if (nm < m) {
            m = nm;
            wrapped = true;
            break;
        }
        m = nm;
    }
    // Place j holds the contour's start in the result, so the search there begins one place later
    // and stops before j1.
    auto nextres = [&](integer from) {
        integer q = from + 1;
        while (q < *j1 && kk[q - 1] <= 10) ++q;
        return (q < *j1) ? q : 0;
    };
    if (f == 0 || wrapped) {
        fres = true;
        f = nextres(*j);
        if (f == 0) return 0;
        nres = true;
        nx = nextres(f);
    } else {
        integer q = step(f);
        bool passed = q < f;
        while (q >= *i1 && K(q) <= 10 && q != f) {
            integer nq = step(q);
            if (nq < q) passed = true;
            q = nq;
        }
        // The follower lies beyond the contour's end, so its label is taken from the written
        // points.
        if (passed && K(*i1 + 1) < 2000) {
            nres = true;
            nx = nextres(*j);
        } else {
            nx = q;
        }
    }
    integer kf = fres ? kk[f - 1] % 100 : kindof(K(f));
    integer kn = 0;
    if (nx > 0) kn = nres ? kk[nx - 1] % 100 : kindof(K(nx));
    real fx = fres ? xx[f - 1] : X(f), fy = fres ? yy[f - 1] : Y(f);
    if (kf == 14) *k1 = 14;
    real dx = *x2 - fx, dy = *y2 - fy;
    if (*dd2 >= 0.f && dx * dx + dy * dy >= *tdo * *tdo) {
        *is = 1;
        return 0;
    }
    // The existing tangent point serves for the new one and now lies between two curves.
    if (kf == 15 && kn == 14) {
        if (fres)
            kk[f - 1] = 14;
        else
            K(f) = 14;
    }
    return 0;
}

// Marks a curve or tangent point as swallowed by lowering its label by 10 (14 to 4, 15 to 5); the
// point keeps its place, so indices stay valid. The copy in the result is lowered too: at place i2
// in mode 11, and in mode 12 when the point lies at or before the corner and is thus already
// written. Other labels are left alone and i3 does not grow, which the caller reads as a refusal.
int loeku_(integer *i00, integer *i11, integer *i, integer *i38, integer *i1, shortint *ke,
           integer *j, integer *i2, shortint *kk, integer *i3)
{
    (void)i38;
    ZqA1<shortint> K{ke};
    if (K(*i1) != 14 && K(*i1) != 15) return 0;
    *i3 += 1;
    K(*i1) = (shortint)(K(*i1) - 10);
    if (*i00 == 11) {
        if (*i2 >= 1) kk[*i2 - 1] = (shortint)(kk[*i2 - 1] - 10);
    } else if (*i00 == 12 && *i1 <= *i) {
        // Input point koanf + m stands at result place j + m.
        integer r = *j + (*i1 - *i11);
        if (r >= 1) kk[r - 1] = (shortint)(kk[r - 1] - 10);
    }
    return 0;
}

// Builds the two arcs that replace a curve segment and the junction where they meet. The chord is
// split into p1 and p2 by the end angles, and each part gives one radius, signed by the turn. With
// sines 0.6, cosines 0.8 and a chord of 120, q is 0.24, both parts are 60 and both radii 100. The
// result in is 0 when there is no single bend, and 1 for a bend either way.
int hilfp1_(real *x, real *y, integer *im1, integer *i, real *xh1, real *yh1, real *r1,
            real *xm1, real *ym1, real *r2, real *xm2, real *ym2, integer *in, real *c, real *s)
{
    ZqA1<real> X{x}, Y{y}, C{c}, S{s};
    real ab, cs, ss;
    vekto_(&X(*im1), &Y(*im1), &X(*i), &Y(*i), &ab, &cs, &ss);
    real sa1, sa2, ca1 = 0.f, ca2 = 0.f;
    drazq4_(&cs, &ss, &C(*im1), &S(*im1), &C(*i), &S(*i), &sa1, &sa2, &ca1, &ca2, in);
    if (*in == 0) return 0;
    real q = sa2 + sa1 - ca2 * sa1 - sa2 * ca1;
    if (q == 0.f) {
        *in = 0;
        return 0;
    }
    real p2 = (1.f - ca1) * sa2 * ab / q;
    real p1 = ab - p2;
    // Parts shorter than 10 count as no junction.
    if (p1 < 10.f || p2 < 10.f) {
        *in = 0;
        return 0;
    }
    *r1 = (real)*in * p1 / sa1;
    *r2 = (real)*in * p2 / sa2;
    *xm1 = X(*im1) - *r1 * S(*im1);
    *ym1 = Y(*im1) + *r1 * C(*im1);
    *xm2 = X(*i) - *r2 * S(*i);
    *ym2 = Y(*i) + *r2 * C(*i);
    *xh1 = *xm1 + ss * *r1;
    *yh1 = *ym1 - cs * *r1;
    *in = 1;
    return 0;
}

// Rounds corner i by one arc, appending to the result at j1. The reference point on each side
// moves outwards, from a segment's junction to its far end and on to the next segment, until the
// tangent length dd fits or the limits are reached. Swallowed points are relabelled in place on
// the way. A nonzero ista means that no arc was built; otherwise i is moved on to the last input
// point dealt with.
int eineckng_(shortint *ke, real *x, real *y, integer *i, integer *koanf, integer *koend,
              real *r, real *c, real *s, real *g, shortint *kk, real *xx, real *yy, integer *j,
              integer *j1, integer *drehh, real *tdo, integer *ista, integer *lkxy)
{
    ZqA1<shortint> K{ke};
    ZqA1<real> X{x}, Y{y}, C{c}, S{s}, G{g};
    *ista = 0;
    const real pi = 3.14159f;
    integer ic = *i, a = *koanf, e = *koend;
    real rr = std::fabs(*r);
    integer dreh = *drehh * (*r < 0.f ? -1 : 1);
    real pih = (real)dreh * 1.5708f, pi2 = (real)dreh * 6.28318f;
    integer i11 = (ic >= e) ? a + 1 : ic + 1;
    integer i12 = ic - 1;
    // Label of a point with a contour start standing for its closing point.
    auto labat = [&](integer p) { return (p == a) ? K(e) : K(p); };
    auto fwd = [&](integer p) { return (p >= e) ? a + 1 : p + 1; };
    // A corner at the contour start has to be passed as the closing point, because the incoming
    // side needs a point before it.
    if (ic - 1 < a || e - a < 3) {
        *ista = 1;
        return 0;
    }

    // 1. Incoming and outgoing directions, turn and radius.
    real ch, sh, cv, sv, dist;
    if (kindof(K(i12)) == 14 && ic >= 3) {
        // The arriving tangent of a curve is kept in g, as a pair starting two places before the
        // corner.
        ch = G(ic - 2);
        sh = G(ic - 1);
    } else {
        vekto_(&X(i12), &Y(i12), &X(ic), &Y(ic), &dist, &ch, &sh);
    }
    if (kindof(K(i11)) == 14) {
        // The closing point's outgoing direction is stored at the start.
        integer at = (ic == e) ? a : ic;
        cv = C(at);
        sv = S(at);
    } else {
        vekto_(&X(ic), &Y(ic), &X(i11), &Y(i11), &dist, &cv, &sv);
    }
    real dtest = 0.f;
    if (*r > 0.f) {
        dtest = std::atan2(ch * sv - sh * cv, ch * cv + sh * sv);
        real ad = std::fabs(dtest), ap = std::fabs(pih);
        // With drehh 1 or -1, the radius grows for shallow turns and shrinks for sharp ones. A
        // turn of 30 degrees has sine 0.5 and gives 4 times the radius, 90 degrees leaves it as it
        // is, and 135 degrees halves it.
        if (ad <= ap) {
            real sn = std::sin(ad);
            if (sn > 1e-3f) rr = rr / (sn * sn);
        } else {
            rr = rr * (pi - ad) / ap;
        }
    }

    // 2. The neighbouring corners within six steps and 3 rr.
    auto walk = [&](bool forward) {
        integer p = ic;
        for (integer st = 1;; ++st) {
            integer q;
            if (forward)
                q = fwd(p);
            else {
                if (p <= a) return p;
                q = p - 1;
            }
            real d;
            pabst_(&X(q), &Y(q), &X(ic), &Y(ic), &d);
            // Curve points are passed until a corner or start, a point beyond 3 rr or the seventh
            // step ends the walk. Coming round to ic itself means that no neighbour was found.
            if (st > 6 || !curvelike(K(q)) || d > 3.f * rr || (forward && q == ic)) return q;
            p = q;
        }
    };
    integer iv = walk(true), ih = walk(false);
    // Walking back from the closing point ends at the start: the same place.
    if (ic == e && ih == a) ih = ic;
    real dh = 0.f, dv = 0.f, dd0;
    // A neighbour marked above 100 is to be rounded as well, so half of the distance is kept for
    // its arc.
    if (ih != ic && labat(ih) > 100) {
        pabst_(&X(ih), &Y(ih), &X(ic), &Y(ic), &dd0);
        dh = dd0 / 2.f;
    }
    if (iv != ic && labat(iv) > 100) {
        pabst_(&X(iv), &Y(iv), &X(ic), &Y(ic), &dd0);
        dv = dd0 / 2.f;
    }
    s_iv = iv;
    s_ih = ih;

    // 3.-10. Construction, restarted with a smaller radius while it does not fit.
    integer is1 = 0, is2 = 0, im1 = 0, im2 = 0;
    integer in1 = 0, in2 = 0, lcin = 0, lcout = 0, ltanv = 0, ltanh = 0, ihilf = 1;
    integer jj = ic, je = ic, mm = ic, nn = ic;
    real x1 = X(ic), y1 = Y(ic), x2 = X(ic), y2 = Y(ic);
    real cij = 1.f, sij = 0.f, cnm = 1.f, snm = 0.f;
    real c1 = 1.f, s1 = 0.f, c2 = 1.f, s2 = 0.f, d1 = 0.f, d2 = 0.f;
    real xs = X(ic), ys = Y(ic), cc = 0.f, ss = 1.f, dd = 0.f, dtv = 0.f, dth = 0.f;
    real xh1 = 0.f, yh1 = 0.f, xh2 = 0.f, yh2 = 0.f;
    integer restarts = 0;
restart:
    lcin = lcout = 0;
    jj = mm = je = nn = ic;
    ihilf = 1;
    is1 = is2 = im1 = im2 = 0;
    in1 = in2 = 0;
    for (integer iter = 0;; ++iter) {
        // Bounds the alternation between the two sides; after that the arc is fitted into the room
        // found so far.
        if (iter > 60) goto clamp;
        // 5. Step the side that removed more (both when equal).
        if (is2 <= is1 && jj > a) {
            je = jj;
            --jj;
        }
        if (is1 <= is2) {
            nn = mm;
            mm = fwd(mm);
        }
    evaluate:
        // 6. Reference points of the sides.
        {
            integer igo = 0;
            real r1, xm1, ym1, r2, xm2, ym2, dtest0, dt;
            // im1 and im2 count the reference points used up on each side. Only the side that
            // moved on is evaluated again, or both when the counts are equal.
            if (im2 <= im1) {
                vekto_(&X(jj), &Y(jj), &X(je), &Y(je), &dist, &cij, &sij);
                x1 = X(jj);
                y1 = Y(jj);
                lcin = 0;
                in1 = 0;
                if (kindof(K(jj)) == 14) {
                    hilfp1_(x, y, &jj, &je, &xh1, &yh1, &r1, &xm1, &ym1, &r2, &xm2, &ym2, &in1, c,
                            s);
                    // While junctions are wanted and this segment has none, its far end and chord
                    // stay the reference.
                    if (!(ihilf == 0 && in1 == 0)) {
                        dtest0 = std::atan2(cij * sv - sij * cv, cij * cv + sij * sv);
                        dt = std::atan2(C(jj) * sv - S(jj) * cv, C(jj) * cv + S(jj) * sv);
                        dtest = dt;
                        // The chord turns more than the curve's own tangent, in the same sense, so
                        // the tangent gives the better direction. The corner is then found as the
                        // cut of the two side lines.
                        if (std::fabs(dtest0) > std::fabs(dt) && std::fabs(dt) > 0.f &&
                            dtest0 * dt > 0.f)
                            lcin = 1;
                        if (ihilf == 1) {
                            if (lcin) {
                                cij = C(jj);
                                sij = S(jj);
                            }
                        } else {
                            // The tangent at the junction is parallel to the chord, so the
                            // direction cij, sij needs no change.
                            x1 = xh1;
                            y1 = yh1;
                        }
                    }
                }
            }
            if (im1 <= im2) {
                vekto_(&X(nn), &Y(nn), &X(mm), &Y(mm), &dist, &cnm, &snm);
                x2 = X(mm);
                y2 = Y(mm);
                lcout = 0;
                in2 = 0;
                if (kindof(K(mm)) == 14) {
                    hilfp1_(x, y, &nn, &mm, &xh2, &yh2, &r1, &xm1, &ym1, &r2, &xm2, &ym2, &in2, c,
                            s);
                    if (!(ihilf == 0 && in2 == 0)) {
                        dtest0 = std::atan2(ch * snm - sh * cnm, ch * cnm + sh * snm);
                        integer at = (mm == e) ? a : mm;
                        dt = std::atan2(ch * S(at) - sh * C(at), ch * C(at) + sh * S(at));
                        dtest = dt;
                        if (std::fabs(dtest0) > std::fabs(dt) && std::fabs(dt) > 0.f &&
                            dtest0 * dt > 0.f)
                            lcout = 1;
                        if (ihilf == 1) {
                            if (lcout) {
                                cnm = C(at);
                                snm = S(at);
                            }
                        } else {
                            x2 = xh2;
                            y2 = yh2;
                        }
                    }
                }
            }

            // 7. Corner geometry.
            auto halfangle = [&](real ca1, real sa1, real ca2, real sa2) {
                // cth is the cosine of the angle enclosed by the two sides, cc and ss are the
                // cosine and sine of its half. A right angle gives 0.707 for both. The fmax keeps
                // rounding from putting a negative number under the root.
                real cth = -(ca1 * ca2 + sa1 * sa2);
                cc = std::sqrt(std::fmax(0.f, (1.f + cth) / 2.f));
                ss = std::sqrt(std::fmax(0.f, (1.f - cth) / 2.f));
            };
            auto atcorner = [&]() {
                xs = X(ic);
                ys = Y(ic);
                vekto_(&x1, &y1, &xs, &ys, &d1, &c1, &s1);
                vekto_(&xs, &ys, &x2, &y2, &d2, &c2, &s2);
                // A reference point on the corner itself has no direction, so the one found at the
                // beginning is used.
                if (d1 == 0.f) {
                    c1 = ch;
                    s1 = sh;
                }
                if (d2 == 0.f) {
                    c2 = cv;
                    s2 = sv;
                }
                halfangle(c1, s1, c2, s2);
            };
            if (!lcin && !lcout) {
                atcorner();
            } else {
                real den = snm * cij - cnm * sij;
                // den is the sine between the side lines; nearly parallel ones have no usable cut.
                if (std::fabs(den) < 0.001f) {
                    *ista = 1;
                    return 0;
                }
                real t = ((x2 - x1) * snm - (y2 - y1) * cnm) / den;
                real sx = x1 + t * cij, sy = y1 + t * sij, dvs, dhs;
                pabst_(&sx, &sy, &X(iv), &Y(iv), &dvs);
                pabst_(&sx, &sy, &X(ih), &Y(ih), &dhs);
                // The cut of the lines may lie away from the real corner. It is taken only if it
                // stays clear of the lengths kept for both neighbours.
                if (iv == ic || (dvs > dv && dhs > dh)) {
                    xs = sx;
                    ys = sy;
                    pabst_(&x1, &y1, &xs, &ys, &d1);
                    pabst_(&xs, &ys, &x2, &y2, &d2);
                    c1 = cij;
                    s1 = sij;
                    c2 = cnm;
                    s2 = snm;
                    halfangle(c1, s1, c2, s2);
                } else {
                    atcorner();
                }
            }
            // The path folds back on itself and the tangent length would grow without bound.
            if (ss < 1e-4f) {
                *ista = 1;
                return 0;
            }
            // Distance from the corner to where the arc touches a side: for a right angle it
            // equals the radius, and a sharper corner needs more.
            dd = cc * rr / ss;

            // 8. Room towards the neighbouring corners.
            real room;
            ltanv = ltanh = 0;
            if (iv != ic) {
                pabst_(&xs, &ys, &X(iv), &Y(iv), &room);
                room -= dv;
                if (dd <= room) {
                    ltanv = 1;
                    // Doubled because vtang_ halves the length again for labels above 100. A
                    // marked neighbour at distance 60 leaves a room of 30, dtv is 60, and vtang_
                    // comes back to 30.
                    dtv = 2.f * room;
                } else {
                    dd = room;
                }
            }
            if (ih != ic) {
                pabst_(&xs, &ys, &X(ih), &Y(ih), &room);
                room -= dh;
                if (dd <= room) {
                    ltanh = 1;
                    dth = 2.f * room;
                } else {
                    dd = room;
                }
            }
            // The corner used lies inside a length kept for a neighbour. The construction begins
            // again with fresh walks and counts; 20 rounds of 0.7 bring the radius below a
            // thousandth.
            if (dd < 0.f) {
                // Bounded shrinking: after 20 restarts the corner stays sharp.
                if (++restarts > 20) {
                    *ista = 1;
                    return 0;
                }
                rr *= 0.7f;
                goto restart;
            }

            // 9. Concave corners take what the sides give.
            if (*r < 0.f) goto clamp;

            // 10. Convex corners may swallow up to three curve points a side.
            bool side1fail = false;
            if (dd > d1) {
                // Only unmarked points still in place may go; corners, starts and marked labels
                // stop the arc.
                if (K(jj) >= 14 && K(jj) <= 100 && is1 < 3) {
                    ++im1;
                    if (ihilf == 0) {
                        ++igo;
                    } else {
                        // The point was already copied to the result, so the last unswallowed
                        // place there is looked up and lowered with it.
                        integer old = is1, mode = 11, jl = *j1;
                        while (jl >= 1 && kk[jl - 1] < 11) --jl;
                        loeku_(&mode, koanf, &ic, koend, &jj, ke, j, &jl, kk, &is1);
                        if (is1 == old) goto clamp;
                        ++igo;
                    }
                } else {
                    side1fail = true;
                }
            }
            if (dd > d2) {
                if (K(mm) >= 14 && K(mm) <= 100 && is2 < 3) {
                    ++im2;
                    if (ihilf == 1) {
                        integer old = is2, mode = 12, jl = 0;
                        loeku_(&mode, koanf, &ic, koend, &mm, ke, j, &jl, kk, &is2);
                        if (is2 == old) goto clamp;
                        // The far end is gone, so the next pass steps on and first tries the
                        // junction of the following segment.
                        ihilf = 0;
                        continue;
                    }
                    // The junction was too near as well; the same segment is tried again with its
                    // far end.
                    ihilf = 1;
                    goto evaluate;
                }
                goto clamp;
            }
            // Side 1 gives up only here, after side 2 has had its chance to swallow a point.
            if (side1fail) goto clamp;
            // The arc fits if nothing has been swallowed at all or this pass needed no further
            // point.
            if (is1 + is2 == 0 || igo == 0) goto arc;
            if (ihilf == 1) {
                ihilf = 0;
                continue;
            }
            ihilf = 1;
            goto evaluate;
        }
    }
clamp:
    // The tangent length is cut to the shorter side, so the arc does not reach past a reference
    // point.
    if (d1 < dd || d2 < dd) dd = std::fmin(d1, d2);
arc:
    s_rr = rr;
    s_dd = dd;
    s_cc = cc;
    s_ss = ss;
    {
        shortint k14 = 14;
        // 11. Junctions of swallowed curve segments that stay.
        if ((im1 & 1) && in1 == 1) {
            real dj;
            pabst_(&x1, &y1, &X(ih), &Y(ih), &dj);
            if (ih != a || dj > dh) inset1_(kk, xx, yy, j1, &k14, &x1, &y1, lkxy);
        }
        // At the closing point the outgoing side begins with points already written, so the
        // junction replaces the one after the contour's start instead of being appended.
        if ((im2 & 1) && in2 == 1 && i11 <= ic && *j + 1 <= *lkxy) {
            kk[*j] = 14;
            xx[*j] = x2;
            yy[*j] = y2;
        }
        // 12. The arc.
        rr = ss * dd / cc;
        // Sides in one line give cc 0 and with it no finite radius.
        if (!(cc > 0.f) || !std::isfinite(rr)) {
            *ista = 1;
            return 0;
        }
        real anf = std::atan2(s1, c1) - pih, end = std::atan2(s2, c2) - pih;
        // Keeps the sweep in the sense of dreh. Directions 170 and -100 degrees with dreh 1 give
        // 80 and -190, and a full turn makes the end 170, a sweep of 90.
        if ((real)dreh * (end - anf) < 0.f) end += pi2;
        real t1x = xs - dd * c1, t1y = ys - dd * s1;
        real mx = t1x - rr * std::cos(anf), my = t1y - rr * std::sin(anf);
        real t2x = mx + rr * std::cos(end), t2y = my + rr * std::sin(end);

        // 13. Incoming tangent point.
        integer ljj = labat(jj);
        // A straight side gets a tangent point of its own; beside a curve or a swallowed point the
        // arc joins directly.
        if (ljj > 9 && (ljj < 101 || ltanh == 1) && kindof(ljj) != 14) {
            real avail = (ltanh == 1 && d1 >= dth) ? dth : d1;
            real px = t1x, py = t1y, mc = -c1, ms = -s1, xt, yt, dd1;
            integer isl;
            vtang_(ke, &jj, koend, &avail, &dd, &px, &py, &mc, &ms, &rr, &xt, &yt, &dd1, &isl);
            if (dd1 >= 0.f) {
                shortint k1;
                integer ins;
                tang1_(kk, xx, yy, j1, &px, &py, &dd1, tdo, &k1, &ins);
                if (ins) {
                    // Points run along the contour: the shifted point lies before the arc's start,
                    // so it is written first. The outgoing side writes the pair the other way
                    // round.
                    inset1_(kk, xx, yy, j1, &k1, &px, &py, lkxy);
                    if (isl) inset1_(kk, xx, yy, j1, &k14, &xt, &yt, lkxy);
                }
            }
        }
        // 14. Arc points.
        integer nanz = (integer)std::lround(std::fabs(dtest) / 0.52f);
        if (nanz < 3) nanz = 3;
        real dfi = (end - anf) / (real)(nanz + 1);
        for (integer q = 1; q <= nanz; ++q) {
            real an = anf + (real)q * dfi;
            real px = mx + rr * std::cos(an), py = my + rr * std::sin(an);
            inset1_(kk, xx, yy, j1, &k14, &px, &py, lkxy);
        }
        // 15. Outgoing tangent point, then a side-2 junction that stays.
        integer lmm = labat(mm);
        if (lmm > 9 && (lmm < 101 || ltanv == 1) && kindof(lmm) != 14) {
            real avail = (ltanv == 1 && d2 >= dtv) ? dtv : d2;
            real px = t2x, py = t2y, xt, yt, dd2;
            integer isl;
            vtang_(ke, &mm, koend, &avail, &dd, &px, &py, &c2, &s2, &rr, &xt, &yt, &dd2, &isl);
            if (dd2 >= 0.f) {
                if (isl) inset1_(kk, xx, yy, j1, &k14, &xt, &yt, lkxy);
                shortint k1;
                integer ins, i22 = fwd(i11);
                tang2_(ke, x, y, koanf, &ic, &i22, koend, kk, xx, yy, j, j1, &px, &py, &dd2, tdo,
                       &k1, &ins);
                if (ins) inset1_(kk, xx, yy, j1, &k1, &px, &py, lkxy);
            }
        }
        // Away from the closing point the junction simply follows the arc, unless it falls into
        // the length kept for the next corner.
        if ((im2 & 1) && in2 == 1 && i11 > ic) {
            real dj;
            pabst_(&x2, &y2, &X(iv), &Y(iv), &dj);
            if (iv == ic || dj > dv) inset1_(kk, xx, yy, j1, &k14, &x2, &y2, lkxy);
        }
    }
    // 16. Where the caller continues.
    if (i11 < ic)
        *i = e;
    else
        *i = (mm > ic) ? mm - 1 : e;
    // The caller's index now stands just before mm, the first point still ahead, or on the closing
    // point if the outgoing side ran past the contour's end.
    return 0;
}

}  // extern "C"
