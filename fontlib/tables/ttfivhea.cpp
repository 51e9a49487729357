// Release of the 'vhea' table.
#include "tthhea.h"
#include "zynmalloc.h"

void SfntFreeIntVhea(SfntVheaTable **ppVhea)
{
    if (ppVhea)
        fifa(ppVhea);
}
