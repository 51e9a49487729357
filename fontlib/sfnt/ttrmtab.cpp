// Removing a table from a font.
#include <cstdlib>
#include <cstring>

#include "sfnt.h"
#include "ttbytewatch.h"
#include "zynmalloc.h"

static void removeTable(SfntDataPtr pSfnt, uint32_t tag, bool freeBuffer)
{
    SfntDirEntryPtr e = nullptr;
    if (!SfntGetTabPtr(pSfnt, tag, &e))
        return;
    SfntDirHeader *h = pSfnt->SDHead;
    uint32_t pos = (uint32_t)(e - h->SDEntries);
    if (freeBuffer) {
        SfntBytesFree(e->ExtTable);
        e->ExtTable = nullptr;
    }
    memmove(h->SDEntries + pos, h->SDEntries + pos + 1, sizeof(SfntDirEntry) * (h->numTables - pos - 1));
    h->numTables--;
    if (h->numTables == 0) {
        fifa(&h->SDEntries);
        return;
    }
    // Keep the old array when shrinking fails.
    void *p = realloc(h->SDEntries, sizeof(SfntDirEntry) * h->numTables);
    if (p)
        h->SDEntries = static_cast<SfntDirEntry *>(p);
}

void SfntRemoveTable(SfntDataPtr pSfnt, uint32_t tag)
{
    removeTable(pSfnt, tag, true);
}

void SfntRemoveTableNoFreeExtTable(SfntDataPtr pSfnt, uint32_t tag)
{
    removeTable(pSfnt, tag, false);
}
