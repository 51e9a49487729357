// Outline buffer: selection, remembered origin, emptying, deep copy,
// comparison and the fix-ups for the font formats an outline is stored in.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "rwbdata.h"
#include "deletepoints.h"
#include "rwbint.h"
#include "zynmalloc.h"

// ---------------------------------------------------------------------------
// Selection

int32_t rwb_sel_size(const rwb_data *prwb)
{
    if (!prwb) return 0;
    int32_t n = 0;
    // The kind bits in lflags decide what an entry of sel stands for, a contour or a point. With
    // neither kind set the size is 0, even when a selection array exists.
    switch (prwb->lflags & RWBS_SEL_FLAGS) {
    case RWBS_SEL_CNT: n = rwb_number_of_contours(prwb); break;
    case RWBS_SEL_PNT: n = prwb->zqtot; break;
    default: break;
    }
    // sel is allocated with lkxy entries, so the count is capped there and loops up to it stay
    // inside the array.
    return std::min(n, prwb->lkxy);
}

// Allocates a cleared selection of lkxy entries when there is none.
static bool sel_alloc(rwb_data *prwb)
{
    if (prwb->sel) return true;
    // This comes before the allocation because lkxy gives the array's length.
    if (rwb_alloc_kxyhead(prwb)) return false;
    prwb->sel = static_cast<int32_t *>(zynmalloc(sizeof(int32_t) * static_cast<size_t>(prwb->lkxy)));
    if (!prwb->sel) {
        prwb->ista = RWBS_NO_MEMORY;
        return false;
    }
    return true;
}

// Manages the selection array by ifun: 1 makes sure it exists, 2 drops it when nothing is
// selected, 3 clears it, 4 frees it, 5 sets its entries to 1; another value just returns it. The
// kind in lflags stays as it is, so callers set that separately. The result points to the buffer's
// own array and is null after a free or a failed allocation.
int32_t *rwb_sel(rwb_data *prwb, int ifun)
{
    if (!prwb) return nullptr;
    // Reset first, so that after a null result ista tells a failed allocation from a selection
    // that is merely absent.
    prwb->ista = 0;
    switch (ifun) {
    case 1: sel_alloc(prwb); break;
    case 2:
        if (prwb->sel) {
            // Just the entries in use are looked at: with no kind set n is 0, and the array is
            // freed whatever it holds.
            int32_t n = rwb_sel_size(prwb);
            bool any = false;
            for (int32_t i = 0; i < n && !any; ++i) any = prwb->sel[i] != 0;
            if (!any) fifa(&prwb->sel);
        }
        break;
    case 3:
        // The whole capacity is cleared, not just the part in use, so entries that come into use
        // when points are added start unselected.
        if (sel_alloc(prwb)) memset(prwb->sel, 0, sizeof(int32_t) * static_cast<size_t>(prwb->lkxy));
        break;
    case 4: fifa(&prwb->sel); break;
    case 5:
        if (sel_alloc(prwb))
            for (int32_t i = 0; i < prwb->lkxy; ++i) prwb->sel[i] = 1;
        break;
    default: break;
    }
    return prwb->sel;
}

// Copies at most nmax entries in use from sel under the kind seltype.
static int32_t copy_sel_n(rwb_data *prwb, const int32_t *sel, int32_t seltype, int32_t nmax)
{
    int32_t st = rwb_alloc_kxyhead(prwb);
    if (st) return st;
    // The kind must be set before rwb_sel_size is asked below, since the number of entries to copy
    // depends on it.
    rwb_set_seltype(prwb, seltype);
    if (!sel) {
        fifa(&prwb->sel);
        return 0;
    }
    // The array is cleared before the copy, so entries past n end as 0. For the same reason sel
    // must not be the buffer's own array.
    if (!rwb_sel(prwb, 3)) return prwb->ista;
    int32_t n = std::min(rwb_sel_size(prwb), nmax);
    if (n > 0) memcpy(prwb->sel, sel, sizeof(int32_t) * static_cast<size_t>(n));
    return 0;
}

// A null sel frees the selection but still sets the kind. Otherwise sel must hold as many entries
// as rwb_sel_size gives for this buffer under seltype, because no smaller limit is passed on.
int32_t rwb_copy_sel(rwb_data *prwb, const int32_t *sel, int32_t seltype)
{
    return copy_sel_n(prwb, sel, seltype, INT32_MAX);
}

