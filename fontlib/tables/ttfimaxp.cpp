// Release of the 'maxp' table.
#include "ttmaxp.h"
#include "zynmalloc.h"

void SfntFreeIntMaxp(SfntMaxProfile **ppMaxp)
{
    if (ppMaxp)
        fifa(ppMaxp);
}
