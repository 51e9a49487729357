// The confirmation of an EPS import: the bounding box of the EPS path in
// font units (the character metrics box stays hidden) and a uniform scale
// factor, or the original size.
#pragma once
#include <QDialog>

#include "ui_epsimportdialog.h"

class QZYNValidator;

class EpsImportDialog : public QDialog, public Ui::EpsImportDialog
{
    Q_OBJECT
public:
    explicit EpsImportDialog(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~EpsImportDialog() override;

    // Shows the values over the active window; when accepted the factor
    // becomes the dialog's and true is returned, else factor stays.
    static bool confirmImport(float xMin, float yMin, float xMax, float yMax, float lsb, float advanceWidth,
                              float rsb, float tsb, float advanceHeight, float bsb, float &factor);

    void init(float xMin, float yMin, float xMax, float yMax, float lsb, float advanceWidth, float rsb, float tsb,
              float advanceHeight, float bsb, float factor);
    // 1.0 unless "scale by factor of:" is chosen with a factor that parses.
    double scalingFactor() const;

private:
    QZYNValidator *m_validator = nullptr;
};
