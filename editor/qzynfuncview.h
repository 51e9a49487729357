// The view function: a zoom mode in which a click zooms one step around the
// clicked point and a dragged rectangle zooms to fit it, a scroll-by-hand
// mode in which the views are dragged around, hand scrolling while Space is
// held, zooming out instead of in while Shift is held, and the commands Zoom
// In and Zoom Out around the mouse cursor. It works on every graphics
// editor view of its scene only through zoomAndScroll, the rubber band, the
// drag mode, the cursor and the keyboard focus.
#pragma once
#include <QRectF>

#include "qzyngraphicseditorfunction.h"

class QAction;

class QZYNFuncView : public QZYNGraphicsEditorFunction
{
    Q_OBJECT
public:
    enum Mode {
        ScrollByHand = 0x01,
        TemporaryScroll = 0x02,
        ZoomMode = 0x04,
        ZoomOutMode = 0x08,
        ZoomDrag = 0x10,
        ZoomPending = 0x20
    };

    explicit QZYNFuncView(QZYNGraphicsEditorScene *scene = nullptr, QObject *parent = nullptr);
    ~QZYNFuncView() override;

    // Makes the four actions (named with the number the function has then).
    void init() override;
    int modeBits() const { return m_mode; }
    QRectF zoomRect() const { return m_zoomRect; }
    QAction *zoomAction() const { return m_zoom; }
    QAction *zoomInAction() const { return m_zoomIn; }
    QAction *zoomOutAction() const { return m_zoomOut; }
    QAction *scrollAction() const { return m_scroll; }

    void updateShortcuts() override;
    void updateEditor(bool bclean) override;
    void updateMainWindow(QMainWindow *window, bool bclean) override;
    void updateGraphicsView(QGraphicsView *view, bool bclean) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

    // The activity mask for the mode bits; true when it changed.
    bool updateActivity();

public slots:
    void activateScroll(bool bactive);
    void activateZoom(bool bactive);
    void zoomIn();
    void zoomOut();

private:
    void zoom(bool in);
    bool key(QKeyEvent *event, bool press);

    int m_mode = 0;
    QRectF m_zoomRect;
    QRectF *m_zoomRectPointer = nullptr;
    QAction *m_zoom = nullptr;
    QAction *m_zoomIn = nullptr;
    QAction *m_zoomOut = nullptr;
    QAction *m_scroll = nullptr;
};
