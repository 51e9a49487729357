// Benchmark: the EPS import of a 1 MB Level 1 EPS whose fills, united,
// hold just under 30,000 outline points (fontTools' pen over FreeSerif.otf
// and NotoSansCJK-Regular.ttc: moveto, lineto, curveto, closepath, fill, each
// glyph under a translate and a scale), the rest of the megabyte paths that
// are built and discarded (newpath). rwb_import_eps end to end: the
// interpreter, the Bezier converter, nesting, the point walk and the outline
// store's filing. Goal: under 0.5 s. Arguments: the runs (5), and an EPS
// file to import instead of the one written.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "benchepsfile.h"
#include "benchtime.h"
#include "epsmain.h"
#include "rwbdata.h"
#include "rwbeps.h"
#include "testfonts.h"
#include "util_out.h"

using velmobench::best;
using velmobench::nowMs;

namespace {
void silent(void *, const char *) {}
} // namespace

int main(int argc, char **argv)
{
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    const std::string dir = velmotest::tempDir();
    const std::string eps = argc > 2 ? argv[2] : dir + "/glyphs.eps";
    if (argc <= 2 && !velmobench::writeBenchmarkEps(eps))
        return velmobench::failed("the benchmark's EPS file is not written");
    const size_t bytes = velmotest::readFile(eps).size();
    UtilOutputSink old = utilSetOutputSink({silent, nullptr});
    std::vector<double> times;
    int32_t points = 0;
    for (int r = 0; r < runs; r++) {
        const double t0 = nowMs();
        rwb_data *b = rwb_import_eps(eps.c_str(), 15000);
        times.push_back(nowMs() - t0);
        const int32_t status = b ? rwb_ista(b) : -1;
        points = b ? rwb_zqtot(b) : 0;
        rwb_free(&b);
        // A refused file or one that paints nothing is no import.
        if (status != 0 || points <= 0) {
            utilSetOutputSink(old);
            return velmobench::failed("the import of %s (%zu bytes) gave status %d and %d points", eps.c_str(), bytes,
                                      status, points);
        }
    }
    utilSetOutputSink(old);
    printf("epsimport: %zu bytes, %d points imported (%lld operations of the budget); best of %d: %.1f ms "
           "(goal 500: %s)\n",
           bytes, points, static_cast<long long>(eps2be_operations()), runs, best(times),
           velmobench::goalMark(best(times) < 500));
    return 0;
}
