#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "removerect.h"
#include "zqkern.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_removerect {

namespace {

struct Outline {
    std::vector<int16_t> k;
    std::vector<float> x, y;
    // Closed contour: start label 12, corners 13, the closing copy of the start.
    void rect(float x0, float y0, float x1, float y1)
    {
        const float px[] = {x0, x1, x1, x0, x0}, py[] = {y0, y0, y1, y1, y0};
        for (int i = 0; i < 5; ++i) {
            k.push_back(i == 0 ? 12 : 13);
            x.push_back(px[i]);
            y.push_back(py[i]);
        }
    }
    void triangle(float x0, float y0, float s)
    {
        const float px[] = {x0, x0 + s, x0, x0}, py[] = {y0, y0, y0 + s, y0};
        for (int i = 0; i < 4; ++i) {
            k.push_back(i == 0 ? 12 : 13);
            x.push_back(px[i]);
            y.push_back(py[i]);
        }
    }
};

} // namespace

TEST(RemoveRect, FrameAsLastContour)
{
    for (int flag : {0, 1}) {
        zqkern_reset();
        Outline o;
        o.triangle(100, 100, 300);
        o.rect(200, 200, 250, 260); // inside: not the frame
        o.rect(0, -50, 1000, 900);  // the frame
        int32_t n = (int32_t)o.k.size();
        float b[4] = {-1, -1, -1, -1};
        EXPECT_EQ(remove_rect(&n, o.k.data(), o.x.data(), o.y.data(), flag, &b[0], &b[1], &b[2], &b[3]), 0);
        EXPECT_EQ(b[0], 0.f);
        EXPECT_EQ(b[1], 1000.f);
        EXPECT_EQ(b[2], -50.f);
        EXPECT_EQ(b[3], 900.f);
        EXPECT_EQ(n, flag ? 9 : 14);
        if (flag) { // the inner rectangle survives unchanged
            EXPECT_EQ(o.x[4], 200.f);
            EXPECT_EQ(o.y[6], 260.f);
            EXPECT_EQ(o.k[4], 12);
        }
    }
}

TEST(RemoveRect, NoFrame)
{
    zqkern_reset();
    Outline o;
    o.triangle(0, 0, 1000);
    o.rect(200, 200, 250, 260);
    int32_t n = (int32_t)o.k.size();
    float b[4] = {-1, -1, -1, -1};
    EXPECT_EQ(remove_rect(&n, o.k.data(), o.x.data(), o.y.data(), 1, &b[0], &b[1], &b[2], &b[3]), 1);
    EXPECT_EQ(n, 9);
    for (float v : b)
        EXPECT_EQ(v, 0.f);
    int32_t zero = 0;
    EXPECT_EQ(remove_rect(&zero, o.k.data(), o.x.data(), o.y.data(), 1, &b[0], &b[1], &b[2], &b[3]), 1);
}

TEST(SearchString, Cases)
{
    const char text[] = "<font-face font-family=\"X\" units-per-em=\"1000\"/>";
    const int32_t n = (int32_t)strlen(text);
    EXPECT_EQ(searchstring(text, n, "font-family", 11), text + 11);
    EXPECT_EQ(searchstring(text, n, "units-per-em", 12), text + 27);
    EXPECT_EQ(searchstring(text, n, "ascent", 6), nullptr);
    EXPECT_EQ(searchstring("abc", 3, "abcd", 4), nullptr); // pattern longer than the text
    EXPECT_EQ(searchstring(text, n, text + n - 3, 3), text + n - 3); // match at the very end
    const char z1[] = {'a', 'b', 0, 'x'}, z2[] = {'a', 'b', 0, 'y'};
    EXPECT_EQ(searchstring(z1, 4, z2, 4), z1); // a shared zero byte ends the match
}

} // namespace test_removerect
} // namespace
