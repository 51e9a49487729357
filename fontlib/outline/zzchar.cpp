// Container characters: the directory ZQDR with its name index, the data
// section ZQDT, reading, writing and deleting characters in file mode and in
// memory mode, and the character-level entries rwczz and rwczzf_.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <stdio_ext.h>
#include <map>
#include <vector>

#include "zzfile.h"
#include "zynmalloc.h"

// Finds, reads, stores and deletes characters through a directory of fixed-size records that hold
// name, offset and length. For a read, rwczz looks up a record, GetZZChar fetches the bytes and
// EtoIChar converts them; for a write, ItoEChar runs first and SaveZZChar then finds a place for
// the parts in ZZCharW, makes room and stores data and record. With lModus 1 the data section lies
// in memory, otherwise characters go through pZZFile. Record offsets count from the start of ZQDT,
// so moving that start means rewriting them. The name map in pIndex mirrors the directory and must
// follow its changes.
struct ZZDirIndex {
    std::map<uint32_t, int32_t> byName;
    // Set once two records share a name. The map can hold one record per name, so lookups then
    // scan the directory and the map is no longer kept up until the next rebuild.
    bool dup = false;
};

namespace {

// The 8 bytes behind the name are a 4-byte offset and a 4-byte length: 2-byte names give records
// of 10 bytes, 4-byte names give 12.
inline uint32_t recsize(const ZZ_FONT *f) { return f->ZZFdbl.usBytesCharName + 8u; }
inline uint8_t *rec(ZZ_FONT *f, uint32_t i) { return f->ZQDR.pchSect + (size_t)i * recsize(f); }
inline uint32_t recname(ZZ_FONT *f, uint32_t i)
{
    return f->ZZFdbl.usBytesCharName == 4 ? ZZGetL(f, rec(f, i)) : ZZGetS(f, rec(f, i));
}
inline uint32_t recofs(ZZ_FONT *f, uint32_t i) { return ZZGetL(f, rec(f, i) + f->ZZFdbl.usBytesCharName); }
inline uint32_t reclen(ZZ_FONT *f, uint32_t i) { return ZZGetL(f, rec(f, i) + f->ZZFdbl.usBytesCharName + 4); }

// Builds the map on first use, so a caller need not care whether one exists yet.
ZZDirIndex *index(ZZ_FONT *f)
{
    if (!f->pIndex)
        ZZIndexRebuild(f);
    return f->pIndex;
}

void idxSet(ZZ_FONT *f, uint32_t name, int32_t i)
{
    ZZDirIndex *x = index(f);
    if (!x || x->dup)
        return;
    // The lowest record number wins for a name, the same record that a scan from the front would
    // find.
    auto it = x->byName.find(name);
    if (it == x->byName.end() || it->second > i)
        x->byName[name] = i;
}

void idxErase(ZZ_FONT *f, uint32_t name)
{
    ZZDirIndex *x = index(f);
    if (x && !x->dup)
        x->byName.erase(name);
}

void fillpos(ZZ_FONT *f, int32_t i, ZZ_CHPO *p)
{
    p->lCharInd = i;
    p->ulCharOfs = recofs(f, (uint32_t)i);
    p->ulCharLen = reclen(f, (uint32_t)i);
}

// Puts the fields that character operations change into the header buffer:
// the font length and the directory and data entries.
void headersync(ZZ_FONT *f)
{
    // Directory entries start at byte 16 and take 12 bytes: tag, address, length. ZQDR is entry 6,
    // at 16 + 72 = 88, so its address is at 92 and its length at 96; ZQDT follows at 100 with 104
    // and 108.
    uint8_t *h = f->CASE.pchSect;
    if (!h)
        return;
    ZZPutL(f, h + 8, f->ulFontL);
    ZZPutL(f, h + 92, f->ZQDR.ulSectAdr);
    ZZPutL(f, h + 96, f->ZQDR.ulSectLen);
    ZZPutL(f, h + 104, f->ZQDT.ulSectAdr);
    ZZPutL(f, h + 108, f->ZQDT.ulSectLen);
}

int32_t writeheader(ZZ_FONT *f, FILE *fp)
{
    headersync(f);
    // 112 is 16 bytes of fixed fields plus eight entries of 12 bytes.
    f->CASE.ulSectLen = 112;
    f->CASE.ulSectAdr = 0;
    return WriteSection(&f->CASE, fp);
}

// A write that continues the stream's last write goes on in its buffer: a
// seek would flush the buffer and read the block at the new position back.
int32_t writeat(FILE *fp, uint64_t adr, const uint8_t *p, uint64_t n)
{
    // After a read __fwriting gives zero, so the seek that the C library demands between input and
    // output on one stream is made even if the position already fits.
    if (!(__fwriting(fp) && ftello(fp) == (off_t)adr) && fseeko(fp, (off_t)adr, SEEK_SET))
        return ZZ_SEEK_ERR;
    return FileWrite(p, n, fp);
}

// The four parts of a stored character of L bytes: 0 or 61.
int32_t partlens(ZZ_FONT *f, const uint8_t *p, uint32_t L, uint32_t *cl, uint32_t *il, uint32_t *nl)
{
    // Checks the lengths before a caller cuts the character into parts. The header holds the total
    // right after the name, and the three parts behind it start with their own length, which
    // includes those 4 bytes. With a header of 28 and parts of 8, 12 and 12, L must be 60.
    const uint32_t hl = f->ZZFdbl.usCharHeadL;
    if (L < hl || ZZGetL(f, p + f->ZZFdbl.usBytesCharName) != L)
        return ZZ_BAD_LENGTHS;
    // A 64-bit position keeps the sum with a stored length near 4294967295 from wrapping round and
    // passing the test against L.
    uint64_t pos = hl;
    uint32_t *outs[3] = {cl, il, nl};
    for (uint32_t *o : outs) {
        if (pos + 4 > L)
            return ZZ_BAD_LENGTHS;
        *o = ZZGetL(f, p + pos);
        if (*o < 4 || pos + *o > L)
            return ZZ_BAD_LENGTHS;
        pos += *o;
    }
    return pos == L ? 0 : ZZ_BAD_LENGTHS;
}

} // namespace

