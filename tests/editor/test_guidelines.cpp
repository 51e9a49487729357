// Guide lines: the set and its deep copies, the change operations (entries
// compared by field, whatever their padding), the em square, the target box
// and the box crossings; the lines drawn as recorded by a paint engine and
// probed in renders: horizontal slots, vertical lines sheared by the italic
// angle, the em square and frame, the grid by count and by distance with
// spacings that are no loop counts, the grid's pixel runs against the line
// rasterizer, character lines of every kind; a PNG of a FreeSerif glyph with
// every kind, a grid and an italic frame.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>
#include <climits>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "outlinefonts.h"
#include "qzynchartrans.h"
#include "qzynguidelines.h"
#include "qzynoutline.h"
#include "qzynoutlinepath.h"
#include "recordingdevice.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_guidelines {

namespace {

// Glyph metrics of a 1000-unit font: the box with margin 0.5 runs from
// x -500 to 1500 and y -700 to 1300 (2000 units each way).
struct Metrics
{
    double body = 1000, baseline = 0, descender = -200, ascender = 800, xMin = 50, xMax = 600, originX = 0,
           advanceX = 700, yMin = -10, yMax = 700, topY = 800, bottomY = -200;
};

using DrawFn = void (QZYNGuideLines::*)(QPainter *, const QZYNCharTrans &, double, double, double, double, double,
                                        double, double, double, double, double, double, double) const;

void draw(const QZYNGuideLines &g, DrawFn f, QPainter *p, const QZYNCharTrans &t, const Metrics &m = Metrics())
{
    (g.*f)(p, t, m.body, m.baseline, m.descender, m.ascender, m.xMin, m.xMax, m.originX, m.advanceX, m.yMin, m.yMax,
           m.topY, m.bottomY);
}

// scale view units per glyph unit, y down; glyph (-500, 1300) lands on view
// (0.5, 0.5), so that whole glyph steps of 1/scale land on pixel centres.
QZYNCharTrans trans(double scale = 0.2)
{
    QZYNCharTrans t;
    t.viewSizeX = 1000 * scale;
    t.glyphSizeX = 1000;
    t.viewSizeY = -1000 * scale;
    t.glyphSizeY = 1000;
    t.viewOriginX = 500 * scale + 0.5;
    t.viewOriginY = 1300 * scale + 0.5;
    t.updateCoordinateDirections();
    return t;
}

// The lines one drawing operation hands to the painter, at a zoom.
std::vector<QLineF> record(const QZYNGuideLines &g, DrawFn f, const QZYNCharTrans &t, const Metrics &m = Metrics(),
                           const QTransform &zoom = QTransform(), int w = 401, int h = 401)
{
    velmotest::RecordingDevice dev(w, h);
    QPainter p(&dev);
    p.setWorldTransform(zoom);
    draw(g, f, &p, t, m);
    p.end();
    return dev.engine.lines;
}

QImage render(const QZYNGuideLines &g, DrawFn f, const QZYNCharTrans &t, const Metrics &m = Metrics())
{
    QImage img(401, 401, QImage::Format_RGB32);
    img.setDotsPerMeterX(3780);
    img.setDotsPerMeterY(3780);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(Qt::black, 0));
    draw(g, f, &p, t, m);
    p.end();
    return img;
}

bool ink(const QImage &img, int x, int y)
{
    return img.rect().contains(x, y) && img.pixel(x, y) == qRgb(0, 0, 0);
}

int rowInk(const QImage &img, int y)
{
    int n = 0;
    for (int x = 0; x < img.width(); ++x)
        n += ink(img, x, y);
    return n;
}

int columnInk(const QImage &img, int x)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        n += ink(img, x, y);
    return n;
}

void saveShot(const QImage &img, const char *name)
{
    QDir().mkpath(QStringLiteral(VELMO_TEST_SHOTS));
    img.save(QStringLiteral(VELMO_TEST_SHOTS) + "/" + name + ".png");
}

CharLine hline(float y)
{
    CharLine c;
    std::memset(&c, 0, sizeof c);
    c.type = UCGL_HORI;
    c.line.hori = y;
    return c;
}

CharLine diag(float x, float y, double w)
{
    CharLine c;
    std::memset(&c, 0, sizeof c);
    c.type = UCGL_DIAG;
    c.line.diag.x = x;
    c.line.diag.y = y;
    c.line.diag.w = w;
    return c;
}

CharLine para(float x0, float y0, float a0, float x1, float y1, float a1)
{
    CharLine c;
    std::memset(&c, 0, sizeof c);
    c.type = UCGL_PARA;
    c.line.para = {x0, y0, std::sin(a0), std::cos(a0), x1, y1, std::sin(a1), std::cos(a1)};
    return c;
}

CharLineList listOf(std::vector<CharLine> &v)
{
    return CharLineList{uint32_t(v.size()), v.data()};
}

} // namespace

