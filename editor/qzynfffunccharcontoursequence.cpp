/*
 * Reorders the points or contours of a glyph outline, at a left click or when the tool is
 * executed. Both ways lead to editOutline, which picks moveStartPoint or moveContours by the
 * outline's selection mode; each works on a copy and hands it over, or returns null when there is
 * nothing to take over. The click path first writes what was hit into the outline's selection,
 * because the edit reads its input from there. The mode bits in current and the selection mode
 * together give the state from checkP, on which the mouse handling depends.
 */
#include "qzynfffunccharcontoursequence.h"

#include <QAction>
#include <QCoreApplication>
#include <QGraphicsSceneMouseEvent>
#include <algorithm>
#include <memory>
#include <vector>

#include "improver.h"
#include "qzyn.h"
#include "qzynapplication.h"
#include "qzynsettings.h"
#include "qzynsettingskeys.h"
#include "rwbdata.h"

namespace {

QString fn(const char *text)
{
    return QCoreApplication::translate("FN", text);
}

QString trT(const char *text)
{
    return QCoreApplication::translate("QZYNffFuncCharContourSequence", text);
}

// A temporary outline buffer, released on every way out.
struct BufferDeleter
{
    // rwb_free takes the address of a pointer; it gets that of the by-value parameter, so the
    // unique_ptr's own member is not touched.
    void operator()(rwb_data *b) const { rwb_free(&b); }
};

} // namespace

QZYNffFuncCharContourSequence::QZYNffFuncCharContourSequence(QZYNffCharacterItem *item,
                                                             QZYNGraphicsEditorScene *scene, QObject *parent)
    : QZYNffFuncCharParDockTool(item, scene, parent)
{
    setFunctionAttributes(fn(QT_TRANSLATE_NOOP("FN", "Sequence of Points / Contours")), QZYNIcon("resequence"),
                          QZYNShortcut::ToolSequenceOfPoints, QStringList(fn(QT_TRANSLATE_NOOP("FN", "&Tools"))),
                          fn(QT_TRANSLATE_NOOP("FN", "Tools")), QStringLiteral("Transformation Actions"),
                          QZYNOutlineSelection::SelNone, QZYNOutlineSelection::SelChar);
    // Set before the connect and the first updateActivities, since both lead to code that reads
    // current through checkP.
    current = MoveToEnd | ByClick;
    // The click subscription follows the selection mode too.
    connect(this, SIGNAL(executableChanged(int)), this, SLOT(updateActivities()));
    updateActivities();
}

QZYNffFuncCharContourSequence::~QZYNffFuncCharContourSequence() = default;

void QZYNffFuncCharContourSequence::warn(const QString &text) const
{
    QZYNApplication::uWarning(text, true);
}

// Of the values 0 to 7 only 3 and 7 are refused, as they hold MoveToEnd and Automatic at once.
int QZYNffFuncCharContourSequence::checkP() const
{
    // A mode the page does not offer (no choice, or a value outside the
    // bits) runs nothing.
    if (current < 0 || current > (MoveToEnd | Automatic | ByClick) || (current & 3) == 3)
        return 0;
    const int s = selMode();
    int state = 0;
    if (s == QZYNOutlineSelection::SelPoint)
        state |= StatePointMode;
    if (current & Automatic)
        state |= StateAutomatic;
    // Automatic outside point mode needs no selection, because it sorts all contours. In point
    // mode the state is already 6 (2 + 4), not 2, so a selection is required there as in the other
    // modes.
    if (state == StateAutomatic || checkOutlineSelection(SelMode(s), SelMode(s), true))
        state |= StateExecutable;
    return state;
}

void QZYNffFuncCharContourSequence::updateP()
{
    updateActivities();
}

void QZYNffFuncCharContourSequence::updateActivities()
{
    const bool on = !action || action->isChecked();
    const bool clicks = on && (current & ByClick) && (checkP() & (StateAutomatic | StatePointMode)) != StateAutomatic;
    changeActivity(clicks, MouseDoubleClick | MouseMove | MousePress | MouseRelease);
    // Must follow the call above: with clicks off that call also drops MouseRelease, which the
    // right button still needs to run the tool.
    changeActivity(on, MouseRelease);
}

