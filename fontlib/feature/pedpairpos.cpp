// Pair-positioning lists and runs: pair records gathered from the pair
// positioning statements of a parsed feature file (or built by a client),
// their order, search, comparison, merging, trimming and writing as a
// feature or lookup block; and runs of pairs of one kind in the flat form of
// the GPOS pair lists, with class positions numbered within the run and the
// glyph lists of the classes a run uses.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "pedfeat.h"
#include "ttlistinfo.h"
#include "ttmessage.h"

namespace {

const auto stmtAt = PedStmtList_at;
const auto typeAt = PedStmtList_type_at;

// Where the glyph statements of pair statement i stand (0 when it has no
// pair shape); *shape 1 for value record A, 2 for B (its four metrics
// follow the two glyph statements; the device tables after them count
// for nothing here), 3 for a null value record (<NULL>, no metrics).
uint32_t pairGlyphs(const PedStmtList *psl, uint32_t i, int *shape)
{
    *shape = 0;
    if (typeAt(psl, i) != PED_POS_PAIR)
        return 0;
    // Shape A is read backwards from the pair: the value mark at i - 1, one metric at i - 2 and
    // the two glyph statements at i - 4 and i - 3. With i = 10 the metric is statement 8 and 6 is
    // returned. The types of the glyph statements are not tested here; PedPairPos_filter does
    // that.
    if (i >= 4 && typeAt(psl, i - 1) == PED_VALUE_A && typeAt(psl, i - 2) == PED_METRIC) {
        *shape = 1;
        return i - 4;
    }
    // At least three statements must precede i, or the unsigned i - 2 and i - 3 below would wrap.
    if (i < 3 || typeAt(psl, i - 1) != PED_VALUE_B)
        return 0;
    uint32_t last = i - 2; // the last metric, before any device tables
    // i - 2 - last is the number of device tables already skipped, so at most four are passed
    // over. For i = 20 with two of them, last goes from 18 to 16, the metrics are 13 to 16 and the
    // glyphs 11 and 12.
    while (last > 0 && i - 2 - last < 4 && typeAt(psl, last) == PED_DEVICE)
        --last;
    // Two glyphs and four metrics take six statements ending at last, so with a smaller last the
    // expression last - 5 would wrap.
    if (last >= 5) {
        bool metrics = true;
        for (uint32_t k = 0; k < 4; ++k)
            metrics = metrics && typeAt(psl, last - k) == PED_METRIC;
        if (metrics) {
            *shape = 2;
            return last - 5;
        }
    }
    const PedStmt *v = stmtAt(psl, i - 1);
    // A null value record is recognised by its source text alone. White space is removed before
    // the comparison, so "< NULL >" matches too; text shorter than the six characters of "<NULL>"
    // is not even copied.
    if (v && v->crs.pstr && v->crs.size >= 6) {
        std::string t(v->crs.pstr->ptr + v->crs.pos, v->crs.size);
        t.erase(std::remove_if(t.begin(), t.end(), [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }),
                t.end());
        if (t == "<NULL>") {
            *shape = 3;
            return i - 3;
        }
    }
    return 0;
}

bool isPairGlyph(int t)
{
    return t == PED_GLYPH || t == PED_GCLASS_REF;
}

int16_t clip16(int32_t v)
{
    // Out-of-range numbers stop at the nearest 16-bit limit instead of wrapping: 40000 becomes
    // 32767, where a plain cast would give -25536.
    return (int16_t)(v < -32768 ? -32768 : v > 32767 ? 32767 : v);
}

ste_info pairInfo(const PedPairList *pl)
{
    ste_info d;
    // The cast is needed because PedPairList_info uses one non-const signature for reading and
    // writing; only the reading call is made here. The result is a separate descriptor, so a
    // change to it reaches the list only through a later STE_FL_SET.
    PedPairList_info(const_cast<PedPairList *>(pl), 0, &d, STE_FL_GET);
    return d;
}

// The index of p in the sorted range [b, b + n) of pl, -1 when absent.
ptrdiff_t findSorted(const SITable *psi, const PedPairList *pl, size_t b, size_t n, const PedPair *p)
{
    if (!pl || n == 0)
        return -1;
    ste_info d;
    // The range has to be in PedPair_comp order under the same psi that is passed here, otherwise
    // the binary search can miss pairs that are present.
    ste_set(n, pl->entries + b, sizeof(PedPair), nullptr, PedPair_comp, nullptr, &d);
    const PedPair *r = static_cast<const PedPair *>(ste_bsearch(&d, p, psi));
    // The index counts from the start of the list, not from b.
    return r ? (ptrdiff_t)(r - pl->entries) : -1;
}

int pushPair(PedPairList *pl, const PedPair &p)
{
    return ste_push_sub(pl, 0, PedPairList_info, &p);
}

// Replaces the contents of pl with a malloc'ed copy of v. The old entries are freed first, so v
// must own its storage. If the allocation fails, 1 is returned and the list is left empty with a
// null pointer and a zero count.
int setPairs(PedPairList *pl, const std::vector<PedPair> &v)
{
    free(pl->entries);
    pl->entries = nullptr;
    pl->count = 0;
    if (v.empty())
        return 0;
    PedPair *p = static_cast<PedPair *>(malloc(v.size() * sizeof(PedPair)));
    if (!p)
        return 1;
    memcpy(p, v.data(), v.size() * sizeof(PedPair));
    pl->entries = p;
    pl->count = v.size();
    return 0;
}

// Turns a signed start and count into a range inside the list. A negative start means 0, a
// negative count means the rest, and both are cut at the end: with 10 pairs, start 7 and count 5
// give b = 7 and n = 3. A null list gives an empty range.
void normRange(const PedPairList *pl, ptrdiff_t start, ptrdiff_t count, size_t *b, size_t *n)
{
    size_t total = pl ? pl->count : 0;
    size_t s = start < 0 ? 0 : (size_t)start;
    if (s > total)
        s = total;
    size_t c = count < 0 ? total - s : (size_t)count;
    if (c > total - s)
        c = total - s;
    *b = s;
    *n = c;
}

} // namespace

