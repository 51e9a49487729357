// GSUB and context rule flat lists built from the GSUB and GPOS models.
#include "ttgsublist.h"

#include <cstdlib>
#include <cstring>

#include "zynmalloc.h"

namespace {

// Flattens the nested substitution and class rule models into plain arrays that are easy to
// iterate. The list builders work in two passes: they count the entries, allocate one array of
// that size, then walk the model again with a callback that appends. The walkers are generic over
// a callback and an opaque context, and GSUB and GPOS rules share them through templates. A walk
// must report a rule before that rule's lookups, because the lookup callbacks append to the last
// rule in the list. Callers rely on new memory being zero, both for counters and for releasing
// half-built entries.
template <typename T> T *newZeroed(size_t n) { return static_cast<T *>(zynmalloc(n * sizeof(T))); }

// Glyph of each coverage index (0xFFFF past the end).
struct CoverageGlyphs {
    LayoutIndexList list = {0, nullptr};
    // Nonzero when the coverage could not be expanded; the walkers return it before reporting
    // anything.
    int16_t status = 0;
    explicit CoverageGlyphs(const CoverageTable *pCT) { status = CoverageIndexListAlloc(pCT, &list); }
    ~CoverageGlyphs() { LayoutIndexListFree(&list); }
    // The bound matters where the substitute or ligature set count exceeds the coverage: with 2
    // covered glyphs, index 2 yields 0xFFFF instead of a read past the array.
    uint16_t at(uint32_t i) const { return i < list.count ? list.pIndex[i] : 0xFFFF; }
};

} // namespace

// ---------------------------------------------------------------- single substitution

uint32_t GetNumberOfGSUBLut1GIDSUBs(const SubTableStruct *pSTS)
{
    // A missing subtable or an unknown format counts as empty rather than as an error, in line
    // with the loop below.
    if (!pSTS || !pSTS->pSubTable)
        return 0;
    if (pSTS->SubstFormat == 1) {
        // Format 1 stores no glyph count, so the coverage table is walked to get one.
        uint32_t n = 0;
        CoverageTableLoop(&static_cast<const SingleSubstFormat1SubTab *>(pSTS->pSubTable)->CoverTab, &n,
                          CoverageTableCount);
        return n;
    }
    if (pSTS->SubstFormat == 2) {
        const SingleSubstFormat2SubTab *p = static_cast<const SingleSubstFormat2SubTab *>(pSTS->pSubTable);
        // A null array gives 0 because the loop reports nothing for it, whatever GlyphCount says.
        return p->Substitute ? p->GlyphCount : 0;
    }
    return 0;
}

// Reports pairs of glyph and substitute in coverage order. The callback returns nothing and cannot
// stop the walk, so a nonzero result comes from expanding the coverage.
int16_t GSUBLut1GIDSUBLoop(const SubTableStruct *pSTS, void *context, GSUBLut1Callback callback)
{
    if (!pSTS || !pSTS->pSubTable || !callback)
        return 0;
    if (pSTS->SubstFormat == 1) {
        const SingleSubstFormat1SubTab *p = static_cast<const SingleSubstFormat1SubTab *>(pSTS->pSubTable);
        CoverageGlyphs cov(&p->CoverTab);
        if (cov.status)
            return cov.status;
        // The cast keeps the sum in 16 bits: glyph 65530 with delta 10 becomes 4.
        for (uint32_t i = 0; i < cov.list.count; i++)
            callback(context, cov.at(i), (uint16_t)(cov.at(i) + p->DeltaGlyphID));
    } else if (pSTS->SubstFormat == 2) {
        const SingleSubstFormat2SubTab *p = static_cast<const SingleSubstFormat2SubTab *>(pSTS->pSubTable);
        CoverageGlyphs cov(&p->CoverTab);
        if (cov.status)
            return cov.status;
        // Driven by GlyphCount, not by the coverage, so surplus substitutes are still reported,
        // with 0xFFFF as their glyph, and the number of calls equals the count taken beforehand.
        for (uint32_t i = 0; p->Substitute && i < p->GlyphCount; i++)
            callback(context, cov.at(i), p->Substitute[i]);
    }
    return 0;
}

