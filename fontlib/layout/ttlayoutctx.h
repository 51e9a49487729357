// Pieces shared by the GSUB and GPOS readers and writers: subtable records,
// coverage and class definition fields, and the context (format 2) and
// chaining context (formats 2 and 3) subtables, whose file forms are the
// same in both tables. The model records differ in their field names
// (Subst.../Pos...), so these take the fields themselves.
#pragma once
#include <cstdint>

#include "ttlayout.h"
#include "zynmalloc.h"

// ---------------------------------------------------------------- reading

// New record of type T stored in the slot at once (so release finds it).
template <typename T> int16_t LayoutNewSlotRecord(const TTCursor &c, SubTableStruct *pSTS, T **pp)
{
    int16_t st = LayoutNew(c, pp);
    if (st == 0)
        pSTS->pSubTable = *pp;
    return st;
}

// New coverage read at offset off of the subtable sub.
int16_t LayoutNewCoverageAt(const TTCursor &sub, uint16_t off, CoverageTable **ppCT);
// Class definition at off of the subtable into (format word, record).
int16_t LayoutReadClassDefAt(const TTCursor &sub, uint16_t off, uint16_t *format, void **pp);
// Count, coverage offsets and the coverages they point to (arrays null for 0).
int16_t LayoutReadCoverageSequence(TTCursor &c, const TTCursor &sub, uint16_t *count, uint16_t **offs,
                                   CoverageTable **tabs);

// n lookup records (SequenceIndex, LookupListIndex) at the cursor.
template <typename R> int16_t LayoutReadLookupRecords(TTCursor &c, uint16_t n, R **pp)
{
    int16_t st = LayoutRecords(c, n, 4, pp);
    if (st)
        return st;
    for (uint16_t i = 0; i < n; i++) {
        (*pp)[i].SequenceIndex = c.u16();
        (*pp)[i].LookupListIndex = c.u16();
    }
    return 0;
}

// Class rule: glyph count (with the first), record count, classes, records.
template <typename R>
int16_t LayoutReadClassRule(TTCursor c, uint16_t *glyphCount, uint16_t **classes, uint16_t *recCount, R **recs)
{
    uint16_t g = c.u16(), n = c.u16();
    if (!c.ok())
        return TT_SYNTAX_ERR;
    int16_t st = LayoutReadWords(c, g > 1 ? g - 1u : 0u, classes);
    if (st)
        return st;
    *glyphCount = g;
    if ((st = LayoutReadLookupRecords(c, n, recs)) != 0)
        return st;
    *recCount = n;
    return 0;
}

// Chaining class rule: backtrack, input (without the first), lookahead
// classes and the records; arrays of count 0 stay null.
template <typename R>
int16_t LayoutReadChainClassRule(TTCursor c, uint16_t *backCount, uint16_t **back, uint16_t *inCount,
                                 uint16_t **in, uint16_t *aheadCount, uint16_t **ahead, uint16_t *recCount,
                                 R **recs)
{
    int16_t st;
    uint16_t n = c.u16();
    if (!c.ok())
        return TT_SYNTAX_ERR;
    if (n && (st = LayoutReadWords(c, n, back)) != 0)
        return st;
    *backCount = n;
    n = c.u16();
    if (!c.ok())
        return TT_SYNTAX_ERR;
    if (n > 1 && (st = LayoutReadWords(c, n - 1u, in)) != 0)
        return st;
    *inCount = n;
    n = c.u16();
    if (!c.ok())
        return TT_SYNTAX_ERR;
    if (n && (st = LayoutReadWords(c, n, ahead)) != 0)
        return st;
    *aheadCount = n;
    n = c.u16();
    if (!c.ok())
        return TT_SYNTAX_ERR;
    if ((st = LayoutReadLookupRecords(c, n, recs)) != 0)
        return st;
    *recCount = n;
    return 0;
}

