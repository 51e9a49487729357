// The sample text layout: bounds and contents of an empty text, centring,
// zoom and unzoom, labels in em units, the update bracket, replacing,
// the font binding and the character cache, the pen after a glyph against
// fontTools' advance, the two test patterns, painting only what meets
// the exposed rectangle, and glyph images kept from paint to paint equal to
// freshly loaded ones; pictures of painted texts.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "glyphcellfixture.h"
#include "qzynffcharacter.h"
#include "qzynfftext.h"
#include "viewsapp.h"

VELMO_VIEWS_APPLICATION

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_text {

using namespace velmotest;
using namespace glyphcelltest;

namespace {

class CountingText : public QZYNffText
{
public:
    int updates = 0;
    void updateWidget() override { ++updates; }
};

QRectF contents(const QZYNffText &t)
{
    return QRectF(t.contentsX, t.contentsY, t.contentsWidth, t.contentsHeight);
}

QImage paint(QZYNffText &t, const QRectF &exposed, int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(Qt::blue);
    QPainter p(&image);
    t.DrawText(&p, QPalette(), exposed);
    return image;
}

int inkIn(const QImage &image, QRgb background)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) != background;
    return n;
}

} // namespace

class TextTest : public ::testing::Test
{
protected:
    void SetUp() override { isolateSettings(); }
};

TEST_F(TextTest, EmptyTextAndCentring)
{
    QZYNffText t;
    EXPECT_EQ(t.bounds, QRectF(0, 0, 1, 1));
    EXPECT_EQ(contents(t), QRectF(-3, -3, 7, 7));
    EXPECT_EQ(t.unitsPerEm, 1000);
    EXPECT_EQ(t.defaultSize, 64);
    EXPECT_EQ(t.defaultOpacity, 192);
    EXPECT_EQ(t.defaultShowFlags, 0x200001);
    struct Case
    {
        QRectF bounds;
        double vw, vh;
        unsigned centring;
        QRectF expected;
    } cases[] = {
        {QRectF(10, 20, 100, 50), 200, 40, 3, QRectF(-40, 17, 200, 56)},
        {QRectF(10, 20, 100, 50), 200, 100, 2, QRectF(7, 17 - 22, 106, 100)},
        {QRectF(10, 20, 100, 50), 200, 100, 0, QRectF(7, 17, 106, 56)},
        {QRectF(10, 20, 100, 50), -1, 100, 3, QRectF(7, 17, 106, 56)}, // view size unknown
        {QRectF(10, 20, 0, 50), 200, 100, 0, QRectF(0, 0, 6, 6)},
    };
    for (const Case &c : cases) {
        t.bounds = c.bounds;
        t.viewWidth = c.vw;
        t.viewHeight = c.vh;
        t.centring = c.centring;
        t.updateContentsRect();
        EXPECT_EQ(contents(t), c.expected) << c.centring << " " << c.vw;
    }
}

TEST_F(TextTest, ZoomUnzoomAndLabels)
{
    CountingText t;
    QZYNffTextCharInfo r;
    r.x = 33;
    r.y = -33;
    r.xSize = 64;
    r.xAdvance = 1;
    t.setZoomFactor(150);
    const QZYNffTextCharInfo z = t.zoom(r);
    EXPECT_EQ(z.x, 50);  // 49.5 away from zero
    EXPECT_EQ(z.y, -50);
    EXPECT_EQ(z.xSize, 96);
    EXPECT_EQ(z.xAdvance, 2); // 1.5
    EXPECT_EQ(t.zoom(QPointF(33, 1)), QPoint(50, 2));
    EXPECT_NEAR(t.unzoom(50), 33.333333, 1e-5);
    const int updates = t.updates;
    t.setZoomFactor(150);
    EXPECT_EQ(t.updates, updates);
    t.setZoomFactor(0);
    EXPECT_EQ(t.unzoom(50), 0);
    EXPECT_EQ(t.updates, updates + 1);
    t.setZoomFactor(100);

    t.addTextLabel("", 1, 2, 3, 4);
    ASSERT_EQ(t.labels.size(), 1);
    EXPECT_EQ(t.labels[0].rect, QRectF(64, 128, 192, 256));
    EXPECT_EQ(t.penX, 4);
    EXPECT_EQ(t.penY, 6);
    EXPECT_EQ(t.bounds, QRectF(0, 0, 256, 384));
    // A zero height takes the font's and moves the box up by it.
    t.addTextLabel("Label", 0, 1, 2, 0);
    const QFontMetrics m(QApplication::font());
    const double h = (m.height() + 4) / 64.0;
    EXPECT_EQ(t.labels[1].rect, QRectF(0, std::round(64 * (1 - h)), 128, std::round(64 * h)));
    EXPECT_DOUBLE_EQ(t.penY, 1 + h);
    t.setZoomFactor(200);
    EXPECT_EQ(t.bounds.width(), 512);
}

