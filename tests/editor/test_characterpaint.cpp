// The character's painting, recorded on a 96-dpi paint device and on
// images: pens, brushes and text sizes of the draw roles (printer and
// screen), the message states with and without the figure, the selected
// glyph's fill, point and contour numbers, side-bearing ticks, the box
// and font lines, the info text, anchors, the stroked outline's warnings,
// the target outline, improver marks and the log level around a paint.
#include <gtest/gtest.h>

#include <QPrinter>
#include <QTemporaryDir>
#include <cmath>

#include "characterfixture.h"
#include "recordingdevice.h"
#include "qttesthelpers.h"
#include "qzynapplication.h"
#include "viewsapp.h"

VELMO_VIEWS_APPLICATION

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_characterpaint {

using namespace velmotest;
using namespace charactertest;
using Item = velmotest::Recording::Item;
using C = QZYNffCharacter;

namespace {

// The character placed in a 1000 x 1000 view, the em 1000 view units.
void place(C &c)
{
    c.transformFB1ToCharacter();
    c.transformFB1ToRectF(QRectF(0, 0, 1000, 1000), 0);
}

// Paints the character on a recording device; its items.
std::vector<Item> record(C &c)
{
    velmotest::RecordingDevice d(1000, 1000);
    {
        QPainter p(&d);
        captureOut([&] { c.DrawChar(&p, QPalette(), nullptr); });
    }
    return d.engine.items;
}

QColor colour(const C &c, int index)
{
    return c.settings.color(index);
}

std::vector<Item> texts(const std::vector<Item> &items)
{
    std::vector<Item> r;
    for (const Item &i : items)
        if (i.kind == Item::Text)
            r.push_back(i);
    return r;
}

std::vector<Item> ofColour(const std::vector<Item> &items, Item::Kind kind, const QColor &pen)
{
    std::vector<Item> r;
    for (const Item &i : items)
        if (i.kind == kind && i.pen.style() != Qt::NoPen && i.pen.color() == pen)
            r.push_back(i);
    return r;
}

} // namespace

TEST(CharacterPaint, ThinPensOnAPrinterAndOnTheScreen)
{
    C c;
    // 96 dpi at 100 %: a pixel is 0.75 point, the one-pixel cosmetic pen.
    QImage screen = canvas(50, 50);
    {
        QPainter p(&screen);
        c.trans.painter = &p;
        c.trans.updateLogSizes();
        EXPECT_DOUBLE_EQ(c.thinWidth(), 0);
        for (int r = 0; r <= 31; ++r) {
            const QPen &pen = c.getPen(C::DrawRole(r));
            const bool wide = r == C::RoleSelection || r == C::RoleInflection || r == C::RoleFlatCurve ||
                              r == C::RoleStem;
            EXPECT_DOUBLE_EQ(pen.widthF(), wide ? 2 * 96.0 / 72 : 0) << r;
            EXPECT_EQ(pen.capStyle(), r == C::RoleStem ? Qt::FlatCap : Qt::SquareCap) << r;
            EXPECT_EQ(pen.joinStyle(), Qt::BevelJoin);
            EXPECT_EQ(pen.style(), r >= C::RoleBaseline && r <= C::RoleWinLine ? Qt::DashLine : Qt::SolidLine) << r;
        }
        c.trans.painter = nullptr;
        c.trans.updateLogSizes();
    }
    // A printer at high resolution: every thin pen 0.3 point.
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("pens.pdf"));
    QPainter p(&printer);
    c.trans.painter = &p;
    c.trans.updateLogSizes();
    const double point = c.trans.logPerPointY;
    ASSERT_GT(point, 0);
    EXPECT_LT(c.trans.logPerPixelY / point, 0.3);
    EXPECT_DOUBLE_EQ(c.thinWidth(), 0.3 * point);
    EXPECT_DOUBLE_EQ(c.getPen(C::RoleOutline).widthF(), 0.3 * point);
    EXPECT_DOUBLE_EQ(c.getPen(C::RoleHint).widthF(), 0.3 * point);
    EXPECT_DOUBLE_EQ(c.getPen(C::RoleSelection).widthF(), 2 * point);
    c.trans.painter = nullptr;
    p.end();
}

