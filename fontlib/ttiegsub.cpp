// 'GSUB' writer: the layout table writer frame with extension type 7 and the
// substitution subtable writers.
#include <cstdio>

#include "ttgsub.h"

// Offset field at fieldPos (relative to base) pointing to target.
static bool putOffset(LayoutOut &o, uint32_t fieldPos, uint32_t base, uint32_t target, uint16_t *store,
                      int16_t *st)
{
    uint16_t off;
    // When the distance cannot be stored, neither the field nor *store is touched. Callers then
    // return at once and leave the reason in *st.
    if (!LayoutOffset(base, target, &off, st))
        return false;
    o.u16(fieldPos, off);
    // Also updates the offset kept in the model, so model and written table agree. A null store
    // leaves the model alone.
    if (store)
        *store = off;
    return true;
}

// Returns the position after the last word, which is how the writers here chain their output. A
// null array writes nothing, so a caller has to put a count of 0 in front of it; most do this by
// setting n to 0 when the pointer is null.
static uint32_t putWords(LayoutOut &o, uint32_t pos, const uint16_t *a, uint32_t n)
{
    for (uint32_t i = 0; a && i < n; i++)
        pos = o.u16(pos, a[i]);
    return pos;
}

// A record takes 4 bytes: the position in the matched glyph sequence, then the index of the lookup
// to apply there.
uint32_t IntExtSubstLookupRecord(LayoutOut &o, uint32_t pos, const SubstLookupRecord *p)
{
    pos = o.u16(pos, p->SequenceIndex);
    return o.u16(pos, p->LookupListIndex);
}

static uint32_t putLookupRecords(LayoutOut &o, uint32_t pos, const SubstLookupRecord *a, uint16_t n)
{
    for (uint16_t i = 0; a && i < n; i++)
        pos = IntExtSubstLookupRecord(o, pos, &a[i]);
    return pos;
}

// Coverage at pos for the offset field at fieldPos of the subtable at base.
static uint32_t putCoverage(LayoutOut &o, uint32_t pos, uint32_t fieldPos, uint32_t base, const CoverageTable *pCT,
                            uint16_t *store, int16_t *st)
{
    // Some models hold their coverage by pointer, so it can be absent. The subtable cannot do
    // without it, so this is an error and not an offset of 0.
    if (!pCT) {
        *st = TT_UNSUPPORTED_FORMAT_ERR;
        return pos;
    }
    if (!putOffset(o, fieldPos, base, pos, store, st))
        return pos;
    // The coverage goes exactly at the position the offset field now names; the result is the next
    // free position.
    return IntExtCoverageTable(o, pos, pCT, st);
}

// Both formats start with the format word, the coverage offset at s + 2 and a third word at s + 4.
// The coverage table goes last, and its offset field is filled in once its place is known.
uint32_t IntExtGsubLookupTypeSingle(LayoutOut &o, uint32_t pos, SubTableStruct *pSTS, int16_t *st)
{
    *st = 0;
    const uint32_t s = pos;
    if (!pSTS->pSubTable) {
        *st = TT_UNSUPPORTED_FORMAT_ERR;
        return pos;
    }
    if (pSTS->SubstFormat == 1) {
        SingleSubstFormat1SubTab *p = static_cast<SingleSubstFormat1SubTab *>(pSTS->pSubTable);
        o.u16(s, 1);
        // The delta is added modulo 65536, so a negative one survives the cast: -3 is stored as
        // 65533, and glyph 10 becomes 7.
        o.u16(s + 4, (uint16_t)p->DeltaGlyphID);
        return putCoverage(o, s + 6, s + 2, s, &p->CoverTab, &p->Coverage, st);
    }
    if (pSTS->SubstFormat == 2) {
        SingleSubstFormat2SubTab *p = static_cast<SingleSubstFormat2SubTab *>(pSTS->pSubTable);
        uint16_t n = p->Substitute ? p->GlyphCount : 0;
        o.u16(s, 2);
        o.u16(s + 4, n);
        // With three substitutes the words fill s + 6 to s + 11, and the coverage starts at s +
        // 12. The substitutes are written in model order, which has to match the order of the
        // glyphs in the coverage.
        pos = putWords(o, s + 6, p->Substitute, n);
        return putCoverage(o, pos, s + 2, s, &p->CoverTab, &p->Coverage, st);
    }
    *st = TT_UNSUPPORTED_FORMAT_ERR;
    return pos;
}

