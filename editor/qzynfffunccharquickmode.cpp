/*
 * Edits outline points directly with the mouse while the checkable action is on. Middle, right and
 * Ctrl clicks are single edits passed to the base class; a left press opens an edit that moves and
 * the release carry on through m_drag. Two buffer copies serve the drag: m_before, from ahead of
 * the press, decides whether anything changed, and m_saved, from just after it, is the start of
 * each move. endDrag is the common exit, which commits or drops the edit and frees both copies.
 */
#include "qzynfffunccharquickmode.h"

#include <QAction>
#include <QCoreApplication>
#include <QGraphicsSceneMouseEvent>
#include <QMenu>
#include <QPointer>

#include "qzyn.h"
#include "qzynffcharacteritem.h"
#include "qzynshortcuts.h"
#include "qzyntoolbox.h"
#include "rwbdata.h"

namespace {

QString fn(const char *text)
{
    return QCoreApplication::translate("FN", text);
}

QString trQ(const char *text)
{
    return QCoreApplication::translate("QZYNffFuncCharQuickMode", text);
}

const int Activities = QZYNEditorFunction::MouseDoubleClick | QZYNEditorFunction::MouseMove |
                       QZYNEditorFunction::MousePress | QZYNEditorFunction::MouseRelease;

// Changes a copy and hands it back through setSelection; the selection's mode is kept.
void clearPoints(QZYNOutline *o)
{
    QZYNOutlineSelection s = o->selection;
    s.rangeArray().clear();
    s.anchor = QZYNOutlineSelection::NoAnchor;
    o->setSelection(s);
}

} // namespace

QZYNffFuncCharQuickMode::QZYNffFuncCharQuickMode(QZYNffCharacterItem *item, QZYNGraphicsEditorScene *scene,
                                                 QObject *parent)
    : QZYNffCharacterFunction(item, scene, parent)
{
    m_related.mode = QZYNOutlineSelection::SelPoint;
}

QZYNffFuncCharQuickMode::~QZYNffFuncCharQuickMode()
{
    // A drag may still be open at destruction, so its copies are released here too.
    rwb_free(&m_saved);
    rwb_free(&m_before);
}

void QZYNffFuncCharQuickMode::init()
{
    m_action = updateFunctionAction(this, fn(QT_TRANSLATE_NOOP("FN", "Quick Mode")), SLOT(updateActivity()),
                                    Checkable, false, true);
    if (m_action)
        m_action->setIcon(QZYNIcon("quickmode"));
    updateActivity();
}

void QZYNffFuncCharQuickMode::updateShortcuts()
{
    uShortcuts.updateAST(m_action, QZYNShortcut::ToolQuickMode);
    if (!m_action)
        return;
    // The mode has no page: its button says what the mouse buttons do.
    const QString buttons = QCoreApplication::translate(
        "QZYNffFuncCharQuickMode",
        "Left drag: move the nearest point\nMiddle click: insert a point\nRight click: delete the nearest point\n"
        "Ctrl+left click: change the point's kind\nCtrl+middle click: insert a point on the outline\n"
        "Ctrl+right click: move the nearest point onto the outline");
    m_action->setToolTip(m_action->toolTip() + QLatin1Char('\n') + buttons);
    // The tool tip is extended after updateAST has run, while the status tip is replaced, with
    // line breaks turned into "; " to fit one line.
    m_action->setStatusTip(QString(buttons).replace(QLatin1Char('\n'), QLatin1String("; ")));
}

void QZYNffFuncCharQuickMode::updateEditor(bool remove)
{
    if (m_action)
        groupFunctionAction(m_action, "Transformation Actions", remove);
}

void QZYNffFuncCharQuickMode::updateMainWindow(QMainWindow *window, bool remove)
{
    if (!window || !m_action)
        return;
    // Guarded: taking out the last action deletes the tool box or the menu.
    QPointer<QZYNToolBox> box = updateMainWindowToolBox(window, fn(QT_TRANSLATE_NOOP("FN", "Tools")), remove);
    makeToolBoxFunctionAction(box, m_action, remove);
    QPointer<QMenu> menu = updateMainWindowMenu(window, QStringList(fn(QT_TRANSLATE_NOOP("FN", "&Tools"))), remove);
    makeMenuFunctionAction(menu, m_action, remove);
}

void QZYNffFuncCharQuickMode::updateActivity()
{
    // A missing action counts as off, so the mouse activities are then switched off.
    const bool on = m_action && m_action->isChecked();
    changeActivity(on, Activities);
    if (on)
        deselectAllPoints();
}

void QZYNffFuncCharQuickMode::updateFunction(QGraphicsItem *changed, const QRectF &rect)
{
    QZYNffCharacterFunction::updateFunction(changed, rect);
    if (!item || changed != static_cast<QGraphicsItem *>(item))
        return;
    // The drag is checked first because the next test reads m_drag.outline. During a drag the
    // points are left alone, since mouseMoveEvent manages the selection itself.
    checkOutlineDrag(m_drag);
    if (m_action && m_action->isChecked() && !m_drag.outline)
        deselectAllPoints();
}

