// Container character bridge between record-file arrays and container
// characters, with the repair of a stored box that disagrees with the points.
#include "rwbzzc.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "ttmessage.h"

namespace {

// Rounds halves away from zero, so 2.5 gives 3 and -2.5 gives -3.
inline double nearest(double v) { return v < 0 ? -std::floor(-v + 0.5) : std::floor(v + 0.5); }
// Rounds and then saturates to 16 bits: 40000 gives 32767. The negated test also catches a NaN,
// which becomes -32768 instead of reaching the integer cast.
inline int16_t word16(double v)
{
    v = nearest(v);
    return !(v >= -32768) ? -32768 : v > 32767 ? 32767 : (int16_t)v;
}
// Writes a length or position as two base-2048 digits, high digit first: 5000 becomes 2 and 904.
// The counterpart, joined, reads both words as unsigned.
inline void split(int16_t *w, int32_t v)
{
    w[0] = (int16_t)(v / 2048);
    w[1] = (int16_t)(v % 2048);
}
inline int32_t joined(const int16_t *w) { return (int32_t)(uint16_t)w[0] * 2048 + (uint16_t)w[1]; }

// Stored character (ZZCharR) -> arrays.
int32_t ZZtoZQ(ZZ_TYPE *t, uint32_t name, float *head, int16_t *kh, int32_t lkh, int16_t *k, float *x, float *y,
               int32_t lkxy)
{
    ZZ_FONT *f = &t->ZZFont;
    const ZZ_CHAR &r = f->ZZCharR;
    const uint32_t nb = f->ZZFdbl.usBytesCharName;
    const uint8_t *h = r.pchCharHead;
    // Both parts start with a 4-byte length, followed by 12 bytes per contour or 4 bytes per
    // point. A remainder means a damaged part, and the counts below could not be derived from it.
    if (!h || !r.pchContDir || !r.pchImage || r.ulContDirL < 4 || r.ulImageL < 4 || (r.ulContDirL - 4) % 12 ||
        (r.ulImageL - 4) % 4)
        return ZZ_BAD_LENGTHS;
    const uint32_t c = (r.ulContDirL - 4) / 12, p = (r.ulImageL - 4) / 4;
    if (ZZGetL(f, h + nb + 6) != p)
        return ZZ_BAD_LENGTHS;
    // The capacities are checked before the first store, in 64 bits so that a large contour count
    // cannot wrap. The contour header needs two length words and six words per contour.
    if ((int64_t)6 * c + 2 > lkh || (int64_t)p > lkxy)
        return 30;
    split(kh, (int32_t)(6 * c + 2));
    uint64_t next = 0;
    for (uint32_t j = 0; j < c; ++j) {
        const uint8_t *e = r.pchContDir + 4 + 12 * j;
        uint32_t s = ZZGetL(f, e);
        uint16_t cnt = ZZGetS(f, e + 10);
        // Each contour has to start where the previous one ended and stay within the p points;
        // gaps and overlaps are refused.
        if (s != next || (uint64_t)s + cnt > p)
            return ZZ_BAD_LENGTHS;
        next = (uint64_t)s + cnt;
        int16_t *w = kh + 2 + 6 * j;
        // The start is stored as a word position with two words per point, offset by 3: point 0
        // gives 3, point 4 gives 11.
        split(w, (int32_t)(2 * s + 3));
        w[2] = (int16_t)ZZGetS(f, e + 4);
        w[3] = (int16_t)ZZGetS(f, e + 6);
        w[4] = (int16_t)ZZGetS(f, e + 8);
        w[5] = (int16_t)cnt;
    }
    // The unit u scales every stored measure back to outline units; ZQtoZZ_with_instructions
    // divides by it on the way in.
    const int32_t u = (int16_t)ZZGetS(f, h + nb + 22);
    const int32_t tw = (int16_t)ZZGetS(f, h + nb + 10), lsb = (int16_t)ZZGetS(f, h + nb + 12);
    const int32_t x0 = (int16_t)ZZGetS(f, h + nb + 14), x1 = (int16_t)ZZGetS(f, h + nb + 16);
    const int32_t y0 = (int16_t)ZZGetS(f, h + nb + 18), y1 = (int16_t)ZZGetS(f, h + nb + 20);
    for (uint32_t i = 0; i < p; ++i) {
        int32_t sx = (int16_t)ZZGetS(f, r.pchImage + 4 + 4 * i), sy = (int16_t)ZZGetS(f, r.pchImage + 6 + 4 * i);
        // The signs of the two stored values carry the point label: x negative gives 12, both
        // negative 13, none 14, y negative 15. The magnitudes start at 1, since a 0 could not hold
        // a sign, hence the -1 in the two lines below. With x0 = 0, a stored -1 is label 12 at x =
        // 0.
        k[i] = sx < 0 ? (sy < 0 ? 13 : 12) : (sy < 0 ? 15 : 14);
        x[i] = (float)((std::abs(sx) + x0 - 1) * u);
        y[i] = (float)((std::abs(sy) + y0 - 1) * u);
    }
    // Total record length in words: contour header, two words per point plus two, and 17 for the
    // head. One contour with 4 points gives 8 + 10 + 17 = 35, split into head[0] = 0 and head[1] =
    // 35.
    const int32_t L = (int32_t)(6 * c + 2) + (int32_t)(2 * p + 2) + 17;
    memset(head, 0, sizeof(float) * 17);
    head[0] = (float)(L / 2048);
    head[1] = (float)(L % 2048);
    head[2] = 3;
    head[3] = nb == 4 ? (float)name : (float)(int16_t)name;
    head[4] = 0;
    head[5] = 12;
    head[6] = 1;
    head[7] = (float)p;
    head[8] = (float)(tw * u);
    head[9] = (float)(lsb * u);
    head[10] = head[13] = (float)((x1 - x0) * u);
    head[11] = (float)((tw - lsb - (x1 - x0)) * u);
    head[12] = 0;
    head[14] = (float)(y0 * u);
    head[15] = (float)(y1 * u);
    head[16] = 1;
    return 0;
}

// Finds the character by the mode, 1 exact, 2 next, otherwise previous, and loads it into ZZCharR,
// where ZZtoZQ expects it. The neighbour searches take the name by address, and readchar goes on
// with the name they leave there.
int32_t locate(ZZ_TYPE *t, int32_t rw, uint32_t *name)
{
    ZZ_CHPO pos;
    int32_t st = rw == 1 ? GetActZZChar(&t->ZZFont, *name, &pos)
                 : rw == 2 ? GetNextZZChar(&t->ZZFont, name, &pos)
                           : GetPrevZZChar(&t->ZZFont, name, &pos);
    return st ? st : GetZZChar(t, &pos);
}

} // namespace

