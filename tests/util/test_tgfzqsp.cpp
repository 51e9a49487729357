// Spline tangents of ZQ runs against scipy's CubicSpline over chord-length
// knots (natural ends, ends clamped to the unit chord directions, periodic),
// and the edge cases: runs of two points, coincident points, collinear
// points, tangent labels at the ends of open contours.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <vector>

#include "mth_misc.h"
#include "tgf_zqsp.h"
#include "utiltest.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_tgfzqsp {

namespace {

class ZQSpline : public VMBalanced
{
};

struct Tangents {
    std::vector<double> c, s;
    double *cp, *sp;
    explicit Tangents(size_t n, double fill = 7) : c(n + 1, fill), s(n + 1, fill), cp(c.data()), sp(s.data()) {}
};

std::vector<ZQ_Format_Point> Points(std::initializer_list<std::pair<ZQ_Type, std::pair<float, float>>> list)
{
    std::vector<ZQ_Format_Point> p;
    for (const auto &e : list)
        p.push_back({e.first, e.second.first, e.second.second});
    return p;
}

TEST_F(ZQSpline, EdgeCases)
{
    // A run of two points leaves both arrays untouched.
    {
        auto p = Points({{Start_Point, {0, 0}}, {Curve_Point, {1, 2}}, {Corner_Point, {3, 1}}});
        Tangents t(3);
        TGF_ZQ_Spline(p.data(), 1, 2, 3, t.cp, t.sp);
        for (size_t i = 0; i <= 3; ++i)
            EXPECT_EQ(t.c[i], 7);
        // Bad arguments too.
        TGF_ZQ_Spline(p.data(), 0, 3, 3, t.cp, t.sp);
        TGF_ZQ_Spline(p.data(), 1, 4, 3, t.cp, t.sp);
        TGF_ZQ_Spline(nullptr, 1, 3, 3, t.cp, t.sp);
        for (size_t i = 0; i <= 3; ++i)
            EXPECT_EQ(t.c[i], 7);
    }
    // Three collinear, evenly spaced points: every tangent along the line.
    {
        auto p = Points({{Start_Point, {0, 0}}, {Curve_Point, {3, 4}}, {Corner_Point, {6, 8}}});
        Tangents t(3);
        TGF_ZQ_Spline(p.data(), 1, 3, 3, t.cp, t.sp);
        for (int i = 1; i <= 3; ++i) {
            EXPECT_NEAR(t.c[i], 0.6, 1e-12) << i;
            EXPECT_NEAR(t.s[i], 0.8, 1e-12) << i;
        }
        EXPECT_EQ(t.c[0], 7); // element 0 is never written
    }
    // In an open contour tangent labels on point 1 and point N do not
    // prescribe a direction: the same tangents as with corner labels.
    {
        auto a = Points({{Tangent_Point, {0, 0}}, {Curve_Point, {10, 5}}, {Curve_Point, {20, 3}}, {Tangent_Point, {30, 9}}});
        auto b = a;
        b[0].K = Start_Point;
        b[3].K = Corner_Point;
        Tangents ta(4), tb(4);
        TGF_ZQ_Spline(a.data(), 1, 4, 4, ta.cp, ta.sp);
        TGF_ZQ_Spline(b.data(), 1, 4, 4, tb.cp, tb.sp);
        for (int i = 1; i <= 4; ++i) {
            EXPECT_EQ(ta.c[i], tb.c[i]);
            EXPECT_EQ(ta.s[i], tb.s[i]);
        }
    }
    // Two coincident neighbours count as a unit chord along +x; the run of
    // coincident points gives no NaN (a zero vector stays zero) in every
    // solver, the prescribed-end ones included.
    for (ZQ_Type first : {Corner_Point, Tangent_Point}) {
        for (ZQ_Type last : {Corner_Point, Tangent_Point}) {
            auto p = Points({{Start_Point, {-5, 0}}, {first, {0, 0}}, {Curve_Point, {0, 0}}, {Curve_Point, {0, 0}},
                             {last, {0, 0}}, {Corner_Point, {0, -7}}});
            Tangents t(6);
            TGF_ZQ_Spline(p.data(), 2, 5, 6, t.cp, t.sp);
            for (int i = 2; i <= 5; ++i) {
                EXPECT_FALSE(std::isnan(t.c[i]) || std::isnan(t.s[i])) << first << last << " point " << i;
                const double l = std::hypot(t.c[i], t.s[i]);
                EXPECT_TRUE(l == 0 || std::fabs(l - 1) < 1e-12) << l;
            }
        }
    }
    {
        // A coincident pair inside a run behaves exactly as a unit +x chord:
        // the tangents equal those of the system written out by hand.
        auto p = Points({{Start_Point, {0, 0}}, {Curve_Point, {4, 0}}, {Curve_Point, {4, 0}}, {Corner_Point, {4, 3}}});
        Tangents t(4);
        TGF_ZQ_Spline(p.data(), 1, 4, 4, t.cp, t.sp);
        // a = (1/4, 1, 1/3), r = 3 d / |d|^2: (3/4, 0), (3, 0), (0, 1).
        const double a1 = 0.25, a2 = 1, a3 = 1.0 / 3;
        const double A[4][4] = {{2 * a1, a1, 0, 0}, {a1, 2 * (a1 + a2), a2, 0}, {0, a2, 2 * (a2 + a3), a3}, {0, 0, a3, 2 * a3}};
        const double bx[4] = {0.75, 0.75 + 3, 3 + 0, 0}, by[4] = {0, 0, 1, 1};
        // Gaussian elimination of the 4 x 4 system.
        auto solve = [&](const double *b, double *x) {
            double m[4][5];
            for (int i = 0; i < 4; ++i) {
                for (int j = 0; j < 4; ++j)
                    m[i][j] = A[i][j];
                m[i][4] = b[i];
            }
            for (int i = 0; i < 4; ++i)
                for (int k = i + 1; k < 4; ++k) {
                    const double f = m[k][i] / m[i][i];
                    for (int j = i; j < 5; ++j)
                        m[k][j] -= f * m[i][j];
                }
            for (int i = 3; i >= 0; --i) {
                double v = m[i][4];
                for (int j = i + 1; j < 4; ++j)
                    v -= m[i][j] * x[j];
                x[i] = v / m[i][i];
            }
        };
        double x[4], y[4];
        solve(bx, x);
        solve(by, y);
        for (int i = 0; i < 4; ++i) {
            const double l = std::hypot(x[i], y[i]);
            EXPECT_NEAR(t.c[i + 1], x[i] / l, 1e-12) << i;
            EXPECT_NEAR(t.s[i + 1], y[i] / l, 1e-12) << i;
        }
    }
}

TEST_F(ZQSpline, ClosedContours)
{
    // A closed contour of curve points only: periodic tangents, point N's
    // tangent equal to point 1's; a circle sampled evenly has tangents
    // perpendicular to the radius.
    const int n = 12;
    std::vector<ZQ_Format_Point> p;
    for (int i = 0; i <= n; ++i) {
        const double a = 2 * M_PI * (i % n) / n;
        p.push_back({i == 0 ? Start_Point : Curve_Point, static_cast<float>(100 * std::cos(a)),
                     static_cast<float>(100 * std::sin(a))});
    }
    Tangents t(n + 1);
    TGF_ZQ_Spline(p.data(), 1, n + 1, n + 1, t.cp, t.sp);
    for (int i = 1; i <= n + 1; ++i) {
        const double a = 2 * M_PI * ((i - 1) % n) / n;
        EXPECT_NEAR(t.c[i], -std::sin(a), 1e-6) << i;
        EXPECT_NEAR(t.s[i], std::cos(a), 1e-6) << i;
    }
    EXPECT_EQ(t.c[n + 1], t.c[1]);
    EXPECT_EQ(t.s[n + 1], t.s[1]);
    // The closing point is a corner: free ends, no periodic tangents.
    p[n].K = Corner_Point;
    Tangents f(n + 1);
    TGF_ZQ_Spline(p.data(), 1, n + 1, n + 1, f.cp, f.sp);
    EXPECT_GT(std::fabs(f.c[1] - t.c[1]) + std::fabs(f.s[1] - t.s[1]), 1e-3);
    // A closed contour whose last run ends at its closing curve point, the
    // run starting at a corner: element N gets point 1's tangent.
    p[n].K = Curve_Point;
    p[4].K = Corner_Point;
    Tangents c(n + 1, 0);
    c.c[1] = 0.6;
    c.s[1] = 0.8;
    TGF_ZQ_Spline(p.data(), 5, n + 1, n + 1, c.cp, c.sp);
    EXPECT_EQ(c.c[n + 1], 0.6);
    EXPECT_EQ(c.s[n + 1], 0.8);
    // A tangent label on the closing point prescribes the start of the first
    // run: the chord from point N - 1 to point N.
    p[n].K = Tangent_Point;
    p[4].K = Corner_Point;
    Tangents s(n + 1);
    TGF_ZQ_Spline(p.data(), 1, 5, n + 1, s.cp, s.sp);
    const double dx = p[n].X - p[n - 1].X, dy = p[n].Y - p[n - 1].Y, l = std::hypot(dx, dy);
    EXPECT_NEAR(s.c[1], dx / l, 1e-7);
    EXPECT_NEAR(s.s[1], dy / l, 1e-7);
}

// Random runs of every end rule against scipy.
TEST_F(ZQSpline, RandomRunsAgainstScipy)
{
    struct Case {
        std::string bc;
        std::vector<ZQ_Format_Point> pts;
        int32_t I, J;
    };
    std::vector<Case> cases;
    uint32_t seed = 4711;
    for (int round = 0; round < 40; ++round) {
        const int m = 3 + round % 9; // points in the run
        std::vector<ZQ_Format_Point> run;
        float x = 0, y = 0;
        for (int i = 0; i < m + 2; ++i) {
            x += 5 + 200 * MTH_Random(seed);
            y += -100 + 200 * MTH_Random(seed);
            run.push_back({Curve_Point, x, y});
        }
        for (const char *bc : {"natural", "left", "right", "both"}) {
            Case c{bc, run, 2, static_cast<int32_t>(m + 1)};
            c.pts[0].K = Start_Point;
            c.pts[1].K = (c.bc == "left" || c.bc == "both") ? Tangent_Point : Corner_Point;
            c.pts[m].K = (c.bc == "right" || c.bc == "both") ? Tangent_Point : Corner_Point;
            c.pts[m + 1].K = Corner_Point;
            cases.push_back(c);
        }
        // Periodic: a closed star-shaped run of m + 1 distinct points.
        std::vector<ZQ_Format_Point> ring;
        for (int i = 0; i <= m; ++i) {
            const double a = 2 * M_PI * i / (m + 1) + 0.3 * MTH_Random(seed);
            const double r = 100 + 80 * MTH_Random(seed);
            ring.push_back({i ? Curve_Point : Start_Point, static_cast<float>(r * std::cos(a)),
                            static_cast<float>(r * std::sin(a))});
        }
        ring.push_back({Curve_Point, ring[0].X, ring[0].Y});
        cases.push_back({"periodic", ring, 1, static_cast<int32_t>(ring.size())});
    }
    std::string input;
    char buf[64];
    for (const Case &c : cases) {
        input += c.bc + " " + std::to_string(c.J - c.I + 1);
        for (int32_t i = c.I; i <= c.J; ++i) {
            std::snprintf(buf, sizeof buf, " %.17g %.17g", static_cast<double>(c.pts[i - 1].X), static_cast<double>(c.pts[i - 1].Y));
            input += buf;
        }
        auto dir = [&](int32_t a, int32_t b) {
            const double dx = static_cast<double>(c.pts[b - 1].X) - c.pts[a - 1].X,
                         dy = static_cast<double>(c.pts[b - 1].Y) - c.pts[a - 1].Y,
                         l = std::hypot(dx, dy);
            std::snprintf(buf, sizeof buf, " %.17g %.17g", dx / l, dy / l);
            input += buf;
        };
        if (c.bc == "left" || c.bc == "both")
            dir(c.I - 1, c.I);
        if (c.bc == "right" || c.bc == "both")
            dir(c.J, c.J + 1);
        input += "\n";
    }
    const std::string dir = velmotest::tempDir();
    ASSERT_TRUE(velmotest::writeFile(dir + "/spline.txt", input));
    std::istringstream ref(geoCurves("spline '" + dir + "/spline.txt'"));
    std::string line;
    double worst = 0;
    for (const Case &c : cases) {
        ASSERT_TRUE(std::getline(ref, line));
        const std::vector<double> v = oracleNumbers(line);
        ASSERT_EQ(v.size(), 2u * static_cast<size_t>(c.J - c.I + 1));
        const int32_t n = static_cast<int32_t>(c.pts.size());
        Tangents t(static_cast<size_t>(n));
        TGF_ZQ_Spline(c.pts.data(), c.I, c.J, n, t.cp, t.sp);
        for (int32_t i = c.I; i <= c.J; ++i) {
            const double e = std::hypot(t.c[i] - v[2 * (i - c.I)], t.s[i] - v[2 * (i - c.I) + 1]);
            worst = std::max(worst, e);
            EXPECT_LT(e, 1e-9) << c.bc << " point " << i;
        }
    }
    RecordProperty("worst", std::to_string(worst));
}

} // namespace

} // namespace test_tgfzqsp
} // namespace
