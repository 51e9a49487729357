// Text listings (dumps) of font tables: the frame every table dump shares
// (the dump file, line writer, table banner, position lines, status codes),
// the file header and the table directory listing.
#pragma once
#include <cstdint>
#include <cstdio>

#include "sfnt.h"

// Dump status codes shared by every dump.
enum {
    TTDUMP_OK = 0,
    TTDUMP_OPEN_ERR = 10,  // the dump file cannot be opened
    TTDUMP_CLOSE_ERR = 40  // the dump file cannot be closed
};

// Creates or empties the dump file and writes the listing header.
int16_t dumpfileheader(SfntDataPtr pSfnt, const char *FullName);
// Appends the listing of the table directory.
int16_t ttdumpdir(SfntDataPtr pSfnt, const char *FullName);

// Instruction listings of the font program and the CVT program: 14 ('fpgm')
// or 18 ('prep') when the table is missing (the file is then not touched).
int16_t ttdumpfpgm(SfntDataPtr pSfnt, const char *FullName);
int16_t ttdumpprep(SfntDataPtr pSfnt, const char *FullName);

// Pieces of the frame for the table dumps.
// Opens the dump file for appending; null when it cannot be opened.
FILE *ttdumpOpen(const char *FullName);
// Closes the file: TTDUMP_OK or TTDUMP_CLOSE_ERR.
int16_t ttdumpClose(FILE *fp);
// One line: the text, a line end, flushed. Null text writes an empty line.
void ttdumpLine(FILE *fp, const char *text);
// printf-style line of at most 255 characters.
void ttdumpLinef(FILE *fp, const char *format, ...) __attribute__((format(printf, 2, 3)));
// The three-line banner around a title line given whole, then an empty line.
void ttdumpBanner(FILE *fp, const char *titleLine);
// "   ********* 'tag' - title *********" centred to 43 characters.
void ttdumpTitleLine(uint32_t tag, const char *title, char *out, size_t outSize);
// The offset and length lines of a directory entry, then an empty line.
void ttdumpPosition(FILE *fp, const SfntDirEntry *entry);
// Splits a path at its last "/" into directory and file-name parts.
void ttdumpSplitPath(const char *path, char *dir, size_t dirSize, char *name, size_t nameSize);
