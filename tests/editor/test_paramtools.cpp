// The further parameter tools of the glyph editor window (rounding first)
// on copies of DejaVuSans (quadratic, 2048 units), FreeSerif (cubic, 1000
// units) and the ZQ test font: their records rescaled for 15000 units
// without drift, their pages and settings, runs that change nothing
// leaving no undo step, and edited glyphs saved and read back by fontTools
// and checked against shapely.
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTranslator>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "glyphwindowfixture.h"
#include "modalanswers.h"
#include "outlinefonts.h"
#include "qzynffcharacter.h"
#include "qzynfffunccharrounding.h"
#include "qzynfffuncchannelize.h"
#include "qzynfffuncgladjust.h"
#include "qzynfffunccharstemadjust.h"
#include "qzynfffunccharcrop.h"
#include "qzynfffunccharconstruct.h"
#include "zqtestfont.h"
#include <QGraphicsSceneMouseEvent>
#include "qzynguidelines.h"
#include "qzynsettings.h"
#include "qzyntoolbox.h"
#include "viewsapp.h"

// Drives six parameter tools of the glyph editor through a real window and checks what each run
// leaves behind. ToolWindow looks up the tools and their pages once. A case then checks a tool's
// action, sets values on its page or in its parameter, and starts it by button, canvas mouse or
// direct call. Results are read from the outline buffer and the glyph's undo count, and several
// cases also save the font and measure the file with outside tools. Settings are shared between
// windows, so a case that opens one calls isolateSettings() first, and cases that check stored
// values let the window go out of scope before reading them.
VELMO_VIEWS_APPLICATION

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_paramtools {

using namespace velmotest;
using glyphwindow::Window;
using S = QZYNOutlineSelection;

namespace {

// Editor window with the six tools looked up by type. The pointers are found once in init() and
// stay null when a lookup finds nothing, which is why cases assert on a tool before they use it.
struct ToolWindow : Window
{
    // Both constructors end in init(), because the lookups need the window that the base class has
    // built by then.
    ToolWindow(const std::string &font, unsigned gid) : Window(font, gid) { init(); }
    ToolWindow(const std::function<QZYNffOTF *()> &make, unsigned gid) : Window(make, gid) { init(); }
    void init()
    {
        rounding = function<QZYNffFuncCharRounding>();
        channelize = function<QZYNffFuncChannelize>();
        gladjust = function<QZYNffFuncGlAdjust>();
        stem = function<QZYNffFuncCharStemAdjust>();
        crop = function<QZYNffFuncCharCrop>();
        construct = function<QZYNffFuncCharConstruct>();
        // The tool box is searched through the rounding tool but serves the pages of all six
        // tools. Without a rounding tool box stays null, and every page accessor then returns
        // null.
        box = rounding ? rounding->findMainWindowToolBox(window.get(), "Tools") : nullptr;
    }
    template <class W> W *page(QZYNffFuncCharSimpleTool *t) const
    {
        // The page is found by the tool's action, and qobject_cast gives null when the widget
        // there is of another class. Once box is set, t itself must not be null.
        return box ? qobject_cast<W *>(box->actionWidget(t->toolAction())) : nullptr;
    }
    QZYNffRoundingParamWidget *roundingPage() const { return page<QZYNffRoundingParamWidget>(rounding); }
    QZYNffChannelizeParamWidget *channelizePage() const { return page<QZYNffChannelizeParamWidget>(channelize); }
    QZYNGlAdjustParamWidget *gladjustPage() const { return page<QZYNGlAdjustParamWidget>(gladjust); }
    QZYNStemAdjustParamWidget *stemPage() const { return page<QZYNStemAdjustParamWidget>(stem); }
    QZYNCropParamWidget *cropPage() const { return page<QZYNCropParamWidget>(crop); }
    QZYNffConstructParamWidget *constructPage() const { return page<QZYNffConstructParamWidget>(construct); }
    // A scene mouse event at glyph position (gx, gy) handed to tool t.
    void sceneMouse(QZYNGraphicsEditorFunction *t, QEvent::Type type, double gx, double gy,
                    Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        // The event is built by hand and given straight to the tool's handler, so neither view nor
        // scene takes part. That allows exact glyph positions and orders of events that a view
        // might not deliver, such as a release after another glyph was loaded.
        QGraphicsSceneMouseEvent ev(type);
        ev.setScenePos(scenePos(gx, gy));
        // These two lines follow Qt's rule: a move names no button but lists the held one in
        // buttons(), while a release names its button and lists none as held.
        ev.setButton(type == QEvent::GraphicsSceneMouseMove ? Qt::NoButton : button);
        ev.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::MouseButtons(button));
        ev.setModifiers(m);
        // The press position is kept in m_down so that later moves and the release of the same
        // drag report where the button went down. A release sent without a new press carries the
        // position of the last one.
        if (type == QEvent::GraphicsSceneMousePress)
            m_down = scenePos(gx, gy);
        ev.setButtonDownScenePos(button, m_down);
        if (type == QEvent::GraphicsSceneMousePress)
            t->mousePressEvent(&ev);
        else if (type == QEvent::GraphicsSceneMouseMove)
            t->mouseMoveEvent(&ev);
        else
            t->mouseReleaseEvent(&ev);
        QApplication::processEvents();
    }
    // Scene position of the last press made through sceneMouse().
    QPointF m_down;
    // The glyph box of contour c.
    QRectF contourBox(int c) const
    {
        int f = 0, l = 0;
        // Both ends of the range belong to the contour, so the loop below runs up to and including
        // l.
        outline()->getContourRange(c, f, l);
        const rwb_data *b = outline()->buffer();
        // QRectF's union ignores a rectangle whose width and height are both 0, so each point
        // enters as a square of 0.01. The box is therefore 0.01 too wide and too high, which the
        // comparisons allow for. As y grows upwards in a glyph, top() is the lowest y here.
        QRectF r(QPointF(b->x[f], b->y[f]), QSizeF(0, 0));
        for (int i = f; i <= l; ++i)
            r |= QRectF(QPointF(b->x[i], b->y[i]), QSizeF(0.01, 0.01));
        return r;
    }
    // A left drag over the glyph box r grown by margin units.
    void dragOver(const QRectF &r, double margin)
    {
        // A real drag in view coordinates, so it reaches whichever tool is active. A positive
        // margin keeps points on the box's edge clearly inside the rectangle in spite of rounding
        // to pixels.
        drag(viewPos(r.left() - margin, r.top() - margin), viewPos(r.right() + margin, r.bottom() + margin));
        QApplication::processEvents();
    }
    // Moves point i by dx, dy as an edit of the shown glyph (no undo step).
    void movePoint(int i, float dx, float dy)
    {
        // The two edit levels are nested: the item's edit encloses the outline's, and they are
        // closed in reverse order.
        item()->beginEdit();
        QZYNOutline *o = outline();
        // ASSERT needs a function that returns void, and a failure leaves just this helper, not
        // the case that called it.
        ASSERT_TRUE(o->beginEditXYKSel(-1, -1, false));
        o->buffer()->x[i] += dx;
        o->buffer()->y[i] += dy;
        o->endEditXYKSel(0, -1, false);
        item()->endEdit();
        QApplication::processEvents();
    }
    // Counts the steps of the glyph shown now. After another glyph is loaded, the steps of the
    // earlier one are no longer in this number.
    int undoCount() const { return window->editor()->undoStack().count(item()->gid); }
    std::vector<std::pair<float, float>> points() const
    {
        // A copy in buffer order, so index i is point i of the outline and the snapshot outlives
        // later edits. Comparing two snapshots with == is exact, without tolerance.
        std::vector<std::pair<float, float>> p;
        const rwb_data *b = outline()->buffer();
        for (int i = 0; i < b->zqtot; ++i)
            p.emplace_back(b->x[i], b->y[i]);
        return p;
    }
    void check(QZYNffFuncCharSimpleTool *t)
    {
        // Checking the action makes the tool the active one. Cases do this before they use its
        // page or the canvas, and the event loop runs once so that queued work is done.
        t->toolAction()->setChecked(true);
        QApplication::processEvents();
    }
    void press(QAbstractButton *b)
    {
        // A real mouse click rather than a call of click(), so a disabled button would not run the
        // tool.
        QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, glyphwindow::pressPoint(b));
        QApplication::processEvents();
    }

    // Not owned here: the struct has no destructor and deletes none of these.
    QZYNffFuncCharRounding *rounding = nullptr;
    QZYNffFuncChannelize *channelize = nullptr;
    QZYNffFuncGlAdjust *gladjust = nullptr;
    QZYNffFuncCharStemAdjust *stem = nullptr;
    QZYNffFuncCharCrop *crop = nullptr;
    QZYNffFuncCharConstruct *construct = nullptr;
    QZYNToolBox *box = nullptr;
};

void typeInto(QLineEdit *edit, const QString &text)
{
    // setText() alone does not count as finished editing. The Return key does, and that is what
    // makes the page pass the value on to the tool.
    edit->setFocus();
    edit->setText(text);
    QTest::keyClick(edit, Qt::Key_Return);
    QApplication::processEvents();
}

