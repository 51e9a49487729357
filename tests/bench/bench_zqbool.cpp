// Benchmark: overlap removal (union of an outline with itself through the
// boolean engine, BE to ZQ and back) of every glyph of FreeSerif.otf and
// DejaVuSans.ttf, and of the 100 glyphs with the most points of
// NotoSansCJK-Regular.ttc's first font; with a digest of every result (the
// same digest before and after a change: the same outlines, bit for bit).
// Where node and Skia's pathkit-wasm are present (VELMO_PATHKIT, the folder
// of pathkit.js; default node_modules/pathkit-wasm/bin under
// /var/tmp/velmo-peers), Skia's path simplification of the same outlines
// runs in turn with ours, three pairs, and the median ratio is printed.
// Times are processor seconds, ours and Skia's in its own process.
#include <algorithm>
#include <ctime>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "benchpathkit.h"
#include "benchtime.h"
#include "kont.h"
#include "testfonts.h"
#include "zqbooltest.h"

using namespace velmotest;

// Processor seconds of this process (the machine is shared: wall time
// swings with the other load, processor time far less).
static double now()
{
    timespec t;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return (double)t.tv_sec + t.tv_nsec * 1e-9;
}

static void mix(uint64_t &h, const void *p, size_t n)
{
    const unsigned char *b = (const unsigned char *)p;
    for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
}

struct Run {
    double sec = 0;
    uint64_t digest = 14695981039346656037ull;
    int failed = 0;
    double worst = 0;
    std::string worstName;
};

static Run run(const std::vector<BoolGlyph> &gl)
{
    Run r;
    std::vector<shortint> k;
    std::vector<real> x, y;
    for (auto &g : gl) {
        kont_reset();
        double t0 = now();
        integer st = removeOverlapBe(g.k, g.x, g.y, k, x, y);
        double dt = now() - t0;
        r.sec += dt;
        if (dt > r.worst) {
            r.worst = dt;
            r.worstName = g.name;
        }
        r.failed += st != 0;
        int32_t n = st == 0 ? (int32_t)k.size() : 0;
        mix(r.digest, &st, sizeof st);
        mix(r.digest, &n, sizeof n);
        for (int32_t i = 0; i < n; ++i) {
            mix(r.digest, &k[i], sizeof k[i]);
            mix(r.digest, &x[i], sizeof x[i]);
            mix(r.digest, &y[i], sizeof y[i]);
        }
    }
    return r;
}

// Set when a run failed, ours (a glyph's overlap removal) or the peer's:
// the benchmark then ends with status 1, no figures of that font printed.
static bool peerFailed = false;

static void bench(const char *what, const std::vector<BoolGlyph> &gl, const std::string &pk)
{
    std::string file;
    if (!pk.empty()) {
        file = tempDir() + "/outlines.txt";
        std::string s;
        for (auto &g : gl) s += velmobench::pathkitLine(g.k, g.x, g.y);
        writeFile(file, s);
    }
    std::vector<double> ratios, ours, theirs;
    Run r;
    if (gl.empty()) {
        velmobench::failed("%s: no glyphs read", what);
        peerFailed = true;
        return;
    }
    for (int pair = 0; pair < (pk.empty() ? 1 : 3); ++pair) {
        r = run(gl);
        if (r.failed) {
            velmobench::failed("%s: the overlap removal of %d glyphs failed", what, r.failed);
            peerFailed = true;
            return;
        }
        ours.push_back(r.sec);
        if (pk.empty()) break;
        int sfail = 0;
        double s = velmobench::pathkitSeconds(pk, file, &sfail);
        if (!(s > 0) || sfail) {
            velmobench::failed("%s: Skia pathkit-wasm's run failed (%d outlines)", what, sfail);
            peerFailed = true;
            return;
        }
        theirs.push_back(s);
        ratios.push_back(r.sec / s);
    }
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v.empty() ? 0. : v[v.size() / 2];
    };
    printf("%s: %zu glyphs in %.3f s (%.3f ms a glyph), slowest %s %.1f ms, digest %016" PRIx64 "\n", what,
           gl.size(), median(ours), median(ours) * 1000 / gl.size(), r.worstName.c_str(), r.worst * 1000, r.digest);
    if (!ratios.empty())
        printf("  Skia pathkit-wasm simplify: %.3f s; ratio ours/Skia %.2f (median of %zu pairs)\n", median(theirs),
               median(ratios), ratios.size());
    fflush(stdout);
}

// Every step-th glyph of a font (all of them for 1).
static std::vector<BoolGlyph> every(std::vector<BoolGlyph> gl, int step)
{
    if (step <= 1) return gl;
    std::vector<BoolGlyph> v;
    for (size_t i = 0; i < gl.size(); i += (size_t)step) v.push_back(gl[i]);
    return v;
}

// bench_zqbool [--every N]: with --every, every N-th glyph of each font and
// our overlap removal alone, once (for profiling; the digests are those of
// the sample).
int main(int argc, char **argv)
{
    int step = 1;
    if (argc == 3 && strcmp(argv[1], "--every") == 0) step = atoi(argv[2]);
    if (step < 1) {
        fprintf(stderr, "usage: bench_zqbool [--every N]\n");
        return 2;
    }
    std::string pk = step == 1 ? velmobench::pathkitDir() : "";
    if (pk.empty() && step == 1)
        printf("Skia pathkit-wasm not found (npm install --prefix /var/tmp/velmo-peers pathkit-wasm, or "
               "VELMO_PATHKIT): our figures only\n");
    // With a step the outlines of only the glyphs taken are read (drawing
    // every glyph with fontTools was most of a sampled run's time): every
    // step-th of the glyph order, those with contours.
    const std::string sampled = step == 1 ? std::string() : " " + std::to_string(step);
    const std::string keyed = step == 1 ? std::string("all") : "every" + std::to_string(step);
    std::string serif = fontPath("FreeSerif.otf");
    bench("FreeSerif.otf every glyph",
          overlapGlyphs("bench_freeserif_" + keyed + ".txt", "all '" + serif + "' 15000" + sampled, serif), pk);
    std::string sans = fontPath("DejaVuSans.ttf");
    bench("DejaVuSans.ttf every glyph",
          overlapGlyphs("bench_dejavusans_" + keyed + ".txt", "all '" + sans + "' 15000" + sampled, sans), pk);
    std::string cjk = fontPath("NotoSansCJK-Regular.ttc");
    bench("NotoSansCJK font 0, 100 glyphs with the most points",
          every(overlapGlyphs("bench_notocjk_most.txt", "most '" + cjk + "' 15000 0 100", cjk), step), pk);
    return peerFailed ? 1 : 0;
}
