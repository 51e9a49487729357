// CFF glyph reader over the CFF kit's older reader: BE outlines with
// character and contour headers, scaled to a body size; glyph and font
// strings. A fatal error inside a kit call is carried out of the kit as a
// C++ exception and turned into a status at the public functions.
#include "cff_funcs.h"

#include <algorithm>
#include <cmath>
#include <cctype>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <type_traits>

#include "chafun.h"
#include "lib_save.h"
#include "rwbdata.h"
#include "rwbzzc.h"
#include "rwsfile.h"
#include "ttcmap.h"
#include "ttmessage.h"
#include "ttutil.h"
#include "zqkern.h"
#include "zzfile.h"

// Turns the glyphs of a font's CFF table into labelled point outlines with character and contour
// headers, and writes whole fonts of them into outline font files. All state sits in one
// cffuncCtx: cff_ctx_open finds the table and reads the font info, then load_glyph has the kit
// draw a glyph through the cb_ path callbacks and builds headers, scales and converts.
// save_as_bezq runs the export on top: layout keys, Unicode list, output file, then load, number
// and write per glyph. Fatal errors leave through cff_exit as a CffFatal, which guarded turns into
// a status. With a recovery point set the context is freed then, so look at its fired flag before
// using the context again.
void cff_message(cffuncCtx *pc, const char *fmt, ...)
{
    if (!pc || !pc->cs)
        return;
    char msg[1024];
    va_list ap;
    va_start(ap, fmt);
    vsnprintf(msg, sizeof msg, fmt, ap);
    va_end(ap);
    pc->cs(0, msg);
}

