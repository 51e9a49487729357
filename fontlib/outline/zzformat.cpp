// Container characters in memory: allocation and release, and the copies of
// outline store outlines into a character.
#include "zzformat.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "zqkern.h"
#include "zynmalloc.h"

// Creates an empty character with room for ulConts contours and ulPoints points. The caller
// releases it in two steps, FreeFORMAT for what it holds and then free for the struct.
ZZ_FORMAT *AllocFORMAT(uint32_t ulConts, uint32_t ulPoints)
{
    ZZ_FORMAT *f = static_cast<ZZ_FORMAT *>(zynmalloc(sizeof(ZZ_FORMAT)));
    if (!f)
        return nullptr;
    // A zero count still allocates one element, so a null pointer can only mean failure. The
    // recorded capacity stays 0, which makes AllocContDir or AllocImage replace the small arrays
    // on first growth.
    size_t nc = ulConts ? ulConts : 1, np = ulPoints ? ulPoints : 1;
    f->CTDR.pulContEnd = static_cast<uint32_t *>(zynmalloc(sizeof(uint32_t) * nc));
    f->CTDR.psRotSense = static_cast<int16_t *>(zynmalloc(sizeof(int16_t) * nc));
    f->CTDR.psContNesting = static_cast<int16_t *>(zynmalloc(sizeof(int16_t) * nc));
    f->CTDR.psColor = static_cast<int16_t *>(zynmalloc(sizeof(int16_t) * nc));
    f->CTDR.ulContMem = ulConts;
    f->ZQC.psKenn = static_cast<int16_t *>(zynmalloc(sizeof(int16_t) * np));
    f->ZQC.pX = static_cast<float *>(zynmalloc(sizeof(float) * np));
    f->ZQC.pY = static_cast<float *>(zynmalloc(sizeof(float) * np));
    f->ZQC.ulImageMem = ulPoints;
    f->pINSTR = AllocINSTRUCT();
    // One check after all requests. FreeFORMAT releases whatever was obtained but not the struct,
    // hence the separate free.
    if (!f->CTDR.pulContEnd || !f->CTDR.psRotSense || !f->CTDR.psContNesting || !f->CTDR.psColor ||
        !f->ZQC.psKenn || !f->ZQC.pX || !f->ZQC.pY || !f->pINSTR) {
        FreeFORMAT(f);
        free(f);
        return nullptr;
    }
    return f;
}

// Releases the arrays and hint parts and zeroes counts and capacities; null is accepted. The
// struct stays with the caller, and pTABL is left alone because the character only refers to those
// tables.
void FreeFORMAT(ZZ_FORMAT *f)
{
    if (!f)
        return;
    fifa(&f->CTDR.pulContEnd);
    fifa(&f->CTDR.psRotSense);
    fifa(&f->CTDR.psContNesting);
    fifa(&f->CTDR.psColor);
    f->CTDR.ulNumOfConts = f->CTDR.ulContMem = 0;
    fifa(&f->ZQC.psKenn);
    fifa(&f->ZQC.pX);
    fifa(&f->ZQC.pY);
    f->ZQC.ulNumOfPoints = f->ZQC.ulImageMem = 0;
    FreeINSTRUCT(&f->pINSTR);
}

