// The retracing through a crossing for BE outlines: through ZQ (keeping
// every anchor), the edge markers moved onto the ZQ points, and back to BE
// with the back-fit.
#include <cstdio>
#include <cstring>

#include "bbe.h"
#include "ttmessage.h"
#include "zqcontour.h"
#include "zqdisco.h"

extern "C" {

// ista is 1 from the start and cleared only at the end, so each early return reports failure and
// leaves num_digs_new alone. The eight edge markers must lie directly behind the outline points in
// the BE arrays, and labels in kbealt may be changed.
int xdisconbezier_(integer *num_contours, integer *num_digs_old, integer *num_digs_new,
                   shortint *kbealt, real *xbealt, real *ybealt, shortint *kbeneu, real *xbeneu,
                   real *ybeneu, integer *lkxybeneu, integer *ista)
{
    *ista = 1;
    const integer nbe = *num_digs_old;
    shortint mk[8];
    real mx[8], my[8];
    for (int j = 0; j < 8; ++j) {
        mk[j] = kbealt[nbe + j];
        mx[j] = xbealt[nbe + j];
        my[j] = ybealt[nbe + j];
    }
    const integer lkh = 2 * (6 * *num_contours + 26), cap = 10 * nbe + 16;
    ZynBlock<shortint> khb(lkh), khz(lkh), kz(cap), kzn(cap);
    ZynBlock<real> xz(cap), yz(cap), xzn(cap), yzn(cap), c(cap), s(cap), g(cap), c0(cap), s0(cap), ds(cap);
    ZynBlock<integer> ends(*num_contours + 20);
    if (!khb || !khz || !kz || !kzn || !xz || !yz || !xzn || !yzn || !c || !s || !g || !c0 || !s0 ||
        !ds || !ends) {
        ttMessage("<xdisconbezier> malloc failed\n");
        return 0;
    }
    // A 15 stays only directly behind a 14: the labels 14, 15 are kept, while 13, 15 becomes 13,
    // 13.
    for (integer i = 1; i < nbe; ++i)
        if (kbealt[i] == 15 && kbealt[i - 1] != 14) kbealt[i] = 13;
    integer st = 0, lk = lkh, nb = nbe;
    fkhzq_(kbealt, xbealt, ybealt, &nb, khb.p, &lk, &st);
    real fact = 1.f;
    // The conversion gets eight slots less than the arrays have, which keeps room for the markers
    // behind the ZQ points.
    integer nz = 0, zcap = cap - 8;
    if (st == 0) betozqnostpcor_(khb.p, &fact, kbealt, xbealt, ybealt, kz.p, xz.p, yz.p, &zcap, &nz, &st);
    if (st != 0) {
        ttMessage("<xdisconbezier> conversion failed\n");
        return 0;
    }
    if (disco_zqprepare(&nz, kz.p, xz.p, yz.p, khz.p, lk)) {
        ttMessage("<xdisconbezier> conversion failed\n");
        return 0;
    }
    // The limit num_contours + 19 leaves one element of ends for the closing zero.
    const int32_t nko = disco_tables(nz, kz.p, xz.p, yz.p, *num_contours + 19, ends.p, nullptr,
                                     nullptr, nullptr, nullptr, nullptr, nullptr, c.p, s.p, g.p,
                                     c0.p, s0.p, ds.p);
    if (nko < 1) {
        ttMessage("<xdisconbezier> conversion failed\n");
        return 0;
    }
    ends.p[nko] = 0;
    real head[17] = {};
    // Keeps the ZQ outline as it was before the cut, which bbe_backtobe takes beside the new
    // outline and the old BE one. From here on each exit has to free it.
    STORECHAR *snap = storechar_init(1, nz, kz.p, xz.p, yz.p, khz.p, head);
    if (!snap) {
        ttMessage("<xdisconbezier> malloc failed\n");
        return 0;
    }
    bool found = true;
    for (int j = 0; j < 8; ++j) {
        integer at = 0;
        // The comparison is exact, so a marker is found only if its coordinates came through the
        // conversion unchanged. The first match counts; its 1-based index, with 0 left for not
        // found, becomes the marker's label.
        for (integer i = 0; i < nz && !at; ++i)
            if (xz.p[i] == mx[j] && yz.p[i] == my[j]) at = i + 1;
        if (!at) {
            ttMessage("<xdisconbezier> point not found ! ");
            found = false;
        } else
            mk[j] = (shortint)at;
        kz.p[nz + j] = mk[j];
        xz.p[nz + j] = mx[j];
        yz.p[nz + j] = my[j];
    }
    // Tested after the loop, so that a message appears for each missing marker.
    if (!found) {
        ttMessage("\n");
        storechar_free(&snap);
        return 0;
    }
    integer nk = nko, ipu = nz, tot = nz + 8, kst = 0;
    kreuza_(&nk, ends.p, kz.p, kzn.p, xz.p, xzn.p, yz.p, yzn.p, &ipu, &tot, &kst);
    if (kst || tot > cap) {
        storechar_free(&snap);
        return 0;
    }
    // The cut labels 113 have to become 13 or 14 before the header is built and the outline goes
    // back to BE.
    xdcor_(&tot, kzn.p, xzn.p, yzn.p);
    fkhzq_(kzn.p, xzn.p, yzn.p, &tot, khz.p, &lk, &st);
    if (st) {
        storechar_free(&snap);
        return 0;
    }
    int32_t one = 1, zold = snap->zqtot, znew = tot, beold = nbe, benew = 0, bst = 0;
    float eps = 10.f;
    bbe_backtobe(&one, &zold, snap->khead, snap->k, snap->x, snap->y, &znew, khz.p, kzn.p, xzn.p,
                 yzn.p, &beold, khb.p, kbealt, xbealt, ybealt, &benew, kbeneu, xbeneu, ybeneu,
                 *lkxybeneu, &eps, &bst);
    storechar_free(&snap);
    if (bst != 0 || benew <= 0) {
        ttMessage("<xdisconbezier> backbe failed\n");
        return 0;
    }
    *num_digs_new = benew;
    *ista = 0;
    return 0;
}

}  // extern "C"
