// Reading embedded bitmaps: EBLC/EBDT direct models, strikes and image linking.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "tteblc.h"
#include "ttcursor.h"
#include "zynmalloc.h"
#include "ttmessage.h"

namespace {

// Turns EBLC and EBDT bytes into embedded bitmap strikes that can be searched, linked and edited.
// SfntExtIntEblc builds a direct model of size records and index subtables; SfntEblcSizeTableLoop
// walks one record and reports its glyphs to a visitor, which SfntEblcStrikeAlloc uses twice, to
// count and to fill. SfntExtIntEblcFull does this for each size and drops the direct model. Image
// bytes come later: the UpdateData functions point glyphs into a loaded EBDT model, which must
// stay alive until SfntEblcStrikeGlyphDetachFromEBDT has copied the pixels out. The _info
// callbacks expose the nested arrays to the generic struct-array code.
void readBigMetrics(TTCursor &c, bigGlyphMetrics *m)
{
    m->height = c.u8();
    m->width = c.u8();
    m->horiBearingX = c.s8();
    m->horiBearingY = c.s8();
    m->horiAdvance = c.u8();
    m->vertBearingX = c.s8();
    m->vertBearingY = c.s8();
    m->vertAdvance = c.u8();
}

// Takes exactly 12 one-byte fields, the two pad bytes included, so that a second call for the
// vertical metrics starts at the right byte.
void readLineMetrics(TTCursor &c, sbitLineMetrics *m)
{
    m->ascender = c.s8();
    m->descender = c.s8();
    m->widthMax = c.u8();
    m->caretSlopeNumerator = c.s8();
    m->caretSlopeDenominator = c.s8();
    m->caretOffset = c.s8();
    m->minOriginSB = c.s8();
    m->minAdvanceSB = c.s8();
    m->maxBeforeBL = c.s8();
    m->minAfterBL = c.s8();
    m->pad1 = c.s8();
    m->pad2 = c.s8();
}

// Reads one index subtable (header and body) at c's position. The arrays it
// copies are spent from the read's budget: subtables named by many entries
// would otherwise be copied again for each.
int16_t readSubtable(TTCursor c, const indexSubTableArray &a, indexSubHeader *h)
{
    h->indexFormat = c.u16();
    h->imageFormat = c.u16();
    h->imageDataOffset = c.u32();
    if (!c.ok() || a.lastGlyphIndex < a.firstGlyphIndex)
        return TT_SYNTAX_ERR;
    // One offset per glyph plus a closing one that marks the end of the last image: glyphs 10 to
    // 12 need 12 - 10 + 2 = 4 offsets. An inverted range was refused above, as the unsigned
    // subtraction would wrap.
    uint32_t n = (uint32_t)a.lastGlyphIndex - a.firstGlyphIndex + 2;
    switch (h->indexFormat) {
    case 1:
        if (!c.fits(n, 4) || !c.spend(4ull * n))
            return TT_SYNTAX_ERR;
        // The subtable is hung on h before its array is allocated, so a failure here still leaves
        // it within reach of SfntFreeIntEblc.
        h->indST1 = static_cast<indexSubTable1 *>(zynmalloc(sizeof(indexSubTable1)));
        if (!h->indST1 || !(h->indST1->offsetArray = static_cast<uint32_t *>(zynmalloc(4 * n))))
            return TT_NO_MEM_AVAIL;
        for (uint32_t i = 0; i < n; ++i)
            h->indST1->offsetArray[i] = c.u32();
        break;
    case 3:
        if (!c.fits(n, 2) || !c.spend(2ull * n))
            return TT_SYNTAX_ERR;
        h->indST3 = static_cast<indexSubTable3 *>(zynmalloc(sizeof(indexSubTable3)));
        if (!h->indST3 || !(h->indST3->offsetArray = static_cast<uint16_t *>(zynmalloc(2 * n))))
            return TT_NO_MEM_AVAIL;
        for (uint32_t i = 0; i < n; ++i)
            h->indST3->offsetArray[i] = c.u16();
        break;
    // One image size and one set of metrics serve the whole range, so there is no array to charge
    // to the budget.
    case 2:
        h->indST2 = static_cast<indexSubTable2 *>(zynmalloc(sizeof(indexSubTable2)));
        if (!h->indST2)
            return TT_NO_MEM_AVAIL;
        h->indST2->imageSize = c.u32();
        readBigMetrics(c, &h->indST2->bigMetrics);
        break;
    case 5: {
        h->indST5 = static_cast<indexSubTable5 *>(zynmalloc(sizeof(indexSubTable5)));
        if (!h->indST5)
            return TT_NO_MEM_AVAIL;
        indexSubTable5 *b = h->indST5;
        b->imageSize = c.u32();
        readBigMetrics(c, &b->bigMetrics);
        // The glyph count comes from the data and not from the range in a, so it needs its own
        // check. numGlyphs is set only once the array exists.
        uint32_t g = c.u32();
        if (!c.fits(g, 2) || !c.spend(2ull * g))
            return TT_SYNTAX_ERR;
        b->glyphCodeArray = static_cast<uint16_t *>(zynmalloc(2 * (size_t)g));
        if (!b->glyphCodeArray)
            return TT_NO_MEM_AVAIL;
        b->numGlyphs = g;
        for (uint32_t i = 0; i < g; ++i)
            b->glyphCodeArray[i] = c.u16();
        break;
    }
    default:
        break; // format 4 and others: the header only
    }
    return c.status();
}

// Gives the bytes of metrics stored in front of an image: 5 for small metrics, 8 for big ones, 0
// for format 5, whose metrics sit in the index subtable, and -1 for a format not handled here.
int glyphMetricsSizeByFormat(int format)
{
    switch (format) {
    case 1:
    case 2:
    case 8:
        return 5;
    case 6:
    case 7:
    case 9:
        return 8;
    case 5:
        return 0;
    default:
        return -1;
    }
}

// Yields the metrics kind kept in a glyph's flags: 3 for big metrics, and for small ones 2
// (vertical) when the strike flags contain the value 2, else 1 (horizontal). Sizes 0 and -1 both
// give 0, so no metrics are taken from the image data.
int glyphMetricsFlagsBySize(int size, int strikeFlags)
{
    if (size == 8)
        return 3;
    if (size == 5)
        return (strikeFlags & 2) ? 2 : 1;
    return 0;
}

int glyphMetricsFlagsByFormat(int format, int strikeFlags)
{
    return glyphMetricsFlagsBySize(glyphMetricsSizeByFormat(format), strikeFlags);
}

// Offset into bitmaps (EBDT offset - 4), or false when it does not fit.
bool bitmapsOffset(uint64_t ebdtOffset, uint32_t *out)
{
    // The bitmaps array starts after the 4-byte version, so table offset 4 becomes 0 and a lower
    // one would point into the header.
    if (ebdtOffset < 4 || ebdtOffset - 4 > 0xFFFFFFFFull)
        return false;
    *out = (uint32_t)(ebdtOffset - 4);
    return true;
}

// Context for the filling pass: the strike being filled and the number of glyphs the counting pass
// made room for.
struct StrikeFill {
    SfntEblcStrike *strike;
    uint32_t capacity;
};

} // namespace

