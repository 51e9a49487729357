// The Shift tool in the program's glyph editor window on copies of
// DejaVuSans (quadratic, 2048 units) and FreeSerif (CFF, 1000 units):
// the default tool of "Transformation Actions", Shift Smooth and the
// selection mode; a drag of the selection by the pointer's displacement in
// glyph units as one undo step "shift", the axis locks, the snap, the
// tangential and section shifts while Alt or Ctrl is held; the right release
// and Execute Shift repeating the drag's shift; the arrow keys and their
// base; the middle click that inserts or relabels; a drag whose glyph is
// replaced while the button is held; the form's fields and the stored
// paste offsets; a drag and an arrow step saved through the real save path
// and read back by fontTools.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFontInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTranslator>

#include "modalanswers.h"
#include "glyphwindowfixture.h"
#include "outlinefonts.h"
#include "qzynactiongroup.h"
#include "qzynfffunccharedit.h"
#include "qzynfffunccharencoding.h"
#include "qzynfffunccharselect.h"
#include "qzynfffunccharshift.h"
#include "qzynffshiftwidget.h"
#include "qzynfuncview.h"
#include "qzynsettings.h"
#include "qzyntoolbox.h"
#include "viewsapp.h"

VELMO_VIEWS_APPLICATION

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_shifttool {

using namespace velmotest;
using glyphwindow::Window;
using S = QZYNOutlineSelection;

namespace {

struct ShiftWindow : Window
{
    explicit ShiftWindow(const std::string &font, unsigned gid = 36) : Window(font, gid)
    {
        shift = function<QZYNffFuncCharShift>();
        edit = function<QZYNffFuncCharEdit>();
        QZYNToolBox *box = shift->findMainWindowToolBox(window.get(), QCoreApplication::translate("FN", "Tools"));
        form = box ? qobject_cast<QZYNffShiftWidget *>(box->actionWidget(shift->shiftAction())) : nullptr;
    }
    std::vector<QPointF> points() const
    {
        std::vector<QPointF> p;
        for (int i = 0; i < outline()->numberOfPoints(); ++i)
            p.emplace_back(outline()->buffer()->x[i], outline()->buffer()->y[i]);
        return p;
    }
    // The pointer's displacement between two viewport positions in glyph units.
    QPointF glyphShift(const QPoint &from, const QPoint &to) const
    {
        return fn()->characterPos(view()->mapToScene(to)) - fn()->characterPos(view()->mapToScene(from));
    }
    // The skip-th lone point (Window::lonePoints), -1 when there is none.
    int lonePoint(int skip = 0) const
    {
        const std::vector<int> p = lonePoints(skip + 1);
        return int(p.size()) > skip ? p[size_t(skip)] : -1;
    }
    // The points a shift of these moves: on a cubic outline an on-curve
    // point takes its control points along.
    std::vector<int> withHandles(std::vector<int> moved) const
    {
        if (outline()->format() != 2)
            return moved;
        const rwb_data *b = outline()->buffer();
        const std::vector<int> on = moved;
        for (int i : on)
            for (int j : {i - 1, i + 1})
                if (j >= 0 && j < outline()->numberOfPoints() && b->k[j] == 14 &&
                    outline()->getContourIndexOfPoint(j) == outline()->getContourIndexOfPoint(i))
                    moved.push_back(j);
        return moved;
    }
    // The middle of a line between two on-curve points, away from every point.
    bool lineMiddle(QPointF &mid) const
    {
        const rwb_data *b = outline()->buffer();
        const int n = outline()->numberOfPoints();
        for (int i = 0; i + 1 < n; ++i) {
            if (b->k[i] == 14 || b->k[i + 1] == 14 ||
                outline()->getContourIndexOfPoint(i) != outline()->getContourIndexOfPoint(i + 1))
                continue;
            mid = QPointF((b->x[i] + b->x[i + 1]) / 2, (b->y[i] + b->y[i + 1]) / 2);
            bool alone = true;
            for (int j = 0; j < n && alone; ++j)
                alone = (viewPos(mid.x(), mid.y()) - pointPos(j)).manhattanLength() >= 15;
            if (alone)
                return true;
        }
        return false;
    }
    int undoCount() const { return window->editor()->undoStack().count(item()->gid); }

    QZYNffFuncCharShift *shift = nullptr;
    QZYNffFuncCharEdit *edit = nullptr;
    QZYNffShiftWidget *form = nullptr;
};

void expectMoved(const std::vector<QPointF> &before, const std::vector<QPointF> &after, const std::vector<int> &moved,
                 const QPointF &d, const char *what)
{
    ASSERT_EQ(before.size(), after.size()) << what;
    for (size_t i = 0; i < before.size(); ++i) {
        const bool m = std::find(moved.begin(), moved.end(), int(i)) != moved.end();
        const QPointF want = m ? before[i] + d : before[i];
        EXPECT_NEAR(after[i].x(), want.x(), 0.51) << what << " point " << i;
        EXPECT_NEAR(after[i].y(), want.y(), 0.51) << what << " point " << i;
    }
}

void typeInto(QLineEdit *edit, const QString &text)
{
    edit->setFocus();
    edit->setText(text);
    QTest::keyClick(edit, Qt::Key_Return);
}

} // namespace

TEST(ShiftTool, DefaultToolAndShiftSmooth)
{
    isolateSettings();
    ShiftWindow w("DejaVuSans.ttf");
    ASSERT_NE(w.shift, nullptr);
    ASSERT_NE(w.form, nullptr);
    EXPECT_TRUE(w.shift->shiftAction()->isChecked());
    EXPECT_FALSE(w.shift->smoothAction()->isChecked());
    EXPECT_EQ(w.shift->mode(), QZYNffFuncCharTransform::ModeShift);
    EXPECT_EQ(w.shift->activity(), 0x1f);
    auto *group = qobject_cast<QZYNActionGroup *>(w.shift->shiftAction()->actionGroup());
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->defaultAction(), w.shift->shiftAction());
    EXPECT_EQ(group->objectName(), "Transformation Actions");
    // The window with the Shift page in the tool box, and the page itself.
    EXPECT_FALSE(saveShot(*w.window, "glypheditor-shift").isEmpty());
    EXPECT_FALSE(saveShot(*w.form, "glypheditor-shift-page").isEmpty());
    EXPECT_EQ(w.form->ui.m_formula_label->text(), "x' = x + dx\ny' = y + dy");
    EXPECT_TRUE(QFontInfo(w.form->ui.m_formula_label->font()).fixedPitch() ||
                w.form->ui.m_formula_label->font().styleHint() == QFont::TypeWriter);

    w.key(Qt::Key_2);
    EXPECT_EQ(w.fn()->selMode(), S::SelContour);
    w.shift->smoothAction()->trigger();
    EXPECT_TRUE(w.shift->smoothAction()->isChecked());
    EXPECT_FALSE(w.shift->shiftAction()->isChecked());
    EXPECT_EQ(w.fn()->selMode(), S::SelPoint);
    EXPECT_EQ(w.shift->transformFlags(), QZYNffFuncCharTransform::SmoothShift);
    EXPECT_EQ(w.shift->activity(), 0x1f);
    // Contours chosen: Shift Smooth gives way to Shift.
    w.key(Qt::Key_2);
    EXPECT_FALSE(w.shift->smoothAction()->isChecked());
    EXPECT_TRUE(w.shift->shiftAction()->isChecked());
    EXPECT_EQ(w.shift->transformFlags(), 0);
    // Unchecking Shift checks it again (the group's default).
    w.shift->shiftAction()->setChecked(false);
    EXPECT_TRUE(w.shift->shiftAction()->isChecked());
    // Another tool of the group takes over, and gives back to Shift.
    auto *view = w.function<QZYNFuncView>();
    ASSERT_NE(view, nullptr);
    view->zoomAction()->trigger();
    EXPECT_FALSE(w.shift->shiftAction()->isChecked());
    EXPECT_EQ(w.shift->mode(), QZYNffFuncCharTransform::ModeNone);
    EXPECT_EQ(w.shift->activity(), 0);
    view->zoomAction()->setChecked(false);
    EXPECT_TRUE(w.shift->shiftAction()->isChecked());
    EXPECT_EQ(w.shift->activity(), 0x1f);
}

