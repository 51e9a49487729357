/*
 * Turns mouse gestures and menu choices into selection requests for the outline. A press fixes the
 * modifiers and the kind of gesture in m_state, and the release finishes the gesture from that
 * state alone. The view reads the same state to decide whether to show a rubber band, so the state
 * has to be changed before announceChange. Clicks, double clicks and rectangles go through select,
 * which installs a new selection inside an edit bracket. Events that are ignored here are left for
 * other functions.
 */
#include "qzynfffunccharselect.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QGraphicsSceneMouseEvent>
#include <QKeySequence>
#include <QMenu>
#include <QPointer>
#include <QToolBar>

#include "qzyn.h"
#include "qzyneditor.h"
#include "qzynffcharacteritem.h"
#include "qzyngraphicseditorscene.h"
#include "qzyngraphicseditorview.h"
#include "qzynshortcuts.h"

namespace {

QString fn(const char *text)
{
    return QCoreApplication::translate("FN", text);
}

} // namespace

QZYNffFuncCharSelect::QZYNffFuncCharSelect(QZYNffCharacterItem *item, QZYNGraphicsEditorScene *scene, QObject *parent)
    : QZYNffCharacterFunction(item, scene, parent)
{
}

QZYNffFuncCharSelect::~QZYNffFuncCharSelect() = default;

void QZYNffFuncCharSelect::init()
{
    m_state = 0;
    m_modeGroup = new QActionGroup(this);
    m_modeGroup->setExclusive(true);
    struct
    {
        // A pointer to the member, so that the loop can store each new action in its own field.
        QAction **action;
        const char *text;
        const char *icon;
    } const modes[] = {
        {&m_points, QT_TRANSLATE_NOOP("FN", "Select Points"), "selpoint"},
        {&m_contours, QT_TRANSLATE_NOOP("FN", "Select Contours"), "selcont"},
        {&m_groups, QT_TRANSLATE_NOOP("FN", "Select Contour Groups"), "selgroup"},
        {&m_character, QT_TRANSLATE_NOOP("FN", "Select Character"), "selchar"},
    };
    for (const auto &m : modes) {
        // Made with the group as parent: the group's triggered(QAction*)
        // carries the choice, the actions have no slot of their own.
        *m.action = updateFunctionAction(m_modeGroup, fn(m.text), nullptr, Checkable, false, true);
        m_modeGroup->addAction(*m.action);
        (*m.action)->setIcon(QZYNIcon(m.icon));
    }
    connect(m_modeGroup, SIGNAL(triggered(QAction *)), this, SLOT(setSelectionMode(QAction *)), Qt::UniqueConnection);
    // This action is made last. The update methods test m_selectAll alone and take it as the sign
    // that init has run and the four mode actions exist too.
    m_selectAll = updateFunctionAction(this, fn(QT_TRANSLATE_NOOP("FN", "Select All")),
                                       SLOT(toggleSelectAllPoints()), 0, false, true);
    m_selectAll->setIcon(QZYNIcon("selall"));
    changeActivity(MouseDoubleClick | MousePress | MouseRelease);
}

QAction *QZYNffFuncCharSelect::modeAction(int mode) const
{
    // These numbers are the values setSelectionMode casts to SelMode and selMode() is looked up
    // with, so the order here must follow that enumeration.
    switch (mode) {
    case 1:
        return m_points;
    case 2:
        return m_contours;
    case 3:
        return m_groups;
    case 4:
        return m_character;
    default:
        return nullptr;
    }
}

void QZYNffFuncCharSelect::updateShortcuts()
{
    if (!m_selectAll)
        return;
    uShortcuts.updateAST(m_points, QZYNShortcut::CharSelectPoint);
    uShortcuts.updateAST(m_contours, QZYNShortcut::CharSelectContour);
    uShortcuts.updateAST(m_groups, QZYNShortcut::CharSelectGroup);
    uShortcuts.updateAST(m_character, QZYNShortcut::CharSelectCharacter);
    uShortcuts.updateAST(m_selectAll, QZYNShortcut::SelectAll);
}

