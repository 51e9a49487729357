// 'GSUB' reader: bytes to the layout model with one record per substitution
// subtable. Subtables in formats the model does not hold become empty slots.
#include <cstdio>
#include <cstdlib>

#include "ttgsub.h"
#include "ttutil.h"
#include "zynmalloc.h"
#include "ttmessage.h"

// Turns GSUB bytes into the layout model. The shared Layout readers walk the table and its lookups
// with fillSubTableGsub as the callback for a subtable. That function lets readSubTableGsub pick
// the reader for the lookup type, then judges whether the result is damage. A subtable reader
// stores the format in the slot, hangs a new record there and fills it, following offsets from the
// subtable's start. A nonzero status from a nested read is returned at once, and
// freeSubTableStruct goes along as the matching release routine.
int16_t SfntExtIntGsub(const uint8_t *pGsubBuf, SfntGsubTable **ppSfntGsub, uint32_t length)
{
    return LayoutReadTable(pGsubBuf, length, ppSfntGsub, fillSubTableGsub, freeSubTableStruct);
}

// Reads a lookup list on its own, without the table header. Subtables go through the same
// fillSubTableGsub as in a full read, so damage is judged alike.
int16_t fillLookupListTable(TTCursor c, LookupListTable *pLLT)
{
    TTBudgetScope budget(c, kTTBudgetLayout);
    return LayoutReadLookupList(c, pLLT, fillSubTableGsub);
}

int16_t fillLookupTable(TTCursor c, LookupTable *pLT)
{
    TTBudgetScope budget(c, kTTBudgetLayout);
    return LayoutReadLookup(c, pLT, fillSubTableGsub);
}

static int16_t readSubTableGsub(TTCursor c, uint16_t LookupType, SubTableStruct *pSTS);

// The number of glyphs a coverage holds (0 for none).
static int32_t coverageCount(const CoverageTable *cov)
{
    int32_t n = 0;
    if (cov && cov->pCoverageTable)
        GetNumberOfCoverageValues(cov, &n);
    return n;
}

// Whether a subtable has a record for every glyph of its coverage: a
// covered glyph past the subtable's records has no substitution, and what
// the font meant for it is lost (damage).
static bool recordsCoverGlyphs(uint16_t LookupType, const SubTableStruct *pSTS)
{
    // An empty slot has no records to compare; whether it may be empty is decided by the format
    // test in fillSubTableGsub.
    if (!pSTS->pSubTable)
        return true;
    if (LookupType == GSUB_LOOKUP_TYPE_SINGLE && pSTS->SubstFormat == 2) {
        const auto *p = static_cast<const SingleSubstFormat2SubTab *>(pSTS->pSubTable);
        // A missing array counts as 0 records whatever the count field says, so it passes only
        // with an empty coverage. With 5 covered glyphs and 3 substitutes, 5 <= 3 fails; with 3
        // covered glyphs and 5 substitutes the spare records are accepted.
        return coverageCount(&p->CoverTab) <= (p->Substitute ? p->GlyphCount : 0);
    }
    if (LookupType == GSUB_LOOKUP_TYPE_MULTIPLE && pSTS->SubstFormat == 1) {
        const auto *p = static_cast<const MultipleSubstFormat1SubTable *>(pSTS->pSubTable);
        return coverageCount(&p->CoverTab) <= (p->pSequenceTable ? p->SequenceCount : 0);
    }
    if (LookupType == GSUB_LOOKUP_TYPE_ALTERNATE && pSTS->SubstFormat == 1) {
        const auto *p = static_cast<const AlternateSubstFormat1SubTab *>(pSTS->pSubTable);
        // Here the coverage is a pointer and may be null, unlike the embedded CoverTab above;
        // coverageCount turns null into 0.
        return coverageCount(p->CoverageTab) <= (p->AlternateSet ? p->AlternateSetCount : 0);
    }
    if (LookupType == GSUB_LOOKUP_TYPE_LIGATURE && pSTS->SubstFormat == 1) {
        const auto *p = static_cast<const LigatureSubstFormat1SubTab *>(pSTS->pSubTable);
        return coverageCount(p->CoverageTab) <= (p->LigatureSet ? p->LigSetCount : 0);
    }
    // Single format 1 applies one delta to all covered glyphs, so it has no records that could run
    // short. Context and chaining subtables are not compared either.
    return true;
}

