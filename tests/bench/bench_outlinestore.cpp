// Benchmark: the Sorven outline font files. All glyphs of FreeSerif.otf into
// a container (memory mode) and a .be record file and back; all 65,535 glyphs
// of NotoSansCJK-Regular.ttc font 0 into a .zb container in file mode and back.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "cff_funcs.h"
#include "fonttables.h"
#include "outlinefonts.h"
#include "rwbzzc.h"
#include "rwsfile.h"
#include "testfonts.h"
#include "ttglyfbridge.h"

using namespace velmotest;

namespace {

double now() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

using Glyph = FontGlyph;

// Record-array form: header, contour header (one contour per start point).
void arrays(const Glyph &g, uint32_t name, float *head, std::vector<int16_t> &kh)
{
    memset(head, 0, sizeof(float) * 100);
    int32_t c = 0, cnt = 0;
    float x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    for (size_t i = 0; i < g.k.size(); ++i) {
        if (g.k[i] == 12 || i == 0) {
            if (i)
                kh[2 + 6 * (size_t)(c - 1) + 5] = (int16_t)cnt;
            ++c;
            cnt = 0;
            kh[2 + 6 * (size_t)(c - 1) + 2] = 1;
            kh[2 + 6 * (size_t)(c - 1) + 3] = 0;
            kh[2 + 6 * (size_t)(c - 1) + 4] = 0;
        }
        ++cnt;
        if (i == 0 || g.x[i] < x0) x0 = g.x[i];
        if (i == 0 || g.x[i] > x1) x1 = g.x[i];
        if (i == 0 || g.y[i] < y0) y0 = g.y[i];
        if (i == 0 || g.y[i] > y1) y1 = g.y[i];
    }
    if (c)
        kh[2 + 6 * (size_t)(c - 1) + 5] = (int16_t)cnt;
    kh[0] = (int16_t)((6 * c + 2) / 2048);
    kh[1] = (int16_t)((6 * c + 2) % 2048);
    head[2] = 3;
    head[3] = (float)name;
    head[5] = 12;
    head[6] = 1;
    head[7] = (float)g.k.size();
    head[8] = g.tw;
    head[9] = g.lsb;
    head[10] = x1 - x0;
    head[12] = x0;
    head[13] = x1;
    head[14] = y0;
    head[15] = y1;
    head[16] = 1;
}

double container(const std::vector<Glyph> &gl, const std::string &path, int32_t mem)
{
    double t0 = now();
    ZZ_TYPE *t = nullptr;
    int32_t fun = 2, st = 0;
    rwszzc_(&fun, &t, path.c_str(), &mem, &st);
    if (st)
        return -1;
    float head[100];
    std::vector<int16_t> kh(60002), k;
    std::vector<float> x, y;
    int32_t lkh = 60002, three = 3, one = 1, six = 6, four = 4;
    for (size_t i = 0; i < gl.size(); ++i) {
        arrays(gl[i], (uint32_t)i + 1, head, kh);
        k = gl[i].k;
        x = gl[i].x;
        y = gl[i].y;
        int32_t cap = (int32_t)k.size();
        uint32_t name = (uint32_t)i + 1;
        rwbzzc_(&three, &t, &name, head, kh.data(), &lkh, k.data(), x.data(), y.data(), &cap, &st);
        if (st)
            return -1;
    }
    rwszzc_(&three, &t, path.c_str(), &mem, &st);
    rwszzc_(&six, &t, path.c_str(), &mem, &st);
    int32_t zero = 0;
    rwszzc_(&four, &t, path.c_str(), &zero, &st);
    if (st)
        return -1;
    k.resize(30000);
    x.resize(30000);
    y.resize(30000);
    int32_t cap = 30000;
    for (size_t i = 0; i < gl.size(); ++i) {
        uint32_t name = (uint32_t)i + 1;
        rwbzzc_(&one, &t, &name, head, kh.data(), &lkh, k.data(), x.data(), y.data(), &cap, &st);
        if (st || head[7] != (float)gl[i].k.size())
            return -1;
    }
    rwszzc_(&six, &t, path.c_str(), &mem, &st);
    return now() - t0;
}

double recordfile(const std::vector<Glyph> &gl, const std::string &path)
{
    double t0 = now();
    rws_reset();
    integer lun = 9, st = 0, lbuf = 4000000, lkh = 60002, lbody = 70000, two = 2, three = 3, four = 4, five = 5;
    std::vector<shortint> buf((size_t)lbuf), kh((size_t)lkh), body((size_t)lbody);
    char bs[1] = {'s'};
    rws_(&two, &lun, path.c_str(), buf.data(), &lbuf, bs, &st, (ftnlen)path.size(), 1);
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
        integer n = (integer)i + 1, cap = (integer)k.size() + 1, nr = 0;
        k.resize((size_t)cap);
        x.resize((size_t)cap);
        y.resize((size_t)cap);
        rwbbe_("write", &lun, &n, bs, "be ", &nr, buf.data(), &lbuf, head, kh.data(), &lkh, body.data(), &lbody,
               k.data(), x.data(), y.data(), &cap, &st, 5, 1, 3);
        if (st)
            return -1;
    }
    rws_(&three, &lun, path.c_str(), buf.data(), &lbuf, bs, &st, (ftnlen)path.size(), 1);
    rws_(&five, &lun, path.c_str(), buf.data(), &lbuf, bs, &st, (ftnlen)path.size(), 1);
    rws_(&four, &lun, path.c_str(), buf.data(), &lbuf, bs, &st, (ftnlen)path.size(), 1);
    if (st)
        return -1;
    k.resize(30000);
    x.resize(30000);
    y.resize(30000);
    for (size_t i = 0; i < gl.size(); ++i) {
        integer n = (integer)i + 1, cap = 30000, nr = 0;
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
    std::vector<Glyph> serif = cffGlyphs(fontPath("FreeSerif.otf"));
    printf("FreeSerif: %zu glyphs\n", serif.size());
    printf("  container, memory mode, write + save + read back: %.3f s\n", container(serif, dir + "/a.zb", 300000));
    printf("  .be record file, write + save + read back:        %.3f s\n", recordfile(serif, dir + "/a.be"));
    std::vector<Glyph> cjk = cffGlyphs(cjkFont0Otf(dir));
    printf("NotoSansCJK font 0: %zu glyphs\n", cjk.size());
    printf("  container, file mode, write + save + read back:   %.3f s\n", container(cjk, dir + "/cjk.zb", 0));
    return 0;
}