// ---------------------------------------------------------------- records

void PedPair_init(void *pstruct, int fl)
{
    // The exit call has nothing to do, because a pair owns no memory.
    if (pstruct && !(fl & STE_FL_EXI))
        PedPairInit(static_cast<PedPair *>(pstruct));
}

void PedPairInit(PedPair *pair)
{
    if (!pair)
        return;
    pair->flags = 0;
    pair->sid[0] = pair->sid[1] = SI_NO_SID;
    pair->xplc = pair->yplc = pair->xadv = pair->yadv = 0;
}

// PED_PAIR_CID is one flag for the whole pair, so a class slot has to be excluded here. In a pair
// of a class and a CID glyph only the glyph side answers true.
bool PedPairIsCid(const PedPair *pair, int iglyph)
{
    return pair && (pair->flags & PED_PAIR_CID) && !PedPairIsClass(pair, iglyph);
}

bool PedPairIsClass(const PedPair *pair, int iglyph)
{
    return pair && (pair->flags & (iglyph == 0 ? PED_PAIR_CLASS1 : PED_PAIR_CLASS2)) != 0;
}

// Without a table the ids are compared as plain numbers, which is how PedPair_comp orders CIDs.
int pairglyphcompare(SISid sid1, SISid sid2, const SITable *psi)
{
    if (psi)
        return siCompare(psi, sid1, sid2);
    return sid1 < sid2 ? -1 : sid1 > sid2 ? 1 : 0;
}

// The flags are the first key, so sorting brings pairs of one kind together and runlistpush can
// gather them in one run. The metrics take no part: pairs with equal flags and glyphs compare
// equal whatever their values, and changing values leaves a sorted list sorted.
int PedPair_comp(const void *a, const void *b)
{
    const PedPair *x = static_cast<const PedPair *>(a), *y = static_cast<const PedPair *>(b);
    if (x->flags != y->flags)
        return x->flags < y->flags ? -1 : 1;
    // The comparison function receives just the two elements, so the string table has to come
    // through ste_comp_ctx.
    const SITable *psi = static_cast<const SITable *>(ste_comp_ctx());
    for (int g = 0; g < 2; ++g) {
        int c = pairglyphcompare(x->sid[g], y->sid[g], PedPairIsCid(x, g) ? nullptr : psi);
        if (c)
            return c < 0 ? -1 : 1;
    }
    return 0;
}

ste_info *PedPairList_info(void *pstruct, size_t index, ste_info *pinfo, int fl)
{
    PedPairList *l = static_cast<PedPairList *>(pstruct);
    if (!l || index != 0)
        return nullptr;
    return ttListInfo(&l->count, &l->entries, nullptr, PedPair_comp, PedPair_init, pinfo, fl);
}

// Sets one side of the pair and adds the flag bits that belong to it. Bits are not cleared here,
// so a caller that reuses a pair must reset flags before assigning the two sides. A missing
// statement or one of another type leaves SI_NO_SID.
void pairglyphassign(PedPair *pair, const PedStmt *pstmt, int iglyph)
{
    if (!pair || iglyph < 0 || iglyph > 1)
        return;
    pair->sid[iglyph] = SI_NO_SID;
    if (!pstmt)
        return;
    if (pstmt->type == PED_GLYPH) {
        // A glyph statement without a name carries its CID in value, and the flag records that sid
        // now holds a number and not a string id.
        if (pstmt->sid == SI_NO_SID) {
            pair->flags |= PED_PAIR_CID;
            pair->sid[iglyph] = (SISid)pstmt->value;
        } else {
            pair->sid[iglyph] = pstmt->sid;
        }
    } else if (pstmt->type == PED_GCLASS_REF) {
        pair->flags |= iglyph == 0 ? PED_PAIR_CLASS1 : PED_PAIR_CLASS2;
        pair->sid[iglyph] = pstmt->sid;
    }
}

// Fills each field of the pair, so the caller may pass an uninitialised one. A statement without a
// pair shape gives the empty pair of PedPairInit.
void PedPairAssign(PedPair *pair, const PedStmtList *psl, uint32_t istmt, int vkrn)
{
    if (!pair)
        return;
    int shape;
    uint32_t g = pairGlyphs(psl, istmt, &shape);
    if (!shape) {
        PedPairInit(pair);
        return;
    }
    if (shape == 1) {
        valueclear(pair);
        // The single metric is an advance, and vkrn decides which one: -80 becomes xadv = -80, or
        // yadv = -80 when vkrn is set. The other three values stay 0.
        int16_t v = clip16(psl->entries[istmt - 2].value);
        if (vkrn)
            pair->yadv = v;
        else
            pair->xadv = v;
    } else if (shape == 2) {
        // The four metrics directly follow the two glyph statements, so their positions are
        // counted from g. Counting back from istmt would go wrong when device tables stand in
        // between.
        pair->xplc = clip16(psl->entries[g + 2].value);
        pair->yplc = clip16(psl->entries[g + 3].value);
        pair->xadv = clip16(psl->entries[g + 4].value);
        pair->yadv = clip16(psl->entries[g + 5].value);
    } else {
        valueclear(pair);
    }
    // This reset must come before the two calls below, since they only add bits.
    pair->flags = 0;
    pairglyphassign(pair, &psl->entries[g], 0);
    pairglyphassign(pair, &psl->entries[g + 1], 1);
}