// Returns the number of entries in use, not the number selected afterwards. Without a selection
// array nothing is inverted, though the count is still returned.
int32_t rwb_invert_sel(rwb_data *prwb)
{
    int32_t n = rwb_sel_size(prwb);
    if (prwb && prwb->sel)
        for (int32_t i = 0; i < n; ++i) prwb->sel[i] = prwb->sel[i] == 0 ? 1 : 0;
    return n;
}

// Returns the number of points measured and writes their extents; each output pointer may be null.
// With nothing selected it returns 0 and the extents are all 0, so the count must be tested to
// tell that from a point at the origin. Selected points (10, 20) and (30, 5) give x 10 to 30, y 5
// to 20 and the result 2.
int32_t rwb_selection_bbox(const rwb_data *prwb, float *pxmin, float *pxmax, float *pymin,
                           float *pymax)
{
    float b[4] = {0.f, 0.f, 0.f, 0.f};
    int32_t count = 0;
    auto add = [&](int32_t i) {
        float x = prwb->x[i], y = prwb->y[i];
        if (count == 0) {
            b[0] = b[1] = x;
            b[2] = b[3] = y;
        } else {
            b[0] = std::fmin(b[0], x);
            b[1] = std::fmax(b[1], x);
            b[2] = std::fmin(b[2], y);
            b[3] = std::fmax(b[3], y);
        }
        ++count;
    };
    if (prwb && prwb->sel && prwb->zqtot > 0) {
        int32_t n = rwb_sel_size(prwb);
        if ((prwb->lflags & RWBS_SEL_FLAGS) == RWBS_SEL_PNT) {
            for (int32_t i = 0; i < n; ++i)
                if (prwb->sel[i]) add(i);
        } else if ((prwb->lflags & RWBS_SEL_FLAGS) == RWBS_SEL_CNT) {
            for (int32_t c = 0; c < n; ++c) {
                int32_t a, e;
                // A contour whose range cannot be had is skipped; otherwise a and e are both
                // inclusive.
                if (!prwb->sel[c] || rwb_contour_range(prwb, c, &a, &e, nullptr)) continue;
                for (int32_t i = a; i <= e; ++i) add(i);
            }
        }
    }
    if (pxmin) *pxmin = b[0];
    if (pxmax) *pxmax = b[1];
    if (pymin) *pymin = b[2];
    if (pymax) *pymax = b[3];
    return count;
}

// ---------------------------------------------------------------------------
// Origin

void rwb_copy_origin(rwb_data *prwbTo, const rwb_data *prwbFrom)
{
    if (!prwbTo || !prwbFrom) return;
    // The extents come from the stored header, not from the points, so the header must be current
    // when the origin is taken. With xmin 50 and lsb 30 xorig is 20; with ymax 700 and tsb 100
    // yorig is 800.
    double xmin = prwbFrom->head ? prwbFrom->head[12] : 0.;
    double ymax = prwbFrom->head ? prwbFrom->head[15] : 0.;
    prwbTo->xorig = xmin - prwbFrom->lsb;
    prwbTo->yorig = ymax + prwbFrom->tsb;
}

int32_t rwb_save_origin(rwb_data *prwb)
{
    if (!prwb) return RWBS_NO_RWB_DATA;
    rwb_copy_origin(prwb, prwb);
    return 0;
}

// Counterpart of rwb_save_origin: after an edit the bearings are recomputed so that the glyph
// origin stays where it was saved. With xorig 20 and a new xmin of 70 lsb becomes 50; with yorig
// 800 and a new ymax of 650 tsb becomes 150.
int32_t rwb_restore_origin(rwb_data *prwb)
{
    if (!prwb) return RWBS_NO_RWB_DATA;
    rwb_copy_lsb(prwb, static_cast<double>(rwb_xmin(prwb)) - prwb->xorig);
    return rwb_copy_tsb(prwb, prwb->yorig - static_cast<double>(rwb_ymax(prwb)));
}

// ---------------------------------------------------------------------------
// Whole buffer

