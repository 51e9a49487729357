// The handle frame of the scale, rotate and affine tool on the rectangle
// (0, 0, 100, 60) in scene units: every cell of its grid and the outer band
// in the scale, rotate and affine modes; the drags (a corner with and
// without Shift, a side, the interior with Shift, a quarter turn, a shear
// that keeps the centre line, a shear onto the centre line that must stay
// finite); the cursors; an empty or singular frame; the bounding rectangle
// and the centre mark below and above 32 pixels in a render.
#include <gtest/gtest.h>

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QPainter>
#include <cmath>

#include "qttesthelpers.h"
#include "qzynaffinetemplate.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_affinetemplate {

using A = QZYNAffineTemplate;

namespace {

// A frame of the test rectangle in a mode, at the identity.
struct Frame : A
{
    explicit Frame(int mode) : A(nullptr, mode) { setRectangle(QRectF(0, 0, 100, 60)); }
};

bool finite(const QTransform &m)
{
    for (double v : {m.m11(), m.m12(), m.m21(), m.m22(), m.dx(), m.dy()})
        if (!std::isfinite(v))
            return false;
    return true;
}

void expectMaps(const QTransform &m, const QPointF &from, const QPointF &to, const char *what)
{
    const QPointF p = m.map(from);
    EXPECT_NEAR(p.x(), to.x(), 1e-9) << what;
    EXPECT_NEAR(p.y(), to.y(), 1e-9) << what;
}

} // namespace

TEST(AffineTemplate, ZonesOfEveryCellAndTheOuterBandByMode)
{
    // Margins 10 and 6; thirds of 26.67 and 16. Columns left band, first,
    // middle and last third, right band; rows from the top (larger y).
    const double xs[5] = {5, 23, 50, 77, 95};
    const double ys[5] = {57, 46, 30, 14, 3};
    const A::TemplateArea affine[5][5] = {
        {A::AreaScaleTopLeft, A::AreaShearTop, A::AreaScaleTop, A::AreaShearTop, A::AreaScaleTopRight},
        {A::AreaShearLeft, A::AreaTranslate, A::AreaTranslate, A::AreaTranslate, A::AreaShearRight},
        {A::AreaScaleLeft, A::AreaTranslate, A::AreaTranslate, A::AreaTranslate, A::AreaScaleRight},
        {A::AreaShearLeft, A::AreaTranslate, A::AreaTranslate, A::AreaTranslate, A::AreaShearRight},
        {A::AreaScaleBottomLeft, A::AreaShearBottom, A::AreaScaleBottom, A::AreaShearBottom,
         A::AreaScaleBottomRight}};
    auto scaleOf = [](A::TemplateArea a) {
        switch (a) {
        case A::AreaShearLeft:
            return A::AreaScaleLeft;
        case A::AreaShearRight:
            return A::AreaScaleRight;
        case A::AreaShearTop:
            return A::AreaScaleTop;
        case A::AreaShearBottom:
            return A::AreaScaleBottom;
        default:
            return a;
        }
    };
    for (int mode : {2, 3, 4, 6}) {
        Frame f(mode);
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 5; ++c) {
                const A::TemplateArea want =
                    mode == 6 ? affine[r][c] : mode == 4 ? A::AreaRotate : scaleOf(affine[r][c]);
                EXPECT_EQ(f.areaAt(QPointF(xs[c], ys[r])), want) << "mode " << mode << " row " << r << " col " << c;
                // The press at the same place grabs the same zone.
                f.selectTemplateArea(QPointF(xs[c], ys[r]));
                EXPECT_EQ(f.area, want) << "mode " << mode << " press row " << r << " col " << c;
            }
        // The outer band (beyond the margin, within twice the margin) and farther out.
        for (const QPointF &band : {QPointF(115, 30), QPointF(50, -10), QPointF(-15, 64)})
            EXPECT_EQ(f.areaAt(band), mode == 2 || mode == 3 ? A::AreaNone : A::AreaRotate) << mode;
        for (const QPointF &out : {QPointF(125, 30), QPointF(50, -13), QPointF(-21, 0)})
            EXPECT_EQ(f.areaAt(out), A::AreaNone) << mode;
    }
    // Any other mode grabs nothing; the zone codes outside 0 to 18 neither.
    Frame other(5);
    EXPECT_EQ(other.areaAt(QPointF(50, 30)), A::AreaNone);
    Frame f(6);
    EXPECT_EQ(f.r2tArea(-1), A::AreaNone);
    EXPECT_EQ(f.r2tArea(19), A::AreaNone);
    EXPECT_EQ(f.r2tArea(18), A::AreaRotate);
    EXPECT_TRUE(f.isShearEnabled() && f.isRotateEnabled() && f.isScaleEnabled() && f.isTranslateEnabled());
    EXPECT_TRUE(Frame(4).isRotateEnabled() && !Frame(4).isScaleEnabled() && !Frame(4).isTranslateEnabled());
    EXPECT_TRUE(Frame(2).isScaleEnabled() && !Frame(2).isRotateEnabled() && !Frame(2).isShearEnabled());
}

