// Point editing on outline arrays: shifting, inserting, deleting, changing
// labels and the sense of rotation, on small fixtures and real glyphs.
#include <gtest/gtest.h>

#include <cmath>
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "conic2bezier.h"
#include "outlinefonts.h"
#include "velmotools.h"
#include "zqedit.h"
#include "zqkern.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_pointedit {

namespace {

struct Ol {
    std::vector<int16_t> k;
    std::vector<float> x, y;
    std::vector<int16_t> kh = std::vector<int16_t>(6000);
    int32_t n = 0, lkxy = 0, lkhead = 6000;
    std::vector<int32_t> sel;
    Ol(std::initializer_list<std::array<float, 3>> pts, int32_t room = 200)
    {
        lkxy = room;
        k.assign(room, 0);
        x.assign(room, 0);
        y.assign(room, 0);
        sel.assign(room, 0);
        for (auto &p : pts) add((int16_t)p[0], p[1], p[2]);
        header();
    }
    void add(int16_t l, float px, float py)
    {
        k[n] = l;
        x[n] = px;
        y[n] = py;
        ++n;
    }
    void header()
    {
        integer tot = n, lk = lkhead, st;
        fkhzq_(k.data(), x.data(), y.data(), &tot, kh.data(), &lk, &st);
    }
    void select(std::initializer_list<int32_t> idx)
    {
        std::fill(sel.begin(), sel.end(), 0);
        for (int32_t i : idx) sel[i] = 1;
    }
    // Selects point p as the outline store does: a closed contour's start
    // and its closing copy together.
    void selectPoint(int32_t p)
    {
        select({p});
        int32_t a, e, c;
        if (findstartendindex(p, kh.data(), &a, &e, &c) == 0 && x[a] == x[e] && y[a] == y[e] &&
            (p == a || p == e))
            sel[a] = sel[e] = 1;
    }
};

// The header is the one a fresh rebuild gives and every contour is closed.
void expectSound(Ol &o, const std::string &what)
{
    std::vector<int16_t> fresh(6000);
    integer tot = o.n, lk = 6000, st;
    fkhzq_(o.k.data(), o.x.data(), o.y.data(), &tot, fresh.data(), &lk, &st);
    const int32_t words = fresh[0] * 2048 + fresh[1];
    for (int32_t i = 0; i < words; ++i) ASSERT_EQ(o.kh[i], fresh[i]) << what << " header word " << i;
    for (int32_t a = 0; a < o.n;) {
        int32_t e = a + 1;
        while (e < o.n && o.k[e] != 12) ++e;
        EXPECT_EQ(o.k[a], 12) << what;
        EXPECT_EQ(o.x[a], o.x[e - 1]) << what << " contour at " << a;
        EXPECT_EQ(o.y[a], o.y[e - 1]) << what << " contour at " << a;
        for (int32_t i = a; i < e; ++i) {
            EXPECT_TRUE(std::isfinite(o.x[i]) && std::isfinite(o.y[i])) << what;
            EXPECT_TRUE(o.k[i] >= 12 && o.k[i] <= 15) << what << " label " << o.k[i];
        }
        a = e;
    }
}

float len(const Ol &o, int32_t i, int32_t j)
{
    return std::hypot(o.x[i] - o.x[j], o.y[i] - o.y[j]);
}

float cross(const Ol &o, int32_t a, int32_t b, int32_t c)
{
    return (o.x[b] - o.x[a]) * (o.y[c] - o.y[a]) - (o.y[b] - o.y[a]) * (o.x[c] - o.x[a]);
}

// A BE contour: a straight bottom, a tangent point at (200, 0) into a curve
// up to (300, 200), a straight line back.
Ol beLineCurve()
{
    return Ol({{12, 0, 0}, {15, 200, 0}, {14, 260, 0}, {14, 300, 60}, {13, 300, 200}, {13, 0, 200},
               {13, 0, 0}});
}

}  // namespace

