// Statement parser: the file context (texts, string table, stack of parse
// states), the callback defaults through which scanner and grammar report,
// the parse entries, statement lists and their orders, recorded errors,
// include resolution for clients and the dumps.
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "pedfeatint.h"
#include "ttmessage.h"

// ---------------------------------------------------------------------------
// Statement lists

void PedStmtList_init(PedStmtList *list)
{
    // Frees nothing, so a list that already holds entries must go through PedStmtList_exit
    // instead, or its array leaks.
    if (list) {
        list->count = 0;
        list->entries = nullptr;
        list->alloc = 0;
    }
}

// Resetting after the free leaves an empty list that can be filled again, and makes a second exit
// harmless.
void PedStmtList_exit(PedStmtList *list)
{
    if (list) {
        free(list->entries);
        PedStmtList_init(list);
    }
}

// Orders by type, then name, then place in the text. The fields are compared and not subtracted,
// so large values can't overflow into a wrong sign.
int PedStmt_comp(const void *a, const void *b)
{
    const PedStmt *x = static_cast<const PedStmt *>(a), *y = static_cast<const PedStmt *>(b);
    if (x->type != y->type)
        return x->type < y->type ? -1 : 1;
    if (x->sid != y->sid)
        return x->sid < y->sid ? -1 : 1;
    return ZynCursor_comp(&x->crs, &y->crs);
}

// Orders by place in the text first; type and sid only break ties, which gives statements with the
// same span a fixed order.
int PedStmtCrs_comp(const void *a, const void *b)
{
    const PedStmt *x = static_cast<const PedStmt *>(a), *y = static_cast<const PedStmt *>(b);
    int c = ZynCursor_comp(&x->crs, &y->crs);
    if (c)
        return c;
    if (x->type != y->type)
        return x->type < y->type ? -1 : 1;
    if (x->sid != y->sid)
        return x->sid < y->sid ? -1 : 1;
    return 0;
}

// Lets the generic record array code work on the list. Without STE_FL_SET it describes the current
// array; with it, the count and array that an operation produced are written back. The list holds
// one array, so an index other than 0 gives null.
ste_info *PedStmtList_info(void *pstruct, size_t index, ste_info *pinfo, int fl)
{
    PedStmtList *l = static_cast<PedStmtList *>(pstruct);
    if (!l || !pinfo || index != 0)
        return nullptr;
    if (fl & STE_FL_SET) {
        l->count = pinfo->nstruct;
        l->entries = static_cast<PedStmt *>(pinfo->pstruct);
        l->alloc = l->count; // the record array operations allocate exactly
        return pinfo;
    }
    return ste_set(l->count, l->entries, sizeof(PedStmt), nullptr, PedStmt_comp, nullptr, pinfo);
}

// Appends a copy of the statement. The signature is that of a statement callback with the list as
// its context, so it can be handed to a parse to collect what is found.
int ped_stmt_select(void *list, PedStmt *stmt)
{
    PedStmtList *l = static_cast<PedStmtList *>(list);
    if (!l || !stmt)
        return STE_NO_PSTRUCT_ERR;
    if (l->count >= l->alloc) {
        // Capacity goes 64, 128, 256 and so on, so the cost of copying stays constant per
        // statement on average. The division below it catches a byte size that would wrap.
        size_t n = l->alloc < 64 ? 64 : l->alloc * 2;
        if (n > SIZE_MAX / sizeof(PedStmt))
            return STE_OUT_OF_MEMORY;
        // The result goes to a separate pointer first: when realloc fails, the old array is still
        // valid and the list keeps it.
        PedStmt *p = static_cast<PedStmt *>(realloc(l->entries, n * sizeof(PedStmt)));
        if (!p)
            return STE_OUT_OF_MEMORY;
        l->entries = p;
        l->alloc = n;
    }
    l->entries[l->count++] = *stmt;
    return STE_OK;
}

size_t ped_stmt_count(const PedStmtList *list)
{
    return list ? list->count : 0;
}

// The pointer leads into the list's own array, so it goes stale when ped_stmt_select grows the
// list, and names another statement after a sort.
PedStmt *ped_stmt_at(const PedStmtList *list, ptrdiff_t index)
{
    if (!list || index < 0 || (size_t)index >= list->count)
        return nullptr;
    return &list->entries[index];
}

// Returns the first match in list order, not the tightest one. Where statements nest, as a lookup
// does in a feature, the answer depends on how the list is sorted.
ptrdiff_t ped_stmt_find_container(const PedStmtList *list, const ZynCursor *crs)
{
    if (!list || !crs || list->count == 0)
        return -1;
    for (size_t i = 0; i < list->count; ++i)
        if (zyncrsContains(&list->entries[i].crs, crs))
            return (ptrdiff_t)i;
    return -1;
}

void ped_stmt_sort_by_cursor(PedStmtList *list)
{
    if (!list || list->count < 2)
        return;
    ste_info d;
    ste_set(list->count, list->entries, sizeof(PedStmt), nullptr, PedStmtCrs_comp, nullptr, &d);
    ste_sort(&d, nullptr);
}

// A range test: it holds only while the substitution types are numbered without a gap between
// PED_SUBST and PED_RSUB and no other type stands among them.
bool ped_type_is_subst(int32_t type)
{
    return type >= PED_SUBST && type <= PED_RSUB;
}

bool ped_type_is_pos(int32_t type)
{
    return type == PED_POS || type == PED_POS_PAIR;
}

