// The contextual lookup display of the layout viewer: every rule of every
// class-based (format 2) and coverage-based (format 3) subtable of a GPOS
// type 7 or 8 or GSUB type 5 or 6 lookup is one context, chosen with a
// scroll bar; combos offer the glyphs each backtrack, input and lookahead
// position accepts; line 0 is the context as chosen, line 1 the result of
// the rule's lookup records applied to the input glyphs (green when every
// record applied, red when one failed). Glyph-based rules are noted only.
#pragma once
#include <QColor>
#include <vector>

#include "otflookupdisplay.h"
#include "qzynffcharacter.h"
#include "ui_otfcontextualdisplay.h"

struct OTFApplySequence;

class OTFContextualDisplay : public OTFLookupDisplay, public Ui::OTFContextualDisplay
{
    Q_OBJECT
public:
    enum ContextType { ContextUnknown = 0, ContextGlyph = 1, ContextClass = 2, ContextCoverage = 3 };
    struct Context
    {
        unsigned subtable;
        unsigned format;
        int rule;
        ContextType type;
    };

    explicit OTFContextualDisplay(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~OTFContextualDisplay() override;

    void settingsIO(QZYNSettings::IOMode mode) override;
    void setLookup(QZYNffNode *lookupList) override;
    bool isLookupSupported() override;

    ContextType contextType(unsigned subtable);
    QByteArray contextRuleName() const;
    const std::vector<Context> &contexts() const { return m_contexts; }
    const GIDListSequence &backtrack() const { return m_backtrack; }
    const GIDListSequence &input() const { return m_input; }
    const GIDListSequence &lookahead() const { return m_lookahead; }
    bool outputApplied() const { return m_applied; }

public slots:
    void setCurrentContext(int i);
    void selectBacktrackGlyph(int ipos, int index);
    void selectInputGlyph(int ipos, int index);
    void selectLookaheadGlyph(int ipos, int index);
    void updateContextString();
    void updateTextView() override;

private:
    QZYNffTextView *textView() override;
    void updateContextList();
    void addGlyphIndexContextRules(unsigned subtable, unsigned format, ContextType type);
    void addGlyphClassContextRules(unsigned subtable, unsigned format, ContextType type);
    void addGlyphCoverageContextRules(unsigned subtable, unsigned format, ContextType type);
    void updateSubtabLabel();
    void updateSequenceXNodes();
    void updateSequenceGIDLists();
    void updateGlyphComboBoxes();
    bool updateOutputSequence();
    void updateContextString(int line, int pos, const QColor &color, unsigned gid, int16_t xPlacement,
                             int16_t yPlacement, int16_t xAdvance, int16_t yAdvance);
    void updateContextString(int line, int pos, const QColor &color, const GIDListSequence &sequence);
    void updateContextString(int line, int pos, const QColor &color, const OTFApplySequence *sequence);
    int glyphFlags();

    std::vector<Context> m_contexts;
    int m_current = -1;
    QZYNffXNode m_backtrack_xnode;
    QZYNffXNode m_input_xnode;
    QZYNffXNode m_lookahead_xnode;
    QZYNffXNode m_lookup_record_xnode;
    QZYNffXNode m_coverage_xnode;
    QZYNffXNode m_backtrack_classdef_xnode;
    QZYNffXNode m_input_classdef_xnode;
    QZYNffXNode m_lookahead_classdef_xnode;
    GIDListSequence m_backtrack;
    GIDListSequence m_input;
    GIDListSequence m_lookahead;
    OTFApplySequence *m_output = nullptr;
    bool m_applied = true;
    int m_showflags = QZYNffCharacter::LayoutShowFlags;
    QColor m_input_color;
    QColor m_applied_color;
    QColor m_failed_color;
    QColor m_context_color;
};
