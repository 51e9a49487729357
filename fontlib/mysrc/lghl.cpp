// Boolean operations on ZQ outlines, driver and entry points: one combination
// of the loaded operands through all stages (hldovk_, hlorg_), the two-operand
// and one-outline modes (lghl_) and two outlines in one set of arrays (hlzwei_).
#include "kont.h"

#include <cstring>
#include <utility>
#include <vector>

using namespace kont;

namespace {

// Per-point work arrays for cutting the point buffers: results may hold more
// points than the caller's outline, so the caller's arrays are not used.
real wc0[KONT_MAXPT + 2], ws0[KONT_MAXPT + 2], wds[KONT_MAXPT + 2];

integer loada(integer ib)
{
    integer ista;
    hlcdvk_(&ib, &kont_.zqtota, kont_.hha, kont_.kekea, kont_.xxa, kont_.yya, kont_.cca,
            kont_.ssa, kont_.gga, wc0, ws0, wds, &ista);
    return ista;
}

integer combinea(integer istpr)
{
    integer z = 0, zqmax = KONT_MAXPT, ista;
    real ov = 0.f, vt = 0.f;
    integer iv = 0;
    hldovk_(&z, &istpr, &ov, &zqmax, &kont_.zqtota, kont_.hha, kont_.kekea, kont_.xxa, kont_.yya,
            &iv, &vt, &ista);
    return ista;
}

bool copyin(shortint *k, real *x, real *y, real *head)
{
    integer n = (integer)head[7];
    if (n < 0) n = 0;
    if (n > KONT_MAXPT) return false;
    std::memcpy(kont_.kekea, k, sizeof(shortint) * n);
    std::memcpy(kont_.xxa, x, sizeof(real) * n);
    std::memcpy(kont_.yya, y, sizeof(real) * n);
    integer zq;
    hhhead_(head, &zq, kont_.hha);
    kont_.zqtota = n;
    return true;
}

void copyout(shortint *k, real *x, real *y, real *head)
{
    integer n = kont_.zqtota;
    std::memcpy(k, kont_.kekea, sizeof(shortint) * n);
    std::memcpy(x, kont_.xxa, sizeof(real) * n);
    std::memcpy(y, kont_.yya, sizeof(real) * n);
    head[7] = (real)n;
}

// Orientation the result's outermost contours take: that of the first
// outermost contour of operand 1 (else of operand 2), counter-clockwise when
// there is none.
integer outersense()
{
    for (integer b = 1; b <= 2; ++b)
        for (integer c = cofirst(b); c <= colast(b); ++c)
            if (IENCOI(c) == 0 && DRACOI(c) != 0.f) return DRACOI(c) > 0.f ? 1 : -1;
    return 1;
}

// Gives every written result contour the orientation of its nesting depth:
// outermost contours the operands' outer sense, holes the opposite, and so
// on.  A contour taken over whole keeps its own direction otherwise, so a
// contour of the other operand that becomes a hole (a difference) would fill
// under the nonzero rule.
void orientres(integer zqtot, shortint *ke, real *x, real *y)
{
    integer sense = outersense();
    integer l = 0;
    for (integer i = 1; i <= zqtot; ++i) {
        if (ke[i - 1] != 12) continue;
        integer e = i;
        while (e < zqtot && ke[e] != 12) ++e;
        ++l;
        if (l > kont_.noc) return;
        double a = 0.;
        for (integer j = i; j < e; ++j)
            a += (double)x[j - 1] * y[j] - (double)x[j] * y[j - 1];
        integer want = NDPCOR(NRGW(l)) % 2 == 0 ? sense : -sense;
        if (a != 0. && (a > 0. ? 1 : -1) != want && e - i > 2) {
            // the start keeps its place and its closing point; the points
            // between run backwards with their labels
            for (integer f = i, t = e - 2; f < t; ++f, --t) {
                std::swap(ke[f], ke[t]);
                std::swap(x[f], x[t]);
                std::swap(y[f], y[t]);
            }
        }
        i = e;
    }
}

}  // namespace

