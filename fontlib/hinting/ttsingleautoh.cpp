// TrueType simple-glyph record of a container character.
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "sfnt.h"
#include "ttautoh.h"
#include "zynmalloc.h"

namespace {

// v rounded half away from zero, in a double (a float of 2^31 or more has
// no int32_t).
double roundHalf(float v)
{
    // The float is widened first, so the sum with 0.5 is formed in double precision: 2.5 gives 3
    // and -2.5 gives -3.
    const double d = v;
    return d >= 0 ? std::floor(d + 0.5) : -std::floor(-d + 0.5);
}

bool fits16(double v)
{
    // A NaN fails both comparisons and so counts as not fitting.
    return v >= -32768.0 && v <= 32767.0;
}

// Only for values that fits16 accepted after rounding.
int16_t round16(float v)
{
    return (int16_t)roundHalf(v);
}

} // namespace

// Contour ends are inclusive indices, so with ends {4, 9} contour 1 runs from 5 to 9 and has 5
// entries, its repeated first point included. A null character, an index past the last contour or
// an end before the contour's start gives -1; 0 is never returned.
int32_t number_of_points(const ZZ_FORMAT *pchar, uint32_t icnt)
{
    if (!pchar || icnt >= pchar->CTDR.ulNumOfConts)
        return -1;
    // 64-bit arithmetic keeps the end index plus one from wrapping.
    int64_t first = icnt ? (int64_t)pchar->CTDR.pulContEnd[icnt - 1] + 1 : 0;
    int64_t last = pchar->CTDR.pulContEnd[icnt];
    return last < first ? -1 : (int32_t)(last - first + 1);
}

