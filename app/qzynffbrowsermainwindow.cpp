/*
 * Builds the browser's main window with its actions and menus, and turns commands into calls on
 * the browsing area. File commands and moves between files go straight to the browser widget,
 * while editing, import, export and printing go through the QZYNffBrowser object; both are tested
 * for null because they are gone during destruction. enableDisableActions() works out the usable
 * actions from the focus editor, its file and selection, and the clip ring. Quitting and closing
 * both ask prepareForQuit() first and store the geometry that the next window reads back.
 */
#include "qzynffbrowsermainwindow.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QUrl>

#include "qzynapplication.h"
#include "qzynclipboard.h"
#include "qzynffbrowser.h"
#include "qzynffbrowserwidget.h"
#include "qzynffdisplay.h"
#include "qzynffeditor.h"
#include "qzynfffile.h"
#include "qzynffotf.h"
#include "qzynffwidget.h"
#include "qzynshortcuts.h"
#include "qzynsettings.h"
#include "qzynvalidator.h"

// Read by the constructor and written by fileQuit() and closeEvent(); with a different key,
// geometry stored earlier would no longer be found.
static const char *const GeometryKey = "/browser/geometry";

QZYNffBrowserMainWindow::QZYNffBrowserMainWindow()
    : QMainWindow(nullptr, Qt::WindowFlags())
{
    // The computed geometry comes first as the default; a stored one, if there is any, then
    // replaces it.
    setProperWindowGeometry();
    if (uSet.contains(GeometryKey))
        uSet.windowGeometry(GeometryKey, *this, QZYNSettings::Read);
    setEditTitle(QString());
    setAcceptDrops(true);

    // Each action has the window as its parent and is deleted with it. Shortcuts and connections
    // follow later, once all actions exist.
    auto action = [this](const QString &text) { return new QAction(text, this); };
    m_new = action(tr("&New..."));
    m_open = action(tr("&Open..."));
    m_close = action(tr("&Close"));
    m_closeAll = action(tr("Clos&e All"));
    m_save = action(tr("&Save"));
    m_saveAs = action(tr("Save &As..."));
    m_saveAll = action(tr("Save A&ll"));
    m_import = action(tr("&Import..."));
    m_export = action(tr("E&xport..."));
    m_print = action(tr("&Print..."));
    m_preferences = action(tr("Pre&ferences"));
    m_messages = action(tr("&Messages"));
    m_clipboard = action(tr("Clipboar&d"));
    m_quit = action(tr("&Quit"));
    // No file is open yet, so actions that need one start disabled; enableDisableActions() turns
    // them on.
    for (QAction *a : {m_close, m_closeAll, m_save, m_saveAs, m_saveAll, m_import, m_export, m_print})
        a->setEnabled(false);

    m_cut = action(tr("C&ut"));
    m_copy = action(tr("Co&py"));
    m_paste = action(tr("Pas&te"));
    m_grow = action(tr("&Grow"));
    m_sort = action(tr("Sort"));
    m_fixup = action(tr("Fixup"));
    for (QAction *a : {m_cut, m_copy, m_paste, m_grow})
        a->setEnabled(false);

    m_nested = action(tr("&Nested Tables"));
    m_dump = action(tr("&Text Dump"));
    m_hex = action(tr("&hex"));
    m_dec = action(tr("&dec"));
    m_best = action(tr("best &fitting"));
    m_above = action(tr("Next File Above"));
    m_below = action(tr("Next File Below"));
    m_typeGroup = new QActionGroup(this);
    m_typeGroup->setExclusive(true);
    for (QAction *a : {m_nested, m_dump}) {
        a->setCheckable(true);
        m_typeGroup->addAction(a);
    }
    // Has to agree with the edit type 2 given to the browser below. Checking an action in code
    // does not send the group's triggered signal, so viewAction() is not run by this.
    m_nested->setChecked(true);
    m_numberGroup = new QActionGroup(this);
    m_numberGroup->setExclusive(true);
    for (QAction *a : {m_hex, m_dec, m_best}) {
        a->setCheckable(true);
        m_numberGroup->addAction(a);
    }
    // Best fitting stands for number mode 0, the one numbAction() falls back to.
    m_best->setChecked(true);

    m_about = action(tr("About..."));
    // Must follow the creation of the actions, since the shortcut table takes their pointers.
    updateShortcuts();

    QMenu *file = menuBar()->addMenu(tr("&File"));
    file->addAction(m_new);
    file->addAction(m_open);
    file->addSeparator();
    file->addAction(m_close);
    file->addAction(m_closeAll);
    file->addSeparator();
    file->addAction(m_save);
    file->addAction(m_saveAs);
    file->addAction(m_saveAll);
    file->addSeparator();
    file->addAction(m_import);
    file->addAction(m_export);
    file->addSeparator();
    file->addAction(m_print);
    file->addSeparator();
    file->addAction(m_preferences);
    file->addAction(m_messages);
    file->addAction(m_clipboard);
    file->addSeparator();
    file->addAction(m_quit);

    // The clipboard window finds this menu by its title in the context "FN".
    QMenu *edit = menuBar()->addMenu(QCoreApplication::translate("FN", "&Edit"));
    edit->addAction(m_cut);
    edit->addAction(m_copy);
    edit->addAction(m_paste);
    edit->addAction(m_grow);
    edit->addSeparator();
    edit->addAction(m_sort);
    edit->addAction(m_fixup);
    edit->addSeparator();

    QMenu *view = menuBar()->addMenu(tr("&View"));
    view->addAction(m_nested);
    view->addAction(m_dump);
    view->addSeparator();
    view->addAction(m_hex);
    view->addAction(m_dec);
    view->addAction(m_best);
    view->addSeparator();
    view->addAction(m_above);
    view->addAction(m_below);

    QMenu *help = menuBar()->addMenu(tr("&Help"));
    help->addAction(m_about);
    m_helpMenu = help->menuAction();

    QWidget *central = new QWidget();
    // A layout made with a widget as parent installs itself there and belongs to it, so no pointer
    // is kept.
    new QHBoxLayout(central);
    setCentralWidget(central);

    // Made without a parent, so the window's destructor has to delete it.
    m_browser = new QZYNffBrowser(nullptr, nullptr, nullptr, "browser");
    // The same numbers as in viewAction(): 2 for nested tables, 3 for the text dump.
    m_browser->setEditType(2);
    m_browser->placeInWindow(this, 1);
    m_browser->show();

    QZYNApplication *app = QZYNApplication::instance();
    if (app)
        app->openLog(statusBar());

    connect(m_new, SIGNAL(triggered(bool)), this, SLOT(fileNew()));
    connect(m_open, SIGNAL(triggered(bool)), this, SLOT(fileOpen()));
    connect(m_close, SIGNAL(triggered(bool)), this, SLOT(fileClose()));
    connect(m_closeAll, SIGNAL(triggered(bool)), this, SLOT(fileCloseAll()));
    connect(m_save, SIGNAL(triggered(bool)), this, SLOT(fileSave()));
    connect(m_saveAs, SIGNAL(triggered(bool)), this, SLOT(fileSaveAs()));
    connect(m_saveAll, SIGNAL(triggered(bool)), this, SLOT(fileSaveAll()));
    connect(m_import, SIGNAL(triggered(bool)), this, SLOT(fileImport()));
    connect(m_export, SIGNAL(triggered(bool)), this, SLOT(fileExport()));
    connect(m_print, SIGNAL(triggered(bool)), this, SLOT(filePrint()));
    // These four actions are answered by the application, not the window; without an application
    // object they stay unconnected.
    if (app) {
        connect(m_preferences, SIGNAL(triggered(bool)), app, SLOT(doPreferencesDialog()));
        connect(m_messages, SIGNAL(triggered(bool)), app, SLOT(showMessenger()));
        connect(m_clipboard, SIGNAL(triggered(bool)), app, SLOT(doClipboardDialog()));
        connect(m_about, SIGNAL(triggered(bool)), app, SLOT(showAboutMessage()));
    }
    connect(m_quit, SIGNAL(triggered(bool)), this, SLOT(fileQuit()));
    connect(m_cut, SIGNAL(triggered(bool)), this, SLOT(editCut()));
    connect(m_copy, SIGNAL(triggered(bool)), this, SLOT(editCopy()));
    connect(m_paste, SIGNAL(triggered(bool)), this, SLOT(editPaste()));
    connect(m_grow, SIGNAL(triggered(bool)), this, SLOT(editGrow()));
    connect(m_sort, SIGNAL(triggered(bool)), this, SLOT(editSort()));
    connect(m_fixup, SIGNAL(triggered(bool)), this, SLOT(editFixup()));
    // The groups are connected instead of their actions, so one slot serves each group and gets
    // the triggered action as its argument.
    connect(m_typeGroup, SIGNAL(triggered(QAction*)), this, SLOT(viewAction(QAction*)));
    connect(m_numberGroup, SIGNAL(triggered(QAction*)), this, SLOT(numbAction(QAction*)));
    connect(m_above, SIGNAL(triggered(bool)), this, SLOT(viewAbove()));
    connect(m_below, SIGNAL(triggered(bool)), this, SLOT(viewBelow()));
    connect(m_browser, SIGNAL(editTitleChanged(QString)), this, SLOT(setEditTitle(QString)));
    // A change of the shortcut preferences reaches the menus of an open window at once.
    connect(&uShortcuts, SIGNAL(prefsChanged()), this, SLOT(updateShortcuts()));
    QZYNDisplay::installCloseWindowShortcut(this);
}

