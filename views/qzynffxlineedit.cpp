#include "qzynffxlineedit.h"

// The mediator's constructor connects its empty node handle's
// formatChanged(const char*) to its watchFormat and starts with the text
// validator and clear marks.
QZYNffXLineEdit::QZYNffXLineEdit(QWidget *parent) : QLineEdit(parent), mediator(nullptr)
{
    mediator.plugWidget(this);
    mediator.resetPlugs();
}

QZYNffXLineEdit::~QZYNffXLineEdit()
{
    // The mediator outlives the QLineEdit part by a moment: unplug first.
    mediator.plugWidget(nullptr);
}

void QZYNffXLineEdit::mousePressEvent(QMouseEvent *event)
{
    QLineEdit::mousePressEvent(event);
    mediator.uncheck(false);
}
