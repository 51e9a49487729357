// Benchmark: the CFF writer with and without subroutinization over every
// glyph of a font's 'CFF ' table, read by the CFF kit and written anew.
// Prints the sizes and the times; with an output file it also writes the
// table there (for the peers' comparison and the full-font checks of
// tests/tools/cff_subr_full.sh).
//
// usage: bench_cffsubr FONT [FONTNUMBER [FLAGS [OUT.cff]]]
//   FLAGS: the cfwBegSet flags (0x70 plain, 0x71 subroutinized; default 0x71)
//        bench_cffsubr --freetype A.cff B.cff
//   FreeType's outlines of every glyph of two bare CFF tables, unscaled and
//   hinted at 12, 17 and 24 pixels an em, compared (for a CID-keyed table
//   every CID up to the largest; the ones missing must fail in both); the
//   glyphs that differ are listed.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "cfr.h"
#include "cfw.h"
#include "cfftest.h"

using namespace velmotest;

static double now()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

static std::string readAll(const char *path)
{
    std::string d;
    if (FILE *f = fopen(path, "rb")) {
        char buf[65536];
        size_t k;
        while ((k = fread(buf, 1, sizeof buf, f)) > 0)
            d.append(buf, k);
        fclose(f);
    }
    return d;
}

// FreeType's outline of glyph g loaded with the flags, as text ("error N"
// when it does not load).
static std::string ftOutline(FT_Face f, FT_Long g, FT_Int32 load)
{
    if (FT_Error e = FT_Load_Glyph(f, (FT_UInt)g, load))
        return "error " + std::to_string(e);
    const FT_Outline &o = f->glyph->outline;
    std::string t = std::to_string(f->glyph->advance.x) + ":";
    for (int i = 0; i < o.n_points; i++)
        t += std::to_string(o.points[i].x) + "," + std::to_string(o.points[i].y) + "," + std::to_string(o.tags[i] & 3) +
             " ";
    for (int c = 0; c < o.n_contours; c++)
        t += "/" + std::to_string(o.contours[c]);
    return t;
}

static int compareFreeType(const char *pa, const char *pb)
{
    const std::string a = readAll(pa), b = readAll(pb);
    FT_Library lib;
    FT_Face fa, fb;
    if (FT_Init_FreeType(&lib) || FT_New_Memory_Face(lib, (const FT_Byte *)a.data(), (FT_Long)a.size(), 0, &fa) ||
        FT_New_Memory_Face(lib, (const FT_Byte *)b.data(), (FT_Long)b.size(), 0, &fb)) {
        fprintf(stderr, "FreeType does not open the tables\n");
        return 1;
    }
    // Unscaled, then hinted at three sizes.
    const struct {
        int px;
        FT_Int32 load;
    } ways[] = {{0, FT_LOAD_NO_SCALE}, {12, FT_LOAD_DEFAULT}, {17, FT_LOAD_DEFAULT}, {24, FT_LOAD_DEFAULT}};
    long loaded = 0, differ = 0;
    for (const auto &w : ways) {
        if (w.px) {
            FT_Set_Pixel_Sizes(fa, 0, (FT_UInt)w.px);
            FT_Set_Pixel_Sizes(fb, 0, (FT_UInt)w.px);
        }
        long here = 0;
        std::string listed;
        for (FT_Long g = 0; g < fa->num_glyphs || g < fb->num_glyphs; g++) {
            const std::string x = ftOutline(fa, g, w.load), y = ftOutline(fb, g, w.load);
            loaded += x.compare(0, 6, "error ") != 0;
            if (x != y && ++here <= 40)
                listed += " " + std::to_string(g);
        }
        if (here)
            fprintf(stderr, "%s: %ld glyphs differ:%s%s\n", w.px ? (std::to_string(w.px) + " px hinted").c_str() : "unscaled",
                    here, listed.c_str(), here > 40 ? " ..." : "");
        differ += here;
    }
    printf("FreeType: %ld glyph loads compared (unscaled, hinted at 12, 17 and 24 px), %ld differ\n", loaded, differ);
    FT_Done_Face(fa);
    FT_Done_Face(fb);
    FT_Done_FreeType(lib);
    return differ ? 1 : 0;
}

int main(int argc, char **argv)
{
    if (argc == 4 && std::string(argv[1]) == "--freetype")
        return compareFreeType(argv[2], argv[3]);
    if (argc < 2) {
        fprintf(stderr, "usage: bench_cffsubr FONT [FONTNUMBER [FLAGS [OUT.cff]]]\n");
        return 2;
    }
    const int fontNo = argc > 2 ? atoi(argv[2]) : 0;
    const int32_t flags = argc > 3 ? (int32_t)strtol(argv[3], nullptr, 0) : 0x71;
    const std::string cff = fontTable(argv[1], "CFF ", fontNo);
    if (cff.empty()) {
        fprintf(stderr, "no 'CFF ' table in %s\n", argv[1]);
        return 1;
    }
    double t0 = now();
    CffMemStreams in(cff), out;
    cfrCtx r = cfrNew(&in.mem, &in.cb, CFR_CHECK_ARGS);
    cfwCtx w = cfwNew(&out.mem, &out.cb, CFW_CHECK_ARGS);
    abfTopDict *top = nullptr;
    if (cfrBegFont(r, 0, 0, &top)) {
        fprintf(stderr, "cfrBegFont: %s\n", cfrLastErrStr(r));
        return 1;
    }
    int begun = cfwBegSet(w, flags);
    if (!begun)
        begun = cfwBegFont(w, nullptr);
    if (begun) {
        fprintf(stderr, "writer: %s\n", cfwErrStr(begun));
        return 1;
    }
    abfGlyphCallbacks cb = cfwGlyphCallbacks;
    cb.direct_ctx = w;
    if (cfrIterateGlyphs(r, &cb)) {
        fprintf(stderr, "cfrIterateGlyphs: %s\n", cfrLastErrStr(r));
        return 1;
    }
    double t1 = now();
    int e = cfwEndFont(w, top);
    if (!e)
        e = cfwEndSet(w);
    double t2 = now();
    if (e) {
        fprintf(stderr, "writer: %s\n", cfwErrStr(e));
        return 1;
    }
    printf("%s font %d: 'CFF ' %zu bytes read, %zu bytes written (flags 0x%x); read and glyphs %.1f ms, "
           "table %.1f ms\n",
           argv[1], fontNo, cff.size(), out.dst.data.size(), (unsigned)flags, (t1 - t0) * 1e3, (t2 - t1) * 1e3);
    cfrEndFont(r);
    cfrFree(r);
    cfwFree(w);
    if (argc > 4) {
        FILE *f = fopen(argv[4], "wb");
        if (!f || fwrite(out.dst.data.data(), 1, out.dst.data.size(), f) != out.dst.data.size() || fclose(f)) {
            fprintf(stderr, "cannot write %s\n", argv[4]);
            return 1;
        }
    }
    return 0;
}