// One glyph's replacement sequence: a count followed by that many glyph ids.
uint32_t IntExtSequenceTable(LayoutOut &o, uint32_t pos, const SequenceTable *p)
{
    uint16_t n = p->Substitute ? p->GlyphCount : 0;
    pos = o.u16(pos, n);
    return putWords(o, pos, p->Substitute, n);
}

// Same layout as a sequence, but the ids are choices for one glyph rather than a run that replaces
// it.
uint32_t IntExtAlternateSetTable(LayoutOut &o, uint32_t pos, const AlternateSetTable *p)
{
    uint16_t n = p->Alternate ? p->GlyphCount : 0;
    pos = o.u16(pos, n);
    return putWords(o, pos, p->Alternate, n);
}

// Space for the offset list is reserved first, then the sequences are written behind it while
// their offsets are filled in one by one. Offsets count from the subtable start s.
uint32_t IntExtGsubLookupTypeMultiple(LayoutOut &o, uint32_t pos, SubTableStruct *pSTS, int16_t *st)
{
    *st = 0;
    const uint32_t s = pos;
    if (pSTS->SubstFormat != 1 || !pSTS->pSubTable) {
        printf("<IntExtGsubLookupTypeMultiple> Error: SubstFormat 1 expected, found %d !\n", pSTS->SubstFormat);
        *st = TT_UNSUPPORTED_FORMAT_ERR;
        return pos;
    }
    MultipleSubstFormat1SubTable *p = static_cast<MultipleSubstFormat1SubTable *>(pSTS->pSubTable);
    // Both the offset array and the table array are needed, as the loop stores into one and reads
    // the other; if either is null, the subtable is written with no sequences.
    uint16_t n = p->Sequence && p->pSequenceTable ? p->SequenceCount : 0;
    o.u16(s, 1);
    o.u16(s + 4, n);
    // For two sequences the offsets sit at s + 6 and s + 8 and the first table at s + 10. If that
    // one holds three glyphs it takes 8 bytes, so the second gets offset 18.
    pos = s + 6 + 2u * n;
    for (uint16_t i = 0; i < n; i++) {
        if (!putOffset(o, s + 6 + 2u * i, s, pos, &p->Sequence[i], st))
            return pos;
        pos = IntExtSequenceTable(o, pos, &p->pSequenceTable[i]);
    }
    return putCoverage(o, pos, s + 2, s, &p->CoverTab, &p->Coverage, st);
}

// Built like the multiple substitution writer, with alternate sets in place of sequences. The
// coverage is held by pointer here, so a model without one ends in an error after the sets have
// been written.
uint32_t IntExtGsubLookupTypeAlternate(LayoutOut &o, uint32_t pos, SubTableStruct *pSTS, int16_t *st)
{
    *st = 0;
    const uint32_t s = pos;
    if (pSTS->SubstFormat != 1 || !pSTS->pSubTable) {
        printf("<IntExtGsubLookupTypeAlternate> Error: pSubTableStruct->SubstFormat == 1 expected, found %d !\n",
               pSTS->SubstFormat);
        *st = TT_UNSUPPORTED_FORMAT_ERR;
        return pos;
    }
    AlternateSubstFormat1SubTab *p = static_cast<AlternateSubstFormat1SubTab *>(pSTS->pSubTable);
    uint16_t n = p->AlternateSetOffs && p->AlternateSet ? p->AlternateSetCount : 0;
    o.u16(s, 1);
    o.u16(s + 4, n);
    pos = s + 6 + 2u * n;
    for (uint16_t i = 0; i < n; i++) {
        if (!putOffset(o, s + 6 + 2u * i, s, pos, &p->AlternateSetOffs[i], st))
            return pos;
        pos = IntExtAlternateSetTable(o, pos, &p->AlternateSet[i]);
    }
    return putCoverage(o, pos, s + 2, s, p->CoverageTab, &p->Coverage, st);
}

uint32_t IntExtLigatureTable(LayoutOut &o, uint32_t pos, const LigatureTable *p)
{
    pos = o.u16(pos, p->LigGlyph);
    pos = o.u16(pos, p->CompCount);
    // CompCount includes the first component, which is not stored because the coverage already
    // identifies it. A ligature of three glyphs therefore writes two component ids, and a count of
    // 0 or 1 writes none.
    if (p->CompCount > 1)
        pos = putWords(o, pos, p->Component, p->CompCount - 1u);
    return pos;
}

