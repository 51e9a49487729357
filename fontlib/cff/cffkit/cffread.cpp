// Older CFF reader interface over the kit's parser and interpreter.
#include "cffread.h"

#include <cmath>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "cffparse.h"
#include "ttpostlists.h"

// Gathers CFF bytes through the client's seek callback, parses them into a cffk::Font and answers
// queries from the result. cffNew alternates between fetching and parsing until a parse succeeds,
// then fills the font record once; the query functions work from the context and ask for no more
// data. Glyph outlines pass through a PathAdapter, which feeds the metrics callbacks and the
// client's 16.16 path callbacks side by side. The font and glyph records live inside the context,
// so pointers to them end with cffFree, and a successful cffGetGlyphInfo overwrites the glyph
// record of the call before.
struct cffCtx_ {
    cffStdCallbacks cb;
    std::vector<uint8_t> data;
    cffk::Font font;
    cffFontInfo finfo;
    cffGlyphInfo ginfo;
};

// cb must be the client's own table, not the copy in the context: cb->fatal is still read after
// h.reset() has destroyed that copy.
static void fatalEnd(cffStdCallbacks *cb, std::unique_ptr<cffCtx_> &h, const std::string &text)
{
    std::string t = text;
    if (cb->message)
        cb->message(cb->ctx, 3, &t[0]);
    h.reset(); // the context is released before the client hears of it
    if (cb->fatal)
        cb->fatal(cb->ctx);
}

// Appends blocks from the client until at least n bytes are there; false
// at the end of the data.
static bool fetch(cffCtx_ *h, uint64_t n)
{
    // The size held doubles as the next offset, so blocks join without gaps. The last one may
    // overshoot: with 8192 wanted and blocks of 5000, two calls leave 10000 bytes.
    while (h->data.size() < n) {
        long count = 0;
        // Every block by its offset, so the client checks each request
        // against the table it holds.
        char *p = h->cb.cffSeek(h->cb.ctx, (long)h->data.size(), &count);
        if (!p || count <= 0)
            return false;
        // Blocks stay appended even when a later request finds the end, so cffNew can still parse
        // a table shorter than it asked for.
        h->data.insert(h->data.end(), (uint8_t *)p, (uint8_t *)p + count);
    }
    return true;
}

static uint16_t sidOf(const abfString &s)
{
    // 0xFFFF is the mark for an absent string, so an impl of that value or above cannot pass as a
    // SID.
    return s.ptr && s.impl >= 0 && s.impl < 0xFFFF ? (uint16_t)s.impl : CFF_SID_UNDEF;
}

static int16_t clamp16(double v)
{
    // Rounded first and limited after, so 32767.4 gives 32767 and 40000 is held at 32767 instead
    // of overflowing the cast.
    double r = std::nearbyint(v);
    if (r < -32768) r = -32768;
    if (r > 32767) r = 32767;
    return (int16_t)r;
}

cffCtx cffNew(cffStdCallbacks *cb, long)
{
    // These failures return null silently; the later ones go through fatalEnd first.
    if (!cb || !cb->cffSeek || !cb->cffRefill)
        return nullptr;
    std::unique_ptr<cffCtx_> h(new (std::nothrow) cffCtx_);
    if (!h) {
        std::unique_ptr<cffCtx_> none;
        fatalEnd(cb, none, "out of memory");
        return nullptr;
    }
    h->cb = *cb;
    // Read as much as the parser asks for, then parse for good.
    uint64_t want = 8192;
    // Each round parses from the start over all bytes held. With 8192 bytes there and an error
    // that needs 20000, the next round fetches up to at least 20000.
    for (int round = 0;; round++) {
        // Running short is fatal only when nothing came at all; a font under 8192 bytes goes to
        // the parser as it is.
        if (!fetch(h.get(), want) && h->data.empty()) {
            fatalEnd(cb, h, "no CFF data");
            return nullptr;
        }
        try {
            // The font keeps a pointer into data, so the vector must not grow after the parse that
            // succeeds; a fetch that may move it is followed by a new parse.
            h->font.parse(h->data.data(), (uint32_t)h->data.size());
            break;
        } catch (cffk::Error &e) {
            if (e.code == cffk::ErrTruncated && e.need > h->data.size() && round < 64) {
                size_t have = h->data.size();
                // Any growth is worth another parse, even when the data ended before e.need.
                // Without growth the same error would come back, so the context ends.
                if (fetch(h.get(), e.need) || h->data.size() > have) {
                    want = e.need;
                    continue;
                }
            }
            fatalEnd(cb, h, e.text);
            return nullptr;
        } catch (std::bad_alloc &) {
            fatalEnd(cb, h, "out of memory");
            return nullptr;
        }
    }
    cffk::Font &f = h->font;
    cffFontInfo &fi = h->finfo;
    memset(&fi, 0, sizeof fi);
    uint32_t a = 0, b = 0;
    f.element(f.names, 0, &a, &b);
    fi.FontName.length = (uint16_t)std::min<uint32_t>(b - a, 0xFFFF);
    fi.FontName.offset = (int32_t)a;
    const abfTopDict &t = f.top;
    fi.version = sidOf(t.version);
    fi.Notice = sidOf(t.Notice);
    fi.Copyright = sidOf(t.Copyright);
    fi.FamilyName = sidOf(t.FamilyName);
    fi.FullName = sidOf(t.FullName);
    fi.unitsPerEm = (uint16_t)std::max<int32_t>(0, std::min<int32_t>(t.sup.UnitsPerEm, 0xFFFF));
    fi.isFixedPitch = (int16_t)(t.isFixedPitch != 0);
    // Degrees to 16.16: -12.5 becomes -819200.
    fi.ItalicAngle = (Fixed)std::nearbyint(t.ItalicAngle * 65536.0);
    fi.UnderlinePosition = clamp16(t.UnderlinePosition);
    fi.UnderlineThickness = clamp16(t.UnderlineThickness);
    fi.FontBBox = {clamp16(t.FontBBox.left), clamp16(t.FontBBox.bottom), clamp16(t.FontBBox.right),
                   clamp16(t.FontBBox.top)};
    fi.mm.nMasters = 0;
    fi.cid.registry = f.cid ? sidOf(t.Registry) : CFF_SID_UNDEF;
    fi.cid.ordering = f.cid ? sidOf(t.Ordering) : CFF_SID_UNDEF;
    fi.cid.supplement = f.cid ? (uint16_t)t.Supplement : 0;
    fi.nGlyphs = (uint16_t)std::min<uint32_t>(f.nGlyphs, 0xFFFF);
    return h.release();
}

