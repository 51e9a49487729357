// Hidden Lines (the union, all contours selected) on the outlines that
// Rounding with its defaults makes of every glyph of DejaVuSans.ttf (QQ,
// composites decomposed) and FreeSerif.otf (BE): status 0 (it failed on 7
// of 59 glyphs of a TrueType font), and the union the nonzero fill of the
// rounded outline as shapely builds it (tests/tools/union_oracle.py
// --outlines), within 0.5 % of its area and with as many counters.
// Rounding leaves contours of the other sense crossing the contour around
// them (FreeSerif's A: its counter grown over the outer contour, where the
// windings cancel) and counters grown over each other (Oslash, the domino
// tiles), which the union takes as the nonzero fill does. Rounding leaves
// a glyph it cannot round alone (the tool does), and Hidden Lines then
// works on the glyph as it was. Each glyph is also combined by one of
// intersection, difference and reverse difference in turn (by its place
// in the shard): status 0.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "fillcheck.h"
#include "kont.h"
#include "libmessages.h"
#include "outlinefonts.h"
#include "rwbdata.h"
#include "testfonts.h"
#include "velmotools.h"
#include "zqkern.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_roundinghl {

using namespace fillcheck;

struct Case {
    const char *font;
    int shard, shards;
};

void PrintTo(const Case &c, std::ostream *os) { *os << c.font << " " << c.shard + 1 << " of " << c.shards; }

class RoundingThenHiddenLines : public ::testing::TestWithParam<Case> {};

Pts points(rwb_data *p)
{
    Pts r;
    for (int32_t i = 0; i < rwb_zqtot(p); ++i) r.add(rwb_k(p)[i], rwb_x(p)[i], rwb_y(p)[i]);
    return r;
}