// ---------------------------------------------------------------- gathering

int PedPairPos_filter(const PedStmtList *psl, const void *, uint32_t istmt)
{
    int shape;
    uint32_t g = pairGlyphs(psl, istmt, &shape);
    // The shape is judged from the value part, so the two sides still need their own test for a
    // glyph or a class reference.
    return shape && isPairGlyph(typeAt(psl, g)) && isPairGlyph(typeAt(psl, g + 1));
}

int PedPairPosLoop(const PedStmtList *psl, uint32_t istmt, int vkrn, void *cntx, PedPairFunc func)
{
    if (!psl || !func || !stmtAt(psl, istmt))
        return 0;
    // Contained statements stand in the list before their container, so the scan climbs from the
    // first contained one to istmt itself. A block at 40 whose first inner statement is 12 is
    // scanned from 12 to 40; a lone pair statement is found in the last step.
    for (uint32_t i = PedStmtList_contained_first(psl, istmt); i <= istmt; ++i) {
        if (!PedPairPos_filter(psl, nullptr, i))
            continue;
        PedPair p;
        PedPairAssign(&p, psl, i, vkrn);
        // The callback gets a local pair that it may change. A nonzero result ends the loop and is
        // returned as it is; PedPairLoop is the one that passes it through ped_callback_error.
        int st = func(cntx, &p);
        if (st)
            return st;
    }
    return 0;
}

int PedPairLoop(const PedStmtList *psl, const pslsel *selin, int vkrn, void *cntx, PedPairFunc func)
{
    if (!func || !psl)
        return 0;
    // A valid selection limits the visit to its statements and what they contain. The dummy
    // selection is valid and empty, so nothing is visited, whereas a null selin leads to the full
    // scan below. If a selection holds both a block and a pair inside it, that pair is delivered
    // twice.
    if (PedStmtList_sel_check(selin)) {
        uint32_t n = PedStmtList_sel_count(selin);
        for (uint32_t k = 0; k < n; ++k) {
            int st = PedPairPosLoop(psl, PedStmtList_sel_at(selin, k), vkrn, cntx, func);
            if (st)
                return ped_callback_error(st);
        }
        return 0;
    }
    // Every statement of the list, each pair statement once.
    for (size_t i = 0; i < psl->count && i < kPedNoIndex; ++i) {
        if (!PedPairPos_filter(psl, nullptr, (uint32_t)i))
            continue;
        PedPair p;
        PedPairAssign(&p, psl, (uint32_t)i, vkrn);
        int st = func(cntx, &p);
        if (st)
            return ped_callback_error(st);
    }
    return 0;
}

// Matches the PedPairFunc signature, so a gathering loop can fill a list directly; cntx is the
// PedPairList.
int PedPairListPush(void *cntx, PedPair *pair)
{
    if (!cntx || !pair)
        return STE_NO_PSTRUCT_ERR;
    return pushPair(static_cast<PedPairList *>(cntx), *pair);
}

namespace {
// Takes over ownership of l. It goes to the caller only when st is 0 and there is a place to put
// it; in the other cases it is freed and *ppl, if given, becomes null.
int finishAlloc(PedPairList *l, int st, PedPairList **ppl)
{
    if (st || !ppl) {
        PedPairListFree(&l);
        if (ppl)
            *ppl = nullptr;
        return st;
    }
    *ppl = l;
    return 0;
}
} // namespace

int PedPairListAlloc(const PedStmtList *psl, uint32_t istmt, int vkrn, PedPairList **ppl)
{
    PedPairList *l = static_cast<PedPairList *>(calloc(1, sizeof *l));
    if (!l) {
        if (ppl)
            *ppl = nullptr;
        return STE_OUT_OF_MEMORY;
    }
    int st = PedPairPosLoop(psl, istmt, vkrn, l, PedPairListPush);
    return finishAlloc(l, st, ppl);
}

int PedPairListAllocS(const PedStmtList *psl, const SITable *psi, const pslsel *sel, int vkrn, int fixup,
                      PedPairList **ppl)
{
    PedPairList *l = static_cast<PedPairList *>(calloc(1, sizeof *l));
    if (!l) {
        if (ppl)
            *ppl = nullptr;
        return STE_OUT_OF_MEMORY;
    }
    int st = 0;
    // Without a valid selection the list stays empty; unlike PedPairLoop, a null selection does
    // not mean the whole statement list here.
    if (PedStmtList_sel_check(sel)) {
        uint32_t n = PedStmtList_sel_count(sel);
        for (uint32_t k = 0; k < n && !st; ++k)
            st = PedPairPosLoop(psl, PedStmtList_sel_at(sel, k), vkrn, l, PedPairListPush);
    }
    // Fixup 1 sorts and fixup 2 also removes repeated pairs, which relies on the sort having put
    // equal pairs side by side. The lookups in PedPairListCopy and PedPairListMerge need lists
    // sorted with the same psi.
    if (!st && (fixup == 1 || fixup == 2)) {
        ste_info d = pairInfo(l);
        ste_sort(&d, psi);
        if (fixup == 2) {
            ste_remove_multi(&d, psi);
            // The removal worked on the descriptor, so its new state has to be stored back into
            // the list.
            PedPairList_info(l, 0, &d, STE_FL_SET);
        }
    }
    return finishAlloc(l, st, ppl);
}

