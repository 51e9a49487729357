// 'hhea' and 'vhea' tables: horizontal and vertical metrics headers.
#pragma once
#include <cstdint>

#include "sfnt.h"

// Holds the decoded 'hhea' and 'vhea' headers as plain structs and declares a reader, a writer and
// a free function for each. The readers go from table bytes to a struct, the writers from a struct
// back to bytes and a length. Both structs keep the reserved words as fields, so their values have
// a place between reading and writing.
struct SfntHorHeader {
    Fixed version;
    FWord ascender;
    FWord descender;
    FWord lineGap;
    uFWord advanceWidthMax;
    FWord minLeftSideBearing;
    FWord minRightSideBearing;
    FWord xMaxExtent;
    int16_t caretSlopeRise;
    int16_t caretSlopeRun;
    FWord maxInterCharExpansion;    // caretOffset of the file
    FWord maxInterCharCompression;  // reserved words 1-3
    FWord spaceCharMax;
    FWord spaceCharMin;
    uint16_t slopRatio;             // reserved word 4
    int16_t metricDataFormat;
    // Counts the leading 'hmtx' entries that carry an advance width; later glyphs repeat the last
    // one.
    uint16_t numberLongMetrics;
};
typedef SfntHorHeader *SfntHorHeaderPtr;

struct SfntVheaTable {
    Fixed version;
    int16_t ascender;
    int16_t descender;
    int16_t lineGap;
    int16_t advanceHeightMax;
    int16_t minTopSideBearing;
    int16_t minBottomSideBearing;
    int16_t yMaxExtent;
    int16_t caretSlopeRise;
    int16_t caretSlopeRun;
    int16_t caretOffset;
    int16_t reserved0, reserved1, reserved2, reserved3;
    int16_t metricDataFormat;
    uint16_t numberOfLongVerMetrics;
};
typedef SfntVheaTable *SfntVheaTablePtr;

// Sizes in the file, not sizeof: 4 version bytes and sixteen 16-bit fields.
enum { SFNT_HHEA_LENGTH = 36, SFNT_VHEA_LENGTH = 36 };

// Readers take the table's length (7006 when shorter than 36).
int16_t SfntExtIntHhea(const uint8_t *pHheaTable, SfntHorHeader **ppSfntHhea, uint32_t length);
int16_t SfntIntExtHhea(const SfntHorHeader *pSfntHhea, uint8_t **ppHheaTable, uint32_t *pLen);
void SfntFreeIntHhea(SfntHorHeader **ppHhea);

int16_t SfntExtIntVhea(const uint8_t *pVheaTable, SfntVheaTable **ppSfntVhea, uint32_t length);
int16_t SfntIntExtVhea(const SfntVheaTable *pSfntVhea, uint8_t **ppVheaTable, uint32_t *pLen);
void SfntFreeIntVhea(SfntVheaTable **ppVhea);