TEST_F(TextTest, UpdateBracketReplaceAndClear)
{
    CountingText t;
    const int start = t.updates;
    t.beginText();
    for (unsigned g = 0; g < 3; ++g)
        t.addTextChar(g, double(g), 0.0, 0, 0, 0, 0);
    EXPECT_EQ(t.updates, start);
    t.endText();
    EXPECT_EQ(t.updates, start + 1);
    ASSERT_EQ(t.chars.size(), 3);
    EXPECT_EQ(t.chars[2].x, 128);
    EXPECT_EQ(t.chars[2].xSize, 64);
    EXPECT_EQ(t.lastChar.glyph, 2u);
    QZYNffTextCharInfo r = t.chars[0];
    r.glyph = 9;
    t.replaceTextChar(-1, r);
    t.replaceTextChar(3, r);
    EXPECT_EQ(t.updates, start + 1);
    t.replaceTextChar(0, r);
    EXPECT_EQ(t.chars[0].glyph, 9u);
    EXPECT_EQ(t.lastChar.glyph, 2u);
    EXPECT_EQ(t.updates, start + 2);
    EXPECT_FALSE(t.saveOutline(3));
    t.addTextCharAnchor(5, 1, 2, 3, 4, 0);
    ASSERT_NE(t.getChar(5, false), nullptr);
    EXPECT_EQ(t.getChar(5, false)->anchors.size(), 1u);
    t.clearTextCharAnchors(5);
    EXPECT_TRUE(t.getChar(5, false)->anchors.empty());
    t.clearText();
    EXPECT_TRUE(t.chars.isEmpty());
    EXPECT_TRUE(t.charCache.isEmpty());
    EXPECT_EQ(t.bounds, QRectF(0, 0, 1, 1));
}

TEST_F(TextTest, FontBindingCacheAndPen)
{
    QZYNffOTF &f = sharedFont("DejaVuSans.ttf");
    QZYNffText t;
    t.getChar(3, true);
    t.setFontInfo(&f, 0);
    EXPECT_TRUE(t.charCache.isEmpty());
    const std::string path = fontPath("DejaVuSans.ttf");
    EXPECT_EQ(t.unitsPerEm, std::stod(fontToolsEval(path, "f['head'].unitsPerEm")));
    EXPECT_EQ(t.winAscent, std::stod(fontToolsEval(path, "f['OS/2'].usWinAscent")));
    // The pen moves by the glyph's advance in em units.
    const unsigned h = unsigned(std::stoi(fontToolsEval(path, "f.getGlyphID('H')")));
    const double advance = std::stod(fontToolsEval(path, "f['hmtx']['H'][0]"));
    t.addTextChar(h, 0, 0, 0, 0);
    t.addTextChar(h, 0, 0, 0, 0);
    EXPECT_NEAR(t.penX, 2 * advance / t.unitsPerEm, 1e-9);
    ASSERT_EQ(t.chars.size(), 2);
    EXPECT_EQ(t.chars[1].x, std::round(64 * advance / t.unitsPerEm));
    QZYNffCharacter *c = t.getChar(h, false);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->gid, h);
    EXPECT_EQ(c->fileNode.owner(), &f);
    EXPECT_EQ(t.charCache.size(), 1);
}

