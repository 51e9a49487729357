// Shifting the selected points of an outline buffer as the glyph editor drags
// them: plainly, keeping tangent continuity, sliding BE points along their
// tangents, or moving a BE control point along the tangent at its near end
// while the opposite handle grows by as much.
//
// A shift by an offset that is not finite, or one that would leave a point
// not finite or move one beyond the 16-bit coordinate range (-32,768 to
// 32,767, what the font tables hold), is refused (RWBS_INVAL_ARG) and the
// outline keeps its points.
#include <algorithm>
#include <cmath>
#include <vector>

#include "rwbdata.h"
#include "velmotools.h"
#include "zqkern.h"
#include "zynmalloc.h"

namespace {

// The selection must exist: without one the shift is refused.
bool shiftable(rwb_data *b)
{
    return b && b->sel && b->k && b->x && b->y;
}

bool in16(float v)
{
    return v >= -32768.f && v <= 32767.f;
}

// The points and contour header before a shift, put back when its result
// is refused: a point not finite, or a moved point beyond the 16-bit range
// (points that stay where they were may lie there already).
class ShiftGuard {
public:
    explicit ShiftGuard(rwb_data *b)
        : b_(b), n_(b->zqtot > 0 ? b->zqtot : 0), k_(b->k, b->k + n_), x_(b->x, b->x + n_), y_(b->y, b->y + n_)
    {
        if (b->khead && b->lkhead > 0)
            h_.assign(b->khead, b->khead + b->lkhead);
    }
    // The shift's status, or RWBS_INVAL_ARG with the points put back.
    int32_t check(int32_t st)
    {
        if (st)
            return st;
        bool ok = b_->zqtot >= 0 && b_->zqtot <= b_->lkxy;
        for (int32_t i = 0; ok && i < b_->zqtot; ++i) {
            const float x = b_->x[i], y = b_->y[i];
            if (!std::isfinite(x) || !std::isfinite(y))
                ok = false;
            else if (!in16(x) || !in16(y))
                ok = i < n_ && x == x_[size_t(i)] && y == y_[size_t(i)];
        }
        if (ok)
            return 0;
        b_->zqtot = n_;
        std::copy(k_.begin(), k_.end(), b_->k);
        std::copy(x_.begin(), x_.end(), b_->x);
        std::copy(y_.begin(), y_.end(), b_->y);
        if (!h_.empty())
            std::copy(h_.begin(), h_.end(), b_->khead);
        return RWBS_INVAL_ARG;
    }

private:
    rwb_data *b_;
    int32_t n_;
    std::vector<int16_t> k_;
    std::vector<float> x_, y_;
    std::vector<int16_t> h_;
};

bool finiteShift(float dx, float dy)
{
    return std::isfinite(dx) && std::isfinite(dy);
}

} // namespace

int32_t rwb_shift_selected_points(rwb_data *prwb, float dx, float dy)
{
    if (!prwb)
        return RWBS_NO_RWB_DATA;
    if (!shiftable(prwb) || !finiteShift(dx, dy))
        return prwb->ista = RWBS_INVAL_ARG;
    ShiftGuard guard(prwb);
    return prwb->ista = guard.check(velmo_shift_points(rwb_kxytype(prwb), &prwb->zqtot, prwb->k, prwb->x, prwb->y,
                                                       prwb->lkxy, &dx, &dy, prwb->khead, prwb->lkhead, prwb->sel));
}

namespace {

// The tangential and section shifts work on BE outlines; other kinds shift
// plainly. False with *st the result when the shift is done or refused.
bool beShift(rwb_data *b, float dx, float dy, int32_t *st)
{
    if (!b)
        *st = RWBS_NO_RWB_DATA;
    else if (!finiteShift(dx, dy))
        *st = b->ista = RWBS_INVAL_ARG;
    else if (rwb_kxytype(b) != RWBS_KXY_BE)
        *st = rwb_shift_selected_points(b, dx, dy);
    else if (!shiftable(b))
        *st = b->ista = RWBS_INVAL_ARG;
    else
        return true;
    return false;
}

} // namespace

int32_t rwb_shift_smooth_selected_points(rwb_data *prwb, float dx, float dy)
{
    if (!prwb)
        return RWBS_NO_RWB_DATA;
    if (!shiftable(prwb) || !finiteShift(dx, dy))
        return prwb->ista = RWBS_INVAL_ARG;
    int32_t n = 0, p = -1;
    for (int32_t i = 0; i < prwb->zqtot; ++i)
        if (prwb->sel[i]) {
            ++n;
            p = i;
        }
    const int32_t kind = rwb_kxytype(prwb);
    ShiftGuard guard(prwb);
    if (n == 1)
        return prwb->ista = guard.check(velmo_shift_smooth_single_point(
                   kind, &prwb->zqtot, prwb->k, prwb->x, prwb->y, prwb->lkxy, &dx, &dy, prwb->khead, prwb->lkhead, p));
    return prwb->ista = guard.check(velmo_shift_smooth_points(kind, &prwb->zqtot, prwb->k, prwb->x, prwb->y,
                                                              prwb->lkxy, &dx, &dy, prwb->khead, prwb->lkhead,
                                                              prwb->sel));
}

