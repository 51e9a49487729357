// Release of the CPAL models.
#include "ttcpal.h"

// Frees either CPAL model through an ste_info descriptor built from the struct's size and info
// table; the caller's pointer is then nulled here as a separate step.
void SfntFreeIntCpal1(SfntCpalTable1 **ppCpal)
{
    if (!ppCpal || !*ppCpal)
        return;
    ste_info t;
    ste_set(1, *ppCpal, sizeof(SfntCpalTable1), SfntCpalTable1_info, nullptr, nullptr, &t);
    ste_free(&t, STE_FL_ALL);
    *ppCpal = nullptr;
}

void SfntFreeIntCpal2(SfntCpalTable2 **ppCpal)
{
    if (!ppCpal || !*ppCpal)
        return;
    ste_info t;
    ste_set(1, *ppCpal, sizeof(SfntCpalTable2), SfntCpalTable2_info, nullptr, nullptr, &t);
    ste_free(&t, STE_FL_ALL);
    *ppCpal = nullptr;
}
