// CFF reader facade over the kit's parser and charstring interpreter.
#include "cfr.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "cffparse.h"
#include "ttbytewatch.h"

// The font's bytes, a large buffer backed by huge pages (ctlLargeAlloc).
struct ByteBuffer {
    // Owned and released with std::free, so a block placed here from outside, as takeBytes does,
    // must come from a matching allocator.
    uint8_t *p = nullptr;
    // n bytes are filled out of cap allocated.
    size_t n = 0, cap = 0;
    ByteBuffer() = default;
    // A copied buffer would free the same block twice.
    ByteBuffer(const ByteBuffer &) = delete;
    ByteBuffer &operator=(const ByteBuffer &) = delete;
    ~ByteBuffer() { std::free(p); }
    void clear()
    {
        std::free(p);
        p = nullptr;
        n = cap = 0;
    }
    // Appends k bytes; false when out of memory.
    bool append(const uint8_t *src, size_t k)
    {
        if (n + k > cap) {
            // The first block gets just its own size, later growth at least doubles: with n and
            // cap 100, adding 10 asks for 200. The size goes in by pointer and c becomes cap
            // afterwards, so a size written back is taken over.
            size_t c = n ? std::max(n + k, 2 * cap) : k;
            uint8_t *q = static_cast<uint8_t *>(ctlLargeAlloc(&c));
            if (!q)
                return false;
            if (n)
                std::memcpy(q, p, n);
            // The old block goes only after its bytes are copied; when the allocation fails it
            // stays in place, still valid.
            std::free(p);
            p = q;
            cap = c;
        }
        std::memcpy(p + n, src, k);
        n += k;
        return true;
    }
};

struct cfrCtx_ {
    ctlMemoryCallbacks mem;
    ctlStreamCallbacks stm;
    // Holds the data only when the reader owns it; for borrowed bytes it stays empty and font.data
    // points at the caller's block.
    ByteBuffer bytes;
    cffk::Font font;
    // Gate for the calls that use font. It is set only after a successful parse, since font may
    // hold leftovers before that.
    bool begun = false;
    uint32_t watch = 0; // the borrowed bytes' watch (cfrBegFontInPlace), 0 none
    // Cleared when a font is begun, not by other successful calls, so an old text can outlast the
    // failure it describes.
    std::string lastErr;
};

const char *cfrErrStr(int err_code)
{
    const char *text = utilStatusText(CFR_STATUS_TABLE, err_code);
    return text ? text : "unknown CFF reader error";
}

const char *cfrLastErrStr(cfrCtx h)
{
    return h ? h->lastErr.c_str() : "";
}

cfrCtx cfrNew(ctlMemoryCallbacks *mem, ctlStreamCallbacks *stm, int32_t check)
{
    // The stream table is required even by a caller that will only use cfrBegFontInPlace; mem may
    // be null.
    if (!stm || check != CFR_CHECK_ARGS)
        return nullptr;
    cfrCtx h = new (std::nothrow) cfrCtx_;
    if (!h)
        return nullptr;
    if (mem)
        h->mem = *mem;
    else
        h->mem = {nullptr, nullptr};
    h->stm = *stm;
    return h;
}

// Ends the watch over borrowed bytes, if any.
static void unwatch(cfrCtx h)
{
    SfntBytesUnwatch(h->watch);
    h->watch = 0;
}

void cfrFree(cfrCtx h)
{
    // The watch carries h as its context, so it must end before h is deleted, or freeing the
    // borrowed bytes later would call back into a dead reader.
    if (h)
        unwatch(h);
    delete h;
}

static int fromError(cfrCtx h, const cffk::Error &e)
{
    h->lastErr = e.text;
    // The parser's code is returned unchanged as the facade's status, so the two numberings must
    // agree.
    return e.code;
}

// A font is begun anew: the last one's bytes and watch go.
static void restart(cfrCtx h)
{
    // Dropped before anything can fail, so an unsuccessful begin leaves the reader without a font
    // even if one was open.
    h->begun = false;
    h->lastErr.clear();
    unwatch(h);
    h->bytes.clear();
}

