#include "qzyncropparamwidget.h"

#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

template <> bool PEqual<CropParam>(const CropParam &a, const CropParam &b)
{
    return a.mode == b.mode && a.rect.x() == b.rect.x() && a.rect.y() == b.rect.y() &&
           a.rect.width() == b.rect.width() && a.rect.height() == b.rect.height();
}

template <> void PAssign<CropParam>(CropParam &to, const CropParam &from)
{
    to.mode = from.mode;
    to.rect = from.rect;
}

template <> void PClear<CropParam>(CropParam &p)
{
    p.mode = 0;
    p.rect = QRectF(0, 0, 0, 0);
}

QZYNCropParamWidget::QZYNCropParamWidget(QWidget *parent, Qt::WindowFlags flags) : QZYNParameterWidget(parent, flags)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("QZYNCropSetup"));
    m_rect = QRectF(0, 0, 0, 0);
    connect(ui.m_keep_overlap_radio, SIGNAL(toggled(bool)), this, SLOT(tellParameter()));
    connect(ui.m_exec_button, SIGNAL(clicked()), this, SIGNAL(executeFunction()));
}

QZYNCropParamWidget::~QZYNCropParamWidget() = default;

void QZYNCropParamWidget::tellP(const CropParam &p)
{
    emit parameterChanged(p);
}

void QZYNCropParamWidget::setParameter(const CropParam &p)
{
    setU(p);
}

void QZYNCropParamWidget::getP(CropParam &p)
{
    p.mode = ui.m_keep_overlap_radio->isChecked() ? 1 : 0;
    p.rect = m_rect;
}

void QZYNCropParamWidget::setP(const CropParam &p)
{
    const QSignalBlocker b0(ui.m_keep_overlap_radio), b1(ui.m_crop_overlap_radio);
    if (p.mode != 0)
        ui.m_keep_overlap_radio->setChecked(true);
    else
        ui.m_crop_overlap_radio->setChecked(true);
    m_rect = p.rect;
}
