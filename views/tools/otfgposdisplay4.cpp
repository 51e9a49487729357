/*
 * Shows mark attachment lookups (types 4 to 6): a mark glyph is placed so that its anchor falls on
 * the anchor of the same class in a base, ligature component or second mark. setLookup points two
 * handles at the mark and base arrays of the first subtable, and updateGlyphSelection derives the
 * filtered mark list, combos, edits and drawing from them. Base lists are built on demand per
 * anchor class and cached. The glyph mode picks one of four drawing routines, which all end in
 * drawPair. Dragging goes back through selectGlyphs, checkAnchor and setAnchor to the font's value
 * nodes.
 */
#include "otfgposdisplay4.h"

#include <QLineEdit>
#include <QRadioButton>

#include "qzynapplication.h"
#include "qzynffcharacteritem.h"
#include "qzynffmediator.h"
#include "qzynffnode.h"
#include "qzynffotf.h"
#include "qzynffotfmainnode.h"
#include "qzynfftextscene.h"
#include "qzynfftextview.h"
#include "qzynffvalue.h"
#include "qzynscenerectdisplay.h"
#include "qzynsettings.h"
#include "qzynsettingskeys.h"

namespace {

// Only type 6 has its own name for the mark array; types 4 and 5 share the other. The type is not
// checked here, so callers test isLookupSupported first.
const char *markArrayName(int type)
{
    return type == 6 ? "Positioning/Mark1Array" : "Positioning/MarkArray";
}

const char *baseArrayName(int type)
{
    return type == 5 ? "Positioning/LigatureArray" : type == 6 ? "Positioning/Mark2Array" : "Positioning/BaseArray";
}

// The handle moved through element index to rel.
QZYNffXNode moved(const QZYNffXNode &list, unsigned index, const char *rel)
{
    return list.movedIP(index, rel);
}

// Lets a refresh that lands on the same place cost nothing, since updateGlyphArrayXNodes and
// updateLigatureComponentSpin run again on selections that often leave the target unchanged.
void pointAt(QZYNffXNode &handle, const QZYNffXNode &target)
{
    // A handle on the same owner and path keeps its cached node.
    if (handle.owner() != target.owner() || handle.path() != target.path())
        handle.copyXNode(target);
}

QZYNffCharacter::AnchorPoint anchorPoint(int x, int y, int classValue, int extra)
{
    QZYNffCharacter::AnchorPoint a;
    a.x = x;
    a.y = y;
    a.classValue = classValue;
    a.extra = extra;
    return a;
}

} // namespace

OTFGPOSDisplay4::OTFGPOSDisplay4(QWidget *parent, Qt::WindowFlags flags) : OTFLookupDisplay(parent, flags)
{
    // The widgets must exist before settingsIO, which reads the stored size and mode into the ppem
    // spin box and the radio buttons. The signals are connected later, so restoring the settings
    // cannot start a redraw of a half-built display.
    setupUi(this);
    settingsIO(QZYNSettings::Read);
    m_mark_showflags = 0xA40001;
    m_base_showflags = 0xA50091;
    // -1 stands for "nothing selected" in all of these, and the update methods return to it when a
    // position or record does not resolve.
    m_mark_class = m_mark_pos = m_base_index = m_mark_gid = m_base_gid = -1;
    m_mark_color = QColor(0, 0, 255, 128);
    m_base_color = QColor(0, 0, 0, 255);

    // The order is fixed: 0 and 1 hold x and y of the mark, 2 and 3 hold x and y of the base.
    // checkAnchor computes its index from this layout.
    m_mediators[0] = new QZYNffValueMediator(m_mark_group);
    m_mediators[1] = new QZYNffValueMediator(m_mark_group);
    m_mediators[2] = new QZYNffValueMediator(m_base_group);
    m_mediators[3] = new QZYNffValueMediator(m_base_group);
    connect(m_mark_combo, SIGNAL(activated(int)), this, SLOT(selectMarkGlyph(int)));
    connect(m_mark_combo, SIGNAL(highlighted(int)), this, SLOT(selectMarkGlyph(int)));
    connect(m_base_combo, SIGNAL(activated(int)), this, SLOT(selectBaseGlyph(int)));
    connect(m_base_combo, SIGNAL(highlighted(int)), this, SLOT(selectBaseGlyph(int)));
    connect(m_component_spin, SIGNAL(valueChanged(int)), this, SLOT(selectLigatureComponent(int)));
    connect(m_ppem_spin, SIGNAL(valueChanged(int)), this, SLOT(selectPpem(int)));
    connect(m_spacing_spin, SIGNAL(valueChanged(int)), this, SLOT(selectSpacing(int)));
    for (QRadioButton *r : {m_all_one_radio, m_mark_all_radio, m_base_all_radio, m_all_all_radio})
        connect(r, SIGNAL(clicked(bool)), this, SLOT(selectGlyphMode(bool)));
    connect(m_class_filter_combo, SIGNAL(editTextChanged(const QString &)), this,
            SLOT(setEmptyClassSelection(const QString &)));
    connect(m_class_filter_combo, SIGNAL(activated(const QString &)), this, SLOT(setClassSelection(const QString &)));
    connect(m_base_filter_combo, SIGNAL(editTextChanged(const QString &)), this,
            SLOT(setEmptyBaseSelection(const QString &)));
    connect(m_base_filter_combo, SIGNAL(activated(const QString &)), this, SLOT(setBaseSelection(const QString &)));
    connect(m_mark_filter_combo, SIGNAL(editTextChanged(const QString &)), this,
            SLOT(setEmptyMarkSelection(const QString &)));
    connect(m_mark_filter_combo, SIGNAL(activated(const QString &)), this, SLOT(setMarkSelection(const QString &)));

    m_function = new OTFGPOSDisplay4Function(m_text_view->itemText());
    m_function->changeActivity(15);
    m_text_view->textScene()->addFunction(m_function);
    connect(m_function, SIGNAL(selectionChanged(const QZYNffItemText::Selection &)), this,
            SLOT(selectGlyphs(const QZYNffItemText::Selection &)));
    connect(m_function, SIGNAL(parameterChanged(const QZYNffCharacter::AnchorPoint &)), this,
            SLOT(setAnchor(const QZYNffCharacter::AnchorPoint &)));
    connect(m_function, SIGNAL(parameterMoved(const QZYNffCharacter::AnchorPoint &)), this,
            SLOT(checkAnchor(const QZYNffCharacter::AnchorPoint &)));
    m_text_view->textScene()->addBackgroundItem(new QZYNSceneRectDisplay);
}

