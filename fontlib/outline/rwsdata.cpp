// Outline font file handle over the record engine and codecs (record files)
// and the container entry and bridge (containers).
#include "rwsdata.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "mysrc/rwsfile.h"
#include "rwbzzc.h"
#include "ttmessage.h"
#include "zynmalloc.h"
#include "zzi.h"

namespace {

// Header block words (1-based as in the file format).
constexpr int W_SNUM = 3, W_FORMAT = 50, W_CRDAT = 51, W_CHDAT = 54, W_KEN = 58, W_ANZ = 59, W_VH = 60,
              W_KH = 61, W_MH = 62, W_ABST = 63, W_ZAB = 64, W_SST = 65, W_KW = 66, W_PT = 67, W_MW = 68,
              W_XPIX = 69, W_SCD = 73, W_CW = 74, W_CH = 75;
// Covers the highest word named above, 75, and the 72 words cpythzzzq_ fills.
constexpr int HEADER_WORDS = 100;

inline double nearest(double v) { return v < 0 ? -std::floor(-v + 0.5) : std::floor(v + 0.5); }

// The kind letters compared without regard to case, in ASCII: the kinds are
// two lower-case ASCII letters, and the check runs several times for every
// character a file writes, where the locale's tolower is a library call.
inline char asciiLower(char c) { return c >= 'A' && c <= 'Z' ? (char)(c - 'A' + 'a') : c; }

// Only the handle's letters are folded, so two has to be given in lower case. A null handle
// matches no kind.
bool kindis(const rws_data *h, const char *two)
{
    return h && asciiLower(h->ext[0]) == two[0] && asciiLower(h->ext[1]) == two[1];
}

bool isrecord(const rws_data *h)
{
    return rws_format_be(h) || rws_format_zq(h) || rws_format_qq(h) || rws_format_sc(h);
}

bool iscontainer(const rws_data *h) { return rws_format_zb(h) || rws_format_zz(h); }

// A taken unit slot of a container: never a real stream.
FILE *containerMarker()
{
    return rws_container_marker();
}

// Hands the handle's fields to the record engine by reference, with the text lengths appended at
// the end as Fortran-style calls expect. The codes used here are 1 open for writing, 4 open for
// reading, 2 create, 3 save and 5 close.
int32_t engine(rws_data *h, integer fun)
{
    integer lun = h->lun, st = 0, lbuf = h->lniobuf;
    const char *name = h->pname ? h->pname : "";
    rws_(&fun, &lun, name, h->iobuf, &lbuf, &h->bs, &st, (ftnlen)strlen(name), 1);
    return st;
}

// Unit check or choice; 0 when refused or none free.
int32_t rwbslun(int32_t lun)
{
    if (lun > 99 || lun < 0)
        return 0;
    // A unit asked for by number is refused when its slot is taken; no other unit is substituted.
    // Only 0 asks for a free one.
    if (lun >= 1)
        return fp_rwsrwb[lun] ? 0 : lun;
    // Searches from the top down, so automatic choices keep away from the low numbers as long as
    // possible.
    for (int32_t u = 99; u >= 1; --u)
        if (!fp_rwsrwb[u])
            return u;
    return 0;
}

int32_t rws_alloc_bezqsc(rws_data *h)
{
    // Buffers left by an earlier open are reused. The two are always allocated and released
    // together, so testing one is enough.
    if (h->iobuf)
        return 0;
    h->iobuf = static_cast<int16_t *>(calloc(RWS_BUFFER_WORDS, sizeof(int16_t)));
    h->ibbuf = static_cast<int16_t *>(calloc(RWS_BUFFER_WORDS, sizeof(int16_t)));
    if (!h->iobuf || !h->ibbuf) {
        // For an open record handle rws_exit has already released the buffers and cleared the
        // pointers, and the two calls below then free null, which does nothing.
        rws_exit(h);
        free(h->iobuf);
        free(h->ibbuf);
        h->iobuf = h->ibbuf = nullptr;
        h->lniobuf = h->libbuf = 0;
        return RWBS_NO_MEMORY;
    }
    h->lniobuf = h->libbuf = RWS_BUFFER_WORDS;
    return 0;
}

void rws_free_bezqsc(rws_data *h)
{
    free(h->iobuf);
    free(h->ibbuf);
    h->iobuf = h->ibbuf = nullptr;
    h->lniobuf = h->libbuf = 0;
}

// Fixed-width texts of the header block (bytes from the block's start).
void rws_set_name(int16_t *w, int byteofs, int width, const char *text)
{
    char *p = reinterpret_cast<char *>(w) + byteofs;
    // Text longer than the field is cut and shorter text is padded with blanks. No terminator is
    // written, because the next field may start right behind.
    int i = 0;
    for (; i < width && text[i]; ++i)
        p[i] = text[i];
    for (; i < width; ++i)
        p[i] = ' ';
}

// Trims blanks and zero bytes at both ends, and a blank field gives an empty string. out needs
// width + 1 bytes for the terminator.
void rws_get_name(const int16_t *w, int byteofs, int width, char *out)
{
    const char *p = reinterpret_cast<const char *>(w) + byteofs;
    int a = 0, e = width;
    while (a < e && (p[a] == ' ' || p[a] == '\0'))
        ++a;
    while (e > a && (p[e - 1] == ' ' || p[e - 1] == '\0'))
        --e;
    memcpy(out, p + a, (size_t)(e - a));
    out[e - a] = '\0';
}

// The header block's word count the handle may touch.
int32_t headerwords(const rws_data *h) { return h->iobuf ? (uint16_t)h->iobuf[0] : 0; }

// Moves fields between a header block and the caller's variables; null pointers are skipped. ifun
// 0 reads, 1 writes, and 2 also writes format, chdat, anz and scd, which a plain write leaves
// alone. The texts and the crdat and chdat words are reached without a length check, so the block
// must hold at least 56 words.
int32_t rws_font_header_words(int16_t *w, int32_t hl, bool sc, int ifun, int32_t *snum, char *fname, char *sname,
                              char *format, int32_t *crdat, int32_t *chdat, int32_t *ken, int32_t *anz, int32_t *vh,
                              int32_t *kh, int32_t *mh, int32_t *abst, int32_t *zab, int32_t *sst, double *kw,
                              int32_t *pt, int32_t *mw, int32_t *xpix, int32_t *ypix, int32_t *xres, int32_t *yres,
                              int32_t *scd, int32_t *cw, int32_t *ch)
{
    // Words are numbered from 1. One beyond the block's length gives null, so it reads as 0 and a
    // write to it is dropped.
    auto word = [&](int n) -> int16_t * { return n <= hl ? &w[n - 1] : nullptr; };
    auto rd = [&](int n, int32_t *v) {
        if (v)
            *v = word(n) ? *word(n) : 0;
    };
    auto wr = [&](int n, const int32_t *v) {
        if (v && word(n))
            *word(n) = (int16_t)*v;
    };
    const int32_t *rasterIn[4] = {xpix, ypix, xres, yres};
    if (ifun == 0) {
        rd(W_SNUM, snum);
        if (fname)
            rws_get_name(w, 6, 12, fname);
        if (sname)
            rws_get_name(w, 18, 80, sname);
        if (format)
            rws_get_name(w, 98, 2, format);
        for (int i = 0; i < 3; ++i) {
            if (crdat)
                crdat[i] = w[W_CRDAT - 1 + i];
            if (chdat)
                chdat[i] = w[W_CHDAT - 1 + i];
        }
        rd(W_KEN, ken);
        rd(W_ANZ, anz);
        rd(W_VH, vh);
        rd(W_KH, kh);
        rd(W_MH, mh);
        rd(W_ABST, abst);
        rd(W_ZAB, zab);
        rd(W_SST, sst);
        // The word holds tenths: 125 reads as 12.5, and writing 12.34 stores 123.
        if (kw)
            *kw = word(W_KW) ? *word(W_KW) / 10.0 : 0;
        rd(W_PT, pt);
        rd(W_MW, mw);
        int32_t *rasterOut[7] = {xpix, ypix, xres, yres, scd, cw, ch};
        const int at[7] = {W_XPIX, W_XPIX + 1, W_XPIX + 2, W_XPIX + 3, W_SCD, W_CW, W_CH};
        // The raster words have a meaning only in the sc kind; for the other kinds the caller gets
        // 0 whatever the block holds.
        for (int i = 0; i < 7; ++i)
            if (rasterOut[i])
                *rasterOut[i] = sc && word(at[i]) ? *word(at[i]) : 0;
        return 0;
    }
    wr(W_SNUM, snum);
    if (fname)
        rws_set_name(w, 6, 12, fname);
    if (sname)
        rws_set_name(w, 18, 80, sname);
    if (format && ifun == 2)
        rws_set_name(w, 98, 2, format);
    for (int i = 0; i < 3; ++i) {
        if (crdat)
            w[W_CRDAT - 1 + i] = (int16_t)crdat[i];
        if (chdat && ifun == 2)
            w[W_CHDAT - 1 + i] = (int16_t)chdat[i];
    }
    wr(W_KEN, ken);
    if (ifun == 2)
        wr(W_ANZ, anz);
    wr(W_VH, vh);
    wr(W_KH, kh);
    wr(W_MH, mh);
    wr(W_ABST, abst);
    wr(W_ZAB, zab);
    wr(W_SST, sst);
    if (kw && word(W_KW)) {
        // Rounded first and then limited to 16 bits, since a plain cast of a larger value would be
        // undefined.
        double v = nearest(*kw * 10);
        *word(W_KW) = (int16_t)(v > 32767 ? 32767 : v < -32768 ? -32768 : v);
    }
    wr(W_PT, pt);
    wr(W_MW, mw);
    if (sc) {
        for (int i = 0; i < 4; ++i)
            wr(W_XPIX + i, rasterIn[i]);
        if (ifun == 2)
            wr(W_SCD, scd);
        wr(W_CW, cw);
        wr(W_CH, ch);
    }
    return 0;
}

// The file's base name for a new header block: after the last '/', '\' or
// ':', up to its last dot, at most 10 characters.
std::string basename10(const char *name)
{
    std::string s(name);
    // The separators are tried in turn, and a later one counts only when the earlier ones do not
    // occur at all.
    size_t cut = s.find_last_of('/');
    if (cut == std::string::npos)
        cut = s.find_last_of('\\');
    if (cut == std::string::npos)
        cut = s.find_last_of(':');
    if (cut != std::string::npos)
        s = s.substr(cut + 1);
    size_t dot = s.find_last_of('.');
    if (dot != std::string::npos)
        s = s.substr(0, dot);
    // Cut and then padded with blanks to exactly 10, the length passed along to initth_.
    // "dir/serifbold12.be" gives "serifbold1".
    if (s.size() > 10)
        s.resize(10);
    s.resize(10, ' ');
    return s;
}

// Opens a record file, or creates it when the engine reports status 2 and the mode allows a new
// one. Either way the block ends up with usable heights before the characters are counted.
int32_t rws_open_bezqsc(rws_data *h, int mode)
{
    int32_t st = rws_alloc_bezqsc(h);
    if (st)
        return st;
    // Both "new" modes try the existing file first; creation is only the fallback.
    st = engine(h, mode == RWBS_OPEN_READWRITE || mode == RWBS_OPEN_WRITENEW ? 1 : 4);
    if (st == 2 && (mode == RWBS_OPEN_WRITENEW || mode == RWBS_OPEN_READNEW)) {
        if ((st = engine(h, 2)))
            return st;
        std::string base = basename10(h->pname);
        initth_(h->iobuf, base.c_str(), h->ext, 10, 2);
        // Starting heights of a new font: body 15000, then 10000, 7500 and 3750 from it.
        // rws_font_header gives the same values when there is no header.
        h->iobuf[W_KH - 1] = 15000;
        h->iobuf[W_VH - 1] = 2 * 15000 / 3;
        h->iobuf[W_MH - 1] = 15000 / 2;
        h->iobuf[W_ABST - 1] = 15000 / 4;
    } else if (st) {
        return st;
    } else {
        int16_t *w = h->iobuf;
        // The body height comes first because the two values below are derived from it: 15000
        // gives 10000 and 7500. This changes the block in memory; nothing is saved here.
        if (w[W_KH - 1] <= 0)
            w[W_KH - 1] = 15000;
        if (w[W_VH - 1] == 0)
            w[W_VH - 1] = (int16_t)(2 * w[W_KH - 1] / 3);
        if (w[W_MH - 1] == 0)
            w[W_MH - 1] = (int16_t)(w[W_KH - 1] / 2);
    }
    int32_t n = 0;
    rws_bezqsc_addressbook(h, &n);
    h->numChars = n;
    return 0;
}

// Same scheme as for record files: try the existing container, then create it if the mode allows.
// The status for a missing file is ZZ_NOT_EXIST here.
int32_t rws_open_zbzz(rws_data *h, int mode)
{
    h->maxalloc = RWS_MAXALLOC;
    int32_t fun = mode == RWBS_OPEN_READWRITE || mode == RWBS_OPEN_WRITENEW ? 1 : 4, st = 0;
    rwszzc_(&fun, &h->pzz, h->pname, &h->maxalloc, &st);
    if (st == ZZ_NOT_EXIST && (mode == RWBS_OPEN_WRITENEW || mode == RWBS_OPEN_READNEW)) {
        fun = 2;
        rwszzc_(&fun, &h->pzz, h->pname, &h->maxalloc, &st);
    }
    if (st)
        return st;
    h->numChars = (int32_t)h->pzz->ZZFont.ulNumOfChars;
    // The container uses no stream of this table, but the marker occupies the slot so that rwbslun
    // does not give the unit to another file.
    fp_rwsrwb[h->lun] = containerMarker();
    return 0;
}

// Reads the 24 fields of a container through a temporary header block.
int32_t rws_font_header_zbzz(rws_data *h, int ifun, int32_t *snum, char *fname, char *sname, char *format,
                             int32_t *crdat, int32_t *chdat, int32_t *ken, int32_t *anz, int32_t *vh, int32_t *kh,
                             int32_t *mh, int32_t *abst, int32_t *zab, int32_t *sst, double *kw, int32_t *pt,
                             int32_t *mw, int32_t *xpix, int32_t *ypix, int32_t *xres, int32_t *yres, int32_t *scd,
                             int32_t *cw, int32_t *ch)
{
    int16_t block[HEADER_WORDS] = {};
    // Filled from the container for writing too, so that fields not given keep
    // their values.
    cpythzzzq_(&h->pzz, block);
    // cpythzzzq_ leaves this word alone, so the count is put in from the directory.
    block[W_ANZ - 1] = (int16_t)h->pzz->ZZFont.ulNumOfChars;
    // sc is false for a container: the raster fields read as 0 and are not written.
    rws_font_header_words(block, HEADER_WORDS, false, ifun, snum, fname, sname, format, crdat, chdat, ken, anz, vh,
                          kh, mh, abst, zab, sst, kw, pt, mw, xpix, ypix, xres, yres, scd, cw, ch);
    // Only the words cpythzqzz_ picks up reach the container; a changed character count, for
    // example, ends with the temporary block.
    if (ifun != 0)
        cpythzqzz_(block, &h->pzz);
    return 0;
}

// Scratch arrays for a deletion through the record codec.
int32_t rws_delete_bezqsc(rws_data *h, int32_t number)
{
    // A deletion needs no outline, so one-element arrays do, with a contour header of length 2,
    // which means no contours.
    float head[HEADER_WORDS] = {};
    int16_t kh[8] = {0, 2}, k[1] = {0};
    float x[1] = {0}, y[1] = {0};
    integer lun = h->lun, num = number, lkh = 8, lib = h->libbuf, lio = h->lniobuf, lk = 1, st = 0;
    rwbzq_("del  ", &lun, &num, &h->bs, "zq", h->iobuf, &lio, head, kh, &lkh, h->ibbuf, &lib, k, x, y, &lk, &st, 5,
           1, 2);
    return st;
}

int32_t entrynumber(const int16_t *e) { return e[0] < 0 ? e[0] + 65535 : e[0]; }

} // namespace

