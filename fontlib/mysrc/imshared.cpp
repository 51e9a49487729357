// Routines shared by the improver's checks: the contour order of a ZQ outline
// from its header, squeezing deleted points out together with their initial
// numbers, removing straight-line points, and the message output.
#include "zqimprove.h"

#include <cstdio>
#include <vector>

#include "zqcontour.h"

extern "C" {

void imzq2xx_reset(void);
void bes161_reset(void);
void dispoi_reset(void);
void konext_reset(void);
void findzq_reset(void);

void improve_reset(void)
{
    imzq2xx_reset();
    bes161_reset();
    dispoi_reset();
    konext_reset();
    findzq_reset();
}

integer imkoanz_(shortint *khead)
{
    integer n = ((integer)khead[0] * 2048 + khead[1] - 2) / 6;
    return n < 0 ? 0 : n;
}

void improvemsg_(const char *fmt, ...)
{
    char buf[256];
    va_list ap;
    va_start(ap, fmt);
    std::vsnprintf(buf, sizeof buf, fmt, ap);
    va_end(ap);
    std::puts(buf);
}

int konor_c_(real *x, real *y, shortint *khead, integer *koanz, integer *zqtot, integer *inmax,
             shortint *inout, integer *ivekt, shortint *korei, integer *ista)
{
    (void)zqtot;
    integer n = *koanz;
    *ista = 0;
    if (n < 0 || (double)*inmax < (double)n * n) {
        *ista = 1;
        return 0;
    }
    // The contours of a header follow each other without gaps: their starts
    // and the last point of the last one are what the nesting order needs.
    std::vector<integer> nk(n > 0 ? n : 1);
    integer last = 0;
    for (integer c = 1; c <= n; ++c) {
        integer idr, il, a, e, st;
        zq4poi_(khead, &c, &idr, &il, &a, &e, &st);
        nk[c - 1] = a;
        last = e;
    }
    return konor_(x, y, nk.data(), koanz, &last, inmax, inout, ivekt, korei, ista);
}

int zombies1_(integer *zqtot, shortint *k, real *x, real *y, shortint *korgdig)
{
    integer j = 0;
    for (integer i = 0; i < *zqtot; ++i) {
        if (k[i] == 0) continue;
        k[j] = k[i];
        korgdig[j] = korgdig[i];
        x[j] = x[i];
        y[j] = y[i];
        ++j;
    }
    *zqtot = j;
    return 0;
}

int fluchtweg_(integer *zqtot, shortint *k, real *x, real *y)
{
    integer i = 1;
    while (i <= *zqtot) {
        integer koanf = i, koend = i;
        while (koend < *zqtot && k[koend] != 12) ++koend;
        fluger_(zqtot, &koanf, &koend, k, x, y);
        i = koend + 1;
    }
    return 0;
}

int logstrout_(const char *string, integer *len)
{
    (void)len;
    std::printf("%s", string);
    return 0;
}

}  // extern "C"
