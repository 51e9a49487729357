// The choice among the layout tables a feature file import compiled: one
// check box for each of 'BASE', 'GDEF', 'GPOS', 'GSUB' and 'name', enabled
// and checked where the import holds that table; OK while one is checked.
#pragma once
#include <QDialog>
#include <vector>

#include "qzynclipboard.h"
#include "ui_otffeatimpdlg.h"

class QCheckBox;

class OTFFeatureImportDialog : public QDialog
{
    Q_OBJECT
public:
    explicit OTFFeatureImportDialog(QWidget *parent = nullptr);
    // The box of a tag (0 'BASE' to 4 'name').
    QCheckBox *box(int i) const;
    // Lets the user choose; the vector keeps the chosen tables (order BASE,
    // GDEF, GPOS, GSUB, name). True when one at least remains.
    static bool confirmLayoutTables(std::vector<QZYNClipboard> &tables);
    // The five tags in dialog order.
    static const char *const Tags[5];

public slots:
    void updateAcceptable();

private:
    Ui_OTFFeatureImportDialog ui;
};
