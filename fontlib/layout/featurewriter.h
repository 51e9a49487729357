// The feature file writer: the GSUB, GPOS, GDEF, BASE and name content of a
// font written as text in OpenType feature file syntax, and the flat forms of
// coverages and class definitions that the writers walk.
//
// Files: expandclassdef (coverage and class definition expansions and their
// diagnostic dumps), writefeaturefileheader (the comment header),
// scriptlist2fea (the languagesystem pairs), filldetails (lookup and feature
// details, the feature blocks), gsub2fea (GSUB lookup blocks), gpos2fea
// (GPOS lookup blocks, contextual GPOS lookups and the class definition lines
// shared with GSUB), line_buffer (the class member listings), gdef2fea,
// base2fea, name2fea (the GDEF, BASE and name blocks).
//
// The export calls, for a font with both layout tables:
//   fill_language_system_table, FillDetails, FillScriptDetails (GPOS, GSUB);
//   WriteFeatureFileHeader; merge_plan_sys_tables and
//   print_language_system_table_to_file; for GPOS, then GSUB:
//   update_language_system_flag, gpos2fea / gsub2fea, dumpFeatureDetails,
//   FreeLookupDetails, freeFeatureDetails; then gdef2fea, base2fea, name2fea.
//
// All text goes to a FILE* the caller opened (and checks with ferror); the
// writers never close it. Progress notes go through ttMessage, diagnostics
// through ttErrorMessage; font data that cannot be written (indices and
// glyph ids past their counts, formats without a writer) leaves a comment in
// the file and one "[WARNING] " message.
//
// Glyph names: psnames holds NumGlyphs names indexed by glyph id; a glyph id
// at or past NumGlyphs, or with a null entry, is never used as an index.
#pragma once
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "feaglyphname.h"
#include "glyphnames.h"
#include "ttgsub.h"
#include "ttlayout.h"

struct SfntGdefTable;
struct SfntBaseTable;
struct SfntNamingTab;
struct ValueRecord;
struct AnchorTable;
struct DeviceTable;
struct SubTableStruct;
struct PosClassSetTable;
struct PosClassRuleTab;
struct ChainPosClassSetTable;
struct ChainPosClassRuleSubTable;
struct AxisTable;
struct BaseScriptTable;
struct BaselineFormat;
struct SfntNameRecord;

// ---------------------------------------------------------------- coverage and class definitions

// Flat class definition: the listed glyphs with their classes, the class-0
// glyphs of the font (every id below the glyph count not listed with a class
// other than 0: a glyph listed with class 0 is in class 0) and the
// class-0 glyphs a coverage also holds. One zynmalloc block owned by the
// caller together with its arrays (FreeExpClassDefTab).
struct ExpClassDefTab {
    int32_t numGIDs;
    int32_t ClassMax;
    uint16_t *gidarr;
    uint16_t *classarr;
    int32_t numGIDsClass0;
    uint16_t *gidarrzero;
    int32_t numGIDsClass0AndCovTab;
    uint16_t *gidarrzeroandcovtab;
};

// The glyph ids of a coverage in its order (duplicates kept), length in
// *NumVals; null with length 0 for a null coverage, another format, an
// empty one or no memory.
uint16_t *ExpandCoverageTable(const CoverageTable *pCoverage, int32_t *NumVals);
// NumGlyphs -1 leaves out the class-0 list. Null for a format other than 1
// or 2, or without memory.
ExpClassDefTab *ExpandClassDefinitionTable(uint16_t ClassDefFormat, const void *pClassDefTab, int32_t NumGlyphs);
ExpClassDefTab *ExpandClassDefinitionTableFormat1(const ClassDefFormat1Table *CDTF1);
ExpClassDefTab *ExpandClassDefinitionTableFormat2(const ClassDefFormat2Table *CDF2T);
// Fills the class-0 glyphs that the coverage holds, in coverage order.
// 0, or 7002 without memory (the list then stays empty).
int32_t ClassDefAndCoverageTable(ExpClassDefTab *pex, const CoverageTable *pcoverage);
void FreeExpClassDefTab(ExpClassDefTab **ppex);

// Diagnostic dumps (not called by the export).
int32_t dumpCoverageTableIndent2fea(const CoverageTable *pCoverage, const char *const *psnames, FILE *pDump,
                                    int32_t NumBlanks);
