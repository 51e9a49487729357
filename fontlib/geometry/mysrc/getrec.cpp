// Address book and character record store of the Sorven record files:
// getrec_ (book operations), rwb_ (read, write, append, delete one character
// record), the unchanged test wrch_, the in-memory reorganisation linreo_ and
// the date check validate_.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>
#include <sys/stat.h>

#include "rwsfile.h"

using namespace rwsint;

namespace {

// Record numbers above 32767 are stored as negative words with an offset of 65535, not 65536:
// 40000 is stored as -25535, and -1 stands for 65534. Numbers must pass through this pair and not
// through a plain unsigned cast.
inline integer userno(integer v) { return v < 0 ? v + 65535 : v; }
inline integer storedno(integer v) { return v > 32767 ? v - 65535 : v; }
// Turns a record and word position, both counted from 1, into one word number counted from 1, so
// that distances and overlaps become simple arithmetic. posof is the inverse: word RWS_RECORD is
// still in record 1, the next one is word 1 of record 2.
inline int64_t lin(integer rec, integer wor) { return (int64_t)(rec - 1) * RWS_RECORD + wor; }
inline void posof(int64_t l, integer *rec, integer *wor)
{
    *rec = (integer)((l - 1) / RWS_RECORD + 1);
    *wor = (integer)((l - 1) % RWS_RECORD + 1);
}
inline bool before(integer r1, integer w1, integer r2, integer w2) { return r1 < r2 || (r1 == r2 && w1 < w2); }

// Consistency of the block itself; the caller's buffer holds at least hl words.
bool book(shortint *iobuf, Book *b) { return bookof(iobuf, 65535, b); }

// Entry i counts from 0 and has three words: stored number, record, word. The two words in front
// of entry 0 hold the end pointer.
shortint *entry(shortint *w, const Book &b, integer i) { return w + b.ldpos + 2 + 3 * i; }

// The end pointer names the last used data word itself, not the one after it.
int64_t endptr(shortint *w, const Book &b) { return lin(w[b.ldpos], w[b.ldpos + 1]); }

// Moves the file bytes of words [first, last] forward by shift words, from
// the back so that the overlapping ranges copy correctly; the freed words
// in front become zero.
int filemove(FILE *fp, int64_t first, int64_t last, int64_t shift)
{
    int64_t n = last - first + 1;
    if (n <= 0)
        return 0;
    const int64_t chunk = 1 << 18;
    std::vector<char> buf((size_t)std::min<int64_t>(n, chunk) * 2);
    // end is one past the words still to move. Each chunk is read whole before it is written, and
    // the write touches only words at or above from, which are already copied. The words move as
    // raw bytes, so the byte order of the file does not matter here.
    for (int64_t end = last + 1; end > first;) {
        int64_t m = std::min<int64_t>(chunk, end - first), from = end - m;
        if (fseeko(fp, (off_t)((from - 1) * 2), SEEK_SET) || fread(buf.data(), 2, (size_t)m, fp) != (size_t)m)
            return 3;
        if (fseeko(fp, (off_t)((from - 1 + shift) * 2), SEEK_SET) || fwrite(buf.data(), 2, (size_t)m, fp) != (size_t)m)
            return 4;
        end = from;
    }
    // The loop clears shift words even if fewer were moved: with n = 3 and shift = 10 it writes 3,
    // 3, 3 and 1 zeros, which also covers the gap between the old end and the new start.
    std::vector<shortint> zero((size_t)std::min(shift, n));
    for (int64_t p = first; p < first + shift;) {
        int64_t m = std::min<int64_t>((int64_t)zero.size(), first + shift - p);
        if (writewords(fp, false, p, m, zero.data()))
            return 4;
        p += m;
    }
    // Rewriting the last moved word pads the file to whole records.
    int64_t lastw = last + shift;
    shortint keep;
    if (readwords(fp, false, lastw, 1, &keep) || writewords(fp, false, lastw, 1, &keep))
        return 4;
    return fflush(fp) ? 4 : 0;
}

// Parses a stored record at src of at most avail words: its length L and the
// section lengths. 0, 3 (inconsistent) or 17 (head longer than 100 words).
int parse(const shortint *src, int64_t avail, integer *L, integer *la, integer *lb, integer *lc, integer *ld)
{
    // Each check makes the next length word readable, so their order matters. The total is 2 + la
    // + lb + lc + ld: with la = 6, lb = 2, lc = 20 and ld = 100, L is 130, the third section
    // starts at index 10 and the fourth at index 30.
    if (avail < 2)
        return 3;
    *L = getlen(src);
    if (*L < 8 || *L > avail)
        return 3;
    *la = src[2];
    if (*la < 2 || *la + 3 > *L)
        return 3;
    *lb = src[*la + 2];
    if (*lb < 1 || *la + *lb + 6 > *L)
        return 3;
    if (*la + *lb + 2 > 100)
        return 17;
    *lc = getlen(src + *la + *lb + 2);
    if (*lc < 2 || *la + *lb + 2 + *lc + 2 > *L)
        return 3;
    *ld = getlen(src + *la + *lb + 2 + *lc);
    if (*ld < 2 || *la + *lb + *lc + *ld + 2 != *L)
        return 3;
    return 0;
}

} // namespace

