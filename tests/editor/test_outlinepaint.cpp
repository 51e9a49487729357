// Outline painting: point marks at one view unit per pixel and zoomed, the
// start flags and direction marks (also in a mirrored view), the marks of
// each kind with the Bezier control lines, selection marks, the element
// marks of a path; renders probed at computed pixels, PNGs under the build
// folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <memory>

#include "outlinefixture.h"
#include "qttesthelpers.h"
#include "qzyncharsettings.h"
#include "qzynffotf.h"
#include "qzynoutline.h"
#include "qzynoutlinepath.h"
#include "rwbdata.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_outlinepaint {

using namespace outlinetest;
using O = QZYNOutline;

namespace {

const QRgb White = qRgb(255, 255, 255);

QImage canvas(int w = 300, int h = 300)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.setDotsPerMeterX(3780);
    img.setDotsPerMeterY(3780);
    img.fill(Qt::white);
    return img;
}

// Paints with a transform attached to the painter (its sizes derived), in
// the painter's zoom.
template <class F> QImage paint(QZYNCharTrans t, const QTransform &zoom, F f, int w = 300, int h = 300)
{
    QImage img = canvas(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setWorldTransform(zoom);
    t.painter = &p;
    t.updateLogSizes();
    f(p, t);
    p.end();
    return img;
}

int countColour(const QImage &img, QRgb c)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += img.pixel(x, y) == c;
    return n;
}

QRect box(const QImage &img, QRgb c)
{
    QRect r;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) == c)
                r |= QRect(x, y, 1, 1);
    return r;
}

void saveShot(const QImage &img, const char *name)
{
    QDir().mkpath(QStringLiteral(VELMO_TEST_SHOTS));
    img.save(QStringLiteral(VELMO_TEST_SHOTS) + "/" + name + ".png");
}

QZYNCharTrans glyphTrans(double scale, bool mirrored = false, double width = 300)
{
    QZYNCharTrans t = unitTrans(scale);
    t.viewOriginY = 250;
    t.viewOriginX = 20;
    if (mirrored) {
        t.viewSizeX = -t.viewSizeX;
        t.viewOriginX = width - 20;
    }
    t.updateCoordinateDirections();
    return t;
}

} // namespace

TEST(OutlinePaint, PointMarksAtOneUnitPerPixelAndZoomed)
{
    struct Case {
        double mark;
        int kind;
        int width; // device pixels
    } unit[] = {{2.4, 13, 4}, {2.6, 14, 6}, {2.4, 15, 4}, {2.4, 12, 8}, {3.0, 77, 12}};
    for (const Case &c : unit) {
        const QImage img = paint(unitTrans(), QTransform(), [&](QPainter &p, QZYNCharTrans &t) {
            t.markSize = c.mark;
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::black);
            O::drawPoint(&p, t, 100, 900, c.kind); // view (100, 100)
        });
        const QRect b = box(img, qRgb(0, 0, 0));
        EXPECT_EQ(b.width(), c.width) << c.kind;
        EXPECT_EQ(b.height(), c.width) << c.kind;
        EXPECT_EQ(b.center().x() + (c.width % 2 ? 0 : 1), 100) << c.kind; // centred on the point
    }
    // zoomed by 3 (or by 0.5): a point mark is 2G device pixels wide, G 1 or 2
    struct Zoom {
        double factor, mark;
        int width;
    } zooms[] = {{3, 0.2, 2}, {3, 0.5, 4}, {3, 20, 4}, {0.5, 3, 4}, {0.5, 1.5, 2}};
    for (const Zoom &z : zooms) {
        const QImage img = paint(unitTrans(1 / z.factor), QTransform::fromScale(z.factor, z.factor),
                                 [&](QPainter &p, QZYNCharTrans &t) {
                                     t.markSize = z.mark;
                                     p.setPen(Qt::NoPen);
                                     p.setBrush(Qt::black);
                                     O::drawPoint(&p, t, 100, 900, 13); // device (100, 100)
                                 });
        const QRect b = box(img, qRgb(0, 0, 0));
        EXPECT_EQ(b.width(), z.width) << z.factor << " " << z.mark;
        EXPECT_EQ(b.height(), z.width) << z.factor << " " << z.mark;
    }
    // the anchor mark: a cross of 8m and a circle
    const QImage a = paint(unitTrans(), QTransform(), [&](QPainter &p, QZYNCharTrans &t) {
        t.markSize = 3;
        p.setPen(QPen(Qt::black, 0));
        O::drawPoint(&p, t, 100, 900, 101);
    });
    EXPECT_EQ(box(a, qRgb(0, 0, 0)), QRect(88, 88, 25, 25));
    EXPECT_EQ(a.pixel(100 + 6, 100), qRgb(0, 0, 0));
}

