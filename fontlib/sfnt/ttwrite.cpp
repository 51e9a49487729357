// Writing an sfnt font file: directory, search fields, checksums and the
// head checksum adjustment. The file is written beside the target and
// renamed over it only when everything was written (LIB_Save_File).
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "lib_save.h"
#include "sfnt.h"
#include "ttmessage.h"
#include "ttutil.h"
#include "zynmalloc.h"

int16_t writebuf(FILE *fp, const void *buf, int32_t len)
{
    if (!fp || len < 0 || (len > 0 && !buf))
        return 1;
    if (len == 0)
        return 0;
    return fwrite(buf, 1, (size_t)len, fp) == (size_t)len ? 0 : 1;
}

void LongAlign(uint32_t *bytes)
{
    *bytes = (*bytes + 3u) & ~3u;
}

uint32_t CalcTableChecksum(const uint8_t *buf, uint32_t bufLen)
{
    // Bytes after bufLen count as the zero padding, whatever the buffer holds.
    if (!buf)
        return 0;
    uint32_t sum = 0, i = 0;
    for (; i + 4 <= bufLen; i += 4)
        sum += ((uint32_t)buf[i] << 24) | ((uint32_t)buf[i + 1] << 16) | ((uint32_t)buf[i + 2] << 8) | buf[i + 3];
    if (i < bufLen) {
        uint32_t w = 0;
        for (uint32_t k = 0; k < 4; ++k)
            w = (w << 8) | (i + k < bufLen ? buf[i + k] : 0u);
        sum += w;
    }
    return sum;
}

const SfntDirEntry *SfntEntryOfOthersBytes(const SfntDirHeader *pHead, const SfntDirEntry *e)
{
    // An entry without an offset was added and one of checksum 0 changed in
    // memory (the sum is made when the font is written; some font writers
    // leave it 0 too): its bytes are not judged by their place in the file.
    if (!pHead || !pHead->SDEntries || !e || !e->ExtTable || e->offset == 0 || e->checkSum == 0)
        return nullptr;
    const uint32_t sum = CalcTableChecksum(e->ExtTable, e->length);
    if (sum == e->checkSum)
        return nullptr; // its own bytes, wherever they lie
    const uint64_t begin = e->offset, end = begin + e->length;
    for (uint16_t i = 0; i < pHead->numTables; ++i) {
        const SfntDirEntry *o = &pHead->SDEntries[i];
        if (o == e || o->tag == e->tag || o->length == 0)
            continue;
        // Bytes shared with the other table: at its offset, inside it or
        // around its start (an offset moved into another table, as a
        // changed byte of the directory moves it).
        const uint64_t oBegin = o->offset, oEnd = oBegin + o->length;
        if (begin < oEnd && oBegin < end)
            return o;
    }
    return nullptr;
}

void SfntSearchFields(SfntDirHeaderPtr pHead)
{
    uint32_t n = pHead->numTables, p = 1, e = 0;
    if (n == 0) {
        pHead->searchRange = pHead->entrySelector = pHead->rangeShift = 0;
        return;
    }
    while (p * 2 <= n) {
        p *= 2;
        ++e;
    }
    pHead->searchRange = (uint16_t)(16 * p);
    pHead->entrySelector = (uint16_t)e;
    pHead->rangeShift = (uint16_t)(16 * n - 16 * p);
}

void SfntPutOffsetTable(SfntDirHeaderPtr pHead, uint8_t *buf)
{
    SfntSearchFields(pHead);
    int32ToChar4(pHead->version, buf);
    int16ToChar2((int16_t)pHead->numTables, buf + 4);
    int16ToChar2((int16_t)pHead->searchRange, buf + 6);
    int16ToChar2((int16_t)pHead->entrySelector, buf + 8);
    int16ToChar2((int16_t)pHead->rangeShift, buf + 10);
}

static const uint8_t zeros[4] = {0, 0, 0, 0};

// Writes a table's bytes and its zero padding to a multiple of 4.
static int16_t writePadded(FILE *fp, const uint8_t *buf, uint32_t length)
{
    if (length && writebuf(fp, buf, (int32_t)length))
        return 1;
    uint32_t pad = (4 - (length & 3)) & 3;
    return pad ? writebuf(fp, zeros, (int32_t)pad) : 0;
}

