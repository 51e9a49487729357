/*
 * Reads a CFF font from memory and writes it back to memory, by giving the cfr reader and the cfw
 * writer an allocator and memory streams. A context ties together the reader, the writer, the
 * source, destination and temporary streams, and an editable copy of the font's top dictionary.
 * Writing iterates the reader's glyphs through callbacks into the writer, ends the font with that
 * copy and hands out the padded destination bytes. The context has a single glyph callback record,
 * which metrics loading, stem collection and writing take over in turn; loaded names the glyph
 * whose metrics are current and falls to -1 when another use takes the record.
 */
#include "cffrw.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "ttmessage.h"

// ---- memory and streams ------------------------------------------------------

void *cffrwMemoryManage(ctlMemoryCallbacks *, void *ptr, size_t size)
{
    // One function serves as free (size 0), realloc (ptr given) and malloc (ptr null). Only a
    // fresh block is zeroed; the bytes a realloc adds are not.
    if (size == 0) {
        free(ptr);
        return nullptr;
    }
    if (ptr)
        return realloc(ptr, size);
    return calloc(1, size);
}

// Works because newContext stores the context itself in direct_ctx of the callbacks it gives to
// reader and writer.
static cffrwMemoryContext *ctxOfStm(ctlStreamCallbacks *cb)
{
    return cb ? static_cast<cffrwMemoryContext *>(cb->direct_ctx) : nullptr;
}

static const uint8_t *streamData(const cffrwMemoryStream *s)
{
    // External data takes precedence over the owned buffer; it is borrowed and is never freed
    // here.
    return s->ext ? s->ext : s->own;
}

// Makes room for at least n bytes in an owned buffer (the external data, if
// any, becomes an owned copy first). False when memory runs out.
static bool streamReserve(cffrwMemoryStream *s, uint32_t n)
{
    if (s->ext) {
        // The capacity covers the present length even when n is smaller, because the whole
        // external content is copied. The 1 below avoids malloc(0), whose null result would look
        // like a lack of memory.
        uint32_t cap = n > s->length ? n : s->length;
        uint8_t *p = static_cast<uint8_t *>(malloc(cap ? cap : 1));
        if (!p)
            return false;
        memcpy(p, s->ext, s->length);
        s->ext = nullptr;
        free(s->own);
        s->own = p;
        s->capacity = cap;
    }
    if (n <= s->capacity)
        return true;
    // Doubles from the present capacity, or from 4096 when there is none: n = 10000 goes 4096,
    // 8192, 16384. The 64-bit type keeps the doubling from wrapping, and a result beyond 32 bits
    // falls back to exactly n.
    uint64_t cap = s->capacity ? s->capacity : 4096;
    while (cap < n)
        cap *= 2;
    if (cap > 0xFFFFFFFFull)
        cap = n;
    uint8_t *p;
    if (cap >= (4u << 20) && cap <= 0x80000000u) {
        // A large buffer in huge pages: a CJK font's table is written into
        // 15 MB and more of fresh memory.
        size_t c = (size_t)cap;
        p = static_cast<uint8_t *>(ctlLargeAlloc(&c));
        if (!p)
            return false;
        // There is no realloc on this path, so the bytes in use are carried over by hand before
        // the old buffer is freed.
        if (s->length)
            memcpy(p, s->own, s->length);
        free(s->own);
        // c is read back after the call and becomes the capacity, cut to what the 32-bit field can
        // hold.
        cap = c < 0xFFFFFFFFu ? c : 0xFFFFFFFFu;
    } else {
        p = static_cast<uint8_t *>(realloc(s->own, (size_t)cap));
        if (!p)
            return false;
    }
    s->own = p;
    s->capacity = (uint32_t)cap;
    return true;
}

// Keeps own and capacity, so a stream opened again writes into the buffer it already has.
static void streamEmpty(cffrwMemoryStream *s)
{
    s->ext = nullptr;
    s->length = 0;
    s->pos = 0;
    s->error = 0;
}

void *cffrwMemoryContextStreamOpen(ctlStreamCallbacks *cb, int id, size_t size)
{
    cffrwMemoryContext *ctx = ctxOfStm(cb);
    if (!ctx)
        return nullptr;
    cffrwMemoryStream *s = nullptr;
    switch (id) {
    // The source is only rewound, since its bytes are the font being read. The other two streams
    // are emptied on opening, which discards what an earlier run left in them.
    case CTL_SRC_STREAM_ID:
        s = &ctx->src;
        s->pos = 0;
        s->error = 0;
        return s;
    case CTL_DST_STREAM_ID:
        s = &ctx->dst;
        break;
    case CTL_TMP_STREAM_ID:
        s = &ctx->tmp;
        break;
    default:
        return nullptr;
    }
    streamEmpty(s);
    // A hint only (writing grows it again), with room for the padding to a
    // multiple of 4 that the finished table gets.
    if (size > 0 && size < 0xFFFFFFF0u)
        streamReserve(s, (uint32_t)((size + 3) & ~(size_t)3));
    return s;
}