// --- Life cycle and state

rws_data *rws_alloc(int32_t lun)
{
    // The caller owns the handle and gives it back through rws_free. A null result means there was
    // no memory.
    rws_data *h = static_cast<rws_data *>(calloc(1, sizeof(rws_data)));
    if (h)
        rws_init(h, lun);
    return h;
}

int32_t rws_init(rws_data *h, int32_t lun)
{
    if (!h)
        return RWBS_NO_RWS_DATA;
    // Wipes the pointers without releasing them, so a handle in use has to be closed and its
    // buffers freed before it is set up again.
    memset(h, 0, sizeof *h);
    h->bs = ' ';
    h->ext[0] = h->ext[1] = ' ';
    h->ext[2] = '\0';
    h->lun = lun;
    return 0;
}

void rws_free(rws_data **pp)
{
    if (!pp || !*pp)
        return;
    // The order matters: closing still needs the buffers. They are then freed separately, because
    // a failed open clears the name but keeps the buffers, and rws_close returns early for a
    // handle without a name.
    rws_exit(*pp);
    rws_free_bezqsc(*pp);
    free(*pp);
    *pp = nullptr;
}

int32_t rws_exit(rws_data *h)
{
    if (!h)
        return RWBS_NO_RWS_DATA;
    rws_close(h);
    return h->ista;
}