unsigned glyphId(const std::string &font, const char *name)
{
    // atoi gives 0 for output that is no number, so a failed lookup would open glyph 0 instead of
    // stopping the case.
    return unsigned(std::atoi(fontToolsEval(fontPath(font), std::string("f.getGlyphID('") + name + "')").c_str()));
}

std::string saveCopy(ToolWindow &w, const std::string &suffix)
{
    // The suffix keeps several copies of one window apart and gives the file its extension.
    const std::string target = w.path + ".saved" + suffix;
    // The log is captured during the save because a save can return 1 and still have logged an
    // error; both are checked. The checks are EXPECTs, since ASSERT cannot be used in a function
    // that returns a value, so the path comes back even after a failure.
    std::string log = captureOut([&] { EXPECT_EQ(w.file->saveAs(QString::fromStdString(target)), 1); });
    EXPECT_EQ(log.find("[ERROR]"), std::string::npos) << log;
    EXPECT_TRUE(otsSanitizes(target)) << target;
    return target;
}

// The area of a glyph as fontTools' AreaPen measures it (positive for
// counter-clockwise contours).
double glyphArea(const std::string &path, const char *glyph)
{
    // The tuple is evaluated from left to right: the glyph is drawn into the pen first, then [1]
    // picks the area. TrueType outer contours usually run clockwise and give a negative area, so
    // the caller compares absolute values.
    const std::string expr = std::string("(lambda gs, p: (gs['") + glyph + "'].draw(p), p.value)[1])(f.getGlyphSet(), "
                             "__import__('fontTools.pens.areaPen', fromlist=['x']).AreaPen(f.getGlyphSet()))";
    return std::atof(fontToolsEval(path, expr).c_str());
}

} // namespace

// ---------------------------------------------------------------- rounding

TEST(RoundingTool, RescalingTable)
{
    // The reference parameter holds its lengths for 15000 units: radii of 100 and double corner
    // distances of 500 and 5000.
    RoundingParam ref;
    RoundingParamInit(&ref);
    struct Case
    {
        // Lengths scale by body / 15000 and are rounded to one decimal: 100 * 1000 / 15000 = 6.67
        // gives 6.7, and 5000 * 2048 / 15000 = 682.67 gives 682.7. A body of 0 stands for no font
        // and leaves the values as they are.
        double body;
        float radius, minDist, maxDist;
    } const cases[] = {{1000, 6.7f, 33.3f, 333.3f}, {2048, 13.7f, 68.3f, 682.7f}, {0, 100, 500, 5000}};
    for (const Case &c : cases) {
        // Each case scales a fresh copy of the reference, so no rounding is carried from one case
        // to the next.
        RoundingParam p = ref;
        PScale(p, 15000, c.body);
        for (float r : {p.rad_out_con_out_cor, p.rad_out_con_inn_cor, p.rad_inn_con_out_cor, p.rad_inn_con_inn_cor})
            EXPECT_EQ(r, c.radius) << c.body;
        EXPECT_EQ(p.dbl_cor_min_dist, c.minDist) << c.body;
        EXPECT_EQ(p.dbl_cor_max_dist, c.maxDist) << c.body;
        // An overhang of 0 stays 0 at every size; the angles and the factor are no lengths and
        // must not be scaled.
        EXPECT_EQ(p.dbl_cor_overhang, 0.0f);
        EXPECT_EQ(p.rad_out_min_angle, 20.0f);
        EXPECT_EQ(p.rad_inn_max_angle, 140.0f);
        EXPECT_EQ(p.dbl_cor_factor, 1.0f);
    }
    // A 6.7 left alone is stored as 100, a typed 10 as 150; an angle or the
    // factor changes no stored length.
    RoundingParam shown = ref;
    PScale(shown, 15000, 1000);
    shown.rad_out_con_inn_cor = 10;
    shown.rad_out_min_angle = 35;
    shown.dbl_cor_factor = 0.5f;
    RoundingParam r = ref;
    // PNUpdate must tell edited fields from untouched ones. Scaling everything back would turn 6.7
    // into 6.7 * 15 = 100.5 and 333.3 into 4999.5, so an untouched field keeps its stored value
    // and just the typed 10 becomes 10 * 15 = 150.
    PNUpdate(r, shown, 1000);
    EXPECT_EQ(r.rad_out_con_out_cor, 100.0f);
    EXPECT_EQ(r.rad_out_con_inn_cor, 150.0f);
    EXPECT_EQ(r.dbl_cor_max_dist, 5000.0f);
    EXPECT_EQ(r.rad_out_min_angle, 35.0f);
    EXPECT_EQ(r.dbl_cor_factor, 0.5f);
}

TEST(RoundingTool, PageSettingsAndFontsOfTwoSizes)
{
    // The same stored radii are seen by three users in turn: a page without a font, a font of 1000
    // units and one of 2048. The blocks end each window before the next step, so its settings are
    // written by then.
    isolateSettings();
    {
        // Before any font the stored values show unscaled.
        QZYNffFuncCharRounding t;
        QZYNffRoundingParamWidget page;
        page.setP(t.parameter());
        EXPECT_EQ(page.ui.m_lineEdit_out_con_out_corners->text(), "100");
        EXPECT_EQ(page.ui.m_lineEdit_dbl_cor_max_dist->text(), "5000");
    }
    {
        ToolWindow w("FreeSerif.otf", glyphId("FreeSerif.otf", "H"));
        ASSERT_NE(w.rounding, nullptr);
        w.check(w.rounding);
        QZYNffRoundingParamWidget *p = w.roundingPage();
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->ui.m_lineEdit_out_con_out_corners->text(), "6.7");
        EXPECT_EQ(p->ui.m_lineEdit_dbl_cor_min_dist->text(), "33.3");
        EXPECT_EQ(p->ui.m_lineEdit_dbl_cor_max_dist->text(), "333.3");
        EXPECT_EQ(p->ui.m_lineEdit_out_con_min_angle->text(), "20");
        EXPECT_EQ(p->ui.m_lineEdit_inn_con_max_angle->text(), "140");
        EXPECT_EQ(p->ui.m_lineEdit_dbl_cor_factor->text(), "1");
        EXPECT_TRUE(p->ui.m_exec_button->isEnabled());
        typeInto(p->ui.m_lineEdit_out_con_inn_corners, "10");
        // parameter() is in units of the shown glyph, so it holds the typed 10, while the setting
        // read further down holds 150.
        EXPECT_EQ(w.rounding->parameter().rad_out_con_inn_cor, 10.0f);
        // Text that is no number reads as 0.
        p->ui.m_lineEdit_dbl_cor_overhang->setText("-");
        EXPECT_EQ(p->formP().dbl_cor_overhang, 0.0f);
        p->ui.m_lineEdit_dbl_cor_overhang->setText("0");
    }
    // The untouched radius is still exactly 100 and not the 100.5 that 6.7 would scale back to.
    EXPECT_EQ(uSet.value("/function/rounding/outroc").toFloat(), 100.0f);
    EXPECT_EQ(uSet.value("/function/rounding/outric").toFloat(), 150.0f);
    EXPECT_EQ(uSet.value("/function/rounding/dblmaxdist").toFloat(), 5000.0f);
    {
        ToolWindow w("DejaVuSans.ttf", glyphId("DejaVuSans.ttf", "H"));
        w.check(w.rounding);
        QZYNffRoundingParamWidget *p = w.roundingPage();
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->ui.m_lineEdit_out_con_out_corners->text(), "13.7");
        // The 10 typed for 1000 units comes back as 150 * 2048 / 15000 = 20.48, shown as 20.5.
        EXPECT_EQ(p->ui.m_lineEdit_out_con_inn_corners->text(), "20.5");
        EXPECT_EQ(p->ui.m_lineEdit_dbl_cor_min_dist->text(), "68.3");
        EXPECT_EQ(p->ui.m_lineEdit_dbl_cor_max_dist->text(), "682.7");
    }
    // Showing the value at 2048 units must not write it back: 20.5 * 15000 / 2048 would be 150.15.
    EXPECT_EQ(uSet.value("/function/rounding/outric").toFloat(), 150.0f);
}

