// The Hidden Lines tool's page: the four operations Intersection, "1 - 2",
// "2 - 1" and Union (codes 0 to 3) as radio buttons; no checked button, or a
// code outside them, reads -1.
#pragma once
#include <cstdint>

#include "qzynff.h"
#include "qzynparameterwidget.h"
#include "ui_qzynffhlsetup.h"

class QRadioButton;

class QZYNffHlParamWidget : public QZYNParameterWidget<Ui::QZYNffHlSetup, int32_t>, public QZYNff
{
    Q_OBJECT
public:
    explicit QZYNffHlParamWidget(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~QZYNffHlParamWidget() override;

    void tellP(const int32_t &code) override;
    void getP(int32_t &code) override;
    void setP(const int32_t &code) override;

    // The radio buttons by operation code.
    QList<QRadioButton *> codeButtons() const;

signals:
    void parameterChanged(const int32_t &code);

public slots:
    void setParameter(const int32_t &code);
};
