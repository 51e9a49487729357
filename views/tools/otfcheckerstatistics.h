// The Statistics page of the consistency checker: the font box of 'head'
// and 'CFF ', the metric extremes of 'hhea' and 'vhea', the maxima of 'maxp'
// and the win entries of 'OS/2' checked against the values computed from
// the glyphs, each with the GID of the glyph that sets it. The statistics
// are computed once per font state and reused by a repeated Check.
#pragma once
#include <cstdint>

#include "ttstat.h"
#include "otfdisplay.h"
#include "ui_otfcheckerstatistics.h"

class QLabel;
class QZYNValidator;
class QZYNffOTF;
class QZYNffXLineEdit;

class OTFCheckerStatistics : public OTFDisplay, public Ui::OTFCheckerStatistics
{
    Q_OBJECT
public:
    enum { EntryCount = 31 };
    // Per entry: its node path below the font node, and the statistic that
    // gives its expected value.
    static const char *const statisticsEntries[EntryCount];
    static const int ttstatIndex[EntryCount];

    explicit OTFCheckerStatistics(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~OTFCheckerStatistics() override;

    // True when the statistics are valid, computing them when they are not.
    bool calculateStatistics();
    bool isCalculated() const { return calculated; }
    const int32_t *values() const { return statValues; }
    const int32_t *gids() const { return statGids; }
    QZYNffXLineEdit *entryEdit(int entry) const { return edits[entry]; }
    QLabel *entryGidLabel(int entry) const { return gidLabels[entry]; }

public slots:
    void setOTF(QZYNffOTF *potf, uint fontindex);
    void setFontIndex(int fontindex);
    void checkStatistics();
    void uncheckStatistics();
    void applyStatistics();
    void watchFormat() override;

private:
    void plugInNodes(bool plug);
    void uncheckEdits(bool apply);

    QZYNffXLineEdit *edits[EntryCount];
    QLabel *gidLabels[EntryCount];
    QZYNValidator *gidValidator;
    int32_t statValues[TTSTAT_SIZE];
    int32_t statGids[TTSTAT_SIZE];
    bool calculated = false;
};