void rws_init_ext_by_name(rws_data *h)
{
    if (!h)
        return;
    // "be" is the kind when the name has no extension or ends in a dot.
    h->ext[0] = 'b';
    h->ext[1] = 'e';
    h->ext[2] = '\0';
    // The extension of the file's own name (a dot in a folder name is none).
    const char *base = h->pname ? strrchr(h->pname, '/') : nullptr;
    base = base ? base + 1 : h->pname;
    const char *dot = base ? strrchr(base, '.') : nullptr;
    if (!dot || !dot[1])
        return;
    // Two letters are kept, a single one is padded with a blank: "a.zbx" gives "zb". A dot in a
    // folder, as in "fonts.zz/test", leaves "be".
    h->ext[0] = dot[1];
    h->ext[1] = dot[2] ? dot[2] : ' ';
}

// Closes what the handle had open, settles the kind, takes a unit and opens by kind. On failure
// the name is cleared again, and as the name is what marks a handle as open, later calls treat it
// as closed.
int32_t rws_open(rws_data *h, const char *szFile, const char *szExt, int mode)
{
    if (!h)
        return RWBS_NO_RWS_DATA;
    if (!szFile || mode < 0 || mode > 3)
        return h->ista = RWBS_INVAL_ARG;
    // The close also resets the unit to 0, so a handle opened again gets a unit chosen
    // automatically, not the one given to rws_alloc.
    if (h->pname)
        rws_close(h);
    h->ista = 0;
    h->pname = strdup(szFile);
    if (!h->pname)
        return h->ista = RWBS_NO_MEMORY;
    if (szExt) {
        h->ext[0] = szExt[0] ? szExt[0] : ' ';
        // The second letter is looked at only when the first is not the terminator, which keeps an
        // empty extension from being read past its end.
        h->ext[1] = szExt[0] && szExt[1] ? szExt[1] : ' ';
        h->ext[2] = '\0';
    } else
        rws_init_ext_by_name(h);
    int32_t st;
    if (!isrecord(h) && !iscontainer(h))
        st = RWBS_FMT_ERR;
    else if (!(h->lun = rwbslun(h->lun)))
        st = RWBS_LUN_ERR;
    else if (isrecord(h)) {
        h->bs = ' ';
        st = rws_open_bezqsc(h, mode);
        if (st && h->lun && fp_rwsrwb[h->lun])
            engine(h, 5); // a failed open leaves no stream in the unit table
    } else
        st = rws_open_zbzz(h, mode);
    // A container can be partly set up when its open fails, so it is closed through mode 6 before
    // the name goes.
    if (st) {
        if (h->pzz) {
            int32_t six = 6, s = 0, m = 0;
            rwszzc_(&six, &h->pzz, "", &m, &s);
        }
        free(h->pname);
        h->pname = nullptr;
        h->numChars = 0;
    }
    return h->ista = st;
}