TEST(CharacterPaint, ColoursOfTheRolesAndTheBlackFlag)
{
    C c;
    const int expected[31] = {0,  18, 15, 11, 11, 12, 13, 14, 10, 10, 1,  2,  17, 3,  4, 5,
                              6,  28, 29, 25, 25, 21, 22, 23, 24, 7,  7,  8,  9,  31, 19};
    for (int r = 0; r < 31; ++r)
        EXPECT_EQ(c.getPen(C::DrawRole(r)).color(), colour(c, expected[r])) << r;
    EXPECT_EQ(c.getPen(C::DrawRole(31)).color(), colour(c, 0));
    EXPECT_EQ(c.getPen(C::DrawRole(-1)).color(), colour(c, 0));
    c.messageState = 4;
    EXPECT_EQ(c.getPen(C::RoleMessage).color(), colour(c, QZYNCharSettings::ColErrorText));
    EXPECT_EQ(c.getBrush(C::RoleGlyph).color(), colour(c, QZYNCharSettings::ColErrorText));
    c.messageState = 2;
    EXPECT_EQ(c.getBrush(C::RoleGlyph).color(), colour(c, QZYNCharSettings::ColWarnText));
    c.messageState = 0;
    EXPECT_EQ(c.getBrush(C::RoleGlyph).color(), c.imagecolor());
    EXPECT_EQ(c.getBrush(C::RoleTarget).color(), colour(c, QZYNCharSettings::ColTrgImage));
    EXPECT_EQ(c.getBrush(C::RoleOutline).style(), Qt::NoBrush);
    // Black pens; the image colour stays for a shown glyph, message fills
    // turn black.
    c.changeImageColor(QColor(0, 0, 200));
    c.settings.setShowflags(c.settings.showflags() | C::ShowBlack);
    for (int r = 0; r < 31; ++r)
        EXPECT_EQ(c.getPen(C::DrawRole(r)).color(), QColor(Qt::black)) << r;
    EXPECT_EQ(c.getBrush(C::RoleGlyph).color(), QColor(0, 0, 200));
    c.messageState = 3;
    EXPECT_EQ(c.getBrush(C::RoleGlyph).color(), QColor(Qt::black));
    // A selected glyph cell: the highlighted-text brush whatever the colour.
    c.messageState = 0;
    c.stateFlags |= C::Selected;
    EXPECT_EQ(c.getBrush(C::RoleGlyph), QPalette().brush(QPalette::HighlightedText));
}

TEST(CharacterPaint, TextSizesFollowTheEmSize)
{
    C c;
    struct Case
    {
        double em;
        double info, point, contour;
    };
    const Case cases[] = {{40, 7, 6, 18},    {80, 7, 6, 18},     {440, 9.5, 7.5, 22.5},
                          {800, 12, 9, 27},  {2000, 12, 9, 27}};
    for (const Case &k : cases) {
        c.trans.logPerPointY = 1.5;
        c.trans.viewSizeY = -k.em * 1.5;
        EXPECT_DOUBLE_EQ(c.getFont(C::RoleInfoText).pointSizeF(), k.info) << k.em;
        EXPECT_DOUBLE_EQ(c.getFont(C::RoleMessage).pointSizeF(), k.info) << k.em;
        EXPECT_DOUBLE_EQ(c.getFont(C::RoleStem).pointSizeF(), k.info) << k.em;
        EXPECT_DOUBLE_EQ(c.getFont(C::RolePointNumber).pointSizeF(), k.point) << k.em;
        EXPECT_DOUBLE_EQ(c.getFont(C::RoleAnchorClass).pointSizeF(), k.point) << k.em;
        EXPECT_DOUBLE_EQ(c.getFont(C::RoleContourNumber).pointSizeF(), k.contour) << k.em;
        EXPECT_DOUBLE_EQ(c.getFont(C::RoleOutline).pointSizeF(), QFont().pointSizeF()) << k.em;
    }
}

