// The measure tool's page: the ruler's two points, their horizontal and
// vertical distance, the straight distance and the angle. Typing a point
// moves it; typing dx, dy, the distance or the angle moves the end point
// only. A field left as shown keeps its exact value; text that is no
// number is replaced by the value again.
#pragma once
#include "qzynmeasureparameter.h"
#include "qzynvalidator.h"
#include "qzynparameterwidget.h"
#include "ui_qzynmeasuresetup.h"

class QZYNValidator;

class QZYNMeasureParamWidget : public QZYNParameterWidget<Ui::QZYNMeasureSetup, QZYNMeasureParameter>
{
    Q_OBJECT
public:
    // The types of the length and angle fields; the settings read the points against LengthField too.
    static constexpr QZYNValueType LengthField{18, 1, 999};
    static constexpr QZYNValueType AngleField{18, 1, 2};
    explicit QZYNMeasureParamWidget(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~QZYNMeasureParamWidget() override;

    void tellP(const QZYNMeasureParameter &p) override;
    void getP(QZYNMeasureParameter &p) override;
    void setP(const QZYNMeasureParameter &p) override;

    // The end point's offset from the start for a distance and an angle in
    // degrees; offsets below 0.005 become 0 and the other one the distance.
    static void calcUiDxy(float dist, float angle, float &dx, float &dy);

    // pi / 2 in single precision.
    static float halfPi;

signals:
    void parameterChanged(const QZYNMeasureParameter &p);

public slots:
    void setParameter(const QZYNMeasureParameter &p);
    void onXYEditFinished();
    void onDXYEditFinished();
    void onDistAngleEditFinished();

private:
    float read(QLineEdit *edit, const QZYNValidator *v, float fallback) const;

    QZYNValidator *m_lengths = nullptr;
    QZYNValidator *m_angles = nullptr;
    float m_dx = 0, m_dy = 0, m_dist = 0, m_angle = 0;
    QZYNMeasureParameter m_shown{0, 0, 0, 0};
};
