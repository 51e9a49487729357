/*
 * Shows the records of a cursive attachment lookup one at a time: the chosen record's glyph with a
 * possible neighbour on each side, joined exit anchor to entry anchor while the apply box is
 * checked. setLookup finds the record list, sorts its records into the two neighbour combos, sets
 * up the scroll bar and calls setCursiveAttachment, which refreshes anchor handles, edits and
 * title before drawing. m_current is the shared record index, -1 for none. Size, apply and
 * neighbour changes keep the record and go straight to updateTextView, which rereads the widgets.
 */
#include "otfgposdisplay5.h"

#include "qzynapplication.h"
#include "qzynffcharacteritem.h"
#include "qzynfffont.h"
#include "qzynffnode.h"
#include "qzynffotf.h"
#include "qzynffotfmainnode.h"
#include "qzynfftextview.h"
#include "qzynffxlineedit.h"
#include "qzynsettings.h"
#include "qzynsettingskeys.h"

OTFGPOSDisplay5::OTFGPOSDisplay5(QWidget *parent, Qt::WindowFlags flags) : OTFLookupDisplay(parent, flags)
{
    setupUi(this);
    // Runs after setupUi, because it needs the spin box, and before the connections, so restoring
    // the size starts no redraw.
    settingsIO(QZYNSettings::Read);
    m_showflags = 0xA50001;
    m_record_color = QColor(0, 0, 0, 192);
    m_applied_color = QColor(0, 128, 32, 192);
    m_plain_color = QColor(255, 0, 0, 192);
    m_current = -1;
    connect(m_scrollBar, SIGNAL(valueChanged(int)), this, SLOT(setCursiveAttachment(int)));
    connect(m_ppem_spin, SIGNAL(valueChanged(int)), this, SLOT(selectPpem(int)));
    connect(m_apply_checkbox, SIGNAL(toggled(bool)), this, SLOT(selectApply(bool)));
    connect(m_previous_combo, SIGNAL(activated(int)), this, SLOT(selectPreviousGlyph(int)));
    // highlighted fires while the popup is browsed, so the line previews a neighbour before it is
    // picked.
    connect(m_previous_combo, SIGNAL(highlighted(int)), this, SLOT(selectPreviousGlyph(int)));
    connect(m_next_combo, SIGNAL(activated(int)), this, SLOT(selectNextGlyph(int)));
    connect(m_next_combo, SIGNAL(highlighted(int)), this, SLOT(selectNextGlyph(int)));
}

OTFGPOSDisplay5::~OTFGPOSDisplay5() = default;

QZYNffTextView *OTFGPOSDisplay5::textView()
{
    return m_text_view;
}

void OTFGPOSDisplay5::settingsIO(QZYNSettings::IOMode mode)
{
    ppemSettingsIO(mode, "layout/cursattach/ppem", m_ppem_spin);
    OTFLookupDisplay::settingsIO(mode);
}

bool OTFGPOSDisplay5::isLookupSupported()
{
    return m_layout_table == 1 && m_lookup_type == 3;
}

void OTFGPOSDisplay5::setLookup(QZYNffNode *lookupList)
{
    OTFLookupDisplay::setLookup(lookupList);
    // The combos and the slider are filled from the record list, so its handle must be current
    // first, and the combos must be ready before setCursiveAttachment draws.
    updateCursiveAttachmentXNode();
    updateContextInfo();
    initSlider(m_scrollBar, m_cursive_xnode.listNode() ? m_cursive_xnode.listCount() : 0);
    // Also a record index that stays -1 rebuilds handles, edits and line.
    m_current = -2;
    setCursiveAttachment(m_scrollBar->value());
    if (m_subtable_xnode.listCount() > 1)
        QZYNApplication::uWarning(tr("[WARNING] More than 1 subtables per cursive attachment lookup not supported."),
                                  true);
}

void OTFGPOSDisplay5::updateCursiveAttachmentXNode()
{
    const QZYNffXNode target = m_subtable_xnode.movedIP(0, "Positioning");
    if (m_cursive_xnode.owner() != target.owner() || m_cursive_xnode.path() != target.path())
        m_cursive_xnode.copyXNode(target);
}

