// Editor functions of the editor framework tests: one that builds a little
// user interface (an action in the "&Tools" menu and the "Tools" tool box,
// a dock of its own and a status label) and logs every framework call it
// gets, one that records the scene events it is offered and accepts the
// kinds it is told to, and a scene item that records what the base scene
// hands on to items.
#pragma once
#include <QGraphicsRectItem>
#include <QLabel>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>

#include "qzyndockwidget.h"
#include "qzyneditor.h"
#include "qzyngraphicseditorfunction.h"

namespace velmotest {

// The function of class T registered with an editor, or null.
template <class T> T *editorFunction(const QZYNEditor *editor)
{
    for (QZYNEditorFunction *f : editor ? editor->functions() : QList<QZYNEditorFunction *>())
        if (auto *t = qobject_cast<T *>(f))
            return t;
    return nullptr;
}

// Placing harness: a checkable action "Harness Tool" (made in init(),
// counted with the function's own reference when addRef) in the menu
// "&Tools", the tool box "Tools" and, unless told otherwise, in its own dock
// "Harness Dock" (a label) and its status label "harness" (following
// statusText). Logs "<name>:<call>" into the log it is given.
class PlacingFunction : public QZYNGraphicsEditorFunction
{
    Q_OBJECT
public:
    using Dock = QZYNDockWidget<QLabel>;

    PlacingFunction(const QString &name, QStringList *log, bool addRef = true);
    void init();

    QAction *action() const { return m_action; }
    Dock *dock(QMainWindow *window) const;
    QString name() const { return m_name; }

    // What closeRequest answers.
    int answer = 0;
    // Which parts updateMainWindow builds.
    bool withMenu = true, withToolBox = true, withDock = true, withLabel = true;
    // The menu path of the action (default "&Tools").
    QStringList menuPath;

    void updateShortcuts() override;
    void updateEditor(bool bclean) override;
    void updateMainWindow(QMainWindow *window, bool bclean) override;
    void updateGraphicsView(QGraphicsView *view, bool bclean) override;
    int closeRequest(QWidget *widget, bool all) override;
    void settingsIO(QZYNSettings::IOMode mode) override;
    void updateFunction(QGraphicsItem *item, const QRectF &rect) override;
    void updateScene(bool bclean) override;

signals:
    void statusText(const QString &text);

public slots:
    void toolToggled(bool on);

private:
    void note(const QString &call);

    QString m_name;
    QStringList *m_log;
    bool m_addRef;
    QAction *m_action = nullptr;
};

// Recording harness: logs "<name>:<event>" for every event it is offered
// and accepts the kinds whose activity bit is in acceptMask (ignores the
// others). onMove runs inside its mouse-move handler.
class RecordingFunction : public QZYNGraphicsEditorFunction
{
    Q_OBJECT
public:
    RecordingFunction(const QString &name, int mask, int acceptMask, QStringList *log);

    int acceptMask;
    std::function<void(QGraphicsSceneMouseEvent *)> onMove;
    int updates = 0;

    void updateFunction(QGraphicsItem *item, const QRectF &rect) override;
    void contextMenuEvent(QGraphicsSceneContextMenuEvent *event) override;
    void dragEnterEvent(QGraphicsSceneDragDropEvent *event) override;
    void dragLeaveEvent(QGraphicsSceneDragDropEvent *event) override;
    void dragMoveEvent(QGraphicsSceneDragDropEvent *event) override;
    void dropEvent(QGraphicsSceneDragDropEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

private:
    void take(QEvent *event, int bit, const char *kind);

    QString m_name;
    QStringList *m_log;
};

// A rectangle item that logs "item:<event>" for what the base scene
// delivers to it; it accepts mouse presses, drops and takes the focus.
class RecordingItem : public QGraphicsRectItem
{
public:
    RecordingItem(const QRectF &rect, QStringList *log);

protected:
    void contextMenuEvent(QGraphicsSceneContextMenuEvent *event) override;
    void dragEnterEvent(QGraphicsSceneDragDropEvent *event) override;
    void dragLeaveEvent(QGraphicsSceneDragDropEvent *event) override;
    void dragMoveEvent(QGraphicsSceneDragDropEvent *event) override;
    void dropEvent(QGraphicsSceneDragDropEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

private:
    QStringList *m_log;
};

// A dock class of its own (as some tools have): it builds its content, a
// label, itself.
class OwnDock : public QZYNDockWidgetBase
{
    Q_OBJECT
public:
    explicit OwnDock(const QString &title, QWidget *parent = nullptr);
    QLabel *label;
};

// Mouse moves with buttons held, sent to a widget as the window system
// sends them (QTest's mouseMove only moves the cursor).
void mouseDrag(QWidget *widget, const QPoint &pos, Qt::MouseButtons buttons,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier);

} // namespace velmotest
