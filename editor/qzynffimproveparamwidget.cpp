/*
 * Moves an improve record between the tool and the page's boxes and edits. Two tables pair each
 * control with its field in a record, and the constructor, getP() and setP() all loop over them,
 * so connecting, reading and writing cover the same controls. The three buttons go through run(),
 * which tells the record before it asks for execution. Run mode and click position have no control
 * and are carried in members.
 */
#include "qzynffimproveparamwidget.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <array>
#include <utility>

#include "qzynvalidator.h"

namespace {

// The fourteen switches of a record with their boxes, in the record's order.
std::array<std::pair<QCheckBox *, int32_t *>, 14> switches(Ui::QZYNffImproveSetup &ui, ImproveParam &p)
{
    // The pointers lead into the record passed in, so the table must not outlive it. getP() writes
    // through them, setP() reads through them.
    return {{{ui.m_check_extr_pnt_correction, &p.extrem_pnt_corr},
             {ui.m_check_tiny_contours, &p.tiny_contours},
             {ui.m_check_aligned_lines, &p.aligned_lines},
             {ui.m_check_double_points, &p.double_points},
             {ui.m_check_double_contours, &p.double_contours},
             {ui.m_check_channelize, &p.channelize},
             {ui.m_check_inflections, &p.inflections},
             {ui.m_check_fit_conic, &p.fit_conic},
             {ui.m_check_sequence_of_contours, &p.sequence_of_contours},
             {ui.m_check_overlaps, &p.overlaps},
             {ui.m_check_open_contours, &p.open_contours},
             {ui.m_check_start_point_corection, &p.strt_pnt_corr},
             {ui.m_check_single_tangent_points, &p.single_tangent_pnt},
             {ui.m_check_tangent_continuity, &p.tangent_continuity}}};
}

// The eight tolerances with their edits.
std::array<std::pair<QLineEdit *, float *>, 8> tolerances(Ui::QZYNffImproveSetup &ui, ImproveParam &p)
{
    return {{{ui.m_edit_extr_pnt_correction, &p.max_shift_extrem_pnt_corr},
             {ui.m_edit_single_start_tiny_contours, &p.max_area_tiny_contours},
             {ui.m_edit_aligned_lines, &p.max_deviation_aligned_lines},
             {ui.m_edit_double_points, &p.max_dist_double_points},
             {ui.m_edit_double_contours, &p.max_dist_double_contours},
             {ui.m_edit_channelize, &p.channelize_tolerance},
             {ui.m_edit_inflections, &p.min_deviation_inflections},
             {ui.m_edit_fit_conic, &p.fit_conic_tolerance}}};
}

} // namespace

QZYNffImproveParamWidget::QZYNffImproveParamWidget(QWidget *parent, Qt::WindowFlags flags)
    : QZYNParameterWidget(parent, flags)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("QZYNffImproveSetup"));
    m_validator = new QZYNValidator(this, ToleranceField);
    // Only the controls matter here; the tables need some record to point into, and its values are
    // not used.
    ImproveParam scratch;
    PClear(scratch);
    for (const auto &s : switches(ui, scratch))
        connect(s.first, SIGNAL(toggled(bool)), this, SLOT(tellParameter()));
    for (const auto &t : tolerances(ui, scratch)) {
        t.first->setValidator(m_validator);
        // editingFinished() comes on Return or loss of focus, not on each key, so a half-typed
        // number is not told.
        connect(t.first, SIGNAL(editingFinished()), this, SLOT(tellParameter()));
    }
    connect(ui.m_exec_button, SIGNAL(clicked()), this, SLOT(func_Autocorrect()));
    connect(ui.m_button_display_only, SIGNAL(clicked()), this, SLOT(func_Exec_Display_Only()));
    connect(ui.m_button_clear_marks, SIGNAL(clicked()), this, SLOT(func_ClearMarks()));
}

QZYNffImproveParamWidget::~QZYNffImproveParamWidget() = default;

void QZYNffImproveParamWidget::setENABLED(int flags)
{
    // Hiding does not uncheck: getP() reads these two boxes whether they are shown or not.
    const bool shown = (flags & 4) != 0;
    ui.m_check_single_tangent_points->setVisible(shown);
    ui.m_check_tangent_continuity->setVisible(shown);
}

void QZYNffImproveParamWidget::tellP(const ImproveParam &p)
{
    emit parameterChanged(p);
}

void QZYNffImproveParamWidget::setParameter(const ImproveParam &p)
{
    setU(p);
}

void QZYNffImproveParamWidget::getP(ImproveParam &p)
{
    for (const auto &s : switches(ui, p))
        *s.second = s.first->isChecked() ? 1 : 0;
    for (const auto &t : tolerances(ui, p)) {
        bool ok = false;
        // Text that is no number reads as 0, so the field in the record is set in either case.
        const double v = m_validator->fnumber(t.first->text(), &ok);
        *t.second = ok ? float(v) : 0.0f;
    }
    p.func_exec_displayonly_clear = m_runMode;
    p.x_click = m_xClick;
    p.y_click = m_yClick;
}

void QZYNffImproveParamWidget::setP(const ImproveParam &p)
{
    // The table takes pointers to changeable fields, hence a copy of the const record; nothing is
    // written to it.
    ImproveParam q = p;
    for (const auto &s : switches(ui, q)) {
        // Without the blocker, the first box that changes would run tellParameter() while the rest
        // of the page still shows the old record, and a mix of both would be told.
        const QSignalBlocker block(s.first);
        s.first->setChecked(*s.second != 0);
    }
    for (const auto &t : tolerances(ui, q)) {
        const QSignalBlocker block(t.first);
        t.first->setText(m_validator->value(double(*t.second)));
    }
    m_runMode = p.func_exec_displayonly_clear;
    m_xClick = p.x_click;
    m_yClick = p.y_click;
}

void QZYNffImproveParamWidget::run(int mode)
{
    // The mode is stored first because getP() copies it into the record: 0 corrects, 1 only
    // displays, 2 clears the marks. It is kept after the run until another run or setP() replaces
    // it.
    m_runMode = mode;
    tellU();
    // Comes after tellU(), so that the tool has the page's current values before it is asked to
    // run.
    emit executeFunction();
}

void QZYNffImproveParamWidget::func_Autocorrect()
{
    run(0);
}

void QZYNffImproveParamWidget::func_Exec_Display_Only()
{
    run(1);
}

void QZYNffImproveParamWidget::func_ClearMarks()
{
    run(2);
}
