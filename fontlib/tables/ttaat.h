// Read-only models of the AAT and variation tables bsln, cvar, fdsc, feat,
// fvar, gvar, just, lcar, mort, opbd, prop and trak, for the text dumps; the
// shared AAT lookup table and state table readers.
//
// Every table reader (SfntExtInt<tbl>) takes the table's raw bytes and length
// and returns 0, 7002 (no memory) or 7006 (a count or offset outside the
// table). It follows the library's failure rule (TTReadResult): on failure
// the out pointer is null and nothing is held. The shared lookup and state
// table readers read through the table reader's cursor and leave what they
// built before a failure in their out pointers, for the table reader to
// release with its model. Multi-byte fields are in host order; offsets as
// stored.
#pragma once
#include <cstdint>

#include "sfnt.h"

struct TTCursor;

// AAT lookup table in memory: formats 2, 4, 6 keep their five search header
// words in the header and (nUnits + 1) x unitSize bytes of units (fields in
// host order); format 0 keeps its values in the header, format 8 firstGlyph,
// glyphCount and the values.
struct SfntAatLookup {
    uint16_t lookupFormat;
    uint16_t *lookupHeader;
    uint8_t *lookupSegments;
    uint16_t unitSize, nUnits;
};

int16_t SfntExtIntLookupTable(TTCursor *c, uint16_t format, uint16_t glyphCount, uint16_t **ppHeader,
                              uint8_t **ppUnits, uint16_t *pUnitSize, uint16_t *pNUnits);
// Format 0: value number n of the array; format 6: the value of unit n (uint16
// for unit size 4, uint32 for unit size 6). Other formats, or n not below
// nUnits, leave *pvalue unchanged. Always 0.
int16_t SfntGetLookupValue(uint32_t n, uint16_t format, const uint16_t *header, const uint8_t *units,
                           uint32_t *pvalue, uint16_t unitSize, uint16_t nUnits);
void SfntFreeLookup(SfntAatLookup *l);

struct SfntClassSubtable {
    uint16_t firstGlyph, nGlyphs;
    uint8_t *classArray;
};
struct SfntStateArray {
    uint8_t *stateArray;
    void *entry; // null
};
struct SfntEntrySubtable {
    uint16_t newState, flags;
    void *glyphOffsets; // null
};
struct SfntStateTable {
    uint16_t stateSize, classTable, stateArray, entryTable; // offsets from the state table's start
    SfntClassSubtable *pClassSub;
    SfntStateArray *pStateArray;
    uint32_t numStates;
    SfntEntrySubtable *pEntrySub;
    uint32_t numEntries;
};
int16_t SfntExtIntStateTable(TTCursor *c, SfntStateTable **ppState, uint32_t tag, uint32_t length);
void SfntFreeStateTable(SfntStateTable **ppState);

struct SfntBslnTable {
    Fixed version;
    uint16_t format, defaultBaseline;
    uint16_t deltas[32];
    uint16_t stdGlyph;
    uint16_t ctlPoints[32];
    SfntAatLookup lookup;
};

// 'cvar' in the published layout: tuple variation headers, each with its
// serialized data (variationDataSize bytes).
struct SfntCvtVariations {
    uint16_t tupleSize, tupleIndex; // variationDataSize, tupleIndex with its flags
    int16_t *coordinates;           // F2Dot14: the peak tuple (0x8000), then the
                                    // intermediate start and end (0x4000), axisCount each
    uint8_t *packedData;
};
struct SfntCvarTable {
    Fixed version;
    uint16_t tupleVariationCount, dataOffset; // as stored (count with its flags)
    uint16_t axisCount;                       // given to the reader
    uint16_t variationCount;                  // tupleVariationCount & 0x0FFF
    SfntCvtVariations *variation;
};

struct fontDescriptor {
    uint32_t tag;
    Fixed value;
};
struct SfntFdscTable {
    Fixed version;
    uint32_t descriptorCount;
    fontDescriptor *array;
};

