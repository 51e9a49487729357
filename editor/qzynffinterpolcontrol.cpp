/*
 * Lets the user set factors and offsets by slider or by edit, with the sliders as the only source
 * of the values getP() reports. A finished edit just moves its slider; the slider's slot then
 * rewrites the edit and tells the record. Tied factors are handled in factorMoved(), which serves
 * x and y with the roles exchanged. Everything the dialog does not show is held in storedParameter
 * and handed back unchanged.
 */
#include "qzynffinterpolcontrol.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "qzynfffuncinterpol.h"
#include "qzynvalidator.h"

QZYNffInterpolControl::QZYNffInterpolControl(QWidget *parent, Qt::WindowFlags flags)
    : QZYNParameterWidget(parent, flags)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("QZYNInterpolControl"));
    QZYNffFuncCharInterpol::initParameter(storedParameter);
    // Floats in decimal.
    validator = new QZYNValidator(this, ValueField);
    for (QLineEdit *e : {ui.m_fx_edit, ui.m_fy_edit, ui.m_dx_edit, ui.m_dy_edit})
        e->setValidator(validator);
    connect(ui.m_fx_slider, SIGNAL(valueChanged(int)), this, SLOT(onFxSliderMoved()));
    connect(ui.m_fy_slider, SIGNAL(valueChanged(int)), this, SLOT(onFySliderMoved()));
    connect(ui.m_dx_slider, SIGNAL(valueChanged(int)), this, SLOT(onDxSliderMoved()));
    connect(ui.m_dy_slider, SIGNAL(valueChanged(int)), this, SLOT(onDySliderMoved()));
    connect(ui.m_fx_edit, SIGNAL(editingFinished()), this, SLOT(onFxEditFinished()));
    connect(ui.m_fy_edit, SIGNAL(editingFinished()), this, SLOT(onFyEditFinished()));
    connect(ui.m_dx_edit, SIGNAL(editingFinished()), this, SLOT(onDxEditFinished()));
    connect(ui.m_dy_edit, SIGNAL(editingFinished()), this, SLOT(onDyEditFinished()));
    connect(ui.m_fxy_checkbox, SIGNAL(toggled(bool)), this, SLOT(onFxyCheckToggled()));
    connect(ui.m_dialog_button_box->button(QDialogButtonBox::Ok), SIGNAL(clicked()), this,
            SIGNAL(executeFunction()));
    connect(ui.m_dialog_button_box->button(QDialogButtonBox::Cancel), SIGNAL(clicked()), this,
            SIGNAL(cancelFunction()));
    // Blocks the signals of this dialog, not those of the sliders. The four calls fill the edits
    // from the sliders' starting values without announcing a record nobody has changed.
    const QSignalBlocker block(this);
    onFxSliderMoved();
    onFySliderMoved();
    onDxSliderMoved();
    onDySliderMoved();
}

QZYNffInterpolControl::~QZYNffInterpolControl() = default;

void QZYNffInterpolControl::tellP(const QZYNffInterpolParameter &p)
{
    emit parameterChanged(p);
}

void QZYNffInterpolControl::setParameter(const QZYNffInterpolParameter &p)
{
    setU(p);
}

void QZYNffInterpolControl::factorMoved(QSlider *from, QLineEdit *edit, QSlider *other, QLineEdit *otherEdit)
{
    // Hundredths of a percent to percent: slider value 12550 gives 12550 * 100 / 10000.0 = 125.5.
    const QString text = validator->value(from->value() * 100 / 10000.0);
    edit->setText(text);
    if (ui.m_fxy_checkbox->isChecked()) {
        otherEdit->setText(text);
        // Moving the other slider with its signals on would run this method again from the other
        // side and tell the record twice. Its edit is therefore filled by hand above.
        const QSignalBlocker block(other);
        other->setValue(from->value());
    }
    tellU();
}

void QZYNffInterpolControl::onFxSliderMoved()
{
    factorMoved(ui.m_fx_slider, ui.m_fx_edit, ui.m_fy_slider, ui.m_fy_edit);
}

void QZYNffInterpolControl::onFySliderMoved()
{
    factorMoved(ui.m_fy_slider, ui.m_fy_edit, ui.m_fx_slider, ui.m_fx_edit);
}