TEST(CharacterPaint, MessagesWithAndWithoutTheFigure)
{
    FakeFont f;
    struct Case
    {
        unsigned glyph;
        bool metricsFail, figure, black;
        const char *text;
        int colourIndex;
    };
    const Case cases[] = {{700, false, false, false, "glyph 700 not in font", QZYNCharSettings::ColWarnText},
                          {3, true, false, false, "failed to load glyph 3", QZYNCharSettings::ColErrorText},
                          {C::NoIndex, false, true, false, "no glyph selected", QZYNCharSettings::ColWarnText},
                          {3, true, true, false, "failed to load glyph 3", QZYNCharSettings::ColErrorText},
                          {700, false, true, true, "glyph 700 not in font", -1}};
    for (const Case &k : cases) {
        f.metricsFail = k.metricsFail;
        C c;
        c.setFontInfo(&f, 0);
        c.setCharInfo(k.glyph);
        // A message colour of its own, so that it is told from the others.
        c.settings.setColor(QZYNCharSettings::ColWarnText, QColor(1, 2, 3));
        int show = c.settings.showflags() & ~(C::ShowMessageFigure | C::ShowBlack);
        if (k.figure)
            show |= C::ShowMessageFigure;
        if (k.black)
            show |= C::ShowBlack;
        c.settings.setShowflags(show);
        place(c);
        const QRectF box = c.CharBoxRect();
        const std::vector<Item> items = record(c);
        const std::vector<Item> t = texts(items);
        ASSERT_EQ(t.size(), 1u) << k.text;
        EXPECT_EQ(t[0].text, k.text);
        const QColor expected = k.colourIndex < 0 ? QColor(Qt::black) : colour(c, k.colourIndex);
        EXPECT_EQ(t[0].pen.color(), expected) << k.text;
        // Centred horizontally in the character box.
        EXPECT_NEAR(t[0].pos.x() + t[0].textWidth / 2, box.center().x(), 1.0) << k.text;
        // The figure sits in the box and the message under it at the bottom;
        // without the figure the message is in the middle.
        std::vector<Item> fills;
        for (const Item &i : items)
            if (i.kind == Item::Path && i.brush.style() == Qt::SolidPattern)
                fills.push_back(i);
        if (k.figure) {
            ASSERT_EQ(fills.size(), 1u) << k.text;
            EXPECT_EQ(fills[0].brush.color(), expected) << k.text;
            EXPECT_GT(t[0].pos.y(), box.bottom() - 40) << k.text;
            EXPECT_LE(t[0].pos.y(), box.bottom()) << k.text;
        } else {
            EXPECT_TRUE(fills.empty()) << k.text;
            EXPECT_NEAR(t[0].pos.y(), box.center().y(), 20) << k.text;
        }
    }
}

TEST(CharacterPaint, TheSelectedGlyphIsFilledWithTheHighlightedTextBrush)
{
    FakeFont f;
    C c;
    c.setFontInfo(&f, 0);
    c.setCharInfo(3);
    place(c);
    // The image colour, then selected: no image, so the outline is filled
    // without a pen even though ShowOutline is on.
    c.settings.setShowflags(C::ShowImage | C::ShowOutline);
    c.changeImageColor(QColor(0, 128, 0));
    std::vector<Item> items = record(c);
    std::vector<Item> fills;
    for (const Item &i : items)
        if (i.kind == Item::Path && i.brush.style() != Qt::NoBrush)
            fills.push_back(i);
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].brush.color(), QColor(0, 128, 0));
    EXPECT_EQ(fills[0].pen.style(), Qt::NoPen);
    EXPECT_EQ(fills[0].path.fillRule(), Qt::OddEvenFill);
    // The stroke comes from the outline step, in the outline colour.
    EXPECT_FALSE(ofColour(items, Item::Line, colour(c, QZYNCharSettings::ColOutline)).empty());
    c.stateFlags |= C::Selected;
    c.settings.setShowflags(C::ShowImage | C::ShowWindingFill);
    items = record(c);
    fills.clear();
    for (const Item &i : items)
        if (i.kind == Item::Path && i.brush.style() != Qt::NoBrush)
            fills.push_back(i);
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].brush, QPalette().brush(QPalette::HighlightedText));
    EXPECT_EQ(fills[0].path.fillRule(), Qt::WindingFill);
    // An empty glyph box gets no fill.
    c.xMax = c.xMin;
    items = record(c);
    for (const Item &i : items)
        EXPECT_FALSE(i.kind == Item::Path && i.brush.style() != Qt::NoBrush);
}

