// The magnifier of the glyph editor: a dock "Magnifying View" showing the
// editor's own scene ten times enlarged, centred on the mouse while the
// mouse moves over the canvas and the dock is shown. It only looks: moves
// stay unaccepted for the functions after it, nothing is changed.
#pragma once
#include <QDockWidget>
#include <QPointF>

#include "qzyngraphicseditorfunction.h"

class QZYNffCharacterView;

class QZYNffGraphicsEditorDockView : public QDockWidget
{
    Q_OBJECT
public:
    explicit QZYNffGraphicsEditorDockView(const QString &title, QWidget *parent = nullptr);
    ~QZYNffGraphicsEditorDockView() override;

    // A non-interactive glyph view without scroll bars, a unit 150 mm
    // across and y up, as the dock's widget; the dock 160 to 320 pixels
    // square in the left or right area.
    void initView();
    // The dock's view, null before initView().
    QZYNffCharacterView *view() const;

public slots:
    void centerOn(QPointF pos);
};

class QZYNffFuncDockView : public QZYNGraphicsEditorFunction
{
    Q_OBJECT
public:
    explicit QZYNffFuncDockView(QZYNGraphicsEditorScene *scene = nullptr, QObject *parent = nullptr);
    ~QZYNffFuncDockView() override;

    void updateEditor(bool remove) override;
    void updateMainWindow(QMainWindow *window, bool remove) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;

signals:
    void mouseMoved(QPointF pos);

public slots:
    void toggleMouseMoveActivity(bool checked);
    void follow();
};
