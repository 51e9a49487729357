// 'GPOS' release: frees the model with every block it owns.
#include <cstdio>
#include <cstdlib>

#include "ttgpos.h"
#include "ttutil.h"
#include "zynmalloc.h"
#include "ttmessage.h"

// Releases the GPOS model. The shared Layout routines walk the lookups with freeSubTableStructGpos
// as the callback, which picks the routine for the lookup type. Such a routine does nothing for an
// empty slot; otherwise it casts the slot's record by type and format, releases the nested blocks
// first and the record last. Helpers taking a double pointer release a separately allocated
// struct, and those taking a single pointer only what an embedded struct owns. Mixing the two up
// would free memory inside an array or lose a block.
void SfntFreeIntGpos(SfntGposTable **ppSfntGpos)
{
    LayoutFreeTable(ppSfntGpos, freeSubTableStructGpos);
}

int16_t freeLookupListTableGpos(LookupListTable *p)
{
    LayoutFreeLookupList(p, freeSubTableStructGpos);
    return 0;
}

int16_t freeLookupTableGpos(LookupTable *p)
{
    LayoutFreeLookup(p, freeSubTableStructGpos);
    return 0;
}

int16_t freeSubTableStructGpos(SubTableStruct *pSTS, uint16_t LookupType)
{
    switch (LookupType) {
    case GPOS_LOOKUP_TYPE_SINGLE_ADJUSTMENT:
        freeSubTableSingleAdjustment(pSTS);
        break;
    case GPOS_LOOKUP_TYPE_PAIR_ADJUSTMENT:
        freeSubTablePairAdjustment(pSTS);
        break;
    case GPOS_LOOKUP_TYPE_CURSIVE_ATTACHMENT:
        freeSubTableCursiveAttachment(pSTS);
        break;
    // Both types are cast to MarkBasePosFormat1Subtable, so a mark-to-mark subtable has to be
    // stored in that struct, with the second marks in the base fields.
    case GPOS_LOOKUP_TYPE_MARK_TO_BASE_ATTACHMENT:
    case GPOS_LOOKUP_TYPE_MARK_TO_MARK_ATTACHMENT:
        freeSubTableMarkToBase(pSTS);
        break;
    case GPOS_LOOKUP_TYPE_MARK_TO_LIGATURE_ATTACHMENT:
        freeSubTableMarkToLigature(pSTS);
        break;
    case GPOS_LOOKUP_TYPE_CONTEXT_POSITIONING:
        freeSubTableContextPositioning(pSTS);
        break;
    case GPOS_LOOKUP_TYPE_CHAINED_CONTEXT_POSITIONING:
        freeSubTableChainContextPositioning(pSTS);
        break;
    case GPOS_LOOKUP_TYPE_EXTENSION:
        freeSubTableExtensionGpos(pSTS);
        break;
    default:
        break;
    }
    return 0;
}

// Releases what the device table owns, then the table. A null pointer is passed over, so callers
// need not know which devices a record has.
static void freeDevicePtr(DeviceTable **pp)
{
    if (*pp) {
        freeDeviceTable(*pp);
        fifa(pp);
    }
}

// Releases the value block and the four device slots but not the record itself, which may be an
// array element or a member of a larger record. freeValuePtr is for records allocated on their
// own.
int16_t freeValueRecord(ValueRecord *pV)
{
    if (!pV)
        return 0;
    fifa(&pV->Val);
    for (int k = 0; k < 4; k++)
        freeDevicePtr(&pV->pDevice[k]);
    return 0;
}

static void freeValuePtr(ValueRecord **pp)
{
    if (*pp) {
        freeValueRecord(*pp);
        fifa(pp);
    }
}

int16_t freeAnchorTable(AnchorTable *pA)
{
    // Device records exist for format 3 only; freeing them whatever the format
    // also covers an anchor whose format was edited.
    freeDevicePtr(&pA->pXDeviceTable);
    freeDevicePtr(&pA->pYDeviceTable);
    return 0;
}

