/*
 * Holds the open files of a browser in a splitter, with one tree selector per file on the left and
 * the current editor on the right. No separate list of files is kept: lookups walk the child
 * editors and ask each for its owner() or node(). Choosing a node in a tree emits selectNode,
 * which leads to createEditor() or, for the root, to createTool(); both replace m_current and then
 * move the tree's selection to match. File and edit commands act on the shared
 * QZYNffEditor::focusEditor, while navigation and printing act on m_current. Wherever a file is
 * closed, its editors are deleted before the file itself.
 */
#include "qzynffbrowserwidget.h"

#include <QApplication>
#include <cstring>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPointer>
#include <QSplitter>
#include <QVBoxLayout>

#include "qzynapplication.h"
#include "qzynffcharactermainwindow.h"
#include "qzynmessenger.h"
#include "qzynffbrowserapplication.h"
#include "qzynffbrowsermainwindow.h"
#include "qzynffdisplay.h"
#include "qzynffdrawwindow.h"
#include "qzynfffile.h"
#include "qzynffwidget.h"
#include "qzynffxnode.h"
#include "qzynmodal.h"

// Two names denote the same file when they lead to the same file: links
// are resolved for files that exist.
static QString samePathKey(const QString &path)
{
    const QFileInfo fi(path);
    // canonicalFilePath() is empty for a file that does not exist, such as a new name typed for
    // Save As. The absolute path is the key then, so a relative and an absolute spelling still
    // compare equal.
    const QString canonical = fi.canonicalFilePath();
    return canonical.isEmpty() ? fi.absoluteFilePath() : canonical;
}

// Can be null, for instance when the application object goes away before this widget, so callers
// test the result before using it.
static QZYNffBrowserApplication *browserApp()
{
    return QZYNffBrowserApplication::instance();
}

QZYNffBrowserWidget::QZYNffBrowserWidget(QZYNffEditor *browser, const char *name)
    : QWidget(nullptr, Qt::WindowFlags()), m_browser(browser)
{
    setObjectName(QString::fromLatin1(name ? name : ""));
    QHBoxLayout *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    QPalette p = palette();
    p.setBrush(QPalette::Disabled, QPalette::Text, QBrush(Qt::darkGray));
    setPalette(p);
    auto pane = []() {
        QWidget *w = new QWidget();
        QVBoxLayout *l = new QVBoxLayout(w);
        l->setAlignment(Qt::AlignTop);
        l->setContentsMargins(2, 2, 2, 2);
        l->setSpacing(2);
        return w;
    };
    m_selectorBox = pane();
    m_editorBox = pane();
    QSplitter *splitter = new QSplitter(Qt::Horizontal);
    // Neither pane can be dragged down to nothing. The stretch factors below share out extra width
    // one to three: of 400 more pixels the trees get about 100 and the editor about 300.
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(m_selectorBox);
    splitter->addWidget(m_editorBox);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 3);
    layout->addWidget(splitter);
    // Signal to signal: the application emits its own fileNodesChanged whenever this widget does,
    // so listeners can connect to the application alone.
    if (browser && browserApp())
        connect(this, SIGNAL(fileNodesChanged()), browserApp(), SIGNAL(fileNodesChanged()));
}

QZYNffBrowserWidget::~QZYNffBrowserWidget()
{
    // The editors are children of this widget; the one in focus must not
    // outlive it as the focus editor. The files still open (the program
    // ends without Quit, or its application object goes away first) belong
    // to the browser: they go after their editors, without asking.
    QList<QZYNffFile *> files;
    const QList<QPointer<QZYNffEditor>> editors = editorsKept(nullptr);
    for (const QPointer<QZYNffEditor> &e : editors) {
        // Several editors can share one file (its tree, the current editor, cloned windows). Each
        // file is noted once, because qDeleteAll() below would otherwise delete it twice.
        if (e && e->owner() && !files.contains(e->owner()))
            files.append(e->owner());
    }
    for (QZYNffEditor *e : findChildren<QZYNffEditor *>())
        if (QZYNffEditor::focusEditor == e)
            QZYNffEditor::focusEditor = nullptr;
    m_current = nullptr;
    // Deleting one editor may take others with it; their guarded pointers are null by then, and
    // deleting null does nothing.
    for (const QPointer<QZYNffEditor> &e : editors)
        delete e.data();
    qDeleteAll(files);
}

