// Diagonal stem widths: the diagonal stems of a finished stem record get a
// new width (a factor, a target width or an addition); both edges move
// parallel to themselves, straight neighbours keep their direction and curve
// neighbours follow with a weight fading towards the next curve extreme. The
// character's coordinates change only after every edge has moved.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "stemfind.h"
#include "ttmessage.h"

namespace {

XECS_BUFFCONST ecstem_intbuf_con = {(XEC_INDEX)sizeof(XECS_STEM), 64, 32, 256, 1004};
// Both buffers are module-wide state. ecd_initSt allocates them and ecd_status releases them at
// the end of a run, so two runs of ecdiag must not overlap.
XECS_BUFFADM_STEM ecstem_intbuf_ad = {nullptr, 0, 0};
XECS_BUFFADM_POINT ecpoint_intbuf_ad = {nullptr, 0, 0};

// The text of a code the diagonal stem table does not list.
const char *const ecd_unknown_text = " ecd error: %4u ";

void printPadded(const char *text, int width)
{
    ttMessage("%-*s\n", width, text);
}

// Working copies, indexed like the character's points. The pointer is null until ecd_initSt has
// run, and a contour's coordinates and kinds are filled in when ecd_stemGetPoints meets an edge on
// it.
XECS_POINT *pts() { return ecpoint_intbuf_ad.puadr; }

// The contour (0-based) holding both points, -1 when none.
INDEX commonContour(const ZQFORMAT1 *z, INDEX a, INDEX b)
{
    const CONT_HEAD &ct = z->CTDR;
    for (INDEX k = 0; k < ct.NumOfConts; ++k) {
        RANGE_IND r;
        ZqlGetStartEndOfCont(ct.pContEnd, k, &r);
        if (a >= r.indStart && a <= r.indEnd && b >= r.indStart && b <= r.indEnd) return k;
    }
    return -1;
}

// Signed side of (px, py) relative to the line through (ax, ay) along (dx, dy).
XEC_COORD sideOf(XEC_COORD px, XEC_COORD py, XEC_COORD ax, XEC_COORD ay, XEC_COORD dx, XEC_COORD dy)
{
    // The result is a distance because callers pass a unit direction. For the line through (0, 0)
    // along (1, 0), the point (3, 5) gives 5 and (3, -5) gives -5.
    return (py - ay) * dx - (px - ax) * dy;
}

// Kind 114 is a curve point that followCurve has marked as an extreme for the length of one call.
bool isCurve(XEC_INDEX t) { return t == 14 || t == 114; }

// Mean perpendicular distance between two edges: the longer one is the
// reference; each edge's points from the working copies or the character.
XEC_COORD meanWidth(const ZQFORMAT1 *z, const XECS_VECTOR &a, bool aWork, const XECS_VECTOR &r, bool rWork)
{
    const XECS_VECTOR &ref = r.distance >= a.distance ? r : a;
    const XECS_VECTOR &oth = r.distance >= a.distance ? a : r;
    bool refWork = r.distance >= a.distance ? rWork : aWork, othWork = r.distance >= a.distance ? aWork : rWork;
    auto px = [&](INDEX i, bool w) { return w ? pts()[i].xval : z->ZQC.pX[i]; };
    auto py = [&](INDEX i, bool w) { return w ? pts()[i].yval : z->ZQC.pY[i]; };
    XEC_COORD l, dx, dy;
    ecd_toolsVector(px(ref.front_idx, refWork), py(ref.front_idx, refWork), px(ref.back_idx, refWork),
                    py(ref.back_idx, refWork), &l, &dx, &dy);
    XEC_COORD w1 = sideOf(px(oth.front_idx, othWork), py(oth.front_idx, othWork), px(ref.front_idx, refWork),
                          py(ref.front_idx, refWork), dx, dy);
    XEC_COORD w2 = sideOf(px(oth.back_idx, othWork), py(oth.back_idx, othWork), px(ref.front_idx, refWork),
                          py(ref.front_idx, refWork), dx, dy);
    return (std::fabs(w1) + std::fabs(w2)) / 2;
}

// Curve points from the neighbour of an edge end onward (step +1 after the
// back, -1 before the front) follow the shift n with falling weight, up to
// the next extreme or non-curve point, which stays.
void followCurve(const XECS_VECTOR &v, INDEX from, int step, INDEX anchor, XEC_COORD nx, XEC_COORD ny)
{
    XECS_POINT *p = pts();
    INDEX f = v.cont_anf, c = v.cont_end;
    // The first and closing points are the same place, so a triple across the seam skips one of
    // them. In a contour from 10 to 20, point 10 or 20 gives 19, 20, 11, and point 11 gives 20,
    // 11, 12. The closing point is used because the first may carry kind 12, which isCurve
    // rejects.
    auto triple = [&](INDEX i, INDEX *a, INDEX *m, INDEX *b) {
        *a = i - 1;
        *m = i;
        *b = i + 1;
        if (i == f || i == c) {
            *a = c - 1;
            *m = c;
            *b = f + 1;
        } else if (i == f + 1) {
            *a = c;
        }
    };
    if (c - f >= 3) {
        for (INDEX i = f; i <= c; ++i) {
            INDEX a, m, b;
            triple(i, &a, &m, &b);
            if (!isCurve(p[a].ZQtype) || !isCurve(p[m].ZQtype) || !isCurve(p[b].ZQtype)) continue;
            bool ex = (p[m].xval < p[a].xval && p[m].xval < p[b].xval) ||
                      (p[m].xval > p[a].xval && p[m].xval > p[b].xval) ||
                      (p[m].yval < p[a].yval && p[m].yval < p[b].yval) ||
                      (p[m].yval > p[a].yval && p[m].yval > p[b].yval);
            if (ex && p[i].ZQtype == 14) p[i].ZQtype = 114;
        }
    }
    // The run stays inside the contour: forward it stops at the closing
    // point, backward at the first point, so the two stay equal.
    INDEX k = from;
    while (k > f && k < c && p[k].ZQtype == 14) k += step;
    // The run ends at a marked extreme, a non-curve point or an end of the contour. When from is
    // itself such a place, the run is empty and nothing moves.
    INDEX e = k;
    XEC_COORD x3 = p[anchor].xval, y3 = p[anchor].yval, xe = p[e].xval, ye = p[e].yval;
    XEC_COORD mx = std::fabs(xe - x3), my = std::fabs(ye - y3);
    for (INDEX j = from; j != e; j += step) {
        mx = std::fmax(mx, std::fabs(p[j].xval - x3));
        my = std::fmax(my, std::fabs(p[j].yval - y3));
    }
    XEC_COORD sx = xe < x3 ? -1 : 1, sy = ye < y3 ? -1 : 1;
    // Per axis, the weight is the remaining way to the run's end over the largest distance from
    // the anchor. With the anchor at x 0, the end at 100 and nx 10, a point at 20 moves by 8 and
    // one at 80 by 2. sx and sy correct the sign when the end lies on the negative side.
    for (INDEX j = from; j != e; j += step) {
        // An axis without extent has nothing to fade over, and the test keeps zero out of the
        // division.
        if (mx != 0) p[j].xval += nx * sx * (xe - p[j].xval) / mx;
        if (my != 0) p[j].yval += ny * sy * (ye - p[j].yval) / my;
        p[j].flags |= 0x100;
    }
    // The marks must go before returning: ecd_exco recognises a curve neighbour by kind 14 and
    // would miss one left at 114.
    for (INDEX i = f; i <= c; ++i)
        if (p[i].ZQtype == 114) p[i].ZQtype = 14;
}

// Writes one moved edge end and keeps the contour closed. The twin is found by comparing
// coordinates after the write: storing the first point makes p[f] match, so the closing point gets
// the same position, and the other way round.
void storePoint(const XECS_VECTOR &v, INDEX i, XEC_COORD x, XEC_COORD y)
{
    XECS_POINT *p = pts();
    p[i].xval = x;
    p[i].yval = y;
    p[i].flags |= 0x100;
    INDEX f = v.cont_anf, c = v.cont_end;
    if (p[f].xval == x && p[f].yval == y) {
        p[c].xval = x;
        p[c].yval = y;
        p[c].flags |= 0x100;
    }
    if (p[c].xval == x && p[c].yval == y) {
        p[f].xval = x;
        p[f].yval = y;
        p[f].flags |= 0x100;
    }
}

} // namespace

