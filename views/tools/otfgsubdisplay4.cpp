/*
 * Steps through the substitutions of one GSUB lookup and draws the chosen one. setLookup flattens
 * the lookup's subtables into one list of subtable and element pairs, sizes the scroll bar to it
 * and selects an entry. Each move of the bar goes through setCurrentSubstitution, which refills
 * the two glyph lists, then the subtitle, then the text view. The text view draws from those two
 * lists, so a change of size redraws without reading the substitution again.
 */
#include "otfgsubdisplay4.h"

#include "qzynffcharacter.h"
#include "qzynffitemtext.h"
#include "qzynffnode.h"
#include "qzynffotf.h"
#include "qzynffotfmainnode.h"
#include "qzynfftextview.h"
#include "qzynsettings.h"
#include "qzynsettingskeys.h"

OTFGSUBDisplay4::OTFGSUBDisplay4(QWidget *parent, Qt::WindowFlags flags) : OTFLookupDisplay(parent, flags)
{
    setupUi(this);
    // Restored before the spin box is connected, so setting the stored size does not yet run
    // updateTextView.
    settingsIO(QZYNSettings::Read);
    m_showFlags = QZYNffCharacter::LayoutShowFlags;
    m_inputColor = QColor(255, 0, 0, 192);
    m_outputColor = QColor(0, 128, 32, 192);
    m_currentSubstitution = -1;
    connect(m_text_scroll, SIGNAL(valueChanged(int)), this, SLOT(setCurrentSubstitution(int)));
    connect(m_ppem_spinbox, SIGNAL(valueChanged(int)), this, SLOT(updateTextView()));
}

OTFGSUBDisplay4::~OTFGSUBDisplay4() = default;

QZYNffTextView *OTFGSUBDisplay4::textView()
{
    return m_text_view;
}

void OTFGSUBDisplay4::settingsIO(QZYNSettings::IOMode mode)
{
    ppemSettingsIO(mode, "layout/substitution/ppem", m_ppem_spinbox);
    OTFLookupDisplay::settingsIO(mode);
}

bool OTFGSUBDisplay4::isLookupSupported()
{
    // The upper bound has to match the rows table in updateInputOutputLists, which has one row for
    // each of the types 1 to 4.
    return m_layout_table == 2 && m_lookup_type >= 1 && m_lookup_type <= 4;
}

void OTFGSUBDisplay4::setLookup(QZYNffNode *lookupList)
{
    OTFLookupDisplay::setLookup(lookupList);
    m_title_label->setText(lookupLabelText());
    updateSubIndexList();
    initSlider(m_text_scroll, int(m_subIndexList.size()));
    // Called directly because a slider that keeps its value emits no valueChanged.
    // updateSubIndexList has reset the current entry to -1, so entry 0 of the new lookup is not
    // mistaken for entry 0 of the old one and skipped.
    setCurrentSubstitution(m_text_scroll->value());
    setVisible(m_subtable_xnode.listNode() != nullptr);
}

// Two subtables with 2 and 3 substitutions give (0,0), (0,1), (1,0), (1,1), (1,2), so scroll
// position 3 means element 1 of subtable 1. A subtable that does not load or has no such list adds
// no entry, but the later ones keep their own numbers.
void OTFGSUBDisplay4::updateSubIndexList()
{
    m_subIndexList.clear();
    const QByteArray data = subtableDataName();
    for (unsigned i = 0;; ++i) {
        QZYNffList *subtables = m_subtable_xnode.listNode();
        if (!subtables || i >= subtables->count())
            break;
        QZYNffList *list = subtables->load(i) ? qobject_cast<QZYNffList *>(subtables->findNode(data.constData(), 3))
                                              : nullptr;
        const unsigned count = list ? list->count() : 0;
        for (unsigned e = 0; e < count; ++e)
            m_subIndexList.push_back({i, e});
    }
    m_currentSubstitution = -1;
}

void OTFGSUBDisplay4::setCurrentSubstitution(int isubst)
{
    if (isubst == m_currentSubstitution)
        return;
    // A position outside the list, such as 0 for an empty one, becomes -1, the value for "no
    // entry" that the update methods test before they index m_subIndexList.
    m_currentSubstitution = isubst >= 0 && size_t(isubst) < m_subIndexList.size() ? isubst : -1;
    updateInputOutputLists();
    updateSubTitle();
    updateTextView();
}

