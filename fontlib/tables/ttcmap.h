// The 'cmap' table: the byte-level container (encoding records, subtable
// headers and bodies), the editable character map model with its mapping
// lists, the subtable decoders and encoders, and the conversions between
// glyph indices and character codes.
#pragma once
#include <cstdint>

#include "sfnt.h"

struct UCL;

// ---------------------------------------------------------------------------
// Byte-level container
// ---------------------------------------------------------------------------

struct UnicodeValueRange {
    uint32_t startUnicodeValue;   // 24 bits
    uint8_t additionalCount;
};

struct Default_UVS_Table {
    int32_t numUnicodeValueRanges;
    UnicodeValueRange *pUniValRange;
};

struct UVSMapping {
    uint32_t unicodeValue;        // 24 bits
    uint16_t glyphID;
};

struct NonDefault_UVS_Table {
    int32_t numUVSMappings;
    UVSMapping *pUVSMapping;
};

struct VariationSelectorRecord {
    uint32_t varSelector;         // 24 bits
    uint32_t defaultUVSOffset;    // from the subtable start, 0: none
    uint32_t nonDefaultUVSOffset; // from the subtable start, 0: none
    Default_UVS_Table defUVStab;
    NonDefault_UVS_Table nondefUVStab;
};

struct SfntCmapSubtbl {
    uint16_t platID;
    uint16_t encoID;
    uint16_t format;
    uint16_t version;             // 16-bit language of formats 0, 2, 4, 6
    uint16_t length;              // 16-bit length of formats 0, 2, 4, 6
    uint32_t long_length;         // subtable length, header included
    uint32_t long_language;
    uint32_t long_nGroups;        // format 12 (older reader only)
    uint32_t numVarSelectorRecords;   // format 14 (older reader only)
    VariationSelectorRecord *pVarSelRec;
    uint8_t *pcode;               // body after the header (see SfntExtIntCmapRaw)
    uint32_t lcode;               // bytes in pcode
};

struct SfntCmapTable {
    uint16_t version;
    uint16_t NumTables;
    SfntCmapSubtbl *pSubTables;
};

uint32_t SfntCmapSubtabHeadBytes(uint16_t format);
uint32_t SfntCmapSubtabMinBytes(uint16_t format);
uint32_t MaxSubtblLength(uint32_t index, const uint32_t *offsets, uint32_t noffsets, uint32_t lCmapTable);

// Reads a table of lCmapTable bytes, validating every subtable against it.
// Bodies: formats 2, 4, 6 as host-order 16-bit words, format 12 as host-order
// 32-bit words (nGroups first), all other formats the bytes as in the file.
int16_t SfntExtIntCmapRaw(const uint8_t *pCmapTable, SfntCmapTable **ppSfntCmap, uint32_t lCmapTable);
// Writes a container as table bytes (padded to 4; *plen the unpadded length).
int16_t SfntIntExtCmapRaw(const SfntCmapTable *pcmaps, uint8_t **ppcmap, uint32_t *plen);
// The older reader: format 14 decoded into selector records, format 12 bodies
// without nGroups. Everything is checked against the table length.
int16_t SfntExtIntCmap(const uint8_t *pCmapTable, SfntCmapTable **ppSfntCmap, uint32_t lCmapTable);
void SfntFreeIntCmap(SfntCmapTable **ppSfntCmap);
void CmapSetSubtblLengthAndLanguage(SfntCmapSubtbl *psub, uint32_t len, uint32_t lang);

// ---------------------------------------------------------------------------
// Editable model
// ---------------------------------------------------------------------------

struct CodeGID {
    uint32_t code;
    uint32_t varsel;
    uint16_t gid;
};

struct CodeGIDList {
    uint32_t numCodes;
    uint32_t maxCodes;
    CodeGID *pCode;
};

extern const uint32_t var_sel_default;   // 0xE0100

