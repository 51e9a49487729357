#include "otfcontextualdisplay.h"

#include "otfapplyfuncs.h"
#include "otflayoutapply.h"
#include "qzynapplication.h"
#include "qzynffcharacteritem.h"
#include "qzynffitemtext.h"
#include "qzynffnode.h"
#include "qzynffotf.h"
#include "qzynffotfmainnode.h"
#include "qzynfftextview.h"
#include "qzynsettings.h"
#include "qzynsettingskeys.h"

namespace {

// A handle on a node that exists, else an empty one.
void resolveOrClear(QZYNffXNode &handle, const QZYNffXNode &target)
{
    // Leaves no handle that names a missing node, so later code can take a null node() to mean
    // that the context has no such part.
    handle.copyXNode(target);
    if (!handle.node())
        handle.moveOP(nullptr, "");
}

} // namespace

OTFContextualDisplay::OTFContextualDisplay(QWidget *parent, Qt::WindowFlags flags) : OTFLookupDisplay(parent, flags)
{
    setupUi(this);
    // Read before the connections below, so restoring the ppem does not run updateTextView while
    // m_output is still unallocated.
    settingsIO(QZYNSettings::Read);
    m_showflags = QZYNffCharacter::LayoutShowFlags;
    m_input_color = QColor(255, 0, 0, 192);
    m_applied_color = QColor(0, 128, 32, 192);
    m_failed_color = QColor(255, 0, 0, 192);
    m_context_color = QColor(0, 0, 0, 192);
    m_current = -1;
    // Owned by this object and freed in the destructor. It must exist before the slots can run, as
    // they read its size.
    m_output = OTFApplySequenceAlloc();
    connect(m_text_scroll, SIGNAL(valueChanged(int)), this, SLOT(setCurrentContext(int)));
    connect(m_ppem_spinbox, SIGNAL(valueChanged(int)), this, SLOT(updateTextView()));
}

OTFContextualDisplay::~OTFContextualDisplay()
{
    OTFApplySequenceFree(&m_output);
}

QZYNffTextView *OTFContextualDisplay::textView()
{
    return m_text_view;
}

void OTFContextualDisplay::settingsIO(QZYNSettings::IOMode mode)
{
    ppemSettingsIO(mode, "layout/context/ppem", m_ppem_spinbox);
    OTFLookupDisplay::settingsIO(mode);
}

bool OTFContextualDisplay::isLookupSupported()
{
    // Table 1 is GPOS and table 2 GSUB. The same two kinds, contextual and chaining contextual,
    // have the numbers 7 and 8 in the first and 5 and 6 in the second.
    return (m_layout_table == 1 && (m_lookup_type == 7 || m_lookup_type == 8)) ||
           (m_layout_table == 2 && (m_lookup_type == 5 || m_lookup_type == 6));
}

OTFContextualDisplay::ContextType OTFContextualDisplay::contextType(unsigned subtable)
{
    const int f = subtableFormat(subtable);
    // The cast relies on the enumerators having the values of the subtable formats: 1 glyph, 2
    // class, 3 coverage.
    return f >= 1 && f <= 3 ? ContextType(f) : ContextUnknown;
}

QByteArray OTFContextualDisplay::contextRuleName() const
{
    const bool chain = (m_layout_table == 1 && m_lookup_type == 8) || (m_layout_table == 2 && m_lookup_type == 6);
    return chain ? QByteArray("ChainContextRule") : QByteArray("ContextRule");
}

// ---------------------------------------------------------------- contexts

void OTFContextualDisplay::updateContextList()
{
    m_contexts.clear();
    const int n = m_subtable_xnode.listNode() ? m_subtable_xnode.listCount() : 0;
    // Gives the slider one position per context across all subtables. A class subtable with 3
    // rules followed by a coverage subtable makes four contexts, 0 to 3. Unknown formats add a
    // warning and no position.
    for (int s = 0; s < n; ++s) {
        const ContextType type = contextType(unsigned(s));
        const unsigned format = unsigned(subtableFormat(unsigned(s)));
        switch (type) {
        case ContextClass: addGlyphClassContextRules(unsigned(s), format, type); break;
        case ContextCoverage: addGlyphCoverageContextRules(unsigned(s), format, type); break;
        case ContextGlyph: addGlyphIndexContextRules(unsigned(s), format, type); break;
        default:
            QZYNApplication::uWarning(tr("[WARNING] Unknown Context type in %1 Lookup #%2 Subtable #%3")
                                          .arg(m_layout_table == 1 ? QStringLiteral("GPOS") : QStringLiteral("GSUB"))
                                          .arg(m_lookup_index)
                                          .arg(s),
                                      true);
            break;
        }
    }
    m_current = -1;
}

