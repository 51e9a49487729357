/*
 * Lets the user pick the exchange files to write for a font and keeps boxes, paths and the OK
 * button consistent meanwhile. confirmExport builds the dialog, init fills in proposed paths and
 * the tables the font has, and the results are read from the widgets once exec returns. The
 * feature file box and the table boxes drive each other, and both ways end in updateButtons.
 * m_shown and m_chosen record which paths the user picked, so that the remaining ones can follow a
 * picked folder. The arrays here are indexed by the Format and Table enums, so their orders must
 * agree.
 */
#include "otfexpdlg.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>

#include "qzyn.h"
#include "qzynapplication.h"
#include "qzyndialogitem.h"
#include "qzynmodal.h"
#include "qzynpathselector.h"

namespace {

// What the dialog needs per format: the file filter and its untranslated description, the path
// collector's key, and the settings keys of the last folder and of the check box.
struct FormatInfo
{
    const char *patterns;
    const char *description;
    const char *key;
    const char *folderKey;
    const char *settingKey;
};

// Indexed by Format: a new format needs its entry at the same position here and in the widget
// arrays below. The descriptions are only marked for translation; the constructor passes them
// through tr().
const FormatInfo formats[OTFExportDialog::FormatCount] = {
    {"*.be *.zb *.zq *.zz *.qq", QT_TRANSLATE_NOOP("OTFExportDialog", "ZYN++ Outline Font File"), "/pathsel/zyn",
     "/directory/zyn", "/dialog/export/zyn"},
    {"*.zfm", QT_TRANSLATE_NOOP("OTFExportDialog", "ZYN++ Font Meta Data File"), "/pathsel/zfm", "/directory/zfm",
     "/dialog/export/zfm"},
    {"*.cha", QT_TRANSLATE_NOOP("OTFExportDialog", "ZYN++ Character Layout File"), "/pathsel/cha", "/directory/cha",
     "/dialog/export/cha"},
    {"*.afm", QT_TRANSLATE_NOOP("OTFExportDialog", "Adobe Font Metrics File"), "/pathsel/afm", "/directory/afm",
     "/dialog/export/afm"},
    {"*.uvs *.txt", QT_TRANSLATE_NOOP("OTFExportDialog", "Unicode Variation Sequence File"), "/pathsel/uvs",
     "/directory/uvs", "/dialog/export/uvs"},
    {"*.fea", QT_TRANSLATE_NOOP("OTFExportDialog", "Feature File"), "/pathsel/fea", "/directory/fea",
     "/dialog/export/fea"},
};

// Indexed by Table, in the order of tableBox().
const char *const tableKeys[OTFExportDialog::TableCount] = {"/dialog/export/base", "/dialog/export/gdef",
                                                            "/dialog/export/gpos", "/dialog/export/gsub",
                                                            "/dialog/export/name"};

const char *const zynExtensionKey = "/extension/zyn/";

// The suffixes of the outline font files the setting keeps.
const QStringList &zynSuffixes()
{
    // "qq" is left out although the file filter and the name check accept it: a font exported as
    // .qq does not change the remembered suffix.
    static const QStringList suffixes{"be", "zb", "zq", "zz"};
    return suffixes;
}

bool storedZynSuffix(const QString &suffix)
{
    return zynSuffixes().contains(suffix);
}

} // namespace

OTFExportDialog::OTFExportDialog(QWidget *parent, Qt::WindowFlags flags) : QDialog(parent, flags)
{
    ui.setupUi(this);
    QLineEdit *edits[FormatCount] = {ui.m_zyn_edit, ui.m_zfm_edit, ui.m_cha_edit,
                                     ui.m_afm_edit, ui.m_uvs_edit, ui.m_fea_edit};
    for (int i = 0; i < FormatCount; ++i)
        m_collectors[i] = new QZYNPathColEdit(this, edits[i], QStringList{formats[i].patterns},
                                              QStringList{tr(formats[i].description)}, 0, formats[i].key, QString());
    // The stored check marks are read before any toggled signal is connected, so no slot runs on a
    // half-built state; init() brings boxes and buttons into line afterwards.
    settingsIO(QZYNSettings::Read);
    // The outline font has a slot of its own because its file name is checked before the path is
    // accepted.
    connect(ui.m_zyn_browse_button, SIGNAL(clicked(bool)), this, SLOT(browseAndCheckZynPath()));
    for (int i = Zfm; i < FormatCount; ++i) {
        // Slots run in the order of their connection: the collector must take the new path first,
        // since followChosenFolder() then reads it.
        connect(browseButton(i), SIGNAL(clicked(bool)), m_collectors[i], SLOT(browseSavePath()));
        connect(browseButton(i), SIGNAL(clicked(bool)), this, SLOT(followChosenFolder()));
    }
    // The feature file box is not in this range: its slot updateTableCheckboxes() calls
    // updateButtons() at its end.
    for (int i = Zyn; i <= Uvs; ++i)
        connect(formatBox(i), SIGNAL(toggled(bool)), this, SLOT(updateButtons()));
    connect(ui.m_fea_checkbox, SIGNAL(toggled(bool)), this, SLOT(updateTableCheckboxes()));
    for (int i = 0; i < TableCount; ++i)
        connect(tableBox(i), SIGNAL(toggled(bool)), this, SLOT(updateFeaCheckbox()));
}

