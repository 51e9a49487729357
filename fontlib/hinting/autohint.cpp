// Type 1 autohinting of a Bezier glyph: contours ordered by containment, a
// one-to-one ZQ copy turned to one rotation sense for the stem recognizer,
// the stems it finds stored as stem records of a container character with
// their indices mapped back, and the records converted into Type 1 hints.
// Also the shared steps of the quadratic driver and the copies of an
// outline store outline into a container character.
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "autohintint.h"
#include "t1hints.h"
#include "ttmessage.h"
#include "zqcontour.h"
#include "zqkern.h"
#include "zynmalloc.h"

namespace {

// Each step here leaves its result in one AutohintWork, which the next step reads. autohint orders
// the contours and rereads the rebuilt header. autohintFindStems then fills the ZQ arrays, the
// stem lists and the rotated flags; autohintZQChar copies the arrays into a character, and
// autohintStemRecords turns the lists into records on it. The steps must run in that order,
// because the stem indices refer to turned contours and only the rotated flags tell how to map
// them back. The storage of a work is borrowed from one static spare set.
enum { RELATIONS = 10000, ORDERMAX = 100 };

int32_t *zeroArray()
{
    return static_cast<int32_t *>(calloc(AUTOHINT_T1_MAX, sizeof(int32_t)));
}

} // namespace

bool AutohintWork::alloc(int32_t nconts, int32_t npoints)
{
    // The vectors throw when memory runs out; the exception ends here and becomes a false result,
    // so the drivers can return a status.
    try {
        // The stem lists are the recognizer's output: it writes the entries
        // of every stem it reports, and only those are read; they are sized,
        // not cleared.
        kind.resize(8 * MAXSTEMS);
        ind.resize(32 * MAXSTEMS);
        xy.resize(64 * MAXSTEMS);
        w.resize(8 * MAXSTEMS);
        // At least one element each, so a glyph without contours still gives the called routines a
        // real array.
        size_t c = nconts > 0 ? (size_t)nconts : 1, n = npoints > 0 ? (size_t)npoints : 1;
        // assign rewrites the elements even when the storage is large enough. It may come from the
        // spare set with the previous glyph's values, and a stale rotated flag would mirror
        // indices of a contour that was never turned.
        nest.assign(c, 0);
        col.assign(c, 0);
        rotated.assign(c, 0);
        kzq.assign(n, 0);
        xzq.assign(n, 0);
        yzq.assign(n, 0);
    } catch (...) {
        ttErrorMessage("malloc failed !\n");
        return false;
    }
    return true;
}

namespace {

// The kept arrays of the autohinting work and whether a work holds them.
struct Spare {
    AutohintArrays arrays;
    bool held = false;
};

Spare &spareWork()
{
    static Spare s;
    return s;
}

} // namespace

AutohintWork::AutohintWork()
{
    Spare &s = spareWork();
    // A work created while another holds the spare set keeps its own empty arrays and allocates
    // for itself.
    if (s.held) return;
    s.held = spare = true;
    // Only the array part is swapped; numStems and css belong to the single work and start fresh.
    std::swap(static_cast<AutohintArrays &>(*this), s.arrays);
}

AutohintWork::~AutohintWork()
{
    // Covers the early returns between recognition and autohintStemRecords. After that function
    // the lists have been reset.
    free(css.Hori.csi);
    free(css.Vert.csi);
    if (!spare) return;
    Spare &s = spareWork();
    // The grown arrays go back before held is cleared, so the next work finds their capacity
    // again.
    std::swap(static_cast<AutohintArrays &>(*this), s.arrays);
    s.held = false;
}

int32_t autohintContours(const int16_t *khead)
{
    // The length is split over two words in base 2048, and the header is 2 words plus 6 per
    // contour. Words {0, 14} give 14 and so 2 contours; {1, 0} gives 2048 and so 341.
    int32_t l = khead[0] * 2048 + khead[1];
    return l >= 2 ? (l - 2) / 6 : 0;
}

