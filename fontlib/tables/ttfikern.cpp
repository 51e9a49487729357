// Release of the 'kern' table.
#include "ttkern.h"
#include "zynmalloc.h"

// Frees the data of each kerning subtable before the subtable array and the table, because the
// array holds the pointers to that data.
void SfntFreeIntKern(SfntKernTable **ppSfntKern)
{
    if (!ppSfntKern || !*ppSfntKern)
        return;
    SfntKernTable *k = *ppSfntKern;
    if (k->subTables)
        for (uint32_t i = 0; i < k->numTables; i++)
            fifa(&k->subTables[i].KSTdata);
    fifa(&k->subTables);
    fifa(ppSfntKern);
}
