// Benchmark: the glyph store autohinting unhinted copies of DejaVuSans.ttf
// and of FreeSans.otf made quadratic ('glyf' with TrueType programs that
// call the autohinter's functions, as a save of a font without 'fpgm'
// writes them) and of FreeSerif.otf ('CFF ' with Type 1 hints) under the
// autohint write flag; the store's lines go to /dev/null.  The written
// 'glyf', 'loca' and font program get a digest (the same before and after a
// change: the same instructions, byte for byte).  Where ttfautohint is installed, its whole run over the same
// unhinted DejaVuSans.ttf and over a large TrueType CJK face (benchcjktt.h,
// not in the smoke run) goes in turn with ours, three pairs each, each
// pair's ratio printed (goal at most 1.0), with the two 'glyf' sizes and
// those with the font programs.
// Times are processor seconds (user and system).
#include <algorithm>
#include <ctime>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sstream>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

#include "benchcjktt.h"
#include "benchtime.h"
#include "fonttables.h"
#include "sfntbytes.h"
#include "testfonts.h"
#include "ttfuncautoh.h"
#include "ugl.h"

using namespace velmotest;

// Processor seconds of this process (the machine is shared: wall time
// swings with the other load, processor time far less).
static double now()
{
    timespec t;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return (double)t.tv_sec + t.tv_nsec * 1e-9;
}