// ---------------------------------------------------------------- lookups

// The editors as guarded pointers, for loops whose steps may ask for the
// editors again (editors() refills the one list it returns: a save
// announces the file's state, and the enabling of the window's actions
// lists the open files) or delete an editor.
QList<QPointer<QZYNffEditor>> QZYNffBrowserWidget::editorsKept(const char *name)
{
    QList<QPointer<QZYNffEditor>> kept;
    for (QZYNffEditor *e : editors(name))
        kept.append(e);
    return kept;
}

// A null name takes every editor below this widget; otherwise the object name must match
// "BrowserSelector", "BrowserEditor" or "DockEditor", the names given where the editors are made.
// The reference points to a member that the next call clears, so a caller that needs the list for
// longer must copy it.
QList<QZYNffEditor *> &QZYNffBrowserWidget::editors(const char *name)
{
    m_editors.clear();
    for (QZYNffEditor *e : findChildren<QZYNffEditor *>())
        if (!name || e->objectName() == QLatin1String(name))
            m_editors.append(e);
    return m_editors;
}

// The order of this list is the order of the selectors among the children, and selectNeighbor()
// takes it as the order of the files.
QList<QZYNffFile *> QZYNffBrowserWidget::fileNodes()
{
    QList<QZYNffFile *> files;
    for (QZYNffEditor *e : editors("BrowserSelector"))
        if (QZYNffFile *f = qobject_cast<QZYNffFile *>(e->node()))
            files.append(f);
    return files;
}

// Searches editors of all kinds, so the result may be a tree, the current editor or a cloned
// window of that file. It answers whether the file is open and gives something to focus; use the
// overload below when the tree itself is needed.
QZYNffEditor *QZYNffBrowserWidget::findSelector(const QString &path)
{
    const QString key = samePathKey(path);
    for (QZYNffEditor *e : editors(nullptr))
        if (e->owner() && samePathKey(e->owner()->filePath()) == key)
            return e;
    return nullptr;
}

QZYNffEditor *QZYNffBrowserWidget::findSelector(QZYNffFile *file)
{
    // Without this test a null file would match a selector that has no owner.
    if (!file)
        return nullptr;
    for (QZYNffEditor *e : editors("BrowserSelector"))
        if (e->owner() == file)
            return e;
    return nullptr;
}

// ---------------------------------------------------------------- opening