TEST(CharacterPaint, PointNumbersSkipTheClosingTwin)
{
    for (int fontFlags : {0x31, 0x39}) {
        FakeFont f(11, fontFlags);
        C c;
        c.setFontInfo(&f, 0);
        c.setCharInfo(3);
        place(c);
        c.settings.setShowflags(C::ShowPointNumbers | C::ShowContourNumbers);
        const std::vector<Item> t = texts(record(c));
        const QColor numberColour = colour(c, QZYNCharSettings::ColPntNumber);
        QZYNOutline *o = c.outline();
        std::vector<Item> points, contours;
        for (const Item &i : t) {
            EXPECT_EQ(i.pen.color(), numberColour);
            (i.font.pointSizeF() >= 18 ? contours : points).push_back(i);
        }
        // Two contours of ten points, each closed by a twin of its start.
        ASSERT_EQ(points.size(), 18u) << fontFlags;
        ASSERT_EQ(contours.size(), 2u);
        EXPECT_EQ(contours[0].text, "1");
        EXPECT_EQ(contours[1].text, "2");
        const bool countsTwin = fontFlags & 0x08;
        for (int i = 0; i < 18; ++i) {
            const int point = i < 9 ? i : i + 1;
            EXPECT_EQ(points[i].text, QString::number(i < 9 || !countsTwin ? i : i + 1)) << i;
            const QPointF v = c.trans.map(o->buffer()->x[point], o->buffer()->y[point]);
            EXPECT_NEAR(points[i].pos.x(), v.x(), 1.0 / 64) << i;
            EXPECT_NEAR(points[i].pos.y(), v.y(), 1.0 / 64) << i;
        }
        EXPECT_NEAR(contours[1].pos.x(), c.trans.map(o->buffer()->x[10], 0).x(), 1.0 / 64);
    }
}

TEST(CharacterPaint, SideBearingTicksAtAdvanceZero)
{
    FakeFont f;
    // Origin and advance end at x 0.
    f.metrics[0] = 100;
    f.metrics[1] = -1100;
    C c;
    c.setFontInfo(&f, 0);
    c.setCharInfo(3);
    ASSERT_EQ(c.originX(), 0);
    ASSERT_EQ(c.advanceX(), 0);
    place(c);
    c.settings.setShowflags(C::ShowSideBearings);
    const std::vector<Item> items = record(c);
    const std::vector<Item> ticks = ofColour(items, Item::Line, colour(c, QZYNCharSettings::ColSideBearings));
    ASSERT_EQ(ticks.size(), 4u);
    const double x = c.trans.map(0, 0).x(), y0 = c.trans.map(0, 0).y();
    // The mark size of the em in points at 96 dpi.
    const double p = 96.0 / 72, m = std::fabs(c.trans.viewSizeY) / p;
    ASSERT_GT(m, 80);
    ASSERT_LT(m, 800);
    const double mark = (0.5 * p * 800 - 80 * 2 * p + m * 1.5 * p) / 720;
    const double v = 10 * mark, h = 5 * mark;
    // The origin's foot points left, the advance end's right; both ticks
    // stand on the baseline's point at the same x.
    EXPECT_NEAR(ticks[0].line.x1(), x - h, 1e-6);
    EXPECT_NEAR(ticks[0].line.x2(), x, 1e-6);
    EXPECT_NEAR(ticks[0].line.y1(), y0 + v, 1e-6);
    EXPECT_NEAR(ticks[1].line.x1(), x, 1e-6);
    EXPECT_NEAR(ticks[1].line.y1(), y0 + v, 1e-6);
    EXPECT_NEAR(ticks[1].line.y2(), y0 - v, 1e-6);
    EXPECT_NEAR(ticks[2].line.x1(), x, 1e-6);
    EXPECT_NEAR(ticks[3].line.x1(), x, 1e-6);
    EXPECT_NEAR(ticks[3].line.x2(), x + h, 1e-6);
    // Large side bearings: full-height lines slanted by the italic angle.
    f.italic = -12;
    c.settings.setShowflags(C::ShowSideBearings | C::ShowLargeSideBearings);
    const std::vector<Item> large = ofColour(record(c), Item::Line, colour(c, QZYNCharSettings::ColSideBearings));
    ASSERT_EQ(large.size(), 2u);
    const QRectF k = c.CharBoxRect();
    const double t = std::tan(-12 * M_PI / 180);
    EXPECT_NEAR(large[0].line.y1(), k.bottom(), 1e-9);
    EXPECT_NEAR(large[0].line.y2(), k.top(), 1e-9);
    EXPECT_NEAR(large[0].line.x1(), x + (y0 - k.bottom()) * t, 1e-9);
    EXPECT_NEAR(large[0].line.x2(), x + (y0 - k.top()) * t, 1e-9);
}

