#include "qzynfffuncchardiscon.h"

#include <QCoreApplication>
#include <QGraphicsSceneMouseEvent>
#include <algorithm>
#include <memory>
#include <vector>

#include "disconnect.h"
#include "qzynapplication.h"
#include "qzyneditor.h"
#include "qzyngraphicseditorview.h"
#include "qzynguidelines.h"
#include "qzynsettings.h"
#include "qzynsettingskeys.h"
#include "rwbdata.h"
#include "zynguidelines.h"

namespace {

QString fn(const char *text)
{
    return QCoreApplication::translate("FN", text);
}

constexpr float DefaultOverlap = 300;

// The point arrays of an outline buffer as the cut workers take them.
struct CutArrays
{
    int32_t kind = 0;
    int32_t count = 0;
    int32_t capacity = 0;
    int32_t body = 15000;
    rwb_data *buffer = nullptr;
    std::vector<int32_t> select;
};

// A cut on a copy of the outline: the bracket opened, the origin saved,
// work run on the copy's arrays (its status returned in status), the count
// taken back, the origin restored and the selection cleared. Null for an
// outline without points, a bracket that does not open, a failing worker
// and a cut that changed nothing.
template <class Work> QZYNOutline *runCut(QZYNOutline *outline, Work work, int32_t &status)
{
    // Set before the first return, so that an outline without points ends as null with status 0
    // and the caller shows no error.
    status = 0;
    if (!outline)
        return nullptr;
    const int32_t n = rwb_zqtot(outline->buffer());
    if (n < 1)
        return nullptr;
    std::unique_ptr<QZYNOutline> copy(outline->copy());
    if (!copy || !copy->beginEditXYKSel(n, -1, false))
        return nullptr;
    // Filled only once the bracket is open. For the same reason the workers fetch k, x and y from
    // the buffer inside their lambdas, not before runCut.
    CutArrays a;
    a.buffer = copy->buffer();
    // Saved before the worker can move the outline's extent; the matching restore follows after
    // the cut.
    rwb_save_origin(a.buffer);
    a.kind = rwb_kxytype(a.buffer);
    a.count = n;
    a.capacity = rwb_zqmax(a.buffer);
    a.body = rwb_kh(a.buffer, 15000);
    // One flag for each point there is room for, not just for the present ones, because a cut can
    // add points. With 40 points and a capacity of 100 there are 100 flags, of which the first 40
    // are filled. The max keeps the copy below within bounds should the capacity be less than n.
    a.select.assign(size_t(std::max(a.capacity, n)), 0);
    // Without a selection array the flags stay 0, so no point counts as selected.
    if (const int32_t *sel = outline->pointSelArray())
        std::copy(sel, sel + n, a.select.begin());
    status = work(a);
    // Anything but 0 is a failure: the bracket is cancelled and the copy freed, so the glyph keeps
    // its outline.
    if (status != 0) {
        copy->cancelEditXYKSel();
        return nullptr;
    }
    // The worker changed only a.count; the buffer must know the new number before the bracket
    // closes, or it would go on with the old one.
    rwb_copy_zqtot(a.buffer, a.count);
    copy->endEditXYKSel(0, -1, false);
    rwb_restore_origin(a.buffer);
    // Cutting renumbers the points, so the ranges copied from the old outline would mark the wrong
    // ones.
    QZYNOutlineSelection none = copy->selection;
    none.rangeArray().clear();
    none.anchor = QZYNOutlineSelection::NoAnchor;
    copy->setSelection(none);
    return QZYNffCharacterFunction::changedCopy(outline, copy.release());
}

// The overlap key of T and I: the reference overlap written, or read (a
// stored value unfit for the cut is not taken).
void overlapIO(const char *key, float &reference, QZYNSettings::IOMode mode)
{
    // A local takes the value, so that a stored overlap that fails validOverlap leaves the
    // reference as it was. When writing, the local simply carries the reference out.
    float v = reference;
    uSet.io(QZYNSettingsKeys::functionKey(QLatin1String(key)), v, mode, QZYNDiscon::OverlapField);
    if (mode == QZYNSettings::Read && QZYNDiscon::validOverlap(v))
        reference = v;
}

// Called after the parameters or the drag flag are set, so that whoever reacts to the signal sees
// the new values.
void announce(QZYNEditorFunction *f)
{
    if (f->editor())
        emit f->editor()->functionChanged(f, false);
}

} // namespace

template <> void PScale<tdisconnector_parameter>(tdisconnector_parameter &p, double fromBody, double toBody)
{
    // Only the overlap is scaled with the body size; the click position stays as it is.
    p.overlap = QZYNLength::scaled(p.overlap, fromBody, toBody, 1);
}

