/*
 * Keeps a character's guide lines in a growable array and answers geometric questions about them:
 * the nearest line, pairwise intersections and the snapping of a point. List edits go through the
 * ste calls, which reach the array by the view CharLineList_info supplies, while CharLine_comp
 * decides what counts as a duplicate. Distance queries run through nearestIn into
 * CharLineDistance, whose negative result marks a line as unreachable. Snapping to intersections
 * needs a table built beforehand by zynguidelines_calcSupInfo; the other modes search the lines
 * directly. Font-wide horizontal lines join a search through a temporary copy, so the caller's
 * list stays as it was.
 */
#include "zynguidelines.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "paraguide.h"
#include "ttmessage.h"
#include "zqkern.h"

namespace {

const float kFar = 20000.0f;

ste_info *listView(ste_info *d, ZynGuidelines *p)
{
    return CharLineList_info(&p->clines, 0, d, STE_FL_GET);
}

// Adds every set font-wide horizontal line as a horizontal character line.
void addFontLines(ZynGuidelines *p)
{
    // Unset slots are skipped, and a font line at the height of an existing horizontal character
    // line is not added twice, because zynguidelines_addCharLine drops duplicates.
    for (int i = 0; i < 8; ++i)
        if (p->hlines.horlines[i] != ZYNGL_UNSET)
            zynguidelines_addHCharLine(p, (float)p->hlines.horlines[i]);
}

// Records the point when there is room; false when the capacity is reached.
bool store(float x, float y, float *xi, float *yi, int32_t maxinter, int32_t *n)
{
    // *n is both the fill level and the next free index, so the caller must have set it before the
    // first call.
    if (*n >= maxinter)
        return false;
    xi[*n] = x;
    yi[*n] = y;
    ++*n;
    return true;
}

// The two points through which a straight character line is intersected.
void throughPoints(const CharLine *l, float *x1, float *y1, float *x2, float *y2)
{
    // Only horizontal, vertical and diagonal lines may be passed: the default branch reads the
    // diagonal member whatever the type is.
    switch (l->type) {
    case UCGL_HORI:
        *x1 = 0, *y1 = l->line.hori, *x2 = 1000, *y2 = l->line.hori;
        break;
    case UCGL_VERT:
        *x1 = l->line.vert, *y1 = 0, *x2 = l->line.vert, *y2 = 1000;
        break;
    default: {
        float c = (float)cos(l->line.diag.w), s = (float)sin(l->line.diag.w);
        *x1 = l->line.diag.x - kFar * c, *y1 = l->line.diag.y - kFar * s;
        *x2 = l->line.diag.x + kFar * c, *y2 = l->line.diag.y + kFar * s;
        break;
    }
    }
}

// Second point B of a diagonal line, 20000 units along x (flat lines) or y.
void diagSecondPoint(const DiagLine *d, float *bx, float *by)
{
    double c = cos(d->w), s = sin(d->w);
    // Stepping along the axis the line follows more closely keeps the divisor at about 0.707 or
    // more, so a vertical line never divides by zero. At 60 degrees the cosine is 0.5, so y
    // advances by 20000 and x by 20000 * 0.5 / 0.866, about 11547.
    if (fabs(c) > 0.7071067) {
        *bx = d->x + kFar;
        *by = (float)(d->y + kFar * s / c);
    } else {
        *bx = (float)(d->x + kFar * c / s);
        *by = d->y + kFar;
    }
}

bool lineMeet(float ax, float ay, float bx, float by, float cx, float cy, float dx, float dy, float *xs, float *ys)
{
    real x1 = ax, y1 = ay, x2 = bx, y2 = by, x3 = cx, y3 = cy, x4 = dx, y4 = dy;
    real tgsnit = 0.00001f, tgsni1 = 0.1f, sx = 0, sy = 0;
    integer ista = 0;
    gsnit_c_(&x1, &y1, &x2, &y2, &x3, &y3, &x4, &y4, &tgsnit, &tgsni1, &sx, &sy, &ista);
    *xs = sx;
    *ys = sy;
    return ista == 0;
}

// Linear search over the lines whose type bit is in the mask; dir is handed on to
// CharLineDistance. On equal distances the earlier line wins. Without a hit the result is -1, the
// position (0, 0) and the distance -1, so callers have to test the index or the distance before
// using the position.
int32_t nearestIn(const ZynGuidelines *p, float x, float y, int32_t type, int32_t dir, float *xo, float *yo,
                  float *pdist)
{
    int32_t best = -1;
    float bestd = -1, bx = 0, by = 0;
    for (uint32_t i = 0; p->clines.entries && i < p->clines.count; ++i) {
        const CharLine *l = &p->clines.entries[i];
        if (!(l->type & type))
            continue;
        float lx, ly;
        float d = CharLineDistance(l, x, y, dir, &lx, &ly);
        if (d < 0)
            continue;
        if (best < 0 || d < bestd) {
            best = (int32_t)i;
            bestd = d;
            bx = lx;
            by = ly;
        }
    }
    if (xo)
        *xo = best < 0 ? 0 : bx;
    if (yo)
        *yo = best < 0 ? 0 : by;
    if (pdist)
        *pdist = best < 0 ? -1 : bestd;
    return best;
}

int cmpf(double a, double b)
{
    return a < b ? -1 : a > b ? 1 : 0;
}

} // namespace

