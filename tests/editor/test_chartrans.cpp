// Glyph-to-view transform: the inverse mapping, the matrix conversions
// between glyph and view space, and text drawn at its device size under a
// zooming painter.
#include <gtest/gtest.h>

#include <QFont>
#include <QImage>
#include <QPainter>
#include <cmath>

#include "qzynchartrans.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_chartrans {

namespace {

QZYNCharTrans makeTrans(double vx, double vy, double gx, double gy, double ox, double oy, double offx, double offy)
{
    QZYNCharTrans t;
    t.viewSizeX = vx;
    t.viewSizeY = vy;
    t.glyphSizeX = gx;
    t.glyphSizeY = gy;
    t.viewOriginX = ox;
    t.viewOriginY = oy;
    t.glyphOffsetX = offx;
    t.glyphOffsetY = offy;
    t.updateCoordinateDirections();
    return t;
}

void expectNear(const QTransform &a, const QTransform &b, double eps, const char *what)
{
    EXPECT_NEAR(a.m11(), b.m11(), eps) << what;
    EXPECT_NEAR(a.m12(), b.m12(), eps) << what;
    EXPECT_NEAR(a.m21(), b.m21(), eps) << what;
    EXPECT_NEAR(a.m22(), b.m22(), eps) << what;
    EXPECT_NEAR(a.dx(), b.dx(), eps * 1000) << what;
    EXPECT_NEAR(a.dy(), b.dy(), eps * 1000) << what;
}

// The box of the pixels that are not white; empty for a white image.
QRect inkBox(const QImage &img)
{
    QRect box;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) != qRgb(255, 255, 255))
                box |= QRect(x, y, 1, 1);
    return box;
}

// Two ink boxes alike within a pixel at each edge.
void expectSameBox(const QRect &box, const QRect &ref, const char *what)
{
    EXPECT_LE(std::abs(box.left() - ref.left()), 1) << what;
    EXPECT_LE(std::abs(box.top() - ref.top()), 1) << what;
    EXPECT_LE(std::abs(box.width() - ref.width()), 1) << what;
    EXPECT_LE(std::abs(box.height() - ref.height()), 1) << what;
}

QImage whiteImage()
{
    QImage img(400, 300, QImage::Format_RGB32);
    img.setDotsPerMeterX(3780);
    img.setDotsPerMeterY(3780);
    img.fill(Qt::white);
    return img;
}

QFont textFont()
{
    QFont f;
    f.setPointSize(24);
    return f;
}

} // namespace

TEST(CharTransMatrix, MappingAndInverse)
{
    const QZYNCharTrans t = makeTrans(100, -100, 1000, 1000, 10, 120, 50, -30);
    double vx = 0, vy = 0, gx = 0, gy = 0;
    t.TransformFromCHA(950, 0, &vx, &vy);
    EXPECT_DOUBLE_EQ(vx, 110);
    EXPECT_DOUBLE_EQ(vy, 123);
    ASSERT_TRUE(t.TransformToCHA(vx, vy, &gx, &gy));
    EXPECT_NEAR(gx, 950, 1e-9);
    EXPECT_NEAR(gy, 0, 1e-9);
    bool ok = false;
    const QTransform m = t.matrix(&ok);
    EXPECT_TRUE(ok);
    const QPointF p = m.map(QPointF(950, 0));
    EXPECT_DOUBLE_EQ(p.x(), 110);
    EXPECT_DOUBLE_EQ(p.y(), 123);

    QZYNCharTrans zero = t;
    zero.glyphSizeY = 0;
    gx = gy = 7;
    EXPECT_FALSE(zero.TransformToCHA(1, 1, &gx, &gy));
    EXPECT_EQ(gx, 7);
    EXPECT_TRUE(zero.matrix(&ok).isIdentity());
    EXPECT_FALSE(ok);
}

TEST(CharTransMatrix, ConversionsRoundTripAndAgreeWithTheMapping)
{
    const QZYNCharTrans trans[] = {
        makeTrans(100, -100, 1000, 1000, 10, 120, 50, -30), // screen, y down
        makeTrans(-64, 64, 2048, 2048, 300, 5, 0, 0),       // mirrored in x, y up
        makeTrans(37.5, -80, 1000, 2048, -3, 17, 11, 13),   // unequal axes
    };
    const double c = std::cos(0.3), s = std::sin(0.3);
    const QTransform glyphMoves[] = {
        QTransform::fromTranslate(10, -20), QTransform::fromScale(2, 0.5), QTransform(c, s, -s, c, 40, 60),
        QTransform(1, 0, 0.25, 1, 0, 0), // italic shear
        QTransform(1.5, 0.2, -0.1, 0.8, -7, 9),
    };
    const QPointF glyphPoints[] = {{0, 0}, {500, 700}, {-120, 33.5}};
    for (const QZYNCharTrans &t : trans) {
        for (const QTransform &m : glyphMoves) {
            bool ok = false;
            const QTransform v = t.TransformFromCHA(m, &ok);
            ASSERT_TRUE(ok);
            for (const QPointF &g : glyphPoints) {
                // moving in glyph space and mapping equals mapping and moving in view space
                const QPointF a = t.map(m.map(g).x(), m.map(g).y());
                const QPointF b = v.map(t.map(g.x(), g.y()));
                EXPECT_NEAR(a.x(), b.x(), 1e-9);
                EXPECT_NEAR(a.y(), b.y(), 1e-9);
            }
            const QTransform back = t.TransformToCHA(v, &ok);
            ASSERT_TRUE(ok);
            expectNear(back, m, 1e-12, "round trip");
        }
    }
}

