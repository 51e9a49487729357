// ZQ contours to LCx chains (double records with both end points, centre,
// bounds and parameter range), by the same spline and biarc fitting as the
// LC conversion (tgf_zqlc). A closed ZQ contour gives a ring.
#pragma once

#include "tgf_model.h"

// Points FirstIndex .. LastIndex; LCx_N the number of records. Null unless
// the array exists, FirstIndex > 0 and LastIndex <= N. The contour gives the
// colour and the closed flag.
LCx_Format_Decl *TGF_ZQ_Data_to_LCx_Data_Part(TGF_Contour *ZQ_Contour, ZQ_Format_Point *ZQ_Data, int32_t N,
                                              int32_t FirstIndex, int32_t LastIndex, int32_t &LCx_N,
                                              uint32_t VM_Zone);
LCx_Format_Decl *TGF_ZQ_Data_to_LCx_Data(TGF_Contour *ZQ_Contour, ZQ_Format_Point *ZQ_Data, int32_t N,
                                         int32_t &LCx_N, uint32_t VM_Zone);
// A new LCx contour: the header copied (the ZQ contour's bounds kept), N the
// record count; null for null.
TGF_Contour *TGF_ZQ_Contour_to_LCx(TGF_Contour *ZQ_Contour, uint32_t VM_Zone);
TGF_Contour *TGF_ZQ_Tree_to_LCx(TGF_Contour *ZQ_Contour, uint32_t VM_Zone);
TGF_Contour *TGF_ZQ_Subtree_to_LCx(TGF_Contour *ZQ_Contour, uint32_t VM_Zone);
// A new signet of the same name and header; bounds are not recomputed.
TGF_Signet *TGF_ZQ_Signet_to_LCx(TGF_Signet *ZQ_Signet);
