// Release of the 'OS/2' table.
#include "ttos2.h"
#include "zynmalloc.h"

void SfntFreeIntOS2(SfntOS2Table **ppOS2)
{
    if (ppOS2)
        fifa(ppOS2);
}
