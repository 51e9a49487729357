// Outline buffer: the character header with its metrics, the contour header
// and the contour and point lookups built on it.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "deletepoints.h"
#include "rwbdata.h"
#include "rwbint.h"
#include "zqdetail.h"
#include "zqkern.h"

// The contour header (rwb_update_contourheader), and weite4xy's range of the
// points into range with *known 1 when its pass has it.
static int32_t contourHeader(rwb_data *prwb, real *range, integer *known);

// ---------------------------------------------------------------------------
// Character header

// rangeKept: head[12..15] already hold weite4xy's range of the points,
// which are unchanged since (the header of a drawing): the pass over the
// points that finds it again is left out.
static int32_t updateCharheader(rwb_data *prwb, int bxmin0, int bcntup, bool rangeKept)
{
    int32_t st = rwb_alloc_kxyhead(prwb);
    if (st) return st;
    // Words 3, 7, 8 and 9 are refilled from the buffer's fields on every call, so a value put into
    // head alone lasts until the next rebuild. The pointer is taken after the allocation, which
    // has to provide head first.
    float *h = prwb->head;
    h[0] = 0.f;
    h[1] = 0.f;
    h[2] = 3.f;
    h[3] = static_cast<float>(prwb->zynNum);
    h[4] = 0.f;
    h[5] = 12.f;
    h[6] = 1.f;
    h[7] = static_cast<float>(prwb->zqtot);
    h[8] = static_cast<float>(prwb->twid);
    h[9] = static_cast<float>(prwb->lsb);
    h[16] = 1.f;
    // Width here counts both end columns: stored extents 3 to 10 give 8, where the outline branch
    // below would give 7.
    if (rwb_is_sc(prwb)) {
        // Scanline outlines keep the extents they were stored with.
        h[10] = h[13] - h[12] + 1.f;
        if (bcntup) {
            // A length of 2 covers just the two length words, so the contour lookups find no
            // entries.
            prwb->khead[0] = 0;
            prwb->khead[1] = 2;
        }
        // Clearing both flags keeps the x shift and the contour builder below away from storage
        // that holds scanline words.
        bxmin0 = 0;
        bcntup = 0;
    } else if (prwb->zqtot > 0) {
        // With the contour header to build and the points staying where they
        // are, the header's pass over the contours gives the range when it
        // can (no second pass over the points).
        integer known = rangeKept ? 1 : 0;
        // With bxmin0 set the points still move below, so the contour header has to wait until
        // after the shift. Otherwise it is built here, and clearing bcntup stops a second build at
        // the end.
        if (bcntup && !bxmin0 && !known) {
            contourHeader(prwb, h + 12, &known);
            bcntup = 0;
        }
        // Reached when the range was neither kept by the caller nor found by the contour pass. The
        // width on the next line needs h[12] and h[13] filled by now.
        if (!known) weite4xy(prwb->k, prwb->x, prwb->y, prwb->zqtot, h + 12);
        h[10] = h[13] - h[12];
    } else {
        h[12] = h[13] = h[14] = h[15] = 0.f;
        h[10] = 0.f;
    }
    // Right bearing is what the advance leaves over: 1000 wide with a left bearing of 50 and an
    // extent of 900 gives 50. It goes negative when the outline overhangs the advance.
    h[11] = h[8] - h[9] - h[10];
    // The halves are floats, so an advance of 501 gives 250.5 on each side. The lsb field keeps
    // its own value; just the header word changes.
    if (prwb->zqtot == 0) {
        // An empty outline splits its advance into two side bearings.
        h[9] = h[8] / 2.f;
        h[11] = h[9];
        if (h[8] > h[9] + h[11]) h[11] += 1.f;
    }
    // Moving the points and both x extents by the same amount leaves the width and the right
    // bearing valid: a range of 40 to 540 becomes 0 to 500, still 500 wide.
    if (bxmin0 && h[12] != 0.f) {
        const float dx = h[12];
        for (int32_t i = 0; i < prwb->zqtot; ++i) prwb->x[i] -= dx;
        h[13] -= dx;
        h[12] = 0.f;
    }
    // Comes after the shift so that the contour header is built from the final coordinates.
    if (bcntup) rwb_update_contourheader(prwb);
    return prwb->ista;
}

