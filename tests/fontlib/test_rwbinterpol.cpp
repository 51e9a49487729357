// Interpolation of two masters: the compatibility test, the weighted mean
// with its origin shifts and position modes, the preparation's refusals, and
// FreeSerif/FreeSerifBold letter pairs prepared, checked by fontTools and
// reproduced at the factors 0 and 1.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "elcom.h"
#include "outlinefonts.h"
#include "rwbops.h"
#include "rwbtest.h"
#include "testfonts.h"
#include "zqkern.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_rwbinterpol {

using rwbtest::Buf;
using rwbtest::load;
using rwbtest::Pt;
using rwbtest::square;

namespace {

const std::vector<Pt> kA = {{100, 0, 12}, {300, 0, 13}, {300, 200, 14}, {100, 200, 13}, {100, 0, 13}};
const std::vector<Pt> kB = {{150, 10, 12}, {500, 10, 13}, {500, 410, 14}, {150, 410, 13}, {150, 10, 13}};

void master(rwb_data *b, const std::vector<Pt> &pts, double lsb, double twid)
{
    load(b, RWBS_KXY_ZQ, 1000, pts);
    rwb_copy_lsb(b, lsb);
    rwb_copy_twid(b, twid);
}

} // namespace

TEST(RwbInterpol, CheckAndWeightedMean)
{
    Buf a, b, r;
    master(a.p, kA, 100, 400);  // origin at 0
    master(b.p, kB, 50, 600);   // origin at 100
    EXPECT_EQ(rwb_interpol_check(a.p, b.p), 1);
    EXPECT_EQ(rwb_interpol_check(a.p, nullptr), 0);
    struct Case {
        float fx, fy;
        int32_t ifla;
        std::vector<Pt> want;
        double twid;
    } cases[] = {
        {0, 0, 0, kA, 0},
        // B placed on the result's origin (0): x - 100.
        {1, 1, RWBSINPOL_TWID, {{50, 10, 12}, {400, 10, 13}, {400, 410, 14}, {50, 410, 13}, {50, 10, 13}}, 600},
        {0.5, 0.5, RWBSINPOL_TWID, {{75, 5, 12}, {350, 5, 13}, {350, 305, 14}, {75, 305, 13}, {75, 5, 13}}, 500},
        // Position mode 3: the lower left corner midway between the masters'
        // (x 75, y 5), whatever the factors.
        {0.2f, 0.9f, RWBSINPOL_POS12, {{75, 5, 12}, {75 + 200 + 0.2f * 150, 5, 13}, {0, 0, 14}, {0, 0, 13}, {0, 0, 13}}, 0},
        // Position mode 1: where A's lies.
        {1, 1, RWBSINPOL_POS1, {{100, 0, 12}, {450, 0, 13}, {450, 400, 14}, {100, 400, 13}, {100, 0, 13}}, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.fx << " " << c.fy << " " << c.ifla);
        Buf r;
        rwb_copy_twid(r.p, 0);
        ASSERT_EQ(rwb_interpol(r.p, a.p, b.p, c.fx, c.fy, 0, 0, c.ifla), 0);
        ASSERT_EQ(r.p->zqtot, 5);
        const int32_t check = c.ifla == RWBSINPOL_POS12 ? 2 : 5;
        for (int32_t i = 0; i < check; ++i) {
            EXPECT_EQ(r.p->k[i], c.want[i].k) << i;
            EXPECT_NEAR(r.p->x[i], c.want[i].x, 1e-3) << i;
            EXPECT_NEAR(r.p->y[i], c.want[i].y, 1e-3) << i;
        }
        EXPECT_DOUBLE_EQ(rwb_twid(r.p), c.twid);
    }
    // Only A's selected contours; appended after what the result holds.
    Buf a2, b2, r2;
    master(a2.p, kA + square(400, 0, 10), 100, 500);
    master(b2.p, kB + square(600, 0, 10), 50, 700);
    rwb_set_seltype(a2.p, RWBS_SEL_CNT);
    rwb_sel(a2.p, 3)[1] = 1;
    load(r2.p, RWBS_KXY_ZQ, 1000, square(0, 0, 5));
    ASSERT_EQ(rwb_interpol(r2.p, a2.p, b2.p, 0, 0, 0, 0, 0), 0);
    ASSERT_EQ(r2.p->zqtot, 10);
    EXPECT_FLOAT_EQ(r2.p->x[5], 400);
}