// A closed handle is no error and gives 0. The character count of a record file is brought up to
// date in the block before the engine writes it.
int32_t rws_save(rws_data *h)
{
    if (!h)
        return RWBS_NO_RWS_DATA;
    h->ista = 0;
    if (!h->pname)
        return 0;
    if (iscontainer(h)) {
        int32_t three = 3, m = 0;
        rwszzc_(&three, &h->pzz, "", &m, &h->ista);
        return h->ista;
    }
    int32_t n = 0;
    rws_bezqsc_addressbook(h, &n);
    // A header too short to hold the count word is written without it.
    if (headerwords(h) >= W_ANZ)
        h->iobuf[W_ANZ - 1] = (int16_t)n;
    return h->ista = engine(h, 3);
}

int32_t rws_defer_writes(rws_data *h, bool on)
{
    // Without an open container this does nothing and returns 0. ista is not touched in either
    // case.
    if (!h || !h->pname || !iscontainer(h) || !h->pzz)
        return 0;
    return ZZDeferWrites(h->pzz, on);
}

// Resets the handle even if closing fails, and the status of that failure stays in ista. The kind
// letters are kept, so the rws_format tests still answer for the last file.
int32_t rws_close(rws_data *h)
{
    if (!h)
        return RWBS_NO_RWS_DATA;
    h->ista = 0;
    if (!h->pname)
        return 0;
    if (iscontainer(h)) {
        int32_t six = 6, m = 0;
        rwszzc_(&six, &h->pzz, "", &m, &h->ista);
        h->pzz = nullptr;
        h->maxalloc = 0;
        // The marker is no stream and must not go to fclose; the slot is cleared only if it still
        // holds the marker.
        if (h->lun >= 1 && h->lun <= 99 && fp_rwsrwb[h->lun] == containerMarker())
            fp_rwsrwb[h->lun] = nullptr;
    } else {
        h->ista = engine(h, 5);
        rws_free_bezqsc(h);
        // A stream the engine left in the table is closed here, otherwise the unit would stay
        // taken.
        if (h->lun >= 1 && h->lun <= 99 && fp_rwsrwb[h->lun]) {
            fclose(fp_rwsrwb[h->lun]);
            fp_rwsrwb[h->lun] = nullptr;
        }
    }
    h->lun = 0;
    // Freed last, because the engine call above still passes the name.
    free(h->pname);
    h->pname = nullptr;
    h->numChars = 0;
    return h->ista;
}

// The stored name doubles as the open flag: it is set by rws_open and cleared by rws_close and by
// a failed open.
bool rws_isopen(const rws_data *h) { return h && h->pname; }
bool rws_buffered(const rws_data *h) { return rws_isopen(h) && isrecord(h) && (h->bs == 'b' || h->bs == 'B'); }
bool rws_readonly(const rws_data *h) { return rws_isopen(h) && isrecord(h) && rws_unit_readonly(h->lun) != 0; }
const char *rws_pname(const rws_data *h) { return h ? h->pname : nullptr; }
int32_t rws_ista(const rws_data *h) { return h ? h->ista : -1; }
ZZ_TYPE *rws_zz(const rws_data *h) { return h ? h->pzz : nullptr; }
bool rws_format_be(const rws_data *h) { return kindis(h, "be"); }
bool rws_format_zq(const rws_data *h) { return kindis(h, "zq"); }
bool rws_format_qq(const rws_data *h) { return kindis(h, "qq"); }
bool rws_format_sc(const rws_data *h) { return kindis(h, "sc"); }
bool rws_format_zb(const rws_data *h) { return kindis(h, "zb"); }
bool rws_format_zz(const rws_data *h) { return kindis(h, "zz"); }

// Containers share the label set of a record kind: zb goes with be, and zz with zq. An unknown
// kind or a null handle gives 0.
int32_t rws_kxytype(const rws_data *h)
{
    if (rws_format_be(h) || rws_format_zb(h))
        return RWBS_KXY_BE;
    if (rws_format_zq(h) || rws_format_zz(h))
        return RWBS_KXY_ZQ;
    if (rws_format_qq(h))
        return RWBS_KXY_QQ;
    if (rws_format_sc(h))
        return RWBS_KXY_SC;
    return 0;
}

// --- Characters

int32_t rwbs_init(rws_data *h, rwb_data *b, int32_t zynNum)
{
    if (!b)
        return RWBS_NO_RWB_DATA;
    // A null h is accepted: the body height is then 15000 and the type 0.
    const int32_t kh = rws_kh(h);
    rwb_copy_flags(b, rws_kxytype(h));
    rwb_sel(b, 4);
    rwb_copy_zzi(b, nullptr);
    rwb_copy_kxy(b, 0, nullptr, nullptr, nullptr);
    rwb_copy_kh(b, kh);
    rwb_copy_header_hv(b, zynNum, kh, kh / 2, 0, 0);
    return b->ista;
}

