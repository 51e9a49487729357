// The benchmarks' 1 MB Level 1 EPS: fontTools' pen over FreeSerif.otf and
// NotoSansCJK-Regular.ttc (moveto, lineto, curveto, closepath, fill, each
// glyph under a translate and a scale) painting 27,000 outline points, the
// rest of the megabyte paths that are built and discarded (newpath). The
// glyphs' places repeat after 520 of them, so that later glyphs lie on
// earlier ones: the import unites them, into 28,390 points (the unions' cuts
// add points), under the 30,000 an import holds.
#pragma once

#include <string>

#include "testfonts.h"

namespace velmobench {

// Writes the EPS to Path; false (and a line on standard error) on failure.
inline bool writeBenchmarkEps(const std::string &Path)
{
    static const char *script = R"PY(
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
    const std::string py = Path + ".py";
    velmotest::writeFile(py, script);
    const std::string cmd = velmotest::fontToolsPython() + " " + py + " " + velmotest::fontPath("FreeSerif.otf") +
                            " " + velmotest::fontPath("NotoSansCJK-Regular.ttc") + " 1000000 27000 > " + Path;
    if (velmotest::runCommand(cmd) != 0) {
        fprintf(stderr, "could not write the EPS: %s\n", cmd.c_str());
        return false;
    }
    return true;
}

} // namespace velmobench