// Processor seconds of the waited-for children so far.
static double children()
{
    rusage u;
    getrusage(RUSAGE_CHILDREN, &u);
    return (double)u.ru_utime.tv_sec + u.ru_utime.tv_usec * 1e-6 + (double)u.ru_stime.tv_sec +
           u.ru_stime.tv_usec * 1e-6;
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
    for (int i = 0; i < 11; ++i)
        if (!(in >> keys[i]))
            keys[i] = -1;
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

static uint64_t digest(const uint8_t *p, uint32_t n, uint64_t h = 14695981039346656037ull)
{
    for (uint32_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
    return h;
}

struct GlyfRun {
    double sec = 0;
    uint32_t glyphs = 0, bytes = 0, fpgm = 0;
    int32_t status = 0;
    // What failed, where status is not 0.
    std::string failure;
    uint64_t digest = 0;
};

static GlyfRun glyfRun(const std::string &path)
{
    GlyfRun r;
    auto t = fontTables(path);
    const std::string &glyf = t["glyf"], &loca = t["loca"], &head = t["head"], &hmtx = t["hmtx"];
    // A missing, damaged or cut file, or a font without TrueType outlines,
    // is no run to time.
    if (glyf.empty() || loca.empty() || head.size() < 54 || hmtx.empty()) {
        r.status = -1;
        r.failure = path + ": no TrueType outlines read (a missing, damaged or cut file, or another font)";
        return r;
    }
    UGL *s = nullptr;
    r.status = uglExtIntGlyfData((const uint8_t *)glyf.data(), (uint32_t)glyf.size(), (const uint8_t *)loca.data(),
                                 (uint32_t)loca.size(), (int16_t)be16(head, 50), be16(head, 18), &s);
    if (r.status == 0)
        r.status = uglLoadExtHVmtx(s, (const uint8_t *)hmtx.data(), (uint32_t)hmtx.size(), nullptr, 0);
    if (r.status != 0) {
        r.failure = path + ": its outlines do not read (status " + std::to_string(r.status) + ")";
        uglFree(&s);
        return r;
    }
    params(s, path);
    // As the save of a font without a font program: the glyph programs call
    // the autohinter's functions from id 0, which the new 'fpgm' defines.
    uglSetAutohintFunctions(s, 0);
    uint8_t *g = nullptr, *l = nullptr;
    uint32_t gl = 0, ll = 0;
    int16_t f = 0;
    uint16_t u = 0;
    r.sec = quiet([&] { r.status = uglWriteGlyfData(s, 0, nullptr, 2, &g, &gl, &l, &ll, &f, &u); });
    if (r.status != 0)
        r.failure = path + ": the autohinted 'glyf' is not written (status " + std::to_string(r.status) + ")";
    r.glyphs = uglNumberOfGlyphEntries(s);
    r.bytes = gl;
    std::string fpgm;
    if (uglAutohintFunctionsCalled(s)) {
        fpgm.resize(SfntAutohFunctions(0, nullptr));
        SfntAutohFunctions(0, (uint8_t *)&fpgm[0]);
    }
    r.fpgm = (uint32_t)fpgm.size();
    r.digest = digest((const uint8_t *)fpgm.data(), r.fpgm, digest(l, ll, digest(g, gl)));
    free(g);
    free(l);
    uglFree(&s);
    return r;
}

static double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0. : v[v.size() / 2];
}



// Our autohinting of the unhinted TrueType font at path and, where
// ttfautohint is installed (not in the smoke run), ttfautohint's whole run
// over the same font in turn, pairs times, each pair's ratio printed, with
// our 'glyf' against the one ttfautohint writes. 1 when ours or the peer's
// failed (no time and no ratio printed of it), else 0.
static int againstTtfautohint(const std::string &path, const char *label, int pairs)
{
    const bool peer = !velmobench::smoke() && runCommand("command -v ttfautohint > /dev/null 2>&1") == 0;
    const std::string out = tempDir() + "/ttfautohint-out.ttf";
    std::vector<double> ours, theirs, ratios;
    GlyfRun r;
    for (int pair = 0; pair < (peer ? velmobench::rounds(pairs) : 1); ++pair) {
        r = glyfRun(path);
        if (r.status != 0)
            return velmobench::failed("%s: %s", label, r.failure.c_str());
        ours.push_back(r.sec);
        if (!peer)
            break;
        double t0 = children();
        int st = runCommand("ttfautohint '" + path + "' '" + out + "' > /dev/null 2>&1");
        double t = children() - t0;
        if (st != 0 || !(t > 0))
            return velmobench::failed("%s: ttfautohint failed (status %d)", label, st);
        theirs.push_back(t);
        ratios.push_back(r.sec / t);
    }
    size_t theirGlyf = 0, theirFpgm = 0, theirFont = 0;
    if (!ratios.empty()) {
        theirGlyf = fontTable(out, "glyf").size();
        theirFpgm = fontTable(out, "fpgm").size();
        theirFont = readFile(out).size();
        if (theirGlyf == 0)
            return velmobench::failed("%s: ttfautohint wrote no font", label);
    }
    printf("%s, %u glyphs autohinted and written ('glyf' %u bytes, 'fpgm' %u, digest %016" PRIx64 "): %.2f s\n",
           label, r.glyphs, r.bytes, r.fpgm, r.digest, median(ours));
    if (!ratios.empty()) {
        printf("  ttfautohint's whole run: %.2f s; ours/ttfautohint, %zu pairs: %s (goal at most 1.0: %s); 'glyf' %u "
               "bytes against ttfautohint's %zu (%.2f times), with the font programs %u against %zu (%.2f times; "
               "its whole font %zu bytes)\n",
               median(theirs), ratios.size(), velmobench::pairRatios(ratios).c_str(),
               velmobench::goalMark(median(ratios) <= 1.0), r.bytes, theirGlyf,
               theirGlyf ? double(r.bytes) / double(theirGlyf) : 0.0, r.bytes + r.fpgm, theirGlyf + theirFpgm,
               theirGlyf ? double(r.bytes + r.fpgm) / double(theirGlyf + theirFpgm) : 0.0, theirFont);
    } else if (!peer) {
        printf("  ttfautohint not installed or the smoke run: our figure only\n");
    }
    fflush(stdout);
    return 0;
}

int main(int argc, char **argv)
{
    // "--ours N [FONT]": our run alone over DejaVuSans.ttf unhinted (or an
    // unhinted TrueType FONT), N times, for a profiler.
    if (argc > 2 && std::string(argv[1]) == "--ours") {
        const std::string font = argc > 3 ? std::string(argv[3]) : unhinted("DejaVuSans.ttf");
        if (font.empty())
            return velmobench::failed("fontTools made no unhinted copy of DejaVuSans.ttf");
        for (int i = atoi(argv[2]); i > 0; i--) {
            GlyfRun r = glyfRun(font);
            if (r.status != 0)
                return velmobench::failed("%s", r.failure.c_str());
            printf("%u glyphs, digest %016" PRIx64 ": %.3f s\n", r.glyphs, r.digest, r.sec);
        }
        return 0;
    }
    // A timed write that failed fails the run, and so does an input that
    // fontTools did not make.
    int failed = 0;
    const std::string dv = unhinted("DejaVuSans.ttf");
    if (dv.empty())
        return velmobench::failed("fontTools made no unhinted copy of DejaVuSans.ttf");
    failed += againstTtfautohint(dv, "DejaVuSans.ttf unhinted", 3);
    // The large TrueType CJK face (benchcjktt.h; left out of the smoke run,
    // whose sanitizers make it minutes).
    const std::string cjk = velmobench::smoke() ? std::string() : velmobench::cjkTrueTypeFont();
    if (!velmobench::smoke() && cjk.empty())
        return velmobench::failed("fontTools could not make the TrueType CJK font");
    if (!cjk.empty())
        failed += againstTtfautohint(cjk, "NotoSansCJK font 0 made TrueType (44,960 glyphs)", 3);
    // FreeSans is installed in its CFF form: a quadratic TrueType copy (left
    // out of the smoke run: fontTools' conversion is most of its time).
    std::string fsans = tempDir() + "/FreeSans.ttf";
    if (!velmobench::smoke()) {
        if (runCommand(fontToolsPython() + " '" + std::string(VELMO_BENCH_SOURCE) + "/quadratic_copy.py' '" +
                       fontPath("FreeSans.otf") + "' '" + fsans + "' > /dev/null 2>&1") != 0)
            return velmobench::failed("fontTools made no quadratic copy of FreeSans.otf");
        GlyfRun r = glyfRun(fsans);
        if (r.status != 0)
            return velmobench::failed("FreeSans.otf made quadratic: %s", r.failure.c_str());
        printf("FreeSans.otf made quadratic, %u glyphs autohinted and written ('glyf' %u bytes, digest %016" PRIx64
               "): %.2f s\n",
               r.glyphs, r.bytes, r.digest, r.sec);
        fflush(stdout);
    }
    std::string fs = unhinted("FreeSerif.otf");
    if (fs.empty())
        return velmobench::failed("fontTools made no unhinted copy of FreeSerif.otf");
    std::string cff = fontTable(fs, "CFF ");
    UGL *s = nullptr;
    if (int32_t st = cff.empty() ? -1 : uglExtIntCff((const uint8_t *)cff.data(), (uint32_t)cff.size(), &s))
        return velmobench::failed("FreeSerif.otf unhinted: its 'CFF ' does not read (status %d)", st);
    params(s, fs);
    uint8_t *out = nullptr;
    uint32_t len = 0;
    int32_t st = 0;
    double sec = quiet([&] { st = uglWriteCff(s, 0, nullptr, 2, &out, &len); });
    uint32_t n = uglNumberOfGlyphEntries(s);
    free(out);
    uglFree(&s);
    if (st != 0 || len == 0)
        return velmobench::failed("FreeSerif.otf unhinted: the autohinted 'CFF ' is not written (status %d)", st);
    printf("FreeSerif.otf unhinted, %u glyphs with Type 1 autohinting written: %.2f s, %.2f ms a glyph\n", n, sec,
           n ? sec * 1000 / n : 0);
    return failed ? 1 : 0;
}
