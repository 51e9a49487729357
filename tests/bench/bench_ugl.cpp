// Benchmark of the glyph store. NotoSansCJK-Regular.ttc font 0 (CID-keyed,
// 65,535 glyphs, 18 FDs): building the store with its metrics and the glyph
// information of every glyph, every outline drawn, the unedited 'CFF ' write
// and one with 100 edited glyphs, and the peak memory. DejaVuSans.ttf: the
// 'glyf' store loaded, written unedited and with composites as outlines, and
// every glyph exported into an outline font file. Best of three runs each.
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <sys/resource.h>
#include <vector>

#include "benchtime.h"
#include "fonttables.h"
#include "rwbdata.h"
#include "rwsdata.h"
#include "sfntbytes.h"
#include "testfonts.h"
#include "ugl.h"

using namespace velmotest;
using velmobench::best;
using velmobench::nowMs;

namespace {

// Measures the glyph store on a 'CFF ' font and then on a 'glyf' font. Each of the two parts first
// times building and freeing a store, then builds one more and keeps it for the steps that follow.
// The timing helper returns the best wall time and leaves the processor time of that same run in
// g_cpu, which has to be read before the next timed call. A failed check ends the process with
// exit code 1.
const uint8_t *u8(const std::string &s)
{
    return reinterpret_cast<const uint8_t *>(s.data());
}

// User and system time of the whole process, all threads included, in milliseconds: 1 s and
// 250,000 microseconds give 1,250.
double cpuMs()
{
    rusage u;
    getrusage(RUSAGE_SELF, &u);
    return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) * 1e-3;
}

// Processor time of the best run of the last timed call (the machine is
// shared: wall times vary with its load).
double g_cpu = 0;

double timed(const std::function<void()> &f, int runs = 3)
{
    std::vector<double> v;
    // Larger than a real time, so the first run always sets g_cpu. Later runs replace it only with
    // a shorter wall time, even if their processor time is higher.
    double bestWall = 1e300;
    for (int i = 0; i < velmobench::rounds(runs); i++) {
        const double t0 = nowMs(), c0 = cpuMs();
        f();
        const double w = nowMs() - t0;
        v.push_back(w);
        if (w < bestWall)
            bestWall = w, g_cpu = cpuMs() - c0;
    }
    return best(v);
}

// Linux gives ru_maxrss in kilobytes, hence the division. It is a high-water mark that does not
// fall when memory is freed.
long peakMb()
{
    rusage u;
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss / 1024;
}

void check(bool ok, const char *what)
{
    if (!ok) {
        fprintf(stderr, "failed: %s\n", what);
        exit(1);
    }
}

// The caller owns the store and releases it with uglFree. The metrics are loaded into an existing
// store, so they come second.
UGL *cffStore(const std::string &cff, const std::string &hmtx, const std::string &vmtx)
{
    UGL *p = nullptr;
    check(uglExtIntCff(u8(cff), (uint32_t)cff.size(), &p) == 0, "uglExtIntCff");
    check(uglLoadExtHVmtx(p, u8(hmtx), (uint32_t)hmtx.size(), u8(vmtx), (uint32_t)vmtx.size()) == 0, "metrics");
    return p;
}

// The values are thrown away; only the work of getting them counts.
void allGlyphInfo(UGL *p)
{
    const uint32_t n = uglNumberOfGlyphEntries(p);
    for (uint32_t i = 0; i < n; i++) {
        const char *name;
        int32_t cid, ifd, aw, x0, y0, x1, y1;
        uglLoadGlyphInfo(p, (int32_t)i, nullptr, nullptr, &name, &cid, &ifd, &aw, &x0, &y0, &x1, &y1);
    }
}

void cjk()
{
    const std::string path = fontPath("NotoSansCJK-Regular.ttc");
    auto t = fontTables(path, 0);
    // These refer to strings inside t, so t must outlive them. The [] operator adds an empty
    // string for a table the font lacks, which is why the size of 'CFF ' is checked next.
    const std::string &cff = t["CFF "], &hmtx = t["hmtx"], &vmtx = t["vmtx"];
    check(!cff.empty(), "NotoSansCJK 'CFF '");
    printf("NotoSansCJK-Regular.ttc font 0, 'CFF ' %zu bytes\n", cff.size());

    const double tLoad = timed([&] {
        UGL *p = cffStore(cff, hmtx, vmtx);
        uglFree(&p);
    });
    UGL *p = cffStore(cff, hmtx, vmtx);
    const uint32_t n = uglNumberOfGlyphEntries(p);
    // Copied here because the next timed call overwrites g_cpu.
    const double cLoad = g_cpu;
    const double tInfo = timed([&] { allGlyphInfo(p); });
    const double cInfo = g_cpu;
    printf("  store with metrics:               %8.1f ms, processor %.1f ms (%u glyphs)\n", tLoad, cLoad, n);
    printf("  glyph information of every glyph: %8.1f ms, processor %.1f ms\n", tInfo, cInfo);
    printf("  both together:                    %8.1f ms, processor %.1f ms (goal 500 ms)\n", tLoad + tInfo,
           cLoad + cInfo);

    const double tDraw = timed(
        [&] {
            for (uint32_t i = 0; i < n; i++) {
                // Each outline is given back under the same index before the next one is drawn, so
                // the outlines do not pile up and raise the peak memory.
                rwb_data *o = uglIndexRwbDataAlloc(p, (int32_t)i, 0);
                check(o && rwb_ista(o) == 0, "an outline drawn");
                uglIndexRwbDataCheckFree(p, (int32_t)i, &o);
            }
        },
        1);
    printf("  every outline drawn (BE):         %8.1f ms, processor %.1f ms\n", tDraw, g_cpu);

    // Declared outside the lambda so that the length of the last write is still there for
    // printing; the buffer itself is freed in each run.
    uint32_t outLen = 0;
    const double tWrite = timed([&] {
        uint8_t *out = nullptr;
        check(uglIntExtCff(p, 0, &out, &outLen) == 0, "uglIntExtCff");
        free(out);
    });
    printf("  unedited 'CFF ' written:          %8.1f ms, processor %.1f ms, %u bytes (goal 1000 ms)\n", tWrite, g_cpu,
           outLen);

    for (int32_t i = 0; i < 100; i++) {
        // Spreads the edits over the font: 1, 651, 1301 and so on up to 1 + 99 * 650 = 64,351,
        // which is below the 65,535 glyphs. Glyph 0 is not edited.
        const int32_t index = 1 + i * 650;
        rwb_data *o = uglIndexRwbDataAlloc(p, index, 2);
        check(o != nullptr, "an outline drawn to edit");
        rwb_shift(o, 1, 10, 0);
        check(uglIndexSetRwb(p, index, o, 1) == 0, "edit");
        rwb_free(&o);
    }
    // The edits are made once, before the clock starts, so each run writes the same edited store.
    const double tEdited = timed([&] {
        uint8_t *out = nullptr;
        check(uglIntExtCff(p, 0, &out, &outLen) == 0, "uglIntExtCff edited");
        free(out);
    });
    printf("  with 100 edited glyphs:           %8.1f ms, processor %.1f ms, %u bytes\n", tEdited, g_cpu, outLen);
    uglFree(&p);
    printf("  peak memory so far:               %8ld MB (goal 250 MB)\n", peakMb());
}