// Offsets in a set count from the set's own start, not from the subtable. *st is not cleared here,
// so the caller must pass it in as 0 to be able to test it afterwards.
uint32_t IntExtLigatureSet(LayoutOut &o, uint32_t pos, LigatureSetTable *p, int16_t *st)
{
    const uint32_t s = pos;
    uint16_t n = p->LigatureTableOffs && p->Ligature ? p->LigatureCount : 0;
    o.u16(s, n);
    pos = s + 2 + 2u * n;
    for (uint16_t k = 0; k < n; k++) {
        if (!putOffset(o, s + 2 + 2u * k, s, pos, &p->LigatureTableOffs[k], st))
            return pos;
        pos = IntExtLigatureTable(o, pos, &p->Ligature[k]);
    }
    return pos;
}

// Nests one level deeper than the other simple types: the subtable points to sets, and a set
// points to its ligatures. Sets are written in model order, which has to match the coverage order.
uint32_t IntExtGsubLookupTypeLigature(LayoutOut &o, uint32_t pos, SubTableStruct *pSTS, int16_t *st)
{
    *st = 0;
    const uint32_t s = pos;
    if (pSTS->SubstFormat != 1 || !pSTS->pSubTable) {
        printf("<IntExtGsubLookupTypeLigature> ERROR: cannot convert SubstFormat %d\n", pSTS->SubstFormat);
        *st = TT_UNSUPPORTED_FORMAT_ERR;
        return pos;
    }
    LigatureSubstFormat1SubTab *p = static_cast<LigatureSubstFormat1SubTab *>(pSTS->pSubTable);
    uint16_t n = p->LigatureSetOffs && p->LigatureSet ? p->LigSetCount : 0;
    o.u16(s, 1);
    o.u16(s + 4, n);
    pos = s + 6 + 2u * n;
    for (uint16_t i = 0; i < n; i++) {
        // The model's set offsets keep their values.
        if (!putOffset(o, s + 6 + 2u * i, s, pos, nullptr, st))
            return pos;
        pos = IntExtLigatureSet(o, pos, &p->LigatureSet[i], st);
        // A set can fail inside, when one of its ligature offsets does not fit, so the status is
        // tested before the next set is placed.
        if (*st)
            return pos;
    }
    return putCoverage(o, pos, s + 2, s, p->CoverageTab, &p->Coverage, st);
}

// Both counts come before both arrays, unlike the chaining rule, where a count directly precedes
// its own array. The class list leaves out the first glyph, whose class is given by the set that
// holds the rule.
uint32_t IntExtSubClassRuleTab(LayoutOut &o, uint32_t pos, const SubClassRuleTab *r)
{
    pos = o.u16(pos, r->GlyphCount);
    uint16_t ns = r->pSubstLookupRecord ? r->SubstCount : 0;
    pos = o.u16(pos, ns);
    if (r->GlyphCount > 1)
        pos = putWords(o, pos, r->Class, r->GlyphCount - 1u);
    return putLookupRecords(o, pos, r->pSubstLookupRecord, ns);
}

// Rule offsets count from the start of the set. As with ligature sets, the status is set on
// failure but not cleared at the start.
uint32_t IntExtSubClassSetTable(LayoutOut &o, uint32_t pos, SubClassSetTab *p, int16_t *st)
{
    const uint32_t s = pos;
    uint16_t n = p->SubClassRule && p->pSubClassRuleTab ? p->SubClassRuleCnt : 0;
    o.u16(s, n);
    pos = s + 2 + 2u * n;
    for (uint16_t k = 0; k < n; k++) {
        if (!putOffset(o, s + 2 + 2u * k, s, pos, &p->SubClassRule[k], st))
            return pos;
        pos = IntExtSubClassRuleTab(o, pos, &p->pSubClassRuleTab[k]);
    }
    return pos;
}

// Class definition of the subtable at base, its offset field at fieldPos.
static uint32_t putClassDef(LayoutOut &o, uint32_t pos, uint32_t fieldPos, uint32_t base, uint16_t format,
                            const void *rec, uint16_t *store, int16_t *st)
{
    // The format travels beside the untyped record because IntExtClassDefTab needs it to know
    // which structure rec points to.
    if (!putOffset(o, fieldPos, base, pos, store, st))
        return pos;
    return IntExtClassDefTab(o, pos, format, rec, st);
}