void autohintOrderContours(int16_t *k, float *x, float *y, int32_t n, int16_t *khead, int32_t lkhead,
                           AutohintWork &wk)
{
    integer tot = n, koanz = 0, komax = autohintContours(khead) + 1, ista = 0;
    std::vector<integer> nk((size_t)komax + 1, 0);
    fillnk_(k, &tot, &komax, &koanz, nk.data(), &ista);
    // More than 100 contours exceed the relation area: the order stays (mended).
    if (ista || koanz < 2 || koanz > ORDERMAX) return;
    // The relation area has room for 100 times 100 entries, one for each pair of the largest
    // contour count accepted above.
    integer inmax = RELATIONS;
    std::vector<shortint> &inout = wk.inout, &korei = wk.korei;
    std::vector<integer> &ivekt = wk.ivekt;
    inout.resize(RELATIONS);
    korei.resize(ORDERMAX + 10);
    ivekt.resize(ORDERMAX + 10);
    konor_(x, y, nk.data(), &koanz, &tot, &inmax, inout.data(), ivekt.data(), korei.data(), &ista);
    // Leaves before the points are rearranged, so outline and header still match.
    if (ista == 1) return;
    // The work's ZQ arrays are lent as scratch here, so the ordering has to come before
    // autohintFindStems fills them.
    bes313_(k, x, y, nk.data(), &koanz, &tot, korei.data(), wk.xzq.data(), wk.yzq.data(), wk.kzq.data());
    integer lk = lkhead;
    // The points have moved, so the header is rebuilt from them; callers must read the contour
    // count again afterwards.
    fkhzq_(k, x, y, &tot, khead, &lk, &ista);
}

int32_t autohintFindStems(int16_t *khead, int16_t *kbe, float *xbe, float *ybe, int32_t n, int32_t nconts,
                          const AutohintParams *pAHP, AutohintWork &wk)
{
    real one = 1.0f;
    integer cap = n, zqtot = 0, ista = 0;
    bezq121_(khead, &one, kbe, xbe, ybe, wk.kzq.data(), wk.xzq.data(), wk.yzq.data(), &cap, &zqtot, &ista);
    if (ista) ttMessage("status bezq121: %d\n", ista);
    for (int32_t c = 0; c < nconts; ++c) {
        integer sense = 0, nesting = 0, a = 0, e = 0;
        if (zq4poic(khead, c, &sense, &nesting, &a, &e)) continue;
        wk.nest[(size_t)c] = nesting;
        // Mended: the conversion labels a contour of one point as a line
        // point, which joins it to the contour before it; it is a start.
        if (a == e && a >= 0 && a < n) wk.kzq[(size_t)a] = 12;
        // Contours of sense -1 stay as they are; the others are turned and flagged.
        if (sense != -1 && a >= 0 && e < n) {
            // zq4poic gives indices from 0 while umdre_ counts from 1: points 0 to 3 are passed as
            // 1 and 4.
            integer a1 = a + 1, e1 = e + 1;
            umdre_(&a1, &e1, wk.kzq.data(), wk.xzq.data(), wk.yzq.data());
            wk.rotated[(size_t)c] = 1;
        }
    }
    int16_t code = 0, sMax = AutohintWork::MAXSTEMS, st = 0;
    int32_t np = n;
    float body = 15000.0f;
    wk.css = CurStemsStore{};
    lgestem2(&code, &np, wk.nest.data(), wk.col.data(), wk.kzq.data(), wk.xzq.data(), wk.yzq.data(), &wk.numStems,
             wk.xy.data(), wk.w.data(), wk.kind.data(), wk.ind.data(), &sMax, &st, &body, pAHP, &wk.css);
    if (st) {
        ttMessage("status stemerkennung lgestem1:  %d:\n", st);
        return 1;
    }
    // Turning the flagged contours a second time restores the point order of the Bezier outline.
    // The stem indices still count in the turned order, which is why the rotated flags are kept
    // for correct_index.
    for (int32_t c = 0; c < nconts; ++c) {
        integer sense = 0, nesting = 0, a = 0, e = 0;
        if (!wk.rotated[(size_t)c] || zq4poic(khead, c, &sense, &nesting, &a, &e)) continue;
        integer a1 = a + 1, e1 = e + 1;
        umdre_(&a1, &e1, wk.kzq.data(), wk.xzq.data(), wk.yzq.data());
    }
    return 0;
}