TEST(OutlinePaint, LinesRoundToPixelsAtOneUnitPerPixel)
{
    const QImage img = paint(unitTrans(), QTransform(), [&](QPainter &p, QZYNCharTrans &t) {
        p.setPen(QPen(Qt::black, 0));
        O::drawLine(&p, t, 10.4, 949.6, 60.5, 949.6); // view y 50.4: the row 50
    });
    EXPECT_EQ(box(img, qRgb(0, 0, 0)), QRect(10, 50, 52, 1));
}

TEST(OutlinePaint, StartFlagAndThePlainStartMark)
{
    const QZYNCharSettings settings;
    const QRgb start = settings.color(QZYNCharSettings::ColPntStart).rgb();
    // side 0: the plain start square with the current pen and brush
    const QImage plain = paint(unitTrans(), QTransform(), [&](QPainter &p, QZYNCharTrans &t) {
        t.markSize = 2;
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        O::drawStartPoint(&p, t, settings, 100, 900, 1, 0, 1, 0, 0);
    });
    EXPECT_EQ(box(plain, qRgb(0, 0, 0)), QRect(96, 96, 8, 8));
    // side 1 along +x in glyph space, y up: the flag's pole stands on the
    // right of the direction (view down), its banner runs along +x
    const QImage flag = paint(unitTrans(), QTransform(), [&](QPainter &p, QZYNCharTrans &t) {
        t.markSize = 2;
        p.setPen(QPen(Qt::black, 0));
        O::drawStartPoint(&p, t, settings, 100, 900, 1, 0, 1, 0, 1);
    });
    const QRect fb = box(flag, start);
    EXPECT_EQ(fb.top(), 102);    // from m below the point
    EXPECT_EQ(fb.bottom(), 114); // the pole to 6m, the cross bar m further
    EXPECT_EQ(fb.left(), 100);
    EXPECT_EQ(fb.right(), 115); // 7.5m along the direction
    // directions that cancel: the outgoing one is the tangent
    const QImage cancel = paint(unitTrans(), QTransform(), [&](QPainter &p, QZYNCharTrans &t) {
        t.markSize = 2;
        p.setPen(QPen(Qt::black, 0));
        O::drawStartPoint(&p, t, settings, 100, 900, -1, 0, 1, 0, 1);
    });
    EXPECT_EQ(box(cancel, start), fb);
    const QImage none = paint(unitTrans(), QTransform(), [&](QPainter &p, QZYNCharTrans &t) {
        t.markSize = 2;
        p.setPen(QPen(Qt::black, 0));
        O::drawStartPoint(&p, t, settings, 100, 900, 0, 0, 0, 0, 1);
    });
    EXPECT_FALSE(box(none, start).isEmpty());
}

TEST(OutlinePaint, SorvenMarksKeepTheirSideInAMirroredView)
{
    const QZYNCharSettings settings;
    const QRgb anchor = settings.color(QZYNCharSettings::ColPntAnchor).rgb();
    const QRgb start = settings.color(QZYNCharSettings::ColPntStart).rgb();
    std::unique_ptr<O> o = ringOutline(Sorven);
    const std::vector<O::MarkerInfo> info = o->markerInfo();
    ASSERT_EQ(info.size(), 20u);
    EXPECT_NE(info[1].side, 0);
    EXPECT_NEAR(std::hypot(info[1].tangentCos, info[1].tangentSin), 1, 1e-5);
    EXPECT_EQ(std::unique_ptr<O>(ring().make(Bezier))->markerInfo()[1].side, 0); // zeros for the other kinds
    QImage views[2];
    for (int mirrored = 0; mirrored < 2; ++mirrored) {
        views[mirrored] = paint(glyphTrans(0.2, mirrored), QTransform(), [&](QPainter &p, QZYNCharTrans &t) {
            t.markSize = 2;
            p.setPen(QPen(Qt::black, 0));
            o->drawMarkers(&p, t, settings);
        });
    }
    saveShot(views[0], "outline_zq_marks");
    saveShot(views[1], "outline_zq_marks_mirrored");
    // point 1 (600, 0) at view (140, 250), mirrored (160, 250): its tick
    // lies below or above the edge in both views alike
    const int below0 = views[0].pixel(140, 250 + 5) == anchor, above0 = views[0].pixel(140, 250 - 5) == anchor;
    const int below1 = views[1].pixel(160, 250 + 5) == anchor, above1 = views[1].pixel(160, 250 - 5) == anchor;
    EXPECT_EQ(below0 + above0, 1);
    EXPECT_EQ(below0, below1);
    EXPECT_EQ(above0, above1);
    EXPECT_GT(countColour(views[0], start), 10);
    EXPECT_EQ(countColour(views[0], start), countColour(views[1], start));
}

