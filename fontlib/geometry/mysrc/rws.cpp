// Sorven record files: the record engine rws_ (open, create, save, close on
// one of 99 units), the header-block builders, the date and the record I/O.
#include "rwsfile.h"

#include <cctype>
#include <cmath>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "lib_save.h"
#include "ttmessage.h"

// Indexed by unit number, from 1. A slot is null, an open stream owned by this table, or
// rws_container_marker(), which must not be given to fclose.
FILE *fp_rwsrwb[RWS_UNITS] = {};

namespace {

std::string g_names[RWS_UNITS];
bool g_readonly[RWS_UNITS];

shortint swap16(shortint v)
{
    // Unsigned, so that the right shift brings in no sign bits: 0x3700 becomes 0x0037, which is
    // 55.
    uint16_t u = (uint16_t)v;
    return (shortint)(uint16_t)((u >> 8) | (u << 8));
}

// Trailing blanks and NULs dropped; false when more than 255 characters remain.
bool fortname(const char *name, ftnlen len, std::string *out)
{
    if (!name || len < 0)
        return false;
    ftnlen n = 0;
    // Stops at the first NUL, then strips blanks from the end only, so blanks inside a path
    // survive. An empty name is a failure too.
    while (n < len && name[n])
        ++n;
    while (n > 0 && name[n - 1] == ' ')
        --n;
    if (n > 255 || n == 0)
        return false;
    out->assign(name, (size_t)n);
    return true;
}

void setbs(char *bs, ftnlen len, char c)
{
    if (bs && len > 0)
        bs[0] = c;
}

// Swaps words [from, to) of a record image except words 4-50 of record 1.
void swaprecord(shortint *w, int64_t firstword, int64_t count)
{
    // firstword is the 1-based file position of w[0]. Words 4 to 50 hold the text that headerblock
    // puts there, which is a byte sequence and has no word order to correct.
    for (int64_t i = 0; i < count; ++i) {
        int64_t lin = firstword + i;
        if (lin >= 4 && lin <= 50)
            continue;
        w[i] = swap16(w[i]);
    }
}

int64_t filesize(FILE *fp)
{
    struct stat st;
    if (fstat(fileno(fp), &st) != 0)
        return -1;
    return (int64_t)st.st_size;
}

// Writes the first nwords words of iobuf as whole records into a new file
// beside name and renames it over name; the unit's stream is reopened on it.
int savewhole(integer lun, const shortint *iobuf, int64_t nwords, bool swap)
{
    LIB_Save_File out(g_names[lun]);
    if (!out.Open()) {
        ttSaveFailure(out);
        return 4;
    }
    int64_t nrec = (nwords + RWS_RECORD - 1) / RWS_RECORD;
    if (nrec < 1)
        nrec = 1;
    shortint rec[RWS_RECORD];
    bool ok = true;
    for (int64_t r = 0; r < nrec && ok; ++r) {
        memset(rec, 0, sizeof rec);
        int64_t from = r * RWS_RECORD, n = nwords - from;
        if (n > RWS_RECORD)
            n = RWS_RECORD;
        if (n > 0)
            memcpy(rec, iobuf + from, (size_t)n * 2);
        if (swap)
            swaprecord(rec, from + 1, RWS_RECORD);
        ok = fwrite(rec, 2, RWS_RECORD, out.File()) == (size_t)RWS_RECORD;
    }
    if (!ok)
        out.Fail(EIO);
    FILE *fresh = out.Commit_Keep_Open();
    if (!fresh) {
        ttSaveFailure(out);
        return 4;
    }
    // The old stream is closed only once the new file is in hand, so a failed save leaves the unit
    // on its previous stream.
    if (fp_rwsrwb[lun] && fp_rwsrwb[lun] != rws_container_marker())
        fclose(fp_rwsrwb[lun]);
    fp_rwsrwb[lun] = fresh;
    return 0;
}

} // namespace

