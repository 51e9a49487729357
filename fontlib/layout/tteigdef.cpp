// GDEF readers: the full model (bounds-checked through TTCursor, model
// allocations charged to the layout read budget) and the simple model.
#include <cstdio>
#include <algorithm>
#include <cstdlib>

#include "ttgdef.h"
#include "ttutil.h"
#include "zynmalloc.h"
#include "ttmessage.h"

// Parses the bytes of a GDEF table into an SfntGdefTable and, for callers that want less, flattens
// that model into an SfntGDEFData. SfntExtIntGdef reads the header first and then follows the
// non-zero offsets through sub-cursors, whose own offsets count from where they start. The part
// readers return 0 or a status and hang unfinished records on the model, so that a failure lets
// SfntExtIntGdef release the tree in one call. SfntExtIntGDEFSimple runs that full read, has
// buildSimple copy from it, and frees the full model again. The variation store is not modelled:
// it is measured and then copied as bytes.
int16_t ExtIntAttachPointTable(TTCursor c, AttachPointTable *pAPT)
{
    TTBudgetScope budget(c, kTTBudgetLayout);
    pAPT->PointCount = c.u16();
    if (!c.ok())
        return TT_SYNTAX_ERR;
    // The point indices follow the count directly, so the same cursor reads on: a PointCount of 3
    // takes the words at bytes 2, 4 and 6.
    return LayoutReadWords(c, pAPT->PointCount, &pAPT->PointIndex);
}

// The format word decides which fields are filled: a coordinate (1), a contour point (2), or a
// coordinate with a device table (3). Fields of the other formats are not written, so readers of
// the record must look at CaretValueFormat first.
int16_t fillCaretValueTable(TTCursor c, CaretValueTable *pCVT)
{
    TTBudgetScope budget(c, kTTBudgetLayout);
    pCVT->CaretValueFormat = c.u16();
    if (!c.ok())
        return TT_SYNTAX_ERR;
    ttMessage("    <fillCaretValueTable> format is %d\n", pCVT->CaretValueFormat);
    switch (pCVT->CaretValueFormat) {
    case 1:
        pCVT->Coordinate = c.s16();
        break;
    case 2:
        pCVT->CaretValuePoint = c.u16();
        break;
    case 3: {
        pCVT->Coordinate = c.s16();
        pCVT->DeviceTableOff = c.u16();
        // The offset has to be known good before it is followed; formats 1 and 2 can leave this
        // test to the return line.
        if (!c.ok())
            return TT_SYNTAX_ERR;
        // The offset counts from the start of the caret value table, not from the present read
        // position.
        TTCursor d = c.sub(pCVT->DeviceTableOff);
        if (!d.ok())
            return TT_SYNTAX_ERR;
        if (int16_t st = (int16_t)ExtIntDeviceTable(d, &pCVT->devtab))
            return st;
        break;
    }
    // An unknown format is no error. The format word is kept, 0 is returned, and buildSimple later
    // gives such a caret coordinate 0 and point 0xFFFF.
    default:
        ttMessage("unknown caret value format: %d\n", pCVT->CaretValueFormat);
        break;
    }
    return c.ok() ? 0 : TT_SYNTAX_ERR;
}

// Reads the caret offsets first and the caret tables after them, so that CaretValueOff[i] and
// pCarValTab[i] describe the same caret. A bad caret ends the read with its status, and the tables
// read so far stay attached to pLG.
int16_t fillLigGlyph(TTCursor c, LigGlyph *pLG)
{
    TTBudgetScope budget(c, kTTBudgetLayout);
    pLG->CaretCount = c.u16();
    if (!c.ok())
        return TT_SYNTAX_ERR;
    ttMessage("<fillLigGlyph>CaretCount %d\n", pLG->CaretCount);
    if (int16_t st = LayoutReadWords(c, pLG->CaretCount, &pLG->CaretValueOff))
        return st;
    for (uint16_t i = 0; i < pLG->CaretCount; ++i)
        ttMessage("Offset CaretValueOff # %d is %d\n", i, pLG->CaretValueOff[i]);
    if (int16_t st = LayoutNew(c, &pLG->pCarValTab, pLG->CaretCount))
        return st;
    for (uint16_t i = 0; i < pLG->CaretCount; ++i) {
        TTCursor v = c.sub(pLG->CaretValueOff[i]);
        if (!v.ok())
            return TT_SYNTAX_ERR;
        if (int16_t st = fillCaretValueTable(v, &pLG->pCarValTab[i]))
            return st;
    }
    return 0;
}

