// 'GDEF' table: the full model mirrors the file (read and written); the
// simple model holds flat glyph lists (glyph classes, attachment points,
// ligature carets, mark attachment classes, mark glyph sets), read only.
#pragma once
#include <cstdint>
#include <vector>

#include "ttlayout.h"
#include "ttlayoutlist.h"

struct AttachPointTable {
    uint16_t PointCount;
    uint16_t *PointIndex;
};

struct AttachListTable {
    uint16_t CoverageOff;
    CoverageTable *pCoverageTable;
    uint16_t GlyphCount;
    uint16_t *AttachPoint;
    AttachPointTable *pAttachPointTable;
};

struct CaretValueTable {
    uint16_t CaretValueFormat;
    int16_t Coordinate;       // formats 1 and 3
    uint16_t CaretValuePoint; // format 2
    uint16_t DeviceTableOff;  // format 3
    DeviceTable devtab;       // format 3
};

struct LigGlyph {
    uint16_t CaretCount;
    uint16_t *CaretValueOff;
    CaretValueTable *pCarValTab;
};

struct LigCaretListTable {
    uint16_t CoverageOff;
    CoverageTable *pCoverageTable; // null when LigGlyphCount is 0
    uint16_t LigGlyphCount;
    uint16_t *LigGlyphOff;
    LigGlyph *pLigGlyph;
};

struct MarkGlyphSetsTable {
    uint16_t MarkSetTableFormat;
    uint16_t MarkSetCount;
    uint32_t *pCoverageOff;
    CoverageTable *pCoverageTab;
};

struct SfntGdefTable {
    uint32_t Version;
    uint16_t GlyphClassDefOff;
    uint16_t FormatOfGlyphClassDef;
    void *pGlyphClassDef;
    uint16_t AttachListOff;
    AttachListTable AttachListTab;
    uint16_t LigCaretListOff;
    LigCaretListTable *pLigCaretListTable;
    uint16_t MarkAttachClassDefOff;
    uint16_t FormatOfMarkAttachClassDef;
    void *pMarkAttachClassDef;
    uint16_t MarkGlyphSetsDefOff; // version 1.2 and later
    MarkGlyphSetsTable *pMarkGlyphSetsTable;
    // Version 1.3: the item variation store, kept as bytes (its offsets are
    // relative to its own start, so it moves as one block); the variation
    // indexes of device tables of format 0x8000 (in GDEF, GPOS and GSUB)
    // point into it.
    uint32_t ItemVarStoreOff;
    uint32_t ItemVarStoreLength;
    uint8_t *pItemVarStore;
};

struct GlyphAttach {
    uint16_t gid;
    LayoutIndexList points;
};

struct GlyphAttachList {
    uint16_t numattachments;
    GlyphAttach *attachments;
};

struct LigCaretValue {
    uint16_t CaretValueFormat;
    int16_t Coordinate;        // 0 unless format 1 or 3
    LayoutDeviceTable DevTab;  // empty unless format 3
    uint16_t CaretValuePoint;  // 0xFFFF unless format 2
};

struct LigCaretValueList {
    uint16_t numvalues;
    LigCaretValue *values;
};

struct LigCaret {
    uint16_t gid;
    LigCaretValueList values;
};

struct LigCaretList {
    uint16_t numligatures;
    LigCaret *ligatures;
};

struct SfntGDEFData {
    Fixed Version;
    GlyphClassDefinitionList GlyphClassDef;
    GlyphAttachList GlyphAttList;
    LigCaretList LigCarList;
    GlyphClassDefinitionList MarkAttachClassDef;
    LayoutIndexListList MarkGlyphSetsDef;
};

// Reads length bytes of a GDEF table: 0, 7002, or 7006 for offsets and
// counts outside the table (the item variation store too); on failure
// *ppGdef is null.
int16_t SfntExtIntGdef(const uint8_t *pGdef, SfntGdefTable **ppGdef, uint32_t length);
void SfntFreeIntGdef(SfntGdefTable **ppGdef);
// Writes the full model: new table bytes (the caller frees them) of *pLen
// bytes, a multiple of 4. 7022 for a caret value or class definition of a
// format the model does not hold, 7023 when an offset does not fit; version
// 1.3 gets the model's item variation store (an offset of 0 without one).
int16_t SfntIntExtGdef(const SfntGdefTable *pGdef, uint8_t **ppTable, uint32_t *pLen);
// An item variation store at c (its start): the number of bytes from its
// start to the end of the last of its parts, and the item count of each of
// its item variation data tables (itemCounts may be null). 7006 when a part
// lies outside c or the store is not of format 1.
int16_t ttItemVariationStoreExtent(TTCursor c, uint32_t *length, std::vector<uint16_t> *itemCounts);
int16_t SfntExtIntGDEFSimple(const uint8_t *pGdef, uint32_t length, SfntGDEFData **ppData);
void SfntFreeIntGDEFSimple(SfntGDEFData **ppData);
void LigCaretListFree(LigCaretList *pList);
void LigCaretValueListFree(LigCaretValueList *pList);

int16_t ExtIntAttachPointTable(TTCursor c, AttachPointTable *pAPT);
int16_t fillLigCaretListTable(TTCursor c, LigCaretListTable **ppLCLT);
int16_t fillLigGlyph(TTCursor c, LigGlyph *pLG);
int16_t fillCaretValueTable(TTCursor c, CaretValueTable *pCVT);
int16_t fillMarkGlyphSetsTable(TTCursor c, MarkGlyphSetsTable **ppMGST);
void freeMarkGlyphSetsTable(MarkGlyphSetsTable **ppMGST);