struct SfntSettingNameArray {
    uint16_t setting;
    int16_t nameIndex;
};
struct SfntFeatureNameArray {
    uint16_t feature, nSettings;
    uint32_t settingTable;
    uint16_t featureFlags;
    int16_t nameIndex;
    SfntSettingNameArray *pSfntSettingNameArrays;
};
struct SfntSettingPair {
    uint16_t featureType, featureSetting;
};
struct SfntFeatureSetRecord {
    uint16_t pairCount;
    int16_t nameIndex;
    int32_t pairOffset;
    SfntSettingPair *pSfntSetPairs;
};
struct SfntFeatTable {
    Fixed version;
    uint16_t featureNameCount, featureSetCount;
    uint32_t featureSetOffset;
    SfntFeatureNameArray *pSfntFeatureNameArrays;
    SfntFeatureSetRecord *pSfntSetRecords;
};

struct SfntFontVariationAxis {
    uint32_t axisTag;
    Fixed minValue, defaultValue, maxValue;
    uint16_t flags, nameID;
};
struct SfntFontInstance {
    uint16_t nameID;
    uint8_t *Coord; // axisCount coordinates of coordSize bytes, host order
};
struct SfntFvarTable {
    Fixed version;
    uint16_t offsetToData, countSizePairs, axisCount, axisSize, tupleCount, tupleSize, instanceCount, instanceSize;
    SfntFontVariationAxis *axis;
    uint8_t *tupleCoor;
    SfntFontInstance *instance;
    uint16_t tupleCoordSize, instanceCoordSize; // bytes per coordinate (0: not read)
};

// 'gvar' in the published layout.
struct SfntGvarTable {
    Fixed version;
    uint16_t axisCount, sharedTupleCount;
    uint32_t sharedTuplesOffset;
    uint16_t glyphCount, flags;
    uint32_t glyphVariationDataArrayOffset;
    int16_t *sharedTuples;         // sharedTupleCount x axisCount F2Dot14
    uint32_t *offsets;             // glyphCount + 1, in bytes from the data array
    uint16_t *tupleVariationCount; // glyphCount + 1: each glyph's count field (0 without data)
};

struct SfntWidthDeltaRecord {
    Fixed beforeGrowLimit, beforeShrinkLimit, afterGrowLimit, afterShrinkLimit;
    uint16_t growFlags, shrinkFlags;
};
struct SfntWidthDeltaPair {
    uint32_t justClass;
    SfntWidthDeltaRecord wdRecord;
};
struct SfntWidthDeltaClusters {
    uint32_t count;
    SfntWidthDeltaPair *wdPairs;
};
struct SfntPCAType0 {
    Fixed lowerLimit, upperLimit;
    uint16_t order, decomposedCount;
    uint16_t *glyphs;
};
struct SfntPCAType1 {
    uint16_t glyph;
};
struct SfntPCAType2 {
    Fixed substTreshhold;
    uint16_t addglyph, substglyph;
};
struct SfntPCASubRecord {
    uint16_t actionClass, actionType, actionLength;
    SfntPCAType0 *Type0Data;
    SfntPCAType1 *Type1Data;
    SfntPCAType2 *Type2Data;
};
struct SfntPCARecord {
    uint32_t actionCount;
    SfntPCASubRecord *pcaSRecord;
};
struct SfntPCTable {
    uint16_t pclookupFormat;
    uint16_t *pclookupHeader;
    uint8_t *pclookupSegments;
    uint16_t pcUnitSize, pcNUnits;
    SfntPCARecord pcaRecords;
};
struct SfntJustHeader {
    uint16_t justClassTableOffset, wdcTableOffset, pcTableOffset;
    SfntAatLookup lookup;
    SfntWidthDeltaClusters *wdClusters;
    SfntPCTable *pcTable;
};
struct SfntJustTable {
    Fixed version;
    uint16_t format, horizOffset, vertOffset;
    SfntJustHeader horizTable, vertTable;
};

struct SfntLigCClassEntry {
    uint16_t count;
    int16_t *partials;
};
struct SfntLcarTable {
    Fixed version;
    uint16_t format;
    SfntAatLookup lookup;
    uint32_t numEntries;
    SfntLigCClassEntry *entries;
};