int32_t dumpCoverageTableWithNames(const CoverageTable *pCoverage, const char *const *psnames, FILE *pDump);
int32_t ListCoverageTableWithNames(const CoverageTable *pCoverage, const char *const *psnames);
int32_t dumpClassDefinitionTableIndent2fea(uint16_t ClassFormat, const void *pClassDefTab, FILE *pDump,
                                           int32_t NumBlanks);
int32_t dumpClassDefinitionTableIndentWithNames2fea(uint16_t ClassFormat, const void *pClassDefTab,
                                                    const char *const *psnames, FILE *pDump, int32_t NumBlanks);
int32_t dumpClassDefTabIndent2fea(const void *pCDT, const char *const *psnames, FILE *pDump, int32_t NumBlanks);

// ---------------------------------------------------------------- language systems

struct LANGUAGE_SYSTEM {
    char script[5];
    char language[5];
};

struct LANGUAGE_SYSTEM_TABLE {
    int32_t num_language_systems;
    LANGUAGE_SYSTEM *plansys;
};

int32_t fill_language_system_table(LANGUAGE_SYSTEM_TABLE *plst, const ScriptListTable *pScriLisTab);
// 0 when the pair is there already (or cannot be added), else the new count.
int32_t insert_script_language_pair(LANGUAGE_SYSTEM_TABLE *plst, const char *script, const char *language);
// A new table (zynmalloc; free_plansys_table, then free) or null without memory.
LANGUAGE_SYSTEM_TABLE *merge_plan_sys_tables(const LANGUAGE_SYSTEM_TABLE *pgsub, const LANGUAGE_SYSTEM_TABLE *pgpos);
void print_language_system_table_to_file(FILE *pDump, const LANGUAGE_SYSTEM_TABLE *plst);
int script_language_pair_compare(const void *a, const void *b);
void sort_language_system_table(LANGUAGE_SYSTEM_TABLE *plst);
int32_t langsys_tables_equal(const LANGUAGE_SYSTEM_TABLE *a, const LANGUAGE_SYSTEM_TABLE *b);
void free_plansys_table(LANGUAGE_SYSTEM_TABLE *plst);
void print_language_system_table(const LANGUAGE_SYSTEM_TABLE *plst);
void print_plansys_table(const LANGUAGE_SYSTEM_TABLE *plst);

// Tag as 4 characters and a zero byte, most significant byte first.
void feaTagText(uint32_t tag, char out[5]);

// ---------------------------------------------------------------- lookup and feature details

struct ScriptTags {
    char tag[5];
};

struct LookupInfo {
    int32_t LookupType;
    int32_t LookupFlag;
    int32_t SubTableCount;
    char LookupTypeString[80];
    int32_t lTag;
    char is_used_for_feature[5];
    int32_t NumScriptTags;
    ScriptTags *scripttags;
    // The GDEF table whose mark attachment classes and mark glyph sets the
    // lookup flags name (setLookupDetailsGdef), or null.
    const SfntGdefTable *pGdef;
};

struct LookupDetails {
    int32_t NumLookups;
    int32_t gsub_or_gpos; // 1 GSUB, 2 GPOS
    LookupInfo *lookupinfo;
};

struct LanguageInfo {
    char language_tag[5];
    int32_t NumLookupIndices;
    uint16_t *LookupIndices;
    int32_t required; // 1: the feature is the language system's required feature
};

struct ScriptInfo {
    char script_tag[5];
    int32_t NumLanguages;
    LanguageInfo *language_info;
};

struct FeatInfo {
    char feature_tag[5];
    int32_t is_registered_in_all_languagesystems;
    int32_t NumScripts;
    ScriptInfo *script_info;
};

struct FeatureDetails {
    int32_t gsub_or_gpos;
    int32_t NumFeatures;
    FeatInfo *FeatureInfo;
    // The table's feature list and the font's name table, for the UI names
    // of the feature blocks (setFeatureDetailsNames); null: none written.
    const FeatureListTable *pFeatLisTab;
    const SfntNamingTab *pName;
    // The language systems the file declares (update_language_system_flag):
    // 'aalt' takes the lookups of these systems.
    const LANGUAGE_SYSTEM_TABLE *pDeclared;
};