struct SfntFullCmapSubtbl {
    uint16_t platID;
    uint16_t encoID;
    uint16_t format;
    uint32_t langID;
    uint32_t length;              // as read, header included
    uint8_t *pcode;               // body of a format the model does not decode
    CodeGIDList glyphMapping;
};

struct SfntFullCmapTable {
    uint16_t version;
    uint16_t NumTables;
    uint32_t numGlyphs;           // glyph ids at or above are dropped on writing
    SfntFullCmapSubtbl *pSfntFullCmapSubtbl;
};

// Most mappings one decoded subtable may produce (a defence against tables
// whose ranges or shared offsets expand into billions of codes).
const uint32_t TTCMAP_MAX_MAPPINGS = 0x400000;

int16_t CodeGIDListCopy(CodeGIDList *pclTo, const CodeGIDList *pclFrom);
void CodeGIDListFree(CodeGIDList *pcl);
int16_t codeListValidate(CodeGID *pCodeList, uint32_t *pNumCodes, uint32_t numGlyphs, uint16_t format);
// Sorts a mapping list by cmp unless it is in that order already (one pass).
void codeListSort(CodeGID *list, uint32_t n, int (*cmp)(const void *, const void *));
int CodeGidCompare(const void *p1, const void *p2);
uint32_t codeListFindGID(uint16_t gid, uint32_t numCodes, const CodeGID *list, uint32_t istart);
uint32_t codeListFindCode(uint32_t code, uint32_t numCodes, const CodeGID *list);
uint32_t codeListFindVarsel(uint32_t varsel, uint32_t numCodes, const CodeGID *list);
uint32_t codeListFindCodeVarsel(uint32_t code, uint32_t varsel, uint32_t numCodes, const CodeGID *list);
uint32_t codeListFindCodeGID(uint32_t code, uint16_t gid, uint32_t numCodes, const CodeGID *list);
uint32_t codeListFindVarselGID(uint32_t varsel, uint16_t gid, uint32_t numCodes, const CodeGID *list);
uint32_t codeListFindCodeVarselGID(uint32_t code, uint32_t varsel, uint16_t gid, uint32_t numCodes, const CodeGID *list);

int SfntCmapFullSubtblCompare(const void *p1, const void *p2);
void SfntFreeFullCmapSubTables(SfntFullCmapTable *pcmap);
void SfntFreeIntCmapFull(SfntFullCmapTable **ppcmap);
int SfntCmapIsUnicode(uint16_t platID, uint16_t encoID);
int SfntCmapSubtblIsUnicode(const SfntFullCmapTable *pcmap, uint32_t index);
uint32_t SfntCmapFind4ByteUnicodeSubtable(const SfntFullCmapTable *pcmap);
uint32_t SfntCmapFind2ByteUnicodeSubtable(const SfntFullCmapTable *pcmap);
uint32_t SfntCmapFindUnicodeSubtable(const SfntFullCmapTable *pcmap);
uint32_t SfntCmapFindUvsSubtable(const SfntFullCmapTable *pcmap);
uint32_t SfntCmap14UnicodeMatch(const SfntFullCmapTable *pcmap, uint16_t subtableIndex14);
uint16_t SfntCmapCodeToGID(const SfntFullCmapTable *pcmap, uint16_t subtableIndex, uint32_t code);
void ttcmapFillGidListByUnicode(const SfntFullCmapTable *pcmap, const int32_t *pUnicode, int32_t *pGid, uint32_t len);
uint32_t ttcmapFormatCodeBytes(uint16_t format);
uint32_t ttcmapFormatVarselBytes(uint16_t format);
uint32_t ttcmapFormatGidBytes(uint16_t format);

// A Unicode scalar value: at most 10FFFF and no surrogate (D800-DFFF), what
// a 'cmap' subtable may map.
bool ttcmapIsUnicodeScalar(uint32_t code);
// A variation selector: FE00-FE0F, E0100-E01EF, the Mongolian 180B-180D and
// 180F.
bool ttcmapIsVariationSelector(uint32_t code);