// Grows the directory to exactly n contours and never shrinks it. Growing from a nonzero capacity
// keeps the entries; growing from 0 discards them. The contour count is left for the caller to
// set.
int32_t AllocContDir(ZZ_CONTDIR *c, uint32_t n)
{
    if (n <= c->ulContMem)
        return 0;
    // Capacity 0 does not mean null pointers, since AllocFORMAT(0, ...) leaves one-element arrays
    // here. They are released before the pointers are overwritten.
    if (c->ulContMem == 0) {
        FreeCONTDIR(c);
        c->pulContEnd = static_cast<uint32_t *>(malloc(sizeof(uint32_t) * n));
        c->psRotSense = static_cast<int16_t *>(malloc(sizeof(int16_t) * n));
        c->psContNesting = static_cast<int16_t *>(malloc(sizeof(int16_t) * n));
        c->psColor = static_cast<int16_t *>(malloc(sizeof(int16_t) * n));
        if (!c->pulContEnd || !c->psRotSense || !c->psContNesting || !c->psColor) {
            FreeCONTDIR(c);
            return ZZ_NO_MEMORY;
        }
        c->ulContMem = n;
        return 0;
    }
    void *p;
    // Each result is stored at once because a successful realloc invalidates the old pointer. If a
    // later one fails, ulContMem still holds the old, smaller capacity, which all four arrays
    // satisfy, so the directory remains usable.
    if (!(p = realloc(c->pulContEnd, sizeof(uint32_t) * n)))
        return ZZ_NO_MEMORY;
    c->pulContEnd = static_cast<uint32_t *>(p);
    if (!(p = realloc(c->psRotSense, sizeof(int16_t) * n)))
        return ZZ_NO_MEMORY;
    c->psRotSense = static_cast<int16_t *>(p);
    if (!(p = realloc(c->psContNesting, sizeof(int16_t) * n)))
        return ZZ_NO_MEMORY;
    c->psContNesting = static_cast<int16_t *>(p);
    if (!(p = realloc(c->psColor, sizeof(int16_t) * n)))
        return ZZ_NO_MEMORY;
    c->psColor = static_cast<int16_t *>(p);
    c->ulContMem = n;
    return 0;
}

// Same growth scheme as AllocContDir, for the three parallel point arrays: ulImageMem changes only
// once all of them have the new size.
int32_t AllocImage(ZZ_OUTLINE *o, uint32_t n)
{
    if (n <= o->ulImageMem)
        return 0;
    if (o->ulImageMem == 0) {
        FreeOUTLINE(o);
        o->psKenn = static_cast<int16_t *>(malloc(sizeof(int16_t) * n));
        o->pX = static_cast<float *>(malloc(sizeof(float) * n));
        o->pY = static_cast<float *>(malloc(sizeof(float) * n));
        if (!o->psKenn || !o->pX || !o->pY) {
            FreeOUTLINE(o);
            return ZZ_NO_MEMORY;
        }
        o->ulImageMem = n;
        return 0;
    }
    void *p;
    if (!(p = realloc(o->psKenn, sizeof(int16_t) * n)))
        return ZZ_NO_MEMORY;
    o->psKenn = static_cast<int16_t *>(p);
    if (!(p = realloc(o->pX, sizeof(float) * n)))
        return ZZ_NO_MEMORY;
    o->pX = static_cast<float *>(p);
    if (!(p = realloc(o->pY, sizeof(float) * n)))
        return ZZ_NO_MEMORY;
    o->pY = static_cast<float *>(p);
    o->ulImageMem = n;
    return 0;
}

// The Init functions zero fields without releasing anything, so they are for fresh structs; on a
// filled one the arrays would leak.
void InitCHARHEAD(ZZ_CHARHEAD *h) { memset(h, 0, sizeof *h); }
void InitCONTDIR(ZZ_CONTDIR *c) { memset(c, 0, sizeof *c); }
void InitOUTLINE(ZZ_OUTLINE *o) { memset(o, 0, sizeof *o); }

void InitFORMAT(ZZ_FORMAT *f)
{
    InitCHARHEAD(&f->CHHD);
    InitCONTDIR(&f->CTDR);
    InitOUTLINE(&f->ZQC);
    f->pINSTR = nullptr;
    f->pTABL = nullptr;
}

void FreeCONTDIR(ZZ_CONTDIR *c)
{
    fifa(&c->pulContEnd);
    fifa(&c->psRotSense);
    fifa(&c->psContNesting);
    fifa(&c->psColor);
    c->ulNumOfConts = c->ulContMem = 0;
}

void FreeOUTLINE(ZZ_OUTLINE *o)
{
    fifa(&o->psKenn);
    fifa(&o->pX);
    fifa(&o->pY);
    o->ulNumOfPoints = o->ulImageMem = 0;
}

