// Contour and point editing of an outline buffer: runs of points inserted and
// removed with the selection in step, contours removed, selected contours or
// points copied from one outline into another (the outline editor's paste),
// rotation senses set, contours ordered by nesting and start points moved.
#include <cstring>
#include <vector>

#include "rwbdata.h"
#include "velmotools.h"
#include "zqkern.h"

namespace {

// Compares exactly, without a tolerance. This fits closings made by rwb_draw_closepath and
// rwb_draw_closetol2, which give the last point the very coordinates of the first.
bool sameXY(const rwb_data *b, int32_t i, int32_t j)
{
    return b->x[i] == b->x[j] && b->y[i] == b->y[j];
}

int32_t selKind(const rwb_data *b)
{
    return rwb_seltype(b);
}

} // namespace

// Opens or closes a gap in one array of na elements of size bytes. The element count stays with
// the caller: *pcount comes back as the change really made, and the caller adds it to its own
// total. A negative index counts as 0.
int32_t rwb_resize(rwb_data *prwb, void **ppa, int32_t na, int32_t size, int32_t index, int32_t *pcount)
{
    if (!prwb)
        return RWBS_NO_RWB_DATA;
    prwb->ista = 0;
    if (!ppa || !pcount || size <= 0 || na < 0)
        return prwb->ista = RWBS_INVAL_ARG;
    if (index < 0)
        index = 0;
    const int32_t count = *pcount;
    if (count < 0) {
        int32_t n = 0;
        if (index < na) {
            // A removal is cut to what lies behind index: with na 10, index 8 and count -5, n is 2
            // and *pcount becomes -2. An index at or past the end removes nothing and gives 0.
            n = -count < na - index ? -count : na - index;
            char *a = static_cast<char *>(*ppa);
            memmove(a + size_t(index) * size, a + size_t(index + n) * size, size_t(na - index - n) * size);
        }
        *pcount = -n;
    } else if (count > 0) {
        if (index > na)
            index = na;
        const int32_t st = rwb_check_lkxy(prwb, 1, na + count);
        if (st)
            return st;
        // The array pointer is fetched through ppa only after rwb_check_lkxy, because making room
        // may put the array elsewhere; a pointer taken earlier could be stale.
        char *a = static_cast<char *>(*ppa);
        memmove(a + size_t(index + count) * size, a + size_t(index) * size, size_t(na - index) * size);
        // The gap is zeroed, so inserted selection flags start as not selected and inserted points
        // hold zeros until the caller fills them.
        memset(a + size_t(index) * size, 0, size_t(count) * size);
    }
    return prwb->ista;
}

// Runs the same insertion or removal over k, x and y. All three calls use the old total na, and
// zqtot moves only after the last one succeeded. The selection is not touched; callers that keep
// one call rwb_resize_sel first.
int32_t rwb_resize_kxy(rwb_data *prwb, int32_t index, int32_t count)
{
    if (!prwb)
        return RWBS_NO_RWB_DATA;
    int32_t st = rwb_alloc_kxyhead(prwb);
    if (st)
        return st;
    if (index < 0)
        index = 0;
    const int32_t na = prwb->zqtot;
    int32_t c = count;
    st = rwb_resize(prwb, reinterpret_cast<void **>(&prwb->k), na, sizeof(int16_t), index, &c);
    // c now holds the count as cut by the first call, so x and y change by the same amount as k.
    int32_t cx = c, cy = c;
    if (!st)
        st = rwb_resize(prwb, reinterpret_cast<void **>(&prwb->x), na, sizeof(float), index, &cx);
    if (!st)
        st = rwb_resize(prwb, reinterpret_cast<void **>(&prwb->y), na, sizeof(float), index, &cy);
    if (!st)
        prwb->zqtot += c;
    return prwb->ista = st;
}