void ZZIndexFree(ZZ_FONT *f)
{
    delete f->pIndex;
    f->pIndex = nullptr;
}

// Reads the names of the whole directory anew. This is also the way out of the duplicate state, as
// dup is cleared here and set again if a name still occurs twice.
void ZZIndexRebuild(ZZ_FONT *f)
{
    if (!f->pIndex)
        f->pIndex = new ZZDirIndex;
    ZZDirIndex *x = f->pIndex;
    x->byName.clear();
    x->dup = false;
    if (!f->ZQDR.pchSect)
        return;
    for (uint32_t i = 0; i < f->ulNumOfChars; ++i)
        if (!x->byName.emplace(recname(f, i), (int32_t)i).second)
            x->dup = true;
}

// Looks up the exact name; with duplicates present the first matching record counts. On
// ZZ_NOT_FOUND the position is left unset.
int32_t GetActZZChar(ZZ_FONT *f, uint32_t name, ZZ_CHPO *p)
{
    ZZDirIndex *x = index(f);
    if (x && !x->dup) {
        auto it = x->byName.find(name);
        if (it == x->byName.end())
            return ZZ_NOT_FOUND;
        fillpos(f, it->second, p);
        return 0;
    }
    for (uint32_t i = 0; i < f->ulNumOfChars; ++i)
        if (recname(f, i) == name) {
            fillpos(f, (int32_t)i, p);
            return 0;
        }
    return ZZ_NOT_FOUND;
}

// Steps to the smallest name above *pname. The name is changed on success alone, so a caller can
// loop until ZZ_NOT_FOUND: with names 5, 9 and 12, a start at 0 gives 5, 9, 12. A character named
// 0 is not reached this way.
int32_t GetNextZZChar(ZZ_FONT *f, uint32_t *pname, ZZ_CHPO *p)
{
    // Above 4294967294 there is just 4294967295, which is not handed out as a result; leaving here
    // saves the search.
    if (*pname >= 4294967294u)
        return ZZ_NOT_FOUND;
    int64_t best = -1;
    uint32_t bn = 0;
    ZZDirIndex *x = index(f);
    if (x && !x->dup) {
        auto it = x->byName.upper_bound(*pname);
        if (it != x->byName.end() && it->first != 4294967295u) {
            best = it->second;
            bn = it->first;
        }
    } else
        for (uint32_t i = 0; i < f->ulNumOfChars; ++i) {
            uint32_t n = recname(f, i);
            // The strict comparison keeps the first record when a name occurs twice.
            if (n > *pname && n != 4294967295u && (best < 0 || n < bn)) {
                best = i;
                bn = n;
            }
        }
    if (best < 0)
        return ZZ_NOT_FOUND;
    *pname = bn;
    fillpos(f, (int32_t)best, p);
    return 0;
}

