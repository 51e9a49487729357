// Release of the 'vmtx' table.
#include "ttmetrics.h"
#include "zynmalloc.h"

// Frees the table's three separately allocated metric arrays before the struct that holds their
// pointers.
void SfntFreeIntVmtx(SfntVmtxTable **ppVmtx)
{
    if (!ppVmtx || !*ppVmtx)
        return;
    fifa(&(*ppVmtx)->advanceHeight);
    fifa(&(*ppVmtx)->topSideBearing);
    fifa(&(*ppVmtx)->topsidebearing);
    fifa(ppVmtx);
}