int32_t FillDetails(const FeatureListTable *pFeatLisTab, const LookupListTable *pLookLisTab,
                    const ScriptListTable *pScriLisTab, LookupDetails *pld);
void FreeLookupDetails(LookupDetails **ppld);
// Gives every lookup of the details the GDEF table of the font (null: none):
// its flags then name their mark attachment class and mark filtering set.
void setLookupDetailsGdef(LookupDetails *pld, const SfntGdefTable *pGdef);
void dumpDetails(const LookupDetails *pld);

int32_t FillScriptDetails(FeatureDetails *pfd, const ScriptListTable *pScriLisTab, const FeatureListTable *pFeatLisTab,
                          LANGUAGE_SYSTEM_TABLE *plst, int32_t NumBlanks, FILE *pDump);
int32_t FillScriptTable(FeatureDetails *pfd, const ScriptRecord *pSR, const FeatureListTable *pFeatLisTab);
int32_t FillDefaultLangSysTable(FeatureDetails *pfd, const char *script, const LangSysTable *pLST,
                                const FeatureListTable *pFeatLisTab);
int32_t FillLangSysTable(FeatureDetails *pfd, const char *script, const char *language, const LangSysTable *pLST,
                         const FeatureListTable *pFeatLisTab);
// 0, or -1 for an index past the feature count.
int32_t feature_tag(const FeatureListTable *pFeatLisTab, int32_t index, char tag[5]);
// A new array (zynmalloc) of the feature's lookup indices; null for none.
uint16_t *feature_lookups(const FeatureListTable *pFeatLisTab, int32_t index, int32_t *count);
int32_t insert_feature(FeatureDetails *pfd, const char *feature, const char *script, const char *language,
                       int32_t count, const uint16_t *indices);
int32_t update_language_system_flag(const LANGUAGE_SYSTEM_TABLE *pmerged, FeatureDetails *pfd);
void dumpFeatureDetails(const FeatureDetails *pfd, const LookupListTable *pLookLisTab, const char *const *psnames,
                        int32_t NumGlyphs, FILE *pDump);
void freeFeatureDetails(FeatureDetails **ppfd);
// Gives the feature blocks the UI names of their features: a feature of
// the list whose parameters name strings of the name table (ss01-ss20
// UINameID; cv01-cv99 label, tooltip, sample text and parameter labels,
// with their characters) gets a featureNames or cvParameters block with
// the Macintosh and Windows records of those names.
void setFeatureDetailsNames(FeatureDetails *pfd, const FeatureListTable *pFeatLisTab, const SfntNamingTab *pName);
// The name IDs those blocks hold (the name block leaves them out: a
// compiler gives the names of a featureNames block ids of its own).
std::vector<uint16_t> feaFeatureNameIds(const FeatureDetails *pfd);

// ---------------------------------------------------------------- what a file registers

// A language system as texts: script and language tags without the
// blanks that pad them to four characters ("latn", "TRK"; a blank before a
// tag, which a feature file does not keep, goes too).
typedef std::pair<std::string, std::string> FeaLangSys;
// A tag as such a text.
std::string feaTagName(uint32_t tag);

// A feature of a language system as a feature file registers it: its
// lookups (lookup list indexes, ascending; none for 'aalt', whose rules a
// compiler builds lookups of its own for, and for 'size'), and whether it
// is the system's required feature.
struct FeaPlanFeature {
    std::vector<uint16_t> lookups;
    bool required = false;
    bool operator==(const FeaPlanFeature &o) const { return lookups == o.lookups && required == o.required; }
};
// A GSUB's or GPOS's language systems with their features, and the lookups
// the contextual rules of each lookup call.
struct FeaLayoutPlan {
    std::map<FeaLangSys, std::map<std::string, FeaPlanFeature>> systems;
    std::map<uint16_t, std::vector<uint16_t>> calls;
};
// What a table gives a feature file to register: the language systems of
// its script list whose tags a file holds, each with the features whose
// tags it holds and that have a lookup of subtables (the writers write
// none else; 'size' with its parameters); a system of no such feature is
// not in it (feaFeaturelessSystems). calls: every lookup of subtables with
// the lookups of subtables its rules name (the context subtables the
// model does not hold read from the bytes FeaLayoutTableBytes gives).
FeaLayoutPlan feaFontLayoutPlan(const SfntLayoutTable *t, bool gsub, bool withCalls = true);

