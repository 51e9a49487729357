// Allocation, initialisation, copying and release of the stem analysis
// records. Every array is zero-filled unless noted.
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "stemfind.h"

namespace {

// Zero or negative counts still allocate one element, so a null result means only that memory ran
// out and never that the array was empty.
template <typename T> bool zalloc(T **p, INDEX n)
{
    size_t cnt = n > 0 ? (size_t)n : 1;
    *p = static_cast<T *>(calloc(cnt, sizeof(T)));
    return *p != nullptr;
}

// Leaves the pointer value as it was. A record released through this helper must have its pointers
// set again before it is read or freed a second time.
template <typename T> void zfree(T **p)
{
    if (*p) free(*p);
}

// Also clears the pointer, so a second release of the same field does nothing.
template <typename T> void zfreenull(T **p)
{
    if (*p) free(*p);
    *p = nullptr;
}

} // namespace

// The arrays of each record in allocation order; the allocators stop at the
// first failure and leave the rest null (the records start all null).
#define STEM_ALLOC(field)                                                                               \
    if (!zalloc(&(field), n)) return 1;
// Needs no list of what was allocated: fields left null by a failed allocation are skipped by
// zfree, which is why the records have to start out all null.
#define STEM_FREE(field) zfree(&(field));

// One field list drives allocation, release and block carving, so a new array is added here once
// and all three follow. The list expects the record pointer to be called p at the place of use,
// and STEM_ALLOC also expects the count to be called n.
#define DAT_ARRAYS(X)                                                                                   \
    X(p->CTDR.pLastContOfGroup) X(p->CTDR.pContEnd) X(p->CTDR.pContInfo) X(p->CTDR.pContNesting)        \
    X(p->CTDR.pColor) X(p->ZQC.pPointInfo) X(p->ZQC.pRelPoint) X(p->ZQC.pX) X(p->ZQC.pY)                \
    X(p->ZQC.pRelCount)

#define CURV_ARRAYS(X)                                                                                  \
    X(p->CIND.IndAnfCurv) X(p->CIND.IndEndCurv) X(p->CIND.IndFirstCurveA) X(p->CIND.IndSecCurveA)       \
    X(p->CIND.IndFirstCurveR) X(p->CIND.IndSecCurveR) X(p->CIND.IndABS) X(p->CIND.Cont)                 \
    X(p->CCHK.lNoCurve) X(p->CCHK.lCStemFound) X(p->CCHK.lNoLine) X(p->CCHK.lLStemFound)                \
    X(p->CPAR.NumOfCurvesCN) X(p->CPAR.NumOfCurvesCG) X(p->CPAR.cfmerk) X(p->CPAR.sfmerk)               \
    X(p->CPAR.tfmerk) X(p->CPAR.cmerkA) X(p->CPAR.cmerkE) X(p->CPAR.smerkA) X(p->CPAR.smerkE)           \
    X(p->CPAR.flen) X(p->CPAR.alphdif) X(p->CPAR.curvatur) X(p->CPAR.xFirstCurveA)                      \
    X(p->CPAR.yFirstCurveA) X(p->CPAR.xFirstCurveR) X(p->CPAR.yFirstCurveR) X(p->CPAR.xSecCurveA)       \
    X(p->CPAR.ySecCurveA) X(p->CPAR.xSecCurveR) X(p->CPAR.ySecCurveR) X(p->CPAR.StemWidth)              \
    X(p->LIND.IndAnfLin) X(p->LIND.IndEndLin) X(p->LIND.IndFirstHLinA) X(p->LIND.IndSecHLinA)           \
    X(p->LIND.IndFirstHLinR) X(p->LIND.IndSecHLinR) X(p->LIND.IndFirstVLinA) X(p->LIND.IndSecVLinA)     \
    X(p->LIND.IndFirstVLinR) X(p->LIND.IndSecVLinR) X(p->LIND.IndFirstDLinA) X(p->LIND.IndSecDLinA)     \
    X(p->LIND.IndFirstDLinR) X(p->LIND.IndSecDLinR) X(p->LIND.Cont) X(p->LPAR.NumOfLinesCN)             \
    X(p->LPAR.NumOfLinesCG) X(p->LPAR.cfmerk) X(p->LPAR.sfmerk) X(p->LPAR.tfmerk) X(p->LPAR.flen)       \
    X(p->LPAR.xHFirstCurveA) X(p->LPAR.yHFirstCurveA) X(p->LPAR.xHFirstCurveR)                          \
    X(p->LPAR.yHFirstCurveR) X(p->LPAR.xHSecCurveA) X(p->LPAR.yHSecCurveA) X(p->LPAR.xHSecCurveR)       \
    X(p->LPAR.yHSecCurveR) X(p->LPAR.HStemWidth) X(p->LPAR.xVFirstCurveA) X(p->LPAR.yVFirstCurveA)      \
    X(p->LPAR.xVFirstCurveR) X(p->LPAR.yVFirstCurveR) X(p->LPAR.xVSecCurveA) X(p->LPAR.yVSecCurveA)     \
    X(p->LPAR.xVSecCurveR) X(p->LPAR.yVSecCurveR) X(p->LPAR.VStemWidth) X(p->LPAR.xDFirstCurveA)        \
    X(p->LPAR.yDFirstCurveA) X(p->LPAR.xDFirstCurveR) X(p->LPAR.yDFirstCurveR)                          \
    X(p->LPAR.xDSecCurveA) X(p->LPAR.yDSecCurveA) X(p->LPAR.xDSecCurveR) X(p->LPAR.yDSecCurveR)         \
    X(p->LPAR.DStemWidth)