// The caller's pointer is reset, so a second call with it does nothing.
void PedPairListFree(PedPairList **ppl)
{
    if (!ppl || !*ppl)
        return;
    free((*ppl)->entries);
    free(*ppl);
    *ppl = nullptr;
}

// ---------------------------------------------------------------- queries and edits

int32_t PedPairListFind(const PedPairList *pl, const PedStmtList *psl, const pslsel *pcl, SITable *psi, SISid sid1,
                        SISid sid2)
{
    if (!pl || pl->count == 0)
        return -1;
    const SISid want[2] = {sid1, sid2};
    // The search is linear because a class slot matches through membership, which no sort order
    // reflects. The first matching pair wins, so earlier pairs take precedence. The bound on i
    // keeps the returned index within int32_t.
    for (size_t i = 0; i < pl->count && i <= (size_t)INT32_MAX; ++i) {
        const PedPair &p = pl->entries[i];
        bool ok = true;
        for (int g = 0; g < 2 && ok; ++g) {
            // A class slot matches when the wanted glyph is found in the class; a glyph slot needs
            // the same id.
            if (PedPairIsClass(&p, g))
                ok = PedGlyphClassFind(psl, pcl, psi, p.sid[g], want[g]) >= 0;
            else
                ok = p.sid[g] == want[g];
        }
        if (ok)
            return (int32_t)i;
    }
    return -1;
}

// Appends one complete block to pout. A pair A V with xadv -80 gives the line "pos A V <0 0 -80
// 0>;". The result is 0 on success, 1 when an append fails, with the text so far left in pout, and
// 2 for a missing argument.
int PedPairListWrite(const SITable *psi, int32_t type, SISid name, int32_t flag, const PedPairList *pl,
                     ZynString *pout)
{
    if (!psi || !pl || !pout)
        return 2;
    const char *nm = siString(psi, name);
    std::string head = std::string(type == PED_FEATURE ? "feature " : "lookup ") + nm + " {\n  lookupflag " +
                       std::to_string(flag) + ";\n";
    if (!zynstrAppendC(pout, head.c_str()))
        return 1;
    char buf[96];
    for (size_t i = 0; i < pl->count; ++i) {
        const PedPair &p = pl->entries[i];
        std::string line = "  pos ";
        for (int g = 0; g < 2; ++g) {
            if (g)
                line += " ";
            // For a CID slot sid is a number and not an id of the string table, so it must not be
            // passed to siString.
            if (PedPairIsCid(&p, g)) {
                snprintf(buf, sizeof buf, "\\%d", (int)p.sid[g]);
                line += buf;
            } else {
                line += siString(psi, p.sid[g]);
            }
        }
        snprintf(buf, sizeof buf, " <%d %d %d %d>;\n", p.xplc, p.yplc, p.xadv, p.yadv);
        line += buf;
        if (!zynstrAppendC(pout, line.c_str()))
            return 1;
    }
    // An empty list still yields one rule, a zero adjustment of .notdef with itself, so the block
    // has a body.
    if (pl->count == 0 && !zynstrAppendC(pout, "  pos .notdef .notdef <0 0 0 0>;\n"))
        return 1;
    std::string tail = std::string("} ") + nm + ";";
    return zynstrAppendC(pout, tail.c_str()) ? 0 : 1;
}

// Gives the pairs in the range of pto the values they have in pfrom, and clears those pfrom lacks.
// Only real changes are counted, so a second identical call returns 0. pfrom must be sorted under
// psi; the order of pto does not matter and is kept.
size_t PedPairListCopy(const SITable *psi, PedPairList *pto, size_t istart, size_t count, const PedPairList *pfrom)
{
    if (!psi || !pto || !pfrom || count == 0 || istart >= pto->count)
        return 0;
    // The comparison is made with the remaining length, because istart + count could overflow for
    // a huge count.
    size_t end = count > pto->count - istart ? pto->count : istart + count;
    size_t changed = 0;
    for (size_t i = istart; i < end; ++i) {
        PedPair &p = pto->entries[i];
        ptrdiff_t k = findSorted(psi, pfrom, 0, pfrom->count, &p);
        if (k >= 0) {
            if (!valueisequal(&p, &pfrom->entries[k])) {
                valuecopy(&p, &pfrom->entries[k]);
                ++changed;
            }
        } else if (!valueisclear(&p)) {
            valueclear(&p);
            ++changed;
        }
    }
    return changed;
}

