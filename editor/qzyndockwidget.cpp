#include "qzyndockwidget.h"

QZYNDockWidgetBase::QZYNDockWidgetBase(const QString &title, QWidget *parent, Qt::WindowFlags flags)
    : QDockWidget(title, parent, flags)
{
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
}

QZYNDockWidgetBase::~QZYNDockWidgetBase() = default;
