// Sectioned container file: byte-order converters, the header and its
// section directory, reading and writing whole sections.
#include "zzfile.h"

#include <cstdlib>
#include <cstring>
#include <ctime>

#include "zynmalloc.h"

// Moves numbers and whole sections between memory and a container file whose byte order is chosen
// at run time. SetConvFkt must come first, as ZZGetL, ZZPutL and their 16-bit partners call
// through the pointers it sets. To open a font, FillZZFab takes addresses and lengths from the
// header, AllocFontParts makes the buffers and ReadFontParts fills them; SetupCase goes the other
// way and builds a header from the sections. The order of the eight sections in kTags and sectno
// is shared by these steps.
uint8_t *LinCh(uint32_t v, uint8_t *p)
{
    p[0] = (uint8_t)v;
    p[1] = (uint8_t)(v >> 8);
    p[2] = (uint8_t)(v >> 16);
    p[3] = (uint8_t)(v >> 24);
    return p + 4;
}
const uint8_t *LoutCh(uint32_t *pv, const uint8_t *p)
{
    *pv = (uint32_t)p[0] | (uint32_t)p[1] << 8 | (uint32_t)p[2] << 16 | (uint32_t)p[3] << 24;
    return p + 4;
}
uint8_t *SinCh(uint16_t v, uint8_t *p)
{
    p[0] = (uint8_t)v;
    p[1] = (uint8_t)(v >> 8);
    return p + 2;
}
const uint8_t *SoutCh(uint16_t *pv, const uint8_t *p)
{
    *pv = (uint16_t)(p[0] | p[1] << 8);
    return p + 2;
}
// Highest byte first: 0x01020304 becomes 01 02 03 04, where LinCh stores 04 03 02 01. The result
// points behind the bytes, so calls can be chained.
uint8_t *LinChS(uint32_t v, uint8_t *p)
{
    p[3] = (uint8_t)v;
    p[2] = (uint8_t)(v >> 8);
    p[1] = (uint8_t)(v >> 16);
    p[0] = (uint8_t)(v >> 24);
    return p + 4;
}
const uint8_t *LoutChS(uint32_t *pv, const uint8_t *p)
{
    *pv = (uint32_t)p[3] | (uint32_t)p[2] << 8 | (uint32_t)p[1] << 16 | (uint32_t)p[0] << 24;
    return p + 4;
}
uint8_t *SinChS(uint16_t v, uint8_t *p)
{
    p[1] = (uint8_t)v;
    p[0] = (uint8_t)(v >> 8);
    return p + 2;
}
const uint8_t *SoutChS(uint16_t *pv, const uint8_t *p)
{
    *pv = (uint16_t)(p[1] | p[0] << 8);
    return p + 2;
}

// 257 selects lowest byte first, and any other value selects highest byte first, so the call
// cannot fail.
int32_t SetConvFkt(uint16_t usByteOrder, ZZ_FONT *f)
{
    if (usByteOrder == 257) {
        f->pLinCh = LinCh;
        f->pLoutCh = LoutCh;
        f->pSinCh = SinCh;
        f->pSoutCh = SoutCh;
    } else {
        f->pLinCh = LinChS;
        f->pLoutCh = LoutChS;
        f->pSinCh = SinChS;
        f->pSoutCh = SoutChS;
    }
    return 0;
}

uint32_t ZZGetL(const ZZ_FONT *f, const uint8_t *p)
{
    uint32_t v;
    f->pLoutCh(&v, p);
    return v;
}
uint16_t ZZGetS(const ZZ_FONT *f, const uint8_t *p)
{
    uint16_t v;
    f->pSoutCh(&v, p);
    return v;
}
void ZZPutL(const ZZ_FONT *f, uint8_t *p, uint32_t v) { f->pLinCh(v, p); }
void ZZPutS(const ZZ_FONT *f, uint8_t *p, uint16_t v) { f->pSinCh(v, p); }

void InitSECT(ZZ_SECT *s) { memset(s, 0, sizeof *s); }
void InitCHAR(ZZ_CHAR *c) { memset(c, 0, sizeof *c); }
// For parts that own their memory. A ZZ_CHAR set by SetZZChar points into a section buffer and
// must not be passed here. Clearing the structure afterwards makes a second call harmless.
void FreeCHAR(ZZ_CHAR *c)
{
    free(c->pchCharHead);
    free(c->pchContDir);
    free(c->pchImage);
    free(c->pchInstr);
    InitCHAR(c);
}

// Must stay in the order of sectno, since one index serves both tables and also fixes the entry's
// place in the header.
static const char *const kTags[8] = {"FDBL", "FOHD", "SCAL", "FINF", "FORT", "FOGL", "ZQDR", "ZQDT"};

