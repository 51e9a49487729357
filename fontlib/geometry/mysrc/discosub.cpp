// The stem-cut dispatcher: fills the cut records from two located points,
// runs the T- or L-cut and puts the untouched contours behind the new ones.
#include <cstring>
#include <utility>

#include "zqdisco.h"

extern "C" {

// Packs the caller's arrays and the two cut points into one record, picks the cut by the high bits
// of the mode, then finishes each new contour and appends the old ones the cut did not touch. New
// points are counted in lzqneu, so the cut has to come first and the untouched contours last. A
// negative status from the cut or from a copy sets that count back to 0 and refills the new arrays
// with the whole old outline, which leaves the caller's point count valid.
int discosub_(integer *plmaxpu, integer *plkopu, integer *pldrek, integer *plvisko,
              real *pfxmin, real *pfxmax, real *pfymin, real *pfymax, shortint *pskalt,
              shortint *pskneu, real *pfxalt, real *pfxneu, real *pfyalt, real *pfyneu, real *pfc,
              real *pfs, real *pfg, real *pfc0, real *pfs0, real *pfds, integer *plzqtot,
              integer *plbuko, integer *plmode, integer *plovlap, integer *pln1, integer *pln2,
              integer *plk1, integer *plk2, integer *plstat)
{
    ZQARP A;
    STEMCUT C;
    std::memset(&A, 0, sizeof A);
    std::memset(&C, 0, sizeof C);
    A.pfx = pfxalt;
    A.pfy = pfyalt;
    A.psk = pskalt;
    A.pfc = pfc;
    A.pfs = pfs;
    A.pfg = pfg;
    A.pfc0 = pfc0;
    A.pfs0 = pfs0;
    A.pfds = pfds;
    A.plkonte = plkopu;
    A.pldreko = pldrek;
    A.plvisko = plvisko;
    A.pfxmiko = pfxmin;
    A.pfxmako = pfxmax;
    A.pfymiko = pfymin;
    A.pfymako = pfymax;
    A.lmaxpkt = *plmaxpu;
    A.lzqtot = *plzqtot;
    A.lnkont = *plbuko;
    A.pfxneu = pfxneu;
    A.pfyneu = pfyneu;
    A.pskneu = pskneu;
    C.pzqarp = &A;
    // The mode word carries two values: the low 12 bits go to the cut, the rest choose it. 0x1003
    // gives lmode 3 and kind 0x1000.
    C.lmode = *plmode & 0xFFF;
    C.loverlap = *plovlap;
    const integer kind = *plmode & ~0xFFF;
    const bool lcut = kind == 0x2000;
    integer n1 = *pln1, n2 = *pln2, k1 = *plk1, k2 = *plk2;
    // The copy ranges at the end rely on the lower point, and with it the earlier contour, coming
    // first.
    if (n1 > n2) {
        std::swap(n1, n2);
        std::swap(k1, k2);
    }
    const integer zqtot = *plzqtot;
    if (n1 < 1 || n2 > zqtot || k1 < 1 || k2 < 1 || k1 > A.lnkont || k2 > A.lnkont) {
        *plstat = DISCO_SAME;
        return 0;
    }
    auto fill = [&](ZQLOC &l, integer n, integer kc) {
        l.lipkt = n - 1;
        l.likon = kc - 1;
        // Contour ends are 1-based, so the end of the contour before is the 0-based start of this
        // one: ends 4 and 9 give contour 2 the range 4 to 8.
        l.likoa = kc > 1 ? plkopu[kc - 2] : 0;
        l.likoe = plkopu[kc - 1] - 1;
        l.smark = pskalt[n - 1];
        l.fpktx = pfxalt[n - 1];
        l.fpkty = pfyalt[n - 1];
    };
    fill(C.pzqloc[0], n1, k1);
    if (!lcut)
        fill(C.pzqloc[1], n2, k2);
    else
        k2 = k1;
    if (k1 != k2) {
        C.sequalrot = pldrek[k1 - 1] == pldrek[k2 - 1];
        const ZQLOC &P = C.pzqloc[0], &Q = C.pzqloc[1];
        integer a = P.likoa + 1, e = P.likoe + 1, ix;
        // Nesting is tested both ways; the second test runs only if the first did not give -1.
        inaus4_(pfxalt, pfyalt, &a, &e, &pfxalt[Q.lipkt], &pfyalt[Q.lipkt], &ix);
        if (ix != -1) {
            a = Q.likoa + 1;
            e = Q.likoe + 1;
            inaus4_(pfxalt, pfyalt, &a, &e, &pfxalt[P.lipkt], &pfyalt[P.lipkt], &ix);
        }
        C.snested = ix == -1;
    }
    int32_t st;
    if (kind == 0x1000)
        st = tdiscorg(&C);
    else if (kind == 0x2000)
        st = ldiscorg(&C);
    else if (kind == 0) {
        C.loverlap = 0;
        st = tdiscorg(&C);
    } else
        st = DISCO_BADKIND;
    if (st < 0) {
        A.lzqneu = 0;
        if (zqtot > 0) coptoneu(&A, 0, zqtot - 1);
        *plstat = st;
        return 0;
    }
    // start points and straight-line points of the new contours
    integer li = 1, nneu = A.lzqneu;
    for (integer lj = 1; lj <= nneu; ++lj) {
        // lj is 1-based, so pskneu[lj] is the label of the point after it.
        if ((lj < nneu && pskneu[lj] == 12) || lj == nneu) {
            integer ka = li, ke = lj;
            stpcor_(&ka, &ke, pskneu, pfxneu, pfyneu);
            fluger_(&nneu, &ka, &ke, pskneu, pfxneu, pfyneu);
            lj = ke;
            li = ke + 1;
        }
    }
    A.lzqneu = nneu;
    // the untouched contours in their old order
    const integer firstP = C.pzqloc[0].likoa, lastP = C.pzqloc[0].likoe;
    const integer firstQ = k2 > 1 ? plkopu[k2 - 2] : 0, lastQ = plkopu[k2 - 1] - 1;
    st = 0;
    if (k1 > 1) st = coptoneu(&A, 0, firstP - 1);
    // Adjacent contours leave nothing between them. With ends 4, 9, 15 and a cut of contours 1 and
    // 3, points 4 to 8 are copied here.
    if (!st && k2 - k1 > 1) st = coptoneu(&A, lastP + 1, firstQ - 1);
    if (!st && lastQ + 1 <= zqtot - 1) st = coptoneu(&A, lastQ + 1, zqtot - 1);
    if (st < 0) {
        A.lzqneu = 0;
        coptoneu(&A, 0, zqtot - 1);
        *plstat = st;
        return 0;
    }
    *plzqtot = A.lzqneu;
    *plstat = st;
    return 0;
}

}  // extern "C"
