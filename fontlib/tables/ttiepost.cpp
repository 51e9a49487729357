// Writer of the 'post' table.
#include <cstring>

#include "ttpost.h"
#include "ttwriter.h"

// Own names are written as length-prefixed strings of at most 255 characters.
static uint32_t nameLength(const char *s)
{
    size_t n = s ? strlen(s) : 0;
    return n > 255 ? 255 : (uint32_t)n;
}

int16_t SfntIntExtPostSym(const SfntPostTable *t, uint8_t **ppext, uint32_t *plext)
{
    *ppext = nullptr;
    *plext = 0;
    if (!t)
        return TT_SYNTAX_ERR;
    const SfntPostNameIndex &n = t->names;
    Fixed format = t->header.formatType;
    uint64_t len;
    if (format == 0x20000) {
        if ((n.numberOfGlyphs && !n.pGlyphNameIndex) || (n.lNewNames && !n.pNewNames))
            return TT_SYNTAX_ERR;
        len = 34 + 2ull * n.numberOfGlyphs;
        for (uint32_t i = 0; i < n.lNewNames; i++)
            len += 1 + nameLength(n.pNewNames[i]);
    } else if (format == 0x25000 && t->lRaw < 2) {
        len = 34;
    } else {
        if (t->lRaw && !t->pRaw)
            return TT_SYNTAX_ERR;
        len = 32ull + t->lRaw;
    }
    if (len > 0xFFFFFFF0u)
        return TT_SYNTAX_ERR;
    uint8_t *buf;
    if (int16_t st = ttNewTable((uint32_t)len, &buf))
        return st;
    TTWriter w(buf, (uint32_t)len);
    const SfntPostHeader &h = t->header;
    w.s32(h.formatType);
    w.s32(h.italicAngle);
    w.s16(h.underlinePosition);
    w.s16(h.underlineThickness);
    w.u32(h.isFixedPitch);
    w.u32(h.minMemType42);
    w.u32(h.maxMemType42);
    w.u32(h.minMemType1);
    w.u32(h.maxMemType1);
    if (format == 0x20000) {
        w.u16(n.numberOfGlyphs);
        for (uint32_t i = 0; i < n.numberOfGlyphs; i++)
            w.u16(n.pGlyphNameIndex[i]);
        for (uint32_t i = 0; i < n.lNewNames; i++) {
            uint32_t l = nameLength(n.pNewNames[i]);
            w.u8((uint8_t)l);
            w.bytes(n.pNewNames[i], l);
        }
    } else if (format == 0x25000 && t->lRaw < 2) {
        w.u16(0);
    } else {
        w.bytes(t->pRaw, t->lRaw);
    }
    *ppext = buf;
    *plext = (uint32_t)len;
    return TT_OK;
}
