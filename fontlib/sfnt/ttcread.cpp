// Reading TrueType collections, unsharing their tables for editing, and releasing them.
#include <cstdlib>
#include <cstring>

#include "sfnt.h"
#include "ttbytewatch.h"
#include "ttcwalk.h"
#include "ttutil.h"
#include "zynmalloc.h"
#include "ttmessage.h"

int16_t ttcttfread(TTCHeaderPtr pTTCHeader, int32_t fontnumber, SfntDataPtr *ppSfnt, const char *fname, FILE *fp)
{
    if (!pTTCHeader || !ppSfnt || !fp || fontnumber < 0 || fontnumber >= MAXTTFS)
        return TT_SYNTAX_ERR;
    return SfntReadFontAt(ppSfnt, fname, fp, pTTCHeader->sfntdata, fontnumber);
}

int16_t TTCRead(TTCFontPtr *ppTTC, const char *fname)
{
    if (!ppTTC)
        return TT_SYNTAX_ERR;
    *ppTTC = static_cast<TTCFont *>(zynmalloc(sizeof(TTCFont)));
    if (!*ppTTC)
        return TT_NO_MEM_AVAIL;
    TTCFontPtr t = *ppTTC;
    int16_t st = 0;
    if (fname) {
        t->fname = static_cast<char *>(zynmalloc(strlen(fname) + 1));
        if (t->fname)
            strcpy(t->fname, fname);
        else
            st = TT_NO_MEM_AVAIL;
    }
    FILE *fp = nullptr;
    if (!st) {
        fp = fname ? fopen(fname, "rb") : nullptr;
        if (!fp)
            st = TT_OPEN_ERR;
    }
    if (!st) {
        t->file = fp;
        t->ttcheader = static_cast<TTCHeader *>(zynmalloc(sizeof(TTCHeader)));
        if (!t->ttcheader)
            st = TT_NO_MEM_AVAIL;
    }
    TTCHeader *h = t->ttcheader;
    uint8_t buf[4 * MAXTTFS];
    if (!st) {
        if (readbuf(fp, buf, 12)) {
            st = TT_READ_ERR;
        } else {
            h->tag = (uint32_t)char4ToInt32(buf);
            h->version = char4ToInt32(buf + 4);
            h->DirCount = (uint32_t)char4ToInt32(buf + 8);
            if (h->tag != TTC_TAG) {
                ttMessage("bad file - ttcf tag not found \n");
                st = TT_SYNTAX_ERR;
            } else if (h->DirCount > MAXTTFS) {
                ttMessage("Too many Directory Tables (>MAXTTFS)\n");
                st = TT_SYNTAX_ERR;
            }
        }
    }
    if (!st) {
        if (readbuf(fp, buf, (int32_t)(4 * h->DirCount)))
            st = TT_READ_ERR;
        for (uint32_t i = 0; !st && i < h->DirCount; ++i)
            h->TabDirOffset[i] = (uint32_t)char4ToInt32(buf + 4 * i);
    }
    for (uint32_t i = 0; !st && h && i < h->DirCount; ++i) {
        if (fseek(fp, (long)h->TabDirOffset[i], SEEK_SET) != 0) {
            st = TT_READ_ERR;
            break;
        }
        // Missing head, hhea or maxp make a collection font unusable.
        st = ttcttfread(h, (int32_t)i, &h->sfntdata[i], fname, fp);
    }
    if (fp)
        fclose(fp);
    t->file = nullptr;
    if (st) {
        TTCDisposShared(t);
        TTCDispos(ppTTC);
    }
    return st;
}


int16_t TTCUnShare(TTCFontPtr pTTC)
{
    if (!pTTC || !pTTC->ttcheader)
        return 0;
    TTCHeader *h = pTTC->ttcheader;
    uint32_t n = h->DirCount < MAXTTFS ? h->DirCount : MAXTTFS;
    if (n < 2)
        return 0;
    int16_t st = 0;
    ttcEachEntry(h, 0, n, [&](uint32_t f, uint32_t, const SfntDirEntry &e) {
        if (!e.ExtTable)
            return false;
        ttcEachEntry(h, f + 1, n, [&](uint32_t, uint32_t, SfntDirEntry &o) {
            if (o.tag != e.tag || o.length != e.length || o.ExtTable != e.ExtTable)
                return false;
            uint32_t padded = o.length;
            LongAlign(&padded);
            uint8_t *copy = static_cast<uint8_t *>(zynmalloc(padded ? padded : 4));
            if (!copy) {
                st = TT_NO_MEM_AVAIL;
                return false;
            }
            memcpy(copy, e.ExtTable, o.length);
            o.ExtTable = copy;
            return false;
        });
        return false;
    });
    return st;
}

static void clearEntry(SfntDirEntry &e)
{
    e.ExtTable = nullptr;
    e.checkSum = 0;
    e.offset = 0;
    e.length = 0;
}

int16_t TTCDisposShared(TTCFontPtr pTTC)
{
    if (!pTTC || !pTTC->ttcheader)
        return 0;
    TTCHeader *h = pTTC->ttcheader;
    ttcEachEntry(h, 0, MAXTTFS, [&](uint32_t f, uint32_t i, SfntDirEntry &e) {
        if (!e.ExtTable)
            return false;
        uint8_t *buf = e.ExtTable;
        // Later holders of the buffer forget it; it is freed once.
        ttcEachEntry(h, f, MAXTTFS, [&](uint32_t g, uint32_t k, SfntDirEntry &o) {
            if ((g > f || k > i) && o.ExtTable == buf)
                clearEntry(o);
            return false;
        });
        SfntBytesLeaving(buf);
        free(buf);
        clearEntry(e);
        return false;
    });
    return 0;
}

uint32_t TTCBufferHolders(const TTCFont *pTTC, const uint8_t *buf)
{
    if (!pTTC || !pTTC->ttcheader || !buf)
        return 0;
    uint32_t holders = 0;
    ttcEachEntry(pTTC->ttcheader, 0, MAXTTFS, [&](uint32_t, uint32_t, const SfntDirEntry &e) {
        holders += e.ExtTable == buf;
        return false;
    });
    return holders;
}

uint32_t TTCReplaceShared(TTCFontPtr pTTC, uint32_t tag, const uint8_t *old, uint8_t *bytes, uint32_t length,
                          uint32_t keep)
{
    if (!pTTC || !pTTC->ttcheader || !old || !bytes)
        return 0;
    uint32_t changed = 0;
    ttcEachEntry(pTTC->ttcheader, 0, MAXTTFS, [&](uint32_t f, uint32_t, SfntDirEntry &e) {
        if (e.tag != tag || e.ExtTable != old || (keep >> f & 1u))
            return false;
        e.ExtTable = bytes;
        e.length = length;
        e.checkSum = 0;
        ++changed;
        return false;
    });
    return changed;
}

void TTCDispos(TTCFontPtr *ppTTC)
{
    if (!ppTTC || !*ppTTC)
        return;
    TTCFontPtr t = *ppTTC;
    if (t->ttcheader) {
        // Buffers still held are released once each; then every font's container.
        TTCDisposShared(t);
        for (uint32_t f = 0; f < MAXTTFS; ++f)
            SfntDispos(&t->ttcheader->sfntdata[f]);
        fifa(&t->ttcheader);
    }
    fifa(&t->globals);
    fifa(&t->fname);
    fifa(ppTTC);
}