template <>
void PNUpdate<tdisconnector_parameter>(tdisconnector_parameter &reference, const tdisconnector_parameter &current,
                                       double currentBody)
{
    // Worked out before the assignment below, which overwrites the old reference overlap it is
    // derived from. The overlap is then put back, while the click position comes from current
    // unchanged.
    const float overlap = QZYNLength::updated(reference.overlap, current.overlap, currentBody, 1);
    reference = current;
    reference.overlap = overlap;
}

template <> void PScale<idisconnector_parameter>(idisconnector_parameter &p, double fromBody, double toBody)
{
    // The overlap alone depends on the body size here too; the two ends of the line are left
    // alone.
    p.overlap = QZYNLength::scaled(p.overlap, fromBody, toBody, 1);
}

template <>
void PNUpdate<idisconnector_parameter>(idisconnector_parameter &reference, const idisconnector_parameter &current,
                                       double currentBody)
{
    // Here too the old reference overlap must be read before the assignment replaces it.
    const float overlap = QZYNLength::updated(reference.overlap, current.overlap, currentBody, 1);
    reference = current;
    reference.overlap = overlap;
}

// ---------------------------------------------------------------- T

QZYNffFuncCharTDiscon::QZYNffFuncCharTDiscon(QZYNffCharacterItem *item, QZYNGraphicsEditorScene *scene,
                                             QObject *parent)
    : QZYNffFuncCharScaledParTool(item, scene, parent)
{
    setFunctionAttributes(fn(QT_TRANSLATE_NOOP("FN", "T-Disconnector")), QZYNIcon("tdiscon"), QZYNShortcut::ToolTDiscon,
                          QStringList(fn(QT_TRANSLATE_NOOP("FN", "&Tools"))), fn(QT_TRANSLATE_NOOP("FN", "Tools")),
                          QStringLiteral("Transformation Actions"), QZYNOutlineSelection::SelNone,
                          QZYNOutlineSelection::SelPoint);
    current = {DefaultOverlap, 0, 0};
    // Both start out equal; from then on settingsIO keeps the reference in step with current.
    m_reference = current;
}

QZYNffFuncCharTDiscon::~QZYNffFuncCharTDiscon() = default;

int QZYNffFuncCharTDiscon::checkP() const
{
    // Always ready, whatever is selected. An unfit selection shows only when the worker runs and
    // returns status 2.
    return 1;
}

void QZYNffFuncCharTDiscon::tellP(const tdisconnector_parameter &p)
{
    emit parameterChanged(p);
}

void QZYNffFuncCharTDiscon::connectW(QZYNffTDisconParamWidget *w)
{
    QZYN::updateConnection(w, SIGNAL(parameterChanged(const tdisconnector_parameter &)), this,
                           SLOT(setParameter(const tdisconnector_parameter &)), true);
    QZYN::updateConnection(this, SIGNAL(parameterChanged(const tdisconnector_parameter &)), w,
                           SLOT(setParameter(const tdisconnector_parameter &)), true);
}

void QZYNffFuncCharTDiscon::setParameter(const tdisconnector_parameter &p)
{
    setParameterValue(p);
}

void QZYNffFuncCharTDiscon::updateActivities()
{
    changeActivity(!action || action->isChecked(), MousePress | MouseRelease);
}

// Takes the right button only; other presses are ignored and so left to other handlers. The press
// just records the position, in character coordinates, and cuts nothing yet.
void QZYNffFuncCharTDiscon::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    if (event->button() != Qt::RightButton) {
        event->ignore();
        return;
    }
    const QPointF pos = characterPos(event->scenePos());
    tdisconnector_parameter p = current;
    p.xclick = float(pos.x());
    p.yclick = float(pos.y());
    setParameterValue(p);
    announce(this);
    event->accept();
}

QZYNOutline *QZYNffFuncCharTDiscon::editOutline(QZYNOutline *outline)
{
    int32_t status = 0;
    QZYNOutline *result = runCut(
        outline,
        [this](CutArrays &a) {
            // The worker wants addresses, so it gets copies; whatever it writes there does not
            // reach the stored click position.
            float x = current.xclick, y = current.yclick;
            rwb_data *b = a.buffer;
            return velmo_tdisconnector(a.kind, &x, &y, &a.count, b->k, b->x, b->y, &a.capacity, a.select.data(),
                                       QZYNDiscon::workerOverlap(current.overlap), a.body);
        },
        status);
    // Status 2 is the one that gets a message. A null result with status 0 means that there was
    // nothing to cut or nothing changed, which is no error.
    if (status == 2)
        QZYNApplication::uWarning(
            QCoreApplication::translate("QZYNffFuncCharTDiscon", "[ERROR] Bad point selection."), true);
    return result;
}

