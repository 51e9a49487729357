// Outline buffer: life cycle, capacities, array accessors, flags, status and
// the scanline views of the coordinate storage.
#include "rwbdata.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "rwbint.h"
#include "zynmalloc.h"

// ---------------------------------------------------------------------------
// Life cycle

rwb_data *rwb_alloc()
{
    rwb_data *prwb = static_cast<rwb_data *>(zynmalloc(sizeof(rwb_data)));
    if (prwb) rwb_init(prwb);
    return prwb;
}

void rwb_free(rwb_data **pprwb)
{
    if (!pprwb || !*pprwb) return;
    rwb_exit(*pprwb);
    free(*pprwb);
    *pprwb = nullptr;
}

int32_t rwb_init(rwb_data *prwb)
{
    if (!prwb) return RWBS_NO_RWB_DATA;
    prwb->head = nullptr;
    prwb->khead = nullptr;
    prwb->lkhead = 0;
    prwb->k = nullptr;
    prwb->x = nullptr;
    prwb->y = nullptr;
    prwb->zzi = nullptr;
    prwb->sel = nullptr;
    prwb->lkxy = 0;
    prwb->isc = nullptr;
    prwb->lisc = 0;
    prwb->isczei = nullptr;
    prwb->lis = 0;
    prwb->kh = 0;
    prwb->zynNum = -1;
    prwb->zqtot = 0;
    prwb->twid = 0;
    prwb->lsb = 0;
    prwb->thig = 0;
    prwb->tsb = 0;
    prwb->xorig = 0;
    prwb->yorig = 0;
    prwb->icnt0 = 0;
    prwb->lflags = 0;
    prwb->ista = 0;
    return prwb->ista;
}

int32_t rwb_exit(rwb_data *prwb)
{
    if (!prwb) return RWBS_NO_RWB_DATA;
    fifa(&prwb->head);
    fifa(&prwb->khead);
    fifa(&prwb->k);
    fifa(&prwb->x);
    fifa(&prwb->y);
    fifa(&prwb->sel);
    zzi_free(&prwb->zzi);
    rwb_init(prwb);
    return 0;
}

// Points the scanline views at the coordinate storage.
static void set_scan_views(rwb_data *prwb)
{
    prwb->isc = reinterpret_cast<int16_t *>(prwb->x);
    prwb->lisc = 2 * prwb->lkxy;
    prwb->isczei = reinterpret_cast<int32_t *>(prwb->y);
    prwb->lis = prwb->lkxy;
}

bool rwb_recycle(rwb_data *prwb)
{
    if (!prwb || !prwb->head || !prwb->khead || !prwb->k || !prwb->x || !prwb->y || prwb->sel || prwb->zzi ||
        prwb->lkhead < 2 || prwb->lkxy < 1)
        return false;
    // The rebuilds wrote no word past the length the last one recorded; a
    // header of one lone point is 8 words.
    const int32_t used = 2048 * static_cast<uint16_t>(prwb->khead[0]) + static_cast<uint16_t>(prwb->khead[1]);
    const size_t clear =
        static_cast<size_t>(std::clamp<int32_t>(used, std::min<int32_t>(8, prwb->lkhead), prwb->lkhead));
    float *head = prwb->head;
    int16_t *khead = prwb->khead, *k = prwb->k;
    float *x = prwb->x, *y = prwb->y;
    const int32_t lkhead = prwb->lkhead, lkxy = prwb->lkxy;
    memset(head, 0, RWB_HEAD_SIZE * sizeof(float));
    memset(khead, 0, clear * sizeof(int16_t));
    rwb_init(prwb);
    prwb->head = head;
    prwb->khead = khead;
    prwb->lkhead = lkhead;
    prwb->k = k;
    prwb->x = x;
    prwb->y = y;
    prwb->lkxy = lkxy;
    set_scan_views(prwb);
    return true;
}

// The arrays of a buffer that has none: lkxy points (at least 1) and a
// contour header of lkhead words (at least 2); the status is left as it is
// unless they cannot be had.
static int32_t make_arrays(rwb_data *prwb, int32_t lkxy, int32_t lkhead)
{
    const size_t n = static_cast<size_t>(std::max(lkxy, 1)), nh = static_cast<size_t>(std::max(lkhead, 2));
    prwb->head = static_cast<float *>(zynmalloc(RWB_HEAD_SIZE * sizeof(float)));
    prwb->khead = static_cast<int16_t *>(zynmalloc(nh * sizeof(int16_t)));
    // The point arrays are not zeroed: only the entries below zqtot hold
    // points.
    prwb->k = static_cast<int16_t *>(malloc(n * sizeof(int16_t)));
    prwb->x = static_cast<float *>(malloc(n * sizeof(float)));
    prwb->y = static_cast<float *>(malloc(n * sizeof(float)));
    if (!prwb->head || !prwb->khead || !prwb->k || !prwb->x || !prwb->y) {
        rwb_exit(prwb);
        prwb->ista = RWBS_NO_MEMORY;
        return prwb->ista;
    }
    prwb->lkhead = static_cast<int32_t>(nh);
    prwb->lkxy = static_cast<int32_t>(n);
    prwb->zqtot = 0;
    set_scan_views(prwb);
    return 0;
}