namespace rwsint {

// Compares only the first letters, so blank padding after the word does not matter. op must be
// given in capitals, as only rw is converted.
bool isop(const char *rw, ftnlen len, const char *op)
{
    size_t n = strlen(op);
    if (!rw || len < (ftnlen)n)
        return false;
    for (size_t i = 0; i < n; ++i)
        if (toupper((unsigned char)rw[i]) != op[i])
            return false;
    return true;
}

bool isread(const char *rw, ftnlen len)
{
    return isop(rw, len, "READ") || isop(rw, len, "NEXT") || isop(rw, len, "PREV");
}

bool iswrite(const char *rw, ftnlen len)
{
    return isop(rw, len, "WRITE") || isop(rw, len, "NEW") || isop(rw, len, "APP") || isop(rw, len, "OVER") ||
           isop(rw, len, "WWRF");
}

// Reads the two block lengths that the head carries itself and keeps the words the codecs use
// inside its 100. la = 3 and lb = 12 pass, as 3 + 14 and 3 + 12 + 2 are both 17.
bool headok(const real *head, integer *la, integer *lb)
{
    if (!std::isfinite(head[2]))
        return false;
    *la = (integer)head[2];
    if (*la < 2 || *la + 14 > 100 || !std::isfinite(head[*la + 2]))
        return false;
    *lb = (integer)head[*la + 2];
    return *lb >= 1 && *la + *lb + 2 <= 100;
}

int readwords(FILE *fp, bool swap, int64_t pos, int64_t count, shortint *dst)
{
    // A negative count succeeds as well; rws_ relies on this when the data ends within record 1
    // and nothing is left to read.
    if (count <= 0)
        return 0;
    if (!fp || pos < 1 || fseeko(fp, (off_t)((pos - 1) * 2), SEEK_SET) != 0)
        return 1;
    if (fread(dst, 2, (size_t)count, fp) != (size_t)count)
        return 1;
    if (swap)
        swaprecord(dst, pos, count);
    return 0;
}

int writewords(FILE *fp, bool swap, int64_t pos, int64_t count, const shortint *src)
{
    if (count <= 0)
        return 0;
    if (!fp || pos < 1 || fseeko(fp, (off_t)((pos - 1) * 2), SEEK_SET) != 0)
        return 1;
    // src must keep its byte order, so swapping is done on copies of up to 4096 words, each passed
    // with its own file position for swaprecord.
    shortint tmp[4096];
    for (int64_t done = 0; done < count;) {
        int64_t n = count - done;
        if (n > (int64_t)(sizeof tmp / 2))
            n = sizeof tmp / 2;
        memcpy(tmp, src + done, (size_t)n * 2);
        if (swap)
            swaprecord(tmp, pos + done, n);
        if (fwrite(tmp, 2, (size_t)n, fp) != (size_t)n)
            return 1;
        done += n;
    }
    // Files always hold whole records.
    if (fflush(fp) != 0)
        return 1;
    // Only a write that reaches the end of the file can leave a partial record. Ten words put into
    // an empty file make 20 bytes, and RWS_RECORD * 2 - 20 zero bytes follow. The flush comes
    // first because fstat does not see data still held by the stream.
    int64_t end = (pos - 1 + count) * 2, size = filesize(fp);
    if (size >= 0 && end >= size && size % (RWS_RECORD * 2) != 0) {
        int64_t pad = RWS_RECORD * 2 - size % (RWS_RECORD * 2);
        static const char zeros[RWS_RECORD * 2] = {};
        if (fseeko(fp, (off_t)size, SEEK_SET) != 0 || fwrite(zeros, 1, (size_t)pad, fp) != (size_t)pad)
            return 1;
    }
    return 0;
}

// Follows the chain of lengths: la, lb and lc lead to ldpos, the 1-based place of ld. ld counts
// itself, the two words of the end pointer and three words per entry. A fresh block has la 55, lb
// 12, lc 1, so ldpos = 70, ld = 3, n = 0 and 70 + 3 - 1 = 72 = hl; one entry makes ld 6 and hl 75.
bool bookof(const shortint *w, integer avail, Book *b)
{
    if (!w || avail < 60)
        return false;
    b->hl = (uint16_t)w[0];
    b->la = w[1];
    if (b->la != 55 || b->hl > avail)
        return false;
    b->lb = w[b->la + 1];
    if (b->lb < 1 || b->la + b->lb + 2 > avail)
        return false;
    b->lc = w[b->la + b->lb + 1];
    if (b->lc < 1)
        return false;
    b->ldpos = b->la + b->lb + b->lc + 2;
    if (b->ldpos + 2 > RWS_RECORD || b->ldpos + 2 > b->hl)
        return false;
    b->ld = (uint16_t)w[b->ldpos - 1];
    if (b->ld < 3 || (b->ld - 3) % 3 != 0 || b->ldpos + b->ld - 1 != b->hl)
        return false;
    b->n = (b->ld - 3) / 3;
    return true;
}

const char *unitname(integer lun)
{
    return lun >= 1 && lun < RWS_UNITS ? g_names[lun].c_str() : "";
}

} // namespace rwsint

