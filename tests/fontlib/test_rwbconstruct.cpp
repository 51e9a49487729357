// Shape construction: the contour each shape appends, by kind, with its
// labels and closing copy; shapes a kind cannot take and refused counts leave
// the outline as it was.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "foldparaminit.h"
#include "rwbdata.h"
#include "zqgeometry.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_rwbconstruct {

namespace {

struct Pt {
    int16_t k;
    float x, y;
};

rwb_data *buffer(int32_t kind)
{
    rwb_data *b = rwb_alloc();
    EXPECT_EQ(rwb_alloc_kxyhead(b), 0);
    EXPECT_EQ(rwb_set_kxytype(b, kind), 0);
    return b;
}

ConstructParam param(int32_t shape, float xs, float ys, float xe, float ye, int32_t xy = 0)
{
    ConstructParam p;
    ConstructParamInit(&p);
    p.shape = (ConstructShape)shape;
    p.xstart = xs, p.ystart = ys, p.xend = xe, p.yend = ye;
    p.x_equal_y = xy;
    return p;
}

std::vector<Pt> points(const rwb_data *b, int32_t from = 0)
{
    std::vector<Pt> v;
    for (int32_t i = from; i < b->zqtot; ++i)
        v.push_back({b->k[i], b->x[i], b->y[i]});
    return v;
}

// The points a construction appends to an empty outline of the kind.
std::vector<Pt> constructed(int32_t kind, const ConstructParam &p)
{
    rwb_data *b = buffer(kind);
    EXPECT_EQ(rwb_construct(b, &p), 0);
    std::vector<Pt> v = points(b);
    rwb_free(&b);
    return v;
}

void expectPoints(const std::vector<Pt> &got, const std::vector<Pt> &want, float tol = 1e-3f)
{
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(got[i].k, want[i].k) << i;
        EXPECT_NEAR(got[i].x, want[i].x, tol) << i;
        EXPECT_NEAR(got[i].y, want[i].y, tol) << i;
    }
}

} // namespace

TEST(RwbConstruct, RectanglesAndPolygons)
{
    const std::vector<Pt> rect = {{12, 0, 0}, {13, 0, 50}, {13, 100, 50}, {13, 100, 0}, {13, 0, 0}};
    const std::vector<Pt> square = {{12, 0, 0}, {13, 0, 100}, {13, 100, 100}, {13, 100, 0}, {13, 0, 0}};
    const std::vector<Pt> triangle = {{12, 0, 100}, {13, 86.6025f, -50}, {13, -86.6025f, -50}, {13, 0, 100}};
    const struct {
        ConstructParam p;
        std::vector<Pt> want;
    } cases[] = {
        {param(ConstructShapeRectangle, 0, 0, 100, 50), rect},
        {param(ConstructShapeRectangle, 0, 0, 100, 50, 1), square},
        {param(ConstructShapeNone, 0, 0, 100, 50), rect},
        {param(9, 0, 0, 100, 50), rect},
        {param(ConstructShapeTriangle, 0, 0, 100, 100), triangle},
        {param(ConstructShapeTriangle, 0, 0, 100, 30, 1), triangle},
        // A zero x radius: a flat shape on the y axis.
        {param(ConstructShapeTriangle, 0, 0, 0, 100), {{12, 0, 100}, {13, 0, -50}, {13, 0, -50}, {13, 0, 100}}},
        {param(ConstructShapePolygon, 10, 10, 20, 30), {{12, 10, 30}, {13, 20, 10}, {13, 10, -10}, {13, 0, 10}, {13, 10, 30}}},
    };
    for (int32_t kind : {RWBS_KXY_ZQ, RWBS_KXY_BE, RWBS_KXY_QQ})
        for (const auto &c : cases)
            expectPoints(constructed(kind, c.p), c.want);
}