TEST(AffineTemplate, DragsFromThePress)
{
    {
        // A corner with Shift: one factor from the horizontal movement, the
        // opposite corner fixed; without Shift each axis its own.
        Frame f(2);
        f.selectTemplateArea(QPointF(95, 57));
        ASSERT_EQ(f.area, A::AreaScaleTopRight);
        EXPECT_TRUE(f.transformTemplate(QPointF(190, 70), true));
        EXPECT_NEAR(f.transform().m11(), 2, 1e-12);
        EXPECT_NEAR(f.transform().m22(), 2, 1e-12);
        expectMaps(f.transform(), QPointF(0, 0), QPointF(0, 0), "fixed corner");
        // The same factors again: no change.
        EXPECT_FALSE(f.transformTemplate(QPointF(190, 114), false));
        EXPECT_NEAR(f.transform().m11(), 2, 1e-12);
        EXPECT_NEAR(f.transform().m22(), 2, 1e-12);
        f.transformTemplate(QPointF(190, 57 * 1.5), false);
        EXPECT_NEAR(f.transform().m22(), 1.5, 1e-12);
        // Each move starts again from the press.
        EXPECT_TRUE(f.transformTemplate(QPointF(95, 57), false));
        EXPECT_TRUE(f.transform().isIdentity());
    }
    {
        // A side: the opposite side fixed, y unchanged.
        Frame f(6);
        f.selectTemplateArea(QPointF(95, 30));
        ASSERT_EQ(f.area, A::AreaScaleRight);
        f.transformTemplate(QPointF(142.5, 80), true);
        EXPECT_NEAR(f.transform().m11(), 1.5, 1e-12);
        EXPECT_EQ(f.transform().m22(), 1);
        expectMaps(f.transform(), QPointF(0, 17), QPointF(0, 17), "left side");
    }
    {
        // The interior with Shift moves along the larger component only.
        Frame f(6);
        f.selectTemplateArea(QPointF(50, 30));
        ASSERT_EQ(f.area, A::AreaTranslate);
        f.transformTemplate(QPointF(80, 40), true);
        expectMaps(f.transform(), QPointF(0, 0), QPointF(30, 0), "snapped shift");
        f.transformTemplate(QPointF(60, 70), true);
        expectMaps(f.transform(), QPointF(0, 0), QPointF(0, 40), "snapped shift vertical");
        f.transformTemplate(QPointF(60, 70), false);
        expectMaps(f.transform(), QPointF(0, 0), QPointF(10, 40), "free shift");
    }
    {
        // A quarter turn counter-clockwise around the centre (y upwards)
        // turns the frame by 90 degrees counter-clockwise.
        Frame f(4);
        f.selectTemplateArea(QPointF(105, 30));
        ASSERT_EQ(f.area, A::AreaRotate);
        f.transformTemplate(QPointF(50, 85), false);
        const QTransform m = f.transform();
        EXPECT_NEAR(m.m11(), 0, 1e-12);
        EXPECT_NEAR(m.m12(), 1, 1e-12);
        EXPECT_NEAR(m.m21(), -1, 1e-12);
        EXPECT_NEAR(m.m22(), 0, 1e-12);
        expectMaps(m, QPointF(50, 30), QPointF(50, 30), "centre");
        expectMaps(m, QPointF(100, 30), QPointF(50, 80), "right edge to the top");
        // A second drag turns the turned frame further, about its centre.
        f.selectTemplateArea(QPointF(50, 85));
        ASSERT_EQ(f.area, A::AreaRotate);
        f.transformTemplate(QPointF(-5, 30), false);
        expectMaps(f.transform(), QPointF(100, 30), QPointF(0, 30), "half turn");
    }
    {
        // A shear keeps the centre line; the grabbed edge follows the pointer.
        Frame f(6);
        f.selectTemplateArea(QPointF(5, 14));
        ASSERT_EQ(f.area, A::AreaShearLeft);
        f.transformTemplate(QPointF(5, 34), false);
        expectMaps(f.transform(), QPointF(50, 0), QPointF(50, 0), "centre line");
        expectMaps(f.transform(), QPointF(50, 60), QPointF(50, 60), "centre line top");
        expectMaps(f.transform(), QPointF(5, 14), QPointF(5, 34), "grabbed point");
        Frame g(6);
        g.selectTemplateArea(QPointF(77, 57));
        ASSERT_EQ(g.area, A::AreaShearTop);
        g.transformTemplate(QPointF(97, 57), false);
        expectMaps(g.transform(), QPointF(0, 30), QPointF(0, 30), "horizontal centre line");
        expectMaps(g.transform(), QPointF(77, 57), QPointF(97, 57), "grabbed top");
    }
}

