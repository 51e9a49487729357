/*
 * Shows one glyph of an embedded bitmap strike and lets the user step through font, table pair,
 * size and glyph. The choices form a chain: the table pair decides the size table, the size
 * decides the strike node, and the scroll bar's position in that strike decides the glyph and its
 * metric fields. A change at one link refreshes it and the links after it through updateAll,
 * updateFromShowFlags, updateFromPixelSize or setStrikeIndex. File and font index are read from
 * the glyph widget, while m_sizeTable and m_strike hold the nodes in use and are wrapped again
 * whenever an earlier choice changes.
 */
#include "otfbitmapdisplay.h"

#include "otfbitmapfunction.h"
#include "qzyncharsettings.h"
#include "qzynffeblcnode.h"
#include "qzynffotf.h"
#include "qzynffotfmainnode.h"
#include "qzynsettings.h"
#include "qzynsettingskeys.h"

OTFBitmapDisplay::OTFBitmapDisplay(QWidget *parent, Qt::WindowFlags flags)
    : OTFDisplay(parent, flags)
{
    setupUi(this);
    // The form's size is the least; its columns must not be squeezed below theirs.
    setMinimumSize(minimumSize().expandedTo(layout()->minimumSize()));
    resize(size().expandedTo(minimumSize()));
    // The settings are read before the connections are made, so the restored values trigger no
    // slot. That is why zoom and outline are handed to the glyph widget explicitly below.
    settingsIO(QZYNSettings::Read);
    m_CharWidget->setZoomIndex(20);
    m_CharWidget->setShowOutline(true);
    m_CharWidget->setZoomIndex(m_zoom_spinbox->value());
    m_CharWidget->setShowOutline(m_outline_checkbox->isChecked());
    QZYNCharSettings s = m_CharWidget->settings;
    // The grid flag is added to the flags already set, so the other guide lines keep their state.
    s.setGuideflags(s.guideflags() | QZYNffCharacter::GuideLineShowGrid);
    m_CharWidget->changeSettings(s);
    connect(m_ttc_combo, SIGNAL(activated(int)), this, SLOT(setFontIndex(int)));
    connect(m_ebdtbdat_combo, SIGNAL(activated(int)), this, SLOT(setEbdtBdatIndex()));
    connect(m_size_combo, SIGNAL(activated(int)), this, SLOT(setSizeIndex()));
    connect(m_strike_scroll, SIGNAL(valueChanged(int)), this, SLOT(setStrikeIndex()));
    connect(m_gid_spinbox, SIGNAL(valueChanged(int)), this, SLOT(setNextGID(int)));
    connect(m_zoom_spinbox, SIGNAL(valueChanged(int)), m_CharWidget, SLOT(setZoomIndex(int)));
    connect(m_outline_checkbox, SIGNAL(toggled(bool)), m_CharWidget, SLOT(setShowOutline(bool)));
}

OTFBitmapDisplay::~OTFBitmapDisplay() = default;

void OTFBitmapDisplay::settingsIO(QZYNSettings::IOMode mode)
{
    using QZYNSettingsKeys::displayKey;
    // The values start from the controls, so a write stores what is shown; for a read they are
    // copied back at the end.
    int zoom = m_zoom_spinbox->value();
    bool outline = m_outline_checkbox->isChecked();
    uSet.numberIO(displayKey("bitmap/zoom"), zoom, mode, m_zoom_spinbox->minimum(), m_zoom_spinbox->maximum());
    uSet.io(displayKey("bitmap/outline"), outline, mode);
    uSet.windowGeometry(displayKey("bitmap/geometry"), *this, mode);
    if (mode != QZYNSettings::Read)
        return;
    m_zoom_spinbox->setValue(zoom);
    m_outline_checkbox->setChecked(outline);
}

// ---------------------------------------------------------------- queries

QZYNffFile *OTFBitmapDisplay::filenode() const
{
    return m_CharWidget->fileNode.owner();
}

unsigned OTFBitmapDisplay::fontindex() const
{
    return m_CharWidget->fontIndex;
}

int OTFBitmapDisplay::strikeindex() const
{
    return m_strike_scroll->value();
}

// The result names the table pair in use: with two entries in the combo, index 0 gives 5 and index
// 1 gives 3; a single entry gives 1 and an empty combo 0.
int OTFBitmapDisplay::ebflags() const
{
    if (m_ebdtbdat_combo->count() == 2)
        return m_ebdtbdat_combo->currentIndex() == 1 ? 3 : 5;
    return m_ebdtbdat_combo->count() == 1 ? 1 : 0;
}

// Returns -1 for an index outside the strike as well as for an entry without a readable id, so
// callers may pass count - 1 for an empty strike.
int OTFBitmapDisplay::strikeGID(int index)
{
    bool ok = false;
    const int g = index >= 0 && index < m_strike.listCount() ? m_strike.listINumber(unsigned(index), "GID", &ok) : -1;
    return ok ? g : -1;
}

int OTFBitmapDisplay::GID()
{
    return strikeGID(strikeindex());
}