TEST(GuideLines, ANewSetAndItsDeepCopies)
{
    QZYNGuideLines g;
    const ZynGuidelines &r = g.guidelines();
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(r.hlines.horlines[i], INT_MAX);
        EXPECT_EQ(r.vlines.lines[i], INT_MAX);
    }
    EXPECT_EQ(r.vlines.DispLsb, 1);
    EXPECT_EQ(r.vlines.DispRsb, 1);
    EXPECT_EQ(r.vlines.DispEmsquare, 0);
    EXPECT_EQ(r.vlines.FrameSize, 90);
    EXPECT_EQ(r.griddata.grid_method, 2);
    EXPECT_EQ(r.griddata.x_num, 10);
    EXPECT_EQ(r.griddata.origin_x, 1);
    EXPECT_EQ(r.clines.count, 0u);

    ASSERT_EQ(zynguidelines_addHCharLine(&g.guidelines(), 250), 0);
    ASSERT_EQ(zynguidelines_addDCharLine(&g.guidelines(), 0, 0, 100, 100), 0);
    g.guidelines().hlines.horlines[3] = 480;
    QZYNGuideLines copy(g);
    ASSERT_EQ(copy.guidelines().clines.count, 2u);
    EXPECT_NE(copy.guidelines().clines.entries, g.guidelines().clines.entries); // its own lines
    for (uint32_t i = 0; i < 2; ++i)
        EXPECT_EQ(CharLine_comp(&copy.guidelines().clines.entries[i], &g.guidelines().clines.entries[i]), 0);
    EXPECT_EQ(copy.guidelines().hlines.horlines[3], 480);
    copy.guidelines().clines.entries[0].line.hori = 999;
    EXPECT_EQ(g.guidelines().clines.entries[0].line.hori, 250);

    QZYNGuideLines assigned;
    ASSERT_EQ(zynguidelines_addVCharLine(&assigned.guidelines(), 7), 0);
    assigned = g;
    ASSERT_EQ(assigned.guidelines().clines.count, 2u);
    EXPECT_NE(assigned.guidelines().clines.entries, g.guidelines().clines.entries);
    EXPECT_EQ(assigned.guidelines().clines.entries[0].type, UCGL_HORI);
    assigned = assigned; // itself: nothing lost
    EXPECT_EQ(assigned.guidelines().clines.count, 2u);
}

TEST(GuideLines, ChangeOperationsReportRealChangesOnly)
{
    QZYNGuideLines g;
    HorLines h = g.guidelines().hlines;
    EXPECT_FALSE(g.changeHorLines(h)); // an unchanged record
    h.horlines[0] = 0;
    EXPECT_TRUE(g.changeHorLines(h));
    EXPECT_EQ(g.guidelines().hlines.horlines[0], 0);
    EXPECT_FALSE(g.changeHorLines(h));

    VertLines v = g.guidelines().vlines;
    EXPECT_FALSE(g.changeVertLines(v));
    v.ItalicAngle = 12;
    EXPECT_TRUE(g.changeVertLines(v));
    EXPECT_EQ(g.guidelines().vlines.ItalicAngle, 12.0f);

    grid_data grid = {1, 25, 50, 3, 4, 2, 1};
    g.setGridData(grid);
    EXPECT_EQ(std::memcmp(&g.guidelines().griddata, &grid, sizeof grid), 0);

    // Entries equal field by field but different in their padding bytes
    // (the diagonal line's double leaves four of them) are the same lines.
    std::vector<CharLine> a = {hline(100), diag(10, 20, 0.5)};
    EXPECT_TRUE(g.changeCharLines(listOf(a)));
    std::vector<CharLine> b(2);
    std::memset(b.data(), 0xA5, b.size() * sizeof(CharLine));
    b[0].type = UCGL_HORI;
    b[0].line.hori = 100;
    b[1].type = UCGL_DIAG;
    b[1].line.diag.x = 10;
    b[1].line.diag.y = 20;
    b[1].line.diag.w = 0.5;
    ASSERT_NE(std::memcmp(a.data(), b.data(), a.size() * sizeof(CharLine)), 0);
    EXPECT_FALSE(g.changeCharLines(listOf(b)));

    // The set keeps its own copy: the caller's list changes nothing in it.
    EXPECT_NE(g.guidelines().clines.entries, a.data());
    a[0].line.hori = 300;
    EXPECT_EQ(g.guidelines().clines.entries[0].line.hori, 100);

    struct Case {
        const char *what;
        std::vector<CharLine> lines;
        bool changed;
    } cases[] = {
        {"same", {hline(100), diag(10, 20, 0.5)}, false},
        {"angle", {hline(100), diag(10, 20, 0.25)}, true},
        {"type", {hline(100), hline(10)}, true},
        {"count", {hline(100)}, true},
        {"back", {hline(100), diag(10, 20, 0.5)}, true},
        {"empty", {}, true},
        {"empty again", {}, false},
    };
    for (Case &c : cases) {
        EXPECT_EQ(g.changeCharLines(listOf(c.lines)), c.changed) << c.what;
        ASSERT_EQ(g.guidelines().clines.count, c.lines.size()) << c.what;
        for (size_t i = 0; i < c.lines.size(); ++i)
            EXPECT_EQ(CharLine_comp(&g.guidelines().clines.entries[i], &c.lines[i]), 0) << c.what;
    }
}