// Mergemode picks the pairs: 0 those of list 1, 1 those of list 2, 2 the union, 3 the
// intersection. Valuemode picks the values of common pairs: 0 from list 1, otherwise from list 2;
// in modes 0 and 2, valuemode 2 also clears list 1 pairs that list 2 lacks. Take list 1 with A V
// -80 and T o -40, list 2 with A V -60 and Y a -50. Mode 0 with valuemode 1 gives A V -60, T o -40
// and one change; mode 3 with valuemode 0 gives A V -80 and one change, the lost T o.
int PedPairListMerge(const SITable *psi, const PedPairList *pl1, ptrdiff_t istart1, ptrdiff_t count1,
                     const PedPairList *pl2, ptrdiff_t istart2, ptrdiff_t count2, int mergemode, int valuemode,
                     PedPairList *pl12, size_t *pnchanged)
{
    if (pnchanged)
        *pnchanged = 0;
    if (!pl12)
        return 0;
    size_t b1, n1, b2, n2;
    normRange(pl1, istart1, count1, &b1, &n1);
    normRange(pl2, istart2, count2, &b2, &n2);
    bool whole1 = pl1 && b1 == 0 && n1 == pl1->count, whole2 = pl2 && b2 == 0 && n2 == pl2->count;
    bool inplace1 = pl12 == pl1 && mergemode == 0 && whole1;
    bool inplace2 = pl12 == pl2 && mergemode == 1 && whole2;
    // The result may replace an input only when that input supplies the pairs and its whole range
    // is used, since otherwise pairs outside the range would be lost. This is tested before the
    // fallback from mode 2 below, so a union into one of its inputs is refused even if the other
    // is empty.
    if ((pl12 == pl1 || pl12 == pl2) && !inplace1 && !inplace2)
        return 2;
    if (mergemode < 0 || mergemode > 3)
        return 0;
    // A union with an empty side reduces to the other side.
    if (mergemode == 2 && n2 == 0)
        mergemode = 0;
    else if (mergemode == 2 && n1 == 0)
        mergemode = 1;
    size_t changed = 0;
    // Copies of the ranges (pl12 may be one of the lists).
    std::vector<PedPair> r1, r2;
    // The guard also covers a null list, for which normRange gives n1 = 0.
    if (n1)
        r1.assign(pl1->entries + b1, pl1->entries + b1 + n1);
    if (n2)
        r2.assign(pl2->entries + b2, pl2->entries + b2 + n2);
    // A list header over the copy in r2, used for searching only; the vector keeps ownership, so
    // l2 must not be freed. List 1 may be in any order, but the range from list 2 has to be
    // sorted.
    PedPairList l2{r2.size(), r2.data()};
    auto find2 = [&](const PedPair &p) { return findSorted(psi, &l2, 0, l2.count, &p); };
    std::vector<PedPair> out;
    switch (mergemode) {
    case 0:
        out = r1;
        if (valuemode != 0)
            for (PedPair &p : out) {
                ptrdiff_t k = find2(p);
                if (k >= 0) {
                    if (!valueisequal(&p, &r2[k])) {
                        valuecopy(&p, &r2[k]);
                        ++changed;
                    }
                } else if (valuemode == 2 && !valueisclear(&p)) {
                    valueclear(&p);
                    ++changed;
                }
            }
        break;
    case 1:
        if (n2 == 0 && pl12 != pl2)
            break;
        out = r2;
        // Here out starts as list 2, while changes are still counted from the view of list 1: a
        // pair that disappears counts, and so does one whose value is replaced. With valuemode 0
        // the list 1 value is put back, so nothing is counted for it.
        for (const PedPair &p : r1) {
            ptrdiff_t k = find2(p);
            if (k < 0) {
                ++changed;
            } else if (!valueisequal(&p, &out[k])) {
                if (valuemode == 0)
                    valuecopy(&out[k], &p);
                else
                    ++changed;
            }
        }
        break;
    case 2: {
        std::vector<char> matched(r2.size(), 0);
        out = r1;
        for (PedPair &p : out) {
            ptrdiff_t k = find2(p);
            if (k >= 0) {
                matched[k] = 1;
                if (valuemode != 0 && !valueisequal(&p, &r2[k])) {
                    valuecopy(&p, &r2[k]);
                    ++changed;
                }
            } else if (valuemode == 2 && !valueisclear(&p)) {
                valueclear(&p);
                ++changed;
            }
        }
        // Pairs found only in list 2 go to the end and are not counted as changes. The result can
        // therefore be out of order and needs sorting before a binary search: A V, Y a joined with
        // T o gives A V, Y a, T o.
        for (size_t k = 0; k < r2.size(); ++k)
            if (!matched[k])
                out.push_back(r2[k]);
        break;
    }
    case 3:
        if (n1 == 0 || n2 == 0)
            break;
        for (const PedPair &q : r1) {
            PedPair p = q;
            ptrdiff_t k = find2(p);
            if (k < 0) {
                ++changed;
                continue;
            }
            if (valuemode != 0 && !valueisequal(&p, &r2[k])) {
                valuecopy(&p, &r2[k]);
                ++changed;
            }
            out.push_back(p);
        }
        break;
    }
    if (setPairs(pl12, out))
        return 1;
    if (pnchanged)
        *pnchanged = changed;
    return 0;
}

