// Point in a contour of lines and arcs: crossings of the contour with the
// vertical ray above the point, with a tolerance strip of 0.05 around it.
#include "kont.h"

#include <algorithm>
#include <cmath>

using namespace kont;

namespace {

const real EPS = 0.05f;

struct Probe {
    real px, py, xl, xr, yu, yo;
};

bool between(real v, real a, real b)
{
    return (a <= v && v <= b) || (b <= v && v <= a);
}

// Signed distance of P from the line through A and B below 0.05.
bool nearline(const Probe &p, real ax, real ay, real bx, real by)
{
    real dx = bx - ax, dy = by - ay;
    real l = std::sqrt(dx * dx + dy * dy);
    if (l <= 0.f) return std::fabs(p.px - ax) < EPS && std::fabs(p.py - ay) < EPS;
    real d = (dx * (p.py - ay) - dy * (p.px - ax)) / l;
    return std::fabs(d) < EPS;
}

// On-circle rules of the entry (entry true) and leaving tests: the arc end
// outside the strip is Q (A for an entry, B for a leaving arc).
bool oncircle(const Probe &p, bool entry, real mx, real my, bool ccw, real ay, real by,
              real qx)
{
    bool right = mx >= p.xr, left = mx <= p.xl;
    if (!right && !left) return false;
    real py = p.py;
    if (entry) {
        if (right && ccw) return by <= py && (qx >= p.px || py <= my);
        if (right && !ccw) return py <= by && (qx >= p.px || py >= my);
        if (left && ccw) return py <= by && (qx <= p.px || py >= my);
        return by <= py && (qx <= p.px || py <= my);
    }
    if (right && ccw) return py <= ay && (qx >= p.px || py >= my);
    if (right && !ccw) return ay <= py && (qx >= p.px || py <= my);
    if (left && ccw) return ay <= py && (qx <= p.px || py <= my);
    return py <= ay && (qx <= p.px || py >= my);
}

// The x range of segment j (running to segment jn) that the ray test can
// see: its ends, and for an arc whose ends lie on either side of its
// centre's height the circle's left and right points as well (the arc may
// pass one of them; the test reaches a circle beyond its ends only then).
// The range of ends that are not numbers covers everything.
void span(integer j, integer jn, real &lo, real &hi)
{
    const real ax = XDI(j), bx = XDI(jn);
    if (!(ax == ax && bx == bx)) {
        lo = -HUGE_VALF;
        hi = HUGE_VALF;
        return;
    }
    lo = ax < bx ? ax : bx;
    hi = ax < bx ? bx : ax;
    if (isarc(j) && between(YMDI(j), YDI(j), YDI(jn))) {
        const real mx = XMDI(j), ra = std::fabs(RDI(j));
        const real l = mx - ra, h = mx + ra;
        if (l < lo) lo = l;
        if (h > hi) hi = h;
    }
}

// The x ranges of the segments of the last contour given to spancontour,
// by segment number.
real spanlo[KONT_MAXSEG], spanhi[KONT_MAXSEG];

// An index of those ranges along x: the range from the leftmost to the
// rightmost end cut into buckets of equal width, each listing the segments
// whose range meets it in ascending order.  The bucket of a value is
// monotone in the value, so a segment whose range meets a strip lying in
// one bucket is listed there.
enum { IDX_MAXB = 2048, IDX_MAXE = 4 * KONT_MAXSEG };
struct SpanIndex {
    integer c = 0;  // the contour indexed, 0 for none
    integer nb = 0;
    real x0 = 0.f, w = 0.f;
    integer start[IDX_MAXB + 1];
    integer entry[IDX_MAXE];
    integer at(real v) const
    {
        const real q = (v - x0) / w;
        if (!(q > 0.f)) return 0;
        if (q >= (real)(nb - 1)) return nb - 1;
        return (integer)q;
    }
};
SpanIndex sidx;

void indexspans(integer c)
{
    sidx.c = 0;
    const integer f = firstseg(c), l = LPCOI(c), n = l - f + 1;
    if (n < 64) return;
    real x0 = HUGE_VALF, x1 = -HUGE_VALF;
    for (integer j = f; j <= l; ++j) {
        const real lo = spanlo[j - 1], hi = spanhi[j - 1];
        if (!(std::isfinite(lo) && std::isfinite(hi))) return;
        if (lo < x0) x0 = lo;
        if (hi > x1) x1 = hi;
    }
    integer nb = n / 4 < IDX_MAXB ? n / 4 : IDX_MAXB;
    const real w = (x1 - x0) / (real)nb;
    if (!(w > 0.f) || !std::isfinite(w)) return;
    sidx.nb = nb;
    sidx.x0 = x0;
    sidx.w = w;
    for (integer b = 0; b <= nb; ++b) sidx.start[b] = 0;
    integer total = 0;
    for (integer j = f; j <= l; ++j) {
        const integer b0 = sidx.at(spanlo[j - 1]), b1 = sidx.at(spanhi[j - 1]);
        total += b1 - b0 + 1;
        if (total > IDX_MAXE) return;
        for (integer b = b0; b <= b1; ++b) ++sidx.start[b + 1];
    }
    for (integer b = 0; b < nb; ++b) sidx.start[b + 1] += sidx.start[b];
    static integer fill[IDX_MAXB];
    for (integer b = 0; b < nb; ++b) fill[b] = sidx.start[b];
    for (integer j = f; j <= l; ++j) {
        const integer b0 = sidx.at(spanlo[j - 1]), b1 = sidx.at(spanhi[j - 1]);
        for (integer b = b0; b <= b1; ++b) sidx.entry[fill[b]++] = j;
    }
    sidx.c = c;
}

// The segments of contour c to walk for the strip from xl to xr (their
// number in *nl), or none when the index does not serve.
const integer *bucket(integer c, real xl, real xr, integer *nl)
{
    if (sidx.c != c || c == 0 || !(std::isfinite(xl) && std::isfinite(xr))) return nullptr;
    const integer b = sidx.at(xl);
    if (sidx.at(xr) != b) return nullptr;
    *nl = sidx.start[b + 1] - sidx.start[b];
    return sidx.entry + sidx.start[b];
}

// The ray test of point (x, y) against contour c: -1 inside, 1 outside, 0
// on its boundary.  A segment whose x range lies wholly beyond one edge of
// the strip around the point changes nothing: it comes with the state of
// that side (its start lies there) and leaves it so, without a crossing,
// entry or bulge.  Such segments are passed before anything is computed;
// with spans true their ranges are read from spanlo and spanhi.
template <bool spans> integer inside(real x, real y, integer c)
{
    Probe p{x, y, x - EPS, x + EPS, y - EPS, y + EPS};
    integer f = firstseg(c), l = LPCOI(c);
    auto outside = [&](integer j) { return XDI(j) < p.xl || XDI(j) > p.xr; };
    integer js = l;
    if (!outside(js)) {
        js = 0;
        for (integer j = f; j <= l; ++j)
            if (outside(j)) {
                js = j;
                break;
            }
        if (js == 0) return 0;
    }
    integer st = XDI(js) < p.xl ? 1 : 2;
    integer count = 0;
    integer n = l - f + 1;
    integer j = js;
    // With the index, only the segments listed in the probe's bucket are
    // walked, in the order of the contour from js on.
    integer nl = 0, k0 = 0;
    const integer *list = spans ? bucket(c, p.xl, p.xr, &nl) : nullptr;
    if (list) {
        k0 = (integer)(std::lower_bound(list, list + nl, js) - list);
        n = nl;
    }
    for (integer step = 0; step < n; ++step) {
        if (list) {
            const integer q = k0 + step;
            j = list[q < nl ? q : q - nl];
        } else if (step > 0) {
            j = nextseg(j, c);
        }
        integer jn = nextseg(j, c);
        real lo, hi;
        if (spans) {
            lo = spanlo[j - 1];
            hi = spanhi[j - 1];
        } else {
            span(j, jn, lo, hi);
        }
        if (hi < p.xl || lo > p.xr) continue;
        real ax = XDI(j), ay = YDI(j), bx = XDI(jn), by = YDI(jn);
        bool arc = isarc(j);
        real mx = XMDI(j), my = YMDI(j), r = RDI(j), ra = std::fabs(r);
        bool ccw = r > 0.f;
        // The distance from the centre serves the arcs only.
        real d2 = 0.f, d = 0.f;
        if (arc) {
            d2 = (p.px - mx) * (p.px - mx) + (p.py - my) * (p.py - my);
            d = std::sqrt(d2);
        }
        bool up = by > ay;
        // Where B lies: 1 left, 2 right, 0 in the strip.
        bool xlout = st == 1 || st == 3 || st == 4;
        bool xrout = st == 2 || st == 3 || (st == 4 && arc);
        integer side = 0;
        if (bx < p.xl || (bx == p.xl && xlout)) side = 1;
        else if (bx > p.xr || (bx == p.xr && xrout)) side = 2;
        bool boundary = false;
        if (st == 1 || st == 2) {
            integer from = st;  // A's side
            if (side == from) {
                // Arc bulge test.
                if (arc && between(my, ay, by)) {
                    bool reach, turn;
                    if (from == 2) {
                        reach = mx - ra <= p.xr;
                        turn = (!ccw && up) || (ccw && !up);
                    } else {
                        reach = mx + ra >= p.xl;
                        turn = (ccw && up) || (!ccw && !up);
                    }
                    real ylo = ay < by ? ay : by, yhi = ay < by ? by : ay;
                    if (reach && turn && ylo <= p.yo && yhi >= p.yu) {
                        if (d >= ra - EPS && d < ra + EPS) boundary = true;
                        else if (d < ra - EPS) ++count;
                    }
                }
            } else if (side != 0) {
                // Crossing test.
                if (!arc) {
                    if (ay < p.yu && by < p.yu) {
                    } else if (ay >= p.yo && by >= p.yo) {
                        ++count;
                    } else {
                        real ys = ay + (by - ay) * (p.px - ax) / (bx - ax);
                        if (ys > p.py) ++count;
                        if (nearline(p, ax, ay, bx, by)) boundary = true;
                    }
                } else if (my + ra < p.yu) {
                } else if (my - ra >= p.yo) {
                    ++count;
                } else {
                    bool aleft = ax < p.px;
                    bool top = (aleft && !ccw) || (!aleft && ccw);
                    if (d2 < 1.f || d < ra - EPS) {
                        if (top) ++count;
                    } else if (d < ra + EPS) {
                        if (p.py > my) {
                            if (top) boundary = true;
                        } else {
                            if (!top) boundary = true;
                            else ++count;
                        }
                    } else {
                        real ys = ay + (by - ay) * (p.px - ax) / (bx - ax);
                        if (ys > p.py) ++count;
                    }
                }
                st = side;
            } else {
                // Entry test.
                integer ns = from == 1 ? 3 : 4;
                if (by > p.yu && by < p.yo) {
                    boundary = true;
                } else if (!arc) {
                    if (between(p.py, ay, by) && nearline(p, ax, ay, bx, by)) boundary = true;
                } else if (d >= 1.f) {
                    bool away = up ? (from == 1 ? ccw : !ccw) : (from == 1 ? !ccw : ccw);
                    if (d < ra - EPS) {
                        if (between(p.py, ay, by) && away) {
                            ns = ns == 3 ? 4 : 3;
                            if (!up) ++count;
                        }
                    } else if (d < ra + EPS) {
                        if (oncircle(p, true, mx, my, ccw, ay, by, ax)) boundary = true;
                    }
                }
                st = ns;
            }
        } else {
            integer came = st == 3 ? 1 : 2;
            if (side != 0) {
                bool opposite = side != came;
                bool done = false;
                if (arc && d >= 1.f) {
                    bool away = up ? (side == 2 ? !ccw : ccw) : (side == 2 ? ccw : !ccw);
                    if (d < ra - EPS) {
                        if (between(p.py, ay, by) && away) {
                            if (!(opposite && p.py < ay)) ++count;
                            done = true;
                        }
                    } else if (d < ra + EPS) {
                        if (oncircle(p, false, mx, my, ccw, ay, by, bx)) boundary = true;
                    }
                }
                if (!boundary && !done) {
                    if (opposite && p.py < ay) ++count;
                    if (!arc && between(p.py, ay, by) && nearline(p, ax, ay, bx, by))
                        boundary = true;
                }
                st = side;
            } else if (!arc) {
                if ((ay < p.yu && by >= p.yu) || (ay > p.yo && by <= p.yo)) boundary = true;
            } else if (by > p.yu && by < p.yo) {
                boundary = true;
            } else if (between(p.py, ay, by)) {
                bool away = up ? (came == 1 ? ccw : !ccw) : (came == 1 ? !ccw : ccw);
                if (d < ra - EPS) {
                    if (away) {
                        st = st == 3 ? 4 : 3;
                        if (p.py < ay) ++count;
                    }
                } else {
                    boundary = true;
                }
            }
        }
        if (boundary) return 0;
    }
    return (count % 2) ? -1 : 1;
}

}  // namespace

namespace kont {

void spancontour(integer c)
{
    for (integer j = firstseg(c); j <= LPCOI(c); ++j) span(j, nextseg(j, c), spanlo[j - 1], spanhi[j - 1]);
    indexspans(c);
}

integer spaninside(real x, real y, integer c)
{
    return inside<true>(x, y, c);
}

}  // namespace kont

extern "C" {

int iniavk_(real *x, real *y, integer *k, integer *in)
{
    *in = inside<false>(*x, *y, *k);
    return 0;
}

}  // extern "C"
