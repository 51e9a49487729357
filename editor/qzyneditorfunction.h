// An editor function: one tool or command of an editor window. It makes its
// actions before it is registered, then builds its user interface (actions in
// menus found by a path of titles, tool bars, tool boxes, docks, status
// labels, tool-bar line edits) into every main window showing its editor and
// removes exactly that again. Window parts are named "title.editorId.number":
// number 0 for the parts all functions share (menus, tool bars, tool boxes,
// shared docks), the function's number for its own (actions, its docks, line
// edits, status labels).
#pragma once
#include <QAbstractScrollArea>
#include <QDockWidget>
#include <QList>
#include <QMainWindow>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVBoxLayout>
#include <type_traits>

#include "qzyndockwidget.h"
#include "qzynsettings.h"

class QAction;
class QGraphicsView;
class QLineEdit;
class QMenu;
class QToolBar;
class QZYNEditor;
class QZYNToolBox;

class QZYNEditorFunction : public QObject
{
    Q_OBJECT
    friend class QZYNEditor;

public:
    // Scene events a function receives (its activity mask).
    enum Activity {
        MouseDoubleClick = 0x001,
        MouseMove = 0x002,
        MousePress = 0x004,
        MouseRelease = 0x008,
        KeyPress = 0x010,
        KeyRelease = 0x020,
        DragEnter = 0x040,
        DragLeave = 0x080,
        DragMove = 0x100,
        Drop = 0x200,
        ContextMenu = 0x400
    };
    // Flags of updateFunctionAction.
    enum ActionFlag { Checkable = 1, Checked = 2, Disabled = 4 };

    explicit QZYNEditorFunction(QObject *parent = nullptr);
    ~QZYNEditorFunction() override;

    QZYNEditor *editor() const { return m_editor; }
    int activity() const { return m_activity; }
    int number() const { return m_number; }
    // The editor's id, 0 without an editor.
    int editorId() const;
    // How many widgets (plus the function itself, for an action made with
    // addRef) hold the action; 0 for an action the function does not count.
    int actionRefs(QAction *action) const { return m_actionRefs.value(action, 0); }

    // Builds the function's actions and its starting state. Called once by
    // whoever makes the function, after construction and before it is
    // registered. The base builds nothing; an override below a class with
    // an init of its own runs that one first.
    virtual void init();

    virtual void updateShortcuts();
    virtual void updateEditor(bool bclean);
    virtual void updateMainWindow(QMainWindow *window, bool bclean);
    virtual void updateGraphicsView(QGraphicsView *view, bool bclean);
    // Answer before a window closes, as a message-box button value: 0 nothing
    // to say, 0x4000 Yes, 0x8000 Yes to all, anything else refuses.
    virtual int closeRequest(QWidget *widget, bool all);

public slots:
    virtual void cancel();
    virtual void execute();
    virtual void reset();
    virtual void updateActivities();

public:
    virtual void settingsIO(QZYNSettings::IOMode mode);
    virtual int isExecutable() const;
    virtual bool isRevertible() const;
    virtual void saveForUndo(const QString &caption);
    virtual void saveForRedo(const QString &caption);
    virtual void restoreForUndo();
    virtual void restoreForRedo();
    virtual bool canUndo() const;
    virtual bool canRedo() const;
    virtual void cancelUndo(bool);
    virtual QString undoTitle(const QString &caption) const;
    virtual QString redoTitle(const QString &caption) const;
    virtual QString undoCaption() const;

    bool changeActivity(int mask);
    bool changeActivity(bool set, int bits);

    // "name.editorId.number".
    static QString idString(const QString &name, int editorId, int number);

