// 'GSUB' reader: bytes to the layout model with one record per substitution
// subtable. Subtables in formats the model does not hold become empty slots.
#include <cstdio>
#include <cstdlib>

#include "ttgsub.h"
#include "zynmalloc.h"

// Turns the bytes of a GSUB table into a tree: lookup list, lookups, subtable slots, then a record
// with its arrays behind a slot. The Layout helpers walk the common structure and call back
// fillSubTableGsub, which picks a reader by lookup type. The subtable readers keep a copy of their
// starting cursor, because offsets count from there and not from the read position. Records and
// arrays are hung into the tree as they are made and counts follow their arrays, so after an error
// SfntFreeIntGsub can release a half-built tree and the caller gets a status with a null pointer.
int16_t SfntExtIntGsub(const uint8_t *pGsubBuf, SfntGsubTable **ppSfntGsub, uint32_t length)
{
    *ppSfntGsub = nullptr;
    SfntGsubTable *t = static_cast<SfntGsubTable *>(zynmalloc(sizeof *t));
    if (!t)
        return TT_NO_MEM_AVAIL;
    LayoutBudgetReset(length);
    TTCursor c(pGsubBuf, length);
    int16_t st = LayoutReadHeader(c, t);
    // A zero offset means there is no lookup list; that still counts as success, with LookLisTab
    // left unread.
    if (st == 0 && t->OffToLookupListTab)
        st = fillLookupListTable(LayoutAt(c, t->OffToLookupListTab), &t->LookLisTab);
    // Header and lookup list errors meet here: what was read so far is released and *ppSfntGsub
    // keeps the null it got at entry.
    if (st) {
        SfntFreeIntGsub(&t);
        return st;
    }
    *ppSfntGsub = t;
    return 0;
}

int16_t fillLookupListTable(TTCursor c, LookupListTable *pLLT)
{
    return LayoutReadLookupList(c, pLLT, fillSubTableGsub);
}

int16_t fillLookupTable(TTCursor c, LookupTable *pLT)
{
    return LayoutReadLookup(c, pLT, fillSubTableGsub);
}

// Callback of the shared list and lookup readers, and of the extension reader for the type it
// wraps. An unknown type is reported and gives 0 without a record, so it does not count as an
// error.
int16_t fillSubTableGsub(TTCursor c, uint16_t LookupType, SubTableStruct *pSTS)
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
    default:
        printf("<fillLookupTable> GSUB unknown Lookup Type: %d !\n", LookupType);
        return 0;
    }
}

// New record of type T stored in the slot at once (so release finds it).
template <typename T> static int16_t newRecord(SubTableStruct *pSTS, T **pp)
{
    int16_t st = LayoutNew(pp);
    if (st == 0)
        pSTS->pSubTable = *pp;
    return st;
}

// For a coverage table embedded in its record; newCoverageAt serves records that hold a pointer
// instead. sub must stand at the subtable's start: with the subtable at byte 100, an offset of 12
// leads to byte 112.
static int16_t readCoverageAt(TTCursor &sub, uint16_t off, CoverageTable *pCT)
{
    return fillCoverageTable(LayoutAt(sub, off), pCT);
}

static int16_t newCoverageAt(TTCursor &sub, uint16_t off, CoverageTable **ppCT)
{
    // When the read fails, the new block stays in *ppCT, where freeCoveragePtr later releases both
    // its contents and the block.
    int16_t st = LayoutNew(ppCT);
    return st ? st : readCoverageAt(sub, off, *ppCT);
}

static int16_t readLookupRecords(TTCursor &c, uint16_t n, SubstLookupRecord **pp)
{
    // A record is two 16-bit words, hence 4 bytes: n = 3 takes 12 bytes. The loop below does not
    // test the cursor, so a failure has to show in this status.
    int16_t st = LayoutRecords(c, n, 4, pp);
    if (st)
        return st;
    for (uint16_t i = 0; i < n; i++) {
        (*pp)[i].SequenceIndex = c.u16();
        (*pp)[i].LookupListIndex = c.u16();
    }
    return 0;
}

