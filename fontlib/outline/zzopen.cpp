// Container open, create, close and delete: the entry rwszzc_, the lock
// file "<name>_LOCK" that keeps a second writer away, the checks of an
// existing file and the layout of a new one.
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "zzfile.h"
#include "zynmalloc.h"

namespace {

char *dupstr(const char *s)
{
    size_t n = strlen(s);
    char *c = static_cast<char *>(malloc(n + 1));
    if (c)
        memcpy(c, s, n + 1);
    return c;
}

bool exists(const char *p)
{
    struct stat st;
    // lstat does not follow links, so a symbolic link counts as existing even when its target is
    // missing.
    return lstat(p, &st) == 0;
}

} // namespace

ZZ_TYPE *AllocTYPE()
{
    ZZ_TYPE *t = static_cast<ZZ_TYPE *>(malloc(sizeof(ZZ_TYPE)));
    if (!t)
        return nullptr;
    // This must come before the first step that can fail, because FreeTYPE reads the pointers it
    // sets.
    InitTYPE(t);
    t->pZZTable = AllocTABLES();
    if (!t->pZZTable || AllocRefTab(&t->pZZTable->ZZFogl, 4)) {
        FreeTYPE(t);
        free(t);
        return nullptr;
    }
    return t;
}

// Meant for raw memory: old pointers are overwritten without being released, so a structure in use
// has to go through FreeTYPE first.
void InitTYPE(ZZ_TYPE *t)
{
    memset(&t->ZZStat, 0, sizeof t->ZZStat);
    memset(&t->ZZFont, 0, sizeof t->ZZFont);
    InitFORMAT(&t->ZZFormat);
    t->ZZFinf.pInfo = nullptr;
    t->ZZFinf.usFinfMem = 0;
    t->pZZTable = nullptr;
    InitFOHD(&t->ZZFohd);
    SetConvFkt(257, &t->ZZFont);
}

// Releases what t holds but neither t itself nor the open file. CloseZZFile and DeleteZZFile close
// the file first, so the lock disappears only when writing has ended.
void FreeTYPE(ZZ_TYPE *t)
{
    if (!t)
        return;
    // OpenZZFile sets this name only after creating the lock itself, so another writer's lock is
    // never removed here.
    if (t->ZZStat.pszLockName) {
        unlink(t->ZZStat.pszLockName);
        free(t->ZZStat.pszLockName);
        t->ZZStat.pszLockName = nullptr;
    }
    free(t->ZZStat.pszFileName);
    t->ZZStat.pszFileName = nullptr;
    ZZ_FONT *f = &t->ZZFont;
    ZZ_SECT *all[9] = {&f->CASE, &f->FDBL, &f->FOHD, &f->SCAL, &f->FINF, &f->FORT, &f->FOGL, &f->ZQDR, &f->ZQDT};
    for (ZZ_SECT *s : all) {
        free(s->pchSect);
        s->pchSect = nullptr;
        s->ulSectMem = 0;
    }
    // lModus is non-zero once the ZQDT section is held in memory; the parts of ZZCharR are then
    // not its own to free, and it is only reset.
    if (t->ZZStat.lModus == 0)
        FreeCHAR(&f->ZZCharR);
    else
        InitCHAR(&f->ZZCharR);
    FreeCHAR(&f->ZZCharW);
    ZZIndexFree(f);
    FreeFORMAT(&t->ZZFormat);
    FreeFINF(&t->ZZFinf);
    if (t->pZZTable) {
        FreeTABLES(t->pZZTable);
        free(t->pZZTable);
        t->pZZTable = nullptr;
    }
}

