// Flat lists of the GPOS subtables: single and pair adjustments with full
// value records, cursive attachments, mark, base (mark-2) and ligature
// arrays with full anchors (device tables expanded).
#pragma once
#include <cstdint>

#include "structedit.h"
#include "ttgpos.h"
#include "ttlayoutlist.h"

// Declares the flat lists and the functions that build, walk, search and release them. Each list
// is a count plus one array of entries that embed their value records or anchors, and nested lists
// follow the same shape. An Alloc function creates a list through its ppList argument, and the
// matching Free function must release it, because anchors own device tables that freeing the
// arrays alone would leave behind. The Loop functions can also be used without a list, by passing
// a callback and a context that suit each other.
struct GPOSLut1GIDValue {
    uint16_t gid;
    FullValueRecord value;
};

struct GPOSLut1GIDValueList {
    uint32_t numvalues;
    uint16_t valueformat;
    // Tells how the source was stored; the entries look the same for both formats, with the shared
    // value of format 1 repeated for each glyph.
    uint16_t substformat;
    GPOSLut1GIDValue *values;
};

struct GPOSLut2ValuePair {
    uint16_t glyph1; // glyph ids for pair format 1, class values for format 2
    FullValueRecord value1;
    uint16_t glyph2;
    FullValueRecord value2;
};

// Does not record the pair format, so a caller must remember whether the entries hold glyph ids or
// classes.
struct GPOSLut2PairList {
    uint32_t numpairs;
    uint16_t valueformat1;
    uint16_t valueformat2;
    GPOSLut2ValuePair *pairs;
};

// Owns its two device tables, which are filled only for anchor format 3. A plain struct copy would
// make two anchors share them.
struct FullAnchorTable {
    uint16_t anchorformat;
    int16_t XCoordinate;
    int16_t YCoordinate;
    LayoutDeviceTable XDeviceTable;
    LayoutDeviceTable YDeviceTable;
    uint16_t AnchorPoint; // format 2; 0xFFFF otherwise
};

struct GPOSLut3Record {
    uint16_t gid;
    FullAnchorTable EntryAnchor;
    FullAnchorTable ExitAnchor;
};

struct GPOSLut3List {
    // 16 bits wide, unlike the 32-bit counts of the other lists, so loops over the records can use
    // a uint16_t index.
    uint16_t numrecords;
    GPOSLut3Record *records;
};

// cval is the mark class this anchor serves; it is matched against the cval of a
// GPOSMarkArrayEntry.
struct GPOSAnchor {
    uint16_t cval;
    FullAnchorTable anchor;
};

// Dense in base arrays, where the index equals the class, but sparse in ligature components, where
// absent classes are left out. Look anchors up by cval when the origin is not known.
struct GPOSAnchorList {
    uint32_t numanchors;
    GPOSAnchor *anchors;
};

struct GPOSMarkArrayEntry {
    uint16_t gid;
    uint16_t cval;
    FullAnchorTable anchor;
};

struct GPOSMarkArrayList {
    uint32_t nummarks;
    GPOSMarkArrayEntry *marks;
};

struct GPOSBaseArrayEntry {
    uint16_t gid;
    GPOSAnchorList gpal;
};

struct GPOSBaseArrayList {
    uint32_t numbases;
    GPOSBaseArrayEntry *bases;
};

// One anchor list per component, in the order of the ligature table; a component without anchors
// keeps an empty list, so positions still match.
struct GPOSLigCompList {
    uint32_t numcomps;
    GPOSAnchorList *comps;
};

struct GPOSLigArrayEntry {
    uint16_t gid;
    GPOSLigCompList lcl;
};

struct GPOSLigArrayList {
    uint32_t numligs;
    GPOSLigArrayEntry *ligs;
};

// A nonzero return stops the walk and becomes the result of the loop. The value pointer refers to
// the subtable's own data, not to a copy.
typedef int16_t (*GPOSLut1GIDValueCallback)(void *context, uint16_t gid, uint16_t vfmt, const ValueRecord *value);
uint32_t GetNumberOfGPOSLut1GIDValues(const SubTableStruct *pSTS);
int16_t GPOSLut1GIDValueLoop(const SubTableStruct *pSTS, void *context, GPOSLut1GIDValueCallback callback);
int16_t GPOSLut1GIDValueCount(void *context, uint16_t gid, uint16_t vfmt, const ValueRecord *value);
int16_t GPOSLut1GIDValueFill(void *context, uint16_t gid, uint16_t vfmt, const ValueRecord *value);
int16_t GPOSLut1GIDValueListAlloc(const SubTableStruct *pSTS, GPOSLut1GIDValueList **ppList);
void GPOSLut1GIDValueListFree(GPOSLut1GIDValueList **ppList);
ste_info *GPOSLut1GIDValueList_info(void *pstruct, size_t index, ste_info *pinfo, int fl);
int GPOSLut1GIDValueList_comp(const void *a, const void *b);