TEST(PointEdit, PlainShiftByKind)
{
    zqkern_reset();
    float dx = 10, dy = -5;
    // ZQ: only the selected points move; header rebuilt
    Ol z({{12, 0, 0}, {13, 100, 0}, {14, 150, 50}, {13, 100, 100}, {13, 0, 100}, {13, 0, 0}});
    z.select({2});
    ASSERT_EQ(velmo_shift_points(1, &z.n, z.k.data(), z.x.data(), z.y.data(), z.lkxy, &dx, &dy,
                                 z.kh.data(), z.lkhead, z.sel.data()), 0);
    EXPECT_EQ(z.x[2], 160);
    EXPECT_EQ(z.y[2], 45);
    EXPECT_EQ(z.x[1], 100);
    expectSound(z, "zq shift");
    // another kind: refused
    EXPECT_EQ(velmo_shift_points(3, &z.n, z.k.data(), z.x.data(), z.y.data(), z.lkxy, &dx, &dy,
                                 z.kh.data(), z.lkhead, z.sel.data()), 1);
    EXPECT_EQ(z.x[2], 160);

    // BE: a selected corner takes its handles along, and the caller sees them selected
    Ol b({{12, 0, 0}, {13, 200, 0}, {14, 260, 0}, {14, 300, 60}, {13, 300, 200}, {13, 0, 200},
          {13, 0, 0}});
    b.select({4});
    ASSERT_EQ(velmo_shift_points(2, &b.n, b.k.data(), b.x.data(), b.y.data(), b.lkxy, &dx, &dy,
                                 b.kh.data(), b.lkhead, b.sel.data()), 0);
    EXPECT_EQ(b.sel[3], 1);
    EXPECT_EQ(b.x[3], 310);
    EXPECT_EQ(b.y[3], 55);
    EXPECT_EQ(b.x[2], 260);  // the other handle belongs to the corner at (200, 0)
    expectSound(b, "be corner");

    // BE: the start and its closing copy go together
    Ol s = beLineCurve();
    s.select({0});
    ASSERT_EQ(velmo_shift_points(2, &s.n, s.k.data(), s.x.data(), s.y.data(), s.lkxy, &dx, &dy,
                                 s.kh.data(), s.lkhead, s.sel.data()), 0);
    EXPECT_EQ(s.x[6], 10);
    EXPECT_EQ(s.y[6], -5);
    expectSound(s, "be start");
}

TEST(PointEdit, BeShiftKeepsSmoothJoins)
{
    zqkern_reset();
    // a tangent point between a straight segment and an unselected curve: its
    // handle keeps its length and turns into the new direction of the line
    {
        Ol o = beLineCurve();
        const float before = len(o, 1, 2);
        o.select({1});
        float dx = 0, dy = 40;
        ASSERT_EQ(velmo_shift_points(2, &o.n, o.k.data(), o.x.data(), o.y.data(), o.lkxy, &dx, &dy,
                                     o.kh.data(), o.lkhead, o.sel.data()), 0);
        EXPECT_NEAR(len(o, 1, 2), before, 1e-3);
        EXPECT_NEAR(cross(o, 0, 1, 2), 0, 1e-2);  // start, tangent point, handle on one line
        expectSound(o, "tangent point");
    }
    // dragging the handle of a tangent point beside a straight side pulls it
    // back onto the line's extension
    {
        Ol o = beLineCurve();
        o.select({2});
        float dx = 0, dy = 30;
        ASSERT_EQ(velmo_shift_points(2, &o.n, o.k.data(), o.x.data(), o.y.data(), o.lkxy, &dx, &dy,
                                     o.kh.data(), o.lkhead, o.sel.data()), 0);
        EXPECT_NEAR(o.y[2], 0, 1e-3);
        EXPECT_NEAR(o.x[2], 260, 1e-3);
    }
    // dragging one handle of a tangent point between two curves turns the other
    {
        Ol o({{12, 0, 0}, {14, 0, 60}, {14, 40, 100}, {15, 100, 100}, {14, 160, 100}, {14, 200, 60},
              {13, 200, 0}, {13, 0, 0}});
        const float other = len(o, 3, 4);
        o.select({2});
        float dx = 0, dy = -30;
        ASSERT_EQ(velmo_shift_points(2, &o.n, o.k.data(), o.x.data(), o.y.data(), o.lkxy, &dx, &dy,
                                     o.kh.data(), o.lkhead, o.sel.data()), 0);
        EXPECT_NEAR(len(o, 3, 4), other, 1e-3);
        EXPECT_NEAR(cross(o, 2, 3, 4), 0, 1e-1);
    }
}

