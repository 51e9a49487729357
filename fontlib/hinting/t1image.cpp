// The point image of a container character and its knot list: per-point
// arrays with switch and index words and the line pairs of the stem records,
// their encoding into a compact byte string, and the decoding into knots
// in Type 1 charstring conventions (integer positions, x from the left edge).
#include <cstdio>

#include "t1hints.h"
#include "ttmessage.h"

namespace {

// Halves round away from zero, so 2.5 gives 3 and -2.5 gives -3. The half is added with the sign
// of the value because the integer cast truncates toward zero.
int16_t round16(float v)
{
    return (int16_t)(v >= 0 ? (int32_t)(v + 0.5f) : (int32_t)(v - 0.5f));
}

// A start is recognised by the absence of both point-kind bits, 0x8000 and 0x4000, so flags merged
// into the lower bits leave it a start.
bool isStart(uint16_t sw)
{
    return (sw & 0xC000) == 0;
}

// Returns 0 for a line number above 3, which the caller takes as unknown.
uint16_t lineCode(uint16_t line)
{
    static const uint16_t codes[4] = {T1GL_CAP, T1GL_XHEIGHT, T1GL_BASE, T1GL_DESC};
    return line < 4 ? codes[line] : 0;
}

void addPair(uint16_t *list, uint16_t a, uint16_t b)
{
    // A full list takes no more pairs.
    if (list[0] >= T1_MAXPAIRS) return;
    // Pair i occupies words 1 + 2i and 2 + 2i. The last one admitted, i = 248, ends at word 498
    // and so stays inside the 500-word list.
    list[1 + 2 * list[0]] = a;
    list[2 + 2 * list[0]] = b;
    ++list[0];
}

// Stores the low byte first, the order in which enc_xy reassembles two-byte values.
void putWord(uint8_t *&p, uint16_t v)
{
    *p++ = (uint8_t)(v & 0xFF);
    *p++ = (uint8_t)(v >> 8);
}

} // namespace

void intzz2intbs(const ZZ_FORMAT *pZZ, int16_t *k, float *x, float *y, uint16_t *psSwitch, int32_t *plPointIndex,
                 int16_t sHints, uint16_t *horlin, uint16_t *verlin)
{
    uint32_t n = pZZ->ZQC.ulNumOfPoints;
    for (uint32_t i = 0; i < n; ++i) {
        // The low four bits hold the point kind; higher label bits are dropped here and do not
        // reach k or the switch word.
        int16_t lab = pZZ->ZQC.psKenn[i] & 0xF;
        k[i] = lab;
        x[i] = pZZ->ZQC.pX[i];
        y[i] = pZZ->ZQC.pY[i];
        plPointIndex[i] = -1;
        psSwitch[i] = lab == 14 ? 0x8000 : (lab == 13 || lab == 15) ? 0x4000 : 0;
    }
    // The counts are cleared before the early return, so both lists are valid and empty even when
    // no records are read.
    horlin[0] = verlin[0] = 0;
    if (!sHints || !pZZ->pINSTR) return;
    for (int c = 0; c < ZZ_NUM_INSTRUCT; ++c) {
        const ZZ_INSTRUCT &s = pZZ->pINSTR[c];
        uint16_t code = (uint16_t)(c + 1), words = s.usNumOfBytes / 2;
        if (!s.ausInstr || words == 0) continue;
        for (uint16_t r = 0; r < s.usNumOfInstr; ++r) {
            const uint16_t *w = s.ausInstr + (size_t)r * words;
            if (w[0] >= n) continue;
            switch (code) {
            case 3:
            case 8: {
                if (k[w[0]] == 14) break;
                uint16_t gl = lineCode(w[1]);
                if (!gl) {
                    ttMessage("UNKNOWN FOGL INDEX %d\n", w[1]);
                    break;
                }
                if (code == 3) {
                    addPair(horlin, w[0], gl);
                    break;
                }
                // A mark on a contour start goes to that contour's closing point.
                uint32_t p = w[0];
                if (isStart(psSwitch[p])) {
                    uint32_t q = p + 1;
                    while (q < n && !isStart(psSwitch[q])) ++q;
                    p = q - 1;
                }
                // 0x4000 is the on-curve bit, 0x08 makes the encoder append the index, and 0x40
                // makes the decoder store that index in cflag. intbs2extbs later merges the
                // closing point into the start, which carries the mark to the contour's first
                // knot.
                psSwitch[p] |= 0x4048;
                plPointIndex[p] = gl;
                break;
            }
            case 4: case 9: case 11:
                if (w[1] < n) addPair(horlin, w[1], w[0]);
                break;
            case 5: case 10: case 12:
                if (w[1] < n) addPair(verlin, w[1], w[0]);
                break;
            default: break;
            }
        }
    }
}

