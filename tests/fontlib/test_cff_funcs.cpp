// CFF glyph reader: BE outlines of FreeSerif against the kit's own paths,
// names, headers, kinds, and the fatal-error road.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

#include "cff_funcs.h"
#include "cfr.h"
#include "cfftest.h"
#include "sfntbytes.h"
#include "testfonts.h"
#include "zqkern.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_cff_funcs {

using namespace velmotest;

namespace {

std::vector<std::string> g_messages;

int32_t collect(int32_t code, const char *text)
{
    EXPECT_EQ(code, 0);
    g_messages.push_back(text);
    return 0;
}

bool said(const std::string &prefix)
{
    for (const auto &m : g_messages)
        if (m.compare(0, prefix.size(), prefix) == 0)
            return true;
    return false;
}

struct Be {
    std::vector<int16_t> k;
    std::vector<float> x, y;
};

// The BE outline the reader should build from a kit path: labels 12, 13,
// 14/14/15; contours of fewer than 3 points dropped; each contour closed on
// its first point; shifted so that the smallest x is 0.
Be expected(const RecGlyph &g, float *xminOut)
{
    Be be;
    size_t start = 0;
    bool open = false;
    auto close = [&]() {
        if (!open)
            return;
        if (be.k.size() - start < 3) {
            be.k.resize(start);
            be.x.resize(start);
            be.y.resize(start);
        } else if (be.x.back() != be.x[start] || be.y.back() != be.y[start]) {
            be.k.push_back(13);
            be.x.push_back(be.x[start]);
            be.y.push_back(be.y[start]);
        }
        open = false;
    };
    size_t p = 0;
    for (char op : g.ops) {
        int n = op == 'C' ? 3 : 1;
        if (op == 'M') {
            close();
            start = be.k.size();
            open = true;
        }
        for (int i = 0; i < n; i++) {
            be.k.push_back(op == 'M' ? 12 : op == 'L' ? 13 : i < 2 ? 14 : 15);
            be.x.push_back((float)g.pts[p]);
            be.y.push_back((float)g.pts[p + 1]);
            p += 2;
        }
    }
    close();
    float xmin = 0;
    for (size_t i = 0; i < be.x.size(); i++)
        if (i == 0 || be.x[i] < xmin)
            xmin = be.x[i];
    for (float &v : be.x)
        v -= xmin;
    *xminOut = be.x.empty() ? 0 : xmin;
    return be;
}

// The kit's own paths of every glyph of a font's 'CFF ' table.
GlyphRecorder kitGlyphs(const std::string &path)
{
    GlyphRecorder rec;
    CffMemStreams s(fontTable(path, "CFF "));
    cfrCtx r = cfrNew(&s.mem, &s.cb, CFR_CHECK_ARGS);
    abfTopDict *top;
    EXPECT_EQ(cfrBegFont(r, 0, 0, &top), 0);
    EXPECT_EQ(cfrIterateGlyphs(r, &rec.cb), 0);
    cfrEndFont(r);
    cfrFree(r);
    return rec;
}

// Loads every glyph through the glyph functions and compares it with the
// kit's path (points, width, side bearing, header, name); the number of
// glyphs that differ, the first few reported.
int glyphsDifferingFromTheKit(cffuncCtx *pc, const GlyphRecorder &rec)
{
    int bad = 0;
    for (auto &kv : rec.glyphs) {
        uint32_t g = kv.first;
        EXPECT_EQ(cff_save_as_bezq_font_tl(pc, g), 0) << g;
        float xmin;
        Be be = expected(kv.second, &xmin);
        std::string d;
        if ((size_t)pc->zqtot != be.k.size()) {
            d = "point count " + std::to_string(pc->zqtot) + " vs " + std::to_string(be.k.size());
        } else {
            for (int32_t i = 0; i < pc->zqtot && d.empty(); i++)
                if (pc->pk[i] != be.k[i] || std::fabs(pc->px[i] - be.x[i]) > 1e-3 ||
                    std::fabs(pc->py[i] - be.y[i]) > 1e-3)
                    d = "point " + std::to_string(i);
        }
        if (pc->head[8] != std::nearbyint(kv.second.width))
            d += " width";
        if (pc->zqtot > 0 && std::fabs(pc->head[9] - xmin) > 1e-3)
            d += " lsb";
        if (pc->head[12] != 0 || pc->head[7] != (float)pc->zqtot)
            d += " header";
        if (pc->zqtot == 0 && pc->head[9] != pc->head[8] / 2)
            d += " empty lsb";
        if (std::string(cff_get_name(pc, g)) != kv.second.label)
            d += " name " + std::string(cff_get_name(pc, g));
        if (!d.empty() && ++bad <= 5)
            ADD_FAILURE() << "glyph " << g << ": " << d;
    }
    return bad;
}

// A font made by tests/tools/cff_edge_fonts.py (kind and arguments).
std::string edgeFont(const std::string &name, const std::string &args)
{
    static std::string dir = tempDir();
    std::string out = dir + "/" + name;
    EXPECT_EQ(runCommand(velmotest::fontToolsPython() + " '" + std::string(VELMO_TEST_TOOLS) + "/cff_edge_fonts.py' " + args + " '" +
                         out + "'"),
              0);
    return out;
}

} // namespace