// The adapter between a CharLineList and the ste functions: it describes the list in *pinfo, or
// with STE_FL_SET stores a changed description back. Storing replaces the entries pointer without
// freeing the previous array, so whoever sets a new array has to release the old one first. Only
// index 0 exists, as there is a single list.
ste_info *CharLineList_info(void *pstruct, size_t index, ste_info *pinfo, int fl)
{
    CharLineList *l = static_cast<CharLineList *>(pstruct);
    if (!l || !pinfo || index != 0)
        return nullptr;
    if (fl & STE_FL_SET) {
        l->count = (uint32_t)pinfo->nstruct;
        l->entries = static_cast<CharLine *>(pinfo->pstruct);
        return pinfo;
    }
    return ste_set(l->count, l->entries, sizeof(CharLine), nullptr, CharLine_comp, nullptr, pinfo);
}

// Orders lines by type and then by their values; entries of type UCGL_NONE sort behind all others.
// Values are compared exactly, so lines that differ by a rounding error are distinct, and a
// diagonal given by another anchor on the same line is not a duplicate.
int CharLine_comp(const void *a, const void *b)
{
    const CharLine *x = static_cast<const CharLine *>(a), *y = static_cast<const CharLine *>(b);
    if (x->type == UCGL_NONE || y->type == UCGL_NONE)
        return (x->type == UCGL_NONE) - (y->type == UCGL_NONE);
    if (x->type != y->type)
        return x->type < y->type ? -1 : 1;
    int c = 0;
    switch (x->type) {
    case UCGL_HORI:
        return cmpf(x->line.hori, y->line.hori);
    case UCGL_VERT:
        return cmpf(x->line.vert, y->line.vert);
    case UCGL_DIAG:
        if ((c = cmpf(x->line.diag.x, y->line.diag.x)) || (c = cmpf(x->line.diag.y, y->line.diag.y)))
            return c;
        return cmpf(x->line.diag.w, y->line.diag.w);
    case UCGL_PARA: {
        const ParaLine &p = x->line.para, &q = y->line.para;
        const float a1[8] = {p.x0, p.y0, p.x1, p.y1, p.s0, p.c0, p.s1, p.c1};
        const float a2[8] = {q.x0, q.y0, q.x1, q.y1, q.s0, q.c0, q.s1, q.c1};
        for (int i = 0; i < 8; ++i)
            if ((c = cmpf(a1[i], a2[i])))
                return c;
        return 0;
    }
    default:
        return 0;
    }
}

void charlineinit(CharLine *pcl)
{
    if (pcl)
        memset(pcl, 0, sizeof *pcl);
}

// Overwrites the entries pointer without freeing it, which makes it fit for raw memory. On an
// object that already holds lines use zynguidelines_exit, which clears them first.
void zynguidelines_init(ZynGuidelines *p)
{
    if (!p)
        return;
    for (int i = 0; i < 8; ++i) {
        p->hlines.horlines[i] = ZYNGL_UNSET;
        p->vlines.lines[i] = ZYNGL_UNSET;
    }
    VertLines &v = p->vlines;
    v.DispLsb = 1;
    v.DispRsb = 1;
    v.DispXmin = v.DispXmax = v.DispCenter = v.DispCenterWidth = 0;
    v.DispEmsquare = v.DispFrame = v.EmsquareSize = v.EmsquareOffsetY = 0;
    v.FrameSize = 90;
    v.ItalicAngle = 0;
    grid_data &g = p->griddata;
    g.grid_method = 2;
    g.x_dist = g.y_dist = 0;
    g.x_num = g.y_num = 10;
    g.origin_x = 1;
    g.inside_em_only = 0;
    p->clines.count = 0;
    p->clines.entries = nullptr;
}

