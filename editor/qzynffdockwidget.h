// A dock holding a node table of the font (no comment column), in the left
// or right dock area.
#pragma once
#include <QDockWidget>

class QZYNffNode;

class QZYNffDockWidget : public QDockWidget
{
    Q_OBJECT
public:
    explicit QZYNffDockWidget(const QString &title, QWidget *parent = nullptr,
                              Qt::WindowFlags flags = Qt::WindowFlags());
    ~QZYNffDockWidget() override;

    // A node table widget becomes the dock's widget.
    void initWidget();

public slots:
    void setNode(QZYNffNode *pnode);
};