// Keeps the flags in step with a coming change of the outline. The flag array's length is taken
// from the current point or contour count, so this has to run before rwb_resize_kxy and the header
// rebuild. index and count are in points or contours, according to the selection kind; without
// such a selection it does nothing and returns 0.
int32_t rwb_resize_sel(rwb_data *prwb, int32_t index, int32_t count)
{
    if (!prwb)
        return RWBS_NO_RWB_DATA;
    const int32_t kind = selKind(prwb);
    if (!prwb->sel || (kind != RWBS_SEL_PNT && kind != RWBS_SEL_CNT))
        return prwb->ista = 0;
    const int32_t na = kind == RWBS_SEL_PNT ? prwb->zqtot : rwb_number_of_contours(prwb);
    int32_t c = count;
    return rwb_resize(prwb, reinterpret_cast<void **>(&prwb->sel), na, sizeof(int32_t), index, &c);
}

int32_t rwb_remove_contour(rwb_data *prwb, int32_t icont)
{
    if (!prwb)
        return RWBS_NO_RWB_DATA;
    int32_t koanf = 0, count = 0;
    if (!rwb_kontur(prwb, icont, &koanf, nullptr))
        return prwb->ista = RWBS_INVAL_ARG;
    // Each contour takes six header elements, so the point count is at 7 for contour 0 and at 13
    // for contour 1. The cast keeps counts above 32767 from turning negative.
    count = static_cast<uint16_t>(prwb->khead[7 + 6 * icont]);
    // The flags go first, while the counts still describe them.
    int32_t st = 0;
    switch (selKind(prwb)) {
    case RWBS_SEL_PNT: st = rwb_resize_sel(prwb, koanf, -count); break;
    case RWBS_SEL_CNT: st = rwb_resize_sel(prwb, icont, -1); break;
    default: st = rwb_sel(prwb, 3) ? 0 : RWBS_NO_MEMORY; break;
    }
    if (!st)
        st = rwb_resize_kxy(prwb, koanf, -count);
    if (!st)
        st = rwb_update_charheader(prwb, 0, 1);
    return prwb->ista = st;
}

int32_t rwb_remove_selected_contours(rwb_data *prwb)
{
    if (!prwb)
        return RWBS_NO_RWB_DATA;
    if (!prwb->sel || selKind(prwb) != RWBS_SEL_CNT)
        return prwb->ista = 0;
    rwb_save_origin(prwb);
    const int32_t n = rwb_number_of_contours(prwb);
    int32_t removed = 0;
    for (int32_t i = 0; i < n; ++i) {
        // Each removal shifts the later contours and their flags down by one, while i runs over
        // the old numbers. With contours 1 and 2 of four selected, i = 1 removes 1, then i = 2
        // looks at 1 again, which is the old 2.
        const int32_t cur = i - removed;
        if (!prwb->sel[cur])
            continue;
        const int32_t st = rwb_remove_contour(prwb, cur);
        if (st)
            return st;
        ++removed;
    }
    return rwb_restore_origin(prwb);
}

