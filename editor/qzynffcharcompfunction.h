// The work of the side-by-side viewer: one text line per font of every open
// font file, each with one glyph and its font's name below it; the fonts'
// Unicode code lists, the code set of the chosen description (codes mapped
// in any font, in all fonts, or in one font but not in the others), the
// range filter and the slider codes, all held as merged ranges; the slider,
// code edit and combos kept in step; glyph selection by click and a context
// menu that reorders, hides and shows the fonts.
#pragma once
#include <QString>
#include <cstdint>
#include <vector>

#include "qzynfftextfunction.h"
#include "qzynvalidator.h"
#include "ucl.h"
#include "zynselection.h"

class QAbstractSlider;
class QComboBox;
class QLineEdit;
class QZYNffFile;
class QZYNUnscaledTextItem;

class QZYNffCharCompFunction : public QZYNffTextFunction
{
    Q_OBJECT
public:
    using CodeSet = zynselection<unsigned int>;

    // One font of the comparison: its Unicode code list (empty without one),
    // its label and its display position among the visible fonts (-1 hidden).
    struct CharInfo
    {
        CharInfo();
        ~CharInfo();
        CharInfo(CharInfo &&o) noexcept;
        CharInfo &operator=(CharInfo &&o) noexcept;
        CharInfo(const CharInfo &) = delete;
        CharInfo &operator=(const CharInfo &) = delete;

        ZYNCodeGidList codes;
        QZYNUnscaledTextItem *label = nullptr;
        int32_t position = -1;
    };

    // Descriptions of the code-set combo; made before any translation is
    // installed, so they stay English.
    static const QString SelDescrMappedAny;
    static const QString SelDescrMappedAll;
    static const QString SelFmtDescrUnmapped;

    QZYNffCharCompFunction(QZYNffItemText *text, QZYNffTextScene *scene = nullptr, QObject *parent = nullptr);
    ~QZYNffCharCompFunction() override;

    // Takes the form's widgets (any may be null) and connects them.
    void mediate(QAbstractSlider *slider, QComboBox *rangeCombo, QComboBox *codeSetCombo, QLineEdit *codeEdit);

    void updateGraphicsView(QGraphicsView *view, bool bclean) override;
    void updateScene(bool bclean) override;
    void contextMenuEvent(QGraphicsSceneContextMenuEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;

    void moveFontGlyphLeft(int line);
    void moveFontGlyphRight(int line);
    void hideFontGlyph(int line);
    // 1: the hidden fonts to the left, 2: to the right, else all in line order.
    void showAllFontGlyphs(int kind);
    int countInvisible() const;
    // The line whose font has the display position, -1 if none.
    int findPositionIndex(int position) const;
    // The code at the slider's value; -1 when there is none.
    int sliderCode() const;
    void setCodeRangeFilter(const CodeSet &ranges);
    // Highlights the glyph of the first index alone (a second click clears
    // it); false without one.
    bool changeTextSelection(const std::vector<QZYNffItemText::Index> &indexes);
    void dumpCharInfo() const;

    // ---- steps of the updates
    void initFontGlyphs();
    void resizeCharInfoList();
    void initPosIndices();
    void updateFontEncodings();
    void updateCodeValidator();
    void updateCodeSetCombo();
    void updateCodeSlider();
    void updateCodeEdit();
    void updateFontGlyphs();
    void updateFontLabels();
    void updateWindowTitle();
    void fillFontCodeSel(int line, CodeSet &set) const;
    void fillDescriptiveCodeSel(const QString &text, CodeSet &set) const;
    void fillFullCodeSel(CodeSet &set) const;
    void fillAllCodeSel(CodeSet &set) const;
    void fillUnmappedCodeSel(int line, CodeSet &set) const;
    int stringIndexByName(const QString &name) const;
    // The number of codes in a set, in 64 bits (the full range holds 2^32).
    static uint64_t codeCount(const CodeSet &set);
    // The slider's maximum for a set: its last index, cut at what an int holds.
    static int sliderMaximum(const CodeSet &set);
    // The spacing factor of v visible fonts: 3.6 / v for one or two, else 1.2.
    static double spacingFactor(int visible);
    // The share of the step between two glyphs that a font label takes.
    static constexpr double LabelShare = 0.9;

    // ---- state, readable
    const std::vector<CharInfo> &charInfo() const { return m_info; }
    const CodeSet &codeSet() const { return m_codeSet; }
    QZYNValidator &validator() { return m_validator; }

public slots:
    void updateDisplay();
    void updateEncoding();
    void updateDescrCodes();
    void updateRangeCodes();
    void updateGidIndex();
    void setEmptyCodeRange(QString ranges);
    void setSliderIndexByCodeEdit();

private:
    // The glyph item of a line (Index (line, 0, -1)) when valid.
    QZYNffCharacterItem *lineGlyph(int line) const;
    // The line's glyph item when it shows a glyph of a font file.
    QZYNffCharacterItem *lineFontGlyph(int line) const;
    int visibleCount() const;

    QAbstractSlider *m_slider = nullptr;
    QComboBox *m_rangeCombo = nullptr;
    QComboBox *m_codeSetCombo = nullptr;
    QLineEdit *m_codeEdit = nullptr;
    QZYNValidator m_validator;
    CodeSet m_sliderCodes;
    CodeSet m_codeSet;
    std::vector<CharInfo> m_info;
};
