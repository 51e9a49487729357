// Rebuilding a contour forest contour by contour (copies and conversions of
// every kind): the new forest has the old one's shape. A contour the
// conversion gives no result for is left out alone: its inner contours take
// its place and its following contours are kept. Sibling chains are walked
// by a loop and inner contours by recursion, so the depth is the nesting
// depth, not the number of contours.
#pragma once

#include "tgf_model.h"

// Convert(contour) -> a new single contour (links null) or null.
template <typename Convert> TGF_Contour *TGF_Convert_Subtree(TGF_Contour *Contour, Convert &&Each);

template <typename Convert> TGF_Contour *TGF_Convert_Forest(TGF_Contour *Contour, Convert &&Each)
{
    TGF_Contour *head = nullptr, **link = &head;
    for (; Contour; Contour = Contour->Next_Contour[1]) {
        *link = TGF_Convert_Subtree(Contour, Each);
        while (*link)
            link = &(*link)->Next_Contour[1];
    }
    return head;
}

// The contour and its inner contours (the result's next sibling null,
// unless the contour gave nothing and its inner contours stand in its
// place).
template <typename Convert> TGF_Contour *TGF_Convert_Subtree(TGF_Contour *Contour, Convert &&Each)
{
    if (!Contour)
        return nullptr;
    TGF_Contour *inner = TGF_Convert_Forest(Contour->Next_Contour[0], Each);
    TGF_Contour *c = Each(Contour);
    if (!c)
        return inner;
    c->Next_Contour[0] = inner;
    return c;
}

// A new signet with the source's name and header whose forest is built by
// Forest(new signet); null for null.
template <typename Build> TGF_Signet *TGF_Convert_Signet(TGF_Signet *Source, Build &&Forest)
{
    if (!Source)
        return nullptr;
    TGF_Signet *s = nullptr;
    TGF_Create_Signet(s, Source->Signet_Name);
    if (!s)
        return nullptr;
    TGF_Copy_Sign_Header_Data(Source, s);
    s->Contours = Forest(s);
    return s;
}
