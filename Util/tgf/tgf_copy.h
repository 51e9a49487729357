// Deep copies of contours, forests and signets, appending and merging one
// signet into another, extracting the unclosed contours of a signet and the
// typeface-wide ordering. Copies are allocated in the target signet's zone.
#pragma once

#include "tgf_model.h"

// A single contour (links null) of the same kind, header and data copied;
// every kind is copied. Null for null.
TGF_Contour *TGF_Copy_Contour(TGF_Signet *Sign, TGF_Contour *Contour);
// The whole forest. A contour that cannot be copied is left out alone: its
// inner contours take its place and its following contours are kept.
TGF_Contour *TGF_Copy_Contourtree(TGF_Signet *Sign, TGF_Contour *Contour);
// The contour and its inner contours, not its siblings.
TGF_Contour *TGF_Copy_Contour_Subtree(TGF_Signet *Sign, TGF_Contour *Contour);
// A new signet of the same name and metrics (reference count 0, no character
// box, no colour) with a copy of the forest; null for null.
TGF_Signet *TGF_Copy_Sign(TGF_Signet *Sign);
// B's forest copied behind A's top level (append) or nested into it by
// containment (merge); A is created with B's name when null. A's bounds are
// recomputed and its side-bearing values become the minima and maxima of both.
void TGF_Append_Signet(TGF_Signet *&A, TGF_Signet *B);
void TGF_Merge_Signet(TGF_Signet *&A, TGF_Signet *B);
// A new signet "Color" with copies of the unclosed contours, which leave the
// source (their inner contours move up a level); null when there are none.
TGF_Signet *TGF_Extract_Unclosed_Sign(TGF_Signet *Sign);
void TGF_Extract_Unclosed_Tree(TGF_Signet *Sign, TGF_Contour *&Contour, TGF_Signet *&Unclosed);
void TGF_Typeface_Order_Contours(TGF_Typeface *Typeface);
// Every signet of the character list replaced by its LC conversion (the old
// one disposed of, that is, its reference dropped); returns the typeface.
TGF_Typeface *TGF_Typeface_to_LC(TGF_Typeface *Typeface);
