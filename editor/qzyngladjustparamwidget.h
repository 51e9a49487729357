// The adjust-to-guidelines tool's page: the four adjustment modes
// (horizontally, vertically, orthogonally, to intersections: flags 1 to 4)
// and the switch for the font's horizontal lines; the click position and
// the selection mode of the record are kept as they come.
#pragma once
#include <array>

#include "qzynff.h"
#include "qzynparameterwidget.h"
#include "ui_qzyngladjustsetup.h"
#include "zynguidelines.h"

class QRadioButton;

class QZYNGlAdjustParamWidget : public QZYNParameterWidget<Ui::QZYNGlAdjustSetup, ZynGlAdjustParam>, public QZYNff
{
    Q_OBJECT
public:
    explicit QZYNGlAdjustParamWidget(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~QZYNGlAdjustParamWidget() override;

    void tellP(const ZynGlAdjustParam &p) override;
    void getP(ZynGlAdjustParam &p) override;
    void setP(const ZynGlAdjustParam &p) override;

    // The mode buttons for flags 1 to 4.
    std::array<QRadioButton *, 4> modeButtons() const;

signals:
    void parameterChanged(const ZynGlAdjustParam &p);

public slots:
    void setParameter(const ZynGlAdjustParam &p);

private:
    ZynGlAdjustParam m_kept;
};