QCheckBox *OTFExportDialog::formatBox(int format) const
{
    QCheckBox *const boxes[FormatCount] = {ui.m_zyn_checkbox, ui.m_zfm_checkbox, ui.m_cha_checkbox,
                                           ui.m_afm_checkbox, ui.m_uvs_checkbox, ui.m_fea_checkbox};
    // An index outside the enum gives null; the loops in this class stay inside it and use the
    // result unchecked.
    return format >= 0 && format < FormatCount ? boxes[format] : nullptr;
}

QCheckBox *OTFExportDialog::tableBox(int table) const
{
    QCheckBox *const boxes[TableCount] = {ui.m_BASE_checkbox, ui.m_GDEF_checkbox, ui.m_GPOS_checkbox,
                                          ui.m_GSUB_checkbox, ui.m_name_checkbox};
    return table >= 0 && table < TableCount ? boxes[table] : nullptr;
}

QPushButton *OTFExportDialog::browseButton(int format) const
{
    QPushButton *const buttons[FormatCount] = {ui.m_zyn_browse_button, ui.m_zfm_browse_button,
                                               ui.m_cha_browse_button, ui.m_afm_browse_button,
                                               ui.m_uvs_browse_button, ui.m_fea_browse_button};
    return format >= 0 && format < FormatCount ? buttons[format] : nullptr;
}

bool OTFExportDialog::confirmExport(const QString &fontPath, QString &zyn, QString &zfm, QString &cha, QString &afm,
                                    QString &uvs, QString &fea, bool uvsAvailable, SfntBaseTable *&base,
                                    SfntGdefTable *&gdef, SfntLayoutTable *&gpos, SfntLayoutTable *&gsub,
                                    SfntNamingTab *&name)
{
    OTFExportDialog dialog(QApplication::activeWindow(), Qt::WindowFlags());
    dialog.init(fontPath, uvsAvailable, base != nullptr, gdef != nullptr, gpos != nullptr, gsub != nullptr,
                name != nullptr);
    // Returning here leaves the path strings and table pointers of the caller untouched.
    if (dialog.exec() != QDialog::Accepted) {
        QZYNApplication::uWarning(tr("[NOTE] Export canceled by user."), true);
        return false;
    }
    QString *const out[FormatCount] = {&zyn, &zfm, &cha, &afm, &uvs, &fea};
    for (int i = 0; i < FormatCount; ++i)
        *out[i] = dialog.formatBox(i)->isChecked() ? dialog.m_collectors[i]->SaveGetPath(false) : QString();
    // Clearing the caller's pointer is how a table is left out; the table itself is not deleted.
    // With the feature file box unchecked the table boxes are unchecked too, so all five pointers
    // become null.
    if (!dialog.ui.m_BASE_checkbox->isChecked())
        base = nullptr;
    if (!dialog.ui.m_GDEF_checkbox->isChecked())
        gdef = nullptr;
    if (!dialog.ui.m_GPOS_checkbox->isChecked())
        gpos = nullptr;
    if (!dialog.ui.m_GSUB_checkbox->isChecked())
        gsub = nullptr;
    if (!dialog.ui.m_name_checkbox->isChecked())
        name = nullptr;
    return dialog.isAcceptable();
}