void zynguidelines_clearCharLines(ZynGuidelines *p)
{
    if (!p)
        return;
    free(p->clines.entries);
    p->clines.entries = nullptr;
    p->clines.count = 0;
}

void zynguidelines_exit(ZynGuidelines *p)
{
    if (!p)
        return;
    zynguidelines_clearCharLines(p);
    zynguidelines_init(p);
}

// Replaces the lines of pto; the font-wide lines and the grid settings are not touched. pto is
// emptied before pfrom is read, so the two must be different objects, and after a failed copy pto
// stays empty. A null pfrom simply clears pto.
int zynguidelines_copyCharLines(ZynGuidelines *pto, ZynGuidelines *pfrom)
{
    if (!pto)
        return STE_NO_PSTRUCT_ERR;
    zynguidelines_clearCharLines(pto);
    if (!pfrom)
        return STE_OK;
    ste_info src, dst;
    listView(&src, pfrom);
    int st = ste_copy(&dst, &src, STE_FL_ALL);
    if (st) {
        // Only dst is released here, because src describes the array that pfrom still owns.
        ste_free(&dst, STE_FL_ALL);
        return st;
    }
    CharLineList_info(&pto->clines, 0, &dst, STE_FL_SET);
    return STE_OK;
}

uint32_t numofcharguidelines(const ZynGuidelines *p)
{
    return p ? p->clines.count : 0;
}

ZynGuidelines *CopyGuidelines(const ZynGuidelines *p)
{
    if (!p)
        return nullptr;
    ZynGuidelines *c = static_cast<ZynGuidelines *>(malloc(sizeof(ZynGuidelines)));
    if (!c)
        return nullptr;
    *c = *p;
    // The structure assignment also copied the entries pointer. It is detached before anything can
    // fail, so that the error path and FreeGuidelines never free the array of the source.
    c->clines.entries = nullptr;
    c->clines.count = 0;
    if (p->clines.count && p->clines.entries) {
        c->clines.entries = static_cast<CharLine *>(malloc(p->clines.count * sizeof(CharLine)));
        if (!c->clines.entries) {
            free(c);
            return nullptr;
        }
        memcpy(c->clines.entries, p->clines.entries, p->clines.count * sizeof(CharLine));
        c->clines.count = p->clines.count;
    }
    return c;
}

// Releases the object itself as well and therefore suits the results of CopyGuidelines;
// zynguidelines_exit is the counterpart for an object that lives on.
void FreeGuidelines(ZynGuidelines *p)
{
    if (!p)
        return;
    free(p->clines.entries);
    free(p);
}

void zynguidelines_dumpCharLines(const ZynGuidelines *p)
{
    if (!p)
        return;
    ttMessage("Number of character guidelines = %u:\n", (unsigned)p->clines.count);
    for (uint32_t i = 0; p->clines.entries && i < p->clines.count; ++i) {
        const CharLine *l = &p->clines.entries[i];
        switch (l->type) {
        case UCGL_HORI:
            ttMessage("Horizontal Guideline at y=%f\n", l->line.hori);
            break;
        case UCGL_VERT:
            ttMessage("Vertical Guideline at x=%f\n", l->line.vert);
            break;
        case UCGL_DIAG:
            ttMessage("Diagonal Guideline tru x %f y %f angle %f\n", l->line.diag.x, l->line.diag.y,
                   l->line.diag.w * 180.0 / 3.14159);
            break;
        case UCGL_PARA:
            ttMessage("Parabolic Guideline tru x %f y %f and x %f y %f\n", l->line.para.x0, l->line.para.y0,
                   l->line.para.x1, l->line.para.y1);
            break;
        default:
            ttMessage("Unknown Guideline !!!\n");
            break;
        }
    }
    ttMessage("\n");
}

int zynguidelines_addCharLine(ZynGuidelines *p, const CharLine *pcl)
{
    if (!p)
        return STE_NO_PSTRUCT_ERR;
    if (!pcl)
        return STE_OK;
    ste_info d;
    listView(&d, p);
    // An identical line counts as success without a second entry, so a caller cannot conclude from
    // STE_OK that the count has grown.
    if (ste_lsearch(&d, 0, pcl, nullptr))
        return STE_OK;
    return ste_push_sub(&p->clines, 0, CharLineList_info, pcl);
}

int zynguidelines_addHCharLine(ZynGuidelines *p, float y)
{
    CharLine l;
    charlineinit(&l);
    l.type = UCGL_HORI;
    l.line.hori = y;
    return zynguidelines_addCharLine(p, &l);
}

