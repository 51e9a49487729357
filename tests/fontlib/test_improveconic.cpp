// The conic refit of ZQ outlines: the conic and its fit, and fitconic on
// circle arcs, selections and clicks.
#include "improvefixture.h"

#include <cmath>

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_improveconic {

namespace {

class ImproveConic : public ::testing::Test {
protected:
    void SetUp() override
    {
        zqkern_reset();
        improve_reset();
    }
};

// A contour from the centre (0, 0): along x to the radius, an arc of n
// curve points to the angle deg, back to the centre.
Outline arc(real r, real deg, int n, real cx = 0)
{
    Outline o;
    o.add(12, cx, 0);
    o.add(13, cx + r, 0);
    for (int i = 1; i <= n; ++i) {
        double a = deg * M_PI / 180 * i / (n + 1);
        o.add(14, cx + (real)(r * std::cos(a)), (real)(r * std::sin(a)));
    }
    double a = deg * M_PI / 180;
    o.add(13, cx + (real)(r * std::cos(a)), (real)(r * std::sin(a)));
    o.add(13, cx, 0);
    return o;
}

std::string refit(ImproveRun &r, std::vector<integer> sel, real tol, real mx = 0, real my = 0)
{
    integer n = r.o.n(), lk = r.room();
    sel.resize(lk, 0);
    testing::internal::CaptureStdout();
    fitconic(&n, r.o.k.data(), r.o.x.data(), r.o.y.data(), lk, r.kh.data(), r.lkhead, &tol,
             sel.data(), &mx, &my);
    std::string s = testing::internal::GetCapturedStdout();
    r.resize(n);
    return s;
}

}  // namespace

TEST_F(ImproveConic, ConicPointsAndFit)
{
    real x1 = 0, y1 = 0, x2 = 50, y2 = 100, x3 = 100, y3 = 0, s = 0.5f, t = 0.5f, xt, yt;
    confun_(&x1, &y1, &x2, &y2, &x3, &y3, &s, &t, &xt, &yt);
    EXPECT_FLOAT_EQ(xt, 50.f);
    EXPECT_FLOAT_EQ(yt, 50.f);
    s = 0;
    confun_(&x1, &y1, &x2, &y2, &x3, &y3, &s, &t, &xt, &yt);
    EXPECT_FLOAT_EQ(yt, 0.f);
    // Samples of a circular arc of 90 degrees (weight cos 45) are fitted back.
    for (real sh : {0.5f, (real)(std::cos(M_PI / 4) / (1 + std::cos(M_PI / 4)))}) {
        real ax = 100, ay = 0, px = 100, py = 100, bx = 0, by = 100;
        std::vector<real> u(21), v(21);
        for (int i = 0; i <= 20; ++i) {
            real tt = i / 20.f;
            confun_(&ax, &ay, &px, &py, &bx, &by, &sh, &tt, &u[i], &v[i]);
        }
        integer np = 21;
        real fx = 0, fy = 0, fs = -1, eps = 0.5f, dmax;
        lgkconic_(&np, u.data(), v.data(), &fx, &fy, &fs, &eps, &dmax);
        EXPECT_NEAR(fx, 100, 0.5) << sh;
        EXPECT_NEAR(fy, 100, 0.5) << sh;
        EXPECT_NEAR(fs, sh, 0.01) << sh;
        EXPECT_LT(dmax, 0.5f);
    }
    // Samples on a straight line: the system is singular.
    std::vector<real> u = {0, 10, 20, 30}, v = {0, 0, 0, 0};
    integer np = 4;
    real fx, fy, fs = -1, eps = 1, dmax = 0;
    lgkconic_(&np, u.data(), v.data(), &fx, &fy, &fs, &eps, &dmax);
    EXPECT_EQ(dmax, 99.f);
    EXPECT_EQ(fs, -1.f);
}

TEST_F(ImproveConic, RunsAreThinnedOntoTheirConic)
{
    // Two curve points over 20 degrees: the two stay, moved to 0.3 and 0.7.
    {
        ImproveRun r(arc(300, 20, 2));
        std::vector<integer> sel(r.o.n(), 0);
        sel[3] = 1;
        EXPECT_EQ(refit(r, sel, 30), "fitconic: #digs before 6 after 6\n");
        ASSERT_EQ(r.o.n(), 6);
        for (int i : {2, 3}) EXPECT_NEAR(std::hypot(r.o.x[i], r.o.y[i]), 300, 1) << i;
        EXPECT_NEAR(std::atan2(r.o.y[2], r.o.x[2]) * 180 / M_PI, 6, 1);
        EXPECT_NEAR(std::atan2(r.o.y[3], r.o.x[3]) * 180 / M_PI, 14, 1);
    }
    // A quarter circle of seven curve points is one piece of three or four.
    {
        ImproveRun r(arc(300, 90, 7));
        std::string out = refit(r, {}, 30, 300 * std::cos(0.4), 300 * std::sin(0.4));
        EXPECT_TRUE(out == "fitconic: #digs before 11 after 7\n" || out == "fitconic: #digs before 11 after 8\n")
            << out;
        for (integer i = 2; i < r.o.n() - 2; ++i) {
            EXPECT_EQ(r.o.k[i], 14);
            EXPECT_NEAR(std::hypot(r.o.x[i], r.o.y[i]), 300, 2) << i;
        }
        EXPECT_EQ(imkoanz_(r.kh.data()), 1);
        integer a, e, d, l, st, c = 1;
        zq4poi_(r.kh.data(), &c, &d, &l, &a, &e, &st);
        EXPECT_EQ(e, r.o.n());
    }
    // Three quarters of a circle turn more than 126 degrees: several pieces.
    {
        ImproveRun r(arc(300, 270, 17));
        refit(r, {}, 30, 290, 78);
        EXPECT_LT(r.o.n(), 21);
        EXPECT_GT(r.o.n(), 10);
        for (integer i = 2; i < r.o.n() - 2; ++i) EXPECT_NEAR(std::hypot(r.o.x[i], r.o.y[i]), 300, 3) << i;
    }
}

TEST_F(ImproveConic, SelectionsClicksAndEmptyOutlines)
{
    Outline two = arc(300, 90, 7);
    Outline b = arc(300, 90, 7, 1000);
    for (integer i = 0; i < b.n(); ++i) two.add(b.k[i], b.x[i], b.y[i]);
    ImproveRun r(two);
    std::vector<integer> sel(two.n(), 0);
    sel[1] = 1, sel[13] = 1;
    std::string out = refit(r, sel, 30);
    EXPECT_EQ(out.substr(0, 28), "fitconic: #digs before 22 af");
    EXPECT_LE(r.o.n(), 16);
    EXPECT_EQ(imkoanz_(r.kh.data()), 2);
    integer a, e, d, l, st, c = 2;
    zq4poi_(r.kh.data(), &c, &d, &l, &a, &e, &st);
    EXPECT_EQ(e, r.o.n());
    EXPECT_EQ(r.o.x[a - 1], 1000.f);

    // A click nearest to a corner changes nothing.
    ImproveRun corner(arc(300, 90, 7));
    EXPECT_EQ(refit(corner, {}, 30, 0, 0), "fitconic: #digs before 11 after 11\n");
    EXPECT_EQ(corner.o.x, arc(300, 90, 7).x);
    Outline none;
    ImproveRun n(none);
    EXPECT_EQ(refit(n, {}, 30), "fitconic: #digs before 0 after 0\n");
}

} // namespace test_improveconic
} // namespace
