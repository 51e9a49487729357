/*
 * Lets the user build a scale, rotation or affine matrix with a handle frame and apply it to the
 * selected points. The matrix is kept in glyph units and the frame in scene units, so every
 * exchange between them goes through sceneToGlyph() or TransformFromCHA(). The actions meet in
 * activateTransMode(), which sets m_mode and then calls updateTemplate() to drop the old frame and
 * build the one that fits the mode. Mouse moves change the frame and pass its transformation to
 * the matrix, while matrixChanged brings matrix changes back to the frame. The release decides by
 * button and modifiers whether the matrix is applied.
 */
#include "qzynfffunccharaffinetransform.h"

#include <QAction>
#include <QCoreApplication>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QMenu>
#include <QPointer>
#include <cmath>

#include "qzyn.h"
#include "qzynaffinetemplate.h"
#include "qzyneditor.h"
#include "qzynffaffinewidget.h"
#include "qzynffcharacteritem.h"
#include "qzynfffuncchardocktool.h"
#include "qzynffrotatewidget.h"
#include "qzynffscalewidget.h"
#include "qzyngraphicseditorscene.h"
#include "qzynshortcuts.h"
#include "qzyntoolbox.h"

namespace {

// Translates in the context FN, which the QT_TRANSLATE_NOOP marks at the callers have to name as
// well.
QString fn(const char *text)
{
    return QCoreApplication::translate("FN", text);
}

const char *const GroupName = "Transformation Actions";
// Moves are needed besides press and release, because the handle under the pointer is highlighted
// before a drag begins.
const int FrameActivities =
    QZYNEditorFunction::MouseMove | QZYNEditorFunction::MousePress | QZYNEditorFunction::MouseRelease;

} // namespace

QZYNffFuncCharAffineTransform::QZYNffFuncCharAffineTransform(QZYNffCharacterItem *item,
                                                             QZYNGraphicsEditorScene *scene, QObject *parent)
    : QZYNffFuncCharTransform(item, scene, parent)
{
}

QZYNffFuncCharAffineTransform::~QZYNffFuncCharAffineTransform()
{
    // A frame still in a scene belongs to it once the tool is gone.
    if (m_frame && !m_frame->scene())
        delete m_frame;
}

void QZYNffFuncCharAffineTransform::init()
{
    QZYNffFuncCharTransform::init();
    m_scale = updateFunctionAction(this, fn(QT_TRANSLATE_NOOP("FN", "&Scale")), SLOT(activateScaleMode(bool)),
                                   Checkable, false, true);
    m_rotate = updateFunctionAction(this, fn(QT_TRANSLATE_NOOP("FN", "&Rotate")), SLOT(activateRotateMode(bool)),
                                    Checkable, false, true);
    m_affine = updateFunctionAction(this, fn(QT_TRANSLATE_NOOP("FN", "&Affine Transformation")),
                                    SLOT(activateAffineMode(bool)), Checkable, false, true);
    if (m_scale && m_rotate && m_affine) {
        m_scale->setIcon(QZYNIcon("scale"));
        m_rotate->setIcon(QZYNIcon("rotate"));
        m_affine->setIcon(QZYNIcon("affine"));
    }
    // Keeps the frame in step with matrix changes that do not come from the mouse. The unique
    // connection keeps a second init() from adding a duplicate.
    connect(this, SIGNAL(matrixChanged(const QTransform &)), this, SLOT(setTemplateMatrix(const QTransform &)),
            Qt::UniqueConnection);
}

// Intelligent scaling asks for a selection of at least group level, the other modes are content
// with points.
QZYNOutlineSelection::SelMode QZYNffFuncCharAffineTransform::minimumSelMode(int mode)
{
    return mode == ModeScaleIntelligent ? QZYNOutlineSelection::SelGroup : QZYNOutlineSelection::SelPoint;
}