QZYNffBrowserMainWindow::~QZYNffBrowserMainWindow()
{
    // The status bar is a child of this window, so the application's log must let go of it before
    // it is destroyed.
    if (QZYNApplication *app = QZYNApplication::instance())
        app->closeLog(statusBar());
    // The browser lives outside the Qt tree; its widget belongs to the
    // central widget and goes first.
    QZYNffBrowser *b = m_browser;
    // Cleared before the deletes, so browserWidget() and the command slots find null if they are
    // called during the teardown.
    m_browser = nullptr;
    delete centralWidget();
    delete b;
}

QZYNffBrowserWidget *QZYNffBrowserMainWindow::browserWidget() const
{
    return m_browser ? m_browser->browserWidget() : nullptr;
}

// ---------------------------------------------------------------- files

void QZYNffBrowserMainWindow::fileOpenPath(const QString &filepath)
{
    if (QZYNffBrowserWidget *w = browserWidget())
        w->openPath(filepath);
}

QList<QZYNffFile *> QZYNffBrowserMainWindow::fileNodes()
{
    QZYNffBrowserWidget *w = browserWidget();
    return w ? w->fileNodes() : QList<QZYNffFile *>();
}

QZYNffFile *QZYNffBrowserMainWindow::activeFileFormat()
{
    // The focus editor is shared by the whole process, so the file returned need not be the one
    // selected in the browsing area.
    return QZYNffEditor::focusEditor ? QZYNffEditor::focusEditor->owner() : nullptr;
}