int32_t rwb_update_charheader(rwb_data *prwb, int bxmin0, int bcntup)
{
    return updateCharheader(prwb, bxmin0, bcntup, false);
}

int32_t rwb_update_charheader_kept_range(rwb_data *prwb, int bxmin0)
{
    // The contour header is left as it stands, so the caller must have it up to date as well as
    // head[12..15].
    return updateCharheader(prwb, bxmin0, 0, true);
}

void rwb_char_header(rwb_data *prwb, int ifun, int32_t *zynnum, int32_t *folgnum, int32_t *art,
                     int32_t *zqtot, double *twid, double *lsb, double *wid, double *rsb,
                     double *xmin, double *xmax, double *ymin, double *ymax, int32_t *unit)
{
    // On failure the outputs are left unwritten, so callers should preset them.
    if (rwb_alloc_kxyhead(prwb)) return;
    float *h = prwb->head;
    // ints[i] belongs to header word iidx[i], and dbls[i] to word 8 + i; both orders must stay in
    // step with the header layout. A null pointer skips its value in either direction.
    int32_t *ints[] = {zynnum, folgnum, art, zqtot, unit};
    const int iidx[] = {3, 4, 6, 7, 16};
    double *dbls[] = {twid, lsb, wid, rsb, xmin, xmax, ymin, ymax};
    // ifun 0 reads the header, 2 writes each word given, and other values write all but the glyph
    // number (word 3) and the point count (word 7).
    if (ifun == 0) {
        for (int i = 0; i < 5; ++i)
            if (ints[i]) *ints[i] = static_cast<int32_t>(std::lround(h[iidx[i]]));
        for (int i = 0; i < 8; ++i)
            if (dbls[i]) *dbls[i] = h[8 + i];
        return;
    }
    // Writing touches head alone. The fields zynNum, zqtot, twid and lsb stay as they were, and
    // the right bearing is not derived again from a new advance or left bearing.
    for (int i = 0; i < 5; ++i) {
        if (!ints[i]) continue;
        if (ifun != 2 && (iidx[i] == 3 || iidx[i] == 7)) continue;
        h[iidx[i]] = static_cast<float>(*ints[i]);
    }
    for (int i = 0; i < 8; ++i)
        if (dbls[i]) h[8 + i] = static_cast<float>(*dbls[i]);
}

// ---------------------------------------------------------------------------
// Metric accessors

double rwb_twid(const rwb_data *prwb)
{
    // Read from the double field, not from the float header word. For an empty outline rwb_lsb can
    // therefore differ from head[9], which then holds half the advance.
    return prwb ? prwb->twid : 0.;
}

double rwb_lsb(const rwb_data *prwb)
{
    return prwb ? prwb->lsb : 0.;
}

double rwb_thig(const rwb_data *prwb)
{
    return prwb ? prwb->thig : 0.;
}

double rwb_tsb(const rwb_data *prwb)
{
    return prwb ? prwb->tsb : 0.;
}

static float headword(const rwb_data *prwb, int i)
{
    // A missing buffer or a missing header both read as 0, so the accessors built on this need no
    // check of their own. The index is not tested and must lie inside the header.
    return prwb && prwb->head ? prwb->head[i] : 0.f;
}

float rwb_wid(const rwb_data *prwb)
{
    return headword(prwb, 10);
}

float rwb_rsb(const rwb_data *prwb)
{
    return headword(prwb, 11);
}

float rwb_xmin(const rwb_data *prwb)
{
    return headword(prwb, 12);
}

float rwb_xmax(const rwb_data *prwb)
{
    return headword(prwb, 13);
}

float rwb_ymin(const rwb_data *prwb)
{
    return headword(prwb, 14);
}

