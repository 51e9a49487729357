// Finders of the TrueType instruction generator: for one direction they
// turn the stem records and the support flags into work lists of TrueType
// points: stems on guide lines, absolute and relative stems, the points
// below, above and between the stems, anchors, free points and extremes.
#include <cstdio>
#include <cstdlib>
#include <initializer_list>

#include "ttinstrautoh.h"
#include "ttmessage.h"

namespace {

// Instruction codes count from 1 while the table counts from 0, so code 4 is pINSTR[3]. A missing
// table, a slot without data and a slot with no records all give null, so callers need one test.
const ZZ_INSTRUCT *slot(const ZZ_FORMAT *z, int code)
{
    if (!z->pINSTR) return nullptr;
    const ZZ_INSTRUCT *s = &z->pINSTR[code - 1];
    return s->ausInstr && s->usNumOfInstr ? s : nullptr;
}

// usNumOfBytes is the size of one record in bytes, and the data are 16-bit words: with 6 bytes a
// record, record 2 starts at word 6. The index r is not checked here.
const uint16_t *record(const ZZ_INSTRUCT *s, int r)
{
    return s->ausInstr + (size_t)r * (s->usNumOfBytes / 2);
}

// The flags are stored signed; the cast keeps the top bit from spreading when they are widened for
// the mask tests.
uint16_t label(const ZZ_FORMAT *z, int32_t p)
{
    return (uint16_t)z->ZQC.psKenn[p];
}

bool valid(const ZZ_FORMAT *z, uint32_t p)
{
    return p < z->ZQC.ulNumOfPoints;
}

// Calls f(point, TrueType number) for every point but the closing ones.
template <class F> void eachPoint(const ZZ_FORMAT *z, F f)
{
    const ZZ_CONTDIR &d = z->CTDR;
    for (uint32_t c = 0; c < d.ulNumOfConts; ++c) {
        // pulContEnd holds the index of each contour's closing point, which the loop below stops
        // short of. TrueType numbers skip those points, so a point's number falls by one for each
        // contour before it: with ends 4 and 9, points 0 to 3 keep their numbers and points 5 to 8
        // become 4 to 7.
        uint32_t a = c ? d.pulContEnd[c - 1] + 1 : 0, e = d.pulContEnd[c];
        for (uint32_t p = a; p < e && p < z->ZQC.ulNumOfPoints; ++p) f((int32_t)p, (int16_t)(p - c));
    }
}

bool inList(const TTWorkList &l, int16_t tt)
{
    for (int16_t i = 0; i < l.num; ++i)
        if (l.w[0][i] == tt) return true;
    return false;
}

// Appends one entry, whose words lie in five parallel columns of the list. Once the list holds cap
// entries, further ones are dropped without a sign to the caller.
void put(TTWorkList &l, int32_t cap, int16_t a, int16_t b = 0, int16_t c = 0, int16_t d = 0, int16_t e = 0)
{
    if (l.num >= cap) return;
    int16_t v[5] = {a, b, c, d, e};
    for (int i = 0; i < 5; ++i) l.w[i][l.num] = v[i];
    ++l.num;
}

// Every point on a stem at pos joins the list with the further words.
void joinStem(ZZ_FORMAT *z, int16_t dir, float pos, TTWorkList &l, int32_t cap, int16_t b, int16_t c = 0,
              int16_t d = 0, int16_t e = 0, int32_t watch = -1, bool *watched = nullptr)
{
    eachPoint(z, [&](int32_t p, int16_t tt) {
        // A point already in the list keeps its first entry, so where two records describe the
        // same stem the earlier one gives the stem number. Such a point does not set *watched
        // either.
        if (!QQOnStem(z, dir, p, pos) || inList(l, tt)) return;
        put(l, cap, tt, b, c, d, e);
        if (p == watch && watched) *watched = true;
    });
}

// Turns an index into ZZFort into one that counts ZZFogl's values first: with 10 values there,
// index 3 becomes 13. An index out of range, or above 32767 and so negative after the cast, gives
// -1.
int16_t sni(const ZZ_TABLES *t, const ZZ_FORMAT *z, uint16_t s)
{
    (void)z;
    int16_t v = (int16_t)s;
    if (!t || v < 0 || v >= t->ZZFort.sNumOfValues) return -1;
    return (int16_t)(v + t->ZZFogl.sNumOfValues);
}

bool spotted(const ZZ_FORMAT *z, int code, uint16_t q)
{
    const ZZ_INSTRUCT *s = slot(z, code);
    if (!s) return false;
    for (int r = 0; r < s->usNumOfInstr; ++r)
        if (record(s, r)[0] == q) return true;
    return false;
}

// Reads the side of q from the records of codes 21 and 20, the former winning when both name q.
// The result is 2 when that side agrees with above, 1 when it contradicts it, and 0 when neither
// code names q.
int16_t distanceType(const ZZ_FORMAT *z, uint16_t q, bool above)
{
    bool rightAbove = false, leftBelow = false;
    if (spotted(z, 21, q)) rightAbove = true;
    else if (spotted(z, 20, q)) leftBelow = true;
    if ((above && rightAbove) || (!above && leftBelow)) return 2;
    if ((above && leftBelow) || (!above && rightAbove)) return 1;
    return 0;
}

// Decides whether a point may enter the lists of points outside stems. Outside serifs, a run's
// start or end and each point that is not smooth pass in both directions; a smooth point must be a
// peak or an extreme of this direction, and an extreme marked SF_RELEXTR does not count. Inside a
// serif only the direction's own serif flag lets a point through.
bool touchable(const ZZ_FORMAT *z, int16_t dir, int32_t p)
{
    uint16_t l = label(z, p);
    bool inSerif = (l & SF_INSERIF) != 0;
    if (!inSerif && ((l & (SF_RUNSTART | SF_RUNEND)) || !(l & SF_SMOOTH))) return true;
    if (dir == 0)
        return (l & SF_SERIFB) || (!inSerif && ((l & SF_HPEAK) || ((l & SF_XEXTR) && !(l & SF_RELEXTR))));
    return (l & SF_SERIFA) || (!inSerif && ((l & SF_VPEAK) || ((l & SF_YEXTR) && !(l & SF_RELEXTR))));
}

// The extreme is tested first, so a point flagged as both extreme and peak gives 1.
int16_t pointType(const ZZ_FORMAT *z, int16_t dir, int32_t p)
{
    uint16_t l = label(z, p);
    if (l & (dir ? SF_YEXTR : SF_XEXTR)) return 1;
    if (l & (dir ? SF_VPEAK : SF_HPEAK)) return 2;
    return 0;
}

// Candidates of the stem searches: work-list stems, and in y the guide lines of records.
template <class F> void eachCandidate(const ZZ_FORMAT *z, int16_t dir, const TTWork *wk, F f)
{
    const TTWorkList *ls[3] = {&wk->abs, &wk->rel, &wk->inv};
    for (int i = 0; i < 3; ++i) {
        const TTWorkList &l = *ls[i];
        // The stem number is word 1 in abs and inv but word 2 in rel, where word 1 holds the
        // distance type.
        int16_t stemWord = i == 0 ? 1 : i == 1 ? 2 : 1;
        for (int16_t e = 0; e < l.num; ++e) {
            int32_t p = TT2QQIndex(z, l.w[0][e]);
            if (!valid(z, (uint32_t)p)) continue;
            f(QQCoord(z, dir, p), l.w[stemWord][e], p);
        }
    }
    if (dir != 1 || !z->pTABL) return;
    const ZZ_REFTAB &g = z->pTABL->ZZFogl;
    for (int code : {3, 8, 14, 15}) {
        const ZZ_INSTRUCT *s = slot(z, code);
        if (!s) continue;
        for (int r = 0; r < s->usNumOfInstr; ++r) {
            const uint16_t *w = record(s, r);
            int16_t k = (int16_t)w[code == 15 ? 3 : 1];
            if (k < 0 || k >= g.sNumOfValues || !g.asVal) continue;
            // A guide line has no stem number, so its table index is passed as its complement,
            // which is negative even for index 0: 0 becomes -1 and 4 becomes -5. Callers tell the
            // two kinds apart by the sign.
            f((float)g.asVal[k], (int16_t)~k, (int32_t)w[0]);
        }
    }
}

// Mode 0 looks for the lowest candidate, mode 1 for the highest and mode 2 for the lowest one
// strictly above pos0. Comparisons are strict, so at equal positions the first candidate stays; as
// the work lists come before the guide lines, a stem wins over a guide line at the same place.
int16_t search(const ZZ_FORMAT *z, int16_t dir, const TTWork *wk, int mode, float pos0, float *pPos, int32_t *pRef,
               int16_t *pStem)
{
    bool found = false;
    float best = 0;
    int16_t stem = -1;
    int32_t ref = -1;
    eachCandidate(z, dir, wk, [&](float pos, int16_t s, int32_t p) {
        bool better = false;
        if (mode == 0) better = !found || pos < best;
        else if (mode == 1) better = !found || pos > best;
        else better = pos > pos0 && (!found || pos < best);
        if (!better) return;
        found = true;
        best = pos;
        stem = s;
        ref = p;
    });
    if (!found) return -1;
    if (pPos) *pPos = best;
    if (pRef) *pRef = ref;
    if (pStem) *pStem = stem;
    // The complement is undone here, so that a guide line gives its table index and a negative
    // result is left to mean that nothing was found. *pStem keeps the signed form.
    return stem < 0 ? (int16_t)~stem : stem;
}

} // namespace

