/*
 * Turns a mouse drag into a shape that is rebuilt from scratch on each move. The press opens an
 * edit and records the point count in m_count and a snapshot of the buffer in m_before. Each move
 * cuts the outline back to that count and appends the shape again, and endDrag compares with the
 * snapshot to decide whether there is anything to commit. Outside a drag, editOutline builds the
 * same shape on a copy instead. All paths take the shape from the current record, so it must be
 * set before build runs.
 */
#include "qzynfffunccharconstruct.h"

#include <QAction>
#include <QCoreApplication>
#include <QGraphicsSceneMouseEvent>
#include <algorithm>
#include <memory>

#include "qzynffcharacteritem.h"
#include "qzynsettings.h"
#include "qzynsettingskeys.h"
#include "rwbdata.h"

namespace {

QString fn(const char *text)
{
    return QCoreApplication::translate("FN", text);
}

// The outline's selection replaced by the points from first to its last.
void selectFrom(QZYNOutline *o, int first)
{
    const int n = o->numberOfPoints();
    // Nothing was appended, so the old selection stays. This also keeps n - 1 below from wrapping
    // around on an empty outline.
    if (first >= n)
        return;
    QZYNOutlineSelection s = o->selection;
    s.rangeArray().clear();
    // The last index is included: with 10 old points and 15 now, points 10 to 14 are selected.
    s.select(uint32_t(first), uint32_t(n - 1));
    s.fix_ranges();
    o->setSelection(s);
}

} // namespace

QZYNffFuncCharConstruct::QZYNffFuncCharConstruct(QZYNffCharacterItem *item, QZYNGraphicsEditorScene *scene,
                                                 QObject *parent)
    : QZYNffFuncCharParDockTool(item, scene, parent)
{
    setFunctionAttributes(fn(QT_TRANSLATE_NOOP("FN", "Construction")), QZYNIcon("construction"),
                          QZYNShortcut::ToolConstruct, QStringList(fn(QT_TRANSLATE_NOOP("FN", "&Tools"))),
                          fn(QT_TRANSLATE_NOOP("FN", "Tools")), QStringLiteral("Transformation Actions"),
                          QZYNOutlineSelection::SelNone, QZYNOutlineSelection::SelChar);
    ConstructParamInit(&current);
    current.x_equal_y = 0;
}

QZYNffFuncCharConstruct::~QZYNffFuncCharConstruct()
{
    rwb_free(&m_before);
}

// build reserves exactly this many extra points, so no figure may be lower than what rwb_construct
// appends. Triangle, rectangle and polygon need their corners plus one, and a star with nstar 5
// needs 11. An unknown shape reserves nothing.
int QZYNffFuncCharConstruct::maxShapePoints() const
{
    switch (current.shape) {
    case ConstructShapeTriangle:
        return 4;
    case ConstructShapeRectangle:
        return 5;
    case ConstructShapePolygon:
        return current.npoly + 1;
    case ConstructShapeStar:
        return 2 * current.nstar + 1;
    case ConstructShapeCircle:
        return 13;
    case ConstructShapeEllipse:
        return 25;
    default:
        return 0;
    }
}

QString QZYNffFuncCharConstruct::shapeCaption() const
{
    // Indexed by the numeric value of the shape, with slot 0 empty; the range check below must
    // come before the lookup. The names are only marked for translation here and translated on
    // use.
    static const char *const names[7] = {nullptr,
                                         QT_TRANSLATE_NOOP("FN", "Triangle"),
                                         QT_TRANSLATE_NOOP("FN", "Rectangle"),
                                         QT_TRANSLATE_NOOP("FN", "Polygon"),
                                         QT_TRANSLATE_NOOP("FN", "Star"),
                                         QT_TRANSLATE_NOOP("FN", "Circle"),
                                         QT_TRANSLATE_NOOP("FN", "Ellipse")};
    const QString construct = fn(QT_TRANSLATE_NOOP("FN", "Construct"));
    if (current.shape < 1 || current.shape > 6)
        return construct;
    return construct + QLatin1Char(' ') + fn(names[current.shape]);
}

// Returns a bit set: 1 for a drag with some extent, 2 for a usable polygon count, 4 for a usable
// star count. With npoly 2 and nstar 5 the result is 5. Equal start and end points give 0 whatever
// the counts are.
int QZYNffFuncCharConstruct::checkP() const
{
    if (current.xstart == current.xend && current.ystart == current.yend)
        return 0;
    return 1 | (current.npoly >= 3 ? 2 : 0) | (current.nstar >= 3 ? 4 : 0);
}

void QZYNffFuncCharConstruct::updateActivities()
{
    // Without an action there is nothing to be unchecked, so the tool then listens to the mouse
    // all the time.
    changeActivity(!action || action->isChecked(), MouseDoubleClick | MouseMove | MousePress | MouseRelease);
}

void QZYNffFuncCharConstruct::tellP(const ConstructParam &p)
{
    emit parameterChanged(p);
}

void QZYNffFuncCharConstruct::connectW(QZYNffConstructParamWidget *w)
{
    QZYN::updateConnection(w, SIGNAL(parameterChanged(const ConstructParam &)), this,
                           SLOT(setParameter(const ConstructParam &)), true);
    QZYN::updateConnection(this, SIGNAL(parameterChanged(const ConstructParam &)), w,
                           SLOT(setParameter(const ConstructParam &)), true);
}

void QZYNffFuncCharConstruct::setParameter(const ConstructParam &p)
{
    setParameterValue(p);
}

void QZYNffFuncCharConstruct::updateFunction(QGraphicsItem *changed, const QRectF &rect)
{
    QZYNffFuncCharParDockTool::updateFunction(changed, rect);
    // A change to the edited item may mean that the outline under an open drag has been exchanged,
    // so the drag is checked again.
    if (item && changed == static_cast<QGraphicsItem *>(item))
        checkOutlineDrag(m_drag);
}