// Counts one bit per pixel. Alignment 1 packs rows without gaps, while other values pad each row
// to a whole byte: 10 by 3 pixels take (30 + 7) / 8 = 4 bytes packed, but 3 * 2 = 6 bytes padded.
uint32_t SfntEbdtBitmapSize(int width, int height, int alignment)
{
    if (width <= 0 || height <= 0)
        return 0;
    if (alignment == 1)
        return (uint32_t)(((uint64_t)width * (uint64_t)height + 7) / 8);
    return (uint32_t)height * (uint32_t)((width + 7) / 8);
}

// Looks at the low two bits only, so the range start mark or other bits in a glyph's flags need
// not be stripped first.
int SfntEbdtMetricsSizeByFlags(int kind)
{
    switch (kind & 3) {
    case 3:
        return 8;
    case 1:
    case 2:
        return 5;
    default:
        return 0;
    }
}

// 8 stands for rows padded to bytes and 1 for bit-packed rows; 0 makes ttebdtCopyBits leave the
// target blank.
int SfntEbdtAlignmentByFormat(int imageFormat)
{
    switch (imageFormat) {
    case 1:
    case 6:
        return 8;
    case 2:
    case 5:
    case 7:
        return 1;
    default:
        return 0;
    }
}

// The model is stored in *ppEblc at once and filled in place, so failures after that point go
// through the single release at the end.
int16_t SfntExtIntEblc(const uint8_t *pEblc, SfntEblcTable **ppEblc, uint32_t length)
{
    if (!ppEblc)
        return TT_SYNTAX_ERR;
    *ppEblc = static_cast<SfntEblcTable *>(zynmalloc(sizeof(SfntEblcTable)));
    if (!*ppEblc)
        return TT_NO_MEM_AVAIL;
    SfntEblcTable *t = *ppEblc;
    // A null table is given length 0, so the cursor has no bytes to read.
    TTTableCursor c(pEblc, pEblc ? length : 0, kTTBudgetBitmap);
    t->version = c.s32();
    uint32_t numSizes = c.u32();
    int16_t st = c.status();
    // A size record takes 48 bytes; checking the count first keeps a false numSizes from driving
    // the allocation.
    if (!st && !c.fits(numSizes, 48))
        st = TT_SYNTAX_ERR;
    if (!st && numSizes) {
        t->subTables = static_cast<bitmapSizeTable *>(zynmalloc(sizeof(bitmapSizeTable) * numSizes));
        if (!t->subTables)
            st = TT_NO_MEM_AVAIL;
        else
            t->numSizes = numSizes;
    }
    // Sound tables copy each array once, and the glyph ranges of a strike do
    // not overlap; strikes and entries that all name the same data would make
    // a small table fill gigabytes.
    uint64_t glyphsAll = 0;
    for (uint32_t i = 0; !st && i < numSizes; ++i) {
        bitmapSizeTable &s = t->subTables[i];
        // Records follow the 8-byte header, so record 2 starts at 8 + 96 = 104.
        TTCursor r = c.sub(8 + 48ull * i, 48);
        s.indexSubTableArrayOffset = r.u32();
        s.indexTableSize = r.u32();
        uint32_t n = r.u32();
        s.colorRef = r.u32();
        readLineMetrics(r, &s.hori);
        readLineMetrics(r, &s.vert);
        s.startGlyphIndex = r.u16();
        s.endGlyphIndex = r.u16();
        s.ppemX = r.u8();
        s.ppemY = r.u8();
        s.bitDepth = r.u8();
        s.flags = r.s8();
        // This offset counts from the start of the table. The n entries of 8 bytes must fit there
        // before the two arrays are allocated.
        TTCursor arr = c.sub(s.indexSubTableArrayOffset);
        if (!r.ok() || !arr.fits(n, 8)) {
            st = TT_SYNTAX_ERR;
            break;
        }
        // A strike without index subtables keeps its sizes and line metrics but gets no arrays;
        // SfntEblcSizeTableLoop then visits nothing.
        if (!n)
            continue;
        s.indSTA = static_cast<indexSubTableArray *>(zynmalloc(sizeof(indexSubTableArray) * n));
        s.indSHD = static_cast<indexSubHeader *>(zynmalloc(sizeof(indexSubHeader) * n));
        if (!s.indSTA || !s.indSHD) {
            st = TT_NO_MEM_AVAIL;
            break;
        }
        // Set only when both arrays exist, because entry k of one is used together with entry k of
        // the other.
        s.numberOfIndexSubTables = n;
        for (uint32_t k = 0; k < n; ++k) {
            s.indSTA[k].firstGlyphIndex = arr.u16();
            s.indSTA[k].lastGlyphIndex = arr.u16();
            s.indSTA[k].additionalOffsetToIndexSubtable = arr.u32();
        }
        uint64_t glyphs = 0;
        // Inverted ranges add nothing to the sum here; readSubtable refuses them below.
        for (uint32_t k = 0; k < n; ++k)
            if (s.indSTA[k].lastGlyphIndex >= s.indSTA[k].firstGlyphIndex)
                glyphs += (uint64_t)s.indSTA[k].lastGlyphIndex - s.indSTA[k].firstGlyphIndex + 1;
        glyphsAll += glyphs;
        // Glyph ids have 16 bits, so ranges that do not overlap name at most 65536 glyphs in a
        // strike. All strikes together may reach 64 times that, 4194304.
        if (glyphs > 65536 || glyphsAll > 65536ull * 64) {
            st = TT_SYNTAX_ERR;
            break;
        }
        for (uint32_t k = 0; !st && k < n; ++k) {
            // The entry's offset counts from the start of the subtable array, not of the table.
            // The sum is made in 64 bits so that two large offsets cannot wrap.
            TTCursor sub = c.sub((uint64_t)s.indexSubTableArrayOffset + s.indSTA[k].additionalOffsetToIndexSubtable);
            st = sub.ok() ? readSubtable(sub, s.indSTA[k], &s.indSHD[k]) : (int16_t)TT_SYNTAX_ERR;
        }
    }
    if (st)
        SfntFreeIntEblc(ppEblc);
    return st;
}