TEST(RoundingTool, SelectedCornersOnlyAndNoStepWithoutChange)
{
    isolateSettings();
    const unsigned gid = glyphId("DejaVuSans.ttf", "H");
    ToolWindow w("DejaVuSans.ttf", gid);
    w.check(w.rounding);
    QZYNffRoundingParamWidget *p = w.roundingPage();
    ASSERT_NE(p, nullptr);
    // Snapshot for both halves: the run with radii of 0 must give it back exactly, and the run on
    // one corner is compared with it point by point.
    const auto before = w.points();
    // Radii of 0 round nothing: no step, the glyph as it was.
    for (QLineEdit *e : {p->ui.m_lineEdit_out_con_out_corners, p->ui.m_lineEdit_out_con_inn_corners,
                         p->ui.m_lineEdit_inn_con_out_corners, p->ui.m_lineEdit_inn_con_inn_corners})
        typeInto(e, "0");
    // The button is pressed with nothing selected, so the whole glyph is open to rounding and the
    // radii alone are the reason that nothing changes.
    w.press(p->ui.m_exec_button);
    EXPECT_EQ(w.undoCount(), 0);
    EXPECT_EQ(w.points(), before);
    // One selected corner: only it is rounded, the other corners stay.
    for (QLineEdit *e : {p->ui.m_lineEdit_out_con_out_corners, p->ui.m_lineEdit_out_con_inn_corners,
                         p->ui.m_lineEdit_inn_con_out_corners, p->ui.m_lineEdit_inn_con_inn_corners})
        typeInto(e, "50");
    // A greatest distance of 0 rules out double corners, so the selected corner is treated on its
    // own and not together with a neighbour.
    typeInto(p->ui.m_lineEdit_dbl_cor_max_dist, "0");
    w.selectPoints({2});
    // Taken from the snapshot, because point numbers shift once the arc's ends are inserted.
    const std::pair<float, float> corner = before[2];
    w.press(p->ui.m_exec_button);
    EXPECT_EQ(w.undoCount(), 1);
    const auto after = w.points();
    EXPECT_GT(after.size(), before.size());
    // The quadratic arc keeps the corner as its control point and adds its
    // two ends on the corner's edges; every other point stays.
    EXPECT_EQ(after.size(), before.size() + 2);
    for (const auto &q : before)
        EXPECT_NE(std::find(after.begin(), after.end(), q), after.end()) << q.first << " " << q.second;
    int ends = 0;
    for (const auto &q : after)
        if (std::find(before.begin(), before.end(), q) == before.end()) {
            // The edges of this 'H' run along the axes, so a point on an edge of the corner shares
            // its x or its y with the corner.
            EXPECT_TRUE(q.first == corner.first || q.second == corner.second) << q.first << " " << q.second;
            // The tangents for a radius of 50 are about 61 units long; 100 is a loose limit that
            // still rules out a point at the far end of an edge.
            EXPECT_LT(std::hypot(q.first - corner.first, q.second - corner.second), 100.0);
            ++ends;
        }
    EXPECT_EQ(ends, 2);
    // The selection is dropped after a run, as its indices were made for the old point numbering.
    EXPECT_TRUE(w.outline()->selection.rangeArray().empty());
    EXPECT_EQ(w.window->editor()->undoStack().top(w.item()->gid).text, "Rounding");
}

TEST(RoundingTool, SavedHAgainstShapelysOpeningAndClosing)
{
    // All corners are rounded here, and the change in area is compared with an independent
    // calculation instead of comparing single points.
    isolateSettings();
    const std::string font = "DejaVuSans.ttf";
    ToolWindow w(font, glyphId(font, "H"));
    w.check(w.rounding);
    QZYNffRoundingParamWidget *p = w.roundingPage();
    ASSERT_NE(p, nullptr);
    for (QLineEdit *e : {p->ui.m_lineEdit_out_con_out_corners, p->ui.m_lineEdit_out_con_inn_corners,
                         p->ui.m_lineEdit_inn_con_out_corners, p->ui.m_lineEdit_inn_con_inn_corners})
        typeInto(e, "50");
    // Single corners only: the stem ends are no double corners.
    typeInto(p->ui.m_lineEdit_dbl_cor_max_dist, "0");
    // Nothing is selected, so every corner of the glyph is rounded.
    w.press(p->ui.m_exec_button);
    ASSERT_EQ(w.undoCount(), 1);
    const std::string target = saveCopy(w, ".rounded.ttf");
    const double a0 = glyphArea(fontPath(font), "H"), a1 = glyphArea(target, "H");
    // shapely's opening (rounds the outer corners) and closing (fills the
    // inner ones) by 50 of the outline's polygon.
    const std::string expr =
        "(lambda g, P: (lambda p: p.buffer(-50).buffer(50).buffer(50).buffer(-50).area - p.area)(P(g.getCoordinates(f['glyf'])[0]"
        ")))(f['glyf']['H'], __import__('shapely.geometry', fromlist=['x']).Polygon)";
    const double expected = std::atof(fontToolsEval(fontPath(font), expr).c_str());
    // atof gives 0 when the tool prints no number. Without this guard the tolerance below would be
    // 0 and the failure would look like a wrong area.
    ASSERT_NE(expected, 0.0);
    // The worker's quadratic arc for a radius of 50 has tangents of 61
    // units at a right angle: it cuts 61 * 61 / 6 (620) where the circle
    // cuts 537, so the change is 14 % beyond shapely's.
    const double change = std::fabs(a1) - std::fabs(a0);
    EXPECT_NEAR(change, expected, 0.15 * std::fabs(expected)) << a0 << " " << a1;
    // A quadratic arc with tangents t at a right angle cuts t * t / 6 off the corner. 'H' loses
    // that at eight outer corners and gains it at four inner ones, so the net change is -4 * 620 =
    // -2481.
    EXPECT_NEAR(change, -4 * 61.0 * 61.0 / 6, 1.0);
}

// Rounding with its defaults makes FreeSerif's glyph 35 cross itself: the
// editor's log says so, with the glyph and the place, where shapely finds
// the saved glyph's contours crossing too; a glyph rounded to a simple
// outline (DejaVuSans' 'H') gets no such message.
TEST(RoundingTool, AResultThatCrossesItselfIsReported)
{
    isolateSettings();
    // The log must go to standard output, since that is what captureOut() collects.
    velmotest::logToStdout();
    // Answers any message box with Ok, so the case cannot hang on one, and records each request
    // for the check at the end.
    ModalAnswers box(QMessageBox::Ok);
    const std::string script = std::string(VELMO_TEST_TOOLS) + "/glyph_simple.py";
    {
        const std::string font = "FreeSerif.otf";
        const unsigned gid = 35;
        // The window takes the glyph number but the script takes a name, so the name is looked up
        // in the font's glyph order.
        const std::string name = fontToolsEval(fontPath(font), "f.getGlyphOrder()[35]");
        ToolWindow w(font, gid);
        w.check(w.rounding);
        QZYNffRoundingParamWidget *p = w.roundingPage();
        ASSERT_NE(p, nullptr);
        const std::string log = captureOut([&] { w.press(p->ui.m_exec_button); });
        // The crossing result is kept as a normal undo step; the warning does not take the
        // rounding back.
        ASSERT_EQ(w.undoCount(), 1);
        const std::string said =
            "[WARNING] Rounding: glyph " + std::to_string(gid) + " is no longer a simple outline: contour";
        const size_t at = log.find(said);
        ASSERT_NE(at, std::string::npos) << log;
        double x = 0, y = 0;
        // The search starts at the message found above, so a position in an earlier log line is
        // not picked up. The 5 skips the characters of " at (" to reach the first number.
        ASSERT_EQ(std::sscanf(log.c_str() + log.find(" at (", at) + 5, "%lf, %lf", &x, &y), 2) << log;
        const std::string target = saveCopy(w, ".rounded.otf");
        // shapely finds the saved glyph's contours crossing within a unit
        // of the place named; the glyph as installed is simple.
        EXPECT_EQ(commandOutput(fontToolsPython() + " '" + script + "' '" + target + "' " + name + " " +
                                std::to_string(x) + " " + std::to_string(y)),
                  "crossing 0\n");
        // The counter-check on the installed font shows that the crossing comes from the rounding
        // and was not in the glyph before.
        EXPECT_EQ(commandOutput(fontToolsPython() + " '" + script + "' '" + fontPath(font) + "' " + name), "simple\n");
    }
    {
        const std::string font = "DejaVuSans.ttf";
        ToolWindow w(font, glyphId(font, "H"));
        w.check(w.rounding);
        const std::string log = captureOut([&] { w.press(w.roundingPage()->ui.m_exec_button); });
        EXPECT_EQ(w.undoCount(), 1);
        // Just the part of the message that both outcomes would share is searched for, so any
        // wording around it is caught too.
        EXPECT_EQ(log.find("simple outline"), std::string::npos) << log;
    }
    // A warning, not a failure: no box.
    EXPECT_TRUE(box.requests.empty());
}

// ---------------------------------------------------------------- channelize

TEST(ChannelizeTool, RescalingAndFontsOfTwoSizes)
{
    isolateSettings();
    // The tool is used without a window here, and the font sizes are passed in by hand as old and
    // new units.
    QZYNffFuncChannelize t;
    EXPECT_EQ(t.parameter().tolerance, 100.0f);
    // 2048, 1000 and back: the first value again, the angle never scaled.
    channelize_parameter p = t.parameter();
    p.italic_angle = 0.2f;
    t.setParameter(p);
    // 100 * 2048 / 15000 = 13.65 gives 13.7 and 100 * 1000 / 15000 = 6.67 gives 6.7.
    t.updateCharacterFunction(0, 2048);
    EXPECT_EQ(t.parameter().tolerance, 13.7f);
    EXPECT_EQ(t.parameter().italic_angle, 0.2f);
    t.updateCharacterFunction(2048, 1000);
    EXPECT_EQ(t.parameter().tolerance, 6.7f);
    t.updateCharacterFunction(1000, 2048);
    EXPECT_EQ(t.parameter().tolerance, 13.7f);
    // The reference keeps its 100 through all changes of size, and the angle given with
    // setParameter() has reached it unscaled.
    EXPECT_EQ(t.reference().tolerance, 100.0f);
    EXPECT_EQ(t.reference().italic_angle, 0.2f);
    // Not a number reads as 0.
    QZYNffChannelizeParamWidget page;
    page.ui.m_tolerance_edit->setText("-");
    page.ui.m_italic_angle_edit->setText("");
    EXPECT_EQ(page.formP().tolerance, 0.0f);
    EXPECT_EQ(page.formP().italic_angle, 0.0f);
}

