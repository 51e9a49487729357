/*
 * Deletes the contours of a glyph that lie outside a rectangle. In the editor a left drag sets
 * current.rect and runs editOutline on a copy, while an empty rectangle stands for the em square.
 * After each left release the rectangle is emptied again, so a later run from elsewhere does not
 * reuse the old drag. Both editOutline and the static cropGlyph, which works without an editor,
 * leave the deleting to cropOutline.
 */
#include "qzynfffunccharcrop.h"

#include <QAction>
#include <QCoreApplication>
#include <QGraphicsSceneMouseEvent>
#include <memory>

#include "qzyneditor.h"
#include "qzynffcharacter.h"
#include "qzynffcharacteritem.h"
#include "qzyngraphicseditorview.h"
#include "qzynsettings.h"
#include "qzynsettingskeys.h"

namespace {

QString fn(const char *text)
{
    return QCoreApplication::translate("FN", text);
}

} // namespace

QZYNffFuncCharCrop::QZYNffFuncCharCrop(QZYNffCharacterItem *item, QZYNGraphicsEditorScene *scene, QObject *parent)
    : QZYNffFuncCharParDockTool(item, scene, parent)
{
    setFunctionAttributes(fn(QT_TRANSLATE_NOOP("FN", "Crop")), QZYNIcon("crop"), QZYNShortcut::ToolCrop,
                          QStringList(fn(QT_TRANSLATE_NOOP("FN", "&Tools"))), fn(QT_TRANSLATE_NOOP("FN", "Tools")),
                          QStringLiteral("Transformation Actions"), QZYNOutlineSelection::SelNone,
                          QZYNOutlineSelection::SelGroup);
    PClear(current);
    m_pressed = false;
}

QZYNffFuncCharCrop::~QZYNffFuncCharCrop() = default;

void QZYNffFuncCharCrop::updateActivities()
{
    changeActivity(!action || action->isChecked(), MouseDoubleClick | MouseMove | MousePress | MouseRelease);
}

void QZYNffFuncCharCrop::tellP(const CropParam &p)
{
    emit parameterChanged(p);
}

void QZYNffFuncCharCrop::connectW(QZYNCropParamWidget *w)
{
    QZYN::updateConnection(w, SIGNAL(parameterChanged(const CropParam &)), this, SLOT(setParameter(const CropParam &)),
                           true);
    QZYN::updateConnection(this, SIGNAL(parameterChanged(const CropParam &)), w, SLOT(setParameter(const CropParam &)),
                           true);
}

void QZYNffFuncCharCrop::setParameter(const CropParam &p)
{
    setParameterValue(p);
}

// Callers set m_pressed first, so that whoever reacts to the signal reads the new state through
// updateGraphicsView or isPressed.
void QZYNffFuncCharCrop::tellChanged()
{
    if (editor())
        emit editor()->functionChanged(this, false);
}

void QZYNffFuncCharCrop::updateGraphicsView(QGraphicsView *view, bool remove)
{
    if (auto *v = qobject_cast<QZYNGraphicsEditorView *>(view))
        v->setSelShapeActive(QRubberBand::Rectangle, !remove && m_pressed);
}

void QZYNffFuncCharCrop::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_pressed = true;
        tellChanged();
    }
    event->accept();
}

void QZYNffFuncCharCrop::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    event->accept();
    if (event->button() == Qt::LeftButton) {
        // The normalizing allows a drag in any direction: press at (50, 80) and release at (10,
        // 20) give x 10, y 20, width 40, height 60.
        current.rect = QRectF(event->buttonDownScenePos(Qt::LeftButton), event->scenePos()).normalized();
        // A click without drag gives 0 by 0, which editOutline would take as the em square, so it
        // runs nothing. One side of length 0 still counts as a drag.
        if ((current.rect.width() != 0 || current.rect.height() != 0) && isExecutable())
            execute();
        current.rect = QRectF(0, 0, 0, 0);
        m_pressed = false;
        tellChanged();
    } else if (event->button() == Qt::RightButton) {
        current.rect = QRectF(0, 0, 0, 0);
        if (isExecutable())
            execute();
    }
}