#define DIA_ARRAYS(X)                                                                                   \
    X(p->DIND.IndAnfDia) X(p->DIND.IndEndDia) X(p->DIND.IndFirstDiaA) X(p->DIND.IndSecDiaA)             \
    X(p->DIND.IndFirstDiaR) X(p->DIND.IndSecDiaR) X(p->DIND.Cont) X(p->DPAR.NumOfDiaCG)                 \
    X(p->DPAR.xFirstDiaA) X(p->DPAR.yFirstDiaA) X(p->DPAR.xFirstDiaR) X(p->DPAR.yFirstDiaR)             \
    X(p->DPAR.xSecDiaA) X(p->DPAR.ySecDiaA) X(p->DPAR.xSecDiaR) X(p->DPAR.ySecDiaR)                     \
    X(p->DCHK.lDStemFound)

#define STEMS_ARRAYS(X)                                                                                 \
    X(p->STDAT.ABSInd1) X(p->STDAT.ABSInd2) X(p->STDAT.RELInd1) X(p->STDAT.RELInd2)                     \
    X(p->STDAT.xFirstABS) X(p->STDAT.yFirstABS) X(p->STDAT.xSecondABS) X(p->STDAT.ySecondABS)           \
    X(p->STDAT.xFirstREL) X(p->STDAT.yFirstREL) X(p->STDAT.xSecondREL) X(p->STDAT.ySecondREL)           \
    X(p->STDAT.StemWidth) X(p->STDAT.kFirstABS) X(p->STDAT.kSecondABS) X(p->STDAT.kFirstREL)            \
    X(p->STDAT.kSecondREL) X(p->STDAT.StemChar) X(p->PODAT.DIAInd1) X(p->PODAT.DIAInd2)                 \
    X(p->PODAT.CURHInd) X(p->PODAT.CURVInd) X(p->PODAT.PEAHInd) X(p->PODAT.PEAVInd)                     \
    X(p->PODAT.xFirstDIA) X(p->PODAT.yFirstDIA) X(p->PODAT.xSecondDIA) X(p->PODAT.ySecondDIA)           \
    X(p->PODAT.xCURH) X(p->PODAT.yCURH) X(p->PODAT.xCURV) X(p->PODAT.yCURV) X(p->PODAT.xPEAH)           \
    X(p->PODAT.yPEAH) X(p->PODAT.xPEAV) X(p->PODAT.yPEAV)

// Unlike the lists above, this one takes the sub-record as its argument and calls whatever X is
// defined at the point of use. That is why its users define X just before and undefine it right
// after.
#define LST_ONE(d)                                                                                      \
    X(p->d.ABSInd1) X(p->d.ABSInd2) X(p->d.RELInd1) X(p->d.RELInd2) X(p->d.xFirstABS)                   \
    X(p->d.yFirstABS) X(p->d.xSecondABS) X(p->d.ySecondABS) X(p->d.xFirstREL) X(p->d.yFirstREL)         \
    X(p->d.xSecondREL) X(p->d.ySecondREL)