void QZYNffInterpolControl::onDxSliderMoved()
{
    ui.m_dx_edit->setText(validator->value(double(ui.m_dx_slider->value())));
    tellU();
}

void QZYNffInterpolControl::onDySliderMoved()
{
    ui.m_dy_edit->setText(validator->value(double(ui.m_dy_slider->value())));
    tellU();
}

// Percent to hundredths of a percent, truncated toward zero.
void QZYNffInterpolControl::factorEdited(QLineEdit *edit, QSlider *slider)
{
    bool ok = false;
    const double percent = validator->fnumber(edit->text(), &ok);
    // Text that is no number leaves the slider, and so the record, as it was.
    if (!ok)
        return;
    // 33.337 percent gives 3333.7 and is cut to 3333.
    const double v = std::trunc(percent * 10000.0 / 100.0);
    // Converting a double outside the int range is undefined, so the value is limited before the
    // cast; setValue() then holds it within the slider's own range.
    slider->setValue(int(std::max(-2147483647.0, std::min(2147483647.0, v))));
}

// Font units, halves away from zero.
void QZYNffInterpolControl::offsetEdited(QLineEdit *edit, QSlider *slider)
{
    bool ok = false;
    const double v = validator->fnumber(edit->text(), &ok);
    if (!ok)
        return;
    // 2.4 becomes 2, 2.5 becomes 3 and -2.5 becomes -3. The limits guard the cast as in
    // factorEdited().
    slider->setValue(int(std::max(-2147483647.0, std::min(2147483647.0, std::round(v)))));
}

void QZYNffInterpolControl::onFxEditFinished()
{
    factorEdited(ui.m_fx_edit, ui.m_fx_slider);
}

void QZYNffInterpolControl::onFyEditFinished()
{
    factorEdited(ui.m_fy_edit, ui.m_fy_slider);
}

void QZYNffInterpolControl::onDxEditFinished()
{
    offsetEdited(ui.m_dx_edit, ui.m_dx_slider);
}

void QZYNffInterpolControl::onDyEditFinished()
{
    offsetEdited(ui.m_dy_edit, ui.m_dy_slider);
}

void QZYNffInterpolControl::onFxyCheckToggled()
{
    // On checking, x leads: the x slot copies its factor to y. Unchecking leaves both factors
    // where they are.
    if (ui.m_fxy_checkbox->isChecked())
        onFxSliderMoved();
}

void QZYNffInterpolControl::getP(QZYNffInterpolParameter &p)
{
    // Starting from the stored record carries the files, glyphs, contours and body size along;
    // only what the dialog shows is replaced.
    p = storedParameter;
    p.fx = ui.m_fx_slider->value();
    p.fy = ui.m_fy_slider->value();
    p.dx = ui.m_dx_slider->value();
    p.dy = ui.m_dy_slider->value();
    // Changes one bit and keeps the others: stored flags 0x9 become 0xD with the box checked.
    if (ui.m_fxy_checkbox->isChecked())
        p.flags |= QZYNffInterpolParameter::SameFactors;
    else
        p.flags &= ~QZYNffInterpolParameter::SameFactors;
}

void QZYNffInterpolControl::setP(const QZYNffInterpolParameter &p)
{
    storedParameter = p;
    // The sliders still call their slots, which bring the edits up to date; only the dialog's own
    // signals are held back.
    const QSignalBlocker block(this);
    // A body size of 1000 allows offsets from -2000 to 2000, and 0 allows only 0. Computing in 64
    // bits keeps the absolute value and the doubling from overflowing before the cap is applied.
    const int reach = int(std::min<int64_t>(int64_t(2) * std::abs(int64_t(p.bodysize)), 2147483647));
    // The ranges have to be set before the values, since setValue() cuts to the range in force:
    // 3000 would end as 2000 under a range left from a smaller body size.
    ui.m_dx_slider->setRange(-reach, reach);
    ui.m_dy_slider->setRange(-reach, reach);
    ui.m_fx_slider->setValue(p.fx);
    ui.m_fy_slider->setValue(p.fy);
    ui.m_dx_slider->setValue(p.dx);
    ui.m_dy_slider->setValue(p.dy);
    ui.m_fxy_checkbox->setChecked(p.flags & QZYNffInterpolParameter::SameFactors);
}