bool SfntNoteShortTable(SfntDirEntryPtr e, uint32_t need)
{
    if (e->ExtTable && e->length >= need)
        return true;
    char tag[5];
    for (int i = 0; i < 4; ++i) {
        const char c = char((e->tag >> (24 - 8 * i)) & 0xFF);
        tag[i] = c >= 32 && c < 127 ? c : '?';
    }
    tag[4] = 0;
    ttMessage("note: the '%s' table is %u bytes long, shorter than the %u its fields need: it is written as "
              "read\n",
              tag, (unsigned)e->length, (unsigned)need);
    return false;
}

int16_t SfntWrite(SfntDataPtr pSfnt, const char *fname)
{
    if (!pSfnt || !pSfnt->SDHead || !pSfnt->SDHead->SDEntries)
        return TT_WRITE_ERR;
    SfntDirHeader *h = pSfnt->SDHead;
    SfntDirEntryPtr hhea = nullptr, maxp = nullptr, head = nullptr;
    if (!SfntGetTabPtr(pSfnt, strToInt32("hhea"), &hhea) || !SfntGetTabPtr(pSfnt, strToInt32("maxp"), &maxp) ||
        !SfntGetTabPtr(pSfnt, strToInt32("head"), &head))
        return TT_SYNTAX_ERR;
    for (uint32_t i = 0; i < h->numTables; ++i)
        if (!h->SDEntries[i].ExtTable && h->SDEntries[i].length)
            return TT_SYNTAX_ERR;
    // The global values are stored into these tables. One too short for its
    // field (a damaged table) is written as it is, with a note naming it.
    const bool hheaFits = SfntNoteShortTable(hhea, 36), maxpFits = SfntNoteShortTable(maxp, 6);
    // A damaged 'head' keeps its bytes, checksum adjustment included.
    const bool headFits = SfntNoteShortTable(head, 36);
    SfntGlobVal g = {};
    if (pSfnt->globals)
        g = *pSfnt->globals;
    if (hheaFits)
        int16ToChar2((int16_t)g.numberOfHMetrics, hhea->ExtTable + 34);
    if (maxpFits)
        int16ToChar2((int16_t)g.numGlyphs, maxp->ExtTable + 4);

    LIB_Save_File out(fname ? fname : "");
    if (!out.Open()) {
        ttSaveFailure(out);
        return TT_WRITE_ERR;
    }
    FILE *fp = out.File();
    uint32_t dirLen = 12 + 16 * (uint32_t)h->numTables;
    uint8_t *dir = static_cast<uint8_t *>(zynmalloc(dirLen));
    if (!dir)
        return TT_NO_MEM_AVAIL;
    pSfnt->file = fp;
    SfntPutOffsetTable(h, dir);

    if (headFits)
        int32ToChar4(0, head->ExtTable + 8);
    // The globals hold the low half of the date; the high half stays as the
    // 'head' table has it.
    if (headFits)
        int32ToChar4((int32_t)g.modified, head->ExtTable + 32);

    bool ok = true;
    uint32_t sum = 0;
    uint64_t off = dirLen;
    for (uint32_t i = 0; i < h->numTables; ++i) {
        SfntDirEntry &e = h->SDEntries[i];
        e.checkSum = CalcTableChecksum(e.ExtTable, e.length);
        sum += e.checkSum;
        uint8_t *r = dir + 12 + 16 * i;
        int32ToChar4((int32_t)e.tag, r);
        int32ToChar4((int32_t)e.checkSum, r + 4);
        int32ToChar4((int32_t)(uint32_t)off, r + 8);
        int32ToChar4((int32_t)e.length, r + 12);
        off += ((uint64_t)e.length + 3) & ~3ull;
        if (off > 0xFFFFFFFFull && ok) {
            ok = false;
            out.Fail(0, "the tables end beyond the 4 GB the directory's offsets reach");
        }
    }
    sum += CalcTableChecksum(dir, dirLen);
    if (headFits)
        int32ToChar4((int32_t)(0xB1B0AFBAu - sum), head->ExtTable + 8);

    if (ok && writebuf(fp, dir, (int32_t)dirLen))
        ok = false;
    for (uint32_t i = 0; ok && i < h->numTables; ++i)
        if (writePadded(fp, h->SDEntries[i].ExtTable, h->SDEntries[i].length))
            ok = false;
    free(dir);
    pSfnt->file = nullptr;
    if (!ok)
        out.Fail(EIO);
    if (!out.Commit()) {
        ttSaveFailure(out);
        return TT_WRITE_ERR;
    }
    return 0;
}