namespace {

// Carries the status from cff_exit up through the kit's frames to guarded or get_zyn_number. It
// holds a copy of the status because the context may already be freed when it is caught.
struct CffFatal {
    int32_t status;
};

// Static text handed out where no string exists. A caller must not free it and can't tell it from
// a real name except by the status in ista.
const char kUndefined[] = "(--- UNDEFINED STRING ---)";
// The CID name buffer of calls without a context (cff_cid_to_name does not
// need one); with a context the name goes into the context's own buffer.
char g_cidname[10];

// kFreshPoints and kFreshKhead are both the starting capacity and the growth step of their arrays,
// counted in entries. kBufSize is the size in bytes of one block read from the font.
enum { kFreshPoints = 20000, kFreshHead = 600, kFreshKhead = 12002, kBufSize = 8192 };

// Passes the text on as it is, so percent signs have no effect and there is no length limit. Text
// with values goes through cff_message, which cuts it at 1023 characters.
void send_message(cffuncCtx *pc, const char *text)
{
    if (pc && pc->cs)
        pc->cs(0, text);
}


// Fatal end: with a recovery point the context is deleted and control goes
// back to the public function, which reports the status there. Without one
// the context is only closed (ending the program on bad font data is not
// acceptable for a library) and the status stays in ista.
[[noreturn]] void cff_exit(cffuncCtx *pc, int32_t s)
{
    if (pc) {
        if (pc->pjmpb) {
            send_message(pc, "[FATAL] longjump return caused by a fatal error\n");
            // The status has to be stored before the delete: cff_ctx_delete reads ista and leaves
            // out cffFree when it is 1000.
            pc->ista = s;
            // The recovery pointer is taken out of the context first, because cff_ctx_delete frees
            // the context and the two writes after it go through this pointer.
            cffRecovery *r = pc->pjmpb;
            cff_ctx_delete(pc);
            r->fired = 1;
            r->status = s;
        } else {
            send_message(pc, "[FATAL] context closed after a fatal error\n");
            if (s == 1000)
                pc->h = nullptr; // the kit has released its context itself
            pc->ista = s;
            cff_ctx_close(pc);
            // cff_ctx_close clears ista on its way, so the status is stored a second time for the
            // caller, whose context still exists in this branch.
            pc->ista = s;
        }
    }
    throw CffFatal{s};
}

// ---- kit callbacks ---------------------------------------------------------

cffuncCtx *ctxOf(void *ctx)
{
    return static_cast<cffuncCtx *>(ctx);
}

// Status 1000 is reserved for fatal errors raised by the kit. cff_ctx_close and cff_ctx_delete
// test for exactly this value to avoid releasing the kit's context twice, so no other failure may
// use it while pc->h is set.
void cb_fatal(void *ctx)
{
    cff_exit(ctxOf(ctx), 1000);
}

// Type 1 is shown as a warning, 2 as an error and other values as fatal. This callback just
// reports, even for the fatal label; ending the operation is the work of cb_fatal.
void cb_message(void *ctx, int type, char *text)
{
    cffuncCtx *pc = ctxOf(ctx);
    if (!pc || !pc->cs)
        return;
    const char *pre = type == 1 ? "[WARNING] " : type == 2 ? "[ERROR] " : "[FATAL] ";
    char msg[1024];
    snprintf(msg, sizeof msg, "%s%s\n", pre, text ? text : "");
    pc->cs(0, msg);
}

void *cb_malloc(void *ctx, size_t size)
{
    // A request for 0 bytes gets 1 byte, so a null from malloc can only mean that memory ran out.
    // The kit never sees that null, because cff_exit throws.
    void *p = malloc(size ? size : 1);
    if (!p) {
        send_message(ctxOf(ctx), "[FATAL] cb_malloc callback out of memory\n");
        cff_exit(ctxOf(ctx), 1);
    }
    return p;
}

void cb_free(void *, void *ptr)
{
    if (ptr)
        free(ptr);
}

char *cb_refill(void *ctx, long *count);

char *cb_seek(void *ctx, long offset, long *count)
{
    cffuncCtx *pc = ctxOf(ctx);
    *count = 0;
    // Offsets from the kit count from the start of the table, while the stream covers the whole
    // file. With off 1000 and len 500, offset 499 reads at 1499, offset 500 is the end of the data
    // and gives count 0, and offset 501 ends fatally with 999.
    long pos = offset + pc->off;
    // The end of the table is the end of the data (count 0), not an error:
    // the reader asks block after block until it has what it needs.
    if (offset == (long)pc->len)
        return pc->buf;
    if (offset < 0 || pos < pc->off || pos >= (long)pc->off + pc->len) {
        send_message(pc, "[FATAL] cb_seek callback out of data range\n");
        cff_exit(pc, 999);
    }
    if (fseek(pc->fp, pos, SEEK_SET) != 0) {
        send_message(pc, "[FATAL] cb_seek callback found unexpected End of File\n");
        cff_exit(pc, 999);
    }
    return cb_refill(ctx, count);
}

// The next block at the stream's position, never past the table's end.
char *cb_refill(void *ctx, long *count)
{
    cffuncCtx *pc = ctxOf(ctx);
    *count = 0;
    // The block starts where the last read stopped, so other users of the stream must put its
    // position back, as off_to_name does.
    long here = ftell(pc->fp);
    long end = (long)pc->off + pc->len;
    if (here < 0 || here >= end)
        return pc->buf;
    // The last block is shortened to the table's end. With a buffer of 8192 and a table of 10000
    // bytes, reading from the start gives 8192, then 1808, then a count of 0.
    long n = end - here < (long)pc->lbuf ? end - here : (long)pc->lbuf;
    *count = (long)fread(pc->buf, 1, (size_t)n, pc->fp);
    return pc->buf;
}

// ---- outline building ------------------------------------------------------

int32_t check_kxy_length(cffuncCtx *pc, int32_t n)
{
    // After the first failure the further points of the glyph are dropped here, so load_glyph
    // finds the first status in ista and not a later one.
    if (pc->ista)
        return pc->ista;
    if (pc->iendchar == 1)
        send_message(pc, "[ERROR] unexpected points after end of glyph\n");
    // Computed in 64 bits so that the sum can't overflow. With room for 20000 points, 19999 used
    // and 3 wanted, 20002 is too many and the arrays grow to 40000.
    if ((int64_t)pc->zqmax >= (int64_t)n + pc->zqtot)
        return 0;
    // The arrays grow by one step per call, so a request larger than the step could remain without
    // room after growing. The callbacks ask for 1 or 3 points.
    if (n > kFreshPoints) {
        cff_message(pc, "[ERROR] refused to increase x/y arrays by more than %ld entries\n",
              (long)kFreshPoints);
        return pc->ista = 999;
    }
    int64_t cap = (int64_t)pc->zqmax + kFreshPoints;
    if (cap > 0x7fffffff || cap * (int64_t)sizeof(float) > 0x7fffffff) {
        send_message(pc, "[ERROR] too many outline points (integer overflow)\n");
        return pc->ista = 2;
    }
    // Each array is stored as soon as its realloc succeeds, since the old pointer is dead from
    // then on. zqmax is raised only after all three have grown, so it never claims more room than
    // the smallest array has.
    float *nx = (float *)realloc(pc->px, (size_t)cap * sizeof(float));
    if (nx) pc->px = nx;
    float *ny = nx ? (float *)realloc(pc->py, (size_t)cap * sizeof(float)) : nullptr;
    if (ny) pc->py = ny;
    int16_t *nk = ny ? (int16_t *)realloc(pc->pk, (size_t)cap * sizeof(int16_t)) : nullptr;
    if (nk) pc->pk = nk;
    if (!nx || !ny || !nk) {
        send_message(pc, "[ERROR] no memory for BE/ZQ outline\n");
        return pc->ista = 1;
    }
    // The added part is cleared, which keeps the unused tail zero as reset_bezq_arrays leaves it.
    size_t add = (size_t)(cap - pc->zqmax);
    memset(pc->px + pc->zqmax, 0, add * sizeof(float));
    memset(pc->py + pc->zqmax, 0, add * sizeof(float));
    memset(pc->pk + pc->zqmax, 0, add * sizeof(int16_t));
    pc->zqmax = (int32_t)cap;
    return 0;
}

// Does no bounds check: the caller must have had check_kxy_length grant the room. The labels used
// are 12 for a contour start, 13 for the end of a line, 14 for a curve's control points and 15 for
// its end point.
void addPoint(cffuncCtx *pc, float x, float y, int16_t label)
{
    pc->px[pc->zqtot] = x;
    pc->py[pc->zqtot] = y;
    pc->pk[pc->zqtot] = label;
    pc->zqtot++;
}

// Nearest 16.16 value, clamped to the Fixed range: a coordinate of 32767.99998
// is 32768.0 as a float, one past the largest Fixed.
Fixed toFixed(float v)
{
    // Worked in double because a float has 24 significant bits, too few for a 32-bit Fixed with a
    // half added. 1.5 gives 98304, and halves go away from zero on both sides.
    double r = (double)v * 65536.0;
    r = r < 0 ? -std::floor(-r + 0.5) : std::floor(r + 0.5);
    if (r > 2147483647.0)
        r = 2147483647.0;
    if (r < -2147483648.0)
        r = -2147483648.0;
    return (Fixed)r;
}

void cb_lineto(void *ctx, Fixed x, Fixed y);

// Ends the open contour, if there is one; lkanf is the index of its first point, or -1 when none
// is open. The result is the standing status, so a failure to add the closing line shows up here.
int32_t close_bezq_contour(cffuncCtx *pc)
{
    if (pc->lkanf == -1)
        return pc->ista;
    // The contour holds zqtot - lkanf points. With lkanf 10 and zqtot 12 it is a start and one
    // more point, and it is dropped by setting zqtot back to 10; from three points on it is kept.
    if (pc->lkanf >= pc->zqtot - 2) {
        pc->zqtot = pc->lkanf;
        send_message(pc, "[WARNING] removed contour with less than 2 points\n");
    } else {
        int32_t a = pc->lkanf, e = pc->zqtot - 1;
        // A line back to the start is added unless the last point already lies there exactly. The
        // start survives the trip through toFixed: a float made from a Fixed is a whole number of
        // 65536ths, and the clamped largest Fixed becomes 32768.0 again when turned back into a
        // float.
        if (pc->px[a] != pc->px[e] || pc->py[a] != pc->py[e])
            cb_lineto(pc, toFixed(pc->px[a]), toFixed(pc->py[a]));
    }
    // Cleared after the closing line is drawn: cb_lineto would otherwise find no open contour and
    // begin a new one at (0, 0).
    pc->lkanf = -1;
    return pc->ista;
}

int32_t new_bezq_contour(cffuncCtx *pc, float x, float y)
{
    // A moveto ends the contour before it, so a charstring that moves on without a closepath still
    // gives closed contours.
    if (close_bezq_contour(pc))
        return pc->ista;
    if (check_kxy_length(pc, 1))
        return pc->ista;
    // The index is noted before addPoint raises zqtot, so lkanf names the start point itself.
    pc->lkanf = pc->zqtot;
    addPoint(pc, x, y, 12);
    return 0;
}

void cb_newpath(void *) {}

void cb_moveto(void *ctx, Fixed x, Fixed y)
{
    cffuncCtx *pc = ctxOf(ctx);
    if (pc)
        new_bezq_contour(pc, x / 65536.0f, y / 65536.0f);
}

// A path operator before the charstring's first moveto (the reader passes
// such operators through) starts its contour at the current point, (0, 0)
// there, as FreeType draws it: no points without a contour start. False
// when that start cannot be added.
bool contourOpen(cffuncCtx *pc)
{
    return pc->lkanf != -1 || new_bezq_contour(pc, 0, 0) == 0;
}

void cb_lineto(void *ctx, Fixed x, Fixed y)
{
    cffuncCtx *pc = ctxOf(ctx);
    if (!pc || !contourOpen(pc) || check_kxy_length(pc, 1))
        return;
    addPoint(pc, x / 65536.0f, y / 65536.0f, 13);
}

void cb_curveto(void *ctx, int, Fixed x1, Fixed y1, Fixed x2, Fixed y2, Fixed x3, Fixed y3)
{
    cffuncCtx *pc = ctxOf(ctx);
    // Room for all three points is asked for at once, so a curve is added whole or not at all.
    if (!pc || !contourOpen(pc) || check_kxy_length(pc, 3))
        return;
    addPoint(pc, x1 / 65536.0f, y1 / 65536.0f, 14);
    addPoint(pc, x2 / 65536.0f, y2 / 65536.0f, 14);
    addPoint(pc, x3 / 65536.0f, y3 / 65536.0f, 15);
}

void cb_closepath(void *ctx)
{
    cffuncCtx *pc = ctxOf(ctx);
    if (pc)
        close_bezq_contour(pc);
}

void cb_endchar(void *ctx)
{
    cffuncCtx *pc = ctxOf(ctx);
    if (!pc)
        return;
    // The contour is closed before the end mark is set, because its closing line passes
    // check_kxy_length, which reports points that arrive after the end of the glyph.
    close_bezq_contour(pc);
    pc->iendchar = 1;
}

// Hints add no points to the outline; these callbacks just fill their places in the kit's table.
void cb_hintstem(void *, int, Fixed, Fixed) {}
void cb_hintmask(void *, int, int, unsigned char *) {}

// ---- arrays and headers ----------------------------------------------------

int32_t reset_bezq_arrays(cffuncCtx *pc)
{
    // Clears the marks of the glyph before, including the end mark, so complete() is false until a
    // new glyph has been drawn to its end.
    pc->ista = 0;
    pc->zqtot = 0;
    pc->iendchar = 0;
    pc->lkanf = -1;
    // Arrays that grew for a large glyph, or came larger out of convert_be_to_zq, are exchanged
    // for ones of the starting size. They are freed and allocated anew because their contents
    // aren't needed.
    if (pc->zqmax != kFreshPoints || !pc->px || !pc->py || !pc->pk) {
        free(pc->px);
        free(pc->py);
        free(pc->pk);
        pc->px = (float *)malloc(kFreshPoints * sizeof(float));
        pc->py = (float *)malloc(kFreshPoints * sizeof(float));
        pc->pk = (int16_t *)malloc(kFreshPoints * sizeof(int16_t));
        if (!pc->px || !pc->py || !pc->pk) {
            // One failed allocation gives up all three arrays and sets zqmax to 0, so the next
            // reset sees the mismatch and tries again.
            free(pc->px);
            free(pc->py);
            free(pc->pk);
            pc->px = pc->py = nullptr;
            pc->pk = nullptr;
            pc->zqmax = 0;
            send_message(pc, "[ERROR] no memory for BE/ZQ outline\n");
            return pc->ista = 1;
        }
        pc->zqmax = kFreshPoints;
    }
    if (pc->lhead != kFreshHead || !pc->head) {
        free(pc->head);
        pc->head = (float *)malloc(kFreshHead * sizeof(float));
        if (!pc->head) {
            pc->lhead = 0;
            send_message(pc, "[ERROR] no memory for BE/ZQ character header\n");
            return pc->ista = 1;
        }
        pc->lhead = kFreshHead;
    }
    if (pc->lkhead != kFreshKhead || !pc->khead) {
        free(pc->khead);
        pc->khead = (int16_t *)malloc(kFreshKhead * sizeof(int16_t));
        if (!pc->khead) {
            pc->lkhead = 0;
            send_message(pc, "[ERROR] no memory for BE/ZQ contour header\n");
            return pc->ista = 1;
        }
        pc->lkhead = kFreshKhead;
    }
    memset(pc->px, 0, (size_t)pc->zqmax * sizeof(float));
    memset(pc->py, 0, (size_t)pc->zqmax * sizeof(float));
    memset(pc->pk, 0, (size_t)pc->zqmax * sizeof(int16_t));
    memset(pc->head, 0, (size_t)pc->lhead * sizeof(float));
    memset(pc->khead, 0, (size_t)pc->lkhead * sizeof(int16_t));
    return 0;
}

// The gate for headers, scaling, conversion and writing: the end of the glyph was seen and no
// contour is open. An outline that is complete may still have no points, as for a blank.
bool complete(const cffuncCtx *pc)
{
    return pc->iendchar == 1 && pc->lkanf == -1;
}

// True for the kinds that keep the Bezier outline, be and zb. The other two, zq and zz, go through
// convert_be_to_zq.
bool beKind(const cffuncCtx *pc)
{
    return (pc->ext[0] == 'b' && pc->ext[1] == 'e') || (pc->ext[0] == 'z' && pc->ext[1] == 'b');
}

int32_t update_contour_header(cffuncCtx *pc)
{
    if (!pc->px || !pc->py || !pc->pk || !pc->khead) {
        send_message(pc, "[ERROR] the contour headers of the glyph cannot be made: no outline\n");
        return pc->ista = 999;
    }
    if (!complete(pc)) {
        send_message(pc, "[ERROR] no valid BE/ZQ outline to update contour header\n");
        return pc->ista = 10;
    }
    for (;;) {
        // The three values are passed by address and are therefore set afresh on each pass. Status
        // 17 is taken as a contour header array that is too small: it grows by 12002 entries and
        // the call is repeated; other statuses end the loop.
        integer zqtot = pc->zqtot, lk = pc->lkhead, st = 0;
        fkhzq_(pc->pk, pc->px, pc->py, &zqtot, pc->khead, &lk, &st);
        if (st != 17)
            return pc->ista = st;
        int64_t cap = (int64_t)pc->lkhead + kFreshKhead;
        // The limit keeps the byte count below 2 to the power of 31. When growing fails, the old
        // array stays in the context and is still freed with it.
        int16_t *nk = cap <= 0x3fffffff ? (int16_t *)realloc(pc->khead, (size_t)cap * sizeof(int16_t))
                                         : nullptr;
        if (!nk)
            return pc->ista = 1;
        memset(nk + pc->lkhead, 0, kFreshKhead * sizeof(int16_t));
        pc->khead = nk;
        pc->lkhead = (int32_t)cap;
    }
}

int32_t update_character_header(cffuncCtx *pc, float w, float l)
{
    if (!pc->px || !pc->py || !pc->pk || !pc->head || pc->lhead <= 16) {
        send_message(pc, "[ERROR] the glyph header cannot be made: no outline\n");
        return pc->ista = 999;
    }
    if (!complete(pc)) {
        send_message(pc, "[ERROR] no valid BE/ZQ outline to update character header\n");
        return pc->ista = 10;
    }
    pc->ista = 0;
    float *h = pc->head;
    // Entries 8 to 11 are the advance width, the left bearing, the width of the outline and the
    // right bearing, and 12 to 15 hold the extents. With width 600, left 50, xmin 50 and xmax 550,
    // entry 10 is 500 and entry 11 is 600 - 50 - 500 = 50.
    h[0] = 0;
    h[1] = 0;
    h[2] = 3;
    h[3] = 0;
    h[4] = 0;
    h[5] = 12;
    h[6] = 1;
    h[7] = (float)pc->zqtot;
    h[16] = 1;
    h[8] = w;
    h[9] = l;
    integer n = pc->zqtot;
    real xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    if (n > 0) {
        weite4_(pc->pk, pc->px, &n, &xmin, &xmax);
        weite4_(pc->pk, pc->py, &n, &ymin, &ymax);
    }
    if (beKind(pc) && n > 0) {
        float left = pc->pCFFG ? (float)pc->pCFFG->bbox.left : 0;
        // Replaces the bearing from the font's glyph box by the real left edge of the points: left
        // 50 at equal sizes with xmin 50.4 gives 50 - (50 - 50.4) = 50.4. This needs xmin where
        // the font has it, so it holds once per load; after the shift below xmin is 0 and a second
        // call would take the box's left edge off again.
        h[9] = h[9] - (left * (float)pc->ibody / (float)pc->units - xmin);
    }
    h[12] = xmin;
    h[13] = xmax;
    h[14] = ymin;
    h[15] = ymax;
    h[10] = h[13] - h[12];
    h[11] = h[8] - h[9] - h[10];
    if (n == 0) {
        // A glyph without points has no edges to measure from, so its width is split evenly: 600
        // gives 300 on each side.
        h[9] = h[8] / 2;
        h[11] = h[9];
    }
    // The outline is moved so that its left edge is at x = 0, and from then on its place in the
    // advance width is known from entry 9 alone. The y values stay as they are.
    if (h[12] != 0) {
        for (int32_t i = 0; i < pc->zqtot; i++)
            pc->px[i] -= h[12];
        h[13] -= h[12];
        h[12] = 0;
    }
    return 0;
}

int32_t scale_bezq(cffuncCtx *pc, float f)
{
    if (!pc->px || !pc->py || !pc->pk || !pc->head) {
        send_message(pc, "[ERROR] the glyph cannot be scaled: no outline\n");
        return pc->ista = 999;
    }
    if (!complete(pc)) {
        send_message(pc, "[ERROR] no valid BE/ZQ outline to scale\n");
        return pc->ista = 10;
    }
    pc->ista = 0;
    for (int32_t i = 0; i < pc->zqtot; i++) {
        pc->px[i] *= f;
        pc->py[i] *= f;
    }
    // Just the advance width and left bearing are scaled by hand; update_character_header derives
    // the other measures from the scaled points.
    pc->head[8] *= f;
    pc->head[9] *= f;
    ttMessage(" Scale BEZQ  Header 8,9 %f %f \n", pc->head[8], pc->head[9]);
    update_character_header(pc, pc->head[8], pc->head[9]);
    ttMessage(" Scale BEZQ  Header 8,9 %f %f \n", pc->head[8], pc->head[9]);
    return pc->ista;
}

// Replaces the BE outline by its ZQ form (betozq_, then merging of points
// closer than 1 unit). The conversion works on a copy of the BE points, since
// betozq_ normalises control points and relabels degenerate contour starts in
// its input: a failed conversion keeps the BE outline exactly as it was.
int32_t convert_be_to_zq(cffuncCtx *pc)
{
    if (!pc->px || !pc->py || !pc->pk || !pc->khead) {
        send_message(pc, "[ERROR] the glyph cannot be converted from BE to ZQ: no outline\n");
        return pc->ista = 999;
    }
    if (!complete(pc)) {
        send_message(pc, "[ERROR] no valid BE outline to convert to ZQ\n");
        return pc->ista = 10;
    }
    // betozq_ isn't called for a glyph without points; an empty outline counts as converted.
    if (pc->zqtot == 0)
        return pc->ista = 0;
    const int32_t nbe = pc->zqtot;
    // The result gets room for three times the points, and at least the starting capacity: 8000
    // points give 24000, 100 points give 20000.
    int64_t want = 3 * (int64_t)nbe;
    if (want < kFreshPoints)
        want = kFreshPoints;
    float *nx = nullptr, *ny = nullptr, *cx = nullptr, *cy = nullptr;
    int16_t *nk = nullptr, *ck = nullptr;
    if (want * (int64_t)sizeof(float) <= 0x7fffffff) {
        nx = (float *)calloc((size_t)want, sizeof(float));
        ny = (float *)calloc((size_t)want, sizeof(float));
        nk = (int16_t *)calloc((size_t)want, sizeof(int16_t));
        cx = (float *)malloc((size_t)nbe * sizeof(float));
        cy = (float *)malloc((size_t)nbe * sizeof(float));
        ck = (int16_t *)malloc((size_t)nbe * sizeof(int16_t));
    }
    auto release = [&]() {
        free(nx);
        free(ny);
        free(nk);
        free(cx);
        free(cy);
        free(ck);
    };
    if (!nx || !ny || !nk || !cx || !cy || !ck) {
        release();
        send_message(pc, "[ERROR] no memory for BE to ZQ conversion\n");
        return pc->ista = 1;
    }
    memcpy(cx, pc->px, (size_t)nbe * sizeof(float));
    memcpy(cy, pc->py, (size_t)nbe * sizeof(float));
    memcpy(ck, pc->pk, (size_t)nbe * sizeof(int16_t));
    integer cap = (integer)want, nzq = 0, st = 0;
    real fact = 1.0f;
    betozq_(pc->khead, &fact, ck, cx, cy, nk, nx, ny, &cap, &nzq, &st);
    free(cx);
    free(cy);
    free(ck);
    // The copies are already freed, so their pointers are cleared; release may still run further
    // down and would free them again.
    cx = cy = nullptr;
    ck = nullptr;
    if (st != 0 || nzq < 0 || nzq > cap) {
        release();
        return pc->ista = 11;
    }
    real tdo = 1.0f;
    dopp_(&nzq, nk, nx, ny, &tdo);

    float *ox = pc->px, *oy = pc->py;
    int16_t *ok = pc->pk;
    const int32_t omax = pc->zqmax;
    pc->px = nx;
    pc->py = ny;
    pc->pk = nk;
    // The capacity changes together with the arrays, since check_kxy_length and reset_bezq_arrays
    // judge the arrays by zqmax alone.
    pc->zqmax = cap;
    pc->zqtot = nzq;
    int32_t failure = update_character_header(pc, pc->head[8], pc->head[9]);
    if (failure == 0)
        failure = update_contour_header(pc);
    if (failure == 0) {
        free(ox);
        free(oy);
        free(ok);
        return pc->ista = 0;
    }
    // Keep the BE outline: put the old arrays back and rebuild its headers.
    pc->px = ox;
    pc->py = oy;
    pc->pk = ok;
    pc->zqmax = omax;
    pc->zqtot = nbe;
    release();
    update_character_header(pc, pc->head[8], pc->head[9]);
    update_contour_header(pc);
    // Rebuilding the headers of the restored outline writes ista too, so the status of the failed
    // conversion is put back last.
    return pc->ista = failure;
}

int32_t eval_beorzq_ext(char kind[2], const char *text)
{
    static const char *const kinds[4] = {"be", "zq", "zz", "zb"};
    // Compares the first two characters without regard to case, so "ZQ" gives zq and anything
    // after them is ignored. For an unknown text kind is still filled, with be, and the result 1
    // tells the caller so.
    if (text && text[0] && text[1]) {
        char a = (char)tolower((unsigned char)text[0]), b = (char)tolower((unsigned char)text[1]);
        for (const char *k : kinds)
            if (a == k[0] && b == k[1]) {
                kind[0] = a;
                kind[1] = b;
                return 0;
            }
    }
    kind[0] = 'b';
    kind[1] = 'e';
    return 1;
}

cffGlyphInfo *load_glyph(cffuncCtx *pc, uint32_t g)
{
    pc->ista = 0;
    if (!pc->pCFFF && !cff_get_finf(pc))
        return nullptr;
    int32_t units = pc->pCFFF->unitsPerEm;
    // The size is a divisor further down, so a 0 must not get through. Just the local value is
    // corrected; the font info keeps what the font says.
    if (units == 0) {
        cff_message(pc, "[WARNING] invalid bodysize of %d changed to 1000\n", units);
        units = 1000;
    }
    pc->units = units;
    pc->pCFFG = nullptr;
    if (reset_bezq_arrays(pc))
        return nullptr;
    // The drawing happens inside this call: the kit runs the charstring and calls the path
    // callbacks, which fill the point arrays reset just before. Glyph ids above 0xFFFF are turned
    // away first, as the cast would make them another glyph's id.
    cffGlyphInfo *gi = g <= 0xFFFF ? cffGetGlyphInfo(pc->h, (uint16_t)g, pc->cp) : nullptr;
    if (!gi) {
        cff_message(pc, "[ERROR] glyph info not available for glyph ID %d\n", (int)g);
        pc->ista = 7;
        return nullptr;
    }
    // Set before the headers are made, because update_character_header reads the glyph's box
    // through it. Each failure after this point takes it back, so pCFFG is set only while a usable
    // glyph is loaded.
    pc->pCFFG = gi;
    auto failed = [&]() -> cffGlyphInfo * {
        pc->pCFFG = nullptr;
        return nullptr;
    };
    if (pc->ista)
        return failed();
    if (pc->lkanf != -1) {
        if (close_bezq_contour(pc) == 0)
            cff_message(pc, "[WARNING] closed last contour of glyph ID %d left open\n", (int)g);
        if (pc->ista)
            return failed();
    }
    if (pc->iendchar != 1) {
        cb_endchar(pc);
        if (pc->ista == 0)
            send_message(pc, "[WARNING] missing endchar fixed\n");
        else
            return failed();
    }
    if (update_contour_header(pc))
        return failed();
    // Still in the font's units here; the scaling below brings them to the body size along with
    // the points.
    pc->head[8] = (float)gi->hAdv;
    pc->head[9] = (float)gi->bbox.left;
    bool zq = !beKind(pc);
    if (zq) {
        // The conversion to ZQ is done at 15000 units. A font of 1000 units with body 1000 is
        // scaled up by 15, converted, and then scaled by 1000/15000 in the step after.
        if (units != 15000) {
            if (scale_bezq(pc, 15000.0f / (float)units))
                return failed();
        }
        units = 15000;
        pc->units = units;
        if (convert_be_to_zq(pc))
            return failed();
    }
    if (pc->ibody != units) {
        if (scale_bezq(pc, (float)pc->ibody / (float)units))
            return failed();
    } else if (!zq) {
        // A Bezier outline already at the body size passes through no scaling, which would have
        // made its character header, so the header is made here.
        if (update_character_header(pc, pc->head[8], pc->head[9]))
            return failed();
    }
    // Remembered for reload_glyph, and only after success.
    pc->gid = g;
    return pc->pCFFG;
}

int32_t reload_glyph(cffuncCtx *pc)
{
    // After a change of size or kind the glyph is read from the font again and not rescaled, so no
    // rounding adds up. With no glyph loaded there is nothing to redo and the standing status is
    // returned.
    if (pc->pCFFG)
        load_glyph(pc, pc->gid);
    return pc->ista;
}

// Runs a public operation; a fatal error inside it gives `failed`, or for
// status results the status of the fatal error.
template <typename T, typename F> T guarded(T failed, F body)
{
    try {
        return body();
    } catch (CffFatal &f) {
        // For status results the first argument is not used: the status of the fatal error is the
        // result. Nothing here may touch the context, since cff_exit may have freed it.
        if constexpr (std::is_same<T, int32_t>::value)
            return f.status;
        return failed;
    }
}

} // namespace

