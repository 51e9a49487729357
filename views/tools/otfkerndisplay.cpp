/*
 * Shows the pairs of one 'kern' subtable and draws the selected pair with and without its kerning.
 * Control runs down a chain: setOTF picks the file, setFontIndex the font and its subtable list,
 * setSubtableIndex the pair list for the table widget, and a selection there leads to
 * updateTextView. Each step relies on the handle set by the one before, so a change higher up has
 * to run through the steps below it.
 */
#include "otfkerndisplay.h"

#include "qzynffitemtext.h"
#include "qzynffotf.h"
#include "qzynffvalue.h"
#include "qzynffselection.h"
#include "qzynfftextview.h"
#include "qzynffwidget.h"
#include "qzynsettings.h"
#include "qzynsettingskeys.h"

OTFKernDisplay::OTFKernDisplay(QWidget *parent, Qt::WindowFlags flags)
    : OTFDisplay(parent, flags)
{
    setupUi(this);
    settingsIO(QZYNSettings::Read);
    m_showFlags = QZYNffCharacter::LayoutShowFlags;
    // Runs before the connections below, so filling the empty display does not set off the slots
    // through signals.
    setOTF(nullptr, 0);
    connect(m_ttc_combo, SIGNAL(activated(int)), this, SLOT(setFontIndex(int)));
    connect(m_subtable_combo, SIGNAL(activated(int)), this, SLOT(setSubtableIndex(int)));
    connect(m_table_widget, SIGNAL(selectionChanged()), this, SLOT(updateTextView()));
    connect(m_ppem_spinbox, SIGNAL(valueChanged(int)), this, SLOT(updateTextView()));
    // The connections belong to the member object itself; setFontIndex assigns a new position to
    // m_subtables and they stay in force. When the handle reports that its owner is gone, the
    // window closes.
    connect(&m_subtables, SIGNAL(formatChanged()), this, SLOT(watchFormat()));
    connect(&m_subtables, SIGNAL(droppedOwner()), this, SLOT(close()));
}

OTFKernDisplay::~OTFKernDisplay() = default;

QZYN::WritingDirection OTFKernDisplay::direction()
{
    QZYNffItemText *text = m_text_view->itemText();
    return text ? QZYN::WritingDirection(text->direction) : QZYN::WritingDirection(0);
}

void OTFKernDisplay::setDirection(QZYN::WritingDirection d)
{
    if (QZYNffItemText *text = m_text_view->itemText())
        text->direction = int(d);
    updateTextView();
    // Sends the direction read back from the text item, not the argument: without a text item the
    // signal carries the value 0 that direction() falls back to.
    emit directionChanged(direction());
}

void OTFKernDisplay::settingsIO(QZYNSettings::IOMode mode)
{
    using QZYNSettingsKeys::displayKey;
    int ppem = m_ppem_spinbox->value();
    uSet.numberIO(displayKey("kern/ppem"), ppem, mode, m_ppem_spinbox->minimum(), m_ppem_spinbox->maximum());
    if (mode == QZYNSettings::Read)
        m_ppem_spinbox->setValue(ppem);
    uSet.windowGeometry(displayKey("kern/geometry"), *this, mode);
    uSet.splitterSizes(displayKey("kern/splitter"), *m_splitter, mode);
}

void OTFKernDisplay::setOTF(QZYNffOTF *otf, uint fontindex)
{
    initFontCollectionCombo(m_ttc_combo, m_ttc_group, otf, fontindex);
    // After an earlier call m_xnode stands at a font inside the file, not at its root, so the path
    // is compared as well as the owner.
    if (m_xnode.owner() != otf || QByteArray(m_xnode.path()) != "")
        m_xnode.moveOP(otf, "");
    setFontIndex(int(fontindex));
}

