// The Unicode and Code Page pages of the consistency checker (one class,
// placed twice with different range flags): the OS/2 range words in line
// edits, the Unicode blocks or code pages with their coverage in a table,
// Check computes the expected bits from the font's Unicode mapping (Unicode
// bits are only ever cleared, bit 57 follows the codes beyond U+FFFF, the
// code-page bits as the library corrects them) and shows them as pending
// values; single bits can be ticked in the table; Apply writes, Uncheck
// drops; Print... prints the words and the table.
#pragma once
#include <vector>

#include "os2check.h"
#include "otfdisplay.h"
#include "ttos2.h"
#include "ui_otfcheckercharacterranges.h"

class OTFCharacterRangesModel;
class QLabel;
class QZYNffOTF;
class QZYNffXLineEdit;
struct SfntFullCmapSubtbl;

class OTFCheckerCharacterRanges : public OTFDisplay, public Ui::OTFCheckerCharacterRanges
{
    Q_OBJECT
public:
    struct EntryInfo
    {
        QLabel *nameLabel = nullptr;
        QLabel *descriptionLabel = nullptr;
        QZYNffXLineEdit *edit = nullptr;
        uint32_t *value = nullptr; // the model's range word of the row
        bool shown = true;
    };

    // The node paths of the six range words below the font node.
    static const char *const rangesEntries[6];

    explicit OTFCheckerCharacterRanges(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~OTFCheckerCharacterRanges() override;

    OTFCharacterRangesModel *rangesModel() const { return model; }
    const std::vector<EntryInfo> &rows() const { return entries; }
    bool isCalculated() const { return calculated; }
    // The report Print... lays out.
    QString rangesReport();

public slots:
    void setOTF(QZYNffOTF *potf, uint fontindex);
    void setFontIndex(int fontindex);
    void checkEntriesC();
    void checkEntriesE();
    void checkRanges();
    void uncheckRanges();
    void applyRanges();
    void watchFormat() override;
    void setRangeSupport(int flags);
    void printRanges();

private:
    void plugInNodes(bool plug);
    const SfntFullCmapSubtbl *getUnicodeCmapSubtbl();
    const SfntOS2Table *saveOS2Values();
    int checkEntriesN();
    bool calcModelRanges();
    bool calcUnicodeStatistics();

    OTFCharacterRangesModel *model = nullptr;
    std::vector<EntryInfo> entries;
    QZYNffXNode os2Node;
    SfntOS2Table checkedOS2;
    int32_t numCodesExpected[64];
    int32_t numCodesFound[64];
    std::vector<NEW_UNICODE_RANGES> unicodeRanges;
    bool calculated = false;
};
