/*
 * Puts a QZYNffWidget table into a dock; initWidget has to run before setNode, which otherwise
 * finds no table and returns without effect.
 */
#include "qzynffdockwidget.h"

#include "qzynffpath.h"
#include "qzynffwidget.h"
#include "qzynffxnode.h"

QZYNffDockWidget::QZYNffDockWidget(const QString &title, QWidget *parent, Qt::WindowFlags flags)
    : QDockWidget(title, parent, flags)
{
}

QZYNffDockWidget::~QZYNffDockWidget() = default;

void QZYNffDockWidget::initWidget()
{
    auto *table = new QZYNffWidget(this);
    setWidget(table);
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    if (!table->excludedPaths)
        table->excludedPaths = new std::vector<QZYNffPath>;
    table->excludedPaths->push_back(QZYNffPath(QZYNffWidget::CommentID));
}

void QZYNffDockWidget::setNode(QZYNffNode *pnode)
{
    auto *table = qobject_cast<QZYNffWidget *>(widget());
    if (!table)
        return;
    // A null pnode is not skipped: the table is then given the handle with no node wrapped in it.
    QZYNffXNode handle;
    if (pnode)
        handle.wrapNode(pnode);
    table->setXNode(handle, 0, 0, 0, 0);
}
