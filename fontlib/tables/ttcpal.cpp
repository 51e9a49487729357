// CPAL models: struct array descriptions and palette size fix-ups.
#include "ttcpal.h"

#include "ttlistinfo.h"

// The struct is one plain list, so only index 0 is answered; null for any other index tells the
// caller that there are no more lists.
ste_info *uint16List_info(void *pstruct, size_t index, ste_info *pinfo, int fl)
{
    if (!pstruct || index != 0)
        return nullptr;
    uint16List *l = static_cast<uint16List *>(pstruct);
    return ttListInfo(&l->count, &l->entries, nullptr, nullptr, nullptr, pinfo, fl);
}

// Unlike uint16List_info, this hands over an init callback, so colours added through it get
// SfntCpalColorRecord_init's defaults.
ste_info *SfntCpalColorRecordList_info(void *pstruct, size_t index, ste_info *pinfo, int fl)
{
    if (!pstruct || index != 0)
        return nullptr;
    SfntCpalColorRecordList *l = static_cast<SfntCpalColorRecordList *>(pstruct);
    return ttListInfo(&l->count, &l->entries, nullptr, nullptr, SfntCpalColorRecord_init, pinfo, fl);
}

// The elements are lists themselves, so SfntCpalColorRecordList_info is passed along to describe
// each palette one level down.
ste_info *SfntCpalColorRecordListList_info(void *pstruct, size_t index, ste_info *pinfo, int fl)
{
    if (!pstruct || index != 0)
        return nullptr;
    SfntCpalColorRecordListList *l = static_cast<SfntCpalColorRecordListList *>(pstruct);
    return ttListInfo(&l->count, &l->entries, SfntCpalColorRecordList_info, nullptr, nullptr, pinfo, fl);
}

// Index 0 gives the palettes' first indices and 1 the shared colours. The inner calls take 0, as
// each describes a single list.
ste_info *SfntCpalTable1_info(void *pstruct, size_t index, ste_info *pinfo, int fl)
{
    if (!pstruct)
        return nullptr;
    SfntCpalTable1 *t = static_cast<SfntCpalTable1 *>(pstruct);
    if (index == 0)
        return uint16List_info(&t->colorRecordIndices, 0, pinfo, fl);
    if (index == 1)
        return SfntCpalColorRecordList_info(&t->colorRecords, 0, pinfo, fl);
    return nullptr;
}

ste_info *SfntCpalTable2_info(void *pstruct, size_t index, ste_info *pinfo, int fl)
{
    if (!pstruct || index != 0)
        return nullptr;
    return SfntCpalColorRecordListList_info(&static_cast<SfntCpalTable2 *>(pstruct)->palettes, 0, pinfo, fl);
}

void SfntCpalColorRecord_init(void *pstruct, int fl)
{
    // Acts for STE_FL_INI alone; a call with another flag leaves the record's colours alone.
    if (!pstruct || fl != STE_FL_INI)
        return;
    SfntCpalColorRecord *r = static_cast<SfntCpalColorRecord *>(pstruct);
    r->blue = 127;
    r->green = 127;
    r->red = 127;
    r->alpha = 255;
}

size_t ttcpalPaletteSize(const SfntCpalColorRecordListList *pPalettes)
{
    size_t m = 0;
    if (!pPalettes || !pPalettes->entries)
        return 0;
    // Palettes without an entries array are passed over whatever their count says. Counts 2, 5 and
    // 3 give 5.
    for (size_t i = 0; i < pPalettes->count; ++i)
        if (pPalettes->entries[i].entries && pPalettes->entries[i].count > m)
            m = pPalettes->entries[i].count;
    return m;
}

int16_t ttcpalFixupPalette(SfntCpalColorRecordList *pPalette, size_t size)
{
    if (!pPalette)
        return TT_OK;
    // Sub-list 0 is the palette itself. Any failure of the resize is reported as 7002.
    int st = ste_resize_sub(pPalette, 0, SfntCpalColorRecordList_info, size);
    return st ? (int16_t)TT_NO_MEM_AVAIL : (int16_t)TT_OK;
}

int16_t ttcpalFixupPalettes(SfntCpalColorRecordListList *pPalettes)
{
    if (!pPalettes || !pPalettes->entries)
        return TT_OK;
    // Measured once, before any resize: sizes 2 and 5 both end at 5. After a failure the palettes
    // before the failing one keep their new size.
    size_t s = ttcpalPaletteSize(pPalettes);
    for (size_t i = 0; i < pPalettes->count; ++i) {
        int16_t st = ttcpalFixupPalette(&pPalettes->entries[i], s);
        if (st)
            return st;
    }
    return TT_OK;
}
