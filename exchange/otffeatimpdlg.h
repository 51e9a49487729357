// The choice among the layout tables a feature file import compiled: one
// check box for each of 'BASE', 'GDEF', 'GPOS', 'GSUB' and 'name', enabled
// and checked where the import holds that table; OK while one is checked.
// Under each compiled table a line says in plain words what taking it does
// to the font: added, or replacing the font's whole table (for 'GPOS' and
// 'GSUB' with the lookups and features before and after), or merged.
#pragma once
#include <QDialog>
#include <vector>

#include "qzynclipboard.h"
#include "ui_otffeatimpdlg.h"

class QCheckBox;
class QLabel;
class QZYNffNode;

class OTFFeatureImportDialog : public QDialog
{
    Q_OBJECT
public:
    explicit OTFFeatureImportDialog(QWidget *parent = nullptr);
    // The box of a tag (0 'BASE' to 4 'name').
    QCheckBox *box(int i) const;
    // Lets the user choose; the vector keeps the chosen tables (order BASE,
    // GDEF, GPOS, GSUB, name). True when one at least remains.
    // fontNode: the font the tables go into (null: none known).
    static bool confirmLayoutTables(std::vector<QZYNClipboard> &tables, QZYNffNode *fontNode = nullptr);
    // The line under a box (0 'BASE' to 4 'name').
    QLabel *effect(int i) const { return i >= 0 && i < 5 ? m_effect[i] : nullptr; }
    // What taking the compiled table (bytes of its clipboard) does to the
    // font: the line the dialog shows.
    static QString effectText(const char *tag, const QByteArray &compiled, QZYNffNode *fontNode);
    // What variation data the font's 'GPOS' or 'GSUB' (tag) holds that its
    // replacement by an imported table loses: empty when none.
    static QString variationLoss(const char *tag, QZYNffNode *fontNode);
    // The five tags in dialog order.
    static const char *const Tags[5];

public slots:
    void updateAcceptable();

private:
    Ui_OTFFeatureImportDialog ui;
    QLabel *m_effect[5] = {};
};