// The context is a uint32_t that the caller has set to its starting value; the glyphs do not
// matter for counting.
void GSUBLut1GIDSUBCount(void *context, uint16_t, uint16_t)
{
    if (context)
        ++*static_cast<uint32_t *>(context);
}

void GSUBLut1GIDSUBFill(void *context, uint16_t gid, uint16_t sub)
{
    if (!context)
        return;
    // The context is the list itself, and numsubs doubles as the write position. subs must have
    // room for one more entry.
    GSUBLut1GIDSUBList *l = static_cast<GSUBLut1GIDSUBList *>(context);
    l->subs[l->numsubs].gid = gid;
    l->subs[l->numsubs].sub = sub;
    l->numsubs++;
}

// ppList must not be null. On success the caller owns *ppList and releases it with
// GSUBLut1GIDSUBListFree; on failure nothing is left to release.
int16_t GSUBLut1GIDSUBListAlloc(const SubTableStruct *pSTS, GSUBLut1GIDSUBList **ppList)
{
    *ppList = newZeroed<GSUBLut1GIDSUBList>(1);
    if (!*ppList)
        return TT_NO_MEM_AVAIL;
    uint32_t n = GetNumberOfGSUBLut1GIDSUBs(pSTS);
    // An empty subtable still succeeds and leaves a list with a null subs and numsubs 0, so
    // callers test numsubs and not the list pointer.
    if (n == 0)
        return 0;
    GSUBLut1GIDSUBList *l = *ppList;
    l->subs = newZeroed<GSUBLut1GIDSUB>(n);
    // A failed allocation is turned into a status here so that it shares the release below with a
    // failed walk.
    int16_t st = l->subs ? GSUBLut1GIDSUBLoop(pSTS, l, GSUBLut1GIDSUBFill) : (int16_t)TT_NO_MEM_AVAIL;
    if (st)
        GSUBLut1GIDSUBListFree(ppList);
    return st;
}

void GSUBLut1GIDSUBListFree(GSUBLut1GIDSUBList **ppList)
{
    if (!ppList || !*ppList)
        return;
    // The array goes first, since its pointer is stored inside the list that is released next.
    fifa(&(*ppList)->subs);
    fifa(ppList);
}

// ---------------------------------------------------------------- ligature substitution

uint32_t GetNumberOfGSUBLut4Ligatures(const LigatureSubstFormat1SubTab *p)
{
    uint32_t n = 0;
    for (uint16_t i = 0; p && p->LigatureSet && i < p->LigSetCount; i++)
        if (p->LigatureSet[i].Ligature)
            n += p->LigatureSet[i].LigatureCount;
    return n;
}

// Visits ligatures set by set, in their stored order, and stops at the first nonzero callback
// result, which it returns.
int16_t GSUBLut4LigatureLoop(const LigatureSubstFormat1SubTab *p, void *context, GSUBLut4Callback callback)
{
    if (!p || !callback || !p->LigatureSet)
        return 0;
    CoverageGlyphs cov(p->CoverageTab);
    if (cov.status)
        return cov.status;
    for (uint16_t i = 0; i < p->LigSetCount; i++) {
        const LigatureSetTable &s = p->LigatureSet[i];
        for (uint16_t k = 0; s.Ligature && k < s.LigatureCount; k++) {
            const LigatureTable &l = s.Ligature[k];
            // Number of components after the first. CompCount 3 gives 2, leaving out the trailing
            // 0 entry; CompCount 0 or 1, or a null array, gives 0, so the subtraction cannot wrap.
            uint16_t n1 = l.CompCount > 1 && l.Component ? (uint16_t)(l.CompCount - 1) : 0;
            // The first component comes from the coverage, because the ligature table does not
            // store it.
            if (int16_t st = callback(context, l.LigGlyph, cov.at(i), n1, l.Component))
                return st;
        }
    }
    return 0;
}

// Its signature matches the ligature loop's callback; it returns 0 so that the count runs to the
// end.
int16_t GSUBLut4LigatureCount(void *context, uint16_t, uint16_t, uint16_t, const uint16_t *)
{
    if (context)
        ++*static_cast<uint32_t *>(context);
    return 0;
}

