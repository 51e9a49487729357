// Glyph-to-view transform, the Bezier outline object and its painter paths.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <cmath>
#include <memory>
#include <limits>

#include "outlinefixture.h"
#include "qttesthelpers.h"
#include "qzynchartrans.h"
#include "qzynoutline.h"
#include "qzynoutlinepath.h"
#include "rwbdata.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_outlinepath {

namespace {

// At the default scale ten glyph units make one view unit, and glyph y runs upwards: glyph (0, 0)
// lands at view (0, 100) and glyph (500, 0) at (50, 100). The expected view coordinates below rest
// on this.
QZYNCharTrans screen(double scale = 0.1)
{
    return outlinetest::unitTrans(scale);
}

// The shared point lists, made Bezier outlines of advance 500.
struct Points : outlinetest::Points
{
    // The caller owns the returned object, through a unique_ptr or an explicit delete. The cast is
    // unchecked, so it holds only while the kind passed to make() is Bezier.
    QZYNBezierOutline *outline() const
    {
        return static_cast<QZYNBezierOutline *>(make(outlinetest::Bezier, 500, 0, 0, 0, 1000));
    }
};

} // namespace

TEST(CharTrans, MappingAndDirections)
{
    QZYNCharTrans t;
    EXPECT_TRUE(t.isValid());
    EXPECT_EQ(t.markSize, 0);
    EXPECT_EQ(t.dirX, 1);
    EXPECT_EQ(t.dirY, -1); // both sizes 1: view y runs with glyph y
    t.viewSizeX = 100;
    t.glyphSizeX = 1000;
    t.glyphOffsetX = 50;
    t.viewOriginX = 10;
    double vx = 0, vy = 0;
    // (950 + 50) * 100 / 1000 + 10 = 110: the glyph offset is added before scaling, the view
    // origin after it. A null output pointer skips that axis.
    t.TransformFromCHA(950, 0, &vx, nullptr);
    EXPECT_DOUBLE_EQ(vx, 110);

    // A zero glyph size must not end in a division by zero: each y then maps to the view origin,
    // and isValid() reports the state.
    t.glyphSizeY = 0;
    t.viewOriginY = 7;
    t.TransformFromCHA(0, 12345, nullptr, &vy);
    EXPECT_DOUBLE_EQ(vy, 7);
    EXPECT_FALSE(t.isValid());

    QZYNCharTrans s = screen();
    EXPECT_EQ(s.dirX, 1);
    EXPECT_EQ(s.dirY, 1);
    s.viewSizeX = -s.viewSizeX;
    // The directions are stored fields, so they have to be recomputed after a size changes its
    // sign.
    s.updateCoordinateDirections();
    EXPECT_EQ(s.dirX, -1);

    // A zero width becomes the smallest positive normal double, which leaves the rectangle
    // non-empty without moving it. A negative width is turned round: from x 10 with width -4 to x
    // 6 with width 4.
    const QRectF z = QZYNCharTrans::validatedRectF(QRectF(5, 6, 0, 3));
    EXPECT_EQ(z.x(), 5);
    EXPECT_EQ(z.width(), std::numeric_limits<double>::min());
    EXPECT_EQ(QZYNCharTrans::validatedRectF(QRectF(10, 0, -4, 2)), QRectF(6, 0, 4, 2));
}

TEST(CharTrans, SizesFromAnAttachedPainter)
{
    QImage img(10, 10, QImage::Format_RGB32);
    img.setDotsPerMeterX(3780); // 96 dpi
    img.setDotsPerMeterY(3780);
    QPainter p(&img);
    QZYNCharTrans t = screen();
    t.painter = &p;
    t.updateLogSizes();
    // The expected values use the resolution the image reports, since 3780 dots per metre is not
    // exactly 96 dpi.
    const double dpi = img.logicalDpiX();
    EXPECT_DOUBLE_EQ(t.logPerPixelX, 1);
    EXPECT_DOUBLE_EQ(t.logPerMmX, dpi / 25.4);
    EXPECT_DOUBLE_EQ(t.logPerPointY, img.logicalDpiY() / 72.0);
    EXPECT_TRUE(t.unscale.isIdentity());
    const double P = t.logPerPointY;
    // Both columns are in points. The mark grows linearly from 0.5 at an em of 80 to 2 at 800 and
    // is clamped outside that range: 440 is halfway, hence 1.25.
    struct Case {
        double em, mark;
    } cases[] = {{80, 0.5}, {800, 2}, {440, 1.25}, {10, 0.5}, {2000, 2}};
    for (const Case &c : cases) {
        // The view height is negative because glyph y runs upwards, so the mark size has to follow
        // its magnitude.
        t.viewSizeY = -c.em * P;
        t.updateLogSizes();
        EXPECT_NEAR(t.markSize, c.mark * P, 1e-9) << c.em;
    }
    // Under a doubling painter one device pixel covers half a logical unit, and unscale holds the
    // inverse factor.
    p.scale(2, 2);
    t.updateLogSizes();
    EXPECT_DOUBLE_EQ(t.logPerPixelX, 0.5);
    EXPECT_NEAR(t.unscale.m11(), 0.5, 1e-12);
    EXPECT_EQ(p.worldTransform().m11(), 2); // the painter's matrix is set back
    t.painter = nullptr;
    t.updateLogSizes();
    EXPECT_EQ(t.logPerPixelX, 0);
    EXPECT_EQ(t.markSize, 0);
}

