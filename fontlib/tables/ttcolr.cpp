// COLR models: struct array descriptions, comparison and counting.
#include "ttcolr.h"

#include "ttlistinfo.h"

// Describes the nested arrays of the COLR structures and orders and counts their records. Each
// info function turns an index into the description of one array inside the struct it is given,
// and returns null for a null struct or an index past its arrays. The descriptions chain
// downwards: a table function delegates to its list, and the second list form passes on an element
// function that reaches each glyph's own layers.
ste_info *SfntColrLayerRecordList_info(void *pstruct, size_t index, ste_info *pinfo, int fl)
{
    if (!pstruct || index != 0)
        return nullptr;
    SfntColrLayerRecordList *l = static_cast<SfntColrLayerRecordList *>(pstruct);
    // No comparator is passed, because the order of COLR layers is their drawing order, bottom
    // first, and sorting would change the picture.
    return ttListInfo(&l->count, &l->entries, nullptr, nullptr, nullptr, pinfo, fl);
}

ste_info *SfntColrBaseGlyphRecord1List_info(void *pstruct, size_t index, ste_info *pinfo, int fl)
{
    if (!pstruct || index != 0)
        return nullptr;
    SfntColrBaseGlyphRecord1List *l = static_cast<SfntColrBaseGlyphRecord1List *>(pstruct);
    return ttListInfo(&l->count, &l->entries, nullptr, SfntColrBaseGlyphRecord1_comp, nullptr, pinfo, fl);
}

ste_info *SfntColrBaseGlyphRecord2List_info(void *pstruct, size_t index, ste_info *pinfo, int fl)
{
    if (!pstruct || index != 0)
        return nullptr;
    SfntColrBaseGlyphRecord2List *l = static_cast<SfntColrBaseGlyphRecord2List *>(pstruct);
    return ttListInfo(&l->count, &l->entries, SfntColrBaseGlyphRecord2_info, SfntColrBaseGlyphRecord2_comp,
                      nullptr, pinfo, fl);
}

ste_info *SfntColrBaseGlyphRecord2_info(void *pstruct, size_t index, ste_info *pinfo, int fl)
{
    if (!pstruct || index != 0)
        return nullptr;
    return SfntColrLayerRecordList_info(&static_cast<SfntColrBaseGlyphRecord2 *>(pstruct)->LayerRecords, 0,
                                        pinfo, fl);
}

ste_info *SfntColrTable1_info(void *pstruct, size_t index, ste_info *pinfo, int fl)
{
    if (!pstruct)
        return nullptr;
    SfntColrTable1 *t = static_cast<SfntColrTable1 *>(pstruct);
    if (index == 0)
        return SfntColrBaseGlyphRecord1List_info(&t->BaseGlyphRecords, 0, pinfo, fl);
    // The layer list is a sibling of the base glyph list here, so it needs its own index. The
    // nested call still gets 0, since that function rejects any other index.
    if (index == 1)
        return SfntColrLayerRecordList_info(&t->LayerRecords, 0, pinfo, fl);
    return nullptr;
}

ste_info *SfntColrTable2_info(void *pstruct, size_t index, ste_info *pinfo, int fl)
{
    if (!pstruct || index != 0)
        return nullptr;
    return SfntColrBaseGlyphRecord2List_info(&static_cast<SfntColrTable2 *>(pstruct)->BaseGlyphRecords, 0,
                                             pinfo, fl);
}

// Only gid is compared, so records with the same gid count as equal even if their other fields
// differ.
int SfntColrBaseGlyphRecord1_comp(const void *a, const void *b)
{
    uint16_t ga = static_cast<const SfntColrBaseGlyphRecord1 *>(a)->gid;
    uint16_t gb = static_cast<const SfntColrBaseGlyphRecord1 *>(b)->gid;
    return ga < gb ? -1 : ga > gb ? 1 : 0;
}

int SfntColrBaseGlyphRecord2_comp(const void *a, const void *b)
{
    uint16_t ga = static_cast<const SfntColrBaseGlyphRecord2 *>(a)->gid;
    uint16_t gb = static_cast<const SfntColrBaseGlyphRecord2 *>(b)->gid;
    return ga < gb ? -1 : ga > gb ? 1 : 0;
}

size_t countLayerRecords(const SfntColrBaseGlyphRecord2List *pList)
{
    size_t n = 0;
    if (!pList || !pList->entries)
        return 0;
    // An entry without a layer array adds nothing, whatever its count says: counts 2, 4 (null
    // array) and 3 give 5.
    for (size_t i = 0; i < pList->count; ++i)
        if (pList->entries[i].LayerRecords.entries)
            n += pList->entries[i].LayerRecords.count;
    return n;
}
