// GDEF writer: the full model back to bytes through the layout writers'
// LayoutOut (identical coverages, attachment point lists, caret lists and
// caret values written once).
#include "ttgdef.h"
#include "ttlayoutctx.h"

namespace {

// Header length by version: 1.0 without the mark glyph sets, 1.2 with them,
// 1.3 also with the item variation store offset.
uint32_t headerLength(uint32_t version)
{
    return version >= 0x00010003 ? 18 : version > 0x00010001 ? 14 : 12;
}

uint32_t putAttachPoints(LayoutOut &o, uint32_t pos, const AttachPointTable *p)
{
    const uint16_t n = p->PointIndex ? p->PointCount : 0;
    pos = o.u16(pos, n);
    return LayoutPutWords(o, pos, p->PointIndex, n);
}

// A list at s of a coverage offset, a count and offsets to the piece of each
// covered glyph (attachment points, ligature carets), each written by
// put(at, index); a missing coverage is written empty.
template <class P>
uint32_t putCoveredList(LayoutOut &o, uint32_t s, const CoverageTable *cov, uint16_t n, int16_t *st, P put)
{
    o.u16(s + 2, n);
    uint32_t pos = s + 4 + 2u * n;
    for (uint16_t i = 0; i < n && *st == 0; i++)
        pos = LayoutPutChild(o, pos, s + 4 + 2u * i, s, nullptr, st, [&](uint32_t at) { return put(at, i); });
    const CoverageFormat1 none = {0, nullptr};
    const CoverageTable empty = {1, const_cast<CoverageFormat1 *>(&none)};
    if (*st == 0)
        pos = LayoutPutCoverage(o, pos, s, s, cov ? cov : &empty, nullptr, st);
    return pos;
}

uint32_t putAttachList(LayoutOut &o, uint32_t s, const AttachListTable *a, int16_t *st)
{
    const uint16_t n = a->AttachPoint && a->pAttachPointTable ? a->GlyphCount : 0;
    return putCoveredList(o, s, a->pCoverageTable, n, st,
                          [&](uint32_t at, uint16_t i) { return putAttachPoints(o, at, &a->pAttachPointTable[i]); });
}

uint32_t putCaretValue(LayoutOut &o, uint32_t s, const CaretValueTable *c, int16_t *st)
{
    o.u16(s, c->CaretValueFormat);
    switch (c->CaretValueFormat) {
    case 1:
        return o.u16(s + 2, (uint16_t)c->Coordinate);
    case 2:
        return o.u16(s + 2, c->CaretValuePoint);
    case 3:
        o.u16(s + 2, (uint16_t)c->Coordinate);
        o.u16(s + 4, 6);
        return IntExtDeviceTable(o, s + 6, &c->devtab, st);
    default:
        *st = TT_UNSUPPORTED_FORMAT_ERR;
        return s + 2;
    }
}

uint32_t putLigGlyph(LayoutOut &o, uint32_t s, const LigGlyph *g, int16_t *st)
{
    const uint16_t n = g->CaretValueOff && g->pCarValTab ? g->CaretCount : 0;
    o.u16(s, n);
    uint32_t pos = s + 2 + 2u * n;
    for (uint16_t k = 0; k < n && *st == 0; k++)
        pos = LayoutPutChild(o, pos, s + 2 + 2u * k, s, nullptr, st,
                             [&](uint32_t at) { return putCaretValue(o, at, &g->pCarValTab[k], st); });
    return pos;
}

uint32_t putLigCaretList(LayoutOut &o, uint32_t s, const LigCaretListTable *l, int16_t *st)
{
    const uint16_t n = l->LigGlyphOff && l->pLigGlyph ? l->LigGlyphCount : 0;
    return putCoveredList(o, s, l->pCoverageTable, n, st,
                          [&](uint32_t at, uint16_t i) { return putLigGlyph(o, at, &l->pLigGlyph[i], st); });
}

// Mark glyph sets: format, count and 32-bit coverage offsets from s.
uint32_t putMarkGlyphSets(LayoutOut &o, uint32_t s, const MarkGlyphSetsTable *m, int16_t *st)
{
    const uint16_t n = m->pCoverageTab ? m->MarkSetCount : 0;
    o.u16(s, m->MarkSetTableFormat);
    o.u16(s + 2, n);
    uint32_t pos = s + 4 + 4u * n;
    for (uint16_t i = 0; i < n && *st == 0; i++) {
        const uint32_t start = pos;
        pos = IntExtCoverageTable(o, start, &m->pCoverageTab[i], st);
        if (*st)
            break;
        const uint32_t at = o.share(start, pos, s, 0xFFFFFFFFu);
        if (at != start)
            pos = start;
        o.u32(s + 4 + 4u * i, at - s);
    }
    return pos;
}

} // namespace

int16_t SfntIntExtGdef(const SfntGdefTable *p, uint8_t **ppTable, uint32_t *pLen)
{
    *ppTable = nullptr;
    *pLen = 0;
    if (!p)
        return TT_SYNTAX_ERR;
    LayoutOut o;
    int16_t st = 0;
    o.u32(0, p->Version);
    uint32_t pos = headerLength(p->Version);
    o.reserve(pos);
    if (p->pGlyphClassDef)
        pos = LayoutPutClassDef(o, pos, 4, 0, p->FormatOfGlyphClassDef, p->pGlyphClassDef, nullptr, &st);
    if (st == 0 && p->AttachListOff && LayoutPutOffset(o, 6, 0, pos, nullptr, &st))
        pos = putAttachList(o, pos, &p->AttachListTab, &st);
    if (st == 0 && p->pLigCaretListTable && LayoutPutOffset(o, 8, 0, pos, nullptr, &st))
        pos = putLigCaretList(o, pos, p->pLigCaretListTable, &st);
    if (st == 0 && p->pMarkAttachClassDef)
        pos = LayoutPutClassDef(o, pos, 10, 0, p->FormatOfMarkAttachClassDef, p->pMarkAttachClassDef, nullptr, &st);
    if (st == 0 && p->pMarkGlyphSetsTable && headerLength(p->Version) >= 14 &&
        LayoutPutOffset(o, 12, 0, pos, nullptr, &st))
        pos = putMarkGlyphSets(o, pos, p->pMarkGlyphSetsTable, &st);
    // The store as its bytes, at a 4-byte boundary after the rest.
    if (st == 0 && p->pItemVarStore && p->ItemVarStoreLength && headerLength(p->Version) >= 18) {
        pos = (pos + 3) & ~3u;
        o.u32(14, pos);
        o.reserve(pos + p->ItemVarStoreLength);
        o.bytes(pos, p->pItemVarStore, p->ItemVarStoreLength);
        pos += p->ItemVarStoreLength;
    }
    const uint32_t len = (pos + 3) & ~3u;
    o.reserve(len);
    if (st == 0)
        st = o.status();
    uint8_t *bytes = o.release();
    if (st) {
        free(bytes);
        return st;
    }
    *ppTable = bytes;
    *pLen = len;
    return 0;
}
