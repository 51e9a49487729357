// 'head' table: font header.
#pragma once
#include <cstdint>

#include "sfnt.h"

struct SfntFontHeader {
    Fixed version;
    Fixed fontRevision;
    uint32_t checkSumAdjustment;
    uint32_t magicNumber;
    uint16_t flags;
    uint16_t unitsPerEm;
    int64_t created;   // seconds since 1904-01-01, all 64 bits of the file field
    int64_t modified;
    FWord xMin, yMin, xMax, yMax;
    uint16_t macStyle;
    uint16_t lowestRecPPEM;
    int16_t fontDirectionHint;
    int16_t indexToLocFormat;
    int16_t glyphDataFormat;
};
typedef SfntFontHeader *SfntFontHeaderPtr;

enum { SFNT_HEAD_LENGTH = 54 };

// Reads a table of length bytes (7006 when shorter than 54).
int16_t SfntExtIntHead(const uint8_t *pHeadTable, SfntFontHeader **ppSfntHead, uint32_t length);
// Writes 54 bytes (buffer 56).
int16_t SfntIntExtHead(const SfntFontHeader *pSfntHead, uint8_t **ppHeadTable, uint32_t *pLen);
void SfntFreeIntHead(SfntFontHeader **ppHead);
