// The glyph store: its entries over the source fonts and the target, the
// glyphs drawn from them, and the 'glyf'/'loca', 'CFF ' and outline font
// files written back. Sections, in order, with the calls that start them:
//   outline kind and size; creation    uglConvertOutline, uglNew, uglAppendFont, uglRangeRemove
//   component ids; freeing the store   uglRangeDetach, uglRangeAttach, uglVisitComponents, uglFree
//   accessors; body sizes              uglTargetFid, uglIndexGid, uglIndexRwbData, uglTargetBodysize
//   character numbers                  uglGlyphEntryZynNumber, uglSort, uglGid2Index, uglGidNew, uglIndexIsTarget
//   building and inserting             uglExtIntCff, uglExtIntGlyfData, uglInsertCff, uglInsertGlyfData
//   metrics; glyph bytes of 'glyf'     uglReadLongHorMetrics, uglWriteLongHorMetrics, uglGlyfFontSlice
//   a 'glyf' write's kept glyphs and what a write refuses
//                                      uglOutlineUnfit, uglWriteFault, uglIndexGlyfData
//   glyph outlines                     uglIndexRwbDrawGlyph, uglIndexSetRwb, uglIndexRevertGlyph
//   glyph information                  uglGlyphName, uglLoadGlyphInfo, uglCffEncodingCompliance
//   hinting decision                   uglIndexIsHinted, uglIndexAutohint
//   'glyf' and 'loca' writing          uglWriteGlyfData, uglIntExtGlyfData
//   'CFF ' writing                     uglGetRwbGlyph, uglWriteCffGlyph, uglWriteCff, uglIntExtCff
//   statistics; AFM                    uglStatistics, uglHasGlyfComponent, uglAfmSave
//   outline font files                 uglRwsFontOpen, uglRwsFontWrite, uglRwsFontSave

#include "ugl.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <unordered_map>
#include <vector>

#include "cffrw.h"
#include "lib_save.h"
#include "rwbdata.h"
#include "rwsdata.h"
#include "sfnt.h"
#include "ttautohglyf.h"
#include "ttglyf.h"
#include "ttfuncautoh.h"
#include "ttglyfbridge.h"
#include "ttglyfgvar.h"
#include "ttmessage.h"
#include "ttpost.h"
#include "ttpostlists.h"
#include "uglint.h"
#include "zynmalloc.h"
#include "ttstat.h"
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <fcntl.h>

// The steps of the edit of one glyph of a 'glyf' target (uglIndexEditTold):
// what they told (TT_GVAR_TOLD_*), the record its outline writes now, and
// every outline of the edit so far (the source's first) by the hash of its
// record, with what it told then.
struct UGLEditTrack {
    uint8_t told = 0;
    bool followed = false;
    std::string source, record;
    std::vector<std::pair<uint64_t, uint8_t>> seen;
};

struct UGLEditTracks {
    std::unordered_map<const rwb_data *, UGLEditTrack> byOutline;
};

// ---- outline kind and size ------------------------------------------------------

int32_t uglConvertOutline(rwb_data *prwb, int32_t kh, int32_t kxytype)
{
    if (!prwb)
        return RWBS_NO_RWB_DATA;
    if (rwb_kxytype(prwb) == kxytype && rwb_kh(prwb, kh) == kh)
        return 0;
    return rwb_convert(prwb, kh, kxytype);
}

// Implied on-curve points of quadratic outlines made explicit, smooth points
// of cubic ones marked, for editing.
static int32_t uglReinsertAnchors(rwb_data *prwb)
{
    const int32_t kind = rwb_kxytype(prwb);
    if (kind == RWBS_KXY_QQ)
        return rwb_reinsert_qq_anchor(prwb);
    if (kind == RWBS_KXY_BE)
        return rwb_set_be_smooth_anchor(prwb);
    return 0;
}

int32_t uglDeleteQQAnchors(rwb_data *prwb)
{
    return rwb_kxytype(prwb) == RWBS_KXY_QQ ? rwb_delete_qq_anchor(prwb) : 0;
}

// ---- creation and release -------------------------------------------------------

UGL *uglNew()
{
    UGL *p = static_cast<UGL *>(zynmalloc(sizeof(UGL)));
    if (!p)
        return nullptr;
    p->windex = -1;
    p->wfailed = -1;
    p->ahfuncs = -1;
    for (int i = 0; i < 256; i++)
        p->encoding[i] = -1;
    return p;
}

// ---- implied entries ---------------------------------------------------------------

// Entry index of a store whose entries are implied (UGL::pending).
static void impliedEntry(const UGL *pugl, uint32_t index, UGLGlyphEntry &e)
{
    e = UGLGlyphEntry();
    e.gid = (int32_t)index;
    e.fid = pugl->fonts;
    e.ifd = -1;
    e.zynnum = -1;
    if (const UGLLongMetric *h = pugl->pendingMetrics[0]) {
        e.aw = h[index].advance;
        e.lsb = h[index].bearing;
    }
    if (const UGLLongMetric *v = pugl->pendingMetrics[1]) {
        e.ah = v[index].advance;
        e.tsb = v[index].bearing;
    }
}

static void freePendingMetrics(UGL *pugl)
{
    for (UGLLongMetric *&m : pugl->pendingMetrics) {
        free(m);
        m = nullptr;
    }
}

void uglSettleEntries(const UGL *cpugl)
{
    if (!cpugl || !cpugl->pending)
        return;
    // The entries are the store's state as it stands: writing them changes
    // nothing a caller sees, a const store too.
    UGL *pugl = const_cast<UGL *>(cpugl);
    for (uint32_t i = 0; i < pugl->nglyphs; i++)
        impliedEntry(pugl, i, pugl->glyphs[i]);
    freePendingMetrics(pugl);
    pugl->pending = 0;
}

// The entries, written first where they are implied.
static inline UGLGlyphEntry *storeEntries(const UGL *pugl)
{
    if (pugl->pending)
        uglSettleEntries(pugl);
    return pugl->glyphs;
}

// Entry index to read (null beyond the store): the entry itself, or, while
// the entries are implied, the implied one in tmp (nothing is written).
static const UGLGlyphEntry *viewEntry(const UGL *pugl, int32_t index, UGLGlyphEntry &tmp)
{
    if (!pugl || index < 0 || (uint32_t)index >= pugl->nglyphs)
        return nullptr;
    if (pugl->pending) {
        impliedEntry(pugl, (uint32_t)index, tmp);
        return &tmp;
    }
    return &pugl->glyphs[index];
}

static bool targetHolds(const UGL *pugl, int32_t id);

// Tells the store's watch (uglWatchMarks) that the mark of an entry is read.
static inline void markRead(const UGL *pugl, int32_t index)
{
    if (pugl->markWatch)
        pugl->markWatch(pugl->markWatchCtx, index);
}

static void freeCffFont(void *handle)
{
    cffrwMemoryContext *ctx = static_cast<cffrwMemoryContext *>(handle);
    cffrwMemoryContextFree(&ctx);
}

static void freeFontHandle(UGLFont *f)
{
    switch (f->type) {
    case UGL_FONT_RWS: {
        rws_data *r = static_cast<rws_data *>(f->handle);
        rws_free(&r);
        break;
    }
    case UGL_FONT_RWB: {
        UGLRwbFont *b = static_cast<UGLRwbFont *>(f->handle);
        if (b)
            free(b->ptr);
        free(b);
        break;
    }
    case UGL_FONT_GLYF: {
        UGLGlyfFont *g = static_cast<UGLGlyfFont *>(f->handle);
        uglGlyfDataFontFree(&g);
        break;
    }
    case UGL_FONT_CFF:
    case UGL_FONT_CFFCID:
        freeCffFont(f->handle);
        break;
    default:
        free(f->handle);
        break;
    }
    f->handle = nullptr;
}

static void freeEntry(UGLGlyphEntry *e)
{
    free(e->name);
    e->name = nullptr;
    rwb_free(&e->prwb);
}

int32_t uglAppendFont(UGL *pugl, void *handle, uint32_t type)
{
    if (!pugl)
        return 1;
    UGLFont *old = pugl->fonts;
    UGLFont *neu = static_cast<UGLFont *>(malloc((pugl->nfonts + 1) * sizeof(UGLFont)));
    if (!neu)
        return 1;
    if (pugl->nfonts)
        memcpy(neu, old, pugl->nfonts * sizeof(UGLFont));
    // Implied entries name the target font record wherever it moves.
    for (uint32_t i = 0; i < pugl->nglyphs && !pugl->pending; i++)
        if (pugl->glyphs[i].fid)
            pugl->glyphs[i].fid = neu + (pugl->glyphs[i].fid - old);
    free(old);
    pugl->fonts = neu;
    neu[pugl->nfonts].type = type;
    neu[pugl->nfonts].handle = handle;
    pugl->nfonts++;
    return 0;
}

int32_t uglResizeGlyphList(UGL *pugl, uint32_t position, int32_t delta)
{
    if (!pugl)
        return 1;
    if (delta == 0)
        return 0;
    if (position > pugl->nglyphs)
        return 1;
    uglSettleEntries(pugl);
    // The entries move: uglAsRead counts them again.
    pugl->unread = -1;
    if (delta < 0 && (uint64_t)position + (uint32_t)(-(int64_t)delta) > pugl->nglyphs)
        return 1;
    const size_t es = sizeof(UGLGlyphEntry);
    if ((uint64_t)(pugl->nglyphs + (int64_t)delta) * es > 0x7FFFFFFFull)
        return 1;
    if (delta > 0 && !pugl->glyphs) {
        pugl->glyphs = static_cast<UGLGlyphEntry *>(zynmalloc((size_t)delta * es));
        if (!pugl->glyphs)
            return 1;
        pugl->nglyphs = (uint32_t)delta;
        return 0;
    }
    // memresize counts its delta in bytes (32-bit): large changes go in steps.
    const int64_t total = (int64_t)delta * (int64_t)es;
    if (total > 0x7FFFFFFF || total < -0x7FFFFFFF)
        return 1;
    void *p = memresize(pugl->glyphs, (size_t)pugl->nglyphs * es, (size_t)position * es, (int32_t)total);
    if (!p)
        return 1;
    pugl->glyphs = static_cast<UGLGlyphEntry *>(p);
    pugl->nglyphs = (uint32_t)((int64_t)pugl->nglyphs + delta);
    return 0;
}

int32_t uglRangeRemove(UGL *pugl, int32_t first, int32_t last)
{
    UGLHeldGlyphs held;
    const int32_t st = uglRangeDetach(pugl, first, last, &held);
    uglHeldFree(&held);
    return st;
}

// ---- component ids ---------------------------------------------------------------

static uint32_t glyfGlyphCount(const UGLGlyfFont *g);

// Calls to(gid, part, id) for every component of the composite glyphs of a
// 'glyf' font; a result other than id replaces it.
template <class F>
static void fontComponents(UGLGlyfFont *g, F to)
{
    const uint32_t n = glyfGlyphCount(g);
    for (uint32_t gid = 0; gid < n; gid++) {
        const uint8_t *b;
        uint32_t l;
        if (uglGlyfFontSlice(g, (int32_t)gid, &b, &l, nullptr) != 0 || l < 10 ||
            SfntGetExtGlyphNumberOfContours(b, l) >= 0)
            continue;
        uint8_t *w = g->glyf + (b - g->glyf);
        uint32_t part = 0;
        for (const uint8_t *pp = SfntGetExtGlyphPartPtr(b, l, 0); pp; pp = SfntGetExtGlyphNextPart(b, l, pp)) {
            const uint16_t id = SfntGetExtGlyphPartGID(pp);
            const int32_t v = to(gid, part++, id);
            if (v != id) {
                w[pp - b + 2] = (uint8_t)(v >> 8);
                w[pp - b + 3] = (uint8_t)v;
            }
        }
    }
}

// Calls to(font, gid, part, id) for every component of the composite glyphs
// of the 'glyf' fonts first to end - 1; a result other than id replaces it.
template <class F>
static void mapComponents(UGL *pugl, uint32_t first, uint32_t end, F to)
{
    // Only a 'glyf' target writes composites as they are; other targets draw
    // them from their own fonts' glyphs.
    if (uglTargetFontType(pugl) != UGL_FONT_GLYF)
        return;
    for (uint32_t f = first; f < end && f < pugl->nfonts; f++) {
        if (pugl->fonts[f].type != UGL_FONT_GLYF || !pugl->fonts[f].handle)
            continue;
        fontComponents(static_cast<UGLGlyfFont *>(pugl->fonts[f].handle),
                       [&](uint32_t gid, uint32_t part, uint16_t id) { return to(f, gid, part, id); });
    }
}

// Glyphs inserted at pos: later component ids move up. When the last font
// is the one the n glyphs come from, its ids (glyphs 0 to n - 1 of that
// font) become store indices, or, kept, are store indices already.
static void insertComponents(UGL *pugl, uint32_t pos, uint32_t n, bool fromLastFont, bool kept = false)
{
    const uint32_t end = fromLastFont ? pugl->nfonts - 1 : pugl->nfonts;
    mapComponents(pugl, 0, end, [&](uint32_t, uint32_t, uint32_t, uint16_t id) -> int32_t {
        return id != UGL_NO_COMPONENT && id >= pos ? id + n : id;
    });
    if (fromLastFont && !kept)
        mapComponents(pugl, end, pugl->nfonts, [&](uint32_t, uint32_t, uint32_t, uint16_t id) -> int32_t {
            return id < n ? (int32_t)(pos + id) : UGL_NO_COMPONENT;
        });
}

int32_t uglRangeDetach(UGL *pugl, int32_t first, int32_t last, UGLHeldGlyphs *held)
{
    if (!pugl || !held)
        return pugl ? 1 : 0;
    const int32_t n = uglValidateRange((int32_t)pugl->nglyphs, first, last);
    if (n == 0)
        return 0;
    for (int32_t i = first; i <= last; i++) {
        const UGLGlyphEntry &e = storeEntries(pugl)[i];
        held->entries.push_back(e);
        held->fonts.push_back(e.fid ? (uint32_t)(e.fid - pugl->fonts) : UINT32_MAX);
    }
    if (uglResizeGlyphList(pugl, (uint32_t)first, -n)) {
        held->entries.clear();
        held->fonts.clear();
        return 1;
    }
    mapComponents(pugl, 0, pugl->nfonts, [&](uint32_t f, uint32_t gid, uint32_t part, uint16_t id) -> int32_t {
        if (id == UGL_NO_COMPONENT || id < first)
            return id;
        if (id > last)
            return id - n;
        held->refs.push_back({f, gid, part, (uint32_t)(id - first)});
        return UGL_NO_COMPONENT;
    });
    // The codes follow their glyphs; those of the glyphs taken out go.
    for (int c = 0; c < 256; c++) {
        int32_t &g = pugl->encoding[c];
        if (g >= first && g <= last)
            held->codes.push_back({c, g - first});
        if (g >= first)
            g = g <= last ? -1 : g - n;
    }
    return 0;
}

void uglHeldRenameComponents(UGL *pugl, const UGLHeldGlyphs *held, int32_t position)
{
    if (!pugl || !held || position < 0 || uglTargetFontType(pugl) != UGL_FONT_GLYF)
        return;
    for (const UGLHeldRef &r : held->refs) {
        if (r.font >= pugl->nfonts || pugl->fonts[r.font].type != UGL_FONT_GLYF)
            continue;
        UGLGlyfFont *g = static_cast<UGLGlyfFont *>(pugl->fonts[r.font].handle);
        const uint8_t *b;
        uint32_t l;
        const uint32_t id = (uint32_t)position + r.offset;
        if (id < pugl->nglyphs && uglGlyfFontSlice(g, (int32_t)r.gid, &b, &l, nullptr) == 0 && l)
            SfntSetExtGlyphPartGid(g->glyf + (b - g->glyf), l, r.part, (uint16_t)id);
    }
}

int32_t uglRangeAttach(UGL *pugl, int32_t position, UGLHeldGlyphs *held)
{
    if (!pugl || !held)
        return 1;
    const uint32_t n = (uint32_t)held->entries.size();
    const uint32_t pos = (position < 0 || (uint32_t)position > pugl->nglyphs) ? pugl->nglyphs : (uint32_t)position;
    if (n && uglResizeGlyphList(pugl, pos, (int32_t)n))
        return 1;
    for (uint32_t i = 0; i < n; i++) {
        UGLGlyphEntry &e = storeEntries(pugl)[pos + i];
        e = held->entries[i];
        e.fid = held->fonts[i] < pugl->nfonts ? pugl->fonts + held->fonts[i] : nullptr;
    }
    insertComponents(pugl, pos, n, false);
    uglHeldRenameComponents(pugl, held, (int32_t)pos);
    for (int32_t &g : pugl->encoding)
        if (g >= 0 && (uint32_t)g >= pos)
            g += (int32_t)n;
    for (const std::pair<int, int32_t> &c : held->codes)
        pugl->encoding[c.first] = (int32_t)pos + c.second;
    uglUpdateFls(pugl);
    held->entries.clear();
    held->fonts.clear();
    held->refs.clear();
    held->codes.clear();
    return 0;
}

void uglHeldFree(UGLHeldGlyphs *held)
{
    if (!held)
        return;
    for (UGLGlyphEntry &e : held->entries)
        freeEntry(&e);
    held->entries.clear();
    held->fonts.clear();
    held->refs.clear();
    held->codes.clear();
}

void uglVisitComponents(const UGL *pugl, void (*visit)(void *ctx, int32_t index, uint32_t part, uint16_t id),
                        void *ctx)
{
    if (!pugl || !visit || uglTargetFontType(pugl) != UGL_FONT_GLYF)
        return;
    for (uint32_t i = 0; i < pugl->nglyphs; i++) {
        const UGLGlyphEntry &e = storeEntries(pugl)[i];
        if (e.prwb || !e.fid || e.fid->type != UGL_FONT_GLYF)
            continue;
        const uint8_t *b;
        uint32_t l;
        if (uglGlyfFontSlice(static_cast<const UGLGlyfFont *>(e.fid->handle), e.gid, &b, &l, nullptr) != 0 || l < 10 ||
            SfntGetExtGlyphNumberOfContours(b, l) >= 0)
            continue;
        uint32_t part = 0;
        for (const uint8_t *pp = SfntGetExtGlyphPartPtr(b, l, 0); pp; pp = SfntGetExtGlyphNextPart(b, l, pp))
            visit(ctx, (int32_t)i, part++, SfntGetExtGlyphPartGID(pp));
    }
}

void uglFree(UGL **ppugl)
{
    if (!ppugl || !*ppugl)
        return;
    UGL *p = *ppugl;
    for (uint32_t i = 0; i < p->nfonts; i++)
        freeFontHandle(&p->fonts[i]);
    free(p->fonts);
    // Implied entries own nothing (their room was never written).
    for (uint32_t i = 0; i < p->nglyphs && !p->pending; i++)
        freeEntry(&p->glyphs[i]);
    free(p->glyphs);
    freePendingMetrics(p);
    free(p->tmp);
    delete p->tracks;
    free(p);
    *ppugl = nullptr;
}

void uglReleaseIntern(UGL **ppugl)
{
    uglFree(ppugl);
}

// ---- accessors --------------------------------------------------------------------

uint32_t uglGlyphEntrySize()
{
    return UGL_ENTRY_BLOCK_SIZE;
}

uint32_t uglNumberOfGlyphEntries(const UGL *pugl)
{
    return pugl ? pugl->nglyphs : 0;
}

int32_t *uglEncoding(UGL *pugl)
{
    return pugl ? pugl->encoding : nullptr;
}

UGLFont *uglTargetFid(const UGL *pugl)
{
    return pugl && pugl->nfonts ? pugl->fonts : nullptr;
}

int32_t uglIsTargetFid(const UGL *pugl, const UGLFont *font)
{
    return font && font == uglTargetFid(pugl) ? 1 : 0;
}

uint32_t uglTargetFontType(const UGL *pugl)
{
    const UGLFont *t = uglTargetFid(pugl);
    return t ? t->type : 0;
}

int32_t uglFidKxytype(const UGLFont *font)
{
    if (!font)
        return 0;
    switch (font->type) {
    case UGL_FONT_RWS:
        return rws_kxytype(static_cast<const rws_data *>(font->handle));
    case UGL_FONT_GLYF:
        return RWBS_KXY_QQ;
    case UGL_FONT_CFF:
    case UGL_FONT_CFFCID:
        return RWBS_KXY_BE;
    default:
        return 0;
    }
}

int32_t uglTargetKxytype(const UGL *pugl)
{
    return uglFidKxytype(uglTargetFid(pugl));
}

UGLGlyphEntry *uglIndexGlyphEntry(const UGL *pugl, int32_t index)
{
    if (!pugl || index < 0 || (uint32_t)index >= pugl->nglyphs)
        return nullptr;
    return &storeEntries(pugl)[index];
}

int32_t uglIndexGid(const UGL *pugl, int32_t index)
{
    UGLGlyphEntry tmp;
    const UGLGlyphEntry *e = viewEntry(pugl, index, tmp);
    return e ? e->gid : -1;
}

UGLFont *uglIndexFid(const UGL *pugl, int32_t index)
{
    UGLGlyphEntry tmp;
    const UGLGlyphEntry *e = viewEntry(pugl, index, tmp);
    return e ? e->fid : nullptr;
}

const char *uglIndexGlyphName(const UGL *pugl, int32_t index)
{
    UGLGlyphEntry tmp;
    const UGLGlyphEntry *e = viewEntry(pugl, index, tmp);
    return e ? e->name : nullptr;
}

uint32_t uglIndexFontType(const UGL *pugl, int32_t index)
{
    const UGLFont *f = uglIndexFid(pugl, index);
    return f ? f->type : 0;
}

rwb_data *uglIndexRwbData(const UGL *pugl, int32_t index)
{
    UGLGlyphEntry tmp;
    const UGLGlyphEntry *e = viewEntry(pugl, index, tmp);
    return e ? e->prwb : nullptr;
}

rws_data *uglRwsFont(const UGL *pugl)
{
    const UGLFont *t = uglTargetFid(pugl);
    return t && t->type == UGL_FONT_RWS ? static_cast<rws_data *>(t->handle) : nullptr;
}

cffrwMemoryContext *uglMemoryContext(const UGL *pugl)
{
    const UGLFont *t = uglTargetFid(pugl);
    return t && uglIsFontTypeCff(t->type) ? static_cast<cffrwMemoryContext *>(t->handle) : nullptr;
}

abfTopDict *uglTopDict(const UGL *pugl)
{
    return cffrwTopDict(uglMemoryContext(pugl));
}

int32_t uglGid2Cid(const UGL *pugl, int32_t gid)
{
    cffrwMemoryContext *ctx = uglMemoryContext(pugl);
    if (!ctx || uglTargetFontType(pugl) != UGL_FONT_CFFCID)
        return -1;
    return cffrwTag2CID(ctx, gid);
}

int32_t uglIsFontTypeCff(uint32_t type)
{
    return type == UGL_FONT_CFF || type == UGL_FONT_CFFCID ? 1 : 0;
}

uint32_t uglRwbFontSize(const UGLRwbFont *blobs)
{
    return blobs ? blobs->size : 0;
}

const uint8_t *uglRwbFontPtr(const UGLRwbFont *blobs)
{
    return blobs ? blobs->ptr : nullptr;
}

// ---- body sizes ----------------------------------------------------------------------

int32_t uglFidBodysize(const UGLFont *font, int32_t fd)
{
    if (!font)
        return 1000;
    switch (font->type) {
    case UGL_FONT_RWS: {
        int32_t kh = rws_kh(static_cast<rws_data *>(font->handle));
        return kh > 0 ? kh : 15000;
    }
    case UGL_FONT_GLYF: {
        const UGLGlyfFont *g = static_cast<const UGLGlyfFont *>(font->handle);
        return g ? g->bodysize : 1000;
    }
    case UGL_FONT_CFF:
    case UGL_FONT_CFFCID: {
        int32_t b = cffrwBodysize(static_cast<cffrwMemoryContext *>(font->handle), fd);
        return b > 0 ? b : 1000;
    }
    default:
        return 1000;
    }
}

int32_t uglIndexFontBodysize(const UGL *pugl, int32_t index)
{
    const UGLGlyphEntry *e = uglIndexGlyphEntry(pugl, index);
    if (e && e->fid && e->fid->type == UGL_FONT_RWB) {
        int32_t kh = 0;
        if (uglRwbFontReadHeader(pugl, index, nullptr, nullptr, nullptr, &kh, nullptr, nullptr, nullptr, nullptr) ==
                0 &&
            kh > 0)
            return kh;
        return 1000;
    }
    return uglFidBodysize(e ? e->fid : nullptr, 0);
}

int32_t uglTargetBodysize(const UGL *pugl)
{
    const UGLFont *t = uglTargetFid(pugl);
    return t ? uglFidBodysize(t, 0) : 1000;
}

