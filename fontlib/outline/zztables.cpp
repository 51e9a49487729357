// Reference tables of container fonts: standard stem widths and guide lines.
#include <cstdlib>
#include <cstring>

#include "zzformat.h"
#include "zynmalloc.h"

// Converts the FOHD, FINF, FORT and FOGL sections between their file bytes and the structures the
// library works on, and manages the arrays behind those structures. The EtoI functions read
// section bytes into the structures. The ItoE functions write them back, FOHD in place and the
// other three into newly allocated section buffers, which WriteZZFont has them build before
// RewriteZZFile copies the sections to disk. A table or info array must be initialised before its
// first use, because growing reallocates the pointers it already holds. Functions that can fail
// return 0 on success, otherwise ZZ_NO_MEMORY or ZZ_BAD_DIR.
void InitREFTAB(ZZ_REFTAB *p)
{
    if (p)
        memset(p, 0, sizeof(*p));
}

void InitTABLES(ZZ_TABLES *p)
{
    if (!p)
        return;
    InitREFTAB(&p->ZZFort);
    InitREFTAB(&p->ZZFogl);
}

// InitTABLES accepts null, so a failed allocation simply comes back to the caller as null.
ZZ_TABLES *AllocTABLES()
{
    ZZ_TABLES *t = static_cast<ZZ_TABLES *>(zynmalloc(sizeof(ZZ_TABLES)));
    InitTABLES(t);
    return t;
}

// Grows both arrays to sVals entries and never shrinks them; a request within the present capacity
// succeeds without touching anything. The number of values in use stays the caller's to set.
int16_t AllocRefTab(ZZ_REFTAB *p, int16_t sVals)
{
    if (!p || sVals <= p->sTableMem)
        return 0;
    void *v = realloc(p->asVal, sizeof(int16_t) * (size_t)sVals);
    if (!v)
        return ZZ_NO_MEMORY;
    // Stored at once because realloc may have released the old block. If the second realloc fails,
    // sTableMem still holds the old capacity, which both arrays satisfy.
    p->asVal = static_cast<int16_t *>(v);
    void *t = realloc(p->asTol, sizeof(int16_t) * (size_t)sVals);
    if (!t)
        return ZZ_NO_MEMORY;
    p->asTol = static_cast<int16_t *>(t);
    // The added room reads as zero (readers look past the values in use).
    for (int16_t i = p->sTableMem > 0 ? p->sTableMem : 0; i < sVals; ++i)
        p->asVal[i] = p->asTol[i] = 0;
    p->sTableMem = sVals;
    return 0;
}

void FreeREFTAB(ZZ_REFTAB *p)
{
    if (!p || p->sTableMem == 0)
        return;
    free(p->asVal);
    free(p->asTol);
    InitREFTAB(p);
}

// Releases the arrays of both tables and resets them; the ZZ_TABLES block itself stays with the
// caller.
void FreeTABLES(ZZ_TABLES *p)
{
    if (!p)
        return;
    FreeREFTAB(&p->ZZFort);
    FreeREFTAB(&p->ZZFogl);
}

// ---------------------------------------------------------------------------
// Font sections of container files: FOHD, FINF, FORT and FOGL.

#include "zzfile.h"

// Finds the index of an exact value and tolerance pair, appending it when absent, so equal pairs
// share one index. The search is linear and the first match wins.
int16_t GetTablInd(const int16_t *psVal, const int16_t *psTol, ZZ_REFTAB *t, uint16_t *pusInd)
{
    for (int16_t i = 0; i < t->sNumOfValues; ++i)
        if (t->asVal[i] == *psVal && t->asTol[i] == *psTol) {
            *pusInd = (uint16_t)i;
            return 0;
        }
    if (t->sNumOfValues >= 32767)
        return ZZ_NO_MEMORY;
    if (t->sNumOfValues >= t->sTableMem) {
        // Room grows by ten entries, capped at the largest int16_t: a capacity of 32760 becomes
        // 32767, not 32770, which would turn negative in the cast below.
        int32_t want = t->sTableMem + 10;
        if (want > 32767)
            want = 32767;
        if (AllocRefTab(t, (int16_t)want))
            return ZZ_NO_MEMORY;
    }
    t->asVal[t->sNumOfValues] = *psVal;
    t->asTol[t->sNumOfValues] = *psTol;
    *pusInd = (uint16_t)t->sNumOfValues++;
    return 0;
}

void InitFOHD(ZZ_FOHD *h)
{
    *h = ZZ_FOHD{15000, 10000, 7000, 3750, 0, 0, 0, 0, 0, 0};
}

