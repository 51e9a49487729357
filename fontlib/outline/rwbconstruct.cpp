// Shape construction: one closed contour (rectangle, triangle, regular
// polygon, star, circle, ellipse) appended to the outline of a buffer from the
// two points the construct tool was dragged between.
#include <cmath>

#include "foldparaminit.h"
#include "rwbdata.h"
#include "zqgeometry.h"

namespace {

// Sine and cosine of the multiples of 30 degrees (the ZQ circle).
const float kSin30[12] = {0.0f, 0.5f, 0.866025f, 1.0f, 0.866025f, 0.5f, 0.0f, -0.5f, -0.866025f, -1.0f, -0.866025f, -0.5f};

// Point i of n at (xc + sin(i step) rx, yc + cos(i step) ry): the first
// straight above the centre, clockwise for positive radii.
void regular(rwb_data *b, int32_t at, int32_t n, float xc, float yc, float rx, float ry, int16_t label)
{
    const double step = 6.283185308 / n;
    for (int32_t i = 0; i < n; ++i) {
        b->k[at + i] = i == 0 ? 12 : label;
        b->x[at + i] = xc + (float)(std::sin(i * step) * rx);
        b->y[at + i] = yc + (float)(std::cos(i * step) * ry);
    }
}

// The closing copy of the contour's first point.
void close(rwb_data *b, int32_t first, int32_t at, int16_t label)
{
    b->k[at] = label;
    b->x[at] = b->x[first];
    b->y[at] = b->y[first];
}

} // namespace

int32_t rwb_construct(rwb_data *prwb, const ConstructParam *param)
{
    if (!prwb)
        return RWBS_NO_RWB_DATA;
    if (!param)
        return prwb->ista = RWBS_INVAL_ARG;
    const ConstructParam &p = *param;
    int32_t shape = (int32_t)p.shape;
    if (shape < ConstructShapeTriangle || shape > ConstructShapeEllipse)
        shape = ConstructShapeRectangle;
    // The tool never passes fewer corners or points; they would make no
    // contour.
    if ((shape == ConstructShapePolygon && p.npoly < 3) || (shape == ConstructShapeStar && p.nstar < 3))
        return prwb->ista = RWBS_INVAL_ARG;
    const int32_t kind = rwb_kxytype(prwb);
    const bool zq = kind == RWBS_KXY_ZQ, be = kind == RWBS_KXY_BE;
    if ((shape == ConstructShapeCircle || shape == ConstructShapeEllipse) && !zq && !be)
        return prwb->ista = 0;
    int32_t room = 5;
    switch (shape) {
    case ConstructShapeTriangle: room = 4; break;
    case ConstructShapePolygon: room = p.npoly + 1; break;
    case ConstructShapeStar: room = 2 * p.nstar + 1; break;
    case ConstructShapeCircle: room = 13; break;
    case ConstructShapeEllipse: room = 25; break;
    default: break;
    }
    const int32_t old = prwb->zqtot;
    int32_t st = rwb_check_lkxy(prwb, 1, old + room);
    if (st)
        return st;
    const float dx = p.xend - p.xstart, dy = p.yend - p.ystart;
    const float xc = p.xstart, yc = p.ystart;
    const float ry = p.x_equal_y == 1 ? dx : dy;
    int32_t added = 0;
    switch (shape) {
    case ConstructShapeTriangle:
    case ConstructShapePolygon: {
        const int32_t n = shape == ConstructShapeTriangle ? 3 : p.npoly;
        regular(prwb, old, n, xc, yc, dx, ry, 13);
        close(prwb, old, old + n, 13);
        added = n + 1;
        break;
    }
    case ConstructShapeStar: {
        const int32_t n = 2 * p.nstar;
        const double step = 6.283185308 / n;
        for (int32_t i = 0; i < n; ++i) {
            const float r = std::fabs(i % 2 == 0 ? dy : dx);
            prwb->k[old + i] = i == 0 ? 12 : 13;
            prwb->x[old + i] = xc + (float)(std::sin(i * step) * r);
            prwb->y[old + i] = yc + (float)(std::cos(i * step) * r);
        }
        close(prwb, old, old + n, 13);
        added = n + 1;
        break;
    }
    case ConstructShapeCircle:
        if (zq) {
            const float r = std::sqrt(dx * dx + dy * dy);
            for (int32_t i = 0; i < 12; ++i) {
                prwb->k[old + i] = i == 0 ? 12 : 14;
                prwb->x[old + i] = xc + kSin30[i] * r;
                prwb->y[old + i] = yc + kSin30[(i + 3) % 12] * r;
            }
            close(prwb, old, old + 12, 14);
            added = 13;
        } else {
            lgbkre(xc, yc, std::sqrt(dx * dx + dy * dy), prwb->k + old, prwb->x + old, prwb->y + old, &added);
        }
        break;
    case ConstructShapeEllipse:
        if (zq) {
            regular(prwb, old, 24, xc, yc, dx, ry, 14);
            close(prwb, old, old + 24, 14);
            added = 25;
        } else {
            lgbell(xc, yc, dx, ry, prwb->k + old, prwb->x + old, prwb->y + old, &added);
        }
        break;
    default: {
        const float h = p.x_equal_y == 1 ? dx : dy;
        const float xs[5] = {xc, xc, xc + dx, xc + dx, xc}, ys[5] = {yc, yc + h, yc + h, yc, yc};
        for (int32_t i = 0; i < 5; ++i) {
            prwb->k[old + i] = i == 0 ? 12 : 13;
            prwb->x[old + i] = xs[i];
            prwb->y[old + i] = ys[i];
        }
        added = 5;
        break;
    }
    }
    st = rwb_copy_zqtot(prwb, old + added);
    return prwb->ista = st;
}
