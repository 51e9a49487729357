// LCx segment evaluation and corner rounding (rounded polygons compared with
// shapely's openings and closings).
#include <gtest/gtest.h>

#include "tgf_roun.h"

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "tgf_copy.h"
#include "tgfregion.h"
#include "tgfbuild.h"
#include "utiltest.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_tgfroun {

using namespace tgfregion;

namespace {

class TgfRoun : public VMBalanced
{
};

TEST_F(TgfRoun, ValuesTangentsAndSweeps)
{
    struct Angle {
        double x1, y1, x2, y2, r, a;
    } angles[] = {{1, 0, 0, 1, 1, 90}, {1, 0, 0, 1, -1, 270}, {1, 1, 1, 1, 1, 0}, {1, 1, 1, 1, -1, 0},
                  {0, 0, 1, 0, 1, 0},  {-1, 0, 1, 0, 1, 180}, {0, -1, 1, 0, 2, 90}};
    for (const Angle &c : angles)
        EXPECT_NEAR(TGF_LL_Angle(c.x1, c.y1, c.x2, c.y2, c.r), c.a, 1e-6) << c.x1 << "," << c.y1 << " " << c.r;

    TGF_Contour *c = MakeLCx(nullptr, 2, 2, {{6, 4, 0, 0, 0}, {0, 0, 0, 0, 0}}, false);
    const LCx_Format_Decl *line = c->UU.LCx_Data;
    double x = 0, y = 0;
    TGF_LCx_Value(line, 0.5, x, y);
    EXPECT_DOUBLE_EQ(x, 4);
    EXPECT_DOUBLE_EQ(y, 3);
    TGF_LCx_Value_Dt(line, 0.2, x, y);
    EXPECT_DOUBLE_EQ(x, 4);
    EXPECT_DOUBLE_EQ(y, 2);
    TGF_Dispose_Contour(c, 0);

    // A quarter arc counter-clockwise, and the same clockwise.
    for (double rad : {1.0, -1.0}) {
        TGF_Contour *a = MakeLCx(nullptr, 1, 0, {{0, rad > 0 ? 1.0 : -1.0, 0, 0, rad}}, false);
        const LCx_Format_Decl *arc = a->UU.LCx_Data;
        EXPECT_NEAR(arc->Te, 90, 1e-9);
        TGF_LCx_Value(arc, 1, x, y);
        EXPECT_NEAR(x, 0, 1e-9);
        EXPECT_NEAR(y, rad, 1e-9);
        TGF_LCx_Value(arc, 0.5, x, y);
        EXPECT_NEAR(x, std::sqrt(0.5), 1e-9);
        EXPECT_NEAR(y, rad * std::sqrt(0.5), 1e-9);
        TGF_LCx_Value_Dt(arc, 0, x, y);
        EXPECT_NEAR(x, 0, 1e-9);
        EXPECT_NEAR(y, rad, 1e-9); // unit tangent in the travel direction
        TGF_Dispose_Contour(a, 0);
    }
    LCx_Format_Decl odd{};
    odd.L_C = static_cast<LC_Kind>(7);
    OutputCapture out;
    x = y = 5;
    TGF_LCx_Value_Dt(&odd, 0, x, y);
    EXPECT_EQ(out.take(), "LCx^.L_C : CIRCLE\n");
    EXPECT_EQ(x, 5);
    TGF_LCx_Value(nullptr, 0, x, y);
}


// A polygon as a ring of LCx lines.
TGF_Contour *Ring(const std::vector<TPt> &P)
{
    std::vector<LCxStep> steps;
    for (size_t i = 1; i < P.size(); ++i)
        steps.push_back({P[i].x, P[i].y, 0, 0, 0});
    steps.push_back({P[0].x, P[0].y, 0, 0, 0});
    return MakeLCx(nullptr, P[0].x, P[0].y, steps, true);
}

struct Kinds {
    int lines = 0, arcs = 0;
    std::vector<double> lineLengths, arcRadii;
};

Kinds Records(TGF_Contour *C)
{
    Kinds k;
    LCx_Format_Decl *first = C->UU.LCx_Data;
    for (LCx_Format_Decl *s = first; s;) {
        if (s->L_C == LC_Circle) {
            ++k.arcs;
            k.arcRadii.push_back(s->UU.U1.Rad);
        } else {
            ++k.lines;
            k.lineLengths.push_back(std::hypot(s->UU.U0.Xn, s->UU.U0.Yn));
        }
        s = s->Link[0];
        if (s == first)
            break;
    }
    return k;
}

const std::vector<TPt> Square = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};

