// The interpolation tool's page: two glyph pickers (font file, font index,
// glyph, contours picked in the glyph cell) for source 1 and source 2, the
// check boxes "Complex" and "In-Glyph", "Open Fonts ..." and "Execute ...".
// The pickers are enabled only while In-Glyph is off, Execute only while
// both sources are prepared. Factors, offsets and body size pass through.
#pragma once
#include "qzynff.h"
#include "qzynffinterpolparameter.h"
#include "qzynparameterwidget.h"
#include "ui_qzynffinterpolsetup.h"

class QZYNffCharSelector;

class QZYNffInterpolParamWidget : public QZYNParameterWidget<Ui::QZYNffInterpolSetup, QZYNffInterpolParameter>,
                                  public QZYNff
{
    Q_OBJECT
public:
    explicit QZYNffInterpolParamWidget(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~QZYNffInterpolParamWidget() override;

    void setENABLED(int state) override;
    void tellP(const QZYNffInterpolParameter &p) override;
    void getP(QZYNffInterpolParameter &p) override;
    void setP(const QZYNffInterpolParameter &p) override;

    QZYNffCharSelector *selector(int i) const { return charSelector[i & 1]; }

signals:
    void parameterChanged(const QZYNffInterpolParameter &p);

public slots:
    void setParameter(const QZYNffInterpolParameter &p);
    // Why Execute cannot run (empty when it can): the button's tool tip and
    // status tip, and a message in the window's status bar when it changes.
    void setExecuteWhy(const QString &why);

private:
    QZYNffCharSelector *charSelector[2] = {nullptr, nullptr};
    QZYNffInterpolParameter storedParameter;
};