// Returns 1 on the first failed array, not the 1004 used by the allocators further down. The
// arrays obtained so far stay in the record for freedat to release.
int16_t allocdat(ZQFORMAT1 *p, INDEX n)
{
    DAT_ARRAYS(STEM_ALLOC)
    return 0;
}
void freedat(ZQFORMAT1 *p) { DAT_ARRAYS(STEM_FREE) }

int16_t alloccurv(CURFORMAT *p, INDEX n)
{
    CURV_ARRAYS(STEM_ALLOC)
    return 0;
}
void freecurv(CURFORMAT *p) { CURV_ARRAYS(STEM_FREE) }

int16_t allocdia(DIAFORMAT *p, INDEX n)
{
    DIA_ARRAYS(STEM_ALLOC)
    return 0;
}
void freedia(DIAFORMAT *p) { DIA_ARRAYS(STEM_FREE) }

int16_t allocstems(STMFORMAT *p, INDEX n)
{
    STEMS_ARRAYS(STEM_ALLOC)
    return 0;
}
void freestems(STMFORMAT *p) { STEMS_ARRAYS(STEM_FREE) }

int16_t alloclst(LSTFORMAT *p, INDEX n)
{
// X stays defined across both expansions, so HDAT and VDAT get the same twelve arrays each.
#define X STEM_ALLOC
    LST_ONE(HDAT)
    LST_ONE(VDAT)
#undef X
    return 0;
}
void freelst(LSTFORMAT *p)
{
#define X STEM_FREE
    LST_ONE(HDAT)
    LST_ONE(VDAT)
#undef X
}

namespace {

// Lays the arrays of the records out in one block: a pass without a base
// sizes the block, a pass with one hands out the pointers.
struct Carver {
    char *base = nullptr;
    // cnt is the element count shared by all arrays of a run; off is the running byte offset of
    // the next array.
    size_t off = 0, cnt = 1;
    template <typename T> void take(T **p)
    {
        // Without a base only off moves and the record's pointer is not touched, so the sizing
        // pass has no effect on the records.
        if (base) *p = reinterpret_cast<T *>(base + off);
        // Rounds each array up to a multiple of 16 bytes so that the next one starts aligned for
        // its type whatever the mix of element sizes. With cnt 3, 2-byte elements need 6 bytes and
        // take 16; 8-byte elements need 24 and take 32.
        off += (cnt * sizeof(T) + 15) & ~(size_t)15;
    }
};

#define STEM_CARVE(field) c.take(&(field));

void carve(Carver &c, ZQFORMAT1 *p) { DAT_ARRAYS(STEM_CARVE) }
void carve(Carver &c, CURFORMAT *p) { CURV_ARRAYS(STEM_CARVE) }
void carve(Carver &c, DIAFORMAT *p) { DIA_ARRAYS(STEM_CARVE) }
void carve(Carver &c, STMFORMAT *p) { STEMS_ARRAYS(STEM_CARVE) }
void carve(Carver &c, LSTFORMAT *p)
{
#define X STEM_CARVE
    LST_ONE(HDAT)
    LST_ONE(VDAT)
#undef X
}
void carve(Carver &c, UNIT_VEKT *p)
{
    c.take(&p->pC);
    c.take(&p->pS);
    c.take(&p->pG);
    c.take(&p->pC0);
    c.take(&p->pS0);
    c.take(&p->pDS);
}

#undef STEM_CARVE

// The block kept between runs (one at a time: a run inside a run takes its
// own), at most 4 MB.
RunRecordsBlock g_spare;
const size_t kSpareMax = size_t(4) << 20;

} // namespace