void QZYNffFuncCharAffineTransform::updateShortcuts()
{
    // Entry 48 (Scale Intelligent) goes to the empty slot: no action takes it.
    uShortcuts.updateAST(m_scale, QZYNShortcut::ToolScale);
    uShortcuts.updateAST(m_scaleIntelligent, QZYNShortcut::ToolScaleI);
    uShortcuts.updateAST(m_rotate, QZYNShortcut::ToolRotate);
    uShortcuts.updateAST(m_affine, QZYNShortcut::ToolAffine);
}

void QZYNffFuncCharAffineTransform::updateEditor(bool remove)
{
    for (QAction *a : {m_scale, m_rotate, m_affine})
        if (a)
            groupFunctionAction(a, GroupName, remove);
}

void QZYNffFuncCharAffineTransform::updateMainWindow(QMainWindow *window, bool remove)
{
    // The scale action stands for all three here: init() creates them together.
    if (!window || !m_scale)
        return;
    if (!remove) {
        // The check marks are set from m_mode. Should such a change reach the activate slots,
        // activateTransMode() drops it, since the state asked for is already the present one.
        m_scale->setChecked(m_mode == ModeScale);
        m_rotate->setChecked(m_mode == ModeRotate);
        m_affine->setChecked(m_mode == ModeAffine);
    }
    // Guarded: taking out the last action deletes the tool box or the menu.
    QPointer<QZYNToolBox> box = updateMainWindowToolBox(window, fn(QT_TRANSLATE_NOOP("FN", "Tools")), remove);
    makeToolBoxFunctionAction(box, m_scale, remove);
    if (QZYNffScaleWidget *form = toolBoxPage<QZYNffScaleWidget>(box, m_scale, remove))
        form->setFunction(this);
    makeToolBoxFunctionAction(box, m_rotate, remove);
    if (QZYNffRotateWidget *form = toolBoxPage<QZYNffRotateWidget>(box, m_rotate, remove))
        form->setFunction(this);
    makeToolBoxFunctionAction(box, m_affine, remove);
    if (QZYNffAffineWidget *form = toolBoxPage<QZYNffAffineWidget>(box, m_affine, remove))
        form->setFunction(this);
    QPointer<QMenu> menu = updateMainWindowMenu(window, QStringList(fn(QT_TRANSLATE_NOOP("FN", "&Tools"))), remove);
    makeMenuFunctionAction(menu, m_scale, remove);
    makeMenuFunctionAction(menu, m_rotate, remove);
    makeMenuFunctionAction(menu, m_affine, remove);
}

int QZYNffFuncCharAffineTransform::isExecutable() const
{
    // Adds the value 2 to the base's answer while the intelligent flag is set, so the result can
    // be nonzero although the base reports 0.
    return QZYNffFuncCharTransform::isExecutable() | ((m_flags & IntelligentScale) ? 0x2 : 0);
}

void QZYNffFuncCharAffineTransform::activateScaleMode(bool bactive)
{
    activateTransMode(bactive, ModeScale, QZYNOutlineSelection::SelPoint);
}

void QZYNffFuncCharAffineTransform::activateScaleIntelligentMode(bool bactive)
{
    activateTransMode(bactive, ModeScaleIntelligent, QZYNOutlineSelection::SelGroup);
}

void QZYNffFuncCharAffineTransform::activateRotateMode(bool bactive)
{
    activateTransMode(bactive, ModeRotate, QZYNOutlineSelection::SelPoint);
}

void QZYNffFuncCharAffineTransform::activateAffineMode(bool bactive)
{
    activateTransMode(bactive, ModeAffine, QZYNOutlineSelection::SelPoint);
}

