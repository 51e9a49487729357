// Benchmark: the Sorven outline font files. All glyphs of FreeSerif.otf into
// a container (memory mode) and a .be record file and back; all 65,535 glyphs
// of NotoSansCJK-Regular.ttc font 0 into a .zb container in file mode and back.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "benchtime.h"
#include "benchcontainer.h"
#include "cff_funcs.h"
#include "fonttables.h"
#include "outlinefonts.h"
#include "rwbzzc.h"
#include "rwsfile.h"
#include "testfonts.h"
#include "ttglyfbridge.h"

using namespace velmotest;

namespace {

using Glyph = FontGlyph;
using velmobench::arrays;
using velmobench::container;

// Times two ways of storing outlines, each written, saved and read back in full. The container
// road comes from benchcontainer.h and runs on both fonts; the record file road is recordfile
// below and runs on FreeSerif alone. Both report a failure as a negative time, which main checks
// before it goes on or prints.
double now() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

double recordfile(const std::vector<Glyph> &gl, const std::string &path)
{
    double t0 = now();
    // The state behind rws_ is reset before the file is begun and again after the last read.
    rws_reset();
    integer lun = 9, st = 0, lbuf = 4000000, lkh = 60002, lbody = 70000, two = 2, three = 3, four = 4, five = 5;
    std::vector<shortint> buf((size_t)lbuf), kh((size_t)lkh), body((size_t)lbody);
    char bs[1] = {'s'};
    // The trailing arguments are the lengths of the character arguments, which the Fortran-style
    // calls take separately: here the path and the single character bs.
    rws_(&two, &lun, path.c_str(), buf.data(), &lbuf, bs, &st, (ftnlen)path.size(), 1);
    if (st)
        return -1;
    initth_(buf.data(), "bench", "BE", 5, 2);
    std::vector<int16_t> k;
    std::vector<float> x, y;
    float head[100];
    std::vector<int16_t> dummy(60002);
    for (size_t i = 0; i < gl.size(); ++i) {
        arrays(gl[i], (uint32_t)i + 1, head, dummy);
        k = gl[i].k;
        x = gl[i].x;
        y = gl[i].y;
        // Record numbers start at 1, and the capacity is one more than the point count: 40 points
        // give cap 41, with the arrays resized to match.
        integer n = (integer)i + 1, cap = (integer)k.size() + 1, nr = 0;
        k.resize((size_t)cap);
        x.resize((size_t)cap);
        y.resize((size_t)cap);
        rwbbe_("write", &lun, &n, bs, "be ", &nr, buf.data(), &lbuf, head, kh.data(), &lkh, body.data(), &lbody,
               k.data(), x.data(), y.data(), &cap, &st, 5, 1, 3);
        if (st)
            return -1;
    }
    // These three calls stand between the last write and the first read, in the order 3, 5, 4.
    for (integer *step : {&three, &five, &four}) {
        rws_(step, &lun, path.c_str(), buf.data(), &lbuf, bs, &st, (ftnlen)path.size(), 1);
        if (st)
            return -1;
    }
    // The reads do not know a glyph's size beforehand, so the arrays get one fixed capacity, the
    // same 30000 passed as cap.
    k.resize(30000);
    x.resize(30000);
    y.resize(30000);
    for (size_t i = 0; i < gl.size(); ++i) {
        integer n = (integer)i + 1, cap = 30000, nr = 0;
        // The blank pads the word to five characters, so the same length 5 fits as for "write".
        rwbbe_("read ", &lun, &n, bs, "be ", &nr, buf.data(), &lbuf, head, kh.data(), &lkh, body.data(), &lbody,
               k.data(), x.data(), y.data(), &cap, &st, 5, 1, 3);
        if (st)
            return -1;
    }
    rws_reset();
    return now() - t0;
}

} // namespace

int main()
{
    std::string dir = tempDir();
    std::vector<Glyph> serif = velmobench::sampled(cffGlyphs(fontPath("FreeSerif.otf")));
    std::vector<Glyph> cjk = velmobench::sampled(cffGlyphs(cjkFont0Otf(dir)));
    if (serif.empty() || cjk.empty())
        return velmobench::failed("no glyphs of FreeSerif.otf or of NotoSansCJK font 0 read");
    // A negative time is a failed write or read: the run fails.
    const double t1 = container(serif, dir + "/a.zb", 300000), t2 = t1 < 0 ? -1 : recordfile(serif, dir + "/a.be");
    // The record file is not tried once the container has failed, so a negative t1 is enough to
    // name the culprit.
    if (t1 < 0 || t2 < 0)
        return velmobench::failed("FreeSerif: the %s failed", t1 < 0 ? "container" : ".be record file");
    const double t3 = container(cjk, dir + "/cjk.zb", 0);
    if (t3 < 0)
        return velmobench::failed("NotoSansCJK font 0: the container failed");
    printf("FreeSerif: %zu glyphs\n", serif.size());
    printf("  container, memory mode, write + save + read back: %.3f s\n", t1);
    printf("  .be record file, write + save + read back:        %.3f s\n", t2);
    printf("NotoSansCJK font 0: %zu glyphs\n", cjk.size());
    printf("  container, file mode, write + save + read back:   %.3f s\n", t3);
    return 0;
}
