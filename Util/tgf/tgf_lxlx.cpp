// Copies of LCx contours.
#include "tgf_lxlx.h"

#include "tgf_walk.h"
#include "vm_util.h"

// Duplicates LCx chains record by record and, through the contour, forest and signet functions,
// whole structures. The copies share no records with their source. The chain is first built with
// null ends and closed into a ring afterwards.
LCx_Format_Decl *TGF_LCx_TO_LCx_Data(LCx_Format_Decl *First_LCx_Data, uint32_t VM_Zone)
{
    LCx_Format_Decl *first = nullptr, *prev = nullptr;
    const LCx_Format_Decl *s = First_LCx_Data;
    while (s) {
        LCx_Format_Decl *copy = nullptr;
        VM_Get(sizeof(LCx_Format_Decl), copy, VM_Zone);
        if (!copy)
            break;
        *copy = *s;
        // The assignment also copied the links of the source, which must not survive in the copy.
        copy->Link[0] = nullptr;
        copy->Link[1] = prev;
        (prev ? prev->Link[0] : first) = copy;
        prev = copy;
        s = s->Link[0];
        // Back at the first source record, a ring has been copied once.
        if (s == First_LCx_Data)
            break;
    }
    // A backward link on the first record is what marks a ring; an open chain has null there.
    if (first && First_LCx_Data->Link[1]) {
        prev->Link[0] = first;
        first->Link[1] = prev;
    }
    return first;
}

TGF_Contour *TGF_LCx_Contour_to_LCx(TGF_Contour *LCx_Contour, uint32_t VM_Zone)
{
    if (!LCx_Contour)
        return nullptr;
    TGF_Contour *c = nullptr;
    TGF_Create_Contour(c, LCx_Format, VM_Zone);
    if (!c)
        return nullptr;
    TGF_Copy_Contour_Header_Data(LCx_Contour, c);
    c->N = LCx_Contour->N;
    c->UU.LCx_Data = TGF_LCx_TO_LCx_Data(LCx_Contour->UU.LCx_Data, VM_Zone);
    return c;
}

TGF_Contour *TGF_LCx_To_LCx_Tree(TGF_Contour *LCx_Contour, uint32_t VM_Zone)
{
    return TGF_Convert_Forest(LCx_Contour, [VM_Zone](TGF_Contour *C) { return TGF_LCx_Contour_to_LCx(C, VM_Zone); });
}

TGF_Contour *TGF_LCx_To_LCx_Subtree(TGF_Contour *LCx_Contour, uint32_t VM_Zone)
{
    return TGF_Convert_Subtree(LCx_Contour, [VM_Zone](TGF_Contour *C) { return TGF_LCx_Contour_to_LCx(C, VM_Zone); });
}

TGF_Signet *TGF_LCx_To_LCx(TGF_Signet *LCx_Sign)
{
    return TGF_Convert_Signet(LCx_Sign,
                              [LCx_Sign](TGF_Signet *S) { return TGF_LCx_To_LCx_Tree(LCx_Sign->Contours, S->VM_Zone); });
}
