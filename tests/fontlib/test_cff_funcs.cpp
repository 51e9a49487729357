// CFF glyph reader: BE outlines of FreeSerif against the kit's own paths,
// names, headers, kinds, and the fatal-error road.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "cff_funcs.h"
#include "cfr.h"
#include "cfftest.h"
#include "sfntbytes.h"
#include "testfonts.h"

using namespace velmotest;

namespace {

std::vector<std::string> g_messages;

int32_t collect(int32_t code, const char *text)
{
    EXPECT_EQ(code, 0);
    g_messages.push_back(text);
    return 0;
}

bool said(const std::string &prefix)
{
    for (const auto &m : g_messages)
        if (m.compare(0, prefix.size(), prefix) == 0)
            return true;
    return false;
}

struct Be {
    std::vector<int16_t> k;
    std::vector<float> x, y;
};

// The BE outline the reader should build from a kit path: labels 12, 13,
// 14/14/15; contours of fewer than 3 points dropped; each contour closed on
// its first point; shifted so that the smallest x is 0.
Be expected(const RecGlyph &g, float *xminOut)
{
    Be be;
    size_t start = 0;
    bool open = false;
    auto close = [&]() {
        if (!open)
            return;
        if (be.k.size() - start < 3) {
            be.k.resize(start);
            be.x.resize(start);
            be.y.resize(start);
        } else if (be.x.back() != be.x[start] || be.y.back() != be.y[start]) {
            be.k.push_back(13);
            be.x.push_back(be.x[start]);
            be.y.push_back(be.y[start]);
        }
        open = false;
    };
    size_t p = 0;
    for (char op : g.ops) {
        int n = op == 'C' ? 3 : 1;
        if (op == 'M') {
            close();
            start = be.k.size();
            open = true;
        }
        for (int i = 0; i < n; i++) {
            be.k.push_back(op == 'M' ? 12 : op == 'L' ? 13 : i < 2 ? 14 : 15);
            be.x.push_back((float)g.pts[p]);
            be.y.push_back((float)g.pts[p + 1]);
            p += 2;
        }
    }
    close();
    float xmin = 0;
    for (size_t i = 0; i < be.x.size(); i++)
        if (i == 0 || be.x[i] < xmin)
            xmin = be.x[i];
    for (float &v : be.x)
        v -= xmin;
    *xminOut = be.x.empty() ? 0 : xmin;
    return be;
}

} // namespace

TEST(CffFuncs, FreeSerifBeOutlinesMatchTheKit)
{
    std::string path = fontPath("FreeSerif.otf");
    GlyphRecorder rec;
    {
        CffMemStreams s(cffTableOf(path));
        cfrCtx r = cfrNew(&s.mem, &s.cb, CFR_CHECK_ARGS);
        abfTopDict *top;
        ASSERT_EQ(cfrBegFont(r, 0, 0, &top), 0);
        ASSERT_EQ(cfrIterateGlyphs(r, &rec.cb), 0);
        cfrEndFont(r);
        cfrFree(r);
    }
    g_messages.clear();
    cffRecovery jmp;
    int32_t st = -1;
    cffuncCtx *pc = cff_ctx_new(path.c_str(), &st, collect, &jmp);
    ASSERT_TRUE(pc);
    ASSERT_EQ(st, 0);
    EXPECT_EQ(cff_is_cid(pc), 0);
    EXPECT_EQ(cff_is_mm(pc), 0);
    ASSERT_EQ(pc->pCFFF->nGlyphs, rec.glyphs.size());
    EXPECT_EQ(pc->pCFFF->unitsPerEm, 1000);
    int bad = 0;
    for (auto &kv : rec.glyphs) {
        uint32_t g = kv.first;
        ASSERT_EQ(cff_save_as_bezq_font_tl(pc, g), 0) << g;
        float xmin;
        Be be = expected(kv.second, &xmin);
        std::string d;
        if ((size_t)pc->zqtot != be.k.size()) {
            d = "point count " + std::to_string(pc->zqtot) + " vs " + std::to_string(be.k.size());
        } else {
            for (int32_t i = 0; i < pc->zqtot && d.empty(); i++)
                if (pc->pk[i] != be.k[i] || std::fabs(pc->px[i] - be.x[i]) > 1e-3 ||
                    std::fabs(pc->py[i] - be.y[i]) > 1e-3)
                    d = "point " + std::to_string(i);
        }
        if (pc->head[8] != std::nearbyint(kv.second.width))
            d += " width";
        if (pc->zqtot > 0 && std::fabs(pc->head[9] - xmin) > 1e-3)
            d += " lsb";
        if (pc->head[12] != 0 || pc->head[7] != (float)pc->zqtot)
            d += " header";
        if (pc->zqtot == 0 && pc->head[9] != pc->head[8] / 2)
            d += " empty lsb";
        if (std::string(cff_get_name(pc, g)) != kv.second.label)
            d += " name " + std::string(cff_get_name(pc, g));
        if (!d.empty() && ++bad <= 5)
            ADD_FAILURE() << "glyph " << g << ": " << d;
    }
    EXPECT_EQ(bad, 0);
    EXPECT_FALSE(jmp.fired);

    // Kinds: the BE to ZQ conversion is not available yet.
    g_messages.clear();
    EXPECT_EQ(cff_set_beorzq(pc, "ps"), 0);
    EXPECT_TRUE(said("[WARNING] invalid format specifier \"ps\" ignored"));
    EXPECT_EQ(cff_set_beorzq(pc, "Zq"), 11);
    EXPECT_EQ(pc->ext[0], 'z');
    // The failed load leaves no glyph: the kind changes back without a
    // reload and the status stays until the next load.
    EXPECT_EQ(cff_set_beorzq(pc, "BE"), 11);
    EXPECT_EQ(pc->ext[1], 'e');
    EXPECT_NE(cff_get_ginf(pc, 36), nullptr);
    EXPECT_EQ(cff_save_as_bezq_font_tl(pc, 36), 0);
    // Body size 2000 scales the outline and the width.
    float w1000 = pc->head[8];
    EXPECT_EQ(cff_set_bodysize(pc, 2000), 0);
    EXPECT_FLOAT_EQ(pc->head[8], 2 * w1000);
    g_messages.clear();
    EXPECT_EQ(cff_set_bodysize(pc, 0), 0);
    EXPECT_TRUE(said("[WARNING] invalid bodysize 0, using 1000 instead"));
    EXPECT_STREQ(cff_sid_to_name(pc, 0xFFFF), "(--- UNDEFINED STRING ---)");
    EXPECT_EQ(pc->ista, 8);
    EXPECT_STREQ(cff_sid_to_name(pc, 1), "space");
    EXPECT_STREQ(cff_cid_to_name(pc, 65535), "CID65535");
    EXPECT_EQ(cff_ctx_delete(pc), 0);
}