// A language system of a table's script list that registers no feature a
// file can hold: a feature file registers a system only through a
// feature. loss: a shaper takes another system's features for its text
// once it is gone (the script's default system for a language, or, for a
// script, the first of the scripts a shaper falls back to (the Indic
// script of old for a new one such as mlm2, DFLT, dflt, latn) the table
// still has), so the file shapes otherwise; else nothing is lost.
struct FeaFeatureless {
    FeaLangSys system;
    bool loss = false;
};
std::vector<FeaFeatureless> feaFeaturelessSystems(const SfntLayoutTable *t, const FeaLayoutPlan &plan);

// The languagesystem section of an exported file, written: the systems
// that the tables' features register (GSUB's first, then GPOS's, DFLT
// first), where a feature that a file registers in every declared system
// ('aalt', a 'size' with parameters) leaves only the systems that every
// such feature holds (else a table would gain systems, and those features
// systems they lack); then a comment for each
// featureless system (feaFeaturelessSystems), a warning and a count
// (FEA_OMITTED_LANGSYS) for each that is a loss. Returns the declared
// systems (zynmalloc; free_plansys_table, then free), which
// update_language_system_flag takes; null without memory. Either table may
// be absent (null table and details).
LANGUAGE_SYSTEM_TABLE *feaWriteLanguageSystems(FILE *pDump, const SfntLayoutTable *gsub, const FeatureDetails *gsubFeatures,
                                               const SfntLayoutTable *gpos, const FeatureDetails *gposFeatures);

// ---------------------------------------------------------------- what the writers leave out

// The kinds of font data a writer leaves out of the feature file (what the
// syntax cannot hold, or damaged data), each with a comment where it stood
// and a "[WARNING] " message. That message goes to ttMessageAt with the
// status feaOmissionStatus(kind) and the number of items in the offset, so
// that the export counts what its file lacks (rules that can never match,
// left out as well, count nothing).
enum FeaOmission : int16_t {
    FEA_OMITTED_RULES,
    FEA_OMITTED_SUBTABLES,
    FEA_OMITTED_LOOKUPS,  // lookups a feature names
    FEA_OMITTED_FEATURES, // features a language system names
    FEA_OMITTED_LANGSYS,  // scripts and language systems
    FEA_OMITTED_CLASSES,
    FEA_OMITTED_GLYPHS,   // members of classes
    FEA_OMITTED_FLAGS,    // mark attachment types and mark filtering sets of lookup flags
    FEA_OMITTED_NAMES,    // name records
    FEA_OMITTED_VALUES,   // parts of BASE coordinates
    FEA_OMITTED_DAMAGED,  // rules of damaged data (a ligature of no components)
    FEA_OMITTED_SELF_CALLS, // contextual rules calling their own lookup
    FEA_OMITTED_CYCLES,   // contextual rules closing a cycle of lookups that call each other
    FEA_OMISSION_KINDS
};
constexpr int16_t feaOmissionStatus(FeaOmission kind)
{
    return int16_t(-100 - int16_t(kind));
}
// The kind a message status reports, or -1 for a status of no omission.
inline int feaOmissionOf(int16_t status)
{
    const int k = -100 - status;
    return k >= 0 && k < FEA_OMISSION_KINDS ? k : -1;
}
// What count items of a kind are called: "rules", "1 rule" is "rule".
const char *feaOmissionWords(FeaOmission kind, uint32_t count);

// ---------------------------------------------------------------- glyph names

// The longest glyph name a feature file holds.
constexpr size_t FEA_MAX_GLYPH_NAME = kFeaMaxGlyphName;
// The names a feature file writes for a font's glyph names (the import's
// glyph-name list holds them too): each name a feature file cannot hold
// (empty, a control character, a space, "}" or another character outside
// the syntax of feaglyphname.h, a leading digit, over 63 characters) and
// each glyph after the first of a name several glyphs share become "glyph"
// and the glyph id in five digits (the name fontTools gives a glyph without
// one), with ".1", ".2" ... added when the list holds that name already.
GlyphNameSubstitutes feaGlyphNameSubstitutes(const char *const *psnames, int32_t NumGlyphs);
// Replaces those names in a list of malloc'ed glyph names: a warning names
// each glyph of a name the syntax cannot hold and its new name, one warning
// lists the glyphs of repeated names. A null entry stays. The number of
// names replaced; made, when given, receives the substitutes.
int32_t feaReplaceUnwritableNames(char **psnames, int32_t NumGlyphs, GlyphNameSubstitutes *made = nullptr);

