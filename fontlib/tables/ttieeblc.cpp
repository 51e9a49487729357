// Writing the strike model as a matching EBLC/EBDT pair.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "tteblc.h"
#include "ttsub.h"
#include "ttutil.h"
#include "zynmalloc.h"
#include "ttmessage.h"

namespace {

struct indexSubTableContext {
    uint32_t isubA;        // record of the strike's index subtable array
    TTSubDirectory *pdirLoc, *pdirDat;
    SfntFullEblcSizeTable *pST;
};

int imageMetricsSize(int imageFormat)
{
    switch (imageFormat) {
    case 1:
    case 2:
        return 5;
    case 6:
    case 7:
        return 8;
    default:
        return 0;
    }
}

int storedMetricsSize(const SfntEblcStrikeGlyph &g)
{
    return SfntEbdtMetricsSizeByFlags(g.flags & EBLC_GLYPH_METRICS_MASK);
}

void tteblcSbitLineMetricsIn(TTSubDirectory *d, uint32_t rec, const sbitLineMetrics &m)
{
    const int8_t v[12] = {m.ascender,    m.descender,   (int8_t)m.widthMax, m.caretSlopeNumerator,
                          m.caretSlopeDenominator, m.caretOffset, m.minOriginSB, m.minAdvanceSB,
                          m.maxBeforeBL, m.minAfterBL,  m.pad1,             m.pad2};
    ttsub_acin(d, rec, v, 12);
}

void bigMetricsIn(TTSubDirectory *d, uint32_t rec, const bigGlyphMetrics &m)
{
    const uint8_t v[8] = {m.height, m.width, (uint8_t)m.horiBearingX, (uint8_t)m.horiBearingY,
                          m.horiAdvance, (uint8_t)m.vertBearingX, (uint8_t)m.vertBearingY, m.vertAdvance};
    ttsub_aucin(d, rec, v, 8);
}

bool sameMetrics(const bigGlyphMetrics &a, const bigGlyphMetrics &b)
{
    return a.height == b.height && a.width == b.width && a.horiBearingX == b.horiBearingX &&
           a.horiBearingY == b.horiBearingY && a.horiAdvance == b.horiAdvance && a.vertBearingX == b.vertBearingX &&
           a.vertBearingY == b.vertBearingY && a.vertAdvance == b.vertAdvance;
}

// One image in the target image format: its metrics, then its bits.
void ttebdtImageDataIn(indexSubTableContext &cx, const SfntEblcStrikeGlyph &g, int imageFormat)
{
    TTSubDirectory *d = cx.pdirDat;
    const bigGlyphMetrics &m = g.BGM;
    int msize = imageMetricsSize(imageFormat);
    if (msize == 5) {
        bool vert = (cx.pST->bitmapFlags & 2) != 0;
        const uint8_t v[5] = {m.height, m.width, (uint8_t)(vert ? m.vertBearingX : m.horiBearingX),
                              (uint8_t)(vert ? m.vertBearingY : m.horiBearingY),
                              vert ? m.vertAdvance : m.horiAdvance};
        ttsub_aucin(d, 1, v, 5);
    } else if (msize == 8) {
        bigMetricsIn(d, 1, m);
    }
    const uint8_t *src = nullptr;
    uint32_t srcLen = 0;
    int srcAlign = 8;
    if (g.pImageData) {
        uint32_t ms = (uint32_t)storedMetricsSize(g);
        if (g.imageSize >= ms) {
            src = g.pImageData + ms;
            srcLen = g.imageSize - ms;
        }
        srcAlign = SfntEbdtAlignmentByFormat(g.imageFormat);
    } else if (g.ImageData.entries) {
        src = g.ImageData.entries;
        srcLen = (uint32_t)g.ImageData.count;
    } else {
        return; // metrics only
    }
    int dstAlign = SfntEbdtAlignmentByFormat(imageFormat);
    uint32_t n = SfntEbdtBitmapSize(m.width, m.height, dstAlign);
    if (!n)
        return;
    std::vector<uint8_t> bits(n);
    ttebdtCopyBits(m.width, m.height, bits.data(), dstAlign, src, srcLen, srcAlign);
    ttsub_aucin(d, 1, bits.data(), n);
}

uint32_t ebdtTotal(indexSubTableContext &cx)
{
    return ttsub_total(cx.pdirDat);
}

// Index formats 1 and 3: offsets from imageDataOffset, one per glyph index.
int16_t offsetsSubtableIn(indexSubTableContext &cx, uint32_t sub, const SfntEblcStrikeGlyph *g, uint32_t n,
                          int indexFormat, int imageFormat, uint32_t imageDataOffset)
{
    uint32_t next = g[0].gid;
    uint32_t off = 0;
    auto put = [&](uint32_t v) -> int16_t {
        if (indexFormat == 3) {
            if (v > 0xFFFF)
                return TT_OFFSET_OVERFLOW_ERR;
            ttsub_usin(cx.pdirLoc, sub, (uint16_t)v);
        } else {
            ttsub_ulin(cx.pdirLoc, sub, v);
        }
        return 0;
    };
    for (uint32_t i = 0; i < n; ++i) {
        if (g[i].gid < next)
            return TT_SYNTAX_ERR; // glyph indices must ascend
        for (; next <= g[i].gid; ++next)
            if (int16_t st = put(off))
                return st;
        ttebdtImageDataIn(cx, g[i], imageFormat);
        off = ebdtTotal(cx) - imageDataOffset;
    }
    return put(off);
}

int16_t tteblcdtIndexFormat1SubtableIn(indexSubTableContext &cx, uint32_t sub, const SfntEblcStrikeGlyph *g,
                                       uint32_t n, int imageFormat, uint32_t dataOffset)
{
    return offsetsSubtableIn(cx, sub, g, n, 1, imageFormat, dataOffset);
}

int16_t tteblcdtIndexFormat3SubtableIn(indexSubTableContext &cx, uint32_t sub, const SfntEblcStrikeGlyph *g,
                                       uint32_t n, int imageFormat, uint32_t dataOffset)
{
    return offsetsSubtableIn(cx, sub, g, n, 3, imageFormat, dataOffset);
}

int16_t tteblcdtIndexFormat2SubtableIn(indexSubTableContext &cx, uint32_t sub, const SfntEblcStrikeGlyph *g,
                                       uint32_t n)
{
    for (uint32_t i = 1; i < n; ++i)
        if (g[i].gid != g[i - 1].gid + 1 || !sameMetrics(g[i].BGM, g[0].BGM))
            return TT_SYNTAX_ERR;
    ttsub_ulin(cx.pdirLoc, sub, SfntEbdtBitmapSize(g[0].BGM.width, g[0].BGM.height, 1));
    bigMetricsIn(cx.pdirLoc, sub, g[0].BGM);
    for (uint32_t i = 0; i < n; ++i)
        ttebdtImageDataIn(cx, g[i], 5);
    return 0;
}

int16_t tteblcdtIndexFormat5SubtableIn(indexSubTableContext &cx, uint32_t sub, const SfntEblcStrikeGlyph *g,
                                       uint32_t n)
{
    for (uint32_t i = 1; i < n; ++i)
        if (g[i].gid <= g[i - 1].gid || !sameMetrics(g[i].BGM, g[0].BGM))
            return TT_SYNTAX_ERR;
    ttsub_ulin(cx.pdirLoc, sub, SfntEbdtBitmapSize(g[0].BGM.width, g[0].BGM.height, 1));
    bigMetricsIn(cx.pdirLoc, sub, g[0].BGM);
    ttsub_ulin(cx.pdirLoc, sub, n);
    for (uint32_t i = 0; i < n; ++i)
        ttsub_usin(cx.pdirLoc, sub, g[i].gid);
    for (uint32_t i = 0; i < n; ++i)
        ttebdtImageDataIn(cx, g[i], 5);
    return 0;
}

int16_t tteblcdtGlyphRangeIn(indexSubTableContext &cx, const SfntEblcStrikeGlyph *g, uint32_t n, int indexFormat,
                             int imageFormat)
{
    TTSubDirectory *loc = cx.pdirLoc;
    bool offsets = imageFormat == 1 || imageFormat == 2 || imageFormat == 6 || imageFormat == 7;
    bool ok = ((indexFormat == 1 || indexFormat == 3) && offsets) ||
              ((indexFormat == 2 || indexFormat == 5) && imageFormat == 5);
    if (!ok)
        return TT_UNSUPPORTED_FORMAT_ERR;
    ttsub_usin(loc, cx.isubA, g[0].gid);
    ttsub_usin(loc, cx.isubA, g[n - 1].gid);
    uint32_t pos = ttsub_length(loc, cx.isubA);
    ttsub_reserve(loc, cx.isubA, 4);
    uint32_t sub = ttsub_next_record(loc);
    uint32_t dataOffset = ebdtTotal(cx);
    ttsub_usin(loc, sub, (uint16_t)indexFormat);
    ttsub_usin(loc, sub, (uint16_t)imageFormat);
    ttsub_ulin(loc, sub, dataOffset);
    int16_t st;
    switch (indexFormat) {
    case 1:
        st = tteblcdtIndexFormat1SubtableIn(cx, sub, g, n, imageFormat, dataOffset);
        break;
    case 3:
        st = tteblcdtIndexFormat3SubtableIn(cx, sub, g, n, imageFormat, dataOffset);
        break;
    case 2:
        st = tteblcdtIndexFormat2SubtableIn(cx, sub, g, n);
        break;
    default:
        st = tteblcdtIndexFormat5SubtableIn(cx, sub, g, n);
        break;
    }
    if (!st)
        ttsub_refer(loc, cx.isubA, sub, cx.isubA, pos, TTSUB_REF_LONG);
    return st;
}

int16_t tteblcdtGlyphRangeLoop(indexSubTableContext &cx)
{
    SfntEblcStrike &s = cx.pST->strike;
    const SfntEblcStrikeGlyph *g = s.pGlyph;
    if (s.flags & EBLC_STRIKE_EDITED) {
        ttMessage("tteblcdtGlyphRangeLoop() : new range for ppemX=%d, ppemY=%d\n", cx.pST->ppemX, cx.pST->ppemY);
        ttMessage("iBegin = %d, iEnd = %d, indexFormat = %d, imageFormat = %d\n", 0, (int)s.numGlyphs - 1, 1, 7);
        return tteblcdtGlyphRangeIn(cx, g, s.numGlyphs, 1, 7);
    }
    for (uint32_t b = 0; b < s.numGlyphs;) {
        uint32_t e = b + 1;
        while (e < s.numGlyphs && !(g[e].flags & EBLC_GLYPH_RANGE_START))
            ++e;
        ttMessage("tteblcdtGlyphRangeLoop() : original range for ppemX=%d, ppemY=%d\n", cx.pST->ppemX,
               cx.pST->ppemY);
        ttMessage("iBegin = %d, iEnd = %d, indexFormat = %d, imageFormat = %d\n", (int)b, (int)e - 1,
               g[b].indexFormat, g[b].imageFormat);
        if (int16_t st = tteblcdtGlyphRangeIn(cx, g + b, e - b, g[b].indexFormat, g[b].imageFormat))
            return st;
        b = e;
    }
    return 0;
}

void tteblcdtInitSbitAscDsc(sbitLineMetrics *m, int ppem)
{
    m->ascender = (int8_t)(2 * ppem / 3);
    m->descender = (int8_t)(ppem - m->ascender);
}

void clearExtremes(sbitLineMetrics *m)
{
    m->widthMax = 0;
    m->minOriginSB = m->minAdvanceSB = m->maxBeforeBL = m->minAfterBL = 0;
}

} // namespace

