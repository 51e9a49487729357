// CPAL writers (version 0 layout, built with the record-and-offset builder).
// The models hold version 0 data only, so the table is always written as
// version 0 (a version 1 header would announce arrays that are not there).
#include "ttcpal.h"
#include "ttsub.h"

namespace {

void putColor(TTSubDirectory *d, const SfntCpalColorRecord &r)
{
    ttsub_ucin(d, 1, r.blue);
    ttsub_ucin(d, 1, r.green);
    ttsub_ucin(d, 1, r.red);
    ttsub_ucin(d, 1, r.alpha);
}

} // namespace

int16_t SfntIntExtCpal1(const SfntCpalTable1 *pCpal, uint8_t **ppTable, uint32_t *pLen)
{
    if (ppTable)
        *ppTable = nullptr;
    if (pLen)
        *pLen = 0;
    if (!pCpal || !ppTable || !pLen)
        return TT_SYNTAX_ERR;
    size_t nPal = pCpal->colorRecordIndices.entries ? pCpal->colorRecordIndices.count : 0;
    size_t nColor = pCpal->colorRecords.entries ? pCpal->colorRecords.count : 0;
    if (nPal > 0xFFFF || nColor > 0xFFFF)
        return TT_SYNTAX_ERR;
    TTSubDirectory *d = ttsub_new();
    if (!d)
        return TT_NO_MEM_AVAIL;
    ttsub_usin(d, 0, 0);
    ttsub_usin(d, 0, pCpal->numPaletteEntries);
    ttsub_usin(d, 0, (uint16_t)nPal);
    ttsub_usin(d, 0, (uint16_t)nColor);
    ttsub_ulin(d, 0, (uint32_t)(12 + 2 * nPal));
    ttsub_ausin(d, 0, pCpal->colorRecordIndices.entries, (uint32_t)nPal);
    for (size_t i = 0; i < nColor; ++i)
        putColor(d, pCpal->colorRecords.entries[i]);
    return ttsub_finish(&d, 0, ppTable, pLen);
}

int16_t SfntIntExtCpal2(const SfntCpalTable2 *pCpal, uint8_t **ppTable, uint32_t *pLen)
{
    SfntCpalColorRecord grey;
    SfntCpalColorRecord_init(&grey, STE_FL_INI);
    if (ppTable)
        *ppTable = nullptr;
    if (pLen)
        *pLen = 0;
    if (!pCpal || !ppTable || !pLen)
        return TT_SYNTAX_ERR;
    const SfntCpalColorRecordListList &pl = pCpal->palettes;
    size_t n = pl.entries ? pl.count : 0;
    size_t s = ttcpalPaletteSize(&pl);
    if (n > 0xFFFF || s > 0xFFFF || n * s > 0xFFFF)
        return TT_SYNTAX_ERR;
    TTSubDirectory *d = ttsub_new();
    if (!d)
        return TT_NO_MEM_AVAIL;
    ttsub_usin(d, 0, 0);
    ttsub_usin(d, 0, (uint16_t)s);
    ttsub_usin(d, 0, (uint16_t)n);
    ttsub_usin(d, 0, (uint16_t)(n * s));
    ttsub_ulin(d, 0, (uint32_t)(12 + 2 * n));
    for (size_t i = 0; i < n; ++i)
        ttsub_usin(d, 0, (uint16_t)(i * s));
    for (size_t i = 0; i < n; ++i) {
        const SfntCpalColorRecordList &p = pl.entries[i];
        size_t have = p.entries ? p.count : 0;
        for (size_t k = 0; k < s; ++k)
            putColor(d, k < have ? p.entries[k] : grey);
    }
    return ttsub_finish(&d, 0, ppTable, pLen);
}