TEST_F(TextTest, TestPatterns)
{
    QZYNffText t;
    t.makeTestString();
    ASSERT_EQ(t.chars.size(), 78);
    EXPECT_EQ(t.backgroundColour, QColor("#ccaa00"));
    EXPECT_EQ(t.chars[0].colour, QColor(Qt::red));
    EXPECT_EQ(t.chars[1].colour, QColor(75, 99, 53));
    EXPECT_EQ(t.chars[4].glyph, 102u);
    EXPECT_EQ(t.chars[4].xSize, 65);
    EXPECT_EQ(t.chars[4].ySize, 110);
    EXPECT_EQ(t.chars[4].x, 160);
    EXPECT_EQ(t.chars[4].y, 200);
    EXPECT_EQ(t.chars[5].y, 360);
    EXPECT_EQ(t.chars[0].opacity, 128);
    EXPECT_EQ(t.chars[0].showFlags, 0x200027);
    // (r, g, b) step mod 255: the fourth colour.
    EXPECT_EQ(t.chars[3].colour, QColor((255 + 3 * 75) % 255 % 255, (3 * 99) % 255, (3 * 53) % 255));
    QZYNffText p;
    p.makePrinterTestString();
    EXPECT_EQ(p.backgroundColour, QColor(Qt::white));
    EXPECT_EQ(p.chars[4].x, 640);
    EXPECT_EQ(p.chars[4].ySize, 440);
}

TEST_F(TextTest, PaintingMeetsTheExposedPartOnly)
{
    QZYNffOTF &f = sharedFont("DejaVuSans.ttf");
    QZYNffText t;
    t.setFontInfo(&f, 0);
    t.beginText();
    t.defaultSize = 96;
    t.defaultCodeWidth = 2;
    t.defaultCode = 0x41;
    for (unsigned g : {43u, 72u, 79u, 79u, 82u})
        t.addTextChar(g, 0, 0, 0, 0);
    t.addTextLabel("label", 0, 2, 0, 0);
    t.endText();
    const QRectF all(0, 0, t.contentsWidth, t.contentsHeight);
    QImage whole = paint(t, all, int(all.width()), int(all.height()));
    EXPECT_GT(inkIn(whole, qRgb(255, 255, 255)), 1000);
    whole.save(QString(VELMO_TEST_SHOTS) + "/text_dejavusans.png");
    // An exposed part beyond every character: only the background.
    t.labels.clear();
    t.textUpdate();
    QZYNffCharacter *c = t.getChar(43, false);
    ASSERT_NE(c, nullptr);
    c->changeGlyphName("x");
    const QRectF far(5000, 5000, 100, 100);
    const QImage empty = paint(t, far, 5100, 5100);
    EXPECT_EQ(inkIn(empty.copy(5000, 5000, 100, 100), qRgb(255, 255, 255)), 0);
    // The character was still given its label.
    EXPECT_FALSE(c->label.contains("(x)"));
    // Nothing without a painter or with an empty rectangle.
    t.DrawText(nullptr, QPalette(), all);
    QImage untouched(10, 10, QImage::Format_ARGB32);
    untouched.fill(Qt::blue);
    {
        QPainter p(&untouched);
        t.DrawText(&p, QPalette(), QRectF());
    }
    EXPECT_EQ(inkIn(untouched, qRgb(0, 0, 255)), 0);
    // Zoomed, the picture grows.
    t.setZoomFactor(200);
    EXPECT_NEAR(t.contentsWidth - 6, 2 * (all.width() - 6), 4);
    QZYNffText pattern;
    pattern.setFontInfo(&sharedFont("FreeSerif.otf"), 0);
    pattern.makeTestString();
    const QImage pic = paint(pattern, QRectF(0, 0, 900, 700), 900, 700);
    EXPECT_GT(inkIn(pic, QColor("#ccaa00").rgb()), 10000);
    pic.save(QString(VELMO_TEST_SHOTS) + "/text_testpattern_freeserif.png");
}

