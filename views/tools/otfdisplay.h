// Base of the OpenType table viewers, lookup displays and checker pages: a
// display with its own class identity, and the operations they share: glyph,
// glyph sequence, code and embedded-bitmap combos, glyph-id lists of class
// and coverage tables, 'name' record labels, the checker's result line and
// the note of a table that did not convert.
#pragma once
#include <vector>

#include "qzynffdisplay.h"

class QComboBox;
class QWidget;
class QZYNffOTF;
class QZYNffOTFMainNode;

class OTFDisplay : public QZYNffDisplay
{
    Q_OBJECT
public:
    typedef std::vector<unsigned> GIDList;
    typedef std::vector<GIDList> GIDListSequence;

    explicit OTFDisplay(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~OTFDisplay() override;

    // Shows each widget exactly when its ValueRecord bit (XPlacement 0x1,
    // YPlacement 0x2, XAdvance 0x4, YAdvance 0x8) is set; null ones skipped.
    static void showValueRecordWidgets(int valueFormat, QWidget *xPla, QWidget *yPla, QWidget *xAdv, QWidget *yAdv);
    // sequence[row][column], NoIndex past either end (or for negatives).
    static unsigned glyphIndex(int row, int column, const GIDListSequence &sequence);
    static QString checkerResultMessage(int count);

    // "[platformID;encodingID;languageID;nameID]" of a 'name' record, "none"
    // for what does not load; and "#index [..] comment".
    static QString nameAttributesLabel(QZYNffXNode &names, unsigned index);
    static QString nameStringLabel(QZYNffXNode &names, unsigned index);

    // One item per glyph (its name as text, the GID as data); with
    // keepCurrent the glyph of the previous current text stays current.
    static void initGlyphCombo(QComboBox *combo, const GIDList &gids, QZYNffOTFMainNode *font, unsigned *current,
                               bool append, bool keepCurrent);
    static void initGlyphCombo(QComboBox *combo, QZYNffNode *node, const char *path, bool append, bool keepCurrent);
    // A numbered label ("label<i>") and a QZYNIDComboBox ("combo<i>", id i)
    // per position in the container's grid; rows beyond the sequence are
    // hidden and kept. The container shows only when a sequence is given.
    static void initGlyphSequenceCombos(const GIDListSequence *sequence, QObject *receiver, const char *member,
                                        QWidget *container, QZYNffOTFMainNode *font, bool reverse);

    static bool loadClassGIDList(GIDList &out, unsigned classValue, QZYNffXNode &classDef, QZYNffXNode &coverage);
    static bool loadCoverageGIDListSequence(GIDListSequence &out, QZYNffXNode &coverages, bool reverse);
    static bool loadClassGIDListSequence(GIDListSequence &out, QZYNffXNode &classes, QZYNffXNode &classDef,
                                         QZYNffXNode &coverage, bool reverse);

    // "bloc/bdat" and "EBLC/EBDT" as the font has both tables of a pair.
    static void initEBDTbdatCombo(QComboBox *combo, QWidget *unused, QZYNffOTF *file, unsigned fontIndex);
    // "<ppemX> x <ppemY>" per strike of the location table of a kind
    // (1 'EBLC' else 'bloc', 3 'EBLC', 5 'bloc').
    static void initEBDTSizeCombo(QComboBox *combo, QWidget *unused, QZYNffOTF *file, unsigned fontIndex, int kind);
    // "Glyph Index (GID)", "Character Identifier (CID)" for a CID-keyed
    // font, then one item per 'cmap' subtable; true when text was found.
    static bool initCodeCombo(QComboBox *combo, QZYNffNode *node, unsigned fontIndex, const QString &text,
                              int fallback);

    // For the table that holds the handle's node (or would hold it) when it
    // did not convert from the font's bytes: the note of where and why its
    // reading stopped; empty otherwise.
    static QString tableFailureText(const QZYNffXNode &handle);
};
