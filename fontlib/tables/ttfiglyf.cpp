// Releasing the parsed glyph model.
#include <cstdlib>

#include "ttglyf.h"
#include "zynmalloc.h"

// Takes a parsed glyph apart, choosing the simple or composite path by the sign of the contour
// count. Both paths release their point or component arrays and the shared instruction list before
// the glyphData block that contains them.
void SfntFreeInstructionMnemonics(SfntInstructionList *pList)
{
    if (!pList || !pList->pMnemonics)
        return;
    // The list carries no count: a null entry ends it, so an unterminated array would be read past
    // its end.
    for (char **line = pList->pMnemonics; *line; ++line)
        free(*line);
    fifa(&pList->pMnemonics);
}

void SfntFreeIntGlyphInstrList(SfntInstructionList *pList)
{
    if (!pList)
        return;
    SfntFreeInstructionMnemonics(pList);
    fifa(&pList->pInstructions);
    pList->numberOfInstructions = 0;
}

void SfntFreeIntSimpleGlyph(SfntGlyph *pGlyph)
{
    if (!pGlyph || !pGlyph->glyphData)
        return;
    SfntSimpleGlyph *s = static_cast<SfntSimpleGlyph *>(pGlyph->glyphData);
    fifa(&s->Contours.pCnt);
    fifa(&s->Points.pPnt);
    SfntFreeIntGlyphInstrList(&s->Instructions);
    fifa(&pGlyph->glyphData);
}

void SfntFreeIntCompositeGlyph(SfntGlyph *pGlyph)
{
    if (!pGlyph || !pGlyph->glyphData)
        return;
    SfntCompGlyph *g = static_cast<SfntCompGlyph *>(pGlyph->glyphData);
    fifa(&g->pGlyphPart);
    SfntFreeIntGlyphInstrList(&g->Instructions);
    fifa(&pGlyph->glyphData);
}

void ttglyfExit(SfntGlyph *pGlyph)
{
    if (!pGlyph)
        return;
    // glyphData is cast without a type check, so the sign of numberOfContours must match the
    // struct stored there.
    if (pGlyph->glyphHeader.numberOfContours < 0)
        SfntFreeIntCompositeGlyph(pGlyph);
    else
        SfntFreeIntSimpleGlyph(pGlyph);
    ttglyfInit(pGlyph, nullptr, 0);
}

void SfntFreeIntSingleGlyph(SfntGlyph **ppGlyph)
{
    if (!ppGlyph || !*ppGlyph)
        return;
    ttglyfExit(*ppGlyph);
    fifa(ppGlyph);
}
