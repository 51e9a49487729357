// Flat edit lists of the layout models: index lists and flat device tables.
#include "ttlayoutlist.h"

#include <cstdlib>

#include "ttlistinfo.h"
#include "zynmalloc.h"

void LayoutIndexListFree(LayoutIndexList *pList)
{
    if (!pList)
        return;
    free(pList->pIndex);
    pList->pIndex = nullptr;
    pList->count = 0;
}

void LayoutIndexListListFree(LayoutIndexListList *pList)
{
    if (!pList)
        return;
    if (pList->pIndexList)
        for (uint16_t i = 0; i < pList->count; ++i)
            LayoutIndexListFree(&pList->pIndexList[i]);
    free(pList->pIndexList);
    pList->pIndexList = nullptr;
    pList->count = 0;
}

int LayoutIndexCompare(const void *a, const void *b)
{
    return (int)*static_cast<const uint16_t *>(a) - (int)*static_cast<const uint16_t *>(b);
}

int LayoutIndexListFind(const LayoutIndexList *pList, uint16_t value)
{
    if (!pList || !pList->pIndex || !pList->count)
        return -1;
    const void *p = bsearch(&value, pList->pIndex, pList->count, sizeof(uint16_t), LayoutIndexCompare);
    return p ? (int)(static_cast<const uint16_t *>(p) - pList->pIndex) : -1;
}

ste_info *LayoutIndexList_info(void *pstruct, size_t index, ste_info *pinfo, int fl)
{
    if (!pstruct || index != 0)
        return nullptr;
    LayoutIndexList *l = static_cast<LayoutIndexList *>(pstruct);
    return ttListInfo(&l->count, &l->pIndex, nullptr, nullptr, nullptr, pinfo, fl);
}

ste_info *LayoutIndexListList_info(void *pstruct, size_t index, ste_info *pinfo, int fl)
{
    if (!pstruct || index != 0)
        return nullptr;
    LayoutIndexListList *l = static_cast<LayoutIndexListList *>(pstruct);
    return ttListInfo(&l->count, &l->pIndexList, LayoutIndexList_info, nullptr, nullptr, pinfo, fl);
}

int16_t LayoutDeviceTableCount(void *context, uint16_t, int8_t)
{
    if (context)
        ++*static_cast<uint32_t *>(context);
    return 0;
}

int16_t LayoutDeviceTableFill(void *context, uint16_t size, int8_t delta)
{
    if (!context)
        return 0;
    LayoutDeviceTable *t = static_cast<LayoutDeviceTable *>(context);
    t->entries[t->numentries].size = size;
    t->entries[t->numentries].delta = delta;
    ++t->numentries;
    return 0;
}

void LayoutDeviceTableFree(LayoutDeviceTable *pLDT)
{
    if (!pLDT)
        return;
    free(pLDT->entries);
    pLDT->entries = nullptr;
    pLDT->numentries = 0;
}
