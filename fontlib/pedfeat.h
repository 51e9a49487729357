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
    PED_TYPE_COUNT = 29
};

// Limits on outside input.
constexpr size_t kPedMaxText = 64u * 1024u * 1024u;         // one file or text
constexpr size_t kPedMaxContextText = 256u * 1024u * 1024u; // all texts of a context
constexpr size_t kPedMaxStatements = 4194304u;             // statements of one parse
constexpr size_t kPedMaxErrors = 1000u;                    // syntax or lexical errors of one parse
constexpr int kPedMaxIncludeDepth = 16;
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
// 16 deep, refusing cycles; each refusal is a recorded error. Result 0; 1 no
// context; 2 a parse already runs; 4 a budget ended a parse; 5 an include was
// refused or could not be read.
int ped_ctx_include_path(PedFctx *fcx, const PedStmt *stmt, const char *root, char *out, size_t outsize);
int ped_ctx_parse_includes(PedFctx *fcx, const char *root, void *cctx, PedStmtFunc func);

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
