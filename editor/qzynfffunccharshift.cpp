/*
 * Turns mouse drags and arrow keys into translation matrices and applies them to the selected part
 * of the outline through the base class. A drag runs through three handlers: the press arms it,
 * the first move opens the edit and saves the starting coordinates, each move shifts the outline
 * afresh from those coordinates, and the release commits it. If the outline is replaced meanwhile,
 * dropDrag() gives the drag up. The arrow base, axis locks and paste offsets are changed through
 * setOther(), which stores them and informs the form.
 */
#include "qzynfffunccharshift.h"

#include <QAction>
#include <QCoreApplication>
#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <cmath>

#include "qzyn.h"
#include "qzynactiongroup.h"
#include "qzyneditor.h"
#include "qzynffcharacteritem.h"
#include "qzynfffuncchardocktool.h"
#include "qzynffshiftwidget.h"
#include "qzynsettingskeys.h"
#include "qzynshortcuts.h"
#include "qzyntoolbox.h"
#include "rwbdata.h"

namespace {

QString fn(const char *text)
{
    return QCoreApplication::translate("FN", text);
}

QString trS(const char *text)
{
    return QCoreApplication::translate("QZYNffFuncCharShift", text);
}

const char *const GroupName = "Transformation Actions";
const int Activities = QZYNEditorFunction::MouseDoubleClick | QZYNEditorFunction::MouseMove |
                       QZYNEditorFunction::MousePress | QZYNEditorFunction::MouseRelease |
                       QZYNEditorFunction::KeyPress;

// The modifiers a user holds (the keypad modifier only says where a key lies).
Qt::KeyboardModifiers held(Qt::KeyboardModifiers m)
{
    // Arrow keys on the keypad, and on macOS all arrow keys, carry the keypad modifier. Left in,
    // it would make a plain arrow press fail the comparison with NoModifier.
    return m & ~Qt::KeypadModifier;
}

} // namespace

QZYNffFuncCharShift::QZYNffFuncCharShift(QZYNffCharacterItem *item, QZYNGraphicsEditorScene *scene, QObject *parent)
    : QZYNffFuncCharTransform(item, scene, parent)
{
}

QZYNffFuncCharShift::~QZYNffFuncCharShift()
{
    // A copy is still held here if the tool is destroyed in the middle of a drag.
    rwb_free(&m_dragCopy);
}

void QZYNffFuncCharShift::init()
{
    QZYNffFuncCharTransform::init();
    m_resetAfterExecute = false;
    m_shift = updateFunctionAction(this, fn(QT_TRANSLATE_NOOP("FN", "Shift")), SLOT(updateActivity()),
                                   Checkable | Checked, false, true);
    m_shift->setIcon(QZYNIcon("shift"));
    m_smooth = updateFunctionAction(this, fn(QT_TRANSLATE_NOOP("FN", "Shift Smooth")), SLOT(updateActivity()),
                                    Checkable, false, true);
    m_smooth->setIcon(QZYNIcon("shiftsmooth"));
    updateActivity();
}

void QZYNffFuncCharShift::updateShortcuts()
{
    if (!m_shift)
        return;
    uShortcuts.updateAST(m_shift, QZYNShortcut::ToolShift);
    uShortcuts.updateAST(m_smooth, QZYNShortcut::ToolShiftSmooth);
}

void QZYNffFuncCharShift::updateEditor(bool remove)
{
    if (!m_shift)
        return;
    groupFunctionAction(m_smooth, GroupName, remove);
    groupFunctionAction(m_shift, GroupName, remove);
    QZYNActionGroup::makeDefaultAction(m_shift, remove);
}

