// Benchmark: the test helpers that take font files apart as bytes, on
// NotoSansCJK-Regular.ttc (19.5 MB; ten fonts sharing one 15.4 MB 'CFF ').
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "benchtime.h"
#include "fonttables.h"
#include "sfntbytes.h"
#include "testfonts.h"

using namespace velmotest;

using velmobench::best;

// Times five helpers in separate loops and prints the best run of each. The figures come only
// after the last loop, so a failure in any of them ends the program with none printed. The first
// loop must stay first: the last one parses the bytes it leaves in file.
int main(int argc, char **argv)
{
    const char *path = argc > 1 ? argv[1] : "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
    // atoi gives 0 for text that is no number, and max raises that to 1, so each list of times
    // holds at least one entry for best().
    int runs = argc > 2 ? std::max(1, atoi(argv[2])) : 5;
    // Each helper several times in a row, so that the best run shows the
    // helper rather than the first touch of fresh memory.
    std::vector<double> tfile, tone, tsmall, tall, tcoll;
    // A mixed sum: bytes from the two single-table loops, but entry counts from the last two (ten
    // fonts over five runs add 50). It compares only between runs with the same arguments.
    size_t sizes = 0;
    std::string file;
    for (int r = 0; r < runs; r++) {
        double t0 = velmobench::nowMs();
        // From the second run on, the time includes releasing the previous run's string.
        file = readFile(path);
        tfile.push_back(velmobench::nowMs() - t0);
        if (file.empty())
            return velmobench::failed("%s: nothing read", path);
    }
    for (int r = 0; r < runs; r++) {
        double t0 = velmobench::nowMs();
        std::string cff = fontTable(path, "CFF ", 0);
        tone.push_back(velmobench::nowMs() - t0);
        if (cff.empty())
            return velmobench::failed("%s: no 'CFF ' of font 0", path);
        sizes += cff.size();
    }
    for (int r = 0; r < runs; r++) {
        double t0 = velmobench::nowMs();
        std::string head = fontTable(path, "head", 3);
        tsmall.push_back(velmobench::nowMs() - t0);
        if (head.empty())
            return velmobench::failed("%s: no 'head' of font 3", path);
        sizes += head.size();
    }
    for (int r = 0; r < runs; r++) {
        double t0 = velmobench::nowMs();
        auto tables = fontTables(path, 0);
        tall.push_back(velmobench::nowMs() - t0);
        if (tables.empty())
            return velmobench::failed("%s: no tables of font 0", path);
        sizes += tables.size();
    }
    for (int r = 0; r < runs; r++) {
        uint32_t version = 0;
        std::vector<RawFont> fonts;
        double t0 = velmobench::nowMs();
        // Works on bytes already in memory, so this time holds no file reading.
        if (!parseCollection(file, &version, &fonts))
            return velmobench::failed("%s is not a collection", path);
        tcoll.push_back(velmobench::nowMs() - t0);
        sizes += fonts.size();
    }
    printf("%s, best of %d (%zu)\n", path, runs, sizes);
    printf("readFile:                 %8.1f ms\n", best(tfile));
    printf("fontTable (CFF, font 0):  %8.1f ms\n", best(tone));
    printf("fontTable (head, font 3): %8.1f ms\n", best(tsmall));
    printf("fontTables (font 0):      %8.1f ms\n", best(tall));
    printf("parseCollection (all):    %8.1f ms\n", best(tcoll));
    return 0;
}
