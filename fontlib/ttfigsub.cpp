// 'GSUB' release: frees the model with every block it owns.
#include <cstdlib>

#include "ttgsub.h"
#include "zynmalloc.h"

// Releases the tree that SfntExtIntGsub builds, from the leaves up: arrays inside a record go
// before the record, records before their slots, slots before the lookups. Lookup type and format
// together tell which record an untyped pSubTable points to, so both must be unchanged since
// reading. The same code cleans up after a read error, which is why slots may be empty and row
// arrays are tested before their counts are used for walking them.
void SfntFreeIntGsub(SfntGsubTable **ppSfntGsub)
{
    if (!ppSfntGsub || !*ppSfntGsub)
        return;
    SfntGsubTable *t = *ppSfntGsub;
    LayoutFreeLists(t);
    freeLookupListTable(&t->LookLisTab);
    fifa(ppSfntGsub);
}

int16_t freeLookupListTable(LookupListTable *p)
{
    fifa(&p->OffToLookupTables);
    // Needs LookupCount as the reader set it, so the count is cleared only after the loop. The
    // lookups lie inside the array and are not blocks of their own.
    if (p->pLookupTable)
        for (uint16_t i = 0; i < p->LookupCount; i++)
            freeLookupTable(&p->pLookupTable[i]);
    fifa(&p->pLookupTable);
    p->LookupCount = 0;
    return 0;
}

int16_t freeLookupTable(LookupTable *p)
{
    if (!p->pSTS)
        return 0;
    // The type is passed down because a slot does not record it; it picks the release function and
    // with it the cast.
    for (uint16_t i = 0; i < p->SubTableCount; i++)
        freeSubTableStruct(&p->pSTS[i], p->LookupType);
    fifa(&p->pSTS);
    p->SubTableCount = 0;
    return 0;
}

int16_t freeSubTableStruct(SubTableStruct *pSTS, uint16_t LookupType)
{
    switch (LookupType) {
    case GSUB_LOOKUP_TYPE_SINGLE:
        return freeSubTableSingle(pSTS);
    case GSUB_LOOKUP_TYPE_MULTIPLE:
        return freeSubTableMultiple(pSTS);
    case GSUB_LOOKUP_TYPE_ALTERNATE:
        return freeSubTableAlternate(pSTS);
    case GSUB_LOOKUP_TYPE_LIGATURE:
        return freeSubTableLigature(pSTS);
    case GSUB_LOOKUP_TYPE_CONTEXT:
        return freeSubTableContext(pSTS);
    case GSUB_LOOKUP_TYPE_CHAINING_CONTEXT:
        return freeSubTableChainContext(pSTS);
    case GSUB_LOOKUP_TYPE_EXTENSION:
        return freeSubTableExtension(pSTS);
    // The reader stores no record for other types, so there is nothing to release.
    default:
        return 0;
    }
}

int16_t freeSubTableSingle(SubTableStruct *pSTS)
{
    if (!pSTS->pSubTable)
        return 0;
    // Format 1 holds a delta and no array, while format 2 also owns Substitute. The coverage is
    // embedded in both records, so only its contents are released separately, not a block for the
    // table itself.
    if (pSTS->SubstFormat == 1) {
        SingleSubstFormat1SubTab *p = static_cast<SingleSubstFormat1SubTab *>(pSTS->pSubTable);
        freeCoverageTable(&p->CoverTab);
    } else if (pSTS->SubstFormat == 2) {
        SingleSubstFormat2SubTab *p = static_cast<SingleSubstFormat2SubTab *>(pSTS->pSubTable);
        freeCoverageTable(&p->CoverTab);
        fifa(&p->Substitute);
    }
    fifa(&pSTS->pSubTable);
    return 0;
}