// Joins the covered glyph and the further components into one list: comp0 10 with {11, 12} becomes
// {10, 11, 12}.
int16_t GSUBLut4LigatureFill(void *context, uint16_t lig, uint16_t comp0, uint16_t ncomp1, const uint16_t *pcomp1)
{
    if (!context)
        return 0;
    GSUBLut4LigatureList *l = static_cast<GSUBLut4LigatureList *>(context);
    // The entry is counted before its components exist. If the allocation below fails, the list
    // release still visits it and finds zeroed components.
    GSUBLut4Ligature &e = l->ligs[l->numligs++];
    e.gid = lig;
    // Computed in 32 bits because 65535 further components plus the first make 65536, which does
    // not fit the 16-bit count.
    uint32_t n = (uint32_t)ncomp1 + 1;
    if (n > 0xFFFF)
        return TT_SYNTAX_ERR;
    e.components.pIndex = newZeroed<uint16_t>(n);
    if (!e.components.pIndex)
        return TT_NO_MEM_AVAIL;
    e.components.pIndex[0] = comp0;
    for (uint16_t k = 0; k < ncomp1; k++)
        e.components.pIndex[k + 1] = pcomp1[k];
    // Set once the array is complete, so a failed entry keeps the count 0.
    e.components.count = (uint16_t)n;
    return 0;
}

// Same contract as GSUBLut1GIDSUBListAlloc: ppList is required, no ligatures means an empty list
// and status 0, and a failure releases whatever was built.
int16_t GSUBLut4LigatureListAlloc(const LigatureSubstFormat1SubTab *p, GSUBLut4LigatureList **ppList)
{
    *ppList = newZeroed<GSUBLut4LigatureList>(1);
    if (!*ppList)
        return TT_NO_MEM_AVAIL;
    uint32_t n = GetNumberOfGSUBLut4Ligatures(p);
    if (n == 0)
        return 0;
    GSUBLut4LigatureList *l = *ppList;
    l->ligs = newZeroed<GSUBLut4Ligature>(n);
    // The walk can fail midway here, since the fill callback allocates for each ligature.
    int16_t st = l->ligs ? GSUBLut4LigatureLoop(p, l, GSUBLut4LigatureFill) : (int16_t)TT_NO_MEM_AVAIL;
    if (st)
        GSUBLut4LigatureListFree(ppList);
    return st;
}

void GSUBLut4LigatureListFree(GSUBLut4LigatureList **ppList)
{
    if (!ppList || !*ppList)
        return;
    GSUBLut4LigatureList *l = *ppList;
    // Every ligature owns its component array, so these go before the array of ligatures. numligs
    // counts entries begun, which includes one whose allocation failed.
    for (uint32_t i = 0; l->ligs && i < l->numligs; i++)
        LayoutIndexListFree(&l->ligs[i].components);
    fifa(&l->ligs);
    fifa(ppList);
}

// ---------------------------------------------------------------- class set walks

