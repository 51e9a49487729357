// Start points of closed ZQ contours: a contour whose start lies inside a
// smooth curve (its closing point is a curve point) is restarted at its
// first corner, else at its first tangent point, else at its leftmost
// point, without changing it as a closed curve.
#pragma once

#include "tgf_model.h"

void TGF_Spkt_Modify_ZQ_Contour(TGF_Contour *ZQ_Contour);
// The contour, its inner contours and its following contours.
void TGF_Spkt_Modify_ZQ_Contour_Tree(TGF_Contour *ZQ_Contour);
void TGF_Spkt_Modify_ZQ_Signet(TGF_Signet *ZQ_Signet);
// Makes point I (1 < I < N) the start of the closed array of N points: the
// result starts and ends at the old point I, the start labelled Start_Point,
// the end with its own label.
void TGF_Startpkt_Modify_ZQ_Data(ZQ_Format_Point *&ZQ_Data, int32_t N, int32_t I);