int zynguidelines_addVCharLine(ZynGuidelines *p, float x)
{
    CharLine l;
    charlineinit(&l);
    l.type = UCGL_VERT;
    l.line.vert = x;
    return zynguidelines_addCharLine(p, &l);
}

int zynguidelines_addDCharLine(ZynGuidelines *p, float x1, float y1, float x2, float y2)
{
    CharLine l;
    charlineinit(&l);
    l.type = UCGL_DIAG;
    l.line.diag.x = x1;
    l.line.diag.y = y1;
    // The angle lies between -pi and pi and keeps the order of the points: (0, 0) to (10, 10)
    // gives pi/4, the reverse order -3pi/4. The same line drawn the other way round is therefore
    // stored as a separate entry.
    l.line.diag.w = atan2((double)y2 - y1, (double)x2 - x1);
    return zynguidelines_addCharLine(p, &l);
}

int zynguidelines_addPCharLine(ZynGuidelines *p, float x1, float y1, float s1, float c1, float x2, float y2,
                               float s2, float c2)
{
    CharLine l;
    charlineinit(&l);
    l.type = UCGL_PARA;
    // The values are assigned by position, so this line depends on the member order of ParaLine:
    // point, sine, cosine, first for the start and then for the end.
    l.line.para = ParaLine{x1, y1, s1, c1, x2, y2, s2, c2};
    return zynguidelines_addCharLine(p, &l);
}

int zynguidelines_removeCharLine(ZynGuidelines *p, float x, float y)
{
    if (!p)
        return STE_OK;
    int32_t i = zynguidelines_nearestCharLine(p, x, y, nullptr);
    return ste_remove_range_sub(&p->clines, 0, CharLineList_info, (size_t)i, 1);
}

int zynguidelines_removeCharLineByIndex(ZynGuidelines *p, int32_t index)
{
    // A negative index has to stop here, since the conversion to size_t would turn it into a huge
    // position.
    if (!p || index < 0)
        return STE_OK;
    return ste_remove_range_sub(&p->clines, 0, CharLineList_info, (size_t)index, 1);
}

// Adds a line of the same kind as the one nearest to (xold, yold), moved to the new position, and
// leaves the original in place. Returns the index of the new line, or of an identical one that
// already existed; -1 when nothing was copied.
int32_t copy_single_guideline(ZynGuidelines *p, float xold, float yold, float xnew, float ynew)
{
    if (!p)
        return -1;
    float dist;
    int32_t i = zynguidelines_nearestCharLine(p, xold, yold, &dist);
    if (dist <= 0 || i < 0 || (uint32_t)i >= p->clines.count)
        return -1;
    // A copy by value, so that it does not depend on the entries array, which the add below may
    // change.
    CharLine l = p->clines.entries[i];
    CharLine n;
    charlineinit(&n);
    switch (l.type) {
    case UCGL_HORI:
        n.type = UCGL_HORI;
        n.line.hori = ynew;
        break;
    case UCGL_VERT:
        n.type = UCGL_VERT;
        n.line.vert = xnew;
        break;
    case UCGL_DIAG: {
        double c = cos(l.line.diag.w), s = sin(l.line.diag.w);
        // The anchor is not the new position itself but a point 20000 units back along the line.
        // For angle 0 and the new position (100, 50) it is (-19900, 50), the second point is
        // (20100, 50), and the angle computed from them is 0 again.
        float x1 = (float)(xnew - kFar * c), y1 = (float)(ynew - kFar * s);
        float x2 = (float)(xnew + kFar * c), y2 = (float)(ynew + kFar * s);
        n.type = UCGL_DIAG;
        n.line.diag.x = x1;
        n.line.diag.y = y1;
        n.line.diag.w = atan2((double)y2 - y1, (double)x2 - x1);
        break;
    }
    case UCGL_PARA: {
        // A parabola moves by the offset between the two positions, as both of its points have to
        // shift together; the end tangents stay the same.
        float dx = xnew - xold, dy = ynew - yold;
        n = l;
        n.line.para.x0 += dx;
        n.line.para.y0 += dy;
        n.line.para.x1 += dx;
        n.line.para.y1 += dy;
        break;
    }
    default:
        return -1;
    }
    if (zynguidelines_addCharLine(p, &n))
        return -1;
    ste_info d;
    listView(&d, p);
    // The index is looked up by value because zynguidelines_addCharLine reports neither the
    // position of the new entry nor that it met a duplicate.
    const CharLine *found = static_cast<const CharLine *>(ste_lsearch(&d, 0, &n, nullptr));
    return found ? (int32_t)(found - p->clines.entries) : -1;
}

