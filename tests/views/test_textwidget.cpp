// The text widget and the text scroll area: the widget's fixed size from the
// contents rectangle, the background, pointer signals relayed through the
// scroll area, font index, zoom, and the view point kept across resizing
// and scrolling with the scroll ranges of a wide and a narrow text.
#include <gtest/gtest.h>

#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>

#include "glyphcellfixture.h"
#include "qzynfftextwidget.h"
#include "viewsapp.h"

VELMO_VIEWS_APPLICATION

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_textwidget {

using namespace velmotest;
using namespace glyphcelltest;

class TextWidgetTest : public ::testing::Test
{
protected:
    void SetUp() override { isolateSettings(); }
};

TEST_F(TextWidgetTest, TheWidgetHasTheContentsSize)
{
    QZYNffTextWidget w;
    EXPECT_EQ(w.size(), QSize(7, 7)); // an empty text: contents -3, -3, 7, 7
    EXPECT_EQ(w.minimumSize(), QSize(7, 7));
    w.bounds = QRectF(0, 0, 94.5, 34.4);
    w.updateContentsRect();
    EXPECT_EQ(w.size(), QSize(101, 40)); // 100.5 x 40.4
    EXPECT_EQ(w.maximumSize(), QSize(101, 40));
    // Outside a scroll area the view size is unknown: no centring.
    w.centring = 3;
    w.bounds = QRectF(10, 10, 20, 20);
    w.updateContentsRect();
    EXPECT_EQ(w.size(), QSize(26, 26));
    EXPECT_EQ(w.palette().brush(QPalette::Active, w.backgroundRole()).color(), QColor(Qt::white));
    w.setBackgroundColor(QColor("#ccaa00"));
    EXPECT_EQ(w.backgroundColour, QColor("#ccaa00"));
    EXPECT_EQ(w.palette().brush(QPalette::Inactive, w.backgroundRole()).color(), QColor("#ccaa00"));
    EXPECT_EQ(w.palette().brush(QPalette::Disabled, w.backgroundRole()).style(), Qt::SolidPattern);
    QZYNffOTF &ttc = sharedFont("NotoSansCJK-Regular.ttc");
    w.setFontInfo(&ttc, 0);
    w.setFontIndex(4);
    EXPECT_EQ(w.fontIndex, 4u);
    EXPECT_EQ(w.fileNode.owner(), &ttc);
}

TEST_F(TextWidgetTest, ScrollAreaRelaysPointerSignalsAndPassesFontAndZoom)
{
    QZYNffTextScrollArea a;
    a.resize(300, 200);
    a.show();
    QZYNffTextWidget *w = a.textWidget();
    EXPECT_EQ(a.widget(), w);
    EXPECT_EQ(w->viewWidth, a.maximumViewportSize().width());
    QZYNffOTF &sans = sharedFont("DejaVuSans.ttf");
    a.setFontInfo(&sans);
    EXPECT_EQ(w->fileNode.owner(), &sans);
    a.setFontIndex(0);
    w->defaultSize = 120;
    w->addTextChar(36, 0, 0, 0, 0);
    QSignalSpy pressed(&a, SIGNAL(mousePressed(double, double)));
    QSignalSpy released(&a, SIGNAL(mouseReleased(double, double)));
    QSignalSpy doubled(&a, SIGNAL(mouseDoubleClicked(double, double)));
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(12, 9));
    ASSERT_EQ(pressed.count(), 1);
    EXPECT_EQ(pressed.at(0).at(0).toDouble(), 12);
    EXPECT_EQ(pressed.at(0).at(1).toDouble(), 9);
    EXPECT_EQ(released.count(), 1);
    QTest::mouseDClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(3, 4));
    EXPECT_EQ(doubled.count(), 1);
    const int width = w->width();
    a.setZoomFactor(200);
    EXPECT_EQ(w->zoomFactor, 200);
    EXPECT_NEAR(w->width() - 6, 2 * (width - 6), 4);
    EXPECT_GT(inkPixels(*w), 500);
    EXPECT_FALSE(saveShot(a, "textscrollarea_dejavusans").isEmpty());
}

TEST_F(TextWidgetTest, TheViewPointStaysAcrossResizingAndScrolling)
{
    QZYNffTextScrollArea a;
    a.resize(300, 200);
    a.show();
    QApplication::processEvents();
    QZYNffTextWidget *w = a.textWidget();
    w->centring = 3;
    // A wide and high text.
    w->bounds = QRectF(0, 0, 1000, 800);
    w->updateContentsRect();
    QApplication::processEvents();
    a.resize(301, 200);
    QApplication::processEvents();
    QScrollBar *h = a.horizontalScrollBar(), *v = a.verticalScrollBar();
    const int e = a.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    EXPECT_EQ(h->maximum(), int(std::round(w->width() - w->viewWidth + e)));
    // Scrolling moves the view point; a resize keeps it in the centre.
    h->setValue(300);
    v->setValue(200);
    EXPECT_EQ(w->viewPointX, 300 + int(w->viewWidth) / 2);
    EXPECT_EQ(w->viewPointY, 200 + int(w->viewHeight) / 2);
    const double px = w->viewPointX;
    a.resize(341, 240);
    QApplication::processEvents();
    EXPECT_EQ(h->value(), int(px) - int(w->viewWidth) / 2);
    // A view point beyond the range sends the bar to 0, not to its maximum.
    w->viewPointX = 5000;
    a.setViewPointScroll();
    EXPECT_EQ(h->value(), 0);
    // A text narrower than the view leaves the horizontal maximum alone.
    w->bounds = QRectF(0, 0, 50, 800);
    w->updateContentsRect();
    h->setMaximum(17);
    a.updateScrollBars();
    EXPECT_EQ(h->maximum(), 17);
    EXPECT_EQ(w->width(), int(w->viewWidth)); // centred: as wide as the view
}

} // namespace test_textwidget
} // namespace
