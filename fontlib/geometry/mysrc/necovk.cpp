// Classification and relinking of the intersection points: which pieces of
// each operand survive, where the result passes from one operand to the
// other, and the result contours assembled from switch point to switch point.
// The order of the points along each operand (seqpvk_) comes first.
#include "kont.h"

using namespace kont;

namespace {

// Key order of points a and b along operand ib: segment, then position.
bool keyless(integer a, integer b, integer ib)
{
    if (KPCA(a, ib) != KPCA(b, ib)) return KPCA(a, ib) < KPCA(b, ib);
    return DBC(a, ib) < DBC(b, ib);
}

integer tmp[KONT_MAXPC];

}  // namespace

extern "C" {

int seqpvk_(integer *ib)
{
    integer b = *ib;
    integer npu = kont_.npu;
    if (npu < 1) return 0;
    // first group copied unchanged
    integer j = 1;
    while (j < npu && !isexit(KPCK(j, b))) ++j;
    for (integer k = 1; k <= j; ++k) INDSEQ(k, b) = k;
    if (j == 4 && DBC(3, b) < DBC(2, b)) {
        INDSEQ(2, b) = 3;
        INDSEQ(3, b) = 2;
    }
    integer filled = j;
    while (filled < npu) {
        integer a = filled + 1;
        integer e = a + 1;
        while (e < npu && !isexit(KPCK(e, b))) ++e;
        integer m = e - a - 1;
        integer cr[2] = {0, 0};
        if (m >= 1) cr[0] = a + 1;
        if (m >= 2) {
            cr[1] = a + 2;
            if (DBC(a + 2, b) < DBC(a + 1, b)) {
                cr[0] = a + 2;
                cr[1] = a + 1;
            }
        }
        if (m > 2) m = 2;  // cannot happen: the routines give at most two
        integer K = a - 1;
        // entry: after the last old point with a strictly smaller key
        integer ie = 0;
        for (integer q = K; q >= 1; --q)
            if (keyless(INDSEQ(q, b), a, b)) {
                ie = q;
                break;
            }
        // exit: before the first old point after the entry with a larger key
        integer ix = K;
        for (integer q = ie + 1; q <= K; ++q)
            if (keyless(e, INDSEQ(q, b), b)) {
                ix = q - 1;
                break;
            }
        integer ic[2] = {ix, ix};
        integer from = ie + 1;
        for (integer c = 0; c < m; ++c) {
            ic[c] = ix;
            for (integer q = from; q <= ix; ++q)
                if (DBC(INDSEQ(q, b), b) > DBC(cr[c], b)) {
                    ic[c] = q - 1;
                    break;
                }
            from = ic[c] + 1;
        }
        integer n = 0;
        for (integer q = 1; q <= ie; ++q) tmp[n++] = INDSEQ(q, b);
        tmp[n++] = a;
        integer q = ie + 1;
        for (integer c = 0; c < m; ++c) {
            for (; q <= ic[c]; ++q) tmp[n++] = INDSEQ(q, b);
            tmp[n++] = cr[c];
        }
        for (; q <= ix; ++q) tmp[n++] = INDSEQ(q, b);
        tmp[n++] = e;
        for (; q <= K; ++q) tmp[n++] = INDSEQ(q, b);
        for (integer t = 1; t <= n; ++t) INDSEQ(t, b) = tmp[t - 1];
        filled = e;
    }
    return 0;
}

int necovk_(integer *ista)
{
    *ista = 0;
    integer j = kont_.ifunct + 1;
    if (j > 4) j = 4;
    if (j < 1) j = 1;
    static const integer vis[4][2] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
    kont_.ibvis[0] = vis[j - 1][0];
    kont_.ibvis[1] = vis[j - 1][1];
    for (integer c = 1; c <= KONT_MAXCO; ++c) {
        ISCO(c) = ILCO(c) = NWCO(c) = IENCOB(c) = 0;
    }
    kont_.nrc = 0;
    if (kont_.npu > 0) {
        if (kont_.npu > KONT_MAXPC || kont_.nivm > KONT_MAXIV) {
            *ista = 1;
            return 0;
        }
        for (integer i = 1; i <= 2; ++i) {
            seqpvk_(&i);
            for (integer k = 1; k <= kont_.npu; ++k) {
                integer c = KPCC(INDSEQ(k, i), i);
                if (ISCO(c) == 0) ISCO(c) = k;
                ILCO(c) = k;
            }
            for (integer k = 1; k <= kont_.npu; ++k) {
                integer n = INDSEQ(k, i);
                integer e = isexit(KPCK(n, i)) ? 2 : 1;
                integer v = KPCI(n, i);
                if (v < 1 || v > KONT_MAXIV) {
                    *ista = 1;
                    return 0;
                }
                IVIND(v, e, i) = k;
            }
        }
        for (integer i1 = 1; i1 <= LCOB(1); ++i1) {
            if (ISCO(i1) <= 0) continue;
            integer ncl = 0;
            for (integer p = ISCO(i1); p <= ILCO(i1); ++p) {
                integer c2 = KPCC(INDSEQ(p, 1), 2);
                bool seen = false;
                for (integer l = 1; l <= ncl && !seen; ++l) seen = NRGW(l) == c2;
                if (!seen && ncl < KONT_MAXCO) NRGW(++ncl) = c2;
            }
            for (integer l = 1; l <= ncl; ++l) {
                integer i2 = NRGW(l);
                jokovk_(&i1, &i2, ista);
                if (*ista != 0) {
                    *ista = 1;
                    return 0;
                }
            }
        }
        integer ist = 0;
        clivvk_(&ist);
        if (ist != 0) {
            *ista = 1;
            return 0;
        }
        vislvk_();
        visgvk_(&ist);
        if (ist != 0) {
            *ista = 1;
            return 0;
        }
        vihlvk_();
        hikovk_();
        sekovk_();
        wpivvk_();
        wpcovk_(&ist);
        if (ist != 0) {
            *ista = 1;
            return 0;
        }
    }
    kont_.noc = kont_.nrc;
    integer ist = 0;
    icobvk_(&ist);
    if (ist != 0) *ista = 1;
    return 0;
}

}  // extern "C"