TEST(GuideLines, EmSquareBoxAndCrossings)
{
    QZYNGuideLines g;
    EXPECT_DOUBLE_EQ(g.italicize(0, 10, 5, 100), 5);
    EXPECT_DOUBLE_EQ(g.italicize(M_PI / 4, 10, 5, 100), 95);
    EXPECT_DOUBLE_EQ(g.italicize(M_PI / 4, 10, 5, -10), -15);

    QZYNCharTrans t; // one view unit per glyph unit, y up
    t.updateCoordinateDirections();
    EXPECT_DOUBLE_EQ(g.targetUnitsPerEm(t, true, 2048), 2048);
    t.viewSizeX = 200;
    t.glyphSizeX = 1000;
    EXPECT_DOUBLE_EQ(g.targetUnitsPerEm(t, true, 1000), 200);
    g.guidelines().vlines.EmsquareSize = 500;
    EXPECT_DOUBLE_EQ(g.targetUnitsPerEm(t, true, 1000), 100);
    EXPECT_DOUBLE_EQ(g.targetUnitsPerEm(t, false, 1000), 200);
    t.glyphSizeX = 0;
    EXPECT_DOUBLE_EQ(g.targetUnitsPerEm(t, true, 1000), 0);

    const QZYNCharTrans u; // identity, y up
    struct Case {
        int size, offset, frame;
        bool useSquare, withFrame;
        double l, r, t, b;
    } cases[] = {
        {0, 0, 90, true, false, 30, 1030, 800, -200},       // the body, at the descender and the origin
        {1000, -200, 90, true, false, 30, 1030, 800, -200}, // 1000 units from y -200
        {600, 100, 90, true, false, 30, 630, 700, 100},
        {600, 100, 90, false, false, 30, 1030, 800, -200}, // the settings' square not asked for
        {0, 0, 90, true, true, 80, 980, 750, -150},        // inset by 5 % on every side
        {1000, 500, 50, true, true, 280, 780, 1250, 750},
        {0, 0, 100, true, true, 30, 1030, 800, -200},
    };
    for (const Case &c : cases) {
        QZYNGuideLines s;
        s.guidelines().vlines.EmsquareSize = c.size;
        s.guidelines().vlines.EmsquareOffsetY = c.offset;
        s.guidelines().vlines.FrameSize = c.frame;
        double l, r, tp, b;
        s.targetEmSquare(u, c.useSquare, c.withFrame, 1000, -200, 30, l, r, tp, b);
        EXPECT_DOUBLE_EQ(l, c.l) << c.size << " " << c.frame;
        EXPECT_DOUBLE_EQ(r, c.r) << c.size << " " << c.frame;
        EXPECT_DOUBLE_EQ(tp, c.t) << c.size << " " << c.frame;
        EXPECT_DOUBLE_EQ(b, c.b) << c.size << " " << c.frame;
    }

    // The box: the glyph, its advance, its em and its vertical metrics, half
    // an em beyond, mapped into the view (y down here).
    const QZYNCharTrans v = trans();
    double l, r, tp, b;
    const Metrics m;
    g.targetBoundingBox(v, 0.5, m.body, m.descender, m.ascender, m.xMin, m.xMax, m.originX, m.advanceX, m.yMin,
                        m.yMax, m.topY, m.bottomY, l, r, tp, b);
    EXPECT_DOUBLE_EQ(l, 0.5);
    EXPECT_DOUBLE_EQ(r, 400.5);
    EXPECT_DOUBLE_EQ(tp, 0.5);
    EXPECT_DOUBLE_EQ(b, 400.5);
    g.targetBoundingBox(u, 0, 1000, -200, 800, -50, 1200, 0, 1100, -300, 900, 950, -250, l, r, tp, b);
    EXPECT_DOUBLE_EQ(l, -50);
    EXPECT_DOUBLE_EQ(r, 1200);
    EXPECT_DOUBLE_EQ(tp, 950);
    EXPECT_DOUBLE_EQ(b, -300);

    struct Cross {
        double px, py, angle;
        int n;
        double x0, y0, x1, y1;
    } crossings[] = {
        {50, 50, 0, 2, 0, 50, 100, 50},               // horizontal: left, right
        {50, 50, M_PI / 4, 2, 0, 0, 100, 100},        // through two corners: the low and high edges
        {20, 50, M_PI / 2, 2, 20, 0, 20, 100},        // vertical: low, high
        {50, 50, std::atan(0.25), 2, 0, 37.5, 100, 62.5},
        {0, 200, 0, 0, 0, 0, 0, 0},                   // outside
        {50, 90, M_PI / 4, 2, 0, 40, 60, 100},        // high edge first found, then the left edge
    };
    for (const Cross &c : crossings) {
        double xs[2] = {-1, -1}, ys[2] = {-1, -1};
        ASSERT_EQ(g.BBoxIntersections(0, 100, 100, 0, c.px, c.py, c.angle, xs, ys), c.n) << c.angle;
        if (c.n == 2) {
            // The order: edges y = yLow, y = yHigh, then x = left, x = right.
            const bool swapped = std::fabs(xs[0] - c.x0) > 1e-9 || std::fabs(ys[0] - c.y0) > 1e-9;
            const int i0 = swapped ? 1 : 0;
            EXPECT_NEAR(xs[i0], c.x0, 1e-9) << c.angle;
            EXPECT_NEAR(ys[i0], c.y0, 1e-9) << c.angle;
            EXPECT_NEAR(xs[1 - i0], c.x1, 1e-9) << c.angle;
            EXPECT_NEAR(ys[1 - i0], c.y1, 1e-9) << c.angle;
        }
    }
    double xs[2], ys[2];
    ASSERT_EQ(g.BBoxIntersections(0, 100, 100, 0, 50, 90, M_PI / 4, xs, ys), 2);
    EXPECT_NEAR(ys[0], 100, 1e-9); // y = yHigh before x = left
    EXPECT_NEAR(xs[1], 0, 1e-9);
}