TEST(CffFuncs, FreeSerifBeOutlinesMatchTheKit)
{
    std::string path = fontPath("FreeSerif.otf");
    GlyphRecorder rec = kitGlyphs(path);
    g_messages.clear();
    cffRecovery jmp;
    int32_t st = -1;
    cffuncCtx *pc = cff_ctx_new(path.c_str(), &st, collect, &jmp);
    ASSERT_TRUE(pc);
    ASSERT_EQ(st, 0);
    EXPECT_EQ(cff_is_cid(pc), 0);
    EXPECT_EQ(cff_is_mm(pc), 0);
    ASSERT_EQ(pc->pCFFF->nGlyphs, rec.glyphs.size());
    EXPECT_EQ(pc->pCFFF->unitsPerEm, 1000);
    EXPECT_EQ(glyphsDifferingFromTheKit(pc, rec), 0);
    EXPECT_FALSE(jmp.fired);

    // Kinds: a changed kind reloads the loaded glyph in the new form.
    g_messages.clear();
    EXPECT_EQ(cff_set_beorzq(pc, "ps"), 0);
    EXPECT_TRUE(said("[WARNING] invalid format specifier \"ps\" ignored"));
    ASSERT_EQ(cff_save_as_bezq_font_tl(pc, 36), 0);
    int32_t beCount = pc->zqtot;
    EXPECT_EQ(cff_set_beorzq(pc, "Zq"), 0);
    EXPECT_EQ(pc->ext[0], 'z');
    ASSERT_NE(pc->pCFFG, nullptr);
    EXPECT_EQ(pc->gid, 36u);
    EXPECT_NE(pc->zqtot, beCount);
    EXPECT_EQ(cff_set_beorzq(pc, "BE"), 0);
    EXPECT_EQ(pc->ext[1], 'e');
    EXPECT_EQ(pc->zqtot, beCount);
    EXPECT_NE(cff_get_ginf(pc, 36), nullptr);
    EXPECT_EQ(cff_save_as_bezq_font_tl(pc, 36), 0);
    // Body size 2000 scales the outline and the width.
    float w1000 = pc->head[8];
    EXPECT_EQ(cff_set_bodysize(pc, 2000), 0);
    EXPECT_FLOAT_EQ(pc->head[8], 2 * w1000);
    g_messages.clear();
    EXPECT_EQ(cff_set_bodysize(pc, 0), 0);
    EXPECT_TRUE(said("[WARNING] invalid bodysize 0, using 1000 instead"));
    EXPECT_STREQ(cff_sid_to_name(pc, 0xFFFF), "(--- UNDEFINED STRING ---)");
    EXPECT_EQ(pc->ista, 8);
    EXPECT_STREQ(cff_sid_to_name(pc, 1), "space");
    EXPECT_STREQ(cff_cid_to_name(pc, 65535), "CID65535");
    EXPECT_EQ(cff_ctx_delete(pc), 0);
}