// Damage is noted through the cursor while the returned status stays the reader's own, so a
// subtable can be marked as damaged and still return 0.
int16_t fillSubTableGsub(TTCursor c, uint16_t LookupType, SubTableStruct *pSTS)
{
    TTBudgetScope budget(c, kTTBudgetLayout);
    // This call has to come first: the test below looks at SubstFormat, which the type's reader
    // stores in the slot.
    const int16_t st = readSubTableGsub(c, LookupType, pSTS);
    // A subtable the model leaves out (or reads as empty) in a format GSUB
    // defines is an empty slot; in another format, or of no lookup type, it
    // is damage.
    static const uint8_t formats[9] = {0, 2, 1, 1, 1, 3, 3, 1, 1};
    // formats[k] is the highest format defined for lookup type k. The range test on LookupType
    // must stand before the index, as type 9 would read past the nine entries. Multiple format 2
    // gets status 0 from its reader, but 2 > formats[2] = 1 makes it damage; context format 1 is
    // within formats[5] = 3 and is not damage, though no record is made for it.
    if (!LayoutFatal(st) && (LookupType < 1 || LookupType > 8 || pSTS->SubstFormat < 1 ||
                             pSTS->SubstFormat > formats[LookupType]))
        c.damage(0);
    else if (st == 0 && !recordsCoverGlyphs(LookupType, pSTS))
        c.damage(0);
    return st;
}

// Picks the reader without judging its result. It opens no budget scope because its caller,
// fillSubTableGsub, already has one.
static int16_t readSubTableGsub(TTCursor c, uint16_t LookupType, SubTableStruct *pSTS)
{
    switch (LookupType) {
    case GSUB_LOOKUP_TYPE_SINGLE:
        return fillSubTableSingle(c, pSTS);
    case GSUB_LOOKUP_TYPE_MULTIPLE:
        return fillSubTableMultiple(c, pSTS);
    case GSUB_LOOKUP_TYPE_ALTERNATE:
        return fillSubTableAlternate(c, pSTS);
    case GSUB_LOOKUP_TYPE_LIGATURE:
        return fillSubTableLigature(c, pSTS);
    case GSUB_LOOKUP_TYPE_CONTEXT:
        return fillSubTableContext(c, pSTS);
    case GSUB_LOOKUP_TYPE_CHAINING_CONTEXT:
        return fillSubTableChainingContext(c, pSTS);
    case GSUB_LOOKUP_TYPE_EXTENSION:
        return fillSubTableExtension(c, pSTS);
    case 8:
        // Reverse chaining single substitutions are a lookup type GSUB
        // defines that the model does not hold: the slot keeps its format
        // and stays empty, so that a sound table does not read as damaged.
        pSTS->SubstFormat = c.u16();
        return c.ok() ? 0 : TT_SYNTAX_ERR;
    default:
        // Status 0 lets the read go on after an unknown type. The slot gets no record, and
        // fillSubTableGsub marks the damage by the range of the type.
        ttMessage("<fillLookupTable> GSUB unknown Lookup Type: %d !\n", LookupType);
        return 0;
    }
}

int16_t fillSubTableSingle(TTCursor c, SubTableStruct *pSTS)
{
    TTBudgetScope budget(c, kTTBudgetLayout);
    // Offsets in a subtable count from its first byte, so the start is saved before u16 moves c. A
    // copy taken after the format word would send offset 6 to byte 8.
    TTCursor sub = c;
    pSTS->SubstFormat = c.u16();
    if (!c.ok())
        return TT_SYNTAX_ERR;
    int16_t st;
    if (pSTS->SubstFormat == 1) {
        SingleSubstFormat1SubTab *p = nullptr;
        // The record is later reached through pSTS->pSubTable, so it is in the slot before its
        // fields are read. A failure further down leaves it there partly filled.
        if ((st = LayoutNewSlotRecord(c, pSTS, &p)) != 0)
            return st;
        p->Coverage = c.u16();
        // The delta is signed: bytes FF FD give -3, which turns covered glyph 10 into glyph 7.
        p->DeltaGlyphID = c.s16();
        if (!c.ok())
            return TT_SYNTAX_ERR;
        return fillCoverageTable(LayoutAt(sub, p->Coverage), &p->CoverTab);
    }
    if (pSTS->SubstFormat == 2) {
        SingleSubstFormat2SubTab *p = nullptr;
        if ((st = LayoutNewSlotRecord(c, pSTS, &p)) != 0)
            return st;
        p->Coverage = c.u16();
        uint16_t n = c.u16();
        if (!c.ok())
            return TT_SYNTAX_ERR;
        if ((st = LayoutReadWords(c, n, &p->Substitute)) != 0)
            return st;
        // Set only once the array has been read, so GlyphCount does not promise entries that a
        // failed read left out.
        p->GlyphCount = n;
        return fillCoverageTable(LayoutAt(sub, p->Coverage), &p->CoverTab);
    }
    ttMessage("unknown format identifier for single subst subtable !\n");
    return 0;
}

