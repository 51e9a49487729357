// Regions of paint (Util/eps/ps_region): contours that cross, touch, run
// along one another or themselves, painted twice or both ways round, by
// each winding rule, against shapely's faces of the noded lines wound by
// the rule (tests/tools/region_ops.py "rule"); every loop kept, whatever
// the area it winds round in sum. The work is charged as it is done, and
// a stop ends it with nothing changed.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "ps_region.h"
#include "tgfbuild.h"
#include "tgfregion.h"
#include "utiltest.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_psregion {

using Ring = std::vector<TPt>;

struct Case {
    std::string name;
    std::vector<Ring> rings;
    PS_Winding_Rule rule;
};

const char *ruleName(PS_Winding_Rule R)
{
    switch (R) {
    case PS_Winding_Rule::Nonzero:
        return "nonzero";
    case PS_Winding_Rule::Even_Odd:
        return "evenodd";
    case PS_Winding_Rule::Positive:
        return "positive";
    case PS_Winding_Rule::At_Least_Two:
        return "twice";
    }
    return "";
}

// A contour's polygon: its curves (two curve points between on-curve ones)
// flattened finely.
std::vector<TPt> polygonOf(const TGF_Contour *C)
{
    std::vector<TPt> v;
    const ZQ_Format_Point *p = C->UU.ZQ_Data;
    for (int32_t i = 0; i + 1 < C->N;) {
        if (v.empty())
            v.push_back({p[0].X, p[0].Y});
        if (p[i + 1].K == Curve_Point && i + 3 < C->N && p[i + 2].K == Curve_Point) {
            for (int k = 1; k <= 32; k++) {
                const double t = k / 32.0, u = 1 - t;
                v.push_back({static_cast<float>(u * u * u * p[i].X + 3 * u * u * t * p[i + 1].X +
                                                3 * u * t * t * p[i + 2].X + t * t * t * p[i + 3].X),
                             static_cast<float>(u * u * u * p[i].Y + 3 * u * u * t * p[i + 1].Y +
                                                3 * u * t * t * p[i + 2].Y + t * t * t * p[i + 3].Y)});
            }
            i += 3;
        } else {
            v.push_back({p[i + 1].X, p[i + 1].Y});
            i++;
        }
    }
    if (v.size() > 1 && v.back().x == v.front().x && v.back().y == v.front().y)
        v.pop_back();
    return v;
}

// The region of each case, written with its rings for the oracle.
void writeCase(std::ostringstream &In, const Case &C, const TGF_Contour *Forest, int &Contours)
{
    In << "case " << C.name << " rule " << ruleName(C.rule) << "\n";
    for (const Ring &r : C.rings) {
        In << "r";
        for (const TPt &p : r)
            In << " " << p.x << " " << p.y;
        In << "\n";
    }
    // Each contour with its parent, the forest walked with a stack.
    struct Step {
        const TGF_Contour *C;
        int Parent;
    };
    std::vector<Step> stack;
    for (const TGF_Contour *c = Forest; c; c = c->Next_Contour[1])
        stack.push_back({c, -1});
    int id = 0;
    while (!stack.empty()) {
        const Step s = stack.back();
        stack.pop_back();
        const int me = id++;
        In << "o " << me << " " << s.Parent;
        char b[64];
        for (const TPt &p : polygonOf(s.C)) {
            std::snprintf(b, sizeof b, " %.9g %.9g", p.x, p.y);
            In << b;
        }
        In << "\n";
        for (const TGF_Contour *k = s.C->Next_Contour[0]; k; k = k->Next_Contour[1])
            stack.push_back({k, me});
    }
    In << "end\n";
    Contours += id;
}

// Deterministic numbers for the random cases.
struct Lcg {
    uint32_t Seed;
    int operator()(int Range)
    {
        Seed = Seed * 1103515245u + 12345u;
        return static_cast<int>((Seed >> 8) % static_cast<uint32_t>(Range));
    }
};

Ring square(float X, float Y, float S, bool Ccw = true)
{
    return Ccw ? Ring{{X, Y}, {X + S, Y}, {X + S, Y + S}, {X, Y + S}} : Ring{{X, Y}, {X, Y + S}, {X + S, Y + S}, {X + S, Y}};
}

