// Readable dumps of signets and contours through the library's output sink
// (util_out), for diagnosis: the signet's name, boxes, side bearings and
// reference data, then every contour of its forest with a data section of
// its kind. Short forms show only the first and last element of a contour.
// Labels of indented lines are written through a field width (the nesting
// offset), so they move right only when the width exceeds their length.
#pragma once

#include "tgf_model.h"

void TGF_Dump_Signet(TGF_Signet *Signet, Boolean Full);
// The chain from Contour along the next-sibling links, each contour followed
// by its inner contours (Outside inverted, Offset + 4).
void TGF_Dump_Contour_Tree(TGF_Contour *Contour, Boolean Outside, int32_t Offset, Boolean Full);
// One contour and its inner contours; nothing for null.
void TGF_Dump_SubTree(TGF_Contour *Subtree, Boolean Outside, int32_t Offset, Boolean Full);
void TGF_Dump_Contour(TGF_Contour *Contour, Boolean Outside, int32_t Offset, Boolean Full);
