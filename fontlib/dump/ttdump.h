// Text listings (dumps) of font tables: the frame every table dump shares
// (the dump file, line writer, table banner, position lines, status codes),
// the file header and the table directory listing.
#pragma once
#include <cstdint>
#include <cstdio>
#include <type_traits>

#include "sfnt.h"

// Dump status codes shared by every dump.
enum {
    TTDUMP_OK = 0,
    TTDUMP_OPEN_ERR = 10,  // the dump file cannot be opened
    TTDUMP_CLOSE_ERR = 40  // the dump file cannot be closed
};

// Creates or empties the dump file and writes the listing header.
int16_t dumpfileheader(SfntDataPtr pSfnt, const char *FullName);
// Appends the listing of the table directory.
int16_t ttdumpdir(SfntDataPtr pSfnt, const char *FullName);

// Instruction listings of the font program and the CVT program: 14 ('fpgm')
// or 18 ('prep') when the table is missing (the file is then not touched).
int16_t ttdumpfpgm(SfntDataPtr pSfnt, const char *FullName);
int16_t ttdumpprep(SfntDataPtr pSfnt, const char *FullName);

// Pieces of the frame for the table dumps.
// Opens the dump file for appending; null when it cannot be opened.
FILE *ttdumpOpen(const char *FullName);
// Closes the file: TTDUMP_OK or TTDUMP_CLOSE_ERR.
int16_t ttdumpClose(FILE *fp);
// One line: the text, a line end, flushed. Null text writes an empty line.
void ttdumpLine(FILE *fp, const char *text);
// printf-style line of at most 255 characters.
void ttdumpLinef(FILE *fp, const char *format, ...) __attribute__((format(printf, 2, 3)));
// The three-line banner around a title line given whole, then an empty line.
void ttdumpBanner(FILE *fp, const char *titleLine);
// "   ********* 'tag' - title *********" centred to 43 characters.
void ttdumpTitleLine(uint32_t tag, const char *title, char *out, size_t outSize);
// The offset and length lines of a directory entry, then an empty line.
void ttdumpPosition(FILE *fp, const SfntDirEntry *entry);
// Splits a path at its last "/" into directory and file-name parts.
void ttdumpSplitPath(const char *path, char *dir, size_t dirSize, char *name, size_t nameSize);

// The note line a listing writes where the table's data ends before the item
// it lists; the listing then goes on with the next item.
extern const char *const ttdumpNoteOutside;
// Writes the note line; midline first ends the line being written.
void ttdumpNote(FILE *fp, bool midline = false);
// The directory entry of a table (tag as four characters), null when absent.
SfntDirEntry *ttdumpFind(SfntDataPtr pSfnt, const char *tag);
// Shows a Fixed value as a double.
double ttdumpFixed(Fixed f);
// The four characters of a tag, most significant byte first.
void ttdumpTagText(uint32_t tag, char out[5]);
// The local-time text of a 'head' date (seconds since 1904, unsigned 32 bits),
// as ctime gives it (ending in a line end).
void ttdumpDateText(uint32_t stored, char *out, size_t outSize);

// Header and metrics tables.
int16_t ttdumphead(SfntDataPtr pSfnt, const char *FullName);
int16_t ttdumphhea(SfntDataPtr pSfnt, const char *FullName);
int16_t ttdumphmtx(SfntDataPtr pSfnt, const char *FullName);
int16_t ttdumpmaxp(SfntDataPtr pSfnt, const char *FullName);
int16_t ttdumploca(SfntDataPtr pSfnt, const char *FullName);
int16_t ttdumpvhea(SfntDataPtr pSfnt, const char *FullName);
int16_t ttdumpvmtx(SfntDataPtr pSfnt, const char *FullName);
// Naming table: the records as stored (raw) and as decoded 8-bit text.
int16_t ttdumpnameraw(SfntDataPtr pSfnt, const char *FullName);
int16_t ttdumpname(SfntDataPtr pSfnt, const char *FullName);
// OS/2 and post.
int16_t ttdumpos2(SfntDataPtr pSfnt, const char *FullName);
int16_t ttdumppost(SfntDataPtr pSfnt, const char *FullName);
// Device metrics and hinting data.
int16_t ttdumphdmx(SfntDataPtr pSfnt, const char *FullName);
int16_t ttdumpltsh(SfntDataPtr pSfnt, const char *FullName);
int16_t ttdumpvdmx(SfntDataPtr pSfnt, const char *FullName);
int16_t ttdumpgasp(SfntDataPtr pSfnt, const char *FullName);
int16_t ttdumpcvt(SfntDataPtr pSfnt, const char *FullName);
// Whole-font drivers: the directory and the required tables (the directory
// listing's status, else 0), the file header and the optional tables (the
// header's status, else 0). A table dump that fails is reported as a message
// and the driver goes on with the next.
int16_t ttdumprequired(SfntDataPtr pSfnt, const char *FullName);
int16_t ttdumpoptional(SfntDataPtr pSfnt, const char *FullName);
// The short listing of every glyph of the 'glyf' table: 3, 7, 5, 6, 4, 8
// without head, hhea, maxp, hmtx, loca or glyf ('cmap' is optional).
int16_t ttdumpshort(SfntDataPtr pSfnt, const char *FullName);
// Character map and kerning.
int16_t ttdumpcmap(SfntDataPtr pSfnt, const char *FullName);
int16_t ttdumpkern(SfntDataPtr pSfnt, const char *FullName);

