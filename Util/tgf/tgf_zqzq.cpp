// Copies of ZQ contours.
#include "tgf_zqzq.h"

#include <cstring>

TGF_Contour *TGF_ZQ_Contour_to_ZQ(TGF_Signet *New_ZQ_Signet, TGF_Contour *ZQ_Contour)
{
    if (!ZQ_Contour)
        return nullptr;
    TGF_Contour *c = nullptr;
    TGF_Create_Contour(c, ZQ_Format, New_ZQ_Signet ? New_ZQ_Signet->VM_Zone : 0);
    if (!c)
        return nullptr;
    TGF_Copy_Contour_Header_Data(ZQ_Contour, c);
    if (ZQ_Contour->N > 0 && ZQ_Contour->UU.ZQ_Data) {
        TGF_Create_ZQ_Data(New_ZQ_Signet, c, ZQ_Contour->N);
        if (c->UU.ZQ_Data)
            std::memcpy(c->UU.ZQ_Data, ZQ_Contour->UU.ZQ_Data, sizeof(ZQ_Format_Point) * static_cast<size_t>(c->N));
    }
    return c;
}