// Fills inv, in y only, with words point, stem number and guide line index (-1 when none fits).
// Run it before SfntFindRelStems, which looks up references in inv, and before SfntFindInvExtrems,
// which depends on the SF_GUIDE flags left here.
int16_t SfntFindRelInvStems(const ZZ_TABLES *, ZZ_FORMAT *z, int16_t dir, int16_t *pSNum, TTWork *wk)
{
    wk->inv.num = 0;
    if (dir != 1 || !z->CTDR.ulNumOfConts) return 0;
    if (const ZZ_INSTRUCT *s = slot(z, 3))
        for (int r = 0; r < s->usNumOfInstr; ++r) {
            uint16_t q = record(s, r)[0];
            if (!valid(z, q)) continue;
            int16_t k = -1;
            if (z->pTABL && z->pTABL->ZZFogl.asVal)
                for (int16_t i = 0; i < z->pTABL->ZZFogl.sNumOfValues && k < 0; ++i)
                    if ((float)z->pTABL->ZZFogl.asVal[i] == z->ZQC.pY[q]) k = i;
            joinStem(z, 1, z->ZQC.pY[q], wk->inv, wk->cap, *pSNum, k);
            ++*pSNum;
        }
    if (const ZZ_INSTRUCT *s = slot(z, 4))
        for (int r = 0; r < s->usNumOfInstr; ++r) {
            uint16_t ref = record(s, r)[1];
            if (!valid(z, ref) || !(label(z, ref) & SF_GUIDE)) continue;
            int16_t k = -1;
            if (const ZZ_INSTRUCT *g = slot(z, 8))
                for (int j = 0; j < g->usNumOfInstr && k < 0; ++j)
                    if (record(g, j)[0] == ref) k = (int16_t)record(g, j)[1];
            // SF_YEXTR is set on the reference only while its stem is collected, and is taken off
            // again below.
            z->ZQC.psKenn[ref] = (int16_t)(label(z, ref) | SF_YEXTR);
            bool joined = false;
            joinStem(z, 1, z->ZQC.pY[ref], wk->inv, wk->cap, *pSNum, k, 0, 0, ref, &joined);
            uint16_t l = label(z, ref);
            // Once the reference has joined a stem it loses SF_GUIDE, so later records with the
            // same reference are passed over and SfntFindInvExtrems does not list the point a
            // second time.
            if (joined) l &= (uint16_t)~SF_GUIDE;
            z->ZQC.psKenn[ref] = (int16_t)(l & (uint16_t)~SF_YEXTR);
            ++*pSNum;
        }
    return 0;
}

