/*
 * Resets the graphics view on request by way of the general update mechanism. The action calls
 * fitInView, which raises m_fit, announces a change and lowers the flag again; updateGraphicsView
 * resets a view only if it finds the flag raised. init must run first, since it creates the action
 * that the menu and shortcut updates work on.
 */
#include "qzynfffunccharfitinview.h"

#include <QAction>
#include <QCoreApplication>
#include <QGraphicsView>
#include <QMenu>
#include <QPointer>

#include "qzynffgraphics.h"
#include "qzynshortcuts.h"

namespace {

QString fn(const char *text)
{
    return QCoreApplication::translate("FN", text);
}

} // namespace

QZYNffFuncCharFitInView::QZYNffFuncCharFitInView(QZYNffCharacterItem *item, QZYNGraphicsEditorScene *scene,
                                                 QObject *parent)
    : QZYNffCharacterFunction(item, scene, parent)
{
}

QZYNffFuncCharFitInView::~QZYNffFuncCharFitInView() = default;

void QZYNffFuncCharFitInView::init()
{
    m_fit = 0;
    m_reset = updateFunctionAction(this, fn(QT_TRANSLATE_NOOP("FN", "&Reset")), SLOT(fitInView()), 0, false, true);
}

void QZYNffFuncCharFitInView::updateShortcuts()
{
    if (m_reset)
        uShortcuts.updateAST(m_reset, QZYNShortcut::ResetDisplay);
}

void QZYNffFuncCharFitInView::updateMainWindow(QMainWindow *window, bool remove)
{
    if (!window || !m_reset)
        return;
    QPointer<QMenu> menu = updateMainWindowMenu(window, QStringList(fn(QT_TRANSLATE_NOOP("FN", "&View"))), remove);
    makeMenuFunctionAction(menu, m_reset, remove);
}

void QZYNffFuncCharFitInView::updateGraphicsView(QGraphicsView *view, bool remove)
{
    // Ordinary updates arrive with m_fit at 0 and so leave the user's zoom and position alone.
    if (view && !remove && m_fit)
        QZYNffGraphics::resetGraphicsView(view, item);
}

void QZYNffFuncCharFitInView::fitInView()
{
    // The flag covers just the announcement, so a view has to be updated within that call to be
    // reset.
    m_fit = 1;
    announceChange();
    m_fit = 0;
}
