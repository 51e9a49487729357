// Cutting ZQ outlines into the line and arc segments of the boolean engine:
// the contour walk with the library's spline tangents (hlwand_), the same walk
// with the engine's own natural-spline tangents (hlgkvk_, in hlgkvk.cpp) and
// the biarcs of one curve run (hlsrvk_).
#include "kont.h"

#include <cmath>

using namespace kont;

namespace {

// Appends a segment starting at (x, y); false when the table is full.
bool addseg(integer *ngp, real x, real y, integer kind, integer label, real xm = 0.f,
            real ym = 0.f, real r = 0.f)
{
    if (*ngp >= KONT_MAXSEG) return false;
    segmentschanged();
    integer j = ++*ngp;
    XDI(j) = x;
    YDI(j) = y;
    KDI(j) = kind;
    KZQ(j) = label;
    XMDI(j) = xm;
    YMDI(j) = ym;
    RDI(j) = r;
    return true;
}

}  // namespace

namespace kont {

// The walk shared by hlwand_ (own == false: vekto4_ and splin4_ tangents)
// and hlgkvk_ (own == true: splinh_ tangents).
int walk(bool own, integer *zqtot, shortint *ke, real *x, real *y, real *c__, real *s,
              real *g, real *c0, real *s0, real *ds, integer *ngp, integer *ngc, integer *ista)
{
    ZqA1<shortint> K{ke};
    ZqA1<real> X{x}, Y{y};
    *ista = 0;
    // the table is written from here on (segment starts, contour ends)
    segmentschanged();
    integer n0 = *zqtot;
    integer i12 = 1;
    integer ngp1 = *ngc > 0 ? LPCOI(*ngc) + 1 : 1;
    integer istart = 1;
    // Closes the open contour whose last point is ilast; false on a contour
    // overflow.  The walk of the grouping (own) lists the point range of every
    // contour it keeps as buffer B's contour list, so that both number alike.
    auto close = [&](integer ilast, bool &dropped) -> bool {
        dropped = false;
        if (*ngp - ngp1 > 1) {
            KZQ(ngp1) = K(ilast);
            if (*ngc >= KONT_MAXCO) return false;
            ++*ngc;
            LPCOI(*ngc) = *ngp;
            if (own) {
                kont_.kpa[*ngc - 1] = istart;
                kont_.kpe[*ngc - 1] = ilast;
                kont_.nkb = *ngc;
            }
        } else {
            *ngp = ngp1 - 1;
            dropped = true;
        }
        ngp1 = *ngp + 1;
        return true;
    };
    for (integer i = 1;; ++i) {
        bool dropped;
        if (i > n0) {
            if (!close(n0, dropped)) *ista = 1;
            return 0;
        }
        if (*ngp == 0 && i == 1) K(1) = 12;
        integer lab = K(i);
        if (lab == 12 || i == 1) {
            i12 = i;
            if (i == 1) istart = 1;
            if (lab != 12) continue;
            if (*ngp >= KONT_MAXSEG) {
                *ista = 1;
                return 0;
            }
            XDI(*ngp + 1) = X(i);
            YDI(*ngp + 1) = Y(i);
            if (i != 1) {
                if (!close(i - 1, dropped)) {
                    *ista = 1;
                    return 0;
                }
                if (dropped) {
                    XDI(*ngp + 1) = X(i);
                    YDI(*ngp + 1) = Y(i);
                }
            }
            istart = i;
            ngp1 = *ngp + 1;
        } else if (lab == 14) {
            integer m = i - 1;
            integer j = i + 1;
            while (j <= n0 && K(j) == 14) ++j;
            bool at12 = false;
            if (j > n0) {
                j = n0;
            } else if (K(j) < 13 || K(j) > 15) {
                at12 = K(j) == 12;
                --j;
            }
            integer n = j;
            i = n;
            if (at12 || n == n0) {
                X(n) = XDI(ngp1);
                Y(n) = YDI(ngp1);
            }
            if (own) {
                integer k12 = 12, k14 = 14, k15 = 15;
                splinh_(&m, &n, ke, x, y, c__, s, g, &k12, &k14, &k15, &i12);
            } else {
                vekto4_(&m, &n, &i12, zqtot, ke, x, y, c0, s0, ds);
                splin4_(&m, &n, &i12, zqtot, ke, x, y, c__, s, g, c0, s0, ds);
            }
            hlsrvk_(&m, &n, ke, x, y, c__, s, ngp, ista);
            if (*ista != 0) {
                *ista = 1;
                return 0;
            }
        } else if (lab == 13 || lab == 15) {
            if (!addseg(ngp, X(i - 1), Y(i - 1), 0, K(i - 1))) {
                *ista = 1;
                return 0;
            }
        }
    }
}

}  // namespace kont

