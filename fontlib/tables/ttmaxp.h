// 'maxp' table: maximum profile, version 0.5 (6 bytes) or 1.0 (32 bytes).
#pragma once
#include <cstdint>

#include "sfnt.h"

struct SfntMaxProfile {
    Fixed version;
    uint16_t numGlyphs;
    uint16_t maxPoints;
    uint16_t maxContours;
    uint16_t maxCompositePoints;
    uint16_t maxCompositeContours;
    uint16_t maxZones;
    uint16_t maxTwilightPoints;
    uint16_t maxStorage;
    uint16_t maxFunctionDefs;
    uint16_t maxInstructionDefs;
    uint16_t maxStackElements;
    uint16_t maxSizeOfInstructions;
    uint16_t maxComponentElements;
    uint16_t maxComponentDepth;
    uint32_t length;  // length as read: 6 keeps the short form on writing
};
typedef SfntMaxProfile *SfntMaxProfilePtr;

// 7006 for a length below 6, or between 6 and 32.
int16_t SfntExtIntMaxpNew(const uint8_t *pMaxpTable, SfntMaxProfile **ppSfntMaxp, uint32_t length);
// Writes 6 bytes when the stored length is 6, else 32; the glyph count is noGlyphs.
int16_t SfntIntExtMaxpNew(const SfntMaxProfile *pSfntMaxProfile, uint16_t noGlyphs,
                          uint8_t **ppMaxPTable, uint32_t *pLen);
void SfntFreeIntMaxp(SfntMaxProfile **ppMaxp);
