// Bounds of contours, signets, chains and typefaces, and outline statistics.
// Lines and circular arcs get exact boxes, PP and NB contours sampled ones.
#pragma once

#include "tgf_model.h"

// Quadrant 1..4 of (X, Y) around (Xm, Ym): 1 right-above, 2 left-above,
// 3 left-below, 4 right-below (the left side includes X = Xm, the lower
// side Y = Ym).
int32_t Quadrant(float X, float Y, float Xm, float Ym);
int32_t Quadrant_D(double X, double Y, double Xm, double Ym);

void TGF_MinMax_Bounds(TGF_Bounds &Bounds, float X, float Y);
void TGF_MinMax_Bounds_D(TGF_Bounds_D &Bounds, double X, double Y);
// B := B1 extended by the corners of B2; B may be B1. An axis that B2 has
// not set (minimum above maximum) adds nothing.
void TGF_MinMax_Bounds_Bounds(TGF_Bounds &B, const TGF_Bounds &B1, const TGF_Bounds &B2);
// Box of the arc from (xa, ya) to (xe, ye) around (xm, ym): counter-clockwise
// for R > 0; for R <= 0 the end points are exchanged and |R| is used. Every
// extreme of the circle the arc passes is included, also for an arc that
// leaves its start quadrant and comes back into it the long way.
void TGF_MinMax_Circle_Bounds(TGF_Bounds &Bounds, float xa, float ya, float xe, float ye, float xm, float ym, float R);
void TGF_MinMax_Circle_Bounds_D(TGF_Bounds_D &Bounds, double xa, double ya, double xe, double ye, double xm, double ym,
                                double R);
void TGF_MinMax_ZQ_Data(TGF_Bounds &Bounds, const ZQ_Format_Point *Points, int32_t N);
void TGF_MinMax_L_Data(TGF_Bounds &Bounds, const L_Format_Decl *Data, int32_t N);
void TGF_MinMax_LC_Data(TGF_Bounds &Bounds, const LC_Format_Decl *LC);
void TGF_MinMax_LCx_Data(TGF_Bounds &Bounds, LCx_Format_Decl *LCx);
void TGF_MinMax_PP_Data(TGF_Bounds &Bounds, const PP_Format_Decl *PP);
void TGF_MinMax_NB_Data(TGF_Bounds &Bounds, const NB_Format_Decl *NB);
void TGF_MinMax_Contour(TGF_Contour *Contour);
void TGF_MinMax_Contour_Tree(TGF_Contour *Contour);
// Signet Bounds := union of the stored bounds of the forest; coordinates
// nothing set become 0.
void TGF_MinMax_Signet_Contour_Tree(TGF_Signet *Sign, TGF_Contour *Contour);
void TGF_MinMax_Signet(TGF_Signet *Sign);
void TGF_MinMax_Sign_Chain(TGF_Signet_Chain *Chain, TGF_Bounds &Bounds);
void TGF_Typeface_Minmax(TGF_Typeface *Typeface);

void TGF_Statistics(TGF_Signet *Signet, int32_t &Contours, int32_t &Inner_Contours, int32_t &Outer_Contours,
                    int32_t &Total_Points, int32_t &Corner_Points, int32_t &Curve_Points, int32_t &Tangent_Points);
void TGF_Statistics_Contour_Tree(TGF_Contour *Contour, Boolean Outer, int32_t &Contours, int32_t &Inner_Contours,
                                 int32_t &Outer_Contours, int32_t &Total_Points, int32_t &Corner_Points,
                                 int32_t &Curve_Points, int32_t &Tangent_Points);
void TGF_Statistics_Contour(TGF_Contour *Contour, int32_t &Total_Points, int32_t &Corner_Points, int32_t &Curve_Points,
                            int32_t &Tangent_Points);
