// The editor: owns the pluggable functions of an editor window (its QObject
// children of type QZYNEditorFunction, in registration order), numbers them,
// reads a function's settings when it joins and writes them when it leaves,
// relays shortcut changes, collects the functions' answers before a window
// closes and holds the per-glyph undo and redo stacks the glyph functions
// share. It shows nothing itself: windows and views connect to
// functionChanged and let each function build its parts.
#pragma once
#include <QList>
#include <QObject>
#include <QPointer>

#include "qzynundostack.h"

class QAction;
class QGraphicsView;
class QMainWindow;
class QWidget;
class QZYNEditorFunction;

class QZYNEditor : public QObject
{
    Q_OBJECT
public:
    // The id every editor takes at construction; nothing changes it.
    static int s_editorID;

    explicit QZYNEditor(QObject *parent = nullptr);
    ~QZYNEditor() override;

    int editorId() const { return m_editorId; }
    // Registrations so far (never decremented).
    int functionCounter() const { return m_counter; }

    // Registers the function (taking it from a previous editor first); false
    // for null.
    bool addFunction(QZYNEditorFunction *function);
    // Unregisters a function of this editor; false for any other.
    bool removeFunction(QZYNEditorFunction *function);
    // Removes and deletes every function.
    void clearFunctions();
    // The registered functions, in registration order.
    QList<QZYNEditorFunction *> functions() const;

    int closeRequest(QWidget *widget, bool all) const;
    void updateMainWindow(QMainWindow *window, bool bclean);
    void updateGraphicsView(QGraphicsView *view, bool bclean);
    void updateShortcutsFunction() const;
    void toggleGroupActionFunction(QAction *action);
    // Lists the functions and their actions on standard output.
    void dumpFunctions() const;

    QZYNUndoStack<unsigned> &undoStack() { return m_undo; }
    QZYNUndoStack<unsigned> &redoStack() { return m_redo; }

signals:
    // After a function joined (false), before it leaves (true), and when a
    // function announces a change of its state (false).
    void functionChanged(QZYNEditorFunction *function, bool bend);

public slots:
    void toggleGroupAction(QAction *action);
    void updateShortcuts();

private:
    // Guarded copy of the functions for a walk: a function deleted during
    // the walk is skipped.
    QList<QPointer<QZYNEditorFunction>> walk() const;

    int m_editorId;
    int m_counter = 0;
    QZYNUndoStack<unsigned> m_undo;
    QZYNUndoStack<unsigned> m_redo;
};