const char *ped_type_name(int32_t type)
{
    // Indexed by the type's value, so the names must stay in the order of the type constants; a
    // new type needs its name at the matching place.
    static const char *const kNames[PED_TYPE_COUNT] = {"none",
                                                       "include",
                                                       "table",
                                                       "feature",
                                                       "stand-alone lookup",
                                                       "feature lookup",
                                                       "use lookup",
                                                       "language system assignment",
                                                       "glyph class assignment",
                                                       "mark statement",
                                                       "substitution",
                                                       "substitute by",
                                                       "alternate substitution",
                                                       "reverse chaining single substitution",
                                                       "positioning",
                                                       "single positioning",
                                                       "pair positioning",
                                                       "glyph",
                                                       "glyph class",
                                                       "glyph class reference",
                                                       "glyph range operator",
                                                       "value record A",
                                                       "value record B",
                                                       "metric",
                                                       "tag",
                                                       "lookup flag assignment",
                                                       "script assignment",
                                                       "language assignment",
                                                       "statement",
                                                       "value record definition",
                                                       "anchor definition",
                                                       "device table",
                                                       "feature names",
                                                       "cv parameters",
                                                       "anonymous block"};
    // Used for values outside the table only. Such a result holds until the next unknown type is
    // named, while table names stay valid.
    static char buf[32];
    if (type >= 0 && type < PED_TYPE_COUNT)
        return kNames[type];
    snprintf(buf, sizeof buf, "type %d", (int)type);
    return buf;
}

// ---------------------------------------------------------------------------
// Context

namespace {

// A file entry owns its text; its name is just an id in the context's string table and needs no
// release here.
void fileFree(PedFile *f)
{
    zynstrFree(&f->pstr);
}

// Each parse state owns its saved scanner state. The pointer is cleared so that a second call on
// the same entry deletes nothing.
void stateFree(PedStat *s)
{
    delete s->dlgstate;
    s->dlgstate = nullptr;
}

// Makes room for exactly one more entry and leaves raising the count to the caller. The array may
// move, so pointers into it, such as pstate or a PedFile pointer, must be taken again afterwards.
template <class T> bool growBy(T **entries, size_t count)
{
    if (count + 1 > SIZE_MAX / sizeof(T))
        return false;
    T *p = static_cast<T *>(realloc(*entries, (count + 1) * sizeof(T)));
    if (!p)
        return false;
    *entries = p;
    return true;
}

// Takes over pstr in either case: it ends up in the file list or is freed here, so the callers
// must not free it after a failure.
int pushString(PedFctx *fcx, const char *name, ZynString *pstr)
{
    if (!growBy(&fcx->files.entries, fcx->files.count)) {
        zynstrFree(&pstr);
        return 2;
    }
    PedFile &f = fcx->files.entries[fcx->files.count++];
    f.sid = name ? siAssignSid(fcx->strings, name) : SI_NO_SID;
    f.pstr = pstr;
    // Running total that both push functions test against kPedMaxContextText before they add a
    // text.
    fcx->textBytes += zynstrSize(pstr);
    return 0;
}

} // namespace

PedFctx *ped_ctx_alloc()
{
    PedFctx *fcx = new (std::nothrow) PedFctx();
    if (!fcx)
        return nullptr;
    fcx->strings = siAlloc();
    if (!fcx->strings) {
        delete fcx;
        return nullptr;
    }
    return fcx;
}

void ped_ctx_free(PedFctx **pfcx)
{
    if (!pfcx || !*pfcx)
        return;
    PedFctx *fcx = *pfcx;
    // A context freed while it is the one being parsed must not stay behind in ped_g as a dangling
    // pointer.
    if (ped_g.fcx == fcx)
        ped_g.fcx = nullptr;
    for (size_t i = 0; i < fcx->states.count; ++i)
        stateFree(&fcx->states.entries[i]);
    free(fcx->states.entries);
    for (size_t i = 0; i < fcx->files.count; ++i)
        fileFree(&fcx->files.entries[i]);
    free(fcx->files.entries);
    free(fcx->errors.entries);
    siFree(&fcx->strings);
    delete fcx;
    *pfcx = nullptr;
}

void ped_ctx_finish(PedFctx *fcx)
{
    if (fcx && fcx->strings)
        siSort(fcx->strings);
}

// Returns 0 when the text was added, 1 when the file can't be read or is not a regular one, 2 when
// the file list can't grow and 3 when a size limit is passed.
int ped_ctx_file_push(PedFctx *fcx, const char *fname)
{
    if (!fcx || !fname)
        return 1;
    // Only a regular file is read (a device or a pipe could be endless), and
    // only within the size limits.
    struct stat st;
    if (stat(fname, &st) != 0 || !S_ISREG(st.st_mode))
        return 1;
    if ((uint64_t)st.st_size > kPedMaxText || fcx->textBytes + (size_t)st.st_size > kPedMaxContextText)
        return 3;
    ZynString *pstr = zynstrLoad(nullptr, fname, 1);
    if (!pstr)
        return 1;
    // The size is tested again on what was really loaded, since the file may have grown between
    // stat and the load.
    if (zynstrStatus(pstr) != ZYNSTR_OK || zynstrSize(pstr) > kPedMaxText) {
        // Has to be worked out before zynstrFree, which takes the string away.
        int over = zynstrSize(pstr) > kPedMaxText;
        zynstrFree(&pstr);
        return over ? 3 : 1;
    }
    return pushString(fcx, fname, pstr);
}

// True when the text holds nothing but white space and comments, which run from # to the line end;
// an empty text counts as blank. "# a" followed by an empty line is blank, "# a" followed by "x"
// is not.
bool ped_text_blank(const char *text, size_t size)
{
    for (size_t i = 0; i < size; ++i) {
        const char c = text[i];
        if (c == '#') {
            // Stops on the line end or at the end of the text; the outer loop's own step then
            // moves past the line end.
            while (i < size && text[i] != '\n' && text[i] != '\r')
                ++i;
        } else if (c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != '\f' && c != '\v') {
            return false;
        }
    }
    return true;
}

// The text is copied, so the caller may release its buffer at once. A null text is accepted with
// size 0 and adds an empty file. The results are those of ped_ctx_file_push.
int ped_ctx_text_push(PedFctx *fcx, const char *name, const char *text, size_t size)
{
    if (!fcx || (!text && size != 0))
        return 1;
    if (size > kPedMaxText || fcx->textBytes + size > kPedMaxContextText)
        return 3;
    ZynString *pstr = zynstrAlloc();
    if (!pstr)
        return 1;
    if (size) {
        if (!zynstrResize(pstr, size)) {
            zynstrFree(&pstr);
            return 1;
        }
        memcpy(pstr->ptr, text, size);
    }
    return pushString(fcx, name, pstr);
}