void QZYNffFuncCharQuickMode::startDrag(const QGraphicsSceneMouseEvent *event)
{
    QZYNOutline *o = beginEditOutline(trQ(QT_TRANSLATE_NOOP("QZYNffFuncCharQuickMode", "shift point")));
    if (!o)
        return;
    // Must be copied before shiftPoint below, as the press alone can already move the point and
    // that has to count as a change.
    m_before = rwb_dup(o->buffer());
    ZYNPointSet related;
    // The huge distance lets a press far from the outline still find its nearest point. The points
    // found are kept in m_related, so later moves shift the same ones wherever the pointer goes.
    o->getRelatedPointsAt(event->scenePos(), item->trans, related, 1000000.0);
    m_related = QZYNOutlineSelection(related, QZYNOutlineSelection::SelPoint);
    if (!related.rangeArray().empty())
        o->shiftPoint(characterPos(event->scenePos()), 0);
    clearPoints(o);
    beginOutlineDrag(m_drag, o);
    // m_saved is taken only once the drag has been continued successfully, and from the drag's own
    // outline.
    if (!continueOutlineDrag(m_drag, o) || !(m_saved = rwb_dup(m_drag.outline->buffer())) || !m_before) {
        // Without its copies the drag cannot restart from the press.
        endDrag(false);
        return;
    }
}

void QZYNffFuncCharQuickMode::endDrag(bool commit)
{
    if (m_drag.outline) {
        // An outline replaced during the drag is dropped even when a commit was asked for.
        if (!commit || outlineDragReplaced(m_drag)) {
            dropOutlineDrag(m_drag);
        } else {
            QZYNOutline *o = m_drag.outline;
            const bool changed = outlineChanged(m_before, o->buffer());
            // m_drag is emptied before endEditOutline, so an updateFunction call arriving from
            // there finds no drag in progress. Null is passed when the buffer equals m_before, so
            // an unchanged outline is not handed over.
            m_drag = OutlineDrag();
            endEditOutline(changed ? o : nullptr);
        }
    }
    m_drag = OutlineDrag();
    rwb_free(&m_saved);
    rwb_free(&m_before);
}

void QZYNffFuncCharQuickMode::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    event->accept();
    const QPointF pos = event->scenePos();
    switch (qzynKnopf(event)) {
    case 1:
        // A left press during an open drag commits that drag first, since startDrag overwrites
        // both saved copies.
        if (m_drag.outline)
            endDrag(true);
        startDrag(event);
        break;
    case 2:
        insertOutlinePoint(pos, 0);
        break;
    case 3:
        deleteOutlinePoint(pos);
        break;
    case 4:
        changeOutlinePointLabel(pos);
        break;
    case 5:
        insertOutlinePoint(pos, 1);
        break;
    case 6:
        shiftOutlinePoint(pos, 1);
        break;
    default:
        break;
    }
}

void QZYNffFuncCharQuickMode::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    event->accept();
    if (!m_drag.outline)
        return;
    if (outlineDragReplaced(m_drag))
        return endDrag(false);
    QZYNOutline *o = m_drag.outline;
    const QPointF d = mouseMoveSceneShift(event, Qt::LeftButton, event->modifiers() & Qt::ShiftModifier);
    // Every move starts again from the state right after the press.
    if (rwb_copy(o->buffer(), m_saved) != 0)
        return endDrag(false);
    const int mode = o->selection.mode;
    QZYNOutlineSelection s = o->selection;
    s.mode = QZYNOutlineSelection::SelPoint;
    // transformSelectedPoints works on the selection, so the dragged points are selected just for
    // this call; afterwards they are cleared and the former mode is put back.
    s.select(m_related);
    s.fix_ranges();
    o->setSelection(s);
    // The pointer's shift is in scene units and is converted to the glyph's coordinates before it
    // is applied.
    const QTransform m = item->trans.TransformToCHA(QTransform::fromTranslate(d.x(), d.y()));
    // ownStep brackets the change made by this move itself and must be reset on both outcomes of
    // the transform.
    m_drag.ownStep = true;
    if (!o->transformSelectedPoints(m, 0)) {
        // Back at the press position: the restored buffer needs its
        // drawing copy refreshed.
        if (o->beginEditXYKSel(-1, -1, false))
            o->endEditXYKSel(-1, -1, false);
    }
    m_drag.ownStep = false;
    clearPoints(o);
    QZYNOutlineSelection back = o->selection;
    back.mode = mode;
    o->setSelection(back);
    if (!continueOutlineDrag(m_drag, o))
        endDrag(false);
}

void QZYNffFuncCharQuickMode::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    event->accept();
    // The button is not checked: releasing any of them ends and commits an open drag.
    if (m_drag.outline)
        endDrag(true);
}
