// The preferences dialog: a tree of option pages (file options, the glyph
// editor's user interface and glyph display pages, shortcuts) beside the
// page of the selected item. Apply and OK store every page and announce the
// change; derived dialogs add pages through the four virtual operations.
#pragma once
#include <QDialog>
#include <QMap>

#include "qzynsettings.h"
#include "ui_qzynfilesettingssetup.h"
#include "ui_qzynpreferencesdialog.h"

class QTreeWidgetItem;
class QZYNGlyphEditorUiSettingsSetup;
class QZYNCharSettingsSetup;
class QZYNShortcutSetup;

class QZYNFileSettingsSetup : public QWidget, public Ui::QZYNFileSettingsSetup
{
public:
    explicit QZYNFileSettingsSetup(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags())
        : QWidget(parent, flags)
    {
        setupUi(this);
    }
};

class QZYNPreferencesDialog : public QDialog, public Ui::QZYNPreferencesDialog
{
    Q_OBJECT
public:
    explicit QZYNPreferencesDialog(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    // Builds the pages, reads them from the store and shows the selected one.
    void init();

    virtual void setupOptionsUi();
    virtual void setPageToCurrent(const QWidget *page);
    virtual void setPageToDefault(const QWidget *page);
    virtual void settingsIO(QZYNSettings::IOMode mode);

    QTreeWidgetItem *glyphEditorItem() const { return m_gedt_item; }
    QZYNFileSettingsSetup *filePage() const { return m_file_page; }
    QZYNGlyphEditorUiSettingsSetup *uiPage() const { return m_ui_page; }
    QZYNCharSettingsSetup *foregroundPage() const { return m_frg_page; }
    QZYNCharSettingsSetup *backgroundPage() const { return m_bkg_page; }
    QZYNShortcutSetup *shortcutsPage() const { return m_shortcuts_page; }
    QWidget *emptyPage() const { return m_empty_page; }

signals:
    void prefsChanged();

public slots:
    void applySettings();
    void updateOptions();
    void setToCurrent();
    void setToDefault();
    void helpPreferences();

protected:
    // Adds a page to the stack and maps a tree item to it.
    void addPage(QTreeWidgetItem *item, QWidget *page);
    void updateOptionsPage();
    void updateOptionsTitle();

    QMap<QTreeWidgetItem *, QWidget *> m_pages;
    QTreeWidgetItem *m_file_item = nullptr;
    QTreeWidgetItem *m_gedt_item = nullptr;
    QTreeWidgetItem *m_shortcuts_item = nullptr;

private:
    QZYNGlyphEditorUiSettingsSetup *m_ui_page = nullptr;
    QZYNCharSettingsSetup *m_frg_page = nullptr;
    QZYNCharSettingsSetup *m_bkg_page = nullptr;
    QZYNFileSettingsSetup *m_file_page = nullptr;
    QZYNShortcutSetup *m_shortcuts_page = nullptr;
    QWidget *m_empty_page = nullptr;
};