void QZYNffBrowserWidget::openPath(QString filepath)
{
    // The call can end early at three points: the file is already open, the factory makes no node,
    // or the user declines a read-only file. The selector is created after these, so an early end
    // leaves no editor behind and the focus returns to the current one.
    const QString path = QFileInfo(filepath).absoluteFilePath();
    if (QZYNffEditor *e = findSelector(path)) {
        e->setFocus();
        QZYNApplication::uWarning(tr("[NOTE] File \"%1\" is already open.").arg(path), true);
        return;
    }
    QZYNffBrowserApplication *app = browserApp();
    QZYNffFile *file = app ? app->BrowserWidgetNewFileNode(path) : nullptr;
    if (!file) {
        if (m_current)
            m_current->setFocus();
        return;
    }
    // The bit with value 2 in access() stands for write permission, as in save() and saveAll():
    // access 1 brings up the question, access 3 does not, since 3 & 2 is 2. Files of format 8 are
    // opened without asking.
    if (file->format() != 8 && !(file->access() & 2)) {
        QZYNModal::Request r;
        r.kind = QZYNModal::Request::Warning;
        r.title = tr("File Open");
        r.text = tr("File \"%1\" is read only. Any changes will be discarded on close.").arg(file->filePath());
        r.buttons = QMessageBox::Ok | QMessageBox::Cancel;
        r.defaultButton = QMessageBox::Cancel;
        const QMessageBox::StandardButton answer = QZYNModal::ask(r).button;
        // NoButton, an answer without a choice, counts as a refusal. The node has no editor yet
        // and still belongs to this method, so it is deleted here.
        if (answer == QMessageBox::Cancel || answer == QMessageBox::NoButton) {
            QZYNApplication::uWarning(tr("[NOTE] Open file without write permission canceled by user."), true);
            delete file;
            if (m_current)
                m_current->setFocus();
            return;
        }
    }
    if (app)
        connect(file, SIGNAL(changedFlagChanged()), app, SLOT(enableDisableActions()));
    QZYNffDrawWindow *selector = new QZYNffDrawWindow(file, "/", this, "BrowserSelector");
    if (app)
        connect(selector, SIGNAL(selectNode(QZYNffFile*,const char*)), app, SLOT(enableDisableActions()));
    connect(selector, SIGNAL(selectNode(QZYNffFile*,const char*)), this,
            SLOT(createEditor(QZYNffFile*,const char*)));
    // A double click in the tree: the node shown gets a window of its own.
    connect(selector, SIGNAL(takeNode(QZYNffFile*,const char*)), this,
            SLOT(createOrCloneEditor(QZYNffFile*,const char*)));
    connect(selector, SIGNAL(editTitleChanged(QString)), this, SIGNAL(editCaptionChanged(const QString&)));
    // Trees are linked in both directions, so that choosing a node in one clears the selection in
    // the others. With two files open, a third adds four connections. The new selector is already
    // a child and so appears in the list, hence the test for itself.
    for (QZYNffEditor *other : editors("BrowserSelector")) {
        if (other == selector)
            continue;
        connect(selector, SIGNAL(selectNode(QZYNffFile*,const char*)), other, SLOT(setNoSelection()));
        connect(other, SIGNAL(selectNode(QZYNffFile*,const char*)), selector, SLOT(setNoSelection()));
    }
    selector->setEditType(1);
    selector->placeInWindow(m_selectorBox, 0);
    // Has to follow the connections above: the selectNode signal it causes is what makes
    // createEditor() fill the right pane with the tool for the root.
    selector->setNodeSelected("/");
    selector->setFocus();
    selector->show();
    // Comes last, so that a listener asking for fileNodes() already finds the new file.
    emit fileNodesChanged();
}

void QZYNffBrowserWidget::open()
{
    QZYNffBrowserApplication *app = browserApp();
    const QStringList names = app ? app->BrowserWidgetGetOpenFileNames() : QStringList();
    if (names.isEmpty()) {
        QZYNApplication::uWarning(tr("[NOTE] Open file canceled by user."), true);
        if (m_current)
            m_current->setFocus();
        return;
    }
    QZYNApplication *log = QZYNApplication::instance();
    for (const QString &name : names) {
        QZYNMessenger *m = log ? log->logWindow() : nullptr;
        // Marks the end of the log before opening. If it holds 500 characters now, mid(500) below
        // yields just what openPath() added for this file.
        const int before = m ? m->text().size() : 0;
        openPath(name);
        // A file the user chose that could not be opened: a box tells why,
        // with what the reader logged (the message window shows it too).
        if (m && !findSelector(QFileInfo(name).absoluteFilePath())) {
            const QString why = m->text().mid(before).trimmed();
            // With nothing logged there is no reason to show, and after the user's own cancel no
            // box is wanted; the loop goes on with the next name.
            if (why.isEmpty() || why.contains(QLatin1String("canceled by user")))
                continue;
            QZYNModal::Request r;
            r.kind = QZYNModal::Request::Warning;
            r.title = tr("File Open");
            r.text = why;
            QZYNModal::ask(r);
        }
    }
}

// An existing file under the chosen name is opened, never removed: the
// factory decides whether a node can be made for a missing one.
void QZYNffBrowserWidget::newFile()
{
    // The null argument says that no file is being saved, just a name asked for. Since the name
    // goes through openPath(), choosing a file that is already open simply gives it the focus.
    QZYNffBrowserApplication *app = browserApp();
    const QString name = app ? app->BrowserWidgetGetSaveFileName(nullptr) : QString();
    if (name.isEmpty()) {
        if (m_current)
            m_current->setFocus();
        return;
    }
    openPath(name);
}

// ---------------------------------------------------------------- saving

