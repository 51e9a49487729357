/*
 * Adds two pages under the glyph editor item of the generic preferences dialog and moves their
 * values between widgets and stored settings. Both settings objects are read and written under one
 * key prefix, and the autohint values start from a fixed set of defaults. Showing a page's
 * defaults or its stored values changes the widgets alone; settingsIO in a mode other than Read is
 * what stores them. setupOptionsUi has to run before settingsIO, which uses both pages without
 * testing them for null.
 */
#include "velmopreferencesdialog.h"

#include <QCoreApplication>
#include <QTreeWidgetItem>

#include "qzynautohintingsetup.h"
#include "qzynsettingskeys.h"
#include "qzynsmf.h"

namespace {

const QString AutohintKey = QZYNSettingsKeys::glyphEditorFunctions();

QZYNAutohintSettings defaultAutohint()
{
    QZYNAutohintSettings s;
    s.bodysize = 0;
    s.setDefaults(1000);
    return s;
}

} // namespace

VelmoPreferencesDialog::VelmoPreferencesDialog(QWidget *parent, Qt::WindowFlags flags)
    : QZYNPreferencesDialog(parent, flags)
{
}

void VelmoPreferencesDialog::setupOptionsUi()
{
    QZYNPreferencesDialog::setupOptionsUi();
    m_autohinting_page = new QZYNAutohintingSetup;
    auto *item = new QTreeWidgetItem(glyphEditorItem(),
                                     QStringList(QCoreApplication::translate("VelmoPreferencesDialog", "Autohinting")));
    addPage(item, m_autohinting_page);
    // The SMF files are read under the glyph editor functions' prefix, as
    // the process's SMF data reads them; a change closes the open pair.
    m_smf_page = new QZYNSmfPreferencesSetup;
    item = new QTreeWidgetItem(glyphEditorItem(),
                               QStringList(QCoreApplication::translate("VelmoPreferencesDialog", "SMF Reference Data")));
    addPage(item, m_smf_page);
    // The unique connection keeps checkPrefs from running twice for one change if the pages are
    // set up again.
    connect(this, SIGNAL(prefsChanged()), &uSmf, SLOT(checkPrefs()), Qt::UniqueConnection);
}

void VelmoPreferencesDialog::setPageToDefault(const QWidget *page)
{
    QZYNPreferencesDialog::setPageToDefault(page);
    // Both page pointers are null until setupOptionsUi has run, so a null page is ruled out first;
    // the comparison alone would match it.
    if (page && page == m_autohinting_page)
        m_autohinting_page->setUiSettings(defaultAutohint());
    if (page && page == m_smf_page)
        m_smf_page->setUiSettings(QZYNSmfSettings());
}

void VelmoPreferencesDialog::setPageToCurrent(const QWidget *page)
{
    QZYNPreferencesDialog::setPageToCurrent(page);
    if (page && page == m_autohinting_page) {
        QZYNAutohintSettings s = defaultAutohint();
        s.settingsIO(AutohintKey, QZYNSettings::Read);
        m_autohinting_page->setUiSettings(s);
    }
    if (page && page == m_smf_page) {
        QZYNSmfSettings smf;
        smf.settingsIO(AutohintKey, QZYNSettings::Read);
        m_smf_page->setUiSettings(smf);
    }
}

void VelmoPreferencesDialog::settingsIO(QZYNSettings::IOMode mode)
{
    QZYNAutohintSettings s = defaultAutohint();
    QZYNSmfSettings smf;
    QZYNPreferencesDialog::settingsIO(mode);
    if (mode == QZYNSettings::Read) {
        s.settingsIO(AutohintKey, mode);
        m_autohinting_page->setUiSettings(s);
        smf.settingsIO(AutohintKey, mode);
        m_smf_page->setUiSettings(smf);
    } else {
        m_autohinting_page->getUiSettings(s);
        s.settingsIO(AutohintKey, mode);
        m_smf_page->getUiSettings(smf);
        smf.settingsIO(AutohintKey, mode);
    }
}
