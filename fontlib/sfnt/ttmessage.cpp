// The one procedure the library's messages go to.
#include "ttmessage.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "lib_save.h"

namespace {
// Turns printf-like notes and error texts into finished strings and hands them to one replaceable
// procedure. The formatting entries meet in send(), which passes its result to ttMessageAt; that
// chooses the set procedure or the default on every call, so a new sink takes effect with the next
// message. The sink and the last save reason are shared by the whole process.
TTMessageSink g_messages = {nullptr, nullptr}; // where ttMessage sends its texts
std::string g_saveFailure;                     // the reason of the last failed write

void toStandardStreams(void *, int16_t status, uint32_t, const char *text)
{
    if (text && *text)
        fputs(text, status == kTTErrorText ? stderr : stdout);
}

void send(int16_t status, const char *fmt, va_list ap)
{
    char small[512];
    // The first vsnprintf uses up ap, so a second pass needs its own copy. n leaves out the
    // terminator: 511 characters fit small, 512 take a heap block of 513 bytes. A negative n or a
    // failed malloc drops the message.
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
    // Stored before the message goes out, so a sink that calls ttLastSaveFailure already gets this
    // reason.
    g_saveFailure = file.Reason().empty() ? "write error" : file.Reason();
    ttErrorMessage("[ERROR] %s\n", file.Failure().c_str());
}

void ttSaveFailure(const LIB_Save_Folder &folder)
{
    g_saveFailure = folder.Reason().empty() ? "write error" : folder.Reason();
    ttErrorMessage("[ERROR] %s\n", folder.Failure().c_str());
}

// The pointer holds only until the next save failure or clear changes the string.
const char *ttLastSaveFailure()
{
    return g_saveFailure.c_str();
}

void ttClearSaveFailure()
{
    g_saveFailure.clear();
}

const char *ttStatusText(int16_t status)
{
    const char *text = utilStatusText(TT_STATUS_TABLE, status);
    return text ? text : "unknown status";
}