TEST(ShiftTool, DragMovesTheSelectionAsOneUndoStep)
{
    isolateSettings();
    for (const char *font : {"DejaVuSans.ttf", "FreeSerif.otf"}) {
        ShiftWindow w(font);
        const int a = w.lonePoint(), b = w.lonePoint(1);
        ASSERT_GE(b, 0) << font;
        w.click(w.pointPos(a));
        w.click(w.pointPos(b), Qt::ControlModifier);
        std::vector<QPointF> start = w.points();
        EXPECT_FALSE(w.form->ui.m_reset_button->isEnabled());
        // A press and release on a selected point: nothing, no step.
        w.click(w.pointPos(a));
        EXPECT_EQ(w.undoCount(), 0) << font;
        // A drag from a selected point moves both selected points.
        const QPoint from = w.pointPos(a), to = from + QPoint(37, -23);
        w.drag(from, to);
        const QPointF d = w.glyphShift(from, to);
        EXPECT_GT(std::fabs(d.x()), 5) << font;
        expectMoved(start, w.points(), w.withHandles({a, b}), d, font);
        EXPECT_EQ(w.undoCount(), 1) << font;
        EXPECT_EQ(w.edit->undoAction()->text(), "Undo shift") << font;
        EXPECT_FALSE(w.shift->isDragging());
        // The form shows the drag's shift without decimals.
        EXPECT_EQ(w.form->ui.m_dx_edit->text(), QString::number(std::round(w.shift->matrix().dx())));
        EXPECT_NEAR(w.shift->matrix().dx(), d.x(), 1e-6);
        EXPECT_NEAR(w.shift->matrix().dy(), d.y(), 1e-6);
        EXPECT_TRUE(w.form->ui.m_reset_button->isEnabled());
        EXPECT_TRUE(w.form->ui.m_exec_button->isEnabled());
        // A right release repeats exactly that shift, and so does Execute Shift.
        const std::vector<QPointF> once = w.points();
        w.click(w.viewPos(-600, -600), Qt::NoModifier, Qt::RightButton);
        expectMoved(once, w.points(), w.withHandles({a, b}), d, font);
        const std::vector<QPointF> twice = w.points();
        QTest::mouseClick(w.form->ui.m_exec_button, Qt::LeftButton);
        expectMoved(twice, w.points(), w.withHandles({a, b}), d, font);
        EXPECT_EQ(w.undoCount(), 3) << font;
        EXPECT_TRUE(w.shift->matrix() != QTransform()) << "the matrix stays";
        // Undo goes back step by step.
        for (int i = 0; i < 3; ++i)
            w.key(Qt::Key_Z, Qt::ControlModifier);
        expectMoved(start, w.points(), {}, QPointF(), font);
        // Reset: identity, both buttons disabled.
        QTest::mouseClick(w.form->ui.m_reset_button, Qt::LeftButton);
        EXPECT_TRUE(w.shift->matrix().isIdentity());
        EXPECT_FALSE(w.form->ui.m_reset_button->isEnabled());
        EXPECT_FALSE(w.form->ui.m_exec_button->isEnabled());
    }
}

