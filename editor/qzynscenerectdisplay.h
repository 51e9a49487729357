// A ground item painted behind the scene's items that shows the scene
// rectangle: white inside, light blue outside.
#pragma once
#include "qzyngraphicseditorgrounditem.h"

class QZYNSceneRectDisplay : public QZYNGraphicsEditorGroundItem
{
public:
    QZYNSceneRectDisplay();
    ~QZYNSceneRectDisplay() override;
    void paint(QPainter *painter, const QRectF &exposed, QZYNGraphicsEditorView *view) const override;
};
