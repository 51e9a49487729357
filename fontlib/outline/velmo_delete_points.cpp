// Deleting the selected points of an outline.
#include "velmotools.h"

#include <vector>

#include "conic2bezier.h"
#include "zqedit.h"
#include "zqkern.h"
#include "zynmalloc.h"

namespace {

// Contours by their start labels (0-based first and last point).
template <class F>
void eachContour(int32_t n, int16_t *k, F f)
{
    // Points before the first 12 are skipped. Labels 12 13 14 12 13 give f(0, 2) and f(3, 4). The
    // end is found before f runs, so f may clear or rewrite the labels of its own contour.
    for (int32_t a = 0; a < n;) {
        if (k[a] != 12) {
            ++a;
            continue;
        }
        int32_t e = a + 1;
        while (e < n && k[e] != 12)
            ++e;
        f(a, e - 1);
        a = e;
    }
}

// Deletion is done by setting labels to 0 and letting zombies_ close the gaps at the end, so
// indices and sel stay in step while the contours are walked.
void deleteZq(int32_t *zqtot, int16_t *k, float *x, float *y, int16_t *khead, int32_t lkhead,
              const int32_t *sel)
{
    const int32_t n = *zqtot;
    eachContour(n, k, [&](int32_t a, int32_t e) {
        const bool closed = x[a] == x[e] && y[a] == y[e];
        int32_t lastU = -1, firstU = -1;
        bool restart = false;
        for (int32_t i = a; i <= e; ++i) {
            if (!sel[i]) {
                // A label can already be 0 here: deleting the start of a closed contour clears
                // k[e] before the loop gets there.
                if (k[i] != 0) {
                    lastU = i;
                    if (firstU < 0) firstU = i;
                }
                continue;
            }
            // With at most two points in the contour, one selected point takes it all.
            if (e - a < 2) {
                for (int32_t j = a; j <= e; ++j) k[j] = 0;
                return;
            }
            const bool start = k[i] == 12;
            k[i] = 0;
            if (start) {
                restart = true;
                if (closed) k[e] = 0;
            }
            // Start and closing point are one place in a closed contour, so deleting either
            // removes both.
            if (i == e && closed) {
                k[a] = 0;
                restart = true;
            }
        }
        // A start that has itself been cleared cannot serve as the new start.
        if (lastU == a || (lastU >= 0 && k[lastU] == 0))
            lastU = -1;
        if (!restart)
            return;
        // The last survivor stays as closing point and its position is copied into slot a as the
        // new start. Closed points 0 to 4 with 0 deleted leave 3, 1, 2, 3.
        if (closed && lastU >= 0) {
            k[a] = 12;
            x[a] = x[lastU];
            y[a] = y[lastU];
        } else if (!closed && firstU >= 0 && k[firstU] != 0) {
            k[firstU] = 12;
        } else {
            for (int32_t j = a; j <= e; ++j) k[j] = 0;  // nothing left to start from
        }
    });
    integer tot = n;
    zombies_(&tot, k, x, y);
    *zqtot = tot;
    // zombies_ has shifted the points, so the header must be rebuilt before zq4poi_ can give the
    // new a and e.
    zqRebuildHeader(k, x, y, tot, khead, lkhead);
    integer ncont, dummy;
    contsdigs_(khead, &ncont, &dummy);
    for (integer ic = 1; ic <= ncont; ++ic) {
        integer idreh, ilage, a, e, st;
        zq4poi_(khead, &ic, &idreh, &ilage, &a, &e, &st);
        if (st == 0 && e > a) stpcor_(&a, &e, k, x, y);
    }
}

void deleteQq(int32_t *zqtot, int16_t *k, float *x, float *y, const int32_t *sel)
{
    const int32_t n = *zqtot;
    eachContour(n, k, [&](int32_t a, int32_t e) {
        int32_t anchor = -1;
        bool restart = false;
        // The closing point e repeats the start and is handled with it under case 12.
        for (int32_t i = a; i < e; ++i) {
            const int32_t prv = nextindc(a, e, -1, i), nxt = nextindc(a, e, 1, i);
            if (!sel[i]) {
                // A control point whose two neighbours are both selected goes with them.
                if (k[i] == 14 && sel[prv] && sel[nxt])
                    k[i] = 0;
                else if (k[i] == 13)
                    anchor = i;
                continue;
            }
            if (e - a < 2) {
                for (int32_t j = a; j <= e; ++j) k[j] = 0;
                return;
            }
            switch (k[i]) {
            case 12:
                k[i] = k[e] = 0;
                if (k[prv] == 14) k[prv] = 0;
                if (k[nxt] == 14) k[nxt] = 0;
                restart = true;
                break;
            case 13:
                k[i] = 0;
                // Two controls left side by side become one at their midpoint: (0, 10) and (20,
                // 10) give (10, 10). It is kept in the later slot, which the loop has yet to visit
                // when the neighbour follows i.
                if (k[prv] == 14 && k[nxt] == 14 && !sel[prv] && !sel[nxt]) {
                    k[prv] = 0;
                    x[nxt] = (x[prv] + x[nxt]) / 2;
                    y[nxt] = (y[prv] + y[nxt]) / 2;
                }
                break;
            case 14:
                k[i] = 0;
                break;
            default:
                break;
            }
        }
        if (anchor >= 0 && k[anchor] != 13)
            anchor = -1;
        // Without a surviving 13 there is no point to restart from, and the whole contour is
        // cleared.
        if (anchor < 0) {
            for (int32_t j = a; j <= e; ++j) k[j] = 0;
            return;
        }
        if (!restart)
            return;
        // Restart at the last remaining on-curve point, the contour closed on
        // it: the survivors after it, then those before it, then it again.
        std::vector<int16_t> kk;
        std::vector<float> xx, yy;
        auto take = [&](int32_t j) {
            kk.push_back(k[j]);
            xx.push_back(x[j]);
            yy.push_back(y[j]);
        };
        // With points 2, 3 and 4 left and 4 as the anchor, the order becomes 4, 2, 3, 4. The
        // copies are needed because the slots written below are also the ones read here.
        take(anchor);
        for (int32_t j = anchor + 1; j < e; ++j)
            if (k[j] != 0) take(j);
        for (int32_t j = a; j <= anchor; ++j)
            if (k[j] != 0) take(j);
        kk[0] = 12;
        for (int32_t j = a; j <= e; ++j) k[j] = 0;
        // The list fits: a restart has cleared slots a and e and the anchor is taken twice, so
        // there are at most e - a entries for e - a + 1 slots. The rest keep label 0 for zombies_.
        for (size_t j = 0; j < kk.size(); ++j) {
            k[a + (int32_t)j] = kk[j];
            x[a + (int32_t)j] = xx[j];
            y[a + (int32_t)j] = yy[j];
        }
    });
    integer tot = n;
    zombies_(&tot, k, x, y);
    *zqtot = tot;
}

}  // namespace

