// Copies of LCx contours: records, contours, forests and signets.
#pragma once

#include "tgf_model.h"

// A copy of every record (all fields) along Link[0], linked in the same
// order: a ring when the source is one, else with null ends.
LCx_Format_Decl *TGF_LCx_TO_LCx_Data(LCx_Format_Decl *First_LCx_Data, uint32_t VM_Zone);
// A new LCx contour with the header, N and the records copied; null for null.
TGF_Contour *TGF_LCx_Contour_to_LCx(TGF_Contour *LCx_Contour, uint32_t VM_Zone);
TGF_Contour *TGF_LCx_To_LCx_Tree(TGF_Contour *LCx_Contour, uint32_t VM_Zone);
// The contour and its inner contours; the copy's next sibling null.
TGF_Contour *TGF_LCx_To_LCx_Subtree(TGF_Contour *LCx_Contour, uint32_t VM_Zone);
// A new signet of the same name and header; bounds not recomputed.
TGF_Signet *TGF_LCx_To_LCx(TGF_Signet *LCx_Sign);