// Gives all six records their arrays out of one zeroed block owned by b. The arrays are not
// separate heap allocations, so they must be released through FreeRunRecords and never through
// freedat, FreeUVec or the other per-array functions.
bool AllocRunRecords(RunRecordsBlock *b, ZQFORMAT1 *zq, CURFORMAT *cu, DIAFORMAT *di, STMFORMAT *st, LSTFORMAT *ls,
                     UNIT_VEKT *uv, INDEX n)
{
    Carver c;
    c.cnt = n > 0 ? (size_t)n : 1;
    // Both passes run through this one lambda, so the size computed first always matches the
    // pointers handed out afterwards.
    auto all = [&] {
        carve(c, zq);
        carve(c, cu);
        carve(c, di);
        carve(c, st);
        carve(c, ls);
        carve(c, uv);
    };
    all();
    const size_t size = c.off;
    // Giving back the block b already holds comes before the search, so it can become the spare
    // and be picked up again at once. The arrays of the previous run are invalid from here on.
    FreeRunRecords(b);
    if (g_spare.p && g_spare.cap >= size) {
        *b = g_spare;
        // Emptying the spare moves ownership to b; otherwise a nested run could be handed the same
        // memory.
        g_spare = RunRecordsBlock();
    } else {
        b->p = static_cast<char *>(malloc(size));
        // b is empty at this point, but the records' pointers have not been updated and must not
        // be used after a false result.
        if (!b->p) return false;
        b->cap = size;
    }
    // A reused block still holds the last run's data. Only the part this run needs is cleared,
    // which can be less than cap.
    memset(b->p, 0, size);
    c.base = b->p;
    // The sizing pass left off at the total size, so it has to return to zero before pointers are
    // handed out.
    c.off = 0;
    all();
    uv->lArrayL = n;
    return true;
}

// Keeps the larger of the returned block and the current spare, within the limit. With a 1 MB
// spare, a 3 MB block replaces it, while a 6 MB block is freed and the spare stays. An empty b is
// accepted, and b is empty afterwards.
void FreeRunRecords(RunRecordsBlock *b)
{
    if (!b->p) return;
    if (b->cap <= kSpareMax && (!g_spare.p || b->cap > g_spare.cap)) {
        free(g_spare.p);
        g_spare = *b;
    } else {
        free(b->p);
    }
    *b = RunRecordsBlock();
}

// Has to run before AllocUV if FreeUVec is to clean up after a failure, because AllocUV stops at
// the first failed array and does not touch the pointers behind it.
void IniUnVec(UNIT_VEKT *p)
{
    p->pC = p->pS = p->pG = p->pC0 = p->pS0 = p->pDS = nullptr;
    p->lArrayL = 0;
}

int16_t AllocUV(UNIT_VEKT *p, INDEX n)
{
    XYTYPE **arr[6] = {&p->pC, &p->pS, &p->pG, &p->pC0, &p->pS0, &p->pDS};
    for (XYTYPE **a : arr)
        if (!zalloc(a, n)) return 1004;
    // Set only once all six arrays exist.
    p->lArrayL = n;
    return 0;
}

void FreeUVec(UNIT_VEKT *p)
{
    p->lArrayL = 0;
    zfree(&p->pC);
    zfree(&p->pS);
    zfree(&p->pG);
    zfree(&p->pC0);
    zfree(&p->pS0);
    zfree(&p->pDS);
}

// Releases the same ten arrays as freedat, but nulls the pointers, so it can be called repeatedly
// on one record.
void FreeZQF1(ZQFORMAT1 *p)
{
    zfreenull(&p->ZQC.pX);
    zfreenull(&p->ZQC.pY);
    zfreenull(&p->ZQC.pPointInfo);
    zfreenull(&p->ZQC.pRelPoint);
    zfreenull(&p->ZQC.pRelCount);
    p->ZQC.lArrayL = 0;
    zfreenull(&p->CTDR.pContEnd);
    zfreenull(&p->CTDR.pContInfo);
    zfreenull(&p->CTDR.pContNesting);
    zfreenull(&p->CTDR.pColor);
    zfreenull(&p->CTDR.pLastContOfGroup);
}

// An entry without relations and a relation array of 5.
static bool newRelArray(STEMDATA *d)
{
    d->sNumOfRel = 0;
    d->aindRel = static_cast<INDEX *>(calloc(5, sizeof(INDEX)));
    if (!d->aindRel) {
        d->sRelMem = 0;
        return false;
    }
    d->sRelMem = 5;
    return true;
}

// A count of zero or less gives a valid empty list with a null array, which CheckStemMem can grow
// later. The old contents of p are overwritten without being released.
int16_t AllocSTM(STEMS *p, INDEX n)
{
    p->aSTD = nullptr;
    p->indArrayL = 0;
    p->indNumOfSTD = 0;
    if (n <= 0) return 0;
    p->aSTD = static_cast<STEMDATA *>(calloc((size_t)n, sizeof(STEMDATA)));
    if (!p->aSTD) return 1004;
    // Set before the relation arrays are allocated, so that after a failure FreeSTM walks all
    // entries. Those not reached are still zero from calloc and are skipped.
    p->indArrayL = n;
    for (INDEX i = 0; i < n; ++i)
        if (!newRelArray(&p->aSTD[i])) return 1004;
    return 0;
}