void QZYNffFuncCharShift::updateMainWindow(QMainWindow *window, bool remove)
{
    if (!window || !m_shift)
        return;
    // Guarded: taking out the last action deletes the tool box or the menu.
    QPointer<QZYNToolBox> box = updateMainWindowToolBox(window, fn(QT_TRANSLATE_NOOP("FN", "Tools")), remove);
    for (QAction *a : {m_shift, m_smooth}) {
        makeToolBoxFunctionAction(box, a, remove);
        if (QZYNffShiftWidget *form = toolBoxPage<QZYNffShiftWidget>(box, a, remove)) {
            form->setFunction(this);
            QZYN::updateConnection(
                this, SIGNAL(otherChanged(int, int, const QZYNffFuncCharEdit::ShiftPasteParameter &)), form,
                SLOT(setOther(int, int, const QZYNffFuncCharEdit::ShiftPasteParameter &)), true);
            QZYN::updateConnection(
                form, SIGNAL(otherChanged(int, int, const QZYNffFuncCharEdit::ShiftPasteParameter &)), this,
                SLOT(setOther(int, int, const QZYNffFuncCharEdit::ShiftPasteParameter &)), true);
            // Signals are blocked so that filling the form does not come back as a change made by
            // the user.
            const bool blocked = form->blockSignals(true);
            form->changeOther(m_arrowBase, m_axisLocks, m_other);
            form->blockSignals(blocked);
        }
    }
    QPointer<QMenu> menu = updateMainWindowMenu(window, QStringList(fn(QT_TRANSLATE_NOOP("FN", "&Tools"))), remove);
    makeMenuFunctionAction(menu, m_shift, remove);
    makeMenuFunctionAction(menu, m_smooth, remove);
}

void QZYNffFuncCharShift::settingsIO(QZYNSettings::IOMode mode)
{
    // The offsets exist twice: m_otherReference is expressed for the body size StoredBody and is
    // what the settings hold, m_other is the same pair for the present body size. The reference is
    // brought up to date before it is written or rescaled.
    PNUpdate(m_otherReference, m_other, bodySize);
    using QZYNSettingsKeys::functionKey;
    // The base stays a byte (100 times a large base would overflow), the
    // locks two bits, the offsets finite numbers.
    uSet.io(functionKey("shift/arrowbase"), m_arrowBase, mode, QZYNffShiftWidget::ArrowBaseField);
    uSet.numberIO(functionKey("shift/flags"), m_axisLocks, mode);
    uSet.storedLengthIO(functionKey("edit/shiftpastex"), m_otherReference.x, mode, QZYNffShiftWidget::OffsetField,
                        bodySize);
    uSet.storedLengthIO(functionKey("edit/shiftpastey"), m_otherReference.y, mode, QZYNffShiftWidget::OffsetField,
                        bodySize);
    if (mode != QZYNSettings::Read)
        return;
    // Keeps the two lock bits of whatever was stored: 7 becomes 3, both axes locked.
    m_axisLocks &= 0x3;
    ShiftPasteParameter p = m_otherReference;
    PScale(p, QZYNLength::StoredBody, bodySize);
    setOther(m_arrowBase, m_axisLocks, p);
}

void QZYNffFuncCharShift::updateCharacterFunction(double oldBody, double newBody)
{
    PNUpdate(m_otherReference, m_other, oldBody);
    ShiftPasteParameter p = m_otherReference;
    PScale(p, QZYNLength::StoredBody, newBody);
    setOther(m_arrowBase, m_axisLocks, p);
}

// The comparison ends the exchange with the form, which is connected to this slot and to its
// signal. The members are set before settingsIO() because it writes from them; called with Write,
// it returns before its own call of setOther(), so the two do not recurse.
void QZYNffFuncCharShift::setOther(int arrowbase, int xyflags, const QZYNffFuncCharEdit::ShiftPasteParameter &p)
{
    if (arrowbase == m_arrowBase && xyflags == m_axisLocks && PEqual(p, m_other))
        return;
    m_arrowBase = arrowbase;
    m_axisLocks = xyflags;
    m_other = p;
    settingsIO(QZYNSettings::Write);
    emit otherChanged(m_arrowBase, m_axisLocks, m_other);
}

void QZYNffFuncCharShift::updateActivity()
{
    if (!m_shift)
        return;
    int flags = m_flags;
    // "Shift Smooth" is tested first and is the only branch that asks for a point selection.
    // updateFunction() unchecks it again once the selection no longer passes that test.
    if (m_smooth->isChecked()) {
        m_mode = ModeShift;
        ensureSelMode(QZYNOutlineSelection::SelPoint, QZYNOutlineSelection::SelPoint, true);
        flags |= SmoothShift;
        changeActivity(true, Activities);
    } else if (m_shift->isChecked()) {
        m_mode = ModeShift;
        flags &= ~SmoothShift;
        changeActivity(true, Activities);
    } else {
        m_mode = ModeNone;
        flags &= ~SmoothShift;
        changeActivity(false, Activities);
    }
    setTransformFlags(flags);
}