void OTFExportDialog::init(const QString &fontPath, bool uvsAvailable, bool hasBase, bool hasGdef, bool hasGpos,
                           bool hasGsub, bool hasName)
{
    QString folder, base, suffix;
    QZYNDialogItem::SplitPath(fontPath, folder, base, suffix);
    // A stored suffix of no outline font file reads as "zz".
    QString extension = QStringLiteral("zz");
    // The list of suffixes limits what a stored value may be; "zz" above is the default.
    uSet.textIO(zynExtensionKey, extension, QZYNSettings::Read, zynSuffixes());
    const QString extensions[FormatCount] = {extension, "zfm", "cha", "afm", "uvs", "fea"};
    for (int i = 0; i < FormatCount; ++i) {
        // The font's own folder is the default where no folder is stored for the format.
        QString dir = folder;
        uSet.textIO(formats[i].folderKey, dir, QZYNSettings::Read);
        m_collectors[i]->OnButtonAddFile(QZYNDialogItem::BuildOutputPath(fontPath, dir, extensions[i]), true);
    }
    for (int i = 0; i < FormatCount; ++i) {
        // The path is read back from the collector, so that later comparisons use the collector's
        // own form of it.
        m_shown[i] = m_collectors[i]->SaveGetPath(false);
        m_chosen[i] = false;
    }
    // A disabled box could not be unchecked by the user, so a check mark restored from the
    // settings is removed first.
    if (!uvsAvailable)
        ui.m_uvs_checkbox->setChecked(false);
    ui.m_uvs_checkbox->setEnabled(uvsAvailable);
    const bool present[TableCount] = {hasBase, hasGdef, hasGpos, hasGsub, hasName};
    for (int i = 0; i < TableCount; ++i)
        m_hasTable[i] = present[i];
    // Comes last because it reads m_hasTable; it also sets the buttons through updateButtons().
    updateTableCheckboxes();
}

bool OTFExportDialog::isAcceptable() const
{
    for (int i = Zyn; i <= Uvs; ++i)
        if (formatBox(i)->isChecked())
            return true;
    // The feature file alone is enough only with a table to write into it: the box checked for a
    // font with none of the five tables does not enable OK.
    if (!ui.m_fea_checkbox->isChecked())
        return false;
    for (int i = 0; i < TableCount; ++i)
        if (tableBox(i)->isChecked())
            return true;
    return false;
}

void OTFExportDialog::updateButtons()
{
    for (int i = 0; i < FormatCount; ++i)
        browseButton(i)->setEnabled(formatBox(i)->isChecked());
    if (QPushButton *ok = ui.m_button_box->button(QDialogButtonBox::Ok))
        ok->setEnabled(isAcceptable());
}

void OTFExportDialog::updateTableCheckboxes()
{
    const bool fea = ui.m_fea_checkbox->isChecked();
    bool chosen = false;
    // Without blocking, each change would run updateFeaCheckbox(). If the user unchecks the
    // feature file while GDEF and GPOS are checked, clearing GDEF would find GPOS still checked
    // and check the feature file again.
    for (int i = 0; i < TableCount; ++i)
        tableBox(i)->blockSignals(true);
    for (int i = 0; i < TableCount; ++i) {
        QCheckBox *b = tableBox(i);
        if (m_hasTable[i]) {
            b->setEnabled(true);
            // Tables cannot stay chosen without the feature file that would hold them.
            if (!fea)
                b->setChecked(false);
            else if (b->isChecked())
                chosen = true;
        } else {
            b->setChecked(false);
            b->setEnabled(false);
        }
    }
    // Checking the feature file with no table chosen takes every table the font has: with GDEF and
    // GSUB present both get checked. If GSUB was already checked, the choice stays GSUB alone.
    if (fea && !chosen)
        for (int i = 0; i < TableCount; ++i)
            if (m_hasTable[i])
                tableBox(i)->setChecked(true);
    for (int i = 0; i < TableCount; ++i)
        tableBox(i)->blockSignals(false);
    updateButtons();
}

void OTFExportDialog::updateFeaCheckbox()
{
    bool any = false;
    for (int i = 0; i < TableCount; ++i)
        any = any || tableBox(i)->isChecked();
    // Checking a first table checks the feature file; the updateTableCheckboxes() this triggers
    // finds that table chosen and adds no others. Unchecking the last table unchecks the feature
    // file.
    ui.m_fea_checkbox->setChecked(any);
    // Needed as well, because setChecked() emits nothing when the state does not change, as when a
    // second table is checked.
    updateButtons();
}