double uglSourceToTargetFact(const UGL *pugl, const UGLFont *font)
{
    if (!font || uglIsTargetFid(pugl, font))
        return 1.0;
    int32_t b = uglFidBodysize(font, 0);
    return b > 0 ? (double)uglTargetBodysize(pugl) / b : 1.0;
}

// ---- character numbers ---------------------------------------------------------------

int32_t uglCidOfName(const char *name)
{
    return cffrwNameNumber(name, "CID");
}

int32_t uglGlyphEntryZynNumber(const UGLGlyphEntry *e)
{
    if (!e)
        return -1;
    int32_t n = cffrwNameNumber(e->name, "ZYN");
    if (rwbs_zynnum_in_range(n))
        return n;
    if (!e->fid)
        return -1;
    if (e->fid->type == UGL_FONT_RWS || e->fid->type == UGL_FONT_RWB) {
        n = e->prwb ? rwb_zynnum(e->prwb) : -1;
        if (rwbs_zynnum_in_range(n))
            return n;
        return rwbs_zynnum_in_range(e->gid) ? e->gid : -1;
    }
    if (e->fid->type >= UGL_FONT_GLYF && e->fid->type <= UGL_FONT_CFFCID && e->zynnum != -1)
        return rwbs_zynnum_in_range(e->zynnum) ? e->zynnum : -1;
    return -1;
}

static int compareNumbers(int32_t a, int32_t b)
{
    const bool va = rwbs_zynnum_in_range(a), vb = rwbs_zynnum_in_range(b);
    if (!va || !vb)
        return va ? -1 : vb ? 1 : 0;
    return a < b ? -1 : a > b ? 1 : 0;
}

int uglGlyphEntryZynNumberCompare(const UGLGlyphEntry *a, const UGLGlyphEntry *b)
{
    return compareNumbers(uglGlyphEntryZynNumber(a), uglGlyphEntryZynNumber(b));
}

int uglGlyphEntryRwsCompare(const UGLGlyphEntry *a, const UGLGlyphEntry *b)
{
    int c = uglGlyphEntryZynNumberCompare(a, b);
    if (c)
        return c;
    if (!a->prwb != !b->prwb)
        return a->prwb ? 1 : -1;
    if (!a->prwb) {
        uint32_t ta = a->fid ? a->fid->type : 0, tb = b->fid ? b->fid->type : 0;
        return ta < tb ? -1 : ta > tb ? 1 : 0;
    }
    return 0;
}

void uglUpdateFls(UGL *pugl)
{
    if (!pugl)
        return;
    pugl->fls = 0;
    uint32_t t = uglTargetFontType(pugl);
    if (t != UGL_FONT_RWS && t != UGL_FONT_RWB)
        return;
    bool asc = true, uniq = true;
    int32_t prev = 0;
    for (uint32_t i = 0; i < pugl->nglyphs; i++) {
        int32_t n = uglGlyphEntryZynNumber(&storeEntries(pugl)[i]);
        if (i) {
            int c = compareNumbers(prev, n);
            if (c > 0)
                asc = false;
            if (c >= 0)
                uniq = false;
        }
        prev = n;
    }
    if (asc)
        pugl->fls |= 1;
    if (asc && uniq)
        pugl->fls |= 2;
}

int32_t uglSort(UGL *pugl, int unique)
{
    uint32_t t = uglTargetFontType(pugl);
    if (t == UGL_FONT_GLYF) {
        ttMessage("UGL glyph list sorting not supported for OpenType 'glyf' table target font.\n");
        return 1;
    }
    if (uglIsFontTypeCff(t)) {
        ttMessage("UGL glyph list sorting not supported for OpenType 'CFF ' table target font.\n");
        return 1;
    }
    if (t != UGL_FONT_RWS && t != UGL_FONT_RWB) {
        ttMessage("UGL glyph list sorting not supported for undefined target font.\n");
        return 1;
    }
    if ((pugl->fls & 1) && (!unique || (pugl->fls & 2)))
        return 0;
    pugl->unread = -1;
    std::stable_sort(storeEntries(pugl), storeEntries(pugl) + pugl->nglyphs,
                     [](const UGLGlyphEntry &a, const UGLGlyphEntry &b) { return uglGlyphEntryRwsCompare(&a, &b) < 0; });
    if (unique && pugl->nglyphs > 1) {
        uint32_t w = 0;
        for (uint32_t i = 0; i < pugl->nglyphs; i++) {
            if (i + 1 < pugl->nglyphs && uglGlyphEntryZynNumberCompare(&storeEntries(pugl)[i], &storeEntries(pugl)[i + 1]) == 0) {
                freeEntry(&storeEntries(pugl)[i]); // the last of a run wins
                continue;
            }
            storeEntries(pugl)[w++] = storeEntries(pugl)[i];
        }
        if (w < pugl->nglyphs)
            uglResizeGlyphList(pugl, w, -(int32_t)(pugl->nglyphs - w));
    }
    uglUpdateFls(pugl);
    return 0;
}

int32_t uglIndex2Gid(const UGL *pugl, int32_t index)
{
    UGLGlyphEntry tmp;
    const UGLGlyphEntry *e = viewEntry(pugl, index, tmp);
    if (!e)
        return -1;
    uint32_t t = uglTargetFontType(pugl);
    if (t == UGL_FONT_RWS || t == UGL_FONT_RWB)
        return uglGlyphEntryZynNumber(e);
    if (t >= UGL_FONT_GLYF && t <= UGL_FONT_CFFCID)
        return index;
    return -1;
}

int32_t uglZyn2Index(const UGL *pugl, int32_t start, int backward, int32_t number)
{
    if (!pugl || number < 0 || pugl->nglyphs == 0)
        return -1;
    if ((pugl->fls & 3) == 3) {
        int32_t lo = 0, hi = (int32_t)pugl->nglyphs - 1;
        while (lo <= hi) {
            int32_t mid = lo + (hi - lo) / 2;
            int c = compareNumbers(uglGlyphEntryZynNumber(&storeEntries(pugl)[mid]), number);
            if (c == 0)
                return rwbs_zynnum_in_range(number) ? mid : -1;
            if (c < 0)
                lo = mid + 1;
            else
                hi = mid - 1;
        }
        return -1;
    }
    if (!rwbs_zynnum_in_range(number))
        return -1;
    if (backward) {
        int32_t i = (start < 0 || (uint32_t)start >= pugl->nglyphs) ? (int32_t)pugl->nglyphs - 1 : start;
        for (; i >= 0; i--)
            if (uglGlyphEntryZynNumber(&storeEntries(pugl)[i]) == number)
                return i;
    } else {
        for (uint32_t i = start < 0 ? 0 : (uint32_t)start; i < pugl->nglyphs; i++)
            if (uglGlyphEntryZynNumber(&storeEntries(pugl)[i]) == number)
                return (int32_t)i;
    }
    return -1;
}

int32_t uglGid2Index(const UGL *pugl, int32_t gid)
{
    uint32_t t = uglTargetFontType(pugl);
    if (t == UGL_FONT_RWS || t == UGL_FONT_RWB)
        return uglZyn2Index(pugl, -1, 1, gid);
    if (t >= UGL_FONT_GLYF && t <= UGL_FONT_CFFCID)
        return gid >= 0 && (uint32_t)gid < pugl->nglyphs ? gid : -1;
    return -1;
}

int32_t uglZynNumListAlloc(const UGL *pugl, int sorted, int32_t **pplist, int32_t *pcount)
{
    if (pplist)
        *pplist = nullptr;
    if (pcount)
        *pcount = 0;
    if (!pugl || !pplist || !pcount)
        return 0;
    int32_t *l = static_cast<int32_t *>(zynmalloc((pugl->nglyphs ? pugl->nglyphs : 1) * sizeof(int32_t)));
    if (!l)
        return 1;
    for (uint32_t i = 0; i < pugl->nglyphs; i++)
        l[i] = uglIndex2Gid(pugl, (int32_t)i);
    if (sorted && pugl->nglyphs >= 2)
        std::sort(l, l + pugl->nglyphs, [](int32_t a, int32_t b) { return compareNumbers(a, b) < 0; });
    *pplist = l;
    *pcount = (int32_t)pugl->nglyphs;
    return 0;
}

int32_t uglGidNew(const UGL *pugl)
{
    uint32_t t = uglTargetFontType(pugl);
    if (t == UGL_FONT_RWS || t == UGL_FONT_RWB) {
        int32_t mx = 0;
        for (uint32_t i = 0; i < pugl->nglyphs; i++) {
            int32_t n = uglGlyphEntryZynNumber(&storeEntries(pugl)[i]);
            if (rwbs_zynnum_in_range(n) && n > mx)
                mx = n;
        }
        if (mx < 0x7FFFFFFF)
            return mx + 1;
        int32_t *l = nullptr, n = 0;
        if (uglZynNumListAlloc(pugl, 1, &l, &n))
            return -1;
        int32_t want = 1;
        for (int32_t i = 0; i < n && rwbs_zynnum_in_range(l[i]); i++) {
            if (l[i] == want)
                want++;
            else if (l[i] > want)
                break;
        }
        free(l);
        return want;
    }
    if (t >= UGL_FONT_GLYF && t <= UGL_FONT_CFFCID)
        return pugl->nglyphs <= 65534 ? (int32_t)pugl->nglyphs : -1;
    return -1;
}

void uglInamesAssignByIndex(UGL *pugl)
{
    if (!pugl || !pugl->nglyphs)
        return;
    storeEntries(pugl)[0].zynnum = (int32_t)pugl->nglyphs;
    for (uint32_t i = 1; i < pugl->nglyphs; i++)
        storeEntries(pugl)[i].zynnum = (int32_t)i;
    uglUpdateFls(pugl);
}

void uglInamesReset() {}

// Does the target hold the glyph id?
static bool targetHolds(const UGL *pugl, int32_t id)
{
    const UGLFont *t = uglTargetFid(pugl);
    if (!t || id < 0)
        return false;
    switch (t->type) {
    case UGL_FONT_RWS:
        return rws_index_of_zynnum(static_cast<rws_data *>(t->handle), id) >= 0;
    case UGL_FONT_RWB: {
        const UGLRwbFont *b = static_cast<const UGLRwbFont *>(t->handle);
        return b && b->ptr && rwb_array_index_by_zynnum(id, b->ptr, b->size) >= 0;
    }
    case UGL_FONT_GLYF: {
        const UGLGlyfFont *g = static_cast<const UGLGlyfFont *>(t->handle);
        return g && g->loca.numLocations > 0 && (uint32_t)id < g->loca.numLocations - 1;
    }
    case UGL_FONT_CFF:
    case UGL_FONT_CFFCID:
        return (uint32_t)id < cffrwNumberOfGlyphs(static_cast<cffrwMemoryContext *>(t->handle));
    default:
        return false;
    }
}

int32_t uglIndexNewIsTarget(const UGL *pugl, int32_t index)
{
    UGLGlyphEntry tmp;
    const UGLGlyphEntry *e = viewEntry(pugl, index, tmp);
    if (!e || !uglIsTargetFid(pugl, e->fid))
        return 0;
    return targetHolds(pugl, uglIndex2Gid(pugl, index)) ? 1 : 0;
}

int32_t uglIndexIsTarget(const UGL *pugl, int32_t index)
{
    UGLGlyphEntry tmp;
    const UGLGlyphEntry *e = viewEntry(pugl, index, tmp);
    return e && !e->prwb ? uglIndexNewIsTarget(pugl, index) : 0;
}

int32_t uglValidateRange(int32_t count, int32_t &first, int32_t &last)
{
    if (count <= 0 || first < 0 || first >= count || last < first) {
        first = -1;
        last = 0;
        return 0;
    }
    if (last >= count)
        last = count - 1;
    return last - first + 1;
}

void uglRangeGlyphNamesFree(UGL *pugl, int32_t first, int32_t last)
{
    if (!pugl || uglValidateRange((int32_t)pugl->nglyphs, first, last) == 0)
        return;
    for (int32_t i = first; i <= last; i++) {
        free(storeEntries(pugl)[i].name);
        storeEntries(pugl)[i].name = nullptr;
    }
}

void uglSetTmpData(UGL *pugl, uint8_t *block, uint32_t length, int release)
{
    if (!pugl)
        return;
    if (release)
        free(pugl->tmp);
    pugl->tmp = block;
    pugl->ltmp = block ? length : 0;
}

int32_t uglEntriesToBlock(const UGL *pugl, int32_t first, int32_t last, uint8_t **ppblock, uint32_t *plength)
{
    if (ppblock)
        *ppblock = nullptr;
    if (plength)
        *plength = 0;
    if (!ppblock || !plength || !pugl)
        return 0;
    int32_t n = uglValidateRange((int32_t)pugl->nglyphs, first, last);
    if (n == 0)
        return 0;
    uint8_t *b = static_cast<uint8_t *>(zynmalloc((size_t)n * UGL_ENTRY_BLOCK_SIZE));
    if (!b)
        return 1;
    for (int32_t i = 0; i < n; i++) {
        const UGLGlyphEntry &e = storeEntries(pugl)[first + i];
        uint8_t *r = b + (size_t)i * UGL_ENTRY_BLOCK_SIZE;
        int32_t zyn = e.zynnum, gid = e.gid, ifd = e.ifd;
        memcpy(r + 4, &zyn, 4);
        memcpy(r + 12, &gid, 4);
        memcpy(r + 20, &ifd, 4);
        memcpy(r + 24, &e.aw, 2);
        memcpy(r + 26, &e.lsb, 2);
        memcpy(r + 28, &e.ah, 2);
        memcpy(r + 30, &e.tsb, 2);
    }
    *ppblock = b;
    *plength = (uint32_t)n * UGL_ENTRY_BLOCK_SIZE;
    return 0;
}

// ---- building and inserting ---------------------------------------------------------------

int32_t uglGlyfDataFontNew(const uint8_t *glyf, uint32_t glyfLength, const uint8_t *loca, uint32_t locaLength,
                           int16_t locaFormat, uint16_t unitsPerEm, UGLGlyfFont **ppfont)
{
    if (!ppfont)
        return 1;
    *ppfont = nullptr;
    UGLGlyfFont *g = static_cast<UGLGlyfFont *>(zynmalloc(sizeof(UGLGlyfFont)));
    if (!g)
        return 1;
    g->bodysize = unitsPerEm ? unitsPerEm : 2048;
    int16_t st = ttlocaInit(&g->loca, loca, loca ? locaLength : 0, locaFormat);
    if (st) {
        free(g);
        // Offsets that are no table of offsets: the 'loca' is named.
        return st == TT_SYNTAX_ERR ? UGL_LOCA_DAMAGED : st;
    }
    if (glyf && glyfLength) {
        g->glyf = static_cast<uint8_t *>(malloc(glyfLength));
        if (!g->glyf) {
            uglGlyfDataFontFree(&g);
            return TT_NO_MEM_AVAIL;
        }
        memcpy(g->glyf, glyf, glyfLength);
        g->glyfLength = glyfLength;
    }
    *ppfont = g;
    return 0;
}

void uglGlyfDataFontFree(UGLGlyfFont **ppfont)
{
    if (!ppfont || !*ppfont)
        return;
    ttlocaExit(&(*ppfont)->loca);
    free((*ppfont)->glyf);
    free(*ppfont);
    *ppfont = nullptr;
}

static uint32_t glyfGlyphCount(const UGLGlyfFont *g)
{
    return g && g->loca.numLocations > 0 ? g->loca.numLocations - 1 : 0;
}

// One entry per glyph of the target: source glyph id = index. The entries
// stay implied (UGL::pending) until something needs them written.
static int32_t fillTargetEntries(UGL *pugl, uint32_t n)
{
    const uint32_t before = pugl->nglyphs;
    if (uglResizeGlyphList(pugl, 0, (int32_t)n))
        return 1;
    if (before == 0) {
        pugl->pending = n ? 1 : 0;
        // Each the target's glyph at its index: none to count when the
        // target holds the last (its glyphs are those below a count).
        if (n == 0 || targetHolds(pugl, (int32_t)n - 1))
            pugl->unread = 0;
    } else {
        for (uint32_t i = 0; i < n; i++) {
            UGLGlyphEntry &e = pugl->glyphs[i];
            e.gid = (int32_t)i;
            e.fid = pugl->fonts;
            e.ifd = -1;
            e.zynnum = -1;
        }
    }
    uglUpdateFls(pugl);
    return 0;
}

// Encoding of a name-keyed CFF: codes 0-255 of every glyph, later glyphs
// winning a shared code. Reads the glyph records only (no charstrings).
struct EncScan {
    int32_t *enc;
};

static int encBeg(abfGlyphCallbacks *cb, abfGlyphInfo *info)
{
    EncScan *s = static_cast<EncScan *>(cb->direct_ctx);
    for (const abfEncoding *e = &info->encoding; e; e = e->next)
        if (e->code >= 0 && e->code <= 255)
            s->enc[e->code] = info->tag;
    return ABF_SKIP_RET;
}

static void scanEncoding(UGL *pugl, cffrwMemoryContext *ctx)
{
    EncScan s{pugl->encoding};
    abfGlyphCallbacks cb;
    memset(&cb, 0, sizeof cb);
    cb.direct_ctx = &s;
    cb.beg = encBeg;
    cffrwSetGlyphCallbacks(ctx, &cb);
    uint32_t n = cffrwNumberOfGlyphs(ctx);
    for (uint32_t g = 0; g < n && g <= 0xFFFF; g++)
        cfrGetGlyphByTag(ctx->reader, (uint16_t)g, &ctx->glyph);
}

// A CFF source: its memory context, whose reader keeps its own copy of the
// bytes (they may change or go once it is made), or, in place, reads the
// font directory's bytes until they are freed (cfrBegFontInPlace).
static int32_t newCffFont(const uint8_t *bytes, uint32_t length, cffrwMemoryContext **ppctx, bool inPlace = false)
{
    *ppctx = nullptr;
    int reader = 0;
    const int32_t st = inPlace ? cffrwMemoryContextNewInPlace(bytes, length, ppctx, &reader)
                               : cffrwMemoryContextNew(bytes, length, ppctx, &reader);
    // The reader's refusal in its own words; the rest is memory.
    if (st == 4 && reader > 0)
        return UGL_CFF_READ + reader;
    if (st != 0)
        return st == 4 ? UGL_CFF_READ + cfrErrSrcStream : RWBS_NO_MEMORY;
    cffrwMemoryStream *src = cffrwReadStream(*ppctx);
    src->ext = nullptr;
    src->length = 0;
    src->pos = 0;
    return 0;
}

// A new store whose one source font is a placeholder.
static UGL *placeholderStore()
{
    UGL *p = uglNew();
    if (p && uglAppendFont(p, nullptr, UGL_FONT_NONE))
        uglFree(&p);
    return p;
}

static int32_t extIntCff(const uint8_t *bytes, uint32_t length, bool inPlace, UGL **ppugl)
{
    if (!ppugl)
        return 1;
    *ppugl = nullptr;
    if (!bytes || !length)
        return 1;
    UGL *p = placeholderStore();
    if (!p)
        return 1;
    cffrwMemoryContext *ctx = nullptr;
    if (const int32_t st = newCffFont(bytes, length, &ctx, inPlace)) {
        uglFree(&p);
        return st;
    }
    uint32_t n = cffrwNumberOfGlyphs(ctx);
    const bool cid = cffrwIsCID(ctx) != 0;
    if (n > UGL_MAX_SFNT_GLYPHS) {
        freeCffFont(ctx);
        uglFree(&p);
        return UGL_CFF_GLYPHS;
    }
    if (!cid)
        scanEncoding(p, ctx);
    cffrwUnloadGlyphInfo(ctx);
    p->fonts[0].type = cid ? UGL_FONT_CFFCID : UGL_FONT_CFF;
    p->fonts[0].handle = ctx;
    if (int32_t st = fillTargetEntries(p, n)) {
        uglFree(&p);
        return st;
    }
    *ppugl = p;
    return 0;
}

int32_t uglExtIntCff(const uint8_t *bytes, uint32_t length, UGL **ppugl)
{
    return extIntCff(bytes, length, false, ppugl);
}

int32_t uglExtIntCffInPlace(const uint8_t *bytes, uint32_t length, UGL **ppugl)
{
    return extIntCff(bytes, length, true, ppugl);
}

int32_t uglExtIntGlyfData(const uint8_t *glyf, uint32_t glyfLength, const uint8_t *loca, uint32_t locaLength,
                          int16_t locaFormat, uint16_t unitsPerEm, UGL **ppugl)
{
    if (!ppugl)
        return 1;
    *ppugl = nullptr;
    UGL *p = placeholderStore();
    if (!p)
        return 1;
    *ppugl = p; // a partly built store is the caller's
    UGLGlyfFont *g = nullptr;
    int32_t st = uglGlyfDataFontNew(glyf, glyfLength, loca, locaLength, locaFormat, unitsPerEm, &g);
    if (st)
        return st;
    p->fonts[0].type = UGL_FONT_GLYF;
    p->fonts[0].handle = g;
    uint32_t n = glyfGlyphCount(g);
    if (n > UGL_MAX_SFNT_GLYPHS)
        return TT_SYNTAX_ERR;
    return fillTargetEntries(p, n);
}

static int32_t clamp16u(double v)
{
    return v < 0 ? 0 : v > 65535 ? 65535 : (int32_t)v;
}

static int32_t clamp16s(double v)
{
    return v < -32768 ? -32768 : v > 32767 ? 32767 : (int32_t)v;
}

// Inserts n entries of a newly appended source font at position; the
// entries of the copied block give their metrics, scaled to the target.
static int32_t insertEntries(UGL *pugl, int32_t position, uint32_t n, uint32_t firstGid, const uint8_t *entries,
                             uint32_t entryCount, bool keptComponents = false)
{
    uint32_t t = uglTargetFontType(pugl);
    if ((t == UGL_FONT_GLYF || uglIsFontTypeCff(t)) && (uint64_t)pugl->nglyphs + n > UGL_MAX_SFNT_GLYPHS)
        return 1;
    uint32_t pos = (position < 0 || (uint32_t)position > pugl->nglyphs) ? pugl->nglyphs : (uint32_t)position;
    UGLFont *src = &pugl->fonts[pugl->nfonts - 1];
    const double f = uglSourceToTargetFact(pugl, src);
    if (n && uglResizeGlyphList(pugl, pos, (int32_t)n))
        return 1;
    for (int32_t &g : pugl->encoding)
        if (g >= 0 && (uint32_t)g >= pos)
            g += (int32_t)n;
    for (uint32_t i = 0; i < n; i++) {
        UGLGlyphEntry &e = storeEntries(pugl)[pos + i];
        e.gid = (int32_t)(firstGid + i);
        e.fid = src;
        e.ifd = -1;
        e.zynnum = -1;
        if (entries && i < entryCount) {
            const uint8_t *r = entries + (size_t)i * UGL_ENTRY_BLOCK_SIZE;
            uint16_t aw, ah;
            int16_t lsb, tsb;
            memcpy(&aw, r + 24, 2);
            memcpy(&lsb, r + 26, 2);
            memcpy(&ah, r + 28, 2);
            memcpy(&tsb, r + 30, 2);
            e.aw = (uint16_t)clamp16u(std::trunc(f * aw + 0.5));
            e.lsb = (int16_t)clamp16s(std::floor(f * lsb));
            e.ah = (uint16_t)clamp16u(std::trunc(f * ah + 0.5));
            e.tsb = (int16_t)clamp16s(std::floor(f * tsb));
        }
    }
    insertComponents(pugl, pos, n, true, keptComponents);
    uglUpdateFls(pugl);
    return 0;
}

static bool entryBlockOk(const uint8_t *entries, uint32_t length, uint32_t *count)
{
    *count = 0;
    if (!entries)
        return true;
    if (length % UGL_ENTRY_BLOCK_SIZE)
        return false;
    *count = length / UGL_ENTRY_BLOCK_SIZE;
    return true;
}

int32_t uglInsertCff(UGL *pugl, int32_t position, const uint8_t *bytes, uint32_t length, const uint8_t *entries,
                     uint32_t entriesLength)
{
    if (!pugl)
        return 1;
    if (!bytes || !length)
        return 0;
    uint32_t ne = 0;
    if (!entryBlockOk(entries, entriesLength, &ne))
        return 1;
    cffrwMemoryContext *ctx = nullptr;
    if (const int32_t st = newCffFont(bytes, length, &ctx))
        return st;
    uint32_t n = cffrwNumberOfGlyphs(ctx);
    uint32_t t = uglTargetFontType(pugl);
    if ((t == UGL_FONT_GLYF || uglIsFontTypeCff(t)) && n > 0 && (uint64_t)pugl->nglyphs + n - 1 > UGL_MAX_SFNT_GLYPHS) {
        freeCffFont(ctx);
        return 1;
    }
    if (uglAppendFont(pugl, ctx, cffrwIsCID(ctx) ? UGL_FONT_CFFCID : UGL_FONT_CFF)) {
        freeCffFont(ctx);
        return 1;
    }
    return insertEntries(pugl, position, n ? n - 1 : 0, 1, entries, ne);
}