// Mirror of GetNextZZChar: the largest name below *pname, with 0 excluded as a result. That is why
// a start at 0 or 1 ends at once.
int32_t GetPrevZZChar(ZZ_FONT *f, uint32_t *pname, ZZ_CHPO *p)
{
    if (*pname <= 1)
        return ZZ_NOT_FOUND;
    int64_t best = -1;
    uint32_t bn = 0;
    ZZDirIndex *x = index(f);
    if (x && !x->dup) {
        // lower_bound gives the first name not below *pname, so the entry before it is the one
        // wanted; at begin() there is none.
        auto it = x->byName.lower_bound(*pname);
        if (it != x->byName.begin()) {
            --it;
            if (it->first != 0) {
                best = it->second;
                bn = it->first;
            }
        }
    } else
        for (uint32_t i = 0; i < f->ulNumOfChars; ++i) {
            uint32_t n = recname(f, i);
            if (n < *pname && n != 0 && (best < 0 || n > bn)) {
                best = i;
                bn = n;
            }
        }
    if (best < 0)
        return ZZ_NOT_FOUND;
    *pname = bn;
    fillpos(f, (int32_t)best, p);
    return 0;
}

// An empty directory gives 0, the same value as a lone character named 0. GetNamPos builds on
// this, so the first automatic name is 1.
void MaxCharName(ZZ_FONT *f, uint32_t *pname)
{
    *pname = 0;
    ZZDirIndex *x = index(f);
    if (x && !x->dup) {
        if (!x->byName.empty())
            *pname = x->byName.rbegin()->first;
        return;
    }
    for (uint32_t i = 0; i < f->ulNumOfChars; ++i)
        *pname = std::max(*pname, recname(f, i));
}

// Finds the character stored nearest the front of the data. The return value is 0 both for record
// 0 and for an empty directory; the zeroed position, with length 0, is what SaveZZChar uses to
// tell when to stop.
int32_t MinCharAdr(ZZ_FONT *f, ZZ_CHPO *p)
{
    *p = ZZ_CHPO{0, 0, 0};
    int32_t best = -1;
    for (uint32_t i = 0; i < f->ulNumOfChars; ++i)
        if (best < 0 || recofs(f, i) < recofs(f, (uint32_t)best))
            best = (int32_t)i;
    if (best < 0)
        return 0;
    fillpos(f, best, p);
    return best;
}

// Finds the next higher offset after p and overwrites p with it. Unlike MinCharAdr it returns the
// record number plus one, so 0 clearly means that no character follows: a hit in record 0 returns
// 1.
int32_t NextCharAdr(ZZ_FONT *f, ZZ_CHPO *p)
{
    int32_t best = -1;
    for (uint32_t i = 0; i < f->ulNumOfChars; ++i) {
        uint32_t o = recofs(f, i);
        if (o > p->ulCharOfs && o < f->ZQDT.ulSectLen && (best < 0 || o < recofs(f, (uint32_t)best)))
            best = (int32_t)i;
    }
    if (best < 0)
        return 0;
    fillpos(f, best, p);
    return best + 1;
}

// Needed after the start of ZQDT has moved up by off: with a start moved from 2000 to 2300, an
// offset of 500 becomes 200 and still names file position 2500. Names do not change, so the index
// stays valid.
void ResetCharAdr(ZZ_FONT *f, uint32_t off)
{
    for (uint32_t i = 0; i < f->ulNumOfChars; ++i)
        ZZPutL(f, rec(f, i) + f->ZZFdbl.usBytesCharName, recofs(f, i) - off);
}

// Sets ZZCharR to point into the given bytes without copying. The parts therefore live only as
// long as that buffer and must not be freed one by one.
int32_t SetZZChar(ZZ_FONT *f, uint8_t *p, uint32_t L)
{
    uint32_t cl, il, nl;
    int32_t st = partlens(f, p, L, &cl, &il, &nl);
    if (st)
        return st;
    ZZ_CHAR &r = f->ZZCharR;
    const uint32_t hl = f->ZZFdbl.usCharHeadL;
    r.pchCharHead = p;
    r.ulCharHeadL = hl;
    r.pchContDir = p + hl;
    r.ulContDirL = cl;
    r.pchImage = p + hl + cl;
    r.ulImageL = il;
    r.pchInstr = p + hl + cl + il;
    r.ulInstrL = nl;
    return 0;
}

