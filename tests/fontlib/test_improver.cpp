// The improver's driver on ZQ, BE and QQ outlines: switches, mark-only
// mode, the marks handed back, the QQ conversions, real fonts in both modes
// and the extremes of FreeSerif against fontTools' bounds.
#include "improvefixture.h"
#include "outlinefonts.h"
#include "testfonts.h"

#include <array>
#include <cmath>
#include <cstring>
#include <iterator>
#include <map>
#include <sstream>

#include "improver.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_improver {

namespace {

class Improver : public ::testing::Test {
protected:
    void SetUp() override
    {
        zqkern_reset();
        improve_reset();
    }
};

// One driver run on an outline of the given kind, with room for insertions.
struct DriverRun {
    Outline o;
    int32_t kind;
    std::vector<int16_t> kh = std::vector<int16_t>(20000, 0);
    std::vector<float> mx = std::vector<float>(2000), my = std::vector<float>(2000);
    std::vector<int32_t> mid = std::vector<int32_t>(2000, -1);
    IdMarks marks{nullptr, nullptr, nullptr, 2000, 0};
    std::string out;

    DriverRun(const Outline &src, int32_t k) : o(src), kind(k)
    {
        marks.px = mx.data(), marks.py = my.data(), marks.pid = mid.data();
        header();
    }
    void header()
    {
        int32_t n = o.n(), lk = (int32_t)kh.size(), st;
        fkhzq_(o.k.data(), o.x.data(), o.y.data(), &n, kh.data(), &lk, &st);
    }
    void run(ImproveParam &p, int32_t cap = 0, IdMarks *m = nullptr, bool useMarks = true)
    {
        int32_t n = o.n(), lk = std::max<int32_t>(cap, 4 * n + 100);
        o.k.resize(lk), o.x.resize(lk), o.y.resize(lk);
        std::vector<int32_t> sel(lk, 0);
        float head[17] = {0};
        testing::internal::CaptureStdout();
        velmo_improver(kind, head, &n, o.k.data(), o.x.data(), o.y.data(), lk, kh.data(),
                       (int32_t)kh.size(), sel.data(), &p, 1000, useMarks ? (m ? m : &marks) : nullptr);
        out = testing::internal::GetCapturedStdout();
        o.k.resize(n), o.x.resize(n), o.y.resize(n);
    }
    std::vector<int32_t> codes() const { return std::vector<int32_t>(mid.begin(), mid.begin() + marks.numMarks); }
};

ImproveParam all(int32_t displayonly)
{
    ImproveParam p;
    ImproveParamInit(&p);
    p.extrem_pnt_corr = p.tiny_contours = p.aligned_lines = p.double_points = p.double_contours = 1;
    p.channelize = p.inflections = p.fit_conic = p.sequence_of_contours = p.overlaps = 1;
    p.open_contours = p.strt_pnt_corr = p.single_tangent_pnt = p.tangent_continuity = 1;
    p.func_exec_displayonly_clear = displayonly;
    return p;
}

// Labels 12..15 with 12 only at contour starts, finite points, closed
// contours and a header equal to a fresh one.
void expectSound(DriverRun &r, const std::string &what)
{
    int32_t n = r.o.n();
    ASSERT_GT(n, 0) << what;
    for (int32_t i = 0; i < n; ++i) {
        ASSERT_TRUE(r.o.k[i] >= 12 && r.o.k[i] <= 15) << what << " " << i;
        ASSERT_TRUE(std::isfinite(r.o.x[i]) && std::isfinite(r.o.y[i])) << what;
    }
    std::vector<int16_t> fresh(r.kh.size(), 0);
    int32_t lk = (int32_t)fresh.size(), st;
    fkhzq_(r.o.k.data(), r.o.x.data(), r.o.y.data(), &n, fresh.data(), &lk, &st);
    int32_t nko = imkoanz_(fresh.data());
    ASSERT_EQ(nko, imkoanz_(r.kh.data())) << what;
    for (int32_t c = 1; c <= nko; ++c) {
        int32_t a, e, d, l;
        zq4poi_(fresh.data(), &c, &d, &l, &a, &e, &st);
        EXPECT_EQ(r.o.x[a - 1], r.o.x[e - 1]) << what << " contour " << c;
        EXPECT_EQ(r.o.y[a - 1], r.o.y[e - 1]) << what << " contour " << c;
    }
    for (int32_t w = 0; w < 6 * nko + 2; ++w) {
        if (w >= 6 && (w - 6) % 6 == 0) continue;  // the fifth words are kept by the sequence check
        ASSERT_EQ(fresh[w], r.kh[w]) << what << " word " << w;
    }
}

real snap(real v) { return v >= 0 ? std::trunc(v + 0.5f) : std::trunc(v - 0.5f); }

}  // namespace

