// Looking up a table of a font by tag.
#include "sfnt.h"

int16_t SfntGetTabPtr(SfntDataPtr pSfnt, uint32_t tag, SfntDirEntryPtr *ppSDEntry)
{
    SfntDirEntryPtr stop = nullptr;
    int16_t found = 0;
    if (pSfnt && pSfnt->SDHead) {
        SfntDirHeader *h = pSfnt->SDHead;
        uint32_t n = h->SDEntries ? h->numTables : 0;
        uint32_t i = 0;
        // The directory is in tag order: stop at the first greater tag.
        for (; i < n; ++i) {
            if (h->SDEntries[i].tag == tag) {
                found = 1;
                break;
            }
            if (h->SDEntries[i].tag > tag)
                break;
        }
        stop = h->SDEntries ? h->SDEntries + i : nullptr;
    }
    if (ppSDEntry)
        *ppSDEntry = stop;
    return found;
}