// Reads the character whole into a scratch buffer, so a read error or bad lengths are noticed
// before ZZCharR is touched. If ZZPartMem fails later, the parts before it already hold the new
// character.
int32_t ReadZZChar(ZZ_FONT *f, uint32_t adr, uint32_t L, FILE *fp)
{
    ZZ_CHAR &r = f->ZZCharR;
    const uint32_t hl = f->ZZFdbl.usCharHeadL;
    if (L < hl)
        return ZZ_BAD_LENGTHS;
    uint8_t *all = static_cast<uint8_t *>(malloc(L));
    if (!all)
        return ZZ_NO_MEMORY;
    int32_t st = fseeko(fp, (off_t)adr, SEEK_SET) ? ZZ_SEEK_ERR : FileRead(all, L, fp);
    uint32_t cl = 0, il = 0, nl = 0;
    if (!st)
        st = partlens(f, all, L, &cl, &il, &nl);
    struct Part {
        // The offsets in the last column add up the lengths before them. After a failed check they
        // are built from zeros, which does no harm as the copy loop below is then skipped.
        uint8_t **p;
        uint32_t *len, *mem, n, at;
    } parts[4] = {{&r.pchCharHead, &r.ulCharHeadL, &r.ulCharHeadMem, hl, 0},
                  {&r.pchContDir, &r.ulContDirL, &r.ulContDirMem, cl, hl},
                  {&r.pchImage, &r.ulImageL, &r.ulImageMem, il, hl + cl},
                  {&r.pchInstr, &r.ulInstrL, &r.ulInstrMem, nl, hl + cl + il}};
    for (int i = 0; i < 4 && !st; ++i) {
        Part &pt = parts[i];
        if (ZZPartMem(pt.p, pt.mem, pt.n))
            st = ZZ_NO_MEMORY;
        else {
            memcpy(*pt.p, all + pt.at, pt.n);
            *pt.len = pt.n;
        }
    }
    free(all);
    return st;
}

int32_t GetZZChar(ZZ_TYPE *t, ZZ_CHPO *p)
{
    ZZ_FONT *f = &t->ZZFont;
    if (f->ZQDT.ulSectLen == 0)
        return ZZ_EMPTY_DATA;
    // Both values come from the directory; the sum is formed in 64 bits so that it cannot wrap and
    // slip under the section length.
    if ((uint64_t)p->ulCharOfs + p->ulCharLen > f->ZQDT.ulSectLen)
        return ZZ_NOT_FOUND;
    if (t->ZZStat.lModus == 1)
        return SetZZChar(f, f->ZQDT.pchSect + p->ulCharOfs, p->ulCharLen);
    return ReadZZChar(f, f->ZQDT.ulSectAdr + p->ulCharOfs, p->ulCharLen, t->ZZStat.pZZFile);
}

// Chooses record and offset for the character in ZZCharW and puts the final name into its header.
// With lFun 5 the name is the highest one plus one, with 4 an existing name is refused, and
// otherwise an existing character is replaced. The directory itself is not changed yet.
int32_t GetNamPos(ZZ_FONT *f, int32_t lFun, uint32_t *pname, ZZ_CHPO *p)
{
    const uint32_t nb = f->ZZFdbl.usBytesCharName;
    if (lFun == 5) {
        uint32_t mx;
        MaxCharName(f, &mx);
        // The top value of the name width is kept out: with 2-byte names 65534 is the last one
        // given, and a highest name of 65534 ends in ZZ_NO_NAME.
        if (mx >= (nb == 4 ? 4294967294u : 65534u))
            return ZZ_NO_NAME;
        *pname = mx + 1;
    }
    uint8_t *h = f->ZZCharW.pchCharHead;
    if (nb == 4)
        ZZPutL(f, h, *pname);
    else
        ZZPutS(f, h, (uint16_t)*pname);
    uint32_t L = ZZGetL(f, h + nb);
    ZZ_CHPO old;
    // A 2-byte header stores the low 16 bits of the name, so the lookup has to use the same cut
    // value: 65541 is looked up as 5.
    if (lFun == 5 || GetActZZChar(f, nb == 4 ? *pname : (*pname & 0xFFFF), &old)) {
        p->lCharInd = (int32_t)f->ulNumOfChars;
        p->ulCharOfs = f->ZQDT.ulSectLen;
    } else {
        if (lFun == 4)
            return ZZ_CHAR_EXISTS;
        *p = old;
        // The old place is reused if the new length fits before the next character. With the old
        // one at 100 and the next at 180, a length of 80 stays and 90 goes to the end of the data.
        // A character with none behind it stays and may lengthen the section.
        ZZ_CHPO nx = old;
        if (NextCharAdr(f, &nx) && nx.ulCharOfs - old.ulCharOfs < L)
            p->ulCharOfs = f->ZQDT.ulSectLen;
    }
    p->ulCharLen = L;
    return 0;
}