int16_t ecd_toolsVector(XEC_COORD x1, XEC_COORD y1, XEC_COORD x2, XEC_COORD y2, XEC_COORD *length, XEC_COORD *dx,
                        XEC_COORD *dy)
{
    XEC_COORD ex = x2 - x1, ey = y2 - y1, l = std::sqrt(ex * ex + ey * ey);
    // Less than 0.01 counts as no length, and the direction falls back to (1, 0), so callers still
    // get a unit vector.
    if (l < 0.01) {
        *length = 0;
        *dx = 1;
        *dy = 0;
        return 1;
    }
    *length = l;
    *dx = ex / l;
    *dy = ey / l;
    return 1;
}

// The old block is freed first and its content lost, so *pointer must be null or come from the
// heap. The new block is zeroed.
int16_t ecd_memAlloc(void **pointer, size_t size)
{
    ecd_memFree(pointer);
    *pointer = calloc(1, size ? size : 1);
    return *pointer ? 1 : 1001;
}

int16_t ecd_memFree(void **pointer)
{
    if (*pointer) free(*pointer);
    *pointer = nullptr;
    return 1;
}

int16_t ecd_memRealloc(void **pointer, size_t size)
{
    void *p = realloc(*pointer, size ? size : 1);
    if (!p) return 1003;
    *pointer = p;
    return 1;
}

