// Interactive digitizing: each mouse click of the glyph editor's digitize
// tool adds a point or a control point to the open contour, starts a new
// contour or closes the open one, by the outline kind; the drawing is resumed
// and ended around every click so that the headers are rebuilt each time.
#include <cstdio>

#include "rwbops.h"
#include "ttmessage.h"

namespace {

bool contourOpen(const rwb_data *b)
{
    return (b->lflags & RWBS_DRAW_CONTOUR_STARTED) != 0;
}

// Closes the open contour within the tolerance: true when that closed it.
bool closeWithin(rwb_data *b, float tol2)
{
    const bool was = contourOpen(b);
    rwb_draw_closetol2(b, tol2);
    return was && !contourOpen(b);
}

// Toggles the BE anchor label of point i (smooth and corner) at its place.
void toggle(rwb_data *b, int32_t i)
{
    if (i >= 0 && i < b->zqtot)
        rwb_change_point_label(b, b->x[i], b->y[i]);
}

} // namespace

int rwb_digitize_zq(rwb_data *prwb, int knopf, float x, float y, float tol2)
{
    if (!prwb || knopf < 1 || knopf > 5)
        return 0;
    const int32_t n0 = prwb->zqtot;
    rwb_draw_resume(prwb, 0);
    int extra = 0;
    switch (knopf) {
    case 1: rwb_draw_moveto(prwb, x, y); break;
    case 2:
        rwb_draw_lineto(prwb, x, y);
        rwb_draw_closetol2(prwb, tol2);
        break;
    case 3:
    case 4:
        rwb_draw_kto(prwb, x, y, knopf == 3 ? 14 : 15);
        rwb_draw_closetol2(prwb, tol2);
        break;
    default:
        // A closing without a new point still counts as a change.
        if (closeWithin(prwb, tol2))
            extra = 1;
        else if (contourOpen(prwb))
            rwb_draw_closepath(prwb);
        break;
    }
    rwb_draw_end(prwb);
    return prwb->zqtot - n0 + extra;
}

int rwb_digitize_be(rwb_data *prwb, int knopf, float x, float y, float tol2)
{
    if (!prwb || knopf < 1 || knopf > 5)
        return 0;
    if (knopf == 1 || knopf == 5)
        return rwb_digitize_zq(prwb, knopf, x, y, tol2);
    int32_t start = prwb->zqtot;
    rwb_draw_resume(prwb, 0);
    // Without an open contour nothing is appended (and nothing counted).
    if (!contourOpen(prwb)) {
        rwb_draw_end(prwb);
        return 0;
    }
    const int r = rwb_draw_beto(prwb, x, y, knopf == 3 ? 14 : 13);
    // A pending segment rewritten in place: its three points count.
    if (prwb->zqtot == start)
        start -= 3;
    if (r == 0) {
        if (knopf == 2) {
            rwb_draw_closetol2(prwb, tol2);
        } else {
            rwb_update_contourheader(prwb);
            if (start >= 1 && prwb->k[start - 1] == 13)
                toggle(prwb, start - 1);
            const bool closed = closeWithin(prwb, tol2);
            if (knopf == 3) {
                if (closed)
                    toggle(prwb, start + 2);
            } else {
                if (prwb->zqtot - start == 3)
                    start += 2;
                if (closed)
                    toggle(prwb, start);
            }
        }
    }
    rwb_draw_end(prwb);
    return prwb->zqtot - start;
}

int rwb_digitize_qq(rwb_data *prwb, int knopf, float x, float y, float tol2)
{
    if (!prwb || knopf < 1 || knopf > 5)
        return 0;
    const int32_t n0 = prwb->zqtot;
    switch (knopf) {
    case 1: rwb_digitize_zq(prwb, 1, x, y, tol2); break;
    case 2:
    case 3:
        rwb_draw_resume(prwb, 0);
        if (knopf == 2)
            rwb_draw_lineto(prwb, x, y);
        else
            rwb_draw_cntlto(prwb, x, y);
        if (closeWithin(prwb, tol2))
            rwb_reinsert_qq_anchor(prwb);
        rwb_draw_end(prwb);
        break;
    case 4:
        ttMessage("qq tangent points not yet supported");
        fflush(stdout);
        break;
    default:
        rwb_digitize_zq(prwb, 5, x, y, tol2);
        rwb_reinsert_qq_anchor(prwb);
        break;
    }
    return prwb->zqtot > n0 ? 1 : 0;
}

int rwb_digitize(rwb_data *prwb, int knopf, float x, float y, float tol2)
{
    switch (rwb_kxytype(prwb)) {
    case RWBS_KXY_ZQ: return rwb_digitize_zq(prwb, knopf, x, y, tol2);
    case RWBS_KXY_BE: return rwb_digitize_be(prwb, knopf, x, y, tol2);
    case RWBS_KXY_QQ: return rwb_digitize_qq(prwb, knopf, x, y, tol2);
    default: return 0;
    }
}