// Fills abs with words point and stem number. The number goes up for each valid record even when
// its points were listed before, so numbers may have gaps but are not used twice; the caller's
// counter runs on through the other stem finders.
int16_t SfntFindAbsStems(ZZ_FORMAT *z, int16_t dir, int16_t *pSNum, TTWork *wk)
{
    wk->abs.num = 0;
    if (!z->CTDR.ulNumOfConts) return 0;
    if (const ZZ_INSTRUCT *s = slot(z, dir ? 1 : 2))
        for (int r = 0; r < s->usNumOfInstr; ++r) {
            uint16_t q = record(s, r)[0];
            if (!valid(z, q)) continue;
            joinStem(z, dir, QQCoord(z, dir, q), wk->abs, wk->cap, *pSNum);
            ++*pSNum;
        }
    uint16_t extr = dir ? SF_YEXTR : SF_XEXTR;
    if (const ZZ_INSTRUCT *s = slot(z, dir ? 4 : 5))
        for (int r = 0; r < s->usNumOfInstr; ++r) {
            uint16_t ref = record(s, r)[1];
            // A relative stem may start from an extreme that no absolute record names. Such a
            // reference becomes an absolute stem of its own, so that SfntFindRelStems can find it.
            if (!valid(z, ref) || !(label(z, ref) & extr) || (label(z, ref) & SF_RELEXTR)) continue;
            joinStem(z, dir, QQCoord(z, dir, ref), wk->abs, wk->cap, *pSNum);
            ++*pSNum;
        }
    return 0;
}

