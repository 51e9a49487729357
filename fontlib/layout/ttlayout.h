// OpenType layout common tables shared by GSUB and GPOS (and, for coverage,
// class definitions and device tables, by GDEF): script, feature and lookup
// lists, coverage, class definitions, device tables, their readers, writers
// and release, and the layout table writer frame with its extension mode.
//
// Reading: every reader works on a TTCursor whose data begins at the start of
// the structure read and ends at the end of the table, so no offset can lead
// outside the table; data that does not fit gives TT_SYNTAX_ERR (7006).
// Writing: the writers put big-endian words into a LayoutOut (a growing
// TTWriter that writes identical pieces once); positions are byte offsets
// from the start of the table.
#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "sfnt.h"
#include "ttcursor.h"
#include "ttwriter.h"

// ---------------------------------------------------------------- model

struct LangSysTable {
    uint16_t LookupOrder;
    uint16_t ReqFeatureIndex;
    uint16_t FeatureCount;
    uint16_t *pFeatureIndex;
};

struct LangSysRecord {
    uint32_t LangSysTag;
    uint16_t OffToLangSysTable;
    LangSysTable LanSysTab;
};

struct ScriptTable {
    uint16_t OffToDefLangSysTab; // 0: no default language system
    uint16_t LangSysCount;
    LangSysRecord *pLangSysRec;
    LangSysTable DefaultLangSysTable;
};

struct ScriptRecord {
    uint32_t ScriptTag;
    uint16_t OffToScriptTable;
    ScriptTable ScriTab;
};

struct ScriptListTable {
    uint16_t ScriptCount;
    ScriptRecord *pScriptRec;
};

// Feature parameters: at most one group is filled, chosen by the feature tag.
struct FeatureParameters {
    // 'cv01'..'cv99'
    uint16_t format;
    uint16_t featUiLabelNameId;
    uint16_t featUiTooltipTextNameId;
    uint16_t sampleTextNameId;
    uint16_t numNamedParameters;
    uint16_t firstParamUiLabelNameId;
    uint16_t charCount;
    uint32_t *character; // 24-bit Unicode values
    // 'size'
    uint16_t design_size;
    uint16_t subfamily_id;
    uint16_t subfamily_name_id;
    uint16_t min_size;
    uint16_t max_size;
    // 'ss01'..'ss20'
    uint16_t Version;
    uint16_t UINameID;
};

struct FeatureTable {
    uint16_t FeatureParams; // offset; 0: no parameters
    FeatureParameters Parameters;
    uint16_t LookupCount;
    uint16_t *pLookupListIndex;
};

struct FeatureRecord {
    uint32_t FeatureTag;
    uint16_t OffToFeatureTable;
    FeatureTable FeatTable;
};

struct FeatureListTable {
    uint16_t FeatureCount;
    FeatureRecord *pFeatureRecord;
};

struct SubTableStruct {
    uint16_t OffToSubTable; // as read; 0 in the inner slot of an extension subtable
    uint16_t SubstFormat;   // the subtable's first word
    void *pSubTable;        // format record, null when the format is not read
};

struct LookupTable {
    uint16_t LookupType;
    uint16_t LookupFlag;
    uint16_t MarkFilteringSet; // with LookupFlag bit 0x0010 only
    uint16_t SubTableCount;
    SubTableStruct *pSTS;
    // 1 when the font held it as an extension lookup that
    // ResolveExtensionLookups gave its wrapped type (the feature file
    // export writes it useExtension again); not written to the table.
    uint8_t ReadAsExtension;
};

struct LookupListTable {
    uint16_t LookupCount;
    uint16_t *OffToLookupTables;
    LookupTable *pLookupTable;
};

// Extension subtable of GSUB (type 7) and GPOS (type 9).
struct ExtensionSubstFormat1SubTab {
    uint16_t ExtensionLookupType;
    uint32_t ExtensionOffset;
    SubTableStruct *pSTS; // the wrapped subtable, null when its type cannot be read
};

#define LAYOUT_VERSION_1_0 0x00010000
#define LAYOUT_VERSION_1_1 0x00010001

struct SfntLayoutTable {
    Fixed Version;
    uint16_t OffToScriptListTab;
    ScriptListTable ScriLisTab;
    uint16_t OffToFeatListTab;
    FeatureListTable FeatLisTab;
    uint16_t OffToLookupListTab;
    LookupListTable LookLisTab;
    // Version 1.1: the FeatureVariations table, kept as bytes (all its offsets
    // are relative to places inside it, so it moves as one block).
    uint32_t OffToFeatVarTab;
    uint32_t FeatVarLength;
    uint8_t *pFeatVarTab;
};
typedef SfntLayoutTable SfntGsubTable;
typedef SfntLayoutTable SfntGposTable;

struct CoverageFormat1 {
    uint16_t GlyphCount;
    uint16_t *GlyphArray;
};

struct RangeRecord {
    uint16_t Start;
    uint16_t End;
    uint16_t StartCoverageIndex;
};

struct CoverageFormat2 {
    uint16_t RangeCount;
    RangeRecord *pRanRec;
};