QString OTFBitmapDisplay::glyphname()
{
    QString name;
    const int g = GID();
    if (QZYNffOTFMainNode *font = QZYNffOTF::OTFMainNode(filenode(), fontindex()))
        if (g >= 0)
            font->printGlyphName(name, unsigned(g), false);
    return name;
}

// For strike path P, position 3 and the name width the result is P#3/metrics/width. It depends on
// the scroll position and goes stale when that moves.
QByteArray OTFBitmapDisplay::metricspath(const char *name)
{
    return QString("%1#%2/metrics/%3")
        .arg(QString::fromLatin1(m_strike.path().constData()))
        .arg(strikeindex())
        .arg(QString::fromLatin1(name))
        .toLatin1();
}

// Walks from the current position towards the id, which relies on ascending ids in the strike.
// With ids 3, 7 and 12, asking for 4 while at 3 stops at 7, and asking for 6 while at 7 stops at
// 3, so a step of the spin box jumps over gaps in either direction. An unreadable entry on the way
// gives -1.
int OTFBitmapDisplay::findStrikeIndexByGID(int gid)
{
    int i = strikeindex();
    int g = GID();
    const int count = m_strike.listCount();
    if (count <= 0 || g == -1 || gid == -1 || gid == g)
        return i;
    if (g < gid) {
        while (g < gid && i < count - 1)
            if ((g = strikeGID(++i)) == -1)
                return -1;
    } else {
        while (gid < g && i > 0)
            if ((g = strikeGID(--i)) == -1)
                return -1;
    }
    return i;
}

// ---------------------------------------------------------------- update steps

void OTFBitmapDisplay::updateEBDTbdatCombo()
{
    initEBDTbdatCombo(m_ebdtbdat_combo, m_ebdtbdat_label, qobject_cast<QZYNffOTF *>(filenode()), fontindex());
}

void OTFBitmapDisplay::updateCharWidgetShowFlags()
{
    // The two bits of 0x3000000 are cleared together and one is set again, so exactly one of them
    // is on: 0x2000000 for table choice 5, 0x1000000 for the others.
    const int flags = m_CharWidget->settings.showflags() & ~0x3000000;
    m_CharWidget->changeShowFlags(flags | (ebflags() == 5 ? 0x2000000 : 0x1000000));
    m_CharWidget->update();
}

void OTFBitmapDisplay::updateSizeTableNode()
{
    // Without a font or location table the target stays null, and wrapping null releases the table
    // bound before.
    QZYNffNode *target = nullptr;
    if (QZYNffOTFMainNode *font = QZYNffOTF::OTFMainNode(filenode(), fontindex()))
        if (QZYNffEBLCNode *location = font->getBitmapLocationNode(ebflags()))
            target = location->findNode("bitmapSizeTable", 3);
    m_sizeTable.wrapNode(target);
}

void OTFBitmapDisplay::updateSizeCombo()
{
    initEBDTSizeCombo(m_size_combo, m_size_label, qobject_cast<QZYNffOTF *>(filenode()), fontindex(), ebflags());
}

void OTFBitmapDisplay::updateCharWidgetPixelSize()
{
    const int i = m_size_combo->currentIndex();
    // Without a readable size entry the widget keeps its former pixel size. The entry is loaded
    // before its values are read.
    if (i < 0 || i >= m_sizeTable.listCount() || !m_sizeTable.loadList(unsigned(i)))
        return;
    bool okX = false, okY = false;
    const int x = m_sizeTable.listINumber(unsigned(i), "ppemX", &okX);
    const int y = m_sizeTable.listINumber(unsigned(i), "ppemY", &okY);
    if (!okX || !okY)
        return;
    if (m_CharWidget->makeSupplementaryData(false)) {
        grid_data grid = {2, 0, 0, x, y, 1, 0};
        m_CharWidget->supData->guideLines.setGridData(grid);
    }
    m_CharWidget->setPixelSize(x, y);
    m_CharWidget->update();
}

void OTFBitmapDisplay::updateStrikeNode()
{
    QZYNffNode *target = nullptr;
    const int i = m_size_combo->currentIndex();
    if (i >= 0 && i < m_sizeTable.listCount())
        if (QZYNffList *size = m_sizeTable.loadList(unsigned(i)))
            target = size->findNode("strike", 3);
    m_strike.wrapNode(target);
}

void OTFBitmapDisplay::updateScroll()
{
    const int count = m_strike.listCount();
    // Lowering the maximum can clamp the position and so run setStrikeIndex at once.
    // updateFromPixelSize calls it again at the end, for the case where the position stayed the
    // same but the strike did not.
    m_strike_scroll->setMaximum(count > 1 ? count - 1 : 0);
    m_strike_scroll->setVisible(count > 1);
}

void OTFBitmapDisplay::updateGIDSpinBoxRange()
{
    const int count = m_strike.listCount();
    // An empty strike gives -1 at both ends, which becomes the range 0 to 0. The box is disabled
    // then, and also for a strike with one glyph.
    const int first = std::max(strikeGID(0), 0), last = std::max(strikeGID(count - 1), 0);
    m_gid_spinbox->setRange(first, last);
    m_gid_spinbox->setEnabled(first < last);
}