// Under the sanitizers every sweepStep()-th glyph of the shard.
TEST_P(RoundingThenHiddenLines, EveryGlyph)
{
    const Case &c = GetParam();
    const bool tt = std::string(c.font) == "DejaVuSans.ttf";
    std::vector<velmotest::FontGlyph> glyphs = tt ? velmotest::dejaVuSimpleGlyphs() : velmotest::freeSerifGlyphs();
    if (tt) {
        const auto composites = velmotest::dejaVuCompositeGlyphs();
        glyphs.insert(glyphs.end(), composites.begin(), composites.end());
    }
    const std::vector<std::string> names = velmotest::glyphNames(velmotest::fontPath(c.font));
    const int32_t kh = tt ? 2048 : 1000, kind = tt ? RWBS_KXY_QQ : RWBS_KXY_BE;
    // The tool's parameters: the defaults (for 15000 units) scaled to the body.
    RoundingParam prm;
    RoundingParamInit(&prm);
    for (float *f : {&prm.rad_out_con_out_cor, &prm.rad_out_con_inn_cor, &prm.rad_inn_con_out_cor,
                     &prm.rad_inn_con_inn_cor, &prm.dbl_cor_min_dist, &prm.dbl_cor_max_dist, &prm.dbl_cor_overhang})
        *f = roundfloat(*f * (float)kh / 15000.f, 1);
    setiqq_(0);
    struct Rounded {
        std::string name;
        Pts pts;
    };
    std::vector<Rounded> rounded;
    std::string lines = "upem " + std::to_string(kh) + "\n";
    size_t index = 0;
    for (const velmotest::FontGlyph &g : glyphs) {
        if (g.gid >= names.size() || g.k.size() < 4) continue;
        if ((int)(index++ % (size_t)c.shards) != c.shard || (index - 1) / c.shards % velmotest::sweepStep() != 0)
            continue;
        rwb_data *p = rwb_alloc();
        rwb_set_kxytype(p, kind);
        rwb_copy_kh(p, kh);
        std::vector<int16_t> k = g.k;
        std::vector<float> x = g.x, y = g.y;
        rwb_copy_kxy(p, (int32_t)k.size(), k.data(), x.data(), y.data());
        std::vector<int32_t> none((size_t)rwb_zqmax(p), 0);
        {
            velmotest::LibMessages quiet;
            velmo_rounding(p, none.data(), &prm);
        }
        Rounded r{names[g.gid], points(p)};
        rwb_free(&p);
        char buf[64];
        lines += r.name + (tt ? " qq " : " be ") + std::to_string(r.pts.n());
        for (int i = 0; i < r.pts.n(); ++i) {
            std::snprintf(buf, sizeof buf, " %d %.3f %.3f", r.pts.k[i], r.pts.x[i], r.pts.y[i]);
            lines += buf;
        }
        lines += "\n";
        rounded.push_back(std::move(r));
    }
    ASSERT_GT(rounded.size(), 100u);
    // The rounded outlines in the test cache, written anew only when they
    // change, so that shapely's fill of them is made once.
    const std::string key = std::string("roundinghl_") + (tt ? "dejavusans_" : "freeserif_") +
                            std::to_string(c.shard + 1) + "of" + std::to_string(c.shards) + ".txt";
    const std::string in = velmotest::cachedOutputPath("in_" + key);
    if (velmotest::readFile(in) != lines) {
        ASSERT_TRUE(velmotest::writeFile(in, lines));
    }
    const OracleFont f = oracle(key, in, "--outlines");
    ASSERT_EQ(f.glyphs.size(), rounded.size());
    int failed = 0, off = 0;
    std::string offNames;
    // one rounded glyph combined by op into *r: the status
    auto combine = [&](size_t i, int32_t op, Pts *r) {
        kont_reset();
        zqkern_reset();
        rwb_data *p = rwb_alloc();
        rwb_set_kxytype(p, kind);
        rwb_copy_kh(p, kh);
        Pts q = rounded[i].pts;
        rwb_copy_kxy(p, q.n(), q.k.data(), q.x.data(), q.y.data());
        rwb_sel(p, 5);
        int32_t st;
        {
            velmotest::LibMessages quiet;  // the QQ road traces every point
            st = hidden_lines(p, op);
        }
        *r = points(p);
        rwb_free(&p);
        return st;
    };
    for (size_t i = 0; i < rounded.size(); ++i) {
        const OracleGlyph &o = f.glyphs[i];
        ASSERT_EQ(o.name, rounded[i].name);
        Pts r;
        const int32_t op = (int32_t)(i % 3);
        EXPECT_EQ(combine(i, op, &r), 0) << o.name << ": operation " << op;
        const int32_t st = combine(i, 3, &r);
        if (st != 0) {
            ++failed;
            ADD_FAILURE() << o.name << ": status " << st << " (the outline kept)";
            continue;
        }
        const std::vector<Ring> rings = flatten(r, !tt);
        double sd = 0, ab = 0;
        compare(rings, o.fill, &sd, &ab);
        const int cn = counters(rings);
        // (a counter touching another contour at a point may stand for a
        // notch of the fill whose neck is below a unit of the body of
        // 15000, as in the union sweep)
        const bool countsOff = o.counters >= 0 && cn != o.counters &&
                               !(cn > o.counters && cn - pinched(rings, 0.5 * kh / 15000.) <= o.counters);
        if (sd > 0.005 * o.area || countsOff) {
            ++off;
            offNames += " " + o.name;
            ADD_FAILURE() << o.name << ": symmetric difference " << sd << " of " << o.area << ", counters " << cn
                          << " of " << o.counters;
        }
    }
    std::printf("%s %d of %d: %zu glyphs rounded and united, %d refused, %d off the nonzero fill:%s\n", c.font,
                c.shard + 1, c.shards, rounded.size(), failed, off, offNames.c_str());
}

std::vector<Case> cases()
{
    std::vector<Case> v;
    for (int i = 0; i < 4; ++i) v.push_back({"DejaVuSans.ttf", i, 4});
    for (int i = 0; i < 8; ++i) v.push_back({"FreeSerif.otf", i, 8});
    return v;
}

INSTANTIATE_TEST_SUITE_P(Fonts, RoundingThenHiddenLines, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case> &i) {
                             return std::string(i.param.font[0] == 'D' ? "DejaVuSans" : "FreeSerif") + "_" +
                                    std::to_string(i.param.shard + 1) + "of" + std::to_string(i.param.shards);
                         });

} // namespace test_roundinghl
} // namespace
