// Readers of the 'name' table, raw and decoded form.
#include <cstring>

#include "sprachen.h"
#include "ttcursor.h"
#include "ttname.h"
#include "zynmalloc.h"

bool isNameRecord2ByteSwap(uint16_t platId, uint16_t encoId, uint16_t langId)
{
    (void)langId;
    return platId == 0 || (platId == 3 && (encoId == 1 || encoId == 10));
}

// Raw form: the bytes, UTF-16 strings as host-order units (a last odd byte kept).
static uint8_t *rawString(const uint8_t *src, uint16_t len, bool wide)
{
    uint8_t *s = (uint8_t *)zynmalloc(len);
    if (!s)
        return nullptr;
    memcpy(s, src, len);
    if (wide)
        for (uint32_t i = 0; i + 1 < len; i += 2) {
            uint16_t u = (uint16_t)(src[i] << 8 | src[i + 1]);
            memcpy(s + i, &u, 2);
        }
    return s;
}

// Decoded form: terminated 8-bit text; UTF-16 strings (platforms 0 and 3)
// converted unit by unit to the Windows Western code page.
static uint8_t *decodedString(const uint8_t *src, uint16_t len, uint16_t platformId)
{
    bool wide = platformId == 0 || platformId == 3;
    uint32_t n = wide ? len / 2u : len;
    uint8_t *s = (uint8_t *)zynmalloc(n + 1u);
    if (!s)
        return nullptr;
    for (uint32_t i = 0; i < n; i++)
        s[i] = wide ? UniToAnsi((unsigned short)(src[2 * i] << 8 | src[2 * i + 1])) : src[i];
    return s;
}

static int16_t readName(const uint8_t *p, uint32_t length, SfntNamingTab **pp, bool raw)
{
    if (!pp)
        return TT_SYNTAX_ERR;
    *pp = nullptr;
    SfntNamingTab *t = (SfntNamingTab *)zynmalloc(sizeof(SfntNamingTab));
    if (!t)
        return TT_NO_MEM_AVAIL;
    *pp = t;  // handed out at once; the empty table stays with the caller on 7015
    TTTableCursor c(p, length, kTTBudgetCopies);
    if (!p || length < 2)
        return TT_NO_NAME_ERR;
    t->format = c.u16();
    if (t->format != 0)
        return TT_NO_NAME_ERR;
    uint16_t count = c.u16();
    uint16_t stringOffset = c.u16();
    if (!c.fits(count, 12)) {
        SfntFreeIntName(pp);
        return TT_SYNTAX_ERR;
    }
    // Every string must lie inside the table before anything is built.
    // Records may share strings, but thousands naming one long string would
    // copy it thousands of times: the copies are spent from the read's budget.
    for (uint32_t i = 0; i < count; i++) {
        uint32_t rec = 6 + 12 * i;
        if (!c.inside((uint64_t)stringOffset + c.u16at(rec + 10), c.u16at(rec + 8)) ||
            !c.spend(c.u16at(rec + 8))) {
            SfntFreeIntName(pp);
            return TT_SYNTAX_ERR;
        }
    }
    if (count) {
        t->pSfntNameRecords = (SfntNameRecord *)zynmalloc(sizeof(SfntNameRecord) * count);
        if (!t->pSfntNameRecords) {
            SfntFreeIntName(pp);
            return TT_NO_MEM_AVAIL;
        }
    }
    for (uint32_t i = 0; i < count; i++) {
        SfntNameRecord &r = t->pSfntNameRecords[i];
        r.platformId = c.u16();
        // Platforms end at 4 (custom): a record of another is damage, and
        // no writer of names takes it.
        if (r.platformId > 4)
            c.damage(6 + 12 * i);
        r.encodingId = c.u16();
        r.languageId = c.u16();
        r.nameId = c.u16();
        uint16_t len = c.u16(), off = c.u16();
        const uint8_t *src = p + stringOffset + off;
        if (raw) {
            r.length = len;
            r.nameString = rawString(src, len, isNameRecord2ByteSwap(r.platformId, r.encodingId,
                                                                     r.languageId));
        } else {
            r.nameString = decodedString(src, len, r.platformId);
        }
        if (!r.nameString) {
            if (raw)
                SfntFreeIntName(pp);
            return TT_NO_MEM_AVAIL;
        }
        t->numberOfRecords = (uint16_t)(i + 1);
    }
    return TT_OK;
}

// After a failure nothing is handed out, except on 7015 (no bytes, or a
// format other than 0), where the empty table stays with the caller.
static int16_t nameResult(int16_t st, SfntNamingTab **pp)
{
    return st == TT_NO_NAME_ERR ? st : TTReadResult(st, pp, SfntFreeIntName);
}

int16_t SfntExtIntNameRaw(const uint8_t *pNameTable, SfntNamingTab **ppSfntName, uint32_t length)
{
    return nameResult(readName(pNameTable, length, ppSfntName, true), ppSfntName);
}

int16_t SfntExtIntName(const uint8_t *pNameTable, SfntNamingTab **ppSfntName, uint32_t length)
{
    return nameResult(readName(pNameTable, length, ppSfntName, false), ppSfntName);
}
