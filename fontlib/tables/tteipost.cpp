// Reader of the 'post' table: header, format 2.0 name index, raw bytes.
#include <cstring>

#include "ttpost.h"
#include "ttcursor.h"
#include "zynmalloc.h"

// Splits the table into a fixed header and whatever follows it. SfntExtIntPost reads the header
// alone; SfntExtIntPostSym also fills either the name index, for format 0x20000, or a raw copy of
// the tail for other formats. The init functions work on storage owned by the caller and take a
// null table as empty, so the two SfntExtInt readers refuse null themselves.
int16_t ttpostHeaderInit(SfntPostHeader *h, const uint8_t *ppost, uint32_t lpost)
{
    if (!h)
        return TT_SYNTAX_ERR;
    memset(h, 0, sizeof(*h));
    if (!ppost)
        return TT_OK;
    TTTableCursor c(ppost, lpost);
    if (!c.need(SFNT_POST_HEADER_LENGTH))
        return TT_SYNTAX_ERR;
    h->formatType = c.s32();
    h->italicAngle = c.s32();
    h->underlinePosition = c.s16();
    h->underlineThickness = c.s16();
    h->isFixedPitch = c.u32();
    h->minMemType42 = c.u32();
    h->maxMemType42 = c.u32();
    h->minMemType1 = c.u32();
    h->maxMemType1 = c.u32();
    return TT_OK;
}

int16_t SfntExtIntPost(const uint8_t *pPostTable, SfntPostHeader **ppSfntPost, uint32_t length)
{
    if (!ppSfntPost)
        return TT_SYNTAX_ERR;
    *ppSfntPost = nullptr;
    if (!pPostTable)
        return TT_SYNTAX_ERR;
    SfntPostHeader *h = (SfntPostHeader *)zynmalloc(sizeof(SfntPostHeader));
    if (!h)
        return TT_NO_MEM_AVAIL;
    *ppSfntPost = h;
    return TTReadResult(ttpostHeaderInit(h, pPostTable, length), ppSfntPost, SfntFreeIntPost);
}

int16_t ttpostRawDataInit(uint8_t **ppRaw, uint32_t *plRaw, const uint8_t *ppost, uint32_t lpost)
{
    *ppRaw = nullptr;
    *plRaw = 0;
    if (!ppost || lpost < SFNT_POST_HEADER_LENGTH)
        return ppost ? (int16_t)TT_SYNTAX_ERR : (int16_t)TT_OK;
    // The tail of this format belongs to ttpostNameIndexInit, so it is not kept twice.
    if (char4ToInt32(ppost) == 0x20000)
        return TT_OK;
    uint32_t n = lpost - SFNT_POST_HEADER_LENGTH;
    if (!n)
        return TT_OK;
    *ppRaw = (uint8_t *)zynmalloc(n);
    if (!*ppRaw)
        return TT_NO_MEM_AVAIL;
    memcpy(*ppRaw, ppost + SFNT_POST_HEADER_LENGTH, n);
    *plRaw = n;
    return TT_OK;
}

int16_t ttpostNameIndexInit(SfntPostNameIndex *names, const uint8_t *ppost, uint32_t lpost)
{
    if (!names)
        return TT_SYNTAX_ERR;
    memset(names, 0, sizeof(*names));
    // A table that is too short counts as having no names here; ttpostHeaderInit is what reports
    // it as an error.
    if (!ppost || lpost < SFNT_POST_HEADER_LENGTH || char4ToInt32(ppost) != 0x20000)
        return TT_OK;
    TTTableCursor c(ppost, lpost, kTTBudgetCopies, SFNT_POST_HEADER_LENGTH);
    uint16_t n = c.u16();
    if (!c.fits(n, 2))
        return TT_SYNTAX_ERR;
    // Count the names first: every length-prefixed string must lie inside the table.
    TTCursor list = c.sub(c.pos + 2u * n);
    uint32_t count = 0;
    // Each name is a length byte followed by that many characters, up to the end of the table. The
    // bytes 3 f o o 1 x count as 2 names; a length of 5 with 3 bytes left is an error.
    while (list.remaining()) {
        if (!list.skip(list.u8()))
            return TT_SYNTAX_ERR;
        count++;
    }
    if (n) {
        names->pGlyphNameIndex = (uint16_t *)zynmalloc(2u * n);
        if (!names->pGlyphNameIndex)
            return TT_NO_MEM_AVAIL;
        names->numberOfGlyphs = n;
        for (uint32_t i = 0; i < n; i++)
            names->pGlyphNameIndex[i] = c.u16();
    }
    if (count) {
        names->pNewNames = (char **)zynmalloc(sizeof(char *) * count);
        if (!names->pNewNames) {
            ttpostNameIndexExit(names);
            return TT_NO_MEM_AVAIL;
        }
        names->lNewNames = count;
        // The second pass walks the same bytes as the count above, so each length is already known
        // to fit.
        list.seek(0);
        for (uint32_t i = 0; i < count; i++) {
            uint8_t len = list.u8();
            // The extra byte means that even a name of length 0 gets a block of its own.
            char *s = (char *)zynmalloc(len + 1u);
            if (!s) {
                ttpostNameIndexExit(names);
                return TT_NO_MEM_AVAIL;
            }
            list.bytes(s, len);
            names->pNewNames[i] = s;
        }
    }
    return TT_OK;
}

int16_t SfntExtIntPostSym(const uint8_t *pExt, uint32_t lExt, SfntPostTable **ppSfntPost)
{
    if (!ppSfntPost)
        return TT_SYNTAX_ERR;
    *ppSfntPost = nullptr;
    if (!pExt)
        return TT_SYNTAX_ERR;
    SfntPostTable *t = (SfntPostTable *)zynmalloc(sizeof(SfntPostTable));
    if (!t)
        return TT_NO_MEM_AVAIL;
    // The header goes first because its length check must stop a short table before the name step
    // accepts it as empty. Each later step runs only while the status is 0.
    int16_t st = ttpostHeaderInit(&t->header, pExt, lExt);
    if (!st)
        st = ttpostNameIndexInit(&t->names, pExt, lExt);
    if (!st)
        st = ttpostRawDataInit(&t->pRaw, &t->lRaw, pExt, lExt);
    *ppSfntPost = t;
    return TTReadResult(st, ppSfntPost, SfntFreeIntPostSym);
}

Fixed ttpostVersion(const SfntPostTable *t) { return t ? t->header.formatType : 0; }

// The result points into the table, so it is valid only as long as the table is and must not be
// freed by itself.
SfntPostNameIndex *ttpostNameIndex(SfntPostTable *t) { return t ? &t->names : nullptr; }