// Stores the new record in the caller's slot before filling it, so that a later failure leaves it
// reachable for the caller's cleanup. Ligature i of pLigGlyph belongs to the glyph at coverage
// index i.
int16_t fillLigCaretListTable(TTCursor c, LigCaretListTable **ppLCLT)
{
    TTBudgetScope budget(c, kTTBudgetLayout);
    if (int16_t st = LayoutNew(c, ppLCLT))
        return st;
    LigCaretListTable *t = *ppLCLT;
    t->CoverageOff = c.u16();
    t->LigGlyphCount = c.u16();
    if (!c.ok())
        return TT_SYNTAX_ERR;
    // Without ligatures the coverage is not read at all, so pCoverageTable is not filled although
    // CoverageOff is set.
    if (!t->LigGlyphCount)
        return 0;
    if (int16_t st = LayoutNew(c, &t->pCoverageTable))
        return st;
    TTCursor cov = c.sub(t->CoverageOff);
    if (!cov.ok())
        return TT_SYNTAX_ERR;
    if (int16_t st = fillCoverageTable(cov, t->pCoverageTable))
        return st;
    // Making sub-cursors does not move c, which still stands just behind LigGlyphCount, where the
    // offsets begin.
    if (int16_t st = LayoutReadWords(c, t->LigGlyphCount, &t->LigGlyphOff))
        return st;
    if (int16_t st = LayoutNew(c, &t->pLigGlyph, t->LigGlyphCount))
        return st;
    // Ligatures may share caret lists, but thousands naming one long list
    // would read it thousands of times: the caret records are model blocks
    // charged to the read's budget.
    for (uint16_t i = 0; i < t->LigGlyphCount; ++i) {
        TTCursor g = c.sub(t->LigGlyphOff[i]);
        if (!g.ok())
            return TT_SYNTAX_ERR;
        if (int16_t st = fillLigGlyph(g, &t->pLigGlyph[i]))
            return st;
    }
    return 0;
}

// Reads the 32-bit coverage offsets of the mark sets and then one coverage for each. The index
// into pCoverageTab is the mark set number, so the order must be kept.
int16_t fillMarkGlyphSetsTable(TTCursor c, MarkGlyphSetsTable **ppMGST)
{
    TTBudgetScope budget(c, kTTBudgetLayout);
    if (int16_t st = LayoutNew(c, ppMGST))
        return st;
    MarkGlyphSetsTable *t = *ppMGST;
    t->MarkSetTableFormat = c.u16();
    t->MarkSetCount = c.u16();
    // Testing the room for the offsets before allocating keeps a large count in a short table from
    // costing memory: 1000 sets need 4000 more bytes. It also means that the offset loop below
    // needs no test of its own.
    if (!c.ok() || !c.fits(t->MarkSetCount, 4))
        return TT_SYNTAX_ERR;
    if (int16_t st = LayoutNew(c, &t->pCoverageOff, t->MarkSetCount))
        return st;
    if (int16_t st = LayoutNew(c, &t->pCoverageTab, t->MarkSetCount))
        return st;
    for (uint16_t i = 0; i < t->MarkSetCount; ++i)
        t->pCoverageOff[i] = c.u32();
    for (uint16_t i = 0; i < t->MarkSetCount; ++i) {
        TTCursor cov = c.sub(t->pCoverageOff[i]);
        if (!cov.ok())
            return TT_SYNTAX_ERR;
        if (int16_t st = fillCoverageTable(cov, &t->pCoverageTab[i]))
            return st;
    }
    return 0;
}