// Copies the selected contours behind the target's points, first converting a duplicate if the two
// outlines differ in rwb_kh or point type, so the source stays as it is. The new contours end up
// flagged in the target. A source without a contour selection is no error: the result is 0 and
// nothing is copied.
int32_t rwb_append_selected_contours(rwb_data *prwbTo, const rwb_data *prwbFrom)
{
    if (!prwbTo)
        return RWBS_NO_RWB_DATA;
    if (!prwbFrom || !prwbFrom->sel || selKind(prwbFrom) != RWBS_SEL_CNT)
        return prwbTo->ista = 0;
    int32_t st = rwb_alloc_kxyhead(prwbTo);
    if (st)
        return st;
    // The source's selection, read before a conversion may touch it.
    const int32_t nfrom = rwb_number_of_contours(prwbFrom);
    const std::vector<int32_t> want(prwbFrom->sel, prwbFrom->sel + nfrom);
    rwb_data *dup = nullptr;
    const rwb_data *src = prwbFrom;
    if (rwb_kh(prwbTo, 0) != rwb_kh(prwbFrom, 0) || rwb_kxytype(prwbTo) != rwb_kxytype(prwbFrom)) {
        dup = rwb_dup(prwbFrom);
        if (!dup || dup->ista)
            st = dup ? dup->ista : RWBS_NO_MEMORY;
        else
            st = rwb_convert(dup, rwb_kh(prwbTo, 0), rwb_kxytype(prwbTo));
        if (st) {
            rwb_free(&dup);
            return prwbTo->ista = st;
        }
        src = dup;
    }
    // Shifts x so that head[12] - lsb of both outlines coincide: 100 - 20 in the target and 50 -
    // 10 in the source give dx = 40. y is copied unshifted.
    const float dx = float((prwbTo->head[12] - prwbTo->lsb) - (src->head[12] - src->lsb));
    rwb_save_origin(prwbTo);
    rwb_sel(prwbTo, 4);
    const int32_t nold = rwb_number_of_contours(prwbTo);
    const int32_t nsrc = rwb_number_of_contours(src);
    int32_t total = prwbTo->zqtot, added = 0;
    // The first pass only adds up the points, so that room is made once before copying. The limit
    // nfrom keeps the index inside want should the converted outline have more contours than the
    // source.
    for (int32_t c = 0; c < nsrc && c < nfrom; ++c) {
        int32_t a, e;
        if (want[c] && rwb_contour_range(src, c, &a, &e, nullptr) == 0)
            total += e - a + 1;
    }
    st = rwb_check_lkxy(prwbTo, 1, total);
    if (!st) {
        // Points are written beyond zqtot, which stays at the old total until rwb_copy_zqtot takes
        // over the new end.
        int32_t at = prwbTo->zqtot;
        for (int32_t c = 0; c < nsrc && c < nfrom; ++c) {
            int32_t a, e;
            if (!want[c] || rwb_contour_range(src, c, &a, &e, nullptr) != 0)
                continue;
            for (int32_t i = a; i <= e; ++i, ++at) {
                prwbTo->k[at] = src->k[i];
                prwbTo->x[at] = src->x[i] + dx;
                prwbTo->y[at] = src->y[i];
            }
            ++added;
        }
        st = rwb_copy_zqtot(prwbTo, at);
    }
    if (!st && added > 0) {
        if (!rwb_sel(prwbTo, 3)) {
            st = RWBS_NO_MEMORY;
        } else {
            const int32_t ncont = rwb_number_of_contours(prwbTo);
            // The copies were written behind the old points, so the contours from nold on are the
            // new ones.
            for (int32_t c = nold; c < ncont; ++c)
                prwbTo->sel[c] = 1;
            rwb_set_seltype(prwbTo, RWBS_SEL_CNT);
            st = rwb_restore_origin(prwbTo);
        }
    }
    rwb_free(&dup);
    return st ? (prwbTo->ista = st) : prwbTo->ista;
}

int32_t rwb_remove_selected_points(rwb_data *prwb)
{
    if (!prwb)
        return RWBS_NO_RWB_DATA;
    if (!prwb->sel || prwb->zqtot <= 0)
        return prwb->ista = 0;
    rwb_save_origin(prwb);
    // zqtot, lkxy and lkhead go in by address, so the deletion can update them. Its status is kept
    // in st because the header rebuild clears ista.
    const int32_t st = velmo_delete_points(rwb_kxytype(prwb), &prwb->zqtot, prwb->k, prwb->x, prwb->y, &prwb->lkxy,
                                           prwb->khead, &prwb->lkhead, prwb->sel);
    rwb_sel(prwb, 3);
    rwb_update_charheader(prwb, 0, 1);
    rwb_restore_origin(prwb);
    return prwb->ista = st;
}

