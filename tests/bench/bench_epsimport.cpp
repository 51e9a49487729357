// Benchmark: the EPS import of a 1 MB Level 1 EPS that paints just under
// 30,000 outline points (fontTools' pen over FreeSerif.otf and
// NotoSansCJK-Regular.ttc: moveto, lineto, curveto, closepath, fill, each
// glyph under a translate and a scale), the rest of the megabyte paths that
// are built and discarded (newpath). rwb_import_eps end to end: the
// interpreter, the Bezier converter, nesting, the point walk and the outline
// store's filing. Goal: under 0.5 s.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "benchtime.h"
#include "epsmain.h"
#include "rwbdata.h"
#include "rwbeps.h"
#include "testfonts.h"
#include "util_out.h"

using velmobench::best;
using velmobench::nowMs;

namespace {
void silent(void *, const char *) {}

const char *script = R"PY(
import sys
from fontTools.ttLib import TTFont
from fontTools.pens.basePen import BasePen

class PSPen(BasePen):
    def __init__(self, gs, out):
        BasePen.__init__(self, gs)
        self.out = out
        self.points = 0
    def _moveTo(self, p):
        self.out.append('%g %g moveto' % p)
        self.points += 1
    def _lineTo(self, p):
        self.out.append('%g %g lineto' % p)
        self.points += 1
    def _curveToOne(self, a, b, c):
        self.out.append('%g %g %g %g %g %g curveto' % (a + b + c))
        self.points += 3
    def _closePath(self):
        self.out.append('closepath')
        self.points += 1

out = ['%!PS-Adobe-3.0 EPSF-3.0', '%%BoundingBox: 0 0 612 792', '%%EndComments']
target, painted = int(sys.argv[3]), int(sys.argv[4])
fonts = [TTFont(sys.argv[1]), TTFont(sys.argv[2], fontNumber=0)]
size = points = n = 0
while size < target:
    for f in fonts:
        gs = f.getGlyphSet()
        for name in f.getGlyphOrder()[1:400]:
            body = []
            pen = PSPen(gs, body)
            gs[name].draw(pen)
            if not body:
                continue
            paint = points + pen.points < painted
            if paint:
                points += pen.points
            lines = ['gsave', '%d %d translate 0.02 0.02 scale' % (36 + (n % 20) * 27, 36 + (n // 20 % 26) * 27)]
            lines += body + ['fill' if paint else 'newpath', 'grestore']
            text = '\n'.join(lines)
            out.append(text)
            size += len(text) + 1
            n += 1
            if size >= target:
                break
        if size >= target:
            break
out.append('showpage')
sys.stdout.write('\n'.join(out) + '\n')
)PY";
} // namespace

int main(int argc, char **argv)
{
    const int runs = argc > 1 ? atoi(argv[1]) : 5;
    const std::string dir = velmotest::tempDir();
    const std::string py = dir + "/eps.py", eps = dir + "/glyphs.eps";
    velmotest::writeFile(py, script);
    const std::string cmd = velmotest::fontToolsPython() + " " + py + " " + velmotest::fontPath("FreeSerif.otf") +
                            " " + velmotest::fontPath("NotoSansCJK-Regular.ttc") + " 1000000 29900 > " + eps;
    if (velmotest::runCommand(cmd) != 0) {
        fprintf(stderr, "could not write the EPS: %s\n", cmd.c_str());
        return 1;
    }
    const size_t bytes = velmotest::readFile(eps).size();
    UtilOutputSink old = utilSetOutputSink({silent, nullptr});
    std::vector<double> times;
    int32_t points = 0, status = 0;
    for (int r = 0; r < runs; r++) {
        const double t0 = nowMs();
        rwb_data *b = rwb_import_eps(eps.c_str(), 15000);
        times.push_back(nowMs() - t0);
        status = rwb_ista(b);
        points = rwb_zqtot(b);
        rwb_free(&b);
    }
    utilSetOutputSink(old);
    printf("epsimport: %zu bytes, %d points imported (status %d, %lld operations of the budget); best of %d: %.1f ms "
           "(goal 500)\n",
           bytes, points, status, static_cast<long long>(eps2be_operations()), runs, best(times));
    return status ? 1 : 0;
}
