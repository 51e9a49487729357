/*
 * Gives a glyph tool its checkable action, its places in menu, tool box or dock, and the test for
 * when it may run. setFunctionAttributes comes first, because it creates the action that the
 * update methods place. While the action is checked, a right-button release asks isExecutable,
 * which tests the selection range and then checkP; a nonzero answer leads to execute. Subclasses
 * fill in checkP, makeWidget and makeDock, and can use editCopy to work on a copy that replaces
 * the outline only when it changed.
 */
#include "qzynfffunccharsimpletool.h"

#include <QAction>
#include <QCoreApplication>
#include <QGraphicsSceneMouseEvent>
#include <QPointer>
#include <memory>

#include "qzyneditor.h"
#include "qzynffcharacteritem.h"
#include "qzynshortcuts.h"
#include "qzyntoolbox.h"
#include "rwbdata.h"

QZYNffFuncCharSimpleTool::QZYNffFuncCharSimpleTool(QZYNffCharacterItem *item, QZYNGraphicsEditorScene *scene,
                                                   QObject *parent)
    : QZYNffCharacterFunction(item, scene, parent)
{
}

QZYNffFuncCharSimpleTool::~QZYNffFuncCharSimpleTool() = default;

void QZYNffFuncCharSimpleTool::setFunctionAttributes(const QString &text, const QIcon &icon, int shortcut_,
                                                     const QStringList &menuPath_, const QString &toolBox_,
                                                     const QString &group_, SelMode selMin_, SelMode selMax_)
{
    shortcut = shortcut_;
    menuPath = menuPath_;
    toolBox = toolBox_;
    group = group_;
    selMin = selMin_;
    selMax = selMax_;
    if (!text.isEmpty()) {
        action = updateFunctionAction(this, text, SLOT(activateFunction(bool)), Checkable, false, true);
        if (action && !icon.isNull())
            action->setIcon(icon);
        // The mnemonic mark is dropped here, so "&Tool" gives the name "Tool".
        name = QString(text).remove(QLatin1Char('&'));
    } else {
        // Without a text there is no action: updateMainWindow then places nothing, and
        // updateActivities keeps mouse releases switched on.
        action = nullptr;
        name = QCoreApplication::translate("QZYNffFuncCharSimpleTool", "Simple Tool");
    }
    caption = name;
    // The mouse-release bit follows the action from the start (always set
    // without one).
    updateActivities();
}

void QZYNffFuncCharSimpleTool::updateShortcuts()
{
    if (shortcut > QZYNShortcut::NoEntry && action)
        uShortcuts.updateAST(action, shortcut);
}

void QZYNffFuncCharSimpleTool::updateEditor(bool remove)
{
    groupFunctionAction(action, group, remove);
}

void QZYNffFuncCharSimpleTool::updateMainWindow(QMainWindow *window, bool remove)
{
    if (!action)
        return;
    if (!toolBox.isEmpty()) {
        // Taking out the box's last action deletes the box: on removal the
        // page goes first.
        QPointer<QZYNToolBox> box = updateMainWindowToolBox(window, toolBox, remove);
        if (box && remove)
            makeWidget(box, action, true);
        if (box)
            makeToolBoxFunctionAction(box, action, remove);
        // On installing, the page is made after the action is in the box. The QPointer turns null
        // when the box is deleted, so it is tested again before each use.
        if (box && !remove)
            makeWidget(box, action, false);
    }
    // A tool's makeWidget may clear the tool box name: it then uses a dock.
    if (toolBox.isEmpty())
        makeDock(window, remove);
    if (!menuPath.isEmpty())
        if (QMenu *menu = updateMainWindowMenu(window, menuPath, remove))
            makeMenuFunctionAction(menu, action, remove);
}

void QZYNffFuncCharSimpleTool::updateActivities()
{
    changeActivity(!action || action->isChecked(), MouseRelease);
}

