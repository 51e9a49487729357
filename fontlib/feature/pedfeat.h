// Statement parser for feature files (OpenType feature file syntax).
//
// The parser compiles nothing: it reports every statement it recognises,
// with the exact range of text it spans, to a callback of its client, so an
// editor can find which statement lies where, select it, parse it again or
// rewrite it. Files of the family:
//   pedfeat_zynlib.cpp   file context (texts, string table, parse states),
//                        statement lists and their orders, dumps, recorded
//                        errors, include resolution for clients
//   pedfeat_hotconv.cpp  initialisation, callback table, messages and
//                        syntax reports, token display names
//   pedfeatscan.cpp      the scanner: eight modes, token attributes
//   pedfeatgram.cpp      the grammar: one recursive-descent function per rule,
//                        syntax errors resynchronise at the rule's follow set
//   pedfeatint.h         what the three share (process-wide parser state)
//   pedstmtlistfuncs.cpp statement selections, filters, comparison
//   pedglyphclass.cpp    glyph classes: elements, expansion, writing
//   pedpairpos.cpp       pair-positioning lists and runs
//
// Outside input: a file or text over 64 MB is refused (push result 3), a
// context holds at most 256 MB of text, one parse reports at most 4,194,304
// statements and 1,000 syntax or lexical errors and then stops (result 4).
// The parser itself reads no included file; ped_ctx_parse_includes resolves
// them inside a root folder. One parse at a time (process-wide state).
#pragma once
#include <cstdarg>
#include <cstddef>
#include <cstdint>

#include "string2sid.h"
#include "ttgposlist.h"
#include "ttlayoutlist.h"
#include "structedit.h"
#include "zynstring.h"

// Statement types (PedStmt::type).
enum {
    PED_NONE = 0,
    PED_INCLUDE = 1,
    PED_TABLE = 2,
    PED_FEATURE = 3,
    PED_LOOKUP_STANDALONE = 4,
    PED_LOOKUP_FEATURE = 5,
    PED_LOOKUP_USE = 6,
    PED_LANGSYS = 7,
    PED_GCLASS_ASSIGN = 8,
    PED_MARK_STATEMENT = 9,
    PED_SUBST = 10,
    PED_SUBST_BY = 11,
    PED_SUBST_FROM = 12,
    PED_RSUB = 13,
    PED_POS = 14,
    PED_POS_SINGLE = 15,
    PED_POS_PAIR = 16,
    PED_GLYPH = 17,
    PED_GCLASS = 18,
    PED_GCLASS_REF = 19,
    PED_GRANGE = 20,
    PED_VALUE_A = 21,
    PED_VALUE_B = 22,
    PED_METRIC = 23,
    PED_TAG = 24,
    PED_LOOKUPFLAG = 25,
    PED_SCRIPT = 26,
    PED_LANGUAGE = 27,
    PED_STATEMENT = 28,
    // Statements of the feature file syntax beyond the types above:
    PED_VALUE_RECORD_DEF = 29, // valueRecordDef; sid: its name
    PED_ANCHOR_DEF = 30,       // anchorDef; sid: its name, value: its contour point (0 without)
    PED_DEVICE = 31,           // <device ...> in a value record or anchor; value: its entries (0 for NULL)
    PED_FEATURE_NAMES = 32,    // featureNames { ... };
    PED_CV_PARAMETERS = 33,    // cvParameters { ... };
    PED_ANON = 34,             // anon TAG { ... } TAG; sid: the tag
    PED_TYPE_COUNT = 35
};

