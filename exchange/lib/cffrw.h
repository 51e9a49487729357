// CFF memory context: a 'CFF ' table held in memory, read and written by the
// CFF kit through memory streams (source 5, destination 11, temporary 12).
// It keeps one reader and one writer, the glyph whose information was loaded
// last, a deep copy of the top dictionary for the writer, and the stem passes
// that show or test a glyph's stem hints. Every function accepts a null
// context and answers with its value for none.
#pragma once
#include <cstddef>
#include <cstdint>

#include "abf.h"
#include "cffkitshare.h"
#include "cfr.h"
#include "cfw.h"

struct cffrwMemoryStream {
    const uint8_t *ext; // bytes owned by someone else, read while present
    uint8_t *own;       // bytes the stream allocated
    uint32_t length;    // valid bytes
    int32_t pos;
    int32_t error;      // -1 after a failed operation
    uint32_t capacity;  // room of own
};

struct cffrwMemoryContext {
    ctlMemoryCallbacks mem;
    ctlStreamCallbacks stm;
    abfGlyphCallbacks glyph;
    cfrCtx reader;
    cfwCtx writer;
    abfTopDict *readTop; // owned by the reader
    abfTopDict *top;     // own copy with its FDArray
    int32_t loaded;      // glyph whose information is loaded, -1 none
    cffrwMemoryStream src, dst, tmp;
    abfMetricsCtx metrics;
    bool begun;
};

// Stem hints of a glyph: edge pairs (two values per stem).
struct abfStem {
    uint32_t hcnt;
    float *h;
    uint32_t vcnt;
    float *v;
    uint32_t hcap, vcap; // room of h and v (the collect pass)
};

// Reads the bytes into the context's reader, which keeps its own copy; the
// source stream goes on pointing at the caller's bytes (a client that frees
// them empties it). Status 0; 1 no context; 2 no reader; 3 no writer; 4 the
// reader refused the bytes, its own status (cfr.h) in *readerStatus where
// that is given; 5 the top dictionary not copied.
int32_t cffrwMemoryContextNew(const uint8_t *bytes, uint32_t length, cffrwMemoryContext **ppctx,
                              int *readerStatus = nullptr);
// The same over bytes of the font directory, read in place by the reader
// (cfrBegFontInPlace: it takes its own copy only when they are freed).
int32_t cffrwMemoryContextNewInPlace(const uint8_t *bytes, uint32_t length, cffrwMemoryContext **ppctx,
                                     int *readerStatus = nullptr);
void cffrwMemoryContextFree(cffrwMemoryContext **ppctx);
int32_t cffrwMemoryContextWrite(cffrwMemoryContext *ctx, uint8_t **ppbytes, uint32_t *plength,
                                const abfGlyphCallbacks *callbacks);
// Pads the destination stream with zero bytes to a multiple of 4 and hands
// its bytes to the caller (1 and "[ERROR] Failed to add CFF padding bytes."
// when that fails).
int32_t cffrwFinishDestination(cffrwMemoryContext *ctx, uint8_t **ppbytes, uint32_t *plength);
void *cffrwMemoryManage(ctlMemoryCallbacks *cb, void *ptr, size_t size);

// Stream callbacks (installed in the context's stream record).
void *cffrwMemoryContextStreamOpen(ctlStreamCallbacks *cb, int id, size_t size);
int cffrwMemoryContextStreamSeek(ctlStreamCallbacks *cb, void *stream, long offset);
long cffrwMemoryContextStreamTell(ctlStreamCallbacks *cb, void *stream);
size_t cffrwMemoryContextStreamRead(ctlStreamCallbacks *cb, void *stream, char **ptr);
size_t cffrwMemoryContextStreamWrite(ctlStreamCallbacks *cb, void *stream, size_t count, const char *ptr);
int cffrwMemoryContextStreamStatus(ctlStreamCallbacks *cb, void *stream);
int cffrwMemoryContextStreamClose(ctlStreamCallbacks *cb, void *stream);

// Plain stream operations.
uint32_t cffrwMemoryStreamLength(const cffrwMemoryStream *s);
int32_t cffrwMemoryStreamSeek(cffrwMemoryStream *s, int32_t pos);
uint32_t cffrwMemoryStreamWrite(cffrwMemoryStream *s, uint32_t length, const uint8_t *bytes);
void cffrwMemoryStreamDetach(cffrwMemoryStream *s, const uint8_t **ext, uint8_t **own, uint32_t *length);

