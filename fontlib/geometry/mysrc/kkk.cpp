// Intersection of two circular arcs of at most a half circle each, with the
// tolerance regions of 0.1 of the segment intersections: crossing, touching
// from outside or inside, near coincident and concentric circles.
#include "kont.h"

#include <cmath>
#include <utility>

using namespace kont;

namespace {

real cross2(real ax, real ay, real bx, real by) { return ax * by - ay * bx; }

struct Place {
    real x, y;
    integer code;
};

// One crossing of the circle of radius ra about mg with the circle of
// radius rb about ml (distance dd along k): position a along k and
// distance b from the centre line.
struct Cut {
    double a, b;
    bool exists;
};

// Intersects the circles with the centre of the first as origin; dd must not be 0. Half chords up
// to 0.1 count as no crossing, but a is set even then, since kkk_ goes on to read its sign. dd = 6
// with both radii 5 gives a = 3 and b = 4.
Cut circles(double dd, double ra, double rb)
{
    Cut c;
    c.a = (dd * dd + ra * ra - rb * rb) / (2. * dd);
    double q = ra * ra - c.a * c.a;
    c.exists = q > .01;
    c.b = c.exists ? std::sqrt(q) : 0.;
    return c;
}

// Places a direction against the arc's widened wedge: 1 inside, 2 before its counter-clockwise
// start, 3 past its end, 4 failing both tests, as on the opposite side.
integer spanclass(const arcseg &o, real vx, real vy)
{
    bool c2 = cross2(o.w1x, o.w1y, vx, vy) < 0.f, c3 = cross2(o.w2x, o.w2y, vx, vy) > 0.f;
    return c2 && c3 ? 4 : (c2 ? 2 : (c3 ? 3 : 1));
}

}  // namespace