// Arrays -> write buffers of the container; the instruction part from the
// blob pinstr when it has a length, else an empty one.
int32_t ZQtoZZ_with_instructions(ZZ_TYPE *t, float *head, const int16_t *kh, int32_t lkh, const int16_t *k, float *x,
                                 const float *y, int32_t lkxy, const uint8_t *pinstr)
{
    ZZ_FONT *f = &t->ZZFont;
    ZZ_CHAR &w = f->ZZCharW;
    const uint32_t nb = f->ZZFdbl.usBytesCharName, hl = f->ZZFdbl.usCharHeadL;
    // Infinite and NaN values are refused up front, because the count, the unit and the
    // coordinates are all cast to integers further down.
    for (int i = 7; i <= 15; ++i)
        if (!std::isfinite(head[i]))
            return 30;
    const double pd = head[7];
    int32_t lc = joined(kh);
    if (!(pd >= 0) || pd > lkxy || lc < 2 || lc > lkh)
        return 30;
    const uint32_t p = (uint32_t)pd, c = (uint32_t)(lc - 2) / 6;
    // Unit (GetUnit).
    double m = 0;
    for (int i = 8; i <= 15; ++i)
        m = std::fmax(m, std::fabs((double)head[i]));
    m = std::fmax(m, std::fabs((double)head[15] - head[14]));
    // Smallest whole divisor that brings the largest measure into 16 bits: 40000 gives 2, anything
    // up to 32767 gives 1.
    const int32_t u = m > 32767 ? (int32_t)std::floor(m / 32767) + 1 : 1;
    // Contour directory (ZZContHead).
    uint32_t cl = 4 + 12 * c;
    if (ZZPartMem(&w.pchContDir, &w.ulContDirMem, cl))
        return ZZ_NO_MEMORY;
    w.ulContDirL = cl;
    ZZPutL(f, w.pchContDir, cl);
    uint64_t first = 0;
    for (uint32_t j = 0; j < c; ++j) {
        const int16_t *e = kh + 2 + 6 * j;
        uint8_t *o = w.pchContDir + 4 + 12 * j;
        ZZPutL(f, o, (uint32_t)first);
        ZZPutS(f, o + 4, (uint16_t)e[2]);
        ZZPutS(f, o + 6, (uint16_t)e[3]);
        ZZPutS(f, o + 8, (uint16_t)e[4]);
        ZZPutS(f, o + 10, (uint16_t)e[5]);
        first += (uint16_t)e[5];
    }
    // The contour sizes have to add up to the point count. By now the contour part of the write
    // buffer has been replaced, so after an error the write buffers hold a mixture and must not be
    // saved.
    if (first != p)
        return ZZ_BAD_LENGTHS;
    // Image (ZZCoKe): x from the minimum x, y from the minimum y.
    const float xmin = head[12];
    // From here on the caller's arrays change: x is shifted so that the minimum lies at 0, and
    // head[12] and head[13] follow. With a box from 100 to 600 they end as 0 and 500. y stays as
    // given; only the stored value is taken relative to head[14].
    head[13] -= (float)(int32_t)xmin;
    head[12] = 0;
    uint32_t il = 4 + 4 * p;
    if (ZZPartMem(&w.pchImage, &w.ulImageMem, il))
        return ZZ_NO_MEMORY;
    w.ulImageL = il;
    ZZPutL(f, w.pchImage, il);
    for (uint32_t i = 0; i < p; ++i) {
        x[i] -= xmin;
        int32_t sx = word16(x[i] / u + 1), sy = word16((y[i] - head[14]) / u + 1);
        // A point left of or below the stated minimum is moved onto it, as the magnitude must be
        // at least 1 to carry the label in its sign.
        if (sx < 1)
            sx = 1;
        if (sy < 1)
            sy = 1;
        if (k[i] == 12 || k[i] == 13)
            sx = -sx;
        if (k[i] == 13 || k[i] == 15)
            sy = -sy;
        ZZPutS(f, w.pchImage + 4 + 4 * i, (uint16_t)sx);
        ZZPutS(f, w.pchImage + 6 + 4 * i, (uint16_t)sy);
    }
    // The instruction part: the blob in file form, or an empty part (ZZInstr).
    const uint32_t nl = zzi_len(pinstr);
    if (nl) {
        if (ZZPartMem(&w.pchInstr, &w.ulInstrMem, nl))
            return ZZ_NO_MEMORY;
        // The blob is copied first and converted in the write buffer, so the caller's blob keeps
        // its own form.
        memcpy(w.pchInstr, pinstr, nl);
        zzi_intext(f, w.pchInstr);
        w.ulInstrL = nl;
    } else {
        if (ZZPartMem(&w.pchInstr, &w.ulInstrMem, 4))
            return ZZ_NO_MEMORY;
        // An empty part consists of its length field alone, and that length counts itself.
        w.ulInstrL = 4;
        ZZPutL(f, w.pchInstr, 4);
    }
    // Character head (ZZCharHead).
    if (ZZPartMem(&w.pchCharHead, &w.ulCharHeadMem, hl))
        return ZZ_NO_MEMORY;
    w.ulCharHeadL = hl;
    uint8_t *h = w.pchCharHead;
    memset(h, 0, hl);
    if (nb == 4)
        ZZPutL(f, h, (uint32_t)(int64_t)head[3]);
    else
        ZZPutS(f, h, (uint16_t)(int32_t)head[3]);
    // The total covers all four parts, which is why the head is written last, when the other
    // lengths are known.
    ZZPutL(f, h + nb, hl + cl + il + w.ulInstrL);
    ZZPutL(f, h + nb + 6, p);
    const float v[6] = {head[8], head[9], 0, head[13], head[14], head[15]};
    for (int i = 0; i < 6; ++i)
        ZZPutS(f, h + nb + 10 + 2 * i, (uint16_t)word16(v[i] / u));
    ZZPutS(f, h + nb + 22, (uint16_t)u);
    return 0;
}