// Do the composites of an inserted 'glyf' font name glyphs of the store
// outside the n glyphs going in at pos, below the count after it?
static bool keptComponentsValid(const UGL *pugl, UGLGlyfFont *g, uint32_t pos, uint32_t n)
{
    const uint64_t after = (uint64_t)pugl->nglyphs + n;
    bool valid = true;
    fontComponents(g, [&](uint32_t, uint32_t, uint16_t id) -> int32_t {
        valid = valid && id < after && (id < pos || id >= pos + n);
        return id;
    });
    return valid;
}

int32_t uglInsertGlyfData(UGL *pugl, int32_t position, const uint8_t *glyf, uint32_t glyfLength, const uint8_t *loca,
                          uint32_t locaLength, int16_t locaFormat, uint16_t unitsPerEm, const uint8_t *entries,
                          uint32_t entriesLength, int keepComponents)
{
    if (!pugl)
        return 1;
    if (!loca || !locaLength || (!glyf && glyfLength))
        return 0;
    uint32_t ne = 0;
    if (!entryBlockOk(entries, entriesLength, &ne))
        return 1;
    UGLGlyfFont *g = nullptr;
    int32_t st = uglGlyfDataFontNew(glyf, glyfLength, loca, locaLength, locaFormat, unitsPerEm, &g);
    if (st)
        return st;
    uint32_t n = glyfGlyphCount(g);
    uint32_t t = uglTargetFontType(pugl);
    if ((t == UGL_FONT_GLYF || uglIsFontTypeCff(t)) && (uint64_t)pugl->nglyphs + n > UGL_MAX_SFNT_GLYPHS) {
        uglGlyfDataFontFree(&g);
        return 1;
    }
    const uint32_t pos = (position < 0 || (uint32_t)position > pugl->nglyphs) ? pugl->nglyphs : (uint32_t)position;
    if (keepComponents && !keptComponentsValid(pugl, g, pos, n)) {
        ttMessage("uglInsertGlyfData: a kept component names a glyph outside the font or one inserted\n");
        uglGlyfDataFontFree(&g);
        return 1;
    }
    if (uglAppendFont(pugl, g, UGL_FONT_GLYF)) {
        uglGlyfDataFontFree(&g);
        return 1;
    }
    return insertEntries(pugl, position, n, 0, entries, ne, keepComponents != 0);
}

int32_t uglRwbFontInsert(UGL *pugl, int32_t position, uint8_t *blobs, uint32_t size, int copy)
{
    if (!pugl)
        return 1;
    UGLRwbFont *b = static_cast<UGLRwbFont *>(zynmalloc(sizeof(UGLRwbFont)));
    if (!b) {
        if (!copy)
            free(blobs);
        return 1;
    }
    if (copy && blobs && size) {
        b->ptr = static_cast<uint8_t *>(malloc(size));
        if (!b->ptr) {
            free(b);
            return 1;
        }
        memcpy(b->ptr, blobs, size);
    } else if (!copy) {
        b->ptr = blobs;
    }
    b->size = b->ptr ? size : 0;
    int32_t n = b->ptr ? rwb_array_count(b->ptr, b->size) : 0;
    if (n <= 0) {
        free(b->ptr);
        free(b);
        return 0;
    }
    uint32_t t = uglTargetFontType(pugl);
    if ((t == UGL_FONT_GLYF || uglIsFontTypeCff(t)) && (uint64_t)pugl->nglyphs + (uint32_t)n > UGL_MAX_SFNT_GLYPHS) {
        free(b->ptr);
        free(b);
        return 1;
    }
    if (uglAppendFont(pugl, b, UGL_FONT_RWB)) {
        free(b->ptr);
        free(b);
        return 1;
    }
    uint32_t pos = (position < 0 || (uint32_t)position > pugl->nglyphs) ? pugl->nglyphs : (uint32_t)position;
    if (uglResizeGlyphList(pugl, pos, n))
        return 1;
    UGLFont *src = &pugl->fonts[pugl->nfonts - 1];
    for (int32_t i = 0; i < n; i++) {
        UGLGlyphEntry &e = storeEntries(pugl)[pos + (uint32_t)i];
        e.gid = rwb_array_zynnum_by_index(i, b->ptr, b->size);
        e.fid = src;
        e.ifd = -1;
        e.zynnum = -1;
    }
    insertComponents(pugl, pos, (uint32_t)n, true);
    uglUpdateFls(pugl);
    return 0;
}

// ---- metrics ---------------------------------------------------------------------------------

// Implied entries keep their metrics beside them (a quarter of the memory
// of the entries); the others take them in.
static void readMetrics(UGL *pugl, uint32_t first, const UGLLongMetric *records, uint32_t count, int vert)
{
    if (!pugl || !records)
        return;
    if (pugl->pending) {
        UGLLongMetric *&m = pugl->pendingMetrics[vert];
        if (!m)
            m = static_cast<UGLLongMetric *>(zynmalloc(pugl->nglyphs * sizeof(UGLLongMetric)));
        if (m) {
            for (uint32_t i = first; i < pugl->nglyphs && i - first < count; i++)
                m[i] = records[i];
            return;
        }
    }
    UGLGlyphEntry *g = storeEntries(pugl);
    for (uint32_t i = first; i < pugl->nglyphs && i - first < count; i++) {
        (vert ? g[i].ah : g[i].aw) = records[i].advance;
        (vert ? g[i].tsb : g[i].lsb) = records[i].bearing;
    }
}

void uglReadLongHorMetrics(UGL *pugl, uint32_t first, const UGLLongMetric *records, uint32_t count)
{
    readMetrics(pugl, first, records, count, 0);
}

void uglReadLongVerMetrics(UGL *pugl, uint32_t first, const UGLLongMetric *records, uint32_t count)
{
    readMetrics(pugl, first, records, count, 1);
}

static int32_t writeMetrics(const UGL *pugl, UGLLongMetric **pp, uint32_t *pcount, bool vert)
{
    if (pp)
        *pp = nullptr;
    if (pcount)
        *pcount = 0;
    if (!pugl || !pp || !pcount || !pugl->nglyphs)
        return 0;
    UGLLongMetric *m = static_cast<UGLLongMetric *>(zynmalloc(pugl->nglyphs * sizeof(UGLLongMetric)));
    if (!m)
        return 1;
    for (uint32_t i = 0; i < pugl->nglyphs; i++) {
        m[i].advance = vert ? storeEntries(pugl)[i].ah : storeEntries(pugl)[i].aw;
        m[i].bearing = vert ? storeEntries(pugl)[i].tsb : storeEntries(pugl)[i].lsb;
    }
    *pp = m;
    *pcount = pugl->nglyphs;
    return 0;
}

int32_t uglWriteLongHorMetrics(const UGL *pugl, UGLLongMetric **pprecords, uint32_t *pcount)
{
    return writeMetrics(pugl, pprecords, pcount, false);
}

int32_t uglWriteLongVerMetrics(const UGL *pugl, UGLLongMetric **pprecords, uint32_t *pcount)
{
    return writeMetrics(pugl, pprecords, pcount, true);
}

void uglRetrieveLongMetrics(UGL *pugl, int which)
{
    if (!pugl || !(which & 3))
        return;
    for (uint32_t i = 0; i < pugl->nglyphs; i++) {
        UGLGlyphEntry &e = storeEntries(pugl)[i];
        UGLFont *src = nullptr;
        int32_t ifd = -1, aw = 0, x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        uglLoadGlyphInfo(pugl, (int32_t)i, nullptr, &src, nullptr, nullptr, &ifd, &aw, &x0, &y0, &x1, &y1);
        cffrwMemoryContext *ctx =
            src && uglIsFontTypeCff(src->type) ? static_cast<cffrwMemoryContext *>(src->handle) : nullptr;
        const abfTopDict *top = cffrwTopDict(ctx);
        const abfFontDict *fd = cffrwFontDict(ctx, ifd < 0 ? 0 : ifd);
        if (top && fd) {
            if (which & 1) {
                e.aw = (uint16_t)clamp16u(aw);
                e.lsb = (int16_t)clamp16s(x0);
            }
            if (which & 2) {
                const abfFloatArray &m = fd->FontMatrix;
                double ah = m.cnt > 3 && m.array[3] > 0 ? std::trunc(1.0 / m.array[3]) : 1000;
                e.ah = (uint16_t)clamp16u(ah);
                e.tsb = (int16_t)clamp16s(std::trunc(top->FontBBox.top - y1));
            }
        } else {
            if (which & 1) {
                e.aw = 2048;
                e.lsb = (int16_t)((int16_t)(2048 - (int16_t)(x1 - x0)) / 2);
            }
            if (which & 2) {
                e.ah = 2048;
                e.tsb = (int16_t)((int16_t)(2048 - (int16_t)(y1 - y0)) / 2);
            }
        }
    }
}

int32_t uglLoadExtHVmtx(UGL *pugl, const uint8_t *hmtx, uint32_t hmtxLength, const uint8_t *vmtx,
                        uint32_t vmtxLength)
{
    if (!pugl)
        return 0;
    for (int t = 0; t < 2; t++) {
        const uint8_t *b = t ? vmtx : hmtx;
        uint32_t len = t ? vmtxLength : hmtxLength;
        if (!b)
            continue;
        if (len & 1)
            return 1;
        int64_t n = pugl->nglyphs;
        int64_t h = (int64_t)len / 2 - n;
        if (h < 1 || h > n)
            return 2;
        auto be16 = [&](uint64_t off) { return (uint16_t)((b[off] << 8) | b[off + 1]); };
        for (int64_t i = 0; i < n; i++) {
            uint16_t adv;
            int16_t sb;
            if (i < h) {
                adv = be16((uint64_t)i * 4);
                sb = (int16_t)be16((uint64_t)i * 4 + 2);
            } else {
                adv = t ? storeEntries(pugl)[h - 1].ah : storeEntries(pugl)[h - 1].aw;
                sb = (int16_t)be16((uint64_t)h * 4 + (uint64_t)(i - h) * 2);
            }
            if (t) {
                storeEntries(pugl)[i].ah = adv;
                storeEntries(pugl)[i].tsb = sb;
            } else {
                storeEntries(pugl)[i].aw = adv;
                storeEntries(pugl)[i].lsb = sb;
            }
        }
    }
    return 0;
}

// ---- glyph bytes of 'glyf' data ------------------------------------------------------------

int32_t uglGlyfFontSlice(const UGLGlyfFont *g, int32_t gid, const uint8_t **ppbytes, uint32_t *plength,
                         uint32_t *poffset)
{
    *ppbytes = nullptr;
    *plength = 0;
    if (poffset)
        *poffset = 0;
    if (!g || gid < 0 || (uint32_t)gid >= glyfGlyphCount(g))
        return 1;
    uint32_t a = g->loca.locations[gid], b = g->loca.locations[gid + 1];
    if (b < a || b > g->glyfLength)
        return TT_SYNTAX_ERR;
    if (poffset)
        *poffset = a;
    if (b > a) {
        *ppbytes = g->glyf + a;
        *plength = b - a;
    }
    return 0;
}

static const UGLGlyfFont *glyfFontOf(const UGLFont *f)
{
    return f && f->type == UGL_FONT_GLYF ? static_cast<const UGLGlyfFont *>(f->handle) : nullptr;
}

// Keeps a copy of bytes in the store's temporary data.
static int32_t keepTmp(UGL *pugl, const uint8_t *bytes, uint32_t length, uint32_t room)
{
    uint8_t *c = static_cast<uint8_t *>(malloc(room ? room : 1));
    if (!c)
        return TT_NO_MEM_AVAIL;
    if (length)
        memcpy(c, bytes, length);
    uglSetTmpData(pugl, c, length, 1);
    return 0;
}

static rwb_data *autohintOutline(UGL *pugl, int32_t index, int drawFlags);
static void printAutohintParams(const AutohintParams &p);

// Is the unedited glyph of the entry a composite of its 'glyf' source that an
// autohinting write keeps as it is? Its components are glyphs of their own,
// hinted in the same write (or hinted already), and FreeType hints each
// before it places it: a composite that only moves its components, by
// offsets rounded to the pixel grid, shows them hinted, as the decomposed
// glyph would be, for the bytes of its component records. One that scales
// or turns a component (whose hinting does not hold then), places one by
// unrounded offsets or by points, or a write under the flag 4 (no
// composites) draws it and hints the whole outline.
static bool keptCompositeOf(const UGL *pugl, const UGLGlyphEntry *e)
{
    const UGLGlyfFont *g = glyfFontOf(e->fid);
    const UGLFont *t = uglTargetFid(pugl);
    const uint8_t *b;
    uint32_t l;
    if ((pugl->opflags & UGL_WRITE_NOCOMPOSITE) || !g || !t || t->type != UGL_FONT_GLYF ||
        uglFidBodysize(e->fid, 0) != uglTargetBodysize(pugl) || uglGlyfFontSlice(g, e->gid, &b, &l, nullptr) != 0 ||
        l < 10 || SfntGetExtGlyphNumberOfContours(b, l) >= 0 || !SfntGetExtGlyphPartPtr(b, l, 0))
        return false;
    for (const uint8_t *pp = SfntGetExtGlyphPartPtr(b, l, 0); pp; pp = SfntGetExtGlyphNextPart(b, l, pp)) {
        const uint16_t flags = (uint16_t)(pp[0] << 8 | pp[1]);
        if ((flags & (ARGS_ARE_XY_VALUES | ROUND_XY_TO_GRID)) != (ARGS_ARE_XY_VALUES | ROUND_XY_TO_GRID) ||
            (flags & (WE_HAVE_A_SCALE | WE_HAVE_AN_X_AND_Y_SCALE | WE_HAVE_A_TWO_BY_TWO)))
            return false;
    }
    return true;
}

// Are all components of a composite written in the stand-alone write?
static bool componentsWritten(const UGL *pugl, const uint8_t *b, uint32_t l)
{
    for (const uint8_t *pp = SfntGetExtGlyphPartPtr(b, l, 0); pp; pp = SfntGetExtGlyphNextPart(b, l, pp)) {
        const uint16_t id = SfntGetExtGlyphPartGID(pp);
        if (id >= pugl->nwpos || pugl->wpos[id] < 0)
            return false;
    }
    return true;
}

// ---- glyphs made once per 'glyf' write -------------------------------------------------------
// The sizing pass of a 'glyf' write keeps the bytes of every glyph it makes
// (converted from an outline, autohinted) with the messages sent while it
// made them; the copying pass takes the kept bytes and sends the same
// messages again instead of making the glyph a second time. The running
// count of the autohinter's calls advances as a call would advance it: its
// line is made anew with the next number, so the lines are those of two
// full passes.
// Memory: the keep holds every glyph the write makes (those converted from
// an outline or autohinted; glyphs copied as they are stay in their fonts)
// with its messages until the write ends, a few MB for a whole CJK font.
// That is an exception to the store's rule of one temporary block at a time
// (`tmp`, replaced by the next glyph): the copying pass has to give the
// bytes the sizing pass measured, and making a glyph again costs a second
// conversion and autohint, the larger part of the write. The keep is a
// local of uglWriteGlyfData, released on every return; when it cannot grow
// (no memory) the glyphs not kept are made again by the copying pass.
struct UGLWriteKeep {
    struct Message {
        int16_t status;
        uint32_t offset;
        uint32_t at;         // in texts, ended by a zero
        int32_t countOf;     // >= 0: the count line of autohintqq for this glyph index
    };
    struct Glyph {
        uint32_t at = 0, length = 0; // in bytes
        uint32_t first = 0, end = 0; // in messages
        bool kept = false;
    };
    std::vector<uint8_t> bytes;
    std::string texts;            // the messages' texts, each ended by a zero
    std::vector<Message> messages;
    std::vector<Glyph> glyphs;    // by list position
    TTMessageSink outer{nullptr, nullptr};
    int32_t countOf = -1;         // the next message is the count line for this index
    bool made = false;            // the glyph under way went through conversion
    bool lost = false;            // a message of the glyph under way could not be kept
};

// The running count of autohintqq's calls with its line; the line is marked
// in the messages kept of the glyph under way.
static void printAutohintqqCount(UGLWriteKeep *k, int32_t index)
{
    static int calls = 0;
    ++calls;
    if (k)
        k->countOf = index;
    ttMessage("autohintqq(%u) was called %d times.\n", (unsigned)index, calls);
}

// The message procedure while the sizing pass makes a glyph: the message is
// kept and passed on to the procedure in place before.
static void keepMessage(void *ctx, int16_t status, uint32_t offset, const char *text)
{
    UGLWriteKeep *k = static_cast<UGLWriteKeep *>(ctx);
    try {
        const size_t n = strlen(text) + 1;
        if (k->texts.size() + n > 0xFFFFFFFFu)
            throw std::bad_alloc();
        const UGLWriteKeep::Message m{status, offset, (uint32_t)k->texts.size(), k->countOf};
        k->texts.append(text, n);
        k->messages.push_back(m);
    } catch (const std::bad_alloc &) {
        k->lost = true;
    }
    k->countOf = -1;
    const TTMessageSink mine = ttSetMessageSink(k->outer);
    ttMessageAt(status, offset, text);
    ttSetMessageSink(mine);
}

// ---- what a write refuses -----------------------------------------------------------------

namespace {

bool in16(double v)
{
    return v >= -32768.0 && v <= 32767.0;
}

double roundHalfAway(double v)
{
    return v >= 0 ? std::floor(v + 0.5) : -std::floor(-v + 0.5);
}

} // namespace

const char *uglOutlineUnfit(const rwb_data *o, uint32_t targetType, char *buf, size_t size)
{
    if (!o || !buf || size == 0)
        return nullptr;
    const bool glyf = targetType == UGL_FONT_GLYF;
    auto written = [glyf](double v) { return glyf ? roundHalfAway(v) : v; };
    const int32_t n = rwb_zqtot(o);
    const float *x = o->x, *y = o->y;
    for (int32_t i = 0; i < n && x && y; i++)
        if (!std::isfinite(x[i]) || !std::isfinite(y[i])) {
            snprintf(buf, size, "point %d is not finite (%g, %g)", (int)i, (double)x[i], (double)y[i]);
            return buf;
        }
    const double lsb = rwb_lsb(o), twid = rwb_twid(o);
    if (n > 0 && x && y) {
        if (!std::isfinite(lsb)) {
            snprintf(buf, size, "its left side bearing is not finite");
            return buf;
        }
        // Where the writers put the points: moved by lsb - xmin (in 'glyf'
        // after rounding, in 'CFF ' as the float the writer adds).
        const double shift = glyf ? written(lsb) - written(rwb_xmin(o)) : (double)(float)(lsb - rwb_xmin(o));
        for (int32_t i = 0; i < n; i++) {
            const double wx = written(x[i]) + shift, wy = written(y[i]);
            if (!in16(wx) || !in16(wy)) {
                snprintf(buf, size, "point %d at (%.6g, %.6g) lies beyond the 16-bit range of -32768 to 32767",
                         (int)i, wx, wy);
                return buf;
            }
        }
        if (!in16(written(lsb))) {
            snprintf(buf, size, "its left side bearing %.6g lies beyond -32768 to 32767", lsb);
            return buf;
        }
    }
    if (!std::isfinite(twid)) {
        snprintf(buf, size, "its advance width is not finite");
        return buf;
    }
    const double aw = roundHalfAway(twid);
    if (!(aw >= 0 && aw <= 65535)) {
        snprintf(buf, size, "its advance width %.6g lies beyond 0 to 65535", twid);
        return buf;
    }
    return nullptr;
}

int32_t uglWriteFault(const UGL *pugl, const char **pwhy)
{
    if (pwhy)
        *pwhy = pugl && pugl->wfailed >= 0 ? pugl->wfault : "";
    return pugl ? pugl->wfailed : -1;
}

static void noteUnfit(UGL *pugl, int32_t index, const char *why);
static cffrwMemoryContext *cffOf(const UGLFont *f);

// Why the 'glyf' record of glyph gid (bytes b, l), which ttglyfInit
// refuses, does not decode, in words.
static void describeGlyfFault(const uint8_t *b, uint32_t l, uint32_t gid, char *buf, size_t size)
{
    if (l < 10) {
        snprintf(buf, size, "the 'glyf' record of glyph %u is %u bytes long, shorter than its 10-byte header",
                 (unsigned)gid, (unsigned)l);
        return;
    }
    const int contours = (int16_t)(b[0] << 8 | b[1]);
    if (contours < 0) {
        snprintf(buf, size, "the components in the 'glyf' record of glyph %u reach past its %u bytes", (unsigned)gid,
                 (unsigned)l);
        return;
    }
    if (10 + 2ull * (unsigned)contours + 2 > l) {
        snprintf(buf, size, "the 'glyf' record of glyph %u gives %d contours, whose end points reach past its %u bytes",
                 (unsigned)gid, contours, (unsigned)l);
        return;
    }
    for (int i = 1; i < contours; ++i) {
        const unsigned before = b[10 + 2 * (i - 1)] << 8 | b[11 + 2 * (i - 1)], end = b[10 + 2 * i] << 8 | b[11 + 2 * i];
        if (end < before || end == 0xFFFF) {
            snprintf(buf, size,
                     "the contour end points in the 'glyf' record of glyph %u go back (contour %d ends at point %u, "
                     "before %u)",
                     (unsigned)gid, i, end, before);
            return;
        }
    }
    snprintf(buf, size, "the instructions, flags or coordinates in the 'glyf' record of glyph %u reach past its %u bytes",
             (unsigned)gid, (unsigned)l);
}

// Why the record of glyph gid of 'glyf' data, or one of a component, does
// not decode; null when they do. Each glyph is looked at once (seen).
static const char *glyfRecordFault(const UGLGlyfFont *g, uint32_t gid, std::vector<uint8_t> &seen, char *buf,
                                   size_t size)
{
    if (gid >= seen.size() || seen[gid])
        return nullptr;
    seen[gid] = 1;
    const uint8_t *b = nullptr;
    uint32_t l = 0;
    if (uglGlyfFontSlice(g, (int32_t)gid, &b, &l, nullptr) != 0) {
        snprintf(buf, size, "the 'glyf' record of glyph %u lies outside its table (its 'loca' offsets)", (unsigned)gid);
        return buf;
    }
    if (l == 0)
        return nullptr;
    SfntGlyph glyph;
    if (ttglyfInit(&glyph, b, l) != 0) {
        describeGlyfFault(b, l, gid, buf, size);
        return buf;
    }
    const char *fault = nullptr;
    if (glyph.glyphHeader.numberOfContours < 0 && glyph.glyphData) {
        const SfntCompGlyph *c = static_cast<const SfntCompGlyph *>(glyph.glyphData);
        for (uint32_t p = 0; p < c->numberOfParts && !fault; p++) {
            const uint32_t part = c->pGlyphPart[p].glyphindex;
            if (part >= seen.size()) {
                snprintf(buf, size, "component %u of glyph %u is glyph %u, beyond the font's %u glyphs", (unsigned)p,
                         (unsigned)gid, (unsigned)part, (unsigned)seen.size());
                fault = buf;
            } else {
                fault = glyfRecordFault(g, part, seen, buf, size);
            }
        }
    }
    ttglyfExit(&glyph);
    return fault;
}

const char *uglIndexDecodeFault(UGL *pugl, int32_t index, char *buf, size_t size)
{
    const UGLGlyphEntry *e = uglIndexGlyphEntry(pugl, index);
    if (!e || e->prwb || !e->fid || !buf || size == 0)
        return nullptr;
    if (const UGLGlyfFont *g = glyfFontOf(e->fid)) {
        std::vector<uint8_t> seen(glyfGlyphCount(g), 0);
        if (e->gid < 0 || (uint32_t)e->gid >= seen.size()) {
            snprintf(buf, size, "glyph %d is no glyph of its 'glyf' table", (int)e->gid);
            return buf;
        }
        return glyfRecordFault(g, (uint32_t)e->gid, seen, buf, size);
    }
    if (uglIsFontTypeCff(e->fid->type)) {
        const int st = cffrwLoadGlyphInfo(cffOf(e->fid), (uint16_t)e->gid);
        if (st != 0) {
            snprintf(buf, size, "the charstring of glyph %d does not decode: %s", (int)e->gid, cfrErrStr(st));
            return buf;
        }
    }
    return nullptr;
}