// Expects a position from GetNamPos, a directory buffer with room for the record and, in memory
// mode, enough space in ZQDT; SaveZZChar sees to these. Data goes first and the record second, so
// when the data write fails, the directory still describes the old state.
int32_t WriteZZChar(ZZ_TYPE *t, ZZ_CHPO *p, ZZ_STATUS *stat)
{
    if (stat->lStatus == 4)
        return ZZ_READ_ONLY;
    ZZ_FONT *f = &t->ZZFont;
    ZZ_CHAR &w = f->ZZCharW;
    const uint8_t *parts[4] = {w.pchCharHead, w.pchContDir, w.pchImage, w.pchInstr};
    const uint32_t lens[4] = {w.ulCharHeadL, w.ulContDirL, w.ulImageL, w.ulInstrL};
    const uint32_t nb = f->ZZFdbl.usBytesCharName, rs = recsize(f);
    int32_t st;
    if (stat->lModus == 1) {
        uint8_t *d = f->ZQDT.pchSect + p->ulCharOfs;
        for (int i = 0; i < 4; ++i) {
            memcpy(d, parts[i], lens[i]);
            d += lens[i];
        }
    } else {
        // The four parts are joined so that the character goes out in one write.
        std::vector<uint8_t> all;
        all.reserve((size_t)lens[0] + lens[1] + lens[2] + lens[3]);
        for (int i = 0; i < 4; ++i)
            all.insert(all.end(), parts[i], parts[i] + lens[i]);
        if ((st = writeat(stat->pZZFile, (uint64_t)f->ZQDT.ulSectAdr + p->ulCharOfs, all.data(), all.size())))
            return st;
    }
    // A record number equal to the count means a new record, and its old contents must not be
    // taken for a name.
    const bool append = (uint32_t)p->lCharInd == f->ulNumOfChars;
    uint8_t *r = rec(f, (uint32_t)p->lCharInd);
    uint32_t oldname = append ? 0 : recname(f, (uint32_t)p->lCharInd);
    memcpy(r, w.pchCharHead, nb);
    ZZPutL(f, r + nb, p->ulCharOfs);
    ZZPutL(f, r + nb + 4, p->ulCharLen);
    uint32_t name = recname(f, (uint32_t)p->lCharInd);
    if (append) {
        ++f->ulNumOfChars;
        f->ZQDR.ulSectLen = f->ulNumOfChars * rs;
    } else if (oldname != name)
        idxErase(f, oldname);
    idxSet(f, name, p->lCharInd);
    // With lDefer set the record stays in the buffer, and ZZDeferWrites later writes the directory
    // as a whole.
    if (stat->lModus != 1 && !stat->lDefer &&
        (st = writeat(stat->pZZFile, (uint64_t)f->ZQDR.ulSectAdr + (uint64_t)p->lCharInd * rs, r, rs)))
        return st;
    // The section grows only if the character reaches beyond its end; one that fits an old place
    // leaves both lengths alone.
    if ((uint64_t)p->ulCharOfs + p->ulCharLen > f->ZQDT.ulSectLen) {
        f->ZQDT.ulSectLen = p->ulCharOfs + p->ulCharLen;
        f->ulFontL = f->ZQDT.ulSectAdr + f->ZQDT.ulSectLen;
    }
    UpdateFHBox(f, w.pchCharHead, &t->ZZFohd);
    // The font header section carries its own copy of the character count at byte 128, so it has
    // to follow each change.
    ZZPutL(f, f->FOHD.pchSect + 128, f->ulNumOfChars);
    return 0;
}

// Copies bytes within the file, also between overlapping ranges. The bytes at the source are not
// cleared and no directory entry is changed.
int32_t ShiftFileDat(FILE *fp, uint64_t src, uint64_t len, uint64_t tgt)
{
    if (len == 0 || src == tgt)
        return 0;
    uint64_t size = len;
    uint8_t *buf = nullptr;
    // Tries for one buffer of the full length and halves on failure; the copy then takes several
    // rounds. It gives up once a request below 8192 bytes has failed.
    while (!(buf = static_cast<uint8_t *>(malloc((size_t)size)))) {
        if (size < 8192)
            return ZZ_NO_MEMORY;
        size /= 2;
    }
    // A target overlapping the source from behind is copied from the back.
    const bool back = tgt > src && tgt < src + len;
    int32_t st = 0;
    for (uint64_t done = 0; done < len && !st;) {
        uint64_t n = std::min(size, len - done);
        // With a length of 100000, a buffer of 40000 and a target 30000 further on, the blocks
        // start at 60000, 20000 and 0. Front to back, the first write would destroy source bytes
        // not yet read.
        uint64_t o = back ? len - done - n : done;
        if (fseeko(fp, (off_t)(src + o), SEEK_SET))
            st = ZZ_SEEK_ERR;
        else if (!(st = FileRead(buf, n, fp))) {
            if (fseeko(fp, (off_t)(tgt + o), SEEK_SET))
                st = ZZ_SEEK_ERR;
            else
                st = FileWrite(buf, n, fp);
        }
        done += n;
    }
    free(buf);
    return st;
}

