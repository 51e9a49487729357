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
    // A glyph larger than the body (a drawing imported at its own size)
    // that the view does not show whole at unit zoom is fitted in with the
    // em box: the view zooms out until both are in it, centred on them.
    const QRectF glyph = item->CharacterRect();
    if (!(glyph.width() > box.width() || glyph.height() > box.height()))
        return;
    const QRectF visible = v->mapToScene(v->viewport()->rect()).boundingRect();
    if (visible.contains(item->mapRectToScene(glyph)))
        return;
    const QRectF both = item->mapRectToScene(glyph.united(box));
    const double mx = both.width() * 0.05, my = both.height() * 0.05;
    const QRectF fit = both.adjusted(-mx, -my, mx, my);
    v->zoomAndScroll(&fit, false);
}