// Fills rel with words point, distance type, stem number, reference stem number and the index from
// sni. It needs abs and inv already filled for this direction.
int16_t SfntFindRelStems(const ZZ_TABLES *t, ZZ_FORMAT *z, int16_t dir, int16_t *pSNum, TTWork *wk)
{
    wk->rel.num = 0;
    if (!z->CTDR.ulNumOfConts || !z->pINSTR) return 0;
    // Taken directly and not through slot, as sortrel reorders the records in place and needs them
    // writable.
    ZZ_INSTRUCT *s = &z->pINSTR[dir ? 3 : 4];
    if (!s->ausInstr || !s->usNumOfInstr) return 0;
    sortrel(s);
    for (int r = 0; r < s->usNumOfInstr; ++r) {
        const uint16_t *w = record(s, r);
        uint16_t q = w[0], ref = w[1];
        if (!valid(z, q) || !valid(z, ref)) continue;
        int16_t c = sni(t, z, w[2]);
        bool above = QQCoord(z, dir, q) > QQCoord(z, dir, ref);
        int16_t tt = QQ2TTIndex(z, (int16_t)ref), refStem = -1;
        // rel is searched while it is being filled, so a stem can refer to a relative stem found
        // earlier in this loop: with records {7, 3} and {9, 7}, the second finds point 7 in rel
        // once the first has joined.
        const TTWorkList *ls[3] = {&wk->abs, &wk->rel, &wk->inv};
        const int stemWord[3] = {1, 2, 1};
        for (int i = 0; i < 3 && refStem < 0; ++i)
            for (int16_t e = 0; e < ls[i]->num; ++e)
                if (ls[i]->w[0][e] == tt) {
                    refStem = ls[i]->w[stemWord[i]][e];
                    break;
                }
        if (refStem < 0) {
            ttErrorMessage(">>> ERROR: absolute reference stem not found !\n");
            // A skipped record does not use up a stem number.
            continue;
        }
        int16_t d = distanceType(z, q, above);
        joinStem(z, dir, QQCoord(z, dir, q), wk->rel, wk->cap, d, *pSNum, refStem, c);
        ++*pSNum;
    }
    return 0;
}

