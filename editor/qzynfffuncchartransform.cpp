/*
 * Holds a pending matrix and transform flags and applies them to the selected points as one edit.
 * setMatrix and setTransformFlags are the gates for changes from canvas and form; they drop values
 * that are already set and signal the rest, which keeps a connected form in step without endless
 * echoes. transform opens the outline edit, passes the outline through editOutline and closes the
 * edit. The matrix builders work in scene coordinates, so their results need sceneToGlyph before
 * they fit the pending matrix.
 */
#include "qzynfffuncchartransform.h"

#include <QCoreApplication>
#include <cmath>

#include "qzyn.h"
#include "qzynffcharacteritem.h"
#include "qzynfftransformwidget.h"

namespace {

QString trT(const char *text)
{
    return QCoreApplication::translate("QZYNffFuncCharTransform", text);
}

} // namespace

QZYNffFuncCharTransform::QZYNffFuncCharTransform(QZYNffCharacterItem *item, QZYNGraphicsEditorScene *scene,
                                                 QObject *parent)
    : QZYNffCharacterFunction(item, scene, parent)
{
}

QZYNffFuncCharTransform::~QZYNffFuncCharTransform() = default;

void QZYNffFuncCharTransform::init()
{
    // The pending matrix is not touched here; only mode, flags and the reset setting return to
    // their defaults.
    m_mode = ModeNone;
    m_flags = 0;
    m_resetAfterExecute = true;
}

QString QZYNffFuncCharTransform::modeCaption(int mode)
{
    switch (mode) {
    case ModeShift:
        return trT(QT_TRANSLATE_NOOP("QZYNffFuncCharTransform", "shift"));
    case ModeScale:
        return trT(QT_TRANSLATE_NOOP("QZYNffFuncCharTransform", "scale"));
    case ModeScaleIntelligent:
        return trT(QT_TRANSLATE_NOOP("QZYNffFuncCharTransform", "scale intelligent"));
    case ModeRotate:
        return trT(QT_TRANSLATE_NOOP("QZYNffFuncCharTransform", "rotate"));
    case ModeMirror:
        return trT(QT_TRANSLATE_NOOP("QZYNffFuncCharTransform", "mirror"));
    case ModeAffine:
        return trT(QT_TRANSLATE_NOOP("QZYNffFuncCharTransform", "affine transformation"));
    default:
        // ModeNone and numbers outside the enum end here, so an edit has a caption in any mode.
        return trT(QT_TRANSLATE_NOOP("QZYNffFuncCharTransform", "matrix transformation"));
    }
}

bool QZYNffFuncCharTransform::isIdentity(const QTransform &m)
{
    // Computed matrices carry rounding errors, so an exact comparison could take a rotation by 0
    // and back for a real change.
    const double eps = 1e-12;
    return std::fabs(m.m11() - 1) <= eps && std::fabs(m.m22() - 1) <= eps && std::fabs(m.m12()) <= eps &&
           std::fabs(m.m21()) <= eps && std::fabs(m.dx()) <= eps && std::fabs(m.dy()) <= eps;
}

void QZYNffFuncCharTransform::changeTransformFlags(bool set, int bits)
{
    // With flags 0x03, clearing bits 0x02 leaves 0x01. Going through setTransformFlags means a
    // signal is sent only if the value really changes.
    setTransformFlags(set ? (m_flags | bits) : (m_flags & ~bits));
}

QTransform QZYNffFuncCharTransform::translationMatrix(const QPointF &d)
{
    return QTransform(1, 0, 0, 1, d.x(), d.y());
}

QTransform QZYNffFuncCharTransform::translationMatrix(double dx, double dy)
{
    return QTransform(1, 0, 0, 1, dx, dy);
}

QTransform QZYNffFuncCharTransform::translationMatrix(const QPointF &from, const QPointF &to)
{
    return translationMatrix(to - from);
}

QTransform QZYNffFuncCharTransform::scalingMatrix(double fx, double fy) const
{
    QPointF c;
    if (item) {
        const QRectF box = item->SelectionBox();
        // Both sides must be positive: a selection that is a plain horizontal or vertical line is
        // scaled about the scene origin.
        if (box.width() > 0 && box.height() > 0)
            c = box.center();
    }
    // The offset keeps the centre fixed. With fx = 2 and a centre at x = 10 it is -10, so 10 maps
    // to 20 - 10 = 10 and 12 maps to 14.
    return QTransform(fx, 0, 0, fy, c.x() * (1 - fx), c.y() * (1 - fy));
}