void QZYNffBrowserWidget::save()
{
    // The file comes from the editor in focus, so Save works alike from the tree, the current
    // editor or a cloned window. Without a focus editor or an owner nothing happens.
    QZYNffEditor *e = QZYNffEditor::focusEditor;
    QZYNffFile *file = e ? e->owner() : nullptr;
    if (!file)
        return;
    if (file->access() & 2) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // Written through a temporary file beside it; the changed flag goes
        // only when the file was written, and a failure comes in a box.
        if (file->childrenBuilt())
            QZYNffDisplay::saveFile(file, this);
        // Override cursors form a stack, so each one set needs its restore; an early return added
        // between the two would leave the wait cursor on.
        QApplication::restoreOverrideCursor();
        return;
    }
    const QString text = tr("File \"%1\" is read only, try Save As with a different file name.").arg(file->filePath());
    QZYNModal::Request r;
    r.kind = QZYNModal::Request::Warning;
    r.title = tr("File Save");
    r.text = text;
    r.buttons = QMessageBox::Ok;
    QZYNModal::ask(r);
    QZYNApplication::uWarning(tr("[NOTE] %1").arg(text), true);
}

void QZYNffBrowserWidget::saveAs()
{
    QZYNffEditor *e = QZYNffEditor::focusEditor;
    QZYNffFile *file = e ? e->owner() : nullptr;
    if (!file)
        return;
    QZYNffBrowserApplication *app = browserApp();
    const QString name = app ? app->BrowserWidgetGetSaveFileName(file) : QString();
    if (name.isEmpty())
        return;
    // Choosing the file's own name, even through a link, is a plain save and goes through save()
    // with its test for write permission. It also keeps the next check from refusing the file
    // because of its own editors.
    if (samePathKey(name) == samePathKey(file->filePath())) {
        save();
        return;
    }
    if (findSelector(name)) {
        QZYNModal::Request r;
        r.kind = QZYNModal::Request::Warning;
        r.title = tr("File Save As");
        r.text = tr("Refused to replace file \"%1\" which is currently open, please close this file first.").arg(name);
        r.buttons = QMessageBox::Ok;
        QZYNModal::ask(r);
        return;
    }
    QZYNffDisplay::saveFile(file, this, name);
    emit fileNodesChanged();
}

// Files without write access are skipped: their changes were promised to
// be discarded.
void QZYNffBrowserWidget::saveAll()
{
    // Going by selectors visits each file once, however many editors it has. The guarded copy is
    // needed because saving can refill the shared list during the loop.
    for (const QPointer<QZYNffEditor> &e : editorsKept("BrowserSelector")) {
        QZYNffFile *f = e ? qobject_cast<QZYNffFile *>(e->node()) : nullptr;
        if (f && f->changed() && f->childrenBuilt() && (f->access() & 2))
            QZYNffDisplay::saveFile(f, this);
    }
}

// ---------------------------------------------------------------- closing

void QZYNffBrowserWidget::closeFile()
{
    QZYNffEditor *e = QZYNffEditor::focusEditor;
    QZYNffFile *file = e ? e->owner() : nullptr;
    // Remembered so that the focus can be given back at the end if the close is refused.
    QWidget *focused = QApplication::focusWidget();
    if (focused)
        focused->clearFocus();
    // The request covers the whole file and may be refused; nothing has been deleted up to here,
    // so a refusal leaves the file and its editors as they were.
    if (file && QZYNffCharacterMainWindow::closeRequestAll(file, this)) {
        for (const QPointer<QZYNffEditor> &ed : editorsKept(nullptr)) {
            if (!ed || ed->owner() != file)
                continue;
            ed->clearFocus();
            if (ed == m_current)
                m_current = nullptr;
            // Deleted at once rather than with deleteLater(), because the file goes right after
            // the loop and no editor may be left pointing to it. Cloned windows are included,
            // since the list was taken without a name.
            delete ed.data();
        }
        delete file;
        QList<QZYNffEditor *> left = editors("BrowserSelector");
        if (left.isEmpty()) {
            emit editCaptionChanged(QString());
        } else {
            QZYNffEditor *first = left.first();
            first->setFocus();
            first->setNodeSelected("/");
            // The root may have been chosen already, which announces nothing:
            // the title names the file left instead of the closed one.
            if (first->widget())
                emit editCaptionChanged(first->editTitle());
        }
        emit fileNodesChanged();
        // Without a file left no selection announces the change.
        if (QZYNffBrowserApplication *app = browserApp())
            app->enableDisableActions();
        return;
    }
    if (e)
        e->updateFocus(true);
    // The editor's own widget is left to updateFocus(); a different widget that had the focus gets
    // it back here. This also runs when no file was in focus at all.
    if (focused && (!e || focused != e->widget()))
        focused->setFocus(Qt::OtherFocusReason);
}

