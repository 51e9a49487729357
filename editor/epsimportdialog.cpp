#include "epsimportdialog.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <algorithm>

#include "qzynvalidator.h"

EpsImportDialog::EpsImportDialog(QWidget *parent, Qt::WindowFlags flags) : QDialog(parent, flags)
{
    setupUi(this);
    m_charmetrics_groupbox->hide();
    m_validator = new QZYNValidator(this, 18, 1, 0);
    for (QLineEdit *e : {m_xmin_edit, m_ymin_edit, m_xmax_edit, m_ymax_edit, m_lsb_edit, m_adw_edit, m_rsb_edit,
                         m_tsb_edit, m_adh_edit, m_bsb_edit, m_scale_edit})
        e->setValidator(m_validator);
    connect(m_scale_radio, SIGNAL(toggled(bool)), m_scale_edit, SLOT(setEnabled(bool)));
    // A style may draw a group box's title in bold (Fusion does), wider than
    // the box's own minimum allows for: "[1/100 mm]" lost its bracket. The
    // boxes are made wide enough for their titles in bold.
    for (QGroupBox *box : {m_bbox_groupbox, m_charmetrics_groupbox}) {
        QFont bold = box->font();
        bold.setBold(true);
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        option.subControls = QStyle::SC_GroupBoxLabel;
        const QRect label = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
        const int margin = std::max(0, label.left()) * 2 + box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) * 2;
        const int title = QFontMetrics(bold).horizontalAdvance(box->title() + QLatin1Char(' '));
        box->setMinimumWidth(std::max(box->minimumWidth(), title + margin + 8));
    }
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
    const float values[] = {xMin, yMin, xMax, yMax, lsb, advanceWidth, rsb, tsb, advanceHeight, bsb, factor};
    QLineEdit *const edits[] = {m_xmin_edit, m_ymin_edit, m_xmax_edit, m_ymax_edit, m_lsb_edit, m_adw_edit,
                                m_rsb_edit, m_tsb_edit, m_adh_edit, m_bsb_edit, m_scale_edit};
    for (int i = 0; i < 11; ++i)
        edits[i]->setText(m_validator->value(double(values[i])));
}

double EpsImportDialog::scalingFactor() const
{
    if (!m_scale_radio->isChecked())
        return 1.0;
    bool ok = false;
    const double f = m_validator->fnumber(m_scale_edit->text(), &ok);
    return ok ? double(float(f)) : 1.0;
}
