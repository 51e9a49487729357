/*
 * Previews a single or pair adjustment lookup by drawing its glyphs twice, first plain and then
 * moved by the values of one record. setLookup flattens the value lists of all subtables into
 * m_adjustments, so that one slider runs through them. setAdjustment then finds the record's
 * nodes, reads its values, binds the edit fields and draws, and the order matters because each
 * step uses the members set before it. watchFormat repeats the needed part of this when the data
 * changes.
 */
#include "otfgposdisplay3.h"

#include <algorithm>

#include "qzynapplication.h"
#include "qzynffitemtext.h"
#include "qzynffnode.h"
#include "qzynffotf.h"
#include "qzynffotfmainnode.h"
#include "qzynfftextview.h"
#include "qzynsettings.h"
#include "qzynsettingskeys.h"

namespace {

// The eight value fields of a record: single adjustment, pair adjustment.
const char *const singleFields[4] = {"XPlc", "YPlc", "XAdv", "YAdv"};
// The order fixes the layout of m_values: 0 to 3 belong to the first glyph and 4 to 7 to the
// second. drawLines and updateWriteDirection rely on it.
const char *const pairFields[8] = {"XPlc1", "YPlc1", "XAdv1", "YAdv1", "XPlc2", "YPlc2", "XAdv2", "YAdv2"};

bool contains(const std::vector<unsigned> &list, unsigned gid)
{
    return std::find(list.begin(), list.end(), gid) != list.end();
}

} // namespace

OTFGPOSDisplay3::OTFGPOSDisplay3(QWidget *parent, Qt::WindowFlags flags) : OTFLookupDisplay(parent, flags)
{
    setupUi(this);
    // Read before the connections are made, so that setting the stored pixel size does not start a
    // drawing with no lookup set.
    settingsIO(QZYNSettings::Read);
    m_hor_radio->hide();
    m_ver_radio->hide();
    m_showflags = QZYNffCharacter::LayoutShowFlags;
    m_unadjusted_color = QColor(255, 0, 0, 192);
    m_adjusted_color = QColor(0, 128, 32, 192);
    connect(m_scrollBar, SIGNAL(valueChanged(int)), this, SLOT(setAdjustment(int)));
    connect(m_ppem_spinbox, SIGNAL(valueChanged(int)), this, SLOT(updateTextView()));
    connect(m_glyph1_combo, SIGNAL(activated(int)), this, SLOT(selectClass1Glyph(int)));
    // Highlighting is connected too, so the preview follows the row under the pointer while the
    // list is open.
    connect(m_glyph1_combo, SIGNAL(highlighted(int)), this, SLOT(selectClass1Glyph(int)));
    connect(m_glyph2_combo, SIGNAL(activated(int)), this, SLOT(selectClass2Glyph(int)));
    connect(m_glyph2_combo, SIGNAL(highlighted(int)), this, SLOT(selectClass2Glyph(int)));
}

OTFGPOSDisplay3::~OTFGPOSDisplay3() = default;

QZYNffTextView *OTFGPOSDisplay3::textView()
{
    return m_text_view;
}

void OTFGPOSDisplay3::settingsIO(QZYNSettings::IOMode mode)
{
    ppemSettingsIO(mode, "layout/adjustment/ppem", m_ppem_spinbox);
    OTFLookupDisplay::settingsIO(mode);
}

bool OTFGPOSDisplay3::isLookupSupported()
{
    // Types 1 and 2 are single and pair adjustment, the two that updateValueList can resolve.
    return m_layout_table == 1 && (m_lookup_type == 1 || m_lookup_type == 2);
}