void QZYNffBrowserWidget::closeAll()
{
    QZYNffEditor *p = QZYNffEditor::focusEditor;
    if (!p || p == m_browser)
        return;
    // Each closeFile() moves the focus to the first tree left, which is the next file to close.
    // With A and B open, closing A focuses B's tree, and closing B leaves no focus editor, which
    // ends the loop.
    while (p && p != m_browser) {
        closeFile();
        QZYNffEditor *q = QZYNffEditor::focusEditor;
        // An unchanged focus editor means that the close was refused. The old pointer p may refer
        // to a deleted editor by now, so it is compared but not followed.
        if (q == p) {
            QZYNffFile *file = q ? q->owner() : nullptr;
            if (file && QZYNffDisplay::saveRequestFailed())
                QZYNApplication::uWarning(
                    tr("[NOTE] Close all stopped: file \"%1\" could not be saved.").arg(file->filePath()), true);
            else
                QZYNApplication::uWarning(tr("[NOTE] Close all canceled by user."), true);
            return;
        }
        p = q;
    }
}

bool QZYNffBrowserWidget::prepareForQuit()
{
    closeAll();
    // A refused close leaves an editor of a file in focus, and the result is then false.
    return !QZYNffEditor::focusEditor || QZYNffEditor::focusEditor == m_browser;
}

void QZYNffBrowserWidget::importFile()
{
    QZYNffEditor *e = QZYNffEditor::focusEditor;
    // The condition folds both tests into one: without a focus editor app is null, so e is valid
    // inside.
    if (QZYNffBrowserApplication *app = e ? browserApp() : nullptr)
        app->BrowserWidgetImportFile(e->owner(), e->selection());
}

void QZYNffBrowserWidget::exportFile()
{
    QZYNffEditor *e = QZYNffEditor::focusEditor;
    if (QZYNffBrowserApplication *app = e ? browserApp() : nullptr)
        app->BrowserWidgetExportFile(e->owner(), e->selection());
}

// ---------------------------------------------------------------- editors

QZYNffEditor *QZYNffBrowserWidget::newEditor(QZYNffFile *pff, const char *path)
{
    // The common part of createEditor() and createTool(). It overwrites m_current, so
    // deleteEditor() has to run first or the previous editor would stay in the pane with nothing
    // pointing to it. Edit type and placement are left to the caller. Unlike a tree's, this
    // editor's selectNode is not connected to createEditor(): selecting inside it does not replace
    // it.
    QZYNffDrawWindow *e = new QZYNffDrawWindow(pff, path, this, "BrowserEditor");
    m_current = e;
    if (QZYNffBrowserApplication *app = browserApp())
        connect(e, SIGNAL(selectNode(QZYNffFile*,const char*)), app, SLOT(enableDisableActions()));
    connect(e, SIGNAL(takeNode(QZYNffFile*,const char*)), this, SLOT(createOrCloneEditor(QZYNffFile*,const char*)));
    connect(e, SIGNAL(editTitleChanged(QString)), this, SIGNAL(editCaptionChanged(const QString&)));
    return e;
}

void QZYNffBrowserWidget::createEditor(QZYNffFile *pff, const char *path)
{
    if (!path || std::strcmp(path, "/") == 0) {
        createTool(pff, path);
        return;
    }
    QZYNffEditor::Attributes a;
    // The attributes are read before the old editor goes and handed to its successor below, so
    // they carry over from node to node.
    if (m_current)
        m_current->getAttributes(a);
    // The path may belong to the editor about to go.
    const QByteArray target(path);
    deleteEditor();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QZYNffEditor *e = newEditor(pff, target.constData());
    e->setEditType(m_nodeType);
    e->placeInWindow(m_editorBox, 0);
    e->show();
    e->setAttributes(a);
    fitSelectorToEditorBox();
    QApplication::restoreOverrideCursor();
}