Ring reversed(Ring R)
{
    std::reverse(R.begin(), R.end());
    return R;
}

std::vector<Case> cases()
{
    std::vector<Case> v;
    const PS_Winding_Rule rules[] = {PS_Winding_Rule::Nonzero, PS_Winding_Rule::Even_Odd, PS_Winding_Rule::Positive,
                                     PS_Winding_Rule::At_Least_Two};
    auto add = [&](const std::string &Name, const std::vector<Ring> &Rings) {
        for (PS_Winding_Rule r : rules)
            v.push_back({Name, Rings, r});
    };
    // Loops whose areas sum to nothing.
    add("bowtie", {{{0, 0}, {100, 100}, {100, 0}, {0, 100}}});
    add("figure_eight", {{{0, 0}, {100, 100}, {200, 0}, {200, 100}, {100, 0}, {0, 100}}});
    add("eight_through_a_corner", {{{0, 0}, {50, 50}, {100, 100}, {100, 0}, {50, 50}, {0, 100}}});
    add("three_lobes", {{{0, 0}, {60, 60}, {120, 0}, {180, 60}, {240, 0}, {240, 60}, {180, 0}, {120, 60}, {60, 0},
                         {0, 60}}});
    add("pentagram", {{{60, 115}, {92.3f, 15.5f}, {7.7f, 77}, {112.3f, 77}, {27.7f, 15.5f}}});
    // Copies: painted twice, painted both ways, a bowtie twice.
    add("square_twice_crossed", {square(0, 0, 80), square(0, 0, 80), square(40, 40, 80)});
    add("square_both_ways", {square(0, 0, 80), square(0, 0, 80, false), square(40, 40, 80)});
    add("bowtie_twice", {{{0, 0}, {100, 100}, {100, 0}, {0, 100}}, {{0, 0}, {100, 100}, {100, 0}, {0, 100}}});
    // Out and back along a line, as arc closepath arc leaves it.
    add("spike", {{{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 50}, {150, 50}, {0, 50}}});
    add("spike_to_a_square", {{{0, 0}, {50, 0}, {50, 50}, {0, 50}, {0, 0}, {200, 0}, {250, 0}, {250, 50}, {200, 50},
                               {200, 0}}});
    // Along one another, touching, meeting inside an edge.
    add("tiles_alike", {square(0, 0, 50), square(50, 0, 50), square(0, 50, 50), square(50, 50, 50)});
    add("tiles_either_way", {square(0, 0, 50), square(50, 0, 50, false), square(0, 50, 50, false), square(50, 50, 50)});
    add("corners_touch", {square(0, 0, 50), square(50, 50, 50), square(100, 0, 50, false)});
    add("inside_along_an_edge", {square(0, 0, 100), square(0, 0, 40), square(60, 20, 40, false)});
    add("t_junction", {square(0, 0, 100), {{100, 30}, {160, 30}, {160, 70}, {100, 70}}});
    add("staircase", {{{0, 0}, {30, 0}, {30, 30}, {60, 30}, {60, 60}, {30, 60}, {30, 30}, {0, 30}}});
    add("nested_alternating", {square(0, 0, 100), square(10, 10, 80, false), square(20, 20, 60), square(30, 30, 40, false)});
    add("nested_alike", {square(0, 0, 100), square(10, 10, 80), square(20, 20, 60), square(30, 30, 40)});
    // Random polygons on a small grid: many meet along lines and at corners.
    Lcg next{99};
    for (int i = 0; i < 60; i++) {
        std::vector<Ring> rings;
        const int n = 1 + next(4);
        for (int r = 0; r < n; r++) {
            Ring g;
            const int k = 3 + next(9);
            for (int j = 0; j < k; j++)
                g.push_back({static_cast<float>(10 * next(12)), static_cast<float>(10 * next(12))});
            rings.push_back(g);
            if (next(4) == 0)
                rings.push_back(next(2) ? g : reversed(g));
        }
        v.push_back({"random" + std::to_string(i), rings, rules[i % 4]});
    }
    return v;
}

class PsRegion : public VMBalanced
{
};