int16_t SfntFullEblcSizeTableUpdateLineMetrics(SfntFullEblcSizeTable *pST)
{
    if (!pST)
        return 0;
    bool hori = pST->bitmapFlags & 1, vert = pST->bitmapFlags & 2;
    if (hori && (int8_t)(pST->hori.ascender + pST->hori.descender) == 0)
        tteblcdtInitSbitAscDsc(&pST->hori, pST->ppemX);
    if (vert && (int8_t)(pST->vert.ascender + pST->vert.descender) == 0)
        tteblcdtInitSbitAscDsc(&pST->vert, pST->ppemY);
    clearExtremes(&pST->hori);
    clearExtremes(&pST->vert);
    if (!pST->strike.numGlyphs || !pST->strike.pGlyph)
        return 0;
    struct Ext {
        int widthMax = 0, minOriginSB = 127, minAdvanceSB = 127, maxBeforeBL = -128, minAfterBL = 127;
    } h, v;
    auto s8 = [](int x) { return (int)(int8_t)x; };
    for (uint32_t i = 0; i < pST->strike.numGlyphs; ++i) {
        const bigGlyphMetrics &m = pST->strike.pGlyph[i].BGM;
        if (m.width > h.widthMax)
            h.widthMax = v.widthMax = m.width;
        int a = m.horiBearingX, b = s8(m.horiAdvance - m.width - m.horiBearingX), c = m.horiBearingY,
            d = s8(m.horiBearingY - m.height);
        if (a < h.minOriginSB)
            h.minOriginSB = a;
        if (b < h.minAdvanceSB)
            h.minAdvanceSB = b;
        if (c > h.maxBeforeBL)
            h.maxBeforeBL = c;
        if (d < h.minAfterBL)
            h.minAfterBL = d;
        a = m.vertBearingY;
        b = s8(m.vertAdvance - m.height - m.vertBearingY);
        c = m.vertBearingX;
        d = s8(m.vertBearingX - m.width);
        if (a < v.minOriginSB)
            v.minOriginSB = a;
        if (b < v.minAdvanceSB)
            v.minAdvanceSB = b;
        if (c > v.maxBeforeBL)
            v.maxBeforeBL = c;
        if (d < v.minAfterBL)
            v.minAfterBL = d;
    }
    auto store = [](sbitLineMetrics *m, const Ext &e) {
        m->widthMax = (uint8_t)e.widthMax;
        m->minOriginSB = (int8_t)e.minOriginSB;
        m->minAdvanceSB = (int8_t)e.minAdvanceSB;
        m->maxBeforeBL = (int8_t)e.maxBeforeBL;
        m->minAfterBL = (int8_t)e.minAfterBL;
    };
    if (hori)
        store(&pST->hori, h);
    if (vert)
        store(&pST->vert, v);
    return 0;
}

