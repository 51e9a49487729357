// Line width: the outline of a pen stroke along a contour with caps, joins
// and the mitre limit, compared with shapely's buffers of lines.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <vector>

#include "tgf_comp.h"
#include "tgf_insd.h"
#include "tgfbuild.h"
#include "tgfregion.h"
#include "utiltest.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_tgflinewidth {

using namespace TGF_Composition;
using namespace tgfregion;

namespace {

using LineWidth = CompositionTestT<false>;

// A polyline as an LCx contour of lines (a ring when Closed).
TGF_Contour *Polyline(const std::vector<TPt> &P, bool Closed)
{
    std::vector<LCxStep> steps;
    for (size_t i = 1; i < P.size(); ++i)
        steps.push_back({P[i].x, P[i].y, 0, 0, 0});
    if (Closed)
        steps.push_back({P[0].x, P[0].y, 0, 0, 0});
    return MakeLCx(nullptr, P[0].x, P[0].y, steps, Closed);
}

int Arcs(TGF_Contour *C, float Radius)
{
    int n = 0;
    for (; C; C = C->Next_Contour[1]) {
        for (LC_Format_Decl *e = C->UU.LC_Data; e; e = e->Link)
            if (e->L_C == LC_Circle && std::fabs(std::fabs(e->UU.U1.R) - Radius) < 1e-4)
                ++n;
        n += Arcs(C->Next_Contour[0], Radius);
    }
    return n;
}

TEST_F(LineWidth, CapsOfOneLine)
{
    struct Case {
        int cap;
        double xmin, xmax, area;
        int arcs;
    };
    for (const Case &c : {Case{0, 0, 100, 2000, 0}, Case{2, -10, 110, 2400, 0}, Case{1, -10, 110, 2000 + 100 * M_PI, 4}}) {
        SCOPED_TRACE(c.cap);
        TGF_Contour *l = Polyline({{0, 0}, {100, 0}}, false);
        l->Color_Index = 7;
        TGF_Contour *r = TGF_Linewidth_Contour(l, 10, c.cap, 0, 10, 0);
        ASSERT_EQ(Count(r), 1);
        EXPECT_EQ(r->Contour_Type, LC_Format);
        EXPECT_TRUE(r->Closed);
        EXPECT_EQ(r->Contour_Orientation, TGF_CW_Oriented);
        EXPECT_EQ(r->Color_Index, 7);
        EXPECT_NEAR(r->Bounds.X_Min, c.xmin, 1e-4);
        EXPECT_NEAR(r->Bounds.X_Max, c.xmax, 1e-4);
        EXPECT_NEAR(r->Bounds.Y_Min, -10, 1e-4);
        EXPECT_NEAR(r->Bounds.Y_Max, 10, 1e-4);
        EXPECT_NEAR(std::fabs(Area(r)), c.area, 1e-2);
        EXPECT_EQ(Arcs(r, 10), c.arcs);
        // The input is unchanged.
        EXPECT_EQ(l->UU.LCx_Data->Xe, 100);
        EXPECT_EQ(l->UU.LCx_Data->Ye, 0);
        TGF_Dispose_Tree(r, 0);
        TGF_Dispose_Contour(l, 0);
    }
    EXPECT_EQ(TGF_Linewidth_Contour(nullptr, 10, 0, 0, 10, 0), nullptr);
    TGF_Contour *empty = nullptr;
    TGF_Create_Contour(empty, LCx_Format, 0);
    EXPECT_EQ(TGF_Linewidth_Contour(empty, 10, 0, 0, 10, 0), nullptr);
    TGF_Dispose_Contour(empty, 0);
}

TEST_F(LineWidth, ClosedSquareAndJoints)
{
    // The closed square: the outer boundary with the inner one nested in it.
    for (int join : {0, 1, 2}) {
        SCOPED_TRACE(join);
        TGF_Contour *sq = Polyline({{0, 0}, {100, 0}, {100, 100}, {0, 100}}, true);
        TGF_Contour *r = TGF_Linewidth_Contour(sq, 10, 0, join, 10, 0);
        ASSERT_EQ(Count(r), 2);
        ASSERT_NE(r->Next_Contour[0], nullptr);
        EXPECT_EQ(r->Next_Contour[1], nullptr);
        const double outer = join == 0 ? 14400 : join == 1 ? 14000 + 100 * M_PI : 14400 - 200;
        EXPECT_NEAR(std::fabs(Area(r)), outer, 1e-2);
        EXPECT_NEAR(std::fabs(Area(r->Next_Contour[0])), 6400, 1e-2);
        TGF_Dispose_Tree(r, 0);
        TGF_Dispose_Contour(sq, 0);
    }
    // Two collinear lines: one band, as one line.
    TGF_Contour *two = Polyline({{0, 0}, {50, 0}, {100, 0}}, false);
    TGF_Contour *r = TGF_Linewidth_Contour(two, 10, 0, 0, 10, 0);
    ASSERT_EQ(Count(r), 1);
    EXPECT_NEAR(std::fabs(Area(r)), 2000, 1e-2);
    TGF_Dispose_Tree(r, 0);
    TGF_Dispose_Contour(two, 0);
    // The mitre limit at a right angle: 1/sin(45 degrees) is 1.414.
    for (float limit : {1.5f, 1.4f}) {
        TGF_Contour *turn = Polyline({{0, 0}, {100, 0}, {100, 100}}, false);
        TGF_Contour *t = TGF_Linewidth_Contour(turn, 10, 0, 0, limit, 0);
        ASSERT_EQ(Count(t), 1);
        EXPECT_NEAR(std::fabs(Area(t)), limit > 1.45f ? 4000 : 4000 - 50, 1e-2) << limit;
        TGF_Dispose_Tree(t, 0);
        TGF_Dispose_Contour(turn, 0);
    }
    // A turn back on itself with a round join: a half circle of two pieces.
    TGF_Contour *back = Polyline({{0, 0}, {100, 0}, {0, 0}}, false);
    TGF_Contour *b = TGF_Linewidth_Contour(back, 10, 0, 1, 10, 0);
    ASSERT_GE(Count(b), 1);
    EXPECT_NEAR(Total_Area(b), 2000 + 50 * M_PI, 0.5);
    EXPECT_EQ(Arcs(b, 10), 2);
    TGF_Dispose_Tree(b, 0);
    TGF_Dispose_Contour(back, 0);
}

TEST_F(LineWidth, Arcs)
{
    struct Case {
        double radius, w;
        int cap;
        bool closed;
        double area;
    };
    const std::vector<Case> cases = {
        {50, 10, 0, true, M_PI * (60 * 60 - 40 * 40)}, // a ring
        {5, 10, 0, true, M_PI * 15 * 15},              // the inner side beyond the centre: a disc
        {50, 10, 0, false, M_PI * (60 * 60 - 40 * 40) / 2},
        {50, 10, 1, false, M_PI * (60 * 60 - 40 * 40) / 2 + M_PI * 100},
        {50, 10, 2, false, M_PI * (60 * 60 - 40 * 40) / 2 + 2 * 200},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.radius + c.cap + 10 * c.closed);
        const double r = c.radius;
        std::vector<LCxStep> steps = {{-r, 0, 0, 0, r}};
        if (c.closed)
            steps.push_back({r, 0, 0, 0, r});
        TGF_Contour *k = MakeLCx(nullptr, r, 0, steps, c.closed);
        TGF_Contour *o = TGF_Linewidth_Contour(k, float(c.w), c.cap, 0, 10, 0);
        ASSERT_NE(o, nullptr);
        double area = 0;
        for (TGF_Contour *t = o; t; t = t->Next_Contour[1]) {
            area += std::fabs(Area(t));
            for (TGF_Contour *i = t->Next_Contour[0]; i; i = i->Next_Contour[1])
                area -= std::fabs(Area(i));
        }
        EXPECT_NEAR(area, c.area, 1e-3 * c.area);
        TGF_Dispose_Tree(o, 0);
        TGF_Dispose_Contour(k, 0);
    }
}

