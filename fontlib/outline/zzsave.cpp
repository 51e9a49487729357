// Container saving and the reorganisation at open. Every whole-font write
// produces the packed layout (header, FDBL, FOHD, SCAL, FINF, FORT, FOGL,
// ZQDR, then ZQDT from its first character on) in a new file beside the
// font, which is synced and renamed over it; the handle's stream then
// follows the new file. A failure leaves the font file and the handle as
// they were.
#include <cstdlib>
#include <cstring>

#include "lib_save.h"
#include "ttmessage.h"
#include "zzfile.h"

namespace {

int32_t copyrange(FILE *from, uint64_t adr, uint64_t len, FILE *to)
{
    if (len == 0)
        return 0;
    uint64_t size = len < (1u << 20) ? len : (1u << 20);
    uint8_t *buf = static_cast<uint8_t *>(malloc((size_t)size));
    if (!buf)
        return ZZ_NO_MEMORY;
    int32_t st = fseeko(from, (off_t)adr, SEEK_SET) ? ZZ_SEEK_ERR : 0;
    for (uint64_t done = 0; !st && done < len;) {
        uint64_t n = len - done < size ? len - done : size;
        if (!(st = FileRead(buf, n, from)))
            st = FileWrite(buf, n, to);
        done += n;
    }
    free(buf);
    return st;
}

} // namespace

int32_t RewriteZZFile(ZZ_STATUS *s, ZZ_FONT *f)
{
    if (!s->pszFileName || !f->CASE.pchSect)
        return ZZ_WRITE_ERR;
    ZZ_SECT *parts[7] = {&f->FDBL, &f->FOHD, &f->SCAL, &f->FINF, &f->FORT, &f->FOGL, &f->ZQDR};
    uint32_t adr[7];
    uint64_t p = 112;
    for (int i = 0; i < 7; ++i) {
        if (parts[i]->ulSectLen && !parts[i]->pchSect)
            return ZZ_WRITE_ERR;
        adr[i] = (uint32_t)p;
        p += parts[i]->ulSectLen;
    }
    // The data from its first character on; with no character nothing is kept.
    ZZ_CHPO m;
    MinCharAdr(f, &m);
    uint32_t k = f->ulNumOfChars ? m.ulCharOfs : f->ZQDT.ulSectLen;
    if (k > f->ZQDT.ulSectLen)
        k = f->ZQDT.ulSectLen;
    const uint32_t dlen = f->ZQDT.ulSectLen - k;
    const uint64_t flen = p + dlen;
    if (flen > 0xFFFFFFFFu)
        return ZZ_WRITE_ERR;
    uint8_t head[112];
    memcpy(head, f->CASE.pchSect, 12);
    ZZPutL(f, head + 8, (uint32_t)flen);
    ZZPutL(f, head + 12, 96);
    static const char *const tags[8] = {"FDBL", "FOHD", "SCAL", "FINF", "FORT", "FOGL", "ZQDR", "ZQDT"};
    for (int i = 0; i < 8; ++i) {
        memcpy(head + 16 + 12 * i, tags[i], 4);
        ZZPutL(f, head + 20 + 12 * i, i < 7 ? adr[i] : (uint32_t)p);
        ZZPutL(f, head + 24 + 12 * i, i < 7 ? parts[i]->ulSectLen : dlen);
    }
    LIB_Save_File file(s->pszFileName);
    if (!file.Open()) {
        ttSaveFailure(file);
        return ZZ_OPEN_ERR;
    }
    FILE *out = file.File();
    // The directory as written: data offsets counted from the kept start k.
    uint8_t *dir = nullptr;
    if (k && f->ZQDR.ulSectLen) {
        if (!(dir = static_cast<uint8_t *>(malloc(f->ZQDR.ulSectLen))))
            return ZZ_NO_MEMORY;
        memcpy(dir, f->ZQDR.pchSect, f->ZQDR.ulSectLen);
        const uint32_t rs = f->ZZFdbl.usBytesCharName + 8u, nb = f->ZZFdbl.usBytesCharName;
        for (uint32_t i = 0; i < f->ulNumOfChars && (uint64_t)(i + 1) * rs <= f->ZQDR.ulSectLen; ++i)
            ZZPutL(f, dir + (size_t)i * rs + nb, ZZGetL(f, dir + (size_t)i * rs + nb) - k);
    }
    int32_t st = FileWrite(head, 112, out);
    for (int i = 0; i < 7 && !st; ++i)
        st = FileWrite(i == 6 && dir ? dir : parts[i]->pchSect, parts[i]->ulSectLen, out);
    free(dir);
    if (!st) {
        if (s->lModus == 1 && f->ZQDT.pchSect)
            st = FileWrite(f->ZQDT.pchSect + k, dlen, out);
        else
            st = copyrange(s->pZZFile, (uint64_t)f->ZQDT.ulSectAdr + k, dlen, out);
    }
    if (st) {
        // A failed write is the file's; a failed read of the old one its own.
        if (!file.Reason().empty())
            ttSaveFailure(file);
        return st;
    }
    out = file.Commit_Keep_Open();
    if (!out) {
        ttSaveFailure(file);
        return ZZ_WRITE_ERR;
    }
    // The new file is in place: the handle follows it.
    if (s->pZZFile)
        fclose(s->pZZFile);
    s->pZZFile = out;
    for (int i = 0; i < 7; ++i)
        parts[i]->ulSectAdr = adr[i];
    if (k) {
        ResetCharAdr(f, k);
        if (s->lModus == 1) {
            ResetZQDT(&f->ZQDT, k);
            InitCHAR(&f->ZZCharR); // pointed into the data buffer
        }
    }
    f->ZQDT.ulSectAdr = (uint32_t)p;
    f->ZQDT.ulSectLen = dlen;
    f->ulFontL = (uint32_t)flen;
    SetupCase(f, head);
    f->CASE.ulSectLen = 112;
    return 0;
}