namespace {

// Plain class rules of GSUB (SubClassSetTab) and GPOS (PosClassSetTable).
template <typename Set, typename Rule, typename Rec, uint16_t Set::*RuleCount, Rule *Set::*Rules,
          uint16_t Rule::*LookupCount, Rec *Rule::*Records>
int16_t classSetLoop(uint16_t count, const Set *sets, void *context, ClassRuleCallback rule,
                     ContextLookupCallback lookup)
{
    // One callback may be null: the count pass runs without a lookup callback, and lookups can be
    // walked without rules.
    if (!sets || (!rule && !lookup))
        return 0;
    // c is the class of the first glyph and is passed on as such. Sets with a null rule array are
    // passed over but still advance c, so later classes keep their numbers.
    for (uint16_t c = 0; c < count; c++) {
        const Set &s = sets[c];
        for (uint16_t k = 0; s.*Rules && k < s.*RuleCount; k++) {
            const Rule &r = (s.*Rules)[k];
            // A null record array counts as no lookups, so the number announced to the rule
            // callback equals the number of lookup calls that follow.
            uint16_t nl = r.*Records ? r.*LookupCount : 0;
            int16_t st = rule ? rule(context, r.GlyphCount, c, r.Class, nl) : 0;
            // Lookups follow their rule directly and only if the rule was accepted.
            // LayoutContextLookupListFill depends on this order to find the rule it extends.
            for (uint16_t m = 0; st == 0 && lookup && m < nl; m++)
                st = lookup(context, (r.*Records)[m].SequenceIndex, (r.*Records)[m].LookupListIndex);
            if (st)
                return st;
        }
    }
    return 0;
}

// Chained class rules; the rule record types name their arrays differently.
template <typename Rule> struct ChainFields;
template <> struct ChainFields<ChainSubClassRuleTable> {
    static const uint16_t *back(const ChainSubClassRuleTable &r) { return r.BackTrack; }
    static const uint16_t *ahead(const ChainSubClassRuleTable &r) { return r.LookAhead; }
    // Gives 0 without a record array, so chainRule can index recs up to this count.
    static uint16_t nlook(const ChainSubClassRuleTable &r) { return r.pSubstLookupRecord ? r.SubstCount : 0; }
    static const SubstLookupRecord *recs(const ChainSubClassRuleTable &r) { return r.pSubstLookupRecord; }
};
template <> struct ChainFields<ChainPosClassRuleSubTable> {
    static const uint16_t *back(const ChainPosClassRuleSubTable &r) { return r.Backtrack; }
    static const uint16_t *ahead(const ChainPosClassRuleSubTable &r) { return r.Lookahead; }
    static uint16_t nlook(const ChainPosClassRuleSubTable &r) { return r.pPosLookupRecord ? r.PosCount : 0; }
    static const PosLookupRecord *recs(const ChainPosClassRuleSubTable &r) { return r.pPosLookupRecord; }
};

// Reports one chained rule and then its lookups, the same order as in classSetLoop. c is the class
// of the first input glyph.
template <typename Rule> int16_t chainRule(const Rule &r, uint16_t c, void *context, ChainClassRuleCallback rule,
                                           ContextLookupCallback lookup)
{
    typedef ChainFields<Rule> F;
    const uint16_t *back = F::back(r), *ahead = F::ahead(r);
    uint16_t nl = F::nlook(r);
    // A null backtrack or lookahead array is reported with length 0. InputGlyphCount goes through
    // unchanged even when Input is null, because it also counts the first class, which c supplies.
    int16_t st = rule ? rule(context, back ? r.BacktrackGlyphCount : 0, back, r.InputGlyphCount, c, r.Input,
                             ahead ? r.LookaheadGlyphCount : 0, ahead, nl)
                      : 0;
    for (uint16_t m = 0; st == 0 && lookup && m < nl; m++)
        st = lookup(context, F::recs(r)[m].SequenceIndex, F::recs(r)[m].LookupListIndex);
    return st;
}

// Leaves *out empty, with a null array, when n is 0 or the allocation fails, so it can be released
// in either case.
int16_t copyWords(LayoutIndexList *out, const uint16_t *src, uint16_t n)
{
    out->count = 0;
    out->pIndex = nullptr;
    if (!n)
        return 0;
    out->pIndex = newZeroed<uint16_t>(n);
    if (!out->pIndex)
        return TT_NO_MEM_AVAIL;
    // With a null src the n entries stay zero and the length is kept.
    for (uint16_t i = 0; src && i < n; i++)
        out->pIndex[i] = src[i];
    out->count = n;
    return 0;
}

// Input list: the first class, then the further classes.
int16_t inputList(LayoutIndexList *out, uint16_t count, uint16_t first, const uint16_t *further)
{
    out->count = 0;
    out->pIndex = nullptr;
    // A count of 0 drops the first class too, as there would be no room for it.
    if (!count)
        return 0;
    out->pIndex = newZeroed<uint16_t>(count);
    if (!out->pIndex)
        return TT_NO_MEM_AVAIL;
    out->pIndex[0] = first;
    // The index is shifted by one because further starts at the second glyph. When it is null, the
    // classes after the first stay 0.
    for (uint16_t i = 1; further && i < count; i++)
        out->pIndex[i] = further[i - 1];
    out->count = count;
    return 0;
}

// Reserves space for n lookups but leaves count at 0: appendLookup raises it as each record
// arrives.
int16_t lookupRoom(LayoutContextLookupList *l, uint16_t n)
{
    l->count = 0;
    l->pLayoutContextLookup = n ? newZeroed<LayoutContextLookup>(n) : nullptr;
    return n && !l->pLayoutContextLookup ? (int16_t)TT_NO_MEM_AVAIL : (int16_t)0;
}

} // namespace

