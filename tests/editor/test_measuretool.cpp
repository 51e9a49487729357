// The measure tool in the program's glyph editor window on copies of
// DejaVuSans (2048 units) and FreeSerif (1000 units): the points a press
// and a drag take (snapped to outline points, the glyph origin and the
// advance point; raw with Shift alone), the derived values and the typed
// ones of the page, the settings stored for 15000 units, and the orange
// ruler in a render, gone when the tool is unchecked.
#include <gtest/gtest.h>

#include <QImage>
#include <QLineEdit>
#include <cmath>

#include "glyphwindowfixture.h"
#include "qzynfffunccharmeasure.h"
#include "qzynfffunccharshift.h"
#include "qzynmeasuretemplate.h"
#include "qzynsettings.h"
#include "qzyntoolbox.h"
#include "rwbdata.h"
#include "viewsapp.h"

VELMO_VIEWS_APPLICATION

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_measuretool {

using namespace velmotest;
using glyphwindow::Window;
using P = QZYNMeasureParameter;

namespace {

struct MeasureWindow : Window
{
    MeasureWindow(const std::string &font, unsigned gid) : Window(font, gid)
    {
        measure = function<QZYNffFuncCharMeasure>();
        QZYNToolBox *box = measure ? measure->findMainWindowToolBox(window.get(), "Tools") : nullptr;
        page = box ? qobject_cast<QZYNMeasureParamWidget *>(box->actionWidget(measure->toolAction())) : nullptr;
        if (measure)
            measure->toolAction()->trigger();
    }
    // x of the glyph origin in outline coordinates.
    double origin() const { return rwb_xmin(outline()->buffer()) - float(rwb_lsb(outline()->buffer())); }
    // The raw pointer position of a viewport pixel in measure coordinates.
    QPointF raw(const QPoint &pixel) const
    {
        return fn()->characterPos(view()->mapToScene(pixel)) - QPointF(origin(), 0);
    }
    void type(QLineEdit *edit, const QString &text)
    {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    }
    void setRecord(float x1, float y1, float x2, float y2) { measure->setParameter(P{x1, y1, x2, y2}); }
    const P &p() const { return measure->parameter(); }
    QZYNffFuncCharMeasure *measure = nullptr;
    QZYNMeasureParamWidget *page = nullptr;
};

int orangePixels(const QImage &image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += (image.pixel(x, y) & 0xFFFFFF) == 0xFF8000;
    return n;
}

} // namespace

TEST(MeasureTool, PressAndDragSnapToPointsOriginAndAdvance)
{
    isolateSettings();
    MeasureWindow w("DejaVuSans.ttf", 82);  // 'o': no point near the origin or the advance point
    ASSERT_NE(w.measure, nullptr);
    ASSERT_TRUE(w.measure->toolAction()->isChecked());
    const rwb_data *b = w.outline()->buffer();
    const double ox = w.origin(), adv = rwb_twid(b);
    const std::vector<int> lone = w.lonePoints(2);
    ASSERT_EQ(lone.size(), 2u);
    const int i = lone[0], j = lone[1];
    const QPoint off(2, -1);  // a little beside, inside the pick tolerance
    struct Case
    {
        const char *what;
        QPoint pixel;
        Qt::KeyboardModifiers mods;
        bool snapped;
        QPointF expected;  // when snapped, measure coordinates
    } cases[] = {
        {"outline point", w.pointPos(i) + off, Qt::NoModifier, true, QPointF(b->x[i] - ox, b->y[i])},
        {"glyph origin", w.viewPos(ox, 0) + off, Qt::NoModifier, true, QPointF(0, 0)},
        {"advance point", w.viewPos(ox + adv, 0) + off, Qt::NoModifier, true, QPointF(adv, 0)},
        {"Shift alone: raw", w.pointPos(i) + off, Qt::ShiftModifier, false, QPointF()},
        {"Shift with Ctrl snaps", w.pointPos(i) + off, Qt::ShiftModifier | Qt::ControlModifier, true,
         QPointF(b->x[i] - ox, b->y[i])},
        {"far from everything: raw", w.viewPos(ox + adv / 2, 300), Qt::NoModifier, false, QPointF()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QPointF want = c.snapped ? c.expected : w.raw(c.pixel);
        QTest::mousePress(w.port(), Qt::LeftButton, c.mods, c.pixel);
        EXPECT_TRUE(w.measure->isDragging());
        EXPECT_FLOAT_EQ(w.p().x1, float(want.x()));
        EXPECT_FLOAT_EQ(w.p().y1, float(want.y()));
        EXPECT_EQ(w.p().x1, w.p().x2);
        EXPECT_EQ(w.p().y1, w.p().y2);
        EXPECT_EQ(w.page->ui.m_dist_edit->text(), "0");
        EXPECT_EQ(w.page->ui.m_angle_edit->text(), "0.00");
        QTest::mouseRelease(w.port(), Qt::LeftButton, c.mods, c.pixel);
        EXPECT_FALSE(w.measure->isDragging());
    }
    // A drag moves the end point only, snapping at the other point.
    QTest::mousePress(w.port(), Qt::LeftButton, Qt::NoModifier, w.pointPos(i));
    velmotest::mouseDrag(w.port(), (w.pointPos(i) + w.pointPos(j)) / 2, Qt::LeftButton);
    velmotest::mouseDrag(w.port(), w.pointPos(j) + off, Qt::LeftButton);
    QTest::mouseRelease(w.port(), Qt::LeftButton, Qt::NoModifier, w.pointPos(j) + off);
    EXPECT_FLOAT_EQ(w.p().x1, float(b->x[i] - ox));
    EXPECT_FLOAT_EQ(w.p().x2, float(b->x[j] - ox));
    EXPECT_FLOAT_EQ(w.p().y2, b->y[j]);
    // Moves without a press change nothing; a right release runs nothing.
    const P before = w.p();
    velmotest::mouseDrag(w.port(), w.viewPos(ox, 0), Qt::NoButton);
    EXPECT_TRUE(PEqual(w.p(), before));
    QTest::mouseRelease(w.port(), Qt::RightButton, Qt::NoModifier, w.viewPos(ox, 0));
    EXPECT_FALSE(w.fn()->canUndo());
}

TEST(MeasureTool, PageValues)
{
    isolateSettings();
    MeasureWindow w("FreeSerif.otf", 35);
    ASSERT_NE(w.page, nullptr);
    QZYNMeasureParamWidget *page = w.page;
    // Angles counter-clockwise from the x axis.
    struct Angle
    {
        float x2, y2;
        const char *angle;
        const char *dist;
    } angles[] = {{0, 100, "90.00", "100"}, {-100, 0, "180.00", "100"}, {0, -100, "-90.00", "100"},
                  {30, 40, "53.13", "50"}};
    for (const Angle &a : angles) {
        w.setRecord(0, 0, a.x2, a.y2);
        EXPECT_EQ(page->ui.m_angle_edit->text(), a.angle);
        EXPECT_EQ(page->ui.m_dist_edit->text(), a.dist);
        EXPECT_EQ(page->ui.m_dx_edit->text(), QString::number(int(a.x2)));
    }
    // Distance and angle move the end point, exactly along the axes.
    w.setRecord(10, 20, 60, 20);
    w.type(page->ui.m_angle_edit, "90");
    EXPECT_EQ(w.p().x2, 10.0f);
    EXPECT_EQ(w.p().y2, 70.0f);
    w.type(page->ui.m_dist_edit, "100");
    EXPECT_EQ(w.p().x2, 10.0f);
    EXPECT_EQ(w.p().y2, 120.0f);
    EXPECT_EQ(w.p().x1, 10.0f);
    EXPECT_EQ(w.p().y1, 20.0f);
    w.type(page->ui.m_dist_edit, "0.004");
    EXPECT_EQ(w.p().x2, 10.0f);
    EXPECT_EQ(w.p().y2, 20.0f);
    w.setRecord(0, 0, 50, 0);
    w.type(page->ui.m_dist_edit, "-100");
    EXPECT_EQ(w.p().x2, -100.0f);
    EXPECT_EQ(w.p().y2, 0.0f);
    // dx and dy likewise.
    w.setRecord(5, 5, 5, 5);
    w.type(page->ui.m_dx_edit, "30");
    w.type(page->ui.m_dy_edit, "-7");
    EXPECT_EQ(w.p().x2, 35.0f);
    EXPECT_EQ(w.p().y2, -2.0f);
    // Text that is no number is replaced by the value again.
    w.setRecord(100, 0, 0, 0);
    page->ui.m_x1_edit->setText("abc");
    QMetaObject::invokeMethod(page->ui.m_x1_edit, "editingFinished");
    EXPECT_EQ(page->ui.m_x1_edit->text(), "100");
    EXPECT_EQ(w.p().x1, 100.0f);
    // A value shown rounded keeps its exact value while left alone.
    w.setRecord(12.4f, 0, 0, 0);
    EXPECT_EQ(page->ui.m_x1_edit->text(), "12");
    QMetaObject::invokeMethod(page->ui.m_x1_edit, "editingFinished");
    EXPECT_EQ(w.p().x1, 12.4f);
    w.type(page->ui.m_x1_edit, "13");
    EXPECT_EQ(w.p().x1, 13.0f);
    EXPECT_EQ(page->ui.m_dx_edit->text(), "-13");
}

TEST(MeasureTool, StoredFor15000Units)
{
    isolateSettings();
    {
        MeasureWindow w("FreeSerif.otf", 35);
        w.setRecord(100, -20, 0, 0);
    }
    EXPECT_FLOAT_EQ(uSet.value("/function/measure/x1").toFloat(), 1500);
    EXPECT_FLOAT_EQ(uSet.value("/function/measure/y1").toFloat(), -300);
    {
        MeasureWindow w("DejaVuSans.ttf", 36);
        EXPECT_FLOAT_EQ(w.p().x1, 204.8f);
        EXPECT_FLOAT_EQ(w.p().y1, -40.96f);
        // Another glyph of a font with other units rescales the values.
        w.measure->updateCharacterFunction(2048, 1000);
        EXPECT_FLOAT_EQ(w.p().x1, 100.0f);
        w.measure->updateCharacterFunction(0, 1000);
        EXPECT_FLOAT_EQ(w.p().x1, 100.0f / 15.0f);
    }
}

TEST(MeasureTool, RulerInARender)
{
    isolateSettings();
    MeasureWindow w("FreeSerif.otf", 35);
    ASSERT_NE(w.measure->ruler(), nullptr);
    EXPECT_EQ(w.measure->ruler()->zValue(), 3000);
    // A ruler across the glyph's bottom, below the baseline.
    w.setRecord(0, -100, 700, -100);
    QApplication::processEvents();
    QImage shot = w.port()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    saveShot(*w.window, "measuretool-freeserif-A");
    const double ox = w.origin();
    for (double gx : {100.0, 350.0, 600.0}) {
        const QPoint p = w.viewPos(ox + gx, -100);
        bool found = false;
        for (int dy = -1; dy <= 1 && !found; ++dy)
            found = (shot.pixel(p + QPoint(0, dy)) & 0xFFFFFF) == 0xFF8000;
        EXPECT_TRUE(found) << gx;
    }
    // The whole ruler in orange (its length in pixels depends on the width
    // the window leaves the canvas beside its docks).
    const int length = w.viewPos(ox + 700, -100).x() - w.viewPos(ox, -100).x();
    EXPECT_GT(length, 200);
    EXPECT_GE(orangePixels(shot), length - 2);
    // Unchecked (Shift taken): the ruler is gone; checked again it is back
    // at its values.
    w.function<QZYNffFuncCharShift>()->shiftAction()->trigger();
    EXPECT_FALSE(w.measure->toolAction()->isChecked());
    EXPECT_EQ(w.measure->ruler(), nullptr);
    QApplication::processEvents();
    shot = w.port()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(orangePixels(shot), 0);
    w.measure->toolAction()->trigger();
    ASSERT_NE(w.measure->ruler(), nullptr);
    EXPECT_EQ(w.measure->ruler()->x2, 700.0f);
}

} // namespace test_measuretool
} // namespace