void OTFContextualDisplay::addGlyphIndexContextRules(unsigned, unsigned, ContextType)
{
    // Adds no context, so a lookup made only of such subtables leaves the list empty and the
    // display reports no subtable information.
    QZYNApplication::uWarning(tr("[NOTE] Glyph based (chaining) contextual lookup not yet supported."), true);
}

void OTFContextualDisplay::addGlyphClassContextRules(unsigned subtable, unsigned format, ContextType type)
{
    QZYNffXNode rules = m_subtable_xnode.movedIP(subtable, (subtableDataName() + "/ClassRules").constData());
    const int n = rules.listNode() ? rules.listCount() : 0;
    for (int r = 0; r < n; ++r)
        m_contexts.push_back({subtable, format, r, type});
}

void OTFContextualDisplay::addGlyphCoverageContextRules(unsigned subtable, unsigned format, ContextType type)
{
    // A coverage subtable describes a single context and has no rule list, hence the rule index of
    // -1.
    m_contexts.push_back({subtable, format, -1, type});
}

void OTFContextualDisplay::setLookup(QZYNffNode *lookupList)
{
    OTFLookupDisplay::setLookup(lookupList);
    m_title_label->setText(lookupLabelText());
    // The list has to be rebuilt before the slider: a value change during initSlider runs
    // setCurrentContext, which checks its index against m_contexts.
    updateContextList();
    initSlider(m_text_scroll, int(m_contexts.size()));
    // Also an empty lookup replaces what the previous one showed.
    m_current = -2;
    // No slider position and no normalised index equals -2, so this call gets past the early
    // return even when the new lookup starts at the position the old one was on.
    setCurrentContext(m_text_scroll->value());
    setVisible(m_subtable_xnode.listNode() != nullptr);
}

// The order matters: the glyph lists are read through the handles, the combos show the glyph
// lists, and the drawing takes the first glyph of each list. An index outside the list becomes -1,
// and the steps then clear their parts instead of filling them.
void OTFContextualDisplay::setCurrentContext(int i)
{
    if (i == m_current)
        return;
    if (i < 0 || size_t(i) >= m_contexts.size())
        i = -1;
    m_current = i;
    updateSubtabLabel();
    updateSequenceXNodes();
    updateSequenceGIDLists();
    updateGlyphComboBoxes();
    updateContextString();
}

void OTFContextualDisplay::updateSubtabLabel()
{
    if (m_current < 0) {
        m_subtitle_label->setText(tr("Subtable information not available."));
        return;
    }
    const Context &c = m_contexts[size_t(m_current)];
    QString text = tr("%1#%2, %3 %4 ")
                       .arg(QStringLiteral("SubTable"))
                       .arg(c.subtable)
                       .arg(QString::fromLatin1(subtableFormatName()))
                       .arg(c.format);
    if (c.type == ContextClass)
        text += tr("(glyph class based), %1#%2.").arg(QStringLiteral("ClassRules")).arg(c.rule);
    else
        text += tr("(glyph coverage based).");
    m_subtitle_label->setText(text);
}