// Reads one replacement sequence, a count and that many glyph ids. A count of 0 succeeds without
// touching pST, so the caller has to pass a record that already stands for an empty sequence.
int16_t ExtIntSequenceTable(TTCursor c, SequenceTable *pST)
{
    TTBudgetScope budget(c, kTTBudgetLayout);
    uint16_t n = c.u16();
    if (!c.ok())
        return TT_SYNTAX_ERR;
    if (n == 0)
        return 0;
    int16_t st = LayoutReadWords(c, n, &pST->Substitute);
    if (st == 0)
        pST->GlyphCount = n;
    return st;
}

int16_t fillSubTableMultiple(TTCursor c, SubTableStruct *pSTS)
{
    TTBudgetScope budget(c, kTTBudgetLayout);
    TTCursor sub = c;
    pSTS->SubstFormat = c.u16();
    if (!c.ok())
        return TT_SYNTAX_ERR;
    if (pSTS->SubstFormat != 1) {
        ttMessage("unknown format identifier for multiple subst subtable ! %d\n", pSTS->SubstFormat);
        return 0;
    }
    MultipleSubstFormat1SubTable *p = nullptr;
    int16_t st = LayoutNewSlotRecord(c, pSTS, &p);
    if (st)
        return st;
    p->SubstFormat = 1;
    p->Coverage = c.u16();
    uint16_t n = c.u16();
    if (!c.ok())
        return TT_SYNTAX_ERR;
    if ((st = LayoutReadWords(c, n, &p->Sequence)) != 0)
        return st;
    if ((st = LayoutNew(c, &p->pSequenceTable, n)) != 0)
        return st;
    // Both arrays exist with n entries before the count is stored, and the count is stored before
    // the loop. After a failure at entry i, a walk by SequenceCount still reaches the sequences 0
    // to i - 1 that were read.
    p->SequenceCount = n;
    for (uint16_t i = 0; i < n; i++)
        if ((st = ExtIntSequenceTable(LayoutAt(sub, p->Sequence[i]), &p->pSequenceTable[i])) != 0)
            return st;
    return fillCoverageTable(LayoutAt(sub, p->Coverage), &p->CoverTab);
}

int16_t fillSubTableAlternate(TTCursor c, SubTableStruct *pSTS)
{
    TTBudgetScope budget(c, kTTBudgetLayout);
    TTCursor sub = c;
    pSTS->SubstFormat = c.u16();
    if (!c.ok())
        return TT_SYNTAX_ERR;
    if (pSTS->SubstFormat != 1) {
        ttMessage("<fillSubTableAlternate> Error: pSubTableStruct->SubstFormat == 1 expected, found: %d !\n",
               pSTS->SubstFormat);
        return 0;
    }
    AlternateSubstFormat1SubTab *p = nullptr;
    int16_t st = LayoutNewSlotRecord(c, pSTS, &p);
    if (st)
        return st;
    p->Coverage = c.u16();
    if (!c.ok())
        return TT_SYNTAX_ERR;
    // The coverage is read through sub, which leaves c just past the coverage offset, where the
    // set count comes next.
    if ((st = LayoutNewCoverageAt(sub, p->Coverage, &p->CoverageTab)) != 0)
        return st;
    uint16_t n = c.u16();
    if (!c.ok())
        return TT_SYNTAX_ERR;
    int32_t covered = 0;
    GetNumberOfCoverageValues(p->CoverageTab, &covered);
    // A mismatch is only reported here and reading goes on. When called through fillSubTableGsub,
    // 4 covered glyphs with 3 sets also become damage in recordsCoverGlyphs; 3 glyphs with 4 sets
    // give the message alone.
    if (covered != n)
        ttMessage("Number of coverage values %d does not                             match number of AlternateSets "
               "%d ! \n",
               (int)covered, n);
    if ((st = LayoutReadWords(c, n, &p->AlternateSetOffs)) != 0)
        return st;
    if ((st = LayoutNew(c, &p->AlternateSet, n)) != 0)
        return st;
    p->AlternateSetCount = n;
    for (uint16_t i = 0; i < n; i++) {
        TTCursor a = LayoutAt(sub, p->AlternateSetOffs[i]);
        uint16_t g = a.u16();
        if (!a.ok())
            return TT_SYNTAX_ERR;
        if ((st = LayoutReadWords(a, g, &p->AlternateSet[i].Alternate)) != 0)
            return st;
        p->AlternateSet[i].GlyphCount = g;
    }
    return 0;
}