// Grows through a second block, so a failed growth leaves the old block and count as they were.
// After success the elements have moved, and pointers into the old block are dead.
int16_t ecd_memBuffExtend(void **pt_char, XEC_INDEX *elemNumber, const XECS_BUFFCONST *pt_buffc)
{
    if (!*pt_char || *elemNumber == 0) {
        int16_t r = ecd_memAlloc(pt_char, (size_t)pt_buffc->minBuffSize * pt_buffc->elemLength);
        if (r == 1) *elemNumber = pt_buffc->minBuffSize;
        return r;
    }
    uint32_t grown = (uint32_t)*elemNumber + pt_buffc->incrBuffSize;
    // Counts stay within 65535: a count of 65500 with a step of 100 would be 65600 and is refused.
    if (grown > 0xFFFF) return 1001;
    void *block = nullptr;
    int16_t r = ecd_memAlloc(&block, (size_t)grown * pt_buffc->elemLength);
    if (r != 1) return r;
    memcpy(block, *pt_char, (size_t)*elemNumber * pt_buffc->elemLength);
    ecd_memFree(pt_char);
    *pt_char = block;
    *elemNumber = (XEC_INDEX)grown;
    return 1;
}

const char *ecd_errstr(int16_t code)
{
    const char *text = utilStatusText(ECD_STATUS_TABLE, code);
    return text ? text : ecd_unknown_text;
}

// Prints a code once and turns it into 1000, which tells the callers above that it has been
// reported. A 1008 printed here reaches ecd_status as 1000 and is not printed again.
int16_t ecd_err(int16_t code)
{
    if (code == 1000 || code == 1) return code;
    if (utilStatusText(ECD_STATUS_TABLE, code)) {
        printPadded(ecd_errstr(code), 78);
    } else {
        char b[64];
        snprintf(b, sizeof b, ecd_unknown_text, (unsigned)(uint16_t)code);
        printPadded(b, 78);
    }
    return 1000;
}

int16_t ecd_buffSt_release(void)
{
    ecd_memFree(reinterpret_cast<void **>(&ecstem_intbuf_ad.puadr));
    ecstem_intbuf_ad.maxSize = ecstem_intbuf_ad.currSize = 0;
    ecd_memFree(reinterpret_cast<void **>(&ecpoint_intbuf_ad.puadr));
    ecpoint_intbuf_ad.maxSize = ecpoint_intbuf_ad.currSize = 0;
    return 1;
}

