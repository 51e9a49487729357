// The guidelines tool in the program's glyph editor window: the font
// guidelines of the first use on DejaVuSans (2048 units) and FreeSerif
// (1000 units), typed values and "none", the values stored for 15000 units
// without drift between fonts; the mouse gestures on a ZQ glyph of a font
// whose outline the test makes (horizontal, vertical, diagonal and
// parabolic glyph guidelines, copy, move and removal); Clear and Default;
// guideline sets copied deep and compared by content.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

#include "characterfixture.h"
#include "glyphwindowfixture.h"
#include "qzynfffuncguidelines.h"
#include "qzynguidelines.h"
#include "qzynsettings.h"
#include "qzyntoolbox.h"
#include "viewsapp.h"

VELMO_VIEWS_APPLICATION

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_guidelinestool {

using namespace velmotest;
using glyphwindow::Window;

namespace {

void type(QLineEdit *edit, const QString &text)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

QZYNGuidelinesParamWidget *pageOf(QZYNffFuncGuidelines *gl, QMainWindow *window)
{
    QZYNToolBox *box = gl ? gl->findMainWindowToolBox(window, "Tools") : nullptr;
    return box ? qobject_cast<QZYNGuidelinesParamWidget *>(box->actionWidget(gl->toolAction())) : nullptr;
}

struct GlWindow : Window
{
    GlWindow(const std::string &font, unsigned gid) : Window(font, gid)
    {
        gl = function<QZYNffFuncGuidelines>();
        page = pageOf(gl, window.get());
    }
    QZYNffFuncGuidelines *gl = nullptr;
    QZYNGuidelinesParamWidget *page = nullptr;
};

QStringList lines(QZYNGuidelinesParamWidget *page, bool horizontal)
{
    QStringList t;
    for (int i = 0; i < 8; ++i)
        t << (horizontal ? page->horEdit(i) : page->verEdit(i))->text();
    return t;
}

// A ZQ glyph: a closed contour with two curve points on its right side.
//   0 (100, 0) start, 1 (900, 0) corner, 2 (1000, 300) curve,
//   3 (900, 600) curve, 4 (100, 600) corner, 5 (100, 0) closing.
QZYNOutline *zqGlyph()
{
    const float x[] = {100, 900, 1000, 900, 100, 100};
    const float y[] = {0, 0, 300, 600, 600, 0};
    const short k[] = {12, 13, 14, 14, 13, 13};
    return new QZYNSorvenOutline(6, x, y, k, nullptr, 1000, 50, 1000, 0, 1000);
}

struct ZqWindow
{
    ZqWindow()
    {
        font.outlineKind = outlinetest::Sorven;
        std::unique_ptr<QZYNOutline> o(zqGlyph());
        font.stored.reset(o->copy());
        window.reset(new VelmoCharacterMainWindow);
        captureOut([&] {
            window->setFontInfo(&font, 0);
            window->setCharInfo(3);
        });
        window->setGeometry(0, 0, 900, 700);
        window->show();
        QTest::qWaitForWindowExposed(window.get());
        auto *view = qobject_cast<QGraphicsView *>(window->centralWidget());
        const QRectF box = item()->mapRectToScene(item()->CharacterRect());
        view->fitInView(box.adjusted(-box.width() * 0.6, -box.height() * 0.6, box.width() * 0.6, box.height() * 0.6),
                        Qt::KeepAspectRatio);
        gl = editorFunction<QZYNffFuncGuidelines>(window->editor());
        gl->toolAction()->trigger();
    }
    QZYNffCharacterItem *item() const { return window->characterItem(); }
    QGraphicsView *view() const { return qobject_cast<QGraphicsView *>(window->centralWidget()); }
    QPoint at(double gx, double gy) const { return view()->mapFromScene(item()->mapToScene(item()->trans.map(gx, gy))); }
    void press(double gx, double gy, Qt::MouseButton b, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QTest::mousePress(view()->viewport(), b, m, at(gx, gy));
        QTest::mouseRelease(view()->viewport(), b, m, at(gx, gy));
    }
    // The glyph position a viewport pixel stands for.
    QPointF glyphAt(double gx, double gy) const
    {
        return gl->characterPos(view()->mapToScene(at(gx, gy)));
    }
    const CharLineList &set() const { return gl->parameter().clines; }
    const CharLine &last() const { return set().entries[set().count - 1]; }
    const ZynGuidelines &drawn() const { return item()->supData->guideLines.guidelines(); }
    bool charLinesShown() const { return item()->settings.guideflags() & QZYNffCharacter::GuideLineShowCharLines; }

    charactertest::FakeFont font;
    std::unique_ptr<VelmoCharacterMainWindow> window;
    QZYNffFuncGuidelines *gl = nullptr;
};

} // namespace

TEST(GuidelinesTool, FirstUseTakesTheFontsLines)
{
    struct Case
    {
        const char *font;
        unsigned gid;
        QStringList hor;
        const char *em, *offset;
    } cases[] = {
        {"DejaVuSans.ttf", 36, {"1901", "0", "-483", "none", "none", "none", "none", "none"}, "2048", "-483"},
        {"FreeSerif.otf", 35, {"900", "0", "-200", "none", "none", "none", "none", "none"}, "1000", "-200"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.font);
        isolateSettings();
        GlWindow w(c.font, c.gid);
        ASSERT_NE(w.page, nullptr);
        EXPECT_EQ(lines(w.page, true), c.hor);
        EXPECT_EQ(lines(w.page, false), QStringList(QVector<QString>(8, "none").toList()));
        EXPECT_EQ(w.page->ui.m_em_size_edit->text(), c.em);
        EXPECT_EQ(w.page->ui.m_em_offset_edit->text(), c.offset);
        EXPECT_EQ(w.page->ui.m_percent_edit->text(), "90");
        EXPECT_EQ(w.page->ui.m_angle_edit->text(), "0");
        EXPECT_TRUE(w.page->ui.m_lsb_check->isChecked());
        EXPECT_TRUE(w.page->ui.m_rsb_check->isChecked());
        for (QCheckBox *b : {w.page->ui.m_xmin_check, w.page->ui.m_xmax_check, w.page->ui.m_center_width_check,
                             w.page->ui.m_center_twid_check, w.page->ui.m_em_check, w.page->ui.m_frame_check})
            EXPECT_FALSE(b->isChecked()) << b->objectName().toStdString();
        // The guide lines take the set at the first run, with both displays.
        w.gl->execute();
        const ZynGuidelines &drawn = w.item()->supData->guideLines.guidelines();
        EXPECT_EQ(drawn.hlines.horlines[0], c.hor[0].toInt());
        EXPECT_EQ(drawn.vlines.EmsquareSize, QString(c.em).toInt());
        const int g = w.item()->settings.guideflags();
        EXPECT_TRUE(g & QZYNffCharacter::GuideLineShowHori);
        EXPECT_TRUE(g & QZYNffCharacter::GuideLineShowVert);
        EXPECT_FALSE(w.fn()->canUndo());
    }
}

TEST(GuidelinesTool, TypedValuesAndStoredValues)
{
    isolateSettings();
    {
        GlWindow w("DejaVuSans.ttf", 36);
        ASSERT_NE(w.page, nullptr);
        w.gl->execute();
        // "none" takes a line out of the drawing at once.
        type(w.page->horEdit(1), "none");
        EXPECT_EQ(w.gl->parameter().hlines.horlines[1], ZYNGL_UNSET);
        EXPECT_EQ(w.item()->supData->guideLines.guidelines().hlines.horlines[1], ZYNGL_UNSET);
        EXPECT_EQ(w.page->horEdit(1)->text(), "none");
        type(w.page->horEdit(0), "1536");
        type(w.page->verEdit(3), "700");
        type(w.page->ui.m_angle_edit, "-12.5");
        clickCheckBox(w.page->ui.m_frame_check);
        EXPECT_EQ(w.item()->supData->guideLines.guidelines().vlines.lines[3], 700);
        EXPECT_EQ(w.item()->supData->guideLines.guidelines().vlines.DispFrame, 1);
    }
    EXPECT_EQ(uSet.value("/function/gl/hline0").toInt(), 11250);  // 1536 * 15000 / 2048
    EXPECT_EQ(uSet.value("/function/gl/hline1").toInt(), ZYNGL_UNSET);
    EXPECT_EQ(uSet.value("/function/gl/vline3").toInt(), 5127);  // lround(700 * 15000 / 2048)
    EXPECT_EQ(uSet.value("/function/gl/emsize").toInt(), 15000);
    EXPECT_FLOAT_EQ(uSet.value("/function/gl/angle").toFloat(), -12.5f);
    EXPECT_EQ(uSet.value("/function/gl/flags").toInt(), 0x83);
    {
        GlWindow w("FreeSerif.otf", 35);
        EXPECT_EQ(w.gl->parameter().hlines.horlines[0], 750);
        EXPECT_EQ(w.page->horEdit(0)->text(), "750");
        EXPECT_EQ(w.page->ui.m_em_size_edit->text(), "1000");
        EXPECT_EQ(w.page->ui.m_angle_edit->text(), "-12.5");
        EXPECT_TRUE(w.page->ui.m_frame_check->isChecked());
    }
    // 1000 -> 2048 -> 1000 units: the values left alone come back exactly.
    isolateSettings();
    { GlWindow w("FreeSerif.otf", 35); }
    const int stored = uSet.value("/function/gl/hline2").toInt();
    EXPECT_EQ(stored, -3000);
    {
        GlWindow w("DejaVuSans.ttf", 36);
        EXPECT_EQ(w.gl->parameter().hlines.horlines[0], 1843);  // 13500 * 2048 / 15000
        EXPECT_EQ(w.gl->parameter().vlines.EmsquareSize, 2048);
    }
    EXPECT_EQ(uSet.value("/function/gl/hline0").toInt(), 13500);
    {
        GlWindow w("FreeSerif.otf", 35);
        EXPECT_EQ(w.gl->parameter().hlines.horlines[0], 900);
        EXPECT_EQ(w.gl->parameter().hlines.horlines[2], -200);
        // Default: the font's values, the glyph guidelines gone.
        type(w.page->horEdit(0), "10");
        QTest::mouseClick(w.page->ui.m_default_button, Qt::LeftButton);
        EXPECT_EQ(w.gl->parameter().hlines.horlines[0], 900);
        EXPECT_EQ(w.page->horEdit(0)->text(), "900");
    }
}

TEST(GuidelinesTool, MouseGesturesOnAZqGlyph)
{
    isolateSettings();
    ZqWindow w;
    ASSERT_TRUE(w.gl->toolAction()->isChecked());
    QZYNGuidelinesParamWidget *page = pageOf(w.gl, w.window.get());
    ASSERT_NE(page, nullptr);
    const float shift = 50 - 100;  // lsb - xmin: x counts from the glyph origin
    // Left: a horizontal line at the nearest point's y, however far away.
    w.press(1600, 320, Qt::LeftButton);
    ASSERT_EQ(w.set().count, 1u);
    EXPECT_EQ(w.last().type, UCGL_HORI);
    EXPECT_EQ(w.last().line.hori, 300.0f);
    EXPECT_EQ(w.drawn().clines.count, 1u);
    EXPECT_TRUE(w.charLinesShown());
    w.press(1500, 300, Qt::LeftButton);  // the same point again: nothing new
    EXPECT_EQ(w.set().count, 1u);
    // Middle: a vertical line at the nearest point's x from the origin.
    w.press(90, -20, Qt::MiddleButton);
    ASSERT_EQ(w.set().count, 2u);
    EXPECT_EQ(w.last().type, UCGL_VERT);
    EXPECT_EQ(w.last().line.vert, 100 + shift);
    // Right pairs: the same point twice adds nothing; two corners give a
    // diagonal line, a curve point with a corner a parabolic one.
    w.press(900, 10, Qt::RightButton);
    EXPECT_EQ(w.gl->firstPoint(), 1);
    w.press(905, 5, Qt::RightButton);
    EXPECT_EQ(w.gl->firstPoint(), 1);
    EXPECT_EQ(w.set().count, 2u);
    w.press(100, 590, Qt::RightButton);
    ASSERT_EQ(w.set().count, 3u);
    EXPECT_EQ(w.gl->firstPoint(), -1);
    ASSERT_EQ(w.last().type, UCGL_DIAG);
    EXPECT_EQ(w.last().line.diag.x, 900 + shift);
    EXPECT_EQ(w.last().line.diag.y, 0.0f);
    EXPECT_NEAR(w.last().line.diag.w, std::atan2(600.0, -800.0), 1e-6);
    w.press(1000, 300, Qt::RightButton);
    EXPECT_EQ(w.gl->firstPoint(), 2);
    w.press(100, 600, Qt::RightButton);
    ASSERT_EQ(w.set().count, 4u);
    ASSERT_EQ(w.last().type, UCGL_PARA);
    EXPECT_EQ(w.last().line.para.x0, 1000 + shift);
    EXPECT_EQ(w.last().line.para.y1, 600.0f);
    EXPECT_NEAR(std::hypot(w.last().line.para.s0, w.last().line.para.c0), 1, 1e-4);
    EXPECT_EQ(w.drawn().clines.count, 4u);
    w.press(900, 600, Qt::RightButton);
    EXPECT_EQ(w.gl->firstPoint(), 3);
    // Ctrl + left drags a copy of the nearest line (the horizontal one at
    // 300, right of the glyph) through the release point.
    const QPointF from = w.glyphAt(1200, 310), to = w.glyphAt(1200, 450);
    QTest::mousePress(w.view()->viewport(), Qt::LeftButton, Qt::ControlModifier, w.at(1200, 310));
    EXPECT_EQ(w.gl->pressCode(), 4);
    velmotest::mouseDrag(w.view()->viewport(), w.at(1200, 400), Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(w.set().count, 4u);  // shown only at the release
    QTest::mouseRelease(w.view()->viewport(), Qt::LeftButton, Qt::ControlModifier, w.at(1200, 450));
    EXPECT_EQ(w.gl->pressCode(), -1);
    ASSERT_EQ(w.set().count, 5u);
    EXPECT_EQ(w.last().type, UCGL_HORI);
    EXPECT_FLOAT_EQ(w.last().line.hori, float(to.y()));
    EXPECT_EQ(w.set().entries[0].line.hori, 300.0f);
    (void)from;
    // Ctrl + middle pressed and released at one place moves the nearest
    // line there: the horizontal line at 300 goes to the press point's y.
    const QPointF here = w.glyphAt(1200, 330);
    QTest::mousePress(w.view()->viewport(), Qt::MiddleButton, Qt::ControlModifier, w.at(1200, 330));
    QTest::mouseRelease(w.view()->viewport(), Qt::MiddleButton, Qt::ControlModifier, w.at(1200, 330));
    ASSERT_EQ(w.set().count, 5u);
    EXPECT_EQ(w.set().entries[0].type, UCGL_VERT);
    EXPECT_FLOAT_EQ(w.last().line.hori, float(here.y()));
    // Next to the parabolic line the moved copy equals it: nothing is
    // added and the line itself goes.
    QTest::mousePress(w.view()->viewport(), Qt::MiddleButton, Qt::ControlModifier, w.at(1000, 290));
    QTest::mouseRelease(w.view()->viewport(), Qt::MiddleButton, Qt::ControlModifier, w.at(1000, 290));
    ASSERT_EQ(w.set().count, 4u);
    for (uint32_t i = 0; i < w.set().count; ++i)
        EXPECT_NE(w.set().entries[i].type, UCGL_PARA) << i;
    // A copy that starts exactly on a line changes nothing.
    const QPointF on = w.glyphAt(1300, 700);
    ZynGuidelines with;
    PClear(with);
    PAssign(with, w.gl->parameter());
    zynguidelines_addHCharLine(&with, float(on.y()));
    w.gl->setParameter(with);
    PRelease(with);
    ASSERT_EQ(w.set().count, 5u);
    QTest::mousePress(w.view()->viewport(), Qt::LeftButton, Qt::ControlModifier, w.at(1300, 700));
    QTest::mouseRelease(w.view()->viewport(), Qt::LeftButton, Qt::ControlModifier, w.at(1300, 800));
    EXPECT_EQ(w.set().count, 5u);
    // Ctrl + right removes the nearest line.
    w.press(w.set().entries[0].line.vert - shift + 3, -300, Qt::RightButton, Qt::ControlModifier);
    ASSERT_EQ(w.set().count, 4u);
    EXPECT_NE(w.set().entries[0].type, UCGL_VERT);
    EXPECT_EQ(w.drawn().clines.count, 4u);
    // Clear empties the glyph guidelines and switches their display off;
    // Ctrl + right then changes nothing.
    QTest::mouseClick(page->ui.m_clear_button, Qt::LeftButton);
    EXPECT_EQ(w.set().count, 0u);
    EXPECT_EQ(w.drawn().clines.count, 0u);
    EXPECT_FALSE(w.charLinesShown());
    EXPECT_EQ(w.drawn().hlines.horlines[0], 800);
    w.press(500, 500, Qt::RightButton, Qt::ControlModifier);
    EXPECT_EQ(w.set().count, 0u);
    // No gesture left an undo step or changed the outline.
    EXPECT_FALSE(w.gl->canUndo());
    EXPECT_EQ(w.font.stores, 0);
}

TEST(GuidelinesTool, SetsAreCopiedDeepAndComparedByContent)
{
    ZynGuidelines a, b;
    PClear(a);
    PClear(b);
    zynguidelines_addHCharLine(&a, 100);
    zynguidelines_addDCharLine(&a, 0, 0, 100, 100);
    PAssign(b, a);
    ASSERT_EQ(b.clines.count, 2u);
    EXPECT_NE(b.clines.entries, a.clines.entries);
    EXPECT_TRUE(PEqual(a, b));
    // Padding in the entries' union does not count.
    b.clines.entries[0].line.diag.w = 12345;
    b.clines.entries[0].line.hori = 100;
    EXPECT_TRUE(PEqual(a, b));
    b.clines.entries[1].line.diag.x = 1;
    EXPECT_FALSE(PEqual(a, b));
    EXPECT_EQ(a.clines.entries[1].line.diag.x, 0.0f);
    zynguidelines_addVCharLine(&b, 5);
    EXPECT_FALSE(PEqual(a, b));
    EXPECT_EQ(a.clines.count, 2u);
    PAssign(a, a);
    EXPECT_EQ(a.clines.count, 2u);
    PRelease(a);
    PRelease(b);
    EXPECT_EQ(a.clines.entries, nullptr);
    // The tool's set and its page's are separate lists.
    isolateSettings();
    ZqWindow w;
    w.press(1000, 300, Qt::LeftButton);
    QZYNGuidelinesParamWidget *page = pageOf(w.gl, w.window.get());
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->shown().clines.count, 1u);
    EXPECT_NE(page->shown().clines.entries, w.set().entries);
    EXPECT_NE(w.drawn().clines.entries, w.set().entries);
}

} // namespace test_guidelinestool
} // namespace
