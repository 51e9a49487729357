// Reader of the 'kern' table and the comparators of its pairs and subtables.
#include <cstring>

#include "ttkern.h"
#include "ttcursor.h"
#include "zynmalloc.h"

// Decodes the kern table into subtable headers, each with a KSTdata buffer that holds its body.
// Words that the reader understands are converted to host order, and KernDataWord and
// KernSetDataWord access them by byte offset through memcpy, so alignment doesn't matter.
// SfntExtIntKern allocates the table and readKern fills it, passing version 1 state tables to
// readStateTable. The comparators order pairs and subtables.
uint16_t KernDataWord(const uint8_t *data, uint32_t offset)
{
    uint16_t v;
    memcpy(&v, data + offset, 2);
    return v;
}

void KernSetDataWord(uint8_t *data, uint32_t offset, uint16_t value)
{
    memcpy(data + offset, &value, 2);
}

// A length no larger than the header gives 0 instead of wrapping around; in version 0 a length of
// 20 gives 14.
uint32_t KernKSTdataLength(const SfntKernSubTableHeader *s, uint16_t version)
{
    uint32_t hdr = version == 0 ? 6 : 8;
    return s && s->length > hdr ? s->length - hdr : 0;
}

// Copies count big-endian words from the cursor into host-order words at data + offset.
static void readWords(TTCursor &c, uint8_t *data, uint32_t offset, uint32_t count)
{
    for (uint32_t i = 0; i < count; i++)
        KernSetDataWord(data, offset + 2 * i, c.u16());
}

// Format 1 state table of a version 1 table: its parts at their offsets.
static int16_t readStateTable(TTCursor d, uint8_t *data)
{
    // d is a copy of the caller's cursor, so reads here don't move the original. Each part is
    // written at the same offset in data as in the source, which keeps the stored offsets usable.
    uint32_t size = d.len;
    uint16_t stateSize = d.u16(), classTable = d.u16(), stateArray = d.u16(), entryTable = d.u16(),
             valueTable = d.u16();
    if (!d.ok())
        return TT_SYNTAX_ERR;
    TTCursor h = d.sub(0, 10);
    readWords(h, data, 0, 5);
    TTCursor ct = d.sub(classTable);
    uint16_t nGlyphs = ct.u16at(2);
    if (!ct.ok() || !ct.inside(0, 4u + nGlyphs))
        return TT_SYNTAX_ERR;
    readWords(ct, data, classTable, 2);
    // Glyph classes are single bytes and are copied without swapping.
    ct.bytes(data + classTable + 4, nGlyphs);
    // The row count isn't stored, so it comes from the gap up to the entry table: offsets 20 and
    // 44 with stateSize 8 give 3 rows. The test of stateSize also prevents a division by zero.
    uint32_t rows = (stateSize && entryTable > stateArray) ? (entryTable - stateArray) / stateSize : 0;
    if (!d.inside(stateArray, (uint64_t)rows * stateSize))
        return TT_SYNTAX_ERR;
    memcpy(data + stateArray, d.base + stateArray, (size_t)rows * stateSize);
    uint32_t nEntries = valueTable > entryTable ? (valueTable - entryTable) / 2u : 0;
    TTCursor et = d.sub(entryTable, 2ull * nEntries);
    readWords(et, data, entryTable, nEntries);
    // The value table has no stored length; it runs to the end of the subtable.
    uint32_t nValues = size > valueTable ? (size - valueTable) / 2u : 0;
    TTCursor vt = d.sub(valueTable, 2ull * nValues);
    readWords(vt, data, valueTable, nValues);
    if (!ct.ok() || !et.ok() || !vt.ok() || !d.ok())
        return TT_SYNTAX_ERR;
    return TT_OK;
}