// lFun 1 opens for update, 2 creates and 4 opens for reading. A reader neither takes the lock nor
// looks for it. After a failure the lock or file already recorded in t stays there, and the caller
// must run CloseZZFile to undo it.
int32_t OpenZZFile(int32_t lFun, const char *name, ZZ_TYPE *t)
{
    if (!name || !*name)
        return ZZ_EMPTY_NAME;
    if (lFun == 1 || lFun == 4) {
        if (access(name, F_OK))
            return ZZ_NOT_EXIST;
        if (access(name, R_OK))
            return ZZ_NOT_READABLE;
        if (lFun == 1 && access(name, W_OK))
            return ZZ_NOT_WRITABLE;
    } else if (exists(name))
        return ZZ_EXISTS;
    if (lFun == 1 || lFun == 2) {
        std::string lock = std::string(name) + "_LOCK";
        if (exists(lock.c_str()))
            return ZZ_LOCKED;
        // O_EXCL makes the test and the creation one step. If another process makes the lock after
        // the check above, open fails with EEXIST and the result is still ZZ_LOCKED.
        int fd = open(lock.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0)
            return errno == EEXIST ? ZZ_LOCKED : ZZ_OPEN_ERR;
        close(fd);
        t->ZZStat.pszLockName = dupstr(lock.c_str());
        if (!t->ZZStat.pszLockName) {
            // FreeTYPE could not remove a lock whose name was never stored, so it goes here.
            unlink(lock.c_str());
            return ZZ_NO_MEMORY;
        }
    }
    FILE *fp = fopen(name, lFun == 2 ? "w+b" : lFun == 4 ? "rb" : "r+b");
    if (!fp)
        return ZZ_OPEN_ERR;
    t->ZZStat.lModus = 0;
    t->ZZStat.lStatus = lFun;
    t->ZZStat.pZZFile = fp;
    t->ZZStat.pszFileName = dupstr(name);
    if (!t->ZZStat.pszFileName)
        return ZZ_NO_MEMORY;
    uint16_t order = 257;
    if (lFun != 2) {
        uint8_t b[2];
        if (fseeko(fp, 2, SEEK_SET))
            return ZZ_SEEK_ERR;
        if (FileRead(b, 2, fp))
            return ZZ_READ_ERR;
        // The word is put together from single bytes because the conversion for this file is not
        // chosen yet; bytes 1 and 1 give 257.
        order = (uint16_t)(b[0] | b[1] << 8);
    }
    SetConvFkt(order, &t->ZZFont);
    return 0;
}

// Opens the file, reads the header and section directory, and checks the lengths against the file
// before memory is sized by them. An error return leaves cleaning up to the caller.
int32_t GetFontParts(ZZ_TYPE *t, int32_t lFun, const char *name)
{
    int32_t st = OpenZZFile(lFun, name, t);
    if (st)
        return st;
    ZZ_FONT *f = &t->ZZFont;
    FILE *fp = t->ZZStat.pZZFile;
    struct stat sb;
    if (fstat(fileno(fp), &sb))
        return ZZ_READ_ERR;
    const uint64_t fsize = (uint64_t)sb.st_size;
    uint8_t w[4];
    if (fseeko(fp, 12, SEEK_SET))
        return ZZ_SEEK_ERR;
    if (FileRead(w, 4, fp))
        return ZZ_READ_ERR;
    // The stored length leaves out the first 16 bytes. The 64-bit sum cannot wrap, and the
    // comparison with the file size comes before the malloc so that a damaged length cannot ask
    // for a huge block.
    uint64_t hl = (uint64_t)ZZGetL(f, w) + 16;
    if (hl > fsize || hl < 16)
        return ZZ_BAD_DIR;
    uint8_t *h = static_cast<uint8_t *>(malloc((size_t)hl));
    if (!h)
        return ZZ_NO_MEMORY;
    st = fseeko(fp, 0, SEEK_SET) ? ZZ_SEEK_ERR : FileRead(h, hl, fp);
    if (!st)
        st = FillZZFab(h, (uint32_t)hl, f);
    if (!st)
        st = SetupCase(f, h);
    f->CASE.ulSectLen = (uint32_t)hl;
    if (!st)
        f->ulFontL = ZZGetL(f, h + 8);
    free(h);
    if (st)
        return st;
    // Every section within the font and the file.
    if (f->ulFontL > fsize)
        return ZZ_BAD_DIR;
    ZZ_SECT *all[8] = {&f->FDBL, &f->FOHD, &f->SCAL, &f->FINF, &f->FORT, &f->FOGL, &f->ZQDR, &f->ZQDT};
    // Empty sections may carry any address, except ZQDR and ZQDT, whose address must lie within
    // the font even at length 0.
    for (ZZ_SECT *s : all)
        if ((s->ulSectLen || s == &f->ZQDR || s == &f->ZQDT) &&
            (uint64_t)s->ulSectAdr + s->ulSectLen > f->ulFontL)
            return ZZ_BAD_DIR;
    // Each table entry takes 4 bytes in the file, and ZZ_REFTAB counts entries in an int16_t.
    if (f->FORT.ulSectLen / 4 > 32767 || f->FOGL.ulSectLen / 4 > 32767)
        return ZZ_BAD_DIR;
    if ((st = AllocFontParts(f)) || (st = ReadFontParts(fp, f)))
        return st;
    const uint8_t *d = f->FDBL.pchSect;
    f->ZZFdbl.usVersion = ZZGetS(f, d);
    f->ZZFdbl.usBytesCharName = ZZGetS(f, d + 2);
    f->ZZFdbl.usBytesIndex = ZZGetS(f, d + 4);
    f->ZZFdbl.usCharHeadL = ZZGetS(f, d + 6);
    const uint16_t nb = f->ZZFdbl.usBytesCharName;
    if ((nb != 4 && nb != 2) || f->ZZFdbl.usCharHeadL < nb + 24)
        return ZZ_BAD_NAMESIZE;
    f->ulNumOfChars = ZZGetL(f, f->FOHD.pchSect + 128);
    // A directory entry takes the name size plus 8 bytes: with 4-byte names, 100 characters need
    // 1200 bytes in ZQDR.
    if ((uint64_t)f->ulNumOfChars * (nb + 8u) > f->ZQDR.ulSectLen)
        return ZZ_BAD_DIR;
    if ((st = CheckFinf(f)))
        return st;
    EtoIFohd(t, &t->ZZFohd);
    return 0;
}