// A glyph a copy of glyphs refuses: one whose source does not read.
static bool copyRefuses(UGL *pugl, int32_t index)
{
    if (!(pugl->opflags & UGL_WRITE_DECODABLE))
        return false;
    char why[sizeof pugl->wfault];
    const char *fault = uglIndexDecodeFault(pugl, index, why, sizeof why);
    if (fault)
        noteUnfit(pugl, index, fault);
    return fault != nullptr;
}

static void noteUnfit(UGL *pugl, int32_t index, const char *why)
{
    if (!pugl)
        return;
    pugl->wfailed = index;
    snprintf(pugl->wfault, sizeof pugl->wfault, "%s", why ? why : "");
}

// An edited outline the target cannot hold, refused before it is hinted or
// converted (the autohinter is no place for points that are not finite): at
// the target's body size every fault, at another one those of finiteness.
static bool editedUnfit(UGL *pugl, int32_t index, const UGLGlyphEntry *e)
{
    if (!e || !e->prwb)
        return false;
    const rwb_data *o = e->prwb;
    char why[sizeof pugl->wfault];
    const char *w = nullptr;
    if (rwb_kh(o, uglTargetBodysize(pugl)) == uglTargetBodysize(pugl)) {
        w = uglOutlineUnfit(o, uglTargetFontType(pugl), why, sizeof why);
    } else {
        for (int32_t i = 0; i < o->zqtot && !w; i++)
            if (!std::isfinite(o->x[i]) || !std::isfinite(o->y[i])) {
                snprintf(why, sizeof why, "point %d is not finite (%g, %g)", (int)i, (double)o->x[i],
                         (double)o->y[i]);
                w = why;
            }
        if (!w && (!std::isfinite(o->lsb) || !std::isfinite(o->twid)))
            w = "its side bearing or advance width is not finite";
    }
    if (w)
        noteUnfit(pugl, index, w);
    return w != nullptr;
}

static void clearUnfit(UGL *pugl)
{
    if (!pugl)
        return;
    pugl->wfailed = -1;
    pugl->wfault[0] = '\0';
}

// Bytes of glyph number i of a write's sizing pass (uglIndexGlyfData with
// writing intent); a glyph that is made is kept with its messages (k null:
// nothing is kept).
static int32_t keepGlyfData(UGL *pugl, UGLWriteKeep *k, uint32_t i, int32_t index, const uint8_t **ppbytes,
                            uint32_t *plength)
{
    if (!k)
        return uglIndexGlyfData(pugl, index, 1, ppbytes, plength, nullptr);
    const size_t bytes = k->bytes.size(), texts = k->texts.size(), messages = k->messages.size();
    k->made = k->lost = false;
    k->countOf = -1;
    k->outer = ttSetMessageSink({keepMessage, k});
    const int32_t st = uglIndexGlyfData(pugl, index, 1, ppbytes, plength, nullptr);
    ttSetMessageSink(k->outer);
    bool kept = !st && k->made && !k->lost && bytes + *plength <= 0xFFFFFFFFu;
    if (kept) {
        try {
            k->bytes.insert(k->bytes.end(), *ppbytes, *ppbytes + *plength);
        } catch (const std::bad_alloc &) {
            kept = false;
        }
    }
    if (!kept) {
        // Made again by the copying pass, which then sends its own messages.
        k->bytes.resize(bytes);
        k->texts.resize(texts);
        k->messages.resize(messages);
        return st;
    }
    UGLWriteKeep::Glyph &g = k->glyphs[i];
    g.at = (uint32_t)bytes;
    g.length = *plength;
    g.first = (uint32_t)messages;
    g.end = (uint32_t)k->messages.size();
    g.kept = true;
    return st;
}

// Bytes of glyph number i of a write's copying pass: the kept ones, their
// messages sent again, or uglIndexGlyfData's.
static int32_t keptGlyfData(UGL *pugl, const UGLWriteKeep *k, uint32_t i, int32_t index, const uint8_t **ppbytes,
                            uint32_t *plength)
{
    if (!k || !k->glyphs[i].kept)
        return uglIndexGlyfData(pugl, index, 1, ppbytes, plength, nullptr);
    const UGLWriteKeep::Glyph &g = k->glyphs[i];
    for (uint32_t m = g.first; m < g.end; m++) {
        const UGLWriteKeep::Message &msg = k->messages[m];
        if (msg.countOf >= 0)
            printAutohintqqCount(nullptr, msg.countOf);
        else
            ttMessageAt(msg.status, msg.offset, k->texts.data() + msg.at);
    }
    *ppbytes = g.length ? k->bytes.data() + g.at : nullptr;
    *plength = g.length;
    return 0;
}

void uglSetAutohintFunctions(UGL *pugl, int32_t base)
{
    if (!pugl)
        return;
    pugl->ahfuncs = base >= 0 ? base : -1;
    pugl->ahfuncsCalled = false;
}

int32_t uglAutohintFunctionsCalled(const UGL *pugl)
{
    return pugl && pugl->ahfuncsCalled ? 1 : 0;
}

// The program of an autohinted glyph record made shorter in place: loop
// counts that change nothing left out and, unless the write stands alone,
// the runs the font program functions hold called there.
static void compactAutohintProgram(UGL *pugl, uint8_t *g, uint32_t *pl)
{
    uint16_t n = 0;
    const uint8_t *ins = g ? SfntGetExtGlyphInstructions(g, *pl, &n) : nullptr;
    if (!ins || n == 0)
        return;
    const int32_t base = (pugl->opflags & UGL_WRITE_STANDALONE) ? -1 : pugl->ahfuncs;
    // In place: the program read first, then written over its start.
    uint8_t *at = g + (ins - g);
    bool calls = false;
    const uint32_t len = SfntCompactAutohProgram(ins, n, base, SfntGetExtGlyphNumberOfPoints(g, *pl), at, &calls);
    if (len < n && SfntShrinkExtGlyphInstructions(g, pl, at, (uint16_t)len) == 0 && calls)
        pugl->ahfuncsCalled = true;
}

// The autohinted glyph bytes of a QQ outline at the target's body size: a
// copy at body 15000 through autohintqq, the character scaled back.
// 0, 3 (conversion), 4 (autohint) or the record writer's status.
static int32_t autohintGlyf(UGL *pugl, int32_t index, const rwb_data *o, uint8_t **pgb, uint32_t *pgl)
{
    rwb_data *h = rwb_dup(o);
    int32_t st = h ? 0 : 3;
    if (!st && uglConvertOutline(h, 15000, RWBS_KXY_QQ) != 0)
        st = 3;
    ZZ_TABLES *tabs = nullptr;
    ZZ_FORMAT *chr = nullptr;
    float body = 15000;
    if (!st) {
        printAutohintqqCount(pugl->keep, index);
        printAutohintParams(pugl->ahp);
        if (autohintqq(rwb_head(h), rwb_khead(h), rwb_lkhead(h), rwb_k(h), rwb_x(h), rwb_y(h), &body, &pugl->ahp,
                       &tabs, &chr) != 0 ||
            !chr)
            st = 4;
    }
    if (!st) {
        const float f = body > 0 ? (float)uglTargetBodysize(pugl) / body : 1.f;
        for (uint32_t i = 0; i < chr->ZQC.ulNumOfPoints; i++) {
            chr->ZQC.pX[i] *= f;
            chr->ZQC.pY[i] *= f;
        }
        ZZ_CHARHEAD &hd = chr->CHHD;
        for (float *v : {&hd.TotalWidth, &hd.Leftsb, &hd.Width, &hd.Rightsb, &hd.Xmin, &hd.Xmax, &hd.Ymin, &hd.Ymax})
            *v *= f;
        int16_t r = ttglyfZZStructsExtGlyf(tabs, chr, pgb, pgl);
        if (r)
            st = r;
        else
            compactAutohintProgram(pugl, *pgb, pgl);
    }
    if (tabs) {
        FreeTABLES(tabs);
        free(tabs);
    }
    if (chr) {
        FreeFORMAT(chr);
        free(chr);
    }
    rwb_free(&h);
    return st;
}

int32_t uglIndexGlyfData(UGL *pugl, int32_t index, int writing, const uint8_t **ppbytes, uint32_t *plength,
                         uint32_t *poffset)
{
    *ppbytes = nullptr;
    *plength = 0;
    if (poffset)
        *poffset = 0;
    UGLGlyphEntry *e = uglIndexGlyphEntry(pugl, index);
    if (!e)
        return 1;
    bool raw = false;
    const bool autoh = !(!writing && !e->prwb) && uglTargetKxytype(pugl) == RWBS_KXY_QQ && uglIndexAutohint(pugl, index);
    if (!writing && !e->prwb) {
        raw = true;
    } else if (!e->prwb && (!autoh || keptCompositeOf(pugl, e))) {
        const UGLGlyfFont *g = glyfFontOf(e->fid);
        const UGLFont *t = uglTargetFid(pugl);
        if (g && t && t->type == UGL_FONT_GLYF && uglFidBodysize(e->fid, 0) == uglTargetBodysize(pugl)) {
            raw = true;
            const uint8_t *b;
            uint32_t l;
            // A stand-alone copy keeps a composite only with all its components.
            if ((pugl->opflags & UGL_WRITE_NOCOMPOSITE) || pugl->wpos)
                if (uglGlyfFontSlice(g, e->gid, &b, &l, nullptr) == 0 && l >= 10 &&
                    SfntGetExtGlyphNumberOfContours(b, l) < 0)
                    raw = !(pugl->opflags & UGL_WRITE_NOCOMPOSITE) &&
                          ((pugl->opflags & UGL_WRITE_KEEPCOMPONENTS) || componentsWritten(pugl, b, l));
        }
    }
    if (raw) {
        const UGLGlyfFont *g = glyfFontOf(e->fid);
        if (!g)
            return 0;
        const uint8_t *b;
        uint32_t l, off;
        int32_t st = uglGlyfFontSlice(g, e->gid, &b, &l, &off);
        if (st)
            return st;
        const bool strip = writing && (pugl->opflags & UGL_WRITE_NOHINTS) && l;
        const bool renumber = writing && pugl->wpos && !(pugl->opflags & UGL_WRITE_KEEPCOMPONENTS) && l >= 10 &&
                              SfntGetExtGlyphNumberOfContours(b, l) < 0;
        if (strip || renumber) {
            if ((st = keepTmp(pugl, b, l, l + 1)) != 0)
                return st;
            uint32_t nl = l;
            // The components of a stand-alone copy name their places in it.
            for (uint32_t part = 0; renumber && SfntGetExtGlyphPartPtr(pugl->tmp, l, part); part++) {
                const uint16_t id = SfntGetExtGlyphPartGID(SfntGetExtGlyphPartPtr(pugl->tmp, l, part));
                SfntSetExtGlyphPartGid(pugl->tmp, l, part, (uint16_t)pugl->wpos[id]);
            }
            if (strip && (st = SfntRemoveExtGlyphInstructions(pugl->tmp, &nl)) != 0)
                return st;
            pugl->ltmp = nl;
            *ppbytes = pugl->tmp;
            *plength = nl;
            return 0;
        }
        *ppbytes = b;
        *plength = l;
        if (poffset)
            *poffset = off;
        return 0;
    }
    // Conversion from the outline.
    if (pugl->keep)
        pugl->keep->made = true;
    if (editedUnfit(pugl, index, e))
        return UGL_GLYPH_UNFIT;
    const int drawn = UGL_DRAW_ANCHORS | UGL_DRAW_SOURCE;
    rwb_data *o = autoh ? autohintOutline(pugl, index, drawn)
                        : e->prwb ? rwb_dup(e->prwb) : uglIndexRwbDataAlloc(pugl, index, drawn);
    if (!o)
        return 2;
    int32_t st = 0;
    if (rwb_copy_lsb(o, std::floor(rwb_lsb(o))) != 0)
        st = 2;
    if (!st && uglConvertOutline(o, uglTargetBodysize(pugl), RWBS_KXY_QQ) != 0)
        st = 3;
    char why[sizeof pugl->wfault];
    if (!st)
        if (const char *w = uglOutlineUnfit(o, UGL_FONT_GLYF, why, sizeof why)) {
            noteUnfit(pugl, index, w);
            st = UGL_GLYPH_UNFIT;
        }
    uint8_t *gb = nullptr;
    uint32_t gl = 0;
    bool hinted = false;
    if (!st && autoh && rwb_zqtot(o) > 0) {
        // Mended: a failed autohint prints the warning and the glyph is
        // written without hints instead of failing the save.
        int32_t ast = autohintGlyf(pugl, index, o, &gb, &gl);
        if (ast)
            ttMessage("[WARNING] Glyph %u is written without hints: the autohinting failed, error code %d (%s).\n",
                      (unsigned)index, (int)ast,
                      ast == 3 ? "the outline cannot be scaled"
                      : ast == 4 ? "the autohinter found no hints"
                                 : ttStatusText(int16_t(ast)));
        hinted = ast == 0;
    }
    if (!st && !hinted && uglDeleteQQAnchors(o) != 0)
        st = 3;
    if (!st && !hinted) {
        int16_t r = ttglyfRwbExtGlyf(o, &gb, &gl);
        if (r == 100) {
            st = 5;
        } else if (r == TT_SYNTAX_ERR) {
            // The record writer's own refusal: what the check above does not
            // see (the steps between points, the box, the counts).
            noteUnfit(pugl, index,
                      "its points, the steps between them or its box leave the 16-bit fields of 'glyf', or it has "
                      "more points or contours than a glyph holds");
            st = UGL_GLYPH_UNFIT;
        } else if (r) {
            st = r;
        }
    }
    rwb_free(&o);
    if (st) {
        free(gb);
        return st;
    }
    uglSetTmpData(pugl, gb, gl, 1);
    *ppbytes = gl ? pugl->tmp : nullptr;
    *plength = gl;
    return 0;
}

// ---- glyph outlines ---------------------------------------------------------------------------

// Components are glyphs of the store by index (src null: the target's own
// glyphs, edits included) or glyphs of the source font src by glyph id.
static int32_t drawGlyfGlyph(UGL *pugl, const UGLGlyfFont *src, int32_t index, rwb_data *prwb, uint8_t *onPath,
                             int depth);

// Draws a parsed composite: every part drawn and moved by its matrix.
static int32_t drawGlyfComposite(UGL *pugl, const UGLGlyfFont *src, int32_t index, const SfntCompGlyph *c,
                                 rwb_data *prwb, uint8_t *onPath, int depth)
{
    for (uint32_t p = 0; p < c->numberOfParts; p++) {
        const SfntGlyphPart &part = c->pGlyphPart[p];
        if (!(part.flags & ARGS_ARE_XY_VALUES))
            ttMessage("uglRwbDrawGlyfDataGlyph(pugl,index=%u,0,prwb) : point number arguments in components not yet "
                   "supported.\n",
                   (unsigned)index);
        float m11, m12, m21, m22, dx, dy;
        ttglyfGetPartMatrix(&part, &m11, &m12, &m21, &m22, &dx, &dy);
        const int32_t before = rwb_zqtot(prwb);
        int32_t st = drawGlyfGlyph(pugl, src, part.glyphindex, prwb, onPath, depth + 1);
        if (st)
            return st;
        const int32_t after = rwb_zqtot(prwb);
        if (after > before)
            rwb_transform_range(prwb, before, after - 1, 0, m11, m12, m21, m22, dx, dy);
    }
    return 0;
}

// Glyphs of 'glyf' font data.
static uint32_t glyfFontGlyphs(const UGLGlyfFont *g)
{
    return g && g->loca.numLocations > 0 ? g->loca.numLocations - 1 : 0;
}

static int32_t drawGlyfGlyph(UGL *pugl, const UGLGlyfFont *src, int32_t index, rwb_data *prwb, uint8_t *onPath,
                             int depth)
{
    if (index < 0 || (uint32_t)index >= (src ? glyfFontGlyphs(src) : pugl->nglyphs))
        return TT_SYNTAX_ERR;
    if (depth > TTGLYF_MAX_DEPTH || (onPath && onPath[index]))
        return TT_SYNTAX_ERR;
    const uint8_t *b;
    uint32_t l;
    int32_t st = src ? uglGlyfFontSlice(src, index, &b, &l, nullptr) : uglIndexGlyfData(pugl, index, 0, &b, &l, nullptr);
    if (st || !l)
        return st;
    SfntGlyph g;
    memset(&g, 0, sizeof g);
    // The bytes may live in the temporary data, which a component replaces.
    uint8_t *copy = static_cast<uint8_t *>(malloc(l));
    if (!copy)
        return TT_NO_MEM_AVAIL;
    memcpy(copy, b, l);
    st = ttglyfInit(&g, copy, l);
    if (!st && g.glyphData) {
        if (g.glyphHeader.numberOfContours >= 0) {
            ttglyfRwbDrawSimpleGlyph(prwb, static_cast<SfntSimpleGlyph *>(g.glyphData));
        } else {
            if (onPath)
                onPath[index] = 1;
            st = drawGlyfComposite(pugl, src, index, static_cast<SfntCompGlyph *>(g.glyphData), prwb, onPath, depth);
            if (onPath)
                onPath[index] = 0;
        }
    }
    ttglyfExit(&g);
    free(copy);
    return st;
}

int32_t uglIndexRwbDrawGlyph(UGL *pugl, int32_t index, rwb_data *prwb)
{
    UGLGlyphEntry *e = uglIndexGlyphEntry(pugl, index);
    if (!e || !prwb || !e->fid)
        return 1;
    switch (e->fid->type) {
    case UGL_FONT_RWS: {
        rws_data *r = static_cast<rws_data *>(e->fid->handle);
        if (!r || e->gid < 0)
            return 1;
        return rwbs_read(r, prwb, e->gid, 0);
    }
    case UGL_FONT_RWB: {
        const UGLRwbFont *rb = static_cast<const UGLRwbFont *>(e->fid->handle);
        if (!rb || !rb->ptr || e->gid < 0)
            return 1;
        uint32_t len = rb->size;
        return rwb_array_inflate(prwb, 1, e->gid, rb->ptr, &len);
    }
    case UGL_FONT_GLYF: {
        rwb_copy_kxy(prwb, 0, nullptr, nullptr, nullptr);
        rwb_draw_begin(prwb);
        rwb_set_kxytype(prwb, RWBS_KXY_QQ);
        rwb_copy_kh(prwb, uglFidBodysize(e->fid, 0));
        // The entry itself is drawn from its source bytes, not from its edit.
        const UGLGlyfFont *g = glyfFontOf(e->fid);
        // In a 'glyf' target components name glyphs of the store (edits
        // included) by index; other targets draw them from the glyph's font.
        const UGLGlyfFont *src = uglTargetFontType(pugl) == UGL_FONT_GLYF ? nullptr : g;
        // The composites being followed (by index in src or the store);
        // a simple glyph needs none.
        uint8_t *onPath = nullptr;
        const uint8_t *b;
        uint32_t l;
        int32_t st = uglGlyfFontSlice(g, e->gid, &b, &l, nullptr);
        if (!st && l) {
            SfntGlyph gl;
            memset(&gl, 0, sizeof gl);
            st = ttglyfInit(&gl, b, l);
            if (!st && gl.glyphData) {
                if (gl.glyphHeader.numberOfContours >= 0) {
                    ttglyfRwbDrawSimpleGlyph(prwb, static_cast<SfntSimpleGlyph *>(gl.glyphData));
                } else if (!(onPath = static_cast<uint8_t *>(
                                 zynmalloc(src ? glyfFontGlyphs(src) + 1 : pugl->nglyphs + 1)))) {
                    st = TT_NO_MEM_AVAIL;
                } else {
                    onPath[src ? e->gid : index] = 1;
                    st = drawGlyfComposite(pugl, src, index, static_cast<SfntCompGlyph *>(gl.glyphData), prwb, onPath,
                                           0);
                }
            }
            ttglyfExit(&gl);
        }
        free(onPath);
        rwb_draw_end(prwb);
        return st ? st : rwb_ista(prwb);
    }
    case UGL_FONT_CFF:
    case UGL_FONT_CFFCID: {
        cffrwMemoryContext *ctx = static_cast<cffrwMemoryContext *>(e->fid->handle);
        if (!ctx)
            return 1;
        rwb_copy_kxy(prwb, 0, nullptr, nullptr, nullptr);
        rwb_draw_begin(prwb);
        rwb_set_kxytype(prwb, RWBS_KXY_BE);
        rwb_copy_kh(prwb, uglFidBodysize(e->fid, 0));
        int32_t st = rwb_cff_draw_end(ctx, e->gid, prwb);
        return st ? st : rwb_ista(prwb);
    }
    default:
        return 1;
    }
}

// The empty outline prepared for the target.
static void prepareEmpty(UGL *pugl, int32_t index, rwb_data *o)
{
    uint32_t t = uglTargetFontType(pugl);
    rwb_sel(o, 4);
    rwb_copy_zzi(o, nullptr);
    rwb_copy_kxy(o, 0, nullptr, nullptr, nullptr);
    if (t == UGL_FONT_RWS || t == UGL_FONT_RWB) {
        rwbs_init(uglRwsFont(pugl), o, uglIndex2Gid(pugl, index));
        return;
    }
    rwb_copy_flags(o, t == UGL_FONT_GLYF ? RWBS_KXY_QQ : uglIsFontTypeCff(t) ? RWBS_KXY_BE : 0);
    rwb_copy_kh(o, uglTargetBodysize(pugl));
    rwb_copy_header_hv(o, -1, 0, 0, 0, 0);
    rwb_update_charheader(o, 0, 1);
}

// The glyph drawn into o (a new buffer, or one made like new by
// rwb_recycle) as uglIndexRwbDataAlloc gives it.
static void drawEntryInto(UGL *pugl, int32_t index, int flags, UGLGlyphEntry *e, rwb_data *o)
{
    int32_t st = e ? uglIndexRwbDrawGlyph(pugl, index, o) : 1;
    if (!st)
        st = uglConvertOutline(o, uglTargetBodysize(pugl), uglTargetKxytype(pugl));
    // The entry's advances and top side bearing; the left side bearing is
    // the drawn outline's own smallest x, so that the writers, which place
    // the outline by lsb - xmin, write an unchanged glyph where it is (the
    // 'hmtx' value is the extreme of the curves in CFF fonts and may differ
    // from the points' box in 'glyf' fonts and composites).
    if (!st && e->fid && e->fid->type >= UGL_FONT_GLYF && e->fid->type <= UGL_FONT_CFFCID)
        st = rwb_copy_header_hv(o, rwb_zynnum(o), e->aw, rwb_zqtot(o) > 0 ? rwb_xmin(o) : e->lsb, e->ah, e->tsb);
    if (!st && (flags & UGL_DRAW_ANCHORS))
        st = uglReinsertAnchors(o);
    if (st)
        prepareEmpty(pugl, index, o);
}

rwb_data *uglIndexRwbDataAlloc(UGL *pugl, int32_t index, int flags)
{
    UGLGlyphEntry *e = uglIndexGlyphEntry(pugl, index);
    if (e && e->prwb && !(flags & UGL_DRAW_SOURCE))
        return e->prwb;
    rwb_data *o = rwb_alloc();
    if (o)
        drawEntryInto(pugl, index, flags, e, o);
    return o;
}

void uglIndexRwbDataCheckFree(const UGL *pugl, int32_t index, rwb_data **pprwb)
{
    if (!pprwb || !*pprwb)
        return;
    const UGLGlyphEntry *e = uglIndexGlyphEntry(pugl, index);
    if (e && e->prwb == *pprwb) {
        *pprwb = nullptr;
        return;
    }
    rwb_free(pprwb);
}

int32_t uglRwbFontReadHeader(const UGL *pugl, int32_t index, int32_t *pzqtot, int32_t *plflags, int32_t *pzynnum,
                             int32_t *pkh, double *ptwid, double *plsb, double *pthig, double *ptsb)
{
    const UGLGlyphEntry *e = uglIndexGlyphEntry(pugl, index);
    if (!e || !e->fid || e->fid->type != UGL_FONT_RWB)
        return 1;
    const UGLRwbFont *b = static_cast<const UGLRwbFont *>(e->fid->handle);
    if (!b || !b->ptr)
        return 1;
    int32_t zqtot = 0, lflags = 0, zyn = 0, kh = 0;
    double twid = 0, lsb = 0, thig = 0, tsb = 0;
    uint32_t len = b->size;
    int32_t st =
        rwb_array_inflate_header(&zqtot, &lflags, &zyn, &kh, &twid, &lsb, &thig, &tsb, 1, e->gid, b->ptr, &len);
    if (st)
        return st;
    if (pzqtot)
        *pzqtot = zqtot;
    if (plflags)
        *plflags = lflags;
    if (pzynnum)
        *pzynnum = zyn;
    if (pkh)
        *pkh = kh;
    if (ptwid)
        *ptwid = twid;
    if (plsb)
        *plsb = lsb;
    if (pthig)
        *pthig = thig;
    if (ptsb)
        *ptsb = tsb;
    return 0;
}