void QZYNffFuncCharShift::dropDrag()
{
    dropOutlineDrag(m_drag);
    rwb_free(&m_dragCopy);
    m_savedSelMode = 0;
    // The tangential and section flags follow the keys held during the drag. They are cleared here
    // so that they do not carry over to a later shift.
    changeTransformFlags(false, TangentialShift | SectionShift);
}

void QZYNffFuncCharShift::updateFunction(QGraphicsItem *changed, const QRectF &rect)
{
    QZYNffFuncCharTransform::updateFunction(changed, rect);
    if (!item || changed != static_cast<QGraphicsItem *>(item))
        return;
    checkOutlineDrag(m_drag);
    if (!m_shift)
        return;
    if (m_smooth->isChecked() &&
        !checkOutlineSelection(QZYNOutlineSelection::SelPoint, QZYNOutlineSelection::SelPoint, false))
        m_smooth->setChecked(false);
    if (m_shift->isChecked())
        emit executableChanged(isExecutable());
}

void QZYNffFuncCharShift::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        // A left press with a modifier held is passed on and starts no drag. Alt, Ctrl and Shift
        // therefore work when they are pressed after the button, as each move reads them anew.
        if (held(event->modifiers()) != Qt::NoModifier)
            return event->ignore();
        // Arming opens no edit yet, so a click without movement leaves the outline and the undo
        // history alone.
        m_armed = true;
        event->accept();
    } else if (event->button() == Qt::MiddleButton) {
        changeLabelOrInsert(event);
        event->accept();
    } else {
        event->ignore();
    }
}

void QZYNffFuncCharShift::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton) || !m_armed)
        return event->ignore();
    event->accept();
    if (m_drag.outline && outlineDragReplaced(m_drag)) {
        dropDrag();
        m_armed = false;
        return;
    }
    if (!m_drag.outline) {
        QZYNOutline *o = beginEditOutline(m_flags & SmoothShift ? trS("shift smooth") : trS("shift"));
        if (!o)
            return;
        // These are the coordinates at the start of the drag, and every later move begins from
        // them. If the copy cannot be made, the edit just opened is closed without a result.
        m_dragCopy = rwb_dup(o->buffer());
        if (!m_dragCopy) {
            endEditOutline(nullptr);
            return;
        }
        beginOutlineDrag(m_drag, o);
        m_savedSelMode = o->selection.mode;
        // A group or character selection is treated as a contour selection while the drag lasts;
        // the release puts the saved mode back.
        if (m_savedSelMode == QZYNOutlineSelection::SelGroup || m_savedSelMode == QZYNOutlineSelection::SelChar) {
            QZYNOutlineSelection s = o->selection;
            s.mode = QZYNOutlineSelection::SelContour;
            o->setSelection(s);
        }
    }
    const Qt::KeyboardModifiers mods = held(event->modifiers());
    // Snapping to an axis needs Shift alone and no lock, since a locked axis already fixes the
    // direction.
    const bool snap = m_axisLocks == 0 && mods == Qt::ShiftModifier;
    QPointF d = mouseMoveSceneShift(event, Qt::LeftButton, snap);
    // The modifiers are compared exactly, so Alt and Ctrl held together set neither flag.
    changeTransformFlags(mods == Qt::AltModifier, TangentialShift);
    changeTransformFlags(mods == Qt::ControlModifier, SectionShift);
    // Bit 0x1 holds x and bit 0x2 holds y; with both set the displacement is zero and the points
    // stay where they began.
    if (m_axisLocks & 0x1)
        d.setX(0);
    if (m_axisLocks & 0x2)
        d.setY(0);
    // The displacement is measured in the scene and converted for the glyph. If one move is 10
    // units from the start and the next 15, the points are first put back and then moved by 15,
    // not by 25 in total.
    setMatrix(sceneToGlyph(translationMatrix(d)));
    // The whole displacement from the drag's start, shown without an undo step.
    if (rwb_copy(m_drag.outline->buffer(), m_dragCopy) != 0) {
        dropDrag();
        m_armed = false;
        return;
    }
    // Raised around the tool's own change, because updateFunction() hands m_drag to
    // checkOutlineDrag() when the item changes.
    m_drag.ownStep = true;
    QZYNOutline *moved = editOutline(m_drag.outline);
    m_drag.ownStep = false;
    if (!continueOutlineDrag(m_drag, moved ? moved : m_drag.outline))
        dropDrag();
}