OTFGPOSDisplay4::~OTFGPOSDisplay4() = default;

QZYNffTextView *OTFGPOSDisplay4::textView()
{
    return m_text_view;
}

void OTFGPOSDisplay4::settingsIO(QZYNSettings::IOMode mode)
{
    ppemSettingsIO(mode, "layout/attachment/ppem", m_ppem_spin);
    const QString glyphMode = QZYNSettingsKeys::displayKey(QStringLiteral("layout/attachment/mode"));
    // Starting from the current mode makes one call serve both directions: a write stores this
    // value, and a read hands its result to setGlyphMode.
    int stored = int(this->glyphMode());
    uSet.numberIO(glyphMode, stored, mode);
    if (mode == QZYNSettings::Read)
        setGlyphMode(stored);
    OTFLookupDisplay::settingsIO(mode);
}

// Guards the array handles: for any other table or type updateGlyphArrayXNodes empties them, so
// lists and combos come out empty instead of being read with the wrong field names.
bool OTFGPOSDisplay4::isLookupSupported()
{
    return m_layout_table == 1 && m_lookup_type >= 4 && m_lookup_type <= 6;
}

// ---------------------------------------------------------------- modes

OTFGPOSDisplay4::GlyphMode OTFGPOSDisplay4::glyphMode() const
{
    if (m_all_one_radio->isChecked())
        return AllOneByOne;
    if (m_mark_all_radio->isChecked())
        return MarksAtOnce;
    if (m_base_all_radio->isChecked())
        return BasesAtOnce;
    if (m_all_all_radio->isChecked())
        return AllAtOnce;
    return NoMode;
}

void OTFGPOSDisplay4::setGlyphMode(int mode)
{
    // NoMode means that no radio button is checked; it falls back to the cheapest view so that one
    // button ends up checked.
    if (mode == NoMode)
        mode = AllOneByOne;
    if (mode == glyphMode())
        return;
    QRadioButton *r = mode == 2 ? m_mark_all_radio : mode == 3 ? m_base_all_radio
                                                   : mode == 4 ? m_all_all_radio : m_all_one_radio;
    // setChecked does not emit clicked, so selectGlyphMode does not run and nothing is redrawn
    // here. setLookup relies on updateGlyphSelection afterwards for the drawing.
    r->setChecked(true);
}

// Steps down from the wanted mode until at most 128 glyph pairs are drawn, and never steps up.
// With 3 marks and 200 bases, AllAtOnce would need 600 pairs, BasesAtOnce 200, so the result is
// MarksAtOnce with 3. An array that does not resolve sets no limit, as its count says nothing.
int OTFGPOSDisplay4::chooseGlyphMode(int current, bool marksResolve, unsigned marks, bool basesResolve, unsigned bases)
{
    int mode = current;
    if (mode == AllAtOnce) {
        // The product is taken in 64 bits because two large 32-bit counts could wrap round to a
        // small number and pass the test.
        if (!marksResolve || uint64_t(bases) * marks <= 128)
            return AllAtOnce;
        mode = BasesAtOnce;
    }
    if (mode == BasesAtOnce) {
        if (!basesResolve || bases <= 128)
            return BasesAtOnce;
        mode = MarksAtOnce;
    }
    if (mode == MarksAtOnce)
        return !marksResolve || marks <= 128 ? MarksAtOnce : AllOneByOne;
    return mode;
}

void OTFGPOSDisplay4::setLookup(QZYNffNode *lookupList)
{
    // The base class goes first because the handles below start from the subtable handle and the
    // lookup type. The mode is then settled before updateGlyphSelection draws, so a large lookup
    // is not drawn once in a mode that is too expensive.
    OTFLookupDisplay::setLookup(lookupList);
    updateGlyphArrayXNodes();
    QZYNffList *marks = m_mark_xnode.listNode();
    const unsigned nm = marks ? marks->count() : 0;
    QZYNffList *bases = m_base_xnode.listNode();
    const unsigned nb = bases ? bases->count() : 0;
    setGlyphMode(chooseGlyphMode(glyphMode(), marks != nullptr, nm, bases != nullptr, nb));
    updateGlyphSelection();
    if (m_subtable_xnode.listCount() > 1)
        QZYNApplication::uWarning(tr("[WARNING] More than 1 subtables per attachment lookup not supported."), true);
}

