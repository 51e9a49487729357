// Copies of LC contours.
#include "tgf_lclc.h"

#include "tgf_walk.h"
#include "vm_util.h"

// The link pointer addresses the place for the next record, so the first one needs no special
// case. If memory runs out, LL2 keeps the records copied so far. The end of the chain relies on
// VM_Get clearing Link.
void TGF_LC_TO_LC_Contour(TGF_Signet *LC_Signet, LC_Format_Decl *LL1, LC_Format_Decl *&LL2)
{
    const uint32_t zone = LC_Signet ? LC_Signet->VM_Zone : 0;
    LL2 = nullptr;
    LC_Format_Decl **link = &LL2;
    for (const LC_Format_Decl *e = LL1; e; e = e->Link) {
        LC_Format_Decl *copy = nullptr;
        VM_Get(sizeof(LC_Format_Decl), copy, zone);
        if (!copy)
            return;
        copy->L_C = e->L_C;
        copy->UU = e->UU;
        *link = copy;
        link = &copy->Link;
    }
}

// The source must be an LC contour: its LC_Data is read without a type test. Without a signet the
// copy goes to zone 0.
TGF_Contour *TGF_LC_Contour_to_LC(TGF_Signet *Signet, TGF_Contour *LC_Contour)
{
    if (!LC_Contour)
        return nullptr;
    TGF_Contour *c = nullptr;
    TGF_Create_Contour(c, LC_Format, Signet ? Signet->VM_Zone : 0);
    if (!c)
        return nullptr;
    TGF_Copy_Contour_Header_Data(LC_Contour, c);
    c->N = LC_Contour->N;
    TGF_LC_TO_LC_Contour(Signet, LC_Contour->UU.LC_Data, c->UU.LC_Data);
    return c;
}

void TGF_LC_To_LC_Tree(TGF_Signet *LC2, TGF_Contour *LC_C1, TGF_Contour *&LC_C2)
{
    LC_C2 = TGF_Convert_Forest(LC_C1, [LC2](TGF_Contour *C) { return TGF_LC_Contour_to_LC(LC2, C); });
}

void TGF_LC_To_LC(TGF_Signet *LC1, TGF_Signet *&LC2)
{
    // Cleared first, so a null LC1 or a failed creation leaves the caller with null.
    LC2 = nullptr;
    if (!LC1)
        return;
    TGF_Create_Signet(LC2, Varying("Temporaer"));
    if (!LC2)
        return;
    TGF_Copy_Sign_Header_Data(LC1, LC2);
    TGF_LC_To_LC_Tree(LC2, LC1->Contours, LC2->Contours);
}