// Binds the GSUB member names to the shared walk. It is an ordinary function, so it can be passed
// to buildPlain.
int16_t SubstClassSetTableLoop(uint16_t count, const SubClassSetTab *sets, void *context, ClassRuleCallback rule,
                               ContextLookupCallback lookup)
{
    return classSetLoop<SubClassSetTab, SubClassRuleTab, SubstLookupRecord, &SubClassSetTab::SubClassRuleCnt,
                        &SubClassSetTab::pSubClassRuleTab, &SubClassRuleTab::SubstCount,
                        &SubClassRuleTab::pSubstLookupRecord>(count, sets, context, rule, lookup);
}

// The GPOS binding; its records reach the same lookup callback, so one fill function serves both
// tables.
int16_t PosClassSetTableLoop(uint16_t count, const PosClassSetTable *sets, void *context, ClassRuleCallback rule,
                             ContextLookupCallback lookup)
{
    return classSetLoop<PosClassSetTable, PosClassRuleTab, PosLookupRecord, &PosClassSetTable::PosClassRuleCnt,
                        &PosClassSetTable::pPosClassRuleTab, &PosClassRuleTab::PosCount,
                        &PosClassRuleTab::pPosLookupRecord>(count, sets, context, rule, lookup);
}

// For a chained set, k runs over its rules and c names its class; a status other than 0 from
// either callback ends both loops.
int16_t ChainSubstClassSetTableLoop(uint16_t count, const ChainSubClassSetSubTable *sets, void *context,
                                    ChainClassRuleCallback rule, ContextLookupCallback lookup)
{
    if (!sets || (!rule && !lookup))
        return 0;
    for (uint16_t c = 0; c < count; c++)
        for (uint16_t k = 0; sets[c].pChainSubClassRuleSubTable && k < sets[c].ChainSubClassRuleCnt; k++)
            if (int16_t st = chainRule(sets[c].pChainSubClassRuleSubTable[k], c, context, rule, lookup))
                return st;
    return 0;
}

// Walks the GPOS sets in the same order; ChainFields hides the differing member names from
// chainRule.
int16_t ChainPosClassSetTableLoop(uint16_t count, const ChainPosClassSetTable *sets, void *context,
                                  ChainClassRuleCallback rule, ContextLookupCallback lookup)
{
    if (!sets || (!rule && !lookup))
        return 0;
    for (uint16_t c = 0; c < count; c++)
        for (uint16_t k = 0; sets[c].pChainPosClassRuleSubTable && k < sets[c].ChainPosClassRuleCnt; k++)
            if (int16_t st = chainRule(sets[c].pChainPosClassRuleSubTable[k], c, context, rule, lookup))
                return st;
    return 0;
}

// Counts rules in a uint32_t context. buildPlain ignores the result of the count walk, so this
// must keep returning 0.
int16_t ClassSetTableCountRules(void *context, uint16_t, uint16_t, const uint16_t *, uint16_t)
{
    if (context)
        ++*static_cast<uint32_t *>(context);
    return 0;
}

// The chained counterpart for buildChained, with the same duty to return 0.
int16_t ChainClassSetTableCountRules(void *context, uint16_t, const uint16_t *, uint16_t, uint16_t, const uint16_t *,
                                     uint16_t, const uint16_t *, uint16_t)
{
    if (context)
        ++*static_cast<uint32_t *>(context);
    return 0;
}

