// The scale, rotate and affine tool of the glyph editor: "&Scale",
// "&Rotate" and "&Affine Transformation". While one of its modes is on, a
// handle frame around the selected points builds the pending matrix by
// mouse and shows the transformed selection; a drag made with the right or
// middle button, or begun with Ctrl or Alt held, applies it at the release
// (one undo step "scale", "rotate" or "affine transformation"). Each action
// has a form in the tool box for typed factors, an angle or the six matrix
// elements, whose execute button applies the matrix and resets it.
#pragma once
#include "qzynfffuncchartransform.h"

class QAction;
class QZYNAffineTemplate;

class QZYNffFuncCharAffineTransform : public QZYNffFuncCharTransform
{
    Q_OBJECT
public:
    QZYNffFuncCharAffineTransform(QZYNffCharacterItem *item = nullptr, QZYNGraphicsEditorScene *scene = nullptr,
                                  QObject *parent = nullptr);
    ~QZYNffFuncCharAffineTransform() override;

    void init() override;

    QZYNAffineTemplate *frame() const { return m_frame; }
    QAction *scaleAction() const { return m_scale; }
    QAction *scaleIntelligentAction() const { return m_scaleIntelligent; }
    QAction *rotateAction() const { return m_rotate; }
    QAction *affineAction() const { return m_affine; }

    void updateShortcuts() override;
    void updateEditor(bool remove) override;
    void updateMainWindow(QMainWindow *window, bool remove) override;
    int isExecutable() const override;
    void updateFunction(QGraphicsItem *item, const QRectF &rect) override;
    void updateScene(bool remove) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

public slots:
    void activateScaleMode(bool bactive);
    void activateScaleIntelligentMode(bool bactive);
    void activateRotateMode(bool bactive);
    void activateAffineMode(bool bactive);
    void setTemplateMatrix(const QTransform &matrix);

private:
    void activateTransMode(bool on, Mode mode, SelMode minimum);
    void updateTemplate();
    // The frame out of the scene and deleted; the views' cursors unset and
    // their mouse tracking off.
    void dropTemplate();
    static SelMode minimumSelMode(int mode);

    QZYNAffineTemplate *m_frame = nullptr;
    int m_pressButtons = 0;
    int m_pressModifiers = 0;
    QAction *m_scale = nullptr;
    QAction *m_scaleIntelligent = nullptr;
    QAction *m_rotate = nullptr;
    QAction *m_affine = nullptr;
};
