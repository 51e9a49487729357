// Release of the 'cvt ' table.
#include "ttdevice.h"
#include "zynmalloc.h"

void SfntFreeIntCvt(SfntCvtTable **ppSfntCvt)
{
    if (!ppSfntCvt || !*ppSfntCvt)
        return;
    fifa(&(*ppSfntCvt)->value);
    fifa(ppSfntCvt);
}
