// The character's view placement (em box into a rectangle, position and
// size by writing direction) and its boxes: em square, glyph, character
// box by the box flags, metric lines, anchors, selection with its widening
// and the bounding box with its margins.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "characterfixture.h"
#include "qttesthelpers.h"
#include "viewsapp.h"

VELMO_VIEWS_APPLICATION

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_characterboxes {

using namespace velmotest;
using namespace charactertest;
using C = QZYNffCharacter;
using S = QZYNOutlineSelection;

namespace {

// The font values of a character without font (units per em 1000,
// descender -200, height -250 to 750) and a glyph of the given metrics.
void setGlyph(C &c, double xMin, double lsb, double xMax, double rsb, double yMin = 0, double yMax = 700,
              double tsb = 100, double bsb = 50)
{
    c.xMin = xMin;
    c.lsb = lsb;
    c.xMax = xMax;
    c.rsb = rsb;
    c.yMin = yMin;
    c.yMax = yMax;
    c.tsb = tsb;
    c.bsb = bsb;
}

void expectRect(const QRectF &r, double x, double y, double w, double h, const char *what)
{
    EXPECT_NEAR(r.x(), x, 1e-9) << what;
    EXPECT_NEAR(r.y(), y, 1e-9) << what;
    EXPECT_NEAR(r.width(), w, 1e-9) << what;
    EXPECT_NEAR(r.height(), h, 1e-9) << what;
}

} // namespace

TEST(CharacterBoxes, TheEmColumnFitsARectangle)
{
    C c;
    ASSERT_EQ(c.unitsPerEm, 1000);
    ASSERT_EQ(c.descender, -200);
    c.transformFB1ToCharacter();
    c.transformFB1ToRectF(QRectF(0, 0, 100, 100), 0);
    EXPECT_DOUBLE_EQ(c.trans.viewSizeX, 100);
    EXPECT_DOUBLE_EQ(c.trans.viewSizeY, -100);
    EXPECT_DOUBLE_EQ(c.trans.viewOriginX, 0);
    EXPECT_DOUBLE_EQ(c.trans.viewOriginY, 95);
    EXPECT_DOUBLE_EQ(c.trans.glyphOffsetY, 200);
    EXPECT_DOUBLE_EQ(c.trans.glyphSizeX, 1000);
    EXPECT_EQ(c.trans.dirY, 1);
    EXPECT_NEAR(c.trans.map(0, 750).y(), 0, 1e-12);
    EXPECT_NEAR(c.trans.map(0, -250).y(), 100, 1e-12);
    // The em column is the character box without box flags.
    expectRect(c.CharBoxRect(), 0, 0, 100, 100, "em column");
    // A margin of 10 %.
    c.transformFB1ToRectF(QRectF(0, 0, 100, 100), 10);
    EXPECT_DOUBLE_EQ(c.trans.viewSizeX, 90);
    EXPECT_DOUBLE_EQ(c.trans.viewOriginX, 5);
    const QRectF k = c.CharBoxRect();
    EXPECT_DOUBLE_EQ(k.left(), 5);
    EXPECT_DOUBLE_EQ(k.right(), 95);
    // A wide rectangle: the font's height decides, the column is centred.
    c.transformFB1ToRectF(QRectF(10, 20, 300, 100), 0);
    EXPECT_DOUBLE_EQ(c.trans.viewSizeX, 100);
    EXPECT_DOUBLE_EQ(c.trans.viewOriginX, 10 + 100);
    EXPECT_NEAR(c.trans.map(0, 250).y(), 20 + 50, 1e-12);
    // A font without height: the width alone decides, nothing infinite.
    c.fontYMin = c.fontYMax = 100;
    c.transformFB1ToRectF(QRectF(0, 0, 80, 40), 0);
    EXPECT_DOUBLE_EQ(c.trans.viewSizeX, 80);
    EXPECT_TRUE(std::isfinite(c.trans.viewOriginY));
    c.transformFB1ToRectF(QRectF(0, 0, 80, 0), 0);
    EXPECT_DOUBLE_EQ(c.trans.viewSizeX, 80);
    EXPECT_TRUE(std::isfinite(c.trans.viewOriginY));
}

TEST(CharacterBoxes, TheAdvanceBoxIsCentredInTheEm)
{
    C c;
    setGlyph(c, 50, 50, 450, 50);
    c.transformFB1ToCharacter();
    EXPECT_DOUBLE_EQ(c.trans.glyphOffsetX, 250);
    c.transformFB1ToRectF(QRectF(0, 0, 1000, 1000), 0);
    EXPECT_NEAR(c.trans.map(c.originX(), 0).x(), 250, 1e-9);
    EXPECT_NEAR(c.trans.map(c.advanceX(), 0).x(), 750, 1e-9);
    // A box beyond the advance: the extent of both is centred.
    setGlyph(c, -100, -100, 700, -200);
    c.transformFB1ToCharacter();
    const double minX = std::min(c.originX(), c.xMin), maxX = std::max(c.xMax, c.advanceX());
    EXPECT_NEAR(c.trans.map(minX, 0).x() + c.trans.map(maxX, 0).x(), 1000, 1e-9);
}

TEST(CharacterBoxes, PositionAndSizeByWritingDirection)
{
    C c;
    setGlyph(c, 60, 40, 500, 80);
    c.xPlacement = 7;
    c.yPlacement = -30;
    c.xAdvance = 11;
    struct Case
    {
        QZYN::WritingDirection d;
        double gx, gy;
    };
    const double o = c.originX(), a = c.advanceX(), b = c.baselineY(), t = c.verticalTopY();
    const Case cases[] = {{QZYN::LeftToRight, o, b},
                          {QZYN::RightToLeft, a, b},
                          {QZYN::TopToBottom, (o + a - 1000) / 2, t},
                          {QZYN::NoDirection, o, b}};
    for (const Case &k : cases) {
        c.stateFlags = 0;
        c.transformPosSizeF(10, 20, 100, 100, k.d);
        const QPointF p = c.trans.map(k.gx, k.gy);
        EXPECT_NEAR(p.x(), 10, 1e-9) << k.d;
        EXPECT_NEAR(p.y(), 20, 1e-9) << k.d;
        EXPECT_DOUBLE_EQ(c.trans.viewSizeY, -100);
        EXPECT_DOUBLE_EQ(c.trans.glyphOffsetY, -30);
        // Image and path become stale; the outline too, as the font's
        // flags (none here) do not say otherwise.
        EXPECT_EQ(c.stateFlags, C::ImageStale | C::PathStale);
    }
    // A font whose outlines depend on the pixel size reloads them when the
    // pixel size comes from the transform.
    c.fontFlags = 0x20;
    c.stateFlags = 0;
    c.transformPosSizeF(0, 0, 50, 50, QZYN::LeftToRight);
    EXPECT_EQ(c.stateFlags, 0x38);
    c.setPixelSize(12, 12);
    c.stateFlags = 0;
    c.transformFB1ToRectF(QRectF(0, 0, 10, 10), 0);
    EXPECT_EQ(c.stateFlags, 0x30);
    // No units per em: the view origin is the position.
    c.unitsPerEm = 0;
    c.transformPosSizeF(3, 4, 50, 50, QZYN::LeftToRight);
    EXPECT_DOUBLE_EQ(c.trans.viewOriginX, 3);
    EXPECT_DOUBLE_EQ(c.trans.viewOriginY, 4);
}

TEST(CharacterBoxes, BoxesByTheirFlags)
{
    C c;
    setGlyph(c, 100, 50, 600, 70, -20, 700, 100, 30);
    c.transformFB1ToCharacter();
    c.transformFB1ToRectF(QRectF(0, 0, 1000, 1000), 0);
    const QZYNCharTrans &t = c.trans;
    auto rect = [&](double x1, double y1, double x2, double y2) {
        return QRectF(t.map(x1, y1), t.map(x2, y2)).normalized();
    };
    // Em square: from the origin and the descender one em across.
    const QRectF em = c.EmSquareBox();
    const QRectF emExpected = rect(c.originX(), -200 + 1000, c.originX() + 1000, -200);
    EXPECT_EQ(em, emExpected);
    EXPECT_NEAR(em.width(), 1000, 1e-9);
    // The glyph's box.
    EXPECT_EQ(c.CharacterRect(), rect(100, 700, 600, -20));
    // Character box: vertical before advance before the em column.
    const QRectF vertical = rect(c.originX(), c.verticalTopY(), c.advanceX(), c.verticalBottomY());
    const QRectF advance = rect(c.originX(), 750, c.advanceX(), -250);
    c.settings.setShowflags(C::ShowVerticalBox | C::ShowAdvanceBox);
    EXPECT_EQ(c.CharBoxRect(), vertical);
    c.settings.setShowflags(C::ShowAdvanceBox | C::ShowEmBox);
    EXPECT_EQ(c.CharBoxRect(), advance);
    c.settings.setShowflags(C::ShowEmBox);
    const QRectF column = c.CharBoxRect();
    EXPECT_DOUBLE_EQ(column.left(), t.viewOriginX);
    EXPECT_DOUBLE_EQ(column.right(), t.viewOriginX + t.viewSizeX);
    c.settings.setShowflags(0);
    EXPECT_EQ(c.CharBoxRect(), column);
    // Metric lines widen the character box vertically, side bearings
    // horizontally.
    c.settings.setShowflags(C::ShowAdvanceBox | C::ShowWinDescent | C::ShowTypoAscender);
    c.winDescent = 400;
    c.typoAscender = 900;
    QRectF m = c.MetricsRect();
    EXPECT_NEAR(m.bottom(), t.map(0, -400).y(), 1e-9);
    EXPECT_NEAR(m.top(), t.map(0, 900).y(), 1e-9);
    EXPECT_NEAR(m.left(), advance.left(), 1e-9);
    c.settings.setShowflags(C::ShowEmBox | C::ShowSideBearings);
    c.xMin = -300;
    ASSERT_LT(t.map(c.originX(), 0).x(), column.left());
    m = c.MetricsRect();
    EXPECT_NEAR(m.left(), t.map(c.originX(), 0).x(), 1e-9);
    c.xMin = 100;
    // A zero-width glyph box keeps its place with the smallest width.
    setGlyph(c, 300, 0, 300, 0);
    const QRectF thin = c.CharacterRect();
    EXPECT_EQ(thin.width(), std::numeric_limits<double>::min());
    EXPECT_NEAR(thin.x(), t.map(300, 0).x(), 1e-9);
}

TEST(CharacterBoxes, AnchorsAndTheBoundingBoxMargins)
{
    C c;
    setGlyph(c, 100, 50, 600, 70);
    c.transformFB1ToCharacter();
    c.transformFB1ToRectF(QRectF(0, 0, 1000, 1000), 0);
    c.addAnchorPoint(-500, 2000, 1, 0);
    c.addAnchorPoint(300, -900, 2, 0);
    c.settings.setShowflags(C::ShowImage);
    c.settings.setGuideflags(0);
    EXPECT_TRUE(c.AnchorRect().isNull());
    const QRectF plain = c.CharacterRect().united(c.CharBoxRect()).united(c.MetricsRect());
    // Only ShowImage: the union without margin, anchors not in it.
    EXPECT_EQ(c.BoundingBox(), plain);
    c.settings.setShowflags(C::ShowImage | C::ShowAnchors);
    const QRectF anchors = c.AnchorRect();
    EXPECT_EQ(anchors, QRectF(c.trans.map(-500, 2000), c.trans.map(300, -900)).normalized());
    // ShowAnchors asks for the 20 % margin.
    EXPECT_EQ(c.BoundingBox(), plain.united(anchors).adjusted(-200, -200, 200, 200));
    c.clearAnchorPoints();
    EXPECT_TRUE(c.AnchorRect().isNull());
    struct Case
    {
        int show, guides;
        double margin;
    };
    const Case cases[] = {{C::ShowImage, 0, 0},
                          {C::ShowImage | C::ShowOutline, 0, 20},
                          {C::ShowBaseline, 0, 20},
                          {C::ShowPoints, 0, 200},
                          {C::ShowContourNumbers | C::ShowOutline, 0, 200},
                          {C::ShowImage, C::GuideLineShowGrid, 1000},
                          {0, C::GuideLineShowTargetOutline, 1000}};
    for (const Case &k : cases) {
        c.settings.setShowflags(k.show);
        c.settings.setGuideflags(k.guides);
        const QRectF base = c.CharacterRect().united(c.CharBoxRect()).united(c.MetricsRect());
        const QRectF b = c.BoundingBox();
        EXPECT_NEAR(b.left(), base.left() - k.margin, 1e-9) << k.show;
        EXPECT_NEAR(b.right(), base.right() + k.margin, 1e-9) << k.show;
        EXPECT_NEAR(b.top(), base.top() - k.margin, 1e-9) << k.show;
        EXPECT_NEAR(b.bottom(), base.bottom() + k.margin, 1e-9) << k.show;
    }
}

TEST(CharacterBoxes, SelectionBoxWidensADegenerateSelection)
{
    FakeFont f;
    C c;
    c.setFontInfo(&f, 0);
    c.setCharInfo(3);
    c.transformFB1ToCharacter();
    c.transformFB1ToRectF(QRectF(0, 0, 1000, 1000), 0);
    QZYNOutline *o = c.outline();
    ASSERT_NE(o, nullptr);
    auto view = [&](double x1, double y1, double x2, double y2) {
        return QRectF(c.trans.map(x1, y1), c.trans.map(x2, y2)).normalized();
    };
    // Nothing selected in point mode: the null rectangle.
    o->setSelection(S(ZYNPointSet(), S::SelPoint));
    EXPECT_TRUE(c.SelectionBox().isNull());
    // One point: the box of its contour (the outer square); the mode is
    // put back.
    o->setSelection(S(ZYNPointSet(3, 3), S::SelPoint));
    EXPECT_EQ(c.SelectionBox(), view(100, 1000, 1100, 0));
    EXPECT_EQ(o->selection.mode, S::SelPoint);
    // Two points on one line: widened too.
    o->setSelection(S(ZYNPointSet(0, 2), S::SelPoint));
    EXPECT_EQ(c.SelectionBox(), view(100, 1000, 1100, 0));
    // A real box stays.
    o->setSelection(S(ZYNPointSet(12, 14), S::SelPoint));
    EXPECT_EQ(c.SelectionBox(), view(350, 750, 600, 500));
    // The whole character: the metrics box (origin 0 to advance 1200) even
    // with nothing selected.
    o->setSelection(S(ZYNPointSet(), S::SelChar));
    EXPECT_EQ(c.SelectionBox(), view(0, 1000, 1200, 0));
    // In a message state: null.
    c.setCharInfo(C::NoGlyph);
    EXPECT_TRUE(c.SelectionBox().isNull());
}

} // namespace test_characterboxes
} // namespace
