// The one-outline union of the hidden-lines worker over whole fonts: every
// glyph with several contours and every composite of every face of the
// set-up's fonts (DejaVuSans.ttf on the BE, ZQ and QQ roads, FreeSerif.otf
// on BE and ZQ, the other DejaVu and FreeFont faces on BE; the Noto Sans CJK
// faces by a sample of every 64th glyph, and the 100 glyphs of the regular
// face with the most points whole) united with itself must cover the
// nonzero fill of its input, as shapely builds it from the flattened and
// noded contours (tests/tools/union_oracle.py), within 0.5 % of its area
// (symmetric difference), with as many counters, and with status 0.  The
// synthetic cases of counters touching the outer contour, contours that
// cross or touch themselves, counters touching one another, contours stored
// before their container and several nesting levels are fixtures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "fillcheck.h"
#include "kont.h"
#include "libmessages.h"
#include "rwbdata.h"
#include "testfonts.h"
#include "velmotools.h"
#include "zqbooltest.h"
#include "zqkern.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_unionsweep {

namespace {

using namespace fillcheck;

bool unionOff = false;
enum Road { BE, ZQ, QQ };
const char *roadName[] = {"BE", "ZQ", "QQ"};

// The glyph's outline united with itself on a road: the result as rings;
// the status in *st.
std::vector<Ring> unite(const OracleGlyph &g, Road road, int upem, int32_t *st, int *contoursOut)
{
    rwb_data *p = rwb_alloc();
    const Pts &in = road == QQ ? g.qq : g.be;
    rwb_set_kxytype(p, road == QQ ? RWBS_KXY_QQ : RWBS_KXY_BE);
    rwb_copy_kh(p, upem);
    std::vector<int16_t> k = in.k;
    std::vector<float> x = in.x, y = in.y;
    rwb_copy_kxy(p, in.n(), k.data(), x.data(), y.data());
    std::vector<Ring> out;
    *st = 0;
    if (road == ZQ) *st = rwb_convert(p, upem, RWBS_KXY_ZQ);
    if (*st == 0) {
        rwb_sel(p, 5);
        kont_reset();
        zqkern_reset();
        velmotest::LibMessages quiet;  // the QQ road traces every point
        *st = unionOff ? 0 : hidden_lines(p, 3);
    }
    if (*st == 0 && road == ZQ) *st = rwb_convert(p, upem, RWBS_KXY_BE) ? 100 : 0;
    if (*st == 0) {
        Pts r;
        for (int32_t i = 0; i < rwb_zqtot(p); ++i) r.add(rwb_k(p)[i], rwb_x(p)[i], rwb_y(p)[i]);
        out = flatten(r, road != QQ);
        *contoursOut = (int)contours(r).size();
    }
    rwb_free(&p);
    return out;
}

// Sweeps every glyph of the font on a road: the glyphs that fail.
std::vector<std::string> sweep(const OracleFont &f, Road road, int *swept)
{
    std::vector<std::string> failed;
    *swept = 0;
    const char *only = std::getenv("VELMO_UNION_GLYPH");  // one glyph, for a look
    for (const OracleGlyph &g : f.glyphs) {
        if (g.area <= 0 || (only && g.name != only)) continue;
        ++*swept;
        int32_t st = 0;
        int nc = 0;
        std::vector<Ring> r = unite(g, road, f.upem, &st, &nc);
        double sd = 0, ab = 0;
        compare(r, g.fill, &sd, &ab);
        const int cn = st == 0 ? counters(r) : g.counters;
        if (only && std::getenv("VELMO_UNION_DUMP")) {  // the result's contours, for a look
            for (const Ring &q : r) {
                double a = 0;
                for (size_t i = 0; i < q.size(); ++i)
                    a += q[i].first * q[(i + 1) % q.size()].second - q[(i + 1) % q.size()].first * q[i].second;
                std::printf("  result contour of %zu points, area %.1f\n", q.size(), a / 2);
                if (FILE *f = std::fopen(std::getenv("VELMO_UNION_DUMP"), "a")) {
                    for (auto &pt : q) std::fprintf(f, "%.3f %.3f ", pt.first, pt.second);
                    std::fprintf(f, "\n");
                    std::fclose(f);
                }
            }
        }
        // The ZQ road converts the input: what the conversion alone loses
        // is allowed on top.
        double sd0 = 0;
        if (road == ZQ || std::getenv("VELMO_UNION_BASE")) {
            unionOff = true;
            int32_t st0 = 0;
            int nc0 = 0;
            std::vector<Ring> r0 = unite(g, road, f.upem, &st0, &nc0);
            unionOff = false;
            compare(r0, g.fill, &sd0, &ab);
        }
        // a status keeps the input: allowed, but counted.  A counter of the
        // result that touches its outer contour at a point may stand for a
        // notch of the fill whose neck is below a unit of the body of
        // 15000 (NotoSansCJK Bold cid29248: 0.16 units there) or that the
        // flattened curves of the fill leave open (Regular cid05760, whose
        // curve crosses the corner by 0.002 units there).
        const bool countsOff =
            g.counters >= 0 && cn != g.counters &&
            !(st == 0 && cn > g.counters && cn - pinched(r, 0.5 * f.upem / 15000.) <= g.counters);
        const bool bad = st != 0 || sd > 0.005 * g.area + sd0 || countsOff;
        if (bad) {
            failed.push_back(g.name);
            std::printf("union %s %s: status %d, symmetric difference %.1f of %.1f (conversion %.1f), counters %d of %d\n",
                        roadName[road], g.name.c_str(), st, sd, g.area, sd0, cn, g.counters);
        }
    }
    return failed;
}

// A font face, a road and the shard of its glyphs: each case sweeps the
// glyphs whose index in the glyph order is its shard modulo shards, so that
// one case stays within the time of a test (every road of a face has as
// many shards, so the oracle of a shard serves all of them); one shard of
// many is a sample of a large font. most > 0 takes instead the most glyphs
// with the most points of the face, whole.
struct SweepCase {
    const char *label;  // the face in the test's name
    const char *file;
    int number;  // font of a collection
    Road road;
    int shard, shards, most;
};

void PrintTo(const SweepCase &c, std::ostream *os)
{
    *os << c.file << " " << c.number << " " << roadName[c.road] << " ";
    if (c.most > 0) *os << c.most << " with the most points";
    else *os << c.shard + 1 << " of " << c.shards;
}

class UnionSweep : public ::testing::TestWithParam<SweepCase> {};

bool mainFace(const SweepCase &c)
{
    return std::string(c.label) == "DejaVuSans" || std::string(c.label) == "FreeSerif";
}

// Under the sanitizers (the cost rule of the test run) the first shard of
// each road of DejaVuSans and FreeSerif runs, a sample of a quarter and an
// eighth of their glyphs; the other faces in the plain build only.
TEST_P(UnionSweep, EveryMultiContourAndCompositeGlyph)
{
    const SweepCase &c = GetParam();
    if (velmotest::sweepStep() > 1 && (c.most > 0 || c.shard != 0 || !mainFace(c)))
        GTEST_SKIP() << "sampled under the sanitizers";
    const std::string which = c.most > 0 ? "--most " + std::to_string(c.most)
                                         : std::to_string(c.shard) + " " + std::to_string(c.shards);
    const std::string key = "union_" + std::string(c.label) + "_" + std::to_string(c.number) + "_" +
                            (c.most > 0 ? "most" + std::to_string(c.most)
                                        : std::to_string(c.shard + 1) + "of" + std::to_string(c.shards)) +
                            ".txt";
    const std::string font = velmotest::fontPath(c.file);
    const OracleFont f = oracle(key, font, "--font " + std::to_string(c.number) + " " + which);
    // Every glyph line of the shard was read.
    EXPECT_EQ(f.glyphs.size(), f.lines);
    int swept = 0;
    const std::vector<std::string> failed = sweep(f, c.road, &swept);
    std::printf("%s %s: %d glyphs swept, %d failures\n", c.label, roadName[c.road], swept, (int)failed.size());
    EXPECT_GT(swept, c.most > 0 ? c.most - 5 : 200);
    for (const std::string &n : failed) ADD_FAILURE() << n;
}

// The cases of a face and a road: one per shard.
std::vector<SweepCase> shardsOf(const char *label, const char *file, Road road, int shards)
{
    std::vector<SweepCase> v;
    for (int i = 0; i < shards; ++i) v.push_back({label, file, 0, road, i, shards, 0});
    return v;
}

std::vector<SweepCase> sweepCases()
{
    std::vector<SweepCase> all;
    // Shards of 1 to 3 s each on an idle core, and the oracle of a shard 1 to
    // 3 s once. DejaVuSans and FreeSerif on every road; the other faces of
    // the set-up's fonts on the Bezier road, which is the engine's own; the
    // CJK faces (65,535 glyphs each) by a sample of every 64th glyph, and the
    // 100 glyphs of the regular face with the most points whole.
    for (const std::vector<SweepCase> &v :
         {shardsOf("DejaVuSans", "DejaVuSans.ttf", BE, 4), shardsOf("DejaVuSans", "DejaVuSans.ttf", ZQ, 4),
          shardsOf("DejaVuSans", "DejaVuSans.ttf", QQ, 4), shardsOf("FreeSerif", "FreeSerif.otf", BE, 8),
          shardsOf("FreeSerif", "FreeSerif.otf", ZQ, 8),
          shardsOf("DejaVuSansBold", "DejaVuSans-Bold.ttf", BE, 4),
          shardsOf("DejaVuSansMono", "DejaVuSansMono.ttf", BE, 4),
          shardsOf("DejaVuSansMonoBold", "DejaVuSansMono-Bold.ttf", BE, 4),
          shardsOf("DejaVuSerif", "DejaVuSerif.ttf", BE, 4),
          shardsOf("DejaVuSerifBold", "DejaVuSerif-Bold.ttf", BE, 4),
          shardsOf("FreeSerifBold", "FreeSerifBold.otf", BE, 4),
          shardsOf("FreeSerifItalic", "FreeSerifItalic.otf", BE, 4),
          shardsOf("FreeSerifBoldItalic", "FreeSerifBoldItalic.otf", BE, 4),
          shardsOf("FreeSans", "FreeSans.otf", BE, 4), shardsOf("FreeSansBold", "FreeSansBold.otf", BE, 4),
          shardsOf("FreeSansOblique", "FreeSansOblique.otf", BE, 4),
          shardsOf("FreeSansBoldOblique", "FreeSansBoldOblique.otf", BE, 4),
          shardsOf("FreeMono", "FreeMono.otf", BE, 4), shardsOf("FreeMonoBold", "FreeMonoBold.otf", BE, 4),
          shardsOf("FreeMonoOblique", "FreeMonoOblique.otf", BE, 4),
          shardsOf("FreeMonoBoldOblique", "FreeMonoBoldOblique.otf", BE, 4),
          std::vector<SweepCase>{{"NotoSansCJK", "NotoSansCJK-Regular.ttc", 0, BE, 0, 64, 0},
                                 {"NotoSansCJKBold", "NotoSansCJK-Bold.ttc", 0, BE, 0, 64, 0},
                                 {"NotoSansCJK", "NotoSansCJK-Regular.ttc", 0, BE, 0, 1, 100}}})
        all.insert(all.end(), v.begin(), v.end());
    return all;
}

INSTANTIATE_TEST_SUITE_P(Fonts, UnionSweep, ::testing::ValuesIn(sweepCases()),
                         [](const ::testing::TestParamInfo<SweepCase> &i) {
                             return std::string(i.param.label) + roadName[i.param.road] + "_" +
                                    (i.param.most > 0 ? "most" + std::to_string(i.param.most)
                                                      : std::to_string(i.param.shard + 1) + "of" +
                                                            std::to_string(i.param.shards));
                         });

}  // namespace