void OTFGPOSDisplay4::updateGlyphArrayXNodes()
{
    // Both handles are emptied together, so no array of the previous lookup stays behind to be
    // listed or edited.
    if (!isLookupSupported() || !m_subtable_xnode.listNode()) {
        m_mark_xnode.moveOP(nullptr, "");
        m_base_xnode.moveOP(nullptr, "");
        return;
    }
    // Only subtable 0 is used; setLookup warns when there are more.
    pointAt(m_mark_xnode, moved(m_subtable_xnode, 0, markArrayName(m_lookup_type)));
    pointAt(m_base_xnode, moved(m_subtable_xnode, 0, baseArrayName(m_lookup_type)));
}

// ---------------------------------------------------------------- lists

void OTFGPOSDisplay4::updateMarkListEntry(GlyphInfo &info, unsigned index)
{
    // Keeps the record number in the mark array, because a filtered list position no longer tells
    // which record the entry came from.
    info.index = int32_t(index);
    info.gid = m_mark_xnode.listINumber(index, "GID");
    info.x = m_mark_xnode.listINumber(index, "XCoord");
    info.y = m_mark_xnode.listINumber(index, "YCoord");
    info.anchorClass = m_mark_xnode.listINumber(index, "Class");
    info.component = 0;
}

// A mark must pass both filters, and an empty filter lets everything through. The mark filter
// works on record numbers, the class filter on anchor classes. If marks 0 to 3 have classes 0, 1,
// 1, 0 and class 1 is selected, the list holds records 1 and 2, so list position 0 means record 1.
void OTFGPOSDisplay4::updateMarkList(GlyphInfoList &list)
{
    list.clear();
    const int n = m_mark_xnode.listNode() ? m_mark_xnode.listCount() : 0;
    for (int i = 0; i < n; ++i) {
        if (!m_mark_selection.isEmpty() && !m_mark_selection.is_selected((unsigned long)i))
            continue;
        const int c = m_mark_xnode.listINumber(unsigned(i), "Class");
        if (!m_class_selection.isEmpty() && !m_class_selection.is_selected(c))
            continue;
        GlyphInfo info;
        updateMarkListEntry(info, unsigned(i));
        list.push_back(info);
    }
}

// Ligatures have one anchor list for each component, so type 5 goes one level deeper. For the
// other types the component is ignored.
QZYNffXNode OTFGPOSDisplay4::getBaseAnchorXList(unsigned index, unsigned component)
{
    if (m_lookup_type == 5)
        return moved(moved(m_base_xnode, index, "Component"), component, "LigatureAnchor");
    return moved(m_base_xnode, index, m_lookup_type == 6 ? "Mark2Anchor" : "BaseAnchor");
}

// Searches by the stored class instead of using the class as an index, so gaps and any order of
// anchors are handled. The first match wins, and -1 means that this glyph has no anchor of the
// class.
int OTFGPOSDisplay4::getBaseAnchorIndex(QZYNffXNode &anchors, int classValue)
{
    const int n = anchors.listNode() ? anchors.listCount() : 0;
    for (int k = 0; k < n; ++k) {
        bool ok = false;
        const int c = anchors.listINumber(unsigned(k), "Class", &ok);
        // The ok test keeps an anchor whose class cannot be read from matching by the number
        // returned for the failure.
        if (ok && c == classValue)
            return k;
    }
    return -1;
}

void OTFGPOSDisplay4::updateBaseListEntry(GlyphInfo &info, int classValue, unsigned component, unsigned index)
{
    info.index = int32_t(index);
    info.gid = m_base_xnode.listINumber(index, "GID");
    info.component = int32_t(component);
    QZYNffXNode anchors = getBaseAnchorXList(index, component);
    const int k = getBaseAnchorIndex(anchors, classValue);
    if (k >= 0) {
        info.x = anchors.listINumber(unsigned(k), "XCoord");
        info.y = anchors.listINumber(unsigned(k), "YCoord");
        info.anchorClass = classValue;
    } else {
        // Zero is also a valid coordinate, so the class of -1 is what marks a missing anchor. The
        // drawing routines test it before attaching a mark.
        info.x = info.y = 0;
        info.anchorClass = -1;
    }
}

// Makes one entry per component for ligatures and one per glyph otherwise, so positions here
// differ from record numbers. With 2 components in ligature 0 and 3 in ligature 1, position 3 is
// component 1 of ligature 1. Each entry carries the anchor of the given class only.
void OTFGPOSDisplay4::updateBaseList(GlyphInfoList &list, int classValue)
{
    list.clear();
    const int n = m_base_xnode.listNode() ? m_base_xnode.listCount() : 0;
    for (int i = 0; i < n; ++i) {
        if (!m_base_selection.isEmpty() && !m_base_selection.is_selected((unsigned long)i))
            continue;
        const int components = m_lookup_type == 5 ? moved(m_base_xnode, unsigned(i), "Component").listCount() : 1;
        for (int j = 0; j < components; ++j) {
            GlyphInfo info;
            updateBaseListEntry(info, classValue, unsigned(j), unsigned(i));
            list.push_back(info);
        }
    }
}

// The lists depend on the base filter and the anchor values as well as the class, so the cache has
// to be cleared when either changes. With create false it only looks for an existing list and may
// return null. The pointer leads into the cache and must not be used after a clear.
const OTFGPOSDisplay4::GlyphInfoList *OTFGPOSDisplay4::getClassBaseList(int classValue, bool create)
{
    auto it = m_class_base_lists.find(classValue);
    if (it != m_class_base_lists.end())
        return &it->second;
    if (!create)
        return nullptr;
    GlyphInfoList &list = m_class_base_lists[classValue];
    updateBaseList(list, classValue);
    return &list;
}