TEST_F(TgfRoun, RoundsEveryCorner)
{
    TGF_Contour *sq = Ring(Square);
    TGF_Contour *r = TGF_Round_Contour(nullptr, sq, 0, 10);
    ASSERT_NE(r, nullptr);
    const Kinds k = Records(r);
    EXPECT_EQ(k.lines, 4);
    EXPECT_EQ(k.arcs, 24); // four quarter circles of six 15-degree pieces
    EXPECT_EQ(r->N, 28);
    for (double l : k.lineLengths)
        EXPECT_NEAR(l, 80, 1e-9);
    for (double a : k.arcRadii)
        EXPECT_NEAR(a, 10, 1e-9);
    EXPECT_NEAR(Area(r), 10000 - (4 - M_PI) * 100, 1e-3); // arcs sampled in 256 chords
    EXPECT_EQ(r->Bounds.X_Max, 100);
    // The source is marked at its corners and otherwise unchanged.
    EXPECT_TRUE(sq->UU.LCx_Data->Cusps);
    EXPECT_EQ(sq->UU.LCx_Data->Xe, 100);
    EXPECT_EQ(sq->N, 4);
    TGF_Dispose_Contour(r, 0);
    // Radius 0 and convex corners only under the inner radius: unchanged.
    for (float inner : {0.f, 10.f}) {
        r = TGF_Round_Contour(nullptr, sq, inner, 0);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->N, 4);
        EXPECT_NEAR(Area(r), 10000, 1e-9);
        TGF_Dispose_Contour(r, 0);
    }
    TGF_Dispose_Contour(sq, 0);
    EXPECT_EQ(TGF_Round_Contour(nullptr, nullptr, 1, 1), nullptr);
    TGF_Contour *empty = nullptr;
    TGF_Create_Contour(empty, LCx_Format, 0);
    EXPECT_EQ(TGF_Round_Contour(nullptr, empty, 1, 1), nullptr);
    TGF_Dispose_Contour(empty, 0);
}

TEST_F(TgfRoun, CornerCases)
{
    struct Case {
        const char *what;
        std::vector<TPt> pts;
        float inner, outer;
        double area;
        int arcs;
    };
    const double q = (4 - M_PI) * 100 / 4; // what one quarter rounding of radius 10 takes off
    const std::vector<Case> cases = {
        // An L: five convex corners and one concave one.
        {"concave with inner 0", {{0, 0}, {200, 0}, {200, 100}, {100, 100}, {100, 200}, {0, 200}}, 0, 10,
         30000 - 5 * q, 30},
        {"concave with inner 10", {{0, 0}, {200, 0}, {200, 100}, {100, 100}, {100, 200}, {0, 200}}, 10, 10,
         30000 - 5 * q + q, 36},
        // A side cut into a short piece and a long one: the circle does not
        // fit on the short piece and is found on the long one over the smooth
        // joint.
        {"short piece", {{0, 0}, {5, 0}, {100, 0}, {100, 100}, {0, 100}}, 0, 10, 10000 - 4 * q, 24},
        // A turn of 1.5 degrees is no corner.
        {"flat turn", {{0, 0}, {100, 0}, {200, 2.6186f}, {200, 100}, {0, 100}}, 0, 10, 0, 24},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TGF_Contour *k = Ring(c.pts);
        TGF_Contour *r = TGF_Round_Contour(nullptr, k, c.inner, c.outer);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(Records(r).arcs, c.arcs);
        if (c.area > 0) {
            EXPECT_NEAR(Area(r), c.area, 1e-3);
        }
        TGF_Dispose_Contour(r, 0);
        TGF_Dispose_Contour(k, 0);
    }
    // An open contour's ends are never rounded; its inner corners are.
    TGF_Contour *open = MakeLCx(nullptr, 0, 0, {{100, 0, 0, 0, 0}, {100, 100, 0, 0, 0}, {0, 100, 0, 0, 0}}, false);
    TGF_Contour *r = TGF_Round_Contour(nullptr, open, 0, 10);
    ASSERT_NE(r, nullptr);
    const Kinds k = Records(r);
    EXPECT_EQ(k.arcs, 12);
    EXPECT_EQ(r->UU.LCx_Data->Xa, 0);
    EXPECT_EQ(r->UU.LCx_Data->Ya, 0);
    TGF_Dispose_Contour(r, 0);
    TGF_Dispose_Contour(open, 0);
}

