// The construction tool ("Construction"): a left drag on the canvas adds a
// triangle, rectangle, regular polygon, star, circle or ellipse from the
// press point to the mouse (Shift alone: equal width and height) as a new
// closed contour through the library's rwb_construct. The shape is rebuilt
// on every move inside one open edit; the release commits it as one undo
// step, with the new points selected, only when points were added. A drag
// whose glyph or outline is replaced while the button is held is dropped.
// Shape and counts are stored under "/function/construct/".
#pragma once
#include "qzynffconstructparamwidget.h"
#include "qzynfffunccharpardocktool.h"

struct rwb_data;

class QZYNffFuncCharConstruct : public QZYNffFuncCharParDockTool<ConstructParam, QZYNffConstructParamWidget>
{
    Q_OBJECT
public:
    QZYNffFuncCharConstruct(QZYNffCharacterItem *item = nullptr, QZYNGraphicsEditorScene *scene = nullptr,
                            QObject *parent = nullptr);
    ~QZYNffFuncCharConstruct() override;

    // The most points the shape adds.
    int maxShapePoints() const;
    // The caption of a drag's undo step: "Construct" and the shape's name.
    QString shapeCaption() const;
    bool isDragging() const { return m_drag.outline != nullptr; }

    void updateFunction(QGraphicsItem *item, const QRectF &rect) override;
    void settingsIO(QZYNSettings::IOMode mode) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    QZYNOutline *editOutline(QZYNOutline *outline) override;
    int checkP() const override;
    void tellP(const ConstructParam &p) override;
    void connectW(QZYNffConstructParamWidget *widget) override;

signals:
    void parameterChanged(const ConstructParam &p);

public slots:
    void updateActivities() override;
    void setParameter(const ConstructParam &p);

private:
    // Appends the shape to outline's buffer (a drag first cuts it back to
    // the points at the press); false when the buffer cannot hold it.
    bool build(QZYNOutline *outline, bool dragging);
    void endDrag(bool commit);

    OutlineDrag m_drag;
    int m_count = -1;
    rwb_data *m_before = nullptr;
};
