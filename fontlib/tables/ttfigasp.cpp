// Release of the 'gasp' table.
#include "ttdevice.h"
#include "zynmalloc.h"

void SfntFreeIntGasp(SfntGaspTable **ppGasp)
{
    if (!ppGasp || !*ppGasp)
        return;
    fifa(&(*ppGasp)->gaspRange);
    fifa(ppGasp);
}
