// Copies of ZQ contours: contours, forests and signets.
#pragma once

#include "tgf_model.h"

// A new ZQ contour in the target signet's zone with the header and the
// points copied (no points when the source has none); null for null.
TGF_Contour *TGF_ZQ_Contour_to_ZQ(TGF_Signet *New_ZQ_Signet, TGF_Contour *ZQ_Contour);
TGF_Contour *TGF_ZQ_Tree_to_ZQ(TGF_Signet *New_ZQ_Signet, TGF_Contour *ZQ_Contour);
// The contour and its inner contours; the copy's next sibling null.
TGF_Contour *TGF_ZQ_Subtree_to_ZQ(TGF_Signet *New_ZQ_Signet, TGF_Contour *ZQ_Contour);
// A new signet of the same name and header; bounds not recomputed.
TGF_Signet *TGF_ZQ_Signet_to_ZQ(TGF_Signet *ZQ_Signet);