namespace {

// Reads a character and compares its stored box with the extremes of its points, both rounded. On
// a mismatch it writes the character back with the new box and reads it again, so a read can
// change the container.
int32_t readchar(ZZ_TYPE *t, int32_t rw, uint32_t *name, float *head, int16_t *kh, int32_t lkh, int16_t *k,
                 float *x, float *y, int32_t lkxy)
{
    int32_t st = locate(t, rw, name);
    if (!st)
        st = ZZtoZQ(t, *name, head, kh, lkh, k, x, y, lkxy);
    // With status 4, which the write paths answer with ZZ_READ_ONLY, the arrays are returned as
    // stored and the box is not compared.
    if (st || t->ZZStat.lStatus == 4)
        return st;
    int32_t n = (int32_t)nearest(head[7]);
    if (n < 1)
        return 0;
    double b[4] = {1e6, -1e6, 1e6, -1e6};
    for (int32_t i = 0; i < n; ++i) {
        b[0] = std::fmin(b[0], x[i]);
        b[1] = std::fmax(b[1], x[i]);
        b[2] = std::fmin(b[2], y[i]);
        b[3] = std::fmax(b[3], y[i]);
    }
    if (nearest(head[12]) == nearest(b[0]) && nearest(head[13]) == nearest(b[1]) &&
        nearest(head[14]) == nearest(b[2]) && nearest(head[15]) == nearest(b[3]))
        return 0;
    // The stored box disagrees with the points: store the character again.
    ZZ_FORMAT *fm = AllocFORMAT((uint32_t)(joined(kh) - 2) / 6, (uint32_t)n);
    if (!fm)
        return ZZ_NO_MEMORY;
    if ((st = EtoIChar(t, fm))) {
        FreeFORMAT(fm);
        free(fm);
        return st;
    }
    ttMessage("Updating character header data of character %d:\n", (int)*name);
    const char *nm[4] = {"Xmin", "Xmax", "Ymin", "Ymax"};
    float *hv[4] = {&fm->CHHD.Xmin, &fm->CHHD.Xmax, &fm->CHHD.Ymin, &fm->CHHD.Ymax};
    for (int i = 0; i < 4; ++i) {
        ttMessage("    %s old %f new %f\n", nm[i], (double)head[12 + i], b[i]);
        *hv[i] = (float)b[i];
    }
    st = ItoEChar(fm, t);
    // The work character is released before the status is tested, so a failed conversion does not
    // leak it.
    FreeFORMAT(fm);
    free(fm);
    if (st)
        return st;
    if ((st = SaveZZChar(t, 3, name))) {
        ttMessage("    SaveZZChar failed\n");
        return st;
    }
    // The save went through the write buffers; the position has to be looked up again and ZZCharR
    // reloaded before the arrays are filled a second time.
    ZZ_CHPO pos;
    if ((st = GetActZZChar(&t->ZZFont, *name, &pos))) {
        ttMessage("    GetActZZChar failed\n");
        return st;
    }
    if ((st = GetZZChar(t, &pos))) {
        ttMessage("    GetZZChar failed\n");
        return st;
    }
    if ((st = ZZtoZQ(t, *name, head, kh, lkh, k, x, y, lkxy)))
        ttMessage("    ZZtoZQ failed\n");
    return st;
}

} // namespace

