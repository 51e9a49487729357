// The rotate form of the scale, rotate and affine tool: the rotation angle
// in degrees (counter-clockwise on the screen, about the centre of the
// selection), with Reset and Execute Rotate.
#pragma once
#include "qzynfftransformwidget.h"
#include "ui_qzynffrotatesetup.h"

class QZYNffRotateWidget : public QZYNffTransformWidget
{
    Q_OBJECT
public:
    explicit QZYNffRotateWidget(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~QZYNffRotateWidget() override;

    Ui_QZYNffRotateSetup ui;
    double angle() const { return m_angle; }

    void setEXEC(int enable) override;
    void setRSET(bool enable) override;
    void updateMatrixUi() override;

public slots:
    void updateAngle();

private:
    QZYNValidator *m_angleValidator = nullptr;
    double m_angle = 0;
};
