/*
 * Shows where the mouse is and draws a coordinate grid behind the glyph. Each switch has a state,
 * 1 for off and 3 for on, which its action, the scene and the main window are set from. With the
 * meter on, the four mouse handlers turn the event's scene position into text and emit it for the
 * status label. The grid item is created and deleted in updateScene, while showGrid only switches
 * its drawing; paint picks a line spacing that suits the zoom.
 */
#include "qzynfffunccoordinates.h"

#include <QAction>
#include <QCoreApplication>
#include <QGraphicsSceneMouseEvent>
#include <QIcon>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QVector>
#include <QToolBar>
#include <cmath>

#include "qzynchartrans.h"
#include "qzynfunccrosshairs.h"
#include "qzyngraphicseditorscene.h"

namespace {

// The shared "FN" context is used for the texts of menus and actions, so the literals are marked
// with the same context where they are passed in.
QString fn(const char *text)
{
    return QCoreApplication::translate("FN", text);
}

// Views magnifying the canvas more than about 17.6 times (a typographic
// point on the device narrower than this many canvas units) get labels.
const double LabelPointSize = 0.02;

} // namespace

// ---------------------------------------------------------------- the grid

QZYNffGraphicsCoordinateGrid::QZYNffGraphicsCoordinateGrid()
{
    setDrawing(true);
}

QZYNffGraphicsCoordinateGrid::~QZYNffGraphicsCoordinateGrid() = default;

double QZYNffGraphicsCoordinateGrid::lineStep(double pixel)
{
    const double gap = MinLineGap * pixel;
    // A gap of one unit or less allows a line at each unit; a value that is not finite falls back
    // to that too.
    if (!std::isfinite(gap) || gap <= 1)
        return 1;
    // Rounding up keeps the lines on whole units and never closer than the gap: 0.3 units a pixel
    // gives a gap of 2.4 and a step of 3.
    return std::ceil(gap);
}

void QZYNffGraphicsCoordinateGrid::paint(QPainter *painter, const QRectF &r, QZYNGraphicsEditorView *view) const
{
    if (!painter || !view)
        return;
    painter->save();
    QPen pen(QColor(Qt::blue).lighter(150));
    pen.setStyle(Qt::DashLine);
    // One device pixel wide at any zoom: a unit is 150 mm on the screen.
    pen.setCosmetic(true);
    painter->setPen(pen);
    QZYNCharTrans t;
    t.painter = painter;
    t.updateLogSizes();
    // One line per whole unit, but never closer than MinLineGap device
    // pixels: a view zoomed out far shows thousands of units, and a dashed
    // line across the view costs about 0.05 ms.
    const double kx = lineStep(t.logPerPixelX), ky = lineStep(t.logPerPixelY);
    // Start and end are multiples of the step, not of the view's edge, so lines keep their place
    // while scrolling. With step 3 and a view from 4.5 to 10.2, x0 is 3 and x1 is 12, which gives
    // lines at 3, 6, 9 and 12.
    const double x0 = std::floor(r.x() / kx) * kx, x1 = std::ceil((r.x() + r.width()) / kx) * kx;
    const double y0 = std::floor(r.y() / ky) * ky, y1 = std::ceil((r.y() + r.height()) / ky) * ky;
    // An infinite bound would keep the loops below from ending.
    if (std::isfinite(x0) && std::isfinite(x1) && std::isfinite(y0) && std::isfinite(y1)) {
        QVector<QLineF> lines;
        for (double x = x0; x <= x1; x += kx)
            lines.append(QLineF(QPointF(x, r.y() + r.height()), QPointF(x, r.y())));
        for (double y = y0; y <= y1; y += ky)
            lines.append(QLineF(QPointF(r.x(), y), QPointF(r.x() + r.width(), y)));
        painter->drawLines(lines);
        // Each crossing gets a label, so their number is the product of both line counts; the
        // limit keeps this to views that show few units.
        if (t.logPerPointY > 0 && t.logPerPointY < LabelPointSize)
            for (double x = x0; x <= x1; x += kx)
                for (double y = y0; y <= y1; y += ky)
                    t.drawTextUnscaled(QPointF(x, y),
                                       QStringLiteral("(%1,%2)").arg(x, 0, 'g', 6).arg(y, 0, 'g', 6));
    }
    // The painter belongs to the caller; t lets go of it before the painter's state is restored.
    t.painter = nullptr;
    painter->restore();
}

// ---------------------------------------------------------------- the function