namespace {

using Poly = std::vector<std::pair<float, float>>;

// Closed polygons as one outline of lines (12 start, 13 corners, closed by
// a copy of the start).
Pts polygons(const std::vector<Poly> &ps)
{
    Pts o;
    for (const Poly &p : ps) {
        for (size_t i = 0; i < p.size(); ++i) o.add(i == 0 ? 12 : 13, p[i].first, p[i].second);
        o.add(13, p[0].first, p[0].second);
    }
    return o;
}

// A square of side s at (x0, y0), counter-clockwise or clockwise.
Poly sq(float x0, float y0, float s, bool ccw = true)
{
    Poly p = {{x0, y0}, {x0 + s, y0}, {x0 + s, y0 + s}, {x0, y0 + s}};
    if (!ccw) std::reverse(p.begin() + 1, p.end());
    return p;
}

}  // namespace

// A case of polygons: the area of their nonzero fill (0: not checked) and
// its counters (-1: not checked, where parts of the fill touch at points).
struct FillCase {
    const char *name;
    std::vector<Poly> parts;
    double area;
    int counters;
};

// Each case united on every road: status 0, the nonzero fill of the input
// within 0.01 %, its counters.
void uniteCases(const std::vector<FillCase> &cases)
{
    for (const FillCase &c : cases)
        for (Road road : {BE, ZQ, QQ}) {
            OracleGlyph g;
            g.name = c.name;
            g.be = g.qq = polygons(c.parts);
            std::vector<Ring> in = flatten(g.be, true);
            double self = 0, area = 0;
            compare(in, in, &self, &area, true);
            if (c.area > 0) {
                EXPECT_NEAR(area, c.area, 0.001 * c.area) << c.name;
            }
            int32_t st = 0;
            int nc = 0;
            std::vector<Ring> r = unite(g, road, 10000, &st, &nc);
            EXPECT_EQ(st, 0) << c.name << " " << roadName[road];
            if (st != 0) continue;
            double sd = 0, ra = 0;
            compare(r, in, &sd, &ra, true);
            EXPECT_LE(sd, 1e-4 * area) << c.name << " " << roadName[road];
            if (c.counters >= 0) {
                EXPECT_EQ(counters(r), c.counters) << c.name << " " << roadName[road];
            }
        }
}