// A character keeps its loaded glyph image from one placing to the next
// while its pixel size and the image bits of its show flags stay: a paint
// in tiles (every tile placing the glyphs anew) equals the same tiles each
// painted by a text of its own, and after each change the picture equals
// that of a text built in the changed state at once. A change of the image
// bits (grey scale, grid fitting) or of the pixel size loads the image
// again: those pictures differ from the first.
TEST_F(TextTest, KeptGlyphImagesEqualFreshOnes)
{
    struct State
    {
        int zoom, showFlags, size;
    };
    const auto build = [](QZYNffText &t, QZYNffOTF &f, const State &s) {
        t.clearText();
        t.penX = t.penY = 0;
        t.setZoomFactor(100);
        t.setFontInfo(&f, 0);
        t.beginText();
        t.defaultSize = 96;
        for (unsigned g : {43u, 72u, 79u, 82u}) {
            t.addTextChar(g, 0, 0, 0, 0);
            QZYNffTextCharInfo r = t.chars.last();
            r.xSize = r.ySize = s.size;
            r.showFlags = s.showFlags;
            t.replaceTextChar(t.chars.size() - 1, r);
        }
        t.endText();
        t.setZoomFactor(s.zoom);
    };
    const auto whole = [](QZYNffText &t) {
        const int w = int(t.contentsWidth), h = int(t.contentsHeight);
        return paint(t, QRectF(0, 0, w, h), w, h);
    };
    const State first{100, 0x200001, 96};
    const struct Case
    {
        State state;
        bool reloads;
    } cases[] = {{{250, 0x200001, 96}, false},
                 {{100, 0x200091, 96}, false},
                 {{100, 0x000001, 96}, true},
                 {{100, 0x300001, 96}, true},
                 {{100, 0x200001, 60}, true},
                 {{40, 0x100001, 96}, true}};
    for (const char *file : {"DejaVuSans.ttf", "FreeSerif.otf"}) {
        QZYNffOTF &f = sharedFont(file);
        QZYNffText t;
        build(t, f, first);
        const QImage before = whole(t);
        EXPECT_GT(inkIn(before, qRgb(255, 255, 255)), 1000) << file;
        // In tiles of 61 x 47 pixels.
        const int w = before.width(), h = before.height();
        QImage tiles(w, h, QImage::Format_ARGB32), own(w, h, QImage::Format_ARGB32);
        tiles.fill(Qt::blue);
        own.fill(Qt::blue);
        {
            QPainter p(&tiles), q(&own);
            for (int y = 0; y < h; y += 47)
                for (int x = 0; x < w; x += 61) {
                    const QRectF tile(x, y, std::min(61, w - x), std::min(47, h - y));
                    t.DrawText(&p, QPalette(), tile);
                    QZYNffText fresh;
                    build(fresh, f, first);
                    fresh.DrawText(&q, QPalette(), tile);
                }
        }
        EXPECT_EQ(tiles, own) << file;
        for (const Case &k : cases) {
            build(t, f, first);
            whole(t);
            for (int i = 0; i < t.chars.size(); ++i) {
                QZYNffTextCharInfo r = t.chars[i];
                r.xSize = r.ySize = k.state.size;
                r.showFlags = k.state.showFlags;
                t.replaceTextChar(i, r);
            }
            t.setZoomFactor(k.state.zoom);
            const QImage kept = whole(t);
            QZYNffText fresh;
            build(fresh, f, k.state);
            EXPECT_EQ(kept, whole(fresh)) << file << " zoom " << k.state.zoom << " flags " << std::hex
                                          << k.state.showFlags << std::dec << " size " << k.state.size;
            if (k.reloads && k.state.zoom == 100)
                EXPECT_NE(kept.copy(0, 0, w, h), before) << file << " flags " << std::hex << k.state.showFlags;
        }
    }
}

} // namespace test_text
} // namespace
