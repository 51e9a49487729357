// The view of a graphics editor scene: scene units measured in millimetres
// on the screen (the base matrix) with a zoom factor on top, the scene's
// ground items painted behind and in front of its items, a rubber band for
// the zoom and selection tools, and the editor's functions adapting the view
// whenever they announce a change.
#pragma once
#include <QGraphicsView>
#include <QPoint>
#include <QRubberBand>
#include <QTransform>

class QZYNEditorFunction;
class QZYNGraphicsEditorScene;
class QZYNRubberBand;

class QZYNGraphicsEditorView : public QGraphicsView
{
    Q_OBJECT
public:
    // Limits of a step or fitted zoom.
    static constexpr double MaxZoom = 2048.0;
    static constexpr double MinZoom = 1.0 / 2048.0;

    explicit QZYNGraphicsEditorView(QGraphicsScene *scene = nullptr, QWidget *parent = nullptr);
    // Without scene: the form of a view placed in a designer form.
    explicit QZYNGraphicsEditorView(QWidget *parent);
    ~QZYNGraphicsEditorView() override;

    // The shown scene when it is a graphics editor scene, else null.
    QZYNGraphicsEditorScene *editorScene() const;
    void setEditorScene(QZYNGraphicsEditorScene *scene);
    void updateEditorSceneConnections();

    // One scene unit spans sx millimetres across and sy millimetres down the
    // screen (negative sy: y up), the scene origin at (x0, y0) millimetres.
    void setMMUserCoordinateSystem(double x0, double y0, double sx, double sy);
    void getMMUserCoordinateSystem(double &x0, double &y0, double &sx, double &sy) const;
    // The view's matrix := the base matrix scaled by the zoom factor.
    void updateCurrentTransformationMatrix();
    // Fits a rectangle with width and height into the view, else zooms one
    // step (the editor's zoom rate) in or out around the rectangle's centre
    // or, without one, around the mouse cursor (which stays on its scene
    // point) or the middle of the visible area.
    void zoomAndScroll(const QRectF *rect, bool zoomOut);
    void setSelShapeActive(QRubberBand::Shape shape, bool active);

    QZYNRubberBand *rubberBand() const { return m_band; }
    QPoint pressPoint() const { return m_press; }
    const QTransform &baseMatrix() const { return m_base; }
    double zoomFactor() const { return m_zoom; }
    bool refitOnResize() const { return m_refit; }
    void setRefitOnResize(bool on) { m_refit = on; }

public slots:
    // The text as a decimal integer in percent; anything else changes nothing.
    void setZoom(QString text);
    void setZoomPercent(int percent);
    void setZoomFactor(qreal zf);
    void forgetScene();
    void updateFunctionAttributes(QZYNEditorFunction *function, bool bclean);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void drawBackground(QPainter *painter, const QRectF &rect) override;
    void drawForeground(QPainter *painter, const QRectF &rect) override;

private:
    bool applyZoom(double zoom);

    QZYNRubberBand *m_band = nullptr;
    QPoint m_press;
    QTransform m_base;
    double m_zoom = 1;
    bool m_refit = false;
};
