#include "qzyneditorfunction.h"

#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QRegularExpression>
#include <QToolBar>
#include <QToolButton>
#include <QWidgetAction>

#include "qzyn.h"
#include "qzynactiongroup.h"
#include "qzyneditor.h"
#include "qzyntoolbox.h"

QStringList QZYNEditorFunction::docksMenuPath;
QStringList QZYNEditorFunction::toolsMenuPath;
int QZYNEditorFunction::numberOfInitialToolBarChildren = -1;
int QZYNEditorFunction::numberOfInitialMenuChildren = -1;

namespace {

// Descendants of a tool bar that count against its emptiness. A tool bar
// hides the button of a removed action at once but deletes it only later
// (deleteLater), so such a button (hidden, its action no longer the bar's)
// and what it holds are not counted; the bar's own extension button is.
int toolBarDescendants(QObject *object, QToolBar *bar)
{
    int n = 0;
    for (QObject *child : object->children()) {
        auto *button = qobject_cast<QToolButton *>(child);
        if (button && object == bar && button->objectName() != QLatin1String("qt_toolbar_ext_button")
            && button->isHidden() && !bar->actions().contains(button->defaultAction()))
            continue;
        n += 1 + toolBarDescendants(child, bar);
    }
    return n;
}

int menuDescendants(QMenu *menu)
{
    return menu->findChildren<QObject *>().size();
}

} // namespace

QZYNEditorFunction::QZYNEditorFunction(QObject *parent) : QObject(parent)
{
}

QZYNEditorFunction::~QZYNEditorFunction() = default;

int QZYNEditorFunction::editorId() const
{
    return m_editor ? m_editor->editorId() : 0;
}

void QZYNEditorFunction::init()
{
}

void QZYNEditorFunction::updateShortcuts()
{
}

void QZYNEditorFunction::updateEditor(bool)
{
}

void QZYNEditorFunction::updateMainWindow(QMainWindow *, bool)
{
}

void QZYNEditorFunction::updateGraphicsView(QGraphicsView *, bool)
{
}

int QZYNEditorFunction::closeRequest(QWidget *, bool)
{
    return 0;
}

void QZYNEditorFunction::cancel()
{
}

void QZYNEditorFunction::execute()
{
}

void QZYNEditorFunction::reset()
{
}

void QZYNEditorFunction::updateActivities()
{
}

void QZYNEditorFunction::settingsIO(QZYNSettings::IOMode)
{
}

int QZYNEditorFunction::isExecutable() const
{
    return -1;
}

bool QZYNEditorFunction::isRevertible() const
{
    return false;
}

void QZYNEditorFunction::saveForUndo(const QString &)
{
}

void QZYNEditorFunction::saveForRedo(const QString &)
{
}

void QZYNEditorFunction::restoreForUndo()
{
}

void QZYNEditorFunction::restoreForRedo()
{
}

bool QZYNEditorFunction::canUndo() const
{
    return false;
}

bool QZYNEditorFunction::canRedo() const
{
    return false;
}

void QZYNEditorFunction::cancelUndo(bool)
{
}

QString QZYNEditorFunction::undoTitle(const QString &caption) const
{
    // QString::arg fills the lowest-numbered placeholder.
    if (caption.contains(QRegularExpression(QStringLiteral("%[0-9]"))))
        return caption.arg(QString()).trimmed();
    return caption.trimmed();
}

QString QZYNEditorFunction::redoTitle(const QString &caption) const
{
    return QZYNEditorFunction::undoTitle(caption);
}

QString QZYNEditorFunction::undoCaption() const
{
    return QString();
}

void QZYNEditorFunction::undoChanges()
{
    if (canUndo())
        restoreForUndo();
}

void QZYNEditorFunction::redoChanges()
{
    if (canRedo())
        restoreForRedo();
}

void QZYNEditorFunction::readSettings()
{
    settingsIO(QZYNSettings::Read);
}

void QZYNEditorFunction::writeSettings()
{
    settingsIO(QZYNSettings::Write);
}

bool QZYNEditorFunction::changeActivity(int mask)
{
    if (mask == m_activity)
        return false;
    m_activity = mask;
    return true;
}