void OTFGPOSDisplay4::clearClassBaseLists()
{
    m_class_base_lists.clear();
}

// Drops one class only; the next request for it with create set reads the font again.
void OTFGPOSDisplay4::clearClassBaseList(int classValue)
{
    m_class_base_lists.erase(classValue);
}

// Translates a record number and component into a list position, the reverse of what selectGlyphs
// does with an entry. A null list and an entry hidden by the base filter both give -1.
int OTFGPOSDisplay4::getBaseCompIndex(const GlyphInfoList *list, unsigned index, int component)
{
    if (!list)
        return -1;
    for (size_t k = 0; k < list->size(); ++k)
        if ((*list)[k].index == int32_t(index) && (*list)[k].component == component)
            return int(k);
    return -1;
}

// ---------------------------------------------------------------- selection

void OTFGPOSDisplay4::updateGlyphSelection()
{
    // The order matters. The mark combo is filled from the mark list, the component range depends
    // on the chosen base, and updateBaseInfo needs the class set by updateMarkInfo to find the
    // matching anchor. Titles, edits and drawing then use what these steps stored.
    updateMarkList(m_mark_list);
    updateGlyphCombos();
    updateLigatureComponentSpin(m_base_combo->currentIndex());
    updateMarkInfo(m_mark_combo->currentIndex());
    clearClassBaseLists();
    updateBaseInfo(m_base_combo->currentIndex(), m_component_spin->value());
    updateMarkGroupTitle();
    updateBaseGroupTitle();
    updateMarkEdits();
    updateBaseEdits();
    updateTextView();
}

// The base combo lists every record, whatever the base filter says, so its position is the record
// number. The mark combo follows the filtered list, so its position has to go through
// GlyphInfo::index to reach a record.
void OTFGPOSDisplay4::updateGlyphCombos()
{
    QZYNffOTFMainNode *font = QZYNffOTF::OTFMainNode(m_xnode.validate(), 0);
    GIDList bases;
    const int n = m_base_xnode.listNode() ? m_base_xnode.listCount() : 0;
    for (int i = 0; i < n; ++i)
        bases.push_back(unsigned(m_base_xnode.listINumber(unsigned(i), "GID")));
    GIDList marks;
    for (const GlyphInfo &m : m_mark_list)
        marks.push_back(unsigned(m.gid));
    // The earlier blocking state is put back afterwards instead of plain false, so a caller that
    // had already blocked the signals keeps them blocked.
    const bool b1 = m_base_combo->blockSignals(true);
    const bool b2 = m_mark_combo->blockSignals(true);
    initGlyphCombo(m_base_combo, bases, font, nullptr, false, true);
    initGlyphCombo(m_mark_combo, marks, font, nullptr, false, true);
    m_base_combo->blockSignals(b1);
    m_mark_combo->blockSignals(b2);
}

// Components count from 0, so 3 components give the range 0 to 2. For other lookup types the range
// shrinks to 0 and the spin box is hidden, which lets callers pass its value as the component
// without testing the type.
void OTFGPOSDisplay4::updateLigatureComponentSpin(int base)
{
    if (m_lookup_type == 5 && base >= 0)
        pointAt(m_component_xnode, moved(m_base_xnode, unsigned(base), "Component"));
    else
        m_component_xnode.moveOP(nullptr, "");
    const int n = m_component_xnode.listNode() ? m_component_xnode.listCount() : 0;
    // Narrowing the range can change the value. Without blocking, valueChanged would run
    // selectLigatureComponent with the old base still in m_base_index.
    const bool b = m_component_spin->blockSignals(true);
    m_component_spin->setRange(0, n > 0 ? n - 1 : 0);
    m_component_spin->blockSignals(b);
    m_component_spin->setVisible(n > 0);
    m_component_label->setVisible(n > 0);
}

// Takes a position in the filtered list. The handles and the class are reset first, so a position
// outside the list leaves nothing bound to the previous mark.
void OTFGPOSDisplay4::updateMarkInfo(int pos)
{
    m_xmark_xnode.moveOP(nullptr, "");
    m_ymark_xnode.moveOP(nullptr, "");
    m_mark_class = -1;
    m_mark_gid = -1;
    if (pos >= 0 && size_t(pos) < m_mark_list.size()) {
        const GlyphInfo &m = m_mark_list[size_t(pos)];
        m_mark_gid = m.gid;
        m_mark_class = m.anchorClass;
        // Uses the record number, not pos: with a filter active the two differ, and the edits
        // would otherwise change another mark.
        m_xmark_xnode.copyXNode(moved(m_mark_xnode, unsigned(m.index), "XCoord"));
        m_ymark_xnode.copyXNode(moved(m_mark_xnode, unsigned(m.index), "YCoord"));
    }
    m_mark_pos = pos;
}

