/*
 * Shows one parameter page at a time under a grid of tool buttons, driven by the widget's own
 * action list. Adding or removing a QAction reaches actionEvent, which wires or unwires the
 * action, lays the buttons out again and picks the page to show. m_pages maps an action to its
 * page, with the null key holding the fallback page; in the stack a page sits inside a scroll
 * area, so code that shows or deletes a page first looks up that holder. Pages belong to the box
 * once added and are deleted with their holder.
 */
#include "qzyntoolbox.h"

#include <QAction>
#include <QActionEvent>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <algorithm>

#include "qzyndisplay.h"

namespace {

// Watches a scroll area's page for layout changes and keeps the area's
// minimum width at the page's.
class PageWidthKeeper : public QObject
{
public:
    explicit PageWidthKeeper(QScrollArea *area) : QObject(area), m_area(area) {}

    void update()
    {
        QWidget *page = m_area ? m_area->widget() : nullptr;
        if (!page)
            return;
        // For example, a size hint of 180, a minimum width of 200, a scroll bar of 16 and a frame
        // of 1 give 200 + 16 + 2 = 218. The bar is counted even while hidden, so its appearance
        // does not squeeze the page.
        const int width = std::max(page->minimumSizeHint().width(), page->minimumWidth());
        const int bar = m_area->verticalScrollBar()->sizeHint().width();
        m_area->setMinimumWidth(width + bar + 2 * m_area->frameWidth());
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // LayoutRequest reports a changed layout inside the page, and Show covers a page whose
        // hints settle only when it appears. The event is passed on afterwards, as the keeper only
        // listens.
        if (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Show)
            if (m_area && watched == m_area->widget())
                update();
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QScrollArea> m_area;
};

} // namespace

void QZYNToolBox::keepPageWidth(QScrollArea *area)
{
    // The dynamic property marks an area that already has a keeper, so a second call does not
    // install another filter.
    if (!area || !area->widget() || area->property("qzynPageWidthKept").toBool())
        return;
    area->setProperty("qzynPageWidthKept", true);
    auto *keeper = new PageWidthKeeper(area);
    area->widget()->installEventFilter(keeper);
    keeper->update();
}

QZYNToolBox::QZYNToolBox(QWidget *parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    setupUi(this);
    auto *page = new QLabel(tr("no parameters or options required"));
    page->setWordWrap(true);
    page->setAlignment(Qt::AlignCenter);
    // With a null action no button is made; the page becomes the fallback that updateWidget uses.
    addActionWidget(nullptr, page);
}

QZYNToolBox::~QZYNToolBox() = default;

// The scroll area that holds a page in the stack.
static QScrollArea *pageHolder(QWidget *page)
{
    QWidget *viewport = page ? page->parentWidget() : nullptr;
    return viewport ? qobject_cast<QScrollArea *>(viewport->parentWidget()) : nullptr;
}

void QZYNToolBox::dropPage(QAction *action)
{
    auto it = m_pages.find(action);
    if (it == m_pages.end())
        return;
    if (QWidget *old = it.value()) {
        QWidget *holder = pageHolder(old);
        // A page that is not held by a scroll area in this stack is deleted by itself. Otherwise
        // deleting the holder takes the page with it, since the page is its descendant.
        if (!holder || m_widget_stack->indexOf(holder) < 0)
            holder = old;
        m_widget_stack->removeWidget(holder);
        delete holder;
    }
    m_pages.erase(it);
}

// A different or null page first drops the old one, while the same page given again is left in
// place. The old page is deleted here, so callers must not keep pointers to it.
void QZYNToolBox::addActionWidget(QAction *action, QWidget *page)
{
    auto it = m_pages.find(action);
    const bool had = it != m_pages.end() && it.value();
    if (had && it.value() != page)
        dropPage(action);
    if (page && !(had && m_pages.value(action) == page)) {
        m_pages.insert(action, page);
        // Each page in a scroll area of its own: the stack is as tall as its
        // tallest member, so a tall page would otherwise make the dock, and
        // the window, taller than the screen.
        QScrollArea *holder = pageHolder(page);
        if (!holder || m_widget_stack->indexOf(holder) < 0) {
            holder = new QScrollArea;
            holder->setFrameShape(QFrame::NoFrame);
            holder->setWidgetResizable(true);
            holder->setWidget(page);
            keepPageWidth(holder);
            m_widget_stack->addWidget(holder);
        }
    }
    // addAction leads to actionEvent, which ends in updateWidget, so the shown page is brought up
    // to date on both branches.
    if (action && !actions().contains(action))
        addAction(action);
    else
        updateWidget();
}

QWidget *QZYNToolBox::actionWidget(QAction *action) const
{
    return m_pages.value(action, nullptr);
}

QWidget *QZYNToolBox::currentPage() const
{
    auto *holder = qobject_cast<QScrollArea *>(m_widget_stack->currentWidget());
    return holder ? holder->widget() : m_widget_stack->currentWidget();
}

bool QZYNToolBox::isEmpty() const
{
    return actions().isEmpty();
}

void QZYNToolBox::actionEvent(QActionEvent *e)
{
    QAction *a = e->action();
    switch (e->type()) {
    case QEvent::ActionAdded:
        connect(a, SIGNAL(toggled(bool)), this, SLOT(updateWidget()));
        connect(a, SIGNAL(triggered(bool)), this, SLOT(makeToolboxVisible(bool)));
        break;
    case QEvent::ActionRemoved:
        dropPage(a);
        disconnect(a, SIGNAL(toggled(bool)), this, SLOT(updateWidget()));
        disconnect(a, SIGNAL(triggered(bool)), this, SLOT(makeToolboxVisible(bool)));
        break;
    // Other action events, such as a changed text or icon, need no work here, because a tool
    // button follows its default action itself.
    default:
        return;
    }
    updateSelectButtons();
    updateWidget();
}

void QZYNToolBox::updateSelectButtons()
{
    const QList<QAction *> list = actions();
    // The loop has no upper bound: it fills or reuses a cell for each action, deletes leftover
    // buttons and stops at the first empty cell past the list. With 7 columns, index 8 is row 1,
    // column 1. This relies on the buttons filling the cells without gaps.
    for (int i = 0;; ++i) {
        const int row = i / Columns, column = i % Columns;
        QLayoutItem *item = m_select_layout->itemAtPosition(row, column);
        auto *button = item ? qobject_cast<QToolButton *>(item->widget()) : nullptr;
        if (i < list.size()) {
            if (!button) {
                button = new QToolButton(this);
                button->setIconSize(QSize(32, 32));
                m_select_layout->addWidget(button, row, column);
            }
            button->setDefaultAction(list.at(i));
        } else if (button) {
            m_select_layout->removeWidget(button);
            delete button;
        } else {
            break;
        }
    }
}

void QZYNToolBox::updateWidget()
{
    QAction *current = nullptr;
    for (QAction *a : actions())
        if (a->isChecked()) {
            current = a;
            break;
        }
    QWidget *page = current ? m_pages.value(current, nullptr) : nullptr;
    // The fallback page serves both when no action is checked and when the checked one has no
    // page.
    if (!page)
        page = m_pages.value(nullptr, nullptr);
    if (QScrollArea *holder = pageHolder(page))
        m_widget_stack->setCurrentWidget(holder);
    m_function_label->setText(current ? current->iconText() : tr("- no tool selected -"));
}

void QZYNToolBox::makeToolboxVisible(bool bshow)
{
    if (bshow)
        QZYNDisplay::ensureDockWidgetVisible(this);
}