// On an image the character box and its lines are the same pixels as the
// painter strokes for them (a paint in source mode, which strokes every
// shape and, with opaque colours and no antialiasing, lights what the
// normal mode lights), wherever a cell places them (fractions of a pixel,
// edges just below whole pixels, reaching beyond the image), small and
// thin, cut by a clip; in a translucent colour and antialiased (drawn by
// the painter, which source mode does not match) they are drawn at all.
TEST(CharacterPaint, BoxAndLinesOnAnImageAsThePainterStrokesThem)
{
    FakeFont f(11, 0x31 | 0x10 | 0x02);
    struct Case
    {
        QRectF cell;
        int alpha;
        bool antialiased;
        QRect clip;
    };
    const Case cases[] = {{QRectF(2.5, 7.34, 95, 271.32), 255, false, QRect()},
                          {QRectF(0, 0, 100, 100), 255, false, QRect()},
                          {QRectF(10.999999, 3.0000001, 57.99, 40.015625), 255, false, QRect()},
                          {QRectF(-20.5, -30.25, 200, 400), 255, false, QRect()},
                          {QRectF(33.3, 21.7, 1.4, 60.2), 255, false, QRect()},
                          {QRectF(33.3, 21.7, 60.2, 1.6), 255, false, QRect()},
                          {QRectF(7.2, 11.9, 8.3, 8.3), 255, false, QRect()},
                          {QRectF(2.5, 7.34, 95, 271.32), 255, false, QRect(30, 20, 40, 200)},
                          {QRectF(4.25, 9.75, 80.5, 90.5), 128, false, QRect()},
                          {QRectF(4.25, 9.75, 80.5, 90.5), 255, true, QRect()}};
    const int lines = C::ShowEmBox | C::ShowSideBearings | C::ShowVerticalMetrics | C::ShowAscender |
                      C::ShowDescender | C::ShowTypoAscender | C::ShowTypoDescender | C::ShowWinAscent |
                      C::ShowWinDescent;
    for (int large = 0; large < 2; ++large)
        for (const Case &k : cases) {
            C c;
            c.setFontInfo(&f, 0);
            c.setCharInfo(3);
            c.settings.setShowflags(lines | (large ? C::ShowLargeSideBearings : 0));
            for (int i : {QZYNCharSettings::ColCharBox, QZYNCharSettings::ColBaseline, QZYNCharSettings::ColAscDsc})
                c.settings.setColor(i, QColor(40 + 50 * (i % 4), 90, 200, k.alpha));
            c.transformFB1ToCharacter();
            c.transformFB1ToRectF(k.cell, 0);
            QImage image[2] = {canvas(120, 300), canvas(120, 300)};
            for (int source = 0; source < 2; ++source) {
                QPainter p(&image[source]);
                p.setRenderHint(QPainter::Antialiasing, k.antialiased);
                if (source)
                    p.setCompositionMode(QPainter::CompositionMode_Source);
                if (!k.clip.isNull())
                    p.setClipRect(k.clip);
                captureOut([&] { c.DrawChar(&p, QPalette(), nullptr); });
            }
            int differ = 0, coloured = 0;
            for (int y = 0; y < image[0].height(); ++y)
                for (int x = 0; x < image[0].width(); ++x) {
                    differ += image[0].pixel(x, y) != image[1].pixel(x, y);
                    coloured += image[0].pixel(x, y) != 0xFFFFFFFFu;
                }
            // A translucent or antialiased paint is not the same in source mode.
            if (k.alpha == 255 && !k.antialiased) {
                EXPECT_EQ(differ, 0) << k.cell.x() << " " << k.cell.y() << " " << k.cell.width() << " "
                                     << k.cell.height() << (large ? " large side bearings" : "");
            }
            EXPECT_GT(coloured, 4) << k.cell.x();
        }
}

