// The export dialog: which exchange files to write for one font and where
// (outline font file, ZFM, CHA, AFM, UVS, feature file, with the layout
// tables of the feature file), each path chosen through a path collector
// (a path chosen in one entry takes the entries not chosen yet to its
// folder); choices kept in the settings when the user presses OK.
#pragma once
#include <QDialog>

#include "qzynsettings.h"
#include "ui_otfexpdlg.h"

class QZYNPathColEdit;
struct SfntBaseTable;
struct SfntGdefTable;
struct SfntLayoutTable;
struct SfntNamingTab;

class OTFExportDialog : public QDialog
{
    Q_OBJECT
public:
    // The formats in the dialog's order.
    enum Format { Zyn = 0, Zfm, Cha, Afm, Uvs, Fea, FormatCount };
    // The layout tables in the dialog's order.
    enum Table { Base = 0, Gdef, Gpos, Gsub, Name, TableCount };

    OTFExportDialog(QWidget *parent, Qt::WindowFlags flags);

    // Runs the dialog for a font file. Accepted: each output path is the
    // collector's path of a checked format (else empty), the tables left
    // unchecked become null, and the result is isAcceptable(). Cancelled: a
    // note and false, the outputs as they came.
    static bool confirmExport(const QString &fontPath, QString &zyn, QString &zfm, QString &cha, QString &afm,
                              QString &uvs, QString &fea, bool uvsAvailable, SfntBaseTable *&base,
                              SfntGdefTable *&gdef, SfntLayoutTable *&gpos, SfntLayoutTable *&gsub,
                              SfntNamingTab *&name);

    // Proposes the paths beside the font (or in the stored folders) and sets
    // the boxes the font allows.
    void init(const QString &fontPath, bool uvsAvailable, bool hasBase, bool hasGdef, bool hasGpos, bool hasGsub,
              bool hasName);
    bool isAcceptable() const;
    bool confirmOverwrite();
    void settingsIO(QZYNSettings::IOMode mode);

    QZYNPathColEdit *collector(int format) const { return m_collectors[format]; }
    QCheckBox *formatBox(int format) const;
    QCheckBox *tableBox(int table) const;
    QPushButton *browseButton(int format) const;

    Ui_OTFExportDialog ui;

protected slots:
    void browseAndCheckZynPath();
    void updateButtons();
    void updateFeaCheckbox();
    void updateTableCheckboxes();
    void accept() override;
    // After a browse button: the entries whose paths the user has not chosen
    // in this dialog follow the folder of the path just chosen.
    void followChosenFolder();

private:
    void followChosenFolder(int format);

    QZYNPathColEdit *m_collectors[FormatCount];
    // The paths shown and whether the user chose each through its button.
    QString m_shown[FormatCount];
    bool m_chosen[FormatCount] = {false, false, false, false, false, false};
    bool m_hasTable[TableCount] = {false, false, false, false, false};
};
