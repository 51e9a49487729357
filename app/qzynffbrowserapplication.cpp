/*
 * Connects application-wide events with the browser main window and supplies neutral answers for
 * the virtual hooks. File-open events, the file list and action updates go to mainWindow when
 * there is one; the pointer is null before the window is made and while it is destroyed, so each
 * use tests it. A concrete application overrides the hooks, and isValidOpenFile() decides which
 * file-open events are taken.
 */
#include "qzynffbrowserapplication.h"

#include <QCoreApplication>
#include <QFileOpenEvent>

#include "qzynffbrowsermainwindow.h"

QZYNffBrowserApplication::QZYNffBrowserApplication(int &argc, char **argv)
    : QZYNffApplication(argc, argv)
{
    // Which edit actions can be used depends on the clipboard's contents, so they are worked out
    // again at each change.
    connect(this, SIGNAL(clipboardChanged()), this, SLOT(enableDisableActions()));
}

QZYNffBrowserApplication::~QZYNffBrowserApplication()
{
    QZYNffBrowserMainWindow *w = mainWindow;
    // Cleared before the delete, so a call such as fileNodes() or enableDisableActions() arriving
    // while the window is torn down finds null and not a half-destroyed window. The window goes
    // here because widgets must not outlive the application object.
    mainWindow = nullptr;
    delete w;
}

QZYNffBrowserApplication *QZYNffBrowserApplication::instance()
{
    return qobject_cast<QZYNffBrowserApplication *>(QCoreApplication::instance());
}

// Without a browser main window the answers are the empty ones.

bool QZYNffBrowserApplication::isValidOpenFile(const QString &) const
{
    return false;
}

QAction *QZYNffBrowserApplication::openAction()
{
    return mainWindow ? mainWindow->openAction() : nullptr;
}

QList<QZYNffFile *> QZYNffBrowserApplication::fileNodes()
{
    return mainWindow ? mainWindow->fileNodes() : QList<QZYNffFile *>();
}

bool QZYNffBrowserApplication::EditorCanPrint(const QWidget *) const
{
    return false;
}

QStringList QZYNffBrowserApplication::BrowserWidgetGetOpenFileNames()
{
    return {};
}

QString QZYNffBrowserApplication::BrowserWidgetGetSaveFileName(const QZYNffFile *)
{
    return QString();
}

QString QZYNffBrowserApplication::saveFileName(const QZYNffFile *file)
{
    // The call is virtual, so overriding the browser's hook changes this dialog as well.
    return BrowserWidgetGetSaveFileName(file);
}

QZYNffFile *QZYNffBrowserApplication::BrowserWidgetNewFileNode(const QString &) const
{
    return nullptr;
}

void QZYNffBrowserApplication::BrowserWidgetImportFile(QZYNffFile *, const QZYNffSelection &) const {}

void QZYNffBrowserApplication::BrowserWidgetExportFile(QZYNffFile *, const QZYNffSelection &) const {}

bool QZYNffBrowserApplication::DrawWindowCheckWidget(QZYNffEditor *)
{
    return false;
}

QByteArray QZYNffBrowserApplication::DrawWindowNodepath(QZYNffEditor *)
{
    return QByteArray("/");
}

QWidget *QZYNffBrowserApplication::DrawWindowNewWidget(QZYNffEditor *)
{
    return nullptr;
}

void QZYNffBrowserApplication::DrawWindowSetUpWidget(QZYNffEditor *) {}

bool QZYNffBrowserApplication::DrawWindowPrint(QZYNffEditor *)
{
    return false;
}

QZYNffSelection QZYNffBrowserApplication::DrawWindowSelection(QZYNffEditor *)
{
    return QZYNffSelection();
}

bool QZYNffBrowserApplication::event(QEvent *e)
{
    if (e->type() == QEvent::FileOpen) {
        const QString path = static_cast<QFileOpenEvent *>(e)->file();
        // A valid file counts as handled even without a main window, and then nothing is opened. A
        // file that is not valid goes on to the base class like other events.
        if (isValidOpenFile(path)) {
            if (mainWindow)
                mainWindow->fileOpenPath(path);
            return true;
        }
    }
    return QZYNffApplication::event(e);
}

void QZYNffBrowserApplication::fileOpenPath(QString filepath)
{
    if (mainWindow)
        mainWindow->fileOpenPath(filepath);
}

void QZYNffBrowserApplication::enableDisableActions()
{
    if (mainWindow)
        mainWindow->enableDisableActions();
}