// ---- public operations -------------------------------------------------------

int32_t cff_status_proc(int32_t code, const char *text)
{
    if (code == 0 && text)
        ttMessage("%s", text);
    return 0;
}

const char *off_to_name(cffuncCtx *pc, uint32_t length, long offset)
{
    if (!pc)
        return kUndefined;
    pc->name[0] = 0;
    pc->ista = 0;
    if (!pc->fp)
        return pc->name;
    // The string must start inside the 'CFF ' table and is cut at its end.
    long here = ftell(pc->fp);
    if (here < 0 || offset < 0 || offset >= (long)pc->len ||
        fseek(pc->fp, pc->off + offset, SEEK_SET) != 0) {
        // A name of length 0 is taken as empty and not as an error, even when its offset is
        // outside the table.
        if (length != 0)
            pc->ista = 9;
        return pc->name;
    }
    size_t n = length > 1023 ? 1023 : length;
    if ((long)n > (long)pc->len - offset)
        n = (size_t)((long)pc->len - offset);
    size_t got = fread(pc->name, 1, n, pc->fp);
    pc->name[got] = 0;
    // A string that begins with a zero byte would read as an empty name, so it is reported with
    // status 9.
    if (got > 0 && pc->name[0] == 0)
        pc->ista = 9;
    // The kit reads on from the stream's position in cb_refill, so looking up a name must leave
    // that position where it was.
    fseek(pc->fp, here, SEEK_SET);
    return pc->name;
}