// When a table dump opens the dump file: after converting its table (a
// failed conversion leaves the file untouched), before it (the file is
// opened, and closed again when the conversion fails), or created or emptied
// before it (the file header).
enum TTDumpOrder { TTDUMP_CONVERT_FIRST, TTDUMP_OPEN_FIRST, TTDUMP_CREATE_FIRST };

// The frame under every dump. convert(&structure) gives 0 or a status: a
// table's own code when a table it needs is missing (it looks them up in its
// own order and may convert further tables it needs), a converter's status
// when one fails. body(fp, structure) writes the listing; a body that returns
// a status stops the dump with a non-zero one (a table it converts in turn
// failed): the file is closed as it is and the status returned.
// release(&structure) frees the structure (and whatever else the conversion
// holds) on every path.
template <typename T, typename Convert, typename Release, typename Body>
int16_t ttdumpFrame(const char *FullName, TTDumpOrder order, Convert convert, Release release, Body body)
{
    FILE *fp = nullptr;
    if (order == TTDUMP_CREATE_FIRST && !(fp = FullName ? std::fopen(FullName, "w+") : nullptr))
        return TTDUMP_OPEN_ERR;
    if (order == TTDUMP_OPEN_FIRST && !(fp = ttdumpOpen(FullName)))
        return TTDUMP_OPEN_ERR;
    T *t = nullptr;
    const int16_t st = convert(&t);
    if (TTFailed(st)) {
        release(&t);  // the name reader hands out its empty table on 7015
        if (fp)
            std::fclose(fp);
        return st;
    }
    if (!fp && !(fp = ttdumpOpen(FullName))) {
        release(&t);
        return TTDUMP_OPEN_ERR;
    }
    if constexpr (std::is_void_v<decltype(body(fp, t))>) {
        body(fp, t);
    } else if (const int16_t bodyStatus = body(fp, t)) {
        release(&t);
        std::fclose(fp);
        return bodyStatus;
    }
    release(&t);
    return ttdumpClose(fp);
}

// The frame of a dump that converts nothing: check() gives 0 or the code of
// a missing table before the file is opened; body(fp) as above.
struct TTDumpNone;
inline void ttdumpReleaseNone(TTDumpNone **) {}
template <typename Check, typename Body>
int16_t ttdumpFrame(const char *FullName, TTDumpOrder order, Check check, Body body)
{
    return ttdumpFrame<TTDumpNone>(FullName, order, [&](TTDumpNone **) -> int16_t { return check(); },
                                   ttdumpReleaseNone, [&](FILE *fp, TTDumpNone *) { return body(fp); });
}

// The frame of a dump of one table: the table's code when it is missing;
// convert(entry, &structure) converts it (with whatever further arguments the
// table's converter takes), body(fp, entry, structure) writes what follows
// the opening lines (all of the listing when titleLine is null), closing
// lines included.
template <typename T, typename Convert, typename Release, typename Body>
int16_t ttdumpTable(SfntDataPtr pSfnt, const char *FullName, const char *tag, int16_t missing, TTDumpOrder order,
                    Convert convert, Release release, const char *titleLine, Body body)
{
    SfntDirEntry *e = ttdumpFind(pSfnt, tag);
    if (!e)
        return missing;
    return ttdumpFrame<T>(FullName, order, [&](T **t) -> int16_t { return convert(e, t); }, release,
                          [&](FILE *fp, T *t) {
        if (titleLine) {
            ttdumpBanner(fp, titleLine);
            ttdumpPosition(fp, e);
        }
        return body(fp, e, t);
    });
}

