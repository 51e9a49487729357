// Joining open LC contours of a signet whose ends meet into longer chains
// (reversing pieces where needed), closing those whose ends then meet,
// removing the absorbed contours and re-nesting. Only LC contours take part.
#pragma once

#include "tgf_model.h"

struct TGF_Contour_Element {
    TGF_Contour_Element *Link;
    Boolean Mark_To_Delete;
    TGF_Contour *C;
};

// Points meet when both coordinate differences are below
// Eps + 1e-6 + Eps * 1e-6.
void TGF_Close_Unclosed_Contour(TGF_Signet *Sign, float Eps);
void TGF_Close_Sngl_Unclosed_Contour(TGF_Contour *Contour, float Eps);
void Start_End_Koor_Search(TGF_Contour *Contour, LC_Format_Decl *&Ls, LC_Format_Decl *&Le, float &Sx1, float &Sy1,
                           float &Ex1, float &Ey1);
// Appends an element for every unclosed LC contour: a contour, its
// following siblings, then the children.
void Contour_Unclosed_Search(TGF_Contour *Contour, TGF_Contour_Element *&Start, TGF_Contour_Element *&End);
TGF_Contour_Element *Get_Next_Unclosed(TGF_Contour_Element *Element);
// Takes the contour out like TGF_Delete_Contour and disposes it, without
// bounds or re-nesting; nothing when it is not in the signet.
void Remove_Contour(TGF_Signet *Sign, TGF_Contour *&Contour);