// ---------------------------------------------------------------- header

int32_t WriteFeatureFileHeader(FILE *pDump, const LookupDetails *pldGpos, const FeatureDetails *pfdGpos,
                               const LookupDetails *pldGsub, const FeatureDetails *pfdGsub, const char *fontfile,
                               char *creator, char *psname, char *version, char *copyright);
void remove_returns(char *text);

// ---------------------------------------------------------------- table bytes

// The bytes of the GSUB (gsub) or GPOS table that the next gsub2fea or
// gpos2fea calls write, given while the object lives: they must be the
// bytes the table model was read from (an unedited table). The writers read
// from them the context subtables of formats 1 and 3 and the chaining
// context subtables of format 1, which the model does not hold; without
// them such subtables are left out with a comment and a warning.
class FeaLayoutTableBytes
{
public:
    FeaLayoutTableBytes(bool gsub, const uint8_t *bytes, uint32_t length);
    ~FeaLayoutTableBytes();
    FeaLayoutTableBytes(const FeaLayoutTableBytes &) = delete;
    FeaLayoutTableBytes &operator=(const FeaLayoutTableBytes &) = delete;

private:
    bool m_gsub;
};

// ---------------------------------------------------------------- GSUB

int32_t gsub2fea(const SfntLayoutTable *pSfntGsub, FILE *pDump, const char *const *psnames, int32_t NumGlyphs,
                 const LookupDetails *pld, int32_t print_language_system_flag);
int32_t dumpLookupListTableGSUB2fea(const LookupListTable *pLookupListTable, const char *const *psnames,
                                    int32_t NumGlyphs, const LookupDetails *pld, int32_t print_language_system_flag,
                                    FILE *pDump);
void dumpLookupTableGSUB2fea(int32_t lookup_number, const LookupListTable *pLookupListTable,
                             const LookupTable *pLookupTable, int32_t NumGlyphs, const LookupInfo *pli,
                             const char *const *psnames, FILE *pDump);
void dumpLookupTableGSUBaalt2fea(int32_t lookup_number, const LookupListTable *pLookupListTable,
                                 const LookupTable *pLookupTable, const char *const *psnames, int32_t NumGlyphs,
                                 FILE *pDump);
// The rules of an 'aalt' block of these lookups: each glyph's alternates,
// as the lookups give them in their order (the first subtable of a lookup
// covering a glyph deciding), as one rule "sub \\g from [...];" ("sub \\g
// by \\a;" for one alternate of single substitutions only), so that the
// compiled 'aalt' has the font's alternate sets; a comment and a warning
// for the subtables of other types.
void feaWriteAaltRules(const LookupListTable *pLookupListTable, const uint16_t *lookups, size_t count,
                       const char *const *psnames, int32_t NumGlyphs, FILE *pDump);
// True when the 'aalt' lookups of some language systems (one list of
// lookups a system) give one glyph other alternates than those of another
// system do: one 'aalt' of them all cannot give each system its own.
// (Systems whose lookups give alternates of glyphs of their own, as of
// their scripts' letters, do not differ so.)
bool feaAaltAlternatesDiffer(const LookupListTable *pLookupListTable,
                             const std::vector<std::vector<uint16_t>> &systems);
// True when the 'aalt' rules of the lookups give some glyph its alternates
// out of glyph id order (the compilers differ there: feaLib sorts them by
// glyph id, makeotfexe keeps the order written).
bool feaAaltOrderDiffers(const LookupListTable *pLookupListTable, const uint16_t *lookups, size_t count);
// True when a glyph alone shapes otherwise under the compilers' 'aalt' of
// these lookups than under the lookups as the font applies them, one after
// the other: makeotfexe and feaLib make one single substitution of the
// glyphs of one alternate, applied before one alternate substitution of the
// others (feaLib with the alternates in glyph id order), so an alternate
// that has an alternate of its own is substituted again (or no more) where
// the font's order does otherwise.
bool feaAaltChainDiffers(const LookupListTable *pLookupListTable, const uint16_t *lookups, size_t count);
// The subtable writers; lookup and subtable numbers name the warnings.
void dumpSubTableSingle2fea(const SubTableStruct *pSubTableStruct, const char *const *psnames, int32_t NumGlyphs,
                            FILE *pDump);