// Returns the integer divisor that brings the header measures into a signed 16-bit word. A largest
// measure of 32767 gives trunc(32767.5 / 32768) + 1 = 1, while 40000 gives 2 and is stored as
// 20000.
uint16_t ZZUnit(const ZZ_CHARHEAD *h)
{
    // The extents get 2 extra because image coordinates count from 1: the farthest point is stored
    // as extent + 1 and must still fit in 16 bits.
    double v[8] = {h->TotalWidth, std::fabs(h->Leftsb), std::fabs(h->Xmin), std::fabs(h->Xmax),
                   std::fabs(h->Ymin), std::fabs(h->Ymax), std::fabs((double)h->Xmax - h->Xmin + 2),
                   std::fabs((double)h->Ymax - h->Ymin + 2)};
    double m = 0;
    for (double d : v)
        if (std::isfinite(d) && d > m)
            m = d;
    double u = std::trunc((m + 0.5) / 32768) + 1;
    // The cap keeps the unit positive when the readers take it back as int16_t.
    return (uint16_t)(u > 32767 ? 32767 : u);
}

int IsHinted(const ZZ_FORMAT *f)
{
    if (!f || !f->pINSTR)
        return 0;
    for (int k = 0; k < ZZ_NUM_INSTRUCT; ++k)
        if (f->pINSTR[k].usNumOfInstr)
            return 1;
    return 0;
}

// ---------------------------------------------------------------------------
// Outline store outlines (float header, points, contour header) copied into
// a container character.

int32_t zqhead2zzhead(const float *head, ZZ_CHARHEAD *h)
{
    // The cast goes through int32_t because converting a negative float directly to an unsigned
    // type is undefined.
    h->ulCharNum = (uint32_t)(int32_t)head[3];
    h->ulUnit = (uint32_t)(int32_t)head[16];
    h->ulTotalDigs = (uint32_t)(int32_t)head[7];
    // The order of these addresses is the mapping: head[8] goes to TotalWidth, and so on up to
    // head[15] for Ymax.
    float *v[8] = {&h->TotalWidth, &h->Leftsb, &h->Width, &h->Rightsb, &h->Xmin, &h->Xmax, &h->Ymin, &h->Ymax};
    for (int i = 0; i < 8; ++i) *v[i] = head[8 + i];
    return 0;
}

// Copies the points without checking capacity, so the arrays of o must already hold zqtot entries,
// for instance through AllocImage. A negative zqtot copies nothing and records 0 points.
int32_t zqdigs2zzdigs(int32_t zqtot, const int16_t *k, const float *x, const float *y, ZZ_OUTLINE *o)
{
    for (int32_t i = 0; i < zqtot; ++i) {
        o->psKenn[i] = k[i];
        o->pX[i] = x[i];
        o->pY[i] = y[i];
    }
    o->ulNumOfPoints = (uint32_t)(zqtot > 0 ? zqtot : 0);
    return 0;
}

int32_t zqkhead2zzcontdir(int16_t *khead, ZZ_CONTDIR *d)
{
    // The directory ends at its capacity or at a contour the header does not describe.
    const int32_t words = khead[0] * 2048 + khead[1];
    // Two leading words, then six per contour: khead[0] = 0 and khead[1] = 14 give (14 - 2) / 6 =
    // 2 contours.
    int32_t n = words >= 2 ? (words - 2) / 6 : 0, c = 0;
    for (; c < n && (uint32_t)c < d->ulContMem; ++c) {
        integer sense = 0, nesting = 0, a = 0, e = 0;
        if (zq4poic(khead, c, &sense, &nesting, &a, &e) || e < a) break;
        d->pulContEnd[c] = (uint32_t)e;
        d->psRotSense[c] = (int16_t)sense;
        d->psContNesting[c] = (int16_t)nesting;
        d->psColor[c] = 0;
    }
    // Stopping early still returns 0, so only this count tells the caller how many contours were
    // taken over.
    d->ulNumOfConts = (uint32_t)c;
    return 0;
}

// ---------------------------------------------------------------------------
// File form <-> memory form of one character.

#include "zzfile.h"

namespace {

// Rounds halves away from zero, 2.5 to 3 and -2.5 to -3, so mirrored coordinates stay mirrored.
inline double nearest(double v) { return v < 0 ? -std::floor(-v + 0.5) : std::floor(v + 0.5); }
inline int16_t word16(double v)
{
    v = nearest(v);
    // Written as a negated comparison so that NaN also ends here instead of reaching the integer
    // cast.
    if (!(v >= -32768))
        return -32768;
    if (v > 32767)
        return 32767;
    return (int16_t)v;
}

} // namespace

