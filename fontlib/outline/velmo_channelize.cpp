// The channelize tool: nearly equal x and y coordinates of a glyph snapped
// onto common values, points that must not move locked first.
#include "velmotools.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "conic2bezier.h"
#include "ttmessage.h"
#include "zqchannel.h"

extern "C" {

int32_t velmo_channelize(int32_t kxy_format, float *head, int16_t *khead, int32_t zqtot,
                         int16_t *k, float *x, float *y, int32_t lkxy, float tolerance,
                         double italicangle, int32_t *select)
{
    (void)lkxy;
    if (kxy_format != RWBS_KXY_ZQ && kxy_format != RWBS_KXY_BE && kxy_format != RWBS_KXY_QQ) {
        ttMessage("Unknown format %ld\n", (long)kxy_format);
        return 2;
    }
    if (zqtot <= 0) return 0;
    ZqA1<shortint> H{khead};
    const integer ncon = ((integer)H(1) * 2048 + H(2) - 2) / 6;
    bool any = false;
    for (int32_t i = 0; select && i < zqtot; ++i) any = any || select[i];
    if (any)
        for (int32_t i = 0; i < zqtot; ++i)
            if (!select[i] && k[i] != 14 && k[i] != 12) k[i] = (int16_t)(k[i] + 1000);
    if (kxy_format != RWBS_KXY_ZQ) {
        // An on-curve point between two control points keeps the curve smooth.
        for (integer ic = 0; ic < ncon; ++ic) {
            integer idreh, ilage, a, e;
            if (zq4poic(khead, ic, &idreh, &ilage, &a, &e) != 0 || e >= zqtot || e <= a) continue;
            for (integer p = a; p <= e; ++p) {
                if (k[p] != 13 && k[p] != 15) continue;
                integer pv = nextindc(a, e, -1, p), nx = nextindc(a, e, 1, p);
                if (k[pv] % 1000 == 14 && k[nx] % 1000 == 14) k[p] = (int16_t)(k[p] + 1000);
            }
        }
    }
    // Work arrays: 1000 channels a coordinate, one value a point (at least
    // the tool's 30000).
    std::vector<float> xkan(1000), ykan(1000), xy(zqtot > 30000 ? (size_t)zqtot : 30000);
    std::vector<float> xkv(20), ykv(20), ykvc(20);
    integer n = zqtot, maxkan = 1000, iaut = 1, none = 0, islant = 1;
    real tol = tolerance, cu = (real)(std::sin(italicangle) / std::cos(italicangle)), zero = 0.f;
    kranng_(k, x, y, &n, xkan.data(), ykan.data(), &maxkan, xy.data(), head, khead, &iaut, &none,
            &none, ykv.data(), ykvc.data(), &tol, &cu, &islant, &none, xkv.data(), &zero, &zero,
            &zero);
    return 0;
}

}  // extern "C"
