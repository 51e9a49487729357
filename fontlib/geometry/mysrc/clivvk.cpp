// Event lists of both operands (contour by contour, nested pairs marked) and
// the local side test of every entry and exit against the other contour.
#include "kont.h"

#include <cmath>

using namespace kont;

namespace {

// Side of P against the corner of contour c2 at the start of segment jv:
// -1 left, +1 right, 0 undecided (the contour turns back on itself there).
integer cornertest(integer c2, integer jv, real px, real py)
{
    real xt[2], yt[2];
    integer ist;
    tadivk_(&c2, &jv, xt, yt, &ist);
    // Without usable tangents the answer takes the sign of DRACOI, so that vislvk_, which flips
    // the side for a negative DRACOI, ends at ia = 1 either way.
    if (ist != 0) return DRACOI(c2) < 0.f ? -1 : 1;
    real ux = -xt[0], uy = -yt[0];
    real sn = ux * yt[1] - uy * xt[1], cs = ux * xt[1] + uy * yt[1];
    if (cs >= 0.f && sn >= -.1f && sn <= .1f) return 0;
    real dx = px - XDI(jv), dy = py - YDI(jv);
    real a = ux * dy - uy * dx, b = xt[1] * dy - yt[1] * dx;
    // The vector (ux, uy) points back along the arriving segment, so sn > 0 is a right turn and
    // the left side is the wider one: being left of either segment is enough. Arriving along (1,
    // 0) and leaving along (0, -1) gives sn = 1; an offset of (1, 1) has a = -1 and is left, while
    // (-1, -1) has a = 1, b = -1 and is right. At a left turn P must be left of both.
    if (sn > 0.f) return (a <= 0.f || b >= 0.f) ? -1 : 1;
    return (a < 0.f && b > 0.f) ? -1 : 1;
}

}  // namespace