int16_t get_point_label(int32_t koanf, int32_t koend, int closed, const int16_t *pk, int32_t index)
{
    if (index < koanf || index > koend)
        return 0;
    if (index != koanf)
        return pk[index];
    return closed ? pk[koend] : 13;
}

int32_t advance_point_index(int32_t koanf, int32_t koend, int closed, int32_t index, int32_t incr)
{
    if (!closed) {
        const int32_t i = index + incr;
        return i >= koanf && i <= koend ? i : -1;
    }
    if (koend - koanf <= 0)
        return koend;
    // A cyclic step over the distinct points koanf+1 .. koend.
    const int32_t n = koend - koanf;
    const int32_t from = index == koanf ? koend : index;
    const int32_t r = (incr + from - koanf - 1) % n;
    return r >= 0 ? r + koanf + 1 : r + koend + 1;
}

void get_next_and_previous_points(int32_t koanf, int32_t koend, int closed, int32_t index, int32_t *im2,
                                  int32_t *im1, int32_t *ip1, int32_t *ip2)
{
    *im2 = advance_point_index(koanf, koend, closed, index, -2);
    *im1 = advance_point_index(koanf, koend, closed, index, -1);
    *ip1 = advance_point_index(koanf, koend, closed, index, 1);
    *ip2 = advance_point_index(koanf, koend, closed, index, 2);
}

void get_tangential_shift_dx_dy(const float *px, const float *py, const int16_t *pk, int32_t koanf, int32_t koend,
                                int closed, int32_t im2, int32_t im1, int32_t ipnt, int32_t ip1, int32_t ip2,
                                float dxin, float dyin, float *dxout, float *dyout)
{
    *dxout = *dyout = 0.f;
    auto label = [&](int32_t i) { return get_point_label(koanf, koend, closed, pk, i); };
    const int16_t lm1 = label(im1), lp = label(ipnt), lp1 = label(ip1);
    int32_t a = ipnt, e = ipnt;
    if (lp == 15) {
        if (im1 >= 0)
            a = im1;
        if (ip1 >= 0)
            e = ip1;
    } else if (lm1 == 15) {
        a = im2 != -1 ? im2 : im1;
    } else if (lp1 == 15) {
        e = ip2 != -1 ? ip2 : ip1;
    } else if (lp == 14) {
        if (label(im1) == 14) {
            if (ip1 >= 0 && label(ip1) != 14)
                e = ip1;
        } else if (im1 >= 0) {
            a = im1;
        }
    }
    real ax = px[a], ay = py[a], ex = px[e], ey = py[e];
    if (ax == ex && ay == ey)
        return;
    real tx = ax + dxin, ty = ay + dyin, ab, cf, sf, xp, yp;
    integer st;
    abstax1_(&tx, &ty, &ax, &ay, &ex, &ey, &ab, &cf, &sf, &xp, &yp, &st);
    *dxout = xp - ax;
    *dyout = yp - ay;
}

int32_t rwb_shift_tangential_selected_points(rwb_data *prwb, float dx, float dy)
{
    int32_t st;
    if (!beShift(prwb, dx, dy, &st))
        return st;
    const int32_t n = prwb->zqtot, ncont = rwb_number_of_contours(prwb);
    if (n <= 0 || ncont <= 0)
        return prwb->ista = 0;
    ShiftGuard guard(prwb);
    float *sx = static_cast<float *>(zynmalloc(sizeof(float) * size_t(n)));
    float *sy = static_cast<float *>(zynmalloc(sizeof(float) * size_t(n)));
    if (!sx || !sy) {
        fifa(&sx);
        fifa(&sy);
        return prwb->ista = RWBS_NO_MEMORY;
    }
    const int32_t *sel = prwb->sel;
    // Every shift from the positions before the move.
    for (int32_t c = 0; c < ncont; ++c) {
        int32_t a, e, closed;
        if (rwb_contour_range(prwb, c, &a, &e, &closed) != 0)
            continue;
        for (int32_t i = a; i <= e; ++i) {
            // In a closed contour the start stands for the closing point.
            const bool twin = closed && (i == a || i == e) && e > a;
            if (twin ? (i == a || !(sel[a] || sel[e])) : !sel[i])
                continue;
            int32_t im2, im1, ip1, ip2;
            get_next_and_previous_points(a, e, closed, i, &im2, &im1, &ip1, &ip2);
            get_tangential_shift_dx_dy(prwb->x, prwb->y, prwb->k, a, e, closed, im2, im1, i, ip1, ip2, dx, dy,
                                       &sx[i], &sy[i]);
            if (twin) {
                sx[a] = sx[e];
                sy[a] = sy[e];
            }
        }
    }
    for (int32_t i = 0; i < n; ++i) {
        prwb->x[i] += sx[i];
        prwb->y[i] += sy[i];
    }
    fifa(&sx);
    fifa(&sy);
    return prwb->ista = guard.check(0);
}