void QZYNffFuncCharContourSequence::tellP(const int &mode)
{
    emit parameterChanged(mode);
}

void QZYNffFuncCharContourSequence::connectW(QZYNffContourSequenceParamWidget *w)
{
    QZYN::updateConnection(w, SIGNAL(parameterChanged(const int &)), this, SLOT(setParameter(const int &)), true);
    QZYN::updateConnection(this, SIGNAL(parameterChanged(const int &)), w, SLOT(setParameter(const int &)), true);
}

void QZYNffFuncCharContourSequence::setParameter(const int &mode)
{
    setParameterValue(mode);
}

void QZYNffFuncCharContourSequence::settingsIO(QZYNSettings::IOMode mode)
{
    // A local carries the value, so that a mode read from the settings reaches current through
    // setParameterValue and not behind its back.
    int m = current;
    uSet.numberIO(QZYNSettingsKeys::functionKey("csq/mode"), m, mode);
    if (mode == QZYNSettings::Read)
        setParameterValue(m);
}

void QZYNffFuncCharContourSequence::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    event->accept();
    if (event->button() != Qt::LeftButton || event->modifiers() != Qt::NoModifier)
        return;
    ZYNPointSet points;
    relatedOutlinePointsHit(event, points, 1000000);
    if (points.rangeArray().empty())
        return;
    QZYNOutline *o = beginEditOutline(undoCaption());
    if (!o)
        return;
    // Outside point mode the hit is widened from its first point to the whole contour, so the
    // ranges cover what moveContours is to move.
    if (o->selection.mode != QZYNOutlineSelection::SelPoint)
        o->getContourOfPoint(int(points.rangeArray().front().first), points);
    QZYNOutlineSelection s = o->selection;
    s.rangeArray() = points.rangeArray();
    s.fix_ranges();
    s.anchor = QZYNOutlineSelection::NoAnchor;
    // The selection has to be in place before editOutline runs. A null from there still goes to
    // endEditOutline, which closes the edit begun above.
    o->setSelection(s);
    endEditOutline(editOutline(o));
}

void QZYNffFuncCharContourSequence::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    // The left button has done its work at the press, so only the right one runs the tool here.
    if (event->button() == Qt::RightButton && (checkP() & StateExecutable)) {
        event->accept();
        execute();
    } else {
        event->ignore();
    }
}

QZYNOutline *QZYNffFuncCharContourSequence::editOutline(QZYNOutline *outline)
{
    if (!outline)
        return nullptr;
    return outline->selection.mode == QZYNOutlineSelection::SelPoint ? moveStartPoint(outline)
                                                                      : moveContours(outline);
}

QZYNOutline *QZYNffFuncCharContourSequence::moveStartPoint(QZYNOutline *outline)
{
    if (outline->selection.rangeArray().empty())
        return nullptr;
    // Only the first selected point counts; further ones are ignored.
    const int point = int(outline->selection.rangeArray().front().first);
    const int contour = outline->getContourIndexOfPoint(point);
    std::unique_ptr<QZYNOutline> copy(outline->copy());
    if (!copy || !copy->beginEditXYKSel(-1, -1, false))
        return nullptr;
    const int32_t start = rwb_set_startpoint(copy->buffer(), point);
    // From here each way out closes the bracket, by cancel on failure and by end otherwise; the
    // unique_ptr frees the copy unless it is released.
    if (start < 0) {
        copy->cancelEditXYKSel();
        warn(trT("[ERROR] Failed to move start point to point index %1.").arg(point));
        return nullptr;
    }
    int first = -1, last = -1;
    // The contour's index was taken before the move and is used again on the copy, so the new
    // selection starts from the contour's first point.
    copy->getContourRange(contour, first, last);
    ZYNPointSet related;
    copy->getRelatedPoints(first, related);
    QZYNOutlineSelection s = outline->selection;
    s.rangeArray() = related.rangeArray();
    s.anchor = QZYNOutlineSelection::NoAnchor;
    copy->setSelection(s);
    copy->endEditXYKSel(-1, -1, false);
    if (start == first || start == last) {
        // The point starts its contour already (or closes it): the new
        // selection is the start point, the outline stays.
        outline->setSelection(s);
        warn(trT("[NOTE] Refused to move start point at index %1 to itself.").arg(start));
        return nullptr;
    }
    // Even without a change the outline gets the new selection; it must be set here because the
    // copy that carries it is dropped.
    if (!outlineChanged(outline->buffer(), copy->buffer())) {
        outline->setSelection(s);
        return nullptr;
    }
    return copy.release();
}

