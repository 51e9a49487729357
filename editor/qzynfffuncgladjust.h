// The adjust-to-guidelines tool ("Adjust to Guidelines"): snaps the
// selected points onto the glyph's guidelines (with the font's horizontal
// lines on request) horizontally, vertically, both or onto intersections,
// through the library's rwb_adjust_to_guidelines. In point mode every
// selected point snaps by itself; in the contour, group and character
// modes the selection moves rigidly so that its point nearest the last
// right click lands on a guideline. The right release runs the tool. The
// work is done on a copy of the outline, which becomes the glyph's outline,
// one undo step, only when a point moved. The mode is stored under
// "/function/gladjust/flags" (bit 4: the font's horizontal lines).
#pragma once
#include "qzyngladjustparamwidget.h"
#include "qzynfffunccharpardocktool.h"

class QZYNffFuncGlAdjust : public QZYNffFuncCharParDockTool<ZynGlAdjustParam, QZYNGlAdjustParamWidget>
{
    Q_OBJECT
public:
    QZYNffFuncGlAdjust(QZYNffCharacterItem *item = nullptr, QZYNGraphicsEditorScene *scene = nullptr,
                       QObject *parent = nullptr);
    ~QZYNffFuncGlAdjust() override;

    void settingsIO(QZYNSettings::IOMode mode) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    QZYNOutline *editOutline(QZYNOutline *outline) override;
    int checkP() const override;
    void tellP(const ZynGlAdjustParam &p) override;
    void connectW(QZYNGlAdjustParamWidget *widget) override;

signals:
    void parameterChanged(const ZynGlAdjustParam &p);

public slots:
    void updateActivities() override;
    void setParameter(const ZynGlAdjustParam &p);
};
