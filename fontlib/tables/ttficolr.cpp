// Release of the COLR models.
#include "ttcolr.h"

// Frees either COLR model by describing it to the ste routines as one element with its info table,
// then clears the caller's pointer, which ste_free is not given.
void SfntFreeIntColr1(SfntColrTable1 **ppColr)
{
    if (!ppColr || !*ppColr)
        return;
    ste_info t;
    ste_set(1, *ppColr, sizeof(SfntColrTable1), SfntColrTable1_info, nullptr, nullptr, &t);
    ste_free(&t, STE_FL_ALL);
    *ppColr = nullptr;
}

void SfntFreeIntColr2(SfntColrTable2 **ppColr)
{
    if (!ppColr || !*ppColr)
        return;
    ste_info t;
    ste_set(1, *ppColr, sizeof(SfntColrTable2), SfntColrTable2_info, nullptr, nullptr, &t);
    ste_free(&t, STE_FL_ALL);
    *ppColr = nullptr;
}
