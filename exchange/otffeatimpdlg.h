// The choice among the layout tables a feature file import compiled: one
// check box for each of 'BASE', 'GDEF', 'GPOS', 'GSUB' and 'name', enabled
// and checked where the import holds that table; OK while one is checked.
// Under each compiled table a line says in plain words what taking it does
// to the font: added, or replacing the font's whole table (for 'GPOS' and
// 'GSUB' with the lookups and features before and after; for 'GDEF' what
// the font's glyph classes, mark attachment classes, carets and mark glyph
// sets become, with the tables checked beside it), or merged; and the other
// fonts of a collection that share the table. A GDEF the compiler inferred
// (the file has no GDEF block) is not checked where the font has its own.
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
    // Where the compiled GDEF comes from: the file's GDEF block, a block
    // without glyph classes (the compiler infers those), or no block (the
    // compiler infers it whole from the rules).
    enum GdefOrigin { GdefGiven, GdefClassesInferred, GdefInferred };

    explicit OTFFeatureImportDialog(QWidget *parent = nullptr);
    // The box of a tag (0 'BASE' to 4 'name').
    QCheckBox *box(int i) const;
    // Lets the user choose; the vector keeps the chosen tables (order BASE,
    // GDEF, GPOS, GSUB, name). True when one at least remains.
    // fontNode: the font the tables go into (null: none known).
    static bool confirmLayoutTables(std::vector<QZYNClipboard> &tables, QZYNffNode *fontNode = nullptr,
                                    GdefOrigin origin = GdefGiven);
    // The line under a box (0 'BASE' to 4 'name').
    QLabel *effect(int i) const { return i >= 0 && i < 5 ? m_effect[i] : nullptr; }
    // What taking the compiled table (bytes of its clipboard) does to the
    // font: the line the dialog shows.
    static QString effectText(const char *tag, const QByteArray &compiled, QZYNffNode *fontNode);
    // What variation data the font's 'GPOS' or 'GSUB' (tag) holds that its
    // replacement by an imported table loses: empty when none.
    static QString variationLoss(const char *tag, QZYNffNode *fontNode);
    // The line of a compiled GDEF over the font's own: what the GDEF the
    // font holds after taking the tables (taken: those checked, the GDEF
    // among them; as the import joins them) changes of the font's.
    static QString gdefEffectText(const std::vector<QZYNClipboard> &taken, QZYNffNode *fontNode, GdefOrigin origin);
    // The five tags in dialog order.
    static const char *const Tags[5];

public slots:
    void updateAcceptable();
    // The GDEF line after a change of the GSUB or GPOS box (the tables the
    // font keeps beside the GDEF).
    void updateGdefEffect();

private:
    // effectText without the sentence on the fonts sharing the table.
    static QString effectTextAlone(const char *tag, const QByteArray &compiled, QZYNffNode *fontNode);

    Ui_OTFFeatureImportDialog ui;
    QLabel *m_effect[5] = {};
    // For the GDEF line: the compiled tables, the index of each tag's in
    // them (-1 none), the font and where the GDEF comes from.
    const std::vector<QZYNClipboard> *m_tables = nullptr;
    int m_found[5] = {-1, -1, -1, -1, -1};
    QZYNffNode *m_fontNode = nullptr;
    GdefOrigin m_origin = GdefGiven;
};