// Whether entry index of a 'glyf' or 'CFF ' store is its target glyph as
// read: the target's own glyph at its index, unedited, held by the target.
static bool entryAsRead(const UGL *pugl, const UGLGlyphEntry &e, int32_t index)
{
    markRead(pugl, index);
    return !e.prwb && uglIsTargetFid(pugl, e.fid) && e.gid == index && targetHolds(pugl, index);
}

static bool countsAsRead(const UGL *pugl)
{
    const uint32_t t = uglTargetFontType(pugl);
    return t >= UGL_FONT_GLYF && t <= UGL_FONT_CFFCID;
}

// Keeps UGL::unread for one entry that an operation may change: its state
// before, and after when the keeper goes.
class UnreadKeeper
{
public:
    UnreadKeeper(UGL *pugl, int32_t index)
        : m_pugl(pugl), m_index(index), m_counted(pugl->unread >= 0 && countsAsRead(pugl))
    {
        if (m_counted)
            m_before = entryAsRead(pugl, pugl->glyphs[index], index);
    }
    ~UnreadKeeper()
    {
        // An operation that moved entries left the count to uglAsRead.
        if (!m_counted || m_pugl->unread < 0)
            return;
        const bool after = entryAsRead(m_pugl, m_pugl->glyphs[m_index], m_index);
        m_pugl->unread += (m_before ? 1 : 0) - (after ? 1 : 0);
    }
    UnreadKeeper(const UnreadKeeper &) = delete;
    UnreadKeeper &operator=(const UnreadKeeper &) = delete;

private:
    UGL *m_pugl;
    int32_t m_index;
    bool m_counted;
    bool m_before = false;
};

int32_t uglAsRead(const UGL *cpugl)
{
    if (!cpugl || !countsAsRead(cpugl))
        return 0;
    if (cpugl->unread < 0) {
        // The count is the store's state as it stands: a const store too.
        UGL *pugl = const_cast<UGL *>(cpugl);
        int32_t n = 0;
        for (uint32_t i = 0; i < pugl->nglyphs; i++) {
            UGLGlyphEntry tmp;
            if (!entryAsRead(pugl, *viewEntry(pugl, (int32_t)i, tmp), (int32_t)i))
                n++;
        }
        pugl->unread = n;
    }
    return cpugl->unread == 0 ? 1 : 0;
}

void uglEntriesMoved(UGL *pugl)
{
    if (pugl)
        pugl->unread = -1;
}

void uglWatchMarks(UGL *pugl, void (*watch)(void *ctx, int32_t index), void *ctx)
{
    if (!pugl)
        return;
    pugl->markWatch = watch;
    pugl->markWatchCtx = watch ? ctx : nullptr;
}

// ---- the steps of an edit, for the variations of 'glyf' glyphs

static uint64_t recordHash(const std::string &r)
{
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : r)
        h = (h ^ c) * 1099511628211ull;
    return h;
}

// The record the 'glyf' writer makes of an outline that is not autohinted
// (o is changed on the way), as uglIndexGlyfData does: 0, else its status.
static int32_t plainGlyfRecord(UGL *pugl, rwb_data *o, std::string *record)
{
    record->clear();
    if (rwb_copy_lsb(o, std::floor(rwb_lsb(o))) != 0)
        return 2;
    if (uglConvertOutline(o, uglTargetBodysize(pugl), RWBS_KXY_QQ) != 0 || uglDeleteQQAnchors(o) != 0)
        return 3;
    uint8_t *gb = nullptr;
    uint32_t gl = 0;
    const int16_t r = ttglyfRwbExtGlyf(o, &gb, &gl);
    if (!r && gl)
        record->assign(reinterpret_cast<const char *>(gb), gl);
    free(gb);
    return r;
}

// A step of the edit of entry e, whose outline is now its edited one
// (fresh: its first step, from the reference outline).
static void trackEditStep(UGL *pugl, UGLGlyphEntry *e, bool fresh, const rwb_data *reference)
{
    if (uglTargetFontType(pugl) != UGL_FONT_GLYF || !e->prwb)
        return;
    // An edit is followed from a reference outline on (the caller's
    // choice: a font with glyph variations); an outline of another edit
    // that left this address goes.
    if (fresh && pugl->tracks)
        pugl->tracks->byOutline.erase(e->prwb);
    if (fresh && !reference)
        return;
    if (!pugl->tracks)
        pugl->tracks = new (std::nothrow) UGLEditTracks;
    if (!pugl->tracks)
        return;
    const auto found = pugl->tracks->byOutline.find(e->prwb);
    if (!fresh && found == pugl->tracks->byOutline.end())
        return;
    UGLEditTrack &t = pugl->tracks->byOutline[e->prwb];
    if (fresh) {
        rwb_data *r = rwb_dup(reference);
        t.followed = r && plainGlyfRecord(pugl, r, &t.source) == 0;
        rwb_free(&r);
        t.record = t.source;
        t.seen.push_back({recordHash(t.record), 0});
    }
    std::string now;
    rwb_data *o = rwb_dup(e->prwb);
    const bool made = o && plainGlyfRecord(pugl, o, &now) == 0;
    rwb_free(&o);
    if (!made) {
        t.followed = false;
        return;
    }
    const uint64_t h = recordHash(now);
    const auto back = std::find_if(t.seen.begin(), t.seen.end(),
                                   [h](const std::pair<uint64_t, uint8_t> &s) { return s.first == h; });
    if (back != t.seen.end())
        t.told = back->second;
    else
        t.told |= ttGlyfEditStep(reinterpret_cast<const uint8_t *>(t.record.data()), uint32_t(t.record.size()),
                                 reinterpret_cast<const uint8_t *>(now.data()), uint32_t(now.size())) |
                  (ttGlyfExplicitPoints(reinterpret_cast<const uint8_t *>(now.data()), uint32_t(now.size())) == 0
                       ? TT_GVAR_TOLD_EMPTIED
                       : 0);
    t.record = std::move(now);
    t.seen.push_back({h, t.told});
}

uint8_t uglIndexEditTold(const UGL *pugl, int32_t index)
{
    const UGLGlyphEntry *e = uglIndexGlyphEntry(pugl, index);
    if (!e || uglTargetFontType(pugl) != UGL_FONT_GLYF)
        return 0;
    uint8_t told = e->fid && !uglIsTargetFid(pugl, e->fid) ? TT_GVAR_TOLD_PASTED : 0;
    if (e->prwb && pugl->tracks) {
        const auto t = pugl->tracks->byOutline.find(e->prwb);
        if (t != pugl->tracks->byOutline.end() && t->second.followed)
            told |= t->second.told | UGL_EDIT_TRACKED;
    }
    return told;
}

int32_t uglIndexEditSource(const UGL *pugl, int32_t index, std::string *record)
{
    record->clear();
    const UGLGlyphEntry *e = uglIndexGlyphEntry(pugl, index);
    if (!e || !e->prwb || !pugl->tracks)
        return 1;
    const auto t = pugl->tracks->byOutline.find(e->prwb);
    if (t == pugl->tracks->byOutline.end() || !t->second.followed)
        return 1;
    *record = t->second.source;
    return 0;
}

int32_t uglIndexSetRwb(UGL *pugl, int32_t index, const rwb_data *prwb, int keepNumber, const rwb_data *reference)
{
    UGLGlyphEntry *e = uglIndexGlyphEntry(pugl, index);
    if (!e || !prwb) {
        ttMessage("Internal error pglyph == 0\n");
        return 1;
    }
    const UnreadKeeper kept(pugl, index);
    const int32_t before = uglGlyphEntryZynNumber(e);
    const bool fresh = !e->prwb;
    if (!e->prwb) {
        e->prwb = rwb_dup(prwb);
        if (!e->prwb)
            return 2;
        if (int32_t st = rwb_update_charheader(e->prwb, 0, 1))
            return st;
    } else {
        if (rwb_compare(e->prwb, prwb, keepNumber ? 0 : 1) == 0)
            return -1;
        if (int32_t st = rwb_copy(e->prwb, prwb))
            return st;
        if (int32_t st = rwb_update_charheader(e->prwb, 0, 1))
            return st;
    }
    if (!keepNumber && rwb_zynnum(e->prwb) != before)
        rwb_copy_zynnum(e->prwb, before);
    if (uglGlyphEntryZynNumber(e) != before)
        uglUpdateFls(pugl);
    trackEditStep(pugl, e, fresh, reference);
    return 0;
}

static bool glyphChanged(const UGL *pugl, int32_t index)
{
    UGLGlyphEntry tmp;
    const UGLGlyphEntry *e = viewEntry(pugl, index, tmp);
    if (!e)
        return false;
    markRead(pugl, index);
    uint32_t t = uglTargetFontType(pugl);
    if (t == UGL_FONT_RWS || t == UGL_FONT_RWB) {
        int32_t n = uglGlyphEntryZynNumber(e);
        if (!rwbs_zynnum_in_range(n))
            return false;
        return e->prwb || !uglIsTargetFid(pugl, e->fid) || e->gid != n || !targetHolds(pugl, n);
    }
    if (t >= UGL_FONT_GLYF && t <= UGL_FONT_CFFCID) {
        if (e->prwb)
            return true;
        if (uglIsTargetFid(pugl, e->fid))
            return false;
        return targetHolds(pugl, index);
    }
    return false;
}

int32_t uglIndexGlyphChanged(const UGL *pugl, int32_t index, int direction)
{
    if (!pugl)
        return -1;
    const int32_t n = (int32_t)pugl->nglyphs;
    if (direction == 0)
        return glyphChanged(pugl, index) ? index : -1;
    if (direction > 0) {
        for (int32_t i = index < 0 ? 0 : index + 1; i < n; i++)
            if (glyphChanged(pugl, i))
                return i;
    } else {
        for (int32_t i = (index < 0 || index > n) ? n - 1 : index - 1; i >= 0; i--)
            if (glyphChanged(pugl, i))
                return i;
    }
    return -1;
}

int32_t uglIndexRevertGlyph(UGL *pugl, int32_t index)
{
    UGLGlyphEntry *e = uglIndexGlyphEntry(pugl, index);
    uint32_t t = uglTargetFontType(pugl);
    if (!e || !t || t > UGL_FONT_CFFCID)
        return 1;
    const UnreadKeeper kept(pugl, index);
    // An edited glyph of the font itself goes back to its own glyph, which
    // removals and insertions may have moved from its index.
    if (t >= UGL_FONT_GLYF && e->prwb && uglIsTargetFid(pugl, e->fid)) {
        rwb_free(&e->prwb);
        return 0;
    }
    // A glyph pasted or edited beyond the saved font has nothing to go back
    // to, whether or not it counts as changed.
    if (t >= UGL_FONT_GLYF && (e->prwb || !uglIsTargetFid(pugl, e->fid)) && !targetHolds(pugl, index))
        return -2;
    if (!glyphChanged(pugl, index))
        return -1;
    if (t == UGL_FONT_RWS || t == UGL_FONT_RWB) {
        rwb_free(&e->prwb);
        e->gid = uglGlyphEntryZynNumber(e);
        e->fid = pugl->fonts;
        uglUpdateFls(pugl);
        return 0;
    }
    if (!targetHolds(pugl, index))
        return -2;
    rwb_free(&e->prwb);
    e->gid = index;
    e->fid = pugl->fonts;
    return 0;
}

int32_t uglAnySingleAutohint(const UGL *pugl)
{
    if (!pugl)
        return 0;
    for (uint32_t i = 0; i < pugl->nglyphs; i++)
        if (storeEntries(pugl)[i].prwb && rwb_autohinting(storeEntries(pugl)[i].prwb))
            return 1;
    return 0;
}

// Stores a value through an optional output.
template <typename T, typename V> static inline void put(T *p, V v)
{
    if (p)
        *p = v;
}

// ---- glyph information ---------------------------------------------------------------------------

static cffrwMemoryContext *cffOf(const UGLFont *f)
{
    return f && uglIsFontTypeCff(f->type) ? static_cast<cffrwMemoryContext *>(f->handle) : nullptr;
}

const char *uglGlyphName(UGL *pugl, int32_t index)
{
    UGLGlyphEntry tmp;
    const UGLGlyphEntry *e = viewEntry(pugl, index, tmp);
    if (!e)
        return nullptr;
    if (e->name)
        return e->name;
    if (const char *n = cffrwCharsetName(cffOf(e->fid), e->gid))
        return n;
    const char *name = nullptr;
    uglLoadGlyphInfo(pugl, index, nullptr, nullptr, &name, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                     nullptr);
    return name;
}

void uglLoadGlyphInfo(UGL *pugl, int32_t index, int32_t *psgid, UGLFont **ppfont, const char **ppname,
                      int32_t *pcid, int32_t *pifd, int32_t *paw, int32_t *pxmin, int32_t *pymin, int32_t *pxmax,
                      int32_t *pymax)
{
    static char gidName[32];
    UGLGlyphEntry tmp;
    const UGLGlyphEntry *e = viewEntry(pugl, index, tmp);
    put(psgid, e ? e->gid : -1);
    put(ppfont, e ? e->fid : nullptr);
    put(ppname, (const char *)nullptr);
    put(pcid, -1);
    put(pifd, -1);
    for (int32_t *o : {paw, pxmin, pymin, pxmax, pymax})
        put(o, 0);
    if (!e)
        return;
    const char *name = e->name;
    int32_t cid = uglCidOfName(e->name);
    int32_t ifd = e->ifd;
    const bool wantBox = pxmin || pymin || pxmax || pymax;
    const bool needName = ppname && !name, needCid = pcid && cid == -1, needFd = pifd && ifd == -1;
    if (!needName && !needCid && !needFd && !paw && !wantBox) {
        put(ppname, name);
        put(pcid, cid);
        put(pifd, ifd);
        return;
    }
    rwb_data *o = e->prwb; // edited, or drawn below
    bool drawn = false;
    auto draw = [&]() {
        if (!o) {
            o = uglIndexRwbDataAlloc(pugl, index, 0);
            drawn = o != nullptr;
        }
    };
    const uint32_t st = e->fid ? e->fid->type : 0;
    const uint32_t tt = uglTargetFontType(pugl);
    cffrwMemoryContext *ctx = cffOf(e->fid);
    bool cffLoaded = false;
    if (st == UGL_FONT_RWS || st == UGL_FONT_RWB) {
        if (needName && !e->prwb)
            draw();
    } else if (st == UGL_FONT_GLYF) {
        if (needName) {
            snprintf(gidName, sizeof gidName, "GID%d", (int)index);
            name = gidName;
        }
    } else if (ctx) {
        cffLoaded = cffrwLoadGlyphInfo(ctx, e->gid) == 0;
        if (needName && cffLoaded)
            name = cffrwGlyphInfoName(ctx);
        if (cid == -1 && !e->name && cffLoaded)
            cid = cffrwGlyphInfoCID(ctx);
        if (ifd == -1 && cffLoaded && uglIsTargetFid(pugl, e->fid))
            ifd = cffrwGlyphInfoIFD(ctx);
    }
    double aw = 0, x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool haveAw = false, haveBox = false;
    const int32_t tb = uglTargetBodysize(pugl);
    if ((paw || wantBox) && !e->prwb && (tt == UGL_FONT_RWS || tt == UGL_FONT_RWB || uglIsFontTypeCff(tt))) {
        if (st == UGL_FONT_RWB && !wantBox) {
            int32_t kh = 0;
            double twid = 0;
            if (uglRwbFontReadHeader(pugl, index, nullptr, nullptr, nullptr, &kh, &twid, nullptr, nullptr, nullptr) ==
                0) {
                aw = (kh > 0 && kh != tb) ? twid * tb / kh : twid;
                haveAw = true;
            }
        } else if (st == UGL_FONT_GLYF) {
            aw = e->aw;
            haveAw = true;
            const UGLGlyfFont *g = glyfFontOf(e->fid);
            if (wantBox && uglTargetKxytype(pugl) == RWBS_KXY_QQ && uglFidBodysize(e->fid, 0) == tb) {
                const uint8_t *b;
                uint32_t l;
                if (uglGlyfFontSlice(g, e->gid, &b, &l, nullptr) == 0) {
                    int32_t a = 0, bb = 0, c = 0, d = 0;
                    SfntGetExtGlyphBBox(b, l, &a, &bb, &c, &d);
                    x0 = a, y0 = bb, x1 = c, y1 = d;
                    haveBox = true;
                }
            }
        } else if (ctx && (!wantBox || uglTargetKxytype(pugl) == RWBS_KXY_BE)) {
            if (!cffLoaded)
                cffLoaded = cffrwLoadGlyphInfo(ctx, e->gid) == 0;
            if (cffLoaded) {
                const abfMetricsCtx *m = cffrwGlyphInfoMetrics(ctx);
                int32_t fd = cffrwGlyphInfoIFD(ctx);
                double b = uglFidBodysize(e->fid, fd), t = tb;
                if (b <= 0)
                    b = 1000;
                if (t <= 0)
                    t = 1000;
                const double f = t / b;
                aw = m->hAdv * f;
                haveAw = true;
                if (m->flags & 1) {
                    x0 = m->real_mtx.left * f;
                    y0 = m->real_mtx.bottom * f;
                    x1 = m->real_mtx.right * f;
                    y1 = m->real_mtx.top * f;
                    if (t != b) {
                        const double fl = std::floor(x0);
                        x1 -= x0 - fl;
                        x0 = fl;
                    }
                }
                haveBox = true;
            }
        }
    }
    if (tt == UGL_FONT_GLYF) {
        if (!e->prwb) {
            aw = e->aw;
            haveAw = true;
        }
        if (wantBox && !haveBox) {
            const uint8_t *b;
            uint32_t l;
            if (uglIndexGlyfData(pugl, index, 1, &b, &l, nullptr) == 0 && l) {
                int32_t a = 0, bb = 0, c = 0, d = 0;
                SfntGetExtGlyphBBox(b, l, &a, &bb, &c, &d);
                x0 = a, y0 = bb, x1 = c, y1 = d;
                haveBox = true;
            } else if (l == 0) {
                haveBox = true; // an empty glyph
            }
        }
    }
    if ((needName && !name) || (paw && !haveAw) || (wantBox && !haveBox)) {
        draw();
        if (o) {
            if (needName && !name)
                name = rwb_pname(o);
            if (paw && !haveAw)
                aw = rwb_twid(o);
            if (wantBox && !haveBox && rwb_zqtot(o) > 0) {
                x0 = rwb_lsb(o);
                y0 = rwb_ymin(o);
                y1 = rwb_ymax(o);
                x1 = rwb_lsb(o) + (rwb_xmax(o) - rwb_xmin(o));
            }
        }
    }
    if (ifd == -1)
        ifd = 0;
    put(ppname, name);
    put(pcid, cid);
    put(pifd, ifd);
    put(paw, (int32_t)std::trunc(aw + 0.5));
    put(pxmin, (int32_t)std::floor(x0));
    put(pymin, (int32_t)std::floor(y0));
    put(pxmax, (int32_t)std::ceil(x1));
    put(pymax, (int32_t)std::ceil(y1));
    if (drawn) {
        // The outline's name buffer is static: the name stays valid.
        uglIndexRwbDataCheckFree(pugl, index, &o);
    }
}

void uglUnloadGlyphInfo(UGL *pugl, int32_t index, const char *name, int32_t ifd)
{
    UGLGlyphEntry *e = uglIndexGlyphEntry(pugl, index);
    if (!e)
        return;
    const char *cur = nullptr;
    int32_t curFd = -1;
    uglLoadGlyphInfo(pugl, index, nullptr, nullptr, &cur, nullptr, &curFd, nullptr, nullptr, nullptr, nullptr,
                     nullptr);
    bool changed = false;
    const bool nameDiffers = (!name != !cur) || (name && cur && strcmp(name, cur) != 0);
    if (nameDiffers) {
        char *c = name ? strdup(name) : nullptr;
        if (!name || c) {
            free(e->name);
            e->name = c;
            changed = true;
        }
    }
    if (ifd == -1 || e->ifd == -1 || ifd != curFd) {
        if (e->ifd != ifd) {
            e->ifd = ifd;
            changed = true;
        }
    }
    if (changed)
        uglUpdateFls(pugl);
}