extern "C" {

// Works on the book in iobuf alone and does no file access. ifun picks the operation; ista is 18
// when nothing fits and 17 when a limit is reached. Record data is not moved by any of the
// operations, so a caller that changes positions must move the data itself.
int getrec_(integer *ifun, integer *number, integer *irec, integer *iwor, shortint *iobuf, integer *ipla,
            integer *ista)
{
    *ista = 0;
    Book b;
    if (!book(iobuf, &b)) {
        *ista = 18;
        return 0;
    }
    shortint *w = iobuf;
    integer num = *number;
    const bool below = num <= -32768; // "below every number"
    if (num > 32767)
        num = storedno(num);
    // -40000 lies below every user number, so a search upwards from it finds the smallest one in
    // the book.
    const integer unum = below ? -40000 : userno(num);
    integer found = -1;
    switch (*ifun) {
    case 1:
    case 3:
    case 6:
        // Only these three operations look for an exact match; if a number occurs twice, the first
        // entry counts.
        for (integer i = 0; i < b.n; ++i)
            if (entry(w, b, i)[0] == (shortint)num) {
                found = i;
                break;
            }
        break;
    default:
        break;
    }
    switch (*ifun) {
    case 1:
        if (found < 0) {
            *ista = 18;
            break;
        }
        *irec = entry(w, b, found)[1];
        *iwor = entry(w, b, found)[2];
        break;
    case 2:
    case 10: {
        // Operation 2 finds the nearest higher number, 10 the nearest lower one; the start number
        // need not exist. The comparison uses user numbers, since by stored words 40000 (-25535)
        // would come before 5.
        integer best = -1, bestu = 0;
        for (integer i = 0; i < b.n; ++i) {
            integer u = userno(entry(w, b, i)[0]);
            bool cand = *ifun == 2 ? u > unum : u < unum;
            if (cand && (best < 0 || (*ifun == 2 ? u < bestu : u > bestu))) {
                best = i;
                bestu = u;
            }
        }
        if (best < 0) {
            *ista = 18;
            break;
        }
        num = entry(w, b, best)[0];
        *irec = entry(w, b, best)[1];
        *iwor = entry(w, b, best)[2];
        break;
    }
    case 3:
        if (found >= 0) {
            entry(w, b, found)[1] = (shortint)*irec;
            entry(w, b, found)[2] = (shortint)*iwor;
            break;
        }
        // Both lengths are kept in one unsigned 16-bit word each, hence the limit.
        if (b.hl + 3 > 65535 || b.ld + 3 > 65535) {
            *ista = 17;
            break;
        }
        // The new entry goes directly behind the book and overwrites three words there. The buffer
        // length is not known here, so the caller must make sure that they exist and hold no
        // record data.
        w[b.hl] = (shortint)num;
        w[b.hl + 1] = (shortint)*irec;
        w[b.hl + 2] = (shortint)*iwor;
        w[b.la + 3] = (shortint)(b.n + 1);
        // Lengths are stored as plain 16-bit patterns, unlike record numbers: 40000 becomes -25536
        // here.
        w[b.ldpos - 1] = (shortint)(uint16_t)(b.ld + 3);
        w[0] = (shortint)(uint16_t)(b.hl + 3);
        break;
    case 4:
        w[b.ldpos] = (shortint)*irec;
        w[b.ldpos + 1] = (shortint)*iwor;
        break;
    case 5:
    case 9: {
        // Operation 5 finds the entry stored first, 9 the first one strictly behind the given
        // position. Calling 5 and then 9 with each result walks the records in storage order.
        integer best = -1;
        for (integer i = 0; i < b.n; ++i) {
            shortint *e = entry(w, b, i);
            if (*ifun == 9 && !before(*irec, *iwor, e[1], e[2]))
                continue;
            if (best < 0 || before(e[1], e[2], entry(w, b, best)[1], entry(w, b, best)[2]))
                best = i;
        }
        if (best < 0) {
            *ista = 18;
            break;
        }
        num = entry(w, b, best)[0];
        *irec = entry(w, b, best)[1];
        *iwor = entry(w, b, best)[2];
        break;
    }
    case 6: {
        if (found < 0) {
            *ista = 18;
            break;
        }
        integer hi = 0;
        for (integer i = 1; i < b.n; ++i)
            if (before(entry(w, b, hi)[1], entry(w, b, hi)[2], entry(w, b, i)[1], entry(w, b, i)[2]))
                hi = i;
        // Deleting the record stored last gives its space back: the end pointer moves to the word
        // in front of it. A record at word 1 of record 5 leaves the end at the last word of record
        // 4. Any other deleted record leaves its words behind as a gap.
        if (hi == found) {
            integer r = entry(w, b, found)[1], q = entry(w, b, found)[2] - 1;
            if (q == 0) {
                --r;
                q = RWS_RECORD;
            }
            w[b.ldpos] = (shortint)r;
            w[b.ldpos + 1] = (shortint)q;
        }
        // The later entries close up, so the book stays without holes; the freed slot at its end
        // is cleared. The book values in b are those from before the deletion.
        shortint *e = entry(w, b, found);
        memmove(e, e + 3, sizeof(shortint) * 3 * (size_t)(b.n - found - 1));
        memset(entry(w, b, b.n - 1), 0, sizeof(shortint) * 3);
        w[0] = (shortint)(uint16_t)(b.hl - 3);
        w[b.ldpos - 1] = (shortint)(uint16_t)(b.ld - 3);
        w[b.la + 3] = (shortint)(b.n - 1);
        break;
    }
    case 7:
        *irec = w[b.ldpos];
        *iwor = w[b.ldpos + 1];
        break;
    case 8: {
        if (b.n == 0 || *ipla < 1 || *ipla > RWS_RECORD) {
            *ista = 18;
            break;
        }
        // Adds p words to every stored position and to the end pointer. As p is at most one
        // record, a single carry is enough. rwb_ calls this after it has moved the data by the
        // same amount.
        integer p = *ipla;
        for (integer i = 0; i < b.n; ++i) {
            shortint *e = entry(w, b, i);
            integer q = e[2] + p;
            if (q > RWS_RECORD) {
                q -= RWS_RECORD;
                e[1] = (shortint)(e[1] + 1);
            }
            e[2] = (shortint)q;
        }
        integer q = w[b.ldpos + 1];
        if (q > RWS_RECORD - p) {
            w[b.ldpos] = (shortint)(w[b.ldpos] + 1);
            w[b.ldpos + 1] = (shortint)(q + p - RWS_RECORD);
        } else
            w[b.ldpos + 1] = (shortint)(q + p);
        break;
    }
    case 11: {
        // The result is one above the largest number in the book and above the given number. 65534
        // is the highest number that can be given out.
        integer mx = below ? 0 : unum;
        for (integer i = 0; i < b.n; ++i)
            mx = std::max(mx, userno(entry(w, b, i)[0]));
        if (mx + 1 >= 65535) {
            *ista = 17;
            break;
        }
        num = mx + 1;
        break;
    }
    default:
        break;
    }
    // Only the operations that choose a number report it, and in user form; for the others number
    // stays as it was.
    if (*ista == 0 && (*ifun == 2 || *ifun == 5 || *ifun == 9 || *ifun == 10 || *ifun == 11))
        *number = userno(num);
    return 0;
}

int validate_(shortint *idate, integer *ista)
{
    // The low five bits hold the day and the next four the month: 111 = 3 * 32 + 15 is day 15 of
    // month 3. The bits above them are not tested.
    uint16_t d = (uint16_t)*idate;
    integer day = d & 31, month = (d >> 5) & 15;
    *ista = (day >= 1 && day <= 31 && month >= 1 && month <= 12) ? 0 : 1;
    return 0;
}

// Tells rwb_ whether a WRITE can be skipped. ista is 0 when the stored record equals the arrays,
// 18 when the number is not in the book, and 1 when the record differs or cannot be compared.
int wrch_(integer *number, char *bs, shortint *iobuf, integer *liobuf, real *head, shortint *khead,
          shortint *ibbuf, integer *ista, ftnlen)
{
    integer one = 1, irec = 0, iwor = 0, num = *number, st = 0, ipla = 0;
    getrec_(&one, &num, &irec, &iwor, iobuf, &ipla, &st);
    if (st) {
        *ista = 18;
        return 0;
    }
    *ista = 1;
    Book b;
    book(iobuf, &b);
    const shortint *src;
    int64_t avail;
    // In memory mode the record lies at its book position in iobuf. In buffered mode only the area
    // behind the book can be compared, where rwb_ leaves the record it last read or wrote; no file
    // access is made.
    if (!buffered(bs)) {
        int64_t p = lin(irec, iwor), e = endptr(iobuf, b);
        if (irec < 1 || iwor < 1 || iwor > RWS_RECORD || p <= b.hl || e > *liobuf || p > e)
            return 0;
        src = iobuf + p - 1;
        avail = e - p + 1;
    } else {
        src = iobuf + b.hl;
        avail = *liobuf - b.hl;
    }
    integer L, la, lb, lc, ld;
    if (parse(src, avail, &L, &la, &lb, &lc, &ld))
        return 0;
    // The area behind the book may hold a different record, so its number is tested first.
    if (src[3] != (shortint)storedno(*number))
        return 0;
    // With equal section lengths the comparisons below stay inside the record that parse has
    // checked.
    integer hla = (integer)head[2];
    if (hla != la || (integer)head[la + 2] != lb || getlen(khead) != lc || getlen(ibbuf) != ld)
        return 0;
    char kind[2];
    memcpy(kind, iobuf + 49, 2);
    // For the kinds ZQ and SC, in either case, the head words at index 4 and 6 do not count: a
    // record that differs only there is taken as unchanged and is not written again.
    bool skipdates = ((kind[0] == 'Z' || kind[0] == 'z') && (kind[1] == 'Q' || kind[1] == 'q')) ||
                     ((kind[0] == 'S' || kind[0] == 's') && (kind[1] == 'C' || kind[1] == 'c'));
    for (integer i = 0; i < la + lb + 2; ++i) {
        if (skipdates && (i == 4 || i == 6))
            continue;
        integer v = (integer)head[i];
        if (i == 3)
            v = storedno(v);
        if ((shortint)v != src[i])
            return 0;
    }
    if (memcmp(khead, src + la + lb + 2, sizeof(shortint) * (size_t)lc) ||
        memcmp(ibbuf, src + la + lb + 2 + lc, sizeof(shortint) * (size_t)ld))
        return 0;
    *ista = 0;
    return 0;
}

// Closes the gaps left by deleted and replaced records, for a file held whole in iobuf. On return
// the book is sorted by stored number and the end pointer stands on the last word of the packed
// data.
int linreo_(shortint *iobuf, integer *ista)
{
    *ista = 0;
    Book b;
    if (!book(iobuf, &b)) {
        *ista = 3;
        return 0;
    }
    if (b.n == 0)
        return 0;
    const int64_t e = endptr(iobuf, b);
    struct Ent {
        shortint num, rec, wor;
    };
    std::vector<Ent> ents((size_t)b.n);
    for (integer i = 0; i < b.n; ++i) {
        shortint *q = entry(iobuf, b, i);
        ents[(size_t)i] = {q[0], q[1], q[2]};
        // Every entry is checked before anything moves, so an inconsistent book returns ista 3
        // with the buffer unchanged. p + 1 must lie inside the data because the length takes two
        // words.
        int64_t p = lin(q[1], q[2]);
        if (q[1] < 1 || q[2] < 1 || q[2] > RWS_RECORD || p <= b.hl || p + 1 > e ||
            p + getlen(iobuf + p - 1) - 1 > e || getlen(iobuf + p - 1) < 2) {
            *ista = 3;
            return 0;
        }
    }
    // The order is that of the signed stored words, so user numbers above 32767 come before the
    // small ones.
    std::sort(ents.begin(), ents.end(), [](const Ent &a, const Ent &c) { return a.num < c.num; });
    std::vector<size_t> order(ents.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // Records must move in storage order, lowest first; otherwise a move downwards could overwrite
    // a record that is still waiting.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t c) {
        return before(ents[a].rec, ents[a].wor, ents[c].rec, ents[c].wor);
    });
    int64_t first = lin(ents[order[0]].rec, ents[order[0]].wor);
    if (first - 1 > b.hl)
        memset(iobuf + b.hl, 0, sizeof(shortint) * (size_t)(first - 1 - b.hl));
    // The target a leaves three words free behind the book, enough for one more entry. With hl =
    // 100, words 101 to 103 stay free and the first record goes to 104.
    int64_t a = b.hl + 4, prevold = -1, prevnew = 0;
    for (size_t oi : order) {
        Ent &en = ents[oi];
        int64_t p = lin(en.rec, en.wor);
        // Entries that share a position are neighbours in this order, so the data moves once and
        // the later entries take over the new position.
        if (p == prevold) { // a second entry of the same record
            integer r, w;
            posof(prevnew, &r, &w);
            en.rec = (shortint)r;
            en.wor = (shortint)w;
            continue;
        }
        if (p < a) { // overlapping data: leave it where it is
            prevold = p;
            prevnew = p;
            a = std::max<int64_t>(a, p + getlen(iobuf + p - 1));
            continue;
        }
        integer L = getlen(iobuf + p - 1);
        // Source and target can overlap when the gap is shorter than the record, hence memmove.
        if (p > a)
            memmove(iobuf + a - 1, iobuf + p - 1, sizeof(shortint) * (size_t)L);
        prevold = p;
        prevnew = a;
        integer r, w;
        posof(a, &r, &w);
        en.rec = (shortint)r;
        en.wor = (shortint)w;
        a += L;
    }
    for (integer i = 0; i < b.n; ++i) {
        shortint *q = entry(iobuf, b, i);
        q[0] = ents[(size_t)i].num;
        q[1] = ents[(size_t)i].rec;
        q[2] = ents[(size_t)i].wor;
    }
    integer r, w;
    posof(a - 1, &r, &w);
    iobuf[b.ldpos] = (shortint)r;
    iobuf[b.ldpos + 1] = (shortint)w;
    return 0;
}