static int16_t readEbdt(const uint8_t *pEbdt, SfntEbdtTable **ppEbdt, uint32_t length)
{
    if (!ppEbdt)
        return TT_SYNTAX_ERR;
    *ppEbdt = static_cast<SfntEbdtTable *>(zynmalloc(sizeof(SfntEbdtTable)));
    if (!*ppEbdt)
        return TT_NO_MEM_AVAIL;
    SfntEbdtTable *t = *ppEbdt;
    TTTableCursor c(pEbdt, length);
    if (!c.need(4))
        return TT_SYNTAX_ERR; // released by the caller's failure rule
    t->version = c.s32();
    uint32_t n = length - 4;
    // An empty table still asks for one byte, because SfntEblcStrikeUpdateData treats null bitmaps
    // as an error.
    t->bitmaps = static_cast<uint8_t *>(zynmalloc(n ? n : 1));
    if (!t->bitmaps)
        return TT_NO_MEM_AVAIL; // the model without bytes; its free function releases it
    memcpy(t->bitmaps, pEbdt + 4, n);
    t->filled_len = t->alloc_len = n;
    return 0;
}

// On a failure nothing is handed out (what was read so far is released).
int16_t SfntExtIntEbdt(const uint8_t *pEbdt, SfntEbdtTable **ppEbdt, uint32_t length)
{
    return TTReadResult(readEbdt(pEbdt, ppEbdt, length), ppEbdt, SfntFreeIntEbdt);
}

