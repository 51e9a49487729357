// Outline font file handle: one open Sorven outline font file of any of the
// six kinds (record files .be .zq .qq .sc, containers .zb .zz) behind one
// interface: open or create, characters between the file and an outline
// buffer, the font header fields, the character index, header copies, the
// removal of characters a caller no longer holds, save and close.
//
// Operations take the handle first and keep their status in its ista
// (0 success, 100-105 the buffer's codes, below 100 the status of the record
// engine, the codecs or the container layer).
//
// Files: `rwsdata` is the font-file handle `rws_data` over the six kinds (.be .zq .qq .sc record
// files, .zb .zz containers): the four open modes, characters between file and outline buffer, font
// header fields, saving under a new name.
#pragma once

#include <cstdint>

#include "rwbdata.h"
#include "zzfile.h"

struct rws_data {
    char bs;          // mode letter of the record engine; blank when initialised
    char ext[3];      // two-letter file kind and a NUL
    int32_t lun;      // unit 1..99 while open, 0 when closed (or: choose one)
    int16_t *iobuf;   // record files: the engine's header buffer
    int32_t lniobuf;  // its capacity in words
    int16_t *ibbuf;   // record files: the buffer of one character record
    int32_t libbuf;   // its capacity in words
    char *pname;      // owned copy of the file name; null when not open
    int32_t numChars; // characters at open
    int32_t maxalloc; // memory allowance of a container
    ZZ_TYPE *pzz;     // the open container; null for record files
    int32_t ista;     // status of the last operation
};

// Open modes.
constexpr int RWBS_OPEN_READWRITE = 0;
constexpr int RWBS_OPEN_WRITENEW = 1;
constexpr int RWBS_OPEN_READONLY = 2;
constexpr int RWBS_OPEN_READNEW = 3;

// Capacities of the record buffers and the container's memory allowance.
constexpr int32_t RWS_BUFFER_WORDS = 300000;
constexpr int32_t RWS_MAXALLOC = 300000;

// --- Life cycle and state
rws_data *rws_alloc(int32_t lun);
int32_t rws_init(rws_data *prws, int32_t lun);
void rws_free(rws_data **pprws);
int32_t rws_exit(rws_data *prws);
// szExt may be null (the kind then comes from the name's extension).
int32_t rws_open(rws_data *prws, const char *szFile, const char *szExt, int mode);
int32_t rws_save(rws_data *prws);
// Many characters written in a row into a container the handle created in
// file mode: on leaves the container's bookkeeping writes to the end (off),
// which makes them and returns their status (ZZDeferWrites). No effect on
// other files.
int32_t rws_defer_writes(rws_data *prws, bool on);
// Closing a record file does not save it.
int32_t rws_close(rws_data *prws);
bool rws_isopen(const rws_data *prws);
// An open record file held in buffered mode (larger than the header buffer):
// its characters are written into the file at once, not on saving.
bool rws_buffered(const rws_data *prws);
// An open record file opened read-only (its saving fails).
bool rws_readonly(const rws_data *prws);
const char *rws_pname(const rws_data *prws);
int32_t rws_ista(const rws_data *prws);
ZZ_TYPE *rws_zz(const rws_data *prws);
bool rws_format_be(const rws_data *prws);
bool rws_format_zq(const rws_data *prws);
bool rws_format_qq(const rws_data *prws);
bool rws_format_sc(const rws_data *prws);
bool rws_format_zb(const rws_data *prws);
bool rws_format_zz(const rws_data *prws);
// Outline kind of the file kind (RWBS_KXY_*), 0 for another kind or null.
int32_t rws_kxytype(const rws_data *prws);
void rws_init_ext_by_name(rws_data *prws);

// --- Characters
int32_t rwbs_init(rws_data *prws, rwb_data *prwb, int32_t zynNum);
// The character numbered zynNum, or with bnext the one after it (a negative
// number then reads the first).
int32_t rwbs_read(rws_data *prws, rwb_data *prwb, int32_t zynNum, int bnext);
// Writes the buffer's character under its number; the outline is moved to
// minimum x 0 first (the lsb stays).
int32_t rwbs_write(rws_data *prws, rwb_data *prwb);
// As rwbs_write, for an outline whose contour header and box are current
// (built when it was drawn, its points not changed since): neither is
// found again from the points.
int32_t rwbs_write_current(rws_data *prws, rwb_data *prwb);
int32_t rws_delete(rws_data *prws, int32_t zynNum);

// --- Index and numbers
int32_t rws_number_of_characters(const rws_data *prws);
int32_t rws_index_of_zynnum(const rws_data *prws, int32_t zynNum);
int32_t rws_zynnum_by_index(const rws_data *prws, int32_t index);
// The numbers in index order, sorted with bsort; the caller frees the list.
int32_t rws_zynnum_list_alloc(rws_data *prws, int bsort, int32_t **ppzyn, int32_t *pnzyn);
bool rwbs_zynnum_in_range(int32_t zynNum);
int rwbs_compare_zynnum(const void *p1, const void *p2);
// First address-book entry (3 words each) of a record file and the count.
const int16_t *rws_bezqsc_addressbook(const rws_data *prws, int32_t *pcount);
int32_t rws_zbzz_index_of_zynnum(const rws_data *prws, int32_t zynNum);
int32_t rws_zbzz_zynnum_by_index(const rws_data *prws, int32_t index);

// --- Font header
// ifun 0 read, 1 write, 2 write also format, chdat, anz and scd. Each field
// may be null; texts: fname 13, sname 81, format 3 characters; dates day,
// month, year.
int32_t rws_font_header(rws_data *prws, int ifun, int32_t *snum, char *fname, char *sname, char *format,
                        int32_t *crdat, int32_t *chdat, int32_t *ken, int32_t *anz, int32_t *vh, int32_t *kh,
                        int32_t *mh, int32_t *abst, int32_t *zab, int32_t *sst, double *kw, int32_t *pt,
                        int32_t *mw, int32_t *xpix, int32_t *ypix, int32_t *xres, int32_t *yres, int32_t *scd,
                        int32_t *cw, int32_t *ch);
int32_t rws_kh(rws_data *prws);
int32_t rws_scd(rws_data *prws);
int32_t rws_copy_fontheader(rws_data *prwsTo, rws_data *prwsFrom);
// pzyn sorted by rwbs_compare_zynnum.
int32_t rws_delete_obsolete(rws_data *prws, const int32_t *pzyn, int32_t nzyn);

// --- Sections copied between two containers (0, or 100 on failure)
int32_t rws_copy_zz_sections(ZZ_TYPE *pzzTo, ZZ_TYPE *pzzFrom);
int32_t zz_copy_fdbl(ZZ_TYPE *pzzTo, const ZZ_TYPE *pzzFrom);
int32_t zz_copy_fort(ZZ_TYPE *pzzTo, const ZZ_TYPE *pzzFrom);
int32_t zz_copy_fogl(ZZ_TYPE *pzzTo, const ZZ_TYPE *pzzFrom);
int32_t zz_copy_scal(ZZ_TYPE *pzzTo, const ZZ_TYPE *pzzFrom);
int32_t zz_copy_reftab(ZZ_REFTAB *pTo, const ZZ_REFTAB *pFrom);

// Debug writer of one ZQ character into a record file (unit 61); total width
// = width = extent of x, side bearings 0.
int32_t testwritezqc_(const char *fontname, int32_t *inumb, int32_t *zqtot, int16_t *k, float *x, float *y);