void QZYNffFuncCharTDiscon::settingsIO(QZYNSettings::IOMode mode)
{
    // The reference has to take in the latest page values before it is written. The settings hold
    // the reference and not the scaled value, so after reading, current is derived anew for the
    // present body size.
    PNUpdate(m_reference, current, bodySize);
    overlapIO("tdiscon/overlap", m_reference.overlap, mode);
    if (mode == QZYNSettings::Read)
        applyReference(bodySize);
}

// ---------------------------------------------------------------- X

QZYNffFuncCharXDiscon::QZYNffFuncCharXDiscon(QZYNffCharacterItem *item, QZYNGraphicsEditorScene *scene,
                                             QObject *parent)
    : QZYNffFuncCharParDockTool(item, scene, parent)
{
    setFunctionAttributes(fn(QT_TRANSLATE_NOOP("FN", "X-Disconnector")), QZYNIcon("xdiscon"), QZYNShortcut::ToolXDiscon,
                          QStringList(fn(QT_TRANSLATE_NOOP("FN", "&Tools"))), fn(QT_TRANSLATE_NOOP("FN", "Tools")),
                          QStringLiteral("Transformation Actions"), QZYNOutlineSelection::SelNone,
                          QZYNOutlineSelection::SelPoint);
    current = {0, 0};
}

QZYNffFuncCharXDiscon::~QZYNffFuncCharXDiscon() = default;

int QZYNffFuncCharXDiscon::checkP() const
{
    return 1;
}

void QZYNffFuncCharXDiscon::tellP(const midpoint &p)
{
    emit parameterChanged(p);
}

void QZYNffFuncCharXDiscon::connectW(QZYNffXDisconParamWidget *w)
{
    QZYN::updateConnection(w, SIGNAL(parameterChanged(const midpoint &)), this, SLOT(setParameter(const midpoint &)),
                           true);
    QZYN::updateConnection(this, SIGNAL(parameterChanged(const midpoint &)), w, SLOT(setParameter(const midpoint &)),
                           true);
}

void QZYNffFuncCharXDiscon::setParameter(const midpoint &p)
{
    setParameterValue(p);
}

void QZYNffFuncCharXDiscon::updateActivities()
{
    changeActivity(!action || action->isChecked(), MousePress | MouseRelease);
}

void QZYNffFuncCharXDiscon::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    if (event->button() != Qt::RightButton) {
        event->ignore();
        return;
    }
    const QPointF pos = characterPos(event->scenePos());
    // The midpoint has no other members to keep, so it is replaced whole instead of being changed
    // in a copy of current.
    setParameterValue(midpoint{float(pos.x()), float(pos.y())});
    event->accept();
}

QZYNOutline *QZYNffFuncCharXDiscon::editOutline(QZYNOutline *outline)
{
    int32_t status = 0;
    // This worker takes no overlap, only the flags and the position from the last right press.
    QZYNOutline *result = runCut(
        outline,
        [this](CutArrays &a) {
            rwb_data *b = a.buffer;
            return velmo_xdisconnector(a.kind, &a.count, b->k, b->x, b->y, &a.capacity, &current.xmit,
                                       &current.ymit, a.select.data(), a.body);
        },
        status);
    if (status == 2)
        QZYNApplication::uWarning(
            QCoreApplication::translate("QZYNffFuncCharXDiscon", "[ERROR] Bad point selection ."), true);
    return result;
}

// ---------------------------------------------------------------- I

QZYNffFuncCharIDiscon::QZYNffFuncCharIDiscon(QZYNffCharacterItem *item, QZYNGraphicsEditorScene *scene,
                                             QObject *parent)
    : QZYNffFuncCharScaledParTool(item, scene, parent)
{
    setFunctionAttributes(fn(QT_TRANSLATE_NOOP("FN", "I-Disconnector")), QZYNIcon("idiscon"), QZYNShortcut::ToolIDiscon,
                          QStringList(fn(QT_TRANSLATE_NOOP("FN", "&Tools"))), fn(QT_TRANSLATE_NOOP("FN", "Tools")),
                          QStringLiteral("Transformation Actions"), QZYNOutlineSelection::SelNone,
                          QZYNOutlineSelection::SelPoint);
    // The overlap comes first, then the two ends of the line; with both ends at 0 the line counts
    // as a click, not a drag.
    current = {DefaultOverlap, 0, 0, 0, 0};
    m_reference = current;
}

QZYNffFuncCharIDiscon::~QZYNffFuncCharIDiscon() = default;

int QZYNffFuncCharIDiscon::checkP() const
{
    return 1;
}

void QZYNffFuncCharIDiscon::tellP(const idisconnector_parameter &p)
{
    emit parameterChanged(p);
}

void QZYNffFuncCharIDiscon::connectW(QZYNffIDisconParamWidget *w)
{
    QZYN::updateConnection(w, SIGNAL(parameterChanged(const idisconnector_parameter &)), this,
                           SLOT(setParameter(const idisconnector_parameter &)), true);
    QZYN::updateConnection(this, SIGNAL(parameterChanged(const idisconnector_parameter &)), w,
                           SLOT(setParameter(const idisconnector_parameter &)), true);
}