static int16_t readKern(TTCursor &c, SfntKernTable *k)
{
    k->version = c.u16();
    uint32_t hdr;
    if (k->version == 0) {
        k->numTables = c.u16();
        hdr = 6;
    } else if (k->version == 1) {
        // Version 1 has a 32-bit version number, whose low half lands here, and a 32-bit table
        // count.
        k->version_1_extent = c.u16();
        k->numTables = c.u32();
        hdr = 8;
    } else {
        return TT_SYNTAX_ERR;
    }
    // Every subtable needs at least its header, so this bounds numTables by the bytes left before
    // it sizes an allocation.
    if (!c.ok() || (uint64_t)k->numTables * hdr > c.remaining())
        return TT_SYNTAX_ERR;
    if (k->numTables) {
        k->subTables =
            (SfntKernSubTableHeader *)zynmalloc(sizeof(SfntKernSubTableHeader) * k->numTables);
        if (!k->subTables)
            return TT_NO_MEM_AVAIL;
    }
    for (uint32_t i = 0; i < k->numTables; i++) {
        SfntKernSubTableHeader &s = k->subTables[i];
        uint32_t start = c.pos;
        if (k->version == 0) {
            s.version = c.u16();
            s.length = c.u16();
            s.coverage = c.u16();
            // The format is in the high byte of coverage here but in the low byte for version 1:
            // 0x0201 means format 2 here and format 1 there.
            s.format = s.coverage >> 8;
        } else {
            s.length = c.u32();
            s.coverage = c.u16();
            s.format = s.coverage & 0xFF;
            s.tupleIndex = c.u16();
        }
        if (!c.ok())
            return TT_SYNTAX_ERR;
        uint32_t dataStart = c.pos;
        if (s.format == 0) {
            uint16_t nPairs = c.u16at(dataStart);
            // Four words of header and three words per pair: 2 pairs take 20 bytes. In version 0
            // this count decides the size, since 12000 pairs take 72008 bytes and a 16-bit length
            // can't express that.
            uint32_t size = 8u + 6u * nPairs;
            TTCursor d = c.sub(dataStart, size);
            if (!d.ok())
                return TT_SYNTAX_ERR;
            s.KSTdata = (uint8_t *)zynmalloc(size);
            if (!s.KSTdata)
                return TT_NO_MEM_AVAIL;
            readWords(d, s.KSTdata, 0, size / 2);
            // A version 0 pair list may be longer than its 16-bit length says.
            if (k->version == 0)
                c.seek((uint64_t)dataStart + size);
            else if (s.length < hdr + size || !c.seek((uint64_t)start + s.length))
                return TT_SYNTAX_ERR;
        } else {
            if (s.length < hdr)
                return TT_SYNTAX_ERR;
            // Can't wrap, because a length shorter than the header was refused just above.
            uint32_t size = s.length - hdr;
            TTCursor d = c.sub(dataStart, size);
            if (!d.ok())
                return TT_SYNTAX_ERR;
            s.KSTdata = (uint8_t *)zynmalloc(size);
            if (!s.KSTdata)
                return TT_NO_MEM_AVAIL;
            if (s.format == 1 && k->version == 1) {
                if (int16_t st = readStateTable(d, s.KSTdata))
                    return st;
            } else if (s.format == 2) {
                readWords(d, s.KSTdata, 0, size / 2);
                // An odd size leaves one byte that belongs to no word; it is copied as it is.
                if (size & 1)
                    s.KSTdata[size - 1] = d.u8();
            } else {
                // Other formats are kept as raw bytes, so their words stay in file order and
                // KernDataWord doesn't convert them.
                d.bytes(s.KSTdata, size);
            }
            // The next subtable starts where the stored length says, however much of this one was
            // read.
            c.seek((uint64_t)start + s.length);
        }
        if (!c.ok())
            return TT_SYNTAX_ERR;
    }
    return TT_OK;
}

int16_t SfntExtIntKern(const uint8_t *pKernBuf, SfntKernTable **ppSfntKern, uint32_t length)
{
    if (!ppSfntKern)
        return TT_SYNTAX_ERR;
    *ppSfntKern = nullptr;
    TTTableCursor c(pKernBuf, length);
    if (!c.need(4))
        return TT_SYNTAX_ERR;
    SfntKernTable *k = (SfntKernTable *)zynmalloc(sizeof(SfntKernTable));
    if (!k)
        return TT_NO_MEM_AVAIL;
    *ppSfntKern = k;
    return TTReadResult(readKern(c, k), ppSfntKern, SfntFreeIntKern);
}

// Orders by left glyph, then by right: (5, 9) comes before (6, 1).
int KernCompare(const void *elem1, const void *elem2)
{
    const SfntKernEntrys *a = (const SfntKernEntrys *)elem1, *b = (const SfntKernEntrys *)elem2;
    if (a->left != b->left)
        return a->left > b->left ? 1 : -1;
    if (a->right != b->right)
        return a->right > b->right ? 1 : -1;
    return 0;
}

// shift selects the coverage byte to compare first; the format decides between equal ones.
static int subtableCompare(const SfntKernSubTableHeader *a, const SfntKernSubTableHeader *b,
                           unsigned shift)
{
    unsigned fa = (a->coverage >> shift) & 0xFF, fb = (b->coverage >> shift) & 0xFF;
    if (fa != fb)
        return fa > fb ? 1 : -1;
    if (a->format != b->format)
        return a->format > b->format ? 1 : -1;
    return 0;
}

// For version 0, where the low byte holds the coverage flags and the high byte the format.
int Kern0SubtblCompare(const void *elem1, const void *elem2)
{
    return subtableCompare((const SfntKernSubTableHeader *)elem1,
                           (const SfntKernSubTableHeader *)elem2, 0);
}

// For version 1 the two bytes change places, so the flags are taken from the high one.
int Kern1SubtblCompare(const void *elem1, const void *elem2)
{
    return subtableCompare((const SfntKernSubTableHeader *)elem1,
                           (const SfntKernSubTableHeader *)elem2, 8);
}
