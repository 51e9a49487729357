// Release of the file-shaped BASE model.
#include <cstdlib>

#include "ttbase.h"

namespace {

// Frees the BASE model from the leaves up: coordinates, then min/max tables and scripts, then the
// two axes and the table itself. Counts and nested pointers are read from blocks that still exist,
// so a block goes only after what it holds.
void freeCoord(BaselineFormat *pBF)
{
    // Only format 3 has a device table to release. It is embedded in the format struct, so its
    // contents must go before the struct.
    if (pBF->BaseCoordFormat == 3 && pBF->pFormatStruct)
        LayoutDeviceTableFree(&static_cast<BaseCoordFormat3 *>(pBF->pFormatStruct)->device);
    free(pBF->pFormatStruct);
    pBF->pFormatStruct = nullptr;
}

void freeMinMax(MinMaxTable *pMM)
{
    freeCoord(&pMM->MinCoord);
    freeCoord(&pMM->MaxCoord);
    if (pMM->pFeatMMR)
        for (uint16_t k = 0; k < pMM->FeatMinMaxCount; ++k) {
            freeCoord(&pMM->pFeatMMR[k].MinCoord);
            freeCoord(&pMM->pFeatMMR[k].MaxCoord);
        }
    free(pMM->pFeatMMR);
    pMM->pFeatMMR = nullptr;
}

void freeAxis(AxisTable *pAT)
{
    free(pAT->BasTagLisTab.BaselineTag);
    pAT->BasTagLisTab.BaselineTag = nullptr;
    BaseScriptListTable &s = pAT->BasScriLisTab;
    if (s.BSR)
        for (uint16_t i = 0; i < s.BaseScriptCount; ++i) {
            BaseScriptTable &t = s.BSR[i].BST;
            if (t.BVT.pBLF)
                for (uint16_t k = 0; k < t.BVT.BaseCoordCount; ++k)
                    freeCoord(&t.BVT.pBLF[k]);
            free(t.BVT.pBLF);
            freeMinMax(&t.MMT);
            if (t.BasLanSysRec)
                for (uint16_t j = 0; j < t.BaseLangSysCount; ++j)
                    freeMinMax(&t.BasLanSysRec[j].MMT);
            free(t.BasLanSysRec);
        }
    free(s.BSR);
    s.BSR = nullptr;
}

} // namespace

void SfntFreeIntBase(SfntBaseTable **ppSfntBase)
{
    if (!ppSfntBase || !*ppSfntBase)
        return;
    // The axes lie inside the table's own block, so they are emptied here and vanish with it.
    freeAxis(&(*ppSfntBase)->HorAxisTable);
    freeAxis(&(*ppSfntBase)->VerAxisTable);
    free(*ppSfntBase);
    *ppSfntBase = nullptr;
}