int16_t SfntFindMinStem(const ZZ_FORMAT *z, int16_t dir, const TTWork *wk, float *pPos, int32_t *pRef,
                        int16_t *pStem)
{
    return search(z, dir, wk, 0, 0, pPos, pRef, pStem);
}

int16_t SfntFindMaxStem(const ZZ_FORMAT *z, int16_t dir, const TTWork *wk, float *pPos, int32_t *pRef,
                        int16_t *pStem)
{
    return search(z, dir, wk, 1, 0, pPos, pRef, pStem);
}

// Only positions strictly above pos0 count, so passing each result back in as pos0 climbs through
// the stems and ends with -1.
int16_t SfntFindNextStem(const ZZ_FORMAT *z, int16_t dir, const TTWork *wk, float pos0, float *pPos, int32_t *pRef,
                         int16_t *pStem)
{
    return search(z, dir, wk, 2, pos0, pPos, pRef, pStem);
}

// Lists the points below the lowest stem or guide line with words point, reference and point type.
// The stem lists must be complete first, or the lowest position may be wrong; without a stem or
// guide line the list stays empty.
int16_t SfntFindBeforeStems(ZZ_FORMAT *z, int16_t dir, TTWork *wk)
{
    TTWorkList &l = wk->before;
    l.num = 0;
    float pos = 0;
    int32_t rp = 0;
    int16_t ref = 0;
    if (!z->CTDR.ulNumOfConts || SfntFindMinStem(z, dir, wk, &pos, &rp, &ref) < 0) return 0;
    eachPoint(z, [&](int32_t p, int16_t tt) {
        const float c = QQCoord(z, dir, p);
        // The list is searched last: it grows with the glyph's points.
        if (!touchable(z, dir, p) || !(c < pos || (c == pos && (!QQOnStem(z, dir, p, pos) || ref < 0))) ||
            inList(l, tt))
            return;
        put(l, wk->cap, tt, ref, pointType(z, dir, p));
    });
    return 0;
}

// The counterpart above the highest stem. Points exactly at that position are not taken here;
// SfntFindBetweenStems deals with those at the upper end of its last interval.
int16_t SfntFindBehindStems(ZZ_FORMAT *z, int16_t dir, TTWork *wk)
{
    TTWorkList &l = wk->behind;
    l.num = 0;
    float pos = 0;
    int32_t rp = 0;
    int16_t ref = 0;
    if (!z->CTDR.ulNumOfConts || SfntFindMaxStem(z, dir, wk, &pos, &rp, &ref) < 0) return 0;
    eachPoint(z, [&](int32_t p, int16_t tt) {
        if (touchable(z, dir, p) && QQCoord(z, dir, p) > pos && !inList(l, tt))
            put(l, wk->cap, tt, ref, pointType(z, dir, p));
    });
    return 0;
}

