// Release of the 'name' table.
#include "ttname.h"
#include "zynmalloc.h"

// Frees the string of each name record, then the record array, then the table; with no record
// array, numberOfRecords is not used.
void SfntFreeIntName(SfntNamingTab **ppSfntName)
{
    if (!ppSfntName || !*ppSfntName)
        return;
    SfntNamingTab *t = *ppSfntName;
    if (t->pSfntNameRecords)
        for (uint32_t i = 0; i < t->numberOfRecords; i++)
            fifa(&t->pSfntNameRecords[i].nameString);
    fifa(&t->pSfntNameRecords);
    fifa(ppSfntName);
}
