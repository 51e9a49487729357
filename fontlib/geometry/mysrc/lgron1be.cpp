// Corner rounding of a Bezier or quadratic outline: converted to ZQ, the selection
// carried over by position, rounded by lgron1ng_ and fitted back onto the
// old Bezier outline (bbe_backtobe with the ZQ outline from before the
// rounding), so that curves away from rounded corners keep their control
// points.
#include "ttmessage.h"
#include "zqround.h"
#include "bbe.h"
#include "zynmalloc.h"

#include <cstdio>
#include <cstring>

namespace {

// The BE (qq false) and QQ rounding share every step but the conversions.
void lgron1(bool qq, integer *irun, real *aprfak, real *headbe, shortint *kheadbe, shortint *kbealt,
            real *xbealt, real *ybealt, integer *lselect, integer *lkxy, real *raus, real *rin,
            real *cu, real *tdo, real *uebst, real *ug, real *og, real *faktx, real *eps,
            integer *ista)
{
    const char *who = qq ? "<lgron1qq>" : "<lgron1be>";
    *ista = 0;
    // The count is stored as a real, so half is added before truncating: 41.9999 gives 42 rather
    // than 41.
    integer betot = (integer)(headbe[7] + 0.5f);
    ZqA1<shortint> HB{kheadbe};
    // The header length is split over two words as 2048 * HB(1) + HB(2) and covers two words plus
    // six per contour: HB(1) = 0 and HB(2) = 20 give 3 contours and lkh = 20.
    integer ncon = ((integer)HB(1) * 2048 + HB(2) - 2) / 6;
    integer lkh = 6 * ncon + 2;
    // Work capacity: at least the tool's 30000 points, and what the ZQ
    // rounding may hand back.
    integer cap = *lkxy > 30000 ? *lkxy : 30000;
    // Has to be settled before the allocations, since cap sizes the point arrays and is also
    // handed on as their limit. With 10000 points and a small lkxy it becomes 40064.
    if (cap < 4 * betot + 64) cap = 4 * betot + 64;
    size_t n = (size_t)cap;
    shortint *khzq = (shortint *)zynmalloc(sizeof(shortint) * (size_t)(lkh + 8));
    shortint *khbe = (shortint *)zynmalloc(sizeof(shortint) * (size_t)(lkh + 8));
    shortint *kzq = (shortint *)zynmalloc(sizeof(shortint) * n);
    real *xzq = (real *)zynmalloc(sizeof(real) * n), *yzq = (real *)zynmalloc(sizeof(real) * n);
    shortint *keke = (shortint *)zynmalloc(sizeof(shortint) * n);
    real *xx = (real *)zynmalloc(sizeof(real) * n), *yy = (real *)zynmalloc(sizeof(real) * n);
    real *t[6];
    for (auto &p : t) p = (real *)zynmalloc(sizeof(real) * n);
    shortint *kbn = (shortint *)zynmalloc(sizeof(shortint) * n);
    real *xbn = (real *)zynmalloc(sizeof(real) * n), *ybn = (real *)zynmalloc(sizeof(real) * n);
    integer *sel = (integer *)zynmalloc(sizeof(integer) * n);
    // Each exit from here on has to run this, as the buffers are plain allocations. The snapshot
    // old is not among them and is freed separately.
    auto release = [&]() {
        fifa(&khzq);
        fifa(&khbe);
        fifa(&kzq);
        fifa(&xzq);
        fifa(&yzq);
        fifa(&keke);
        fifa(&xx);
        fifa(&yy);
        for (auto &p : t) fifa(&p);
        fifa(&kbn);
        fifa(&xbn);
        fifa(&ybn);
        fifa(&sel);
    };
    bool ok = khzq && khbe && kzq && xzq && yzq && keke && xx && yy && kbn &&
              xbn && ybn && sel;
    for (auto &p : t) ok = ok && p;
    if (!ok) {
        ttMessage("%s malloc failed\n", who);
        *ista = 1;
        release();
        return;
    }
    std::memcpy(khbe, kheadbe, sizeof(shortint) * (size_t)lkh);
    // Relabelled in the caller's array itself, because the conversion and later the back-fit both
    // read kbealt.
    for (integer i = 0; i < betot; ++i)
        if (kbealt[i] == 15) kbealt[i] = 13;
    integer zqtot = 0, st = 0;
    if (qq) {
        st = qqtozq(kbealt, xbealt, ybealt, betot, kheadbe, kzq, xzq, yzq, &zqtot, cap);
    } else {
        real one = 1.f;
        betozq_(kheadbe, &one, kbealt, xbealt, ybealt, kzq, xzq, yzq, &cap, &zqtot, &st);
    }
    integer lk = lkh + 8;
    if (st == 0) fkhzq_(kzq, xzq, yzq, &zqtot, khzq, &lk, &st);
    if (st != 0) {
        ttMessage("%s conversion failed\n", who);
        *ista = 1;
        release();
        return;
    }
    real head[17];
    // The rounding rewrites count and extents, so it works on a local copy and headbe stays as it
    // was until success. headbe must hold at least 17 values.
    std::memcpy(head, headbe, sizeof head);
    head[7] = (real)zqtot;
    // Matching is by exact float equality, so a selection carries over only where the conversion
    // leaves the coordinates unchanged. Each ZQ point at that position is marked, so a contour's
    // start and the closing point that repeats it are selected together.
    for (integer i = 0; i < betot; ++i) {
        if (!lselect[i]) continue;
        for (integer q = 0; q < zqtot; ++q)
            if (xzq[q] == xbealt[i] && yzq[q] == ybealt[i]) sel[q] = 1;
    }
    // The ZQ outline before the rounding, the reference of the back-fit.
    STORECHAR *old = storechar_init(0, zqtot, kzq, xzq, yzq, khzq, head);
    if (!old) {
        ttMessage("%s malloc failed\n", who);
        *ista = 1;
        release();
        return;
    }
    // Outline, header, head and sel are all changed in place, which is why old had to be stored
    // first.
    lgron1ng_(irun, aprfak, head, khzq, kzq, xzq, yzq, sel, &cap, keke, xx, yy, t[0], t[1], t[2],
              t[3], t[4], t[5], raus, rin, cu, tdo, uebst, ug, og, faktx, ista);
    integer nnew = 0;
    if (*ista == 0) {
        zqtot = (integer)head[7];
        // Set again because the earlier call received lk by address.
        lk = lkh + 8;
        fkhzq_(kzq, xzq, yzq, &zqtot, khzq, &lk, &st);
        if (st == 0) {
            // The fitted outline goes to kbn, xbn and ybn because the old Bezier points are still
            // being read. It may grow up to cap, which can exceed the caller's arrays, hence the
            // check against lkxy before copying.
            integer inumb = 0;
            (qq ? bbe_backtoqq : bbe_backtobe)(&inumb, &old->zqtot, old->khead, old->k, old->x,
                                               old->y, &zqtot, khzq, kzq, xzq, yzq, &betot, khbe,
                                               kbealt, xbealt, ybealt, &nnew, kbn, xbn, ybn, cap,
                                               eps, &st);
        }
        if (st != 0) *ista = st;
    }
    storechar_free(&old);
    // The caller's arrays hold lkxy points.
    if (*ista == 0 && nnew > *lkxy) *ista = 17;
    // New points and their count reach the caller only here, so after a failure the old
    // coordinates and headbe[7] still belong together.
    if (*ista == 0) {
        std::memcpy(kbealt, kbn, sizeof(shortint) * (size_t)nnew);
        std::memcpy(xbealt, xbn, sizeof(real) * (size_t)nnew);
        std::memcpy(ybealt, ybn, sizeof(real) * (size_t)nnew);
        headbe[7] = (real)nnew;
    } else {
        // Callers see a single failure code: 2 from the rounding and 17 from the size check both
        // end as 1.
        ttMessage("%s %s failed\n", who, qq ? "backqq" : "backbe");
        *ista = 1;
    }
    release();
}

}  // namespace

