// The browser main window: the browser with its file selectors and editor
// in the centre, the File, Edit, View and Help menus with their enabling
// and shortcuts, the status bar as a log output, drops of font files, the
// stored geometry, the number display mode and the program's shut-down.
#pragma once
#include <QList>
#include <QMainWindow>
#include <QRect>

class QAction;
class QActionGroup;
class QMenu;
class QZYNffBrowser;
class QZYNffBrowserWidget;
class QZYNffFile;

class QZYNffBrowserMainWindow : public QMainWindow
{
    Q_OBJECT
public:
    QZYNffBrowserMainWindow();
    ~QZYNffBrowserMainWindow() override;

    void fileOpenPath(const QString &filepath);
    QList<QZYNffFile *> fileNodes();
    QZYNffFile *activeFileFormat();
    void writeDisplaySettings();
    void setProperWindowGeometry();
    // The default geometry inside an available rectangle for a title bar
    // height (0 or less: fixed insets).
    static QRect properWindowGeometry(const QRect &available, int titleBarHeight);

    QZYNffBrowser *browser() const { return m_browser; }
    QZYNffBrowserWidget *browserWidget() const;
    QAction *openAction() const { return m_open; }

    QAction *m_new = nullptr, *m_open = nullptr, *m_close = nullptr, *m_closeAll = nullptr, *m_save = nullptr,
            *m_saveAs = nullptr, *m_saveAll = nullptr, *m_import = nullptr, *m_export = nullptr, *m_print = nullptr,
            *m_preferences = nullptr, *m_messages = nullptr, *m_clipboard = nullptr, *m_quit = nullptr;
    QAction *m_cut = nullptr, *m_copy = nullptr, *m_paste = nullptr, *m_grow = nullptr, *m_sort = nullptr,
            *m_fixup = nullptr;
    QAction *m_nested = nullptr, *m_dump = nullptr;
    QAction *m_hex = nullptr, *m_dec = nullptr, *m_best = nullptr;
    QAction *m_above = nullptr, *m_below = nullptr;
    QAction *m_helpMenu = nullptr;
    QAction *m_about = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void changeEvent(QEvent *event) override;

public slots:
    void setEditTitle(QString title);
    void fileNew();
    void fileOpen();
    void fileSave();
    void fileSaveAs();
    void fileSaveAll();
    void fileClose();
    void fileCloseAll();
    void fileImport();
    void fileExport();
    void filePrint();
    void fileQuit();
    void editCut();
    void editCopy();
    void editPaste();
    void editGrow();
    void editSort();
    void editFixup();
    void viewAction(QAction *a);
    void viewBack();
    void viewAbove();
    void viewBelow();
    void numbAction(QAction *a);
    void enableDisableActions();
    void updateShortcuts();

private:
    QZYNffBrowser *m_browser = nullptr;
    QActionGroup *m_typeGroup = nullptr;
    QActionGroup *m_numberGroup = nullptr;
};
