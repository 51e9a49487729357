// Release of the 'head' table.
#include "tthead.h"
#include "zynmalloc.h"

void SfntFreeIntHead(SfntFontHeader **ppHead)
{
    if (ppHead)
        fifa(ppHead);
}