bool QZYNEditorFunction::changeActivity(bool set, int bits)
{
    return changeActivity(set ? (m_activity | bits) : (m_activity & ~bits));
}

QString QZYNEditorFunction::idString(const QString &name, int editorId, int number)
{
    return QStringLiteral("%1.%2.%3").arg(name, QString::number(editorId), QString::number(number));
}

void QZYNEditorFunction::announceChange()
{
    if (m_editor)
        emit m_editor->functionChanged(this, false);
}

QAction *QZYNEditorFunction::updateFunctionAction(QObject *parent, const QString &text, const char *slot, int flags,
                                                  bool findOnly, bool addRef)
{
    if (!parent)
        return nullptr;
    const QString name = idString(text, editorId(), m_number);
    QAction *action = parent->findChild<QAction *>(name);
    if (findOnly)
        return action;
    if (!action) {
        action = new QAction(parent);
        action->setObjectName(name);
        if (addRef)
            m_actionRefs[action] = 1;
    }
    action->setText(text);
    action->setEnabled(!(flags & Disabled));
    if (flags & Checkable) {
        action->setCheckable(true);
        action->setChecked(flags & Checked);
        if (slot)
            QZYN::updateConnection(action, SIGNAL(toggled(bool)), this, slot, true);
    } else {
        action->setCheckable(false);
        if (slot)
            QZYN::updateConnection(action, SIGNAL(triggered(bool)), this, slot, true);
    }
    return action;
}

bool QZYNEditorFunction::connectAction(QAction *action, const char *signal, const char *slot, bool disconnect)
{
    if (!action || !signal || !slot)
        return false;
    return QZYN::updateConnection(action, signal, this, slot, !disconnect);
}

void QZYNEditorFunction::makeWidgetAction(QWidget *widget, QAction *action, bool remove)
{
    if (!widget || !action)
        return;
    const bool holds = widget->actions().contains(action);
    if (!remove) {
        if (!holds) {
            widget->addAction(action);
            ++m_actionRefs[action];
        }
        return;
    }
    if (!holds)
        return;
    widget->removeAction(action);
    auto it = m_actionRefs.find(action);
    if (it != m_actionRefs.end() && --it.value() <= 0)
        m_actionRefs.erase(it);
}

QAction *QZYNEditorFunction::clearFunctionAction(QAction *action)
{
    if (!action)
        return nullptr;
    if (m_actionRefs.value(action, 0) > 0)
        return action;
    m_actionRefs.remove(action);
    delete action;
    return nullptr;
}

void QZYNEditorFunction::makeMenuFunctionAction(QMenu *menu, QAction *action, bool remove)
{
    if (!menu || !action)
        return;
    makeWidgetAction(menu, action, remove);
    if (remove) {
        clearMainWindowMenu(menu);
        clearFunctionAction(action);
    }
}

void QZYNEditorFunction::makeToolBarFunctionAction(QToolBar *toolBar, QAction *action, bool remove)
{
    if (!toolBar || !action)
        return;
    makeWidgetAction(toolBar, action, remove);
    if (remove) {
        clearMainWindowToolBar(toolBar);
        clearFunctionAction(action);
    }
}

void QZYNEditorFunction::makeToolBoxFunctionAction(QZYNToolBox *toolBox, QAction *action, bool remove)
{
    if (!toolBox || !action)
        return;
    makeWidgetAction(toolBox, action, remove);
    if (remove) {
        clearMainWindowToolBox(toolBox);
        clearFunctionAction(action);
    }
}

void QZYNEditorFunction::measureMenuChildren()
{
    if (numberOfInitialMenuChildren < 0) {
        QMenu probe;
        numberOfInitialMenuChildren = menuDescendants(&probe);
    }
}

bool QZYNEditorFunction::isMenuEmpty(QMenu *menu)
{
    if (!menu)
        return false;
    return menu->actions().isEmpty() && menuDescendants(menu) <= numberOfInitialMenuChildren;
}

