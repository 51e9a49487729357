// The I-disconnector tool's worker: the cut line from the nearest guide
// line, two selected points or the caller; the straight cut on ZQ outlines
// directly, on BE through ZQ at body 15000 and back, on QQ through BE.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "backtoqq.h"
#include "conic2bezier.h"
#include "deletepoints.h"
#include "disconnect.h"
#include "paraguide.h"
#include "ttmessage.h"
#include "zqcontour.h"

namespace {

// Cuts an outline along a straight line and stores the result over the caller's arrays.
// velmo_idisconnector settles the line and then branches by kxy_format: 1 goes straight to
// idiscon_c, 2 to idiscobezier, 4 to idiscoqq, which itself calls idiscobezier, so the three
// formats share one cutter. The cut runs on copies, and the caller's count and points are replaced
// once it has succeeded and fits lkxy. The two workers return 0 on all paths and report through
// ista, while velmo_idisconnector reports through its return value.
enum { kLkhead = 10000, kCuts = 30, kSmallHead = 1002, kSmallTables = 1000, kMaxZq = 30000 };

// The header length is split over two words, the first counting 2048s; after two leading words a
// contour takes six. With khead = {0, 14} this gives (14 - 2) / 6 = 2 contours, with {1, 0} it
// gives 2046 / 6 = 341.
int32_t contourCount(const int16_t *khead) { return (khead[0] * 2048 + khead[1] - 2) / 6; }

}  // namespace