// Appends a rule with its input classes and empty room for lookupCount lookups, which
// LayoutContextLookupListFill then fills.
int16_t ClassSetTableFillRules(void *context, uint16_t glyphCount, uint16_t firstClass, const uint16_t *classes,
                               uint16_t lookupCount)
{
    LayoutContextRuleList *l = static_cast<LayoutContextRuleList *>(context);
    if (!l || !l->rules)
        return 0;
    // A slot not yet counted in numrules. It is still zeroed, so releasing it after a failure in
    // the first step finds an empty Lookup.
    LayoutContextRule &r = l->rules[l->numrules];
    int16_t st = inputList(&r.Input, glyphCount, firstClass, classes);
    if (st == 0)
        st = lookupRoom(&r.Lookup, lookupCount);
    if (st) {
        // The slot is released here because numrules does not include it, so the later list
        // release will not reach it.
        LayoutContextRuleFree(&r);
        return st;
    }
    // Raised last: from here on the rule belongs to the list and the lookup callback can find it
    // at numrules - 1.
    l->numrules++;
    return 0;
}

// Stops at the first part that cannot be allocated; the parts not reached are still zero and can
// be released with the others.
int16_t ChainClassSetTableFillRules(void *context, uint16_t backtrackCount, const uint16_t *backtrack,
                                    uint16_t inputCount, uint16_t firstClass, const uint16_t *input,
                                    uint16_t lookaheadCount, const uint16_t *lookahead, uint16_t lookupCount)
{
    LayoutChainContextRuleList *l = static_cast<LayoutChainContextRuleList *>(context);
    if (!l || !l->rules)
        return 0;
    LayoutChainContextRule &r = l->rules[l->numrules];
    // Backtrack and lookahead are copied in their stored order, without a first class, since c
    // belongs to the input alone.
    int16_t st = copyWords(&r.Backtrack, backtrack, backtrackCount);
    if (st == 0)
        st = inputList(&r.Input, inputCount, firstClass, input);
    if (st == 0)
        st = copyWords(&r.Lookahead, lookahead, lookaheadCount);
    if (st == 0)
        st = lookupRoom(&r.Lookup, lookupCount);
    if (st) {
        LayoutChainContextRuleFree(&r);
        return st;
    }
    l->numrules++;
    return 0;
}

// Does not check capacity: the caller must not append more records than lookupRoom reserved. A
// rule announced with no lookups has a null array, and appending to it does nothing.
static void appendLookup(LayoutContextLookupList &l, uint16_t seq, uint16_t idx)
{
    if (!l.pLayoutContextLookup)
        return;
    l.pLayoutContextLookup[l.count].SequenceIndex = seq;
    l.pLayoutContextLookup[l.count].LookupListIndex = idx;
    l.count++;
}

int16_t LayoutContextLookupListFill(void *context, uint16_t SequenceIndex, uint16_t LookupListIndex)
{
    LayoutContextRuleList *l = static_cast<LayoutContextRuleList *>(context);
    // Targets the rule added last, which is correct because the walk sends a rule's lookups before
    // the next rule. With no rule yet, the lookup is dropped.
    if (l && l->rules && l->numrules)
        appendLookup(l->rules[l->numrules - 1].Lookup, SequenceIndex, LookupListIndex);
    return 0;
}

int16_t LayoutChainContextLookupListFill(void *context, uint16_t SequenceIndex, uint16_t LookupListIndex)
{
    LayoutChainContextRuleList *l = static_cast<LayoutChainContextRuleList *>(context);
    if (l && l->rules && l->numrules)
        appendLookup(l->rules[l->numrules - 1].Lookup, SequenceIndex, LookupListIndex);
    return 0;
}

// ---------------------------------------------------------------- builders