// Switches from memory mode to buffered mode: the file is saved first, and only then does bs show
// that records are now reached through the file. If saving fails, bs is not set here.
static int saveandbuffer(integer *lun, shortint *iobuf, integer *liobuf, char *bs, ftnlen bs_len)
{
    integer three = 3, st = 0;
    rws_(&three, lun, "", iobuf, liobuf, bs, &st, 0, bs_len);
    if (st)
        return st;
    bs[0] = swapped(bs) ? 'B' : 'b';
    return 0;
}

// Reads, writes or deletes one record. In memory mode the data lies in iobuf; in buffered mode
// iobuf holds the book and, behind it, one record. WRITE, NEW, APP and OVER can change the mode in
// bs when memory runs out. The book is updated in iobuf only, so in buffered mode the caller still
// has to save it.
int rwb_(const char *rw, integer *lun, integer *number, char *bs, shortint *iobuf, integer *liobuf, real *head,
         shortint *khead, integer *lkhead, shortint *ibbuf, integer *libbuf, integer *ista, ftnlen rw_len,
         ftnlen bs_len)
{
    *ista = 0;
    Book b;
    if (*lun < 1 || *lun > 99 || !bookof(iobuf, *liobuf, &b)) {
        *ista = 3;
        return 0;
    }
    integer st = 0, irec = 0, iwor = 0, ipla = 0;
    const bool rd = isop(rw, rw_len, "READ"), nx = isop(rw, rw_len, "NEXT"), pv = isop(rw, rw_len, "PREV");
    if (rd || nx || pv) {
        integer num = *number, fn = rd ? 1 : nx ? 2 : 10;
        // As a start value -1 means "from the beginning" here. Passed on unchanged it would stand
        // for number 65534, and NEXT would find nothing.
        if ((nx || pv) && num == -1)
            num = -33000;
        getrec_(&fn, &num, &irec, &iwor, iobuf, &ipla, &st);
        if (st) {
            *ista = 18;
            return 0;
        }
        const shortint *src;
        int64_t avail;
        int64_t p = lin(irec, iwor);
        if (irec < 1 || iwor < 1 || iwor > RWS_RECORD || p <= b.hl) {
            *ista = 3;
            return 0;
        }
        if (!buffered(bs)) {
            int64_t e = endptr(iobuf, b);
            if (e > *liobuf || p > e) {
                *ista = 3;
                return 0;
            }
            src = iobuf + p - 1;
            avail = e - p + 1;
        } else {
            // The two length words are read first, so that the room behind the book is known to be
            // enough before the whole record is read.
            shortint lw[2];
            FILE *fp = fp_rwsrwb[*lun];
            if (readwords(fp, swapped(bs), p, 2, lw)) {
                *ista = 3;
                return 0;
            }
            integer L = getlen(lw);
            if ((int64_t)b.hl + L > *liobuf) {
                *ista = 17;
                return 0;
            }
            if (readwords(fp, swapped(bs), p, L, iobuf + b.hl)) {
                *ista = 3;
                return 0;
            }
            src = iobuf + b.hl;
            avail = L;
        }
        integer L, la, lb, lc, ld;
        st = parse(src, avail, &L, &la, &lb, &lc, &ld);
        if (st) {
            *ista = st;
            return 0;
        }
        for (integer i = 0; i < la + lb + 2; ++i)
            head[i] = (real)src[i];
        // The caller gets the number in user form: a stored -25535 becomes 40000.
        if (head[3] < 0)
            head[3] += 65535;
        // head is already filled when this fails, but number still has its old value.
        if (lc > *lkhead || ld > *libbuf) {
            *ista = 17;
            return 0;
        }
        memcpy(khead, src + la + lb + 2, sizeof(shortint) * (size_t)lc);
        memcpy(ibbuf, src + la + lb + 2 + lc, sizeof(shortint) * (size_t)ld);
        *number = num;
        return 0;
    }
    if (isop(rw, rw_len, "DEL")) {
        // Deleting changes the book only; the words of the record stay where they are.
        integer six = 6, num = *number;
        getrec_(&six, &num, &irec, &iwor, iobuf, &ipla, &st);
        *ista = st;
        return 0;
    }
    const bool wr = isop(rw, rw_len, "WRITE"), nw = isop(rw, rw_len, "NEW"), ap = isop(rw, rw_len, "APP"),
               ov = isop(rw, rw_len, "OVER");
    if (!(wr || nw || ap || ov))
        return 0;
    // The arrays to store must agree with each other before anything moves.
    integer la = (integer)head[0 + 2];
    if (la < 2 || la + 3 > 100) {
        *ista = 17;
        return 0;
    }
    integer lb = (integer)head[la + 2];
    if (lb < 1 || la + lb + 2 > 100) {
        *ista = 17;
        return 0;
    }
    integer lc = getlen(khead), ld = getlen(ibbuf);
    if (lc < 2 || ld < 2 || lc > *lkhead || ld > *libbuf) {
        *ista = 17;
        return 0;
    }
    // The caller must have set the total length in the first two words of head; it has to match
    // the sum of the sections.
    integer L = (integer)head[0] * RWS_RECORD + (integer)head[1];
    if (L != la + lb + 2 + lc + ld) {
        *ista = 3;
        return 0;
    }
    // -1 means that no test was made. 0 ends the call without writing, and 18 saves the second
    // search further down.
    integer wst = -1;
    if (wr) {
        wrch_(number, bs, iobuf, liobuf, head, khead, ibbuf, &wst, bs_len);
        if (wst == 0)
            return 0;
    }
    integer num = *number;
    // Brings large numbers into the range used in the book: 40000 stays 40000, while 65535 is
    // stored as 0 and so becomes 0.
    if (num > 32767)
        num = userno(storedno(num));
    if (ap) {
        integer eleven = 11;
        getrec_(&eleven, &num, &irec, &iwor, iobuf, &ipla, &st);
        if (st) {
            *ista = st;
            return 0;
        }
    }
    if (num < 0 || num > 65534) {
        *ista = 17;
        return 0;
    }
    head[3] = (real)num;
    bool found = false;
    if (wst != 18) { // the unchanged test has looked already
        integer one = 1, probe = num;
        getrec_(&one, &probe, &irec, &iwor, iobuf, &ipla, &st);
        found = st == 0;
    }
    if (found && nw) {
        *ista = 19;
        return 0;
    }
    if (!found) {
        if (b.hl + 3 >= 65536 || b.hl + 3 > *liobuf) {
            *ista = 17;
            return 0;
        }
        // A new entry needs the three words behind the book. If the first record starts there, all
        // data has to move back before the entry can be written.
        integer five = 5, fnum = 0, frec = 0, fwor = 0;
        getrec_(&five, &fnum, &frec, &fwor, iobuf, &ipla, &st);
        int64_t first = lin(frec, fwor);
        if (st == 0 && first <= b.hl + 3) {
            int64_t shift = RWS_RECORD, e = endptr(iobuf, b);
            if (!buffered(bs) && shift > 65536 - b.hl)
                shift = 65536 - b.hl;
            if (first <= b.hl || e < first) {
                *ista = 3;
                return 0;
            }
            // The move is done in memory when the shifted data still fits. Otherwise the file is
            // saved, the mode changes to buffered and the move takes place in the file.
            if (!buffered(bs) && e + shift <= *liobuf) {
                memmove(iobuf + first - 1 + shift, iobuf + first - 1, sizeof(shortint) * (size_t)(e - first + 1));
                memset(iobuf + first - 1, 0, sizeof(shortint) * (size_t)shift);
            } else {
                if (!buffered(bs)) {
                    st = saveandbuffer(lun, iobuf, liobuf, bs, bs_len);
                    if (st) {
                        *ista = st;
                        return 0;
                    }
                }
                st = filemove(fp_rwsrwb[*lun], first, e, shift);
                if (st) {
                    *ista = st;
                    return 0;
                }
                // Clears the area behind the book, so that wrch_ cannot take old contents for the
                // current record.
                memset(iobuf + b.hl, 0, sizeof(shortint) * (size_t)(*liobuf - b.hl));
            }
            // The data has moved; now the book positions and the end pointer follow by the same
            // shift.
            integer eight = 8, pl = (integer)shift;
            getrec_(&eight, &fnum, &frec, &fwor, iobuf, &pl, &st);
        }
    }
    bookof(iobuf, *liobuf, &b);
    int64_t s = 0;
    // In memory mode the first pass packs the data if the record does not fit behind the end
    // pointer, and the second pass tests again with the new end. If it still does not fit, the
    // file is saved and the record goes out through buffered mode.
    for (int pass = 0; pass < 2; ++pass) {
        integer r = iobuf[b.ldpos], w = iobuf[b.ldpos + 1];
        s = w >= RWS_RECORD ? (int64_t)r * RWS_RECORD + 1 : lin(r, w) + 1;
        if (buffered(bs) || s + L - 1 <= *liobuf)
            break;
        if (pass == 0) {
            linreo_(iobuf, &st);
            continue;
        }
        st = saveandbuffer(lun, iobuf, liobuf, bs, bs_len);
        if (st) {
            *ista = st;
            return 0;
        }
    }
    // The record is always stored behind the end of the data, even when it replaces an old one;
    // the old words become a gap. In buffered mode it is put together behind the book and written
    // from there.
    shortint *dst = buffered(bs) ? iobuf + b.hl : iobuf + s - 1;
    if ((buffered(bs) ? (int64_t)b.hl + L : s + L - 1) > *liobuf) {
        *ista = 17;
        return 0;
    }
    // From here on head holds the stored form and keeps it after the return; wrch_ accepts both
    // forms.
    head[3] = (real)storedno(num);
    for (integer i = 0; i < la + lb + 2; ++i)
        dst[i] = (shortint)(integer)head[i];
    memcpy(dst + la + lb + 2, khead, sizeof(shortint) * (size_t)lc);
    memcpy(dst + la + lb + 2 + lc, ibbuf, sizeof(shortint) * (size_t)ld);
    // The file write comes before the changes to the end pointer and the entry, so if it fails the
    // book still points to the old record.
    if (buffered(bs) && writewords(fp_rwsrwb[*lun], swapped(bs), s, L, dst)) {
        *ista = 4;
        return 0;
    }
    integer four = 4, three = 3, er, ew, sr, sw;
    posof(s + L - 1, &er, &ew);
    posof(s, &sr, &sw);
    getrec_(&four, &num, &er, &ew, iobuf, &ipla, &st);
    if (found)
        getrec_(&three, &num, &sr, &sw, iobuf, &ipla, &st);
    else { // a new entry at the end of the book (room checked above)
        // This must follow the file write: in buffered mode the new entry lands on the first three
        // words of dst.
        bookof(iobuf, *liobuf, &b);
        iobuf[b.hl] = (shortint)storedno(num);
        iobuf[b.hl + 1] = (shortint)sr;
        iobuf[b.hl + 2] = (shortint)sw;
        iobuf[b.la + 3] = (shortint)(b.n + 1);
        iobuf[b.ldpos - 1] = (shortint)(uint16_t)(b.ld + 3);
        iobuf[0] = (shortint)(uint16_t)(b.hl + 3);
    }
    *number = num;
    return 0;
}

} // extern "C"