float rwb_ymax(const rwb_data *prwb)
{
    return headword(prwb, 15);
}

float rwb_hig(const rwb_data *prwb)
{
    return headword(prwb, 15) - headword(prwb, 14);
}

float rwb_bsb(const rwb_data *prwb)
{
    if (!prwb) return 0.f;
    // What remains of the vertical advance below the outline: 1000 with a top bearing of 100 and a
    // height of 700 leaves 200. It follows the header's y extents, so it is current only after a
    // header update.
    return static_cast<float>(prwb->thig - prwb->tsb) - rwb_hig(prwb);
}

void rwb_bbox(const rwb_data *prwb, double *xmin, double *xmax, double *ymin, double *ymax)
{
    if (xmin) *xmin = headword(prwb, 12);
    if (xmax) *xmax = headword(prwb, 13);
    if (ymin) *ymin = headword(prwb, 14);
    if (ymax) *ymax = headword(prwb, 15);
}

int32_t rwb_folgnum(const rwb_data *prwb)
{
    return static_cast<int32_t>(std::lround(headword(prwb, 4)));
}

int32_t rwb_art(const rwb_data *prwb)
{
    return static_cast<int32_t>(std::lround(headword(prwb, 6)));
}

int32_t rwb_unit(const rwb_data *prwb)
{
    return static_cast<int32_t>(std::lround(headword(prwb, 16)));
}

const char *rwb_pname(const rwb_data *prwb)
{
    // One static buffer serves all calls: the next call, for whichever outline, overwrites the
    // text. Copy it to keep it. Number 36 gives ZYN36, a negative number the fallback name.
    static char name[32];
    if (prwb && prwb->zynNum >= 0)
        snprintf(name, sizeof name, "ZYN%ld", static_cast<long>(prwb->zynNum));
    else
        snprintf(name, sizeof name, "ZYNNONAME");
    return name;
}

// ---------------------------------------------------------------------------
// Setters

// True when p lies within the block [base, base + n).
template <class T> static bool inside(const T *p, const T *base, int32_t n)
{
    return p && base && p >= base && p < base + n;
}

int32_t rwb_copy_kxy(rwb_data *prwb, int32_t zqtot, const int16_t *pk, const float *px,
                     const float *py)
{
    if (!prwb) return RWBS_NO_RWB_DATA;
    // Null arrays are accepted with a count of 0, which empties the outline. A rejected call
    // leaves points and headers untouched.
    if (zqtot < 0 || (zqtot > 0 && (!pk || !px || !py))) {
        prwb->ista = RWBS_INVAL_ARG;
        return prwb->ista;
    }
    // Has to be settled before the resize: once the storage has moved, the caller's pointers are
    // stale and would no longer compare equal to the buffer's own.
    const bool own = pk == prwb->k && px == prwb->x && py == prwb->y;
    // A source elsewhere inside the buffer's own storage would move with a
    // resize: take a copy of it first.
    std::vector<int16_t> tk;
    std::vector<float> tx, ty;
    // One array inside the storage is enough to copy all three, so the source stays readable
    // whatever the resize does.
    if (!own && zqtot > 0 &&
        (inside(pk, prwb->k, prwb->lkxy) || inside(px, prwb->x, prwb->lkxy) ||
         inside(py, prwb->y, prwb->lkxy))) {
        tk.assign(pk, pk + zqtot);
        tx.assign(px, px + zqtot);
        ty.assign(py, py + zqtot);
        pk = tk.data();
        px = tx.data();
        py = ty.data();
    }
    int32_t st = rwb_check_lkxy(prwb, 1, zqtot);
    if (st) return st;
    // Points already in place need no copy; that case relies on the resize carrying the old
    // contents over.
    if (!own && zqtot > 0) {
        memmove(prwb->k, pk, sizeof(int16_t) * static_cast<size_t>(zqtot));
        memmove(prwb->x, px, sizeof(float) * static_cast<size_t>(zqtot));
        memmove(prwb->y, py, sizeof(float) * static_cast<size_t>(zqtot));
    }
    // Set before the header update, which takes the count from here for header word 7, for the
    // range and for the contour search. The contour header is rebuilt too, since the start labels
    // may have changed.
    prwb->zqtot = zqtot;
    return rwb_update_charheader(prwb, 0, 1);
}