// The same for the table converters that take the table's bytes and length.
template <typename T, typename Body>
int16_t ttdumpTable(SfntDataPtr pSfnt, const char *FullName, const char *tag, int16_t missing, TTDumpOrder order,
                    int16_t (*convert)(const uint8_t *, T **, uint32_t), void (*release)(T **),
                    const char *titleLine, Body body)
{
    return ttdumpTable<T>(pSfnt, FullName, tag, missing, order,
                          [convert](SfntDirEntry *e, T **t) { return convert(e->ExtTable, t, e->length); }, release,
                          titleLine, body);
}

// The frame for the dumps that convert before opening the file.
template <typename T, typename Body>
int16_t ttdumpTable(SfntDataPtr pSfnt, const char *FullName, const char *tag, int16_t missing,
                    int16_t (*convert)(const uint8_t *, T **, uint32_t), void (*release)(T **),
                    const char *titleLine, Body body)
{
    return ttdumpTable<T>(pSfnt, FullName, tag, missing, TTDUMP_CONVERT_FIRST, convert, release, titleLine, body);
}

// A further table that a dump's conversion needs: missing when the font lacks
// it, else the converter's status; use(structure) takes what it needs before
// the structure is released.
template <typename T, typename Use>
int16_t ttdumpNeeded(SfntDataPtr pSfnt, const char *tag, int16_t missing,
                     int16_t (*convert)(const uint8_t *, T **, uint32_t), void (*release)(T **), Use use)
{
    SfntDirEntry *e = ttdumpFind(pSfnt, tag);
    if (!e)
        return missing;
    T *t = nullptr;
    const int16_t st = convert(e->ExtTable, &t, e->length);
    if (TTFailed(st)) {
        release(&t);
        return st;
    }
    use(t);
    release(&t);
    return TT_OK;
}

// The glyph-name list of the layout dumps: 65,536 names of 32 bytes indexed
// by glyph id, null when not filled. The font's table node fills it before a
// GDEF, GPOS or GSUB dump and frees it afterwards.
struct AdobeNames {
    char PostScriptName[32];
};
extern AdobeNames *adobenames;
enum { TTDUMP_NUM_GLYPHNAMES = 65536 };
// The name of a glyph in the list; "?" for an id outside it or without a list.
const char *ttdumpGlyphName(int32_t glyph);
// b blanks, then the formatted text, then a line end.
void ttdumpIndentf(FILE *fp, int32_t b, const char *format, ...) __attribute__((format(printf, 3, 4)));

struct ScriptListTable;
struct ScriptTable;
struct LangSysTable;
struct FeatureListTable;
struct FeatureTable;
struct FeatureParameters;
struct CoverageTable;
struct LookupListTable;
struct LookupTable;
struct SubTableStruct;
struct SequenceTable;
struct SubClassSetTab;
struct SubClassRuleTab;
struct ChainContextSubstFormat2SubTab;
struct ChainSubClassSetSubTable;
struct ChainSubClassRuleTable;

// Listings of the layout common tables, into an open dump file (status 0).
int16_t dumpScriptListTable(const ScriptListTable *pScriLisTab, FILE *fp);
int16_t dumpScriptTable(const ScriptTable *pScriptTable, FILE *fp);
int16_t dumpDefaultLangSysTable(const LangSysTable *pLangSysTable, FILE *fp);
int16_t dumpLangSysTable(const LangSysTable *pLangSysTable, FILE *fp);
int16_t dumpFeatureListTable(const FeatureListTable *pFeatureListTable, FILE *fp);
int16_t dumpFeatureTable(const FeatureTable *pFeatureTable, FILE *fp);
int16_t dumpFeatureParams(uint32_t tag, const FeatureParameters *params, int32_t NumBlanks, FILE *fp);
void dumpCoverageTable(const CoverageTable *pCoverage, FILE *fp);
void dumpCoverageTableIndent(const CoverageTable *pCoverage, FILE *fp, int32_t NumBlanks);
int16_t dumpClassDefinitionTable(uint16_t ClassFormat, const void *pClassDef, FILE *fp);
int16_t dumpClassDefinitionTableIndent(uint16_t ClassFormat, const void *pClassDef, FILE *fp, int32_t NumBlanks);
int16_t dumpClassDefTabIndent(const void *pCDT, FILE *fp, int32_t NumBlanks);

