#include "qzynfffuncprint.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QPointer>
#include <QToolBar>

#include "qzyn.h"
#include "qzynshortcuts.h"

namespace {

QString fn(const char *text)
{
    return QCoreApplication::translate("FN", text);
}

} // namespace

QZYNffFuncPrint::QZYNffFuncPrint(QZYNffCharacterItem *item, QZYNGraphicsEditorScene *scene, QObject *parent)
    : QZYNffCharacterFunction(item, scene, parent)
{
}

QZYNffFuncPrint::~QZYNffFuncPrint() = default;

void QZYNffFuncPrint::init()
{
    m_print = updateFunctionAction(this, fn(QT_TRANSLATE_NOOP("FN", "&Print ...")), SLOT(printCharacter()), 0, false,
                                   true);
    if (m_print)
        m_print->setIcon(QZYNIcon("printer"));
}

void QZYNffFuncPrint::updateShortcuts()
{
    uShortcuts.updateAST(m_print, QZYNShortcut::Print);
}

void QZYNffFuncPrint::updateMainWindow(QMainWindow *window, bool remove)
{
    if (!window || !m_print)
        return;
    // Guarded: removing the last action deletes the menu or the tool bar.
    QPointer<QMenu> menu = updateMainWindowMenu(window, QStringList(fn(QT_TRANSLATE_NOOP("FN", "&File"))), remove);
    makeMenuFunctionAction(menu, m_print, remove);
    QPointer<QToolBar> bar = updateMainWindowToolBar(window, fn(QT_TRANSLATE_NOOP("FN", "File")), remove);
    makeToolBarFunctionAction(bar, m_print, remove);
}
