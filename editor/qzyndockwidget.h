// The dock widgets that editor functions make: a base that allows only the
// left and right dock areas, and a template over the content widget type
// whose instances all share that base (so a function finds its dock by name
// whatever its content).
#pragma once
#include <QDockWidget>

class QZYNDockWidgetBase : public QDockWidget
{
    Q_OBJECT
public:
    explicit QZYNDockWidgetBase(const QString &title, QWidget *parent = nullptr,
                                Qt::WindowFlags flags = Qt::WindowFlags());
    ~QZYNDockWidgetBase() override;

    // Puts the content into the dock inside a scroll area of its own: a
    // page taller than the dock scrolls instead of making the window taller
    // than its screen.
    void setScrolledWidget(QWidget *content);
    // The content: the scroll area's widget where the dock scrolls, else
    // the dock's widget.
    QWidget *contentWidget() const;
};

// The content widget, a W in the dock (in its scroll area, unless W scrolls
// itself or is a tool box, whose pages scroll), is made by the editor
// function that makes the dock (QZYNEditorFunction::makeDockWidget).
template <class W> class QZYNDockWidget : public QZYNDockWidgetBase
{
public:
    using ContentWidget = W;
    explicit QZYNDockWidget(const QString &title, QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags())
        : QZYNDockWidgetBase(title, parent, flags)
    {
    }
    // The content widget when it is a W, else null.
    W *content() const { return dynamic_cast<W *>(contentWidget()); }
};