// Follows two levels of offsets: from the subtable to a ligature set for each coverage index, and
// from the set to its ligatures.
int16_t fillSubTableLigature(TTCursor c, SubTableStruct *pSTS)
{
    TTBudgetScope budget(c, kTTBudgetLayout);
    TTCursor sub = c;
    pSTS->SubstFormat = c.u16();
    if (!c.ok())
        return TT_SYNTAX_ERR;
    if (pSTS->SubstFormat != 1) {
        ttMessage("Error: pSubTableStruct->SubstFormat == 1 expected !\n");
        ttMessage("unknown format identifier for ligature subst subtable ! %d\n", pSTS->SubstFormat);
        return 1;
    }
    LigatureSubstFormat1SubTab *p = nullptr;
    int16_t st = LayoutNewSlotRecord(c, pSTS, &p);
    if (st)
        return st;
    p->Coverage = c.u16();
    uint16_t n = c.u16();
    if (!c.ok())
        return TT_SYNTAX_ERR;
    if ((st = LayoutNewCoverageAt(sub, p->Coverage, &p->CoverageTab)) != 0)
        return st;
    if ((st = LayoutReadWords(c, n, &p->LigatureSetOffs)) != 0)
        return st;
    if ((st = LayoutNew(c, &p->LigatureSet, n)) != 0)
        return st;
    p->LigSetCount = n;
    for (uint16_t i = 0; i < n; i++) {
        LigatureSetTable *s = &p->LigatureSet[i];
        TTCursor sc = LayoutAt(sub, p->LigatureSetOffs[i]);
        // Ligature offsets count from their set, not from the subtable, so the set's start is kept
        // before sc reads the count. A set at offset 20 with a ligature offset of 6 puts the
        // ligature at byte 26 of the subtable.
        TTCursor setStart = sc;
        uint16_t nl = sc.u16();
        if (!sc.ok())
            return TT_SYNTAX_ERR;
        if ((st = LayoutReadWords(sc, nl, &s->LigatureTableOffs)) != 0)
            return st;
        if ((st = LayoutNew(c, &s->Ligature, nl)) != 0)
            return st;
        s->LigatureCount = nl;
        for (uint16_t k = 0; k < nl; k++) {
            LigatureTable *l = &s->Ligature[k];
            TTCursor lc = LayoutAt(setStart, s->LigatureTableOffs[k]);
            l->LigGlyph = lc.u16();
            uint16_t cc = lc.u16();
            if (!lc.ok())
                return TT_SYNTAX_ERR;
            // The count includes the first component, which is the covered glyph and is not
            // listed: a count of 3 is followed by 2 glyph ids. The test keeps a count of 0 from
            // wrapping to 65535.
            uint16_t ncomp = cc > 1 ? (uint16_t)(cc - 1) : 0;
            // Checked before the allocation, so a count larger than the remaining data fails
            // without asking for memory, and the loop below needs no check of its own.
            if (!lc.fits(ncomp, 2))
                return TT_SYNTAX_ERR;
            // Component gets cc entries though only ncomp are filled. With cc = 3, entries 0 and 1
            // hold the second and third components and entry 2 is not written here, so code using
            // the model should stop at CompCount - 1.
            if ((st = LayoutNew(c, &l->Component, cc)) != 0)
                return st;
            l->CompCount = cc;
            for (uint16_t m = 0; m < ncomp; m++)
                l->Component[m] = lc.u16();
        }
    }
    return 0;
}

// Innermost step of a class-based context: it passes the addresses of the rule's members to the
// shared reader, which so needs no knowledge of this struct.
int16_t ExtIntSubClassRuleTab(TTCursor c, SubClassRuleTab *r)
{
    TTBudgetScope budget(c, kTTBudgetLayout);
    return LayoutReadClassRule(c, &r->GlyphCount, &r->Class, &r->SubstCount, &r->pSubstLookupRecord);
}

int16_t ExtIntSubClassSetTable(TTCursor c, SubClassSetTab *s)
{
    TTBudgetScope budget(c, kTTBudgetLayout);
    return LayoutReadRuleSet(c, &s->SubClassRuleCnt, &s->SubClassRule, &s->pSubClassRuleTab, ExtIntSubClassRuleTab);
}