TEST(CharacterPaint, BoxBaselineAndFontLines)
{
    FakeFont f(11, 0x31 | 0x10 | 0x02);
    C c;
    c.setFontInfo(&f, 0);
    c.setCharInfo(3);
    place(c);
    struct Case
    {
        int show;
        int index;
        std::vector<double> ys;
    };
    const Case cases[] = {{C::ShowAscender | C::ShowDescender, QZYNCharSettings::ColAscDsc, {800, -200}},
                          {C::ShowTypoAscender | C::ShowTypoDescender, QZYNCharSettings::ColTypoAscDsc, {750, -250}},
                          {C::ShowWinAscent | C::ShowWinDescent, QZYNCharSettings::ColWinAscDsc, {850, -280}},
                          {C::ShowBaseline, QZYNCharSettings::ColBaseline, {0}},
                          {C::ShowEmBox, QZYNCharSettings::ColBaseline, {0}}};
    // Colours of their own for the line kinds.
    for (int i : {QZYNCharSettings::ColAscDsc, QZYNCharSettings::ColTypoAscDsc, QZYNCharSettings::ColWinAscDsc,
                  QZYNCharSettings::ColBaseline, QZYNCharSettings::ColCharBox})
        c.settings.setColor(i, QColor(i * 7, 255 - i, i));
    for (const Case &k : cases) {
        c.settings.setShowflags(k.show);
        const std::vector<Item> items = record(c);
        const QRectF box = c.CharBoxRect();
        std::vector<Item> lines = ofColour(items, Item::Line, colour(c, k.index));
        // The vertical origin line of a font with vertical metrics comes with
        // the baseline.
        if (k.index == QZYNCharSettings::ColBaseline) {
            ASSERT_EQ(lines.size(), 2u) << k.show;
            EXPECT_NEAR(lines[1].line.x1(), c.trans.map(c.originX(), 0).x(), 1e-9);
            EXPECT_EQ(lines[1].pen.style(), Qt::DashLine);
            lines.pop_back();
        }
        ASSERT_EQ(lines.size(), k.ys.size()) << k.show;
        for (size_t i = 0; i < lines.size(); ++i) {
            EXPECT_NEAR(lines[i].line.y1(), c.trans.map(0, k.ys[i]).y(), 1e-9) << k.show;
            EXPECT_NEAR(lines[i].line.x1(), box.left(), 1e-9);
            EXPECT_NEAR(lines[i].line.x2(), box.right(), 1e-9);
            EXPECT_EQ(lines[i].pen.style(), Qt::DashLine);
        }
        const std::vector<Item> rects = ofColour(items, Item::Rect, colour(c, QZYNCharSettings::ColCharBox));
        EXPECT_EQ(rects.size(), k.show == C::ShowEmBox ? 1u : 0u);
    }
    // The vertical box has no baseline.
    c.settings.setShowflags(C::ShowVerticalBox);
    EXPECT_TRUE(ofColour(record(c), Item::Line, colour(c, QZYNCharSettings::ColBaseline)).empty());
    // An invalid transform: the box step warns and draws nothing.
    logToStdout();
    c.trans.viewSizeX = 0;
    velmotest::RecordingDevice d(1000, 1000);
    QPainter p(&d);
    std::string out = captureOut([&] { c.DrawCharBox(&p); });
    EXPECT_NE(out.find("[WARNING] The glyph box cannot be drawn: no painter or no view transformation."),
              std::string::npos)
        << out;
}