// Parses the font in bytes; a status.
static int parseFont(cfrCtx h, const uint8_t *bytes, uint32_t length)
{
    try {
        h->font.parse(bytes, length);
    } catch (cffk::Error &e) {
        return fromError(h, e);
    } catch (std::bad_alloc &) {
        h->lastErr = cfrErrStr(cfrErrNoMemory);
        return cfrErrNoMemory;
    }
    return cfrSuccess;
}

int cfrBegFont(cfrCtx h, int32_t flags, int32_t origin, abfTopDict **top)
{
    if (!h)
        return cfrErrNoFont;
    restart(h);
    if (flags != 0) {
        h->lastErr = cfrErrStr(cfrErrBadFlags);
        return cfrErrBadFlags;
    }
    void *s = h->stm.open ? h->stm.open(&h->stm, CTL_SRC_STREAM_ID, 0) : nullptr;
    if (!s) {
        h->lastErr = "cannot open the source stream";
        return cfrErrSrcStream;
    }
    if (h->stm.seek && h->stm.seek(&h->stm, s, origin) != 0) {
        h->lastErr = "cannot seek in the source stream";
        return cfrErrSrcStream;
    }
    try {
        for (;;) {
            char *p = nullptr;
            size_t n = h->stm.read(&h->stm, s, &p);
            if (n == 0 || !p)
                break;
            // Positions in the font are 32 bits wide; testing before the append keeps the later
            // cast of the total from cutting it.
            if (h->bytes.n + n > 0xFFFFFFF0u) {
                h->lastErr = "source data too large";
                return cfrErrSrcStream;
            }
            // Thrown to share the out-of-memory exit below.
            if (!h->bytes.append(reinterpret_cast<const uint8_t *>(p), n))
                throw std::bad_alloc();
        }
    } catch (std::bad_alloc &) {
        h->lastErr = cfrErrStr(cfrErrNoMemory);
        return cfrErrNoMemory;
    }
    // An empty read ends the loop for an error as well as for the end of data; only the status
    // tells them apart.
    if (h->stm.status && h->stm.status(&h->stm, s) == 1) {
        h->lastErr = "source stream error";
        return cfrErrSrcStream;
    }
    // Parsed only once all blocks are in, because append can move the buffer that font.data will
    // point into.
    if (int st = parseFont(h, h->bytes.p, (uint32_t)h->bytes.n))
        return st;
    h->begun = true;
    if (top)
        *top = &h->font.top;
    return cfrSuccess;
}

// The borrowed bytes are about to be freed: the reader copies them and goes
// on with its copy (the parsed font keeps positions only, and texts of its
// own, so only its base moves). Without memory for the copy the font ends.
static void keepBytes(void *ctx, const uint8_t *bytes)
{
    cfrCtx h = static_cast<cfrCtx>(ctx);
    // The watch is used up once it fires; zero keeps unwatch from ending it a second time.
    h->watch = 0;
    if (!h->begun || h->font.data != bytes)
        return;
    h->bytes.clear();
    if (h->font.len && !h->bytes.append(bytes, h->font.len)) {
        h->bytes.clear();
        h->begun = false;
        // Drops the positions along with the pointer to bytes about to vanish; later calls then
        // answer cfrErrNoFont.
        h->font = cffk::Font();
        h->lastErr = cfrErrStr(cfrErrNoMemory);
        return;
    }
    h->font.data = h->bytes.p;
}

// The borrowed bytes are handed over as they are about to be freed: the
// reader keeps the block as its own instead of a copy (a shared CFF table
// of a collection is 15 MB).
static void takeBytes(void *ctx, uint8_t *bytes)
{
    cfrCtx h = static_cast<cfrCtx>(ctx);
    h->watch = 0;
    if (!h->begun || h->font.data != bytes) {
        // Ownership came with the call, so a block the font does not read has to be freed here.
        std::free(bytes);
        return;
    }
    h->bytes.clear();
    h->bytes.p = bytes;
    // font.data already points at this block, so only the bookkeeping changes; the parsed length
    // stands for its size.
    h->bytes.n = h->bytes.cap = h->font.len;
}