// Limits on outside input.
constexpr size_t kPedMaxText = 64u * 1024u * 1024u;         // one file or text
constexpr size_t kPedMaxContextText = 256u * 1024u * 1024u; // all texts of a context
constexpr size_t kPedMaxStatements = 4194304u;             // statements of one parse
constexpr size_t kPedMaxErrors = 1000u;                    // syntax or lexical errors of one parse
constexpr int kPedMaxIncludeDepth = 16;
constexpr size_t kPedMaxIncludes = 1024;                     // included files one include walk reads
constexpr size_t kPedMaxIncludeBytes = 64u * 1024u * 1024u; // bytes of all of them together
// Glyph classes of one feature text, for the clients that expand them (the
// feature import's reductions and its compiler): the members of all class
// definitions together (references and ranges expanded), and the members
// of all expansions made (of every rule's classes).
constexpr size_t kPedMaxClassMembers = 1048576u;
constexpr size_t kPedMaxClassVisits = 134217728u;
// What the expansions of a rule cost that budget, beside its classes'
// members, before they are made: an enumerated glyph pair (enum pos) 32
// glyphs (the memory of its entry), a sequence of a ligature or multiple
// substitution over classes 128, a value record of a class pair subtable's
// matrix one.
constexpr uint64_t kPedPairCost = 32u;
constexpr uint64_t kPedSequenceCost = 128u;
constexpr size_t kPedTokenBuffer = 2000; // scanner's token text, terminator included
constexpr size_t kPedAttrText = 64;      // token attribute text, terminator included

struct PedStmt {
    int32_t type;  // statement type above
    int32_t value; // numeric value, 0 when none was set
    SISid sid;     // name in the context's string table, SI_NO_SID when none
    ZynCursor crs; // text range
};

// Statements in the order they end: the statements inside a block come
// before the block's own. `alloc` is the number of entries allocated (the
// appending of ped_stmt_select grows it geometrically; the record array
// operations keep it equal to count).
struct PedStmtList {
    size_t count;
    PedStmt *entries;
    size_t alloc;
};

struct PedFile {
    SISid sid;       // the file's name or the text's name, SI_NO_SID for an unnamed text
    ZynString *pstr; // the text, owned
};

struct PedFileList {
    size_t count;
    PedFile *entries;
};

struct pedlg_state; // saved scanner state (pedfeatint.h)

typedef int (*PedStmtFunc)(void *ctx, PedStmt *stmt);

struct PedStat {
    int32_t flags; // client flags
    void *ctx;     // client context of the statement callback
    PedStmtFunc func;
    ZynCursor rdSource;      // the text range being parsed
    uint32_t rdPosition;     // next byte to read within rdSource
    int32_t tagReturnMode;   // scanner mode after a tag
    int32_t incReturnMode;   // scanner mode after an include file name
    uint32_t incStart;       // offset of the last include keyword
    uint32_t lineStart;      // always 0
    int32_t stmtValue;       // pending value of the next statement
    SISid stmtSid;           // pending name of the next statement
    pedlg_state *dlgstate;   // scanner state saved at the push, owned
};

struct PedStatList {
    size_t count;
    PedStat *entries;
};

// One syntax, lexical or include error recorded by a parse.
struct PedError {
    SISid file;      // name of the text it lies in, SI_NO_SID when unnamed
    int32_t line;    // from 1
    int32_t column;  // from 1
    uint32_t offset; // bytes from the start of the text
    int32_t token;   // the token at the error, -1 when none
    char text[160];  // the message (without position)
    char token_text[kPedAttrText];
};

struct PedErrorList {
    size_t count;
    PedError *entries;
    size_t alloc; // entries allocated (grows geometrically)
};

struct PedFctx {
    PedStat *pstate;     // current parse state (top of states), null when no parse runs
    PedStatList states;  // stack of parse states
    PedFileList files;   // every file and text pushed, in push order
    SITable *strings;    // owned
    PedErrorList errors; // recorded errors of all parses
    size_t textBytes;    // bytes of all texts held
};

// Callback table through which scanner and grammar report to the context.
struct PedFcb {
    void (*flgset)(PedFctx *fcx, int32_t flags);
    void (*flgclr)(PedFctx *fcx, int32_t flags);
    int32_t (*incrmget)(PedFctx *fcx);
    int32_t (*tagrmget)(PedFctx *fcx);
    void (*incrmset)(PedFctx *fcx, int32_t mode, uint32_t start);
    void (*tagrmset)(PedFctx *fcx, int32_t mode);
    void (*stmtvalue)(PedFctx *fcx, int32_t value);
    void (*stmtname)(PedFctx *fcx, const char *name);
    void (*ped_statement)(PedFctx *fcx, int32_t type, uint32_t start, uint32_t size);
};
extern const PedFcb fcbDefault;

