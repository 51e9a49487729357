// Benchmark: encoding the cmap of NotoSansCJK-Regular.ttc font 0 (six
// subtables with some 189,000 mappings, the variation sequences included),
// as the writer and the subtable length query do it.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "benchtime.h"
#include "fonttables.h"
#include "ttcmap.h"

using namespace velmotest;

using velmobench::best;

// The table is read once into full, which the write and length measures share. Each round then
// times a fresh read of the same bytes, one write and one pass of length queries; a nonzero status
// ends the run before any figure is printed.
int main(int argc, char **argv)
{
    const char *path = argc > 1 ? argv[1] : "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
    int runs = argc > 2 ? std::max(1, atoi(argv[2])) : 5;
    std::string cmap = fontTable(path, "cmap", 0);
    std::string maxp = fontTable(path, "maxp", 0);
    // Six bytes are the least that holds the glyph count, read below from bytes 4 and 5.
    if (cmap.empty() || maxp.size() < 6)
        return velmobench::failed("no cmap in %s", path);
    SfntFullCmapTable *full = nullptr;
    if (SfntExtIntCmapFull((const uint8_t *)cmap.data(), &full, (uint32_t)cmap.size()))
        return velmobench::failed("cmap does not read");
    // The count is big-endian. The casts keep a byte above 127 from being sign-extended where char
    // is signed: FF FF gives 65535.
    full->numGlyphs = (uint8_t)maxp[4] << 8 | (uint8_t)maxp[5];
    uint32_t mappings = 0;
    for (uint16_t i = 0; i < full->NumTables; i++)
        mappings += full->pSfntFullCmapSubtbl[i].glyphMapping.numCodes;
    std::vector<double> tread, twrite, tlen;
    for (int r = 0; r < runs; r++) {
        double t0 = velmobench::nowMs();
        SfntFullCmapTable *again = nullptr;
        const int16_t read = SfntExtIntCmapFull((const uint8_t *)cmap.data(), &again, (uint32_t)cmap.size());
        double t1 = velmobench::nowMs();
        // Freeing comes after t1, so it is not in the read time, and before the status test, so a
        // failed read passes through it too.
        SfntFreeIntCmapFull(&again);
        if (read)
            return velmobench::failed("cmap does not read (status %d)", read);
        uint8_t *ext = nullptr;
        uint32_t len = 0;
        double t2 = velmobench::nowMs();
        if (int16_t st = SfntIntExtCmapFull(full, &ext, &len))
            return velmobench::failed("cmap does not write (status %d)", st);
        double t3 = velmobench::nowMs();
        // Each write hands back a new buffer, released here outside the timed span.
        free(ext);
        // Holds the last nonzero status, so that the pass covers every subtable and the test falls
        // after the clock stops.
        int16_t lengths = 0;
        for (uint16_t i = 0; i < full->NumTables; i++) {
            uint32_t l = 0;
            if (int16_t st = SfntCmapSubtblLength(full, i, &l))
                lengths = st;
        }
        double t4 = velmobench::nowMs();
        if (lengths)
            return velmobench::failed("a subtable length is not found (status %d)", lengths);
        tread.push_back(t1 - t0);
        twrite.push_back(t3 - t2);
        tlen.push_back(t4 - t3);
    }
    printf("%s font 0: cmap %zu bytes, %u subtables, %u mappings, best of %d\n", path, cmap.size(),
           full->NumTables, mappings, runs);
    printf("SfntExtIntCmapFull (read):        %8.2f ms\n", best(tread));
    printf("SfntIntExtCmapFull (write):       %8.2f ms\n", best(twrite));
    printf("SfntCmapSubtblLength (each one):  %8.2f ms\n", best(tlen));
    SfntFreeIntCmapFull(&full);
    return 0;
}
