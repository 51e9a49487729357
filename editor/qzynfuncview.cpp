#include "qzynfuncview.h"

#include <QAction>
#include <QCoreApplication>
#include <QCursor>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QMenu>
#include <QPixmap>
#include <QPointer>

#include "qzyngraphicseditorview.h"
#include "qzynshortcuts.h"
#include "qzyntoolbox.h"

namespace {

QString fn(const char *text)
{
    return QCoreApplication::translate("FN", text);
}

const char *const GroupName = "Transformation Actions";

} // namespace

QZYNFuncView::QZYNFuncView(QZYNGraphicsEditorScene *scene, QObject *parent) : QZYNGraphicsEditorFunction(scene, parent)
{
}

QZYNFuncView::~QZYNFuncView() = default;

void QZYNFuncView::init()
{
    m_mode = 0;
    m_zoomRectPointer = nullptr;
    m_scroll = updateFunctionAction(this, fn(QT_TRANSLATE_NOOP("FN", "&Scroll by Hand")), SLOT(activateScroll(bool)),
                                    Checkable, false, true);
    m_scroll->setIcon(QIcon(":/scroll.png"));
    m_zoom = updateFunctionAction(this, fn(QT_TRANSLATE_NOOP("FN", "&Zoom")), SLOT(activateZoom(bool)), Checkable,
                                  false, true);
    m_zoom->setIcon(QIcon(":/zoom.png"));
    m_zoomIn = updateFunctionAction(this, fn(QT_TRANSLATE_NOOP("FN", "Zoom In")), SLOT(zoomIn()), 0, false, true);
    m_zoomOut = updateFunctionAction(this, fn(QT_TRANSLATE_NOOP("FN", "Zoom Out")), SLOT(zoomOut()), 0, false, true);
    updateActivity();
}

void QZYNFuncView::updateShortcuts()
{
    uShortcuts.updateAST(m_scroll, QZYNShortcut::ToolScroll);
    uShortcuts.updateAST(m_zoom, QZYNShortcut::ToolZoom);
    uShortcuts.updateAST(m_zoomIn, QZYNShortcut::ZoomIn);
    uShortcuts.updateAST(m_zoomOut, QZYNShortcut::ZoomOut);
}

void QZYNFuncView::updateEditor(bool bclean)
{
    groupFunctionAction(m_scroll, GroupName, bclean);
    groupFunctionAction(m_zoom, GroupName, bclean);
}

void QZYNFuncView::updateMainWindow(QMainWindow *window, bool bclean)
{
    // Before init() there is nothing to place, and no empty menu or tool box is made.
    if (!window || !m_zoom || !m_scroll || !m_zoomIn || !m_zoomOut)
        return;
    // Guarded: removing the last action deletes the tool box or the menu.
    QPointer<QZYNToolBox> box = updateMainWindowToolBox(window, fn(QT_TRANSLATE_NOOP("FN", "Tools")), bclean);
    makeToolBoxFunctionAction(box, m_zoom, bclean);
    makeToolBoxFunctionAction(box, m_scroll, bclean);
    QPointer<QMenu> menu = updateMainWindowMenu(window, QStringList(fn(QT_TRANSLATE_NOOP("FN", "&Tools"))), bclean);
    makeMenuFunctionAction(menu, m_zoom, bclean);
    makeMenuFunctionAction(menu, m_scroll, bclean);
    // In the window itself, so their shortcuts work without a menu entry.
    makeWidgetAction(window, m_zoomIn, bclean);
    makeWidgetAction(window, m_zoomOut, bclean);
    // A window showing the function for the first time shows its mode. The
    // actions are only checked here, never unchecked: while one action of
    // the exclusive group is being checked, the other one's toggled(false)
    // arrives first and announces a mode without either bit, and unchecking
    // here would undo the check in progress. Both bits change only through
    // the actions' own toggles, so nothing else is to be unchecked.
    if (!bclean) {
        if (m_mode & ScrollByHand)
            m_scroll->setChecked(true);
        if (m_mode & ZoomMode)
            m_zoom->setChecked(true);
    }
}