int32_t rwb_copy_zqtot(rwb_data *prwb, int32_t zqtot)
{
    if (!prwb) return RWBS_NO_RWB_DATA;
    // An unchanged count returns without rebuilding anything, so after editing points in place
    // call the header update directly.
    if (prwb->zqtot == zqtot) return 0;
    int32_t st = rwb_alloc_kxyhead(prwb);
    if (st) return st;
    // Passing the buffer's own arrays makes rwb_copy_kxy skip the copying. When the count grows,
    // the added points must already be written past the old end, as rwb_interpol does.
    return rwb_copy_kxy(prwb, zqtot, prwb->k, prwb->x, prwb->y);
}

int32_t rwb_copy_kh(rwb_data *prwb, int32_t kh)
{
    if (!prwb) return RWBS_NO_RWB_DATA;
    prwb->kh = kh;
    prwb->ista = 0;
    return 0;
}

int32_t rwb_copy_zynnum(rwb_data *prwb, int32_t zynnum)
{
    int32_t st = rwb_alloc_kxyhead(prwb);
    if (st) return st;
    // Field and header word change together: the field feeds the next header rebuild, the word
    // serves readers of head until then.
    prwb->zynNum = zynnum;
    prwb->head[3] = static_cast<float>(zynnum);
    return 0;
}

int32_t rwb_copy_twid(rwb_data *prwb, double twid)
{
    int32_t st = rwb_alloc_kxyhead(prwb);
    if (st) return st;
    float *h = prwb->head;
    prwb->twid = twid;
    h[8] = static_cast<float>(twid);
    // The right bearing depends on the advance, so it follows at once, using the width from the
    // last range. Points edited since then are not taken into account.
    h[11] = h[8] - h[9] - h[10];
    return 0;
}

int32_t rwb_copy_lsb(rwb_data *prwb, double lsb)
{
    int32_t st = rwb_alloc_kxyhead(prwb);
    if (st) return st;
    float *h = prwb->head;
    prwb->lsb = lsb;
    h[9] = static_cast<float>(lsb);
    h[11] = h[8] - h[9] - h[10];
    return 0;
}

int32_t rwb_copy_thig(rwb_data *prwb, double thig)
{
    // The vertical metrics have no header word, so no header storage is needed and nothing derived
    // has to be refreshed; rwb_bsb reads the fields when asked.
    if (!prwb) return RWBS_NO_RWB_DATA;
    prwb->thig = thig;
    prwb->ista = 0;
    return 0;
}

int32_t rwb_copy_tsb(rwb_data *prwb, double tsb)
{
    if (!prwb) return RWBS_NO_RWB_DATA;
    prwb->tsb = tsb;
    prwb->ista = 0;
    return 0;
}

int32_t rwb_copy_header(rwb_data *prwb, int32_t zynnum, double twid, double lsb)
{
    int32_t st = rwb_alloc_kxyhead(prwb);
    if (st) return st;
    float *h = prwb->head;
    prwb->zynNum = zynnum;
    prwb->twid = twid;
    prwb->lsb = lsb;
    h[3] = static_cast<float>(zynnum);
    h[8] = static_cast<float>(twid);
    h[9] = static_cast<float>(lsb);
    h[11] = h[8] - h[9] - h[10];
    return 0;
}

int32_t rwb_copy_header_hv(rwb_data *prwb, int32_t zynnum, double twid, double lsb, double thig,
                           double tsb)
{
    // Stops at the first failure, by which time the horizontal values may already be stored.
    int32_t st = rwb_copy_header(prwb, zynnum, twid, lsb);
    if (!st) st = rwb_copy_thig(prwb, thig);
    if (!st) st = rwb_copy_tsb(prwb, tsb);
    return st;
}