int32_t dumpSubTableMultiple2fea(const SubTableStruct *pSubTableStruct, const char *const *psnames,
                                 int32_t NumGlyphs, FILE *pDump);
void dumpSubTableAlternate2fea(const SubTableStruct *pSubTableStruct, const char *const *psnames, int32_t NumGlyphs,
                               FILE *pDump);
void dumpSubTableLigature2fea(const SubTableStruct *pSubTableStruct, const char *const *psnames, int32_t NumGlyphs,
                              FILE *pDump);
void dumpSubTableContext2fea(int32_t lookup_number, int32_t subtable_number, const LookupListTable *pLookupListTable,
                             const SubTableStruct *pSubTableStruct, int32_t NumGlyphs, const char *const *psnames,
                             FILE *pDump);
void dumpSubTableChainingContext2fea(int32_t lookup_number, int32_t subtable_number,
                                     const LookupListTable *pLookupListTable, const SubTableStruct *pSubTableStruct,
                                     int32_t NumGlyphs, const char *const *psnames, FILE *pDump);
void dumpSubTableExtension2fea(int32_t lookup_number, int32_t subtable_number, const LookupListTable *pLookupListTable,
                               const SubTableStruct *pSubTableStruct, int32_t NumGlyphs, const char *const *psnames,
                               FILE *pDump);
int32_t dumpSequenceTable2fea(const SequenceTable *pst, const char *const *psnames, int32_t NumGlyphs, FILE *pDump);
int32_t dumpChainContextSubstFormat2SubTab2fea(int32_t lookup_number, int32_t subtable_number,
                                               const LookupListTable *pLookupListTable,
                                               const ChainContextSubstFormat2SubTab *pCCS, int32_t NumGlyphs,
                                               const char *const *psnames, FILE *pDump);
int32_t dumpGsubLookupTarget2fea(const LookupTable *pLookupTable, const char *const *psnames, int32_t NumGlyphs,
                                 FILE *pDump);

// Diagnostics outside the export.
int32_t dumpAllLookupsTypeAndFormat2fea(const LookupListTable *pLookupListTable, const char *string);
int32_t dumpScriptListTable2fea(const ScriptListTable *pScriLisTab, const FeatureListTable *pFeatureListTable,
                                FILE *pDump);
int32_t dumpSubstClassSetTable2fea(const SubClassSetTab *pSubClassSetTab, FILE *pDump, int32_t NumBlanks);
int32_t dumpSubstClassRuleTab2fea(const SubClassRuleTab *pSubClassRuleTab, FILE *pDump, int32_t NumBlanks);
int tagcmp(const void *p1, const void *p2);

// ---------------------------------------------------------------- class definition lines (gpos2fea)

// "    @cc_L_S_w_0 = [...];" (class 0: the glyphs outside the definition),
// then classes 1 to ClassMax; five names a line.
void DumpExpandedClassTable(const ExpClassDefTab *pex, int32_t lookup_number, int32_t subtable_number,
                            const char *description, const char *const *psnames, int32_t NumGlyphs, FILE *pDump);

// ---------------------------------------------------------------- GPOS (gpos2fea)

// The GPOS lookup blocks: lookups no feature names first, then the others,
// each after the lookups its rules name; "#***** Done. ******" at the end.
int32_t gpos2fea(const SfntLayoutTable *pSfntGpos, FILE *pDump, int32_t NumGlyphs, const char *const *psnames,
                 const LookupDetails *pld, int32_t print_language_system_flag);
int32_t dumpLookupListTableGPOS2fea(const LookupListTable *pLookupListTable, const char *const *psnames,
                                    int32_t NumGlyphs, const LookupDetails *pld, int32_t print_language_system_flag,
                                    FILE *pDump);
void dumpLookupTableGPOS2fea(int32_t lookup_number, const LookupListTable *pLookupListTable,
                             const LookupTable *pLookupTable, const LookupInfo *pli, int32_t NumGlyphs,
                             const char *const *psnames, FILE *pDump);
