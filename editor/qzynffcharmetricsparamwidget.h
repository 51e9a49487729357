// The metrics panel of the glyph editor's "Properties" dock: the glyph's
// bounding box (read only) with its numbers of points and contours, and its
// side bearings and advances, horizontal and (for fonts with vertical
// metrics) vertical, as whole numbers. A finished edit of one field changes
// the record as the field asks (a new advance is shared between both side
// bearings) and has the metrics function apply it at once; values the
// font's metric tables cannot hold are refused and the field shows the
// current value again.
#pragma once
#include "qzynff.h"
#include "qzynfffunccharmetricsparameter.h"
#include "qzynparameterwidget.h"
#include "ui_qzynffcharmetricssetup.h"

class QZYNValidator;

class QZYNffCharMetricsParamWidget
    : public QZYNParameterWidget<Ui::QZYNffCharMetricsSetup, QZYNffFuncCharMetricsParameter>,
      public QZYNff
{
    Q_OBJECT
public:
    using P = QZYNffFuncCharMetricsParameter;

    explicit QZYNffCharMetricsParamWidget(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~QZYNffCharMetricsParamWidget() override;

    void tellP(const P &p) override;
    void getP(P &p) override;
    void setP(const P &p) override;

    const P &shown() const { return m_record; }
    QZYNValidator *validator() const { return m_validator; }

    // Whether 'hmtx' and 'vmtx' can hold the record's advances (0..65535)
    // and side bearings (-32768..32767).
    static bool fitsMetricTables(const P &p);

signals:
    void parameterChanged(const QZYNffFuncCharMetricsParameter &p);

public slots:
    void editMetrics();
    void setParameter(const QZYNffFuncCharMetricsParameter &p);

private:
    QZYNValidator *m_validator = nullptr;
    P m_record;
};
