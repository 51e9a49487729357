// Release of the 'hhea' table.
#include "tthhea.h"
#include "zynmalloc.h"

void SfntFreeIntHhea(SfntHorHeader **ppHhea)
{
    if (ppHhea)
        fifa(ppHhea);
}
