// Sorven outline record files (.be, .zq, .qq, .sc): fixed records of 2048
// 16-bit words, a header block with the font's data and an address book of
// the characters, then the character records.
//
// Numeric-library conventions: every argument by reference, word numbers
// 1-based, the status through the last integer argument; character arguments
// carry their length in a trailing by-value argument (f2c style). The routines
// keep their working values in static storage: not reentrant, one thread.
//
// Record files are outside input: every reader checks the header block, the
// address book, the end pointer and each record's section lengths against
// the file and the caller's buffers before it uses them (status 3 for
// inconsistent data, 17 when a buffer is too small).
//
// Files: `rwsfile.h` the Sorven record files (.be .zq .qq .sc): the record engine `rws_` (rws.cpp),
// address book and record store `getrec_` `rwb_` `wrch_` `linreo_` (getrec.cpp), the codecs
// `rwbzq_` (ZQ, RO, SB), `rwbbe_` (BE, QQ) and `rwbsc_` (scanlines). Record files
// (`mysrc/rwsfile.h`) are opened by unit number (1-99, the table `fp_rwsrwb`) in whole-file mode
// (the file in the caller's buffer) or buffered mode; statuses are small integers (3 damaged, 17
// too small, 18 not found).
#pragma once

#include <cstdint>
#include <cstdio>

#include "zqkern.h"

typedef int32_t ftnlen;

// Open files by unit number (units 1 to 99 are usable).
constexpr int RWS_UNITS = 100;
extern "C" FILE *fp_rwsrwb[RWS_UNITS];

// Words per record, and the start of the first character in a new file.
constexpr integer RWS_RECORD = 2048;

extern "C" {

// Record engine. ifun 1 open for update, 2 create (bs becomes "s"), 3 save,
// 4 open read-only, 5 close. bs in/out: "s" whole-file mode, "b" buffered
// mode, upper case for a file of the other byte order. ista: 0, 1 not
// readable / not writable, 2 missing or cannot be opened (also a name over
// 255 characters), 3 read failed or damaged header, 4 write failed, 5 unit
// outside 1..99 or cannot create, 17 buffer too small.
int rws_(integer *ifun, integer *lun, const char *name, shortint *iobuf, integer *liobuf,
         char *bs, integer *ista, ftnlen name_len, ftnlen bs_len);

// Header block of a new file named schr (up to 10 characters) of kind ext.
int initth_(shortint *iobuf, const char *schr, const char *ext, ftnlen schr_len, ftnlen ext_len);
// The same with lb 12 whatever the kind (nutz not used).
int fthzq_(shortint *zqbuf, const char *schr, const char *ext, integer *nutz, ftnlen schr_len,
           ftnlen ext_len);
// Today's local date; 1, 1, 1900 when it cannot be had.
int datum_(integer *iday, integer *imonth, integer *iyear);

// First readlen words of record irec into buf, swapped for bs "B"/"S" (words
// 4-50 of record 1 kept as bytes). ista 0, or 1 on a failed seek or short read.
int rwreadneu_(FILE **fp, integer *irec, integer *readlen, shortint *buf, char *bs,
               integer *ios, integer *ista, ftnlen bs_len);
// Writes 2048 words from buf as record irec in the file's byte order; buf is
// left unchanged. ista 0, or 1 on failure.
int rwwrite_(FILE **fp, integer *irec, shortint *buf, char *bs, integer *ios, integer *ista,
             ftnlen bs_len);
// Swaps the bytes of the first ila words.
int rwswap_(integer *ila, shortint *iarr);

// Address book of the header block in iobuf (number in user form, 0..65534).
// ifun 1 find, 2 next by number, 3 set or append, 4 set end pointer, 5 first
// in file order, 6 delete, 7 read end pointer, 8 move everything by ipla
// words, 9 next in file order after (irec, iwor), 10 previous by number,
// 11 next free number. ista 0, 17 full or numbers exhausted, 18 not found.
int getrec_(integer *ifun, integer *number, integer *irec, integer *iwor, shortint *iobuf,
            integer *ipla, integer *ista);

// One character record: rw "READ", "NEXT", "PREV", "DEL", "WRITE", "NEW",
// "APP" or "OVER" (either case). head float words 1..la+lb+2 (at most 100),
// khead lc words (capacity lkhead), ibbuf ld words (capacity libbuf).
// ista 0, 3 read failed or lengths disagree, 4 write failed, 17 full or too
// small, 18 no such character, 19 (NEW) exists.
int rwb_(const char *rw, integer *lun, integer *number, char *bs, shortint *iobuf, integer *liobuf,
         real *head, shortint *khead, integer *lkhead, shortint *ibbuf, integer *libbuf,
         integer *ista, ftnlen rw_len, ftnlen bs_len);
// Unchanged test against the stored character: ista 0 equal, 1 different,
// 18 not in the book. liobuf bounds the stored image.
int wrch_(integer *number, char *bs, shortint *iobuf, integer *liobuf, real *head,
          shortint *khead, shortint *ibbuf, integer *ista, ftnlen bs_len);
// Reorganises a file held whole in iobuf: book sorted, dead space removed.
int linreo_(shortint *iobuf, integer *ista);
// Packed date word (day bits 0-4, month 5-8, year-1980 9-15): ista 0 or 1.
int validate_(shortint *idate, integer *ista);

// Codecs around rwb_ for the kinds ZQ, RO, SB (rwbzq_) and BE, QQ (rwbbe_).
int rwbzq_(const char *rw, integer *lun, integer *number, char *bs, const char *ext,
           shortint *zqbuf, integer *lzqbuf, real *head, shortint *khead, integer *lkhead,
           shortint *ibbuf, integer *libbuf, shortint *k, real *x, real *y, integer *lkxy,
           integer *ista, ftnlen rw_len, ftnlen bs_len, ftnlen ext_len);
int rwbbe_(const char *rw, integer *lun, integer *number, char *bs, const char *ext3,
           integer *nrlx, shortint *cbbuf, integer *lcbbuf, real *head, shortint *khead,
           integer *lkhead, shortint *ibbuf, integer *libbuf, shortint *k, real *x, real *y,
           integer *lkxyn, integer *ista, ftnlen rw_len, ftnlen bs_len, ftnlen ext3_len);
// Encode for WRITE/NEW (ZQ also APP), decode otherwise.
int zqcon_(const char *rw, shortint *ibbuf, integer *libbuf, real *head, shortint *khead,
           integer *lkhead, shortint *k, real *x, real *y, integer *lkxy, integer *ista,
           ftnlen rw_len);
int rocon_(const char *rw, shortint *ibbuf, integer *libbuf, real *head, shortint *khead,
           integer *lkhead, shortint *k, real *x, real *y, integer *lkxy, integer *ista,
           ftnlen rw_len);
int sbcon_(const char *rw, shortint *ibbuf, integer *libbuf, real *head, shortint *khead,
           integer *lkhead, shortint *k, real *x, real *y, integer *lkxy, integer *ista,
           ftnlen rw_len);
int beco_(const char *rw, shortint *ibbuf, integer *libbuf, real *head, shortint *khead,
          integer *lkhead, shortint *k, real *x, real *y, integer *lkxy, integer *ista,
          ftnlen rw_len);
// Contour entry ikont of a header of ianzko contours (start word lp, idig points).
int fkhcb_(integer *ianzko, integer *ikont, integer *lp, integer *idig, shortint *khead,
           integer *lkhead, integer *ista);
// Debug writer of one ZQ character into fontname (unit 61); abslsb and absrsb may be null.
int testwritezqcx_(const char *fontname, integer *inumb, integer *zqtot, shortint *k, real *x,
                   real *y, real *abslsb, real *absrsb, ftnlen fontname_len);

// Scanline records (kind SC). isc: runs, each scanline ended by 32000;
// isczei: word 1 isc words used, word 2 scanlines, then each scanline's first
// isc index; lisczei its capacity. rw also "WWRF" (write without repeats).
// ista 0, 17 too small, 21 would need scaling.
int rwbsc_(char *rw, integer *lun, integer *number, char *bs, shortint *scbuf, integer *lscbuf,
           real *head, shortint *khead, integer *lkhead, shortint *ibbuf, integer *libbuf,
           shortint *isc, integer *lisc, integer *isczei, integer *lisczei, integer *ista,
           ftnlen rw_len, ftnlen bs_len);
int sccon_(const char *rw, shortint *ibbuf, integer *libbuf, real *head, shortint *khead,
           integer *lkhead, shortint *isc, integer *lisc, integer *isczei, integer *lisczei,
           integer *ista, ftnlen rw_len);
integer ichars_(const char *charc, ftnlen charc_len);
int highlw_(integer *highbyte, integer *lowbyte);

// Closes every unit and clears the unit table (for tests).
void rws_reset(void);
// The value that marks a unit taken by an open container (never a stream:
// closing and resetting leave it alone).
FILE *rws_container_marker(void);
// True when the unit's file was opened read-only (ifun 4).
int rws_unit_readonly(integer lun);

} // extern "C"