TEST(CharTransMatrix, SnappingAndZeroSizes)
{
    // A view translation by (10, 0) at 0.1 view units per glyph unit is a
    // glyph translation by (100, 0), exactly after the snapping.
    const QZYNCharTrans t = makeTrans(100, -100, 1000, 1000, 10, 120, 50, -30);
    bool ok = false;
    const QTransform g = t.TransformToCHA(QTransform::fromTranslate(10, 0), &ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(g.m11(), 1);
    EXPECT_EQ(g.m22(), 1);
    EXPECT_EQ(g.m12(), 0);
    EXPECT_EQ(g.m21(), 0);
    EXPECT_NEAR(g.dx(), 100, 1e-9);
    EXPECT_EQ(g.dy(), 0);
    const QTransform v = t.TransformFromCHA(g, &ok);
    EXPECT_NEAR(v.dx(), 10, 1e-12);
    EXPECT_EQ(v.dy(), 0);
    EXPECT_EQ(v.m11(), 1);
    // the identity stays exactly the identity
    EXPECT_TRUE(t.TransformFromCHA(QTransform(), nullptr).isIdentity());

    struct Case {
        const char *field;
        double QZYNCharTrans::*member;
    } cases[] = {{"glyphSizeX", &QZYNCharTrans::glyphSizeX},
                 {"glyphSizeY", &QZYNCharTrans::glyphSizeY},
                 {"viewSizeX", &QZYNCharTrans::viewSizeX},
                 {"viewSizeY", &QZYNCharTrans::viewSizeY}};
    const QTransform m(2, 0, 0, 3, 5, 6);
    for (const Case &c : cases) {
        QZYNCharTrans z = t;
        z.*c.member = 0;
        ok = true;
        EXPECT_TRUE(z.TransformFromCHA(m, &ok).isIdentity()) << c.field;
        EXPECT_FALSE(ok) << c.field;
        ok = true;
        EXPECT_TRUE(z.TransformToCHA(m, &ok).isIdentity()) << c.field;
        EXPECT_FALSE(ok) << c.field;
        EXPECT_TRUE(z.TransformToCHA(m).isIdentity()) << c.field; // no flag pointer
    }
    // a zero glyph size maps every glyph y to the view origin
    QZYNCharTrans z = t;
    z.glyphSizeY = 0;
    double vy = 0;
    z.TransformFromCHA(0, 12345, nullptr, &vy);
    EXPECT_EQ(vy, z.viewOriginY);
}

TEST(CharTransText, KeepsItsDeviceSizeUnderZoomAndRotation)
{
    const QString text = QStringLiteral("Hxg");
    // reference: the text drawn by an unzoomed painter
    QImage ref = whiteImage();
    QRect refPoint, refRect;
    {
        QPainter p(&ref);
        p.setFont(textFont());
        p.setPen(Qt::black);
        p.drawText(QPointF(40, 120), text);
        p.end();
        refPoint = inkBox(ref);
        ref.fill(Qt::white);
        QPainter q(&ref);
        q.setFont(textFont());
        q.setPen(Qt::black);
        q.drawText(QRectF(40, 150, 200, 100), Qt::AlignLeft | Qt::AlignTop, text);
        q.end();
        refRect = inkBox(ref);
    }
    ASSERT_FALSE(refPoint.isEmpty());
    ASSERT_FALSE(refRect.isEmpty());

    struct Zoom {
        const char *name;
        QTransform world;
    } zooms[] = {{"identity", QTransform()},
                 {"scale 3", QTransform::fromScale(3, 3)},
                 {"scale 0.5 x 2", QTransform::fromScale(0.5, 2)},
                 {"scale 4, y down mirrored", QTransform(4, 0, 0, -4, 0, 300)}};
    for (const Zoom &z : zooms) {
        const QTransform inv = z.world.inverted();
        QImage img = whiteImage();
        QPainter p(&img);
        p.setFont(textFont());
        p.setPen(Qt::black);
        p.setWorldTransform(z.world);
        QZYNCharTrans t;
        t.painter = &p;
        t.updateLogSizes();
        t.drawTextUnscaled(inv.map(QPointF(40, 120)), text);
        EXPECT_EQ(p.worldTransform(), z.world) << z.name; // the painter is left as it was
        p.end();
        expectSameBox(inkBox(img), refPoint, z.name);

        img.fill(Qt::white);
        QPainter q(&img);
        q.setFont(textFont());
        q.setPen(Qt::black);
        q.setWorldTransform(z.world);
        t.painter = &q;
        t.updateLogSizes();
        t.drawTextUnscaled(inv.mapRect(QRectF(40, 150, 200, 100)), Qt::AlignLeft | Qt::AlignTop, text);
        EXPECT_EQ(q.worldTransform(), z.world) << z.name;
        q.end();
        expectSameBox(inkBox(img), refRect, z.name);
    }

    // a rotated painter: the text stays upright with its device size
    QImage img = whiteImage();
    QPainter p(&img);
    p.setFont(textFont());
    p.setPen(Qt::black);
    QTransform rot;
    rot.translate(200, 150);
    rot.rotate(30);
    rot.scale(2, 2);
    p.setWorldTransform(rot);
    QZYNCharTrans t;
    t.painter = &p;
    t.updateLogSizes();
    t.drawTextUnscaled(rot.inverted().map(QPointF(40, 120)), text);
    p.end();
    expectSameBox(inkBox(img), refPoint, "rotated");

    // without a painter nothing is drawn and nothing fails
    QZYNCharTrans none;
    none.drawTextUnscaled(QPointF(1, 1), text);
    none.drawTextUnscaled(QRectF(0, 0, 10, 10), 0, text);
}

} // namespace test_chartrans
} // namespace