struct CoverageTable {
    uint16_t CoverageFormat;
    void *pCoverageTable; // CoverageFormat1 / CoverageFormat2, null for other formats
};

struct ClassDefFormat1Table {
    uint16_t ClassFormat; // 1
    uint16_t StartGlyph;
    uint16_t GlyphCount;
    uint16_t *ClassValueArray;
};

struct ClassRangeRecord {
    uint16_t Start;
    uint16_t End;
    uint16_t Class;
};

struct ClassDefFormat2Table {
    uint16_t ClassFormat; // 2
    uint16_t ClassRangeCount;
    ClassRangeRecord *pClassRangeRecord;
};

// Delta formats 1 to 3: deltas by size. Delta format 0x8000: a variation
// index, StartSize the outer and EndSize the inner index of an item of
// GDEF's item variation store, no delta words.
struct DeviceTable {
    uint16_t StartSize;
    uint16_t EndSize;
    uint16_t DeltaFormat;
    uint16_t *DeltaValue; // packed words as stored
};
const uint16_t kVariationIndexFormat = 0x8000;

// ---------------------------------------------------------------- reading

// Reading helpers shared by the table readers.
// Sets *st to 7006 when the cursor went bad and returns whether *st is 0.
bool LayoutReadOk(const TTCursor &c, int16_t *st);
// Reads count uint16 words at the cursor into a new array (count 0: a
// one-byte block); 7006 when they do not fit, 7002 without memory.
int16_t LayoutReadWords(TTCursor &c, uint32_t count, uint16_t **out);
// Model blocks of a read are charged to the budget of the cursor's read
// (16 bytes added per block), so offsets that point many times at the same
// data cannot make a small table expand without bound. Over budget gives
// TT_SYNTAX_ERR. The public readers below give a cursor without a budget one
// of its own (kTTBudgetLayout over its length).
int16_t LayoutAllocate(const TTCursor &c, void **out, size_t bytes);
template <typename T> int16_t LayoutNew(const TTCursor &c, T **out, size_t count = 1)
{
    return LayoutAllocate(c, reinterpret_cast<void **>(out), count * sizeof(T));
}
// New zeroed array of count records whose file form (recBytes each) must fit
// behind the cursor.
template <typename T> int16_t LayoutRecords(TTCursor &c, uint32_t count, uint32_t recBytes, T **out)
{
    *out = nullptr;
    if (!c.fits(count, recBytes))
        return TT_SYNTAX_ERR;
    return LayoutNew(c, out, count);
}
// Cursor at offset off of the structure c begins (bad when off is past the end).
inline TTCursor LayoutAt(const TTCursor &c, uint32_t off) { return c.sub(off); }

int16_t fillScriptListTable(TTCursor c, ScriptListTable *pSLT);
int16_t fillScriptTable(TTCursor c, ScriptTable *pST);
int16_t fillLangSysTable(TTCursor c, LangSysTable *pLST);
int16_t fillFeatureListTable(TTCursor c, FeatureListTable *pFLT);
int16_t fillFeatureTable(TTCursor c, FeatureRecord *pFR);
// hasStart false: no parameters (all cleared).
int16_t fillFeatureParameters(TTCursor c, bool hasStart, uint32_t tag, FeatureParameters *pFP);
int16_t fillCoverageTable(TTCursor c, CoverageTable *pCT);
// Reads a class definition into a new record stored in *ppClassDef (left
// alone for an unknown format, with a message). Returns the status; the
// owner takes the format word from the record (0 when it got none).
int16_t ExtIntClassDefTab(TTCursor c, void **ppClassDef);
uint16_t ExtIntDeviceTable(TTCursor c, DeviceTable *pDT);
uint16_t NumShortsInDeviceTableValues(uint16_t numsizes, uint16_t DeltaFormat, int16_t *sStatus);
// Format word of a class definition record (0 for none).
uint16_t ClassDefFormatOf(const void *pClassDef);
// The highest class a class definition gives (0 for none).
uint16_t LayoutClassDefMax(uint16_t format, const void *pClassDef);

// Reads the common header and the script and feature lists of a GSUB or
// GPOS table of length bytes into *pT (already allocated). The lookup list
// is left to the table's reader.
int16_t LayoutReadHeader(TTCursor &c, SfntLayoutTable *pT);

// Lookup and lookup list reading with a table's subtable reader.
// The subtable reader reads one subtable of the given lookup type at c into
// the slot and returns its status (only 7002 and 7006 are passed on).
typedef int16_t (*LayoutSubReader)(TTCursor c, uint16_t LookupType, SubTableStruct *pSTS);
int16_t LayoutReadLookupList(TTCursor c, LookupListTable *pLLT, LayoutSubReader reader);
int16_t LayoutReadLookup(TTCursor c, LookupTable *pLT, LayoutSubReader reader);
// Extension subtable rule: format 1 gives the record with the inner slot read
// by the reader for every type but extType. badFormat / badType are the
// table's messages (printed with the format or type).
int16_t LayoutReadExtension(TTCursor c, SubTableStruct *pSTS, uint16_t extType, LayoutSubReader reader,
                            const char *badFormat, const char *badType);