// Works on BE outlines with a point selection only, and returns the point count, not the number of
// flags changed; 0 means it did not apply.
int32_t rwb_validate_segment_selection(rwb_data *prwb)
{
    if (!prwb || !prwb->sel || rwb_kxytype(prwb) != RWBS_KXY_BE || selKind(prwb) != RWBS_SEL_PNT)
        return 0;
    const int32_t n = prwb->zqtot;
    int32_t *s = prwb->sel;
    const int16_t *k = prwb->k;
    // A selected control point takes its whole cubic segment: the walk sees
    // the flags it has just set.
    for (int32_t j = 0; j < n; ++j) {
        if (!s[j] || k[j] != 14)
            continue;
        // With kinds 12, 14, 14, 13 and only point 1 selected, j = 1 flags 2 and 0, then j = 2
        // flags 3. The test for 12 keeps the selection from spilling into the next contour.
        if (j + 1 < n && k[j + 1] != 12)
            s[j + 1] = 1;
        if (j > 0)
            s[j - 1] = 1;
        // The walk never returns to earlier points, so a selected second control point must reach
        // back over the first one to the segment's start itself.
        if (j > 1 && k[j - 1] == 14)
            s[j - 2] = 1;
    }
    return n;
}

// Gives the point behind which a piece is to be inserted: the last selected one, or -1 without a
// point selection.
int32_t rwb_find_insert_index(rwb_data *prwb)
{
    if (!prwb || !prwb->sel || selKind(prwb) != RWBS_SEL_PNT)
        return -1;
    int32_t p = -1;
    for (int32_t i = prwb->zqtot - 1; i >= 0 && p < 0; --i)
        if (prwb->sel[i])
            p = i;
    if (p < 0)
        return -1;
    int32_t a, e, closed;
    const int32_t ic = rwb_contour_index(prwb, p);
    // Behind the closing point an insertion would fall outside the contour. As that point equals
    // the start, the start is given instead: for a closed contour 0 to 4 with point 4 last
    // selected the result is 0, and insertion begins at 1.
    if (ic >= 0 && rwb_contour_range(prwb, ic, &a, &e, &closed) == 0 && p == e && e > a && closed)
        return a;
    return p;
}

// Finds the first open contour of at least two points. Closed contours and single points are
// passed over; without a match both indices and the result are -1.
int32_t rwb_find_insert_segment(rwb_data *prwb, int32_t *koanf, int32_t *koend)
{
    const int32_t n = prwb ? rwb_number_of_contours(prwb) : 0;
    for (int32_t c = 0; c < n; ++c) {
        int32_t a, e;
        if (rwb_contour_range(prwb, c, &a, &e, nullptr) == 0 && e > a && !sameXY(prwb, a, e)) {
            *koanf = a;
            *koend = e;
            return c;
        }
    }
    *koanf = *koend = -1;
    return -1;
}

// Splices the first open piece of the source in behind the target's insertion point and then
// removes it from the source, so the caller can append what is left without doubling it. If there
// is no such piece or no selected target point, it returns 0 and changes neither outline.
int32_t rwb_move_first_segment(rwb_data *prwbTo, rwb_data *prwbFrom)
{
    if (!prwbTo || !prwbFrom)
        return RWBS_NO_RWB_DATA;
    int32_t a, e;
    const int32_t ic = rwb_find_insert_segment(prwbFrom, &a, &e);
    if (ic < 0)
        return 0;
    const int32_t p = rwb_find_insert_index(prwbTo);
    if (p < 0)
        return 0;
    // The segment's first point merges with point p.
    const float dx = prwbTo->x[p] - prwbFrom->x[a], dy = prwbTo->y[p] - prwbFrom->y[a];
    // The piece's first point is not copied, since point p stands for it and keeps its own kind. A
    // piece 0 to 3 merged at p = 5 adds three points, at 6 to 8.
    const int32_t n = e - a;
    int32_t st = rwb_resize_sel(prwbTo, p + 1, n);
    if (!st)
        st = rwb_resize_kxy(prwbTo, p + 1, n);
    if (st)
        return st;
    for (int32_t i = 1; i <= n; ++i) {
        prwbTo->k[p + i] = prwbFrom->k[a + i];
        prwbTo->x[p + i] = prwbFrom->x[a + i] + dx;
        prwbTo->y[p + i] = prwbFrom->y[a + i] + dy;
    }
    st = rwb_update_charheader(prwbTo, 0, 1);
    if (st)
        return st;
    return rwb_remove_contour(prwbFrom, ic);
}