TEST(PointEdit, SmoothShifts)
{
    zqkern_reset();
    // ZQ: a run of curve points beside the moved point is scaled towards its fixed end
    Ol z({{12, 0, 0}, {13, 100, 0}, {14, 171, 29}, {14, 200, 100}, {13, 200, 200}, {13, 0, 200},
          {13, 0, 0}});
    float dx = 20, dy = 0;
    z.select({1});
    ASSERT_EQ(velmo_shift_smooth_points(1, &z.n, z.k.data(), z.x.data(), z.y.data(), z.lkxy, &dx,
                                        &dy, z.kh.data(), z.lkhead, z.sel.data()), 0);
    EXPECT_EQ(z.x[1], 120);
    EXPECT_EQ(z.x[4], 200);  // the far end stays
    EXPECT_GT(z.x[2], 171);
    EXPECT_LT(z.x[2], 200);
    expectSound(z, "zq smooth");
    // the same with the single-point entry; khead untouched
    Ol z2({{12, 0, 0}, {13, 100, 0}, {14, 171, 29}, {14, 200, 100}, {13, 200, 200}, {13, 0, 200},
           {13, 0, 0}});
    ASSERT_EQ(velmo_shift_smooth_single_point(1, &z2.n, z2.k.data(), z2.x.data(), z2.y.data(),
                                              z2.lkxy, &dx, &dy, z2.kh.data(), z2.lkhead, 1), 0);
    for (int i = 0; i < z.n; ++i) EXPECT_EQ(z2.x[i], z.x[i]) << i;
    // the contour's first point moves with its closing copy
    Ol z3({{12, 0, 0}, {14, 50, -20}, {13, 100, 0}, {13, 100, 100}, {13, 0, 100}, {13, 0, 0}});
    ASSERT_EQ(velmo_shift_smooth_single_point(1, &z3.n, z3.k.data(), z3.x.data(), z3.y.data(),
                                              z3.lkxy, &dx, &dy, z3.kh.data(), z3.lkhead, 5), 0);
    EXPECT_EQ(z3.x[0], 20);
    EXPECT_EQ(z3.x[5], 20);

    // BE: the curve bends with the moved corner, the far end fixed
    Ol b({{12, 0, 0}, {13, 200, 0}, {14, 260, 0}, {14, 300, 60}, {13, 300, 200}, {13, 0, 200},
          {13, 0, 0}});
    b.select({4});
    dx = 0;
    dy = 50;
    ASSERT_EQ(velmo_shift_smooth_points(2, &b.n, b.k.data(), b.x.data(), b.y.data(), b.lkxy, &dx,
                                        &dy, b.kh.data(), b.lkhead, b.sel.data()), 0);
    EXPECT_EQ(b.y[4], 250);
    EXPECT_EQ(b.y[1], 0);
    EXPECT_GT(b.y[3], 60);
    expectSound(b, "be smooth");
    // QQ: the single-point smooth shift is refused, several points move plainly
    Ol q({{12, 0, 0}, {14, 50, 80}, {13, 100, 0}, {13, 0, 0}});
    EXPECT_EQ(velmo_shift_smooth_single_point(4, &q.n, q.k.data(), q.x.data(), q.y.data(), q.lkxy,
                                              &dx, &dy, q.kh.data(), q.lkhead, 1), 1);
    q.select({1, 2});
    ASSERT_EQ(velmo_shift_smooth_points(4, &q.n, q.k.data(), q.x.data(), q.y.data(), q.lkxy, &dx,
                                        &dy, q.kh.data(), q.lkhead, q.sel.data()), 0);
    EXPECT_EQ(q.y[1], 130);
    EXPECT_EQ(q.y[2], 50);
}

TEST(PointEdit, HandleAlignment)
{
    // handles on both sides: one common tangent, shortened by the cosine of the turn
    Ol o({{12, 0, 0}, {14, 0, 60}, {14, 40, 100}, {13, 100, 100}, {14, 160, 120}, {14, 200, 60},
          {13, 200, 0}, {13, 0, 0}});
    integer n = 4, a = 1, e = 8, st;
    smoothanchor_(o.k.data(), o.x.data(), o.y.data(), &n, &a, &e, &st);
    EXPECT_EQ(st, 0);
    EXPECT_EQ(o.k[3], 15);
    EXPECT_NEAR(cross(o, 2, 3, 4), 0, 1e-2);
    EXPECT_LT(len(o, 3, 4), std::hypot(60.f, 20.f));
    // opposite handles: a vertical tangent
    Ol v({{12, 0, 0}, {14, 50, 0}, {14, 80, 0}, {13, 100, 0}, {14, 80, 0}, {14, 50, 0}, {13, 0, 0}});
    smoothanchor_(v.k.data(), v.x.data(), v.y.data(), &n, &a, &(e = 7), &st);
    EXPECT_NEAR(v.x[2], 100, 1e-3);
    EXPECT_NEAR(v.x[4], 100, 1e-3);
    // a handle within a unit: nothing changes
    Ol c({{12, 0, 0}, {14, 0, 60}, {14, 99.5f, 100}, {13, 100, 100}, {14, 160, 120}, {14, 200, 60},
          {13, 200, 0}, {13, 0, 0}});
    smoothanchor_(c.k.data(), c.x.data(), c.y.data(), &n, &a, &(e = 8), &st);
    EXPECT_EQ(st, 0);
    EXPECT_EQ(c.k[3], 13);
    EXPECT_EQ(c.x[4], 160);
    // neither corner nor tangent, or no handle beside it: status 1
    n = 2;
    smoothanchor_(c.k.data(), c.x.data(), c.y.data(), &n, &a, &e, &st);
    EXPECT_EQ(st, 1);
    // the keeping twin: full lengths
    Ol p({{12, 0, 0}, {14, 0, 60}, {14, 40, 100}, {13, 100, 100}, {14, 160, 120}, {14, 200, 60},
          {13, 200, 0}, {13, 0, 0}});
    const float l1 = len(p, 2, 3), l2 = len(p, 3, 4);
    integer allow = 1;
    n = 4;
    smoothanchorpc_(p.k.data(), p.x.data(), p.y.data(), &n, &a, &e, &allow, &st);
    EXPECT_NEAR(len(p, 2, 3), l1, 1e-3);
    EXPECT_NEAR(len(p, 3, 4), l2, 1e-3);
    // stepping: forward from the end to the second point, backward from the second to the last
    integer nx = 0, r = 1, i = 8;
    nextpkt_(&a, &e, &r, &i, &nx);
    EXPECT_EQ(nx, 2);
    r = -1;
    i = 2;
    nextpkt_(&a, &e, &r, &i, &nx);
    EXPECT_EQ(nx, 8);
    r = 3;
    nextpkt_(&a, &e, &r, &i, &nx);
    EXPECT_EQ(nx, 8);
    int32_t fa, fe, fc;
    EXPECT_EQ(findstartendindex(5, p.kh.data(), &fa, &fe, &fc), 0);
    EXPECT_EQ(fe, 7);
    EXPECT_EQ(findstartendindex(50, p.kh.data(), &fa, &fe, &fc), 1);
}

