// Writer of the 'kern' table.
#include "ttkern.h"
#include "ttwriter.h"

// Writes count host-order words of data at offset as big-endian words.
static void writeWords(TTWriter &w, const uint8_t *data, uint32_t offset, uint32_t count)
{
    for (uint32_t i = 0; i < count; i++)
        w.u16(KernDataWord(data, offset + 2 * i));
}

// Format 1 state table of a version 1 table, its parts at their offsets
// inside the size bytes of data behind the subtable header.
static int16_t writeStateTable(TTWriter &w, const uint8_t *data, uint32_t size)
{
    if (size < 10)
        return TT_SYNTAX_ERR;
    uint32_t base = w.pos;
    uint16_t stateSize = KernDataWord(data, 0), classTable = KernDataWord(data, 2),
             stateArray = KernDataWord(data, 4), entryTable = KernDataWord(data, 6),
             valueTable = KernDataWord(data, 8);
    writeWords(w, data, 0, 5);
    if ((uint32_t)classTable + 4 > size)
        return TT_SYNTAX_ERR;
    uint16_t nGlyphs = KernDataWord(data, classTable + 2);
    if ((uint32_t)classTable + 4 + nGlyphs > size)
        return TT_SYNTAX_ERR;
    w.seek(base + classTable);
    writeWords(w, data, classTable, 2);
    w.bytes(data + classTable + 4, nGlyphs);
    uint32_t rows = (stateSize && entryTable > stateArray) ? (entryTable - stateArray) / stateSize : 0;
    if ((uint64_t)stateArray + (uint64_t)rows * stateSize > size)
        return TT_SYNTAX_ERR;
    w.seek(base + stateArray);
    w.bytes(data + stateArray, rows * stateSize);
    uint32_t nEntries = valueTable > entryTable ? (valueTable - entryTable) / 2u : 0;
    if ((uint64_t)entryTable + 2ull * nEntries > size)
        return TT_SYNTAX_ERR;
    w.seek(base + entryTable);
    writeWords(w, data, entryTable, nEntries);
    uint32_t nValues = size > valueTable ? (size - valueTable) / 2u : 0;
    w.seek(base + valueTable);
    writeWords(w, data, valueTable, nValues);
    w.seek(base + size);
    return w.status();
}

// Length of a subtable as written, header included; 0 when it cannot be written.
static uint64_t subtableLength(const SfntKernSubTableHeader &s, uint16_t version)
{
    uint32_t hdr = version == 0 ? 6 : 8;
    uint64_t len;
    if (s.format == 0) {
        uint16_t nPairs = s.KSTdata ? KernDataWord(s.KSTdata, 0) : 0;
        len = (version == 0 ? 14u : 22u) + 6ull * nPairs;
    } else {
        if (s.length < hdr || (s.length > hdr && !s.KSTdata))
            return 0;
        len = s.length;
    }
    // The 16-bit length field of a version 0 subtable must hold its length.
    if (version == 0 && len > 0xFFFF)
        return 0;
    return len;
}

int16_t SfntIntExtKern(const SfntKernTable *k, uint8_t **ppKernBuf, uint32_t *pLen)
{
    *ppKernBuf = nullptr;
    *pLen = 0;
    if (!k || (k->version != 0 && k->version != 1) || (k->numTables && !k->subTables))
        return TT_SYNTAX_ERR;
    if (k->version == 0 && k->numTables > 0xFFFF)
        return TT_SYNTAX_ERR;
    uint64_t total = k->version == 0 ? 4 : 8;
    for (uint32_t i = 0; i < k->numTables; i++) {
        uint64_t len = subtableLength(k->subTables[i], k->version);
        if (!len)
            return TT_SYNTAX_ERR;
        total += len;
    }
    if (total > 0xFFFFFFF0u)
        return TT_SYNTAX_ERR;
    uint8_t *buf;
    if (int16_t st = ttNewTable((uint32_t)total, &buf))
        return st;
    TTWriter w(buf, (uint32_t)total);
    w.u16(k->version);
    if (k->version == 0) {
        w.u16((uint16_t)k->numTables);
    } else {
        w.u16(k->version_1_extent);
        w.u32(k->numTables);
    }
    int16_t st = TT_OK;
    for (uint32_t i = 0; i < k->numTables && !st; i++) {
        const SfntKernSubTableHeader &s = k->subTables[i];
        uint32_t len = (uint32_t)subtableLength(s, k->version);
        if (k->version == 0) {
            w.u16(s.version);
            w.u16((uint16_t)len);
            w.u16((uint16_t)((s.format << 8) | (s.coverage & 0xFF)));
        } else {
            w.u32(len);
            w.u16((uint16_t)((s.coverage & 0xFF00) | (s.format & 0xFF)));
            w.u16(s.tupleIndex);
        }
        uint32_t size = len - (k->version == 0 ? 6 : 8);
        if (s.format == 0) {
            uint16_t nPairs = s.KSTdata ? KernDataWord(s.KSTdata, 0) : 0;
            uint32_t p = 1;
            uint16_t log2 = 0;
            while (p * 2 <= nPairs) {
                p *= 2;
                log2++;
            }
            w.u16(nPairs);
            if (nPairs) {
                w.u16((uint16_t)(6 * p));
                w.u16(log2);
                w.u16((uint16_t)(6 * (nPairs - p)));
            } else {
                w.u16(0);
                w.u16(0xFFFF);
                w.u16(0);
            }
            writeWords(w, s.KSTdata, 8, 3u * nPairs);
            if (k->version == 1) {
                w.u16(0xFFFF);
                w.u16(0xFFFF);
                w.u16(0);
            }
        } else if (s.format == 1 && k->version == 1) {
            st = writeStateTable(w, s.KSTdata, size);
        } else if (s.format == 2) {
            writeWords(w, s.KSTdata, 0, size / 2);
            if (size & 1)
                w.u8(s.KSTdata[size - 1]);
        } else {
            w.bytes(s.KSTdata, size);
        }
        if (!st)
            st = w.status();
    }
    if (st) {
        fifa(&buf);
        return st;
    }
    *ppKernBuf = buf;
    *pLen = (uint32_t)total;
    return TT_OK;
}
