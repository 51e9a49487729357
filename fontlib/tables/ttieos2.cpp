// Writer of the 'OS/2' table.
#include "ttos2.h"
#include "ttwriter.h"

int16_t SfntIntExtOs2T(const SfntOS2Table *t, uint8_t **ppOs2Table, uint32_t *pLen)
{
    *ppOs2Table = nullptr;
    *pLen = 0;
    if (!t)
        return TT_SYNTAX_ERR;
    // A version this codec does not know is written in the layout of the
    // highest known version, under that version's number, so that the table
    // never claims fields it does not hold.
    uint16_t version = t->version > 5 ? 5 : t->version;
    uint32_t len = SfntOS2LengthOfVersion(version);
    uint8_t *buf;
    if (int16_t st = ttNewTable(len, &buf))
        return st;
    TTWriter w(buf, len);
    w.u16(version);
    w.s16(t->xAvgCharWidth);
    w.u16(t->usWeightClass);
    w.u16(t->usWidthClass);
    w.s16(t->fsType);
    w.s16(t->ySubscriptXSize);
    w.s16(t->ySubscriptYSize);
    w.s16(t->ySubscriptXOffset);
    w.s16(t->ySubscriptYOffset);
    w.s16(t->ySuperscriptXSize);
    w.s16(t->ySuperscriptYSize);
    w.s16(t->ySuperscriptXOffset);
    w.s16(t->ySuperscriptYOffset);
    w.s16(t->yStrikeoutSize);
    w.s16(t->yStrikeoutPosition);
    w.s16(t->sFamilyClass);
    w.bytes(&t->panose, 10);
    for (int i = 0; i < 4; i++)
        w.u32(t->ulUnicodeRange[i]);
    w.bytes(t->achVendID, 4);
    w.u16(t->fsSelection);
    w.u16(t->usFirstCharIndex);
    w.u16(t->usLastCharIndex);
    w.s16(t->sTypoAscender);
    w.s16(t->sTypoDescender);
    w.s16(t->sTypoLineGap);
    w.u16(t->usWinAscent);
    w.u16(t->usWinDescent);
    if (len >= 86) {
        w.u32(t->ulCodePageRange[0]);
        w.u32(t->ulCodePageRange[1]);
    }
    if (len >= 96) {
        w.s16(t->sxHeight);
        w.s16(t->sCapHeight);
        w.u16(t->usDefaultChar);
        w.u16(t->usBreakChar);
        w.u16(t->usMaxContext);
    }
    if (len >= 100) {
        w.u16(t->usLowerPointSize);
        w.u16(t->usUpperPointSize);
    }
    *ppOs2Table = buf;
    *pLen = len;
    return TT_OK;
}