// Common end of the four slots. Going from scale to rotate, the group first unchecks scale: this
// call finds rotate checked and returns with m_mode unchanged. The call for rotate then sets the
// new mode and builds its frame, so the tool never passes through ModeNone on the way. Unchecking
// scale with no other action checked does reach ModeNone.
void QZYNffFuncCharAffineTransform::activateTransMode(bool on, Mode mode, SelMode minimum)
{
    // Switching between two actions of the group: once the new one switched
    // the mode on, the old one's unchecking finds it changed.
    if (on == (mode == m_mode))
        return;
    // The group unchecks the old action before the new one reports its
    // check: switching to another mode of this tool is left to that one.
    if (!on) {
        // Intelligent scaling has no entry here and yields null, so any checked action then counts
        // as another mode.
        QAction *own = mode == ModeScale ? m_scale : mode == ModeRotate ? m_rotate : mode == ModeAffine ? m_affine
                                                                                                        : nullptr;
        for (QAction *a : {m_scale, m_rotate, m_affine})
            if (a && a != own && a->isChecked())
                return;
    }
    if (on) {
        m_mode = mode;
        // The flag is cleared for every other mode, so it cannot linger after a change from
        // intelligent to plain scaling.
        setTransformFlags(mode == ModeScaleIntelligent ? (m_flags | IntelligentScale) : (m_flags & ~IntelligentScale));
        ensureOutlineSelection(minimum, QZYNOutlineSelection::SelChar, false);
    } else {
        m_mode = ModeNone;
    }
    // Comes last because the frame is chosen by m_mode and placed around the selection ensured
    // above.
    updateTemplate();
}

void QZYNffFuncCharAffineTransform::dropTemplate()
{
    if (!m_frame)
        return;
    // The views are reached through the frame's scene, so they are reset before the frame is taken
    // out.
    if (QGraphicsScene *s = m_frame->scene()) {
        for (QGraphicsView *v : s->views()) {
            v->unsetCursor();
            v->viewport()->unsetCursor();
            v->setMouseTracking(false);
            v->viewport()->setMouseTracking(false);
        }
        // removeItem() returns ownership to the caller, which is why the delete below is due here.
        s->removeItem(m_frame);
    }
    delete m_frame;
    m_frame = nullptr;
}

// Rebuilds the frame from scratch for the present mode. It also serves to refresh the frame within
// a mode, after the glyph or its selection changed.
void QZYNffFuncCharAffineTransform::updateTemplate()
{
    if (m_frame) {
        // A dragged frame hands its transformation over.
        setMatrix(sceneToGlyph(m_frame->transform()));
        dropTemplate();
    }
    bool makeFrame = false;
    // The pending matrix is cut down to what the mode can express, so a shear left from affine
    // mode does not survive in scale mode. Without a mode it returns to identity.
    switch (m_mode) {
    case ModeScale:
    case ModeScaleIntelligent: {
        double sx = 1, sy = 1, dx = 0, dy = 0;
        QZYN::isMatrixShiftScale(m_matrix, sx, sy, dx, dy);
        setMatrix(QTransform(sx, 0, 0, sy, dx, dy));
        makeFrame = true;
        break;
    }
    case ModeRotate: {
        double a = 0, cx = 0, cy = 0;
        QZYN::isMatrixRotate(m_matrix, a, cx, cy);
        // The angle is found in radians and passed on in degrees: a quarter turn, M_PI / 2,
        // becomes 90.
        setMatrix(sceneToGlyph(rotationMatrix(a * 180 / M_PI)));
        makeFrame = true;
        break;
    }
    case ModeMirror:
        break;
    case ModeAffine:
        makeFrame = true;
        break;
    default:
        setMatrix(QTransform());
        break;
    }
    if (makeFrame) {
        m_frame = new QZYNAffineTemplate(item, m_mode, nullptr, nullptr);
        if (item)
            m_frame->setTransform(item->trans.TransformFromCHA(m_matrix));
        m_frame->setZValue(3000);
        if (editorScene())
            editorScene()->addItem(m_frame);
    }
    // With tracking on, the views report moves without a pressed button, which the highlighting of
    // the handles relies on.
    if (m_frame && editorScene())
        for (QGraphicsView *v : editorScene()->views())
            v->setMouseTracking(true);
    // Mouse events are asked for only while there is a frame to receive them.
    changeActivity(m_frame != nullptr, FrameActivities);
    if (editor())
        emit editor()->functionChanged(this, false);
}