// Reads one character by number, or the one after it when bnext is set, through the codec of the
// file's kind. Afterwards b carries the number found, the label type and the font's body height.
// On failure its number is -1 and its point count 0.
int32_t rwbs_read(rws_data *h, rwb_data *b, int32_t zynNum, int bnext)
{
    if (!h)
        return RWBS_NO_RWS_DATA;
    if (!b)
        return h->ista = RWBS_NO_RWB_DATA;
    // The record readers fill the arrays up to their capacities: the room
    // they were written for, and after the read what the character holds.
    const int32_t lkxy = b->head ? b->lkxy : 0, lkhead = b->head ? b->lkhead : 0;
    int32_t st = rwb_reserve_work(b);
    if (st)
        return h->ista = st;
    int32_t kind = 0, num = zynNum;
    if (!h->pname)
        st = RWBS_FMT_ERR;
    else if (isrecord(h)) {
        char op[6];
        // Operation names are five characters wide, padded with a blank; the sixth byte is the
        // terminator.
        memcpy(op, bnext ? "next " : "read ", 6);
        integer lun = h->lun, n = num, lio = h->lniobuf, lib = h->libbuf, lkh = b->lkhead, lk = b->lkxy, s = 0;
        if (rws_format_be(h) || rws_format_qq(h)) {
            integer nrlx = 0;
            kind = rws_format_be(h) ? RWBS_KXY_BE : RWBS_KXY_QQ;
            // be and qq share one codec, which tells them apart by the kind letters passed in.
            rwbbe_(op, &lun, &n, &h->bs, h->ext, &nrlx, h->iobuf, &lio, b->head, b->khead, &lkh, h->ibbuf, &lib, b->k,
                   b->x, b->y, &lk, &s, 5, 1, 2);
        } else if (rws_format_zq(h)) {
            kind = RWBS_KXY_ZQ;
            rwbzq_(op, &lun, &n, &h->bs, "zq", h->iobuf, &lio, b->head, b->khead, &lkh, h->ibbuf, &lib, b->k, b->x,
                   b->y, &lk, &s, 5, 1, 2);
        } else {
            kind = RWBS_KXY_SC;
            integer lisc = b->lisc, lis = b->lis;
            rwbsc_(op, &lun, &n, &h->bs, h->iobuf, &lio, b->head, b->khead, &lkh, h->ibbuf, &lib, b->isc, &lisc,
                   b->isczei, &lis, &s, 5, 1);
        }
        st = s;
        // The codec gets the number by address, so for "next" this picks up the character that was
        // read.
        num = n;
    } else if (iscontainer(h)) {
        kind = rws_format_zb(h) ? RWBS_KXY_BE : RWBS_KXY_ZQ;
        int32_t fun = bnext ? 2 : 1, lkh = b->lkhead, lk = b->lkxy, s = 0;
        // A negative start becomes 0, since the cast alone would turn it into a very large name.
        uint32_t name = bnext && num < 0 ? 0 : (uint32_t)num;
        rwbzzc_(&fun, &h->pzz, &name, b->head, b->khead, &lkh, b->k, b->x, b->y, &lk, &s);
        // The instructions are taken from ZZCharR, which holds the character just read. The status
        // test comes first because a null pzz also ends in an error status and must not be
        // followed.
        if (!s && zzi_copy_extint(&h->pzz->ZZFont, h->pzz->ZZFont.ZZCharR.pchInstr, &b->zzi))
            s = RWBS_NO_MEMORY;
        st = s;
        num = (int32_t)name;
    } else
        st = RWBS_FMT_ERR;
    int32_t abst = 0;
    rws_font_header(h, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                    nullptr, &abst, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                    nullptr, nullptr, nullptr);
    const int32_t kh = rws_kh(h);
    if (kind)
        rwb_set_kxytype(b, kind);
    rwb_copy_kh(b, kh);
    if (!st) {
        // The count comes from a float header, so it is accepted only from 1 up to the room in b;
        // anything else leaves the character without points.
        double n = b->head[7];
        b->zynNum = num;
        b->zqtot = n > 0 && n <= b->lkxy ? (int32_t)n : 0;
        b->twid = b->head[8];
        b->lsb = b->head[9];
    } else {
        b->zynNum = -1;
        b->zqtot = 0;
        b->twid = 0;
        b->lsb = 0;
    }
    b->thig = kh;
    // The space left above the outline: with a body of 15000, a top of 10000 and abst 3750 it is
    // 1250.
    b->tsb = kh - b->head[15] - abst;
    rwb_trim(b, lkxy, lkhead);
    b->ista = st;
    // The font header calls above have overwritten ista, so the status of the read is stored last.
    return h->ista = st;
}

namespace {

// Common part of both write calls; contours selects how the character header is brought up to date
// before the codec gets it. A container also receives the instruction blob b->zzi.
int32_t writeCharacter(rws_data *h, rwb_data *b, int contours)
{
    if (!h)
        return RWBS_NO_RWS_DATA;
    if (!b)
        return h->ista = RWBS_NO_RWB_DATA;
    int32_t st = rwb_alloc_kxyhead(b);
    if (st)
        return h->ista = st;
    if (!h->pname)
        st = RWBS_FMT_ERR;
    else if (isrecord(h)) {
        if (contours)
            rwb_update_charheader(b, 1, !rws_format_sc(h));
        else
            rwb_update_charheader_kept_range(b, 1);
        integer lun = h->lun, n = b->zynNum, lio = h->lniobuf, lib = h->libbuf, lkh = b->lkhead, s = 0;
        // The array length passed on is at least 1, also for a character without points.
        integer lk = b->zqtot > 0 ? b->zqtot : 1;
        char op[6] = "write";
        if (rws_format_be(h) || rws_format_qq(h)) {
            integer nrlx = 0;
            rwbbe_(op, &lun, &n, &h->bs, h->ext, &nrlx, h->iobuf, &lio, b->head, b->khead, &lkh, h->ibbuf, &lib, b->k,
                   b->x, b->y, &lk, &s, 5, 1, 2);
        } else if (rws_format_zq(h)) {
            rwbzq_(op, &lun, &n, &h->bs, "zq", h->iobuf, &lio, b->head, b->khead, &lkh, h->ibbuf, &lib, b->k, b->x,
                   b->y, &lk, &s, 5, 1, 2);
        } else {
            integer lisc = b->lisc, lis = b->lis;
            rwbsc_(op, &lun, &n, &h->bs, h->iobuf, &lio, b->head, b->khead, &lkh, h->ibbuf, &lib, b->isc, &lisc,
                   b->isczei, &lis, &s, 5, 1);
        }
        st = s;
    } else if (iscontainer(h)) {
        if (contours)
            rwb_update_charheader(b, 1, 1);
        else
            rwb_update_charheader_kept_range(b, 1);
        // The conversion works on b's own arrays: when head[12] is not 0, b->x, head[12] and
        // head[13] come back shifted to start at 0.
        rwbzzc_write_with_instructions(h->pzz, (uint32_t)b->zynNum, b->head, b->khead, b->lkhead, b->k, b->x, b->y,
                                       b->zqtot > 0 ? b->zqtot : 1, b->zzi, &st);
    } else
        st = RWBS_FMT_ERR;
    b->ista = st;
    return h->ista = st;
}

} // namespace