UGL *glyfStore(std::map<std::string, std::string> &t)
{
    const std::string &glyf = t["glyf"], &loca = t["loca"], &head = t["head"], &hmtx = t["hmtx"];
    UGL *p = nullptr;
    // In 'head' the 16-bit value at byte 50 is the format of 'loca' and the one at byte 18 the
    // units per em. The format decides how the 'loca' bytes are read, so both must come from the
    // same font as the outlines.
    check(uglExtIntGlyfData(u8(glyf), (uint32_t)glyf.size(), u8(loca), (uint32_t)loca.size(), (int16_t)be16(head, 50),
                            be16(head, 18), &p) == 0,
          "uglExtIntGlyfData");
    check(uglLoadExtHVmtx(p, u8(hmtx), (uint32_t)hmtx.size(), nullptr, 0) == 0, "hmtx");
    return p;
}

void dejavu()
{
    const std::string path = fontPath("DejaVuSans.ttf");
    auto t = fontTables(path);
    printf("DejaVuSans.ttf, 'glyf' %zu bytes\n", t["glyf"].size());
    const double tLoad = timed([&] {
        UGL *p = glyfStore(t);
        uglFree(&p);
    });
    UGL *p = glyfStore(t);
    const uint32_t n = uglNumberOfGlyphEntries(p);
    printf("  store with metrics:               %8.2f ms (%u glyphs, goal 100 ms)\n", tLoad, n);
    // The plain write comes first with flags 0, then the one with composites as outlines; only the
    // plain one has a goal.
    for (uint32_t flags : {0u, (uint32_t)UGL_WRITE_NOCOMPOSITE}) {
        uint32_t gl = 0;
        const double tw = timed([&] {
            uint8_t *g = nullptr, *l = nullptr;
            uint32_t ll = 0;
            int16_t fmt = 0;
            uint16_t upm = 0;
            check(uglIntExtGlyfData(p, flags, &g, &gl, &l, &ll, &fmt, &upm) == 0, "uglIntExtGlyfData");
            free(g);
            free(l);
        });
        printf("  'glyf' written%s %8.2f ms, %u bytes%s\n", flags ? " (composites out):" : ":                ", tw, gl,
               flags ? "" : " (goal 100 ms)");
    }

    // Export of every glyph into a new QQ outline font file.
    const std::string file = tempDir() + "/dejavu.qq";
    const double tExport = timed(
        [&] {
            // Removes the file of the previous run, so that each run creates a new one.
            remove(file.c_str());
            UGL *f = nullptr;
            check(uglRwsFontOpen(file.c_str(), RWBS_OPEN_WRITENEW, &f) == 0, "uglRwsFontOpen");
            int32_t kh = 2048;
            rws_font_header(uglRwsFont(f), 1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                            nullptr, &kh, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                            nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
            uint8_t *block = nullptr;
            uint32_t len = 0;
            // The last index is n - 1, so the block covers all entries of p. The insert below
            // reads it, and it can be freed only after that.
            check(uglEntriesToBlock(p, 0, (int32_t)n - 1, &block, &len) == 0, "entries");
            const std::string &glyf = t["glyf"], &loca = t["loca"], &head = t["head"];
            check(uglInsertGlyfData(f, 0, u8(glyf), (uint32_t)glyf.size(), u8(loca), (uint32_t)loca.size(),
                                    (int16_t)be16(head, 50), be16(head, 18), block, len) == 0,
                  "insert");
            free(block);
            uglInamesAssignByIndex(f);
            check(uglRwsFontSave(f, nullptr) == 0, "uglRwsFontSave");
            uglFree(&f);
        },
        3);
    printf("  every glyph into a .qq file:      %8.1f ms\n", tExport);
    uglFree(&p);
}

} // namespace

int main()
{
    // Goes first so that the peak memory it prints holds nothing of the DejaVuSans part.
    cjk();
    dejavu();
    return 0;
}
