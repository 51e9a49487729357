// The improver's driver: runs the checks switched on in ImproveParam on a
// ZQ, BE or QQ outline, one check at a time with its tolerance, correcting
// or only marking, and hands the marks of the run back.  QQ outlines go
// through their BE form for the checks that only exist for BE.
#include "improver.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "zqimprove.h"
#include "backtoqq.h"
#include "rwbdata.h"
#include "ttmessage.h"
#include "velmotools.h"

namespace {

struct Run {
    int32_t *zqtot;
    int16_t *k;
    float *x, *y;
    int32_t lkxy;
    int16_t *khead;
    int32_t lkhead;
    int32_t ischa3;
    std::vector<int16_t> orgdig;
    std::vector<float> px, py;
    std::vector<int32_t> shape;
    int32_t total = 1000, index = 0, inumb = 0;
    float tol[6];

    void clear() { std::memset(tol, 0, sizeof tol); }
    // Every tolerance slot cleared, then the one the next check reads set.
    Run &set(int slot = -1, float v = 0)
    {
        clear();
        if (slot >= 0) tol[slot] = v;
        return *this;
    }
    void zq1(int32_t g, int32_t n)
    {
        imzq1xx_(&inumb, zqtot, k, x, y, &lkxy, khead, &lkhead, orgdig.data(), &tol[0], &tol[1],
                 &tol[2], &tol[3], px.data(), py.data(), shape.data(), &total, &index, &g, &n,
                 &ischa3);
    }
    void zq2(int32_t g, int32_t n)
    {
        imzq2xx_(&inumb, zqtot, k, x, y, &lkxy, khead, &lkhead, orgdig.data(), &tol[0], &tol[1],
                 &tol[2], &tol[3], &tol[4], &tol[5], px.data(), py.data(), shape.data(), &total,
                 &index, &g, &n, &ischa3);
    }
    void be1(int32_t g, int32_t n)
    {
        imbe1xx_pc(&inumb, zqtot, k, x, y, khead, &lkhead, orgdig.data(), &tol[0], &tol[1],
                   &tol[2], &tol[3], px.data(), py.data(), shape.data(), &total, &index, &g, &n,
                   &ischa3, &lkxy);
    }
    void be2(bool qq, int32_t g, int32_t n)
    {
        (qq ? imqq2xx_pc : imbe2xx_pc)(&inumb, zqtot, k, x, y, khead, &lkhead, orgdig.data(),
                                       &tol[0], &tol[1], &tol[2], &tol[3], &tol[4], &tol[5],
                                       px.data(), py.data(), shape.data(), &total, &index, &g, &n,
                                       &ischa3, &lkxy);
    }
    void header()
    {
        int32_t st;
        fkhzq_(k, x, y, zqtot, khead, &lkhead, &st);
    }
    // The extreme-point check and, when correcting, the division of every
    // contour's sections (only marking leaves the outline as it was).
    void extremes(float tolerance)
    {
        clear();
        tol[0] = tolerance;
        be1(1, 14);
        if (ischa3 == 1) return;
        int32_t n = imkoanz_(khead);
        for (int32_t c = 1; c <= n; ++c) {
            int32_t st;
            float t = tolerance;
            setbeextrema_(zqtot, k, x, y, &lkxy, &c, khead, &lkhead, &t, &st);
        }
    }
};

// Work arrays of the QQ path: the old QQ outline, its BE form and the new QQ
// outline.
struct QqWork {
    std::vector<int16_t> kq, kb, kn;
    std::vector<float> xq, yq, xb, yb, xn, yn;
    int32_t nq = 0, nb = 0, nn = 0;
    bool make(int32_t lkxy)
    {
        try {
            for (auto *v : {&kq, &kb, &kn}) v->assign(lkxy, 0);
            for (auto *v : {&xq, &yq, &xb, &yb, &xn, &yn}) v->assign(lkxy, 0.f);
        } catch (...) {
            return false;
        }
        return true;
    }
};

// Runs check on the BE form of the QQ outline of r and maps the result back
// (the QQ outline stays when either conversion fails).
template <class F>
void via_be(Run &r, QqWork &w, F check)
{
    copykxy(*r.zqtot, r.k, r.x, r.y, &w.nq, w.kq.data(), w.xq.data(), w.yq.data());
    int32_t nbe = 0, st = 0, lk = r.lkxy;
    qqtobe_(r.khead, w.kq.data(), w.xq.data(), w.yq.data(), r.k, r.x, r.y, &lk, &nbe, &st);
    auto restore = [&] {
        copykxy(w.nq, w.kq.data(), w.xq.data(), w.yq.data(), r.zqtot, r.k, r.x, r.y);
        r.header();
    };
    if (st != 0) {
        restore();
        return;
    }
    *r.zqtot = nbe;
    copykxy(nbe, r.k, r.x, r.y, &w.nb, w.kb.data(), w.xb.data(), w.yb.data());
    r.header();
    check();
    if (r.ischa3 == 1) {
        // Only marking: the QQ outline as it was.
        restore();
        return;
    }
    // The fifth header word of each contour survives the way back.
    const int32_t nko = imkoanz_(r.khead);
    std::vector<int16_t> fifth(nko + 1, 0);
    for (int32_t c = 1; c <= nko; ++c) fifth[c] = r.khead[6 * c];
    int32_t nbenew = *r.zqtot;
    w.nn = 0;
    if (backtoqq(&nbenew, r.k, r.x, r.y, &w.nq, w.kq.data(), w.xq.data(), w.yq.data(), &w.nb,
                 w.kb.data(), w.xb.data(), w.yb.data(), &w.nn, w.kn.data(), w.xn.data(),
                 w.yn.data(), r.lkxy) != 0) {
        restore();
        return;
    }
    // A result that lost or split contours or left one open (degenerate
    // pieces the mapping cannot follow) keeps the QQ outline too.
    std::vector<int16_t> nh(r.lkhead > 0 ? r.lkhead : 1, 0);
    int32_t hst, lkh = r.lkhead, qko = 0;
    for (int32_t i = 0; i < w.nq; ++i) qko += w.kq[i] == 12;
    fkhzq_(w.kn.data(), w.xn.data(), w.yn.data(), &w.nn, nh.data(), &lkh, &hst);
    bool sound = hst == 0 && imkoanz_(nh.data()) == qko && w.nn > 0 && w.kn[0] == 12;
    for (int32_t c = 1; sound && c <= qko; ++c) {
        int32_t a, e;
        imbounds(nh.data(), c, &a, &e);
        sound = e > a && w.xn[a - 1] == w.xn[e - 1] && w.yn[a - 1] == w.yn[e - 1];
    }
    if (!sound) {
        restore();
        return;
    }
    copykxy(w.nn, w.kn.data(), w.xn.data(), w.yn.data(), r.zqtot, r.k, r.x, r.y);
    r.header();
    if (imkoanz_(r.khead) == nko)
        for (int32_t c = 1; c <= nko; ++c) r.khead[6 * c] = fifth[c];
}

}  // namespace

