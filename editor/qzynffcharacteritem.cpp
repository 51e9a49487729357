/*
 * Keeps the glyph's placement in step with its content: setFontInfo, setCharInfo and setOutline
 * first let the glyph view model take the change and then place the glyph again. Settings are read
 * inside the edit bracket, while writing them goes straight through.
 */
#include "qzynffcharacteritem.h"

#include <QGraphicsScene>
#include <QPainter>

QZYNffCharacterItem::QZYNffCharacterItem(QGraphicsItem *parent, QGraphicsScene *scene)
    : QZYNGraphicsEditorItem(parent)
{
    changeShowFlags(0xA6439F);
    placeGlyph();
    // An item with a parent belongs to the parent's scene already, so only a parentless one is
    // added.
    if (scene && !parent)
        scene->addItem(this);
}

QZYNffCharacterItem::~QZYNffCharacterItem() = default;

void QZYNffCharacterItem::placeGlyph()
{
    const bool vertical = settings.showflags() & ShowVerticalBox;
    transformPosSizeF(0, 0, 1, -1, vertical ? QZYN::TopToBottom : QZYN::LeftToRight);
}

QRectF QZYNffCharacterItem::boundingRect() const
{
    return BoundingBox();
}

void QZYNffCharacterItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const QPalette pal;
    if (stateFlags & Selected) {
        // save and restore keep the highlight's pen and brush from reaching DrawChar.
        painter->save();
        painter->setPen(Qt::NoPen);
        painter->setBrush(QBrush(pal.color(QPalette::Highlight)));
        painter->drawRect(CharBoxRect());
        painter->restore();
    }
    DrawChar(painter, pal, nullptr);
}

void QZYNffCharacterItem::setFontInfo(QZYNffFile *file, unsigned index)
{
    QZYNffCharacter::setFontInfo(file, index);
    placeGlyph();
}

void QZYNffCharacterItem::setCharInfo(unsigned g)
{
    QZYNffCharacter::setCharInfo(g);
    placeGlyph();
}

void QZYNffCharacterItem::setOutline(QZYNOutline *o)
{
    QZYNffCharacter::setOutline(o);
    placeGlyph();
    // The new outline is in place, so the stale mark goes last.
    stateFlags &= ~OutlineStale;
}

void QZYNffCharacterItem::settingsIO(const QString &key, QZYNSettings::IOMode mode, const QZYNCharSettings *defaults)
{
    if (mode == QZYNSettings::Write) {
        QZYNffCharacter::settingsIO(key, mode, defaults);
        return;
    }
    beginEdit();
    QZYNffCharacter::settingsIO(key, mode, defaults);
    endEdit();
}