// Message callback: a piece of a message; newline is 1 on its last piece.
typedef int (*PedMsgProc)(const char *text, int newline);

// Initialisation.
int ped_init(PedMsgProc msgproc);
int ped_init_hotconv(PedMsgProc msgproc, const PedFcb *fcb);

// Context.
PedFctx *ped_ctx_alloc();
void ped_ctx_free(PedFctx **pfcx);
void ped_ctx_finish(PedFctx *fcx);
int ped_ctx_file_push(PedFctx *fcx, const char *fname);
int ped_ctx_text_push(PedFctx *fcx, const char *name, const char *text, size_t size);
// Whether a text holds nothing but white space and comments (no statement:
// a valid feature file, which the file rule, needing one item, would take
// as a syntax error at its end).
bool ped_text_blank(const char *text, size_t size);
SITable *ped_ctx_strings(PedFctx *fcx);
size_t ped_ctx_file_count(const PedFctx *fcx);
PedFile *ped_ctx_file_at(PedFctx *fcx, ptrdiff_t index);
const char *ped_ctx_file_name_at(PedFctx *fcx, ptrdiff_t index);
ZynString *ped_ctx_file_string_at(PedFctx *fcx, ptrdiff_t index);
int ped_ctx_state_push(PedFctx *fcx);
int ped_ctx_state_pop(PedFctx *fcx);

// Callback defaults.
void ped_ctx_setFlags(PedFctx *fcx, int32_t flags);
void ped_ctx_clearFlags(PedFctx *fcx, int32_t flags);
int32_t ped_ctx_incReturnMode(PedFctx *fcx);
int32_t ped_ctx_tagReturnMode(PedFctx *fcx);
void ped_ctx_setIncReturnMode(PedFctx *fcx, int32_t mode, uint32_t start);
void ped_ctx_setTagReturnMode(PedFctx *fcx, int32_t mode);
void ped_ctx_setStmtValue(PedFctx *fcx, int32_t value);
void ped_ctx_setStmtName(PedFctx *fcx, const char *name);
void ped_ctx_setStatement(PedFctx *fcx, int32_t type, uint32_t start, uint32_t size);

// Parsing. Results: 0 the parse ran (also with syntax errors); 1 a missing
// argument; 2 no parse state (or a parse already runs); the file and text
// entries 2 when the push fails, 3 when the parse can't start; 4 the parse
// stopped at the statement or error budget (what it reported stays).
int ped_ctx_parse(PedFctx *fcx, const ZynCursor *source, int32_t type, void *cctx, PedStmtFunc func);
int ped_ctx_parse_file(PedFctx *fcx, const char *fname, void *cctx, PedStmtFunc func);
int ped_ctx_parse_text(PedFctx *fcx, const char *name, const char *text, size_t size, void *cctx,
                       PedStmtFunc func);
int ped_ctx_parse_stmt(PedFctx *fcx, const PedStmt *stmt, void *cctx, PedStmtFunc func);
int ped_ctx_reparse(PedFctx *fcx, ptrdiff_t index, void *cctx, PedStmtFunc func);

// Includes for clients. The parenthesised name of an include statement is
// taken relative to the folder of the file it stands in; it must stay inside
// root (links followed; null root: the folder of the context's first file).
// ped_ctx_include_path: 0 and the path in out; 1 missing argument or not an
// include; 2 refused (absolute, outside root, too long); 3 the file can't be
// resolved. ped_ctx_parse_includes pushes and parses every included file of
// the context's files after the file that includes it, depth first, at most
// 16 deep, refusing cycles; each refusal is a recorded error. At most
// kPedMaxIncludes files of kPedMaxIncludeBytes in all are read: the include
// that passes either is a recorded error that ends the walk. cancelled, when
// given, is polled at each include (nonzero ends the walk). Result 0; 1 no
// context; 2 a parse already runs; 4 a budget ended a parse; 5 an include was
// refused or could not be read (or passed a budget of the walk); 6 cancelled.
int ped_ctx_include_path(PedFctx *fcx, const PedStmt *stmt, const char *root, char *out, size_t outsize);
int ped_ctx_parse_includes(PedFctx *fcx, const char *root, void *cctx, PedStmtFunc func,
                           int (*cancelled)(void *) = nullptr, void *cancelCtx = nullptr);
