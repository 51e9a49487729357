// Intersection of a straight segment (first, result column 1) with a
// circular arc of at most a half circle (second, column 2), with the
// tolerance regions of 0.1 of the segment intersections.
#include "kont.h"

#include <cmath>

namespace kont {

static real cross2(real ax, real ay, real bx, real by) { return ax * by - ay * bx; }

// The sign of r_ gives the direction of travel, positive being counter-clockwise. Start and end
// must lie on the circle of radius |r_| about the centre, because they are scaled by that radius
// and not by their real distance from it.
void arcseg::set(real sx_, real sy_, real ex_, real ey_, real mx_, real my_, real r_)
{
    sx = sx_;
    sy = sy_;
    ex = ex_;
    ey = ey_;
    mx = mx_;
    my = my_;
    ccw = r_ > 0.f;
    ra = std::fabs(r_);
    real cx = ex - sx, cy = ey - sy;
    real q = cx * cx + cy * cy;
    deg = q < 1e-4f;
    // s is the straight length of the chord, not the arc length; chordpos returns the same
    // measure, so the two compare directly.
    s = deg ? 0.f : std::sqrt(q);
    real ir = ra > 0.f ? 1.f / ra : 0.f;
    real asx = (sx - mx) * ir, asy = (sy - my) * ir, aex = (ex - mx) * ir, aey = (ey - my) * ir;
    if (ccw) {
        u1x = asx, u1y = asy, u2x = aex, u2y = aey;
    } else {
        u1x = aex, u1y = aey, u2x = asx, u2y = asy;
    }
    // Approximate sine and cosine of a small turn of 0.1 along the arc: ra = 1 gives 0.1 and
    // 0.995.
    real sn = ra > 0.f ? .1f / ra : 0.f, cn = 1.f - sn * sn * .5f;
    // w1: u1 turned clockwise, w2: u2 turned counter-clockwise by 0.1 / ra.
    w1x = u1x * cn + u1y * sn;
    w1y = -u1x * sn + u1y * cn;
    w2x = u2x * cn - u2y * sn;
    w2y = u2x * sn + u2y * cn;
}

// Signed straight distance from the arc's start. On an arc of at most a half circle it grows along
// the arc, so it orders places and compares with s. A point before the start comes out negative,
// and so does one more than a half circle past it, which is why callers read a negative exit as
// the arc's end.
real arcseg::chordpos(real qx, real qy) const
{
    real dx = qx - sx, dy = qy - sy;
    real q = dx * dx + dy * dy;
    if (q < 1e-6f) return 0.f;
    real b = std::sqrt(q);
    real c = cross2(sx - mx, sy - my, qx - mx, qy - my);
    if ((ccw && c < 0.f) || (!ccw && c > 0.f)) b = -b;
    return b;
}

integer arcseg::endcode(bool atu1) const
{
    // u1 is the start of a counter-clockwise arc and the end of a clockwise one.
    return atu1 == ccw ? 3 : 4;
}

// Keeps the given side code inside the wedge from u1 to u2 and otherwise returns the code of the
// end that was passed. Where both tests hold, the u2 end wins.
integer arcseg::spancode(real qx, real qy, integer code) const
{
    real vx = qx - mx, vy = qy - my;
    integer c = code;
    if (cross2(u1x, u1y, vx, vy) < 0.f) c = endcode(true);
    if (cross2(u2x, u2y, vx, vy) > 0.f) c = endcode(false);
    return c;
}

bool pointarc(real kx, real ky, real k2x, real k2y, const arcseg &a, integer jp, integer *np,
              real *xp, real *yp, real *db, integer *kpk, integer *kpu, integer *kpi)
{
    real vx = kx - a.mx, vy = ky - a.my;
    real q = vx * vx + vy * vy;
    if (q < 1e-6f) return false;
    real dist = std::sqrt(q);
    if (dist <= a.ra - .1f || dist >= a.ra + .1f) return false;
    if (cross2(a.w1x, a.w1y, vx, vy) <= 0.f || cross2(a.w2x, a.w2y, vx, vy) >= 0.f) return false;
    // val is the squared half chord of the circle of radius 0.1 about K, much as in pointline:
    // radius 5 and dist 5.06 give 0.0064 and h = 0.08. The two places lie on the tangent at the
    // foot, not exactly on the arc.
    real val = .01f - (a.ra - dist) * (a.ra - dist);
    if (val <= 1e-6f) return false;
    real h = std::sqrt(val);
    real x0 = a.mx + a.ra * vx / dist, y0 = a.my + a.ra * vy / dist;
    real tx = -vy / dist, ty = vx / dist;  // counter-clockwise tangent
    real sg = a.ccw ? 1.f : -1.f;
    real q1x = x0 - sg * h * tx, q1y = y0 - sg * h * ty;
    real q2x = x0 + sg * h * tx, q2y = y0 + sg * h * ty;
    real b1 = a.chordpos(q1x, q1y), b2 = a.chordpos(q2x, q2y);
    if (!(b1 < a.s && (b1 > 0.f || b2 > 0.f))) return false;
    integer u1 = 3, u2 = 3;
    if (b1 <= .1f) {
        b1 = 0.f;
        q1x = a.sx;
        q1y = a.sy;
        u1 = 13;
    }
    if (b2 >= a.s - .1f || b2 < 0.f) {
        b2 = a.s;
        q2x = a.ex;
        q2y = a.ey;
        u2 = 23;
    }
    pointrun(jp, q1x, q1y, b1, u1, q2x, q2y, b2, u2, kx, ky, k2x, k2y, np, xp, yp, db, kpk, kpu,
             kpi);
    return true;
}

}  // namespace kont

