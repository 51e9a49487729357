// 'kern' table, version 0 (OpenType) and version 1 (Apple).
#pragma once
#include <cstdint>

#include "sfnt.h"

struct SfntKernEntrys {
    uint16_t left;
    uint16_t right;
    FWord value;
};

// Subtable data (KSTdata), 16-bit fields in host order:
//  format 0: nPairs, searchRange, entrySelector, rangeShift, then nPairs
//            SfntKernEntrys (8 + 6 * nPairs bytes);
//  format 1 (version 1): the state table at its file offsets, words in host order;
//  format 2: the data as 16-bit words;
//  other formats, and format 1 of version 0: the bytes as in the file.
struct SfntKernSubTableHeader {
    uint16_t version;     // version 0 subtables only
    uint32_t length;      // as stored, header included
    uint16_t format;
    uint16_t coverage;    // the whole field as stored
    uint16_t tupleIndex;  // version 1 only
    uint8_t *KSTdata;
};

struct SfntKernTable {
    uint16_t version;            // 0 or 1
    uint16_t version_1_extent;   // low half of a version 1 table's 32-bit version
    uint32_t numTables;
    SfntKernSubTableHeader *subTables;
};
typedef SfntKernTable *SfntKernTablePtr;

// Reads a table of length bytes; 7006 for an unknown version or for
// subtables that run past the end.
int16_t SfntExtIntKern(const uint8_t *pKernBuf, SfntKernTable **ppSfntKern, uint32_t length);
// 7006 for an unknown version, for inconsistent subtable data and for a
// version 0 subtable whose length does not fit its 16-bit field.
int16_t SfntIntExtKern(const SfntKernTable *pSfntKern, uint8_t **ppKernBuf, uint32_t *pLen);
void SfntFreeIntKern(SfntKernTable **ppSfntKern);

int KernCompare(const void *elem1, const void *elem2);
int Kern0SubtblCompare(const void *elem1, const void *elem2);
int Kern1SubtblCompare(const void *elem1, const void *elem2);
uint32_t KernKSTdataLength(const SfntKernSubTableHeader *subTable, uint16_t version);

// Host-order 16-bit word of subtable data at a byte offset (any alignment).
uint16_t KernDataWord(const uint8_t *data, uint32_t offset);
void KernSetDataWord(uint8_t *data, uint32_t offset, uint16_t value);