// Where an include statement stands, its statement's value: an included
// file is read as what may stand there (the statements of a feature or
// lookup block, the name entries of a featureNames or cvParameters block,
// or a whole feature file, or the entries of a table block).
enum PedIncludeContext {
    PED_INC_TOP = 0,     // top level
    PED_INC_FEATURE = 1, // feature block: statements and lookups
    PED_INC_LOOKUP = 2,  // lookup block: statements
    PED_INC_NAMES = 3,   // name entries
    // The entries of a table block, by table.
    PED_INC_BASE = 4,
    PED_INC_GDEF = 5,
    PED_INC_NAME = 6, // the name table's nameid entries
    PED_INC_OS_2 = 7,
    PED_INC_HEAD = 8,
    PED_INC_HHEA = 9,
    PED_INC_VHEA = 10,
    PED_INC_VMTX = 11,
    PED_INC_STAT = 12,
};
// ped_ctx_parse_text with the text read as the body of a block of context
// (PedIncludeContext), as an included file is.
int ped_ctx_parse_text_in(PedFctx *fcx, const char *name, const char *text, size_t size, int32_t context,
                          void *cctx, PedStmtFunc func);

// Recorded errors.
size_t ped_ctx_error_count(const PedFctx *fcx);
const PedError *ped_ctx_error_at(const PedFctx *fcx, size_t index);
// "file:line:column: text" into buf (the file "-" for an unnamed text);
// returns buf.
const char *ped_error_format(const PedFctx *fcx, const PedError *err, char *buf, size_t size);

// Statement lists.
int ped_stmt_select(void *list, PedStmt *stmt); // appends a copy to a PedStmtList
size_t ped_stmt_count(const PedStmtList *list);
PedStmt *ped_stmt_at(const PedStmtList *list, ptrdiff_t index);
ptrdiff_t ped_stmt_find_container(const PedStmtList *list, const ZynCursor *crs);
void ped_stmt_sort_by_cursor(PedStmtList *list);
size_t ped_stmt_dump(const SITable *strings, const PedStmtList *list);
void PedStmtList_init(PedStmtList *list);
void PedStmtList_exit(PedStmtList *list);
ste_info *PedStmtList_info(void *pstruct, size_t index, ste_info *pinfo, int fl);
int PedStmt_comp(const void *a, const void *b);
int PedStmtCrs_comp(const void *a, const void *b);
bool ped_type_is_subst(int32_t type);
bool ped_type_is_pos(int32_t type);