// Ends a run whether it succeeded or failed: prints a code not yet reported, such as the 1008 from
// ecd_plaus, and releases both buffers. The caller sees 0 for success and 2 for an error.
int32_t ecd_status(int16_t code)
{
    int32_t r = 0;
    if (code != 1) {
        if (code != 1000) printPadded(ecd_errstr(code), 79);
        r = 2;
    }
    if (ecd_buffSt_release() != 1) r = 3;
    return r;
}

// Mode 0 takes ecfact as a factor, 1 as a target width and 2 as an addition; mode 3 is not
// checked. Result 10 means the change is too small to matter, such as a factor of 1.005, and
// ecdiag then stops with status 0.
int16_t ecd_plaus(XEC_INDEX ecflag, XEC_REAL ecfact)
{
    switch (ecflag) {
    case 1: return (ecfact > 0 && ecfact < 15000) ? 1 : 1008;
    case 2:
        // Written as a negated range so that a NaN, for which both comparisons are false, is
        // refused as well.
        if (!(ecfact > -15000 && ecfact < 15000)) return 1008;
        return (ecfact >= -0.01f && ecfact <= 0.01f) ? 10 : 1;
    case 0:
        if (!(ecfact > 0)) return 1008;
        return (ecfact >= 0.99f && ecfact <= 1.01f) ? 10 : 1;
    default: return 1;
    }
}

int16_t ecd_initSt(const STMFORMAT *stem, const ZQFORMAT1 *zqf1)
{
    int32_t n = stem->STNUM.NumOfStDia + stem->STNUM.NumOfStDCL;
    if (n <= 0) return ecd_err(1007);
    XEC_INDEX size = n > ecstem_intbuf_con.minBuffSize ? (XEC_INDEX)(n > 0xFFFF ? 0xFFFF : n)
                                                        : ecstem_intbuf_con.minBuffSize;
    if (ecd_memAlloc(reinterpret_cast<void **>(&ecstem_intbuf_ad.puadr), (size_t)size * sizeof(XECS_STEM)) != 1)
        return ecd_err(ecstem_intbuf_con.error);
    ecstem_intbuf_ad.maxSize = size;
    ecstem_intbuf_ad.currSize = 0;
    INDEX np = zqf1->ZQC.NumOfPoints;
    // At most 65515 points are accepted, so that the count plus the 20 spare entries stays within
    // 65535.
    if (np <= 0 || np > 0xFFFF - 20 ||
        ecd_memAlloc(reinterpret_cast<void **>(&ecpoint_intbuf_ad.puadr), ((size_t)np + 20) * sizeof(XECS_POINT)) != 1)
        return ecd_err(1011);
    ecpoint_intbuf_ad.maxSize = ecpoint_intbuf_ad.currSize = (XEC_INDEX)np;
    for (INDEX i = 0; i < np; ++i) pts()[i].flags = 0;
    return 1;
}

int16_t ecd_stemGetPoints(const XEC_INDEX *index1, const XEC_INDEX *index2, const ZQFORMAT1 *zqf1)
{
    INDEX a = *index1, b = *index2;
    if (a >= zqf1->ZQC.NumOfPoints || b >= zqf1->ZQC.NumOfPoints) return 1008;
    INDEX k = commonContour(zqf1, a, b);
    if (k < 0) return 1008;
    XECS_POINT *p = pts();
    XEC_INDEX cn = (XEC_INDEX)(k + 1), fa = p[a].flags, fb = p[b].flags;
    // The contour number is stored plus one, so 0 means unused. First use as a front sets 0x1000
    // and as a back 0x2000; a further use adds 0x4000. A front on the first contour holds 0x1001
    // and, used again as a front, 0x5001. ecd_stemGetVector reads these marks to detect shared
    // edges.
    p[a].flags = fa == 0 ? (XEC_INDEX)(cn | 0x1000) : (XEC_INDEX)(fa | 0x5000);
    p[b].flags = fb == 0 ? (XEC_INDEX)(cn | 0x2000) : (XEC_INDEX)(fb | 0x6000);
    RANGE_IND r;
    ZqlGetStartEndOfCont(zqf1->CTDR.pContEnd, k, &r);
    // The whole contour is copied again for each edge on it. This must stay ahead of the moving:
    // ecd_stemGet finishes all stems before ecd_exco moves a point, and a later call would undo
    // the moves.
    for (INDEX i = r.indStart; i <= r.indEnd; ++i) {
        uint32_t pi = zqf1->ZQC.pPointInfo[i];
        p[i].ZQtype = (pi & PI_START) ? 12 : (pi & PI_CORNER) ? 13 : (pi & PI_CURVE) ? 14 : (pi & PI_TANGENT) ? 15 : 99;
        p[i].xval = zqf1->ZQC.pX[i];
        p[i].yval = zqf1->ZQC.pY[i];
    }
    return 1;
}