// Packs zero, sign and size of both deltas into one byte and leaves the magnitudes in the
// arguments. For dx = -300, dy = 0 the byte is 0x10 | 0x04 | 0x02 = 0x16 and dx becomes 300. The
// size tests must follow the negation, or a large negative delta would be stored in one byte.
uint8_t SetControlByte(uint16_t sSwitch, int16_t *psXcoord, int16_t *psYcoord)
{
    uint8_t c = 0;
    if (sSwitch & 0x8000) c |= 0x80;
    if (sSwitch & 0xFF) c |= 0x40;
    int32_t dx = *psXcoord, dy = *psYcoord;
    if (dx == 0) c |= 0x01;
    if (dy == 0) c |= 0x02;
    if (dx < 0) c |= 0x10, dx = -dx;
    if (dy < 0) c |= 0x20, dy = -dy;
    if (dx > 255) c |= 0x04;
    if (dy > 255) c |= 0x08;
    *psXcoord = (int16_t)dx;
    *psYcoord = (int16_t)dy;
    return c;
}

// Writes one point as optional 0xFF start marker, control byte, x, y, switch byte and index, at
// most 9 bytes. The marker cannot be confused with a control byte, since a delta is never both
// zero and negative and so the control byte never has all bits set.
uint8_t *TotalInfoIntoBuffer(uint16_t sControl, uint8_t chSwitch, int16_t sXcoord, int16_t sYcoord, uint16_t usIndex,
                             int16_t sTwoBytes, uint8_t *pchImageInfo, uint16_t usInvisLinesIndex, int16_t *psIsta)
{
    uint8_t *p = pchImageInfo;
    if (sControl & 0xFF00) *p++ = 0xFF;
    uint8_t c = (uint8_t)(sControl & 0xFF);
    *p++ = c;
    if (!(c & 0x01)) {
        if (c & 0x04) putWord(p, (uint16_t)sXcoord);
        else *p++ = (uint8_t)sXcoord;
    }
    if (!(c & 0x02)) {
        if (c & 0x08) putWord(p, (uint16_t)sYcoord);
        else *p++ = (uint8_t)sYcoord;
    }
    if (c & 0x40) {
        *p++ = chSwitch;
        if (chSwitch & 0x08) {
            // Indices below usInvisLinesIndex are written 0-based; those from it upward are
            // written unchanged. In one-byte form only the low byte remains, so 0xFFFE becomes
            // 0xFE.
            uint16_t idx = usIndex < usInvisLinesIndex ? (uint16_t)(usIndex - 1) : usIndex;
            if (usIndex == 0) {
                *psIsta = 15;
                return p;
            }
            if (sTwoBytes) putWord(p, idx);
            else *p++ = (uint8_t)idx;
        }
    }
    return p;
}