int32_t cffrwMemoryStreamSeek(cffrwMemoryStream *s, int32_t pos)
{
    if (!s)
        return -1;
    // A position equal to the length is valid: it is where appending starts. A bad position moves
    // to the end and sets error, which stays set until the stream is opened again or emptied.
    if (pos < 0 || (uint32_t)pos > s->length) {
        s->pos = (int32_t)s->length;
        s->error = -1;
        return -1;
    }
    s->pos = pos;
    return 0;
}

int cffrwMemoryContextStreamSeek(ctlStreamCallbacks *, void *stream, long offset)
{
    cffrwMemoryStream *s = static_cast<cffrwMemoryStream *>(stream);
    if (!s)
        return -1;
    // The range is tested while offset is still a long; a value too large for int32_t could
    // otherwise be cut to one that looks valid. Passing -1 lets the seek below record the failure.
    if (offset < 0 || offset > (long)s->length)
        return cffrwMemoryStreamSeek(s, -1);
    return cffrwMemoryStreamSeek(s, (int32_t)offset);
}

long cffrwMemoryContextStreamTell(ctlStreamCallbacks *, void *stream)
{
    cffrwMemoryStream *s = static_cast<cffrwMemoryStream *>(stream);
    if (!s)
        return -1;
    if (s->pos < 0 || (uint32_t)s->pos > s->length) {
        s->pos = (int32_t)s->length;
        s->error = -1;
        return -1;
    }
    return s->pos;
}

size_t cffrwMemoryContextStreamRead(ctlStreamCallbacks *, void *stream, char **ptr)
{
    cffrwMemoryStream *s = static_cast<cffrwMemoryStream *>(stream);
    if (!s || !ptr)
        return 0;
    if (s->pos < 0 || (uint32_t)s->pos > s->length) {
        s->error = -1;
        return 0;
    }
    // Hands out the whole rest of the stream at once as a pointer into its buffer, without
    // copying, and moves to the end; the next read then returns 0. The pointer holds only until
    // the buffer is replaced or freed.
    uint32_t n = s->length - (uint32_t)s->pos;
    if (n == 0)
        return 0;
    *ptr = reinterpret_cast<char *>(const_cast<uint8_t *>(streamData(s))) + s->pos;
    s->pos = (int32_t)s->length;
    return n;
}

uint32_t cffrwMemoryStreamWrite(cffrwMemoryStream *s, uint32_t length, const uint8_t *bytes)
{
    if (!s || s->pos < 0)
        return 0;
    uint64_t end = (uint64_t)s->pos + length;
    // Positions are int32_t, so a stream ends at 0x7FFFFFFF bytes. The sum is made in 64 bits, so
    // it cannot wrap before this test.
    if (end > 0x7FFFFFFFu || !streamReserve(s, (uint32_t)end)) {
        s->error = -1;
        return 0;
    }
    // A gap between the old end and the write position is filled with zeros, so no uninitialised
    // bytes become content.
    if ((uint32_t)s->pos > s->length)
        memset(s->own + s->length, 0, (size_t)s->pos - s->length);
    if (length)
        memcpy(s->own + s->pos, bytes, length);
    // Writing over bytes in the middle leaves the length alone; the stream only ever grows here.
    if (end > s->length)
        s->length = (uint32_t)end;
    s->pos = (int32_t)end;
    return length;
}

size_t cffrwMemoryContextStreamWrite(ctlStreamCallbacks *, void *stream, size_t count, const char *ptr)
{
    // Refused before the cast to 32 bits, which could turn a huge count into a small one that
    // appears to succeed.
    if (count > 0x7FFFFFFFu)
        return 0;
    return cffrwMemoryStreamWrite(static_cast<cffrwMemoryStream *>(stream), (uint32_t)count,
                                  reinterpret_cast<const uint8_t *>(ptr));
}

int cffrwMemoryContextStreamStatus(ctlStreamCallbacks *, void *stream)
{
    cffrwMemoryStream *s = static_cast<cffrwMemoryStream *>(stream);
    if (!s || s->error)
        return 1;
    // 1 stands for an error or no stream, 0 for bytes left to read, 2 for the end. A stream that
    // has just been written stands at its end and gives 2.
    return (s->pos >= 0 && (uint32_t)s->pos < s->length) ? 0 : 2;
}

int cffrwMemoryContextStreamClose(ctlStreamCallbacks *, void *stream)
{
    cffrwMemoryStream *s = static_cast<cffrwMemoryStream *>(stream);
    // Closing only rewinds. The content has to stay, because takeDestination collects the
    // destination bytes after the writer is done.
    if (s)
        s->pos = 0;
    return 0;
}

uint32_t cffrwMemoryStreamLength(const cffrwMemoryStream *s)
{
    return s ? s->length : 0;
}

// Moves the content out and leaves the stream empty and usable. A caller that asks for own becomes
// its owner and frees it; otherwise it is freed here. The ext pointer is only lent, as before.
void cffrwMemoryStreamDetach(cffrwMemoryStream *s, const uint8_t **ext, uint8_t **own, uint32_t *length)
{
    if (!s) {
        if (ext)
            *ext = nullptr;
        if (own)
            *own = nullptr;
        if (length)
            *length = 0;
        return;
    }
    if (ext)
        *ext = s->ext;
    if (own)
        *own = s->own;
    else
        free(s->own);
    if (length)
        *length = s->length;
    s->own = nullptr;
    s->capacity = 0;
    streamEmpty(s);
}