int16_t freeSubTableSingleAdjustment(SubTableStruct *pSTS)
{
    if (!pSTS->pSubTable)
        return 0;
    if (pSTS->SubstFormat == 1) {
        SingleAdjustPos1SubTab *p = static_cast<SingleAdjustPos1SubTab *>(pSTS->pSubTable);
        LayoutFreeCoveragePtr(&p->CoverageTab);
        // Format 1 has one value record for all covered glyphs, in a block of its own.
        freeValuePtr(&p->Value);
    } else if (pSTS->SubstFormat == 2) {
        SingleAdjustPos2SubTab *p = static_cast<SingleAdjustPos2SubTab *>(pSTS->pSubTable);
        LayoutFreeCoveragePtr(&p->CoverageTab);
        // Format 2 keeps its records in one array, so each is emptied in place and the array is
        // released once. Calling freeValuePtr on an element would try to free memory inside that
        // block.
        if (p->Value)
            for (uint16_t i = 0; i < p->ValueCount; i++)
                freeValueRecord(&p->Value[i]);
        fifa(&p->Value);
    } else {
        ttMessage("Error: GPOS pSubTableStruct->SubstFormat == 1/2 expected !\n");
        return TT_UNSUPPORTED_FORMAT_ERR;
    }
    fifa(&pSTS->pSubTable);
    return 0;
}

int16_t freeSubTablePairAdjustment(SubTableStruct *pSTS)
{
    if (!pSTS->pSubTable)
        return 0;
    if (pSTS->SubstFormat == 1) {
        PairPositionFormat1Subtable *p = static_cast<PairPositionFormat1Subtable *>(pSTS->pSubTable);
        LayoutFreeCoveragePtr(&p->CoverageTab);
        // In format 1 the two values of a pair are pointers to separate records, hence
        // freeValuePtr; the format 2 matrix below embeds them and uses freeValueRecord.
        if (p->PairSetTab)
            for (uint16_t i = 0; i < p->PairSetCount; i++) {
                PairSetTable *s = &p->PairSetTab[i];
                if (s->PairValueRec)
                    for (uint16_t k = 0; k < s->PairValueCount; k++) {
                        freeValuePtr(&s->PairValueRec[k].Value1);
                        freeValuePtr(&s->PairValueRec[k].Value2);
                    }
                fifa(&s->PairValueRec);
            }
        fifa(&p->PairSetTab);
        fifa(&p->PairSet);
    } else if (pSTS->SubstFormat == 2) {
        PairPositionFormat2Subtable *p = static_cast<PairPositionFormat2Subtable *>(pSTS->pSubTable);
        LayoutFreeCoveragePtr(&p->CoverageTab);
        // The matrix is one array per first class, and its row length Class2Count is kept in the
        // subtable, not in the row. With 3 first and 4 second classes, 3 rows of 4 records give 24
        // value records to empty.
        if (p->pClass1Record)
            for (uint16_t i = 0; i < p->Class1Count; i++) {
                Class1Record *r = &p->pClass1Record[i];
                if (r->pClass2Record)
                    for (uint16_t k = 0; k < p->Class2Count; k++) {
                        freeValueRecord(&r->pClass2Record[k].Value1);
                        freeValueRecord(&r->pClass2Record[k].Value2);
                    }
                fifa(&r->pClass2Record);
            }
        fifa(&p->pClass1Record);
        // The 1 and 2 in these names tell the two class definitions apart, not their formats: each
        // has its own format field, which must be passed with it.
        freeClassDefRecord(&p->pClassDefFormat1Tab, p->ClassDefFormat1TabFormat);
        freeClassDefRecord(&p->pClassDefFormat2Tab, p->ClassDefFormat2TabFormat);
    } else {
        ttMessage("Error: GPOS pSubTableStruct->SubstFormat == 1/2 expected !\n");
        return TT_UNSUPPORTED_FORMAT_ERR;
    }
    fifa(&pSTS->pSubTable);
    return 0;
}

