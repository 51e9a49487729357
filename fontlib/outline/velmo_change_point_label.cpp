// Changing the kind of the point (QQ: of the segment) nearest to a click.
#include "velmotools.h"

#include "backtoqq.h"
#include "zqedit.h"
#include "zqkern.h"

extern "C" {

// Relabels what lies nearest to a click and, as a separate service, turns selected contours round.
// Format 4 is edited as BE through qqEditAsBe, format 2 goes through toggleanchorpointlabel, and
// format 1 steps the label in place. Contour limits come from khead, so it must match the points
// on entry.
int32_t toggleanchorpointlabel(int16_t *pk, float *pfx, float *pfy, int16_t *khead,
                               int32_t lSelectedPoint, int32_t lSwitch)
{
    int32_t a, e, c;
    if (findstartendindex(lSelectedPoint, khead, &a, &e, &c) != 0)
        return 0;
    if (pk[lSelectedPoint] == 15 && lSwitch == 1) {
        pk[lSelectedPoint] = 13;
    } else if (lSelectedPoint == a && pk[e] == 15 && lSwitch == 1) {
        // The start point's kind is kept on the closing point e, so a click on a changes k[e].
        pk[e] = 13;
    } else {
        // The kernel counts points from 1, hence the + 1 on all three indices.
        integer n = lSelectedPoint + 1, a1 = a + 1, e1 = e + 1, sw = lSwitch, st;
        smoothanchorpc_(pk, pfx, pfy, &n, &a1, &e1, &sw, &st);
    }
    return 0;
}

int32_t velmo_change_point_label(int32_t kxy_format, int32_t *zqtot, int16_t *k, float *x, float *y,
                                 int32_t *lkxy, int16_t *khead, int32_t *lkhead, float *xneu,
                                 float *yneu)
{
    const int32_t n = *zqtot;
    if (n <= 0 || (kxy_format != 1 && kxy_format != 2 && kxy_format != 4))
        return 1;
    if (kxy_format == 4)  // the segment under the click, through BE (the toggle adds 2 handles at most)
        return qqEditAsBe(zqtot, k, x, y, *lkxy, khead, *lkhead, 2,
                          [&](int32_t *m, int16_t *kb, float *xb, float *yb) {
                              eblgbkes_(m, kb, xb, yb, xneu, yneu);
                          });
    real dist;
    const integer ip = nearestpoint(n, k, x, y, xneu, yneu, &dist);
    if (ip < 0 || ip >= n)
        return 1;
    if (kxy_format == 2) {
        toggleanchorpointlabel(k, x, y, khead, ip, 1);
        zqRebuildHeader(k, x, y, n, khead, *lkhead);
        return 0;
    }
    int32_t a, e, c;
    const int32_t st = findstartendindex(ip, khead, &a, &e, &c);
    if (st != 0)
        return st;
    // The start holds 12 as its label, which must stay; its kind is changed on the closing point.
    const int32_t p = ip == a ? e : ip;
    // The kinds go round 14, 15, 13 and back to 14; another label stays as it is, still with
    // result 0.
    switch (k[p]) {
    case 14:
        k[p] = 15;
        break;
    case 15:
        k[p] = 13;
        break;
    case 13:
        k[p] = 14;
        break;
    default:
        break;
    }
    return 0;
}

int32_t velmo_sense_of_rotation(int32_t kxy_format, int16_t *k, float *x, float *y, int16_t *khead,
                                int32_t *lkhead, int32_t *select, int32_t modus)
{
    integer ncont, last;
    contsdigs_(khead, &ncont, &last);
    bool any = false;
    for (integer ic = 1; ic <= ncont; ++ic) {
        if (!select[ic - 1])
            continue;
        integer idreh, ilage, a, e, st;
        zq4poi_(khead, &ic, &idreh, &ilage, &a, &e, &st);
        if (st)
            continue;
        const bool odd = ilage % 2 != 0;
        int32_t want;
        switch (modus) {
        case 0:
            want = -idreh;
            break;
        case 1:
            want = -1;
            break;
        case 2:
            want = 1;
            break;
        case 3:
            want = odd ? 1 : -1;
            break;
        case 4:
            want = odd ? -1 : 1;
            break;
        case 5:
            // Format 2 gives odd contours -1 and even ones 1, as modus 4 does; the other formats
            // get the signs of modus 3.
            want = (kxy_format == 2) == odd ? -1 : 1;
            break;
        default:
            // Reached at the first selected contour, so nothing has been reversed yet.
            return 1;
        }
        if (want != idreh && e > a) {
            umdre_(&a, &e, k, x, y);
            any = true;
        }
    }
    // One header rebuild serves all reversed contours.
    if (any) {
        integer lk = *lkhead, st;
        fkhzq_(k, x, y, &last, khead, &lk, &st);
    }
    return 0;
}

}  // extern "C"