void OTFGPOSDisplay3::setLookup(QZYNffNode *lookupList)
{
    // Runs first, since the steps below read the lookup type and the subtable node.
    OTFLookupDisplay::setLookup(lookupList);
    m_title_label->setText(lookupLabelText());
    updateAdjustments();
    initSlider(m_scrollBar, int(m_adjustments.size()));
    // Also an empty lookup replaces what the previous one showed.
    m_current = ForceUpdate;
    // ForceUpdate gets this call past the early return in setAdjustment even if the slider stands
    // where it stood before.
    setAdjustment(m_scrollBar->value());
    // Needs the values that setAdjustment has just read. It is not called when the slider moves,
    // so the record shown on opening sets the direction for the whole lookup.
    updateWriteDirection();
    setVisible(m_subtable_xnode.listNode() != nullptr);
}

// ---------------------------------------------------------------- the list

std::vector<unsigned> OTFGPOSDisplay3::subtableCounts(bool log)
{
    // Counts the value records of each subtable, with 0 for an unsupported format. As a side
    // effect the value nodes and m_format are left on the last subtable, so callers must point
    // them back at the current record.
    std::vector<unsigned> counts;
    for (unsigned i = 0;; ++i) {
        QZYNffList *subtables = m_subtable_xnode.listNode();
        if (!subtables || i >= subtables->count())
            break;
        updateValueList(i, log);
        QZYNffList *values = m_value_xnode.listNode();
        counts.push_back(values ? values->count() : 0);
    }
    return counts;
}

void OTFGPOSDisplay3::updateAdjustments()
{
    m_adjustments.clear();
    m_counts = subtableCounts(true);
    // Counts of 2, 0 and 3 give the pairs (0,0), (0,1), (2,0), (2,1), (2,2), so slider position 2
    // is the first record of subtable 2.
    for (size_t i = 0; i < m_counts.size(); ++i)
        for (unsigned j = 0; j < m_counts[i]; ++j)
            m_adjustments.push_back({int32_t(i), int32_t(j)});
    m_current = -1;
}

// Points the value and class nodes at subtable i and reads its formats.
void OTFGPOSDisplay3::updateValueList(unsigned i, bool log)
{
    // Everything is reset first, so a format that is not supported leaves no nodes of the previous
    // subtable behind.
    m_value_xnode.moveOP(nullptr, "");
    m_coverage_xnode.moveOP(nullptr, "");
    m_classdef1_xnode.moveOP(nullptr, "");
    m_classdef2_xnode.moveOP(nullptr, "");
    m_value_format1 = 0;
    m_value_format2 = 0;
    if (!m_subtable_xnode.listNode())
        return;
    bool ok = false;
    m_format = m_subtable_xnode.listINumber(i, "PosFormat", &ok);
    // An unreadable format becomes 0, which matches none of the branches below.
    if (!ok)
        m_format = 0;
    if (m_lookup_type == 1 && (m_format == 1 || m_format == 2)) {
        m_value_xnode = m_subtable_xnode.movedIP(i, "Positioning/GIDValues");
        m_value_format1 = m_subtable_xnode.listINumber(i, "Positioning/ValueFormat");
        return;
    }
    if (m_lookup_type == 2 && (m_format == 1 || m_format == 2)) {
        // Format 1 lists pairs of glyphs. Format 2 lists pairs of classes and also needs the
        // coverage and class definitions to turn a class into glyphs.
        if (m_format == 1) {
            m_value_xnode = m_subtable_xnode.movedIP(i, "Positioning/GIDPairValues");
        } else {
            m_value_xnode = m_subtable_xnode.movedIP(i, "Positioning/ClassPairValues");
            m_coverage_xnode = m_subtable_xnode.movedIP(i, "Positioning/Coverage");
            m_classdef1_xnode = m_subtable_xnode.movedIP(i, "Positioning/ClassDef1");
            m_classdef2_xnode = m_subtable_xnode.movedIP(i, "Positioning/ClassDef2");
        }
        m_value_format1 = m_subtable_xnode.listINumber(i, "Positioning/ValueFormat1");
        m_value_format2 = m_subtable_xnode.listINumber(i, "Positioning/ValueFormat2");
        return;
    }
    // Only the full rebuild asks for this note; slider moves and watched changes pass false and do
    // not repeat it.
    if (log)
        QZYNApplication::uWarning(tr("[NOTE] 'GPOS' positioning format %1 not supported for lookup type %2.")
                                  .arg(m_format)
                                  .arg(m_lookup_type),
                              true);
}

