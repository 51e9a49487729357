// The scale, rotate and affine tool in the program's glyph editor window on
// copies of DejaVuSans (quadratic, 2048 units) and FreeSerif (CFF, 1000
// units): the frame by selection mode, a left corner drag that only moves
// the frame and the scale form's factors, "Execute Scale" as one undo step,
// the applying releases (right, Ctrl, Alt, middle, outside the frame),
// typed factors and angles, mode switches that keep or drop the matrix,
// Shift removing the frame, the intelligent scaling's check box, pictures
// of the frame and the forms, and scaled and rotated glyphs through the
// real save path, read back by fontTools.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGraphicsSceneMouseEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTranslator>
#include <cmath>
#include <limits>

#include "glyphwindowfixture.h"
#include "outlinefonts.h"
#include "qzyn.h"
#include "qzynaffinetemplate.h"
#include "qzynffaffinewidget.h"
#include "qzynfffunccharaffinetransform.h"
#include "qzynfffunccharshift.h"
#include "qzynffrotatewidget.h"
#include "qzynffscalewidget.h"
#include "qzyntoolbox.h"
#include "viewsapp.h"

VELMO_VIEWS_APPLICATION

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_affinetool {

using namespace velmotest;
using glyphwindow::Window;
using A = QZYNAffineTemplate;
using S = QZYNOutlineSelection;

namespace {

struct AffineWindow : Window
{
    explicit AffineWindow(const std::string &font, unsigned gid = 36) : Window(font, gid)
    {
        tool = function<QZYNffFuncCharAffineTransform>();
        shift = function<QZYNffFuncCharShift>();
        box = tool->findMainWindowToolBox(window.get(), "Tools");
    }
    template <class W> W *form(QAction *a) const { return box ? qobject_cast<W *>(box->actionWidget(a)) : nullptr; }
    QZYNffScaleWidget *scaleForm() const { return form<QZYNffScaleWidget>(tool->scaleAction()); }
    QZYNffRotateWidget *rotateForm() const { return form<QZYNffRotateWidget>(tool->rotateAction()); }
    QZYNffAffineWidget *affineForm() const { return form<QZYNffAffineWidget>(tool->affineAction()); }
    std::vector<QPointF> points() const
    {
        std::vector<QPointF> p;
        for (int i = 0; i < outline()->numberOfPoints(); ++i)
            p.emplace_back(outline()->buffer()->x[i], outline()->buffer()->y[i]);
        return p;
    }
    int undoCount() const { return window->editor()->undoStack().count(item()->gid); }
    // A viewport position inside a zone of the frame: u, v are fractions
    // of the frame's width and height from its smaller x and y.
    QPoint framePos(double u, double v) const
    {
        const QRectF r = tool->frame()->rectangle();
        const QPointF local(r.x() + u * r.width(), r.y() + v * r.height());
        return view()->mapFromScene(tool->frame()->transform().map(local));
    }
    void drag(const QPoint &from, const QPoint &to, Qt::MouseButton b, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QTest::mousePress(port(), b, m, from);
        for (int i = 1; i <= 4; ++i)
            mouseDrag(port(), from + (to - from) * i / 4, b, m);
        QTest::mouseRelease(port(), b, m, to);
    }
    void selectAll()
    {
        fn()->selectAllPoints();
        QApplication::processEvents();
    }

    QZYNffFuncCharAffineTransform *tool = nullptr;
    QZYNffFuncCharShift *shift = nullptr;
    QZYNToolBox *box = nullptr;
};

void typeInto(QLineEdit *edit, const QString &text)
{
    edit->setFocus();
    edit->setText(text);
    QTest::keyClick(edit, Qt::Key_Return);
}

void expectMapped(const std::vector<QPointF> &before, const std::vector<QPointF> &after, const QTransform &m,
                  double tol, const char *what)
{
    ASSERT_EQ(before.size(), after.size()) << what;
    for (size_t i = 0; i < before.size(); ++i) {
        const QPointF want = m.map(before[i]);
        EXPECT_NEAR(after[i].x(), want.x(), tol) << what << " point " << i;
        EXPECT_NEAR(after[i].y(), want.y(), tol) << what << " point " << i;
    }
}

bool sameMatrix(const QTransform &a, const QTransform &b, double eps = 1e-9)
{
    return std::fabs(a.m11() - b.m11()) <= eps && std::fabs(a.m12() - b.m12()) <= eps &&
           std::fabs(a.m21() - b.m21()) <= eps && std::fabs(a.m22() - b.m22()) <= eps &&
           std::fabs(a.dx() - b.dx()) <= eps * 1000 && std::fabs(a.dy() - b.dy()) <= eps * 1000;
}

} // namespace

TEST(AffineTool, ActionsFormsAndTheFrameBySelectionMode)
{
    isolateSettings();
    AffineWindow w("DejaVuSans.ttf");
    ASSERT_NE(w.tool, nullptr);
    EXPECT_STREQ(VelmoCharacterMainWindow::functionTable[19].className, "QZYNffFuncCharAffineTransform");
    EXPECT_EQ(w.tool->scaleIntelligentAction(), nullptr);
    EXPECT_EQ(w.tool->scaleAction()->text(), "&Scale");
    EXPECT_EQ(w.tool->rotateAction()->text(), "&Rotate");
    EXPECT_EQ(w.tool->affineAction()->text(), "&Affine Transformation");
    EXPECT_EQ(w.tool->scaleAction()->shortcut(), QKeySequence("S"));
    EXPECT_EQ(w.tool->rotateAction()->shortcut(), QKeySequence("R"));
    EXPECT_EQ(w.tool->affineAction()->shortcut(), QKeySequence("A"));
    EXPECT_EQ(w.tool->scaleAction()->actionGroup(), w.shift->shiftAction()->actionGroup());
    ASSERT_NE(w.scaleForm(), nullptr);
    ASSERT_NE(w.rotateForm(), nullptr);
    ASSERT_NE(w.affineForm(), nullptr);
    EXPECT_EQ(w.tool->frame(), nullptr);
    EXPECT_EQ(w.tool->activity() & 0xE, 0);

    // Points selected: the frame around them, in the scene above the glyph.
    w.selectAll();
    const QRectF box = w.item()->SelectionBox();
    w.tool->scaleAction()->trigger();
    EXPECT_TRUE(w.tool->scaleAction()->isChecked());
    EXPECT_FALSE(w.shift->shiftAction()->isChecked());
    EXPECT_EQ(w.tool->mode(), QZYNffFuncCharTransform::ModeScale);
    ASSERT_NE(w.tool->frame(), nullptr);
    EXPECT_EQ(w.tool->frame()->rectangle(), box);
    EXPECT_EQ(w.tool->frame()->scene(), w.view()->scene());
    EXPECT_EQ(w.tool->frame()->zValue(), 3000);
    EXPECT_EQ(w.tool->frame()->charTrans().painter, nullptr);
    EXPECT_FALSE(w.tool->frame()->outlinePath().closedPath.isEmpty());
    EXPECT_TRUE(w.view()->hasMouseTracking());
    EXPECT_EQ(w.tool->activity() & 0xE, 0xE);

    // Nothing selected in point mode: an empty frame that grabs nothing.
    w.fn()->deselectAllPoints();
    ASSERT_NE(w.tool->frame(), nullptr);
    EXPECT_TRUE(w.tool->frame()->rectangle().isEmpty());
    const std::vector<QPointF> before = w.points();
    w.drag(w.viewPos(500, 500), w.viewPos(900, 900), Qt::LeftButton);
    EXPECT_TRUE(w.tool->matrix().isIdentity());
    EXPECT_EQ(w.points(), before);

    // Character mode: the frame takes the glyph's box with its side bearings.
    w.fn()->changeSelMode(S::SelChar, true);
    ASSERT_NE(w.tool->frame(), nullptr);
    EXPECT_EQ(w.tool->frame()->rectangle(), w.item()->SelectionBox());
    EXPECT_GT(w.tool->frame()->rectangle().width(), box.width());

    // Contour-group mode stays when Scale is checked in it; the rotate
    // frame shows a whole contour of the selection.
    w.shift->shiftAction()->trigger();
    EXPECT_EQ(w.tool->frame(), nullptr);
    w.fn()->changeSelMode(S::SelGroup, true);
    w.selectAll();
    w.tool->scaleAction()->trigger();
    EXPECT_EQ(w.fn()->selMode(), S::SelGroup);
    w.tool->rotateAction()->trigger();
    EXPECT_EQ(w.tool->mode(), QZYNffFuncCharTransform::ModeRotate);
    EXPECT_FALSE(w.tool->scaleAction()->isChecked());
    ASSERT_NE(w.tool->frame(), nullptr);
    EXPECT_EQ(w.tool->frame()->mode(), 4);
    // A selection mode outside the tool's range switches the mode off: no
    // frame, the action unchecked and Shift checked again.
    w.fn()->changeSelMode(S::SelNone, true);
    EXPECT_EQ(w.tool->mode(), QZYNffFuncCharTransform::ModeNone);
    EXPECT_EQ(w.tool->frame(), nullptr);
    EXPECT_FALSE(w.tool->rotateAction()->isChecked());
    EXPECT_TRUE(w.shift->shiftAction()->isChecked());
    EXPECT_FALSE(w.view()->hasMouseTracking());
}

TEST(AffineTool, LeftCornerDragOnlyMovesTheFrameThenExecuteScale)
{
    isolateSettings();
    AffineWindow w("DejaVuSans.ttf");
    w.selectAll();
    w.tool->scaleAction()->trigger();
    ASSERT_NE(w.tool->frame(), nullptr);
    const std::vector<QPointF> before = w.points();
    const int undo = w.undoCount();
    // The top right corner (larger x and y), dragged outwards on the screen.
    const QPoint corner = w.framePos(0.97, 0.97);
    const QPoint opposite = w.framePos(0, 0);
    w.drag(corner, corner + QPoint(37, -23), Qt::LeftButton);
    EXPECT_EQ(w.points(), before);
    EXPECT_EQ(w.undoCount(), undo);
    const QTransform m = w.tool->matrix();
    EXPECT_FALSE(m.isIdentity());
    EXPECT_GT(m.m11(), 1);
    EXPECT_GT(m.m22(), 1);
    EXPECT_EQ(m.m12(), 0);
    EXPECT_EQ(m.m21(), 0);
    // The opposite corner stays where it is on the screen.
    EXPECT_LE((w.framePos(0, 0) - opposite).manhattanLength(), 1);
    QZYNffScaleWidget *f = w.scaleForm();
    const QString fx = f->ui.m_fx_edit->text();
    EXPECT_NEAR(fx.toDouble(), m.m11(), 5e-6 * m.m11()) << fx.toStdString();
    EXPECT_LE(QString(fx).remove('.').remove(QRegularExpression("^0+")).size(), 6) << fx.toStdString();
    EXPECT_FALSE(f->ui.m_dx_edit->text().contains('.'));
    EXPECT_NEAR(f->ui.m_dx_edit->text().toDouble(), m.dx(), 0.5);
    EXPECT_TRUE(f->ui.m_exec_button->isEnabled());
    EXPECT_TRUE(f->ui.m_reset_button->isEnabled());
    EXPECT_FALSE(f->ui.m_curve_checkbox->isVisible());

    QTest::mouseClick(f->ui.m_exec_button, Qt::LeftButton);
    EXPECT_EQ(w.undoCount(), undo + 1);
    EXPECT_EQ(w.fn()->undoTitle("%1"), "scale");
    // The outline keeps whole units.
    expectMapped(before, w.points(), m, 0.51, "executed scale");
    EXPECT_TRUE(w.tool->matrix().isIdentity());
    EXPECT_EQ(f->ui.m_fx_edit->text(), "1");
    EXPECT_EQ(f->ui.m_fy_edit->text(), "1");
    EXPECT_EQ(f->ui.m_dx_edit->text(), "0");
    EXPECT_EQ(f->ui.m_dy_edit->text(), "0");
    EXPECT_FALSE(f->ui.m_exec_button->isEnabled());
    EXPECT_FALSE(f->ui.m_reset_button->isEnabled());
    // The frame was rebuilt around the scaled selection.
    ASSERT_NE(w.tool->frame(), nullptr);
    EXPECT_EQ(w.tool->frame()->rectangle(), w.item()->SelectionBox());
}

TEST(AffineTool, ApplyingReleases)
{
    struct Case
    {
        const char *what;
        Qt::MouseButton button;
        Qt::KeyboardModifiers mods;
        bool applies, resets;
    } const cases[] = {
        {"left", Qt::LeftButton, Qt::NoModifier, false, false},
        {"left shift", Qt::LeftButton, Qt::ShiftModifier, false, false},
        {"right", Qt::RightButton, Qt::NoModifier, true, true},
        {"right ctrl", Qt::RightButton, Qt::ControlModifier, true, false},
        {"left ctrl", Qt::LeftButton, Qt::ControlModifier, true, true},
        {"left alt", Qt::LeftButton, Qt::AltModifier, true, false},
        {"middle", Qt::MiddleButton, Qt::NoModifier, true, false},
    };
    isolateSettings();
    AffineWindow w("FreeSerif.otf");
    w.selectAll();
    w.tool->scaleAction()->trigger();
    for (const Case &c : cases) {
        w.tool->setMatrix(QTransform());
        const std::vector<QPointF> before = w.points();
        const int undo = w.undoCount();
        const QPoint side = w.framePos(0.99, 0.5);
        w.drag(side, side + QPoint(40, 0), c.button, c.mods);
        const QTransform m = w.tool->frame() ? w.tool->frame()->transform() : QTransform();
        EXPECT_EQ(w.undoCount(), undo + (c.applies ? 1 : 0)) << c.what;
        EXPECT_EQ(w.points() != before, c.applies) << c.what;
        EXPECT_EQ(w.tool->matrix().isIdentity(), c.resets) << c.what;
        if (c.applies && !c.resets) {
            // The frame still shows the matrix: a right release of a Ctrl
            // click applies it again.
            EXPECT_FALSE(m.isIdentity()) << c.what;
            const std::vector<QPointF> once = w.points();
            const QPoint far = w.viewPos(-3000, -3000);
            QTest::mousePress(w.port(), Qt::RightButton, Qt::ControlModifier, far);
            QTest::mouseRelease(w.port(), Qt::RightButton, Qt::ControlModifier, far);
            EXPECT_EQ(w.undoCount(), undo + 2) << c.what;
            EXPECT_NE(w.points(), once) << c.what;
        }
        if (c.applies)
            EXPECT_EQ(w.fn()->undoTitle("%1"), "scale") << c.what;
    }
    // A right click outside the frame applies a pending matrix and resets
    // it; the tool does not take the click itself.
    w.tool->setMatrix(QTransform(1.5, 0, 0, 1, 0, 0));
    const int undo = w.undoCount();
    QGraphicsSceneMouseEvent press(QEvent::GraphicsSceneMousePress), release(QEvent::GraphicsSceneMouseRelease);
    for (QGraphicsSceneMouseEvent *e : {&press, &release}) {
        e->setButton(Qt::RightButton);
        e->setScenePos(w.scenePos(-5000, -5000));
    }
    press.setButtons(Qt::RightButton);
    w.tool->mousePressEvent(&press);
    EXPECT_FALSE(press.isAccepted());
    w.tool->mouseReleaseEvent(&release);
    EXPECT_FALSE(release.isAccepted());
    EXPECT_EQ(w.undoCount(), undo + 1);
    EXPECT_TRUE(w.tool->matrix().isIdentity());
}

TEST(AffineTool, TypedFactorAndAngle)
{
    isolateSettings();
    AffineWindow w("DejaVuSans.ttf");
    w.selectAll();
    w.tool->scaleAction()->trigger();
    const QRectF box = w.item()->SelectionBox();
    const std::vector<QPointF> before = w.points();
    typeInto(w.scaleForm()->ui.m_fx_edit, "2");
    // The frame doubles in width about the selection's centre.
    const QTransform fm = w.tool->frame()->transform();
    EXPECT_NEAR(fm.m11(), 2, 1e-12);
    EXPECT_NEAR(fm.map(box.center()).x(), box.center().x(), 1e-9);
    QTest::mouseClick(w.scaleForm()->ui.m_exec_button, Qt::LeftButton);
    double x0 = 1e9, x1 = -1e9, b0 = 1e9, b1 = -1e9;
    const std::vector<QPointF> after = w.points();
    for (size_t i = 0; i < after.size(); ++i) {
        x0 = std::min(x0, after[i].x());
        x1 = std::max(x1, after[i].x());
        b0 = std::min(b0, before[i].x());
        b1 = std::max(b1, before[i].x());
        EXPECT_NEAR(after[i].y(), before[i].y(), 1e-3);
    }
    EXPECT_NEAR(x1 - x0, 2 * (b1 - b0), 1.01);
    EXPECT_NEAR((x1 + x0) / 2, (b1 + b0) / 2, 0.51);

    // 30 degrees: counter-clockwise on the screen about the selection's centre.
    w.tool->rotateAction()->trigger();
    const std::vector<QPointF> unrotated = w.points();
    const QPointF c = w.fn()->characterPos(w.item()->SelectionBox().center());
    typeInto(w.rotateForm()->ui.m_angle_edit, "30");
    EXPECT_EQ(w.rotateForm()->ui.m_angle_edit->text(), "30.00");
    QTest::mouseClick(w.rotateForm()->ui.m_exec_button, Qt::LeftButton);
    EXPECT_EQ(w.fn()->undoTitle("%1"), "rotate");
    QTransform r;
    r.translate(c.x(), c.y());
    r.rotate(30);
    r.translate(-c.x(), -c.y());
    expectMapped(unrotated, w.points(), r, 0.51, "rotated");
    // A point right of the centre went up on the screen.
    const QPoint right = w.viewPos(c.x() + 500, c.y());
    const QPointF turned = r.map(QPointF(c.x() + 500, c.y()));
    EXPECT_LT(w.viewPos(turned.x(), turned.y()).y(), right.y());
}

TEST(AffineTool, ModeSwitchesKeepOrDropTheMatrix)
{
    isolateSettings();
    AffineWindow w("FreeSerif.otf");
    w.selectAll();
    w.tool->rotateAction()->trigger();
    typeInto(w.rotateForm()->ui.m_angle_edit, "30");
    const QTransform rot = w.tool->matrix();
    ASSERT_FALSE(rot.isIdentity());
    // Rotate to affine keeps the rotation and shows it in the six fields.
    w.tool->affineAction()->trigger();
    EXPECT_EQ(w.tool->mode(), QZYNffFuncCharTransform::ModeAffine);
    EXPECT_TRUE(sameMatrix(w.tool->matrix(), rot));
    EXPECT_NEAR(w.affineForm()->ui.m_m11_edit->text().toDouble(), std::cos(M_PI / 6), 1e-5);
    EXPECT_NEAR(w.affineForm()->ui.m_m12_edit->text().toDouble(), std::sin(M_PI / 6), 1e-5);
    EXPECT_NEAR(w.affineForm()->ui.m_m21_edit->text().toDouble(), -std::sin(M_PI / 6), 1e-5);
    ASSERT_NE(w.tool->frame(), nullptr);
    EXPECT_EQ(w.tool->frame()->mode(), 6);
    // Affine to scale drops a rotated matrix ...
    w.tool->scaleAction()->trigger();
    EXPECT_TRUE(w.tool->matrix().isIdentity());
    // ... and keeps a pure scale typed in the affine form.
    w.tool->affineAction()->trigger();
    typeInto(w.affineForm()->ui.m_m11_edit, "1.5");
    typeInto(w.affineForm()->ui.m_dy_edit, "12");
    EXPECT_EQ(w.tool->matrix(), QTransform(1.5, 0, 0, 1, 0, 12));
    w.tool->scaleAction()->trigger();
    EXPECT_EQ(w.tool->matrix(), QTransform(1.5, 0, 0, 1, 0, 12));
    EXPECT_EQ(w.scaleForm()->ui.m_fx_edit->text(), "1.5");
    EXPECT_EQ(w.scaleForm()->ui.m_dy_edit->text(), "12");
    // A rotation applied with the matrix kept (a Ctrl right click): the
    // frame is rebuilt around the rotated selection and the same angle is
    // offered about the new selection's centre.
    w.tool->rotateAction()->trigger();
    EXPECT_TRUE(w.tool->matrix().isIdentity());
    typeInto(w.rotateForm()->ui.m_angle_edit, "12.5");
    const QRectF oldBox = w.item()->SelectionBox();
    const QPoint far = w.viewPos(-3000, -3000);
    QTest::mousePress(w.port(), Qt::RightButton, Qt::ControlModifier, far);
    QTest::mouseRelease(w.port(), Qt::RightButton, Qt::ControlModifier, far);
    EXPECT_EQ(w.fn()->undoTitle("%1"), "rotate");
    const QRectF newBox = w.item()->SelectionBox();
    EXPECT_NE(newBox, oldBox);
    ASSERT_NE(w.tool->frame(), nullptr);
    EXPECT_EQ(w.tool->frame()->rectangle(), newBox);
    EXPECT_EQ(w.rotateForm()->ui.m_angle_edit->text(), "12.50");
    EXPECT_TRUE(sameMatrix(w.tool->matrix(), w.tool->sceneToGlyph(w.tool->rotationMatrix(12.5)), 1e-9));
    EXPECT_TRUE(sameMatrix(w.tool->frame()->transform(), w.tool->rotationMatrix(12.5), 1e-9));
    // Scale drops the rotation; back in Rotate it stays the identity.
    w.tool->scaleAction()->trigger();
    w.tool->rotateAction()->trigger();
    EXPECT_TRUE(w.tool->matrix().isIdentity());

    // A value beyond the doubles (or a matrix with one) is never taken.
    const QTransform kept = w.tool->matrix();
    typeInto(w.affineForm()->ui.m_m11_edit, "1e999");
    w.tool->setMatrix(QTransform(std::numeric_limits<double>::quiet_NaN(), 0, 0, 1, 0, 0));
    w.tool->setMatrix(QTransform(1, 0, 0, 1, std::numeric_limits<double>::infinity(), 0));
    EXPECT_EQ(w.tool->matrix(), kept);
    EXPECT_EQ(w.tool->frame()->transform(), w.item()->trans.TransformFromCHA(kept));

    // Leaving the modes (checking Shift) removes the frame, resets the
    // matrix, the cursor and the tracking.
    w.tool->affineAction()->trigger();
    typeInto(w.affineForm()->ui.m_m21_edit, "0.25");
    QTest::mouseMove(w.port(), w.framePos(0.5, 0.5));
    w.tool->frame()->highlightTemplateArea(w.view()->mapToScene(w.framePos(0.5, 0.5)));
    EXPECT_EQ(w.port()->cursor().shape(), Qt::SizeAllCursor);
    w.shift->shiftAction()->trigger();
    EXPECT_EQ(w.tool->frame(), nullptr);
    EXPECT_EQ(w.tool->mode(), QZYNffFuncCharTransform::ModeNone);
    EXPECT_TRUE(w.tool->matrix().isIdentity());
    EXPECT_FALSE(w.view()->hasMouseTracking());
    // The magnifier, shown, follows the mouse: the viewport keeps tracking it.
    EXPECT_TRUE(w.port()->hasMouseTracking());
    EXPECT_NE(w.port()->cursor().shape(), Qt::SizeAllCursor);
    EXPECT_EQ(w.tool->activity() & 0xE, 0);
    EXPECT_EQ(w.affineForm()->ui.m_m21_edit->text(), "0");
}

TEST(AffineTool, IntelligentScalingShowsTheCurveBox)
{
    isolateSettings();
    AffineWindow w("DejaVuSans.ttf");
    w.selectAll();
    w.tool->scaleAction()->trigger();
    QZYNffScaleWidget *f = w.scaleForm();
    EXPECT_TRUE(f->ui.m_curve_checkbox->isHidden());
    EXPECT_EQ(w.tool->isExecutable() & 0x2, 0);
    // Only a direct call reaches the intelligent scaling.
    w.tool->activateScaleIntelligentMode(true);
    EXPECT_EQ(w.tool->mode(), QZYNffFuncCharTransform::ModeScaleIntelligent);
    EXPECT_EQ(w.tool->transformFlags() & 0x2, 0x2);
    EXPECT_GE(w.fn()->selMode(), S::SelGroup);
    EXPECT_EQ(w.tool->isExecutable() & 0x2, 0x2);
    EXPECT_FALSE(f->ui.m_curve_checkbox->isHidden());
    EXPECT_FALSE(w.tool->scaleAction()->isChecked());
    ASSERT_NE(w.tool->frame(), nullptr);
    EXPECT_EQ(w.tool->frame()->mode(), 3);
    QTest::mouseClick(f->ui.m_curve_checkbox, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(w.tool->transformFlags() & 0x4, 0x4);
    w.tool->activateScaleMode(true);
    EXPECT_EQ(w.tool->transformFlags() & 0x2, 0);
    EXPECT_TRUE(f->ui.m_curve_checkbox->isHidden());
}

TEST(AffineTool, PicturesOfTheFrameAndTheForms)
{
    isolateSettings();
    AffineWindow w("DejaVuSans.ttf");
    w.selectAll();
    w.tool->affineAction()->trigger();
    const QPoint side = w.framePos(0.05, 0.25);
    w.drag(side, side + QPoint(0, -30), Qt::LeftButton);
    QApplication::processEvents();
    const QImage shot = w.port()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int frame = 0, outline = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const QRgb p = shot.pixel(x, y) & 0xFFFFFF;
            frame += p == 0xFF4000;
            outline += p == 0xFF8000;
        }
    EXPECT_GT(frame, 200);
    EXPECT_GT(outline, 200);
    EXPECT_FALSE(saveShot(*w.window, "glypheditor-affine-frame").isEmpty());
    for (QAction *a : {w.tool->scaleAction(), w.tool->rotateAction(), w.tool->affineAction()}) {
        QWidget *page = w.box->actionWidget(a);
        ASSERT_NE(page, nullptr);
        page->show();
        page->adjustSize();
        EXPECT_FALSE(saveShot(*page, "glypheditor-" + QString(a->icon().isNull() ? "x" : "") +
                                         a->text().remove('&').replace(' ', '-').toLower() + "-page")
                         .isEmpty());
    }
    EXPECT_EQ(w.affineForm()->ui.m_formula_label->textFormat(), Qt::RichText);
    EXPECT_EQ(w.scaleForm()->ui.m_formula_label->text(), "x' = fx*x + dx\ny' = fy*y + dy");
    EXPECT_EQ(w.rotateForm()->ui.m_exec_button->text(), "Execute Rotate");
    EXPECT_TRUE(w.rotateForm()->ui.m_exec_button->isDefault());
}

TEST(AffineTool, ScaledAndRotatedGlyphsSavedAndReadBack)
{
    isolateSettings();
    struct Case
    {
        const char *font, *glyph;
        bool rotate;
        double tol;
    } const cases[] = {{"DejaVuSans.ttf", "H", false, 0.51}, {"FreeSerif.otf", "O", true, 0.51}};
    for (const Case &c : cases) {
        const std::string original = fontPath(c.font);
        const unsigned gid =
            unsigned(std::atoi(fontToolsEval(original, std::string("f.getGlyphID('") + c.glyph + "')").c_str()));
        AffineWindow w(c.font, gid);
        w.selectAll();
        if (c.rotate) {
            w.tool->rotateAction()->trigger();
            typeInto(w.rotateForm()->ui.m_angle_edit, "30");
            QTest::mouseClick(w.rotateForm()->ui.m_exec_button, Qt::LeftButton);
        } else {
            w.tool->scaleAction()->trigger();
            typeInto(w.scaleForm()->ui.m_fx_edit, "2");
            QTest::mouseClick(w.scaleForm()->ui.m_exec_button, Qt::LeftButton);
        }
        EXPECT_EQ(w.undoCount(), 1) << c.font;
        const std::vector<QPointF> edited = w.points();
        const std::string target = w.path + ".saved" + (c.rotate ? ".otf" : ".ttf");
        std::string log = captureOut([&] { EXPECT_EQ(w.file->saveAs(QString::fromStdString(target)), 1) << c.font; });
        EXPECT_EQ(log.find("[ERROR]"), std::string::npos) << log;
        EXPECT_TRUE(otsSanitizes(target)) << c.font;
        const FontGlyph g = toolGlyph(target, gid);
        ASSERT_EQ(g.x.size(), edited.size()) << c.font;
        for (size_t i = 0; i < edited.size(); ++i) {
            EXPECT_NEAR(g.x[i], edited[i].x(), c.tol) << c.font << " " << i;
            EXPECT_NEAR(g.y[i], edited[i].y(), c.tol) << c.font << " " << i;
        }
        const std::vector<std::vector<std::string>> diff = glyphDiff(original, {target});
        ASSERT_EQ(diff.size(), 1u) << c.font;
        EXPECT_EQ(diff[0], std::vector<std::string>{c.glyph}) << c.font;
    }
}

TEST(AffineTool, FormsAndCaptionsInGermanAndJapanese)
{
    struct Case
    {
        const char *file, *scale, *rotate, *affine, *caption, *point;
    } const cases[] = {
        {":/velmo_de", "Skalierung ausführen", "Drehung ausführen", "Transformation ausführen", "Skalieren",
         "Punkt verschieben"},
        {":/velmo_jp", "拡大縮小を実行", "回転を実行", "変換を実行", "拡大縮小", "点を移動"},
    };
    for (const Case &c : cases) {
        QTranslator t;
        ASSERT_TRUE(t.load(QString::fromLatin1(c.file)));
        QCoreApplication::installTranslator(&t);
        {
            QZYNffScaleWidget scale;
            QZYNffRotateWidget rotate;
            QZYNffAffineWidget affine;
            EXPECT_EQ(scale.ui.m_exec_button->text(), QString::fromUtf8(c.scale)) << c.file;
            EXPECT_EQ(rotate.ui.m_exec_button->text(), QString::fromUtf8(c.rotate)) << c.file;
            EXPECT_EQ(affine.ui.m_exec_button->text(), QString::fromUtf8(c.affine)) << c.file;
            EXPECT_EQ(QZYNffFuncCharTransform::modeCaption(2), QString::fromUtf8(c.caption)) << c.file;
            EXPECT_EQ(QCoreApplication::translate("QZYNffFuncCharQuickMode", "shift point"), QString::fromUtf8(c.point))
                << c.file;
            EXPECT_EQ(affine.ui.m_formula_label->text().contains("m11*x + m21*y + dx"), true) << c.file;
        }
        QCoreApplication::removeTranslator(&t);
    }
}

} // namespace test_affinetool
} // namespace
