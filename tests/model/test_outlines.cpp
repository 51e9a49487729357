// Glyph outlines and metrics of OpenType fonts against fontTools: the points
// and labels of unhinted FreeType loads (implied quadratic on-curve points
// explicit), CID-keyed subsets, the point-buffer limit, the metrics of
// 'hmtx' with 'glyf' or CFF bounds, metric writing, font flags and font data,
// and an edited outline written back, changed, saved and read again.
#include <gtest/gtest.h>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "qttesthelpers.h"
#include "../common/testfonts.h"
#include "outlinefonts.h"
#include "qzynffotf.h"
#include "qzynffotfmainnode.h"
#include "qzynffuglnode.h"
#include "qzynffvalue.h"
#include "qzynoutline.h"
#include "rwbdata.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_outlines {

using namespace velmotest;

namespace {

struct Point
{
    int label;
    double x, y;
};

// fontTools' outlines of every step-th glyph: glyph index to points. Glyphs
// whose components FreeType places by their own origin (see the script) are
// left out.
std::vector<std::pair<int, std::vector<Point>>> toolsOutlines(const std::string &path, int fontNumber, int step)
{
    std::vector<std::pair<int, std::vector<Point>>> out;
    for (const FontGlyph &g : toolOutlines(path, fontNumber, step)) {
        std::vector<Point> pts;
        for (size_t i = 0; i < g.k.size(); ++i)
            pts.push_back(Point{g.k[i], g.x[i], g.y[i]});
        out.emplace_back(int(g.gid), std::move(pts));
    }
    return out;
}

// Compares a loaded outline with fontTools' points: labels (a tangent
// point is an on-curve point) and coordinates within 1/64 unit; the first
// difference as text, empty when equal.
std::string compare(const QZYNOutline *o, const std::vector<Point> &expected)
{
    if (!o)
        return "no outline";
    rwb_data *b = o->buffer();
    const int n = rwb_zqtot(b);
    const int16_t *k = rwb_k(b);
    const float *x = rwb_x(b), *y = rwb_y(b);
    if (n != int(expected.size())) {
        std::ostringstream s;
        s << "count " << n << " expected " << expected.size() << ":";
        for (int i = 0; i < n && i < 40; ++i)
            s << " " << k[i] << " " << x[i] << " " << y[i];
        return s.str();
    }
    for (int i = 0; i < n; ++i) {
        const int label = k[i] == 15 ? 13 : k[i];
        if (label != expected[size_t(i)].label || std::fabs(x[i] - expected[size_t(i)].x) > 1.0 / 64 ||
            std::fabs(y[i] - expected[size_t(i)].y) > 1.0 / 64) {
            std::ostringstream s;
            s << "point " << i << ": " << k[i] << " " << x[i] << " " << y[i] << " expected " << expected[size_t(i)].label
              << " " << expected[size_t(i)].x << " " << expected[size_t(i)].y;
            return s.str();
        }
    }
    return std::string();
}

// Checks every listed glyph of a font; the number compared.
int checkFont(QZYNffOTF &f, unsigned font, const std::vector<std::pair<int, std::vector<Point>>> &expected,
              const char *what)
{
    int compared = 0, failures = 0;
    std::vector<std::string> differences;
    // The table conversions' notes are not shown.
    captureOut([&] {
        for (const auto &g : expected) {
            QZYNOutline *o = f.loadOutline(font, ZYNGlyphIndex(unsigned(g.first)), 0, 0, 1.0, 1.0, 0);
            const std::string d = compare(o, g.second);
            if (!d.empty() && ++failures <= 5)
                differences.push_back("glyph " + std::to_string(g.first) + ": " + d);
            delete o;
            ++compared;
        }
    });
    for (const std::string &d : differences)
        ADD_FAILURE() << what << " " << d;
    EXPECT_EQ(failures, 0) << what;
    return compared;
}

} // namespace

// Every glyph (every 64th of the CJK collection's first and last fonts)
// loaded as fontTools' pens draw it, a font a shard (side by side: the
// fontTools run of a whole font takes seconds).
struct EveryGlyphCase
{
    const char *name, *file;
    bool lastFont; // of a collection, else its font 0
    int step;
    int type;
};

const EveryGlyphCase everyGlyphCases[] = {{"DejaVuSans", "DejaVuSans.ttf", false, 1, 1},
                                          {"FreeSerif", "FreeSerif.otf", false, 1, 2},
                                          {"NotoSansCJKFirst", "NotoSansCJK-Regular.ttc", false, 64, 6},
                                          {"NotoSansCJKLast", "NotoSansCJK-Regular.ttc", true, 64, 6}};

// A shard's name in the test lists.
void PrintTo(const EveryGlyphCase &c, std::ostream *os)
{
    *os << c.name;
}

class OutlinesEveryGlyph : public ::testing::TestWithParam<EveryGlyphCase>
{
};

