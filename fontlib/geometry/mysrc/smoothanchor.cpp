// Handles of a BE on-curve point laid onto one common tangent line.
#include "zqedit.h"

#include <cmath>

namespace {

// Lays the handles of n onto one line; shorten: by the cosine of their turn
// (else at full length).  ista 1 when n does not qualify.
void align(shortint *k, real *x, real *y, integer n, integer a, integer e, bool corners,
           bool shorten, integer *ista)
{
    ZqA1<shortint> K{k};
    ZqA1<real> X{x}, Y{y};
    *ista = 0;
    if (e - a < 2) {
        *ista = 1;
        return;
    }
    const integer P = (n == a) ? e : n;
    const integer A = P - 1, B = (P == e) ? a + 1 : P + 1;
    const shortint lp = K(P);
    const bool ha = (A == a ? K(e) : K(A)) == 14, hb = K(B) == 14;
    if (!((lp == 15 || (lp == 13 && corners)) && (ha || hb))) {
        *ista = 1;
        return;
    }
    const real d1 = std::hypot(X(P) - X(A), Y(P) - Y(A)), d2 = std::hypot(X(B) - X(P), Y(B) - Y(P));
    if (d1 < 1.f || d2 < 1.f) return;
    real a1 = std::atan2(Y(P) - Y(A), X(P) - X(A)), a2 = std::atan2(Y(B) - Y(P), X(B) - X(P));
    real ca, sa;
    if (ha && hb) {
        ca = std::cos(a1) + std::cos(a2);
        sa = std::sin(a1) + std::sin(a2);
        const real len = std::hypot(ca, sa);
        if (len < 0.001f) {
            ca = 0.f;
            sa = 1.f;
        } else {
            ca /= len;
            sa /= len;
        }
    } else {
        const real ang = ha ? a2 : a1;
        ca = std::cos(ang);
        sa = std::sin(ang);
    }
    real aa = std::atan2(sa, ca);
    K(P) = 15;
    if (ha) {
        const real f = shorten ? d1 * std::cos(bdiff_(&a1, &aa)) : d1;
        X(A) = X(P) - f * ca;
        Y(A) = Y(P) - f * sa;
        if (A == a) {  // the start: its closing copy with it
            X(e) = X(a);
            Y(e) = Y(a);
        }
    }
    if (hb) {
        const real f = shorten ? d2 * std::cos(bdiff_(&a2, &aa)) : d2;
        X(B) = X(P) + f * ca;
        Y(B) = Y(P) + f * sa;
    }
}

}  // namespace

extern "C" {

int smoothanchor_(shortint *k, real *x, real *y, integer *n, integer *koanf, integer *koend,
                  integer *ista)
{
    align(k, x, y, *n, *koanf, *koend, true, true, ista);
    return 0;
}

int smoothanchorpc_(shortint *k, real *x, real *y, integer *n, integer *koanf, integer *koend,
                    integer *allowchangelabel, integer *ista)
{
    align(k, x, y, *n, *koanf, *koend, *allowchangelabel != 0, false, ista);
    return 0;
}

}  // extern "C"
