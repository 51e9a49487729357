// Benchmark: the GSUB (and GPOS) of one font written as feature text, as the
// export calls the writer: details, header, languagesystem lines, lookup and
// feature blocks (goal: NotoSansCJK-Regular.ttc font 0, GSUB under 0.5 s,
// GSUB and GPOS together under 1 s). The models are read once, outside the
// timing; the text goes to memory; the glyph names are as many as the font
// has glyphs. The first run and the best.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "benchtime.h"
#include "featest.h"
#include "fonttables.h"
#include "ttgpos.h"
#include "ttgsub.h"
#include "ttmessage.h"

using velmobench::best;

namespace {
void quiet(void *, int16_t, uint32_t, const char *) {}
} // namespace

int main(int argc, char **argv)
{
    const char *path = argc > 1 ? argv[1] : "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
    const int font = argc > 2 ? atoi(argv[2]) : 0;
    const int runs = argc > 3 ? std::max(1, atoi(argv[3])) : 3;
    auto tables = velmotest::fontTables(path, font);
    if (tables.empty())
        return velmobench::failed("%s font %d: no font read (a missing, damaged or cut file)", path, font);
    ttSetMessageSink(TTMessageSink{quiet, nullptr});
    SfntLayoutTable *gsub = nullptr, *gpos = nullptr;
    const std::string &g = tables["GSUB"], &p = tables["GPOS"];
    if (g.empty() || p.empty())
        return velmobench::failed("%s font %d holds no 'GSUB' or no 'GPOS'", path, font);
    if (int st = SfntExtIntGsub(reinterpret_cast<const uint8_t *>(g.data()), &gsub, uint32_t(g.size())))
        return velmobench::failed("%s font %d: its 'GSUB' does not read (status %d)", path, font, st);
    if (int st = SfntExtIntGpos(reinterpret_cast<const uint8_t *>(p.data()), &gpos, uint32_t(p.size())))
        return velmobench::failed("%s font %d: its 'GPOS' does not read (status %d)", path, font, st);
    // As many names as the font has glyphs ('maxp'), of the CID-keyed kind,
    // as long as fontTools' ("cid00000").
    const std::string &maxp = tables["maxp"];
    const size_t glyphs = maxp.size() >= 6 ? size_t(uint8_t(maxp[4])) << 8 | uint8_t(maxp[5]) : 0;
    if (glyphs == 0)
        return velmobench::failed("%s font %d: no glyph count ('maxp')", path, font);
    std::vector<std::string> names(glyphs);
    for (size_t i = 0; i < names.size(); i++) {
        char b[16];
        std::snprintf(b, sizeof b, "cid%05u", unsigned(i));
        names[i] = b;
    }
    struct Row {
        const char *what;
        const SfntLayoutTable *gsub, *gpos;
        double goal; // ms, of the CJK font
    } rows[] = {{"GSUB", gsub, nullptr, 500}, {"GSUB and GPOS", gsub, gpos, 1000}};
    for (const Row &r : rows) {
        std::vector<double> times;
        size_t bytes = 0;
        for (int k = 0; k < runs; ++k) {
            const double t0 = velmobench::nowMs();
            velmotest::FeaExport e = velmotest::writeFeatureFile(r.gsub, r.gpos, names);
            times.push_back(velmobench::nowMs() - t0);
            // A write that said an error, or wrote nothing, is no measure.
            if (!e.errors.empty() || e.text.empty())
                return velmobench::failed("%s of %s font %d: the writer failed: %s", r.what, path, font,
                                          e.errors.empty() ? "no text written" : e.errors.c_str());
            bytes = e.text.size();
        }
        std::printf("%s of %s font %d (%zu glyphs) as feature text: first %.0f ms, best %.0f ms of %d runs (goal "
                    "under %.0f ms for NotoSansCJK font 0: %s), %zu bytes\n",
                    r.what, path, font, names.size(), times.front(), best(times), runs, r.goal,
                    velmobench::goalMark(best(times) < r.goal), bytes);
    }
    SfntFreeIntGsub(&gsub);
    SfntFreeIntGpos(&gpos);
    return 0;
}
