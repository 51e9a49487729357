// Messages of the table readers and writers. Every text the codec reports
// while it reads or writes a table (complete texts, "\n" at the end) goes to
// one procedure, with the status and table offset it concerns: kTTNoOffset
// for routine notes. A read that failed on bad data also reports the table
// offset of its first failed read, with status TT_SYNTAX_ERR and an empty
// text. The library's other modules (code lists, string tables, text-table,
// Unihan and SMF files) send their notes and listings the same way. The
// default procedure writes the text to standard output (so it prints nothing
// for the empty ones), error texts to standard error; dumps, the application
// and tests set their own.
#pragma once
#include <cstdarg>
#include <cstdint>

#include "sfnt.h"

constexpr uint32_t kTTNoOffset = 0xFFFFFFFFu;
typedef void (*TTMessageProc)(void *ctx, int16_t status, uint32_t offset, const char *text);
struct TTMessageSink {
    TTMessageProc proc; // null: the default
    void *ctx;
};
// Sets where messages go; returns the sink it replaces.
TTMessageSink ttSetMessageSink(TTMessageSink sink);
// A routine note, formatted as by printf.
void ttMessage(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
// The same with the arguments as a va_list (for the library's own
// printf-like trace procedures).
void ttMessageV(const char *fmt, va_list ap) __attribute__((format(printf, 1, 0)));
// An error text of the library's file and data modules (no table status):
// sent with status kTTErrorText; the default procedure writes it to
// standard error.
constexpr int16_t kTTErrorText = -1;
void ttErrorMessage(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
// A whole-file write that failed (lib_save.h), as the error text
// "[ERROR] file \"<target>\" not written: <reason>\n".
class LIB_Save_File;
class LIB_Save_Folder;
void ttSaveFailure(const LIB_Save_File &file);
void ttSaveFailure(const LIB_Save_Folder &folder);
// The system's reason of the last whole-file write ttSaveFailure reported
// ("No space left on device"; "write error" for a failure without one),
// empty after ttClearSaveFailure: the caller that names the file to the
// user clears it before the write and reads it after.
const char *ttLastSaveFailure();
void ttClearSaveFailure();
// A message about the table data at offset.
void ttMessageAt(int16_t status, uint32_t offset, const char *text);
// A short text for a status of the codec (sfnt.h: 7000-7023, 8000-8002),
// such as "bad table data" for 7006; "unknown status" for other codes. Texts
// that show it add the code in parentheses.
const char *ttStatusText(int16_t status);