// Variation sequences from a text file ("unicode varsel collection glyph"),
// a regular file of at most kUvsMaxFileBytes (the whole Unicode database's
// sequences take about a megabyte).
constexpr uint64_t kUvsMaxFileBytes = 64u << 20;
typedef int16_t (*ttcmapUvsFunc)(void *cntx, uint32_t unicode, uint32_t varsel, const char *rosname, uint16_t gid);
int16_t ttcmapUvsLoop(const char *fname, const UCL *pcidlist, const UCL *pnamlist, void *cntx, ttcmapUvsFunc func);
// The records of a file's accepted lines in file order. TT_OPEN_ERR for a
// file that cannot be read (no records), TT_SYNTAX_ERR when lines were
// rejected (their count in *prejected when given, and in *pbadcodes those of
// them whose base character is no Unicode scalar value or whose selector is
// no variation selector; the records of the other lines are kept),
// TT_NO_MEM_AVAIL.
int16_t ttcmapUvsAllocCodeGidList(const char *fname, const UCL *pcidlist, const UCL *pnamlist, CodeGIDList *pCodeGIDList,
                                  uint32_t *prejected = nullptr, uint32_t *pbadcodes = nullptr);
int16_t UvsCount(void *cntx, uint32_t unicode, uint32_t varsel, const char *rosname, uint16_t gid);
int16_t UvsFill(void *cntx, uint32_t unicode, uint32_t varsel, const char *rosname, uint16_t gid);

// ---------------------------------------------------------------------------
// Decoding
// ---------------------------------------------------------------------------

typedef int16_t (*CmapCodeGidFunc)(void *cntx, uint32_t code, uint32_t varsel, uint32_t gid);
int16_t CodeGidFuncCount(void *cntx, uint32_t code, uint32_t varsel, uint32_t gid);
int16_t CodeGidFuncAdd(void *cntx, uint32_t code, uint32_t varsel, uint32_t gid);

int16_t SfntExtIntCmapFull(const uint8_t *pext, SfntFullCmapTable **ppSfntFullCmapTable, uint32_t lext);
int16_t CmapAllocCodeGIDList(const SfntCmapSubtbl *psub, CodeGIDList *pCodeGIDList);
int16_t CmapSubListLoop(const SfntCmapSubtbl *psub, void *cntx, CmapCodeGidFunc func);
int16_t CmapSubList0Loop(const SfntCmapSubtbl *psub, void *cntx, CmapCodeGidFunc func);
int16_t CmapSubList2Loop(const SfntCmapSubtbl *psub, void *cntx, CmapCodeGidFunc func);
int16_t CmapSubList4Loop(const SfntCmapSubtbl *psub, void *cntx, CmapCodeGidFunc func);
int16_t CmapSubList6Loop(const SfntCmapSubtbl *psub, void *cntx, CmapCodeGidFunc func);
int16_t CmapSubList12Loop(const SfntCmapSubtbl *psub, void *cntx, CmapCodeGidFunc func);
int16_t CmapSubList14Loop(const SfntCmapSubtbl *psub, void *cntx, CmapCodeGidFunc func);
int16_t Cmap14MakeVariationRuns(SfntFullCmapTable *pcmap);
int16_t Cmap14SetDefaultGIDs(CodeGIDList *pCodeGIDList14, const CodeGIDList *pCodeGIDListU);

// ---------------------------------------------------------------------------
// Encoding
// ---------------------------------------------------------------------------