// Calls visit with offsets into the bitmaps array, not into the EBDT table. The first call for
// each subtable carries EBLC_GLYPH_RANGE_START. A nonzero result from the visitor stops the walk
// and is returned, and a record without subtables counts as success.
int16_t SfntEblcSizeTableLoop(const bitmapSizeTable *pST, void *cntx, SfntEblcGlyphVisitor visit)
{
    if (!pST || !visit || !pST->indSTA || !pST->indSHD)
        return 0;
    for (uint32_t k = 0; k < pST->numberOfIndexSubTables; ++k) {
        const indexSubTableArray &a = pST->indSTA[k];
        const indexSubHeader &h = pST->indSHD[k];
        int kind = glyphMetricsFlagsByFormat(h.imageFormat, pST->flags);
        int mark = EBLC_GLYPH_RANGE_START;
        uint32_t first = a.firstGlyphIndex, last = a.lastGlyphIndex;
        int16_t st = 0;
        uint32_t off = 0;
        if ((h.indexFormat == 1 && h.indST1) || (h.indexFormat == 3 && h.indST3)) {
            for (uint32_t g = first; g <= last && !st; ++g) {
                // An image runs from its own offset to the next one. Offsets 0, 20, 20, 50 give
                // the first glyph 20 bytes, the second none, so it is skipped, and the third 30
                // bytes. The start mark goes to the first glyph that has an image.
                uint32_t i = g - first;
                uint64_t o0 = h.indexFormat == 1 ? h.indST1->offsetArray[i] : h.indST3->offsetArray[i];
                uint64_t o1 = h.indexFormat == 1 ? h.indST1->offsetArray[i + 1] : h.indST3->offsetArray[i + 1];
                if (o1 < o0)
                    return TT_SYNTAX_ERR;
                if (o1 == o0)
                    continue;
                if (!bitmapsOffset(h.imageDataOffset + o0, &off) || o1 - o0 > 0xFFFFFFFFull)
                    return TT_SYNTAX_ERR;
                st = visit(cntx, (uint16_t)g, h.indexFormat, h.imageFormat, off, (uint32_t)(o1 - o0),
                           kind | mark, nullptr);
                mark = 0;
            }
        } else if (h.indexFormat == 2 && h.indST2) {
            for (uint32_t g = first; g <= last && !st; ++g) {
                // Images of equal size lie one after another: with imageDataOffset 4 and imageSize
                // 20, the third glyph is at 4 + 2 * 20 - 4 = 40 in bitmaps.
                if (!bitmapsOffset(h.imageDataOffset + (uint64_t)(g - first) * h.indST2->imageSize, &off))
                    return TT_SYNTAX_ERR;
                st = visit(cntx, (uint16_t)g, 2, h.imageFormat, off, h.indST2->imageSize, kind | mark,
                           &h.indST2->bigMetrics);
                mark = 0;
            }
        } else if (h.indexFormat == 5 && h.indST5) {
            // The place of an image follows from its position j in the code array, not from its
            // glyph id, so ids may have gaps. The range in a is not used.
            for (uint32_t j = 0; j < h.indST5->numGlyphs && !st; ++j) {
                if (!bitmapsOffset(h.imageDataOffset + (uint64_t)j * h.indST5->imageSize, &off))
                    return TT_SYNTAX_ERR;
                st = visit(cntx, h.indST5->glyphCodeArray[j], 5, h.imageFormat, off, h.indST5->imageSize,
                           kind | mark, &h.indST5->bigMetrics);
                mark = 0;
            }
        } else {
            // Without a decoded body only the two ends of the range are reported, with size 0. An
            // offset that does not fit becomes 0 here instead of failing the walk.
            if (!bitmapsOffset(h.imageDataOffset, &off))
                off = 0;
            st = visit(cntx, (uint16_t)first, h.indexFormat, h.imageFormat, off, 0, kind | EBLC_GLYPH_RANGE_START,
                       nullptr);
            if (!st)
                st = visit(cntx, (uint16_t)last, h.indexFormat, h.imageFormat, off, 0, kind, nullptr);
        }
        if (st)
            return st;
    }
    return 0;
}

// Visitor for the counting pass; cntx must point to a uint32_t that the caller has set to its
// starting value.
int16_t SfntEblcStrikeGlyphCount(void *cntx, uint16_t, uint16_t, uint16_t, uint32_t, uint32_t, int,
                                 const bigGlyphMetrics *)
{
    ++*static_cast<uint32_t *>(cntx);
    return 0;
}

// Visitor for the filling pass; cntx must be a StrikeFill. pImageData stays null until
// SfntEblcStrikeUpdateData links the glyph.
int16_t SfntEblcStrikeAddGlyph(void *cntx, uint16_t gid, uint16_t indexFormat, uint16_t imageFormat,
                               uint32_t imageOffset, uint32_t imageSize, int flags, const bigGlyphMetrics *pBGM)
{
    StrikeFill *f = static_cast<StrikeFill *>(cntx);
    // Keeps the write inside the allocated array even if this pass should meet more glyphs than
    // the counting pass did.
    if (f->strike->numGlyphs >= f->capacity)
        return TT_SYNTAX_ERR;
    SfntEblcStrikeGlyph &g = f->strike->pGlyph[f->strike->numGlyphs++];
    g.flags = flags;
    g.gid = gid;
    g.indexFormat = indexFormat;
    g.imageFormat = imageFormat;
    g.imageOffset = imageOffset;
    g.imageSize = imageSize;
    g.pImageData = nullptr;
    // Index formats 2 and 5 bring shared metrics; they are copied so that the glyph does not
    // depend on the direct model.
    if (pBGM)
        g.BGM = *pBGM;
    return 0;
}