    // Finds (findOnly) or finds and makes the action named after the text
    // among the parent's descendants; sets its text, state and connection to
    // the slot (toggled(bool) when checkable, else triggered(bool)).
    QAction *updateFunctionAction(QObject *parent, const QString &text, const char *slot, int flags,
                                  bool findOnly = false, bool addRef = false);
    bool connectAction(QAction *action, const char *signal, const char *slot, bool disconnect);
    void makeWidgetAction(QWidget *widget, QAction *action, bool remove);
    QAction *clearFunctionAction(QAction *action);
    void makeMenuFunctionAction(QMenu *menu, QAction *action, bool remove);
    void makeToolBarFunctionAction(QToolBar *toolBar, QAction *action, bool remove);
    void makeToolBoxFunctionAction(QZYNToolBox *toolBox, QAction *action, bool remove);

    static bool isMenuEmpty(QMenu *menu);
    static bool isToolBarEmpty(QToolBar *toolBar);
    QMenu *clearMainWindowMenu(QMenu *menu);
    QToolBar *clearMainWindowToolBar(QToolBar *toolBar);
    QZYNToolBox *clearMainWindowToolBox(QZYNToolBox *toolBox);
    QDockWidget *clearMainWindowSharedDock(QDockWidget *dock);

    QMenu *findMainWindowMenu(QMainWindow *window, const QStringList &path) const;
    QMenu *makeMainWindowMenu(QMainWindow *window, const QStringList &path, bool remove);
    QMenu *updateMainWindowMenu(QMainWindow *window, const QStringList &path, bool remove);
    QToolBar *findMainWindowToolBar(QMainWindow *window, const QString &title) const;
    QToolBar *makeMainWindowToolBar(QMainWindow *window, const QString &title, bool remove);
    QToolBar *updateMainWindowToolBar(QMainWindow *window, const QString &title, bool remove);
    QZYNToolBox *findMainWindowToolBox(QMainWindow *window, const QString &title) const;
    QZYNToolBox *makeMainWindowToolBox(QMainWindow *window, const QString &title, bool remove);
    QZYNToolBox *updateMainWindowToolBox(QMainWindow *window, const QString &title, bool remove);
    QDockWidget *findMainWindowSharedDock(QMainWindow *window, const QString &title) const;
    QDockWidget *makeMainWindowSharedDock(QMainWindow *window, const QString &title, bool remove);
    QDockWidget *updateMainWindowSharedDock(QMainWindow *window, const QString &title, bool remove);
    void makeMainWindowToggleViewAction(QMainWindow *window, const QStringList &path, QAction *action, bool remove);
    // A function's entries in a window: the menu actions, in order, into
    // the menu found or made by the path of titles, then the tool bar
    // actions into the tool bar of the title; with remove both are taken
    // out again (a menu or tool bar left empty goes). Null actions are
    // passed over. Returns the tool bar, null once it is gone, for entries
    // the caller adds after these.
    QToolBar *updateMainWindowEntries(QMainWindow *window, const QStringList &menuPath,
                                      const QList<QAction *> &menuActions, const QString &toolBarTitle,
                                      const QList<QAction *> &toolBarActions, bool remove);
    // The same actions in the menu and in the tool bar.
    QToolBar *updateMainWindowEntries(QMainWindow *window, const QStringList &menuPath, const QString &toolBarTitle,
                                      const QList<QAction *> &actions, bool remove);

    // The function's own dock of class T (as a rule QZYNDockWidget<W>) named
    // after the title: found, or made in the right dock area (tabified with
    // the last dock there) with its toggle-view action under docksMenuPath;
    // deleted with remove. Connections between the function and the dock are
    // dropped, so the caller connects afresh.
    template <class T> T *makeDockWidget(QMainWindow *window, const QString &title, bool remove);
    // The function's widget of type W in a shared dock's content widget.
    template <class W> W *makeSharedDockWidget(QDockWidget *dock, const QString &name, bool remove);

    QLineEdit *makeToolBarFunctionEdit(QToolBar *toolBar, const QString &name, bool remove);
    void groupFunctionAction(QAction *action, const QString &group, bool remove);

    // Tells the editor's windows and views that the function's state changed
    // (functionChanged(this, false)); nothing without an editor.
    void announceChange();