// Rule set: count, rule offsets (from the set) and the rules read by readRule.
template <typename Rule>
int16_t LayoutReadRuleSet(TTCursor c, uint16_t *count, uint16_t **offs, Rule **rules,
                          int16_t (*readRule)(TTCursor, Rule *))
{
    TTCursor set = c;
    uint16_t n = c.u16();
    if (!c.ok())
        return TT_SYNTAX_ERR;
    int16_t st = LayoutReadWords(c, n, offs);
    if (st)
        return st;
    if ((st = LayoutNew(c, rules, n)) != 0)
        return st;
    *count = n;
    for (uint16_t i = 0; i < n; i++)
        if ((st = readRule(LayoutAt(set, (*offs)[i]), &(*rules)[i])) != 0)
            return st;
    return 0;
}

// Set count and offsets at the cursor, with the (zeroed) sets allocated.
template <typename Set> int16_t LayoutReadSetOffsets(TTCursor &c, uint16_t *setCount, uint16_t **setOffs, Set **sets)
{
    uint16_t n = c.u16();
    if (!c.ok())
        return TT_SYNTAX_ERR;
    int16_t st;
    if ((st = LayoutReadWords(c, n, setOffs)) != 0)
        return st;
    if ((st = LayoutNew(c, sets, n)) != 0)
        return st;
    *setCount = n;
    return 0;
}

// The sets at their offsets from sub (null offsets skipped).
template <typename Set>
int16_t LayoutReadSets(const TTCursor &sub, uint16_t n, const uint16_t *setOffs, Set *sets,
                       int16_t (*readSet)(TTCursor, Set *))
{
    int16_t st;
    for (uint16_t i = 0; i < n; i++)
        if (setOffs[i] && (st = readSet(LayoutAt(sub, setOffs[i]), &sets[i])) != 0)
            return st;
    return 0;
}

// Fields of a class-based context subtable (format 2) of GSUB or GPOS.
template <typename Set> struct LayoutContextClassFields {
    uint16_t *coverageOff;
    CoverageTable **coverage;
    uint16_t *classDefOff;
    uint16_t *classDefFormat;
    void **classDef;
    uint16_t *setCount;
    uint16_t **setOffs;
    Set **sets;
};

// Context format 2 after its format word (c at the coverage offset, sub at
// the subtable): coverage, class definition, class sets (null offsets skipped).
template <typename Set>
int16_t LayoutReadContextClass(TTCursor &c, const TTCursor &sub, const LayoutContextClassFields<Set> &f,
                               int16_t (*readSet)(TTCursor, Set *))
{
    *f.coverageOff = c.u16();
    *f.classDefOff = c.u16();
    int16_t st;
    if ((st = LayoutReadSetOffsets(c, f.setCount, f.setOffs, f.sets)) != 0)
        return st;
    if ((st = LayoutNewCoverageAt(sub, *f.coverageOff, f.coverage)) != 0)
        return st;
    if ((st = LayoutReadClassDefAt(sub, *f.classDefOff, f.classDefFormat, f.classDef)) != 0)
        return st;
    return LayoutReadSets(sub, *f.setCount, *f.setOffs, *f.sets, readSet);
}

// Fields of a class-based chaining context subtable (format 2).
template <typename Set> struct LayoutChainClassFields {
    uint16_t *coverageOff;
    CoverageTable **coverage;
    uint16_t *classDefOff[3]; // backtrack, input, lookahead
    uint16_t *classDefFormat[3];
    void **classDef[3];
    uint16_t *setCount;
    uint16_t **setOffs;
    Set **sets;
};

template <typename Set>
int16_t LayoutReadChainClass(TTCursor &c, const TTCursor &sub, const LayoutChainClassFields<Set> &f,
                             int16_t (*readSet)(TTCursor, Set *))
{
    *f.coverageOff = c.u16();
    for (int k = 0; k < 3; k++)
        *f.classDefOff[k] = c.u16();
    int16_t st;
    if ((st = LayoutReadSetOffsets(c, f.setCount, f.setOffs, f.sets)) != 0)
        return st;
    if ((st = LayoutReadSets(sub, *f.setCount, *f.setOffs, *f.sets, readSet)) != 0)
        return st;
    if ((st = LayoutNewCoverageAt(sub, *f.coverageOff, f.coverage)) != 0)
        return st;
    for (int k = 0; k < 3; k++)
        if (*f.classDefOff[k] &&
            (st = LayoutReadClassDefAt(sub, *f.classDefOff[k], f.classDefFormat[k], f.classDef[k])) != 0)
            return st;
    return 0;
}