bool QZYNffFuncCharConstruct::build(QZYNOutline *o, bool dragging)
{
    // A drag counts from the points at the press, not from the present total, which includes the
    // shape of the previous move.
    const int32_t count = dragging ? m_count : rwb_zqtot(o->buffer());
    if (!o->beginEditXYKSel(count + maxShapePoints(), -1, false))
        return false;
    rwb_data *b = o->buffer();
    rwb_save_origin(b);
    // Without this cut each move would add another shape. With 10 points at the press, a rectangle
    // always starts again at point 10.
    if (dragging)
        rwb_copy_zqtot(b, m_count);
    const int32_t c = rwb_zqtot(b);
    // rwb_construct takes a writable pointer, so it works on a copy and the current record keeps
    // the values the user set.
    ConstructParam p = current;
    rwb_construct(b, &p);
    rwb_restore_origin(b);
    o->endEditXYKSel(0, -1, false);
    // A drag skips this step; endDrag selects the new points once, at the commit.
    if (!dragging && o->numberOfPoints() > c)
        selectFrom(o, c);
    return true;
}

QZYNOutline *QZYNffFuncCharConstruct::editOutline(QZYNOutline *outline)
{
    if (!outline)
        return nullptr;
    // The outline of an open drag is already under edit, so it is rebuilt in place rather than
    // copied.
    if (m_drag.outline && outline == m_drag.outline) {
        build(outline, true);
        return outline;
    }
    std::unique_ptr<QZYNOutline> copy(outline->copy());
    if (!copy || !build(copy.get(), false))
        return nullptr;
    // Until here the smart pointer frees the copy on a failed build; release() hands it on to
    // changedCopy.
    return changedCopy(outline, copy.release());
}

// Closes a drag by commit or by dropping it, and may be called with no drag open, when it just
// resets the state. A replaced outline is dropped even if a commit was asked for.
void QZYNffFuncCharConstruct::endDrag(bool commit)
{
    if (m_drag.outline) {
        if (!commit || outlineDragReplaced(m_drag)) {
            dropOutlineDrag(m_drag);
        } else {
            QZYNOutline *o = m_drag.outline;
            if (o->numberOfPoints() > m_count)
                selectFrom(o, m_count);
            // The comparison needs the snapshot, so it must precede the rwb_free below.
            const bool changed = outlineChanged(m_before, o->buffer());
            // The drag is cleared before the edit ends, so updates caused by the commit find no
            // drag open.
            m_drag = OutlineDrag();
            endEditOutline(changed ? o : nullptr);
        }
    }
    m_drag = OutlineDrag();
    m_count = -1;
    rwb_free(&m_before);
}

void QZYNffFuncCharConstruct::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    // A drag can still be open here if its release never arrived; it is committed before the new
    // one starts.
    if (m_drag.outline)
        endDrag(true);
    ConstructParam p = current;
    const QPointF pos = item ? characterPos(event->scenePos()) : event->scenePos();
    // Only the start point is set here; the end point follows with the first move.
    p.xstart = float(pos.x());
    p.ystart = float(pos.y());
    setParameterValue(p);
    QZYNOutline *o = beginEditOutline(shapeCaption());
    if (o) {
        // Count and snapshot are taken before any shape is added. If the snapshot fails, endDrag
        // would have nothing to compare with, so the drag is dropped at once.
        m_count = rwb_zqtot(o->buffer());
        m_before = rwb_dup(o->buffer());
        beginOutlineDrag(m_drag, o);
        if (!m_before)
            endDrag(false);
    }
    event->accept();
}

void QZYNffFuncCharConstruct::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton) || !m_drag.outline) {
        event->ignore();
        return;
    }
    event->accept();
    // Checked before the outline is touched, since a replaced one must not be built on.
    if (outlineDragReplaced(m_drag))
        return endDrag(false);
    ConstructParam p = current;
    const QPointF pos = item ? characterPos(event->scenePos()) : event->scenePos();
    p.xend = float(pos.x());
    p.yend = float(pos.y());
    // Compares the whole modifier set, so Shift with Ctrl gives 0. Each move decides anew, so
    // Shift can be pressed or let go during the drag.
    p.x_equal_y = event->modifiers() == Qt::ShiftModifier ? 1 : 0;
    setParameterValue(p);
    QZYNOutline *o = m_drag.outline;
    // The flag is up just while build changes the outline, marking that change as the tool's own.
    m_drag.ownStep = true;
    build(o, true);
    m_drag.ownStep = false;
    if (!continueOutlineDrag(m_drag, o))
        endDrag(false);
}

void QZYNffFuncCharConstruct::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_drag.outline) {
        event->ignore();
        return;
    }
    // Nothing is rebuilt on release: the shape of the last move counts. A click without a move
    // leaves the outline equal to the snapshot, so endEditOutline gets a null pointer.
    endDrag(true);
    event->accept();
}

void QZYNffFuncCharConstruct::settingsIO(QZYNSettings::IOMode mode)
{
    // Works on a copy so that a read applies shape and counts together through setParameterValue;
    // a write leaves the current record alone.
    ConstructParam p = current;
    int shape = int(p.shape);
    using QZYNSettingsKeys::functionKey;
    uSet.numberIO(functionKey("construct/shape"), shape, mode);
    uSet.io(functionKey("construct/poly"), p.npoly, mode, QZYNffConstructParamWidget::CountField);
    uSet.io(functionKey("construct/star"), p.nstar, mode, QZYNffConstructParamWidget::CountField);
    if (mode != QZYNSettings::Read)
        return;
    p.shape = ConstructShape(shape);
    setParameterValue(p);
}