void OTFContextualDisplay::updateSequenceXNodes()
{
    // All handles are emptied first. A coverage context sets none of the class definition handles,
    // which would otherwise still point into the context shown before.
    for (QZYNffXNode *h : {&m_backtrack_xnode, &m_input_xnode, &m_lookahead_xnode, &m_lookup_record_xnode,
                           &m_coverage_xnode, &m_backtrack_classdef_xnode, &m_input_classdef_xnode,
                           &m_lookahead_classdef_xnode})
        h->moveOP(nullptr, "");
    if (m_current < 0)
        return;
    const Context &c = m_contexts[size_t(m_current)];
    const QByteArray data = subtableDataName();
    static const char *const parts[4] = {"Backtrack", "Input", "Lookahead", "Lookup"};
    QZYNffXNode *handles[4] = {&m_backtrack_xnode, &m_input_xnode, &m_lookahead_xnode, &m_lookup_record_xnode};
    if (c.type == ContextClass) {
        const QZYNffXNode rules = m_subtable_xnode.movedIP(c.subtable, (data + "/ClassRules").constData());
        // For a class context the sequences lie below the rule, as in "ClassRules" entry r,
        // "ChainContextRule/Input"; for a coverage context they lie directly below the subtable's
        // data. A plain context has no backtrack or lookahead, and those handles end up empty.
        for (int k = 0; k < 4; ++k)
            resolveOrClear(*handles[k], rules.movedIP(unsigned(c.rule), (contextRuleName() + "/" + parts[k]).constData()));
        static const char *const defs[4] = {"Coverage", "BacktrackClassDef", "InputClassDef", "LookaheadClassDef"};
        QZYNffXNode *defHandles[4] = {&m_coverage_xnode, &m_backtrack_classdef_xnode, &m_input_classdef_xnode,
                                      &m_lookahead_classdef_xnode};
        for (int k = 0; k < 4; ++k)
            resolveOrClear(*defHandles[k], m_subtable_xnode.movedIP(c.subtable, (data + "/" + defs[k]).constData()));
    } else {
        for (int k = 0; k < 4; ++k)
            resolveOrClear(*handles[k], m_subtable_xnode.movedIP(c.subtable, (data + "/" + parts[k]).constData()));
    }
}

void OTFContextualDisplay::updateSequenceGIDLists()
{
    m_backtrack.clear();
    m_input.clear();
    m_lookahead.clear();
    if (m_current < 0)
        return;
    const Context &c = m_contexts[size_t(m_current)];
    if (c.type == ContextClass) {
        QZYNffXNode none;
        // OpenType stores backtrack glyphs from the one next to the input outwards, against the
        // text order; the backtrack calls are the ones that pass true.
        loadClassGIDListSequence(m_backtrack, m_backtrack_xnode, m_backtrack_classdef_xnode, none, true);
        // Only the input gets the coverage handle: in a class based context the coverage table
        // limits the first input glyph, while the other two sequences are described by their
        // classes alone.
        loadClassGIDListSequence(m_input, m_input_xnode, m_input_classdef_xnode, m_coverage_xnode, false);
        loadClassGIDListSequence(m_lookahead, m_lookahead_xnode, m_lookahead_classdef_xnode, none, false);
    } else {
        loadCoverageGIDListSequence(m_backtrack, m_backtrack_xnode, true);
        loadCoverageGIDListSequence(m_input, m_input_xnode, false);
        loadCoverageGIDListSequence(m_lookahead, m_lookahead_xnode, false);
    }
}

void OTFContextualDisplay::updateGlyphComboBoxes()
{
    QZYNffOTFMainNode *font = QZYNffOTF::OTFMainNode(m_xnode.validate(), 0);
    // A null list stands for a sequence the context does not have, as opposed to one that is
    // present but empty.
    initGlyphSequenceCombos(m_backtrack_xnode.node() ? &m_backtrack : nullptr, this,
                            SLOT(selectBacktrackGlyph(int, int)), m_backtrack_groupbox, font, true);
    initGlyphSequenceCombos(m_input_xnode.node() ? &m_input : nullptr, this, SLOT(selectInputGlyph(int, int)),
                            m_input_groupbox, font, false);
    initGlyphSequenceCombos(m_lookahead_xnode.node() ? &m_lookahead : nullptr, this,
                            SLOT(selectLookaheadGlyph(int, int)), m_lookahead_groupbox, font, false);
}

// ---------------------------------------------------------------- drawing

int OTFContextualDisplay::glyphFlags()
{
    // One advance box: the vertical one for vertical text, else the horizontal one.
    const int boxes = QZYNffCharacter::ShowAdvanceBox | QZYNffCharacter::ShowVerticalBox;
    return (m_showflags & ~boxes) |
           (direction() == QZYN::TopToBottom ? QZYNffCharacter::ShowVerticalBox : QZYNffCharacter::ShowAdvanceBox);
}