extern "C" {

// The outcome is reported through ista; the return value is 0 even on failure.
int lgron1be_(integer *irun, real *aprfak, real *headbe, shortint *kheadbe, shortint *kbealt,
              real *xbealt, real *ybealt, integer *lselect, integer *lkxy, real *raus, real *rin,
              real *cu, real *tdo, real *uebst, real *ug, real *og, real *faktx, real *eps,
              integer *idebug, integer *ista)
{
    (void)idebug;  // debug record files are not written by the tools
    lgron1(false, irun, aprfak, headbe, kheadbe, kbealt, xbealt, ybealt, lselect, lkxy, raus, rin,
           cu, tdo, uebst, ug, og, faktx, eps, ista);
    return 0;
}

int lgron1qq_(integer *irun, real *aprfak, real *headqq, shortint *kheadqq, shortint *kqqalt,
              real *xqqalt, real *yqqalt, integer *lselect, integer *lkxy, real *raus, real *rin,
              real *cu, real *tdo, real *uebst, real *ug, real *og, real *faktx, real *eps,
              integer *idebug, integer *ista)
{
    (void)idebug;
    lgron1(true, irun, aprfak, headqq, kheadqq, kqqalt, xqqalt, yqqalt, lselect, lkxy, raus, rin,
           cu, tdo, uebst, ug, og, faktx, eps, ista);
    return 0;
}

}  // extern "C"