int16_t intbs2extbs(const float *pfltX, const float *pfltY, uint16_t *psSwitch, int32_t *plPointIndex,
                    int32_t lTotalDigs, uint8_t *pimage, uint16_t usInvisLinesIndex, int16_t sTwoBytes, int16_t *psX,
                    int16_t *psY)
{
    int32_t n = lTotalDigs;
    int16_t st = 0;
    // Each contour's closing point is merged into its start.
    for (int32_t i = 0; i < n && !st; ++i) {
        if (psSwitch[i] & 0x1F00) st = 11;
        if (!isStart(psSwitch[i])) continue;
        int32_t c = i + 1;
        while (c < n && !isStart(psSwitch[c])) ++c;
        --c;
        if (c <= i) continue;
        if (psSwitch[c] & 0x1F00) {
            st = 11;
            break;
        }
        // The mask removes the closing point's kind bits; with them the start would no longer pass
        // isStart and the contour boundary would vanish.
        psSwitch[i] |= (uint16_t)(psSwitch[c] & 0x3FFF);
        // A start without an index takes the closing point's. Two different positive indices
        // cannot share one knot and give status 13.
        if (plPointIndex[i] < 1) plPointIndex[i] = plPointIndex[c];
        else if (plPointIndex[c] > 0 && plPointIndex[c] != plPointIndex[i]) st = 13;
    }
    if (!st && n > 0) {
        int16_t xmin = 0;
        for (int32_t i = 0; i < n; ++i) {
            psX[i] = round16(pfltX[i]);
            psY[i] = round16(pfltY[i]);
            if (i == 0 || psX[i] < xmin) xmin = psX[i];
        }
        for (int32_t i = 0; i < n; ++i) psX[i] = (int16_t)(psX[i] - xmin);
        // The first two bytes are reserved for the length, which is known only after the last
        // point.
        uint8_t *p = pimage + 2;
        // Mended: a contour start is measured from the previous contour's
        // start, where the decoder stands after that contour's end knot, not
        // from the closing point before it, which need not lie there (a
        // contour of one point joins the contour before it in the one-to-one
        // ZQ copy).
        int16_t xs = 0, ys = 0;
        for (int32_t i = 0; i < n && !st; ++i) {
            // Closing points are not written, because the decoder supplies an end knot for each
            // contour itself.
            if (i > 0 && (i > n - 2 || isStart(psSwitch[i + 1]))) continue;
            bool start = i > 0 && isStart(psSwitch[i]);
            int16_t dx = !i ? psX[0] : (int16_t)(psX[i] - (start ? xs : psX[i - 1]));
            int16_t dy = !i ? psY[0] : (int16_t)(psY[i] - (start ? ys : psY[i - 1]));
            if (!i || start) xs = psX[i], ys = psY[i];
            uint16_t ctl = SetControlByte(psSwitch[i], &dx, &dy);
            if (isStart(psSwitch[i])) ctl |= 0xFF00;
            p = TotalInfoIntoBuffer(ctl, (uint8_t)(psSwitch[i] & 0xFF), dx, dy, (uint16_t)plPointIndex[i], sTwoBytes,
                                    p, usInvisLinesIndex, &st);
        }
        if (!st) {
            // The length counts its own two bytes but not the zero byte that pads an odd image.
            uint16_t len = (uint16_t)(p - pimage);
            pimage[0] = (uint8_t)(len & 0xFF);
            pimage[1] = (uint8_t)(len >> 8);
            if (len & 1) *p = 0;
        }
    }
    if (st) ttMessage("intbs2extbs: returning bad status %d\n", st);
    return st;
}

// Reads one delta, where b1 is the zero bit, b2 the two-byte bit and b3 the sign bit of the
// control byte at istart. A zero delta uses no bytes and leaves *ioff alone. Bytes 2C 01 with b2
// and b3 set give -(44 + 256) = -300.
int32_t enc_xy(const uint8_t *image, uint8_t b1, uint8_t b2, uint8_t b3, int32_t istart, int32_t *ioff)
{
    uint8_t c = image[istart];
    if (c & b1) return 0;
    int32_t v;
    if (c & b2) {
        v = image[*ioff] | (image[*ioff + 1] << 8);
        *ioff += 2;
    } else {
        v = image[*ioff];
        *ioff += 1;
    }
    return (c & b3) ? -v : v;
}