TEST_F(Improver, DefaultsAndUnknownKinds)
{
    ImproveParam p;
    std::memset(&p, 0x55, sizeof p);
    ImproveParamInit(&p);
    ImproveParamInit(nullptr);
    EXPECT_EQ(p.max_shift_extrem_pnt_corr, 30.f);
    EXPECT_EQ(p.max_area_tiny_contours, 4.f);
    EXPECT_EQ(p.max_dist_double_contours, 10.f);
    EXPECT_EQ(p.min_deviation_inflections, 25.f);
    EXPECT_EQ(p.fit_conic_tolerance, 30.f);
    EXPECT_EQ(p.overlaps, 0);
    EXPECT_EQ(p.x_click, 0.f);
    Outline o;
    square(o, 0, 0, 100);
    DriverRun r(o, 5);
    r.run(p);
    EXPECT_EQ(r.out, "Unknown Format (no ZQ/BE/QQ) .\n");
    p.tangent_continuity = 1;
    DriverRun z(o, 1);
    z.run(p);
    EXPECT_EQ(z.out, "Correction of tangent_continuity not supported on ZQ format\n");
    p.tangent_continuity = 0;
    p.single_tangent_pnt = 1;
    DriverRun b(o, 2);
    b.run(p);
    EXPECT_EQ(b.out, "Correction of single tangent points not supported on BE/QQ format\n");
}

TEST_F(Improver, MarkOnlyAndTheMarksHandedBack)
{
    // A long straight edge of 1,200 collinear points: one finding each.
    Outline o;
    o.add(12, 0, 0);
    for (int i = 1; i <= 1200; ++i) o.add(13, (real)i, 0);
    o.add(13, 1201, 500);
    o.add(13, 0, 500);
    o.add(13, 0, 0);
    ImproveParam p;
    ImproveParamInit(&p);
    p.aligned_lines = 1;
    p.func_exec_displayonly_clear = 1;
    DriverRun r(o, 1);
    r.run(p);
    EXPECT_EQ(r.o.x, o.x);
    EXPECT_EQ(r.o.k, o.k);
    EXPECT_EQ(r.marks.numMarks, 1000);
    EXPECT_EQ(r.mid[0], 7);
    EXPECT_EQ(r.mx[0], 1.f);
    // A smaller caller capacity truncates; none or 0 leaves the record alone.
    std::vector<float> sx(10), sy(10);
    std::vector<int32_t> sid(10);
    IdMarks small{sx.data(), sy.data(), sid.data(), 10, 0};
    DriverRun s(o, 1);
    s.run(p, 0, &small);
    EXPECT_EQ(small.numMarks, 10);
    IdMarks zero{sx.data(), sy.data(), sid.data(), 0, -3};
    DriverRun z(o, 1);
    z.run(p, 0, &zero);
    EXPECT_EQ(zero.numMarks, -3);
    DriverRun nul(o, 1);
    nul.run(p, 0, nullptr, false);
    EXPECT_EQ(nul.o.x, o.x);
    // Correcting removes the middle points; after each deletion the walk
    // goes on behind the point after the start, which therefore stays.
    p.func_exec_displayonly_clear = 0;
    DriverRun fix(o, 1);
    fix.run(p);
    EXPECT_EQ(fix.o.n(), 6);
    EXPECT_EQ(fix.o.x[1], 2.f);
    EXPECT_EQ(fix.o.x[2], 1200.f);
    EXPECT_EQ(fix.marks.numMarks, 1000);
    EXPECT_EQ(fix.mid[0], 6);
}

