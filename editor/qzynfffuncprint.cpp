/*
 * Builds one print action and passes it to the base class's helpers. init() has to run before the
 * others are of use, since the shortcut and the window entries both need the action it makes.
 */
#include "qzynfffuncprint.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QPointer>
#include <QToolBar>

#include "qzyn.h"
#include "qzynshortcuts.h"

namespace {

// Translates in the "FN" context; callers mark their literals with the same context, so extraction
// and lookup agree.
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
    // Before init() there is no action to add or remove.
    if (!window || !m_print)
        return;
    updateMainWindowEntries(window, QStringList(fn(QT_TRANSLATE_NOOP("FN", "&File"))),
                            fn(QT_TRANSLATE_NOOP("FN", "File")), {m_print}, remove);
}