// Finds the byte length of a variation store, which the format does not state, as the furthest end
// among header, region list and data subtables. On failure *length stays 0, but itemCounts may
// already hold some entries. itemCounts may be null.
int16_t ttItemVariationStoreExtent(TTCursor c, uint32_t *length, std::vector<uint16_t> *itemCounts)
{
    *length = 0;
    // The list starts empty so that its index equals the subtable's index in the store.
    if (itemCounts)
        itemCounts->clear();
    const uint16_t format = c.u16();
    const uint32_t regions = c.u32();
    const uint16_t count = c.u16();
    if (!c.ok() || format != 1 || !c.fits(count, 4))
        return TT_SYNTAX_ERR;
    // The header takes 2 + 4 + 2 bytes and each subtable offset 4, so a store with 3 subtables
    // ends no earlier than byte 20.
    uint64_t end = 8 + 4u * (uint64_t)count;
    if (regions) {
        TTCursor r = c.sub(regions);
        const uint16_t axes = r.u16(), n = r.u16();
        // A region holds three 2-byte values per axis, hence 6. The cast comes before the product
        // because two 16-bit counts can multiply past the range of int.
        if (!r.ok() || !r.fits((uint64_t)axes * n, 6))
            return TT_SYNTAX_ERR;
        // Two axes and 3 regions at offset 20 end at 20 + 4 + 36 = 60.
        end = std::max<uint64_t>(end, regions + 4 + 6ull * axes * n);
    }
    for (uint16_t i = 0; i < count; ++i) {
        const uint32_t off = c.u32();
        if (!c.ok())
            return TT_SYNTAX_ERR;
        // A null offset still gets an entry with 0 items; skipping it would shift the indexes of
        // the subtables behind it.
        if (!off) {
            if (itemCounts)
                itemCounts->push_back(0);
            continue;
        }
        TTCursor d = c.sub(off);
        const uint16_t items = d.u16(), words = d.u16(), regionIndexes = d.u16();
        // The top bit is a flag for wide deltas and the low 15 bits are the count: 0x8002 means
        // two wide columns.
        const uint32_t wordCount = words & 0x7FFFu;
        // More word columns than regions would make the unsigned subtraction in the row size wrap
        // around.
        if (!d.ok() || wordCount > regionIndexes)
            return TT_SYNTAX_ERR;
        // The first wordCount columns are twice as wide as the rest. With 5 regions and a count of
        // 2, a row takes 2*4 + 3*2 = 14 bytes with the flag and 2*2 + 3 = 7 without.
        const uint64_t row = (words & 0x8000u) ? 4ull * wordCount + 2ull * (regionIndexes - wordCount)
                                               : 2ull * wordCount + (regionIndexes - wordCount);
        // Six header bytes, the region indexes, then the rows: 5 regions and 10 items of 7 bytes
        // give 6 + 10 + 70 = 86.
        const uint64_t size = 6 + 2ull * regionIndexes + row * items;
        if (!d.inside(0, size))
            return TT_SYNTAX_ERR;
        // Subtables may lie in any order or share bytes, so the furthest end counts and not the
        // sum of the sizes.
        end = std::max<uint64_t>(end, off + size);
        if (itemCounts)
            itemCounts->push_back(items);
    }
    if (!c.inside(0, end))
        return TT_SYNTAX_ERR;
    *length = (uint32_t)end;
    return 0;
}