// Counters touching the outer contour at a vertex, a counter crossing
// itself, contours that touch themselves, contours stored before the
// contour around them and several nesting levels: on every road the union covers the nonzero fill of the
// input (within 0.01 %) with its counters, and never comes back empty.
TEST(UnionFill, CountersTouchingNestedAndOutOfOrder)
{
    const Poly square = {{0, 0}, {0, 10000}, {10000, 10000}, {10000, 0}, {5000, 0}};  // clockwise
    uniteCases({
        {"counter touching at a vertex, crossing itself",
         {square, {{5000, 0}, {4000, 3000}, {7000, 3000}, {7000, 7000}, {3000, 7000}, {3000, 3000}, {6000, 3500}}},
         84.7e6, 1},
        {"counter touching at a vertex",
         {square, {{5000, 0}, {7000, 3000}, {7000, 7000}, {3000, 7000}, {3000, 3000}}}, 78e6, 1},
        {"one contour around its counter, touching itself at a vertex",
         {{{0, 0}, {0, 10000}, {10000, 10000}, {10000, 0}, {5000, 0}, {7000, 3000}, {7000, 7000}, {3000, 7000},
           {3000, 3000}, {5000, 0}}},
         78e6, 1},
        {"one contour whose corner touches its own edge",
         {{{0, 0}, {10000, 0}, {10000, 10000}, {5000, 0}, {0, 10000}}}, 50e6, 0},
        {"one contour whose corner touches its own edge, twice",
         {{{0, 0}, {10000, 0}, {10000, 10000}, {6000, 0}, {4000, 10000}, {2000, 0}, {0, 10000}}}, 50e6, 0},
        {"four counters touching at one corner",
         {sq(0, 0, 10000, false), {{5000, 5000}, {3000, 1000}, {7000, 1000}}, {{5000, 5000}, {9000, 3000}, {9000, 7000}},
          {{5000, 5000}, {7000, 9000}, {3000, 9000}}, {{5000, 5000}, {1000, 7000}, {1000, 3000}}},
         68e6, 4},
        {"theta, bar first", {sq(3000, 4500, 4000), sq(0, 0, 10000), sq(2000, 2000, 6000, false)}, 0, 1},
        {"theta, bar across the counter, first",
         {{{1000, 4500}, {9000, 4500}, {9000, 5500}, {1000, 5500}}, sq(0, 0, 10000), sq(2000, 2000, 6000, false)},
         0, 2},
        {"bullseye out of order",
         {sq(3000, 3000, 4000, false), sq(1000, 1000, 8000, false), sq(4000, 4000, 2000), sq(0, 0, 10000),
          sq(2000, 2000, 6000)},
         0, 2},
        {"island with its counter in a counter, beside an overlapping square",
         {sq(0, 0, 10000), sq(1000, 1000, 8000, false), sq(2000, 2000, 6000), sq(3000, 3000, 4000, false),
          sq(9000, 4000, 3000)},
         0, 2},
    });
}

