// Mirror and fold of the selected points, their adjustment to the glyph's
// character guidelines, and the walk that hands each ZQ point with a marker
// direction to the glyph view's drawing function.
#include <algorithm>
#include <cmath>
#include <vector>

#include "foldparaminit.h"
#include "kont.h"
#include "rwbops.h"
#include "zqkern.h"
#include "zynguidelines.h"

namespace {

// The checks shared by mirror, fold and guideline adjustment: 1 when the
// operation has something to do, else 0 with *st the result.
bool ready(rwb_data *b, const void *param, int32_t *st)
{
    *st = rwb_check_lkxy(b, 0, 0);
    // No points, no selection array or no parameters give false with *st at 0, so the callers
    // return success without changing anything.
    return *st == 0 && b->zqtot > 0 && b->sel && param;
}

} // namespace

int32_t rwb_mirror_or_fold(rwb_data *prwb, const FoldParam *param)
{
    if (!prwb)
        return RWBS_NO_RWB_DATA;
    if (!param)
        return 0;
    // The choice rests on the numeric order of the modes: those up to this one go to rwb_mirror,
    // which refuses values below its range, and those above it go to rwb_fold.
    return param->mode > FoldModeMirrorTopLeftBottomRight ? rwb_fold(prwb, param) : rwb_mirror(prwb, param);
}

int32_t rwb_mirror(rwb_data *prwb, const FoldParam *param)
{
    if (!prwb)
        return RWBS_NO_RWB_DATA;
    int32_t st;
    if (!ready(prwb, param, &st))
        return st;
    const int32_t mode = param->mode;
    if (mode < FoldModeMirrorLeftRight || mode > FoldModeMirrorTopLeftBottomRight)
        return prwb->ista = RWBS_INVAL_ARG;
    const int32_t n = prwb->zqtot;
    float xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    // The first selected point sets all four limits. Starting from the zeros would pull the origin
    // into the box, turning a selection from 100 to 300 into one from 0 to 300.
    bool any = false;
    for (int32_t i = 0; i < n; ++i) {
        if (!prwb->sel[i])
            continue;
        const float x = prwb->x[i], y = prwb->y[i];
        xmin = any ? std::min(xmin, x) : x;
        xmax = any ? std::max(xmax, x) : x;
        ymin = any ? std::min(ymin, y) : y;
        ymax = any ? std::max(ymax, y) : y;
        any = true;
    }
    for (int32_t i = 0; i < n; ++i) {
        if (!prwb->sel[i])
            continue;
        // The axis is the middle of the selection's own box, so the box stays in place: in a box
        // from 100 to 300, x = 120 becomes 280. A mode that is neither left-right nor top-bottom
        // changes both coordinates, which amounts to a half turn about the centre.
        if (mode != FoldModeMirrorTopBottom)
            prwb->x[i] = (xmin + xmax) - prwb->x[i];
        if (mode != FoldModeMirrorLeftRight)
            prwb->y[i] = (ymin + ymax) - prwb->y[i];
    }
    return prwb->ista = 0;
}