void QZYNffFuncCharIDiscon::setParameter(const idisconnector_parameter &p)
{
    setParameterValue(p);
}

void QZYNffFuncCharIDiscon::updateActivities()
{
    changeActivity(!action || action->isChecked(), MousePress | MouseRelease);
}

void QZYNffFuncCharIDiscon::updateGraphicsView(QGraphicsView *view, bool removing)
{
    // The line shows only during a right-button drag; removing turns it off even while the drag
    // flag is still set.
    if (auto *v = qobject_cast<QZYNGraphicsEditorView *>(view))
        v->setSelShapeActive(QRubberBand::Line, !removing && m_lineDrag);
}

void QZYNffFuncCharIDiscon::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    if (event->button() != Qt::RightButton) {
        event->ignore();
        return;
    }
    const QPointF pos = characterPos(event->scenePos());
    idisconnector_parameter p = current;
    p.x1 = float(pos.x());
    p.y1 = float(pos.y());
    setParameterValue(p);
    // Set before announce, since updateGraphicsView reads it to decide whether the line is shown.
    m_lineDrag = true;
    announce(this);
    event->accept();
}

void QZYNffFuncCharIDiscon::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    if (event->button() != Qt::RightButton) {
        event->ignore();
        return;
    }
    const QPointF pos = characterPos(event->scenePos());
    idisconnector_parameter p = current;
    p.x2 = float(pos.x());
    p.y2 = float(pos.y());
    // The end point must be stored before the base handler is called, because editOutline reads
    // the line from current. The drag flag falls only afterwards, and the second announce lets the
    // views drop the line.
    setParameterValue(p);
    QZYNffFuncCharParDockTool::mouseReleaseEvent(event);
    m_lineDrag = false;
    announce(this);
}

QZYNOutline *QZYNffFuncCharIDiscon::editOutline(QZYNOutline *outline)
{
    QZYN::trace("x1 = %gy1 = %gx2 = %gy2 = %g\n", double(current.x1), double(current.y1), double(current.x2),
                double(current.y2));
    if (!outline)
        return nullptr;
    // Two selected points give the line through them; a click without drag
    // the guideline nearest to it; a drag the line from press to release.
    uint64_t selected = 0;
    // Both ends of a range count, hence the + 1: the range 3 to 4 gives 2 points, as do the single
    // ranges 3 to 3 and 7 to 7. A range 3 to 5 gives 3, so the mouse line decides.
    for (const auto &r : outline->selection.rangeArray())
        selected += uint64_t(r.last - r.first) + 1;
    // Two selected points win over any drag. The floats are compared exactly, so a press and
    // release count as a click only if their positions are the same; the smallest movement makes
    // it a drag.
    const int32_t mode = selected == 2                                           ? 2
                         : current.x1 == current.x2 && current.y1 == current.y2 ? 1
                                                                                 : 3;
    // The worker gets a copy of the glyph's guidelines of its own.
    ZynGuidelines lines;
    zynguidelines_init(&lines);
    zynguidelines_copyCharLines(&lines, &itemGuideLines().guidelines());
    int32_t status = 0;
    QZYNOutline *result = runCut(
        outline,
        [&](CutArrays &a) {
            rwb_data *b = a.buffer;
            // Read from the copy's buffer while its bracket is open: rwb_lsb 50 and rwb_xmin 20
            // give 30.
            float xaddlsb = float(rwb_lsb(b)) - rwb_xmin(b);
            return velmo_idisconnector(a.kind, mode, &lines, &xaddlsb, &current.x1, &current.y1, &current.x2,
                                       &current.y2, QZYNDiscon::workerOverlap(current.overlap), &a.count, &a.capacity, b->k,
                                       b->x, b->y, a.select.data(), a.body);
        },
        status);
    // Reached on every way through runCut, as its failures come back as null and status; the init
    // above thus always has its exit.
    zynguidelines_exit(&lines);
    // Unlike the other two tools, this one reports every failing status with the same message.
    if (status != 0)
        QZYNApplication::uWarning(
            QCoreApplication::translate("QZYNffFuncCharIDiscon", "[ERROR] in  I  disconnector."), true);
    return result;
}

void QZYNffFuncCharIDiscon::settingsIO(QZYNSettings::IOMode mode)
{
    // Same order as in T: update the reference, store or read it, then derive current from it. The
    // ends of the line are not stored.
    PNUpdate(m_reference, current, bodySize);
    overlapIO("idiscon/overlap", m_reference.overlap, mode);
    if (mode == QZYNSettings::Read)
        applyReference(bodySize);
}