TEST_F(TgfRoun, SelectedAndInteractive)
{
    TGF_Contour *sq = Ring(Square);
    TGF_Contour *copy = TGF_Copy_Contour(nullptr, sq);
    // The corner at (100, 100): its second record is the third side.
    sq->UU.LCx_Data->Link[0]->Link[0]->Rnd_Flag = true;
    TGF_Round_Contour_Selected(nullptr, copy, sq, 0, 10);
    EXPECT_EQ(copy->N, 4 + 6);
    EXPECT_NEAR(Area(copy), 10000 - (4 - M_PI) * 25, 1e-3); // arcs sampled in 256 chords
    EXPECT_TRUE(sq->UU.LCx_Data->Link[0]->Cusps);
    EXPECT_FALSE(sq->UU.LCx_Data->Cusps);
    TGF_Dispose_Contour(copy, 0);

    LCx_Format_Decl *a = nullptr, *b = nullptr;
    ASSERT_TRUE(TGF_Round_Locate_LCx_Segments(sq, 100.05, 0.02, a, b));
    EXPECT_EQ(a, sq->UU.LCx_Data);
    EXPECT_EQ(b, sq->UU.LCx_Data->Link[0]);
    EXPECT_FALSE(TGF_Round_Locate_LCx_Segments(sq, 50, 0, a, b));
    double cx, cy, x1, y1, x2, y2;
    ASSERT_TRUE(TGF_Round_Interactive(sq, a, b, 10, cx, cy, x1, y1, x2, y2));
    EXPECT_NEAR(cx, 90, 1e-9);
    EXPECT_NEAR(cy, 10, 1e-9);
    EXPECT_NEAR(x1, 90, 1e-9);
    EXPECT_NEAR(y1, 0, 1e-9);
    EXPECT_NEAR(x2, 100, 1e-9);
    EXPECT_NEAR(y2, 10, 1e-9);
    EXPECT_FALSE(TGF_Round_Interactive(sq, a, b, 0, cx, cy, x1, y1, x2, y2));
    EXPECT_FALSE(TGF_Round_Interactive(sq, a, a, 10, cx, cy, x1, y1, x2, y2));
    TGF_Dispose_Contour(sq, 0);
    // At a smooth joint nothing is found, even on the point.
    TGF_Contour *split = Ring({{0, 0}, {50, 0}, {100, 0}, {100, 100}, {0, 100}});
    EXPECT_FALSE(TGF_Round_Locate_LCx_Segments(split, 50, 0, a, b));
    // Interactive over the smooth joint: the circle touches the piece
    // before the corner's own.
    ASSERT_TRUE(TGF_Round_Locate_LCx_Segments(split, 100, 0, a, b));
    ASSERT_TRUE(TGF_Round_Interactive(split, a, b, 60, cx, cy, x1, y1, x2, y2));
    EXPECT_NEAR(cx, 40, 1e-9);
    EXPECT_NEAR(cy, 60, 1e-9);
    EXPECT_NEAR(x1, 40, 1e-9);
    EXPECT_NEAR(y1, 0, 1e-9);
    EXPECT_NEAR(x2, 100, 1e-9);
    EXPECT_NEAR(y2, 60, 1e-9);
    TGF_Dispose_Contour(split, 0);
}

TEST_F(TgfRoun, TreesAndSignets)
{
    TGF_Contour *outer = Ring(Square), *inner = Ring({{20, 20}, {20, 80}, {80, 80}, {80, 20}}),
                *next = Ring({{200, 0}, {300, 0}, {300, 100}, {200, 100}});
    outer->Next_Contour[0] = inner;
    outer->Next_Contour[1] = next;
    TGF_Signet *s = MakeSignet({outer});
    s->X_Lsb = 3;
    s->Y_Ref = 4;
    TGF_Signet *r = TGF_Round_Sign(s, 5, 10);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(Count(r->Contours), 3);
    EXPECT_EQ(r->X_Lsb, 3);
    EXPECT_EQ(r->Y_Ref, 4);
    // The inner square is clockwise: its corners turn right (inner radius).
    ASSERT_NE(r->Contours->Next_Contour[0], nullptr);
    EXPECT_EQ(Records(r->Contours->Next_Contour[0]).arcs, 4 * 6);
    EXPECT_NEAR(std::fabs(Area(r->Contours->Next_Contour[0])), 3600 - (4 - M_PI) * 25, 1e-3); // arcs sampled in 256 chords
    TGF_Dispose_Sign(r);
    TGF_Contour *sub = TGF_Round_Subtree(nullptr, outer, 5, 10);
    EXPECT_EQ(Count(sub), 2);
    EXPECT_EQ(sub->Next_Contour[1], nullptr);
    TGF_Dispose_Tree(sub, 0);
    EXPECT_EQ(TGF_Round_Sign(nullptr, 1, 1), nullptr);
    TGF_Dispose_Sign(s);
}

