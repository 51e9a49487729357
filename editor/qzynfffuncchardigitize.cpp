/*
 * Builds an outline from mouse presses, one step for each press. The button and its modifiers
 * become a code, the pointer position becomes character coordinates, and rwb_digitize applies both
 * to the outline's buffer. Unlike tools that work on a copy, this one edits the outline from
 * beginEditOutline in place and returns that same object when something changed. The release
 * handler only swallows its event.
 */
#include "qzynfffuncchardigitize.h"

#include <QAction>
#include <QCoreApplication>
#include <QGraphicsSceneMouseEvent>
#include <cmath>

#include "qzyn.h"
#include "qzynffcharacteritem.h"
#include "qzyngraphicseditorscene.h"
#include "rwbops.h"

namespace {

QString fn(const char *text)
{
    return QCoreApplication::translate("FN", text);
}

const int Activities = QZYNEditorFunction::MouseDoubleClick | QZYNEditorFunction::MouseMove |
                       QZYNEditorFunction::MousePress | QZYNEditorFunction::MouseRelease;

} // namespace

QZYNffFuncCharDigitize::QZYNffFuncCharDigitize(QZYNffCharacterItem *item, QZYNGraphicsEditorScene *scene,
                                               QObject *parent)
    : QZYNffFuncCharSimpleTool(item, scene, parent)
{
}

QZYNffFuncCharDigitize::~QZYNffFuncCharDigitize() = default;

void QZYNffFuncCharDigitize::init()
{
    setFunctionAttributes(fn(QT_TRANSLATE_NOOP("FN", "Digitize")), QZYNIcon("digitize"), QZYNShortcut::ToolDigitize,
                          QStringList(fn(QT_TRANSLATE_NOOP("FN", "&Tools"))), fn(QT_TRANSLATE_NOOP("FN", "Tools")),
                          "Transformation Actions", QZYNOutlineSelection::SelNone, QZYNOutlineSelection::SelChar);
}

void QZYNffFuncCharDigitize::updateShortcuts()
{
    // The base call comes first because it writes the tool tip to which the button text is then
    // appended.
    QZYNffFuncCharSimpleTool::updateShortcuts();
    if (!action)
        return;
    // The tool has no page: its button says what the mouse buttons do.
    const QString buttons = QCoreApplication::translate(
        "QZYNffFuncCharDigitize",
        "Left click: start a contour\nMiddle click: corner point\nRight click: curve point\n"
        "Ctrl+left click: tangent point\nCtrl+middle click: close the contour");
    action->setToolTip(action->toolTip() + QLatin1Char('\n') + buttons);
    action->setStatusTip(QString(buttons).replace(QLatin1Char('\n'), QLatin1String("; ")));
}

void QZYNffFuncCharDigitize::updateActivities()
{
    changeActivity(!action || action->isChecked(), Activities);
}

void QZYNffFuncCharDigitize::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    event->accept();
    const int code = qzynKnopf(event);
    if (code == 0)
        return;
    QZYNOutline *o = beginEditOutline(undoCaption());
    if (!o)
        return;
    QZYN::trace("Knopf %d\n", code);
    if (!o->beginEditXYKSel(o->numberOfPoints() + 3, -1, true)) {
        // The edit is already open here, so it has to be closed, with null for no change.
        endEditOutline(nullptr);
        return;
    }
    const QPointF p = characterPos(event->scenePos());
    // The pick tolerance in outline units, squared.
    const double t = editorScene() ? editorScene()->sceneTol(event, -1) : 1;
    // Scales the tolerance from view to glyph size: 5 with a view size of 500 and a glyph size of
    // 1000 gives 10, passed on as 100. A view size of 0 gives tolerance 0 instead of a division by
    // zero.
    const double g = item->trans.viewSizeX != 0 ? t / item->trans.viewSizeX * item->trans.glyphSizeX : 0;
    const int changed = rwb_digitize(o->buffer(), code, float(p.x()), float(p.y()), float(g * g));
    o->endEditXYKSel(-1, -1, true);
    // Selected ranges are point indices, which may no longer fit once the points have changed.
    if (changed) {
        QZYNOutlineSelection s = o->selection;
        s.rangeArray().clear();
        s.anchor = QZYNOutlineSelection::NoAnchor;
        o->setSelection(s);
    }
    endEditOutline(changed ? o : nullptr);
}

void QZYNffFuncCharDigitize::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    // Never the framework's execute step.
    event->accept();
}
