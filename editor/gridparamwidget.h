// The grid tool's page: the definition method (line distances or numbers of
// lines per em square, in x and in y), the x origin (left side bearing
// point or xMin) and the em-square limit. Every finished edit and every
// click applies the grid at once; "OK" applies it too, "Cancel" cancels.
#pragma once
#include "qzynvalidator.h"
#include "qzynparameterwidget.h"
#include "ui_griddisplay.h"
#include "zynguidelines.h"

class QZYNValidator;

class GridParamWidget : public QZYNParameterWidget<Ui::GridDisplay, grid_data>
{
    Q_OBJECT
public:
    // The type of the distance and count fields; the settings read them against it too.
    static constexpr QZYNValueType NumberField{10, 1, 0};
    explicit GridParamWidget(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~GridParamWidget() override;

    void tellP(const grid_data &p) override;
    void getP(grid_data &p) override;
    void setP(const grid_data &p) override;

signals:
    void parameterChanged(const grid_data &p);

public slots:
    void setParameter(const grid_data &p);

private:
    QZYNValidator *m_validator = nullptr;
};