bool QZYNEditorFunction::isToolBarEmpty(QToolBar *toolBar)
{
    if (!toolBar)
        return false;
    return toolBar->actions().isEmpty() && toolBarDescendants(toolBar, toolBar) <= numberOfInitialToolBarChildren;
}

QMenu *QZYNEditorFunction::clearMainWindowMenu(QMenu *menu)
{
    while (menu && isMenuEmpty(menu)) {
        QMenu *parent = qobject_cast<QMenu *>(menu->parent());
        delete menu;
        menu = parent;
    }
    return menu;
}

QToolBar *QZYNEditorFunction::clearMainWindowToolBar(QToolBar *toolBar)
{
    if (!toolBar || !isToolBarEmpty(toolBar))
        return toolBar;
    // The toggle-view action leaves its menu first, so that menus left empty go too.
    if (auto *window = qobject_cast<QMainWindow *>(toolBar->parentWidget()))
        makeMainWindowToggleViewAction(window, toolsMenuPath, toolBar->toggleViewAction(), true);
    delete toolBar;
    return nullptr;
}

QZYNToolBox *QZYNEditorFunction::clearMainWindowToolBox(QZYNToolBox *toolBox)
{
    if (!toolBox || !toolBox->isEmpty())
        return toolBox;
    // The tool box's dock holds nothing else: it goes with its tool box, so
    // that the next function showing a tool box of that title gets a new one.
    auto *dock = qobject_cast<QZYNDockWidgetBase *>(toolBox->parentWidget());
    if (dock && dock->widget() == toolBox)
        deleteDock(dock);
    else
        delete toolBox;
    return nullptr;
}

QDockWidget *QZYNEditorFunction::clearMainWindowSharedDock(QDockWidget *dock)
{
    if (!dock)
        return nullptr;
    auto *own = qobject_cast<QZYNDockWidgetBase *>(dock);
    QWidget *content = own ? own->contentWidget() : dock->widget();
    if (content && content->layout() && content->layout()->count() > 0)
        return dock;
    deleteDock(dock);
    return nullptr;
}

QMenu *QZYNEditorFunction::findMainWindowMenu(QMainWindow *window, const QStringList &path) const
{
    if (!window || path.isEmpty())
        return nullptr;
    auto *bar = qobject_cast<QMenuBar *>(window->menuWidget());
    if (!bar)
        return nullptr;
    QObject *level = bar;
    QMenu *menu = nullptr;
    for (const QString &title : path) {
        menu = level->findChild<QMenu *>(idString(title, editorId(), 0));
        if (!menu)
            return nullptr;
        level = menu;
    }
    return menu;
}

QMenu *QZYNEditorFunction::makeMainWindowMenu(QMainWindow *window, const QStringList &path, bool remove)
{
    if (!window || path.isEmpty())
        return nullptr;
    measureMenuChildren();
    if (!remove) {
        QMenuBar *bar = window->menuBar();
        QMenu *menu = nullptr;
        for (const QString &title : path) {
            const QString name = idString(title, editorId(), 0);
            QMenu *next = menu ? menu->findChild<QMenu *>(name) : bar->findChild<QMenu *>(name);
            if (!next) {
                next = menu ? menu->addMenu(title) : bar->addMenu(title);
                next->setObjectName(name);
            }
            menu = next;
        }
        return menu;
    }
    auto *bar = qobject_cast<QMenuBar *>(window->menuWidget());
    if (!bar)
        return nullptr;
    // Down the path: the first level found empty goes and the walk stops.
    QList<QMenu *> levels;
    for (const QString &title : path) {
        QObject *above = levels.isEmpty() ? static_cast<QObject *>(bar) : levels.last();
        QMenu *menu = above->findChild<QMenu *>(idString(title, editorId(), 0));
        if (!menu)
            break;
        if (isMenuEmpty(menu)) {
            delete menu;
            break;
        }
        levels.append(menu);
    }
    // Up again: every menu left empty goes, up to the first that holds something.
    while (!levels.isEmpty()) {
        QMenu *menu = levels.takeLast();
        if (!isMenuEmpty(menu))
            return menu;
        delete menu;
    }
    return nullptr;
}

