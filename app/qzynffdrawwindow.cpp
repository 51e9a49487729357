/*
 * Builds the display widget for edit types 3 and 4 and answers print and selection requests for
 * the drawing. QZYNffEditor::setEditType stores the kind and calls makeWidget, which in a draw
 * window starts at the last class and goes up one level for each kind not built there. Both
 * builders work between prepareUpdate and finishUpdate, so that title, visibility and
 * widgetChanged follow the new m_widget.
 */
#include "qzynffdrawwindow.h"

#include "qzynffbrowserapplication.h"
#include "qzynffdumper.h"

// ---------------------------------------------------------------- dump window

QZYNffDumpWindow::QZYNffDumpWindow(QZYNffFile *file, const char *path, QObject *parent, const char *name)
    : QZYNffPowerEdit(file, path, parent, name)
{
}

QZYNffDumpWindow::~QZYNffDumpWindow() = default;

void QZYNffDumpWindow::makeWidget()
{
    if (m_kind != 3) {
        QZYNffPowerEdit::makeWidget();
        return;
    }
    prepareUpdate();
    // An old widget of another class is deleted; a dumper already there is kept and only gets the
    // new node.
    if (m_widget && !qobject_cast<QZYNffDumper *>(m_widget))
        clearWidget();
    auto *dumper = qobject_cast<QZYNffDumper *>(m_widget);
    if (!dumper) {
        dumper = new QZYNffDumper(widgetParent());
        placeInLayout(widgetParent(), dumper);
        connect(dumper, SIGNAL(focusChanged(bool)), this, SLOT(updateFocus(bool)));
        m_widget = dumper;
    }
    dumper->setNode(node());
    finishUpdate();
}

// ---------------------------------------------------------------- draw window

QZYNffDrawWindow::QZYNffDrawWindow(QZYNffFile *file, const char *path, QObject *parent, const char *name)
    : QZYNffDumpWindow(file, path, parent, name)
{
}

QZYNffDrawWindow::~QZYNffDrawWindow() = default;

QZYNffNode *QZYNffDrawWindow::node()
{
    return QZYNffDumpWindow::node();
}

void QZYNffDrawWindow::makeWidget()
{
    if (m_kind != 4) {
        QZYNffDumpWindow::makeWidget();
        return;
    }
    prepareUpdate();
    if (QZYNffBrowserApplication *app = QZYNffBrowserApplication::instance()) {
        // The hook decides whether the present widget may stay. A refused one is deleted, so the
        // next test creates its replacement; set-up then runs for kept and new widgets alike.
        if (!app->DrawWindowCheckWidget(this))
            clearWidget();
        if (!m_widget)
            m_widget = app->DrawWindowNewWidget(this);
        app->DrawWindowSetUpWidget(this);
    } else {
        clearWidget();
    }
    finishUpdate();
}

void QZYNffDrawWindow::print()
{
    QZYNffBrowserApplication *app = QZYNffBrowserApplication::instance();
    if (!app || !app->DrawWindowPrint(this))
        logError(QT_TR_NOOP("[ERROR] Don't know how to print node \"%1\"."));
}

QZYNffSelection QZYNffDrawWindow::selection()
{
    QZYNffSelection s = QZYNffDumpWindow::selection();
    QZYNffBrowserApplication *app = QZYNffBrowserApplication::instance();
    if (app && app->DrawWindowCheckWidget(this)) {
        const QZYNffSelection d = app->DrawWindowSelection(this);
        s.path = d.path;
        s.ranges.clear();
        // Just the first range is passed on, and an open end becomes a single index: 5 to NoIndex
        // turns into 5 to 5, while 3 to 7 stays.
        if (!d.ranges.isEmpty()) {
            const unsigned first = d.ranges.at(0).first, last = d.ranges.at(0).last;
            s.ranges.select(first, last == NoIndex ? first : last);
        }
    }
    return s;
}
