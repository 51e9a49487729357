// The rounding tool ("Rounding"): rounds the corners at the selected points
// (at every point when none is selected) with the radii and angle ranges
// of outer and inner contours and the double-corner settings of its page,
// through the library's velmo_rounding. The work is done on a copy of the
// outline, which becomes the glyph's outline, one undo step, only when the
// worker succeeded and a point moved; a failure stays silent. Lengths are
// stored for a body of 15000 units under "/function/rounding/".
#pragma once
#include "qzynffroundingparamwidget.h"
#include "qzynfffunccharpardocktool.h"
#include "velmotools.h"

template <> void PScale<RoundingParam>(RoundingParam &p, double fromBody, double toBody);
template <> void PNUpdate<RoundingParam>(RoundingParam &reference, const RoundingParam &current, double currentBody);

class QZYNffFuncCharRounding : public QZYNffFuncCharScaledParTool<RoundingParam, QZYNffRoundingParamWidget>
{
    Q_OBJECT
public:
    QZYNffFuncCharRounding(QZYNffCharacterItem *item = nullptr, QZYNGraphicsEditorScene *scene = nullptr,
                           QObject *parent = nullptr);
    ~QZYNffFuncCharRounding() override;

    void settingsIO(QZYNSettings::IOMode mode) override;
    QZYNOutline *editOutline(QZYNOutline *outline) override;
    int checkP() const override;
    void tellP(const RoundingParam &p) override;
    void connectW(QZYNffRoundingParamWidget *widget) override;

signals:
    void parameterChanged(const RoundingParam &p);

public slots:
    void setParameter(const RoundingParam &p);
};