// ---- top dictionary copy -----------------------------------------------------

static bool dupString(abfString *to, const abfString &from)
{
    to->impl = -1;
    to->ptr = nullptr;
    // A missing string stays null and counts as success, so false means only that memory ran out.
    if (!from.ptr)
        return true;
    to->ptr = strdup(from.ptr);
    return to->ptr != nullptr;
}

// Frees the strings of a copied dictionary but not the font dictionary array, which freeTop
// releases afterwards. It must not be used on the reader's own dictionary, whose strings belong to
// the reader.
static void freeStrings(abfTopDict *t)
{
    abfString *s[] = {&t->version,  &t->Notice,       &t->Copyright,   &t->FullName, &t->FamilyName,
                      &t->Weight,   &t->PostScript,   &t->BaseFontName, &t->CIDFontName,
                      &t->Registry, &t->Ordering};
    for (abfString *p : s) {
        free(p->ptr);
        p->ptr = nullptr;
    }
    for (int32_t i = 0; t->FDArray.array && i < t->FDArray.cnt; i++) {
        free(t->FDArray.array[i].FontName.ptr);
        t->FDArray.array[i].FontName.ptr = nullptr;
    }
}

// Frees a top dictionary made by copyTop (null allowed).
static void freeTop(abfTopDict **pp)
{
    if (!pp || !*pp)
        return;
    freeStrings(*pp);
    free((*pp)->FDArray.array);
    free(*pp);
    *pp = nullptr;
}

// Copies the reader's dictionary so that its strings and font dictionaries can be edited and freed
// independently of the reader. Returns null when memory runs out, with the partial copy freed.
static abfTopDict *copyTop(const abfTopDict *from)
{
    abfTopDict *t = static_cast<abfTopDict *>(calloc(1, sizeof(abfTopDict)));
    if (!t)
        return nullptr;
    int32_t n = from->FDArray.cnt > 0 ? from->FDArray.cnt : 0;
    // Array and count are in place before abfInitAllDicts gets the dictionary, and the count is
    // never negative.
    t->FDArray.cnt = n;
    t->FDArray.array = static_cast<abfFontDict *>(calloc(n ? (size_t)n : 1, sizeof(abfFontDict)));
    if (!t->FDArray.array) {
        free(t);
        return nullptr;
    }
    abfInitAllDicts(t);
    // The assignment below overwrites FDArray with the reader's pointer and count; the saved copy
    // puts the own array back.
    abfFDArray fda = t->FDArray;
    *t = *from; // numbers and arrays
    t->FDArray = fda;
    abfString *to[] = {&t->version,  &t->Notice,       &t->Copyright,   &t->FullName, &t->FamilyName,
                       &t->Weight,   &t->PostScript,   &t->BaseFontName, &t->CIDFontName,
                       &t->Registry, &t->Ordering};
    const abfString *fr[] = {&from->version,    &from->Notice,     &from->Copyright,
                             &from->FullName,   &from->FamilyName, &from->Weight,
                             &from->PostScript, &from->BaseFontName, &from->CIDFontName,
                             &from->Registry,   &from->Ordering};
    // After the assignment these pointers still refer to the reader's strings, and freeing them
    // through the copy would free memory it does not own.
    for (auto &p : to)
        p->ptr = nullptr;
    bool ok = true;
    for (size_t i = 0; i < sizeof(to) / sizeof(to[0]); i++)
        ok = dupString(to[i], *fr[i]) && ok;
    for (int32_t i = 0; i < n; i++) {
        if (from->FDArray.array) {
            t->FDArray.array[i] = from->FDArray.array[i];
            // The struct assignment copied the reader's FontName pointer too, so it is dropped
            // before the string is duplicated.
            t->FDArray.array[i].FontName.ptr = nullptr;
            ok = dupString(&t->FDArray.array[i].FontName, from->FDArray.array[i].FontName) && ok;
        }
    }
    if (!ok)
        freeTop(&t);
    return t;
}

// ---- context -----------------------------------------------------------------

static const ctlStreamCallbacks kStreams = {nullptr,
                                            nullptr,
                                            cffrwMemoryContextStreamOpen,
                                            cffrwMemoryContextStreamSeek,
                                            cffrwMemoryContextStreamTell,
                                            cffrwMemoryContextStreamRead,
                                            cffrwMemoryContextStreamWrite,
                                            cffrwMemoryContextStreamStatus,
                                            cffrwMemoryContextStreamClose};

