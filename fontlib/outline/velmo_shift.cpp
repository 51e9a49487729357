// Shifting points of an outline: plain and smooth shifts of the selected
// points and the smooth shift of one point.
#include "velmotools.h"

#include <cmath>

#include "zqedit.h"
#include "zqkern.h"
#include "zynmalloc.h"

extern "C" {

// Moves points of an outline in place and, in BE outlines, repairs what the move would break at
// their neighbours. The selection shifts first let chkbepktsel_pc settle which BE handles go
// along, then walk the points and look up the contour of a point through findstartendindex. The
// plain shift mends handles itself with tangentSide and tangentPoint, while the smooth shifts
// leave the bending to winsac_ or lgegacbe_ and, for BE, run realign afterwards. Point indices are
// 0-based here but 1-based in those kernels, hence the conversions by one around the calls.
int32_t findstartendindex(int32_t pointnumber, int16_t *khead, int32_t *koanf, int32_t *koend,
                          int32_t *contournumber)
{
    // The header is two words followed by six a contour, its length split as 2048 * khead[0] +
    // khead[1]. With khead[0] = 0 and khead[1] = 14 this gives (14 - 2) / 6 = 2 contours.
    const int32_t n = ((int32_t)khead[0] * 2048 + khead[1] - 2) / 6;
    for (integer icon = 1; icon <= n; ++icon) {
        integer idreh, ilage, a, e, st;
        zq4poi_(khead, &icon, &idreh, &ilage, &a, &e, &st);
        if (st)
            break;
        if (a - 1 <= pointnumber && pointnumber <= e - 1) {
            *koanf = a - 1;
            *koend = e - 1;
            *contournumber = icon - 1;
            return 0;
        }
    }
    return 1;
}

// Edits sel in place, contour by contour. The start point takes the label of its closing copy, so
// the walk begins at a + 1 and meets that shared place once, at e.
void chkbepktsel_pc(int16_t *ke, float *x, float *y, int16_t *khead, int32_t *sel)
{
    for (int32_t c = 0;; ++c) {
        integer idreh, ilage, a, e;
        if (zq4poic(khead, c, &idreh, &ilage, &a, &e) != 0)
            break;
        if (e <= a)
            continue;
        auto lab = [&](int32_t i) { return i == a ? ke[e] : ke[i]; };
        // Both copies must carry the same flag before the walk, which reads only the one at e. The
        // test is exact equality, so a contour with the slightest gap counts as open.
        if (x[a] == x[e] && y[a] == y[e]) {
            if (sel[a]) sel[e] = 1;
            if (sel[e]) sel[a] = 1;
        }
        for (int32_t j = a + 1; j <= e; ++j) {
            if (!sel[j])
                continue;
            // After the closing point comes a + 1, not a, which is the same place again: with a =
            // 0 and e = 6 the neighbours of point 6 are 5 and 1.
            const int32_t prev = j - 1, next = j == e ? a + 1 : j + 1;
            const bool hp = lab(prev) == 14, hn = lab(next) == 14;
            if (ke[j] == 13) {
                if (hp) sel[prev] = 1;
                if (hn) sel[next] = 1;
            } else if (ke[j] == 15) {
                // With a handle on both sides, moving all three by the same shift keeps them on
                // one line.
                if (hp && hn) {
                    sel[prev] = sel[next] = 1;
                } else if (hn && sel[next] && !hp && !sel[prev]) {
                    // The point on the other side is on the curve and stays, so the line from it
                    // fixes the direction of this handle. A handle shifted along would leave that
                    // line; unselected, it is placed by tangentPoint in the plain BE shift.
                    sel[next] = 0;
                } else if (hp && sel[prev] && !hn && !sel[next]) {
                    sel[prev] = 0;
                }
            }
        }
    }
}

}  // extern "C"