// Reads the font header figures from a section of at least 132 bytes; a shorter or absent one
// leaves h as it was. The guide lines are set in either case, and from t->ZZFohd, so figures read
// here reach them only when h is that structure.
void EtoIFohd(ZZ_TYPE *t, ZZ_FOHD *h)
{
    ZZ_FONT *f = &t->ZZFont;
    const uint8_t *p = f->FOHD.pchSect;
    if (p && f->FOHD.ulSectLen >= 132) {
        h->lBodySize = (int32_t)ZZGetL(f, p + 92);
        h->lCapHeight = (int32_t)ZZGetL(f, p + 96);
        h->lxHeight = (int32_t)ZZGetL(f, p + 100);
        h->lDescender = (int32_t)ZZGetL(f, p + 104);
        h->sCapItal = (int16_t)ZZGetS(f, p + 108);
        h->sxItal = (int16_t)ZZGetS(f, p + 110);
        h->lMinX = (int32_t)ZZGetL(f, p + 112);
        h->lMaxX = (int32_t)ZZGetL(f, p + 116);
        h->lMinY = (int32_t)ZZGetL(f, p + 120);
        h->lMaxY = (int32_t)ZZGetL(f, p + 124);
        // A body size of zero or less is replaced by 15000 in the section bytes too, so that both
        // forms of the header agree.
        if (h->lBodySize <= 0) {
            h->lBodySize = 15000;
            ZZPutL(f, f->FOHD.pchSect + 92, 15000);
        }
    }
    SetFoglPredefs(t);
}

// The offsets must match those in EtoIFohd. The section is patched in place, and its other bytes
// keep their content.
void ItoEFohd(const ZZ_FOHD *h, ZZ_FONT *f)
{
    uint8_t *p = f->FOHD.pchSect;
    if (!p || f->FOHD.ulSectLen < 132)
        return;
    ZZPutL(f, p + 92, (uint32_t)h->lBodySize);
    ZZPutL(f, p + 96, (uint32_t)h->lCapHeight);
    ZZPutL(f, p + 100, (uint32_t)h->lxHeight);
    ZZPutL(f, p + 104, (uint32_t)h->lDescender);
    ZZPutS(f, p + 108, (uint16_t)h->sCapItal);
    ZZPutS(f, p + 110, (uint16_t)h->sxItal);
    ZZPutL(f, p + 112, (uint32_t)h->lMinX);
    ZZPutL(f, p + 116, (uint32_t)h->lMaxX);
    ZZPutL(f, p + 120, (uint32_t)h->lMinY);
    ZZPutL(f, p + 124, (uint32_t)h->lMaxY);
}

// Reserves the first four guide line slots for fixed heights. With lCapHeight 10000, lxHeight 7000
// and lDescender 3750 they become 10000, 7000, 0 and -3750, all with tolerance 0.
void SetFoglPredefs(ZZ_TYPE *t)
{
    if (!t->pZZTable || AllocRefTab(&t->pZZTable->ZZFogl, 4))
        return;
    ZZ_REFTAB &g = t->pZZTable->ZZFogl;
    g.asVal[0] = (int16_t)t->ZZFohd.lCapHeight;
    g.asVal[1] = (int16_t)t->ZZFohd.lxHeight;
    g.asVal[2] = 0;
    g.asVal[3] = (int16_t)(-t->ZZFohd.lDescender);
    for (int i = 0; i < 4; ++i)
        g.asTol[i] = 0;
    // Counting the four slots as used makes GetTablInd append behind them; a longer table keeps
    // its length.
    if (g.sNumOfValues < 4)
        g.sNumOfValues = 4;
}

// Widens the header's box by one character's box, never narrowing it. The stored corners are
// multiples of the unit at n + 22: a left edge of -10 with unit 15 counts as -150.
void UpdateFHBox(ZZ_FONT *f, const uint8_t *ph, ZZ_FOHD *h)
{
    const uint32_t n = f->ZZFdbl.usBytesCharName;
    int32_t u = (int16_t)ZZGetS(f, ph + n + 22);
    int32_t x0 = u * (int16_t)ZZGetS(f, ph + n + 14), x1 = u * (int16_t)ZZGetS(f, ph + n + 16);
    int32_t y0 = u * (int16_t)ZZGetS(f, ph + n + 18), y1 = u * (int16_t)ZZGetS(f, ph + n + 20);
    if (x0 < h->lMinX) h->lMinX = x0;
    if (x1 > h->lMaxX) h->lMaxX = x1;
    if (y0 < h->lMinY) h->lMinY = y0;
    if (y1 > h->lMaxY) h->lMaxY = y1;
}

