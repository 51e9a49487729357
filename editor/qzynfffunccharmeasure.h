// The measure tool ("Measure"): a ruler on the glyph editor's canvas. A
// press sets both points, a drag moves the end point; both snap to the
// nearest outline point, the glyph origin or the advance point on the
// baseline unless Shift alone is held. The page shows the points, their
// distances and the angle and takes typed values. The outline is never
// touched, no undo step is left; the points are stored for a body of
// 15000 units.
#pragma once
#include "qzynfffunccharpardocktool.h"
#include "qzynmeasureparameter.h"
#include "qzynmeasureparamwidget.h"

class QZYNMeasureTemplate;

class QZYNffFuncCharMeasure : public QZYNffFuncCharParDockTool<QZYNMeasureParameter, QZYNMeasureParamWidget>
{
    Q_OBJECT
public:
    QZYNffFuncCharMeasure(QZYNffCharacterItem *item = nullptr, QZYNGraphicsEditorScene *scene = nullptr,
                          QObject *parent = nullptr);
    ~QZYNffFuncCharMeasure() override;

    QZYNMeasureTemplate *ruler() const { return m_template; }
    bool isDragging() const { return m_dragging; }

    void settingsIO(QZYNSettings::IOMode mode) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void updateCharacterFunction() override;
    void updateCharacterFunction(double oldBody, double newBody) override;
    void updateP() override;
    void tellP(const QZYNMeasureParameter &p) override;
    void connectW(QZYNMeasureParamWidget *widget) override;

    // The nearest of the outline points, the glyph origin and the advance
    // point within the pick tolerance, in outline coordinates.
    bool outlinePointOrMetricsHit(const QGraphicsSceneMouseEvent *event, float &x, float &y, int tolerance) const;
    // The point under the pointer (snapped when asked and possible) in
    // measure coordinates.
    bool getChaPos(const QGraphicsSceneMouseEvent *event, bool snap, float &x, float &y) const;

signals:
    void parameterChanged(const QZYNMeasureParameter &p);

public slots:
    void updateActivities() override;
    void setParameter(const QZYNMeasureParameter &p);
    void updateTemplate();

private:
    void dropTemplate();
    // x offset from measure to outline coordinates (xmin - lsb).
    static float originOffset(const QZYNOutline *o);

    QZYNMeasureTemplate *m_template = nullptr;
    bool m_dragging = false;
};