TEST(ChannelizeTool, EveryModeRightClickSelectionAndSavedEdge)
{
    isolateSettings();
    const std::string font = "FreeSerif.otf";
    const unsigned gid = glyphId(font, "H");
    ToolWindow w(font, gid);
    ASSERT_NE(w.channelize, nullptr);
    w.check(w.channelize);
    ASSERT_NE(w.channelizePage(), nullptr);
    EXPECT_EQ(w.channelizePage()->ui.m_tolerance_edit->text(), "6.7");
    for (int mode = S::SelNone; mode <= S::SelChar; ++mode) {
        // Execution has to be possible in each selection mode, in contrast to the crop tool, which
        // refuses character mode.
        w.fn()->changeSelMode(S::SelMode(mode), true);
        EXPECT_TRUE(w.channelize->isExecutable()) << mode;
    }
    // The loop ends in character mode, so point mode is set again for the selections that follow.
    w.fn()->changeSelMode(S::SelPoint, true);
    // An unchanged glyph: no step.
    w.channelize->execute();
    EXPECT_EQ(w.undoCount(), 0);
    // The two on-curve points of the left stem's outer edge, one moved by 3.
    const rwb_data *b = w.outline()->buffer();
    // The left edge is found as the smallest x, so the case does not depend on point numbers of
    // the font.
    float xmin = 1e9f;
    for (int i = 0; i < b->zqtot; ++i)
        xmin = std::min(xmin, b->x[i]);
    std::vector<int> edge;
    for (int i = 0; i + 1 < b->zqtot; ++i)
        if (b->x[i] == xmin && b->k[i] != 14)
            edge.push_back(i);
    ASSERT_GE(edge.size(), 2u);
    const int moved = edge[0], other = edge[1];
    // A shift of 3 lies within the tolerance of 6.7, so the tool should see both points as one
    // edge again.
    w.movePoint(moved, 3, 0);
    // Only the selected points move: another point selected, nothing changes.
    int far = 0;
    for (int i = 0; i < b->zqtot; ++i)
        if (std::fabs(w.outline()->buffer()->x[i] - xmin) > 100)
            far = i;
    w.selectPoints({far});
    w.channelize->execute();
    EXPECT_EQ(w.undoCount(), 0);
    // The moved point is still 3 off, so the run did nothing rather than repair the edge without
    // recording a step.
    EXPECT_EQ(w.outline()->buffer()->x[moved], xmin + 3);
    // A right click on the canvas with nothing selected: the edge again.
    w.selectPoints({});
    w.click(w.viewPos(xmin + 300, 300), Qt::NoModifier, Qt::RightButton);
    EXPECT_EQ(w.undoCount(), 1);
    // The two points are compared with each other and not with xmin, because which common x the
    // tool settles on is left open.
    EXPECT_EQ(w.outline()->buffer()->x[moved], w.outline()->buffer()->x[other]);
    EXPECT_TRUE(w.outline()->selection.rangeArray().empty());
    const std::string target = saveCopy(w, ".channelized.otf");
    const FontGlyph g = toolGlyph(target, gid);
    int onEdge = 0;
    // The common x is read after the run and looked for in the saved file, with a small tolerance
    // for the number format.
    const float x = w.outline()->buffer()->x[other];
    for (size_t i = 0; i < g.x.size(); ++i)
        onEdge += std::fabs(g.x[i] - x) < 1e-3 ? 1 : 0;
    EXPECT_GE(onEdge, 2) << x;
    // No point may be left at the shifted place, which would mean that the file still holds the
    // edge from before the run.
    for (size_t i = 0; i < g.x.size(); ++i)
        EXPECT_GT(std::fabs(g.x[i] - (xmin + 3)), 0.5f) << i;
}

// ---------------------------------------------------------------- stem adjustment

TEST(StemAdjustTool, RescalingPageAndStoredValues)
{
    isolateSettings();
    // Stem values are whole numbers, so drift from scaling to and fro would be larger than with
    // the decimals of the rounding tool.
    StemAdjustParam shown;
    init_stem_adjust_parameter(&shown);
    shown.type = STEM_ADJUST_FIXED;
    shown.fixed.vertical_straight = 300;
    StemAdjustParam ref;
    init_stem_adjust_parameter(&ref);
    PNUpdate(ref, shown, 1000);
    // 300 * 15000 / 1000 = 4500.
    EXPECT_EQ(ref.fixed.vertical_straight, 4500);
    StemAdjustParam at2048 = ref;
    PScale(at2048, 15000, 2048);
    // 4500 * 2048 / 15000 = 614.4, kept as 614.
    EXPECT_EQ(at2048.fixed.vertical_straight, 614);
    // Relative edits change no stored unit value.
    at2048.relative.horizontal_curve = 777;
    StemAdjustParam r2 = ref;
    // Scaling the untouched 614 back would give 4497. The stored 4500 has to survive because the
    // edit was made in the relative block, and that block is taken over without scaling.
    PNUpdate(r2, at2048, 2048);
    EXPECT_EQ(r2.fixed.vertical_straight, 4500);
    EXPECT_EQ(r2.relative.horizontal_curve, 777);
    {
        // A fixed 300 typed for a glyph of 1000 units is written as 4500 and
        // shows as 614 for one of 2048.
        {
            ToolWindow w("FreeSerif.otf", glyphId("FreeSerif.otf", "l"));
            w.check(w.stem);
            ASSERT_NE(w.stemPage(), nullptr);
            // The kind is chosen before typing, since the page has one set of fields for three
            // blocks of values and the text goes into the block in use.
            w.stemPage()->ui.m_fixed_radio->click();
            typeInto(w.stemPage()->ui.m_verstraight_edit, "300");
            EXPECT_EQ(w.stem->parameter().fixed.vertical_straight, 300);
        }
        EXPECT_EQ(uSet.value("/function/stemadjust/fix/vstraight").toInt(), 4500);
        // The kind is stored as a number; the fixed kind chosen above gives 2.
        EXPECT_EQ(uSet.value("/function/stemadjust/type").toInt(), 2);
        {
            ToolWindow w("DejaVuSans.ttf", glyphId("DejaVuSans.ttf", "l"));
            w.check(w.stem);
            ASSERT_NE(w.stemPage(), nullptr);
            EXPECT_EQ(w.stemPage()->ui.m_verstraight_edit->text(), "614");
        }
        // Stored units beyond the page's 16-bit fields are left unread.
        uSet.setValue("/function/stemadjust/abs/hcurve", 100000);
        uSet.setValue("/function/stemadjust/fix/dstraight", -99999);
        QZYNffFuncCharStemAdjust u;
        // Copied before the read, so that the two refused fields can be compared with what stood
        // there.
        const StemAdjustParam defaults = u.reference();
        u.settingsIO(QZYNSettings::Read);
        EXPECT_EQ(u.reference().absolute.horizontal_curve, defaults.absolute.horizontal_curve);
        EXPECT_EQ(u.reference().fixed.diagonal_straight, defaults.fixed.diagonal_straight);
        // One refused value does not spoil the rest: the valid 4500 is still read.
        EXPECT_EQ(u.reference().fixed.vertical_straight, 4500);
    }
    QZYNStemAdjustParamWidget page;
    StemAdjustParam p;
    init_stem_adjust_parameter(&p);
    // Relative values are kept in hundredths, so 1250 shows as 12.5, while absolute values show as
    // they are.
    p.relative.horizontal_straight = 1250;
    p.absolute.horizontal_straight = 7;
    page.setP(p);
    EXPECT_EQ(page.ui.m_horstraight_edit->text(), "12.5");
    // 2.004 stores 200 and then shows 2.
    page.ui.m_verstraight_edit->setText("2.004");
    // Called directly because setText() does not finish an edit. It stores 2.004 * 100 as the
    // whole number 200 and writes the field again from the stored value.
    page.onValueChanged();
    EXPECT_EQ(page.formP().relative.vertical_straight, 200);
    EXPECT_EQ(page.ui.m_verstraight_edit->text(), "2");
    // The blocks come back when the kind switches.
    page.ui.m_absolute_radio->click();
    EXPECT_EQ(page.ui.m_horstraight_edit->text(), "7");
    EXPECT_EQ(page.formP().type, STEM_ADJUST_ABSOLUTE);
    page.ui.m_relative_radio->click();
    EXPECT_EQ(page.ui.m_horstraight_edit->text(), "12.5");
    EXPECT_EQ(page.formP().relative.vertical_straight, 200);
}