int16_t calctype1coords(const uint8_t *imagedata, P_T1KNOT pT1, int32_t *istartptr, int32_t *iloopptr,
                        int32_t *startcharptr, int32_t *xstartptr, int32_t *ystartptr, int32_t *xlastptr,
                        int32_t *ylastptr, int32_t nodigs, int32_t noinv, int32_t limage)
{
    // The image ends at its length or at the knot count, whichever comes first.
    int32_t pos = *iloopptr, nk = 0;
    // The index width is not recorded in the image, so this test has to agree with the sTwoBytes
    // used when encoding.
    bool oneByte = nodigs + noinv < 256;
    auto readKnot = [&](int16_t kind) -> bool {
        if (nk >= nodigs || pos >= limage) return false;
        int32_t ctl = pos, off = pos + 1;
        uint8_t c = imagedata[ctl];
        // A point's bytes must lie inside the image.
        int32_t need = 1 + (c & 0x01 ? 0 : c & 0x04 ? 2 : 1) + (c & 0x02 ? 0 : c & 0x08 ? 2 : 1);
        if (pos + need > limage) return false;
        int32_t dx = enc_xy(imagedata, 0x01, 0x04, 0x10, ctl, &off);
        int32_t dy = enc_xy(imagedata, 0x02, 0x08, 0x20, ctl, &off);
        T1KNOT &t = pT1[nk++];
        t = T1KNOT{};
        // Only the first start is absolute; clearing *startcharptr makes later starts relative to
        // the last position.
        if (kind == 12 && *startcharptr) {
            t.xreal = (int16_t)dx;
            t.yreal = (int16_t)dy;
            *startcharptr = 0;
        } else {
            t.xreal = (int16_t)(*xlastptr + dx);
            t.yreal = (int16_t)(*ylastptr + dy);
        }
        t.dx = (int16_t)dx;
        t.dy = (int16_t)dy;
        t.k = kind == 12 ? 12 : (c & 0x80) ? 14 : 13;
        *xlastptr = t.xreal;
        *ylastptr = t.yreal;
        if ((c & 0x40) && off < limage) {
            uint8_t b = imagedata[off++];
            if (b & 0x20) t.sflag = (b & 0x04) ? 2 : 1;
            // A switch byte with 0x80 set is followed by another that replaces it for the index
            // tests below.
            if ((b & 0x80) && off < limage) b = imagedata[off++];
            if (b & 0x08) {
                uint16_t idx = 0;
                if (oneByte) {
                    // A truncated index stays 0, yet the offset still advances past the image end,
                    // which stops the decoding.
                    if (off < limage) idx = imagedata[off];
                    off += 1;
                } else {
                    if (off + 1 < limage) idx = (uint16_t)(imagedata[off] | (imagedata[off + 1] << 8));
                    off += 2;
                }
                if (b & 0x40) t.cflag = idx;
            }
        }
        pos = off;
        return true;
    };
    while (pos < limage && nk < nodigs) {
        if (imagedata[pos] == 0xFF && pos != *istartptr) ++pos;
        if (!readKnot(12)) break;
        *xstartptr = pT1[nk - 1].xreal;
        *ystartptr = pT1[nk - 1].yreal;
        while (pos < limage && imagedata[pos] != 0xFF && nk < nodigs)
            if (!readKnot(13)) break;
        if (nk >= nodigs) break;
        // The contour's end knot stands at its start.
        T1KNOT &e = pT1[nk++];
        e = T1KNOT{};
        e.k = -1;
        e.xreal = (int16_t)*xstartptr;
        e.yreal = (int16_t)*ystartptr;
        *xlastptr = *xstartptr;
        *ylastptr = *ystartptr;
        // Bytes that remain without a start marker mean a point could not be read, so decoding
        // stops with the knots gathered so far.
        if (pos < limage && imagedata[pos] != 0xFF) break;
    }
    *iloopptr = pos;
    return 0;
}