int OTFGPOSDisplay5::attachmentGid(unsigned record)
{
    bool ok = false;
    const int gid = m_cursive_xnode.listINumber(record, "GID", &ok);
    // Glyph 0 is a valid index, so a record without a readable GID is reported as -1.
    return ok ? gid : -1;
}

void OTFGPOSDisplay5::updateContextInfo()
{
    m_previous.clear();
    m_next.clear();
    GIDList previous, next;
    const int n = m_cursive_xnode.listNode() ? m_cursive_xnode.listCount() : 0;
    for (int i = 0; i < n; ++i) {
        QZYNffList *list = m_cursive_xnode.loadList(unsigned(i));
        bool ok = false;
        const int gid = list ? list->findINumber("GID", &ok, 3) : 0;
        if (!list || !ok)
            continue;
        // A glyph with an entry anchor can follow another, and one with an exit anchor can precede
        // another; a record with both goes into both lists. The lists hold record numbers: if
        // record 0 has only an exit, 1 has both and 2 only an entry, m_previous is {0, 1} and
        // m_next is {1, 2}, so row 1 of the next combo means record 2.
        if (list->findNode("EntryAnchor", 3)) {
            m_next.push_back(unsigned(i));
            next.push_back(unsigned(gid));
        }
        if (list->findNode("ExitAnchor", 3)) {
            m_previous.push_back(unsigned(i));
            previous.push_back(unsigned(gid));
        }
    }
    QZYNffOTFMainNode *font = QZYNffOTF::OTFMainNode(m_xnode.validate(), 0);
    const bool b1 = m_previous_combo->blockSignals(true);
    const bool b2 = m_next_combo->blockSignals(true);
    // Rows must keep the order of m_previous and m_next, since glyphInfoPrevious and glyphInfoNext
    // use the row number as an index into them.
    initGlyphCombo(m_previous_combo, previous, font, nullptr, false, true);
    initGlyphCombo(m_next_combo, next, font, nullptr, false, true);
    m_previous_combo->blockSignals(b1);
    m_next_combo->blockSignals(b2);
}

void OTFGPOSDisplay5::setCursiveAttachment(int iattach)
{
    if (iattach == m_current)
        return;
    const int n = m_cursive_xnode.listNode() ? m_cursive_xnode.listCount() : 0;
    // An index out of range becomes -1: with 3 records, 3 selects none. The handles are then
    // updated first, because the groups, edits and drawing below read them.
    m_current = iattach >= 0 && iattach < n ? iattach : -1;
    updateEntryExitXNodes();
    m_previous_group->setEnabled(m_entry_xnode.node() != nullptr);
    m_next_group->setEnabled(m_exit_xnode.node() != nullptr);
    updateEntryExitLineEdits();
    updateAttachmentGroupTitle();
    updateTextView();
}

void OTFGPOSDisplay5::updateEntryExitXNodes()
{
    if (m_current < 0) {
        m_entry_xnode.moveOP(nullptr, "");
        m_exit_xnode.moveOP(nullptr, "");
        return;
    }
    // A record may lack either anchor. Its handle then has no node, which disables the group and
    // keeps the neighbour on that side out of the line.
    m_entry_xnode.copyXNode(m_cursive_xnode.movedIP(unsigned(m_current), "EntryAnchor"));
    m_exit_xnode.copyXNode(m_cursive_xnode.movedIP(unsigned(m_current), "ExitAnchor"));
}

void OTFGPOSDisplay5::updateEntryExitLineEdits()
{
    struct Binding
    {
        QZYNffXLineEdit *edit;
        QZYNffXNode *anchor;
        const char *field;
    } bindings[] = {{m_xentry_edit, &m_entry_xnode, "XCoord"},
                    {m_yentry_edit, &m_entry_xnode, "YCoord"},
                    {m_xexit_edit, &m_exit_xnode, "XCoord"},
                    {m_yexit_edit, &m_exit_xnode, "YCoord"}};
    for (Binding &b : bindings) {
        QZYNffXNode h = *b.anchor + b.field;
        b.edit->mediator.plugNode(h);
        b.edit->mediator.resetPlugs();
    }
}