// The subtable writers (lookup and subtable numbers name classes and warnings).
int32_t dumpSingleAdjPosSubTab2fea(int32_t lookup_number, int32_t subtable_number, const SubTableStruct *pSubTableStruct,
                                   const char *const *psnames, int32_t NumGlyphs, FILE *pDump);
int32_t dumpPairAdjustmentPosSubTab2fea(int32_t lookup_number, int32_t subtable_number,
                                        const SubTableStruct *pSubTableStruct, int32_t NumGlyphs,
                                        const char *const *psnames, FILE *pDump);
int32_t dumpGposCursivePosFormat1Subtable2fea(int32_t lookup_number, int32_t subtable_number,
                                              const SubTableStruct *pSubTableStruct, int32_t NumGlyphs,
                                              const char *const *psnames, FILE *pDump);
// marktobase_or_marktomark: 1 mark to base, 2 mark to mark.
int32_t dumpMarkToBase2fea(int32_t lookup_number, int32_t subtable_number, const SubTableStruct *pSubTableStruct,
                           int32_t marktobase_or_marktomark, int32_t NumGlyphs, const char *const *psnames,
                           FILE *pDump);
int32_t dumpMarkToLigature2fea(int32_t lookup_number, int32_t subtable_number, const SubTableStruct *pSubTableStruct,
                               int32_t NumGlyphs, const char *const *psnames, FILE *pDump);
int32_t dumpGposSubTableExtension2fea(int32_t lookup_number, int32_t subtable_number,
                                      const LookupListTable *pLookupListTable, const SubTableStruct *pSubTableStruct,
                                      int32_t NumGlyphs, const char *const *psnames, FILE *pDump);
int32_t dumpContextualPositioningSubtable2fea(int32_t lookup_number, int32_t subtable_number,
                                              const LookupListTable *pLookupListTable,
                                              const SubTableStruct *pSubTableStruct, int32_t NumGlyphs,
                                              const char *const *psnames, FILE *pDump);
int32_t dumpChainingContextualPositioningSubtable2fea(int32_t lookup_number, int32_t subtable_number,
                                                      const LookupListTable *pLookupListTable,
                                                      const SubTableStruct *pSubTableStruct, int32_t NumGlyphs,
                                                      const char *const *psnames, FILE *pDump);

// Value records from the packed values of a value format: "<%d %d %d %d>"
// (XPlacement, YPlacement, XAdvance, YAdvance; 0 for one not announced).
void dumpValueRecord2feaNew(uint16_t ValueFormat, const int16_t *Val, FILE *pDump);
// 1 when the four placement and advance values announced are all 0.
int32_t isValueRecordZero(uint16_t ValueFormat, const int16_t *Val);
// Each announced value (devices included) as "%d;\n" (not called by the export).
void DumpValueRecord2fea(FILE *pDump, const char *prefix, uint16_t ValueFormat, const ValueRecord *pV);
// The anchor as it stands in a rule and a blank: "<anchor %d %d> ", format 2
// "<anchor %d %d contourpoint %d> " (the rule writers put the device texts of
// a format 3 anchor into a comment line before the rule).
void dumpAnchorTable2fea(const AnchorTable *pAnchor, FILE *pDump, int32_t NumBlanks);
// " <device NULL>", or " <device " with "size delta" pairs separated by "," and ">".
void dumpDeviceTable2fea(const DeviceTable *pDevice, FILE *pDump, int32_t NumBlanks);

// Class members: classnum -1 the class-0 glyphs the coverage holds, 0 the
// class-0 glyphs, else the glyphs listed with that class, in listing order.
void DumpClassMembers(const ExpClassDefTab *pex, int32_t classnum, const char *const *psnames, int32_t NumGlyphs,
                      FILE *pDump);
int32_t NumberOfClassMembers(const ExpClassDefTab *pex, int32_t classnum);
// The glyph id of a member; 0 with a message when there is none.
uint16_t ClassMember(const ExpClassDefTab *pex, int32_t classnum, int32_t member);

// The line buffer of the listings (line_buffer): items " \name", a new line
// of eight blanks once the line holds more than 80 characters.
void init_zeile();
void store_name(const char *name, FILE *pDump);
void flush_zeile(FILE *pDump);

// Structure listings of contextual positioning (not called by the export).
int32_t dumpPosClassSetTable2fea(const PosClassSetTable *pPosClassSetTab, const char *const *psnames, FILE *pDump,
                                 int32_t NumBlanks);