// Drops pairs whose advance is smaller in size than minval and limits the others to maxval; vrt
// selects yadv instead of xadv. Only that advance is judged, so a pair with a placement but a
// small advance goes too. The result counts dropped and limited pairs together.
size_t PedPairListTrimm(PedPairList *pl, size_t istart, size_t count, int32_t minval, int32_t maxval, int vrt)
{
    if (!pl || count == 0 || istart >= pl->count)
        return 0;
    // A limit of 0 switches its test off, and negative limits are treated the same way.
    if (minval < 0)
        minval = 0;
    if (maxval < 0)
        maxval = 0;
    size_t end = count > pl->count - istart ? pl->count : istart + count;
    size_t changed = 0, w = istart;
    for (size_t i = istart; i < end; ++i) {
        PedPair p = pl->entries[i];
        // The minimum is tested on the value before it is limited. With minval 10 and maxval 5, an
        // advance of 20 is kept and becomes 5.
        if (minval && trimmin(&p, minval, vrt)) {
            ++changed;
            continue;
        }
        if (maxval && trimmax(&p, maxval, vrt))
            ++changed;
        pl->entries[w++] = p;
    }
    if (w < end) {
        // The kept pairs were moved down to w during the loop; now the untouched tail after the
        // range closes the gap. The areas can overlap, hence memmove.
        memmove(pl->entries + w, pl->entries + end, (pl->count - end) * sizeof(PedPair));
        size_t n = pl->count - (end - w);
        if (n == 0) {
            free(pl->entries);
            pl->entries = nullptr;
        } else {
            // If the shrinking realloc fails, the old block is still valid and merely larger than
            // needed, so only the count has to change.
            PedPair *p = static_cast<PedPair *>(realloc(pl->entries, n * sizeof(PedPair)));
            if (p)
                pl->entries = p;
        }
        pl->count = n;
    }
    return changed;
}

// ---------------------------------------------------------------- small operations

bool valueisequal(const PedPair *a, const PedPair *b)
{
    return a->xplc == b->xplc && a->yplc == b->yplc && a->xadv == b->xadv && a->yadv == b->yadv;
}

bool valueisclear(const PedPair *p)
{
    return p->xplc == 0 && p->yplc == 0 && p->xadv == 0 && p->yadv == 0;
}

void valuecopy(PedPair *to, const PedPair *from)
{
    to->xplc = from->xplc;
    to->yplc = from->yplc;
    to->xadv = from->xadv;
    to->yadv = from->yadv;
}

void valueclear(PedPair *p)
{
    p->xplc = p->yplc = p->xadv = p->yadv = 0;
}

bool trimminval(int16_t val, int32_t minval)
{
    // The bound itself is kept on both sides: with minval 10, values from -9 to 9 are dropped
    // while -10 and 10 stay.
    return val >= 0 ? val < minval : val > -minval;
}

bool trimmin(const PedPair *pair, int32_t minval, int vrt)
{
    return trimminval(vrt ? pair->yadv : pair->xadv, minval);
}

// Limits the size and keeps the sign: with maxval 100, 150 becomes 100 and -150 becomes -100.
// maxval must not be negative, which PedPairListTrimm ensures.
int16_t trimmaxval(int16_t val, int32_t maxval)
{
    if (val > maxval)
        return clip16(maxval);
    if (val < -maxval)
        return clip16(-maxval);
    return val;
}

bool trimmax(PedPair *pair, int32_t maxval, int vrt)
{
    int16_t &v = vrt ? pair->yadv : pair->xadv;
    int16_t nv = trimmaxval(v, maxval);
    if (nv == v)
        return false;
    v = nv;
    return true;
}

// ---------------------------------------------------------------- runs

ste_info *PedPairRun_info(void *pstruct, size_t index, ste_info *pinfo, int fl)
{
    // Index 0 describes the value pairs, and 1 and 2 the class lists of the first and second
    // glyph. Through this the list functions reach the memory inside a run, so an owning member
    // added to PedPairRun needs an index here too.
    PedPairRun *r = static_cast<PedPairRun *>(pstruct);
    if (!r)
        return nullptr;
    if (index == 0)
        return GPOSLut2PairList_info(&r->glyphpairs, 0, pinfo, fl);
    if (index == 1 || index == 2)
        return LayoutIndexListList_info(&r->glyphclasses[index - 1], 0, pinfo, fl);
    return nullptr;
}

ste_info *PedPairRunList_info(void *pstruct, size_t index, ste_info *pinfo, int fl)
{
    PedPairRunList *l = static_cast<PedPairRunList *>(pstruct);
    if (!l || index != 0)
        return nullptr;
    return ttListInfo(&l->count, &l->entries, PedPairRun_info, nullptr, nullptr, pinfo, fl);
}

void RlfCntx_init(void *pstruct, int fl)
{
    RlfCntx *c = static_cast<RlfCntx *>(pstruct);
    if (!c)
        return;
    // The exit call releases both class selections and leaves them empty, so the destructors of
    // their members can run afterwards without freeing twice.
    if (fl & STE_FL_EXI) {
        PedStmtList_sellist_exit(&c->cls[0]);
        PedStmtList_sellist_exit(&c->cls[1]);
        return;
    }
    PedStmtList_sellist_init(&c->cls[0]);
    PedStmtList_sellist_init(&c->cls[1]);
}

void valuepairassign(GPOSLut2ValuePair *pvp, const PedPair *pair)
{
    // Clearing the whole record leaves the value of the second glyph at zero; a pair here adjusts
    // its first glyph only.
    memset(pvp, 0, sizeof *pvp);
    // For a class side, sid already holds the class number from RlfCntxCval at this point, which
    // fits 16 bits.
    pvp->glyph1 = (uint16_t)(pair->sid[0] & 0xFFFFu);
    pvp->glyph2 = (uint16_t)(pair->sid[1] & 0xFFFFu);
    pvp->value1.XPlacement = pair->xplc;
    pvp->value1.YPlacement = pair->yplc;
    pvp->value1.XAdvance = pair->xadv;
    pvp->value1.YAdvance = pair->yadv;
}

int pairlistloop(const PedPairList *pl, void *cntx, PedPairFunc func)
{
    if (!pl || !func)
        return 0;
    for (size_t i = 0; i < pl->count; ++i) {
        // The callback may change its pair, as runlistpush's kind of function could, so it works
        // on a copy and the list stays as it was.
        PedPair p = pl->entries[i];
        int st = func(cntx, &p);
        if (st)
            return st;
    }
    return 0;
}

