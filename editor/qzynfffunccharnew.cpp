/*
 * Offers the "New" action in the Edit menu and tool bar, and on trigger loads a new glyph and
 * announces the change, with m_resetView telling updateMainWindow to reset the view.
 */
#include "qzynfffunccharnew.h"

#include <QAction>
#include <QCoreApplication>
#include <QIcon>
#include <QMenu>
#include <QPointer>
#include <QToolBar>

#include "qzynshortcuts.h"

namespace {

QString fn(const char *text)
{
    return QCoreApplication::translate("FN", text);
}

} // namespace

QZYNffFuncCharNew::QZYNffFuncCharNew(QZYNffCharacterItem *item, QZYNGraphicsEditorScene *scene, QObject *parent)
    : QZYNffCharacterFunction(item, scene, parent)
{
    m_new = updateFunctionAction(this, fn(QT_TRANSLATE_NOOP("FN", "N&ew")), SLOT(newCharacter()), 0, false, true);
    m_new->setIcon(QIcon(":/new.png"));
}

QZYNffFuncCharNew::~QZYNffFuncCharNew() = default;

void QZYNffFuncCharNew::updateShortcuts()
{
    uShortcuts.updateAST(m_new, QZYNShortcut::CharNew);
}

void QZYNffFuncCharNew::updateMainWindow(QMainWindow *window, bool remove)
{
    if (!window)
        return;
    updateMainWindowEntries(window, QStringList(fn(QT_TRANSLATE_NOOP("FN", "&Edit"))),
                            fn(QT_TRANSLATE_NOOP("FN", "Edit")), {m_new}, remove);
    if (!remove && m_resetView)
        resetGraphicsView(window);
}

void QZYNffFuncCharNew::newCharacter()
{
    // The flag is set only around these two calls: an updateMainWindow reached from them resets
    // the view, while later window updates leave the user's zoom and position alone.
    m_resetView = 1;
    loadNewCharacter();
    announceChange();
    m_resetView = 0;
}