// The old contents are not carried over when the buffer is replaced, so callers fill the part
// completely afterwards. A buffer that is already large enough is reused as it is.
int32_t ZZPartMem(uint8_t **pp, uint32_t *pMem, uint32_t ulLen)
{
    if (*pp && *pMem >= ulLen)
        return 0;
    free(*pp);
    *pp = static_cast<uint8_t *>(malloc(ulLen ? ulLen : 1));
    // Pointer and capacity are reset together, so a later call sees an empty part and allocates
    // again.
    if (!*pp) {
        *pMem = 0;
        return ZZ_NO_MEMORY;
    }
    *pMem = ulLen;
    return 0;
}

// Decodes the header in ZZCharR. Fields sit at fixed offsets after the name of n bytes, the last
// being the unit at n + 22, hence the minimum of n + 24 bytes.
int32_t EtoICharHead(ZZ_FONT *f, ZZ_CHARHEAD *h)
{
    const uint8_t *p = f->ZZCharR.pchCharHead;
    const uint32_t n = f->ZZFdbl.usBytesCharName;
    if (!p || f->ZZCharR.ulCharHeadL < n + 24)
        return ZZ_BAD_LENGTHS;
    // Two-byte names are sign-extended: stored 0xFFFE becomes 0xFFFFFFFE.
    h->ulCharNum = n == 4 ? ZZGetL(f, p) : (uint32_t)(int32_t)(int16_t)ZZGetS(f, p);
    double u = (int16_t)ZZGetS(f, p + n + 22);
    h->ulTotalDigs = ZZGetL(f, p + n + 6);
    auto val = [&](uint32_t o) { return u * (int16_t)ZZGetS(f, p + n + o); };
    h->TotalWidth = (float)val(10);
    h->Leftsb = (float)val(12);
    // The box is moved so that it starts at x = 0. With unit 2, stored Xmin 5 and Xmax 105 give
    // 210 - 10 = 200 for both Xmax and Width.
    double x0 = val(14);
    h->Xmax = (float)(val(16) - x0);
    h->Xmin = 0;
    h->Width = h->Xmax;
    h->Rightsb = h->TotalWidth - h->Leftsb - h->Width;
    h->Ymin = (float)val(18);
    h->Ymax = (float)val(20);
    // The stored unit is already multiplied into the measures, so in memory the unit is 1.
    h->ulUnit = 1;
    return 0;
}

// Decodes the contour directory: a 4-byte length, then 12 bytes per contour, so length 28 means
// two contours and length 4 none. It reads the point count from the header without checking that
// part, so EtoICharHead must have succeeded first.
int32_t EtoIContDir(ZZ_FONT *f, ZZ_CONTDIR *c)
{
    const uint8_t *p = f->ZZCharR.pchContDir;
    if (!p || f->ZZCharR.ulContDirL < 4)
        return ZZ_BAD_LENGTHS;
    uint32_t len = ZZGetL(f, p);
    if (len != f->ZZCharR.ulContDirL || (len - 4) % 12)
        return ZZ_BAD_LENGTHS;
    uint32_t n = (len - 4) / 12, points = ZZGetL(f, f->ZZCharR.pchCharHead + f->ZZFdbl.usBytesCharName + 6);
    if (AllocContDir(c, n))
        return ZZ_NO_MEMORY;
    // 64 bits wide, so first + cnt cannot wrap around and pass the checks below.
    uint64_t next = 0;
    for (uint32_t i = 0; i < n; ++i) {
        const uint8_t *r = p + 4 + 12 * i;
        uint32_t first = ZZGetL(f, r);
        uint16_t cnt = ZZGetS(f, r + 10);
        // Contours follow one another from point 0 and end within the points.
        if (first != next || cnt == 0 || (uint64_t)first + cnt > points)
            return ZZ_BAD_LENGTHS;
        // The file stores first point and count, memory the inclusive last point: first 0 with
        // count 4 gives 3, and the next contour must start at 4.
        c->pulContEnd[i] = first + cnt - 1u;
        c->psRotSense[i] = (int16_t)ZZGetS(f, r + 4);
        c->psContNesting[i] = (int16_t)ZZGetS(f, r + 6);
        c->psColor[i] = (int16_t)ZZGetS(f, r + 8);
        next = (uint64_t)first + cnt;
    }
    c->ulNumOfConts = n;
    return 0;
}