TEST(ShiftTool, LocksSnapAndModifiersDuringTheDrag)
{
    isolateSettings();
    ShiftWindow w("DejaVuSans.ttf");
    const int a = w.lonePoint();
    w.click(w.pointPos(a));
    // x locked: only y moves.
    clickCheckBox(w.form->ui.m_dx_checkbox);
    EXPECT_EQ(w.shift->axisLocks(), 0x1);
    EXPECT_FALSE(w.form->ui.m_dx_edit->isEnabled());
    std::vector<QPointF> start = w.points();
    QPoint from = w.pointPos(a), to = from + QPoint(30, -40);
    w.drag(from, to);
    QPointF d = w.glyphShift(from, to);
    expectMoved(start, w.points(), {a}, QPointF(0, d.y()), "x locked");
    // Unchecking dy locks y and frees x.
    clickCheckBox(w.form->ui.m_dy_checkbox);
    EXPECT_EQ(w.shift->axisLocks(), 0x2);
    EXPECT_TRUE(w.form->ui.m_dx_checkbox->isChecked());
    EXPECT_TRUE(w.form->ui.m_dx_edit->isEnabled());
    EXPECT_FALSE(w.form->ui.m_dy_edit->isEnabled());
    clickCheckBox(w.form->ui.m_dy_checkbox);
    EXPECT_EQ(w.shift->axisLocks(), 0);

    // Shift held while moving snaps to the nearer axis.
    start = w.points();
    from = w.pointPos(a);
    to = from + QPoint(40, -12);
    QTest::mousePress(w.port(), Qt::LeftButton, {}, from);
    mouseDrag(w.port(), from + QPoint(20, -6), Qt::LeftButton, Qt::ShiftModifier);
    mouseDrag(w.port(), to, Qt::LeftButton, Qt::ShiftModifier);
    QTest::mouseRelease(w.port(), Qt::LeftButton, Qt::ShiftModifier, to);
    d = w.glyphShift(from, to);
    expectMoved(start, w.points(), {a}, QPointF(d.x(), 0), "snapped");

    // Alt and Ctrl during the drag switch the shift kind for the moves after.
    from = w.pointPos(a);
    QTest::mousePress(w.port(), Qt::LeftButton, {}, from);
    mouseDrag(w.port(), from + QPoint(10, 0), Qt::LeftButton, Qt::AltModifier);
    EXPECT_EQ(w.shift->transformFlags(), QZYNffFuncCharTransform::TangentialShift);
    mouseDrag(w.port(), from + QPoint(20, 0), Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(w.shift->transformFlags(), QZYNffFuncCharTransform::SectionShift);
    QTest::mouseRelease(w.port(), Qt::LeftButton, {}, from + QPoint(20, 0));
    EXPECT_EQ(w.shift->transformFlags(), 0);
    EXPECT_EQ(w.undoCount(), 3);
    // A press with a modifier already held starts no drag.
    start = w.points();
    w.drag(w.pointPos(a), w.pointPos(a) + QPoint(25, 25), Qt::AltModifier);
    expectMoved(start, w.points(), {}, QPointF(), "Alt press");
    EXPECT_EQ(w.undoCount(), 3);
    // With a lock, Shift does not snap: y locked, the smaller x still moves.
    clickCheckBox(w.form->ui.m_dy_checkbox);
    ASSERT_EQ(w.shift->axisLocks(), 0x2);
    start = w.points();
    from = w.pointPos(a);
    to = from + QPoint(10, -40);
    QTest::mousePress(w.port(), Qt::LeftButton, {}, from);
    mouseDrag(w.port(), to, Qt::LeftButton, Qt::ShiftModifier);
    QTest::mouseRelease(w.port(), Qt::LeftButton, Qt::ShiftModifier, to);
    d = w.glyphShift(from, to);
    expectMoved(start, w.points(), {a}, QPointF(d.x(), 0), "locked, not snapped");
    clickCheckBox(w.form->ui.m_dy_checkbox);
    // With Shift Smooth checked a right release does nothing; a drag is one
    // step "shift smooth".
    w.shift->smoothAction()->trigger();
    start = w.points();
    w.click(w.viewPos(-600, -600), Qt::NoModifier, Qt::RightButton);
    expectMoved(start, w.points(), {}, QPointF(), "smooth right release");
    w.click(w.pointPos(a));
    const int steps = w.undoCount();
    w.drag(w.pointPos(a), w.pointPos(a) + QPoint(15, 15));
    EXPECT_EQ(w.undoCount(), steps + 1);
    EXPECT_EQ(w.edit->undoAction()->text(), "Undo shift smooth");
}

TEST(ShiftTool, ArrowKeysAndTheirBase)
{
    isolateSettings();
    ShiftWindow w("FreeSerif.otf");
    const int a = w.lonePoint();
    w.click(w.pointPos(a));
    struct Step
    {
        int key;
        Qt::KeyboardModifiers mods;
        int base;
        QPointF d;
        const char *caption;
    } const steps[] = {
        {Qt::Key_Up, Qt::NoModifier, 1, {0, 1}, "Undo key move up"},
        {Qt::Key_Left, Qt::ShiftModifier, 5, {-50, 0}, "Undo key move left"},
        {Qt::Key_Down, Qt::AltModifier, 1, {0, -100}, "Undo key move down"},
        {Qt::Key_Right, Qt::NoModifier, 3, {3, 0}, "Undo key move right"},
    };
    int undo = 0;
    for (const Step &s : steps) {
        typeInto(w.form->ui.m_arrowbase_edit, QString::number(s.base));
        EXPECT_EQ(w.shift->arrowBase(), s.base);
        EXPECT_EQ(uSet.value("/function/shift/arrowbase").toInt(), s.base);
        const std::vector<QPointF> start = w.points();
        w.view()->setFocus();
        w.key(s.key, s.mods);
        expectMoved(start, w.points(), w.withHandles({a}), s.d, s.caption);
        EXPECT_EQ(w.undoCount(), ++undo);
        EXPECT_EQ(w.edit->undoAction()->text(), s.caption);
    }
    // Ctrl+arrow is not the tool's (it loads the next glyph).
    const unsigned gid = w.item()->gid;
    w.key(Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(w.undoCount(), undo);
    EXPECT_EQ(w.item()->gid, gid);
    // An arrow along a locked axis unlocks it.
    clickCheckBox(w.form->ui.m_dx_checkbox);
    EXPECT_EQ(w.shift->axisLocks(), 0x1);
    w.view()->setFocus();
    w.key(Qt::Key_Left);
    EXPECT_EQ(w.shift->axisLocks(), 0);
    EXPECT_TRUE(w.form->ui.m_dx_checkbox->isChecked());
    // Base 0 and an empty selection: consumed, nothing moves.
    typeInto(w.form->ui.m_arrowbase_edit, "0");
    std::vector<QPointF> start = w.points();
    w.view()->setFocus();
    w.key(Qt::Key_Up);
    expectMoved(start, w.points(), {}, QPointF(), "base 0");
    typeInto(w.form->ui.m_arrowbase_edit, "1");
    w.click(w.viewPos(-600, -600));
    w.view()->setFocus();
    w.key(Qt::Key_Up);
    expectMoved(start, w.points(), {}, QPointF(), "no selection");
}

TEST(ShiftTool, MiddleClickInsertsOrRelabels)
{
    isolateSettings();
    for (const char *font : {"DejaVuSans.ttf", "FreeSerif.otf"}) {
        ShiftWindow w(font);
        const int n = w.outline()->numberOfPoints();
        QPointF mid;
        ASSERT_TRUE(w.lineMiddle(mid)) << font;
        w.click(w.pointPos(w.lonePoint()));
        ASSERT_FALSE(w.outline()->selection.isEmpty());
        w.click(w.viewPos(mid.x(), mid.y()), Qt::NoModifier, Qt::MiddleButton);
        EXPECT_GT(w.outline()->numberOfPoints(), n) << font;
        EXPECT_TRUE(w.outline()->selection.isEmpty()) << font;
        EXPECT_EQ(w.edit->undoAction()->text(), "Undo integrated quick mode") << font;
        w.key(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(w.outline()->numberOfPoints(), n) << font;
        // On an on-curve point: its label changes (a step, the outline differs).
        const std::vector<short> labels(w.outline()->buffer()->k, w.outline()->buffer()->k + n);
        const std::vector<QPointF> before = w.points();
        w.click(w.pointPos(w.lonePoint()), Qt::NoModifier, Qt::MiddleButton);
        EXPECT_EQ(w.undoCount(), 1) << font;
        const int m = w.outline()->numberOfPoints();
        EXPECT_TRUE(m != n || std::vector<short>(w.outline()->buffer()->k, w.outline()->buffer()->k + m) != labels)
            << font;
        EXPECT_EQ(w.edit->undoAction()->text(), "Undo integrated quick mode") << font;
    }
}

TEST(ShiftTool, AFailedMiddleClickCommitsNothing)
{
    isolateSettings();
    velmotest::logToStdout();
    ShiftWindow w("DejaVuSans.ttf");
    QPointF mid;
    ASSERT_TRUE(w.lineMiddle(mid));
    // A buffer without room for another point: the glyph and, far beside
    // it, a contour that fills the room an edit grows the buffer to; the
    // insertion fails.
    rwb_data *b = w.outline()->buffer();
    const int32_t n = rwb_zqtot(b);
    ASSERT_EQ(rwb_check_lkxy(b, 1, RWB_WORK_LKXY), 0);
    for (int32_t i = n; i < RWB_WORK_LKXY; ++i) {
        b->k[i] = i == n ? 12 : 13;
        b->x[i] = i + 1 == RWB_WORK_LKXY ? 20000.f : 20000.f + float(i - n);
        b->y[i] = i + 1 == RWB_WORK_LKXY ? 0.f : float((i - n) % 2) * 10.f;
    }
    b->zqtot = RWB_WORK_LKXY;
    ASSERT_EQ(rwb_update_contourheader(b), 0);
    // A click on the canvas is no action asked for by name: the message
    // window tells, with the status's words, and no box interrupts.
    ModalAnswers box(QMessageBox::Ok);
    std::string log = captureOut([&] { w.click(w.viewPos(mid.x(), mid.y()), Qt::NoModifier, Qt::MiddleButton); });
    EXPECT_NE(log.find("[ERROR] Insert point failed with error code 1 (no room for another point, or no place for "
                       "it near the position)."),
              std::string::npos)
        << log;
    EXPECT_TRUE(box.requests.empty());
    EXPECT_EQ(w.undoCount(), 0);
    EXPECT_FALSE(w.edit->undoAction()->isEnabled());
    EXPECT_FALSE(w.file->changed());
}

TEST(ShiftTool, ADragWhoseGlyphIsReplacedIsDropped)
{
    isolateSettings();
    for (int replace = 0; replace < 2; ++replace) {
        ShiftWindow w("DejaVuSans.ttf");
        const int a = w.lonePoint();
        // An earlier step, so that undo has something of its own.
        w.click(w.pointPos(a));
        w.key(Qt::Key_Up);
        ASSERT_EQ(w.undoCount(), 1);
        const std::vector<QPointF> start = w.points();
        const QPoint from = w.pointPos(a);
        QTest::mousePress(w.port(), Qt::LeftButton, {}, from);
        mouseDrag(w.port(), from + QPoint(20, 20), Qt::LeftButton);
        ASSERT_TRUE(w.shift->isDragging());
        if (replace == 0) {
            // The next glyph is loaded while the button is held.
            w.edit->nextAction()->trigger();
            EXPECT_EQ(w.item()->gid, 37u);
        } else {
            // Undo runs while the button is held: the drag's own snapshot
            // goes, the outline is the one before the drag.
            w.edit->undoAction()->trigger();
            expectMoved(start, w.points(), {}, QPointF(), "undone");
        }
        const std::vector<QPointF> replaced = w.points();
        mouseDrag(w.port(), from + QPoint(40, 40), Qt::LeftButton);
        QTest::mouseRelease(w.port(), Qt::LeftButton, {}, from + QPoint(40, 40));
        EXPECT_FALSE(w.shift->isDragging());
        expectMoved(replaced, w.points(), {}, QPointF(), replace ? "after the drop (undo)" : "after the drop (next)");
        if (replace == 0) {
            EXPECT_EQ(w.undoCount(), 0) << "no step on the new glyph";
            EXPECT_EQ(w.window->editor()->undoStack().count(36), 1) << "none left of the drag";
            EXPECT_TRUE(w.fn()->loadCharacter(36));
            expectMoved(start, w.points(), {}, QPointF(), "glyph 36");
        } else {
            EXPECT_EQ(w.undoCount(), 1) << "the key step";
            EXPECT_EQ(w.window->editor()->redoStack().count(36), 0) << "no redo of a half drag";
        }
    }
}

TEST(ShiftTool, PasteOffsetsInFontUnitsStoredFor15000)
{
    isolateSettings();
    ShiftWindow w("FreeSerif.otf");
    EXPECT_EQ(w.form->ui.m_shiftpastex_edit->text(), "200");
    EXPECT_EQ(w.form->ui.m_shiftpastey_edit->text(), "100");
    typeInto(w.form->ui.m_shiftpastex_edit, "300");
    EXPECT_EQ(w.shift->other().x, 300);
    EXPECT_EQ(uSet.value("/function/edit/shiftpastex").toDouble(), 4500);
    EXPECT_EQ(uSet.value("/function/edit/shiftpastey").toDouble(), 1500);
    typeInto(w.form->ui.m_shiftpastex_edit, "200");
    EXPECT_EQ(uSet.value("/function/edit/shiftpastex").toDouble(), 3000);

    // Fonts of 2048 and 1000 units in turn: the stored values stay.
    std::unique_ptr<QZYNffOTF> dejavu;
    captureOut([&] { dejavu.reset(new QZYNffOTF(QString::fromStdString(fontPath("DejaVuSans.ttf")), 0)); });
    for (int i = 0; i < 3; ++i) {
        captureOut([&] {
            w.window->setFontInfo(dejavu.get(), 0);
            w.window->setCharInfo(36);
        });
        EXPECT_EQ(w.form->ui.m_shiftpastex_edit->text(), "410");
        EXPECT_EQ(w.form->ui.m_shiftpastey_edit->text(), "205");
        captureOut([&] {
            w.window->setFontInfo(w.file.get(), 0);
            w.window->setCharInfo(36);
        });
        EXPECT_EQ(w.form->ui.m_shiftpastex_edit->text(), "200");
    }
    EXPECT_EQ(uSet.value("/function/edit/shiftpastex").toDouble(), 3000);
    EXPECT_EQ(uSet.value("/function/edit/shiftpastey").toDouble(), 1500);
}

TEST(ShiftTool, StoredBaseAndLocksAreChecked)
{
    // A base outside the page's byte field is left unread (the default 1
    // stays); the locks keep their two bits.
    struct Case
    {
        QVariant base, flags;
        int wantBase, wantLocks;
    } const cases[] = {
        {100000, 7, 1, 3}, {-5, -1, 1, 3}, {12, 2, 12, 2}, {QVariant(), QVariant(), 1, 0},
    };
    for (const Case &c : cases) {
        isolateSettings();
        if (c.base.isValid()) {
            uSet.setValue("/function/shift/arrowbase", c.base);
            uSet.setValue("/function/shift/flags", c.flags);
        }
        ShiftWindow w("DejaVuSans.ttf");
        EXPECT_EQ(w.shift->arrowBase(), c.wantBase) << c.base.toString().toStdString();
        EXPECT_EQ(w.shift->axisLocks(), c.wantLocks) << c.flags.toString().toStdString();
        EXPECT_EQ(w.form->arrowBase(), c.wantBase);
    }
}

TEST(ShiftTool, DragAndArrowStepSavedAndReadBack)
{
    isolateSettings();
    for (const char *font : {"DejaVuSans.ttf", "FreeSerif.otf"}) {
        std::string original = fontPath(font);
        const unsigned gidA = unsigned(std::atoi(fontToolsEval(original, "f.getGlyphID('A')").c_str()));
        ShiftWindow w(font, gidA);
        const int a = w.lonePoint();
        w.click(w.pointPos(a));
        const QPoint from = w.pointPos(a);
        w.drag(from, from + QPoint(30, 20));
        w.key(Qt::Key_Right, Qt::ShiftModifier);
        const std::vector<QPointF> edited = w.points();
        std::string log = captureOut([&] { w.fn()->saveFont(); });
        EXPECT_EQ(log.find("[ERROR]"), std::string::npos) << log;
        EXPECT_TRUE(otsSanitizes(w.path)) << font;
        // fontTools reads exactly the moved points (in glyf coordinates, and
        // the CFF outline through a pen); no other glyph changed.
        const FontGlyph g = toolGlyph(w.path, gidA);
        ASSERT_EQ(g.x.size(), edited.size()) << font;
        for (size_t i = 0; i < edited.size(); ++i) {
            EXPECT_NEAR(g.x[i], edited[i].x(), 1.0 / 64) << font << " " << i;
            EXPECT_NEAR(g.y[i], edited[i].y(), 1.0 / 64) << font << " " << i;
        }
        const std::vector<std::vector<std::string>> diff = glyphDiff(original, {w.path});
        ASSERT_EQ(diff.size(), 1u) << font;
        EXPECT_EQ(diff[0], std::vector<std::string>{"A"}) << font;
    }
}

// The Shift page, the selection modes and the glyph number modes in German
// and Japanese.
TEST(ShiftTool, GermanAndJapanese)
{
    struct Case
    {
        const char *file, *execute, *arrowBase, *points, *hexadecimal;
    };
    const Case cases[] = {
        {":/velmo_de", "Verschieben ausf\u00fchren", "Pfeiltasten-Schrittweite", "Punkte ausw\u00e4hlen", "&Hexadezimal"},
        {":/velmo_jp", "\u79fb\u52d5\u3092\u5b9f\u884c", "\u77e2\u5370\u30ad\u30fc\u306e\u79fb\u52d5\u91cf",
         "\u70b9\u3092\u9078\u629e", "16\u9032\u6570(&H)"},
    };
    for (const Case &c : cases) {
        isolateSettings();
        QTranslator tr;
        ASSERT_TRUE(tr.load(c.file)) << c.file;
        QCoreApplication::installTranslator(&tr);
        {
            ShiftWindow w("DejaVuSans.ttf");
            ASSERT_NE(w.form, nullptr);
            EXPECT_EQ(w.form->ui.m_exec_button->text(), QString::fromUtf8(c.execute)) << c.file;
            EXPECT_EQ(w.form->ui.m_arrowbase_label->text(), QString::fromUtf8(c.arrowBase)) << c.file;
            auto *select = w.function<QZYNffFuncCharSelect>();
            ASSERT_NE(select, nullptr);
            EXPECT_EQ(select->modeAction(1)->text(), QString::fromUtf8(c.points)) << c.file;
            auto *encoding = w.function<QZYNffFuncCharEncoding>();
            ASSERT_NE(encoding, nullptr);
            EXPECT_EQ(encoding->hexadecimalAction()->text(), QString::fromUtf8(c.hexadecimal)) << c.file;
        }
        QCoreApplication::removeTranslator(&tr);
    }
}

} // namespace test_shifttool
} // namespace