// Moves the data first and then patches just the 4-byte offset of the record, in memory and in the
// file. Section lengths and the header are left to the caller.
int32_t ShiftZZChar(ZZ_FONT *f, ZZ_CHPO *p, uint32_t tgt, FILE *fp)
{
    int32_t st = ShiftFileDat(fp, (uint64_t)f->ZQDT.ulSectAdr + p->ulCharOfs, p->ulCharLen,
                              (uint64_t)f->ZQDT.ulSectAdr + tgt);
    if (st)
        return st;
    const uint32_t nb = f->ZZFdbl.usBytesCharName;
    uint8_t *r = rec(f, (uint32_t)p->lCharInd);
    ZZPutL(f, r + nb, tgt);
    return writeat(fp, (uint64_t)f->ZQDR.ulSectAdr + (uint64_t)p->lCharInd * recsize(f) + nb, r + nb, 4);
}

// Tries to load the data section into a buffer of *plMem bytes. Too small a size or failed memory
// is no error: the result is 0 with *plMem set to 0, which tells the caller that nothing was
// loaded.
int32_t GetZQDT(FILE *fp, int32_t *plMem, ZZ_SECT *z)
{
    if (*plMem <= 0 || (uint32_t)*plMem < z->ulSectLen) {
        *plMem = 0;
        return 0;
    }
    uint8_t *b = static_cast<uint8_t *>(zynmalloc((size_t)*plMem));
    if (!b) {
        *plMem = 0;
        return 0;
    }
    if (z->ulSectLen) {
        int32_t st = fseeko(fp, (off_t)z->ulSectAdr, SEEK_SET) ? ZZ_SEEK_ERR : FileRead(b, z->ulSectLen, fp);
        if (st) {
            free(b);
            return st;
        }
    }
    // The old buffer is released after the read has succeeded, so an error leaves the section as
    // it was.
    free(z->pchSect);
    z->pchSect = b;
    z->ulSectMem = (uint32_t)*plMem;
    return 0;
}

// Goes from memory into file mode to gain memory or room. In file mode it returns ZZ_FILE_MODE,
// and that also ends the retry loop in SaveZZChar when nothing more can be freed.
int32_t SetCharMode(ZZ_TYPE *t)
{
    if (t->ZZStat.lModus != 1)
        return ZZ_FILE_MODE;
    // The font must be in the file before the buffer goes, because the buffer may hold the latest
    // data. On an error the handle stays in memory mode.
    int32_t st = WriteZZFont(t);
    if (st)
        return st;
    t->ZZStat.lModus = 0;
    // The parts of ZZCharR can point into the ZQDT buffer, so they are cleared, not freed, before
    // that buffer is released.
    InitCHAR(&t->ZZFont.ZZCharR);
    free(t->ZZFont.ZQDT.pchSect);
    t->ZZFont.ZQDT.pchSect = nullptr;
    t->ZZFont.ZQDT.ulSectMem = 0;
    return 0;
}

// Drops ofs bytes from the front of the section in memory: 100 bytes cut by 30 leave 70. Offsets
// in the directory are not adjusted here; ResetCharAdr does that.
void ResetZQDT(ZZ_SECT *z, uint32_t ofs)
{
    if (ofs == 0 || !z->pchSect)
        return;
    if (ofs > z->ulSectLen)
        ofs = z->ulSectLen;
    memmove(z->pchSect, z->pchSect + ofs, z->ulSectLen - ofs);
    z->ulSectLen -= ofs;
}

// The font header section and the file header written, the stream flushed:
// the end of every character's write.
static int32_t writeHeadersAndFlush(ZZ_FONT *f, FILE *fp)
{
    int32_t st;
    if ((st = WriteSection(&f->FOHD, fp)) || (st = writeheader(f, fp)))
        return st;
    return fflush(fp) ? ZZ_WRITE_ERR : 0;
}

