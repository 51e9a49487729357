// Benchmark: a Level 1 EPS of about 1 MB made from real glyph outlines
// (fontTools' pen over FreeSerif.otf and NotoSansCJK-Regular.ttc: moveto,
// lineto, curveto, closepath, fill, gsave and grestore, each glyph under a
// translate and a scale) run through PS_Execute in import mode, with a
// recording fill that walks every path as the EPS import does. Runs
// alternate in pairs with the default fill (which only discards the path),
// so that the fill's own cost shows. Goals: under 0.3 s with the recording
// fill; the zone maximum and the process's peak memory under 50 MB.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/resource.h>
#include <vector>

#include "benchtime.h"
#include "ps_dict.h"
#include "ps_exec.h"
#include "ps_file.h"
#include "ps_gstate.h"
#include "ps_init.h"
#include "ps_pathop.h"
#include "ps_stack.h"
#include "testfonts.h"
#include "util_out.h"
#include "vm_util.h"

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
    def _moveTo(self, p): self.out.append('%g %g moveto' % p)
    def _lineTo(self, p): self.out.append('%g %g lineto' % p)
    def _curveToOne(self, a, b, c): self.out.append('%g %g %g %g %g %g curveto' % (a + b + c))
    def _closePath(self): self.out.append('closepath')

out = ['%!PS-Adobe-3.0 EPSF-3.0', '%%BoundingBox: 0 0 612 792', '%%EndComments']
target = int(sys.argv[3])
fonts = [TTFont(sys.argv[1]), TTFont(sys.argv[2], fontNumber=0)]
size = 0
n = 0
while size < target:
    for f in fonts:
        gs = f.getGlyphSet()
        for name in f.getGlyphOrder()[1:400]:
            body = []
            gs[name].draw(PSPen(gs, body))
            if not body:
                continue
            lines = ['gsave', '%d %d translate 0.02 0.02 scale' % (36 + (n % 20) * 27, 36 + (n // 20 % 26) * 27)]
            lines += body + ['fill', 'grestore']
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

int64_t g_segments = 0;
double g_sum = 0;

// The EPS import's road: every record and segment read, then newpath.
PS_Item *recordingFill(PS_Environment *E)
{
    if (PS_Graphic_State *g = PS_Get_Current_GState(E)) {
        for (PS_Path *p = g->Path; p; p = p->Link)
            for (PS_Segment *s = p->Contour; s; s = s->Link) {
                g_segments++;
                g_sum += s->Xm + s->Ym;
            }
    }
    return PS_Function_newpath(E);
}

double runOnce(const std::string &Path, bool Recording, int64_t &Peak)
{
    PS_Environment *e = nullptr;
    PS_Init(e, Varying("/nonexistent-velmo-bench/PS_SETUP.PS"), Varying(""));
    if (Recording) {
        PS_Item *err = PS_Redefine_Function(e, Varying("fill"), recordingFill);
        PS_Deaccess_Item(e, err);
    }
    PS_Set_Import_File(e, Varying(Path.c_str()));
    int64_t zoneBefore = Max_Memory_Size = Memory_Size;
    double t0 = nowMs();
    PS_Load_File(e, Varying(Path.c_str()));
    double t = nowMs() - t0;
    Peak = std::max(Peak, Max_Memory_Size - zoneBefore);
    if (e->PS_Last_Error.Length() || PS_Stack_Length(e->PS_Oper_Stack) != 0) {
        fprintf(stderr, "the document ended with error '%s' and %d operands\n",
                e->PS_Last_Error.Length() ? e->PS_Last_Error.Body() : "", PS_Stack_Length(e->PS_Oper_Stack));
        exit(1);
    }
    PS_Delete(e);
    return t;
}
} // namespace

int main(int argc, char **argv)
{
    int pairs = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    std::string dir = velmotest::tempDir();
    std::string py = dir + "/eps.py", eps = dir + "/glyphs.eps";
    velmotest::writeFile(py, script);
    std::string cmd = velmotest::fontToolsPython() + " " + py + " " + velmotest::fontPath("FreeSerif.otf") + " " +
                      velmotest::fontPath("NotoSansCJK-Regular.ttc") + " 1000000 > " + eps;
    if (velmotest::runCommand(cmd) != 0) {
        fprintf(stderr, "could not write the EPS: %s\n", cmd.c_str());
        return 1;
    }
    size_t bytes = velmotest::readFile(eps).size();
    UtilOutputSink old = utilSetOutputSink({silent, nullptr});
    std::vector<double> recording, plain;
    int64_t zone = 0;
    for (int r = 0; r < pairs; r++) {
        g_segments = 0;
        recording.push_back(runOnce(eps, true, zone));
        plain.push_back(runOnce(eps, false, zone));
    }
    utilSetOutputSink(old);
    struct rusage ru;
    getrusage(RUSAGE_SELF, &ru);
    if (g_segments == 0)
        return velmobench::failed("psgraphics: the document filled no segment");
    printf("psgraphics: %zu bytes, %lld segments filled; best of %d pairs: recording fill %.1f ms (goal 300: %s), "
           "default fill %.1f ms; zone maximum %.1f MB, process peak %.1f MB (goal 50 each: %s)\n",
           bytes, static_cast<long long>(g_segments), pairs, best(recording),
           velmobench::goalMark(best(recording) < 300), best(plain), zone / 1048576.0, ru.ru_maxrss / 1024.0,
           velmobench::goalMark(zone < 50 * 1048576 && ru.ru_maxrss < 50 * 1024));
    return g_sum == 12345.678 ? 2 : 0; // keeps the walk
}