int16_t fillSubTableSingle(TTCursor c, SubTableStruct *pSTS)
{
    // Taken before the format word is read, since the coverage offset counts from the subtable's
    // first byte.
    TTCursor sub = c;
    pSTS->SubstFormat = c.u16();
    if (!c.ok())
        return TT_SYNTAX_ERR;
    int16_t st;
    if (pSTS->SubstFormat == 1) {
        SingleSubstFormat1SubTab *p = nullptr;
        if ((st = newRecord(pSTS, &p)) != 0)
            return st;
        p->Coverage = c.u16();
        // Signed, because the substitute can lie below the covered glyph: glyph 40 with delta -3
        // becomes glyph 37.
        p->DeltaGlyphID = c.s16();
        if (!c.ok())
            return TT_SYNTAX_ERR;
        return readCoverageAt(sub, p->Coverage, &p->CoverTab);
    }
    if (pSTS->SubstFormat == 2) {
        SingleSubstFormat2SubTab *p = nullptr;
        if ((st = newRecord(pSTS, &p)) != 0)
            return st;
        p->Coverage = c.u16();
        uint16_t n = c.u16();
        if (!c.ok())
            return TT_SYNTAX_ERR;
        // One substitute per covered glyph, in coverage order: the glyph with coverage index 2
        // becomes Substitute[2].
        if ((st = LayoutReadWords(c, n, &p->Substitute)) != 0)
            return st;
        p->GlyphCount = n;
        return readCoverageAt(sub, p->Coverage, &p->CoverTab);
    }
    // Any other format leaves the slot without a record but gives status 0; the ligature and
    // context readers return 1 in that case.
    printf("unknown format identifier for single subst subtable !\n");
    return 0;
}

int16_t ExtIntSequenceTable(TTCursor c, SequenceTable *pST)
{
    uint16_t n = c.u16();
    if (!c.ok())
        return TT_SYNTAX_ERR;
    // An empty sequence is accepted: the row gets no array and its count is not touched.
    if (n == 0)
        return 0;
    int16_t st = LayoutReadWords(c, n, &pST->Substitute);
    if (st == 0)
        pST->GlyphCount = n;
    return st;
}

int16_t fillSubTableMultiple(TTCursor c, SubTableStruct *pSTS)
{
    TTCursor sub = c;
    pSTS->SubstFormat = c.u16();
    if (!c.ok())
        return TT_SYNTAX_ERR;
    if (pSTS->SubstFormat != 1) {
        printf("unknown format identifier for multiple subst subtable ! %d\n", pSTS->SubstFormat);
        return 0;
    }
    MultipleSubstFormat1SubTable *p = nullptr;
    int16_t st = newRecord(pSTS, &p);
    if (st)
        return st;
    p->SubstFormat = 1;
    p->Coverage = c.u16();
    uint16_t n = c.u16();
    if (!c.ok())
        return TT_SYNTAX_ERR;
    if ((st = LayoutReadWords(c, n, &p->Sequence)) != 0)
        return st;
    if ((st = LayoutNew(&p->pSequenceTable, n)) != 0)
        return st;
    // Set once the row array exists and before the rows are filled: if row 2 of 5 fails, the
    // release still goes through all 5, so unfilled rows must hold null pointers.
    p->SequenceCount = n;
    for (uint16_t i = 0; i < n; i++)
        if ((st = ExtIntSequenceTable(LayoutAt(sub, p->Sequence[i]), &p->pSequenceTable[i])) != 0)
            return st;
    return readCoverageAt(sub, p->Coverage, &p->CoverTab);
}

