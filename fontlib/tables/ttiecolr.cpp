// COLR writers (version 0 layout, built with the record-and-offset builder).
// The models hold version 0 data only, so the table is always written as
// version 0: a later version number in the version 0 layout would announce
// headers and lists that are not there.
#include "ttcolr.h"
#include "ttsub.h"

namespace {

// Header; the two offsets are known from the record counts.
void colrHeader(TTSubDirectory *d, uint32_t nBase, uint32_t nLayer)
{
    ttsub_usin(d, 0, 0);
    ttsub_usin(d, 0, (uint16_t)nBase);
    ttsub_ulin(d, 0, 14);
    ttsub_ulin(d, 0, 14 + 6 * nBase);
    ttsub_usin(d, 0, (uint16_t)nLayer);
}


} // namespace

int16_t SfntIntExtColr1(const SfntColrTable1 *pColr, uint8_t **ppTable, uint32_t *pLen)
{
    if (ppTable)
        *ppTable = nullptr;
    if (pLen)
        *pLen = 0;
    if (!pColr || !ppTable || !pLen)
        return TT_SYNTAX_ERR;
    size_t nBase = pColr->BaseGlyphRecords.entries ? pColr->BaseGlyphRecords.count : 0;
    size_t nLayer = pColr->LayerRecords.entries ? pColr->LayerRecords.count : 0;
    if (nBase > 0xFFFF || nLayer > 0xFFFF)
        return TT_SYNTAX_ERR;
    TTSubDirectory *d = ttsub_new();
    if (!d)
        return TT_NO_MEM_AVAIL;
    colrHeader(d, (uint32_t)nBase, (uint32_t)nLayer);
    for (size_t i = 0; i < nBase; ++i) {
        const SfntColrBaseGlyphRecord1 &r = pColr->BaseGlyphRecords.entries[i];
        ttsub_usin(d, 1, r.gid);
        ttsub_usin(d, 1, r.firstLayerIndex);
        ttsub_usin(d, 1, r.numLayers);
    }
    for (size_t i = 0; i < nLayer; ++i) {
        const SfntColrLayerRecord &r = pColr->LayerRecords.entries[i];
        ttsub_usin(d, 2, r.gid);
        ttsub_usin(d, 2, r.paletteIndex);
    }
    return ttsub_finish(&d, 0, ppTable, pLen);
}

int16_t SfntIntExtColr2(const SfntColrTable2 *pColr, uint8_t **ppTable, uint32_t *pLen)
{
    if (ppTable)
        *ppTable = nullptr;
    if (pLen)
        *pLen = 0;
    if (!pColr || !ppTable || !pLen)
        return TT_SYNTAX_ERR;
    const SfntColrBaseGlyphRecord2List &bl = pColr->BaseGlyphRecords;
    size_t nBase = bl.entries ? bl.count : 0;
    size_t nLayer = countLayerRecords(&bl);
    // First layer indices and the layer count are 16-bit fields.
    if (nBase > 0xFFFF || nLayer > 0xFFFF)
        return TT_SYNTAX_ERR;
    TTSubDirectory *d = ttsub_new();
    if (!d)
        return TT_NO_MEM_AVAIL;
    colrHeader(d, (uint32_t)nBase, (uint32_t)nLayer);
    uint32_t first = 0;
    for (size_t i = 0; i < nBase; ++i) {
        const SfntColrBaseGlyphRecord2 &r = bl.entries[i];
        size_t n = r.LayerRecords.entries ? r.LayerRecords.count : 0;
        ttsub_usin(d, 1, r.gid);
        ttsub_usin(d, 1, (uint16_t)first);
        ttsub_usin(d, 1, (uint16_t)n);
        for (size_t k = 0; k < n; ++k) {
            ttsub_usin(d, 2, r.LayerRecords.entries[k].gid);
            ttsub_usin(d, 2, r.LayerRecords.entries[k].paletteIndex);
        }
        first += (uint32_t)n;
    }
    return ttsub_finish(&d, 0, ppTable, pLen);
}