int32_t cff_eval_range(const char *path, int32_t *offset, int32_t *length)
{
    *offset = 0;
    *length = 0;
    FILE *f = path ? fopen(path, "rb") : nullptr;
    if (!f)
        return 3;
    unsigned char b[16];
    int32_t st = 4;
    // Walks the table directory of the font file: the number of tables is the 2-byte value at byte
    // 4, and the records of 16 bytes start at byte 12, so record 2 is at 44. A record holds tag,
    // checksum, offset and length, with the high byte first.
    if (fseek(f, 4, SEEK_SET) == 0 && fread(b, 1, 2, f) == 2) {
        uint32_t n = (uint32_t)(b[0] << 8 | b[1]);
        for (uint32_t i = 0; i < n; i++) {
            if (fseek(f, 12 + 16 * (long)i, SEEK_SET) != 0 || fread(b, 1, 16, f) != 16)
                break;
            if (memcmp(b, "CFF ", 4) == 0) {
                *offset = (int32_t)((uint32_t)b[8] << 24 | (uint32_t)b[9] << 16 |
                                    (uint32_t)b[10] << 8 | b[11]);
                *length = (int32_t)((uint32_t)b[12] << 24 | (uint32_t)b[13] << 16 |
                                    (uint32_t)b[14] << 8 | b[15]);
                // An offset of 2 to the power of 31 or more turns negative in the conversion and
                // is refused, as is an empty table. Status 3 means the file didn't open, 4 that no
                // usable table was found.
                st = *offset >= 0 && *length > 0 ? 0 : 4;
                break;
            }
        }
    }
    fclose(f);
    return st;
}

cffuncCtx *cff_ctx_new(const char *path, int32_t *status, cffMessageProc cs, cffRecovery *pjmpb)
{
    int32_t dummy;
    if (!status)
        status = &dummy;
    *status = 0;
    // Starts zeroed, so that cff_ctx_delete can be called after a failure at any later step: parts
    // not yet made are null.
    cffuncCtx *pc = (cffuncCtx *)calloc(1, sizeof(cffuncCtx));
    if (!pc) {
        if (cs)
            cs(0, "[ERROR] no memory for BE/ZQ context\n");
        *status = 1;
        return nullptr;
    }
    pc->pjmpb = pjmpb;
    if (pjmpb)
        *pjmpb = {0, 0};
    pc->cs = cs;
    // -1 stands for a column the layout doesn't have; 0 would count as a present key in checkKeys.
    pc->ZYNNumKey = pc->PSNameKey = pc->CIDKey = -1;
    pc->lMaxZYN = pc->lNextZYN = 1;
    pc->lunzq = -1;
    pc->ext[0] = 'b';
    pc->ext[1] = 'e';
    pc->ibody = 1000;
    pc->units = 1000;
    pc->lkanf = -1;
    pc->cb = (cffStdCallbacks *)calloc(1, sizeof(cffStdCallbacks));
    if (!pc->cb) {
        send_message(pc, "[ERROR] no memory for standard callbacks\n");
        *status = 1;
    } else {
        *pc->cb = {pc, cb_fatal, cb_message, cb_malloc, cb_free, cb_seek, cb_refill};
        pc->cp = (cffPathCallbacks *)calloc(1, sizeof(cffPathCallbacks));
        if (!pc->cp) {
            send_message(pc, "[ERROR] no memory for path callbacks\n");
            *status = 1;
        } else {
            *pc->cp = {cb_newpath, cb_moveto,  cb_lineto,   cb_curveto,
                       cb_closepath, cb_endchar, cb_hintstem, cb_hintmask};
            pc->buf = (char *)malloc(kBufSize);
            if (!pc->buf) {
                send_message(pc, "[ERROR] no memory for CFF buffer\n");
                *status = 1;
            } else {
                pc->lbuf = kBufSize;
            }
        }
    }
    // Without a path the context is returned unopened and can be opened later with cff_ctx_open.
    if (*status == 0 && path) {
        *status = cff_ctx_open(pc, path);
        if (pjmpb && pjmpb->fired) { // the context is gone
            *status = pjmpb->status;
            return nullptr;
        }
    }
    if (*status) {
        cff_ctx_delete(pc);
        return nullptr;
    }
    return pc;
}

int32_t cff_ctx_open(cffuncCtx *pc, const char *path)
{
    if (!pc)
        return 999;
    return guarded<int32_t>(1000, [&]() -> int32_t {
        // Whatever was open before is closed first, so a context can be used for one font after
        // another. The close also provides the fresh outline arrays.
        cff_ctx_close(pc);
        pc->ista = 0;
        size_t n = path ? strlen(path) : 0;
        pc->cffpath = (char *)malloc(n + 1);
        if (!pc->cffpath) {
            send_message(pc, "[ERROR] no memory for path name\n");
            return pc->ista = 1;
        }
        memcpy(pc->cffpath, path ? path : "", n + 1);
        int32_t st = cff_eval_range(pc->cffpath, &pc->off, &pc->len);
        if (st == 0) {
            pc->fp = fopen(pc->cffpath, "rb");
            if (!pc->fp)
                st = 3;
        }
        if (st) {
            if (st == 3)
                cff_message(pc, "[ERROR] can't open OTF/CFF file \"%s\"\n", pc->cffpath);
            else
                cff_message(pc, "[ERROR] invalid CFF range in file \"%s\"\n", pc->cffpath);
        } else {
            // The stream and the table's range must be in place before this, because the kit reads
            // the font through cb_seek and cb_refill.
            pc->h = cffNew(pc->cb, 0);
            if (!pc->h) {
                send_message(pc, "[ERROR] unable to create a new CFF context\n");
                st = 5;
            } else if (!cff_get_finf(pc)) {
                st = 6;
            }
        }
        if (st) {
            cff_ctx_close(pc);
            // Stored after the close, which clears ista.
            pc->ista = st;
        }
        return st;
    });
}

int32_t cff_ctx_close(cffuncCtx *pc)
{
    if (!pc)
        return 999;
    if (pc->h && pc->ista != 1000)
        cffFree(pc->h);
    pc->h = nullptr;
    pc->ista = 0;
    if (pc->fp)
        fclose(pc->fp);
    pc->fp = nullptr;
    free(pc->cffpath);
    pc->cffpath = nullptr;
    pc->off = pc->len = 0;
    // The font and glyph info are the kit's and are not freed here; the pointers are dropped
    // because they mean nothing once the kit's context is gone.
    pc->pCFFF = nullptr;
    pc->pCFFG = nullptr;
    pc->gid = 0;
    return reset_bezq_arrays(pc);
}

