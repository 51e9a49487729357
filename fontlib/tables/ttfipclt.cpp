// Release of the 'PCLT' table.
#include "ttos2.h"
#include "zynmalloc.h"

void SfntFreeIntPclt(SfntPcltTable **ppPclt)
{
    if (ppPclt)
        fifa(ppPclt);
}
