// Release of the 'post' table and of its parts.
#include <cstring>

#include "ttpost.h"
#include "zynmalloc.h"

// Releases the post model part by part: raw data, glyph names, header, then the struct around
// them. The part routines can be used alone and leave their argument's own storage in place.
void ttpostHeaderExit(SfntPostHeader *h)
{
    if (h)
        memset(h, 0, sizeof(*h));
}

void ttpostRawDataExit(uint8_t **ppRaw, uint32_t *plRaw)
{
    if (ppRaw)
        fifa(ppRaw);
    if (plRaw)
        *plRaw = 0;
}

void ttpostNameIndexExit(SfntPostNameIndex *names)
{
    if (!names)
        return;
    if (names->pNewNames)
        for (uint32_t i = 0; i < names->lNewNames; i++)
            fifa(&names->pNewNames[i]);
    fifa(&names->pNewNames);
    fifa(&names->pGlyphNameIndex);
    // With both counts at 0, a second call finds no names to walk.
    names->lNewNames = 0;
    names->numberOfGlyphs = 0;
}

void SfntFreeIntPostSym(SfntPostTable **ppSfntPost)
{
    if (!ppSfntPost || !*ppSfntPost)
        return;
    SfntPostTable *t = *ppSfntPost;
    ttpostRawDataExit(&t->pRaw, &t->lRaw);
    ttpostNameIndexExit(&t->names);
    ttpostHeaderExit(&t->header);
    fifa(ppSfntPost);
}

// For a header held on its own, which has no nested parts to release.
void SfntFreeIntPost(SfntPostHeader **ppSfntPost)
{
    if (ppSfntPost)
        fifa(ppSfntPost);
}