struct SfntMortFeature {
    uint16_t featureType, featureSetting;
    uint32_t enableFlags, disableFlags;
};
struct SfntMortSubstTable {
    uint16_t newState, flags, markOffset, currentOffset;
};
struct SfntMortSubtable {
    uint16_t length, coverage;
    uint32_t subFeatureFlags;
    uint16_t format;
    SfntAatLookup lookup;
    SfntStateTable *stateTable;
    uint16_t substitutionTableOffset;
    SfntMortSubstTable substTable;
};
struct SfntMortChain {
    uint32_t defaultFlags, chainLength;
    uint16_t nFeatureEntries, nSubtables;
    SfntMortFeature *mortFeat;
    SfntMortSubtable *subtable;
};
struct SfntMortTable {
    Fixed version;
    uint32_t nChains;
    SfntMortChain *chain;
};

struct SfntOpbdEntry {
    int16_t left, top, right, bottom;
};
struct SfntOpbdTable {
    Fixed version;
    uint16_t format;
    SfntAatLookup lookup;
    uint32_t numEntries;
    SfntOpbdEntry *entries;
};

struct SfntPropTable {
    Fixed version;
    uint16_t format, defaultprops;
    SfntAatLookup lookup;
};

struct SfntTrackTableEntry {
    Fixed track;
    uint16_t nameIndex, offset;
    int16_t *trakValues; // nSizes
};
struct SfntTrackData {
    uint16_t nTracks, nSizes;
    uint32_t sizeTableOffset;
    SfntTrackTableEntry *trackTable;
    Fixed *sizeTable;
};
struct SfntTrakTable {
    Fixed version;
    uint16_t format, horizOffset, vertOffset, reserved;
    SfntTrackData horizData, vertData;
};

int16_t SfntExtIntBsln(const uint8_t *p, SfntBslnTable **pp, uint32_t length);
// The tuple headers hold axisCount coordinates each (the axes of 'fvar').
int16_t SfntExtIntCvarAxes(const uint8_t *p, SfntCvarTable **pp, uint32_t length, uint16_t axisCount);
// The same without 'fvar': headers with tuples of their own read no coordinates.
int16_t SfntExtIntCvar(const uint8_t *p, SfntCvarTable **pp, uint32_t length);
int16_t SfntExtIntFdsc(const uint8_t *p, SfntFdscTable **pp, uint32_t length);
int16_t SfntExtIntFeat(const uint8_t *p, SfntFeatTable **pp, uint32_t length);
int16_t SfntExtIntFvar(const uint8_t *p, SfntFvarTable **pp, uint32_t length);
int16_t SfntExtIntGvar(const uint8_t *p, SfntGvarTable **pp, uint32_t length);
int16_t SfntExtIntJust(const uint8_t *p, SfntJustTable **pp, uint32_t length);
int16_t SfntExtIntLcar(const uint8_t *p, SfntLcarTable **pp, uint32_t length);
int16_t SfntExtIntMort(const uint8_t *p, SfntMortTable **pp, uint32_t length);
int16_t SfntExtIntOpbd(const uint8_t *p, SfntOpbdTable **pp, uint32_t length);
int16_t SfntExtIntProp(const uint8_t *p, SfntPropTable **pp, uint32_t length);
int16_t SfntExtIntTrak(const uint8_t *p, SfntTrakTable **pp, uint32_t length);

void SfntFreeIntBsln(SfntBslnTable **pp);
void SfntFreeIntCvar(SfntCvarTable **pp);
void SfntFreeIntFdsc(SfntFdscTable **pp);
void SfntFreeIntFeat(SfntFeatTable **pp);
void SfntFreeIntFvar(SfntFvarTable **pp);
void SfntFreeIntGvar(SfntGvarTable **pp);
void SfntFreeIntJust(SfntJustTable **pp);
void SfntFreeIntLcar(SfntLcarTable **pp);
void SfntFreeIntMort(SfntMortTable **pp);
void SfntFreeIntOpbd(SfntOpbdTable **pp);
void SfntFreeIntProp(SfntPropTable **pp);
void SfntFreeIntTrak(SfntTrakTable **pp);