void QZYNffBrowserMainWindow::writeDisplaySettings()
{
    // findChildren() searches all levels below the window, so displays nested deep inside editors
    // are written too.
    for (QZYNffDisplay *d : findChildren<QZYNffDisplay *>())
        d->settingsIO(QZYNSettings::Write);
}

// ---------------------------------------------------------------- geometry

QRect QZYNffBrowserMainWindow::properWindowGeometry(const QRect &available, int h)
{
    // Margins used when the title bar height is not known. Otherwise they are multiples of it: a
    // height of 20 gives 40 at the left, right and bottom and 60 at the top.
    int l = 32, t = 48, r = 32, b = 32;
    if (h > 0) {
        l = 2 * h;
        t = 3 * h;
        r = 2 * h;
        b = 2 * h;
    }
    int x1 = available.left() + l, y1 = available.top() + t;
    int x2 = available.right() - r, y2 = available.bottom() - b;
    // Limits the width to about 1024 and centres the rest. For a 1920 by 1080 area at the origin
    // and h = 20, x runs from 40 to 1879; the excess of 816 is split, giving 448 to 1471. Both
    // halves round toward zero, so an odd excess leaves the window one pixel wider.
    if (x2 - x1 > 1023) {
        const int d = x2 - x1;
        x1 = x1 + ((d - 1023) >> 1);
        x2 = x2 + (1023 - d) / 2;
    }
    // The same for the height, about 768. In that example y runs from 60 to 1039; the excess of
    // 212 is split, giving 166 to 933.
    if (y2 - y1 > 767) {
        const int d = y2 - y1;
        y1 = y1 + ((d - 767) >> 1);
        y2 = y2 + (767 - d) / 2;
    }
    // Both corners belong to the rectangle, so its width is x2 - x1 + 1; a difference of 1023
    // means 1024 pixels.
    return QRect(QPoint(x1, y1), QPoint(x2, y2));
}