void OTFGPOSDisplay3::setAdjustment(int n)
{
    if (n == m_current)
        return;
    // A position outside the list, such as 0 in an empty lookup, becomes -1, which the steps below
    // take as having no record.
    if (n < 0 || size_t(n) >= m_adjustments.size())
        n = -1;
    m_current = n;
    updateValueRecord();
    updateValues();
    updateLineEdits();
    updateSubtabLabel();
    updateTextView();
}

void OTFGPOSDisplay3::updateValueRecord()
{
    if (m_current < 0) {
        // Without a record both the index and the node are reset, as later steps test either of
        // them.
        m_value_index = -1;
        m_value_xnode.moveOP(nullptr, "");
        return;
    }
    const Adjustment &a = m_adjustments[size_t(m_current)];
    m_value_index = a.value;
    updateValueList(unsigned(a.subtable), false);
}

int OTFGPOSDisplay3::recordValue(const char *field, int fallback)
{
    bool ok = false;
    // With no record, ok stays false and the fallback is returned; the index is tested first
    // because -1 would turn into a huge unsigned number.
    const int v = m_value_index < 0 ? 0 : m_value_xnode.listINumber(unsigned(m_value_index), field, &ok);
    return ok ? v : fallback;
}

// ---------------------------------------------------------------- values

void OTFGPOSDisplay3::updateValues()
{
    // Clears all eight, so a single adjustment does not keep the second glyph's values from an
    // earlier pair.
    std::fill(m_values, m_values + 8, 0);
    if (!m_value_xnode.listNode() || m_value_index < 0) {
        // Nothing is drawn without a value record.
        m_gids1.clear();
        m_gids2.clear();
        m_class1 = m_class2 = -1;
        m_glyph1 = m_glyph2 = NoIndex;
        return;
    }
    if (m_lookup_type == 1) {
        m_gids1.clear();
        m_gids2.clear();
        m_class1 = m_class2 = -1;
        m_glyph2 = NoIndex;
        m_glyph1 = unsigned(recordValue("GID", 0));
        m_gids1.push_back(m_glyph1);
        for (int k = 0; k < 4; ++k)
            m_values[k] = recordValue(singleFields[k], 0);
        return;
    }
    if (m_lookup_type != 2) {
        m_gids1.clear();
        m_gids2.clear();
        m_class1 = m_class2 = -1;
        m_glyph1 = m_glyph2 = NoIndex;
        return;
    }
    // Format 1 names its two glyphs directly, so each list holds just one.
    if (m_format == 1) {
        m_gids1.clear();
        m_gids2.clear();
        m_class1 = m_class2 = -1;
        m_glyph1 = unsigned(recordValue("GID1", 0));
        m_glyph2 = unsigned(recordValue("GID2", 0));
        m_gids1.push_back(m_glyph1);
        m_gids2.push_back(m_glyph2);
    } else if (m_format == 2) {
        // In format 2 the record names classes, and the glyph drawn for each is a sample from its
        // class. If glyph 11 is shown and the next record's class is 10, 11, 12, it stays 11; if
        // the class lacks it, the first member is taken.
        updatePairClasses();
        // A glyph stays while it is in its class list.
        if (m_class1 < 0 || m_gids1.empty())
            m_glyph1 = NoIndex;
        else if (!contains(m_gids1, m_glyph1))
            m_glyph1 = m_gids1.front();
        if (m_class2 < 0 || m_gids2.empty())
            m_glyph2 = NoIndex;
        else if (!contains(m_gids2, m_glyph2))
            m_glyph2 = m_gids2.front();
    } else {
        m_class1 = m_class2 = -1;
        m_glyph1 = m_glyph2 = NoIndex;
    }
    for (int k = 0; k < 8; ++k)
        m_values[k] = recordValue(pairFields[k], 0);
}