extern "C" {

int hlwand_(integer *zqtot, shortint *ke, real *x, real *y, real *c__, real *s, real *g,
            real *c0, real *s0, real *ds, logical *lec, integer *ngp, integer *ngc, integer *ista)
{
    return walk(false, zqtot, ke, x, y, c__, s, g, c0, s0, ds, ngp, ngc, ista);
}

int hlsrvk_(integer *m, integer *n, shortint *ke, real *x, real *y, real *c__, real *s,
            integer *ngp, integer *ista)
{
    ZqA1<shortint> K{ke};
    ZqA1<real> X{x}, Y{y}, C{c__}, S{s};
    *ista = 0;
    integer mm = *m, nn = *n;
    if (nn - mm <= 1) {
        if (!addseg(ngp, X(mm), Y(mm), 0, K(mm))) *ista = 1;
        return 0;
    }
    // The chord from point i to i + 1, made for interval i and kept for the
    // next (vekto_ of the same points); with it the turn of the next interval
    // (drazq4_ of the same chord and tangents) when its tangents stay.
    bool haveNext = false, haveTurn = false;
    real nab = 0.f, ncs = 0.f, nss = 0.f;
    integer nin = 0;
    real nsa1 = 0.f, nsa2 = 0.f, nca1 = 0.f, nca2 = 0.f;
    for (integer i = mm + 1; i <= nn; ++i) {
        integer i1 = i - 1;
        real ab, cs, ss;
        if (haveNext) {
            ab = nab;
            cs = ncs;
            ss = nss;
        } else {
            zqvekto(X(i1), Y(i1), X(i), Y(i), ab, cs, ss);
        }
        haveNext = false;
        real ci1 = C(i1), si1 = S(i1), ci = C(i), si = S(i);
        real sa1, sa2, ca1 = 0.f, ca2 = 0.f;
        integer in;
        if (haveTurn) {
            in = nin;
            sa1 = nsa1;
            sa2 = nsa2;
            ca1 = nca1;
            ca2 = nca2;
        } else {
            in = zqdrazq4(cs, ss, ci1, si1, ci, si, sa1, sa2, ca1, ca2);
        }
        haveTurn = false;
        bool line = in == 0;
        if (!line && i < nn) {
            real css, sss;
            zqvekto(X(i), Y(i), X(i + 1), Y(i + 1), nab, css, sss);
            ncs = css;
            nss = sss;
            haveNext = true;
            real ci2 = C(i + 1), si2 = S(i + 1);
            real sa11, sa22, ca11 = 0.f, ca22 = 0.f;
            integer inn = zqdrazq4(css, sss, ci, si, ci2, si2, sa11, sa22, ca11, ca22);
            // the next interval's turn, unless a tangent changes below
            haveTurn = true;
            nin = inn;
            nsa1 = sa11;
            nsa2 = sa22;
            nca1 = ca11;
            nca2 = ca22;
            if (inn == 0) {
                haveTurn = false;
                // The next interval is straight or an S-bend: end this one
                // tangent to the next chord.
                C(i) = C(i + 1) = ci = css;
                S(i) = S(i + 1) = si = sss;
                ca1 = ca2 = 0.f;
                in = zqdrazq4(cs, ss, ci1, si1, ci, si, sa1, sa2, ca1, ca2);
                line = in == 0;
            } else if ((in > 0) == (inn > 0)) {
                if (zqausgl4(in, sa1, sa2, sa11, sa22, ci, si)) {
                    haveTurn = false;
                    C(i) = ci;
                    S(i) = si;
                    ca1 = ca2 = 0.f;
                    in = zqdrazq4(cs, ss, ci1, si1, ci, si, sa1, sa2, ca1, ca2);
                    line = in == 0;
                }
            }
        }
        if (!line) {
            real dr = (1.f - ca2) / (1.f - ca1);
            real r2 = ab / (dr * sa1 + sa2);
            real r1 = dr * r2;
            // A non-finite intermediate (a tangent along the chord) gives a line.
            if (!std::isfinite(dr) || !std::isfinite(r1) || !std::isfinite(r2) || r2 < 10.f ||
                r1 < 10.f || r1 > 100000.f || r2 > 100000.f) {
                line = true;
            } else {
                if (in <= 0) {
                    r1 = -r1;
                    r2 = -r2;
                }
                real xm1 = X(i1) - r1 * si1, ym1 = Y(i1) + r1 * ci1;
                real xh = xm1 + r1 * ss, yh = ym1 - r1 * cs;
                real xm2 = xh - r2 * ss, ym2 = yh + r2 * cs;
                if (!addseg(ngp, X(i1), Y(i1), 1, K(i1), xm1, ym1, r1) ||
                    !addseg(ngp, xh, yh, 1, 0, xm2, ym2, r2)) {
                    *ista = 1;
                    return 0;
                }
            }
        }
        if (line && !addseg(ngp, X(i1), Y(i1), 0, K(i1))) {
            *ista = 1;
            return 0;
        }
    }
    return 0;
}

int hlcdvk_(integer *ib, integer *zqtot, real *h__, shortint *ke, real *x, real *y, real *c__,
            real *s, real *g, real *c0, real *s0, real *ds, integer *ista)
{
    integer b = *ib < 1 ? 1 : (*ib > 2 ? 2 : *ib);
    integer ngp = 0, ngc = 0;
    if (b == 2) {
        ngc = LCOB(1);
        ngp = ngc > 0 ? LPCOI(ngc) : 0;
    }
    logical lec = 1;
    hlwand_(zqtot, ke, x, y, c__, s, g, c0, s0, ds, &lec, &ngp, &ngc, ista);
    kont_.hlsb[b - 1] = h__[2];
    kont_.hrsb[b - 1] = h__[3];
    kont_.xrfp[b - 1] = h__[4];
    kont_.yrfp[b - 1] = h__[5];
    if (*ista != 0) {
        *ista = 1;
        return 0;
    }
    LCOB(b) = ngc;
    return 0;
}

int hhhead_(real *head, integer *zqtot, real *headv3)
{
    *zqtot = (integer)head[7];
    headv3[0] = head[12];
    headv3[1] = head[13];
    headv3[2] = head[12] - head[9];
    headv3[3] = head[13] + head[11];
    headv3[4] = 0.f;
    headv3[5] = 0.f;
    return 0;
}

}  // extern "C"