TEST(StemAdjustTool, QuadraticRefusedAndWiderStemSaved)
{
    isolateSettings();
    {
        ToolWindow w("DejaVuSans.ttf", glyphId("DejaVuSans.ttf", "l"));
        ASSERT_NE(w.stem, nullptr);
        w.check(w.stem);
        ASSERT_NE(w.stemPage(), nullptr);
        // With no adjustment entered there is nothing to do, so the button is off until a value
        // other than 0 is typed.
        EXPECT_FALSE(w.stemPage()->ui.m_exec_button->isEnabled());
        w.stemPage()->ui.m_absolute_radio->click();
        typeInto(w.stemPage()->ui.m_verstraight_edit, "20");
        // The button does not look at the outline format. A quadratic glyph is refused when the
        // tool runs, with a message and no undo step.
        EXPECT_TRUE(w.stemPage()->ui.m_exec_button->isEnabled());
        velmotest::logToStdout();
        // Created before the press, as the box opens during the click and would block the case
        // without an answer.
        ModalAnswers box(QMessageBox::Ok);
        const std::string log = captureOut([&] { w.press(w.stemPage()->ui.m_exec_button); });
        EXPECT_EQ(box.requests.size(), 1u);
        EXPECT_NE(log.find("[ERROR] Stem adjustment not supported for current outline format."), std::string::npos)
            << log;
        EXPECT_EQ(w.undoCount(), 0);
    }
    const std::string font = "FreeSerif.otf";
    const unsigned gid = glyphId(font, "l");
    ToolWindow w(font, gid);
    w.check(w.stem);
    QZYNStemAdjustParamWidget *p = w.stemPage();
    ASSERT_NE(p, nullptr);
    p->ui.m_absolute_radio->click();
    typeInto(p->ui.m_verstraight_edit, "20");
    // The value is held in units of the glyph, so the stem should grow by 20 units of this font.
    EXPECT_EQ(w.stem->parameter().absolute.vertical_straight, 20);
    w.press(p->ui.m_exec_button);
    EXPECT_EQ(w.undoCount(), 1);
    EXPECT_TRUE(w.outline()->selection.rangeArray().empty());
    const std::string target = saveCopy(w, ".stem.otf");
    // shapely's slice of the flattened outline at mid-height.
    const std::string expr =
        "(lambda gs, R, G: (lambda r: (gs['l'].draw(r), (lambda pts: (lambda poly, ym: "
        "poly.intersection(G.LineString([(-5000, ym), (5000, ym)])).length)(G.Polygon(pts).buffer(0), "
        "(min(q[1] for q in pts) + max(q[1] for q in pts)) / 2))([q for op, a in r.value for q in a]))[1])(R()))"
        "(f.getGlyphSet(), __import__('fontTools.pens.recordingPen', fromlist=['x']).RecordingPen, "
        "__import__('shapely.geometry', fromlist=['x']))";
    const double before = std::atof(fontToolsEval(fontPath(font), expr).c_str());
    const double after = std::atof(fontToolsEval(target, expr).c_str());
    // Catches a measurement that failed and came back as 0; otherwise the difference below would
    // mean nothing.
    ASSERT_GT(before, 10.0);
    // One unit of tolerance covers rounding of the points on either side of the stem.
    EXPECT_NEAR(after - before, 20.0, 1.0) << before << " " << after;
}

TEST(StemAdjustTool, AnOutlineWithoutRoomForTwiceItsPointsFailsWithCode100)
{
    isolateSettings();
    ToolWindow w("FreeSerif.otf", glyphId("FreeSerif.otf", "H"));
    ASSERT_NE(w.stem, nullptr);
    w.check(w.stem);
    QZYNStemAdjustParamWidget *p = w.stemPage();
    ASSERT_NE(p, nullptr);
    // The page is filled in and the button enabled while the glyph still has its normal size, so
    // what fails later is the run itself.
    p->ui.m_absolute_radio->click();
    typeInto(p->ui.m_verstraight_edit, "20");
    ASSERT_TRUE(p->ui.m_exec_button->isEnabled());
    // Over 15000 points in arrays of 30000: the edit copy has no room for
    // twice its points.
    w.outgrowRoomForTwice();
    // A fatal failure inside a helper ends just the helper, so the case has to ask for it and stop
    // by itself.
    if (HasFatalFailure())
        return;
    // Steps and points are taken after the outline was enlarged, because that preparation may have
    // changed both.
    const int steps = w.undoCount();
    const auto before = w.points();
    velmotest::logToStdout();
    ModalAnswers box(QMessageBox::Ok);
    const std::string log = captureOut([&] { w.press(p->ui.m_exec_button); });
    const std::string line = "[ERROR] Stem Adjustment failed with error code 100 (out of memory).";
    EXPECT_NE(log.find(line), std::string::npos) << log;
    // The user pressed Execute: the failure comes in a box too.
    ASSERT_EQ(box.requests.size(), 1u);
    EXPECT_EQ(box.requests[0].kind, QZYNModal::Request::Warning);
    EXPECT_EQ(box.requests[0].title, "Stem Adjustment");
    // The box shows the very line that went to the log, so one string serves for both checks.
    EXPECT_EQ(box.requests[0].text.toStdString(), line);
    // A failed run leaves neither a step nor a changed point.
    EXPECT_EQ(w.undoCount(), steps);
    EXPECT_EQ(w.points(), before);
}

// ---------------------------------------------------------------- crop

TEST(CropTool, LetterOInContourAndGroupModes)
{
    isolateSettings();
    const std::string font = "DejaVuSans.ttf";
    const unsigned gid = glyphId(font, "o");
    struct Case
    {
        int selMode, keep;
        bool inner;  // the rectangle around the inner contour, else around both
        int contoursLeft;
    } const cases[] = {{S::SelContour, 0, true, 1}, {S::SelContour, 1, true, 1}, {S::SelGroup, 0, true, 0},
                       {S::SelGroup, 1, true, 0},   {S::SelContour, 0, false, 2}, {S::SelGroup, 1, false, 2},
                       {S::SelPoint, 0, true, 1}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.selMode << " " << c.keep << " " << c.inner);
        // Each case opens a new window and so starts from the unchanged glyph. The stored mode is
        // carried over between windows, which is why the radio button is clicked in every case.
        ToolWindow w(font, gid);
        ASSERT_NE(w.crop, nullptr);
        w.check(w.crop);
        ASSERT_NE(w.cropPage(), nullptr);
        (c.keep ? w.cropPage()->ui.m_keep_overlap_radio : w.cropPage()->ui.m_crop_overlap_radio)->click();
        EXPECT_EQ(w.crop->parameter().mode, c.keep);
        w.fn()->changeSelMode(S::SelMode(c.selMode), true);
        ASSERT_EQ(w.outline()->numberOfContours(), 2);
        // The order of contours in the font is not relied on: the narrower of the two is the inner
        // one.
        const QRectF inner = w.contourBox(1).width() < w.contourBox(0).width() ? w.contourBox(1) : w.contourBox(0);
        const QRectF whole = w.contourBox(0) | w.contourBox(1);
        const auto innerPoints = w.contourBox(1).width() < w.contourBox(0).width() ? 1 : 0;
        (void)innerPoints;
        // Five units of margin put the chosen contour fully inside the rectangle.
        w.dragOver(c.inner ? inner : whole, 5);
        // The release has to end the drag, or the next mouse move would go on with the rectangle.
        EXPECT_FALSE(w.crop->isPressed());
        EXPECT_EQ(w.outline()->numberOfContours(), c.contoursLeft);
        // A step is recorded exactly when contours were removed; a rectangle around everything
        // records none.
        EXPECT_EQ(w.undoCount(), c.contoursLeft == 2 ? 0 : 1);
        // The run must leave the user's selection mode as it was.
        EXPECT_EQ(w.outline()->selection.mode, c.selMode);
        if (c.contoursLeft == 1) {
            const QRectF left = w.contourBox(0);
            // Width tells which contour survived, since the count alone would also be right if the
            // wrong one had been removed.
            EXPECT_NEAR(left.width(), inner.width(), 0.5);
            if (c.selMode == S::SelContour && c.keep == 0) {
                const std::string target = saveCopy(w, ".cropped.ttf");
                EXPECT_EQ(fontToolsEval(target, "f['glyf']['o'].numberOfContours"), "1");
            }
        }
    }
}

TEST(CropTool, CrossingRectangleClicksEmptyRectangleAndEmSquare)
{
    isolateSettings();
    const std::string font = "FreeSerif.otf";
    const unsigned gid = glyphId(font, "H");
    {
        // A rectangle over the lower half: keep partial keeps the whole
        // contour, crop partial deletes it.
        for (int keep : {1, 0}) {
            ToolWindow w(font, gid);
            w.check(w.crop);
            (keep ? w.cropPage()->ui.m_keep_overlap_radio : w.cropPage()->ui.m_crop_overlap_radio)->click();
            w.fn()->changeSelMode(S::SelContour, true);
            // This 'H' is one contour, so it is either kept whole or removed whole.
            const QRectF box = w.contourBox(0);
            const auto before = w.points();
            // Starting at top() takes the lower half, as the box has its lowest y there. The
            // rectangle grown by 10 units still cuts through the contour.
            w.dragOver(QRectF(box.left(), box.top(), box.width(), box.height() / 2), 10);
            if (keep) {
                EXPECT_EQ(w.points(), before);
                EXPECT_EQ(w.undoCount(), 0);
            } else {
                EXPECT_EQ(w.outline()->numberOfContours(), 0);
                EXPECT_EQ(w.undoCount(), 1);
            }
        }
    }
    ToolWindow w(font, gid);
    w.check(w.crop);
    const auto before = w.points();
    // A click without a drag, and a right click to the em square that holds
    // the whole glyph: nothing goes, no step.
    w.click(w.viewPos(300, 300));
    w.click(w.viewPos(300, 300), Qt::NoModifier, Qt::RightButton);
    EXPECT_EQ(w.points(), before);
    EXPECT_EQ(w.undoCount(), 0);
    // Neither click may leave a rectangle in the parameter, where a later run could pick it up.
    EXPECT_EQ(w.crop->parameter().rect, QRectF(0, 0, 0, 0));
    // A rectangle holding no point removes every contour.
    w.dragOver(QRectF(-900, -900, 100, 100), 0);
    EXPECT_EQ(w.outline()->numberOfContours(), 0);
    // The count is 1 although two clicks came before, which shows again that those added no step.
    EXPECT_EQ(w.undoCount(), 1);
    // Character mode: not executable.
    w.fn()->changeSelMode(S::SelChar, true);
    EXPECT_FALSE(w.crop->isExecutable());
    EXPECT_FALSE(w.cropPage()->ui.m_exec_button->isEnabled());
}

