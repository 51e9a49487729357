// Internals shared by the kind conversions of the outline buffer.
//
// Files: `rwbconv` holds `rwb_convert` (the route per kind pair, then the rescale to the target
// body height), the grid previews `rwb_*_sim` and the on-curve point upkeep; `rwbzqbe` ZQ to BE
// (`rwb_zqtobe*`, `be1111_keep_xmin`, the metric rounding, the conic form to BE); `rwbbeqq` the BE,
// QQ and ZQ routes (`rwb_betoqq`, `rwb_betozq`, `rwb_qqtobe`, `rwb_qqtozq`, `rwb_zqtoqq*`);
// `rwbconvint.h` their shared work arrays and the guard that runs a conversion on a copy and
// installs it only on success (on failure the buffer keeps its outline, kind and metrics, the
// status in `ista`). In `mysrc/`, `qqtobe1` is the numeric-routine twin with a QQ-to-BE index, and
// `betozqnostpcor` the BE-to-ZQ conversion of the disconnectors that keeps every anchor (it shares
// the walk of `betozq`, `betozqwalk.h`); `bezq12many` the sampled BE-to-ZQ conversion (curve points
// spread along each cubic by its length, anchors classed by their bend) and `specbezq2` its wrapper
// for the Bezier contouring pipeline (`wincnbe_pc` with conversion method 99).
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "rwbdata.h"

namespace rwbconv {

// Nearest integer, halves away from zero.
inline double rnd(double v) { return v < 0 ? -std::floor(-v + 0.5) : std::floor(v + 0.5); }

// Work arrays of one conversion: the six spline arrays, output labels and
// coordinates of capacity m (two spare entries), and for the quadratic
// routes the contour ends and the index map. Released on destruction.
struct WorkArrays {
    int32_t m = 0;
    float *c = nullptr, *s = nullptr, *g = nullptr, *ds = nullptr, *c0 = nullptr, *s0 = nullptr;
    float *xn = nullptr, *yn = nullptr;
    int16_t *kn = nullptr;
    int32_t *pend = nullptr, *indzq = nullptr;
    // ncont < 0: no contour ends and no index map.
    bool alloc(int32_t cap, int32_t ncont);
    ~WorkArrays();
};

// m: the capacity when the points fill less than half of it, else twice the points.
int32_t workcap(const rwb_data *prwb);
// The output arrays become the buffer's points (old arrays freed, selection
// dropped, capacity m, scanline views re-pointed).
void install(rwb_data *prwb, WorkArrays &w, int32_t n);
// Double points merged (tdo), curve runs refined (tol), metrics rounded.
void cleanzq(rwb_data *prwb, WorkArrays &w, float tdo, float tol);

// Header words 7 to 15 and the four metrics are finite.
inline bool finite(const rwb_data *prwb)
{
    if (prwb->head)
        for (int i = 7; i <= 15; ++i)
            if (!std::isfinite(prwb->head[i]))
                return false;
    return std::isfinite(prwb->twid) && std::isfinite(prwb->lsb) && std::isfinite(prwb->thig) &&
           std::isfinite(prwb->tsb);
}

// Runs a conversion on a copy of the buffer and installs the copy only on
// success: on failure the buffer keeps its outline, kind and metrics and
// holds the status in ista. The copy has the work room the numeric routines
// were written for (rwb_reserve_work), and keeps of it, installed, what the
// converted outline holds or the buffer had.
template <class F> int32_t guarded(rwb_data *prwb, F fn)
{
    if (!prwb)
        return RWBS_NO_RWB_DATA;
    if (!finite(prwb))
        return prwb->ista = RWBS_INVAL_ARG;
    rwb_data w;
    rwb_init(&w);
    int32_t st = rwb_alloc_kxyhead(prwb);
    const int32_t lkxy = prwb->lkxy, lkhead = prwb->lkhead;
    if (!st)
        st = rwb_check_lkxy(&w, 1, std::max(lkxy, RWB_WORK_LKXY));
    if (!st)
        st = rwb_reserve_work(&w);
    if (!st)
        st = rwb_copy(&w, prwb);
    if (!st) {
        w.xorig = prwb->xorig;
        w.yorig = prwb->yorig;
        st = fn(&w);
    }
    if (!st)
        st = rwb_trim(&w, lkxy, lkhead);
    if (!st)
        std::swap(*prwb, w);
    rwb_exit(&w);
    prwb->ista = st;
    return st;
}

} // namespace rwbconv