// Orders by glyph id alone, the same key that SfntEblcStrikeAlloc sorts by.
int SfntEblcStrikeGlyph_comp(const void *a, const void *b)
{
    int x = static_cast<const SfntEblcStrikeGlyph *>(a)->gid, y = static_cast<const SfntEblcStrikeGlyph *>(b)->gid;
    return x < y ? -1 : x > y ? 1 : 0;
}

// Walks the size record twice, first to count and then to fill an array of exactly that length.
// Old content of pStrike is released first, so the strike must be in a state that
// SfntEblcStrikeFree accepts. No glyphs means success with an empty strike.
int16_t SfntEblcStrikeAlloc(const bitmapSizeTable *pST, SfntEblcStrike *pStrike)
{
    if (!pStrike)
        return TT_SYNTAX_ERR;
    SfntEblcStrikeFree(pStrike);
    uint32_t n = 0;
    int16_t st = SfntEblcSizeTableLoop(pST, &n, SfntEblcStrikeGlyphCount);
    if (st || n == 0)
        return st;
    pStrike->pGlyph = static_cast<SfntEblcStrikeGlyph *>(zynmalloc(sizeof(SfntEblcStrikeGlyph) * n));
    if (!pStrike->pGlyph)
        return TT_NO_MEM_AVAIL;
    StrikeFill f = {pStrike, n};
    st = SfntEblcSizeTableLoop(pST, &f, SfntEblcStrikeAddGlyph);
    if (st) {
        SfntEblcStrikeFree(pStrike);
        return st;
    }
    // Stable: glyphs of one index keep their stored order.
    for (uint32_t i = 1; i < pStrike->numGlyphs; ++i) {
        // Insertion sort: ids 5, 9, 7 become 5, 7, 9 by shifting 9 up one place. The strict > is
        // what keeps equal ids in order, and input already sorted leaves the inner loop at its
        // first test.
        SfntEblcStrikeGlyph g = pStrike->pGlyph[i];
        uint32_t j = i;
        for (; j > 0 && pStrike->pGlyph[j - 1].gid > g.gid; --j)
            pStrike->pGlyph[j] = pStrike->pGlyph[j - 1];
        pStrike->pGlyph[j] = g;
    }
    return 0;
}

// Reads the direct model, turns each size record into a strike, and sorts the sizes. Glyphs are
// not yet linked to image bytes; that takes a later call to SfntEblcFullTableUpdateData.
int16_t SfntExtIntEblcFull(const uint8_t *pEblc, SfntFullEblcTable **ppFull, uint32_t length)
{
    if (!ppFull)
        return TT_SYNTAX_ERR;
    *ppFull = nullptr;
    SfntEblcTable *d = nullptr;
    int16_t st = SfntExtIntEblc(pEblc, &d, length);
    if (st)
        return st;
    *ppFull = static_cast<SfntFullEblcTable *>(zynmalloc(sizeof(SfntFullEblcTable)));
    SfntFullEblcTable *f = *ppFull;
    if (!f)
        st = TT_NO_MEM_AVAIL;
    if (!st) {
        f->version = d->version;
        if (d->numSizes) {
            f->pSizeTable = static_cast<SfntFullEblcSizeTable *>(zynmalloc(sizeof(SfntFullEblcSizeTable) * d->numSizes));
            if (!f->pSizeTable)
                st = TT_NO_MEM_AVAIL;
        }
    }
    for (uint32_t i = 0; !st && i < d->numSizes; ++i) {
        const bitmapSizeTable &s = d->subTables[i];
        SfntFullEblcSizeTable &t = f->pSizeTable[i];
        // The count grows with the loop, ahead of the strike's allocation, so that on a failure it
        // covers the sizes begun and no others.
        f->numSizes = i + 1;
        t.colorRef = s.colorRef;
        t.hori = s.hori;
        t.vert = s.vert;
        t.ppemX = s.ppemX;
        t.ppemY = s.ppemY;
        t.bitDepth = s.bitDepth;
        t.bitmapFlags = s.flags;
        st = SfntEblcStrikeAlloc(&s, &t.strike);
    }
    // The direct model can go on both paths, because line metrics and glyph metrics were copied by
    // value.
    SfntFreeIntEblc(&d);
    if (st) {
        SfntFreeIntEblcFull(ppFull);
        return st;
    }
    // Ascending ppemY, then ppemX (stable).
    for (uint32_t i = 1; i < f->numSizes; ++i) {
        // Whole structs are moved, so each strike's glyph array travels with its size entry.
        SfntFullEblcSizeTable t = f->pSizeTable[i];
        uint32_t j = i;
        for (; j > 0 && (f->pSizeTable[j - 1].ppemY > t.ppemY ||
                         (f->pSizeTable[j - 1].ppemY == t.ppemY && f->pSizeTable[j - 1].ppemX > t.ppemX));
             --j)
            f->pSizeTable[j] = f->pSizeTable[j - 1];
        f->pSizeTable[j] = t;
    }
    return 0;
}

