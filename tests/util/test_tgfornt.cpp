// Orientation, reversal, vertex angles and arc centres.
#include <gtest/gtest.h>

#include <cmath>

#include "tgf_ornt.h"
#include "tgfbuild.h"
#include "utiltest.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_tgfornt {

namespace {

// The fixture holds no contours, so each test disposes of the ones it builds.
class TgfOrnt : public VMBalanced
{
};

TEST_F(TgfOrnt, ArcCentres)
{
    float xm, ym;
    // The chord runs from (0, 0) to (2, 0), so its half length is 1. With radius 1 nothing is left
    // between chord and centre, and the centre is the chord's midpoint (1, 0).
    EXPECT_TRUE(TGF_Circle_Middlepoint(0, 0, 2, 0, 1, xm, ym));
    EXPECT_FLOAT_EQ(xm, 1);
    EXPECT_NEAR(ym, 0, 1e-6);
    EXPECT_TRUE(TGF_Circle_Middlepoint(0, 0, 2, 0, 0.5f, xm, ym)); // chord longer than the diameter
    EXPECT_FLOAT_EQ(xm, 1);
    EXPECT_NEAR(ym, 0.8660254, 1e-6);
    double xd, yd, h;
    // For a radius shorter than the half chord both variants use the root of |0.25 - 1| = 0.866 as
    // the centre's distance, but the float one puts it above this chord and the double one below.
    // They are not interchangeable here.
    EXPECT_TRUE(TGF_Circle_Middlepoint_D(0, 0, 2, 0, 0.5, xd, yd));
    EXPECT_DOUBLE_EQ(xd, 1);
    EXPECT_NEAR(yd, -0.8660254037844386, 1e-15);
    EXPECT_TRUE(TGF_Circle_Middlepoint(0, 0, 2, 0, -5, xm, ym));
    EXPECT_LT(ym, 0); // negative radius: centre right of the chord
    // Coincident end points define no chord direction, so the call fails whatever the radius.
    EXPECT_FALSE(TGF_Circle_Middlepoint(1, 1, 1, 1, 3, xm, ym));
    // With the last argument at 1, a chord of 0.5 is refused and one of 2 accepted.
    EXPECT_FALSE(TGF_Circle_Middlepoint_T(0, 0, 0.5f, 0, 3, 1, xm, ym));
    EXPECT_TRUE(TGF_Circle_Middlepoint_T(0, 0, 2, 0, 3, 1, xm, ym));
    EXPECT_TRUE(TGF_Circle_Middlepoint_Height_D(0, 0, 2, 0, 1, xd, yd, h));
    EXPECT_NEAR(h, 1, 1e-15);
    // Zero counts as positive, so the sign is usable as a factor.
    EXPECT_EQ(TGF_Sign(0), 1.0f);
    EXPECT_EQ(TGF_Sign_D(-0.1), -1.0);
}

TEST_F(TgfOrnt, OrientationOfSquaresAndCircles)
{
    // The four-arc cases have chords that enclose a diamond. The chords of the two half arcs run
    // from (1, 0) to (-1, 0) and straight back, enclosing nothing, and the expected answer is
    // unknown although both radii are 1.
    struct Case {
        TGF_Contour *c;
        TGF_Orientation_Type o;
        const char *what;
    } cases[] = {
        {MakeLC(nullptr, 0, 0, {{1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 0}}), TGF_CCW_Oriented, "square ccw"},
        {MakeLC(nullptr, 0, 0, {{0, 1, 0}, {1, 1, 0}, {1, 0, 0}, {0, 0, 0}}), TGF_CW_Oriented, "square cw"},
        {MakeLC(nullptr, 0, 0, {{1, 0, 0}, {1, 1, 0}}), TGF_Unknown_Oriented, "open polyline"},
        {MakeLC(nullptr, 1, 0, {{0, 1, 1}, {-1, 0, 1}, {0, -1, 1}, {1, 0, 1}}), TGF_CCW_Oriented, "four arcs"},
        {MakeLC(nullptr, 1, 0, {{0, -1, -1}, {-1, 0, -1}, {0, 1, -1}, {1, 0, -1}}), TGF_CW_Oriented, "four arcs cw"},
        {MakeLCx(nullptr, 0, 0, {{1, 0, 0, 0, 0}, {1, 1, 0, 0, 0}, {0, 1, 0, 0, 0}, {0, 0, 0, 0, 0}}), TGF_CCW_Oriented,
         "LCx square"},
        {MakeLCx(nullptr, 1, 0, {{-1, 0, 0, 0, 1}, {1, 0, 0, 0, 1}}), TGF_Unknown_Oriented, "two half arcs cancel"},
    };
    for (Case &k : cases) {
        // The computed answer is checked first, then the field that the setter stores.
        EXPECT_EQ(TGF_Get_Orientation_Contour(k.c), k.o) << k.what;
        TGF_Set_Orientation_Contour(k.c);
        EXPECT_EQ(k.c->Contour_Orientation, k.o) << k.what;
        TGF_Dispose_Contour(k.c, 0);
    }
    // A square of ZQ points reports unknown: a caller cannot read a direction from this format.
    TGF_Contour *zq = MakeSquare(nullptr, 0, 0, 1);
    EXPECT_EQ(TGF_Get_Orientation_Contour(zq), TGF_Unknown_Oriented);
    TGF_Dispose_Contour(zq, 0);
}

TEST_F(TgfOrnt, ReversalTwiceRestoresTheChain)
{
    TGF_Contour *c = MakeLC(nullptr, 1, 0, {{0, 1, 1}, {-1, 1, 0}, {-1, 0, -0.7f}, {1, 0, 0}});
    std::vector<LCStep> before;
    // The radius is read for circle records only; a line counts as 0.
    for (LC_Format_Decl *e = c->UU.LC_Data; e; e = e->Link)
        before.push_back({e->UU.U0.Dx, e->UU.U0.Dy, e->L_C == LC_Circle ? e->UU.U1.R : 0});
    TGF_Invert_Orientation_LC_Data(c->UU.LC_Data);
    // Reversed: points backwards, each element with its former successor's
    // kind and negated radius.
    std::vector<LCStep> rev;
    for (LC_Format_Decl *e = c->UU.LC_Data; e; e = e->Link)
        rev.push_back({e->UU.U0.Dx, e->UU.U0.Dy, e->L_C == LC_Circle ? e->UU.U1.R : 0});
    ASSERT_EQ(rev.size(), before.size());
    const size_t n = before.size();
    // A record holds its end point and the radius of the segment leading to it, so after reversal
    // the two come from different old records. For i = 2 the point is (-1, 1) from before[2] and
    // the radius 0.7 from before[3]; the first record has no segment leading to it.
    for (size_t i = 0; i < n; ++i) {
        EXPECT_EQ(rev[i].x, before[n - 1 - i].x);
        EXPECT_EQ(rev[i].y, before[n - 1 - i].y);
        EXPECT_EQ(rev[i].r, i == 0 ? 0 : -before[n - i].r) << i;
    }
    TGF_Invert_Orientation_LC_Data(c->UU.LC_Data);
    size_t i = 0;
    for (LC_Format_Decl *e = c->UU.LC_Data; e; e = e->Link, ++i) {
        EXPECT_EQ(e->UU.U0.Dx, before[i].x);
        EXPECT_EQ(e->UU.U0.Dy, before[i].y);
        EXPECT_EQ(e->L_C == LC_Circle ? e->UU.U1.R : 0, before[i].r);
    }
    TGF_Dispose_Contour(c, 0);

    TGF_Contour *x = MakeLCx(nullptr, 1, 0, {{-1, 0, 0, 0, 1}, {1, 0, 0, 0, 0}});
    const LCx_Format_Decl *first = x->UU.LCx_Data;
    TGF_Invert_Orientation_LCx_Data(x->UU.LCx_Data);
    // The head pointer is changed by the call, so one saved earlier no longer names the first
    // record. Here the former last line leads, now from 1 to -1 with Xn = -2, and the arc follows
    // with its radius negated.
    EXPECT_NE(x->UU.LCx_Data, first);
    EXPECT_EQ(x->UU.LCx_Data->Xa, 1);
    EXPECT_EQ(x->UU.LCx_Data->Xe, -1);
    EXPECT_EQ(x->UU.LCx_Data->UU.U0.Xn, -2);
    EXPECT_EQ(x->UU.LCx_Data->Link[0]->UU.U1.Rad, -1);
    TGF_Invert_Orientation_LCx_Data(x->UU.LCx_Data);
    EXPECT_EQ(x->UU.LCx_Data, first);
    EXPECT_EQ(first->UU.U1.Rad, 1);
    TGF_Dispose_Contour(x, 0);
}

TEST_F(TgfOrnt, OrientTreeReversesOnlyTheHole)
{
    TGF_Contour *outer = MakeLC(nullptr, 0, 0, {{10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 0, 0}});
    TGF_Contour *hole = MakeLC(nullptr, 3, 3, {{6, 3, 0}, {6, 6, 0}, {3, 6, 0}, {3, 3, 0}});
    // Slot 0 links the inner contour. Both squares are built counter-clockwise, so only the hole
    // has to turn.
    outer->Next_Contour[0] = hole;
    LC_Format_Decl *outerFirst = outer->UU.LC_Data;
    TGF_Signet *s = MakeSignet({outer});
    TGF_Orient_Sign(s, TGF_CCW_Oriented, TGF_CW_Oriented);
    EXPECT_EQ(outer->UU.LC_Data, outerFirst);
    EXPECT_EQ(outer->Contour_Orientation, TGF_CCW_Oriented);
    EXPECT_EQ(hole->Contour_Orientation, TGF_CW_Oriented);
    // Clearing the stored field shows that the getter works from the geometry; the signet's setter
    // then has to reach the hole through its parent.
    hole->Contour_Orientation = TGF_Unknown_Oriented;
    EXPECT_EQ(TGF_Get_Orientation_Contour(hole), TGF_CW_Oriented);
    TGF_Set_Orientation_Sign(s);
    EXPECT_EQ(hole->Contour_Orientation, TGF_CW_Oriented);
    TGF_Dispose_Sign(s);
}

TEST_F(TgfOrnt, VertexAnglesAndDirectionTests)
{
    TGF_Contour *sq = MakeLC(nullptr, 0, 0, {{10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 0, 0}});
    LC_Format_Decl *ls = sq->UU.LC_Data, *corner = ls->Link;
    EXPECT_FLOAT_EQ(TGF_LC_Data_Angle(ls, corner), 90);
    EXPECT_FLOAT_EQ(TGF_LC_Data_Angle(ls, corner->Link->Link->Link), 90); // last element wraps round
    // The start record has no segment leading to it, hence no angle.
    EXPECT_EQ(TGF_LC_Data_Angle(ls, ls), 0);
    Boolean ok = false;
    float xm, ym;
    EXPECT_FLOAT_EQ(TGF_Angle(ls, corner, ok, xm, ym, 0), 90);
    EXPECT_TRUE(ok);
    // A straight continuation gives 0, not 180: the angle is the change of direction at the joint.
    TGF_Contour *straight = MakeLC(nullptr, 0, 0, {{5, 0, 0}, {10, 0, 0}});
    EXPECT_NEAR(TGF_Angle(straight->UU.LC_Data, straight->UU.LC_Data->Link, ok, xm, ym, 0), 0, 1e-3);
    EXPECT_EQ(TGF_Angle(nullptr, corner, ok, xm, ym, 0), 90.0f);
    float x, y, rr = 7;
    // For a line record the radius argument keeps the caller's value, here 7, while a null record
    // sets it to 1.
    Get_Koordinaten(corner, x, y, rr);
    EXPECT_EQ(x, 10);
    EXPECT_EQ(rr, 7);
    Get_Koordinaten(nullptr, x, y, rr);
    EXPECT_EQ(rr, 1);
    TGF_Dispose_Contour(sq, 0);
    TGF_Dispose_Contour(straight, 0);

    double s1, s2, c1, c2;
    // Preset to a value neither call returns, so the 0 below must have been written.
    int32_t l = 9;
    TGF_DRAZQS_D(1, 0, 0.8, 0.6, 0.8, 0.6, s1, s2, c1, c2, l); // both tangents on one side
    EXPECT_EQ(l, 0);
    TGF_DRAZQS_D(1, 0, 0.8, -0.6, 0.8, 0.6, s1, s2, c1, c2, l);
    EXPECT_EQ(l, 1);
    EXPECT_NEAR(s1, 0.6, 1e-15);
    // The pair starts as the unit vector (1, 0) and must still have length 1 after a successful
    // call.
    double ci = 1, si = 0;
    EXPECT_FALSE(TGF_AUSGL_D(1, 0.001, 0, 0, 0, ci, si));
    EXPECT_TRUE(TGF_AUSGL_D(1, 0.5, 0.1, 0.4, 0.1, ci, si));
    EXPECT_NEAR(ci * ci + si * si, 1, 1e-12);
}

} // namespace

} // namespace test_tgfornt
} // namespace
