// Where an outline is not simple: crossings of polygons, quadratic and
// cubic curves (a square, a bow tie, two overlapping and two touching
// squares, a cubic loop), the crossings a result adds to its input, and
// Rounding with its defaults over every glyph of DejaVuSans and FreeSerif
// (sampled under the sanitizers): the glyphs whose rounded outline crosses
// where the input did not, counted, and shapely's verdict on the outlines
// of a sample of them and of the others.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "outlinefonts.h"
#include "rwbcross.h"
#include "rwbdata.h"
#include "rwbtest.h"
#include "testfonts.h"
#include "velmotools.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_roundingcross {

using rwbtest::Buf;
using rwbtest::Pt;

namespace {

// Closed contours of corner points (each closed by a copy of its start).
void polygons(rwb_data *p, int32_t kind, const std::vector<std::vector<std::pair<float, float>>> &contours)
{
    std::vector<Pt> pts;
    for (const auto &c : contours) {
        for (size_t i = 0; i < c.size(); ++i)
            pts.push_back({c[i].first, c[i].second, int16_t(i == 0 ? 12 : 13)});
        pts.push_back({c[0].first, c[0].second, 13});
    }
    rwbtest::load(p, kind, 1000, pts);
}

void loadGlyph(rwb_data *p, int32_t kind, int32_t body, const velmotest::FontGlyph &g)
{
    rwb_set_kxytype(p, kind);
    rwb_copy_kh(p, body);
    rwb_copy_kxy(p, int32_t(g.k.size()), g.k.data(), g.x.data(), g.y.data());
    rwb_update_charheader(p, 0, 1);
}

// One line a contour for shapely: x y pairs of the outline flattened as
// polygons of its points (on-curve and control points alike would not
// do: the curves are sampled as the checker samples them).
std::string flattened(const rwb_data *b, bool cubic)
{
    std::ostringstream s;
    rwb_data *w = const_cast<rwb_data *>(b);
    const int32_t n = rwb_zqtot(w);
    const int16_t *k = rwb_k(w);
    const float *x = rwb_x(w), *y = rwb_y(w);
    std::vector<std::pair<double, double>> c;
    auto flush = [&]() {
        if (c.size() >= 3) {
            for (const auto &p : c)
                s << p.first << ' ' << p.second << ' ';
            s << "|";
        }
        c.clear();
    };
    for (int32_t i = 0; i < n; ++i) {
        if (k[i] == 12)
            flush();
        if (k[i] < 0)
            continue;
        if (k[i] != 14 || c.empty()) {
            c.emplace_back(x[i], y[i]);
            continue;
        }
        // A curve from the last point: its controls up to the next on-curve point.
        int32_t j = i;
        while (j < n && k[j] == 14)
            ++j;
        if (j >= n)
            break;
        std::pair<double, double> a = c.back();
        const int controls = j - i;
        if (cubic && controls == 2) {
            for (int s2 = 1; s2 <= 16; ++s2) {
                const double t = s2 / 16.0, u = 1 - t;
                c.emplace_back(u * u * u * a.first + 3 * u * u * t * x[i] + 3 * u * t * t * x[i + 1] + t * t * t * x[j],
                               u * u * u * a.second + 3 * u * u * t * y[i] + 3 * u * t * t * y[i + 1] + t * t * t * y[j]);
            }
        } else if (cubic) {
            for (int32_t q = i; q <= j; ++q)
                c.emplace_back(x[q], y[q]);
        } else {
            // Quadratic pieces with the implied points between controls.
            for (int32_t q = i; q < j; ++q) {
                const std::pair<double, double> to =
                    q + 1 < j ? std::make_pair((x[q] + x[q + 1]) / 2.0, (y[q] + y[q + 1]) / 2.0) : std::make_pair(double(x[j]), double(y[j]));
                for (int s2 = 1; s2 <= 16; ++s2) {
                    const double t = s2 / 16.0, u = 1 - t;
                    c.emplace_back(u * u * a.first + 2 * u * t * x[q] + t * t * to.first,
                                   u * u * a.second + 2 * u * t * y[q] + t * t * to.second);
                }
                a = to;
            }
        }
        i = j;
    }
    flush();
    return s.str();
}

struct SweepCase {
    const char *name;
    int32_t kind, body;
    std::vector<velmotest::FontGlyph> (*glyphs)();
};

void PrintTo(const SweepCase &c, std::ostream *os)
{
    *os << c.name;
}

} // namespace

