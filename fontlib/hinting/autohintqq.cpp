// Autohinting data of a quadratic glyph: the glyph gets a normal contour
// order and start points, is converted to Bezier with an index map and then
// one to one to ZQ for the stem recognizer; the stem records found there are
// mapped back onto the quadratic points, and the font's reference tables
// (no standard widths, the four guide lines) are built beside them.
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "autohintint.h"
#include "ttmessage.h"
#include "zqkern.h"
#include "zynmalloc.h"

namespace {

void release(ZZ_FORMAT **z)
{
    if (!*z) return;
    FreeFORMAT(*z);
    free(*z);
    *z = nullptr;
}

void releaseTables(ZZ_TABLES **t)
{
    if (!*t) return;
    FreeTABLES(*t);
    free(*t);
    *t = nullptr;
}

} // namespace

int32_t autohintqq(float *headqq, int16_t *kheadqq, int32_t *lkheadqq, int16_t *kqq, float *xqq, float *yqq,
                   float *, const AutohintParams *pAHP, ZZ_TABLES **ppzztabs, ZZ_FORMAT **ppzzchar)
{
    if (ppzztabs) *ppzztabs = nullptr;
    if (ppzzchar) *ppzzchar = nullptr;
    int32_t n = (int32_t)headqq[7], nconts = autohintContours(kheadqq);
    AutohintWork wk;
    if (n <= 0 || !wk.alloc(nconts, 2 * n)) return 1;
    std::vector<int16_t> kbe((size_t)2 * n), kheadbe;
    std::vector<float> xbe((size_t)2 * n), ybe((size_t)2 * n), headbe(headqq, headqq + 17);
    std::vector<integer> map((size_t)2 * n);
    // Tangent points become on-curve points, then the starts are corrected.
    for (int32_t c = 0; c < nconts; ++c) {
        integer sense, nesting, a, e;
        if (zq4poic(kheadqq, c, &sense, &nesting, &a, &e) || a < 0 || e >= n) continue;
        for (integer i = a + 1; i <= e; ++i)
            if (kqq[i] == 15) kqq[i] = 13;
        integer a1 = a + 1, e1 = e + 1;
        stpcor_(&a1, &e1, kqq, xqq, yqq);
    }
    autohintOrderContours(kqq, xqq, yqq, n, kheadqq, *lkheadqq, wk);
    nconts = autohintContours(kheadqq);
    integer cap = 2 * n, betot = 0, ista = 0;
    qqtobe1_(kheadqq, kqq, xqq, yqq, kbe.data(), xbe.data(), ybe.data(), map.data(), &cap, &betot, &ista);
    if (ista || betot <= 0) return 1;
    headbe[7] = (float)betot;
    for (int32_t j = 0; j < n; ++j) --map[(size_t)j];
    // The Bezier contour header: the caller's size, but no larger than the
    // header of the contours there are (the header comes out the same; the
    // caller's size is a whole work area, zeroed for every glyph before).
    integer starts = 0;
    for (integer i = 0; i < betot; ++i) starts += kbe[(size_t)i] == 12;
    const integer given = *lkheadqq > 0 ? *lkheadqq : 8, need = std::max<integer>(8, 2 + 6 * starts);
    kheadbe.assign((size_t)std::min(given, need), 0);
    integer lkbe = (integer)kheadbe.size();
    fkhzq_(kbe.data(), xbe.data(), ybe.data(), &betot, kheadbe.data(), &lkbe, &ista);
    if (ista) return 1;
    int32_t ncbe = autohintContours(kheadbe.data());
    if ((size_t)ncbe > wk.nest.size()) {
        wk.nest.resize((size_t)ncbe, 0);
        wk.col.resize((size_t)ncbe, 0);
        wk.rotated.resize((size_t)ncbe, 0);
    }
    if (autohintFindStems(kheadbe.data(), kbe.data(), xbe.data(), ybe.data(), betot, ncbe, pAHP, wk)) return 1;
    ZZ_FORMAT *zq = autohintZQChar(headbe.data(), kheadbe.data(), ncbe, betot, wk);
    if (!zq) {
        ttMessage("alloc format failed !\n");
        return 1;
    }
    int32_t st = autohintStemRecords(zq, kheadbe.data(), pAHP, wk, true);
    ZZ_FORMAT *qq = AllocFORMAT((uint32_t)(nconts > 0 ? nconts : 1), (uint32_t)n);
    if (!qq) {
        ttMessage("AllocImage failed !\n");
        release(&zq);
        return 1;
    }
    zqhead2zzhead(headqq, &qq->CHHD);
    zqdigs2zzdigs(n, kqq, xqq, yqq, &qq->ZQC);
    zqkhead2zzcontdir(kheadqq, &qq->CTDR);
    if (zq->pINSTR) {
        FreeINSTRUCT(&qq->pINSTR);
        int16_t rs = reinstr(zq->pINSTR, &qq->pINSTR, n, map.data());
        if (rs > 0) {
            ttMessage("Bad status reinstr %d\n", rs);
            release(&qq);
            release(&zq);
            return 1;
        }
    }
    release(&zq);
    ZZ_TABLES *tabs = AllocTABLES();
    if (!tabs || AllocRefTab(&tabs->ZZFort, 4) || AllocRefTab(&tabs->ZZFogl, 4)) {
        if (!tabs) ttErrorMessage("malloc failed !\n");
        releaseTables(&tabs);
        release(&qq);
        return 1;
    }
    const float lines[4] = {pAHP->fogl[AutohintKeyCapHeight], pAHP->fogl[AutohintKeyXHeight], 0,
                            pAHP->fogl[AutohintKeyDescender]};
    for (int i = 0; i < 4; ++i) {
        tabs->ZZFogl.asVal[i] = (int16_t)(int32_t)lines[i];
        tabs->ZZFogl.asTol[i] = 0;
    }
    tabs->ZZFogl.sNumOfValues = (pAHP->flags & AutohintFlagIgnoreBaselines) ? 0 : 4;
    if (ppzztabs) *ppzztabs = tabs;
    else releaseTables(&tabs);
    if (ppzzchar) *ppzzchar = qq;
    else release(&qq);
    return st;
}
