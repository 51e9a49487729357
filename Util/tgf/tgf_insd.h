// Point-in-contour and contour containment: a crossing count along a ray of
// random direction against the straight-line skeleton of the container (its
// points, or the chords of its lines and arcs), applied to sample points of
// the inner contour; and the box tests used as quick rejections. Point tests
// give 4 (inside or on the boundary) or 0 (outside).
#pragma once

#include "tgf_model.h"

// The ray generator's state (process-wide, 0 at start) and its reset.
extern uint32_t Seed;
void TGF_Inside_Reset_Seed();
// Edge steps of the point tests and of the sweep, for tests of how the work
// grows (never reset here).
extern uint64_t TGF_Inside_Steps;
// A containment test of more than this many samples times container points
// takes every sample in one sweep over the container's edges (same answer
// and generator draws as one point test a sample); negative: never.
extern int64_t TGF_Inside_Sweep_Threshold;

Boolean TGF_Point_Inside_Bounds(float Xp, float Yp, const TGF_Contour *C1);
Boolean TGF_Point_Inside_Bounds_D(double Xp, double Yp, const TGF_Contour *C1);
Boolean TGF_Outside_Bounds(const TGF_Contour *C1, const TGF_Contour *C2);
Boolean TGF_Inside_Bounds(const TGF_Contour *C1, const TGF_Contour *C2);
Boolean TGF_L_Inside_L(const TGF_Contour *C1, const TGF_Contour *C2);

void Random_Vector(float &A, float &B);
void Random_Vector_D(double &A, double &B);
int32_t CCW(float X1, float Y1, float X2, float Y2, float X3, float Y3);
int32_t CCW_D(double X1, double Y1, double X2, double Y2, double X3, double Y3);
int32_t Intersect(float X1, float Y1, float X2, float Y2, float X3, float Y3, float X4, float Y4);
int32_t Intersect_D(double X1, double Y1, double X2, double Y2, double X3, double Y3, double X4, double Y4);
int32_t Get_Side(float L);
int32_t Get_Side_D(double L);
int32_t Get_Area(float L1, float L2);
int32_t Get_Area_D(double L1, double L2);

int32_t TGF_Point_Inside_Contour(float Xp, float Yp, TGF_Contour *C1);
int32_t TGF_Point_Inside_ZQ(float Xp, float Yp, TGF_Contour *C1);
int32_t TGF_Point_Inside_LC(float Xp, float Yp, TGF_Contour *C1);
int32_t TGF_Point_Inside_L(float Xp, float Yp, TGF_Contour *C1);
int32_t TGF_Point_Inside_LCx(double Xp, double Yp, TGF_Contour *C1);
int32_t TGF_Point_Inside_ZQ_Data(float Xp, float Yp, TGF_Bounds Bounds, const ZQ_Format_Point *Points, int32_t N);
int32_t TGF_Point_Inside_L_Data(float Xp, float Yp, TGF_Bounds Bounds, const L_Format_Decl *Data, int32_t N);
int32_t TGF_Point_Inside_LC_Data(float Xp, float Yp, TGF_Bounds Bounds, const LC_Format_Decl *LC);
int32_t TGF_Point_Inside_LCx_Data(double Xp, double Yp, TGF_Bounds Bounds, const LCx_Format_Decl *LCx);

// C2 lies inside C1 (C1 closed, C2's box within C1's, every sample of C2
// inside or on C1).
Boolean TGF_Inside(TGF_Contour *C1, TGF_Contour *C2);
Boolean TGF_ZQ_Inside_Contour(TGF_Contour *C1, TGF_Contour *C2);
Boolean TGF_LC_Inside_Contour(TGF_Contour *C1, TGF_Contour *C2);
Boolean TGF_L_Inside_Contour(TGF_Contour *C1, TGF_Contour *C2);
Boolean TGF_LCx_Inside_Contour(TGF_Contour *C1, TGF_Contour *C2);
Boolean TGF_ZQ_Data_Inside_Contour(TGF_Contour *C1, const ZQ_Format_Point *Points, int32_t N);
Boolean TGF_L_Data_Inside_Contour(TGF_Contour *C1, const L_Format_Decl *Data, int32_t N);
Boolean TGF_LC_Data_Inside_Contour(TGF_Contour *C1, const LC_Format_Decl *LC);
Boolean TGF_LCx_Data_Inside_Contour(TGF_Contour *C1, const LCx_Format_Decl *LCx);
