// Outline buffer drawing: an outline is filled like a path (begin, move,
// lines, control points, curves, close, end).  Font readers, the SVG import
// and the digitizing of the glyph editor build outlines this way.
//
// The drawing state lives in the flag word; the status is sticky while
// drawing: once a call has failed every later call that checks the state does
// nothing.
#include <cstdint>

#include "rwbdata.h"

namespace {

constexpr int32_t kDrawStateMask = 0xB00;

// Open contour: drawing in progress with a contour started.
constexpr int32_t kOpen = RWBS_DRAW_CHARACTER_STARTED | RWBS_DRAW_CONTOUR_STARTED;

// Whether rwb_draw_check would pass without changing anything: no status,
// the drawing state asked for, and room for nnew more points. The drawing
// calls take this inline test first and rwb_draw_check only when it fails.
inline bool drawReady(const rwb_data *prwb, int32_t nnew, int32_t lflags)
{
    return !prwb->ista && !((lflags ^ prwb->lflags) & kDrawStateMask) && prwb->k &&
           int64_t(prwb->zqtot) + nnew <= prwb->lkxy;
}

void append(rwb_data *prwb, float x, float y, int16_t k)
{
    const int32_t i = prwb->zqtot++;
    prwb->k[i] = k;
    prwb->x[i] = x;
    prwb->y[i] = y;
}

}  // namespace

int32_t rwb_draw_check(rwb_data *prwb, int32_t nnew, int32_t lflags)
{
    if (prwb->ista) return prwb->ista;
    if ((lflags ^ prwb->lflags) & kDrawStateMask) {
        prwb->ista = RWBS_DRAW_ERR;
        return prwb->ista;
    }
    const int64_t need = int64_t(prwb->zqtot) + (nnew > 0 ? nnew : 0);
    if (need > prwb->lkxy || !prwb->k) {
        // Doubled (from the first arrays' room) until the points fit: a
        // drawn glyph's buffer holds less than twice its points, and a
        // glyph of n points grows about log2(n / 64) times.
        int64_t cap = prwb->k && prwb->lkxy > 0 ? prwb->lkxy : RWB_DEFAULT_LKXY;
        while (cap < need) cap *= 2;
        if (cap > INT32_MAX) {
            prwb->ista = RWBS_NO_MEMORY;
            return prwb->ista;
        }
        rwb_check_lkxy(prwb, 1, static_cast<int32_t>(cap));
    }
    return prwb->ista;
}

void rwb_draw_begin(rwb_data *prwb)
{
    if (!prwb) return;
    rwb_check_lkxy(prwb, 0, 0);
    prwb->zqtot = 0;
    prwb->icnt0 = 0;
    prwb->lflags &= ~RWBS_DRAW_FLAGS;
    prwb->lflags |= RWBS_DRAW_AUTOCLOSE | RWBS_DRAW_CHARACTER_STARTED;
}

void rwb_draw_resume(rwb_data *prwb, int autoclose)
{
    if (!prwb) return;
    rwb_check_lkxy(prwb, 0, 0);
    int32_t i12 = prwb->zqtot - 1;
    while (i12 >= 0 && prwb->k[i12] != 12) --i12;
    if (i12 < 0) {
        rwb_draw_begin(prwb);
        rwb_set_flags(prwb, RWBS_DRAW_AUTOCLOSE, autoclose);
        return;
    }
    prwb->lflags &= ~RWBS_DRAW_FLAGS;
    rwb_set_flags(prwb, RWBS_DRAW_AUTOCLOSE, autoclose);
    prwb->lflags |= RWBS_DRAW_CHARACTER_STARTED;
    const int32_t last = prwb->zqtot - 1;
    if (last > i12 && prwb->x[last] == prwb->x[i12] && prwb->y[last] == prwb->y[i12]) {
        prwb->icnt0 = 0;
    } else {
        prwb->icnt0 = i12;
        prwb->lflags |= RWBS_DRAW_CONTOUR_STARTED;
    }
}

void rwb_draw_kto(rwb_data *prwb, float x, float y, int16_t k)
{
    if (!prwb || (!drawReady(prwb, 1, kOpen) && rwb_draw_check(prwb, 1, kOpen))) return;
    append(prwb, x, y, k);
}

void rwb_draw_kxyto(rwb_data *prwb, float x, float y, const int16_t *pk, const float *px,
                    const float *py, int32_t zqtot)
{
    if (!prwb || zqtot <= 0 || !pk || !px || !py) return;
    if (rwb_draw_check(prwb, zqtot, kOpen)) return;
    const float dx = x - px[0], dy = y - py[0];
    for (int32_t i = 0; i < zqtot; ++i) append(prwb, px[i] + dx, py[i] + dy, pk[i]);
}