QZYNffFuncCoordinates::QZYNffFuncCoordinates(QZYNffCharacterItem *item, QZYNGraphicsEditorScene *scene,
                                             QObject *parent)
    : QZYNffCharacterFunction(item, scene, parent)
{
    // The action starts from the member's initial state, so the defaults in the class also decide
    // how the menu entry looks.
    m_meterAction = updateFunctionAction(this, fn(QT_TRANSLATE_NOOP("FN", "&Mouse Meter")),
                                         SLOT(showMouseMeter(bool)), m_meterState, false, true);
    m_meterAction->setIcon(QIcon(":/switch.png"));
    m_gridAction = updateFunctionAction(this, fn(QT_TRANSLATE_NOOP("FN", "&Grid")), SLOT(showGrid(bool)),
                                        m_gridState, false, true);
    m_gridAction->setIcon(QIcon(":/switch.png"));
    changeActivity(m_meterState == 3 ? 0xF : 0);
}

QZYNffFuncCoordinates::~QZYNffFuncCoordinates() = default;

void QZYNffFuncCoordinates::updateEditor(bool remove)
{
    // Following of function changes is shared with the cross hairs, as is the mouse tracking in
    // follow().
    QZYNFuncCrossHairs::followFunctionChanges(this, remove);
}

void QZYNffFuncCoordinates::follow()
{
    QZYNFuncCrossHairs::trackMouseMoves(this);
}

void QZYNffFuncCoordinates::updateMainWindow(QMainWindow *window, bool remove)
{
    if (!window)
        return;
    if (!remove) {
        // The states lead and the actions are set from them. Should this reach showMouseMeter or
        // showGrid, they return at once, because the state asked for is already there.
        m_meterAction->setChecked(m_meterState == 3);
        m_gridAction->setChecked(m_gridState == 3);
    }
    const QStringList path{fn(QT_TRANSLATE_NOOP("FN", "&View")), fn(QT_TRANSLATE_NOOP("FN", "C&oordinates"))};
    updateMainWindowEntries(window, path, fn(QT_TRANSLATE_NOOP("FN", "View")), {m_meterAction, m_gridAction}, remove);
    makeMainWindowStatusLabel(window, QStringLiteral("mousePositionLabel"),
                              SIGNAL(mousePositionChanged(const QString &)), m_meterState == 3, remove);
}

void QZYNffFuncCoordinates::updateScene(bool remove)
{
    QZYNGraphicsEditorScene *s = editorScene();
    if (remove) {
        // The grid leaves the scene before it is deleted, or the scene would keep a dangling
        // pointer. Clearing the member makes a repeated removal harmless and lets a later call
        // create a new grid.
        if (m_grid && s)
            s->removeGroundItem(m_grid);
        delete m_grid;
        m_grid = nullptr;
        return;
    }
    if (!m_grid)
        m_grid = new QZYNffGraphicsCoordinateGrid;
    // Bit 2 is set in state 3 and clear in state 1, so a new grid takes over a switch that was set
    // while there was none.
    m_grid->setDrawing(m_gridState & 2);
    if (s)
        s->addBackgroundItem(m_grid);
}

void QZYNffFuncCoordinates::showMouseMeter(bool on)
{
    if (on == (m_meterState == 3))
        return;
    // The guard above stops repeated calls from announcing a change that did not happen. The
    // announcement comes last, so a listener that asks for the state gets the new one.
    changeActivity(on, 0xF);
    m_meterState = on ? 3 : 1;
    announceChange();
}

void QZYNffFuncCoordinates::showGrid(bool on)
{
    if (on == (m_gridState == 3))
        return;
    if (m_grid && m_grid->beginEdit()) {
        m_grid->setDrawing(on);
        m_grid->endEdit();
    }
    // The state is stored even without a grid item or when its edit does not begin; updateScene
    // applies it the next time it runs.
    m_gridState = on ? 3 : 1;
    announceChange();
}

QString QZYNffFuncCoordinates::meterText(const QPointF &s) const
{
    // Without a character item the glyph part reads "0.0 0.0". A scene position of (1.5, 2) starts
    // the text with "1.500 2.000 | 225.0 300.0".
    const QPointF g = item ? characterPos(s) : QPointF();
    return QCoreApplication::translate("FN", "%1 %2 | %3 %4 | %5 %6")
        .arg(s.x(), 0, 'f', 3)
        .arg(s.y(), 0, 'f', 3)
        .arg(s.x() * 150, 0, 'f', 1)
        .arg(s.y() * 150, 0, 'f', 1)
        .arg(g.x(), 0, 'f', 1)
        .arg(g.y(), 0, 'f', 1);
}

void QZYNffFuncCoordinates::tellMousePositions(QGraphicsSceneMouseEvent *event)
{
    // The handlers below all end here and neither accept nor ignore the event themselves.
    emit mousePositionChanged(meterText(event->scenePos()));
}

void QZYNffFuncCoordinates::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event)
{
    tellMousePositions(event);
}

void QZYNffFuncCoordinates::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    tellMousePositions(event);
}

void QZYNffFuncCoordinates::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    tellMousePositions(event);
}

void QZYNffFuncCoordinates::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    tellMousePositions(event);
}