int32_t WriteZZFont(ZZ_TYPE *t)
{
    if (t->ZZStat.lStatus == 4)
        return ZZ_READ_ONLY;
    ZZ_FONT *f = &t->ZZFont;
    if (f->FOHD.pchSect)
        GetTim(f->FOHD.pchSect + 86, f);
    ItoEFohd(&t->ZZFohd, f);
    int32_t st = ItoEFinf(&t->ZZFinf, f);
    if (!st)
        st = ItoETables(t->pZZTable, f);
    if (!st)
        st = RewriteZZFile(&t->ZZStat, f);
    ZZ_SECT *rel[3] = {&f->FINF, &f->FORT, &f->FOGL};
    for (ZZ_SECT *s : rel) {
        free(s->pchSect);
        s->pchSect = nullptr;
        s->ulSectMem = 0;
    }
    return st;
}

int32_t SortSect(ZZ_STATUS *s, ZZ_FONT *f)
{
    bool rewrite = false;
    ZZ_SECT *all[8] = {&f->FDBL, &f->FOHD, &f->SCAL, &f->FINF, &f->FORT, &f->FOGL, &f->ZQDR, &f->ZQDT};
    for (ZZ_SECT *x : all) // the canonical header would overwrite such a section
        if (x->ulSectLen && x->ulSectAdr < 112)
            rewrite = true;
    ZZ_SECT *P = SectPrevAdr(f, f->ZQDT.ulSectAdr);
    if (!P || P->ulSectAdr != f->ZQDR.ulSectAdr || SectNextAdr(f, f->ZQDT.ulSectAdr))
        rewrite = true;
    if (!rewrite) {
        ZZ_SECT *A = f->FDBL.ulSectAdr > f->FOHD.ulSectAdr ? &f->FDBL : &f->FOHD;
        if (f->SCAL.ulSectAdr > A->ulSectAdr)
            A = &f->SCAL;
        else if (f->SCAL.ulSectLen == 0)
            f->SCAL.ulSectAdr = A->ulSectAdr;
        uint64_t ulAdr = (uint64_t)A->ulSectAdr + A->ulSectLen;
        ZZ_SECT *B = f->FINF.ulSectAdr > f->FORT.ulSectAdr   ? &f->FINF
                     : f->FOGL.ulSectAdr > f->FORT.ulSectAdr ? &f->FOGL
                                                             : &f->FORT;
        uint64_t ulMaxAdr = B->ulSectAdr ? (uint64_t)B->ulSectAdr + B->ulSectLen : ulAdr;
        if (f->ZQDR.ulSectAdr < ulMaxAdr)
            rewrite = true;
        for (ZZ_SECT *x : {&f->FINF, &f->FORT, &f->FOGL}) {
            if (x->ulSectAdr == 0)
                x->ulSectAdr = (uint32_t)ulMaxAdr;
            if (x->ulSectAdr < ulAdr)
                rewrite = true;
        }
        for (uint32_t c = f->ZQDR.ulSectAdr; !rewrite;) {
            ZZ_SECT *q = SectPrevAdr(f, c);
            if (!q)
                break;
            if ((uint64_t)q->ulSectAdr + q->ulSectLen > c)
                rewrite = true;
            c = q->ulSectAdr;
        }
    }
    if (rewrite)
        return RewriteZZFile(s, f);
    // Accepted: only the header, now canonical, is written.
    SetupCase(f, f->CASE.pchSect);
    f->CASE.ulSectLen = 112;
    f->CASE.ulSectAdr = 0;
    return WriteSection(&f->CASE, s->pZZFile);
}