int32_t rwb_fold(rwb_data *prwb, const FoldParam *param)
{
    if (!prwb)
        return RWBS_NO_RWB_DATA;
    int32_t st;
    // An outline that is not of ZQ type is left alone and reported as success, since st is 0 when
    // ready has passed.
    if (!ready(prwb, param, &st) || rwb_kxytype(prwb) != RWBS_KXY_ZQ)
        return st;
    const int32_t zqtot = prwb->zqtot;
    int32_t n = 0;
    for (int32_t i = 0; i < zqtot; ++i)
        n += prwb->sel[i] != 0;
    if (n == 0)
        return prwb->ista = 0;
    // Room for the selection and for whatever the boolean engine gives back
    // (at most one operand's worth of points).
    const size_t room = size_t(std::max<int32_t>(n, KONT_MAXPT)) + 2;
    // The cuts work on these copies of the selected points, so a failing hlspieg_ leaves the
    // outline's points untouched.
    std::vector<shortint> wk(room, 0);
    std::vector<real> wx(room, 0.f), wy(room, 0.f), c0(room, 0.f), s0(room, 0.f), ds(room, 0.f);
    std::vector<real> head(RWB_HEAD_SIZE, 0.f);
    for (int32_t i = 0, j = 0; i < zqtot; ++i)
        if (prwb->sel[i]) {
            wk[j] = prwb->k[i];
            wx[j] = prwb->x[i];
            wy[j] = prwb->y[i];
            ++j;
        }
    integer nn = n;
    real xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    if (n > 0) {
        weite_(wx.data(), &nn, &xmin, &xmax);
        weite_(wy.data(), &nn, &ymin, &ymax);
    }
    head[2] = 3;
    head[3] = 1;
    head[5] = 12;
    head[6] = 1;
    // This word carries the point count into hlspieg_, and the count after the cuts is read from
    // it below.
    head[7] = (real)n;
    head[8] = head[10] = xmax - xmin;
    head[12] = xmin;
    head[13] = xmax;
    head[14] = ymin;
    head[15] = ymax;
    head[16] = 1;
    // The halves kept, in order: 1 lower, 2 upper, 3 left, 4 right.
    static const integer kHalves[8][2] = {{1, 0}, {3, 0}, {2, 0}, {4, 0}, {4, 2}, {3, 2}, {3, 1}, {4, 1}};
    const int32_t mode = param->mode;
    if (mode >= FoldModeFoldBottomToTop && mode <= FoldModeFoldQuadrantIV) {
        // The eight fold modes must be consecutive and in the order of the table's rows. A 0 ends
        // a row early. The row 4, 2 keeps the right half first and then the upper half of that
        // result, because both cuts work on the same arrays.
        for (integer half : kHalves[mode - FoldModeFoldBottomToTop]) {
            if (!half)
                break;
            integer ista = 0;
            hlspieg_(&half, wk.data(), wx.data(), wy.data(), c0.data(), s0.data(), ds.data(), head.data(), &ista);
            if (ista != 0)
                return prwb->ista = 1;
        }
    }
    // The limit keeps the copies below from reading past the work arrays.
    const int32_t nnew = std::min<int32_t>((int32_t)head[7], (int32_t)room);
    // Room first, so that a failure leaves the outline as it was.
    st = rwb_check_lkxy(prwb, 1, zqtot - n + nnew);
    if (st)
        return st;
    // Label 0 marks the old selected points for removal. zombies_ then closes the gaps and returns
    // the number left, and the folded points go behind them. With 20 points, 8 of them selected
    // and 10 coming back, 12 remain and the outline ends with 22.
    for (int32_t i = 0; i < zqtot; ++i)
        if (prwb->sel[i])
            prwb->k[i] = 0;
    integer left = zqtot;
    zombies_(&left, prwb->k, prwb->x, prwb->y);
    std::copy(wk.begin(), wk.begin() + nnew, prwb->k + left);
    std::copy(wx.begin(), wx.begin() + nnew, prwb->x + left);
    std::copy(wy.begin(), wy.begin() + nnew, prwb->y + left);
    return prwb->ista = rwb_copy_kxy(prwb, left + nnew, prwb->k, prwb->x, prwb->y);
}

int32_t rwb_adjust_to_guidelines(rwb_data *prwb, const ZynGuidelines *pgl, const ZynGlAdjustParam *par)
{
    if (!prwb)
        return RWBS_NO_RWB_DATA;
    int32_t st;
    if (!ready(prwb, par, &st) || !pgl)
        return st;
    const int32_t n = prwb->zqtot;
    // Guideline x values are measured from the glyph origin.
    const float xadd = float(prwb->lsb) - prwb->head[12];
    // The support data is worked out once and shared by all adjust calls below, then freed before
    // the return.
    ZynGlSupInfo *sup = zynguidelines_calcSupInfo(const_cast<ZynGuidelines *>(pgl), par);
    float dx = 0, dy = 0;
    const bool whole = par->selection_mode >= 2;
    // A whole selection moves by one offset, taken from the selected point nearest the click. The
    // value -100000 in either coordinate means no click; the offset then stays 0 and no point
    // moves.
    if (whole && par->x_mouse_click != -100000.f && par->y_mouse_click != -100000.f) {
        real px = par->x_mouse_click, py = par->y_mouse_click, dist = 0;
        const integer ip = nearestpointsel(prwb->sel, n, prwb->k, prwb->x, prwb->y, &px, &py, &dist);
        if (ip >= 0 && ip < n) {
            float x = prwb->x[ip] + xadd, y = prwb->y[ip];
            zynguidelines_adjust(&x, &y, pgl, par, sup);
            // If the nearest point goes from x = 198 to 200, dx is 2 and all selected points move
            // by 2, which keeps their shape. In the other mode points are adjusted one by one and
            // may shift against each other.
            dx = x - xadd - prwb->x[ip];
            dy = y - prwb->y[ip];
        }
    }
    for (int32_t i = 0; i < n; ++i) {
        if (!prwb->sel[i])
            continue;
        if (whole) {
            prwb->x[i] += dx;
            prwb->y[i] += dy;
        } else {
            float x = prwb->x[i] + xadd, y = prwb->y[i];
            zynguidelines_adjust(&x, &y, pgl, par, sup);
            prwb->x[i] = x - xadd;
            prwb->y[i] = y;
        }
    }
    zynguidelines_freeSupInfo(&sup);
    return prwb->ista = 0;
}

// Rounding in a division by the length can leave a component slightly above 1 or below -1, outside
// the range of a sine or cosine.
void check_cs(float *px)
{
    if (*px > 1.f)
        *px = 1.f;
    else if (*px < -1.f)
        *px = -1.f;
}