bool QZYNffFuncCharCrop::cropOutline(QZYNOutline *o, const QRectF &rect, const QZYNCharTrans &trans, int mode)
{
    const int before = o->numberOfContours();
    QZYNOutlineSelection s = o->selection;
    const int selMode = s.mode;
    s.rangeArray().clear();
    s.anchor = QZYNOutlineSelection::NoAnchor;
    // Raises the finer modes to contours, as single points must not be deleted; the group mode
    // lies above and stays.
    if (s.mode < QZYNOutlineSelection::SelContour)
        s.mode = QZYNOutlineSelection::SelContour;
    o->setSelection(s);
    ZYNPointSet inside;
    o->getPointsInRect(rect, trans, inside, 0);
    QZYNOutlineSelection pick(inside, s.mode);
    // Removal takes a whole contour as soon as one of its points is selected. Take a contour with
    // 3 of 4 points inside: in mode 0 the complement holds the fourth point and the contour goes.
    // Otherwise the 3 points are first widened to all 4, the complement holds none of them, and it
    // stays.
    if (mode != 0) {
        // Keep every contour (group) holding a point inside.
        const ZYNPointSet kept = o->pointSelection(pick);
        o->setSelection(~QZYNOutlineSelection(kept, s.mode));
    } else {
        o->setSelection(~pick);
    }
    o->removeSelected();
    // The old ranges are cleared along with the change of mode, since the remaining points have
    // new indices.
    QZYNOutlineSelection after = o->selection;
    after.rangeArray().clear();
    after.mode = selMode;
    o->setSelection(after);
    return o->numberOfContours() != before;
}

QZYNOutline *QZYNffFuncCharCrop::editOutline(QZYNOutline *outline)
{
    if (!outline || !item)
        return nullptr;
    const QRectF rect =
        current.rect.width() == 0 && current.rect.height() == 0 ? item->EmSquareBox() : current.rect;
    std::unique_ptr<QZYNOutline> copy(outline->copy());
    if (!copy || !cropOutline(copy.get(), rect, item->trans, current.mode))
        return nullptr;
    return changedCopy(outline, copy.release());
}

QString QZYNffFuncCharCrop::cropGlyph(QZYNffFile *file, unsigned fontIndex, unsigned gid, const CropParam &p)
{
    auto c = std::make_unique<QZYNffCharacter>();
    // Font and glyph must be set before the em square and the outline are asked for.
    c->setFontInfo(file, fontIndex);
    c->setCharInfo(gid);
    const QRectF rect = p.rect.width() == 0 && p.rect.height() == 0 ? c->EmSquareBox() : p.rect;
    QZYNOutline *o = c->outline();
    if (!o)
        return QCoreApplication::translate("QZYNffFuncCharCrop", "glyph outline not available");
    std::unique_ptr<QZYNOutline> copy(o->copy());
    if (!copy)
        return QCoreApplication::translate("QZYNffFuncCharCrop", "glyph outline not available");
    QZYNOutlineSelection s = copy->selection;
    // Forces single contours, so groups play no part here, unlike in the editor.
    s.mode = QZYNOutlineSelection::SelContour;
    copy->setSelection(s);
    cropOutline(copy.get(), rect, c->trans, p.mode);
    // The character takes over the copy. The result of cropOutline is not looked at, so the glyph
    // is stored even when no contour went.
    c->setOutline(copy.release());
    c->saveOutline();
    return QString();
}

void QZYNffFuncCharCrop::settingsIO(QZYNSettings::IOMode mode)
{
    // Only the mode is stored; the rectangle belongs to a single drag.
    CropParam p = current;
    uSet.numberIO(QZYNSettingsKeys::functionKey("crop/mode"), p.mode, mode);
    if (mode == QZYNSettings::Read)
        setParameterValue(p);
}