// Ends the context for good. An export still open is closed through close_bezq_font, which needs
// the header buffer and the message callback, so it comes before the buffers are freed.
int32_t cff_ctx_delete(cffuncCtx *pc)
{
    if (!pc)
        return 999;
    if (pc->h && pc->ista != 1000)
        cffFree(pc->h);
    pc->h = nullptr;
    if (pc->fp)
        fclose(pc->fp);
    free(pc->cffpath);
    close_bezq_font(pc); // an export's outline font file, with what it holds
    if (pc->pChaList) {
        chaclose(pc->pChaList);
        free(pc->pChaList);
    }
    free(pc->Unicodes);
    free(pc->px);
    free(pc->py);
    free(pc->pk);
    free(pc->head);
    free(pc->khead);
    free(pc->bezqpath);
    free(pc->iobuf);
    free(pc->ibbuf);
    free(pc->cb);
    free(pc->cp);
    free(pc->buf);
    free(pc);
    return 0;
}

int32_t cff_set_jmp(cffuncCtx *pc, cffRecovery *pjmpb)
{
    if (!pc)
        return 999;
    // The recovery point belongs to the caller and is written to by cff_exit, so it must live as
    // long as the context uses it or be replaced by another or null.
    pc->pjmpb = pjmpb;
    if (pjmpb)
        *pjmpb = {0, 0};
    return 0;
}

int32_t cff_set_bodysize(cffuncCtx *pc, int32_t bodysize)
{
    if (!pc)
        return 999;
    if (bodysize <= 0) {
        cff_message(pc, "[WARNING] invalid bodysize %d, using 1000 instead\n", (int)bodysize);
        bodysize = 1000;
    }
    // An unchanged size does no work and returns the standing status, which may come from an
    // earlier operation. A changed size reloads the current glyph.
    if (bodysize != pc->ibody) {
        pc->ibody = bodysize;
        return guarded<int32_t>(1000, [&]() { return reload_glyph(pc); });
    }
    return pc->ista;
}

int32_t cff_set_beorzq(cffuncCtx *pc, const char *kind)
{
    if (!pc)
        return 999;
    char k[2];
    // A kind that isn't known leaves the present one in force, although eval_beorzq_ext has put be
    // into the local k.
    if (eval_beorzq_ext(k, kind)) {
        cff_message(pc, "[WARNING] invalid format specifier \"%s\" ignored\n", kind ? kind : "NULL");
        return pc->ista;
    }
    if (k[0] != pc->ext[0] || k[1] != pc->ext[1]) {
        pc->ext[0] = k[0];
        pc->ext[1] = k[1];
        return guarded<int32_t>(1000, [&]() { return reload_glyph(pc); });
    }
    return pc->ista;
}

cffFontInfo *cff_get_finf(cffuncCtx *pc)
{
    if (!pc)
        return nullptr;
    pc->ista = 0;
    pc->pCFFF = pc->h ? cffGetFontInfo(pc->h) : nullptr;
    if (!pc->pCFFF) {
        send_message(pc, "[ERROR] font info not available\n");
        pc->ista = 6;
    }
    return pc->pCFFF;
}

cffGlyphInfo *cff_get_ginf(cffuncCtx *pc, uint32_t gid)
{
    if (!pc)
        return nullptr;
    return guarded<cffGlyphInfo *>(nullptr, [&]() { return load_glyph(pc, gid); });
}

int32_t save_as_bezq_tl(cffuncCtx *pc, uint32_t gid)
{
    if (!pc)
        return 999;
    return guarded<int32_t>(1000, [&]() -> int32_t {
        if (!pc->pCFFF && !cff_get_finf(pc))
            return pc->ista;
        if (!load_glyph(pc, gid) && pc->pCFFF)
            cff_message(pc, "[WARNING] glyph info not available for index %ld\n", (long)gid);
        return pc->ista;
    });
}

namespace {

// Body size and output kind of a save, both statuses 0 in *ok. False when a
// fatal error deleted the context: *status holds its status (read from the
// recovery point taken before, never from the freed context).
bool setSaveFormat(cffuncCtx *pc, int32_t body, const char *kind, bool *ok, int32_t *status)
{
    cffRecovery *r = pc->pjmpb;
    // Both setters return the standing status when there is nothing to change, so a status left
    // over from before also makes *ok false. That is why cff_save_as_bezq_font clears ista first.
    const int32_t a = cff_set_bodysize(pc, body);
    if (r && r->fired)
        return *status = r->status, false;
    const int32_t b = cff_set_beorzq(pc, kind);
    if (r && r->fired)
        return *status = r->status, false;
    *ok = a == 0 && b == 0;
    return true;
}

} // namespace

// Loads the one glyph into the context as a Bezier outline at body size 1000. No file is written,
// and the size and kind stay set afterwards.
int32_t cff_save_as_bezq_font_tl(cffuncCtx *pc, uint32_t gid)
{
    if (!pc)
        return 999;
    bool ok = false;
    int32_t status = 0;
    if (!setSaveFormat(pc, 1000, "be", &ok, &status))
        return status;
    if (ok)
        return save_as_bezq_tl(pc, gid);
    return pc->ista;
}

int32_t cff_is_cid(cffuncCtx *pc)
{
    return pc && pc->pCFFF && pc->pCFFF->cid.registry != CFF_SID_UNDEF ? 1 : 0;
}

int32_t cff_is_mm(cffuncCtx *pc)
{
    return pc && pc->pCFFF && pc->pCFFF->mm.nMasters > 1 ? 1 : 0;
}

uint16_t cff_get_sidcid(cffuncCtx *pc, uint32_t gid)
{
    if (!pc || !pc->h)
        return 0xFFFF;
    // The start value is the one for which cff_sid_to_name gives its undefined text and status 8.
    uint16_t id = 0xFFFF;
    int16_t code, nsup;
    cffGetGlyphOrg(pc->h, (uint16_t)(gid <= 0xFFFF ? gid : 0xFFFF), &id, &code, &nsup);
    return id;
}

const char *cff_cid_to_name(cffuncCtx *pc, uint16_t cid)
{
    // The longest name, "CID65535", takes 9 bytes with its end. The text is overwritten by the
    // next call with the same context or, without a context, by the next such call anywhere.
    char *buf = pc ? pc->cidname : g_cidname;
    snprintf(buf, sizeof g_cidname, "CID%d", (int)cid);
    return buf;
}

const char *cff_sid_to_name(cffuncCtx *pc, uint16_t sid)
{
    if (!pc)
        return kUndefined;
    pc->ista = 0;
    if (sid == 0xFFFF) {
        pc->ista = 8;
        return kUndefined;
    }
    unsigned short length = 0;
    char *ptr = nullptr;
    long offset = 0;
    // A result of 1 means the text is in memory and can be returned as it is; a negative one means
    // the id is unknown; otherwise the string lies in the table at an offset and is read into
    // pc->name, where the next lookup overwrites it.
    const int kind = cffGetString(pc->h, sid, &length, &ptr, &offset);
    if (kind == 1)
        return ptr;
    if (kind < 0) {
        // A string id past the string list: no name, and the string cannot be read.
        pc->name[0] = 0;
        pc->ista = 9;
        return pc->name;
    }
    return off_to_name(pc, length, offset);
}

const char *cff_get_name(cffuncCtx *pc, uint32_t gid)
{
    if (!pc)
        return nullptr;
    uint16_t id = cff_get_sidcid(pc, gid);
    return cff_is_cid(pc) ? cff_cid_to_name(pc, id) : cff_sid_to_name(pc, id);
}

// ---- export of the whole font into an outline font file ------------------------