void QZYNffBrowserWidget::createTool(QZYNffFile *pff, const char *path)
{
    // Has to be read before deleteEditor(), which clears m_current.
    const bool focus = m_current && m_current->hasFocus();
    const QByteArray target(path ? path : "");
    deleteEditor();
    // The old editor is gone by now, so a null file or path serves to empty the right pane.
    if (!pff || !path)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QZYNffEditor *e = newEditor(pff, target.constData());
    e->setEditType(m_toolType);
    e->placeInWindow(m_editorBox, 0);
    if (focus)
        e->setFocus();
    e->show();
    fitSelectorToEditorBox();
    QApplication::restoreOverrideCursor();
}

void QZYNffBrowserWidget::createOrCloneEditor(QZYNffFile *pff, const char *path)
{
    // A double click on the node already shown opens a second window for it. For another node the
    // current editor is replaced by one of its own kind, a tool by a tool and a node editor by a
    // node editor.
    if (m_current && pff && path && pff == m_current->owner() && m_current->nodepath() == QByteArray(path)) {
        cloneEditor();
        return;
    }
    if (m_current && m_current->isTool())
        createTool(pff, path);
    else
        createEditor(pff, path);
}

void QZYNffBrowserWidget::cloneEditor()
{
    QZYNffBrowserApplication *app = browserApp();
    if (!m_current || !app)
        return;
    const QRect r = m_current->widget() ? m_current->widget()->geometry() : QRect();
    // The clone does not become m_current, so it stays open when another node is chosen. It
    // remains a child of this widget, and closing its file deletes it too.
    QZYNffDrawWindow *clone =
        new QZYNffDrawWindow(m_current->owner(), m_current->nodepath().constData(), this, "DockEditor");
    clone->setEditType(m_current->type());
    clone->placeInWindow(app->mainWindow, 2);
    if (r.isValid())
        clone->setGeometry(QRect(20, 30, r.width(), r.height()));
    // Taken over from a strip of the browser (a table of one row), the
    // window still shows all its rows, up to half the screen.
    if (auto *table = qobject_cast<QZYNffWidget *>(clone->widget()))
        table->growWindowToContents();
    clone->show();
}

void QZYNffBrowserWidget::detachEditor()
{
    if (!m_current)
        return;
    // Works as a switch: an editor in the right pane becomes a window of its own, and one that is
    // elsewhere goes back into the pane.
    if (m_current->widgetParent() == m_editorBox)
        m_current->placeInWindow(nullptr, 0);
    else
        m_current->placeInWindow(m_editorBox, 0);
}

void QZYNffBrowserWidget::updateEditor()
{
    if (m_current)
        m_current->makeWidget();
}

void QZYNffBrowserWidget::deleteEditor()
{
    if (!m_current)
        return;
    QZYNffEditor *e = m_current;
    // Cleared before the steps below, so that anything they set off no longer finds the departing
    // editor as the current one.
    m_current = nullptr;
    e->hide();
    e->placeInWindow(nullptr, 0);
    e->updateFocus(false);
    if (QZYNffEditor::focusEditor == e)
        QZYNffEditor::focusEditor = nullptr;
    // The editor lives on until the event loop deletes it, and its signals must reach nobody in
    // that time. Deletion is deferred because the call can come from this editor's own takeNode
    // signal, through createOrCloneEditor(), and the sender must survive its signal.
    disconnect(e, nullptr, nullptr, nullptr);
    e->deleteLater();
}

void QZYNffBrowserWidget::setEditType(QZYNffEditor::EditType type)
{
    // Types 4 to 6 are tools, the rest node editors, and the last choice of each group is kept
    // separately. With tool type 4 in use, choosing 5 changes the current editor to 5; choosing 5
    // again selects the root in the file's tree, which brings up the tool for the whole file.
    if (type >= 4 && type <= 6) {
        if (type == m_toolType) {
            if (m_current)
                if (QZYNffEditor *s = findSelector(m_current->owner()))
                    s->setNodeSelected("/");
        } else {
            m_toolType = type;
            if (m_current)
                m_current->setEditType(type);
        }
    } else if (type != m_nodeType) {
        m_nodeType = type;
        // While a tool is shown the node type is just stored; the next createEditor() applies it.
        if (m_current && !m_current->isTool())
            m_current->setEditType(type);
    }
    fitSelectorToEditorBox();
}