SITable *ped_ctx_strings(PedFctx *fcx)
{
    return fcx ? fcx->strings : nullptr;
}

size_t ped_ctx_file_count(const PedFctx *fcx)
{
    return fcx ? fcx->files.count : 0;
}

// Index -1 means the file added last: with three files it becomes 2. Other negative values give
// null. The pointer holds until the next push, which may move the array.
PedFile *ped_ctx_file_at(PedFctx *fcx, ptrdiff_t index)
{
    if (!fcx || fcx->files.count == 0)
        return nullptr;
    if (index == -1)
        index = (ptrdiff_t)fcx->files.count - 1;
    if (index < 0 || (size_t)index >= fcx->files.count)
        return nullptr;
    return &fcx->files.entries[index];
}

const char *ped_ctx_file_name_at(PedFctx *fcx, ptrdiff_t index)
{
    PedFile *f = ped_ctx_file_at(fcx, index);
    return f ? siString(fcx->strings, f->sid) : nullptr;
}

ZynString *ped_ctx_file_string_at(PedFctx *fcx, ptrdiff_t index)
{
    PedFile *f = ped_ctx_file_at(fcx, index);
    return f ? f->pstr : nullptr;
}

// Saves the live scanner state in a new top state. The new state inherits flags, modes and source
// from the one below, or starts zeroed when it is the first. On failure the stack is unchanged.
int ped_ctx_state_push(PedFctx *fcx)
{
    if (!fcx)
        return 1;
    PedStat s = {};
    s.stmtSid = SI_NO_SID;
    if (fcx->states.count > 0) {
        // The struct copy also copies the dlgstate pointer, so a separate object replaces it at
        // once; otherwise both states would delete the same one.
        s = *fcx->pstate;
        s.dlgstate = new (std::nothrow) pedlg_state(*fcx->pstate->dlgstate);
        if (!s.dlgstate)
            return 1;
    } else {
        s.dlgstate = new (std::nothrow) pedlg_state();
        if (!s.dlgstate)
            return 2;
    }
    if (!growBy(&fcx->states.entries, fcx->states.count)) {
        delete s.dlgstate;
        return 3;
    }
    *s.dlgstate = ped_g.lex;
    fcx->states.entries[fcx->states.count++] = s;
    // Set again after each push, because growing the array may have moved all the states.
    fcx->pstate = &fcx->states.entries[fcx->states.count - 1];
    return 0;
}

// Counterpart of ped_ctx_state_push: puts the saved scanner state back into ped_g, deletes the
// copy and makes the state below current, or none when the stack is empty.
int ped_ctx_state_pop(PedFctx *fcx)
{
    if (!fcx || fcx->states.count == 0)
        return 1;
    PedStat *top = &fcx->states.entries[fcx->states.count - 1];
    if (top->dlgstate)
        ped_g.lex = *top->dlgstate;
    stateFree(top);
    --fcx->states.count;
    fcx->pstate = fcx->states.count ? &fcx->states.entries[fcx->states.count - 1] : nullptr;
    return 0;
}

// ---------------------------------------------------------------------------
// Callback defaults

void ped_ctx_setFlags(PedFctx *fcx, int32_t flags)
{
    // Like the other setters below, this does nothing without a current state; the getters return
    // 0 then.
    if (fcx && fcx->pstate)
        fcx->pstate->flags |= flags;
}

void ped_ctx_clearFlags(PedFctx *fcx, int32_t flags)
{
    if (fcx && fcx->pstate)
        fcx->pstate->flags &= ~flags;
}

int32_t ped_ctx_incReturnMode(PedFctx *fcx)
{
    return fcx && fcx->pstate ? fcx->pstate->incReturnMode : 0;
}

int32_t ped_ctx_tagReturnMode(PedFctx *fcx)
{
    return fcx && fcx->pstate ? fcx->pstate->tagReturnMode : 0;
}

void ped_ctx_setIncReturnMode(PedFctx *fcx, int32_t mode, uint32_t start)
{
    if (fcx && fcx->pstate) {
        fcx->pstate->incReturnMode = mode;
        // Kept for ped_ctx_setStatement, which stretches an include statement back to this offset.
        fcx->pstate->incStart = start;
    }
}

void ped_ctx_setTagReturnMode(PedFctx *fcx, int32_t mode)
{
    if (fcx && fcx->pstate)
        fcx->pstate->tagReturnMode = mode;
}

void ped_ctx_setStmtValue(PedFctx *fcx, int32_t value)
{
    if (fcx && fcx->pstate)
        fcx->pstate->stmtValue = value;
}

void ped_ctx_setStmtName(PedFctx *fcx, const char *name)
{
    if (fcx && fcx->pstate)
        fcx->pstate->stmtSid = name ? siAssignSid(fcx->strings, name) : SI_NO_SID;
}