TEST_P(OutlinesEveryGlyph, AgainstFontToolsPens)
{
    const EveryGlyphCase &c = GetParam();
    const std::string path = fontPath(c.file);
    int font = 0;
    if (c.lastFont) {
        QZYNffOTF collection(QString::fromStdString(path), 0);
        font = collection.fontCollectionCount() - 1;
        ASSERT_GT(font, 0);
    }
    QZYNffOTF f(QString::fromStdString(path), 0);
    const auto expected = toolsOutlines(path, font, c.step);
    ASSERT_GT(expected.size(), 500u) << c.file;
    ASSERT_NE(f.mainNode(unsigned(font)), nullptr);
    EXPECT_EQ(f.mainNode(unsigned(font))->typeflags(), c.type) << c.file;
    EXPECT_EQ(checkFont(f, unsigned(font), expected, c.file), int(expected.size()));
}

INSTANTIATE_TEST_SUITE_P(Fonts, OutlinesEveryGlyph, ::testing::ValuesIn(everyGlyphCases),
                         [](const ::testing::TestParamInfo<EveryGlyphCase> &i) { return std::string(i.param.name); });

TEST(Outlines, OutlineKindsBodyAndEdgeCases)
{
    const std::string path = fontPath("DejaVuSans.ttf");
    QZYNffOTF f(QString::fromStdString(path), 0);
    // The space has no contours: an outline without points.
    const unsigned space = unsigned(std::atoi(fontToolsEval(path, "f.getGlyphID('space')").c_str()));
    QZYNOutline *o = nullptr;
    captureOut([&] { o = f.loadOutline(0, ZYNGlyphIndex(space), 0, 0, 1.0, 1.0, 0); });
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(rwb_zqtot(o->buffer()), 0);
    EXPECT_EQ(o->format(), 1);
    // Pixel sizes 0 stand for the units per em, also in the body size.
    EXPECT_EQ(rwb_kh(o->buffer(), -1), 2048);
    EXPECT_EQ(rwb_twid(o->buffer()), std::atof(fontToolsEval(path, "f['hmtx']['space'][0]").c_str()));
    delete o;
    // A glyph whose contour has no on-curve point starts on the implied
    // point between its last and first control points (fontTools' start).
    const std::string allOff = fontToolsEval(
        path, "[f.getGlyphID(n) for n in f.getGlyphOrder() if f['glyf'][n].numberOfContours > 0 and any(all(not "
              "f['glyf'][n].flags[i] & 1 for i in range(s, e + 1)) for s, e in zip([0] + [x + 1 for x in "
              "f['glyf'][n].endPtsOfContours[:-1]], f['glyf'][n].endPtsOfContours))][0]");
    const unsigned g = unsigned(std::atoi(allOff.c_str()));
    ASSERT_GT(g, 0u);
    captureOut([&] { o = f.loadOutline(0, ZYNGlyphIndex(g), 0, 0, 1.0, 1.0, 0); });
    ASSERT_NE(o, nullptr);
    EXPECT_GT(rwb_zqtot(o->buffer()), 0);
    // Every control point of it is followed by an on-curve point.
    const int16_t *k = rwb_k(o->buffer());
    for (int i = 0; i + 1 < rwb_zqtot(o->buffer()); ++i) {
        if (k[i] == 14) {
            EXPECT_NE(k[i + 1], 14) << i;
        }
    }
    EXPECT_NE(o->bezierBuffer(), nullptr);
    EXPECT_NE(o->bezierBuffer(), o->buffer());
    delete o;
    // A CFF font gives Bezier outlines; no font node gives none.
    QZYNffOTF cff(QString::fromStdString(fontPath("FreeSerif.otf")), 0);
    captureOut([&] { o = cff.loadOutline(0, ZYNGlyphIndex(40), 0, 0, 1.0, 1.0, 0); });
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->format(), 2);
    EXPECT_EQ(o->bezierBuffer(), o->buffer());
    delete o;
    QZYNffOTF none(QStringLiteral("/nonexistent/font.ttf"), 0);
    captureOut([&] { EXPECT_EQ(none.loadOutline(0, ZYNGlyphIndex(1), 0, 0, 1.0, 1.0, 0), nullptr); });
    EXPECT_EQ(none.fontFlags(0), 0x21);
}

