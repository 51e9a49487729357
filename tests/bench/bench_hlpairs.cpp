// Benchmark: Hidden Lines' union of outlines of many small overlaps, n
// overlapping pairs of circles (radius 10 at 1000 units per em, the two of a
// pair 12 apart, the pairs 60 apart in rows of 40) with all contours
// selected, on the Bezier road (four cubics a circle) and the quadratic one
// (eight conics a circle, through the Bezier form and back onto the
// quadratic source), n = 200, 400, 500 and 1000: the processor seconds of
// hidden_lines (the best of three runs), the time of 500 pairs against that
// of 1000 (0.5 where it grows linearly with the pairs), and a digest of
// each result (the same digest before and after a change: the same
// outlines, bit for bit). Where node and Skia's pathkit-wasm are present
// (benchpathkit.h), Skia's path simplification of the same circles (their
// cubic form) runs in turn with ours, three pairs, and the median ratio is
// printed. The smoke run unites 200 pairs on each road once.
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "benchpathkit.h"
#include "benchtime.h"
#include "kont.h"
#include "libmessages.h"
#include "rwbdata.h"
#include "testfonts.h"
#include "velmotools.h"
#include "zqkern.h"

namespace {

// Processor seconds of this process (the machine is shared: wall time swings
// with the other load, processor time far less).
double now()
{
    timespec t;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return (double)t.tv_sec + t.tv_nsec * 1e-9;
}

struct Outline {
    std::vector<shortint> k;
    std::vector<real> x, y;
    void add(int l, double px, double py)
    {
        k.push_back((shortint)l);
        x.push_back((real)px);
        y.push_back((real)py);
    }
};

// A circle of radius r at (cx, cy), counter-clockwise: four cubics (BE) or
// eight conics (QQ, their on-curve points between two controls implied),
// closed by a copy of its start.
void circle(Outline &o, bool qq, double cx, double cy, double r)
{
    if (!qq) {
        const double c = 0.5523 * r;
        const double p[13][2] = {{cx + r, cy},     {cx + r, cy + c}, {cx + c, cy + r}, {cx, cy + r}, {cx - c, cy + r},
                                 {cx - r, cy + c}, {cx - r, cy},     {cx - r, cy - c}, {cx - c, cy - r}, {cx, cy - r},
                                 {cx + c, cy - r}, {cx + r, cy - c}, {cx + r, cy}};
        for (int i = 0; i < 13; ++i) o.add(i == 0 ? 12 : i % 3 == 0 ? 13 : 14, p[i][0], p[i][1]);
        return;
    }
    const double rc = r / std::cos(M_PI / 8);
    o.add(12, cx + r, cy);
    for (int i = 0; i < 8; ++i) o.add(14, cx + rc * std::cos(M_PI / 8 + i * M_PI / 4), cy + rc * std::sin(M_PI / 8 + i * M_PI / 4));
    o.add(13, cx + r, cy);
}

Outline pairs(int n, bool qq)
{
    Outline o;
    for (int p = 0; p < n; ++p)
        for (int i = 0; i < 2; ++i) circle(o, qq, 20. + 60. * (p % 40) + 12. * i, 20. + 30. * (p / 40), 10.);
    return o;
}

struct Run {
    double sec = 0;
    int32_t status = 0, points = 0, contours = 0;
    uint64_t digest = 14695981039346656037ull;
};

void mix(uint64_t &h, const void *p, size_t n)
{
    const unsigned char *b = static_cast<const unsigned char *>(p);
    for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
}

// hidden_lines' union of the outline with every contour selected.
Run unite(const Outline &in, bool qq)
{
    Run r;
    rwb_data *b = rwb_alloc();
    rwb_set_kxytype(b, qq ? RWBS_KXY_QQ : RWBS_KXY_BE);
    rwb_copy_kh(b, 1000);
    rwb_check_lkxy(b, 1, 2 * (int32_t)in.k.size() + 64);
    std::vector<int16_t> k(in.k.begin(), in.k.end());
    std::vector<float> x(in.x.begin(), in.x.end()), y(in.y.begin(), in.y.end());
    rwb_copy_kxy(b, (int32_t)k.size(), k.data(), x.data(), y.data());
    rwb_sel(b, 5);
    kont_reset();
    zqkern_reset();
    {
        velmotest::LibMessages quiet;  // the quadratic road traces every point
        const double t0 = now();
        r.status = hidden_lines(b, 3);
        r.sec = now() - t0;
    }
    r.points = rwb_zqtot(b);
    mix(r.digest, &r.status, sizeof r.status);
    for (int32_t i = 0; i < r.points; ++i) {
        r.contours += rwb_k(b)[i] == 12;
        mix(r.digest, &rwb_k(b)[i], sizeof(int16_t));
        mix(r.digest, &rwb_x(b)[i], sizeof(float));
        mix(r.digest, &rwb_y(b)[i], sizeof(float));
    }
    rwb_free(&b);
    return r;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0. : v[v.size() / 2];
}

}  // namespace

