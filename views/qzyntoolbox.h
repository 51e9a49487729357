// The tool box: the actions of the editor's tools as a grid of tool buttons
// and, under the selected tool's name, that tool's parameter page.
#pragma once
#include <QMap>
#include <QWidget>

#include "ui_qzyntoolbox.h"

class QAction;
class QActionEvent;
class QScrollArea;

class QZYNToolBox : public QWidget, public Ui::QZYNToolBoxWidget
{
    Q_OBJECT
public:
    enum { Columns = 7 };

    explicit QZYNToolBox(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~QZYNToolBox() override;

    // Registers, replaces (page given) or removes (null page) the page of an
    // action and adds the action to the box.
    void addActionWidget(QAction *action, QWidget *page);
    QWidget *actionWidget(QAction *action) const;
    // The page shown (each page sits in the stack in a scroll area of its
    // own).
    QWidget *currentPage() const;
    bool isEmpty() const;
    void updateSelectButtons();
    // Keeps the scroll area at least as wide as its page's minimum width
    // with the vertical scroll bar beside it, as the page's layout changes:
    // a dock opens wide enough for its widest page, with no horizontal
    // scroll bar.
    static void keepPageWidth(QScrollArea *area);

protected:
    void actionEvent(QActionEvent *e) override;

private slots:
    void updateWidget();
    void makeToolboxVisible(bool bshow);

private:
    void dropPage(QAction *action);
    QMap<QAction *, QWidget *> m_pages;
};