// A whole GSUB or GPOS table of length bytes read with the table's subtable
// reader into a new model (*ppT null on failure, released with release).
int16_t LayoutReadTable(const uint8_t *buf, uint32_t length, SfntLayoutTable **ppT, LayoutSubReader reader,
                        int16_t (*release)(SubTableStruct *pSTS, uint16_t LookupType));

// Statuses of a subtable reader that end the whole table read.
inline bool LayoutFatal(int16_t st) { return st == TT_SYNTAX_ERR || st == TT_NO_MEM_AVAIL; }

// ---------------------------------------------------------------- queries

void GetNumberOfCoverageValues(const CoverageTable *pCT, int32_t *count);
void GetSingleCoverageValue(const CoverageTable *pCT, int32_t index, int32_t *glyph);
void ListCoverageTable(const CoverageTable *pCT);

// ---------------------------------------------------------------- writing

// Output of the layout writers: a growing TTWriter (positions are byte
// offsets from the start of the table; when memory runs out the writes are
// dropped and status() gives 7002, which the frame returns) that also writes
// identical pieces once. After a piece (a subtable, coverage, class
// definition, set, anchor, device table ...) is written at [start, end),
// share() looks for an identical piece written before within reach of the
// offset that will point to it; when there is one, the new copy is dropped
// (zeroed, and what was remembered inside it forgotten) and the earlier
// position is returned, so the caller continues writing at start. A piece is
// compared by its bytes, so only pieces whose offsets are relative to
// themselves (or that are shared only within the table their offsets are
// relative to) may be shared.
struct LayoutOut : TTWriter {
    LayoutOut() { grows = true; }
    // Position of an identical earlier piece p with from <= p <= from + reach,
    // else start (then remembered for later pieces).
    uint32_t share(uint32_t start, uint32_t end, uint32_t from, uint32_t reach = 0xFFFF);

  private:
    std::unordered_map<std::string, std::vector<uint32_t>> m_pieces; // bytes -> positions, ascending
    std::vector<std::pair<std::vector<uint32_t> *, uint32_t>> m_order; // pieces in the order remembered
};

// 16-bit offset from base to pos; sets 7023 when it does not fit.
bool LayoutOffset(uint32_t base, uint32_t pos, uint16_t *off, int16_t *st);

uint32_t IntExtCoverageTable(LayoutOut &o, uint32_t pos, const CoverageTable *pCT, int16_t *sStatus);
uint32_t IntExtClassDefTab(LayoutOut &o, uint32_t pos, uint16_t format, const void *pClassDef, int16_t *sStatus);
uint32_t IntExtDeviceTable(LayoutOut &o, uint32_t pos, const DeviceTable *pDT, int16_t *sStatus);
uint32_t IntExtFeatureParams(LayoutOut &o, uint32_t pos, uint32_t tag, const FeatureParameters *pFP);

// The table's subtable writer: writes the subtable of slot pSTS of a model
// lookup of type LookupType at pos and returns the position after it.
typedef uint32_t (*LayoutSubWriter)(LayoutOut &o, uint32_t pos, uint16_t LookupType, SubTableStruct *pSTS,
                                    int16_t *sStatus);

// The writer frame: header, lists, lookup tables (with extension subtables
// when WriteExtended is 1), the subtable data, and for version 1.1 with
// feature variations the FeatureVariations table. *pLen: capacity on entry
// (a hint; the buffer grows), table length (a multiple of 4) on success.
int16_t LayoutWriteTable(int32_t WriteExtended, SfntLayoutTable *pT, uint8_t **ppTable, uint32_t *pLen,
                         uint16_t extType, LayoutSubWriter writer, const char *badExtFormat);

// ---------------------------------------------------------------- release

int16_t freeScriptListTable(ScriptListTable *pSLT);
int16_t freeScriptTable(ScriptTable *pST);
int16_t freeLangSysTable(LangSysTable *pLST);
int16_t freeFeatureListTable(FeatureListTable *pFLT);
int16_t freeFeatureTable(FeatureTable *pFT);
int16_t freeCoverageTable(CoverageTable *pCT);
int16_t freeClassDefTable(void *pClassDef, uint16_t format);
int16_t freeDeviceTable(DeviceTable *pDT);
// Frees a class definition record with its arrays and clears the pointer.
void freeClassDefRecord(void **ppClassDef, uint16_t format);
// Releases the lists and the feature variations of a table (not the lookups).
void LayoutFreeLists(SfntLayoutTable *pT);

// Release of lookups with the table's subtable release (a slot and its type).
typedef int16_t (*LayoutSubFree)(SubTableStruct *pSTS, uint16_t LookupType);
void LayoutFreeLookupList(LookupListTable *pLLT, LayoutSubFree release);
void LayoutFreeLookup(LookupTable *pLT, LayoutSubFree release);
// Extension slot: the wrapped subtable (not of type extType) and the record.
void LayoutFreeExtension(SubTableStruct *pSTS, uint16_t extType, LayoutSubFree release);
// Lists, lookups and the table record; *ppT becomes null.
void LayoutFreeTable(SfntLayoutTable **ppT, LayoutSubFree release);