int16_t freeSubTableMultiple(SubTableStruct *pSTS)
{
    if (!pSTS->pSubTable)
        return 0;
    // No test of the format is needed: fillSubTableMultiple creates a record for format 1 only.
    MultipleSubstFormat1SubTable *p = static_cast<MultipleSubstFormat1SubTable *>(pSTS->pSubTable);
    freeCoverageTable(&p->CoverTab);
    // The rows' arrays go first, because freeing pSequenceTable loses the pointers to them.
    if (p->pSequenceTable)
        for (uint16_t i = 0; i < p->SequenceCount; i++)
            fifa(&p->pSequenceTable[i].Substitute);
    fifa(&p->pSequenceTable);
    fifa(&p->Sequence);
    fifa(&pSTS->pSubTable);
    return 0;
}

// Counterpart of newCoverageAt: contents first, then the block. A null pointer is skipped, as
// happens when reading stopped before the coverage was allocated.
static void freeCoveragePtr(CoverageTable **pp)
{
    if (*pp) {
        freeCoverageTable(*pp);
        fifa(pp);
    }
}

int16_t freeSubTableAlternate(SubTableStruct *pSTS)
{
    if (!pSTS->pSubTable)
        return 0;
    AlternateSubstFormat1SubTab *p = static_cast<AlternateSubstFormat1SubTab *>(pSTS->pSubTable);
    freeCoveragePtr(&p->CoverageTab);
    if (p->AlternateSet)
        for (uint16_t i = 0; i < p->AlternateSetCount; i++)
            fifa(&p->AlternateSet[i].Alternate);
    fifa(&p->AlternateSet);
    fifa(&p->AlternateSetOffs);
    fifa(&pSTS->pSubTable);
    return 0;
}

int16_t freeSubTableLigature(SubTableStruct *pSTS)
{
    if (!pSTS->pSubTable)
        return 0;
    LigatureSubstFormat1SubTab *p = static_cast<LigatureSubstFormat1SubTab *>(pSTS->pSubTable);
    freeCoveragePtr(&p->CoverageTab);
    if (p->LigatureSet)
        for (uint16_t i = 0; i < p->LigSetCount; i++) {
            LigatureSetTable *s = &p->LigatureSet[i];
            // Can be null when reading stopped between the offsets and the ligature array; only
            // the loop is skipped then, since LigatureTableOffs still has to go.
            if (s->Ligature)
                for (uint16_t k = 0; k < s->LigatureCount; k++)
                    fifa(&s->Ligature[k].Component);
            fifa(&s->Ligature);
            fifa(&s->LigatureTableOffs);
        }
    fifa(&p->LigatureSet);
    fifa(&p->LigatureSetOffs);
    fifa(&pSTS->pSubTable);
    return 0;
}

int16_t freeSubTableContext(SubTableStruct *pSTS)
{
    if (!pSTS->pSubTable)
        return 0;
    if (pSTS->SubstFormat == 1) {
        ContextSubstFormat1SubTab *p = static_cast<ContextSubstFormat1SubTab *>(pSTS->pSubTable);
        fifa(&p->SubRuleSet);
    } else if (pSTS->SubstFormat == 2) {
        ContextSubstFormat2Subtable *p = static_cast<ContextSubstFormat2Subtable *>(pSTS->pSubTable);
        freeCoveragePtr(&p->pCoverageTable);
        // The record is a void pointer, so the format word saved by readClassDef tells which
        // layout to free.
        freeClassDefRecord(&p->pClassDefTab, p->ClassDefTabFormat);
        if (p->pSubClassSetTab)
            for (uint16_t i = 0; i < p->SubClassSetCnt; i++) {
                SubClassSetTab *s = &p->pSubClassSetTab[i];
                // Three levels go from the inside out: a rule's classes and lookup records, the
                // set's rule array, then the array of sets after the loop.
                if (s->pSubClassRuleTab)
                    for (uint16_t k = 0; k < s->SubClassRuleCnt; k++) {
                        fifa(&s->pSubClassRuleTab[k].Class);
                        fifa(&s->pSubClassRuleTab[k].pSubstLookupRecord);
                    }
                fifa(&s->pSubClassRuleTab);
                fifa(&s->SubClassRule);
            }
        fifa(&p->pSubClassSetTab);
        fifa(&p->SubClassSet);
    } else if (pSTS->SubstFormat == 3) {
        ContextSubstFormat3SubTab *p = static_cast<ContextSubstFormat3SubTab *>(pSTS->pSubTable);
        fifa(&p->Coverage);
        fifa(&p->pSubstLookupRecord);
    }
    fifa(&pSTS->pSubTable);
    return 0;
}

