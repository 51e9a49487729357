/*
 * Compares stored font values with statistics computed from the glyphs and offers the expected
 * value in each edit. One entry index ties together the node path, the statistic, the edit and the
 * GID label, while statValues and statGids are indexed by statistic. setOTF() binds the edits to
 * their nodes, checkStatistics() fetches the statistics through calculateStatistics() and marks
 * the edits, and uncheckEdits() ends the check with or without applying. The calculated flag
 * guards the cached arrays and is dropped on a new font, a format change or a change of
 * preferences.
 */
#include "otfcheckerstatistics.h"

#include <QApplication>
#include <QLabel>
#include <cstdlib>

#include "qzynapplication.h"
#include "qzynffotf.h"
#include "qzynffotfmainnode.h"
#include "qzynffuglnode.h"
#include "qzynffvalue.h"
#include "qzynffxlineedit.h"
#include "qzynvalidator.h"

// The order is shared with ttstatIndex and with the edit and label arrays of the constructor, and
// the fixed entry numbers 20 to 25, 29 and 30 count positions here. An entry inserted or moved in
// one place has to be changed in all of them.
const char *const OTFCheckerStatistics::statisticsEntries[EntryCount] = {
    "head/Struct/xMin",
    "head/Struct/yMin",
    "head/Struct/xMax",
    "head/Struct/yMax",
    "CFF /FontInfo/FontBBox.left",
    "CFF /FontInfo/FontBBox.bottom",
    "CFF /FontInfo/FontBBox.right",
    "CFF /FontInfo/FontBBox.top",
    "hhea/Struct/advanceWidthMax",
    "hhea/Struct/minLeftSideBearing",
    "hhea/Struct/minRightSideBearing",
    "hhea/Struct/xMaxExtent",
    "vhea/Struct/advanceHeightMax",
    "vhea/Struct/minTopSideBearing",
    "vhea/Struct/minBottomSideBearing",
    "vhea/Struct/yMaxExtent",
    "maxp/Struct/maxPoints",
    "maxp/Struct/maxContours",
    "maxp/Struct/maxCompositePoints",
    "maxp/Struct/maxCompositeContours",
    "maxp/Struct/maxZones",
    "maxp/Struct/maxTwilightPoints",
    "maxp/Struct/maxStorage",
    "maxp/Struct/maxFunctionDefs",
    "maxp/Struct/maxInstructionDefs",
    "maxp/Struct/maxStackElements",
    "maxp/Struct/maxSizeOfInstructions",
    "maxp/Struct/maxComponentElements",
    "maxp/Struct/maxComponentDepth",
    "OS2/Struct/usWinAscent",
    "OS2/Struct/usWinDescent",
};

// Several entries may share a statistic: TTSTAT_YMAX serves 'head' yMax, the top of the 'CFF ' box
// and usWinAscent, so all three are compared with one computed number.
const int OTFCheckerStatistics::ttstatIndex[EntryCount] = {
    TTSTAT_XMIN,
    TTSTAT_YMIN,
    TTSTAT_XMAX,
    TTSTAT_YMAX,
    TTSTAT_XMIN,
    TTSTAT_YMIN,
    TTSTAT_XMAX,
    TTSTAT_YMAX,
    TTSTAT_ADVANCE_WIDTH_MAX,
    TTSTAT_MIN_LSB,
    TTSTAT_MIN_RSB,
    TTSTAT_XMAX_EXTENT,
    TTSTAT_ADVANCE_HEIGHT_MAX,
    TTSTAT_MIN_TSB,
    TTSTAT_MIN_BSB,
    TTSTAT_YMAX_EXTENT,
    TTSTAT_MAX_POINTS,
    TTSTAT_MAX_CONTOURS,
    TTSTAT_MAX_COMPOSITE_POINTS,
    TTSTAT_MAX_COMPOSITE_CONTOURS,
    TTSTAT_MAX_ZONES,
    TTSTAT_MAX_TWILIGHT_POINTS,
    TTSTAT_MAX_STORAGE,
    TTSTAT_MAX_FUNCTION_DEFS,
    TTSTAT_MAX_INSTRUCTION_DEFS,
    TTSTAT_MAX_STACK_ELEMENTS,
    TTSTAT_MAX_INSTRUCTIONS,
    TTSTAT_MAX_COMPONENTS,
    TTSTAT_MAX_COMPONENT_RECURSION,
    TTSTAT_YMAX,
    TTSTAT_YMIN,
};

