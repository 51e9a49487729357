// Release of the cmap container and of the editable cmap model.
#include <cstdlib>

#include "ttcmap.h"
#include "zynmalloc.h"

// Releases two separate cmap models. The container is taken apart level by level, from the
// variation selector lists up to the table itself. The full model is split in two steps, so that
// its subtables can be dropped while the table struct stays in use.
void SfntFreeIntCmap(SfntCmapTable **ppSfntCmap)
{
    if (!ppSfntCmap || !*ppSfntCmap)
        return;
    SfntCmapTable *pcmap = *ppSfntCmap;
    if (pcmap->pSubTables) {
        for (uint32_t i = 0; i < pcmap->NumTables; ++i) {
            SfntCmapSubtbl *psub = &pcmap->pSubTables[i];
            if (psub->pVarSelRec) {
                for (uint32_t r = 0; r < psub->numVarSelectorRecords; ++r) {
                    fifa(&psub->pVarSelRec[r].defUVStab.pUniValRange);
                    fifa(&psub->pVarSelRec[r].nondefUVStab.pUVSMapping);
                }
                fifa(&psub->pVarSelRec);
            }
            fifa(&psub->pcode);
        }
        fifa(&pcmap->pSubTables);
    }
    fifa(ppSfntCmap);
}

// Leaves pcmap allocated with a subtable count of 0, so a later loop over NumTables does nothing.
void SfntFreeFullCmapSubTables(SfntFullCmapTable *pcmap)
{
    if (!pcmap || !pcmap->pSfntFullCmapSubtbl)
        return;
    for (uint32_t i = 0; i < pcmap->NumTables; ++i) {
        SfntFullCmapSubtbl *psub = &pcmap->pSfntFullCmapSubtbl[i];
        CodeGIDListFree(&psub->glyphMapping);
        fifa(&psub->pcode);
    }
    fifa(&pcmap->pSfntFullCmapSubtbl);
    pcmap->NumTables = 0;
}

void SfntFreeIntCmapFull(SfntFullCmapTable **ppcmap)
{
    if (!ppcmap || !*ppcmap)
        return;
    // The subtables must go first, because the struct holds the only pointer to them used here.
    SfntFreeFullCmapSubTables(*ppcmap);
    fifa(ppcmap);
}
