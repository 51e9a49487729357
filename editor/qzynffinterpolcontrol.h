// The interpolation tool's control dialog, shown while an interpolation is
// pending: the x and y factors (sliders in hundredths of a percent, edits in
// percent, -50 % to 150 %), the x and y offsets (font units, twice the body
// size either way), "y-factor = x-factor", OK (commit) and Cancel. The rest
// of the record passes through unchanged.
#pragma once
#include "qzynff.h"
#include "qzynffinterpolparameter.h"
#include "qzynvalidator.h"
#include "qzynparameterwidget.h"
#include "ui_qzyninterpolcontrol.h"

class QZYNValidator;

class QZYNffInterpolControl : public QZYNParameterWidget<Ui::QZYNInterpolControl, QZYNffInterpolParameter>,
                              public QZYNff
{
    Q_OBJECT
public:
    // The type of the factor and shift fields; the settings read them against it too.
    static constexpr QZYNValueType ValueField{18, 1, 0};
    explicit QZYNffInterpolControl(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~QZYNffInterpolControl() override;

    void tellP(const QZYNffInterpolParameter &p) override;
    void getP(QZYNffInterpolParameter &p) override;
    void setP(const QZYNffInterpolParameter &p) override;

    QZYNValidator *numberValidator() const { return validator; }

signals:
    void parameterChanged(const QZYNffInterpolParameter &p);

public slots:
    void onFxSliderMoved();
    void onFySliderMoved();
    void onFxEditFinished();
    void onFyEditFinished();
    void onDxSliderMoved();
    void onDySliderMoved();
    void onDxEditFinished();
    void onDyEditFinished();
    void onFxyCheckToggled();
    void setParameter(const QZYNffInterpolParameter &p);

private:
    void factorMoved(QSlider *from, QLineEdit *edit, QSlider *other, QLineEdit *otherEdit);
    void factorEdited(QLineEdit *edit, QSlider *slider);
    void offsetEdited(QLineEdit *edit, QSlider *slider);

    QZYNValidator *validator = nullptr;
    QZYNffInterpolParameter storedParameter;
};
