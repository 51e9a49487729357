// The channelize tool's page: the tolerance (font units) and the italic
// angle (radians), each a float field taken over when its editing is
// finished, and the button that runs the tool.
#pragma once
#include "qzynff.h"
#include "qzynvalidator.h"
#include "qzynparameterwidget.h"
#include "ui_qzynffchannelizesetup.h"

class QZYNValidator;

// The channelize tool's record: coordinates within tolerance of each other
// go onto one channel, vertical channels slanted by italic_angle.
struct channelize_parameter
{
    float tolerance;
    float italic_angle;
};

class QZYNffChannelizeParamWidget : public QZYNParameterWidget<Ui::QZYNffChannelizeSetup, channelize_parameter>,
                                    public QZYNff
{
    Q_OBJECT
public:
    // The types of the tolerance and angle fields; the settings read them against them too.
    static constexpr QZYNValueType ToleranceField{18, 1, 0};
    static constexpr QZYNValueType AngleField{18, 1, 0};
    explicit QZYNffChannelizeParamWidget(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~QZYNffChannelizeParamWidget() override;

    void tellP(const channelize_parameter &p) override;
    void getP(channelize_parameter &p) override;
    void setP(const channelize_parameter &p) override;

signals:
    void parameterChanged(const channelize_parameter &p);

public slots:
    void setParameter(const channelize_parameter &p);

private:
    QZYNValidator *m_toleranceValidator = nullptr;
    QZYNValidator *m_angleValidator = nullptr;
};