    // Menu title paths of the toggle-view actions of docks and tool bars,
    // set by the window that hosts the functions.
    static QStringList docksMenuPath;
    static QStringList toolsMenuPath;
    // QObject descendants of an empty tool bar and menu; -1 until measured.
    static int numberOfInitialToolBarChildren;
    static int numberOfInitialMenuChildren;

signals:
    void executableChanged(int flags);

protected:
    // Points the function at an editor without registering it (the graphics
    // function's setEditorScene).
    void setEditorPointer(QZYNEditor *editor) { m_editor = editor; }

public slots:
    void undoChanges();
    void redoChanges();
    void readSettings();
    void writeSettings();

private:
    template <class T> static T *dockCast(QDockWidget *dock);
    QDockWidget *findDock(QMainWindow *window, const QString &name) const;
    void placeDock(QMainWindow *window, QDockWidget *dock);
    void deleteDock(QDockWidget *dock);
    void releaseDock(QDockWidget *dock);
    static void measureMenuChildren();

    QZYNEditor *m_editor = nullptr;
    int m_activity = 0;
    int m_number = 0;
    QMap<QAction *, int> m_actionRefs;
};

template <class T> T *QZYNEditorFunction::dockCast(QDockWidget *dock)
{
    // The dock templates have no meta object of their own (every instance
    // shares the base's), so qobject_cast cannot tell them apart: the type
    // information can. A dock of another class gives null.
    return dynamic_cast<T *>(dock);
}

namespace QZYNDockContent {
template <class T, class = void> struct Of
{
    static void make(T *) {}
};
template <class T> struct Of<T, std::void_t<typename T::ContentWidget>>
{
    static void make(T *dock)
    {
        using W = typename T::ContentWidget;
        if constexpr (std::is_same<T, QZYNDockWidget<W>>::value) {
            if constexpr (std::is_same<W, QZYNToolBox>::value || std::is_base_of<QAbstractScrollArea, W>::value)
                dock->setWidget(new W(dock));
            else
                dock->setScrolledWidget(new W());
        }
    }
};
} // namespace QZYNDockContent

template <class T> T *QZYNEditorFunction::makeDockWidget(QMainWindow *window, const QString &title, bool remove)
{
    if (!window)
        return nullptr;
    const QString name = idString(title, editorId(), m_number);
    QDockWidget *found = findDock(window, name);
    T *dock = dockCast<T>(found);
    // The name belongs to a dock of another class: it is neither taken for
    // this one nor doubled by a second dock of the same name.
    if (found && !dock)
        return nullptr;
    if (remove) {
        if (dock)
            deleteDock(dock);
        return nullptr;
    }
    if (!dock) {
        dock = new T(title, window);
        QZYNDockContent::Of<T>::make(dock);
        dock->setObjectName(name);
        placeDock(window, dock);
    }
    releaseDock(dock);
    return dock;
}

template <class W> W *QZYNEditorFunction::makeSharedDockWidget(QDockWidget *dock, const QString &name, bool remove)
{
    auto *own = qobject_cast<QZYNDockWidgetBase *>(dock);
    QWidget *content = own ? own->contentWidget() : dock ? dock->widget() : nullptr;
    if (!content)
        return nullptr;
    const QString id = idString(name, editorId(), m_number);
    W *found = nullptr;
    for (QWidget *w : content->findChildren<QWidget *>(id))
        if ((found = dynamic_cast<W *>(w)))
            break;
    if (remove) {
        if (found) {
            if (content->layout())
                content->layout()->removeWidget(found);
            delete found;
        }
        return nullptr;
    }
    if (!found) {
        found = new W();
        found->setObjectName(id);
        if (!content->layout()) {
            auto *box = new QVBoxLayout(content);
            box->setAlignment(Qt::AlignTop);
        }
        content->layout()->addWidget(found);
    }
    return found;
}