TEST(RoundingCross, CrossingsOfPolygonsAndCurves)
{
    {
        Buf b;
        polygons(b.p, RWBS_KXY_BE, {{{0, 0}, {0, 100}, {100, 100}, {100, 0}}});
        EXPECT_TRUE(rwb_crossings(b.p, 10).empty());
    }
    {
        // A bow tie: its two diagonals cross at (50, 50).
        Buf b;
        polygons(b.p, RWBS_KXY_BE, {{{0, 0}, {100, 100}, {100, 0}, {0, 100}}});
        const std::vector<RwbCrossing> c = rwb_crossings(b.p, 10);
        ASSERT_EQ(c.size(), 1u);
        EXPECT_EQ(c[0].a, 0);
        EXPECT_EQ(c[0].b, 0);
        EXPECT_NEAR(c[0].x, 50, 1e-9);
        EXPECT_NEAR(c[0].y, 50, 1e-9);
    }
    {
        // Two squares overlapping: their edges cross twice; touching at a
        // corner or along an edge: no crossing.
        Buf overlap, corner, edge;
        polygons(overlap.p, RWBS_KXY_QQ, {{{0, 0}, {0, 100}, {100, 100}, {100, 0}}, {{50, 50}, {50, 150}, {150, 150}, {150, 50}}});
        polygons(corner.p, RWBS_KXY_QQ, {{{0, 0}, {0, 100}, {100, 100}, {100, 0}}, {{100, 100}, {100, 200}, {200, 200}, {200, 100}}});
        polygons(edge.p, RWBS_KXY_QQ, {{{0, 0}, {0, 100}, {100, 100}, {100, 0}}, {{100, 0}, {100, 100}, {200, 100}, {200, 0}}});
        const std::vector<RwbCrossing> c = rwb_crossings(overlap.p, 10);
        ASSERT_EQ(c.size(), 2u);
        EXPECT_EQ(c[0].a, 0);
        EXPECT_EQ(c[0].b, 1);
        EXPECT_TRUE(rwb_crossings(corner.p, 10).empty());
        EXPECT_TRUE(rwb_crossings(edge.p, 10).empty());
        // The limit holds.
        EXPECT_EQ(rwb_crossings(overlap.p, 1).size(), 1u);
        // Crossings the input had already are not new; a bow tie's is.
        EXPECT_TRUE(rwb_new_crossings(overlap.p, overlap.p, 10).empty());
        Buf tie;
        polygons(tie.p, RWBS_KXY_QQ, {{{0, 0}, {100, 100}, {100, 0}, {0, 100}}, {{50, 50}, {50, 150}, {150, 150}, {150, 50}}});
        const std::vector<RwbCrossing> added = rwb_new_crossings(overlap.p, tie.p, 10);
        EXPECT_GE(added.size(), 1u);
        bool self = false;
        for (const RwbCrossing &x : added)
            self = self || (x.a == 0 && x.b == 0);
        EXPECT_TRUE(self);
    }
    {
        // A cubic whose control points cross over makes a loop; a quadratic
        // arc over a chord does not cross it.
        Buf loop, arc;
        rwbtest::load(loop.p, RWBS_KXY_BE, 1000,
                      {{0, 0, 12}, {300, 300, 14}, {-200, 300, 14}, {100, 0, 13}, {50, -100, 13}, {0, 0, 13}});
        rwbtest::load(arc.p, RWBS_KXY_QQ, 1000, {{0, 0, 12}, {50, 100, 14}, {100, 0, 13}, {0, 0, 13}});
        EXPECT_EQ(rwb_crossings(loop.p, 10).size(), 1u);
        EXPECT_TRUE(rwb_crossings(arc.p, 10).empty());
    }
}