TEST(CffFuncs, NoCffTableAndFatalErrors)
{
    g_messages.clear();
    int32_t st = 0;
    std::string dejavu = fontPath("DejaVuSans.ttf");
    EXPECT_EQ(cff_ctx_new(dejavu.c_str(), &st, collect, nullptr), nullptr);
    EXPECT_EQ(st, 4);
    EXPECT_TRUE(said("[ERROR] invalid CFF range in file \""));
    EXPECT_EQ(cff_ctx_new("/nonexistent/font.otf", &st, nullptr, nullptr), nullptr);
    EXPECT_EQ(st, 3);

    // A damaged CFF: offset size 5 in the Name INDEX. The kit reports it as
    // fatal; the context is deleted and the recovery record gets 1000.
    std::string file = readFile(fontPath("FreeSerif.otf"));
    RawFont font;
    ASSERT_TRUE(parseFont(file, 0, &font));
    const RawTable *cff = font.find("CFF ");
    ASSERT_TRUE(cff);
    std::string damaged = file;
    damaged[cff->offset + (uint8_t)cff->bytes[2] + 2] = 5;
    std::string dir = tempDir();
    ASSERT_TRUE(writeFile(dir + "/bad.otf", damaged));
    g_messages.clear();
    cffRecovery jmp;
    EXPECT_EQ(cff_ctx_new((dir + "/bad.otf").c_str(), &st, collect, &jmp), nullptr);
    EXPECT_EQ(st, 1000);
    EXPECT_EQ(jmp.fired, 1);
    EXPECT_EQ(jmp.status, 1000);
    EXPECT_TRUE(said("[FATAL] bad INDEX offset size"));
    EXPECT_TRUE(said("[FATAL] longjump return caused by a fatal error"));

    // A table directory length that cuts the CFF in half: the blocks stop at
    // the table's end and the kit finds the table truncated (1000).
    std::string cut = file;
    for (uint32_t i = 0; i < font.numTables; i++)
        if (cut.compare(12 + 16 * i, 4, "CFF ") == 0)
            put32(cut, 12 + 16 * i + 12, cff->length / 2);
    ASSERT_TRUE(writeFile(dir + "/cut.otf", cut));
    g_messages.clear();
    EXPECT_EQ(cff_ctx_new((dir + "/cut.otf").c_str(), &st, collect, &jmp), nullptr);
    EXPECT_EQ(st, 1000);
    EXPECT_EQ(jmp.status, 1000);
    EXPECT_TRUE(said("[FATAL] data truncated: CharStrings INDEX"));
    EXPECT_FALSE(said("[FATAL] cb_seek callback"));
    // Without a recovery point the same failure is a status as well.
    EXPECT_EQ(cff_ctx_new((dir + "/cut.otf").c_str(), &st, nullptr, nullptr), nullptr);
    EXPECT_EQ(st, 1000);
}

// A subset of FreeSerif whose 'CFF ' table is shorter than the first block
// the reader asks for and lies near the end of the file: before the blocks
// stopped at the table's end, the next block's offset lay past the table and
// every glyph function failed with 999 ("[FATAL] cb_seek callback out of data
// range").
TEST(CffFuncs, SmallCffTableNearTheEndOfTheFile)
{
    std::string path = edgeFont("subset.otf", "subset '" + fontPath("FreeSerif.otf") + "'");
    std::string file = readFile(path);
    RawFont font;
    ASSERT_TRUE(parseFont(file, 0, &font));
    const RawTable *cff = font.find("CFF ");
    ASSERT_TRUE(cff);
    ASSERT_LT(cff->length, 8192u);
    ASSERT_LT(file.size() - cff->offset, 8192u);
    GlyphRecorder rec = kitGlyphs(path);
    ASSERT_GE(rec.glyphs.size(), 10u);
    g_messages.clear();
    cffRecovery jmp;
    int32_t st = -1;
    cffuncCtx *pc = cff_ctx_new(path.c_str(), &st, collect, &jmp);
    ASSERT_TRUE(pc);
    EXPECT_EQ(st, 0);
    EXPECT_EQ(pc->pCFFF->nGlyphs, rec.glyphs.size());
    EXPECT_EQ(glyphsDifferingFromTheKit(pc, rec), 0);
    EXPECT_FALSE(jmp.fired);
    EXPECT_FALSE(said("[FATAL]"));
    EXPECT_EQ(cff_ctx_delete(pc), 0);
}

// A contour that starts at x = 32767.99998, the largest 16.16 value, which is
// 32768.0 as a float. Closing it converted the first point back to 16.16,
// which overflowed: the closing point came out at -32768, the glyph's left
// edge too, and every point moved by 32768.
TEST(CffFuncs, ContourAtTheLargestCoordinateClosesOnItsFirstPoint)
{
    std::string path = edgeFont("big.otf", "big");
    g_messages.clear();
    cffRecovery jmp;
    int32_t st = -1;
    cffuncCtx *pc = cff_ctx_new(path.c_str(), &st, collect, &jmp);
    ASSERT_TRUE(pc);
    ASSERT_EQ(st, 0);
    ASSERT_EQ(cff_save_as_bezq_font_tl(pc, 1), 0);
    ASSERT_EQ(pc->zqtot, 4);
    EXPECT_NEAR(pc->head[9], 32668.0f, 0.01f); // left edge
    EXPECT_EQ(pc->head[8], 500.0f);
    const float xs[] = {100, 0, 0, 100}, ys[] = {0, 0, 100, 0};
    for (int i = 0; i < 4; i++) {
        EXPECT_NEAR(pc->px[i], xs[i], 0.01f) << i;
        EXPECT_NEAR(pc->py[i], ys[i], 0.01f) << i;
    }
    EXPECT_EQ(pc->pk[3], 13);
    EXPECT_EQ(glyphsDifferingFromTheKit(pc, kitGlyphs(path)), 0);
    EXPECT_EQ(cff_ctx_delete(pc), 0);
}