void OTFGPOSDisplay3::updatePairClasses()
{
    // The fallback is -1 because 0 is a valid class, the one for glyphs that the class definition
    // does not list.
    m_class1 = recordValue("Class1", -1);
    m_class2 = recordValue("Class2", -1);
    QZYNffXNode none;
    // The coverage table limits which glyphs can come first in a pair, so it goes with the first
    // class only; the second gets an empty node. A class that cannot be loaded is set to -1 with
    // an empty list.
    if (m_class1 < 0 || !loadClassGIDList(m_gids1, unsigned(m_class1), m_classdef1_xnode, m_coverage_xnode)) {
        m_class1 = -1;
        m_gids1.clear();
    }
    if (m_class2 < 0 || !loadClassGIDList(m_gids2, unsigned(m_class2), m_classdef2_xnode, none)) {
        m_class2 = -1;
        m_gids2.clear();
    }
}

void OTFGPOSDisplay3::updateGlyphCombos()
{
    QZYNffOTFMainNode *font = QZYNffOTF::OTFMainNode(m_xnode.validate(), 0);
    // Keeps the selection slots from running while the lists are refilled. The previous blocking
    // state is restored, not just switched off.
    const bool b1 = m_glyph1_combo->blockSignals(true);
    const bool b2 = m_glyph2_combo->blockSignals(true);
    initGlyphCombo(m_glyph1_combo, m_gids1, font, &m_glyph1, false, true);
    initGlyphCombo(m_glyph2_combo, m_gids2, font, &m_glyph2, false, true);
    m_glyph1_combo->blockSignals(b1);
    m_glyph2_combo->blockSignals(b2);
}

void OTFGPOSDisplay3::updateLineEdits()
{
    // The old bindings go first, since the fields are about to be cleared and tied to another
    // record.
    unplugNplay(this);
    updateGlyphCombos();
    const bool single = m_lookup_type == 1;
    const bool classes = m_lookup_type == 2 && m_format == 2;
    const QString label = classes ? tr("Class Value") : tr("Glyph Index");
    m_glyph1_label->setText(label);
    m_glyph2_label->setText(label);
    m_glyph2_group->setVisible(!single);
    // The value format tells which of the four values a record holds, and it decides which fields
    // and labels appear.
    showValueRecordWidgets(m_value_format1, m_xplc1_edit, m_yplc1_edit, m_xadv1_edit, m_yadv1_edit);
    showValueRecordWidgets(m_value_format1, m_xplc1_label, m_yplc1_label, m_xadv1_label, m_yadv1_label);
    if (!single) {
        showValueRecordWidgets(m_value_format2, m_xplc2_edit, m_yplc2_edit, m_xadv2_edit, m_yadv2_edit);
        showValueRecordWidgets(m_value_format2, m_xplc2_label, m_yplc2_label, m_xadv2_label, m_yadv2_label);
    }
    QLineEdit *const edits[10] = {m_glyph1_edit, m_xplc1_edit, m_yplc1_edit, m_xadv1_edit, m_yadv1_edit,
                                  m_glyph2_edit, m_xplc2_edit, m_yplc2_edit, m_xadv2_edit, m_yadv2_edit};
    // Unbound edits show nothing of an earlier record.
    for (QLineEdit *e : edits) {
        e->clear();
        e->setEnabled(false);
    }
    if (!m_xnode.validate() || !m_value_xnode.listNode() || m_value_index < 0)
        return;
    const char *const fields1[5] = {"GID", "XPlc", "YPlc", "XAdv", "YAdv"};
    const char *const fields2[10] = {"GID1", "XPlc1", "YPlc1", "XAdv1", "YAdv1",
                                     "GID2", "XPlc2", "YPlc2", "XAdv2", "YAdv2"};
    // With record 4 of a class pair list, the sixth field is bound to the list's path followed by
    // "#4/Class2".
    const QByteArray prefix = m_value_xnode.path().bytes() + "#" + QByteArray::number(m_value_index) + "/";
    // The edits stand in the same order as the field names, and a single adjustment uses only the
    // first five. Positions 0 and 5 are the glyph fields, which hold classes in format 2.
    for (int k = 0; k < (single ? 5 : 10); ++k) {
        QByteArray field = single ? fields1[k] : fields2[k];
        if (classes && k == 0)
            field = "Class1";
        else if (classes && k == 5)
            field = "Class2";
        plugNplayValue(this, m_xnode.owner(), (prefix + field).constData(), edits[k]);
    }
}