// Decodes the points, two 16-bit words each. Like EtoIContDir it relies on a header already
// checked by EtoICharHead.
int32_t EtoIImage(ZZ_FONT *f, ZZ_OUTLINE *o)
{
    const uint8_t *h = f->ZZCharR.pchCharHead, *p = f->ZZCharR.pchImage;
    const uint32_t nb = f->ZZFdbl.usBytesCharName;
    uint32_t n = ZZGetL(f, h + nb + 6);
    // The length must match both its own field and the header's point count. The product is formed
    // in 64 bits, so a huge count cannot wrap to a small matching length.
    if (!p || f->ZZCharR.ulImageL < 4 || ZZGetL(f, p) != f->ZZCharR.ulImageL ||
        (uint64_t)f->ZZCharR.ulImageL != 4 + 4 * (uint64_t)n)
        return ZZ_BAD_LENGTHS;
    if (AllocImage(o, n))
        return ZZ_NO_MEMORY;
    int32_t sx0 = (int16_t)ZZGetS(f, h + nb + 14), sy0 = (int16_t)ZZGetS(f, h + nb + 18);
    int32_t u = (int16_t)ZZGetS(f, h + nb + 22);
    for (uint32_t i = 0; i < n; ++i) {
        int32_t sx = (int16_t)ZZGetS(f, p + 4 + 4 * i), sy = (int16_t)ZZGetS(f, p + 6 + 4 * i);
        // The signs of the two words carry the point's psKenn value, the magnitudes its position.
        o->psKenn[i] = sx >= 0 ? (sy >= 0 ? 14 : 15) : (sy >= 0 ? 12 : 13);
        o->pX[i] = (float)(u * (std::abs(sx) + sx0 - 1));
        // Undoes the 1-based offset: unit 2, stored Ymin -10 and word -21 give 2 * (21 - 10 - 1) =
        // 20 with a negative y sign. Even the extreme 32768 * 65534 fits in int32_t.
        o->pY[i] = (float)(u * (std::abs(sy) + sy0 - 1));
    }
    o->ulNumOfPoints = n;
    return 0;
}

// Converts the character in ZZCharR to memory form. The header goes first because the other two
// steps use its point count. On an error fm may be partly overwritten.
int32_t EtoIChar(ZZ_TYPE *t, ZZ_FORMAT *fm)
{
    ZZ_FONT *f = &t->ZZFont;
    fm->pTABL = t->pZZTable;
    int32_t st = EtoICharHead(f, &fm->CHHD);
    if (!st)
        st = EtoIContDir(f, &fm->CTDR);
    if (!st)
        st = EtoIImage(f, &fm->ZQC);
    if (st)
        return st;
    // Four bytes are just the length field, so such a part counts as no hints, and no hint storage
    // is allocated for it.
    if (f->ZZCharR.ulInstrL <= 4) {
        f->ZZCharR.ulInstrL = 0;
        if (!fm->pINSTR)
            return 0;
    }
    if (fm->pINSTR) {
        // Clears the counts of the character previously held in fm, so its hints do not carry over
        // to an unhinted one.
        for (int k = 0; k < ZZ_NUM_INSTRUCT; ++k)
            fm->pINSTR[k].usNumOfInstr = 0;
    } else if (!(fm->pINSTR = AllocINSTRUCT()))
        return ZZ_NO_MEMORY;
    if (f->ZZCharR.ulInstrL > 4)
        return EtoIInstruct(f, fm->pINSTR);
    return 0;
}

