// CFF glyph reader: reads single glyphs of the 'CFF ' table of an OpenType
// font file through the CFF kit's older reader into outline arrays (BE: 16-bit
// labels 12 start, 13 line end, 14 control, 15 curve end; float x and y), with
// the character and contour headers of the outline store. Fatal errors of the
// kit delete the context and come back as a status through the caller's
// recovery record. The whole font can be exported into an outline font file.
//
// Files: `cff_funcs` (`cffuncCtx`): single glyphs of an OpenType file as BE/ZQ outlines with
// headers, names; for the outline store, and as point lists and boxes by Unicode value
// (`cffpoints`, beside the glyf ones of `ttglyfbridge`); and the export of
// every glyph into an outline font file (`cff_save_as_bezq_font`: BE/ZQ record files on unit 67 in
// buffered mode, ZZ/ZB containers), numbered from a CHA layout table, the Unicode values or the
// glyph indices, with a CHA output of the numbers. `cffread.h` (`cff*`, the older kit API): the
// engine under `cff_funcs`; not called elsewhere.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "cffread.h"
#include "sfnt.h"

struct CHALIST;

// Message procedure: code 0 and a complete message text ending in "\n".
typedef int32_t (*cffMessageProc)(int32_t code, const char *text);

// Recovery point: after a call of the reader, fired is 1 when a fatal error
// occurred; the context is then deleted and status holds the reason (1000
// kit fatal error, 999 data outside the table, 1 no memory).
struct cffRecovery {
    int32_t fired;
    int32_t status;
};

struct cffuncCtx {
    cffRecovery *pjmpb;
    char *cffpath;
    FILE *fp;
    int32_t off;
    int32_t len;
    char *buf;
    int32_t lbuf;
    cffStdCallbacks *cb;
    cffPathCallbacks *cp;
    cffMessageProc cs;
    cffCtx h;
    cffFontInfo *pCFFF;
    cffGlyphInfo *pCFFG;
    uint32_t gid;
    CHALIST *pChaList;
    int32_t ilayout;
    int32_t ZYNNumKey, PSNameKey, CIDKey;
    int32_t lMaxZYN, lNextZYN;
    int32_t *Unicodes;
    int32_t HighestUnicode;
    int32_t ChaNumberConversionSwitch;
    float *px, *py;
    int16_t *pk;
    int32_t zqmax;
    int32_t zqtot;
    float *head;
    int16_t *khead;
    int32_t lhead;
    int32_t lkhead;
    int32_t lunzq;
    char *bezqpath;
    char bs;
    char ext[2];
    int16_t *iobuf, *ibbuf;
    int32_t liobuf, libbuf;
    int32_t ibody;
    int32_t zz_is_open;
    void *pZZTyp;
    int32_t lkanf;
    int32_t iendchar;
    int32_t ista;
    int32_t units;     // units per em of the glyph load in progress
    char name[1024];   // the last font string read from the file
    char cidname[10];  // the last "CID%d" name ("CID" and up to five digits)
};

cffuncCtx *cff_ctx_new(const char *path, int32_t *status, cffMessageProc cs, cffRecovery *pjmpb);
int32_t cff_ctx_open(cffuncCtx *pc, const char *path);
int32_t cff_ctx_close(cffuncCtx *pc);
int32_t cff_ctx_delete(cffuncCtx *pc);
int32_t cff_set_jmp(cffuncCtx *pc, cffRecovery *pjmpb);
int32_t cff_set_bodysize(cffuncCtx *pc, int32_t bodysize);
int32_t cff_set_beorzq(cffuncCtx *pc, const char *kind);
cffFontInfo *cff_get_finf(cffuncCtx *pc);
cffGlyphInfo *cff_get_ginf(cffuncCtx *pc, uint32_t gid);
int32_t save_as_bezq_tl(cffuncCtx *pc, uint32_t gid);
int32_t cff_save_as_bezq_font_tl(cffuncCtx *pc, uint32_t gid);
int32_t cff_is_cid(cffuncCtx *pc);
int32_t cff_is_mm(cffuncCtx *pc);
uint16_t cff_get_sidcid(cffuncCtx *pc, uint32_t gid);
const char *cff_get_name(cffuncCtx *pc, uint32_t gid);
// A standard or font string by its id; ista 8 for the undefined id 0xFFFF,
// 9 (and an empty name) for an id past the font's string list.
const char *cff_sid_to_name(cffuncCtx *pc, uint16_t sid);
const char *cff_cid_to_name(cffuncCtx *pc, uint16_t cid);
// A font string of the 'CFF ' table (length and offset within the table, as
// the kit's font information and string index give them), read from the
// font file into the context's name buffer: at most 1023 bytes and never
// past the table's end. ista 9 when the string cannot be read.
const char *off_to_name(cffuncCtx *pc, uint32_t length, long offset);

