// Output of the PostScript interpreter and the geometry library. Every text
// these modules write for the user (dumps, the output operators, memory
// counters, diagnostic lines) goes to one procedure, in the pieces the
// modules write them, line ends included. The default procedure writes the
// text to standard output unchanged; the application and tests set their
// own. Same shape as the font library's message sink (fontlib/sfnt/ttmessage.h).
#pragma once

typedef void (*UtilOutputProc)(void *ctx, const char *text);
struct UtilOutputSink {
    UtilOutputProc proc; // null: the default (standard output)
    void *ctx;
};
// Sets where output goes; returns the sink it replaces.
UtilOutputSink utilSetOutputSink(UtilOutputSink sink);
// Writes text, formatted as by printf, to the current sink.
void utilOutput(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
// Writes text as it is (no formatting) to the current sink.
void utilOutputText(const char *text);
