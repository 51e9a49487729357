// The table comparator: one of eight font-wide tables of a font beside the
// same table of every font open in the program, one column per font and a
// row per field, each field of another font marked equal or different; the
// values of writable fonts can be edited in their cells.
#pragma once
#include "otfdisplay.h"
#include "qzynffdiff.h"
#include "ui_otfdiffdisplay.h"

class QZYNffFile;

class OTFDiffDisplay : public OTFDisplay, public Ui::OTFDiffDisplay
{
    Q_OBJECT
public:
    explicit OTFDiffDisplay(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~OTFDiffDisplay() override;

    // The compared tables, relative to a font node, in tab order.
    static const char *const m_table_rpaths[8];

    void setupTableTabBar() const;
    void setFontinfo(QZYNffFile *file, unsigned fontIndex);
    void settingsIO(QZYNSettings::IOMode mode) override;
    QString wname() const override;

    QZYNffDiffModel &diffModel() { return m_diff_model; }

public slots:
    void compareTableAtIndex(int itable);
    void compareTableAtCurrentIndex();

private:
    QZYNffDiffModel m_diff_model;
    QZYNffDiffMediator m_diff_mediator;
};