int32_t GetZZFont(ZZ_TYPE *t, int32_t lFun, int32_t lMemAlloc, const char *name)
{
    ZZ_FONT *f = &t->ZZFont;
    f->ulNumOfChars = 0xFFFFFFFFu;
    int32_t st = GetFontParts(t, lFun, name);
    if (st)
        return st;
    ZZIndexRebuild(f);
    if (f->FINF.ulSectLen > 4) {
        if ((st = AllocFinf(&t->ZZFinf, 308)) || (st = EtoIFinf(f, &t->ZZFinf)))
            return st;
    }
    if (f->FORT.ulSectLen < 4)
        f->FORT.ulSectLen = 0;
    if (f->FOGL.ulSectLen < 4)
        f->FOGL.ulSectLen = 0;
    if ((st = EtoITables(f, t->pZZTable)))
        return st;
    // Everything has been read and checked: now an update may change the file.
    if (lFun == 1) {
        // An update stamps the time at offset 86; the one InitZZFont puts at offset 80 is left
        // alone.
        GetTim(f->FOHD.pchSect + 86, f);
        if (SortSect(&t->ZZStat, f))
            return ZZ_REORG_ERR;
        fflush(t->ZZStat.pZZFile);
    }
    if (f->FINF.ulSectLen <= 4) {
        free(f->FINF.pchSect);
        f->FINF.pchSect = nullptr;
        f->FINF.ulSectLen = f->FINF.ulSectMem = 0;
    }
    // EtoITables has already turned both sections into pZZTable, so the raw bytes are no longer
    // needed.
    for (ZZ_SECT *s : {&f->FORT, &f->FOGL}) {
        free(s->pchSect);
        s->pchSect = nullptr;
        s->ulSectLen = s->ulSectMem = 0;
    }
    if (lMemAlloc > 0) {
        int32_t mem = lMemAlloc;
        if ((st = GetZQDT(t->ZZStat.pZZFile, &mem, &f->ZQDT)))
            return st;
        // mem is passed by address, and the in-memory mode is chosen only if it is still positive
        // after the call.
        if (mem > 0)
            t->ZZStat.lModus = 1;
    }
    return 0;
}