// The first arrays when the buffer has none: room for a small glyph, which
// grows with what is put in.
static int32_t ensure_arrays(rwb_data *prwb)
{
    if (!prwb) return RWBS_NO_RWB_DATA;
    if (prwb->head) return 0;
    return make_arrays(prwb, RWB_DEFAULT_LKXY, RWB_DEFAULT_LKHEAD);
}

int32_t rwb_alloc_kxyhead(rwb_data *prwb)
{
    if (!prwb) return RWBS_NO_RWB_DATA;
    prwb->ista = 0;
    return ensure_arrays(prwb);
}

// A new zero-filled block of nnew elements of size esize holding the first
// min(nold, nnew) elements of old; null when out of memory (old untouched).
static void *resized_copy(const void *old, size_t nold, size_t nnew, size_t esize)
{
    void *p = zynmalloc(nnew * esize);
    if (p && old) memcpy(p, old, std::min(nold, nnew) * esize);
    return p;
}

// The same for a point array, whose entries past the copied ones are left
// as they come (only those below zqtot hold points): an edit's work room is
// not filled each time it is had.
static void *resized_points(const void *old, size_t nold, size_t nnew, size_t esize)
{
    void *p = malloc(std::max<size_t>(nnew, 1) * esize);
    if (p && old) memcpy(p, old, std::min(nold, nnew) * esize);
    return p;
}

int32_t rwb_check_lkxy(rwb_data *prwb, int ifun, int32_t lkxy)
{
    int32_t req = lkxy <= 0 ? 1 : lkxy;
    // A buffer without arrays that may grow gets them at the size asked
    // for at once.
    if (prwb && !prwb->head && (ifun & 1)) {
        prwb->ista = 0;
        return make_arrays(prwb, req, RWB_DEFAULT_LKHEAD);
    }
    int32_t st = rwb_alloc_kxyhead(prwb);
    if (st) return st;
    int32_t cur = prwb->lkxy;
    if ((req > cur && (ifun & 1)) || (req < cur && (ifun & 2))) {
        // All new blocks are made before any old one is released, so that a
        // failure leaves the buffer exactly as it was.
        const size_t o = static_cast<size_t>(cur), n = static_cast<size_t>(req);
        int16_t *nk = static_cast<int16_t *>(resized_points(prwb->k, o, n, sizeof(int16_t)));
        float *nx = static_cast<float *>(resized_points(prwb->x, o, n, sizeof(float)));
        float *ny = static_cast<float *>(resized_points(prwb->y, o, n, sizeof(float)));
        int32_t *ns = nullptr;
        bool ok = nk && nx && ny;
        if (ok && prwb->sel) {
            ns = static_cast<int32_t *>(resized_copy(prwb->sel, o, n, sizeof(int32_t)));
            ok = ns != nullptr;
        }
        if (!ok) {
            free(nk);
            free(nx);
            free(ny);
            free(ns);
            st = RWBS_NO_MEMORY;
        } else {
            free(prwb->k);
            free(prwb->x);
            free(prwb->y);
            prwb->k = nk;
            prwb->x = nx;
            prwb->y = ny;
            if (prwb->sel) {
                free(prwb->sel);
                prwb->sel = ns;
            }
            prwb->lkxy = req;
            if (prwb->zqtot > req) prwb->zqtot = req;
            if (prwb->icnt0 > req) prwb->icnt0 = 0;
            set_scan_views(prwb);
        }
    } else if (req > cur) {
        st = RWBS_MAXKXY_ERR;
    }
    prwb->ista = st;
    return st;
}

