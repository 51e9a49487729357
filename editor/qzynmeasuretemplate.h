// The measure tool's ruler on the glyph editor's canvas: an orange line of
// one device pixel between its two points, which are held in measure
// coordinates (x from the glyph origin) and mapped to the scene through a
// copy of the glyph's transform.
#pragma once
#include "qzynchartrans.h"
#include "qzyngraphicseditoritem.h"

class QZYNMeasureTemplate : public QZYNGraphicsEditorItem
{
public:
    QZYNMeasureTemplate();
    ~QZYNMeasureTemplate() override;

    // The glyph's transform and the x offset xmin - lsb that turns measure
    // x back into outline x.
    void setCharTrans(const QZYNCharTrans &trans, float xOffset);
    const QZYNCharTrans &charTrans() const { return m_trans; }
    float xOffset() const { return m_xOffset; }
    // The two points mapped to the scene.
    QPointF sceneStart() const;
    QPointF sceneEnd() const;

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;

private:
    QPointF toScene(float x, float y) const;

    QZYNCharTrans m_trans;
    float m_xOffset = 0;
};