void cffFree(cffCtx h)
{
    delete h;
}

cffFontInfo *cffGetFontInfo(cffCtx h)
{
    return h ? &h->finfo : nullptr;
}

namespace {
// Glyph callbacks that turn the kit's path into the older path callbacks
// and measure the glyph on the way.
struct PathAdapter {
    // Not null: cffGetGlyphInfo puts a table of null callbacks here when the client passes none,
    // so only the members need testing.
    cffPathCallbacks *pcb;
    void *ctx;
    // True from the first move on: a contour is waiting for its closepath.
    bool open = false;
    abfMetricsCtx met;
    // Its direct_ctx points at met in the same object, so an adapter must not be copied or moved
    // once set up.
    abfGlyphCallbacks mcb;
};

Fixed fx(float v)
{
    // Worked in double because the limit 2147483647 has no exact float. Coordinates from 32768 up
    // stick at that limit.
    double r = std::nearbyint((double)v * 65536.0);
    if (r > 2147483647.0) r = 2147483647.0;
    if (r < -2147483648.0) r = -2147483648.0;
    return (Fixed)r;
}

PathAdapter *pa(abfGlyphCallbacks *cb)
{
    return static_cast<PathAdapter *>(cb->direct_ctx);
}

void aWidth(abfGlyphCallbacks *cb, float w)
{
    pa(cb)->mcb.width(&pa(cb)->mcb, w);
}

void aMove(abfGlyphCallbacks *cb, float x, float y)
{
    PathAdapter *a = pa(cb);
    a->mcb.move(&a->mcb, x, y);
    // Type 2 charstrings have no closing operator: a move closes the contour before it, and
    // cffGetGlyphInfo closes the last one.
    if (a->open && a->pcb->closepath)
        a->pcb->closepath(a->ctx);
    a->open = true;
    if (a->pcb->moveto)
        a->pcb->moveto(a->ctx, fx(x), fx(y));
}

void aLine(abfGlyphCallbacks *cb, float x, float y)
{
    PathAdapter *a = pa(cb);
    a->mcb.line(&a->mcb, x, y);
    if (a->pcb->lineto)
        a->pcb->lineto(a->ctx, fx(x), fx(y));
}

void aCurve(abfGlyphCallbacks *cb, float x1, float y1, float x2, float y2, float x3, float y3)
{
    PathAdapter *a = pa(cb);
    a->mcb.curve(&a->mcb, x1, y1, x2, y2, x3, y3);
    if (a->pcb->curveto)
        a->pcb->curveto(a->ctx, 0, fx(x1), fx(y1), fx(x2), fx(y2), fx(x3), fx(y3));
}

void aFlex(abfGlyphCallbacks *cb, float, float x1, float y1, float x2, float y2, float x3,
           float y3, float x4, float y4, float x5, float y5, float x6, float y6)
{
    PathAdapter *a = pa(cb);
    a->mcb.curve(&a->mcb, x1, y1, x2, y2, x3, y3);
    a->mcb.curve(&a->mcb, x4, y4, x5, y5, x6, y6);
    if (a->pcb->curveto) {
        // Both halves carry flex 1, so the client can tell the pair from ordinary curves; the
        // metrics take them as plain curves.
        a->pcb->curveto(a->ctx, 1, fx(x1), fx(y1), fx(x2), fx(y2), fx(x3), fx(y3));
        a->pcb->curveto(a->ctx, 1, fx(x4), fx(y4), fx(x5), fx(y5), fx(x6), fx(y6));
    }
}

void aStem(abfGlyphCallbacks *cb, int flags, float e0, float e1)
{
    PathAdapter *a = pa(cb);
    // The vert argument is the masked flag itself, so a vertical stem gives a nonzero value, not
    // necessarily 1.
    if (!(flags & (ABF_CNTR_STEM | ABF_STEM3_STEM | ABF_NO_HINT_STEM)) && a->pcb->hintstem)
        a->pcb->hintstem(a->ctx, flags & ABF_VERT_STEM, fx(e0), fx(e1));
}
} // namespace