// Updates the header through rwb_update_charheader; rwbs_write_current uses the variant that keeps
// the range.
int32_t rwbs_write(rws_data *h, rwb_data *b)
{
    return writeCharacter(h, b, 1);
}

int32_t rwbs_write_current(rws_data *h, rwb_data *b)
{
    return writeCharacter(h, b, 0);
}

int32_t rws_delete(rws_data *h, int32_t zynNum)
{
    if (!h)
        return RWBS_NO_RWS_DATA;
    h->ista = 0;
    if (!h->pname)
        return h->ista = RWBS_FMT_ERR;
    if (iscontainer(h)) {
        // For mode 6 the bridge looks only at the container and the name; these arrays just fill
        // the parameter list.
        float head[HEADER_WORDS] = {};
        int16_t kh[8] = {0, 2}, k[1] = {0};
        float x[1] = {0}, y[1] = {0};
        int32_t six = 6, lkh = 8, lk = 1, st = 0;
        uint32_t name = (uint32_t)zynNum;
        rwbzzc_(&six, &h->pzz, &name, head, kh, &lkh, k, x, y, &lk, &st);
        return h->ista = st;
    }
    return h->ista = rws_delete_bezqsc(h, zynNum);
}

// --- Index and numbers

const int16_t *rws_bezqsc_addressbook(const rws_data *h, int32_t *pcount)
{
    if (pcount)
        *pcount = 0;
    if (!h || !h->iobuf || !isrecord(h))
        return nullptr;
    // bookof has to accept the block before its position is used; otherwise the result is null
    // with a count of 0.
    rwsint::Book bk;
    if (!rwsint::bookof(h->iobuf, h->lniobuf, &bk))
        return nullptr;
    if (pcount)
        *pcount = bk.n;
    // ldpos counts words from 1, and the entries start three words into the book with three words
    // each. The result points into the handle's buffer, so it ends with the close.
    return h->iobuf + bk.ldpos - 1 + 3;
}

int32_t rws_number_of_characters(const rws_data *h)
{
    if (!rws_isopen(h))
        return 0;
    // Asks the container itself rather than h->numChars, which is filled at open and not updated
    // by writes or deletions.
    if (iscontainer(h))
        return h->pzz ? (int32_t)h->pzz->ZZFont.ulNumOfChars : 0;
    int32_t n = 0;
    rws_bezqsc_addressbook(h, &n);
    return n;
}

int32_t rws_zbzz_index_of_zynnum(const rws_data *h, int32_t zynNum)
{
    // Numbers start at 1; anything lower is answered with -1 without a search.
    if (!h || !h->pzz || zynNum <= 0)
        return -1;
    ZZ_CHPO pos;
    return GetActZZChar(&h->pzz->ZZFont, (uint32_t)zynNum, &pos) ? -1 : pos.lCharInd;
}

int32_t rws_zbzz_zynnum_by_index(const rws_data *h, int32_t index)
{
    // The negative test comes before the unsigned comparison, and -1 marks an index outside the
    // directory.
    if (!h || !h->pzz || index < 0 || (uint32_t)index >= h->pzz->ZZFont.ulNumOfChars)
        return -1;
    return (int32_t)ZZDirName(&h->pzz->ZZFont, (uint32_t)index);
}

int32_t rws_index_of_zynnum(const rws_data *h, int32_t zynNum)
{
    if (!rws_isopen(h) || zynNum <= 0)
        return -1;
    if (iscontainer(h))
        return rws_zbzz_index_of_zynnum(h, zynNum);
    int32_t n = 0;
    const int16_t *e = rws_bezqsc_addressbook(h, &n);
    // Linear search through the book, so a loop over all characters is better run by index. Of
    // duplicate numbers the first one is found.
    for (int32_t i = 0; i < n; ++i)
        if (entrynumber(e + 3 * i) == zynNum)
            return i;
    return -1;
}

int32_t rws_zynnum_by_index(const rws_data *h, int32_t index)
{
    if (!rws_isopen(h))
        return -1;
    if (iscontainer(h))
        return rws_zbzz_zynnum_by_index(h, index);
    int32_t n = 0;
    const int16_t *e = rws_bezqsc_addressbook(h, &n);
    // The bounds are tested before the entry is read; with no address book n is 0, and the null
    // pointer is never followed.
    return index >= 0 && index < n ? entrynumber(e + 3 * index) : -1;
}

bool rwbs_zynnum_in_range(int32_t zynNum) { return zynNum > 0; }

// Orders for qsort: positive numbers ascending, then the others, which compare as equal. 5, -1, 2,
// 0 becomes 2, 5 and then -1 and 0 in no fixed order. Comparing instead of subtracting rules out
// overflow.
int rwbs_compare_zynnum(const void *p1, const void *p2)
{
    const int32_t a = *static_cast<const int32_t *>(p1), b = *static_cast<const int32_t *>(p2);
    const bool va = rwbs_zynnum_in_range(a), vb = rwbs_zynnum_in_range(b);
    if (va && vb)
        return a < b ? -1 : a > b ? 1 : 0;
    if (va)
        return -1;
    if (vb)
        return 1;
    return 0;
}

// Builds a list of all character numbers that the caller has to free, as rws_delete_obsolete does
// with fifa. A font without characters gives status 0 with a null list, so the count has to be
// checked before the list is used.
int32_t rws_zynnum_list_alloc(rws_data *h, int bsort, int32_t **ppzyn, int32_t *pnzyn)
{
    if (ppzyn)
        *ppzyn = nullptr;
    if (pnzyn)
        *pnzyn = 0;
    if (!h)
        return RWBS_NO_RWS_DATA;
    if (!ppzyn || !pnzyn)
        return h->ista = RWBS_INVAL_ARG;
    const int32_t n = rws_number_of_characters(h);
    if (n <= 0)
        return h->ista = 0;
    int32_t *list = static_cast<int32_t *>(zynmalloc(sizeof(int32_t) * (size_t)n));
    if (!list)
        return h->ista = RWBS_NO_MEMORY;
    for (int32_t i = 0; i < n; ++i)
        list[i] = rws_zynnum_by_index(h, i);
    if (bsort && n >= 2)
        qsort(list, (size_t)n, sizeof(int32_t), rwbs_compare_zynnum);
    *ppzyn = list;
    *pnzyn = n;
    return h->ista = 0;
}