int32_t rwb_copy_zzi(rwb_data *prwb, const uint8_t *pinstr)
{
    if (!prwb) return RWBS_NO_RWB_DATA;
    if (zzi_copy(&prwb->zzi, pinstr)) {
        prwb->ista = RWBS_NO_MEMORY;
        return prwb->ista;
    }
    return prwb->ista;
}

// ---------------------------------------------------------------------------
// Contour header

int32_t rwb_number_of_start_points(const rwb_data *prwb)
{
    if (!prwb || !prwb->k || rwb_is_sc(prwb)) return 0;
    int32_t n = 0;
    // Label 12 opens a contour, so the labels give the count without needing a contour header.
    // This is what contourHeader uses to size one.
    for (int32_t i = 0; i < prwb->zqtot; ++i)
        if (prwb->k[i] == 12) ++n;
    return n;
}

int32_t rwb_update_contourheader(rwb_data *prwb)
{
    if (!prwb) return RWBS_NO_RWB_DATA;
    return contourHeader(prwb, nullptr, nullptr);
}

static int32_t contourHeader(rwb_data *prwb, real *range, integer *known)
{
    // The entries must have room before the builder writes them, hence the separate count over the
    // labels first.
    int32_t n12 = rwb_number_of_start_points(prwb);
    // A lone point without a start label still makes one contour.
    int32_t st = rwb_check_lkhead(prwb, 1, n12 > 0 ? n12 : 1);
    if (st) return st;
    if (rwb_is_sc(prwb)) {
        prwb->khead[0] = 0;
        prwb->khead[1] = 2;
        return 0;
    }
    // The builders take their arguments by address, so they get local copies of the count and the
    // capacity. had stands in when the caller gives no known flag.
    integer n = prwb->zqtot, lk = prwb->lkhead, ista = 0, had = 0;
    if (range)
        fkhzqrange_(prwb->k, prwb->x, prwb->y, &n, prwb->khead, &lk, &ista, range, known ? known : &had);
    else
        fkhzq_(prwb->k, prwb->x, prwb->y, &n, prwb->khead, &lk, &ista);
    // Kept in the buffer as well, because updateCharheader ignores the return value and reports
    // ista at its end.
    prwb->ista = ista;
    return ista;
}

int32_t rwb_number_of_contours(const rwb_data *prwb)
{
    if (!prwb || !prwb->khead || prwb->lkhead < 2 || rwb_is_sc(prwb)) return 0;
    // The length is split over two words in base 2048, read unsigned: 0 and 20 mean 20 words, two
    // for the length and six for each of 3 contours.
    int32_t l = 2048 * static_cast<uint16_t>(prwb->khead[0]) + static_cast<uint16_t>(prwb->khead[1]);
    if (l < 2) return 0;
    int32_t n = (l - 2) / 6;
    // A length word that claims more than the header holds counts only what
    // is there.
    int32_t room = (prwb->lkhead - 2) / 6;
    return n < room ? n : room;
}

int16_t *rwb_kontur(const rwb_data *prwb, int32_t icont, int32_t *pkoanf, int32_t *pcount)
{
    int32_t n = rwb_number_of_contours(prwb);
    // The count is reported even when icont is out of range, so a call with -1 can be used just to
    // ask for it.
    if (pcount) *pcount = n;
    if (pkoanf) *pkoanf = 0;
    if (icont < 0 || icont >= n) return nullptr;
    int32_t koanf = 0;
    // Word 7 + 6 * i is the last word of entry i, its point count. No start index is read from the
    // header; it is the sum of the counts before: with counts 4 and 5, contour 2 starts at point 9
    // and its entry at word 14.
    for (int32_t i = 0; i < icont; ++i)
        koanf += static_cast<uint16_t>(prwb->khead[7 + 6 * i]);
    if (pkoanf) *pkoanf = koanf;
    return prwb->khead + 2 + 6 * icont;
}