int32_t rwb_check_lkhead(rwb_data *prwb, int ifun, int32_t ncont)
{
    int64_t need64 = 6 * static_cast<int64_t>(ncont < 0 ? 0 : ncont) + 2;
    if (prwb && !prwb->head && (ifun & 1) && need64 <= INT32_MAX / 2) {
        prwb->ista = 0;
        return make_arrays(prwb, RWB_DEFAULT_LKXY, std::max(static_cast<int32_t>(need64), RWB_DEFAULT_LKHEAD));
    }
    int32_t st = rwb_alloc_kxyhead(prwb);
    if (st) return st;
    int32_t cur = prwb->lkhead;
    if ((need64 > cur && (ifun & 1)) || (need64 < cur && (ifun & 2))) {
        int16_t *nh = nullptr;
        if (need64 <= INT32_MAX / 2)
            nh = static_cast<int16_t *>(resized_copy(prwb->khead, static_cast<size_t>(cur),
                                                     static_cast<size_t>(need64),
                                                     sizeof(int16_t)));
        if (!nh) {
            st = RWBS_NO_MEMORY;
        } else {
            free(prwb->khead);
            prwb->khead = nh;
            prwb->lkhead = static_cast<int32_t>(need64);
        }
    } else if (need64 > cur) {
        st = RWBS_MAXKHEAD_ERR;
    }
    prwb->ista = st;
    return st;
}

int32_t rwb_reserve_work(rwb_data *prwb)
{
    if (!prwb) return RWBS_NO_RWB_DATA;
    int32_t st = prwb->head && prwb->lkxy >= RWB_WORK_LKXY ? rwb_alloc_kxyhead(prwb)
                                                          : rwb_check_lkxy(prwb, 1, RWB_WORK_LKXY);
    if (!st && prwb->lkhead < RWB_WORK_LKHEAD) st = rwb_check_lkhead(prwb, 1, (RWB_WORK_LKHEAD + 3) / 6);
    return st;
}

int32_t rwb_trim(rwb_data *prwb, int32_t lkxy, int32_t lkhead)
{
    if (!prwb) return RWBS_NO_RWB_DATA;
    if (!prwb->head) return 0;
    const int32_t points = std::max({rwb_sc_min_lkxy(prwb), prwb->zqtot, lkxy, 1});
    int32_t st = points < prwb->lkxy ? rwb_check_lkxy(prwb, 2, points) : 0;
    // The contour header: the words its length word counts and those the
    // contours' starts need.
    int32_t starts = 0;
    for (int32_t i = 0; prwb->k && !rwb_is_sc(prwb) && i < prwb->zqtot; ++i) starts += prwb->k[i] == 12;
    const int32_t used = prwb->lkhead >= 2 ? 2048 * static_cast<uint16_t>(prwb->khead[0]) +
                                                 static_cast<uint16_t>(prwb->khead[1])
                                           : 0;
    const int32_t words = std::max({used, 6 * starts + 2, lkhead, RWB_DEFAULT_LKHEAD});
    if (!st && words < prwb->lkhead) st = rwb_check_lkhead(prwb, 2, (words + 3) / 6);
    return st;
}

int32_t rwb_sc_min_lkxy(const rwb_data *prwb)
{
    if (!prwb) return 0;
    if (!rwb_is_sc(prwb)) return prwb->zqtot;
    if (!prwb->y || prwb->lis < 2) return prwb->zqtot;
    int32_t nleaps = std::max<int32_t>(0, rwb_sc_get32(prwb, 0));
    int32_t nlines = std::max<int32_t>(0, rwb_sc_get32(prwb, 1));
    int64_t need = std::max<int64_t>(nleaps / 2 + 1, static_cast<int64_t>(nlines) + 3);
    // Counts that claim more than the storage holds are cut to the storage,
    // so a copy never reads past it.
    return static_cast<int32_t>(std::min<int64_t>(need, prwb->lkxy));
}

// ---------------------------------------------------------------------------
// Arrays and counts

int16_t *rwb_k(rwb_data *prwb)
{
    return ensure_arrays(prwb) ? nullptr : prwb->k;
}

float *rwb_x(rwb_data *prwb)
{
    return ensure_arrays(prwb) ? nullptr : prwb->x;
}

float *rwb_y(rwb_data *prwb)
{
    return ensure_arrays(prwb) ? nullptr : prwb->y;
}

float *rwb_head(rwb_data *prwb)
{
    return ensure_arrays(prwb) ? nullptr : prwb->head;
}

int16_t *rwb_khead(rwb_data *prwb)
{
    return ensure_arrays(prwb) ? nullptr : prwb->khead;
}

int32_t *rwb_lkhead(rwb_data *prwb)
{
    return ensure_arrays(prwb) ? nullptr : &prwb->lkhead;
}

uint8_t *rwb_zzi(rwb_data *prwb)
{
    return prwb ? prwb->zzi : nullptr;
}

int32_t rwb_zqtot(const rwb_data *prwb)
{
    return prwb ? prwb->zqtot : 0;
}

int32_t rwb_zqmax(rwb_data *prwb)
{
    return ensure_arrays(prwb) ? 0 : prwb->lkxy;
}

int32_t rwb_kh(const rwb_data *prwb, int32_t kh_default)
{
    if (!prwb) return kh_default;
    return prwb->kh > 0 ? prwb->kh : kh_default;
}