void QZYNffBrowserMainWindow::setProperWindowGeometry()
{
    const int h = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
    const QScreen *screen = QGuiApplication::primaryScreen();
    // Without a screen a 1024 by 768 area stands in, so the computation still has a rectangle to
    // start from.
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    setGeometry(properWindowGeometry(available, h));
}

void QZYNffBrowserMainWindow::setEditTitle(QString title)
{
    setWindowTitle(QCoreApplication::applicationName() + ":" + title);
}

// ---------------------------------------------------------------- commands

void QZYNffBrowserMainWindow::fileNew()
{
    if (QZYNffBrowserWidget *w = browserWidget())
        w->newFile();
}

void QZYNffBrowserMainWindow::fileOpen()
{
    if (QZYNffBrowserWidget *w = browserWidget())
        w->open();
}

void QZYNffBrowserMainWindow::fileSave()
{
    if (QZYNffBrowserWidget *w = browserWidget())
        w->save();
}

void QZYNffBrowserMainWindow::fileSaveAs()
{
    if (QZYNffBrowserWidget *w = browserWidget())
        w->saveAs();
}

void QZYNffBrowserMainWindow::fileSaveAll()
{
    if (QZYNffBrowserWidget *w = browserWidget())
        w->saveAll();
}

void QZYNffBrowserMainWindow::fileClose()
{
    if (QZYNffBrowserWidget *w = browserWidget())
        w->closeFile();
}

void QZYNffBrowserMainWindow::fileCloseAll()
{
    if (QZYNffBrowserWidget *w = browserWidget())
        w->closeAll();
}

void QZYNffBrowserMainWindow::fileImport()
{
    if (m_browser)
        m_browser->importFile();
}

void QZYNffBrowserMainWindow::fileExport()
{
    if (m_browser)
        m_browser->exportFile();
}

void QZYNffBrowserMainWindow::filePrint()
{
    if (m_browser)
        m_browser->print();
}

void QZYNffBrowserMainWindow::fileQuit()
{
    QZYNffBrowserWidget *w = browserWidget();
    // A refusal leaves the program running and stores nothing. Without a browser widget there is
    // nothing to ask, and the quit goes ahead.
    if (w && !w->prepareForQuit())
        return;
    uSet.windowGeometry(GeometryKey, *this, QZYNSettings::Write);
    QCoreApplication::quit();
}

void QZYNffBrowserMainWindow::editCut()
{
    if (m_browser)
        m_browser->cut();
}

void QZYNffBrowserMainWindow::editCopy()
{
    if (m_browser)
        m_browser->copy();
}

void QZYNffBrowserMainWindow::editPaste()
{
    if (m_browser)
        m_browser->paste();
}

void QZYNffBrowserMainWindow::editGrow()
{
    // Grow is the editor's create() command; canGrow() decides in enableDisableActions() whether
    // it is offered.
    if (m_browser)
        m_browser->create();
}

void QZYNffBrowserMainWindow::editSort()
{
    // Sort and Fixup are the same command at different levels: 3 here, 5 in editFixup().
    if (m_browser)
        m_browser->fixup(3);
}

void QZYNffBrowserMainWindow::editFixup()
{
    if (m_browser)
        m_browser->fixup(5);
}

