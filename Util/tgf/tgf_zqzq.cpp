// Copies of ZQ contours.
#include "tgf_zqzq.h"

#include <cstring>

#include "tgf_walk.h"

// Builds ZQ copies at four levels that rest on one another: the contour copy does the real work,
// the tree and subtree forms hand it as a callback to the shared walkers, and the signet form runs
// the tree copy on the new signet.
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
        // If no point array results, the contour is still returned with its header, so a non-null
        // result does not prove that points were copied.
        TGF_Create_ZQ_Data(New_ZQ_Signet, c, ZQ_Contour->N);
        if (c->UU.ZQ_Data)
            std::memcpy(c->UU.ZQ_Data, ZQ_Contour->UU.ZQ_Data, sizeof(ZQ_Format_Point) * static_cast<size_t>(c->N));
    }
    return c;
}

TGF_Contour *TGF_ZQ_Tree_to_ZQ(TGF_Signet *New_ZQ_Signet, TGF_Contour *ZQ_Contour)
{
    return TGF_Convert_Forest(ZQ_Contour,
                              [New_ZQ_Signet](TGF_Contour *C) { return TGF_ZQ_Contour_to_ZQ(New_ZQ_Signet, C); });
}

TGF_Contour *TGF_ZQ_Subtree_to_ZQ(TGF_Signet *New_ZQ_Signet, TGF_Contour *ZQ_Contour)
{
    return TGF_Convert_Subtree(ZQ_Contour,
                               [New_ZQ_Signet](TGF_Contour *C) { return TGF_ZQ_Contour_to_ZQ(New_ZQ_Signet, C); });
}

TGF_Signet *TGF_ZQ_Signet_to_ZQ(TGF_Signet *ZQ_Signet)
{
    return TGF_Convert_Signet(ZQ_Signet, [ZQ_Signet](TGF_Signet *S) { return TGF_ZQ_Tree_to_ZQ(S, ZQ_Signet->Contours); });
}
