// The choice of layout tables for a feature file written alone: one check
// box per table the font has; OK while at least one is checked.
#pragma once
#include <QDialog>

#include "ui_otffeatexpdlg.h"

struct SfntBaseTable;
struct SfntGdefTable;
struct SfntLayoutTable;
struct SfntNamingTab;

class OTFFeatureExportDialog : public QDialog
{
    Q_OBJECT
public:
    OTFFeatureExportDialog(QWidget *parent, Qt::WindowFlags flags);

    // Runs the dialog over the tables (null: the font lacks it). Accepted:
    // the tables left unchecked become null, true while one remains.
    // Cancelled: a note, false, the tables unchanged.
    static bool confirmLayoutTables(SfntBaseTable *&base, SfntGdefTable *&gdef, SfntLayoutTable *&gpos,
                                    SfntLayoutTable *&gsub, SfntNamingTab *&name);

    Ui_OTFFeatureExportDialog ui;

protected slots:
    void updateAcceptable();
};
