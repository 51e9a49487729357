// The EPS import driver: runs one EPS file in a fresh interpreter whose
// "stroke", "fill" and "eofill" collect the painted subpaths as contours
// (one signet per colour, nested by containment), and hands the points,
// labelled as a Bezier outline (12 start, 13 corner, 14 control, 15 smooth),
// and their extent to the caller's character header and arrays.
//
// The file is outside input: the interpreter runs in import mode (only the
// imported file may be opened; any other file operation stops the run) with
// its default budgets (10 million operations of work, about a second; 128
// MB), and no setup file is run. Not reentrant: one import at a time.
#pragma once

#include <cstdint>
#include <string>

#include "util_status.h"

// Statuses of eps2be_test with their texts (eps2be_status_text):
// EPS2BE_LIMIT more than 30000 points or 5000 contours on one nesting level;
// EPS2BE_FAILED no work memory, no interpreter, or more points than the
// caller holds; EPS2BE_UNREADABLE the file cannot be read; EPS2BE_STOPPED
// the run was stopped (a refused file operation, a spent budget);
// EPS2BE_PROGRAM_ERROR the program ended on an error it did not catch;
// EPS2BE_RANGE a coordinate is not finite, or beyond 32,767 font units (the
// outline store's check after its scaling); EPS2BE_CANCELLED the host's poll
// asked the run to stop; EPS2BE_NO_AREA the outline has points but encloses
// no area (hairlines, open paths of width 0).
#define EPS2BE_STATUS_LIST(X)                                                         \
    X(EPS2BE_OK, 0, "no error")                                                       \
    X(EPS2BE_LIMIT, 1, "more than 30000 points or 5000 contours on one level")        \
    X(EPS2BE_FAILED, 17, "out of memory or too many points")                          \
    X(EPS2BE_UNREADABLE, 18, "the file cannot be read")                               \
    X(EPS2BE_STOPPED, 19, "stopped by the import mode")                               \
    X(EPS2BE_PROGRAM_ERROR, 20, "the program ended on an error")                      \
    X(EPS2BE_RANGE, 21, "a coordinate is not finite or lies beyond 32767 font units") \
    X(EPS2BE_CANCELLED, 22, "cancelled")                                              \
    X(EPS2BE_NO_AREA, 23, "the outline encloses no area")
enum : int32_t { EPS2BE_STATUS_LIST(UTIL_STATUS_ENUMERATOR) };
inline constexpr UtilStatusEntry EPS2BE_STATUS_TABLE[] = {EPS2BE_STATUS_LIST(UTIL_STATUS_ENTRY)};

// The directory in which the setup file would be looked for: empty.
extern char HomeDirectory[1024];

// Imports the file: 0 with the points in k, x, y (header word 7 of them)
// and the extent in words 8 to 15; 1 with the points emitted before a limit;
// 17, 18, 19, 20, 21 (a coordinate that is not finite), 22 (cancelled
// through the poll) or 23 (no area) with nothing delivered. lkxy is the arrays' capacity.
int32_t eps2be_test(const char *pFileName, float *pHeader, int16_t *k, float *x, float *y, int32_t lkxy);
// The PostScript error that ended the last import with status 19 or 20
// ("invalidfileaccess", "undefined", ...); empty otherwise.
const char *eps2be_error_name();
// Where that error happened: the offending command (operator or name; "-"
// or empty when none) and the line and column of its token in the file (0
// when unknown); and the three in words ("undefined in foo at line 3,
// column 9"; for a spent operation budget "the drawing passes the work
// budget of 10000000 operations in fill at line 3, column 9", the
// operator whose work passed it and the place of that work), empty
// without an error.
const char *eps2be_error_command();
int32_t eps2be_error_line();
int32_t eps2be_error_column();
std::string eps2be_error_place();
// Whether the last import was stopped by its operation budget (status 19).
bool eps2be_budget_spent();
// The fonts the last import could not find (the file uses them without
// embedding them), ", " between them: their text was left out and the
// rest imported. Empty when none.
const char *eps2be_missing_fonts();
// What the last import took otherwise than the file paints it, in words
// ("the region of one paint operation (fill at line 3, column 5) could not
// be built; its subpaths are imported as drawn"); empty when nothing.
const char *eps2be_warnings();
// The work the last import spent, in operations of the budget.
int64_t eps2be_operations();
// A short English text of a status ("the file cannot be read", ...).
const char *eps2be_status_text(int32_t Status);

// The poll of the imports that follow (null for none): called about every
// 10,000 operations of the run; true stops it, and the import ends with
// EPS2BE_CANCELLED, nothing delivered. It may process the host's events.
void eps2be_set_poll(bool (*Poll)(void *Context), void *Context);

// Budgets of the imports that follow, for tests and fuzzing: at most
// Operation_Limit operations and VM_Limit bytes beyond what a fresh
// interpreter holds; 0 keeps the default of that budget.
void eps2be_set_budget(int64_t Operation_Limit, int64_t VM_Limit);

// Words 1 to 7, 16 and 18 of a fresh outline record.
void SetDefaultZQHeader(float *pHeader);
// Runs the file in the current environment inside a dictionary of its own.
void Read_Postscript_Data(const char *pFileName);
