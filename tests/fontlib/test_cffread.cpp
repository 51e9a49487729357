// CFF reader: every glyph of real fonts against fontTools' decompiler, and
// malformed data.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "cfr.h"
#include "cfftest.h"
#include "testfonts.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_cffread {

using namespace velmotest;

namespace {

struct Reader {
    CffMemStreams streams;
    cfrCtx h = nullptr;
    abfTopDict *top = nullptr;
    int status = 0;
    explicit Reader(const std::string &bytes) : streams(bytes)
    {
        h = cfrNew(&streams.mem, &streams.cb, CFR_CHECK_ARGS);
        if (h)
            status = cfrBegFont(h, 0, 0, &top);
    }
    ~Reader()
    {
        if (h) {
            cfrEndFont(h);
            cfrFree(h);
        }
    }
};

void compareFont(const char *file, int fontNo, int step, size_t minGlyphs)
{
    std::string path = fontPath(file);
    ASSERT_FALSE(path.empty());
    std::string cff = fontTable(path, "CFF ", fontNo);
    ASSERT_FALSE(cff.empty());
    auto ref = cffReference(path, fontNo, step);
    ASSERT_GE(ref.size(), minGlyphs);
    Reader r(cff);
    ASSERT_TRUE(r.h);
    ASSERT_EQ(r.status, 0) << cfrLastErrStr(r.h);
    GlyphRecorder rec;
    for (auto &kv : ref)
        rec.wanted[kv.first] = true;
    ASSERT_EQ(cfrIterateGlyphs(r.h, &rec.cb), 0) << cfrLastErrStr(r.h);
    ASSERT_EQ(rec.order.size(), (size_t)r.top->sup.nGlyphs);
    for (size_t i = 0; i < rec.order.size(); i++)
        ASSERT_EQ(rec.order[i], i);
    int bad = 0;
    for (auto &kv : ref) {
        auto it = rec.glyphs.find(kv.first);
        ASSERT_TRUE(it != rec.glyphs.end()) << kv.first;
        std::string d = compareGlyph(kv.second, it->second, 1e-3, 0.02);
        if (!d.empty() && ++bad <= 5)
            ADD_FAILURE() << file << " glyph " << kv.first << ": " << d;
    }
    EXPECT_EQ(bad, 0);
}

} // namespace

TEST(CffRead, FreeSerifEveryGlyph)
{
    compareFont("FreeSerif.otf", 0, 1, 1000);
}

TEST(CffRead, FreeSansEveryGlyph)
{
    compareFont("FreeSans.otf", 0, 1, 1000);
}

TEST(CffRead, NotoSansCJKSampledAcrossFDs)
{
    compareFont("NotoSansCJK-Regular.ttc", 0, 23, 2000);
}

// The kind told from the header and first Top DICT agrees with the whole
// reading on real fonts; cut or damaged heads tell nothing (and read
// nothing outside the bytes given).
TEST(CffRead, FontKindFromTheHead)
{
    struct Case {
        const char *file;
        int font, kind;
    } const fonts[] = {{"FreeSerif.otf", 0, 1}, {"FreeSans.otf", 0, 1}, {"NotoSansCJK-Regular.ttc", 0, 2},
                       {"NotoSansCJK-Regular.ttc", 7, 2}};
    for (const Case &c : fonts) {
        const std::string cff = fontTable(fontPath(c.file), "CFF ", c.font);
        ASSERT_FALSE(cff.empty()) << c.file;
        const auto *b = reinterpret_cast<const uint8_t *>(cff.data());
        EXPECT_EQ(cfrFontKind(b, uint32_t(cff.size())), c.kind) << c.file << " " << c.font;
        Reader r(cff);
        ASSERT_EQ(r.status, 0);
        EXPECT_EQ((r.top->sup.flags & ABF_CID_FONT) != 0, c.kind == 2) << c.file;
        // Every cut inside the head gives 0, never a read past the cut (the
        // copy ends where the cut does).
        for (uint32_t cut = 0; cut < 120; ++cut) {
            const std::vector<uint8_t> head(b, b + cut);
            const int k = cfrFontKind(head.data(), cut);
            EXPECT_TRUE(k == 0 || k == c.kind) << c.file << " cut " << cut;
        }
    }
    const std::string cjk = fontTable(fontPath("NotoSansCJK-Regular.ttc"), "CFF ", 0);
    std::string bad = cjk;
    bad[0] = 2; // not version 1
    EXPECT_EQ(cfrFontKind(reinterpret_cast<const uint8_t *>(bad.data()), uint32_t(bad.size())), 0);
    bad = cjk;
    bad[3] = 5; // offset size
    EXPECT_EQ(cfrFontKind(reinterpret_cast<const uint8_t *>(bad.data()), uint32_t(bad.size())), 0);
    EXPECT_EQ(cfrFontKind(nullptr, 100), 0);
}

TEST(CffRead, NotoSansCJKTopDict)
{
    std::string cff = fontTable(fontPath("NotoSansCJK-Regular.ttc"), "CFF ", 0);
    Reader r(cff);
    ASSERT_EQ(r.status, 0);
    EXPECT_TRUE(r.top->sup.flags & ABF_CID_FONT);
    EXPECT_EQ(r.top->sup.nGlyphs, 65535);
    EXPECT_EQ(r.top->FDArray.cnt, 18);
    EXPECT_STREQ(r.top->Registry.ptr, "Adobe");
    EXPECT_STREQ(r.top->Ordering.ptr, "Identity");
    EXPECT_EQ(r.top->Supplement, 0);
    EXPECT_EQ(r.top->CIDCount, 65535);
    EXPECT_DOUBLE_EQ(r.top->UnderlinePosition, -150);
    EXPECT_DOUBLE_EQ(r.top->FontBBox.left, -1002);
    EXPECT_DOUBLE_EQ(r.top->FontBBox.top, 1808);
    EXPECT_STREQ(r.top->FDArray.array[0].FontName.ptr, "NotoSansCJKjp-Regular-Alphabetic");
    const abfPrivateDict &p = r.top->FDArray.array[0].Private;
    ASSERT_EQ(p.BlueValues.cnt, 6);
    EXPECT_DOUBLE_EQ(p.BlueValues.array[0], -13);
    EXPECT_DOUBLE_EQ(p.BlueValues.array[5], 747);
    EXPECT_DOUBLE_EQ(p.StdVW, 85);
    EXPECT_DOUBLE_EQ(p.BlueScale, 0.039625);
}

} // namespace test_cffread
} // namespace