// Walks the neighbouring pairs of stems upwards and lists the points between them with words
// point, lower reference, upper reference and point type. With stems at 0, 100 and 500, a point at
// 300 is met in the second round and gets the stems at 100 and 500.
int16_t SfntFindBetweenStems(ZZ_FORMAT *z, int16_t dir, TTWork *wk)
{
    TTWorkList &l = wk->between;
    l.num = 0;
    float lo = 0, hi = 0;
    int32_t rp = 0;
    int16_t r0 = 0, r1 = 0;
    if (!z->CTDR.ulNumOfConts || SfntFindMinStem(z, dir, wk, &lo, &rp, &r0) < 0) return 0;
    while (SfntFindNextStem(z, dir, wk, lo, &hi, &rp, &r1) >= 0) {
        eachPoint(z, [&](int32_t p, int16_t tt) {
            const float c = QQCoord(z, dir, p);
            // The interval is open at lo, since points there were handled with the round before or
            // by SfntFindBeforeStems. At hi the same rule holds as for the lowest stem: on a stem
            // a point is left out, on a guide line it is taken.
            if (!touchable(z, dir, p) || !((c > lo && c < hi) || (c == hi && (!QQOnStem(z, dir, p, hi) || r1 < 0))) ||
                inList(l, tt))
                return;
            put(l, wk->cap, tt, r0, r1, pointType(z, dir, p));
        });
        lo = hi;
        r0 = r1;
    }
    return 0;
}

int16_t SfntFindAnchor(ZZ_FORMAT *z, int16_t dir, TTWork *wk)
{
    TTWorkList &l = wk->anchor;
    l.num = 0;
    const ZZ_INSTRUCT *s = z->CTDR.ulNumOfConts ? slot(z, 15) : nullptr;
    if (!s) return 0;
    for (int r = 0; r < s->usNumOfInstr; ++r) {
        const uint16_t *w = record(s, r);
        if (!valid(z, w[0]) || !valid(z, w[1])) continue;
        int16_t a = QQ2TTIndex(z, (int16_t)w[0]), b = QQ2TTIndex(z, (int16_t)w[1]);
        // The two points of a record change places with the direction: a record {a, b} is listed
        // as b, a in y and as a, b in x.
        if (dir) put(l, wk->cap, b, a);
        else put(l, wk->cap, a, b);
    }
    return 0;
}

// Lists the free points only when the direction has neither a stem nor a guide line to refer to;
// otherwise the before, between and behind lists take them. The entry is the point and its type,
// with no reference.
int16_t SfntFindTouchable(ZZ_FORMAT *z, int16_t dir, TTWork *wk)
{
    TTWorkList &l = wk->touch;
    l.num = 0;
    if (!z->CTDR.ulNumOfConts || SfntFindMinStem(z, dir, wk, nullptr, nullptr, nullptr) >= 0) return 0;
    eachPoint(z, [&](int32_t p, int16_t tt) {
        if (touchable(z, dir, p) && !inList(l, tt)) put(l, wk->cap, tt, pointType(z, dir, p));
    });
    return 0;
}

int16_t SfntFindInvExtrems(const ZZ_TABLES *t, ZZ_FORMAT *z, int16_t dir, TTWork *wk)
{
    TTWorkList &l = wk->invex;
    l.num = 0;
    const ZZ_INSTRUCT *s = dir == 1 && z->CTDR.ulNumOfConts ? slot(z, 8) : nullptr;
    if (!s || !t) return 0;
    for (int r = 0; r < s->usNumOfInstr; ++r) {
        const uint16_t *w = record(s, r);
        int16_t k = (int16_t)w[1];
        // SF_GUIDE must still be set: a point that SfntFindRelInvStems put on a stem has lost it
        // and is left out.
        if (!valid(z, w[0]) || k < 0 || k >= t->ZZFogl.sNumOfValues || !(label(z, w[0]) & SF_GUIDE)) continue;
        put(l, wk->cap, QQ2TTIndex(z, (int16_t)w[0]), k);
    }
    return 0;
}

