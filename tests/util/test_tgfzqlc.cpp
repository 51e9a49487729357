// ZQ contours to line-and-arc chains (LC and LCx): the edge cases as
// tables (corner-only contours, collinear runs, S-bends, two arcs per span,
// rings and lists, the segment variant against the whole conversion) and
// the geometry of the biarcs: tangent-continuous, through every ZQ point.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tgf_ornt.h"
#include "tgf_zqlc.h"
#include "tgf_zqlx.h"
#include "tgfbuild.h"
#include "utiltest.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_tgfzqlc {

namespace {

class ZQToLC : public VMBalanced
{
protected:
    void SetUp() override
    {
        VMBalanced::SetUp();
        TGF_Create_Signet(sign_, Varying("lc"));
    }
    void TearDown() override
    {
        TGF_Dispose_Sign(sign_);
        VMBalanced::TearDown();
    }
    TGF_Signet *sign_ = nullptr;
};

struct Rec {
    LC_Kind kind;
    double x, y, r;
};

std::vector<Rec> Records(const LC_Format_Decl *e)
{
    std::vector<Rec> v;
    for (; e; e = e->Link)
        v.push_back({e->L_C, e->UU.U0.Dx, e->UU.U0.Dy, e->L_C == LC_Circle ? e->UU.U1.R : 0.0});
    return v;
}

std::vector<ZQ_Format_Point> Circle_Points(int n, double r, bool closed, double x0 = 0, double y0 = 0)
{
    std::vector<ZQ_Format_Point> p;
    for (int i = 0; i < n + (closed ? 1 : 0); ++i) {
        const double a = 2 * M_PI * (i % n) / n;
        p.push_back({i == 0 ? Start_Point : Curve_Point, static_cast<float>(x0 + r * std::cos(a)),
                     static_cast<float>(y0 + r * std::sin(a))});
    }
    return p;
}

// Centre of an LC arc from (x1, y1) to rec.
void Centre(double x1, double y1, const Rec &e, double &xm, double &ym)
{
    ASSERT_TRUE(TGF_Circle_Middlepoint_D(x1, y1, e.x, e.y, e.r, xm, ym));
}

// Direction of travel at the end (End) or start of an LC piece.
void Direction(double x1, double y1, const Rec &e, bool End, double &dx, double &dy)
{
    if (e.kind == LC_Line) {
        const double l = std::hypot(e.x - x1, e.y - y1);
        dx = (e.x - x1) / l;
        dy = (e.y - y1) / l;
        return;
    }
    double xm, ym;
    Centre(x1, y1, e, xm, ym);
    const double px = End ? e.x : x1, py = End ? e.y : y1, s = e.r > 0 ? 1 : -1;
    const double l = std::hypot(px - xm, py - ym);
    dx = -s * (py - ym) / l;
    dy = s * (px - xm) / l;
}

TEST_F(ZQToLC, CornerOnlyContoursGiveLines)
{
    for (int n : {2, 3, 5, 9}) {
        std::vector<TPt> pts;
        for (int i = 0; i < n; ++i)
            pts.push_back({static_cast<float>(i * 10), static_cast<float>((i * 7) % 5)});
        TGF_Contour *zq = MakeZQ(sign_, pts, false);
        int32_t count = -1;
        LC_Format_Decl *lc = TGF_ZQ_Data_to_LC_Data(sign_, zq->UU.ZQ_Data, zq->N, count);
        const std::vector<Rec> r = Records(lc);
        ASSERT_EQ(count, n);
        ASSERT_EQ(r.size(), static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) {
            EXPECT_EQ(r[i].kind, LC_Line);
            EXPECT_EQ(r[i].x, pts[i].x);
            EXPECT_EQ(r[i].y, pts[i].y);
        }
        TGF_Dispose_LC_Data(lc, sign_->VM_Zone);
        int32_t nx = -1;
        LCx_Format_Decl *lx = TGF_ZQ_Data_to_LCx_Data(zq, zq->UU.ZQ_Data, zq->N, nx, 0);
        EXPECT_EQ(nx, n - 1);
        int lines = 0;
        for (LCx_Format_Decl *s = lx; s; s = s->Link[0]) {
            EXPECT_EQ(s->L_C, LC_Line);
            EXPECT_EQ(s->Te, 1);
            EXPECT_EQ(s->UU.U0.Xn, s->Xe - s->Xa);
            ++lines;
        }
        EXPECT_EQ(lines, n - 1);
        EXPECT_EQ(lx->Link[1], nullptr); // an open contour: a list with null ends
        TGF_Dispose_LCx_Data(lx, 0);
        TGF_Dispose_Contour(zq, 0);
    }
}

TEST_F(ZQToLC, StraightSpans)
{
    struct Case {
        const char *what;
        std::vector<ZQ_Format_Point> pts;
        size_t lines; // LC records after the start that are lines
    };
    const std::vector<Case> cases = {
        {"collinear run", {{Start_Point, 0, 0}, {Curve_Point, 10, 10}, {Curve_Point, 20, 20}, {Corner_Point, 30, 30}}, 3},
        // A zigzag: the tangents at both ends of each inner span lie on the
        // same side of its chord (an S inside the span).
        {"S-bend", {{Start_Point, 0, 0}, {Curve_Point, 10, 10}, {Curve_Point, 20, -10}, {Curve_Point, 30, 10},
                    {Curve_Point, 40, -10}, {Corner_Point, 50, 0}}, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        int32_t n = 0;
        ZQ_Format_Point *p = const_cast<ZQ_Format_Point *>(c.pts.data());
        LC_Format_Decl *lc = TGF_ZQ_Data_to_LC_Data(sign_, p, static_cast<int32_t>(c.pts.size()), n);
        const std::vector<Rec> r = Records(lc);
        size_t lines = 0;
        for (size_t i = 1; i < r.size(); ++i)
            lines += r[i].kind == LC_Line;
        if (c.lines) {
            EXPECT_EQ(lines, c.lines);
        }
        if (std::string(c.what) == "S-bend") {
            // The inner spans are drawn straight.
            int straight = 0;
            for (size_t i = 1; i < r.size(); ++i)
                straight += r[i].kind == LC_Line && ((r[i].x == 20 && r[i].y == -10) || (r[i].x == 30 && r[i].y == 10));
            EXPECT_EQ(straight, 2);
        }
        TGF_Dispose_LC_Data(lc, 0);
    }
}

// Every span drawn with arcs gives two circle records meeting tangentially,
// the first ending at the junction; the chain passes through every point.
TEST_F(ZQToLC, BiarcsOfACircle)
{
    for (bool closed : {true, false}) {
        std::vector<ZQ_Format_Point> p = Circle_Points(16, 200, closed, 50, -30);
        if (!closed)
            p.back().K = Corner_Point;
        int32_t n = 0;
        ZQ_Format_Point *pp = p.data();
        LC_Format_Decl *lc = TGF_ZQ_Data_to_LC_Data(sign_, pp, static_cast<int32_t>(p.size()), n);
        const std::vector<Rec> r = Records(lc);
        ASSERT_EQ(r.size(), 1 + 2 * (p.size() - 1)) << closed;
        EXPECT_EQ(n, static_cast<int32_t>(r.size()));
        for (size_t i = 1; i < r.size(); ++i) {
            EXPECT_EQ(r[i].kind, LC_Circle);
            // Points of the contour at the odd records.
            if (i % 2 == 0) {
                EXPECT_EQ(r[i].x, p[i / 2].X);
                EXPECT_EQ(r[i].y, p[i / 2].Y);
            }
            // On a circle, every arc has about its radius and its end on it.
            // (The free ends of an open run make it bend less: radii and
            // centres of the closed, periodic run only.)
            if (!closed)
                continue;
            EXPECT_NEAR(std::fabs(r[i].r), 200, 1.0) << i;
            EXPECT_GT(r[i].r, 0); // counter-clockwise
            EXPECT_NEAR(std::hypot(r[i].x - 50, r[i].y + 30), 200, 0.05) << i;
        }
        // Tangent continuity at every junction (within 0.01 degrees).
        for (size_t i = 1; i + 1 < r.size(); ++i) {
            double ax, ay, bx, by;
            Direction(r[i - 1].x, r[i - 1].y, r[i], true, ax, ay);
            Direction(r[i].x, r[i].y, r[i + 1], false, bx, by);
            const double turn = std::atan2(ax * by - ay * bx, ax * bx + ay * by) * 180 / M_PI;
            EXPECT_LT(std::fabs(turn), 0.01) << "record " << i;
        }
        TGF_Dispose_LC_Data(lc, 0);
        // LCx: a ring for the closed contour, a list otherwise.
        TGF_Contour *zq = nullptr;
        TGF_Create_Contour(zq, ZQ_Format, 0);
        zq->Closed = closed;
        zq->Color_Index = 7;
        int32_t nx = 0;
        LCx_Format_Decl *lx = TGF_ZQ_Data_to_LCx_Data(zq, p.data(), static_cast<int32_t>(p.size()), nx, 0);
        EXPECT_EQ(nx, static_cast<int32_t>(r.size() - 1));
        EXPECT_EQ(lx->Link[1] != nullptr, closed);
        int count = 0;
        const LCx_Format_Decl *s = lx;
        do {
            EXPECT_EQ(s->Color, 7);
            EXPECT_EQ(s->L_C, LC_Circle);
            EXPECT_GT(s->Te, 0);
            EXPECT_LT(s->Te, 30);
            if (closed) {
                EXPECT_NEAR(std::hypot(s->UU.U1.Xm - 50, s->UU.U1.Ym + 30), 0, 1.0);
            }
            ++count;
            s = s->Link[0];
        } while (s && s != lx);
        EXPECT_EQ(count, nx);
        TGF_Dispose_LCx_Data(lx, 0);
        TGF_Dispose_Contour(zq, 0);
    }
}

TEST_F(ZQToLC, SegmentVariantAgainstWholeConversion)
{
    std::vector<ZQ_Format_Point> p = {{Start_Point, 0, 0},     {Curve_Point, 30, 40},  {Curve_Point, 80, 50},
                                      {Curve_Point, 130, 20},  {Curve_Point, 150, -30}, {Corner_Point, 120, -80},
                                      {Curve_Point, 60, -90},  {Corner_Point, 0, 0}};
    const int32_t N = static_cast<int32_t>(p.size());
    ZQ_Format_Point *pp = p.data();
    int32_t nw = 0;
    LC_Format_Decl *whole = TGF_ZQ_Data_to_LC_Data(sign_, pp, N, nw);
    // Records of the whole chain with the point each span ends at.
    std::vector<Rec> all = Records(whole);
    std::vector<int> ends; // point index each record ends at (arcs: the span's end)
    {
        size_t i = 1;
        ends.push_back(1);
        for (int k = 2; k <= N && i < all.size(); ++k) {
            if (all[i].kind == LC_Circle) {
                ends.push_back(k);
                ends.push_back(k);
                i += 2;
            } else {
                ends.push_back(k);
                i += 1;
            }
        }
    }
    for (int32_t first = 1; first <= N; ++first) {
        for (int32_t last = first; last <= N; ++last) {
            int32_t ns = 0;
            LC_Format_Decl *seg = TGF_ZQ_Data_to_LC_Data_Sgmnt(sign_, pp, N, first, last, ns);
            const std::vector<Rec> r = Records(seg);
            std::vector<Rec> expect = {{LC_Line, p[first - 1].X, p[first - 1].Y, 0}};
            for (size_t i = 1; i < all.size(); ++i)
                if (ends[i] > first && ends[i] <= last)
                    expect.push_back(all[i]);
            ASSERT_EQ(r.size(), expect.size()) << first << ".." << last;
            EXPECT_EQ(ns, static_cast<int32_t>(r.size()));
            for (size_t i = 0; i < r.size(); ++i) {
                EXPECT_EQ(r[i].kind, expect[i].kind);
                EXPECT_EQ(r[i].x, expect[i].x);
                EXPECT_EQ(r[i].y, expect[i].y);
                EXPECT_EQ(r[i].r, expect[i].r);
            }
            TGF_Dispose_LC_Data(seg, 0);
        }
    }
    // Bad ranges.
    int32_t n = 5;
    EXPECT_EQ(TGF_ZQ_Data_to_LC_Data_Sgmnt(sign_, pp, N, 0, 3, n), nullptr);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(TGF_ZQ_Data_to_LC_Data_Part(sign_, pp, N, 3, 2, n), nullptr);
    EXPECT_EQ(TGF_ZQ_Data_to_LC_Data_Part(sign_, pp, N, 1, N + 1, n), nullptr);
    ZQ_Format_Point *none = nullptr;
    EXPECT_EQ(TGF_ZQ_Data_to_LC_Data_Part(sign_, none, N, 1, N, n), nullptr);
    EXPECT_EQ(n, 0);
    TGF_Dispose_LC_Data(whole, 0);
}

TEST_F(ZQToLC, ContoursTreesAndSignets)
{
    TGF_Signet *zq = nullptr;
    TGF_Create_Signet(zq, Varying("glyph A"));
    zq->X_Lsb = 5;
    zq->X_Rsb = 600;
    TGF_Contour *outer = MakeSquare(zq, 0, 0, 500), *hole = MakeSquare(zq, 100, 100, 100, false),
                *next = MakeSquare(zq, 700, 0, 100);
    outer->Next_Contour[0] = hole;
    outer->Next_Contour[1] = next;
    outer->Color_Index = 3;
    outer->User_Info = 11;
    zq->Contours = outer;
    TGF_Signet *lc = TGF_ZQ_Signet_to_LC(zq);
    ASSERT_NE(lc, nullptr);
    EXPECT_TRUE(lc->Signet_Name == "glyph A");
    EXPECT_EQ(lc->X_Lsb, 5);
    EXPECT_EQ(lc->X_Rsb, 600);
    TGF_Contour *a = lc->Contours;
    ASSERT_TRUE(a && a->Next_Contour[0] && a->Next_Contour[1]);
    EXPECT_EQ(a->Contour_Type, LC_Format);
    EXPECT_EQ(a->N, 5);
    EXPECT_EQ(a->Color_Index, 3);
    EXPECT_EQ(a->User_Info, 11);
    EXPECT_EQ(a->Bounds.X_Max, 500);
    EXPECT_EQ(lc->Bounds.X_Max, 800);
    EXPECT_EQ(a->Next_Contour[0]->Next_Contour[1], nullptr);
    TGF_Contour *sub = TGF_ZQ_Subtree_to_LC(lc, outer);
    ASSERT_NE(sub, nullptr);
    EXPECT_NE(sub->Next_Contour[0], nullptr);
    EXPECT_EQ(sub->Next_Contour[1], nullptr);
    TGF_Dispose_Tree(sub, 0);
    TGF_Signet *lx = TGF_ZQ_Signet_to_LCx(zq);
    ASSERT_TRUE(lx && lx->Contours && lx->Contours->Next_Contour[0] && lx->Contours->Next_Contour[1]);
    EXPECT_EQ(lx->Contours->Contour_Type, LCx_Format);
    EXPECT_EQ(lx->Contours->N, 4);
    EXPECT_NE(lx->Contours->UU.LCx_Data->Link[1], nullptr); // a ring
    EXPECT_EQ(lx->Contours->Bounds.X_Max, 500);           // the ZQ contour's bounds
    EXPECT_EQ(TGF_ZQ_Signet_to_LC(nullptr), nullptr);
    EXPECT_EQ(TGF_ZQ_Contour_to_LC(lc, nullptr), nullptr);
    EXPECT_EQ(TGF_ZQ_Tree_to_LCx(nullptr, 0), nullptr);
    TGF_Dispose_Sign(lx);
    TGF_Dispose_Sign(lc);
    TGF_Dispose_Sign(zq);
}

} // namespace

} // namespace test_tgfzqlc
} // namespace
