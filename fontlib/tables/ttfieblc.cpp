// Releasing the embedded bitmap models.
#include <cstdlib>

#include "tteblc.h"
#include "zynmalloc.h"

// Releases the parsed EBLC and EBDT tables and the editable full EBLC model. In the parsed form
// the walk goes from sizes to index subtable headers to their format-specific structs, while the
// full form delegates the glyph images of a size to the strike routine.
void SfntFreeIntEblc(SfntEblcTable **ppEblc)
{
    if (!ppEblc || !*ppEblc)
        return;
    SfntEblcTable *t = *ppEblc;
    for (uint32_t i = 0; t->subTables && i < t->numSizes; ++i) {
        bitmapSizeTable &s = t->subTables[i];
        for (uint32_t k = 0; s.indSHD && k < s.numberOfIndexSubTables; ++k) {
            indexSubHeader &h = s.indSHD[k];
            // Formats 1, 3, 4 and 5 have an array of their own that must be freed before the
            // format struct; format 2 has none to free here.
            if (h.indST1)
                free(h.indST1->offsetArray);
            if (h.indST3)
                free(h.indST3->offsetArray);
            if (h.indST4)
                free(h.indST4->glyphArray);
            if (h.indST5)
                free(h.indST5->glyphCodeArray);
            fifa(&h.indST1);
            fifa(&h.indST2);
            fifa(&h.indST3);
            fifa(&h.indST4);
            fifa(&h.indST5);
        }
        fifa(&s.indSTA);
        fifa(&s.indSHD);
    }
    fifa(&t->subTables);
    fifa(ppEblc);
}

void SfntFreeIntEbdt(SfntEbdtTable **ppEbdt)
{
    if (!ppEbdt || !*ppEbdt)
        return;
    fifa(&(*ppEbdt)->bitmaps);
    fifa(ppEbdt);
}

// Empties the strike but leaves the struct itself, since it is a member of a size table entry; the
// zero count matches the released glyph array.
void SfntEblcStrikeFree(SfntEblcStrike *pStrike)
{
    if (!pStrike)
        return;
    for (uint32_t i = 0; pStrike->pGlyph && i < pStrike->numGlyphs; ++i)
        fifa(&pStrike->pGlyph[i].ImageData.entries);
    fifa(&pStrike->pGlyph);
    pStrike->numGlyphs = 0;
}

void SfntFreeIntEblcFull(SfntFullEblcTable **ppFull)
{
    if (!ppFull || !*ppFull)
        return;
    SfntFullEblcTable *t = *ppFull;
    for (uint32_t i = 0; t->pSizeTable && i < t->numSizes; ++i)
        SfntEblcStrikeFree(&t->pSizeTable[i].strike);
    fifa(&t->pSizeTable);
    fifa(ppFull);
}