void QZYNffFuncCharAffineTransform::setTemplateMatrix(const QTransform &m)
{
    // Without a glyph item there is no scale to convert by, and the frame falls back to identity.
    if (m_frame)
        m_frame->setTransform(item ? item->trans.TransformFromCHA(m) : QTransform());
}

void QZYNffFuncCharAffineTransform::updateFunction(QGraphicsItem *changed, const QRectF &rect)
{
    QZYNffFuncCharTransform::updateFunction(changed, rect);
    if (!item || changed != static_cast<QGraphicsItem *>(item))
        return;
    const Mode mode = m_mode;
    if (mode != ModeScale && mode != ModeScaleIntelligent && mode != ModeRotate && mode != ModeAffine)
        return;
    const SelMode minimum = minimumSelMode(mode);
    // Switches the mode off when the changed glyph no longer has a sufficient selection. When it
    // still has one, this call returns at once because the mode is already on, so the frame is
    // rebuilt separately below.
    activateTransMode(checkOutlineSelection(minimum, QZYNOutlineSelection::SelChar, false), mode, minimum);
    if (m_mode == mode)
        updateTemplate();
}

void QZYNffFuncCharAffineTransform::updateScene(bool remove)
{
    QZYNffFuncCharTransform::updateScene(remove);
    if (remove && m_frame) {
        // With the mode cleared, updateTemplate() deletes the frame, builds no new one and resets
        // the matrix.
        m_mode = ModeNone;
        updateTemplate();
    }
}

void QZYNffFuncCharAffineTransform::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    if (!m_frame)
        return event->ignore();
    // Remembered for the release, where the button is no longer part of buttons(). Two buttons
    // held together give a combined value that equals neither of them.
    m_pressButtons = int(event->buttons() | event->button());
    m_pressModifiers = int(event->modifiers());
    m_frame->selectTemplateArea(event->scenePos());
    event->setAccepted(m_frame->area != QZYNAffineTemplate::AreaNone);
}

void QZYNffFuncCharAffineTransform::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    if (!m_frame)
        return event->ignore();
    m_frame->highlightTemplateArea(event->scenePos());
    if (m_frame->area == QZYNAffineTemplate::AreaNone)
        return event->ignore();
    // The matrix is set only when the frame reports a change; it then comes back through
    // matrixChanged to the same frame.
    if (m_frame->transformTemplate(event->scenePos(), event->modifiers() & Qt::ShiftModifier))
        setMatrix(sceneToGlyph(m_frame->transform()));
    event->accept();
}

void QZYNffFuncCharAffineTransform::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    if (!m_frame)
        return event->ignore();
    const int b = m_pressButtons;
    // Shift is masked out because it already acts during the drag, in transformTemplate(), and
    // must not alter what the release does.
    const int m = m_pressModifiers & ~int(Qt::ShiftModifier);
    const bool grabbed = m_frame->area != QZYNAffineTemplate::AreaNone;
    m_pressButtons = 0;
    m_pressModifiers = 0;
    m_frame->area = QZYNAffineTemplate::AreaNone;
    // Right alone and Ctrl with left apply and reset the matrix. Right with a modifier, Alt with
    // left and the middle button apply it and keep it. A plain left drag matches nothing here and
    // leaves the matrix pending.
    if ((b == Qt::RightButton || b == Qt::MiddleButton || (m & (Qt::ControlModifier | Qt::AltModifier))) &&
        isExecutable() != 0) {
        // Applying rebuilds the frame around the transformed selection.
        if (b == Qt::RightButton)
            m == 0 ? transformAndReset() : transform();
        else if (b == Qt::LeftButton)
            m == Qt::ControlModifier ? transformAndReset() : transform();
        else
            transform();
    }
    // Uses the state noted at the start, since applying may have replaced the frame, whose area
    // then says nothing about this drag. For the same reason m_frame is tested again below.
    event->setAccepted(grabbed);
    if (m_frame) {
        m_frame->area = QZYNAffineTemplate::AreaNone;
        m_frame->highlightTemplateArea(event->scenePos());
    }
}