int32_t rwb_clear(rwb_data *prwb)
{
    if (!prwb) return RWBS_NO_RWB_DATA;
    int32_t st = 0, s;
    // A failing step does not stop the later ones; the last status other than 0 is what the caller
    // gets.
    if ((s = rwb_copy_kxy(prwb, 0, nullptr, nullptr, nullptr))) st = s;
    if ((s = rwb_copy_header_hv(prwb, -1, 0., 0., 0., 0.))) st = s;
    if ((s = rwb_copy_kh(prwb, 0))) st = s;
    if ((s = rwb_copy_zzi(prwb, nullptr))) st = s;
    if ((s = rwb_copy_sel(prwb, nullptr, 0))) st = s;
    if ((s = rwb_copy_flags(prwb, 0))) st = s;
    prwb->ista = st;
    return st;
}

// Copies outline, headers, metrics, flags, zzi and selection into prwbTo's own storage; a null
// source empties the target instead. The remembered origin, xorig and yorig, is not carried over.
int32_t rwb_copy(rwb_data *prwbTo, const rwb_data *prwbFrom)
{
    if (!prwbTo) return RWBS_NO_RWB_DATA;
    if (prwbTo == prwbFrom) return 0;
    if (!prwbFrom) return rwb_clear(prwbTo);
    // Entries to copy: what the outline needs, and never fewer than the
    // points in use, within the source's storage.
    int32_t n = std::max(rwb_sc_min_lkxy(prwbFrom), std::min(prwbFrom->zqtot, prwbFrom->lkxy));
    if (!prwbFrom->k) n = 0;
    int32_t ncont = rwb_number_of_contours(prwbFrom);
    // Both capacities are secured before any content is written below, and a failure returns at
    // once.
    int32_t st = rwb_check_lkxy(prwbTo, 1, n);
    if (!st) st = rwb_check_lkhead(prwbTo, 1, ncont);
    if (st) return st;
    if (prwbFrom->head)
        memcpy(prwbTo->head, prwbFrom->head, sizeof(float) * RWB_HEAD_SIZE);
    else
        memset(prwbTo->head, 0, sizeof(float) * RWB_HEAD_SIZE);
    if (prwbFrom->khead && prwbFrom->lkhead > 0) {
        // The contour header takes two words plus six a contour, 20 for three contours, and the
        // copy never reads past the source's capacity.
        int32_t words = std::min(6 * ncont + 2, prwbFrom->lkhead);
        memcpy(prwbTo->khead, prwbFrom->khead, sizeof(int16_t) * static_cast<size_t>(words));
    }
    if (n > 0) {
        memcpy(prwbTo->k, prwbFrom->k, sizeof(int16_t) * static_cast<size_t>(n));
        memcpy(prwbTo->x, prwbFrom->x, sizeof(float) * static_cast<size_t>(n));
        memcpy(prwbTo->y, prwbFrom->y, sizeof(float) * static_cast<size_t>(n));
    }
    prwbTo->kh = prwbFrom->kh;
    prwbTo->zynNum = prwbFrom->zynNum;
    prwbTo->zqtot = std::min(prwbFrom->zqtot, n);
    prwbTo->twid = prwbFrom->twid;
    prwbTo->lsb = prwbFrom->lsb;
    prwbTo->thig = prwbFrom->thig;
    prwbTo->tsb = prwbFrom->tsb;
    prwbTo->icnt0 = prwbFrom->icnt0;
    prwbTo->lflags = prwbFrom->lflags;
    st = rwb_copy_zzi(prwbTo, prwbFrom->zzi);
    // The target may have more room than the source, so the source's lkxy limits how much of its
    // selection is read.
    if (!st)
        st = copy_sel_n(prwbTo, prwbFrom->sel, prwbFrom->lflags & RWBS_SEL_FLAGS, prwbFrom->lkxy);
    prwbTo->ista = st;
    return st;
}

// The caller owns the new buffer. A null prwb gives one just as rwb_alloc makes it.
rwb_data *rwb_dup(const rwb_data *prwb)
{
    rwb_data *p = rwb_alloc();
    if (p && prwb) rwb_copy(p, prwb);
    return p;
}

