/*
 * Carries a CN_PARAM record between the contouring page's controls and whoever listens to the
 * page. The constructor wires the controls to the inherited tellParameter slot and the button to
 * executeFunction; getP builds a record from the controls, setP fills the controls from one, and
 * tellP sends one out as parameterChanged. No copy of the record is held here, so the texts and
 * check marks are the only state and getP can return no more precision than setP wrote.
 */
#include "qzynffcnparamwidget.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

namespace {

// An edit's number, or the start value for text that is empty or not a
// number as a whole.
float editValue(const QLineEdit *edit, float start)
{
    const QString text = edit->text();
    bool ok = false;
    // QString::toFloat reads in the C locale, so the decimal sign is a point whatever the system's
    // language, which matches what QString::number writes in setP. "1.5" gives 1.5, "12pt" gives
    // the start value.
    const float v = text.toFloat(&ok);
    return !text.isEmpty() && ok ? v : start;
}

} // namespace

QZYNffCnParamWidget::QZYNffCnParamWidget(QWidget *parent, Qt::WindowFlags flags) : QZYNParameterWidget(parent, flags)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("QZYNffCnSetup"));
    for (QLineEdit *e : {ui.m_contour1_x_edit, ui.m_contour1_y_edit, ui.m_contour2_x_edit, ui.m_contour2_y_edit,
                         ui.m_contour3_x_edit, ui.m_contour3_y_edit, ui.m_factorx_edit, ui.m_factory_edit})
        connect(e, SIGNAL(editingFinished()), this, SLOT(tellParameter()));
    // The list type is spelled out because check boxes and radio buttons share only a base class.
    // When one corner radio turns another off, both toggle, so tellParameter runs twice for that
    // click.
    for (QAbstractButton *b : std::initializer_list<QAbstractButton *>{
             ui.m_keep_original_checkbox, ui.m_remove_overlaps_checkbox, ui.m_keep_baseline_checkbox,
             ui.m_radio_corners_no_treatment, ui.m_radio_corners_cut, ui.m_radio_corners_round})
        connect(b, SIGNAL(toggled(bool)), this, SLOT(tellParameter()));
    connect(ui.m_exec_button, SIGNAL(clicked()), this, SIGNAL(executeFunction()));
}

QZYNffCnParamWidget::~QZYNffCnParamWidget() = default;

void QZYNffCnParamWidget::tellP(const CN_PARAM &p)
{
    emit parameterChanged(p);
}

void QZYNffCnParamWidget::setParameter(const CN_PARAM &p)
{
    setU(p);
}

void QZYNffCnParamWidget::getP(CN_PARAM &p)
{
    p.contour1x = editValue(ui.m_contour1_x_edit, 0);
    p.contour1y = editValue(ui.m_contour1_y_edit, 0);
    p.contour2x = editValue(ui.m_contour2_x_edit, 0);
    p.contour2y = editValue(ui.m_contour2_y_edit, 0);
    p.contour3x = editValue(ui.m_contour3_x_edit, 0);
    p.contour3y = editValue(ui.m_contour3_y_edit, 0);
    // Unlike the distances, a blank or unreadable factor reads as 1, not 0.
    p.factor_x = editValue(ui.m_factorx_edit, 1.0f);
    p.factor_y = editValue(ui.m_factory_edit, 1.0f);
    p.keep_original = ui.m_keep_original_checkbox->isChecked() ? 1 : 0;
    // Two flags stand for three radios: "no treatment" is both flags at 0.
    p.cut_corners = ui.m_radio_corners_cut->isChecked() ? 1 : 0;
    p.round_corners = ui.m_radio_corners_round->isChecked() ? 1 : 0;
    p.remove_overlaps = ui.m_remove_overlaps_checkbox->isChecked() ? 1 : 0;
    p.keep_baseline = ui.m_keep_baseline_checkbox->isChecked() ? 1 : 0;
}

void QZYNffCnParamWidget::setP(const CN_PARAM &p)
{
    // The page's own signals stay quiet while it is filled: the one record
    // is told once afterwards.
    const QSignalBlocker blockPage(this);
    // Blocking the page does not silence its children. Without this block the first setChecked
    // that changes a box would call tellParameter, and getP could read a page that is only half
    // filled.
    const QList<QWidget *> controls = {ui.m_contour1_x_edit, ui.m_contour1_y_edit, ui.m_contour2_x_edit,
                                       ui.m_contour2_y_edit, ui.m_contour3_x_edit, ui.m_contour3_y_edit,
                                       ui.m_factorx_edit, ui.m_factory_edit, ui.m_keep_original_checkbox,
                                       ui.m_remove_overlaps_checkbox, ui.m_keep_baseline_checkbox,
                                       ui.m_radio_corners_no_treatment, ui.m_radio_corners_cut,
                                       ui.m_radio_corners_round};
    for (QWidget *w : controls)
        w->blockSignals(true);
    // Six significant digits are shown: 1234567 becomes 1.23457e+06, so a value read back can
    // differ slightly from the record's.
    auto put = [](QLineEdit *e, float v) { e->setText(QString::number(double(v), 'g', 6)); };
    put(ui.m_contour1_x_edit, p.contour1x);
    put(ui.m_contour1_y_edit, p.contour1y);
    put(ui.m_contour2_x_edit, p.contour2x);
    put(ui.m_contour2_y_edit, p.contour2y);
    put(ui.m_contour3_x_edit, p.contour3x);
    put(ui.m_contour3_y_edit, p.contour3y);
    put(ui.m_factorx_edit, p.factor_x);
    put(ui.m_factory_edit, p.factor_y);
    ui.m_keep_original_checkbox->setChecked(p.keep_original != 0);
    ui.m_remove_overlaps_checkbox->setChecked(p.remove_overlaps != 0);
    ui.m_keep_baseline_checkbox->setChecked(p.keep_baseline != 0);
    // Rounding wins when both flags are set, and getP then reports cut_corners as 0. A radio is
    // switched on rather than the others off, since exclusive buttons clear each other even while
    // their signals are blocked.
    if (p.round_corners)
        ui.m_radio_corners_round->setChecked(true);
    else if (p.cut_corners)
        ui.m_radio_corners_cut->setChecked(true);
    else
        ui.m_radio_corners_no_treatment->setChecked(true);
    for (QWidget *w : controls)
        w->blockSignals(false);
}
