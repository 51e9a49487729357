// Character record codec of Bezier outlines (BE files, and QQ files through
// the font-file handle): rwbbe_ around beco_, with the contour entry fkhcb_.
#include <cmath>
#include <cstring>

#include "rwsfile.h"

using namespace rwsint;

namespace {



} // namespace

extern "C" {

// Writes the entry of contour ikont, counted from 1, into a header of 6 * ianzko + 2 words. A
// header array of 20 words thus holds at most 3 contours; a count or index out of range gives ista
// 17.
int fkhcb_(integer *ianzko, integer *ikont, integer *lp, integer *idig, shortint *khead, integer *lkhead,
           integer *ista)
{
    *ista = 0;
    if (*ianzko < 0 || *lkhead < 2 || *ianzko > (*lkhead - 2) / 6) {
        *ista = 17;
        return 0;
    }
    if (*ianzko == 0) {
        khead[0] = 0;
        khead[1] = 2;
        return 0;
    }
    integer j = *ikont;
    if (j < 1 || j > *ianzko) {
        *ista = 17;
        return 0;
    }
    // Words 6j-2 and 6j-1 of the entry are not written here; beco_ sets them for new contours.
    putlen(khead + 6 * j - 4, *lp);
    khead[6 * j] = 0;
    // A count above 32767 wraps to a negative word, 40000 to -25536. Decoding reads it as unsigned
    // and gets 40000 back.
    khead[6 * j + 1] = (shortint)*idig;
    return 0;
}

// Converts both ways between points and record words: a write operation encodes k, x and y into
// ibbuf and khead, anything else decodes them. head is changed in place in both directions.
int beco_(const char *rw, shortint *ibbuf, integer *libbuf, real *head, shortint *khead, integer *lkhead,
          shortint *k, real *x, real *y, integer *lkxy, integer *ista, ftnlen rw_len)
{
    *ista = 0;
    integer la, lb;
    if (!headok(head, &la, &lb)) {
        *ista = 17;
        return 0;
    }
    real *H = head - 1;
    const bool enc = iswrite(rw, rw_len);
    if (enc) {
        double pd = H[la + 5];
        // Written as a negated comparison so that a NaN count is refused too, before it is
        // converted to an integer.
        if (!(pd >= 0) || pd > *lkxy) {
            *ista = 17;
            return 0;
        }
        integer p = (integer)pd;
        real xmin = 0, xmax = 0, ymin = 0, ymax = 0;
        weite4_(k, x, &p, &xmin, &xmax);
        weite4_(k, y, &p, &ymin, &ymax);
        H[la + 10] = 0;
        H[la + 11] = (real)nearest(xmax - xmin);
        H[la + 12] = (real)nearest(ymin);
        H[la + 13] = (real)nearest(ymax);
        double m = 0;
        for (integer i = la + 6; i <= la + 13; ++i)
            m = std::max(m, std::fabs((double)H[i]));
        m = std::max(m, std::fabs((double)H[la + 11] - H[la + 10] + 1));
        m = std::max(m, std::fabs((double)H[la + 13] - H[la + 12] + 1));
        // n is the smallest whole divisor used to bring the largest header value or box extent
        // into a 16-bit word: 32767 keeps n at 1, 40000 gives 2.
        integer n = m > 32767 ? (integer)std::floor(m / 32767) + 1 : 1;
        if (n != 1)
            for (integer i = la + 6; i <= la + 13; ++i)
                H[i] = (real)nearest(H[i] / n);
        H[la + 14] = (real)n;
        // Unscaled, the header words go in rounded (the record keeps them
        // as integers) and the points are placed by the rounded side
        // bearing: each x the nearest integer to its place in the glyph
        // (x - xmin + lsb) less the side bearing, each y its own nearest
        // integer less ymin's; their smallest still 0, the box their own.
        const bool placed = n == 1;
        // Taken before the loop below rounds H[la + 7], because placing the points needs the
        // unrounded side bearing. With xmin 10.4 and lsb 5.6, x = 20.2 lands on 15, less the
        // rounded 6 gives 9, stored as 10.
        const double lsb = H[la + 7];
        if (placed) {
            for (integer i = la + 6; i <= la + 9; ++i)
                H[i] = (real)nearest(H[i]);
            real hi = 0;
            for (integer i = 0; i < p; ++i)
                hi = std::max(hi, (real)(nearest((double)x[i] - xmin + lsb) - H[la + 7]));
            if (p > 0)
                H[la + 11] = hi;
        }
        // Contours: from a start point (12) to the point before the next one.
        integer nc = 0;
        for (integer i = 0; i < p; ++i)
            if (k[i] == 12 || i == 0)
                ++nc;
        // The old contour count must be read before putlen replaces the length. Contours that
        // existed keep their two extra words, later ones get 1 and 0; an implausible length counts
        // as no old contours.
        integer oldnc = (*lkhead >= 2) ? (getlen(khead) - 2) / 6 : 0;
        if (oldnc < 0 || 6 * oldnc + 2 > *lkhead)
            oldnc = 0;
        if (nc > (*lkhead - 2) / 6) {
            *ista = 17;
            return 0;
        }
        if (nc == 0) {
            khead[0] = 0;
            khead[1] = 2;
        } else {
            putlen(khead, 6 * nc + 2);
            integer j = 0, first = 0;
            for (integer i = 0; i <= p; ++i) {
                if (i == p || (i > 0 && k[i] == 12)) {
                    ++j;
                    if (j > oldnc) {
                        khead[6 * j - 2] = 1;
                        khead[6 * j - 1] = 0;
                    }
                    // lp is the 1-based word position of the contour's first point in ibbuf,
                    // behind the two length words: 3 for point 0, 11 for point 4.
                    integer lp = 2 * (first + 1) + 1, cnt = i - first;
                    fkhcb_(&nc, &j, &lp, &cnt, khead, lkhead, ista);
                    if (*ista)
                        return 0;
                    first = i;
                }
            }
        }
        integer ld = 2 * p + 2;
        if (ld > *libbuf) {
            *ista = 17;
            return 0;
        }
        putlen(ibbuf, ld);
        // Subtracting 1 first keeps the fill of the last record between 1 and RWS_RECORD, so a
        // length of exactly one record gives 0 and RWS_RECORD rather than 1 and 0.
        integer L = la + lb + 2 + getlen(khead) + ld, hi = (L - 1) / RWS_RECORD;
        H[1] = (real)hi;
        H[2] = (real)(L - RWS_RECORD * hi);
        for (integer i = 0; i < p; ++i) {
            integer xw = placed ? clampword(nearest((double)x[i] - xmin + lsb) - (integer)H[la + 7] + 1)
                                : clampword(nearest(((double)x[i] - xmin) / n + 1));
            integer yw = placed ? clampword(nearest((double)y[i]) - (integer)H[la + 12] + 1)
                                : clampword(nearest(((double)y[i] - ymin) / n + 1));
            // The signs of the two words carry the label, which works because the offset of 1
            // keeps a coordinate of 0 away from zero. Label 15 keeps its own pattern only behind a
            // control point (14); elsewhere it is written like 13 and reads back as 13.
            switch (k[i]) {
            case 12:
                xw = -xw;
                break;
            case 13:
                xw = -xw;
                yw = -yw;
                break;
            case 15:
                if (i > 0 && k[i - 1] == 14)
                    yw = -yw;
                else {
                    xw = -xw;
                    yw = -yw;
                }
                break;
            default:
                break;
            }
            ibbuf[2 + 2 * i] = (shortint)xw;
            ibbuf[3 + 2 * i] = (shortint)yw;
        }
        // Such a count does not fit a 16-bit word, so the negative contour number stands in for
        // it. Decoding adds the point count up from the contour entries instead.
        if (p > 32767)
            H[la + 5] = (real)(-nc);
        return 0;
    }
    // Scale and origin are read before the loop multiplies the header, since the point formula
    // needs xp and yp in stored units. With n 2 and yp -100, the word 51 gives 2 * (51 - 1 - 100)
    // = -100.
    double n = H[la + 14], xp = H[la + 10], yp = H[la + 12];
    for (integer i = la + 6; i <= la + 13; ++i)
        H[i] = (real)(H[i] * n);
    integer lc = getlen(khead), ld = getlen(ibbuf);
    if (lc < 2 || ld < 2 || lc > *lkhead || ld > *libbuf) {
        *ista = 17;
        return 0;
    }
    int64_t p = 0;
    for (integer j = 1; j <= (lc - 2) / 6; ++j)
        p += (uint16_t)khead[6 * j + 1];
    // The points have to fit both the caller's arrays and the length the data block states for
    // itself.
    if (p > *lkxy || 2 * p + 2 > ld) {
        *ista = 17;
        return 0;
    }
    H[la + 5] = (real)p;
    for (int64_t i = 0; i < p; ++i) {
        integer xw = ibbuf[2 + 2 * i], yw = ibbuf[3 + 2 * i];
        k[i] = xw < 0 ? (yw < 0 ? 13 : 12) : (yw < 0 ? 15 : 14);
        x[i] = (real)(n * (std::abs(xw) - 1 - xp));
        y[i] = (real)(n * (std::abs(yw) - 1 + yp));
    }
    // Header and points are at full size now, so the divisor goes back to 1.
    H[la + 14] = 1;
    return 0;
}

// Writing encodes first and reaches rwb_ only if that succeeded; reading calls rwb_ first and
// decodes only if it reported no error. DEL skips the conversion, so its point arrays are not
// used.
int rwbbe_(const char *rw, integer *lun, integer *number, char *bs, const char *ext3, integer *nrlx,
           shortint *cbbuf, integer *lcbbuf, real *head, shortint *khead, integer *lkhead, shortint *ibbuf,
           integer *libbuf, shortint *k, real *x, real *y, integer *lkxyn, integer *ista, ftnlen rw_len,
           ftnlen bs_len, ftnlen ext3_len)
{
    (void)ext3;
    (void)nrlx;
    (void)ext3_len;
    *ista = 0;
    const bool reads = isread(rw, rw_len);
    if (!reads && !isop(rw, rw_len, "DEL")) {
        beco_(rw, ibbuf, libbuf, head, khead, lkhead, k, x, y, lkxyn, ista, rw_len);
        if (*ista)
            return 0;
    }
    rwb_(rw, lun, number, bs, cbbuf, lcbbuf, head, khead, lkhead, ibbuf, libbuf, ista, rw_len, bs_len);
    if (*ista == 0 && reads)
        beco_(rw, ibbuf, libbuf, head, khead, lkhead, k, x, y, lkxyn, ista, rw_len);
    return 0;
}

} // extern "C"
