// Scanline records (SC files): rwbsc_ around the codec sccon_, which
// delta-codes the run positions of each scanline, packs the values into
// bytes and compresses runs of identical scanlines.
#include <cmath>
#include <cstring>
#include <vector>

#include "rwsfile.h"

using namespace rwsint;

namespace {

constexpr integer TERM = 32000;
// The largest value that two packed bytes can carry: 255 and 127 give (255 - 128) * 128 + 127 =
// 16383.
constexpr integer MAXVAL = 16383;


// Appends values to a byte stream that starts at body word 2, leaving words 0 and 1 for the
// length. Bytes fill each word high half first on any machine; byteat in sccon_ reads them back
// the same way.
struct Packer {
    shortint *body;
    integer cap; // words
    int64_t nbytes = 0;
    // A value below 128 takes one byte, a larger one two, with 128 added to the first: 300 = 2 *
    // 128 + 44 becomes 130 and 44. The caller must keep v within 0 and MAXVAL. False means the
    // body is full, possibly with the first of two bytes already stored.
    bool put(integer v)
    {
        unsigned char b[2];
        int n = 0;
        if (v < 128)
            b[n++] = (unsigned char)v;
        else {
            b[n++] = (unsigned char)(128 + v / 128);
            b[n++] = (unsigned char)(v % 128);
        }
        for (int i = 0; i < n; ++i) {
            int64_t w = 2 + nbytes / 2;
            if (w >= cap)
                return false;
            uint16_t cur = nbytes % 2 ? (uint16_t)body[w] : 0;
            cur = nbytes % 2 ? (uint16_t)(cur | b[i]) : (uint16_t)(b[i] << 8);
            body[w] = (shortint)cur;
            ++nbytes;
        }
        return true;
    }
};

// Range of scanline s (0-based) in isc: [a, e) without its terminator; false when damaged.
bool scanline(const shortint *isc, integer lisc, const integer *isczei, integer s, integer *a, integer *e)
{
    // Line starts are 1-based positions in isc. *e is the position of TERM, so e - a is 0 for an
    // empty line.
    integer first = isczei[2 + s];
    if (first < 1 || first > lisc)
        return false;
    integer i = first;
    while (i <= lisc && isc[i - 1] != TERM)
        ++i;
    if (i > lisc)
        return false;
    *a = first;
    *e = i;
    return true;
}

} // namespace