// Font queries.
int32_t cffrwIsCID(const cffrwMemoryContext *ctx);
uint32_t cffrwNumberOfGlyphs(const cffrwMemoryContext *ctx);
abfTopDict *cffrwTopDict(const cffrwMemoryContext *ctx);
abfFontDict *cffrwFontDict(const cffrwMemoryContext *ctx, int32_t i);
int32_t cffrwNumberOfFontDicts(const cffrwMemoryContext *ctx);
cfrCtx cffrwReadContext(const cffrwMemoryContext *ctx);
cfwCtx cffrwWriteContext(const cffrwMemoryContext *ctx);
cffrwMemoryStream *cffrwReadStream(cffrwMemoryContext *ctx);
cffrwMemoryStream *cffrwWriteStream(cffrwMemoryContext *ctx);
int32_t cffrwBodysize(const cffrwMemoryContext *ctx, int32_t fd);
// Body size of a FontMatrix: sqrt(a*a + c*c) / |a*d - c*b| rounded; 0 for a
// singular matrix; 1000 unless it has 6 elements.
int32_t cffrwFontMatrixBodysize(const abfFloatArray *m);

// Glyph callbacks that whoever drives the reader fills.
void cffrwSetGlyphCallbacks(cffrwMemoryContext *ctx, const abfGlyphCallbacks *cb);
abfGlyphCallbacks *cffrwGlyphCallbacks(cffrwMemoryContext *ctx);

// Glyph information of one loaded glyph.
int32_t cffrwLoadGlyphInfo(cffrwMemoryContext *ctx, int32_t id);
void cffrwUnloadGlyphInfo(cffrwMemoryContext *ctx);
const abfGlyphInfo *cffrwGlyphInfo(cffrwMemoryContext *ctx);
const char *cffrwGlyphInfoName(cffrwMemoryContext *ctx);
int32_t cffrwGlyphInfoCID(cffrwMemoryContext *ctx);
int32_t cffrwGlyphInfoIFD(cffrwMemoryContext *ctx);
const abfMetricsCtx *cffrwGlyphInfoMetrics(cffrwMemoryContext *ctx);
// The CID of glyph id of a CID-keyed font, from its charset (no charstring
// is run; the loaded glyph stays); -1 for a name-keyed font or a glyph it
// does not have.
int32_t cffrwTag2CID(cffrwMemoryContext *ctx, int32_t id);
const char *cffrwTag2Name(cffrwMemoryContext *ctx, int32_t id);
// The name cffrwGlyphInfoName gives glyph id once loaded, read from the
// charset alone (no charstring is run; the loaded glyph stays); null for an
// id the font does not have.
const char *cffrwCharsetName(cffrwMemoryContext *ctx, int32_t id);
// The decimal number after a prefix ("CID123" with "CID" gives 123), -1
// when the rest is not all digits or is empty.
int32_t cffrwNameNumber(const char *name, const char *prefix);
int32_t abfGlyphInfoCopy(abfGlyphInfo **pp, int flag);

// Stems.
int32_t cffrwStemAlloc(cffrwMemoryContext *ctx, int32_t id, abfStem **ppstems);
int32_t cffrwStemCheck(cffrwMemoryContext *ctx, int32_t id);
void cffrwStemFree(abfStem **ppstems);
void abfStemFree(abfStem **ppstems);
abfStem *abfStemAlloc();
void abfStemInit(abfStem *stems);
void abfStemExit(abfStem *stems);
int32_t cffrwPrepareStemInfoCallbacks(abfGlyphCallbacks *cb, abfStem *stems, int pass);
void abfStemDump(const abfStem *stems);
uint32_t abfHStemCount(const abfStem *stems);
uint32_t abfVStemCount(const abfStem *stems);
const float *abfHStems(const abfStem *stems);
const float *abfVStems(const abfStem *stems);

// Kit records for the table nodes.
int32_t abfLongArrayCount(const abfLongArray *a);
const int32_t *abfLongArrayArray(const abfLongArray *a);
int32_t abfFloatArrayCount(const abfFloatArray *a);
const double *abfFloatArrayArray(const abfFloatArray *a);
int32_t abfFDArrayCount(const abfFDArray *a);
abfFontDict *abfFDArrayArray(const abfFDArray *a);
