// Benchmark: every simple glyph that DejaVuSans.ttf and DejaVuSans-Bold.ttf
// share by name with equal contour counts, as ZQ masters (quadratic to
// Bezier to ZQ, near points merged, each outline prepared), then the
// whole-outline preparation of the pair; the time a pair and the share of
// pairs that end point-compatible.
#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "benchtime.h"
#include "elcom.h"
#include "outlinefonts.h"
#include "testfonts.h"

namespace {

// Loads the glyphs of both fonts into maps keyed by glyph name, walks the regular map and turns
// each glyph the bold map also holds into two ZQ masters, then hands both to inponoglob_. Only
// pairs that convert and agree in contour count are timed and counted; the clock covers both
// conversions as well as the joint preparation. The work arrays in t are shared by master and main
// and must be sized before the first conversion.
const integer kCap = 20000, kHead = 6000;

struct Zq {
    std::vector<shortint> k = std::vector<shortint>(kCap), head = std::vector<shortint>(kHead);
    std::vector<real> x = std::vector<real>(kCap), y = std::vector<real>(kCap);
    real ch[17] = {};
    integer n = 0;
    // The header length is split over two words in base 2048: less 2 leading words, at 6 a
    // contour, head {0, 20} gives (20 - 2) / 6 = 3.
    integer contours() const { return ((integer)head[0] * 2048 + head[1] - 2) / 6; }
};

std::vector<real> t[12];

bool master(const velmotest::FontGlyph &g, Zq &z)
{
    if (!velmotest::zqFromQuadratic(g, z.k, z.x, z.y, &z.n)) return false;
    integer lk = kHead, st, cap = kCap, two = 2;
    fkhzq_(z.k.data(), z.x.data(), z.y.data(), &z.n, z.head.data(), &lk, &st);
    if (st) return false;
    real xmin, xmax, tol = 20;
    weite4_(z.k.data(), z.x.data(), &z.n, &xmin, &xmax);
    // These entries are filled before be1111_ gets the array; main later reads the point count
    // back from ch[7].
    z.ch[7] = (real)z.n, z.ch[12] = xmin, z.ch[13] = xmax;
    be1111_(z.x.data(), z.y.data(), z.k.data(), t[0].data(), t[1].data(), t[2].data(),
            t[3].data(), t[4].data(), t[5].data(), z.ch, z.head.data(), &cap, &two, &z.n, &tol);
    return true;
}

std::map<std::string, velmotest::FontGlyph> load(const char *file)
{
    std::map<std::string, velmotest::FontGlyph> m;
    std::string path = velmotest::fontPath(file);
    std::vector<std::string> names = velmotest::glyphNames(path);
    // A glyph whose index lies past the name list is dropped, and of two glyphs with one name the
    // later stays.
    for (velmotest::FontGlyph &g : velmobench::sampled(velmotest::ttfSimpleGlyphs(path)))
        if (g.gid < names.size()) m[names[g.gid]] = g;
    return m;
}

double now()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

int main()
{
    for (auto &v : t) v.assign(kCap, 0.f);
    auto reg = load("DejaVuSans.ttf"), bold = load("DejaVuSans-Bold.ttf");
    int pairs = 0, prepared = 0;
    double total = 0, worst = 0;
    std::string worstName;
    for (auto &[name, g] : reg) {
        auto it = bold.find(name);
        if (it == bold.end()) continue;
        Zq a, b;
        double t0 = now();
        if (!master(g, a) || !master(it->second, b) || a.contours() != b.contours()) continue;
        elcom_reset();
        // The status starts at -1, so a call that left it alone would not count as prepared.
        integer ifli = 0, la = kCap, lb = kCap, five = 5, st = -1, lk = kHead;
        real rmax = 0;
        inponoglob_(&ifli, a.ch, a.head.data(), a.k.data(), a.x.data(), a.y.data(), &la, b.ch,
                    b.head.data(), b.k.data(), b.x.data(), b.y.data(), &lb, t[0].data(),
                    t[1].data(), t[2].data(), t[3].data(), t[4].data(), t[5].data(), t[6].data(),
                    t[7].data(), t[8].data(), t[9].data(), t[10].data(), t[11].data(), &five,
                    &five, &rmax, &st, &lk);
        double dt = now() - t0;
        total += dt;
        if (dt > worst) worst = dt, worstName = name;
        ++pairs;
        a.n = (integer)a.ch[7], b.n = (integer)b.ch[7];
        bool same = st == 0 && a.n == b.n;
        // Compares the labels alone, not the coordinates, and stops at the first difference.
        for (integer i = 0; same && i < a.n; ++i) same = a.k[i] == b.k[i];
        prepared += same;
    }
    if (pairs == 0)
        return velmobench::failed("no glyph pairs of DejaVuSans.ttf and DejaVuSans-Bold.ttf read");
    printf("%d pairs of equal contour counts in %.2f s (%.2f ms a pair), slowest %s %.1f ms; "
           "%d (%.0f %%) point-compatible\n",
           pairs, total, pairs ? total * 1000 / pairs : 0., worstName.c_str(), worst * 1000,
           prepared, pairs ? 100. * prepared / pairs : 0.);
    return 0;
}
