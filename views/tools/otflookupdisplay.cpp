/*
 * Binds a display to one lookup and answers what derived displays ask about it. setLookup does the
 * binding: it works out the table from the node's path, then the index, then the type, and fills
 * the subtable handle once isLookupSupported agrees. The label and the node names are afterwards
 * computed from those members alone. Direction and drawing go through the virtual textView and
 * updateTextView, so a display without a view falls back to the direction kept by OTFDisplay.
 */
#include "otflookupdisplay.h"

#include <QSpinBox>

#include "qzynffitemtext.h"
#include "qzynffnode.h"
#include "qzynffotf.h"
#include "qzynffotfmainnode.h"
#include "qzynfftextview.h"
#include "qzynsettings.h"
#include "qzynsettingskeys.h"

OTFLookupDisplay::OTFLookupDisplay(QWidget *parent, Qt::WindowFlags flags) : OTFDisplay(parent, flags)
{
    // Signal and slot are matched by their text at run time, so renaming watchFormat would still
    // compile but break the connection.
    connect(&m_xnode, SIGNAL(formatChanged()), this, SLOT(watchFormat()));
}

OTFLookupDisplay::~OTFLookupDisplay() = default;

QZYNffTextView *OTFLookupDisplay::textView()
{
    return nullptr;
}

void OTFLookupDisplay::updateTextView()
{
}

QZYN::WritingDirection OTFLookupDisplay::direction()
{
    // Without a view the base class holds the direction; a view that has no item text counts as
    // direction 0.
    QZYNffTextView *view = textView();
    if (!view)
        return OTFDisplay::direction();
    QZYNffItemText *text = view->itemText();
    return QZYN::WritingDirection(text ? text->direction : 0);
}

void OTFLookupDisplay::setDirection(QZYN::WritingDirection wd)
{
    QZYNffTextView *view = textView();
    if (!view) {
        OTFDisplay::setDirection(wd);
        return;
    }
    QZYNffItemText *text = view->itemText();
    // Setting the direction the text already has ends here, with no redraw and no signal, so a
    // control wired to directionChanged can call back without looping.
    if (!text || int(wd) == text->direction)
        return;
    // The text takes the new value first, because directionChanged reports what direction() reads
    // back from it.
    text->direction = int(wd);
    updateTextView();
    emit directionChanged(direction());
}

void OTFLookupDisplay::ppemSettingsIO(QZYNSettings::IOMode mode, const char *name, QSpinBox *spin)
{
    const QString key = QZYNSettingsKeys::displayKey(QString::fromLatin1(name));
    // A value that is no whole number is left unread; the spin box keeps its range.
    int ppem = spin->value();
    // ppem starts as the spin box's value: that is what a write stores, and what a read puts back
    // when it finds nothing usable.
    uSet.numberIO(key, ppem, mode);
    if (mode == QZYNSettings::Read)
        spin->setValue(ppem);
}

void OTFLookupDisplay::setLookup(QZYNffNode *lookupList)
{
    // Everything about the previous lookup is cleared first, so any early failure below leaves
    // type 0, which isLookupSupported reports as unsupported.
    m_layout_table = 0;
    m_lookup_index = NoIndex;
    m_lookup_type = 0;
    m_subtable_xnode.wrapNode(nullptr);

    // The handle keeps its cached node while file and path stay the same.
    QZYNffOTFMainNode *font = lookupList ? QZYNffOTF::OTFMainNode(lookupList, 0) : nullptr;
    m_xnode.wrapNode(font);
    getHVLineSpacing(m_xnode.owner(), font ? QZYNffOTF::fontindex(font) : 0, m_hline_spacing, m_vline_spacing);

    if (lookupList) {
        const QByteArray path = *lookupList->nodepath();
        if (path.contains("GPOS/LookupList"))
            m_layout_table = 1;
        else if (path.contains("GSUB/LookupList"))
            m_layout_table = 2;
    }
    // The index is taken over when the node is a list whose loaded element lies within its count.
    // With 5 lookups, a loaded index of 4 is accepted and 5 leaves NoIndex, which also skips the
    // type.
    if (m_layout_table != 0) {
        QZYNffList *list = qobject_cast<QZYNffList *>(lookupList);
        if (list && list->loadedIndex() != NoIndex && list->loadedIndex() < list->count())
            m_lookup_index = list->loadedIndex();
    }
    if (m_lookup_index != NoIndex) {
        bool ok = false;
        const int type = lookupList->findINumber("LookupType", &ok, 3);
        m_lookup_type = ok ? type : 0;
    }
    // This virtual call must follow the type lookup, since the base version tests m_lookup_type. A
    // true result implies a non-null lookupList here, as the type stays 0 without one; an override
    // has to keep that.
    if (isLookupSupported()) {
        m_subtable_xnode.wrapNode(lookupList->findNode("SubTable", 3));
        m_lookup_xnode.wrapNode(lookupList);
    }
}

bool OTFLookupDisplay::isLookupSupported()
{
    return m_lookup_type != 0;
}

QString OTFLookupDisplay::lookupLabelText() const
{
    // Table 1 with index 4 and type 2 gives "(4) Pair Adjustment"; the same index and type in
    // table 2 gives "(4) Multiple Substitution".
    const QString index = QString::number(m_lookup_index);
    switch (m_layout_table) {
    case 1:
        switch (m_lookup_type) {
        case 1: return tr("(%1) Single Adjustment").arg(index);
        case 2: return tr("(%1) Pair Adjustment").arg(index);
        case 3: return tr("(%1) Cursive Attachment").arg(index);
        case 4: return tr("(%1) Mark to Base Attachment").arg(index);
        case 5: return tr("(%1) Mark to Ligature Attachment").arg(index);
        case 6: return tr("(%1) Mark to Mark Attachment").arg(index);
        case 7: return tr("(%1) Contextual Positioning").arg(index);
        case 8: return tr("(%1) Chaining Contextual Positioning").arg(index);
        default: return tr("(%1) Unknown GPOS Lookup Type %2").arg(index).arg(m_lookup_type);
        }
    case 2:
        switch (m_lookup_type) {
        case 1: return tr("(%1) Single Substitution").arg(index);
        case 2: return tr("(%1) Multiple Substitution").arg(index);
        case 3: return tr("(%1) Alternate Substitution").arg(index);
        case 4: return tr("(%1) Ligature Substitution").arg(index);
        case 5: return tr("(%1) Contextual Substitution").arg(index);
        case 6: return tr("(%1) Chaining Contextual Substitution").arg(index);
        default: return tr("(%1) Unknown GSUB Lookup Type %2").arg(index).arg(m_lookup_type);
        }
    default:
        return tr("Unknown OTF Layout Table");
    }
}

QByteArray OTFLookupDisplay::subtableFormatName() const
{
    return m_layout_table == 1 ? QByteArray("PosFormat") : m_layout_table == 2 ? QByteArray("SubstFormat") : QByteArray();
}

QByteArray OTFLookupDisplay::subtableDataName() const
{
    return m_layout_table == 1 ? QByteArray("Positioning")
                               : m_layout_table == 2 ? QByteArray("Substitution") : QByteArray();
}

int OTFLookupDisplay::subtableFormat(unsigned n)
{
    const QByteArray name = subtableFormatName();
    // Without a layout table there is no node name to ask for, so the format is 0.
    if (name.isEmpty())
        return 0;
    bool ok = false;
    const int format = m_subtable_xnode.listINumber(n, name.constData(), &ok);
    return ok ? format : 0;
}
