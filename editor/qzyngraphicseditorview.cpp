/*
 * Shows an editor scene at a millimetre scale and keeps zoom, scrolling and rubber band
 * consistent. The view matrix is made of two parts, a base matrix and a zoom factor; a change of
 * either ends in updateCurrentTransformationMatrix, and zoom changes pass through applyZoom.
 * Mouse, scroll and zoom handling share the press point, which anchors the band in viewport
 * pixels. Signals of the scene and its editor repaint the viewport or let a function adapt the
 * view, so the connections must be renewed whenever the scene is replaced.
 */
#include "qzyngraphicseditorview.h"

#include <QCursor>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QResizeEvent>
#include <algorithm>
#include <cmath>

#include "qzyn.h"
#include "qzyneditor.h"
#include "qzyneditorfunction.h"
#include "qzyngraphicseditorscene.h"
#include "qzynguisettings.h"
#include "qzynrubberband.h"

QZYNGraphicsEditorView::QZYNGraphicsEditorView(QGraphicsScene *scene, QWidget *parent) : QGraphicsView(scene, parent)
{
    setFocusPolicy(Qt::StrongFocus);
    updateCurrentTransformationMatrix();
    updateEditorSceneConnections();
}

QZYNGraphicsEditorView::QZYNGraphicsEditorView(QWidget *parent) : QZYNGraphicsEditorView(nullptr, parent)
{
}

QZYNGraphicsEditorView::~QZYNGraphicsEditorView()
{
    // The band is a child of the viewport; deleting it here takes it off the viewport's child
    // list, so it is not deleted again.
    delete m_band;
}

QZYNGraphicsEditorScene *QZYNGraphicsEditorView::editorScene() const
{
    return qobject_cast<QZYNGraphicsEditorScene *>(scene());
}

// Use this rather than plain setScene: the latter would show the scene without connecting its
// ground and function signals.
void QZYNGraphicsEditorView::setEditorScene(QZYNGraphicsEditorScene *scene)
{
    setScene(scene);
    updateEditorSceneConnections();
}

void QZYNGraphicsEditorView::updateEditorSceneConnections()
{
    QZYNGraphicsEditorScene *s = editorScene();
    if (!s)
        return;
    if (viewport())
        QZYN::updateConnection(s, SIGNAL(groundChanged(QZYNGraphicsEditorGroundItem *)), viewport(), SLOT(update()),
                               true);
    QZYN::updateConnection(s->editor(), SIGNAL(functionChanged(QZYNEditorFunction *, bool)), this,
                           SLOT(updateFunctionAttributes(QZYNEditorFunction *, bool)), true);
    QZYN::updateConnection(s, SIGNAL(destroyed(QObject *)), this, SLOT(forgetScene()), true);
}

void QZYNGraphicsEditorView::forgetScene()
{
    setEditorScene(nullptr);
}

void QZYNGraphicsEditorView::updateFunctionAttributes(QZYNEditorFunction *function, bool bclean)
{
    if (function)
        function->updateGraphicsView(this, bclean);
}

void QZYNGraphicsEditorView::setMMUserCoordinateSystem(double x0, double y0, double sx, double sy)
{
    const double dpmmX = viewport()->logicalDpiX() / 25.4;
    const double dpmmY = viewport()->logicalDpiY() / 25.4;
    // Logical dots per inch over 25.4 give pixels per millimetre. At 96 dpi that is about 3.78, so
    // sx = 2 makes one scene unit about 7.56 pixels wide and x0 = 10 shifts the origin by about
    // 37.8 pixels.
    m_base = QTransform(sx * dpmmX, 0, 0, sy * dpmmY, x0 * dpmmX, y0 * dpmmY);
    updateCurrentTransformationMatrix();
}

// Undoes the calculation of the setter. The zoom is left out because m_base is read, and a
// resolution of 0 yields offset 0 and scale 1 instead of a division by zero.
void QZYNGraphicsEditorView::getMMUserCoordinateSystem(double &x0, double &y0, double &sx, double &sy) const
{
    const double dpmmX = viewport()->logicalDpiX() / 25.4;
    const double dpmmY = viewport()->logicalDpiY() / 25.4;
    x0 = dpmmX != 0 ? m_base.dx() / dpmmX : 0;
    y0 = dpmmY != 0 ? m_base.dy() / dpmmY : 0;
    sx = dpmmX != 0 ? m_base.m11() / dpmmX : 1;
    sy = dpmmY != 0 ? m_base.m22() / dpmmY : 1;
}

void QZYNGraphicsEditorView::updateCurrentTransformationMatrix()
{
    QTransform t = m_base;
    // scale() acts before the base matrix, so the zoom multiplies the scales but leaves the base
    // offset alone.
    t.scale(m_zoom, m_zoom);
    setTransform(t, false);
}

bool QZYNGraphicsEditorView::applyZoom(double zoom)
{
    // A zoom of 0, below 0 or not finite would leave a singular matrix: the
    // view would draw nothing and no position could be mapped back.
    if (!std::isfinite(zoom) || !(zoom > 0))
        return false;
    m_zoom = zoom;
    updateCurrentTransformationMatrix();
    return true;
}

