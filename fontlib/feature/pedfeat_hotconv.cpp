// Statement parser: initialisation, the callback table, error and syntax
// messages, token display names and the trace hook.
#include <cstdio>
#include <cstring>
#include <string>

#include "pedfeatint.h"
#include "ttmessage.h"

// The parser's single shared state. It starts zeroed, so before ped_init there is no message
// procedure and the messages below go to ttErrorMessage.
PedGlobal ped_g = {};

const PedFcb fcbDefault = {
    ped_ctx_setFlags,        ped_ctx_clearFlags,       ped_ctx_incReturnMode,
    ped_ctx_tagReturnMode,   ped_ctx_setIncReturnMode, ped_ctx_setTagReturnMode,
    ped_ctx_setStmtValue,    ped_ctx_setStmtName,      ped_ctx_setStatement,
};

int ped_init(PedMsgProc msgproc)
{
    return ped_init_hotconv(msgproc, &fcbDefault);
}

// A null fcb selects the default table. The table is copied into ped_g, so the caller's struct
// need not outlive the call.
int ped_init_hotconv(PedMsgProc msgproc, const PedFcb *fcb)
{
    ped_g.msgproc = msgproc;
    ped_g.perror = ped_perror;
    ped_g.fcb = fcb ? *fcb : fcbDefault;
    ped_g.initialised = true;
    return 0;
}

void ped_msg(const char *text, int newline)
{
    if (ped_g.msgproc)
        ped_g.msgproc(text, newline);
}

namespace {

// Gate in front of the syntax and lexical errors: it records the error and returns true when the
// caller may go on to show it. False means that nothing is to be printed, because the parse is
// aborted or quiet or because the error count is used up.
bool errorBudget(const char *text, int token, uint32_t offset, int32_t line, uint32_t lineStart,
                 const char *token_text)
{
    if (ped_g.aborted || ped_g.quiet)
        return false;
    // ped_error_record raises nerrors, so the count is tested before it: at the maximum, the next
    // error becomes an abort instead of one more record.
    if (ped_g.fcx && ped_g.nerrors >= kPedMaxErrors) {
        ped_abort("errors");
        return false;
    }
    ped_error_record(text, token, offset, line, lineStart, token_text);
    return true;
}

int currentToken()
{
    return ped_g.laValid ? ped_g.la.tok : -1;
}

} // namespace

// Only the first call of a parse acts, so one abort gives one message. The flag then stops later
// errors in errorBudget and later statements in ped_ctx_setStatement, and ped_ctx_parse turns it
// into result 4.
void ped_abort(const char *what)
{
    if (ped_g.aborted)
        return;
    // A budget other than the errors' is recorded as an error where the
    // parse stopped, naming the limit (the errors' own count says it).
    if (ped_g.fcx && !ped_g.quiet && strcmp(what, "errors") != 0) {
        const pedlg_state &lx = ped_g.lex;
        char text[160];
        if (strcmp(what, "statements") == 0)
            snprintf(text, sizeof text, "too many statements: the statement parser's limit is %zu statements",
                     kPedMaxStatements);
        else
            snprintf(text, sizeof text, "too many %s: over the statement parser's limits", what);
        // Recorded directly and not through errorBudget, so the limit still gets into the list
        // when the error count is already at its maximum.
        ped_error_record(text, currentToken(), lx.begin, lx.line, lx.lineStartOffset, lx.text);
    }
    ped_g.aborted = true;
    if (ped_g.msgproc) {
        ped_msg("[ERROR] Parser message: too many ", 0);
        ped_msg(what, 1);
    } else {
        ttErrorMessage("[ERROR] Parser message: too many %s\n", what);
    }
}

void ped_perror(const char *text)
{
    const pedlg_state &lx = ped_g.lex;
    if (!errorBudget(text && *text ? text : "lexical error", currentToken(), lx.begin, lx.line,
                     lx.lineStartOffset, lx.text))
        return;
    if (ped_g.msgproc && ped_g.initialised) {
        char num[16];
        snprintf(num, sizeof num, "%d", (int)lx.line);
        ped_msg("[WARNING] Parser message: ", 0);
        ped_msg(text && *text ? text : "lexical error", 0);
        ped_msg(" near line ", 0);
        ped_msg(num, 0);
        ped_msg(" (text was '", 0);
        ped_msg(lx.text, 0);
        ped_msg("').", 1);
    } else {
        ttErrorMessage("%s near line %d (text was '%s')\n", text && *text ? text : "Lexical error", (int)lx.line,
                       lx.text);
    }
}

