// Reader of the 'maxp' table.
#include "ttmaxp.h"
#include "ttcursor.h"
#include "zynmalloc.h"

// Reads the glyph count and, from a table longer than 6 bytes, the thirteen limits that follow it.
int16_t SfntExtIntMaxpNew(const uint8_t *pMaxpTable, SfntMaxProfile **ppSfntMaxp, uint32_t length)
{
    if (!ppSfntMaxp)
        return TT_SYNTAX_ERR;
    *ppSfntMaxp = nullptr;
    // Version 0.5 holds 6 bytes, version 1.0 32; anything in between is cut off.
    TTTableCursor c(pMaxpTable, length);
    // The length, not the version field, picks the layout: 6 is the short form, 7 to 31 are
    // refused, and from 32 on the full form is read, with later bytes ignored.
    if (!c.need(6) || (length != 6 && !c.need(32)))
        return TT_SYNTAX_ERR;
    SfntMaxProfile *m = (SfntMaxProfile *)zynmalloc(sizeof(SfntMaxProfile));
    if (!m)
        return TT_NO_MEM_AVAIL;
    m->version = c.s32();
    m->numGlyphs = c.u16();
    if (length != 6) {
        m->maxPoints = c.u16();
        m->maxContours = c.u16();
        m->maxCompositePoints = c.u16();
        m->maxCompositeContours = c.u16();
        m->maxZones = c.u16();
        m->maxTwilightPoints = c.u16();
        m->maxStorage = c.u16();
        m->maxFunctionDefs = c.u16();
        m->maxInstructionDefs = c.u16();
        m->maxStackElements = c.u16();
        m->maxSizeOfInstructions = c.u16();
        m->maxComponentElements = c.u16();
        m->maxComponentDepth = c.u16();
    }
    // This is the length passed in, so a 40-byte table stores 40 although 32 bytes were read.
    m->length = length;
    *ppSfntMaxp = m;
    return TTReadResult(c.status(), ppSfntMaxp, SfntFreeIntMaxp);
}