TEST(PointEdit, InsertByKind)
{
    zqkern_reset();
    // ZQ straight stretch with the flag: a corner on the line; without: a curve point at the click
    {
        Ol z({{12, 0, 0}, {13, 100, 0}, {13, 100, 100}, {13, 0, 100}, {13, 0, 0}});
        float px = 50, py = 7;
        ASSERT_EQ(velmo_insert_point(1, &z.n, z.k.data(), z.x.data(), z.y.data(), &z.lkxy,
                                     z.kh.data(), &z.lkhead, &px, &py, 1), 0);
        ASSERT_EQ(z.n, 6);
        EXPECT_EQ(z.k[1], 13);
        EXPECT_NEAR(z.x[1], 50, 1e-3);
        EXPECT_NEAR(z.y[1], 0, 1e-3);
        EXPECT_NEAR(py, 0, 1e-3);
        expectSound(z, "zq insert");
        float qx = 104, qy = 50;
        ASSERT_EQ(velmo_insert_point(1, &z.n, z.k.data(), z.x.data(), z.y.data(), &z.lkxy,
                                     z.kh.data(), &z.lkhead, &qx, &qy, 0), 0);
        EXPECT_EQ(z.k[3], 14);
        EXPECT_EQ(z.x[3], 104);
    }
    // ZQ: nearest to the closing copy: the new point follows the first point
    {
        Ol z({{12, 0, 0}, {13, 100, 0}, {13, 100, 100}, {13, 0, 100}, {13, 0, 0}});
        float px = 2, py = 1;
        ASSERT_EQ(velmo_insert_point(1, &z.n, z.k.data(), z.x.data(), z.y.data(), &z.lkxy,
                                     z.kh.data(), &z.lkhead, &px, &py, 0), 0);
        EXPECT_EQ(z.x[1], 2);
        EXPECT_EQ(z.y[1], 1);
    }
    // BE with the flag: a curve becomes straight, and back with handles at thirds
    {
        Ol b({{12, 0, 0}, {14, 0, 60}, {14, 40, 100}, {13, 100, 100}, {13, 100, 0}, {13, 0, 0}});
        float px = 30, py = 60;
        ASSERT_EQ(velmo_insert_point(2, &b.n, b.k.data(), b.x.data(), b.y.data(), &b.lkxy,
                                     b.kh.data(), &b.lkhead, &px, &py, 1), 0);
        ASSERT_EQ(b.n, 4);
        px = 40;
        py = 55;
        ASSERT_EQ(velmo_insert_point(2, &b.n, b.k.data(), b.x.data(), b.y.data(), &b.lkxy,
                                     b.kh.data(), &b.lkhead, &px, &py, 1), 0);
        ASSERT_EQ(b.n, 6);
        EXPECT_EQ(b.k[1], 14);
        EXPECT_NEAR(b.x[1], 100.f / 3, 1e-3);
        EXPECT_NEAR(b.y[2], 200.f / 3, 1e-3);
        expectSound(b, "be toggle");
    }
    // BE without the flag: the curve split at the nearest place keeps its shape
    {
        Ol b({{12, 0, 0}, {14, 0, 60}, {14, 40, 100}, {13, 100, 100}, {13, 100, 0}, {13, 0, 0}});
        float px = 20, py = 80;
        ASSERT_EQ(velmo_insert_point(2, &b.n, b.k.data(), b.x.data(), b.y.data(), &b.lkxy,
                                     b.kh.data(), &b.lkhead, &px, &py, 0), 0);
        ASSERT_EQ(b.n, 9);
        EXPECT_EQ(b.k[3], 15);
        EXPECT_NEAR(cross(b, 2, 3, 4), 0, 1e-1);
        expectSound(b, "be split");
    }
    // BE: one handle only is an internal error with the flag, left alone
    {
        Ol b({{12, 0, 0}, {14, 50, 50}, {13, 100, 0}, {13, 0, 0}});
        testing::internal::CaptureStdout();
        float px = 50, py = 40;
        EXPECT_EQ(velmo_insert_point(2, &b.n, b.k.data(), b.x.data(), b.y.data(), &b.lkxy,
                                     b.kh.data(), &b.lkhead, &px, &py, 1), 0);
        EXPECT_NE(testing::internal::GetCapturedStdout().find("velmo_be_k5, internal error."),
                  std::string::npos);
        EXPECT_EQ(b.n, 4);
    }
    // QQ: through BE and back, the new point on the old curve
    {
        Ol q({{12, 0, 0}, {14, 50, 100}, {13, 100, 0}, {13, 0, 0}});
        float px = 50, py = 45;
        ASSERT_EQ(velmo_insert_point(4, &q.n, q.k.data(), q.x.data(), q.y.data(), &q.lkxy,
                                     q.kh.data(), &q.lkhead, &px, &py, 0), 0);
        EXPECT_EQ(q.n, 6);
        EXPECT_EQ(q.k[2], 13);
        EXPECT_NEAR(q.y[2], 50, 1);
        expectSound(q, "qq insert");
    }
    // no room: 1, unchanged
    {
        Ol z({{12, 0, 0}, {13, 100, 0}, {13, 100, 100}, {13, 0, 100}, {13, 0, 0}}, 6);
        float px = 50, py = 0;
        EXPECT_EQ(velmo_insert_point(1, &z.n, z.k.data(), z.x.data(), z.y.data(), &z.lkxy,
                                     z.kh.data(), &z.lkhead, &px, &py, 1), 1);
        EXPECT_EQ(z.n, 5);
        Ol b({{12, 0, 0}, {13, 100, 0}, {13, 100, 100}, {13, 0, 100}, {13, 0, 0}}, 6);
        EXPECT_EQ(velmo_insert_point(2, &b.n, b.k.data(), b.x.data(), b.y.data(), &b.lkxy,
                                     b.kh.data(), &b.lkhead, &px, &py, 1), 1);
        EXPECT_EQ(b.n, 5);
        EXPECT_EQ(velmo_insert_point(5, &b.n, b.k.data(), b.x.data(), b.y.data(), &b.lkxy,
                                     b.kh.data(), &b.lkhead, &px, &py, 1), 1);
    }
}