void OTFGPOSDisplay3::updateSubtabLabel()
{
    const int v = m_scrollBar->value();
    if (v < 0 || size_t(v) >= m_adjustments.size()) {
        m_subtitle_label->setText(tr("SubTable information not available."));
        return;
    }
    const Adjustment &a = m_adjustments[size_t(v)];
    QString text;
    if (m_lookup_type == 1 && m_format == 1)
        text = tr("PosFormat %1 (one value for all glyphs), GIDValues#%2.");
    else if (m_lookup_type == 1 && m_format == 2)
        text = tr("PosFormat %1 (one value for each glyph), GIDValues#%2.");
    else if (m_lookup_type == 2 && m_format == 1)
        text = tr("PosFormat %1 (glyph index based), GIDPairValues#%2.");
    else if (m_lookup_type == 2 && m_format == 2)
        text = tr("PosFormat %1 (glyph class based), ClassPairValues#%2.");
    else if (m_lookup_type == 2)
        text = tr("PosFormat %1 (unknown format), pair value list #%2.");
    else
        text = tr("PosFormat %1 (unknown format), value list #%2.");
    // The two parts are filled in separately, so each may have its own %1. The result reads, for
    // example, "SubTable#2, PosFormat 1 (glyph index based), GIDPairValues#4."
    m_subtitle_label->setText(tr("SubTable#%1, ").arg(a.subtable) + text.arg(m_format).arg(a.value));
}

void OTFGPOSDisplay3::updateWriteDirection()
{
    // Even places in m_values are horizontal and odd ones vertical. The text runs downwards only
    // if every horizontal value is zero and some vertical one is not: 0, 0, 0, -120 is vertical,
    // while 0, -20, -50, 0 and a record of zeros are not.
    const int *v = m_values;
    bool vertical = false;
    if (m_lookup_type == 1)
        vertical = v[0] == 0 && v[2] == 0 && (v[1] != 0 || v[3] != 0);
    else if (m_lookup_type == 2)
        vertical = v[0] == 0 && v[2] == 0 && v[4] == 0 && v[6] == 0 && (v[1] || v[3] || v[5] || v[7]);
    // Only a vertical direction left from before is reset, so right-to-left text keeps its
    // direction.
    if (vertical)
        setDirection(QZYN::TopToBottom);
    else if (direction() == QZYN::TopToBottom)
        setDirection(QZYN::LeftToRight);
}

// ---------------------------------------------------------------- slots

void OTFGPOSDisplay3::watchFormat()
{
    // Records added or removed elsewhere: rebuild, keeping the entry.
    if (m_subtable_xnode.listNode() && subtableCounts(false) != m_counts) {
        // Copied by value, because updateAdjustments empties the vector it comes from.
        const Adjustment keep = m_current >= 0 ? m_adjustments[size_t(m_current)] : Adjustment{-1, -1};
        updateAdjustments();
        // If the record is gone, or none was shown, the slider goes back to position 0.
        int n = 0;
        for (size_t k = 0; k < m_adjustments.size(); ++k)
            if (m_adjustments[k].subtable == keep.subtable && m_adjustments[k].value == keep.value)
                n = int(k);
        initSlider(m_scrollBar, int(m_adjustments.size()));
        // Blocked so that the record is loaded once, by the call below.
        const bool b = m_scrollBar->blockSignals(true);
        m_scrollBar->setValue(n);
        m_scrollBar->blockSignals(b);
        m_current = ForceUpdate;
        setAdjustment(m_scrollBar->value());
        return;
    }
    // The count above has left the nodes on the last subtable, so they are moved back to the
    // current one.
    if (m_current >= 0)
        updateValueList(unsigned(m_adjustments[size_t(m_current)].subtable), false);
    // The records are still the same ones, so the edit fields keep their bindings and only the
    // values, combos and drawing are renewed.
    updateValues();
    updateGlyphCombos();
    updateTextView();
}

