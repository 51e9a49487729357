// The disconnectors: the stem-cut records and point lists, the T- and L-cuts,
// the straight cut (I) and the retracing through a crossing (X), on drawn
// shapes and on real glyphs rendered with FreeType.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "disconnect.h"
#include "zqkern.h"

namespace {

struct P {
    float x, y;
    int16_t k;
};

// An outline with room for cap points.
struct Ol {
    std::vector<int16_t> k;
    std::vector<float> x, y;
    std::vector<int32_t> sel;
    int32_t n = 0, cap = 0;
    explicit Ol(const std::vector<P> &pts, int32_t room = 400)
    {
        cap = std::max<int32_t>(room, (int32_t)pts.size() + 16);
        k.assign(cap, 0);
        x.assign(cap, 0);
        y.assign(cap, 0);
        sel.assign(cap, 0);
        for (const P &p : pts) add(p);
    }
    void add(const P &p)
    {
        k[n] = p.k;
        x[n] = p.x;
        y[n] = p.y;
        ++n;
    }
    std::vector<P> pts() const
    {
        std::vector<P> r;
        for (int32_t i = 0; i < n; ++i) r.push_back({x[i], y[i], k[i]});
        return r;
    }
    int32_t contours() const { return (int32_t)std::count(k.begin(), k.begin() + n, (int16_t)12); }
    // signed polygon areas of the contours (every point a vertex)
    std::vector<double> areas() const
    {
        std::vector<double> r;
        for (int32_t a = 0; a < n;) {
            int32_t e = a + 1;
            while (e < n && k[e] != 12) ++e;
            double s = 0;
            for (int32_t i = a; i + 1 < e; ++i) s += (double)x[i] * y[i + 1] - (double)x[i + 1] * y[i];
            r.push_back(s / 2);
            a = e;
        }
        return r;
    }
};

std::vector<P> poly(std::initializer_list<std::pair<float, float>> xy)
{
    std::vector<P> r;
    for (auto &p : xy) r.push_back({p.first, p.second, r.empty() ? (int16_t)12 : (int16_t)13});
    r.push_back({r[0].x, r[0].y, 13});
    return r;
}

// A T: stem 40..60 up to 80, bar 0..100 from 80 to 100, counter-clockwise.
std::vector<P> tShape()
{
    return poly({{40, 0}, {60, 0}, {60, 80}, {100, 80}, {100, 100}, {0, 100}, {0, 80}, {40, 80}});
}

std::vector<double> sortedAbs(std::vector<double> v)
{
    for (double &a : v) a = std::fabs(a);
    std::sort(v.begin(), v.end());
    return v;
}

}  // namespace

// ---------------------------------------------------------------------------
// Point lists of the stem cut

TEST(StemCutLists, AppendCopyAndContourRuns)
{
    Ol o(tShape(), 20);
    std::vector<int16_t> kn(20);
    std::vector<float> xn(20), yn(20);
    ZQARP a{};
    a.pfx = o.x.data();
    a.pfy = o.y.data();
    a.psk = o.k.data();
    a.lmaxpkt = 20;
    a.lzqtot = o.n;
    a.pfxneu = xn.data();
    a.pfyneu = yn.data();
    a.pskneu = kn.data();
    EXPECT_EQ(coptoneu(&a, 3, 3), 0);
    EXPECT_EQ(a.lzqneu, 1);
    EXPECT_EQ(xn[0], 100);
    EXPECT_EQ(coptoneu(&a, 5, 2), 0);  // backwards
    EXPECT_EQ(a.lzqneu, 5);
    EXPECT_EQ(xn[4], 60);
    // the whole contour but the point itself, never the first index
    a.lzqneu = 0;
    ZQLOC l{7, 0, 0, 8, 13, 40, 80};
    EXPECT_EQ(ccstoneu(&a, &l, 7, 1), 0);
    ASSERT_EQ(a.lzqneu, 7);
    EXPECT_EQ(xn[0], 40);  // point 8, the closing copy
    EXPECT_EQ(yn[0], 0);
    EXPECT_EQ(xn[6], 0);  // point 6
    a.lzqneu = 0;
    EXPECT_EQ(ccstoneu(&a, &l, 7, -1), 0);
    ASSERT_EQ(a.lzqneu, 7);
    EXPECT_EQ(xn[0], 0);  // point 6 first, backwards
    EXPECT_EQ(yn[6], 0);  // point 8
    // full: -3, nothing written
    a.lzqneu = 18;
    EXPECT_EQ(coptoneu(&a, 0, 1), 0);  // two points fill the last two places
    EXPECT_EQ(coptoneu(&a, 0, 0), DISCO_FULL);
    a.lzqneu = 19;
    EXPECT_EQ(coptoneu(&a, 0, 1), DISCO_FULL);
    EXPECT_EQ(a.lzqneu, 19);
    a.licsanf = 19;
    a.licsnum = 1;
    ZQPOI p{1, 2, 13};
    EXPECT_EQ(addtocon(&a, &p, 0), DISCO_FULL);
    EXPECT_EQ(a.licsnum, 1);
    a.lzqneu = 20;
    EXPECT_EQ(addtoneu(&a, &p, 0), DISCO_FULL);
    // labels of new places
    ZQLOC on{3, 0, 0, 8, 13, 100, 80}, in{3, 0, 0, 8, -13, 100, 90}, curve{3, 0, 0, 8, -14, 100, 90};
    EXPECT_EQ(locatyp(&a, &on), 13);
    EXPECT_EQ(locatyp(&a, &in), 13);
    EXPECT_EQ(locatyp(&a, &curve), 14);
    RICS u{1, 0}, v{0, 1}, cs;
    EXPECT_FLOAT_EQ(sireldir(&u, &v), 1);
    EXPECT_FLOAT_EQ(coreldir(&u, &v), 0);
    sicodir(&v, &u, &cs);
    EXPECT_FLOAT_EQ(cs.fricos, 0);
    EXPECT_FLOAT_EQ(cs.frisin, -1);
}