int16_t *rwb_contour_header(rwb_data *prwb, int32_t icont, int ifun, int16_t *idreh,
                            uint16_t *ilage, uint16_t *ifarbe, uint16_t *zqnum, int32_t *koanf)
{
    int32_t a = 0;
    int16_t *e = rwb_kontur(prwb, icont, &a, nullptr);
    // Reading a contour that does not exist gives zeros and a null result, so the result tells it
    // apart from a contour whose values are zero.
    if (ifun == 0) {
        if (idreh) *idreh = e ? e[2] : 0;
        if (ilage) *ilage = e ? static_cast<uint16_t>(e[3]) : 0;
        if (ifarbe) *ifarbe = e ? static_cast<uint16_t>(e[4]) : 0;
        if (zqnum) *zqnum = e ? static_cast<uint16_t>(e[5]) : 0;
        if (koanf) *koanf = e ? a : 0;
    } else if (e) {
        if (idreh) e[2] = *idreh;
        if (ilage) e[3] = static_cast<int16_t>(*ilage);
        if (ifarbe) e[4] = static_cast<int16_t>(*ifarbe);
    }
    return e;
}

int32_t rwb_contour_range(const rwb_data *prwb, int32_t icont, int32_t *koanf, int32_t *koend,
                          int32_t *closed)
{
    // Preset so that a failing call still leaves it defined. The start and end are not written on
    // failure and must not be read then.
    if (closed) *closed = 0;
    int32_t a = 0;
    int16_t *e = rwb_kontur(prwb, icont, &a, nullptr);
    int32_t n = e ? static_cast<uint16_t>(e[5]) : 0;
    // A contour reaching past the points in use is not there.
    if (!e || a + n > prwb->zqtot) return RWBS_INVAL_ARG;
    if (koanf) *koanf = a;
    if (koend) *koend = a + n - 1;
    // A single point equals itself and so counts as closed; an empty contour, with its end one
    // before its start, stays open.
    if (closed && n > 0)
        *closed = prwb->x[a + n - 1] == prwb->x[a] && prwb->y[a + n - 1] == prwb->y[a];
    return 0;
}

int32_t rwb_glyph_point_count(const rwb_data *prwb)
{
    const int32_t n = rwb_number_of_contours(prwb);
    std::vector<uint8_t> implied;
    // The flags are built for this outline type alone. For the others the vector stays empty, and
    // the loop below then counts each point.
    if (n > 0 && rwb_kxytype(prwb) == RWBS_KXY_QQ) {
        implied.resize(size_t(prwb->zqtot));
        impliedanchors(prwb->zqtot, prwb->k, prwb->x, prwb->y, implied.data());
    }
    int32_t count = 0;
    for (int32_t i = 0; i < n; ++i) {
        int32_t a = 0, e = -1, closed = 0;
        if (rwb_contour_range(prwb, i, &a, &e, &closed) != 0)
            continue;
        // The closing copy is not a point of the glyph, implied or not.
        const int32_t last = closed && e > a ? e - 1 : e;
        for (int32_t p = a; p <= last; ++p)
            count += implied.empty() || !implied[size_t(p)];
    }
    return count;
}

int32_t rwb_contour_index(const rwb_data *prwb, int32_t ipnt)
{
    int32_t n = rwb_number_of_contours(prwb);
    int32_t a = 0;
    for (int32_t i = 0; i < n; ++i) {
        int32_t c = static_cast<uint16_t>(prwb->khead[7 + 6 * i]);
        // An empty contour cannot match, as its interval holds no index. An index before the first
        // or past the last contour ends in -1.
        if (ipnt >= a && ipnt < a + c) return i;
        a += c;
    }
    return -1;
}

