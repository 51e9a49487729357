// Benchmark: our PostScript interpreter against Ghostscript on the same EPS
// files: the 1 MB benchmark EPS (benchepsfile.h), two drawings as drawing
// programs write them (written here: a prologue of short procedures, then
// many filled and stroked shapes of curves in colours, saved and restored
// states, dashes, a clip; and a chart of many stroked polylines over filled
// bars), the two illustrations of a few hundred paths that the import's
// tests compare with Ghostscript's paint (tests/common/epsdrawings.h: curves
// in a dozen colours filled and stroked from the back to the front, white
// among them; gray polygons with white over black, a clip and a frame) and
// the pen-output EPS files of the tests (tests/tools/glyph_eps.py over
// glyphs of DejaVu Sans, FreeSerif and Noto Sans CJK). For each file, the
// medians of the measures of
//   language     the file run in an environment made before the clock starts,
//                fill, eofill and stroke doing newpath: the language and its
//                paths alone, as Ghostscript's null device keeps no paint,
//   interpreter  the same with the import's painting hooks installed (each
//                paint operation's region built and united, import mode),
//   import       rwb_import_eps, as the glyph editor calls it,
//   gs           gs -dNODISPLAY running the file, timed inside Ghostscript
//                (realtime around "save (file) run restore" repeated),
//   gs 144 dpi   the same with Ghostscript painting the page in gray at
//                144 dpi (the drawings and illustrations only),
// each the same number of runs of the file a measure (a drawing: ours as
// often as 400 ms of its imports allow, Ghostscript's as often as 400 ms of
// its runs). Ghostscript's clock steps by a millisecond: one measure runs
// the file often enough to take some 400 ms (the 1 MB file 40 times), so
// that its step is 0.25 % of the measure; ours runs it as often, so that
// both clocks see the file's later runs as well as its first. The measures
// come in pairs, ours then Ghostscript's, and each pair gives its ratio:
// the machine's drift between pairs leaves them be.
// Goals: the interpreter with its regions and the import each <= 1.5 x gs
// on the 1 MB file (the interpreter's was 1.0 before fills became regions);
// the drawings' language alone <= 1.5 x gs (a device that keeps no paint
// does a small part of what their regions do); the illustrations' import
// <= 3 x Ghostscript's 144 dpi painting. A goal missed is marked in
// the output; a step that fails prints no figure and ends the run with
// status 1. Arguments: the pairs (5), then EPS files to measure instead of
// the ones written.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "benchepsfile.h"
#include "benchtime.h"
#include "epsdrawings.h"
#include "epsmain.h"
#include "ps_dict.h"
#include "ps_exec.h"
#include "ps_file.h"
#include "ps_init.h"
#include "ps_pathop.h"
#include "ps_stack.h"
#include "ps_to_be.h"
#include "rwbdata.h"
#include "rwbeps.h"
#include "testfonts.h"
#include "util_out.h"

using velmobench::nowMs;