// Scanline data of two SC outlines equal: counts, line entries and run
// transitions, read from the storage by bytes.
static bool sc_equal(const rwb_data *a, const rwb_data *b)
{
    auto counts = [](const rwb_data *p, int32_t &leaps, int32_t &lines) {
        leaps = lines = 0;
        // The y storage begins with two 32-bit counts, transitions and then lines; with fewer than
        // two words there both counts are taken as 0.
        if (p->y && p->lis >= 2) {
            leaps = rwb_sc_get32(p, 0);
            lines = rwb_sc_get32(p, 1);
        }
    };
    int32_t la, na, lb, nb;
    counts(a, la, na);
    counts(b, lb, nb);
    if (la != lb || na != nb) return false;
    if (na < 0) na = 0;
    if (la < 0) la = 0;
    // The counts come from the data itself, so they are held against the capacities of both
    // buffers before memory is compared. Counts that do not fit make the outlines unequal.
    if (na > a->lis - 2 || na > b->lis - 2 || la > a->lisc || la > b->lisc) return false;
    const auto *ya = reinterpret_cast<const unsigned char *>(a->y);
    const auto *yb = reinterpret_cast<const unsigned char *>(b->y);
    // The offset of 8 bytes skips the two counts, already found equal.
    if (na > 0 && memcmp(ya + 8, yb + 8, 4 * static_cast<size_t>(na)) != 0) return false;
    const auto *xa = reinterpret_cast<const unsigned char *>(a->x);
    const auto *xb = reinterpret_cast<const unsigned char *>(b->x);
    return la == 0 || memcmp(xa, xb, 2 * static_cast<size_t>(la)) == 0;
}

// Returns 0 for equal buffers and 1 at the first difference found here; the last word is
// zzi_compare's unless imode leaves instructions out. Selection, stored headers and remembered
// origin are not compared.
int rwb_compare(const rwb_data *prwb1, const rwb_data *prwb2, int imode)
{
    if (!prwb1 || !prwb2) return 1;
    if (prwb1 == prwb2) return 0;
    if (prwb1->kh != rwb_kh(prwb2, prwb1->kh)) return 1;
    if (!(prwb1->twid == prwb2->twid) || !(prwb1->lsb == prwb2->lsb) ||
        !(prwb1->thig == prwb2->thig) || !(prwb1->tsb == prwb2->tsb))
        return 1;
    if (prwb1->zqtot != prwb2->zqtot) return 1;
    if ((imode & RWB_COMPARE_ZYNNUM) && prwb1->zynNum != prwb2->zynNum) return 1;
    if (rwb_kxytype(prwb1) != rwb_kxytype(prwb2)) return 1;
    if (rwb_autohinting(prwb1) != rwb_autohinting(prwb2)) return 1;
    // Scanline outlines branch off here because their x and y hold packed scan data rather than
    // coordinates; their instructions are not compared.
    if (rwb_is_sc(prwb1)) return sc_equal(prwb1, prwb2) ? 0 : 1;
    const size_t n = static_cast<size_t>(prwb1->zqtot);
    if (n > 0) {
        if (!prwb1->k || !prwb2->k) return 1;
        // Coordinates are compared as bytes, so 0 and -0 count as different.
        if (memcmp(prwb1->k, prwb2->k, 2 * n) || memcmp(prwb1->x, prwb2->x, 4 * n) ||
            memcmp(prwb1->y, prwb2->y, 4 * n))
            return 1;
    }
    if (imode & RWB_COMPARE_NO_INSTR) return 0;
    return zzi_compare(prwb1->zzi, prwb2->zzi);
}

// ---------------------------------------------------------------------------
// Fix-ups

int32_t rwb_fixup_extern(rwb_data *prwb, int iformat)
{
    // The format fix-ups round and shift from the header's values, so the header is updated first.
    int32_t st = rwb_update_charheader(prwb, 0, 0);
    if (st) return st;
    switch (iformat) {
    case RWB_FIXUP_OWN: st = rwb_fixup_zyn_format(prwb); break;
    case RWB_FIXUP_CFF: st = rwb_fixup_cff_format(prwb); break;
    case RWB_FIXUP_GLYF: st = rwb_fixup_glyf_format(prwb); break;
    default: break;
    }
    prwb->ista = st;
    return st;
}