TEST_F(PsRegion, EveryRuleAgainstShapely)
{
    std::ostringstream in;
    int contours = 0;
    const std::vector<Case> all = cases();
    for (const Case &c : all) {
        std::vector<PS_Region_Piece> pieces;
        for (const Ring &r : c.rings)
            pieces.push_back({MakeZQ(nullptr, r), false});
        TGF_Contour *result = nullptr;
        PS_Region_Work work;
        ASSERT_TRUE(PS_Region_Build(pieces, c.rule, result, work)) << c.name;
        EXPECT_GT(work.Spent, 0);
        writeCase(in, c, result, contours);
        TGF_Dispose_Tree(result, 0);
    }
    EXPECT_GT(contours, static_cast<int>(all.size()));
    const auto rows = tgfregion::RegionOracle(in.str());
    ASSERT_EQ(rows.size(), all.size());
    for (size_t i = 0; i < rows.size(); i++) {
        SCOPED_TRACE(all[i].name + " " + ruleName(all[i].rule));
        ASSERT_EQ(rows[i].size(), 4u);
        const double want = std::stod(rows[i][1]), got = std::stod(rows[i][2]), off = std::stod(rows[i][3]);
        // (the result's points are floats)
        EXPECT_NEAR(got, want, 1e-5 * want + 1e-4);
        EXPECT_LE(off, 1e-5 * want + 1e-4);
    }
}

// A curve that two contours share, one each way round, cancels exactly: a
// disc split in two halves along an S-curve unites into the disc.
TEST_F(PsRegion, ACurveSharedEitherWayCancels)
{
    auto half = [](bool Left) {
        // The S-curve from (0, -100) to (0, 100), then round the circle.
        TGF_Contour *c = nullptr;
        TGF_Create_Contour(c, ZQ_Format, 0);
        const float k = 55.2285f;
        std::vector<ZQ_Format_Point> p = {{Start_Point, 0, -100}, {Curve_Point, 60, -40}, {Curve_Point, -60, 40},
                                         {Corner_Point, 0, 100}};
        if (Left)
            p.insert(p.end(), {{Curve_Point, -k, 100}, {Curve_Point, -100, k}, {Tangent_Point, -100, 0},
                               {Curve_Point, -100, -k}, {Curve_Point, -k, -100}, {Corner_Point, 0, -100}});
        else {
            std::reverse(p.begin(), p.end());
            p.front().K = Start_Point;
            p.back().K = Corner_Point;
            p.insert(p.end(), {{Curve_Point, k, -100}, {Curve_Point, 100, -k}, {Tangent_Point, 100, 0},
                               {Curve_Point, 100, k}, {Curve_Point, k, 100}, {Corner_Point, 0, 100}});
        }
        TGF_Create_ZQ_Data(nullptr, c, static_cast<int32_t>(p.size()));
        std::copy(p.begin(), p.end(), c->UU.ZQ_Data);
        c->Closed = true;
        TGF_MinMax_Contour(c);
        return c;
    };
    std::vector<PS_Region_Piece> pieces = {{half(true), false}, {half(false), false}};
    TGF_Contour *result = nullptr;
    PS_Region_Work work;
    ASSERT_TRUE(PS_Region_Build(pieces, PS_Winding_Rule::Nonzero, result, work));
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->Next_Contour[1], nullptr) << "one contour";
    EXPECT_EQ(result->Next_Contour[0], nullptr) << "no hole";
    EXPECT_NEAR(PS_Region_Area(result) / 2, M_PI * 100 * 100, 0.002 * M_PI * 100 * 100);
    TGF_Dispose_Tree(result, 0);
}

// The region of a ring by the nonzero rule.
TGF_Contour *region(const Ring &R)
{
    std::vector<PS_Region_Piece> pieces = {{MakeZQ(nullptr, R), false}};
    TGF_Contour *made = nullptr;
    PS_Region_Work work;
    EXPECT_TRUE(PS_Region_Build(pieces, PS_Winding_Rule::Nonzero, made, work));
    return made;
}