void OTFContextualDisplay::updateContextString(int line, int pos, const QColor &color, unsigned gid,
                                               int16_t xPlacement, int16_t yPlacement, int16_t xAdvance,
                                               int16_t yAdvance)
{
    QZYNffItemText *text = m_text_view->itemText();
    const QZYNffItemText::Index i(line, pos);
    if (!text || !text->beginEditGlyph(i))
        return;
    const double ppem = m_ppem_spinbox->value();
    text->editGlyph(i, m_xnode.owner(), QZYNffOTF::fontindex(m_xnode.validate()), gid, ppem, ppem, xPlacement,
                    yPlacement, xAdvance, yAdvance, glyphFlags(), color, 0);
    if (pos == 0) {
        if (direction() == QZYN::TopToBottom)
            text->setStringPosition(line, line * m_vline_spacing * ppem, 0);
        else
            text->setStringPosition(line, 0, line * m_hline_spacing * ppem);
    }
    text->endEditGlyph(i);
}

// Shows the first candidate of each place. A place with no candidates gets NoIndex but still keeps
// its position, so the glyphs after it do not shift.
void OTFContextualDisplay::updateContextString(int line, int pos, const QColor &color, const GIDListSequence &sequence)
{
    for (size_t k = 0; k < sequence.size(); ++k)
        updateContextString(line, pos + int(k), color, sequence[k].empty() ? NoIndex : sequence[k].front(), 0, 0, 0,
                            0);
}

void OTFContextualDisplay::updateContextString(int line, int pos, const QColor &color, const OTFApplySequence *sequence)
{
    const uint32_t n = OTFApplySequenceSize(sequence);
    for (uint32_t k = 0; k < n; ++k) {
        int16_t xp = 0, yp = 0, xa = 0, ya = 0;
        OTFApplySequenceGetPositioning(sequence, k, &xp, &yp, &xa, &ya);
        updateContextString(line, pos + int(k), color, OTFApplySequenceGetGid(sequence, k), xp, yp, xa, ya);
    }
}

bool OTFContextualDisplay::updateOutputSequence()
{
    QZYNffItemText *text = m_text_view->itemText();
    const uint32_t n = OTFApplySequenceResize(m_output, uint32_t(m_input.size()));
    const int nb = int(m_backtrack.size());
    for (uint32_t i = 0; i < n; ++i) {
        QZYNffCharacterItem *item = text ? text->glyphValid(QZYNffItemText::Index(0, nb + int(i))) : nullptr;
        OTFApplySequenceSetGid(m_output, i, item ? item->gid : NoIndex);
        // Positioning left from the previous run has to go, or a GPOS lookup would add to old
        // values.
        OTFApplySequenceSetPositioning(m_output, i, 0, 0, 0, 0);
    }
    m_applied = OTFLayoutApply::ApplyLookupRecordArray(m_lookup_xnode, m_lookup_record_xnode, m_output, 0);
    return m_applied;
}

void OTFContextualDisplay::updateContextString()
{
    QZYNffItemText *text = m_text_view->itemText();
    if (!text || !text->beginEditText())
        return;
    const int nb = int(m_backtrack.size()), ni = int(m_input.size()), nl = int(m_lookahead.size());
    // The length is set before the glyphs are written, which provides their places and cuts off
    // those of a longer context.
    text->setLength(QZYNffItemText::Index(0), unsigned(nb + ni + nl));
    updateContextString(0, 0, m_context_color, m_backtrack);
    updateContextString(0, nb, m_input_color, m_input);
    updateContextString(0, nb + ni, m_context_color, m_lookahead);
    const bool applied = m_current >= 0 ? updateOutputSequence() : (OTFApplySequenceResize(m_output, 0), true);
    const int no = int(OTFApplySequenceSize(m_output));
    text->setLength(QZYNffItemText::Index(1), unsigned(no + nb + nl));
    updateContextString(1, 0, m_context_color, m_backtrack);
    updateContextString(1, nb, applied ? m_applied_color : m_failed_color, m_output);
    updateContextString(1, nb + no, m_context_color, m_lookahead);
    text->endEditText();
}