// Moves the outline so that its left edge lies at 0 and rounds it to a grid of u units. u is 1 as
// long as the metrics and extents fit in 32767, and otherwise the smallest whole number that
// brings them within it: a largest value of 50000 gives u = 2, and so even coordinates along x.
int32_t rwb_fixup_zyn_format(rwb_data *prwb)
{
    int32_t st = rwb_alloc_kxyhead(prwb);
    if (st) return st;
    float *h = prwb->head;
    float m = 32767.f;
    const float cand[] = {std::fabs(h[8]),          std::fabs(h[9]),  std::fabs(h[10]),
                          std::fabs(h[11]),         std::fabs(h[13] - h[12]),
                          std::fabs(h[14]),         std::fabs(h[15]), h[13] - h[12] + 1.f,
                          h[15] - h[14] + 1.f};
    for (float c : cand) m = std::fmax(m, c);
    float u = 1.f;
    if (m > 32767.f) u = std::ceil(m / 32767.f);
    // Taken before h[12] changes, because the points below need the same shift.
    const float s = -h[12];
    h[8] = rwb_nintf(h[8] / u) * u;
    h[9] = rwb_nintf(h[9] / u) * u;
    h[12] = h[12] + s;
    h[13] = rwb_nintf((h[13] + s - h[12]) / u) * u + h[12];
    for (int i : {14, 15, 10, 11}) h[i] = rwb_nintf(h[i] / u) * u;
    prwb->twid = h[8];
    prwb->lsb = h[9];
    prwb->thig = std::round(prwb->thig);
    prwb->tsb = std::round(prwb->tsb);
    // The storage of a scanline outline holds no coordinates.
    if (!rwb_is_sc(prwb)) {
        for (int32_t i = 0; i < prwb->zqtot; ++i) {
            prwb->x[i] = (rwb_nintf((prwb->x[i] + s - h[12]) / u + 1.f) - 1.f) * u + h[12];
            // h[14] is already rounded here, so the y grid starts from the rounded lower edge.
            prwb->y[i] = (rwb_nintf((prwb->y[i] - h[14]) / u + 1.f) - 1.f) * u + h[14];
        }
    }
    return 0;
}

// Rounds to whole units and shifts the outline so that its left edge falls on the left side
// bearing. With lsb 30.4 and xmin 12.3 the shift is 30 - 12 = 18, and xmin becomes 30.3, rounded
// to 30.
int32_t rwb_fixup_glyf_format(rwb_data *prwb)
{
    int32_t st = rwb_alloc_kxyhead(prwb);
    if (st) return st;
    float *h = prwb->head;
    const float s = rwb_nintf(h[9]) - rwb_nintf(h[12]);
    h[8] = rwb_nintf(h[8]);
    h[9] = rwb_nintf(h[9]);
    h[12] = rwb_nintf(h[12] + s);
    h[13] = rwb_nintf(h[13] + s);
    h[14] = rwb_nintf(h[14]);
    h[15] = rwb_nintf(h[15]);
    // Width and right bearing are derived from the rounded values so that they still add up:
    // advance 500, lsb 30 and xmax 430 give a width of 400 and a right bearing of 70.
    h[10] = h[13] - h[12];
    h[11] = h[8] - h[9] - h[10];
    prwb->twid = h[8];
    prwb->lsb = h[9];
    prwb->thig = std::round(prwb->thig);
    prwb->tsb = std::round(prwb->tsb);
    if (!rwb_is_sc(prwb)) {
        // Mended: an on-curve point exactly between two off-curve points of
        // a quadratic outline is implied ('glyf' does not store it). Rounded
        // on its own, a point at half units became a stored point half a
        // unit off the curve; it stays the middle of its rounded neighbours,
        // so that writing leaves it out again (the rule of deleteanchor).
        const int32_t n = prwb->zqtot;
        std::vector<uint8_t> implied(size_t(std::max(n, 0)), 0);
        // The test needs the coordinates as they were, so it runs before the rounding loop.
        const bool anyImplied = rwb_kxytype(prwb) == RWBS_KXY_QQ && prwb->k && n > 0 &&
                                impliedanchors(n, prwb->k, prwb->x, prwb->y, implied.data()) > 0;
        for (int32_t i = 0; i < n; ++i) {
            prwb->x[i] = rwb_nintf(prwb->x[i] + s);
            prwb->y[i] = rwb_nintf(prwb->y[i]);
        }
        // A second pass, because both neighbours must be rounded first. Neighbours at 10 and 15
        // put the point at 12.5. The bounds leave out the first and last point, which lack a
        // neighbour on one side.
        for (int32_t m = 1; anyImplied && m + 1 < n; ++m)
            if (implied[size_t(m)]) {
                prwb->x[m] = (prwb->x[m - 1] + prwb->x[m + 1]) / 2;
                prwb->y[m] = (prwb->y[m - 1] + prwb->y[m + 1]) / 2;
            }
    }
    return 0;
}

int32_t rwb_fixup_cff_format(rwb_data *prwb)
{
    return rwb_fixup_glyf_format(prwb);
}
