// The crop tool's page: keep or crop the contours (or groups) that lie
// partly inside the crop rectangle, and the button that crops to the em
// square. The rectangle is kept as it comes; the mode lives in the radio
// buttons.
#pragma once
#include <QRectF>
#include <cstdint>

#include "qzynff.h"
#include "qzynparameterwidget.h"
#include "ui_qzyncropsetup.h"

// The crop tool's record: mode 0 crops partial contours, any other value
// keeps them; rect is the crop rectangle in scene coordinates (width and
// height 0: the em square).
struct CropParam
{
    int32_t mode;
    QRectF rect;
};

// An int before four doubles: compared, copied and cleared field by field.
template <> bool PEqual<CropParam>(const CropParam &a, const CropParam &b);
template <> void PAssign<CropParam>(CropParam &to, const CropParam &from);
template <> void PClear<CropParam>(CropParam &p);

class QZYNCropParamWidget : public QZYNParameterWidget<Ui::QZYNCropSetup, CropParam>, public QZYNff
{
    Q_OBJECT
public:
    explicit QZYNCropParamWidget(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~QZYNCropParamWidget() override;

    void tellP(const CropParam &p) override;
    void getP(CropParam &p) override;
    void setP(const CropParam &p) override;

signals:
    void parameterChanged(const CropParam &p);

public slots:
    void setParameter(const CropParam &p);

private:
    QRectF m_rect;
};