ZZ_FORMAT *autohintZQChar(const float *head, int16_t *khead, int32_t nconts, int32_t n, AutohintWork &wk)
{
    // The caller owns the result and releases its contents with FreeFORMAT, then the struct with
    // free.
    ZZ_FORMAT *z = AllocFORMAT((uint32_t)(nconts > 0 ? nconts : 1), (uint32_t)n);
    if (!z) return nullptr;
    zqhead2zzhead(head, &z->CHHD);
    zqdigs2zzdigs(n, wk.kzq.data(), wk.xzq.data(), wk.yzq.data(), &z->ZQC);
    zqkhead2zzcontdir(khead, &z->CTDR);
    return z;
}

int32_t autohintStemRecords(ZZ_FORMAT *z, int16_t *khead, const AutohintParams *pAHP, AutohintWork &wk,
                            bool absolute)
{
    int32_t n = (int32_t)z->ZQC.ulNumOfPoints, st = 0;
    auto insert = [&](int16_t code, uint16_t a, uint16_t r, bool abs) {
        // Both indices are mapped before the insertion, so the duplicate test in insinsbe_stripped
        // compares final point numbers.
        correct_index(&a, wk.rotated.data(), khead);
        correct_index(&r, wk.rotated.data(), khead);
        int16_t rec[4] = {(int16_t)a, (int16_t)r, -1, -1};
        insinsbe_stripped(z, &n, rec, &code, &st);
        if (!absolute) return;
        // Only a straight stem that was really inserted gets its reference record: code 4 leads to
        // code 1, code 5 to code 2.
        if (st == 0 && abs) {
            uint16_t ref = r;
            st = AppInst((uint16_t)(code == 4 ? 1 : 2), &ref, z);
            if (st) ttMessage("Status AppInst %d\n", st);
        } else if (st == 998) {
            // 998 means the record was refused as a duplicate or for a bad index. That is expected
            // here and does not count as a failure.
            st = 0;
        } else if (st) {
            ttMessage("Status insinsbe_stripped %d\n", st);
        }
    };
    if (pAHP->flags & AutohintFlagStraightStems)
        for (int32_t i = 0; i < wk.numStems; ++i) {
            int32_t t = wk.kind[(size_t)i];
            // Stems of zero width and kinds other than horizontal and vertical produce no record.
            if (wk.w[(size_t)i] == 0 || (t != STEM_HOR && t != STEM_VER)) continue;
            // Each stem owns four index entries, of which the first and third are used: stem 3
            // reads entries 12 and 14.
            insert(t == STEM_HOR ? 4 : 5, (uint16_t)wk.ind[4 * (size_t)i], (uint16_t)wk.ind[4 * (size_t)i + 2], true);
        }
    if (pAHP->flags & AutohintFlagCurveStems) {
        for (int32_t i = 0; i < wk.css.Hori.numCurStems; ++i)
            insert(9, (uint16_t)wk.css.Hori.csi[i].IndAbsExtr, (uint16_t)wk.css.Hori.csi[i].IndRelExtr, false);
        for (int32_t i = 0; i < wk.css.Vert.numCurStems; ++i)
            insert(10, (uint16_t)wk.css.Vert.csi[i].IndAbsExtr, (uint16_t)wk.css.Vert.csi[i].IndRelExtr, false);
    }
    fifa(&wk.css.Hori.csi);
    fifa(&wk.css.Vert.csi);
    // The destructor frees these lists too, so the pointers must not survive the release above.
    wk.css = CurStemsStore{};
    return absolute ? st : 0;
}

