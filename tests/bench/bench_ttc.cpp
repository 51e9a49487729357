// Reads, unshares, shares and writes NotoSansCJK-Regular.ttc several times and
// prints the time of each step (best and median of the runs).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

#include "benchtime.h"
#include "sfnt.h"

namespace {

// Takes a font collection through read, unshare, share, write and free in each run, with a fresh
// TTCRead every time, and stores the milliseconds of each step in its own vector. After the last
// run, report sorts each vector and prints its figures.
double now()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void report(const char *what, std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    // v must not be empty, which the lower limit of one run in main ensures. An even count gives
    // the upper of the two middle values: v[2] of four.
    printf("%-24s best %8.1f ms   median %8.1f ms\n", what, v.front(), v[v.size() / 2]);
}

} // namespace

int main(int argc, char **argv)
{
    std::string path = argc > 1 ? argv[1] : "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
    // atoi gives 0 for text without a number, which then becomes one run.
    int runs = argc > 2 ? atoi(argv[2]) : 5;
    if (runs < 1)
        runs = 1;
    // mkdtemp replaces the X characters in place, so this must be a writable array.
    char dir[] = "/tmp/bench_ttc.XXXXXX";
    if (!mkdtemp(dir))
        return velmobench::failed("no temporary folder");
    std::string out = std::string(dir) + "/out.ttc";
    std::vector<double> tread, tunshare, tshare, twrite, tfree;
    for (int r = 0; r < runs; ++r) {
        TTCFontPtr t = nullptr;
        double t0 = now();
        int16_t st = TTCRead(&t, path.c_str());
        double t1 = now();
        if (st)
            return velmobench::failed("TTCRead failed with %d", st);
        st = TTCUnShare(t);
        double t2 = now();
        // A failed step skips the later ones, but the font is still disposed of before the failure
        // is reported.
        if (!st)
            st = TTCShare(t);
        double t3 = now();
        if (!st)
            st = TTCWrite(t, out.c_str());
        double t4 = now();
        TTCDisposShared(t);
        TTCDispos(&t);
        double t5 = now();
        if (st)
            return velmobench::failed("TTCUnShare, TTCShare or TTCWrite failed with %d", st);
        tread.push_back(t1 - t0);
        tunshare.push_back(t2 - t1);
        tshare.push_back(t3 - t2);
        twrite.push_back(t4 - t3);
        tfree.push_back(t5 - t4);
    }
    printf("%s, %d runs\n", path.c_str(), runs);
    report("TTCRead", tread);
    report("TTCUnShare", tunshare);
    report("TTCShare", tshare);
    report("TTCWrite", twrite);
    report("TTCDisposShared+Dispos", tfree);
    // rmdir removes only an empty folder, so the file goes first.
    unlink(out.c_str());
    rmdir(dir);
    return 0;
}