TEST(Outline, BezierKindOwnsOneBuffer)
{
    Points pts;
    // Type 12 starts a contour, 13 is an on-curve point and 14 a cubic control point. A contour is
    // closed by repeating its start point.
    pts.add(12, 0, 0);
    pts.add(13, 100, 0);
    pts.add(13, 100, 100);
    pts.add(13, 0, 0);
    QZYNBezierOutline *o = pts.outline();
    EXPECT_EQ(o->format(), 2);
    EXPECT_STREQ(QZYNOutline::FmtNames[o->format()], "BezierOutline");
    EXPECT_STREQ(QZYNOutline::FmtNames[0], "UnknownOutline");
    EXPECT_STREQ(QZYNOutline::FmtNames[1], "QuadraticSplineOutline");
    EXPECT_STREQ(QZYNOutline::FmtNames[3], "SorvenOutline");
    ASSERT_NE(o->buffer(), nullptr);
    EXPECT_EQ(o->buffer(), o->bezierBuffer());
    EXPECT_EQ(rwb_kxytype(o->buffer()), 2);
    EXPECT_EQ(rwb_zqtot(o->buffer()), 4);
    EXPECT_EQ(rwb_kh(o->buffer(), 0), 1000);
    EXPECT_EQ(rwb_zynnum(o->buffer()), -1);
    EXPECT_EQ(o->selection.mode, QZYNOutlineSelection::SelPoint);
    EXPECT_EQ(o->selection.anchor, QZYNOutlineSelection::NoAnchor);
    EXPECT_TRUE(o->beginEdit());
    // 7 is no valid answer here, so the checks show that both outputs are written: the inclusive
    // range 0 to 3 on success, -1 twice on failure.
    int a = 7, e = 7;
    EXPECT_TRUE(o->getContourRangeBe(0, a, e));
    EXPECT_EQ(a, 0);
    EXPECT_EQ(e, 3);
    EXPECT_FALSE(o->getContourRangeBe(1, a, e));
    EXPECT_EQ(a, -1);
    EXPECT_EQ(e, -1);
    EXPECT_FALSE(o->getContourRangeBe(-1, a, e));
    delete o; // one buffer, freed once (the sanitizer lane would see a double free)
}

TEST(Outline, ClosedAndOpenContours)
{
    Points pts;
    // closed square with a cubic side
    pts.add(12, 0, 0);
    pts.add(13, 500, 0);
    pts.add(14, 600, 200);
    pts.add(14, 600, 300);
    pts.add(13, 500, 500);
    pts.add(13, 0, 0);
    // open: the last point misses the start by a little
    pts.add(12, 700, 700);
    pts.add(13, 900, 700);
    // The gap is a thousandth of a glyph unit, far below a pixel at this scale, and the contour
    // still counts as open.
    pts.add(13, 700.001f, 700);
    std::unique_ptr<QZYNOutline> o(pts.outline());
    const QZYNCharTrans t = screen();
    QZYNOutlinePath path;
    // The result counts both contours; the closed one goes into closedPath, the other into
    // openPaths.
    EXPECT_EQ(o->getOutlinePath(path, t), 2);
    EXPECT_FALSE(path.closedPath.isEmpty());
    ASSERT_EQ(path.openPaths.size(), 1);
    EXPECT_EQ(path.closedPath.elementAt(0).x, 0);
    EXPECT_EQ(path.closedPath.elementAt(0).y, 100);
    EXPECT_EQ(path.closedPath.elementAt(1).x, 50);
    EXPECT_TRUE(path.closedPath.elementAt(2).isCurveTo());

    // One flag per contour, zero leaving it out. The result stays 2 although nothing is drawn, and
    // the contents of the reused path are replaced, not added to.
    const int32_t none[] = {0, 0};
    EXPECT_EQ(o->getOutlinePath(path, t, none), 2);
    EXPECT_TRUE(path.closedPath.isEmpty());
    EXPECT_TRUE(path.openPaths.isEmpty());

    const int32_t second[] = {0, 1};
    o->getOutlinePath(path, t, second);
    EXPECT_TRUE(path.closedPath.isEmpty());
    EXPECT_EQ(path.openPaths.size(), 1);

    // In view coordinates the closed contour spans y 50 to 100, the height of this clip, while the
    // open one lies at y 30.
    const QRectF clip(0, 50, 100, 50);
    o->getOutlinePath(path, t, nullptr, &clip);
    EXPECT_LE(path.closedPath.boundingRect().top(), 100);
    EXPECT_GE(path.closedPath.boundingRect().top(), 50);

    QZYNCharTrans bad = t;
    // With an invalid transform no element is added, and the contour is not reported as closed.
    bad.glyphSizeX = 0;
    QPainterPath p;
    EXPECT_FALSE(o->getContourPainterPath(p, 0, bad));
    EXPECT_TRUE(p.isEmpty());
}