namespace {

void silent(void *, const char *) {}

// The error a run of ours ended on.
std::string runError;

// Runs the file Reps times in an environment made beforehand, with the
// import's painting hooks where Paint says so, else with paint dropped: the
// milliseconds of the runs, -1 when a run ended on an error (runError).
double interpreter(const std::string &File, int Reps, bool Paint)
{
    PS_Environment *e = nullptr;
    PS_Init(e, Varying(""), Varying(""));
    if (!e)
        return -1;
    PS_Set_Import_File(e, Varying(File.c_str()));
    if (PS_Push_Dict(e, e->PS_System_Dict)) {
        PS_Item *err = PS_Redefine_Function(e, Varying("fill"), Paint ? PS_To_BE_Color_Fill : PS_Function_newpath);
        PS_Deaccess_Item(e, err);
        err = PS_Redefine_Function(e, Varying("stroke"), Paint ? PS_To_BE_Color_Stroke_LW : PS_Function_newpath);
        PS_Deaccess_Item(e, err);
        err = PS_Redefine_Function(e, Varying("eofill"), Paint ? PS_To_BE_Color_Eofill : PS_Function_newpath);
        PS_Deaccess_Item(e, err);
        PS_Item *d = PS_Pop_Dict(e);
        PS_Deaccess_Item(e, d);
    }
    const std::string text = "/tmpuser 200 dict def tmpuser begin (" + File + ") run end";
    double total = 0;
    bool failed = false;
    for (int r = 0; r < Reps && !failed; r++) {
        PS_Converter_Set_Limit(PS_BE_Converter(), 29999);
        PS_Item *s = PS_Create_String_Const(e, Varying(text.c_str()));
        s->Attribute = PS_Attr_Executable;
        const double t0 = nowMs();
        PS_Push_Exec(e, s);
        PS_Execute(e);
        total += nowMs() - t0;
        failed = e->PS_Abort_Error.Length() || e->PS_Last_Error.Length();
        if (failed)
            runError = e->PS_Abort_Error.Length() ? e->PS_Abort_Error.Body() : e->PS_Last_Error.Body();
        PS_Reset(e);
        TGF_Dispose_Sign_Chain(e->Postscript_Color_Signs, 0);
        PS_Converter_Set_Limit(PS_BE_Converter(), 0);
    }
    PS_Delete(e);
    return failed ? -1 : total;
}

// The milliseconds of Reps imports of the file, -1 when one was refused
// (runError its status).
double import(const std::string &File, int Reps)
{
    double total = 0;
    for (int r = 0; r < Reps; r++) {
        const double t0 = nowMs();
        rwb_data *b = rwb_import_eps(File.c_str(), 15000);
        total += nowMs() - t0;
        const bool refused = !b || rwb_ista(b) != 0;
        if (refused)
            runError = "status " + std::to_string(b ? rwb_ista(b) : -1);
        rwb_free(&b);
        if (refused)
            return -1;
    }
    return total;
}

// Ghostscript's milliseconds for Reps runs of the file, the best of Runs
// measures in one process, on its null device, or painting the page in gray
// at Dpi where that is not 0; -1 when Ghostscript failed or printed no time.
// One run before the clock starts loads what Ghostscript loads once (a CMYK
// colour's profiles took 25 ms of the first run of an illustration whose
// runs take 2 ms).
double ghostscript(const std::string &File, int Reps, int Runs, int Dpi = 0);

// The median of the values.
double median(std::vector<double> V)
{
    if (V.empty())
        return 0;
    std::sort(V.begin(), V.end());
    return V.size() % 2 ? V[V.size() / 2] : (V[V.size() / 2 - 1] + V[V.size() / 2]) / 2;
}

std::string list(const std::vector<double> &V)
{
    std::string s;
    char b[32];
    for (double v : V) {
        std::snprintf(b, sizeof b, "%s%.3f", s.empty() ? "" : " ", v);
        s += b;
    }
    return s;
}
double ghostscript(const std::string &File, int Reps, int Runs, int Dpi)
{
    const std::string out = velmotest::tempDir() + "/gs.txt";
    char prog[512];
    std::snprintf(prog, sizeof prog,
                  "/F (%s) def /B 1e9 def save F run restore %d { realtime %d { save F run restore } repeat "
                  "realtime exch sub "
                  "dup B lt { /B exch def } { pop } ifelse } repeat B ==",
                  File.c_str(), Runs, Reps);
    const std::string device =
        Dpi ? "-dNOPAUSE -sDEVICE=pgmraw -r" + std::to_string(Dpi) + " -sOutputFile=/dev/null" : "-dNODISPLAY";
    const std::string cmd = "gs -q " + device + " -dSAFER -dBATCH --permit-file-read='" + File + "' -c '" + prog +
                            "' > '" + out + "' 2>/dev/null";
    if (std::system(cmd.c_str()) != 0)
        return -1;
    const std::string text = velmotest::readFile(out);
    const size_t nl = text.rfind('\n', text.size() >= 2 ? text.size() - 2 : 0);
    const char *last = text.c_str() + (nl == std::string::npos ? 0 : nl + 1);
    char *end = nullptr;
    const double ms = std::strtod(last, &end);
    return end != last && ms >= 0 && ms < 1e9 ? ms : -1;
}

// The drawings' numbers: 0 to Range - 1, the same on every machine.
struct Lcg {
    uint32_t Seed;
    int operator()(int Range)
    {
        Seed = Seed * 1103515245u + 12345u;
        return static_cast<int>((Seed >> 8) % static_cast<uint32_t>(Range));
    }
};

// A drawing as an illustration program writes one: its prologue, then
// Shapes closed shapes of four curves, each filled in a colour of its own
// inside gsave and grestore, every third also stroked in black, every
// seventh dashed; the last quarter inside a clip. 600 shapes are some
// 25,000 outline points, within the 30,000 an import holds.
std::string illustration(int Shapes)
{
    std::string t = "%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 500 500\n"
                    "/m {moveto} bind def /l {lineto} bind def /c {curveto} bind def /h {closepath} bind def\n"
                    "/f {fill} bind def /s {stroke} bind def /rg {setrgbcolor} bind def /w {setlinewidth} bind def\n"
                    "/q {gsave} bind def /Q {grestore} bind def /d {setdash} bind def\n";
    Lcg next{12345};
    char b[512];
    for (int i = 0; i < Shapes; i++) {
        if (i == 3 * Shapes / 4)
            t += "q 50 50 m 450 50 l 450 450 l 50 450 l h clip newpath\n";
        const int x = next(440) + 30, y = next(440) + 30, r = next(25) + 5;
        std::snprintf(b, sizeof b,
                      "q %.3f %.3f %.3f rg %d %d m %d %d %d %d %d %d c %d %d %d %d %d %d c %d %d %d %d %d %d c "
                      "%d %d %d %d %d %d c h f Q\n",
                      next(1000) / 1000.0, next(1000) / 1000.0, next(1000) / 1000.0, x + r, y, x + r, y + r / 2,
                      x + r / 2, y + r, x, y + r, x - r / 2, y + r, x - r, y + r / 2, x - r, y, x - r, y - r / 2,
                      x - r / 2, y - r, x, y - r, x + r / 2, y - r, x + r, y - r / 2, x + r, y);
        t += b;
        if (i % 3 == 0) {
            std::snprintf(b, sizeof b, "0 0 0 rg %.2f w %s%d %d m %d %d %d %d %d %d c %d %d l s%s\n",
                          0.25 + next(100) / 100.0, i % 7 == 0 ? "q [3 2] 0 d " : "", x - r, y - r, x - r / 2,
                          y + r, x + r / 2, y - r, x + r, y + r, x + r, y - r, i % 7 == 0 ? " Q" : "");
            t += b;
        }
    }
    t += "Q\nshowpage\n";
    return t;
}

// A chart: Bars filled bars, then Lines stroked polylines of twelve points
// over them in a few colours and widths.
std::string chart(int Bars, int Lines)
{
    std::string t = "%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 600 400\n"
                    "/M {moveto} def /L {lineto} def /S {stroke} def /F {fill} def\n";
    Lcg next{777};
    char b[128];
    for (int i = 0; i < Bars; i++) {
        const int x = 10 + i * 580 / Bars, h = 20 + next(300), w = std::max(1, 580 / Bars - 1);
        std::snprintf(b, sizeof b, "0.8 0.85 0.9 setrgbcolor %d 10 M %d 10 L %d %d L %d %d L closepath F\n", x,
                      x + w, x + w, 10 + h, x, 10 + h);
        t += b;
    }
    for (int i = 0; i < Lines; i++) {
        std::snprintf(b, sizeof b, "%.2f %.2f %.2f setrgbcolor %.2f setlinewidth ", (i % 5) / 5.0, (i % 3) / 3.0,
                      (i % 7) / 7.0, 0.3 + (i % 4) * 0.4);
        t += b;
        int y = 20 + next(360);
        for (int k = 0; k < 12; k++) {
            y = std::min(390, std::max(10, y + next(41) - 20));
            std::snprintf(b, sizeof b, "%d %d %s ", 10 + k * 52, y, k ? "L" : "M");
            t += b;
        }
        t += "S\n";
    }
    t += "showpage\n";
    return t;
}

} // namespace