namespace {

enum { kOutlineBuffer = 200000, kUnit = 67, kZZMemory = 300000, kNameBuffer = 1024 };

// The zz and zb kinds are written into a container, be and zq into record files. This is a
// different split from beKind, which asks about the form of the curves.
bool containerKind(const cffuncCtx *pc)
{
    return pc->ext[0] == 'z' && (pc->ext[1] == 'z' || pc->ext[1] == 'b');
}

int32_t roundAway(double v)
{
    // The cast cuts toward zero, so a half is added on the side of the sign: 2.5 gives 3 and -2.5
    // gives -3.
    return v >= 0 ? (int32_t)(v + 0.5) : (int32_t)(v - 0.5);
}

// A header word from a value of the font (outline extents, italic angle):
// rounded and held to 16 bits rather than wrapped.
int16_t headerValue(double v)
{
    // The value is clamped before it becomes an integer, since a conversion out of range is
    // undefined in C++: 40000 gives 32767.
    return (int16_t)roundAway(std::min(32767.0, std::max(-32768.0, v)));
}

// Numbers that an unlisted glyph never gets (they have fixed meanings in
// the outline font files).
bool reservedNumber(int32_t n)
{
    static const int32_t kReserved[] = {108, 304, 316, 324, 510, 584, 596, 701, 751, 1154, 1155, 1426};
    for (int32_t r : kReserved)
        if (n == r)
            return true;
    return false;
}

int32_t unicodeOf(const cffuncCtx *pc, uint32_t gid)
{
    // -1 covers both a glyph without a Unicode value and a list that hasn't been filled or doesn't
    // reach the glyph.
    return pc->Unicodes && pc->pCFFF && gid < pc->pCFFF->nGlyphs ? pc->Unicodes[gid] : -1;
}

// A value of a layout column typed by its key, as the CHA reader hands it.
struct ChaValue {
    // One member per column type: s for type 1, t for type 0, l for the rest. layoutNumber passes
    // the address of the one that fits and reads back the same one.
    int16_t s = 0;
    int32_t l = 0;
    char *t = nullptr;
};

// The ZYNNum of the layout row whose key column holds the value; false
// when no row has it.
bool layoutNumber(cffuncCtx *pc, int32_t key, const void *from, int32_t *number)
{
    ChaValue out;
    void *to = &out.l;
    const int type = chavaltype(*pc->pChaList, pc->ZYNNumKey);
    if (type == 1)
        to = &out.s;
    else if (type == 0)
        to = &out.t;
    int16_t n = 0;
    chaconvert(*pc->pChaList, key, pc->ZYNNumKey, from, &n, to, 1);
    if (n < 1)
        return false;
    *number = type == 1 ? out.s : type == 0 ? (out.t ? (int32_t)std::strtol(out.t, nullptr, 10) : 0) : out.l;
    return true;
}

// The export's CHA output: written into a file beside the target, put in
// its place once its table is complete; an export that stops before leaves
// the target as it was.
struct ChaOutput {
    std::unique_ptr<LIB_Save_File> file;
    FILE *fp = nullptr;
    void open(const char *path)
    {
        file.reset(new LIB_Save_File(path ? path : ""));
        fp = file->Open() ? file->File() : nullptr;
        if (!fp)
            ttSaveFailure(*file);
    }
    // Commits a complete table, else drops it.
    void close(bool complete)
    {
        // Closing is harmless when repeated: after the first time fp is null and nothing is
        // committed. save_as_bezq relies on this when it closes once more after exportGlyphs.
        if (fp && complete && !file->Commit())
            ttSaveFailure(*file);
        file.reset();
        fp = nullptr;
    }
};

int32_t checkKeys(cffuncCtx *pc)
{
    pc->ista = 0;
    pc->ilayout = 0;
    if (!pc->pCFFF && !cff_get_finf(pc))
        return pc->ista;
    // A CID font can do without a layout, because its CIDs serve as numbers; missing columns just
    // switch the layout off. A font with glyph names needs both columns and otherwise gets status
    // 17.
    if (cff_is_cid(pc)) {
        pc->ilayout = 1;
        if (pc->ZYNNumKey < 0) {
            send_message(pc, "[WARNING] \"ZYNNum\" key missing in CHA file\n");
            pc->ilayout = 0;
        }
        if (pc->CIDKey < 0) {
            send_message(pc, "[WARNING] \"CID\" key missing in CHA file\n");
            pc->ilayout = 0;
        }
        if (!pc->ilayout) {
            pc->lNextZYN = 1;
            const uint32_t n = pc->pCFFF->nGlyphs;
            // CID 0 can't be used as a number, so it gets the one after the last glyph's CID: last
            // CID 8283 gives 8284.
            pc->lMaxZYN = (n ? cff_get_sidcid(pc, n - 1) : 0) + 1;
        }
    } else {
        if (pc->ZYNNumKey < 0) {
            send_message(pc, "[ERROR] \"ZYNNum\" key missing in CHA file\n");
            pc->ista = 17;
        }
        if (pc->PSNameKey < 0) {
            send_message(pc, "[ERROR] \"PSName\" key missing in CHA file\n");
            pc->ista = 17;
        }
        if (pc->ista == 17)
            return pc->ista;
        pc->ilayout = 1;
    }
    // Puts the number for .notdef beyond the made-up ones. A layout up to 500 starts them at 501;
    // with 200 glyphs the other 199, plus all 12 reserved numbers skipped, end at 711, and .notdef
    // gets 501 + 200 + 11 = 712. Each call adds again, so it should run once per opened layout.
    if (pc->ilayout)
        pc->lMaxZYN += (int32_t)pc->pCFFF->nGlyphs + 11;
    return pc->ista;
}

int32_t zynNumber(cffuncCtx *pc, char *name, size_t nameSize)
{
    if (!pc->pCFFF || !pc->pCFFG || (pc->ilayout && !pc->pChaList))
        return 0;
    const bool cid = cff_is_cid(pc) != 0;
    const uint16_t id = pc->pCFFG->id;
    char glyph[kNameBuffer];
    // Copied because both name functions return text in buffers that later lookups overwrite.
    std::snprintf(glyph, sizeof glyph, "%s", cid ? cff_cid_to_name(pc, id) : cff_sid_to_name(pc, id));
    int32_t number = 0;
    bool found = false;
    if (pc->ilayout) {
        if (cid) {
            // The CID column holds numbers of its own type.
            const int type = chavaltype(*pc->pChaList, pc->CIDKey);
            const int16_t s = (int16_t)id;
            const int32_t l = id;
            char text[8];
            std::snprintf(text, sizeof text, "%d", (int)id);
            // The lookup reads the CID through an untyped pointer, so it has to point to a value
            // of the column's own type: short, text or 32-bit integer.
            const void *from = type == 1 ? (const void *)&s : type == 0 ? (const void *)text : (const void *)&l;
            found = layoutNumber(pc, pc->CIDKey, from, &number);
        } else {
            found = layoutNumber(pc, pc->PSNameKey, glyph, &number);
        }
    }
    // Without a row in the layout, a CID font takes the CID itself, .notdef takes the number set
    // aside in lMaxZYN, and a named glyph takes the next free one that isn't reserved.
    if (!found) {
        if (cid) {
            number = id == 0 ? pc->lMaxZYN : id;
        } else if (std::strcmp(glyph, ".notdef") == 0) {
            number = pc->lMaxZYN;
        } else {
            number = pc->lNextZYN++;
            while (reservedNumber(number))
                number = pc->lNextZYN++;
        }
    }
    // A number out of range becomes 0, which tells the export to choose another. The name is still
    // filled in below.
    if (number < 1 || number > 65535) {
        cff_message(pc, "[ERROR] ZYN %ld out of number range\n", (long)number);
        number = 0;
    }
    if (name && nameSize)
        std::snprintf(name, nameSize, "%s", glyph);
    if (pc->ilayout && !found)
        cff_message(pc, "[WARNING] \"%s\" missing in layout list, ZYNNum %d is made up\n", glyph, (int)number);
    return number;
}

int32_t fillHeader(cffuncCtx *pc)
{
    if (!pc->h) {
        send_message(pc, "[ERROR] cannot fill BE/ZQ header with CFF data missing\n");
        return pc->ista = 999;
    }
    if (!pc->iobuf || pc->liobuf <= 66) {
        send_message(pc, "[ERROR] cannot fill BE/ZQ header without open BE/ZQ font\n");
        return pc->ista = 999;
    }
    pc->ista = 0;
    if (!pc->pCFFF && !cff_get_finf(pc))
        return pc->ista;
    initth_(pc->iobuf, "          ", pc->ext, 10, 2);
    auto w = [&](int word) -> int16_t & { return pc->iobuf[word - 1]; }; // words counted from 1
    const double body = pc->ibody;
    // First guesses from the body size, for fonts that lack the glyphs measured below. Body 1000
    // gives 667, 444, 250 and 100 for words 60, 62, 63 and 65.
    w(60) = (int16_t)roundAway(2 * body / 3);
    w(61) = (int16_t)pc->ibody;
    w(62) = (int16_t)roundAway(4 * body / 9);
    w(63) = (int16_t)roundAway(body / 4);
    w(64) = (int16_t)pc->ibody;
    w(65) = (int16_t)roundAway(body / 10);
    if (w(67) == 0)
        w(67) = 12;
    if (pc->pCFFF->ItalicAngle != 0 && w(66) == 0)
        w(66) = headerValue(std::fabs((double)pc->pCFFF->ItalicAngle / 65536.0 * 10.0));
    const uint32_t n = pc->pCFFF->nGlyphs;
    // Measuring loads glyphs into the context and replaces the current outline, so the header is
    // filled before the export's glyph loop starts.
    auto loaded = [&](uint32_t g) { return load_glyph(pc, g) && complete(pc); };
    if (cff_is_cid(pc)) {
        for (uint32_t g = 0; g < n; ++g) {
            const int32_t u = unicodeOf(pc, g);
            // A CID font has no glyph names to search, so H, x and underscore are found by their
            // Unicode values 72, 120 and 95. Without a filled Unicode list none match and the
            // guesses stay.
            if ((u != 72 && u != 120 && u != 95) || !loaded(g))
                continue;
            const float ymin = pc->head[14], ymax = pc->head[15];
            if (u == 72) {
                w(60) = headerValue(ymax);
                cff_message(pc, "[NOTE] capheight = %d, ymax of glyph unicode 0x%04x\n", (int)w(60), (unsigned)u);
            } else if (u == 120) {
                w(62) = headerValue(ymax);
                cff_message(pc, "[NOTE] x-height = %d, ymax of glyph unicode 0x%04x\n", (int)w(62), (unsigned)u);
            } else {
                w(65) = headerValue(ymax - ymin);
                cff_message(pc, "[NOTE] stem width = %d, (ymax - ymin) of glyph unicode 0x%04x\n", (int)w(65),
                            (unsigned)u);
            }
        }
        // A glyph that failed to load leaves its guess in place and isn't counted as a failure of
        // the header.
        pc->ista = 0;
        return 0;
    }
    send_message(pc, "[NOTE] filling in some ZQ/BE font header entries\n"
                     "[NOTE] according to outline of particular glyphs:\n");
    bool h = false, x = false, under = false;
    for (uint32_t g = 0; g < n && pc->ista == 0 && !(h && x && under); ++g) {
        char name[kNameBuffer];
        std::snprintf(name, sizeof name, "%s", cff_get_name(pc, g));
        if (pc->ista)
            break;
        int16_t *word = nullptr;
        const char *what = nullptr;
        if (!h && std::strcmp(name, "H") == 0) {
            h = true, word = &w(60), what = "[NOTE] capheight = %d, ymax of glyph \"%s\"\n";
        } else if (!x && std::strcmp(name, "x") == 0) {
            x = true, word = &w(62), what = "[NOTE] x-height = %d, ymax of glyph \"%s\"\n";
        } else if (!under && std::strcmp(name, "underscore") == 0) {
            under = true, word = &w(65), what = "[NOTE] stem width = %d, (ymax - ymin) of glyph \"%s\"\n";
        }
        if (!word || !loaded(g))
            continue;
        *word = headerValue(word == &w(65) ? pc->head[15] - pc->head[14] : pc->head[15]);
        cff_message(pc, what, (int)*word, name);
    }
    return pc->ista;
}

int32_t openFont(cffuncCtx *pc, const char *path)
{
    pc->ista = 0;
    if (!path) {
        send_message(pc, "[ERROR] the BE/ZQ font file cannot be opened: no file name\n");
        return pc->ista = 999;
    }
    close_bezq_font(pc);
    pc->bezqpath = strdup(path);
    pc->iobuf = (int16_t *)calloc(kOutlineBuffer, sizeof(int16_t));
    pc->ibbuf = (int16_t *)calloc(kOutlineBuffer, sizeof(int16_t));
    if (!pc->bezqpath || !pc->iobuf || !pc->ibbuf) {
        close_bezq_font(pc);
        return pc->ista = 1;
    }
    pc->liobuf = pc->libbuf = kOutlineBuffer;
    int32_t st = 0;
    if (containerKind(pc)) {
        int32_t fun = 1, mem = kZZMemory, s = 0;
        ZZ_TYPE *z = nullptr;
        rwszzc_(&fun, &z, path, &mem, &s);
        if (s == ZZ_NOT_EXIST) {
            fun = 2;
            rwszzc_(&fun, &z, path, &mem, &s);
            if (s == 0) {
                // The open container is entered in the context before the header is filled, so
                // that close_bezq_font can release it if that fails.
                pc->pZZTyp = z;
                pc->zz_is_open = 1;
                // The header is made just for a new container. One that exists is opened as it is
                // and receives further characters.
                if ((st = fillHeader(pc)) != 0) {
                    close_bezq_font(pc);
                    return pc->ista = st;
                }
                cpythzqzz_(pc->iobuf, &z);
            }
        }
        if (s) {
            cff_message(pc, "[ERROR] unable to open ZZ/ZB file \"%s\", error code %ld of the container\n", path, (long)s);
            st = 12;
        } else {
            pc->pZZTyp = z;
            pc->zz_is_open = 1;
        }
    } else {
        const bool zq = pc->ext[0] == 'z';
        const ftnlen len = (ftnlen)std::strlen(path);
        integer fun = 1, lun = kUnit, lio = pc->liobuf, s = 0;
        auto createFailed = [&]() {
            cff_message(pc, zq ? "[ERROR] unable to create new ZQ file \"%s\"\n"
                               : "[ERROR] unable to create new BE file \"%s\"\n",
                        path);
            return 13;
        };
        // Buffered mode: the file need not fit into the header buffer.
        pc->bs = 'b';
        rws_(&fun, &lun, path, pc->iobuf, &lio, &pc->bs, &s, len, 1);
        // Status 2 from the attempt to open is taken as no such file, and the file is then
        // created; other errors end the opening.
        if (s == 2) {
            fun = 2;
            rws_(&fun, &lun, path, pc->iobuf, &lio, &pc->bs, &s, len, 1);
            if (s) {
                st = createFailed();
            } else {
                pc->lunzq = kUnit;
                st = fillHeader(pc);
                // A new file is written in the whole-file mode of its
                // creation, which holds the whole file in the header buffer:
                // it is saved with its header and opened again buffered.
                if (st == 0) {
                    fun = 3;
                    rws_(&fun, &lun, path, pc->iobuf, &lio, &pc->bs, &s, len, 1);
                    fun = 1;
                    pc->bs = 'b';
                    if (s == 0)
                        rws_(&fun, &lun, path, pc->iobuf, &lio, &pc->bs, &s, len, 1);
                    if (s)
                        st = createFailed();
                }
            }
        } else if (s) {
            cff_message(pc, zq ? "[ERROR] unable to open ZQ file \"%s\", error code %ld (%s)\n"
                               : "[ERROR] unable to open BE file \"%s\", error code %ld (%s)\n",
                        path, (long)s, rwb_status_text(int32_t(s)));
            st = 12;
        } else {
            pc->lunzq = kUnit;
        }
    }
    if (st) {
        close_bezq_font(pc);
        // close_bezq_font writes its own result into ista, so the reason for the failure is stored
        // after it.
        return pc->ista = st;
    }
    return pc->ista = 0;
}

int32_t exportGlyphs(cffuncCtx *pc, const char *chapath, const char *path, const char *chaoutput, ChaOutput &out)
{
    if (!pc->pCFFF && !cff_get_finf(pc))
        return pc->ista;
    // The layout must be opened before checkKeys, which judges the columns found here. If either
    // fails the export goes on, and the numbers come from Unicode values, glyph indices or CIDs.
    if (open_cha_file(pc, chapath))
        send_message(pc, "[NOTE] No cha file used. Writing Unicodes .\n");
    if (checkKeys(pc))
        send_message(pc, "[NOTE] Cha file not used. Writing Unicodes / GIDs .\n");
    if (chaoutput) {
        out.open(chaoutput);
        if (out.fp)
            std::fputs("Version 002.000\nStarttable\nGlyInd;ZYNNum;UNINum;ZYN_CID_Num;PSName;\n", out.fp);
        else
            ttMessage("Cannot open output cha file for writing: %s\n", chaoutput);
    }
    const char *shown = path ? path : "";
    cff_message(pc, "[NOTE] writing BE/ZQ data to \"%s\n", shown);
    if (pc->ext[0] == 'z' && pc->ext[1] == 'z')
        cff_message(pc, "[NOTE] writing ZZ data \"%s\n", shown);
    if (pc->ext[0] == 'z' && pc->ext[1] == 'b')
        cff_message(pc, "[NOTE] writing ZB data \"%s\n", shown);
    // Comes before openFont, because the header of a CID font looks for its glyphs by Unicode
    // value, and the numbers made up below start above the highest one found.
    unicode_list_fill_by_cmap(pc);
    if (openFont(pc, path)) {
        out.close(false);
        return pc->ista;
    }
    const uint32_t nGlyphs = pc->pCFFF ? pc->pCFFF->nGlyphs : 0;
    const bool cid = cff_is_cid(pc) != 0;
    char glyphName[kNameBuffer];
    for (uint32_t i = 0; i < nGlyphs; ++i) {
        cffGlyphInfo *gi = load_glyph(pc, i);
        if (!gi) {
            cff_message(pc, "[WARNING] glyph info not available for index %d\n", (int)i);
            continue;
        }
        ttMessage("LFD %d: GID IS %d code is %d unicode %04x \n", (int)i, (int)gi->id, (int)gi->code,
                  (unsigned)unicodeOf(pc, i));
        glyphName[0] = 0;
        int32_t number = zynNumber(pc, glyphName, sizeof glyphName);
        // A named font without a usable layout is numbered by Unicode value. With the switch at 1
        // the glyph index is used, and glyph 0, which can't be a number, takes the glyph count:
        // 300 glyphs store it as 300.
        if (!pc->ilayout && !cid) {
            number = unicodeOf(pc, i);
            if (pc->ChaNumberConversionSwitch == 1) {
                number = (int32_t)i;
                if (i == 0) {
                    number = (int32_t)nGlyphs;
                    cff_message(pc, "[INFO] Storing GID 0 as char num %ld\n", (long)number);
                }
            }
        }
        // Also a number the layout could not give: one above every Unicode.
        if (number <= 0) {
            // The counter moves with each use, so two glyphs never share such a number: with a
            // highest Unicode of 64258 the first gets 64259 and the next 64260.
            number = ++pc->HighestUnicode;
            if (number > 65534)
                cff_message(pc, "[WARNING] ZYN Number exceeds 65535 !%ld\n", (long)number);
            cff_message(pc, "[ERROR] no ZYN number for glyph index %d using %ld\n", (int)i, (long)number);
        }
        if (out.fp) {
            const int32_t u = unicodeOf(pc, i);
            char utext[16] = "";
            if (u > 0)
                std::snprintf(utext, sizeof utext, u <= 0xFFFF ? "x%04x" : "x%05x", (unsigned)u);
            char row[kNameBuffer + 64];
            std::snprintf(row, sizeof row, "%d;%d;%s;CID_%d;%s;", (int)i, (int)number, utext, (int)number,
                          glyphName);
            blkwegc(row);
            std::fprintf(out.fp, "%s\n", row);
        }
        cff_message(pc, "[NOTE] now writing character (glyph): %d (%s)\n", (int)number, glyphName);
        write_bezq_character(pc, number);
    }
    if (out.fp) {
        std::fputs("Endtable\n", out.fp);
        out.close(true);
    }
    return pc->ista;
}

} // namespace

