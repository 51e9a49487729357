// The output sink of the PostScript interpreter and the geometry library.
#include "util_out.h"

#include <cstdarg>
#include <cstdio>
#include <string>

namespace {
// Sends text to one shared sink: utilOutput formats its arguments and passes the result to
// utilOutputText, which calls the procedure held in sSink or, when none is set, writes to standard
// output.
UtilOutputSink sSink = {nullptr, nullptr};
}

UtilOutputSink utilSetOutputSink(UtilOutputSink sink)
{
    UtilOutputSink old = sSink;
    sSink = sink;
    return old;
}

void utilOutputText(const char *text)
{
    if (!text)
        return;
    if (sSink.proc) {
        sSink.proc(sSink.ctx, text);
        return;
    }
    fputs(text, stdout);
}

void utilOutput(const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    va_list copy;
    // The first vsnprintf uses up ap, so the second pass, for texts of 512 bytes or more, needs
    // its own list.
    va_copy(copy, ap);
    char small[512];
    int n = vsnprintf(small, sizeof small, fmt, ap);
    va_end(ap);
    if (n < 0) {
        va_end(copy);
        return;
    }
    if (static_cast<size_t>(n) < sizeof small) {
        va_end(copy);
        utilOutputText(small);
        return;
    }
    std::string big(static_cast<size_t>(n) + 1, '\0');
    vsnprintf(&big[0], big.size(), fmt, copy);
    va_end(copy);
    big.resize(static_cast<size_t>(n));
    utilOutputText(big.c_str());
}
