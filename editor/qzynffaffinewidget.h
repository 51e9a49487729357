// The affine form of the scale, rotate and affine tool: the six elements
// of the matrix (x' = m11*x + m21*y + dx, y' = m22*y + m12*x + dy), with
// Reset Matrix and Execute Transformation.
#pragma once
#include "qzynfftransformwidget.h"
#include "ui_qzynffaffinesetup.h"

class QZYNffAffineWidget : public QZYNffTransformWidget
{
    Q_OBJECT
public:
    explicit QZYNffAffineWidget(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~QZYNffAffineWidget() override;

    Ui_QZYNffAffineSetup ui;

    void setEXEC(int enable) override;
    void setRSET(bool enable) override;
    void updateMatrixUi() override;

public slots:
    void updateM11();
    void updateM21();
    void updateM22();
    void updateM12();
    void updateDX();
    void updateDY();

private:
    // Element 0 to 5: m11, m12, m21, m22, dx, dy.
    void updateElement(int element);
};