namespace {

// Points i..j of the source drawn onto the open piece at their own places.
void drawRun(rwb_data *to, const rwb_data *from, int32_t i, int32_t j)
{
    // rwb_draw_kxyto shifts a run so that its first point lands on the given place; passing that
    // point's own place makes the shift zero. An empty run, as behind a single selected point,
    // draws nothing.
    if (j >= i)
        rwb_draw_kxyto(to, from->x[i], from->y[i], from->k + i, from->x + i, from->y + i, j - i + 1);
}

// Each maximal run of selected points of the source as an open piece of
// contour of the temporary buffer.
void drawSelectedRuns(rwb_data *tmp, rwb_data *from)
{
    const int32_t *s = from->sel;
    const int32_t ncont = rwb_number_of_contours(from);
    for (int32_t c = 0; c < ncont; ++c) {
        int32_t koanf, koend, closed;
        if (rwb_contour_range(from, c, &koanf, &koend, &closed) != 0 || koend < koanf)
            continue;
        int32_t e = koend + 1;
        // Moves e back over the selected tail of a closed contour, so the loop below handles only
        // koanf to e - 1. If every point is selected, e reaches koanf, and the do loop still runs
        // once to draw the whole contour.
        if (closed && koend > koanf)
            while (e > koanf && s[e - 1])
                --e;
        const bool tailMoved = e <= koend;
        bool tailDrawn = false;
        int32_t pos = koanf;
        do {
            int32_t r = pos;
            while (r < e && !s[r])
                ++r;
            int32_t q = r;
            while (q < e && s[q])
                ++q;
            if (r == koanf && tailMoved) {
                // The selection wraps over the start: the tail and the head
                // make one piece (the start equals the closing point).
                rwb_draw_moveto(tmp, from->x[e], from->y[e]);
                drawRun(tmp, from, e + 1, koend);
                // Starts at koanf + 1 because the closing point was just drawn at the same place.
                // With 0, 1, 4 and 5 selected in a closed contour 0 to 5, the piece is 4, 5, 1.
                drawRun(tmp, from, koanf + 1, q - 1);
                tailDrawn = true;
            } else if (q > r) {
                rwb_draw_moveto(tmp, from->x[r], from->y[r]);
                drawRun(tmp, from, r + 1, q - 1);
            }
            pos = q > r ? q : e;
        } while (pos < e);
        // A selected tail whose start is not selected is a piece of its own.
        if (tailMoved && !tailDrawn) {
            rwb_draw_moveto(tmp, from->x[e], from->y[e]);
            drawRun(tmp, from, e + 1, koend);
        }
    }
}

} // namespace

// Collects the selected runs in a temporary outline with the source's settings, converts it to the
// target's, merges the first open piece at the target's selected point and appends the rest as
// contours. It may widen the source's selection to whole segments.
int32_t rwb_append_selected_points(rwb_data *prwbTo, rwb_data *prwbFrom)
{
    if (!prwbTo || !prwbFrom)
        return RWBS_NO_RWB_DATA;
    rwb_data *tmp = rwb_alloc();
    if (!tmp)
        return prwbTo->ista = RWBS_NO_MEMORY;
    rwb_set_kxytype(tmp, rwb_kxytype(prwbFrom));
    rwb_copy_kh(tmp, rwb_kh(prwbFrom, 15000));
    rwb_copy_lsb(tmp, prwbFrom->lsb);
    rwb_copy_origin(tmp, prwbFrom);
    int32_t st = rwb_check_lkxy(tmp, 1, prwbFrom->zqtot);
    if (!st && rwb_number_of_contours(prwbFrom) > 0 && prwbFrom->sel) {
        rwb_validate_segment_selection(prwbFrom);
        // Resuming the empty buffer begins a drawing with automatic closing off. rwb_draw_begin
        // alone would leave it on, and each piece would get a line back to its start.
        rwb_draw_resume(tmp, 0);
        drawSelectedRuns(tmp, prwbFrom);
        rwb_draw_end(tmp);
        // The drawing calls return nothing; a failure in one of them stays in ista through
        // rwb_draw_end and is picked up here once.
        st = tmp->ista;
        if (!st)
            st = rwb_restore_origin(tmp);
        if (!st)
            st = rwb_convert(tmp, rwb_kh(prwbTo, 15000), rwb_kxytype(prwbTo));
        if (!st)
            st = rwb_move_first_segment(prwbTo, tmp);
        if (!st && rwb_number_of_contours(tmp) > 0) {
            // rwb_append_selected_contours returns at once for any other selection kind.
            rwb_set_seltype(tmp, RWBS_SEL_CNT);
            rwb_sel(tmp, 5);
            st = rwb_append_selected_contours(prwbTo, tmp);
        }
    }
    rwb_free(&tmp);
    return st ? (prwbTo->ista = st) : 0;
}