// Must run after updateMarkInfo, because the class of the selected mark decides which anchor of
// the base is shown. If the base has none of that class, both coordinate handles stay empty while
// the glyph id is still set.
void OTFGPOSDisplay4::updateBaseInfo(int base, int component)
{
    m_xbase_xnode.moveOP(nullptr, "");
    m_ybase_xnode.moveOP(nullptr, "");
    m_base_anchor_xnode.moveOP(nullptr, "");
    bool ok = false;
    m_base_gid = base >= 0 ? m_base_xnode.listINumber(unsigned(base), "GID", &ok) : -1;
    if (!ok)
        m_base_gid = -1;
    if (base >= 0) {
        // The whole anchor list is kept besides the x and y handles, since updateTextView2 looks
        // up an anchor in it for the class of every mark.
        m_base_anchor_xnode.copyXNode(getBaseAnchorXList(unsigned(base), unsigned(component)));
        const int k = getBaseAnchorIndex(m_base_anchor_xnode, m_mark_class);
        if (k >= 0) {
            m_xbase_xnode.copyXNode(moved(m_base_anchor_xnode, unsigned(k), "XCoord"));
            m_ybase_xnode.copyXNode(moved(m_base_anchor_xnode, unsigned(k), "YCoord"));
        }
    }
    m_base_index = base;
}

void OTFGPOSDisplay4::updateMarkGroupTitle()
{
    if (m_lookup_type < 4 || m_lookup_type > 6) {
        m_mark_group->setTitle(tr("Mark Glyph"));
        return;
    }
    // The title shows the record number in the font, so it can be higher than the combo position
    // when marks are filtered out.
    const int index = m_mark_pos >= 0 && size_t(m_mark_pos) < m_mark_list.size()
                          ? m_mark_list[size_t(m_mark_pos)].index : m_mark_pos;
    const QString pattern = m_lookup_type == 6 ? tr("Mark1 Glyph (#%1,GID=%2,Class=%3)")
                                               : tr("Mark Glyph (#%1,GID=%2,Class=%3)");
    m_mark_group->setTitle(pattern.arg(index).arg(m_mark_gid).arg(m_mark_class));
}

void OTFGPOSDisplay4::updateBaseGroupTitle()
{
    QString title;
    switch (m_lookup_type) {
    case 4: title = tr("Base Glyph (#%1,GID=%2)"); break;
    case 5: title = tr("Ligature Glyph (#%1,GID=%2)"); break;
    case 6: title = tr("Mark2 Glyph (#%1,GID=%2)"); break;
    default: m_base_group->setTitle(tr("Base Glyph")); return;
    }
    m_base_group->setTitle(title.arg(m_base_index).arg(m_base_gid));
}

// Binds the edits to the handles as they are now, so it has to follow each updateMarkInfo;
// otherwise the fields would still belong to the previous mark.
void OTFGPOSDisplay4::updateMarkEdits()
{
    m_mediators[0]->plugNode(m_xmark_xnode);
    m_mediators[0]->plugWidget(m_xmark_edit);
    m_mediators[0]->resetPlugs();
    m_mediators[1]->plugNode(m_ymark_xnode);
    m_mediators[1]->plugWidget(m_ymark_edit);
    m_mediators[1]->resetPlugs();
}

void OTFGPOSDisplay4::updateBaseEdits()
{
    m_mediators[2]->plugNode(m_xbase_xnode);
    m_mediators[2]->plugWidget(m_xbase_edit);
    m_mediators[2]->resetPlugs();
    m_mediators[3]->plugNode(m_ybase_xnode);
    m_mediators[3]->plugWidget(m_ybase_edit);
    m_mediators[3]->resetPlugs();
}

void OTFGPOSDisplay4::selectMarkGlyph(int imark)
{
    // Clicks in the drawing arrive here too, with the combo still on the old entry. It is moved
    // with signals blocked so that this slot is not entered again.
    if (m_mark_combo->currentIndex() != imark) {
        const bool b = m_mark_combo->blockSignals(true);
        m_mark_combo->setCurrentIndex(imark);
        m_mark_combo->blockSignals(b);
    }
    // A mark of another class attaches to another anchor of the same base, so the base side is
    // bound again only when the class differs.
    const int before = m_mark_class;
    updateMarkInfo(imark);
    updateMarkGroupTitle();
    updateMarkEdits();
    if (m_mark_class != before) {
        updateBaseInfo(m_base_index, m_component_spin->value());
        updateBaseEdits();
    }
    const GlyphMode mode = glyphMode();
    // The other two modes draw all listed marks whichever one is selected, so a new selection
    // changes nothing there.
    if (mode == AllOneByOne || mode == NoMode || mode == BasesAtOnce)
        updateTextView();
}

void OTFGPOSDisplay4::selectBaseGlyph(int base)
{
    if (m_base_combo->currentIndex() != base) {
        const bool b = m_base_combo->blockSignals(true);
        m_base_combo->setCurrentIndex(base);
        m_base_combo->blockSignals(b);
    }
    // Comes before updateBaseInfo because the new ligature may have fewer components, and the spin
    // box value is then clamped to one that exists.
    updateLigatureComponentSpin(base);
    updateBaseInfo(base, m_component_spin->value());
    updateBaseGroupTitle();
    updateBaseEdits();
    const GlyphMode mode = glyphMode();
    // BasesAtOnce and AllAtOnce show every listed base already and do not depend on the selected
    // one.
    if (mode == AllOneByOne || mode == NoMode || mode == MarksAtOnce)
        updateTextView();
}

void OTFGPOSDisplay4::selectLigatureComponent(int icomp)
{
    // setValue emits valueChanged, which enters this slot again with the value the spin box
    // accepted, so the work is done once and with a component inside the range.
    if (m_component_spin->value() != icomp) {
        m_component_spin->setValue(icomp);
        return;
    }
    updateBaseInfo(m_base_index, icomp);
    updateBaseEdits();
    const GlyphMode mode = glyphMode();
    if (mode == AllOneByOne || mode == NoMode || mode == MarksAtOnce)
        updateTextView();
}