int16_t SfntIntExtCmapFull(const SfntFullCmapTable *pcmap, uint8_t **pext, uint32_t *plen);
int16_t SfntFullCmapMakeSubtblRawData(const SfntFullCmapTable *pcmap, uint16_t index, uint8_t **ppcode, uint32_t *plen);
int16_t SfntCmapSubtblLength(const SfntFullCmapTable *pcmap, uint16_t index, uint32_t *plen);
int16_t codeListMakeCmapF(const CodeGID *pcgl, uint32_t numcgl, uint16_t format, uint8_t **ppcode, uint32_t *plcode);
int16_t codeListMakeCmap0(const CodeGID *pcgl, uint32_t numcgl, uint8_t **ppcode, uint32_t *plcode);
int16_t codeListMakeCmap2(const CodeGID *pcgl, uint32_t numcgl, uint8_t **ppcode, uint32_t *plcode);
int16_t codeListMakeCmap4(const CodeGID *pcgl, uint32_t numcgl, uint8_t **ppcode, uint32_t *plcode);
int16_t codeListMakeCmap6(const CodeGID *pcgl, uint32_t numcgl, uint8_t **ppcode, uint32_t *plcode);
int16_t codeListMakeCmap12(const CodeGID *pcgl, uint32_t numcgl, uint8_t **ppcode, uint32_t *plcode);
int16_t codeListMakeCmap14(const CodeGID *pcgl, uint32_t numcgl, uint8_t **ppcode, uint32_t *plcode);
int16_t subtblRestoreCmapUnknown(const SfntFullCmapSubtbl *psub, uint8_t **ppcode, uint32_t *plcode);
int16_t Cmap14UnsetDefaultGIDs(CodeGIDList *pCodeGIDList14, const CodeGIDList *pCodeGIDListU);
int CodeGidCompareCmap14(const void *p1, const void *p2);
// Orderings and subheader sharing of the format 2 writer's runs.
int cmpIndexArrayLength(const void *p1, const void *p2);
int cmpIndexArrayCode(const void *p1, const void *p2);
int32_t matchPrecedingSubArray(const void *pruns, int32_t irun);

typedef int16_t (*cmapVsrFunc)(void *cntx, uint32_t varsel);
typedef int16_t (*cmapDvsFunc)(void *cntx, uint32_t firstcode, uint32_t addcount);
typedef int16_t (*cmapNvsFunc)(void *cntx, uint32_t code, uint32_t gid);
int16_t codeListVarSelRecLoop(const CodeGID *pcgl, uint32_t numcgl, void *cntx, cmapVsrFunc vsrfunc,
                              cmapDvsFunc dvsfunc, cmapNvsFunc nvsfunc);
// Callbacks of the format 14 writer; cntx is the writer's builder context.
int16_t cmap14VSRSubFunc(void *cntx, uint32_t varsel);
int16_t cmap14DVSSubFunc(void *cntx, uint32_t firstcode, uint32_t addcount);
int16_t cmap14NVSSubFunc(void *cntx, uint32_t code, uint32_t gid);

// ---------------------------------------------------------------------------
// Glyph index <-> character code, on the older container
// ---------------------------------------------------------------------------

uint16_t Index2QD(const SfntCmapTable *pcmap, uint16_t index);
uint16_t QD2Index(const SfntCmapTable *pcmap, uint16_t qdnum);
uint16_t Index2TwoByte(const SfntCmapTable *pcmap, uint16_t index);
uint16_t TwoByte2Index(const SfntCmapTable *pcmap, uint16_t TwoByteNum);
uint16_t Index2UGL(const SfntCmapTable *pcmap, uint16_t index);
uint16_t UGL2Index(const SfntCmapTable *pcmap, uint16_t UGLNum);
uint32_t Index2UGLong(const SfntCmapTable *pcmap, uint16_t index);
uint16_t UGLong2Index(const SfntCmapTable *pcmap, int32_t UGLongNum);
uint32_t Index2UGLongMulti(const SfntCmapTable *pcmap, uint16_t index, uint32_t maxunicodes, uint32_t *unicodes);
int UGL2DefaultUVS(const SfntCmapTable *pcmap, uint32_t unicode, uint32_t *vsarr, uint32_t maxextries,
                   uint32_t *numextriesfound);
int UGL2NonDefaultUVS(const SfntCmapTable *pcmap, uint32_t unicode, uint32_t *vsarr, uint16_t *gidarr,
                      uint32_t maxextries, uint32_t *numextriesfound);
