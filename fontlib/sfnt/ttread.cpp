// Reading an sfnt font file into memory, and releasing it.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>

#include "sfnt.h"
#include "ttbytewatch.h"
#include "ttcursor.h"
#include "ttmessage.h"
#include "ttutil.h"
#include "zynmalloc.h"

// Loads a font into memory as a tag-sorted directory whose entries point to their table bytes, and
// frees it again. SfntRead opens the file and calls SfntReadFontAt, which reads the offset table,
// the directory and the table bodies in that order and last takes a few global values from the
// loaded tables. The directory is checked against the file size before table memory is allocated.
// A failed read leaves a partly filled font that the caller releases with SfntDispos. Fonts of a
// collection may share table buffers, which matters when they are freed.
uint8_t *HugeAlloc(int32_t buffsize)
{
    if (buffsize < 0)
        return nullptr;
    return static_cast<uint8_t *>(zynmalloc((size_t)buffsize));
}

// Returns 0 on success and 1 on failure; a short read counts as failure. Length 0 succeeds without
// touching buf, which may then be null.
int16_t readbuf(FILE *fp, void *buf, int32_t len)
{
    if (!fp || len < 0 || (len > 0 && !buf))
        return 1;
    if (len == 0)
        return 0;
    return fread(buf, 1, (size_t)len, fp) == (size_t)len ? 0 : 1;
}

// Size of the file behind a stream; false when it cannot be told.
static bool streamSize(FILE *fp, uint64_t *size)
{
    // fstat leaves the stream position alone, which matters because readFontBody goes on reading
    // the offset table from there.
    struct stat st;
    if (fstat(fileno(fp), &st) != 0 || st.st_size < 0)
        return false;
    *size = (uint64_t)st.st_size;
    return true;
}

// Expects the stream right behind the 12-byte offset table. Goes over the raw records twice, first
// to check every range and then to fill the entries, so SDEntries stays null unless the whole
// directory passed. The sort is stable: of two entries with the same tag, the one listed first in
// the file is the one SfntGetTabPtr finds.
int16_t SfntReadDirEntries(FILE *fp, SfntDirHeaderPtr pHead, uint64_t fileSize)
{
    uint32_t n = pHead->numTables;
    pHead->SDEntries = nullptr;
    if (n == 0)
        return 0;
    // The records themselves must lie in the file before anything is allocated.
    long here = ftell(fp);
    if (here < 0 || (uint64_t)here + 16ull * n > fileSize)
        return TT_READ_ERR;
    uint8_t *raw = static_cast<uint8_t *>(zynmalloc(16u * n));
    if (!raw)
        return TT_NO_MEM_AVAIL;
    if (readbuf(fp, raw, (int32_t)(16u * n))) {
        free(raw);
        return TT_READ_ERR;
    }
    TTCursor c(raw, 16u * n);
    // Tables of one font do not overlap, so their lengths add up to less than
    // the file; a directory whose entries repeat one large range many times
    // would otherwise make us allocate and read it again for each entry.
    uint64_t total = 0;
    for (uint32_t i = 0; i < n; ++i) {
        c.skip(8);
        uint64_t off = c.u32(), len = c.u32();
        total += len;
        // Testing off first keeps fileSize - off from wrapping. The length cap leaves room to
        // round up to a multiple of 4 in 32 bits. For the sum, a file of 10000 bytes allows 24096:
        // two entries of 9000 bytes pass, a third makes 27000 and fails the read.
        if (off > fileSize || len > fileSize - off || len > 0xFFFFFFFCull || total > 2 * fileSize + 4096) {
            free(raw);
            return TT_READ_ERR;
        }
    }
    pHead->SDEntries = static_cast<SfntDirEntry *>(zynmalloc(sizeof(SfntDirEntry) * n));
    if (!pHead->SDEntries) {
        free(raw);
        return TT_NO_MEM_AVAIL;
    }
    c = TTCursor(raw, 16u * n);
    for (uint32_t i = 0; i < n; ++i) {
        SfntDirEntry &e = pHead->SDEntries[i];
        // Entries whose bytes are not read yet hold null, so SfntDispos can release a font whose
        // loading stopped halfway.
        e.ExtTable = nullptr;
        e.tag = c.u32();
        e.checkSum = c.u32();
        e.offset = c.u32();
        e.length = c.u32();
    }
    free(raw);
    // The lookup, the insertion of new tables and the writer work in tag
    // order; a file may list its tables in any order.
    std::stable_sort(pHead->SDEntries, pHead->SDEntries + n,
                     [](const SfntDirEntry &a, const SfntDirEntry &b) { return a.tag < b.tag; });
    return 0;
}

