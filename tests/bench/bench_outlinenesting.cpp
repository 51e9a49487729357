// Benchmark: the nesting of many contours on the imports' roads, each at a
// whole and a half count, with the time of the half over that of the whole
// (near 0.5 where the work grows in proportion).
// - EPS (rwb_import_eps): 7,000 fills of one 10-unit square at one place
//   (coinciding), 7,000 squares each inside the one before (stacked), 4,000
//   squares at distinct places (far-flung; the import holds 5,000 contours
//   on one level).
// - SVG (rwb_import_svg): 7,000 squares at one place (coinciding), 7,000
//   squares each inside the one before (stacked), 7,000 squares at
//   distinct places (far-flung), whose contour header nests them; 12,000
//   small triangles, one of them with a coordinate of 290e9 (refused: no
//   font holds it).
// Goal: each import within 1 s.
#include <cstdio>
#include <string>

#include "benchtime.h"
#include "rwbdata.h"
#include "rwbeps.h"
#include "rwbsvg.h"
#include "testfonts.h"
#include "util_out.h"

using velmobench::nowMs;

namespace {

void silent(void *, const char *) {}

std::string coinciding(int N)
{
    return "%!PS\n1 1 " + std::to_string(N) + " { pop 0 0 moveto 10 0 lineto 10 10 lineto 0 10 lineto closepath fill } for\n";
}

std::string stacked(int N)
{
    return "%!PS\n0 1 " + std::to_string(N - 1) + " { /i exch def i 0.01 mul dup moveto 200 i 0.02 mul sub dup dup 0 "
           "rlineto 0 exch rlineto neg 0 rlineto closepath fill } for\n";
}

std::string farFlung(int N)
{
    return "%!PS\n0 1 " + std::to_string(N - 1) + " { dup 100 mod 2 mul exch 100 idiv 2 mul moveto 1 0 rlineto "
           "0 1 rlineto -1 0 rlineto closepath fill } for\n";
}

std::string svgPath(const std::string &D)
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 1000 1000\"><path d=\"" + D + "\"/></svg>\n";
}

std::string svgCoinciding(int N)
{
    std::string d;
    for (int i = 0; i < N; i++)
        d += "M0 0 L10 0 L10 10 L0 10 Z ";
    return svgPath(d);
}

std::string svgStacked(int N)
{
    std::string d;
    char b[96];
    for (int i = 0; i < N; i++) {
        const double lo = i * 0.1, hi = 2000 - i * 0.1;
        std::snprintf(b, sizeof b, "M%.1f %.1f L%.1f %.1f L%.1f %.1f L%.1f %.1f Z ", lo, lo, hi, lo, hi, hi, lo, hi);
        d += b;
    }
    return svgPath(d);
}

std::string svgFarFlung(int N)
{
    std::string d;
    char b[96];
    for (int i = 0; i < N; i++) {
        const int x = (i % 100) * 20, y = (i / 100) * 20;
        std::snprintf(b, sizeof b, "M%d %d L%d %d L%d %d L%d %d Z ", x, y, x + 10, y, x + 10, y + 10, x, y + 10);
        d += b;
    }
    return svgPath(d);
}

std::string triangles(int N)
{
    std::string d;
    for (int i = 0; i < N; i++) {
        const int x = (i % 100) * 10, y = (i / 100) * 10;
        char b[96];
        if (i == N / 2)
            std::snprintf(b, sizeof b, "M290e9 %d L%d %d L%d %d Z ", y, x + 3, y, x, y + 3);
        else
            std::snprintf(b, sizeof b, "M%d %d L%d %d L%d %d Z ", x, y, x + 3, y, x, y + 3);
        d += b;
    }
    return svgPath(d);
}

// The best time of a few imports of the file, its status.
double timeImport(const std::string &Path, bool Svg, int &Status)
{
    std::vector<double> t;
    for (int r = 0; r < velmobench::rounds(3); r++) {
        UtilOutputSink old = utilSetOutputSink({silent, nullptr});
        const double t0 = nowMs();
        rwb_data *b = Svg ? rwb_import_svg(Path.c_str()) : rwb_import_eps(Path.c_str(), 15000);
        t.push_back(nowMs() - t0);
        utilSetOutputSink(old);
        Status = b ? rwb_ista(b) : -1;
        rwb_free(&b);
    }
    return velmobench::best(t);
}

} // namespace

int main()
{
    const std::string dir = velmotest::tempDir();
    const int scale = velmobench::smoke() ? 10 : 1;
    const struct {
        const char *name;
        std::string (*text)(int);
        int whole;
        bool svg;
        int status; // the import's status: 0, or the refusal of a coordinate no font holds
    } cases[] = {
        {"EPS coinciding fills", coinciding, 7000 / scale, false, 0},
        {"EPS stacked fills", stacked, 7000 / scale, false, 0},
        {"EPS far-flung fills", farFlung, 4000 / scale, false, 0},
        {"SVG coinciding squares", svgCoinciding, 7000 / scale, true, 0},
        {"SVG stacked squares", svgStacked, 7000 / scale, true, 0},
        {"SVG far-flung squares", svgFarFlung, 7000 / scale, true, 0},
        {"SVG triangles, one huge", triangles, 12000 / scale, true, 1102},
    };
    int slow = 0;
    for (const auto &c : cases) {
        double ms[2];
        int status[2];
        for (int h = 0; h < 2; h++) {
            const int n = h ? c.whole : c.whole / 2;
            const std::string path = dir + "/nest" + std::to_string(n) + (c.svg ? ".svg" : ".eps");
            velmotest::writeFile(path, c.text(n));
            ms[h] = timeImport(path, c.svg, status[h]);
            if (status[h] != c.status)
                return velmobench::failed("%s, %d: the import gave status %d (%d expected)", c.name, n, status[h],
                                          c.status);
        }
        std::printf("%-26s %6d: %8.1f ms  %6d: %8.1f ms  half/whole %.2f\n", c.name, c.whole / 2, ms[0], c.whole,
                    ms[1], ms[1] > 0 ? ms[0] / ms[1] : 0.0);
        slow += ms[1] > 1000;
    }
    std::printf("outlinenesting: %d of %zu imports over 1 s (goal: none: %s)\n", slow, std::size(cases),
                velmobench::goalMark(slow == 0));
    return 0;
}
