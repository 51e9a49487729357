// The Italic tool's page: the slant angle in degrees, told to the tool
// when its edit is finished; "Execute Italization" runs the tool.
#pragma once
#include "qzynff.h"
#include "qzynvalidator.h"
#include "qzynparameterwidget.h"
#include "ui_qzynffitalicsetup.h"

class QZYNValidator;

class QZYNffItalicParamWidget : public QZYNParameterWidget<Ui::QZYNffItalicSetup, double>, public QZYNff
{
    Q_OBJECT
public:
    // The type of the angle field; the settings read it against it too.
    static constexpr QZYNValueType AngleField{18, 1, 0};
    explicit QZYNffItalicParamWidget(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~QZYNffItalicParamWidget() override;

    void tellP(const double &angle) override;
    void getP(double &angle) override;
    void setP(const double &angle) override;

signals:
    void parameterChanged(const double &angle);

public slots:
    void setParameter(const double &angle);

private:
    QZYNValidator *m_validator = nullptr;
};
