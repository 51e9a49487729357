/*
 * Maps a ZynGlAdjustParam to four radio buttons and a check box and back. setP stores the whole
 * record in m_kept and getP starts from that copy, so fields without a control survive the round
 * trip. Changes to the controls go to tellParameter, while the execute button is wired straight to
 * executeFunction.
 */
#include "qzyngladjustparamwidget.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

QZYNGlAdjustParamWidget::QZYNGlAdjustParamWidget(QWidget *parent, Qt::WindowFlags flags)
    : QZYNParameterWidget(parent, flags)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("QZYNGlAdjustSetup"));
    zyngladjustparam_init(&m_kept);
    setP(m_kept);
    for (QRadioButton *b : modeButtons())
        connect(b, SIGNAL(clicked(bool)), this, SLOT(tellParameter()));
    // Unlike clicked, toggled also fires on setChecked, which is why setP blocks this box's
    // signals.
    connect(ui.m_include_hori_fontlines, SIGNAL(toggled(bool)), this, SLOT(tellParameter()));
    connect(ui.m_exec_button, SIGNAL(clicked(bool)), this, SIGNAL(executeFunction()));
}

QZYNGlAdjustParamWidget::~QZYNGlAdjustParamWidget() = default;

std::array<QRadioButton *, 4> QZYNGlAdjustParamWidget::modeButtons() const
{
    return {ui.m_horizontal_checkbox, ui.m_vertical_checkbox, ui.m_orthogonal_checkbox, ui.m_intersect_checkbox};
}

void QZYNGlAdjustParamWidget::tellP(const ZynGlAdjustParam &p)
{
    emit parameterChanged(p);
}

void QZYNGlAdjustParamWidget::setParameter(const ZynGlAdjustParam &p)
{
    setU(p);
}

void QZYNGlAdjustParamWidget::getP(ZynGlAdjustParam &p)
{
    p = m_kept;
    p.flags = 0;
    p.include_hor_font_guidelines = 0;
    const std::array<QRadioButton *, 4> b = modeButtons();
    for (int i = 0; i < 4; ++i)
        if (b[size_t(i)]->isChecked()) {
            // The third button (index 2) gives flags 3; with no button checked flags stays 0.
            p.flags = i + 1;
            break;
        }
    p.include_hor_font_guidelines = ui.m_include_hori_fontlines->isChecked() ? 1 : 0;
}

void QZYNGlAdjustParamWidget::setP(const ZynGlAdjustParam &p)
{
    // The buttons exclude each other: a mode outside 1 to 4 leaves the one
    // checked before.
    const std::array<QRadioButton *, 4> b = modeButtons();
    if (p.flags >= 1 && p.flags <= 4) {
        const QSignalBlocker block(b[size_t(p.flags - 1)]);
        b[size_t(p.flags - 1)]->setChecked(true);
    }
    {
        const QSignalBlocker block(ui.m_include_hori_fontlines);
        // Only the value 1 checks the box: a 2 unchecks it, and getP then returns 0.
        ui.m_include_hori_fontlines->setChecked(p.include_hor_font_guidelines == 1);
    }
    m_kept = p;
}
