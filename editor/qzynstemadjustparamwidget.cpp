/*
 * Edits one StemAdjustParam through three radio buttons and five edits. m_own holds the whole
 * record, while the form shows only the block of the chosen kind. setP writes a record to the form
 * and getP lays the visible fields over m_own, so the two hidden blocks survive every round trip.
 * A user's change ends in tellU, which reads the form again and emits parameterChanged.
 */
#include "qzynstemadjustparamwidget.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <cmath>

#include "qzynvalidator.h"

namespace {

std::array<int32_t *, 5> values(StemAdjustValues &v)
{
    // The order must match that of edits(), since setP and getP pair the two arrays by index.
    return {&v.horizontal_straight, &v.vertical_straight, &v.horizontal_curve, &v.vertical_curve,
            &v.diagonal_straight};
}

StemAdjustValues *block(StemAdjustParam &p, int type)
{
    switch (type) {
    case STEM_ADJUST_RELATIVE:
        return &p.relative;
    case STEM_ADJUST_ABSOLUTE:
        return &p.absolute;
    case STEM_ADJUST_FIXED:
        return &p.fixed;
    default:
        return nullptr;
    }
}

} // namespace

QZYNStemAdjustParamWidget::QZYNStemAdjustParamWidget(QWidget *parent, Qt::WindowFlags flags)
    : QZYNParameterWidget(parent, flags)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("QZYNStemAdjustSetup"));
    m_validator = new QZYNValidator(nullptr, PercentField);
    m_validator->setParent(this);
    for (QRadioButton *b : {ui.m_relative_radio, ui.m_absolute_radio, ui.m_fixed_radio})
        connect(b, SIGNAL(clicked(bool)), this, SLOT(onTypeChanged()));
    for (QLineEdit *e : edits()) {
        e->setValidator(m_validator);
        connect(e, SIGNAL(editingFinished()), this, SLOT(onValueChanged()));
    }
    connect(ui.m_exec_button, SIGNAL(clicked()), this, SIGNAL(executeFunction()));
    // m_own needs defaults before the first setP, and later getP calls start from it.
    init_stem_adjust_parameter(&m_own);
    setP(m_own);
}

QZYNStemAdjustParamWidget::~QZYNStemAdjustParamWidget() = default;

std::array<QLineEdit *, 5> QZYNStemAdjustParamWidget::edits() const
{
    return {ui.m_horstraight_edit, ui.m_verstraight_edit, ui.m_horcurve_edit, ui.m_vercurve_edit,
            ui.m_diastraight_edit};
}

void QZYNStemAdjustParamWidget::setUiType(int type)
{
    {
        // Filling the form must not look like a change made by the user, so the radio buttons are
        // silent while they are set.
        const QSignalBlocker b0(ui.m_relative_radio), b1(ui.m_absolute_radio), b2(ui.m_fixed_radio);
        if (type == STEM_ADJUST_RELATIVE)
            ui.m_relative_radio->setChecked(true);
        else if (type == STEM_ADJUST_ABSOLUTE)
            ui.m_absolute_radio->setChecked(true);
        else if (type == STEM_ADJUST_FIXED)
            ui.m_fixed_radio->setChecked(true);
    }
    // Percentages with decimals, units as 16-bit integers.
    const int vtype = type == STEM_ADJUST_RELATIVE ? PercentField.type : UnitField.type;
    if (m_validator->type() != vtype) {
        m_validator->setType(vtype);
        m_validator->setChanged(true);
    }
}

int QZYNStemAdjustParamWidget::getUiType() const
{
    if (ui.m_relative_radio->isChecked())
        return STEM_ADJUST_RELATIVE;
    if (ui.m_absolute_radio->isChecked())
        return STEM_ADJUST_ABSOLUTE;
    return STEM_ADJUST_FIXED;
}

void QZYNStemAdjustParamWidget::tellP(const StemAdjustParam &p)
{
    emit parameterChanged(p);
}

void QZYNStemAdjustParamWidget::setParameter(const StemAdjustParam &p)
{
    setU(p);
}

void QZYNStemAdjustParamWidget::setP(const StemAdjustParam &p)
{
    // The kind comes first because it sets the validator type that formats the numbers below.
    setUiType(p.type);
    StemAdjustParam q = p;
    // An unknown kind has no block, so the edits keep their text.
    if (StemAdjustValues *v = block(q, p.type)) {
        const std::array<QLineEdit *, 5> e = edits();
        const std::array<int32_t *, 5> f = values(*v);
        for (size_t i = 0; i < e.size(); ++i) {
            const QSignalBlocker b(e[i]);
            // Relative values are stored in hundredths of a percent: 1250 is shown as 12.5.
            e[i]->setText(p.type == STEM_ADJUST_RELATIVE ? m_validator->value(double(*f[i]) / 100)
                                                          : m_validator->value(int(*f[i])));
        }
    }
    m_own = p;
}

void QZYNStemAdjustParamWidget::getP(StemAdjustParam &p)
{
    // Starting from m_own carries over the two blocks that the form does not show.
    p = m_own;
    p.type = getUiType();
    StemAdjustValues *v = block(p, p.type);
    const std::array<QLineEdit *, 5> e = edits();
    const std::array<int32_t *, 5> f = values(*v);
    for (size_t i = 0; i < e.size(); ++i) {
        bool ok = false;
        if (p.type == STEM_ADJUST_RELATIVE) {
            // Adding 0.5 before floor rounds to the nearest hundredth, so a product such as
            // 1233.9999 for 12.34 still becomes 1234. Unreadable text counts as 0.
            const double x = m_validator->fnumber(e[i]->text(), &ok);
            *f[i] = ok ? int32_t(std::floor(x * 100 + 0.5)) : 0;
        } else {
            const int n = m_validator->inumber(e[i]->text(), &ok);
            *f[i] = ok ? n : 0;
        }
    }
}

void QZYNStemAdjustParamWidget::onValueChanged()
{
    // Reading and writing back normalises the edits: text that gave no number is replaced by the
    // formatted 0.
    getP(m_own);
    setP(m_own);
    tellU();
}

void QZYNStemAdjustParamWidget::onTypeChanged()
{
    // The edits still show the old kind's numbers, so the new block is taken from m_own; getP
    // would read those numbers as values of the new kind.
    StemAdjustParam p = m_own;
    p.type = getUiType();
    setP(p);
    tellU();
}