// Type 0 marks a code whose data is one 32-bit number; the other types are kept as byte strings.
// Codes in neither list, such as 1 or 309, get type 3.
uint16_t FINFType(uint16_t c)
{
    auto in = [c](int a, int b) { return c >= a && c <= b; };
    if (c == 16 || in(24, 25) || in(28, 31) || in(33, 34) || c == 64 || in(67, 71) || c == 129 || in(131, 145) ||
        in(256, 257) || in(260, 267) || in(277, 281) || c == 283 || in(286, 294) || in(296, 297) || in(299, 308))
        return 0;
    if (in(17, 23) || in(26, 27) || c == 32 || in(65, 66) || c == 128 || c == 130 || in(258, 259) ||
        in(268, 276) || c == 282 || c == 284 || c == 295 || c == 298)
        return 1;
    if (c == 285)
        return 2;
    return 3;
}

void InitFINF(ZZ_INFO *p, uint16_t n)
{
    if (p && n)
        memset(p, 0, sizeof(ZZ_INFO) * n);
}

// Makes slots for codes 1 to usInfos. New slots are zeroed, so they count as empty and their
// string pointer can be freed.
int32_t AllocFinf(ZZ_FINF *fi, uint16_t usInfos)
{
    if (usInfos == 0 || usInfos <= fi->usFinfMem)
        return 0;
    void *p = realloc(fi->pInfo, sizeof(ZZ_INFO) * usInfos);
    if (!p)
        return ZZ_NO_MEMORY;
    fi->pInfo = static_cast<ZZ_INFO *>(p);
    InitFINF(fi->pInfo + fi->usFinfMem, (uint16_t)(usInfos - fi->usFinfMem));
    fi->usFinfMem = usInfos;
    return 0;
}

// Walks the records by their length field, which includes the 4-byte head. A length below 4 is
// refused because a zero would keep the walk in place forever, and one past the section's end
// would make the reader overrun.
int32_t CheckFinf(const ZZ_FONT *f)
{
    if (f->FINF.ulSectLen <= 4 || !f->FINF.pchSect)
        return 0;
    uint32_t pos = 0, len = f->FINF.ulSectLen;
    while (pos < len) {
        if (len - pos < 4)
            return ZZ_BAD_DIR;
        uint16_t r = ZZGetS(f, f->FINF.pchSect + pos + 2);
        if (r < 4 || r > len - pos)
            return ZZ_BAD_DIR;
        pos += r;
    }
    return 0;
}

// Length of a record as written: head plus data rounded up to a multiple of 4, so 5 bytes of data
// take 4 + 8 = 12.
static uint32_t finfreclen(const ZZ_INFO &in)
{
    if (in.usType == 0)
        return 8;
    uint32_t a = in.usInfoMem;
    return 4 + (a % 4 ? a + 4 - a % 4 : a);
}

// Loads the records into slots indexed by code minus one. CheckFinf runs first, and the loop
// relies on it for lengths that stay inside the section.
int32_t EtoIFinf(ZZ_FONT *f, ZZ_FINF *fi)
{
    if (f->FINF.ulSectLen <= 4 || !f->FINF.pchSect)
        return 0;
    if (CheckFinf(f))
        return ZZ_BAD_DIR;
    const uint8_t *s = f->FINF.pchSect;
    uint32_t pos = 0, len = f->FINF.ulSectLen;
    while (pos + 4 <= len) {
        uint16_t c = ZZGetS(f, s + pos), r = ZZGetS(f, s + pos + 2);
        uint32_t next = pos + r;
        if (c == 0) { // no slot for code 0
            pos = next;
            continue;
        }
        if (AllocFinf(fi, c))
            return ZZ_NO_MEMORY;
        ZZ_INFO &in = fi->pInfo[c - 1];
        in.usCode = c;
        in.usType = FINFType(c);
        // A record without data leaves its slot empty, and ItoEFinf then doesn't write it.
        in.usInfoMem = 0;
        uint32_t d = (uint32_t)r - 4;
        if (d) {
            if (in.usType == 0) {
                in.lInfo = d >= 4 ? (int32_t)ZZGetL(f, s + pos + 4) : 0;
                in.usInfoMem = 4;
            } else {
                uint8_t *b = static_cast<uint8_t *>(malloc(d));
                if (!b)
                    return ZZ_NO_MEMORY;
                memcpy(b, s + pos + 4, d);
                // A code that occurs twice keeps the later string; the earlier one is released
                // here.
                free(in.pchString);
                in.pchString = b;
                in.usInfoMem = (uint16_t)d;
            }
        }
        pos = next;
    }
    return 0;
}