int32_t InitZZFont(ZZ_TYPE *t, const char *name, int32_t lMem)
{
    int32_t st = OpenZZFile(2, name, t);
    if (st)
        return st;
    ZZ_FONT *f = &t->ZZFont;
    struct L {
        ZZ_SECT *s;
        uint32_t a, l;
    } lay[] = {{&f->CASE, 0, 112},  {&f->FDBL, 112, 8},  {&f->FOHD, 120, 132}, {&f->SCAL, 252, 16}, {&f->FINF, 268, 0},
               {&f->FORT, 268, 0}, {&f->FOGL, 268, 16}, {&f->ZQDR, 284, 12},  {&f->ZQDT, 296, 0}};
    for (L &x : lay) {
        x.s->ulSectAdr = x.a;
        x.s->ulSectLen = x.l;
    }
    // The sections lie end to end: 112 + 8 + 132 + 16 + 16 + 12 = 296, with FINF, FORT and ZQDT
    // empty. The 16 bytes of FOGL are four guide lines of 4 bytes.
    f->ulFontL = 296;
    f->ulNumOfChars = 0;
    if ((st = SetupCase(f, nullptr)) || (st = AllocFontParts(f)))
        return st;
    if (lMem > 0) {
        // Failing to get this memory is not an error: lModus stays 0 and the section has no
        // buffer.
        f->ZQDT.pchSect = static_cast<uint8_t *>(zynmalloc((size_t)lMem));
        if (f->ZQDT.pchSect)
            t->ZZStat.lModus = 1;
        else
            lMem = 0;
    }
    f->ZQDT.ulSectMem = lMem > 0 ? (uint32_t)lMem : 0;
    memset(f->FOHD.pchSect, ' ', 80);
    GetTim(f->FOHD.pchSect + 80, f);
    SetFoglPredefs(t);
    FillFdbl(f);
    memset(f->ZQDR.pchSect, 0, 12);
    ZZIndexRebuild(f);
    f->CASE.ulSectLen = 112;
    if ((st = WriteSection(&f->CASE, t->ZZStat.pZZFile)))
        return st;
    st = WriteZZFont(t);
    // The file gets 12 zeroed directory bytes, but with no characters yet the directory in memory
    // starts at length 0.
    f->ZQDR.ulSectLen = 0;
    return st;
}

int32_t CloseZZFile(ZZ_TYPE *t)
{
    if (t->ZZStat.pZZFile)
        fclose(t->ZZStat.pZZFile);
    t->ZZStat.pZZFile = nullptr;
    FreeTYPE(t);
    return 0;
}

// A file opened for reading is refused with t untouched, so the caller still has to close it.
// Otherwise the file is removed while the lock is held, and before FreeTYPE releases its name.
int32_t DeleteZZFile(ZZ_TYPE *t)
{
    if (t->ZZStat.lStatus == 4)
        return ZZ_READ_ONLY;
    if (t->ZZStat.pZZFile)
        fclose(t->ZZStat.pZZFile);
    t->ZZStat.pZZFile = nullptr;
    if (t->ZZStat.pszFileName)
        remove(t->ZZStat.pszFileName);
    FreeTYPE(t);
    return 0;
}

// Dispatches on *plFun: 1, 2 and 4 open, 3 writes, 6 closes and 7 deletes. Opening overwrites *pp
// without looking at it, so an earlier handle must be closed first. Other codes, and 3 or 7 with a
// null *pp, leave *plStatus as the caller set it.
int32_t rwszzc_(int32_t *plFun, ZZ_TYPE **pp, const char *name, int32_t *plMemAlloc, int32_t *plStatus)
{
    switch (*plFun) {
    case 1:
    case 2:
    case 4: {
        *pp = nullptr;
        ZZ_TYPE *t = AllocTYPE();
        if (!t) {
            *plStatus = ZZ_NO_MEMORY;
            return *plStatus;
        }
        int32_t st = *plFun == 2 ? InitZZFont(t, name, *plMemAlloc) : GetZZFont(t, *plFun, *plMemAlloc, name);
        if (st) {
            CloseZZFile(t);
            free(t);
        } else
            *pp = t;
        *plStatus = st;
        break;
    }
    case 3:
        if (*pp)
            *plStatus = WriteZZFont(*pp);
        break;
    case 6:
        if (*pp) {
            CloseZZFile(*pp);
            free(*pp);
            *pp = nullptr;
        }
        *plStatus = 0;
        break;
    case 7:
        if (*pp) {
            int32_t st = DeleteZZFile(*pp);
            // When deletion is refused the structure is closed instead, so the handle is gone in
            // both cases and only the status tells them apart.
            if (st)
                CloseZZFile(*pp);
            free(*pp);
            *pp = nullptr;
            *plStatus = st;
        }
        break;
    default:
        break;
    }
    return *plStatus;
}