// Contours of both senses that overlap, as Rounding leaves them: a counter
// grown over its outer contour, two counters grown over each other, dots
// grown over their tile and over each other, islands grown over each other
// in a counter (where they overlap the winding is 2, filled, not a part of
// the counter's hole) and in a counter that another part crosses (a
// domino), a counter lying in
// another counter over its island (a mahjong tile); a counter
// touching the contour that holds it at a point inside one of its pieces;
// and an island that crosses the counter around it, crossed by two more
// counters that overlap each other (FreeSerif's U+06E9 after Rounding:
// where all of them overlap it winds -1, filled, which the trees of the
// nesting plan left empty, 14 % of the area off here, 17 % there). On every road
// the union is the nonzero fill of the input (within 0.01 %; the windings
// of the two senses cancel where they overlap once, not where two of one
// sense overlap one of the other), with status 0.
TEST(UnionFill, ContoursOfBothSensesOverlapping)
{
    const Poly square = sq(0, 0, 10000);
    uniteCases({
        {"counter crossing its outer contour", {square, sq(8000, 3000, 4000, false)}, 100e6, -1},
        {"two counters overlapping each other", {square, sq(1000, 1000, 5000, false), sq(3500, 3000, 5000, false)},
         100e6 - 50e6 + 2 * 7.5e6, -1},
        {"two dots overlapping each other and their tile",
         {{{0, 2000}, {10000, 2000}, {10000, 8000}, {0, 8000}}, sq(2000, 0, 5000, false), sq(4000, 4000, 5000, false)},
         60e6 - (15e6 + 20e6 - 3e6) + 3e6 + 10e6 + 5e6, -1},
        {"two islands overlapping each other in a counter that another part crosses",
         {sq(0, 0, 10000, false), sq(1000, 1000, 5000), sq(3000, 3000, 5000), sq(4000, 4000, 7000)}, 0, -1},
        {"a counter's island and a second counter inside the first, over the island",
         {sq(0, 0, 10000), sq(500, 500, 9000, false), sq(3000, 3000, 4000), sq(2000, 4000, 3000, false)}, 0, -1},
        {"two islands overlapping each other in a counter",
         {square, sq(1000, 1000, 8000, false), sq(2000, 2000, 4000), sq(4000, 4000, 4000)}, 0, 1},
        {"counter touching its outer contour inside a piece",
         {square, {{5000, 0}, {3000, 3000}, {7000, 3000}}, sq(9000, 9000, 2000)}, 100e6 - 6e6 + 3e6, 1},
        {"two counters crossing an island that crosses their counter",
         {square, sq(1000, 1000, 8000, false), {{2000, 2000}, {9500, 2000}, {9500, 8000}, {2000, 8000}},
          {{500, 3000}, {500, 9500}, {7000, 9500}, {7000, 3000}}, {{3000, 1500}, {3000, 6000}, {6000, 6000}, {6000, 1500}}},
         0, -1},
    });
}

