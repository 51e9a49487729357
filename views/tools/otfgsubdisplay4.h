// The substitution lookup display of the layout viewer: every substitution
// of a GSUB lookup of type 1 to 4 (single, multiple, alternate, ligature)
// is one entry, chosen with a scroll bar and drawn with the font's glyphs,
// the input glyphs in red in one row, the output glyphs in green in a
// second row (a column beside it for top to bottom), at a size in pixels
// per em. It only shows the table.
#pragma once
#include <QColor>
#include <vector>

#include "otflookupdisplay.h"
#include "ui_otfgsubdisplay4.h"

class OTFGSUBDisplay4 : public OTFLookupDisplay, public Ui::OTFGSUBDisplay4
{
    Q_OBJECT
public:
    struct SubIndex
    {
        uint32_t subtable;
        uint32_t element;
    };

    explicit OTFGSUBDisplay4(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~OTFGSUBDisplay4() override;

    void settingsIO(QZYNSettings::IOMode mode) override;
    void setLookup(QZYNffNode *lookupList) override;
    bool isLookupSupported() override;

    const std::vector<SubIndex> &subIndexList() const { return m_subIndexList; }
    const std::vector<unsigned> &inputGIDList() const { return m_inputGIDList; }
    const std::vector<unsigned> &outputGIDList() const { return m_outputGIDList; }
    int currentSubstitution() const { return m_currentSubstitution; }

public slots:
    void setCurrentSubstitution(int isubst);
    void updateTextView() override;

private:
    QZYNffTextView *textView() override;
    void updateSubIndexList();
    void updateInputOutputLists();
    void updateSubTitle();

    int m_showFlags = 0;
    QColor m_inputColor;
    QColor m_outputColor;
    int m_currentSubstitution = -1;
    std::vector<SubIndex> m_subIndexList;
    std::vector<unsigned> m_inputGIDList;
    std::vector<unsigned> m_outputGIDList;
};
