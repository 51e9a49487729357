// Benchmark: the kerning pair collection from GPOS as the AFM export runs it
// (GPOS decoded, lookups walked, pairs listed) (goals: DejaVuSans.ttf under
// 50 ms, FreeSerif.otf under 0.3 s). The font's tables are held in memory.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "benchtime.h"
#include "dumptest.h"
#include "kerninfo.h"
#include "ttmessage.h"

using velmobench::best;

namespace {
void quiet(void *, int16_t, uint32_t, const char *) {}
} // namespace

int main(int argc, char **argv)
{
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    ttSetMessageSink(TTMessageSink{quiet, nullptr});
    for (const char *path : {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                             "/usr/share/fonts/opentype/freefont/FreeSerif.otf"}) {
        velmotest::MemFont f = velmotest::MemFont::fromFile(path);
        std::vector<double> times;
        int32_t pairs = 0, st = 0;
        for (int k = 0; k < runs; ++k) {
            KernInfo ki;
            kerninfoInit(&ki);
            const double t0 = velmobench::nowMs();
            st = get_kern_values_from_gpos(f.font(), &ki, nullptr);
            times.push_back(velmobench::nowMs() - t0);
            pairs = ki.currentPairs;
            kerninfoExit(&ki);
            // Both fonts kern through GPOS: a run without pairs failed.
            if (st != 0 || pairs <= 0)
                return velmobench::failed("kerning pairs of %s from GPOS: result %d, %d pairs", path, st, pairs);
        }
        std::printf("kerning pairs of %s from GPOS: best %.1f ms of %d runs, %d pairs\n", path, best(times), runs,
                    pairs);
    }
    return 0;
}
