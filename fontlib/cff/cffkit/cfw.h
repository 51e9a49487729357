// CFF writer facade: glyphs arrive through the glyph callbacks
// (cfwGlyphCallbacks, direct_ctx = the writer) in the order they are to be
// written; cfwEndFont builds the CFF (version 1) table with the top
// dictionary and FDArray given; cfwEndSet puts it into stream 11.
//
// Files: The writer's encoding: a predefined one asked for with `cfwSetEncoding` (the glyph store
// asks for the Standard or Expert encoding its font was read with, which the reader tells through
// `cfrEncodingId`, so renamed, removed and pasted glyphs keep it), else chosen from the glyphs'
// codes, a custom one holding every glyph's first code in its format 0 or 1 table and only further
// codes as supplements.
#pragma once
#include <cstdint>

#include "abf.h"
#include "cffkitshare.h"
#include "util_status.h"

typedef struct cfwCtx_ *cfwCtx;

// Set flags of cfwBegSet. 0x70 (the three below) is what the clients pass:
// glyphs in the order sent, no glyph comparison, compact charstrings.
// CFW_SUBRIZE adds global and local subroutines (cfwsubr.h); without it the
// table has none.
enum {
    CFW_SUBRIZE = 1 << 0,
    CFW_PRESERVE_GLYPH_ORDER = 1 << 4,
    CFW_NO_GLYPH_COMPARE = 1 << 5,
    CFW_COMPACT_CHARSTRINGS = 1 << 6
};

// Status codes of the writer with their texts (cfwErrStr). cfwErrBadCall: a
// call out of sequence; cfwErrGlyphNumber: a glyph's width, point or stem
// not finite, or a step beyond 16.16.
#define CFW_STATUS_LIST(X)                                                                                   \
    X(cfwSuccess, 0, "no error")                                                                             \
    X(cfwErrNoMemory, 1, "out of memory")                                                                    \
    X(cfwErrDstStream, 2, "cannot write the destination stream")                                             \
    X(cfwErrTmpStream, 3, "cannot use the temporary stream")                                                 \
    X(cfwErrBadCall, 4, "writer call out of sequence")                                                       \
    X(cfwErrTooManyGlyphs, 5, "too many glyphs (at most 65535)")                                             \
    X(cfwErrNoGlyphs, 6, "no glyphs were written")                                                           \
    X(cfwErrBadDict, 7, "bad top or font dictionary")                                                        \
    X(cfwErrBadFD, 8, "glyph refers to a missing font dictionary")                                           \
    X(cfwErrCheckArgs, 9, "interface version mismatch")                                                      \
    X(cfwErrGlyphNumber, 10, "glyph width, point or stem not finite, or beyond the charstring number range")
enum { CFW_STATUS_LIST(UTIL_STATUS_ENUMERATOR) cfwErrCount };
inline constexpr UtilStatusEntry CFW_STATUS_TABLE[] = {CFW_STATUS_LIST(UTIL_STATUS_ENTRY)};

cfwCtx cfwNew(ctlMemoryCallbacks *mem, ctlStreamCallbacks *stm, int32_t check);
void cfwFree(cfwCtx h);
int cfwBegSet(cfwCtx h, int32_t flags);
// font may be null (the dictionaries come with cfwEndFont).
int cfwBegFont(cfwCtx h, abfTopDict *font);
// Encoding of the font begun last (name-keyed): 0 Standard, 1 Expert,
// written as that predefined encoding whatever codes the glyphs carry (a
// font read with it keeps it when glyphs are renamed); -1, the default that
// cfwBegFont sets, chooses from the codes: a predefined encoding when they
// match one, else a format 0 or 1 table of every glyph's first code with
// supplements for further codes only (and for glyphs beyond the 255th).
int cfwSetEncoding(cfwCtx h, int32_t predefined);
int cfwEndFont(cfwCtx h, abfTopDict *top);
int cfwEndSet(cfwCtx h);
const char *cfwErrStr(int err_code);
// The place (0 the first glyph sent since cfwBegFont) of the glyph that made
// the font fail with cfwErrGlyphNumber, -1 none: a glyph whose width is not
// finite, or one of whose charstring numbers (the steps between its points,
// its stem edges, its width against the nominal width) is not finite or lies
// beyond the 16.16 range of a charstring number, is refused, never written
// clamped.
int32_t cfwFailedGlyph(cfwCtx h);

extern const abfGlyphCallbacks cfwGlyphCallbacks;