uint32_t IntExtGsubLookupTypeContext(LayoutOut &o, uint32_t pos, SubTableStruct *pSTS, int16_t *st)
{
    *st = 0;
    const uint32_t s = pos;
    // Of the contextual formats just the class-based one is written; glyph-based and
    // coverage-based subtables end here with an error.
    if (pSTS->SubstFormat != 2 || !pSTS->pSubTable) {
        printf("Error: Unsupported SubstFormat %d in GsubLookupTypeContext\n", pSTS->SubstFormat);
        *st = TT_UNSUPPORTED_FORMAT_ERR;
        return pos;
    }
    ContextSubstFormat2Subtable *p = static_cast<ContextSubstFormat2Subtable *>(pSTS->pSubTable);
    uint16_t n = p->SubClassSet && p->pSubClassSetTab ? p->SubClassSetCnt : 0;
    o.u16(s, 2);
    o.u16(s + 6, n);
    pos = s + 8 + 2u * n;
    // Coverage and class definition are placed before the rule sets, so their 16-bit offsets do
    // not grow with the number of rules.
    pos = putCoverage(o, pos, s + 2, s, p->pCoverageTable, &p->CoverageOff, st);
    if (*st)
        return pos;
    pos = putClassDef(o, pos, s + 4, s, p->ClassDefTabFormat, p->pClassDefTab, &p->ClassDef, st);
    if (*st)
        return pos;
    for (uint16_t i = 0; i < n; i++) {
        // An offset of 0 in the model marks a class that starts no rule, and it stays 0 in the
        // output. The stored offset thus doubles as a presence flag: a set whose model offset is 0
        // is skipped even if its table has rules.
        if (!p->SubClassSet[i]) {
            o.u16(s + 8 + 2u * i, 0);
            continue;
        }
        if (!putOffset(o, s + 8 + 2u * i, s, pos, &p->SubClassSet[i], st))
            return pos;
        pos = IntExtSubClassSetTable(o, pos, &p->pSubClassSetTab[i], st);
        if (*st)
            return pos;
    }
    return pos;
}

// Writes backtrack, input and lookahead classes and then the lookup records, with a count ahead of
// each. The input count includes the first glyph although its class is left out, so a count of 3
// is followed by two words.
uint32_t IntExtChainSubClassRuleSubTable(LayoutOut &o, uint32_t pos, const ChainSubClassRuleTable *r, int16_t *st)
{
    *st = 0;
    uint16_t n = r->BackTrack ? r->BacktrackGlyphCount : 0;
    pos = o.u16(pos, n);
    pos = putWords(o, pos, r->BackTrack, n);
    pos = o.u16(pos, r->InputGlyphCount);
    if (r->InputGlyphCount > 1)
        pos = putWords(o, pos, r->Input, r->InputGlyphCount - 1u);
    n = r->LookAhead ? r->LookaheadGlyphCount : 0;
    pos = o.u16(pos, n);
    pos = putWords(o, pos, r->LookAhead, n);
    n = r->pSubstLookupRecord ? r->SubstCount : 0;
    pos = o.u16(pos, n);
    return putLookupRecords(o, pos, r->pSubstLookupRecord, n);
}

// A set of chaining rules with offsets relative to the set's start, reserved up front and filled
// in as the rules are written.
uint32_t IntExtChainSubClassSetTable(LayoutOut &o, uint32_t pos, ChainSubClassSetSubTable *p, int16_t *st)
{
    *st = 0;
    const uint32_t s = pos;
    uint16_t n = p->pChainSubClassRuleOff && p->pChainSubClassRuleSubTable ? p->ChainSubClassRuleCnt : 0;
    o.u16(s, n);
    pos = s + 2 + 2u * n;
    for (uint16_t k = 0; k < n; k++) {
        if (!putOffset(o, s + 2 + 2u * k, s, pos, &p->pChainSubClassRuleOff[k], st))
            return pos;
        pos = IntExtChainSubClassRuleSubTable(o, pos, &p->pChainSubClassRuleSubTable[k], st);
        if (*st)
            return pos;
    }
    return pos;
}

// Fills n consecutive offset fields from fieldPos on and appends the coverages at pos. The loop
// condition ends the run at the first failure, and a list entered with an error already set does
// nothing, so the caller can chain calls without testing in between.
static uint32_t putCoverages(LayoutOut &o, uint32_t pos, uint32_t s, uint32_t fieldPos, uint16_t n,
                             uint16_t *offs, const CoverageTable *tabs, int16_t *st)
{
    for (uint16_t i = 0; i < n && *st == 0; i++)
        pos = putCoverage(o, pos, fieldPos + 2u * i, s, &tabs[i], &offs[i], st);
    return pos;
}

