#include "velmopreferencesdialog.h"

#include <QCoreApplication>
#include <QTreeWidgetItem>

#include "qzynautohintingsetup.h"
#include "qzynsettingskeys.h"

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
}

void VelmoPreferencesDialog::setPageToDefault(const QWidget *page)
{
    QZYNPreferencesDialog::setPageToDefault(page);
    if (page && page == m_autohinting_page)
        m_autohinting_page->setUiSettings(defaultAutohint());
}

void VelmoPreferencesDialog::setPageToCurrent(const QWidget *page)
{
    QZYNPreferencesDialog::setPageToCurrent(page);
    if (page && page == m_autohinting_page) {
        QZYNAutohintSettings s = defaultAutohint();
        s.settingsIO(AutohintKey, QZYNSettings::Read);
        m_autohinting_page->setUiSettings(s);
    }
}

void VelmoPreferencesDialog::settingsIO(QZYNSettings::IOMode mode)
{
    QZYNAutohintSettings s = defaultAutohint();
    QZYNPreferencesDialog::settingsIO(mode);
    if (mode == QZYNSettings::Read) {
        s.settingsIO(AutohintKey, mode);
        m_autohinting_page->setUiSettings(s);
    } else {
        m_autohinting_page->getUiSettings(s);
        s.settingsIO(AutohintKey, mode);
    }
}