void OTFGPOSDisplay5::updateAttachmentGroupTitle()
{
    if (m_current < 0) {
        m_attachment_group->setTitle(tr("Positioning"));
        m_glyph_label->setText(QString());
        return;
    }
    m_attachment_group->setTitle(tr("Positioning#%1").arg(m_current));
    const int gid = attachmentGid(unsigned(m_current));
    QZYNffFont *font = QZYNffFont::fontInterface(m_xnode.owner());
    // Without a font or a readable glyph index the number replaces the name, so a missing GID
    // shows as -1.
    if (font && gid >= 0)
        m_glyph_label->setText(font->gid2name(unsigned(gid), QZYNffOTF::fontindex(m_xnode.validate())));
    else
        m_glyph_label->setText(QString::number(gid));
}

QZYNffCharacter::AnchorPoint OTFGPOSDisplay5::recordAnchor(unsigned record, const char *anchor, unsigned kind)
{
    QZYNffCharacter::AnchorPoint p;
    // The kind of anchor travels in classValue: 0 for entry, 1 for exit.
    p.classValue = int(kind);
    const QByteArray a(anchor);
    p.x = m_cursive_xnode.listINumber(record, (a + "/XCoord").constData());
    p.y = m_cursive_xnode.listINumber(record, (a + "/YCoord").constData());
    return p;
}

void OTFGPOSDisplay5::glyphInfoPrevious(int &gid, QZYNffCharacter::AnchorPoint &point)
{
    point = QZYNffCharacter::AnchorPoint();
    point.classValue = 1;
    gid = -1;
    const int k = m_previous_combo->currentIndex();
    // The previous glyph joins at the current record's entry anchor. Without one there is nothing
    // to attach to, and gid stays -1, which updateTextView takes as no glyph.
    if (!m_entry_xnode.node() || k < 0 || size_t(k) >= m_previous.size())
        return;
    const unsigned r = m_previous[size_t(k)];
    gid = attachmentGid(r);
    point = recordAnchor(r, "ExitAnchor", 1);
}

void OTFGPOSDisplay5::glyphInfoCurrent(int &gid, std::vector<QZYNffCharacter::AnchorPoint> &anchors)
{
    anchors.clear();
    gid = m_current < 0 ? -1 : attachmentGid(unsigned(m_current));
    if (m_current < 0)
        return;
    // Entry must go in before exit, since updateTextView takes the front as the entry and the back
    // as the exit. With a single anchor both are the same element.
    if (m_entry_xnode.node())
        anchors.push_back(recordAnchor(unsigned(m_current), "EntryAnchor", 0));
    if (m_exit_xnode.node())
        anchors.push_back(recordAnchor(unsigned(m_current), "ExitAnchor", 1));
}

void OTFGPOSDisplay5::glyphInfoNext(int &gid, QZYNffCharacter::AnchorPoint &point)
{
    point = QZYNffCharacter::AnchorPoint();
    gid = -1;
    const int k = m_next_combo->currentIndex();
    if (!m_exit_xnode.node() || k < 0 || size_t(k) >= m_next.size())
        return;
    const unsigned r = m_next[size_t(k)];
    gid = attachmentGid(r);
    point = recordAnchor(r, "EntryAnchor", 0);
}

void OTFGPOSDisplay5::setGlyphPosByEntryExit(const QZYNffItemText::Index &index, const QZYNffCharacter::AnchorPoint &a,
                                             const QZYNffCharacter::AnchorPoint &b)
{
    QZYNffItemText *text = m_text_view->itemText();
    const QZYNffItemText::Index before = index.previous();
    if (!text || before.line < 0 || before.glyph < 0 || index.glyph < 0)
        return;
    QZYNffCharacterItem *self = text->isValid(index) ? text->glyphAccess(index) : nullptr;
    QZYNffCharacterItem *prev = text->isValid(before) ? text->glyphAccess(before) : nullptr;
    if (!self || !prev)
        return;
    // Puts anchor a of this glyph on anchor b of the one before: if b maps to (50, -10) and a to
    // (5, -4), the position is (45, -6).
    self->setPos(prev->trans.map(b.x, b.y) - self->trans.map(a.x, a.y));
}