int32_t cntx_mkk(void *cntx, int32_t icnt, int32_t m, int32_t n, int32_t i1, int32_t i38, int32_t idreh,
                 int32_t ilage, const int16_t *k, const float *x, const float *y, const float *c, const float *s,
                 rwb_mak_func fmak)
{
    if (n < m)
        return 0;
    // The sign handed to fmak starts from idreh, or 1 when that is 0, and an odd ilage turns it.
    // It turns once more at i38: idreh -1 with ilage 1 gives 1 along the contour and -1 at its
    // last point.
    float v = idreh != 0 ? float(idreh) : 1.f;
    if (ilage % 2 != 0)
        v = -v;
    const bool closed = i1 != i38 && x[i38] == x[i1] && y[i38] == y[i1];
    for (int32_t i = m; i <= n; ++i) {
        if (i == i38)
            v = -v;
        if (i1 == i38 && i == i1) {
            fmak(cntx, icnt, i, k[i], x[i], y[i], 1.f, 0.f, 1.f, 0.f, v);
            continue;
        }
        // In a closed contour the last point repeats the first, so the neighbour across the seam
        // is one point further in. Taking the repeated point itself would give a vector of no
        // length. In an open contour -1 means no neighbour, and that side adds nothing to the sum
        // below.
        const int32_t prev = i == i1 ? (closed ? i38 - 1 : -1) : i - 1;
        const int32_t next = i == i38 ? (closed ? i1 + 1 : -1) : i + 1;
        const int16_t lab = k[i];
        const bool curve = lab == 14 || lab > 15 ||
                           (lab == 15 && ((prev >= 0 && k[prev] == 14) || (next >= 0 && k[next] == 14)));
        if (curve) {
            float cc = c[i], ss = s[i];
            check_cs(&cc);
            if (cc == 0.f || ss == 0.f) {
                fmak(cntx, icnt, i, lab, x[i], y[i], cc, ss, cc, ss, v);
                continue;
            }
        }
        real cin = 0, sin = 0, cout = 0, sout = 0, d;
        if (prev >= 0) {
            real x1 = x[prev], y1 = y[prev], x2 = x[i], y2 = y[i];
            vekto_(&x1, &y1, &x2, &y2, &d, &cin, &sin);
        }
        if (next >= 0) {
            real x1 = x[i], y1 = y[i], x2 = x[next], y2 = y[next];
            vekto_(&x1, &y1, &x2, &y2, &d, &cout, &sout);
        }
        // The sum of the incoming and outgoing directions points along their bisector: (1, 0) and
        // (0, 1) give (1, 1), scaled to about (0.707, 0.707). Where the path turns straight back
        // the sum vanishes, and (1, 0) is used in place of a division by zero.
        float cb = cin + cout, sb = sin + sout;
        const float len = std::sqrt(cb * cb + sb * sb);
        if (len == 0.f) {
            cb = 1.f;
            sb = 0.f;
        } else {
            cb /= len;
            sb /= len;
        }
        check_cs(&cb);
        check_cs(&sb);
        check_cs(&cout);
        check_cs(&sout);
        fmak(cntx, icnt, i, lab, x[i], y[i], cb, sb, cout, sout, v);
    }
    return 0;
}

int32_t rwb_zqmarker(rwb_data *prwb, void *cntx, rwb_mak_func fmak)
{
    if (!prwb)
        return RWBS_NO_MEMORY;
    const int32_t n = prwb->zqtot;
    if (n <= 0 || !prwb->k)
        return 0;
    std::vector<real> s, c, g, ds, c0, s0;
    try {
        // The arrays cover the whole outline, not one contour, so cntx_mkk can use the same index
        // for them as for the points. A failed allocation becomes a status here and does not leave
        // as an exception.
        for (auto *v : {&s, &c, &g, &ds, &c0, &s0})
            v->assign(size_t(n) + 2, 0.f);
    } catch (...) {
        return RWBS_NO_MEMORY;
    }
    const int32_t ncont = rwb_number_of_contours(prwb);
    for (int32_t ic = 0; ic < ncont; ++ic) {
        int16_t idreh = 0;
        uint16_t ilage = 0, zqnum = 0;
        int32_t koanf = 0;
        // A contour whose header cannot be read, that is empty or that would run past the last
        // point is skipped, and the others are still drawn.
        if (!rwb_contour_header(prwb, ic, 0, &idreh, &ilage, nullptr, &zqnum, &koanf) || zqnum == 0 ||
            koanf + zqnum > n)
            continue;
        // wankko_ takes its bounds counted from 1 and inclusive, while cntx_mkk counts from 0. A
        // contour starting at 10 with 5 points is 11 to 15 for the first and 10 to 14 for the
        // second. A contour of one point skips wankko_, and its entries in c and s stay 0.
        integer a = koanf + 1, e = koanf + zqnum;
        if (e > a)
            wankko_(&a, &e, prwb->k, prwb->x, prwb->y, c.data(), s.data(), g.data(), c0.data(), s0.data(),
                    ds.data());
        const int32_t last = koanf + zqnum - 1;
        cntx_mkk(cntx, ic, koanf, last, koanf, last, idreh, ilage, prwb->k, prwb->x, prwb->y, c.data(), s.data(),
                 fmak);
    }
    return 0;
}