// Order matters here: position, directory memory, a possible change to file mode, directory room
// in the file, then the write itself. Each step can alter what the next one relies on.
int32_t SaveZZChar(ZZ_TYPE *t, int32_t lFun, uint32_t *pname)
{
    ZZ_FONT *f = &t->ZZFont;
    ZZ_STATUS *s = &t->ZZStat;
    if (s->lStatus == 4)
        return ZZ_READ_ONLY;
    ZZ_CHPO pos;
    int32_t st = GetNamPos(f, lFun, pname, &pos);
    if (st)
        return st;
    const uint32_t rs = recsize(f);
    if ((uint32_t)pos.lCharInd == f->ulNumOfChars) {
        uint64_t need = (uint64_t)f->ulNumOfChars * rs + rs;
        while (f->ZQDR.ulSectMem < need) {
            // Steps of 1200 bytes, more at once as the directory grows.
            uint64_t step = std::max<uint64_t>(1200, (uint64_t)f->ZQDR.ulSectMem / 1200 / 2 * 1200);
            uint64_t mem = (uint64_t)f->ZQDR.ulSectMem + step;
            void *p = mem < 0xFFFFFFFFu ? realloc(f->ZQDR.pchSect, (size_t)mem) : nullptr;
            if (p) {
                memset(static_cast<uint8_t *>(p) + f->ZQDR.ulSectMem, 0, (size_t)step);
                f->ZQDR.pchSect = static_cast<uint8_t *>(p);
                f->ZQDR.ulSectMem = (uint32_t)mem;
                continue;
            }
            // In memory mode this frees the data section and the loop tries realloc again; in file
            // mode it fails and ends the call.
            if ((st = SetCharMode(t)))
                return st;
        }
    }
    if (s->lModus == 1) {
        // Room is asked for behind the present end even if the character will replace one in
        // place, which covers both cases.
        if ((uint64_t)f->ZQDT.ulSectMem >= (uint64_t)f->ZQDT.ulSectLen + pos.ulCharLen)
            return WriteZZChar(t, &pos, s);
        if ((st = SetCharMode(t)))
            return st;
    }
    FILE *fp = s->pZZFile;
    // End of the directory with this record in it. For an existing record this lies within the
    // space in use, so normally nothing needs to move.
    uint64_t dirend = (uint64_t)f->ZQDR.ulSectAdr + ((uint64_t)pos.lCharInd + 1) * rs;
    if (f->ZQDT.ulSectAdr < dirend) {
        // Characters at the front of the data move to its end until the
        // directory has room for this record and some more; then the
        // directory and the header are written once.
        const uint64_t want = dirend + 100 * (uint64_t)rs;
        const uint64_t base = f->ZQDT.ulSectAdr;
        uint64_t shift = 0;
        // Until the loop ends, the offsets in the records count from the old start, base.
        // ZQDT.ulSectAdr keeps its old value too.
        while (base + shift < want) {
            ZZ_CHPO m;
            MinCharAdr(f, &m);
            // No characters, one without length, or one reaching in front of the new start: moving
            // cannot gain more room.
            if (f->ulNumOfChars == 0 || m.ulCharLen == 0 || m.ulCharOfs < shift) {
                // Nothing left to move: the data section starts behind the directory.
                if (base + shift < dirend) {
                    uint64_t end = base + shift + f->ZQDT.ulSectLen;
                    // Example: a start reached at 500 with 300 bytes of data and a directory
                    // ending at 600 gives a drop of 100 and a section length of 200.
                    uint64_t drop = dirend - (base + shift);
                    shift += drop;
                    f->ZQDT.ulSectLen = end > dirend ? (uint32_t)(end - dirend) : 0;
                }
                break;
            }
            // The section length stays the same while characters move, since the start and the end
            // advance together. With 1000 bytes of data, a first character of 200 goes to 1000,
            // and the next one to 1200.
            uint64_t to = shift + f->ZQDT.ulSectLen; // end of the data, from the old start
            if (to > 0xFFFFFFFFu - base)
                return ZZ_WRITE_ERR;
            if ((st = ShiftFileDat(fp, base + m.ulCharOfs, m.ulCharLen, base + to)))
                return st;
            ZZPutL(f, rec(f, (uint32_t)m.lCharInd) + f->ZZFdbl.usBytesCharName, (uint32_t)to);
            shift += m.ulCharLen;
        }
        f->ZQDT.ulSectAdr = (uint32_t)(base + shift);
        ResetCharAdr(f, (uint32_t)shift);
        f->ulFontL = f->ZQDT.ulSectAdr + f->ZQDT.ulSectLen;
        if (s->lDefer)
            headersync(f);
        else if ((st = WriteSection(&f->ZQDR, fp)) || (st = writeheader(f, fp)))
            return st;
        // The data end and the offsets have changed, so the position is worked out again. By now
        // the name is settled and checked, hence 3 in place of the caller's lFun.
        if ((st = GetNamPos(f, 3, pname, &pos)))
            return st;
    }
    if ((st = WriteZZChar(t, &pos, s)))
        return st;
    ItoEFohd(&t->ZZFohd, f);
    if (s->lDefer) {
        headersync(f);
        return 0;
    }
    return writeHeadersAndFlush(f, fp);
}

// The writes left waiting are the last values of places the file holds
// (directory records, whose section only grows at its place, the font header
// section, the file header), so writing them once gives the file the writes
// one by one would. A handle that went from memory into file mode during the
// run has the same waiting writes.
int32_t ZZDeferWrites(ZZ_TYPE *t, bool on)
{
    ZZ_STATUS *s = &t->ZZStat;
    if (on) {
        // Deferring takes effect for lStatus 2 alone; for other handles the call leaves writes
        // immediate.
        s->lDefer = s->lStatus == 2 ? 1 : 0;
        return 0;
    }
    // Must be read before lDefer is cleared. A handle still in memory mode has put nothing off.
    const bool waiting = s->lDefer != 0 && s->lModus != 1;
    s->lDefer = 0;
    if (!waiting)
        return 0;
    ZZ_FONT *f = &t->ZZFont;
    ItoEFohd(&t->ZZFohd, f);
    const int32_t st = WriteSection(&f->ZQDR, s->pZZFile);
    return st ? st : writeHeadersAndFlush(f, s->pZZFile);
}