TEST(RwbConstruct, StarsCirclesAndEllipses)
{
    // A star of 5 points: 11 points, the same for negative extents.
    const std::vector<Pt> star = constructed(RWBS_KXY_ZQ, param(ConstructShapeStar, 0, 0, 40, 100));
    ASSERT_EQ(star.size(), 11u);
    EXPECT_EQ(star[0].k, 12);
    EXPECT_NEAR(star[0].y, 100, 1e-3);
    EXPECT_NEAR(std::hypot(star[1].x, star[1].y), 40, 1e-3);
    expectPoints(constructed(RWBS_KXY_ZQ, param(ConstructShapeStar, 0, 0, -40, -100)), star);

    // The ZQ circle: 12 curve points every 30 degrees, radius 50.
    const std::vector<Pt> circle = constructed(RWBS_KXY_ZQ, param(ConstructShapeCircle, 100, 100, 130, 140));
    ASSERT_EQ(circle.size(), 13u);
    EXPECT_EQ(circle[0].k, 12);
    for (size_t i = 1; i < 13; ++i) {
        EXPECT_EQ(circle[i].k, 14) << i;
        EXPECT_NEAR(std::hypot(circle[i].x - 100, circle[i].y - 100), 50, 1e-3) << i;
    }
    EXPECT_NEAR(circle[1].x, 125, 1e-3);
    EXPECT_NEAR(circle[1].y, 143.30125, 1e-3);
    // The ZQ ellipse: 24 curve points.
    const std::vector<Pt> ellipse = constructed(RWBS_KXY_ZQ, param(ConstructShapeEllipse, 0, 0, 200, 100));
    ASSERT_EQ(ellipse.size(), 25u);
    EXPECT_NEAR(ellipse[6].x, 200, 1e-3);
    EXPECT_NEAR(ellipse[12].y, -100, 1e-3);
    EXPECT_EQ(ellipse[24].k, 14);

    // BE: the circle and ellipse of the geometry services.
    std::vector<int16_t> k(25);
    std::vector<float> x(25), y(25);
    int32_t n = 0;
    lgbkre(100, 100, 50, k.data(), x.data(), y.data(), &n);
    std::vector<Pt> want;
    for (int32_t i = 0; i < n; ++i)
        want.push_back({k[i], x[i], y[i]});
    expectPoints(constructed(RWBS_KXY_BE, param(ConstructShapeCircle, 100, 100, 130, 140)), want, 0);
    lgbell(0, 0, 200, 200, k.data(), x.data(), y.data(), &n);
    want.clear();
    for (int32_t i = 0; i < n; ++i)
        want.push_back({k[i], x[i], y[i]});
    expectPoints(constructed(RWBS_KXY_BE, param(ConstructShapeEllipse, 0, 0, 200, 100, 1)), want, 0);

    // QQ takes no circle or ellipse.
    for (int32_t shape : {ConstructShapeCircle, ConstructShapeEllipse})
        EXPECT_TRUE(constructed(RWBS_KXY_QQ, param(shape, 0, 0, 10, 10)).empty());
}

// A new contour goes after the outline's points; refused counts change
// nothing.
TEST(RwbConstruct, AppendsAndRefuses)
{
    rwb_data *b = buffer(RWBS_KXY_ZQ);
    ConstructParam p = param(ConstructShapeRectangle, 0, 0, 100, 50);
    ASSERT_EQ(rwb_construct(b, &p), 0);
    const std::vector<Pt> first = points(b);
    p = param(ConstructShapeTriangle, 500, 500, 600, 600);
    ASSERT_EQ(rwb_construct(b, &p), 0);
    ASSERT_EQ(b->zqtot, 9);
    expectPoints(points(b), [&] {
        std::vector<Pt> v = first;
        v.insert(v.end(), {{12, 500, 600}, {13, 586.6025f, 450}, {13, 413.3975f, 450}, {13, 500, 600}});
        return v;
    }());
    EXPECT_EQ(b->head[7], 9.0f);
    for (auto [shape, np, ns] : {std::tuple{ConstructShapePolygon, 2, 5}, std::tuple{ConstructShapeStar, 4, 2}}) {
        p = param(shape, 0, 0, 10, 10);
        p.npoly = np;
        p.nstar = ns;
        EXPECT_EQ(rwb_construct(b, &p), RWBS_INVAL_ARG);
        EXPECT_EQ(b->zqtot, 9);
    }
    EXPECT_EQ(rwb_construct(b, nullptr), RWBS_INVAL_ARG);
    EXPECT_EQ(rwb_construct(nullptr, &p), RWBS_NO_RWB_DATA);
    rwb_free(&b);
}

} // namespace test_rwbconstruct
} // namespace