int main()
{
    const std::string pk = velmobench::smoke() ? "" : velmobench::pathkitDir();
    if (pk.empty() && !velmobench::smoke())
        std::printf("Skia pathkit-wasm not found (npm install --prefix /var/tmp/velmo-peers pathkit-wasm, or "
                    "VELMO_PATHKIT): our figures only\n");
    const std::vector<int> sizes = velmobench::smoke() ? std::vector<int>{200} : std::vector<int>{200, 400, 500, 1000};
    for (bool qq : {false, true}) {
        const char *road = qq ? "quadratic" : "Bezier";
        double at500 = 0, at1000 = 0;
        for (int n : sizes) {
            const Outline o = pairs(n, qq);
            std::vector<double> ours, ratios, theirs;
            Run r;
            for (int round = 0; round < velmobench::rounds(3); ++round) {
                r = unite(o, qq);
                ours.push_back(r.sec);
                // A union that failed, or does not hold one contour a pair,
                // is no measure.
                if (r.status != 0 || r.contours != n)
                    return velmobench::failed("%s road, %d overlapping pairs: status %d, %d contours", road, n,
                                              r.status, r.contours);
            }
            const double best = velmobench::best(ours);
            if (n == 500) at500 = best;
            if (n == 1000) at1000 = best;
            std::printf("%s road, %d overlapping pairs (%zu points): %.3f s, %d contours, digest %016" PRIx64 "\n",
                        road, n, o.k.size(), best, r.contours, r.digest);
            if (pk.empty()) continue;
            // Skia on the cubic form of the same circles, in turn with ours
            const Outline be = qq ? pairs(n, false) : o;
            const std::string file = velmotest::tempDir() + "/pairs.txt";
            velmotest::writeFile(file, velmobench::pathkitLine(be.k, be.x, be.y));
            for (int round = 0; round < 3; ++round) {
                const Run again = unite(o, qq);
                int sfail = 0;
                const double s = velmobench::pathkitSeconds(pk, file, &sfail);
                if (again.status != 0 || again.contours != n)
                    return velmobench::failed("%s road, %d overlapping pairs: status %d", road, n, again.status);
                if (!(s > 0) || sfail != 0)
                    return velmobench::failed("%s road, %d overlapping pairs: Skia's simplification failed", road, n);
                theirs.push_back(s);
                ratios.push_back(again.sec / s);
            }
            std::printf("  Skia pathkit-wasm simplify: %.3f s; ratio ours/Skia %.2f (median of %zu pairs)\n",
                        median(theirs), median(ratios), ratios.size());
        }
        if (at1000 > 0)
            std::printf("%s road: 500 pairs against 1000 pairs %.2f (0.5 where the time grows linearly)\n", road,
                        at500 / at1000);
        std::fflush(stdout);
    }
    return 0;
}
