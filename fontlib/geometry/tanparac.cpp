// Tangents of a parabolic guide line between two points of a ZQ outline,
// and the contour of a point.
#include "zqdisplay.h"

#include "conic2bezier.h"
#include "zqdetail.h"
#include "zqkern.h"

extern "C" {

// Finds the contour of the 0-based point ipu by adding up the header's point counts. With counts 5
// and 8, point 6 gives contour 1 and the range 5..12. Past the last contour it returns 1 and
// leaves the outputs alone.
int32_t ipukoanfkoendc(int16_t *khead, int32_t ipu, int32_t *connum, int32_t *koanf,
                       int32_t *koend)
{
    const int32_t nc = ((int32_t)khead[0] * 2048 + khead[1] - 2) / 6;
    int32_t first = 0;
    for (int32_t c = 0; c < nc; ++c) {
        const int32_t cnt = khead[6 * c + 7];
        if (ipu >= first && ipu < first + cnt) {
            *connum = c;
            *koanf = first;
            *koend = first + cnt - 1;
            return 0;
        }
        first += cnt;
    }
    return 1;
}

// Returns 0, 1 when neither point lies on a curve, or 2 for bad indices or missing detail data;
// the tangents are set only for 0.
int32_t tanparac(int32_t zqtot, int16_t *k, float *x, float *y, int16_t *khead, int32_t i1,
                 int32_t i2, float *s1, float *c1, float *s2, float *c2)
{
    int32_t n = zqtot;
    ZQDETAIL *d = zqdetail_(&n, khead, k, x, y);
    if (!d) return 2;
    int32_t st = 0;
    int32_t con1, f1, l1, con2, f, l;
    if (i1 == i2 || i1 < 0 || i2 < 0 || i1 >= zqtot || i2 >= zqtot ||
        ipukoanfkoendc(khead, i1, &con1, &f1, &l1) != 0 ||
        ipukoanfkoendc(khead, i2, &con2, &f, &l) != 0 || l >= zqtot) {
        st = 2;
    } else {
        // A start label 12 says nothing about the kind of point, so the label of the contour's
        // last point is used.
        auto kind = [&](int32_t p, int32_t ll) { return k[p] == 12 ? k[ll] : k[p]; };
        const bool curve1 = kind(i1, l1) == 14, curve2 = kind(i2, l) == 14;
        // Picks the shorter way round. With 10 points, going from 1 to 8 gives dd = 14 > 10, so
        // sense is -1 and the tangents are negated.
        const int32_t cnt = l - f + 1, dd = 2 * (i2 - i1);
        const int32_t sense = (dd > cnt || (dd < 0 && -dd <= cnt)) ? -1 : 1;
        if (!curve1 && !curve2) {
            st = 1;
        } else {
            *c1 = sense * d[i1].c;
            *s1 = sense * d[i1].s;
            *c2 = sense * d[i2].c;
            *s2 = sense * d[i2].s;
            real dist, cc, ss;
            if (curve1 && !curve2) {
                // An end off the curve takes the direction of the segment by which the path
                // arrives, so the neighbour is sought against the direction of travel. The i1 case
                // below looks ahead instead.
                const int32_t j = nextindc(f, l, sense == 1 ? -1 : 1, i2);
                if (kind(j, l) != 14) {
                    vekto_(&x[j], &y[j], &x[i2], &y[i2], &dist, &cc, &ss);
                    *c2 = cc;
                    *s2 = ss;
                } else if (kind(i2, l) == 13 && sense == 1 && j >= 1) {
                    *c2 = d[j - 1].g;
                    *s2 = d[j].g;
                }
            }
            if (curve2 && !curve1) {
                const int32_t j = nextindc(f, l, sense == 1 ? 1 : -1, i1);
                if (kind(j, l) != 14) {
                    vekto_(&x[i1], &y[i1], &x[j], &y[j], &dist, &cc, &ss);
                    *c1 = cc;
                    *s1 = ss;
                } else if (kind(i1, l1) == 13 && sense == -1 && j >= 1) {
                    *c1 = -d[j - 1].g;
                    *s1 = -d[j].g;
                }
            }
        }
    }
    // Reached with status 0, 1 and 2 alike, so the detail data is released on every path after its
    // creation.
    freedetail_(&d);
    return st;
}

}  // extern "C"