// A 'glyf' font of one glyph with one contour of n on-curve points.
std::string bigGlyphFont(int points)
{
    const std::string out = tempDir() + "/big" + std::to_string(points) + ".ttf";
    const std::string py =
        "from fontTools.fontBuilder import FontBuilder\n"
        "from fontTools.pens.ttGlyphPen import TTGlyphPen\n"
        "import math, sys\n"
        "n = int(sys.argv[1])\n"
        "fb = FontBuilder(1000, isTTF=True)\n"
        "fb.setupGlyphOrder(['.notdef', 'a'])\n"
        "fb.setupCharacterMap({0x61: 'a'})\n"
        "p = TTGlyphPen(None)\n"
        "p.moveTo((0, 0))\n"
        "for i in range(1, n):\n"
        "    p.lineTo((i % 1000, (i // 1000) * 2 + (i % 2)))\n"
        "p.closePath()\n"
        "e = TTGlyphPen(None)\n"
        "fb.setupGlyf({'.notdef': e.glyph(), 'a': p.glyph()})\n"
        "fb.setupHorizontalMetrics({'.notdef': (500, 0), 'a': (1000, 0)})\n"
        "fb.setupHorizontalHeader(ascent=800, descent=-200)\n"
        "fb.setupNameTable({'familyName': 'Big', 'styleName': 'Regular'})\n"
        "fb.setupOS2()\n"
        "fb.setupPost()\n"
        "fb.save(sys.argv[2])\n";
    const std::string script = tempDir() + "/big.py";
    writeFile(script, py);
    EXPECT_EQ(runCommand(fontToolsPython() + " '" + script + "' " + std::to_string(points) + " '" + out + "'"), 0);
    return out;
}

TEST(Outlines, PointBufferLimit)
{
    // One contour: points + 1 entries (the closing point); 29999 load, 30000 fail.
    for (const int points : {29998, 29999}) {
        QZYNffOTF f(QString::fromStdString(bigGlyphFont(points)), 0);
        QZYNOutline *o = nullptr;
        captureOut([&] { o = f.loadOutline(0, ZYNGlyphIndex(1), 0, 0, 1.0, 1.0, 0); });
        if (points == 29998) {
            ASSERT_NE(o, nullptr);
            EXPECT_EQ(rwb_zqtot(o->buffer()), 29999);
        } else {
            EXPECT_EQ(o, nullptr);
            EXPECT_EQ(f.mainNode(0)->pointCount(), 0);
        }
        delete o;
    }
}

TEST(Outlines, CidKeyedSubsetLoadsByIndex)
{
    // A subset whose CIDs are not its glyph indices.
    const std::string cjk = fontPath("NotoSansCJK-Regular.ttc");
    const std::string out = tempDir() + "/cidsubset.otf";
    ASSERT_EQ(runCommand(fontToolsPython() + " -m fontTools.subset '" + cjk +
                         "' --font-number=0 --gids=0,1000,2000,3000,4000,5000,6000,7000,8000,9000 --notdef-outline "
                         "--output-file='" + out + "' 2>/dev/null"),
              0);
    EXPECT_EQ(fontToolsEval(out, "f['CFF '].cff.topDictIndex[0].ROS is not None"), "True");
    EXPECT_EQ(fontToolsEval(out, "f.getGlyphOrder()[3]"), "cid03000");
    QZYNffOTF f(QString::fromStdString(out), 0);
    ASSERT_NE(f.mainNode(0), nullptr);
    EXPECT_EQ(f.mainNode(0)->typeflags(), 6);
    EXPECT_EQ(f.mainNode(0)->gid2FTGlyphIndex(3), 3u);
    const auto expected = toolsOutlines(out, 0, 1);
    ASSERT_GE(expected.size(), 10u);
    EXPECT_EQ(int(expected.size()), f.numGlyphs(0));
    checkFont(f, 0, expected, "CID subset");
}

TEST(Outlines, MetricsAgainstFontTools)
{
    // Glyph index, advance, lsb and the bounds ('glyf' headers; CFF: the
    // outline's exact bounds, outward to whole units).
    const std::string expr =
        "'\\n'.join('%d %d %d %d %d %d %d' % ((i, *f['hmtx'][n]) + ((lambda g: (g.xMin, g.yMin, g.xMax, g.yMax) if "
        "hasattr(g, 'xMin') else (0, 0, 0, 0))(f['glyf'][n]) if 'glyf' in f else (lambda b: (__import__('math')."
        "floor(b[0]), __import__('math').floor(b[1]), __import__('math').ceil(b[2]), __import__('math').ceil(b[3])) "
        "if b else (0, 0, 0, 0))((lambda p: (f.getGlyphSet()[n].draw(p), p.bounds)[1])(__import__("
        "'fontTools.pens.boundsPen', fromlist=['x']).BoundsPen(f.getGlyphSet()))))) for i, n in "
        "enumerate(f.getGlyphOrder()))";
    for (const char *file : {"DejaVuSans.ttf", "FreeSerif.otf"}) {
        const std::string path = fontPath(file);
        std::istringstream in(fontToolsEval(path, expr));
        QZYNffOTF f(QString::fromStdString(path), 0);
        int checked = 0, failures = 0;
        std::string line;
        std::vector<std::string> differences;
        captureOut([&] {
        while (std::getline(in, line)) {
            std::istringstream l(line);
            int gid, adv, lsbT, x0, y0, x1, y1;
            l >> gid >> adv >> lsbT >> x0 >> y0 >> x1 >> y1;
            double lsb, rsb, tsb, bsb, xMin, yMin, xMax, yMax;
            f.loadMetrics(0, ZYNGlyphIndex(unsigned(gid)), &lsb, &rsb, &tsb, &bsb, &xMin, &yMin, &xMax, &yMax);
            const bool ok = lsb == lsbT && rsb == adv - lsbT - x1 + x0 && xMin == x0 && yMin == y0 && xMax == x1 &&
                            yMax == y1 && tsb == 0 && bsb == 0;
            if (!ok && ++failures <= 5) {
                std::ostringstream d;
                d << " glyph " << gid << ": " << lsb << " " << rsb << " " << xMin << " " << yMin << " " << xMax << " "
                  << yMax << " expected " << line;
                differences.push_back(d.str());
            }
            ++checked;
        }
        });
        for (const std::string &d : differences)
            ADD_FAILURE() << file << d;
        EXPECT_GT(checked, 3000) << file;
        EXPECT_EQ(failures, 0) << file;
    }
}