void QZYNffFuncCharSelect::updateMainWindow(QMainWindow *window, bool remove)
{
    if (!window || !m_selectAll)
        return;
    const QList<QAction *> modes{m_points, m_contours, m_groups, m_character};
    // Select All goes only into the list for the Edit menu; the list under "Selection" holds just
    // the four modes.
    updateMainWindowEntries(window, QStringList(fn(QT_TRANSLATE_NOOP("FN", "&Edit"))),
                            QList<QAction *>{m_selectAll} + modes, fn(QT_TRANSLATE_NOOP("FN", "Selection")), modes,
                            remove);
}

void QZYNffFuncCharSelect::updateGraphicsView(QGraphicsView *view, bool remove)
{
    // The band is switched on only between a press that hit nothing and its release, while the
    // RubberBand bit is set. Removal switches it off whatever the state.
    if (auto *v = qobject_cast<QZYNGraphicsEditorView *>(view))
        v->setSelShapeActive(QRubberBand::Rectangle, !remove && (m_state & RubberBand));
    // The level keys (digits) act only while the canvas has the focus:
    // digits typed into the glyph number field, or meant for it, never
    // change the level (which is kept in the settings).
    if (!view)
        return;
    for (QAction *a : {m_points, m_contours, m_groups, m_character}) {
        if (!a)
            continue;
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        if (remove)
            view->removeAction(a);
        else if (!view->actions().contains(a))
            view->addAction(a);
    }
}

void QZYNffFuncCharSelect::updateCharacterFunction()
{
    if (!m_selectAll)
        return;
    QZYNOutline *o = itemOutline();
    // An outline without points keeps the text "Select All", since there is nothing to deselect.
    m_selectAll->setText(o && o->numberOfPoints() > 0 && o->allPointsSelected()
                             ? fn(QT_TRANSLATE_NOOP("FN", "Deselect All"))
                             : fn(QT_TRANSLATE_NOOP("FN", "Select All")));
    updateActionsChecked();
}

void QZYNffFuncCharSelect::updateActionsChecked()
{
    // Checking an action from code emits toggled but not triggered, so this does not lead back
    // into setSelectionMode through the group.
    QAction *a = modeAction(selMode());
    if (a) {
        if (!a->isChecked())
            a->setChecked(true);
        return;
    }
    // The current mode has no action of its own here, so no entry may stay checked.
    for (QAction *m : {m_points, m_contours, m_groups, m_character})
        if (m)
            m->setChecked(false);
}

void QZYNffFuncCharSelect::setSelectionMode(QAction *action)
{
    int mode = 0;
    for (int m = 1; m <= 4; ++m)
        if (action && action == modeAction(m))
            mode = m;
    // Qt has already checked the chosen action when this slot runs. If the action is unknown or
    // the mode change is refused, the check marks are set back to the mode actually in force.
    if (!mode || !changeSelMode(SelMode(mode), true))
        updateActionsChecked();
}

int QZYNffFuncCharSelect::pointingDeviceModifierFlags(Qt::KeyboardModifiers modifiers) const
{
    // The keypad modifier says where a key lies, not what the user holds.
    switch (int(modifiers & ~Qt::KeypadModifier)) {
    case Qt::NoModifier:
        return QZYNOutline::PdReplace;
    case Qt::ControlModifier:
        return QZYNOutline::PdToggle;
    case Qt::ShiftModifier:
        return QZYNOutline::PdExtend;
    case Qt::ControlModifier | Qt::ShiftModifier:
        return QZYNOutline::PdToggle | QZYNOutline::PdExtend;
    default:
        return 0;
    }
}

