// The coordinates function of the glyph editor: a mouse meter ("&Mouse
// Meter") that shows the pointer's canvas position in millimetres, the same
// times 150, and its glyph coordinates in a status-bar label; and a
// coordinate grid ("&Grid"), a background ground item with dashed lines at
// the whole canvas units that labels the crossings when the view magnifies
// the canvas far enough. Both switches start off; nothing is stored and the
// outline is never touched.
#pragma once
#include "qzynffcharacterfunction.h"
#include "qzyngraphicseditorgrounditem.h"

class QAction;

class QZYNffGraphicsCoordinateGrid : public QZYNGraphicsEditorGroundItem
{
public:
    QZYNffGraphicsCoordinateGrid();
    ~QZYNffGraphicsCoordinateGrid() override;
    // Lines at the whole units of the exposed rectangle, at least
    // MinLineGap device pixels apart (every k-th unit once a unit is
    // narrower than that).
    void paint(QPainter *painter, const QRectF &exposed, QZYNGraphicsEditorView *view) const override;

    // The spacing in canvas units between the lines drawn when one device
    // pixel is pixel units wide: 1, or the smallest whole k with
    // k >= MinLineGap * pixel.
    static double lineStep(double pixel);
    static constexpr double MinLineGap = 8;
};

class QZYNffFuncCoordinates : public QZYNffCharacterFunction
{
    Q_OBJECT
public:
    QZYNffFuncCoordinates(QZYNffCharacterItem *item = nullptr, QZYNGraphicsEditorScene *scene = nullptr,
                          QObject *parent = nullptr);
    ~QZYNffFuncCoordinates() override;

    QZYNffGraphicsCoordinateGrid *grid() const { return m_grid; }
    // 1 off, 3 on.
    int gridState() const { return m_gridState; }
    int meterState() const { return m_meterState; }
    QAction *meterAction() const { return m_meterAction; }
    QAction *gridAction() const { return m_gridAction; }

    void updateEditor(bool remove) override;
    void updateMainWindow(QMainWindow *window, bool remove) override;
    void updateScene(bool remove) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

    // The meter's text for a scene position.
    QString meterText(const QPointF &scenePos) const;

signals:
    void mousePositionChanged(const QString &text);

public slots:
    void showGrid(bool on);
    void showMouseMeter(bool on);
    // Keeps the views tracking the mouse while the meter is on.
    void follow();

private:
    void tellMousePositions(QGraphicsSceneMouseEvent *event);

    QZYNffGraphicsCoordinateGrid *m_grid = nullptr;
    int m_gridState = 1;
    int m_meterState = 1;
    QAction *m_meterAction = nullptr;
    QAction *m_gridAction = nullptr;
};