TEST(GuideLines, HorizontalAndVerticalLines)
{
    QZYNGuideLines g;
    const QZYNCharTrans t = trans();
    HorLines h = g.guidelines().hlines;
    h.horlines[0] = 0;   // drawn like any value
    h.horlines[2] = 500; // view y 160.5
    h.horlines[5] = -200;
    EXPECT_TRUE(g.changeHorLines(h));
    QImage img = render(g, &QZYNGuideLines::drawHori, t);
    for (int y = 0; y < img.height(); ++y) {
        const bool line = y == 260 || y == 160 || y == 300;
        EXPECT_EQ(rowInk(img, y), line ? 401 : 0) << y; // the box's width, nothing for the empty slots
    }

    // Vertical lines at the metrics, upright without an italic angle.
    VertLines v = g.guidelines().vlines;
    v.DispXmin = v.DispXmax = v.DispCenter = v.DispCenterWidth = 1;
    v.lines[1] = 250;
    g.changeVertLines(v);
    std::vector<QLineF> lines = record(g, &QZYNGuideLines::drawVert, t);
    const double xs[] = {100.5, 240.5, 110.5, 220.5, 165.5, 170.5, 150.5}; // lsb, rsb, xMin, xMax, centres, free
    ASSERT_EQ(lines.size(), 7u);
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_DOUBLE_EQ(lines[i].x1(), xs[i]) << i;
        EXPECT_DOUBLE_EQ(lines[i].x2(), xs[i]) << i;
        EXPECT_DOUBLE_EQ(lines[i].y1(), 400.5) << i; // box bottom to top
        EXPECT_DOUBLE_EQ(lines[i].y2(), 0.5) << i;
    }

    // Italic 12 degrees: each end moves by tan(12) times its view distance
    // from the baseline (view y 260.5).
    v.ItalicAngle = 12;
    g.changeVertLines(v);
    lines = record(g, &QZYNGuideLines::drawVert, t);
    ASSERT_EQ(lines.size(), 7u);
    const double tn = std::tan(12 * M_PI / 180);
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_NEAR(lines[i].x1(), xs[i] + tn * (400.5 - 260.5), 1e-9) << i;
        EXPECT_NEAR(lines[i].x2(), xs[i] + tn * (0.5 - 260.5), 1e-9) << i;
    }

    // The em square and the frame: four sheared edges each.
    v = g.guidelines().vlines;
    v.DispLsb = v.DispRsb = v.DispXmin = v.DispXmax = v.DispCenter = v.DispCenterWidth = 0;
    v.lines[1] = INT_MAX;
    v.DispEmsquare = v.DispFrame = 1;
    v.ItalicAngle = 0;
    g.changeVertLines(v);
    lines = record(g, &QZYNGuideLines::drawVert, t);
    ASSERT_EQ(lines.size(), 8u);
    // Square: x 0 .. 1000, y -200 .. 800 (view 100.5 .. 300.5, 300.5 .. 100.5).
    const QLineF square[] = {{100.5, 300.5, 100.5, 100.5}, {100.5, 100.5, 300.5, 100.5},
                             {300.5, 100.5, 300.5, 300.5}, {300.5, 300.5, 100.5, 300.5}};
    const QLineF frame[] = {{110.5, 290.5, 110.5, 110.5}, {110.5, 110.5, 290.5, 110.5},
                            {290.5, 110.5, 290.5, 290.5}, {290.5, 290.5, 110.5, 290.5}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(lines[i], square[i]) << i;
        EXPECT_EQ(lines[4 + i], frame[i]) << i;
    }
    v.EmsquareSize = 1000;
    v.EmsquareOffsetY = -500;
    v.ItalicAngle = 12;
    g.changeVertLines(v);
    lines = record(g, &QZYNGuideLines::drawVert, t);
    ASSERT_EQ(lines.size(), 8u);
    // Bottom-left corner at glyph (0, -500), view (100.5, 360.5), moved by
    // tan(12) times 100 view units below the baseline.
    EXPECT_NEAR(lines[0].x1(), 100.5 + tn * 100, 1e-9);
    EXPECT_NEAR(lines[0].y1(), 360.5, 1e-9);
    EXPECT_NEAR(lines[0].x2(), 100.5 + tn * (160.5 - 260.5), 1e-9);
    EXPECT_NEAR(lines[0].y2(), 160.5, 1e-9);

    // Nothing without a painter or with a transform that is not valid.
    QZYNCharTrans bad = t;
    bad.glyphSizeY = 0;
    EXPECT_TRUE(record(g, &QZYNGuideLines::drawVert, bad).empty());
    EXPECT_TRUE(record(g, &QZYNGuideLines::drawHori, bad).empty());
    draw(g, &QZYNGuideLines::drawVert, nullptr, t);
}