// Regions combined with one of them taken out, counted once more than
// there are others, by the positive rule: what it covers goes, even where
// the others overlap (their windings summed), as painting white over them
// takes it away; counted once, the overlap would stay.
TEST_F(PsRegion, ARegionCountedSeveralTimesTakesOutWhatTheOthersOverlap)
{
    const Ring a = square(0, 0, 100), b = square(50, 50, 100), w = square(40, 40, 80);
    std::ostringstream in;
    int contours = 0;
    std::vector<Case> all;
    for (int32_t mult : {3, 1}) {
        std::vector<PS_Region_Forest> forests = {{region(a), false}, {region(b), false}, {region(w), true, mult}};
        TGF_Contour *result = nullptr;
        PS_Region_Work work;
        ASSERT_TRUE(PS_Region_Combine(forests, PS_Winding_Rule::Positive, result, work)) << mult;
        // (the oracle winds the rings: the one taken out written Mult times
        // the other way round)
        Case c{"taken_out_" + std::to_string(mult), {a, b}, PS_Winding_Rule::Positive};
        for (int32_t k = 0; k < mult; k++)
            c.rings.push_back(reversed(w));
        writeCase(in, c, result, contours);
        all.push_back(c);
        TGF_Dispose_Tree(result, 0);
    }
    const auto rows = tgfregion::RegionOracle(in.str());
    ASSERT_EQ(rows.size(), all.size());
    for (size_t i = 0; i < rows.size(); i++) {
        SCOPED_TRACE(all[i].name);
        ASSERT_EQ(rows[i].size(), 4u);
        const double want = std::stod(rows[i][1]), got = std::stod(rows[i][2]), off = std::stod(rows[i][3]);
        EXPECT_NEAR(got, want, 1e-5 * want + 1e-4);
        EXPECT_LE(off, 1e-5 * want + 1e-4);
    }
    // (A and B, 17,500, less the 6,000 of it that W covers; counted once,
    // W leaves the 2,500 where A and B overlap under it)
    EXPECT_NEAR(std::stod(rows[0][1]), 11500, 1);
    EXPECT_NEAR(std::stod(rows[1][1]), 14000, 1);
}

// One polygon's region is the polygon itself, turned counter-clockwise,
// only where it crosses and touches itself nowhere: a star (either way
// round, of as many points as make a paint's polygon and more) comes back
// as it is; one that touches itself at a corner, runs out and back along a
// line, has a corner on another edge or encloses nothing does not.
TEST_F(PsRegion, OnePolygonIsItselfWhereItCrossesAndTouchesItselfNowhere)
{
    auto star = [](int N) {
        Ring r;
        for (int i = 0; i < N; i++) {
            const double a = 2 * M_PI * i / N, d = i % 2 ? 40 : 100;
            r.push_back({static_cast<float>(d * std::cos(a)), static_cast<float>(d * std::sin(a))});
        }
        return r;
    };
    const struct {
        const char *name;
        Ring ring;
        int contours, points; // (the points with the closing one; 0: as given)
        double area;          // twice the area
    } cases[] = {
        {"a star of 10 corners", star(10), 1, 0, 0},
        {"the star the other way round", reversed(star(10)), 1, 0, 0},
        {"a star of 48 corners", star(48), 1, 0, 0},
        {"a star of 60 corners", star(60), 1, 0, 0},
        {"two triangles touching at a corner", {{0, 0}, {100, 0}, {50, 50}, {100, 100}, {0, 100}, {50, 50}}, 2, 8, 10000},
        // (the spike gone, the corner it left from kept)
        {"a square with a spike out and back", {{0, 0}, {100, 0}, {100, 50}, {150, 50}, {100, 50}, {100, 100}, {0, 100}},
         1, 6, 20000},
        {"a corner on another edge", {{0, 0}, {100, 0}, {100, 100}, {50, 0}, {0, 100}}, 2, 8, 10000},
        {"a line there and back", {{0, 0}, {100, 0}, {50, 0}}, 0, 0, 0},
    };
    for (const auto &c : cases) {
        std::vector<PS_Region_Piece> pieces = {{MakeZQ(nullptr, c.ring), false}};
        TGF_Contour *made = nullptr;
        PS_Region_Work work;
        ASSERT_TRUE(PS_Region_Build(pieces, PS_Winding_Rule::Nonzero, made, work)) << c.name;
        int contours = 0, points = 0;
        double area = 0;
        for (TGF_Contour *k = made; k; k = k->Next_Contour[1]) {
            contours++;
            points += k->N;
            area += PS_Region_Area(k);
            EXPECT_GT(PS_Region_Area(k), 0) << c.name;
            EXPECT_EQ(k->Contour_Orientation, TGF_CCW_Oriented) << c.name;
            EXPECT_EQ(k->Next_Contour[0], nullptr) << c.name;
        }
        EXPECT_EQ(contours, c.contours) << c.name;
        if (c.contours == 1 && c.points == 0 && made) {
            // The polygon as it was given, its corners in their order round.
            ASSERT_EQ(made->N, static_cast<int32_t>(c.ring.size()) + 1) << c.name;
            double given = 0;
            for (size_t i = 0; i < c.ring.size(); i++) {
                const TPt &u = c.ring[i], &v = c.ring[(i + 1) % c.ring.size()];
                given += double(u.x) * v.y - double(v.x) * u.y;
            }
            EXPECT_NEAR(area, std::fabs(given), 1e-6 * std::fabs(given)) << c.name;
        } else if (c.points) {
            EXPECT_EQ(points, c.points) << c.name;
            EXPECT_NEAR(area, c.area, 1e-6 * c.area) << c.name;
        }
        TGF_Dispose_Tree(made, 0);
    }
}