void OTFGPOSDisplay4::selectPpem(int)
{
    updateTextView();
}

void OTFGPOSDisplay4::selectSpacing(int)
{
    updateTextView();
}

void OTFGPOSDisplay4::selectGlyphMode(bool)
{
    updateTextView();
}

// ---------------------------------------------------------------- filters

template <class S> bool OTFGPOSDisplay4::parseFilter(S &selection, QComboBox *combo, const QString &text)
{
    // The selection is replaced, not extended. Text that selects nothing is removed from the
    // combo's history and the edit is emptied, which leaves an empty selection, meaning no filter.
    selection.clear();
    selection.select(text.toLatin1().constData());
    if (!selection.isEmpty())
        return true;
    // Clearing the edit would emit editTextChanged with an empty text and run the matching
    // setEmpty slot, which would rebuild everything a second time.
    const bool b = combo->blockSignals(true);
    if (combo->currentIndex() >= 0)
        combo->removeItem(combo->currentIndex());
    combo->setEditText(QString());
    combo->blockSignals(b);
    return false;
}

void OTFGPOSDisplay4::setClassSelection(const QString &ranges)
{
    parseFilter(m_class_selection, m_class_filter_combo, ranges);
    // All three filters end in the full update, because list positions, combos and cached base
    // lists depend on them.
    updateGlyphSelection();
}

void OTFGPOSDisplay4::setMarkSelection(const QString &ranges)
{
    parseFilter(m_mark_selection, m_mark_filter_combo, ranges);
    updateGlyphSelection();
}

void OTFGPOSDisplay4::setBaseSelection(const QString &ranges)
{
    parseFilter(m_base_selection, m_base_filter_combo, ranges);
    updateGlyphSelection();
}

void OTFGPOSDisplay4::setEmptyClassSelection(const QString &text)
{
    // Text still being typed is ignored until it is activated; only an emptied field takes effect
    // at once, by lifting the filter.
    if (!text.isEmpty())
        return;
    m_class_selection.clear();
    updateGlyphSelection();
}

void OTFGPOSDisplay4::setEmptyMarkSelection(const QString &text)
{
    if (!text.isEmpty())
        return;
    m_mark_selection.clear();
    updateGlyphSelection();
}

void OTFGPOSDisplay4::setEmptyBaseSelection(const QString &text)
{
    if (!text.isEmpty())
        return;
    m_base_selection.clear();
    updateGlyphSelection();
}

// ---------------------------------------------------------------- dragging

void OTFGPOSDisplay4::selectGlyphs(const QZYNffItemText::Selection &selection)
{
    // Stored even when it is empty, because checkAnchor and setAnchor use it to decide whether the
    // mark or the base is being dragged, and do nothing when it is empty.
    m_glyph_selection = selection;
    if (selection.empty() || selection.front().line < 0 || selection.front().glyph < 0)
        return;
    const QZYNffItemText::Index first = selection.front();
    const GlyphMode mode = glyphMode();
    // What an index means depends on the mode: here each glyph position is a mark. In AllAtOnce
    // the line is the mark and the glyph a base entry, and in BasesAtOnce the glyph is a base
    // entry. With a single pair there is nothing to choose.
    if (mode == MarksAtOnce) {
        selectMarkGlyph(first.glyph);
        return;
    }
    // The mark goes first, since it sets the class whose base list is searched below.
    if (mode == AllAtOnce)
        selectMarkGlyph(first.line);
    if (mode == BasesAtOnce || mode == AllAtOnce) {
        const GlyphInfoList *bases = getClassBaseList(m_mark_class, true);
        if (!bases || size_t(first.glyph) >= bases->size())
            return;
        // Copied so that the selections below do not depend on the cached list staying in place.
        const GlyphInfo entry = (*bases)[size_t(first.glyph)];
        selectBaseGlyph(entry.index);
        // Follows selectBaseGlyph, which has just set the component range of this ligature; before
        // it, the component could be clamped to the range of the previous one.
        if (entry.component != m_component_spin->value())
            selectLigatureComponent(entry.component);
    }
}

// Called while the anchor moves: the position only passes through the mediators' validators and
// checks. Writing to the value nodes is left to setAnchor.
void OTFGPOSDisplay4::checkAnchor(const QZYNffCharacter::AnchorPoint &anchor)
{
    if (m_glyph_selection.empty())
        return;
    const int k = OTFGPOSDisplay4Function::isMarkGrab(m_glyph_selection) ? 0 : 2;
    m_mediators[k]->checkValue(m_mediators[k]->validator().value(anchor.x));
    m_mediators[k + 1]->checkValue(m_mediators[k + 1]->validator().value(anchor.y));
}

void OTFGPOSDisplay4::setAnchor(const QZYNffCharacter::AnchorPoint &anchor)
{
    if (m_glyph_selection.empty())
        return;
    const bool mark = OTFGPOSDisplay4Function::isMarkGrab(m_glyph_selection);
    QZYNffXNode &x = mark ? m_xmark_xnode : m_xbase_xnode;
    QZYNffXNode &y = mark ? m_ymark_xnode : m_ybase_xnode;
    // The cast gives null for an empty handle or a node that is not a value, so dragging a base
    // without a matching anchor writes nothing.
    if (QZYNffValue *v = qobject_cast<QZYNffValue *>(x.node()))
        v->changeINum(anchor.x);
    if (QZYNffValue *v = qobject_cast<QZYNffValue *>(y.node()))
        v->changeINum(anchor.y);
}