void QZYNffBrowserMainWindow::viewAction(QAction *a)
{
    if (!m_browser)
        return;
    if (a == m_dump)
        m_browser->setEditType(3);
    else if (a == m_nested)
        m_browser->setEditType(2);
}

void QZYNffBrowserMainWindow::viewBack()
{
    if (QZYNffBrowserWidget *w = browserWidget())
        w->selectParent();
}

void QZYNffBrowserMainWindow::viewAbove()
{
    if (QZYNffBrowserWidget *w = browserWidget())
        w->selectNeighbor(false);
}

void QZYNffBrowserMainWindow::viewBelow()
{
    if (QZYNffBrowserWidget *w = browserWidget())
        w->selectNeighbor(true);
}

void QZYNffBrowserMainWindow::numbAction(QAction *a)
{
    // A reference to the static mode, so the assignments below take effect for the whole process.
    // The old value is kept to tell whether anything changed.
    int &mode = QZYNValidator::NumMode;
    const int old = mode;
    // Choosing the mode in force again switches it off. With mode 1, decimal fails this test and
    // is not hexadecimal, so the last branch gives 0; with mode 2, hexadecimal goes back to 0 as
    // well.
    if (a == m_dec && mode != 1)
        mode = 1;
    else if (a == m_hex)
        mode = mode == 2 ? 0 : 2;
    else
        mode = 0;
    // Back in mode 0 the group shows the mode that is in force.
    if (mode == 0 && !m_best->isChecked())
        m_best->setChecked(true);
    // Choosing best fitting while mode 0 is in force ends here, without refreshing the editors.
    if (mode == old)
        return;
    // Set before the refresh, so that code run by makeWidget() already sees both the new mode and
    // the mark that it changed.
    QZYNValidator::bNumModeChanged = true;
    if (m_browser)
        m_browser->makeWidget();
    QZYNffWidget::showNumberMode();
}

void QZYNffBrowserMainWindow::enableDisableActions()
{
    const QList<QZYNffFile *> files = fileNodes();
    // There may be no focus editor, and an editor may have no file; the file and selection then
    // stay empty and the actions that depend on them are disabled.
    QZYNffEditor *e = QZYNffEditor::focusEditor;
    QZYNffFile *f = e ? e->owner() : nullptr;
    const QZYNffSelection s = e ? e->selection() : QZYNffSelection();
    m_close->setEnabled(f);
    m_saveAs->setEnabled(f);
    m_save->setEnabled(f && f->changed());
    // Save All saves every changed file, the one in focus among them.
    bool changed = false;
    for (QZYNffFile *g : files)
        changed = changed || g->changed();
    m_saveAll->setEnabled(changed);
    // With a single open file Close does the same, so this needs at least two.
    m_closeAll->setEnabled(files.size() > 1);

    bool copy = false, cut = false, paste = false, grow = false, port = false;
    QZYNApplication *app = QZYNApplication::instance();
    // The size is tested before current() is taken. With no file, an empty selection path or an
    // empty clip ring, all five flags stay false, so copy, cut, paste, grow and import are
    // disabled.
    if (f && !s.path.isEmpty() && app && app->clipRing().size() > 0) {
        const QZYNClipboard *k = &app->clipRing().current();
        if (QZYNffNode *n = f->findNode(s.path.constData(), 3)) {
            copy = n->canCopy(k, s);
            // Cutting is a copy followed by a removal, so the node must allow both.
            cut = copy && n->canRemove(k, s);
            paste = n->canPaste(k, s);
            grow = n->canGrow(s);
            port = true;
        } else {
            // The path names something the file does not hold yet. Its parent can then only be
            // asked whether it could grow that item; there is nothing to copy, cut, paste over or
            // import into.
            const QZYNffPath parent = QZYNff::parentPathP(s.path.constData(), true);
            QZYNffNode *p = f->findNode(parent.constData(), 3);
            grow = p && p->canGrow(s);
        }
    }
    m_copy->setEnabled(copy);
    m_cut->setEnabled(cut);
    m_paste->setEnabled(paste);
    m_grow->setEnabled(grow);
    m_import->setEnabled(port);
    // The export writes the font of the focus editor's file.
    m_export->setEnabled(f && QZYNffOTF::OTFNode(f));
    m_print->setEnabled(e && e->canPrint());
    // These do not depend on a file, a selection or the clipboard.
    for (QAction *a : {m_new, m_open, m_quit, m_sort, m_fixup})
        a->setEnabled(true);
}