// Polygons' regions combined: each loop written as its corners, a point
// where it was cut kept where the loop turns there and left out where it
// goes straight on along its polygon (a triangle's tip touching a square's
// edge from outside cuts the edge, and the square's loop runs on).
TEST_F(PsRegion, ALoopOfPolygonsIsWrittenAsItsCorners)
{
    const struct {
        const char *Name;
        std::vector<Ring> Rings;
        // the contours' corners, as they run
        std::vector<Ring> Want;
    } table[] = {
        {"crossing",
         {square(0, 0, 100), square(50, 50, 100)},
         {{{0, 0}, {100, 0}, {100, 50}, {150, 50}, {150, 150}, {50, 150}, {50, 100}, {0, 100}}}},
        {"tips_on_an_edge",
         {square(0, 0, 100), {{20, -50}, {40, -50}, {30, 0}}, {{60, -50}, {80, -50}, {70, 0}}},
         {{{30, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}}, {{30, 0}, {20, -50}, {40, -50}},
          {{70, 0}, {60, -50}, {80, -50}}}},
    };
    for (const auto &c : table) {
        SCOPED_TRACE(c.Name);
        std::vector<PS_Region_Forest> forests;
        for (const Ring &r : c.Rings)
            forests.push_back({region(r), false});
        TGF_Contour *result = nullptr;
        PS_Region_Work work;
        ASSERT_TRUE(PS_Region_Combine(forests, PS_Winding_Rule::Nonzero, result, work));
        // (a contour the same as a wanted one wherever the loop starts)
        auto same = [](const TGF_Contour *O, const Ring &Want) {
            const ZQ_Format_Point *p = O->UU.ZQ_Data;
            if (O->N != static_cast<int32_t>(Want.size()) + 1)
                return false;
            size_t from = 0;
            while (from < Want.size() && !(Want[from].x == p[0].X && Want[from].y == p[0].Y))
                from++;
            for (int32_t i = 0; i < O->N && from < Want.size(); i++) {
                const TPt &w = Want[(from + static_cast<size_t>(i)) % Want.size()];
                if (p[i].K != (i == 0 ? Start_Point : Corner_Point) || p[i].X != w.x || p[i].Y != w.y)
                    return false;
            }
            return from < Want.size();
        };
        std::vector<TGF_Contour *> all;
        PS_Region_Collect(result, all);
        EXPECT_EQ(all.size(), c.Want.size());
        for (const TGF_Contour *o : all) {
            bool found = false;
            for (const Ring &w : c.Want)
                found = found || same(o, w);
            EXPECT_TRUE(found) << "a contour of " << o->N << " points from " << o->UU.ZQ_Data[0].X << " "
                               << o->UU.ZQ_Data[0].Y;
        }
        TGF_Dispose_Tree(result, 0);
    }
}

