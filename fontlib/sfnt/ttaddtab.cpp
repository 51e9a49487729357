// Adding a table to a font, in tag order.
#include <cstdlib>
#include <cstring>

#include "sfnt.h"
#include "zynmalloc.h"

int16_t SfntAddTable(SfntDataPtr pSfnt, SfntDirEntryPtr pSDEntry)
{
    if (!pSfnt || !pSDEntry)
        return TT_SYNTAX_ERR;
    if (!pSfnt->SDHead) {
        pSfnt->SDHead = static_cast<SfntDirHeader *>(zynmalloc(sizeof(SfntDirHeader)));
        if (!pSfnt->SDHead)
            return TT_NO_MEM_AVAIL;
    }
    SfntDirHeader *h = pSfnt->SDHead;
    if (h->numTables == 0xFFFF)
        return TT_SYNTAX_ERR;
    uint32_t pos = 0;
    if (h->SDEntries && h->numTables) {
        SfntDirEntryPtr at = nullptr;
        if (SfntGetTabPtr(pSfnt, pSDEntry->tag, &at))
            return TT_TAB_EXIST;
        pos = (uint32_t)(at - h->SDEntries);
        void *p = realloc(h->SDEntries, sizeof(SfntDirEntry) * ((size_t)h->numTables + 1));
        if (!p)
            return TT_NO_MEM_AVAIL;
        h->SDEntries = static_cast<SfntDirEntry *>(p);
        memmove(h->SDEntries + pos + 1, h->SDEntries + pos, sizeof(SfntDirEntry) * (h->numTables - pos));
    } else {
        fifa(&h->SDEntries);
        h->numTables = 0;
        h->SDEntries = static_cast<SfntDirEntry *>(zynmalloc(sizeof(SfntDirEntry)));
        if (!h->SDEntries)
            return TT_NO_MEM_AVAIL;
    }
    SfntDirEntry &e = h->SDEntries[pos];
    e.tag = pSDEntry->tag;
    e.checkSum = pSDEntry->checkSum;
    e.length = pSDEntry->length;
    e.ExtTable = pSDEntry->ExtTable;
    e.offset = 0;
    h->numTables++;
    return 0;
}