// The glyph's outline united with itself on the Bezier road: the result
// as rings, the symmetric difference of its fill from the nonzero fill of
// the input in *sd and the input's area in *area.
std::vector<Ring> uniteBe(const OracleGlyph &g, int upem, int32_t *st, int *nc, double *sd, double *area)
{
    const std::vector<Ring> in = flatten(g.be, true);
    double self = 0, ra = 0;
    compare(in, in, &self, area, true);
    std::vector<Ring> r = unite(g, BE, upem, st, nc);
    *sd = 0;
    if (*st == 0) compare(r, in, sd, &ra, true);
    return r;
}

// The glyph united with itself on the Bezier road: status 0, its fill
// within tol of the input's area from the nonzero fill of the input, and
// cn counters (-1: not checked).
void expectUnion(const OracleGlyph &g, int upem, double tol, int cn)
{
    int32_t st = 0;
    int nc = 0;
    double sd = 0, area = 0;
    std::vector<Ring> r = uniteBe(g, upem, &st, &nc, &sd, &area);
    ASSERT_EQ(st, 0) << g.name;
    EXPECT_LE(sd, tol * area) << g.name;
    if (cn >= 0) {
        EXPECT_EQ(counters(r), cn) << g.name;
    }
}

// A counter of two curves between the same two points (the eye of
// DejaVu's U+2695), in an outer contour that another part overlaps: the
// pieces mapped back to Bezier curves take the counter's own curves, one
// each (both took the same one and the counter closed).
TEST(UnionFill, CounterOfTwoCurvesBetweenTheSamePoints)
{
    OracleGlyph g;
    g.name = "eye";
    for (const Poly &p : {sq(0, 0, 10000), sq(8000, 8000, 4000)}) {
        for (size_t i = 0; i < p.size(); ++i) g.be.add(i == 0 ? 12 : 13, p[i].first, p[i].second);
        g.be.add(13, p[0].first, p[0].second);
    }
    // clockwise: along the top from left to right, back along the bottom
    const float eye[][3] = {{12, 3000, 5000}, {14, 4000, 6500}, {14, 6000, 6500}, {13, 7000, 5000},
                            {14, 6000, 3500}, {14, 4000, 3500}, {13, 3000, 5000}};
    for (const auto &e : eye) g.be.add((int16_t)e[0], e[1], e[2]);
    expectUnion(g, 10000, 1e-4, 1);
}

