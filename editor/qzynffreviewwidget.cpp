/*
 * Turns one int of flag bits into the enabled state of the eight review buttons, and puts texts
 * given by the caller on Undo and Redo.
 */
#include "qzynffreviewwidget.h"

QZYNffReviewWidget::QZYNffReviewWidget(QWidget *parent, Qt::WindowFlags flags)
    : QZYNFunctionWidget<Ui::QZYNffReviewSetup>(parent, flags)
{
}

QZYNffReviewWidget::~QZYNffReviewWidget() = default;

void QZYNffReviewWidget::setENABLED(int flags)
{
    // Each call sets all eight buttons, so a bit left out disables its button: 0x05 leaves only
    // Previous and Undo enabled.
    ui.m_previous_button->setEnabled((flags & Previous) != 0);
    ui.m_next_button->setEnabled((flags & Next) != 0);
    ui.m_undo_button->setEnabled((flags & Undo) != 0);
    ui.m_redo_button->setEnabled((flags & Redo) != 0);
    ui.m_revert_button->setEnabled((flags & Revert) != 0);
    ui.m_clear_button->setEnabled((flags & Clear) != 0);
    ui.m_revertall_button->setEnabled((flags & RevertAll) != 0);
    ui.m_clearall_button->setEnabled((flags & ClearAll) != 0);
}

void QZYNffReviewWidget::setUndoText(const QString &text)
{
    ui.m_undo_button->setText(text);
}

void QZYNffReviewWidget::setRedoText(const QString &text)
{
    ui.m_redo_button->setText(text);
}
