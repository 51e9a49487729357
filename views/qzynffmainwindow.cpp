/*
 * Hosts one node table as the central widget and reports on it in the title and status bar. Both
 * setXNode overloads hand the node to the table first and then copy the table's title. Changes
 * told by the table's node handle reach watchFormat, and the opening of the context menu reaches
 * showPasteMatch. The connections made in the constructor also let the window close when its table
 * goes away.
 */
#include "qzynffmainwindow.h"

#include <QFileInfo>
#include <QMenuBar>
#include <QStatusBar>

#include "qzynapplication.h"
#include "qzynclipboard.h"
#include "qzynffdisplay.h"
#include "qzynfffile.h"
#include "qzynffselection.h"
#include "qzynffwidget.h"
#include "qzynffxnode.h"

QZYNffMainWindow::QZYNffMainWindow(QWidget *parent, Qt::WindowFlags f)
    : QMainWindow(parent, f)
{
    widget = new QZYNffWidget(nullptr);
    widget->setAttribute(Qt::WA_DeleteOnClose);
    setCentralWidget(widget);
    widget->addEditActions(menuBar()->addMenu(tr("&Edit")));
    widget->addViewActions(menuBar()->addMenu(tr("&View")));
    connect(widget, SIGNAL(aboutToShowContextMenu()), this, SLOT(showPasteMatch()));
    // The table deletes itself when closed, and its destruction is the cue to close the window
    // around it.
    connect(widget, SIGNAL(destroyed(QObject *)), this, SLOT(close()));
    connect(&widget->xnode, SIGNAL(formatChanged(const char *)), this, SLOT(watchFormat(const char *)));
}

QZYNffMainWindow::~QZYNffMainWindow()
{
    // The base class destroys the central widget after this body; still connected, its destroyed
    // signal would call close() on a window being torn down.
    if (widget)
        disconnect(widget, nullptr, this, nullptr);
}

void QZYNffMainWindow::setXNode(const QZYNffXNode &x, int row, QZYNffSqueezeInTree *tree, QZYNffSelection *sel)
{
    widget->setXNode(x, row, tree, sel);
    setWindowTitle(widget->windowTitle());
}

void QZYNffMainWindow::setXNode(const QZYNffXNode &x, int row, unsigned depth, unsigned listCount, unsigned limit)
{
    widget->setXNode(x, row, depth, listCount, limit);
    setWindowTitle(widget->windowTitle());
}

void QZYNffMainWindow::watchFormat(const char *path)
{
    QZYNffFile *file = widget->xnode.owner();
    const QString name = file ? QFileInfo(file->filePath()).fileName() : QString();
    // Both texts go into one arg call, so a percent sign in a file name is not taken for a
    // placeholder. The message stays for one minute.
    statusBar()->showMessage(tr("\"%1\" has been changed at \"%2\".").arg(name, QString::fromLatin1(path)), 60000);
    setWindowTitle(QZYNffDisplay::nodeWindowCaption(widget->xnode));
}

QString QZYNffMainWindow::selectionText(const QZYNffSelection &s)
{
    const QString path = QString::fromLatin1(s.path);
    if (s.path.isEmpty())
        return tr("selection is empty");
    if (s.ranges.isEmpty())
        return tr("selection = \"%1\"").arg(path);
    // Only the first range is told: 3 to 3 gives #3, 3 to 5 gives #[3-5].
    const unsigned first = s.ranges.at(0).first, last = s.ranges.at(0).last;
    if (first == last)
        return tr("selection = \"%1#%2\"").arg(path).arg(first);
    return tr("selection = \"%1#[%2-%3]\"").arg(path).arg(first).arg(last);
}

QString QZYNffMainWindow::clipboardText()
{
    QZYNApplication *app = QZYNApplication::instance();
    const QZYNClipboard *clipboard = app ? &app->clipRing().current() : nullptr;
    if (!clipboard || clipboard->count() == 0)
        return tr("clipboard is empty");
    return tr("clipboard = \"%1\"").arg(QString::fromLatin1(clipboard->dataname()));
}

void QZYNffMainWindow::showPasteMatch()
{
    statusBar()->showMessage(
        tr("Paste Info : %1, %2.").arg(selectionText(widget->topSelection()), clipboardText()), 600000);
}
