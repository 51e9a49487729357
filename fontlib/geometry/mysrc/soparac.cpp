// Parabolic guide lines against horizontal and vertical moves, segments and
// other parabolic guide lines. The curve is taken as the polygon of its
// samples at t = -3, -2.95, ... until t exceeds 4.
#include <cmath>

#include "paraguide.h"
#include "zqkern.h"

namespace {

// Each entry point gets the point xc, yc from conpoic, lets forPieces hand the curve to a lambda
// piece by piece, and gathers the crossings there. soparac keeps the crossing nearest to the given
// position, gpsnitc lists the crossings with one segment, and ppsnitc passes each piece of its
// first curve to gpsnitc as such a segment. No results are held here between calls.
const float kStep = 0.05f;

// Calls piece(xa, ya, xb, yb) for every polygon piece of the curve.
template <typename F> void forPieces(float x0, float y0, float x1, float y1, float xc, float yc, F piece)
{
    float t = -3.0f, xa, ya, xb, yb;
    parapoint(x0, y0, x1, y1, xc, yc, t, &xa, &ya);
    // The test follows the step, so the last piece ends at the first t above 4, about 141 pieces
    // in all. Each end point becomes the next start, so neighbouring pieces share their joint
    // exactly.
    do {
        t += kStep;
        parapoint(x0, y0, x1, y1, xc, yc, t, &xb, &yb);
        piece(xa, ya, xb, yb);
        xa = xb;
        ya = yb;
    } while (t <= 4.0f);
}

} // namespace

extern "C" {

int soparac(int32_t ifun, float x0pa, float y0pa, float s0pa, float c0pa, float x1pa, float y1pa, float s1pa,
            float c1pa, float *pxx, float *pyy, float *xneu, float *yneu, float *distmin)
{
    *distmin = 1.0e20f;
    if (ifun != 1 && ifun != 2)
        return 1;
    float xc, yc;
    // conpoic takes c0pa before s0pa, the reverse of the order in this parameter list; all are
    // floats, so the compiler would not notice a swap.
    if (conpoic(x0pa, y0pa, c0pa, s0pa, x1pa, y1pa, c1pa, s1pa, &xc, &yc))
        return 1;
    float px = *pxx, py = *pyy;
    float qx = ifun == 1 ? px + 1000.0f : px, qy = ifun == 1 ? py : py + 1000.0f;
    real tgsnit = 0.00001f, tgsni1 = 0.1f;
    bool found = false;
    forPieces(x0pa, y0pa, x1pa, y1pa, xc, yc, [&](float xa, float ya, float xb, float yb) {
        // The search line cannot cross a piece that lies wholly on one side of it.
        if (ifun == 1 ? ((py < ya && py < yb) || (py > ya && py > yb))
                      : ((px < xa && px < xb) || (px > xa && px > xb)))
            return;
        real a1 = xa, b1 = ya, a2 = xb, b2 = yb, sx = px, sy = py, ex = qx, ey = qy, xs, ys;
        integer ista;
        gsnit_c_(&a1, &b1, &a2, &b2, &sx, &sy, &ex, &ey, &tgsnit, &tgsni1, &xs, &ys, &ista);
        if (ista != 0)
            return;
        // pufil_ works on the copies fx and fy, so xs and ys still hold the crossing afterwards.
        // It is kept only if ianz is still 1.
        integer is = 1, ianz = 1;
        real fx = xs, fy = ys;
        pufil_(&a1, &b1, &a2, &b2, &is, &fx, &fy, &ianz);
        if (ianz != 1)
            return;
        float d = ifun == 1 ? std::fabs(px - xs) : std::fabs(py - ys);
        // With equal distances the earlier piece wins. If no piece qualifies, distmin stays
        // 1.0e20, xneu and yneu are not written and the result is 1.
        if (d < *distmin) {
            *distmin = d;
            *xneu = ifun == 1 ? xs : px;
            *yneu = ifun == 1 ? py : ys;
            found = true;
        }
    });
    return found ? 0 : 1;
}

int gpsnitc(float x1, float y1, float x2, float y2, float x0pa, float y0pa, float s0pa, float c0pa, float x1pa,
            float y1pa, float s1pa, float c1pa, float *xs, float *ys, int32_t lxys, int32_t *nsnit)
{
    *nsnit = 0;
    float xc, yc;
    int st = conpoic(x0pa, y0pa, c0pa, s0pa, x1pa, y1pa, c1pa, s1pa, &xc, &yc);
    if (st)
        return st;
    real tgsnit = 0.00001f, tgsni1 = 0.1f, tsnith = 0.1f;
    forPieces(x0pa, y0pa, x1pa, y1pa, xc, yc, [&](float xa, float ya, float xb, float yb) {
        real p1 = x1, q1 = y1, p2 = x2, q2 = y2, a1 = xa, b1 = ya, a2 = xb, b2 = yb, sx, sy;
        integer ischa;
        snith_c_(&p1, &q1, &p2, &q2, &a1, &b1, &a2, &b2, &tgsnit, &tgsni1, &tsnith, &sx, &sy, &ischa);
        // Only a crossing strictly inside both counts.
        if (ischa == 2 && *nsnit < lxys) {
            // Once lxys crossings are stored, further ones are dropped and the result is still 0.
            xs[*nsnit] = sx;
            ys[*nsnit] = sy;
            ++*nsnit;
        }
    });
    return 0;
}

int ppsnitc(float x0pa1, float y0pa1, float s0pa1, float c0pa1, float x1pa1, float y1pa1, float s1pa1,
            float c1pa1, float x0pa2, float y0pa2, float s0pa2, float c0pa2, float x1pa2, float y1pa2,
            float s1pa2, float c1pa2, float *xs, float *ys, int32_t lxys, int32_t *nsnit)
{
    *nsnit = 0;
    float xc, yc;
    int st = conpoic(x0pa1, y0pa1, c0pa1, s0pa1, x1pa1, y1pa1, c1pa1, s1pa1, &xc, &yc);
    if (st)
        return st;
    forPieces(x0pa1, y0pa1, x1pa1, y1pa1, xc, yc, [&](float xa, float ya, float xb, float yb) {
        // A straight piece meets a parabola at most twice, so four places are enough for one call.
        float px[4], py[4];
        int32_t n = 0;
        gpsnitc(xa, ya, xb, yb, x0pa2, y0pa2, s0pa2, c0pa2, x1pa2, y1pa2, s1pa2, c1pa2, px, py, 4, &n);
        for (int32_t i = 0; i < n && *nsnit < lxys; ++i) {
            xs[*nsnit] = px[i];
            ys[*nsnit] = py[i];
            ++*nsnit;
        }
    });
    return 0;
}
}