QZYNOutline *QZYNffFuncCharContourSequence::moveContours(QZYNOutline *outline)
{
    const QString invalid = trT("[ERROR] Invalid input data for function \"%1\".").arg(name);
    std::unique_ptr<QZYNOutline> copy(outline->copy());
    const int32_t *flags = outline->numberOfContours() > 0 ? outline->contourSelArray() : nullptr;
    rwb_data *b = copy ? copy->buffer() : nullptr;
    if (!flags || !b || rwb_copy_sel(b, flags, RWBS_SEL_CNT) != 0) {
        warn(invalid);
        return nullptr;
    }
    // Keeps the contours as they were, with their selection flags, because the steps below delete
    // from b what they then append from here.
    std::unique_ptr<rwb_data, BufferDeleter> temp(rwb_alloc());
    if (!temp || rwb_copy(temp.get(), b) != 0 || !copy->beginEditXYKSel(rwb_zqtot(b), -1, false)) {
        warn(invalid);
        return nullptr;
    }
    int32_t status = 0;
    // The mask drops ByClick: mode 5 runs as MoveToEnd, mode 4 as MoveToStart.
    switch (current & 3) {
    // With contours A B C D and B selected, b shrinks to A C D and then gets B from temp: A C D B.
    case MoveToEnd:
        status = rwb_remove_selected_contours(b);
        if (status == 0)
            status = rwb_append_selected_contours(b, temp.get());
        break;
    case MoveToStart:
        // Moving to the start is done by moving all others to the end. With B selected the
        // inverted flags mark A C D; b shrinks to B and becomes B A C D. The last inversion turns
        // the flags back to the picked contours.
        rwb_invert_sel(b);
        rwb_invert_sel(temp.get());
        status = rwb_remove_selected_contours(b);
        if (status == 0)
            status = rwb_append_selected_contours(b, temp.get());
        if (status == 0)
            rwb_invert_sel(b);
        break;
    case Automatic: {
        ImproveParam p;
        ImproveParamInit(&p);
        p.sequence_of_contours = 1;
        p.func_exec_displayonly_clear = 0;
        int32_t *sel = rwb_sel(b, 3);
        int32_t count = rwb_zqtot(b);
        const int32_t r = velmo_improver(rwb_kxytype(b), rwb_head(b), &count, rwb_k(b), rwb_x(b), rwb_y(b),
                                         rwb_zqmax(b), rwb_khead(b), *rwb_lkhead(b), sel, &p, rwb_kh(b, 15000),
                                         nullptr);
        if (r != 0) {
            copy->cancelEditXYKSel();
            warn(trT("[ERROR] The automatic sequence of contours failed with error code %1.").arg(QZYN::rwbStatus(r)));
            return nullptr;
        }
        // The worker changes only the local count, so the buffer must be told the result.
        rwb_copy_zqtot(b, count);
        break;
    }
    default:
        break;
    }
    if (status != 0) {
        // A failing step leaves the glyph whole.
        copy->cancelEditXYKSel();
        warn(trT("[ERROR] The selected contours cannot be moved, error code %1.").arg(QZYN::rwbStatus(status)));
        return nullptr;
    }
    // The flags are copied out before the buffer is changed and the bracket closed, so the vector
    // keeps them for setSelection.
    std::vector<int32_t> taken;
    const int selType = rwb_seltype(b);
    if (const int32_t *sel = rwb_sel(b, 0))
        taken.assign(sel, sel + rwb_sel_size(b));
    rwb_sel(b, 4);
    copy->endEditXYKSel(0, -1, false);
    // setSelection gets no length, so the array is padded with zeros to one more than the point
    // count: 12 flags and 40 points give 41 entries.
    if (!taken.empty())
        taken.resize(std::max<size_t>(taken.size(), size_t(rwb_zqtot(b)) + 1), 0);
    copy->setSelection(taken.empty() ? nullptr : taken.data(), selType);
    return changedCopy(outline, copy.release());
}
