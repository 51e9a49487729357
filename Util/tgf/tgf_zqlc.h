// ZQ contours to line-and-arc chains (LC kind, float records): every run of
// curve points is interpolated by the chord-length spline (tgf_zqsp) and each
// span between two neighbouring points becomes a biarc, two circle arcs
// meeting with a tangent parallel to the chord; spans without a usable bend,
// and corner-only runs, become lines. The first record of a chain holds the
// start point.
#pragma once

#include "tgf_model.h"

// Points FirstIndex .. LastIndex of an array of N points; null and LC_N = 0
// unless the array exists and 0 < FirstIndex <= LastIndex <= N. Records in
// the signet's zone; LC_N counts them all (the start record included).
LC_Format_Decl *TGF_ZQ_Data_to_LC_Data_Part(TGF_Signet *LC_Signet, ZQ_Format_Point *&ZQ_Data, int32_t N,
                                            int32_t FirstIndex, int32_t LastIndex, int32_t &LC_N);
// The pieces of the whole-contour conversion that end at points FirstIndex + 1
// .. LastIndex, after a start record at point FirstIndex (only the start
// record when FirstIndex >= LastIndex). Null unless 0 < FirstIndex <= N.
LC_Format_Decl *TGF_ZQ_Data_to_LC_Data_Sgmnt(TGF_Signet *LC_Signet, ZQ_Format_Point *&ZQ_Data, int32_t N,
                                             int32_t FirstIndex, int32_t LastIndex, int32_t &LC_N_);
LC_Format_Decl *TGF_ZQ_Data_to_LC_Data(TGF_Signet *LC_Signet, ZQ_Format_Point *ZQ_Data, int32_t N, int32_t &LC_N);
// A new LC contour (header copied, N the record count, bounds recomputed);
// null for null.
TGF_Contour *TGF_ZQ_Contour_to_LC(TGF_Signet *LC_Signet, TGF_Contour *ZQ_Contour);
// The forest from the contour on (same shape), or the contour and its inner
// contours (the result's next sibling null).
TGF_Contour *TGF_ZQ_Tree_to_LC(TGF_Signet *LC_Signet, TGF_Contour *ZQ_Contour);
TGF_Contour *TGF_ZQ_Subtree_to_LC(TGF_Signet *LC_Signet, TGF_Contour *ZQ_Contour);
// A new signet of the same name and header with the forest converted and
// the bounds recomputed; null for null.
TGF_Signet *TGF_ZQ_Signet_to_LC(TGF_Signet *ZQ_Signet);

// The biarc walk shared by the LC and LCx conversions: for the run I..J of
// the points (1-based) with unit tangents C, S at every point of the run, it
// calls Line(k, x, y) for a span drawn straight to point k, or Circle(k, x, y,
// r) twice for a span drawn as two arcs (to the junction, then to point k).
struct TGF_Biarc_Sink {
    virtual void Line(int32_t K, double X, double Y) = 0;
    virtual void Circle(int32_t K, double X, double Y, double R) = 0;

protected:
    ~TGF_Biarc_Sink() = default;
};
void TGF_ZQ_Biarc_Walk(const ZQ_Format_Point *ZQ, int32_t I, int32_t J, const double *C, const double *S,
                       TGF_Biarc_Sink &Sink);
// The run splitting shared by the conversions: runs from FirstIndex up to
// End; a run stops at the first point that is not a curve point, or at
// Scan_End. Spans ending at points in (Emit_From, Emit_To] reach the sink.
// Tangent arrays C, S of N + 1 doubles are the caller's.
void TGF_ZQ_Runs(const ZQ_Format_Point *ZQ, int32_t N, int32_t FirstIndex, int32_t End, int32_t Scan_End,
                 int32_t Emit_From, int32_t Emit_To, double *C, double *S, TGF_Biarc_Sink &Sink);
