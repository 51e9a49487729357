// The font interface over damaged copies of DejaVuSans.ttf and
// FreeSerif.otf: cut and corrupted 'glyf', 'loca', 'hmtx', 'cmap' and 'CFF '
// tables give error answers (no outline, no metrics, failed encodings) and
// never a crash; undamaged glyphs still answer.
#include <gtest/gtest.h>

#include <QString>
#include <functional>
#include <memory>

#include "qttesthelpers.h"
#include "../common/mutate.h"
#include "../common/sfntbytes.h"
#include "qzynffotf.h"
#include "qzynffotfmainnode.h"
#include "qzynoutline.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_damagedanswers {

using namespace velmotest;

namespace {

// A copy of an installed font whose table `tag` is changed by `damage`.
std::string damagedCopy(const std::string &font, const std::string &tag,
                        const std::function<void(std::string &table)> &damage, const std::string &as)
{
    const std::string file = readFile(fontPath(font));
    RawFont raw;
    EXPECT_TRUE(parseFont(file, 0, &raw));
    std::vector<std::pair<std::string, std::string>> tables;
    for (const RawTable &t : raw.tables) {
        std::string bytes = t.bytes;
        if (tagText(t.tag) == tag)
            damage(bytes);
        tables.emplace_back(tagText(t.tag), bytes);
    }
    const std::string path = tempDir() + "/" + as;
    EXPECT_TRUE(writeFile(path, makeFont(tables, raw.version)));
    return path;
}

struct Answers
{
    int outlines = 0, metrics = 0, encodings = 0, encodingCount = 0;
    // Glyphs beyond the font that answered.
    int beyond = 0;
    std::string table;
};

// Every font answer for the given glyphs (and glyphs beyond the font).
Answers ask(QZYNffOTF &f, const std::vector<unsigned> &glyphs)
{
    Answers a;
    const int n = f.numGlyphs(0);
    std::vector<unsigned> all = glyphs;
    all.push_back(unsigned(n));
    all.push_back(0xFFFFu);
    for (unsigned g : all) {
        double v[8];
        const bool metrics = f.loadMetrics(0, ZYNGlyphIndex(g), &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7]);
        std::unique_ptr<QZYNOutline> o(f.loadOutline(0, ZYNGlyphIndex(g), 0, 0, 1.0, 1.0, 0));
        const bool inside = int(g) < n;
        a.metrics += metrics && inside;
        a.outlines += o && inside;
        a.beyond += !inside && o;
        a.table += std::to_string(g) + (metrics ? "m" : "-") + (o ? "o " : "- ");
        f.gid2name(zynGidNumber(g), 0);
        QString text;
        if (QZYNffOTFMainNode *m = f.mainNode(0))
            m->printGlyphName(text, g, true);
    }
    a.encodingCount = f.encodingCount(0);
    for (int e = 0; e < a.encodingCount; ++e) {
        ZYNCodeGidList list;
        uclInit(&list);
        if (f.loadEncoding(0, unsigned(e), list))
            ++a.encodings;
        uclExit(&list);
    }
    f.name2gid("A", 0);
    if (QZYNffOTFMainNode *m = f.mainNode(0)) {
        const QString dir = QString::fromStdString(tempDir());
        m->writeCHAFile(dir + "/damaged.cha");
        m->writeN2GFile(dir + "/damaged.n2g");
    }
    return a;
}

} // namespace

