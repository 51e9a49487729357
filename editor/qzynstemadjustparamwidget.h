// The stem adjustment tool's page: the kind of adjustment (relative in
// percent, absolute or fixed in units) and a value for each of the five
// stem kinds. All three blocks are kept, the one of the chosen kind shown,
// so switching the kind brings back the values last entered for it.
#pragma once
#include <array>

#include "qzynff.h"
#include "qzynvalidator.h"
#include "qzynparameterwidget.h"
#include "rwbops.h"
#include "ui_qzynstemadjustsetup.h"

class QLineEdit;
class QZYNValidator;

class QZYNStemAdjustParamWidget : public QZYNParameterWidget<Ui::QZYNStemAdjustSetup, StemAdjustParam>, public QZYNff
{
    Q_OBJECT
public:
    // The types of the value fields: percentages with decimals for relative
    // adjustment, 16-bit units otherwise; the settings read them against them too.
    static constexpr QZYNValueType PercentField{18, 1, 0};
    static constexpr QZYNValueType UnitField{6, 1, 0};
    explicit QZYNStemAdjustParamWidget(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~QZYNStemAdjustParamWidget() override;

    void tellP(const StemAdjustParam &p) override;
    void getP(StemAdjustParam &p) override;
    void setP(const StemAdjustParam &p) override;

    void setUiType(int type);
    int getUiType() const;
    // The five edits in the order of the stem kinds.
    std::array<QLineEdit *, 5> edits() const;

signals:
    void parameterChanged(const StemAdjustParam &p);

public slots:
    void setParameter(const StemAdjustParam &p);
    void onTypeChanged();
    void onValueChanged();

private:
    QZYNValidator *m_validator = nullptr;
    StemAdjustParam m_own;
};