TEST(GuideLines, GridByCountAndDistance)
{
    const QZYNCharTrans t = trans();
    auto gridLines = [&](const grid_data &d, const Metrics &m = Metrics(), const QTransform &zoom = QTransform(),
                         int w = 401, int h = 401) {
        QZYNGuideLines g;
        g.setGridData(d);
        return record(g, &QZYNGuideLines::drawGrid, t, m, zoom, w, h);
    };
    auto split = [](const std::vector<QLineF> &lines, std::vector<double> &ys, std::vector<double> &xs) {
        ys.clear();
        xs.clear();
        bool vertical = false;
        for (const QLineF &l : lines) {
            if (l.y1() == l.y2()) {
                EXPECT_FALSE(vertical) << "horizontal lines come first";
                ys.push_back(l.y1());
            } else {
                EXPECT_EQ(l.x1(), l.x2());
                vertical = true;
                xs.push_back(l.x1());
            }
        }
    };
    std::vector<double> ys, xs;

    // By count 10 x 10 on 1000 units: every 100 units from the origin over
    // the whole box (2000 units: 21 lines each way).
    split(gridLines({2, 0, 0, 10, 10, 1, 0}), ys, xs);
    ASSERT_EQ(ys.size(), 21u);
    ASSERT_EQ(xs.size(), 21u);
    for (int i = 0; i < 21; ++i) {
        EXPECT_NEAR(ys[i], 0.5 + 20 * i, 1e-9);
        EXPECT_NEAR(xs[i], 0.5 + 20 * i, 1e-9);
    }
    // The lines span the box: y lines from left to right, x lines top to bottom.
    const std::vector<QLineF> all = gridLines({2, 0, 0, 10, 10, 1, 0});
    EXPECT_EQ(all.front(), QLineF(0.5, 0.5, 400.5, 0.5));
    EXPECT_EQ(all.back(), QLineF(400.5, 0.5, 400.5, 400.5));

    // Inside the em square only (x 0 .. 1000, y -200 .. 800): 11 lines each way.
    split(gridLines({2, 0, 0, 10, 10, 1, 1}), ys, xs);
    ASSERT_EQ(ys.size(), 11u);
    ASSERT_EQ(xs.size(), 11u);
    EXPECT_NEAR(xs.front(), 100.5, 1e-9);
    EXPECT_NEAR(xs.back(), 300.5, 1e-9);
    EXPECT_NEAR(ys.front(), 100.5, 1e-9);
    EXPECT_NEAR(ys.back(), 300.5, 1e-9);

    // From xMin (50) by distance 300 x 250.
    split(gridLines({1, 300, 250, 0, 0, 2, 0}), ys, xs);
    ASSERT_FALSE(xs.empty());
    for (double x : xs)
        EXPECT_NEAR(std::remainder(x - 110.5, 60), 0, 1e-9) << x;
    EXPECT_EQ(xs.size(), 6u); // -250, 50, ..., 1250 (-550 and 1550 are outside)
    for (double y : ys)
        EXPECT_NEAR(std::remainder(y - 260.5, 50), 0, 1e-9) << y;
    EXPECT_EQ(ys.size(), 8u); // -500 .. 1250

    // Spacings that are zero, negative or no count: the single line
    // through the origin (view 100.5, 260.5).
    const grid_data single[] = {{1, 0, 0, 0, 0, 1, 0},     {1, -5, -100, 0, 0, 1, 0},
                                {1, INT_MIN, INT_MIN, 0, 0, 1, 0}, {2, 0, 0, 0, 0, 1, 0},
                                {2, 0, 0, -3, INT_MIN, 1, 0}};
    for (const grid_data &d : single) {
        split(gridLines(d), ys, xs);
        ASSERT_EQ(ys.size(), 1u) << d.grid_method << " " << d.x_dist << " " << d.x_num;
        ASSERT_EQ(xs.size(), 1u);
        EXPECT_DOUBLE_EQ(ys[0], 260.5);
        EXPECT_DOUBLE_EQ(xs[0], 100.5);
    }
    Metrics zeroBody;
    zeroBody.body = 0;
    split(gridLines({2, 0, 0, 10, 10, 1, 0}, zeroBody), ys, xs);
    EXPECT_EQ(xs.size(), 1u);

    // Spacings below a device pixel draw every k-th line, k the least with
    // k spacings at least a pixel, and only where the device shows them:
    // distance 3 units at 0.2 pixels a unit is 0.6 pixels, k = 2.
    split(gridLines({1, 3, 3, 0, 0, 1, 0}), ys, xs);
    ASSERT_GT(xs.size(), 300u);
    ASSERT_LE(xs.size(), 401u);
    for (size_t i = 1; i < xs.size(); ++i)
        EXPECT_NEAR(xs[i] - xs[i - 1], 1.2, 1e-9);
    for (double x : xs)
        EXPECT_NEAR(std::remainder(x - 100.5, 1.2), 0, 1e-9);
    // Counts of 2^31 - 1 are spacings, never loop counts: at most one line
    // per device pixel, whatever the zoom.
    for (const QTransform &zoom : {QTransform(), QTransform::fromScale(0.01, 0.01), QTransform::fromScale(50, 50)}) {
        split(gridLines({2, 0, 0, INT_MAX, INT_MAX, 1, 0}, Metrics(), zoom), ys, xs);
        EXPECT_LE(xs.size(), 402u);
        EXPECT_LE(ys.size(), 402u);
        EXPECT_GE(xs.size(), 1u);
        split(gridLines({1, 1, 1, 0, 0, 1, 0}, Metrics(), zoom), ys, xs);
        EXPECT_LE(xs.size(), 402u);
        for (size_t i = 1; i < xs.size(); ++i) {
            const double d = (xs[i] - xs[i - 1]) * zoom.m11(); // in device pixels
            EXPECT_GE(d, 1 - 1e-9);
            EXPECT_LT(d, 1 + 0.2 * zoom.m11() + 1e-9); // the least k
        }
    }
    // Zoomed in 50 times, the one-unit grid (10 pixels apart) is not thinned,
    // and only the shown part of the box is walked.
    split(gridLines({1, 1, 1, 0, 0, 1, 0}, Metrics(), QTransform::fromScale(50, 50)), ys, xs);
    ASSERT_GE(xs.size(), 35u);
    EXPECT_NEAR(xs[1] - xs[0], 0.2, 1e-9);

    // Rendered: by count 10 x 10, full columns and rows every 20 pixels.
    QZYNGuideLines g;
    g.setGridData({2, 0, 0, 10, 10, 1, 0});
    const QImage img = render(g, &QZYNGuideLines::drawGrid, t);
    for (int x = 0; x <= 400; ++x)
        EXPECT_EQ(columnInk(img, x), x % 20 == 0 ? 401 : 21) << x;
}