TEST(PointEdit, DeleteByKind)
{
    zqkern_reset();
    // BE: a corner between a line and a curve: one curve from the previous point
    {
        Ol b({{12, 0, 0}, {13, 100, 0}, {14, 160, 0}, {14, 200, 60}, {13, 200, 200}, {13, 0, 200},
              {13, 0, 0}});
        b.select({1});
        ASSERT_EQ(velmo_delete_points(2, &b.n, b.k.data(), b.x.data(), b.y.data(), &b.lkxy,
                                      b.kh.data(), &b.lkhead, b.sel.data()), 0);
        ASSERT_EQ(b.n, 6);
        EXPECT_EQ(b.k[1], 14);
        EXPECT_EQ(b.k[2], 14);
        expectSound(b, "be corner delete");
    }
    // BE: one handle: its curve becomes straight
    {
        Ol b({{12, 0, 0}, {13, 100, 0}, {14, 160, 0}, {14, 200, 60}, {13, 200, 200}, {13, 0, 200},
              {13, 0, 0}});
        b.select({3});
        ASSERT_EQ(velmo_delete_points(2, &b.n, b.k.data(), b.x.data(), b.y.data(), &b.lkxy,
                                      b.kh.data(), &b.lkhead, b.sel.data()), 0);
        ASSERT_EQ(b.n, 5);
        for (int i = 0; i < b.n; ++i) EXPECT_NE(b.k[i], 14);
    }
    // BE: a lone on-curve point between two curves: one fitted curve
    {
        const float c = 55.2285f;
        Ol b({{12, 100, 0}, {14, 100, c}, {14, c, 100}, {15, 0, 100}, {14, -c, 100}, {14, -100, c},
              {13, -100, 0}, {13, 100, 0}});
        b.select({3});
        ASSERT_EQ(velmo_delete_points(2, &b.n, b.k.data(), b.x.data(), b.y.data(), &b.lkxy,
                                      b.kh.data(), &b.lkhead, b.sel.data()), 0);
        ASSERT_EQ(b.n, 5);
        EXPECT_NE(b.y[1], c);  // fitted inner handles, not the outer ones
        EXPECT_GT(b.y[1], 100);
        expectSound(b, "be fit");
    }
    // ZQ: the first point of a closed contour: restarted at its last remaining point,
    // closed, then rotated to its first corner
    {
        Ol z({{12, 0, 0}, {14, 50, -10}, {13, 100, 0}, {13, 100, 100}, {14, 50, 110}, {13, 0, 100},
              {13, 0, 0}});
        z.select({0, 6});
        ASSERT_EQ(velmo_delete_points(1, &z.n, z.k.data(), z.x.data(), z.y.data(), &z.lkxy,
                                      z.kh.data(), &z.lkhead, z.sel.data()), 0);
        ASSERT_EQ(z.n, 6);
        EXPECT_EQ(z.k[0], 12);
        expectSound(z, "zq start delete");
        // a contour stored as fewer than three points goes whole
        Ol t({{12, 0, 0}, {13, 10, 0}, {12, 100, 100}, {13, 200, 100}, {13, 200, 200}, {13, 100, 100}});
        t.select({1});
        ASSERT_EQ(velmo_delete_points(1, &t.n, t.k.data(), t.x.data(), t.y.data(), &t.lkxy,
                                      t.kh.data(), &t.lkhead, t.sel.data()), 0);
        EXPECT_EQ(t.n, 4);
        EXPECT_EQ(t.x[0], 100);
    }
    // QQ: an on-curve point between two off-curve points: one off-curve point at their middle
    {
        Ol q({{12, 0, 0}, {14, 50, 100}, {13, 100, 100}, {14, 150, 100}, {13, 200, 0}, {13, 0, 0}});
        q.select({2});
        ASSERT_EQ(velmo_delete_points(4, &q.n, q.k.data(), q.x.data(), q.y.data(), &q.lkxy,
                                      q.kh.data(), &q.lkhead, q.sel.data()), 0);
        ASSERT_EQ(q.n, 4);
        EXPECT_EQ(q.k[1], 14);
        EXPECT_EQ(q.x[1], 100);
        // a contour left without an on-curve point of label 13 goes whole
        Ol w({{12, 0, 0}, {14, 50, 100}, {13, 100, 0}, {13, 0, 0}, {12, 500, 0}, {13, 600, 0},
              {13, 600, 100}, {13, 500, 0}});
        w.select({2});
        ASSERT_EQ(velmo_delete_points(4, &w.n, w.k.data(), w.x.data(), w.y.data(), &w.lkxy,
                                      w.kh.data(), &w.lkhead, w.sel.data()), 0);
        EXPECT_EQ(w.n, 4);
        EXPECT_EQ(w.x[0], 500);
        // the start of a closed QQ contour: restarted and closed on its last on-curve point
        Ol r({{12, 0, 0}, {13, 100, 0}, {14, 150, 50}, {13, 100, 100}, {14, 50, 150}, {13, 0, 100},
              {14, -20, 50}, {13, 0, 0}});
        r.select({0});
        ASSERT_EQ(velmo_delete_points(4, &r.n, r.k.data(), r.x.data(), r.y.data(), &r.lkxy,
                                      r.kh.data(), &r.lkhead, r.sel.data()), 0);
        expectSound(r, "qq start delete");
    }
    Ol z({{12, 0, 0}, {13, 100, 0}, {13, 0, 0}});
    EXPECT_EQ(velmo_delete_points(3, &z.n, z.k.data(), z.x.data(), z.y.data(), &z.lkxy,
                                  z.kh.data(), &z.lkhead, z.sel.data()), 1);
}