TEST_F(Improver, QuadraticOutlinesThroughTheirBezierForm)
{
    // A hole listed before its outer contour, both quadratic with control
    // points, the outer one missing its extremes.
    Outline q = pts({{12, 300, 400}, {14, 500, 400}, {13, 500, 500}, {14, 500, 600}, {13, 300, 600},
                     {13, 300, 400}});
    Outline outer = pts({{12, 0, 0}, {14, 1000, -200}, {13, 1000, 500}, {14, 1000, 1200}, {13, 0, 1000},
                         {13, 0, 0}});
    for (integer i = 0; i < outer.n(); ++i) q.add(outer.k[i], outer.x[i], outer.y[i]);
    ImproveParam p;
    ImproveParamInit(&p);
    p.extrem_pnt_corr = 1;
    p.sequence_of_contours = 1;
    DriverRun r(q, 4);
    r.run(p);
    expectSound(r, "qq");
    EXPECT_NE(r.out.find("improper sequence of contours !"), std::string::npos) << r.out;
    EXPECT_EQ(r.o.x[0], 0.f);  // the outer contour comes first
    for (integer i = 0; i < r.o.n(); ++i) EXPECT_TRUE(r.o.k[i] == 12 || r.o.k[i] == 13 || r.o.k[i] == 14);
    // Mark-only: the QQ outline stays.
    p.func_exec_displayonly_clear = 1;
    DriverRun m(q, 4);
    m.run(p);
    EXPECT_EQ(m.o.k, q.k);
    EXPECT_EQ(m.o.x, q.x);
}

namespace {

// Every switch on real glyphs (name, outline, kind): marking only leaves the
// outline as it was (snapped), correcting gives a sound outline. The number
// of outlines checked after correcting.
int everySwitchInBothModes(std::vector<std::tuple<std::string, Outline, int32_t>> &cases)
{
    int checked = 0;
    for (auto &[name, o, kind] : cases) {
        if (o.n() == 0) continue;
        ImproveParam mark = all(1), fix = all(0);
        DriverRun m(o, kind);
        m.run(mark);
        EXPECT_EQ(m.o.n(), o.n()) << name;
        EXPECT_EQ(m.o.k, o.k) << name;
        if (m.o.n() != o.n() || m.o.k != o.k) return checked;
        for (integer i = 0; i < o.n(); ++i) {
            EXPECT_EQ(m.o.x[i], snap(o.x[i])) << name << " " << i;
            EXPECT_EQ(m.o.y[i], snap(o.y[i])) << name << " " << i;
            if (m.o.x[i] != snap(o.x[i]) || m.o.y[i] != snap(o.y[i])) return checked;
        }
        DriverRun f(o, kind);
        f.run(fix);
        if (f.o.n() == 0) continue;  // only tiny contours
        expectSound(f, name);
        ++checked;
    }
    return checked;
}

}  // namespace

// Every third glyph of each font (all of them take about a minute); under
// the sanitizers every sweepStep() of those. The fonts are separate cases and
// FreeSerif's glyphs run in three shards (every ninth glyph from 0, 3 and 6),
// so that they run side by side.
namespace {
class ImproverShard : public Improver, public ::testing::WithParamInterface<int> {};

// FreeSerif's glyphs with double points as the driver finds them (two
// anchors closer than its tolerance; these six are all of the font's): a
// marking run reports them and keeps the points. The sample by step holds
// at most one (the plain build's 5775, none under the sanitizers), so each
// shard also takes two of them, those no shard's sample holds.
constexpr size_t doublePointGlyphs[] = {3275, 3284, 5775, 5776, 5801, 6052};
}  // namespace
constexpr int freeSerifShards = 3;

TEST_P(ImproverShard, FreeSerifWithEverySwitchInBothModes)
{
    const size_t step = 3 * velmotest::sweepStep();
    size_t count = 0;
    std::vector<velmotest::FontGlyph> be =
        velmotest::freeSerifSample(step * (size_t)GetParam(), step * freeSerifShards, &count);
    ASSERT_GT(count, 1000u);
    for (size_t i = (size_t)GetParam(); i < std::size(doublePointGlyphs); i += freeSerifShards)
        if (doublePointGlyphs[i] % step != 0)
            for (velmotest::FontGlyph &g : velmotest::freeSerifSample(doublePointGlyphs[i], SIZE_MAX, nullptr))
                be.push_back(std::move(g));
    std::vector<std::tuple<std::string, Outline, int32_t>> cases;
    for (const velmotest::FontGlyph &g : be)
        cases.push_back({"FreeSerif " + std::to_string(g.gid), glyphOutline(g), 2});
    EXPECT_GT(everySwitchInBothModes(cases), 1000 / freeSerifShards / int(velmotest::sweepStep()));
}

