/*
 * Passes enabling and texts straight to the two buttons and stores nothing itself, so the tool has
 * to call these setters again whenever the state of the glyph's hints changes.
 */
#include "qzynffhintingwidget.h"

QZYNffHintingWidget::QZYNffHintingWidget(QWidget *parent, Qt::WindowFlags flags)
    : QZYNFunctionWidget<Ui::QZYNffHintingSetup>(parent, flags)
{
}

QZYNffHintingWidget::~QZYNffHintingWidget() = default;

void QZYNffHintingWidget::setENABLED(int flags)
{
    ui.m_autohint_button->setEnabled((flags & 0x1) != 0);
    ui.m_orighint_button->setEnabled((flags & 0x2) != 0);
}

void QZYNffHintingWidget::setAutohintText(const QString &text)
{
    ui.m_autohint_button->setText(text);
}

void QZYNffHintingWidget::setOrighintText(const QString &text)
{
    ui.m_orighint_button->setText(text);
}