void OTFContextualDisplay::selectBacktrackGlyph(int ipos, int index)
{
    QZYNffItemText *text = m_text_view->itemText();
    if (!text || !text->beginEditText())
        return;
    const unsigned gid = glyphIndex(ipos, index, m_backtrack);
    // Backtrack glyphs come before the input, so their place is the same in both lines. They are
    // not part of m_output, and the records need not be applied again.
    updateContextString(0, ipos, m_context_color, gid, 0, 0, 0, 0);
    updateContextString(1, ipos, m_context_color, gid, 0, 0, 0, 0);
    text->endEditText();
}

void OTFContextualDisplay::selectInputGlyph(int ipos, int index)
{
    QZYNffItemText *text = m_text_view->itemText();
    if (!text || !text->beginEditText())
        return;
    const int nb = int(m_backtrack.size()), nl = int(m_lookahead.size());
    updateContextString(0, nb + ipos, m_input_color, glyphIndex(ipos, index, m_input), 0, 0, 0, 0);
    const bool applied = updateOutputSequence();
    const int no = int(OTFApplySequenceSize(m_output));
    text->setLength(QZYNffItemText::Index(1), unsigned(no + nb + nl));
    updateContextString(1, nb, applied ? m_applied_color : m_failed_color, m_output);
    // The lookahead glyphs as line 0 shows them.
    for (int k = 0; k < nl; ++k) {
        QZYNffCharacterItem *item = text->glyphValid(QZYNffItemText::Index(0, nb + int(m_input.size()) + k));
        updateContextString(1, nb + no + k, m_context_color, item ? item->gid : NoIndex, 0, 0, 0, 0);
    }
    text->endEditText();
}

void OTFContextualDisplay::selectLookaheadGlyph(int ipos, int index)
{
    QZYNffItemText *text = m_text_view->itemText();
    if (!text || !text->beginEditText())
        return;
    const int nb = int(m_backtrack.size()), ni = int(m_input.size());
    const int no = int(OTFApplySequenceSize(m_output));
    const unsigned gid = glyphIndex(ipos, index, m_lookahead);
    updateContextString(0, nb + ni + ipos, m_context_color, gid, 0, 0, 0, 0);
    updateContextString(1, nb + no + ipos, m_context_color, gid, 0, 0, 0, 0);
    text->endEditText();
}

// Redraws both lines at a new ppem without applying the records again: glyph, colour and stacking
// come from the existing items, the positioning from m_output.
void OTFContextualDisplay::updateTextView()
{
    QZYNffItemText *text = m_text_view->itemText();
    if (!text || !text->beginEditText())
        return;
    const double ppem = m_ppem_spinbox->value();
    const int nb = int(m_backtrack.size());
    const uint32_t no = OTFApplySequenceSize(m_output);
    for (int line = 0; line < 2; ++line) {
        const int n = int(text->length(QZYNffItemText::Index(line)));
        for (int j = 0; j < n; ++j) {
            const QZYNffItemText::Index i(line, j);
            QZYNffCharacterItem *item = text->glyphAccess(i);
            if (!item || !text->beginEditGlyph(i))
                continue;
            int16_t xp = 0, yp = 0, xa = 0, ya = 0;
            if (line == 1 && j >= nb && uint32_t(j - nb) < no)
                OTFApplySequenceGetPositioning(m_output, uint32_t(j - nb), &xp, &yp, &xa, &ya);
            text->editGlyph(i, m_xnode.owner(), QZYNffOTF::fontindex(m_xnode.validate()), item->gid, ppem, ppem, xp,
                            yp, xa, ya, glyphFlags(), item->imagecolor(), int(item->zValue()));
            text->endEditGlyph(i);
        }
    }
    // The distance between the lines grows with the ppem, and the loop above does not set it, so
    // both origins are placed anew.
    text->setStringPosition(0, 0, 0);
    if (direction() == QZYN::TopToBottom)
        text->setStringPosition(1, ppem * m_vline_spacing, 0);
    else
        text->setStringPosition(1, 0, ppem * m_hline_spacing);
    text->endEditText();
}
