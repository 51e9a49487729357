// Character record codecs of the kinds ZQ, RO and SB (rwbzq_ with zqcon_,
// rocon_, sbcon_) and the debug writer of one ZQ character.
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "rwsfile.h"
#include "ttmessage.h"

using namespace rwsint;

namespace {

// Selects the variant of encode and decode: only RO passes rows with a negative label through as
// plain values, and SB has no contour entries in khead.
enum Kind { ZQ, RO, SB };



// Header words la+6 .. la+13 fit 16 bits after division by the factor.
integer scalefactor(const real *head, integer la)
{
    // The two extents plus 1 count as well, since encode stores coordinates offset that way. A
    // largest value of 40000 gives floor(40000 / 32767) + 1 = 2; 32767 itself still gives 1.
    double m = 0;
    for (integer i = la + 6; i <= la + 13; ++i)
        m = std::max(m, std::fabs((double)head[i - 1]));
    m = std::max(m, std::fabs((double)head[la + 10] - head[la + 9] + 1));
    m = std::max(m, std::fabs((double)head[la + 12] - head[la + 11] + 1));
    if (m > 32767)
        return (integer)std::floor(m / 32767) + 1;
    return 1;
}

// la and the head words a codec touches lie within the 100-word head.

void signs(integer label, integer *xw, integer *yw)
{
    // Labels are not stored but folded into the signs of the two coordinate words. encode adds 1
    // to coordinates, so that even a 0 can carry a sign. A label not listed here leaves both signs
    // alone and comes back from labelof as 14 if the words are positive.
    switch (label) {
    case 12:
        *xw = -*xw;
        break;
    case 13:
        *xw = -*xw;
        *yw = -*yw;
        break;
    case 15:
        *yw = -*yw;
        break;
    default:
        break;
    }
}

shortint labelof(integer xw, integer yw)
{
    if (xw < 0)
        return yw < 0 ? 13 : 12;
    return yw < 0 ? 15 : 14;
}

// Works in place: x is shifted to start at 0 and head is turned into its stored form, so a caller
// that needs the old values must pass copies, as testwritezqcx_ does. An error can leave these
// changes half done.
void encode(Kind kind, shortint *ibbuf, integer *libbuf, real *head, shortint *khead, integer *lkhead, shortint *k,
            real *x, real *y, integer *lkxy, integer *ista)
{
    integer la, lb;
    if (!headok(head, &la, &lb)) {
        *ista = 17;
        return;
    }
    real *H = head - 1;
    double pd = H[la + 5];
    if (!(pd >= 0) || pd > *lkxy) {
        *ista = 17;
        return;
    }
    integer p = (integer)pd;
    real xmin = H[la + 10];
    for (integer i = 0; i < p; ++i)
        x[i] -= xmin;
    H[la + 11] -= xmin;
    H[la + 10] = 0;
    integer n = scalefactor(head, la);
    if (n != 1)
        for (integer i = la + 6; i <= la + 13; ++i)
            H[i] = (real)nearest(H[i] / n);
    H[la + 14] = (real)n;
    if (kind == SB || p == 0) {
        if (*lkhead < 2) {
            *ista = 17;
            return;
        }
        khead[0] = 0;
        khead[1] = 2;
    } else {
        fkhzq_(k, x, y, &p, khead, lkhead, ista);
        if (*ista)
            return;
    }
    H[la + 5] = (real)p;
    integer ld = 2 * p + 2;
    if (ld > *libbuf) {
        *ista = 17;
        return;
    }
    putlen(ibbuf, ld);
    integer lc = getlen(khead);
    integer L = la + lb + 2 + lc + ld;
    integer hi = (L - 1) / RWS_RECORD;
    H[1] = (real)hi;
    H[2] = (real)(L - RWS_RECORD * hi);
    // Taken after the rounding above, so decode finds the identical value in the stored head and
    // can add it back.
    double yp = H[la + 12];
    for (integer i = 0; i < p; ++i) {
        integer xw, yw;
        // Such a row is marked by x word 0, which a point with x not below xmin cannot yield
        // because of the + 1. Its y is stored unscaled, limited to 16 bits.
        if (kind == RO && k[i] < 0) {
            double v = nearest(y[i]);
            xw = 0;
            yw = (integer)(v > 32767 ? 32767 : v < -32768 ? -32768 : v);
        } else {
            // With n = 2 and yp = -150, the point 100, -200 gives the words 51 and -100 + 1 + 150
            // = 51; decode returns 2 * (51 - 1) = 100 and 2 * (51 - 1 - 150) = -200. An x of 101
            // could not come back exactly.
            xw = clampword(nearest((double)x[i] / n + 1));
            yw = clampword(nearest((double)y[i] / n + 1 - yp));
            signs(k[i], &xw, &yw);
        }
        ibbuf[2 + 2 * i] = (shortint)xw;
        ibbuf[3 + 2 * i] = (shortint)yw;
    }
    // Such a count does not fit a 16-bit word, so the head gets the negative number of six-word
    // contour entries instead; decode sums the points from those entries anyway.
    if (kind != SB && p > 32767)
        H[la + 5] = (real)(-(lc - 2) / 6);
}

void decode(Kind kind, shortint *ibbuf, integer *libbuf, real *head, shortint *khead, integer *lkhead, shortint *k,
            real *x, real *y, integer *lkxy, integer *ista)
{
    integer la, lb;
    if (!headok(head, &la, &lb)) {
        *ista = 17;
        return;
    }
    real *H = head - 1;
    // Both are read before the loop multiplies the head words by n, because the y formula below
    // needs yp in stored units.
    double n = H[la + 14], yp = H[la + 12];
    for (integer i = la + 6; i <= la + 13; ++i)
        H[i] = (real)(H[i] * n);
    integer lc = getlen(khead), ld = getlen(ibbuf);
    if (lc > *lkhead || ld > *libbuf || lc < 2 || ld < 2) {
        *ista = 17;
        return;
    }
    int64_t p = 0;
    // SB takes the count from the head. The others add up the last word of each six-word entry in
    // khead, read as unsigned so that 40000 points do not turn negative.
    if (kind == SB) {
        p = (int64_t)H[la + 5];
        if (p < 0)
            p = 0;
    } else
        for (integer j = 1; j <= (lc - 2) / 6; ++j)
            p += (uint16_t)khead[6 * j + 1];
    if (p > *lkxy || 2 * p + 2 > ld) {
        *ista = 17;
        return;
    }
    H[la + 5] = (real)p;
    for (int64_t i = 0; i < p; ++i) {
        integer xw = ibbuf[2 + 2 * i], yw = ibbuf[3 + 2 * i];
        // The marker written by encode; whichever negative label stood there comes back as -1.
        if (kind == RO && xw == 0) {
            k[i] = -1;
            x[i] = 0;
            y[i] = (real)yw;
            continue;
        }
        k[i] = labelof(xw, yw);
        x[i] = (real)(n * (std::abs(xw) - 1));
        y[i] = (real)(n * (std::abs(yw) - 1 + yp));
    }
    // x, y and the head words are back in full size, so the ZQ factor becomes 1. The other kinds
    // keep the factor they read; encode computes a new one in any case.
    if (kind == ZQ)
        H[la + 14] = 1;
}

void codec(Kind kind, const char *rw, shortint *ibbuf, integer *libbuf, real *head, shortint *khead, integer *lkhead,
           shortint *k, real *x, real *y, integer *lkxy, integer *ista, ftnlen rw_len)
{
    *ista = 0;
    // Whatever is not a write is decoded, so rwbzq_ has to keep DEL away from here.
    if (iswrite(rw, rw_len))
        encode(kind, ibbuf, libbuf, head, khead, lkhead, k, x, y, lkxy, ista);
    else
        decode(kind, ibbuf, libbuf, head, khead, lkhead, k, x, y, lkxy, ista);
}

} // namespace