// A grid painted on a 32-bit image or a widget is laid out in pixel runs,
// not handed to the line rasterizer line by line: the pixels are exactly
// those of the rasterizer drawing the recorded lines, over a background of
// every shade (blending shows there), for thin pens of every cap, colours
// translucent and opaque, fine grids of one line per device pixel, coarse
// ones and grids by count, views scaled, mirrored and shifted by fractions
// of a pixel, and lines running out of the image.
namespace {

class GridWidget : public QWidget
{
public:
    const QZYNGuideLines *grid = nullptr;
    const std::vector<QLineF> *lines = nullptr;
    QZYNCharTrans t;
    QPen pen;
    QTransform zoom;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setPen(pen);
        p.setWorldTransform(zoom);
        if (grid)
            draw(*grid, &QZYNGuideLines::drawGrid, &p, t);
        else if (lines)
            p.drawLines(lines->data(), int(lines->size()));
    }
};

QImage shades(int w, int h, QImage::Format format)
{
    QImage img(w, h, format);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, qRgb((x * 7) & 255, (y * 5) & 255, ((x + y) * 3) & 255));
    return img;
}

} // namespace

TEST(GuideLines, GridInPixelRunsAsTheLineRasterizerDrawsIt)
{
    const grid_data grids[] = {{1, 1, 1, 10, 10, 1, 0}, {1, 7, 13, 10, 10, 2, 0}, {2, 0, 0, 10, 10, 1, 0},
                               {2, 0, 0, 33, 17, 2, 1}};
    const double scales[] = {0.2, 0.37, 1.3};
    const QTransform zooms[] = {QTransform(), QTransform(1.5, 0, 0, 1.5, -40.25, 3.6),
                                QTransform(-1, 0, 0, 1, 400, 0), QTransform::fromTranslate(0.3, -0.7)};
    const QColor colours[] = {QColor(0, 0, 255, 32), QColor(255, 192, 0, 60), QColor(20, 160, 40)};
    const Qt::PenCapStyle caps[] = {Qt::SquareCap, Qt::FlatCap, Qt::RoundCap};
    int cases = 0, differing = 0;
    for (QImage::Format format : {QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB32})
        for (const grid_data &d : grids)
            for (double scale : scales)
                for (size_t z = 0; z < sizeof zooms / sizeof *zooms; ++z) {
                    QZYNGuideLines g;
                    g.setGridData(d);
                    const QZYNCharTrans t = trans(scale);
                    const std::vector<QLineF> lines = record(g, &QZYNGuideLines::drawGrid, t, Metrics(), zooms[z], 301, 233);
                    const QColor &colour = colours[cases % 3];
                    QPen pen(colour, cases % 4 == 3 ? 1 : 0, Qt::SolidLine, caps[cases % 3]);
                    pen.setCosmetic(true);
                    QImage want = shades(301, 233, format), got = want;
                    {
                        QPainter p(&want);
                        p.setPen(pen);
                        p.setWorldTransform(zooms[z]);
                        p.drawLines(lines.data(), int(lines.size()));
                    }
                    {
                        QPainter p(&got);
                        p.setPen(pen);
                        p.setWorldTransform(zooms[z]);
                        draw(g, &QZYNGuideLines::drawGrid, &p, t);
                    }
                    ++cases;
                    if (got != want && ++differing <= 3)
                        ADD_FAILURE() << "format " << format << ", grid " << d.grid_method << " " << d.x_dist << " "
                                      << d.x_num << ", scale " << scale << ", zoom " << z;
                }
    EXPECT_EQ(differing, 0) << cases;

    // A widget painted into an image at an offset: its painter reaches the
    // image shifted by whole pixels.
    QZYNGuideLines g;
    g.setGridData({1, 3, 3, 10, 10, 1, 0});
    GridWidget w;
    w.resize(260, 200);
    w.t = trans(0.37);
    w.pen = QPen(QColor(200, 0, 90, 77), 0);
    w.zoom = QTransform(1.25, 0, 0, 1.25, 0.4, -9.3);
    const std::vector<QLineF> lines = record(g, &QZYNGuideLines::drawGrid, w.t, Metrics(), w.zoom, 260, 200);
    QImage want = shades(301, 233, QImage::Format_ARGB32_Premultiplied), got = want;
    w.lines = &lines;
    w.render(&want, QPoint(17, 11), QRegion(), QWidget::DrawChildren);
    w.lines = nullptr;
    w.grid = &g;
    w.render(&got, QPoint(17, 11), QRegion(), QWidget::DrawChildren);
    EXPECT_TRUE(got == want);
    EXPECT_NE(want, shades(301, 233, QImage::Format_ARGB32_Premultiplied));
}