int16_t fillSubTableAlternate(TTCursor c, SubTableStruct *pSTS)
{
    TTCursor sub = c;
    pSTS->SubstFormat = c.u16();
    if (!c.ok())
        return TT_SYNTAX_ERR;
    if (pSTS->SubstFormat != 1) {
        printf("<fillSubTableAlternate> Error: pSubTableStruct->SubstFormat == 1 expected, found: %d !\n",
               pSTS->SubstFormat);
        return 0;
    }
    AlternateSubstFormat1SubTab *p = nullptr;
    int16_t st = newRecord(pSTS, &p);
    if (st)
        return st;
    p->Coverage = c.u16();
    if (!c.ok())
        return TT_SYNTAX_ERR;
    // Coverage is read through sub, so c stays on the word after the offset, which is the count of
    // alternate sets.
    if ((st = newCoverageAt(sub, p->Coverage, &p->CoverageTab)) != 0)
        return st;
    uint16_t n = c.u16();
    if (!c.ok())
        return TT_SYNTAX_ERR;
    int32_t covered = 0;
    GetNumberOfCoverageValues(p->CoverageTab, &covered);
    // A mismatch is only reported: with 3 covered glyphs and n = 4, all 4 sets are still read.
    if (covered != n)
        printf("Number of coverage values %d does not                             match number of AlternateSets "
               "%d ! \n",
               (int)covered, n);
    if ((st = LayoutReadWords(c, n, &p->AlternateSetOffs)) != 0)
        return st;
    if ((st = LayoutNew(&p->AlternateSet, n)) != 0)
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

int16_t fillSubTableLigature(TTCursor c, SubTableStruct *pSTS)
{
    TTCursor sub = c;
    pSTS->SubstFormat = c.u16();
    if (!c.ok())
        return TT_SYNTAX_ERR;
    if (pSTS->SubstFormat != 1) {
        printf("Error: pSubTableStruct->SubstFormat == 1 expected !\n");
        printf("unknown format identifier for ligature subst subtable ! %d\n", pSTS->SubstFormat);
        return 1;
    }
    LigatureSubstFormat1SubTab *p = nullptr;
    int16_t st = newRecord(pSTS, &p);
    if (st)
        return st;
    p->Coverage = c.u16();
    uint16_t n = c.u16();
    if (!c.ok())
        return TT_SYNTAX_ERR;
    if ((st = newCoverageAt(sub, p->Coverage, &p->CoverageTab)) != 0)
        return st;
    if ((st = LayoutReadWords(c, n, &p->LigatureSetOffs)) != 0)
        return st;
    if ((st = LayoutNew(&p->LigatureSet, n)) != 0)
        return st;
    p->LigSetCount = n;
    for (uint16_t i = 0; i < n; i++) {
        LigatureSetTable *s = &p->LigatureSet[i];
        TTCursor sc = LayoutAt(sub, p->LigatureSetOffs[i]);
        // Ligature offsets count from their set, not from the subtable, so the set's start is kept
        // before its count is read. A ligature offset of 6 in a set at offset 20 leads to byte 26
        // of the subtable.
        TTCursor setStart = sc;
        uint16_t nl = sc.u16();
        if (!sc.ok())
            return TT_SYNTAX_ERR;
        if ((st = LayoutReadWords(sc, nl, &s->LigatureTableOffs)) != 0)
            return st;
        if ((st = LayoutNew(&s->Ligature, nl)) != 0)
            return st;
        s->LigatureCount = nl;
        for (uint16_t k = 0; k < nl; k++) {
            LigatureTable *l = &s->Ligature[k];
            TTCursor lc = LayoutAt(setStart, s->LigatureTableOffs[k]);
            l->LigGlyph = lc.u16();
            uint16_t cc = lc.u16();
            if (!lc.ok())
                return TT_SYNTAX_ERR;
            // The count includes the first glyph, which only the coverage table names, so the data
            // holds one word less: cc = 3 gives 2 words, and cc = 0 gives 0 instead of wrapping to
            // 65535.
            uint16_t ncomp = cc > 1 ? (uint16_t)(cc - 1) : 0;
            // Tested for the whole run before allocating, so the component loop can read without
            // checks of its own.
            if (!lc.fits(ncomp, 2))
                return TT_SYNTAX_ERR;
            // Sized by cc, not ncomp: for cc = 3, entries 0 and 1 are filled from the data and
            // entry 2 is not. CompCount is thus the length of the array, not the number of
            // components read.
            if ((st = LayoutNew(&l->Component, cc)) != 0)
                return st;
            l->CompCount = cc;
            for (uint16_t m = 0; m < ncomp; m++)
                l->Component[m] = lc.u16();
        }
    }
    return 0;
}

int16_t ExtIntSubClassRuleTab(TTCursor c, SubClassRuleTab *r)
{
    // Both counts stand before the class words; the two initialisers run left to right, so g is
    // the first word.
    uint16_t g = c.u16(), s = c.u16();
    if (!c.ok())
        return TT_SYNTAX_ERR;
    // The first glyph's class is the index of the class set and is not stored again: g = 3 reads 2
    // classes, g = 0 or 1 reads none.
    int16_t st = LayoutReadWords(c, g > 1 ? g - 1u : 0u, &r->Class);
    if (st)
        return st;
    r->GlyphCount = g;
    if ((st = readLookupRecords(c, s, &r->pSubstLookupRecord)) != 0)
        return st;
    r->SubstCount = s;
    return 0;
}

int16_t ExtIntSubClassSetTable(TTCursor c, SubClassSetTab *s)
{
    TTCursor set = c;
    uint16_t n = c.u16();
    if (!c.ok())
        return TT_SYNTAX_ERR;
    int16_t st = LayoutReadWords(c, n, &s->SubClassRule);
    if (st)
        return st;
    if ((st = LayoutNew(&s->pSubClassRuleTab, n)) != 0)
        return st;
    s->SubClassRuleCnt = n;
    for (uint16_t i = 0; i < n; i++)
        if ((st = ExtIntSubClassRuleTab(LayoutAt(set, s->SubClassRule[i]), &s->pSubClassRuleTab[i])) != 0)
            return st;
    return 0;
}

// Class definition at off of the subtable into (format word, record).
static int16_t readClassDef(TTCursor &sub, uint16_t off, uint16_t *format, void **pp)
{
    // The format is set whatever the status, since freeClassDefRecord is later handed this word
    // along with the untyped record.
    int16_t st = ExtIntClassDefTab(LayoutAt(sub, off), pp);
    *format = ClassDefFormatOf(*pp);
    return st;
}

int16_t fillSubTableContext(TTCursor c, SubTableStruct *pSTS)
{
    TTCursor sub = c;
    pSTS->SubstFormat = c.u16();
    if (!c.ok())
        return TT_SYNTAX_ERR;
    int16_t st;
    if (pSTS->SubstFormat == 1) {
        printf("Error: CONTEXT_SUBST_FORMAT_1_SUBTABLE not yet supported !\n");
        return 1;
    }
    if (pSTS->SubstFormat == 3) {
        ContextSubstFormat3SubTab *p = nullptr;
        return newRecord(pSTS, &p);
    }
    if (pSTS->SubstFormat != 2) {
        printf("Error: unknown CONTEXT_SUBSTITUTION Format %d\n", pSTS->SubstFormat);
        return 1;
    }
    ContextSubstFormat2Subtable *p = nullptr;
    if ((st = newRecord(pSTS, &p)) != 0)
        return st;
    p->SubstFormat = 2;
    p->CoverageOff = c.u16();
    p->ClassDef = c.u16();
    uint16_t n = c.u16();
    if (!c.ok())
        return TT_SYNTAX_ERR;
    if ((st = LayoutReadWords(c, n, &p->SubClassSet)) != 0)
        return st;
    if ((st = LayoutNew(&p->pSubClassSetTab, n)) != 0)
        return st;
    p->SubClassSetCnt = n;
    if ((st = newCoverageAt(sub, p->CoverageOff, &p->pCoverageTable)) != 0)
        return st;
    if ((st = readClassDef(sub, p->ClassDef, &p->ClassDefTabFormat, &p->pClassDefTab)) != 0)
        return st;
    // Set i holds the rules whose first glyph is of class i. A zero offset means no rule starts
    // with that class, so the row is skipped and later sets keep their index.
    for (uint16_t i = 0; i < n; i++)
        if (p->SubClassSet[i] &&
            (st = ExtIntSubClassSetTable(LayoutAt(sub, p->SubClassSet[i]), &p->pSubClassSetTab[i])) != 0)
            return st;
    return 0;
}

int16_t ExtIntChainSubClassRuleSubTable(TTCursor c, ChainSubClassRuleTable *r)
{
    int16_t st;
    // n is reused for four counts in turn, since each count after the first stands directly behind
    // the array before it; the order of reads is the layout of the data.
    uint16_t n = c.u16();
    if (!c.ok())
        return TT_SYNTAX_ERR;
    if (n && (st = LayoutReadWords(c, n, &r->BackTrack)) != 0)
        return st;
    r->BacktrackGlyphCount = n;
    n = c.u16();
    if (!c.ok())
        return TT_SYNTAX_ERR;
    // Only the input count includes the first glyph, whose class picked the set: n = 3 reads 2
    // words here, while backtrack and lookahead store all n.
    if (n > 1 && (st = LayoutReadWords(c, n - 1u, &r->Input)) != 0)
        return st;
    r->InputGlyphCount = n;
    n = c.u16();
    if (!c.ok())
        return TT_SYNTAX_ERR;
    if (n && (st = LayoutReadWords(c, n, &r->LookAhead)) != 0)
        return st;
    r->LookaheadGlyphCount = n;
    n = c.u16();
    if (!c.ok())
        return TT_SYNTAX_ERR;
    if ((st = readLookupRecords(c, n, &r->pSubstLookupRecord)) != 0)
        return st;
    r->SubstCount = n;
    return 0;
}

int16_t ExtIntChainSubClassSetTable(TTCursor c, ChainSubClassSetSubTable *s)
{
    TTCursor set = c;
    uint16_t n = c.u16();
    if (!c.ok())
        return TT_SYNTAX_ERR;
    int16_t st = LayoutReadWords(c, n, &s->pChainSubClassRuleOff);
    if (st)
        return st;
    if ((st = LayoutNew(&s->pChainSubClassRuleSubTable, n)) != 0)
        return st;
    s->ChainSubClassRuleCnt = n;
    for (uint16_t i = 0; i < n; i++)
        if ((st = ExtIntChainSubClassRuleSubTable(LayoutAt(set, s->pChainSubClassRuleOff[i]),
                                                  &s->pChainSubClassRuleSubTable[i])) != 0)
            return st;
    return 0;
}

// Count, coverage offsets and the coverages they point to (arrays null for 0).
static int16_t readCoverageSequence(TTCursor &c, TTCursor &sub, uint16_t *count, uint16_t **offs,
                                    CoverageTable **tabs)
{
    uint16_t n = c.u16();
    if (!c.ok())
        return TT_SYNTAX_ERR;
    if (n == 0)
        return 0;
    int16_t st = LayoutReadWords(c, n, offs);
    if (st)
        return st;
    if ((st = LayoutNew(tabs, n)) != 0)
        return st;
    *count = n;
    for (uint16_t i = 0; i < n; i++)
        if ((st = readCoverageAt(sub, (*offs)[i], &(*tabs)[i])) != 0)
            return st;
    return 0;
}

int16_t fillSubTableChainingContext(TTCursor c, SubTableStruct *pSTS)
{
    TTCursor sub = c;
    pSTS->SubstFormat = c.u16();
    if (!c.ok())
        return TT_SYNTAX_ERR;
    int16_t st;
    if (pSTS->SubstFormat == 1) {
        printf("Error: CHAINING_CONTEXT_SUBST_FORMAT_1_SUBTABLE not yet supported !\n");
        return 1;
    }
    if (pSTS->SubstFormat == 2) {
        ChainContextSubstFormat2SubTab *p = nullptr;
        if ((st = newRecord(pSTS, &p)) != 0)
            return st;
        p->SubstFormat = 2;
        p->CoverageOff = c.u16();
        p->BacktrackClassDefOff = c.u16();
        p->InputClassDefOff = c.u16();
        p->LookaheadClassDefOff = c.u16();
        uint16_t n = c.u16();
        if (!c.ok())
            return TT_SYNTAX_ERR;
        if ((st = LayoutReadWords(c, n, &p->ChainSubClassSet)) != 0)
            return st;
        if ((st = LayoutNew(&p->pChainSubClassSetTable, n)) != 0)
            return st;
        p->ChainSubClassSetCnt = n;
        for (uint16_t i = 0; i < n; i++)
            if (p->ChainSubClassSet[i] &&
                (st = ExtIntChainSubClassSetTable(LayoutAt(sub, p->ChainSubClassSet[i]),
                                                  &p->pChainSubClassSetTable[i])) != 0)
                return st;
        if ((st = newCoverageAt(sub, p->CoverageOff, &p->pCoverageTable)) != 0)
            return st;
        // A zero offset means this class definition is absent; pointer and format word then stay
        // as newRecord left them. The same goes for the two below.
        if (p->BacktrackClassDefOff &&
            (st = readClassDef(sub, p->BacktrackClassDefOff, &p->FormatOfBacktrackClassDef, &p->BacktrackClassDef)))
            return st;
        if (p->InputClassDefOff &&
            (st = readClassDef(sub, p->InputClassDefOff, &p->FormatOfInputClassDef, &p->InputClassDef)))
            return st;
        if (p->LookaheadClassDefOff &&
            (st = readClassDef(sub, p->LookaheadClassDefOff, &p->FormatOfLookaheadClassDef, &p->LookaheadClassDef)))
            return st;
        return 0;
    }
    if (pSTS->SubstFormat == 3) {
        ChainContextSubstFormat3SubTab *p = nullptr;
        if ((st = newRecord(pSTS, &p)) != 0)
            return st;
        // The three sequences lie one behind the other in this order and each call moves c on, so
        // the calls cannot be swapped. The input count is not reduced by one here: format 3 lists
        // a coverage table for the first glyph too and has no separate coverage.
        if ((st = readCoverageSequence(c, sub, &p->BacktrackGlyphCount, &p->CoverageBack, &p->CoverageTabBack)))
            return st;
        if ((st = readCoverageSequence(c, sub, &p->InputGlyphCount, &p->CoverageInput, &p->CoverageTabInput)))
            return st;
        if ((st = readCoverageSequence(c, sub, &p->LookaheadGlyphCount, &p->CoverageLookahead,
                                       &p->CoverageTabLookahead)))
            return st;
        uint16_t n = c.u16();
        if (!c.ok())
            return TT_SYNTAX_ERR;
        if ((st = readLookupRecords(c, n, &p->pSubstLookupRecord)) != 0)
            return st;
        p->SubstCount = n;
        return 0;
    }
    printf("Error: unknown CHAINING_CONTEXT_SUBSTITUTION Format %d\n", pSTS->SubstFormat);
    return 1;
}

int16_t fillSubTableExtension(TTCursor c, SubTableStruct *pSTS)
{
    // Handing fillSubTableGsub back in sends the wrapped subtable through the same choice by type,
    // so a ligature subtable behind an extension is read by fillSubTableLigature like a direct
    // one.
    return LayoutReadExtension(c, pSTS, GSUB_LOOKUP_TYPE_EXTENSION, fillSubTableGsub,
                               "tteigsub <fillSubTableExtension>: unexpected format %d\n",
                               "<fillSubTableExtension> GSUB unknown Extension Lookup Type: %d !\n");
}