// Links a glyph to its bytes and decodes the metrics in front of them. pImageData points into
// pEbdt and at the start of the metrics, not of the pixels. With kind 0 the metrics that came from
// the index subtable are kept.
int16_t SfntEblcStrikeUpdateData(SfntEblcStrikeGlyph *pGlyph, const SfntEbdtTable *pEbdt)
{
    if (!pGlyph)
        return TT_SYNTAX_ERR;
    // An empty image in these formats is reported but does not count as an error, so the rest of
    // the strike can still be linked.
    if (pGlyph->imageSize == 0 && (pGlyph->indexFormat == 1 || pGlyph->indexFormat == 3)) {
        ttMessage("**** missing glyph %d in index format %d ****\n", pGlyph->gid, pGlyph->indexFormat);
        return 0;
    }
    int kind = pGlyph->flags & EBLC_GLYPH_METRICS_MASK;
    uint32_t msize = (uint32_t)SfntEbdtMetricsSizeByFlags(kind);
    // Comparing with the space left avoids a sum that could wrap: with 100 bytes filled, offset 90
    // and size 20, 20 > 10 is refused. The msize test makes sure the metrics bytes read below
    // belong to the image.
    if (!pEbdt || !pEbdt->bitmaps || pGlyph->imageSize < msize || pGlyph->imageOffset > pEbdt->filled_len ||
        pGlyph->imageSize > pEbdt->filled_len - pGlyph->imageOffset)
        return TT_SYNTAX_ERR;
    const uint8_t *p = pEbdt->bitmaps + pGlyph->imageOffset;
    pGlyph->pImageData = p;
    bigGlyphMetrics &m = pGlyph->BGM;
    // Small metrics cover one direction only; the other direction is set to zero so that no old
    // values remain.
    if (kind == 1 || kind == 2) {
        m.height = p[0];
        m.width = p[1];
        if (kind == 1) {
            m.horiBearingX = (int8_t)p[2];
            m.horiBearingY = (int8_t)p[3];
            m.horiAdvance = p[4];
            m.vertBearingX = m.vertBearingY = 0;
            m.vertAdvance = 0;
        } else {
            m.vertBearingX = (int8_t)p[2];
            m.vertBearingY = (int8_t)p[3];
            m.vertAdvance = p[4];
            m.horiBearingX = m.horiBearingY = 0;
            m.horiAdvance = 0;
        }
    } else if (kind == 3) {
        TTCursor c(p, 8);
        readBigMetrics(c, &m);
    }
    return 0;
}

// Stops at the first glyph that fails; glyphs before it stay linked.
int16_t SfntEblcSizeTableUpdateData(SfntFullEblcSizeTable *pST, const SfntEbdtTable *pEbdt)
{
    if (!pST)
        return TT_SYNTAX_ERR;
    for (uint32_t i = 0; i < pST->strike.numGlyphs; ++i)
        if (int16_t st = SfntEblcStrikeUpdateData(&pST->strike.pGlyph[i], pEbdt))
            return st;
    return 0;
}

// Applies the same EBDT model to the sizes in turn and returns the first failure.
int16_t SfntEblcFullTableUpdateData(SfntFullEblcTable *pFull, const SfntEbdtTable *pEbdt)
{
    if (!pFull)
        return TT_SYNTAX_ERR;
    for (uint32_t i = 0; i < pFull->numSizes; ++i)
        if (int16_t st = SfntEblcSizeTableUpdateData(&pFull->pSizeTable[i], pEbdt))
            return st;
    return 0;
}

// Returns the first match in table order. Bit depth is not compared, so of two strikes with the
// same size only the earlier one is found.
SfntFullEblcSizeTable *SfntFindEBSizeTableBySize(SfntFullEblcTable *pFull, int ppemX, int ppemY)
{
    if (!pFull)
        return nullptr;
    for (uint32_t i = 0; i < pFull->numSizes; ++i)
        if (pFull->pSizeTable[i].ppemX == (uint8_t)ppemX && pFull->pSizeTable[i].ppemY == (uint8_t)ppemY)
            return &pFull->pSizeTable[i];
    return nullptr;
}

// A plain scan that does not rely on the glyphs being sorted, so it also works on edited strikes.
// For a repeated id the first entry is returned.
SfntEblcStrikeGlyph *SfntFindEBGlyphByGID(SfntFullEblcSizeTable *pST, uint16_t gid)
{
    if (!pST)
        return nullptr;
    for (uint32_t i = 0; i < pST->strike.numGlyphs; ++i)
        if (pST->strike.pGlyph[i].gid == gid)
            return &pST->strike.pGlyph[i];
    return nullptr;
}

// *ppST is written even when the search fails, so a null there means no such size, while a
// non-null one with a null result means the glyph is missing.
SfntEblcStrikeGlyph *SfntFindEBGlyphByGIDAndSize(SfntFullEblcTable *pFull, SfntFullEblcSizeTable **ppST,
                                                 uint16_t gid, int ppemX, int ppemY)
{
    SfntFullEblcSizeTable *st = SfntFindEBSizeTableBySize(pFull, ppemX, ppemY);
    if (ppST)
        *ppST = st;
    return SfntFindEBGlyphByGID(st, gid);
}

