// The handle frame of the scale, rotate and affine tool: a rectangle around
// the selected points with the selected contours inside it (and a centre
// mark while rotating), placed over the glyph in the editor scene. The
// item's own matrix is the pending transformation in scene coordinates, so
// the frame shows the result before it is applied. Dragging a zone of the
// frame changes that matrix: a translation, a scale about the opposite side
// or corner, a rotation about the centre or a shear that keeps the centre
// line. Scene y grows upwards: "bottom" is the side of smaller y.
#pragma once
#include <QRectF>
#include <QTransform>

#include "qzynchartrans.h"
#include "qzyngraphicseditoritem.h"
#include "qzynoutlinepath.h"

class QGraphicsScene;
class QGraphicsView;
class QZYNffCharacterItem;

class QZYNAffineTemplate : public QZYNGraphicsEditorItem
{
public:
    enum TemplateArea {
        AreaNone = 0,
        AreaScaleBottomLeft = 1,
        AreaScaleBottom = 2,
        AreaScaleBottomRight = 3,
        AreaScaleLeft = 4,
        AreaScaleRight = 5,
        AreaScaleTopLeft = 6,
        AreaScaleTop = 7,
        AreaScaleTopRight = 8,
        AreaRotate = 9,
        AreaTranslate = 10,
        AreaShearLeft = 11,
        AreaShearRight = 12,
        AreaShearBottom = 13,
        AreaShearTop = 14
    };

    QZYNAffineTemplate(QZYNffCharacterItem *item, int mode, QGraphicsItem *parent = nullptr,
                       QGraphicsScene *scene = nullptr);
    ~QZYNAffineTemplate() override;

    TemplateArea r2tArea(int zone) const;
    void selectTemplateArea(const QPointF &scenePos);
    bool transformTemplate(const QPointF &scenePos, bool constrained);
    void translateTemplate(const QPointF &scenePos, bool constrained);
    void scaleTemplate(const QPointF &scenePos, const QPointF &fixed, int scaleFlags);
    void rotateTemplate(const QPointF &scenePos);
    void shearTemplate(const QPointF &scenePos, const QPointF &centre, bool vertical);
    void highlightTemplateArea(const QPointF &scenePos);
    void highlightViewTemplateArea(TemplateArea area, QGraphicsView &view) const;
    void highlightViewTemplateArea(const QPointF &localPos, QGraphicsView &view) const;

    bool isTranslateEnabled() const;
    bool isScaleEnabled() const;
    bool isRotateEnabled() const;
    bool isShearEnabled() const;

    // The zone under a point in the frame's own coordinates.
    TemplateArea areaAt(const QPointF &localPos) const;
    // A frame of this rectangle for a frame made without a glyph (nothing
    // else changes: no outline, the transform kept).
    void setRectangle(const QRectF &rect);
    const QRectF &rectangle() const { return m_rect; }
    const QZYNCharTrans &charTrans() const { return m_trans; }
    const QZYNOutlinePath &outlinePath() const { return m_path; }
    int mode() const { return m_mode; }
    // The side length of the centre mark's cross at the last paint, in the
    // frame's coordinates (0 before a paint).
    double markLength() const { return m_markLength; }

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    // The zone of the current drag; the tool clears it when a drag ends.
    TemplateArea area = AreaNone;

private:
    bool hasExtent() const { return m_rect.width() > 0 && m_rect.height() > 0; }
    static bool singular(const QTransform &m);
    // Sets the item's matrix unless an element is not finite.
    void setMatrix(const QTransform &m);

    QZYNCharTrans m_trans;
    QZYNOutlinePath m_path;
    QRectF m_rect{0, 0, 0, 0};
    QPointF m_pressPoint;
    QTransform m_pressMatrix;
    int m_mode = 0;
    double m_markLength = 0;
};