TEST(CropTool, StoredModeAndCropGlyph)
{
    isolateSettings();
    // Set before the window is opened, so the tool has to pick the mode up when it is created: 1
    // keeps overlapping contours and 0 crops them.
    uSet.setValue("/function/crop/mode", 1);
    {
        ToolWindow w("DejaVuSans.ttf", glyphId("DejaVuSans.ttf", "o"));
        w.check(w.crop);
        EXPECT_EQ(w.crop->parameter().mode, 1);
        EXPECT_TRUE(w.cropPage()->ui.m_keep_overlap_radio->isChecked());
        w.cropPage()->ui.m_crop_overlap_radio->click();
    }
    // Read after the window is gone, when the click on the page has reached the settings.
    EXPECT_EQ(uSet.value("/function/crop/mode").toInt(), 0);
    // Without an editor: a rectangle away from the glyph empties it, a
    // glyph that is not there gives the reason.
    Window w("DejaVuSans.ttf", glyphId("DejaVuSans.ttf", "o"));
    CropParam p;
    // Cleared first so that the fields not set here have defined values.
    PClear(p);
    p.rect = QRectF(-5000, -5000, 10, 10);
    const unsigned gid = glyphId("DejaVuSans.ttf", "o");
    QString r;
    // An empty string means success, any other text is the reason for the failure.
    captureOut([&] { r = QZYNffFuncCharCrop::cropGlyph(w.file.get(), 0, gid, p); });
    EXPECT_TRUE(r.isEmpty()) << r.toStdString();
    captureOut([&] { r = QZYNffFuncCharCrop::cropGlyph(w.file.get(), 0, 0xFFFFFF, p); });
    EXPECT_EQ(r, "glyph outline not available");
    const std::string target = w.path + ".cropglyph.ttf";
    captureOut([&] { EXPECT_EQ(w.file->saveAs(QString::fromStdString(target)), 1); });
    // The empty outline is checked in a saved copy, as cropGlyph() has no editor view whose
    // outline could be read.
    EXPECT_EQ(fontToolsEval(target, "f['glyf']['o'].numberOfContours"), "0");
}

// ---------------------------------------------------------------- construction

TEST(ConstructTool, RectangleRebuiltPerMoveAndSaved)
{
    isolateSettings();
    const std::string font = "DejaVuSans.ttf";
    // The space has no outline of its own, so whatever the saved glyph contains was drawn by this
    // case.
    const unsigned gid = glyphId(font, "space");
    ToolWindow w(font, gid);
    ASSERT_NE(w.construct, nullptr);
    w.check(w.construct);
    ASSERT_NE(w.constructPage(), nullptr);
    // The shape is made by dragging on the canvas, so there is nothing for an execute button to
    // do.
    EXPECT_FALSE(w.constructPage()->ui.m_exec_button->isVisible());
    EXPECT_EQ(w.construct->parameter().shape, ConstructShapeRectangle);
    EXPECT_EQ(w.construct->shapeCaption(), "Construct Rectangle");
    const int count0 = w.outline()->numberOfPoints();
    using E = QEvent;
    w.sceneMouse(w.construct, E::GraphicsSceneMousePress, 100, 100);
    EXPECT_TRUE(w.construct->isDragging());
    // Each move replaces the shape of the move before. If shapes piled up, the second move would
    // already exceed the limit. The 500 goes beyond the final 300, so a leftover would also show
    // in the saved corners.
    for (double x : {150.0, 500.0, 300.0}) {
        w.sceneMouse(w.construct, E::GraphicsSceneMouseMove, x, 400);
        EXPECT_LE(w.outline()->numberOfPoints(), count0 + w.construct->maxShapePoints());
    }
    // Pictured before the release, while the shape is still in progress.
    EXPECT_FALSE(saveShot(*w.window, "glypheditor-construction-drag").isEmpty());
    w.sceneMouse(w.construct, E::GraphicsSceneMouseRelease, 300, 400);
    EXPECT_FALSE(w.construct->isDragging());
    // The whole drag is one step, however many moves it had.
    EXPECT_EQ(w.undoCount(), 1);
    EXPECT_EQ(w.window->editor()->undoStack().top(w.item()->gid).text, "Construct Rectangle");
    EXPECT_GT(w.outline()->numberOfPoints(), count0);
    // The new shape is left selected, unlike after a run of the rounding or stem tool.
    EXPECT_FALSE(w.outline()->selection.rangeArray().empty());
    const std::string target = saveCopy(w, ".construct.ttf");
    const std::string corners = fontToolsEval(target, "sorted(set(f['glyf']['space'].getCoordinates(f['glyf'])[0]))");
    // The set drops a repeated start point and sorting removes the dependence on direction. What
    // remains are the corners between the press at (100, 100) and the release at (300, 400).
    EXPECT_EQ(corners, "[(100, 100), (100, 400), (300, 100), (300, 400)]");
}