TEST(RwbInterpol, MastersThatDoNotCorrespond)
{
    Buf a, b, r;
    master(a.p, kA, 100, 400);
    auto other = kB;
    other[2].k = 13;
    master(b.p, other, 50, 600);
    load(r.p, RWBS_KXY_ZQ, 1000, square(0, 0, 5));
    EXPECT_EQ(rwb_interpol_check(a.p, b.p), 0);
    EXPECT_EQ(rwb_interpol(r.p, a.p, b.p, 0.5, 0.5, 0, 0, 0), RWBS_INVAL_ARG);
    EXPECT_EQ(r.p->zqtot, 5);
    // A first label other than 12; counts that differ.
    auto nostart = kA;
    nostart[0].k = 13;
    master(a.p, nostart, 100, 400);
    master(b.p, nostart, 100, 400);
    EXPECT_EQ(rwb_interpol(r.p, a.p, b.p, 0.5, 0.5, 0, 0, 0), RWBS_INVAL_ARG);
    master(b.p, kA + square(0, 0, 1), 100, 400);
    EXPECT_EQ(rwb_interpol(r.p, a.p, b.p, 0.5, 0.5, 0, 0, 0), RWBS_INVAL_ARG);
    EXPECT_EQ(r.p->zqtot, 5);

    // Preparation: kinds that differ (nothing said about kinds), QQ left
    // alone, outlines without points.
    Buf be, zq;
    load(be.p, RWBS_KXY_BE, 1000, square(0, 0, 100));
    load(zq.p, RWBS_KXY_ZQ, 1000, square(0, 0, 100));
    testing::internal::CaptureStdout();
    EXPECT_EQ(rwb_interpol_prepare(be.p, zq.p), 1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    Buf q1, q2;
    load(q1.p, RWBS_KXY_QQ, 2048, square(0, 0, 100));
    load(q2.p, RWBS_KXY_QQ, 2048, square(0, 0, 300));
    EXPECT_EQ(rwb_interpol_prepare(q1.p, q2.p), 0);
    EXPECT_FLOAT_EQ(q2.p->x[1], 300);
    load(q2.p, RWBS_KXY_QQ, 2048, square(0, 0, 300) + square(0, 0, 1));
    EXPECT_EQ(rwb_interpol_prepare(q1.p, q2.p), 1);
    Buf e1, e2;
    load(e1.p, RWBS_KXY_ZQ, 1000, {});
    load(e2.p, RWBS_KXY_ZQ, 1000, {});
    testing::internal::CaptureStdout();
    EXPECT_EQ(rwb_interpol_prepare(e1.p, e2.p), 1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "No digs. Nothing to prepare\nOne contour has no digs\n ");
    testing::internal::CaptureStdout();
    EXPECT_EQ(rwb_interpol_prepare(e1.p, zq.p), 1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "One contour has no digs\n ");
}

TEST(RwbInterpol, BePreparationLeavesNoTangentPoints)
{
    elcom_reset();
    afglobal_reset();
    // Two squares with a rounded corner each, of different sizes.
    Buf a, b;
    load(a.p, RWBS_KXY_BE, 1000,
         {{0, 0, 12}, {100, 0, 15}, {150, 0, 14}, {200, 50, 14}, {200, 100, 15}, {200, 200, 13}, {0, 200, 13}, {0, 0, 13}});
    load(b.p, RWBS_KXY_BE, 1000,
         {{0, 0, 12}, {200, 0, 15}, {250, 0, 14}, {300, 50, 14}, {300, 100, 15}, {300, 300, 13}, {0, 300, 13}, {0, 0, 13}});
    testing::internal::CaptureStdout();
    EXPECT_EQ(rwb_interpol_prepare(a.p, b.p), 0);
    testing::internal::GetCapturedStdout();
    for (rwb_data *p : {a.p, b.p})
        for (int32_t i = 0; i < p->zqtot; ++i)
            EXPECT_NE(p->k[i], 15) << i;
    EXPECT_EQ(rwb_interpol_check(a.p, b.p), 1);
}

namespace {

std::map<std::string, velmotest::FontGlyph> letters(const std::string &font)
{
    std::map<std::string, velmotest::FontGlyph> out;
    const auto names = velmotest::glyphNames(velmotest::fontPath(font));
    const auto glyphs = velmotest::cffGlyphs(velmotest::fontPath(font));
    for (size_t i = 0; i < glyphs.size() && i < names.size(); ++i) {
        const std::string &n = names[i];
        if (n.size() == 1 && std::isalpha((unsigned char)n[0]))
            out[n] = glyphs[i];
    }
    return out;
}

void loadGlyph(rwb_data *b, const velmotest::FontGlyph &g)
{
    rwb_set_kxytype(b, RWBS_KXY_BE);
    rwb_copy_kh(b, 1000);
    rwb_copy_kxy(b, (int32_t)g.k.size(), g.k.data(), g.x.data(), g.y.data());
    rwb_copy_lsb(b, g.lsb);
    rwb_copy_twid(b, g.tw);
}

} // namespace

TEST(RwbInterpol, FreeSerifLetterPairs)
{
    const auto reg = letters("FreeSerif.otf"), bold = letters("FreeSerifBold.otf");
    ASSERT_GT(reg.size(), 50u);
    int pairs = 0, prepared = 0;
    std::vector<velmotest::MasterPair> checked;
    for (const auto &[name, g] : reg) {
        const auto it = bold.find(name);
        if (it == bold.end())
            continue;
        ++pairs;
        elcom_reset();
        afglobal_reset();
        Buf a, b;
        loadGlyph(a.p, g);
        loadGlyph(b.p, it->second);
        testing::internal::CaptureStdout();
        const int32_t st = rwb_interpol_prepare(a.p, b.p);
        testing::internal::GetCapturedStdout();
        if (st != 0)
            continue;
        ++prepared;
        ASSERT_EQ(rwb_interpol_check(a.p, b.p), 1) << name;
        checked.push_back(velmotest::masterPair(name, a.p->k, a.p->x, a.p->y, a.p->zqtot, b.p->k, b.p->x, b.p->y,
                                                b.p->zqtot));
        // The factors 0 and 1 give the masters back, each on the result's
        // origin (x 0).
        for (int f = 0; f <= 1; ++f) {
            const rwb_data *m = f ? b.p : a.p;
            Buf r;
            ASSERT_EQ(rwb_interpol(r.p, a.p, b.p, (float)f, (float)f, 0, 0, RWBSINPOL_TWID), 0) << name;
            ASSERT_EQ(r.p->zqtot, m->zqtot);
            const float dx = -(m->head[12] - (float)m->lsb);
            for (int32_t i = 0; i < m->zqtot; ++i) {
                EXPECT_NEAR(r.p->x[i], m->x[i] + dx, 1e-3) << name << " " << i;
                EXPECT_NEAR(r.p->y[i], m->y[i], 1e-3) << name << " " << i;
            }
            EXPECT_DOUBLE_EQ(rwb_twid(r.p), m->twid);
        }
    }
    std::printf("FreeSerif/FreeSerifBold: %d of %d letter pairs prepared\n", prepared, pairs);
    EXPECT_GT(pairs, 50);
    EXPECT_GE(prepared, 10);
    EXPECT_EQ(velmotest::interpolatableIncompatibility("be", checked), "");
}

TEST(RwbInterpol, ZqPreparationOfTwoRectangles)
{
    elcom_reset();
    afglobal_reset();
    zqkern_reset();
    // Clockwise rectangles of different sizes, one with an extra corner
    // point on its bottom side.
    Buf a, b;
    master(a.p, {{0, 0, 12}, {0, 2000, 13}, {1000, 2000, 13}, {1000, 0, 13}, {0, 0, 13}}, 100, 1200);
    master(b.p, {{0, 0, 12}, {0, 3000, 13}, {2000, 3000, 13}, {2000, 0, 13}, {1000, 0, 13}, {0, 0, 13}}, 100, 2200);
    rwb_copy_kh(a.p, 15000);
    rwb_copy_kh(b.p, 15000);
    testing::internal::CaptureStdout();
    const int32_t st = rwb_interpol_prepare(a.p, b.p);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(st, 0);
    EXPECT_EQ(rwb_interpol_check(a.p, b.p), st == 0 ? 1 : 0);
    EXPECT_EQ(rwb_number_of_contours(a.p), 1);
    // The glyphs keep their side bearings.
    EXPECT_DOUBLE_EQ(rwb_lsb(a.p), 100.);
    EXPECT_DOUBLE_EQ(rwb_lsb(b.p), 100.);
}

namespace {

// Contours of a cubic outline that do not end with the copy of their first
// point.
int unclosedContours(const rwb_data *p)
{
    int bad = 0;
    for (int32_t s = 0; s < p->zqtot;) {
        int32_t e = s + 1;
        while (e < p->zqtot && p->k[e] != 12)
            ++e;
        // An on-curve point at the start's place (a control point there
        // leaves the last curve without its end).
        bad += e - 1 <= s || p->x[e - 1] != p->x[s] || p->y[e - 1] != p->y[s] || p->k[e - 1] == 14;
        s = e;
    }
    return bad;
}

} // namespace

// A contour whose new start is a cusp keeps its closing copy through the
// preparation (FreeMono uni035a: without it the last curve read as two
// lines), and the compatibility test refuses masters with an open contour.
TEST(RwbInterpol, PreparedContoursEndWithTheirClosingCopy)
{
    const auto names = velmotest::glyphNames(velmotest::fontPath("FreeMono.otf"));
    const auto namesBold = velmotest::glyphNames(velmotest::fontPath("FreeMonoBold.otf"));
    const auto reg = velmotest::cffGlyphs(velmotest::fontPath("FreeMono.otf"));
    const auto bold = velmotest::cffGlyphs(velmotest::fontPath("FreeMonoBold.otf"));
    const auto at = [](const std::vector<std::string> &n, const std::string &name) {
        return (size_t)(std::find(n.begin(), n.end(), name) - n.begin());
    };
    const size_t ia = at(names, "uni035a"), ib = at(namesBold, "uni035a");
    ASSERT_LT(ia, reg.size());
    ASSERT_LT(ib, bold.size());
    elcom_reset();
    afglobal_reset();
    Buf a, b;
    loadGlyph(a.p, reg[ia]);
    loadGlyph(b.p, bold[ib]);
    ASSERT_EQ(unclosedContours(a.p), 0);
    ASSERT_EQ(unclosedContours(b.p), 0);
    testing::internal::CaptureStdout();
    const int32_t st = rwb_interpol_prepare(a.p, b.p);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(unclosedContours(a.p), 0);
    EXPECT_EQ(unclosedContours(b.p), 0);
    EXPECT_EQ(st, 0);
    EXPECT_EQ(rwb_interpol_check(a.p, b.p), 1);
    // The labels agree, but a contour lacks its closing point, or ends on a
    // control point at its start: refused.
    Buf c, d;
    load(c.p, RWBS_KXY_BE, 1000, {{0, 0, 12}, {100, 0, 13}, {100, 100, 13}, {0, 100, 13}});
    load(d.p, RWBS_KXY_BE, 1000, {{0, 0, 12}, {200, 0, 13}, {200, 200, 13}, {0, 200, 13}});
    EXPECT_EQ(rwb_interpol_check(c.p, d.p), 0);
    Buf e, f;
    load(e.p, RWBS_KXY_BE, 1000, {{0, 0, 12}, {0, 0, 13}, {100, 0, 14}, {100, 100, 14}, {0, 0, 14}});
    load(f.p, RWBS_KXY_BE, 1000, {{0, 0, 12}, {0, 0, 13}, {200, 0, 14}, {200, 200, 14}, {0, 0, 14}});
    EXPECT_EQ(rwb_interpol_check(e.p, f.p), 0);
    load(e.p, RWBS_KXY_BE, 1000, {{0, 0, 12}, {0, 0, 13}, {100, 0, 14}, {100, 100, 14}, {0, 0, 13}});
    load(f.p, RWBS_KXY_BE, 1000, {{0, 0, 12}, {0, 0, 13}, {200, 0, 14}, {200, 200, 14}, {0, 0, 13}});
    EXPECT_EQ(rwb_interpol_check(e.p, f.p), 1);
}

} // namespace test_rwbinterpol
} // namespace