void OTFKernDisplay::setFontIndex(int fontindex)
{
    // The font is looked up from the file, whatever font the handle shows now.
    QZYNffXNode file;
    file.moveOP(m_xnode.owner(), "");
    // Replaces the handle whose owner was read just above; a negative index selects font 0.
    m_xnode = QZYNffOTF::OTFMainXNode(file, unsigned(fontindex < 0 ? 0 : fontindex));
    m_subtables = m_xnode.movedIP(NoIndex, "kern/List");
    // A 'kern' table that did not convert shows no pairs; the title says why.
    updateDisplayTitle(tr("'kern' Table Viewer"), file.owner());
    const QString note = tableFailureText(m_subtables);
    // The note is appended to the title as it stands, so this has to follow updateDisplayTitle.
    if (!note.isEmpty())
        setWindowTitle(QWidget::windowTitle() + " - " + note);
    // The combo box is rebuilt first because its current index is the input of the next call. With
    // no subtables the index is -1, which setSubtableIndex turns into NoIndex.
    updateSubtableCombo();
    setSubtableIndex(m_subtable_combo->currentIndex());
}

void OTFKernDisplay::updateSubtableCombo()
{
    // The earlier blocking state is kept and put back at the end, so a caller that had already
    // blocked the signals does not find them enabled.
    const bool blocked = m_subtable_combo->blockSignals(true);
    m_subtable_combo->clear();
    const int n = m_subtables.node() ? m_subtables.listCount() : 0;
    for (int i = 0; i < n; ++i)
        m_subtable_combo->addItem(tr("Subtable %1").arg(i));
    if (n > 0)
        m_subtable_combo->setCurrentIndex(0);
    m_subtable_combo->setEnabled(n > 1);
    m_subtable_combo->blockSignals(blocked);
}

void OTFKernDisplay::setSubtableIndex(int i)
{
    const QZYNffXNode pairs = m_subtables.movedIP(i < 0 ? NoIndex : unsigned(i), "KerningPairs");
    if (pairs != m_pairs)
        m_pairs = pairs;
    m_table_widget->setXNode(m_pairs, 0, 0, 0, 0);
    // Nothing is drawn directly here: updateTextView is connected to the table's selectionChanged.
    m_table_widget->setSelection(m_table_widget->xnode.path().constData(), 0, 0);
}

void OTFKernDisplay::watchFormat()
{
    updateTextView();
}

void OTFKernDisplay::updateTextView()
{
    QZYNffItemText *text = m_text_view->itemText();
    if (!text)
        return;
    QZYNffFile *file = m_pairs.owner();
    const unsigned font = QZYNffOTF::fontindex(m_xnode.validate());
    const double size = m_ppem_spinbox->value();
    unsigned left = NoIndex, right = NoIndex;
    int value = 0;
    const QZYNffSelection &s = m_table_widget->topSelection();
    // Only a selection of exactly one row names a pair. For an empty selection, several ranges or
    // a range such as rows 2 to 4, both glyphs stay NoIndex and the value stays 0.
    if (!s.path.isEmpty() && s.ranges.count() == 1 && s.ranges.at(0).first == s.ranges.at(0).last) {
        const unsigned k = unsigned(s.ranges.at(0).first);
        auto field = [&](const char *name) {
            QZYNffXNode h = m_pairs.movedIP(k, name);
            bool ok = false;
            // A field that is missing or not an integer counts as 0.
            const int v = QZYNff::isValueINumber(qobject_cast<QZYNffValue *>(h.validate())) ? h.inumber(&ok) : 0;
            return ok ? v : 0;
        };
        left = unsigned(field("left"));
        right = unsigned(field("right"));
        value = field("value");
    }
    struct Item
    {
        int line, glyph;
        unsigned gid;
        int advance;
        bool box;
        QColor colour;
        int z;
    } items[] = {{0, 0, left, 0, true, QColor(192, 192, 192, 180), 0},
                 {0, 1, right, 0, false, QColor(192, 192, 192, 180), 0},
                 {1, 0, left, value, false, QColor(0, 0, 0, 180), 1},
                 {1, 1, right, 0, true, QColor(0, 0, 0, 180), 1}};
    for (const Item &it : items) {
        const QZYNffItemText::Index index(it.line, it.glyph, -1);
        if (!text->beginEditGlyph(index))
            continue;
        const int boxInfo = QZYNffCharacter::ShowAdvanceBox | QZYNffCharacter::ShowInfo;
        const int flags = it.box ? (m_showFlags | boxInfo) : (m_showFlags & ~boxInfo);
        text->editGlyph(index, file, font, it.gid, size, size, 0, 0, it.advance, 0, flags, it.colour, it.z);
        text->endEditGlyph(index);
    }
}
