// Copies of ZQ contours.
#pragma once

#include "tgf_model.h"

// A new ZQ contour in the target signet's zone with the header and the
// points copied (no points when the source has none); null for null.
TGF_Contour *TGF_ZQ_Contour_to_ZQ(TGF_Signet *New_ZQ_Signet, TGF_Contour *ZQ_Contour);