void rwb_draw_moveto(rwb_data *prwb, float x, float y)
{
    if (!prwb) return;
    if (prwb->lflags & RWBS_DRAW_CONTOUR_STARTED) {
        if (prwb->lflags & RWBS_DRAW_AUTOCLOSE)
            rwb_draw_closepath(prwb);
        else
            prwb->lflags &= ~RWBS_DRAW_CONTOUR_STARTED;
    }
    if (!drawReady(prwb, 1, RWBS_DRAW_CHARACTER_STARTED) && rwb_draw_check(prwb, 1, RWBS_DRAW_CHARACTER_STARTED))
        return;
    prwb->lflags |= RWBS_DRAW_CONTOUR_STARTED;
    prwb->icnt0 = prwb->zqtot;
    append(prwb, x, y, 12);
}

void rwb_draw_lineto(rwb_data *prwb, float x, float y)
{
    rwb_draw_kto(prwb, x, y, 13);
}

void rwb_draw_cntlto(rwb_data *prwb, float x, float y)
{
    rwb_draw_kto(prwb, x, y, 14);
}

void rwb_draw_curveto(rwb_data *prwb, float x1, float y1, float x2, float y2, float x3,
                      float y3)
{
    if (!prwb || (!drawReady(prwb, 3, kOpen) && rwb_draw_check(prwb, 3, kOpen))) return;
    append(prwb, x1, y1, 14);
    append(prwb, x2, y2, 14);
    append(prwb, x3, y3, 13);
}

void rwb_draw_closepath(rwb_data *prwb)
{
    if (!prwb || (!drawReady(prwb, 0, kOpen) && rwb_draw_check(prwb, 0, kOpen))) return;
    const int32_t last = prwb->zqtot - 1, first = prwb->icnt0;
    if (last >= 0 && first >= 0 && first <= last &&
        (prwb->x[last] != prwb->x[first] || prwb->y[last] != prwb->y[first]))
        rwb_draw_lineto(prwb, prwb->x[first], prwb->y[first]);
    prwb->lflags &= ~RWBS_DRAW_CONTOUR_STARTED;
}

void rwb_draw_closetol2(rwb_data *prwb, float tol2)
{
    if (!prwb || rwb_draw_check(prwb, 0, kOpen)) return;
    const int32_t first = prwb->icnt0, last = prwb->zqtot - 1;
    if (first < 0 || prwb->zqtot - first <= 3) return;
    const float dx = prwb->x[last] - prwb->x[first], dy = prwb->y[last] - prwb->y[first];
    if (dx * dx + dy * dy <= tol2) {
        prwb->x[last] = prwb->x[first];
        prwb->y[last] = prwb->y[first];
        prwb->lflags &= ~RWBS_DRAW_CONTOUR_STARTED;
    }
}

void rwb_draw_end(rwb_data *prwb)
{
    if (!prwb) return;
    if ((prwb->lflags & RWBS_DRAW_CONTOUR_STARTED) && (prwb->lflags & RWBS_DRAW_AUTOCLOSE))
        rwb_draw_closepath(prwb);
    // The header rebuild clears the status; a failure of the drawing stays.
    const int32_t st = prwb->ista;
    rwb_update_charheader(prwb, 0, 1);
    if (st) prwb->ista = st;
    prwb->lflags &= ~RWBS_DRAW_FLAGS;
    prwb->icnt0 = 0;
}

int rwb_draw_beto(rwb_data *prwb, float x, float y, int16_t k)
{
    if (!prwb || rwb_draw_check(prwb, 0, kOpen)) return 0;
    int result = 0;
    const int32_t t = prwb->zqtot;
    if (t - prwb->icnt0 > 3 && prwb->k[t - 3] == 14 && prwb->k[t - 2] == 14 &&
        prwb->x[t - 2] == prwb->x[t - 1] && prwb->y[t - 2] == prwb->y[t - 1]) {
        // The last segment is pending: its end follows this click.
        const int32_t n = t - 3;
        const float c1x = prwb->x[n], c1y = prwb->y[n];
        const float c2x = prwb->x[n + 1], c2y = prwb->y[n + 1];
        const float ex = prwb->x[n + 2], ey = prwb->y[n + 2];
        prwb->zqtot = n;
        if (c1x == ex && c1y == ey) {
            rwb_draw_curveto(prwb, c1x, c1y, x, y, x, y);
            result = 1;
        } else {
            rwb_draw_curveto(prwb, c1x, c1y, c2x, c2y, x, y);
        }
        k = 0;
    }
    if (k == 13 || k == 15) {
        rwb_draw_kto(prwb, x, y, k);
    } else if (k == 14) {
        rwb_draw_curveto(prwb, x, y, x, y, x, y);
        result = 2;
    }
    return result;
}