int main(int argc, char **argv)
{
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    std::vector<std::string> files;
    size_t drawings = 0, illustrations = 0; // the files after the first that are drawings, then illustrations
    for (int i = 2; i < argc; i++)
        files.push_back(argv[i]);
    const std::string dir = velmotest::tempDir();
    if (files.empty()) {
        files.push_back(dir + "/glyphs.eps");
        if (!velmobench::writeBenchmarkEps(files.back()))
            return velmobench::failed("the benchmark's EPS file is not written");
        const std::pair<const char *, std::string> made[] = {
            {"illustration.eps", illustration(velmobench::smoke() ? 40 : 600)},
            {"chart.eps", chart(velmobench::smoke() ? 10 : 120, velmobench::smoke() ? 20 : 800)},
            {"layered.eps", velmotest::layeredIllustration()},
            {"grayfigure.eps", velmotest::grayFigureIllustration()}};
        for (const auto &m : made) {
            files.push_back(dir + "/" + m.first);
            if (!velmotest::writeFile(files.back(), m.second))
                return velmobench::failed("%s is not written", files.back().c_str());
        }
        drawings = 2;
        illustrations = 2;
        const struct {
            const char *font, *scale, *gids;
        } pens[] = {{"DejaVuSans.ttf", "0.3", "40 60 80 100 1400 2000"},
                    {"FreeSerif.otf", "0.6", "40 60 80 100 600 1500"},
                    {"NotoSansCJK-Regular.ttc", "0.6", "5000 20000 30000 45000"}};
        for (const auto &p : pens) {
            const std::string out = dir + "/" + p.font;
            const std::string cmd = velmotest::fontToolsPython() + " '" + VELMO_TEST_TOOLS + "/glyph_eps.py' '" +
                                    velmotest::fontPath(p.font) + "' 0 '" + out + "' " + p.scale + " " + p.gids +
                                    " > '" + dir + "/list.txt'";
            if (velmotest::runCommand(cmd) != 0)
                return velmobench::failed("the pen files are not written: %s", cmd.c_str());
            for (const char *g = p.gids; *g;) {
                const std::string gid(g, strcspn(g, " "));
                files.push_back(out + "/" + gid + ".eps");
                g += gid.size();
                while (*g == ' ')
                    g++;
            }
        }
    }
    UtilOutputSink old = utilSetOutputSink({silent, nullptr});
    double sumInterp = 0, sumImport = 0, sumGs = 0;
    // A step that failed (our run or import, or Ghostscript's) ends the
    // benchmark: its time would be no measure of the work.
    const auto failed = [&](const std::string &f, const char *step) {
        utilSetOutputSink(old);
        return velmobench::failed("%s on %s%s%s%s: no figures", step, f.c_str(), runError.empty() ? "" : " (",
                                  runError.c_str(), runError.empty() ? "" : ")");
    };
    struct Drawing {
        std::string name;
        double language, interpreter, import, gs, gs144; // medians, ms a run
        double languageRatio, interpreterRatio, importRatio144;
    };
    std::vector<Drawing> drawn, illustrated;
    std::vector<double> bigInterp, bigImport, bigLanguage;
    for (const std::string &f : files) {
        const size_t bytes = velmotest::readFile(f).size();
        const size_t at = static_cast<size_t>(&f - &files.front());
        const bool drawing = at >= 1 && at <= drawings + illustrations;
        // A measure, ours and Ghostscript's alike: some 400 ms of runs of
        // the file (about 10 ms a run of the 1 MB file, well under 1 ms of a
        // pen file; a drawing as often as one import of it allows), once in
        // the smoke run.
        int reps = velmobench::rounds(bytes < 100000 ? 400 : 40), gsReps = reps, gs144Reps = reps;
        if (drawing && reps > 1) {
            const double once = import(f, 1);
            if (once < 0)
                return failed(f, "the import");
            reps = std::max(1, std::min(reps, static_cast<int>(400 / std::max(once, 1.0))));
            // (Ghostscript runs a drawing many times faster: as often as
            // some 400 ms of its runs take, so that its clock's step stays
            // small beside the measure)
            for (int dpi : {0, 144}) {
                const double some = ghostscript(f, 20, 1, dpi);
                if (some < 0)
                    return failed(f, "Ghostscript");
                (dpi ? gs144Reps : gsReps) =
                    std::max(20, std::min(4000, static_cast<int>(8000 / std::max(some, 1.0))));
            }
        }
        std::vector<double> la, in, im, gs, g144, laRatio, inRatio, imRatio, im144Ratio;
        for (int r = 0; r < runs; r++) {
            const double tla = interpreter(f, reps, false), tin = interpreter(f, reps, true), tim = import(f, reps),
                         tgs = ghostscript(f, gsReps, 1), t144 = drawing ? ghostscript(f, gs144Reps, 1, 144) : 0;
            if (tla < 0)
                return failed(f, "the language run");
            if (tin < 0)
                return failed(f, "the interpreter");
            if (tim < 0)
                return failed(f, "the import");
            if (tgs < 0 || t144 < 0)
                return failed(f, "Ghostscript");
            la.push_back(tla / reps);
            in.push_back(tin / reps);
            im.push_back(tim / reps);
            gs.push_back(tgs / gsReps);
            g144.push_back(t144 / gs144Reps);
            if (gs.back() > 0) {
                laRatio.push_back(la.back() / gs.back());
                inRatio.push_back(in.back() / gs.back());
                imRatio.push_back(im.back() / gs.back());
            }
            if (g144.back() > 0)
                im144Ratio.push_back(im.back() / g144.back());
        }
        utilSetOutputSink(old);
        printf("%-60s %8zu bytes  language %8.3f ms  interpreter %8.3f ms  import %8.3f ms  gs %8.3f ms  "
               "%5.2f x  %5.2f x  %5.2f x\n",
               f.substr(f.size() > 60 ? f.size() - 60 : 0).c_str(), bytes, median(la), median(in), median(im),
               median(gs), median(laRatio), median(inRatio), median(imRatio));
        fflush(stdout);
        utilSetOutputSink({silent, nullptr});
        if (at == 0) {
            bigInterp = inRatio;
            bigImport = imRatio;
            bigLanguage = laRatio;
        } else if (drawing) {
            const size_t slash = f.rfind('/');
            const Drawing d{f.substr(slash == std::string::npos ? 0 : slash + 1),
                            median(la),
                            median(in),
                            median(im),
                            median(gs),
                            median(g144),
                            median(laRatio),
                            median(inRatio),
                            median(im144Ratio)};
            (at <= drawings ? drawn : illustrated).push_back(d);
        } else {
            sumInterp += median(in);
            sumImport += median(im);
            sumGs += median(gs);
        }
    }
    utilSetOutputSink(old);
    if (!bigInterp.empty()) {
        printf("epsvsgs: first file, pairs: interpreter / gs %s; import / gs %s\n", list(bigInterp).c_str(),
               list(bigImport).c_str());
        printf("epsvsgs: first file: language %.2f x gs, interpreter %.2f x gs (goal 1.5: %s), import %.2f x gs "
               "(goal 1.5: %s), medians of the pairs\n",
               median(bigLanguage), median(bigInterp), velmobench::goalMark(median(bigInterp) <= 1.5),
               median(bigImport), velmobench::goalMark(median(bigImport) <= 1.5));
    }
    for (const Drawing &d : drawn)
        printf("epsvsgs: drawing %s: interpreter with the regions %.2f x gs, the language alone "
               "%.2f x gs (goal 1.5: %s); import %.1f ms, %.2f x gs at 144 dpi (%.1f ms); medians of the pairs\n",
               d.name.c_str(), d.interpreterRatio, d.languageRatio, velmobench::goalMark(d.languageRatio <= 1.5),
               d.import, d.importRatio144, d.gs144);
    for (const Drawing &d : illustrated)
        printf("epsvsgs: illustration %s: import %.1f ms, %.2f x gs at 144 dpi (%.1f ms; goal 3: %s); "
               "interpreter with the regions %.1f ms, %.2f x gs (%.2f ms); medians of the pairs\n",
               d.name.c_str(), d.import, d.importRatio144, d.gs144, velmobench::goalMark(d.importRatio144 <= 3),
               d.interpreter, d.interpreterRatio, d.gs);
    if (sumGs > 0)
        printf("epsvsgs: the other files together: interpreter %.2f x gs, import %.2f x gs\n", sumInterp / sumGs,
               sumImport / sumGs);
    return 0;
}