TEST(ConstructTool, ShiftPressReleaseShapesAndLostDrag)
{
    isolateSettings();
    using E = QEvent;
    ToolWindow w("FreeSerif.otf", glyphId("FreeSerif.otf", "space"));
    w.check(w.construct);
    // Box over all points of the glyph, which holds nothing but the shape. Each point gets a tiny
    // size because a union with an empty rectangle is ignored.
    auto box = [&] {
        const rwb_data *b = w.outline()->buffer();
        QRectF r;
        for (int i = 0; i < b->zqtot; ++i)
            r |= QRectF(QPointF(b->x[i], b->y[i]), QSizeF(0.001, 0.001));
        return r;
    };
    // Shift alone: equal sides; Shift with Control: free.
    w.sceneMouse(w.construct, E::GraphicsSceneMousePress, 0, 0);
    // The pointer moves 200 across and 100 up, so equal sides can come only from the Shift key.
    w.sceneMouse(w.construct, E::GraphicsSceneMouseMove, 200, 100, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(w.construct->parameter().x_equal_y, 1);
    QRectF r = box();
    EXPECT_NEAR(r.width(), r.height(), 1.0);
    // The modifiers are read again at every move, so the same drag can change from equal sides to
    // free ones.
    w.sceneMouse(w.construct, E::GraphicsSceneMouseMove, 200, 100, Qt::LeftButton,
                 Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(w.construct->parameter().x_equal_y, 0);
    r = box();
    EXPECT_NEAR(r.width(), 200, 1.0);
    EXPECT_NEAR(r.height(), 100, 1.0);
    w.sceneMouse(w.construct, E::GraphicsSceneMouseRelease, 200, 100);
    EXPECT_EQ(w.undoCount(), 1);
    // A press and release without a move: nothing added, no step.
    const int n = w.outline()->numberOfPoints();
    w.sceneMouse(w.construct, E::GraphicsSceneMousePress, 50, 50);
    w.sceneMouse(w.construct, E::GraphicsSceneMouseRelease, 50, 50);
    EXPECT_EQ(w.undoCount(), 1);
    EXPECT_EQ(w.outline()->numberOfPoints(), n);
    // The start point equal to the end point: not executable; counts under 3
    // alone do not stop it.
    {
        QZYNffFuncCharConstruct t;
        // Checked on a tool without a window, since checkP() judges the parameter alone.
        ConstructParam p = t.parameter();
        p.xstart = p.xend = 5;
        p.ystart = p.yend = 7;
        t.setParameter(p);
        EXPECT_EQ(t.checkP(), 0);
        // One differing coordinate is enough to make start and end distinct, although the shape
        // has no height yet.
        p.xend = 6;
        // With both counts at 2 the result is 1. Raising npoly to 3 while nstar stays at 2 makes
        // it 3, so the value says more than yes or no.
        p.npoly = p.nstar = 2;
        t.setParameter(p);
        EXPECT_EQ(t.checkP(), 1);
        p.npoly = 3;
        t.setParameter(p);
        EXPECT_EQ(t.checkP(), 3);
    }
    // A right release does nothing.
    w.sceneMouse(w.construct, E::GraphicsSceneMouseRelease, 50, 50, Qt::RightButton);
    EXPECT_EQ(w.undoCount(), 1);
    // A glyph loaded while the button is held: the drag is dropped.
    w.sceneMouse(w.construct, E::GraphicsSceneMousePress, 0, 0);
    w.sceneMouse(w.construct, E::GraphicsSceneMouseMove, 300, 300);
    // Loading replaces the outline the drag was working on. A later move or release must not write
    // the old shape into the new glyph.
    captureOut([&] { w.fn()->loadCharacter(glyphId("FreeSerif.otf", "H")); });
    QApplication::processEvents();
    w.sceneMouse(w.construct, E::GraphicsSceneMouseMove, 350, 300);
    w.sceneMouse(w.construct, E::GraphicsSceneMouseRelease, 350, 300);
    EXPECT_FALSE(w.construct->isDragging());
    // This is the count of the 'H' now shown: no step was added to it by the rest of the drag.
    EXPECT_EQ(w.undoCount(), 0);
    // Captions and point counts of the shapes.
    struct Case
    {
        int shape;
        const char *caption;
        int points;
    } const cases[] = {{1, "Construct Triangle", 4}, {3, "Construct Polygon", 5}, {4, "Construct Star", 11},
                       {5, "Construct Circle", 13},  {6, "Construct Ellipse", 25}, {7, "Construct", 0}};
    QZYNffFuncCharConstruct t;
    for (const Case &c : cases) {
        // Just the shape is changed, so the counts for polygon and star are the tool's defaults.
        ConstructParam p = t.parameter();
        p.shape = ConstructShape(c.shape);
        t.setParameter(p);
        EXPECT_EQ(t.shapeCaption(), c.caption);
        EXPECT_EQ(t.maxShapePoints(), c.points) << c.shape;
    }
    // Stored counts beyond the page's range are left unread.
    const ConstructParam before = w.construct->parameter();
    uSet.setValue("/function/construct/poly", 100000);
    uSet.setValue("/function/construct/star", -5);
    // Read into a tool that already holds values: a refused count must leave the current one and
    // not fall back to something else.
    w.construct->settingsIO(QZYNSettings::Read);
    EXPECT_EQ(w.construct->parameter().npoly, before.npoly);
    EXPECT_EQ(w.construct->parameter().nstar, before.nstar);
}

TEST(ConstructTool, CircleOnZQAndBezierOnly)
{
    isolateSettings();
    using E = QEvent;
    struct Case
    {
        const char *what;
        // The window is made by a function so that each one is opened in its own turn of the loop
        // and closed at its end.
        std::function<ToolWindow *()> make;
        bool added;
    } const cases[] = {
        {"ZQ", [] { return new ToolWindow([] { return new ZQTestFont("FreeSerif.otf"); }, 49); }, true},
        {"BE", [] { return new ToolWindow("FreeSerif.otf", 49); }, true},
        {"QQ", [] { return new ToolWindow("DejaVuSans.ttf", 49); }, false},
    };
    for (const Case &c : cases) {
        std::unique_ptr<ToolWindow> w(c.make());
        w->check(w->construct);
        ConstructParam p = w->construct->parameter();
        p.shape = ConstructShapeCircle;
        // The shape is set on the tool directly, without the page's radio buttons.
        w->construct->setParameter(p);
        const int n = w->outline()->numberOfPoints();
        w->sceneMouse(w->construct, E::GraphicsSceneMousePress, -400, -400);
        w->sceneMouse(w->construct, E::GraphicsSceneMouseMove, -100, -100);
        w->sceneMouse(w->construct, E::GraphicsSceneMouseRelease, -100, -100);
        // Compared as a yes or no, so one table entry covers both the refused and the accepted
        // outline.
        EXPECT_EQ(w->outline()->numberOfPoints() > n, c.added) << c.what;
        EXPECT_EQ(w->undoCount(), c.added ? 1 : 0) << c.what;
    }
}

// ---------------------------------------------------------------- adjust to guidelines

TEST(GlAdjustTool, StoredFlagsAndPageModes)
{
    isolateSettings();
    struct Case
    {
        int stored, flags, lines;
    } const cases[] = {{19, 3, 1}, {3, 3, 0}, {17, 1, 1}, {4, 4, 0}};
    for (const Case &c : cases) {
        uSet.setValue("/function/gladjust/flags", c.stored);
        QZYNffFuncGlAdjust t;
        t.settingsIO(QZYNSettings::Read);
        EXPECT_EQ(t.parameter().flags, c.flags) << c.stored;
        EXPECT_EQ(t.parameter().include_hor_font_guidelines, c.lines) << c.stored;
        // The value -100000 stands for no click so far. Reading the settings must not make it look
        // like a click.
        EXPECT_EQ(t.parameter().x_mouse_click, -100000.0f);
        t.settingsIO(QZYNSettings::Write);
        // Writing has to pack the two parts again into the number that was read.
        EXPECT_EQ(uSet.value("/function/gladjust/flags").toInt(), c.stored);
    }
    // A mode outside 1 to 4 leaves the button checked before, and the page
    // reports its mode.
    QZYNGlAdjustParamWidget page;
    EXPECT_TRUE(page.ui.m_orthogonal_checkbox->isChecked());
    ZynGlAdjustParam p = page.formP();
    p.flags = 2;
    page.setP(p);
    EXPECT_TRUE(page.ui.m_vertical_checkbox->isChecked());
    // 9 names no button, so the vertical one chosen by mode 2 stays checked and formP() still
    // reports 2.
    p.flags = 9;
    page.setP(p);
    EXPECT_TRUE(page.ui.m_vertical_checkbox->isChecked());
    EXPECT_EQ(page.formP().flags, 2);
}

TEST(GlAdjustTool, PointSnappedSavedAndSelectionMovedByAFarClick)
{
    isolateSettings();
    const std::string font = "DejaVuSans.ttf";
    const unsigned gid = glyphId(font, "H");
    ToolWindow w(font, gid);
    ASSERT_NE(w.gladjust, nullptr);
    w.check(w.gladjust);
    ASSERT_NE(w.gladjustPage(), nullptr);
    const auto before = w.points();
    // The guideline positions below are worked out from these coordinates, so another version of
    // the font should stop the case here and not in a confusing place later.
    ASSERT_EQ(before[0], std::make_pair(201.0f, 1493.0f));
    // Vertical glyph guidelines 4 units left of the left stem's outer edge
    // and 4 units right of its inner edge.
    ASSERT_EQ(before[1], std::make_pair(403.0f, 1493.0f));
    // The guidelines belong to the glyph item, so they are changed between its beginEdit() and
    // endEdit().
    w.item()->beginEdit();
    // 201 - 4 = 197 and 403 + 4 = 407. Different sides of the stem are used so that the two snaps
    // go in opposite directions.
    ASSERT_EQ(zynguidelines_addVCharLine(&w.fn()->itemGuideLines().guidelines(), 197.0f), 0);
    ASSERT_EQ(zynguidelines_addVCharLine(&w.fn()->itemGuideLines().guidelines(), 407.0f), 0);
    w.item()->endEdit();
    // Not executable without a selection.
    w.fn()->changeSelMode(S::SelPoint, true);
    EXPECT_FALSE(w.gladjustPage()->ui.m_exec_button->isEnabled());
    {
        // Contour mode before any click: nothing moves, no step.
        w.fn()->changeSelMode(S::SelContour, true);
        w.fn()->selectAllPoints();
        QApplication::processEvents();
        // Contour mode needs a click to know which point to snap; everything is selected, so the
        // missing click is the only reason that nothing happens.
        w.gladjust->execute();
        EXPECT_EQ(w.undoCount(), 0);
    }
    // Point mode: the one point, horizontally.
    w.fn()->changeSelMode(S::SelPoint, true);
    w.selectPoints({1});
    w.gladjustPage()->ui.m_horizontal_checkbox->click();
    // The horizontal button is mode 1, which moves points in x alone.
    EXPECT_EQ(w.gladjust->parameter().flags, 1);
    EXPECT_TRUE(w.gladjustPage()->ui.m_exec_button->isEnabled());
    w.press(w.gladjustPage()->ui.m_exec_button);
    EXPECT_EQ(w.undoCount(), 1);
    auto after = w.points();
    // The x goes from 403 to the guideline at 407 and the y stays at 1493.
    EXPECT_EQ(after[1], std::make_pair(407.0f, 1493.0f));
    // Point 0 is also 4 units from a guideline but is not selected, so it must stay where it is.
    for (size_t i = 0; i < before.size(); ++i)
        if (i != 1)
            EXPECT_EQ(after[i], before[i]) << i;
    const std::string target = saveCopy(w, ".snapped.ttf");
    const FontGlyph g = toolGlyph(target, gid);
    int snapped = 0;
    // Exact comparison is possible because glyf coordinates are whole numbers.
    for (size_t i = 0; i < g.x.size(); ++i)
        snapped += g.x[i] == 407.0f && g.y[i] == 1493.0f ? 1 : 0;
    EXPECT_EQ(snapped, 1);
    // Looks at index 1 as well, to show that the snap did not change the order of the points.
    EXPECT_EQ(fontToolsEval(target, "f['glyf']['H'].getCoordinates(f['glyf'])[0][1]"), "(407, 1493)");
    // Contour mode: a right click far left snaps the selected point nearest
    // to it (201, 0) and moves the whole selection by its shift.
    w.fn()->changeSelMode(S::SelContour, true);
    w.fn()->selectAllPoints();
    QApplication::processEvents();
    const auto start = w.points();
    w.click(w.viewPos(-3000, 0), Qt::NoModifier, Qt::RightButton);
    // The limit is loose, since the position passes through view pixels and may differ a little
    // from -3000.
    EXPECT_LT(w.gladjust->parameter().x_mouse_click, -2000.0f);
    EXPECT_EQ(w.undoCount(), 2);
    after = w.points();
    ASSERT_EQ(after.size(), start.size());
    for (size_t i = 0; i < after.size(); ++i) {
        // The nearest point goes from 201 to the guideline at 197, a shift of -4. All points
        // follow by that amount, even those that lie on no guideline afterwards, so the shape is
        // kept.
        EXPECT_EQ(after[i].first, start[i].first - 4) << i;
        EXPECT_EQ(after[i].second, start[i].second) << i;
    }
}

// ---------------------------------------------------------------- pages

TEST(ParamTools, PagesPictured)
{
    isolateSettings();
    ToolWindow w("FreeSerif.otf", glyphId("FreeSerif.otf", "H"));
    struct Page
    {
        QZYNffFuncCharSimpleTool *tool;
        // A function instead of a pointer, so that the page is looked up after its tool was
        // checked in the loop below.
        std::function<QWidget *()> page;
        const char *name, *objectName, *toolName;
    } const pages[] = {
        {w.rounding, [&] { return w.roundingPage(); }, "rounding", "QZYNffRoundingSetup", "Rounding"},
        {w.channelize, [&] { return w.channelizePage(); }, "channelize", "QZYNffChannelizeSetup", "Channelize"},
        {w.gladjust, [&] { return w.gladjustPage(); }, "gladjust", "QZYNGlAdjustSetup", "Adjust to Guidelines"},
        {w.stem, [&] { return w.stemPage(); }, "stemadjust", "QZYNStemAdjustSetup", "Stem Adjustment"},
        {w.crop, [&] { return w.cropPage(); }, "crop", "QZYNCropSetup", "Crop"},
        {w.construct, [&] { return w.constructPage(); }, "construct", "QZYNffConstructSetup", "Construction"},
    };
    for (const Page &p : pages) {
        // Has to come first, as the next lines and page() use the tool without a check.
        ASSERT_NE(p.tool, nullptr) << p.name;
        EXPECT_EQ(p.tool->toolName(), p.toolName);
        EXPECT_FALSE(p.tool->toolAction()->icon().isNull()) << p.name;
        w.check(p.tool);
        QWidget *page = p.page();
        ASSERT_NE(page, nullptr) << p.name;
        EXPECT_EQ(page->objectName(), p.objectName);
        // Shown and sized by its layout first, so the picture has the full page and not a size
        // left over from the tool box.
        page->show();
        page->adjustSize();
        EXPECT_FALSE(saveShot(*page, QString("glypheditor-%1-page").arg(p.name)).isEmpty());
    }
}

TEST(ParamTools, PagesInGermanAndJapanese)
{
    struct Case
    {
        // The expected texts are UTF-8 literals and go through QString::fromUtf8() before they are
        // compared.
        const char *file, *roundingButton, *doubleCorners, *channelizeButton, *badSelection, *intersections;
    } const cases[] = {
        {":/velmo_de", "Abrundung ausführen", "Doppelecken", "Kanalisierung ausführen",
         "[ERROR] Ungültige Punktauswahl .", "an Schnittpunkte anpassen"},
        {":/velmo_jp", "丸めを実行", "二重の角", "チャネル化を実行", "[ERROR] 点の選択が不正です 。", "交点に合わせる"},
    };
    for (const Case &c : cases) {
        QTranslator t;
        ASSERT_TRUE(t.load(QString::fromLatin1(c.file)));
        // Installed before the widgets are built, because they take their texts when they are
        // constructed. The inner block destroys them before the translator is removed, so no
        // widget sees a change of language.
        QCoreApplication::installTranslator(&t);
        {
            QZYNffRoundingParamWidget rounding;
            EXPECT_EQ(rounding.ui.m_exec_button->text(), QString::fromUtf8(c.roundingButton)) << c.file;
            EXPECT_EQ(rounding.ui.label_15->text(), QString::fromUtf8(c.doubleCorners)) << c.file;
            // translate() returns the source text when it finds no entry, so a result that differs
            // proves that the tool name has a translation.
            EXPECT_NE(QCoreApplication::translate("FN", "Rounding"), "Rounding") << c.file;
            QZYNffChannelizeParamWidget channelize;
            EXPECT_EQ(channelize.ui.m_exec_button->text(), QString::fromUtf8(c.channelizeButton)) << c.file;
            // The source text is the key of the entry, so it has to match to the letter, including
            // the space before the full stop.
            EXPECT_EQ(QCoreApplication::translate("QZYNffFuncChannelize", "[ERROR] Bad point selection ."),
                      QString::fromUtf8(c.badSelection))
                << c.file;
            EXPECT_NE(QCoreApplication::translate("FN", "Channelize"), "Channelize") << c.file;
            QZYNffConstructParamWidget construct;
            EXPECT_NE(construct.ui.m_star_radio->text(), "Star with") << c.file;
            EXPECT_NE(QCoreApplication::translate("FN", "Construct"), "Construct") << c.file;
            QZYNCropParamWidget crop;
            EXPECT_NE(crop.ui.m_exec_button->text(), "Crop to Em square") << c.file;
            QZYNStemAdjustParamWidget stem;
            EXPECT_NE(stem.ui.m_exec_button->text(), "Execute Stem Adjustment") << c.file;
            QZYNGlAdjustParamWidget gladjust;
            EXPECT_EQ(gladjust.ui.m_intersect_checkbox->text(), QString::fromUtf8(c.intersections)) << c.file;
        }
        // Removed so that the next language, and the cases that compare English texts, start
        // without it.
        QCoreApplication::removeTranslator(&t);
    }
}

// ---------------------------------------------------------------- on a display

// Run under xvfb-run on the xcb platform by run_paramtools.py (and offscreen
// with the other cases): a crop rectangle and a construction dragged over
// the canvas of the shown window, the rubber band and the shape in progress
// pictured.
TEST(ParamToolsOnScreen, CropAndConstructionDragged)
{
    isolateSettings();
    const std::string font = "DejaVuSans.ttf";
    ToolWindow w(font, glyphId(font, "o"));
    // Mouse and picture checks need a window that is really on the screen, which can take a while
    // on a display server.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.window.get()));
    w.check(w.crop);
    w.fn()->changeSelMode(S::SelContour, true);
    ASSERT_EQ(w.outline()->numberOfContours(), 2);
    const QRectF inner = w.contourBox(1).width() < w.contourBox(0).width() ? w.contourBox(1) : w.contourBox(0);
    const QPoint from = w.viewPos(inner.left() - 5, inner.top() - 5);
    const QPoint to = w.viewPos(inner.right() + 5, inner.bottom() + 5);
    // Press, moves and release go to the view's port as widget events, so they take the full way
    // through view and scene that sceneMouse() leaves out.
    QTest::mousePress(w.port(), Qt::LeftButton, Qt::NoModifier, from);
    // Four steps and not one jump, so the rubber band is drawn and followed during the drag. The
    // last step, i = 4, lands exactly on the end position.
    for (int i = 1; i <= 4; ++i)
        mouseDrag(w.port(), from + (to - from) * i / 4, Qt::LeftButton, Qt::NoModifier);
    // Checked and pictured between the last move and the release, as the release ends the drag and
    // crops at once.
    EXPECT_TRUE(w.crop->isPressed());
    EXPECT_FALSE(saveShot(*w.window, "glypheditor-crop-rubberband").isEmpty());
    QTest::mouseRelease(w.port(), Qt::LeftButton, Qt::NoModifier, to);
    QApplication::processEvents();
    EXPECT_EQ(w.outline()->numberOfContours(), 1);
    EXPECT_EQ(w.undoCount(), 1);
    // A star dragged beside the remaining contour.
    w.check(w.construct);
    ConstructParam p = w.construct->parameter();
    p.shape = ConstructShapeStar;
    w.construct->setParameter(p);
    const int n = w.outline()->numberOfPoints();
    // Both corners have negative x, to the left of the 'o', so the star does not touch the contour
    // that was kept.
    const QPoint a = w.viewPos(-300, 0), b = w.viewPos(-50, 250);
    QTest::mousePress(w.port(), Qt::LeftButton, Qt::NoModifier, a);
    for (int i = 1; i <= 4; ++i)
        mouseDrag(w.port(), a + (b - a) * i / 4, Qt::LeftButton, Qt::NoModifier);
    EXPECT_TRUE(w.construct->isDragging());
    // A star has an outer and an inner corner for each of its points, plus one more point: 2 *
    // nstar + 1. The number is exact although there were four moves, so each move replaced the
    // star before it. Having straight edges, it is accepted by this quadratic font.
    EXPECT_EQ(w.outline()->numberOfPoints(), n + 2 * p.nstar + 1);
    EXPECT_FALSE(saveShot(*w.window, "glypheditor-construction-in-progress").isEmpty());
    QTest::mouseRelease(w.port(), Qt::LeftButton, Qt::NoModifier, b);
    QApplication::processEvents();
    // The crop and the star are one step each on the same glyph.
    EXPECT_EQ(w.undoCount(), 2);
    // The inner contour left by the crop and the star.
    EXPECT_EQ(w.outline()->numberOfContours(), 2);
}

} // namespace test_paramtools
} // namespace