namespace {

typedef std::vector<std::pair<float, float>> Samples;

// Sample points of a BE outline (straight and cubic segments), `steps` per
// segment, contour by contour.
Samples sampleBe(const Be &p, int steps)
{
    Samples s;
    size_t n = p.k.size();
    for (size_t i = 0; i + 1 < n; i++) {
        if (p.k[i + 1] == 12)
            continue;
        bool cubic = p.k[i + 1] == 14 && i + 3 < n;
        for (int q = 0; q <= steps; q++) {
            float t = (float)q / steps, u = 1 - t;
            if (cubic)
                s.push_back({u * u * u * p.x[i] + 3 * u * u * t * p.x[i + 1] +
                                 3 * u * t * t * p.x[i + 2] + t * t * t * p.x[i + 3],
                             u * u * u * p.y[i] + 3 * u * u * t * p.y[i + 1] +
                                 3 * u * t * t * p.y[i + 2] + t * t * t * p.y[i + 3]});
            else
                s.push_back({p.x[i] + t * (p.x[i + 1] - p.x[i]),
                             p.y[i] + t * (p.y[i + 1] - p.y[i])});
        }
        if (cubic)
            i += 2;
    }
    return s;
}

// Sample points of a ZQ outline: the spline of each contour (tangents from
// wankko_, points between two outline points from helpin_).
Samples sampleZq(const Be &p, std::vector<int16_t> khead, int steps)
{
    Samples s;
    integer n = (integer)p.k.size();
    std::vector<int16_t> k = p.k;
    std::vector<float> x = p.x, y = p.y;
    std::vector<float> c(n + 2), sn(n + 2), g(n + 2), c0(n + 2), s0(n + 2), ds(n + 2);
    for (integer icon = 1;; icon++) {
        integer idreh, ilage, a, e, st;
        zq4poi_(khead.data(), &icon, &idreh, &ilage, &a, &e, &st);
        if (st)
            break;
        wankko_(&a, &e, k.data(), x.data(), y.data(), c.data(), sn.data(), g.data(), c0.data(),
                s0.data(), ds.data());
        for (integer i = a; i < e; i++)
            for (int q = 0; q <= steps; q++) {
                real proz = (real)q / steps, xh, yh, sh, ch;
                helpin_(&i, &a, &e, &proz, k.data(), x.data(), y.data(), c.data(), sn.data(),
                        g.data(), c0.data(), s0.data(), ds.data(), &xh, &yh, &sh, &ch);
                s.push_back({xh, yh});
            }
    }
    return s;
}

void shiftBy(Samples &s, float dx)
{
    for (auto &p : s)
        p.first += dx;
}

// Largest distance of the points a from the polylines b (groups of steps+1
// samples), searched within `cap` units through a grid of the edges.
float farthest(const Samples &a, const Samples &b, int steps, float cap)
{
    const float cell = cap;
    std::map<std::pair<int, int>, std::vector<size_t>> grid;
    auto key = [&](float x, float y) {
        return std::make_pair((int)std::floor(x / cell), (int)std::floor(y / cell));
    };
    for (size_t j = 0; j + 1 < b.size(); j++) {
        if ((j + 1) % (size_t)(steps + 1) == 0)
            continue; // between two segments
        const auto &p0 = b[j], &p1 = b[j + 1];
        auto k0 = key(std::fmin(p0.first, p1.first), std::fmin(p0.second, p1.second));
        auto k1 = key(std::fmax(p0.first, p1.first), std::fmax(p0.second, p1.second));
        for (int gx = k0.first; gx <= k1.first; gx++)
            for (int gy = k0.second; gy <= k1.second; gy++)
                grid[{gx, gy}].push_back(j);
    }
    float worst = 0;
    for (auto &p : a) {
        float best = cap;
        auto kp = key(p.first, p.second);
        for (int gx = kp.first - 1; gx <= kp.first + 1; gx++)
            for (int gy = kp.second - 1; gy <= kp.second + 1; gy++) {
                auto it = grid.find({gx, gy});
                if (it == grid.end())
                    continue;
                for (size_t j : it->second) {
                    float ax = b[j].first, ay = b[j].second;
                    float dx = b[j + 1].first - ax, dy = b[j + 1].second - ay;
                    float l2 = dx * dx + dy * dy;
                    float t = l2 > 0 ? ((p.first - ax) * dx + (p.second - ay) * dy) / l2 : 0;
                    t = t < 0 ? 0 : t > 1 ? 1 : t;
                    float ex = ax + t * dx - p.first, ey = ay + t * dy - p.second;
                    best = std::fmin(best, std::hypot(ex, ey));
                }
            }
        worst = std::fmax(worst, best);
    }
    return worst;
}

Be outlineOf(const cffuncCtx *pc)
{
    Be o;
    o.k.assign(pc->pk, pc->pk + pc->zqtot);
    o.x.assign(pc->px, pc->px + pc->zqtot);
    o.y.assign(pc->py, pc->py + pc->zqtot);
    return o;
}

// Checks the contour header against the labels: one contour per label 12,
// consecutive and covering every point, each closed on its first point, and
// equal to a contour header built afresh. Empty when valid.
std::string headerProblem(cffuncCtx *pc)
{
    Be o = outlineOf(pc);
    int starts = 0;
    for (int16_t l : o.k)
        starts += l == 12;
    integer next = 1, icon = 1;
    for (;; icon++) {
        integer idreh, ilage, a, e, st;
        zq4poi_(pc->khead, &icon, &idreh, &ilage, &a, &e, &st);
        if (st)
            break;
        if (a != next || e <= a || e > pc->zqtot)
            return "contour " + std::to_string(icon) + " range";
        if (o.k[a - 1] != 12)
            return "contour " + std::to_string(icon) + " start label";
        for (integer i = a + 1; i <= e; i++)
            if (o.k[i - 1] == 12)
                return "contour " + std::to_string(icon) + " inner start";
        if (o.x[a - 1] != o.x[e - 1] || o.y[a - 1] != o.y[e - 1])
            return "contour " + std::to_string(icon) + " open";
        if (idreh != 1 && idreh != -1)
            return "contour " + std::to_string(icon) + " rotation sense";
        next = e + 1;
    }
    if (icon - 1 != starts || next != pc->zqtot + 1)
        return "contour count";
    std::vector<int16_t> fresh(12002);
    integer n = pc->zqtot, lk = 12002, st = 0;
    fkhzq_(o.k.data(), o.x.data(), o.y.data(), &n, fresh.data(), &lk, &st);
    if (st)
        return "fresh header status";
    size_t words = 6 * (size_t)starts + 2;
    for (size_t i = 0; i < words; i++)
        if (fresh[i] != pc->khead[i])
            return "header word " + std::to_string(i + 1);
    return "";
}

} // namespace

