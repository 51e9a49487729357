// Reader of the 'OS/2' table, versions 0 to 5.
#include "ttos2.h"
#include "ttcursor.h"
#include "zynmalloc.h"

// Decodes the table in stages, since each newer layout only appends fields to the older one.
// SfntOS2LengthOfVersion gives the byte count a version needs, with 78 for version 0 and for
// unknown ones, and SfntExtIntOS2 uses it to decide which trailing fields to read.
uint32_t SfntOS2LengthOfVersion(uint16_t version)
{
    switch (version) {
    case 1:
        return 86;
    case 2:
    case 3:
    case 4:
        return 96;
    case 5:
        return 100;
    default:
        return 78;
    }
}

// The original version 0 layout ends after usLastCharIndex.
static const uint32_t OS2_SHORT_V0 = 68;

int16_t SfntExtIntOS2(const uint8_t *pOS2Table, SfntOS2Table **ppSfntOS2, uint32_t length)
{
    if (!ppSfntOS2)
        return TT_SYNTAX_ERR;
    *ppSfntOS2 = nullptr;
    TTTableCursor c(pOS2Table, length);
    if (!c.need(2))
        return TT_SYNTAX_ERR;
    // This only peeks; the version is read again below as the first field, so the cursor must
    // still be at the start.
    uint16_t version = c.u16at(0);
    // Fields of which layout are read: the version's own; for an unknown
    // version the highest known one that the length holds.
    uint32_t layout;
    if (version > 5) {
        // Version 6 with 90 bytes is read as the 86-byte layout.
        layout = length >= 100 ? 100 : length >= 96 ? 96 : length >= 86 ? 86 : 78;
    } else {
        layout = SfntOS2LengthOfVersion(version);
    }
    // A length of 68 passes only where the layout is 78; lengths from 69 to 77 are refused.
    if (!(layout == 78 && length == OS2_SHORT_V0) && !c.need(layout))
        return TT_SYNTAX_ERR;

    SfntOS2Table *t = (SfntOS2Table *)zynmalloc(sizeof(SfntOS2Table));
    if (!t)
        return TT_NO_MEM_AVAIL;
    t->version = c.u16();
    t->xAvgCharWidth = c.s16();
    t->usWeightClass = c.u16();
    t->usWidthClass = c.u16();
    t->fsType = c.s16();
    t->ySubscriptXSize = c.s16();
    t->ySubscriptYSize = c.s16();
    t->ySubscriptXOffset = c.s16();
    t->ySubscriptYOffset = c.s16();
    t->ySuperscriptXSize = c.s16();
    t->ySuperscriptYSize = c.s16();
    t->ySuperscriptXOffset = c.s16();
    t->ySuperscriptYOffset = c.s16();
    t->yStrikeoutSize = c.s16();
    t->yStrikeoutPosition = c.s16();
    t->sFamilyClass = c.s16();
    c.bytes(&t->panose, 10);
    for (int i = 0; i < 4; i++)
        t->ulUnicodeRange[i] = c.u32();
    c.bytes(t->achVendID, 4);
    t->fsSelection = c.u16();
    t->usFirstCharIndex = c.u16();
    t->usLastCharIndex = c.u16();
    // The length is tested here because layout is 78 for the 68-byte form too, which has no bytes
    // left for these five fields.
    if (length >= 78) {
        t->sTypoAscender = c.s16();
        t->sTypoDescender = c.s16();
        t->sTypoLineGap = c.s16();
        t->usWinAscent = c.u16();
        t->usWinDescent = c.u16();
    }
    // These defaults span the whole range of sizes and stay unless the 100-byte layout replaces
    // them below.
    t->usLowerPointSize = 0;
    t->usUpperPointSize = 0xFFFF;
    if (layout >= 86) {
        t->ulCodePageRange[0] = c.u32();
        t->ulCodePageRange[1] = c.u32();
    } else {
        t->ulCodePageRange[0] = 1;  // Latin 1
        t->ulCodePageRange[1] = 0;
    }
    if (layout >= 96) {
        t->sxHeight = c.s16();
        t->sCapHeight = c.s16();
        t->usDefaultChar = c.u16();
        t->usBreakChar = c.u16();
        t->usMaxContext = c.u16();
    }
    if (layout >= 100) {
        t->usLowerPointSize = c.u16();
        t->usUpperPointSize = c.u16();
    }
    *ppSfntOS2 = t;
    return TTReadResult(c.status(), ppSfntOS2, SfntFreeIntOS2);
}