// Encodes the header into ZZCharW; L is the length of the whole character. The unit is derived
// from h, so the box must be final before this call.
int32_t ItoECharHead(ZZ_CHARHEAD *h, uint32_t L, ZZ_FONT *f)
{
    ZZ_CHAR &w = f->ZZCharW;
    uint32_t hl = f->ZZFdbl.usCharHeadL, nb = f->ZZFdbl.usBytesCharName;
    if (ZZPartMem(&w.pchCharHead, &w.ulCharHeadMem, hl))
        return ZZ_NO_MEMORY;
    // The header length comes from the font and may exceed the fields written here; the remainder
    // is stored as zeros.
    memset(w.pchCharHead, 0, hl);
    w.ulCharHeadL = hl;
    uint8_t *p = w.pchCharHead;
    double u = ZZUnit(h);
    if (nb == 4)
        ZZPutL(f, p, h->ulCharNum);
    else
        ZZPutS(f, p, (uint16_t)h->ulCharNum);
    ZZPutL(f, p + nb, L);
    ZZPutS(f, p + nb + 4, 0);
    ZZPutL(f, p + nb + 6, h->ulTotalDigs);
    const float v[6] = {h->TotalWidth, h->Leftsb, h->Xmin, h->Xmax, h->Ymin, h->Ymax};
    for (int i = 0; i < 6; ++i)
        ZZPutS(f, p + nb + 10 + 2 * i, (uint16_t)word16(v[i] / u));
    ZZPutS(f, p + nb + 22, (uint16_t)u);
    return 0;
}

// Encodes the contour directory and sets ulContDirL, which ItoEChar needs for the total length.
int32_t ItoEContDir(ZZ_CONTDIR *c, ZZ_FONT *f)
{
    ZZ_CHAR &w = f->ZZCharW;
    uint32_t len = 4 + 12 * c->ulNumOfConts;
    if (ZZPartMem(&w.pchContDir, &w.ulContDirMem, len))
        return ZZ_NO_MEMORY;
    w.ulContDirL = len;
    uint8_t *p = w.pchContDir;
    ZZPutL(f, p, len);
    uint32_t start = 0;
    for (uint32_t i = 0; i < c->ulNumOfConts; ++i) {
        uint8_t *r = p + 4 + 12 * i;
        ZZPutL(f, r, start);
        ZZPutS(f, r + 4, (uint16_t)c->psRotSense[i]);
        ZZPutS(f, r + 6, (uint16_t)c->psContNesting[i]);
        ZZPutS(f, r + 8, (uint16_t)c->psColor[i]);
        // Turns inclusive ends back into counts: ends 3 and 9 give starts 0 and 4 with counts 4
        // and 6.
        ZZPutS(f, r + 10, (uint16_t)(c->pulContEnd[i] - start + 1));
        start = c->pulContEnd[i] + 1;
    }
    return 0;
}

int32_t ItoEImage(ZZ_FORMAT *fm, ZZ_FONT *f)
{
    ZZ_CHAR &w = f->ZZCharW;
    const uint32_t nb = f->ZZFdbl.usBytesCharName, n = fm->ZQC.ulNumOfPoints;
    // The unit is read back from the encoded header, so ItoECharHead has to run first; both parts
    // are then scaled by the same value.
    double u = (int16_t)ZZGetS(f, w.pchCharHead + nb + 22);
    if (u < 1)
        u = 1;
    double x0 = fm->CHHD.Xmin / u, y0 = fm->CHHD.Ymin / u;
    uint32_t len = 4 * (n + 1);
    if (ZZPartMem(&w.pchImage, &w.ulImageMem, len))
        return ZZ_NO_MEMORY;
    w.ulImageL = len;
    uint8_t *p = w.pchImage;
    ZZPutL(f, p, len);
    for (uint32_t i = 0; i < n; ++i) {
        // Adding 1 makes the smallest coordinate 1. With unit 2 and Ymin -20, y = 20 becomes 10 +
        // 10 + 1 = 21, which EtoIImage turns back into 20.
        int32_t sx = word16(fm->ZQC.pX[i] / u - x0 + 1), sy = word16(fm->ZQC.pY[i] / u - y0 + 1);
        // Zero cannot carry a sign, so anything below 1 is raised to 1; otherwise the psKenn value
        // could not be recovered.
        if (sx < 1)
            sx = 1;
        if (sy < 1)
            sy = 1;
        switch (fm->ZQC.psKenn[i]) {
        case 12:
            sx = -sx;
            break;
        case 13:
            sx = -sx;
            sy = -sy;
            break;
        case 15:
            sy = -sy;
            break;
        // 14 keeps both signs positive. Other values not listed are stored the same way and read
        // back as 14.
        default:
            break;
        }
        ZZPutS(f, p + 4 + 4 * i, (uint16_t)sx);
        ZZPutS(f, p + 6 + 4 * i, (uint16_t)sy);
    }
    return 0;
}

