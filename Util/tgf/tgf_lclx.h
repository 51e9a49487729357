// LC chains (float) to LCx chains (double records with both end points,
// centre, bounds and parameter range). Records ending where the current
// point stands (within 1e-6, relative) are dropped; a chain that returns to
// its start becomes a ring.
#pragma once

#include "tgf_model.h"

LCx_Format_Decl *TGF_LC_TO_LCx_Data(LC_Format_Decl *LC, uint32_t VM_Zone);
// A new LCx contour: header copied, N the record count, bounds from the
// records, closed only when the LC contour was closed and the list is a ring.
TGF_Contour *TGF_LC_Contour_to_LCx(TGF_Contour *LC_Contour, uint32_t VM_Zone);
TGF_Contour *TGF_LC_To_LCx_Tree(TGF_Contour *LC, uint32_t VM_Zone);
// A new signet of the same name and header; bounds not recomputed.
TGF_Signet *TGF_LC_To_LCx(TGF_Signet *LC);