// The result lives in a static buffer: it holds until the next call and is cut at 255 characters.
const char *ped_errVA(const char *fmt, ...)
{
    static char buf[256];
    va_list ap;
    va_start(ap, fmt);
    vsnprintf(buf, sizeof buf, fmt, ap);
    va_end(ap);
    return buf;
}

// Turns a grammar token name into what the user would type, so K_ and T_ prefixes go. Quoted
// punctuation shares one static buffer, so such a result must be used before the next call;
// setText appends each at once.
const char *ped_zztokenPrint(int tok)
{
    static char buf[64];
    const char *name = ped_token_name(tok);
    size_t n = strlen(name);
    if (tok == TK_OS_2)
        return "OS/2";
    if (n >= 3 && (strncmp(name, "K_", 2) == 0 || strncmp(name, "T_", 2) == 0))
        return name + 2;
    if (n == 2 && name[0] == '\\' && strchr("[]{}-", name[1])) {
        snprintf(buf, sizeof buf, "\"%c\"", name[1]);
        return buf;
    }
    if (n == 1 && strchr(";,'@=<>", name[0])) {
        snprintf(buf, sizeof buf, "\"%c\"", name[0]);
        return buf;
    }
    return name;
}

namespace {

int setCount(const uint64_t *eset)
{
    int n = 0;
    for (int w = 0; w < 3; ++w)
        n += __builtin_popcountll(eset[w]);
    return n;
}

// The upper bits of the token choose the word and the lower six the bit: token 70 is bit 6 of word
// 1. Three words cover tokens 0 to 191.
bool setHas(const uint64_t *eset, int tok)
{
    return (eset[tok >> 6] >> (tok & 63)) & 1u;
}

// One token gives " name", several give " { a b }". The leading blank lets the callers put the
// result straight after "missing".
std::string setText(const uint64_t *eset)
{
    std::string s;
    bool many = setCount(eset) > 1;
    if (many)
        s += " {";
    for (int t = 0; t < kPedTokenCount; ++t)
        if (setHas(eset, t)) {
            s += ' ';
            s += ped_zztokenPrint(t);
        }
    if (many)
        s += " }";
    return s;
}

} // namespace

void zzedecode_msgproc(const uint64_t *eset)
{
    if (eset)
        ped_msg(setText(eset).c_str(), 0);
}

void ped_zzsyn(const char *, int tok, const char *, const uint64_t *eset, int etok, int, const char *bad_text)
{
    const PedToken &la = ped_g.la;
    std::string expected;
    // The token set wins over the single token; with neither, expected stays empty and the message
    // ends at "missing".
    if (eset && setCount(eset) > 0)
        expected = setText(eset);
    else if (etok > 0) {
        expected = " ";
        expected += ped_zztokenPrint(etok);
    }
    const char *bad = tok == TK_Eof ? "EOF" : (bad_text ? bad_text : "");
    std::string record = "syntax error at \"";
    record += bad;
    record += "\" missing";
    record += expected;
    if (!errorBudget(record.c_str(), tok, la.begin, la.line, la.lineStart, bad))
        return;
    if (ped_g.msgproc && ped_g.initialised) {
        char num[16];
        snprintf(num, sizeof num, "%d", (int)la.line);
        ped_msg("[WARNING] Parser message: line ", 0);
        ped_msg(num, 0);
        ped_msg(": syntax error at \"", 0);
        ped_msg(bad, 0);
        ped_msg("\"", 0);
        ped_msg(" missing", 0);
        ped_msg(expected.c_str(), 0);
        ped_msg(".", 1);
    } else {
        ttErrorMessage("line %d: syntax error at \"%s\" missing%s\n", (int)la.line, bad, expected.c_str());
    }
}

void ped_printf(const char *fmt, ...)
{
    // The trace hook: the line is formatted (bounded) and shown nowhere.
    char buf[4096];
    va_list ap;
    va_start(ap, fmt);
    vsnprintf(buf, sizeof buf, fmt, ap);
    va_end(ap);
}

// The column counts from 1: a token at offset 12 on a line that starts at offset 10 gives C3.
const char *ped_strcrs()
{
    static char buf[64];
    const pedlg_state &lx = ped_g.lex;
    snprintf(buf, sizeof buf, "L%d,C%d,N%d", (int)lx.line, (int)(lx.begin + 1 - lx.lineStartOffset),
             (int)lx.textlen);
    return buf;
}

// Zero stays zero and other codes move up by 10000, so 3 becomes 10003.
int ped_callback_error(int error)
{
    return error == 0 ? 0 : error + 10000;
}
