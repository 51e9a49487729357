// The feature compiler kit: the interface through which the features-only
// feature compilation (exchange/otflib.h) runs the compiler in-process.
// Files of the kit:
//   hotcb.cpp    dynamic-array and callback contexts, messages and the fatal
//                trap, files, the glyph-name hooks, the features-only road
//                (cbFeatures, hfeatConvert, sfntFillStub, otlTableFillStub)
//   hotfeat.cpp  the compiler: the statement parser's statements into the
//                layout model (hotfeat.h)
//   hototl.cpp   the table writers of GSUB, GPOS, GDEF, BASE and name
//   hotpack.cpp  table graphs with shared nodes and offset overflow checks
// No Qt. One compilation at a time (the hooks and the glyph-name list are
// process-wide); no threads: the caller polls progress through a callback.
#pragma once
#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "cffkitshare.h"

// ------------------------------------------------------------ memory

// The memory callbacks are the CFF kit's record (cffkitshare.h); for this kit
// manage(cb, old, size) with size 0 frees old (when not null) and returns
// null, otherwise it reallocates old, or allocates when old is null.

constexpr uint32_t DNA_VERSION = 0x00010000u;
struct dnaCtx_ {
    ctlMemoryCallbacks mem;
};
typedef dnaCtx_ *dnaCtx;

// A dynamic-array context over the memory callbacks; null when the version
// does not match or memory runs out.
dnaCtx dnaNew(ctlMemoryCallbacks *mem, uint32_t version);
void dnaFree(dnaCtx h);

// ------------------------------------------------------------ callbacks

// The message callback: flag 0 a complete message, 1 a piece of a line.
typedef int (*hotMsgProc)(int flag, char *text);
// Polled during a compilation with the share done (0 to 1); nonzero
// cancels it.
typedef int (*hotProgressProc)(double done);

struct cbConvRecord {
    const char *features;
    const char *hCMap, *vCMap, *macCMap;
    long flags;
    long otherflags;
    short macScript, macLanguage;
    int done;
};

struct hotCtx_;
typedef hotCtx_ *hotCtx;
struct cbCtx_;
typedef cbCtx_ *cbCtx;

// Thrown by the fatal handler (cbFatal) to the caller's error trap, after
// the kit's files, the compiler and the context have been released: code 1
// for a fatal error, 2 for a cancelled compilation.
struct hotFatal {
    int code;
};

// The callback context: program name (messages' prefix), conversion record,
// output, CMap and feature folders (ending with '/'), the array context.
// Writes "%s [FATAL]: out of memory\n" to standard error and throws
// hotFatal{1} when it cannot be allocated.
cbCtx cbNew(const char *progname, cbConvRecord *rec, const char *outdir, const char *cmapdir,
            const char *featdir, dnaCtx dna);
void cbMemFree(cbCtx h, void *ptr);
void cbFree(cbCtx h);
void cbSetMessage(cbCtx h, hotMsgProc msgproc);
void cbSetProgress(cbCtx h, hotProgressProc progress);

// Glyph alias database ("final alias" lines): 0, or 1 when it cannot be
// read. The font menu name database is not needed on the features-only road
// (1: not read).
int cbAliasDBRead(cbCtx h, const char *file);
int cbFCDBRead(cbCtx h, const char *file);

// A message of kind 0 note, 1 warning, 2 error, 3 fatal: "%s [NOTE] " ...
// with the program name, cut to 255 characters, to the message callback
// (flag 0) or to standard error.
void message(cbCtx h, int kind, const char *text);
// A fatal message, then the fatal handler (hotFatal{1}).
[[noreturn]] void cbFatal(cbCtx h, const char *fmt, ...) __attribute__((format(printf, 2, 3)));

// Files: fileOpen fails with the fatal "file error <%s> [%s]" (system error
// text, path). Only regular files are opened for reading.
struct hotFile {
    FILE *fp = nullptr;
    std::string path;
};
int fileExists(const char *path);
void fileOpen(hotFile *file, cbCtx h, const char *path, const char *mode);
void fileClose(hotFile *file);
// outdir, name and ".otf" into buf (at most size bytes).
void makeOTFPath(cbCtx h, char *buf, size_t size, const char *name);
const char *curdir();
char sepch();

// ------------------------------------------------------------ the compiler

// The hooks: glyph names resolved through the glyph-name list when the
// compiler has no glyph set (always on the features-only road).
extern int (*hotName2Gid)(const char *name);
extern const char *(*hotGid2Name)(uint32_t gid);
// The parser's diagnostics, as pieces to the message callback (flag 1).
int my_fprintf_subst(FILE *stream, const char *fmt, ...) __attribute__((format(printf, 2, 3)));

// A glyph entry of the compiler (a position of a rule pattern).
struct GNode {
    uint16_t gid;
    uint16_t flags;
    GNode *nextSeq;
    GNode *nextCl;
};

hotCtx hotCtxOf(cbCtx h);
void setBounds(hotCtx g);
// Compiles the feature file of the conversion record: fatal "aborting
// because of errors" when an error was issued.
void featFill(hotCtx g);
void setVBounds(hotCtx g);
// Writes the table directory and every table marked for writing to file.
void sfntWrite(hotCtx g, hotFile *file);
void hotReuse(hotCtx g);
// A glyph entry from the compiler's free list.
GNode *newNode(hotCtx g);
void recycleNode(hotCtx g, GNode *node);
// Whether the mark classes of the compiled mark rules hold a class equal
// to the one of glyph entries cl.
bool GPOSIsClassInMarkClassList(hotCtx g, GNode *cl);

// The table filler list: per table its tag, fill order and fill function,
// which returns whether the table has content.
struct hotTableFiller {
    uint32_t tag;
    int order;
    int (*fill)(hotCtx g);
    int write; // marked for writing
};
const std::vector<hotTableFiller> &hotTableFillers(hotCtx g);
// searchRange, entrySelector and rangeShift of a directory of count units.
void hotCalcSearchParams(unsigned unitSize, long count, unsigned short *searchRange, unsigned short *entrySelector,
                         unsigned short *rangeShift);

// ------------------------------------------------------------ the road

// The features-only run: loads the glyph-name list, reduces and compiles the
// feature file and writes the stub (outdir + outName, or features.otf).
// A feature file that is not a readable regular file gives the error
// "Specifed feature file not found: %s \n" and no stub.
void cbFeatures(cbCtx h, long flags, const char *listFile, const char *outName, const char *featureFile,
                long otherflags);
void hfeatConvert(hotCtx g, long convFlags, hotFile *stub);
void sfntFillStub(hotCtx g);
// An empty layout table (version 1.0, no scripts, features or lookups).
std::string otlTableFillStub(hotCtx g);
// The memory callback of the kit's arrays (see ctlMemoryCallbacks).
void *cb_manage(ctlMemoryCallbacks *cb, void *old, size_t size);
