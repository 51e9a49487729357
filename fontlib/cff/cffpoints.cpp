// Single CFF glyphs as point lists through the CFF glyph reader, and glyph
// boxes by Unicode value from the CFF outlines (cff_funcs.h).
#include "cff_funcs.h"

#include <cstdio>
#include <vector>

#include "sfnt.h"
#include "ttglyfbridge.h"

int32_t get_one_otf_glyph_fast(cffuncCtx *pc, uint32_t gid, int16_t *k, float *x, float *y, int32_t capacity,
                               int32_t *zqtot, int32_t *slsb, int32_t *srsb, int32_t *stotw, int32_t *xmin,
                               int32_t *xmax, int32_t *ymin, int32_t *ymax, char *PostScriptName, size_t lname)
{
    if (!pc)
        return 999;
    // A fatal error of the reader deletes the context: only the caller's
    // recovery record may be looked at then.
    cffRecovery *r = pc->pjmpb;
    pc->ista = 0; // a failed earlier glyph does not fail this one
    int32_t st = cff_save_as_bezq_font_tl(pc, gid);
    if (r && r->fired)
        return r->status ? r->status : 1000;
    if (st)
        return st;
    const cffGlyphInfo *g = pc->pCFFG;
    if (!g)
        return 7;
    int32_t n = pc->zqtot;
    if (n < 0 || n > capacity || (n && (!k || !x || !y)))
        return TT_SYNTAX_ERR;
    int32_t left = g->bbox.left;
    // The reader moves the outline so that its smallest point x is 0 and keeps
    // that shift as the header's side bearing (entry 9); it differs from the
    // exact box's left edge when a control point lies left of the curve.
    float shift = pc->head && n ? pc->head[9] : (float)left;
    for (int32_t i = 0; i < n; ++i) {
        k[i] = pc->pk[i];
        x[i] = pc->px[i] + shift;
        y[i] = pc->py[i];
    }
    if (zqtot)
        *zqtot = n;
    if (slsb)
        *slsb = left;
    if (srsb)
        *srsb = g->hAdv - g->bbox.right;
    if (stotw)
        *stotw = g->hAdv;
    if (xmin)
        *xmin = left;
    if (xmax)
        *xmax = g->bbox.right;
    if (ymin)
        *ymin = g->bbox.bottom;
    if (ymax)
        *ymax = g->bbox.top;
    if (PostScriptName && lname) {
        const char *name = cff_get_name(pc, gid);
        if (r && r->fired)
            return r->status ? r->status : 1000;
        snprintf(PostScriptName, lname, "%s", name && *name ? name : "***");
    }
    return 0;
}

int32_t get_one_otf_glyph(const char *path, uint32_t gid, int16_t *k, float *x, float *y, int32_t capacity,
                          int32_t *zqtot, int32_t *slsb, int32_t *srsb, int32_t *stotw, int32_t *xmin, int32_t *xmax,
                          int32_t *ymin, int32_t *ymax, char *PostScriptName, size_t lname, cffMessageProc cs)
{
    cffRecovery rec = {0, 0};
    int32_t st = 0;
    cffuncCtx *pc = cff_ctx_new(path, &st, cs, &rec);
    if (!pc)
        return st ? st : (rec.status ? rec.status : 1);
    st = get_one_otf_glyph_fast(pc, gid, k, x, y, capacity, zqtot, slsb, srsb, stotw, xmin, xmax, ymin, ymax,
                                PostScriptName, lname);
    if (!rec.fired)
        cff_ctx_delete(pc);
    return st;
}

int32_t get_one_otf_glyph_test(const char *path, uint32_t gid, int16_t *k, float *x, float *y, int32_t capacity,
                               int32_t *zqtot, int32_t *slsb, int32_t *srsb, int32_t *stotw, int32_t *xmin,
                               int32_t *xmax, int32_t *ymin, int32_t *ymax, char *PostScriptName, size_t lname,
                               cffMessageProc cs)
{
    return get_one_otf_glyph(path, gid, k, x, y, capacity, zqtot, slsb, srsb, stotw, xmin, xmax, ymin, ymax,
                             PostScriptName, lname, cs);
}

void get_character_extrema_otf(const char *path, SfntDataPtr pSfnt, uint16_t unicode, int32_t *ixmin,
                               int32_t *ixmax, int32_t *iymin, int32_t *iymax, int32_t *status)
{
    int32_t box[4] = {0, 0, 0, 0};
    int32_t st = 1;
    uint32_t gid = 0;
    if (get_character_glyph(pSfnt, unicode, &gid) == 0) {
        enum { WORK = 20000 };
        std::vector<int16_t> k(WORK);
        std::vector<float> x(WORK), y(WORK);
        int32_t n, lsb, rsb, w, b[4];
        char name[128];
        // A glyph that cannot be read is a failure, not an empty box.
        if (get_one_otf_glyph(path, gid, k.data(), x.data(), y.data(), WORK, &n, &lsb, &rsb, &w, &b[0], &b[1],
                              &b[2], &b[3], name, sizeof name, nullptr) == 0) {
            for (int i = 0; i < 4; ++i)
                box[i] = b[i];
            st = 0;
        }
    }
    int32_t *out[4] = {ixmin, ixmax, iymin, iymax};
    for (int i = 0; i < 4; ++i)
        if (out[i])
            *out[i] = box[i];
    if (status)
        *status = st;
}
