#include "qzynfffuncpointlist.h"

#include <QCoreApplication>

#include "qzyn.h"
#include "qzynff.h"
#include "qzynffcharacteritem.h"
#include "qzynffcharacterscene.h"
#include "qzynffdockwidget.h"
#include "qzynfffont.h"
#include "qzynffnode.h"
#include "qzynffwidget.h"
#include "qzynffxnode.h"
#include "ucl.h"

QZYNffFuncPointList::QZYNffFuncPointList(QZYNGraphicsEditorScene *scene, QObject *parent)
    : QZYNGraphicsEditorFunction(scene, parent)
{
}

QZYNffFuncPointList::~QZYNffFuncPointList() = default;

QZYNffNode *QZYNffFuncPointList::pointListNode() const
{
    auto *s = qobject_cast<QZYNffCharacterScene *>(editorScene());
    QZYNffCharacterItem *item = s ? s->item : nullptr;
    if (!item || item->gid == QZYNffCharacter::NoGlyph)
        return nullptr;
    auto *font = dynamic_cast<QZYNffFont *>(item->fileNode.node());
    if (!font)
        return nullptr;
    // The item's own font of a collection (no font class of a collection
    // answers with a node today, so the choice shows nowhere yet).
    const unsigned fontIndex = item->fontIndex;
    const ZYNGlyphIndex index = font->gid2index(item->glyphId(), fontIndex);
    if (index == ZYNGlyphIndex::NoIndex)
        return nullptr;
    return font->pointList(fontIndex, index);
}

void QZYNffFuncPointList::updateFunction(QGraphicsItem *item, const QRectF &)
{
    auto *s = qobject_cast<QZYNffCharacterScene *>(editorScene());
    if (s && item && item == s->item)
        emit pointListNodeChanged(pointListNode());
}

void QZYNffFuncPointList::updateMainWindow(QMainWindow *window, bool remove)
{
    auto *dock = makeDockWidget<QZYNffDockWidget>(
        window, QCoreApplication::translate("FN", QT_TRANSLATE_NOOP("FN", "Point List")), remove);
    if (!dock)
        return;
    if (!qobject_cast<QZYNffWidget *>(dock->widget()))
        dock->initWidget();
    dock->setNode(pointListNode());
    QZYN::updateConnection(this, SIGNAL(pointListNodeChanged(QZYNffNode *)), dock, SLOT(setNode(QZYNffNode *)),
                           true);
}
