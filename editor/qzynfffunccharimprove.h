// The Improve tool ("Improve ..."): the outline checker of the library on
// the edited glyph. "Execute" corrects what the switched-on checks find,
// "Display only" marks the findings on the canvas (the marks belong to the
// view's character and stay over redraws and other glyphs), "Clear marks"
// removes them. A right-button press hands its position to the checks, the
// release runs the way chosen last again. The checks run on a copy of the
// outline, which becomes the glyph's outline, one undo step, only when it
// changed. Tolerances are stored for a body of 15000 units under
// "/function/improve/" (the area by the square of the scale).
#pragma once
#include "improver.h"
#include "qzynfffunccharpardocktool.h"
#include "qzynffimproveparamwidget.h"

template <> void PScale<ImproveParam>(ImproveParam &p, double fromBody, double toBody);
template <> void PNUpdate<ImproveParam>(ImproveParam &reference, const ImproveParam &current, double currentBody);

class QZYNffFuncCharImprove : public QZYNffFuncCharScaledParTool<ImproveParam, QZYNffImproveParamWidget>
{
    Q_OBJECT
public:
    QZYNffFuncCharImprove(QZYNffCharacterItem *item = nullptr, QZYNGraphicsEditorScene *scene = nullptr,
                          QObject *parent = nullptr);
    ~QZYNffFuncCharImprove() override;

    // The marks record of the item's character (the shared default one when
    // its supplementary data cannot be made).
    IdMarks &marks() const;

    void settingsIO(QZYNSettings::IOMode mode) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    QZYNOutline *editOutline(QZYNOutline *outline) override;
    int checkP() const override;
    void tellP(const ImproveParam &p) override;
    void connectW(QZYNffImproveParamWidget *widget) override;

signals:
    void parameterChanged(const ImproveParam &p);

public slots:
    void updateActivities() override;
    void setParameter(const ImproveParam &p);
};
