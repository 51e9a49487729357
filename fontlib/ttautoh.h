// TrueType simple-glyph records from container characters, with autohinted
// instructions, and the per-glyph record the font writers collect.
#pragma once
#include <cstdint>

#include "zzformat.h"

// The per-glyph record of the TrueType writers.
struct Ucode {
    uint32_t cnum, cvnum;
    int32_t maccode, unicode, twobcode, glyphind;
    char *pName;
    int16_t charlevel;
    int32_t ucindex;
    uint8_t *pLocation; // the glyph record (owned by the caller afterwards)
    uint32_t length;    // its length, even
    uint16_t width;
    int16_t lsb;
    int16_t xMin, yMin, xMax, yMax;
    uint16_t Points, Contours, StackElements, SizeOfInstructions, ComponentElements, ComponentDepth;
    uint16_t ttfontnum;
    char *pVttTalk;
    uint32_t vttLength;
    uint16_t vttGroup;
};

// Points of contour icnt (its repeated closing point counted), -1 when its
// last index is below its first.
int32_t number_of_points(const ZZ_FORMAT *pchar, uint32_t icnt);
// The glyph program of a character: *pInstr a new buffer or null, its length
// in SizeOfInstructions and the pushed values in StackElements.
int16_t SfntInstructionsAutoh(ZZ_TABLES *pZZTables, ZZ_FORMAT *pZZ, uint8_t **pInstr, Ucode *pUC);
// Builds the glyf record of a character into pUC (pLocation, length and the
// metrics); contours of fewer than 2 points are left out.
int16_t SfntSingleAutoh(ZZ_TABLES *ptables, ZZ_FORMAT *pchar, int16_t vtttalk, Ucode *pUC);