TEST(StemCutLists, EnvironmentOfTheFirstPoint)
{
    Ol o(tShape(), 20);
    std::vector<float> c(20), s(20), g(20), c0(20), s0(20), ds(20);
    integer a1 = 1, e1 = o.n;
    wankko_(&a1, &e1, o.k.data(), o.x.data(), o.y.data(), c.data(), s.data(), g.data(), c0.data(),
            s0.data(), ds.data());
    ZQARP a{};
    a.pfx = o.x.data();
    a.pfy = o.y.data();
    a.psk = o.k.data();
    a.pfc = c.data();
    a.pfs = s.data();
    a.pfg = g.data();
    a.lmaxpkt = 20;
    a.lzqtot = o.n;
    ZQLOC l{0, 0, 0, 8, 12, 40, 0};
    SEPPU e;
    fzqenv(&a, &l, &e, 1);
    EXPECT_EQ(e.liact, 0);
    EXPECT_EQ(e.szqk, 13);  // the closing copy's label
    EXPECT_EQ(e.lipre, 7);
    EXPECT_EQ(e.lisuc, 1);
    EXPECT_FLOAT_EQ(e.fzqic, 0);  // arriving from (40, 80) downwards
    EXPECT_FLOAT_EQ(e.fzqis, -1);
    EXPECT_FLOAT_EQ(e.fzqc, 1);
    fzqenv(&a, &l, &e, -1);
    EXPECT_EQ(e.lipre, 1);
    EXPECT_EQ(e.lisuc, 7);
    EXPECT_FLOAT_EQ(e.fzqic, -1);
}

// ---------------------------------------------------------------------------
// T-disconnector on ZQ shapes

namespace {

int32_t tcut(Ol &o, std::initializer_list<int32_t> selected, int32_t overlap, float cx = 0, float cy = 0)
{
    std::fill(o.sel.begin(), o.sel.end(), 0);
    for (int32_t i : selected) o.sel[i] = 1;
    zqkern_reset();
    testing::internal::CaptureStdout();
    const int32_t r = velmo_tdisconnector(1, &cx, &cy, &o.n, o.k.data(), o.x.data(), o.y.data(),
                                          &o.cap, o.sel.data(), overlap, 1000);
    testing::internal::GetCapturedStdout();
    return r;
}

bool same(const Ol &a, const std::vector<P> &b)
{
    if (a.n != (int32_t)b.size()) return false;
    for (int32_t i = 0; i < a.n; ++i)
        if (a.k[i] != b[i].k || a.x[i] != b[i].x || a.y[i] != b[i].y) return false;
    return true;
}

}  // namespace

TEST(TDisconnector, CutsTheStemOffTheBar)
{
    for (int32_t overlap : {0, 10}) {
        for (bool reverse : {false, true}) {
            Ol o(tShape());
            ASSERT_EQ(tcut(o, reverse ? std::initializer_list<int32_t>{7, 2} : std::initializer_list<int32_t>{2, 7}, overlap), 0);
            ASSERT_EQ(o.contours(), 2);
            std::vector<double> ar = o.areas();
            // both keep the input's direction of travel
            EXPECT_GT(ar[0], 0);
            EXPECT_GT(ar[1], 0);
            EXPECT_EQ(sortedAbs(ar), (std::vector<double>{1600.0 + 20 * overlap, 2000.0})) << overlap;
        }
    }
}