// Resizes a byte list to n zero bytes.
static int clearList(uint8List *l, size_t n)
{
    // The new block is obtained before the old one is freed, so running out of memory leaves the
    // list as it was. Zero bytes give a null entries pointer.
    uint8_t *p = nullptr;
    if (n && !(p = static_cast<uint8_t *>(zynmalloc(n))))
        return STE_OUT_OF_MEMORY;
    free(l->entries);
    l->entries = p;
    l->count = n;
    return 0;
}

// Gives the glyph a blank image of its own with byte-padded rows; 10 by 3 pixels take 6 bytes. The
// limit of 255 comes from the one-byte width and height fields.
int16_t SfntEblcStrikeGlyphInitImage(SfntEblcStrikeGlyph *pGlyph, int width, int height)
{
    if (!pGlyph)
        return 4;
    if (width < 0 || width > 255 || height < 0 || height > 255)
        return 10;
    // Done before the glyph is changed otherwise, so a failure keeps its old link and metrics.
    if (int st = clearList(&pGlyph->ImageData, SfntEbdtBitmapSize(width, height, 8)))
        return (int16_t)st;
    pGlyph->pImageData = nullptr;
    memset(&pGlyph->BGM, 0, sizeof pGlyph->BGM);
    pGlyph->BGM.width = (uint8_t)width;
    pGlyph->BGM.height = (uint8_t)height;
    return 0;
}

// Converts between packed and padded rows. dst must have room for SfntEbdtBitmapSize(width,
// height, dstAlign) bytes, which are cleared first, so pixels that src does not supply stay 0.
void ttebdtCopyBits(int width, int height, uint8_t *dst, int dstAlign, const uint8_t *src, uint32_t srcLen,
                    int srcAlign)
{
    uint32_t dlen = SfntEbdtBitmapSize(width, height, dstAlign);
    memset(dst, 0, dlen);
    if (!src || (srcAlign != 1 && srcAlign != 8))
        return;
    // With equal layouts the bytes can be taken over as they are, up to the shorter of the two
    // lengths.
    if ((dstAlign == 1) == (srcAlign == 1)) {
        memcpy(dst, src, dlen < srcLen ? dlen : srcLen);
        return;
    }
    uint32_t srow = (uint32_t)(width + 7) / 8;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Bits count from the top of each byte. At width 10, pixel x = 3, y = 1 is packed bit
            // 13 (byte 1, mask 0x04) but padded bit 3 + 8 * 2 = 19 (byte 2, mask 0x10).
            uint64_t sb = srcAlign == 1 ? (uint64_t)x + (uint64_t)y * width : (uint64_t)x + 8ull * y * srow;
            if (sb / 8 >= srcLen || !(src[sb / 8] & (0x80 >> (sb % 8))))
                continue;
            uint64_t db = dstAlign == 1 ? (uint64_t)x + (uint64_t)y * width : (uint64_t)x + 8ull * y * srow;
            dst[db / 8] |= (uint8_t)(0x80 >> (db % 8));
        }
}

// Copies the linked image into the glyph's own ImageData with padded rows, so that the EBDT model
// is no longer needed for it. BGM must already hold the size, as it does after
// SfntEblcStrikeUpdateData. A glyph without a link is left alone.
int16_t SfntEblcStrikeGlyphDetachFromEBDT(SfntEblcStrikeGlyph *pGlyph)
{
    if (!pGlyph || !pGlyph->pImageData)
        return 0;
    int w = pGlyph->BGM.width, h = pGlyph->BGM.height;
    if (int st = clearList(&pGlyph->ImageData, SfntEbdtBitmapSize(w, h, 8)))
        return (int16_t)st;
    uint32_t msize = (uint32_t)SfntEbdtMetricsSizeByFlags(pGlyph->flags);
    // The pixels start after the metrics, so both pointer and length move by msize.
    if (pGlyph->imageSize >= msize && pGlyph->ImageData.entries)
        ttebdtCopyBits(w, h, pGlyph->ImageData.entries, 8, pGlyph->pImageData + msize, pGlyph->imageSize - msize,
                       SfntEbdtAlignmentByFormat(pGlyph->imageFormat));
    pGlyph->pImageData = nullptr;
    return 0;
}

// Struct-array callbacks.

ste_info *uint8List_info(void *pstruct, size_t index, ste_info *pinfo, int fl)
{
    // The fl value selects the job: STE_FL_INV describes the element type with a count of 0,
    // STE_FL_SET stores a new count and pointer, and other values report the current array. The
    // callbacks for strikes and size tables follow the same pattern.
    if (!pstruct || !pinfo || index != 0)
        return nullptr;
    uint8List *l = static_cast<uint8List *>(pstruct);
    if (fl & STE_FL_INV)
        return ste_set(0, l->entries, 1, nullptr, nullptr, nullptr, pinfo);
    if (fl & STE_FL_SET) {
        l->count = pinfo->nstruct;
        l->entries = static_cast<uint8_t *>(pinfo->pstruct);
        return pinfo;
    }
    return ste_set(l->count, l->entries, 1, nullptr, nullptr, nullptr, pinfo);
}