using namespace kont;

namespace {

// One contact region of the line with the arc. Index 0 is the entry and 1 the exit, separately for
// each: once the arc places are ordered by the arc's own direction, its entry may be where the
// line leaves.
struct Group {
    bool live;
    real lpos[2];    // line positions of entry and exit
    integer lcode[2];
    real apx[2], apy[2];  // arc places
    real apos[2];
    integer acode[2];
};

}  // namespace

extern "C" {

int kgk_(real *x1, real *y1, real *x2, real *y2, real *x3, real *y3, real *x4, real *y4,
         real *xm, real *ym, real *r__, integer *np, real *xp, real *yp, real *db, integer *kpk,
         integer *kpu, integer *kpi)
{
    *np = 0;
    arcseg A;
    A.set(*x3, *y3, *x4, *y4, *xm, *ym, *r__);
    real R = A.ra;
    real dx = *x2 - *x1, dy = *y2 - *y1;
    real q = dx * dx + dy * dy;
    bool degl = q < 1e-4f;
    real L = 0.f, ex = 1.f, ey = 0.f, d = 0.f, a = 0.f;
    if (!degl) {
        L = std::sqrt(q);
        ex = dx / L;
        ey = dy / L;
        // d is the signed distance of the centre from the line, positive with the centre on the
        // left of the travel direction.
        d = ex * (A.my - *y1) - ey * (A.mx - *x1);
        a = std::fabs(d);
        if (a >= R + .1f) return 0;
    }
    if (degl && A.deg) {
        twopoints(*x1, *y1, *x2, *y2, *x3, *y3, *x4, *y4, np, xp, yp, db, kpk, kpu, kpi);
        return 0;
    }
    if (A.deg) {
        if (pointline(*x3, *y3, *x4, *y4, *x1, *y1, ex, ey, L, 1, np, xp, yp, db, kpk, kpu, kpi) &&
            !isfinite_res(*np, xp, yp, db))
            *np = 0;
        return 0;
    }
    if (degl) {
        if (pointarc(*x1, *y1, *x2, *y2, A, 2, np, xp, yp, db, kpk, kpu, kpi) &&
            !isfinite_res(*np, xp, yp, db))
            *np = 0;
        return 0;
    }
    real ri = R - .1f, ro = R + .1f;
    real d1 = (*x1 - A.mx) * (*x1 - A.mx) + (*y1 - A.my) * (*y1 - A.my);
    real d2 = (*x2 - A.mx) * (*x2 - A.mx) + (*y2 - A.my) * (*y2 - A.my);
    real tm = (A.mx - *x1) * ex + (A.my - *y1) * ey;
    // With both ends inside the inner circle the whole segment is inside it. If the foot tm is off
    // the segment, the nearest point is an end, so two ends beyond the outer circle rule out
    // contact.
    if (d1 <= ri * ri && d2 <= ri * ri) return 0;
    if ((tm <= 0.f || tm >= L) && d1 >= ro * ro && d2 >= ro * ro) return 0;
    // Wedge of the arc on the line.
    real glo = -1e20f, ghi = 1e20f;
    integer clo = 3, chi = 4;
    real t[2] = {1e20f, 1e20f}, gg[2] = {0.f, 0.f};
    if (a >= 1.f) {
        integer jx = std::fabs(ex) >= std::fabs(ey) ? 0 : 1, jy = 1 - jx;
        real e[2] = {ex, ey};
        real qaa = e[jy] / e[jx];
        real v[2] = {A.mx - *x1, A.my - *y1};
        real wx[2] = {A.w1x, A.w2x}, wy[2] = {A.w1y, A.w2y};
        bool par[2] = {false, false};
        for (integer i = 0; i < 2; ++i) {
            real w[2] = {wx[i], wy[i]};
            real dbb = qaa * w[jx] - w[jy];
            // The line is parallel to this end ray, so the bound goes to infinity on the side the
            // ray points to, and t = -1 marks the ray as not met.
            if (std::fabs(dbb) < 1e-6f) {
                par[i] = true;
                t[i] = -1.f;
                gg[i] = (w[0] * ex + w[1] * ey) > 0.f ? 1e20f : -1e20f;
                continue;
            }
            // P1 + g e = M + t w
            t[i] = (v[jy] - qaa * v[jx]) / dbb;
            gg[i] = (t[i] * w[jx] + v[jx]) / e[jx];
        }
        if (t[0] < 0.f && t[1] < 0.f) return 0;
        bool behind = false;
        for (integer i = 0; i < 2 && !behind; ++i) {
            if (t[i] <= 0.f) {
                behind = true;
                t[i] = 1e20f;
                // The line meets the backward extension of this ray, so the wedge is open on the
                // opposite side: with the other bound at 1 and this one at 5.67, it runs from 1
                // down to -1e20.
                if (!par[i]) gg[i] = gg[1 - i] < gg[i] ? -1e20f : 1e20f;
            }
        }
        if (!behind && t[0] < ri && t[1] < ri) return 0;
        integer code[2] = {A.endcode(true), A.endcode(false)};
        if (gg[0] <= gg[1]) {
            glo = gg[0], ghi = gg[1], clo = code[0], chi = code[1];
        } else {
            glo = gg[1], ghi = gg[0], clo = code[1], chi = code[0];
        }
        if (ghi <= 0.f || glo >= L) return 0;
        integer il = -1;
        for (integer i = 0; i < 2; ++i)
            if (t[i] < ri) il = i;
        // One bound lies inside the inner circle. If the segment also starts or ends inside it
        // before reaching the other bound, its whole part in the wedge stays clear of the arc's
        // band.
        if (il >= 0 && gg[il] > .1f && gg[il] < L - .1f) {
            if (glo < 0.f && d1 < ri * ri) return 0;
            if (ghi > L && d2 < ri * ri) return 0;
        }
        if (t[0] > ro && t[1] > ro && (tm < glo || tm > ghi)) return 0;
    }
    // Band crossings on the line.
    real qo = ro * ro - a * a;
    if (qo <= .01f) return 0;
    real h12 = std::sqrt(qo);
    // Two separate regions need the line to cut the inner circle, and the far side of the line's
    // own region to cut the arc's circle. With R = 5 and a = 3, h12 = 4.124 and h11 = 3.874, so
    // one region runs from 4.124 to 3.874 before tm and the other mirrors it after tm. Near a
    // tangent one region covers both.
    bool two = ri * ri - a * a > .01f && R * R - (a + .1f) * (a + .1f) > .01f;
    real h11 = two ? std::sqrt(ri * ri - a * a) : 0.f;
    // Code 1 is the left side of the travel direction, as in kgg_; for a counter-clockwise arc
    // that is the inner edge.
    integer cin = A.ccw ? 1 : 2, cout = 3 - cin;
    Group gr[2];
    integer ng = two ? 2 : 1;
    gr[0].lpos[0] = tm - h12;
    gr[0].lcode[0] = cout;
    gr[0].lpos[1] = two ? tm - h11 : tm + h12;
    gr[0].lcode[1] = two ? cin : cout;
    if (two) {
        gr[1].lpos[0] = tm + h11;
        gr[1].lcode[0] = cin;
        gr[1].lpos[1] = tm + h12;
        gr[1].lcode[1] = cout;
    }
    bool anylive = false;
    for (integer g = 0; g < ng; ++g) {
        Group &G = gr[g];
        G.live = G.lpos[0] < ghi && G.lpos[1] > glo;
        if (!G.live) continue;
        if (G.lpos[0] < glo) {
            G.lpos[0] = glo;
            G.lcode[0] = clo;
        }
        if (G.lpos[1] > ghi) {
            G.lpos[1] = ghi;
            G.lcode[1] = chi;
        }
        G.live = G.lpos[0] < L && G.lpos[1] > 0.f;
        if (!G.live) continue;
        // Ends clipped to the wedge already carry a code above 2. The others may still lie in the
        // strip of 0.1 past the arc's real end, where spancode replaces the side code.
        for (integer e = 0; e < 2; ++e)
            if (G.lcode[e] <= 2)
                G.lcode[e] = A.spancode(*x1 + G.lpos[e] * ex, *y1 + G.lpos[e] * ey, G.lcode[e]);
        anylive = true;
    }
    if (!anylive) return 0;
    // Band crossings on the arc.
    real nx = d < 0.f ? -ey : ey, ny = d < 0.f ? ex : -ex;  // away from M
    // Now the arc's circle is cut with the two sides of the line's region, at a - 0.1 and a + 0.1
    // from the centre. R = 5 and a = 3 give h22 = 4.073 and h21 = 3.923.
    real qn = R * R - (a - .1f) * (a - .1f);
    if (qn <= .01f) return 0;
    real h22 = std::sqrt(qn);
    real h21 = two ? std::sqrt(std::fmax(R * R - (a + .1f) * (a + .1f), 0.f)) : 0.f;
    integer cfar = d >= 0.f ? 2 : 1, cnear = 3 - cfar;
    anylive = false;
    for (integer g = 0; g < ng; ++g) {
        Group &G = gr[g];
        if (!G.live) continue;
        real cand[2];
        bool farside[2];
        if (!two) {
            cand[0] = tm - h22, cand[1] = tm + h22;
            farside[0] = farside[1] = false;
        } else if (g == 0) {
            cand[0] = tm - h22, cand[1] = tm - h21;
            farside[0] = false, farside[1] = true;
        } else {
            cand[0] = tm + h21, cand[1] = tm + h22;
            farside[0] = true, farside[1] = false;
        }
        if (cand[0] >= L + .1f || cand[1] <= -.1f) {
            G.live = false;
            continue;
        }
        for (integer e = 0; e < 2; ++e) {
            real off = farside[e] ? .1f : -.1f;
            real px = *x1 + off * nx + cand[e] * ex, py = *y1 + off * ny + cand[e] * ey;
            integer code = farside[e] ? cfar : cnear;
            if (cand[e] < 0.f) code = 3;
            else if (cand[e] > L) code = 4;
            // The side crossing lies beyond the region's end, so the arc passes through the end
            // line instead. qq is that line's signed distance from the centre, and o the offset of
            // the circle from the segment's line along (nx, ny). If rq is too small, the side
            // place stays.
            bool capstart = e == 0 && cand[e] < -.1f, capend = e == 1 && cand[e] > L + .1f;
            if (capstart || capend) {
                real qq = capstart ? tm + .1f : tm - L - .1f;
                real rq = R * R - qq * qq;
                if (rq > .01f) {
                    real o = std::sqrt(rq) - a;
                    real fx = capstart ? *x1 - .1f * ex : *x2 + .1f * ex;
                    real fy = capstart ? *y1 - .1f * ey : *y2 + .1f * ey;
                    px = fx + o * nx;
                    py = fy + o * ny;
                    code = capstart ? 3 : 4;
                }
            }
            G.apx[e] = px;
            G.apy[e] = py;
            G.acode[e] = code;
        }
        real c = cross2(G.apx[0] - A.mx, G.apy[0] - A.my, G.apx[1] - A.mx, G.apy[1] - A.my);
        if ((A.ccw && c < 0.f) || (!A.ccw && c > 0.f)) {
            std::swap(G.apx[0], G.apx[1]);
            std::swap(G.apy[0], G.apy[1]);
            std::swap(G.acode[0], G.acode[1]);
        }
        G.apos[0] = A.chordpos(G.apx[0], G.apy[0]);
        G.apos[1] = A.chordpos(G.apx[1], G.apy[1]);
        // Written as a negation so that a NaN entry position drops the region as well.
        if (!(G.apos[0] < A.s && (G.apos[0] > 0.f || G.apos[1] > 0.f))) {
            G.live = false;
            continue;
        }
        anylive = true;
    }
    if (!anylive) return 0;
    // Crossing points of the line with the circle.
    bool havex = R * R - a * a > .01f;
    real h0 = havex ? std::sqrt(R * R - a * a) : 0.f;
    real xl[2] = {tm - h0, tm + h0};
    integer k = 0;
    integer evbase = 0;
    for (integer g = 0; g < ng; ++g) {
        Group &G = gr[g];
        if (!G.live) continue;
        bool flag = !two;
        integer k1 = k + 1;
        real len[2] = {L, A.s};
        real sx[2] = {*x1, *x3}, sy[2] = {*y1, *y3}, ex2[2] = {*x2, *x4}, ey2[2] = {*y2, *y4};
        real pos[2] = {G.lpos[0], G.apos[0]};
        integer code[2] = {G.lcode[0], G.acode[0]};
        real px[2] = {*x1 + G.lpos[0] * ex, G.apx[0]}, py[2] = {*y1 + G.lpos[0] * ey, G.apy[0]};
        ++k;
        for (integer j = 0; j < 2; ++j) {
            if (!(pos[j] > .1f)) {
                pos[j] = 0.f;
                px[j] = sx[j];
                py[j] = sy[j];
                code[j] += 10;
            }
            if (code[j] > 2) flag = true;
            isres(xp, yp, db, kpu, k, j + 1, px[j], py[j], pos[j], code[j]);
        }
        integer ev0 = evbase == 0 ? 1 : evbase;  // a second group starts at the first's size
        kpi[k - 1] = ev0;
        integer ev = ev0;
        if (havex) {
            for (integer c = 0; c < 2; ++c) {
                // With two regions each takes its own crossing, while a single region tries both.
                // That gives at most 3 + 3 or 4 rows, within the six of the result arrays.
                if (two && c != g) continue;
                real lp = xl[c];
                real cx = *x1 + lp * ex, cy = *y1 + lp * ey;
                real ap = A.chordpos(cx, cy);
                if (!((lp > 0.f && lp < L) || (ap > 0.f && ap < A.s))) continue;
                real cp[2] = {lp, ap};
                ++k;
                ++ev;
                for (integer j = 0; j < 2; ++j) {
                    integer u = cp[j] <= 0.f ? 1 : (cp[j] >= len[j] ? 2 : 0);
                    if (u != 0) flag = true;
                    isres(xp, yp, db, kpu, k, j + 1, cx, cy, cp[j], u);
                }
                kpi[k - 1] = ev;
            }
        }
        pos[0] = G.lpos[1];
        pos[1] = G.apos[1];
        code[0] = G.lcode[1];
        code[1] = G.acode[1];
        px[0] = *x1 + G.lpos[1] * ex;
        py[0] = *y1 + G.lpos[1] * ey;
        px[1] = G.apx[1];
        py[1] = G.apy[1];
        ++k;
        for (integer j = 0; j < 2; ++j) {
            // An exit at or below 0 can come from an arc place more than a half circle past the
            // start, so it too is moved to the end.
            if (!(pos[j] > 0.f && pos[j] < len[j] - .1f)) {
                pos[j] = len[j];
                px[j] = ex2[j];
                py[j] = ey2[j];
                code[j] += 20;
            }
            if (code[j] > 2) flag = true;
            isres(xp, yp, db, kpu, k, j + 1, px[j], py[j], pos[j], code[j]);
        }
        kpi[k - 1] = ev0;
        iskinds(k1, k, flag, db, kpk, kpu);
        evbase = k;
    }
    *np = isfinite_res(k, xp, yp, db) ? k : 0;
    return 0;
}

}  // extern "C"