TEST(AffineTemplate, ShearOntoTheCentreLineStaysFinite)
{
    struct Case
    {
        QPointF press;
        QPointF pointer;
        bool changes;
    };
    // Vertical shear from the left edge, horizontal from the bottom edge:
    // on the line, within a thousandth of the side, and just beyond.
    const Case cases[] = {{{5, 14}, {50, 40}, false},         {{5, 14}, {50.09, 40}, false},
                          {{5, 14}, {49.91, 40}, false},      {{5, 14}, {50.2, 40}, true},
                          {{23, 3}, {60, 30}, false},         {{23, 3}, {60, 30.05}, false},
                          {{23, 3}, {60, 29.95}, false},      {{23, 3}, {60, 30.2}, true}};
    for (const Case &c : cases) {
        Frame f(6);
        f.selectTemplateArea(c.press);
        ASSERT_TRUE(f.area == A::AreaShearLeft || f.area == A::AreaShearBottom);
        // A move beside the line first: the frame keeps that matrix.
        f.transformTemplate(c.press + QPointF(-1, 7), false);
        const QTransform before = f.transform();
        EXPECT_EQ(f.transformTemplate(c.pointer, false), c.changes) << c.pointer.x() << "," << c.pointer.y();
        EXPECT_TRUE(finite(f.transform()));
        if (!c.changes)
            EXPECT_EQ(f.transform(), before);
    }
}

TEST(AffineTemplate, EmptyOrSingularFrameGrabsNothing)
{
    A empty(nullptr, 6);
    EXPECT_EQ(empty.rectangle(), QRectF(0, 0, 0, 0));
    EXPECT_EQ(empty.boundingRect(), QRectF(0, 0, 0, 0));
    empty.selectTemplateArea(QPointF(0, 0));
    EXPECT_EQ(empty.area, A::AreaNone);
    EXPECT_FALSE(empty.transformTemplate(QPointF(10, 10), false));
    QImage image(20, 20, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        empty.paint(&p, nullptr, nullptr);
    }
    EXPECT_EQ(image.pixel(0, 0), qRgb(255, 255, 255));

    Frame f(6);
    EXPECT_EQ(f.boundingRect(), QRectF(-2, -1.2, 104, 62.4));
    f.setTransform(QTransform(0, 0, 0, 1, 0, 0));
    f.selectTemplateArea(QPointF(50, 30));
    EXPECT_EQ(f.area, A::AreaNone);
}

