// Sampled BE to ZQ conversion: every cubic segment is replaced by curve
// points at parameters spread along it (more for longer segments, kept 20
// units of arc away from both ends on long ones), and every anchor is
// classified by how sharply the outline bends there.
#include "zqkern.h"

#include <cmath>
#include <cstring>

namespace {

// Working values (static, as the numeric routines keep them).
struct SampleWork {
    integer icon, koanf, koend, n, lab;
    real swanf, swend, weg, r, anz, d;
    real tt[20];
    integer ntt;
} sw;

constexpr real wmin = 0.17f;  // bend limit, about 9.7 degrees
constexpr shortint k12 = 12, k13 = 13, k14 = 14, k15 = 15;

bool cubicAt(const ZqA1<shortint> &K, integer n, integer koend)
{
    return n + 3 <= koend && K(n + 1) == k14 && K(n + 2) == k14;
}

// Bend at anchor n; at the contour's first or last point incoming at the
// last point and outgoing at the first.
real bendAt(shortint *k, real *x, real *y, integer n, integer koanf, integer koend)
{
    real phi;
    if (n == koanf || n == koend) {
        integer a = koanf, e = koend;
        bewink_(k, x, y, &e, &a, &phi);
    } else {
        bewink_(k, x, y, &n, &n, &phi);
    }
    return phi;
}

// Parameters of the curve points of the cubic segment at n (into sw.tt).
void sampleParams(real *x, real *y, integer n)
{
    bezlen_(x, y, &n, &sw.weg);
    sw.ntt = 0;
    // A segment of no length gives no curve points (they would all coincide).
    if (!(sw.weg > 0.f)) return;
    sw.r = 20.f / sw.weg;
    sw.anz = sw.weg / 500.f;
    if (sw.anz < 2.f) sw.anz = 2.f;
    if (sw.anz > 9.f) sw.anz = 9.f;
    const integer m = (integer)std::lround(sw.anz);
    if (sw.r >= 0.1f) {
        sw.d = 1.f / (sw.anz + 1.f);
        for (integer i = 1; i <= m; ++i) sw.tt[sw.ntt++] = (real)i * sw.d;
    } else {
        sw.d = (1.f - 2.f * sw.r) / (sw.anz + 1.f);
        for (integer i = 0; i <= m; ++i) sw.tt[sw.ntt++] = sw.r + (real)i * sw.d;
        sw.tt[sw.ntt++] = 1.f - sw.r;
    }
}

}  // namespace

extern "C" {

int bezq12many_(shortint *khead, real *fact, shortint *k, real *x, real *y, shortint *kn,
                real *xn, real *yn, integer *lkxyn, integer *zqtot, integer *ista)
{
    ZqA1<shortint> K{k};
    ZqA1<real> X{x}, Y{y};
    *zqtot = 0;
    *ista = 0;
    auto emit = [&](real px, real py, integer lab) {
        wegkxy_(lkxyn, fact, &lab, &px, &py, zqtot, kn, xn, yn, ista);
        return *ista == 0;
    };
    for (sw.icon = 1;; ++sw.icon) {
        integer idreh, ilage, st;
        zq4poi_(khead, &sw.icon, &idreh, &ilage, &sw.koanf, &sw.koend, &st);
        if (st != 0) break;
        const integer koanf = sw.koanf, koend = sw.koend;
        if (koend < koanf) continue;
        if (koend == koanf) {
            // A single start point stays one.
            if (!emit(X(koanf), Y(koanf), k12)) return 0;
            continue;
        }
        const bool firstCubic = cubicAt(K, koanf, koend);
        const bool lastCubic = koend - 3 >= koanf && K(koend - 1) == k14 && K(koend - 2) == k14;
        sw.n = koanf;
        while (sw.n < koend) {
            integer n = sw.n;
            if (!cubicAt(K, n, koend)) {
                if (!emit(X(n), Y(n), n == koanf ? k12 : k13)) return 0;
                ++sw.n;
                continue;
            }
            // A run of cubic segments.
            for (;;) {
                n = sw.n;
                kbe_(&n, &X(n), &Y(n), &X(n + 1), &Y(n + 1), &X(n + 2), &Y(n + 2), &X(n + 3),
                     &Y(n + 3));
                sw.swanf = bendAt(k, x, y, n, koanf, koend);
                if (n == koanf)
                    sw.lab = k12;
                else if (sw.swanf > wmin)
                    sw.lab = k13;
                else
                    sw.lab = K(n - 1) == k14 ? k14 : k15;
                if (!emit(X(n), Y(n), sw.lab)) return 0;
                sw.swend = bendAt(k, x, y, n + 3, koanf, koend);
                sampleParams(x, y, n);
                for (integer i = 0; i < sw.ntt; ++i) {
                    real px, py;
                    bezfun_(x, y, &n, &sw.tt[i], &px, &py);
                    if (!emit(px, py, k14)) return 0;
                }
                sw.n = n + 3;
                if (sw.n >= koend) break;
                if (!cubicAt(K, sw.n, koend)) {
                    // The run ends before a straight segment.
                    if (!emit(X(sw.n), Y(sw.n), sw.swend > wmin ? k13 : k15)) return 0;
                    ++sw.n;
                    break;
                }
            }
        }
        // Closing point: a corner, unless a cubic segment meets the start
        // without a bend above the limit.
        sw.lab = k13;
        if (firstCubic || lastCubic) {
            real b = bendAt(k, x, y, koend, koanf, koend);
            if (b <= wmin) sw.lab = firstCubic && lastCubic ? k14 : k15;
        }
        if (!emit(X(koend), Y(koend), sw.lab)) return 0;
    }
    return 0;
}

void bezq12many_reset(void) { std::memset(&sw, 0, sizeof sw); }

}  // extern "C"