// Loads the stored character into ZZCharR and compares it with ZZCharW part by part. A character
// that cannot be found or loaded counts as different, which makes mode 3 store it. The instruction
// parts are not compared.
int32_t WrchZZ(ZZ_TYPE *t, uint32_t name)
{
    ZZ_CHPO pos;
    if (GetActZZChar(&t->ZZFont, name, &pos) || GetZZChar(t, &pos))
        return 1;
    const ZZ_CHAR &r = t->ZZFont.ZZCharR, &w = t->ZZFont.ZZCharW;
    // The comparison of the head starts behind the name and the total length. That total includes
    // the instruction part, so it may differ for equal outlines.
    const uint32_t o = t->ZZFont.ZZFdbl.usBytesCharName + 6;
    if (r.ulCharHeadL != w.ulCharHeadL || r.ulCharHeadL < o ||
        memcmp(r.pchCharHead + o, w.pchCharHead + o, r.ulCharHeadL - o))
        return 1;
    if (r.ulContDirL != w.ulContDirL || memcmp(r.pchContDir, w.pchContDir, r.ulContDirL))
        return 1;
    if (r.ulImageL != w.ulImageL || memcmp(r.pchImage, w.pchImage, r.ulImageL))
        return 1;
    return 0;
}

int32_t rwbzzc_(int32_t *plRW, ZZ_TYPE **pp, uint32_t *pname, float *head, int16_t *kh, int32_t *plContL,
                int16_t *k, float *x, float *y, int32_t *plArrayL, int32_t *plStatus)
{
    const int32_t rw = *plRW;
    if (rw <= 0 || rw >= 9)
        return *plStatus;
    ZZ_TYPE *t = pp ? *pp : nullptr;
    if (!t) {
        *plStatus = ZZ_NOT_FOUND;
        return *plStatus;
    }
    int32_t st = 0;
    ZZ_CHPO pos;
    switch (rw) {
    case 1:
    case 2:
    case 7:
        st = readchar(t, rw, pname, head, kh, *plContL, k, x, y, *plArrayL);
        break;
    case 6:
        st = DeleteZZChar(t, *pname);
        break;
    default: // 3, 4, 5, 8
        // An existing character is reported ahead of the read-only status.
        if (rw == 4 && GetActZZChar(&t->ZZFont, *pname, &pos) == 0) {
            st = ZZ_CHAR_EXISTS;
            break;
        }
        if (t->ZZStat.lStatus == 4) {
            st = ZZ_READ_ONLY;
            break;
        }
        if (rw != 5)
            head[3] = (float)*pname;
        // Modes 3, 4, 5 and 8 all convert first, so even a comparison shifts the caller's x values
        // and head[12] and head[13]. The null blob gives the character an empty instruction part.
        if ((st = ZQtoZZ_with_instructions(t, head, kh, *plContL, k, x, y, *plArrayL, nullptr)))
            break;
        if (rw == 3 || rw == 8) {
            // An outline equal to the stored one is not saved again; the stored character,
            // including its instructions, then stays as it is.
            int32_t differs = WrchZZ(t, *pname);
            if (rw == 8)
                st = differs ? 9999 : 0;
            else if (differs)
                st = SaveZZChar(t, 3, pname);
        } else
            st = SaveZZChar(t, rw, pname);
        break;
    }
    *plStatus = st;
    return st;
}

