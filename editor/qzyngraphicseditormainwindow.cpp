/*
 * Gives an editor main window strong focus and finds the editor scene through the central widget
 * at each call, so a replaced view or scene is picked up without any cached pointer.
 */
#include "qzyngraphicseditormainwindow.h"

#include <QGraphicsView>

#include "qzyngraphicseditorscene.h"

QZYNGraphicsEditorMainWindow::QZYNGraphicsEditorMainWindow(QZYNEditor *editor, QWidget *parent,
                                                           Qt::WindowFlags flags)
    : QZYNEditorMainWindow(editor, parent, flags)
{
    setFocusPolicy(Qt::StrongFocus);
}

QZYNGraphicsEditorMainWindow::~QZYNGraphicsEditorMainWindow() = default;

QZYNGraphicsEditorScene *QZYNGraphicsEditorMainWindow::editorScene() const
{
    auto *view = qobject_cast<QGraphicsView *>(centralWidget());
    return view ? qobject_cast<QZYNGraphicsEditorScene *>(view->scene()) : nullptr;
}