TEST(PointEdit, LabelsAndSenseOfRotation)
{
    zqkern_reset();
    // ZQ: 14 -> 15 -> 13 -> 14; the first point through its closing copy
    Ol z({{12, 0, 0}, {14, 50, -10}, {13, 100, 0}, {13, 100, 100}, {13, 0, 100}, {13, 0, 0}});
    const int16_t cycle[] = {15, 13, 14};
    for (int16_t want : cycle) {
        float px = 50, py = -9;
        ASSERT_EQ(velmo_change_point_label(1, &z.n, z.k.data(), z.x.data(), z.y.data(), &z.lkxy,
                                           z.kh.data(), &z.lkhead, &px, &py), 0);
        EXPECT_EQ(z.k[1], want);
    }
    float px = 0, py = 0;
    ASSERT_EQ(velmo_change_point_label(1, &z.n, z.k.data(), z.x.data(), z.y.data(), &z.lkxy,
                                       z.kh.data(), &z.lkhead, &px, &py), 0);
    EXPECT_EQ(z.k[0], 12);
    EXPECT_EQ(z.k[5], 14);

    // BE: a tangent point becomes a corner (handles stay), then a tangent point again
    // with its handles on one line, each keeping its length
    Ol b({{12, 0, 0}, {14, 0, 60}, {14, 40, 100}, {15, 100, 100}, {14, 160, 130}, {14, 200, 60},
          {13, 200, 0}, {13, 0, 0}});
    px = 100;
    py = 100;
    ASSERT_EQ(velmo_change_point_label(2, &b.n, b.k.data(), b.x.data(), b.y.data(), &b.lkxy,
                                       b.kh.data(), &b.lkhead, &px, &py), 0);
    EXPECT_EQ(b.k[3], 13);
    EXPECT_EQ(b.x[4], 160);
    const float l1 = len(b, 2, 3), l2 = len(b, 3, 4);
    ASSERT_EQ(velmo_change_point_label(2, &b.n, b.k.data(), b.x.data(), b.y.data(), &b.lkxy,
                                       b.kh.data(), &b.lkhead, &px, &py), 0);
    EXPECT_EQ(b.k[3], 15);
    EXPECT_NEAR(cross(b, 2, 3, 4), 0, 1e-1);
    EXPECT_NEAR(len(b, 2, 3), l1, 1e-3);
    EXPECT_NEAR(len(b, 3, 4), l2, 1e-3);
    // a corner between two straight segments stays
    Ol sq({{12, 0, 0}, {13, 100, 0}, {13, 100, 100}, {13, 0, 100}, {13, 0, 0}});
    px = 100;
    py = 0;
    ASSERT_EQ(velmo_change_point_label(2, &sq.n, sq.k.data(), sq.x.data(), sq.y.data(), &sq.lkxy,
                                       sq.kh.data(), &sq.lkhead, &px, &py), 0);
    EXPECT_EQ(sq.k[1], 13);

    // QQ: near a curved stretch it straightens, near a straight one it bends
    Ol q({{12, 0, 0}, {14, 50, 100}, {13, 100, 0}, {13, 0, 0}});
    px = 50;
    py = 48;
    ASSERT_EQ(velmo_change_point_label(4, &q.n, q.k.data(), q.x.data(), q.y.data(), &q.lkxy,
                                       q.kh.data(), &q.lkhead, &px, &py), 0);
    ASSERT_EQ(q.n, 3);
    px = 50;
    py = 1;
    ASSERT_EQ(velmo_change_point_label(4, &q.n, q.k.data(), q.x.data(), q.y.data(), &q.lkxy,
                                       q.kh.data(), &q.lkhead, &px, &py), 0);
    EXPECT_EQ(q.n, 4);
    EXPECT_EQ(q.k[1] == 14 || q.k[2] == 14, true);
    Ol none({});
    EXPECT_EQ(velmo_change_point_label(1, &none.n, none.k.data(), none.x.data(), none.y.data(),
                                       &none.lkxy, none.kh.data(), &none.lkhead, &px, &py), 1);

    // sense of rotation: modus 0 twice restores, unselected contours never turn
    Ol two({{12, 0, 0}, {13, 100, 0}, {13, 100, 100}, {13, 0, 100}, {13, 0, 0}, {12, 300, 0},
            {13, 400, 0}, {13, 400, 100}, {13, 300, 100}, {13, 300, 0}});
    const std::vector<float> before(two.x.begin(), two.x.begin() + two.n);
    std::vector<int32_t> csel{1, 0};
    ASSERT_EQ(velmo_sense_of_rotation(1, two.k.data(), two.x.data(), two.y.data(), two.kh.data(),
                                      &two.lkhead, csel.data(), 0), 0);
    EXPECT_EQ(two.x[1], 0);
    EXPECT_EQ(two.x[6], 400);
    ASSERT_EQ(velmo_sense_of_rotation(1, two.k.data(), two.x.data(), two.y.data(), two.kh.data(),
                                      &two.lkhead, csel.data(), 0), 0);
    EXPECT_EQ(std::vector<float>(two.x.begin(), two.x.begin() + two.n), before);
    // modus 5: BE the opposite of ZQ
    Ol zq5 = two, be5 = two;
    std::vector<int32_t> all{1, 1};
    velmo_sense_of_rotation(1, zq5.k.data(), zq5.x.data(), zq5.y.data(), zq5.kh.data(), &zq5.lkhead,
                            all.data(), 5);
    velmo_sense_of_rotation(2, be5.k.data(), be5.x.data(), be5.y.data(), be5.kh.data(), &be5.lkhead,
                            all.data(), 5);
    integer a1 = 1, e1 = 5, st;
    real d1, d2;
    drsinn_(zq5.k.data(), zq5.x.data(), zq5.y.data(), &a1, &e1, &d1, &st);
    drsinn_(be5.k.data(), be5.x.data(), be5.y.data(), &a1, &e1, &d2, &st);
    EXPECT_LT(d1 * d2, 0);
    EXPECT_EQ(velmo_sense_of_rotation(1, two.k.data(), two.x.data(), two.y.data(), two.kh.data(),
                                      &two.lkhead, csel.data(), 6), 1);
    std::vector<int32_t> nosel{0, 0};
    EXPECT_EQ(velmo_sense_of_rotation(1, two.k.data(), two.x.data(), two.y.data(), two.kh.data(),
                                      &two.lkhead, nosel.data(), 6), 0);
}