namespace {

// walk is called twice over the same sets, so the array fits exactly. Sets with 2, no and 1 rules
// give n = 3, with first classes 0, 0 and 2.
template <typename Sets, typename Walk>
int16_t buildPlain(uint16_t count, const Sets *sets, LayoutContextRuleList *pList, Walk walk)
{
    // Old contents are overwritten, not released, so the caller must free a list before reusing
    // it.
    pList->numrules = 0;
    pList->rules = nullptr;
    uint32_t n = 0;
    // The context here is the counter, not the list, and the null lookup callback limits this pass
    // to rules.
    walk(count, sets, &n, ClassSetTableCountRules, nullptr);
    if (n == 0)
        return 0;
    pList->rules = newZeroed<LayoutContextRule>(n);
    if (!pList->rules)
        return TT_NO_MEM_AVAIL;
    int16_t st = walk(count, sets, pList, ClassSetTableFillRules, LayoutContextLookupListFill);
    // Releases the rules finished before the failure; the failing one was already released by the
    // fill callback.
    if (st)
        LayoutContextRuleListFree(pList);
    return st;
}

// Works like buildPlain for rules that also carry backtrack and lookahead, with the chained
// callbacks in both passes.
template <typename Sets, typename Walk>
int16_t buildChained(uint16_t count, const Sets *sets, LayoutChainContextRuleList *pList, Walk walk)
{
    pList->numrules = 0;
    pList->rules = nullptr;
    uint32_t n = 0;
    walk(count, sets, &n, ChainClassSetTableCountRules, nullptr);
    if (n == 0)
        return 0;
    pList->rules = newZeroed<LayoutChainContextRule>(n);
    if (!pList->rules)
        return TT_NO_MEM_AVAIL;
    int16_t st = walk(count, sets, pList, ChainClassSetTableFillRules, LayoutChainContextLookupListFill);
    if (st)
        LayoutChainContextRuleListFree(pList);
    return st;
}

// Expands each coverage table into a list of glyphs, so a rule becomes three lists of lists plus
// its lookups. *pRule must be zeroed beforehand, because a failure releases parts that may not
// have been built.
template <typename Rec>
int16_t buildCoverageRule(uint16_t nb, const CoverageTable *back, uint16_t ni, const CoverageTable *in, uint16_t na,
                          const CoverageTable *ahead, uint16_t nl, const Rec *recs, LayoutCoverageChainContextRule *pRule)
{
    // A null array is passed on with count 0, whatever count the subtable holds.
    int16_t st = CoverageTableListAlloc(back ? nb : 0, back, &pRule->Backtrack);
    if (st == 0)
        st = CoverageTableListAlloc(in ? ni : 0, in, &pRule->Input);
    if (st == 0)
        st = CoverageTableListAlloc(ahead ? na : 0, ahead, &pRule->Lookahead);
    // There is one rule here, so the lookups are appended directly, without a walk.
    if (st == 0 && recs && nl) {
        st = lookupRoom(&pRule->Lookup, nl);
        for (uint16_t m = 0; st == 0 && m < nl; m++)
            appendLookup(pRule->Lookup, recs[m].SequenceIndex, recs[m].LookupListIndex);
    }
    if (st)
        LayoutCoverageChainContextRuleFree(pRule);
    return st;
}

} // namespace

int16_t GSUBLut5Fmt2ContextRuleListAlloc(const ContextSubstFormat2Subtable *p, LayoutContextRuleList *pList)
{
    // Returns 0 without touching *pList when p is null, so the caller must have initialized the
    // list before reading or freeing it.
    if (!p || !pList)
        return 0;
    return buildPlain(p->pSubClassSetTab ? p->SubClassSetCnt : 0, p->pSubClassSetTab, pList, SubstClassSetTableLoop);
}

int16_t GPOSLut7Fmt2ContextRuleListAlloc(const ContextPosFormat2Subtable *p, LayoutContextRuleList *pList)
{
    if (!p || !pList)
        return 0;
    // Null sets force the count to 0, which ends in an empty list and status 0.
    return buildPlain(p->pPosClassSetTab ? p->PosClassSetCnt : 0, p->pPosClassSetTab, pList, PosClassSetTableLoop);
}

int16_t GSUBLut6Fmt2ChainContextRuleListAlloc(const ChainContextSubstFormat2SubTab *p,
                                              LayoutChainContextRuleList *pList)
{
    if (!p || !pList)
        return 0;
    return buildChained(p->pChainSubClassSetTable ? p->ChainSubClassSetCnt : 0, p->pChainSubClassSetTable, pList,
                        ChainSubstClassSetTableLoop);
}