int indexlistpush(void *cntx, SISid sid)
{
    LayoutIndexList *l = static_cast<LayoutIndexList *>(cntx);
    if (!l)
        return STE_NO_PSTRUCT_ERR;
    if (l->count == 0xFFFFu) // the 16-bit count is full
        return STE_SET_INFO_ERR;
    uint16_t v = (uint16_t)(sid & 0xFFFFu);
    return ste_push_sub(l, 0, LayoutIndexList_info, &v);
}

// Replaces the class name in the pair by its number within the current run. Classes are numbered
// in order of first use, from 0 on the first side and from 1 on the second: the third class used
// gets 2 or 3. The selection stores the defining statements, and RlfCntxRunEnd later writes the
// glyph lists in the same order.
int RlfCntxCval(RlfCntx *prc, PedPair *pair, int iglyph)
{
    pslsel *sel = &prc->cls[iglyph].sel;
    SISid name = pair->sid[iglyph];
    uint32_t n = PedStmtList_sel_count(sel);
    for (uint32_t k = 0; k < n; ++k) {
        const PedStmt *s = stmtAt(prc->psl, PedStmtList_sel_at(sel, k));
        if (s && s->sid == name) {
            pair->sid[iglyph] = k + (uint32_t)iglyph;
            return 0;
        }
    }
    uint32_t def = PedGlyphClassByRef(prc->psl, prc->pcl, name);
    if (def == kPedNoIndex) {
        // A class without assignment: the pair names no class of the run.
        pair->sid[iglyph] = SI_NO_SID;
        // This is not an error: runlistpush sees SI_NO_SID and leaves the pair out.
        return 0;
    }
    if (n >= 0xFFFEu) { // class numbers and list counts are 16-bit
        pair->sid[iglyph] = SI_NO_SID;
        return STE_SET_INFO_ERR;
    }
    int st = PedStmtList_sel_push(sel, def);
    if (st) {
        pair->sid[iglyph] = SI_NO_SID;
        return st;
    }
    pair->sid[iglyph] = PedStmtList_sel_count(sel) - 1 + (uint32_t)iglyph;
    return 0;
}

namespace {
// Targets for the glyphs of one class; b is null when a single list is enough.
struct TwoLists {
    LayoutIndexList *a, *b;
};
int pushTwo(void *cntx, SISid sid)
{
    TwoLists *t = static_cast<TwoLists *>(cntx);
    int st = indexlistpush(t->a, sid);
    if (!st && t->b)
        st = indexlistpush(t->b, sid);
    return st;
}
} // namespace

// Completes the last run by writing the glyphs of the classes it used, then empties the selections
// so that numbering starts again. It has to run before the next run is appended, because it works
// on the last entry, and once more after the final pair.
int RlfCntxRunEnd(RlfCntx *prc)
{
    int st = 0;
    if (prc->prl && prc->prl->count > 0) {
        PedPairRun &run = prc->prl->entries[prc->prl->count - 1];
        for (int g = 0; g < 2 && !st; ++g) {
            pslsel *sel = &prc->cls[g].sel;
            uint32_t n = PedStmtList_sel_count(sel);
            if (n == 0)
                continue;
            // The second side needs one list more, because its class numbers start at 1 and list 0
            // stays empty.
            st = ste_resize_sub(&run.glyphclasses[g], 0, LayoutIndexListList_info, g == 0 ? n : n + 1);
            for (uint32_t k = 0; k < n && !st; ++k) {
                const PedStmt *s = stmtAt(prc->psl, PedStmtList_sel_at(sel, k));
                if (!s)
                    continue;
                TwoLists t;
                if (g == 0) {
                    // On the first side, list 0 collects the glyphs of all classes as the
                    // coverage, and list k those of class k. Class 0 has no list of its own: its
                    // glyphs are the covered ones that appear in no other list. With three
                    // classes, list 0 holds the glyphs of all three, and lists 1 and 2 those of
                    // the second and third.
                    t.a = &run.glyphclasses[0].pIndexList[0];
                    t.b = k > 0 ? &run.glyphclasses[0].pIndexList[k] : nullptr;
                } else {
                    t.a = &run.glyphclasses[1].pIndexList[k + 1];
                    t.b = nullptr;
                }
                st = PedGlyphClassFatal(PedGlyphClassLoopN(prc->psl, prc->pcl, prc->psi, s->sid, &t, pushTwo));
            }
        }
    }
    PedStmtList_sel_clear(&prc->cls[0].sel);
    PedStmtList_sel_clear(&prc->cls[1].sel);
    return st;
}