cffGlyphInfo *cffGetGlyphInfo(cffCtx h, uint16_t gid, cffPathCallbacks *pcb)
{
    if (!h || gid >= h->font.nGlyphs)
        return nullptr;
    static cffPathCallbacks none = {};
    PathAdapter a;
    a.pcb = pcb ? pcb : &none;
    a.ctx = h->cb.ctx;
    abfMetricsInit(&a.met);
    a.mcb = abfGlyphMetricsCallbacks;
    a.mcb.direct_ctx = &a.met;
    abfGlyphCallbacks cb = {&a, nullptr, nullptr, nullptr, aWidth, aMove, aLine, aCurve,
                            aStem, aFlex, nullptr, nullptr, nullptr};
    abfGlyphInfo *info = h->font.glyph(gid);
    if (!info)
        return nullptr;
    // runGlyph calls neither beg nor end, so the metrics are begun here and ended after the path;
    // met is read only after that.
    a.mcb.beg(&a.mcb, info);
    if (a.pcb->newpath)
        a.pcb->newpath(a.ctx);
    try {
        cffk::runGlyph(h->font, gid, &cb, false);
    } catch (cffk::Error &e) {
        if (h->cb.message) {
            std::string t = e.text + " (glyph " + std::to_string(gid) + ")";
            h->cb.message(h->cb.ctx, 2, &t[0]);
        }
        // The client may already have had part of the path, without closepath or endchar; the null
        // result is its sign that the glyph failed.
        return nullptr;
    } catch (std::bad_alloc &) {
        return nullptr;
    }
    if (a.open && a.pcb->closepath)
        a.pcb->closepath(a.ctx);
    if (a.pcb->endchar)
        a.pcb->endchar(a.ctx);
    a.mcb.end(&a.mcb);
    cffGlyphInfo &g = h->ginfo;
    g.id = h->font.charset[gid];
    g.code = h->font.codeOf[gid];
    g.hAdv = clamp16(a.met.hAdv);
    g.bbox = {clamp16(a.met.int_mtx.left), clamp16(a.met.int_mtx.bottom),
              clamp16(a.met.int_mtx.right), clamp16(a.met.int_mtx.top)};
    return &g;
}

void cffGetGlyphOrg(cffCtx h, uint16_t gid, uint16_t *id, int16_t *code, int16_t *nSupp)
{
    // These values are what the caller gets for a null context or a gid past the glyphs.
    uint16_t i = CFF_SID_UNDEF;
    int16_t c = -1, n = 0;
    if (h && gid < h->font.nGlyphs) {
        i = h->font.charset[gid];
        c = h->font.codeOf[gid];
        // The chain starts after the first code, so a glyph encoded at 65 and 97 gives nSupp 1.
        if (const abfGlyphInfo *gi = h->font.glyph(gid))
            for (const abfEncoding *e = gi->encoding.next; e; e = e->next)
                n++;
    }
    if (id) *id = i;
    if (code) *code = c;
    if (nSupp) *nSupp = n;
}

int cffGetString(cffCtx h, uint16_t sid, unsigned short *length, char **ptr, long *offset)
{
    if (length) *length = 0;
    if (offset) *offset = 0;
    // Standard strings are answered before h is looked at, so they work with a null context too.
    if (sid < TTPOST_NUM_STDSTRS) {
        if (ptr) *ptr = const_cast<char *>(stdstrs[sid]);
        if (length) *length = (unsigned short)strlen(stdstrs[sid]);
        return 1;
    }
    if (!h)
        return 0;
    // The font's own strings are numbered on from the standard ones: SID TTPOST_NUM_STDSTRS + 2 is
    // element 2 of the String INDEX. For these ptr is left untouched, and the caller reads the
    // text at offset.
    uint32_t i = sid - TTPOST_NUM_STDSTRS;
    if (i >= h->font.strings.count)
        return -1;
    uint32_t a, b;
    h->font.element(h->font.strings, i, &a, &b);
    if (length) *length = (unsigned short)std::min<uint32_t>(b - a, 0xFFFF);
    if (offset) *offset = (long)a;
    return 0;
}