// Rebuilds the section in two passes, measuring and then filling. Both take lengths from
// finfreclen, so the records exactly fill the buffer. With no filled slot the section ends up
// empty.
int32_t ItoEFinf(ZZ_FINF *fi, ZZ_FONT *f)
{
    free(f->FINF.pchSect);
    f->FINF.pchSect = nullptr;
    f->FINF.ulSectLen = f->FINF.ulSectMem = 0;
    if (!fi->pInfo || fi->usFinfMem == 0)
        return 0;
    uint32_t t = 0;
    for (uint16_t i = 0; i < fi->usFinfMem; ++i)
        if (fi->pInfo[i].usInfoMem)
            t += finfreclen(fi->pInfo[i]);
    if (t <= 4)
        return 0;
    uint8_t *b = static_cast<uint8_t *>(zynmalloc(t));
    if (!b)
        return ZZ_NO_MEMORY;
    uint8_t *p = b;
    for (uint16_t i = 0; i < fi->usFinfMem; ++i) {
        const ZZ_INFO &in = fi->pInfo[i];
        if (!in.usInfoMem)
            continue;
        uint32_t r = finfreclen(in);
        ZZPutS(f, p, (uint16_t)(i + 1));
        ZZPutS(f, p + 2, (uint16_t)r);
        if (in.usType == 0)
            ZZPutL(f, p + 4, (uint32_t)in.lInfo);
        else if (in.pchString)
            memcpy(p + 4, in.pchString, in.usInfoMem);
        p += r;
    }
    f->FINF.pchSect = b;
    f->FINF.ulSectLen = f->FINF.ulSectMem = t;
    return 0;
}

void FreeFINF(ZZ_FINF *fi)
{
    if (fi->pInfo)
        for (uint16_t i = 0; i < fi->usFinfMem; ++i)
            free(fi->pInfo[i].pchString);
    free(fi->pInfo);
    fi->pInfo = nullptr;
    fi->usFinfMem = 0;
}

// Each entry is four bytes, value then tolerance, and leftover bytes are ignored: a 10-byte
// section gives 2 entries. Above 32767 entries the count would not fit its int16_t.
int32_t EtoIRefTab(ZZ_SECT *s, ZZ_FONT *f, int32_t, ZZ_REFTAB *r)
{
    uint32_t n = s->ulSectLen / 4;
    if (n > 32767)
        return ZZ_BAD_DIR;
    if (n == 0 || !s->pchSect)
        return 0;
    if (AllocRefTab(r, (int16_t)n))
        return ZZ_NO_MEMORY;
    for (uint32_t i = 0; i < n; ++i) {
        r->asVal[i] = (int16_t)ZZGetS(f, s->pchSect + 4 * i);
        r->asTol[i] = (int16_t)ZZGetS(f, s->pchSect + 4 * i + 2);
    }
    r->sNumOfValues = (int16_t)n;
    return 0;
}

int32_t EtoITables(ZZ_FONT *f, ZZ_TABLES *t)
{
    int32_t st = 0;
    if (f->FORT.ulSectLen)
        st = EtoIRefTab(&f->FORT, f, 0, &t->ZZFort);
    if (!st && f->FOGL.ulSectLen)
        st = EtoIRefTab(&f->FOGL, f, 0, &t->ZZFogl);
    return st;
}

// Replaces the section's buffer with the table's pairs, in the layout EtoIRefTab reads. An empty
// table leaves the section untouched.
int32_t ItoERefTab(ZZ_REFTAB *r, int32_t, ZZ_FONT *f, ZZ_SECT *s)
{
    if (r->sNumOfValues <= 0)
        return 0;
    uint32_t len = 4u * (uint32_t)r->sNumOfValues;
    free(s->pchSect);
    s->pchSect = static_cast<uint8_t *>(zynmalloc(len));
    if (!s->pchSect) {
        // The length is cleared along with the buffer, since RewriteZZFile refuses a section that
        // has a length but no data.
        s->ulSectLen = s->ulSectMem = 0;
        return ZZ_NO_MEMORY;
    }
    for (int16_t i = 0; i < r->sNumOfValues; ++i) {
        ZZPutS(f, s->pchSect + 4 * i, (uint16_t)r->asVal[i]);
        ZZPutS(f, s->pchSect + 4 * i + 2, (uint16_t)r->asTol[i]);
    }
    s->ulSectLen = s->ulSectMem = len;
    return 0;
}

int32_t ItoETables(ZZ_TABLES *t, ZZ_FONT *f)
{
    if (!t)
        return 0;
    int32_t st = ItoERefTab(&t->ZZFort, 0, f, &f->FORT);
    return st ? st : ItoERefTab(&t->ZZFogl, 0, f, &f->FOGL);
}