static ZZ_SECT *sectno(ZZ_FONT *f, int i)
{
    ZZ_SECT *s[8] = {&f->FDBL, &f->FOHD, &f->SCAL, &f->FINF, &f->FORT, &f->FOGL, &f->ZQDR, &f->ZQDT};
    return i >= 0 && i < 8 ? s[i] : nullptr;
}

// Turns the header offset of an address field into its section: 20 gives FDBL, 92 gives ZQDR, 104
// gives ZQDT. Offsets between entries and 116 upwards give null.
ZZ_SECT *SecttoOfs(ZZ_FONT *f, uint32_t ulOfs)
{
    if (ulOfs < 20 || (ulOfs - 20) % 12)
        return nullptr;
    return sectno(f, (int)((ulOfs - 20) / 12));
}

ZZ_SECT *SecttoAdr(ZZ_FONT *f, uint32_t ulAdr)
{
    for (int i = 0; i < 8; ++i)
        if (sectno(f, i)->ulSectAdr == ulAdr)
            return sectno(f, i);
    return nullptr;
}

// Finds the nearest section behind ulAdr; ones at or beyond the font length are passed over. Among
// equal addresses the first in table order is taken.
ZZ_SECT *SectNextAdr(ZZ_FONT *f, uint32_t ulAdr)
{
    ZZ_SECT *best = nullptr;
    for (int i = 0; i < 8; ++i) {
        ZZ_SECT *s = sectno(f, i);
        if (s->ulSectAdr > ulAdr && s->ulSectAdr < f->ulFontL && (!best || s->ulSectAdr < best->ulSectAdr))
            best = s;
    }
    return best;
}

ZZ_SECT *SectPrevAdr(ZZ_FONT *f, uint32_t ulAdr)
{
    ZZ_SECT *best = nullptr;
    for (int i = 0; i < 8; ++i) {
        ZZ_SECT *s = sectno(f, i);
        // With equal addresses the later section wins here, the reverse of SectNextAdr.
        if (s->ulSectAdr < ulAdr && s->ulSectAdr >= 27 && (!best || s->ulSectAdr >= best->ulSectAdr))
            best = s;
    }
    return best;
}

int32_t FillZZFab(const uint8_t *pchCase, uint32_t ulCaseL, ZZ_FONT *f)
{
    // The bound lets in complete entries alone: with 112 bytes the last one starts at 100. Unknown
    // tags are skipped, and of a repeated tag the last entry counts.
    for (uint32_t o = 16; o + 12 <= ulCaseL; o += 12) {
        for (int i = 0; i < 8; ++i)
            if (memcmp(pchCase + o, kTags[i], 4) == 0) {
                ZZ_SECT *s = sectno(f, i);
                s->ulSectAdr = ZZGetL(f, pchCase + o + 4);
                s->ulSectLen = ZZGetL(f, pchCase + o + 8);
            }
    }
    // These four sections must lie behind the header. FOHD needs 132 bytes because the character
    // count takes bytes 128 to 131; an empty ZQDR or ZQDT is accepted.
    if (f->FDBL.ulSectAdr < ulCaseL || f->FDBL.ulSectLen < 8 || f->FOHD.ulSectAdr < ulCaseL ||
        f->FOHD.ulSectLen < 132 || f->ZQDR.ulSectAdr < ulCaseL || f->ZQDT.ulSectAdr < ulCaseL)
        return ZZ_BAD_DIR;
    return 0;
}

int32_t SetupCase(ZZ_FONT *f, const uint8_t *pchCTRL)
{
    uint8_t *h = static_cast<uint8_t *>(zynmalloc(112));
    if (!h)
        return ZZ_NO_MEMORY;
    // The first 12 bytes come from the given block if there is one; the directory behind them is
    // built from the sections in both cases.
    if (pchCTRL)
        memcpy(h, pchCTRL, 12);
    else {
        h[0] = 'Z';
        h[1] = 'Z';
        ZZPutS(f, h + 2, 257);
        ZZPutL(f, h + 4, 0);
        ZZPutL(f, h + 8, f->ulFontL);
    }
    ZZPutL(f, h + 12, 96);
    for (int i = 0; i < 8; ++i) {
        uint8_t *e = h + 16 + 12 * i;
        ZZ_SECT *s = sectno(f, i);
        memcpy(e, kTags[i], 4);
        ZZPutL(f, e + 4, s->ulSectAdr);
        ZZPutL(f, e + 8, s->ulSectLen);
        // Offset of the entry's address field, the value that SecttoOfs turns back into the
        // section.
        s->ulSectOfs = (uint32_t)(20 + 12 * i);
    }
    free(f->CASE.pchSect);
    f->CASE.pchSect = h;
    f->CASE.ulSectMem = 112;
    return 0;
}