void OTFGPOSDisplay3::selectClass1Glyph(int i)
{
    // Rows follow the order of m_gids1; a row outside it gives NoIndex.
    const unsigned gid = i >= 0 && size_t(i) < m_gids1.size() ? m_gids1[size_t(i)] : NoIndex;
    // Choosing a row that was already highlighted signals the same glyph again, and this saves a
    // second drawing.
    if (gid == m_glyph1)
        return;
    m_glyph1 = gid;
    updateTextView();
}

void OTFGPOSDisplay3::selectClass2Glyph(int i)
{
    const unsigned gid = i >= 0 && size_t(i) < m_gids2.size() ? m_gids2[size_t(i)] : NoIndex;
    if (gid == m_glyph2)
        return;
    m_glyph2 = gid;
    updateTextView();
}

void OTFGPOSDisplay3::updateTextView()
{
    QZYNffItemText *text = m_text_view->itemText();
    if (!text)
        return;
    if (m_lookup_type == 1)
        drawLines(1);
    else if (m_lookup_type == 2)
        drawLines(2);
    else
        text->clearText();
}

void OTFGPOSDisplay3::drawLines(int glyphs)
{
    QZYNffItemText *text = m_text_view->itemText();
    // If editing cannot begin, nothing is changed and endEditText is not called.
    if (!text->beginEditText())
        return;
    const bool vertical = direction() == QZYN::TopToBottom;
    const int boxes = QZYNffCharacter::ShowAdvanceBox | QZYNffCharacter::ShowVerticalBox;
    // Both box flags are taken out before one is put back, so only the box for the current
    // direction is shown.
    const int flags =
        (m_showflags & ~boxes) | (vertical ? QZYNffCharacter::ShowVerticalBox : QZYNffCharacter::ShowAdvanceBox);
    const double size = m_ppem_spinbox->value();
    QZYNffFile *file = m_xnode.owner();
    const unsigned fontIndex = QZYNffOTF::fontindex(m_xnode.validate());
    // Nothing is drawn without a value record.
    const int n = m_value_index < 0 ? 0 : glyphs;
    text->setLength(QZYNffItemText::Index(0), unsigned(n));
    text->setLength(QZYNffItemText::Index(1), unsigned(n));
    const unsigned gids[2] = {m_glyph1, m_glyph2};
    for (int line = 0; line < 2; ++line)
        for (int g = 0; g < n; ++g) {
            const QZYNffItemText::Index i(line, g);
            if (!text->beginEditGlyph(i))
                continue;
            const int *v = m_values + 4 * g;
            if (line == 0)
                text->editGlyph(i, file, fontIndex, gids[g], size, size, 0, 0, 0, 0, flags, m_unadjusted_color, 0);
            else
                text->editGlyph(i, file, fontIndex, gids[g], size, size, v[0], v[1], v[2], v[3], flags,
                                m_adjusted_color, 0);
            text->endEditGlyph(i);
        }
    text->setStringPosition(0, 0, 0);
    // The adjusted line is set beside the plain one for vertical text and below it otherwise. The
    // distance grows with the pixel size: at size 100 a spacing of 1.5 would give 150.
    if (vertical)
        text->setStringPosition(1, size * m_vline_spacing, 0);
    else
        text->setStringPosition(1, 0, size * m_hline_spacing);
    text->endEditText();
}
