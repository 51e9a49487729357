#include "qzynpreferencesdialog.h"

#include <QApplication>
#include <QPushButton>
#include <QTreeWidget>

#include "qzynapplication.h"
#include "qzyncharsettingssetup.h"
#include "qzyndisplay.h"
#include "qzynguisettings.h"
#include "qzynsettingskeys.h"
#include "qzynshortcutsetup.h"
#include "qzynvalidator.h"

namespace {

const char *const FileKey = "/file";
const QString UiKey = QZYNSettingsKeys::glyphEditorUi();
const QString ForegroundKey = QZYNSettingsKeys::glyphEditorForeground();
const QString BackgroundKey = QZYNSettingsKeys::glyphEditorBackground();
const char *const ShortcutsKey = "/shortcuts";
const char *const PageKey = "/dialog/pref/page";
const char *const GeometryKey = "/dialog/pref/geometry";

// The numbers of the user interface page: unsigned 32-bit values in decimal.
QZYNValidator uiValidator()
{
    return QZYNValidator(nullptr, 17, 1);
}

QTreeWidgetItem *findItem(QTreeWidgetItem *item, const QString &text)
{
    if (item->text(0) == text)
        return item;
    for (int i = 0; i < item->childCount(); ++i)
        if (QTreeWidgetItem *found = findItem(item->child(i), text))
            return found;
    return nullptr;
}

} // namespace

QZYNPreferencesDialog::QZYNPreferencesDialog(QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    setAttribute(Qt::WA_QuitOnClose, false);
    setupUi(this);
    connect(m_button_box->button(QDialogButtonBox::Ok), SIGNAL(clicked()), this, SLOT(applySettings()));
    connect(m_button_box->button(QDialogButtonBox::Apply), SIGNAL(clicked()), this, SLOT(applySettings()));
    connect(m_button_box->button(QDialogButtonBox::Reset), SIGNAL(clicked()), this, SLOT(setToCurrent()));
    connect(m_button_box->button(QDialogButtonBox::RestoreDefaults), SIGNAL(clicked()), this, SLOT(setToDefault()));
    m_button_box->button(QDialogButtonBox::Help)->hide();
    connect(m_options_tree, SIGNAL(itemSelectionChanged()), this, SLOT(updateOptions()));
    if (QZYNApplication *app = QZYNApplication::instance())
        connect(this, SIGNAL(prefsChanged()), app, SIGNAL(prefsChanged()));
    connect(this, SIGNAL(prefsChanged()), &uShortcuts, SLOT(checkPrefs()));
    connect(this, SIGNAL(prefsChanged()), &uGuis, SLOT(checkPrefs()));
    QZYNDisplay::installCloseWindowShortcut(this);
}

void QZYNPreferencesDialog::init()
{
    setupOptionsUi();
    settingsIO(QZYNSettings::Read);
    updateOptions();
}

void QZYNPreferencesDialog::addPage(QTreeWidgetItem *item, QWidget *page)
{
    if (m_options_stack->indexOf(page) < 0)
        m_options_stack->addWidget(page);
    m_pages.insert(item, page);
}

void QZYNPreferencesDialog::setupOptionsUi()
{
    m_options_tree->setHeaderLabel(tr("Preferences"));

    m_empty_page = new QWidget;
    addPage(nullptr, m_empty_page);

    m_file_page = new QZYNFileSettingsSetup;
    m_file_item = new QTreeWidgetItem(m_options_tree, QStringList(tr("File Options")));
    addPage(m_file_item, m_file_page);

    m_gedt_item = new QTreeWidgetItem(m_options_tree, QStringList(tr("Glyph Editor Options")));
    addPage(m_gedt_item, m_empty_page);

    m_ui_page = new QZYNGlyphEditorUiSettingsSetup;
    addPage(new QTreeWidgetItem(m_gedt_item, QStringList(tr("User Interface"))), m_ui_page);

    m_frg_page = new QZYNCharSettingsSetup;
    m_frg_page->configure(0);
    addPage(new QTreeWidgetItem(m_gedt_item, QStringList(tr("Foreground Character"))), m_frg_page);

    m_bkg_page = new QZYNCharSettingsSetup;
    m_bkg_page->configure(1);
    addPage(new QTreeWidgetItem(m_gedt_item, QStringList(tr("Background Character"))), m_bkg_page);

    m_shortcuts_page = new QZYNShortcutSetup;
    m_shortcuts_item = new QTreeWidgetItem(m_options_tree, QStringList(tr("Shortcuts")));
    addPage(m_shortcuts_item, m_shortcuts_page);
}

void QZYNPreferencesDialog::setPageToCurrent(const QWidget *page)
{
    if (!page)
        return;
    if (page == m_file_page) {
        QZYNFileSettings f;
        uSet.settingsIO(FileKey, f, QZYNSettings::Read);
        m_file_page->m_subrize_checkbox->setChecked(f.flags & 1);
    } else if (page == m_ui_page) {
        QZYNGlyphEditorUiSettings s;
        s.setDefaults();
        s.settingsIO(UiKey, QZYNSettings::Read);
        m_ui_page->setUiSettings(s);
    } else if (page == m_frg_page) {
        QZYNCharProfiles p(QZYNCharSettings::Foreground);
        p.settingsIO(ForegroundKey, QZYNSettings::Read);
        m_frg_page->setUiSettings(p);
    } else if (page == m_bkg_page) {
        QZYNCharSettings s(QZYNCharSettings::Background);
        s.settingsIO(BackgroundKey, QZYNSettings::Read);
        m_bkg_page->setUiSettings(s);
    } else if (page == m_shortcuts_page) {
        QZYNShortcutSettings s;
        s.settingsIO(ShortcutsKey, QZYNSettings::Read);
        m_shortcuts_page->setUiSettings(s);
    }
}

