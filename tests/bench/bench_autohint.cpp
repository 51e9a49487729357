// Benchmark: the glyph store autohinting unhinted copies of DejaVuSans.ttf
// ('glyf' with TrueType programs) and FreeSerif.otf ('CFF ' with Type 1
// hints) under the autohint write flag; the store's lines go to /dev/null.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sstream>
#include <unistd.h>

#include "fonttables.h"
#include "sfntbytes.h"
#include "testfonts.h"
#include "ugl.h"

using namespace velmotest;

static double now()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

static std::string unhinted(const std::string &name)
{
    std::string out = tempDir() + "/unhinted-" + name;
    std::string cmd = fontToolsPython() + " -m fontTools.subset '" + fontPath(name) +
                      "' --glyphs='*' --retain-gids --no-hinting --notdef-outline --output-file='" + out +
                      "' > /dev/null 2>&1";
    return runCommand(cmd) == 0 ? out : std::string();
}

static void params(UGL *p, const std::string &path)
{
    std::string r = fontToolsEval(path, "' '.join(str(f.getGlyphID(f.getBestCmap()[ord(c)])) if ord(c) in "
                                        "f.getBestCmap() else '-1' for c in 'HOdbxoHO10p')");
    std::istringstream in(r);
    int32_t keys[11];
    for (int i = 0; i < 11; ++i) in >> keys[i];
    float h[11];
    uglEvalAutohintingGuidelines(p, 15000, keys, h);
    uglSetSimpleAutohintingParameters(p, 15000, 3, 10, 500, 15000);
}

// Runs f with standard output sent to /dev/null; the seconds it took.
template <class F> static double quiet(F f)
{
    fflush(stdout);
    int saved = dup(1), null = open("/dev/null", O_WRONLY);
    dup2(null, 1);
    double t0 = now();
    f();
    double t = now() - t0;
    fflush(stdout);
    dup2(saved, 1);
    close(saved);
    close(null);
    return t;
}

int main()
{
    std::string dv = unhinted("DejaVuSans.ttf");
    if (!dv.empty()) {
        auto t = fontTables(dv);
        const std::string &glyf = t["glyf"], &loca = t["loca"], &head = t["head"], &hmtx = t["hmtx"];
        UGL *s = nullptr;
        uglExtIntGlyfData((const uint8_t *)glyf.data(), (uint32_t)glyf.size(), (const uint8_t *)loca.data(),
                          (uint32_t)loca.size(), (int16_t)be16(head, 50), be16(head, 18), &s);
        uglLoadExtHVmtx(s, (const uint8_t *)hmtx.data(), (uint32_t)hmtx.size(), nullptr, 0);
        params(s, dv);
        uint8_t *g = nullptr, *l = nullptr;
        uint32_t gl = 0, ll = 0;
        int16_t f = 0;
        uint16_t u = 0;
        int32_t st = 0;
        double sec = quiet([&] { st = uglWriteGlyfData(s, 0, nullptr, 2, &g, &gl, &l, &ll, &f, &u); });
        printf("DejaVuSans.ttf unhinted, %u glyphs autohinted and written ('glyf' %u bytes, status %d): %.2f s\n",
               uglNumberOfGlyphEntries(s), gl, st, sec);
        free(g);
        free(l);
        uglFree(&s);
    }
    std::string fs = unhinted("FreeSerif.otf");
    if (!fs.empty()) {
        std::string cff = fontTable(fs, "CFF ");
        UGL *s = nullptr;
        uglExtIntCff((const uint8_t *)cff.data(), (uint32_t)cff.size(), &s);
        params(s, fs);
        uint8_t *out = nullptr;
        uint32_t len = 0;
        int32_t st = 0;
        double sec = quiet([&] { st = uglWriteCff(s, 0, nullptr, 2, &out, &len); });
        uint32_t n = uglNumberOfGlyphEntries(s);
        printf("FreeSerif.otf unhinted, %u glyphs with Type 1 autohinting written (status %d): %.2f s, %.2f ms a "
               "glyph\n",
               n, st, sec, n ? sec * 1000 / n : 0);
        free(out);
        uglFree(&s);
    }
    return 0;
}