// glyph1 and glyph2 carry class values when the walk is over a format 2 subtable.
typedef int16_t (*GPOSLut2PairCallback)(void *context, uint16_t glyph1, uint16_t vfmt1, const ValueRecord *value1,
                                        uint16_t glyph2, uint16_t vfmt2, const ValueRecord *value2);
uint32_t GetNumberOfGPOSLut2Pairs(const void *pSubTable, uint16_t format);
int16_t GPOSLut2PairLoop(const void *pSubTable, uint16_t format, void *context, GPOSLut2PairCallback callback);
int16_t GPOSLut2Fmt1PairLoop(const PairPositionFormat1Subtable *p, void *context, GPOSLut2PairCallback callback);
int16_t GPOSLut2Fmt2PairLoop(const PairPositionFormat2Subtable *p, void *context, GPOSLut2PairCallback callback);
int16_t GPOSLut2PairCount(void *context, uint16_t glyph1, uint16_t vfmt1, const ValueRecord *value1, uint16_t glyph2,
                          uint16_t vfmt2, const ValueRecord *value2);
int16_t GPOSLut2PairFill(void *context, uint16_t glyph1, uint16_t vfmt1, const ValueRecord *value1, uint16_t glyph2,
                         uint16_t vfmt2, const ValueRecord *value2);
int16_t GPOSLut2PairListAlloc(const void *pSubTable, uint16_t format, GPOSLut2PairList **ppList);
void GPOSLut2PairListFree(GPOSLut2PairList **ppList);
uint32_t GPOSLut2PairListFind(const GPOSLut2PairList *pList, uint16_t glyph1, uint16_t glyph2);
ste_info *GPOSLut2PairList_info(void *pstruct, size_t index, ste_info *pinfo, int fl);
int GPOSLut2ValuePair_comp(const void *a, const void *b);

int16_t GPOSLut3ListAlloc(const CursivePosFormat1SubTable *pSub, GPOSLut3List **ppList);
void GPOSLut3ListFree(GPOSLut3List **ppList);
int16_t GPOSMarkArrayListAlloc(const CoverageTable *pCov, const MarkArrayTable *pMAT, GPOSMarkArrayList **ppList);
void GPOSMarkArrayListFree(GPOSMarkArrayList **ppList);
int16_t GPOSBaseArrayListAlloc(const CoverageTable *pCov, uint16_t ClassCount, const BaseArrayTable *pBAT,
                               GPOSBaseArrayList **ppList);
void GPOSBaseArrayListFree(GPOSBaseArrayList **ppList);

// xdev and ydev are null unless the anchor format is 3, and apnt is 0xFFFF unless it is 2.
typedef int16_t (*GPOSLigCompRecCallback)(void *context, uint16_t cval, uint16_t anchorformat, int16_t x, int16_t y,
                                          const DeviceTable *xdev, const DeviceTable *ydev, uint16_t apnt);
int16_t GPOSLigCompRecLoop(uint16_t ClassCount, const ComponentRecord *pCR, void *context,
                           GPOSLigCompRecCallback callback);
int16_t GPOSLigCompRecCount(void *context, uint16_t cval, uint16_t anchorformat, int16_t x, int16_t y,
                            const DeviceTable *xdev, const DeviceTable *ydev, uint16_t apnt);
int16_t GPOSLigCompRecFill(void *context, uint16_t cval, uint16_t anchorformat, int16_t x, int16_t y,
                           const DeviceTable *xdev, const DeviceTable *ydev, uint16_t apnt);
int16_t GPOSLigArrayListAlloc(const CoverageTable *pCov, uint16_t ClassCount, const LigArrayTable *pLAT,
                              GPOSLigArrayList **ppList);
void GPOSLigArrayListFree(GPOSLigArrayList **ppList);