int32_t rwb_zynnum(const rwb_data *prwb)
{
    return prwb ? prwb->zynNum : -1;
}

// ---------------------------------------------------------------------------
// Flags

int32_t rwb_flags(const rwb_data *prwb)
{
    return prwb ? prwb->lflags : 0;
}

int32_t rwb_set_flags(rwb_data *prwb, int32_t lflags, int bset)
{
    if (!prwb) return RWBS_NO_RWB_DATA;
    if (bset)
        prwb->lflags |= lflags;
    else
        prwb->lflags &= ~lflags;
    return 0;
}

int32_t rwb_copy_flags(rwb_data *prwb, int32_t lflags)
{
    if (!prwb) return RWBS_NO_RWB_DATA;
    prwb->lflags = lflags;
    prwb->ista = 0;
    return 0;
}

int32_t rwb_set_kxytype(rwb_data *prwb, int32_t kxytype)
{
    if (!prwb) return RWBS_NO_RWB_DATA;
    prwb->lflags = (prwb->lflags & ~RWBS_KXY_FLAGS) | (kxytype & RWBS_KXY_FLAGS);
    return 0;
}

int32_t rwb_kxytype(const rwb_data *prwb)
{
    return prwb ? prwb->lflags & RWBS_KXY_FLAGS : 0;
}

int32_t rwb_set_seltype(rwb_data *prwb, int32_t seltype)
{
    if (!prwb) return RWBS_NO_RWB_DATA;
    prwb->lflags = (prwb->lflags & ~RWBS_SEL_FLAGS) | (seltype & RWBS_SEL_FLAGS);
    return 0;
}

int32_t rwb_seltype(const rwb_data *prwb)
{
    return prwb ? prwb->lflags & RWBS_SEL_FLAGS : 0;
}

int32_t rwb_set_autohinting(rwb_data *prwb, int autohinting)
{
    return rwb_set_flags(prwb, RWBS_AUTOHINTING, autohinting);
}

int32_t rwb_autohinting(const rwb_data *prwb)
{
    return prwb ? prwb->lflags & RWBS_AUTOHINTING : 0;
}

// ---------------------------------------------------------------------------
// Status

int32_t rwb_ista(const rwb_data *prwb)
{
    return prwb ? prwb->ista : RWBS_NO_RWB_DATA;
}

bool rwb_notfound(const rwb_data *prwb)
{
    return prwb && prwb->ista == RWBS_NOT_FOUND;
}

int32_t rwb_other_error(const rwb_data *prwb)
{
    if (!prwb || prwb->ista < RWBS_MAX_ERR) return 0;
    return prwb->ista - RWBS_MAX_ERR;
}

void rwb_set_other_error(rwb_data *prwb, int32_t other_error)
{
    if (prwb) prwb->ista = other_error + RWBS_MAX_ERR;
}

const char *rwb_status_text(int32_t status)
{
    if (const char *text = utilStatusText(RWBS_STATUS_TABLE, status)) return text;
    if (status >= RWBS_MAX_ERR) return "an error of the converter";
    if (status > 0 && status < 100) return "an error of the font file";
    return "unknown status";
}

// ---------------------------------------------------------------------------
// Scanline data.  The counts are cut to the storage so that a caller walking
// them never leaves it.

int32_t rwb_max_scanlines(rwb_data *prwb)
{
    if (ensure_arrays(prwb)) return 0;
    return rwb_is_sc(prwb) && prwb->lis >= 2 ? prwb->lis - 2 : 0;
}

int32_t rwb_number_of_scanlines(const rwb_data *prwb)
{
    if (!prwb || !rwb_is_sc(prwb) || !prwb->y || prwb->lis < 2) return 0;
    return std::clamp<int32_t>(rwb_sc_get32(prwb, 1), 0, prwb->lis - 2);
}

int32_t *rwb_scanlines(rwb_data *prwb)
{
    if (!prwb || !rwb_is_sc(prwb) || !prwb->isczei || prwb->lis < 2) return nullptr;
    return prwb->isczei + 2;
}

int32_t rwb_max_scanleaps(rwb_data *prwb)
{
    if (ensure_arrays(prwb)) return 0;
    return rwb_is_sc(prwb) ? prwb->lisc : 0;
}

int32_t rwb_number_of_scanleaps(const rwb_data *prwb)
{
    if (!prwb || !rwb_is_sc(prwb) || !prwb->y || prwb->lis < 1) return 0;
    return std::clamp<int32_t>(rwb_sc_get32(prwb, 0), 0, prwb->lisc);
}

int16_t *rwb_scanleaps(rwb_data *prwb)
{
    if (!prwb || !rwb_is_sc(prwb)) return nullptr;
    return prwb->isc;
}