// The returned distance may be negative. CharLineDistance needs that sign to step to the correct
// side of the line and takes the absolute value only for its own result.
float diagdist(const DiagLine *pdiag, float x1, float y1, float *pc, float *ps, float *xproj, float *yproj)
{
    real bx, by;
    diagSecondPoint(pdiag, &bx, &by);
    real px = x1, py = y1, ax = pdiag->x, ay = pdiag->y, ab = 0, cf = 0, sf = 0, fx = 0, fy = 0;
    integer ista = 0;
    abstax1_(&px, &py, &ax, &ay, &bx, &by, &ab, &cf, &sf, &fx, &fy, &ista);
    if (pc)
        *pc = cf;
    if (ps)
        *ps = sf;
    if (xproj)
        *xproj = fx;
    if (yproj)
        *yproj = fy;
    return ab;
}

// Samples the curve at steps of 0.05 in its parameter, from -3 to just past 4, and keeps the
// sample closest to the point. The result is then refined by projecting the point onto the
// straight line through that sample and the one before it, so it is an approximation. Returns -1,
// with the outputs untouched, when conpoic finds no control point.
float paradist(const ParaLine *pp, float xx, float yy, float *x_on_gl, float *y_on_gl)
{
    float xc, yc;
    // conpoic takes each cosine before the sine, whereas soparac, gpsnitc and ppsnitc take the
    // sine first.
    if (conpoic(pp->x0, pp->y0, pp->c0, pp->s0, pp->x1, pp->y1, pp->c1, pp->s1, &xc, &yc))
        return -1;
    float t = -3.0f, xp, yp, xs, ys;
    // The extra sample at -3.05 gives the first sample of the loop a predecessor, in case that one
    // turns out to be the closest.
    parapoint(pp->x0, pp->y0, pp->x1, pp->y1, xc, yc, -3.05f, &xp, &yp);
    float bestd = 0, kx = 0, ky = 0, kpx = 0, kpy = 0;
    bool have = false;
    for (;;) {
        parapoint(pp->x0, pp->y0, pp->x1, pp->y1, xc, yc, t, &xs, &ys);
        float d = (xs - xx) * (xs - xx) + (ys - yy) * (ys - yy);
        if (!have || d < bestd) {
            have = true;
            bestd = d;
            kx = xs, ky = ys, kpx = xp, kpy = yp;
            if (x_on_gl)
                *x_on_gl = xs;
            if (y_on_gl)
                *y_on_gl = ys;
        }
        xp = xs;
        yp = ys;
        if (t > 4.0f)
            break;
        t += 0.05f;
    }
    real px = xx, py = yy, ax = kpx, ay = kpy, bx = kx, by = ky, ab = 0, cf = 0, sf = 0, fx = 0, fy = 0;
    integer ista = 0;
    // The projection replaces the raw sample position that the loop stored in the outputs.
    abstax1_(&px, &py, &ax, &ay, &bx, &by, &ab, &cf, &sf, &fx, &fy, &ista);
    if (x_on_gl)
        *x_on_gl = fx;
    if (y_on_gl)
        *y_on_gl = fy;
    return std::fabs(ab);
}

// Distance from the point to the line along the permitted direction: dir 1 moves only in x, 2 only
// in y, and 3 takes the shortest way. Returns -1 when the line cannot be reached like that, for
// example a horizontal line with dir 1. The outputs may be null and are (0, 0) on the early
// failures.
float CharLineDistance(const CharLine *pcl, float x, float y, int32_t dir, float *x_on_gl, float *y_on_gl)
{
    float dx = 0, dy = 0;
    if (!x_on_gl)
        x_on_gl = &dx;
    if (!y_on_gl)
        y_on_gl = &dy;
    *x_on_gl = 0;
    *y_on_gl = 0;
    if (!pcl)
        return -1;
    switch (pcl->type) {
    case UCGL_HORI:
        if (dir != 2 && dir != 3)
            return -1;
        *x_on_gl = x;
        *y_on_gl = pcl->line.hori;
        return std::fabs(y - pcl->line.hori);
    case UCGL_VERT:
        if (dir != 1 && dir != 3)
            return -1;
        *x_on_gl = pcl->line.vert;
        *y_on_gl = y;
        return std::fabs(x - pcl->line.vert);
    case UCGL_DIAG: {
        float c, s, fx, fy;
        float d = diagdist(&pcl->line.diag, x, y, &c, &s, &fx, &fy);
        if (dir == 1) {
            // Near-horizontal lines are refused, since dividing by a tiny sine would throw the hit
            // far away. Otherwise a perpendicular distance of 10 with a sine of 0.5 becomes a
            // horizontal distance of 20. The test on the cosine below does the same for
            // near-vertical lines.
            if (std::fabs(s) <= 0.001f)
                return -1;
            *x_on_gl = x + d / s;
            *y_on_gl = y;
            return std::fabs(d / s);
        }
        if (dir == 2) {
            if (std::fabs(c) <= 0.001f)
                return -1;
            *x_on_gl = x;
            *y_on_gl = y - d / c;
            return std::fabs(d / c);
        }
        *x_on_gl = fx;
        *y_on_gl = fy;
        return std::fabs(d);
    }
    case UCGL_PARA: {
        const ParaLine &p = pcl->line.para;
        if (dir == 1 || dir == 2) {
            float px = x, py = y, xn = 0, yn = 0, dist;
            if (soparac(dir, p.x0, p.y0, p.s0, p.c0, p.x1, p.y1, p.s1, p.c1, &px, &py, &xn, &yn, &dist))
                return -1;
            *x_on_gl = xn;
            *y_on_gl = yn;
            return dist;
        }
        float d = paradist(&p, x, y, x_on_gl, y_on_gl);
        return d < 0 ? -1 : std::fabs(d);
    }
    default:
        return -1;
    }
}