TEST(OutlinePaint, BezierControlLinesAndQuadraticMarks)
{
    const QZYNCharSettings settings;
    const QRgb control = settings.color(QZYNCharSettings::ColPntControl).rgb();
    const QRgb anchor = settings.color(QZYNCharSettings::ColPntAnchor).rgb();
    Points p;
    p.add(12, 0, 0);
    p.add(13, 500, 0);
    p.add(14, 1000, 0);
    p.add(14, 1000, 1000);
    p.add(13, 500, 1000);
    p.add(13, 0, 0);
    const QZYNCharTrans t0 = glyphTrans(0.2);
    for (int kind : {Bezier, Quadratic}) {
        Points q = p;
        if (kind == Quadratic) { // one control point between the on-curve points
            q = Points();
            q.add(12, 0, 0);
            q.add(13, 500, 0);
            q.add(14, 1000, 500);
            q.add(13, 500, 1000);
            q.add(13, 0, 0);
        }
        std::unique_ptr<O> o(q.make(kind));
        std::string log;
        const QImage img = paint(t0, QTransform(), [&](QPainter &pa, QZYNCharTrans &t) {
            t.markSize = 2;
            pa.setPen(QPen(Qt::black, 1));
            log = velmotest::captureOut([&] { o->drawMarkers(&pa, t, settings); });
        });
        EXPECT_EQ(log, "");
        saveShot(img, kind == Bezier ? "outline_be_marks" : "outline_qq_marks");
        // view x = 20 + 0.2 gx, y = 250 - 0.2 gy
        if (kind == Bezier) {
            EXPECT_EQ(img.pixel(170, 250), control) << "on-curve to first control";
            EXPECT_EQ(img.pixel(170, 50), control) << "second control to on-curve";
            EXPECT_EQ(img.pixel(220, 150), White) << "no line between the controls";
            EXPECT_EQ(img.pixel(220, 250), control); // the control point's square
        } else {
            EXPECT_EQ(img.pixel(170, 200), White) << "no control lines";
            EXPECT_EQ(img.pixel(220, 150), control);
        }
        EXPECT_EQ(img.pixel(120 - 2, 250), anchor); // the anchor square's left side
    }
    // an unknown label is reported with the glyph number
    Points bad = p;
    bad.k[2] = 9;
    std::unique_ptr<O> o(bad.make(Bezier));
    rwb_copy_zynnum(o->buffer(), 31);
    std::string log;
    paint(t0, QTransform(), [&](QPainter &pa, QZYNCharTrans &t) {
        log = velmotest::captureOut([&] { o->drawMarkers(&pa, t, settings); });
    });
    EXPECT_EQ(log, "[WARNING] invalid point type 9 in glyph 31.\n");
    // nothing without a valid transform
    QZYNCharTrans invalid = t0;
    invalid.glyphSizeX = 0;
    const QImage nothing = paint(invalid, QTransform(), [&](QPainter &pa, QZYNCharTrans &t) {
        t.markSize = 2;
        std::unique_ptr<O>(p.make(Bezier))->drawMarkers(&pa, t, settings);
    });
    EXPECT_EQ(countColour(nothing, White), 300 * 300);
}