// Builds a context in steps and returns 0, or the step that failed: 1 no context, 2 reader, 3
// writer, 4 beginning the font, 5 copying the top dictionary. For 4, readerStatus receives the
// reader's own code. The bytes are borrowed, not copied, so they must outlive the context.
static int32_t newContext(const uint8_t *bytes, uint32_t length, bool inPlace, cffrwMemoryContext **ppctx,
                          int *readerStatus)
{
    if (readerStatus)
        *readerStatus = 0;
    if (!ppctx)
        return 1;
    *ppctx = nullptr;
    // Zeroed memory makes a half-built context acceptable to cffrwMemoryContextFree: begun is
    // false and the buffers are null.
    cffrwMemoryContext *c = static_cast<cffrwMemoryContext *>(calloc(1, sizeof(cffrwMemoryContext)));
    if (!c)
        return 1;
    c->mem.ctx = c;
    c->mem.manage = cffrwMemoryManage;
    c->stm = kStreams;
    c->stm.direct_ctx = c;
    // 0 is a valid glyph id, so the zero from calloc would claim that glyph 0 is already loaded.
    c->loaded = -1;
    c->src.ext = bytes;
    c->src.length = bytes ? length : 0;
    int32_t st = 0;
    c->reader = cfrNew(&c->mem, &c->stm, CFR_CHECK_ARGS);
    if (!c->reader)
        st = 2;
    if (!st) {
        c->writer = cfwNew(&c->mem, &c->stm, CFW_CHECK_ARGS);
        if (!c->writer)
            st = 3;
    }
    if (!st) {
        const int begun = inPlace ? cfrBegFontInPlace(c->reader, bytes, length, &c->readTop)
                                  : cfrBegFont(c->reader, 0, 0, &c->readTop);
        if (begun != 0) {
            st = 4;
            if (readerStatus)
                *readerStatus = begun;
        } else {
            // Remembered so that cfrEndFont is called only for a font that was really begun.
            c->begun = true;
        }
    }
    if (!st && c->readTop) {
        // readTop stays as the reader made it and answers queries such as cffrwIsCID; callers edit
        // top, which is what the writer receives.
        c->top = copyTop(c->readTop);
        if (!c->top)
            st = 5;
    }
    if (st) {
        cffrwMemoryContextFree(&c);
        return st;
    }
    *ppctx = c;
    return 0;
}

int32_t cffrwMemoryContextNew(const uint8_t *bytes, uint32_t length, cffrwMemoryContext **ppctx, int *readerStatus)
{
    return newContext(bytes, length, false, ppctx, readerStatus);
}

int32_t cffrwMemoryContextNewInPlace(const uint8_t *bytes, uint32_t length, cffrwMemoryContext **ppctx,
                                     int *readerStatus)
{
    return newContext(bytes, length, true, ppctx, readerStatus);
}

void cffrwMemoryContextFree(cffrwMemoryContext **ppctx)
{
    if (!ppctx || !*ppctx)
        return;
    cffrwMemoryContext *c = *ppctx;
    freeTop(&c->top);
    // The font is ended while the reader still exists. The external source bytes are left alone,
    // since they belong to the caller.
    if (c->begun)
        cfrEndFont(c->reader);
    cfrFree(c->reader);
    cfwFree(c->writer);
    free(c->src.own);
    free(c->dst.own);
    free(c->tmp.own);
    free(c);
    *ppctx = nullptr;
}

void cffrwSetGlyphCallbacks(cffrwMemoryContext *ctx, const abfGlyphCallbacks *cb)
{
    if (ctx && cb) {
        // The record is copied, so the caller's may go away afterwards; what its direct_ctx points
        // to must stay.
        ctx->glyph = *cb;
        ctx->loaded = -1; // the metrics callbacks are replaced
    }
}

abfGlyphCallbacks *cffrwGlyphCallbacks(cffrwMemoryContext *ctx)
{
    return ctx ? &ctx->glyph : nullptr;
}

// Pads the destination stream to a multiple of 4 and hands its bytes out.
static int32_t takeDestination(cffrwMemoryContext *ctx, uint8_t **ppbytes, uint32_t *plength)
{
    static const uint8_t zeros[4] = {0, 0, 0, 0};
    cffrwMemoryStream *d = &ctx->dst;
    // The outer mask turns 4 into 0 for a length that is already a multiple. Length 10: 10 & 3 =
    // 2, 4 - 2 = 2, so two bytes bring it to 12. Length 12: 4 - 0 = 4, masked to 0.
    uint32_t pad = (4 - (d->length & 3)) & 3;
    // The writer may have left the position elsewhere; padding has to go to the end and not over
    // the table.
    d->pos = (int32_t)d->length;
    // The reserve matters when nothing was written: it guarantees an owned buffer, so success
    // always hands out a non-null pointer.
    if ((pad && cffrwMemoryStreamWrite(d, pad, zeros) != pad) || !streamReserve(d, 4)) {
        ttMessage("[ERROR] Failed to add CFF padding bytes.\n");
        return 1;
    }
    const uint8_t *ext = nullptr;
    uint8_t *own = nullptr;
    uint32_t len = 0;
    // The stream gives up its buffer here; the caller now owns it and releases it with free.
    cffrwMemoryStreamDetach(d, &ext, &own, &len);
    *ppbytes = own;
    *plength = len;
    return 0;
}