void OTFGPOSDisplay5::updateTextView()
{
    QZYNffItemText *text = m_text_view->itemText();
    if (!text || !text->beginEditText())
        return;
    QZYNffFile *file = m_xnode.owner();
    const unsigned fontIndex = QZYNffOTF::fontindex(m_xnode.validate());
    const double size = m_ppem_spin->value();
    const bool apply = m_apply_checkbox->isChecked();
    const QColor &neighbour = apply ? m_applied_color : m_plain_color;
    // The 0xE0 bits are cleared before the direction's own are set, so the two settings cannot
    // mix: 0xA50001 becomes 0xA500C1 for top to bottom and 0xA500A1 otherwise.
    const int flags = (m_showflags & ~0xE0) | (direction() == QZYN::TopToBottom ? 0xC0 : 0xA0);
    int p, c, n;
    QZYNffCharacter::AnchorPoint P, N;
    std::vector<QZYNffCharacter::AnchorPoint> A;
    glyphInfoPrevious(p, P);
    glyphInfoCurrent(c, A);
    glyphInfoNext(n, N);
    QZYNffItemText::Index i(0, 0);
    // The glyph index moves on only after a glyph was drawn, so an absent neighbour leaves no gap
    // and the current glyph may come first.
    if (p != -1 && text->beginEditGlyph(i)) {
        text->editGlyph(i, file, fontIndex, unsigned(p), size, size, 0, 0, 0, 0, flags, neighbour, 0);
        text->endEditGlyph(i);
        ++i.glyph;
    }
    if (c != -1 && text->beginEditGlyph(i)) {
        text->editGlyph(i, file, fontIndex, unsigned(c), size, size, 0, 0, 0, 0, flags, m_record_color, 0);
        if (QZYNffCharacterItem *item = text->glyphAccess(i))
            item->anchors = A;
        // When a previous glyph was drawn, the front is surely the entry anchor, because
        // glyphInfoPrevious demands one.
        if (apply && !A.empty())
            setGlyphPosByEntryExit(i, A.front(), P);
        text->endEditGlyph(i);
        ++i.glyph;
    }
    if (n != -1 && text->beginEditGlyph(i)) {
        text->editGlyph(i, file, fontIndex, unsigned(n), size, size, 0, 0, 0, 0, flags, neighbour, 0);
        if (apply && !A.empty())
            setGlyphPosByEntryExit(i, N, A.back());
        text->endEditGlyph(i);
        ++i.glyph;
    }
    // Cuts off glyphs left from a longer earlier line; previous and current without a next give
    // length 2.
    text->setLength(QZYNffItemText::Index(0), unsigned(i.glyph));
    text->endEditText();
}

void OTFGPOSDisplay5::selectPreviousGlyph(int iprevious)
{
    // On highlighted the combo still has its old current row, and glyphInfoPrevious reads that
    // row, so it is set here before drawing.
    if (m_previous_combo->currentIndex() != iprevious) {
        const bool b = m_previous_combo->blockSignals(true);
        m_previous_combo->setCurrentIndex(iprevious);
        m_previous_combo->blockSignals(b);
    }
    updateTextView();
}

void OTFGPOSDisplay5::selectNextGlyph(int inext)
{
    if (m_next_combo->currentIndex() != inext) {
        const bool b = m_next_combo->blockSignals(true);
        m_next_combo->setCurrentIndex(inext);
        m_next_combo->blockSignals(b);
    }
    updateTextView();
}

void OTFGPOSDisplay5::selectApply(bool)
{
    updateTextView();
}

void OTFGPOSDisplay5::selectPpem(int)
{
    updateTextView();
}

void OTFGPOSDisplay5::watchFormat()
{
    // Only the line is redrawn; the handles, the current record and the neighbour lists stay as
    // they are.
    updateTextView();
}
