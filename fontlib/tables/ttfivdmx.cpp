// Release of the 'VDMX' table.
#include "ttdevice.h"
#include "zynmalloc.h"

// Frees the entries of each group, then the group, offset and ratio arrays, then the table;
// numRatios is the length used for the group array.
void SfntFreeIntVDMX(SfntVDMXTable **ppSfntVDMX)
{
    if (!ppSfntVDMX || !*ppSfntVDMX)
        return;
    SfntVDMXTable *t = *ppSfntVDMX;
    if (t->pgroups)
        for (uint32_t i = 0; i < t->numRatios; i++)
            fifa(&t->pgroups[i].pentry);
    fifa(&t->pgroups);
    fifa(&t->poffset);
    fifa(&t->pratRange);
    fifa(ppSfntVDMX);
}