// Builds a statement from the type and span given, together with the name and value stored earlier
// through the setters, and passes it to the client's function. So the name and value must be set
// before this call. start and size count from the beginning of the parsed piece.
void ped_ctx_setStatement(PedFctx *fcx, int32_t type, uint32_t start, uint32_t size)
{
    if (!fcx || !fcx->pstate || !fcx->pstate->func)
        return;
    // The budget belongs to the running parse, so a call for another context is neither counted
    // nor stopped.
    if (ped_g.fcx == fcx) {
        if (ped_g.aborted)
            return;
        if (ped_g.nstatements >= kPedMaxStatements) {
            ped_abort("statements");
            return;
        }
        ++ped_g.nstatements;
    }
    PedStat *s = fcx->pstate;
    // An include is reported with its name as the span; this widens it to begin at the keyword.
    // With incStart 10, start 18 and the name "(a.fea)" of 7 characters, size becomes 8 + 7 = 15
    // and start 10, so the span ends at 25.
    if (type == PED_INCLUDE) {
        size_t len = s->stmtSid == SI_NO_SID ? 0 : strlen(siString(fcx->strings, s->stmtSid));
        // An incStart behind the name would make the unsigned difference wrap, so the name's own
        // start is used in that case.
        uint32_t from = s->incStart <= start ? s->incStart : start;
        size = (uint32_t)((start - from) + len);
        start = from;
    }
    PedStmt stmt;
    stmt.type = type;
    stmt.value = s->stmtValue;
    stmt.sid = s->stmtSid;
    // The moves are made on a copy, so rdSource keeps marking the parsed piece for the statements
    // that follow.
    stmt.crs = s->rdSource;
    zyncrsMovePF(&stmt.crs, (ptrdiff_t)start, ZYNCRS_POS);
    zyncrsMovePF(&stmt.crs, (ptrdiff_t)size, ZYNCRS_SELECT);
    s->func(s->ctx, &stmt);
    // Read again from the context instead of through s, since the client's function has run in
    // between. Clearing name and value keeps them from being carried into the next statement.
    if (fcx->pstate) {
        fcx->pstate->stmtValue = 0;
        fcx->pstate->stmtSid = SI_NO_SID;
    }
}

// ---------------------------------------------------------------------------
// Recorded errors

namespace {

// Line (from 1) and line start of an offset in a text: line ends are CR LF,
// CR and LF.
void linesBefore(const ZynString *pstr, size_t offset, int32_t *line, size_t *lineStart)
{
    int32_t l = 1;
    size_t ls = 0;
    const char *p = pstr ? pstr->ptr : nullptr;
    size_t n = pstr ? pstr->size : 0;
    // An offset past the end counts as the end, and a missing text has size 0, so p is not read
    // when it is null.
    if (offset > n)
        offset = n;
    for (size_t i = 0; i < offset; ++i) {
        if (p[i] == '\r') {
            if (i + 1 < offset && p[i + 1] == '\n')
                ++i;
            ++l;
            ls = i + 1;
        } else if (p[i] == '\n') {
            ++l;
            ls = i + 1;
        }
    }
    *line = l;
    *lineStart = ls;
}

// Finds the file by the identity of its text object, not by content. A text pushed without a name
// gives SI_NO_SID, the same as one that is not in the list.
SISid fileSidOf(PedFctx *fcx, const ZynString *pstr)
{
    for (size_t i = 0; i < fcx->files.count; ++i)
        if (fcx->files.entries[i].pstr == pstr)
            return fcx->files.entries[i].sid;
    return SI_NO_SID;
}

// The list grows geometrically: a damaged text gives an error record for
// every few bytes, and a copy of the list for each would make recording
// quadratic.
void appendError(PedFctx *fcx, const PedError &e)
{
    PedErrorList &l = fcx->errors;
    // When the list can't grow, the new record is dropped and the earlier ones stay; the parse
    // itself goes on.
    if (l.count >= l.alloc) {
        size_t n = l.alloc < 16 ? 16 : l.alloc * 2;
        if (n > SIZE_MAX / sizeof(PedError))
            return;
        PedError *p = static_cast<PedError *>(realloc(l.entries, n * sizeof(PedError)));
        if (!p)
            return;
        l.entries = p;
        l.alloc = n;
    }
    l.entries[l.count++] = e;
}

void recordAt(PedFctx *fcx, SISid file, int32_t line, int32_t column, uint32_t offset, int token,
              const char *text, const char *token_text)
{
    // The texts are copied into the record's fixed arrays and cut to fit, so callers may pass
    // static buffers such as the one of ped_errVA.
    PedError e = {};
    e.file = file;
    e.line = line;
    e.column = column;
    e.offset = offset;
    e.token = token;
    snprintf(e.text, sizeof e.text, "%s", text ? text : "");
    snprintf(e.token_text, sizeof e.token_text, "%s", token_text ? token_text : "");
    appendError(fcx, e);
}

// A message of the include resolution: sent as the parser's messages are.
void includeMessage(const char *text)
{
    if (ped_g.msgproc && ped_g.initialised) {
        ped_msg("[WARNING] Parser message: ", 0);
        ped_msg(text, 1);
    } else {
        ttErrorMessage("[WARNING] Parser message: %s\n", text);
    }
}

} // namespace

// Offset, line and line start come in relative to the parsed piece and are turned into places in
// the whole file. Outside a parse nothing is recorded or counted.
void ped_error_record(const char *text, int token, uint32_t offset, int32_t line, uint32_t lineStart,
                      const char *token_text)
{
    PedFctx *fcx = ped_g.fcx;
    if (!fcx || !fcx->pstate)
        return;
    ++ped_g.nerrors;
    const ZynCursor &src = fcx->pstate->rdSource;
    // Finding where the piece starts means scanning the text from its beginning, so it is done
    // once, at the first error. ped_ctx_parse clears baseKnown for the next piece.
    if (!ped_g.baseKnown) {
        linesBefore(src.pstr, src.pos, &ped_g.baseLine, &ped_g.baseLineStart);
        ped_g.baseKnown = true;
    }
    size_t abs = src.pos + offset;
    int32_t absLine = ped_g.baseLine + (line - 1);
    // On the piece's first line the real line start may lie before the piece. With the piece at
    // 1000, its line starting at 990 and a token at offset 5, the column is 1005 - 990 + 1 = 16.
    size_t absLineStart = line <= 1 ? ped_g.baseLineStart : src.pos + lineStart;
    int32_t column = (int32_t)(abs >= absLineStart ? abs - absLineStart + 1 : 1);
    recordAt(fcx, ped_g.fileSid, absLine, column, (uint32_t)abs, token, text, token_text);
}

size_t ped_ctx_error_count(const PedFctx *fcx)
{
    return fcx ? fcx->errors.count : 0;
}

const PedError *ped_ctx_error_at(const PedFctx *fcx, size_t index)
{
    return fcx && index < fcx->errors.count ? &fcx->errors.entries[index] : nullptr;
}