void FreeSTM(STEMS *p)
{
    // The null check makes a second call harmless even though indArrayL keeps its old value.
    if (!p->aSTD) return;
    for (INDEX i = 0; i < p->indArrayL; ++i) {
        p->aSTD[i].sRelMem = 0;
        if (p->aSTD[i].aindRel) free(p->aSTD[i].aindRel);
        p->aSTD[i].aindRel = nullptr;
    }
    free(p->aSTD);
    p->aSTD = nullptr;
}

// Drops the relations of all allocated entries but keeps their relation arrays, the entries
// themselves and indNumOfSTD.
void IniSTM(STEMS *p)
{
    for (INDEX i = 0; i < p->indArrayL; ++i) p->aSTD[i].sNumOfRel = 0;
}

// Makes the array hold indNumOfSTD entries, a count the caller raises beforehand. Growth is in
// steps of 30: with length 4 and 70 entries wanted, newLen goes 34, 64, 94. Growing may move the
// array, so pointers to entries taken earlier are no longer valid.
int16_t CheckStemMem(STEMS *p)
{
    if (p->indNumOfSTD <= p->indArrayL) return 0;
    INDEX newLen = p->indArrayL + 30;
    while (newLen < p->indNumOfSTD) newLen += 30;
    STEMDATA *grown = static_cast<STEMDATA *>(realloc(p->aSTD, (size_t)newLen * sizeof(STEMDATA)));
    // After a failed realloc the old array is still valid and still owned by p.
    if (!grown) return 1004;
    p->aSTD = grown;
    // realloc does not clear the added part; zeroing it gives the entries null relation pointers
    // before newRelArray fills them one by one.
    memset(grown + p->indArrayL, 0, (size_t)(newLen - p->indArrayL) * sizeof(STEMDATA));
    INDEX old = p->indArrayL;
    p->indArrayL = newLen; // FreeSTM releases whatever of the new entries exists
    for (INDEX i = old; i < newLen; ++i)
        if (!newRelArray(&grown[i])) return 1004;
    return 0;
}

// The entry handed out through out points into the list's array, so it is valid only until a later
// append makes the array grow.
int16_t AppendSTD(STEMS *stm, STEMDATA **out)
{
    ++stm->indNumOfSTD;
    int16_t st = CheckStemMem(stm);
    if (st) {
        // Takes the count back so that it does not include an entry that was never set up.
        --stm->indNumOfSTD;
        return st;
    }
    STEMDATA &d = stm->aSTD[stm->indNumOfSTD - 1];
    d.xyOldPos = d.xyNewPos = 0;
    d.sNumOfRel = 0;
    d.indAbs = 0;
    d.indGuideL = 0;
    d.indCurveEdge = 0;
    d.sInfo = 0;
    *out = &d;
    return 0;
}

// Deep copy: the target keeps or grows its own relation array, and the two entries never share
// one. The target's aindRel must therefore be null or a heap pointer.
int16_t CopySTD(STEMDATA *to, const STEMDATA *from)
{
    if (to == from) return 0;
    to->xyOldPos = from->xyOldPos;
    to->xyNewPos = from->xyNewPos;
    to->indAbs = from->indAbs;
    to->indGuideL = from->indGuideL;
    to->indCurveEdge = from->indCurveEdge;
    to->RNG_IND = from->RNG_IND;
    to->RNG_XY = from->RNG_XY;
    to->sInfo = from->sInfo;
    int16_t mem = from->sRelMem > 0 ? from->sRelMem : 5;
    // The capacity has to cover the relations in use. A source with sRelMem 5 and 7 relations
    // gives 7; one with sRelMem 0 and no relations gives 5.
    if (mem < from->sNumOfRel) mem = from->sNumOfRel;
    if (!to->aindRel || to->sRelMem < mem) {
        INDEX *grown = static_cast<INDEX *>(realloc(to->aindRel, (size_t)mem * sizeof(INDEX)));
        if (!grown) return 1004;
        to->aindRel = grown;
    }
    to->sRelMem = mem;
    to->sNumOfRel = from->sNumOfRel;
    if (from->sNumOfRel > 0) memcpy(to->aindRel, from->aindRel, (size_t)from->sNumOfRel * sizeof(INDEX));
    return 0;
}