extern "C" {

int32_t velmo_delete_points(int32_t kxy_format, int32_t *zqtot, int16_t *k, float *x, float *y,
                            int32_t * /*lkxy*/, int16_t *khead, int32_t *lkhead, int32_t *select)
{
    int32_t result = 0;
    switch (kxy_format) {
    case 1:
        deleteZq(zqtot, k, x, y, khead, *lkhead, select);
        // deleteZq has already rebuilt the header; the other formats share the rebuild after the
        // switch.
        return 0;
    case 2: {
        const size_t room = 2 * (size_t)(*zqtot > 0 ? *zqtot : 1);
        int16_t *k2 = static_cast<int16_t *>(zynmalloc(sizeof(int16_t) * room));
        float *x2 = static_cast<float *>(zynmalloc(sizeof(float) * room));
        float *y2 = static_cast<float *>(zynmalloc(sizeof(float) * room));
        if (k2 && x2 && y2) {
            integer mode = 1, npu = *zqtot, lk = *lkhead, tot;
            // The kernel puts its result into the work arrays and the new count into npu, and
            // copykxy then brings both back.
            bedelpoints_(&mode, &npu, k, x, y, khead, &lk, select, k2, x2, y2);
            copykxy(npu, k2, x2, y2, &tot, k, x, y);
            *zqtot = tot;
        } else {
            result = 1;
        }
        fifa(&k2);
        fifa(&x2);
        fifa(&y2);
        break;
    }
    case 4:
        deleteQq(zqtot, k, x, y, select);
        break;
    default:
        result = 1;
        break;
    }
    zqRebuildHeader(k, x, y, *zqtot, khead, *lkhead);
    return result;
}

}  // extern "C"