// Fields of a coverage-based chaining context subtable (format 3).
template <typename R> struct LayoutChainCoverageFields {
    uint16_t *count[3]; // backtrack, input, lookahead
    uint16_t **offs[3];
    CoverageTable **tabs[3];
    uint16_t *recCount;
    R **recs;
};

// Chaining context format 3 after its format word.
template <typename R>
int16_t LayoutReadChainCoverage(TTCursor &c, const TTCursor &sub, const LayoutChainCoverageFields<R> &f)
{
    int16_t st;
    for (int k = 0; k < 3; k++)
        if ((st = LayoutReadCoverageSequence(c, sub, f.count[k], f.offs[k], f.tabs[k])) != 0)
            return st;
    uint16_t n = c.u16();
    if (!c.ok())
        return TT_SYNTAX_ERR;
    if ((st = LayoutReadLookupRecords(c, n, f.recs)) != 0)
        return st;
    *f.recCount = n;
    return 0;
}

// ---------------------------------------------------------------- writing

// Offset field at fieldPos (relative to base) pointing to target; the
// offset is also stored in *store when given.
bool LayoutPutOffset(LayoutOut &o, uint32_t fieldPos, uint32_t base, uint32_t target, uint16_t *store,
                     int16_t *st);
uint32_t LayoutPutWords(LayoutOut &o, uint32_t pos, const uint16_t *a, uint32_t n);

// A piece linked by a 16-bit offset: write(pos) writes it at pos and returns
// the position after it; an identical piece written before within reach of
// base takes its place (LayoutOut::share). The offset field at fieldPos
// (relative to base) then points to it, the offset also stored in *store
// when given (7023 when it does not fit). Returns where writing goes on.
template <typename W>
uint32_t LayoutPutChild(LayoutOut &o, uint32_t pos, uint32_t fieldPos, uint32_t base, uint16_t *store, int16_t *st,
                        W write)
{
    uint32_t end = write(pos);
    if (*st)
        return end;
    uint32_t at = o.share(pos, end, base);
    if (at != pos)
        end = pos;
    LayoutPutOffset(o, fieldPos, base, at, store, st);
    return end;
}
// Coverage at pos for the offset field at fieldPos of the subtable at base
// (7022 for a missing coverage).
uint32_t LayoutPutCoverage(LayoutOut &o, uint32_t pos, uint32_t fieldPos, uint32_t base, const CoverageTable *pCT,
                           uint16_t *store, int16_t *st);
// Class definition at pos for the offset field at fieldPos.
uint32_t LayoutPutClassDef(LayoutOut &o, uint32_t pos, uint32_t fieldPos, uint32_t base, uint16_t format,
                           const void *rec, uint16_t *store, int16_t *st);
// n coverages with their offset fields from fieldPos on (stops at an error).
uint32_t LayoutPutCoverages(LayoutOut &o, uint32_t pos, uint32_t s, uint32_t fieldPos, uint16_t n, uint16_t *offs,
                            const CoverageTable *tabs, int16_t *st);

template <typename R> uint32_t LayoutPutLookupRecords(LayoutOut &o, uint32_t pos, const R *a, uint16_t n)
{
    for (uint16_t i = 0; a && i < n; i++) {
        pos = o.u16(pos, a[i].SequenceIndex);
        pos = o.u16(pos, a[i].LookupListIndex);
    }
    return pos;
}

// Class rule (records written only when the array is there).
template <typename R>
uint32_t LayoutPutClassRule(LayoutOut &o, uint32_t pos, uint16_t glyphCount, const uint16_t *classes,
                            uint16_t recCount, const R *recs)
{
    uint16_t n = recs ? recCount : 0;
    pos = o.u16(pos, glyphCount);
    pos = o.u16(pos, n);
    if (glyphCount > 1)
        pos = LayoutPutWords(o, pos, classes, glyphCount - 1u);
    return LayoutPutLookupRecords(o, pos, recs, n);
}