// Encodes fm into the parts of ZZCharW. It also changes fm itself: points are rounded and possibly
// shifted in x, and the box and point count are updated.
int32_t ItoEChar(ZZ_FORMAT *fm, ZZ_TYPE *t)
{
    ZZ_FONT *f = &t->ZZFont;
    uint32_t il = 4;
    if (fm->pINSTR)
        for (int k = 0; k < ZZ_NUM_INSTRUCT; ++k)
            if (fm->pINSTR[k].usNumOfInstr)
                il += 4 + (uint32_t)fm->pINSTR[k].usNumOfInstr * ByteSize((uint16_t)(k + 1));
    int32_t st;
    // Hints that refer to another font's tables are first converted to this font's tables, which
    // are created if absent. Unhinted characters skip this.
    if (il > 4 && fm->pTABL != t->pZZTable) {
        if (!t->pZZTable && !(t->pZZTable = AllocTABLES()))
            return ZZ_NO_MEMORY;
        ZZ_INSTRUCT *tmp = AllocINSTRUCT();
        if (!tmp)
            return ZZ_NO_MEMORY;
        st = ConvInstr(fm, tmp, t->pZZTable);
        if (!st) {
            // The length is counted again from the converted parts, as the earlier value described
            // the unconverted ones.
            il = 4;
            for (int k = 0; k < ZZ_NUM_INSTRUCT; ++k)
                if (tmp[k].usNumOfInstr)
                    il += 4 + (uint32_t)tmp[k].usNumOfInstr * ByteSize((uint16_t)(k + 1));
            st = ItoEInstruct(tmp, il, f);
        }
        FreeINSTRUCT(&tmp);
    } else
        st = ItoEInstruct(fm->pINSTR, il, f);
    if (st)
        return st;
    if ((st = ItoEContDir(&fm->CTDR, f)))
        return st;
    const uint32_t n = fm->ZQC.ulNumOfPoints;
    // Sum of the four parts. Without hints, with one contour, 4 points and a 28-byte header: 4 +
    // 16 + 28 + 20 = 68.
    uint32_t L = il + f->ZZCharW.ulContDirL + f->ZZFdbl.usCharHeadL + 4 * n + 4;
    ZZ_CHARHEAD &h = fm->CHHD;
    h.ulTotalDigs = n;
    float x0 = h.Xmax, x1 = h.Xmin, y0 = h.Ymax, y1 = h.Ymin;
    for (uint32_t i = 0; i < n; ++i) {
        // Rounding comes before the box update, so the box is taken from the same coordinates that
        // are stored.
        fm->ZQC.pX[i] = (float)nearest(fm->ZQC.pX[i]);
        fm->ZQC.pY[i] = (float)nearest(fm->ZQC.pY[i]);
        x0 = std::min(x0, fm->ZQC.pX[i]);
        x1 = std::max(x1, fm->ZQC.pX[i]);
        y0 = std::min(y0, fm->ZQC.pY[i]);
        y1 = std::max(y1, fm->ZQC.pY[i]);
    }
    // A character without points, such as a space, keeps the box it came with.
    if (n) {
        h.Xmin = x0;
        h.Xmax = x1;
        h.Ymin = y0;
        h.Ymax = y1;
    }
    // Moves the outline so that it starts at x = 0, the same form EtoICharHead produces; y is left
    // unshifted. This must precede the header, which stores the box.
    if (h.Xmin != 0) {
        for (uint32_t i = 0; i < n; ++i)
            fm->ZQC.pX[i] -= h.Xmin;
        h.Xmax -= h.Xmin;
        h.Xmin = 0;
    }
    if ((st = ItoECharHead(&h, L, f)))
        return st;
    return ItoEImage(fm, f);
}
