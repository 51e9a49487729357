// Benchmark: point compatibility of every glyph that FreeSerif.otf and
// FreeSerifBold.otf share with equal contour counts, read as BE outlines,
// tangent points as corners, BE headers on both, the contour order
// matching, then the contour-pair driver; the time a pair and the share of
// pairs prepared.
#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include <unistd.h>

#include "benchtime.h"
#include "cff_funcs.h"
#include "elcom.h"
#include "testfonts.h"
#include "ttglyfbridge.h"

namespace {

// Reads both fonts into maps of outlines by glyph name, prepares copies of each shared glyph,
// matches the contour order with sorcon_ and runs kxycorr_level_3_ on the pair. Standard output
// points to /dev/null from just before the matching until the pair is done, so each way out of
// that stretch must restore it. Pairs with unequal contour counts are left out; pairs that cannot
// be sorted are counted but add no time.
const integer kCap = 30000;

struct Master {
    std::vector<shortint> k, head;
    std::vector<real> x, y;
    integer n = 0;
};

double now()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

std::map<std::string, Master> load(const char *file)
{
    std::map<std::string, Master> m;
    std::string font = velmotest::fontPath(file);
    int32_t cst = 0;
    cffRecovery jmp;
    cffuncCtx *ctx = cff_ctx_new(font.c_str(), &cst, nullptr, &jmp);
    // A font that does not open gives an empty map, so main finds no pairs and reports failure.
    if (!ctx) return m;
    std::vector<shortint> k(kCap);
    std::vector<real> x(kCap), y(kCap);
    for (uint32_t gid = 0; gid < ctx->pCFFF->nGlyphs; gid += velmobench::glyphStep()) {
        int32_t n = 0, lsb, rsb, tw, xmin, xmax, ymin, ymax;
        char nm[64];
        if (get_one_otf_glyph_fast(ctx, gid, k.data(), x.data(), y.data(), kCap, &n, &lsb, &rsb,
                                   &tw, &xmin, &xmax, &ymin, &ymax, nm, sizeof nm) ||
            n < 2)
            continue;
        Master g;
        // The read buffers are reused for the next glyph, so just the n filled entries are copied
        // out.
        g.k.assign(k.begin(), k.begin() + n);
        g.x.assign(x.begin(), x.begin() + n);
        g.y.assign(y.begin(), y.begin() + n);
        g.n = n;
        m[nm] = g;
    }
    cff_ctx_delete(ctx);
    return m;
}

void prepare(Master &g)
{
    // Grows the arrays from the glyph's n points to the capacity that main passes on as cap; n
    // still tells how many are real.
    g.k.resize(kCap);
    g.x.resize(kCap);
    g.y.resize(kCap);
    g.head.assign(6000, 0);
    for (integer i = 0; i < g.n; ++i)
        if (g.k[i] == 15) g.k[i] = 13;
    integer lk = 6000, st;
    fkhbenew_(g.k.data(), g.x.data(), g.y.data(), &g.n, g.head.data(), &lk, &st);
}

// Undoes the two-word length in base 2048: head {1, 2} means 2050 words, so (2050 - 2) / 6 = 341
// contours.
integer contours(const Master &g) { return ((integer)g.head[0] * 2048 + g.head[1] - 2) / 6; }

}  // namespace

int main()
{
    auto reg = load("FreeSerif.otf"), bold = load("FreeSerifBold.otf");
    int pairs = 0, prepared = 0, unsorted = 0;
    double total = 0, worst = 0;
    std::string worstName;
    // the driver reports on standard output: keep it out of the figures
    fflush(stdout);
    int saved = dup(1);
    FILE *null = fopen("/dev/null", "w");
    for (auto &[name, a0] : reg) {
        auto it = bold.find(name);
        if (it == bold.end()) continue;
        // Works on copies, made before the clock starts, because prepare relabels and resizes its
        // argument.
        Master a = a0, b = it->second;
        double t0 = now();
        prepare(a);
        prepare(b);
        if (contours(a) != contours(b)) continue;
        elcom_reset();
        dup2(fileno(null), 1);
        integer st, cap = kCap, lk = 6000;
        sorcon_(a.head.data(), a.k.data(), a.x.data(), a.y.data(), b.head.data(), b.k.data(),
                b.x.data(), b.y.data(), &st, &lk);
        if (st != 0) {
            // Flushing first sends text still buffered to /dev/null; after the dup2 it would land
            // in the real output.
            fflush(stdout);
            dup2(saved, 1);
            ++pairs;
            ++unsorted;
            continue;
        }
        real body = 1000;
        shortint spc = 1;
        kxycorr_level_3_(a.head.data(), a.k.data(), a.x.data(), a.y.data(), b.head.data(),
                         b.k.data(), b.x.data(), b.y.data(), &a.n, &b.n, &body, &spc, &st, &cap);
        fflush(stdout);
        dup2(saved, 1);
        double dt = now() - t0;
        total += dt;
        if (dt > worst) {
            worst = dt;
            worstName = name;
        }
        ++pairs;
        // Equal counts come first, so the label loop compares the same number of points on both
        // sides.
        bool same = st == 0 && a.n == b.n;
        for (integer i = 0; same && i < a.n; ++i) same = a.k[i] == b.k[i];
        prepared += same;
    }
    fclose(null);
    close(saved);
    if (pairs == 0)
        return velmobench::failed("no glyph pairs of FreeSerif.otf and FreeSerifBold.otf read");
    printf("%d pairs of equal contour counts in %.2f s (%.2f ms a pair), slowest %s %.1f ms; "
           "%d (%.0f %%) with equal labels throughout, %d not sorted\n",
           pairs, total, pairs ? total * 1000 / pairs : 0., worstName.c_str(), worst * 1000,
           prepared, pairs ? 100. * prepared / pairs : 0., unsorted);
    return 0;
}