// A contour crossing itself (FreeSerif's U+1D23 after Rounding) whose two
// loops the combination united into the smaller one alone, 87 % of the
// area lost, with status 0, and later refused: a loop left between two
// crossings of segments two apart is split off too, and the union is its
// nonzero fill.
TEST(UnionFill, NoLoopLostWhereAContourCrossesItself)
{
    const float pts[][3] = {
        {12, 244.601, 407.526}, {13, 161.741, 221.221}, {14, 163.909, 217.26}, {14, 182.095, 217.709},
        {15, 185.825, 217.557}, {14, 212.238, 216.482}, {14, 237.073, 205.415}, {15, 251.594, 182.504},
        {14, 264.443, 162.233}, {14, 266.198, 133.063}, {15, 265, 110}, {14, 265, 43}, {14, 210, 20},
        {13, 171, 20}, {14, 138.662, 19.126}, {14, 106.502, 28.282}, {15, 78.188, 43.603},
        {14, 57.736, 54.67}, {14, 42.782, 75.79}, {15, 18.746, 79.476}, {14, 15.182, 80.022},
        {14, 10.423, 76.138}, {15, 12.828, 72.508}, {14, 49.592, 17.011}, {14, 128.484, -9.615},
        {15, 192, -9}, {14, 269, -9}, {14, 332, 48}, {13, 332, 134}, {14, 331.706, 167.876},
        {14, 321.609, 204.8}, {15, 297.581, 229.681}, {14, 286.879, 240.764}, {14, 275.042, 248.444},
        {15, 260.317, 252.23}, {14, 257.357, 252.991}, {14, 240.368, 256.597}, {15, 242.916, 262.665},
        {13, 252.351, 285.138}, {14, 264.673, 314.485}, {14, 273.261, 351.066}, {15, 258.863, 381.39},
        {14, 245.213, 410.135}, {14, 219.399, 434.66}, {15, 187.522, 441.016}, {14, 154.28, 447.643},
        {14, 117.388, 439.639}, {15, 90.345, 419.167}, {14, 73.097, 406.11}, {14, 57.815, 337.309},
        {15, 71.806, 332.136}, {14, 75.824, 330.65}, {14, 74.336, 338.918}, {15, 75.834, 342.933},
        {14, 84.451, 366.03}, {14, 90.462, 394.372}, {15, 114.85, 405.773}, {14, 134.776, 415.089},
        {14, 159.438, 417.534}, {15, 181, 415}, {13, 244.601, 407.526}
    };
    OracleGlyph g;
    g.name = "uni1D23 rounded";
    for (const auto &p : pts) g.be.add((int16_t)p[0], p[1], p[2]);
    expectUnion(g, 1000, 5e-3, -1);
}

// A corner that comes within a unit of the body of 15000 of a curve of
// its own contour without crossing it (the notch of NotoSansCJK Bold
// cid29248, 0.011 units at 1000 units per em): the union's points are
// whole units there, so the neck closes to a point, and the notch comes
// back as a counter touching the contour or as a notch; the fill is the
// input's, status 0. With the corner 0.3 units away the outline comes back
// unchanged. Pushed 0.02 to 3 units across the curve, the corner leaves a
// loop of the piece between its two crossings (refused, status 1, while
// the two were not taken for a crossing).
TEST(UnionFill, CornerNearItsOwnCurve)
{
    for (float dx : {0.f, 0.3f, -0.02f, -0.3f, -3.f}) {
        const float pts[][3] = {{12, 670, 338}, {14, 774, 409}, {14, 792, 525}, {13, 796, 715},
                                {13, 845, 715}, {14, 841, 526}, {14, 837, 460}, {13, 827, 443},
                                {14, 820, 432}, {14, 813, 430}, {13, 803, 430}, {14, 791, 430},
                                {14, 774, 430}, {13, 752 + dx, 433}, {14, 766, 407}, {14, 775, 368},
                                {13, 776, 340}, {13, 670, 338}};
        OracleGlyph g;
        g.name = "corner near its own curve";
        for (const auto &p : pts) g.be.add((int16_t)p[0], p[1], p[2]);
        int32_t st = 0;
        int nc = 0;
        double sd = 0, area = 0;
        std::vector<Ring> r = uniteBe(g, 1000, &st, &nc, &sd, &area);
        ASSERT_EQ(st, 0) << dx;
        EXPECT_LE(sd, dx > 0 ? 1e-6 * area : 5e-3 * area) << dx;
        EXPECT_EQ(counters(r) - pinched(r, 0.5 * 1000 / 15000.), 0) << dx;
        if (dx > 0) {
            EXPECT_EQ(nc, 1);
        }
    }
}