void OTFGSUBDisplay4::updateInputOutputLists()
{
    m_inputGIDList.clear();
    m_outputGIDList.clear();
    if (m_currentSubstitution < 0)
        return;
    const SubIndex &entry = m_subIndexList[size_t(m_currentSubstitution)];
    QZYNffXNode substitution;
    if (QZYNffList *subtables = m_subtable_xnode.loadList(entry.subtable))
        substitution.wrapNode(subtables->findNode(subtableDataName().constData(), 3));
    struct Rows
    {
        const char *input;
        const char *output;
    };
    // Indexed by lookup type minus one: type 4 takes the last row, reading the input from
    // "Component" and the output from "LigGlyph".
    static const Rows rows[] = {{"GID", "SUB"}, {"GID", "Sequence"}, {"GID", "Alternate"}, {"Component", "LigGlyph"}};
    if (m_lookup_type < 1 || m_lookup_type > 4)
        return;
    const Rows &r = rows[m_lookup_type - 1];
    // The element is loaded right before each read: the list is shared.
    QZYNffList *list = substitution.loadList(entry.element);
    fillIndexList(m_inputGIDList, list ? list->findNode(r.input, 3) : nullptr, "GID", false);
    list = substitution.loadList(entry.element);
    fillIndexList(m_outputGIDList, list ? list->findNode(r.output, 3) : nullptr, "GID", false);
}

void OTFGSUBDisplay4::updateSubTitle()
{
    if (m_currentSubstitution < 0) {
        m_subtitle_label->setText(tr("Substitution information not available."));
        return;
    }
    const SubIndex &entry = m_subIndexList[size_t(m_currentSubstitution)];
    QZYNffList *element = nullptr;
    if (QZYNffList *subtables = m_subtable_xnode.loadList(entry.subtable))
        if (QZYNffList *list = qobject_cast<QZYNffList *>(subtables->findNode(subtableDataName().constData(), 3)))
            element = list->load(entry.element) ? list : nullptr;
    m_subtitle_label->setText(QStringLiteral("(%1,%2) ").arg(entry.subtable).arg(entry.element) +
                              nodeComment(element));
}

void OTFGSUBDisplay4::updateTextView()
{
    QZYNffItemText *text = m_text_view->itemText();
    if (!text)
        return;
    text->beginEditText();
    const bool vertical = direction() == QZYN::TopToBottom;
    // Exactly one of the bits 0x20 and 0x40 ends up set, whatever m_showFlags holds for them.
    const int flags = vertical ? (m_showFlags | 0x40) & ~0x20 : (m_showFlags | 0x20) & ~0x40;
    const double size = m_ppem_spinbox->value();
    QZYNffFile *file = m_xnode.owner();
    const unsigned fontIndex = QZYNffOTF::fontindex(m_xnode.node());
    // Both lengths are set before the loop writes: going from an entry with three input glyphs to
    // one with a single glyph must not leave the other two in the row.
    text->setLength(QZYNffItemText::Index(0), unsigned(m_inputGIDList.size()));
    text->setLength(QZYNffItemText::Index(1), unsigned(m_outputGIDList.size()));
    const std::vector<unsigned> *lists[] = {&m_inputGIDList, &m_outputGIDList};
    const QColor *colors[] = {&m_inputColor, &m_outputColor};
    for (int line = 0; line < 2; ++line)
        for (size_t k = 0; k < lists[line]->size(); ++k) {
            const QZYNffItemText::Index i(line, int(k));
            text->beginEditGlyph(i);
            text->editGlyph(i, file, fontIndex, (*lists[line])[k], size, size, 0, 0, 0, 0, flags, *colors[line], 0);
            text->endEditGlyph(i);
        }
    text->setStringPosition(0, 0, 0);
    // The distance grows with the glyph size: at size 40 and a spacing of 1.5 the output starts 60
    // from the input, along the first coordinate for vertical text and the second otherwise.
    if (vertical)
        text->setStringPosition(1, size * m_vline_spacing, 0);
    else
        text->setStringPosition(1, 0, size * m_hline_spacing);
    text->endEditText();
}
