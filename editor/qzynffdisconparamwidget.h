// The pages of the three disconnector tools and their records. The T and I
// pages show the overlap of the cut (in the edited font's units) with their
// Execute button; the X page shows only its button. Each page keeps the
// fields of its record that it does not show (the clicked positions), so a
// record passed in comes back unchanged but for the overlap. An overlap that
// is not finite or lies beyond +-32767 is not taken from the edit.
#pragma once
#include <cstdint>

#include "qzynff.h"
#include "qzynvalidator.h"
#include "qzynparameterwidget.h"
#include "ui_qzynffidisconsetup.h"
#include "ui_qzynfftdisconsetup.h"
#include "ui_qzynffxdisconsetup.h"

class QLineEdit;
class QZYNValidator;

// The T-disconnector's record: the overlap and the last right-button press.
struct tdisconnector_parameter
{
    float overlap;
    float xclick;
    float yclick;
};

// The X-disconnector's record: the centre point, the last right-button press.
struct midpoint
{
    float xmit;
    float ymit;
};

// The I-disconnector's record: the overlap, the last right-button press
// (x1, y1) and release (x2, y2).
struct idisconnector_parameter
{
    float overlap;
    float x1;
    float y1;
    float x2;
    float y2;
};

namespace QZYNDiscon {
// The type of the pages' overlap fields; the settings read them against it too.
inline constexpr QZYNValueType OverlapField{18, 1, 0};
// An overlap fit for the cut: finite and within +-32767.
bool validOverlap(double overlap);
// The overlap the cut workers get: truncated toward zero (0 for one unfit).
int32_t workerOverlap(float overlap);
} // namespace QZYNDiscon

class QZYNffTDisconParamWidget : public QZYNParameterWidget<Ui::QZYNffTDisconSetup, tdisconnector_parameter>,
                                 public QZYNff
{
    Q_OBJECT
public:
    explicit QZYNffTDisconParamWidget(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~QZYNffTDisconParamWidget() override;

    void tellP(const tdisconnector_parameter &p) override;
    void getP(tdisconnector_parameter &p) override;
    void setP(const tdisconnector_parameter &p) override;

signals:
    void parameterChanged(const tdisconnector_parameter &p);

public slots:
    void setParameter(const tdisconnector_parameter &p);

private:
    QZYNValidator *m_validator = nullptr;
    tdisconnector_parameter m_kept{300, 0, 0};
};

class QZYNffXDisconParamWidget : public QZYNParameterWidget<Ui::QZYNffXDisconSetup, midpoint>, public QZYNff
{
    Q_OBJECT
public:
    explicit QZYNffXDisconParamWidget(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~QZYNffXDisconParamWidget() override;

    void tellP(const midpoint &p) override;
    void getP(midpoint &p) override;
    void setP(const midpoint &p) override;

signals:
    void parameterChanged(const midpoint &p);

public slots:
    void setParameter(const midpoint &p);

private:
    midpoint m_kept{0, 0};
};

class QZYNffIDisconParamWidget : public QZYNParameterWidget<Ui::QZYNffIDisconSetup, idisconnector_parameter>,
                                 public QZYNff
{
    Q_OBJECT
public:
    explicit QZYNffIDisconParamWidget(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~QZYNffIDisconParamWidget() override;

    void tellP(const idisconnector_parameter &p) override;
    void getP(idisconnector_parameter &p) override;
    void setP(const idisconnector_parameter &p) override;

signals:
    void parameterChanged(const idisconnector_parameter &p);

public slots:
    void setParameter(const idisconnector_parameter &p);

private:
    QZYNValidator *m_validator = nullptr;
    idisconnector_parameter m_kept{300, 0, 0, 0, 0};
};