// "150" gives factor 1.5, while "150%" and "1.5" fail the pattern. Too many digits fail in toInt,
// and "0" or "-50" are turned down by applyZoom.
void QZYNGraphicsEditorView::setZoom(QString text)
{
    static const QRegularExpression number(QStringLiteral("^[+-]?[0-9]+$"));
    if (!number.match(text).hasMatch())
        return;
    bool ok = false;
    const int percent = text.toInt(&ok, 10);
    if (ok)
        applyZoom(percent / 100.0);
}

void QZYNGraphicsEditorView::setZoomPercent(int percent)
{
    applyZoom(percent / 100.0);
}

void QZYNGraphicsEditorView::setZoomFactor(qreal zf)
{
    applyZoom(zf);
}

void QZYNGraphicsEditorView::zoomAndScroll(const QRectF *rect, bool zoomOut)
{
    QPointF a, b;
    if (m_band) {
        // The band's corners are remembered as scene points, because its pixel position loses its
        // meaning once zoom and scrolling change.
        a = mapToScene(m_band->shapeRect().topLeft());
        b = mapToScene(m_band->shapeRect().bottomRight());
    }
    // The maximum viewport size ignores scroll bars, so the fit does not depend on whether they
    // are showing.
    const QRectF visible = mapToScene(QRect(QPoint(0, 0), maximumViewportSize())).boundingRect();
    double zoom;
    QPointF centre;
    bool follow = false;
    if (rect && rect->width() > 0 && rect->height() > 0) {
        // A viewport without area (a hidden view) has nothing to fit into:
        // the zoom stays.
        const double fit = std::min(visible.width() / rect->width(), visible.height() / rect->height());
        // The matrix scale over the base scale is the current zoom, which the fit multiplies. If
        // 400 by 300 units are visible and the rectangle is 100 by 100, the ratios are 4 and 3;
        // the smaller wins, and zoom 1 becomes 3.
        zoom = fit > 0 ? transform().m11() / m_base.m11() * fit : m_zoom;
        centre = rect->center();
    } else {
        const double rate = uGuis.settings().zoomrate;
        // The rate is a percentage: with 125, a step in takes 1 to 1.25 and a step out takes 1 to
        // 0.8, so the two cancel out.
        zoom = zoomOut ? m_zoom * 100.0 / rate : m_zoom * rate / 100.0;
        if (rect) {
            centre = rect->center();
        } else {
            centre = mapToScene(viewport()->mapFromGlobal(QCursor::pos()));
            follow = true;
            if (!visible.contains(centre)) {
                centre = visible.center();
                follow = false;
            }
        }
    }
    // A value that is not finite skips the limits and is then refused by applyZoom, which leaves
    // the zoom unchanged.
    if (std::isfinite(zoom))
        zoom = std::min(MaxZoom, std::max(MinZoom, zoom));
    applyZoom(zoom);
    centerOn(centre);
    if (m_band) {
        m_press = mapFromScene(a);
        m_band->setShapeRect(QRect(m_press, mapFromScene(b)));
    }
    // Centring moved the scene point away from under the mouse, so the cursor is set after it. The
    // position is mapped anew, since scrolling may stop at the scene's edge before the point
    // reaches the middle.
    if (follow)
        QCursor::setPos(viewport()->mapToGlobal(mapFromScene(centre)));
}

void QZYNGraphicsEditorView::setSelShapeActive(QRubberBand::Shape shape, bool active)
{
    if (active) {
        if (m_band)
            return;
        m_band = new QZYNRubberBand(shape, viewport());
        // The second corner lies up and left of the first, so the starting rectangle is empty; the
        // next mouse move gives the band its extent.
        m_band->setGeometry(QRect(m_press, m_press - QPoint(2, 2)));
        m_band->show();
        return;
    }
    delete m_band;
    m_band = nullptr;
}

void QZYNGraphicsEditorView::mousePressEvent(QMouseEvent *event)
{
    // Stored before the base class passes the press to the scene, where a function may switch on
    // the band that starts at this point.
    m_press = event->pos();
    QGraphicsView::mousePressEvent(event);
}

void QZYNGraphicsEditorView::mouseMoveEvent(QMouseEvent *event)
{
    if (m_band)
        m_band->setShapeRect(QRect(m_press, event->pos()));
    QGraphicsView::mouseMoveEvent(event);
}

void QZYNGraphicsEditorView::resizeEvent(QResizeEvent *event)
{
    if (m_refit)
        if (QZYNGraphicsEditorScene *s = editorScene())
            s->editor()->updateGraphicsView(this, false);
    QGraphicsView::resizeEvent(event);
}

void QZYNGraphicsEditorView::scrollContentsBy(int dx, int dy)
{
    // The press point moves with the contents, so the band's anchor stays on the same scene point:
    // scrolling by (0, -20) turns (50, 80) into (50, 60).
    m_press += QPoint(dx, dy);
    QGraphicsView::scrollContentsBy(dx, dy);
}

// The base handler is not called, so the ground items take the place of the scene's own background
// drawing. The exposed rectangle is in scene coordinates.
void QZYNGraphicsEditorView::drawBackground(QPainter *painter, const QRectF &rect)
{
    QZYNGraphicsEditorScene *s = editorScene();
    if (painter && s)
        s->drawGroundItems(s->backgroundItems(), this, painter, rect);
}

void QZYNGraphicsEditorView::drawForeground(QPainter *painter, const QRectF &rect)
{
    QZYNGraphicsEditorScene *s = editorScene();
    if (painter && s)
        s->drawGroundItems(s->foregroundItems(), this, painter, rect);
}