void QZYNPreferencesDialog::setPageToDefault(const QWidget *page)
{
    if (!page)
        return;
    if (page == m_file_page) {
        m_file_page->m_subrize_checkbox->setChecked(false);
    } else if (page == m_ui_page) {
        QZYNGlyphEditorUiSettings s;
        m_ui_page->setUiSettings(s.setDefaults());
    } else if (page == m_frg_page) {
        m_frg_page->setUiSettings(QZYNCharProfiles(QZYNCharSettings::Foreground));
    } else if (page == m_bkg_page) {
        m_bkg_page->setUiSettings(QZYNCharSettings(QZYNCharSettings::Background));
    } else if (page == m_shortcuts_page) {
        m_shortcuts_page->setUiSettings(QZYNShortcutSettings());
    }
}

void QZYNPreferencesDialog::settingsIO(QZYNSettings::IOMode mode)
{
    if (mode != QZYNSettings::Read) {
        QZYNFileSettings f;
        f.flags = m_file_page->m_subrize_checkbox->isChecked() ? 1 : 0;
        uSet.settingsIO(FileKey, f, mode);

        QZYNGlyphEditorUiSettings ui;
        ui.setDefaults();
        // A text that is no number keeps the default: a zoom rate of 0
        // would make every zoom step collapse the view.
        const QZYNValidator v = uiValidator();
        bool ok = false;
        const int pdtollow = v.inumber(m_ui_page->m_pdtollow_edit->text(), &ok);
        if (ok)
            ui.pdtollow = pdtollow;
        const int zoomrate = v.inumber(m_ui_page->m_zoomrate_edit->text(), &ok);
        if (ok)
            ui.zoomrate = zoomrate;
        ui.settingsIO(UiKey, mode);

        QZYNCharProfiles frg(QZYNCharSettings::Foreground);
        m_frg_page->getUiSettings(frg);
        frg.settingsIO(ForegroundKey, mode);

        QZYNCharSettings bkg(QZYNCharSettings::Background);
        m_bkg_page->getUiSettings(bkg);
        bkg.settingsIO(BackgroundKey, mode);

        QZYNShortcutSettings sc;
        m_shortcuts_page->getUiSettings(sc);
        sc.settingsIO(ShortcutsKey, mode);

        if (QTreeWidgetItem *item = m_options_tree->currentItem()) {
            QString page = item->text(0);
            uSet.textIO(PageKey, page, mode);
        }
        uSet.windowGeometry(GeometryKey, *this, mode);
        return;
    }

    setPageToCurrent(m_file_page);
    setPageToCurrent(m_ui_page);
    setPageToCurrent(m_frg_page);
    setPageToCurrent(m_bkg_page);
    setPageToCurrent(m_shortcuts_page);

    QTreeWidgetItem *first = m_options_tree->topLevelItem(0);
    if (first) {
        QString text = first->text(0);
        uSet.textIO(PageKey, text, mode);
        QTreeWidgetItem *item = nullptr;
        for (int i = 0; i < m_options_tree->topLevelItemCount() && !item; ++i)
            item = findItem(m_options_tree->topLevelItem(i), text);
        if (!item)
            item = first;
        if (item->parent())
            item->parent()->setExpanded(true);
        m_options_tree->setCurrentItem(item);
    }
    uSet.windowGeometry(GeometryKey, *this, mode);
}

void QZYNPreferencesDialog::applySettings()
{
    settingsIO(QZYNSettings::Write);
    setToCurrent();
    emit prefsChanged();
}

void QZYNPreferencesDialog::setToCurrent()
{
    setPageToCurrent(m_options_stack->currentWidget());
}

void QZYNPreferencesDialog::setToDefault()
{
    if (QApplication::keyboardModifiers() & Qt::ShiftModifier) {
        uSet.clear();
        settingsIO(QZYNSettings::Read);
    } else {
        setPageToDefault(m_options_stack->currentWidget());
    }
}

void QZYNPreferencesDialog::updateOptions()
{
    updateOptionsPage();
    updateOptionsTitle();
}

void QZYNPreferencesDialog::updateOptionsPage()
{
    QWidget *page = m_pages.value(m_options_tree->currentItem(), m_empty_page);
    if (!page)
        page = m_pages.value(nullptr);
    if (page)
        m_options_stack->setCurrentWidget(page);
}

void QZYNPreferencesDialog::updateOptionsTitle()
{
    QTreeWidgetItem *item = m_options_tree->currentItem();
    m_options_title_label->setText(item ? item->text(0) : tr("no options page selected"));
    setWindowTitle(QCoreApplication::applicationName() + " " + tr("Preferences") + " - "
                   + m_options_title_label->text());
}

void QZYNPreferencesDialog::helpPreferences()
{
    if (QZYNApplication *app = QZYNApplication::instance())
        app->helpIdentifier("kytpreferences");
}