QMenu *QZYNEditorFunction::updateMainWindowMenu(QMainWindow *window, const QStringList &path, bool remove)
{
    QMenu *menu = findMainWindowMenu(window, path);
    if (!menu && !remove)
        menu = makeMainWindowMenu(window, path, false);
    return menu;
}

QToolBar *QZYNEditorFunction::updateMainWindowEntries(QMainWindow *window, const QStringList &menuPath,
                                                      const QList<QAction *> &menuActions,
                                                      const QString &toolBarTitle,
                                                      const QList<QAction *> &toolBarActions, bool remove)
{
    if (!window)
        return nullptr;
    // Guarded: taking out the last action deletes the menu or the tool bar.
    QPointer<QMenu> menu = updateMainWindowMenu(window, menuPath, remove);
    for (QAction *a : menuActions)
        makeMenuFunctionAction(menu, a, remove);
    QPointer<QToolBar> bar = updateMainWindowToolBar(window, toolBarTitle, remove);
    for (QAction *a : toolBarActions)
        makeToolBarFunctionAction(bar, a, remove);
    return bar;
}

QToolBar *QZYNEditorFunction::updateMainWindowEntries(QMainWindow *window, const QStringList &menuPath,
                                                      const QString &toolBarTitle, const QList<QAction *> &actions,
                                                      bool remove)
{
    return updateMainWindowEntries(window, menuPath, actions, toolBarTitle, actions, remove);
}

QToolBar *QZYNEditorFunction::findMainWindowToolBar(QMainWindow *window, const QString &title) const
{
    if (!window)
        return nullptr;
    return window->findChild<QToolBar *>(idString(title, editorId(), 0));
}

QToolBar *QZYNEditorFunction::makeMainWindowToolBar(QMainWindow *window, const QString &title, bool remove)
{
    if (!window)
        return nullptr;
    QToolBar *bar = findMainWindowToolBar(window, title);
    if (remove)
        return clearMainWindowToolBar(bar);
    if (bar)
        return bar;
    bar = new QToolBar(title, window);
    bar->setObjectName(idString(title, editorId(), 0));
    window->addToolBar(bar);
    if (numberOfInitialToolBarChildren < 0)
        numberOfInitialToolBarChildren = toolBarDescendants(bar, bar);
    makeMainWindowToggleViewAction(window, toolsMenuPath, bar->toggleViewAction(), false);
    return bar;
}

QToolBar *QZYNEditorFunction::updateMainWindowToolBar(QMainWindow *window, const QString &title, bool remove)
{
    QToolBar *bar = findMainWindowToolBar(window, title);
    if (!bar && !remove)
        bar = makeMainWindowToolBar(window, title, false);
    return bar;
}

QZYNToolBox *QZYNEditorFunction::findMainWindowToolBox(QMainWindow *window, const QString &title) const
{
    if (!window)
        return nullptr;
    return window->findChild<QZYNToolBox *>(idString(title, editorId(), 0));
}

QZYNToolBox *QZYNEditorFunction::makeMainWindowToolBox(QMainWindow *window, const QString &title, bool remove)
{
    const int number = m_number;
    m_number = 0;
    auto *dock = makeDockWidget<QZYNDockWidget<QZYNToolBox>>(window, title, remove);
    m_number = number;
    if (!dock)
        return nullptr;
    QZYNToolBox *box = dock->content();
    if (!box && !dock->widget()) {
        // A dock of that name left without content gets a new tool box.
        box = new QZYNToolBox(dock);
        dock->setWidget(box);
    }
    if (box)
        box->setObjectName(dock->objectName());
    return box;
}

QZYNToolBox *QZYNEditorFunction::updateMainWindowToolBox(QMainWindow *window, const QString &title, bool remove)
{
    QZYNToolBox *box = findMainWindowToolBox(window, title);
    if (!box && !remove)
        box = makeMainWindowToolBox(window, title, false);
    return box;
}

QDockWidget *QZYNEditorFunction::findMainWindowSharedDock(QMainWindow *window, const QString &title) const
{
    return window ? findDock(window, idString(title, editorId(), 0)) : nullptr;
}