int16_t GPOSLut8Fmt2ChainContextRuleListAlloc(const ContextChainedPosFormat2Subtable *p,
                                              LayoutChainContextRuleList *pList)
{
    if (!p || !pList)
        return 0;
    return buildChained(p->pChainPosClassSetTable ? p->ChainPosClassSetCnt : 0, p->pChainPosClassSetTable, pList,
                        ChainPosClassSetTableLoop);
}

int16_t GSUBLut6Fmt3ChainContextAlloc(const ChainContextSubstFormat3SubTab *p, LayoutCoverageChainContextRule *pRule)
{
    if (!pRule)
        return 0;
    // Comes before the test of p, so a null subtable gives an empty rule. It also overwrites
    // pointers already stored there, so a used rule must be freed first.
    memset(pRule, 0, sizeof *pRule);
    if (!p)
        return 0;
    return buildCoverageRule(p->BacktrackGlyphCount, p->CoverageTabBack, p->InputGlyphCount, p->CoverageTabInput,
                             p->LookaheadGlyphCount, p->CoverageTabLookahead, p->SubstCount, p->pSubstLookupRecord,
                             pRule);
}

int16_t GPOSLut8Fmt3ChainContextAlloc(const ChainContextPosFormat3SubTab *p, LayoutCoverageChainContextRule *pRule)
{
    if (!pRule)
        return 0;
    // buildCoverageRule needs this zeroing for its release on failure.
    memset(pRule, 0, sizeof *pRule);
    if (!p)
        return 0;
    return buildCoverageRule(p->BacktrackGlyphCount, p->CoverageTabBack, p->InputGlyphCount, p->CoverageTabInput,
                             p->LookaheadGlyphCount, p->CoverageTabLookahead, p->PosCount, p->pPosLookupRecord, pRule);
}

// ---------------------------------------------------------------- releases

// A rule list: every rule with freeRule, then the array.
template <typename List, typename Rule> static void freeRuleList(List *p, void (*freeRule)(Rule *))
{
    if (!p)
        return;
    // Rules own further arrays, so each is emptied before the array that holds them goes.
    for (uint32_t i = 0; p->rules && i < p->numrules; i++)
        freeRule(&p->rules[i]);
    fifa(&p->rules);
    p->numrules = 0;
}

void LayoutContextLookupListFree(LayoutContextLookupList *p)
{
    if (!p)
        return;
    fifa(&p->pLayoutContextLookup);
    // Reset together with the array, so that a later reader does not index released memory.
    p->count = 0;
}

// Releases what the rule owns, not the rule, which is an element of a list's array. Also called on
// partly filled rules.
void LayoutContextRuleFree(LayoutContextRule *p)
{
    if (!p)
        return;
    LayoutIndexListFree(&p->Input);
    LayoutContextLookupListFree(&p->Lookup);
}

void LayoutContextRuleListFree(LayoutContextRuleList *p)
{
    freeRuleList(p, LayoutContextRuleFree);
}

void LayoutChainContextRuleFree(LayoutChainContextRule *p)
{
    if (!p)
        return;
    LayoutIndexListFree(&p->Backtrack);
    LayoutIndexListFree(&p->Input);
    LayoutIndexListFree(&p->Lookahead);
    LayoutContextLookupListFree(&p->Lookup);
}

void LayoutChainContextRuleListFree(LayoutChainContextRuleList *p)
{
    freeRuleList(p, LayoutChainContextRuleFree);
}

// The three coverage parts are lists of lists and need LayoutIndexListListFree, where a class
// based rule uses LayoutIndexListFree.
void LayoutCoverageChainContextRuleFree(LayoutCoverageChainContextRule *p)
{
    if (!p)
        return;
    LayoutIndexListListFree(&p->Backtrack);
    LayoutIndexListListFree(&p->Input);
    LayoutIndexListListFree(&p->Lookahead);
    LayoutContextLookupListFree(&p->Lookup);
}

// For a list of coverage rules; a single rule filled by the format 3 builders is released with
// LayoutCoverageChainContextRuleFree.
void LayoutCoverageChainContextRuleListFree(LayoutCoverageChainContextRuleList *p)
{
    freeRuleList(p, LayoutCoverageChainContextRuleFree);
}
