/*
 * Runs the dialog modally on the stack and reads its choice before it is destroyed; any result but
 * acceptance is Cancelled, otherwise one radio button decides.
 */
#include "qzyncharimportdialog.h"

#include <QApplication>

QZYNCharImportDialog::QZYNCharImportDialog(QWidget *parent, Qt::WindowFlags flags) : QDialog(parent, flags)
{
    setupUi(this);
}

QZYNCharImportDialog::~QZYNCharImportDialog() = default;

int QZYNCharImportDialog::getImportMode()
{
    QZYNCharImportDialog dialog(QApplication::activeWindow());
    if (dialog.exec() != QDialog::Accepted)
        return Cancelled;
    return dialog.m_keep_original_metrics_radio_button->isChecked() ? KeepMetrics : ImportedMetrics;
}
