// The glyph editor's scene: a graphics editor scene holding exactly one
// character item (z value 2000), whose scene rectangle only grows, in whole
// units with one unit of margin, and always holds the unit square.
#pragma once
#include "qzyngraphicseditorscene.h"

class QZYNffCharacterItem;

class QZYNffCharacterScene : public QZYNGraphicsEditorScene
{
    Q_OBJECT
public:
    explicit QZYNffCharacterScene(QObject *parent = nullptr);
    ~QZYNffCharacterScene() override;

    QZYNffCharacterItem *characterItem() const { return item; }
    void fitSceneRect(QRectF rect) override;

    QZYNffCharacterItem *const item;
};
