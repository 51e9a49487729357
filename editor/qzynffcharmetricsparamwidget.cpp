/*
 * Shows a glyph's side bearings, advances and bounding box as whole numbers, and keeps each
 * advance in step with its two bearings during editing. setP fills the fields and rereads the
 * metrics through getP, so m_record holds the metrics on display. editMetrics changes a copy of
 * m_record, and hands it to setP and on to listeners only if it fits the 16-bit metric tables.
 */
#include "qzynffcharmetricsparamwidget.h"

#include "qzyn.h"

#include <QLineEdit>
#include <QSignalBlocker>
#include <cmath>

#include "qzynvalidator.h"

namespace {

int whole(double v)
{
    // Truncated toward zero; values beyond the 32-bit range are held at its ends.
    const double t = std::trunc(v);
    // Only NaN differs from itself; it becomes 0, since converting it to int is undefined.
    if (!(t == t))
        return 0;
    if (t >= 2147483647.0)
        return 2147483647;
    if (t <= -2147483648.0)
        return int(-2147483647 - 1);
    return int(t);
}

// A new advance shared between the two side bearings it lies between, the
// odd unit going to the second one (right, or bottom).
void shareAdvance(double &first, double &advance, double &second, int typed)
{
    const int d = whole(advance);
    // In 64 bits, as the difference of two ints can overflow an int.
    const int64_t delta = int64_t(typed) - d;
    const int64_t h = delta / 2;
    first += double(h);
    // Typing 605 over 600 gives delta 5 and h 2, so the bearings grow by 2 and 3; typing 595
    // changes them by -2 and -3, as the remainder keeps delta's sign.
    second += double(h + (delta % 2));
    advance = typed;
}

} // namespace

QZYNffCharMetricsParamWidget::QZYNffCharMetricsParamWidget(QWidget *parent, Qt::WindowFlags flags)
    : QZYNParameterWidget(parent, flags)
{
    init_parameter(m_record);
    m_validator = new QZYNValidator(this, 13, 1, 0);
    ui.m_exec_button->hide();
    QZYN::keepGroupBoxTitles(this);
    QLineEdit *const edits[] = {ui.m_lsb_edit, ui.m_adw_edit, ui.m_rsb_edit, ui.m_tsb_edit, ui.m_adh_edit,
                                ui.m_bsb_edit};
    for (QLineEdit *e : edits) {
        e->setValidator(m_validator);
        connect(e, SIGNAL(editingFinished()), this, SLOT(editMetrics()));
    }
    connect(ui.m_exec_button, SIGNAL(clicked()), this, SLOT(executeParameter()));
}

QZYNffCharMetricsParamWidget::~QZYNffCharMetricsParamWidget() = default;

void QZYNffCharMetricsParamWidget::tellP(const P &p)
{
    emit parameterChanged(p);
}

void QZYNffCharMetricsParamWidget::setParameter(const QZYNffFuncCharMetricsParameter &p)
{
    setU(p);
}

void QZYNffCharMetricsParamWidget::getP(P &p)
{
    // Supplies what the edits below don't, such as the bounding box and the point counts.
    PAssign(p, m_record);
    // isHidden reflects the state setP gave the label, so this works even before the window is
    // shown, when isVisible would be false.
    p.vertical = ui.m_tsb_label->isHidden() ? 0 : 1;
    p.lsb = m_validator->inumber(ui.m_lsb_edit->text());
    p.advanceWidth = m_validator->inumber(ui.m_adw_edit->text());
    p.rsb = m_validator->inumber(ui.m_rsb_edit->text());
    p.tsb = m_validator->inumber(ui.m_tsb_edit->text());
    p.advanceHeight = m_validator->inumber(ui.m_adh_edit->text());
    p.bsb = m_validator->inumber(ui.m_bsb_edit->text());
}

void QZYNffCharMetricsParamWidget::setP(const P &p)
{
    QWidget *const vertical[] = {ui.m_tsb_label, ui.m_tsb_edit, ui.m_adh_label,
                                 ui.m_adh_edit,  ui.m_bsb_label, ui.m_bsb_edit};
    for (QWidget *w : vertical)
        w->setVisible(p.vertical != 0);
    const struct
    {
        QLineEdit *edit;
        double value;
    } fields[] = {{ui.m_lsb_edit, p.lsb},   {ui.m_adw_edit, p.advanceWidth}, {ui.m_rsb_edit, p.rsb},
                  {ui.m_tsb_edit, p.tsb},   {ui.m_adh_edit, p.advanceHeight}, {ui.m_bsb_edit, p.bsb},
                  {ui.m_xmin_edit, p.xMin}, {ui.m_ymin_edit, p.yMin},         {ui.m_xmax_edit, p.xMax},
                  {ui.m_ymax_edit, p.yMax}};
    for (const auto &f : fields) {
        const QSignalBlocker block(f.edit);
        f.edit->setText(m_validator->value(whole(f.value)));
    }
    ui.m_bbox_groupbox->setTitle(tr("Bounding Box (%1 points, %2 contours)").arg(p.points).arg(p.contours));
    // Stored first because getP starts from m_record; the reread then replaces a bearing of 50.7
    // by the shown 50.
    PAssign(m_record, p);
    P shownRecord;
    PClear(shownRecord);
    getP(shownRecord);
    PAssign(m_record, shownRecord);
}

// Advances are unsigned and bearings signed 16-bit values. NaN fails the comparisons and is
// refused; vertical values count only when vertical is set.
bool QZYNffCharMetricsParamWidget::fitsMetricTables(const P &p)
{
    const auto advance = [](double v) { return v >= 0 && v <= 65535; };
    const auto bearing = [](double v) { return v >= -32768 && v <= 32767; };
    if (!advance(p.advanceWidth) || !bearing(p.lsb) || !bearing(p.rsb))
        return false;
    return !p.vertical || (advance(p.advanceHeight) && bearing(p.tsb) && bearing(p.bsb));
}

void QZYNffCharMetricsParamWidget::editMetrics()
{
    auto *field = qobject_cast<QLineEdit *>(sender());
    if (!field)
        return;
    P copy;
    PAssign(copy, m_record);
    const int typed = m_validator->inumber(field->text());
    if (field == ui.m_lsb_edit) {
        // Keeps the width between the bearings: lsb 50 to 70 turns advance 600 into 620. This
        // needs the old lsb, so the bearing is overwritten afterwards.
        copy.advanceWidth += typed - copy.lsb;
        copy.lsb = typed;
    } else if (field == ui.m_rsb_edit) {
        copy.advanceWidth += typed - copy.rsb;
        copy.rsb = typed;
    } else if (field == ui.m_adw_edit) {
        shareAdvance(copy.lsb, copy.advanceWidth, copy.rsb, typed);
    } else if (field == ui.m_tsb_edit) {
        copy.advanceHeight += typed - copy.tsb;
        copy.tsb = typed;
    } else if (field == ui.m_bsb_edit) {
        copy.advanceHeight += typed - copy.bsb;
        copy.bsb = typed;
    } else if (field == ui.m_adh_edit) {
        shareAdvance(copy.tsb, copy.advanceHeight, copy.bsb, typed);
    } else {
        return;
    }
    // Mended: 'hmtx' and 'vmtx' hold 16-bit values; a value beyond them
    // would leave the glyph's header and the table disagreeing. The fields
    // show the current values again.
    if (!fitsMetricTables(copy)) {
        setP(m_record);
        return;
    }
    setP(copy);
    tellU();
    // The button is hidden, but its enabled state still decides whether an accepted edit is
    // executed at once.
    if (ui.m_exec_button->isEnabled())
        emit executeFunction();
}
