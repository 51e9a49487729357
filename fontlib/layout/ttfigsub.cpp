// 'GSUB' release: frees the model with every block it owns.
#include <cstdlib>

#include "ttgsub.h"
#include "zynmalloc.h"

// Releases a decoded GSUB model from the top down, with the table, lookup list and lookup entry
// points handing freeSubTableStruct to the shared layout code as a callback. That callback picks a
// routine by lookup type, and the routine uses SubstFormat to learn which struct pSubTable points
// at. Nested arrays go first, then the subtable block itself. Array lengths come from the model's
// own count fields, so these must describe what is really held when release starts.
void SfntFreeIntGsub(SfntGsubTable **ppSfntGsub)
{
    LayoutFreeTable(ppSfntGsub, freeSubTableStruct);
}

int16_t freeLookupListTable(LookupListTable *p)
{
    LayoutFreeLookupList(p, freeSubTableStruct);
    return 0;
}

int16_t freeLookupTable(LookupTable *p)
{
    LayoutFreeLookup(p, freeSubTableStruct);
    return 0;
}

// The type has to be passed in because pSubTable is untyped and SubTableStruct is only asked for
// its format here; the same format number means a different struct under another lookup type.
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
    default:
        return 0;
    }
}

int16_t freeSubTableSingle(SubTableStruct *pSTS)
{
    if (!pSTS->pSubTable)
        return 0;
    // SubstFormat and the block must change together: renumbering can replace a format 1 block by
    // a format 2 one, and it sets both fields before release gets here.
    if (pSTS->SubstFormat == 1) {
        SingleSubstFormat1SubTab *p = static_cast<SingleSubstFormat1SubTab *>(pSTS->pSubTable);
        freeCoverageTable(&p->CoverTab);
    } else if (pSTS->SubstFormat == 2) {
        SingleSubstFormat2SubTab *p = static_cast<SingleSubstFormat2SubTab *>(pSTS->pSubTable);
        freeCoverageTable(&p->CoverTab);
        fifa(&p->Substitute);
    }
    // Last, because p points into this block and its members are read above.
    fifa(&pSTS->pSubTable);
    return 0;
}

int16_t freeSubTableMultiple(SubTableStruct *pSTS)
{
    if (!pSTS->pSubTable)
        return 0;
    MultipleSubstFormat1SubTable *p = static_cast<MultipleSubstFormat1SubTable *>(pSTS->pSubTable);
    freeCoverageTable(&p->CoverTab);
    // SequenceCount must be the full count. Renumbering that drops 2 of 5 sequences sets it to 3
    // for writing, then puts 5 back before release; with 3 the last two Substitute arrays would be
    // missed.
    if (p->pSequenceTable)
        for (uint16_t i = 0; i < p->SequenceCount; i++)
            fifa(&p->pSequenceTable[i].Substitute);
    fifa(&p->pSequenceTable);
    fifa(&p->Sequence);
    fifa(&pSTS->pSubTable);
    return 0;
}

int16_t freeSubTableAlternate(SubTableStruct *pSTS)
{
    if (!pSTS->pSubTable)
        return 0;
    AlternateSubstFormat1SubTab *p = static_cast<AlternateSubstFormat1SubTab *>(pSTS->pSubTable);
    // The coverage is a separate block reached by pointer here, while single and multiple
    // substitution embed it in the subtable.
    LayoutFreeCoveragePtr(&p->CoverageTab);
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
    LayoutFreeCoveragePtr(&p->CoverageTab);
    if (p->LigatureSet)
        for (uint16_t i = 0; i < p->LigSetCount; i++) {
            LigatureSetTable *s = &p->LigatureSet[i];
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

static void freeSubClassSet(SubClassSetTab *s)
{
    // The lambda releases the arrays inside one rule; the shared helper gets the count, the
    // offsets and the rule array by address.
    LayoutFreeRules(&s->SubClassRuleCnt, &s->SubClassRule, &s->pSubClassRuleTab, [](SubClassRuleTab *r) {
        LayoutFreeClassRule(&r->GlyphCount, &r->Class, &r->SubstCount, &r->pSubstLookupRecord);
    });
}

static void freeChainSubClassSet(ChainSubClassSetSubTable *s)
{
    LayoutFreeRules(&s->ChainSubClassRuleCnt, &s->pChainSubClassRuleOff, &s->pChainSubClassRuleSubTable,
                    [](ChainSubClassRuleTable *r) {
                        // A chaining rule has three glyph runs, backtrack, input and lookahead,
                        // each with its own count.
                        LayoutFreeChainClassRule(&r->BacktrackGlyphCount, &r->BackTrack, &r->InputGlyphCount,
                                                 &r->Input, &r->LookaheadGlyphCount, &r->LookAhead, &r->SubstCount,
                                                 &r->pSubstLookupRecord);
                    });
}

int16_t freeSubTableContext(SubTableStruct *pSTS)
{
    if (!pSTS->pSubTable)
        return 0;
    if (pSTS->SubstFormat == 1) {
        ContextSubstFormat1SubTab *p = static_cast<ContextSubstFormat1SubTab *>(pSTS->pSubTable);
        fifa(&p->SubRuleSet);
    } else if (pSTS->SubstFormat == 2) {
        // GsubContextFields presents the struct as pointers to its fields, which lets shared
        // layout code work on it; only the class set release is specific to GSUB.
        LayoutFreeContextClass(GsubContextFields(static_cast<ContextSubstFormat2Subtable *>(pSTS->pSubTable)),
                               freeSubClassSet);
    } else if (pSTS->SubstFormat == 3) {
        ContextSubstFormat3SubTab *p = static_cast<ContextSubstFormat3SubTab *>(pSTS->pSubTable);
        fifa(&p->Coverage);
        fifa(&p->pSubstLookupRecord);
    }
    fifa(&pSTS->pSubTable);
    return 0;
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
        LayoutFreeChainClass(GsubChainClassFields(static_cast<ChainContextSubstFormat2SubTab *>(pSTS->pSubTable)),
                             freeChainSubClassSet);
    } else if (pSTS->SubstFormat == 3) {
        LayoutFreeChainCoverage(GsubChainCoverageFields(static_cast<ChainContextSubstFormat3SubTab *>(pSTS->pSubTable)));
    }
    fifa(&pSTS->pSubTable);
    return 0;
}

int16_t freeSubTableExtension(SubTableStruct *pSTS)
{
    // Passing the dispatcher back in lets the wrapped subtable be released by its own lookup type.
    LayoutFreeExtension(pSTS, GSUB_LOOKUP_TYPE_EXTENSION, freeSubTableStruct);
    return 0;
}