// ZQ kinds: a few hundred FreeSerif glyphs converted through the kernels'
// BE to ZQ conversion: valid contour headers, ZQ labels, finite coordinates,
// the character header of the ZQ points, and a spline that follows the BE
// outline.
TEST(CffFuncs, FreeSerifZqOutlinesFollowTheBe)
{
    std::string path = fontPath("FreeSerif.otf");
    int32_t st = -1;
    g_messages.clear();
    cffuncCtx *be = cff_ctx_new(path.c_str(), &st, collect, nullptr);
    ASSERT_TRUE(be);
    cffuncCtx *zq = cff_ctx_new(path.c_str(), &st, collect, nullptr);
    ASSERT_TRUE(zq);
    EXPECT_EQ(cff_set_beorzq(zq, "Zq"), 0);
    EXPECT_EQ(zq->ext[0], 'z');
    EXPECT_EQ(zq->ext[1], 'q');
    int bad = 0, converted = 0, within1 = 0, empty = 0;
    float worst = 0;
    uint32_t worstGid = 0;
    uint32_t n = be->pCFFF->nGlyphs;
    for (uint32_t g = 0; g < n && converted < 300; g += g < 200 ? 1 : 37) {
        ASSERT_EQ(cff_save_as_bezq_font_tl(be, g), 0) << g;
        Be b = outlineOf(be);
        float lsbBe = be->head[9];
        ASSERT_EQ(save_as_bezq_tl(zq, g), 0) << g;
        ASSERT_TRUE(zq->pCFFG);
        Be z = outlineOf(zq);
        std::string d = headerProblem(zq);
        float xmin = 1e30f, xmax = -1e30f, ymin = 1e30f, ymax = -1e30f;
        for (int32_t i = 0; i < zq->zqtot; i++) {
            if (z.k[i] < 12 || z.k[i] > 15)
                d += " label " + std::to_string(z.k[i]);
            if (!std::isfinite(z.x[i]) || !std::isfinite(z.y[i]))
                d += " coordinate";
            xmin = std::fmin(xmin, z.x[i]);
            xmax = std::fmax(xmax, z.x[i]);
            ymin = std::fmin(ymin, z.y[i]);
            ymax = std::fmax(ymax, z.y[i]);
        }
        const float *h = zq->head;
        if (h[7] != (float)zq->zqtot || std::fabs(h[8] - be->head[8]) > 1e-3f || h[2] != 3 ||
            h[5] != 12 || h[16] != 1)
            d += " header";
        if (zq->zqtot > 0) {
            if (xmin != 0 || h[12] != 0 || h[13] != xmax || h[14] != ymin || h[15] != ymax ||
                h[10] != h[13] - h[12] || std::fabs(h[11] - (h[8] - h[9] - h[10])) > 1e-3f)
                d += " extents";
            // the left side bearing is the glyph box's left edge
            if (std::fabs(h[9] - (float)zq->pCFFG->bbox.left) > 1e-3f)
                d += " lsb";
            // Both outlines back at their places in the font: the BE one by its
            // left side bearing (its smallest x), the ZQ one by the glyph box's
            // left edge, as the codec does.
            std::vector<int16_t> kh(zq->khead, zq->khead + zq->lkhead);
            Samples sb = sampleBe(b, 32), sz = sampleZq(z, kh, 32);
            Samples qb = sampleBe(b, 8), qz = sampleZq(z, kh, 8);
            for (Samples *s : {&sb, &qb})
                shiftBy(*s, lsbBe);
            for (Samples *s : {&sz, &qz})
                shiftBy(*s, h[9]);
            float dist = std::fmax(farthest(qz, sb, 32, 20), farthest(qb, sz, 32, 20));
            within1 += dist <= 1.0f;
            if (dist > worst) {
                worst = dist;
                worstGid = g;
            }
            converted++;
        } else {
            empty++;
            if (std::fabs(h[9] - h[8] / 2) > 1e-3f || h[11] != h[9] || !b.k.empty())
                d += " empty";
        }
        if (!d.empty() && ++bad <= 5)
            ADD_FAILURE() << "glyph " << g << ": " << d;
    }
    EXPECT_EQ(bad, 0);
    EXPECT_EQ(converted, 300);
    EXPECT_GE(empty, 1); // the space
    // The spline stays within a unit of the cubics for nine glyphs in ten.
    // Where a long, nearly straight cubic has its direction change bunched at
    // one end, the gap filling of the conversion leaves one wide gap between
    // two curve points, and the spline's two arcs there depart from the cubic
    // by up to about 4 units (Arabic uni0757 and uni077c).
    EXPECT_GE(within1 * 100, converted * 85) << within1;
    EXPECT_LE(worst, 5.0f) << "glyph " << worstGid;
    cff_ctx_delete(be);
    cff_ctx_delete(zq);
}

