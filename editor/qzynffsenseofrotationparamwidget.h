// The sense of rotation tool's page: six choices of the direction the
// selected contours get ("Reverse", "Clockwise", "Counter-Clockwise",
// "Right Black", "Left Black", "Automatic", modes 0 to 5); a mode outside
// them shows no choice.
#pragma once
#include "qzynff.h"
#include "qzynparameterwidget.h"
#include "ui_qzynffsenseofrotationsetup.h"

class QRadioButton;

class QZYNffSenseOfRotationParamWidget : public QZYNParameterWidget<Ui::QZYNffSenseOfRotationSetup, int>,
                                         public QZYNff
{
    Q_OBJECT
public:
    explicit QZYNffSenseOfRotationParamWidget(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~QZYNffSenseOfRotationParamWidget() override;

    void tellP(const int &mode) override;
    void getP(int &mode) override;
    void setP(const int &mode) override;

    // The radio buttons by mode.
    QList<QRadioButton *> modeButtons() const;

signals:
    void parameterChanged(const int &mode);

public slots:
    void setParameter(const int &mode);
};