// n is the count readCoverageSequence stored after allocating the tables. They share one block, so
// contents are released table by table and the block once.
static void freeCoverageArray(CoverageTable **tabs, uint16_t n)
{
    if (*tabs)
        for (uint16_t i = 0; i < n; i++)
            freeCoverageTable(&(*tabs)[i]);
    fifa(tabs);
}

int16_t freeSubTableChainContext(SubTableStruct *pSTS)
{
    if (!pSTS->pSubTable)
        return 0;
    if (pSTS->SubstFormat == 1) {
        ChainContextSubstFormat1SubTab *p = static_cast<ChainContextSubstFormat1SubTab *>(pSTS->pSubTable);
        fifa(&p->Coverage);
        fifa(&p->ChainSubRuleSet);
    } else if (pSTS->SubstFormat == 2) {
        ChainContextSubstFormat2SubTab *p = static_cast<ChainContextSubstFormat2SubTab *>(pSTS->pSubTable);
        freeCoveragePtr(&p->pCoverageTable);
        // A class definition with a zero offset was not read, so these three calls can be handed a
        // null record.
        freeClassDefRecord(&p->BacktrackClassDef, p->FormatOfBacktrackClassDef);
        freeClassDefRecord(&p->InputClassDef, p->FormatOfInputClassDef);
        freeClassDefRecord(&p->LookaheadClassDef, p->FormatOfLookaheadClassDef);
        if (p->pChainSubClassSetTable)
            for (uint16_t i = 0; i < p->ChainSubClassSetCnt; i++) {
                ChainSubClassSetSubTable *s = &p->pChainSubClassSetTable[i];
                if (s->pChainSubClassRuleSubTable)
                    for (uint16_t k = 0; k < s->ChainSubClassRuleCnt; k++) {
                        ChainSubClassRuleTable *r = &s->pChainSubClassRuleSubTable[k];
                        fifa(&r->BackTrack);
                        fifa(&r->Input);
                        fifa(&r->LookAhead);
                        fifa(&r->pSubstLookupRecord);
                    }
                fifa(&s->pChainSubClassRuleSubTable);
                fifa(&s->pChainSubClassRuleOff);
            }
        fifa(&p->pChainSubClassSetTable);
        fifa(&p->ChainSubClassSet);
    } else if (pSTS->SubstFormat == 3) {
        ChainContextSubstFormat3SubTab *p = static_cast<ChainContextSubstFormat3SubTab *>(pSTS->pSubTable);
        freeCoverageArray(&p->CoverageTabBack, p->BacktrackGlyphCount);
        freeCoverageArray(&p->CoverageTabInput, p->InputGlyphCount);
        freeCoverageArray(&p->CoverageTabLookahead, p->LookaheadGlyphCount);
        fifa(&p->CoverageBack);
        fifa(&p->CoverageInput);
        fifa(&p->CoverageLookahead);
        fifa(&p->pSubstLookupRecord);
    }
    fifa(&pSTS->pSubTable);
    return 0;
}

int16_t freeSubTableExtension(SubTableStruct *pSTS)
{
    if (!pSTS->pSubTable)
        return 0;
    ExtensionSubstFormat1SubTab *e = static_cast<ExtensionSubstFormat1SubTab *>(pSTS->pSubTable);
    if (e->pSTS) {
        // The wrapped slot is released like a direct one. A wrapped type that is again an
        // extension is left out, which keeps the recursion to one level: extension to ligature
        // goes down, extension to extension does not.
        if (e->ExtensionLookupType != GSUB_LOOKUP_TYPE_EXTENSION)
            freeSubTableStruct(e->pSTS, e->ExtensionLookupType);
        fifa(&e->pSTS);
    }
    fifa(&pSTS->pSubTable);
    return 0;
}
