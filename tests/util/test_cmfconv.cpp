// Colour model conversions, with colorsys as the reference for HSV and HLS.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "cmf_conv.h"
#include "utiltest.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_cmfconv {

namespace {

// Checks the RGB packing and the conversions between RGB and CMYK, HSV, HLS and CNS in two ways.
// Hand-worked cases pin the edges: out-of-range input, greys, the end of the hue circle and a zero
// scale. A grid of colours is then written as text, sent to a reference in one batch per
// conversion, and compared number by number. That comparison relies on both passes walking the
// grid in the same order.
class CmfConv : public VMBalanced
{
};

TEST_F(CmfConv, PackingAndCubes)
{
    EXPECT_EQ(CMF_RGBColor(255, 0, 128), 255u + 128u * 65536u);
    // Each component keeps its low byte only: red 256 becomes 0 and leaves green's 1 * 256, where
    // clamping to 255 would give 511. In the same way -1 becomes 255.
    EXPECT_EQ(CMF_RGBColor(256, 1, 0), 256u);
    EXPECT_EQ(CMF_RGBColor(-1, 0, 0), 255u);
    const CMF_Color c(0x123456u, 7u);
    EXPECT_EQ(c.rgbVal, 0x123456u);
    EXPECT_EQ(c.pix, 7u);
    // Red is the lowest digit of the cube index, then green, then blue: the top level 5 in each
    // gives 5 + 5 * 6 + 5 * 36 = 215.
    EXPECT_EQ(CMF_Reduce_RGB_8({255, 255, 255}, 6, 6, 6), 215u);
    EXPECT_EQ(CMF_Reduce_RGB_8({0, 0, 0}, 6, 6, 6), 0u);
    EXPECT_EQ(CMF_Reduce_RGB_8({128, 0, 0}, 6, 6, 6), 3u);
    EXPECT_EQ(CMF_Reduce_RGB_16({65535, 65535, 65535}, 6, 6, 6), 215u);
    // Unequal level counts show the weights: green reaches level 4 of its 8 and is multiplied by
    // the 4 red levels, giving 16.
    EXPECT_EQ(CMF_Reduce_RGB_16({0, 32768, 0}, 4, 8, 2), 4u * 4u);
}

TEST_F(CmfConv, FixedCases)
{
    struct Cmyk {
        // The last two rows are out of range: a black of -1 counts as 0, so cyan 0.5 still gives
        // red 0.5, while cyan 1.5 is not clamped and gives 1 - 1.5 = -0.5.
        float c, m, y, k, r, g, b;
    } cmyk[] = {{0, 0, 0, 0.5f, 0.5f, 0.5f, 0.5f}, {0.3f, 0.2f, 0.9f, 1, 0, 0, 0}, {0.25f, 0.5f, 1, 0, 0.75f, 0.5f, 0},
                {0.5f, 0, 0, -1, 0.5f, 1, 1},       {1.5f, 0, 0, 0, -0.5f, 1, 1}};
    for (const Cmyk &c : cmyk) {
        float r, g, b;
        CMF_CMYK_to_RGB(c.c, c.m, c.y, c.k, r, g, b);
        EXPECT_FLOAT_EQ(r, c.r);
        EXPECT_FLOAT_EQ(g, c.g);
        EXPECT_FLOAT_EQ(b, c.b);
    }
    float h, s, v;
    CMF_RGB_to_HSV(1, 0, 0, h, s, v);
    EXPECT_EQ(h, 0.0f);
    EXPECT_EQ(s, 1.0f);
    EXPECT_EQ(v, 1.0f);
    CMF_RGB_to_HSV(0, 0, 1, h, s, v);
    // HSV hue is a fraction of a turn, so blue at 240 degrees is 2/3; the HLS and CNS hues below
    // are in degrees.
    EXPECT_FLOAT_EQ(h, 2.0f / 3.0f);
    CMF_RGB_to_HSV(0.4f, 0.4f, 0.4f, h, s, v);
    EXPECT_EQ(h, 0.0f);
    EXPECT_EQ(s, 0.0f);
    EXPECT_EQ(v, 0.4f);
    float r, g, b;
    CMF_HSV_to_RGB(1.0f, 1, 1, r, g, b); // the catch-all sector
    EXPECT_EQ(r, 1.0f);
    EXPECT_EQ(g, 0.0f);
    EXPECT_EQ(b, 0.0f);
    CMF_HSV_to_RGB(0.3f, 0, 0.7f, r, g, b);
    EXPECT_EQ(r, 0.7f);
    EXPECT_EQ(b, 0.7f);

    uint32_t R, G, B;
    // A hue of exactly 360 does not wrap to red here but yields black, unlike the HSV hue of 1.0
    // above.
    CMF_HLS_to_RGB(360, 0.5f, 1, 255, R, G, B);
    EXPECT_EQ(R + G + B, 0u);
    float l;
    CMF_RGB_to_HLS(255, 128, 128, 255, h, l, s);
    EXPECT_NEAR(l, 0.75f, 0.001f);
    EXPECT_FLOAT_EQ(s, 1.0f);
    EXPECT_EQ(h, 0.0f);
    CMF_HLS_to_RGB(h, l, s, 255, R, G, B);
    EXPECT_EQ(R, 255u);
    // 128 / 255 has no exact float, so the way back may truncate to 127; both values are accepted,
    // but green and blue must agree.
    EXPECT_GE(G, 127u);
    EXPECT_LE(G, 128u);
    EXPECT_EQ(G, B);
    CMF_RGB_to_HLS(9, 9, 9, 0, h, l, s); // no maximum: black
    EXPECT_EQ(l + s + h, 0.0f);

    // CNS: the warped hue circle and its inverse; a grey keeps the hue given.
    struct Cns {
        uint32_t r, g, b;
        // Yellow sits at 120 and green at 180, not at 60 and 120 as in HLS: red to yellow takes
        // twice the usual arc and green to blue half of it.
        float hue;
    } cns[] = {{255, 0, 0, 0}, {255, 255, 0, 120}, {0, 255, 0, 180}, {0, 0, 255, 240}, {255, 0, 255, 300}};
    for (const Cns &c : cns) {
        CMF_RGB_to_CNS(c.r, c.g, c.b, 255, h, l, s);
        EXPECT_NEAR(h, c.hue, 1e-3) << c.r << " " << c.g << " " << c.b;
        CMF_CNS_to_RGB(h, l, s, 255, R, G, B);
        EXPECT_EQ(R, c.r);
        EXPECT_EQ(G, c.g);
        EXPECT_EQ(B, c.b);
    }
    // The 77 is there to be found again: a grey must leave the hue argument unwritten, whereas HSV
    // and HLS set it to 0.
    h = 77;
    CMF_RGB_to_CNS(10, 10, 10, 255, h, l, s);
    EXPECT_EQ(h, 77.0f);
    EXPECT_EQ(s, 0.0f);
    EXPECT_NEAR(l, 10.0f / 255.0f, 1e-6);
}

TEST_F(CmfConv, HsvAndHlsAgreeWithColorsys)
{
    std::string rgbIn, rgbUnit, hsvIn, hlsIn;
    std::vector<float> grid;
    // Nine steps are multiples of 1/8, exact in a float, and make 9 * 9 * 9 = 729 triples.
    const int steps = 9;
    for (int i = 0; i < steps; ++i)
        grid.push_back(static_cast<float>(i) / (steps - 1));
    char line[128];
    for (float r : grid)
        for (float g : grid)
            for (float b : grid) {
                // Nine significant digits bring a float back unchanged from text.
                std::snprintf(line, sizeof line, "%.9g %.9g %.9g\n", r, g, b);
                rgbIn += line;
                // The HLS conversion takes whole channels, so the reference gets the same rounded
                // values: 0.125 * 255 = 31.875 becomes 32 / 255.
                std::snprintf(line, sizeof line, "%.9g %.9g %.9g\n", std::round(r * 255) / 255.0,
                              std::round(g * 255) / 255.0, std::round(b * 255) / 255.0);
                rgbUnit += line;
                // Hue fractions below 1 (colorsys and the library agree there),
                // saturation and value or lightness from the grid.
                std::snprintf(line, sizeof line, "%.9g %.9g %.9g\n", r * 0.999f, g, b);
                hsvIn += line;
                // The largest hue is 359.9, short of the 360 that gives black.
                std::snprintf(line, sizeof line, "%.9g %.9g %.9g\n", r * 359.9f, g, b);
                hlsIn += line;
            }
    const std::vector<double> hsv = oracleNumbers(geoOracle("hsv", rgbIn));
    const std::vector<double> hsvRgb = oracleNumbers(geoOracle("hsvrgb", hsvIn));
    const std::vector<double> hls = oracleNumbers(geoOracle("hls", rgbUnit));
    const std::vector<double> hlsRgb = oracleNumbers(geoOracle("hlsrgb", hlsIn));
    const size_t n = grid.size() * grid.size() * grid.size();
    // These must be assertions that end the test: the loop below reads up to index 3 * n - 1, past
    // the end of a shorter answer.
    ASSERT_EQ(hsv.size(), 3 * n);
    ASSERT_EQ(hsvRgb.size(), 3 * n);
    ASSERT_EQ(hls.size(), 3 * n);
    ASSERT_EQ(hlsRgb.size(), 3 * n);
    // Counts triples, not numbers: the answers for triple i start at 3 * i.
    size_t i = 0;
    for (float r : grid)
        for (float g : grid)
            for (float b : grid) {
                SCOPED_TRACE(testing::Message() << r << " " << g << " " << b);
                float h, s, v, R, G, B, l;
                CMF_RGB_to_HSV(r, g, b, h, s, v);
                EXPECT_NEAR(h, hsv[3 * i], 1e-6);
                EXPECT_NEAR(s, hsv[3 * i + 1], 1e-6);
                EXPECT_NEAR(v, hsv[3 * i + 2], 1e-6);
                CMF_HSV_to_RGB(r * 0.999f, g, b, R, G, B);
                EXPECT_NEAR(R, hsvRgb[3 * i], 1e-5);
                EXPECT_NEAR(G, hsvRgb[3 * i + 1], 1e-5);
                EXPECT_NEAR(B, hsvRgb[3 * i + 2], 1e-5);
                const uint32_t ri = static_cast<uint32_t>(std::round(r * 255)), gi = static_cast<uint32_t>(std::round(g * 255)),
                               bi = static_cast<uint32_t>(std::round(b * 255));
                CMF_RGB_to_HLS(ri, gi, bi, 255, h, l, s);
                EXPECT_NEAR(h, hls[3 * i], 1e-3);
                EXPECT_NEAR(l, hls[3 * i + 1], 1e-6);
                EXPECT_NEAR(s, hls[3 * i + 2], 1e-5);
                uint32_t Ri, Gi, Bi;
                // Adding 1e-4 before the floor keeps a reference product such as 127.99999 from
                // dropping to 127.
                CMF_HLS_to_RGB(r * 359.9f, g, b, 255, Ri, Gi, Bi);
                // The library truncates 255 * channel; float rounding may lose one.
                EXPECT_NEAR(Ri, std::floor(255 * hlsRgb[3 * i] + 1e-4), 1.0);
                EXPECT_NEAR(Gi, std::floor(255 * hlsRgb[3 * i + 1] + 1e-4), 1.0);
                EXPECT_NEAR(Bi, std::floor(255 * hlsRgb[3 * i + 2] + 1e-4), 1.0);
                ++i;
            }
}

} // namespace

} // namespace test_cmfconv
} // namespace
