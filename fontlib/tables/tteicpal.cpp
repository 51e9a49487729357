// CPAL readers (version 0 header; the version number is kept as read).
#include "ttcpal.h"
#include "ttcursor.h"
#include "ttlistinfo.h"
#include "zynmalloc.h"

// Reads a CPAL table as stored, with palettes given as start indices into one list of colour
// records, or as separate palettes that each hold their own colours. The second reader runs the
// first, checks and copies each palette's slice, and frees the intermediate model. All palettes of
// a table have the same number of entries, and a failure at any step leaves the caller's pointer
// null.
int16_t SfntExtIntCpal1(const uint8_t *pCpal, SfntCpalTable1 **ppCpal, uint32_t length)
{
    if (!ppCpal)
        return TT_SYNTAX_ERR;
    *ppCpal = nullptr;
    TTTableCursor c(pCpal, length);
    if (!c.need(12))
        return TT_SYNTAX_ERR;
    SfntCpalTable1 *t = static_cast<SfntCpalTable1 *>(zynmalloc(sizeof(SfntCpalTable1)));
    if (!t)
        return TT_NO_MEM_AVAIL;
    t->version = c.u16();
    t->numPaletteEntries = c.u16();
    uint16_t nPal = c.u16();
    uint16_t nColor = c.u16();
    uint32_t offColor = c.u32();
    int16_t st = TT_OK;
    // The palette start indices follow the 12-byte header directly, 2 bytes each, while the colour
    // records are found through offColor, 4 bytes each.
    if (!c.inside(12, 2ull * nPal) || !c.inside(offColor, 4ull * nColor))
        st = TT_SYNTAX_ERR;
    if (!st)
        st = ttSteStatus(ste_resize_sub(t, 0, SfntCpalTable1_info, nPal));
    if (!st)
        st = ttSteStatus(ste_resize_sub(t, 1, SfntCpalTable1_info, nColor));
    if (!st) {
        // No seek is needed here, because the header reads leave the cursor at byte 12.
        for (uint16_t i = 0; i < nPal; ++i)
            t->colorRecordIndices.entries[i] = c.u16();
        c.seek(offColor);
        for (uint16_t i = 0; i < nColor; ++i) {
            SfntCpalColorRecord &r = t->colorRecords.entries[i];
            // Colours are stored blue first, so the order of these four reads matters.
            r.blue = c.u8();
            r.green = c.u8();
            r.red = c.u8();
            r.alpha = c.u8();
        }
        st = c.status();
    }
    *ppCpal = t;
    return TTReadResult(st, ppCpal, SfntFreeIntCpal1);
}

int16_t SfntExtIntCpal2(const uint8_t *pCpal, SfntCpalTable2 **ppCpal, uint32_t length)
{
    if (!ppCpal)
        return TT_SYNTAX_ERR;
    *ppCpal = nullptr;
    SfntCpalTable1 *t1 = nullptr;
    int16_t st = SfntExtIntCpal1(pCpal, &t1, length);
    if (st)
        return st;
    SfntCpalTable2 *t2 = static_cast<SfntCpalTable2 *>(zynmalloc(sizeof(SfntCpalTable2)));
    if (!t2) {
        SfntFreeIntCpal1(&t1);
        return TT_NO_MEM_AVAIL;
    }
    t2->version = t1->version;
    size_t nPal = t1->colorRecordIndices.count;
    uint16_t nEntries = t1->numPaletteEntries;
    st = ttSteStatus(ste_resize_sub(t2, 0, SfntCpalTable2_info, nPal));
    // Palettes may share colour records, but thousands of palettes of
    // thousands of entries would expand a small table into gigabytes: the
    // copies (4 bytes a colour, as stored) are spent from the read's budget.
    TTTableCursor c(pCpal, length, kTTBudgetCopies);
    // The whole cost is charged before a single palette is filled: 1000 palettes of 1000 entries
    // cost 4,000,000 bytes.
    if (!st && !c.spend(4ull * nPal * nEntries))
        st = TT_SYNTAX_ERR;
    for (size_t i = 0; !st && i < nPal; ++i) {
        // With first = 2 and 4 entries, records 2 to 5 are copied, so at least 6 records must
        // exist.
        uint16_t first = t1->colorRecordIndices.entries[i];
        // The palette's colours must lie inside the colour records.
        if ((size_t)first + nEntries > t1->colorRecords.count) {
            st = TT_SYNTAX_ERR;
            break;
        }
        SfntCpalColorRecordList &p = t2->palettes.entries[i];
        st = ttSteStatus(ste_resize_sub(&p, 0, SfntCpalColorRecordList_info, nEntries));
        for (uint16_t k = 0; !st && k < nEntries; ++k)
            p.entries[k] = t1->colorRecords.entries[first + k];
    }
    SfntFreeIntCpal1(&t1);
    if (st) {
        SfntFreeIntCpal2(&t2);
        return st;
    }
    *ppCpal = t2;
    return TT_OK;
}