int16_t SfntIntExtEblcdtFull(SfntFullEblcTable *pFull, uint32_t ebdtVersion, uint8_t **ppEblc, uint32_t *plEblc,
                             uint8_t **ppEbdt, uint32_t *plEbdt)
{
    if (!pFull || !ppEblc || !plEblc || !ppEbdt || !plEbdt || (pFull->numSizes && !pFull->pSizeTable))
        return TT_SYNTAX_ERR;
    *ppEblc = *ppEbdt = nullptr;
    *plEblc = *plEbdt = 0;
    TTSubDirectory *loc = ttsub_new(), *dat = ttsub_new();
    if (!loc || !dat) {
        ttsub_free(&loc);
        ttsub_free(&dat);
        return TT_NO_MEM_AVAIL;
    }
    ttsub_lin(loc, 0, pFull->version);
    ttsub_ulin(loc, 0, pFull->numSizes);
    ttsub_ulin(dat, 0, ebdtVersion);
    for (uint32_t i = 0; i < pFull->numSizes; ++i) {
        SfntFullEblcSizeTable &t = pFull->pSizeTable[i];
        if (t.strike.flags & EBLC_STRIKE_EDITED)
            SfntFullEblcSizeTableUpdateLineMetrics(&t);
        ttsub_aulin(loc, 1, nullptr, 3);
        ttsub_ulin(loc, 1, t.colorRef);
        tteblcSbitLineMetricsIn(loc, 1, t.hori);
        tteblcSbitLineMetricsIn(loc, 1, t.vert);
        bool any = t.strike.numGlyphs && t.strike.pGlyph;
        ttsub_usin(loc, 1, any ? t.strike.pGlyph[0].gid : 0);
        ttsub_usin(loc, 1, any ? t.strike.pGlyph[t.strike.numGlyphs - 1].gid : 0);
        const uint8_t b[4] = {t.ppemX, t.ppemY, t.bitDepth, (uint8_t)t.bitmapFlags};
        ttsub_aucin(loc, 1, b, 4);
    }
    // Per strike: bytes of its index records and their number (filled in after finalizing).
    std::vector<uint32_t> tableSize(pFull->numSizes, 0), subCount(pFull->numSizes, 0);
    int16_t st = 0;
    for (uint32_t i = 0; !st && i < pFull->numSizes; ++i) {
        SfntFullEblcSizeTable &t = pFull->pSizeTable[i];
        if (!t.strike.numGlyphs || !t.strike.pGlyph)
            continue;
        indexSubTableContext cx = {ttsub_next_record(loc), loc, dat, &t};
        ttsub_length(loc, cx.isubA); // make the array record before its subtables
        st = tteblcdtGlyphRangeLoop(cx);
        if (st)
            break;
        ttsub_refer(loc, 1, cx.isubA, 0, 48 * i, TTSUB_REF_LONG);
        uint32_t last = ttsub_next_record(loc);
        for (uint32_t r = cx.isubA; r < last; ++r)
            tableSize[i] += ttsub_length(loc, r);
        subCount[i] = last - cx.isubA - 1;
    }
    if (!st)
        st = ttsub_status(loc) ? ttsub_status(loc) : ttsub_status(dat);
    if (!st)
        st = ttsub_finalize(loc);
    if (!st)
        st = ttsub_finalize(dat);
    if (!st) {
        uint8_t *p = ttsub_data(loc, TTSUB_TABLE) + ttsub_offset(loc, 1);
        for (uint32_t i = 0; i < pFull->numSizes; ++i) {
            int32ToChar4((int32_t)tableSize[i], p + 48 * i + 4);
            int32ToChar4((int32_t)subCount[i], p + 48 * i + 8);
        }
        ttsub_detach(loc, TTSUB_TABLE, ppEblc, plEblc);
        ttsub_detach(dat, TTSUB_TABLE, ppEbdt, plEbdt);
    }
    ttsub_free(&loc);
    ttsub_free(&dat);
    return st;
}