// A counter held by its outer contour that Rounding grew across it (the
// rounded FreeSerif Cyrillic Cherv_abkhazskij: a sliver of 566 units² of
// the counter lies below the outer contour's bottom): the nonzero fill
// keeps that sliver (0 - 1), which the outer contour less its counter lost
// (0.55 % of the area), and the counter.
TEST(UnionFill, CounterGrownAcrossTheContourHoldingIt)
{
    const float pts[][3] = {
        {12, 700.46, 419.072}, {13, 295.442, 421.226}, {14, 287.672, 421.268}, {14, 297.102, 434.022},
        {15, 298.102, 441.727}, {14, 298.992, 448.593}, {14, 298.074, 455.849}, {15, 300.761, 462.229},
        {14, 317.575, 502.147}, {14, 317.197, 521.75}, {15, 344.163, 558.988}, {14, 362.305, 584.041},
        {14, 385.548, 605.889}, {15, 413.252, 619.979}, {14, 440.002, 633.585}, {14, 470.078, 639.899},
        {15, 500, 640}, {14, 575.712, 640.257}, {14, 632.817, 602.018}, {15, 669.007, 536.979},
        {14, 685.631, 507.102}, {14, 696.583, 473.958}, {15, 703.132, 440.484}, {14, 703.769, 437.23},
        {14, 707.844, 419.033}, {15, 700.46, 419.072}, {12, 174.955, 386.452}, {14, 175.089, 367.942},
        {14, 172.988, 349.532}, {15, 173, 331}, {14, 173, 132}, {14, 304, -13}, {13, 500, -13},
        {14, 581.973, -12.781}, {14, 668.324, 12.621}, {15, 731.78, 65.758}, {14, 740.681, 73.211},
        {14, 789.045, 109.498}, {15, 769.431, 125.848}, {14, 754.503, 138.292}, {14, 733.494, 106.084},
        {15, 722.953, 98.417}, {14, 667.609, 58.158}, {14, 603.327, 30.764}, {15, 534, 31}, {14, 435, 31},
        {14, 287, 91}, {13, 287, 331}, {13, 294.193, 384.899}, {14, 466.618, 536.986},
        {14, 658.341, 230.966}, {15, 821.042, 388.84}, {14, 829.847, 397.384}, {14, 800.261, 476.886},
        {15, 796.16, 486.042}, {14, 740.383, 610.56}, {14, 637.999, 676.446}, {15, 500, 676},
        {14, 397.475, 675.669}, {14, 310.034, 636.639}, {15, 245.166, 557.016}, {14, 224.98, 532.238},
        {14, 204.975, 503.927}, {15, 197.566, 472.271}, {14, 194.891, 460.844}, {14, 188.178, 428.095},
        {15, 176.97, 421.345}, {14, 166.989, 415.333}, {14, 104.361, 426.669}, {15, 91.508, 429.985},
        {14, 71.835, 435.062}, {14, 52.663, 449.929}, {15, 54, 472}, {14, 54, 507}, {14, 114, 524},
        {13, 114, 562}, {14, 114, 584}, {14, 101, 603}, {13, 76, 603}, {14, 39, 603}, {14, 20, 557},
        {13, 20, 509}, {14, 19.622, 477.601}, {14, 25.151, 446.532}, {15, 52.093, 427.063},
        {14, 65.117, 417.653}, {14, 78.689, 412.768}, {15, 94.161, 408.216}, {14, 120.879, 400.356},
        {14, 148.104, 393.89}, {15, 174.955, 386.452}
    };
    OracleGlyph g;
    g.name = "Cherv_abkhazskij rounded";
    for (const auto &p : pts) g.be.add((int16_t)p[0], p[1], p[2]);
    expectUnion(g, 1000, 2.5e-3, 1);
}

