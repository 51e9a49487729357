// A line edit bound to one value node through a value mediator of its own:
// it shows the stored value, writes what the user types and finishes, and
// can carry an expected value (checked: red, read only) that a mouse press
// drops again. The mediator is public so that a page binds it directly
// (plugNode, resetPlugs) and listens to its unchecked(bool).
#pragma once
#include <QLabel>
#include <QLineEdit>

#include "qzynffmediator.h"

class QZYNffXLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit QZYNffXLineEdit(QWidget *parent = nullptr);
    ~QZYNffXLineEdit() override;

    // Not a child of the edit: it goes with the edit as a member.
    QZYNffValueMediator mediator;

protected:
    void mousePressEvent(QMouseEvent *event) override;
};