int32_t zynguidelines_nearestCharLine(const ZynGuidelines *p, float x, float y, float *pdist)
{
    if (!p) {
        if (pdist)
            *pdist = -1;
        return 0;
    }
    int32_t i = nearestIn(p, x, y, 15, 3, nullptr, nullptr, pdist);
    // "None found" is reported as the line count, not as -1, so callers must compare the index
    // with the count before using it. A null p gives 0 instead, with the distance -1.
    return i < 0 ? (int32_t)p->clines.count : i;
}

int32_t zynguidelines_nearestCharLineOfType(const ZynGuidelines *p, const ZynGlAdjustParam *par, float x, float y,
                                            int32_t type, float *x_on_gl, float *y_on_gl, float *pdist)
{
    if (x_on_gl)
        *x_on_gl = 0;
    if (y_on_gl)
        *y_on_gl = 0;
    if (pdist)
        *pdist = -1;
    if (!p || !par)
        return -1;
    if (!par->include_hor_font_guidelines)
        return nearestIn(p, x, y, type, par->flags, x_on_gl, y_on_gl, pdist);
    // With font lines included the index refers to this temporary copy. A font line that p does
    // not hold has no entry there, so the returned position is the dependable result, not the
    // index.
    ZynGuidelines *c = CopyGuidelines(p);
    if (!c)
        return -1;
    addFontLines(c);
    int32_t i = nearestIn(c, x, y, type, par->flags, x_on_gl, y_on_gl, pdist);
    FreeGuidelines(c);
    return i;
}

// Gives two points that define the nearest line: far ends for horizontal and vertical lines, the
// anchor and a point 20000 units on for a diagonal. For a parabola they are its two defining
// points, without the tangents. All four outputs must be non-null; they are zero when the result
// is -1.
int32_t two_points_on_nearest_guideline(const ZynGuidelines *p, float x, float y, float *x1, float *y1, float *x2,
                                        float *y2)
{
    *x1 = *y1 = *x2 = *y2 = 0;
    if (!p)
        return -1;
    float dist;
    int32_t i = zynguidelines_nearestCharLine(p, x, y, &dist);
    if (dist <= 0 || (uint32_t)i >= p->clines.count)
        return -1;
    const CharLine *l = &p->clines.entries[i];
    switch (l->type) {
    case UCGL_HORI:
        *x1 = -kFar, *y1 = l->line.hori, *x2 = kFar, *y2 = l->line.hori;
        break;
    case UCGL_VERT:
        *x1 = l->line.vert, *y1 = -kFar, *x2 = l->line.vert, *y2 = kFar;
        break;
    case UCGL_DIAG:
        *x1 = l->line.diag.x, *y1 = l->line.diag.y;
        *x2 = (float)(l->line.diag.x + kFar * cos(l->line.diag.w));
        *y2 = (float)(l->line.diag.y + kFar * sin(l->line.diag.w));
        break;
    case UCGL_PARA:
        *x1 = l->line.para.x0, *y1 = l->line.para.y0, *x2 = l->line.para.x1, *y2 = l->line.para.y1;
        break;
    default:
        return -1;
    }
    return i;
}