// --- Font header

int32_t rws_font_header(rws_data *h, int ifun, int32_t *snum, char *fname, char *sname, char *format,
                        int32_t *crdat, int32_t *chdat, int32_t *ken, int32_t *anz, int32_t *vh, int32_t *kh,
                        int32_t *mh, int32_t *abst, int32_t *zab, int32_t *sst, double *kw, int32_t *pt,
                        int32_t *mw, int32_t *xpix, int32_t *ypix, int32_t *xres, int32_t *yres, int32_t *scd,
                        int32_t *cw, int32_t *ch)
{
    // Without a handle this check is passed over: reading then gives the defaults below, and
    // writing ends in RWBS_NO_RWS_DATA.
    if (h && ifun != 0 && ifun != 1 && ifun != 2)
        return h->ista = RWBS_INVAL_ARG;
    if (h && h->pname && iscontainer(h) && h->pzz)
        return h->ista = rws_font_header_zbzz(h, ifun, snum, fname, sname, format, crdat, chdat, ken, anz, vh, kh,
                                              mh, abst, zab, sst, kw, pt, mw, xpix, ypix, xres, yres, scd, cw, ch);
    // The lower limit covers the texts and the crdat and chdat words, which rws_font_header_words
    // reaches unchecked; the upper one keeps a wrong word count from leading past the buffer.
    if (h && h->iobuf && headerwords(h) >= 60 && headerwords(h) <= h->lniobuf)
        return h->ista = rws_font_header_words(h->iobuf, headerwords(h), rws_format_sc(h), ifun, snum, fname, sname,
                                               format, crdat, chdat, ken, anz, vh, kh, mh, abst, zab, sst, kw, pt,
                                               mw, xpix, ypix, xres, yres, scd, cw, ch);
    // Writing to a handle without a header is dropped and reported as 0.
    if (ifun != 0)
        return h ? (h->ista = 0) : RWBS_NO_RWS_DATA;
    // Defaults without a header.
    int32_t *zero[] = {snum, anz, zab, sst, mw, xpix, ypix, xres, yres, scd, cw, ch};
    for (int32_t *p : zero)
        if (p)
            *p = 0;
    for (char *t : {fname, sname, format})
        if (t)
            *t = '\0';
    for (int i = 0; i < 3; ++i) {
        if (crdat)
            crdat[i] = 0;
        if (chdat)
            chdat[i] = 0;
    }
    if (ken)
        *ken = 1;
    if (vh)
        *vh = 10000;
    if (kh)
        *kh = 15000;
    if (mh)
        *mh = 7500;
    if (abst)
        *abst = 3750;
    if (kw)
        *kw = 0;
    if (pt)
        *pt = 12;
    return h ? (h->ista = 0) : 0;
}

int32_t rws_kh(rws_data *h)
{
    // A container's word as rws_font_header reads it from the header block
    // made of the container, without making the block: a file's save asks
    // for it several times a character.
    if (h && h->pname && iscontainer(h) && h->pzz)
        return zzBodySizeWord(h->pzz);
    int32_t kh = 15000;
    // The header call sets ista; it is put back so that this query does not hide the status of the
    // caller's last operation.
    const int32_t keep = h ? h->ista : 0;
    rws_font_header(h, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &kh,
                    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                    nullptr, nullptr, nullptr);
    if (h)
        h->ista = keep;
    return kh;
}

int32_t rws_scd(rws_data *h)
{
    int32_t scd = 0;
    // As in rws_kh, the last status survives the query. Every kind other than sc gives 0.
    const int32_t keep = h ? h->ista : 0;
    rws_font_header(h, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                    &scd, nullptr, nullptr);
    if (h)
        h->ista = keep;
    return scd;
}

int32_t rws_copy_fontheader(rws_data *to, rws_data *from)
{
    if (!to)
        return RWBS_NO_RWS_DATA;
    int32_t snum, crdat[3], chdat[3], ken, anz, vh, kh, mh, abst, zab, sst, pt, mw, xpix, ypix, xres, yres, scd, cw,
        ch;
    // Field widths 12, 80 and 2, each with one byte for the terminator.
    char fname[13], sname[81], format[3];
    double kw;
    rws_font_header(from, 0, &snum, fname, sname, format, crdat, chdat, &ken, &anz, &vh, &kh, &mh, &abst, &zab, &sst,
                    &kw, &pt, &mw, &xpix, &ypix, &xres, &yres, &scd, &cw, &ch);
    // Written with ifun 1, so the target keeps its own format, chdat, character count and scd. A
    // null source has supplied the defaults, which are then written.
    rws_font_header(to, 1, &snum, fname, sname, format, crdat, chdat, &ken, &anz, &vh, &kh, &mh, &abst, &zab, &sst,
                    &kw, &pt, &mw, &xpix, &ypix, &xres, &yres, &scd, &cw, &ch);
    int32_t st = to->ista;
    // The sections behind the header exist only in containers, so they are copied only when both
    // sides are one.
    if (!st && from && iscontainer(to) && iscontainer(from) && to->pzz && from->pzz)
        st = rws_copy_zz_sections(to->pzz, from->pzz);
    return to->ista = st;
}