int16_t fillSubTableContext(TTCursor c, SubTableStruct *pSTS)
{
    TTBudgetScope budget(c, kTTBudgetLayout);
    TTCursor sub = c;
    pSTS->SubstFormat = c.u16();
    if (!c.ok())
        return TT_SYNTAX_ERR;
    int16_t st;
    if (pSTS->SubstFormat == 1) {
        ttMessage("Error: CONTEXT_SUBST_FORMAT_1_SUBTABLE not yet supported !\n");
        return 1;
    }
    if (pSTS->SubstFormat == 3) {
        ContextSubstFormat3SubTab *p = nullptr;
        return LayoutNewSlotRecord(c, pSTS, &p);
    }
    if (pSTS->SubstFormat != 2) {
        ttMessage("Error: unknown CONTEXT_SUBSTITUTION Format %d\n", pSTS->SubstFormat);
        return 1;
    }
    ContextSubstFormat2Subtable *p = nullptr;
    if ((st = LayoutNewSlotRecord(c, pSTS, &p)) != 0)
        return st;
    p->SubstFormat = 2;
    // c stands just past the format word, at the fields to read, while sub is the start their
    // offsets count from. ExtIntSubClassSetTable reads a set and passes ExtIntSubClassRuleTab on
    // for its rules.
    return LayoutReadContextClass(c, sub, GsubContextFields(p), ExtIntSubClassSetTable);
}

// A chaining rule has three glyph runs, each a count with its array, followed by the lookup
// records. The arguments are matched by position, so swapping two runs could still compile and
// would put lookahead classes into the backtrack run.
int16_t ExtIntChainSubClassRuleSubTable(TTCursor c, ChainSubClassRuleTable *r)
{
    TTBudgetScope budget(c, kTTBudgetLayout);
    return LayoutReadChainClassRule(c, &r->BacktrackGlyphCount, &r->BackTrack, &r->InputGlyphCount, &r->Input,
                                    &r->LookaheadGlyphCount, &r->LookAhead, &r->SubstCount, &r->pSubstLookupRecord);
}

int16_t ExtIntChainSubClassSetTable(TTCursor c, ChainSubClassSetSubTable *s)
{
    TTBudgetScope budget(c, kTTBudgetLayout);
    return LayoutReadRuleSet(c, &s->ChainSubClassRuleCnt, &s->pChainSubClassRuleOff, &s->pChainSubClassRuleSubTable,
                             ExtIntChainSubClassRuleSubTable);
}

int16_t fillSubTableChainingContext(TTCursor c, SubTableStruct *pSTS)
{
    TTBudgetScope budget(c, kTTBudgetLayout);
    TTCursor sub = c;
    pSTS->SubstFormat = c.u16();
    if (!c.ok())
        return TT_SYNTAX_ERR;
    int16_t st;
    if (pSTS->SubstFormat == 1) {
        ttMessage("Error: CHAINING_CONTEXT_SUBST_FORMAT_1_SUBTABLE not yet supported !\n");
        return 1;
    }
    if (pSTS->SubstFormat == 2) {
        ChainContextSubstFormat2SubTab *p = nullptr;
        if ((st = LayoutNewSlotRecord(c, pSTS, &p)) != 0)
            return st;
        p->SubstFormat = 2;
        return LayoutReadChainClass(c, sub, GsubChainClassFields(p), ExtIntChainSubClassSetTable);
    }
    if (pSTS->SubstFormat == 3) {
        ChainContextSubstFormat3SubTab *p = nullptr;
        if ((st = LayoutNewSlotRecord(c, pSTS, &p)) != 0)
            return st;
        // Format 3 describes one sequence by coverages and has no rule sets, so no set reader is
        // passed.
        return LayoutReadChainCoverage(c, sub, GsubChainCoverageFields(p));
    }
    ttMessage("Error: unknown CHAINING_CONTEXT_SUBSTITUTION Format %d\n", pSTS->SubstFormat);
    return 1;
}

// Goes back into fillSubTableGsub for the wrapped subtable, which is then dispatched by its own
// type and checked for damage like a direct one. Both message texts take one integer and must keep
// their single %d.
int16_t fillSubTableExtension(TTCursor c, SubTableStruct *pSTS)
{
    TTBudgetScope budget(c, kTTBudgetLayout);
    return LayoutReadExtension(c, pSTS, GSUB_LOOKUP_TYPE_EXTENSION, fillSubTableGsub,
                               "tteigsub <fillSubTableExtension>: unexpected format %d\n",
                               "<fillSubTableExtension> GSUB unknown Extension Lookup Type: %d !\n");
}
