// Precise contour headers: the nesting of each contour from a fine copy of
// the outline (ZQ arcs, BE cubics), checked on small fixtures and, on the
// installed fonts, against an independent flattening and winding test.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "flatten.h"
#include "outlinefonts.h"
#include "testfonts.h"
#include "zqcontour.h"
#include "zqoutline.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_fkhgenau {

namespace {

class Genau : public ::testing::Test {
protected:
    void SetUp() override
    {
        zqkern_reset();
        zqcontour_reset();
    }
};

using Head = std::vector<shortint>;
enum Kind { Standard, PreciseZq, PreciseBe };

Head header(const int16_t *k, const float *x, const float *y, integer n, Kind kind,
            integer *st = nullptr, integer lk = 2000)
{
    Head h(lk);
    std::vector<shortint> kc(k, k + n);
    std::vector<real> xc(x, x + n), yc(y, y + n);
    integer s;
    if (kind == Standard) fkhzq_(kc.data(), xc.data(), yc.data(), &n, h.data(), &lk, &s);
    else if (kind == PreciseZq) fkhzqgenau_(kc.data(), xc.data(), yc.data(), &n, h.data(), &lk, &s);
    else fkhbegenau_(kc.data(), xc.data(), yc.data(), &n, h.data(), &lk, &s);
    EXPECT_EQ(kc, std::vector<shortint>(k, k + n));  // the points stay
    if (st) *st = s;
    return h;
}
Head header(Outline &o, Kind kind, integer *st = nullptr)
{
    return header(o.k.data(), o.x.data(), o.y.data(), o.n(), kind, st);
}
integer contours(const Head &h) { return (2048 * h[0] + h[1] - 2) / 6; }
integer nesting(const Head &h, int c) { return h[6 * c - 1]; }

// A ZQ circle through four curve points (the point polygon is a diamond).
void zqcircle(Outline &o, real cx, real cy, real r)
{
    o.add(12, cx + r, cy);
    o.add(14, cx, cy + r);
    o.add(14, cx - r, cy);
    o.add(14, cx, cy - r);
    o.add(14, cx + r, cy);
}


}  // namespace

TEST_F(Genau, ZqContourInsideTheCurveButOutsideThePoints)
{
    Outline o;
    zqcircle(o, 0, 0, 1000);
    square(o, 640, 640, 20);  // x + y > 1000: outside the diamond, inside the circle
    integer st;
    Head std_ = header(o, Standard), fine = header(o, PreciseZq, &st);
    EXPECT_EQ(st, 0);
    EXPECT_EQ(nesting(std_, 2), 0);
    EXPECT_EQ(nesting(fine, 2), 1);
    EXPECT_EQ(nesting(fine, 1), 0);
    // Everything but the nesting word is the standard header's.
    fine[6 * 2 - 1] = std_[6 * 2 - 1];
    EXPECT_EQ(fine, std_);
}

TEST_F(Genau, BeContourInsideTheControlPolygonButOutsideTheCurve)
{
    Outline o;
    becircle(o, 0, 0, 1000);
    square(o, 740, 740, 20);  // outside the circle, inside the control polygon
    testing::internal::CaptureStdout();
    Head std_ = header(o, Standard), fine = header(o, PreciseBe);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(nesting(std_, 2), 1);
    EXPECT_EQ(nesting(fine, 2), 0);
}

TEST_F(Genau, StandardHeaderKept)
{
    struct Case {
        const char *name;
        Outline o;
        Kind kind;
        const char *out;
    };
    std::vector<Case> cases;
    {
        Outline o;  // smaller than 10 units
        zqcircle(o, 0, 0, 4);
        square(o, 2.6f, 2.6f, 0.5f);
        cases.push_back({"tiny zq", o, PreciseZq, ""});
        Outline b;
        becircle(b, 0, 0, 4);
        square(b, 2.9f, 2.9f, 0.1f);
        cases.push_back({"tiny be", b, PreciseBe, ""});
    }
    {
        Outline o;
        o.add(12, 5, 5);
        cases.push_back({"one point zq", o, PreciseZq, ""});
        cases.push_back({"one point be", o, PreciseBe, ""});
    }
    {
        // A single control point between two on-curve points.
        Outline o;
        becircle(o, 0, 0, 1000);
        square(o, 740, 740, 20);
        o.k[2] = 13;
        cases.push_back({"strange", o, PreciseBe, "fkkbegenau: strange data\n"});
    }
    for (Case &c : cases) {
        SCOPED_TRACE(c.name);
        testing::internal::CaptureStdout();
        integer st;
        Head h = header(c.o, c.kind, &st);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.out);
        EXPECT_EQ(st, 0);
        EXPECT_EQ(h, header(c.o, Standard));
    }
    // A header too small fails like the standard build.
    Outline o;
    zqcircle(o, 0, 0, 1000);
    integer st;
    header(o.k.data(), o.x.data(), o.y.data(), o.n(), PreciseZq, &st, 5);
    EXPECT_EQ(st, 17);
}