// A thin fill whose new pieces the refit to Bezier curves may move by its
// whole tolerance: a rounded square crossed by a contour of the other
// sense, whose nonzero fill is slivers (FreeSerif's U+2752 after Rounding:
// 0.55 % of the area off the fill at a tolerance of 4 units of the body of
// 15000). The refit's tolerance follows the fill's width there.
TEST(UnionFill, ThinFillRefitClosely)
{
    const float frame[][3] = {
        {12, 725, 257.72}, {14, 749.261, 373.021}, {14, 760.794, 491.008}, {15, 759.32, 608.825},
        {14, 758.764, 653.321}, {14, 725.868, 704.451}, {15, 677.599, 704.577}, {14, 544.683, 704.922},
        {14, 412.047, 690.655}, {15, 279.132, 691}, {14, 244.933, 691.089}, {14, 196.094, 691.808},
        {15, 162.46, 677.876}, {14, 120.397, 660.453}, {14, 84.662, 630.658}, {15, 61.761, 591.129},
        {14, 31.117, 538.235}, {14, 39.261, 507.028}, {15, 35, 446.87}, {14, 25.428, 311.736},
        {14, 21.456, 176.204}, {15, 23.099, 40.742}, {14, 23.451, 11.697}, {14, 47.192, -13.221},
        {15, 76.484, -13.299}, {14, 206.84, -13.648}, {14, 336.922, 0.349}, {15, 467.278, 0},
        {14, 503.384, -0.097}, {14, 554.935, -0.854}, {15, 590.447, 13.856}, {14, 634.85, 32.248},
        {14, 672.575, 63.702}, {15, 696.749, 105.431}, {14, 724.527, 153.379}, {14, 725.685, 202.931},
        {15, 725, 257.72}, {12, 592.594, 34.143}, {14, 523.471, -33.546}, {14, 426.746, -72.56},
        {15, 330.003, -71.772}, {14, 0.368, -69.088}, {14, -161.84, 336.492}, {15, 73.406, 566.857},
        {14, 142.529, 634.546}, {14, 239.254, 673.56}, {15, 335.997, 672.772}, {14, 665.632, 670.088},
        {14, 827.84, 264.508}, {15, 592.594, 34.143}};
    OracleGlyph g;
    g.name = "uni2752 rounded";
    for (const auto &p : frame) g.be.add((int16_t)p[0], p[1], p[2]);
    expectUnion(g, 1000, 5e-3, -1);
}

// A contour whose one cubic runs through both crossings of a loop with
// the rest of the contour (FreeSerif's U+0362 after Rounding): the piece
// between the two new points is the part of the old cubic between them,
// not a cubic fitted to the few points of the combination there, which
// strayed from the old one by a unit in the middle of the long flat piece
// (0.55 % of the area off the fill).
TEST(UnionFill, PieceBetweenTwoCrossingsOfOneCubic)
{
    const float pts[][3] = {
        {12, -280.594, -154.857}, {14, -198.869, -134.569}, {14, -113.316, -158.065}, {15, -29.125, -159.680},
        {14, 68.829, -161.559}, {14, 291.211, -94.820}, {15, 222.344, -164.504}, {14, 213.292, -173.663},
        {14, 208.774, -186.251}, {15, 201.957, -197.176}, {14, 194.794, -208.657}, {14, 176.101, -217.472},
        {15, 181.571, -229.849}, {14, 185.190, -238.037}, {14, 207.182, -228.886}, {15, 209.296, -226.887},
        {14, 224.285, -212.716}, {14, 242.098, -188.401}, {15, 253.166, -168.707}, {14, 257.630, -160.764},
        {14, 258.343, -150.907}, {15, 258.340, -142}, {14, 258.333, -119.743}, {14, 253.618, -115.895},
        {15, 240.275, -98.142}, {14, 235.977, -92.424}, {14, 231.676, -86.710}, {15, 227.383, -80.990},
        {14, 221.778, -73.523}, {14, 213.262, -68.903}, {15, 206.169, -62.831}, {14, 198.179, -55.992},
        {14, 190.529, -35.753}, {15, 184.956, -44.673}, {13, 175.808, -59.313}, {14, 157.529, -88.568},
        {14, 231.855, -92.795}, {15, 219.285, -126.026}, {14, 187.277, -210.649}, {14, 57.679, -128.391},
        {15, -32.786, -129.716}, {14, -247.296, -132.856}, {14, -306.041, -51.907}, {15, -280.594, -154.857}};
    OracleGlyph g;
    g.name = "uni0362 rounded";
    for (const auto &p : pts) g.be.add((int16_t)p[0], p[1], p[2]);
    expectUnion(g, 1000, 2.5e-3, -1);
}

// DejaVuSansMono U+272C (a star with a counter in its counter) lost its
// inner counters; on every road its union is its nonzero fill.
TEST(UnionFill, DejaVuSansMonoStar)
{
    const OracleFont f =
        oracle("union_dejavusansmono_uni272C.txt", velmotest::fontPath("DejaVuSansMono.ttf"), "--glyph uni272C");
    OracleFont one;
    one.upem = f.upem;
    for (const OracleGlyph &g : f.glyphs)
        if (g.name == "uni272C") one.glyphs.push_back(g);
    ASSERT_EQ(one.glyphs.size(), 1u);
    for (Road road : {BE, ZQ, QQ}) {
        int swept = 0;
        EXPECT_TRUE(sweep(one, road, &swept).empty()) << roadName[road];
        EXPECT_EQ(swept, 1);
    }
}

} // namespace test_unionsweep
} // namespace