extern "C" {

int zqcon_(const char *rw, shortint *ibbuf, integer *libbuf, real *head, shortint *khead, integer *lkhead,
           shortint *k, real *x, real *y, integer *lkxy, integer *ista, ftnlen rw_len)
{
    codec(ZQ, rw, ibbuf, libbuf, head, khead, lkhead, k, x, y, lkxy, ista, rw_len);
    return 0;
}

int rocon_(const char *rw, shortint *ibbuf, integer *libbuf, real *head, shortint *khead, integer *lkhead,
           shortint *k, real *x, real *y, integer *lkxy, integer *ista, ftnlen rw_len)
{
    codec(RO, rw, ibbuf, libbuf, head, khead, lkhead, k, x, y, lkxy, ista, rw_len);
    return 0;
}

int sbcon_(const char *rw, shortint *ibbuf, integer *libbuf, real *head, shortint *khead, integer *lkhead,
           shortint *k, real *x, real *y, integer *lkxy, integer *ista, ftnlen rw_len)
{
    codec(SB, rw, ibbuf, libbuf, head, khead, lkhead, k, x, y, lkxy, ista, rw_len);
    return 0;
}

int rwbzq_(const char *rw, integer *lun, integer *number, char *bs, const char *ext, shortint *zqbuf,
           integer *lzqbuf, real *head, shortint *khead, integer *lkhead, shortint *ibbuf, integer *libbuf,
           shortint *k, real *x, real *y, integer *lkxy, integer *ista, ftnlen rw_len, ftnlen bs_len,
           ftnlen ext_len)
{
    *ista = 0;
    // -1 stands for an extension without a codec; the record then goes through rwb_ with no
    // conversion.
    int kind = -1;
    if (ext && ext_len >= 2) {
        char a = (char)toupper((unsigned char)ext[0]), b = (char)toupper((unsigned char)ext[1]);
        kind = a == 'Z' && b == 'Q' ? ZQ : a == 'R' && b == 'O' ? RO : a == 'S' && b == 'B' ? SB : -1;
    }
    const bool reads = isread(rw, rw_len);
    if (!reads && !isop(rw, rw_len, "DEL") && kind >= 0) {
        codec((Kind)kind, rw, ibbuf, libbuf, head, khead, lkhead, k, x, y, lkxy, ista, rw_len);
        if (*ista)
            return 0;
    }
    rwb_(rw, lun, number, bs, zqbuf, lzqbuf, head, khead, lkhead, ibbuf, libbuf, ista, rw_len, bs_len);
    if (*ista == 0 && reads && kind >= 0)
        codec((Kind)kind, rw, ibbuf, libbuf, head, khead, lkhead, k, x, y, lkxy, ista, rw_len);
    return 0;
}

int testwritezqcx_(const char *fontname, integer *inumb, integer *zqtot, shortint *k, real *x, real *y,
                   real *abslsb, real *absrsb, ftnlen fontname_len)
{
    integer n = *zqtot > 0 ? *zqtot : 0;
    std::vector<shortint> kk((size_t)n + 1);
    std::vector<real> xx((size_t)n + 1), yy((size_t)n + 1);
    for (integer i = 0; i < n; ++i) {
        // Keeps the last two digits of the label, so that 112 becomes 12, which signs knows.
        kk[(size_t)i] = (shortint)(k[i] % 100);
        xx[(size_t)i] = x[i];
        yy[(size_t)i] = y[i];
    }
    real head[100] = {};
    real xmin, xmax, ymin, ymax;
    weite_(xx.data(), &n, &xmin, &xmax);
    weite_(yy.data(), &n, &ymin, &ymax);
    // With la = 3 and lb = 12, the codec's words H[la + 5] to H[la + 14] are head[7] to head[16].
    head[2] = 3;
    head[3] = (real)*inumb;
    head[4] = 0;
    head[5] = 12;
    head[6] = 1;
    head[7] = (real)n;
    head[9] = abslsb ? xmin - *abslsb : xmin;
    head[11] = absrsb ? *absrsb - xmax : 0;
    head[10] = xmax - xmin;
    head[8] = head[9] + head[10] + head[11];
    head[12] = xmin;
    head[13] = xmax;
    head[14] = ymin;
    head[15] = ymax;
    head[16] = 1;
    std::string name(fontname ? fontname : "", fontname ? strnlen(fontname, (size_t)fontname_len) : 0);
    ttMessage("testwritezqc: writing char %d into %s\n", (int)*inumb, name.c_str());
    name.resize(256, ' ');
    integer one = 1, two = 2, three = 3, five = 5, lun = 61, st = 0;
    integer lbuf = 1000000, lkh = 10002;
    std::vector<shortint> buf((size_t)lbuf), body((size_t)lbuf), kh((size_t)lkh);
    char bs[1] = {'s'};
    rws_(&one, &lun, name.data(), buf.data(), &lbuf, bs, &st, 256, 1);
    if (st == 2) {
        rws_(&two, &lun, name.data(), buf.data(), &lbuf, bs, &st, 256, 1);
        if (st) {
            ttMessage(" testwrite: error rws oeffnen mit 2: %d\n", (int)st);
            return 0;
        }
        // The block must be built before the words below are set, since fthzq_ clears it first.
        integer nutz = 0;
        fthzq_(buf.data(), "testwrite", "zq", &nutz, 9, 2);
        buf[59] = 15000;
        buf[60] = 15000;
        buf[62] = 0;
    } else if (st) {
        ttMessage(" testwrite: error rws oeffnen ");
        return 0;
    }
    integer num = *inumb;
    rwbzq_("write", &lun, &num, bs, "zq", buf.data(), &lbuf, head, kh.data(), &lkh, body.data(), &lbuf, kk.data(),
           xx.data(), yy.data(), &n, &st, 5, 1, 2);
    if (st) {
        // Closing without function 3 leaves the header block in buf unsaved.
        ttMessage(" testwrite: error rwbzq status %d\n", (int)st);
        rws_(&five, &lun, name.data(), buf.data(), &lbuf, bs, &st, 256, 1);
        return 0;
    }
    rws_(&three, &lun, name.data(), buf.data(), &lbuf, bs, &st, 256, 1);
    if (st)
        ttMessage(" testwrite: error rws mit update %d\n", (int)st);
    rws_(&five, &lun, name.data(), buf.data(), &lbuf, bs, &st, 256, 1);
    if (st)
        ttMessage(" testwrite: error rws mit close %d\n", (int)st);
    return 0;
}

} // extern "C"
