/*
 * Keeps a tool active in a group: toggles of tied actions run a slot that falls back to the stored
 * default when nothing is checked.
 */
#include "qzynactiongroup.h"

#include <QAction>

#include "qzyn.h"

QZYNActionGroup::QZYNActionGroup(QObject *parent) : QActionGroup(parent)
{
}

void QZYNActionGroup::makeEnsureDefault(QAction *action, bool remove) const
{
    if (!action)
        return;
    QZYN::updateConnection(action, SIGNAL(toggled(bool)), const_cast<QZYNActionGroup *>(this),
                           SLOT(ensureDefault()), !remove);
}

bool QZYNActionGroup::makeDefaultAction(QAction *action, bool remove)
{
    if (!action)
        return false;
    auto *group = qobject_cast<QZYNActionGroup *>(action->actionGroup());
    if (!group)
        return false;
    // Removing clears the group's default even when that is a different action.
    group->m_default = remove ? nullptr : action;
    return true;
}

void QZYNActionGroup::ensureDefault()
{
    // The QPointer is null also once the default action has been deleted.
    if (!m_default)
        return;
    const QList<QAction *> list = actions();
    for (QAction *a : list)
        if (a->isChecked())
            return;
    // Checking toggles the default, which calls this slot once more; that
    // call finds it checked.
    m_default->setChecked(true);
}