// Removes the record but leaves the character's bytes in the data section, whose length does not
// shrink.
int32_t DeleteZZChar(ZZ_TYPE *t, uint32_t name)
{
    ZZ_FONT *f = &t->ZZFont;
    ZZ_STATUS *s = &t->ZZStat;
    if (s->lStatus == 4)
        return ZZ_READ_ONLY;
    ZZ_CHPO p;
    if (GetActZZChar(f, name, &p))
        return ZZ_NOT_FOUND;
    const uint32_t rs = recsize(f), last = f->ulNumOfChars - 1;
    int32_t st;
    idxErase(f, name);
    if ((uint32_t)p.lCharInd != last) {
        // The last record fills the gap, so the directory stays without holes. Deleting record 1
        // of 5 copies record 4 to place 1 and leaves 4 records; record numbers held elsewhere may
        // then be out of date.
        memcpy(rec(f, (uint32_t)p.lCharInd), rec(f, last), rs);
        uint32_t moved = recname(f, (uint32_t)p.lCharInd);
        ZZDirIndex *x = index(f);
        // The moved character keeps its name, but the map must now give its new place.
        if (x && !x->dup)
            x->byName[moved] = p.lCharInd;
        if (s->lModus != 1 && (st = writeat(s->pZZFile, (uint64_t)f->ZQDR.ulSectAdr + (uint64_t)p.lCharInd * rs,
                                            rec(f, (uint32_t)p.lCharInd), rs)))
            return st;
    }
    --f->ulNumOfChars;
    ZZPutL(f, f->FOHD.pchSect + 128, f->ulNumOfChars);
    f->ZQDR.ulSectLen = f->ulNumOfChars * rs;
    if (s->lModus == 1)
        return 0;
    // From the font header section just the 4-byte count has changed, so it is written alone.
    if ((st = writeheader(f, s->pZZFile)) ||
        (st = writeat(s->pZZFile, (uint64_t)f->FOHD.ulSectAdr + 128, f->FOHD.pchSect + 128, 4)))
        return st;
    return fflush(s->pZZFile) ? ZZ_WRITE_ERR : 0;
}

// Gives code outside this file a record's name without knowing the name width; i must be below
// ulNumOfChars.
uint32_t ZZDirName(ZZ_FONT *f, uint32_t i)
{
    return recname(f, i);
}

// Read functions 1, 2 and 7 take the exact, next and previous name; 3, 4 and 5 store, 6 deletes.
// The name is an output as well: 2 and 7 put the name found there, 5 the name given. Other values
// do nothing and return 0.
int32_t rwczz(int32_t lRW, ZZ_TYPE *t, ZZ_FORMAT *fm, uint32_t *pname)
{
    ZZ_CHPO p;
    int32_t st;
    switch (lRW) {
    case 1:
    case 2:
    case 7:
        st = lRW == 1 ? GetActZZChar(&t->ZZFont, *pname, &p)
             : lRW == 2 ? GetNextZZChar(&t->ZZFont, pname, &p)
                        : GetPrevZZChar(&t->ZZFont, pname, &p);
        if (!st)
            st = GetZZChar(t, &p);
        if (!st)
            st = EtoIChar(t, fm);
        return st;
    case 3:
    case 4:
    case 5:
        // Checked before the conversion, so a read-only handle does not get its work area filled
        // for nothing.
        if (t->ZZStat.lStatus == 4)
            return ZZ_READ_ONLY;
        if ((st = ItoEChar(fm, t)))
            return st;
        return SaveZZChar(t, lRW, pname);
    case 6:
        return DeleteZZChar(t, *pname);
    default:
        return 0;
    }
}

// Same functions with arguments passed by address. Reading goes from the container of *ppS into
// the format of *ppT, and storing from the format of *ppS into the container of *ppT.
int32_t rwczzf_(int32_t *plRW, uint32_t *pname, ZZ_TYPE **ppS, ZZ_TYPE **ppT)
{
    switch (*plRW) {
    case 1:
    case 2:
    case 7:
        return rwczz(*plRW, *ppS, &(*ppT)->ZZFormat, pname);
    case 3:
    case 4:
    case 5:
        return rwczz(*plRW, *ppT, &(*ppS)->ZZFormat, pname);
    case 6:
        // Deleting works on the first handle, *ppS, and needs no format, so a null pointer is
        // passed.
        return rwczz(6, *ppS, nullptr, pname);
    default:
        return 0;
    }
}
