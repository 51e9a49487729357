#include "qzynffdisconparamwidget.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

#include "qzynvalidator.h"

namespace {

// The overlap edit's validator and connection.
QZYNValidator *setupOverlap(QWidget *page, QLineEdit *edit)
{
    auto *v = new QZYNValidator(page, QZYNDiscon::OverlapField);
    edit->setValidator(v);
    // The slot is looked up by name at run time, which lets page be a plain QWidget pointer. A
    // page without a tellParameter() slot would compile, but its edit would tell nothing.
    QObject::connect(edit, SIGNAL(editingFinished()), page, SLOT(tellParameter()));
    return v;
}

// The edit's overlap, or the kept one for text that gives none fit for the cut.
float editOverlap(const QZYNValidator *v, const QLineEdit *edit, float kept)
{
    bool ok = false;
    const double value = v->fnumber(edit->text(), &ok);
    // With 300 kept, "250" gives 250 while "40000" gives 300. The edit's text is not corrected
    // here.
    return ok && QZYNDiscon::validOverlap(value) ? float(value) : kept;
}

} // namespace

bool QZYNDiscon::validOverlap(double overlap)
{
    // Both ends are included and fractions are allowed: -32767 and 12.5 pass, 32767.5 does not.
    return std::isfinite(overlap) && std::fabs(overlap) <= 32767;
}

int32_t QZYNDiscon::workerOverlap(float overlap)
{
    // The check has to come before the cast, because converting a NaN or an out-of-range float to
    // an integer is undefined in C++. -12.7 becomes -12.
    return validOverlap(overlap) ? int32_t(overlap) : 0;
}

// ---------------------------------------------------------------- T

QZYNffTDisconParamWidget::QZYNffTDisconParamWidget(QWidget *parent, Qt::WindowFlags flags)
    : QZYNParameterWidget(parent, flags)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("QZYNffTDisconSetup"));
    m_validator = setupOverlap(this, ui.m_overlap_edit);
    connect(ui.m_exec_button, SIGNAL(clicked()), this, SIGNAL(executeFunction()));
}

QZYNffTDisconParamWidget::~QZYNffTDisconParamWidget() = default;

void QZYNffTDisconParamWidget::tellP(const tdisconnector_parameter &p)
{
    emit parameterChanged(p);
}

void QZYNffTDisconParamWidget::setParameter(const tdisconnector_parameter &p)
{
    setU(p);
}

void QZYNffTDisconParamWidget::getP(tdisconnector_parameter &p)
{
    // Whatever the caller had in p is replaced, so the click position comes from the last setP.
    p = m_kept;
    p.overlap = editOverlap(m_validator, ui.m_overlap_edit, m_kept.overlap);
}

void QZYNffTDisconParamWidget::setP(const tdisconnector_parameter &p)
{
    // Only setP changes m_kept. After an edit from 300 to 200, unreadable text still falls back to
    // 300 until a record with 200 arrives here.
    m_kept = p;
    ui.m_overlap_edit->setText(m_validator->value(double(p.overlap)));
}

// ---------------------------------------------------------------- X

QZYNffXDisconParamWidget::QZYNffXDisconParamWidget(QWidget *parent, Qt::WindowFlags flags)
    : QZYNParameterWidget(parent, flags)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("QZYNffXDisconSetup"));
    // midpoint has no overlap, so the form's label and edit are hidden and stay unconnected.
    ui.m_overlap_label->hide();
    ui.m_overlap_edit->hide();
    connect(ui.m_exec_button, SIGNAL(clicked()), this, SIGNAL(executeFunction()));
}

QZYNffXDisconParamWidget::~QZYNffXDisconParamWidget() = default;

void QZYNffXDisconParamWidget::tellP(const midpoint &p)
{
    emit parameterChanged(p);
}

void QZYNffXDisconParamWidget::setParameter(const midpoint &p)
{
    setU(p);
}

void QZYNffXDisconParamWidget::getP(midpoint &p)
{
    p = m_kept;
}

void QZYNffXDisconParamWidget::setP(const midpoint &p)
{
    m_kept = p;
}

// ---------------------------------------------------------------- I

QZYNffIDisconParamWidget::QZYNffIDisconParamWidget(QWidget *parent, Qt::WindowFlags flags)
    : QZYNParameterWidget(parent, flags)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("QZYNffIDisconSetup"));
    m_validator = setupOverlap(this, ui.m_overlap_edit);
    connect(ui.m_exec_button, SIGNAL(clicked()), this, SIGNAL(executeFunction()));
}

QZYNffIDisconParamWidget::~QZYNffIDisconParamWidget() = default;

void QZYNffIDisconParamWidget::tellP(const idisconnector_parameter &p)
{
    emit parameterChanged(p);
}

void QZYNffIDisconParamWidget::setParameter(const idisconnector_parameter &p)
{
    setU(p);
}

void QZYNffIDisconParamWidget::getP(idisconnector_parameter &p)
{
    // The press and release points have no controls and come from the copy.
    p = m_kept;
    p.overlap = editOverlap(m_validator, ui.m_overlap_edit, m_kept.overlap);
}

void QZYNffIDisconParamWidget::setP(const idisconnector_parameter &p)
{
    m_kept = p;
    // The validator that writes this text also parses it in editOverlap, so both directions follow
    // OverlapField.
    ui.m_overlap_edit->setText(m_validator->value(double(p.overlap)));
}