TEST(GuideLines, CharacterLinesOfEveryKind)
{
    const QZYNCharTrans t = trans();
    QZYNGuideLines g;
    std::vector<CharLine> lines = {hline(500)};
    CharLine vert;
    std::memset(&vert, 0, sizeof vert);
    vert.type = UCGL_VERT;
    vert.line.vert = 250;
    lines.push_back(vert);
    CharLine other;
    std::memset(&other, 0, sizeof other);
    other.type = 16; // ignored
    lines.push_back(other);
    g.changeCharLines(listOf(lines));
    Metrics m;
    m.originX = 100; // x of the vertical line 350, view 170.5
    std::vector<QLineF> rec = record(g, &QZYNGuideLines::drawCharLines, t, m);
    ASSERT_EQ(rec.size(), 2u);
    // The box of these metrics: x -450 .. 1600 (view 10.5 .. 420.5).
    EXPECT_EQ(rec[0], QLineF(10.5, 160.5, 420.5, 160.5)); // absolute y
    EXPECT_EQ(rec[1], QLineF(170.5, 0.5, 170.5, 400.5));  // from the origin

    // Diagonal lines follow their glyph-space direction and meet whichever
    // box edges they cross.
    struct Diag {
        double w;
        double scaleY; // view y per glyph y, in units of the x scale
    } diags[] = {{M_PI / 6, 1}, {-M_PI / 6, 1}, {80 * M_PI / 180, 1}, {M_PI / 6, 2}, {M_PI / 2, 1}, {0, 1}};
    for (const Diag &d : diags) {
        QZYNCharTrans td = t;
        td.viewSizeY = t.viewSizeY * d.scaleY;
        td.viewOriginY = 260.5; // baseline stays
        std::vector<CharLine> one = {diag(400, 100, d.w)};
        QZYNGuideLines gd;
        gd.changeCharLines(listOf(one));
        rec = record(gd, &QZYNGuideLines::drawCharLines, td);
        ASSERT_EQ(rec.size(), 1u) << d.w;
        const QLineF &l = rec[0];
        // Along the glyph direction: glyph points of the drawn line.
        double gx1, gy1, gx2, gy2;
        ASSERT_TRUE(td.TransformToCHA(l.x1(), l.y1(), &gx1, &gy1));
        ASSERT_TRUE(td.TransformToCHA(l.x2(), l.y2(), &gx2, &gy2));
        const double cross = (gx2 - gx1) * std::sin(d.w) - (gy2 - gy1) * std::cos(d.w);
        EXPECT_NEAR(cross / std::hypot(gx2 - gx1, gy2 - gy1), 0, 1e-9) << d.w;
        const double through = (400 - gx1) * std::sin(d.w) - (100 - gy1) * std::cos(d.w);
        EXPECT_NEAR(through, 0, 1e-6) << d.w; // through the stored point
        // Both ends on the box's edges.
        double bl, br, bt, bb;
        gd.targetBoundingBox(td, 0.5, 1000, -200, 800, 50, 600, 0, 700, -10, 700, 800, -200, bl, br, bt, bb);
        for (const QPointF &p : {l.p1(), l.p2()}) {
            const bool onEdge = std::fabs(p.x() - bl) < 1e-9 || std::fabs(p.x() - br) < 1e-9 ||
                                std::fabs(p.y() - bt) < 1e-9 || std::fabs(p.y() - bb) < 1e-9;
            EXPECT_TRUE(onEdge) << d.w << " " << p.x() << " " << p.y();
            EXPECT_GE(p.x(), std::min(bl, br) - 1e-9);
            EXPECT_LE(p.x(), std::max(bl, br) + 1e-9);
            EXPECT_GE(p.y(), std::min(bt, bb) - 1e-9);
            EXPECT_LE(p.y(), std::max(bt, bb) + 1e-9);
        }
    }
    // The shallow line meets the left and right edges, the steep one the top
    // and bottom.
    {
        std::vector<CharLine> two = {diag(400, 100, M_PI / 6), diag(400, 100, 80 * M_PI / 180)};
        QZYNGuideLines gd;
        gd.changeCharLines(listOf(two));
        rec = record(gd, &QZYNGuideLines::drawCharLines, t);
        ASSERT_EQ(rec.size(), 2u);
        EXPECT_DOUBLE_EQ(std::min(rec[0].x1(), rec[0].x2()), 0.5);
        EXPECT_DOUBLE_EQ(std::max(rec[0].x1(), rec[0].x2()), 400.5);
        EXPECT_DOUBLE_EQ(std::min(rec[1].y1(), rec[1].y2()), 0.5);
        EXPECT_DOUBLE_EQ(std::max(rec[1].y1(), rec[1].y2()), 400.5);
        // Rising to the right in glyph space: up on the screen.
        const QLineF &l = rec[0].x1() < rec[0].x2() ? rec[0] : QLineF(rec[0].p2(), rec[0].p1());
        EXPECT_LT(l.y2(), l.y1());
    }

    // A parabolic line: 142 segments from t = -3 to about 4.05, the first of
    // zero length, through both defining points; parallel tangents give none.
    {
        std::vector<CharLine> p = {para(100, 0, float(M_PI / 4), 500, 0, float(-M_PI / 4))};
        QZYNGuideLines gp;
        gp.changeCharLines(listOf(p));
        rec = record(gp, &QZYNGuideLines::drawCharLines, t, m);
        ASSERT_EQ(rec.size(), 142u);
        EXPECT_LT(rec[0].length(), 1e-4);
        for (size_t i = 1; i < rec.size(); ++i)
            EXPECT_EQ(rec[i].p1(), rec[i - 1].p2());
        auto nearest = [&](double gx, double gy) {
            const QPointF v = t.map(gx, gy);
            double best = 1e300;
            for (const QLineF &l : rec)
                best = std::min(best, QLineF(l.p1(), v).length());
            return best;
        };
        EXPECT_LT(nearest(200, 0), 0.01); // x shifted by the origin
        EXPECT_LT(nearest(600, 0), 0.01);
        EXPECT_LT(nearest(400, 100), 0.01); // the apex, t = 0.5
        std::vector<CharLine> flat = {para(100, 0, 0, 500, 100, 0)};
        gp.changeCharLines(listOf(flat));
        EXPECT_TRUE(record(gp, &QZYNGuideLines::drawCharLines, t, m).empty());
    }
}