TEST(DamagedAnswers, CutAndBrokenTables)
{
    // Glyph 36 is A in DejaVuSans; the last sample glyph's record lies in
    // the last third of each font's glyph data.
    const std::vector<unsigned> dejavu = {0, 1, 3, 36, 37, 100, 1000, 6000};
    const std::vector<unsigned> serif = {0, 1, 3, 36, 37, 100, 1000, 10000};
    const struct
    {
        const char *font, *tag, *what;
        std::function<void(std::string &)> damage;
        // Sample glyphs with an outline; whether the encodings load.
        int outlines;
        bool encodings;
    } cases[] = {
        {"DejaVuSans.ttf", "hmtx", "short hmtx", [](std::string &t) { t.resize(100); }, 0, true},
        {"DejaVuSans.ttf", "hmtx", "empty hmtx", [](std::string &t) { t.clear(); }, 0, true},
        // Records that 'loca' places beyond the cut read as empty glyphs.
        {"DejaVuSans.ttf", "glyf", "cut glyf", [](std::string &t) { t.resize(t.size() / 3); }, 8, true},
        {"DejaVuSans.ttf", "glyf", "bad first records",
         [](std::string &t) { std::fill(t.begin() + 10, t.begin() + std::min<size_t>(t.size(), 4000), '\xFF'); }, 7,
         true},
        {"DejaVuSans.ttf", "loca", "loca beyond glyf",
         [](std::string &t) {
             for (size_t p = 40; p + 4 <= t.size(); p += 12)
                 put32(t, p, 0x7FFFFFF0u);
         },
         0, true},
        {"DejaVuSans.ttf", "loca", "cut loca", [](std::string &t) { t.resize(30); }, 0, true},
        {"DejaVuSans.ttf", "cmap", "cut cmap", [](std::string &t) { t.resize(20); }, 8, false},
        {"DejaVuSans.ttf", "cmap", "subtable offsets beyond cmap",
         [](std::string &t) {
             for (size_t p = 8; p + 4 <= t.size() && p < 4 + 8 * size_t(be16(t, 2)); p += 8)
                 put32(t, p, 0x00FFFFF0u);
         },
         8, false},
        {"FreeSerif.otf", "CFF ", "cut CFF", [](std::string &t) { t.resize(t.size() / 2); }, 0, true},
        {"FreeSerif.otf", "CFF ", "CFF header only", [](std::string &t) { t.resize(4); }, 0, true},
        {"FreeSerif.otf", "hmtx", "short hmtx", [](std::string &t) { t.resize(64); }, 0, true},
        {"FreeSerif.otf", "cmap", "cut cmap", [](std::string &t) { t.resize(12); }, 8, false},
    };
    // The undamaged fonts answer everything.
    for (const char *font : {"DejaVuSans.ttf", "FreeSerif.otf"}) {
        QZYNffOTF f(QString::fromStdString(fontPath(font)), 0);
        Answers a;
        captureOut([&] { a = ask(f, font[0] == 'D' ? dejavu : serif); });
        EXPECT_EQ(a.outlines, 8) << font;
        EXPECT_GT(a.encodingCount, 0) << font;
        EXPECT_EQ(a.encodings, a.encodingCount) << font;
        EXPECT_EQ(a.beyond, 0) << font;
    }
    int n = 0;
    for (const auto &c : cases) {
        const std::string path = damagedCopy(c.font, c.tag, c.damage, "damaged" + std::to_string(n++) + ".otf");
        QZYNffOTF f(QString::fromStdString(path), 0);
        Answers a;
        captureOut([&] { a = ask(f, c.font[0] == 'D' ? dejavu : serif); });
        SCOPED_TRACE(std::string(c.font) + ": " + c.what + ": " + a.table);
        EXPECT_EQ(a.outlines, c.outlines);
        EXPECT_EQ(a.beyond, 0);
        EXPECT_EQ(a.encodings, c.encodings ? a.encodingCount : 0);
    }
}

TEST(DamagedAnswers, RandomDamage)
{
    const std::vector<unsigned> sample = {0, 1, 36, 500};
    const struct
    {
        const char *font, *tag;
    } tables[] = {{"DejaVuSans.ttf", "hmtx"}, {"DejaVuSans.ttf", "loca"}, {"DejaVuSans.ttf", "cmap"},
                  {"DejaVuSans.ttf", "glyf"}, {"FreeSerif.otf", "CFF "}, {"FreeSerif.otf", "cmap"}};
    int n = 0;
    for (const auto &t : tables) {
        const std::string file = readFile(fontPath(t.font));
        RawFont raw;
        ASSERT_TRUE(parseFont(file, 0, &raw));
        const RawTable *table = raw.find(t.tag);
        ASSERT_NE(table, nullptr);
        Mutation how;
        how.seed = uint32_t(40 + n);
        how.rounds = 6;
        how.front = 2048;
        mutate(table->bytes, how, [&](const uint8_t *p, uint32_t len, int round) {
            const std::string bytes(reinterpret_cast<const char *>(p), len);
            const std::string path = damagedCopy(t.font, t.tag, [&](std::string &b) { b = bytes; },
                                                 "random" + std::to_string(n) + "_" + std::to_string(round) + ".otf");
            QZYNffOTF f(QString::fromStdString(path), 0);
            captureOut([&] { ask(f, sample); });
        });
        ++n;
    }
}

} // namespace test_damagedanswers
} // namespace
