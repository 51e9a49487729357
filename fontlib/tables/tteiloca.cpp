// Verifying, detecting and reading loca offsets.
#include <cstdlib>
#include <cstring>

#include "ttglyf.h"
#include "ttutil.h"
#include "zynmalloc.h"

namespace {

// Turns a loca table, in short or long form, into an array of 32-bit byte offsets. The other
// routines all rest on verify, which checks the order of the entries and counts the glyphs;
// SfntLocaEvalExtFormat calls it to find the format, and ttlocaInit calls it before copying.
// Tables from SfntExtIntLoca are heap objects, while ttlocaInit and ttlocaExit work on a struct
// the caller owns.
uint32_t entryAt(const uint8_t *p, int16_t format, uint32_t i)
{
    return format == 0 ? (uint32_t)(uint16_t)char2ToInt16(p + 2 * i) : (uint32_t)char4ToInt32(p + 4 * i);
}

// Verification as SfntLocaVerifyExtOffsets; *prepairLast is set when a long
// table's last entry lies before the previous one and is to be read as equal
// to it (the raw bytes are left as they are).
int16_t verify(const uint8_t *p, uint32_t length, int16_t format, uint32_t *pnumGlyphs, bool *prepairLast)
{
    if (pnumGlyphs)
        *pnumGlyphs = 0;
    if (prepairLast)
        *prepairLast = false;
    if (!p || (format != 0 && format != 1))
        return TT_SYNTAX_ERR;
    uint32_t size = format == 0 ? 2 : 4;
    if (length % size)
        return TT_SYNTAX_ERR;
    uint32_t entries = length / size;
    if (entries < 2)
        return TT_SYNTAX_ERR;
    int16_t st = 0;
    // Longer tables are cut to 65536 entries, which gives 65535 glyphs, and reported with a
    // warning instead of an error.
    if (entries > 65536) {
        entries = 65536;
        st = TT_LOCA_NUMGLYPHS_WARNING;
    }
    uint32_t i = 1;
    while (i < entries && entryAt(p, format, i) >= entryAt(p, format, i - 1))
        ++i;
    uint32_t used = entries;
    // Only a drop at the very last entry is forgiven. Short entries 0, 10, 20, 0 fill 8 bytes, so
    // the last counts as padding and 2 glyphs remain. Long entries 0, 40, 30 also give 2 glyphs,
    // with the repair flag set.
    if (i == entries - 1) {
        if (format == 0 && (entries * size) % 4 == 0) {
            used = entries - 1; // padding entry
            i = entries;
        } else if (format == 1) {
            if (prepairLast)
                *prepairLast = true; // the last glyph becomes empty
            i = entries;
        }
    }
    if (i < entries)
        return TT_SYNTAX_ERR;
    if (pnumGlyphs)
        *pnumGlyphs = used - 1;
    return st;
}

} // namespace

int16_t SfntLocaVerifyExtOffsets(const uint8_t *ploca, uint32_t length, int16_t format, uint32_t *pnumGlyphs)
{
    return verify(ploca, length, format, pnumGlyphs, nullptr);
}

int16_t SfntLocaEvalExtFormat(const uint8_t *ploca, uint32_t length, uint32_t *pnumGlyphs, int16_t *pformat)
{
    uint32_t n = 0;
    int16_t format = 0;
    // Short is tried first and taken only on a clean 0; even the glyph count warning moves on to
    // long. Long offsets 0, 100, 200 read as shorts are 0, 0, 0, 100, 0, 200, which drop before
    // the last entry, so long is chosen.
    int16_t st = verify(ploca, length, 0, &n, nullptr);
    if (st) {
        format = 1;
        st = verify(ploca, length, 1, &n, nullptr);
    }
    if (st == 0 || st == TT_LOCA_NUMGLYPHS_WARNING) {
        if (pnumGlyphs)
            *pnumGlyphs = n;
        if (pformat)
            *pformat = format;
    }
    return st;
}

int16_t ttlocaInit(SfntLocaTable *pLoca, const uint8_t *ploca, uint32_t length, int16_t format)
{
    if (!pLoca)
        return TT_SYNTAX_ERR;
    // The old contents are overwritten, not released, so a filled struct must go through
    // ttlocaExit first.
    memset(pLoca, 0, sizeof(*pLoca));
    if (!ploca)
        return 0;
    uint32_t n = 0;
    bool repair = false;
    int16_t st;
    if (format == 0 || format == 1) {
        st = verify(ploca, length, format, &n, &repair);
    } else {
        st = SfntLocaEvalExtFormat(ploca, length, &n, &format);
        // Detection does not report the repair flag, so the table is verified once more in the
        // format found.
        if (st == 0 || st == TT_LOCA_NUMGLYPHS_WARNING)
            verify(ploca, length, format, &n, &repair);
    }
    if (st != 0 && (st < TT_WARNING || st > TT_LOCA_NUMGLYPHS_WARNING))
        return st;
    pLoca->locations = static_cast<uint32_t *>(zynmalloc(sizeof(uint32_t) * ((size_t)n + 1)));
    if (!pLoca->locations)
        return TT_NO_MEM_AVAIL;
    // Short entries hold half the byte offset: 50 becomes 100. There is one entry more than
    // glyphs, as glyph i ends where entry i + 1 begins.
    for (uint32_t i = 0; i <= n; ++i)
        pLoca->locations[i] = format == 0 ? 2 * entryAt(ploca, 0, i) : entryAt(ploca, 1, i);
    if (repair && n >= 1)
        pLoca->locations[n] = pLoca->locations[n - 1];
    pLoca->numLocations = n + 1;
    pLoca->format = format;
    return st;
}

void ttlocaExit(SfntLocaTable *pLoca)
{
    if (!pLoca)
        return;
    // This must come before ttlocaInit, whose memset wipes the pointer.
    fifa(&pLoca->locations);
    ttlocaInit(pLoca, nullptr, 0, 0);
}

int16_t SfntExtIntLoca(const uint8_t *ploca, uint32_t length, int16_t format, SfntLocaTable **ppLoca)
{
    if (!ppLoca)
        return TT_SYNTAX_ERR;
    *ppLoca = static_cast<SfntLocaTable *>(zynmalloc(sizeof(SfntLocaTable)));
    if (!*ppLoca)
        return TT_NO_MEM_AVAIL;
    int16_t st = ttlocaInit(*ppLoca, ploca, length, format);
    if (TTFailed(st))
        SfntFreeIntLoca(ppLoca);
    return st;
}