// Swaps by three deep copies, so each entry keeps ownership of its own relation array and only the
// contents change places.
int16_t ExchangeSTD(STEMDATA *one, STEMDATA *two)
{
    STEMDATA tmp = {};
    if (!newRelArray(&tmp)) return 1004;
    int16_t st = CopySTD(&tmp, one);
    if (!st) st = CopySTD(one, two);
    if (!st) st = CopySTD(two, &tmp);
    // CopySTD may have reallocated the temporary's array, so the current pointer is freed, on
    // success and failure alike.
    free(tmp.aindRel);
    return st;
}

// Stops at the first failure and leaves the lists after it untouched, so all four need a defined
// state beforehand if they are to be freed afterwards.
int16_t AllocAllSTM(const SHAPECOUNTER *sct, STEMS *vstr, STEMS *hstr, STEMS *vcurv, STEMS *hcurv,
                    const PARAMETERS *prm)
{
    int16_t st = AllocSTM(vstr, sct->indNumOfVertStrLines);
    // Reserves room for the horizontal guide lines in addition to the straight lines counted in
    // the outline.
    if (!st) st = AllocSTM(hstr, sct->indNumOfHorizStrLines + prm->HGuideLines.lNumOfLines);
    if (!st) st = AllocSTM(vcurv, sct->indNumOfXCurvExtr);
    if (!st) st = AllocSTM(hcurv, sct->indNumOfYCurvExtr);
    return st;
}

// These arrays come from malloc and are not zeroed; lNumOfStems at 0 marks that no element holds a
// value yet. If one of the two allocations fails, FreeSTST releases the other.
int16_t AllocSTST(STEM_STATISTIC *p)
{
    p->axyStemWidth = static_cast<XYTYPE *>(malloc(50 * sizeof(XYTYPE)));
    p->achnCharNum = static_cast<CHARNAME *>(malloc(50 * sizeof(CHARNAME)));
    p->lArrayL = 50;
    p->lNumOfStems = 0;
    return p->axyStemWidth && p->achnCharNum ? 0 : 1004;
}

void FreeSTST(STEM_STATISTIC *p)
{
    zfreenull(&p->achnCharNum);
    zfreenull(&p->axyStemWidth);
}

void IniSTST(STEM_STATISTIC *p)
{
    p->axyStemWidth = nullptr;
    p->achnCharNum = nullptr;
}

// Returns at the first failure without touching the later statistics. Running IniSTST on all seven
// first lets FreeSTST be called on each of them whatever the result.
int16_t AllocAllSTST(STEM_STATISTIC *vstr, STEM_STATISTIC *hstr, STEM_STATISTIC *vcurv,
                     STEM_STATISTIC *hcurv, STEM_STATISTIC *serif, STEM_STATISTIC *hbod,
                     STEM_STATISTIC *vbod)
{
    STEM_STATISTIC *all[7] = {vstr, hstr, vcurv, hcurv, serif, hbod, vbod};
    for (STEM_STATISTIC *s : all) {
        int16_t st = AllocSTST(s);
        if (st) return st;
    }
    return 0;
}

int16_t AllocSTBL(STEMLIST *p)
{
    p->pStems = static_cast<int16_t *>(malloc(50 * sizeof(int16_t)));
    p->lArrayL = 50;
    p->lLengthOfStems = 0;
    return p->pStems ? 0 : 1004;
}

void FreeSTBL(STEMLIST *p) { zfreenull(&p->pStems); }

int16_t AllocSTADJ(STEM_ADJUST *p)
{
    p->lNumOfValues = 0;
    // Nulled first so that FreeSTADJ can run after a failure at any later step without meeting an
    // unset pointer.
    p->axyTolerance = nullptr;
    p->alTargetPixel = nullptr;
    p->axyMetricUnits = static_cast<XYTYPE *>(malloc(50 * sizeof(XYTYPE)));
    if (!p->axyMetricUnits) return 1004;
    p->axyTolerance = static_cast<XYTYPE *>(malloc(50 * sizeof(XYTYPE)));
    if (p->axyTolerance) p->alTargetPixel = static_cast<int32_t *>(calloc(50, sizeof(int32_t)));
    if (!p->axyTolerance || !p->alTargetPixel) {
        FreeSTADJ(p);
        return 1004;
    }
    p->lArrayL = 50;
    return 0;
}