// A disc (cubic quarters) cut by a strip that is a polygon, the strip taken
// out of it, and the strip painted once the other way round and twice
// this way (counted once, its copies merged) with the disc: the loops
// follow the disc's curves and the strip's lines, whichever way each
// runs.
TEST_F(PsRegion, CurvesAndPolygonsCutEitherWayRound)
{
    auto disc = []() {
        TGF_Contour *c = nullptr;
        TGF_Create_Contour(c, ZQ_Format, 0);
        const float k = 55.2285f;
        const std::vector<ZQ_Format_Point> p = {
            {Start_Point, 100, 0},     {Curve_Point, 100, k},    {Curve_Point, k, 100},     {Tangent_Point, 0, 100},
            {Curve_Point, -k, 100},    {Curve_Point, -100, k},   {Tangent_Point, -100, 0},  {Curve_Point, -100, -k},
            {Curve_Point, -k, -100},   {Tangent_Point, 0, -100}, {Curve_Point, k, -100},    {Curve_Point, 100, -k},
            {Corner_Point, 100, 0}};
        TGF_Create_ZQ_Data(nullptr, c, static_cast<int32_t>(p.size()));
        std::copy(p.begin(), p.end(), c->UU.ZQ_Data);
        c->Closed = true;
        TGF_MinMax_Contour(c);
        return c;
    };
    const Ring strip = {{-30, -150}, {30, -150}, {30, 150}, {-30, 150}};
    // (the strip's part inside the circle: twice the integral of the
    // circle's half height from -30 to 30)
    const double circle = M_PI * 100 * 100,
                 within = 2 * (30 * std::sqrt(100.0 * 100 - 30 * 30) + 100.0 * 100 * std::asin(0.3));
    struct Way {
        const char *Name;
        std::vector<bool> Reversed; // the strip's copies
        PS_Winding_Rule Rule;
        double Area;
        int Contours;
    };
    const std::vector<Way> ways = {{"taken out", {true}, PS_Winding_Rule::Positive, circle - within, 2},
                                   {"painted with it", {true, false, false}, PS_Winding_Rule::Nonzero,
                                    circle + 60 * 300 - within, 1}};
    for (const Way &w : ways) {
        SCOPED_TRACE(w.Name);
        std::vector<PS_Region_Piece> pieces = {{disc(), false}};
        for (bool r : w.Reversed)
            pieces.push_back({MakeZQ(nullptr, strip), r});
        TGF_Contour *result = nullptr;
        PS_Region_Work work;
        ASSERT_TRUE(PS_Region_Build(pieces, w.Rule, result, work));
        std::vector<TGF_Contour *> all;
        PS_Region_Collect(result, all);
        EXPECT_EQ(static_cast<int>(all.size()), w.Contours);
        double area = 0;
        int curves = 0, onStrip = 0;
        for (TGF_Contour *c : all) {
            area += PS_Region_Area(c) / 2;
            for (int32_t i = 0; i < c->N; i++) {
                const ZQ_Format_Point &q = c->UU.ZQ_Data[i];
                curves += q.K == Curve_Point;
                onStrip += q.K != Curve_Point && std::fabs(q.X) == 30 && std::fabs(q.Y) < 100;
            }
        }
        // (the areas of the contours' polygons, flattened at a thousandth of
        // their spans, fall short of the curves by some 0.3 %)
        EXPECT_NEAR(area, w.Area, 0.005 * w.Area);
        EXPECT_GT(curves, 0) << "the disc's curves kept";
        EXPECT_GE(onStrip, 4) << "the strip's sides cut where the circle crosses them";
        TGF_Dispose_Tree(result, 0);
    }
}