namespace {

// The item variation store of a version 1.3 table, copied as its bytes.
int16_t readItemVarStore(const TTCursor &c, SfntGdefTable *t)
{
    // The store's inner offsets count from its own start, so they stay valid in the copied block.
    TTCursor v = c.sub(t->ItemVarStoreOff);
    uint32_t length = 0;
    if (!v.ok())
        return TT_SYNTAX_ERR;
    if (int16_t st = ttItemVariationStoreExtent(v, &length, nullptr))
        return st;
    if (int16_t st = LayoutAllocate(c, reinterpret_cast<void **>(&t->pItemVarStore), length))
        return st;
    // The measuring call took v by value, so v still stands at the first byte of the store.
    if (!v.bytes(t->pItemVarStore, length))
        return TT_SYNTAX_ERR;
    // Set last, so that the length is recorded only for a complete copy.
    t->ItemVarStoreLength = length;
    return 0;
}

// The format must be the one classDef was read with, because it picks the cast. A missing array
// and any other format pass as sound; a class of 5 or a range from 20 to 10 does not.
bool glyphClassesSound(uint16_t format, const void *classDef)
{
    if (format == 1) {
        const auto *f = static_cast<const ClassDefFormat1Table *>(classDef);
        for (uint16_t i = 0; f->ClassValueArray && i < f->GlyphCount; ++i)
            if (f->ClassValueArray[i] > 4)
                return false;
    } else if (format == 2) {
        const auto *f = static_cast<const ClassDefFormat2Table *>(classDef);
        for (uint16_t i = 0; f->pClassRangeRecord && i < f->ClassRangeCount; ++i)
            if (f->pClassRangeRecord[i].Class > 4 || f->pClassRangeRecord[i].End < f->pClassRangeRecord[i].Start)
                return false;
    }
    return true;
}

int16_t readClassDef(const TTCursor &c, uint16_t off, uint16_t *pFormat, void **ppClassDef)
{
    TTCursor cd = c.sub(off);
    if (!cd.ok())
        return TT_SYNTAX_ERR;
    // The status is held back until the format is recorded, so that format and record agree even
    // after a failed read.
    int16_t st = ExtIntClassDefTab(cd, ppClassDef);
    *pFormat = ClassDefFormatOf(*ppClassDef);
    return st;
}

// Uses l for the list's own bytes and offsets, while c serves for allocations. Attach point table
// i belongs to the glyph at coverage index i.
int16_t readAttachList(const TTCursor &c, uint16_t off, AttachListTable *a)
{
    TTCursor l = c.sub(off);
    a->CoverageOff = l.u16();
    a->GlyphCount = l.u16();
    // This also catches an AttachList offset that led nowhere, since the two reads above went
    // through the same cursor.
    if (!l.ok())
        return TT_SYNTAX_ERR;
    if (int16_t st = LayoutReadWords(l, a->GlyphCount, &a->AttachPoint))
        return st;
    if (int16_t st = LayoutNew(c, &a->pAttachPointTable, a->GlyphCount))
        return st;
    for (uint16_t i = 0; i < a->GlyphCount; ++i) {
        TTCursor p = l.sub(a->AttachPoint[i]);
        if (!p.ok())
            return TT_SYNTAX_ERR;
        if (int16_t st = ExtIntAttachPointTable(p, &a->pAttachPointTable[i]))
            return st;
    }
    if (int16_t st = LayoutNew(c, &a->pCoverageTable))
        return st;
    TTCursor cov = l.sub(a->CoverageOff);
    if (!cov.ok())
        return TT_SYNTAX_ERR;
    return fillCoverageTable(cov, a->pCoverageTable);
}

} // namespace