// GSUB.
int16_t ttdumpGSUB(SfntDataPtr pSfnt, const char *FullName);
int16_t dumpLookupListTableGSUB(const LookupListTable *pLLT, FILE *fp);
int16_t dumpLookupTableGSUB(const LookupTable *pLT, FILE *fp);
int16_t dumpSubTableSingle(const SubTableStruct *pSTS, FILE *fp);
int16_t dumpSubTableMultiple(const SubTableStruct *pSTS, FILE *fp);
int16_t dumpSubTableAlternate(const SubTableStruct *pSTS, FILE *fp);
int16_t dumpSubTableLigature(const SubTableStruct *pSTS, FILE *fp);
int16_t dumpContextualSubstitutionSubtable(const SubTableStruct *pSTS, FILE *fp);
int16_t dumpSubTableChainingContext(const SubTableStruct *pSTS, FILE *fp);
int16_t dumpSubTableExtension(const SubTableStruct *pSTS, FILE *fp);
int16_t dumpSequenceTable(const SequenceTable *pst, FILE *fp);
int16_t dumpSubstClassSetTable(const SubClassSetTab *pSCS, FILE *fp, int32_t NumBlanks);
int16_t dumpSubstClassRuleTab(const SubClassRuleTab *pSCR, FILE *fp, int32_t NumBlanks);
int16_t dumpChainContextSubstFormat2SubTab(const ChainContextSubstFormat2SubTab *pCCS, FILE *fp, int32_t NumBlanks);
int16_t dumpChainSubClassSetSubTable(const ChainSubClassSetSubTable *p, int32_t inum, FILE *fp, int32_t NumBlanks);
int16_t dumpChainSubClassRuleSubTable(const ChainSubClassRuleTable *p, int32_t inum, FILE *fp, int32_t NumBlanks);
int16_t dumpFeature_and_Lookup_ListTables_GSUB(const FeatureListTable *pFLT, const LookupListTable *pLLT, FILE *fp);
int16_t dumpFeature_and_Lookup_Table_GSUB(const FeatureTable *pFT, const LookupListTable *pLLT, FILE *fp);
int16_t getFeatureTag_GSUB(const FeatureListTable *pFLT, int32_t FeatureRecordNumber, char *tag);

