// The Contouring tool's page: the x and y distances of up to three offset
// contours, the two factors, the original contour, overlap removal, the
// baseline and the corner treatment. Every finished edit and every toggle
// tells the tool at once; "Execute Contouring " runs it.
#pragma once
#include "contouring.h"
#include "qzynff.h"
#include "qzynparameterwidget.h"
#include "ui_qzynffcnsetup.h"

class QZYNffCnParamWidget : public QZYNParameterWidget<Ui::QZYNffCnSetup, CN_PARAM>, public QZYNff
{
    Q_OBJECT
public:
    explicit QZYNffCnParamWidget(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~QZYNffCnParamWidget() override;

    void tellP(const CN_PARAM &p) override;
    void getP(CN_PARAM &p) override;
    void setP(const CN_PARAM &p) override;

signals:
    void parameterChanged(const CN_PARAM &p);

public slots:
    void setParameter(const CN_PARAM &p);
};