// On success the caller owns *ppGdef and releases it with SfntFreeIntGdef; on failure *ppGdef is
// null. A non-null ppGdef is cleared before the other argument is checked.
int16_t SfntExtIntGdef(const uint8_t *pGdef, SfntGdefTable **ppGdef, uint32_t length)
{
    if (!ppGdef)
        return TT_SYNTAX_ERR;
    *ppGdef = nullptr;
    if (!pGdef)
        return TT_SYNTAX_ERR;
    TTTableCursor c(pGdef, length, kTTBudgetGdef);
    SfntGdefTable *t = nullptr;
    if (int16_t st = LayoutNew(c, &t))
        return st;
    t->Version = c.u32();
    t->GlyphClassDefOff = c.u16();
    t->AttachListOff = c.u16();
    t->LigCaretListOff = c.u16();
    t->MarkAttachClassDefOff = c.u16();
    // The header grows with the version: 12 bytes for 1.0, 14 from 1.2 on with the mark glyph
    // sets, and 18 from 1.3 on with the variation store.
    if (t->Version > 0x00010001)
        t->MarkGlyphSetsDefOff = c.u16();
    if (t->Version >= 0x00010003)
        t->ItemVarStoreOff = c.u32();
    // One status covers all header reads. From here on st gates the parts, so the first failure
    // skips the rest.
    int16_t st = c.status();
    // Unsound classes are reported as damage but leave st at 0, so the class table is kept and the
    // other parts are still read.
    if (!st && t->GlyphClassDefOff) {
        st = readClassDef(c, t->GlyphClassDefOff, &t->FormatOfGlyphClassDef, &t->pGlyphClassDef);
        // A glyph class beyond 4 (component) or a range that ends before it
        // begins is no glyph class: what it classes is lost.
        if (!st && !glyphClassesSound(t->FormatOfGlyphClassDef, t->pGlyphClassDef))
            c.damage(t->GlyphClassDefOff);
    }
    if (!st && t->AttachListOff)
        st = readAttachList(c, t->AttachListOff, &t->AttachListTab);
    if (!st && t->LigCaretListOff) {
        TTCursor l = c.sub(t->LigCaretListOff);
        st = l.ok() ? fillLigCaretListTable(l, &t->pLigCaretListTable) : (int16_t)TT_SYNTAX_ERR;
    }
    // No limit of 4 applies here, because mark attachment classes are numbers of the font's own
    // choosing.
    if (!st && t->MarkAttachClassDefOff)
        st = readClassDef(c, t->MarkAttachClassDefOff, &t->FormatOfMarkAttachClassDef, &t->pMarkAttachClassDef);
    if (!st && t->MarkGlyphSetsDefOff) {
        TTCursor m = c.sub(t->MarkGlyphSetsDefOff);
        st = m.ok() ? fillMarkGlyphSetsTable(m, &t->pMarkGlyphSetsTable) : (int16_t)TT_SYNTAX_ERR;
    }
    if (!st && t->ItemVarStoreOff)
        st = readItemVarStore(c, t);
    if (st) {
        SfntFreeIntGdef(&t);
        return st;
    }
    *ppGdef = t;
    return 0;
}