int32_t cff_set_charnumconversionswitch(cffuncCtx *pc, int32_t sw)
{
    if (!pc)
        return 999;
    if (sw < 0 || sw > 2) {
        cff_message(pc, "[WARNING] invalid CharNumConversionSwitch %ld, using 0 instead\n", (long)sw);
        sw = 0;
    }
    pc->ChaNumberConversionSwitch = sw;
    return pc->ista;
}

int32_t cff_save_as_bezq_font(cffuncCtx *pc, const char *chapath, const char *bepath, const char *beorzq,
                              const char *chaoutput, int32_t ibody, int32_t CharNumConversionSwitch)
{
    if (!pc)
        return 999;
    pc->ista = 0; // the status of an earlier operation does not stop this one
    bool ok = false;
    int32_t status = 0;
    // Size and kind come first because opening the file, filling its header and loading glyphs all
    // depend on them.
    if (!setSaveFormat(pc, ibody, beorzq, &ok, &status))
        return status;
    const int32_t c = cff_set_charnumconversionswitch(pc, CharNumConversionSwitch);
    if (ok && c == 0)
        return save_as_bezq(pc, chapath, bepath, chaoutput);
    return pc->ista;
}

int32_t save_as_bezq(cffuncCtx *pc, const char *chapath, const char *path, const char *chaoutput)
{
    if (!pc)
        return 999;
    cffRecovery *r = pc->pjmpb;
    // Lives outside the guarded call so that a fatal error in the middle of the export still drops
    // the unfinished layout file, even when the context is gone.
    ChaOutput out;
    const int32_t kept = guarded<int32_t>(1000, [&]() { return exportGlyphs(pc, chapath, path, chaoutput, out); });
    out.close(false);
    if (r && r->fired)
        return r->status; // the context is gone, and with it what the export held
    pc->ista = kept;
    unicode_list_dispos(pc);
    // A failed final write loses the file's header: that is the result.
    const int32_t closed = close_bezq_font(pc);
    close_cha_file(pc);
    return pc->ista = closed ? closed : kept;
}

