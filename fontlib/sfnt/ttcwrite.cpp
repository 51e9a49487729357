// Sharing identical tables of a collection again and writing the collection.
#include <cstdlib>
#include <cstring>

#include "lib_save.h"
#include "sfnt.h"
#include "ttbytewatch.h"
#include "ttcwalk.h"
#include "ttmessage.h"
#include "ttutil.h"
#include "zynmalloc.h"


static uint32_t fontCount(const TTCHeader *h)
{
    return h->DirCount < MAXTTFS ? h->DirCount : MAXTTFS;
}

int16_t TTCShare(TTCFontPtr pTTC)
{
    if (!pTTC || !pTTC->ttcheader)
        return 0;
    TTCHeader *h = pTTC->ttcheader;
    uint32_t n = fontCount(h);
    if (n < 2)
        return 0;
    ttcEachEntry(h, 0, n, [&](uint32_t f, uint32_t, const SfntDirEntry &e) {
        if (!e.ExtTable)
            return false;
        ttcEachEntry(h, f + 1, n, [&](uint32_t, uint32_t, SfntDirEntry &o) {
            if (o.tag != e.tag || o.length != e.length || !o.ExtTable || o.ExtTable == e.ExtTable ||
                memcmp(o.ExtTable, e.ExtTable, e.length) != 0)
                return false;
            // Every holder of the old buffer takes the shared one before
            // the old buffer goes, so that none is left dangling.
            uint8_t *old = o.ExtTable;
            ttcEachEntry(h, 0, n, [&](uint32_t, uint32_t, SfntDirEntry &q) {
                if (q.ExtTable == old)
                    q.ExtTable = e.ExtTable;
                return false;
            });
            SfntBytesFree(old);
            return false;
        });
        return false;
    });
    return 0;
}

// The entry of an earlier font that holds the same buffer as e, or null.
static const SfntDirEntry *sharedEntry(const TTCHeader *h, uint32_t font, const SfntDirEntry &e)
{
    const SfntDirEntry *same = nullptr;
    ttcEachEntry(h, 0, font, [&](uint32_t, uint32_t, const SfntDirEntry &o) {
        if (o.tag == e.tag && o.ExtTable == e.ExtTable)
            same = &o;
        return same != nullptr;
    });
    return same;
}

int writeit(TTCFontPtr pTTC, int32_t fontnumber, SfntDirEntryPtr pSDEntry, uint32_t *off)
{
    if (!pTTC || !pTTC->ttcheader || !pSDEntry || fontnumber < 0)
        return 1;
    const SfntDirEntry *o = sharedEntry(pTTC->ttcheader, (uint32_t)fontnumber, *pSDEntry);
    if (!o)
        return 1;
    if (off)
        *off = o->offset;
    return 0;
}

// Header size: tag, version, count, the offsets; a version 2 header also has
// its three signature fields, written as "no signature".
static uint32_t headerSize(const TTCHeader *h)
{
    uint32_t size = 12 + 4 * fontCount(h);
    if ((uint32_t)h->version >= 0x00020000u)
        size += 12;
    return size;
}