extern "C" {

// Unit tangents at the start of segment jpk, both in the direction of travel: entry 0 arriving,
// entry 1 leaving. With ista = 1 entry 1 is not set, and entry 0 may not be either.
int tadivk_(integer *ico, integer *jpk, real *xta, real *yta, integer *ista)
{
    *ista = 0;
    integer c = *ico, j0 = *jpk;
    real vx = XDI(j0), vy = YDI(j0);
    integer n = nsegs(c);
    for (integer k = 1; k <= 2; ++k) {
        integer js = k == 1 ? prevseg(j0, c) : j0;
        real tx = 0.f, ty = 0.f;
        bool got = false;
        for (integer step = 0; step < n; ++step) {
            if (step > 0 && js == j0) break;
            if (k == 1 && step > 0 && js == j0) break;
            integer jn = nextseg(js, c);
            if (KDI(js) != 0 && KDI(js) != 10) {
                real wx = k == 1 ? XDI(jn) : XDI(js), wy = k == 1 ? YDI(jn) : YDI(js);
                // The tangent is the radius at the vertex side of the arc turned by a quarter, to
                // the left for a positive RDI and to the right for a negative one.
                real g = RDI(js) >= 0.f ? 1.f : -1.f;
                tx = -g * (wy - YMDI(js));
                ty = g * (wx - XMDI(js));
                got = true;
                break;
            }
            real ax = k == 1 ? XDI(js) : XDI(jn), ay = k == 1 ? YDI(js) : YDI(jn);
            real d2 = (ax - vx) * (ax - vx) + (ay - vy) * (ay - vy);
            // The distance runs from the vertex to the far end of the piece, not along the piece,
            // so short pieces add up: two collinear ones of 0.03 are passed at 0.03 (0.0009 <
            // 0.0025) and accepted at 0.06.
            if (d2 < .0025f) {
                js = k == 1 ? prevseg(js, c) : jn;
                if (js == j0 && k == 2) break;
                continue;
            }
            tx = k == 1 ? vx - ax : ax - vx;
            ty = k == 1 ? vy - ay : ay - vy;
            got = true;
            break;
        }
        real d = (real)std::sqrt((double)(tx * tx + ty * ty));
        // Written as a negated comparison so that a length that is not a number fails too.
        if (!got || !(d > 0.f)) {
            *ista = 1;
            return 0;
        }
        xta[k - 1] = tx / d;
        yta[k - 1] = ty / d;
    }
    return 0;
}

// Each contour is walked once round from a place where no pair is open, since a pair may run
// across the stored start of the contour. Between two such places the list can hold one pair or
// two overlapping ones; a further entry ends with ista = 1.
int clivvk_(integer *ista)
{
    *ista = 0;
    for (integer i = 1; i <= 2; ++i) {
        integer miv = 0;
        NOLP(i) = 0;
        for (integer c = cofirst(i); c <= colast(i); ++c) {
            NDPCOR(c) = NRGW(c) = 0;
            if (ISCO(c) == 0) continue;
            integer p1 = ISCO(c), p2 = ILCO(c);
            integer d = 0, pl = p1 - 1;
            for (integer p = p1; p <= p2; ++p) {
                integer n = ptat(p, i);
                if (!isentry(KPCK(n, i))) continue;
                integer q = IVIND(KPCI(n, i), 2, i);
                // A partner position at or before the entry means that the pair is still open at
                // the contour's first event; d counts these pairs.
                if (q <= p) {
                    ++d;
                    if (q > pl) pl = q;
                }
            }
            if (pl >= p1) {
                // Moves on to the first event that closes all open pairs. For exit A, entry B,
                // exit B, entry A this is the first event, and the walk below then sees B whole
                // before A.
                integer p = p1;
                for (;; ++p) {
                    if (p > p2) {
                        *ista = 1;
                        return 0;
                    }
                    integer kd = KPCK(ptat(p, i), i);
                    if (isentry(kd)) ++d;
                    else if (isexit(kd)) --d;
                    if (d <= 0) break;
                }
                pl = p;
            }
            integer first = miv + 1;
            d = 0;
            integer cnt = p2 - p1 + 1;
            for (integer s = 0; s < cnt; ++s) {
                integer p = pl + 1 + s;
                if (p > p2) p -= cnt;
                integer n = ptat(p, i);
                integer kd = KPCK(n, i);
                integer v = KPCI(n, i);
                if (isentry(kd)) {
                    ++d;
                    if (d == 1) {
                        if (miv >= KONT_MAXLIST) {
                            *ista = 1;
                            return 0;
                        }
                        ++miv;
                        JIVC(miv, i) = v;
                        PCDIV(miv, i) = 1;
                        SCCIV(miv, i) = 0;
                    } else {
                        // A negative last item already belongs to an overlapping couple, so a
                        // third pair before the depth returns to 0 is refused.
                        if (JIVC(miv, i) < 0 || miv >= KONT_MAXLIST) {
                            *ista = 1;
                            return 0;
                        }
                        JIVC(miv, i) = -JIVC(miv, i);
                        ++miv;
                        JIVC(miv, i) = -v;
                        PCDIV(miv, i) = 0;
                        SCCIV(miv, i) = 0;
                        ++NOLP(i);
                    }
                } else if (isexit(kd)) {
                    --d;
                    if (d < 0 || miv < 1) {
                        *ista = 1;
                        return 0;
                    }
                    // Only the last two items can still be open, so an exit that does not match
                    // the last belongs to the one before it.
                    integer le = iabs(JIVC(miv, i)) == v ? miv : miv - 1;
                    if (le < first) {
                        *ista = 1;
                        return 0;
                    }
                    // Marks the pair whose exit brings the depth back to 0. Enter 3, enter 5, exit
                    // 3, exit 5 gives JIVC -3, -5, PCDIV 1, 0 and SCCIV 0, 1.
                    SCCIV(le, i) = d == 0;
                }
            }
            if (miv >= first) {
                NDPCOR(c) = first;
                NRGW(c) = miv;
            }
        }
        kont_.miv = miv;
    }
    return 0;
}

// Replaces KPCU by a signed side and negates KPCK of the entries and exits that the side rules
// out. The ones digit of KPCU selects the test, the tens digit becomes the size of the result: 23
// tests the corner at the start of s and ends as 2 or -2.
int vislvk_(void)
{
    for (integer i = 1; i <= 2; ++i) {
        integer o = 3 - i;
        for (integer n = 1; n <= kont_.npu; ++n) {
            integer kd = KPCK(n, i);
            if (kd != 10 && kd != 11 && kd != 15 && kd != 16) continue;
            integer c2 = KPCC(n, o);
            real px = XPC(n, i), py = YPC(n, i);
            integer s = KPCA(n, o);
            integer kcu = KPCU(n, i), kcul = kcu % 10, kcuh = kcu / 10;
            integer ilr = 0;
            integer corner = 0;  // segment whose start is the corner to test
            if (kcu == 1) ilr = -1;
            else if (kcu == 2) ilr = 1;
            else if (kcul == 0) continue;
            else if (kcul == 3) corner = s;
            else if (kcul == 4) corner = nextseg(s, c2);
            else {
                integer e = nextseg(s, c2);
                real sx = XDI(s), sy = YDI(s), ex = XDI(e), ey = YDI(e);
                real dse = (ex - sx) * (ex - sx) + (ey - sy) * (ey - sy);
                if (dse < 1e-4f) {
                    corner = s;
                } else if (isarc(s)) {
                    real ra = std::fabs(RDI(s)), g = RDI(s) >= 0.f ? 1.f : -1.f;
                    real rx = px - XMDI(s), ry = py - YMDI(s);
                    real e2x = (ex - XMDI(s)) / ra, e2y = (ey - YMDI(s)) / ra;
                    real e1x = (sx - XMDI(s)) / ra, e1y = (sy - YMDI(s)) / ra;
                    // The cross product with a unit radius is the distance of P from that radius
                    // line, so P within 0.05 of an end of the arc, or beyond it, is judged by the
                    // corner there, where the circle alone would not tell the side.
                    if (g * (e2x * ry - e2y * rx) > -.05f) corner = e;
                    else if (g * (e1x * ry - e1y * rx) < .05f) corner = s;
                    else ilr = g * (rx * rx + ry * ry - ra * ra) < 0.f ? -1 : 1;
                } else {
                    real l = (real)std::sqrt((double)dse);
                    real ux = (ex - sx) / l, uy = (ey - sy) / l;
                    if (ux * (ex - px) + uy * (ey - py) < .05f) corner = e;
                    else if (ux * (px - sx) + uy * (py - sy) < .05f) corner = s;
                    else ilr = ux * (py - sy) - uy * (px - sx) > 0.f ? -1 : 1;
                }
            }
            if (corner != 0) {
                ilr = cornertest(c2, corner, px, py);
                if (ilr == 0) {
                    // An undecided corner keeps the tens digit with a ones digit of 0, and KPCK
                    // stays as it is.
                    KPCU(n, i) = 10 * kcuh;
                    continue;
                }
            }
            integer ia = DRACOI(c2) < 0.f ? -ilr : ilr;
            integer c = kcuh == 0 ? 3 : kcuh;
            KPCU(n, i) = ia < 0 ? -c : c;
            integer ivs = kont_.ibvis[i - 1] * IDPCOI(c2) * ia;
            // A product of 0 changes neither kind of event.
            if ((isentry(kd) && ivs > 0) || (isexit(kd) && ivs < 0)) KPCK(n, i) = -kd;
        }
    }
    return 0;
}

}  // extern "C"