extern "C" {

// Success shows in ista alone: it is 1 from the start and becomes 0 at the very end, together with
// npunewbe. The old points may be altered by the conversion to ZQ, so a caller that still needs
// them passes a copy, as idiscoqq does.
int32_t idiscobezier(int32_t *imode, int32_t *overlap, float *x1, float *y1, float *x2, float *y2,
                     int16_t *kheadbeold, int32_t *npubeold, int16_t *kbeold, float *xbeold,
                     float *ybeold, int32_t *lkxybeold, int32_t *npunewbe, int16_t *kbenew,
                     float *xbenew, float *ybenew, int32_t *lkxybenew, float *eps, int32_t *ista)
{
    *ista = 1;
    // Working size in points, taken from the length of the caller's array and not from the points
    // in use: lkxybeold 500 gives 5000, 4000 is held at 30000.
    const int32_t cap = std::min<int32_t>(10 * *lkxybeold, kMaxZq);
    ZynBlock<int16_t> kh(kSmallHead), kz(cap), kzn(cap);
    ZynBlock<float> xz(cap), yz(cap), xzn(cap), yzn(cap), c(cap), s(cap), g(cap), c0(cap), s0(cap),
        ds(cap);
    ZynBlock<int32_t> ikopu(kSmallTables), lvisko(kSmallTables);
    if (!kh || !kz || !kzn || !xz || !yz || !xzn || !yzn || !c || !s || !g || !c0 || !s0 || !ds ||
        !ikopu || !lvisko)
        return 0;
    real fact = 1.f;
    integer nz = 0, st = 0, maxz = cap, lkh = kSmallHead;
    betozqnostpcor_(kheadbeold, &fact, kbeold, xbeold, ybeold, kz.p, xz.p, yz.p, &maxz, &nz, &st);
    if (st) return 0;
    if (disco_zqprepare(&nz, kz.p, xz.p, yz.p, kh.p, lkh)) return 0;
    integer nko = disco_tables(nz, kz.p, xz.p, yz.p, kSmallTables, ikopu.p, nullptr, lvisko.p,
                               nullptr, nullptr, nullptr, nullptr, c.p, s.p, g.p, c0.p, s0.p, ds.p);
    if (nko < 1) return 0;
    integer filter = 1, ovl = *overlap, npu = nz;
    // npu goes in as the number of ZQ points before the cut and comes back as the number after it;
    // the steps below count on the new value.
    idiscon_c(imode, &filter, x1, y1, x2, y2, &ovl, &npu, &maxz, kz.p, xz.p, yz.p, &nko, ikopu.p,
              lvisko.p, kzn.p, xzn.p, yzn.p, c.p, s.p, g.p, c0.p, s0.p, ds.p, &st);
    if (st) {
        ttMessage("idiscobezier: status idiscon_c %ld\n", (long)st);
        return 0;
    }
    // The cut changes points and contours, so the header is made anew from kzn before backtobe_
    // reads it.
    fkhzq_(kzn.p, xzn.p, yzn.p, &npu, kh.p, &lkh, &st);
    if (st) return 0;
    integer nbe = 0, nold = *npubeold;
    backtobe_(&npu, kh.p, kzn.p, xzn.p, yzn.p, kheadbeold, kbeold, xbeold, ybeold, &nold, kbenew,
              xbenew, ybenew, lkxybenew, &nbe, c.p, s.p, g.p, c0.p, s0.p, ds.p, eps, &st);
    // An empty result counts as a failure too, so ista 0 means at least one point.
    if (st || nbe <= 0) return 0;
    *npunewbe = nbe;
    *ista = 0;
    return 0;
}

// npuqqold and npuqqnew may be the same variable, as in the call from velmo_idisconnector: the old
// count is read at the start and the new one stored at the end. The header passed in is not used,
// because the cut needs one built from the Bezier points.
int32_t idiscoqq(int32_t *imode, int32_t *overlap, float *x1, float *y1, float *x2, float *y2,
                 int16_t *kheadqqold, int32_t *npuqqold, int16_t *kqqold, float *xqqold,
                 float *yqqold, int32_t *lkxyqqold, int32_t *npuqqnew, int16_t *kqqnew,
                 float *xqqnew, float *yqqnew, int32_t *lkxyqqnew, float *eps, int32_t *ista)
{
    (void)kheadqqold;
    *ista = 1;
    const int32_t cap = std::min<int32_t>(2 * *lkxyqqold, kMaxZq);
    std::vector<int16_t> kq(kqqold, kqqold + *npuqqold), kbo(cap), kbn(cap), kbw(cap), kh(kSmallHead);
    std::vector<float> xq(xqqold, xqqold + *npuqqold), yq(yqqold, yqqold + *npuqqold), xbo(cap),
        ybo(cap), xbn(cap), ybn(cap), xbw(cap), ybw(cap);
    // The copies grow from the points in use to cap, since reinsertanchor may add points in place.
    kq.resize(cap);
    xq.resize(cap);
    yq.resize(cap);
    int32_t nq = *npuqqold, nbe = 0;
    // The added anchor points stay in kq until backtoqq has run; deleteanchor takes them out of
    // the result afterwards.
    if (reinsertanchor(&nq, kq.data(), xq.data(), yq.data(), cap) != 0) return 0;
    if (conic2bezier_char(kq.data(), xq.data(), yq.data(), nq, kbo.data(), xbo.data(), ybo.data(),
                          &nbe, cap) != 0)
        return 0;
    integer lkh = kSmallHead, st, bn = nbe;
    fkhzq_(kbo.data(), xbo.data(), ybo.data(), &bn, kh.data(), &lkh, &st);
    if (st) return 0;
    // the conversion to ZQ normalises its input: the reference stays as made
    std::copy(kbo.begin(), kbo.begin() + nbe, kbw.begin());
    std::copy(xbo.begin(), xbo.begin() + nbe, xbw.begin());
    std::copy(ybo.begin(), ybo.begin() + nbe, ybw.begin());
    int32_t bcap = cap, nbn = 0, ist = 1;
    // The cut gets the copies kbw, xbw, ybw. kbo must stay exactly the Bezier form made from kq,
    // because backtoqq receives the two together as the old outline.
    idiscobezier(imode, overlap, x1, y1, x2, y2, kh.data(), &nbe, kbw.data(), xbw.data(), ybw.data(),
                 &bcap, &nbn, kbn.data(), xbn.data(), ybn.data(), &bcap, eps, &ist);
    if (ist) return 0;
    std::vector<int16_t> kr(2 * cap + 16);
    std::vector<float> xr(kr.size()), yr(kr.size());
    int32_t nr = 0, nold = nq, nbo = nbe;
    if (backtoqq(&nbn, kbn.data(), xbn.data(), ybn.data(), &nold, kq.data(), xq.data(), yq.data(),
                 &nbo, kbo.data(), xbo.data(), ybo.data(), &nr, kr.data(), xr.data(), yr.data(),
                 (int32_t)kr.size()) != 0)
        return 0;
    deleteanchor(&nr, kr.data(), xr.data(), yr.data());
    // The size is tested after the anchors are gone, so a result that fits without them is
    // accepted. The output arrays are written after this test.
    if (nr > *lkxyqqnew) return 0;
    std::copy(kr.begin(), kr.begin() + nr, kqqnew);
    std::copy(xr.begin(), xr.begin() + nr, xqqnew);
    std::copy(yr.begin(), yr.begin() + nr, yqqnew);
    *npuqqnew = nr;
    *ista = 0;
    return 0;
}

int32_t velmo_idisconnector(int32_t kxy_format, int32_t imode, const ZynGuidelines *zynguidelines,
                            float *xaddlsb, float *x1, float *y1, float *x2, float *y2,
                            int32_t ioverlap, int32_t *zqtot, int32_t *lkxy, int16_t *k, float *x,
                            float *y, int32_t *select, int32_t bodysize)
{
    if (kxy_format != 1 && kxy_format != 2 && kxy_format != 4) {
        ttMessage("Unknown format %ld\n", (long)kxy_format);
        return 2;
    }
    // n is the number of points in use, cap the length of k, x and y; the cut may add points as
    // long as the result stays within cap.
    const int32_t n = *zqtot, cap = *lkxy;
    if (n <= 0 || n > cap) return 2;
    // bodysize is the divisor of the scaling to 15000 and matters for format 2 alone.
    if (kxy_format == 2 && bodysize <= 0) return 2;
    ZynBlock<int16_t> khead(kLkhead);
    if (!khead) return 1;
    integer lkh = kLkhead, st = 0, tot = n;
    fkhzq_(k, x, y, &tot, khead.p, &lkh, &st);
    if (st) return 1;
    // Two table slots for each contour and at least two in all: three contours give 6, none gives
    // 2.
    const int32_t nko = contourCount(khead.p), tc = 2 * (nko > 0 ? nko : 1);
    ZynBlock<int32_t> ikopu(tc), lvisko(tc);
    ZynBlock<float> c(cap), s(cap), g(cap), c0(cap), s0(cap), ds(cap), xo(cap), yo(cap), xn(cap),
        yn(cap);
    ZynBlock<int16_t> ko(cap), kn(cap);
    if (!ikopu || !lvisko || !c || !s || !g || !c0 || !s0 || !ds || !xo || !yo || !xn || !yn || !ko ||
        !kn)
        return 1;
    // From here on tables, scaling and cut use the copies, so a failure in a later step leaves the
    // caller's outline as it was.
    std::memcpy(ko.p, k, sizeof(int16_t) * n);
    std::memcpy(xo.p, x, sizeof(float) * n);
    std::memcpy(yo.p, y, sizeof(float) * n);
    integer nk = disco_tables(n, ko.p, xo.p, yo.p, tc, ikopu.p, nullptr, lvisko.p, nullptr, nullptr,
                              nullptr, nullptr, kxy_format == 1 ? c.p : nullptr, s.p, g.p, c0.p, s0.p,
                              ds.p);
    if (nk < 1) return 2;
    // the cut line
    float lx1 = *x1, ly1 = *y1, lx2 = *x2, ly2 = *y2;
    // imode and cutmode number the cases differently: 1 stays 1, 2 becomes 3, 3 becomes 2. In the
    // last case the caller's two points are the line as they stand.
    integer cutmode;
    if (imode == 1) {
        float gx1, gy1, gx2, gy2;
        // Guide lines are searched with xaddlsb added to x, and the result is shifted back: with
        // xaddlsb 50 a click at x 200 is looked up at 250, and a guide point at 300 becomes 250 in
        // the outline. Without a guide line the call ends with 0 and an unchanged outline.
        if (two_points_on_nearest_guideline(zynguidelines, *x1 + *xaddlsb, *y1, &gx1, &gy1, &gx2, &gy2) < 0)
            return 0;
        gx1 -= *xaddlsb;
        gx2 -= *xaddlsb;
        integer isb[kCuts];
        real xsb[kCuts], ysb[kCuts];
        integer cnt = 0;
        for (integer cn = 0; cn < nk && cnt < kCuts; ++cn) {
            // ikopu holds the 1-based last point of each contour, so a contour begins one after
            // the previous end: ends 13 and 25 make the second contour 14 to 25. The crossings of
            // all contours share one buffer, and room is what is left of it.
            integer a = cn ? ikopu.p[cn - 1] + 1 : 1, e = ikopu.p[cn], room = kCuts - cnt, got = 0, cst = 0;
            if (kxy_format == 1) {
                lksnit_(ko.p, xo.p, yo.p, c.p, s.p, g.p, &a, &e, &gx1, &gy1, &gx2, &gy2, &isb[cnt],
                        &xsb[cnt], &ysb[cnt], &room, &got, &cst);
            } else {
                // These two searches count points from 0, so 14 to 25 is passed as 13 to 24. They
                // also take the segment list after the coordinates, unlike lksnit_.
                integer a0 = a - 1, e0 = e - 1;
                if (kxy_format == 2)
                    lksnitbe_(ko.p, xo.p, yo.p, &a0, &e0, &gx1, &gy1, &gx2, &gy2, &xsb[cnt], &ysb[cnt],
                              &isb[cnt], &room, &got, &cst);
                else
                    lksnitqq_(ko.p, xo.p, yo.p, &a0, &e0, &gx1, &gy1, &gx2, &gy2, &xsb[cnt], &ysb[cnt],
                              &isb[cnt], &room, &got, &cst);
            }
            // The crossings of such a contour are dropped whole: cnt does not move, so the next
            // contour writes over them.
            if (cst == 2) {
                ttMessage("too many points of intersection for buffer\n");
                continue;
            }
            if (cst == 0) cnt += got;
        }
        if (cnt < 2) {
            ttMessage("not enough intersections\n");
            return 2;
        }
        float ad, bd;
        const int32_t i1 = punextc(x1, y1, xsb, ysb, &cnt, &ad);
        if (i1 < 0) {
            ttMessage("no point found.\n");
            return 2;
        }
        const float sx1 = xsb[i1], sy1 = ysb[i1];
        const integer seg1 = isb[i1];
        // Moving the first crossing far away makes the second search pass it over. Its position
        // and segment must be saved before this.
        xsb[i1] = ysb[i1] = 1000000.f;
        const int32_t i2 = punextc(x1, y1, xsb, ysb, &cnt, &bd);
        if (i2 < 0) {
            ttMessage("no point found.\n");
            return 2;
        }
        // Equal segment numbers mean that both crossings lie on one piece of outline with no point
        // between them, so there is nothing to separate.
        if (isb[i2] == seg1) {
            ttMessage("no digs between points of intersection\n");
            return 2;
        }
        lx1 = sx1;
        ly1 = sy1;
        lx2 = xsb[i2];
        ly2 = ysb[i2];
        // the click to the left of the cut direction: the other way round
        const double cr = ((double)lx2 - lx1) * (*y1 - ly1) - ((double)ly2 - ly1) * (*x1 - lx1);
        // For a line from (0, 0) to (10, 0) and a click at (5, 3), cr is 10 * 3 = 30, so the ends
        // are exchanged and the click then lies to the right.
        if (cr > 0) {
            std::swap(lx1, lx2);
            std::swap(ly1, ly2);
        }
        cutmode = 1;
    } else if (imode == 2) {
        int32_t cnt = 0, sp[2] = {0, 0};
        // Points labelled 12 start a contour, and a closed contour ends on a copy of that place;
        // skipping them keeps one place from counting twice. Counting goes on past two so that the
        // message gives the real number.
        for (int32_t i = 0; i < n; ++i)
            if (select && select[i] && k[i] != 12) {
                if (cnt < 2) sp[cnt] = i;
                ++cnt;
            }
        if (cnt != 2) {
            ttMessage("expected exactly two selected digs, got %ld.\n", (long)cnt);
            return 2;
        }
        lx1 = x[sp[0]];
        ly1 = y[sp[0]];
        lx2 = x[sp[1]];
        ly2 = y[sp[1]];
        cutmode = 3;
    } else if (imode == 3)
        cutmode = 2;
    else
        return 1;
    integer ovl = ioverlap, npu = n;
    if (kxy_format == 1) {
        integer maxp = cap, filter = 0;
        idiscon_c(&cutmode, &filter, &lx1, &ly1, &lx2, &ly2, &ovl, &npu, &maxp, ko.p, xo.p, yo.p, &nk,
                  ikopu.p, lvisko.p, kn.p, xn.p, yn.p, c.p, s.p, g.p, c0.p, s0.p, ds.p, &st);
        if (st) return 1;
    } else if (kxy_format == 4) {
        int32_t ist = 1, lk = cap;
        float eps = 10.f;
        idiscoqq(&cutmode, &ovl, &lx1, &ly1, &lx2, &ly2, khead.p, &npu, ko.p, xo.p, yo.p, &lk, &npu,
                 kn.p, xn.p, yn.p, &lk, &eps, &ist);
        if (ist) return 1;
    } else {
        // With bodysize 1000 the factor is 15: x 400 becomes 6000 and an overlap of 20 becomes
        // 300. The line and the overlap must be scaled along with the points. The overlap loses
        // its fraction: bodysize 2048 turns 20 into 146.
        const float f = 15000.f / (float)bodysize;
        for (int32_t i = 0; i < n; ++i) {
            xo.p[i] *= f;
            yo.p[i] *= f;
        }
        lx1 *= f;
        ly1 *= f;
        lx2 *= f;
        ly2 *= f;
        ovl = (int32_t)(ioverlap * f);
        int32_t ist = 1, lk = cap, nb = n;
        float eps = 10.f;
        idiscobezier(&cutmode, &ovl, &lx1, &ly1, &lx2, &ly2, khead.p, &nb, ko.p, xo.p, yo.p, &lk, &npu,
                     kn.p, xn.p, yn.p, &lk, &eps, &ist);
        if (ist) return 1;
        // The new points go back by the same factor, over the count after the cut and not over n.
        for (int32_t i = 0; i < npu; ++i) {
            xn.p[i] /= f;
            yn.p[i] /= f;
        }
    }
    // Last check before the caller's arrays are overwritten.
    if (npu > cap) return 1;
    std::memcpy(k, kn.p, sizeof(int16_t) * npu);
    std::memcpy(x, xn.p, sizeof(float) * npu);
    std::memcpy(y, yn.p, sizeof(float) * npu);
    *zqtot = npu;
    tot = npu;
    fkhzq_(k, x, y, &tot, khead.p, &lkh, &st);
    // The cut makes new corners, so the smooth and corner labels of a Bezier outline are worked
    // out again. This needs the header just built; without it the labels stay as the cut left
    // them.
    if (kxy_format == 2 && st == 0) autofindsa_(k, x, y, khead.p);
    return 0;
}

}  // extern "C"