void OTFGPOSDisplay4::watchFormat()
{
    if (m_mark_pos >= 0 && size_t(m_mark_pos) < m_mark_list.size()) {
        GlyphInfo &m = m_mark_list[size_t(m_mark_pos)];
        updateMarkListEntry(m, unsigned(m.index));
    }
    // Any anchor may have changed: the base lists of every class are read
    // again when asked for (the selected one in place at once).
    if (const GlyphInfoList *cached = getClassBaseList(m_mark_class, false)) {
        // A copy is needed because the pointer leads into the cache that is cleared next. The copy
        // goes back in under the same class afterwards.
        GlyphInfoList keep = *cached;
        clearClassBaseLists();
        const int k = m_base_index >= 0 ? getBaseCompIndex(&keep, unsigned(m_base_index), m_component_spin->value()) : -1;
        if (k >= 0) {
            GlyphInfo &e = keep[size_t(k)];
            updateBaseListEntry(e, m_mark_class, unsigned(e.component), unsigned(e.index));
        }
        m_class_base_lists[m_mark_class] = keep;
    } else {
        clearClassBaseLists();
    }
    updateTextView();
}

// ---------------------------------------------------------------- drawing

void OTFGPOSDisplay4::updateTextView()
{
    // Without a checked radio button the single pair is drawn, in line with setGlyphMode.
    switch (glyphMode()) {
    case MarksAtOnce: updateTextView2(); break;
    case BasesAtOnce: updateTextView3(); break;
    case AllAtOnce: updateTextView4(); break;
    default: updateTextView1(); break;
    }
}

// Replaces the bits under 0x70 by one that depends on the direction, and sets 0x10000 only when
// there is an anchor. From 0xA50091, horizontal text with an anchor gives 0xA500A1, vertical text
// 0xA500C1, and horizontal text without an anchor 0xA400A1.
int OTFGPOSDisplay4::lineBaseFlags(bool hasAnchor) const
{
    QZYNffItemText *text = m_text_view->itemText();
    const bool vertical = text && text->direction == QZYN::TopToBottom;
    const int flags = (m_base_showflags & ~0x70) | (vertical ? 0x40 : 0x20);
    return hasAnchor ? flags | 0x10000 : flags & ~0x10000;
}

// Adds extra space before a glyph in the direction of the text; the first glyph of a line stays in
// place. The gap is a percentage of the size: 50 at 40 ppem gives 20. It is added to the present
// position, so it must run once per glyph after each drawPair.
void OTFGPOSDisplay4::shiftGlyph(QZYNffItemText *text, int line, int glyph)
{
    if (glyph <= 0)
        return;
    QZYNffCharacterItem *item = text->glyphAccess(QZYNffItemText::Index(line, glyph));
    if (!item)
        return;
    const double gap = m_spacing_spin->value() / 100.0 * m_ppem_spin->value();
    const int d = text->direction;
    const QPointF shift = d == QZYN::TopToBottom ? QPointF(0, gap) : d == 0 || d == QZYN::LeftToRight
                                                                         ? QPointF(gap, 0) : QPointF(-gap, 0);
    item->setPos(item->pos() + shift);
}

// Draws the base as a glyph of the line and the mark as its child at index 0. Callers must have
// set the line and glyph counts and opened the edit with beginEditText.
void OTFGPOSDisplay4::drawPair(QZYNffItemText *text, int line, int glyph, int baseGid,
                               const QZYNffCharacter::AnchorPoint &base, int baseFlags, int markGid,
                               const QZYNffCharacter::AnchorPoint &mark, int markFlags, bool withMark)
{
    const double ppem = m_ppem_spin->value();
    QZYNffFile *file = m_xnode.owner();
    const unsigned fontIndex = QZYNffOTF::fontindex(m_xnode.validate());
    const QZYNffItemText::Index b(line, glyph);
    text->editGlyph(b, file, fontIndex, unsigned(baseGid), ppem, ppem, 0, 0, 0, 0, baseFlags, m_base_color, 0);
    QZYNffCharacterItem *bi = text->glyphAccess(b);
    if (!bi)
        return;
    bi->setEntryAnchor(base);
    if (!withMark) {
        // Removes a mark left from an earlier drawing, when this place held a base with a matching
        // anchor.
        text->setLength(b, 0);
        return;
    }
    if (!text->setLength(b, 1))
        return;
    const QZYNffItemText::Index m(line, glyph, 0);
    text->editGlyph(m, file, fontIndex, unsigned(markGid), ppem, ppem, 0, 0, 0, 0, markFlags, m_mark_color, 1);
    QZYNffCharacterItem *mi = text->glyphAccess(m);
    if (!mi)
        return;
    mi->setEntryAnchor(mark);
    // Both anchors are mapped to drawing units, and their difference moves the mark's anchor onto
    // the base's. If both transforms only scaled by 0.04, a base anchor of (500, 700) and a mark
    // anchor of (200, 600) would give (20, 28) minus (8, 24), so the mark moves by (12, 4).
    mi->setPos(bi->trans.map(base.x, base.y) - mi->trans.map(mark.x, mark.y));
}