int cfrBegFontInPlace(cfrCtx h, const uint8_t *bytes, uint32_t length, abfTopDict **top)
{
    if (!h)
        return cfrErrNoFont;
    restart(h);
    if (!bytes && length) {
        h->lastErr = "no source data";
        return cfrErrSrcStream;
    }
    if (length > 0xFFFFFFF0u) {
        h->lastErr = "source data too large";
        return cfrErrSrcStream;
    }
    if (int st = parseFont(h, bytes, length))
        return st;
    // Started after the parse, as both callbacks compare bytes with font.data to see whether the
    // font still reads them.
    h->watch = SfntBytesWatch(bytes, keepBytes, h, takeBytes);
    if (!h->watch) {
        // No watch, no borrowing: the reader's own copy at once.
        h->begun = true;
        // begun has to be true beforehand, or keepBytes returns without copying. It clears begun
        // when memory runs out, which is how the failure is seen here.
        keepBytes(h, bytes);
        if (!h->begun)
            return cfrErrNoMemory;
    }
    h->begun = true;
    if (top)
        *top = &h->font.top;
    return cfrSuccess;
}

const cffk::Font *cffk::readerFont(const cfrCtx_ *h)
{
    return h && h->begun ? &h->font : nullptr;
}

int cfrEndFont(cfrCtx h)
{
    if (!h || !h->begun)
        return cfrErrNoFont;
    unwatch(h);
    h->begun = false;
    // A fresh Font also releases the glyph pages, so abfGlyphInfo pointers handed out earlier end
    // here.
    h->font = cffk::Font();
    h->bytes.clear();
    return cfrSuccess;
}

static int oneGlyph(cfrCtx h, uint32_t gid, abfGlyphCallbacks *cb)
{
    abfGlyphInfo *info = h->font.glyph(gid);
    if (!info) {
        h->lastErr = cfrErrStr(cfrErrNoMemory);
        return cfrErrNoMemory;
    }
    cb->info = info;
    // The result of beg steers the rest: skip counts as success with no path and no end, width
    // stops the charstring after the width but still reaches end, and quit and fail both become
    // cfrErrGlyphFail. Without a beg the glyph is run in full.
    int r = cb->beg ? cb->beg(cb, info) : ABF_CONT_RET;
    if (r == ABF_SKIP_RET)
        return cfrSuccess;
    if (r == ABF_QUIT_RET || r == ABF_FAIL_RET) {
        h->lastErr = cfrErrStr(cfrErrGlyphFail);
        return cfrErrGlyphFail;
    }
    try {
        cffk::runGlyph(h->font, gid, cb, r == ABF_WIDTH_RET);
    } catch (cffk::Error &e) {
        h->lastErr = e.text + " (glyph " + std::to_string(gid) + ")";
        return e.code;
    } catch (std::bad_alloc &) {
        h->lastErr = cfrErrStr(cfrErrNoMemory);
        return cfrErrNoMemory;
    }
    // Reached only when the charstring ran without error; after a failure the client has had beg
    // but gets no end.
    if (cb->end)
        cb->end(cb);
    return cfrSuccess;
}

int cfrIterateGlyphs(cfrCtx h, abfGlyphCallbacks *glyph_cb)
{
    if (!h || !h->begun)
        return cfrErrNoFont;
    for (uint32_t g = 0; g < h->font.nGlyphs; g++) {
        // The first nonzero status stops the walk. A skipped glyph returns success, so the walk
        // goes on past it.
        int r = oneGlyph(h, g, glyph_cb);
        if (r)
            return r;
    }
    return cfrSuccess;
}

int cfrGetGlyphByTag(cfrCtx h, uint16_t tag, abfGlyphCallbacks *glyph_cb)
{
    if (!h || !h->begun)
        return cfrErrNoFont;
    if (tag >= h->font.nGlyphs) {
        h->lastErr = cfrErrStr(cfrErrNoGlyph);
        return cfrErrNoGlyph;
    }
    return oneGlyph(h, tag, glyph_cb);
}

const abfGlyphInfo *cfrGlyphInfoByTag(cfrCtx h, uint16_t tag)
{
    if (!h || !h->begun)
        return nullptr;
    return h->font.glyph(tag);
}

int32_t cfrEncodingId(cfrCtx h)
{
    return h && h->begun && !h->font.cid ? h->font.encodingId : -1;
}

