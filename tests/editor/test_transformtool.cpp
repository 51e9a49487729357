// The transformation tool base and its form base: executability from the
// matrix and the selection, matrix and flag signals only on a change, the
// undo captions of the modes, the scaling and rotation matrices about the
// selection's centre, a form kept in step with its tool both ways (and let
// go when bound to another), the form's tolerance and its fields that keep
// the matrix's precision while left alone, the run and the run with reset.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

#include "glyphwindowfixture.h"
#include "qzynffcharacterscene.h"
#include "qzynfffunccharedit.h"
#include "qzynfffunccharshift.h"
#include "qzynfffuncchartransform.h"
#include "qzynffshiftwidget.h"
#include "viewsapp.h"

VELMO_VIEWS_APPLICATION

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_transformtool {

using namespace velmotest;
using glyphwindow::Window;
using S = QZYNOutlineSelection;
using T = QZYNffFuncCharTransform;

namespace {

// A plain transformation tool registered in the window after its own.
T *addTool(Window &w)
{
    auto *t = new T(w.item());
    t->init();
    w.window->characterScene()->addFunction(t);
    return t;
}

void selectPoints(Window &w, uint32_t first, uint32_t last)
{
    w.item()->beginEdit();
    w.outline()->setSelection(S(ZYNPointSet(first, last)));
    w.item()->endEdit();
}

} // namespace

TEST(TransformTool, ExecutableOnlyWithAMatrixAndASelection)
{
    isolateSettings();
    Window w("DejaVuSans.ttf", 36);
    T *t = addTool(w);
    QSignalSpy exec(t, SIGNAL(executableChanged(int)));
    QSignalSpy matrix(t, SIGNAL(matrixChanged(QTransform)));
    EXPECT_EQ(t->isExecutable(), 0);
    t->setMatrix(T::translationMatrix(5, 0));
    EXPECT_EQ(matrix.count(), 1);
    EXPECT_EQ(t->isExecutable(), 0) << "nothing selected";
    EXPECT_EQ(exec.count(), 0);
    selectPoints(w, 0, 3);
    EXPECT_EQ(t->isExecutable(), 1);
    t->setMatrix(T::translationMatrix(5, 0));
    EXPECT_EQ(matrix.count(), 1) << "the same matrix";
    exec.clear();
    t->setMatrix(QTransform());
    EXPECT_EQ(exec.count(), 1);
    EXPECT_EQ(exec.takeFirst().at(0).toInt(), 0);
    t->setMatrix(QTransform(1, 0, 0, 1, 1e-13, 0));
    EXPECT_EQ(t->isExecutable(), 0) << "within 1e-12 of the identity";
    QSignalSpy flags(t, SIGNAL(transformFlagsChanged(int)));
    t->changeTransformFlags(true, T::TangentialShift);
    t->changeTransformFlags(true, T::TangentialShift);
    t->changeTransformFlags(false, T::TangentialShift);
    EXPECT_EQ(flags.count(), 2);
    EXPECT_EQ(T::translationMatrix(QPointF(1, 2), QPointF(4, 0)), T::translationMatrix(3, -2));
}

TEST(TransformTool, CaptionsOfTheModes)
{
    const char *captions[] = {"matrix transformation", "shift", "scale", "scale intelligent", "rotate",
                              "mirror", "affine transformation", "matrix transformation"};
    for (int mode = 0; mode < 8; ++mode)
        EXPECT_EQ(T::modeCaption(mode), captions[mode]) << mode;
}

TEST(TransformTool, RunsAsOneStepUnderTheModeCaption)
{
    isolateSettings();
    Window w("DejaVuSans.ttf", 36);
    T *t = addTool(w);
    auto *edit = w.function<QZYNffFuncCharEdit>();
    selectPoints(w, 0, uint32_t(w.outline()->numberOfPoints() - 1));
    const float x0 = w.outline()->buffer()->x[0];
    t->setMatrix(T::translationMatrix(7, 0));
    t->transform();
    EXPECT_FLOAT_EQ(w.outline()->buffer()->x[0], x0 + 7);
    EXPECT_EQ(edit->undoAction()->text(), "Undo matrix transformation");
    EXPECT_EQ(t->matrix(), T::translationMatrix(7, 0));
    t->transformAndReset();
    EXPECT_FLOAT_EQ(w.outline()->buffer()->x[0], x0 + 14);
    EXPECT_TRUE(t->matrix().isIdentity());
    // The identity changes nothing and leaves no step.
    const int steps = w.window->editor()->undoStack().count(36);
    t->transform();
    EXPECT_EQ(w.window->editor()->undoStack().count(36), steps);
}

TEST(TransformTool, ScalingAndRotationAboutTheSelectionCentre)
{
    isolateSettings();
    Window w("DejaVuSans.ttf", 36);
    T *t = addTool(w);
    // Without a selection of extent: about the scene origin.
    EXPECT_EQ(t->scalingMatrix(2, 3), QTransform(2, 0, 0, 3, 0, 0));
    selectPoints(w, 0, uint32_t(w.outline()->numberOfPoints() - 1));
    const QPointF c = w.item()->SelectionBox().center();
    const QTransform s = t->scalingMatrix(2, 3);
    EXPECT_EQ(s, QTransform(2, 0, 0, 3, -c.x(), -2 * c.y()));
    EXPECT_NEAR(s.map(c).x(), c.x(), 1e-9);
    EXPECT_NEAR(s.map(c).y(), c.y(), 1e-9);
    const QTransform r = t->rotationMatrix(90);
    EXPECT_NEAR(r.map(c).x(), c.x(), 1e-9);
    EXPECT_NEAR(r.map(c).y(), c.y(), 1e-9);
    // Counter-clockwise on the screen, whose y grows upwards.
    const QPointF e = r.map(c + QPointF(1, 0));
    EXPECT_NEAR(e.x(), c.x(), 1e-9);
    EXPECT_NEAR(e.y(), c.y() + 1, 1e-9);
    // A scene shift becomes the glyph shift it stands for.
    const QTransform g = t->sceneToGlyph(T::translationMatrix(w.scenePos(10, 0) - w.scenePos(0, 0)));
    EXPECT_NEAR(g.dx(), 10, 1e-6);
    EXPECT_NEAR(g.dy(), 0, 1e-6);
}

TEST(TransformTool, FormAndToolInStepBothWays)
{
    isolateSettings();
    Window w("DejaVuSans.ttf", 36);
    T *a = addTool(w);
    T *b = addTool(w);
    selectPoints(w, 0, 3);
    QZYNffShiftWidget form;
    a->setMatrix(T::translationMatrix(12.3456, -4));
    a->setTransformFlags(T::SectionShift);
    QSignalSpy formMatrix(&form, SIGNAL(matrixChanged(QTransform)));
    form.setFunction(a);
    EXPECT_EQ(formMatrix.count(), 0) << "binding emits nothing";
    EXPECT_EQ(form.matrix(), a->matrix());
    EXPECT_EQ(form.flags(), T::SectionShift);
    EXPECT_TRUE(form.ui.m_exec_button->isEnabled());
    EXPECT_TRUE(form.ui.m_reset_button->isEnabled());
    EXPECT_EQ(form.ui.m_dx_edit->text(), "12");
    // A field left alone keeps the matrix's precision; a typed one is taken.
    emit form.ui.m_dx_edit->editingFinished();
    EXPECT_DOUBLE_EQ(a->matrix().dx(), 12.3456);
    form.ui.m_dy_edit->setText("9");
    emit form.ui.m_dy_edit->editingFinished();
    EXPECT_DOUBLE_EQ(a->matrix().dy(), 9);
    EXPECT_DOUBLE_EQ(a->matrix().dx(), 12.3456);
    // The tool's changes reach the form.
    a->setMatrix(QTransform());
    EXPECT_TRUE(form.matrix().isIdentity());
    EXPECT_FALSE(form.ui.m_exec_button->isEnabled());
    EXPECT_FALSE(form.ui.m_reset_button->isEnabled());
    a->setTransformFlags(T::TangentialShift);
    EXPECT_EQ(form.flags(), T::TangentialShift);
    // Differences within 1e-12 of the size are no change.
    EXPECT_FALSE(form.changeMatrix(QTransform(1 + 1e-14, 0, 0, 1, 0, 0)));
    // Bound to another tool, the form lets the first one go.
    b->setMatrix(T::translationMatrix(1, 1));
    form.setFunction(b);
    EXPECT_EQ(form.matrix(), b->matrix());
    EXPECT_EQ(form.flags(), 0);
    a->setMatrix(T::translationMatrix(50, 50));
    EXPECT_EQ(form.matrix(), b->matrix());
    form.setMatrix(T::translationMatrix(2, 2));
    EXPECT_EQ(b->matrix(), T::translationMatrix(2, 2));
    EXPECT_EQ(a->matrix(), T::translationMatrix(50, 50));
    // Execute runs the bound tool and, with reset after execute, resets it.
    const float x0 = w.outline()->buffer()->x[0];
    QTest::mouseClick(form.ui.m_exec_button, Qt::LeftButton);
    EXPECT_FLOAT_EQ(w.outline()->buffer()->x[0], x0 + 2);
    EXPECT_TRUE(b->matrix().isIdentity());
    EXPECT_TRUE(form.matrix().isIdentity());
    form.setFunction(nullptr);
}

} // namespace test_transformtool
} // namespace