int32_t cffrwMemoryContextWrite(cffrwMemoryContext *ctx, uint8_t **ppbytes, uint32_t *plength,
                                const abfGlyphCallbacks *callbacks)
{
    // Cleared before any check, so a caller that gets an error also finds null and 0 and has
    // nothing to free.
    if (ppbytes)
        *ppbytes = nullptr;
    if (plength)
        *plength = 0;
    if (!ctx || !ppbytes || !plength || !ctx->top)
        return 1;
    abfGlyphCallbacks cb = callbacks ? *callbacks : cfwGlyphCallbacks;
    // Set even for callbacks passed in, so these receive the writer as their direct_ctx and not a
    // context of their own.
    cb.direct_ctx = ctx->writer;
    cffrwSetGlyphCallbacks(ctx, &cb);
    // Glyphs may already have been fetched by tag for metrics or stems, so the reader is reset
    // before the full iteration.
    int e = cfrResetGlyphs(ctx->reader);
    if (e) {
        ttMessage("[ERROR] %s\n", cfrErrStr(e));
        return e;
    }
    if ((e = cfwBegSet(ctx->writer, 0x70)) != 0 || (e = cfwBegFont(ctx->writer, nullptr)) != 0) {
        ttMessage("[ERROR] %s\n", cfwErrStr(e));
        return e;
    }
    if ((e = cfrIterateGlyphs(ctx->reader, &ctx->glyph)) != 0) {
        // The writer is still taken out of its open font and set. The results of these two calls
        // are ignored, so the code returned is that of the reader's failure.
        ttMessage("[ERROR] %s\n", cfrErrStr(e));
        cfwEndFont(ctx->writer, ctx->top);
        cfwEndSet(ctx->writer);
        return e;
    }
    // The edited top dictionary goes in only here, after the glyphs, so changes made to it before
    // the write take effect.
    if ((e = cfwEndFont(ctx->writer, ctx->top)) != 0 || (e = cfwEndSet(ctx->writer)) != 0) {
        ttMessage("[ERROR] %s\n", cfwErrStr(e));
        return e;
    }
    return takeDestination(ctx, ppbytes, plength);
}

// The last step of a write alone, for a caller that has driven the writer itself through
// cffrwWriteContext. The font and set should be ended before, as in cffrwMemoryContextWrite.
int32_t cffrwFinishDestination(cffrwMemoryContext *ctx, uint8_t **ppbytes, uint32_t *plength)
{
    if (!ctx || !ppbytes || !plength)
        return 1;
    return takeDestination(ctx, ppbytes, plength);
}

// ---- font queries ------------------------------------------------------------

int32_t cffrwIsCID(const cffrwMemoryContext *ctx)
{
    // Asks the reader's dictionary, so edits to the copy do not change the answer.
    return ctx && ctx->readTop && (ctx->readTop->sup.flags & ABF_CID_FONT) ? 1 : 0;
}

uint32_t cffrwNumberOfGlyphs(const cffrwMemoryContext *ctx)
{
    return ctx && ctx->readTop && ctx->readTop->sup.nGlyphs > 0 ? (uint32_t)ctx->readTop->sup.nGlyphs : 0;
}

abfTopDict *cffrwTopDict(const cffrwMemoryContext *ctx)
{
    return ctx ? ctx->top : nullptr;
}

abfFontDict *cffrwFontDict(const cffrwMemoryContext *ctx, int32_t i)
{
    if (!ctx || !ctx->top || !ctx->top->FDArray.array || i < 0 || i >= ctx->top->FDArray.cnt)
        return nullptr;
    return &ctx->top->FDArray.array[i];
}

int32_t cffrwNumberOfFontDicts(const cffrwMemoryContext *ctx)
{
    if (!ctx)
        return 0;
    if (cffrwIsCID(ctx) && ctx->top)
        return ctx->top->FDArray.cnt;
    // A font that is not CID-keyed reports one font dictionary, whatever the count in its top
    // dictionary.
    return 1;
}

cfrCtx cffrwReadContext(const cffrwMemoryContext *ctx)
{
    return ctx ? ctx->reader : nullptr;
}

cfwCtx cffrwWriteContext(const cffrwMemoryContext *ctx)
{
    return ctx ? ctx->writer : nullptr;
}

cffrwMemoryStream *cffrwReadStream(cffrwMemoryContext *ctx)
{
    return ctx ? &ctx->src : nullptr;
}

cffrwMemoryStream *cffrwWriteStream(cffrwMemoryContext *ctx)
{
    return ctx ? &ctx->dst : nullptr;
}

// Derives the units per em from a font matrix; 1000 when there is no matrix of six values, 0 when
// the result cannot be used.
int32_t cffrwFontMatrixBodysize(const abfFloatArray *m)
{
    if (!m || m->cnt != 6)
        return 1000;
    double a = m->array[0], b = m->array[1], c = m->array[2], d = m->array[3];
    double det = std::fabs(a * d - c * b);
    if (det == 0)
        return 0;
    // The length, in glyph units, of a vertical vector of length 1 taken back through the inverse
    // matrix. For 0.001 0 0 0.001 the determinant is 0.000001 and sqrt(0.001 * 0.001) / 0.000001
    // gives 1000.
    double v = std::sqrt(a * a + c * c) / det;
    // Written as a negated "less than" so that NaN is caught as well as infinity and values lround
    // could not return within an int32_t.
    if (!(v < 2147483647.0))
        return 0;
    return (int32_t)std::lround(v);
}

