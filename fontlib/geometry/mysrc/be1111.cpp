// Preparing a ZQ master outline for interpolation: every run of curve
// points gets fresh spline tangents, sharply turning curve segments are
// split, points are put at the x and y extremes of curve segments, every
// contour starts at its first corner (or tangent point), and the box and
// horizontal metrics of the character header are recomputed with the
// outline shifted to an x minimum of 0.
#include "zqkern.h"

extern "C" {

int be1111_(real *x, real *y, shortint *ke, real *c, real *s, real *g, real *c0, real *s0,
            real *ds, real *head, shortint *khead, integer *zqmax, integer *ischal,
            integer *zqtot, real *tol)
{
    ZqA1<shortint> K{ke};
    ZqA1<real> H{head};
    integer n = ((integer)khead[0] * 2048 + khead[1] - 2) / 6;
    real oxmin = H(13), oxmax = H(14);
    for (integer icon = 1; icon <= n; ++icon) {
        integer dr, lg, koanf, koend, st;
        zq4poi_(khead, &icon, &dr, &lg, &koanf, &koend, &st);
        if (st != 0 || koanf < 1 || koend > *zqtot || koanf >= koend) continue;
        integer i = koanf;
        while (i < koend) {
            integer ianf = i, iend = i + 1;
            while (iend < koend && K(iend) == 14) ++iend;
            if (K(iend - 1) != 14) {
                i = iend;  // a straight segment
                continue;
            }
            splin4_(&ianf, &iend, &koanf, &koend, ke, x, y, c, s, g, c0, s0, ds);
            culoop0_(&ianf, &iend, &koanf, &koend, ke, x, y, c, s, g, c0, s0, ds, zqtot, zqmax);
            khupd4_(ke, zqtot, khead);
            integer inumb = 0;
            culoop1_(&ianf, &iend, &koanf, &koend, ke, x, y, c, s, g, c0, s0, ds, &icon, khead,
                     zqtot, zqmax, tol, ischal, &inumb);
            khupd4_(ke, zqtot, khead);
            zq4poi_(khead, &icon, &dr, &lg, &koanf, &koend, &st);
            if (st != 0) break;
            i = iend > i ? iend : i + 1;
        }
    }
    for (integer icon = 1; icon <= n; ++icon) {
        integer dr, lg, koanf, koend, st;
        zq4poi_(khead, &icon, &dr, &lg, &koanf, &koend, &st);
        if (st == 0 && koanf >= 1 && koend <= *zqtot && koanf < koend)
            stpcor_(&koanf, &koend, ke, x, y);
    }
    real xmin, xmax, ymin, ymax;
    weite4_(ke, x, zqtot, &xmin, &xmax);
    weite4_(ke, y, zqtot, &ymin, &ymax);
    H(15) = ymin;
    H(16) = ymax;
    H(10) += xmin - oxmin;
    H(12) += oxmax - xmax;
    H(11) = xmax - xmin;
    H(9) = H(10) + H(11) + H(12);
    if (xmin != 0.f) {
        for (integer p = 0; p < *zqtot; ++p) x[p] -= xmin;
        xmax -= xmin;
        xmin = 0.f;
    }
    H(13) = xmin;
    H(14) = xmax;
    H(8) = (real)*zqtot;
    return 0;
}

}  // extern "C"