int QZYNffFuncCharSimpleTool::isExecutable() const
{
    // The selection range is tested before checkP, so an override of checkP can count on a fitting
    // selection. Zero means not executable; the base checkP answers -1, which mouseReleaseEvent
    // accepts like any other nonzero value.
    if (checkOutlineSelection(SelMode(selMin), SelMode(selMax), selMin != 0))
        return checkP();
    return 0;
}

void QZYNffFuncCharSimpleTool::updateFunction(QGraphicsItem *changed, const QRectF &rect)
{
    QZYNffCharacterFunction::updateFunction(changed, rect);
    // Only changes of the tool's own character item matter, and an unchecked tool has nothing to
    // report.
    if (!item || changed != static_cast<QGraphicsItem *>(item))
        return;
    if (action && !action->isChecked())
        return;
    // A selection that leaves the tool's range switches the tool off; one inside it may still
    // change the answer of checkP, so that is sent again.
    if (checkOutlineSelection(SelMode(selMin), SelMode(selMax), false))
        emit executableChanged(isExecutable());
    else if (action)
        action->setChecked(false);
}

void QZYNffFuncCharSimpleTool::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    if (event->button() == Qt::RightButton && isExecutable() != 0) {
        event->accept();
        execute();
    } else {
        // An ignored event stays open to other receivers, so left-button releases and releases
        // without a runnable tool are not swallowed.
        event->ignore();
    }
}

int QZYNffFuncCharSimpleTool::checkP() const
{
    return -1;
}

void QZYNffFuncCharSimpleTool::updateP()
{
}

QDockWidget *QZYNffFuncCharSimpleTool::makeDock(QMainWindow *, bool)
{
    return nullptr;
}

QWidget *QZYNffFuncCharSimpleTool::makeWidget(QZYNToolBox *, QAction *, bool)
{
    return nullptr;
}

bool QZYNffFuncCharSimpleTool::sharedDockName() const
{
    if (!action)
        return false;
    // The name was taken from the action's text, so the two differ only after one of them was
    // changed later.
    const QString text = action->text().remove(QLatin1Char('&'));
    return !text.isEmpty() && text != name;
}

void QZYNffFuncCharSimpleTool::activateFunction(bool bactive)
{
    // The selection mode is brought into range first, since the isExecutable call at the end
    // depends on it.
    if (bactive)
        ensureSelMode(SelMode(selMin), SelMode(selMax), true);
    if (editor())
        emit editor()->functionChanged(this, false);
    updateActivities();
    if (bactive)
        emit executableChanged(isExecutable());
}

std::vector<int32_t> QZYNffFuncCharSimpleTool::selectedContours(QZYNOutline *outline)
{
    if (!outline || rwb_zqtot(outline->buffer()) <= 0 || outline->selection.rangeArray().empty())
        return {};
    const int32_t *flags = outline->contourSelArray();
    if (!flags)
        return {};
    // The flags are copied out, so the result stays valid when the outline's own array changes.
    return std::vector<int32_t>(flags, flags + outline->numberOfContours());
}

QZYNOutline *QZYNffFuncCharSimpleTool::editCopy(QZYNOutline *outline, int32_t room, bool clearSelection,
                                                const std::function<bool(QZYNOutline &copy)> &work)
{
    // The unique_ptr owns the copy until release() below, so both early returns delete it and
    // leave the original untouched.
    std::unique_ptr<QZYNOutline> copy(outline->copy());
    if (!copy || !copy->beginEditXYKSel(room, -1, false))
        return nullptr;
    rwb_data *b = copy->buffer();
    rwb_save_origin(b);
    if (!work(*copy)) {
        copy->cancelEditXYKSel();
        return nullptr;
    }
    // The bracket closes before the origin saved above comes back; both happen only after work
    // succeeded.
    copy->endEditXYKSel(0, -1, false);
    rwb_restore_origin(b);
    if (clearSelection) {
        // The anchor goes with the ranges, as it would otherwise refer to a selection that no
        // longer exists.
        QZYNOutlineSelection none = copy->selection;
        none.rangeArray().clear();
        none.anchor = QZYNOutlineSelection::NoAnchor;
        copy->setSelection(none);
    }
    return changedCopy(outline, copy.release());
}