QDockWidget *QZYNEditorFunction::makeMainWindowSharedDock(QMainWindow *window, const QString &title, bool remove)
{
    const int number = m_number;
    m_number = 0;
    QDockWidget *dock = makeDockWidget<QZYNDockWidget<QWidget>>(window, title, remove);
    m_number = number;
    return dock;
}

QDockWidget *QZYNEditorFunction::updateMainWindowSharedDock(QMainWindow *window, const QString &title, bool remove)
{
    QDockWidget *dock = findMainWindowSharedDock(window, title);
    if (!dock && !remove)
        dock = makeMainWindowSharedDock(window, title, false);
    return dock;
}

void QZYNEditorFunction::makeMainWindowToggleViewAction(QMainWindow *window, const QStringList &path, QAction *action,
                                                        bool remove)
{
    if (!action)
        return;
    QMenu *menu = makeMainWindowMenu(window, path, remove);
    if (!menu)
        return;
    if (!remove) {
        menu->addAction(action);
        return;
    }
    menu->removeAction(action);
    makeMainWindowMenu(window, path, true);
}

QDockWidget *QZYNEditorFunction::findDock(QMainWindow *window, const QString &name) const
{
    return window->findChild<QDockWidget *>(name);
}

void QZYNEditorFunction::placeDock(QMainWindow *window, QDockWidget *dock)
{
    // The last dock, in creation order, that lies in the right area.
    QDockWidget *last = nullptr;
    for (QDockWidget *d : window->findChildren<QDockWidget *>())
        if (d != dock && window->dockWidgetArea(d) == Qt::RightDockWidgetArea)
            last = d;
    window->addDockWidget(Qt::RightDockWidgetArea, dock);
    if (last)
        window->tabifyDockWidget(last, dock);
    makeMainWindowToggleViewAction(window, docksMenuPath, dock->toggleViewAction(), false);
}

void QZYNEditorFunction::deleteDock(QDockWidget *dock)
{
    if (auto *window = qobject_cast<QMainWindow *>(dock->parentWidget()))
        makeMainWindowToggleViewAction(window, docksMenuPath, dock->toggleViewAction(), true);
    delete dock;
}

void QZYNEditorFunction::releaseDock(QDockWidget *dock)
{
    // Only the connections between this function and the dock: the dock's
    // connections to the window's layout stay.
    QObject::disconnect(this, nullptr, dock, nullptr);
    QObject::disconnect(dock, nullptr, this, nullptr);
}

QLineEdit *QZYNEditorFunction::makeToolBarFunctionEdit(QToolBar *toolBar, const QString &name, bool remove)
{
    if (!toolBar)
        return nullptr;
    const QString id = idString(name, editorId(), m_number);
    QLineEdit *edit = toolBar->findChild<QLineEdit *>(id);
    if (remove) {
        if (edit) {
            // The tool bar holds the edit through a widget action; deleting
            // that action deletes the edit and leaves the bar's action list.
            QWidgetAction *holder = nullptr;
            for (QAction *a : toolBar->actions()) {
                auto *wa = qobject_cast<QWidgetAction *>(a);
                if (wa && wa->defaultWidget() == edit)
                    holder = wa;
            }
            if (holder)
                delete holder;
            else
                delete edit;
        }
        return nullptr;
    }
    if (!edit) {
        edit = new QLineEdit(toolBar);
        edit->setObjectName(id);
        toolBar->addWidget(edit);
    }
    return edit;
}

void QZYNEditorFunction::groupFunctionAction(QAction *action, const QString &group, bool remove)
{
    if (!m_editor || group.isEmpty() || !action)
        return;
    auto *g = m_editor->findChild<QZYNActionGroup *>(group);
    if (!g) {
        g = new QZYNActionGroup(m_editor);
        g->setObjectName(group);
    }
    const bool member = g->actions().contains(action);
    if (!member && !remove) {
        g->addAction(action);
        g->makeEnsureDefault(action, false);
    } else if (member && remove) {
        g->removeAction(action);
        action->setParent(this);
        g->makeEnsureDefault(action, true);
    }
}
