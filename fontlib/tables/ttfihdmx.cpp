// Release of the 'hdmx' table.
#include "ttdevice.h"
#include "zynmalloc.h"

// Frees the width array of each device record, then the record array and the table; a null record
// array skips the loop whatever numrec says.
void SfntFreeIntHdmx(SfntHdmxTable **ppSfntHdmx)
{
    if (!ppSfntHdmx || !*ppSfntHdmx)
        return;
    SfntHdmxTable *t = *ppSfntHdmx;
    if (t->pDeviceRec)
        for (uint32_t i = 0; i < t->numrec; i++)
            fifa(&t->pDeviceRec[i].width);
    fifa(&t->pDeviceRec);
    fifa(ppSfntHdmx);
}