// Deletes each character whose number is not in pzyn, by walking two ascending lists side by side.
// pzyn must be sorted as rwbs_compare_zynnum sorts; its first number below 1 ends it. With
// characters 1, 2, 3, 5 and the list 2, 5, 0, characters 1 and 3 go. An empty list deletes them
// all.
int32_t rws_delete_obsolete(rws_data *h, const int32_t *pzyn, int32_t nzyn)
{
    if (!h)
        return RWBS_NO_RWS_DATA;
    if (nzyn < 0 || (!pzyn && nzyn != 0))
        return h->ista = RWBS_INVAL_ARG;
    int32_t *have = nullptr, nhave = 0;
    // The numbers are a separate copy, so deleting does not disturb the walk.
    int32_t st = rws_zynnum_list_alloc(h, 1, &have, &nhave);
    if (st)
        return st;
    int32_t j = nzyn > 0 && rwbs_zynnum_in_range(pzyn[0]) ? 0 : nzyn;
    for (int32_t i = 0; i < nhave && !st; ++i) {
        const int32_t num = have[i];
        while (j < nzyn && rwbs_zynnum_in_range(pzyn[j]) && pzyn[j] < num)
            ++j;
        const bool end = j >= nzyn || !rwbs_zynnum_in_range(pzyn[j]);
        if (end || pzyn[j] > num) {
            // The first failure ends the loop; characters removed before it stay removed.
            st = rws_delete(h, num);
            if (!st)
                ttMessage("rws_delete_obsolete() : character %ld removed from font file \"%s\".\n", (long)num,
                       h->pname ? h->pname : "");
        }
    }
    fifa(&have);
    return h->ista = st;
}

// --- Sections copied between containers

int32_t zz_copy_fdbl(ZZ_TYPE *to, const ZZ_TYPE *from)
{
    // The record fixes the directory's layout: only an empty target takes it.
    if (to->ZZFont.ulNumOfChars != 0)
        return 0;
    to->ZZFont.ZZFdbl = from->ZZFont.ZZFdbl;
    ZZ_FONT *f = &to->ZZFont;
    if (f->FDBL.pchSect && f->FDBL.ulSectLen >= 8) {
        // The section's bytes are rebuilt from the record field by field through the target's own
        // ZZPutS instead of being copied from the source's section.
        ZZPutS(f, f->FDBL.pchSect, f->ZZFdbl.usVersion);
        ZZPutS(f, f->FDBL.pchSect + 2, f->ZZFdbl.usBytesCharName);
        ZZPutS(f, f->FDBL.pchSect + 4, f->ZZFdbl.usBytesIndex);
        ZZPutS(f, f->FDBL.pchSect + 6, f->ZZFdbl.usCharHeadL);
    }
    return 0;
}

int32_t zz_copy_reftab(ZZ_REFTAB *to, const ZZ_REFTAB *from)
{
    // The count is 0 while the arrays change, so a failed allocation leaves an empty table and not
    // a count that outruns its arrays.
    to->sNumOfValues = 0;
    const int16_t n = from->sNumOfValues > 0 ? from->sNumOfValues : 0;
    if (to->sTableMem < n) {
        // Grown with the new part zero-filled.
        const size_t have = sizeof(int16_t) * (size_t)(to->sTableMem > 0 ? to->sTableMem : 0);
        // Growth in bytes: from 4 to 10 values, have is 8 and more is 12. The table never shrinks.
        const int32_t more = (int32_t)(sizeof(int16_t) * (size_t)n - have);
        void *v = memresize(have ? to->asVal : nullptr, have, have, more);
        if (!v)
            return RWBS_NO_MEMORY;
        to->asVal = static_cast<int16_t *>(v);
        void *t = memresize(have ? to->asTol : nullptr, have, have, more);
        if (!t)
            return RWBS_NO_MEMORY;
        to->asTol = static_cast<int16_t *>(t);
        // Raised only after both arrays have grown. If the second one fails, the old size still
        // holds for both.
        to->sTableMem = n;
    }
    if (n) {
        memcpy(to->asVal, from->asVal, sizeof(int16_t) * (size_t)n);
        memcpy(to->asTol, from->asTol, sizeof(int16_t) * (size_t)n);
    }
    to->sNumOfValues = n;
    return 0;
}

int32_t zz_copy_fort(ZZ_TYPE *to, const ZZ_TYPE *from)
{
    // A container without a table block is skipped, not treated as an error.
    if (!to->pZZTable || !from->pZZTable)
        return 0;
    return zz_copy_reftab(&to->pZZTable->ZZFort, &from->pZZTable->ZZFort);
}

int32_t zz_copy_fogl(ZZ_TYPE *to, const ZZ_TYPE *from)
{
    if (!to->pZZTable || !from->pZZTable)
        return 0;
    return zz_copy_reftab(&to->pZZTable->ZZFogl, &from->pZZTable->ZZFogl);
}

int32_t zz_copy_scal(ZZ_TYPE *to, const ZZ_TYPE *from)
{
    const ZZ_SECT &s = from->ZZFont.SCAL;
    ZZ_SECT &t = to->ZZFont.SCAL;
    // 16 bytes are needed on both sides: one 4-byte value and six 2-byte values.
    if (!s.pchSect || !t.pchSect || s.ulSectLen <= 15 || t.ulSectLen <= 15)
        return 0;
    // Each value is read through the source and written through the target, since a raw copy would
    // carry over the source's byte order.
    ZZPutL(&to->ZZFont, t.pchSect, ZZGetL(&from->ZZFont, s.pchSect));
    for (int i = 0; i < 6; ++i)
        ZZPutS(&to->ZZFont, t.pchSect + 4 + 2 * i, ZZGetS(&from->ZZFont, s.pchSect + 4 + 2 * i));
    return 0;
}

int32_t rws_copy_zz_sections(ZZ_TYPE *to, ZZ_TYPE *from)
{
    if (!to || !from)
        return RWBS_NO_MEMORY;
    // All four copies run even if one fails, and the joined status is reduced to RWBS_NO_MEMORY
    // because the bits of several codes would mean nothing.
    int32_t st = 0;
    st |= zz_copy_fdbl(to, from);
    st |= zz_copy_fort(to, from);
    st |= zz_copy_fogl(to, from);
    st |= zz_copy_scal(to, from);
    return st ? RWBS_NO_MEMORY : 0;
}

int32_t testwritezqc_(const char *fontname, int32_t *inumb, int32_t *zqtot, int16_t *k, float *x, float *y)
{
    float xmin = 0, xmax = 0;
    for (int32_t i = 0; i < *zqtot; ++i) {
        // The first point sets both extremes, so an outline wholly to one side of 0 is measured
        // correctly. Without points both stay 0.
        if (i == 0 || x[i] < xmin)
            xmin = x[i];
        if (i == 0 || x[i] > xmax)
            xmax = x[i];
    }
    integer n = *inumb, tot = *zqtot;
    return testwritezqcx_(fontname, &n, &tot, k, x, y, &xmin, &xmax, (ftnlen)(fontname ? strlen(fontname) : 0));
}