void QZYNffBrowserMainWindow::updateShortcuts()
{
    // Pairs each action with its slot in the shortcut settings. It is walked at construction and
    // after each change of preferences. Nested tables, Sort, Fixup and About have no entry and so
    // get no shortcut here.
    const struct
    {
        QAction *a;
        int slot;
    } table[] = {
        {m_new, QZYNShortcut::FileNew}, {m_open, QZYNShortcut::FileOpen}, {m_close, QZYNShortcut::FileClose},
        {m_closeAll, QZYNShortcut::FileCloseAll}, {m_save, QZYNShortcut::FileSave},
        {m_saveAs, QZYNShortcut::FileSaveAs}, {m_saveAll, QZYNShortcut::FileSaveAll},
        {m_import, QZYNShortcut::Import}, {m_export, QZYNShortcut::Export}, {m_print, QZYNShortcut::Print},
        {m_preferences, QZYNShortcut::AppPrefs}, {m_messages, QZYNShortcut::AppLog},
        {m_clipboard, QZYNShortcut::AppClip}, {m_quit, QZYNShortcut::AppQuit}, {m_cut, QZYNShortcut::Cut},
        {m_copy, QZYNShortcut::Copy}, {m_paste, QZYNShortcut::Paste}, {m_grow, QZYNShortcut::Grow},
        {m_dump, QZYNShortcut::BrowserViewDump}, {m_hex, QZYNShortcut::NumberHex}, {m_dec, QZYNShortcut::NumberDec},
        {m_best, QZYNShortcut::NumberFit}, {m_above, QZYNShortcut::Above}, {m_below, QZYNShortcut::Below}};
    for (const auto &t : table)
        uShortcuts.updateAS(t.a, t.slot);
}

// ---------------------------------------------------------------- events

void QZYNffBrowserMainWindow::closeEvent(QCloseEvent *event)
{
    QZYNffBrowserWidget *w = browserWidget();
    // Unlike fileQuit(), this also requires the browser object: without it the close is ignored.
    // prepareForQuit() can refuse, and the window then stays open with its stored geometry
    // untouched.
    if (m_browser && (!w || w->prepareForQuit())) {
        event->accept();
        uSet.windowGeometry(GeometryKey, *this, QZYNSettings::Write);
    } else {
        event->ignore();
    }
}

void QZYNffBrowserMainWindow::dragEnterEvent(QDragEnterEvent *event)
{
    QZYNApplication *app = QZYNApplication::instance();
    if (!app || !event->mimeData())
        return;
    // One acceptable file is enough to take the whole drag, since dropEvent() tests each file
    // again. A URL that is not a local file gives an empty path.
    for (const QUrl &u : event->mimeData()->urls())
        if (app->isValidOpenFile(u.toLocalFile())) {
            event->acceptProposedAction();
            return;
        }
}

void QZYNffBrowserMainWindow::dropEvent(QDropEvent *event)
{
    QZYNApplication *app = QZYNApplication::instance();
    if (!app || !event->mimeData())
        return;
    for (const QUrl &u : event->mimeData()->urls()) {
        const QString path = u.toLocalFile();
        // In a mixed drop the valid files are opened in the order given and the others are passed
        // over.
        if (app->isValidOpenFile(path))
            fileOpenPath(path);
    }
    event->acceptProposedAction();
}

void QZYNffBrowserMainWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::ActivationChange) {
        // On activation the keyboard focus goes back to the widget of the focus editor, so typing
        // continues where it stopped. On deactivation the display settings are written. The base
        // class gets the event in either case.
        if (isActiveWindow()) {
            QZYNffEditor *e = QZYNffEditor::focusEditor;
            if (e && e->widget())
                e->widget()->setFocus(Qt::OtherFocusReason);
        } else {
            writeDisplaySettings();
        }
    }
    QMainWindow::changeEvent(event);
}