int16_t freeEntryExitRecord(EntryExitRecord *r)
{
    freeAnchorTable(&r->EntryAnchorTab);
    freeAnchorTable(&r->ExitAnchorTab);
    return 0;
}

// The slot's format is not consulted: a record of this lookup type is taken as
// CursivePosFormat1SubTable. Its coverage is embedded, so freeCoverageTable is used here instead
// of LayoutFreeCoveragePtr.
int16_t freeSubTableCursiveAttachment(SubTableStruct *pSTS)
{
    if (!pSTS->pSubTable)
        return 0;
    CursivePosFormat1SubTable *p = static_cast<CursivePosFormat1SubTable *>(pSTS->pSubTable);
    freeCoverageTable(&p->CoverageTab);
    if (p->pEntryExitRecord)
        for (uint16_t i = 0; i < p->EntryExitCount; i++)
            freeEntryExitRecord(&p->pEntryExitRecord[i]);
    fifa(&p->pEntryExitRecord);
    fifa(&pSTS->pSubTable);
    return 0;
}

// Shared by the mark-to-base and mark-to-ligature routines, which both embed the array struct;
// only the records are released, and the count is zeroed to match.
static void freeMarkArray(MarkArrayTable *m)
{
    if (m->pMarkRecord)
        for (uint16_t i = 0; i < m->MarkCount; i++)
            freeAnchorTable(&m->pMarkRecord[i].Anchor);
    fifa(&m->pMarkRecord);
    m->MarkCount = 0;
}

int16_t freeSubTableMarkToBase(SubTableStruct *pSTS)
{
    if (!pSTS->pSubTable)
        return 0;
    MarkBasePosFormat1Subtable *p = static_cast<MarkBasePosFormat1Subtable *>(pSTS->pSubTable);
    LayoutFreeCoveragePtr(&p->pMarkCoverageTable);
    LayoutFreeCoveragePtr(&p->pBaseCoverageTable);
    freeMarkArray(&p->MAT);
    if (p->BAT.pBaseRecord)
        for (uint16_t i = 0; i < p->BAT.BaseCount; i++) {
            BaseRecord *r = &p->BAT.pBaseRecord[i];
            // A base record has one anchor per mark class, and the number of classes is kept in
            // the subtable. With 2 bases and 3 classes, 6 anchors are emptied before the arrays
            // go.
            if (r->pBaseAnchor)
                for (uint16_t k = 0; k < p->ClassCount; k++)
                    freeAnchorTable(&r->pBaseAnchor[k].Anchor);
            fifa(&r->pBaseAnchor);
        }
    fifa(&p->BAT.pBaseRecord);
    fifa(&pSTS->pSubTable);
    return 0;
}

int16_t freeSubTableMarkToLigature(SubTableStruct *pSTS)
{
    if (!pSTS->pSubTable)
        return 0;
    MarkLigPosFormat1Subtable *p = static_cast<MarkLigPosFormat1Subtable *>(pSTS->pSubTable);
    LayoutFreeCoveragePtr(&p->pMarkCoverageTable);
    LayoutFreeCoveragePtr(&p->pLigCoverageTable);
    freeMarkArray(&p->MAT);
    // Three levels deep: ligature, component, mark class. A ligature of 3 components with
    // ClassCount 2 has 6 anchors. ComponentCount belongs to the ligature, while ClassCount is the
    // same for the whole subtable.
    if (p->LArrT.pLigAttTab)
        for (uint16_t i = 0; i < p->LArrT.LigCount; i++) {
            LigAttachTable *t = &p->LArrT.pLigAttTab[i];
            if (t->pComponentRecord)
                for (uint16_t k = 0; k < t->ComponentCount; k++) {
                    ComponentRecord *r = &t->pComponentRecord[k];
                    if (r->pAnchor)
                        for (uint16_t m = 0; m < p->ClassCount; m++)
                            freeAnchorTable(&r->pAnchor[m]);
                    fifa(&r->pAnchor);
                    fifa(&r->LigAnchorOff);
                }
            fifa(&t->pComponentRecord);
        }
    fifa(&p->LArrT.pLigAttTab);
    fifa(&p->LArrT.pLigAttOff);
    fifa(&pSTS->pSubTable);
    return 0;
}