extern "C" {

int hldovk_(integer *istvv, integer *istpr, real *ovlap, integer *zqmax, integer *zqtot, real *h__,
            shortint *ke, real *x, real *y, integer *ivfak, real *vtrh, integer *ista)
{
    *ista = 0;
    kont_.iblank = (LCOB(1) < 1 ? 1 : 0) + (LCOB(1) >= LCOB(2) ? 2 : 0);
    inexvk_();
    if (kont_.iblank == 0) rocovk_();
    integer ist = 0;
    inccvk_(&ist);
    if (ist == 0) psecvk_(&ist);
    if (ist == 0) necovk_(&ist);
    if (ist == 0 && kont_.noc > 0) {
        if (*istpr < 1) {
            for (integer r = 1; r <= kont_.noc; ++r) {
                NRGW(r) = r;
                NDPCOR(r) = 0;
            }
        } else {
            utexvk_();
            utccvk_(&ist);
        }
    }
    if (ist != 0) {
        *ista = 1;
        return 0;
    }
    if (kont_.ifunct == 2) {
        h__[2] = kont_.hlsb[1];
        h__[3] = kont_.hrsb[1];
        h__[4] = kont_.xrfp[1];
        h__[5] = kont_.yrfp[1];
    } else {
        h__[4] = kont_.xrfp[0];
        h__[5] = kont_.yrfp[0];
        h__[2] = kont_.hlsb[0];
        h__[3] = kont_.hrsb[0];
        if (kont_.ifunct == 3) {
            if (kont_.hlsb[1] < h__[2]) h__[2] = kont_.hlsb[1];
            if (kont_.hrsb[1] > h__[3]) h__[3] = kont_.hrsb[1];
        }
    }
    if (kont_.noc < 1) {
        *zqtot = 0;
        h__[0] = h__[1] = 0.f;
        return 0;
    }
    hlzqvk_(zqmax, zqtot, ke, x, y, &ist);
    if (ist != 0) {
        *ista = 1;
        return 0;
    }
    if (*istpr >= 1) {
        orientres(*zqtot, ke, x, y);
        elmeck_(zqtot, ke, x, y);
    }
    if (*istpr >= 2) {
        real mn = 1e20f, mx = -1e20f;
        for (integer r = 1; r <= kont_.noc; ++r) {
            if (XMNCR(r) < mn) mn = XMNCR(r);
            if (XMXCR(r) > mx) mx = XMXCR(r);
        }
        h__[0] = mn;
        h__[1] = mx;
    }
    return 0;
}

int hlorg_(integer *istpr, integer *zqmax, integer *zqtot, real *h__, shortint *ke, real *x,
           real *y, integer *ista)
{
    integer z = 0, iv = 0;
    real ov = 0.f, vt = 0.f;
    return hldovk_(&z, istpr, &ov, zqmax, zqtot, h__, ke, x, y, &iv, &vt, ista);
}

int lghl_(integer *imode, integer *ifun, integer *ifhl, shortint *k, real *x, real *y, real *c0,
          real *s0, real *ds, real *head, integer *ista)
{
    *ista = 0;
    kont_.ifunct = *ifhl;
    kont_.ioutl = 1;
    if (*imode == 2) {
        if (*ifun == 1 || *ifun == 2) {
            if (!copyin(k, x, y, head) || loada(*ifun) != 0) *ista = 1;
        } else if (*ifun == 3) {
            if (combinea(1) != 0) *ista = 1;
            else copyout(k, x, y, head);
        }
        return 0;
    }
    if (*imode != 1) return 0;
    if (!copyin(k, x, y, head)) {
        *ista = 1;
        return 0;
    }
    integer ist;
    ucabvk_(&ist);
    if (ist == 0) csegvk_(&ist);
    if (ist != 0) {
        *ista = 1;
        return 0;
    }
    if (kont_.nseg > 1) {
        integer s = 1;
        uschvk_(&s);
        for (s = 2; s <= kont_.nseg; ++s) {
            if (loada(1) != 0) {
                *ista = 1;
                return 0;
            }
            uschvk_(&s);
            if (loada(2) != 0 || combinea(1) != 0) {
                *ista = 1;
                return 0;
            }
        }
        if (loada(1) != 0) {
            *ista = 1;
            return 0;
        }
        integer keep = kont_.zqtota;
        kont_.zqtota = 0;
        integer bad = loada(2);
        kont_.zqtota = keep;
        integer save = kont_.ifunct;
        kont_.ifunct = 1;
        if (bad == 0) bad = combinea(2);
        kont_.ifunct = save;
        if (bad != 0) {
            *ista = 1;
            return 0;
        }
    }
    copyout(k, x, y, head);
    return 0;
}

int hlzwei_(integer *ifhl, integer *mtpcc, integer *zqmax, integer *zqtot, real *h__, shortint *ke,
            real *x, real *y, real *c__, real *s, real *g, real *c0, real *s0, real *ds,
            integer *ind2b, integer *ista)
{
    *ista = 0;
    kont_.ifunct = *ifhl;
    kont_.ioutl = *mtpcc;
    integer n = *zqtot, i2 = *ind2b;
    if (i2 < 1) i2 = 1;
    if (i2 > n + 1) i2 = n + 1;
    // The arrays are restored when a load or the combination fails.
    std::vector<shortint> k0(ke, ke + n);
    std::vector<real> x0(x, x + n), y0(y, y + n);
    real h0[6];
    std::memcpy(h0, h__, sizeof h0);
    auto restore = [&](integer st) {
        std::memcpy(ke, k0.data(), sizeof(shortint) * n);
        std::memcpy(x, x0.data(), sizeof(real) * n);
        std::memcpy(y, y0.data(), sizeof(real) * n);
        std::memcpy(h__, h0, sizeof h0);
        *zqtot = n;
        *ista = st;
    };
    integer b = 1, n1 = i2 - 1, ist;
    hlcdvk_(&b, &n1, h__, ke, x, y, c__, s, g, c0, s0, ds, &ist);
    if (ist != 0) return restore(20), 0;
    integer n2 = n - i2 + 1;
    if (n2 > 0 && i2 > 1) {
        std::memmove(ke, ke + i2 - 1, sizeof(shortint) * n2);
        std::memmove(x, x + i2 - 1, sizeof(real) * n2);
        std::memmove(y, y + i2 - 1, sizeof(real) * n2);
    }
    b = 2;
    hlcdvk_(&b, &n2, h__, ke, x, y, c__, s, g, c0, s0, ds, &ist);
    if (ist != 0) return restore(20), 0;
    integer lvl = 2, zq = 0;
    hlorg_(&lvl, zqmax, &zq, h__, ke, x, y, &ist);
    if (ist != 0) return restore(22), 0;
    *zqtot = zq;
    return 0;
}

}  // extern "C"
