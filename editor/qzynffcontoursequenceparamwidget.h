// The contour sequence tool's page: where the selected contours go ("Move
// to End", "Move to Start", "Automatic", button ids 1, 0 and 2) and whether
// a left click on the canvas runs the tool at once ("Move by Mouse Click",
// value 4 of the mode). In point selection mode the button moves the start
// point and the three choices rest.
#pragma once
#include "qzynff.h"
#include "qzynparameterwidget.h"
#include "ui_qzynffcontoursequencesetup.h"

class QButtonGroup;

class QZYNffContourSequenceParamWidget : public QZYNParameterWidget<Ui::QZYNffContourSequenceSetup, int>,
                                         public QZYNff
{
    Q_OBJECT
public:
    explicit QZYNffContourSequenceParamWidget(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~QZYNffContourSequenceParamWidget() override;

    void setENABLED(int state) override;
    void tellP(const int &mode) override;
    void getP(int &mode) override;
    void setP(const int &mode) override;

    QButtonGroup *buttonGroup() const { return m_group; }

signals:
    void parameterChanged(const int &mode);

public slots:
    void setParameter(const int &mode);

private:
    QButtonGroup *m_group = nullptr;
};
