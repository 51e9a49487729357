// Writer of the 'name' table: records sorted by their keys, strings unshared.
#include <algorithm>
#include <cstring>
#include <vector>

#include "ttname.h"
#include "ttwriter.h"

int16_t SfntIntExtNameRaw(const SfntNamingTab *t, uint8_t **ppNameTable, uint32_t *pLen)
{
    *ppNameTable = nullptr;
    *pLen = 0;
    if (!t || t->format != 0 || (t->numberOfRecords && !t->pSfntNameRecords))
        return TT_SYNTAX_ERR;
    uint32_t count = t->numberOfRecords;
    uint64_t strings = 0;
    for (uint32_t i = 0; i < count; i++) {
        const SfntNameRecord &r = t->pSfntNameRecords[i];
        if (r.length && !r.nameString)
            return TT_SYNTAX_ERR;
        strings += r.length;
    }
    // A string offset is 16 bits.
    if (strings > 0xFFFF)
        return TT_SYNTAX_ERR;
    std::vector<uint32_t> order;
    try {
        order.resize(count);
    } catch (...) {
        return TT_NO_MEM_AVAIL;
    }
    for (uint32_t i = 0; i < count; i++)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [t](uint32_t a, uint32_t b) {
        return SfntNameRecord_comp(&t->pSfntNameRecords[a], &t->pSfntNameRecords[b]) < 0;
    });
    uint32_t stringOffset = 6 + 12 * count;
    // So is the offset of the strings, after the records.
    if (stringOffset > 0xFFFF)
        return TT_SYNTAX_ERR;
    uint32_t len = stringOffset + (uint32_t)strings;
    uint8_t *buf;
    if (int16_t st = ttNewTable(len, &buf))
        return st;
    TTWriter w(buf, len);
    w.u16(t->format);
    w.u16((uint16_t)count);
    w.u16((uint16_t)stringOffset);
    uint32_t off = 0;
    for (uint32_t k = 0; k < count; k++) {
        const SfntNameRecord &r = t->pSfntNameRecords[order[k]];
        w.u16(r.platformId);
        w.u16(r.encodingId);
        w.u16(r.languageId);
        w.u16(r.nameId);
        w.u16(r.length);
        w.u16((uint16_t)off);
        TTWriter s(buf, len, stringOffset + off);
        if (isNameRecord2ByteSwap(r.platformId, r.encodingId, r.languageId)) {
            uint32_t i = 0;
            for (; i + 1 < r.length; i += 2) {
                uint16_t u;
                memcpy(&u, r.nameString + i, 2);
                s.u16(u);
            }
            if (i < r.length)
                s.u8(r.nameString[i]);
        } else {
            s.bytes(r.nameString, r.length);
        }
        off += r.length;
    }
    *ppNameTable = buf;
    *pLen = len;
    return TT_OK;
}