Autohint_T1_Hints *autohint_alloc_t1_hints(void)
{
    // Zeroed memory makes the array pointers null, so a failure halfway can go through
    // autohint_free_t1_hints, where free ignores the ones not yet allocated.
    Autohint_T1_Hints *h = static_cast<Autohint_T1_Hints *>(calloc(1, sizeof(Autohint_T1_Hints)));
    if (!h) return nullptr;
    int32_t **a[10] = {&h->hintgroup, &h->hinttype, &h->hinttype_cc, &h->hintabs,    &h->hintrel,
                       &h->istart,    &h->iend,     &h->countergroup, &h->hintabs_cc, &h->hintrel_cc};
    for (int32_t **p : a)
        if (!(*p = zeroArray())) {
            autohint_free_t1_hints(&h);
            return nullptr;
        }
    return h;
}

void autohint_free_t1_hints(Autohint_T1_Hints **pp)
{
    // Null and an already released pointer are accepted, since the caller's pointer is cleared at
    // the end.
    if (!pp || !*pp) return;
    Autohint_T1_Hints *h = *pp;
    int32_t *a[10] = {h->hintgroup, h->hinttype,     h->hinttype_cc, h->hintabs,    h->hintrel,
                      h->istart,    h->iend,         h->countergroup, h->hintabs_cc, h->hintrel_cc};
    for (int32_t *p : a) free(p);
    free(h);
    *pp = nullptr;
}

int32_t autohint(float *head, int16_t *khead, int32_t *lkhead, int16_t *kbe, float *xbe, float *ybe, float *bodysize,
                 const AutohintParams *pAHP, Autohint_T1_Hints *ah)
{
    int32_t n = (int32_t)head[7], nconts = autohintContours(khead);
    AutohintWork wk;
    if (n <= 0 || !wk.alloc(nconts, n)) {
        ah->hint_count = ah->hint_group_count = ah->hint_group_count_cc = 0;
        return 1;
    }
    autohintOrderContours(kbe, xbe, ybe, n, khead, *lkhead, wk);
    nconts = autohintContours(khead);
    // The per-contour arrays were sized from the old header; they grow if the rebuilt one counts
    // more contours.
    if ((size_t)nconts > wk.nest.size()) {
        wk.nest.resize((size_t)nconts, 0);
        wk.col.resize((size_t)nconts, 0);
        wk.rotated.resize((size_t)nconts, 0);
    }
    if (autohintFindStems(khead, kbe, xbe, ybe, n, nconts, pAHP, wk)) return 1;
    // Converts from the 15000 unit body to the caller's. With a body size of 1000 the factor is
    // 15, so a cap height of 10500 becomes 700. A body size of 0 keeps the units.
    float faktor = *bodysize != 0 ? 15000.0f / *bodysize : 1.0f;
    int32_t hc = 0, gc = 0, hcc = 0, gcc = 0, st = 0;
    ZZ_FORMAT *z = autohintZQChar(head, khead, nconts, n, wk);
    if (!z) {
        // Mended: a character that cannot be allocated is a failure, not an empty success.
        ttMessage("alloc format failed !\n");
        st = 1;
    } else {
        autohintStemRecords(z, khead, pAHP, wk, false);
        ZZ_FOHD fh = {};
        fh.lBodySize = (int32_t)(15000.0f / faktor);
        fh.lCapHeight = (int32_t)(pAHP->fogl[AutohintKeyCapHeight] / faktor);
        fh.lxHeight = (int32_t)(pAHP->fogl[AutohintKeyXHeight] / faktor);
        fh.lDescender = (int32_t)(pAHP->fogl[AutohintKeyDescender] / faktor);
        int16_t ignore = (pAHP->flags & AutohintFlagIgnoreBaselines) ? 1 : 0;
        hintzz2hintt1_kyt(z, &fh, &hc, &gc, ah->hintgroup, ah->hinttype, ah->hintabs, ah->hintrel, ah->istart,
                          ah->iend, &hcc, &gcc, ah->hinttype_cc, ah->countergroup, ah->hintabs_cc, ah->hintrel_cc,
                          ignore, &st);
        FreeFORMAT(z);
        free(z);
    }
    // On failure the counts become 0, so a caller looping over them reads no partly filled
    // entries.
    ah->hint_count = st ? 0 : hc;
    ah->hint_group_count = st ? 0 : gc;
    ah->hint_group_count_cc = st ? 0 : gcc;
    return st;
}