// Innermost step of the context release, called back for a rule by way of freePosClassSetTab.
// Counts and arrays are passed by address because the shared routine does not know the GPOS member
// names.
int16_t freePosClassRuleTab(PosClassRuleTab *r)
{
    LayoutFreeClassRule(&r->GlyphCount, &r->Class, &r->PosCount, &r->pPosLookupRecord);
    return 0;
}

int16_t freePosClassSetTab(PosClassSetTable *s)
{
    LayoutFreeRules(&s->PosClassRuleCnt, &s->PosClassRule, &s->pPosClassRuleTab, freePosClassRuleTab);
    return 0;
}

int16_t freeContextPosFormat2SubTab(ContextPosFormat2Subtable *p)
{
    LayoutFreeContextClass(GposContextFields(p), freePosClassSetTab);
    return 0;
}

int16_t freeSubTableContextPositioning(SubTableStruct *pSTS)
{
    if (!pSTS->pSubTable)
        return 0;
    // Format 2 has sets and rules to walk before its record goes; a record of another format is
    // released as one block.
    if (pSTS->SubstFormat == 2)
        freeContextPosFormat2SubTab(static_cast<ContextPosFormat2Subtable *>(pSTS->pSubTable));
    fifa(&pSTS->pSubTable);
    return 0;
}

// The counterpart of a chaining rule's layout: backtrack, input and lookahead runs, then the
// lookup records. Each count must stay next to its own array in the argument list.
int16_t freeChainPosClassRuleSubTable(ChainPosClassRuleSubTable *r)
{
    LayoutFreeChainClassRule(&r->BacktrackGlyphCount, &r->Backtrack, &r->InputGlyphCount, &r->Input,
                             &r->LookaheadGlyphCount, &r->Lookahead, &r->PosCount, &r->pPosLookupRecord);
    return 0;
}

int16_t freeChainPosClassSetTable(ChainPosClassSetTable *s)
{
    LayoutFreeRules(&s->ChainPosClassRuleCnt, &s->ChainPosClassRuleOff, &s->pChainPosClassRuleSubTable,
                    freeChainPosClassRuleSubTable);
    return 0;
}

// GposChainClassFields names the members for the shared routine, which gets
// freeChainPosClassSetTable for the sets, and that in turn passes on the rule routine.
int16_t freeContextChainedPosFormat2Subtable(ContextChainedPosFormat2Subtable *p)
{
    LayoutFreeChainClass(GposChainClassFields(p), freeChainPosClassSetTable);
    return 0;
}

int16_t freeChainContextPosFormat3SubTab(ChainContextPosFormat3SubTab *p)
{
    LayoutFreeChainCoverage(GposChainCoverageFields(p));
    return 0;
}

int16_t freeSubTableChainContextPositioning(SubTableStruct *pSTS)
{
    if (!pSTS->pSubTable)
        return 0;
    // The format decides the cast, so it has to be the one the record was built with. Both helpers
    // release only what the record owns; the record itself goes below.
    if (pSTS->SubstFormat == 2)
        freeContextChainedPosFormat2Subtable(static_cast<ContextChainedPosFormat2Subtable *>(pSTS->pSubTable));
    else if (pSTS->SubstFormat == 3)
        freeChainContextPosFormat3SubTab(static_cast<ChainContextPosFormat3SubTab *>(pSTS->pSubTable));
    fifa(&pSTS->pSubTable);
    return 0;
}

// Passes freeSubTableStructGpos back in, so that the wrapped subtable is released by the routine
// for its own lookup type.
int16_t freeSubTableExtensionGpos(SubTableStruct *pSTS)
{
    LayoutFreeExtension(pSTS, GPOS_LOOKUP_TYPE_EXTENSION, freeSubTableStructGpos);
    return 0;
}
