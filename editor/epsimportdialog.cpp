/*
 * Fills a modal dialog with an outline's extents, metrics and scale factor and hands the accepted
 * factor back to the caller. confirmImport must call init before exec, and it reads the factor
 * while the dialog still exists. The numbers pass through one validator, which formats them in
 * init and parses the factor again in scalingFactor.
 */
#include "epsimportdialog.h"

#include <QApplication>
#include <QLineEdit>

#include "qzyn.h"
#include "qzynvalidator.h"

EpsImportDialog::EpsImportDialog(QWidget *parent, Qt::WindowFlags flags) : QDialog(parent, flags)
{
    setupUi(this);
    m_charmetrics_groupbox->hide();
    m_validator = new QZYNValidator(this, 18, 1, 0);
    for (QLineEdit *e : {m_xmin_edit, m_ymin_edit, m_xmax_edit, m_ymax_edit, m_lsb_edit, m_adw_edit, m_rsb_edit,
                         m_tsb_edit, m_adh_edit, m_bsb_edit, m_scale_edit})
        e->setValidator(m_validator);
    // Connected before init runs, so that a scale preselected there also enables its field.
    connect(m_scale_radio, SIGNAL(toggled(bool)), m_scale_edit, SLOT(setEnabled(bool)));
    QZYN::keepGroupBoxTitles(this);
}

EpsImportDialog::~EpsImportDialog() = default;

bool EpsImportDialog::confirmImport(float xMin, float yMin, float xMax, float yMax, float lsb, float advanceWidth,
                                    float rsb, float tsb, float advanceHeight, float bsb, float &factor)
{
    EpsImportDialog dialog(QApplication::activeWindow());
    dialog.init(xMin, yMin, xMax, yMax, lsb, advanceWidth, rsb, tsb, advanceHeight, bsb, factor);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    factor = float(dialog.scalingFactor());
    return true;
}

void EpsImportDialog::init(float xMin, float yMin, float xMax, float yMax, float lsb, float advanceWidth, float rsb,
                           float tsb, float advanceHeight, float bsb, float factor)
{
    // The two arrays run in step: entry i of one belongs to entry i of the other, and 11 is the
    // length of both.
    const float values[] = {xMin, yMin, xMax, yMax, lsb, advanceWidth, rsb, tsb, advanceHeight, bsb, factor};
    QLineEdit *const edits[] = {m_xmin_edit, m_ymin_edit, m_xmax_edit, m_ymax_edit, m_lsb_edit, m_adw_edit,
                                m_rsb_edit, m_tsb_edit, m_adh_edit, m_bsb_edit, m_scale_edit};
    for (int i = 0; i < 11; ++i)
        edits[i]->setText(m_validator->value(double(values[i])));
    // A factor other than 1 is offered chosen (an outline too large for a
    // font at its own size).
    if (factor != 1.0f)
        m_scale_radio->setChecked(true);
}

double EpsImportDialog::scalingFactor() const
{
    if (!m_scale_radio->isChecked())
        return 1.0;
    bool ok = false;
    const double f = m_validator->fnumber(m_scale_edit->text(), &ok);
    // Text that does not parse counts as the original size. The detour through float gives the
    // same value that confirmImport stores.
    return ok ? double(float(f)) : 1.0;
}