int32_t open_cha_file(cffuncCtx *pc, const char *path)
{
    if (!pc)
        return 999;
    pc->ista = 0;
    if (!path) {
        send_message(pc, "[ERROR] the character layout file cannot be opened: no file name\n");
        return pc->ista = 999;
    }
    close_cha_file(pc);
    pc->pChaList = (CHALIST *)calloc(1, sizeof(CHALIST));
    if (!pc->pChaList) {
        send_message(pc, "[ERROR] no memory for character layout list\n");
        return pc->ista = 1;
    }
    chainit(pc->pChaList);
    // An empty path asks for no layout and is no error. The columns were set to -1 by
    // close_cha_file, so checkKeys finds them missing.
    if (!*path) {
        free(pc->pChaList);
        pc->pChaList = nullptr;
        return pc->ista = 0;
    }
    const int16_t st = chaopen(path, pc->pChaList);
    if (st) {
        cff_message(pc, "[ERROR] can't open character layout file \"%s\"\n", path);
        close_cha_file(pc);
        return pc->ista = st;
    }
    pc->ZYNNumKey = chakeyid(*pc->pChaList, "ZYNNum");
    pc->PSNameKey = chakeyid(*pc->pChaList, "PSName");
    pc->CIDKey = chakeyid(*pc->pChaList, "CID");
    // New numbers start one above the highest in the layout: a highest of 500 gives 501.
    pc->lMaxZYN = pc->ZYNNumKey > 0 ? chamaxval(*pc->pChaList, pc->ZYNNumKey) + 1 : 1;
    if (pc->lMaxZYN < 1)
        pc->lMaxZYN = 1;
    pc->lNextZYN = pc->lMaxZYN;
    return pc->ista;
}



int32_t close_cha_file(cffuncCtx *pc)
{
    if (!pc)
        return 999;
    pc->ista = 0;
    if (pc->pChaList) {
        chaclose(pc->pChaList);
        free(pc->pChaList);
        pc->pChaList = nullptr;
    }
    pc->ilayout = 0;
    pc->ZYNNumKey = pc->PSNameKey = pc->CIDKey = -1;
    pc->lNextZYN = 1;
    return pc->ista;
}

int32_t unicode_list_fill_by_cmap(cffuncCtx *pc)
{
    if (!pc)
        return 999;
    if (!pc->cffpath)
        return 0;
    SfntDataPtr font = nullptr;
    SfntDirEntryPtr e = nullptr;
    SfntCmapTable *cmap = nullptr;
    // The font file is read a second time through the sfnt reader, independent of the kit's
    // stream. Failures are just reported and the result stays 0, so an export continues with
    // glyphs that count as without Unicode value.
    if (SfntRead(&font, pc->cffpath) != 0 || !SfntGetTabPtr(font, (uint32_t)strToInt32("cmap"), &e)) {
        send_message(pc, " ExtInt CMAP table failed! \n");
    } else if (TTFailed(SfntExtIntCmap(e->ExtTable, &cmap, e->length))) {
        send_message(pc, "Cannot get CMAP table ! \n");
    } else if (pc->pCFFF || cff_get_finf(pc)) {
        const uint32_t n = pc->pCFFF->nGlyphs;
        free(pc->Unicodes);
        pc->Unicodes = (int32_t *)calloc(n ? n : 1, sizeof(int32_t));
        if (pc->Unicodes) {
            send_message(pc, " Mapping GID <---> Unicodes, this may take a while. Please stand by... \n");
            for (uint32_t g = 0; g < n; ++g) {
                const uint32_t u = Index2UGLong(cmap, (uint16_t)g);
                // 0xFFFF is the answer for a glyph without a code and becomes -1, as do values
                // that don't fit a positive 32-bit integer.
                pc->Unicodes[g] = (u == 0xFFFF || (int32_t)u < 0) ? -1 : (int32_t)u;
                if (pc->Unicodes[g] > pc->HighestUnicode)
                    pc->HighestUnicode = pc->Unicodes[g];
            }
            send_message(pc, " Done filling Unicodes. \n");
        }
    }
    SfntFreeIntCmap(&cmap);
    SfntDispos(&font);
    return 0;
}

int32_t unicode_list_dispos(cffuncCtx *pc)
{
    if (!pc)
        return 999;
    free(pc->Unicodes);
    pc->Unicodes = nullptr;
    // Reset with the list, or the next font's made-up numbers would start above this font's
    // highest value.
    pc->HighestUnicode = 0;
    return 0;
}



int32_t write_bezq_character(cffuncCtx *pc, int32_t number)
{
    if (!pc)
        return 999;
    if (!pc->px || !pc->py || !pc->pk || !pc->head || !pc->khead || !pc->iobuf || !pc->ibbuf ||
        (!pc->zz_is_open && pc->lunzq == -1)) {
        send_message(pc, "[ERROR] the character cannot be written: no outline or no open BE/ZQ font file\n");
        return pc->ista = 999;
    }
    if (!complete(pc)) {
        send_message(pc, "[ERROR] no valid BE/ZQ outline to write\n");
        return pc->ista = 10;
    }
    // Record files number their characters in 16 bits: a larger number
    // would overwrite another character.
    if (!pc->zz_is_open && (number < 0 || number > 65534)) {
        cff_message(pc, "[ERROR] character not written, error code %d (%s)\n", 17, rwb_status_text(17));
        return pc->ista = 17;
    }
    pc->head[3] = (float)number;
    // The extents are measured again from the points so that the header written matches them. An
    // empty outline isn't measured and gets zeros.
    integer n = pc->zqtot;
    real xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    if (n > 0) {
        weite4_(pc->pk, pc->px, &n, &xmin, &xmax);
        weite4_(pc->pk, pc->py, &n, &ymin, &ymax);
    }
    pc->head[12] = xmin;
    pc->head[13] = xmax;
    pc->head[14] = ymin;
    pc->head[15] = ymax;
    int32_t st = 0;
    if (pc->zz_is_open) {
        int32_t rw = 3, lk = pc->lkhead, la = pc->zqmax;
        uint32_t name = (uint32_t)number;
        ZZ_TYPE *z = (ZZ_TYPE *)pc->pZZTyp;
        rwbzzc_(&rw, &z, &name, pc->head, pc->khead, &lk, pc->pk, pc->px, pc->py, &la, &st);
        pc->pZZTyp = z;
        cff_message(pc, "character written in ZZ/ZB status = %d\n", (int)st);
    } else {
        integer lun = pc->lunzq, num = number, lio = pc->liobuf, lkh = pc->lkhead, lib = pc->libbuf,
                lk = pc->zqmax, s = 0;
        char op[6] = "write";
        // The two record writers differ in the point count that rwbbe_ takes in addition. The last
        // arguments are the lengths of the character arguments in their order: 5 for "write", 1
        // for the mode and 2 for the kind.
        if (pc->ext[0] == 'z') {
            rwbzq_(op, &lun, &num, &pc->bs, pc->ext, pc->iobuf, &lio, pc->head, pc->khead, &lkh, pc->ibbuf, &lib,
                   pc->pk, pc->px, pc->py, &lk, &s, 5, 1, 2);
        } else {
            integer nrlx = pc->zqtot;
            rwbbe_(op, &lun, &num, &pc->bs, pc->ext, &nrlx, pc->iobuf, &lio, pc->head, pc->khead, &lkh, pc->ibbuf,
                   &lib, pc->pk, pc->px, pc->py, &lk, &s, 5, 1, 2);
        }
        st = s;
    }
    if (st)
        cff_message(pc, "[ERROR] character not written, error code %d (%s)\n", (int)st, rwb_status_text(st));
    return pc->ista = st;
}

int32_t close_bezq_font(cffuncCtx *pc)
{
    if (!pc)
        return 999;
    int32_t st = 0;
    const bool zq = pc->ext[0] == 'z';
    if (pc->zz_is_open) {
        int32_t fun = 3, mem = 0, s = 0;
        ZZ_TYPE *z = (ZZ_TYPE *)pc->pZZTyp;
        rwszzc_(&fun, &z, "", &mem, &s);
        if (s) {
            send_message(pc, "[ERROR] unable to write ZZ/ZB file\n");
            st = 14;
        }
        // Closed in either case: the container's memory and lock are
        // released, the file keeps what was written before.
        fun = 6;
        rwszzc_(&fun, &z, "", &mem, &s);
        pc->pZZTyp = nullptr;
        pc->zz_is_open = 0;
    }
    if (pc->lunzq != -1) {
        const char *name = pc->bezqpath ? pc->bezqpath : "";
        const ftnlen len = (ftnlen)std::strlen(name);
        integer fun = 3, lun = pc->lunzq, lio = pc->liobuf, s = 0;
        if (pc->iobuf)
            rws_(&fun, &lun, name, pc->iobuf, &lio, &pc->bs, &s, len, 1);
        if (s || !pc->iobuf) {
            send_message(pc, zq ? "[ERROR] unable to write ZQ file\n" : "[ERROR] unable to write BE file\n");
            st = 14;
        }
        fun = 5;
        s = 0;
        rws_(&fun, &lun, name, pc->iobuf, &lio, &pc->bs, &s, len, 1);
        if (s && !st) {
            send_message(pc, zq ? "[ERROR] unable to close ZQ file\n" : "[ERROR] unable to close BE file\n");
            st = 15;
        }
    }
    free(pc->bezqpath);
    free(pc->iobuf);
    free(pc->ibbuf);
    // With these cleared a second call finds nothing open and returns 0. It also sets ista to 0,
    // so a caller that needs an earlier status has to keep it.
    pc->bezqpath = nullptr;
    pc->iobuf = pc->ibbuf = nullptr;
    pc->liobuf = pc->libbuf = 0;
    pc->lunzq = -1;
    return pc->ista = st;
}

int32_t check_cha_keys(cffuncCtx *pc)
{
    if (!pc)
        return 999;
    return guarded<int32_t>(1000, [&]() { return checkKeys(pc); });
}

int32_t get_zyn_number(cffuncCtx *pc, char *name, size_t nameSize)
{
    if (!pc)
        return 0;
    try {
        return zynNumber(pc, name, nameSize);
    } catch (CffFatal &) {
        // 0 is never a valid number, so it serves as the failure result here, also after a fatal
        // error that freed the context.
        return 0;
    }
}

int32_t init_bezq_fontheader(cffuncCtx *pc)
{
    if (!pc)
        return 999;
    // Needs an outline font that is open, since the header is built in the buffer that
    // open_bezq_font allocates; otherwise the result is 999.
    return guarded<int32_t>(1000, [&]() { return fillHeader(pc); });
}

int32_t open_bezq_font(cffuncCtx *pc, const char *path)
{
    if (!pc)
        return 999;
    return guarded<int32_t>(1000, [&]() { return openFont(pc, path); });
}