// Needs the table bytes in memory and the directory in tag order. Stops at the first missing or
// short table, so the values behind it are not set. The length limits are the ends of the fields
// read: 32 + 4 = 36 in 'head', 34 + 2 = 36 in 'hhea' and 4 + 2 = 6 in 'maxp'.
int16_t SfntReadGlobals(SfntDataPtr pSfnt)
{
    if (!pSfnt->globals) {
        pSfnt->globals = static_cast<SfntGlobVal *>(zynmalloc(sizeof(SfntGlobVal)));
        if (!pSfnt->globals)
            return TT_NO_MEM_AVAIL;
    }
    SfntGlobVal *g = pSfnt->globals;
    SfntDirEntryPtr e = nullptr;
    if (!SfntGetTabPtr(pSfnt, strToInt32("head"), &e))
        return TT_NO_HEAD_ERR;
    if (e->length < 36 || !e->ExtTable)
        return TT_SYNTAX_ERR;
    // Only the low half of the 8-byte date is kept; ttcwriteheader puts it back at the same place.
    g->modified = (uint32_t)char4ToInt32(e->ExtTable + 32);
    if (!SfntGetTabPtr(pSfnt, strToInt32("hhea"), &e))
        return TT_NO_HHEA_ERR;
    if (e->length < 36 || !e->ExtTable)
        return TT_SYNTAX_ERR;
    g->numberOfHMetrics = (uint16_t)char2ToInt16(e->ExtTable + 34);
    if (!SfntGetTabPtr(pSfnt, strToInt32("maxp"), &e))
        return TT_NO_MAXP_ERR;
    if (e->length < 6 || !e->ExtTable)
        return TT_SYNTAX_ERR;
    g->numGlyphs = (uint16_t)char2ToInt16(e->ExtTable + 4);
    return 0;
}

// Reads the body of one font whose offset table starts at the stream's
// position: offset table, directory, table bytes. Tables found at the same
// offset with the same tag and length in one of the earlier collection fonts
// (ttc, count nearlier) share that font's buffer instead of being read.
static int16_t readFontBody(SfntDataPtr pSfnt, FILE *fp, SfntDataPtr const *earlier, int32_t nearlier)
{
    uint64_t fileSize = 0;
    if (!streamSize(fp, &fileSize))
        return TT_READ_ERR;
    pSfnt->SDHead = static_cast<SfntDirHeader *>(zynmalloc(sizeof(SfntDirHeader)));
    if (!pSfnt->SDHead)
        return TT_NO_MEM_AVAIL;
    SfntDirHeader *h = pSfnt->SDHead;
    uint8_t ot[12];
    if (readbuf(fp, ot, 12))
        return TT_READ_ERR;
    h->version = char4ToInt32(ot);
    h->numTables = (uint16_t)char2ToInt16(ot + 4);
    h->searchRange = (uint16_t)char2ToInt16(ot + 6);
    h->entrySelector = (uint16_t)char2ToInt16(ot + 8);
    h->rangeShift = (uint16_t)char2ToInt16(ot + 10);
    int16_t st = SfntReadDirEntries(fp, h, fileSize);
    if (st) {
        // No entries exist after a failure, so the count must say so too: SfntDispos and other
        // loops run up to numTables.
        h->numTables = 0;
        return st;
    }
    for (uint32_t i = 0; i < h->numTables; ++i) {
        SfntDirEntry &e = h->SDEntries[i];
        bool shared = false;
        for (int32_t f = 0; f < nearlier && !shared; ++f) {
            SfntDataPtr o = earlier[f];
            if (!o || !o->SDHead || !o->SDHead->SDEntries)
                continue;
            for (uint32_t k = 0; k < o->SDHead->numTables; ++k) {
                const SfntDirEntry &oe = o->SDHead->SDEntries[k];
                // Offset and length must match as well as the tag, since two fonts may each have
                // their own 'glyf'. Equal bytes stored at different offsets are not found here;
                // TTCShare joins those.
                if (oe.ExtTable && oe.tag == e.tag && oe.offset == e.offset && oe.length == e.length) {
                    e.ExtTable = oe.ExtTable;
                    shared = true;
                    break;
                }
            }
        }
        if (shared)
            continue;
        uint32_t padded = e.length;
        LongAlign(&padded);
        // An empty table still gets 4 bytes, so its ExtTable is not null and the checks for a
        // missing buffer accept it.
        e.ExtTable = static_cast<uint8_t *>(zynmalloc(padded ? padded : 4));
        if (!e.ExtTable)
            return TT_READ_ERR;
        // Tables are read in tag order, not file order, hence the seek for each. A length above
        // 0x7FFFFFFF turns negative in the cast and readbuf refuses it.
        if (fseek(fp, (long)e.offset, SEEK_SET) != 0 || readbuf(fp, e.ExtTable, (int32_t)e.length))
            return TT_READ_ERR;
    }
    return SfntReadGlobals(pSfnt);
}