namespace {

// Type 2 charstring number.
std::string t2num(int v)
{
    if (v >= -107 && v <= 107)
        return std::string(1, (char)(v + 139));
    if (v < -1131 || v > 1131)
        return std::string(1, (char)28) + (char)(v >> 8) + (char)v;
    int w = (v > 0 ? v : -v) - 108;
    return std::string(1, (char)(w / 256 + (v > 0 ? 247 : 251))) + (char)(w % 256);
}

// A glyph of `loops` cubics that each turn by about 315 degrees, joined at
// corners: every cubic needs more than a dozen ZQ points.
std::string loopGlyph(int loops)
{
    std::string cs = t2num(100) + t2num(100) + "\x15"; // rmoveto
    static const int d[6] = {1000, 0, -2000, 1000, 1001, -1000};
    for (int i = 0; i < loops; i++) {
        for (int v : d)
            cs += t2num(v);
        if (i % 8 == 7 || i + 1 == loops)
            cs += "\x08"; // rrcurveto
    }
    return cs + "\x0e";
}

} // namespace

// The ZQ conversion failing (more ZQ points than three times the BE points
// and more than 20000) gives status 11 and keeps the BE outline; an empty
// glyph and a small one still convert afterwards.
TEST(CffFuncs, ZqConversionFailureKeepsTheBeOutline)
{
    // .notdef empty; glyph 1 the loops; glyph 2 a square 0 0 .. 200 200
    std::string square = t2num(0) + t2num(0) + "\x15" + t2num(200) + t2num(200) + t2num(-200) +
                         "\x06" /* hlineto: 200 right, 200 up, 200 left */ + "\x0e";
    std::string cff = makeCff({"\x0e", loopGlyph(2000), square, loopGlyph(300)}, {});
    std::string dir = tempDir();
    std::string path = dir + "/loops.otf";
    ASSERT_TRUE(writeFile(path, makeFont({{"CFF ", cff}})));

    g_messages.clear();
    int32_t st = -1;
    cffRecovery jmp;
    cffuncCtx *pc = cff_ctx_new(path.c_str(), &st, collect, &jmp);
    ASSERT_TRUE(pc) << st;
    ASSERT_EQ(pc->pCFFF->nGlyphs, 4);
    EXPECT_EQ(pc->pCFFF->unitsPerEm, 1000);

    // The BE outline of the loops, at the 15000 units the conversion works in.
    ASSERT_EQ(cff_set_bodysize(pc, 15000), 0);
    ASSERT_EQ(save_as_bezq_tl(pc, 1), 0);
    ASSERT_EQ(pc->zqtot, 2 + 3 * 2000); // start, the cubics, the closing point
    Be be = outlineOf(pc);
    std::vector<int16_t> beHead(pc->khead, pc->khead + 8);
    float beWidth = pc->head[8];

    ASSERT_EQ(cff_set_bodysize(pc, 1000), 0);
    g_messages.clear();
    EXPECT_EQ(cff_set_beorzq(pc, "zq"), 11); // reloads glyph 1 as ZQ
    EXPECT_EQ(pc->pCFFG, nullptr);
    EXPECT_TRUE(said("[WARNING] removed contour") == false);
    // The BE outline stays, scaled to 15000 units, with its headers.
    ASSERT_EQ(pc->zqtot, (int32_t)be.k.size());
    EXPECT_EQ(pc->zqmax, 20000);
    int differ = 0;
    for (int32_t i = 0; i < pc->zqtot; i++)
        differ += pc->pk[i] != be.k[i] || std::fabs(pc->px[i] - be.x[i]) > 0.01f ||
                  std::fabs(pc->py[i] - be.y[i]) > 0.01f;
    EXPECT_EQ(differ, 0);
    for (int i = 0; i < 8; i++)
        EXPECT_EQ(pc->khead[i], beHead[i]) << i;
    EXPECT_EQ(pc->head[7], (float)pc->zqtot);
    EXPECT_FLOAT_EQ(pc->head[8], beWidth);
    EXPECT_EQ(save_as_bezq_tl(pc, 1), 11);
    EXPECT_TRUE(said("[WARNING] glyph info not available for index 1"));
    EXPECT_FALSE(jmp.fired);

    // An empty glyph: nothing to convert, status 0, half the width each side.
    ASSERT_EQ(save_as_bezq_tl(pc, 0), 0);
    EXPECT_EQ(pc->zqtot, 0);
    EXPECT_EQ(pc->head[7], 0);
    EXPECT_FLOAT_EQ(pc->head[9], pc->head[8] / 2);
    EXPECT_FLOAT_EQ(pc->head[11], pc->head[9]);
    EXPECT_EQ(pc->khead[1], 2); // header length 2: no contour

    // The square: a corner contour of five ZQ points, 12 13 13 13 13.
    ASSERT_EQ(save_as_bezq_tl(pc, 2), 0);
    ASSERT_EQ(pc->zqtot, 5);
    const int16_t labels[5] = {12, 13, 13, 13, 13};
    for (int i = 0; i < 5; i++)
        EXPECT_EQ(pc->pk[i], labels[i]) << i;
    EXPECT_EQ(headerProblem(pc), "");
    EXPECT_NEAR(pc->head[13], 200, 1e-3);
    EXPECT_NEAR(pc->head[15], 200, 1e-3);

    // 300 of the loops fit: more ZQ points than three per BE point.
    ASSERT_EQ(save_as_bezq_tl(pc, 3), 0);
    EXPECT_GT(pc->zqtot, 3 * (2 + 3 * 300));
    EXPECT_LT(pc->zqtot, 20000);
    EXPECT_EQ(headerProblem(pc), "");
    EXPECT_EQ(cff_ctx_delete(pc), 0);
}

