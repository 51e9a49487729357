// The stem adjustment tool ("Stem Adjustment"): changes the widths of the
// horizontal and vertical straight and curve stems and the diagonal
// straight stems of the selected contours (every contour when none is
// selected) by a percentage, by units or to fixed widths, through the
// library's rwb_stem_adjust; Sorven and Bezier outlines only. The work is
// done on a copy of the outline, which becomes the glyph's outline, one
// undo step, only when the worker succeeded and a point moved. The values
// are stored under "/function/stemadjust/", units for a body of 15000.
#pragma once
#include "qzynfffunccharpardocktool.h"
#include "qzynstemadjustparamwidget.h"

template <> void PScale<StemAdjustParam>(StemAdjustParam &p, double fromBody, double toBody);
template <>
void PNUpdate<StemAdjustParam>(StemAdjustParam &reference, const StemAdjustParam &current, double currentBody);

class QZYNffFuncCharStemAdjust : public QZYNffFuncCharScaledParTool<StemAdjustParam, QZYNStemAdjustParamWidget>
{
    Q_OBJECT
public:
    QZYNffFuncCharStemAdjust(QZYNffCharacterItem *item = nullptr, QZYNGraphicsEditorScene *scene = nullptr,
                             QObject *parent = nullptr);
    ~QZYNffFuncCharStemAdjust() override;

    void settingsIO(QZYNSettings::IOMode mode) override;
    QZYNOutline *editOutline(QZYNOutline *outline) override;
    int checkP() const override;
    void tellP(const StemAdjustParam &p) override;
    void connectW(QZYNStemAdjustParamWidget *widget) override;

signals:
    void parameterChanged(const StemAdjustParam &p);

public slots:
    void setParameter(const StemAdjustParam &p);
};
