// Flat edit lists of the layout, GDEF and BASE models: counted arrays of
// glyph ids, glyph/class pairs and device adjustments, built from the
// file-shaped layout structures. Every list kind comes with a family of
// functions: Loop (walk the source, one callback per item), Count and Fill
// (the callbacks of the counting and the filling pass), Alloc (count,
// allocate once, fill) and Free. Lists hold copies, never pointers into the
// layout model. Also: packed/full value records, the feature parameter kind
// of a feature tag and the resolution of extension lookups.
#pragma once
#include <cstddef>
#include <cstdint>

#include "sfnt.h"
#include "structedit.h"

struct CoverageTable;
struct DeviceTable;
struct ValueRecord;
struct LookupListTable;

struct LayoutIndexList {
    uint16_t count;
    uint16_t *pIndex;
};

struct LayoutIndexListList {
    uint16_t count;
    LayoutIndexList *pIndexList;
};

struct GlyphClassEntry {
    uint16_t gid;
    uint16_t cval;
};

struct GlyphClassDefinitionList {
    uint32_t numGIDs;
    GlyphClassEntry *pGlyphClass;
};

struct LayoutDeviceEntry {
    uint16_t size;
    int8_t delta;
};

struct LayoutDeviceTable {
    uint16_t numentries;
    LayoutDeviceEntry *entries;
};

struct FullValueRecord {
    int16_t XPlacement;
    int16_t YPlacement;
    int16_t XAdvance;
    int16_t YAdvance;
    uint16_t XPlaDevice;
    uint16_t YPlaDevice;
    uint16_t XAdvDevice;
    uint16_t YAdvDevice;
};

enum {
    TTLAYOUT_FEAPAR_NONE = 0,
    TTLAYOUT_FEAPAR_CVNN = 1,
    TTLAYOUT_FEAPAR_SIZE = 2,
    TTLAYOUT_FEAPAR_SSNN = 3
};

// ---------------------------------------------------------------- index lists

void LayoutIndexListFree(LayoutIndexList *pList);
void LayoutIndexListListFree(LayoutIndexListList *pList);
int LayoutIndexCompare(const void *a, const void *b);
int LayoutIndexListFind(const LayoutIndexList *pList, uint16_t value);
ste_info *LayoutIndexList_info(void *pstruct, size_t index, ste_info *pinfo, int fl);
ste_info *LayoutIndexListList_info(void *pstruct, size_t index, ste_info *pinfo, int fl);

// ---------------------------------------------------------------- coverage

typedef int16_t (*CoverageTableCallback)(void *context, uint16_t gid);
int16_t CoverageTableLoop(const CoverageTable *pCT, void *context, CoverageTableCallback callback);
int16_t CoverageTableCount(void *context, uint16_t gid);
int16_t CoverageTableFillIndexList(void *context, uint16_t gid);
int16_t CoverageIndexListAlloc(const CoverageTable *pCT, LayoutIndexList *pList);
int16_t CoverageTableListAlloc(uint16_t count, const CoverageTable *pArray, LayoutIndexListList *pList);

// ---------------------------------------------------------------- class definitions

typedef int16_t (*GlyphClassDefinitionCallback)(void *context, uint16_t gid, uint16_t cval);
int16_t GlyphClassDefinitionLoop(const void *classdef, uint16_t format, uint16_t cval_first, uint16_t cval_last,
                                 void *context, GlyphClassDefinitionCallback callback);
int16_t GlyphClassDefinitionCount(void *context, uint16_t gid, uint16_t cval);
int16_t GlyphClassDefinitionMaxClassValue(void *context, uint16_t gid, uint16_t cval);
int16_t GlyphClassDefinitionFillList(void *context, uint16_t gid, uint16_t cval);
int16_t GlyphClassDefinitionFillLayoutIndexListList(void *context, uint16_t gid, uint16_t cval);
int16_t GlyphClassDefinitionListAlloc(const void *classdef, uint16_t format, GlyphClassDefinitionList *pList);
void GlyphClassDefinitionListFree(GlyphClassDefinitionList *pList);
// One glyph list per class value; list 0 holds every glyph below numglyphs
// that no other class names. Entries with glyph ids of numglyphs and above
// are left out (when numglyphs is not 0).
int16_t GlyphClassDefinitionLayoutIndexListListAlloc(const void *classdef, uint16_t format, uint16_t numglyphs,
                                                     LayoutIndexListList *pList);
uint32_t GetNumberOfClassDefinitionEntries(const void *classdef, uint16_t format);

// ---------------------------------------------------------------- device tables

typedef int16_t (*LayoutDeviceTableCallback)(void *context, uint16_t size, int8_t delta);
uint32_t GetNumberOfDeviceDeltaValues(const DeviceTable *pDT);
int16_t LayoutDeviceTableLoop(const DeviceTable *pDT, void *context, LayoutDeviceTableCallback callback);
int16_t LayoutDeviceTableCount(void *context, uint16_t size, int8_t delta);
int16_t LayoutDeviceTableFill(void *context, uint16_t size, int8_t delta);
int16_t LayoutDeviceTableAlloc(const DeviceTable *pDT, LayoutDeviceTable *pLDT);
void LayoutDeviceTableFree(LayoutDeviceTable *pLDT);

// ---------------------------------------------------------------- value records and services

void FullValueRecordFill(FullValueRecord *out, uint16_t vfmt, const ValueRecord *in);
void ValueRecordFill(ValueRecord *out, uint16_t vfmt, const FullValueRecord *in);
int FeatureParameterTypeByTag(uint32_t tag);
void ResolveExtensionLookups(LookupListTable *pLLT, uint16_t extype);
