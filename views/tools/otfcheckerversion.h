// The Version page of the consistency checker: every version value a font
// stores side by side, each in an edit bound to its node for editing in
// place: 'head' fontRevision, the 'CFF ' version, CIDFontVersion and
// CIDFontRevision, and one row per 'name' record of name ID 5, rows added as
// the font needs them and rebound in record order after a rescan.
#pragma once
#include <cstdint>
#include <vector>

#include "otfdisplay.h"
#include "ui_otfcheckerversion.h"

class QLabel;
class QLineEdit;
class QZYNffOTF;

class OTFCheckerVersion : public OTFDisplay, public Ui::OTFCheckerVersion
{
    Q_OBJECT
public:
    // One row of the name string group: caption, edit and the index of the
    // record it shows in the 'name' table's record array (-1 none).
    struct VersionSet {
        QLabel *label;
        QLineEdit *edit;
        int32_t recordIndex;
    };

    explicit OTFCheckerVersion(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~OTFCheckerVersion() override;

    const std::vector<VersionSet> &sets() const { return versionSets; }
    unsigned setCount() const { return versionSetCount; }
    const QZYNffXNode &nameList() const { return nameListNode; }

public slots:
    void setOTF(QZYNffOTF *potf, uint fontindex);
    void setFontIndex(int fontindex);
    void watchFormat() override;

private:
    bool updateVersionSetList();
    void updateVersionSetWidgets();
    void plugInNodes(bool plug);

    QZYNffXNode nameListNode;
    std::vector<VersionSet> versionSets;
    unsigned versionSetCount = 0;
};
