// Release of the GDEF models.
#include <cstdlib>

#include "ttgdef.h"
#include "zynmalloc.h"

// Releases two GDEF models, the file-shaped SfntGdefTable and the simpler SfntGDEFData. In both,
// nested device tables, coverages and index lists go before the array that holds them, because the
// loops still read its elements. The functions taking a double pointer accept null and also
// release the struct itself, while the caret list functions only empty a struct that stays with
// its owner.
void freeMarkGlyphSetsTable(MarkGlyphSetsTable **ppMGST)
{
    if (!ppMGST || !*ppMGST)
        return;
    MarkGlyphSetsTable *t = *ppMGST;
    fifa(&t->pCoverageOff);
    if (t->pCoverageTab)
        for (uint16_t i = 0; i < t->MarkSetCount; ++i)
            freeCoverageTable(&t->pCoverageTab[i]);
    fifa(&t->pCoverageTab);
    fifa(ppMGST);
}

void SfntFreeIntGdef(SfntGdefTable **ppGdef)
{
    if (!ppGdef || !*ppGdef)
        return;
    SfntGdefTable *t = *ppGdef;
    // The format goes along with the pointer because the class definition formats have different
    // records.
    freeClassDefRecord(&t->pGlyphClassDef, t->FormatOfGlyphClassDef);
    freeClassDefRecord(&t->pMarkAttachClassDef, t->FormatOfMarkAttachClassDef);
    // This list is embedded in the table, so only its blocks are released; the ligature caret list
    // below is a block of its own and is released as well.
    AttachListTable &a = t->AttachListTab;
    if (a.pCoverageTable)
        freeCoverageTable(a.pCoverageTable);
    fifa(&a.pCoverageTable);
    fifa(&a.AttachPoint);
    if (a.pAttachPointTable)
        for (uint16_t i = 0; i < a.GlyphCount; ++i)
            fifa(&a.pAttachPointTable[i].PointIndex);
    fifa(&a.pAttachPointTable);
    if (LigCaretListTable *l = t->pLigCaretListTable) {
        if (l->pCoverageTable)
            freeCoverageTable(l->pCoverageTable);
        fifa(&l->pCoverageTable);
        fifa(&l->LigGlyphOff);
        if (l->pLigGlyph)
            for (uint16_t i = 0; i < l->LigGlyphCount; ++i) {
                LigGlyph &g = l->pLigGlyph[i];
                fifa(&g.CaretValueOff);
                if (g.pCarValTab)
                    for (uint16_t k = 0; k < g.CaretCount; ++k)
                        freeDeviceTable(&g.pCarValTab[k].devtab);
                fifa(&g.pCarValTab);
            }
        fifa(&l->pLigGlyph);
        fifa(&t->pLigCaretListTable);
    }
    freeMarkGlyphSetsTable(&t->pMarkGlyphSetsTable);
    fifa(&t->pItemVarStore);
    fifa(ppGdef);
}

void LigCaretValueListFree(LigCaretValueList *pList)
{
    if (!pList)
        return;
    if (pList->values)
        for (uint16_t i = 0; i < pList->numvalues; ++i)
            LayoutDeviceTableFree(&pList->values[i].DevTab);
    fifa(&pList->values);
    // A count of 0 keeps a later walk from reading entries that are gone.
    pList->numvalues = 0;
}

void LigCaretListFree(LigCaretList *pList)
{
    if (!pList)
        return;
    if (pList->ligatures)
        for (uint16_t i = 0; i < pList->numligatures; ++i)
            LigCaretValueListFree(&pList->ligatures[i].values);
    fifa(&pList->ligatures);
    pList->numligatures = 0;
}

void SfntFreeIntGDEFSimple(SfntGDEFData **ppData)
{
    if (!ppData || !*ppData)
        return;
    SfntGDEFData *d = *ppData;
    GlyphClassDefinitionListFree(&d->GlyphClassDef);
    if (d->GlyphAttList.attachments)
        for (uint16_t i = 0; i < d->GlyphAttList.numattachments; ++i)
            LayoutIndexListFree(&d->GlyphAttList.attachments[i].points);
    fifa(&d->GlyphAttList.attachments);
    d->GlyphAttList.numattachments = 0;
    LigCaretListFree(&d->LigCarList);
    GlyphClassDefinitionListFree(&d->MarkAttachClassDef);
    LayoutIndexListListFree(&d->MarkGlyphSetsDef);
    fifa(ppData);
}
