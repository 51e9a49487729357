/*
 * Holds the matrix and flags of a transformation form and decides when a new value counts as a
 * change. changeMatrix and changeFlags store it, refresh the form through virtual hooks and return
 * whether anything changed; setMatrix and setFlags emit the signals on true. The hooks are empty
 * here, so a form overrides only those it needs.
 */
#include "qzynfftransformwidget.h"

#include <QLabel>
#include <algorithm>
#include <cmath>

#include "qzynfffuncchartransform.h"
#include "qzynvalidator.h"

namespace {

bool nearlyEqual(double a, double b)
{
    // The tolerance grows with the larger value: 1000 and 1000.0000000001 are equal, while 0
    // equals only 0.
    return std::fabs(a - b) <= 1e-12 * std::max(std::fabs(a), std::fabs(b));
}

} // namespace

QZYNffTransformWidget::QZYNffTransformWidget(QWidget *parent, Qt::WindowFlags flags)
    : QZYNFunctionWidgetBase(parent, flags)
{
    m_shiftValidator = new QZYNValidator(this, 19, 1, 999);
    m_factorValidator = new QZYNValidator(this, 19, 1, 106);
}

QZYNffTransformWidget::~QZYNffTransformWidget() = default;

void QZYNffTransformWidget::setFunction(QZYNffFuncCharTransform *f)
{
    // The old tool is unbound while m_function still points to it, because connectFunction works
    // on that member. If the tool was deleted, the QPointer is null and this is skipped.
    if (m_function)
        connectFunction(false);
    m_function = f;
    connectFunction(true);
}

void QZYNffTransformWidget::connectFunction(bool bconnect)
{
    if (m_function)
        m_function->connectTransformWidget(this, bconnect);
}

bool QZYNffTransformWidget::changeMatrix(const QTransform &m)
{
    const QTransform &o = m_matrix;
    if (nearlyEqual(m.m11(), o.m11()) && nearlyEqual(m.m12(), o.m12()) && nearlyEqual(m.m21(), o.m21()) &&
        nearlyEqual(m.m22(), o.m22()) && nearlyEqual(m.dx(), o.dx()) && nearlyEqual(m.dy(), o.dy()))
        return false;
    // Stored before the hooks run, since updateMatrixUi reads m_matrix.
    m_matrix = m;
    updateMatrixUi();
    setRSET(!QZYNffFuncCharTransform::isIdentity(m_matrix));
    return true;
}

bool QZYNffTransformWidget::changeFlags(int f)
{
    if (f == m_flags)
        return false;
    m_flags = f;
    updateFlagsUi();
    return true;
}

void QZYNffTransformWidget::setEXEC(int)
{
}

void QZYNffTransformWidget::setRSET(bool)
{
}

void QZYNffTransformWidget::updateMatrixUi()
{
}

void QZYNffTransformWidget::updateFlagsUi()
{
}

void QZYNffTransformWidget::setMatrix(const QTransform &m)
{
    if (changeMatrix(m))
        emit matrixChanged(m_matrix);
}

void QZYNffTransformWidget::setFlags(int f)
{
    if (changeFlags(f))
        emit flagsChanged(m_flags);
}

void QZYNffTransformWidget::resetMatrix()
{
    // A default QTransform is the identity; if the matrix already is one, no signal goes out.
    setMatrix(QTransform());
}

void QZYNffTransformWidget::enableExecute(int enable)
{
    setEXEC(enable);
}

void QZYNffTransformWidget::enableReset(bool enable)
{
    setRSET(enable);
}

void QZYNffTransformWidget::setFormulaFont(QLabel *label, double pointSize)
{
    QFont mono = label->font();
    mono.setStyleHint(QFont::TypeWriter);
    mono.setFixedPitch(true);
    // defaultFamily() answers for the current style hint, so the hint must be set before it.
    mono.setFamily(mono.defaultFamily());
    // A size of 0 or less keeps the label's own.
    if (pointSize > 0)
        mono.setPointSizeF(pointSize);
    label->setFont(mono);
}

QTransform QZYNffTransformWidget::glyphMatrix(const QTransform &sceneMatrix) const
{
    return m_function ? m_function->sceneToGlyph(sceneMatrix) : sceneMatrix;
}