int32_t cffrwBodysize(const cffrwMemoryContext *ctx, int32_t fd)
{
    const abfFontDict *f = cffrwFontDict(ctx, fd);
    // 0 means there is no such font dictionary; a dictionary without a full matrix gives 1000
    // instead.
    return f ? cffrwFontMatrixBodysize(&f->FontMatrix) : 0;
}

// ---- glyph information -------------------------------------------------------

int32_t cffrwLoadGlyphInfo(cffrwMemoryContext *ctx, int32_t id)
{
    if (!ctx)
        return 0;
    // The same glyph asked for again costs nothing: its metrics and info are still in the context.
    if (id >= 0 && id == ctx->loaded)
        return 0;
    abfMetricsInit(&ctx->metrics);
    abfGlyphCallbacks cb = abfGlyphMetricsCallbacks;
    cb.direct_ctx = &ctx->metrics;
    ctx->glyph = cb;
    // Cleared before the glyph is run, so after a failure the half-filled metrics are not taken
    // for those of the previous glyph.
    ctx->loaded = -1;
    // Tags are 16 bits wide; without this test id 65536 would be cut to 0 and fetch the wrong
    // glyph.
    if (id < 0 || id > 0xFFFF)
        return cfrErrNoGlyph;
    int e = cfrGetGlyphByTag(ctx->reader, (uint16_t)id, &ctx->glyph);
    if (e == 0)
        ctx->loaded = id;
    return e;
}

void cffrwUnloadGlyphInfo(cffrwMemoryContext *ctx)
{
    if (ctx)
        ctx->loaded = -1;
}

const abfGlyphInfo *cffrwGlyphInfo(cffrwMemoryContext *ctx)
{
    static abfGlyphInfo dflt;
    if (ctx && ctx->loaded >= 0 && ctx->glyph.info)
        return ctx->glyph.info;
    // With no glyph loaded callers still get a usable record, never null. It is one static record,
    // set up again on each such call, so its contents must not be kept across calls.
    abfInitGlyphInfo(&dflt);
    if (cffrwIsCID(ctx))
        dflt.flags |= ABF_GLYPH_CID;
    else
        dflt.gname.ptr = const_cast<char *>("void");
    return &dflt;
}

// A glyph's name: "CID<n>" of a CID-keyed font, else its charset name.
static const char *infoName(const abfGlyphInfo *gi)
{
    // The buffer is shared between calls: a second CID name overwrites the first, so a caller that
    // needs two names must copy one.
    static char buf[64];
    if (gi->flags & ABF_GLYPH_CID) {
        snprintf(buf, sizeof buf, "CID%d", (int)gi->cid);
        return buf;
    }
    return gi->gname.ptr ? gi->gname.ptr : "null";
}

const char *cffrwGlyphInfoName(cffrwMemoryContext *ctx)
{
    return infoName(cffrwGlyphInfo(ctx));
}

const char *cffrwCharsetName(cffrwMemoryContext *ctx, int32_t id)
{
    if (!ctx || id < 0 || id > 0xFFFF)
        return nullptr;
    // Looks the glyph up by tag without touching the callbacks or loaded, so the current metrics
    // remain valid, unlike with cffrwTag2Name.
    const abfGlyphInfo *gi = cfrGlyphInfoByTag(ctx->reader, (uint16_t)id);
    return gi ? infoName(gi) : nullptr;
}

// Reads the decimal number after a prefix: with "CID", "CID00042" gives 42, while "CID", "CID12a"
// and "Cid7" give -1. The prefix must not be null; the name may be.
int32_t cffrwNameNumber(const char *name, const char *prefix)
{
    const size_t n = strlen(prefix);
    if (!name || strncmp(name, prefix, n) != 0 || !name[n])
        return -1;
    int64_t v = 0;
    for (const char *p = name + n; *p; p++) {
        if (*p < '0' || *p > '9')
            return -1;
        v = v * 10 + (*p - '0');
        // Tested after each digit, so v never gets far past 31 bits and the 64-bit value cannot
        // overflow however long the name is.
        if (v > 0x7FFFFFFF)
            return -1;
    }
    return (int32_t)v;
}

int32_t cffrwGlyphInfoCID(cffrwMemoryContext *ctx)
{
    const abfGlyphInfo *gi = cffrwGlyphInfo(ctx);
    if (gi->flags & ABF_GLYPH_CID)
        return gi->cid;
    // A font that is not CID-keyed may still name its glyphs in the "CID" pattern; a missing name
    // or another one gives -1.
    return cffrwNameNumber(gi->gname.ptr, "CID");
}

int32_t cffrwGlyphInfoIFD(cffrwMemoryContext *ctx)
{
    const abfGlyphInfo *gi = cffrwGlyphInfo(ctx);
    return (gi->flags & ABF_GLYPH_CID) ? gi->iFD : 0;
}

const abfMetricsCtx *cffrwGlyphInfoMetrics(cffrwMemoryContext *ctx)
{
    static abfMetricsCtx zero;
    if (ctx && ctx->loaded >= 0)
        return &ctx->metrics;
    // Zeroed on each call, in case a caller wrote through an earlier pointer to this shared
    // record.
    memset(&zero, 0, sizeof zero);
    return &zero;
}

