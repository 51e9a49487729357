// 'BASE' table: the file-shaped model (SfntBaseTable, read only) and the
// flat model (TTBaseTable) that is edited as per-script lists and written.
#pragma once
#include <cstddef>
#include <cstdint>

#include "sfnt.h"
#include "structedit.h"
#include "ttlayoutlist.h"

// ---------------------------------------------------------------- file-shaped model

struct BaseCoordFormat1 {
    int16_t Coordinate;
};

struct BaseCoordFormat2 {
    int16_t Coordinate;
    uint16_t ReferenceGlyph;
    uint16_t BaseCoordPoint;
};

struct BaseCoordFormat3 {
    int16_t Coordinate;
    uint16_t DeviceTableOff;   // as read
    LayoutDeviceTable device;  // its adjustments (delta formats 1 to 3; empty otherwise)
};

struct BaselineFormat {
    uint16_t Offset;          // of the BaseCoord table, 0 = none
    uint16_t BaseCoordFormat; // 0 for none
    void *pFormatStruct;      // BaseCoordFormat1/2/3, null for none or another format
};

struct FeatMinMaxRecord {
    uint32_t FeatureTableTag;
    BaselineFormat MinCoord;
    BaselineFormat MaxCoord;
};

struct MinMaxTable {
    BaselineFormat MinCoord;
    BaselineFormat MaxCoord;
    uint16_t FeatMinMaxCount;
    FeatMinMaxRecord *pFeatMMR;
};

struct BaseLangSysRecord {
    uint32_t tag;
    uint16_t MinMax; // offset from the BaseScript table
    MinMaxTable MMT; // the language's extents (read when MinMax is not 0)
};

struct BaseValuesTable {
    uint16_t DefaultIndex;
    uint16_t BaseCoordCount;
    BaselineFormat *pBLF;
};

struct BaseScriptTable {
    uint16_t BaseValues;
    BaseValuesTable BVT;
    uint16_t DefaultMinMax;
    MinMaxTable MMT;
    uint16_t BaseLangSysCount;
    BaseLangSysRecord *BasLanSysRec;
};

struct BaseScriptRecord {
    uint32_t tag;
    uint16_t BaseScript;
    BaseScriptTable BST;
};

struct BaseScriptListTable {
    uint16_t BaseScriptCount;
    BaseScriptRecord *BSR;
};

struct BaseTagListTable {
    uint16_t BaseTagCount;
    uint32_t *BaselineTag;
};

struct AxisTable {
    uint16_t BaseTagListOffset;
    uint16_t BaseScriptListOffset;
    BaseTagListTable BasTagLisTab;
    BaseScriptListTable BasScriLisTab;
};

struct SfntBaseTable {
    Fixed version;
    uint16_t HorizAxis;
    uint16_t VertAxis;
    AxisTable HorAxisTable;
    AxisTable VerAxisTable;
};

// Reads length bytes of a BASE table: 0, 7002, or 7006 for offsets and
// counts that lead outside the table. *ppSfntBase is null on failure.
int16_t SfntExtIntBase(const uint8_t *base, SfntBaseTable **ppSfntBase, uint32_t length);
void SfntFreeIntBase(SfntBaseTable **ppSfntBase);

// ---------------------------------------------------------------- flat model

struct TTBaseValue {
    uint16_t format; // 0 no value, 1 to 3 the BaseCoord formats
    int16_t value;
    uint16_t gid;
    uint16_t point;
    LayoutDeviceTable device;
};

struct TTBaseValueEntry {
    uint32_t tag;
    TTBaseValue val;
};

struct TTBaseValueList {
    uint16_t count;
    TTBaseValueEntry *entries;
};

struct TTBaseExtentsEntry {
    uint32_t langTag; // 0: the script's default
    uint32_t featTag; // 0: the language's (or default's) own extents
    TTBaseValue min;
    TTBaseValue max;
};

struct TTBaseExtentsList {
    uint16_t count;
    TTBaseExtentsEntry *entries;
};

struct TTBaseAxisEntry {
    uint32_t scriptTag;
    uint32_t defaultTag;
    TTBaseValueList baseValues;
    TTBaseExtentsList baseExtents;
};

struct TTBaseAxisList {
    uint16_t count;
    TTBaseAxisEntry *entries;
};

struct TTBaseTable {
    Fixed version;
    TTBaseAxisList HorizAxis;
    TTBaseAxisList VertAxis;
};

struct TagInd {
    uint32_t tag;
    uint16_t ind;
};

int16_t SfntExtIntBaseFlat(const uint8_t *ext, TTBaseTable **ppTTBaseTable, uint32_t lext);
int16_t SfntIntExtBaseFlat(const TTBaseTable *pTTBaseTable, uint8_t **pext, uint32_t *plext);
void SfntFreeIntBaseFlat(TTBaseTable **ppTTBaseTable);

// Baseline tag list of an axis: every script's default tag and value tags,
// in tag order without repeats. The caller frees BaselineTag.
int16_t ttbaseAxisTagList(const TTBaseAxisList *pAxis, BaseTagListTable *pTags);
int16_t ttbaseFixupBaseValues(TTBaseValueList *pValues, const TTBaseAxisList *pAxis, const BaseTagListTable *pTags);
int16_t ttbaseFixupAxisBaseValues(TTBaseAxisList *pAxis);

void ttbaseBaseTableFree(TTBaseTable *pTable);
int ttbaseBaseTableCopy(TTBaseTable *to, const TTBaseTable *from);
int ttbaseBaseTableDeflate(void *to, size_t *plto, const TTBaseTable *pTable);
int ttbaseBaseTableInflate(TTBaseTable *pTable, const void *from, size_t *plfrom);

ste_info *TTBaseTable_info(void *pstruct, size_t index, ste_info *pinfo, int fl);
ste_info *TTBaseAxisList_info(void *pstruct, size_t index, ste_info *pinfo, int fl);
ste_info *TTBaseAxisEntry_info(void *pstruct, size_t index, ste_info *pinfo, int fl);
ste_info *TTBaseValueList_info(void *pstruct, size_t index, ste_info *pinfo, int fl);
ste_info *TTBaseExtentsList_info(void *pstruct, size_t index, ste_info *pinfo, int fl);
ste_info *TTBaseValueEntry_info(void *pstruct, size_t index, ste_info *pinfo, int fl);
ste_info *TTBaseExtentsEntry_info(void *pstruct, size_t index, ste_info *pinfo, int fl);
ste_info *TTBaseValue_info(void *pstruct, size_t index, ste_info *pinfo, int fl);
int TTBaseAxisEntry_comp(const void *a, const void *b);
int TTBaseValueEntry_comp(const void *a, const void *b);
int TTBaseExtentsEntry_comp(const void *a, const void *b);
void TTBaseValue_init(void *pstruct, int fl);
void TTBaseValueEntry_init(void *pstruct, int fl);
void TTBaseExtentsEntry_init(void *pstruct, int fl);
void TTBaseAxisEntry_init(void *pstruct, int fl);