void QZYNFuncView::updateGraphicsView(QGraphicsView *view, bool bclean)
{
    if (!view)
        return;
    view->setDragMode(!bclean && (m_mode & (ScrollByHand | TemporaryScroll)) ? QGraphicsView::ScrollHandDrag
                                                                             : QGraphicsView::NoDrag);
    auto *editorView = qobject_cast<QZYNGraphicsEditorView *>(view);
    if ((m_mode & ZoomMode) && editorView)
        editorView->setSelShapeActive(QRubberBand::Rectangle, !bclean && (m_mode & ZoomDrag));
    if (editorView && (m_mode & ZoomPending))
        editorView->zoomAndScroll(m_zoomRectPointer, m_mode & ZoomOutMode);
    if (m_mode & ZoomMode) {
        const QPixmap picture(m_mode & ZoomOutMode ? ":/zoomout.png" : ":/zoomin.png");
        view->viewport()->setCursor(QCursor(picture, picture.width() / 2, picture.height() / 2));
    } else if (!(m_mode & (ScrollByHand | TemporaryScroll))) {
        view->viewport()->unsetCursor();
    }
    if ((m_mode & ZoomMode) && editorView)
        editorView->setFocus();
}

bool QZYNFuncView::updateActivity()
{
    return changeActivity(m_mode & (ScrollByHand | TemporaryScroll | ZoomMode) ? 0x3F : 0x30);
}

void QZYNFuncView::activateScroll(bool bactive)
{
    if (bool(m_mode & ScrollByHand) == bactive)
        return;
    m_mode = bactive ? ScrollByHand : 0;
    announceChange();
    updateActivity();
}

void QZYNFuncView::activateZoom(bool bactive)
{
    if (bool(m_mode & ZoomMode) == bactive)
        return;
    if (bactive)
        m_mode = QGuiApplication::keyboardModifiers() == Qt::ShiftModifier ? (ZoomMode | ZoomOutMode) : ZoomMode;
    else
        m_mode = 0;
    announceChange();
    updateActivity();
}

void QZYNFuncView::zoomIn()
{
    zoom(true);
}

void QZYNFuncView::zoomOut()
{
    zoom(false);
}

void QZYNFuncView::zoom(bool in)
{
    const int before = m_mode;
    if (in)
        m_mode &= ~ZoomOutMode;
    else
        m_mode |= ZoomOutMode;
    m_mode |= ZoomPending;
    announceChange();
    m_mode &= ~ZoomPending;
    // The zoom-out bit was only borrowed: the views show the right cursor
    // again without zooming a second time.
    if (m_mode != before) {
        m_mode = before;
        announceChange();
    }
}

void QZYNFuncView::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && (m_mode & ZoomMode) && !(m_mode & TemporaryScroll)) {
        m_mode |= ZoomDrag;
        announceChange();
    }
    event->accept();
}

void QZYNFuncView::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && (m_mode & ZoomDrag)) {
        m_mode = (m_mode & ~ZoomDrag) | ZoomPending;
        m_zoomRect = QRectF(event->buttonDownScenePos(Qt::LeftButton), event->scenePos()).normalized();
        m_zoomRectPointer = &m_zoomRect;
        announceChange();
        m_zoomRectPointer = nullptr;
        m_mode &= ~ZoomPending;
    }
    event->accept();
}

bool QZYNFuncView::key(QKeyEvent *event, bool press)
{
    const int k = event->key();
    if (k != Qt::Key_Shift && k != Qt::Key_Space)
        return false;
    event->accept();
    if ((m_mode & ZoomDrag) || event->isAutoRepeat())
        return true;
    const int bit = k == Qt::Key_Shift ? ZoomOutMode : TemporaryScroll;
    const int before = m_mode;
    if (press)
        m_mode |= bit;
    else
        m_mode &= ~bit;
    if (m_mode != before) {
        announceChange();
        updateActivity();
    }
    return true;
}

void QZYNFuncView::keyPressEvent(QKeyEvent *event)
{
    key(event, true);
}

void QZYNFuncView::keyReleaseEvent(QKeyEvent *event)
{
    key(event, false);
}