TEST(AffineTemplate, CursorsFollowTheZone)
{
    QGraphicsScene scene;
    QGraphicsView view(&scene);
    auto *f = new Frame(6);
    scene.addItem(f);
    const struct
    {
        QPointF at;
        Qt::CursorShape shape;
    } cases[] = {{{95, 57}, Qt::SizeBDiagCursor}, {{5, 57}, Qt::SizeFDiagCursor}, {{50, 57}, Qt::SizeVerCursor},
                 {{5, 30}, Qt::SizeHorCursor},    {{50, 30}, Qt::SizeAllCursor},  {{5, 14}, Qt::SizeVerCursor},
                 {{23, 3}, Qt::SizeHorCursor},    {{5, 3}, Qt::SizeBDiagCursor}};
    for (const auto &c : cases) {
        f->highlightTemplateArea(c.at);
        EXPECT_EQ(view.cursor().shape(), c.shape) << c.at.x() << "," << c.at.y();
    }
    // The rotating zone shows the rotate image with its hot spot centred.
    f->highlightTemplateArea(QPointF(115, 30));
    EXPECT_EQ(view.cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(view.cursor().hotSpot(), QPoint(16, 16));
    // While a drag runs the grabbed zone's cursor stays.
    f->selectTemplateArea(QPointF(50, 30));
    f->highlightTemplateArea(QPointF(95, 57));
    EXPECT_EQ(view.cursor().shape(), Qt::SizeAllCursor);
    f->area = A::AreaNone;
    f->highlightTemplateArea(QPointF(300, 300));
    // (A top-level view keeps its attribute and shows the arrow.)
    EXPECT_EQ(view.cursor().shape(), Qt::ArrowCursor);
}

TEST(AffineTemplate, CentreMarkBelowAndAbove32Pixels)
{
    QGraphicsScene scene;
    auto *f = new Frame(6);
    scene.addItem(f);
    const QRectF source(-20, -20, 140, 100);
    // 1 pixel a unit: the shorter side is 60 pixels, the cross 32 pixels.
    QImage big(140, 100, QImage::Format_ARGB32);
    big.fill(Qt::white);
    {
        QPainter p(&big);
        scene.render(&p, QRectF(0, 0, 140, 100), source);
    }
    EXPECT_NEAR(f->markLength(), 32, 1e-6);
    // A fifth of a pixel a unit: the shorter side is 12 pixels, the cross
    // spans it (60 units).
    QImage small(28, 20, QImage::Format_ARGB32);
    small.fill(Qt::white);
    {
        QPainter p(&small);
        scene.render(&p, QRectF(0, 0, 28, 20), source);
    }
    EXPECT_NEAR(f->markLength(), 60, 1e-6);
    // In the big render the cross ends 16 pixels from the centre (70, 50
    // in the image; scene y runs downwards in a plain render).
    const QRgb frame = qRgb(255, 64, 0);
    EXPECT_EQ(big.pixel(70 + 14, 50 + 0) & 0xFFFFFF, frame & 0xFFFFFF);
    EXPECT_EQ(big.pixel(70 - 14, 50) & 0xFFFFFF, frame & 0xFFFFFF);
    EXPECT_EQ(big.pixel(70 + 20, 50) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(big.pixel(70, 50 + 14) & 0xFFFFFF, frame & 0xFFFFFF);
    EXPECT_EQ(big.pixel(70, 50 + 22) & 0xFFFFFF, 0xFFFFFFu);
    // The rectangle's edge.
    EXPECT_EQ(big.pixel(20, 50) & 0xFFFFFF, frame & 0xFFFFFF);
    // Without the rotating modes no mark.
    auto *g = new Frame(2);
    g->setPos(0, 0);
    scene.removeItem(f);
    delete f;
    scene.addItem(g);
    QImage plain(140, 100, QImage::Format_ARGB32);
    plain.fill(Qt::white);
    {
        QPainter p(&plain);
        scene.render(&p, QRectF(0, 0, 140, 100), source);
    }
    EXPECT_EQ(plain.pixel(70 + 10, 50) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(plain.pixel(20, 50) & 0xFFFFFF, frame & 0xFFFFFF);
}

} // namespace test_affinetemplate
} // namespace