void QZYNffBrowserWidget::fitSelectorToEditorBox()
{
    if (!m_current)
        return;
    QZYNffEditor *s = findSelector(m_current->owner());
    if (!s)
        return;
    const QByteArray path = m_current->nodepath();
    // With signals on, the selection would emit selectNode, and createEditor() would replace the
    // editor that this call is following.
    const bool blocked = s->blockSignals(true);
    s->setNodeSelected(path.constData());
    s->blockSignals(blocked);
    // The tree may not have taken the path. It gets the focus if its selection now matches;
    // otherwise the editor does.
    if (s->selection().path == path)
        s->setFocus();
    else
        m_current->setFocus();
}

// ---------------------------------------------------------------- navigation

void QZYNffBrowserWidget::selectParent()
{
    if (!m_current)
        return;
    QZYNffFile *owner = m_current->owner();
    // A tool steps straight to the root, whatever its depth, and stays put when it is there
    // already.
    if (m_current->isTool()) {
        if (m_current->nodepath() != "/")
            createEditor(owner, "/");
        return;
    }
    // The node selected inside the editor goes first; the node the editor shows is used when
    // nothing is selected.
    QByteArray path = m_current->selection().path;
    if (path.isEmpty())
        path = m_current->nodepath();
    const QByteArray parent = QZYNff::parentPathBA(path.constData(), false);
    if (owner && !parent.isEmpty())
        createEditor(owner, parent.constData());
}

bool QZYNffBrowserWidget::selectNeighbor(bool forward)
{
    if (!m_current)
        return false;
    QZYNffFile *f = m_current->owner();
    const QByteArray p = m_current->nodepath();
    if (!f || p.isEmpty())
        return false;
    const QList<QZYNffFile *> files = fileNodes();
    const int at = files.indexOf(f);
    if (at < 0)
        return false;
    QZYNffFile *g = nullptr;
    // Walks from the current file towards one end of the list and stops at the first file that has
    // a node at the same path. With A, B and C open and A current, going forward tries B, then C.
    // It does not wrap round: past the last file the result is false.
    for (int i = forward ? at + 1 : at - 1; i >= 0 && i < files.size() && !g; i += forward ? 1 : -1) {
        QZYNffXNode h(files.at(i));
        h.moveIP(NoIndex, p.constData());
        if (h.validate())
            g = files.at(i);
    }
    if (!g)
        return false;
    if (QZYNffEditor *s = findSelector(g)) {
        // Signals stay on here, unlike in fitSelectorToEditorBox(), so that the selection replaces
        // the editor. From here on m_current can be a new object, while p is a copy and stays
        // valid.
        s->setNodeSelected(p.constData());
        if (s->selection().path == p)
            s->setFocus();
        else if (m_current)
            m_current->setFocus();
    }
    return true;
}

void QZYNffBrowserWidget::selectNeighborA()
{
    selectNeighbor(false);
}

void QZYNffBrowserWidget::selectNeighborB()
{
    selectNeighbor(true);
}

// ---------------------------------------------------------------- edit commands

void QZYNffBrowserWidget::print()
{
    // Prints the editor in m_current even when the focus is in a tree or a cloned window.
    if (m_current)
        m_current->print();
}

// Runs one call on the focus editor and does nothing without one. It expands to an if without
// braces, and the semicolon comes from the place of use, so it suits a body of a single statement,
// as in the methods below.
#define ON_FOCUS(call)                                                                                                 \
    if (QZYNffEditor *e = QZYNffEditor::focusEditor)                                                                   \
    e->call

void QZYNffBrowserWidget::copy()
{
    ON_FOCUS(copy());
}

void QZYNffBrowserWidget::cut()
{
    ON_FOCUS(cut());
}

void QZYNffBrowserWidget::paste()
{
    ON_FOCUS(paste());
}

void QZYNffBrowserWidget::create()
{
    ON_FOCUS(create());
}

void QZYNffBrowserWidget::fixup(int level)
{
    ON_FOCUS(fixup(level));
}

#undef ON_FOCUS
