// Benchmark: the glyph store's unedited 'CFF ' write of NotoSansCJK-Regular.ttc
// font 0 (CID-keyed, 65,535 glyphs, 18 FDs) against its read: the store built
// from the table with its metrics and the glyph information (bounds, widths,
// dictionaries) of every glyph. Read and write go in turn, five pairs, and
// the median ratio write/read is printed, in processor seconds. The written
// table gets a digest (the same before and after a change of speed).
//
// usage: bench_uglcff [--write N]   (--write: the write alone N times, for a
// profiler)
#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "benchtime.h"
#include "fonttables.h"
#include "testfonts.h"
#include "ugl.h"

using namespace velmotest;

namespace {

double now()
{
    timespec t;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return (double)t.tv_sec + t.tv_nsec * 1e-9;
}

const uint8_t *u8(const std::string &s)
{
    return reinterpret_cast<const uint8_t *>(s.data());
}

void check(bool ok, const char *what)
{
    if (!ok) {
        fprintf(stderr, "failed: %s\n", what);
        exit(1);
    }
}

uint64_t digest(const uint8_t *p, uint32_t n)
{
    uint64_t h = 14695981039346656037ull;
    for (uint32_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
    return h;
}

UGL *readStore(const std::string &cff, const std::string &hmtx, const std::string &vmtx)
{
    UGL *p = nullptr;
    check(uglExtIntCff(u8(cff), (uint32_t)cff.size(), &p) == 0, "uglExtIntCff");
    check(uglLoadExtHVmtx(p, u8(hmtx), (uint32_t)hmtx.size(), u8(vmtx), (uint32_t)vmtx.size()) == 0, "metrics");
    const uint32_t n = uglNumberOfGlyphEntries(p);
    for (uint32_t i = 0; i < n; i++) {
        const char *name;
        int32_t cid, ifd, aw, x0, y0, x1, y1;
        uglLoadGlyphInfo(p, (int32_t)i, nullptr, nullptr, &name, &cid, &ifd, &aw, &x0, &y0, &x1, &y1);
    }
    return p;
}

struct Written {
    uint32_t bytes = 0;
    uint64_t digest = 0;
};

// The write timed alone: the digest and the free come after.
Written writeStore(UGL *p, double *sec = nullptr)
{
    uint8_t *out = nullptr;
    Written w;
    const double t0 = now();
    check(uglIntExtCff(p, 0, &out, &w.bytes) == 0, "uglIntExtCff");
    if (sec)
        *sec = now() - t0;
    w.digest = digest(out, w.bytes);
    free(out);
    return w;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0. : v[v.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    const std::string path = fontPath("NotoSansCJK-Regular.ttc");
    auto t = fontTables(path, 0);
    const std::string &cff = t["CFF "], &hmtx = t["hmtx"], &vmtx = t["vmtx"];
    check(!cff.empty(), "NotoSansCJK 'CFF '");
    if (argc > 2 && std::string(argv[1]) == "--write") {
        UGL *p = readStore(cff, hmtx, vmtx);
        for (int i = atoi(argv[2]); i > 0; i--) writeStore(p);
        uglFree(&p);
        return 0;
    }
    std::vector<double> reads, writes, ratios;
    Written w;
    for (int pair = 0; pair < velmobench::rounds(5); pair++) {
        const double t0 = now();
        UGL *p = readStore(cff, hmtx, vmtx);
        const double read = now() - t0;
        double write = 0;
        w = writeStore(p, &write);
        uglFree(&p);
        reads.push_back(read);
        writes.push_back(write);
        ratios.push_back(write / read);
    }
    printf("NotoSansCJK-Regular.ttc font 0, 'CFF ' %zu bytes read, %u bytes written (digest %016" PRIx64 ")\n",
           cff.size(), w.bytes, w.digest);
    printf("  read (store, metrics, glyph information): %.1f ms; write: %.1f ms; ratio write/read %.2f (median of "
           "%zu pairs, processor time)\n",
           median(reads) * 1e3, median(writes) * 1e3, median(ratios), ratios.size());
    return 0;
}
