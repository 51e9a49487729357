// CFF glyphs and the outline buffer: a glyph of a CFF memory context drawn
// into an outline buffer through the reader's glyph callbacks.
//
// The drawing's status (the buffer's ista) is sticky: a failed point (no
// memory for it, or a buffer whose drawing was not begun) fails the drawing,
// and the draw returns that status when the reader itself succeeded. The
// header setters used here clear the status, so each call keeps a failure
// that came before it.
#include <cstring>

#include "cffrw.h"
#include "rwbdata.h"
#include "ugl.h"

static rwb_data *rwbOf(abfGlyphCallbacks *cb)
{
    return static_cast<rwb_data *>(cb->direct_ctx);
}

// The status after a header call that returned st: an earlier failure of
// the drawing (was), else the call's own.
static void keepStatus(rwb_data *b, int32_t was, int32_t st)
{
    b->ista = was ? was : st;
}

// The buffer for a path operator. One before the charstring's first moveto
// (the reader passes such operators through) starts its contour at the
// current point, which is (0, 0) there, as FreeType draws such glyphs. A
// drawing that was not begun gets no contour: its points fail.
static rwb_data *pathOf(abfGlyphCallbacks *cb)
{
    rwb_data *b = rwbOf(cb);
    if ((b->lflags & (RWBS_DRAW_CHARACTER_STARTED | RWBS_DRAW_CONTOUR_STARTED)) == RWBS_DRAW_CHARACTER_STARTED)
        rwb_draw_moveto(b, 0, 0);
    return b;
}

static int cdBeg(abfGlyphCallbacks *cb, abfGlyphInfo *info)
{
    cb->info = info;
    return ABF_CONT_RET;
}

static void cdWidth(abfGlyphCallbacks *cb, float w)
{
    rwb_data *b = rwbOf(cb);
    // The width comes with the first stack-clearing operator, which may
    // follow path operators.
    const int32_t was = b->ista;
    keepStatus(b, was, rwb_copy_header(b, rwb_zynnum(b), w, rwb_lsb(b)));
}

static void cdMove(abfGlyphCallbacks *cb, float x, float y)
{
    rwb_draw_moveto(rwbOf(cb), x, y);
}

static void cdLine(abfGlyphCallbacks *cb, float x, float y)
{
    rwb_draw_lineto(pathOf(cb), x, y);
}

static void cdCurve(abfGlyphCallbacks *cb, float x1, float y1, float x2, float y2, float x3, float y3)
{
    rwb_draw_curveto(pathOf(cb), x1, y1, x2, y2, x3, y3);
}

static void cdStem(abfGlyphCallbacks *, int, float, float) {}

static void cdFlex(abfGlyphCallbacks *cb, float, float x1, float y1, float x2, float y2, float x3, float y3,
                   float x4, float y4, float x5, float y5, float x6, float y6)
{
    rwb_data *b = pathOf(cb);
    rwb_draw_curveto(b, x1, y1, x2, y2, x3, y3);
    rwb_draw_curveto(b, x4, y4, x5, y5, x6, y6);
}

static void cdGenop(abfGlyphCallbacks *, int, float *, int) {}
static void cdSeac(abfGlyphCallbacks *, float, float, int, int) {}

// The end of the charstring builds the character header, with the smallest
// x as the left side bearing. With indirect_ctx set (by rwb_cff_draw_end)
// the header is left to the end of the drawing, and the end is only marked
// there. A failure of the drawing stays the status.
static void cdEnd(abfGlyphCallbacks *cb)
{
    cb->info = nullptr;
    rwb_data *b = rwbOf(cb);
    if (cb->indirect_ctx) {
        *static_cast<int *>(cb->indirect_ctx) = 1;
        return;
    }
    const int32_t was = b->ista;
    const double twid = rwb_twid(b);
    int32_t st = rwb_update_charheader(b, 0, 0);
    if (!st)
        st = rwb_copy_header(b, rwb_zynnum(b), twid, rwb_zqtot(b) > 0 ? rwb_xmin(b) : 0);
    keepStatus(b, was, st);
}

static int32_t draw(cffrwMemoryContext *ctx, int32_t gid, rwb_data *prwb, int *ended)
{
    if (!prwb)
        return RWBS_NO_RWB_DATA;
    if (!ctx)
        return cfrErrNoFont;
    if (gid < 0 || gid > 0xFFFF)
        return cfrErrNoGlyph;
    abfGlyphCallbacks cb;
    memset(&cb, 0, sizeof cb);
    cb.direct_ctx = prwb;
    cb.indirect_ctx = ended;
    cb.beg = cdBeg;
    cb.width = cdWidth;
    cb.move = cdMove;
    cb.line = cdLine;
    cb.curve = cdCurve;
    cb.stem = cdStem;
    cb.flex = cdFlex;
    cb.genop = cdGenop;
    cb.seac = cdSeac;
    cb.end = cdEnd;
    cffrwSetGlyphCallbacks(ctx, &cb);
    const int32_t st = cfrGetGlyphByTag(cffrwReadContext(ctx), (uint16_t)gid, cffrwGlyphCallbacks(ctx));
    return st ? st : prwb->ista;
}

int32_t rwb_cff_draw(cffrwMemoryContext *ctx, int32_t gid, rwb_data *prwb)
{
    return draw(ctx, gid, prwb, nullptr);
}

int32_t rwb_cff_draw_end(cffrwMemoryContext *ctx, int32_t gid, rwb_data *prwb)
{
    if (prwb && rwb_kxytype(prwb) == RWBS_KXY_SC) {
        const int32_t st = rwb_cff_draw(ctx, gid, prwb);
        rwb_draw_end(prwb);
        return st ? st : prwb->ista;
    }
    int ended = 0;
    const int32_t st = draw(ctx, gid, prwb, &ended);
    if (!prwb)
        return st;
    // The left side bearing at the end of the charstring: the smallest x of
    // the points (the closing point the drawing's end may add repeats a
    // contour's first), or 0 without points, which the header rebuild of
    // the drawing's end then splits as it does for every empty outline.
    if (ended && prwb->zqtot == 0)
        prwb->lsb = 0;
    rwb_draw_end(prwb);
    if (ended && prwb->zqtot > 0) {
        // The header words that follow from the side bearing, as the
        // rebuild gives them (rwb_copy_header).
        float *h = prwb->head;
        prwb->lsb = h[12];
        h[9] = static_cast<float>(prwb->lsb);
        h[11] = h[8] - h[9] - h[10];
    }
    return st ? st : prwb->ista;
}