// Polylines with every cap and join against LineString.buffer with the
// matching styles (exact up to 1e-4 of the area for lines; round caps and
// joins are arcs here and fine polygons there).
TEST_F(LineWidth, AgainstShapely)
{
    const std::vector<std::pair<std::string, std::vector<TPt>>> paths = {
        {"zigzag", {{0, 0}, {100, 40}, {200, 0}, {300, 60}, {350, -20}}},
        {"spiral", {{0, 0}, {200, 0}, {200, 150}, {50, 150}, {50, 50}, {150, 50}, {150, 100}}},
        {"hook", {{0, 0}, {0, 200}, {100, 200}, {100, 120}, {40, 120}}},
        {"sharp", {{0, 0}, {200, 0}, {0, 60}}},
        {"cross", {{0, 0}, {200, 200}, {200, 0}, {0, 200}}},
        {"short", {{0, 0}, {100, 0}, {103, 4}, {200, 4}}},
    };
    std::ostringstream in;
    int n = 0;
    for (const auto &p : paths)
        for (int closed = 0; closed < 2; ++closed)
            for (int cap = 0; cap < 3; ++cap)
                for (int join = 0; join < 3; ++join)
                    for (float limit : {10.f, 2.f}) {
                        if ((closed && cap) || (join != 0 && limit != 10.f))
                            continue;
                        TGF_Contour *l = Polyline(p.second, closed);
                        TGF_Contour *r = TGF_Linewidth_Contour(l, 12, cap, join, limit, 0);
                        // Beyond the limit a mitre becomes a bevel (shapely
                        // would clip it at the limit): a path whose corners
                        // all pass the limit is compared with the bevel, one
                        // where some do and some do not is left out.
                        bool beyond = false, within = false;
                        const size_t k = p.second.size();
                        for (size_t i = closed ? 0 : 1; i < (closed ? k : k - 1); ++i) {
                            const TPt &a = p.second[(i + k - 1) % k], &b = p.second[i], &c = p.second[(i + 1) % k];
                            const double ux = b.x - a.x, uy = b.y - a.y, vx = c.x - b.x, vy = c.y - b.y;
                            const double turn = std::fabs(std::atan2(ux * vy - uy * vx, ux * vx + uy * vy));
                            (1 / std::sin((M_PI - turn) / 2) > limit ? beyond : within) = true;
                        }
                        if (join == 0 && beyond && within) {
                            TGF_Dispose_Tree(r, 0);
                            TGF_Dispose_Contour(l, 0);
                            continue;
                        }
                        const int sjoin = join == 1 ? 1 : join == 2 || beyond ? 3 : 2;
                        const std::string name = p.first + (closed ? "/closed" : "") + "/cap" + std::to_string(cap) +
                                                 "/join" + std::to_string(join) + "/limit" + std::to_string(int(limit));
                        in << "case " << name << " line 12 " << (cap == 1 ? 1 : cap == 2 ? 3 : 2) << ' ' << sjoin
                           << " 1000\n";
                        in << (closed ? 'r' : 'l');
                        for (const TPt &q : p.second)
                            in << ' ' << q.x << ' ' << q.y;
                        if (closed)
                            in << ' ' << p.second[0].x << ' ' << p.second[0].y;
                        in << '\n';
                        int id = 0;
                        Write_Region(r, 'o', in, id);
                        in << "end\n";
                        ++n;
                        TGF_Dispose_Tree(r, 0);
                        TGF_Dispose_Contour(l, 0);
                    }
    const auto rows = RegionOracle(in.str());
    ASSERT_EQ(int(rows.size()), n);
    for (const auto &row : rows) {
        SCOPED_TRACE(row[0]);
        const double e = std::stod(row[1]), a = std::stod(row[2]), d = std::stod(row[3]);
        const bool round = row[0].find("cap1") != std::string::npos || row[0].find("join1") != std::string::npos;
        const double tol = round ? 1e-3 : 1e-4;
        EXPECT_NEAR(a, e, tol * e);
        EXPECT_LE(d, tol * e);
    }
}

} // namespace

} // namespace test_tgflinewidth
} // namespace
