// Benchmark: the EPS import (rwb_import_eps, as the glyph editor calls it,
// with the default budgets) of short hostile files that cannot finish
// (tests/common/pshostile.h): for each its time, its status, the error that
// ended it and the operations of the budget it spent. Goal: each ends
// within 2 s with "limitcheck" (or "VMerror", or the point limit, where
// those come first). An argument N > 0 imports with a budget of
// N operations instead (for measuring the cost of an operation).
#include <cstdio>
#include <cstdlib>
#include <string>

#include "benchtime.h"
#include "epsmain.h"
#include "pshostile.h"
#include "rwbdata.h"
#include "rwbeps.h"
#include "testfonts.h"
#include "util_out.h"

using velmobench::nowMs;

namespace {
void silent(void *, const char *) {}
} // namespace

int main(int argc, char **argv)
{
    const long long budget = argc > 1 ? atoll(argv[1]) : 0;
    const char *only = argc > 2 ? argv[2] : nullptr;
    const std::string dir = velmotest::tempDir();
    if (budget > 0)
        eps2be_set_budget(budget, 0);
    double worst = 0;
    int bad = 0;
    for (const velmotest::HostileEps &h : velmotest::hostileEpsFiles()) {
        if (only && std::string(only) != h.Name)
            continue;
        const std::string path = dir + "/" + h.Name + ".eps";
        velmotest::writeFile(path, h.Text);
        UtilOutputSink old = utilSetOutputSink({silent, nullptr});
        const double t0 = nowMs();
        rwb_data *b = rwb_import_eps(path.c_str(), 15000);
        const double ms = nowMs() - t0;
        utilSetOutputSink(old);
        const int status = b ? rwb_ista(b) : -1;
        const std::string error = eps2be_error_name();
        const long long ops = eps2be_operations();
        rwb_free(&b);
        // Memory ("VMerror") or the point limit (status 1001) may come
        // first; a file that ends otherwise was not stopped by a limit.
        if (error != "limitcheck" && error != "VMerror" && status != 1001) {
            printf("FAILED: %s: not stopped by a limit (status %d, error \"%s\")\n", h.Name, status, error.c_str());
            bad++;
            continue;
        }
        printf("%-14s %8.1f ms  status %4d  %-18s %12lld operations  %6.1f ns/operation\n", h.Name, ms, status,
               error.c_str(), ops, ops > 0 ? ms * 1e6 / static_cast<double>(ops) : 0.0);
        if (ms > worst)
            worst = ms;
    }
    if (bad)
        return velmobench::failed("epshostile: %d files not stopped by a limit", bad);
    printf("epshostile: longest %.1f ms (goal each within 2000: %s)\n", worst, velmobench::goalMark(worst <= 2000));
    return 0;
}