int QZYNffFuncCharSelect::select(int request, const QPointF &pos, const QPointF &pos2, double tolerance)
{
    QZYNOutline *o = itemOutline();
    if (!o)
        return request;
    QZYNOutlineSelection s;
    // The new selection is built in s because the outline's present one is an input of the same
    // call. The edit bracket is opened only when the outline reports a difference, so a click that
    // changes nothing starts no edit. If beginEdit refuses, the selection stays, but the result
    // bits are still returned for the caller to judge the hit.
    if (o->pointingDeviceSelection(s, request, o->selection, pos, pos2, tolerance, item->trans) && item->beginEdit()) {
        o->setSelection(s);
        item->endEdit();
    }
    return request;
}

void QZYNffFuncCharSelect::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return event->ignore();
    const int modifiers = pointingDeviceModifierFlags(event->modifiers());
    if (!modifiers) {
        m_state = 0;
        return event->ignore();
    }
    // The modifiers are remembered from the press, so letting go of a key during the drag does not
    // change what the rectangle does. A Shift press that hits nothing ends up as 0x01 | 0x10 |
    // 0x04 = 0x15.
    m_state = Pressed | (modifiers & QZYNOutline::PdToggle ? CtrlHeld : 0) |
              (modifiers & QZYNOutline::PdExtend ? ShiftHeld : 0);
    event->accept();
    int result = 0;
    if (itemOutline()) {
        const double tol = editorScene() ? editorScene()->sceneTol(event, -1) : 1.0;
        result = select(QZYNOutline::PdPick | QZYNOutline::PdLevelByMode | modifiers, event->scenePos(), QPointF(),
                        tol);
    }
    // Without an outline the result is 0, so that case counts as a miss as well and starts a band.
    // The announcement lets the view see the new bit.
    if (!(result & QZYNOutline::PdHit)) {
        m_state |= RubberBand;
        announceChange();
    }
    // Ignoring the event after it was accepted passes the press on for dragging. A Ctrl click that
    // has just deselected the point keeps it accepted, so no drag starts from there.
    if (result & QZYNOutline::PdHitSelected)
        event->ignore();
}

void QZYNffFuncCharSelect::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return event->ignore();
    const int modifiers = pointingDeviceModifierFlags(event->modifiers());
    if (!modifiers) {
        m_state = 0;
        return event->ignore();
    }
    // Pressed is left out on purpose of the release, which then neither selects by rectangle nor
    // passes the event on. Qt sends a normal press and release before the double click, so the
    // point pick has already taken place.
    m_state = DoubleClicked | (modifiers & QZYNOutline::PdToggle ? CtrlHeld : 0) |
              (modifiers & QZYNOutline::PdExtend ? ShiftHeld : 0);
    event->accept();
    if (itemOutline()) {
        // The huge tolerance lets the nearest point count even when the pointer is far from it,
        // unlike the single click, which has to be close.
        const double tol = editorScene() ? editorScene()->sceneTol(event, 1000000) : 1e6;
        select(QZYNOutline::PdPick | QZYNOutline::PdLevelContour | modifiers, event->scenePos(), QPointF(), tol);
    }
}

void QZYNffFuncCharSelect::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return event->ignore();
    const int state = m_state;
    // The state is cleared before anything else happens, so updates caused by the selection or by
    // announceChange already find the rubber band off.
    m_state = 0;
    if (state & Pressed) {
        event->accept();
        if (state & RubberBand) {
            // The bits kept from the press are turned back into request bits: 0x15 gives PdExtend.
            // With neither key held the request would lack a mode, so it becomes PdReplace.
            int modifiers = (state & CtrlHeld ? QZYNOutline::PdToggle : 0) | (state & ShiftHeld ? QZYNOutline::PdExtend : 0);
            if (!modifiers)
                modifiers = QZYNOutline::PdReplace;
            select(QZYNOutline::PdRect | QZYNOutline::PdLevelByMode | modifiers,
                   event->buttonDownScenePos(Qt::LeftButton), event->scenePos(), 0);
            announceChange();
        } else {
            // The press picked a point: the Shift tool ends its drag.
            event->ignore();
        }
    } else if (state & DoubleClicked) {
        // The selection was made at the double click itself; the release is only consumed so that
        // it does not reach another function.
        event->accept();
    } else {
        event->ignore();
    }
}
