// LCx chains to LC chains.
#include "tgf_lxlc.h"

#include "tgf_walk.h"
#include "vm_util.h"

// Rewrites LCx chains as LC chains, narrowing the coordinates to float. The record function does
// the work; the contour function wraps it with a copied header and a fresh count, and the tree and
// signet functions apply that to whole forests. The source is only read.
LC_Format_Decl *TGF_LCx_TO_LC_Data(LCx_Format_Decl *LCx_Data, uint32_t VM_Zone)
{
    if (!LCx_Data)
        return nullptr;
    LC_Format_Decl *first = nullptr, *last = nullptr;
    auto append = [&](LC_Kind Kind, double X, double Y, double R) {
        LC_Format_Decl *e = nullptr;
        VM_Get(sizeof(LC_Format_Decl), e, VM_Zone);
        if (!e)
            return false;
        // Link is left alone here, so the end of the chain relies on zeroed memory from VM_Get.
        e->L_C = Kind;
        e->UU.U1.Cx = static_cast<float>(X);
        e->UU.U1.Cy = static_cast<float>(Y);
        if (Kind == LC_Circle)
            e->UU.U1.R = static_cast<float>(R);
        (last ? last->Link : first) = e;
        last = e;
        return true;
    };
    if (!append(LC_Line, LCx_Data->Xa, LCx_Data->Ya, 0))
        return nullptr;
    const LCx_Format_Decl *s = LCx_Data;
    do {
        const bool arc = s->L_C == LC_Circle;
        // When memory runs out, the records made so far are still returned.
        if (!append(arc ? LC_Circle : LC_Line, s->Xe, s->Ye, arc ? s->UU.U1.Rad : 0))
            break;
        // An open chain ends at null, a ring on coming back to its first record.
        s = s->Link[0];
    } while (s && s != LCx_Data);
    return first;
}

TGF_Contour *TGF_LCx_Contour_to_LC(TGF_Contour *LCx_Contour, uint32_t VM_Zone)
{
    if (!LCx_Contour)
        return nullptr;
    TGF_Contour *c = nullptr;
    TGF_Create_Contour(c, LC_Format, VM_Zone);
    if (!c)
        return nullptr;
    TGF_Copy_Contour_Header_Data(LCx_Contour, c);
    c->UU.LC_Data = LCx_Contour->Contour_Type == LCx_Format ? TGF_LCx_TO_LC_Data(LCx_Contour->UU.LCx_Data, VM_Zone) : nullptr;
    // N is counted from the new chain, so it fits a shortened or empty one too.
    int32_t n = 0;
    for (const LC_Format_Decl *e = c->UU.LC_Data; e; e = e->Link)
        ++n;
    c->N = n;
    return c;
}

TGF_Contour *TGF_LCx_To_LC_Tree(TGF_Contour *LCx_Contour, uint32_t VM_Zone)
{
    return TGF_Convert_Forest(LCx_Contour, [VM_Zone](TGF_Contour *C) { return TGF_LCx_Contour_to_LC(C, VM_Zone); });
}

TGF_Signet *TGF_LCx_To_LC(TGF_Signet *LCX_Sign)
{
    return TGF_Convert_Signet(LCX_Sign,
                              [LCX_Sign](TGF_Signet *S) { return TGF_LCx_To_LC_Tree(LCX_Sign->Contours, S->VM_Zone); });
}
