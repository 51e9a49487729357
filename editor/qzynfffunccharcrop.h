// The crop tool ("Crop"): a rectangle dragged with the left button deletes
// the contours outside it; contours partly inside are deleted too or kept
// whole, as the page chooses; in contour-group mode the contours inside a
// contour share its fate. A right click or the page's button crops to the
// em square. Whole contours only, never cut. The work is done on a copy of
// the outline, which becomes the glyph's outline, one undo step, only when
// a contour went. The mode is stored under "/function/crop/mode".
#pragma once
#include <QString>

#include "qzyncropparamwidget.h"
#include "qzynfffunccharpardocktool.h"

class QZYNffFile;

class QZYNffFuncCharCrop : public QZYNffFuncCharParDockTool<CropParam, QZYNCropParamWidget>
{
    Q_OBJECT
public:
    QZYNffFuncCharCrop(QZYNffCharacterItem *item = nullptr, QZYNGraphicsEditorScene *scene = nullptr,
                       QObject *parent = nullptr);
    ~QZYNffFuncCharCrop() override;

    bool isPressed() const { return m_pressed; }

    void updateGraphicsView(QGraphicsView *view, bool remove) override;
    void settingsIO(QZYNSettings::IOMode mode) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    QZYNOutline *editOutline(QZYNOutline *outline) override;
    void tellP(const CropParam &p) override;
    void connectW(QZYNCropParamWidget *widget) override;

    // Crops an outline in place to rect (view coordinates of trans): its
    // selection cleared, contour mode for the run (groups stay groups), the
    // mode restored after. True when a contour went.
    static bool cropOutline(QZYNOutline *outline, const QRectF &rect, const QZYNCharTrans &trans, int mode);
    // Crops glyph gid of a font without an editor and stores it into the
    // font (no undo); an empty text on success, else the reason.
    static QString cropGlyph(QZYNffFile *file, unsigned fontIndex, unsigned gid, const CropParam &p);

signals:
    void parameterChanged(const CropParam &p);

public slots:
    void updateActivities() override;
    void setParameter(const CropParam &p);

private:
    void tellChanged();

    bool m_pressed = false;
};