int32_t rwb_sense_of_rotation(rwb_data *prwb, int ifun)
{
    if (!prwb)
        return RWBS_NO_RWB_DATA;
    if (rwb_alloc_kxyhead(prwb))
        return prwb->ista;
    // Without a selection every contour is set.
    std::vector<int32_t> all;
    int32_t *sel = prwb->sel;
    if (!sel) {
        // One flag per contour, plus one so that the array is not empty for an outline without
        // contours. The outline's own sel stays null.
        all.assign(size_t(rwb_number_of_contours(prwb)) + 1, 1);
        sel = all.data();
    }
    return prwb->ista = velmo_sense_of_rotation(rwb_kxytype(prwb), prwb->k, prwb->x, prwb->y, prwb->khead,
                                                &prwb->lkhead, sel, ifun);
}

namespace {
// The rotation sense most outermost contours of the outline have: +1, -1,
// or 0 without contours (or as many each way).
int outerSense(rwb_data *prwb)
{
    int sum = 0;
    const int32_t n = rwb_number_of_contours(prwb);
    for (int32_t c = 0; c < n; c++) {
        int16_t sense = 0;
        uint16_t level = 0;
        // Only level 0 votes: an outer contour and a hole turning the other way would otherwise
        // cancel to 0. Senses of 1, 1 and -1 give 1.
        if (rwb_contour_header(prwb, c, 0, &sense, &level, nullptr, nullptr, nullptr) && level == 0)
            sum += sense > 0 ? 1 : sense < 0 ? -1 : 0;
    }
    return sum > 0 ? 1 : sum < 0 ? -1 : 0;
}
} // namespace

int32_t rwb_orient_like(rwb_data *prwbTarget, rwb_data *prwbImported)
{
    if (!prwbTarget || !prwbImported)
        return RWBS_INVAL_ARG;
    int want = outerSense(prwbTarget);
    // An empty target, or one with a tie, gives no sense to follow, so the point type decides: 1
    // for BE, -1 for the others.
    if (!want)
        want = rwb_kxytype(prwbTarget) == RWBS_KXY_BE ? 1 : -1;
    const int have = outerSense(prwbImported);
    if (!have || have == want)
        return 0;
    // Without a selection every contour turns.
    int32_t *sel = prwbImported->sel;
    // Hiding the selection makes rwb_sense_of_rotation flag every contour; the pointer is put back
    // whatever the status.
    prwbImported->sel = nullptr;
    const int32_t st = rwb_sense_of_rotation(prwbImported, 0);
    prwbImported->sel = sel;
    return st;
}