int16_t ttcwriteheader(TTCFontPtr pTTC, FILE *fp)
{
    if (!pTTC || !pTTC->ttcheader)
        return TT_WRITE_ERR;
    TTCHeader *h = pTTC->ttcheader;
    uint32_t n = fontCount(h);
    for (uint32_t f = 0; f < n; ++f)
        if (!SfntNumEntries(h->sfntdata[f]))
            return TT_WRITE_ERR;
    uint64_t pos = headerSize(h);
    for (uint32_t f = 0; f < n; ++f) {
        h->TabDirOffset[f] = (uint32_t)pos;
        pos += 12 + 16ull * h->sfntdata[f]->SDHead->numTables;
    }
    uint32_t total = (uint32_t)pos;
    uint8_t *buf = static_cast<uint8_t *>(zynmalloc(total));
    if (!buf)
        return TT_NO_MEM_AVAIL;
    int32ToChar4((int32_t)h->tag, buf);
    int32ToChar4(h->version, buf + 4);
    int32ToChar4((int32_t)n, buf + 8);
    for (uint32_t f = 0; f < n; ++f)
        int32ToChar4((int32_t)h->TabDirOffset[f], buf + 12 + 4 * f);
    uint64_t data = pos;
    int16_t st = 0;
    for (uint32_t f = 0; f < n && !st; ++f) {
        SfntDataPtr s = h->sfntdata[f];
        SfntDirHeader *d = s->SDHead;
        SfntDirEntryPtr head = nullptr;
        if (!SfntGetTabPtr(s, strToInt32("head"), &head)) {
            st = TT_SYNTAX_ERR;
            break;
        }
        // A 'head' too short for its fields (damaged) is written as it is.
        const bool headFits = SfntNoteShortTable(head, 36);
        uint8_t *ot = buf + h->TabDirOffset[f];
        SfntPutOffsetTable(d, ot);
        if (headFits)
            int32ToChar4(0, head->ExtTable + 8);
        // The high half of the date stays as the 'head' table has it.
        if (headFits)
            int32ToChar4((int32_t)(s->globals ? s->globals->modified : 0), head->ExtTable + 32);
        uint32_t sum = 0;
        for (uint32_t i = 0; i < d->numTables; ++i) {
            SfntDirEntry &e = d->SDEntries[i];
            if (!e.ExtTable && e.length) {
                st = TT_SYNTAX_ERR;
                break;
            }
            uint32_t off = 0;
            const SfntDirEntry *same = sharedEntry(h, f, e);
            if (same) {
                off = same->offset;
                // A shared table is summed once; head is not, as every font
                // puts its own date and adjustment into it.
                e.checkSum = e.tag == head->tag ? CalcTableChecksum(e.ExtTable, e.length) : same->checkSum;
            } else {
                e.checkSum = CalcTableChecksum(e.ExtTable, e.length);
                off = (uint32_t)data;
                data += ((uint64_t)e.length + 3) & ~3ull;
                if (data > 0xFFFFFFFFull)
                    st = TT_WRITE_ERR;
            }
            sum += e.checkSum;
            e.offset = off;
            uint8_t *r = ot + 12 + 16 * i;
            int32ToChar4((int32_t)e.tag, r);
            int32ToChar4((int32_t)e.checkSum, r + 4);
            int32ToChar4((int32_t)e.offset, r + 8);
            int32ToChar4((int32_t)e.length, r + 12);
        }
        sum += CalcTableChecksum(ot, 12 + 16 * (uint32_t)d->numTables);
        if (headFits)
            int32ToChar4((int32_t)(0xB1B0AFBAu - sum), head->ExtTable + 8);
    }
    if (!st && writebuf(fp, buf, (int32_t)total))
        st = TT_WRITE_ERR;
    free(buf);
    return st;
}

int16_t ttcwritetables(TTCHeaderPtr pTTCHeader, int32_t fontnumber, SfntDataPtr pSfnt, FILE *fp)
{
    static const uint8_t zeros[4] = {0, 0, 0, 0};
    if (!pTTCHeader || !SfntNumEntries(pSfnt))
        return TT_WRITE_ERR;
    SfntDirHeader *d = pSfnt->SDHead;
    for (uint32_t i = 0; i < d->numTables; ++i) {
        const SfntDirEntry &e = d->SDEntries[i];
        // A table at the place of one of an earlier font is written already.
        bool written = ttcEachEntry(pTTCHeader, 0, fontnumber > 0 ? (uint32_t)fontnumber : 0u,
                                    [&](uint32_t, uint32_t, const SfntDirEntry &o) {
                                        return o.tag == e.tag && o.offset == e.offset;
                                    });
        if (written)
            continue;
        uint32_t pad = (4 - (e.length & 3)) & 3;
        if ((e.length && writebuf(fp, e.ExtTable, (int32_t)e.length)) || (pad && writebuf(fp, zeros, (int32_t)pad)))
            return TT_WRITE_ERR;
    }
    return 0;
}

int16_t TTCWrite(TTCFontPtr pTTC, const char *fname)
{
    if (!pTTC || !pTTC->ttcheader)
        return TT_WRITE_ERR;
    TTCHeader *h = pTTC->ttcheader;
    // Check everything that can be checked before a file is created.
    uint32_t n = fontCount(h);
    for (uint32_t f = 0; f < n; ++f) {
        SfntDirEntryPtr head = nullptr;
        if (!SfntNumEntries(h->sfntdata[f]))
            return TT_WRITE_ERR;
        if (!SfntGetTabPtr(h->sfntdata[f], strToInt32("head"), &head))
            return TT_SYNTAX_ERR;
    }
    LIB_Save_File out(fname ? fname : "");
    if (!out.Open()) {
        ttSaveFailure(out);
        return TT_WRITE_ERR;
    }
    FILE *fp = out.File();
    pTTC->file = fp;
    int16_t st = ttcwriteheader(pTTC, fp);
    for (uint32_t f = 0; f < n && !st; ++f)
        st = ttcwritetables(h, (int32_t)f, h->sfntdata[f], fp);
    pTTC->file = nullptr;
    if (st) {
        // A write error is the file's; another status the data's.
        if (!out.Reason().empty() || st == TT_WRITE_ERR)
            ttSaveFailure(out);
        return st;
    }
    if (!out.Commit()) {
        ttSaveFailure(out);
        return TT_WRITE_ERR;
    }
    return 0;
}
