// COLR readers (version 0 header; the version number is kept as read).
#include "ttcolr.h"
#include "ttcursor.h"
#include "ttlistinfo.h"
#include "zynmalloc.h"

// Reads a COLR table in two shapes. The first keeps the stored layout, where base glyph records
// point by index into one shared layer list. The second builds on it, giving each base glyph its
// own copy of its layers and then dropping the first model. Both readers set the output to null
// before reading and hand out a model only on success; the caller then owns it.
int16_t SfntExtIntColr1(const uint8_t *pColr, SfntColrTable1 **ppColr, uint32_t length)
{
    if (!ppColr)
        return TT_SYNTAX_ERR;
    *ppColr = nullptr;
    TTTableCursor c(pColr, length);
    // The header takes 2 + 2 + 4 + 4 + 2 = 14 bytes, which covers the five reads below.
    if (!c.need(14))
        return TT_SYNTAX_ERR;
    SfntColrTable1 *t = static_cast<SfntColrTable1 *>(zynmalloc(sizeof(SfntColrTable1)));
    if (!t)
        return TT_NO_MEM_AVAIL;
    t->version = c.u16();
    uint16_t nBase = c.u16();
    uint32_t offBase = c.u32();
    uint32_t offLayer = c.u32();
    uint16_t nLayer = c.u16();
    int16_t st = TT_OK;
    // Both arrays are checked before they are sized, at 6 bytes a base record and 4 a layer.
    if (!c.inside(offBase, 6ull * nBase) || !c.inside(offLayer, 4ull * nLayer))
        st = TT_SYNTAX_ERR;
    if (!st)
        st = ttSteStatus(ste_resize_sub(t, 0, SfntColrTable1_info, nBase));
    if (!st)
        st = ttSteStatus(ste_resize_sub(t, 1, SfntColrTable1_info, nLayer));
    if (!st) {
        c.seek(offBase);
        for (uint16_t i = 0; i < nBase; ++i) {
            SfntColrBaseGlyphRecord1 &r = t->BaseGlyphRecords.entries[i];
            r.gid = c.u16();
            r.firstLayerIndex = c.u16();
            r.numLayers = c.u16();
        }
        c.seek(offLayer);
        for (uint16_t i = 0; i < nLayer; ++i) {
            SfntColrLayerRecord &r = t->LayerRecords.entries[i];
            r.gid = c.u16();
            r.paletteIndex = c.u16();
        }
        st = c.status();
    }
    *ppColr = t;
    // The model is stored in *ppColr first, so that on a failing status TTReadResult can release
    // it through SfntFreeIntColr1.
    return TTReadResult(st, ppColr, SfntFreeIntColr1);
}

int16_t SfntExtIntColr2(const uint8_t *pColr, SfntColrTable2 **ppColr, uint32_t length)
{
    if (!ppColr)
        return TT_SYNTAX_ERR;
    *ppColr = nullptr;
    SfntColrTable1 *t1 = nullptr;
    int16_t st = SfntExtIntColr1(pColr, &t1, length);
    if (st)
        return st;
    SfntColrTable2 *t2 = static_cast<SfntColrTable2 *>(zynmalloc(sizeof(SfntColrTable2)));
    if (!t2) {
        SfntFreeIntColr1(&t1);
        return TT_NO_MEM_AVAIL;
    }
    t2->version = t1->version;
    size_t nBase = t1->BaseGlyphRecords.count;
    st = ttSteStatus(ste_resize_sub(t2, 0, SfntColrTable2_info, nBase));
    // Glyphs may share layers, but thousands of glyphs naming one long range
    // would copy it thousands of times: the copies (4 bytes a layer, as
    // stored) are spent from the read's budget.
    TTTableCursor c(pColr, length, kTTBudgetCopies);
    for (size_t i = 0; !st && i < nBase; ++i) {
        const SfntColrBaseGlyphRecord1 &r1 = t1->BaseGlyphRecords.entries[i];
        SfntColrBaseGlyphRecord2 &r2 = t2->BaseGlyphRecords.entries[i];
        r2.gid = r1.gid;
        // The glyph's layer range must lie inside the shared layer list.
        if ((size_t)r1.firstLayerIndex + r1.numLayers > t1->LayerRecords.count || !c.spend(4ull * r1.numLayers)) {
            st = TT_SYNTAX_ERR;
            break;
        }
        st = ttSteStatus(ste_resize_sub(&r2, 0, SfntColrBaseGlyphRecord2_info, r1.numLayers));
        // With firstLayerIndex 4 and numLayers 3, shared entries 4, 5 and 6 become entries 0, 1
        // and 2 here, which needs a shared count of at least 7.
        for (uint16_t k = 0; !st && k < r1.numLayers; ++k)
            r2.LayerRecords.entries[k] = t1->LayerRecords.entries[r1.firstLayerIndex + k];
    }
    // The layers were copied, so t1 goes on success and failure alike.
    SfntFreeIntColr1(&t1);
    if (st) {
        SfntFreeIntColr2(&t2);
        return st;
    }
    *ppColr = t2;
    return TT_OK;
}
