// One glyph as an editable item of the glyph editor's scene: a graphics
// editor item (with its edit bracket) and a glyph view model at once. It
// places the glyph with its pen position at the item's origin and an em of
// one item unit (y up), top to bottom while the vertical box is shown, and
// paints itself with the glyph view model's painting.
#pragma once
#include "qzynffcharacter.h"
#include "qzyngraphicseditoritem.h"

class QGraphicsScene;

class QZYNffCharacterItem : public QZYNGraphicsEditorItem, public QZYNffCharacter
{
public:
    explicit QZYNffCharacterItem(QGraphicsItem *parent = nullptr, QGraphicsScene *scene = nullptr);
    ~QZYNffCharacterItem() override;

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    void setFontInfo(QZYNffFile *file, unsigned fontIndex) override;
    void setCharInfo(unsigned gid) override;
    void setOutline(QZYNOutline *outline) override;

    // Writing is the glyph view model's; reading runs inside the item's edit
    // bracket, so that the new display settings reach the scene.
    void settingsIO(const QString &key, QZYNSettings::IOMode mode, const QZYNCharSettings *defaults = nullptr);

    // Places the glyph: pen position at (0, 0), an em of 1 by -1 item units.
    void placeGlyph();
};
