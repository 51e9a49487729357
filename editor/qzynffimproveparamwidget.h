// The Improve tool's page: fourteen checks with the tolerances of eight of
// them, and the three ways to run them: "Execute" corrects what the checks
// find, "Display only" marks the findings, "Clear marks" removes the marks.
// The two checks of the ZQ and BE formats alone show only for fonts with
// the font flag 4. The run mode and the right-button click position are
// kept in the page, not shown.
#pragma once
#include "improver.h"
#include "qzynff.h"
#include "qzynvalidator.h"
#include "qzynparameterwidget.h"
#include "ui_qzynffimprovesetup.h"

class QZYNValidator;

class QZYNffImproveParamWidget : public QZYNParameterWidget<Ui::QZYNffImproveSetup, ImproveParam>, public QZYNff
{
    Q_OBJECT
public:
    // The type of the tolerance fields; the settings read them against it too.
    static constexpr QZYNValueType ToleranceField{18, 1, 0};
    explicit QZYNffImproveParamWidget(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~QZYNffImproveParamWidget() override;

    void setENABLED(int flags) override;
    void tellP(const ImproveParam &p) override;
    void getP(ImproveParam &p) override;
    void setP(const ImproveParam &p) override;

signals:
    void parameterChanged(const ImproveParam &p);

public slots:
    void setParameter(const ImproveParam &p);
    void func_Autocorrect();
    void func_Exec_Display_Only();
    void func_ClearMarks();

private:
    void run(int mode);

    QZYNValidator *m_validator = nullptr;
    int32_t m_runMode = 0;
    float m_xClick = 0;
    float m_yClick = 0;
};