// A path operator before the charstring's first moveto (the reader passes
// it through) starts its contour at the current point, (0, 0) there, as
// FreeType draws it: lines and a curve come as closed BE contours from
// that start, not as points without a contour start; the contour header
// has no complaint.
TEST(CffFuncs, PathBeforeTheFirstMovetoStartsAtTheOrigin)
{
    const std::string end("\x0e", 1);
    const std::string lines = t2num(100) + t2num(50) + "\x05" + t2num(0) + t2num(100) + "\x05" + end;
    const std::string curve = t2num(10) + t2num(20) + t2num(30) + t2num(40) + t2num(50) + t2num(60) + "\x08" + end;
    const std::string cff = makeCff({end, lines, curve}, {});
    const std::string path = tempDir() + "/line-first.otf";
    ASSERT_TRUE(writeFile(path, makeFont({{"CFF ", cff}})));
    int32_t st = -1;
    cffRecovery jmp;
    cffuncCtx *pc = cff_ctx_new(path.c_str(), &st, collect, &jmp);
    ASSERT_TRUE(pc) << st;
    const struct {
        uint32_t gid;
        Be want;
    } cases[] = {{1, {{12, 13, 13, 13}, {0, 100, 100, 0}, {0, 50, 150, 0}}},
                 {2, {{12, 14, 14, 15, 13}, {0, 10, 40, 90, 0}, {0, 20, 60, 120, 0}}}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.gid);
        ASSERT_EQ(save_as_bezq_tl(pc, c.gid), 0);
        const Be got = outlineOf(pc);
        EXPECT_EQ(got.k, c.want.k);
        EXPECT_EQ(got.x, c.want.x);
        EXPECT_EQ(got.y, c.want.y);
        EXPECT_EQ(headerProblem(pc), "");
    }
    EXPECT_FALSE(jmp.fired);
    EXPECT_EQ(cff_ctx_delete(pc), 0);
}