extern "C" {

void ImproveParamInit(ImproveParam *p)
{
    if (!p) return;
    std::memset(p, 0, sizeof *p);
    p->max_shift_extrem_pnt_corr = 30;
    p->max_area_tiny_contours = 4;
    p->max_deviation_aligned_lines = 1;
    p->max_dist_double_points = 1;
    p->max_dist_double_contours = 10;
    p->channelize_tolerance = 10;
    p->min_deviation_inflections = 25;
    p->fit_conic_tolerance = 30;
}

int32_t velmo_improver(int32_t kxy_format, float *head, int32_t *zqtot, int16_t *k, float *x,
                       float *y, int32_t lkxy, int16_t *khead, int32_t lkhead, int32_t *select,
                       ImproveParam *p, int32_t bodysize, IdMarks *pmarks)
{
    (void)bodysize;
    // 16-bit point numbers name at most 32,767 points.
    if (!p || !zqtot || *zqtot < 0 || *zqtot > 32767 || *zqtot > lkxy) return 0;
    Run r;
    r.zqtot = zqtot, r.k = k, r.x = x, r.y = y, r.lkxy = lkxy, r.khead = khead, r.lkhead = lkhead;
    r.ischa3 = p->func_exec_displayonly_clear == 0 ? 0 : 1;
    try {
        r.orgdig.resize(lkxy > 0 ? lkxy : 1);
        r.px.assign(r.total, 0.f);
        r.py.assign(r.total, 0.f);
        r.shape.assign(r.total, 0);
    } catch (...) {
        return 0;
    }
    // One initial number per point slot (slots beyond 32,767 share the last).
    for (size_t i = 0; i < r.orgdig.size(); ++i) r.orgdig[i] = (int16_t)(i < 32767 ? i + 1 : 32767);
    r.clear();

    if (p->tiny_contours) r.set(5, p->max_area_tiny_contours / 10000.f).zq2(2, 8);
    // Channelizing moves points and marks nothing: not when only marking.
    if (p->channelize && r.ischa3 == 0) {
        velmo_channelize(kxy_format, head, khead, *zqtot, k, x, y, lkxy, p->channelize_tolerance,
                         0.0, select);
        r.header();
    }

    if (kxy_format == RWBS_KXY_ZQ) {
        if (p->extrem_pnt_corr) r.set(0, p->max_shift_extrem_pnt_corr).zq1(1, 14);
        if (p->aligned_lines) r.set(3, p->max_deviation_aligned_lines).zq1(1, 8);
        if (p->double_points) r.set(2, p->max_dist_double_points).zq1(1, 6);
        if (p->double_contours) r.set(2, p->max_dist_double_contours).zq1(1, 4);
        if (p->sequence_of_contours) r.set().zq1(3, 1);
        if (p->overlaps) r.set().zq1(2, 2), r.zq1(2, 3);
        if (p->open_contours) r.set().be1(1, 5);
        if (p->strt_pnt_corr) r.set().zq2(2, 9);
        if (p->single_tangent_pnt) r.set().zq1(1, 13);
        if (p->tangent_continuity) ttMessage("Correction of tangent_continuity not supported on ZQ format\n");
        // The refit has no marking mode: not when only marking.
        if (p->fit_conic && r.ischa3 == 0) {
            float t = p->fit_conic_tolerance, xc = p->x_click, yc = p->y_click;
            fitconic(zqtot, k, x, y, lkxy, khead, lkhead, &t, select, &xc, &yc);
        }
    } else if (kxy_format == RWBS_KXY_BE) {
        if (p->extrem_pnt_corr) r.extremes(p->max_shift_extrem_pnt_corr);
        if (p->aligned_lines) {
            r.set(3, p->max_deviation_aligned_lines).be1(1, 8);
            r.set(1, p->max_deviation_aligned_lines).be1(1, 13);
        }
        if (p->double_points) r.set(2, p->max_dist_double_points).be1(1, 6);
        if (p->double_contours) r.set(2, p->max_dist_double_contours).be1(1, 4);
        if (p->inflections) r.set(3, p->min_deviation_inflections).be1(1, 12);
        if (p->sequence_of_contours) r.set().be1(3, 1);
        if (p->overlaps) r.set().be1(2, 2), r.be1(2, 3);
        if (p->open_contours) r.set().be1(1, 5);
        if (p->strt_pnt_corr) r.set().be2(false, 2, 9);
        if (p->single_tangent_pnt)
            ttMessage("Correction of single tangent points not supported on BE/QQ format\n");
        if (p->tangent_continuity) r.set().be2(false, 1, 20);
    } else if (kxy_format == RWBS_KXY_QQ) {
        QqWork w;
        if (w.make(lkxy)) {
            if (p->extrem_pnt_corr) via_be(r, w, [&] { r.extremes(p->max_shift_extrem_pnt_corr); });
            if (p->aligned_lines) {
                r.set(3, p->max_deviation_aligned_lines).be1(1, 8);
                via_be(r, w, [&] { r.set(1, p->max_deviation_aligned_lines).be1(1, 13); });
            }
            if (p->double_points) r.set(2, p->max_dist_double_points).be1(1, 6);
            if (p->double_contours) r.set(2, p->max_dist_double_contours).be1(1, 4);
            if (p->sequence_of_contours) via_be(r, w, [&] { r.set().be1(3, 1); });
            if (p->overlaps) via_be(r, w, [&] { r.set().be1(2, 2), r.be1(2, 3); });
            if (p->open_contours) r.set().be1(1, 5);
            if (p->strt_pnt_corr) r.set().be2(true, 2, 9);
            if (p->single_tangent_pnt)
                ttMessage("Correction of single tangent points not supported on BE/QQ format\n");
            if (p->tangent_continuity) via_be(r, w, [&] { r.set().be2(false, 1, 20); });
        }
    } else {
        ttMessage("Unknown Format (no ZQ/BE/QQ) .\n");
    }

    // The header as a fresh build gives it (the refit only updates ranges),
    // each contour keeping its fifth word.
    if (r.ischa3 == 0 && (kxy_format == RWBS_KXY_ZQ || kxy_format == RWBS_KXY_BE ||
                          kxy_format == RWBS_KXY_QQ)) {
        const int32_t nko = imkoanz_(khead);
        std::vector<int16_t> fifth(nko + 1, 0);
        for (int32_t c = 1; c <= nko; ++c) fifth[c] = khead[6 * c];
        r.header();
        if (imkoanz_(khead) == nko)
            for (int32_t c = 1; c <= nko; ++c) khead[6 * c] = fifth[c];
    }

    if (pmarks && pmarks->maxMarks > 0) {
        int32_t n = r.index < pmarks->maxMarks ? r.index : pmarks->maxMarks;
        pmarks->numMarks = n;
        for (int32_t i = 0; i < n; ++i) {
            pmarks->px[i] = r.px[i];
            pmarks->py[i] = r.py[i];
            pmarks->pid[i] = r.shape[i];
        }
    }
    return 0;
}

}  // extern "C"