TEST(GuideLines, PictureOfEveryKindWithGridAndItalicFrame)
{
    const std::vector<velmotest::FontGlyph> glyphs = velmotest::freeSerifGlyphs();
    ASSERT_GT(glyphs.size(), 40u);
    const velmotest::FontGlyph &a = glyphs[36]; // a capital letter
    std::unique_ptr<QZYNOutline> o(new QZYNBezierOutline(int(a.k.size()), a.x.data(), a.y.data(), a.k.data(),
                                                         nullptr, a.tw, a.lsb, 1000, 0, 1000));
    double xMin = 1e9, xMax = -1e9, yMin = 1e9, yMax = -1e9;
    for (size_t i = 0; i < a.x.size(); ++i) {
        xMin = std::min<double>(xMin, a.x[i]);
        xMax = std::max<double>(xMax, a.x[i]);
        yMin = std::min<double>(yMin, a.y[i]);
        yMax = std::max<double>(yMax, a.y[i]);
    }
    Metrics m;
    m.xMin = xMin;
    m.xMax = xMax;
    m.yMin = yMin;
    m.yMax = yMax;
    m.originX = xMin - a.lsb;
    m.advanceX = m.originX + a.tw;

    QZYNGuideLines g;
    HorLines h = g.guidelines().hlines;
    h.horlines[0] = 0;
    h.horlines[1] = 450;
    h.horlines[2] = 662;
    g.changeHorLines(h);
    VertLines v = g.guidelines().vlines;
    v.DispCenter = v.DispEmsquare = v.DispFrame = 1;
    v.ItalicAngle = 12;
    g.changeVertLines(v);
    g.setGridData({2, 0, 0, 10, 10, 1, 1});
    std::vector<CharLine> c = {hline(300), diag(100, 0, 1.2), para(0, 200, 0.6f, 600, 200, -0.6f)};
    c.push_back(hline(-100));
    c.back().type = UCGL_VERT;
    c.back().line.vert = 300;
    g.changeCharLines(listOf(c));

    const QZYNCharTrans t = trans();
    QImage img(401, 401, QImage::Format_RGB32);
    img.setDotsPerMeterX(3780);
    img.setDotsPerMeterY(3780);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    QZYNOutlinePath path;
    o->getOutlinePath(path, t);
    path.draw(&p, QPen(Qt::black, 0), QBrush(QColor(200, 200, 200)));
    const struct {
        DrawFn f;
        QColor c;
    } parts[] = {{&QZYNGuideLines::drawGrid, QColor(0, 0, 255, 60)},
                 {&QZYNGuideLines::drawHori, Qt::red},
                 {&QZYNGuideLines::drawVert, QColor(0, 160, 0)},
                 {&QZYNGuideLines::drawCharLines, Qt::magenta}};
    for (const auto &part : parts) {
        p.setPen(QPen(part.c, 0));
        draw(g, part.f, &p, t, m);
    }
    p.end();
    saveShot(img, "guidelines_every_kind");
    // The baseline (font line 0) in red across the box, the frame's green.
    EXPECT_EQ(img.pixel(5, 260), QColor(Qt::red).rgb());
    int green = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            green += img.pixel(x, y) == qRgb(0, 160, 0);
    EXPECT_GT(green, 1000);
}

} // namespace test_guidelines
} // namespace
