// LCx chains (double) to LC chains (float): a start record at the first
// record's start, then a line or circle record per LCx record.
#pragma once

#include "tgf_model.h"

LC_Format_Decl *TGF_LCx_TO_LC_Data(LCx_Format_Decl *LCx_Data, uint32_t VM_Zone);
// A new LC contour: header copied, N = LCx count + 1; null for null.
TGF_Contour *TGF_LCx_Contour_to_LC(TGF_Contour *LCx_Contour, uint32_t VM_Zone);
TGF_Contour *TGF_LCx_To_LC_Tree(TGF_Contour *LCx_Contour, uint32_t VM_Zone);
// A new signet of the same name and header; bounds not recomputed.
TGF_Signet *TGF_LCx_To_LC(TGF_Signet *LCX_Sign);
