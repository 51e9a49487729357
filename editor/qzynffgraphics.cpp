#include "qzynffgraphics.h"

#include <QGraphicsView>

#include "qzynffcharacteritem.h"
#include "qzyngraphicseditorview.h"

void QZYNffGraphics::blockGraphicsView(QGraphicsView *view, bool block)
{
    if (!view || !view->viewport())
        return;
    view->viewport()->setUpdatesEnabled(!block);
}

void QZYNffGraphics::resetGraphicsView(QGraphicsView *view, QZYNffCharacterItem *item)
{
    auto *v = qobject_cast<QZYNGraphicsEditorView *>(view);
    if (!v || !item)
        return;
    v->setZoomFactor(1);
    v->setTransform(v->baseMatrix());
    const int flags = item->settings.showflags();
    item->changeShowFlags((flags & ~(QZYNffCharacter::ShowAdvanceBox | QZYNffCharacter::ShowVerticalBox)) |
                          QZYNffCharacter::ShowEmBox);
    const QRectF box = item->CharBoxRect();
    item->changeShowFlags(flags);
    const float cx = float(box.left()) + float(box.width()) / 2.0f;
    const float cy = float(box.top()) + float(box.height()) / 2.0f;
    v->centerOn(item->mapToScene(QPointF(cx, cy)));
}
