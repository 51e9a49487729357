// Affine transforms of contours and signets.
#include <gtest/gtest.h>

#include <cmath>

#include "tgf_ornt.h"
#include "tgf_tran.h"
#include "tgf_zqlc.h"
#include "tgfbuild.h"
#include "utiltest.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_tgftran {

namespace {

class TgfTran : public VMBalanced
{
};

TEST_F(TgfTran, TranslatingASignetMovesPointsBoxesAndSideBearings)
{
    TGF_Signet *s = MakeSignet({MakeSquare(nullptr, 0, 0, 100)});
    TGF_MinMax_Signet(s);
    s->X_Lsb = -5;
    s->X_Rsb = 120;
    s->Bounding_Box = {0, 100, -10, 90};
    // The shift of (10, 5) reaches the points, both boxes and the bearings: X_Lsb goes from -5 to
    // 5, X_Rsb from 120 to 130, and the vertical range -10..90 becomes -5..95.
    TGF_Signet_Translate(s, 10, 5);
    EXPECT_EQ(s->Contours->UU.ZQ_Data[0].X, 10.0f);
    EXPECT_EQ(s->Contours->UU.ZQ_Data[0].Y, 5.0f);
    EXPECT_EQ(s->Bounds.X_Min, 10.0f);
    EXPECT_EQ(s->Bounds.Y_Max, 105.0f);
    EXPECT_EQ(s->X_Lsb, 5.0f);
    EXPECT_EQ(s->X_Rsb, 130.0f);
    // L_Min and R_Max agree with the moved side bearings here, not with the outline, whose box
    // runs from 10 to 110.
    EXPECT_EQ(s->L_Min, 5.0f);
    EXPECT_EQ(s->R_Max, 130.0f);
    EXPECT_EQ(s->Bounding_Box.X_Min, 10.0f);
    EXPECT_EQ(s->Bounding_Box.Y_Min, -5.0f);
    EXPECT_EQ(s->Bounding_Box.Y_Max, 95.0f);
    EXPECT_EQ(s->X_Ref, 0.0f);
    // Side bearings that are not set stay not set under every transform.
    s->X_Lsb = 1.0e35f;
    s->X_Rsb = -1.0e35f;
    TGF_Signet_Scale(s, 2, 3);
    TGF_Signet_Rotate(s, 0.3f);
    TGF_Signet_Italic(s, 0.2f);
    // The comparison is exact on purpose: had the scale by 2 been applied to the marker, it would
    // read 2.0e35 and no longer count as not set.
    EXPECT_EQ(s->X_Lsb, 1.0e35f);
    EXPECT_EQ(s->X_Rsb, -1.0e35f);
    TGF_Signet_Translate(nullptr, 1, 1);
    TGF_Dispose_Sign(s);
}

TEST_F(TgfTran, FlipTwiceRestoresAndMirrorsTurnArcs)
{
    TGF_Signet *s = MakeSignet({MakeZQ(nullptr, {{0, 0}, {300, 200}, {100, 700}})});
    TGF_MinMax_Signet(s);
    // The flip maps y to 700 - y within the signet's own box 0..700, so 200 becomes 500 and 700
    // becomes 0; the outline stays in the same range.
    TGF_Flip(s);
    EXPECT_EQ(s->Contours->UU.ZQ_Data[1].Y, 500.0f);
    EXPECT_EQ(s->Contours->UU.ZQ_Data[2].Y, 0.0f);
    TGF_Flip(s);
    EXPECT_EQ(s->Contours->UU.ZQ_Data[1].Y, 200.0f);
    // In the same way x becomes 300 - x.
    TGF_Mirror(s);
    EXPECT_EQ(s->Contours->UU.ZQ_Data[1].X, 0.0f);
    EXPECT_EQ(s->Contours->UU.ZQ_Data[0].X, 300.0f);
    // A chain keeps the signets' relative positions.
    TGF_Signet *t = MakeSignet({MakeSquare(nullptr, 1000, 0, 100)});
    TGF_MinMax_Signet(t);
    TGF_Signet_Chain second{t, nullptr, Varying()}, first{s, &second, Varying()};
    // Both signets turn about their common box 0..1100. The square at 1000..1100 lands on 0..100
    // and the triangle at 0..300 on 800..1100; mirrored singly, each would have stayed in its
    // place.
    TGF_Mirror(&first);
    EXPECT_EQ(t->Bounds.X_Min, 0.0f);
    EXPECT_EQ(s->Bounds.X_Max, 1100.0f);
    TGF_Flip(&first);
    EXPECT_EQ(s->Bounds.Y_Max, 700.0f);
    TGF_Dispose_Sign(s);
    TGF_Dispose_Sign(t);
}

TEST_F(TgfTran, ArcRadiiFollowTheMatrix)
{
    // The expected radius carries the sign of the matrix's determinant, since a reflection
    // reverses the sense of an arc: -1 turns 50 into -50, while a uniform scale of 2 gives 100.
    // Translations and rotations leave it alone.
    struct Case {
        const char *what;
        MTH_3x3_Matrix m;
        float radius;
    } cases[] = {
        {"mirror", {{-1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, -50},
        {"flip", {{1, 0, 0}, {0, -1, 0}, {0, 0, 1}}, -50},
        {"translate", {{1, 0, 30}, {0, 1, -7}, {0, 0, 1}}, 50},
        {"scale 2", {{2, 0, 0}, {0, 2, 0}, {0, 0, 1}}, 100},
        {"rotate -45", {{0.70710678f, -0.70710678f, 0}, {0.70710678f, 0.70710678f, 0}, {0, 0, 1}}, 50},
        {"rotate 45", {{0.70710678f, 0.70710678f, 0}, {-0.70710678f, 0.70710678f, 0}, {0, 0, 1}}, 50},
    };
    for (const Case &c : cases) {
        // The chord of 100 is the full diameter of radius 50, a half circle. This is the limiting
        // case, because a radius any shorter could not span the chord.
        TGF_Contour *lc = MakeLC(nullptr, 0, 0, {{100, 0, 50}, {0, 0, 0}});
        TGF_Transform_Contour(nullptr, lc, c.m);
        EXPECT_NEAR(lc->UU.LC_Data->Link->UU.U1.R, c.radius, 1e-4) << c.what;
        // The arc still spans its chord: the centre can be computed.
        float xm, ym;
        // An arc takes two records: the first holds its starting point, the linked one its end
        // point and radius.
        const LC_Format_Decl *a = lc->UU.LC_Data, *b = a->Link;
        EXPECT_TRUE(TGF_Circle_Middlepoint(a->UU.U0.Dx, a->UU.U0.Dy, b->UU.U0.Dx, b->UU.U0.Dy, b->UU.U1.R, xm, ym));
        TGF_Dispose_Contour(lc, 0);
    }
    TGF_Contour *r = MakeLC(nullptr, 0, 0, {{100, 0, 50}, {0, 0, 0}});
    TGF_Contour_Rotate(nullptr, r, static_cast<float>(-M_PI / 4));
    EXPECT_NEAR(r->UU.LC_Data->Link->UU.U1.R, 50, 1e-4);
    TGF_Dispose_Contour(r, 0);
}

TEST_F(TgfTran, LCxContoursMoveWithTheirSignet)
{
    // The upper half of the unit circle from (1, 0) to (-1, 0), closed by a line along the
    // diameter.
    TGF_Contour *ring = MakeLCx(nullptr, 1, 0, {{-1, 0, 0, 0, 1}, {1, 0, 0, 0, 0}});
    TGF_Signet *s = MakeSignet({ring});
    TGF_MinMax_Signet(s);
    TGF_Signet_Translate(s, 10, 20);
    const LCx_Format_Decl *arc = ring->UU.LCx_Data, *line = arc->Link[0];
    EXPECT_EQ(arc->Xa, 11);
    EXPECT_EQ(arc->Ya, 20);
    EXPECT_EQ(arc->UU.U1.Xm, 10);
    EXPECT_EQ(arc->UU.U1.Rad, 1);
    EXPECT_NEAR(arc->Te, 180, 1e-9);
    // Xn is the line's extent, not a position: from (9, 20) to (11, 20) it is still 2, whereas
    // start points and arc centres do move.
    EXPECT_EQ(line->UU.U0.Xn, 2);
    // The top of the arc, centre 20 plus radius 1; no end point lies higher than 20, so a box of
    // the end points alone would fail here.
    EXPECT_EQ(s->Bounds.Y_Max, 21.0f);
    EXPECT_TRUE(TGF_Contour_Closed(ring));
    TGF_Signet_Scale(s, -2, 2); // a mirror with scale: radius -2
    EXPECT_EQ(arc->UU.U1.Rad, -2);
    TGF_Dispose_Sign(s);
}

TEST_F(TgfTran, EveryKind)
{
    TGF_Signet *s = MakeSignet({});
    // PP: a piece without W gets a zero W; translation leaves it.
    TGF_Contour *pp = nullptr;
    TGF_Create_Contour(pp, PP_Format, 0);
    TGF_Create_PP_Data(s, pp->UU.PP_Data, 1, 0, -1, -1);
    pp->UU.PP_Data->X[1] = 3;
    pp->UU.PP_Data->Y[0] = 4;
    TGF_Contour_Translate(s, pp, 100, 100);
    const PP_Format_Decl *p = pp->UU.PP_Data;
    // Y and W are brought up to the same count as X, although Y was created with 0.
    EXPECT_EQ(p->Xn, 1);
    EXPECT_EQ(p->Yn, 1);
    EXPECT_EQ(p->Wn, 1);
    // In homogeneous form a translation adds the offset times W, so with W zero the shift by 100
    // adds nothing. The scale below acts on X and Y directly: 3 becomes 6 and 4 becomes 12.
    EXPECT_EQ(p->X[0], 0.0f);
    EXPECT_EQ(p->X[1], 3.0f);
    EXPECT_EQ(p->Y[0], 4.0f);
    EXPECT_EQ(p->W[0] + p->W[1], 0.0f);
    TGF_Contour_Scale(s, pp, 2, 3);
    EXPECT_EQ(p->X[1], 6.0f);
    EXPECT_EQ(p->Y[0], 12.0f);
    // NB control points, L points, ZQ points with their LC form.
    TGF_Contour *nb = nullptr;
    TGF_Create_Contour(nb, NB_Format, 0);
    TGF_Create_NB_Data(s, nb, 3, 2);
    nb->UU.NB_Data->X[2] = 1;
    TGF_Contour_Translate(s, nb, 5, 0);
    EXPECT_EQ(nb->UU.NB_Data->X[2], 6.0f);
    // T belongs to the curve's parameter, not to the plane, and must not pick up the shift of 5.
    EXPECT_EQ(nb->UU.NB_Data->T[0], 0.0f);
    TGF_Contour *l = MakeL(nullptr, {{0, 0}, {1, 0}, {1, 1}, {0, 0}});
    // The slant adds y times the tangent of the angle to x; at 45 degrees (1, 1) goes to (2, 1),
    // and the bounds have to follow.
    TGF_Contour_Italic(s, l, static_cast<float>(M_PI / 4));
    EXPECT_NEAR(l->UU.L_Data->X[2], 2, 1e-6);
    EXPECT_NEAR(l->Bounds.X_Max, 2, 1e-6);
    TGF_Contour *zq = MakeSquare(nullptr, 0, 0, 10);
    TGF_Contour *lc = MakeLC(nullptr, 0, 0, {{10, 0, 0}, {10, 10, 0}, {0, 0, 0}});
    zq->UU.LC_Repr = lc->UU.LC_Data;
    // The record list now belongs to zq. Clearing the pointer keeps the disposal of lc from
    // releasing it a second time.
    lc->UU.LC_Data = nullptr;
    TGF_Contour_Translate(s, zq, 3, 4);
    EXPECT_EQ(zq->UU.ZQ_Data[2].X, 13.0f);
    EXPECT_EQ(zq->UU.LC_Repr->Link->UU.U0.Dx, 13.0f);
    EXPECT_EQ(zq->Bounds.Y_Min, 4.0f);
    // Hanging the contours into the signet hands them over for disposal with it. The ZQ contour
    // goes in as a child of l, so the subtree call meets two kinds on two levels.
    s->Contours = pp;
    pp->Next_Contour[1] = nb;
    nb->Next_Contour[1] = l;
    l->Next_Contour[0] = zq;
    TGF_Transform_Subtree(s, l, MTH_3x3_Unit_Matrix);
    TGF_Dispose_Contour(lc, 0);
    TGF_Dispose_Sign(s);
}

// A ZQ contour's LC form is built again from the transformed points: after
// a rotation and a scale it equals a fresh conversion of the new points
// (transforming the old arcs would have rotated their radii away).
TEST_F(TgfTran, TheLCFormOfAZQContourIsRebuilt)
{
    TGF_Signet *s = MakeSignet({});
    TGF_Contour *zq = nullptr;
    TGF_Create_Contour(zq, ZQ_Format, 0);
    const int n = 12;
    TGF_Create_ZQ_Data(s, zq, n + 1);
    for (int i = 0; i <= n; ++i) {
        // The index wraps at n, so the last of the 13 points is computed from angle 0 and equals
        // the first bit for bit; the sine of 2 pi would leave a small remainder.
        const double a = 2 * M_PI * (i % n) / n;
        zq->UU.ZQ_Data[i] = {i ? Curve_Point : Start_Point, static_cast<float>(100 * std::cos(a)),
                             static_cast<float>(60 * std::sin(a))};
    }
    zq->Closed = true;
    int32_t count = 0;
    zq->UU.LC_Repr = TGF_ZQ_Data_to_LC_Data(s, zq->UU.ZQ_Data, zq->N, count);
    MTH_3x3_Matrix m;
    MTH_Matrix_Rotate(m, static_cast<float>(-M_PI / 4));
    // Doubling the first row stretches x after the rotation. The result is no similarity, so a
    // circular arc has no single radius that would fit its image.
    m[0][0] *= 2;
    m[0][1] *= 2;
    TGF_Transform_Contour(s, zq, m);
    int32_t fresh_n = 0;
    // The same conversion on the same points must give identical records, which is why the loop
    // below compares without a tolerance.
    LC_Format_Decl *fresh = TGF_ZQ_Data_to_LC_Data(s, zq->UU.ZQ_Data, zq->N, fresh_n);
    const LC_Format_Decl *a = zq->UU.LC_Repr, *b = fresh;
    int records = 0;
    for (; a && b; a = a->Link, b = b->Link, ++records) {
        EXPECT_EQ(a->L_C, b->L_C);
        EXPECT_EQ(a->UU.U0.Dx, b->UU.U0.Dx);
        EXPECT_EQ(a->UU.U0.Dy, b->UU.U0.Dy);
        if (a->L_C == LC_Circle) {
            EXPECT_EQ(a->UU.U1.R, b->UU.U1.R);
        }
    }
    // Both lists have to run out together; otherwise the loop would stop at the shorter one and
    // hide surplus records.
    EXPECT_EQ(a, nullptr);
    EXPECT_EQ(b, nullptr);
    EXPECT_EQ(records, fresh_n);
    // The bounds come from the new arcs.
    TGF_Bounds box;
    TGF_MinMax_LC_Data(box, fresh);
    EXPECT_EQ(zq->Bounds.X_Max, box.X_Max);
    // The fresh list was never attached to a contour and is released here, while the rebuilt one
    // goes with zq through the signet.
    TGF_Dispose_LC_Data(fresh, 0);
    s->Contours = zq;
    TGF_Dispose_Sign(s);
}

} // namespace

} // namespace test_tgftran
} // namespace