// Curves meet the edges they touch only at their ends: two half discs of
// one fill that share their diameter (the diameters run opposite ways, or
// one of them stops a hair short of the bottom) are one disc: edges in
// one line, whose boxes touch those of the curves' edges only at their
// ends, are found where they run along one another.
TEST_F(PsRegion, CurvesTouchingEdgesEndToEndMeetThem)
{
    const float k = 55.2285f;
    // (the half disc left of x = 0 from the bottom round to the top, and
    // the one right of it from the top round to the bottom, each closed by
    // its diameter)
    auto half = [&](bool Left, float Short) {
        const float s = Left ? 1 : -1;
        std::vector<ZQ_Format_Point> p = {{Start_Point, 0, -100 * s + Short * s},
                                          {Curve_Point, -k * s, -100 * s},
                                          {Curve_Point, -100 * s, -k * s},
                                          {Tangent_Point, -100 * s, 0},
                                          {Curve_Point, -100 * s, k * s},
                                          {Curve_Point, -k * s, 100 * s},
                                          {Corner_Point, 0, 100 * s},
                                          {Corner_Point, 0, -100 * s + Short * s}};
        TGF_Contour *c = nullptr;
        TGF_Create_Contour(c, ZQ_Format, 0);
        TGF_Create_ZQ_Data(nullptr, c, static_cast<int32_t>(p.size()));
        std::copy(p.begin(), p.end(), c->UU.ZQ_Data);
        c->Closed = true;
        TGF_MinMax_Contour(c);
        return c;
    };
    const double disc = M_PI * 100 * 100;
    const struct {
        const char *Name;
        float Short;
        double Area;
    } rows[] = {{"the diameters run opposite ways", 0, disc}, {"the left one short of the bottom", 1e-3f, disc}};
    for (const auto &r : rows) {
        SCOPED_TRACE(r.Name);
        std::vector<PS_Region_Piece> pieces = {{half(true, r.Short), false}, {half(false, 0), false}};
        TGF_Contour *result = nullptr;
        PS_Region_Work work;
        ASSERT_TRUE(PS_Region_Build(pieces, PS_Winding_Rule::Nonzero, result, work));
        std::vector<TGF_Contour *> all;
        PS_Region_Collect(result, all);
        double area = 0;
        for (TGF_Contour *c : all)
            area += PS_Region_Area(c) / 2;
        EXPECT_EQ(all.size(), 1u) << "the halves one contour where they share their diameter";
        EXPECT_NEAR(area, r.Area, 0.005 * r.Area);
        TGF_Dispose_Tree(result, 0);
    }
}

// The work is handed over as it is done; a stop ends the build with the
// pieces as they were.
TEST_F(PsRegion, WorkIsChargedAsItIsDoneAndAStopEndsIt)
{
    // A scribble crossing itself some thousand times.
    Lcg next{7};
    Ring scribble;
    for (int i = 0; i < 200; i++)
        scribble.push_back({static_cast<float>(next(1000)), static_cast<float>(next(1000))});
    struct Meter {
        int64_t Calls = 0, Units = 0, Most = 0, StopAfter = 0;
        static bool spend(void *C, int64_t U)
        {
            Meter &m = *static_cast<Meter *>(C);
            m.Calls++;
            m.Units += U;
            m.Most = std::max(m.Most, U);
            return m.StopAfter == 0 || m.Calls < m.StopAfter;
        }
    };
    // The scribble's region, its work handed to M.
    auto build = [&](Meter &M, std::vector<PS_Region_Piece> &Pieces, TGF_Contour *&Result, PS_Region_Work &Work) {
        Pieces = {{MakeZQ(nullptr, scribble), false}};
        Result = nullptr;
        Work.Spend = Meter::spend;
        Work.Context = &M;
        return PS_Region_Build(Pieces, PS_Winding_Rule::Nonzero, Result, Work);
    };
    Meter all;
    {
        std::vector<PS_Region_Piece> pieces;
        TGF_Contour *result = nullptr;
        PS_Region_Work work;
        ASSERT_TRUE(build(all, pieces, result, work));
        EXPECT_EQ(all.Units, work.Spent);
        EXPECT_GT(all.Calls, 10);
        EXPECT_LT(all.Most, 3 * 4096) << "handed over in small steps";
        TGF_Dispose_Tree(result, 0);
    }
    Meter stopped;
    stopped.StopAfter = all.Calls / 2;
    std::vector<PS_Region_Piece> pieces;
    TGF_Contour *result = nullptr;
    PS_Region_Work work;
    EXPECT_FALSE(build(stopped, pieces, result, work));
    EXPECT_TRUE(work.Stopped);
    EXPECT_EQ(stopped.Calls, stopped.StopAfter);
    EXPECT_EQ(result, nullptr);
    ASSERT_NE(pieces[0].Contour, nullptr) << "the piece is the caller's still";
    EXPECT_EQ(pieces[0].Contour->N, static_cast<int32_t>(scribble.size()) + 1);
    TGF_Dispose_Contour(pieces[0].Contour, 0);
}

} // namespace test_psregion
} // namespace