TEST(CharacterPaint, InfoTextAnchorsAndImproverMarks)
{
    FakeFont f;
    C c;
    c.setFontInfo(&f, 0);
    c.setCharInfo(36);
    c.changeGlyphName("A");
    place(c);
    c.settings.setShowflags(C::ShowInfo | C::ShowAnchors);
    c.addAnchorPoint(300, 400, 5, 0);
    c.addAnchorPoint(900, 400, 6, 0);
    ASSERT_TRUE(c.makeSupplementaryData(false));
    c.supData->marks.px[0] = 500;
    c.supData->marks.py[0] = 500;
    c.supData->marks.numMarks = 1;
    const std::vector<Item> items = record(c);
    const std::vector<Item> t = texts(items);
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0].text, "36 (A)");
    EXPECT_EQ(t[0].pen.color(), colour(c, QZYNCharSettings::ColInfoText));
    const QRectF box = c.CharBoxRect();
    EXPECT_NEAR(t[0].pos.x() + t[0].textWidth, box.right(), 1.0);
    EXPECT_LT(t[0].pos.y(), box.top() + 30);
    EXPECT_EQ(t[1].text, "5");
    EXPECT_EQ(t[2].text, "6");
    EXPECT_EQ(t[1].pen.color(), colour(c, QZYNCharSettings::ColClsNumber));
    EXPECT_NEAR(t[2].pos.x(), c.trans.map(900, 0).x(), 1.0 / 64);
    // Anchor marks in the anchor colour, the improver's mark in the point
    // colour.
    EXPECT_FALSE(ofColour(items, Item::Line, colour(c, QZYNCharSettings::ColClsAnchor)).empty() &&
                 ofColour(items, Item::Other, colour(c, QZYNCharSettings::ColClsAnchor)).empty() &&
                 ofColour(items, Item::Path, colour(c, QZYNCharSettings::ColClsAnchor)).empty());
    bool mark = false;
    for (const Item &i : items)
        mark = mark || (i.kind != Item::Text && i.pen.color() == colour(c, QZYNCharSettings::ColPntStart));
    EXPECT_TRUE(mark);
}

TEST(CharacterPaint, TheStrokedOutlineWarnsAboutBadPoints)
{
    FakeFont f;
    C c;
    c.setFontInfo(&f, 0);
    c.setCharInfo(3);
    place(c);
    // Three control points in a row, then a label the outline cannot have.
    outlinetest::Points p;
    p.add(12, 100, 0);
    p.add(14, 200, 100);
    p.add(14, 300, 200);
    p.add(14, 400, 300);
    p.add(13, 500, 0);
    p.add(99, 600, 0);
    p.add(13, 100, 0);
    c.setOutline(p.make(outlinetest::Bezier));
    c.settings.setShowflags(C::ShowOutline);
    logToStdout();
    velmotest::RecordingDevice d(1000, 1000);
    std::string out;
    {
        QPainter painter(&d);
        out = captureOut([&] { c.DrawChar(&painter, QPalette(), nullptr); });
    }
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 2) << out;
    EXPECT_NE(out.find("[WARNING] Invalid sequence of bezier points in glyph 3."), std::string::npos) << out;
    EXPECT_NE(out.find("[WARNING] Invalid point type 99 in glyph 3."), std::string::npos) << out;
    // The curve through the first two controls, then the lines.
    const std::vector<Item> &items = d.engine.items;
    const QColor oc = colour(c, QZYNCharSettings::ColOutline);
    EXPECT_EQ(ofColour(items, Item::Path, oc).size(), 1u);
    EXPECT_EQ(ofColour(items, Item::Line, oc).size(), 1u);
}

TEST(CharacterPaint, TheLogLevelOfBeforeComesBack)
{
    QZYNApplication *app = QZYNApplication::instance();
    ASSERT_NE(app, nullptr);
    C c;
    for (int level : {1, 2}) {
        velmotest::setLogLevel(level);
        record(c);
        EXPECT_EQ(app->logLevel(), level);
    }
}