// Diagnostics.
const char *ped_type_name(int32_t type);
int ped_callback_error(int error);
void ped_ctx_dump(PedFctx *fcx);
void ped_printf(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
const char *ped_strcrs();
void ped_perror(const char *text);
const char *ped_errVA(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
// A syntax error: the bad token tok (text bad_text), the one expected token
// etok or the expected set eset (bits by token number, 3 words).
void ped_zzsyn(const char *text, int tok, const char *egroup, const uint64_t *eset, int etok, int k,
               const char *bad_text);
// The display name of a token (in a static buffer).
const char *ped_zztokenPrint(int tok);
// Sends an expected set through the message callback.
void zzedecode_msgproc(const uint64_t *eset);

// Scanner services.
uint32_t str2tag(const char *text);
const char *ped_strtag(uint32_t tag);
const char *ped_strmod();
// The name of a token number ("Invalid" for numbers outside 0 to 140).
const char *ped_token_name(int tok);
constexpr int kPedTokenCount = 141;

// ===========================================================================
// Statement selections, filters and comparison (pedstmtlistfuncs.cpp).
//
// Statement indexes are unsigned 32-bit; -1 (kPedNoIndex) means none. A
// selection is an ordered list of indexes behind four operations; the dummy
// selection holds nothing (its push returns 3). An input selection of null
// stands for every statement of the list in index order; an index in a
// selection that names no statement of the list passes no filter.

constexpr uint32_t kPedNoIndex = 0xFFFFFFFFu;
constexpr size_t kPedSelInline = 1024; // indexes of a list selection kept inline

struct pslsel {
    void *sel;                               // the implementation's object, null for the dummy
    int (*fpsh)(void *sel, uint32_t istmt);  // push: 0 or an error code
    void (*fclr)(void *sel);                 // clear
    uint32_t (*fcnt)(void *sel);             // count
    uint32_t (*fsat)(void *sel, uint32_t i); // index at a position, -1 past the end
};

// The growable part of a list selection (new records hold -1).
struct PslIndexList {
    size_t count;
    uint32_t *entries;
};
ste_info *PslIndexList_info(void *pstruct, size_t index, ste_info *pinfo, int fl);

// A selection kept in an inline store of 1024 indexes, then in a growable
// array (2048 slots, then 1024 more at a time). Its pointers point into
// itself, so it can be neither copied nor moved. Constructed initialised
// (PedStmtList_sellist_init) and released when destroyed.
struct pslsel_list {
    uint32_t *begin, *end, *next; // current storage: first slot, one past the last, next free slot
    uint32_t array[kPedSelInline];
    PslIndexList list;
    pslsel sel; // this list's interface

    pslsel_list();
    ~pslsel_list();
    pslsel_list(const pslsel_list &) = delete;
    pslsel_list &operator=(const pslsel_list &) = delete;
    pslsel_list(pslsel_list &&) = delete;
    pslsel_list &operator=(pslsel_list &&) = delete;
};

// A statement filter: nonzero when statement istmt of psl passes.
typedef int (*psl_fflt)(const PedStmtList *psl, const void *cntx, uint32_t istmt);

void PedStmtList_sel_init(pslsel *sel);
void PedStmtList_sellist_init(pslsel_list *list);
void PedStmtList_sellist_exit(pslsel_list *list);
int PedStmtList_sel_push(pslsel *sel, uint32_t istmt);
void PedStmtList_sel_clear(pslsel *sel);
uint32_t PedStmtList_sel_count(const pslsel *sel);
uint32_t PedStmtList_sel_at(const pslsel *sel, uint32_t pos);
uint32_t PedStmtList_sel_front(const pslsel *sel);
uint32_t PedStmtList_sel_back(const pslsel *sel);
bool PedStmtList_sel_check(const pslsel *sel);
uint32_t PedStmtList_sel_dump(const pslsel *sel);

uint32_t PedStmtList_sel_find(const PedStmtList *psl, const pslsel *sel, const void *cntx, psl_fflt filter,
                              uint32_t start);
uint32_t PedStmtList_find_next(const PedStmtList *psl, const pslsel *selin, const void *cntx, psl_fflt filter,
                               uint32_t start);
uint32_t PedStmtList_select_next(const PedStmtList *psl, const pslsel *selin, const void *cntx, psl_fflt filter,
                                 uint32_t start);
int PedStmtList_select(const PedStmtList *psl, const pslsel *selin, const void *cntx, psl_fflt filter,
                       pslsel *selout);
int PedStmtList_select_contained(const PedStmtList *psl, uint32_t istmt, const void *cntx, psl_fflt filter,
                                 int self, pslsel *selout);
uint32_t PedStmtList_select_container(const PedStmtList *psl, uint32_t istmt, const void *cntx, psl_fflt filter,
                                      int self);
int PedStmtList_select_lkprefs(const PedStmtList *psl, uint32_t ilookup, pslsel *selout);
int PedStmtList_select_features(const PedStmtList *psl, uint32_t istmt, pslsel *selout);
int PedStmtList_compare(const PedStmtList *psl, uint32_t i1, uint32_t i2);
// The statement at an index and its type (null and -1 for -1 or an index
// past the list).
const PedStmt *PedStmtList_at(const PedStmtList *psl, uint32_t istmt);
int32_t PedStmtList_type_at(const PedStmtList *psl, uint32_t istmt);
// The first index of the run of statements contained in istmt (istmt itself
// when it contains none); -1 for no list or an index out of range.
uint32_t PedStmtList_contained_first(const PedStmtList *psl, uint32_t istmt);

// Filters. Contexts: feablock and fealangsys a `const SISid *` or null;
// toplangsys a `const SISid[2]` (script, language; -1 accepts any) or null;
// sid a `const SISid *`; stmt and index a `const uint32_t *`.
int PedStmtList_stop_filter(const PedStmtList *psl, const void *cntx, uint32_t istmt);
int PedStmtList_scripttag_filter(const PedStmtList *psl, const void *cntx, uint32_t istmt);
int PedStmtList_languagetag_filter(const PedStmtList *psl, const void *cntx, uint32_t istmt);
int PedStmtList_feablock_filter(const PedStmtList *psl, const void *cntx, uint32_t istmt);
int PedStmtList_lookup_filter(const PedStmtList *psl, const void *cntx, uint32_t istmt);
int PedStmtList_topblock_filter(const PedStmtList *psl, const void *cntx, uint32_t istmt);
int PedStmtList_ruleblock_filter(const PedStmtList *psl, const void *cntx, uint32_t istmt);
int PedStmtList_lookupflag_filter(const PedStmtList *psl, const void *cntx, uint32_t istmt);
int PedStmtList_fealangsys_filter(const PedStmtList *psl, const void *cntx, uint32_t istmt);
int PedStmtList_toplangsys_filter(const PedStmtList *psl, const void *cntx, uint32_t istmt);
int PedStmtList_sid_filter(const PedStmtList *psl, const void *cntx, uint32_t istmt);
int PedStmtList_stmt_filter(const PedStmtList *psl, const void *cntx, uint32_t istmt);
int PedStmtList_index_filter(const PedStmtList *psl, const void *cntx, uint32_t istmt);

// ===========================================================================
// Glyph classes and glyph ranges of parsed statements (pedglyphclass.cpp).
//
// Result codes: 0; 1 memory or text output failed; 2 a missing or invalid
// argument; 100 a referenced class has no assignment; 101 an invalid range;
// 102 references nested more than 32 deep; 103 one expansion visited more
// than 16,777,216 glyphs and class references; 10000 plus n: the visiting
// callback returned n. Assignments are a selection of glyph class assignment
// statements (null: every one of the list).

enum {
    PED_GCL_OK = 0,
    PED_GCL_MEMORY = 1,
    PED_GCL_ARGUMENT = 2,
    PED_GCL_UNDEFINED = 100,
    PED_GCL_BAD_RANGE = 101,
    PED_GCL_TOO_DEEP = 102,
    PED_GCL_TOO_MANY = 103
};
constexpr int kPedGclMaxDepth = 32;
constexpr uint64_t kPedGclMaxVisits = 16777216u;

// One element: a single glyph (first set, last -1), a range (both set), a
// class reference (first -1, last the class name) or empty (both -1). flags
// nonzero: first and last are CIDs.
struct PedGlyphClassRange {
    int32_t flags;
    SISid first;
    SISid last;
};
struct PedGlyphClassRangeList {
    size_t count;
    PedGlyphClassRange *entries;
};
struct PedGlyphClass {
    SISid name; // with its "@"
    PedGlyphClassRangeList ranges;
};
struct PedGlyphClassList {
    size_t count;
    PedGlyphClass *entries;
};
struct SISidList {
    size_t count;
    SISid *entries;
};
struct GclFndCntx {
    uint32_t icl; // glyphs passed so far
    SISid sid;    // the glyph sought
};

// Visits one glyph (string id of its name, or its CID); nonzero stops.
typedef int (*PedGlyphFunc)(void *cntx, SISid sid);

int PedGlyphClassRange_comp(const void *a, const void *b); // context: the string table
int PedGlyphClass_comp(const void *a, const void *b);      // context: the string table
int SISid_comp(const void *a, const void *b);
void SISid_init(void *pstruct, int fl);
void PedGlyphClass_init(void *pstruct, int fl);
ste_info *PedGlyphClassRangeList_info(void *pstruct, size_t index, ste_info *pinfo, int fl);
ste_info *PedGlyphClass_info(void *pstruct, size_t index, ste_info *pinfo, int fl);
ste_info *PedGlyphClassList_info(void *pstruct, size_t index, ste_info *pinfo, int fl);
ste_info *SISidList_info(void *pstruct, size_t index, ste_info *pinfo, int fl);

// The element a statement stands for (1), or 0 with the element empty.
int PedGlyphClassRangeAssign(PedGlyphClassRange *range, const PedStmtList *psl, uint32_t istmt);
int PedGlyphClassRange_filter(const PedStmtList *psl, const void *cntx, uint32_t istmt);
int PedGlyphClassAssign_filter(const PedStmtList *psl, const void *cntx, uint32_t istmt);
uint32_t PedGlyphClassByRef(const PedStmtList *psl, const pslsel *pcl, SISid name);
int PedGlyphClassLoopN(const PedStmtList *psl, const pslsel *pcl, SITable *psi, SISid name, void *cntx,
                       PedGlyphFunc func);
int PedGlyphClassLoopS(const PedStmtList *psl, const pslsel *pcl, SITable *psi, uint32_t istmt, void *cntx,
                       PedGlyphFunc func);
int32_t PedGlyphClassFind(const PedStmtList *psl, const pslsel *pcl, SITable *psi, SISid name, SISid glyph);
int PedGlyphClassRangeCheck(const PedStmtList *psl, const pslsel *pcl, SITable *psi,
                            const PedGlyphClassRange *range);
// Every glyph of one element (a glyph, a range or a class reference),
// handed to func; results as PedGlyphClassLoopS.
int PedGlyphClassRangeLoop(const PedStmtList *psl, const pslsel *pcl, SITable *psi,
                           const PedGlyphClassRange *range, void *cntx, PedGlyphFunc func);
// A glyph name holds hyphens (ra-sidd.ini). Inside a bracketed class the
// feature file syntax reads one that names no glyph of the font as a range
// when a hyphen splits it into two glyph names of the font ([a-z] when the
// font has no glyph "a-z"; a hyphen between blanks is always the range
// operator). The parser cannot know the glyph set: it reports such a name as
// one glyph, and a client that knows the glyphs asks here. known(cntx,
// name) is nonzero for a glyph of the font. Result: 0 no hyphen splits the
// name so, 1 one does (its offset in *at), 2 more than one (ambiguous; *at
// the first).
int PedGlyphNameSplit(const char *name, int (*known)(void *cntx, const char *name), void *cntx, size_t *at);
int PedGlyphClassRangeListAlloc(const PedStmtList *psl, uint32_t istmt, PedGlyphClassRangeList **ppl);
void PedGlyphClassRangeListFree(PedGlyphClassRangeList **ppl);
int PedGlyphClassListAlloc(const PedStmtList *psl, const pslsel *pcl, PedGlyphClassList **ppl);
void PedGlyphClassListFree(PedGlyphClassList **ppl);
int PedGlyphClassRangeListWrite(const SITable *psi, const char *cidfmt, int cidflag, SISid name,
                                const PedGlyphClassRangeList *pl, ZynString *pout);
int PedGlyphClassListWrite(const SITable *psi, const char *cidfmt, int cidflag, const PedGlyphClassList *pl,
                           ZynString *pout);
ZynCursor PedGlyphClassMoveFirst(ZynString *text, const PedStmtList *psl, const pslsel *pcl);
void PedGlyphClassDump(const PedStmtList *psl, const SITable *psi);
int PedGlyphClassFatal(int result);

// ===========================================================================
// Pair-positioning lists and runs (pedpairpos.cpp).

enum { PED_PAIR_CID = 1, PED_PAIR_CLASS2 = 2, PED_PAIR_CLASS1 = 4 };

struct PedPair {
    int32_t flags; // 1: CIDs; 4: first position a class; 2: second position a class
    SISid sid[2];  // glyph or class name ids, CIDs, -1 unset
    int16_t xplc, yplc, xadv, yadv;
};
struct PedPairList {
    size_t count;
    PedPair *entries;
};

typedef int (*PedPairFunc)(void *cntx, PedPair *pair);

void PedPair_init(void *pstruct, int fl);
void PedPairInit(PedPair *pair);
// Fills the pair from pair positioning statement istmt of psl.
void PedPairAssign(PedPair *pair, const PedStmtList *psl, uint32_t istmt, int vkrn);
bool PedPairIsCid(const PedPair *pair, int iglyph);
bool PedPairIsClass(const PedPair *pair, int iglyph);
int PedPair_comp(const void *a, const void *b); // context: the string table
ste_info *PedPairList_info(void *pstruct, size_t index, ste_info *pinfo, int fl);

int PedPairPos_filter(const PedStmtList *psl, const void *cntx, uint32_t istmt);
int PedPairPosLoop(const PedStmtList *psl, uint32_t istmt, int vkrn, void *cntx, PedPairFunc func);
int PedPairLoop(const PedStmtList *psl, const pslsel *selin, int vkrn, void *cntx, PedPairFunc func);
int PedPairListPush(void *cntx, PedPair *pair);
int PedPairListAlloc(const PedStmtList *psl, uint32_t istmt, int vkrn, PedPairList **ppl);
int PedPairListAllocS(const PedStmtList *psl, const SITable *psi, const pslsel *sel, int vkrn, int fixup,
                      PedPairList **ppl);
void PedPairListFree(PedPairList **ppl);

int32_t PedPairListFind(const PedPairList *pl, const PedStmtList *psl, const pslsel *pcl, SITable *psi, SISid sid1,
                        SISid sid2);
int PedPairListWrite(const SITable *psi, int32_t type, SISid name, int32_t flag, const PedPairList *pl,
                     ZynString *pout);
size_t PedPairListCopy(const SITable *psi, PedPairList *pto, size_t istart, size_t count, const PedPairList *pfrom);
int PedPairListMerge(const SITable *psi, const PedPairList *pl1, ptrdiff_t istart1, ptrdiff_t count1,
                     const PedPairList *pl2, ptrdiff_t istart2, ptrdiff_t count2, int mergemode, int valuemode,
                     PedPairList *pl12, size_t *pnchanged);
size_t PedPairListTrimm(PedPairList *pl, size_t istart, size_t count, int32_t minval, int32_t maxval, int vrt);

bool valueisequal(const PedPair *pair1, const PedPair *pair2);
bool valueisclear(const PedPair *pair);
void valuecopy(PedPair *pair_to, const PedPair *pair_from);
void valueclear(PedPair *pair);
bool trimminval(int16_t val, int32_t minval);
bool trimmin(const PedPair *pair, int32_t minval, int vrt);
int16_t trimmaxval(int16_t val, int32_t maxval);
bool trimmax(PedPair *pair, int32_t maxval, int vrt);
void pairglyphassign(PedPair *pair, const PedStmt *pstmt, int iglyph);
int pairglyphcompare(SISid sid1, SISid sid2, const SITable *psi);

// Runs: consecutive pairs of one kind in the flat pair-list form, class
// positions numbered within the run, and the glyph lists of the classes the
// run uses (16-bit: the low 16 bits of each glyph's string id, or its CID;
// nothing here maps them to glyph ids).
struct PedPairRun {
    int32_t flags;
    GPOSLut2PairList glyphpairs;
    LayoutIndexListList glyphclasses[2];
};
struct PedPairRunList {
    size_t count;
    PedPairRun *entries;
};
ste_info *PedPairRun_info(void *pstruct, size_t index, ste_info *pinfo, int fl);
ste_info *PedPairRunList_info(void *pstruct, size_t index, ste_info *pinfo, int fl);

struct RlfCntx {
    const PedStmtList *psl;
    const pslsel *pcl;
    SITable *psi;
    PedPairRunList *prl;
    pslsel_list cls[2];
};
void RlfCntx_init(void *pstruct, int fl);

int PedPairRunsAlloc(const PedPairList *pl, const PedStmtList *psl, const pslsel *pcl, SITable *psi,
                     PedPairRunList **ppr);
void PedPairRunsFree(PedPairRunList **ppr);
PedPairRunList *PedPairRunsSingle(PedPairRunList *prl, PedPairRun *prn, GPOSLut2ValuePair *pvp,
                                  const PedPair *pair);
void PedPairRunsDump(const PedPairRunList *prl);

int pairlistloop(const PedPairList *pl, void *cntx, PedPairFunc func);
int runlistpush(void *cntx, PedPair *pair);
int RlfCntxCval(RlfCntx *prc, PedPair *pair, int iglyph);
int RlfCntxRunEnd(RlfCntx *prc);
int indexlistpush(void *cntx, SISid sid);
void valuepairassign(GPOSLut2ValuePair *pvp, const PedPair *pair);