template <typename R>
uint32_t LayoutPutChainClassRule(LayoutOut &o, uint32_t pos, uint16_t backCount, const uint16_t *back,
                                 uint16_t inCount, const uint16_t *in, uint16_t aheadCount, const uint16_t *ahead,
                                 uint16_t recCount, const R *recs)
{
    uint16_t n = back ? backCount : 0;
    pos = o.u16(pos, n);
    pos = LayoutPutWords(o, pos, back, n);
    pos = o.u16(pos, inCount);
    if (inCount > 1)
        pos = LayoutPutWords(o, pos, in, inCount - 1u);
    n = ahead ? aheadCount : 0;
    pos = o.u16(pos, n);
    pos = LayoutPutWords(o, pos, ahead, n);
    n = recs ? recCount : 0;
    pos = o.u16(pos, n);
    return LayoutPutLookupRecords(o, pos, recs, n);
}

// Rule set at pos: count, offsets, the rules written by writeRule (stops
// at an error).
template <typename Rule, typename W>
uint32_t LayoutPutRuleSet(LayoutOut &o, uint32_t pos, uint16_t count, uint16_t *offs, Rule *rules, W writeRule,
                          int16_t *st)
{
    const uint32_t s = pos;
    uint16_t n = offs && rules ? count : 0;
    o.u16(s, n);
    pos = s + 2 + 2u * n;
    for (uint16_t k = 0; k < n && *st == 0; k++)
        pos = LayoutPutChild(o, pos, s + 2 + 2u * k, s, &offs[k], st,
                             [&](uint32_t at) { return writeRule(o, at, &rules[k], st); });
    return pos;
}

// Sets of a context subtable from fieldPos on, offsets from s; null set
// offsets stay 0.
template <typename Set, typename W>
uint32_t LayoutPutSets(LayoutOut &o, uint32_t pos, uint32_t s, uint32_t fieldPos, uint16_t n, uint16_t *offs,
                       Set *sets, W writeSet, int16_t *st)
{
    for (uint16_t i = 0; i < n && *st == 0; i++) {
        if (!offs[i]) {
            o.u16(fieldPos + 2u * i, 0);
            continue;
        }
        pos = LayoutPutChild(o, pos, fieldPos + 2u * i, s, &offs[i], st,
                             [&](uint32_t at) { return writeSet(o, at, &sets[i], st); });
    }
    return pos;
}

// Context format 2 at pos.
template <typename Set, typename W>
uint32_t LayoutPutContextClass(LayoutOut &o, uint32_t pos, const LayoutContextClassFields<Set> &f, W writeSet,
                               int16_t *st)
{
    const uint32_t s = pos;
    uint16_t n = *f.setOffs && *f.sets ? *f.setCount : 0;
    o.u16(s, 2);
    o.u16(s + 6, n);
    pos = s + 8 + 2u * n;
    pos = LayoutPutCoverage(o, pos, s + 2, s, *f.coverage, f.coverageOff, st);
    if (*st == 0)
        pos = LayoutPutClassDef(o, pos, s + 4, s, *f.classDefFormat, *f.classDef, f.classDefOff, st);
    return LayoutPutSets(o, pos, s, s + 8, n, *f.setOffs, *f.sets, writeSet, st);
}

// Chaining context format 2 at pos (class definitions of format 0 are absent).
template <typename Set, typename W>
uint32_t LayoutPutChainClass(LayoutOut &o, uint32_t pos, const LayoutChainClassFields<Set> &f, W writeSet,
                             int16_t *st)
{
    const uint32_t s = pos;
    uint16_t n = *f.setOffs && *f.sets ? *f.setCount : 0;
    o.u16(s, 2);
    o.u16(s + 10, n);
    pos = s + 12 + 2u * n;
    pos = LayoutPutCoverage(o, pos, s + 2, s, *f.coverage, f.coverageOff, st);
    for (int k = 0; k < 3 && *st == 0; k++) {
        if (*f.classDefFormat[k] == 0) {
            o.u16(s + 4 + 2u * k, 0);
            *f.classDefOff[k] = 0;
            continue;
        }
        pos = LayoutPutClassDef(o, pos, s + 4 + 2u * k, s, *f.classDefFormat[k], *f.classDef[k], f.classDefOff[k],
                                st);
    }
    return LayoutPutSets(o, pos, s, s + 12, n, *f.setOffs, *f.sets, writeSet, st);
}

