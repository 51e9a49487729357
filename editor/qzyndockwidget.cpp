#include "qzyndockwidget.h"

#include <QScrollArea>

#include "qzyntoolbox.h"

namespace {

// Marks the scroll areas the docks make, so that a content widget that is
// itself a scroll area is never taken for one.
const char *const ScrolledProperty = "qzynDockScroll";

} // namespace

QZYNDockWidgetBase::QZYNDockWidgetBase(const QString &title, QWidget *parent, Qt::WindowFlags flags)
    : QDockWidget(title, parent, flags)
{
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
}

QZYNDockWidgetBase::~QZYNDockWidgetBase() = default;

void QZYNDockWidgetBase::setScrolledWidget(QWidget *content)
{
    auto *scroll = new QScrollArea(this);
    scroll->setProperty(ScrolledProperty, true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);
    QZYNToolBox::keepPageWidth(scroll);
    setWidget(scroll);
}

QWidget *QZYNDockWidgetBase::contentWidget() const
{
    auto *scroll = qobject_cast<QScrollArea *>(widget());
    if (scroll && scroll->property(ScrolledProperty).toBool())
        return scroll->widget();
    return widget();
}
