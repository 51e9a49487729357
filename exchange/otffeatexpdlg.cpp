/*
 * Asks which layout tables go into a feature file and hands the answer back through the caller's
 * table pointers. confirmLayoutTables presets one box per table from whether its pointer is null,
 * runs the dialog and then nulls the pointers of unchecked boxes. updateAcceptable follows each
 * toggle and keeps OK disabled while no box is checked.
 */
#include "otffeatexpdlg.h"

#include <QApplication>
#include <QPushButton>

#include "qzynapplication.h"

OTFFeatureExportDialog::OTFFeatureExportDialog(QWidget *parent, Qt::WindowFlags flags) : QDialog(parent, flags)
{
    ui.setupUi(this);
    for (QCheckBox *b : {ui.m_checkbox_BASE, ui.m_checkbox_GDEF, ui.m_checkbox_GPOS, ui.m_checkbox_GSUB,
                         ui.m_checkbox_name})
        connect(b, SIGNAL(toggled(bool)), this, SLOT(updateAcceptable()));
    updateAcceptable();
}

void OTFFeatureExportDialog::updateAcceptable()
{
    bool any = false;
    for (QCheckBox *b : {ui.m_checkbox_BASE, ui.m_checkbox_GDEF, ui.m_checkbox_GPOS, ui.m_checkbox_GSUB,
                         ui.m_checkbox_name})
        any = any || b->isChecked();
    if (QPushButton *ok = ui.m_button_box->button(QDialogButtonBox::Ok))
        ok->setEnabled(any);
}

bool OTFFeatureExportDialog::confirmLayoutTables(SfntBaseTable *&base, SfntGdefTable *&gdef, SfntLayoutTable *&gpos,
                                                 SfntLayoutTable *&gsub, SfntNamingTab *&name)
{
    OTFFeatureExportDialog dialog(QApplication::activeWindow(), Qt::WindowFlags());
    const std::pair<QCheckBox *, bool> boxes[] = {{dialog.ui.m_checkbox_BASE, base != nullptr},
                                                  {dialog.ui.m_checkbox_GDEF, gdef != nullptr},
                                                  {dialog.ui.m_checkbox_GPOS, gpos != nullptr},
                                                  {dialog.ui.m_checkbox_GSUB, gsub != nullptr},
                                                  {dialog.ui.m_checkbox_name, name != nullptr}};
    for (const auto &b : boxes) {
        // A table the font lacks is unchecked and disabled, so a checked box always stands for a
        // pointer that is not null.
        b.first->setChecked(b.second);
        b.first->setEnabled(b.second);
    }
    // Called directly because setChecked() emits toggled() only when the state changes.
    dialog.updateAcceptable();
    if (dialog.exec() != QDialog::Accepted) {
        QZYNApplication::uWarning(QCoreApplication::translate("OTFFeatureExportDialog",
                                                              "[NOTE] Export feature file canceled by user."),
                                  true);
        return false;
    }
    // Only the caller's pointer is cleared; the table is not deleted.
    if (!dialog.ui.m_checkbox_BASE->isChecked())
        base = nullptr;
    if (!dialog.ui.m_checkbox_GDEF->isChecked())
        gdef = nullptr;
    if (!dialog.ui.m_checkbox_GPOS->isChecked())
        gpos = nullptr;
    if (!dialog.ui.m_checkbox_GSUB->isChecked())
        gsub = nullptr;
    if (!dialog.ui.m_checkbox_name->isChecked())
        name = nullptr;
    // Holds after OK, since the button is enabled only while a box is checked.
    return base || gdef || gpos || gsub || name;
}