int32_t dumpPosClassRuleTab2fea(const PosClassRuleTab *pPosClassRuleTab, const char *const *psnames, FILE *pDump,
                                int32_t NumBlanks);
int32_t dumpChainPosClassSetTable2fea(const ChainPosClassSetTable *pChainPosClassSetTable, FILE *pDump,
                                      int32_t NumBlanks);
int32_t dumpChainPosClassRuleSubTable2fea(const ChainPosClassRuleSubTable *pChainPosClassRuleSubTable, FILE *pDump,
                                          int32_t NumBlanks);

// ---------------------------------------------------------------- GDEF, BASE, name

// The GDEF mark attachment classes and mark glyph sets as glyph classes
// "@GDEF_MarkAttachClass_%d" (class 1 on) and "@GDEF_MarkFilteringSet_%d"
// (set 0 on), those that hold a glyph a feature file can name: a feature
// file holds them only through the lookup flags that name them
// ("lookupflag MarkAttachmentType @c;", "UseMarkFilteringSet @s;"), so they
// are written before the lookup blocks.
void gdefMarkClasses2fea(const SfntGdefTable *pGdef, FILE *pDump, int32_t NumGlyphs, const char *const *psnames);
// The glyphs of mark attachment class k (from 1), or of mark glyph set k
// (from 0) with sets, that a feature file can name (with all, every one),
// in glyph order.
std::vector<uint16_t> gdefMarkClassGlyphs(const SfntGdefTable *pGdef, bool sets, int32_t k, int32_t NumGlyphs,
                                          const char *const *psnames, bool all = false);

// Glyph classes @SIMPLE, @LIGATURES, @MARKS, @COMPONENT and the GDEF block
// (GlyphClassDef, Attach, LigatureCaretByPos, LigatureCaretByIndex).
void gdef2fea(const SfntGdefTable *pGdef, FILE *pDump, int32_t NumGlyphs, const char *const *psnames);
// The same glyph classes and a GDEF block of GlyphClassDef alone, for a
// file without the GDEF table whose lookups rely on the classes
// (feaTablesNeedGlyphClasses): a compiler would infer others from the
// rules. Nothing for a GDEF without glyph classes.
void gdefGlyphClasses2fea(const SfntGdefTable *pGdef, FILE *pDump, int32_t NumGlyphs, const char *const *psnames);
// Whether the lookups of the tables (either may be null) rely on glyph
// classes: a lookup flag that skips glyphs by class or names mark classes
// or sets, or a GPOS mark attachment.
bool feaTablesNeedGlyphClasses(const SfntLayoutTable *gsub, const SfntLayoutTable *gpos);
// The BASE block (base tags and script records of both axes).
void base2fea(const SfntBaseTable *pBase, FILE *pDump, int32_t NumGlyphs, const char *const *psnames);
void dumpAxisTable2fea(const char *prefix, const AxisTable *pAxis, FILE *pDump);
// The coordinates of a base script's values.
void dumpBaseScriptTable2fea(const BaseScriptTable *pBaseScript, FILE *pDump);
void dumpBaseCoordFormatx2fea(const BaselineFormat *pFormat, FILE *pDump);
// The name block: records of platforms 1 and 3 as nameid statements, a
// comment for any other platform and for a record whose ids a feature file
// cannot hold (feaNameRecordWritable). Nothing without a model or a file.
void name2fea(const SfntNamingTab *pName, FILE *pDump);
// The same without the records of the name IDs skip (feaFeatureNameIds).
void name2feaSkipping(const SfntNamingTab *pName, FILE *pDump, const std::vector<uint16_t> &skip);
void write_string_attributes(const SfntNameRecord *pRecord, FILE *pDump);
// Whether a feature file holds a name record's ids, as the statement
// parser and the compilers take them: name id 0 to 32767, Macintosh (1)
// encodings 0 to 32 and languages 0 to 150, Windows (3) encodings 0 to 6
// and 10 and languages 0 to 0x7FFF. A record of others (a Macintosh record
// of language 1033, as some fonts hold) is left out with its ids.
bool feaNameRecordWritable(const SfntNameRecord &r);
void write_macintosh_string(const SfntNameRecord *pRecord, FILE *pDump);
void write_windows_string(const SfntNameRecord *pRecord, FILE *pDump);