extern "C" {

integer ichars_(const char *charc, ftnlen)
{
    return charc ? (integer)(unsigned char)charc[0] : 0;
}

int highlw_(integer *highbyte, integer *lowbyte)
{
    // The first byte in memory is 1 on a big-endian machine and 2 on a little-endian one; the
    // results are 1-based byte positions.
    const uint16_t probe = 0x0102;
    unsigned char b[2];
    memcpy(b, &probe, 2);
    *highbyte = b[0] == 1 ? 1 : 2;
    *lowbyte = b[0] == 1 ? 2 : 1;
    return 0;
}

// A write packs the scanlines of isc into ibbuf; any other operation unpacks them. isczei[1] is
// the number of scanlines and their starts follow from isczei[2] on; unpacking also sets isczei[0]
// to the words used in isc. After a nonzero *ista the output may be incomplete.
int sccon_(const char *rw, shortint *ibbuf, integer *libbuf, real *head, shortint *khead, integer *lkhead,
           shortint *isc, integer *lisc, integer *isczei, integer *lisczei, integer *ista, ftnlen rw_len)
{
    *ista = 0;
    integer la, lb;
    if (!headok(head, &la, &lb)) {
        *ista = 17;
        return 0;
    }
    real *H = head - 1;
    const bool wwrf = isop(rw, rw_len, "WWRF");
    const bool enc = iswrite(rw, rw_len);
    if (enc) {
        for (integer i = la + 6; i <= la + 13; ++i)
            if (!(std::fabs(H[i]) <= 32767)) {
                *ista = 21;
                return 0;
            }
        if (*lkhead < 2 || *libbuf < 2 || *lisczei < 2) {
            *ista = 17;
            return 0;
        }
        integer nsc = isczei[1];
        if (nsc < 0 || nsc > *lisczei - 2) {
            *ista = 17;
            return 0;
        }
        Packer pk{ibbuf, *libbuf};
        for (integer s = 0; s < nsc;) {
            integer a, e;
            // An odd number of positions is refused because the decoder takes an odd number of
            // values as the sign of a repeat count.
            if (!scanline(isc, *lisc, isczei, s, &a, &e) || (e - a) % 2) {
                *ista = 17;
                return 0;
            }
            integer r = 0;
            // r counts the following lines equal to this one and stops at MAXVAL to stay packable.
            // A damaged line merely ends the run; the outer loop reports it when it gets there.
            if (!wwrf)
                while (s + 1 + r < nsc && r < MAXVAL) {
                    integer a2, e2;
                    if (!scanline(isc, *lisc, isczei, s + 1 + r, &a2, &e2) || e2 - a2 != e - a ||
                        memcmp(isc + a - 1, isc + a2 - 1, sizeof(shortint) * (size_t)(e - a)))
                        break;
                    ++r;
                }
            bool ok = true;
            // An empty line has no positions, so the repeat count comes first: 3, 0 stands for
            // four empty lines.
            if (e == a)
                ok = pk.put(r) && pk.put(0);
            else {
                // The first value is the position minus 1 and may be 0; later ones are differences
                // that must be positive, since 0 ends the line. Positions 5, 9 with two further
                // copies give 4, 4, 2, 0.
                integer prev = 1;
                for (integer i = a; i < e && ok; ++i) {
                    integer v = isc[i - 1] - prev;
                    if (isc[i - 1] < 1 || isc[i - 1] >= TERM || (i > a && v <= 0)) {
                        *ista = 17;
                        return 0;
                    }
                    if (v > MAXVAL) {
                        *ista = 21;
                        return 0;
                    }
                    ok = pk.put(v);
                    prev = isc[i - 1];
                }
                if (ok && r >= 1)
                    ok = pk.put(r);
                ok = ok && pk.put(0);
            }
            if (!ok) {
                *ista = 17;
                return 0;
            }
            s += r + 1;
        }
        integer ld = (integer)(2 + (pk.nbytes + 1) / 2);
        putlen(ibbuf, ld);
        khead[0] = 0;
        khead[1] = 2;
        H[la + 14] = 1;
        // H[1] counts the records before the last and H[2] the words in the last. Because of the L
        // - 1, an exactly full record gives 0 and RWS_RECORD, not 1 and 0.
        integer L = la + lb + 4 + ld, hi = (L - 1) / RWS_RECORD;
        H[1] = (real)hi;
        H[2] = (real)(L - RWS_RECORD * hi);
        return 0;
    }
    if (!(H[la + 14] < 2)) {
        *ista = 21;
        return 0;
    }
    integer ld = getlen(ibbuf);
    if (ld < 2 || ld > *libbuf || *lisczei < 2) {
        *ista = 17;
        return 0;
    }
    const int64_t nbytes = 2 * (int64_t)(ld - 2);
    int64_t pos = 0;
    auto byteat = [&](int64_t j) -> integer {
        uint16_t w = (uint16_t)ibbuf[2 + j / 2];
        return j % 2 ? (w & 0xFF) : (w >> 8);
    };
    auto val = [&](integer *v) -> bool {
        if (pos >= nbytes)
            return false;
        integer b = byteat(pos++);
        if (b < 128) {
            *v = b;
            return true;
        }
        if (pos >= nbytes)
            return false;
        *v = (b - 128) * 128 + byteat(pos++);
        return true;
    };
    integer used = 0, nsc = 0;
    auto newline = [&]() -> bool {
        if (2 + nsc >= *lisczei)
            return false;
        isczei[2 + nsc] = used + 1;
        ++nsc;
        return true;
    };
    auto store = [&](integer v) -> bool {
        if (used >= *lisc)
            return false;
        isc[used++] = (shortint)v;
        return true;
    };
    bool full = false;
    // A line takes at least two bytes, so a single byte left over is the padding of an odd stream
    // and is skipped.
    while (nbytes - pos >= 2 && !full) {
        integer f, v;
        if (!val(&f) || !val(&v))
            break;
        if (v == 0) {
            for (integer t = 0; t <= f && !full; ++t)
                full = !newline() || !store(TERM);
            continue;
        }
        integer start = used;
        if (!newline()) {
            full = true;
            break;
        }
        integer cur = 1 + f, count = 2, last = v;
        full = !store(cur);
        cur += v;
        bool bad = cur >= TERM;
        full = full || bad || !store(cur);
        while (!full) {
            integer d;
            if (!val(&d) || d == 0)
                break;
            cur += d;
            last = d;
            ++count;
            if (cur >= TERM) {
                full = true;
                break;
            }
            full = !store(cur);
        }
        if (full)
            break;
        if (count % 2) {
            isc[used - 1] = (shortint)TERM;
            integer len = used - start;
            for (integer t = 0; t < last && !full; ++t) {
                full = !newline();
                for (integer i = 0; i < len && !full; ++i)
                    full = !store(isc[start + i]);
            }
        } else
            full = !store(TERM);
    }
    isczei[0] = used;
    isczei[1] = nsc;
    if (full)
        *ista = 17;
    return 0;
}

int rwbsc_(char *rw, integer *lun, integer *number, char *bs, shortint *scbuf, integer *lscbuf, real *head,
           shortint *khead, integer *lkhead, shortint *ibbuf, integer *libbuf, shortint *isc, integer *lisc,
           integer *isczei, integer *lisczei, integer *ista, ftnlen rw_len, ftnlen bs_len)
{
    *ista = 0;
    const bool reads = isread(rw, rw_len);
    if (!reads && !isop(rw, rw_len, "DEL")) {
        sccon_(rw, ibbuf, libbuf, head, khead, lkhead, isc, lisc, isczei, lisczei, ista, rw_len);
        if (*ista)
            return 0;
    }
    const char *op = rw;
    ftnlen oplen = rw_len;
    // This must follow the encoding, which looks for WWRF in rw. The caller's rw is overwritten,
    // but it may be only four characters long, too short for the new word, so op points to the
    // literal.
    if (isop(rw, rw_len, "WWRF")) {
        static const char w[] = "write";
        for (ftnlen i = 0; i < rw_len; ++i)
            rw[i] = i < 5 ? w[i] : ' ';
        op = w;
        oplen = 5;
    }
    rwb_(op, lun, number, bs, scbuf, lscbuf, head, khead, lkhead, ibbuf, libbuf, ista, oplen, bs_len);
    if (*ista == 0 && reads)
        sccon_(rw, ibbuf, libbuf, head, khead, lkhead, isc, lisc, isczei, lisczei, ista, rw_len);
    return 0;
}

} // extern "C"