int32_t cffrwTag2CID(cffrwMemoryContext *ctx, int32_t id)
{
    // From the charset alone: no charstring is run, the loaded glyph stays.
    if (!ctx || !cffrwIsCID(ctx) || id < 0 || id > 0xFFFF)
        return -1;
    const abfGlyphInfo *gi = cfrGlyphInfoByTag(ctx->reader, (uint16_t)id);
    if (!gi)
        return -1;
    return (gi->flags & ABF_GLYPH_CID) ? gi->cid : cffrwNameNumber(gi->gname.ptr, "CID");
}

const char *cffrwTag2Name(cffrwMemoryContext *ctx, int32_t id)
{
    // The result is not checked: after a failed load nothing is loaded, and the name comes from
    // the default record, "void" for a font that is not CID-keyed.
    cffrwLoadGlyphInfo(ctx, id);
    return cffrwGlyphInfoName(ctx);
}

// Gives out a zeroed record when flag is set, which the caller frees, and null with a success code
// when it is not. No contents are filled in here.
int32_t abfGlyphInfoCopy(abfGlyphInfo **pp, int flag)
{
    if (!pp)
        return 1;
    *pp = nullptr;
    if (!flag)
        return 0;
    *pp = static_cast<abfGlyphInfo *>(calloc(1, sizeof(abfGlyphInfo)));
    return *pp ? 0 : 1;
}

// ---- stems -------------------------------------------------------------------

abfStem *abfStemAlloc()
{
    return static_cast<abfStem *>(calloc(1, sizeof(abfStem)));
}

void abfStemInit(abfStem *s)
{
    if (s)
        memset(s, 0, sizeof *s);
}

// Releases the arrays but not the record, so it also suits a record on the stack. The record is
// zeroed at the end and can be used or released again.
void abfStemExit(abfStem *s)
{
    if (!s)
        return;
    free(s->h);
    free(s->v);
    abfStemInit(s);
}

void abfStemFree(abfStem **pp)
{
    if (!pp || !*pp)
        return;
    abfStemExit(*pp);
    free(*pp);
    *pp = nullptr;
}

void cffrwStemFree(abfStem **pp)
{
    abfStemFree(pp);
}

static int stBeg(abfGlyphCallbacks *cb, abfGlyphInfo *info)
{
    // Keeps the info for the duration of the glyph; stEnd clears it. The continue code tells the
    // reader to go on and deliver the hints.
    cb->info = info;
    return ABF_CONT_RET;
}
// Stem collection ignores widths and outlines, but the reader still needs callbacks to call for
// them, hence the empty functions.
static void stWidth(abfGlyphCallbacks *, float) {}
static void stMove(abfGlyphCallbacks *, float, float) {}
static void stCurve(abfGlyphCallbacks *, float, float, float, float, float, float) {}
static void stFlex(abfGlyphCallbacks *, float, float, float, float, float, float, float, float, float, float,
                   float, float, float)
{
}
static void stGenop(abfGlyphCallbacks *, int, float *, int) {}
static void stSeac(abfGlyphCallbacks *, float, float, int, int) {}
static void stEnd(abfGlyphCallbacks *cb)
{
    cb->info = nullptr;
}

static void stCount(abfGlyphCallbacks *cb, int flags, float, float)
{
    abfStem *s = static_cast<abfStem *>(cb->direct_ctx);
    // stCollect must skip exactly the same flags, otherwise the room counted here would not match
    // what is stored.
    if (flags & (ABF_CNTR_STEM | ABF_STEM3_STEM | ABF_NO_HINT_STEM))
        return;
    if (flags & ABF_VERT_STEM)
        s->vcnt += 2;
    else
        s->hcnt += 2;
}

// The collect pass appends only into the room the count pass found.
static void stCollect(abfGlyphCallbacks *cb, int flags, float e0, float e1)
{
    abfStem *s = static_cast<abfStem *>(cb->direct_ctx);
    if (flags & (ABF_CNTR_STEM | ABF_STEM3_STEM | ABF_NO_HINT_STEM))
        return;
    if (flags & ABF_VERT_STEM) {
        if (s->vcnt + 2 <= s->vcap) {
            s->v[s->vcnt++] = e0;
            s->v[s->vcnt++] = e1;
        }
    } else if (s->hcnt + 2 <= s->hcap) {
        s->h[s->hcnt++] = e0;
        s->h[s->hcnt++] = e1;
    }
}