TEST(Outline, BadPointSequencesAreReportedAndSkipped)
{
    Points pts;
    pts.add(12, 0, 0);
    pts.add(14, 10, 10);
    pts.add(14, 20, 20);
    pts.add(14, 30, 30); // a third control point: dropped
    pts.add(13, 40, 0);
    pts.add(14, 50, 10); // one control point, then an on-curve point: dropped
    pts.add(13, 60, 0);
    pts.add(14, 70, 10);
    pts.add(13, 0, 0);
    pts.add(9, 0, 0);
    std::unique_ptr<QZYNOutline> o(pts.outline());
    QPainterPath p;
    bool closed = true;
    // The call runs inside the capture because the text and order of the warnings are part of the
    // result.
    const std::string out = velmotest::captureOut([&] { closed = o->getContourPainterPath(p, 0, screen()); });
    EXPECT_EQ(out, "[WARNING] Invalid sequence of bezier points in glyph -1.\n"
                   "[WARNING] Invalid sequence of bezier points in glyph -1.\n"
                   "[WARNING] Invalid point type 9 in glyph -1.\n");
    EXPECT_TRUE(closed);
    // move, cubic of the first two controls, cubic (50,10)+(70,10) to the start
    ASSERT_EQ(p.elementCount(), 7);
    // Qt stores a cubic as three elements, two controls and the end point, so the move and two
    // cubics make seven. Element 3 is the end (40, 0); elements 4 and 5 show that the lone control
    // (50, 10) stays pending and pairs with (70, 10) once (60, 0) is dropped.
    EXPECT_TRUE(p.elementAt(1).isCurveTo());
    EXPECT_DOUBLE_EQ(p.elementAt(3).x, 4);
    EXPECT_DOUBLE_EQ(p.elementAt(4).x, 5);
    EXPECT_DOUBLE_EQ(p.elementAt(5).x, 7);

    Points pending;
    pending.add(12, 0, 0);
    pending.add(13, 10, 0);
    // The coordinates equal the start, but a control point with no on-curve point after it does
    // not close the contour.
    pending.add(14, 0, 0);
    std::unique_ptr<QZYNOutline> q(pending.outline());
    QPainterPath r;
    EXPECT_FALSE(q->getContourPainterPath(r, 0, screen()));
}

TEST(Outline, PathDrawLeavesTheDefaultPen)
{
    Points pts;
    pts.add(12, 100, 100);
    pts.add(13, 900, 100);
    pts.add(13, 900, 900);
    pts.add(13, 100, 100);
    pts.add(12, 100, 950);
    pts.add(13, 900, 950);
    std::unique_ptr<QZYNOutline> o(pts.outline());
    QZYNOutlinePath path;
    // The fill rule belongs to the caller: set once, it survives both refilling and clear().
    path.closedPath.setFillRule(Qt::WindingFill);
    o->getOutlinePath(path, screen());
    EXPECT_EQ(path.closedPath.fillRule(), Qt::WindingFill);
    QImage img(100, 100, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    path.draw(&p, QPen(Qt::blue), QBrush(Qt::green));
    // A new painter has the default pen and no brush, and has them again after draw(); the blue
    // pen and green brush do not stay set.
    EXPECT_EQ(p.pen(), QPen());
    EXPECT_EQ(p.brush().style(), Qt::NoBrush);
    p.end();
    EXPECT_EQ(img.pixel(70, 50), qRgb(0, 255, 0)); // inside the triangle
    // The triangle covers glyph y up to x. Pixel (70, 50) is about glyph (700, 500), inside; (20,
    // 50) is about (200, 500), outside.
    EXPECT_EQ(img.pixel(20, 50), qRgb(255, 255, 255));
    // Glyph y 950 maps to view y 5, the border between pixel rows 4 and 5, so the line may land in
    // either.
    EXPECT_TRUE(img.pixel(50, 5) == qRgb(0, 0, 255) || img.pixel(50, 4) == qRgb(0, 0, 255)); // open line: pen only
    path.clear();
    EXPECT_TRUE(path.closedPath.isEmpty());
    EXPECT_EQ(path.closedPath.fillRule(), Qt::WindingFill);
}

} // namespace test_outlinepath
} // namespace