void FreeSTADJ(STEM_ADJUST *p)
{
    zfreenull(&p->axyMetricUnits);
    zfreenull(&p->axyTolerance);
    zfreenull(&p->alTargetPixel);
}

// The zero length matters as well as the nulls: it makes ReallocSTADJ allocate on first use, since
// realloc on a null pointer acts like malloc.
void IniSTADJ(STEM_ADJUST *p)
{
    p->lArrayL = 0;
    p->lNumOfValues = 0;
    p->axyMetricUnits = nullptr;
    p->axyTolerance = nullptr;
    p->alTargetPixel = nullptr;
}

// The count is taken from the target, not the source. The caller sets to->lNumOfValues first and
// makes sure both records have at least that many elements.
void CopySTADJ(const STEM_ADJUST *from, STEM_ADJUST *to)
{
    for (int32_t i = 0; i < to->lNumOfValues; ++i) {
        to->axyMetricUnits[i] = from->axyMetricUnits[i];
        to->axyTolerance[i] = from->axyTolerance[i];
        to->alTargetPixel[i] = from->alTargetPixel[i];
    }
}

// Only grows; a smaller or equal length changes nothing.
int16_t ReallocSTADJ(STEM_ADJUST *p, int32_t newLength)
{
    if (newLength <= p->lArrayL) return 0;
    XYTYPE *m = static_cast<XYTYPE *>(realloc(p->axyMetricUnits, (size_t)newLength * sizeof(XYTYPE)));
    if (!m) return 1004;
    // Each new pointer is stored at once because realloc may already have released the old array.
    // If a later step fails, lArrayL keeps the old length, which all three arrays still satisfy.
    p->axyMetricUnits = m;
    XYTYPE *t = static_cast<XYTYPE *>(realloc(p->axyTolerance, (size_t)newLength * sizeof(XYTYPE)));
    if (!t) return 1004;
    p->axyTolerance = t;
    int32_t *px = static_cast<int32_t *>(realloc(p->alTargetPixel, (size_t)newLength * sizeof(int32_t)));
    if (!px) return 1004;
    p->alTargetPixel = px;
    for (int32_t i = p->lArrayL; i < newLength; ++i) {
        m[i] = 0;
        t[i] = 0;
        px[i] = 0;
    }
    p->lArrayL = newLength;
    return 0;
}

int16_t CopyAllocSTADJ(const STEM_ADJUST *from, STEM_ADJUST *to)
{
    // Must precede CopySTADJ, which loops up to the target's count.
    to->lNumOfValues = from->lNumOfValues;
    if (to->lArrayL < from->lNumOfValues) {
        int16_t st = ReallocSTADJ(to, from->lNumOfValues);
        if (st) return st;
    }
    CopySTADJ(from, to);
    return 0;
}

// A request for zero bytes still yields a real allocation, so null always means failure.
void *MemAlloc(size_t count) { return malloc(count ? count : 1); }

// The source comes first, the reverse of memmove's argument order. Overlapping ranges are allowed,
// and with count 0 neither pointer is used.
void *CopyMem(const void *from, void *to, size_t count)
{
    if (count) memmove(to, from, count);
    return to;
}

// Compares as unsigned bytes and decides at the first difference, so 0x80 ranks above 0x7F. The
// result is exactly -1, 0 or 1, and 0 for an empty range.
int CmpMem(const void *one, const void *two, size_t count)
{
    const unsigned char *a = static_cast<const unsigned char *>(one);
    const unsigned char *b = static_cast<const unsigned char *>(two);
    for (size_t i = 0; i < count; ++i)
        if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
    return 0;
}

XYTYPE DoubleToXY(double value) { return value; }
XYTYPE ANGToXY(ANGLE angle) { return angle; }

int16_t RoundDoubleToShort(double value)
{
    return (int16_t)(value >= 0 ? value + 0.5 : value - 0.5);
}

// Same rounding as RoundDoubleToShort, with the 32-bit range as the limit the caller has to
// respect.
int32_t RoundDoubleToLong(double value)
{
    return (int32_t)(value >= 0 ? value + 0.5 : value - 0.5);
}
