// Release of the 'LTSH' table.
#include "ttdevice.h"
#include "zynmalloc.h"

void SfntFreeIntLTSH(SfntLTSHTable **ppSfntLTSH)
{
    if (!ppSfntLTSH || !*ppSfntLTSH)
        return;
    fifa(&(*ppSfntLTSH)->yPels);
    fifa(ppSfntLTSH);
}