namespace {

// The entries of the win values, which expect the absolute value.
const int WinAscentEntry = 29;
// Entry 30 takes TTSTAT_YMIN, which is negative for glyphs reaching below the baseline, while the
// stored descent is a positive distance.
const int WinDescentEntry = 30;
// The 'maxp' maxima that only the font program knows: entries 20 to 25
// take the font's own values.
const int FirstStoredEntry = 20;
// Runs from maxZones at entry 20 to maxStackElements at entry 25; maxSizeOfInstructions at 26 is
// compared with the computed value again.
const int StoredEntryCount = 6;

// The tables the entries belong to and those the statistics are read from,
// named in the message when one did not convert from the font's bytes.
const char *const entryTables[] = {"head", "CFF ", "hhea", "vhea", "maxp", "OS2", "glyf", "hmtx", "vmtx"};

// Qt stacks override cursors, so each set needs its restore; the destructor does this on every way
// out of the scope.
struct WaitCursor {
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

} // namespace

OTFCheckerStatistics::OTFCheckerStatistics(QWidget *parent, Qt::WindowFlags flags) : OTFDisplay(parent, flags)
{
    setupUi(this);
    ttstatInit(statValues, statGids);
    // Both arrays follow the order of statisticsEntries; a swapped pair would bind an edit to the
    // wrong table field without any error.
    QZYNffXLineEdit *const e[EntryCount] = {
        m_head_xMin_edit,
        m_head_yMin_edit,
        m_head_xMax_edit,
        m_head_yMax_edit,
        m_cff_left_edit,
        m_cff_bottom_edit,
        m_cff_right_edit,
        m_cff_top_edit,
        m_hhea_advanceWidthMax_edit,
        m_hhea_minLeftSideBearing_edit,
        m_hhea_minRightSideBearing_edit,
        m_hhea_xMaxExtent_edit,
        m_vhea_advanceHeightMax_edit,
        m_vhea_minTopSideBearing_edit,
        m_vhea_minBottomSideBearing_edit,
        m_vhea_yMaxExtent_edit,
        m_maxp_maxPoints_edit,
        m_maxp_maxContours_edit,
        m_maxp_maxCompositePoints_edit,
        m_maxp_maxCompositeContours_edit,
        m_maxp_maxZones_edit,
        m_maxp_maxTwilightPoints_edit,
        m_maxp_maxStorage_edit,
        m_maxp_maxFunctionDefs_edit,
        m_maxp_maxInstructionDefs_edit,
        m_maxp_maxStackElements_edit,
        m_maxp_maxSizeOfInstructions_edit,
        m_maxp_maxComponentElements_edit,
        m_maxp_maxComponentDepth_edit,
        m_os2_usWinAscent_edit,
        m_os2_usWinDescent_edit,
    };
    QLabel *const g[EntryCount] = {
        m_head_xMin_gid,
        m_head_yMin_gid,
        m_head_xMax_gid,
        m_head_yMax_gid,
        m_cff_left_gid,
        m_cff_bottom_gid,
        m_cff_right_gid,
        m_cff_top_gid,
        m_hhea_advanceWidthMax_gid,
        m_hhea_minLeftSideBearing_gid,
        m_hhea_minRightSideBearing_gid,
        m_hhea_xMaxExtent_gid,
        m_vhea_advanceHeightMax_gid,
        m_vhea_minTopSideBearing_gid,
        m_vhea_minBottomSideBearing_gid,
        m_vhea_yMaxExtent_gid,
        m_maxp_maxPoints_gid,
        m_maxp_maxContours_gid,
        m_maxp_maxCompositePoints_gid,
        m_maxp_maxCompositeContours_gid,
        m_maxp_maxZones_gid,
        m_maxp_maxTwilightPoints_gid,
        m_maxp_maxStorage_gid,
        m_maxp_maxFunctionDefs_gid,
        m_maxp_maxInstructionDefs_gid,
        m_maxp_maxStackElements_gid,
        m_maxp_maxSizeOfInstructions_gid,
        m_maxp_maxComponentElements_gid,
        m_maxp_maxComponentDepth_gid,
        m_os2_usWinAscent_gid,
        m_os2_usWinDescent_gid,
    };
    for (int i = 0; i < EntryCount; ++i) {
        edits[i] = e[i];
        gidLabels[i] = g[i];
    }
    // GIDs as unsigned 16-bit decimals, -1 as "none".
    gidValidator = new QZYNValidator(this, 10, 17, 0);
    connect(m_check_button, SIGNAL(clicked(bool)), this, SLOT(checkStatistics()));
    connect(m_uncheck_button, SIGNAL(clicked(bool)), this, SLOT(uncheckStatistics()));
    connect(m_apply_button, SIGNAL(clicked(bool)), this, SLOT(applyStatistics()));
    connect(&m_xnode, SIGNAL(formatChanged()), this, SLOT(watchFormat()));
    // A change of preferences also drops the cached statistics, which are computed after
    // updatePrefs() has run on the node.
    if (QZYNApplication *app = QZYNApplication::instance())
        connect(app, SIGNAL(prefsChanged()), this, SLOT(watchFormat()));
    plugInNodes(true);
}

OTFCheckerStatistics::~OTFCheckerStatistics() = default;

void OTFCheckerStatistics::setOTF(QZYNffOTF *potf, uint fontindex)
{
    // Without this the next Check would compare the new font with the statistics of the old one.
    calculated = false;
    m_message_label->clear();
    for (QLabel *l : gidLabels)
        l->clear();
    m_xnode.wrapNode(QZYNffOTF::OTFMainNode(potf, fontindex));
    plugInNodes(true);
}

void OTFCheckerStatistics::setFontIndex(int fontindex)
{
    // Rebinds the page to another font of the same file; a negative index selects font 0.
    setOTF(qobject_cast<QZYNffOTF *>(m_xnode.owner()), uint(fontindex < 0 ? 0 : fontindex));
}

// Only marks the cache as stale. Edits and labels keep what they show, and the next Check computes
// anew.
void OTFCheckerStatistics::watchFormat()
{
    calculated = false;
}

void OTFCheckerStatistics::plugInNodes(bool plug)
{
    // Bound also without a font, so that every edit shows "none".
    for (int i = 0; i < EntryCount; ++i) {
        // An empty node is plugged when plug is false, which releases the edit from its former
        // value.
        QZYNffXNode h;
        if (plug)
            h = m_xnode.movedIP(NoIndex, statisticsEntries[i]);
        edits[i]->mediator.plugNode(h);
        edits[i]->mediator.resetPlugs();
    }
}

bool OTFCheckerStatistics::calculateStatistics()
{
    if (calculated)
        return true;
    {
        // The inner scope ends before the warning below, so the normal cursor is back when the
        // message appears.
        WaitCursor wait;
        QZYNffNode *node = m_xnode.validate();
        QZYNffUGLNode::updatePrefs(node, ZYNGlyphIndex::NoIndex);
        // The cast yields null when no font node is there; calculated then stays false and the
        // caller gets the warning.
        if (auto *font = qobject_cast<QZYNffOTFMainNode *>(node))
            calculated = font->statistics(statValues, statGids);
        if (calculated) {
            // The font program's own maxima cannot be computed from the
            // glyphs: the stored values stand, so they never differ.
            for (int i = FirstStoredEntry; i < FirstStoredEntry + StoredEntryCount; ++i) {
                // Writes the font's own number over the computed one: a stored maxStorage of 64 is
                // then expected to be 64. A value that is not an integer counts as 0, and a
                // missing node leaves the statistic as computed.
                QZYNffXNode h = m_xnode.movedIP(NoIndex, statisticsEntries[i]);
                auto *value = qobject_cast<QZYNffValue *>(h.validate());
                if (value)
                    statValues[ttstatIndex[i]] = QZYNff::isValueINumber(value) ? value->inumber() : 0;
            }
        }
    }
    if (!calculated)
        QZYNApplication::uWarning(tr("[ERROR] Calculation of font statistics failed."), true);
    return calculated;
}

// Marks each edit against its expected value and sums the results of checkValue() for the message.
// Nothing is written to the font here; that is left to applyStatistics().
void OTFCheckerStatistics::checkStatistics()
{
    if (!calculateStatistics())
        return;
    int count = 0;
    for (int i = 0; i < EntryCount; ++i) {
        const int s = ttstatIndex[i];
        int32_t v = statValues[s];
        // A yMin of -200 gives an expected usWinDescent of 200. Negating in unsigned arithmetic
        // avoids signed overflow for the smallest 32-bit number.
        if (i == WinAscentEntry || i == WinDescentEntry)
            v = v < 0 ? int32_t(0u - uint32_t(v)) : v;
        QZYNffValueMediator &m = edits[i]->mediator;
        const int32_t g = statGids[s];
        // Every glyph takes part in the extremes, so one without a GID was
        // set by no glyph (none could be read): it keeps its start value,
        // which is no value to propose.
        if (s >= TTSTAT_XMIN && g == -1)
            m.uncheck(false);
        else
            count += m.checkValue(m.validator().value(int(v)));
        // Values below -1 name a table in place of a glyph: -2 shows 'fpgm' and -3 shows 'prep'.
        // All others go through the validator, so -1 reads "none".
        if (g == -2)
            gidLabels[i]->setText(tr("'%1'").arg(QStringLiteral("fpgm")));
        else if (g == -3)
            gidLabels[i]->setText(tr("'%1'").arg(QStringLiteral("prep")));
        else
            gidLabels[i]->setText(gidValidator->value(int(g)));
    }
    QString text = checkerResultMessage(count);
    // A table that did not convert can leave entries unchecked, so each failure gets a line of its
    // own below the result.
    for (const char *tag : entryTables) {
        const QString failure = tableFailureText(m_xnode + tag);
        if (!failure.isEmpty())
            text += QLatin1Char('\n') + failure;
    }
    m_message_label->setText(text);
}

// Ends the check in every edit, passing on whether the proposed values are to be applied, and
// clears the message, which no longer fits.
void OTFCheckerStatistics::uncheckEdits(bool apply)
{
    for (QZYNffXLineEdit *e : edits)
        e->mediator.uncheck(apply);
    m_message_label->clear();
}

void OTFCheckerStatistics::uncheckStatistics()
{
    uncheckEdits(false);
}

void OTFCheckerStatistics::applyStatistics()
{
    uncheckEdits(true);
}
