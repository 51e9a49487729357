// CFF reader facade: reads a CFF (version 1) font from the source stream
// (id 5) and passes its dictionaries and glyphs to the client.
#pragma once
#include <cstdint>

#include "abf.h"
#include "cffkitshare.h"
#include "util_status.h"

typedef struct cfrCtx_ *cfrCtx;

// Status codes of the reader with their texts (cfrErrStr); codes below
// cfrErrNoFont are the kit parser's own (cffparse.h). cfrErrNoFont: no font
// begun; cfrErrBadFlags: begin-font flags the reader does not define.
#define CFR_STATUS_LIST(X)                                                       \
    X(cfrSuccess, 0, "no error")                                                 \
    X(cfrErrNoMemory, 1, "out of memory")                                        \
    X(cfrErrSrcStream, 2, "source stream error")                                 \
    X(cfrErrBadHeader, 3, "bad CFF header")                                      \
    X(cfrErrBadIndex, 4, "bad INDEX (count, offsets or data outside the table)") \
    X(cfrErrBadOffSize, 5, "bad INDEX offset size (must be 1 to 4)")             \
    X(cfrErrBadDict, 6, "bad DICT data")                                         \
    X(cfrErrBadCharset, 7, "bad charset")                                        \
    X(cfrErrBadEncoding, 8, "bad encoding")                                      \
    X(cfrErrBadFDSelect, 9, "bad FDSelect")                                      \
    X(cfrErrBadFDArray, 10, "bad FDArray")                                       \
    X(cfrErrBadPrivate, 11, "bad Private DICT")                                  \
    X(cfrErrBadCharstring, 12, "bad charstring")                                 \
    X(cfrErrStackOverflow, 13, "charstring stack overflow")                      \
    X(cfrErrStackUnderflow, 14, "charstring stack underflow")                    \
    X(cfrErrSubrDepth, 15, "subroutine nesting too deep")                        \
    X(cfrErrSubrIndex, 16, "subroutine index out of range")                      \
    X(cfrErrHintCount, 17, "too many stem hints")                                \
    X(cfrErrOpLimit, 18, "charstring operation limit exceeded")                  \
    X(cfrErrBadSeac, 19, "bad seac accent glyph")                                \
    X(cfrErrNoGlyph, 20, "no such glyph")                                        \
    X(cfrErrGlyphFail, 21, "glyph callback reported a failure")                  \
    X(cfrErrNotCFF1, 22, "not a CFF version 1 font")                             \
    X(cfrErrTruncated, 23, "data truncated")                                     \
    X(cfrErrNoFont, 24, "no font begun")                                         \
    X(cfrErrCheckArgs, 25, "interface version mismatch")                         \
    X(cfrErrBadFlags, 26, "unknown begin-font flags")
enum { CFR_STATUS_LIST(UTIL_STATUS_ENUMERATOR) };
inline constexpr UtilStatusEntry CFR_STATUS_TABLE[] = {CFR_STATUS_LIST(UTIL_STATUS_ENTRY)};

// New reader over the client's memory and stream callbacks (both copied);
// check is CFR_CHECK_ARGS. Null on failure.
cfrCtx cfrNew(ctlMemoryCallbacks *mem, ctlStreamCallbacks *stm, int32_t check);
void cfrFree(cfrCtx h);

// Reads the whole font from stream 5. *top stays valid until cfrEndFont.
// The reader defines no flags: flags must be 0, any set bit is refused with
// cfrErrBadFlags before the stream is opened.
int cfrBegFont(cfrCtx h, int32_t flags, int32_t origin, abfTopDict **top);
// Reads the font from bytes the font directory holds, in place: no copy is
// made while they stay. The reader watches them (ttbytewatch.h) and takes its
// own copy when they are about to be freed, or the block itself when its
// owner hands it over (SfntBytesHandOver). Only for buffers from malloc
// whose every freeing calls SfntBytesLeaving or SfntBytesHandOver first.
int cfrBegFontInPlace(cfrCtx h, const uint8_t *bytes, uint32_t length, abfTopDict **top);
int cfrEndFont(cfrCtx h);

// Passes every glyph in glyph order, or one glyph by its index (tag).
// beg's result: 0 everything, 1 width and end only, 2 nothing more, 3/4
// failure (status cfrErrGlyphFail). end is called unless beg returned 2 or
// more.
int cfrIterateGlyphs(cfrCtx h, abfGlyphCallbacks *glyph_cb);
int cfrGetGlyphByTag(cfrCtx h, uint16_t tag, abfGlyphCallbacks *glyph_cb);
// The glyph information of one glyph as the font's charset and FDSelect give
// it (name or CID, font dictionary), without running its charstring; null
// without a begun font, for a tag beyond the glyph count, or without memory
// (the records are made a page of glyphs at a time, when first asked for).
// Valid until cfrEndFont.
const abfGlyphInfo *cfrGlyphInfoByTag(cfrCtx h, uint16_t tag);
// Glyphs may be passed again (the reader keeps no per-glyph state; kept for
// the clients' sequence).
int cfrResetGlyphs(cfrCtx h);

// Encoding the font was read with: 0 Standard, 1 Expert, 2 custom, -1 none
// (CID-keyed, or no font begun).
int32_t cfrEncodingId(cfrCtx h);

// The kind of the CFF (version 1) font in bytes told from its header, Name
// INDEX and first Top DICT alone: 2 CID-keyed (the dictionary has ROS), 1
// name-keyed, 0 when those are not well formed (the whole reading decides).
int cfrFontKind(const uint8_t *bytes, uint32_t length);

// Status of cfrPatchCharstrings for a font whose layout it does not write
// again (several fonts in the set, a width in a subroutine, a private
// dictionary apart from its subroutines across the charstrings, an offset
// that no longer fits its field): the caller writes the whole font instead.
enum { cfrPatchNotApplicable = -1 };

// The font the reader holds, written again with the charstring of glyph
// gids[i] replaced by that of glyph donorGlyphs[i] of the CFF font donor
// (its width written against the private dictionary of the glyph's font
// dictionary); every other byte is kept, the offsets past the charstrings
// moved. *out (malloc'ed, zero-padded to a multiple of 4) reads as a font
// of the same glyphs. cfrSuccess, cfrPatchNotApplicable, or the status of
// bad data in either font.
int cfrPatchCharstrings(cfrCtx h, const uint8_t *donor, uint32_t donorLength, uint32_t count, const uint32_t *gids,
                        const uint32_t *donorGlyphs, uint8_t **out, uint32_t *outLength);

// Message text of a status.
const char *cfrErrStr(int err_code);
// Detailed text of the reader's last error, with the place it was found
// ("" when none).
const char *cfrLastErrStr(cfrCtx h);