// Random polygons and a glyph of long thin stripes with a bar across them
// (1200 crossings): as many crossings as
// testing every edge with every other finds (an edge's end on another
// counts as none, as the checker's rule says), the first with the smallest
// left end, and the limit taken from that order.
TEST(RoundingCross, CrossingsAsEveryPairOfEdgesGivesThem)
{
    uint32_t seed = 12345;
    const auto next = [&seed](int range) {
        seed = seed * 1103515245u + 12345u;
        return float(int((seed >> 8) % uint32_t(range)));
    };
    std::vector<std::vector<std::vector<std::pair<float, float>>>> outlines;
    for (int o = 0; o < 4; ++o) {
        std::vector<std::vector<std::pair<float, float>>> contours(size_t(2 + o));
        for (auto &c : contours)
            for (int i = 0; i < 40 + 30 * o; ++i)
                c.emplace_back(next(1000), next(1000));
        outlines.push_back(contours);
    }
    {
        std::vector<std::vector<std::pair<float, float>>> stripes;
        for (int s = 0; s < 300; ++s)
            stripes.push_back({{0, float(s * 10)}, {0, float(s * 10 + 5)}, {2000, float(s * 10 + 5)}, {2000, float(s * 10)}});
        stripes.push_back({{1000, -20}, {1010, -20}, {1010, 3100}, {1000, 3100}});
        outlines.push_back(stripes);
    }
    for (size_t o = 0; o < outlines.size(); ++o) {
        SCOPED_TRACE(o);
        struct Edge {
            double x0, y0, x1, y1;
            size_t contour, index, count;
        };
        std::vector<Edge> edges;
        for (size_t k = 0; k < outlines[o].size(); ++k) {
            const auto &c = outlines[o][k];
            for (size_t i = 0; i < c.size(); ++i)
                edges.push_back(Edge{c[i].first, c[i].second, c[(i + 1) % c.size()].first,
                                     c[(i + 1) % c.size()].second, k, i, c.size()});
        }
        const auto side = [](double ax, double ay, double bx, double by, double cx, double cy) {
            const double v = (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
            return v > 0 ? 1 : v < 0 ? -1 : 0;
        };
        size_t count = 0;
        double firstLeft = HUGE_VAL;
        for (size_t i = 0; i < edges.size(); ++i)
            for (size_t j = i + 1; j < edges.size(); ++j) {
                const Edge &a = edges[i], &b = edges[j];
                if (a.contour == b.contour &&
                    (std::abs(long(a.index) - long(b.index)) == 1 || std::abs(long(a.index) - long(b.index)) == long(a.count) - 1))
                    continue;
                if (side(a.x0, a.y0, a.x1, a.y1, b.x0, b.y0) * side(a.x0, a.y0, a.x1, a.y1, b.x1, b.y1) < 0 &&
                    side(b.x0, b.y0, b.x1, b.y1, a.x0, a.y0) * side(b.x0, b.y0, b.x1, b.y1, a.x1, a.y1) < 0) {
                    ++count;
                    firstLeft = std::min(firstLeft, std::max(std::min(a.x0, a.x1), std::min(b.x0, b.x1)));
                }
            }
        Buf b;
        polygons(b.p, RWBS_KXY_BE, outlines[o]);
        const std::vector<RwbCrossing> all = rwb_crossings(b.p, 1000000);
        EXPECT_EQ(all.size(), count);
        if (o == outlines.size() - 1)
            EXPECT_EQ(count, 1200u);
        if (all.empty())
            continue;
        // Each crossing lies on the edges' boxes; the first belongs to the
        // pair whose later left end is the least there is.
        EXPECT_GE(all.front().x, firstLeft - 1e-6);
        const std::vector<RwbCrossing> some = rwb_crossings(b.p, 3);
        ASSERT_EQ(some.size(), std::min<size_t>(3, all.size()));
        for (size_t k = 0; k < some.size(); ++k) {
            EXPECT_EQ(some[k].a, all[k].a);
            EXPECT_EQ(some[k].b, all[k].b);
            EXPECT_EQ(some[k].x, all[k].x);
            EXPECT_EQ(some[k].y, all[k].y);
        }
    }
}

class RoundingCrossSweep : public ::testing::TestWithParam<SweepCase>
{
};

// Every glyph rounded with the editor's defaults: the results that cross where
// their input did not are counted; shapely (an independent geometry
// library) agrees on whether each of a sample of the results and of their
// inputs is simple.
TEST_P(RoundingCrossSweep, ResultsNotSimpleWhereTheirInputWas)
{
    const SweepCase &c = GetParam();
    const std::vector<velmotest::FontGlyph> glyphs = c.glyphs();
    ASSERT_GT(glyphs.size(), 1000u);
    // The defaults as the glyph editor gives them for the font: lengths
    // stored for a body of 15000 units, scaled to the font's.
    RoundingParam prm;
    RoundingParamInit(&prm);
    for (float *v : {&prm.rad_out_con_out_cor, &prm.rad_out_con_inn_cor, &prm.rad_inn_con_out_cor,
                     &prm.rad_inn_con_inn_cor, &prm.dbl_cor_min_dist, &prm.dbl_cor_max_dist, &prm.dbl_cor_overhang})
        *v = roundfloat(*v * float(c.body) / 15000.f, 1);
    const bool cubic = c.kind == RWBS_KXY_BE;
    int rounded = 0, crossing = 0;
    std::vector<unsigned> found;
    std::ostringstream sample;
    int flaggedSample = 0, cleanSample = 0;
    for (size_t i = 0; i < glyphs.size(); i += velmotest::sweepStep()) {
        const velmotest::FontGlyph &g = glyphs[i];
        if (g.k.size() < 4)
            continue;
        Buf in, out;
        loadGlyph(in.p, c.kind, c.body, g);
        loadGlyph(out.p, c.kind, c.body, g);
        if (velmo_rounding(out.p, nullptr, &prm) != 0)
            continue;
        ++rounded;
        const std::vector<RwbCrossing> added = rwb_new_crossings(in.p, out.p, 4);
        const bool inputSimple = rwb_crossings(in.p, 1).empty();
        if (!added.empty()) {
            ++crossing;
            found.push_back(g.gid);
        }
        // The sample: results whose input is simple, flagged or not.
        if (inputSimple && ((!added.empty() && flaggedSample < 25) || (added.empty() && cleanSample < 25 && i % 7 == 0))) {
            (added.empty() ? cleanSample : flaggedSample)++;
            sample << g.gid << ' ' << (added.empty() ? 0 : 1) << ' ' << flattened(out.p, cubic) << '\n';
        }
    }
    std::string first;
    for (size_t i = 0; i < found.size() && i < 12; ++i)
        first += " " + std::to_string(found[i]);
    std::printf("%s: %d glyphs rounded, %d of them not simple where their input was (glyphs%s ...)\n", c.name, rounded,
                crossing, first.c_str());
    EXPECT_GT(rounded, 500);
    // shapely: a ring that crosses itself is not simple, two rings that
    // cross each other overlap in a line string union's crossings.
    const std::string file = velmotest::tempDir() + "/rounding-cross-" + c.name + ".txt";
    ASSERT_TRUE(velmotest::writeFile(file, sample.str()));
    const std::string script =
        "import sys\n"
        "from shapely.geometry import LinearRing, LineString\n"
        "from shapely.ops import unary_union\n"
        "for line in open(sys.argv[1]):\n"
        "    head, _, rest = line.partition(' ')\n"
        "    flag, _, rings = rest.partition(' ')\n"
        "    rs = []\n"
        "    for r in rings.strip().split('|'):\n"
        "        v = [float(t) for t in r.split()]\n"
        "        if len(v) >= 6: rs.append(LinearRing(list(zip(v[0::2], v[1::2]))))\n"
        "    simple = all(r.is_simple for r in rs)\n"
        "    for a in range(len(rs)):\n"
        "        for b in range(a + 1, len(rs)):\n"
        "            if rs[a].crosses(rs[b]): simple = False\n"
        "    print(head, flag, 0 if simple else 1)\n";
    const std::string py = velmotest::tempDir() + "/rounding_cross.py";
    ASSERT_TRUE(velmotest::writeFile(py, script));
    std::istringstream verdicts(velmotest::commandOutput(velmotest::fontToolsPython() + " '" + py + "' '" + file + "'"));
    int checked = 0;
    unsigned gid = 0;
    int ours = 0, theirs = 0;
    while (verdicts >> gid >> ours >> theirs) {
        ++checked;
        EXPECT_EQ(ours, theirs) << c.name << " glyph " << gid;
    }
    EXPECT_EQ(checked, flaggedSample + cleanSample);
    EXPECT_GT(cleanSample, 0);
}

INSTANTIATE_TEST_SUITE_P(Fonts, RoundingCrossSweep,
                         ::testing::Values(SweepCase{"DejaVuSans", RWBS_KXY_QQ, 2048, velmotest::dejaVuSimpleGlyphs},
                                           SweepCase{"FreeSerif", RWBS_KXY_BE, 1000, velmotest::freeSerifGlyphs}),
                         [](const ::testing::TestParamInfo<SweepCase> &i) { return std::string(i.param.name); });

} // namespace test_roundingcross
} // namespace