TEST(CffFuncs, NoCffTableAndFatalErrors)
{
    g_messages.clear();
    int32_t st = 0;
    std::string dejavu = fontPath("DejaVuSans.ttf");
    EXPECT_EQ(cff_ctx_new(dejavu.c_str(), &st, collect, nullptr), nullptr);
    EXPECT_EQ(st, 4);
    EXPECT_TRUE(said("[ERROR] invalid CFF range in file \""));
    EXPECT_EQ(cff_ctx_new("/nonexistent/font.otf", &st, nullptr, nullptr), nullptr);
    EXPECT_EQ(st, 3);

    // A damaged CFF: offset size 5 in the Name INDEX. The kit reports it as
    // fatal; the context is deleted and the recovery record gets 1000.
    std::string file = readFile(fontPath("FreeSerif.otf"));
    RawFont font;
    ASSERT_TRUE(parseFont(file, 0, &font));
    const RawTable *cff = font.find("CFF ");
    ASSERT_TRUE(cff);
    std::string damaged = file;
    damaged[cff->offset + (uint8_t)cff->bytes[2] + 2] = 5;
    std::string dir = tempDir();
    ASSERT_TRUE(writeFile(dir + "/bad.otf", damaged));
    g_messages.clear();
    cffRecovery jmp;
    EXPECT_EQ(cff_ctx_new((dir + "/bad.otf").c_str(), &st, collect, &jmp), nullptr);
    EXPECT_EQ(st, 1000);
    EXPECT_EQ(jmp.fired, 1);
    EXPECT_EQ(jmp.status, 1000);
    EXPECT_TRUE(said("[FATAL] bad INDEX offset size"));
    EXPECT_TRUE(said("[FATAL] longjump return caused by a fatal error"));

    // A table directory length that cuts the CFF in half: the kit asks for
    // data outside the table (999).
    std::string cut = file;
    for (uint32_t i = 0; i < font.numTables; i++)
        if (cut.compare(12 + 16 * i, 4, "CFF ") == 0)
            put32(cut, 12 + 16 * i + 12, cff->length / 2);
    ASSERT_TRUE(writeFile(dir + "/cut.otf", cut));
    g_messages.clear();
    EXPECT_EQ(cff_ctx_new((dir + "/cut.otf").c_str(), &st, collect, &jmp), nullptr);
    EXPECT_EQ(st, 999);
    EXPECT_EQ(jmp.status, 999);
    EXPECT_TRUE(said("[FATAL] cb_seek callback out of data range"));
    // Without a recovery point the same failure is a status as well.
    EXPECT_EQ(cff_ctx_new((dir + "/cut.otf").c_str(), &st, nullptr, nullptr), nullptr);
    EXPECT_EQ(st, 999);
}
