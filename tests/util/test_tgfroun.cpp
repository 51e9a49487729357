// LCx segment evaluation.
#include <gtest/gtest.h>

#include "tgf_roun.h"
#include "tgfbuild.h"
#include "utiltest.h"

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

} // namespace
