// Index arrays: a run of character codes with their glyph ids, recorded as
// steps, and the merging of runs whose steps agree into one shared run (the
// cmap format 2 writer shares its subheaders' glyph-index arrays this way).
#pragma once
#include <cstdint>

#include "sfnt.h"

struct IndexArrayInfo {
    int32_t giastart;      // position of the run's first code in the shared array
    uint16_t length;       // endcode - startcode + 1
    uint16_t giavalue;     // shared array's value at giastart (cmap format 2 writer)
    uint16_t startcode, endcode;
    uint16_t startindex, endindex; // glyph ids at the first and last code
    uint16_t numdeltas;    // number of steps
    uint16_t *pdeltacode;  // code step i
    uint16_t *pdeltaindex; // glyph id step i (modulo 2^16)
    uint16_t maxdeltas;    // capacity of both step arrays (one block, codes first)
    uint16_t subkey;       // subheader key (cmap format 2 writer)
};

// Clears the run; with maxinds > 1 allocates room for maxinds - 1 steps. 7002 on failure.
int16_t SfntIniIA(IndexArrayInfo *pia, uint16_t maxinds);
void SfntFreeIA(IndexArrayInfo *pia);
// 0, or 1 when code is not above endcode or the step arrays are full.
int16_t SfntAddIndex(IndexArrayInfo *pia, uint16_t code, uint16_t index);
// 1 when the steps agree wherever they overlap, step i of pia1 at step i + shift of pia2.
int16_t SfntMatchIA(const IndexArrayInfo *pia1, const IndexArrayInfo *pia2, int16_t shift);
int16_t SfntBestMatch(const IndexArrayInfo *pia1, const IndexArrayInfo *pia2);
// Merges pia1 into the shared run pia2; pia1's start in the shared array goes
// to *pgia1start. 0, or 1 when the merged run does not fit pia2's capacity.
int16_t SfntAddArray(IndexArrayInfo *pia1, IndexArrayInfo *pia2, int32_t *pgia1start);