int32_t rwb_contour_inout(const rwb_data *prwb, int32_t i1, int32_t i2)
{
    int32_t a1, e1, a2, e2, closed2;
    // The start and end are set only when the range call succeeds, so the order within each
    // condition matters. 0 means that one of the contours is missing or empty.
    if (rwb_contour_range(prwb, i1, &a1, &e1, nullptr) || e1 < a1) return 0;
    if (rwb_contour_range(prwb, i2, &a2, &e2, &closed2) || e2 < a2) return 0;
    // An open contour encloses nothing and gets the same answer as a point that is not inside.
    if (!closed2) return 1;
    // The test routine counts points from 1, so points 10 to 14 are passed as 11 to 15. Just the
    // first point of i1 is tested, which stands for the whole contour as long as the two do not
    // cross.
    integer ianf = a2 + 1, iend = e2 + 1, ixaus = 1;
    real xp = prwb->x[a1], yp = prwb->y[a1];
    inaus4_(prwb->x, prwb->y, &ianf, &iend, &xp, &yp, &ixaus);
    return ixaus < 0 ? -1 : 1;
}

int32_t rwb_contour_bbox(const rwb_data *prwb, int32_t icont, float *pxmin, float *pxmax,
                         float *pymin, float *pymax)
{
    float b[4] = {0.f, 0.f, 0.f, 0.f};
    int32_t a, e, n = 0;
    // A missing or empty contour yields a zero box and the count 0; the count is what separates it
    // from a real box at the origin. Seeding from the first point keeps the origin out of the box.
    // Control points are included, so the box can be larger than the curve.
    if (!rwb_contour_range(prwb, icont, &a, &e, nullptr) && e >= a) {
        n = e - a + 1;
        b[0] = b[1] = prwb->x[a];
        b[2] = b[3] = prwb->y[a];
        for (int32_t i = a + 1; i <= e; ++i) {
            b[0] = std::fmin(b[0], prwb->x[i]);
            b[1] = std::fmax(b[1], prwb->x[i]);
            b[2] = std::fmin(b[2], prwb->y[i]);
            b[3] = std::fmax(b[3], prwb->y[i]);
        }
    }
    if (pxmin) *pxmin = b[0];
    if (pxmax) *pxmax = b[1];
    if (pymin) *pymin = b[2];
    if (pymax) *pymax = b[3];
    return n;
}

// ---------------------------------------------------------------------------
// Points

int32_t rwb_last_and_next_point(rwb_data *prwb, int32_t ipnt, int32_t *piprev, int32_t *pinext)
{
    int32_t st = rwb_alloc_kxyhead(prwb);
    if (st) return st;
    int32_t prev = -1, next = -1;
    const int32_t n = prwb->zqtot;
    const int16_t *k = prwb->k;
    const float *x = prwb->x, *y = prwb->y;
    if (ipnt >= 0 && ipnt < n) {
        next = ipnt + 1;
        // Index 0 counts as a contour start even without the label. Any other unlabelled point has
        // its predecessor right before it.
        if (ipnt != 0 && k[ipnt] != 12) {
            prev = ipnt - 1;
        } else {
            int32_t i = ipnt + 1;
            while (i < n && k[i] != 12) ++i;
            prev = i - 1;
            // The closing copy lies on the start and would be no real neighbour, so it is skipped:
            // in a contour 0 to 4 where 4 repeats 0, the point before 0 is 3. A lone point becomes
            // its own neighbour.
            if (prev > ipnt && x[prev] == x[ipnt]) prev = y[prev] == y[ipnt] ? i - 2 : i - 1;
        }
        // The test for the last point must come first, as it keeps k[ipnt + 1] inside the points
        // in use.
        if (ipnt == n - 1 || k[ipnt + 1] == 12) {
            int32_t j = ipnt;
            while (j > 0 && k[j] != 12) --j;
            next = j;
            // The same rule at the other end: from the closing copy 4 of that contour the next
            // point is 1, not the start it repeats.
            if (next < ipnt && x[next] == x[ipnt] && y[next] == y[ipnt]) ++next;
        }
    }
    if (piprev) *piprev = prev;
    if (pinext) *pinext = next;
    return prev >= 0 && next >= 0 ? 0 : 1;
}

