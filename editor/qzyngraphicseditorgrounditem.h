// A painter that graphics editor views draw behind (background list) or in
// front of (foreground list) the items of a graphics editor scene.
#pragma once
#include <QMetaType>
#include <QRectF>

class QPainter;
class QZYNGraphicsEditorScene;
class QZYNGraphicsEditorView;

class QZYNGraphicsEditorGroundItem
{
    friend class QZYNGraphicsEditorScene;

public:
    QZYNGraphicsEditorGroundItem();
    // Leaves the lists of its scene, so a scene never holds a deleted item.
    virtual ~QZYNGraphicsEditorGroundItem();
    virtual bool beginEdit();
    // Tells the scene's views to repaint (the scene's groundChanged).
    virtual void endEdit();
    virtual void paint(QPainter *painter, const QRectF &exposed, QZYNGraphicsEditorView *view) const = 0;

    QZYNGraphicsEditorScene *scene() const { return m_scene; }
    // Only items with the drawing flag set are painted.
    bool drawing() const { return m_drawing; }
    void setDrawing(bool on) { m_drawing = on; }

private:
    QZYNGraphicsEditorScene *m_scene = nullptr;
    bool m_drawing = false;
};

Q_DECLARE_METATYPE(QZYNGraphicsEditorGroundItem *)