uint32_t IntExtGsubLookupTypeChainingContext(LayoutOut &o, uint32_t pos, SubTableStruct *pSTS, int16_t *st)
{
    *st = 0;
    const uint32_t s = pos;
    if (pSTS->SubstFormat == 2 && pSTS->pSubTable) {
        ChainContextSubstFormat2SubTab *p = static_cast<ChainContextSubstFormat2SubTab *>(pSTS->pSubTable);
        uint16_t n = p->ChainSubClassSet && p->pChainSubClassSetTable ? p->ChainSubClassSetCnt : 0;
        o.u16(s, 2);
        o.u16(s + 10, n);
        pos = s + 12 + 2u * n;
        pos = putCoverage(o, pos, s + 2, s, p->pCoverageTable, &p->CoverageOff, st);
        // The array order matters: entry k belongs to the offset field at s + 4 + 2k, that is
        // backtrack at s + 4, input at s + 6 and lookahead at s + 8.
        struct {
            uint16_t format;
            void *rec;
            uint16_t *off;
        } defs[3] = {{p->FormatOfBacktrackClassDef, p->BacktrackClassDef, &p->BacktrackClassDefOff},
                     {p->FormatOfInputClassDef, p->InputClassDef, &p->InputClassDefOff},
                     {p->FormatOfLookaheadClassDef, p->LookaheadClassDef, &p->LookaheadClassDefOff}};
        for (int k = 0; k < 3 && *st == 0; k++) {
            // Format 0 stands for an absent class definition. It gets offset 0 in the table and in
            // the model, and takes no space.
            if (defs[k].format == 0) {
                o.u16(s + 4 + 2u * k, 0);
                *defs[k].off = 0;
                continue;
            }
            pos = putClassDef(o, pos, s + 4 + 2u * k, s, defs[k].format, defs[k].rec, defs[k].off, st);
        }
        for (uint16_t i = 0; i < n && *st == 0; i++) {
            // As in the plain context writer, a zero offset in the model means that the class has
            // no rules, and its table is not looked at.
            if (!p->ChainSubClassSet[i]) {
                o.u16(s + 12 + 2u * i, 0);
                continue;
            }
            if (!putOffset(o, s + 12 + 2u * i, s, pos, &p->ChainSubClassSet[i], st))
                return pos;
            pos = IntExtChainSubClassSetTable(o, pos, &p->pChainSubClassSetTable[i], st);
        }
        return pos;
    }
    if (pSTS->SubstFormat == 3 && pSTS->pSubTable) {
        ChainContextSubstFormat3SubTab *p = static_cast<ChainContextSubstFormat3SubTab *>(pSTS->pSubTable);
        uint16_t nb = p->CoverageBack && p->CoverageTabBack ? p->BacktrackGlyphCount : 0;
        uint16_t ni = p->CoverageInput && p->CoverageTabInput ? p->InputGlyphCount : 0;
        uint16_t na = p->CoverageLookahead && p->CoverageTabLookahead ? p->LookaheadGlyphCount : 0;
        uint16_t nr = p->pSubstLookupRecord ? p->SubstCount : 0;
        // The three offset lists are of variable length, so their positions fb, fi and fa are
        // noted first and filled later. With s at 0, one backtrack, two input and one lookahead
        // coverage and one record, the lists start at 4, 8 and 14, the record at 18 and the first
        // coverage at 22.
        pos = o.u16(s, 3);
        const uint32_t fb = o.u16(pos, nb);
        const uint32_t fi = o.u16(fb + 2u * nb, ni);
        const uint32_t fa = o.u16(fi + 2u * ni, na);
        pos = o.u16(fa + 2u * na, nr);
        pos = putLookupRecords(o, pos, p->pSubstLookupRecord, nr);
        pos = putCoverages(o, pos, s, fb, nb, p->CoverageBack, p->CoverageTabBack, st);
        pos = putCoverages(o, pos, s, fi, ni, p->CoverageInput, p->CoverageTabInput, st);
        pos = putCoverages(o, pos, s, fa, na, p->CoverageLookahead, p->CoverageTabLookahead, st);
        return pos;
    }
    // Formats 2 and 3 also end up here when their subtable pointer is null, and then print the
    // unknown format message.
    if (pSTS->SubstFormat == 1)
        printf("Error: CHAINING_CONTEXT_SUBST_FORMAT_1_SUBTABLE not yet supported !\n");
    else
        printf("<IntExtGsubLookupTypeChainingContext>Error: unknown CHAINING_CONTEXT_SUBST_FORMAT: %d !\n",
               pSTS->SubstFormat);
    *st = TT_UNSUPPORTED_FORMAT_ERR;
    return pos;
}