TEST(OutlinePaint, SelectionMarksAndPathElements)
{
    const QColor selection(255, 192, 0);
    for (int kind : Kinds) {
        std::unique_ptr<O> o = ringOutline(kind);
        QZYNOutlineSelection s;
        s.select(2, 2);
        s.select(500, 600); // beyond the points: skipped
        const QImage pts = paint(glyphTrans(0.2), QTransform(), [&](QPainter &p, QZYNCharTrans &t) {
            t.markSize = 2;
            p.setPen(Qt::NoPen);
            p.setBrush(selection);
            o->drawSelection(s, &p, t);
        });
        // point 2 (1100, 0) at view (240, 250): a square of side 4m
        EXPECT_EQ(box(pts, selection.rgb()), QRect(236, 246, 8, 8)) << kind;
        s.mode = QZYNOutlineSelection::SelContour;
        const QImage contour = paint(glyphTrans(0.2), QTransform(), [&](QPainter &p, QZYNCharTrans &t) {
            p.setPen(QPen(selection, 1));
            p.setBrush(Qt::NoBrush);
            o->drawSelection(s, &p, t);
        });
        // the outer square's edges, not the counter
        EXPECT_EQ(contour.pixel(140, 250), selection.rgb()) << kind;
        EXPECT_EQ(contour.pixel(240, 150), selection.rgb()) << kind;
        EXPECT_EQ(contour.pixel(140, 200), White) << kind;
        EXPECT_EQ(contour.pixel(90, 150), White) << kind;
    }
    // element marks: lines and curves in their colours (the closing line
    // to the start covers the move's mark)
    Points c;
    c.add(12, 0, 0);
    c.add(13, 1000, 0);
    c.add(14, 1000, 500);
    c.add(14, 500, 1000);
    c.add(13, 0, 1000);
    c.add(13, 0, 0);
    std::unique_ptr<O> o(c.make(Bezier));
    QZYNOutlinePath path;
    const QImage img = paint(glyphTrans(0.2), QTransform(), [&](QPainter &p, QZYNCharTrans &t) {
        t.markSize = 3;
        o->getOutlinePath(path, t);
        path.drawElements(&p, t);
    });
    EXPECT_EQ(img.pixel(220, 250 - 3), QColor(Qt::gray).rgb());    // line to (1000, 0)
    EXPECT_EQ(img.pixel(220 - 3, 150), QColor(Qt::red).rgb());     // curve to: its first control
    EXPECT_EQ(img.pixel(120 - 3, 50), QColor(Qt::magenta).rgb());  // curve data: the second control
    EXPECT_EQ(img.pixel(20 + 3, 50), QColor(Qt::magenta).rgb());   // and the end point
    EXPECT_EQ(img.pixel(20 + 3, 250), QColor(Qt::gray).rgb());     // the closing line at the start
    EXPECT_EQ(countColour(img, qRgb(0, 0, 0)), 0);
    QZYNOutlinePath empty;
    const QImage blank = paint(glyphTrans(0.2), QTransform(), [&](QPainter &p, QZYNCharTrans &t) {
        empty.drawElements(&p, t);
    });
    EXPECT_EQ(countColour(blank, White), 300 * 300);
}

TEST(OutlinePaint, ARealGlyphWithPointsControlLinesAndSelection)
{
    const std::string path = velmotest::fontPath("FreeSerif.otf");
    QZYNffOTF f(QString::fromStdString(path), 0);
    const unsigned gid = unsigned(std::atoi(velmotest::fontToolsEval(path, "f.getGlyphID('g')").c_str()));
    QZYNOutline *raw = nullptr;
    velmotest::captureOut([&] { raw = f.loadOutline(0, ZYNGlyphIndex(gid), 0, 0, 1.0, 1.0, 0); });
    std::unique_ptr<O> o(raw);
    ASSERT_NE(o, nullptr);
    const QZYNCharSettings settings;
    const QColor selection = settings.color(QZYNCharSettings::ColSelection);
    EXPECT_EQ(selection, QColor(255, 192, 0));
    QZYNOutlineSelection s;
    s.select(3, 8);
    QZYNCharTrans t;
    t.viewSizeX = 400;
    t.glyphSizeX = 1000;
    t.viewSizeY = -400;
    t.glyphSizeY = 1000;
    t.viewOriginX = 50;
    t.viewOriginY = 320;
    t.updateCoordinateDirections();
    const QImage img = paint(t, QTransform(), [&](QPainter &p, QZYNCharTrans &tr) {
        QZYNOutlinePath op;
        o->getOutlinePath(op, tr);
        op.draw(&p, QPen(settings.color(QZYNCharSettings::ColOutline), 0), QBrush(QColor(230, 230, 230)));
        p.setPen(QPen(Qt::black, 1));
        o->drawMarkers(&p, tr, settings);
        p.setPen(Qt::NoPen);
        p.setBrush(selection);
        o->drawSelection(s, &p, tr);
    }, 400, 450);
    saveShot(img, "outline_freeserif_g");
    for (int i = 3; i <= 8; ++i) {
        const QPointF v = t.map(o->buffer()->x[i], o->buffer()->y[i]);
        EXPECT_EQ(img.pixel(int(std::floor(v.x())), int(std::floor(v.y()))), selection.rgb()) << i;
    }
    EXPECT_GT(countColour(img, settings.color(QZYNCharSettings::ColPntControl).rgb()), 20);
}

} // namespace test_outlinepaint
} // namespace
