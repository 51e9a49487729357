// A QQ outline as a ZQ outline, through its Bezier form.
#include "bbe.h"

#include <cstddef>
#include <vector>

#include "conic2bezier.h"
#include "zqkern.h"

extern "C" {

// Returns 0, or 1 when a conversion step fails; *zqtotzq is set only on success.
int32_t qqtozq(int16_t *kqq, float *xqq, float *yqq, int32_t zqtotqq, int16_t *kheadqq,
               int16_t *kzq, float *xzq, float *yzq, int32_t *zqtotzq, int32_t lkxyzq)
{
    // The header length is 2 + 6 per contour, so a head of 0, 14 means two contours.
    const int32_t ncont = ((int32_t)kheadqq[0] * 2048 + kheadqq[1] - 2) / 6;
    std::vector<int16_t> kb(2 * (size_t)zqtotqq + 2), khb(6 * (size_t)(ncont > 0 ? ncont : 1) + 2);
    std::vector<float> xb(kb.size()), yb(kb.size());
    int32_t nb = 0;
    if (conic2bezier_char(kqq, xqq, yqq, zqtotqq, kb.data(), xb.data(), yb.data(), &nb,
                          (int32_t)kb.size()) != 0)
        return 1;
    // The Bezier form has its own point counts, so a fresh header is built for betozq_ rather than
    // passing kheadqq.
    integer tot = nb, lk = (integer)khb.size(), st = 0;
    fkhzq_(kb.data(), xb.data(), yb.data(), &tot, khb.data(), &lk, &st);
    if (st != 0) return 1;
    real one = 1.f;
    integer cap = lkxyzq, nz = 0;
    betozq_(khb.data(), &one, kb.data(), xb.data(), yb.data(), kzq, xzq, yzq, &cap, &nz, &st);
    if (st != 0) return 1;
    *zqtotzq = nz;
    return 0;
}

}  // extern "C"