void OTFBitmapDisplay::updateCharWidgetGID()
{
    const int g = GID();
    m_CharWidget->setCharInfo(g < 0 ? QZYNffCharacter::NoGlyph : unsigned(g));
    // The glyph model labels the glyph with its id, then the name.
    m_CharWidget->changeGlyphName(glyphname());
    m_CharWidget->update();
}

void OTFBitmapDisplay::updateGIDSpinBoxValue()
{
    // The valueChanged signal this may send ends in setNextGID, which finds the current position
    // and stops there. An id of -1 is clamped to the range.
    m_gid_spinbox->setValue(GID());
}

void OTFBitmapDisplay::plugInGlyphInfoControls()
{
    // The old bindings go first because their paths name the previous position. The order of the
    // edits has to match OTFBitmapFunction::MetricNames, since both are indexed together.
    unplugNplay(this);
    QLineEdit *edits[8] = {m_width_edit,       m_height_edit,       m_horiBearingX_edit, m_horiBearingY_edit,
                           m_horiAdvance_edit, m_vertBearingX_edit, m_vertBearingY_edit, m_vertAdvance_edit};
    for (int i = 0; i < 8; ++i)
        plugNplayValue(this, filenode(), metricspath(OTFBitmapFunction::MetricNames[i]).constData(), edits[i]);
}

void OTFBitmapDisplay::updateAll()
{
    updateEBDTbdatCombo();
    updateFromShowFlags();
}

// The order matters: the size table depends on the table pair, the size combo on both, and the
// strike on the selected size.
void OTFBitmapDisplay::updateFromShowFlags()
{
    updateCharWidgetShowFlags();
    updateSizeTableNode();
    updateSizeCombo();
    updateFromPixelSize();
}

void OTFBitmapDisplay::updateFromPixelSize()
{
    updateCharWidgetPixelSize();
    updateStrikeNode();
    updateScroll();
    updateGIDSpinBoxRange();
    setStrikeIndex();
}

// ---------------------------------------------------------------- slots

void OTFBitmapDisplay::setOTF(QZYNffOTF *otf, uint fontIndex)
{
    updateDisplayTitle(tr("Bitmap Viewer"), otf);
    initFontCollectionCombo(m_ttc_combo, m_ttc_groupbox, otf, fontIndex);
    // The widget must have the new file before updateAll, because filenode and fontindex read it
    // from there.
    m_CharWidget->setFontInfo(otf, fontIndex);
    updateAll();
    if (otf) {
        disconnect(otf, nullptr, this, nullptr);
        // With every connection from the file gone, the window still has to
        // let go of it when it goes.
        connect(otf, SIGNAL(destroyed()), this, SLOT(forgetFile()));
    }
}

// Runs from the file's destroyed signal, when the file can no longer be queried. Bindings and node
// handles are released first, then the widget's reference, and finally the controls are emptied.
void OTFBitmapDisplay::forgetFile()
{
    unplugNplay(this);
    m_strike.wrapNode(nullptr);
    m_sizeTable.wrapNode(nullptr);
    m_CharWidget->forgetFileNode();
    m_CharWidget->setCharInfo(QZYNffCharacter::NoGlyph);
    for (QComboBox *c : {m_ttc_combo, m_ebdtbdat_combo, m_size_combo}) {
        const bool blocked = c->blockSignals(true);
        c->clear();
        c->setEnabled(false);
        c->blockSignals(blocked);
    }
    // Signals are blocked because a clamped position would run setStrikeIndex, which would bind
    // the metric fields again.
    const bool blocked = m_strike_scroll->blockSignals(true);
    m_strike_scroll->setMaximum(0);
    m_strike_scroll->hide();
    m_strike_scroll->blockSignals(blocked);
    const bool spinBlocked = m_gid_spinbox->blockSignals(true);
    m_gid_spinbox->setRange(0, 0);
    m_gid_spinbox->setEnabled(false);
    m_gid_spinbox->blockSignals(spinBlocked);
}

void OTFBitmapDisplay::setFontIndex(int index)
{
    if (!filenode() || index < 0)
        return;
    m_CharWidget->setFontIndex(unsigned(index));
    updateAll();
}

void OTFBitmapDisplay::setEbdtBdatIndex()
{
    if (filenode())
        updateFromShowFlags();
}

void OTFBitmapDisplay::setSizeIndex()
{
    if (filenode())
        updateFromPixelSize();
}

void OTFBitmapDisplay::setStrikeIndex()
{
    updateCharWidgetGID();
    updateGIDSpinBoxValue();
    plugInGlyphInfoControls();
}

void OTFBitmapDisplay::setNextGID(int gid)
{
    const int p = findStrikeIndexByGID(gid);
    // Moving the scroll bar does the rest through setStrikeIndex, which also writes the id really
    // found back into the spin box.
    if (p != -1 && p != strikeindex())
        m_strike_scroll->setValue(p);
}
