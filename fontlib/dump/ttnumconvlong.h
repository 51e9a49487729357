// Conversion between a glyph index of a font and the numbers a character of
// that glyph is known by: the one-byte code of the first cmap format 0
// subtable, the two-byte code of the first format 2 subtable, the Unicode
// value, and the ZYN number and ZYN V number of the process-wide character
// layout table ChaList. 0 stands for an absent number throughout.
#pragma once
#include <cstdint>

#include "sfnt.h"

// Given a glyph index (not 0) fills in every number; given index 0 starts
// from the first non-zero of ZYN number, one-byte code, Unicode value and
// two-byte code and finds the glyph and the others. 9 without a 'cmap'
// table, the converter's status when it cannot be read (no argument changed
// in either case), else 0.
int16_t ttnumconvlong(SfntDataPtr pSfnt, uint16_t *Index, uint32_t *lZYNNum, int16_t *QDNum, uint16_t *TwoByteNum,
                      uint32_t *UGLongNum, uint32_t *lZYNVNum);