// Convex polygons rounded with the outer radius r against shapely's
// buffer(-r).buffer(r); concave corners with the inner radius against
// buffer(r).buffer(-r).
TEST_F(TgfRoun, AgainstShapely)
{
    const std::vector<std::pair<std::string, std::vector<TPt>>> convex = {
        {"square", Square},
        {"triangle", {{0, 0}, {300, 0}, {100, 200}}},
        {"hexagon", {{100, 0}, {200, 0}, {250, 87}, {200, 173}, {100, 173}, {50, 87}}},
        {"kite", {{0, 0}, {100, -40}, {300, 0}, {100, 40}}},
    };
    const std::vector<std::pair<std::string, std::vector<TPt>>> concave = {
        {"L", {{0, 0}, {200, 0}, {200, 100}, {100, 100}, {100, 200}, {0, 200}}},
        {"U", {{0, 0}, {300, 0}, {300, 300}, {200, 300}, {200, 100}, {100, 100}, {100, 300}, {0, 300}}},
        {"star", {{0, 100}, {80, 80}, {100, 0}, {120, 80}, {200, 100}, {120, 120}, {100, 200}, {80, 120}}},
    };
    std::ostringstream in;
    int n = 0;
    for (int kind = 0; kind < 2; ++kind)
        for (const auto &p : kind ? concave : convex)
            for (float r : {5.f, 12.f}) {
                TGF_Contour *k = Ring(p.second);
                TGF_Contour *o = TGF_Round_Contour(nullptr, k, kind ? r : 0, kind ? 0 : r);
                ASSERT_NE(o, nullptr);
                in << "case " << p.first << '/' << r << (kind ? " close " : " open ") << r << '\n';
                int id = 0;
                tgfregion::Write_Region(k, 'i', in, id);
                tgfregion::Write_Region(o, 'o', in, id);
                in << "end\n";
                ++n;
                TGF_Dispose_Contour(o, 0);
                TGF_Dispose_Contour(k, 0);
            }
    // Corners between a line and an arc (a half disc) and between two arcs
    // (a lens).
    const double R = std::sqrt(50.0 * 50 + 30 * 30);
    const std::vector<std::pair<std::string, std::vector<LCxStep>>> arcs = {
        {"halfdisc", {{50, 0, 0, 0, 0}, {-50, 0, 0, 0, 50}}},
        {"lens", {{50, 0, 0, 30, R}, {-50, 0, 0, -30, R}}},
    };
    for (const auto &p : arcs)
        for (float r : {3.f, 8.f}) {
            TGF_Contour *k = MakeLCx(nullptr, -50, 0, p.second, true);
            TGF_Contour *o = TGF_Round_Contour(nullptr, k, 0, r);
            ASSERT_NE(o, nullptr);
            EXPECT_GE(Records(o).arcs, Records(k).arcs + 2 * 4) << p.first; // two corners of 62 degrees or more
            in << "case arcs/" << p.first << '/' << r << " open " << r << '\n';
            int id = 0;
            tgfregion::Write_Region(k, 'i', in, id);
            tgfregion::Write_Region(o, 'o', in, id);
            in << "end\n";
            ++n;
            TGF_Dispose_Contour(o, 0);
            TGF_Dispose_Contour(k, 0);
        }
    const std::string dir = velmotest::tempDir();
    ASSERT_TRUE(velmotest::writeFile(dir + "/round_in.txt", in.str()));
    ASSERT_EQ(velmotest::runCommand(velmotest::fontToolsPython() + " '" + std::string(VELMO_TEST_TOOLS) + "/region_ops.py' '" + dir +
                                    "/round_in.txt' > '" + dir + "/round_out.txt'"),
              0);
    std::istringstream out(velmotest::readFile(dir + "/round_out.txt"));
    std::string name;
    double e, a, d;
    int rows = 0;
    while (out >> name >> e >> a >> d) {
        ++rows;
        SCOPED_TRACE(name);
        // The shapely side is a polygon of 256 steps a quarter circle; arcs
        // of the inputs are polygons within 0.01 units.
        const double tol = name.rfind("arcs/", 0) == 0 ? 1e-3 : 1e-4;
        EXPECT_NEAR(a, e, tol * e);
        EXPECT_LT(d, tol * e);
    }
    EXPECT_EQ(rows, n);
}

} // namespace

} // namespace test_tgfroun
} // namespace
