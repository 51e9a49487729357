// Release of the 'hmtx' table.
#include "ttmetrics.h"
#include "zynmalloc.h"

void SfntFreeIntHmtx(LongHorMetric **ppHmtx)
{
    if (ppHmtx)
        fifa(ppHmtx);
}