// Subtable dispatch of the writer frame.
static uint32_t writeGsubSubtable(LayoutOut &o, uint32_t pos, uint16_t LookupType, SubTableStruct *pSTS,
                                  int16_t *st)
{
    *st = 0;
    bool inExt = false;
    uint16_t type = LookupType;
    SubTableStruct *slot = pSTS;
    // An extension subtable is a wrapper: the real type and the inner subtable are taken from it,
    // and the switch below then treats both cases alike. Just the inner subtable is written here.
    if (LookupType == GSUB_LOOKUP_TYPE_EXTENSION) {
        const ExtensionSubstFormat1SubTab *e = static_cast<const ExtensionSubstFormat1SubTab *>(pSTS->pSubTable);
        type = e->ExtensionLookupType;
        slot = e->pSTS;
        inExt = true;
        // The range keeps out an extension nested in an extension, and a missing inner subtable is
        // caught before a writer would dereference it.
        if (type < 1 || type > 6 || !slot) {
            printf("<SfntIntExtGsubExtended> ERROR: cannot convert extended LookupType %d\n", type);
            *st = TT_UNSUPPORTED_FORMAT_ERR;
            return pos;
        }
    }
    switch (type) {
    case GSUB_LOOKUP_TYPE_SINGLE:
        pos = IntExtGsubLookupTypeSingle(o, pos, slot, st);
        // The failure is printed here and still passed on through *st. This is the one case with a
        // separate message for extended lookups.
        if (*st)
            printf(inExt ? "Bad status from IntExtGsubLookupTypeSingle as extended looup.%d\n"
                         : "Bad status from IntExtGsubLookupTypeSingle %d\n",
                   *st);
        break;
    case GSUB_LOOKUP_TYPE_MULTIPLE:
        pos = IntExtGsubLookupTypeMultiple(o, pos, slot, st);
        if (*st)
            printf("Bad status from IntExtGsubLookupTypeMultiple %d\n", *st);
        break;
    case GSUB_LOOKUP_TYPE_ALTERNATE:
        pos = IntExtGsubLookupTypeAlternate(o, pos, slot, st);
        if (*st)
            printf("Bad status from IntExtGsubLookupTypeAlternate %d\n", *st);
        break;
    case GSUB_LOOKUP_TYPE_LIGATURE:
        pos = IntExtGsubLookupTypeLigature(o, pos, slot, st);
        if (*st)
            printf("Bad status from IntExtGsubLookupTypeLigature %d\n", *st);
        break;
    case GSUB_LOOKUP_TYPE_CONTEXT:
        pos = IntExtGsubLookupTypeContext(o, pos, slot, st);
        if (*st)
            printf("Bad status from IntExtGsubLookupTypeContext %d\n", *st);
        break;
    case GSUB_LOOKUP_TYPE_CHAINING_CONTEXT:
        pos = IntExtGsubLookupTypeChainingContext(o, pos, slot, st);
        if (*st)
            printf("Bad status from IntExtGsubLookupTypeChainingContext %d\n", *st);
        break;
    default:
        printf("<SfntIntExtGsubExtended> ERROR: cannot convert LookupType %d\n", type);
        *st = TT_UNSUPPORTED_FORMAT_ERR;
        break;
    }
    return pos;
}

// Hands writeGsubSubtable to the general layout writer as a callback, together with the extension
// type number and the message for a bad extension format, which is all that is specific to GSUB in
// this call.
int16_t SfntIntExtGsubExtended(int32_t WriteExtended, SfntGsubTable *pSfntGsub, uint8_t **ppGsubTable,
                               uint32_t *pLen)
{
    int16_t st = LayoutWriteTable(WriteExtended, pSfntGsub, ppGsubTable, pLen, GSUB_LOOKUP_TYPE_EXTENSION,
                                  writeGsubSubtable,
                                  "<SfntIntExtGsubExtended> unexpected: pSubTabStr->SubstFormat != 1 (got %d)\n");
    // The length is read only after success, when *pLen describes a finished table.
    if (st == 0)
        printf("Laenge der erzeugten GSUB: %d\n", (int)*pLen);
    return st;
}
