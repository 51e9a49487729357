// Operations on views that show a character item: repainting off and on,
// and a unit zoom centred on the glyph's em box.
#pragma once

class QGraphicsView;
class QZYNffCharacterItem;

class QZYNffGraphics
{
public:
    static void blockGraphicsView(QGraphicsView *view, bool block);
    static void resetGraphicsView(QGraphicsView *view, QZYNffCharacterItem *item);
};