int16_t ecd_stemGetVector(XEC_INDEX swit, XEC_INDEX *index1, XEC_INDEX *index2, const ZQFORMAT1 *zqf1,
                          XECS_VECTOR *vector)
{
    XECS_VECTOR &v = *vector;
    memset(&v, 0, sizeof v);
    if (swit == 1)
        v.flags = 2;
    else if (swit == 2)
        v.flags = 4;
    else
        return 1008;
    const ZQCOORD &zq = zqf1->ZQC;
    INDEX a = *index1, b = *index2;
    ecd_toolsVector(zq.pX[a], zq.pY[a], zq.pX[b], zq.pY[b], &v.distance, &v.dx, &v.dy);
    INDEX k = commonContour(zqf1, a, b);
    if (k < 0) return 1008;
    v.cont_idx = (XEC_INDEX)(k + 1);
    v.cont_nest = zqf1->CTDR.pContNesting[k] == 0 ? -1 : 1;
    v.cont_glrot = -1;
    v.cont_lcrot = -1;
    XEC_COORD vy = zq.pY[b] - zq.pY[a], vv = vy != 0 ? vy : -(zq.pX[b] - zq.pX[a]);
    XECS_POINT *p = pts();
    // The front is made the lower index. Direction and marks turn with it, since the marks were
    // set for the order in which the ends came in.
    if (b < a) {
        v.cont_lcrot = 1;
        v.dx = -v.dx;
        v.dy = -v.dy;
        XEC_INDEX f = p[a].flags;
        p[a].flags = p[b].flags;
        p[b].flags = f;
        XEC_INDEX t = *index1;
        *index1 = *index2;
        *index2 = t;
    }
    RANGE_IND r;
    ZqlGetStartEndOfCont(zqf1->CTDR.pContEnd, k, &r);
    // An edge end on the first point is moved to its twin, so the point before it is simply one
    // index lower. In a contour from 0 to 10 the ends 0 and 3 become 10 and 3, and ecd_exco finds
    // the neighbours 9 and 4. The marks are copied along because they are read at the new index
    // below.
    if (*index1 == r.indStart) {
        p[r.indEnd].flags = p[*index1].flags;
        *index1 = (XEC_INDEX)r.indEnd;
    }
    if (*index2 == r.indEnd) {
        p[r.indStart].flags = p[*index2].flags;
        *index2 = (XEC_INDEX)r.indStart;
    }
    v.cont_zank = vv * v.cont_nest > 0 ? -1 : 1;
    v.front_idx = *index1;
    v.back_idx = *index2;
    v.cont_anf = (XEC_INDEX)r.indStart;
    v.cont_end = (XEC_INDEX)r.indEnd;
    // Both ends used before gives 0x100, a candidate for a shared edge; one or none leaves an edge
    // of its own. Any other pattern clears the flags, which ecd_stemGet refuses with 1009 or 1010.
    XEC_INDEX F = p[v.front_idx].flags & 0x5000, B = p[v.back_idx].flags & 0x6000;
    if (F == 0x5000 && B == 0x6000)
        v.flags |= 0x101;
    else if ((F == 0x1000 && B == 0x6000) || (F == 0x5000 && B == 0x2000) || (F == 0x1000 && B == 0x2000))
        v.flags |= 1;
    else
        v.flags = 0;
    return 1;
}