float get_distance(float x1, float y1, float x2, float y2)
{
    const float dx = x2 - x1, dy = y2 - y1;
    return std::sqrt(dx * dx + dy * dy);
}

int32_t get_section_points(const int16_t *pk, const int32_t *psel, int32_t koanf, int32_t koend, int closed,
                           int32_t index, int32_t rec[6])
{
    auto step = [&](int32_t incr) { return advance_point_index(koanf, koend, closed, index, incr); };
    auto label = [&](int32_t i) { return get_point_label(koanf, koend, closed, pk, i); };
    for (int32_t i = 0; i < 6; ++i)
        rec[i] = -1;
    if (label(index) != 14)
        return 0;
    const int32_t b = step(-1), c = step(1);
    if (b >= 0 && label(b) == 14 && !psel[b]) {
        const int32_t r[6] = {step(2), c, index, b, step(-2), step(-3)};
        for (int32_t i = 0; i < 6; ++i)
            rec[i] = r[i];
    } else if (c >= 0 && label(c) == 14) {
        const int32_t r[6] = {step(-2), b, index, c, step(2), step(3)};
        for (int32_t i = 0; i < 6; ++i)
            rec[i] = r[i];
    }
    if (rec[1] < 0 || rec[4] < 0) {
        for (int32_t i = 0; i < 6; ++i)
            rec[i] = -1;
        return 0;
    }
    if (label(rec[1]) != 15)
        rec[0] = -1;
    if (label(rec[4]) != 15)
        rec[5] = -1;
    return rec[1] >= 0 && rec[2] >= 0 && rec[3] >= 0 && rec[4] >= 0 ? 1 : 0;
}

void shift_section_points(float *px, float *py, const int16_t *pk, int32_t koanf, int32_t koend, int closed,
                          const int32_t rec[6], float dx, float dy)
{
    (void)pk;
    const int32_t ia = rec[0] >= 0 ? rec[0] : rec[1], ib = rec[2];
    real ax = px[ia], ay = py[ia], bx = px[ib], by = py[ib];
    real tx = bx + dx, ty = by + dy, ab, cf, sf, xn, yn;
    integer st;
    abstax1_(&tx, &ty, &ax, &ay, &bx, &by, &ab, &cf, &sf, &xn, &yn, &st);
    const float d1 = get_distance(px[rec[1]], py[rec[1]], bx, by);
    const float d2 = get_distance(px[rec[1]], py[rec[1]], xn, yn);
    px[ib] = xn;
    py[ib] = yn;
    if (closed && ib == koend) {
        px[koanf] = xn;
        py[koanf] = yn;
    }
    // The opposite handle keeps its direction and grows by as much.
    const int32_t ie = rec[5] >= 0 ? rec[5] : rec[4];
    const float d3 = get_distance(px[rec[4]], py[rec[4]], px[rec[3]], py[rec[3]]);
    real dist, cu, su;
    vekto_(&px[ie], &py[ie], &px[rec[3]], &py[rec[3]], &dist, &cu, &su);
    const float len = d2 - d1 + d3;
    px[rec[3]] = px[rec[4]] + len * cu;
    py[rec[3]] = py[rec[4]] + len * su;
    if (closed) {
        px[koanf] = px[koend];
        py[koanf] = py[koend];
    }
}

int32_t rwb_shift_section_selected_points(rwb_data *prwb, float dx, float dy)
{
    int32_t st;
    if (!beShift(prwb, dx, dy, &st))
        return st;
    const int32_t ncont = rwb_number_of_contours(prwb);
    ShiftGuard guard(prwb);
    for (int32_t c = 0; c < ncont; ++c) {
        int32_t a, e, closed;
        if (rwb_contour_range(prwb, c, &a, &e, &closed) != 0)
            continue;
        for (int32_t i = a; i <= e; ++i) {
            int32_t rec[6];
            // Each at once: a later point sees the earlier moves.
            if (prwb->sel[i] && get_section_points(prwb->k, prwb->sel, a, e, closed, i, rec) == 1)
                shift_section_points(prwb->x, prwb->y, prwb->k, a, e, closed, rec, dx, dy);
        }
    }
    return prwb->ista = guard.check(0);
}