// The stream must stand at the font's offset table, and stays open for the caller to close. On
// failure *ppSfnt keeps what was built so far, and the caller has to dispose of it.
int16_t SfntReadFontAt(SfntDataPtr *ppSfnt, const char *fname, FILE *fp, SfntDataPtr const *earlier,
                       int32_t nearlier)
{
    *ppSfnt = static_cast<SfntData *>(zynmalloc(sizeof(SfntData)));
    if (!*ppSfnt)
        return TT_NO_MEM_AVAIL;
    SfntDataPtr s = *ppSfnt;
    if (fname) {
        s->fname = static_cast<char *>(zynmalloc(strlen(fname) + 1));
        if (!s->fname)
            return TT_NO_MEM_AVAIL;
        strcpy(s->fname, fname);
    }
    s->file = fp;
    int16_t st = readFontBody(s, fp, earlier, nearlier);
    // The stream belongs to the caller, who may close it next, so the font does not keep it.
    s->file = nullptr;
    return st;
}

int16_t SfntRead(SfntDataPtr *ppSfnt, const char *fname)
{
    if (!ppSfnt)
        return TT_SYNTAX_ERR;
    *ppSfnt = nullptr;
    if (!fname)
        return TT_OPEN_ERR;
    FILE *fp = fopen(fname, "rb");
    if (!fp)
        return TT_OPEN_ERR;
    int16_t st = SfntReadFontAt(ppSfnt, fname, fp, nullptr, 0);
    fclose(fp);
    // A missing 'head', 'hhea' or 'maxp' is noticed only after all tables are loaded, so the font
    // is kept and the status tells the caller what it lacks. Any other failure releases it and
    // leaves the caller a null pointer.
    if (st != 0 && st != TT_NO_HEAD_ERR && st != TT_NO_HHEA_ERR && st != TT_NO_MAXP_ERR)
        SfntDispos(ppSfnt);
    return st;
}

// Releases the buffer of each entry without asking whether another font holds it too, so fonts
// with shared buffers must not simply be passed here one after the other.
void SfntDispos(SfntDataPtr *ppSfnt)
{
    if (!ppSfnt || !*ppSfnt)
        return;
    SfntDataPtr s = *ppSfnt;
    if (s->SDHead) {
        if (s->SDHead->SDEntries) {
            for (uint32_t i = 0; i < s->SDHead->numTables; ++i) {
                // Has to come before the release, while the pointer still names the buffer.
                SfntBytesLeaving(s->SDHead->SDEntries[i].ExtTable);
                fifa(&s->SDHead->SDEntries[i].ExtTable);
            }
            fifa(&s->SDHead->SDEntries);
        }
        fifa(&s->SDHead);
    }
    fifa(&s->globals);
    fifa(&s->fname);
    fifa(ppSfnt);
}

void DumpExtAdresses(const char *msg, SfntDataPtr pSfnt)
{
    if (!pSfnt || !pSfnt->SDHead || !pSfnt->SDHead->SDEntries)
        return;
    for (uint32_t i = 0; i < pSfnt->SDHead->numTables; ++i) {
        const SfntDirEntry &e = pSfnt->SDHead->SDEntries[i];
        ttMessage("text %s Table #%d AdressExt %x len %d\n", msg ? msg : "", (int)i,
               (unsigned)(uintptr_t)e.ExtTable, (int)e.length);
    }
}

// Finds the first directory entry, in file order, whose range runs past the end of the file. It
// reads the file again because SfntReadDirEntries drops its records when it fails. The outputs may
// be null and are written only when an entry is found; a file that cannot be opened or a cut-off
// directory gives false.
bool SfntFindEntryOutside(const char *fname, uint32_t *tag, uint32_t *offset, uint32_t *length, uint64_t *fileSize)
{
    if (!fname)
        return false;
    FILE *fp = fopen(fname, "rb");
    if (!fp)
        return false;
    bool found = false;
    uint8_t head[12];
    struct stat st;
    if (fstat(fileno(fp), &st) == 0 && fread(head, 1, sizeof head, fp) == sizeof head) {
        const uint64_t size = uint64_t(st.st_size);
        const unsigned count = unsigned(head[4]) << 8 | head[5];
        for (unsigned i = 0; i < count && !found; ++i) {
            uint8_t e[16];
            if (fread(e, 1, sizeof e, fp) != sizeof e)
                break;
            const uint32_t at = uint32_t(char4ToInt32(e + 8)), len = uint32_t(char4ToInt32(e + 12));
            // Added in 64 bits, as offset 0xFFFFFFF0 plus length 0x20 would wrap to 0x10 in 32 and
            // look fine. In a file of 1000 bytes, offset 900 with length 100 passes, with length
            // 101 it is reported.
            if (uint64_t(at) + len > size) {
                found = true;
                if (tag)
                    *tag = uint32_t(char4ToInt32(e));
                if (offset)
                    *offset = at;
                if (length)
                    *length = len;
                if (fileSize)
                    *fileSize = size;
            }
        }
    }
    fclose(fp);
    return found;
}