void QZYNffFuncCharShift::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && m_armed) {
        if (m_drag.outline && outlineDragReplaced(m_drag)) {
            dropDrag();
        } else if (m_drag.outline) {
            // The saved selection mode has to be back before the commit, otherwise the committed
            // outline would keep the contour mode.
            if (m_drag.outline->selection.mode != m_savedSelMode) {
                QZYNOutlineSelection s = m_drag.outline->selection;
                s.mode = m_savedSelMode;
                m_drag.outline->setSelection(s);
            }
            QZYNOutline *o = m_drag.outline;
            // Cleared before the commit, so that anything the commit sets off finds no drag
            // running; the pointer lives on in o until endEditOutline() has taken it.
            m_drag.outline = nullptr;
            m_drag.ownStep = true;
            endEditOutline(o);
            m_drag = OutlineDrag();
            rwb_free(&m_dragCopy);
            m_savedSelMode = 0;
            changeTransformFlags(false, TangentialShift | SectionShift);
        }
        // An armed press without a move also ends here, with nothing committed.
        m_armed = false;
        event->accept();
        return;
    }
    // Repeats the shift with the matrix left by the last drag or key press. It needs "Shift"
    // checked, so "Shift Smooth" does not answer to the right button.
    if (m_shift && m_shift->isChecked() && event->button() == Qt::RightButton && isExecutable() != 0) {
        transform();
        event->accept();
        return;
    }
    event->ignore();
}

void QZYNffFuncCharShift::changeLabelOrInsert(const QGraphicsSceneMouseEvent *event)
{
    QZYNOutline *o = beginEditOutline(trS("integrated quick mode"));
    if (!o)
        return;
    const int i = outlinePointHit(event, -1);
    const QPointF p = characterPos(event->scenePos());
    // The index is tested first because k[i] must not be read for a miss. A hit on point 3 with
    // k[3] equal to 14 in format 2 counts as a miss and inserts a point; in another format it
    // changes the label.
    const bool control = i >= 0 && o->format() == 2 && o->buffer()->k[i] == 14;
    const bool done = i < 0 || control ? o->insertPoint(p, 1) : o->changePointLabel(p);
    if (done) {
        // An inserted point renumbers those after it, so the old selection and anchor could name
        // the wrong points.
        QZYNOutlineSelection s = o->selection;
        s.clear();
        s.anchor = QZYNOutlineSelection::NoAnchor;
        o->setSelection(s);
    }
    // A failed insertion or label change commits nothing.
    endEditOutline(done ? o : nullptr);
}

void QZYNffFuncCharShift::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    const Qt::KeyboardModifiers mods = held(event->modifiers());
    // Combinations such as Shift with Alt are passed on, as are all other keys.
    if ((key != Qt::Key_Left && key != Qt::Key_Up && key != Qt::Key_Right && key != Qt::Key_Down) ||
        (mods != Qt::NoModifier && mods != Qt::ShiftModifier && mods != Qt::AltModifier))
        return event->ignore();
    // Accepted before the selection is checked, so an arrow key pressed with nothing selected is
    // not passed on either.
    event->accept();
    QZYNOutline *o = itemOutline();
    if (!o || o->selection.isEmpty())
        return;
    // With an arrow base of 5, a plain key moves by 5, Shift by 50 and Alt by 500; Left then gives
    // dx = -500.
    const int step = (mods == Qt::ShiftModifier ? 10 : mods == Qt::AltModifier ? 100 : 1) * m_arrowBase;
    int dx = 0, dy = 0;
    switch (key) {
    case Qt::Key_Left:
        dx = -step;
        caption = trS("key move left");
        break;
    case Qt::Key_Right:
        dx = step;
        caption = trS("key move right");
        break;
    case Qt::Key_Up:
        dy = step;
        caption = trS("key move up");
        break;
    default:
        dy = -step;
        caption = trS("key move down");
        break;
    }
    // An arrow base of 0 ends here, before an edit is opened.
    if (dx == 0 && dy == 0) {
        caption.clear();
        return;
    }
    // Moving along an axis releases its lock: with both locked (0x3), Right leaves 0x2, so only y
    // stays locked. Going through setOther() also stores this and updates the form.
    setOther(m_arrowBase, m_axisLocks & ~(dx != 0 ? 0x1 : 0x2), m_other);
    setMatrix(translationMatrix(dx, dy));
    if (QZYNOutline *e = beginEditOutline(undoCaption()))
        endEditOutline(editOutline(e));
    // The caption belongs to this key press only; left set, it could name a later step.
    caption.clear();
}