TEST(CharacterPaint, TheTargetOutlineByFormatCode)
{
    isolateSettings();
    FakeFont f;
    C c;
    c.setFontInfo(&f, 0);
    c.setCharInfo(3);
    place(c);
    const QColor trg = colour(c, QZYNCharSettings::ColTrgOutline), img = colour(c, QZYNCharSettings::ColTrgImage);
    struct Case
    {
        int format;
        int show;
        bool drawn, antialiased;
    };
    const Case cases[] = {{12, C::ShowFilled | C::ShowAntialiased | C::ShowImage, true, true},
                          {14, C::ShowFilled | C::ShowImage, true, false},
                          {16, C::ShowOutline | C::ShowAntialiased, true, false},
                          {11, C::ShowFilled | C::ShowImage, false, false},
                          {20, C::ShowFilled | C::ShowImage, false, false}};
    for (const Case &k : cases) {
        uSet.setValue("/tool/gedt/func/targetoutline/format", k.format);
        c.settings.setShowflags(k.show);
        c.settings.setGuideflags(C::GuideLineShowTargetImage | C::GuideLineShowTargetOutline);
        const std::vector<Item> items = record(c);
        std::vector<Item> target;
        for (const Item &i : items)
            if (i.kind == Item::Path && i.pen.style() != Qt::NoPen && i.pen.color() == trg)
                target.push_back(i);
        ASSERT_EQ(target.size(), k.drawn ? 1u : 0u) << k.format;
        if (k.drawn) {
            EXPECT_EQ(target[0].brush.color(), img) << k.format;
            EXPECT_EQ(target[0].antialiased, k.antialiased) << k.format;
        }
    }
    // Only the fill.
    uSet.setValue("/tool/gedt/func/targetoutline/format", 12);
    c.settings.setGuideflags(C::GuideLineShowTargetImage);
    bool filled = false;
    for (const Item &i : record(c))
        filled = filled || (i.kind == Item::Path && i.pen.style() == Qt::NoPen && i.brush.color() == img);
    EXPECT_TRUE(filled);
}

TEST(CharacterPaint, TheImageInPlaceOfTheFillAndTheStemOverlay)
{
    FakeFont f;
    C c;
    c.setFontInfo(&f, 0);
    c.setCharInfo(3);
    place(c);
    c.loadOutline();
    c.settings.setShowflags(C::ShowImage);
    c.changeImageColor(QColor(0, 128, 0));
    std::vector<unsigned char> ink(4, 255);
    c.setImage(new QZYNImage(1000, 700, 10, 10, 1, 4, 2, 2, 8, 8, 16, 1, ink.data()));
    // The image is one drawing call and the outline is not filled.
    std::vector<Item> items = record(c);
    int fills = 0, others = 0;
    for (const Item &i : items) {
        fills += i.kind == Item::Path && i.brush.style() != Qt::NoBrush;
        others += i.kind == Item::Other;
    }
    EXPECT_EQ(fills, 0);
    EXPECT_EQ(others, 1);
    ASSERT_NE(c.getImage()->painterImage(), nullptr);
    EXPECT_EQ(c.getImage()->painterImage()->pixelColor(0, 0), QColor(0, 128, 0));

    // The stems of the ring in the stem colours with their widths written,
    // only while a stem flag is on.
    const QColor stem(200, 0, 90);
    for (int i : {QZYNCharSettings::ColStemsL, QZYNCharSettings::ColStemsD, QZYNCharSettings::ColStemsG})
        c.settings.setColor(i, stem);
    c.settings.setShowflags(0);
    auto stemItems = [&](const std::vector<Item> &all) {
        int n = 0;
        for (const Item &i : all)
            n += i.kind != Item::Text && i.pen.style() != Qt::NoPen && i.pen.color() == stem;
        return n;
    };
    items = record(c);
    EXPECT_EQ(stemItems(items), 0);
    EXPECT_TRUE(texts(items).empty());
    for (int flags : {int(C::GuideLineShowStemsH), int(C::GuideLineShowStemsV),
                      C::GuideLineShowStemsH | C::GuideLineShowStemsV | C::GuideLineShowStemsD |
                          C::GuideLineShowStemsC}) {
        c.settings.setGuideflags(flags);
        items = record(c);
        EXPECT_GT(stemItems(items), 0) << flags;
        EXPECT_FALSE(texts(items).empty()) << flags;
    }
    // Inflection and flat-curve flags alone draw no stems.
    c.settings.setGuideflags(C::GuideLineShowInflections | C::GuideLineShowFlatCurves);
    EXPECT_EQ(stemItems(record(c)), 0);
}

} // namespace test_characterpaint
} // namespace