using namespace rwsint;

extern "C" {

FILE *rws_container_marker(void)
{
    // Only the address counts: it is not null and differs from that of a real stream, so it can be
    // compared but not used for I/O.
    static char marker;
    return reinterpret_cast<FILE *>(&marker);
}

int rws_unit_readonly(integer lun)
{
    return lun >= 1 && lun < RWS_UNITS && g_readonly[lun] ? 1 : 0;
}

void rws_reset(void)
{
    for (int i = 0; i < RWS_UNITS; ++i) {
        if (fp_rwsrwb[i] && fp_rwsrwb[i] != rws_container_marker())
            fclose(fp_rwsrwb[i]);
        fp_rwsrwb[i] = nullptr;
        g_names[i].clear();
        g_readonly[i] = false;
    }
}

int datum_(integer *iday, integer *imonth, integer *iyear)
{
    time_t t = time(nullptr);
    struct tm tm;
    if (t == (time_t)-1 || !localtime_r(&t, &tm)) {
        *iday = 1;
        *imonth = 1;
        *iyear = 1900;
        return 0;
    }
    *iday = tm.tm_mday;
    *imonth = tm.tm_mon + 1;
    *iyear = tm.tm_year + 1900;
    return 0;
}

int rwswap_(integer *ila, shortint *iarr)
{
    for (integer i = 0; i < *ila; ++i)
        iarr[i] = swap16(iarr[i]);
    return 0;
}

int rwreadneu_(FILE **fp, integer *irec, integer *readlen, shortint *buf, char *bs,
               integer *ios, integer *ista, ftnlen)
{
    (void)ios;
    *ista = 0;
    // Records count from 1, so record 2 starts at word RWS_RECORD + 1. A short read gives status 1
    // too.
    if (!fp || *irec < 1 || *readlen < 0 || *readlen > RWS_RECORD ||
        readwords(*fp, swapped(bs), (int64_t)(*irec - 1) * RWS_RECORD + 1, *readlen, buf))
        *ista = 1;
    return 0;
}

int rwwrite_(FILE **fp, integer *irec, shortint *buf, char *bs, integer *ios, integer *ista, ftnlen)
{
    (void)ios;
    *ista = 0;
    if (!fp || *irec < 1 || writewords(*fp, swapped(bs), (int64_t)(*irec - 1) * RWS_RECORD + 1, RWS_RECORD, buf))
        *ista = 1;
    return 0;
}

// Lays out a header block without entries that bookof accepts. It fills 72 words of w, or 79 when
// lb is 19, and the caller must provide that room.
static void headerblock(shortint *w, const char *schr, ftnlen schr_len, const char *ext, ftnlen ext_len,
                        bool allow19)
{
    char e[2] = {' ', ' '};
    for (ftnlen i = 0; i < 2 && i < ext_len && ext[i]; ++i)
        e[i] = ext[i];
    std::string s;
    for (ftnlen i = 0; i < schr_len && schr[i]; ++i)
        s += schr[i];
    s += '.';
    s += std::string(e, 2);
    // The cut to 14 characters comes before the blanks are taken out, so a long name can lose its
    // extension. testwrite and zq give testwrite.zq plus two blanks.
    s.resize(14, ' ');
    std::string t;
    for (char c : s)
        if (c != ' ')
            t += c;
    t.resize(14, ' ');
    integer lb = 12;
    if (allow19) {
        static const char *const k19[] = {"SC", "BI", "SN", "GS", "G1", "G2", "G3", "G4",
                                          "G5", "VC", "VS", "V1", "VE"};
        // Both letters must be in the same case: SC and sc match, Sc does not.
        for (const char *k : k19) {
            bool up = e[0] == k[0] && e[1] == k[1];
            bool lo = e[0] == tolower((unsigned char)k[0]) && e[1] == tolower((unsigned char)k[1]);
            if (up || lo)
                lb = 19;
        }
    }
    const integer la = 55, hl = la + lb + 5;
    memset(w, 0, sizeof(shortint) * (size_t)hl);
    w[0] = (shortint)hl;
    w[1] = (shortint)la;
    // The 14, 78 and 2 bytes fill words 4 to 50 exactly, the range swaprecord leaves alone.
    memcpy(reinterpret_cast<char *>(w + 3), t.data(), 14);
    memset(reinterpret_cast<char *>(w + 10), ' ', 78);
    memcpy(reinterpret_cast<char *>(w + 49), e, 2);
    integer d, m, y;
    datum_(&d, &m, &y);
    // Sets two dates; function 3 of rws_ later renews only the second, in words 54 to 56.
    w[50] = w[53] = (shortint)d;
    w[51] = w[54] = (shortint)m;
    w[52] = w[55] = (shortint)y;
    w[la + 1] = (shortint)lb;
    w[la + 2] = 1;
    w[la + lb + 1] = 1;
    w[la + lb + 2] = 3;
    w[la + lb + 3] = 1;
    w[la + lb + 4] = 1024;
}

int initth_(shortint *iobuf, const char *schr, const char *ext, ftnlen schr_len, ftnlen ext_len)
{
    headerblock(iobuf, schr, schr_len, ext, ext_len, true);
    return 0;
}

int fthzq_(shortint *zqbuf, const char *schr, const char *ext, integer *nutz, ftnlen schr_len, ftnlen ext_len)
{
    (void)nutz;
    headerblock(zqbuf, schr, schr_len, ext, ext_len, false);
    return 0;
}

// Function 1 opens for reading and writing, 4 for reading only, 2 creates, 3 saves iobuf and 5
// closes without saving; *ista stays 0 on success. Functions 1 and 4 load at least the header
// block into iobuf, and 3 expects a complete one there.
int rws_(integer *ifun, integer *lun, const char *name, shortint *iobuf, integer *liobuf, char *bs,
         integer *ista, ftnlen name_len, ftnlen bs_len)
{
    *ista = 0;
    const integer u = *lun;
    if (u < 1 || u > 99) {
        *ista = 5;
        return 0;
    }
    if (*liobuf < RWS_RECORD) {
        *ista = 17;
        return 0;
    }
    std::string fn;
    const int f = *ifun;
    if (f == 1 || f == 4) {
        if (!fortname(name, name_len, &fn) || access(fn.c_str(), F_OK) != 0) {
            *ista = 2;
            return 0;
        }
        if (access(fn.c_str(), R_OK) != 0 || (f == 1 && access(fn.c_str(), W_OK) != 0)) {
            *ista = 1;
            return 0;
        }
        FILE *fp = fopen(fn.c_str(), f == 1 ? "r+b" : "rb");
        if (!fp) {
            *ista = 2;
            return 0;
        }
        // The unit is taken over before the contents are checked, so after a status 3 or 17 from
        // the tests below it still holds the opened file.
        if (fp_rwsrwb[u] && fp_rwsrwb[u] != rws_container_marker())
            fclose(fp_rwsrwb[u]);
        fp_rwsrwb[u] = fp;
        g_names[u] = fn;
        g_readonly[u] = f == 4;
        if (fread(iobuf, 2, RWS_RECORD, fp) != (size_t)RWS_RECORD) {
            *ista = 3;
            return 0;
        }
        bool swap = false;
        // 0x3700 is 55 with its bytes exchanged, which shows that the file has the other byte
        // order.
        if (iobuf[1] == 0x3700) {
            swap = true;
            swaprecord(iobuf, 1, RWS_RECORD);
        }
        Book b;
        // The fixed part of the block and the end pointer lie in record 1.
        integer hl = (uint16_t)iobuf[0];
        if (iobuf[1] != 55 || hl < 60) {
            *ista = 3;
            return 0;
        }
        integer la = 55, lb = iobuf[la + 1];
        // lc is read only if lb keeps its index inside record 1; otherwise -1 makes the next test
        // fail.
        integer lc = (lb >= 1 && la + lb + 2 <= RWS_RECORD) ? iobuf[la + lb + 1] : -1;
        if (lb < 1 || lc < 1 || la + lb + lc + 4 > RWS_RECORD) {
            *ista = 3;
            return 0;
        }
        integer ldpos = la + lb + lc + 2;
        integer ihirec = iobuf[ldpos], ihiwor = iobuf[ldpos + 1];
        int64_t fsize = filesize(fp);
        // Position of the last used word: record 3, word 10 gives 2 * RWS_RECORD + 10.
        int64_t endlin = (int64_t)(ihirec - 1) * RWS_RECORD + ihiwor;
        if (ihirec < 1 || ihiwor < 1 || ihiwor > RWS_RECORD || endlin * 2 > fsize) {
            *ista = 3;
            return 0;
        }
        bool wantbuf = bs_len > 0 && (bs[0] == 'b' || bs[0] == 'B');
        // The whole file is loaded when it fits and the caller did not ask for buffered mode;
        // otherwise only the header block is sure to be in iobuf. bs reports the choice as s or b,
        // in capitals for a swapped file.
        if ((int64_t)ihirec * RWS_RECORD < *liobuf && !wantbuf) {
            if (readwords(fp, swap, RWS_RECORD + 1, endlin - RWS_RECORD, iobuf + RWS_RECORD)) {
                *ista = 3;
                return 0;
            }
            // Record 1 is in memory in full even if the data ends earlier, hence the minimum; hl
            // must still stay within endlin.
            if (!bookof(iobuf, (integer)(endlin < RWS_RECORD ? RWS_RECORD : endlin), &b) || b.hl > endlin) {
                *ista = 3;
                return 0;
            }
            setbs(bs, bs_len, swap ? 'S' : 's');
        } else {
            if (hl > *liobuf) {
                *ista = 17;
                return 0;
            }
            if ((int64_t)hl * 2 > fsize || readwords(fp, swap, RWS_RECORD + 1, hl - RWS_RECORD, iobuf + RWS_RECORD)) {
                *ista = 3;
                return 0;
            }
            if (!bookof(iobuf, hl, &b)) {
                *ista = 3;
                return 0;
            }
            setbs(bs, bs_len, swap ? 'B' : 'b');
        }
        return 0;
    }
    if (f == 2) {
        if (!fortname(name, name_len, &fn)) {
            *ista = 5;
            return 0;
        }
        // Empties an existing file at once. The header block is not written here: the caller
        // builds it in iobuf and saves it with function 3.
        FILE *fp = fopen(fn.c_str(), "w+b");
        if (!fp) {
            *ista = 5;
            return 0;
        }
        if (fp_rwsrwb[u] && fp_rwsrwb[u] != rws_container_marker())
            fclose(fp_rwsrwb[u]);
        fp_rwsrwb[u] = fp;
        g_names[u] = fn;
        g_readonly[u] = false;
        setbs(bs, bs_len, 's');
        return 0;
    }
    if (f == 3) {
        FILE *fp = fp_rwsrwb[u];
        Book b;
        if (!fp || g_readonly[u] || !bookof(iobuf, *liobuf, &b)) {
            *ista = 4;
            return 0;
        }
        integer d, m, y;
        datum_(&d, &m, &y);
        iobuf[53] = (shortint)d;
        iobuf[54] = (shortint)m;
        iobuf[55] = (shortint)y;
        iobuf[58] = (shortint)b.n;
        integer ihirec = iobuf[b.ldpos], ihiwor = iobuf[b.ldpos + 1];
        const bool swap = swapped(bs);
        if (!buffered(bs)) {
            // Checked against *liobuf before savewhole, which reads this many words from iobuf.
            int64_t nwords = (int64_t)(ihirec - 1) * RWS_RECORD + ihiwor;
            if (ihirec < 1 || ihiwor < 1 || ihiwor > RWS_RECORD || nwords > *liobuf) {
                *ista = 4;
                return 0;
            }
            *ista = savewhole(u, iobuf, nwords, swap);
            return 0;
        }
        // Buffered mode: the header block is rewritten in place; character
        // records written earlier share its last record and stay.
        if (writewords(fp, swap, 1, b.hl, iobuf) || fflush(fp) != 0)
            *ista = 4;
        return 0;
    }
    if (f == 5) {
        if (fp_rwsrwb[u] && fp_rwsrwb[u] != rws_container_marker())
            fclose(fp_rwsrwb[u]);
        fp_rwsrwb[u] = nullptr;
        g_names[u].clear();
        g_readonly[u] = false;
        return 0;
    }
    *ista = 2;
    // Other function codes only report on the name: 1 if the file exists but cannot be read,
    // otherwise 2.
    if (fortname(name, name_len, &fn) && access(fn.c_str(), F_OK) == 0 && access(fn.c_str(), R_OK) != 0)
        *ista = 1;
    return 0;
}

} // extern "C"