// Appends the crossing points of all pairs of lines, kind by kind, behind the *numinter points
// already present; the caller sets the count to 0 for a fresh list. Returns 1 as soon as a point
// no longer fits, keeping those stored so far. A crossing shared by several pairs is stored once
// for each pair.
int guidelineintersections(const ZynGuidelines *p, float *xi, float *yi, int32_t maxinter, int32_t *numinter)
{
    if (!p || !p->clines.entries || !p->clines.count || !numinter)
        return 0;
    const CharLine *e = p->clines.entries;
    uint32_t n = p->clines.count;
    float xs, ys;
    // 1. horizontal with vertical
    for (uint32_t i = 0; i < n; ++i)
        for (uint32_t j = 0; e[i].type == UCGL_HORI && j < n; ++j)
            if (e[j].type == UCGL_VERT && !store(e[j].line.vert, e[i].line.hori, xi, yi, maxinter, numinter))
                return 1;
    // 2. horizontal or vertical with diagonal
    for (uint32_t i = 0; i < n; ++i) {
        if (e[i].type != UCGL_HORI && e[i].type != UCGL_VERT)
            continue;
        float a1, b1, a2, b2;
        throughPoints(&e[i], &a1, &b1, &a2, &b2);
        for (uint32_t j = 0; j < n; ++j) {
            if (e[j].type != UCGL_DIAG)
                continue;
            float c1, d1, c2, d2;
            throughPoints(&e[j], &c1, &d1, &c2, &d2);
            if (lineMeet(a1, b1, a2, b2, c1, d1, c2, d2, &xs, &ys) && !store(xs, ys, xi, yi, maxinter, numinter))
                return 1;
        }
    }
    // 3. diagonal with every later diagonal
    for (uint32_t i = 0; i < n; ++i) {
        if (e[i].type != UCGL_DIAG)
            continue;
        const DiagLine &a = e[i].line.diag;
        // Starting behind i visits each pair once and never intersects a line with itself. The
        // loop over pairs of parabolas does the same.
        for (uint32_t j = i + 1; j < n; ++j) {
            if (e[j].type != UCGL_DIAG)
                continue;
            const DiagLine &b = e[j].line.diag;
            if (lineMeet(a.x, a.y, (float)(a.x + kFar * cos(a.w)), (float)(a.y + kFar * sin(a.w)), b.x, b.y,
                         (float)(b.x + kFar * cos(b.w)), (float)(b.y + kFar * sin(b.w)), &xs, &ys) &&
                !store(xs, ys, xi, yi, maxinter, numinter))
                return 1;
        }
    }
    // 4. parabolic with straight lines, 5. parabolic with later parabolic
    int last = 0;
    // Sized for the larger case: a line meets a parabola in at most 2 points, but two parabolas
    // can meet in 4. The limits passed to gpsnitc and ppsnitc must not exceed this size.
    float px[4], py[4];
    for (uint32_t i = 0; i < n; ++i) {
        if (e[i].type != UCGL_PARA)
            continue;
        const ParaLine &q = e[i].line.para;
        for (uint32_t j = 0; j < n; ++j) {
            const CharLine &l = e[j];
            float x1, y1, x2, y2;
            if (l.type == UCGL_HORI)
                x1 = -kFar, y1 = l.line.hori, x2 = kFar, y2 = l.line.hori;
            else if (l.type == UCGL_VERT)
                x1 = l.line.vert, y1 = -kFar, x2 = l.line.vert, y2 = kFar;
            else if (l.type == UCGL_DIAG) {
                x1 = l.line.diag.x, y1 = l.line.diag.y;
                diagSecondPoint(&l.line.diag, &x2, &y2);
            } else
                continue;
            int32_t cnt = 0;
            last = gpsnitc(x1, y1, x2, y2, q.x0, q.y0, q.s0, q.c0, q.x1, q.y1, q.s1, q.c1, px, py, 2, &cnt);
            for (int32_t k = 0; k < cnt; ++k)
                if (!store(px[k], py[k], xi, yi, maxinter, numinter))
                    return 1;
        }
    }
    for (uint32_t i = 0; i < n; ++i) {
        if (e[i].type != UCGL_PARA)
            continue;
        const ParaLine &a = e[i].line.para;
        for (uint32_t j = i + 1; j < n; ++j) {
            if (e[j].type != UCGL_PARA)
                continue;
            const ParaLine &b = e[j].line.para;
            int32_t cnt = 0;
            last = ppsnitc(a.x0, a.y0, a.s0, a.c0, a.x1, a.y1, a.s1, a.c1, b.x0, b.y0, b.s0, b.c0, b.x1, b.y1, b.s1,
                           b.c1, px, py, 4, &cnt);
            for (int32_t k = 0; k < cnt; ++k)
                if (!store(px[k], py[k], xi, yi, maxinter, numinter))
                    return 1;
        }
    }
    return last;
}

