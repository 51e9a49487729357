/*
 * Turns the slots that a page's controls call into the tool's signals; tellU, setENABLED and
 * setDialogUi do nothing here, so a page overrides just the ones it needs.
 */
#include "qzynfunctionwidgetbase.h"

#include <QCloseEvent>
#include <QLayout>
#include <cstdio>

QZYNFunctionWidgetBase::QZYNFunctionWidgetBase(QWidget *parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
}

QZYNFunctionWidgetBase::~QZYNFunctionWidgetBase() = default;

void QZYNFunctionWidgetBase::setDialogUi(bool)
{
}

void QZYNFunctionWidgetBase::tellU()
{
}

void QZYNFunctionWidgetBase::setENABLED(int)
{
}

QSize QZYNFunctionWidgetBase::sizeHint() const
{
    if (layout())
        return layout()->minimumSize();
    return QWidget::sizeHint();
}

void QZYNFunctionWidgetBase::executeParameter()
{
    // Comes before the signal, so what an override reports is out before executeFunction is
    // handled.
    tellU();
    emit executeFunction();
}

void QZYNFunctionWidgetBase::executeReset()
{
    emit resetFunction();
    emit executeFunction();
}

void QZYNFunctionWidgetBase::tellParameter()
{
    tellU();
}

void QZYNFunctionWidgetBase::enableActions(int flags)
{
    setENABLED(flags);
}

void QZYNFunctionWidgetBase::closeEvent(QCloseEvent *event)
{
    std::printf("close event for %s\n", objectName().toLocal8Bit().constData());
    std::fflush(stdout);
    // An ignored close event leaves the widget open, so the request ends in cancelFunction alone.
    event->ignore();
    emit cancelFunction();
}