void OTFExportDialog::browseAndCheckZynPath()
{
    QZYNPathColEdit *c = m_collectors[Zyn];
    // Kept so that a refused name can be replaced by the path shown before.
    const QString before = c->SaveGetPath(false);
    c->browseSavePath();
    const QString path = c->SaveGetPath(false);
    if (path.isEmpty())
        return;
    const QString error = QZYN::checkZynFileName(path, "be,zb,zq,zz,qq");
    if (error.isEmpty()) {
        // A path equal to the one shown counts as no new choice there, so the other entries stay
        // where they are.
        followChosenFolder(Zyn);
        return;
    }
    QZYNModal::Request r;
    r.kind = QZYNModal::Request::Warning;
    r.parent = this;
    r.title = tr("Invalid File Name");
    r.text = error;
    r.buttons = QMessageBox::Ok;
    QZYNModal::ask(r);
    QZYNApplication::uWarning(QStringLiteral("[ERROR] %1").arg(error), true);
    // The refused path is removed before the old one returns. m_shown is not touched, so a refused
    // name moves no other entry.
    c->OnButtonRemove(QZYNPathCollector::RemoveAll, QString(), false);
    if (before.isEmpty()) {
        c->SetDirPath(QString());
    } else {
        c->Add(before);
        c->Update(true);
    }
}

void OTFExportDialog::followChosenFolder()
{
    // sender() tells which browse button was clicked, so this overload works only when a signal
    // calls it.
    for (int i = Zfm; i < FormatCount; ++i)
        if (sender() == browseButton(i))
            followChosenFolder(i);
}

// Marks the entry as chosen and moves the entries not chosen yet. With everything in /a, picking
// /b/x.afm turns /a/font.zfm into /b/font.zfm; picking a ZFM path in /c afterwards moves the rest
// to /c but leaves the AFM path in /b.
void OTFExportDialog::followChosenFolder(int format)
{
    const QString path = m_collectors[format]->SaveGetPath(false);
    if (path.isEmpty() || path == m_shown[format])
        return;
    m_shown[format] = path;
    m_chosen[format] = true;
    const QString folder = QFileInfo(path).absolutePath();
    for (int i = 0; i < FormatCount; ++i) {
        // This also skips the entry just chosen. An empty path has no file name to carry over.
        if (m_chosen[i] || m_shown[i].isEmpty())
            continue;
        const QString moved = QDir(folder).filePath(QFileInfo(m_shown[i]).fileName());
        if (moved == m_shown[i])
            continue;
        QZYNPathColEdit *c = m_collectors[i];
        c->OnButtonRemove(QZYNPathCollector::RemoveAll, QString(), false);
        // If the collector does not take the moved path, the entry goes back to the path it
        // showed.
        if (!c->OnButtonAddFile(moved, true) || c->SaveGetPath(false).isEmpty()) {
            c->Add(m_shown[i]);
            c->Update(true);
        }
        m_shown[i] = c->SaveGetPath(false);
    }
}

bool OTFExportDialog::confirmOverwrite()
{
    QStringList existing;
    for (int i = 0; i < FormatCount; ++i) {
        // Paths of unchecked formats are not written, so files existing there need no question.
        if (!formatBox(i)->isChecked())
            continue;
        const QString path = m_collectors[i]->SaveGetPath(false);
        if (!path.isEmpty() && QZYNDialogItem::DoesFileExist(path))
            existing << QFileInfo(path).fileName();
    }
    return QZYNDialogItem::ConfirmFileOverwrite(existing) == QMessageBox::Ok;
}

void OTFExportDialog::accept()
{
    // When the user declines, the dialog stays open and no setting is written.
    if (!confirmOverwrite())
        return;
    if (ui.m_zyn_checkbox->isChecked()) {
        QString folder, base, suffix;
        QZYNDialogItem::SplitPath(m_collectors[Zyn]->SaveGetPath(false), folder, base, suffix);
        uSet.textIO(formats[Zyn].folderKey, folder, QZYNSettings::Write);
        if (storedZynSuffix(suffix))
            uSet.textIO(zynExtensionKey, suffix, QZYNSettings::Write);
    }
    for (int i = Zfm; i < FormatCount; ++i) {
        QString chosen = QFileInfo(m_collectors[i]->SaveGetPath(false)).absolutePath();
        // An unchecked format keeps its stored folder: its path may merely have followed another
        // entry.
        if (formatBox(i)->isChecked())
            uSet.textIO(formats[i].folderKey, chosen, QZYNSettings::Write);
    }
    settingsIO(QZYNSettings::Write);
    QDialog::accept();
}

void OTFExportDialog::settingsIO(QZYNSettings::IOMode mode)
{
    // One walk serves reading and writing, so both directions use the same keys.
    for (int i = 0; i < FormatCount; ++i)
        uSet.widgetChecked(formats[i].settingKey, *formatBox(i), mode);
    for (int i = 0; i < TableCount; ++i)
        uSet.widgetChecked(tableKeys[i], *tableBox(i), mode);
    uSet.windowGeometry("/dialog/export/geometry", *this, mode);
}
