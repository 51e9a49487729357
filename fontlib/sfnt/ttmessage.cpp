// The one procedure the library's messages go to.
#include "ttmessage.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "lib_save.h"

namespace {
TTMessageSink g_messages = {nullptr, nullptr}; // where ttMessage sends its texts

void toStandardStreams(void *, int16_t status, uint32_t, const char *text)
{
    if (text && *text)
        fputs(text, status == kTTErrorText ? stderr : stdout);
}

void send(int16_t status, const char *fmt, va_list ap)
{
    char small[512];
    va_list again;
    va_copy(again, ap);
    int n = vsnprintf(small, sizeof small, fmt, ap);
    if (n >= 0 && (size_t)n < sizeof small)
        ttMessageAt(status, kTTNoOffset, small);
    else if (n >= 0) {
        char *big = (char *)malloc((size_t)n + 1);
        if (big) {
            vsnprintf(big, (size_t)n + 1, fmt, again);
            ttMessageAt(status, kTTNoOffset, big);
            free(big);
        }
    }
    va_end(again);
}
} // namespace

TTMessageSink ttSetMessageSink(TTMessageSink sink)
{
    TTMessageSink old = g_messages;
    g_messages = sink;
    return old;
}

void ttMessageAt(int16_t status, uint32_t offset, const char *text)
{
    TTMessageProc proc = g_messages.proc ? g_messages.proc : toStandardStreams;
    proc(g_messages.ctx, status, offset, text ? text : "");
}

void ttMessage(const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    send(0, fmt, ap);
    va_end(ap);
}

void ttMessageV(const char *fmt, va_list ap)
{
    send(0, fmt, ap);
}

void ttErrorMessage(const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    send(kTTErrorText, fmt, ap);
    va_end(ap);
}

void ttSaveFailure(const LIB_Save_File &file)
{
    ttErrorMessage("[ERROR] %s\n", file.Failure().c_str());
}

void ttSaveFailure(const LIB_Save_Folder &folder)
{
    ttErrorMessage("[ERROR] %s\n", folder.Failure().c_str());
}

const char *ttStatusText(int16_t status)
{
    switch (status) {
    case TT_OK: return "no error";
    case TT_TAB_NOT_FOUND: return "table not found";
    case TT_TAB_EXIST: return "table already there";
    case TT_NO_MEM_AVAIL: return "out of memory";
    case TT_OPEN_ERR: return "cannot open the file";
    case TT_READ_ERR: return "cannot read the file";
    case TT_WRITE_ERR: return "cannot write the file";
    case TT_SYNTAX_ERR: return "bad table data";
    case TT_BAD_INDEX_ERR: return "index out of range";
    case TT_NO_CMAP_ERR: return "no 'cmap' table";
    case TT_NO_GLYP_ERR: return "no 'glyf' table";
    case TT_NO_HEAD_ERR: return "no 'head' table";
    case TT_NO_HHEA_ERR: return "no 'hhea' table";
    case TT_NO_HMTX_ERR: return "no 'hmtx' table";
    case TT_NO_LOCA_ERR: return "no 'loca' table";
    case TT_NO_MAXP_ERR: return "no 'maxp' table";
    case TT_NO_NAME_ERR: return "no 'name' table";
    case TT_NO_POST_ERR: return "no 'post' table";
    case TT_NO_OS_2_ERR: return "no 'OS/2' table";
    case TT_CHECK_SUM: return "checksum mismatch";
    case TT_NO_MORT_ERR: return "no 'mort' table";
    case TT_NO_TSI_ERR: return "no 'TSI' table";
    case TT_NO_HFMX_ERR: return "no 'hdmx' table";
    case TT_UNSUPPORTED_FORMAT_ERR: return "unsupported format";
    case TT_OFFSET_OVERFLOW_ERR: return "offset too large for its field";
    case TT_WARNING: return "warning";
    case TT_CMAP_MAXGID_WARNING: return "'cmap' maps glyphs beyond the font (left out)";
    case TT_LOCA_NUMGLYPHS_WARNING: return "'loca' length disagrees with the glyph count";
    default: return "unknown status";
    }
}
