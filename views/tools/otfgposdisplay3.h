// The adjustment lookup display of the layout viewer: every value record of
// a 'GPOS' single (type 1) or pair (type 2) adjustment lookup is one entry,
// chosen with a scroll bar; its values are shown in line edits bound to the
// font's value nodes, and the glyph or glyph pair is drawn twice, unadjusted
// in red and, one line further, adjusted in green. Class pairs offer the
// glyphs of both classes in combos.
#pragma once
#include <QColor>
#include <vector>

#include "otflookupdisplay.h"
#include "qzynffcharacter.h"
#include "ui_otfgposdisplay3.h"

class OTFGPOSDisplay3 : public OTFLookupDisplay, public Ui::OTFGPOSDisplay3
{
    Q_OBJECT
public:
    struct Adjustment
    {
        int32_t subtable;
        int32_t value;
    };

    explicit OTFGPOSDisplay3(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~OTFGPOSDisplay3() override;

    void settingsIO(QZYNSettings::IOMode mode) override;
    void setLookup(QZYNffNode *lookupList) override;
    bool isLookupSupported() override;

    const std::vector<Adjustment> &adjustments() const { return m_adjustments; }
    int glyph1() const { return int(m_glyph1); }
    int glyph2() const { return int(m_glyph2); }
    int class1() const { return m_class1; }
    int class2() const { return m_class2; }
    // x placement, y placement, x advance, y advance of glyph 1, then glyph 2.
    const int *values() const { return m_values; }
    const std::vector<unsigned> &glyphList(int n) const { return n == 1 ? m_gids1 : m_gids2; }

public slots:
    void watchFormat() override;
    void setAdjustment(int n);
    void selectClass1Glyph(int i);
    void selectClass2Glyph(int i);
    void updateTextView() override;

private:
    QZYNffTextView *textView() override;
    enum { ForceUpdate = -2 };
    // Reads every subtable; the note on unsupported formats when log.
    std::vector<unsigned> subtableCounts(bool log);
    void updateAdjustments();
    void updateValueList(unsigned i, bool log);
    void updateValueRecord();
    void updateValues();
    void updatePairClasses();
    void updateGlyphCombos();
    void updateLineEdits();
    void updateSubtabLabel();
    void updateWriteDirection();
    int recordValue(const char *field, int fallback);
    void drawLines(int glyphs);

    std::vector<Adjustment> m_adjustments;
    // Value records per subtable when the list was built.
    std::vector<unsigned> m_counts;
    int m_current = -1;
    int m_value_index = -1;
    int m_format = 0;
    int m_value_format1 = 0;
    int m_value_format2 = 0;
    int m_class1 = -1;
    int m_class2 = -1;
    unsigned m_glyph1 = NoIndex;
    unsigned m_glyph2 = NoIndex;
    int m_values[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    std::vector<unsigned> m_gids1;
    std::vector<unsigned> m_gids2;
    QZYNffXNode m_value_xnode;
    QZYNffXNode m_coverage_xnode;
    QZYNffXNode m_classdef1_xnode;
    QZYNffXNode m_classdef2_xnode;
    int m_showflags = QZYNffCharacter::LayoutShowFlags;
    QColor m_unadjusted_color;
    QColor m_adjusted_color;
};