// Makes the glyph's byte list its only sub-array; uint8List_info checks pinfo.
ste_info *SfntEblcStrikeGlyph_info(void *pstruct, size_t index, ste_info *pinfo, int fl)
{
    if (!pstruct || index != 0)
        return nullptr;
    return uint8List_info(&static_cast<SfntEblcStrikeGlyph *>(pstruct)->ImageData, 0, pinfo, fl);
}

ste_info *SfntEblcStrike_info(void *pstruct, size_t index, ste_info *pinfo, int fl)
{
    if (!pstruct || !pinfo || index != 0)
        return nullptr;
    SfntEblcStrike *s = static_cast<SfntEblcStrike *>(pstruct);
    if (fl & STE_FL_INV)
        return ste_set(0, s->pGlyph, sizeof(SfntEblcStrikeGlyph), SfntEblcStrikeGlyph_info,
                       SfntEblcStrikeGlyph_comp, nullptr, pinfo);
    if (fl & STE_FL_SET) {
        // The count is kept in 32 bits, so a larger one is refused before either field changes.
        if (pinfo->nstruct > 0xFFFFFFFFu)
            return nullptr;
        s->numGlyphs = (uint32_t)pinfo->nstruct;
        s->pGlyph = static_cast<SfntEblcStrikeGlyph *>(pinfo->pstruct);
        return pinfo;
    }
    return ste_set(s->numGlyphs, s->pGlyph, sizeof(SfntEblcStrikeGlyph), SfntEblcStrikeGlyph_info,
                   SfntEblcStrikeGlyph_comp, nullptr, pinfo);
}

// A size entry has no array of its own, so its strike's glyph array is presented as sub-array 0.
ste_info *SfntFullEblcSizeTable_info(void *pstruct, size_t index, ste_info *pinfo, int fl)
{
    if (!pstruct || index != 0)
        return nullptr;
    return SfntEblcStrike_info(&static_cast<SfntFullEblcSizeTable *>(pstruct)->strike, 0, pinfo, fl);
}

// Compares ppemX before ppemY, whereas SfntExtIntEblcFull sorts by ppemY first. Of 12 by 14 and 14
// by 12, this order puts 12 by 14 first and the reader puts it last.
int SfntFullEblcSizeTable_comp(const void *a, const void *b)
{
    const SfntFullEblcSizeTable *x = static_cast<const SfntFullEblcSizeTable *>(a);
    const SfntFullEblcSizeTable *y = static_cast<const SfntFullEblcSizeTable *>(b);
    if (x->ppemX != y->ppemX)
        return x->ppemX < y->ppemX ? -1 : 1;
    if (x->ppemY != y->ppemY)
        return x->ppemY < y->ppemY ? -1 : 1;
    if (x->bitDepth != y->bitDepth)
        return x->bitDepth < y->bitDepth ? -1 : 1;
    if (x->bitmapFlags != y->bitmapFlags)
        return x->bitmapFlags < y->bitmapFlags ? -1 : 1;
    return 0;
}

// Default values for a new size entry. With bitmapFlags 1, glyphMetricsFlagsBySize treats small
// metrics as horizontal.
void SfntFullEblcSizeTable_init(void *pstruct, int fl)
{
    if (!pstruct || fl != STE_FL_INI)
        return;
    SfntFullEblcSizeTable *t = static_cast<SfntFullEblcSizeTable *>(pstruct);
    t->bitDepth = 1;
    t->bitmapFlags = 1;
    t->strike.flags = EBLC_STRIKE_EDITED;
}

// Top of the nesting: sizes, then their glyphs, then the glyphs' bytes, each level naming the
// callback for the next.
ste_info *SfntFullEblcTable_info(void *pstruct, size_t index, ste_info *pinfo, int fl)
{
    if (!pstruct || !pinfo || index != 0)
        return nullptr;
    SfntFullEblcTable *t = static_cast<SfntFullEblcTable *>(pstruct);
    if (fl & STE_FL_INV)
        return ste_set(0, t->pSizeTable, sizeof(SfntFullEblcSizeTable), SfntFullEblcSizeTable_info,
                       SfntFullEblcSizeTable_comp, SfntFullEblcSizeTable_init, pinfo);
    if (fl & STE_FL_SET) {
        if (pinfo->nstruct > 0xFFFFFFFFu)
            return nullptr;
        t->numSizes = (uint32_t)pinfo->nstruct;
        t->pSizeTable = static_cast<SfntFullEblcSizeTable *>(pinfo->pstruct);
        return pinfo;
    }
    return ste_set(t->numSizes, t->pSizeTable, sizeof(SfntFullEblcSizeTable), SfntFullEblcSizeTable_info,
                   SfntFullEblcSizeTable_comp, SfntFullEblcSizeTable_init, pinfo);
}