int16_t ecd_stemGet(const STMFORMAT *stem, const ZQFORMAT1 *zqf1)
{
    const STEMDAT &d = stem->STDAT;
    XEC_INDEX n = 0;
    for (int32_t i = 0; i < stem->STNUM.NumOfTotSt; ++i) {
        int32_t kind = d.StemChar[i];
        if (kind != STEM_DIA && kind != STEM_CLDIA) continue;
        if (n >= ecstem_intbuf_ad.maxSize) {
            XEC_INDEX size = ecstem_intbuf_ad.maxSize;
            if (ecd_memBuffExtend(reinterpret_cast<void **>(&ecstem_intbuf_ad.puadr), &size, &ecstem_intbuf_con) !=
                1)
                return ecd_err(ecstem_intbuf_con.error);
            ecstem_intbuf_ad.maxSize = size;
        }
        // Taken after the extension, because that moves the buffer.
        XECS_STEM &s = ecstem_intbuf_ad.puadr[n];
        memset(&s, 0, sizeof s);
        s.flags = kind == STEM_DIA ? 1 : 2;
        s.width = (XEC_REAL)d.StemWidth[i];
        INDEX idx[4] = {d.ABSInd1[i], d.ABSInd2[i], d.RELInd1[i], d.RELInd2[i]};
        for (INDEX j : idx)
            if (j < 0 || j >= zqf1->ZQC.NumOfPoints) return ecd_err(1008);
        XEC_INDEX a1 = (XEC_INDEX)idx[0], a2 = (XEC_INDEX)idx[1], r1 = (XEC_INDEX)idx[2], r2 = (XEC_INDEX)idx[3];
        // The order matters: ecd_stemGetVector reads marks that ecd_stemGetPoints has just set,
        // and the relative edge must see those of the absolute one.
        int16_t st = ecd_stemGetPoints(&a1, &a2, zqf1);
        if (st == 1) st = ecd_stemGetVector(1, &a1, &a2, zqf1, &s.absolute);
        if (st == 1) st = ecd_stemGetPoints(&r1, &r2, zqf1);
        if (st == 1) st = ecd_stemGetVector(2, &r1, &r2, zqf1, &s.relative);
        if (st != 1) return ecd_err(st);
        ++n;
    }
    ecstem_intbuf_ad.currSize = n;
    XECS_STEM *sv = ecstem_intbuf_ad.puadr;
    for (XEC_INDEX i = 0; i < n; ++i) {
        XECS_VECTOR *e[2] = {&sv[i].absolute, &sv[i].relative};
        if ((e[0]->flags & 3) != 3) return ecd_err(1009);
        if ((e[1]->flags & 5) != 5) return ecd_err(1010);
        for (XECS_VECTOR *v : e) {
            if (!(v->flags & 0x100)) continue;
            bool owned = false;
            // The two ends may have been used by different stems, so an owner must match in front
            // and back. pred is twice the stem number, plus one for its relative edge: the
            // relative edge of stem 3 gives 7. If several stems match, the last one counts.
            for (XEC_INDEX j = 0; j < i; ++j) {
                const XECS_VECTOR &oa = sv[j].absolute, &orl = sv[j].relative;
                if (oa.front_idx == v->front_idx && oa.back_idx == v->back_idx) {
                    v->pred = (XEC_INDEX)(2 * j);
                    owned = true;
                } else if (orl.front_idx == v->front_idx && orl.back_idx == v->back_idx) {
                    v->pred = (XEC_INDEX)(2 * j + 1);
                    owned = true;
                }
            }
            // A shared edge that no earlier stem owns moves as an edge of its own.
            if (!owned) v->flags &= (XEC_INDEX)~0x100;
        }
    }
    return 1;
}