namespace {

// Glyph at coverage index i, 0xFFFF past the coverage's end.
uint16_t coverageGlyph(const LayoutIndexList &l, uint32_t i) { return i < l.count ? l.pIndex[i] : 0xFFFF; }

// Copies the model g into d, turning coverage tables into glyph ids stored beside their data. On
// failure d is left partly filled, and the caller has to free it.
int16_t buildSimple(const SfntGdefTable *g, SfntGDEFData *d)
{
    d->Version = (Fixed)g->Version;
    GlyphClassDefinitionListAlloc(g->pGlyphClassDef, g->FormatOfGlyphClassDef, &d->GlyphClassDef);
    const AttachListTable &a = g->AttachListTab;
    if (a.GlyphCount && a.pAttachPointTable) {
        LayoutIndexList cov = {0, nullptr};
        int16_t st = CoverageIndexListAlloc(a.pCoverageTable, &cov);
        if (!st) {
            d->GlyphAttList.attachments = static_cast<GlyphAttach *>(zynmalloc(a.GlyphCount * sizeof(GlyphAttach)));
            st = d->GlyphAttList.attachments ? 0 : TT_NO_MEM_AVAIL;
        }
        // The count is set only once the array exists, so a failed allocation leaves no count
        // without an array.
        if (!st)
            d->GlyphAttList.numattachments = a.GlyphCount;
        for (uint16_t i = 0; !st && i < a.GlyphCount; ++i) {
            GlyphAttach &e = d->GlyphAttList.attachments[i];
            // With 3 attach records but 2 covered glyphs, the third entry gets gid 0xFFFF.
            e.gid = coverageGlyph(cov, i);
            const AttachPointTable &p = a.pAttachPointTable[i];
            if (p.PointCount) {
                e.points.pIndex = static_cast<uint16_t *>(zynmalloc(p.PointCount * sizeof(uint16_t)));
                if (!e.points.pIndex) {
                    st = TT_NO_MEM_AVAIL;
                    // Leaves the loop instead of returning, because cov must still be freed below.
                    break;
                }
                e.points.count = p.PointCount;
                // The indices are copied because the full model is freed after this function.
                for (uint16_t k = 0; k < p.PointCount; ++k)
                    e.points.pIndex[k] = p.PointIndex[k];
            }
        }
        LayoutIndexListFree(&cov);
        if (st)
            return st;
    }
    const LigCaretListTable *lc = g->pLigCaretListTable;
    if (lc && lc->LigGlyphCount && lc->pLigGlyph) {
        LayoutIndexList cov = {0, nullptr};
        int16_t st = CoverageIndexListAlloc(lc->pCoverageTable, &cov);
        if (!st) {
            d->LigCarList.ligatures = static_cast<LigCaret *>(zynmalloc(lc->LigGlyphCount * sizeof(LigCaret)));
            st = d->LigCarList.ligatures ? 0 : TT_NO_MEM_AVAIL;
        }
        if (!st)
            d->LigCarList.numligatures = lc->LigGlyphCount;
        for (uint16_t i = 0; !st && i < lc->LigGlyphCount; ++i) {
            LigCaret &e = d->LigCarList.ligatures[i];
            e.gid = coverageGlyph(cov, i);
            const LigGlyph &lg = lc->pLigGlyph[i];
            // A ligature without carets keeps its entry and gid, so the numbering of the list does
            // not change.
            if (!lg.CaretCount || !lg.pCarValTab)
                continue;
            e.values.values = static_cast<LigCaretValue *>(zynmalloc(lg.CaretCount * sizeof(LigCaretValue)));
            if (!e.values.values) {
                st = TT_NO_MEM_AVAIL;
                break;
            }
            e.values.numvalues = lg.CaretCount;
            for (uint16_t k = 0; !st && k < lg.CaretCount; ++k) {
                const CaretValueTable &cv = lg.pCarValTab[k];
                LigCaretValue &v = e.values.values[k];
                v.CaretValueFormat = cv.CaretValueFormat;
                // Values the format does not use get fixed fillers. Format 1 with 300 gives
                // coordinate 300 and point 0xFFFF; format 2 with point 7 gives coordinate 0 and
                // point 7.
                v.Coordinate = cv.CaretValueFormat == 1 || cv.CaretValueFormat == 3 ? cv.Coordinate : 0;
                v.CaretValuePoint = cv.CaretValueFormat == 2 ? cv.CaretValuePoint : 0xFFFF;
                st = LayoutDeviceTableAlloc(cv.CaretValueFormat == 3 ? &cv.devtab : nullptr, &v.DevTab);
            }
        }
        LayoutIndexListFree(&cov);
        if (st)
            return st;
    }
    int16_t st = GlyphClassDefinitionListAlloc(g->pMarkAttachClassDef, g->FormatOfMarkAttachClassDef,
                                               &d->MarkAttachClassDef);
    if (!st && g->pMarkGlyphSetsTable)
        st = CoverageTableListAlloc(g->pMarkGlyphSetsTable->MarkSetCount, g->pMarkGlyphSetsTable->pCoverageTab,
                                    &d->MarkGlyphSetsDef);
    return st;
}

} // namespace

// Does a full read and throws the full model away afterwards. On success the caller owns *ppData
// and releases it with SfntFreeIntGDEFSimple.
int16_t SfntExtIntGDEFSimple(const uint8_t *pGdef, uint32_t length, SfntGDEFData **ppData)
{
    if (!ppData)
        return TT_SYNTAX_ERR;
    *ppData = nullptr;
    SfntGdefTable *g = nullptr;
    int16_t st = SfntExtIntGdef(pGdef, &g, length);
    if (st)
        return st;
    SfntGDEFData *d = static_cast<SfntGDEFData *>(zynmalloc(sizeof(SfntGDEFData)));
    st = d ? buildSimple(g, d) : (int16_t)TT_NO_MEM_AVAIL;
    // Freed on both outcomes and before st is tested, so d must not keep pointers into g.
    SfntFreeIntGdef(&g);
    if (st) {
        SfntFreeIntGDEFSimple(&d);
        return st;
    }
    *ppData = d;
    return 0;
}