// Works in two passes over the outline: the first only counts and checks, the second writes, so no
// buffer exists when a glyph is refused for its values. Hints are produced in between, because
// their size goes into the buffer estimate. A glyph without written contours succeeds with
// pLocation null and length 0.
int16_t SfntSingleAutoh(ZZ_TABLES *ptables, ZZ_FORMAT *pchar, int16_t vtttalk, Ucode *pUC)
{
    if (!pchar || !pUC)
        return TT_SYNTAX_ERR;
    pUC->pLocation = nullptr;
    pUC->length = 0;
    const ZZ_CONTDIR &cd = pchar->CTDR;
    const ZZ_OUTLINE &ol = pchar->ZQC;
    // Written contours: 2 or more points, inside the outline.
    uint32_t contours = 0, points = 0;
    // The loops below repeat this contour test and must keep agreeing with it, since points sizes
    // the buffer. Each contour counts one point less than its entries because the closing entry
    // repeats the first.
    for (uint32_t c = 0; c < cd.ulNumOfConts; ++c) {
        int32_t n = number_of_points(pchar, c);
        if (n >= 2 && cd.pulContEnd[c] < ol.ulNumOfPoints) {
            ++contours;
            points += (uint32_t)n - 1;
        }
    }
    if (contours > 0x7FFF || points > 0xFFFF)
        return TT_SYNTAX_ERR;
    const ZZ_CHARHEAD &h = pchar->CHHD;
    // Every value written must fit its 16-bit field (coordinates, their
    // deltas, the box; the advance is unsigned): a glyph beyond them is
    // refused rather than written wrapped (x = 40000 read back as -25536).
    {
        const float heads[] = {h.Leftsb, h.Xmin, h.Xmax, h.Ymin, h.Ymax};
        for (float v : heads)
            if (!std::isfinite(v) || !fits16(roundHalf(v)))
                return TT_SYNTAX_ERR;
        const double w = std::isfinite(h.TotalWidth) ? roundHalf(h.TotalWidth) : -1;
        if (!(w >= -32768.0 && w <= 65535.0))
            return TT_SYNTAX_ERR;
        // Moves the outline so that its left edge lands on the side bearing: Leftsb 50 and Xmin 30
        // shift by 20, and Xmax 430 becomes 450. Both terms are rounded separately, as the writer
        // does.
        const double shift = roundHalf(h.Leftsb) - roundHalf(h.Xmin);
        if (!fits16(shift + roundHalf(h.Xmax)))
            return TT_SYNTAX_ERR;
        // The previous point starts at the origin and carries over from contour to contour, just
        // as in the writing pass.
        double px = 0, py = 0;
        for (uint32_t c = 0; c < cd.ulNumOfConts; ++c) {
            int32_t n = number_of_points(pchar, c);
            if (n < 2 || cd.pulContEnd[c] >= ol.ulNumOfPoints)
                continue;
            const uint32_t last = cd.pulContEnd[c], first = last + 1 - (uint32_t)n;
            // Deltas need their own test: x going from -20000 to 20000 fits at both ends, but the
            // step of 40000 does not.
            auto check = [&](uint32_t i) {
                if (!std::isfinite(ol.pX[i]) || !std::isfinite(ol.pY[i]))
                    return false;
                const double x = roundHalf(ol.pX[i]) + shift, y = roundHalf(ol.pY[i]);
                const bool ok = fits16(x) && fits16(y) && fits16(x - px) && fits16(y - py);
                px = x;
                py = y;
                return ok;
            };
            if (!check(last))
                return TT_SYNTAX_ERR;
            for (uint32_t i = first + 1; i < last; ++i)
                if (!check(i))
                    return TT_SYNTAX_ERR;
        }
    }
    // The advance keeps its bits through the signed variable: 40000 is held as -25536 and becomes
    // 40000 again when cast to uint16_t for pUC->width.
    int16_t lsb = round16(h.Leftsb), width = (int16_t)(uint16_t)(int32_t)roundHalf(h.TotalWidth);
    int16_t xmin = round16(h.Xmin), xmax = round16(h.Xmax), ymin = round16(h.Ymin), ymax = round16(h.Ymax);
    uint8_t *instr = nullptr;
    if (contours) {
        int16_t st = 0;
        if (vtttalk) {
            // A talk program instead of instructions: the glyph carries none.
            pUC->SizeOfInstructions = 0;
            pUC->StackElements = 0;
            st = SfntVttProgram(ptables, pchar, pUC);
        } else {
            // The instruction buffer belongs to this function from here on and is freed on each
            // path out; its length arrives in pUC->SizeOfInstructions.
            st = SfntInstructionsAutoh(ptables, pchar, &instr, pUC);
        }
        if (st) {
            free(instr);
            return st;
        }
    } else {
        lsb = 0;
        pUC->SizeOfInstructions = 0;
    }
    pUC->cnum = h.ulCharNum;
    pUC->width = (uint16_t)width;
    pUC->lsb = lsb;
    pUC->xMin = lsb;
    pUC->yMin = ymin;
    pUC->xMax = (int16_t)(lsb + xmax - xmin);
    pUC->yMax = ymax;
    pUC->Points = (uint16_t)points;
    pUC->Contours = (uint16_t)contours;
    pUC->ComponentElements = pUC->ComponentDepth = 0;
    if (!contours)
        return 0;
    uint32_t ni = pUC->SizeOfInstructions;
    // Upper bound: 10 header bytes, 2 per contour end, 2 for the instruction length, the
    // instructions, 5 per point (one flag, two bytes each for x and y) and one pad byte. One
    // contour of 4 points without instructions gives 35.
    size_t worst = 10 + 2 * (size_t)contours + 2 + ni + 5 * (size_t)points + 1;
    uint8_t *buf = static_cast<uint8_t *>(zynmalloc(worst + 1));
    std::vector<int16_t> dx, dy;
    std::vector<uint8_t> flags;
    if (!buf) {
        free(instr);
        return TT_NO_MEM_AVAIL;
    }
    dx.reserve(points);
    dy.reserve(points);
    flags.reserve(points);
    size_t pos = 0;
    auto put16 = [&](int v) {
        buf[pos++] = (uint8_t)((uint16_t)v >> 8);
        buf[pos++] = (uint8_t)v;
    };
    put16((int)contours);
    put16(lsb);
    put16(ymin);
    put16(lsb + xmax - xmin);
    put16(ymax);
    uint32_t written = 0;
    for (uint32_t c = 0; c < cd.ulNumOfConts; ++c) {
        int32_t n = number_of_points(pchar, c);
        if (n >= 2 && cd.pulContEnd[c] < ol.ulNumOfPoints) {
            // End points are numbered over the points written so far: contours of 5 and 4 entries
            // store 3 and then 6.
            written += (uint32_t)n - 1;
            put16((int)written - 1);
        }
    }
    put16((int)ni);
    if (ni && instr)
        memcpy(buf + pos, instr, ni);
    pos += ni;
    free(instr);
    // Points: per contour its closing point, then its second to second-to-last.
    int16_t px = 0, py = 0;
    auto point = [&](uint32_t i) {
        int16_t x = (int16_t)(round16(ol.pX[i]) - xmin + lsb), y = round16(ol.pY[i]);
        int16_t ddx = (int16_t)(x - px), ddy = (int16_t)(y - py);
        px = x;
        py = y;
        // The whole label is compared, so support flags must be cleared by now; a leftover bit
        // would make an off-curve point on-curve.
        uint8_t f = ol.psKenn[i] == 14 ? 0 : 0x01;
        // Bit 0x10 has two meanings: without 0x02 it says x is unchanged and has no bytes, with
        // 0x02 it says the single byte is positive. So -100 sets 0x02 alone, and 300 sets neither
        // and takes two bytes. For y the bits are 0x20 and 0x04.
        if (ddx == 0)
            f |= 0x10;
        else if (ddx >= -255 && ddx <= 255)
            f |= (uint8_t)(0x02 | (ddx > 0 ? 0x10 : 0));
        if (ddy == 0)
            f |= 0x20;
        else if (ddy >= -255 && ddy <= 255)
            f |= (uint8_t)(0x04 | (ddy > 0 ? 0x20 : 0));
        flags.push_back(f);
        dx.push_back(ddx);
        dy.push_back(ddy);
    };
    for (uint32_t c = 0; c < cd.ulNumOfConts; ++c) {
        int32_t n = number_of_points(pchar, c);
        if (n < 2 || cd.pulContEnd[c] >= ol.ulNumOfPoints)
            continue;
        uint32_t last = cd.pulContEnd[c], first = last + 1 - (uint32_t)n;
        point(last);
        for (uint32_t i = first + 1; i < last; ++i)
            point(i);
    }
    // Flags with repeats of at most 255.
    size_t lastFlag = pos;
    // flags is not empty here, since every counted contour adds at least one point.
    buf[pos++] = flags[0];
    uint32_t count = 0;
    auto flush = [&]() {
        // A single repeat is written out as a second flag; from two on, bit 0x08 and a count byte
        // replace them, so five equal flags take two bytes.
        if (count == 1) {
            buf[pos++] = buf[lastFlag];
        } else if (count >= 2) {
            buf[lastFlag] |= 0x08;
            buf[pos++] = (uint8_t)count;
        }
        count = 0;
    };
    for (size_t i = 1; i < flags.size(); ++i) {
        if (flags[i] == (buf[lastFlag] & ~0x08) && !(buf[lastFlag] & 0x08) && count <= 254) {
            ++count;
            continue;
        }
        flush();
        lastFlag = pos;
        buf[pos++] = flags[i];
    }
    flush();
    for (const std::vector<int16_t> *d : {&dx, &dy})
        for (int16_t v : *d) {
            if (v == 0)
                continue;
            // These limits must match those used for the flags, because a reader learns each
            // delta's size from its flag. The sign of a one-byte delta is in the flag too.
            if (v >= -255 && v <= 255) {
                buf[pos++] = (uint8_t)(v < 0 ? -v : v);
            } else {
                buf[pos++] = (uint8_t)((uint16_t)v >> 8);
                buf[pos++] = (uint8_t)v;
            }
        }
    // Pads the record to an even length; the pad is included in pUC->length.
    if (pos & 1)
        buf[pos++] = 0;
    pUC->pLocation = buf;
    pUC->length = (uint32_t)pos;
    return 0;
}
