#include "otffeatimpdlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <cstring>

#include "qzynapplication.h"

const char *const OTFFeatureImportDialog::Tags[5] = {"BASE", "GDEF", "GPOS", "GSUB", "name"};

OTFFeatureImportDialog::OTFFeatureImportDialog(QWidget *parent) : QDialog(parent)
{
    ui.setupUi(this);
    for (int i = 0; i < 5; ++i)
        connect(box(i), SIGNAL(toggled(bool)), this, SLOT(updateAcceptable()));
    updateAcceptable();
}

QCheckBox *OTFFeatureImportDialog::box(int i) const
{
    QCheckBox *const boxes[5] = {ui.m_checkbox_BASE, ui.m_checkbox_GDEF, ui.m_checkbox_GPOS, ui.m_checkbox_GSUB,
                                 ui.m_checkbox_name};
    return i >= 0 && i < 5 ? boxes[i] : nullptr;
}

void OTFFeatureImportDialog::updateAcceptable()
{
    bool any = false;
    for (int i = 0; i < 5; ++i)
        any |= box(i)->isChecked();
    if (QPushButton *ok = ui.m_button_box->button(QDialogButtonBox::Ok))
        ok->setEnabled(any);
}

namespace {

// The last step of the clipboard's last block name.
const char *tagOf(const QZYNClipboard &c)
{
    const char *name = c.dataname();
    if (!name)
        return "";
    const char *slash = strrchr(name, '/');
    return slash ? slash + 1 : name;
}

} // namespace

bool OTFFeatureImportDialog::confirmLayoutTables(std::vector<QZYNClipboard> &tables)
{
    OTFFeatureImportDialog dlg(QApplication::activeWindow());
    int found[5];
    for (int i = 0; i < 5; ++i) {
        found[i] = -1;
        for (size_t k = 0; k < tables.size(); ++k)
            if (strcmp(tagOf(tables[k]), Tags[i]) == 0) {
                found[i] = (int)k;
                break;
            }
        dlg.box(i)->setChecked(found[i] >= 0);
        dlg.box(i)->setEnabled(found[i] >= 0);
    }
    if (dlg.exec() == QDialog::Accepted) {
        std::vector<QZYNClipboard> chosen;
        for (int i = 0; i < 5; ++i)
            if (found[i] >= 0 && dlg.box(i)->isChecked())
                chosen.push_back(tables[(size_t)found[i]]);
        tables.swap(chosen);
    } else {
        tables.clear();
        QZYNApplication::uWarning(tr("[NOTE] Import feature file canceled by user."), true);
    }
    return !tables.empty();
}