// Gives "file:line:column: text", with "-" for a missing name. The buffer is ended first, so a
// null error yields an empty string and not old content.
const char *ped_error_format(const PedFctx *fcx, const PedError *err, char *buf, size_t size)
{
    if (!buf || size == 0)
        return buf;
    buf[0] = 0;
    if (!err)
        return buf;
    const char *file = err->file == SI_NO_SID || !fcx ? "-" : siString(fcx->strings, err->file);
    snprintf(buf, size, "%s:%d:%d: %s", file, (int)err->line, (int)err->column, err->text);
    return buf;
}

// ---------------------------------------------------------------------------
// Parsing

namespace {
// The context the next whole-text parse reads its text in (PedIncludeContext).
int32_t g_parseContext = PED_INC_TOP;
} // namespace

// Runs the start rule that fits type over the source and sends the statements to func. Returns 0
// when the parse ran to its end, 1 for a missing argument, 2 when a parse is already running or no
// state could be pushed, and 4 when a limit stopped it. Syntax errors don't change the result;
// they are in the context's error list.
int ped_ctx_parse(PedFctx *fcx, const ZynCursor *source, int32_t type, void *cctx, PedStmtFunc func)
{
    if (!fcx || !source)
        return 1;
    if (ped_g.fcx)
        return 2; // one parse at a time: a parse inside a statement callback is refused
    // Comes before ped_scan_begin, so the scanner state saved is the one from before this parse,
    // which the pop at the end restores.
    if (ped_ctx_state_push(fcx) != 0)
        return 2;
    if (!ped_g.initialised) {
        // Before ped_init: the default callbacks, messages to standard error.
        ped_g.fcb = fcbDefault;
        ped_g.perror = ped_perror;
    }
    PedStat *s = fcx->pstate;
    s->rdPosition = 0;
    s->rdSource = *source;
    s->ctx = cctx;
    s->func = func;
    ped_g.fcx = fcx;
    // A lookahead token left over from an earlier parse belongs to another text and must not be
    // taken for the first token of this one.
    ped_g.laValid = false;
    ped_g.resynchConsumed = true;
    ped_g.aborted = false;
    ped_g.nstatements = 0;
    ped_g.nerrors = 0;
    ped_g.fileSid = fileSidOf(fcx, source->pstr);
    ped_g.baseKnown = false;
    ped_g.incContext = PED_INC_TOP;
    // Taken and reset at once, so the context applies to this parse alone and a later direct call
    // starts at top level again.
    const int32_t context = g_parseContext;
    g_parseContext = PED_INC_TOP;
    ped_scan_begin();
    switch (type) {
    case PED_NONE:
        if (context != PED_INC_TOP) {
            ped_includedFile(context);
            break;
        }
        ped_featureFile();
        break;
    // These statements have no start rule of their own; their span is read with the rule for a
    // whole file.
    case PED_LANGSYS:
    case PED_GCLASS_ASSIGN:
    case PED_MARK_STATEMENT:
        ped_featureFile();
        break;
    case PED_FEATURE:
        ped_featureBlock();
        break;
    case PED_LOOKUP_STANDALONE:
        ped_lookupBlockStandAlone();
        break;
    case PED_POS:
    case PED_POS_PAIR:
        ped_position();
        break;
    // A type without a rule parses nothing and still gives 0.
    default:
        break;
    }
    int result = ped_g.aborted ? 4 : 0;
    // Clearing this is what allows the next parse to start. Until then, a call from inside a
    // statement callback gets 2.
    ped_g.fcx = nullptr;
    ped_g.laValid = false;
    ped_ctx_state_pop(fcx);
    return result;
}

namespace {

// Parses a whole text of the context, index -1 being the last one added. A bad index leaves the
// cursor without a text.
int parseWhole(PedFctx *fcx, ptrdiff_t index, void *cctx, PedStmtFunc func, int32_t context = PED_INC_TOP)
{
    ZynCursor crs;
    zyncrsInit(&crs);
    ZynString *pstr = ped_ctx_file_string_at(fcx, index);
    if (pstr)
        zyncrsMoveSF(&crs, pstr, ZYNCRS_SELECT);
    g_parseContext = context;
    const int r = ped_ctx_parse(fcx, &crs, PED_NONE, cctx, func);
    // ped_ctx_parse takes the value itself, but not when it returns early; without this the
    // context would leak into the next parse.
    g_parseContext = PED_INC_TOP;
    return r;
}

} // namespace

// Returns 1 for a missing argument, 2 when the file can't be added, 3 when the parse was refused
// and 4 when a limit stopped it. The text stays in the context afterwards, because the statements'
// cursors point into it.
int ped_ctx_parse_file(PedFctx *fcx, const char *fname, void *cctx, PedStmtFunc func)
{
    if (!fcx || !fname)
        return 1;
    if (ped_ctx_file_push(fcx, fname) != 0)
        return 2;
    int r = parseWhole(fcx, -1, cctx, func);
    return r == 4 ? 4 : r ? 3 : 0;
}

int ped_ctx_parse_text(PedFctx *fcx, const char *name, const char *text, size_t size, void *cctx,
                       PedStmtFunc func)
{
    if (!fcx || (!text && size != 0))
        return 1;
    if (ped_ctx_text_push(fcx, name, text, size) != 0)
        return 2;
    int r = parseWhole(fcx, -1, cctx, func);
    return r == 4 ? 4 : r ? 3 : 0;
}

// As ped_ctx_parse_text, but the text is read as what may stand in the given context, which is how
// an included piece inside a block is read.
int ped_ctx_parse_text_in(PedFctx *fcx, const char *name, const char *text, size_t size, int32_t context,
                          void *cctx, PedStmtFunc func)
{
    if (!fcx || (!text && size != 0))
        return 1;
    if (ped_ctx_text_push(fcx, name, text, size) != 0)
        return 2;
    int r = parseWhole(fcx, -1, cctx, func, context);
    return r == 4 ? 4 : r ? 3 : 0;
}