// Rebuilds the outline from a duplicate, one nesting level after the other. Contours of one level
// keep their order: levels 0, 1, 0, 2 give the old contours 0, 2, 1, 3. Fewer than two contours
// return 0 before ifun is looked at.
int32_t rwb_sort_contours(rwb_data *prwb, int ifun)
{
    if (!prwb)
        return RWBS_NO_RWB_DATA;
    const int32_t n = rwb_number_of_contours(prwb);
    if (n < 2)
        return prwb->ista = 0;
    if (ifun != 0)
        return prwb->ista = RWBS_IMPLEMENTATION_ERR;
    rwb_data *dup = rwb_dup(prwb);
    if (!dup || dup->ista) {
        rwb_free(&dup);
        return prwb->ista = RWBS_NO_MEMORY;
    }
    rwb_update_contourheader(dup);
    rwb_set_seltype(dup, RWBS_SEL_CNT);
    int32_t st = rwb_sel(dup, 1) ? 0 : RWBS_NO_MEMORY;
    if (!st) {
        rwb_save_origin(prwb);
        st = rwb_copy_zqtot(prwb, 0);
        if (!st)
            st = rwb_restore_origin(prwb);
    }
    int32_t done = 0;
    // Stops as soon as all contours are placed; the limit on level ends the loop in any case, as n
    // contours cannot nest deeper than level n - 1.
    for (int32_t level = 0; !st && done < n && level < n; ++level) {
        rwb_sel(dup, 3);
        for (int32_t c = 0; c < n; ++c) {
            uint16_t ilage = 0;
            if (!rwb_contour_header(dup, c, 0, nullptr, &ilage, nullptr, nullptr, nullptr) || ilage == level) {
                dup->sel[c] = 1;
                ++done;
            }
        }
        st = rwb_append_selected_contours(prwb, dup);
    }
    rwb_free(&dup);
    return prwb->ista = st;
}

int32_t rwb_startpoint_ok(rwb_data *prwb, int32_t ipnt)
{
    if (!prwb || !prwb->k || ipnt < 0 || ipnt >= prwb->zqtot)
        return 0;
    const int16_t k = prwb->k[ipnt];
    if (k == 12 || k == 13)
        return 1;
    const int32_t kind = rwb_kxytype(prwb);
    if (kind == RWBS_KXY_ZQ || kind == RWBS_KXY_QQ)
        return 1;
    // In a BE outline a point of kind 14 is refused, because starting there would cut a cubic
    // segment apart.
    return kind == RWBS_KXY_BE && k == 15 ? 1 : 0;
}

// Makes a point the start of its closed contour, or the nearest allowed one if the point itself
// cannot be a start. It returns the chosen point's index from before the rotation, or -1 for an
// open contour or a bad index.
int32_t rwb_set_startpoint(rwb_data *prwb, int32_t ipnt)
{
    if (!prwb || rwb_alloc_kxyhead(prwb))
        return -1;
    const int32_t ic = rwb_contour_index(prwb, ipnt);
    int32_t a, e, closed;
    if (ic < 0 || rwb_contour_range(prwb, ic, &a, &e, &closed) != 0 || !closed)
        return -1;
    if (ipnt == a || ipnt == e)
        return ipnt;
    int32_t chosen = ipnt;
    if (!rwb_startpoint_ok(prwb, ipnt)) {
        int32_t f = -1, b = -1;
        for (int32_t j = ipnt + 1; j <= e && f < 0; ++j)
            if (rwb_startpoint_ok(prwb, j))
                f = j;
        for (int32_t j = ipnt - 1; j >= a && b < 0; --j)
            if (rwb_startpoint_ok(prwb, j))
                b = j;
        if (f < 0 && b < 0)
            return -1;
        // At equal distance the earlier point wins. In a contour beginning 12, 14, 14, 13, point 2
        // leads to 3, while point 1 leads to 0, the present start, so nothing is rotated.
        chosen = b < 0 || (f >= 0 && f - ipnt < ipnt - b) ? f : b;
        if (chosen == e)
            chosen = a;
        if (chosen == a)
            return a;
    }
    // rotcont_ takes its indices by address and counted from 1, hence the added ones.
    integer ia = a + 1, ie = e + 1, inew = chosen + 1;
    rotcont_(&ia, &ie, &inew, prwb->k, prwb->x, prwb->y);
    return chosen;
}