// Export of the whole font into an outline font file (BE or ZQ record file,
// ZZ or ZB container, by the kind): every glyph with a character number from
// the CHA layout table at chapath (a name-keyed font needs its "ZYNNum" and
// "PSName" columns, a CID-keyed one "ZYNNum" and "CID"), else from the
// font's Unicode values (CharNumConversionSwitch 0 or 2) or glyph indices
// (1); a new file's header from the body size and the outlines of 'H', 'x'
// and the underscore. chaoutput, when given, receives the numbers as a CHA
// table. Returns the context's status: that of the last glyph's load or
// write, or 14/15 when the file cannot be written or closed at the end.
int32_t cff_save_as_bezq_font(cffuncCtx *pc, const char *chapath, const char *bepath, const char *beorzq,
                              const char *chaoutput, int32_t ibody, int32_t CharNumConversionSwitch);
int32_t cff_set_charnumconversionswitch(cffuncCtx *pc, int32_t sw);
int32_t save_as_bezq(cffuncCtx *pc, const char *chapath, const char *path, const char *chaoutput);
// The outline font file of an export: opened or created (12 cannot open, 13
// cannot create a record file), its new header filled, the loaded glyph
// written under a number (10 no complete outline, else the engine's status),
// the header written back and the file closed (14 write failed, 15 close
// failed).
int32_t open_bezq_font(cffuncCtx *pc, const char *path);
int32_t init_bezq_fontheader(cffuncCtx *pc);
int32_t write_bezq_character(cffuncCtx *pc, int32_t number);
int32_t close_bezq_font(cffuncCtx *pc);
// The CHA layout table of an export: read (an empty path: none), checked
// for its columns (17 for a name-keyed font without "ZYNNum" or "PSName"),
// the loaded glyph's number from it or made up (0 when out of range; the
// glyph name into name, nameSize bytes), released.
int32_t open_cha_file(cffuncCtx *pc, const char *path);
int32_t check_cha_keys(cffuncCtx *pc);
int32_t get_zyn_number(cffuncCtx *pc, char *name, size_t nameSize);
int32_t close_cha_file(cffuncCtx *pc);
// The Unicode value of every glyph from the font file's cmap (-1 for none).
int32_t unicode_list_fill_by_cmap(cffuncCtx *pc);
int32_t unicode_list_dispos(cffuncCtx *pc);
int32_t cff_eval_range(const char *path, int32_t *offset, int32_t *length);
int32_t cff_status_proc(int32_t code, const char *text);
// Passes a formatted message (at most 1023 bytes) with code 0 to the
// context's message procedure; dropped when it has none.
void cff_message(cffuncCtx *pc, const char *fmt, ...) __attribute__((format(printf, 2, 3)));

// ---------------------------------------------------------------------------
// Point lists of single glyphs (cffpoints.cpp), for the glyph bridges
// (ttglyfbridge.h) and the dumps.

// One glyph of a font's CFF outlines through the CFF glyph reader (body size
// 1000, BE kind): labels and points (x in font units), metrics and the glyph's
// name ("***" without one; lname bytes). The arrays hold capacity points.
// Returns 0, or the reader's status when the context cannot be opened or the
// glyph cannot be converted, TT_SYNTAX_ERR when the arrays are too small.
int32_t get_one_otf_glyph(const char *path, uint32_t gid, int16_t *k, float *x, float *y, int32_t capacity,
                          int32_t *zqtot, int32_t *slsb, int32_t *srsb, int32_t *stotw, int32_t *xmin, int32_t *xmax,
                          int32_t *ymin, int32_t *ymax, char *PostScriptName, size_t lname, cffMessageProc cs);
int32_t get_one_otf_glyph_test(const char *path, uint32_t gid, int16_t *k, float *x, float *y, int32_t capacity,
                               int32_t *zqtot, int32_t *slsb, int32_t *srsb, int32_t *stotw, int32_t *xmin,
                               int32_t *xmax, int32_t *ymin, int32_t *ymax, char *PostScriptName, size_t lname,
                               cffMessageProc cs);
// The same on a reader context that the caller keeps open.
int32_t get_one_otf_glyph_fast(cffuncCtx *pc, uint32_t gid, int16_t *k, float *x, float *y, int32_t capacity,
                               int32_t *zqtot, int32_t *slsb, int32_t *srsb, int32_t *stotw, int32_t *xmin,
                               int32_t *xmax, int32_t *ymin, int32_t *ymax, char *PostScriptName, size_t lname);
// Box of the glyph a Unicode value maps to (through the format 4 cmap
// subtable, get_character_glyph of ttglyfbridge.h), from its CFF outline;
// status 0 on success, 1 otherwise.
void get_character_extrema_otf(const char *path, SfntDataPtr pSfnt, uint16_t unicode, int32_t *ixmin,
                               int32_t *ixmax, int32_t *iymin, int32_t *iymax, int32_t *status);