void OTFGPOSDisplay4::updateTextView1()
{
    QZYNffItemText *text = m_text_view->itemText();
    // beginEditText is tested last, so an early return never leaves an edit open. The other
    // drawing routines keep the same order.
    if (!text || !text->setLength(QZYNffItemText::Index(), 1) || !text->setLength(QZYNffItemText::Index(0), 1) ||
        !text->beginEditText())
        return;
    int baseFlags = m_base_showflags;
    int markFlags = m_mark_showflags;
    // The selected base has no anchor for the mark's class, so the base loses its 0x10000 bit and
    // the mark is drawn with no flags.
    if (!m_xbase_xnode.node() || !m_ybase_xnode.node()) {
        baseFlags &= ~0x10000;
        markFlags = 0;
    }
    const QZYNffCharacter::AnchorPoint base =
        anchorPoint(m_xbase_xnode.inumber(), m_ybase_xnode.inumber(), m_mark_class, m_component_spin->value());
    const QZYNffCharacter::AnchorPoint mark = anchorPoint(m_xmark_xnode.inumber(), m_ymark_xnode.inumber(), m_mark_class, 0);
    drawPair(text, 0, 0, m_base_gid, base, baseFlags, m_mark_gid, mark, markFlags, true);
    text->endEditText();
}

void OTFGPOSDisplay4::updateTextView2()
{
    QZYNffItemText *text = m_text_view->itemText();
    const int n = int(m_mark_list.size());
    if (!text || !text->setLength(QZYNffItemText::Index(), 1) ||
        !text->setLength(QZYNffItemText::Index(0), unsigned(n)) || !text->beginEditText())
        return;
    for (int i = 0; i < n; ++i) {
        const GlyphInfo &m = m_mark_list[size_t(i)];
        // Marks in one line can have different classes, so the anchor is looked up for each of
        // them instead of using the selected x and y handles.
        const int k = getBaseAnchorIndex(m_base_anchor_xnode, m.anchorClass);
        QZYNffCharacter::AnchorPoint base = anchorPoint(0, 0, m.anchorClass, m_component_spin->value());
        if (k >= 0) {
            base.x = m_base_anchor_xnode.listINumber(unsigned(k), "XCoord");
            base.y = m_base_anchor_xnode.listINumber(unsigned(k), "YCoord");
        }
        drawPair(text, 0, i, m_base_gid, base, lineBaseFlags(k >= 0), m.gid,
                 anchorPoint(m.x, m.y, m.anchorClass, 0), k >= 0 ? m_mark_showflags : 0, true);
        shiftGlyph(text, 0, i);
    }
    text->endEditText();
}

void OTFGPOSDisplay4::updateTextView3()
{
    QZYNffItemText *text = m_text_view->itemText();
    // Gives the filtered bases with their anchors for the class of the selected mark, one glyph
    // per ligature component. The glyph positions drawn here are the ones selectGlyphs looks up in
    // the same list.
    const GlyphInfoList *bases = getClassBaseList(m_mark_class, true);
    const int n = bases ? int(bases->size()) : 0;
    if (!text || !text->setLength(QZYNffItemText::Index(), 1) ||
        !text->setLength(QZYNffItemText::Index(0), unsigned(n)) || !text->beginEditText())
        return;
    GlyphInfo mark;
    mark.anchorClass = 0;
    if (m_mark_pos >= 0 && size_t(m_mark_pos) < m_mark_list.size())
        mark = m_mark_list[size_t(m_mark_pos)];
    for (int g = 0; g < n; ++g) {
        const GlyphInfo &b = (*bases)[size_t(g)];
        // A base without an anchor has class -1; the first test keeps it from counting as attached
        // to a mark whose class also reads -1. Such bases are drawn alone.
        const bool attached = b.anchorClass != -1 && b.anchorClass == mark.anchorClass;
        drawPair(text, 0, g, b.gid, anchorPoint(b.x, b.y, b.anchorClass, b.component), lineBaseFlags(attached),
                 mark.gid, anchorPoint(mark.x, mark.y, mark.anchorClass, 0), m_mark_showflags, attached);
        shiftGlyph(text, 0, g);
    }
    text->endEditText();
}

void OTFGPOSDisplay4::updateTextView4()
{
    QZYNffItemText *text = m_text_view->itemText();
    const int lines = int(m_mark_list.size());
    if (!text || !text->setLength(QZYNffItemText::Index(), unsigned(lines)) || !text->beginEditText())
        return;
    const double ppem = m_ppem_spin->value();
    const double sp = m_spacing_spin->value() / 100.0;
    const bool vertical = text->direction == QZYN::TopToBottom;
    for (int l = 0; l < lines; ++l) {
        const GlyphInfo mark = m_mark_list[size_t(l)];
        // Marks of the same class share one cached list, so 40 marks in 2 classes read the base
        // array twice, not 40 times.
        const GlyphInfoList *bases = getClassBaseList(mark.anchorClass, true);
        const int n = bases ? int(bases->size()) : 0;
        // Leaves the loop instead of returning, so that endEditText still closes the edit begun
        // above.
        if (!text->setLength(QZYNffItemText::Index(l), unsigned(n)))
            break;
        for (int g = 0; g < n; ++g) {
            const GlyphInfo &b = (*bases)[size_t(g)];
            const bool attached = b.anchorClass != -1 && b.anchorClass == mark.anchorClass;
            drawPair(text, l, g, b.gid, anchorPoint(b.x, b.y, b.anchorClass, b.component), lineBaseFlags(attached),
                     mark.gid, anchorPoint(mark.x, mark.y, mark.anchorClass, 0), m_mark_showflags, attached);
            shiftGlyph(text, l, g);
        }
        if (vertical)
            text->setStringPosition(l, -l * ppem * (sp + m_vline_spacing / 1.05), 0);
        else
            text->setStringPosition(l, 0, l * ppem * (sp + m_hline_spacing / 1.05));
    }
    text->endEditText();
}