int32_t rwbzzc_write_with_instructions(ZZ_TYPE *t, uint32_t name, float *head, int16_t *kh, int32_t lkh, int16_t *k,
                                       float *x, float *y, int32_t lkxy, const uint8_t *pinstr, int32_t *plStatus)
{
    int32_t st;
    if (!t)
        st = ZZ_NOT_FOUND;
    else if (t->ZZStat.lStatus == 4)
        st = ZZ_READ_ONLY;
    else {
        head[3] = (float)name;
        st = ZQtoZZ_with_instructions(t, head, kh, lkh, k, x, y, lkxy, pinstr);
        // Saves without asking WrchZZ, which would miss a change made to the instructions alone.
        if (!st)
            st = SaveZZChar(t, 3, &name);
    }
    if (plStatus)
        *plStatus = st;
    return st;
}

int32_t cpythzqzz_(int16_t *w, ZZ_TYPE **pp)
{
    ZZ_TYPE *t = *pp;
    if (!t || !w)
        return 0;
    ZZ_FONT *f = &t->ZZFont;
    // Words 11 to 49 of the block, counted from 1, are the FOHD section byte for byte: 78 bytes
    // from byte 20.
    if (f->FOHD.pchSect)
        memcpy(f->FOHD.pchSect, reinterpret_cast<const uint8_t *>(w) + 20, 78);
    t->ZZFohd.lCapHeight = w[59];
    // A body size of zero or less is replaced by 15000, the same value zzBodySizeWord falls back
    // to.
    t->ZZFohd.lBodySize = w[60] > 0 ? w[60] : 15000;
    t->ZZFohd.lxHeight = w[61];
    t->ZZFohd.lDescender = std::abs((int32_t)w[62]);
    if (f->SCAL.pchSect && f->SCAL.ulSectLen >= 10)
        ZZPutS(f, f->SCAL.pchSect + 8, (uint16_t)w[64]);
    t->ZZFohd.sCapItal = t->ZZFohd.sxItal = w[65];
    SetFoglPredefs(t);
    return 0;
}

int16_t zzBodySizeWord(const ZZ_TYPE *t)
{
    return (int16_t)(t->ZZFohd.lBodySize > 0 ? t->ZZFohd.lBodySize : 15000);
}

int32_t cpythzzzq_(ZZ_TYPE **pp, int16_t *w)
{
    ZZ_TYPE *t = *pp;
    if (!t || !w)
        return 0;
    ZZ_FONT *f = &t->ZZFont;
    // The block needs at least 72 words, the count stored here. Words this function does not set
    // keep their contents, so the caller should pass a zeroed block.
    w[0] = 72;
    w[1] = 55;
    w[56] = 12;
    w[57] = 1;
    w[68] = 1;
    w[69] = 3;
    w[70] = 1;
    w[71] = 1024;
    memcpy(reinterpret_cast<uint8_t *>(w) + 98, "ZQ", 2);
    if (f->FOHD.pchSect)
        memcpy(reinterpret_cast<uint8_t *>(w) + 20, f->FOHD.pchSect, 78);
    w[59] = (int16_t)t->ZZFohd.lCapHeight;
    w[60] = zzBodySizeWord(t);
    w[61] = (int16_t)t->ZZFohd.lxHeight;
    w[62] = (int16_t)t->ZZFohd.lDescender;
    if (f->SCAL.pchSect && f->SCAL.ulSectLen >= 10)
        w[64] = (int16_t)ZZGetS(f, f->SCAL.pchSect + 8);
    w[65] = t->ZZFohd.sCapItal;
    return 0;
}
