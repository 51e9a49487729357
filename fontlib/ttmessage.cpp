// The one procedure the library's messages go to.
#include "ttmessage.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace {
TTMessageSink g_messages = {nullptr, nullptr}; // where ttMessage sends its texts

void toStdout(void *, int16_t, uint32_t, const char *text)
{
    if (text && *text)
        fputs(text, stdout);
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
    TTMessageProc proc = g_messages.proc ? g_messages.proc : toStdout;
    proc(g_messages.ctx, status, offset, text ? text : "");
}

void ttMessage(const char *fmt, ...)
{
    char small[512];
    va_list ap;
    va_start(ap, fmt);
    int n = vsnprintf(small, sizeof small, fmt, ap);
    va_end(ap);
    if (n < 0)
        return;
    if ((size_t)n < sizeof small) {
        ttMessageAt(0, kTTNoOffset, small);
        return;
    }
    char *big = (char *)malloc((size_t)n + 1);
    if (!big)
        return;
    va_start(ap, fmt);
    vsnprintf(big, (size_t)n + 1, fmt, ap);
    va_end(ap);
    ttMessageAt(0, kTTNoOffset, big);
    free(big);
}