INSTANTIATE_TEST_SUITE_P(Shards, ImproverShard, ::testing::Range(0, freeSerifShards));

TEST_F(Improver, DejaVuWithEverySwitchInBothModes)
{
    std::vector<velmotest::FontGlyph> tt = velmotest::dejaVuSimpleGlyphs();
    ASSERT_GT(tt.size(), 1000u);
    const size_t step = 3 * velmotest::sweepStep();
    std::vector<std::tuple<std::string, Outline, int32_t>> cases;
    for (size_t i = 1; i < tt.size(); i += step) {
        const velmotest::FontGlyph &g = tt[i];
        cases.push_back({"DejaVu " + std::to_string(g.gid), glyphOutline(g), 4});
        Outline z;
        if (zqGlyph(g, z)) cases.push_back({"DejaVu ZQ " + std::to_string(g.gid), z, 1});
    }
    EXPECT_GT(everySwitchInBothModes(cases), 1000 / int(velmotest::sweepStep()));
}

// The extreme-point correction brings every FreeSerif glyph (under the
// sanitizers every sweepStep()-th) to fontTools' exact bounds of the outline.
TEST_F(Improver, FreeSerifExtremesMatchFontTools)
{
    std::string path = velmotest::fontPath("FreeSerif.otf");
    ASSERT_FALSE(path.empty());
    std::vector<std::array<double, 4>> box;
    for (const std::string &line : velmotest::fontToolsCffGlyphLines(path)) {
        std::istringstream l(line);
        std::string name;
        double w;
        std::array<double, 4> b;
        l >> name >> w >> b[0] >> b[1] >> b[2] >> b[3];
        box.push_back(b);
    }
    std::vector<velmotest::FontGlyph> be = velmotest::freeSerifGlyphs();
    ASSERT_GT(be.size(), 1000u);
    int compared = 0, shifted = 0;
    std::vector<std::string> off;
    // Every glyph; under the sanitizers every sweepStep()-th.
    for (size_t gi = 0; gi < be.size(); gi += velmotest::sweepStep()) {
        const velmotest::FontGlyph &g = be[gi];
        Outline o = glyphOutline(g);
        if (o.n() == 0 || g.gid >= box.size()) continue;
        // A few accented glyphs come out of the two readers shifted: their
        // box lies outside the control hull of our points.  They are left out.
        double h[4] = {1e9, 1e9, -1e9, -1e9};
        for (integer i = 0; i < o.n(); ++i) {
            h[0] = std::min(h[0], (double)o.x[i]), h[1] = std::min(h[1], (double)o.y[i]);
            h[2] = std::max(h[2], (double)o.x[i]), h[3] = std::max(h[3], (double)o.y[i]);
        }
        const std::array<double, 4> &fb = box[g.gid];
        if (fb[0] < h[0] - 0.5 || fb[1] < h[1] - 0.5 || fb[2] > h[2] + 0.5 || fb[3] > h[3] + 0.5) {
            ++shifted;
            continue;
        }
        ImproveParam p;
        ImproveParamInit(&p);
        p.extrem_pnt_corr = 1;
        p.max_shift_extrem_pnt_corr = 1;
        DriverRun r(o, 2);
        r.run(p);
        double b[4] = {1e9, 1e9, -1e9, -1e9};
        for (integer i = 0; i < r.o.n(); ++i) {
            if (r.o.k[i] == 14) continue;
            b[0] = std::min(b[0], (double)r.o.x[i]), b[1] = std::min(b[1], (double)r.o.y[i]);
            b[2] = std::max(b[2], (double)r.o.x[i]), b[3] = std::max(b[3], (double)r.o.y[i]);
        }
        ++compared;
        for (int c = 0; c < 4; ++c)
            if (std::fabs(b[c] - box[g.gid][c]) > 0.5) {
                off.push_back(std::to_string(g.gid) + " c" + std::to_string(c) + " " + std::to_string(b[c]) + " vs " + std::to_string(box[g.gid][c]));
                break;
            }
    }
    EXPECT_GT(compared, 3000 / int(velmotest::sweepStep()));
    EXPECT_LT(shifted, 10);
    std::string all;
    for (auto &s : off) all += s + "; ";
    EXPECT_TRUE(off.empty()) << off.size() << " glyphs: " << all;
}

} // namespace test_improver
} // namespace