// The metrics of a glyph whose 'hmtx' element is loaded are its value
// nodes' (an edit not yet written back), one glyph or a run of glyphs;
// the other glyphs keep their records.
TEST(Outlines, MetricsOfALoadedElementAreItsValues)
{
    QZYNffOTF f(QString::fromStdString(fontPath("DejaVuSans.ttf")), 0);
    double before[3 * 8], after[3 * 8];
    f.loadMetricsOfGlyphs(0, 40, 3, before);
    auto *bearing = qobject_cast<QZYNffValue *>(f.findNode("/OTF/hmtx/List#41/leftSideBearing"));
    auto *advance = qobject_cast<QZYNffValue *>(f.findNode("/OTF/hmtx/List#41/advanceWidth"));
    ASSERT_NE(bearing, nullptr);
    ASSERT_NE(advance, nullptr);
    EXPECT_EQ(bearing->inumber(), int(before[8]));
    bearing->setINumber(bearing->inumber() + 7);
    advance->setINumber(advance->inumber() + 30);
    f.loadMetricsOfGlyphs(0, 40, 3, after);
    double lsb = 0, rsb = 0;
    f.loadMetrics(0, ZYNGlyphIndex(41), &lsb, &rsb, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(after[8], before[8] + 7);
    EXPECT_EQ(after[9], before[9] + 23); // the advance 30 more, the bearing 7
    EXPECT_EQ(lsb, after[8]);
    EXPECT_EQ(rsb, after[9]);
    for (int i : {0, 1, 4, 5, 6, 7, 16, 17, 20, 21, 22, 23})
        EXPECT_EQ(after[i], before[i]) << i;
}

TEST(Outlines, FontFlagsAndFontData)
{
    struct Case
    {
        const char *file;
        int flags;
    };
    for (const Case &c : {Case{"DejaVuSans.ttf", 0x21}, Case{"FreeSerif.otf", 0x22},
                          Case{"NotoSansCJK-Regular.ttc", 0x32}}) {
        QZYNffOTF f(QString::fromStdString(fontPath(c.file)), 0);
        EXPECT_EQ(f.fontFlags(0), c.flags) << c.file;
        double u = 0, x0, y0, x1, y1, a, d, ta, td, wa, wd;
        int flags = 0;
        f.loadFontData(0, u, x0, y0, x1, y1, a, d, ta, td, wa, wd, flags);
        EXPECT_EQ(flags, c.flags) << c.file;
    }
    // Without 'OS/2' the four OS/2 values are 0, not the defaults.
    const std::string path = tempDir() + "/noos2.ttf";
    ASSERT_EQ(runCommand(fontToolsPython() + " -c \"from fontTools.ttLib import TTFont; f = TTFont('" +
                         fontPath("DejaVuSans.ttf") + "'); del f['OS/2']; f.save('" + path + "')\""),
              0);
    QZYNffOTF f(QString::fromStdString(path), 0);
    double u = 0, x0, y0, x1, y1, a, d, ta = 1, td = 1, wa = 1, wd = 1;
    int flags = 0;
    captureOut([&] { f.loadFontData(0, u, x0, y0, x1, y1, a, d, ta, td, wa, wd, flags); });
    EXPECT_EQ(u, 2048);
    EXPECT_EQ(ta, 0);
    EXPECT_EQ(td, 0);
    EXPECT_EQ(wa, 0);
    EXPECT_EQ(wd, 0);
    EXPECT_EQ(a, std::atof(fontToolsEval(path, "f['hhea'].ascent").c_str()));
}

TEST(Outlines, HorizontalMetricsRounding)
{
    const std::string path = copyToTemp(fontPath("DejaVuSans.ttf"), "round.ttf");
    QZYNffOTF f(QString::fromStdString(path), 3);
    struct Case
    {
        double lsb, adw;
        int storedLsb, storedAdw;
    };
    for (const Case &c : {Case{-0.5, 499.5, -1, 500}, Case{10.9, 600.49, 10, 600}, Case{-3.0, 2.5, -3, 3}}) {
        captureOut([&] { EXPECT_TRUE(f.setHorizontalMetrics(0, ZYNGlyphIndex(5), c.lsb, c.adw)); });
        EXPECT_EQ(f.mainNode(0)->findINumber("hmtx/List#5/leftSideBearing"), c.storedLsb) << c.lsb;
        EXPECT_EQ(f.mainNode(0)->findINumber("hmtx/List#5/advanceWidth"), c.storedAdw) << c.adw;
    }
    // Beyond the list and without 'vmtx': false, nothing written.
    captureOut([&] { EXPECT_FALSE(f.setHorizontalMetrics(0, ZYNGlyphIndex(100000), 1, 1)); });
    captureOut([&] { EXPECT_FALSE(f.setVerticalMetrics(0, ZYNGlyphIndex(5), 1, 1)); });
    // No other table changes.
    EXPECT_EQ(f.mainNode(0)->findINumber("hhea/Struct/advanceWidthMax"),
              std::atoi(fontToolsEval(path, "f['hhea'].advanceWidthMax").c_str()));
}

TEST(Outlines, EditedOutlineIsStoredChangedAndSaved)
{
    const std::string path = copyToTemp(fontPath("DejaVuSans.ttf"), "edit.ttf");
    const std::string saved = tempDir() + "/edited.ttf";
    const unsigned a = unsigned(std::atoi(fontToolsEval(path, "f.getGlyphID('a')").c_str()));
    std::vector<float> ex, ey;
    {
        QZYNffOTF f(QString::fromStdString(path), 3);
        QZYNOutline *o = nullptr;
        captureOut([&] { o = f.loadOutline(0, ZYNGlyphIndex(a), 0, 0, 1.0, 1.0, 0); });
        ASSERT_NE(o, nullptr);
        const int n = rwb_zqtot(o->buffer());
        EXPECT_EQ(f.glyphChanged(0, ZYNGlyphIndex(a), 0), ZYNGlyphIndex::NoIndex);
        EXPECT_EQ(f.glyphFlags(0, ZYNGlyphIndex(a)), 1);
        EXPECT_GT(f.glyphVersionCurrent(0, ZYNGlyphIndex(a)), 0);
        // Moved up by 100 units and 50 units wider.
        o->shiftPoints(0, 100);
        rwb_copy_header_hv(o->buffer(), -1, rwb_twid(o->buffer()) + 50, rwb_lsb(o->buffer()), rwb_thig(o->buffer()),
                           rwb_tsb(o->buffer()));
        const double lsb = rwb_lsb(o->buffer()), width = rwb_twid(o->buffer());
        bool ok = false;
        captureOut([&] { ok = f.setOutline(0, ZYNGlyphIndex(a), *o); });
        EXPECT_TRUE(ok);
        EXPECT_EQ(f.glyphChanged(0, ZYNGlyphIndex(a), 0), ZYNGlyphIndex(a));
        EXPECT_EQ(f.glyphChanged(0, ZYNGlyphIndex::NoIndex, 1), ZYNGlyphIndex(a));
        EXPECT_EQ(f.glyphChanged(0, ZYNGlyphIndex::NoIndex, -1), ZYNGlyphIndex(a));
        EXPECT_EQ(f.glyphChanged(0, ZYNGlyphIndex(a), 1), ZYNGlyphIndex::NoIndex);
        EXPECT_EQ(f.glyphFlags(0, ZYNGlyphIndex(a)), 3);
        EXPECT_EQ(f.glyphVersionCurrent(0, ZYNGlyphIndex(a)), -1);
        EXPECT_EQ(f.mainNode(0)->findINumber(("hmtx/List#" + std::to_string(a) + "/advanceWidth").c_str()),
                  int(width + 0.5));
        EXPECT_EQ(f.mainNode(0)->findINumber(("hmtx/List#" + std::to_string(a) + "/leftSideBearing").c_str()),
                  int(std::floor(lsb)));
        // The edit loads from the store; load flag 8 gives the source outline.
        QZYNOutline *edited = nullptr, *source = nullptr;
        captureOut([&] { edited = f.loadOutline(0, ZYNGlyphIndex(a), 0, 0, 1.0, 1.0, 0); });
        captureOut([&] { source = f.loadOutline(0, ZYNGlyphIndex(a), 0, 0, 1.0, 1.0, 8); });
        ASSERT_NE(edited, nullptr);
        ASSERT_NE(source, nullptr);
        ASSERT_EQ(rwb_zqtot(edited->buffer()), n);
        ASSERT_EQ(rwb_zqtot(source->buffer()), n);
        for (int i = 0; i < n; ++i) {
            EXPECT_FLOAT_EQ(rwb_y(edited->buffer())[i], rwb_y(o->buffer())[i]) << i;
            EXPECT_FLOAT_EQ(rwb_y(source->buffer())[i] + 100, rwb_y(o->buffer())[i]) << i;
            ex.push_back(rwb_x(o->buffer())[i]);
            ey.push_back(rwb_y(o->buffer())[i]);
        }
        delete edited;
        delete source;
        delete o;
        const std::string log = captureOut([&] { EXPECT_EQ(f.saveAs(QString::fromStdString(saved)), 1); });
        EXPECT_EQ(log.find("[ERROR]"), std::string::npos) << log;
    }
    EXPECT_TRUE(otsSanitizes(saved));
    // fontTools reads the moved points (closing points and implied midpoints aside).
    const std::string ymax = fontToolsEval(saved, "f['glyf']['a'].yMax");
    const std::string ymaxOld = fontToolsEval(path, "f['glyf']['a'].yMax");
    EXPECT_EQ(std::atoi(ymax.c_str()), std::atoi(ymaxOld.c_str()) + 100);
    const auto expected = toolsOutlines(saved, 0, 1);
    const std::vector<Point> *found = nullptr;
    for (const auto &g : expected)
        if (g.first == int(a))
            found = &g.second;
    ASSERT_NE(found, nullptr);
    const std::vector<Point> &pts = *found;
    ASSERT_EQ(pts.size(), ex.size());
    for (size_t i = 0; i < pts.size(); ++i) {
        EXPECT_NEAR(pts[i].x, ex[i], 1.0 / 64) << i;
        EXPECT_NEAR(pts[i].y, ey[i], 1.0 / 64) << i;
    }
    EXPECT_EQ(fontToolsEval(saved, "f['hmtx']['a'][0]"), std::to_string(int(std::atoi(fontToolsEval(path, "f['hmtx']['a'][0]").c_str()) + 50)));
}


// The points of glyph gid of face `face` as fontTools' pens draw them from
// the file.
std::vector<Point> savedPoints(const std::string &path, int face, unsigned gid)
{
    const FontGlyph g = toolGlyph(path, gid, face);
    std::vector<Point> pts;
    for (size_t i = 0; i < g.k.size(); ++i)
        pts.push_back(Point{g.k[i], g.x[i], g.y[i]});
    return pts;
}

// The points of an outline as fontTools' pens give them (a tangent point
// is an on-curve point).
std::vector<Point> pointsOf(const QZYNOutline *o)
{
    std::vector<Point> pts;
    rwb_data *b = o->buffer();
    for (int i = 0; i < rwb_zqtot(b); ++i)
        pts.push_back(Point{rwb_k(b)[i] == 15 ? 13 : rwb_k(b)[i], rwb_x(b)[i], rwb_y(b)[i]});
    return pts;
}

// Moves point p of an outline (with the closing copy of a contour's first
// point) by (dx, dy) as the editor's point tools move it: the origin stays,
// the side bearing follows the points.
void movePoint(QZYNOutline *o, int p, float dx, float dy)
{
    rwb_data *b = o->buffer();
    rwb_save_origin(b);
    int first = 0, last = 0;
    ASSERT_TRUE(o->getContourRangeOfPoint(p, first, last));
    rwb_x(b)[p] += dx;
    rwb_y(b)[p] += dy;
    if (p == first) {
        rwb_x(b)[last] += dx;
        rwb_y(b)[last] += dy;
    }
    rwb_update_charheader(b, 0, 1);
    rwb_restore_origin(b);
}

// An on-curve point between two on-curve points (no implied point of the
// file moves with it) from index from on; the leftmost of them with leftmost.
int cornerPoint(QZYNOutline *o, int from, bool leftmost)
{
    rwb_data *b = o->buffer();
    const int16_t *k = rwb_k(b);
    int found = -1;
    for (int p = std::max(from, 1); p + 1 < rwb_zqtot(b); ++p) {
        if (k[p] == 14 || k[p - 1] == 14 || k[p + 1] == 14 || k[p + 1] == 12)
            continue;
        if (!leftmost)
            return p;
        if (found < 0 || rwb_x(b)[p] < rwb_x(b)[found])
            found = p;
    }
    return found;
}

// A glyph without unsaved changes loads as the file was last read or saved,
// never as it was first opened: edit, save in place, load, edit, Save As,
// load, edit, save, revert; after each save fontTools reads every edit made
// so far and the load gives the same points.
TEST(Outlines, SavedEditsLoadAsSaved)
{
    struct Case
    {
        const char *file;
        int face;
        unsigned code;
    } cases[] = {{"DejaVuSans.ttf", 0, 'A'}, {"FreeSerif.otf", 0, 'A'}, {"NotoSansCJK-Regular.ttc", 1, 0x5B57}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        const std::string path = copyToTemp(fontPath(c.file), std::string("seq-") + c.file);
        const unsigned gid = unsigned(std::atoi(
            commandOutput(fontToolsPython() + " -c \"import sys; from fontTools.ttLib import TTFont; f=TTFont(sys.argv[1], "
                          "fontNumber=" + std::to_string(c.face) + "); print(f.getGlyphID(f.getBestCmap()[" +
                          std::to_string(c.code) + "]))\" '" + path + "'").c_str()));
        ASSERT_GT(gid, 0u);
        std::unique_ptr<QZYNffOTF> f;
        captureOut([&] { f.reset(new QZYNffOTF(QString::fromStdString(path), 3)); });
        const unsigned face = unsigned(c.face);
        const auto load = [&]() {
            QZYNOutline *o = nullptr;
            captureOut([&] { o = f->loadOutline(face, ZYNGlyphIndex(gid), 0, 0, 1.0, 1.0, 0); });
            return std::unique_ptr<QZYNOutline>(o);
        };
        std::string saved = path;
        std::vector<Point> expected;
        // Moves on-curve point `point` by (dx, dy) and stores the outline.
        const auto edit = [&](int point, double dx, double dy) {
            std::unique_ptr<QZYNOutline> o = load();
            ASSERT_NE(o, nullptr);
            if (!expected.empty())
                EXPECT_EQ(compare(o.get(), expected), "") << "loaded before point " << point << " moved";
            const int p = cornerPoint(o.get(), point, false);
            ASSERT_GE(p, 0);
            movePoint(o.get(), p, float(dx), float(dy));
            expected = pointsOf(o.get());
            bool ok = false;
            captureOut([&] { ok = f->setOutline(face, ZYNGlyphIndex(gid), *o); });
            ASSERT_TRUE(ok);
        };
        const auto save = [&](const std::string &to) {
            const std::string log = captureOut([&] { EXPECT_EQ(f->saveAs(QString::fromStdString(to)), 1); });
            EXPECT_EQ(log.find("[ERROR]"), std::string::npos) << log;
            saved = to;
            EXPECT_EQ(compare(load().get(), expected), "") << "loaded after saving " << to;
            const std::vector<Point> tools = savedPoints(saved, c.face, gid);
            ASSERT_EQ(tools.size(), expected.size()) << to;
            for (size_t i = 0; i < tools.size(); ++i) {
                EXPECT_NEAR(tools[i].x, expected[i].x, 1.0 / 64) << to << " point " << i;
                EXPECT_NEAR(tools[i].y, expected[i].y, 1.0 / 64) << to << " point " << i;
            }
        };
        edit(1, 50, 0);
        save(path);
        edit(2, 0, 40);
        save(tempDir() + "/saved-as-" + c.file);
        edit(3, -30, 0);
        save(saved);
        // An edit reverted to saved: the outline of the last save.
        const std::vector<Point> kept = expected;
        edit(1, 20, 20);
        captureOut([&] { EXPECT_TRUE(f->revertGlyph(face, ZYNGlyphIndex(gid))); });
        expected = kept;
        EXPECT_EQ(compare(load().get(), expected), "") << "reverted";
    }
}


// A point of a CFF glyph moved by a fraction of a unit: the saved
// charstring holds the fraction (fontTools reads it), and the glyph loaded
// again, by the same node after the save and by a node that reads the file
// anew, has it as saved, within the 16.16 numbers a charstring holds.
TEST(Outlines, AFractionOfACffPointIsKept)
{
    const std::string path = copyToTemp(fontPath("FreeSerif.otf"), "fraction.otf");
    const unsigned gid = unsigned(std::atoi(fontToolsEval(path, "f.getGlyphID('A')").c_str()));
    std::unique_ptr<QZYNffOTF> f;
    captureOut([&] { f.reset(new QZYNffOTF(QString::fromStdString(path), 3)); });
    std::unique_ptr<QZYNOutline> o;
    captureOut([&] { o.reset(f->loadOutline(0, ZYNGlyphIndex(gid), 0, 0, 1.0, 1.0, 0)); });
    ASSERT_NE(o, nullptr);
    const int p = cornerPoint(o.get(), 1, false);
    ASSERT_GE(p, 0);
    movePoint(o.get(), p, 10.3f, 0.75f);
    const std::vector<Point> expected = pointsOf(o.get());
    bool ok = false;
    captureOut([&] { ok = f->setOutline(0, ZYNGlyphIndex(gid), *o); });
    ASSERT_TRUE(ok);
    std::string log = captureOut([&] { EXPECT_EQ(f->saveAs(QString::fromStdString(path)), 1); });
    EXPECT_EQ(log.find("[ERROR]"), std::string::npos) << log;
    const std::vector<Point> tools = savedPoints(path, 0, gid);
    ASSERT_EQ(tools.size(), expected.size());
    const double precision = 1.0 / 65536;
    EXPECT_NEAR(tools[size_t(p)].x, expected[size_t(p)].x, precision);
    EXPECT_NEAR(tools[size_t(p)].y, expected[size_t(p)].y, precision);
    EXPECT_NE(tools[size_t(p)].x, std::floor(tools[size_t(p)].x));
    std::unique_ptr<QZYNffOTF> again;
    captureOut([&] { again.reset(new QZYNffOTF(QString::fromStdString(path), 0)); });
    for (QZYNffOTF *font : {f.get(), again.get()}) {
        std::unique_ptr<QZYNOutline> loaded;
        captureOut([&] { loaded.reset(font->loadOutline(0, ZYNGlyphIndex(gid), 0, 0, 1.0, 1.0, 0)); });
        ASSERT_NE(loaded, nullptr);
        const std::vector<Point> pts = pointsOf(loaded.get());
        ASSERT_EQ(pts.size(), tools.size());
        for (size_t i = 0; i < pts.size(); ++i) {
            EXPECT_NEAR(pts[i].x, tools[i].x, precision) << (font == f.get() ? "saved" : "read") << " point " << i;
            EXPECT_NEAR(pts[i].y, tools[i].y, precision) << (font == f.get() ? "saved" : "read") << " point " << i;
        }
    }
}

// A TrueType glyph whose stored box differs from its points (off by one
// unit, by several, with the side bearing of the points or of the stored
// box): it loads in its own coordinates, and a point moved changes that
// point only; the saved side bearing and box are the points'.
TEST(Outlines, StaleBoxesKeepTheUnmovedPoints)
{
    const std::string dir = tempDir();
    const std::string path = dir + "/stale.ttf", saved = dir + "/stale-saved.ttf";
    const std::string script = std::string(VELMO_TEST_TOOLS) + "/stale_boxes.py";
    ASSERT_EQ(runCommand(fontToolsPython() + " '" + script + "' build '" + fontPath("DejaVuSans.ttf") + "' '" + path + "'"), 0);
    const char *names[] = {"A", "B", "F", "D", "E"};
    std::unique_ptr<QZYNffOTF> f;
    captureOut([&] { f.reset(new QZYNffOTF(QString::fromStdString(path), 3)); });
    std::vector<std::vector<Point>> expected;
    std::vector<unsigned> gids;
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(names[i]);
        const unsigned gid = unsigned(std::atoi(fontToolsEval(path, std::string("f.getGlyphID('") + names[i] + "')").c_str()));
        gids.push_back(gid);
        const std::vector<Point> before = savedPoints(path, 0, gid);
        QZYNOutline *o = nullptr;
        captureOut([&] { o = f->loadOutline(0, ZYNGlyphIndex(gid), 0, 0, 1.0, 1.0, 0); });
        ASSERT_NE(o, nullptr);
        std::unique_ptr<QZYNOutline> held(o);
        EXPECT_EQ(compare(o, before), "") << "as loaded";
        // Glyphs A to C get a point moved up, D and E their leftmost point
        // moved further left (the box and side bearing follow it).
        const int moved = cornerPoint(o, 1, i >= 3);
        ASSERT_GE(moved, 0);
        if (i < 3)
            movePoint(o, moved, 0, 30);
        else
            movePoint(o, moved, -10, 0);
        expected.push_back(pointsOf(o));
        bool ok = false;
        captureOut([&] { ok = f->setOutline(0, ZYNGlyphIndex(gid), *o); });
        ASSERT_TRUE(ok);
    }
    const std::string log = captureOut([&] { EXPECT_EQ(f->saveAs(QString::fromStdString(saved)), 1); });
    EXPECT_EQ(log.find("[ERROR]"), std::string::npos) << log;
    EXPECT_TRUE(otsSanitizes(saved));
    std::istringstream read(commandOutput(fontToolsPython() + " '" + script + "' read '" + saved + "' A B F D E"));
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(names[i]);
        const std::vector<Point> pts = savedPoints(saved, 0, gids[i]);
        ASSERT_EQ(pts.size(), expected[i].size());
        for (size_t p = 0; p < pts.size(); ++p) {
            EXPECT_EQ(pts[p].x, expected[i][p].x) << "point " << p;
            EXPECT_EQ(pts[p].y, expected[i][p].y) << "point " << p;
        }
        std::string name;
        int storedXMin = 0, pointsMin = 0, lsb = 0;
        read >> name >> storedXMin >> pointsMin >> lsb;
        std::string rest;
        std::getline(read, rest);
        EXPECT_EQ(name, names[i]);
        EXPECT_EQ(storedXMin, pointsMin);
        EXPECT_EQ(lsb, pointsMin);
    }
}

} // namespace test_outlines
} // namespace
