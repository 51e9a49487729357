// The scale form of the scale, rotate and affine tool: the factors fx and
// fy (a scaling about the centre of the selection), the translations dx
// and dy, the curve stem control switch of the intelligent scaling (shown
// only while that scaling is on), with Reset and Execute Scale.
#pragma once
#include "qzynfftransformwidget.h"
#include "ui_qzynffscalesetup.h"

class QZYNffScaleWidget : public QZYNffTransformWidget
{
    Q_OBJECT
public:
    explicit QZYNffScaleWidget(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~QZYNffScaleWidget() override;

    Ui_QZYNffScaleSetup ui;

    void setEXEC(int enable) override;
    void setRSET(bool enable) override;
    void updateMatrixUi() override;
    void updateFlagsUi() override;

public slots:
    void updateFX();
    void updateFY();
    void updateDX();
    void updateDY();
    void updateFlags();

private:
    void updateFactor(bool x);
    void updateShift(bool x);
};
