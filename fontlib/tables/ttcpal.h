// 'CPAL' table (version 0 layout): colour palettes. Two models, both generic
// struct arrays:
//  - file-shaped (SfntCpalTable1): one shared colour record array and, per
//    palette, the index of its first colour record;
//  - per palette (SfntCpalTable2): every palette owns its colour records.
#pragma once
#include <cstddef>
#include <cstdint>

#include "sfnt.h"
#include "structedit.h"

struct SfntCpalColorRecord {
    uint8_t blue;
    uint8_t green;
    uint8_t red;
    uint8_t alpha;
};

struct SfntCpalColorRecordList {
    size_t count;
    SfntCpalColorRecord *entries;
};

struct SfntCpalColorRecordListList {
    size_t count;
    SfntCpalColorRecordList *entries;
};

struct uint16List {
    size_t count;
    uint16_t *entries;
};

struct SfntCpalTable1 {
    uint16_t version; // as read; the writers write version 0 (the only layout kept)
    uint16_t numPaletteEntries;
    uint16List colorRecordIndices;
    SfntCpalColorRecordList colorRecords;
};

struct SfntCpalTable2 {
    uint16_t version;
    SfntCpalColorRecordListList palettes;
};

// Readers: 0, 7002 or 7006 (no bytes, shorter than the 12-byte header,
// indices or colour records past the length, a palette whose colours lie
// outside the colour records).
int16_t SfntExtIntCpal1(const uint8_t *pCpal, SfntCpalTable1 **ppCpal, uint32_t length);
int16_t SfntExtIntCpal2(const uint8_t *pCpal, SfntCpalTable2 **ppCpal, uint32_t length);
// Writers: 0, 7002, 7006 (missing arguments, counts beyond 16 bits) or a
// builder status; *pLen is the unpadded length.
int16_t SfntIntExtCpal1(const SfntCpalTable1 *pCpal, uint8_t **ppTable, uint32_t *pLen);
int16_t SfntIntExtCpal2(const SfntCpalTable2 *pCpal, uint8_t **ppTable, uint32_t *pLen);
void SfntFreeIntCpal1(SfntCpalTable1 **ppCpal);
void SfntFreeIntCpal2(SfntCpalTable2 **ppCpal);

// Largest colour count among the palettes (0 for none).
size_t ttcpalPaletteSize(const SfntCpalColorRecordListList *pPalettes);
// Resizes one palette (new colours opaque mid grey); 7002 without memory.
int16_t ttcpalFixupPalette(SfntCpalColorRecordList *pPalette, size_t size);
// Resizes every palette to the largest size, stopping at the first failure.
int16_t ttcpalFixupPalettes(SfntCpalColorRecordListList *pPalettes);

ste_info *uint16List_info(void *pstruct, size_t index, ste_info *pinfo, int fl);
ste_info *SfntCpalColorRecordList_info(void *pstruct, size_t index, ste_info *pinfo, int fl);
ste_info *SfntCpalColorRecordListList_info(void *pstruct, size_t index, ste_info *pinfo, int fl);
ste_info *SfntCpalTable1_info(void *pstruct, size_t index, ste_info *pinfo, int fl);
ste_info *SfntCpalTable2_info(void *pstruct, size_t index, ste_info *pinfo, int fl);
void SfntCpalColorRecord_init(void *pstruct, int fl);