// Fills relex from codes 9 (y) and 10 (x) with words point, distance type, reference point and the
// index from sni. Unlike in SfntFindRelStems, the reference is a point number and not a stem
// number, so no stem list is needed.
int16_t SfntFindRelExtrems(const ZZ_TABLES *t, ZZ_FORMAT *z, int16_t dir, TTWork *wk)
{
    TTWorkList &l = wk->relex;
    l.num = 0;
    if (!z->CTDR.ulNumOfConts || !z->pINSTR) return 0;
    ZZ_INSTRUCT *s = &z->pINSTR[dir ? 8 : 9];
    if (!s->ausInstr || !s->usNumOfInstr) return 0;
    sortrel(s);
    for (int r = 0; r < s->usNumOfInstr; ++r) {
        const uint16_t *w = record(s, r);
        if (!valid(z, w[0]) || !valid(z, w[1])) continue;
        bool above = QQCoord(z, dir, w[0]) > QQCoord(z, dir, w[1]);
        put(l, wk->cap, QQ2TTIndex(z, (int16_t)w[0]), distanceType(z, w[0], above), QQ2TTIndex(z, (int16_t)w[1]),
            sni(t, z, w[2]));
    }
    return 0;
}

// No capacity is passed, so pIndex needs room for as many entries as the slot has records. Records
// with an invalid point are skipped and the rest are packed without gaps.
int16_t SfntFindAbsExtrems(ZZ_FORMAT *z, int16_t dir, int16_t *pNum, int16_t *pIndex)
{
    *pNum = 0;
    const ZZ_INSTRUCT *s = z->CTDR.ulNumOfConts ? slot(z, dir ? 6 : 7) : nullptr;
    if (!s) return 0;
    for (int r = 0; r < s->usNumOfInstr; ++r)
        if (valid(z, record(s, r)[0])) pIndex[(*pNum)++] = QQ2TTIndex(z, (int16_t)record(s, r)[0]);
    return 0;
}

// Both arrays are filled in step, with the same need for room as in SfntFindAbsExtrems.
int16_t SfntFindPeaks(ZZ_FORMAT *z, int16_t dir, int16_t *pNum, int16_t *pIndex, int16_t *pDir)
{
    *pNum = 0;
    const ZZ_INSTRUCT *s = z->CTDR.ulNumOfConts ? slot(z, dir ? 13 : 14) : nullptr;
    if (!s) return 0;
    for (int r = 0; r < s->usNumOfInstr; ++r)
        if (valid(z, record(s, r)[0])) {
            pIndex[*pNum] = QQ2TTIndex(z, (int16_t)record(s, r)[0]);
            pDir[(*pNum)++] = dir;
        }
    return 0;
}

// Orders two records by dependence: the one whose point is the other's reference comes first, so
// {7, 3} against {9, 7} gives -1. A 0 means that neither refers to the other, not that they are
// equal.
int HintsCompare(const uint16_t *p1, const uint16_t *p2)
{
    if (p1[0] == p2[1]) return -1;
    if (p1[1] == p2[0]) return 1;
    return 0;
}

// Gives 1 for a code whose records have no reference to sort by, and 0 otherwise, also when the
// records are not three words long and stay as they are.
int16_t sortrel(ZZ_INSTRUCT *s)
{
    switch (s->usCode) {
    case 4: case 5: case 9: case 10: case 11: case 12: break;
    default: return 1;
    }
    // A stable insertion sort: HintsCompare is no consistent order.
    uint16_t words = s->usNumOfBytes / 2;
    if (words != 3 || !s->ausInstr) return 0;
    for (int i = 1; i < s->usNumOfInstr; ++i) {
        uint16_t cur[3] = {s->ausInstr[3 * i], s->ausInstr[3 * i + 1], s->ausInstr[3 * i + 2]};
        int j = i - 1;
        // The current record moves back past neighbours that refer to its point: from {9, 7}, {7,
        // 3} the second is lifted out, the first shifts up, and the result is {7, 3}, {9, 7}.
        // Unrelated records compare as 0 and keep their order.
        while (j >= 0 && HintsCompare(s->ausInstr + 3 * j, cur) > 0) {
            for (int k = 0; k < 3; ++k) s->ausInstr[3 * (j + 1) + k] = s->ausInstr[3 * j + k];
            --j;
        }
        for (int k = 0; k < 3; ++k) s->ausInstr[3 * (j + 1) + k] = cur[k];
    }
    return 0;
}