namespace {

Ol fromGlyph(const velmotest::FontGlyph &g)
{
    Ol o({}, (int32_t)g.k.size() * 3 + 20);
    for (size_t i = 0; i < g.k.size(); ++i) o.add(g.k[i], g.x[i], g.y[i]);
    o.header();
    return o;
}

// Every edit on a sample of glyphs keeps contours closed and the header fresh.
void editGlyphs(int32_t kind, const std::vector<velmotest::FontGlyph> &glyphs, size_t step)
{
    for (size_t gi = 0; gi < glyphs.size(); gi += step) {
        const auto &g = glyphs[gi];
        const std::string what = std::to_string(kind) + "/" + std::to_string(g.gid);
        Ol o = fromGlyph(g);
        if (kind == 4) {
            ASSERT_EQ(reinsertanchor(&o.n, o.k.data(), o.x.data(), o.y.data(), o.lkxy), 0);
            o.header();
        }
        if (o.n < 4) continue;
        const int32_t p = o.n / 3;
        float dx = 7, dy = -4;
        o.selectPoint(p);
        ASSERT_EQ(velmo_shift_points(kind, &o.n, o.k.data(), o.x.data(), o.y.data(), o.lkxy, &dx,
                                     &dy, o.kh.data(), o.lkhead, o.sel.data()), 0);
        expectSound(o, what + " shift");
        o.selectPoint(p);
        ASSERT_EQ(velmo_shift_smooth_points(kind, &o.n, o.k.data(), o.x.data(), o.y.data(), o.lkxy,
                                            &dx, &dy, o.kh.data(), o.lkhead, o.sel.data()), 0);
        expectSound(o, what + " smooth shift");
        float px = o.x[p] + 3, py = o.y[p] + 2;
        const int32_t ins = velmo_insert_point(kind, &o.n, o.k.data(), o.x.data(), o.y.data(),
                                               &o.lkxy, o.kh.data(), &o.lkhead, &px, &py, 0);
        if (kind != 1) {
            EXPECT_EQ(ins, 0) << what;
        }
        expectSound(o, what + " insert");
        o.selectPoint(o.n / 2);
        ASSERT_EQ(velmo_delete_points(kind, &o.n, o.k.data(), o.x.data(), o.y.data(), &o.lkxy,
                                      o.kh.data(), &o.lkhead, o.sel.data()), 0);
        expectSound(o, what + " delete");
        if (o.n < 2) continue;
        px = o.x[1];
        py = o.y[1];
        ASSERT_EQ(velmo_change_point_label(kind, &o.n, o.k.data(), o.x.data(), o.y.data(), &o.lkxy,
                                           o.kh.data(), &o.lkhead, &px, &py), 0);
        o.header();
        expectSound(o, what + " label");
        std::vector<int32_t> all(2000, 1);
        ASSERT_EQ(velmo_sense_of_rotation(kind, o.k.data(), o.x.data(), o.y.data(), o.kh.data(),
                                          &o.lkhead, all.data(), 0), 0);
        expectSound(o, what + " sense");
    }
}

}  // namespace

TEST(PointEdit, RealGlyphsStaySound)
{
    zqkern_reset();
    editGlyphs(2, velmotest::freeSerifGlyphs(), 97);
    editGlyphs(4, velmotest::dejaVuSimpleGlyphs(), 53);
    // ZQ forms of the TrueType glyphs
    const auto dv = velmotest::dejaVuSimpleGlyphs();
    std::vector<velmotest::FontGlyph> zq;
    for (size_t i = 0; i < dv.size(); i += 61) {
        std::vector<int16_t> k(20000);
        std::vector<float> x(20000), y(20000);
        int32_t n = 0;
        if (!velmotest::zqFromQuadratic(dv[i], k, x, y, &n)) continue;
        velmotest::FontGlyph g;
        g.gid = dv[i].gid;
        g.k.assign(k.begin(), k.begin() + n);
        g.x.assign(x.begin(), x.begin() + n);
        g.y.assign(y.begin(), y.begin() + n);
        zq.push_back(g);
    }
    ASSERT_GT(zq.size(), 30u);
    editGlyphs(1, zq, 1);
}

} // namespace test_pointedit
} // namespace