// Sets the callbacks up for one of two passes over the same glyph with the same record: run the
// glyph after pass 1 to count, then call this with pass 2 and run it again to collect. Returns -1
// without callbacks, or in pass 2 without a record or memory.
int32_t cffrwPrepareStemInfoCallbacks(abfGlyphCallbacks *cb, abfStem *stems, int pass)
{
    if (!cb)
        return -1;
    memset(cb, 0, sizeof *cb);
    cb->direct_ctx = stems;
    cb->beg = stBeg;
    cb->width = stWidth;
    cb->move = stMove;
    // Lines share the move callback, which has the same parameters and does nothing.
    cb->line = stMove;
    cb->curve = stCurve;
    cb->genop = stGenop;
    cb->seac = stSeac;
    cb->end = stEnd;
    if (pass == 1) {
        // This frees h and v, so the record must have been initialised before its first use.
        if (stems)
            abfStemExit(stems);
        cb->stem = stCount;
        cb->flex = stFlex;
    } else if (pass == 2) {
        if (!stems)
            return -1;
        // The counts of pass 1 are saved before they are zeroed below. With at least one element
        // asked for, a null array can only mean that memory ran out.
        uint32_t hc = stems->hcnt, vc = stems->vcnt;
        free(stems->h);
        free(stems->v);
        stems->h = static_cast<float *>(calloc(hc ? hc : 1, sizeof(float)));
        stems->v = static_cast<float *>(calloc(vc ? vc : 1, sizeof(float)));
        if (!stems->h || !stems->v) {
            abfStemExit(stems);
            return -1;
        }
        stems->hcap = hc;
        stems->vcap = vc;
        // From here the counts serve as write positions, with the capacities as limits.
        stems->hcnt = stems->vcnt = 0;
        cb->stem = stCollect;
        cb->flex = stFlex;
    }
    return 0;
}

// Collects a glyph's stems by running it twice, once to count and once to store. On success the
// caller frees the record with cffrwStemFree; on failure of the glyph or of memory the pointer is
// null. Without a context the result is an empty record and success.
int32_t cffrwStemAlloc(cffrwMemoryContext *ctx, int32_t id, abfStem **ppstems)
{
    if (!ppstems)
        return 1;
    *ppstems = abfStemAlloc();
    if (!*ppstems)
        return cfrErrNoMemory;
    if (!ctx)
        return 0;
    // The callbacks are about to be replaced, so a glyph loaded earlier must be loaded again
    // before its metrics are asked for.
    ctx->loaded = -1;
    abfStem *s = *ppstems;
    // Stands as the result when id is outside the 16-bit range and no pass is run.
    int e = cfrErrNoGlyph;
    if (id >= 0 && id <= 0xFFFF) {
        cffrwPrepareStemInfoCallbacks(&ctx->glyph, s, 1);
        e = cfrGetGlyphByTag(ctx->reader, (uint16_t)id, &ctx->glyph);
        if (!e) {
            if (cffrwPrepareStemInfoCallbacks(&ctx->glyph, s, 2) != 0)
                e = cfrErrNoMemory;
            else
                e = cfrGetGlyphByTag(ctx->reader, (uint16_t)id, &ctx->glyph);
        }
    }
    if (e)
        abfStemFree(ppstems);
    return e;
}

int32_t cffrwStemCheck(cffrwMemoryContext *ctx, int32_t id)
{
    if (!ctx || id < 0 || id > 0xFFFF)
        return 0;
    ctx->loaded = -1;
    abfStem s;
    // Has to come before the preparation, whose first pass frees the arrays of the record it is
    // given.
    abfStemInit(&s);
    cffrwPrepareStemInfoCallbacks(&ctx->glyph, &s, 1);
    int e = cfrGetGlyphByTag(ctx->reader, (uint16_t)id, &ctx->glyph);
    // The count pass alone answers this and allocates no arrays, so nothing needs freeing. A glyph
    // that cannot be read counts as one without stems.
    return !e && (s.hcnt || s.vcnt) ? 1 : 0;
}

void abfStemDump(const abfStem *s)
{
    if (!s)
        return;
    // After a count pass alone the array is null and nothing is printed. One stem from 100 to 150
    // prints "h[2] = 100.000 150.000", the 2 being its edges.
    if (s->hcnt && s->h) {
        ttMessage("h[%u] =", s->hcnt);
        for (uint32_t i = 0; i < s->hcnt; i++)
            ttMessage(" %.3f", s->h[i]);
        ttMessage("\n");
    }
    if (s->vcnt && s->v) {
        ttMessage("v[%u] =", s->vcnt);
        for (uint32_t i = 0; i < s->vcnt; i++)
            ttMessage(" %.3f", s->v[i]);
        ttMessage("\n");
    }
}

// These counts are numbers of floats, two for a stem, so they bound a loop over the arrays below
// directly.
uint32_t abfHStemCount(const abfStem *s) { return s ? s->hcnt : 0; }
uint32_t abfVStemCount(const abfStem *s) { return s ? s->vcnt : 0; }
// The array remains the record's property and goes with abfStemExit or abfStemFree.
const float *abfHStems(const abfStem *s) { return s ? s->h : nullptr; }
const float *abfVStems(const abfStem *s) { return s ? s->v : nullptr; }

// ---- kit records ---------------------------------------------------------------

int32_t abfLongArrayCount(const abfLongArray *a) { return a ? a->cnt : 0; }
const int32_t *abfLongArrayArray(const abfLongArray *a) { return a ? a->array : nullptr; }
int32_t abfFloatArrayCount(const abfFloatArray *a) { return a ? a->cnt : 0; }
const double *abfFloatArrayArray(const abfFloatArray *a) { return a ? a->array : nullptr; }
int32_t abfFDArrayCount(const abfFDArray *a) { return a ? a->cnt : 0; }
// Not a copy: changes made through this pointer change the dictionary that holds the array.
abfFontDict *abfFDArrayArray(const abfFDArray *a) { return a ? a->array : nullptr; }