int32_t rwb_directions_at_point(rwb_data *prwb, int32_t ipnt, float *pcin, float *psin,
                                float *pcout, float *psout)
{
    // These directions along +x and side 0 are what the caller gets for a point outside the
    // outline or without a contour entry.
    float cin = 1.f, sin = 0.f, cout = 1.f, sout = 0.f;
    int32_t side = 0, prev, next;
    if (prwb && rwb_last_and_next_point(prwb, ipnt, &prev, &next) == 0) {
        int32_t icont = rwb_contour_index(prwb, ipnt);
        int16_t idreh = 0;
        uint16_t ilage = 0;
        if (icont >= 0 &&
            rwb_contour_header(prwb, icont, 0, &idreh, &ilage, nullptr, nullptr, nullptr)) {
            // An odd ilage reverses the sign: idreh 1 with ilage 2 gives 1, with ilage 3 it gives
            // -1.
            side = idreh == 0 ? 0 : (ilage % 2 == 0 ? idreh : -idreh);
            real d;
            // Both vectors follow the contour's run, into the point and then out of it. As the
            // lookup steps over closing copies, the start of an ordinary closed contour does not
            // get a vector of zero length.
            vekto_(&prwb->x[prev], &prwb->y[prev], &prwb->x[ipnt], &prwb->y[ipnt], &d, &cin,
                   &sin);
            vekto_(&prwb->x[ipnt], &prwb->y[ipnt], &prwb->x[next], &prwb->y[next], &d, &cout,
                   &sout);
        }
    }
    if (pcin) *pcin = cin;
    if (psin) *psin = sin;
    if (pcout) *pcout = cout;
    if (psout) *psout = sout;
    return side;
}

// ---------------------------------------------------------------------------
// Detail records

ZQDETAIL *rwb_zqdetail(rwb_data *prwb)
{
    // The contour header must already match the points; it is used as it stands and not rebuilt
    // here.
    if (!prwb || prwb->zqtot <= 0 || !prwb->k || !prwb->x || !prwb->y || !prwb->khead ||
        rwb_is_sc(prwb))
        return nullptr;
    // The record builder walks the header as its length word says: that
    // length must lie inside the header storage.
    int32_t len = 2048 * static_cast<uint16_t>(prwb->khead[0]) +
                  static_cast<uint16_t>(prwb->khead[1]);
    if (len < 2 || len > prwb->lkhead) return nullptr;
    integer n = prwb->zqtot;
    return zqdetail_(&n, prwb->khead, prwb->k, prwb->x, prwb->y);
}

ZQDETAIL *rwb_zqdetail_contour(rwb_data *prwb, int32_t icont, int32_t *pzqtot, int32_t *pkoanf,
                               int32_t *pkoend)
{
    // Set before the first check, so a failing call describes an empty range, 0 to -1.
    if (pzqtot) *pzqtot = 0;
    if (pkoanf) *pkoanf = 0;
    if (pkoend) *pkoend = -1;
    if (!prwb || !prwb->k || !prwb->x || !prwb->y || rwb_is_sc(prwb)) return nullptr;
    int32_t a, e;
    if (rwb_contour_range(prwb, icont, &a, &e, nullptr)) return nullptr;
    const int16_t *entry = rwb_kontur(prwb, icont, nullptr, nullptr);
    int32_t cnt = e - a + 1;
    if (pzqtot) *pzqtot = cnt;
    if (pkoanf) *pkoanf = a;
    if (pkoend) *pkoend = e;
    // An empty contour has still reported its place by now, with the end one before the start.
    if (cnt <= 0) return nullptr;
    // A one-contour header with the contour's own entry.
    int16_t kh[8] = {0, 8, entry[0], entry[1], entry[2], entry[3], entry[4], entry[5]};
    integer n = cnt;
    return zqdetail_(&n, kh, prwb->k + a, prwb->x + a, prwb->y + a);
}
