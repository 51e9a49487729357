// CFF reader facade over the kit's parser and charstring interpreter.
#include "cfr.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "cffparse.h"

// The font's bytes, a large buffer backed by huge pages (ctlLargeAlloc).
struct ByteBuffer {
    uint8_t *p = nullptr;
    size_t n = 0, cap = 0;
    ByteBuffer() = default;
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
            size_t c = n ? std::max(n + k, 2 * cap) : k;
            uint8_t *q = static_cast<uint8_t *>(ctlLargeAlloc(&c));
            if (!q)
                return false;
            if (n)
                std::memcpy(q, p, n);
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
    ByteBuffer bytes;
    cffk::Font font;
    bool begun = false;
    std::string lastErr;
};

static const char *const kExtraTexts[] = {"no font begun", "interface version mismatch",
                                          "unknown begin-font flags"};

const char *cfrErrStr(int err_code)
{
    if (err_code >= 0 && err_code < cffk::ErrCount)
        return cffk::errText(err_code);
    if (err_code == cfrErrNoFont)
        return kExtraTexts[0];
    if (err_code == cfrErrCheckArgs)
        return kExtraTexts[1];
    if (err_code == cfrErrBadFlags)
        return kExtraTexts[2];
    return "unknown CFF reader error";
}

const char *cfrLastErrStr(cfrCtx h)
{
    return h ? h->lastErr.c_str() : "";
}

cfrCtx cfrNew(ctlMemoryCallbacks *mem, ctlStreamCallbacks *stm, int32_t check)
{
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

void cfrFree(cfrCtx h)
{
    delete h;
}

static int fromError(cfrCtx h, const cffk::Error &e)
{
    h->lastErr = e.text;
    return e.code;
}

int cfrBegFont(cfrCtx h, int32_t flags, int32_t origin, abfTopDict **top)
{
    if (!h)
        return cfrErrNoFont;
    h->begun = false;
    h->lastErr.clear();
    h->bytes.clear();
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
            if (h->bytes.n + n > 0xFFFFFFF0u) {
                h->lastErr = "source data too large";
                return cfrErrSrcStream;
            }
            if (!h->bytes.append(reinterpret_cast<const uint8_t *>(p), n))
                throw std::bad_alloc();
        }
    } catch (std::bad_alloc &) {
        h->lastErr = cfrErrStr(cfrErrNoMemory);
        return cfrErrNoMemory;
    }
    if (h->stm.status && h->stm.status(&h->stm, s) == 1) {
        h->lastErr = "source stream error";
        return cfrErrSrcStream;
    }
    try {
        h->font.parse(h->bytes.p, (uint32_t)h->bytes.n);
    } catch (cffk::Error &e) {
        return fromError(h, e);
    } catch (std::bad_alloc &) {
        h->lastErr = cfrErrStr(cfrErrNoMemory);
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
    h->begun = false;
    h->font = cffk::Font();
    h->bytes.clear();
    return cfrSuccess;
}

static int oneGlyph(cfrCtx h, uint32_t gid, abfGlyphCallbacks *cb)
{
    abfGlyphInfo *info = &h->font.glyphs[gid];
    cb->info = info;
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
    if (cb->end)
        cb->end(cb);
    return cfrSuccess;
}

int cfrIterateGlyphs(cfrCtx h, abfGlyphCallbacks *glyph_cb)
{
    if (!h || !h->begun)
        return cfrErrNoFont;
    for (uint32_t g = 0; g < h->font.nGlyphs; g++) {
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

int32_t cfrEncodingId(cfrCtx h)
{
    return h && h->begun && !h->font.cid ? h->font.encodingId : -1;
}

int cfrResetGlyphs(cfrCtx h)
{
    if (!h || !h->begun)
        return cfrErrNoFont;
    return cfrSuccess;
}
