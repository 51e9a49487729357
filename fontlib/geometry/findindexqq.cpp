// Nearest segment of a QQ outline to a point, the nearest point on one
// quadratic segment and its evaluation.
#include "bbe.h"

#include <algorithm>
#include <cmath>

#include "conic2bezier.h"
#include "zqkern.h"

extern "C" {

// Finds the segment of a QQ outline nearest to a point by walking each contour that getkoanfkoend
// delivers. Straight segments are measured by abstax_; quadratic ones go through distpointqq,
// which raises them to cubics for distpointbezier. Both passes share best, the smallest squared
// distance so far, and a second, coarser pass runs only when the first chose nothing. qqfun_
// evaluates a quadratic at t, weighting its points 1/4, 1/2, 1/4 at t = 0.5.
void qqfun_(float x0, float y0, float x1, float y1, float x2, float y2, float t, float *xt,
            float *yt)
{
    const float u = 1.f - t;
    *xt = u * u * x0 + 2.f * t * u * x1 + t * t * x2;
    *yt = u * u * y0 + 2.f * t * u * y1 + t * t * y2;
}

// Raising the degree keeps the parameter, so for points not on one line a t on the cubic is also
// the t on the quadratic.
void distpointqq(float *xp, float *yp, float *xqq1, float *yqq1, float *xqq2, float *yqq2,
                 float *xqq3, float *yqq3, float *t, float *delrad, float *deltan)
{
    float x4, y4, x5, y5;
    conic2bezier_section(xqq1, yqq1, xqq2, yqq2, xqq3, yqq3, &x4, &y4, &x5, &y5);
    distpointbezier(xp, yp, xqq1, yqq1, &x4, &y4, &x5, &y5, xqq3, yqq3, t, delrad, deltan);
}

int findindexqq_(int32_t *qqtot, int16_t *k, float *x, float *y, float *xp, float *yp,
                 float *tresult, int32_t *index, int32_t *status)
{
    *status = 1;
    *index = -1;
    *tresult = 0.f;
    const int32_t n = *qqtot;
    float best = 1.0e20f;
    auto contours = [&](auto f) {
        for (integer search = 0; search < n;) {
            integer a, e;
            getkoanfkoend(n, k, search, &a, &e);
            if (a < 0) break;
            f(a, e);
            search = e + 1;
        }
    };
    contours([&](integer a, integer e) {
        for (integer i = a; i < e;) {
            if (k[i + 1] == 13 || k[i + 1] == 15) {
                real ab, cf, sf;
                integer st;
                abstax_(xp, yp, &x[i], &y[i], &x[i + 1], &y[i + 1], &ab, &cf, &sf, &st);
                if (st == 0 && ab * ab < best) {
                    best = ab * ab;
                    *index = i;
                }
                ++i;
                continue;
            }
            // A quadratic needs its control and its end inside the contour; a control in last
            // place ends the walk of this contour.
            if (i + 2 > e) break;
            const float bx0 = std::min({x[i], x[i + 1], x[i + 2]}), bx1 = std::max({x[i], x[i + 1], x[i + 2]});
            const float by0 = std::min({y[i], y[i + 1], y[i + 2]}), by1 = std::max({y[i], y[i + 1], y[i + 2]});
            const bool inside = *xp >= bx0 && *xp <= bx1 && *yp >= by0 && *yp <= by1;
            auto sq = [](float v) { return v * v; };
            // The curve stays inside the box of its three points, so the costly distance is
            // skipped when the point is outside and farther than best from all four side lines.
            // With a box from 0 to 10 both ways, point (14,5) and best 9, the squares are 196, 16,
            // 25 and 25, so it is skipped.
            if (inside || sq(*xp - bx0) <= best || sq(*xp - bx1) <= best || sq(*yp - by0) <= best ||
                sq(*yp - by1) <= best) {
                float t, d, dt;
                distpointqq(xp, yp, &x[i], &y[i], &x[i + 1], &y[i + 1], &x[i + 2], &y[i + 2], &t, &d, &dt);
                // The strict comparison keeps the earlier segment on a tie.
                if (std::fabs(dt) < 0.01f && d * d < best) {
                    best = d * d;
                    *index = i;
                    *tresult = t;
                }
            }
            i += 2;
        }
    });
    // best is still 1.0e20 here, because it only changes together with *index. Each point not
    // labelled 14 is now measured against the straight line to its successor, and *tresult stays
    // 0.
    if (*index < 0)
        contours([&](integer a, integer e) {
            for (integer i = a; i < e; ++i) {
                if (k[i] == 14) continue;
                real ab, cf, sf;
                absta_(xp, yp, &x[i], &y[i], &x[i + 1], &y[i + 1], &ab, &cf, &sf);
                if (ab * ab < best) {
                    best = ab * ab;
                    *index = i;
                }
            }
        });
    *status = *index >= 0 ? 0 : 1;
    return 0;
}

}  // extern "C"
