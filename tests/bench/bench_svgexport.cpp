// Benchmark: SVG export of every glyph of DejaVuSans.ttf, one editable SVG
// file a glyph, into a folder: as an export of many glyphs (each file
// renamed over its target once complete, one sync of the folder at the
// end) or, with --single, glyph by glyph as the single export writes
// (each file synced before its rename). The peer is fontTools' SVGPathPen
// writing the same files (tests/tools/svg_export_peer.py); compare the two
// with farm-bench.
//
// usage: bench_svgexport OUTDIR [--single]
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include "benchtime.h"
#include "fonttables.h"
#include "sfntbytes.h"
#include "rwbdata.h"
#include "rwbsvg.h"
#include "testfonts.h"
#include "ugl.h"

int main(int argc, char **argv)
{
    if (argc < 2) {
        fprintf(stderr, "usage: bench_svgexport OUTDIR [--single]\n");
        return 2;
    }
    const bool single = argc > 2 && !strcmp(argv[2], "--single");
    const std::string dir = argv[1];
    auto t = velmotest::fontTables(velmotest::fontPath("DejaVuSans.ttf"));
    UGL *store = nullptr;
    if (uglExtIntGlyfData(reinterpret_cast<const uint8_t *>(t["glyf"].data()), (uint32_t)t["glyf"].size(),
                          reinterpret_cast<const uint8_t *>(t["loca"].data()), (uint32_t)t["loca"].size(),
                          (int16_t)velmotest::be16(t["head"], 50), velmotest::be16(t["head"], 18), &store)) {
        uglFree(&store);
        return velmobench::failed("cannot read DejaVuSans.ttf");
    }
    const auto t0 = std::chrono::steady_clock::now();
    int files = 0, failed = 0;
    for (uint32_t gid = 0; gid < uglNumberOfGlyphEntries(store); gid += velmobench::glyphStep()) {
        rwb_data *b = uglIndexRwbDataAlloc(store, (int32_t)gid, 2);
        if (!b) {
            failed++;
            continue;
        }
        if (b->zqtot > 0) {
            const std::string file = dir + "/g" + std::to_string(gid) + ".svg";
            const int st = single ? rwb_export_svg(b, 2, 1638, -410, "DejaVu Sans", "g", file.c_str())
                                  : rwb_export_svg_unsynced(b, 2, 1638, -410, "DejaVu Sans", "g", file.c_str());
            st ? failed++ : files++;
        }
        rwb_free(&b);
    }
    if (!single && rwb_export_svg_sync(dir.c_str()))
        failed++;
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    uglFree(&store);
    if (failed || files == 0)
        return velmobench::failed("%d SVG files not written (%d written)", failed, files);
    printf("%d SVG files written (%s), %.1f ms\n", files, single ? "each synced" : "one sync at the end", s * 1e3);
    return 0;
}
