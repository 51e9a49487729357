// Releasing the loca model.
#include "ttglyf.h"
#include "zynmalloc.h"

void SfntFreeIntLoca(SfntLocaTable **ppLoca)
{
    if (!ppLoca || !*ppLoca)
        return;
    ttlocaExit(*ppLoca);
    fifa(ppLoca);
}