// Parses the span of one statement again, to get at the statements inside it. The types let
// through here must match the cases that have a rule in ped_ctx_parse. For others it returns 0 and
// func is not called.
int ped_ctx_parse_stmt(PedFctx *fcx, const PedStmt *stmt, void *cctx, PedStmtFunc func)
{
    if (!fcx || !stmt)
        return 1;
    switch (stmt->type) {
    case PED_NONE:
    case PED_LANGSYS:
    case PED_GCLASS_ASSIGN:
    case PED_MARK_STATEMENT:
    case PED_FEATURE:
    case PED_LOOKUP_STANDALONE:
    case PED_POS:
    case PED_POS_PAIR:
        break;
    default:
        return 0; // no start rule: nothing is parsed
    }
    int r = ped_ctx_parse(fcx, &stmt->crs, stmt->type, cctx, func);
    return r == 1 ? 1 : r;
}

// Parses a text that is already in the context, without adding another copy. The codes of
// ped_ctx_parse come back unchanged here.
int ped_ctx_reparse(PedFctx *fcx, ptrdiff_t index, void *cctx, PedStmtFunc func)
{
    if (!fcx)
        return 1;
    return parseWhole(fcx, index, cctx, func);
}

// ---------------------------------------------------------------------------
// Includes

namespace {

// "a/b.fea" gives "a", "b.fea" gives "." and "/b.fea" gives "/", so the result can be joined with
// a slash and a name.
std::string folderOf(const std::string &path)
{
    size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

// Resolves links and ".." parts, which needs the path to exist. On failure out is left alone and
// errno tells why.
bool realPath(const std::string &path, std::string *out)
{
    char buf[PATH_MAX];
    if (!realpath(path.c_str(), buf))
        return false;
    *out = buf;
    return true;
}

// The include name without its parentheses; false when the text is not a
// complete parenthesised name.
bool includeName(const char *text, std::string *name)
{
    size_t n = text ? strlen(text) : 0;
    // Fewer than three characters can't hold a name between the parentheses, so "()" is refused.
    // "(a.fea)" has 7 characters and gives the 5 in the middle.
    if (n < 3 || text[0] != '(' || text[n - 1] != ')')
        return false;
    name->assign(text + 1, n - 2);
    return true;
}

// The folder of the first file in the context is the root when the client names none; a first text
// without a name gives the working folder.
std::string defaultRoot(PedFctx *fcx)
{
    const char *first = ped_ctx_file_name_at(fcx, 0);
    PedFile *f = ped_ctx_file_at(fcx, 0);
    if (!first || !f || f->sid == SI_NO_SID)
        return ".";
    return folderOf(first);
}

// The include name of an include statement as written: from the name the
// statement carries, or, when that was cut (a name longer than the
// scanner's token), from the text after the include keyword up to the
// closing parenthesis.
bool includeNameOf(PedFctx *fcx, const PedStmt *stmt, std::string *name)
{
    if (includeName(siString(fcx->strings, stmt->sid), name))
        return true;
    const ZynString *z = stmt->crs.pstr;
    if (!z || stmt->crs.pos >= z->size)
        return false;
    const char *t = z->ptr;
    // i goes to the opening and j to the closing parenthesis. Both searches stop at a line end, so
    // a missing parenthesis can't pull the following lines into the name.
    size_t i = stmt->crs.pos;
    while (i < z->size && t[i] != '(' && t[i] != '\n')
        ++i;
    size_t j = i;
    while (j < z->size && t[j] != ')' && t[j] != '\n')
        ++j;
    // The bounds are tested before the characters, as either search may have run to the end of the
    // text. j == i + 1 means empty parentheses.
    if (i >= z->size || t[i] != '(' || j >= z->size || t[j] != ')' || j == i + 1)
        return false;
    name->assign(t + i + 1, j - i - 1);
    return true;
}

// An include name for messages: a long one cut, with its length.
std::string shownName(const std::string &name)
{
    // Messages are built in the 256 bytes of ped_errVA, where a very long name would push out the
    // reason after it. A name of 200 characters is shown as its first 60, then "... (200
    // characters)".
    if (name.size() <= 80)
        return name;
    return name.substr(0, 60) + "... (" + std::to_string(name.size()) + " characters)";
}

// 0 and the canonical path; 2 refused (with the reason); 3 not resolvable
// (reason: the system's text).
int resolveInclude(PedFctx *fcx, const PedStmt *stmt, const std::string &root, std::string *out,
                   std::string *written, std::string *reason = nullptr)
{
    if (!includeNameOf(fcx, stmt, written))
        return 3;
    // Blanks around the name are not part of it (makeotfexe's reading of
    // "include( file.fea )"); blanks inside it are.
    const size_t first = written->find_first_not_of(" \t"), last = written->find_last_not_of(" \t");
    if (first == std::string::npos)
        return 3;
    *written = written->substr(first, last + 1 - first);
    // An absolute path is refused outright, even one that would lead into the root.
    if ((*written)[0] == '/')
        return 2;
    // The name is relative to the folder of the file that holds the include; the root stands in
    // for a text without a name.
    std::string base = root;
    SISid fsid = fileSidOf(fcx, stmt->crs.pstr);
    if (fsid != SI_NO_SID)
        base = folderOf(siString(fcx->strings, fsid));
    std::string rootReal, real;
    // The root is made canonical as well, since the prefix test below compares the two paths as
    // plain text.
    if (!realPath(root, &rootReal))
        return 3;
    // Links and ".." are resolved before the root test, so a name like "../x.fea" is judged by
    // where it really leads.
    if (!realPath(base + "/" + *written, &real)) {
        // Not there (or not reachable): a file that can't be read.
        if (reason)
            *reason = strerror(errno);
        return 3;
    }
    // The closing slash makes the match end at a folder name: with root "/a/fea", the file
    // "/a/feature/x.fea" does not match "/a/fea/". For the root "/" a second slash would match
    // nothing, hence the special case.
    std::string prefix = rootReal == "/" ? "/" : rootReal + "/";
    if (real.compare(0, prefix.size(), prefix) != 0)
        return 2;
    *out = real;
    return 0;
}

// Runs between parses, when ped_g holds no position, so line and column are worked out from the
// include's own cursor. Such errors don't count towards nerrors.
void recordInclude(PedFctx *fcx, const PedStmt *stmt, const char *text)
{
    int32_t line;
    size_t ls;
    linesBefore(stmt->crs.pstr, stmt->crs.pos, &line, &ls);
    recordAt(fcx, fileSidOf(fcx, stmt->crs.pstr), line, (int32_t)(stmt->crs.pos - ls + 1),
             (uint32_t)stmt->crs.pos, TK_include, text, "include");
    includeMessage(text);
}

// What all levels of one include walk share. The counts of files and bytes cover the whole walk,
// not a single file, so many small includes spread over several levels still reach the limits.
struct IncludeWalk {
    PedFctx *fcx;
    std::string root, rootReal;
    void *cctx;
    PedStmtFunc func;
    int result = 0;
    // The included files read and their bytes (kPedMaxIncludes,
    // kPedMaxIncludeBytes); the caller's cancel, polled at each include.
    size_t files = 0, bytes = 0;
    int (*cancelled)(void *) = nullptr;
    void *cancelCtx = nullptr;
};

// ctx is the PedStmtList of the walkFile call that started the parse; statements other than
// includes are dropped.
int collectIncludes(void *ctx, PedStmt *stmt)
{
    if (stmt->type == PED_INCLUDE)
        ped_stmt_select(ctx, stmt);
    return 0;
}

// First parses the file to collect its includes, then adds, parses and walks each of them in turn.
// The client therefore gets an included file's statements before those of the files it includes
// itself. A false result ends the whole walk, while an include that can't be used is recorded and
// the next one is tried.
bool walkFile(IncludeWalk &w, size_t index, int32_t context, int depth, std::vector<std::string> &chain)
{
    PedStmtList incs;
    PedStmtList_init(&incs);
    // This pass only looks for includes. An included file has just been parsed for the client, so
    // without quiet its errors would be recorded and shown twice.
    ped_g.quiet = true;
    int r = parseWhole(w.fcx, (ptrdiff_t)index, &incs, collectIncludes, context);
    ped_g.quiet = false;
    bool go = r != 4;
    for (size_t i = 0; go && i < incs.count; ++i) {
        const PedStmt *st = &incs.entries[i];
        // Asked before an include is resolved or read, so a cancel takes effect between files and
        // not in the middle of a parse.
        if (w.cancelled && w.cancelled(w.cancelCtx)) {
            w.result = 6;
            go = false;
            break;
        }
        std::string path, written, reason;
        int rr = resolveInclude(w.fcx, st, w.root, &path, &written, &reason);
        const std::string name = shownName(written);
        if (rr == 2) {
            recordInclude(w.fcx, st, ped_errVA("include \"%s\" outside \"%s\" refused", name.c_str(),
                                               w.root.c_str()));
            w.result = 5;
            continue;
        }
        if (rr != 0) {
            recordInclude(w.fcx, st,
                          written.empty() ? ped_errVA("include without a file name")
                          : reason.empty()
                              ? ped_errVA("include \"%s\" can't be read", name.c_str())
                              : ped_errVA("include \"%s\" can't be read: %s", name.c_str(), reason.c_str()));
            w.result = 5;
            continue;
        }
        // The files the walk starts from have depth 0, so their includes are at depth 1.
        if (depth + 1 > kPedMaxIncludeDepth) {
            recordInclude(w.fcx, st, ped_errVA("include \"%s\" nested too deeply", name.c_str()));
            w.result = 5;
            continue;
        }
        // Compares canonical paths with the files that lead down to this one, not with all files
        // read. Two includes of one file side by side are thus allowed and read twice; a file that
        // leads back to itself is not.
        bool cycle = false;
        for (const std::string &c : chain)
            cycle = cycle || c == path;
        if (cycle) {
            recordInclude(w.fcx, st, ped_errVA("include \"%s\" forms a cycle", name.c_str()));
            w.result = 5;
            continue;
        }
        // The budgets of the walk end it at the include that passes them.
        if (w.files + 1 > kPedMaxIncludes) {
            recordInclude(w.fcx, st, ped_errVA("include \"%s\" passes the limit of %zu included files",
                                               name.c_str(), kPedMaxIncludes));
            w.result = 5;
            go = false;
            break;
        }
        if (ped_ctx_file_push(w.fcx, path.c_str()) != 0) {
            recordInclude(w.fcx, st, ped_errVA("include \"%s\" can't be read", name.c_str()));
            w.result = 5;
            continue;
        }
        ++w.files;
        // An index is kept and not a pointer, because deeper levels push more files and may move
        // the array.
        size_t added = w.fcx->files.count - 1;
        w.bytes += zynstrSize(w.fcx->files.entries[added].pstr);
        // The size is known only after loading, so the file that passes the limit is already in
        // the context, but it is not parsed.
        if (w.bytes > kPedMaxIncludeBytes) {
            recordInclude(w.fcx, st, ped_errVA("include \"%s\" passes the limit of %zu MB read by includes in all",
                                               name.c_str(), kPedMaxIncludeBytes / (1024 * 1024)));
            w.result = 5;
            go = false;
            break;
        }
        // Read as what may stand where the include does; a file of comments
        // only holds nothing to read.
        const int32_t in = st->value;
        const ZynString *text = ped_ctx_file_string_at(w.fcx, (ptrdiff_t)added);
        if (!text || ped_text_blank(text->ptr, text->size))
            continue;
        if (parseWhole(w.fcx, (ptrdiff_t)added, w.cctx, w.func, in) == 4) {
            w.result = 4;
            go = false;
            break;
        }
        // The path is on the chain just while its own includes are walked, so the chain is always
        // the way from the starting file to the current one.
        chain.push_back(path);
        go = walkFile(w, added, in, depth + 1, chain);
        chain.pop_back();
    }
    PedStmtList_exit(&incs);
    // A limit reached in the collecting pass leaves an incomplete list, so none of it was followed
    // and the walk ends with 4.
    if (r == 4)
        w.result = 4;
    return go && w.result != 4 && w.result != 6;
}

} // namespace

// Writes the canonical path an include leads to, without reading the file. Returns 0, 1 for
// unusable arguments, 2 when the path is refused or does not fit out, and 3 when it can't be
// resolved.
int ped_ctx_include_path(PedFctx *fcx, const PedStmt *stmt, const char *root, char *out, size_t outsize)
{
    if (!fcx || !stmt || stmt->type != PED_INCLUDE || stmt->sid == SI_NO_SID || !out || outsize == 0)
        return 1;
    std::string path, written;
    int r = resolveInclude(fcx, stmt, root ? root : defaultRoot(fcx), &path, &written);
    if (r)
        return r;
    // The path is written whole or not at all; the one extra byte is for the closing zero.
    if (path.size() + 1 > outsize)
        return 2;
    memcpy(out, path.c_str(), path.size() + 1);
    return 0;
}

// Follows the includes of all the files in the context. Returns 0 when all were read, 1 without a
// context, 2 while a parse is running, 4 when a parser limit stopped it, 5 when some include was
// refused or not read, and 6 when cancelled. After a 5 the other includes may still have been
// delivered.
int ped_ctx_parse_includes(PedFctx *fcx, const char *root, void *cctx, PedStmtFunc func, int (*cancelled)(void *),
                           void *cancelCtx)
{
    if (!fcx)
        return 1;
    if (ped_g.fcx)
        return 2;
    IncludeWalk w;
    w.fcx = fcx;
    w.root = root ? root : defaultRoot(fcx);
    w.cctx = cctx;
    w.func = func;
    w.cancelled = cancelled;
    w.cancelCtx = cancelCtx;
    // Fixed before the loop, because the walk appends the included files to the same list. They
    // have been walked by then, and a live count would walk them again.
    size_t n = fcx->files.count;
    for (size_t i = 0; i < n; ++i) {
        std::vector<std::string> chain;
        std::string real;
        PedFile *f = ped_ctx_file_at(fcx, (ptrdiff_t)i);
        // Puts the starting file on its own chain, so an include that leads back to it is found as
        // a cycle. A text without a name has no path and starts with an empty chain.
        if (f->sid != SI_NO_SID && realPath(siString(fcx->strings, f->sid), &real))
            chain.push_back(real);
        if (!walkFile(w, i, PED_INC_TOP, 0, chain))
            break;
    }
    return w.result;
}

// ---------------------------------------------------------------------------
// Dumps

void ped_ctx_dump(PedFctx *fcx)
{
    // With a null context only the first and last lines appear.
    ttMessage("Begin PED feature context dump:\n");
    if (fcx) {
        ttMessage("Begin states:\n");
        ttMessage("states->count = %u\n", (unsigned)fcx->states.count);
        for (size_t i = 0; i < fcx->states.count; ++i) {
            const PedStat &s = fcx->states.entries[i];
            unsigned n = (unsigned)i;
            ttMessage("#%u, flags = 0x%08x\n", n, (unsigned)s.flags);
            ttMessage("#%u, rdSource: pos=%u, size=%u, pstr=%p\n", n, (unsigned)s.rdSource.pos,
                      (unsigned)s.rdSource.size, (void *)s.rdSource.pstr);
            ttMessage("#%u, rdPosition = %u\n", n, (unsigned)s.rdPosition);
            ttMessage("#%u, tagReturnMode = %d\n", n, (int)s.tagReturnMode);
            ttMessage("#%u, incReturnMode = %d\n", n, (int)s.incReturnMode);
            ttMessage("#%u, incStart = %u\n", n, (unsigned)s.incStart);
            ttMessage("#%u, stmtSid = %lu (%s)\n", n, (unsigned long)s.stmtSid, siString(fcx->strings, s.stmtSid));
        }
        ttMessage("End states.\n");
        ttMessage("Begin files:\n");
        for (size_t i = 0; i < fcx->files.count; ++i) {
            const PedFile &f = fcx->files.entries[i];
            ttMessage("#%u, sid = %lu (%s), size = %u\n", (unsigned)i, (unsigned long)f.sid,
                      siString(fcx->strings, f.sid), (unsigned)zynstrSize(f.pstr));
        }
        ttMessage("End files.\n");
    }
    ttMessage("End PED feature context dump.\n");
}

size_t ped_stmt_dump(const SITable *strings, const PedStmtList *list)
{
    size_t n = ped_stmt_count(list);
    ttMessage("statements->count = %u\n", (unsigned)n);
    for (size_t i = 0; i < n; ++i) {
        const PedStmt &s = list->entries[i];
        // Enough for the 20 digits of the largest 64-bit number and the closing zero.
        char sidText[24];
        if (s.sid == SI_NO_SID)
            snprintf(sidText, sizeof sidText, "_");
        else
            snprintf(sidText, sizeof sidText, "%lu", (unsigned long)s.sid);
        ttMessage("#%u, type = %d (%s), value = %ld, sid = %s (%s), pos=%u, size=%u, pstr=%p\n", (unsigned)i,
                  (int)s.type, ped_type_name(s.type), (long)s.value, sidText,
                  s.sid == SI_NO_SID ? "_" : siString(strings, s.sid), (unsigned)s.crs.pos, (unsigned)s.crs.size,
                  (void *)s.crs.pstr);
        if (s.type == PED_NONE || s.type == PED_STATEMENT) {
            std::string text;
            // The text is cut to what really exists: with a text of 100 bytes, position 90 and
            // size 20, 10 bytes are shown. Comparing with the rest, and not adding position and
            // size, avoids an overflow.
            if (s.crs.pstr && s.crs.pos < s.crs.pstr->size) {
                size_t len = s.crs.size;
                if (len > s.crs.pstr->size - s.crs.pos)
                    len = s.crs.pstr->size - s.crs.pos;
                text.assign(s.crs.pstr->ptr + s.crs.pos, len);
            }
            ttMessage("begin--->%s<---end\n", text.c_str());
        }
    }
    return n;
}
