// An exclusive action group with a default action: whenever no action of the
// group is checked, the default one is checked again, so that one tool of the
// group is always active.
#pragma once
#include <QActionGroup>
#include <QPointer>

class QAction;

class QZYNActionGroup : public QActionGroup
{
    Q_OBJECT
public:
    explicit QZYNActionGroup(QObject *parent);

    QAction *defaultAction() const { return m_default; }

    // Ties (remove false) or unties (remove true) the action's toggled(bool)
    // to ensureDefault(), once; nothing for a null action.
    void makeEnsureDefault(QAction *action, bool remove) const;
    // Makes the action the default of its group (remove false) or clears the
    // group's default (remove true); false for a null action or an action
    // outside a QZYNActionGroup.
    static bool makeDefaultAction(QAction *action, bool remove);

public slots:
    void ensureDefault();

private:
    QPointer<QAction> m_default;
};