namespace {

bool editable(int32_t kind)
{
    return kind == 1 || kind == 2 || kind == 4;
}

// A point of a closed contour and its twin (start and closing copy) move
// together.
struct Contour {
    int16_t *k;
    float *x, *y;
    int32_t a, e;
    bool closed;
    // The start carries its own label, so its kind as a corner or tangent point has to be read
    // from the closing copy.
    int16_t lab(int32_t i) const { return i == a ? k[e] : k[i]; }
    // Both copies of the start get the same neighbours: with a = 0 and e = 6, next is 1 and prev
    // is 5 for point 0 as well as for point 6.
    int32_t next(int32_t i) const { return i >= e ? a + 1 : i + 1; }
    int32_t prev(int32_t i) const { return i <= a ? e - 1 : i - 1; }
    void set(int32_t i, float px, float py) const
    {
        x[i] = px;
        y[i] = py;
        if (closed && (i == a || i == e)) {
            const int32_t j = i == a ? e : a;
            x[j] = px;
            y[j] = py;
        }
    }
};

// The result holds the caller's pointers, not copies, so a later set writes straight into the
// outline. On false *c is left unfilled and must not be used.
bool contourOf(int16_t *k, float *x, float *y, int16_t *khead, int32_t i, Contour *c)
{
    int32_t a, e, num;
    if (findstartendindex(i, khead, &a, &e, &num) != 0)
        return false;
    *c = Contour{k, x, y, a, e, x[a] == x[e] && y[a] == y[e]};
    return true;
}

float dist(const float *x, const float *y, int32_t i, int32_t j)
{
    return std::hypot(x[i] - x[j], y[i] - y[j]);
}

// The side of a moved corner or handle i towards its tangent neighbour t
// (tt the point beyond it): keep the straight line or the smooth join.
void tangentSide(const Contour &c, int32_t *sel, int32_t i, int32_t t, int32_t tt)
{
    float *x = c.x, *y = c.y;
    // Only an unselected tangent point can lose its smooth join here; a corner needs no repair.
    if (c.lab(t) != 15 || sel[t])
        return;
    if (sel[tt]) {
        sel[t] = 1;
    } else if (c.lab(tt) != 14) {
        // Beyond t lies a straight segment, whose direction may not change, so the moved point i
        // gives way and is put back on the line through t and tt.
        real ab, cf, sf, xp, yp;
        integer st;
        abstax1_(&x[i], &y[i], &x[t], &y[t], &x[tt], &y[tt], &ab, &cf, &sf, &xp, &yp, &st);
        c.set(i, xp, yp);
    } else {
        // Beyond t lies a handle, which is turned to point away from i at its old length. With t
        // at (0, 0), i moved to (-3, -4) and tt at distance 10, d is 5, f is 2 and tt lands on (6,
        // 8).
        const float d = dist(x, y, t, i);
        // When i falls onto t there is no direction to follow and the division would be by zero,
        // so tt stays.
        if (d > 0) {
            const float f = dist(x, y, tt, t) / d;
            c.set(tt, x[t] + (x[t] - x[i]) * f, y[t] + (y[t] - y[i]) * f);
        }
    }
}

// A moved tangent point i with a handle h on one side and the on-curve point
// o on the other (hh: the handle beyond o when o is a tangent point).
void tangentPoint(const Contour &c, int32_t *sel, int32_t i, int32_t h, int32_t o, int32_t oo,
                  float dx, float dy)
{
    float *x = c.x, *y = c.y;
    // The whole straight side is moving, so its direction is unchanged and the handle only has to
    // take the same shift.
    if (sel[o] && !sel[h]) {
        c.set(h, x[h] + dx, y[h] + dy);
        return;
    }
    if (sel[o] || sel[h])
        return;
    // Point i has already moved, so the handle's old length is measured from i minus the shift.
    // With o at (0, 0), i going from (3, 0) to (3, 4) and h at (8, 0), the length is 5, the new
    // direction (0.6, 0.8), and h lands on (6, 8).
    const float len = std::hypot(x[h] - (x[i] - dx), y[h] - (y[i] - dy));
    real d, cs, sn;
    vekto_(&x[o], &y[o], &x[i], &y[i], &d, &cs, &sn);
    c.set(h, x[i] + len * cs, y[i] + len * sn);
    // Turning the straight side also turns the tangent at o, so the handle beyond it swings round
    // to the opposite direction with its length kept.
    if (c.lab(o) == 15 && c.lab(oo) == 14) {
        const float l2 = dist(x, y, o, oo);
        c.set(oo, x[o] - l2 * cs, y[o] - l2 * sn);
    }
}

// The smooth joins of a contour after a BE smooth move.
void realign(const Contour &c, const int32_t *modified)
{
    // The flags in modified are 0-based, but smoothanchor_ takes the anchor and the contour's ends
    // 1-based.
    integer a1 = c.a + 1, e1 = c.e + 1, st;
    for (int32_t j = c.a; j <= c.e; ++j) {
        if (!modified[j])
            continue;
        integer n = -1;
        if (c.k[j] == 15) {
            n = j + 1;
            smoothanchor_(c.k, c.x, c.y, &n, &a1, &e1, &st);
        } else if (c.k[j] == 14) {
            // A changed handle can disturb the tangent point on either side of it, so both
            // neighbours are tried; lab lets this work across the contour's start too.
            const int32_t nx = c.next(j), pv = c.prev(j);
            if (c.lab(nx) == 15) {
                n = nx + 1;
                smoothanchor_(c.k, c.x, c.y, &n, &a1, &e1, &st);
            }
            if (c.lab(pv) == 15) {
                n = pv + 1;
                smoothanchor_(c.k, c.x, c.y, &n, &a1, &e1, &st);
            }
        }
    }
}

}  // namespace