namespace {

// Independent nesting: every curve flattened at 64 steps per segment (BE by
// de Casteljau on the cubic, no curve for ZQ: the polygon through its points
// is used only where no segment is curved), then the winding number of each
// contour's flattened points against every other contour; a contour lies
// inside another when most of its points do.
// The winding test takes, of a contour's edges, only those whose y range
// holds the point (y0 <= py < y1 or y1 <= py < y0): the others add nothing.
// The edges are kept in rows of the contour's height, each edge in every row
// its y range meets; the row of a point lists every edge that can add to its
// winding number (the row number rises with y), so the sum is the sum over
// all edges.
class Rows {
public:
    explicit Rows(const Poly &p) : p_(p)
    {
        if (p.size() < 2) return;
        double lo = p[0].second, hi = lo;
        for (auto &q : p) lo = std::min(lo, q.second), hi = std::max(hi, q.second);
        lo_ = lo;
        const size_t n = std::max<size_t>(1, p.size() / 8);
        scale_ = hi > lo ? (double)n / (hi - lo) : 0;
        rows_.resize(n);
        for (size_t i = 0; i + 1 < p.size(); ++i) {
            const double a = p[i].second, b = p[i + 1].second;
            for (size_t r = row(std::min(a, b)), e = row(std::max(a, b)); r <= e; ++r) rows_[r].push_back((uint32_t)i);
        }
    }
    int winding(double px, double py) const
    {
        if (rows_.empty()) return 0;
        int w = 0;
        for (uint32_t i : rows_[row(py)]) {
            double x0 = p_[i].first, y0 = p_[i].second, x1 = p_[i + 1].first, y1 = p_[i + 1].second;
            double cr = (x1 - x0) * (py - y0) - (px - x0) * (y1 - y0);
            if (y0 <= py && y1 > py && cr > 0) ++w;
            if (y0 > py && y1 <= py && cr < 0) --w;
        }
        return w;
    }

private:
    size_t row(double y) const
    {
        const double r = std::floor((y - lo_) * scale_);
        return r <= 0 ? 0 : std::min(rows_.size() - 1, (size_t)r);
    }
    const Poly &p_;
    double lo_ = 0, scale_ = 0;
    std::vector<std::vector<uint32_t>> rows_;
};

std::vector<int> flatNesting(const std::vector<Poly> &c)
{
    std::vector<int> lev(c.size(), 0);
    std::vector<Rows> rows;
    for (auto &p : c) rows.emplace_back(p);
    for (size_t a = 0; a < c.size(); ++a)
        for (size_t b = 0; b < c.size(); ++b) {
            if (a == b) continue;
            size_t in = 0;
            for (auto &p : c[a]) in += rows[b].winding(p.first, p.second) != 0;
            if (2 * in > c[a].size()) ++lev[a];
        }
    return lev;
}

}  // namespace

TEST_F(Genau, FreeSerifNestingFollowsTheCurves)
{
    // Every fifth glyph; under the sanitizers every sweepStep() of those.
    size_t count = 0;
    const std::vector<velmotest::FontGlyph> all = velmotest::freeSerifSample(0, 5 * velmotest::sweepStep(), &count);
    ASSERT_GT(count, 1000u);
    int checked = 0, differ = 0, agree = 0;
    for (size_t gi = 0; gi < all.size(); ++gi) {
        const velmotest::FontGlyph &g = all[gi];
        integer n = (integer)g.k.size(), st;
        if (n < 2) continue;
        Head std_ = header(g.k.data(), g.x.data(), g.y.data(), n, Standard);
        Head fine = header(g.k.data(), g.x.data(), g.y.data(), n, PreciseBe, &st);
        ASSERT_EQ(st, 0);
        ASSERT_EQ(contours(fine), contours(std_));
        std::vector<int> ref = flatNesting(flattenCubic(g.k.data(), g.x.data(), g.y.data(), (int32_t)g.k.size(), 64));
        ASSERT_EQ((integer)ref.size(), contours(fine)) << g.gid;
        ++checked;
        bool same = true;
        for (int c = 1; c <= contours(fine); ++c) {
            if (nesting(fine, c) != nesting(std_, c)) same = false;
            // Only the nesting words may change.
            for (int w = 6 * c - 3; w <= 6 * c + 2; ++w) {
                if (w != 6 * c) {
                    ASSERT_EQ(fine[w - 1], std_[w - 1]);
                }
            }
        }
        if (!same) ++differ;
        bool ok = true;
        for (int c = 1; c <= contours(fine); ++c) ok = ok && nesting(fine, c) == ref[c - 1];
        agree += ok;
    }
    EXPECT_GT(checked, 300 / int(velmotest::sweepStep()));
    // The refined nesting agrees with the independent flattening everywhere.
    EXPECT_EQ(agree, checked) << "differing from the standard header: " << differ;
}

TEST_F(Genau, DejaVuZqFormsKeepTheirHeaders)
{
    std::vector<velmotest::FontGlyph> all = velmotest::dejaVuSimpleGlyphs();
    ASSERT_GT(all.size(), 1000u);
    int checked = 0, same = 0, agree = 0;
    for (size_t gi = 0; gi < all.size(); gi += 7) {
        std::vector<int16_t> k(30000);
        std::vector<float> x(30000), y(30000);
        int32_t n = 0;
        if (!velmotest::zqFromQuadratic(all[gi], k, x, y, &n) || n < 2) continue;
        integer st;
        Head std_ = header(k.data(), x.data(), y.data(), n, Standard);
        Head fine = header(k.data(), x.data(), y.data(), n, PreciseZq, &st);
        ASSERT_EQ(st, 0) << all[gi].gid;
        ASSERT_EQ(contours(fine), contours(std_));
        std::vector<int> ref = flatNesting(flattenQuadratic(all[gi], 16));
        // (The ZQ form leaves out contours too small to keep.)
        if ((integer)ref.size() != contours(fine)) continue;
        ++checked;
        same += fine == std_;
        bool ok = true;
        for (int c = 1; c <= contours(fine); ++c) ok = ok && nesting(fine, c) == ref[c - 1];
        agree += ok;
        EXPECT_TRUE(ok) << all[gi].gid;
    }
    EXPECT_GT(checked, 300);
    EXPECT_EQ(agree, checked) << "equal to the standard header: " << same;
}

} // namespace test_fkhgenau
} // namespace