int16_t ecd_prepar(XEC_INDEX ecflag, XEC_REAL ecfact, const ZQFORMAT1 *zqf1, XECS_STEM *diag)
{
    XECS_VECTOR &A = diag->absolute, &R = diag->relative;
    XECS_STEM *sv = ecstem_intbuf_ad.puadr;
    if (ecflag == 2) {
        A.delta = R.delta = ecfact / 2;
        return 1;
    }
    if (ecflag == 3) {
        A.delta = R.delta = 0;
        return 1;
    }
    if ((A.flags & 3) != 3) return ecd_err(1009);
    // The wanted change of the whole width: a mean of 80 gives 20 for a target of 100, and also
    // for a factor of 1.25.
    auto change = [&](XEC_COORD mean) { return ecflag == 1 ? ecfact - mean : mean * (ecfact - 1); };
    // The owner has already moved this edge by O.delta, so the relative edge gets what is left: a
    // change of 20 with 10 done leaves 10. The width is measured from the owner's place in the
    // character, before that move, or the 10 would count twice.
    if (A.flags & 0x100) {
        if (A.pred & 1) return ecd_err(1009);
        const XECS_VECTOR &O = sv[A.pred / 2].absolute;
        R.delta = (XEC_REAL)(change(meanWidth(zqf1, O, false, R, true)) - O.delta);
        A.delta = 0;
    } else if (R.flags & 0x100) {
        if (!(R.pred & 1)) return ecd_err(1010);
        const XECS_VECTOR &O = sv[R.pred / 2].relative;
        A.delta = (XEC_REAL)(change(meanWidth(zqf1, A, true, O, false)) - O.delta);
        R.delta = 0;
    } else {
        A.delta = R.delta = (XEC_REAL)(change(meanWidth(zqf1, A, true, R, true)) / 2);
    }
    return 1;
}

int16_t ecd_exco(const ZQFORMAT1 *, XECS_VECTOR *vector)
{
    XECS_VECTOR &v = *vector;
    // A shared absolute edge moved with its owner, and a second move would double the shift.
    if ((v.flags & 0x103) == 0x103) return 1;
    XECS_POINT *p = pts();
    INDEX i2 = v.front_idx, i3 = v.back_idx, i1 = i2 - 1, i4 = i3 + 1;
    if (i1 < v.cont_anf) i1 = v.cont_end - 1;
    if (i4 > v.cont_end) i4 = v.cont_anf + 1;
    XEC_COORD dx = v.dx, dy = v.dy, l, u1x, u1y, u4x, u4y;
    ecd_toolsVector(p[i1].xval, p[i1].yval, p[i2].xval, p[i2].yval, &l, &u1x, &u1y);
    ecd_toolsVector(p[i3].xval, p[i3].yval, p[i4].xval, p[i4].yval, &l, &u4x, &u4y);
    XEC_COORD sin1 = std::fabs(u1y * dx - u1x * dy), cos1 = u1y * dy + u1x * dx;
    XEC_COORD sin4 = std::fabs(u4y * dx - u4x * dy), cos4 = u4y * dy + u4x * dx;
    XEC_COORD nx, ny, del = v.delta, ad = std::fabs(del);
    // The shift is delta times the edge's normal, its side chosen by the nesting. An edge along
    // (0, 1) with delta 5 moves to x + 5 for cont_nest 1 and to x - 5 for -1.
    if (v.cont_nest == 1) {
        nx = del * dy;
        ny = -del * dx;
    } else if (v.cont_nest == -1) {
        nx = -del * dy;
        ny = del * dx;
    } else {
        return ecd_err(1006);
    }
    XEC_COORD x2 = p[i2].xval, y2 = p[i2].yval, x3 = p[i3].xval, y3 = p[i3].yval;
    // The edge line before the move, through the front point.
    auto side = [&](XEC_COORD x, XEC_COORD y) { return sideOf(x, y, x2, y2, dx, dy); };
    XEC_COORD n3x = x3, n3y = y3, n2x = x2, n2y = y2;
    if (p[i4].ZQtype == 14) {
        followCurve(v, i4, 1, i3, nx, ny);
        n3x = x3 + nx;
        n3y = y3 + ny;
    } else if (sin4 >= 0.1) {
        // The shifted end slides along the edge until it lies on the neighbour's old line. With
        // the edge along (1, 0), the end at (100, 0), the neighbour at (200, 100) and a shift of
        // (0, 10), the slide is 10 and the end lands on (110, 10). Below a sine of 0.1 the slide
        // would be about ten times the shift or more, so the end stays put.
        XEC_COORD qx = x3 + nx, qy = y3 + ny, f = cos4 / sin4 * ad;
        XEC_COORD sq = side(qx, qy), s4 = side(p[i4].xval, p[i4].yval);
        XEC_COORD g = (sq * s4 >= 0) ? f : -f;
        n3x = qx + g * dx;
        n3y = qy + g * dy;
    }
    if (p[i1].ZQtype == 14) {
        followCurve(v, i1, -1, i2, nx, ny);
        n2x = x2 + nx;
        n2y = y2 + ny;
    } else if (sin1 >= 0.1) {
        XEC_COORD qx = x2 + nx, qy = y2 + ny, f = cos1 / sin1 * ad;
        XEC_COORD sq = side(qx, qy), s1 = side(p[i1].xval, p[i1].yval);
        // The neighbour's direction runs towards the edge here, not away from it, hence the
        // opposite sign.
        XEC_COORD g = (sq * s1 >= 0) ? -f : f;
        n2x = qx + g * dx;
        n2y = qy + g * dy;
    }
    // Both ends are stored last, since the steps above measure from their old positions.
    storePoint(v, i2, n2x, n2y);
    storePoint(v, i3, n3x, n3y);
    return 1;
}