// GPOS.
struct ValueRecord;
struct AnchorTable;
struct DeviceTable;
struct PosClassSetTable;
struct PosClassRuleTab;
struct ChainPosClassSetTable;
struct ChainPosClassRuleSubTable;
int16_t ttdumpGPOSOnly(SfntDataPtr pSfnt, const char *FullName);
int16_t ttdumpGPOS(SfntDataPtr pSfnt, const char *FullName);
int16_t dumpFeature_and_Lookup_ListTables_GPOS(const FeatureListTable *pFLT, const LookupListTable *pLLT, FILE *fp);
int16_t dumpFeature_and_Lookup_Table_GPOS(const FeatureTable *pFT, const LookupListTable *pLLT, FILE *fp);
int16_t dumpLookupListTableGPOS(const LookupListTable *pLLT, FILE *fp);
int16_t dumpLookupTableGPOS(const LookupTable *pLT, FILE *fp);
int16_t dumpSingleAdjPosSubTab(const SubTableStruct *pSTS, FILE *fp);
int16_t dumpPairAdjustmentPosSubTab(const SubTableStruct *pSTS, FILE *fp);
int16_t dumpGposSubTableExtension(const SubTableStruct *pSTS, FILE *fp);
int16_t dumpOffsetsLookupListTableGPOS(const LookupListTable *pLLT, FILE *fp);
int16_t dumpOffsetsLookupTableGPOS(const LookupTable *pLT, int32_t num, FILE *fp);
void DumpValueRecord(FILE *fp, const char *prefix, uint16_t ValueFormat, const ValueRecord *Value);
void dumpAnchorTable(const AnchorTable *pA, FILE *fp, int32_t NumBlanks);
int16_t dumpDeviceTable(const DeviceTable *pDev, FILE *fp, int32_t NumBlanks);
int16_t dumpGposCursivePosFormat1Subtable(const SubTableStruct *pSTS, FILE *fp);
int16_t dumpMarkToBase(const SubTableStruct *pSTS, FILE *fp);
int16_t dumpMarkToLigature(const SubTableStruct *pSTS, FILE *fp);
int16_t dumpContextualPositioningSubtable(const SubTableStruct *pSTS, FILE *fp);
int16_t dumpPosClassSetTable(const PosClassSetTable *p, FILE *fp, int32_t NumBlanks);
int16_t dumpPosClassRuleTab(const PosClassRuleTab *p, FILE *fp, int32_t NumBlanks);
int16_t dumpChainingContextualPositioningSubtable(const SubTableStruct *pSTS, FILE *fp);
int16_t dumpChainPosClassSetTable(const ChainPosClassSetTable *p, FILE *fp, int32_t NumBlanks);
int16_t dumpChainPosClassRuleSubTable(const ChainPosClassRuleSubTable *p, FILE *fp, int32_t NumBlanks);
// BASE: 46 when the table is missing.
struct AxisTable;
struct BaseScriptTable;
struct BaselineFormat;
int16_t ttdumpBASE(SfntDataPtr pSfnt, const char *FullName);
int16_t dumpAxisTable(const AxisTable *pAxis, FILE *pDump);
int16_t dumpBaseScriptTable(const BaseScriptTable *pBST, FILE *pDump);
int16_t dumpBaseCoordFormatx(const BaselineFormat *pBF, FILE *pDump);
// GDEF: the header and its five sections; without the table the line
// "NO GDEF TABLE PRESENT" and status 0.
struct AttachPointTable;
int16_t ttdumpGDEF(SfntDataPtr pSfnt, const char *FullName);
int16_t ttdumpAttachPointTable(const AttachPointTable *pAPT, FILE *pDump, int32_t NumBlanks);
// VORG: its lines, or "No VORG Table present" (status 0) without the table.
int16_t ttdumpVORG(SfntDataPtr pSfnt, const char *FullName);

// Embedded bitmaps. The texts of the dump statuses 0 to 57; the glyph-range
// listing writes the text of its status when a table is missing.
extern const char *const TL_Error_Text[58];
struct bitmapSizeTable;
struct sbitLineMetrics;
struct SfntEbdtTable;
// The EBLC listing with every glyph's metrics and picture from EBDT: 44
// without 'EBLC', 45 without 'EBDT' (the file is then not touched).
int16_t ttdumpEBLC(SfntDataPtr pSfnt, const char *FullName);
// The bitmaps of the glyphs first to last - 1 in every strike, each under a
// banner of its own. The file is opened first: a missing table writes its
// text as a line and returns 44 or 45.
int16_t ttdumprangeEBDT(SfntDataPtr pSfnt, const char *FullName, uint16_t first, uint16_t last);
// The bitmaps of one glyph in every strike (44/45 leave the file untouched).
int16_t ttdumpEBDT(SfntDataPtr pSfnt, const char *FullName, uint16_t glyphindex);
// Pieces of the bitmap listings, into an open file. The images are read from
// the converted EBDT table (null: no images), each checked against it: an
// image outside the table, or one in a format whose layout the listing does
// not read (small metrics or composite under index format 1), gets the note
// line in place of its metrics and picture.
void eblcdumpstrike(const bitmapSizeTable *pBST, const SfntEbdtTable *pEbdt, FILE *pDump);
void eblcdumpmetrics(const sbitLineMetrics *pLM, FILE *pDump);
void ebdtdumpstrike(const bitmapSizeTable *pBST, const SfntEbdtTable *pEbdt, uint16_t glyphindex, FILE *pDump);
// The picture of a bitmap, bit-aligned or with byte-aligned rows: a line end,
// then per row 16 blanks, "*" or "." per pixel and a line end, then 16 blanks
// that no line end follows. The caller makes sure the bits are there.
void ebdtdspbits(const uint8_t *pbufdt, uint8_t width, uint8_t height, FILE *pDump);
void ebdtdspbits8(const uint8_t *pbufdt, uint8_t width, uint8_t height, FILE *pDump);
// *black = bit ibit (counted from 1, most significant bit of a byte first).
void ebdtgetbit(const uint8_t *bb, uint32_t ibit, uint32_t *black);