int32_t AllocFontParts(ZZ_FONT *f)
{
    // Stops before index 7, ZQDT, which is loaded by GetZQDT if at all.
    for (int i = 0; i < 7; ++i) {
        ZZ_SECT *s = sectno(f, i);
        if (s->ulSectLen == 0)
            continue;
        // The spare 1200 bytes let SaveZZChar add records without a realloc at first: 120 of them
        // at 10 bytes each.
        uint32_t mem = s->ulSectLen + (s == &f->ZQDR ? 1200u : 0u);
        free(s->pchSect);
        s->pchSect = static_cast<uint8_t *>(zynmalloc(mem));
        if (!s->pchSect) {
            s->ulSectMem = 0;
            return ZZ_NO_MEMORY;
        }
        s->ulSectMem = mem;
    }
    if (f->SCAL.pchSect) {
        if (f->SCAL.ulSectLen >= 6)
            ZZPutS(f, f->SCAL.pchSect + 4, 15000);
        if (f->SCAL.ulSectLen >= 8)
            ZZPutS(f, f->SCAL.pchSect + 6, 15000);
    }
    return 0;
}

int32_t ReadFontParts(FILE *fp, ZZ_FONT *f)
{
    for (int i = 0; i < 7; ++i) {
        ZZ_SECT *s = sectno(f, i);
        if (s->ulSectLen == 0 || !s->pchSect)
            continue;
        if (fseeko(fp, (off_t)s->ulSectAdr, SEEK_SET))
            return ZZ_SEEK_ERR;
        int32_t st = FileRead(s->pchSect, s->ulSectLen, fp);
        if (st)
            return st;
    }
    return 0;
}

int32_t FileRead(uint8_t *p, uint64_t n, FILE *fp)
{
    while (n > 0) {
        // Splits long transfers: 5000000000 bytes take two blocks of 2147483647 and one of
        // 705032706. A short block counts as an error, even at the end of the file.
        size_t c = n > 2147483647u ? 2147483647u : (size_t)n;
        if (fread(p, 1, c, fp) != c)
            return ZZ_READ_ERR;
        p += c;
        n -= c;
    }
    return 0;
}

int32_t FileWrite(const uint8_t *p, uint64_t n, FILE *fp)
{
    while (n > 0) {
        size_t c = n > 2147483647u ? 2147483647u : (size_t)n;
        if (fwrite(p, 1, c, fp) != c)
            return ZZ_WRITE_ERR;
        p += c;
        n -= c;
    }
    return 0;
}

// An empty section may have a null buffer: the seek is still made, and then nothing is written.
int32_t WriteSection(ZZ_SECT *s, FILE *fp)
{
    if (fseeko(fp, (off_t)s->ulSectAdr, SEEK_SET))
        return ZZ_SEEK_ERR;
    if (s->ulSectLen && !s->pchSect)
        return ZZ_WRITE_ERR;
    return FileWrite(s->pchSect, s->ulSectLen, fp);
}

// Keeps the structure and the section bytes in step; if the section is absent or shorter than 8
// bytes, the structure alone is set.
int32_t FillFdbl(ZZ_FONT *f)
{
    f->ZZFdbl = {259, 4, 2, 28};
    if (f->FDBL.pchSect && f->FDBL.ulSectLen >= 8) {
        ZZPutS(f, f->FDBL.pchSect, 259);
        ZZPutS(f, f->FDBL.pchSect + 2, 4);
        ZZPutS(f, f->FDBL.pchSect + 4, 2);
        ZZPutS(f, f->FDBL.pchSect + 6, 28);
    }
    return 0;
}

// Writes day, month and year as three 16-bit numbers, so pchTime needs 6 bytes. tm_year counts
// from 1900, so 2024 is stored as 124. Without a usable clock the result is 1, 1, 0.
int32_t GetTim(uint8_t *pchTime, ZZ_FONT *f)
{
    time_t t = time(nullptr);
    struct tm tm;
    if (t == (time_t)-1 || !localtime_r(&t, &tm)) {
        tm.tm_mday = 1;
        tm.tm_mon = 0;
        tm.tm_year = 0;
    }
    ZZPutS(f, pchTime, (uint16_t)tm.tm_mday);
    ZZPutS(f, pchTime + 2, (uint16_t)(tm.tm_mon + 1));
    ZZPutS(f, pchTime + 4, (uint16_t)tm.tm_year);
    return 0;
}
