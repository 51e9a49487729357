// The Contouring tool ("Contouring"): replaces the selected contours of the
// edited glyph by up to three offset contours at x and y distances from
// them, optionally with the original contour, with a corner treatment,
// overlap removal and the baseline kept. The worker runs on a copy of the
// outline; the copy becomes the glyph's outline, one undo step, only when
// the worker succeeded and changed something. The distances are stored for
// a body of 15000 units (under "/function/cn/") and shown rescaled to the
// edited font; the factors do not scale.
#pragma once
#include "contouring.h"
#include "qzynffcnparamwidget.h"
#include "qzynfffunccharpardocktool.h"

template <> void PScale<CN_PARAM>(CN_PARAM &p, double fromBody, double toBody);
template <> void PNUpdate<CN_PARAM>(CN_PARAM &reference, const CN_PARAM &current, double currentBody);

class QZYNffFuncCharCn : public QZYNffFuncCharScaledParTool<CN_PARAM, QZYNffCnParamWidget>
{
    Q_OBJECT
public:
    QZYNffFuncCharCn(QZYNffCharacterItem *item = nullptr, QZYNGraphicsEditorScene *scene = nullptr,
                     QObject *parent = nullptr);
    ~QZYNffFuncCharCn() override;

    // The record's defaults: one contour 300 units out in both directions
    // (body 15000), factors 1, the original kept, overlaps removed, the
    // baseline kept.
    static CN_PARAM defaults();

    void settingsIO(QZYNSettings::IOMode mode) override;
    QZYNOutline *editOutline(QZYNOutline *outline) override;
    int checkP() const override;
    void tellP(const CN_PARAM &p) override;
    void connectW(QZYNffCnParamWidget *widget) override;

signals:
    void parameterChanged(const CN_PARAM &p);

public slots:
    void setParameter(const CN_PARAM &p);
};