// Chaining context format 3 at pos.
template <typename R>
uint32_t LayoutPutChainCoverage(LayoutOut &o, uint32_t pos, const LayoutChainCoverageFields<R> &f, int16_t *st)
{
    const uint32_t s = pos;
    uint16_t cnt[3];
    for (int k = 0; k < 3; k++)
        cnt[k] = *f.offs[k] && *f.tabs[k] ? *f.count[k] : 0;
    uint16_t nr = *f.recs ? *f.recCount : 0;
    pos = o.u16(s, 3);
    uint32_t field[3];
    for (int k = 0; k < 3; k++) {
        field[k] = o.u16(pos, cnt[k]);
        pos = field[k] + 2u * cnt[k];
    }
    pos = o.u16(pos, nr);
    pos = LayoutPutLookupRecords(o, pos, *f.recs, nr);
    for (int k = 0; k < 3; k++)
        pos = LayoutPutCoverages(o, pos, s, field[k], cnt[k], *f.offs[k], *f.tabs[k], st);
    return pos;
}

// ---------------------------------------------------------------- release

// Frees a coverage record with its arrays and clears the pointer.
void LayoutFreeCoveragePtr(CoverageTable **pp);
// Frees an array of n coverages and clears it and its count.
void LayoutFreeCoverageArray(CoverageTable **tabs, uint16_t *n);

template <typename R>
void LayoutFreeClassRule(uint16_t *glyphCount, uint16_t **classes, uint16_t *recCount, R **recs)
{
    fifa(classes);
    fifa(recs);
    *glyphCount = *recCount = 0;
}

template <typename R>
void LayoutFreeChainClassRule(uint16_t *backCount, uint16_t **back, uint16_t *inCount, uint16_t **in,
                              uint16_t *aheadCount, uint16_t **ahead, uint16_t *recCount, R **recs)
{
    fifa(back);
    fifa(in);
    fifa(ahead);
    fifa(recs);
    *backCount = *inCount = *aheadCount = *recCount = 0;
}

// Frees count rules (or sets) with freeOne, the array and the offsets.
template <typename Rule, typename F> void LayoutFreeRules(uint16_t *count, uint16_t **offs, Rule **rules, F freeOne)
{
    if (*rules)
        for (uint16_t k = 0; k < *count; k++)
            freeOne(&(*rules)[k]);
    fifa(rules);
    fifa(offs);
    *count = 0;
}

template <typename Set, typename F> void LayoutFreeContextClass(const LayoutContextClassFields<Set> &f, F freeSet)
{
    LayoutFreeCoveragePtr(f.coverage);
    freeClassDefRecord(f.classDef, *f.classDefFormat);
    LayoutFreeRules(f.setCount, f.setOffs, f.sets, freeSet);
}

template <typename Set, typename F> void LayoutFreeChainClass(const LayoutChainClassFields<Set> &f, F freeSet)
{
    LayoutFreeCoveragePtr(f.coverage);
    for (int k = 0; k < 3; k++)
        freeClassDefRecord(f.classDef[k], *f.classDefFormat[k]);
    LayoutFreeRules(f.setCount, f.setOffs, f.sets, freeSet);
}

template <typename R> void LayoutFreeChainCoverage(const LayoutChainCoverageFields<R> &f)
{
    for (int k = 0; k < 3; k++)
        LayoutFreeCoverageArray(f.tabs[k], f.count[k]);
    for (int k = 0; k < 3; k++)
        fifa(f.offs[k]);
    fifa(f.recs);
    *f.recCount = 0;
}