// Internal helpers shared by the record-file modules.
namespace rwsint {
// True when the rw field starts with op (case-insensitive).
bool isop(const char *rw, ftnlen len, const char *op);
// READ, NEXT or PREV; WRITE, NEW, APP, OVER or WWRF (the codecs encode for these).
bool isread(const char *rw, ftnlen len);
bool iswrite(const char *rw, ftnlen len);
// la and lb of a character header and the words la+1 .. la+14 lie in the 100-word head.
bool headok(const real *head, integer *la, integer *lb);
// A coordinate word: nearest integer clamped to 1 .. 32767.
inline integer clampword(double v) { return v > 32767 ? 32767 : v < 1 ? 1 : (integer)v; }
// Nearest integer, halves away from zero.
inline double nearest(double v) { return v < 0 ? -static_cast<double>(static_cast<int64_t>(-v + 0.5)) : static_cast<double>(static_cast<int64_t>(v + 0.5)); }
// A length as (high, low) words: high = (v - 1) / 2048.
inline void putlen(shortint *w, integer v)
{
    integer hi = v > 0 ? (v - 1) / RWS_RECORD : 0;
    w[0] = (shortint)hi;
    w[1] = (shortint)(v - RWS_RECORD * hi);
}
inline integer getlen(const shortint *w) { return (integer)(uint16_t)w[0] * RWS_RECORD + (integer)(uint16_t)w[1]; }
// Whether the file open on unit lun is swapped, from bs.
inline bool swapped(const char *bs) { return bs && (bs[0] == 'S' || bs[0] == 'B'); }
inline bool buffered(const char *bs) { return bs && (bs[0] == 'b' || bs[0] == 'B'); }
// Reads / writes count words at linear word position pos (1-based) of the file.
int readwords(FILE *fp, bool swap, int64_t pos, int64_t count, shortint *dst);
int writewords(FILE *fp, bool swap, int64_t pos, int64_t count, const shortint *src);
// Header block fields of a validated block.
struct Book {
    integer hl, la, lb, lc, ldpos, ld, n;
};
// Checks the header block at iobuf against avail words; false when damaged.
bool bookof(const shortint *iobuf, integer avail, Book *b);
// Name saved for the unit at open or create (for whole-file saves).
const char *unitname(integer lun);
} // namespace rwsint
