// Benchmark: parsing a feature file of about 1 MB (the layout tables of
// DejaVuSans.ttf written as feature text by tests/tools/fea_export.py,
// repeated four times under new lookup names) into a statement list.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "benchtime.h"
#include "pedfeat.h"
#include "testfonts.h"

using namespace velmotest;

namespace {

// Obtains the feature text from an external tool through a command cache, then parses it from
// memory several times and prints the best time against the goal. A missing text or any parse
// error ends the program with 1.
int quiet(const char *, int)
{
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    std::string font = argc > 1 ? argv[1] : "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    // Text that is no number gives 0 from atoi and is raised to 1, so there is at least one time
    // to take the best of.
    int runs = argc > 2 ? std::max(1, atoi(argv[2])) : 5;
    std::string tool = std::string(VELMO_TEST_TOOLS) + "/fea_export.py";
    std::string text;
    if (!cachedCommandOutput("bench_pedfeat", fontToolsPython() + " " + tool + " " + font + " 0 0 4", {font, tool},
                             &text) ||
        text.empty()) {
        fprintf(stderr, "no feature text for %s\n", font.c_str());
        return 1;
    }
    ped_init(quiet);
    std::vector<double> times;
    size_t count = 0;
    for (int r = 0; r < runs; r++) {
        // Each run gets its own context and list, set up outside the clock.
        PedFctx *fcx = ped_ctx_alloc();
        PedStmtList l;
        PedStmtList_init(&l);
        double t0 = velmobench::nowMs();
        int st = ped_ctx_parse_text(fcx, "bench.fea", text.data(), text.size(), &l, ped_stmt_select);
        double t1 = velmobench::nowMs();
        if (st != 0 || ped_ctx_error_count(fcx) != 0) {
            fprintf(stderr, "the text does not parse cleanly (%d, %zu errors)\n", st, ped_ctx_error_count(fcx));
            return 1;
        }
        // The count is taken before the list is torn down.
        count = l.count;
        PedStmtList_exit(&l);
        ped_ctx_free(&fcx);
        times.push_back(t1 - t0);
    }
    printf("%s export x4: %zu bytes, %zu statements, parse best of %d: %.1f ms (goal 200 ms: %s)\n", font.c_str(),
           text.size(), count, runs, velmobench::best(times), velmobench::goalMark(velmobench::best(times) < 200));
    return 0;
}
