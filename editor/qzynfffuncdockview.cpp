/*
 * Shows a second view of the editor's scene in a dock and keeps it centred on the mouse. A mouse
 * move in the scene becomes the mouseMoved signal, which updateMainWindow() connects to the dock's
 * centerOn(). The dock's own toggle action drives toggleMouseMoveActivity(), so the tracking is
 * switched together with the dock. The view has to exist before it gets a zoom factor and a scene,
 * so initView() comes first.
 */
#include "qzynfffuncdockview.h"

#include <QAction>
#include <QCoreApplication>
#include <QGraphicsSceneMouseEvent>

#include "qzyn.h"
#include "qzynffcharacterview.h"
#include "qzynfunccrosshairs.h"
#include "qzyngraphicseditorscene.h"

namespace {

QString fn(const char *text)
{
    return QCoreApplication::translate("FN", text);
}

const double Enlargement = 10;

} // namespace

QZYNffGraphicsEditorDockView::QZYNffGraphicsEditorDockView(const QString &title, QWidget *parent)
    : QDockWidget(title, parent)
{
}

QZYNffGraphicsEditorDockView::~QZYNffGraphicsEditorDockView() = default;

void QZYNffGraphicsEditorDockView::initView()
{
    auto *v = new QZYNffCharacterView(this);
    v->setMMUserCoordinateSystem(0, 0, 150, -150);
    setWidget(v);
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    // The view shows the live scene, so in an interactive view a click in the dock would reach the
    // items being edited.
    v->setInteractive(false);
    v->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    v->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setMinimumSize(160, 160);
    setMaximumSize(320, 320);
}

QZYNffCharacterView *QZYNffGraphicsEditorDockView::view() const
{
    // The cast of a missing widget gives null, which updateMainWindow() takes as the sign that
    // initView() has still to run.
    return qobject_cast<QZYNffCharacterView *>(widget());
}

void QZYNffGraphicsEditorDockView::centerOn(QPointF pos)
{
    if (QZYNffCharacterView *v = view())
        v->centerOn(pos);
}

QZYNffFuncDockView::QZYNffFuncDockView(QZYNGraphicsEditorScene *scene, QObject *parent)
    : QZYNGraphicsEditorFunction(scene, parent)
{
    // A new dock is shown, so the magnifier follows the mouse from the start.
    changeActivity(MouseMove);
}

QZYNffFuncDockView::~QZYNffFuncDockView() = default;

void QZYNffFuncDockView::updateEditor(bool remove)
{
    QZYNFuncCrossHairs::followFunctionChanges(this, remove);
}

void QZYNffFuncDockView::follow()
{
    QZYNFuncCrossHairs::trackMouseMoves(this);
}

void QZYNffFuncDockView::updateMainWindow(QMainWindow *window, bool remove)
{
    auto *dock = makeDockWidget<QZYNffGraphicsEditorDockView>(window, fn(QT_TRANSLATE_NOOP("FN", "Magnifying View")),
                                                              remove);
    if (!dock)
        return;
    // A dock that already has its view keeps it; a repeated call only renews the zoom, the scene
    // and the connections.
    if (!dock->view())
        dock->initView();
    QZYNffCharacterView *v = dock->view();
    v->setZoomFactor(Enlargement);
    v->setEditorScene(editorScene());
    QZYN::updateConnection(this, SIGNAL(mouseMoved(QPointF)), dock, SLOT(centerOn(QPointF)), true);
    QAction *toggle = dock->toggleViewAction();
    // Cuts every connection from the action to this object first, so repeated calls do not add up
    // to several calls per toggle.
    QObject::disconnect(toggle, nullptr, this, nullptr);
    QZYN::updateConnection(toggle, SIGNAL(toggled(bool)), this, SLOT(toggleMouseMoveActivity(bool)), true);
}

void QZYNffFuncDockView::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    // Scene coordinates fit the dock's view directly, as it displays the same scene.
    emit mouseMoved(event->scenePos());
}

void QZYNffFuncDockView::toggleMouseMoveActivity(bool checked)
{
    changeActivity(checked, MouseMove);
    follow();
}
