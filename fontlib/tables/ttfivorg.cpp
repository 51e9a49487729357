// Release of the 'VORG' table.
#include "ttmetrics.h"
#include "zynmalloc.h"

void SfntFreeIntVorg(SfntVorgTable **ppSfntVorg)
{
    if (!ppSfntVorg || !*ppSfntVorg)
        return;
    fifa(&(*ppSfntVorg)->pvertOriginYMetricsArray);
    fifa(ppSfntVorg);
}
