// Affine transforms of contours and signets by 3 x 3 matrices (points as
// column vectors with z = 1, no perspective division), keeping bounds, side
// bearings and the character box consistent; italic, rotation, translation,
// scaling, flipping and mirroring of contours, signets and signet chains.
// The LC form of a ZQ contour (LC_Repr) is built again from its moved
// points. Arc radii become |R| sqrt(|det M|), negated when the matrix mirrors: exact
// for translations, rotations, flips, mirrors and uniform scales.
#pragma once

#include "mth_mat.h"
#include "tgf_model.h"

void TGF_Transform_Contour(TGF_Signet *Sign, TGF_Contour *Contour, const float (*M)[3]);
void TGF_Transform_Contour_Tree(TGF_Signet *Sign, TGF_Contour *Contour, const float (*M)[3]);
void TGF_Transform_Subtree(TGF_Signet *Sign, TGF_Contour *Contour, const float (*M)[3]);
void TGF_Transform_Signet(TGF_Signet *Sign, const float (*M)[3]);
void TGF_Transform_ZQ_Data(ZQ_Format_Point *Points, int32_t N, const float (*M)[3]);
void TGF_Transform_L_Data(TGF_Contour *Contour, const float (*M)[3]);
void TGF_Transform_LC_Data(LC_Format_Decl *LC, const float (*M)[3]);
void TGF_Transform_LCx_Data(LCx_Format_Decl *LCx, const float (*M)[3]);
void TGF_Transform_PP_Data(TGF_Signet *Sign, PP_Format_Decl *PP, const float (*M)[3]);
void TGF_Transform_NB_Data(TGF_Contour *Contour, const float (*M)[3]);

void TGF_Contour_Italic(TGF_Signet *Sign, TGF_Contour *Contour, float Angle);
void TGF_Contour_Rotate(TGF_Signet *Sign, TGF_Contour *Contour, float Angle);
void TGF_Contour_Translate(TGF_Signet *Sign, TGF_Contour *Contour, float Tx, float Ty);
void TGF_Contour_Scale(TGF_Signet *Sign, TGF_Contour *Contour, float Fx, float Fy);
void TGF_Signet_Italic(TGF_Signet *Signet, float Angle);
void TGF_Signet_Rotate(TGF_Signet *Signet, float Angle);
void TGF_Signet_Translate(TGF_Signet *Signet, float Tx, float Ty);
void TGF_Signet_Scale(TGF_Signet *Signet, float Fx, float Fy);
// Upside down about the middle of the signet's Bounds, or left to right;
// a chain about the middle of its united box.
void TGF_Flip(TGF_Signet *Signet);
void TGF_Mirror(TGF_Signet *Signet);
void TGF_Flip(TGF_Signet_Chain *Chain);
void TGF_Mirror(TGF_Signet_Chain *Chain);