// Name of the glyph at a code of the store's code array.
static const char *codeName(UGL *pugl, int code)
{
    int32_t gi = pugl->encoding[code];
    if (gi < 0 || (uint32_t)gi >= pugl->nglyphs)
        return ".notdef";
    const char *n = nullptr;
    uglLoadGlyphInfo(pugl, gi, nullptr, nullptr, &n, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    return n ? n : ".notdef";
}

int32_t uglCffEncodingCompliance(UGL *pugl)
{
    if (!pugl)
        return 0;
    const char *const *tabs[2] = {ttpost_stdenc, ttpost_macexprt};
    for (int t = 0; t < 2; t++) {
        bool ok = true;
        for (int c = 0; c < 256 && ok; c++) {
            const char *want = tabs[t][c] ? tabs[t][c] : ".notdef";
            ok = strcmp(codeName(pugl, c), want) == 0;
        }
        if (ok)
            return t + 1;
    }
    return 0;
}

static bool charsetMatches(UGL *pugl, const uint16_t *sids, uint32_t count)
{
    if (count < pugl->nglyphs)
        return false;
    for (uint32_t i = 0; i < pugl->nglyphs; i++) {
        const char *n = nullptr;
        uglLoadGlyphInfo(pugl, (int32_t)i, nullptr, nullptr, &n, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                         nullptr);
        if (!n || sids[i] >= TTPOST_NUM_STDSTRS || strcmp(n, stdstrs[sids[i]]) != 0)
            return false;
    }
    return true;
}

int32_t uglCffCharsetCompliance(UGL *pugl)
{
    if (!pugl)
        return 0;
    int32_t r = 0;
    if (charsetMatches(pugl, ttpost_isocs, (uint32_t)ttpostNumISOAdobeNames()))
        r |= 1;
    if (charsetMatches(pugl, ttpost_excs, TTPOST_NUM_EXPERT) ||
        charsetMatches(pugl, ttpost_exsubcs, TTPOST_NUM_EXPERTSUBSET))
        r |= 2;
    return r;
}

// ---- hinting decision ----------------------------------------------------------------------------

// Is a 'glyf' glyph (or one of its components) hinted? onPath marks the
// composites being followed, by store index; it is sized at the first
// composite (a simple glyph needs none).
static int32_t checkGlyfInstructions(UGL *pugl, int32_t index, std::vector<uint8_t> &onPath, int depth)
{
    if (index < 0 || (uint32_t)index >= pugl->nglyphs || depth > TTGLYF_MAX_DEPTH ||
        (!onPath.empty() && onPath[index]))
        return 0;
    const uint8_t *b;
    uint32_t l;
    if (uglIndexGlyfData(pugl, index, 0, &b, &l, nullptr) != 0 || !l)
        return 0;
    uint16_t ni = 0;
    if (SfntGetExtGlyphInstructions(b, l, &ni) && ni)
        return 1;
    if (SfntGetExtGlyphNumberOfContours(b, l) >= 0)
        return 0;
    // Component ids first: the bytes may be replaced by the components' own.
    std::vector<uint16_t> parts;
    for (const uint8_t *pp = SfntGetExtGlyphPartPtr(b, l, 0); pp; pp = SfntGetExtGlyphNextPart(b, l, pp))
        parts.push_back(SfntGetExtGlyphPartGID(pp));
    if (onPath.empty())
        onPath.assign(pugl->nglyphs, 0);
    onPath[index] = 1;
    int32_t r = 0;
    for (uint16_t g : parts)
        if ((r = checkGlyfInstructions(pugl, g, onPath, depth + 1)) != 0)
            break;
    onPath[index] = 0;
    return r;
}

int32_t uglIndexCheckGlyfDataInstructions(UGL *pugl, int32_t index)
{
    if (!uglIndexGlyphEntry(pugl, index))
        return 0;
    std::vector<uint8_t> onPath;
    return checkGlyfInstructions(pugl, index, onPath, 0);
}

int32_t uglIndexIsHinted(UGL *pugl, int32_t index)
{
    UGLGlyphEntry *e = uglIndexGlyphEntry(pugl, index);
    const UGLFont *t = uglTargetFid(pugl);
    if (!e || e->prwb || !e->fid || !t || e->fid->type != t->type)
        return 0;
    if (e->fid->type == UGL_FONT_RWS || e->fid->type == UGL_FONT_RWB)
        return 0;
    if (uglFidKxytype(e->fid) != uglTargetKxytype(pugl) || uglIndexFontBodysize(pugl, index) != uglTargetBodysize(pugl))
        return 0;
    if (e->fid->type == UGL_FONT_GLYF)
        return uglIndexCheckGlyfDataInstructions(pugl, index);
    if (uglIsFontTypeCff(e->fid->type))
        return cffrwStemCheck(static_cast<cffrwMemoryContext *>(e->fid->handle), e->gid);
    return 0;
}

int32_t uglIndexAutohint(UGL *pugl, int32_t index)
{
    UGLGlyphEntry *e = uglIndexGlyphEntry(pugl, index);
    if (!e || (pugl->opflags & UGL_WRITE_NOHINTS))
        return 0;
    if (e->prwb && rwb_autohinting(e->prwb))
        return 1;
    return (pugl->opflags & UGL_WRITE_AUTOHINT) && !uglIndexIsHinted(pugl, index) ? 1 : 0;
}

void uglSetSimpleAutohintingParameters(UGL *pugl, float bodysize, int32_t flags, float stemTolerance,
                                       float stemLength, float referenceSize)
{
    if (!pugl)
        return;
    const float f = referenceSize < 1 ? 1.0f : bodysize / referenceSize;
    pugl->ahp.flags = flags;
    pugl->ahp.bodysize = bodysize;
    pugl->ahp.stemtol = stemTolerance * f;
    pugl->ahp.stemlen = stemLength * f;
}

void uglEvalAutohintingGuidelines(UGL *pugl, float bodysize, const int32_t *keyGlyphs, float *heights)
{
    static int calls = 0;
    ttMessage("uglEvalAutohintingGuidelines() was called %d times.\n", ++calls);
    for (int i = 0; i < AutohintKeyCount; i++) {
        if (heights)
            heights[i] = 0;
        const int32_t g = keyGlyphs ? keyGlyphs[i] : -1;
        if (!uglIndexGlyphEntry(pugl, g))
            continue;
        rwb_data *o = uglIndexRwbDataAlloc(pugl, g, 0);
        if (!o)
            continue;
        float v = (i == 0 || i == 1 || i == 10) ? rwb_ymin(o) : rwb_ymax(o);
        const int32_t kh = rwb_kh(o, uglTargetBodysize(pugl));
        if (bodysize > 0 && kh > 0)
            v = v * bodysize / kh;
        pugl->ahp.fogl[i] = v;
        if (heights)
            heights[i] = v;
        uglIndexRwbDataCheckFree(pugl, g, &o);
    }
}

// ---- 'glyf' and 'loca' writing ---------------------------------------------------------------------

int32_t uglWriteGlyfData(UGL *pugl, uint32_t count, const int32_t *list, uint32_t flags, uint8_t **ppglyf,
                         uint32_t *pglyfLength, uint8_t **pploca, uint32_t *plocaLength, int16_t *plocaFormat,
                         uint16_t *punitsPerEm)
{
    put(ppglyf, (uint8_t *)nullptr);
    put(pglyfLength, 0u);
    put(pploca, (uint8_t *)nullptr);
    put(plocaLength, 0u);
    put(plocaFormat, (int16_t)-1);
    put(punitsPerEm, (uint16_t)0);
    if (!pugl || (list && count == 0)) {
        put(punitsPerEm, (uint16_t)(pugl ? uglTargetBodysize(pugl) : 1000));
        return 0;
    }
    const uint32_t n = list ? count : pugl->nglyphs;
    auto indexAt = [&](uint32_t i) { return list ? list[i] : (int32_t)i; };
    std::vector<int32_t> places;
    if (list && (flags & UGL_WRITE_STANDALONE)) {
        places.assign(pugl->nglyphs, -1);
        for (uint32_t i = n; i-- > 0;)
            if (list[i] >= 0 && (uint32_t)list[i] < pugl->nglyphs)
                places[(size_t)list[i]] = (int32_t)i;
        pugl->wpos = places.data();
        pugl->nwpos = (uint32_t)places.size();
    }
    SfntLocaTable loca;
    memset(&loca, 0, sizeof loca);
    loca.format = (flags & UGL_WRITE_LONGLOCA) ? 1 : 0;
    pugl->opflags = flags;
    clearUnfit(pugl);
    int32_t st = 0;
    uint64_t total = 0;
    // Without room to keep the glyphs made, each is made in both passes.
    UGLWriteKeep keep, *k = &keep;
    try {
        keep.glyphs.resize(n);
    } catch (const std::bad_alloc &) {
        k = nullptr;
    }
    pugl->keep = k;
    for (uint32_t i = 0; i < n && !st; i++) {
        const uint8_t *b;
        uint32_t l = 0;
        if (copyRefuses(pugl, indexAt(i)))
            st = UGL_GLYPH_UNFIT;
        else if ((st = keepGlyfData(pugl, k, i, indexAt(i), &b, &l)) != 0)
            ttMessage("evaluate glyph data size : uglIndexGlyfData(pugl,%u,...) failed with error code %d\n",
                   (unsigned)indexAt(i), (int)st);
        total += l;
    }
    if (!st && total > 0xFFFFFFF0ull)
        st = 2;
    uint8_t *glyf = nullptr;
    if (!st) {
        glyf = static_cast<uint8_t *>(malloc(total ? (size_t)total : 1));
        if (!glyf)
            st = 2;
    }
    if (!st) {
        loca.numLocations = n + 1;
        loca.locations = static_cast<uint32_t *>(zynmalloc((n + 1) * sizeof(uint32_t)));
        if (!loca.locations)
            st = 3;
    }
    uint32_t pos = 0;
    for (uint32_t i = 0; i < n && !st; i++) {
        const uint8_t *b;
        uint32_t l;
        if ((st = keptGlyfData(pugl, k, i, indexAt(i), &b, &l)) != 0) {
            ttMessage("write 'glyf' and 'loca' : uglIndexGlyfData(pugl,%u,...) failed with error code %d\n",
                   (unsigned)indexAt(i), (int)st);
            break;
        }
        if ((uint64_t)pos + l > total) {
            st = 2;
            break;
        }
        if (l)
            memcpy(glyf + pos, b, l);
        pos += l;
        loca.locations[i + 1] = pos;
    }
    uint8_t *locaBytes = nullptr;
    uint32_t locaLen = 0;
    if (!st)
        st = SfntIntExtLoca(&loca, &locaBytes, &locaLen);
    const int16_t format = loca.format;
    free(loca.locations);
    uglSetTmpData(pugl, nullptr, 0, 1);
    pugl->opflags = 0;
    pugl->wpos = nullptr;
    pugl->nwpos = 0;
    pugl->keep = nullptr;
    if (st) {
        free(glyf);
        free(locaBytes);
        return st;
    }
    if (ppglyf)
        *ppglyf = glyf;
    else
        free(glyf);
    put(pglyfLength, pos);
    if (pploca)
        *pploca = locaBytes;
    else
        free(locaBytes);
    put(plocaLength, locaLen);
    put(plocaFormat, format);
    put(punitsPerEm, (uint16_t)uglTargetBodysize(pugl));
    return 0;
}

int32_t uglIntExtGlyfData(UGL *pugl, uint32_t flags, uint8_t **ppglyf, uint32_t *pglyfLength, uint8_t **pploca,
                          uint32_t *plocaLength, int16_t *plocaFormat, uint16_t *punitsPerEm)
{
    return uglWriteGlyfData(pugl, 0, nullptr, flags, ppglyf, pglyfLength, pploca, plocaLength, plocaFormat,
                            punitsPerEm);
}

int32_t uglLoadGlyfIntern(UGL *pugl, int32_t index, SfntGlyph *pglyph)
{
    if (!pglyph)
        return 1;
    memset(pglyph, 0, sizeof *pglyph);
    const uint8_t *b;
    uint32_t l;
    int32_t st = uglIndexGlyfData(pugl, index, 1, &b, &l, nullptr);
    if (st)
        return st;
    return ttglyfInit(pglyph, b, l);
}

int32_t uglLoadGlyfLocation(UGL *pugl, int32_t index, uint32_t *poffset, uint32_t *plength)
{
    const uint8_t *b;
    uint32_t l = 0, off = 0;
    int32_t st = uglIndexGlyfData(pugl, index, 1, &b, &l, &off);
    put(poffset, off);
    put(plength, l);
    return st;
}

// ---- 'CFF ' writing -------------------------------------------------------------------------------

// The source glyph record of a CFF glyph, read without running its
// charstring; null when the glyph cannot be found.
static int infoBeg(abfGlyphCallbacks *cb, abfGlyphInfo *info)
{
    cb->direct_ctx = info;
    return ABF_SKIP_RET;
}

static const abfGlyphInfo *sourceInfo(cffrwMemoryContext *ctx, int32_t gid)
{
    if (!ctx || gid < 0 || gid > 0xFFFF)
        return nullptr;
    abfGlyphCallbacks cb;
    memset(&cb, 0, sizeof cb);
    cb.beg = infoBeg;
    cffrwSetGlyphCallbacks(ctx, &cb);
    abfGlyphCallbacks *g = cffrwGlyphCallbacks(ctx);
    if (cfrGetGlyphByTag(cffrwReadContext(ctx), (uint16_t)gid, g) != 0)
        return nullptr;
    return static_cast<const abfGlyphInfo *>(g->direct_ctx);
}

// Begin callback of a glyph written from the store: the writer receives the
// entry's own glyph info in place of the source's.
static int uglCfwGlyphBeg(abfGlyphCallbacks *cb, abfGlyphInfo *)
{
    UGL *pugl = static_cast<UGL *>(cb->indirect_ctx);
    if (!uglIndexGlyphEntry(pugl, pugl ? pugl->windex : -1) || !pugl->winfo)
        return ABF_FAIL_RET;
    return cfwGlyphCallbacks.beg(cb, &pugl->winfo[pugl->windex]);
}

// The hints of the group containing point p, searched from the current group
// on, sent when the group changes; vertical edges are measured from the
// outline's smallest x (mended: placed at it, not at the side bearing's shift alone).
static void sendHintGroup(const Autohint_T1_Hints *h, abfGlyphCallbacks *cb, int32_t p, int32_t *cur, float s,
                          float xshift)
{
    if (!h || !cb->stem || h->hint_group_count <= 0)
        return;
    int32_t ng = std::min<int32_t>(h->hint_group_count, AUTOHINT_T1_MAX);
    int32_t g = *cur < 0 ? 0 : *cur;
    for (; g < ng; ++g)
        if (h->istart[g] <= p && p < h->iend[g])
            break;
    if (g >= ng || g == *cur)
        return;
    bool first = true;
    for (int32_t i = 0; i < h->hint_count && i < AUTOHINT_T1_MAX; ++i) {
        if (h->hintgroup[i] != g)
            continue;
        int flags = h->hinttype[i] == 2 ? ABF_VERT_STEM : 0;
        if (first && *cur >= 0)
            flags |= ABF_NEW_HINTS;
        first = false;
        // Edges on the integer grid: the hints were found at body 15000.
        float sh = h->hinttype[i] == 2 ? xshift : 0;
        cb->stem(cb, flags, std::round((float)h->hintabs[i] * s + sh), std::round((float)h->hintrel[i] * s + sh));
    }
    *cur = g;
}

int32_t uglGetRwbGlyph(rwb_data *prwb, abfGlyphCallbacks *cb, abfGlyphInfo *info, const Autohint_T1_Hints *hints)
{
    if (!prwb || !cb || !cb->beg)
        return 1;
    const int32_t n = rwb_zqtot(prwb);
    const float dx = n > 0 ? (float)(rwb_lsb(prwb) - rwb_xmin(prwb)) : 0.f;
    const int32_t kh = rwb_kh(prwb, 1000);
    const float hs = kh < 1 ? 1.f : (float)kh / 1000.f, xshift = n > 0 ? (float)rwb_xmin(prwb) + dx : 0.f;
    int32_t group = -1;
    const int r = cb->beg(cb, info);
    if (r == ABF_QUIT_RET || r == ABF_FAIL_RET)
        return 1;
    if (r >= ABF_SKIP_RET)
        return 0;
    if (cb->width)
        cb->width(cb, (float)rwb_twid(prwb));
    if (r == ABF_CONT_RET && n > 0) {
        const int16_t *k = rwb_k(prwb);
        const float *x = rwb_x(prwb), *y = rwb_y(prwb);
        float sx = 0, sy = 0; // start of the contour: CFF closes contours itself
        for (int32_t i = 0; i < n;) {
            const bool curve = k[i] == 14 && i + 2 < n && k[i + 1] == 14 && k[i + 2] != 14;
            sendHintGroup(hints, cb, curve ? i + 2 : i, &group, hs, xshift);
            if (k[i] == 12) {
                if (i + 1 < n && k[i + 1] != 12) {
                    cb->move(cb, x[i] + dx, y[i]);
                    sx = x[i], sy = y[i];
                }
                i++;
            } else if (i == 0) {
                cb->move(cb, x[i] + dx, y[i]);
                sx = x[i], sy = y[i];
                i++;
            } else if ((i + 1 == n || k[i + 1] == 12) && x[i] == sx && y[i] == sy) {
                i++; // the closing line back to the start
            } else if (curve) {
                cb->curve(cb, x[i] + dx, y[i], x[i + 1] + dx, y[i + 1], x[i + 2] + dx, y[i + 2]);
                i += 3;
            } else {
                cb->line(cb, x[i] + dx, y[i]);
                i++;
            }
        }
    }
    if (cb->end)
        cb->end(cb);
    return 0;
}

// Left extreme of the path sent through glyph callbacks (direct context a
// double, +inf before the first point): on-curve points and the x extremes
// of every cubic.
static int lsbBeg(abfGlyphCallbacks *, abfGlyphInfo *)
{
    return ABF_CONT_RET;
}

static void lsbWidth(abfGlyphCallbacks *, float) {}

static void lsbPoint(abfGlyphCallbacks *cb, float x, float)
{
    double *m = static_cast<double *>(cb->direct_ctx);
    *m = std::min(*m, (double)x);
}

static void lsbCurve(abfGlyphCallbacks *cb, float x1, float, float x2, float, float x3, float)
{
    double *m = static_cast<double *>(cb->direct_ctx);
    const double x0 = cb->indirect_ctx ? *static_cast<double *>(cb->indirect_ctx) : x1;
    *m = std::min(*m, (double)x3);
    // x(t) = a t^2 + b t + c is the derivative's form (over 3).
    const double a = -x0 + 3.0 * x1 - 3.0 * x2 + x3, b = 2.0 * (x0 - 2.0 * x1 + x2), c = x1 - x0;
    auto at = [&](double t) {
        if (t > 0 && t < 1) {
            const double u = 1 - t;
            *m = std::min(*m, u * u * u * x0 + 3 * u * u * t * x1 + 3 * u * t * t * x2 + t * t * t * x3);
        }
    };
    if (std::fabs(a) < 1e-12) {
        if (std::fabs(b) > 1e-12)
            at(-c / b);
    } else {
        const double d = b * b - 4 * a * c;
        if (d >= 0) {
            at((-b + std::sqrt(d)) / (2 * a));
            at((-b - std::sqrt(d)) / (2 * a));
        }
    }
}

int32_t uglIndexWrittenLsb(UGL *pugl, int32_t index, int32_t *plsb)
{
    put(plsb, (int32_t)0);
    UGLGlyphEntry *e = uglIndexGlyphEntry(pugl, index);
    if (!e || !plsb)
        return 1;
    const uint32_t t = uglTargetFontType(pugl);
    if (t == UGL_FONT_GLYF) {
        SfntGlyph g;
        const int32_t st = uglLoadGlyfIntern(pugl, index, &g);
        if (!st && g.glyphHeader.numberOfContours != 0)
            *plsb = g.glyphHeader.xMin;
        ttglyfExit(&g);
        return st;
    }
    if (!uglIsFontTypeCff(t))
        return 1;
    if (!e->prwb) {
        *plsb = e->lsb;
        return 0;
    }
    // The walk of the writer, with the start of each curve tracked.
    struct Walk {
        abfGlyphCallbacks cb;
        double min = HUGE_VAL, last = 0;
    } w;
    memset(&w.cb, 0, sizeof w.cb);
    w.cb.direct_ctx = &w.min;
    w.cb.indirect_ctx = &w.last;
    w.cb.beg = lsbBeg;
    w.cb.width = lsbWidth;
    w.cb.move = [](abfGlyphCallbacks *cb, float x, float y) {
        lsbPoint(cb, x, y);
        *static_cast<double *>(cb->indirect_ctx) = x;
    };
    w.cb.line = w.cb.move;
    w.cb.curve = [](abfGlyphCallbacks *cb, float x1, float y1, float x2, float y2, float x3, float y3) {
        lsbCurve(cb, x1, y1, x2, y2, x3, y3);
        *static_cast<double *>(cb->indirect_ctx) = x3;
    };
    abfGlyphInfo info;
    memset(&info, 0, sizeof info);
    if (uglGetRwbGlyph(e->prwb, &w.cb, &info, nullptr) != 0)
        return 2;
    if (w.min != HUGE_VAL)
        *plsb = (int32_t)std::floor(w.min);
    return 0;
}

// A three-letter prefix and a number as snprintf's "%s%d" makes it into buf:
// the writes of a CID-keyed font's glyphs by name make one for each glyph,
// so the usual case (room for any number) is written directly.
static const char *numberedName(char *buf, size_t size, const char *prefix, int32_t v)
{
    if (size < 3 + 11 + 1) {
        snprintf(buf, size, "%s%d", prefix, (int)v);
        return buf;
    }
    memcpy(buf, prefix, 3);
    *std::to_chars(buf + 3, buf + size - 1, v).ptr = '\0';
    return buf;
}

// The name of the glyph at index in a name-keyed write, si its source's
// glyph info (null without one): its own name, its name-keyed source's,
// else one made into buf from the source's CID or the index. The entry
// keeps no made name: a write (a save, an export, a copy) changes nothing
// in the store, and such a glyph stays named by where it is.
static const char *writtenName(const UGLGlyphEntry *e, const abfGlyphInfo *si, int32_t index, char *buf,
                               size_t size)
{
    if (e->name)
        return e->name;
    if (si && !(si->flags & ABF_GLYPH_CID))
        return si->gname.ptr;
    return numberedName(buf, size, si ? "CID" : "GID", si ? (int32_t)si->cid : index);
}

const char *uglCffWrittenName(UGL *pugl, int32_t index, char *buf, size_t size)
{
    const UGLGlyphEntry *e = uglIndexGlyphEntry(pugl, index);
    if (!e || !buf || size == 0)
        return nullptr;
    return writtenName(e, e->name ? nullptr : sourceInfo(cffOf(e->fid), e->gid), index, buf, size);
}

static int32_t uglWriteCffGlyph(UGL *pugl, int32_t index, cffrwMemoryContext *tctx)
{
    UGLGlyphEntry *e = uglIndexGlyphEntry(pugl, index);
    if (!e || !pugl->winfo)
        return 4;
    cffrwMemoryContext *sctx = cffOf(e->fid);
    if (editedUnfit(pugl, index, e))
        return UGL_GLYPH_UNFIT;
    // 1. The autohinted outline with its hints, the edited outline, a drawn
    // outline, or pass-through. A failed autohint writes the glyph without hints.
    rwb_data *o = nullptr;
    Autohint_T1_Hints *ah = nullptr;
    uglIndexRwbDataT1HintsAlloc(pugl, index, &o, &ah);
    if (!o)
        o = e->prwb;
    bool own = o && o != e->prwb;
    if (!o && (!sctx || uglIndexFontBodysize(pugl, index) != uglTargetBodysize(pugl))) {
        o = uglIndexRwbDataAlloc(pugl, index, UGL_DRAW_ANCHORS);
        own = o != nullptr;
    }
    pugl->windex = index;
    // 3. The glyph's info.
    const abfGlyphInfo *si = o ? nullptr : sourceInfo(sctx, e->gid);
    if (o && sctx && !e->name)
        si = sourceInfo(sctx, e->gid);
    abfGlyphInfo &gi = pugl->winfo[index];
    int32_t st = 0;
    // The name made for a glyph that has none, for this glyph's writing only.
    char made[32];
    if (pugl->opflags & UGL_WRITE_CID) {
        int32_t cid = uglCidOfName(e->name);
        if (cid < 0 && si && !(si->flags & ABF_GLYPH_CID))
            cid = uglCidOfName(si->gname.ptr);
        if (cid < 0 && si && (si->flags & ABF_GLYPH_CID))
            cid = si->cid;
        if (cid < 0 || cid > 0xFFFF) {
            st = 1;
        } else {
            int32_t fd = e->ifd != -1 ? e->ifd : si && (si->flags & ABF_GLYPH_CID) ? si->iFD : 0;
            const int32_t nfd = cffrwNumberOfFontDicts(tctx);
            if (fd > nfd - 1)
                fd = nfd - 1;
            if (fd < 0)
                fd = 0;
            gi.cid = (uint16_t)cid;
            gi.iFD = (uint8_t)fd;
            gi.flags |= ABF_GLYPH_CID;
        }
    } else {
        gi.gname.ptr = const_cast<char *>(writtenName(e, si, index, made, sizeof made));
        gi.gname.impl = -1;
        gi.flags &= (uint16_t)~ABF_GLYPH_CID;
    }
    // 4. The writer's callbacks, with the entry's info at the begin.
    abfGlyphCallbacks cb = cfwGlyphCallbacks;
    cb.direct_ctx = cffrwWriteContext(tctx);
    cb.indirect_ctx = pugl;
    cb.beg = uglCfwGlyphBeg;
    if (pugl->opflags & UGL_WRITE_NOHINTS) {
        cb.stem = nullptr;
        cb.flex = nullptr;
    }
    // The outline as the table holds it, or refused.
    char why[sizeof pugl->wfault];
    if (!st && o)
        if (const char *w = uglOutlineUnfit(o, uglTargetFontType(pugl), why, sizeof why)) {
            noteUnfit(pugl, index, w);
            st = UGL_GLYPH_UNFIT;
        }
    // 5. Send it.
    if (!st) {
        if (o) {
            if (uglGetRwbGlyph(o, &cb, &gi, (pugl->opflags & UGL_WRITE_NOHINTS) ? nullptr : ah) != 0)
                st = 2;
        } else if (sctx) {
            cffrwSetGlyphCallbacks(sctx, &cb);
            int r = cfrGetGlyphByTag(cffrwReadContext(sctx), (uint16_t)e->gid, cffrwGlyphCallbacks(sctx));
            if (r) {
                ttMessage("[ERROR] %s\n", cfrErrStr(r));
                st = 3;
            }
        } else {
            st = 4;
        }
    }
    pugl->windex = -1;
    if (gi.gname.ptr == made)
        gi.gname.ptr = nullptr; // the writer took its copy at the glyph's begin
    autohint_free_t1_hints(&ah);
    if (own)
        uglIndexRwbDataCheckFree(pugl, index, &o);
    return st;
}

// The predefined encoding (0 Standard, 1 Expert) that gives the store's
// codes by the names the glyphs have in their source fonts, -1 none. A font
// read with one keeps it while every code the store holds is that of its
// glyph's source name: the encoding codes by name, so renamed, removed and
// pasted glyphs are coded as readers of the saved font find them (the first
// glyph of a name), and no custom encoding with supplements, which many
// readers refuse, comes from a rename or a paste. Any other font takes one
// only when it gives exactly the store's codes.
static int32_t predefinedEncoding(UGL *pugl)
{
    const UGLFont *tf = uglTargetFid(pugl);
    const int32_t read = tf && tf->type == UGL_FONT_CFF ? cfrEncodingId(cffrwReadContext(cffOf(tf))) : -1;
    auto sourceName = [&](uint32_t i) -> const char * {
        const UGLGlyphEntry &e = storeEntries(pugl)[i];
        const abfGlyphInfo *si = e.fid && e.fid->type == UGL_FONT_CFF ? sourceInfo(cffOf(e.fid), e.gid) : nullptr;
        return si ? si->gname.ptr : nullptr;
    };
    std::unordered_map<std::string, int32_t> byName;
    for (uint32_t i = 1; i < pugl->nglyphs; i++)
        if (const char *n = sourceName(i))
            byName.emplace(n, (int32_t)i);
    const char *const *tabs[2] = {ttpost_stdenc, ttpost_expenc};
    for (int t = 0; t < 2; t++) {
        bool same = true;
        for (int c = 0; c < 256 && same; c++) {
            const int32_t g = pugl->encoding[c] >= 0 && (uint32_t)pugl->encoding[c] < pugl->nglyphs ? pugl->encoding[c] : -1;
            if (read == t) {
                const char *n = g > 0 ? sourceName((uint32_t)g) : nullptr;
                same = g < 0 || (n && tabs[t][c] && !strcmp(n, tabs[t][c]));
                continue;
            }
            auto it = tabs[t][c] ? byName.find(tabs[t][c]) : byName.end();
            same = g == (it != byName.end() ? it->second : -1);
        }
        if (same)
            return t;
    }
    return -1;
}

namespace {
UGLPollProc pollProc = nullptr;
void *pollContext = nullptr;

// The host's poll at every 256th glyph of n: true ends the loop.
bool pollAt(uint32_t i, uint32_t n)
{
    return pollProc && (i & 255) == 0 && pollProc(pollContext, n ? double(i) / n : 1.0) != 0;
}
} // namespace

void uglSetPoll(UGLPollProc poll, void *ctx)
{
    pollProc = poll;
    pollContext = poll ? ctx : nullptr;
}

int32_t uglWriteCff(UGL *pugl, uint32_t count, const int32_t *list, uint32_t flags, uint8_t **ppbytes,
                    uint32_t *plength)
{
    static char notnotdef[] = ".not.notdef";
    static char notdefName[] = ".notdef";
    put(ppbytes, (uint8_t *)nullptr);
    put(plength, 0u);
    cffrwMemoryContext *tctx = uglMemoryContext(pugl);
    if (!tctx || !cffrwTopDict(tctx) || !ppbytes || !plength)
        return 1;
    if (list && count == 0)
        return 0;
    const uint32_t n = list ? count : pugl->nglyphs;
    auto indexAt = [&](uint32_t i) { return list ? list[i] : (int32_t)i; };
    flags &= ~(uint32_t)UGL_WRITE_CID;
    if (uglTargetFontType(pugl) == UGL_FONT_CFFCID && !(flags & UGL_WRITE_STANDALONE))
        flags |= UGL_WRITE_CID;
    pugl->opflags = flags;
    // 2. Fresh glyph infos, held for this write only (megabytes for a CJK
    // font: in huge pages).
    std::vector<abfGlyphInfo, ctlLargeAllocator<abfGlyphInfo>> infos(pugl->nglyphs);
    struct Held {
        UGL *p;
        ~Held() { p->winfo = nullptr; }
    } held{pugl};
    pugl->winfo = infos.data();
    for (uint32_t i = 0; i < n; i++) {
        if (uglIndexGlyphEntry(pugl, indexAt(i))) {
            abfGlyphInfo &gi = pugl->winfo[indexAt(i)];
            abfInitGlyphInfo(&gi);
            gi.tag = (uint16_t)i;
        }
    }
    // 3. Codes of a name-keyed target.
    if (!(flags & (UGL_WRITE_CID | UGL_WRITE_STANDALONE))) {
        std::vector<uint8_t> written(pugl->nglyphs, 0);
        for (uint32_t i = 0; i < n; i++)
            if (uglIndexGlyphEntry(pugl, indexAt(i)))
                written[indexAt(i)] = 1;
        int pool = 0;
        for (int c = 0; c < 256; c++) {
            int32_t g = pugl->encoding[c];
            if (g < 0 || (uint32_t)g >= pugl->nglyphs || !written[g])
                continue;
            abfEncoding *enc = &pugl->winfo[g].encoding;
            if (enc->code == ABF_GLYPH_UNENC) {
                enc->code = c;
                continue;
            }
            bool have = false;
            abfEncoding *last = enc;
            for (abfEncoding *p = enc; p; p = p->next) {
                have = have || p->code == c;
                last = p;
            }
            if (have || pool >= 256)
                continue;
            abfEncoding *add = &pugl->encpool[pool++];
            add->next = nullptr;
            add->code = c;
            last->next = add;
        }
    }
    // 4. Every CFF source starts afresh.
    for (uint32_t f = 0; f < pugl->nfonts; f++)
        if (cffrwMemoryContext *c = cffOf(&pugl->fonts[f])) {
            cffrwUnloadGlyphInfo(c);
            cfrResetGlyphs(cffrwReadContext(c));
        }
    cfwCtx w = cffrwWriteContext(tctx);
    int32_t st = 0;
    clearUnfit(pugl);
    int e = cfwBegSet(w, 0x70 | ((flags & UGL_WRITE_SUBRIZE) ? CFW_SUBRIZE : 0));
    if (!e)
        e = cfwBegFont(w, nullptr);
    if (!e && !list && !(flags & (UGL_WRITE_CID | UGL_WRITE_STANDALONE))) {
        const int32_t p = predefinedEncoding(pugl);
        if (p >= 0)
            e = cfwSetEncoding(w, p);
    }
    if (e) {
        ttMessage("[ERROR] %s\n", cfwErrStr(e));
        pugl->opflags = 0;
        return e;
    }
    char *parked = nullptr;
    bool parkedSet = false;
    abfTopDict fresh;
    abfFontDict freshFd;
    const bool standalone = (flags & UGL_WRITE_STANDALONE) != 0;
    if (standalone && pugl->nglyphs) {
        parked = storeEntries(pugl)[0].name;
        parkedSet = true;
        uglSetTmpData(pugl, reinterpret_cast<uint8_t *>(parked), parked ? (uint32_t)strlen(parked) + 1 : 0, 1);
        storeEntries(pugl)[0].name = notnotdef;
    }
    if (standalone) {
        abfGlyphInfo nd;
        abfInitGlyphInfo(&nd);
        nd.gname.ptr = notdefName;
        abfGlyphCallbacks cb = cfwGlyphCallbacks;
        cb.direct_ctx = w;
        if (cb.beg(&cb, &nd) == ABF_CONT_RET) {
            cb.width(&cb, 1000);
            cb.end(&cb);
        }
    }
    // 7. The glyphs; the writer refuses a glyph whose charstring numbers
    // (steps between points, stem edges) no charstring number holds.
    for (uint32_t i = 0; i < n && !st; i++) {
        if (pollAt(i, n)) {
            st = UGL_CANCELLED;
            break;
        }
        if (copyRefuses(pugl, indexAt(i)))
            st = UGL_GLYPH_UNFIT;
        else if ((st = uglWriteCffGlyph(pugl, indexAt(i), tctx)) != 0)
            ttMessage("write cff glyphs : uglWriteCffGlyph(pugl,%u) failed with error code %d\n", (unsigned)indexAt(i),
                   (int)st);
        else if (cfwFailedGlyph(w) >= 0) {
            noteUnfit(pugl, indexAt(i),
                      "a step between two of its points, or a stem edge, is not finite or beyond the 16.16 range "
                      "of a charstring number");
            st = UGL_GLYPH_UNFIT;
        }
    }
    // 8. The dictionaries.
    abfTopDict *top = cffrwTopDict(tctx);
    if (standalone) {
        fresh.FDArray.cnt = 1;
        fresh.FDArray.array = &freshFd;
        abfInitAllDicts(&fresh);
        freshFd.FontName.ptr = const_cast<char *>("UGLGlyphRepository");
        freshFd.FontName.impl = -1;
        const int32_t b = uglTargetBodysize(pugl);
        if (b >= 1 && b != 1000) {
            freshFd.FontMatrix.cnt = 6;
            double m[6] = {1.0 / b, 0, 0, 1.0 / b, 0, 0};
            for (int k = 0; k < 6; k++)
                freshFd.FontMatrix.array[k] = m[k];
        }
        top = &fresh;
    }
    e = cfwEndFont(w, top);
    if (e && !st) {
        ttMessage("[ERROR] %s\n", cfwErrStr(e));
        st = e;
        // A width whose difference from the nominal width no charstring
        // number holds: the glyph at that place of the glyphs sent.
        const int32_t at = cfwFailedGlyph(w) - (standalone ? 1 : 0);
        if (e == cfwErrGlyphNumber && at >= 0 && (uint32_t)at < n) {
            noteUnfit(pugl, indexAt((uint32_t)at),
                      "its advance width differs from the font's nominal width by more than a charstring number "
                      "holds");
            st = UGL_GLYPH_UNFIT;
        }
    }
    if (!e) {
        e = cfwEndSet(w);
        if (e && !st) {
            ttMessage("[ERROR] %s\n", cfwErrStr(e));
            st = e;
        }
    }
    uint8_t *out = nullptr;
    uint32_t len = 0;
    if (!st)
        st = cffrwFinishDestination(tctx, &out, &len);
    else {
        const uint8_t *x;
        uint8_t *own = nullptr;
        cffrwMemoryStreamDetach(cffrwWriteStream(tctx), &x, &own, nullptr);
        free(own);
    }
    // 10. Back as before.
    if (parkedSet) {
        storeEntries(pugl)[0].name = parked;
        uglSetTmpData(pugl, nullptr, 0, 0);
    }
    pugl->opflags = 0;
    pugl->windex = -1;
    if (st) {
        free(out);
        return st;
    }
    *ppbytes = out;
    *plength = len;
    return 0;
}

// The target written as the bytes it was read from with the charstrings of
// its edited glyphs replaced: when the caller says its dictionaries are as
// read (UGL_WRITE_DICTS_AS_READ), every glyph is the target's own at its
// own place, under its own name, font dictionary and code, and the write
// hints, strips or subroutinizes no glyph it does not make. The edited
// glyphs are written as a stand-alone font first, whose charstrings then go
// in. 0 done, UGL_GLYPH_UNFIT (an edited glyph the table cannot hold), -1
// when the whole font must be written.
static int32_t patchCff(UGL *pugl, uint32_t flags, uint8_t **ppbytes, uint32_t *plength)
{
    if (!(flags & UGL_WRITE_DICTS_AS_READ) ||
        (flags & (UGL_WRITE_AUTOHINT | UGL_WRITE_SUBRIZE | UGL_WRITE_NOHINTS | UGL_WRITE_STANDALONE)))
        return -1;
    flags &= ~(uint32_t)UGL_WRITE_DICTS_AS_READ;
    UGLFont *tf = uglTargetFid(pugl);
    cffrwMemoryContext *sctx = tf && uglIsFontTypeCff(tf->type) ? cffOf(tf) : nullptr;
    if (!sctx || pugl->nglyphs == 0 || pugl->nglyphs != cffrwNumberOfGlyphs(sctx) ||
        uglIndexFontBodysize(pugl, 0) != uglTargetBodysize(pugl))
        return -1;
    const bool cid = tf->type == UGL_FONT_CFFCID;
    std::vector<int32_t> list;
    for (uint32_t i = 0; i < pugl->nglyphs; i++) {
        const UGLGlyphEntry &e = storeEntries(pugl)[i];
        if (e.fid != tf || e.gid != (int32_t)i)
            return -1;
        if (e.name || e.ifd != -1) {
            const abfGlyphInfo *si = sourceInfo(sctx, e.gid);
            if (!si)
                return -1;
            if (e.name && (cid || (si->flags & ABF_GLYPH_CID) || !si->gname.ptr || strcmp(e.name, si->gname.ptr)))
                return -1;
            if (e.ifd != -1 && (!cid || e.ifd != si->iFD))
                return -1;
        }
        if (e.prwb)
            list.push_back((int32_t)i);
    }
    if (!cid) {
        int32_t read[256];
        for (int32_t &c : read)
            c = -1;
        EncScan s{read};
        abfGlyphCallbacks cb;
        memset(&cb, 0, sizeof cb);
        cb.direct_ctx = &s;
        cb.beg = encBeg;
        cffrwSetGlyphCallbacks(sctx, &cb);
        for (uint32_t g = 0; g < pugl->nglyphs; g++)
            cfrGetGlyphByTag(cffrwReadContext(sctx), (uint16_t)g, cffrwGlyphCallbacks(sctx));
        if (memcmp(read, pugl->encoding, sizeof read) != 0)
            return -1;
    }
    uint8_t *donor = nullptr;
    uint32_t donorLength = 0;
    if (!list.empty()) {
        const int32_t st = uglWriteCff(pugl, (uint32_t)list.size(), list.data(), flags | UGL_WRITE_STANDALONE, &donor,
                                       &donorLength);
        if (st == UGL_GLYPH_UNFIT)
            return st;
        if (st != 0)
            return -1;
    }
    // The stand-alone font starts with its own .notdef.
    std::vector<uint32_t> gids(list.begin(), list.end()), from(list.size());
    for (size_t i = 0; i < from.size(); i++)
        from[i] = (uint32_t)i + 1;
    static const uint8_t none[4] = {0, 0, 0, 0};
    uint8_t *out = nullptr;
    uint32_t len = 0;
    const int r = cfrPatchCharstrings(cffrwReadContext(sctx), donor ? donor : none, donor ? donorLength : 0,
                                      (uint32_t)gids.size(), gids.data(), from.data(), &out, &len);
    free(donor);
    if (r != cfrSuccess) {
        free(out);
        return -1;
    }
    *ppbytes = out;
    *plength = len;
    return 0;
}

int32_t uglIntExtCff(UGL *pugl, uint32_t flags, uint8_t **ppbytes, uint32_t *plength)
{
    put(ppbytes, (uint8_t *)nullptr);
    put(plength, 0u);
    if (pugl && ppbytes && plength) {
        const int32_t st = patchCff(pugl, flags, ppbytes, plength);
        if (st != -1)
            return st;
    }
    return uglWriteCff(pugl, 0, nullptr, flags & ~(uint32_t)UGL_WRITE_DICTS_AS_READ, ppbytes, plength);
}

// The parameters' lines, sent before every glyph a run hints: the texts
// are made again only when the parameters change.
static void printAutohintParams(const AutohintParams &p)
{
    static AutohintParams last;
    static bool made = false;
    static std::string head, keys[AutohintKeyCount];
    if (!made || memcmp(&last, &p, sizeof p) != 0) {
        char buf[512];
        snprintf(buf, sizeof buf, "flags = 0x%08x, stemtol = %g, stemlen = %g, bodysize = %g\nguidelines: ",
                 (unsigned)p.flags, p.stemtol, p.stemlen, p.bodysize);
        head = buf;
        for (int i = 0; i < AutohintKeyCount; i++) {
            snprintf(buf, sizeof buf, "%g ", p.fogl[i]);
            keys[i] = buf;
        }
        memcpy(&last, &p, sizeof p);
        made = true;
    }
    ttMessageAt(0, kTTNoOffset, head.c_str());
    for (int i = 0; i < AutohintKeyCount; i++)
        ttMessageAt(0, kTTNoOffset, keys[i].c_str());
    ttMessageAt(0, kTTNoOffset, "\n");
}

// The outline to autohint: a copy of the edited one or the drawn one.
static rwb_data *autohintOutline(UGL *pugl, int32_t index, int drawFlags)
{
    UGLGlyphEntry *e = uglIndexGlyphEntry(pugl, index);
    rwb_data *o = e->prwb ? rwb_dup(e->prwb) : uglIndexRwbDataAlloc(pugl, index, drawFlags);
    if (o)
        ttMessage(e->prwb ? "single glyph or font autohinting for glyph %u, zqtot = %ld\n"
                       : "font autohinting for glyph %u, zqtot = %ld\n",
               (unsigned)index, (long)rwb_zqtot(o));
    return o;
}

// Contours of a lone start point (a CFF moveto without drawing) are not
// written (uglGetRwbGlyph skips them), so the copy to be hinted and written
// goes without them and the hint groups count the points written.
static int32_t dropLoneStartPoints(rwb_data *o)
{
    const int32_t n = rwb_zqtot(o);
    const int16_t *k = rwb_k(o);
    const float *x = rwb_x(o), *y = rwb_y(o);
    std::vector<int16_t> kk;
    std::vector<float> xx, yy;
    for (int32_t i = 0; i < n; ++i) {
        if (k[i] == 12 && (i + 1 == n || k[i + 1] == 12))
            continue;
        kk.push_back(k[i]);
        xx.push_back(x[i]);
        yy.push_back(y[i]);
    }
    if ((int32_t)kk.size() == n)
        return 0;
    return rwb_copy_kxy(o, (int32_t)kk.size(), kk.data(), xx.data(), yy.data());
}

int32_t uglIndexRwbDataT1HintsAlloc(UGL *pugl, int32_t index, rwb_data **ppo, Autohint_T1_Hints **ppah)
{
    static int calls = 0;
    put(ppah, (Autohint_T1_Hints *)nullptr);
    UGLGlyphEntry *e = uglIndexGlyphEntry(pugl, index);
    put(ppo, e ? e->prwb : (rwb_data *)nullptr);
    if (!e || !ppo || !ppah || uglTargetKxytype(pugl) != RWBS_KXY_BE || !uglIndexAutohint(pugl, index))
        return 0;
    int32_t st = 0;
    Autohint_T1_Hints *ah = autohint_alloc_t1_hints();
    rwb_data *o = nullptr;
    if (!ah)
        st = 1;
    if (!st && (!(o = autohintOutline(pugl, index, UGL_DRAW_ANCHORS)) || dropLoneStartPoints(o) != 0))
        st = 2;
    const int32_t kh = o ? rwb_kh(o, uglTargetBodysize(pugl)) : 0;
    // The outline as it is written: the hints are found on a copy at body
    // 15000, whose way back in floating point would leave the coordinates and
    // the width off the grid (151.00006).
    rwb_data *keep = !st ? rwb_dup(o) : nullptr;
    if (!st && !keep)
        st = 2;
    if (!st && uglConvertOutline(o, 15000, RWBS_KXY_BE) != 0)
        st = 3;
    if (!st) {
        ttMessage("autohint(%u) was called %d times.\n", (unsigned)index, ++calls);
        printAutohintParams(pugl->ahp);
        if (rwb_zqtot(o) > 0) {
            float body = 15000;
            if (autohint(rwb_head(o), rwb_khead(o), rwb_lkhead(o), rwb_k(o), rwb_x(o), rwb_y(o), &body, &pugl->ahp,
                         ah) != 0)
                st = 4;
            else
                ttMessage("autohint(%u) : (*ppah)->hint_count = %ld\n", (unsigned)index, (long)ah->hint_count);
        }
    }
    if (!st && uglConvertOutline(o, kh, RWBS_KXY_BE) != 0)
        st = 5;
    if (!st) {
        // The autohinter leaves the points as they are: the outline before the
        // round trip is the one written.
        rwb_free(&o);
        o = keep;
        keep = nullptr;
    }
    rwb_free(&keep);
    if (st) {
        autohint_free_t1_hints(&ah);
        rwb_free(&o);
        static const char *const kSteps[] = {"", "out of memory for the hints", "the outline cannot be made",
                                             "the outline cannot be scaled", "the autohinter found no hints",
                                             "the outline cannot be scaled back"};
        ttMessage("[WARNING] The hints of glyph %u cannot be made, error code %d (%s).\n", (unsigned)index, (int)st,
                  st > 0 && st <= 5 ? kSteps[st] : "unknown status");
        return st;
    }
    *ppo = o;
    *ppah = ah;
    return 0;
}

void uglIndexRwbDataT1HintsFree(UGL *pugl, int32_t index, rwb_data **ppo, Autohint_T1_Hints **ppah)
{
    autohint_free_t1_hints(ppah);
    if (ppo && *ppo)
        uglIndexRwbDataCheckFree(pugl, index, ppo);
}

int32_t uglLoadStemInfo(UGL *pugl, int32_t index, abfStem **ppstems)
{
    if (!ppstems)
        return 0;
    *ppstems = nullptr;
    UGLGlyphEntry *e = uglIndexGlyphEntry(pugl, index);
    if (!e)
        return 0;
    // Autohinted: the hinted outline sent through the stem passes.
    if (uglTargetKxytype(pugl) == RWBS_KXY_BE && uglIndexAutohint(pugl, index)) {
        rwb_data *o = nullptr;
        Autohint_T1_Hints *ah = nullptr;
        if (uglIndexRwbDataT1HintsAlloc(pugl, index, &o, &ah) != 0 || !o)
            return 1;
        int32_t st = 0;
        abfStem *stems = abfStemAlloc();
        if (!stems)
            st = 2;
        for (int pass = 1; pass <= 2 && !st; ++pass) {
            abfGlyphCallbacks cb;
            abfGlyphInfo info;
            memset(&info, 0, sizeof info);
            if (cffrwPrepareStemInfoCallbacks(&cb, stems, pass) != 0)
                st = 3;
            else if (uglGetRwbGlyph(o, &cb, &info, ah) != 0)
                st = 4;
        }
        uglIndexRwbDataT1HintsFree(pugl, index, &o, &ah);
        if (st)
            abfStemFree(&stems);
        *ppstems = stems;
        return st;
    }
    if (e->prwb)
        return 0;
    cffrwMemoryContext *ctx = cffOf(e->fid);
    if (!ctx)
        return 0;
    return cffrwStemAlloc(ctx, e->gid, ppstems) ? 7 : 0;
}

// ---- statistics ------------------------------------------------------------------------------------

namespace {

struct GlyfTree {
    int32_t contours = 0, points = 0;
    int32_t depth = 0; // composite levels below and including the top
    bool cycle = false, deep = false; // parts not followed
};

// Adds the simple glyphs reached through a composite's components. marks[i]
// counts how often glyph i was reached; onPath stops component cycles.
void walkComponents(UGL *pugl, int32_t index, std::vector<uint8_t> &onPath, std::vector<uint32_t> *marks, int level,
                    GlyfTree *t)
{
    if (index < 0 || (uint32_t)index >= pugl->nglyphs)
        return;
    if (marks)
        (*marks)[index]++;
    if (onPath[index]) {
        t->cycle = true;
        return;
    }
    const uint8_t *b;
    uint32_t l;
    if (uglIndexGlyfData(pugl, index, 1, &b, &l, nullptr) != 0 || l < 12)
        return;
    const int16_t nc = SfntGetExtGlyphNumberOfContours(b, l);
    if (nc >= 0) {
        t->contours += nc;
        t->points += SfntGetExtGlyphNumberOfPoints(b, l);
        return;
    }
    // A composite below TTGLYF_MAX_DEPTH composite levels is not followed
    // (as the drawing does; the simple glyphs at the last level count).
    if (level > TTGLYF_MAX_DEPTH) {
        t->deep = true;
        return;
    }
    if (level > t->depth)
        t->depth = level;
    std::vector<uint16_t> parts;
    for (const uint8_t *pp = SfntGetExtGlyphPartPtr(b, l, 0); pp; pp = SfntGetExtGlyphNextPart(b, l, pp))
        parts.push_back(SfntGetExtGlyphPartGID(pp));
    onPath[index] = 1;
    for (uint16_t g : parts)
        walkComponents(pugl, g, onPath, marks, level + 1, t);
    onPath[index] = 0;
}

// Whether the 'glyf' record of glyph index, and those its components reach,
// read through the glyph reader; state: 0 not seen, 1 on the path, 2 read,
// 3 refused (a cycle and what lies deeper than TTGLYF_MAX_DEPTH are not
// followed, as the statistics do not follow them).
bool glyfTreeReads(UGL *pugl, int32_t index, std::vector<uint8_t> &state, int depth)
{
    if (index < 0 || (uint32_t)index >= state.size())
        return true;
    if (state[index] >= 2)
        return state[index] == 2;
    if (state[index] == 1 || depth > TTGLYF_MAX_DEPTH)
        return true;
    const uint8_t *b;
    uint32_t l;
    if (uglIndexGlyfData(pugl, index, 1, &b, &l, nullptr) != 0 || l < 12)
        return true;
    SfntGlyph glyph;
    bool reads = ttglyfInit(&glyph, b, l) == 0;
    if (reads)
        ttglyfExit(&glyph);
    std::vector<uint16_t> parts;
    if (reads && SfntGetExtGlyphNumberOfContours(b, l) < 0)
        for (const uint8_t *pp = SfntGetExtGlyphPartPtr(b, l, 0); pp; pp = SfntGetExtGlyphNextPart(b, l, pp))
            parts.push_back(SfntGetExtGlyphPartGID(pp));
    state[index] = 1;
    for (size_t i = 0; reads && i < parts.size(); ++i)
        reads = glyfTreeReads(pugl, parts[i], state, depth + 1);
    state[index] = reads ? 2 : 3;
    return reads;
}

// The component ids of a composite glyph as it is written; none for
// another glyph.
std::vector<uint16_t> glyphParts(UGL *pugl, int32_t index)
{
    std::vector<uint16_t> parts;
    const uint8_t *b;
    uint32_t l;
    if (uglIndexGlyfData(pugl, index, 1, &b, &l, nullptr) == 0 && l >= 12 && SfntGetExtGlyphNumberOfContours(b, l) < 0)
        for (const uint8_t *pp = SfntGetExtGlyphPartPtr(b, l, 0); pp; pp = SfntGetExtGlyphNextPart(b, l, pp))
            parts.push_back(SfntGetExtGlyphPartGID(pp));
    return parts;
}

} // namespace

int32_t uglStatistics(UGL *pugl, uint32_t flags, int32_t *stats, int32_t *gids)
{
    int32_t lstat[TTSTAT_SIZE], lgid[TTSTAT_SIZE];
    int32_t *st = stats ? stats : lstat, *gi = gids ? gids : lgid;
    ttstatInit(st, gi);
    if (!pugl)
        return 0;
    const uint32_t saved = pugl->opflags;
    pugl->opflags = flags;
    const uint32_t tt = uglTargetFontType(pugl);
    std::vector<uint8_t> onPath, reads;
    rwb_data *work = nullptr;
    if (tt == UGL_FONT_GLYF) {
        try {
            onPath.assign(pugl->nglyphs, 0);
            reads.assign(pugl->nglyphs, 0);
        } catch (...) {
            pugl->opflags = saved;
            return 1;
        }
    } else if (uglIsFontTypeCff(tt)) {
        work = rwb_alloc();
        if (!work) {
            pugl->opflags = saved;
            return 1;
        }
    }
    for (uint32_t i = 0; i < pugl->nglyphs; i++) {
        const UGLGlyphEntry &e = storeEntries(pugl)[i];
        const int32_t g = (int32_t)i;
        bool outline = false;
        int32_t contours = 0, points = 0, instr = 0, comps = 0, depth = 0;
        int32_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        if (tt == UGL_FONT_GLYF) {
            const uint8_t *b;
            uint32_t l;
            if (uglIndexGlyfData(pugl, g, 1, &b, &l, nullptr) == 0 && l >= 12) {
                outline = true;
                SfntGetExtGlyphBBox(b, l, &x0, &y0, &x1, &y1);
                uint16_t ni = 0;
                SfntGetExtGlyphInstructions(b, l, &ni);
                instr = ni;
                const int16_t nc = SfntGetExtGlyphNumberOfContours(b, l);
                if (nc >= 0) {
                    contours = nc;
                    points = SfntGetExtGlyphNumberOfPoints(b, l);
                } else {
                    std::vector<uint16_t> parts;
                    for (const uint8_t *pp = SfntGetExtGlyphPartPtr(b, l, 0); pp;
                         pp = SfntGetExtGlyphNextPart(b, l, pp))
                        parts.push_back(SfntGetExtGlyphPartGID(pp));
                    comps = (int32_t)parts.size();
                    GlyfTree t;
                    t.depth = 1;
                    onPath[i] = 1;
                    for (uint16_t c : parts)
                        walkComponents(pugl, c, onPath, nullptr, 2, &t);
                    onPath[i] = 0;
                    contours = t.contours;
                    points = t.points;
                    depth = t.depth;
                }
            }
        } else if (uglIsFontTypeCff(tt)) {
            uglLoadGlyphInfo(pugl, g, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &x0, &y0, &x1, &y1);
            const rwb_data *o = e.prwb;
            if (!o && uglIndexRwbDrawGlyph(pugl, g, work) == 0)
                o = work;
            if (o && rwb_zqtot(o) > 0) {
                outline = true;
                contours = rwb_number_of_contours(o);
                points = rwb_zqtot(o);
            }
        }
        if (outline) {
            // A 'glyf' record the glyph reader refuses (or a composite that
            // reaches one) claims in its header what its bytes do not hold:
            // it raises no point or contour maximum (asked only of a glyph
            // that would, so that few records are decoded).
            const int32_t pointsAt = depth == 0 ? TTSTAT_MAX_POINTS : TTSTAT_MAX_COMPOSITE_POINTS;
            const int32_t contoursAt = depth == 0 ? TTSTAT_MAX_CONTOURS : TTSTAT_MAX_COMPOSITE_CONTOURS;
            const bool counts = tt != UGL_FONT_GLYF || (points <= st[pointsAt] && contours <= st[contoursAt]) ||
                                glyfTreeReads(pugl, g, reads, 0);
            if (depth == 0 && counts) {
                ttstatUpdMax(st, gi, TTSTAT_MAX_POINTS, points, g);
                ttstatUpdMax(st, gi, TTSTAT_MAX_CONTOURS, contours, g);
            } else if (counts) {
                ttstatUpdMax(st, gi, TTSTAT_MAX_COMPOSITE_POINTS, points, g);
                ttstatUpdMax(st, gi, TTSTAT_MAX_COMPOSITE_CONTOURS, contours, g);
                ttstatUpdMax(st, gi, TTSTAT_MAX_COMPONENTS, comps, g);
                ttstatUpdMax(st, gi, TTSTAT_MAX_COMPONENT_RECURSION, depth, g);
            }
            ttstatUpdMax(st, gi, TTSTAT_MAX_INSTRUCTIONS, instr, g);
            ttstatUpdMin(st, gi, TTSTAT_XMIN, x0, g);
            ttstatUpdMin(st, gi, TTSTAT_YMIN, y0, g);
            ttstatUpdMax(st, gi, TTSTAT_XMAX, x1, g);
            ttstatUpdMax(st, gi, TTSTAT_YMAX, y1, g);
            ttstatUpdMin(st, gi, TTSTAT_MIN_LSB, e.lsb, g);
            ttstatUpdMin(st, gi, TTSTAT_MIN_RSB, e.aw - e.lsb - (x1 - x0), g);
            ttstatUpdMax(st, gi, TTSTAT_XMAX_EXTENT, e.lsb + (x1 - x0), g);
            ttstatUpdMin(st, gi, TTSTAT_MIN_TSB, e.tsb, g);
            ttstatUpdMin(st, gi, TTSTAT_MIN_BSB, e.ah - e.tsb - (y1 - y0), g);
            ttstatUpdMax(st, gi, TTSTAT_YMAX_EXTENT, e.tsb + (y1 - y0), g);
        }
        ttstatUpdMax(st, gi, TTSTAT_ADVANCE_WIDTH_MAX, e.aw, g);
        ttstatUpdMax(st, gi, TTSTAT_ADVANCE_HEIGHT_MAX, e.ah, g);
    }
    rwb_free(&work);
    uglSetTmpData(pugl, nullptr, 0, 1);
    pugl->opflags = saved;
    return 0;
}

int32_t uglHasGlyfComponent(UGL *pugl, int32_t glyph, int32_t component)
{
    if (uglTargetFontType(pugl) != UGL_FONT_GLYF || !uglIndexGlyphEntry(pugl, glyph) ||
        !uglIndexGlyphEntry(pugl, component))
        return 0;
    std::vector<uint8_t> onPath(pugl->nglyphs, 0);
    std::vector<uint32_t> marks(pugl->nglyphs, 0);
    const std::vector<uint16_t> parts = glyphParts(pugl, glyph);
    if (parts.empty())
        return 0;
    GlyfTree t;
    onPath[glyph] = 1;
    for (uint16_t c : parts)
        walkComponents(pugl, c, onPath, &marks, 2, &t);
    uglSetTmpData(pugl, nullptr, 0, 1);
    return marks[component] > 0 ? 1 : 0;
}

int32_t uglCheckGlyfComponents(UGL *pugl, int32_t glyph)
{
    if (uglTargetFontType(pugl) != UGL_FONT_GLYF || !uglIndexGlyphEntry(pugl, glyph))
        return 0;
    std::vector<uint8_t> onPath(pugl->nglyphs, 0);
    GlyfTree t;
    onPath[glyph] = 1;
    for (uint16_t c : glyphParts(pugl, glyph))
        walkComponents(pugl, c, onPath, nullptr, 2, &t);
    uglSetTmpData(pugl, nullptr, 0, 1);
    return t.cycle ? 1 : t.deep ? 2 : 0;
}

namespace {

// The uses below glyph index, each glyph's count made once (uses[i] < 0:
// not yet); a glyph on the path or too deep counts no further.
int64_t componentUses(UGL *pugl, int32_t index, std::vector<int64_t> &uses, std::vector<uint8_t> &onPath, int level,
                      int64_t limit)
{
    if (index < 0 || (uint32_t)index >= pugl->nglyphs || onPath[index] || level > TTGLYF_MAX_DEPTH)
        return 0;
    if (uses[index] >= 0)
        return uses[index];
    onPath[index] = 1;
    int64_t n = 0;
    for (uint16_t c : glyphParts(pugl, index)) {
        n += 1 + componentUses(pugl, c, uses, onPath, level + 1, limit);
        if (n >= limit) {
            n = limit;
            break;
        }
    }
    onPath[index] = 0;
    uses[index] = n;
    return n;
}

} // namespace

int64_t uglGlyfComponentUses(UGL *pugl, int32_t glyph, int64_t limit)
{
    if (uglTargetFontType(pugl) != UGL_FONT_GLYF || !uglIndexGlyphEntry(pugl, glyph))
        return 0;
    std::vector<int64_t> uses(pugl->nglyphs, -1);
    std::vector<uint8_t> onPath(pugl->nglyphs, 0);
    const int64_t n = componentUses(pugl, glyph, uses, onPath, 1, limit);
    uglSetTmpData(pugl, nullptr, 0, 1);
    return n;
}

// ---- AFM -------------------------------------------------------------------------------------------

int32_t uglAfmSave(UGL *pugl, const char *path)
{
    int32_t st[TTSTAT_SIZE], gi[TTSTAT_SIZE];
    if (int32_t r = uglStatistics(pugl, 0, st, gi))
        return r;
    // Written beside the target and renamed over it once complete.
    if (!path || !*path)
        return 1;
    LIB_Save_File out(path);
    if (!out.Open()) {
        ttSaveFailure(out);
        return 1;
    }
    FILE *fp = out.File();
    const uint32_t n = uglNumberOfGlyphEntries(pugl);
    const bool cid = uglTargetFontType(pugl) == UGL_FONT_CFFCID;
    fprintf(fp, "StartFontMetrics 4.1\n");
    fprintf(fp, "MetricsSets %ld\n", 0L);
    fprintf(fp, "FontName %s\n", "???");
    fprintf(fp, "FullName %s\n", "???");
    fprintf(fp, "Weight %s\n", "???");
    fprintf(fp, "FontBBox %ld %ld %ld %ld\n", (long)st[TTSTAT_XMIN], (long)st[TTSTAT_YMIN], (long)st[TTSTAT_XMAX],
            (long)st[TTSTAT_YMAX]);
    fprintf(fp, "Version %s\n", "???");
    fprintf(fp, "Notice %s\n", "???");
    fprintf(fp, "EncodingScheme %s\n", "???");
    fprintf(fp, "CharacterSet %s\n", "???");
    fprintf(fp, "Characters %u\n", (unsigned)n);
    fprintf(fp, "IsBaseFont %s\n", "true");
    fprintf(fp, "IsCIDFont %s\n", cid ? "true" : "false");
    for (const char *k : {"CapHeight", "XHeight", "Ascender", "Descender"})
        fprintf(fp, "%s %ld\n", k, 0L);
    for (const char *k : {"StartDirection", "UnderlinePosition", "UnderlineThickness", "ItalicAngle"})
        fprintf(fp, "%s %ld\n", k, 0L);
    fprintf(fp, "IsFixedPitch %s\n", "false");
    fprintf(fp, "EndDirection\n");
    fprintf(fp, "StartCharMetrics %u\n", (unsigned)n);
    for (uint32_t i = 0; i < n; i++) {
        const char *name = nullptr;
        int32_t cidv = -1, aw = 0, x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        uglLoadGlyphInfo(pugl, (int32_t)i, nullptr, nullptr, &name, &cidv, nullptr, &aw, &x0, &y0, &x1, &y1);
        if (cid)
            fprintf(fp, "C %d ; WX %d ; N %u ; B %d %d %d %d ;\n", -1, (int)aw, (unsigned)cidv, (int)x0, (int)y0,
                    (int)x1, (int)y1);
        else
            fprintf(fp, "C %d ; WX %d ; N %s ; B %d %d %d %d ;\n", -1, (int)aw, name ? name : "<null>", (int)x0,
                    (int)y0, (int)x1, (int)y1);
    }
    fprintf(fp, "EndCharMetrics\n");
    fprintf(fp, "EndFontMetrics\n");
    if (!out.Commit()) {
        ttSaveFailure(out);
        return 1;
    }
    return 0;
}

// ---- outline font files ------------------------------------------------------------------------

int32_t uglRwsFontOpen(const char *path, int mode, UGL **ppugl)
{
    if (ppugl)
        *ppugl = nullptr;
    if (!ppugl)
        return 1;
    UGL *p = uglNew();
    rws_data *h = p ? rws_alloc(0) : nullptr;
    if (!h || uglAppendFont(p, h, UGL_FONT_RWS)) {
        rws_free(&h);
        uglFree(&p);
        return 1;
    }
    // From here the store owns the handle.
    int32_t st = rws_open(h, path, nullptr, mode);
    if (st) {
        uglFree(&p);
        return st;
    }
    const int32_t n = rws_number_of_characters(h);
    if (n > 0 && uglResizeGlyphList(p, 0, n)) {
        uglFree(&p);
        return 1;
    }
    for (int32_t i = 0; i < n; i++) {
        UGLGlyphEntry &e = storeEntries(p)[i];
        const int32_t num = rws_zynnum_by_index(h, i);
        e.gid = rwbs_zynnum_in_range(num) ? num : -1;
        e.fid = p->fonts;
        e.ifd = -1;
        e.zynnum = -1;
    }
    uglUpdateFls(p);
    uglSort(p, 1);
    *ppugl = p;
    return 0;
}

// The outline to write for a glyph (null: nothing to write), in the target's
// kind and body size under the glyph's number. Into the target file an
// unchanged glyph of it is written only when edited. 1 for a glyph without
// valid number.
// With pcurrent, whether the outline's contour header is current: drawn
// afresh from a 'glyf' or CFF source of the target's kind and body size (the
// drawing built the header, no conversion changed the points since).
// With spare (the buffer a glyph of the loop left, or null), a glyph drawn
// from a CFF source is drawn into it (taken: *spare becomes null) or into a
// new buffer, and *pdrawn tells so.
static int32_t writeGlyphBegin(UGL *pugl, int32_t index, bool intoTarget, rwb_data **pprwb,
                               bool *pcurrent = nullptr, rwb_data **spare = nullptr, bool *pdrawn = nullptr)
{
    *pprwb = nullptr;
    if (pcurrent)
        *pcurrent = false;
    if (pdrawn)
        *pdrawn = false;
    UGLGlyphEntry *e = uglIndexGlyphEntry(pugl, index);
    const int32_t n = uglGlyphEntryZynNumber(e);
    if (!rwbs_zynnum_in_range(n))
        return 1;
    if (intoTarget && !e->prwb && uglIsTargetFid(pugl, e->fid) && e->gid == n && targetHolds(pugl, n))
        return 0;
    // The entry's own edit is written as a copy: writing moves an outline to
    // minimum x 0.
    rwb_data *o = nullptr;
    if (spare && !e->prwb && e->fid && uglIsFontTypeCff(e->fid->type) && e->fid->handle) {
        o = *spare ? *spare : rwb_alloc();
        *spare = nullptr;
        if (o) {
            drawEntryInto(pugl, index, 0, e, o);
            if (pdrawn)
                *pdrawn = true;
        }
    } else {
        o = e->prwb ? rwb_dup(e->prwb) : uglIndexRwbDataAlloc(pugl, index, 0);
    }
    if (!o)
        return RWBS_NO_MEMORY;
    int32_t st = uglConvertOutline(o, uglTargetBodysize(pugl), uglTargetKxytype(pugl));
    if (!st && rwb_zynnum(o) != n)
        st = rwb_copy_zynnum(o, n);
    if (st) {
        rwb_free(&o);
        return st;
    }
    if (pcurrent && !e->prwb && rwb_zqtot(o) > 0 && e->fid && e->fid->type >= UGL_FONT_GLYF &&
        e->fid->type <= UGL_FONT_CFFCID && uglFidKxytype(e->fid) == uglTargetKxytype(pugl) &&
        uglFidBodysize(e->fid, 0) == uglTargetBodysize(pugl))
        *pcurrent = true;
    *pprwb = o;
    return 0;
}

// Into a container, one buffer serves the glyphs drawn from CFF sources one
// after the other (rwb_recycle makes it like new), instead of a new buffer
// and its cleared headers for each. Recycled only after a glyph with a
// current header written by rwbs_write_current: from its clearing the buffer
// then went only through the CFF drawing (rwb_copy_kxy of no points and
// rwb_draw_end, header rebuilds of which the drawing's is the longer, or the
// buffer grew and is not recycled), header word copies, and the container
// write, which reads the contour header only; any other glyph's buffer is
// freed, as before.
static int32_t writeGlyphs(UGL *pugl, uint32_t count, const int32_t *list, rws_data *file, bool intoTarget)
{
    const uint32_t n = list ? count : pugl->nglyphs;
    const bool container = rws_format_zb(file) || rws_format_zz(file);
    rwb_data *spare = nullptr;
    int32_t st = 0;
    // A new container gets its directory and headers once, after the glyphs.
    rws_defer_writes(file, true);
    for (uint32_t i = 0; i < n && !st; i++) {
        if (pollAt(i, n)) {
            st = UGL_CANCELLED;
            break;
        }
        rwb_data *o = nullptr;
        bool current = false, drawn = false;
        st = writeGlyphBegin(pugl, list ? list[i] : (int32_t)i, intoTarget, &o, &current,
                             container ? &spare : nullptr, &drawn);
        if (!st && o)
            st = current ? rwbs_write_current(file, o) : rwbs_write(file, o);
        if (!st && drawn && current && rwb_recycle(o))
            spare = o;
        else
            rwb_free(&o);
    }
    rwb_free(&spare);
    const int32_t deferred = rws_defer_writes(file, false);
    return deferred && (!st || st == 17) ? deferred : st;
}

int32_t uglRwsFontWrite(UGL *pugl, uint32_t count, const int32_t *list, rws_data *file)
{
    if (!pugl || !rws_isopen(file))
        return 1;
    return writeGlyphs(pugl, count, list, file, file == uglRwsFont(pugl));
}

// Writes the whole store into an open file, removes the characters the store
// does not hold and saves the file. A full file (17) ends the writing but not
// the save.
static int32_t saveInto(UGL *pugl, rws_data *file, bool intoTarget)
{
    int32_t st = writeGlyphs(pugl, 0, nullptr, file, intoTarget);
    if (st && st != 17)
        return st;
    const int32_t full = st;
    int32_t *numbers = nullptr, count = 0;
    if (uglZynNumListAlloc(pugl, 1, &numbers, &count))
        return RWBS_NO_MEMORY;
    st = rws_delete_obsolete(file, numbers, count);
    free(numbers);
    if (!st)
        st = rws_save(file);
    return st ? st : full;
}

// Two names of one file?
static bool sameFile(const char *a, const char *b)
{
    if (!a || !b)
        return false;
    if (!strcmp(a, b))
        return true;
    struct stat sa, sb;
    return stat(a, &sa) == 0 && stat(b, &sb) == 0 && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

namespace {

// A font file written beside its path: a private folder next to it holds a
// file of the path's own name (the file kind and the header's name follow
// it), a copy of the file at the path when there is one; once saved it is
// renamed over the path.
struct BesideFile {
    std::string dir, file;
    ~BesideFile()
    {
        if (!file.empty())
            unlink(file.c_str());
        if (!dir.empty())
            rmdir(dir.c_str());
    }
    // 0, or 4 (write failed) when the folder or the copy cannot be made.
    int32_t make(const char *path)
    {
        std::string tmpl = std::string(path) + ".XXXXXX";
        if (!mkdtemp(&tmpl[0]))
            return 4;
        dir = tmpl;
        const char *slash = strrchr(path, '/');
        std::string name = dir + "/" + (slash ? slash + 1 : path);
        struct stat st;
        if (stat(path, &st) != 0)
            return errno == ENOENT ? (file = name, 0) : 4;
        if (!S_ISREG(st.st_mode))
            return 4;
        int in = open(path, O_RDONLY);
        if (in < 0)
            return 4;
        int out = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL, st.st_mode & 07777);
        if (out < 0) {
            close(in);
            return 4;
        }
        file = name;
        char buf[65536];
        bool ok = true;
        for (ssize_t r; ok && (r = read(in, buf, sizeof buf)) != 0;) {
            if (r < 0) {
                ok = errno == EINTR;
                continue;
            }
            for (ssize_t w = 0; ok && w < r;) {
                ssize_t k = write(out, buf + w, (size_t)(r - w));
                if (k < 0)
                    ok = errno == EINTR;
                else
                    w += k;
            }
        }
        close(in);
        if (close(out) != 0)
            ok = false;
        return ok ? 0 : 4;
    }
    // 0, or 4 when the rename fails.
    int32_t commit(const char *path)
    {
        if (rename(file.c_str(), path) != 0)
            return 4;
        file.clear();
        return 0;
    }
};

} // namespace

// The store saved into a copy of the file at path (the target's own file,
// then written as the target, or another file, which gets the target's font
// header), renamed over the path once saved.
static int32_t saveBeside(UGL *pugl, const char *path, bool intoTarget)
{
    BesideFile bf;
    int32_t st = bf.make(path);
    if (st)
        return st;
    rws_data *h = rws_alloc(0);
    if (!h)
        return RWBS_NO_MEMORY;
    st = rws_open(h, bf.file.c_str(), nullptr, RWBS_OPEN_WRITENEW);
    if (!st)
        st = rws_copy_fontheader(h, uglRwsFont(pugl));
    int32_t full = 0;
    if (!st) {
        st = saveInto(pugl, h, intoTarget);
        if (st == 17)
            full = st, st = 0;
    }
    const int32_t closed = rws_close(h);
    rws_free(&h);
    if (!st)
        st = closed;
    if (!st)
        st = bf.commit(path);
    return st ? st : full;
}

int32_t uglRwsFontSave(UGL *pugl, const char *path)
{
    rws_data *t = uglRwsFont(pugl);
    if (!rws_isopen(t))
        return 1;
    if (path && *path && !sameFile(path, rws_pname(t)))
        return saveBeside(pugl, path, false);
    // Whole-file records and containers are written by their save as a new
    // file renamed over the old one; a buffered record file would change in
    // place, so it is written as a copy and opened again.
    if (!rws_buffered(t))
        return saveInto(pugl, t, true);
    if (rws_readonly(t))
        return rws_save(t); // refused by the record engine
    const std::string name = rws_pname(t);
    const char ext[3] = {t->ext[0], t->ext[1], '\0'};
    int32_t st = saveBeside(pugl, name.c_str(), true);
    if (st && st != 17)
        return st;
    rws_close(t);
    const int32_t reopened = rws_open(t, name.c_str(), ext, RWBS_OPEN_READWRITE);
    return reopened ? reopened : st;
}

int32_t uglIndexRwsGlyphSave(UGL *pugl, int32_t index)
{
    rws_data *t = uglRwsFont(pugl);
    if (!rws_isopen(t))
        return 1;
    rwb_data *o = nullptr;
    int32_t st = writeGlyphBegin(pugl, index, true, &o);
    if (!st && o)
        st = rwbs_write(t, o);
    rwb_free(&o);
    if (!st)
        st = rws_save(t);
    if (!st)
        uglIndexRevertGlyph(pugl, index);
    return st;
}

int32_t uglRangeRwbFontWrite(UGL *pugl, int32_t first, int32_t last, uint32_t flags, UGLRwbFont **ppblobs)
{
    if (ppblobs)
        *ppblobs = nullptr;
    if (!pugl || !ppblobs || uglValidateRange((int32_t)pugl->nglyphs, first, last) == 0)
        return 0;
    const int binstr = (flags & 1) ? 0 : 1;
    std::vector<uint8_t> out;
    for (int32_t i = first; i <= last; i++) {
        rwb_data *o = nullptr;
        int32_t st = writeGlyphBegin(pugl, i, false, &o);
        uint32_t len = 0;
        if (!st && o)
            st = rwb_deflate(o, binstr, nullptr, &len);
        if (!st && o) {
            if ((uint64_t)out.size() + len > 0xFFFFFFFFull) {
                st = RWBS_DEFLATE_ERR;
            } else {
                const size_t at = out.size();
                try {
                    out.resize(at + len);
                    st = rwb_deflate(o, binstr, out.data() + at, &len);
                } catch (const std::bad_alloc &) {
                    st = 1;
                }
            }
        }
        rwb_free(&o);
        if (st)
            return st;
    }
    if (out.empty())
        return 0;
    UGLRwbFont *b = static_cast<UGLRwbFont *>(zynmalloc(sizeof(UGLRwbFont)));
    uint8_t *bytes = static_cast<uint8_t *>(malloc(out.size()));
    if (!b || !bytes) {
        free(b);
        free(bytes);
        return 1;
    }
    memcpy(bytes, out.data(), out.size());
    b->size = (uint32_t)out.size();
    b->ptr = bytes;
    *ppblobs = b;
    return 0;
}

// ---- status texts --------------------------------------------------------------------------------

const char *uglStatusText(int32_t status)
{
    if ((status >= TT_TAB_NOT_FOUND && status <= TT_OFFSET_OVERFLOW_ERR) ||
        (status >= TT_WARNING && status <= TT_LOCA_NUMGLYPHS_WARNING))
        return ttStatusText(int16_t(status));
    if (const char *text = utilStatusText(UGL_STATUS_TABLE, status))
        return text;
    if (const char *text = utilStatusTextAt(CFR_STATUS_TABLE, UGL_CFF_READ, status))
        return text;
    return rwb_status_text(status);
}
