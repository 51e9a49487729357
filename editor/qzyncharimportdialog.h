// The metrics choice of a glyph import: the edited glyph keeps its own
// metrics or takes those of the imported glyph.
#pragma once
#include <QDialog>

#include "ui_qzyncharimportdialog.h"

class QZYNCharImportDialog : public QDialog, public Ui::QZYNCharImportDialog
{
    Q_OBJECT
public:
    // The choice of the dialog.
    enum Mode { Cancelled = 0, KeepMetrics = 1, ImportedMetrics = 2 };

    explicit QZYNCharImportDialog(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~QZYNCharImportDialog() override;

    // Runs the dialog over the active window: a Mode.
    static int getImportMode();
};
