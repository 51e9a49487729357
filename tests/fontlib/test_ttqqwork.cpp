// The TrueType road (ttqqbezq_) keeps its work arrays in static storage: a
// conversion gives the same bits after a reset as after other conversions
// that left larger outlines in the work area, on the BE and the ZQ road.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "zqkern.h"
#include "zqoutline.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_ttqqwork {

namespace {

struct Result {
    integer status = 0, n = 0;
    std::vector<shortint> k;
    std::vector<real> x, y, head;
    bool operator==(const Result &o) const
    {
        return status == o.status && n == o.n && k == o.k && head.size() == o.head.size() &&
               std::memcmp(x.data(), o.x.data(), x.size() * sizeof(real)) == 0 &&
               std::memcmp(y.data(), o.y.data(), y.size() * sizeof(real)) == 0 &&
               std::memcmp(head.data(), o.head.data(), head.size() * sizeof(real)) == 0;
    }
};

// A quadratic glyph: a rectangle with two off-curve corners and an inner
// contour made of off-curve points only (implied midpoints).
Outline glyph(real shift)
{
    Outline q;
    q.add(12, 100 + shift, 0);
    q.add(13, 700, 0);
    q.add(14, 900, 50);
    q.add(13, 900, 700 + shift);
    q.add(14, 100, 800);
    q.add(13, 100 + shift, 0);
    q.add(12, 300, 300);
    q.add(14, 500, 300 + shift);
    q.add(14, 500, 500);
    q.add(14, 300, 500);
    q.add(14, 300, 300);
    return q;
}

// Many contours: fills much more of the work area than glyph().
Outline crowd()
{
    Outline q;
    for (int c = 0; c < 400; ++c) {
        const real x0 = real(c % 20) * 50, y0 = real(c / 20) * 50;
        q.add(12, x0, y0);
        q.add(14, x0 + 40, y0 + 3);
        q.add(13, x0 + 40, y0 + 40);
        q.add(14, x0 + 2, y0 + 40);
        q.add(13, x0, y0);
    }
    return q;
}

Result convert(Outline q, const char *ext, integer body, integer em)
{
    Result r;
    integer n = q.n();
    const integer cap = 3 * n + 16;
    q.k.resize(size_t(cap));
    q.x.resize(size_t(cap));
    q.y.resize(size_t(cap));
    std::vector<real> head(100, 0.f);
    std::vector<shortint> kh(6000);
    integer lkh = 6000, num = 36, st = 0;
    real width = 1000;
    r.status = ttqqbezq_(q.k.data(), q.x.data(), q.y.data(), &n, &num, &width, head.data(), kh.data(), &lkh, ext,
                         body, em, &st, cap);
    r.n = n;
    r.k.assign(q.k.begin(), q.k.begin() + n);
    r.x.assign(q.x.begin(), q.x.begin() + n);
    r.y.assign(q.y.begin(), q.y.begin() + n);
    r.head = head;
    return r;
}

} // namespace

TEST(TtqqWork, SameBitsWhateverTheWorkAreaHeld)
{
    const struct
    {
        const char *ext;
        integer body, em;
    } roads[] = {{"be", 2048, 2048}, {"be", 15000, 2048}, {"zq", 15000, 2048}, {"zq", 1000, 1000}};
    for (const auto &road : roads) {
        ttqqbezq_reset();
        const Result fresh = convert(glyph(0), road.ext, road.body, road.em);
        ASSERT_EQ(fresh.status, 0) << road.ext;
        ASSERT_GT(fresh.n, glyph(0).n()) << road.ext;
        // Other outlines first, the large one last before the repeat.
        ASSERT_EQ(convert(glyph(17), road.ext, road.body, road.em).status, 0);
        ASSERT_EQ(convert(crowd(), road.ext, road.body, road.em).status, 0);
        EXPECT_TRUE(convert(glyph(0), road.ext, road.body, road.em) == fresh) << road.ext << " " << road.body;
    }
}

} // namespace test_ttqqwork
} // namespace