// A hand-made CFF whose charset names SIDs 391 and 392 (its font strings)
// or the given last SID. The kit refuses a charset SID past the string list
// when it opens the font; a name asked for by such an id is empty and
// reported as unreadable (ista 9), where it passed with 0.
TEST(CffFuncs, StringIdPastTheStringListIsReported)
{
    auto fontWith = [](uint16_t lastSid) {
        std::string header("\x01\x00\x04\x04", 4);
        std::string names = cffIndex({"T"}), strings = cffIndex({"Alpha", "Beta"}), gsubrs = cffIndex({});
        std::string charset = std::string("\x00", 1) + bytes16(391) + bytes16(lastSid);
        std::string glyphs = cffIndex({"\x0e", "\x0e", "\x0e"});
        auto topOf = [](uint32_t cset, uint32_t cs, uint32_t pv) {
            return int5((int32_t)cset) + "\x0f" + int5((int32_t)cs) + "\x11" + int5(0) +
                   int5((int32_t)pv) + "\x12";
        };
        const uint32_t base = (uint32_t)(header.size() + names.size() + cffIndex({topOf(0, 0, 0)}).size() +
                                         strings.size() + gsubrs.size());
        const uint32_t csetOff = base, csOff = base + (uint32_t)charset.size();
        const uint32_t pvOff = csOff + (uint32_t)glyphs.size();
        std::string cff =
            header + names + cffIndex({topOf(csetOff, csOff, pvOff)}) + strings + gsubrs + charset + glyphs;
        return makeFont({{"CFF ", cff}, {"head", headTable()}, {"maxp", maxpTable(3)}}, 0x4F54544Fu);
    };
    std::string dir = tempDir();
    ASSERT_TRUE(writeFile(dir + "/charset.otf", fontWith(500)));
    ASSERT_TRUE(writeFile(dir + "/family.otf", fontWith(392)));
    g_messages.clear();
    cffRecovery jmp;
    int32_t st = -1;
    EXPECT_EQ(cff_ctx_new((dir + "/charset.otf").c_str(), &st, collect, &jmp), nullptr);
    EXPECT_EQ(st, 1000);
    EXPECT_TRUE(said("[FATAL] bad charset: string id out of range"));

    g_messages.clear();
    cffuncCtx *pc = cff_ctx_new((dir + "/family.otf").c_str(), &st, collect, &jmp);
    ASSERT_TRUE(pc);
    ASSERT_EQ(st, 0);
    ASSERT_EQ(pc->pCFFF->nGlyphs, 3u);
    const struct {
        uint16_t sid;
        const char *name;
        int32_t ista;
    } cases[] = {{500, "", 9},         {392, "Beta", 0},  {393, "", 9},
                 {1, "space", 0},      {391, "Alpha", 0}, {0xFFFF, "(--- UNDEFINED STRING ---)", 8}};
    for (const auto &c : cases) {
        EXPECT_STREQ(cff_sid_to_name(pc, c.sid), c.name) << c.sid;
        EXPECT_EQ(pc->ista, c.ista) << c.sid;
    }
    EXPECT_STREQ(cff_get_name(pc, 2), "Beta");
    EXPECT_EQ(pc->ista, 0);
    EXPECT_FALSE(jmp.fired);
    EXPECT_EQ(cff_ctx_delete(pc), 0);
}

// Names and units belong to their context: a name one context returned stays
// while another context reads its own.
TEST(CffFuncs, ContextsKeepTheirOwnNames)
{
    int32_t st = 0;
    std::string serif = fontPath("FreeSerif.otf"), sans = fontPath("FreeSans.otf");
    cffuncCtx *a = cff_ctx_new(serif.c_str(), &st, nullptr, nullptr);
    ASSERT_NE(a, nullptr);
    cffuncCtx *b = cff_ctx_new(sans.c_str(), &st, nullptr, nullptr);
    ASSERT_NE(b, nullptr);
    const char *na = cff_sid_to_name(a, a->pCFFF->FamilyName);
    std::string keep = na;
    EXPECT_EQ(keep, "FreeSerif");
    EXPECT_STREQ(cff_sid_to_name(b, b->pCFFF->FamilyName), "FreeSans");
    EXPECT_EQ(std::string(na), keep);
    const char *ca = cff_cid_to_name(a, 7);
    EXPECT_STREQ(cff_cid_to_name(b, 8), "CID8");
    EXPECT_STREQ(ca, "CID7");
    EXPECT_STREQ(cff_cid_to_name(nullptr, 9), "CID9");
    EXPECT_EQ(cff_save_as_bezq_font_tl(a, 36), 0);
    EXPECT_EQ(a->units, 1000);
    EXPECT_EQ(cff_ctx_delete(b), 0);
    EXPECT_EQ(cff_ctx_delete(a), 0);
}

} // namespace test_cff_funcs
} // namespace