QTransform QZYNffFuncCharTransform::rotationMatrix(double degrees) const
{
    QPointF c;
    if (item) {
        const QRectF box = item->SelectionBox();
        if (box.width() > 0 && box.height() > 0)
            c = box.center();
    }
    const double a = degrees * M_PI / 180, k = std::cos(a), s = std::sin(a);
    // QTransform maps x to k*x - s*y + dx and y to s*x + k*y + dy. For 90 degrees about (10, 5)
    // the offset is (15, -5): the centre stays, and (12, 5) goes to (10, 7).
    return QTransform(k, s, -s, k, c.x() * (1 - k) + c.y() * s, c.y() * (1 - k) - c.x() * s);
}

QTransform QZYNffFuncCharTransform::sceneToGlyph(const QTransform &m) const
{
    if (!item)
        return QTransform();
    return item->trans.TransformToCHA(m);
}

void QZYNffFuncCharTransform::connectTransformWidget(QZYNffTransformWidget *form, bool connect)
{
    if (!form)
        return;
    // The form is filled below; with its signals blocked, those values do not come back to the
    // tool as if the user had typed them. The earlier blocking state is restored at the end, as
    // the caller may have blocked the form already.
    const bool blocked = form->blockSignals(true);
    QZYN::updateConnection(this, SIGNAL(matrixChanged(const QTransform &)), form, SLOT(setMatrix(const QTransform &)),
                           connect);
    QZYN::updateConnection(this, SIGNAL(transformFlagsChanged(int)), form, SLOT(setFlags(int)), connect);
    QZYN::updateConnection(this, SIGNAL(executableChanged(int)), form, SLOT(enableExecute(int)), connect);
    QZYN::updateConnection(form, SIGNAL(matrixChanged(const QTransform &)), this, SLOT(setMatrix(const QTransform &)),
                           connect);
    QZYN::updateConnection(form, SIGNAL(flagsChanged(int)), this, SLOT(setTransformFlags(int)), connect);
    // The execute slot follows the reset setting: the other one is dropped.
    QZYN::updateConnection(form, SIGNAL(executeFunction()), this, SLOT(transformAndReset()),
                           connect && m_resetAfterExecute);
    // Exactly one of the two execute slots is connected. After a change of m_resetAfterExecute
    // this method has to run again to swap them.
    QZYN::updateConnection(form, SIGNAL(executeFunction()), this, SLOT(transform()), connect && !m_resetAfterExecute);
    if (connect) {
        form->changeMatrix(m_matrix);
        form->changeFlags(m_flags);
        form->setEXEC(isExecutable());
    } else {
        // A form that is let go shows the identity, no flags and a disabled execute button.
        form->changeMatrix(QTransform());
        form->changeFlags(0);
        form->setEXEC(0);
    }
    form->blockSignals(blocked);
}

int QZYNffFuncCharTransform::isExecutable() const
{
    if (isIdentity(m_matrix))
        return 0;
    return checkOutlineSelection(QZYNOutlineSelection::SelPoint, QZYNOutlineSelection::SelChar, true) ? 1 : 0;
}

QZYNOutline *QZYNffFuncCharTransform::editOutline(QZYNOutline *outline)
{
    // The work is done in place, so a non-null result is the same outline that came in.
    if (!outline)
        return nullptr;
    // An edit that changes nothing commits nothing.
    return outline->transformSelectedPoints(m_matrix, m_flags) ? outline : nullptr;
}

void QZYNffFuncCharTransform::transform()
{
    // The caption is set before undoCaption() is called for the new edit, and cleared once the
    // edit is closed.
    caption = modeCaption(m_mode);
    if (QZYNOutline *o = beginEditOutline(undoCaption()))
        endEditOutline(editOutline(o));
    caption.clear();
}

void QZYNffFuncCharTransform::transformAndReset()
{
    transform();
    // Resetting through setMatrix also tells the form, and a second execute does not apply the
    // same matrix twice.
    setMatrix(QTransform());
}

void QZYNffFuncCharTransform::setMatrix(const QTransform &m)
{
    // A matrix with an element that is not finite would write such
    // coordinates into the outline: it is never taken.
    for (double v : {m.m11(), m.m12(), m.m21(), m.m22(), m.dx(), m.dy()})
        if (!std::isfinite(v))
            return;
    if (m == m_matrix)
        return;
    // isExecutable reads m_matrix, so the old answer must be taken before the assignment. Going
    // from the identity to a shift by 5 with points selected turns 0 into 1 and is signalled;
    // going on to a shift by 6 sends only matrixChanged.
    const int before = isExecutable();
    m_matrix = m;
    emit matrixChanged(m);
    const int after = isExecutable();
    if (after != before)
        emit executableChanged(after);
}

void QZYNffFuncCharTransform::setTransformFlags(int f)
{
    if (f == m_flags)
        return;
    m_flags = f;
    emit transformFlagsChanged(f);
}
