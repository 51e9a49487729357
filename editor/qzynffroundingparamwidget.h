// The rounding tool's page: the radii and corner angles for outer and inner
// contours and the double-corner settings, twelve number fields sharing
// one float validator; a field is taken over when its editing is finished.
#pragma once
#include <array>

#include "qzynff.h"
#include "qzynvalidator.h"
#include "qzynparameterwidget.h"
#include "ui_qzynffroundingsetup.h"
#include "velmotools.h"

class QLineEdit;
class QZYNValidator;

class QZYNffRoundingParamWidget : public QZYNParameterWidget<Ui::QZYNffRoundingSetup, RoundingParam>, public QZYNff
{
    Q_OBJECT
public:
    // The type of every number field; the settings read them against it too.
    static constexpr QZYNValueType ValueField{18, 1, 0};
    explicit QZYNffRoundingParamWidget(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~QZYNffRoundingParamWidget() override;

    void tellP(const RoundingParam &p) override;
    void getP(RoundingParam &p) override;
    void setP(const RoundingParam &p) override;

    // The twelve edits in the record's order.
    std::array<QLineEdit *, 12> edits() const;

signals:
    void parameterChanged(const RoundingParam &p);

public slots:
    void setParameter(const RoundingParam &p);

private:
    QZYNValidator *m_validator = nullptr;
};