int cfrResetGlyphs(cfrCtx h)
{
    if (!h || !h->begun)
        return cfrErrNoFont;
    // cfrIterateGlyphs keeps no position and starts at glyph 0 each time, so there is nothing to
    // rewind.
    return cfrSuccess;
}

// An INDEX at pos: its count and the range of its element 0 (when counted);
// the position after it in *end. False when it does not fit in length.
static bool peekIndex(const uint8_t *b, uint32_t length, uint32_t pos, uint32_t *count, uint32_t *first,
                      uint32_t *last, uint32_t *end)
{
    // The first test keeps length - pos from wrapping below zero in the second.
    if (pos > length || length - pos < 2)
        return false;
    *count = (uint32_t)(b[pos] << 8 | b[pos + 1]);
    if (*count == 0) {
        *end = pos + 2;
        return true;
    }
    if (length - pos < 3)
        return false;
    const uint32_t offSize = b[pos + 2];
    if (offSize < 1 || offSize > 4)
        return false;
    // Offsets count from 1, so the base is the byte before the data. With pos 4, count 1 and
    // offSize 1 the array starts at 7, dataBase is 8 and the data begins at 9. The sums are 64-bit
    // so that a pos near the top cannot wrap.
    const uint64_t offArray = (uint64_t)pos + 3, dataBase = offArray + (uint64_t)(*count + 1) * offSize - 1;
    // dataBase is also the last byte of the offset array, so this test covers the reads made by
    // offset().
    if (dataBase >= length)
        return false;
    auto offset = [&](uint32_t i) {
        uint32_t v = 0;
        // Big-endian: the bytes 01 2C give 300.
        for (uint32_t k = 0; k < offSize; k++)
            v = v << 8 | b[offArray + (uint64_t)i * offSize + k];
        return v;
    };
    const uint32_t o0 = offset(0), o1 = offset(1), on = offset(*count);
    if (o0 != 1 || o1 < o0 || on < o1 || dataBase + on > length)
        return false;
    *first = (uint32_t)(dataBase + o0);
    *last = (uint32_t)(dataBase + o1);
    *end = (uint32_t)(dataBase + on);
    return true;
}

int cfrFontKind(const uint8_t *bytes, uint32_t length)
{
    if (!bytes || length < 4 || bytes[0] != 1 || bytes[2] < 4 || bytes[3] < 1 || bytes[3] > 4)
        return 0;
    uint32_t count = 0, a = 0, z = 0, end = 0;
    // The Name INDEX follows the header, whose size is bytes[2]. Only its end matters: there the
    // Top DICT INDEX starts, and the second call leaves the first Top DICT's range in a and z.
    if (!peekIndex(bytes, length, bytes[2], &count, &a, &z, &end) || count < 1)
        return 0;
    if (!peekIndex(bytes, length, end, &count, &a, &z, &end) || count < 1)
        return 0;
    // The first Top DICT's operators, the operands stepped over.
    for (uint32_t p = a; p < z;) {
        const uint8_t b0 = bytes[p];
        uint32_t step = 1;
        if (b0 == 12) {
            if (p + 1 >= z)
                return 0;
            // Operator 12 30 is ROS, which only a CID-keyed font has.
            if (bytes[p + 1] == 30)
                return 2;
            step = 2;
        } else if (b0 <= 21) {
            step = 1;
        } else if (b0 == 28) {
            step = 3;
        } else if (b0 == 29) {
            step = 5;
        } else if (b0 == 30) {
            step = 1;
            // A real number is packed in half-bytes and ends at the first one that is F. For 1E 1A
            // 5F (1.5) the loop stops at step 2, on 5F, and the increment after it makes step 3.
            while (p + step < z && (bytes[p + step] & 0x0F) != 0x0F && (bytes[p + step] & 0xF0) != 0xF0)
                step++;
            if (p + step >= z)
                return 0;
            step++;
        } else if (b0 >= 32 && b0 <= 246) {
            step = 1;
        } else if (b0 >= 247 && b0 <= 254) {
            step = 2;
        } else {
            return 0;
        }
        // An operand cut off by the end of the DICT makes the font unusable; comparing with z - p
        // avoids a sum that could wrap.
        if (step > z - p)
            return 0;
        p += step;
    }
    return 1;
}
