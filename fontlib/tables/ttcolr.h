// 'COLR' table (version 0 layout): colour glyphs as lists of layers (glyph,
// palette entry). Two models, both generic struct arrays:
//  - file-shaped (SfntColrTable1): base glyph records index one shared layer
//    list by first index and count, as in the file;
//  - per glyph (SfntColrTable2): every base glyph owns its layer list.
#pragma once
#include <cstddef>
#include <cstdint>

#include "sfnt.h"
#include "structedit.h"

struct SfntColrLayerRecord {
    uint16_t gid;
    uint16_t paletteIndex;
};

struct SfntColrLayerRecordList {
    size_t count;
    SfntColrLayerRecord *entries;
};

struct SfntColrBaseGlyphRecord1 {
    uint16_t gid;
    uint16_t firstLayerIndex;
    uint16_t numLayers;
};

struct SfntColrBaseGlyphRecord1List {
    size_t count;
    SfntColrBaseGlyphRecord1 *entries;
};

struct SfntColrTable1 {
    uint16_t version; // as read; the writers write version 0 (the only layout kept)
    SfntColrBaseGlyphRecord1List BaseGlyphRecords;
    SfntColrLayerRecordList LayerRecords;
};

struct SfntColrBaseGlyphRecord2 {
    uint16_t gid;
    SfntColrLayerRecordList LayerRecords; // in drawing order
};

struct SfntColrBaseGlyphRecord2List {
    size_t count;
    SfntColrBaseGlyphRecord2 *entries;
};

struct SfntColrTable2 {
    uint16_t version;
    SfntColrBaseGlyphRecord2List BaseGlyphRecords;
};

// Readers: 0, 7002 or 7006 (no bytes, shorter than the 14-byte header,
// records past the length, a layer range outside the layer list).
int16_t SfntExtIntColr1(const uint8_t *pColr, SfntColrTable1 **ppColr, uint32_t length);
int16_t SfntExtIntColr2(const uint8_t *pColr, SfntColrTable2 **ppColr, uint32_t length);
// Writers: 0, 7002, 7006 (missing arguments, more than 65535 records or
// layers) or a builder status; *pLen is the unpadded length.
int16_t SfntIntExtColr1(const SfntColrTable1 *pColr, uint8_t **ppTable, uint32_t *pLen);
int16_t SfntIntExtColr2(const SfntColrTable2 *pColr, uint8_t **ppTable, uint32_t *pLen);
void SfntFreeIntColr1(SfntColrTable1 **ppColr);
void SfntFreeIntColr2(SfntColrTable2 **ppColr);

size_t countLayerRecords(const SfntColrBaseGlyphRecord2List *pList);

ste_info *SfntColrBaseGlyphRecord1List_info(void *pstruct, size_t index, ste_info *pinfo, int fl);
ste_info *SfntColrBaseGlyphRecord2List_info(void *pstruct, size_t index, ste_info *pinfo, int fl);
ste_info *SfntColrLayerRecordList_info(void *pstruct, size_t index, ste_info *pinfo, int fl);
ste_info *SfntColrBaseGlyphRecord2_info(void *pstruct, size_t index, ste_info *pinfo, int fl);
ste_info *SfntColrTable1_info(void *pstruct, size_t index, ste_info *pinfo, int fl);
ste_info *SfntColrTable2_info(void *pstruct, size_t index, ste_info *pinfo, int fl);
int SfntColrBaseGlyphRecord1_comp(const void *a, const void *b);
int SfntColrBaseGlyphRecord2_comp(const void *a, const void *b);
