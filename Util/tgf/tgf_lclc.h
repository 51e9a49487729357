// Copies of LC contours: chains, contours, forests and signets.
#pragma once

#include "tgf_model.h"

// LL2 := a copy of the chain LL1 (every record with its kind and
// coordinates, in order) in the signet's zone; null for an empty chain.
void TGF_LC_TO_LC_Contour(TGF_Signet *LC_Signet, LC_Format_Decl *LL1, LC_Format_Decl *&LL2);
// A new LC contour with the header, N and the chain copied; null for null.
TGF_Contour *TGF_LC_Contour_to_LC(TGF_Signet *Signet, TGF_Contour *LC_Contour);
// LC_C2 := a copy of the forest from LC_C1 in LC2's zone.
void TGF_LC_To_LC_Tree(TGF_Signet *LC2, TGF_Contour *LC_C1, TGF_Contour *&LC_C2);
// LC2 := a new signet named "Temporaer" with LC1's header and a copy of its
// forest (bounds not recomputed); nothing when LC1 is null.
void TGF_LC_To_LC(TGF_Signet *LC1, TGF_Signet *&LC2);