extern "C" {

int32_t velmo_shift_points(int32_t kxy_format, int32_t *zqtot, int16_t *k, float *x, float *y,
                           int32_t /*lkxy*/, float *pdx, float *pdy, int16_t *khead, int32_t lkhead,
                           int32_t *select)
{
    if (!editable(kxy_format))
        return 1;
    const float dx = *pdx, dy = *pdy;
    const int32_t n = *zqtot;
    // ZQ and QQ points are shifted just as selected, without widening the selection or mending
    // neighbours.
    if (kxy_format != 2) {
        for (int32_t i = 0; i < n; ++i)
            if (select[i]) {
                x[i] += dx;
                y[i] += dy;
            }
        zqRebuildHeader(k, x, y, n, khead, lkhead);
        return 0;
    }
    // This rewrites the caller's select array, and it has to come before the loop, which relies on
    // handles being selected or released by the rule.
    chkbepktsel_pc(k, x, y, khead, select);
    for (int32_t i = 0; i < n; ++i) {
        if (!select[i])
            continue;
        x[i] += dx;
        y[i] += dy;
        Contour c;
        if (!contourOf(k, x, y, khead, i, &c) || c.e - c.a < 2)
            continue;
        const int32_t nx = c.next(i), pv = c.prev(i);
        // The raw label is wanted here: a start labelled 12 whose closing copy is a corner is
        // treated as a corner, while a tangent point there is handled at the closing copy.
        const int16_t li = k[i];
        if (li == 14 || li == 13 || (li == 12 && k[c.e] == 13)) {
            tangentSide(c, select, i, nx, c.next(nx));
            tangentSide(c, select, i, pv, c.prev(pv));
        } else if (li == 15) {
            // Only a tangent point between a curve and a straight side needs help. With two
            // handles the selection rule has made all three move together.
            const bool hn = c.lab(nx) == 14, hp = c.lab(pv) == 14;
            if (hn && !hp)
                tangentPoint(c, select, i, nx, pv, c.prev(pv), dx, dy);
            else if (hp && !hn)
                tangentPoint(c, select, i, pv, nx, c.next(nx), dx, dy);
        }
    }
    zqRebuildHeader(k, x, y, n, khead, lkhead);
    return 0;
}

int32_t velmo_shift_smooth_points(int32_t kxy_format, int32_t *zqtot, int16_t *k, float *x,
                                  float *y, int32_t /*lkxy*/, float *pdx, float *pdy,
                                  int16_t *khead, int32_t lkhead, int32_t *select)
{
    if (!editable(kxy_format))
        return 1;
    const int32_t n = *zqtot;
    // At least one entry is requested, so an outline without points does not turn into an
    // allocation of zero bytes.
    integer *modified = static_cast<integer *>(zynmalloc(sizeof(integer) * (size_t)(n > 0 ? n : 1)));
    if (!modified)
        return 1;
    const float dx = *pdx, dy = *pdy;
    if (kxy_format != 1)
        chkbepktsel_pc(k, x, y, khead, select);
    for (int32_t i = 0; i < n; ++i) {
        if (!select[i])
            continue;
        if (kxy_format == 4) {
            x[i] += dx;
            y[i] += dy;
            continue;
        }
        // A start is moved through its closing copy, and shifting both would apply the shift
        // twice. BE handles are no targets of their own; they follow from the work on their
        // anchors.
        if (k[i] == 12 || (kxy_format == 2 && k[i] == 14))
            continue;
        Contour c;
        if (!contourOf(k, x, y, khead, i, &c))
            continue;
        integer a1 = c.a + 1, e1 = c.e + 1, i1 = i + 1;
        real tx = x[i] + dx, ty = y[i] + dy;
        if (kxy_format == 1) {
            integer ianf, iend;
            winsac_(k, x, y, &a1, &e1, &tx, &ty, &i1, &ianf, &iend);
        } else {
            lgegacbe_(k, x, y, &a1, &e1, &tx, &ty, &i1, modified);
            // Joins are mended after each point, while modified still describes this call of
            // lgegacbe_ and this contour.
            realign(c, modified);
        }
    }
    zqRebuildHeader(k, x, y, n, khead, lkhead);
    fifa(&modified);
    return 0;
}

int32_t velmo_shift_smooth_single_point(int32_t kxy_format, int32_t *zqtot, int16_t *k, float *x,
                                        float *y, int32_t /*lkxy*/, float *pdx, float *pdy,
                                        int16_t *khead, int32_t /*lkhead*/, int32_t ipu)
{
    if (kxy_format != 1 && kxy_format != 2)
        return 1;
    const int32_t n = *zqtot;
    if (ipu < 0 || ipu >= n)
        return 1;
    integer *modified = static_cast<integer *>(zynmalloc(sizeof(integer) * (size_t)n));
    if (!modified)
        return 1;
    Contour c;
    if (contourOf(k, x, y, khead, ipu, &c)) {
        integer a1 = c.a + 1, e1 = c.e + 1, i1 = ipu + 1;
        real tx = x[ipu] + *pdx, ty = y[ipu] + *pdy;
        if (kxy_format == 1) {
            integer ianf, iend;
            winsac_(k, x, y, &a1, &e1, &tx, &ty, &i1, &ianf, &iend);
        } else {
            // The tangent labels of the whole outline, not just of this contour, are reset to
            // corners in the caller's k before autofindsa_ runs. This must precede lgegacbe_ and
            // realign, since realign acts on label 15.
            for (int32_t i = 0; i < n; ++i)
                if (k[i] == 15) k[i] = 13;
            autofindsa_(k, x, y, khead);
            lgegacbe_(k, x, y, &a1, &e1, &tx, &ty, &i1, modified);
            realign(c, modified);
        }
    }
    fifa(&modified);
    return 0;
}

}  // extern "C"