extern "C" {

int kkk_(real *x1, real *y1, real *x2, real *y2, real *xm1, real *ym1, real *r1, real *x3,
         real *y3, real *x4, real *y4, real *xm2, real *ym2, real *r2, integer *np, real *xp,
         real *yp, real *db, integer *kpk, integer *kpu, integer *kpi)
{
    *np = 0;
    arcseg arc[2];
    arc[0].set(*x1, *y1, *x2, *y2, *xm1, *ym1, *r1);
    arc[1].set(*x3, *y3, *x4, *y4, *xm2, *ym2, *r2);
    const real eps = .1f;
    const double e = (double)eps;
    // G is the arc with the larger radius, or the first on a tie. The cuts are computed for the
    // pair G and Lr, while results stay in argument order.
    integer ig = arc[1].ra > arc[0].ra ? 1 : 0, il = 1 - ig;
    const arcseg &G = arc[ig], &Lr = arc[il];
    double rg = G.ra, rl = Lr.ra;
    real kdx = Lr.mx - G.mx, kdy = Lr.my - G.my;
    double dd2 = (double)kdx * kdx + (double)kdy * kdy;
    double dd = std::sqrt(dd2);
    real kx = 1.f, ky = 0.f;
    integer cls;
    // Centres closer than 0.01 count as concentric. The direction k stays at (1, 0), and dd = 0
    // must not be used as a divisor, which later steps avoid by testing cls.
    if (dd2 <= 1e-4) {
        cls = 4;
        dd = 0.;
        if (rl <= rg - e) return 0;
    } else {
        kx = (real)(kdx / dd);
        ky = (real)(kdy / dd);
        if (dd >= rg + rl + e || dd + rl <= rg - e) return 0;
        // Later tests override earlier ones. With radii 5 and 3, dd = 8 gives class 1 (touching
        // from outside), dd = 2 class 2 (from inside) and dd = 5 class 0 (crossing). Class 3 needs
        // nearly equal circles: radii 5 and 4.98 with dd = 0.05 pass the test for 2 and then the
        // one for 3.
        cls = 0;
        if (dd >= rg + rl - e) cls = 1;
        if (dd + rl <= rg + e) cls = 2;
        if (dd + rg - e <= rl) cls = 3;
    }
    real nlx = -ky, nly = kx, nrx = ky, nry = -kx;
    for (integer j = 0; j < 2; ++j)
        if (arc[j].deg) arc[j].s = 0.f;
    // Parts of each arc in the two halves (squared distances from the other
    // centre at their ends).
    bool part[2][2] = {{false, false}, {false, false}};
    // Half 0 is left of the direction k from G to Lr, half 1 right of it. Indices are arc, half
    // and end of the arc's portion in that half.
    double pv[2][2][2];
    real sz[2][2];
    if (cls <= 2) {
        for (integer j = 0; j < 2; ++j) {
            const arcseg &A = arc[j], &O = arc[1 - j];
            real s1 = cross2(A.u1x, A.u1y, kx, ky), s2 = cross2(A.u2x, A.u2y, kx, ky);
            sz[j][0] = s1;
            sz[j][1] = s2;
            auto qd = [&](real ux, real uy) {
                double px = A.mx + A.ra * ux - O.mx, py = A.my + A.ra * uy - O.my;
                return px * px + py * py;
            };
            double q1 = qd(A.u1x, A.u1y), q2 = qd(A.u2x, A.u2y);
            bool isg = j == ig;
            double xm = isg ? (dd + rg) * (dd + rg) : (dd - rl) * (dd - rl);
            double xp_ = isg ? (dd - rg) * (dd - rg) : (dd + rl) * (dd + rl);
            auto setp = [&](integer h, double a, double b) {
                part[j][h] = true;
                pv[j][h][0] = a;
                pv[j][h][1] = b;
            };
            // A counter-clockwise sweep from the left half to the right passes the point opposite
            // k, so its portions are split at xm; one from right to left passes k itself and is
            // split at xp_. The half-circle limit makes one split enough.
            if (s1 < 0.f && s2 > 0.f) {
                setp(0, q1, xm);
                setp(1, xm, q2);
            } else if (s1 < 0.f) {
                setp(0, q1, q2);
            } else if (s2 < 0.f) {
                setp(0, xp_, q2);
                setp(1, q1, xp_);
            } else {
                setp(1, q1, q2);
            }
        }
        bool halflive[2] = {false, false};
        bool both = false;
        for (integer h = 0; h < 2; ++h) {
            if (!part[0][h] || !part[1][h]) continue;
            both = true;
            bool ok = true;
            for (integer j = 0; j < 2; ++j) {
                double ro = arc[1 - j].ra + e, ri = arc[1 - j].ra - e;
                double a = pv[j][h][0], b = pv[j][h][1];
                // Within one half the distance to the other centre changes steadily along the
                // circle, so the two ends bound it. Both beyond the outer edge or both inside the
                // inner edge means no contact in this half.
                if ((a >= ro * ro && b >= ro * ro) || (a <= ri * ri && b <= ri * ri)) ok = false;
            }
            halflive[h] = ok;
        }
        if (cls == 0 || both) {
            if (!halflive[0] && !halflive[1]) return 0;
        } else {
            // When touching circles share no half, contact can still sit on the centre line
            // itself, so each arc must have an end close to that line.
            for (integer j = 0; j < 2; ++j)
                if (std::fabs(sz[j][0]) > .01f && std::fabs(sz[j][1]) > .01f) return 0;
        }
        (void)halflive;
    }
    if (arc[0].deg && arc[1].deg) {
        twopoints(*x1, *y1, *x2, *y2, *x3, *y3, *x4, *y4, np, xp, yp, db, kpk, kpu, kpi);
        return 0;
    }
    if (arc[0].deg || arc[1].deg) {
        integer jd = arc[0].deg ? 0 : 1;
        const arcseg &D = arc[jd];
        if (pointarc(D.sx, D.sy, D.ex, D.ey, arc[1 - jd], 2 - jd, np, xp, yp, db, kpk, kpu, kpi) &&
            !isfinite_res(*np, xp, yp, db))
            *np = 0;
        return 0;
    }
    // Band crossings: [0] g on l's outer edge, [1] g on l's inner edge,
    // [2] l on g's outer edge, [3] l on g's inner edge.
    Cut cut[4] = {};
    // Holds at first for class 0 and is withdrawn as soon as a cut is missing, since two separate
    // regions need an outer and an inner cut on both arcs.
    bool two = cls == 0;
    bool skip8 = false;
    if (cls <= 2) {
        cut[0] = circles(dd, rg, rl + e);
        if (!cut[0].exists) {
            // A missing outer cut that is not ahead of G's centre is treated as nearly coincident
            // circles. The region then comes from the arcs' end rays, so the other cuts are not
            // needed.
            if (cut[0].a > 0.) return 0;
            cls = 3;
            two = false;
            skip8 = true;
        }
        if (!skip8) {
            if (two) {
                cut[1] = circles(dd, rg, rl - e);
                if (!cut[1].exists) {
                    // Without this inner cut the circles are taken as touching; whether the centre
                    // of Lr lies outside or inside G tells from which side.
                    cls = rg < dd ? 1 : 2;
                    two = false;
                }
            }
            if (cls != 2) {
                cut[2] = circles(dd, rg + e, rl);
                if (!cut[2].exists) {
                    if (cls == 1) return 0;
                    cls = 2;
                    two = false;
                }
            }
            if (cls != 1) {
                cut[3] = circles(dd, rg - e, rl);
                if (!cut[3].exists) {
                    if (cls == 2 && cut[3].a > 0.) return 0;
                    cls = cut[3].a < 0. ? 3 : 1;
                    two = false;
                }
            }
        }
    }
    // Places of each region on each arc: pl[j][i][p].
    Place pl[2][2][2];
    bool live[2] = {true, two};
    auto crossing = [&](const Cut &c, integer side) {
        real nx = side == 0 ? nlx : nrx, ny = side == 0 ? nly : nry;
        Place p;
        p.x = (real)(G.mx + c.a * kx + c.b * nx);
        p.y = (real)(G.my + c.a * ky + c.b * ny);
        p.code = 0;
        return p;
    };
    // Side code of the other arc's outer (true) or inner edge.
    auto edgecode = [&](const arcseg &o, bool outer) -> integer {
        // Code 2 is the right side of the travel direction, which for a counter-clockwise arc is
        // the outer edge.
        integer oc = o.ccw ? 2 : 1;
        return outer ? oc : 3 - oc;
    };
    if (cls <= 2 && !skip8) {
        for (integer j = 0; j < 2; ++j) {
            const arcseg &O = arc[1 - j];
            bool isg = j == ig;
            for (integer i = 0; i < (two ? 2 : 1); ++i)
                for (integer p = 0; p < 2; ++p) {
                    integer ci;
                    bool outer;
                    integer side;
                    // With two regions, i picks the side of the centre line and p the outer or
                    // inner edge. With one region, p picks the side and one edge serves both ends:
                    // G's inner edge for a smaller arc touching from inside, otherwise an outer
                    // edge.
                    if (two) {
                        outer = p == 0;
                        ci = isg ? (outer ? 0 : 1) : (outer ? 2 : 3);
                        side = i;
                    } else {
                        side = p;
                        if (!isg && cls == 2) {
                            ci = 3;
                            outer = false;
                        } else {
                            ci = isg ? 0 : 2;
                            outer = true;
                        }
                    }
                    Place q = crossing(cut[ci], side);
                    q.code = O.spancode(q.x, q.y, edgecode(O, outer));
                    pl[j][i][p] = q;
                }
        }
    }
    // Rule R: crossing of arc j's circle with o's extended end ray e.
    bool cutarc[2] = {false, false};
    integer remember[2] = {0, 0};
    auto ruleR = [&](integer j, integer end, Place &q) -> bool {
        const arcseg &A = arc[j], &O = arc[1 - j];
        real wx = end == 0 ? O.w1x : O.w2x, wy = end == 0 ? O.w1y : O.w2y;
        double vx = O.mx - A.mx, vy = O.my - A.my;
        // Distances t are measured from O's centre along its widened end ray to where arc j's
        // circle is met: m is the midpoint of the two solutions and sq half their spacing.
        double m = -(vx * wx + vy * wy);
        double c = wx * vy - wy * vx;
        double q2 = (double)A.ra * A.ra - c * c;
        if (!(q2 > .01)) return false;
        double sq = std::sqrt(q2);
        double t1 = m + sq, t2 = m - sq;
        double lo = O.ra - e, hi = O.ra + e;
        // Exactly one solution may qualify by lying in O's band. For nearly coincident circles or
        // an arc cut in two, t1 qualifies without the band check, but t2 in the band still makes
        // the choice ambiguous. On failure q is left as it was.
        bool c1 = (t1 > lo && t1 < hi) || cls == 3 || cutarc[j];
        bool c2 = t2 > lo && t2 < hi;
        if (c1 == c2) return false;
        double t = c1 ? t1 : t2;
        q.x = (real)(O.mx + t * wx);
        q.y = (real)(O.my + t * wy);
        q.code = O.endcode(end == 0);
        return true;
    };
    for (integer j = 0; j < 2; ++j) {
        const arcseg &A = arc[j], &O = arc[1 - j];
        bool isg = j == ig;
        integer wide = 0;
        bool widedone = false;
        for (integer i = 0; i < 2; ++i) {
            if (!live[i]) continue;
            Place *P = pl[j][i];
            if (cls == 4) {
                P[0].x = A.mx + A.ra * O.w1x;
                P[0].y = A.my + A.ra * O.w1y;
                P[0].code = O.ccw ? 3 : 4;
                P[1].x = A.mx + A.ra * O.w2x;
                P[1].y = A.my + A.ra * O.w2y;
                P[1].code = O.ccw ? 4 : 3;
                continue;
            }
            if (cls == 3) {
                // A region whose ends rule R cannot place is dropped.
                if (!ruleR(j, 0, P[0]) || !ruleR(j, 1, P[1])) live[i] = false;
                continue;
            }
            if (two) {
                integer h = i;
                if (part[1 - j][h]) {
                    double ro = A.ra + e, ri = A.ra - e;
                    double a = pv[1 - j][h][0], b = pv[1 - j][h][1];
                    // O's portion in this half runs from beyond A's outer edge to inside its inner
                    // edge, so it passes through the whole band and no end of O limits the region.
                    if ((a >= ro * ro && b <= ri * ri) || (b >= ro * ro && a <= ri * ri)) continue;
                }
            }
            integer first;
            double t = 0.;
            if (!two) {
                wide = 0;
                // first is the end that comes first counter-clockwise as seen from O, the one rule
                // R pairs with ray 0. Outside contact seen from the smaller circle lies opposite
                // k, so the left place leads; in the other cases it lies towards k and the right
                // place leads.
                first = (cls == 1 && isg) ? 0 : 1;
                if (cls == 2) {
                    // The region reaches nearly half way round O or farther, where the classes of
                    // its two ends no longer tell which way round it runs.
                    if (!isg && cut[3].a < .1 * rg) wide = 2;
                    if (isg && cut[0].a - dd < .1 * rl) wide = 2;
                }
            } else {
                t = isg ? cut[0].a - cut[1].a : cut[2].a - cut[3].a;
                if (!widedone) {
                    wide = std::fabs(t) > 1.9 * O.ra ? 1 : 0;
                    widedone = true;
                }
                real c = cross2(P[0].x - O.mx, P[0].y - O.my, P[1].x - O.mx, P[1].y - O.my);
                // Where the outer and inner cuts lie close together along k, the cross product
                // orders them; farther apart the sign of t does, mirrored between the two sides.
                bool f2 = (std::fabs(t) < .3 && c < 0.f) ||
                          (std::fabs(t) >= .3 && ((i == 0 && t < 0.) || (i == 1 && t > 0.)));
                first = f2 ? 1 : 0;
            }
            integer other = 1 - first;
            integer ca = spanclass(O, P[first].x - O.mx, P[first].y - O.my);
            integer cb = spanclass(O, P[other].x - O.mx, P[other].y - O.my);
            enum { STAY, DROP, ROTHER, RFIRST, RBOTH, DIRT };
            integer act;
            bool fromstay = false;
            // For a region that is not wide, an end inside O's span stays and an end outside moves
            // to an end ray: ca = 1 with cb = 3 moves the second end to ray 1, and ca = 2 with cb
            // = 3 moves both because the region covers the span. Two ends off the same side drop
            // the region.
            if (ca == 1 && cb == 1 && wide == 0) act = STAY;
            else if (ca == 1 && cb == 1) {
                act = DIRT;
                fromstay = true;
            } else if (ca == 1 && cb == 2 && wide == 0) act = DROP;
            else if (ca == 1) act = ROTHER;
            else if (ca == 3 && cb == 1 && wide == 0) act = DROP;
            else if (cb == 1) act = RFIRST;
            else if (ca == 2 && cb == 3) act = RBOTH;
            else if (wide == 0) act = DROP;
            else if (ca == 4 && cb == 3) act = RBOTH;
            else if (ca == 2 && cb == 4) act = RBOTH;
            else if (ca == 3 && cb != 3) act = DROP;
            else if (ca != 2 && cb == 2) act = DROP;
            else act = DIRT;
            if (act == DIRT) {
                // The direction to the middle of the region settles what its two ends cannot.
                real dx = wide == 2 ? kx : (i == 0 ? nlx : nrx);
                real dy = wide == 2 ? ky : (i == 0 ? nly : nry);
                integer z = spanclass(O, dx, dy);
                if (fromstay) {
                    if (z == 1) act = STAY;
                    else if (wide == 1) act = DROP;
                    else {
                        // Cut the region in two.
                        Place p2 = P[1];
                        // Both ends are in O's span but the middle is not, so two pieces remain:
                        // from P[0] to ray 0 and from the old P[1] to ray 1. cutarc has to be set
                        // before the calls, because rule R reads it.
                        Place q1 = P[1], q2 = p2;
                        cutarc[j] = true;
                        bool ok1 = ruleR(j, 0, q1), ok2 = ruleR(j, 1, q2);
                        P[1] = q1;
                        pl[j][1][0] = p2;
                        pl[j][1][1] = q2;
                        (void)ok1;
                        (void)ok2;
                        if (cls == 2) remember[j] = 4;
                        act = STAY;
                    }
                } else {
                    integer z1 = spanclass(O, P[0].x - O.mx, P[0].y - O.my);
                    // If the middle is off the span in the same way as P[0], the region misses O;
                    // otherwise it is taken to cover the span and both ends move to the rays.
                    act = z1 == z ? DROP : RBOTH;
                }
            }
            if (act == DROP) {
                live[i] = false;
                continue;
            }
            if (act == RFIRST || act == RBOTH) {
                ruleR(j, 0, P[first]);
                // remember adds up the moved ends: 1 or 2 means that one end moved, 3 both, and 4
                // stands for an arc cut in two.
                if (cls == 2) remember[j] += first + 1;
            }
            if (act == ROTHER || act == RBOTH) {
                ruleR(j, 1, P[other]);
                if (cls == 2) remember[j] += other + 1;
            }
        }
    }
    if (!live[0] && !live[1]) return 0;
    // Cutting one arc makes two regions, so an uncut arc lends its places to both. If just one of
    // its ends was moved, the region with that number is dropped.
    if (cutarc[0] || cutarc[1]) {
        two = true;
        live[1] = live[0] || live[1];
        for (integer j = 0; j < 2; ++j) {
            if (cutarc[j]) continue;
            pl[j][1][0] = pl[j][0][0];
            pl[j][1][1] = pl[j][0][1];
            if (remember[j] == 1 || remember[j] == 2) live[remember[j] - 1] = false;
        }
    }
    // Order along each arc and chord positions.
    real pos[2][2][2];
    for (integer i = 0; i < 2; ++i) {
        if (!live[i]) continue;
        for (integer j = 0; j < 2 && live[i]; ++j) {
            const arcseg &A = arc[j];
            Place *P = pl[j][i];
            real c = cross2(P[0].x - A.mx, P[0].y - A.my, P[1].x - A.mx, P[1].y - A.my);
            if ((A.ccw && c < 0.f) || (!A.ccw && c > 0.f)) std::swap(P[0], P[1]);
            real sq[2];
            for (integer p = 0; p < 2; ++p) {
                real dx = P[p].x - A.sx, dy = P[p].y - A.sy;
                real q = dx * dx + dy * dy;
                real cc = cross2(A.sx - A.mx, A.sy - A.my, P[p].x - A.mx, P[p].y - A.my);
                // Signed squares keep the order that chordpos gives and compare with s squared;
                // the root is taken once the region has passed the test.
                if ((A.ccw && cc < 0.f) || (!A.ccw && cc > 0.f)) q = -q;
                sq[p] = q;
            }
            if (!(sq[0] < A.s * A.s && (sq[0] > 0.f || sq[1] > 0.f))) {
                live[i] = false;
                break;
            }
            for (integer p = 0; p < 2; ++p)
                pos[j][i][p] = std::fabs(sq[p]) < 1e-6f ? 0.f
                                                         : (sq[p] < 0.f ? -std::sqrt(-sq[p])
                                                                        : std::sqrt(sq[p]));
        }
    }
    if (!live[0] && !live[1]) return 0;
    // Crossing points of the circles.
    bool havex = false;
    Place xc[2];
    real xpos[2][2];
    if (cls != 4) {
        double a0 = (dd2 + rg * rg - rl * rl) / (2. * dd);
        double q = rg * rg - a0 * a0;
        if (q >= .01) {
            havex = true;
            double b0 = std::sqrt(q);
            Cut c{a0, b0, true};
            // s = 0 is left of k and s = 1 right, the same numbering as the two regions, which
            // lets region i pick its crossing by s = i below.
            for (integer s = 0; s < 2; ++s) {
                xc[s] = crossing(c, s);
                for (integer j = 0; j < 2; ++j) xpos[s][j] = arc[j].chordpos(xc[s].x, xc[s].y);
            }
        }
    }
    integer k = 0, evbase = 0;
    for (integer i = 0; i < 2; ++i) {
        if (!live[i]) continue;
        bool flag = !two;
        integer k1 = k + 1;
        ++k;
        for (integer j = 0; j < 2; ++j) {
            const arcseg &A = arc[j];
            real p = pos[j][i][0];
            Place q = pl[j][i][0];
            integer u = q.code;
            if (!(p >= .1f)) {
                p = 0.f;
                q.x = A.sx;
                q.y = A.sy;
                u += 10;
            }
            if (u > 2) flag = true;
            isres(xp, yp, db, kpu, k, j + 1, q.x, q.y, p, u);
        }
        integer ev0 = evbase == 0 ? 1 : evbase;  // a second group starts at the first's size
        kpi[k - 1] = ev0;
        integer ev = ev0;
        if (havex) {
            for (integer s = 0; s < 2; ++s) {
                if (two && s != i) continue;
                integer u[2];
                for (integer j = 0; j < 2; ++j)
                    u[j] = xpos[s][j] <= 0.f ? 1 : (xpos[s][j] >= arc[j].s ? 2 : 0);
                // The flag is raised before the skip: a crossing off both arcs gets no row but
                // still keeps the group from counting as plain.
                if (u[0] != 0 || u[1] != 0) flag = true;
                if (u[0] != 0 && u[1] != 0) continue;
                ++k;
                ++ev;
                for (integer j = 0; j < 2; ++j)
                    isres(xp, yp, db, kpu, k, j + 1, xc[s].x, xc[s].y, xpos[s][j], u[j]);
                kpi[k - 1] = ev;
            }
        }
        ++k;
        for (integer j = 0; j < 2; ++j) {
            const arcseg &A = arc[j];
            real p = pos[j][i][1];
            Place q = pl[j][i][1];
            integer u = q.code;
            if (p > A.s - .1f || p < 0.f) {
                p = A.s;
                q.x = A.ex;
                q.y = A.ey;
                u += 20;
            }
            if (u > 2) flag = true;
            isres(xp, yp, db, kpu, k, j + 1, q.x, q.y, p, u);
        }
        kpi[k - 1] = ev0;
        // iskinds reads positions and codes back from db and kpu, so both columns of the group's
        // rows must be written by now.
        iskinds(k1, k, flag, db, kpk, kpu);
        evbase = k;
    }
    *np = isfinite_res(k, xp, yp, db) ? k : 0;
    return 0;
}

}  // extern "C"