// Contours without a diagonal stem are not written. Clearing cont_idx in the remaining stems makes
// each contour be copied once, but it uses the records up, so nothing that needs the number may
// follow.
int16_t ecd_exit(ZQFORMAT1 *zqf1, XEC_INDEX ndst)
{
    XECS_STEM *sv = ecstem_intbuf_ad.puadr;
    for (XEC_INDEX i = 0; i < ndst; ++i) {
        XECS_VECTOR *e[2] = {&sv[i].absolute, &sv[i].relative};
        for (XECS_VECTOR *v : e) {
            XEC_INDEX c = v->cont_idx;
            if (c == 0) continue;
            for (INDEX j = v->cont_anf; j <= v->cont_end; ++j) {
                zqf1->ZQC.pX[j] = pts()[j].xval;
                zqf1->ZQC.pY[j] = pts()[j].yval;
            }
            for (XEC_INDEX k = i; k < ndst; ++k) {
                if (sv[k].absolute.cont_idx == c) sv[k].absolute.cont_idx = 0;
                if (sv[k].relative.cont_idx == c) sv[k].relative.cont_idx = 0;
            }
        }
    }
    return 1;
}

void ecdiag(XEC_INT *ecfunc, XEC_REAL *ecfact, ZQFORMAT1 *zqf1, STMFORMAT *stem, XEC_INT *ecstat)
{
    *ecstat = 0;
    XEC_INDEX mode = (XEC_INDEX)(*ecfunc & 3);
    int16_t r = ecd_plaus(mode, *ecfact);
    if (r == 10) return;
    if (r == 1) r = ecd_initSt(stem, zqf1);
    if (r == 1) r = ecd_stemGet(stem, zqf1);
    if (r == 1) {
        XEC_INDEX n = ecstem_intbuf_ad.currSize;
        // One stem is moved fully before the next is prepared, because an edge's owner must have
        // its delta set by then. An error ends the loop and skips ecd_exit, so the character stays
        // as it was.
        for (XEC_INDEX i = 0; i < n && r == 1; ++i) {
            XECS_STEM *s = &ecstem_intbuf_ad.puadr[i];
            r = ecd_prepar(mode, *ecfact, zqf1, s);
            if (r == 1) r = ecd_exco(zqf1, &s->absolute);
            if (r == 1) r = ecd_exco(zqf1, &s->relative);
        }
        if (r == 1) r = ecd_exit(zqf1, n);
    }
    *ecstat = ecd_status(r);
}