// Adds one pair to the run under construction. A change of flags starts a new run, so only
// neighbouring pairs of one kind share one: glyph, class, glyph gives three runs, while a sorted
// list gives one for each kind.
int runlistpush(void *cntx, PedPair *pair)
{
    RlfCntx *prc = static_cast<RlfCntx *>(cntx);
    PedPair p = *pair;
    PedPairRunList *prl = prc->prl;
    if (prl->count == 0 || prl->entries[prl->count - 1].flags != p.flags) {
        // The old run must be completed first; after the push below, the last entry would be the
        // new run and would receive the wrong classes.
        int st = RlfCntxRunEnd(prc);
        if (st)
            return st;
        st = ste_push_sub(prl, 0, PedPairRunList_info, nullptr);
        if (st)
            return st;
        prl->entries[prl->count - 1].flags = p.flags;
    }
    for (int g = 0; g < 2; ++g)
        if (PedPairIsClass(&p, g)) {
            int st = RlfCntxCval(prc, &p, g);
            if (st)
                return st;
        }
    // A side without a glyph or a known class cannot be written, so the pair is passed over and
    // the loop goes on.
    if (p.sid[0] == SI_NO_SID || p.sid[1] == SI_NO_SID)
        return 0;
    // The reference is taken only now because the push above may have moved the entries.
    PedPairRun &run = prl->entries[prl->count - 1];
    GPOSLut2ValuePair vp;
    valuepairassign(&vp, &p);
    return ste_push_sub(&run.glyphpairs, 0, GPOSLut2PairList_info, &vp);
}

int PedPairRunsAlloc(const PedPairList *pl, const PedStmtList *psl, const pslsel *pcl, SITable *psi,
                     PedPairRunList **ppr)
{
    if (ppr)
        *ppr = nullptr;
    RlfCntx c;
    RlfCntx_init(&c, 0);
    c.psl = psl;
    c.pcl = pcl;
    c.psi = psi;
    c.prl = static_cast<PedPairRunList *>(calloc(1, sizeof(PedPairRunList)));
    if (!c.prl)
        return STE_OUT_OF_MEMORY;
    int st = pairlistloop(pl, &c, runlistpush);
    // The last run has no successor to complete it, so it is done here. The call is made after a
    // failed loop too, but the first error is the one returned.
    int st2 = RlfCntxRunEnd(&c);
    if (!st)
        st = st2;
    RlfCntx_init(&c, STE_FL_EXI);
    if (st || !ppr) {
        PedPairRunsFree(&c.prl);
        return st;
    }
    *ppr = c.prl;
    return 0;
}

// Meant for lists from PedPairRunsAlloc. A list set up by PedPairRunsSingle points into storage of
// the caller and must not be passed here.
void PedPairRunsFree(PedPairRunList **ppr)
{
    if (!ppr || !*ppr)
        return;
    ste_info d;
    PedPairRunList_info(*ppr, 0, &d, STE_FL_GET);
    // This releases what the list holds, down to the lists inside the runs; the list structure was
    // allocated separately and is freed on its own below.
    ste_free(&d, STE_FL_ALL);
    free(*ppr);
    *ppr = nullptr;
}

// Wraps one pair as a run list in storage given by the caller, without allocating. The storage
// must outlive the use of the list. If pair or one of the structures is missing, those given are
// only zeroed and the list has no runs. Class names are not resolved, and the flags of the run
// stay 0.
PedPairRunList *PedPairRunsSingle(PedPairRunList *prl, PedPairRun *prn, GPOSLut2ValuePair *pvp, const PedPair *pair)
{
    if (prl)
        memset(prl, 0, sizeof *prl);
    if (prn)
        memset(prn, 0, sizeof *prn);
    if (pvp)
        memset(pvp, 0, sizeof *pvp);
    if (pair && pvp && prn && prl) {
        prl->count = 1;
        prl->entries = prn;
        prn->glyphpairs.numpairs = 1;
        prn->glyphpairs.pairs = pvp;
        valuepairassign(pvp, pair);
    }
    return prl;
}

void PedPairRunsDump(const PedPairRunList *prl)
{
    int n = prl ? (int)prl->count : 0;
    ttMessage("Begin pair positioning run list dump with %d entries:\n", n);
    for (int i = 0; i < n; ++i) {
        const PedPairRun &r = prl->entries[i];
        ttMessage(" begin run %d:\n", i);
        std::string line = "  glyphpairs:";
        char buf[64];
        for (uint32_t k = 0; k < r.glyphpairs.numpairs; ++k) {
            snprintf(buf, sizeof buf, " (%d,%d)", r.glyphpairs.pairs[k].glyph1, r.glyphpairs.pairs[k].glyph2);
            line += buf;
        }
        ttMessage("%s\n", line.c_str());
        auto listLine = [&](const char *head, const LayoutIndexList &l) {
            std::string s = head;
            for (uint16_t k = 0; k < l.count; ++k)
                s += " " + std::to_string(l.pIndex[k]);
            ttMessage("%s\n", s.c_str());
        };
        ttMessage("  begin first glyph class information:\n");
        const LayoutIndexListList &c0 = r.glyphclasses[0];
        if (c0.count > 0) {
            // List 0 on the first side is the coverage, so class numbers start with list 1 here.
            listLine("   coverage:", c0.pIndexList[0]);
            for (uint16_t k = 1; k < c0.count; ++k) {
                snprintf(buf, sizeof buf, "   class[%d]:", k);
                listLine(buf, c0.pIndexList[k]);
            }
        }
        ttMessage("  end first glyph class information:\n");
        ttMessage("  begin second glyph class information:\n");
        const LayoutIndexListList &c1 = r.glyphclasses[1];
        // List 0 on the second side is left empty by RlfCntxRunEnd, so there is something to print
        // only from two lists on.
        if (c1.count > 1)
            for (uint16_t k = 1; k < c1.count; ++k) {
                snprintf(buf, sizeof buf, "   class[%d]:", k);
                listLine(buf, c1.pIndexList[k]);
            }
        ttMessage("  end second glyph class information.\n");
        ttMessage(" end run %d.\n", i);
    }
    ttMessage("End pair positioning run list dump with %d entries.\n", n);
}