void zyngladjustparam_init(ZynGlAdjustParam *p)
{
    if (!p)
        return;
    p->flags = ZYNGL_ADJUST_ORTHOGONAL;
    p->include_hor_font_guidelines = 0;
    p->selection_mode = 0;
    p->x_mouse_click = -100000;
    p->y_mouse_click = -100000;
}

// Builds the intersection table for zynguidelines_adjust; any other mode needs none and gets null,
// the same as a failed allocation. The table is a snapshot, so it has to be rebuilt when the lines
// change. The caller releases it with zynguidelines_freeSupInfo.
ZynGlSupInfo *zynguidelines_calcSupInfo(ZynGuidelines *pgl, const ZynGlAdjustParam *par)
{
    if (!pgl || !par || par->flags != ZYNGL_ADJUST_INTERSECTION)
        return nullptr;
    // The zeroed memory matters twice: guidelineintersections starts appending at a count of 0,
    // and zynguidelines_freeSupInfo can clean up after a partial allocation, as free accepts null.
    ZynGlSupInfo *s = static_cast<ZynGlSupInfo *>(calloc(1, sizeof(ZynGlSupInfo)));
    if (!s)
        return nullptr;
    s->max_gl_intersections = ZYNGL_MAX_INTERSECTIONS;
    s->x_gl_intersections = static_cast<float *>(calloc(ZYNGL_MAX_INTERSECTIONS, sizeof(float)));
    s->y_gl_intersections = static_cast<float *>(calloc(ZYNGL_MAX_INTERSECTIONS, sizeof(float)));
    if (!s->x_gl_intersections || !s->y_gl_intersections) {
        zynguidelines_freeSupInfo(&s);
        return nullptr;
    }
    const ZynGuidelines *src = pgl;
    ZynGuidelines *copy = nullptr;
    if (par->include_hor_font_guidelines) {
        copy = CopyGuidelines(pgl);
        if (!copy) {
            zynguidelines_freeSupInfo(&s);
            return nullptr;
        }
        addFontLines(copy);
        src = copy;
    }
    guidelineintersections(src, s->x_gl_intersections, s->y_gl_intersections, s->max_gl_intersections,
                           &s->num_gl_intersections);
    // copy is null when no font lines were requested, which FreeGuidelines ignores.
    FreeGuidelines(copy);
    return s;
}

void zynguidelines_freeSupInfo(ZynGlSupInfo **ppsup)
{
    if (!ppsup || !*ppsup)
        return;
    free((*ppsup)->x_gl_intersections);
    free((*ppsup)->y_gl_intersections);
    free(*ppsup);
    *ppsup = nullptr;
}

// Moves (*px, *py) onto the nearest guide line or intersection. The return value is 0 in every
// case, so a caller that has to know whether the point snapped must compare the coordinates.
int zynguidelines_adjust(float *px, float *py, const ZynGuidelines *pgl, const ZynGlAdjustParam *par,
                         ZynGlSupInfo *psup)
{
    if (!px || !py || !pgl || !par)
        return 0;
    if (par->flags == ZYNGL_ADJUST_INTERSECTION) {
        // Without a table, or with an empty one, the point stays where it is; there is no fallback
        // to the nearest line.
        if (psup && psup->x_gl_intersections && psup->y_gl_intersections && psup->num_gl_intersections > 0) {
            float d;
            int32_t n = psup->num_gl_intersections;
            int32_t i = punextc(px, py, psup->x_gl_intersections, psup->y_gl_intersections, &n, &d);
            if (i >= 0) {
                *px = psup->x_gl_intersections[i];
                *py = psup->y_gl_intersections[i];
            }
        }
        return 0;
    }
    // The mask leaves out lines parallel to the permitted movement: a point moving only
    // horizontally can never reach a horizontal line.
    int32_t type = par->flags == ZYNGL_ADJUST_HORIZONTAL ? (UCGL_VERT | UCGL_DIAG | UCGL_PARA)
                   : par->flags == ZYNGL_ADJUST_VERTICAL ? (UCGL_HORI | UCGL_DIAG | UCGL_PARA)
                                                         : 15;
    float x, y, d;
    if (zynguidelines_nearestCharLineOfType(pgl, par, *px, *py, type, &x, &y, &d) >= 0) {
        *px = x;
        *py = y;
    }
    return 0;
}
