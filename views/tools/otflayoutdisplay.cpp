/*
 * Narrows a font's GPOS or GSUB table to one lookup through a chain of combo boxes and builds the
 * view that the current tab needs. A choice runs down the chain from table to script, language
 * system, feature and lookup: the handles of the next list are refreshed first, then its combo is
 * refilled and the earlier choice is looked for by its text. The end of the chain settles the
 * writing direction and asks for the visible tab. One flag per tab says whether its view still
 * fits the selection, so a hidden tab waits until it is shown.
 */
#include "otflayoutdisplay.h"

#include <QApplication>
#include <QLabel>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "otfcontextualdisplay.h"
#include "otfgposdisplay3.h"
#include "otfgposdisplay4.h"
#include "otfgposdisplay5.h"
#include "otfgsubdisplay4.h"
#include "otfreport.h"
#include "qzynffnode.h"
#include "qzynffotf.h"
#include "qzynffotfmainnode.h"
#include "qzynsettings.h"
#include "qzynsettingskeys.h"

namespace {

// The wait cursor while a tab is rebuilt.
struct WaitCursor
{
    // Qt stacks override cursors, so this must be paired with one restore, which the destructor
    // gives on an early return too. The object needs a name: an unnamed temporary would end at
    // once and take the cursor with it.
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

} // namespace

// Leaves the combos of the font empty until setOTF is called. The image page gets its layout here
// because updateImageView and imageWidget look for it there.
OTFLayoutDisplay::OTFLayoutDisplay(QWidget *parent, Qt::WindowFlags flags) : OTFDisplay(parent, flags)
{
    installCloseWindowShortcut(this);
    setupUi(this);
    initWritingDirectionCombo(m_direction_combo, QZYN::LeftToRight);
    m_directionItemIndex = m_direction_combo->currentIndex();
    // The page is made from the font's texts: no link of it is followed.
    m_subtable_browser->setOpenLinks(false);
    m_subtable_browser->setOpenExternalLinks(false);
    auto *imageLayout = new QVBoxLayout(imageview);
    imageLayout->setContentsMargins(0, 0, 0, 0);
    // Read before the connects, so that restoring the stored tab does not run selectSubTableView
    // while no font is set.
    settingsIO(QZYNSettings::Read);
    // Qt sends activated for a user's choice but not for setCurrentIndex, so code can move a combo
    // without starting the chain a second time. The tab's currentChanged comes for changes made by
    // code as well.
    connect(m_ttc_combo, SIGNAL(activated(int)), this, SLOT(setFontIndex(int)));
    connect(m_layout_combo, SIGNAL(activated(int)), this, SLOT(selectLayout(int)));
    connect(m_script_combo, SIGNAL(activated(int)), this, SLOT(selectScript(int)));
    connect(m_language_combo, SIGNAL(activated(int)), this, SLOT(selectLanguage(int)));
    connect(m_feature_combo, SIGNAL(activated(int)), this, SLOT(selectFeature(int)));
    connect(m_lookup_combo, SIGNAL(activated(int)), this, SLOT(selectLookup(int)));
    connect(m_direction_combo, SIGNAL(activated(int)), this, SLOT(selectDirection(int)));
    connect(m_subtable_tab, SIGNAL(currentChanged(int)), this, SLOT(selectSubTableView(int)));
    connect(m_subtable_browser, SIGNAL(anchorClicked(QUrl)), this, SLOT(showReportPage(QUrl)));
}

OTFLayoutDisplay::~OTFLayoutDisplay() = default;

// Answers from the stored index, not from the combo: after a user's choice the combo has already
// moved, and selectDirection compares with the old value to see a change.
QZYN::WritingDirection OTFLayoutDisplay::direction()
{
    return comboWritingDirection(m_directionItemIndex);
}

void OTFLayoutDisplay::settingsIO(QZYNSettings::IOMode mode)
{
    const QString tabKey = QZYNSettingsKeys::displayKey(QStringLiteral("layout/tabindex"));
    // A stored index outside the tabs, or no whole number, keeps the tab shown.
    int tab = m_subtable_tab->currentIndex();
    uSet.numberIO(tabKey, tab, mode);
    if (mode == QZYNSettings::Read && tab >= 0 && tab < m_subtable_tab->count())
        m_subtable_tab->setCurrentIndex(tab);
    uSet.windowGeometry(QZYNSettingsKeys::displayKey(QStringLiteral("layout/geometry")), *this, mode);
    OTFDisplay::settingsIO(mode);
}

// Item 0 is enough, since both ways of filling the layout delete the old widget before adding
// another. Null until the Image tab is first built.
QWidget *OTFLayoutDisplay::imageWidget() const
{
    QLayout *layout = imageview->layout();
    QLayoutItem *item = layout && layout->count() > 0 ? layout->itemAt(0) : nullptr;
    return item ? item->widget() : nullptr;
}

// ---------------------------------------------------------------- selection values

int OTFLayoutDisplay::layoutIndex() const
{
    return m_layout_combo->currentIndex();
}

// Item 0 is <any>, so item 1 is record 0. An empty combo gives -1 as <any> does.
int OTFLayoutDisplay::scriptListIndex() const
{
    const int c = m_script_combo->currentIndex();
    return c <= 0 ? -1 : c - 1;
}

// Counts the default language system as 0 and the LangSysList records from 1, whether or not the
// script has a default. With one, the offset is 1, so item 1 gives 0 and item 2 gives 1. Without
// one, the offset is 0 and item 1, the first record, gives 1. findFeatureIndexList relies on this
// count.
int OTFLayoutDisplay::langSysIndex() const
{
    const int c = m_language_combo->currentIndex();
    return c <= 0 ? -1 : c - m_languageItemOffset;
}

// The <any> item has no map entry, so item c belongs to entry c - 1. A position beyond the map
// counts as no feature.
int OTFLayoutDisplay::featureIndex() const
{
    const int c = m_feature_combo->currentIndex();
    if (c <= 0)
        return -1;
    if (!m_hasFeatureMap)
        return c - 1;
    return size_t(c - 1) < m_featureItemMap.size() ? m_featureItemMap[size_t(c - 1)] : -1;
}

// This combo has no <any> item, so position and map entry agree without a shift, and -1 means an
// empty combo or a position beyond the map.
int OTFLayoutDisplay::lookupIndex() const
{
    const int c = m_lookup_combo->currentIndex();
    if (c < 0)
        return -1;
    if (!m_hasLookupMap)
        return c;
    return size_t(c) < m_lookupItemMap.size() ? int(m_lookupItemMap[size_t(c)]) : -1;
}

// ---------------------------------------------------------------- lists of the selection

bool OTFLayoutDisplay::scriptHasDefaultLanguage()
{
    return m_defaultLangSysXNode.listCount() > 0;
}

QZYNffNode *OTFLayoutDisplay::findDefaultLanguageSystemList()
{
    const int s = scriptListIndex();
    QZYNffList *scripts = s < 0 ? nullptr : m_scriptListXNode.loadList(unsigned(s));
    return scripts ? scripts->findNode("DefaultLangSys", 3) : nullptr;
}

QZYNffNode *OTFLayoutDisplay::findLanguageSystemList()
{
    const int s = scriptListIndex();
    QZYNffList *scripts = s < 0 ? nullptr : m_scriptListXNode.loadList(unsigned(s));
    return scripts ? scripts->findNode("LangSysList", 3) : nullptr;
}

// Index 0 is the default language system and l from 1 up is record l - 1 of the LangSysList. Null
// for <any>, on which updateFeatureCombo turns to the whole FeatureList.
QZYNffNode *OTFLayoutDisplay::findFeatureIndexList()
{
    const int l = langSysIndex();
    if (l < 0)
        return nullptr;
    QZYNffList *list = l == 0 ? m_defaultLangSysXNode.loadList(0) : m_langSysListXNode.loadList(unsigned(l - 1));
    return list ? list->findNode("FeatureIndex", 3) : nullptr;
}

QZYNffNode *OTFLayoutDisplay::findLookupIndexList()
{
    const int f = featureIndex();
    QZYNffList *features = f < 0 ? nullptr : m_featureListXNode.loadList(unsigned(f));
    return features ? features->findNode("LookupIndex", 3) : nullptr;
}

// Pass null for lookupType when the list alone is wanted. The type becomes 0 when no lookup is
// selected or its number cannot be read.
QZYNffNode *OTFLayoutDisplay::findSubTableList(int *lookupType)
{
    const int k = lookupIndex();
    QZYNffList *lookups = k < 0 ? nullptr : m_lookupListXNode.loadList(unsigned(k));
    if (lookupType) {
        bool ok = false;
        *lookupType = lookups ? lookups->findINumber("LookupType", &ok, 3) : 0;
        if (!ok)
            *lookupType = 0;
    }
    // Loaded again so that the search for the subtables starts from the selected record, whatever
    // the type search did to the list.
    lookups = k < 0 ? nullptr : m_lookupListXNode.loadList(unsigned(k));
    return lookups ? lookups->findNode("SubTable", 3) : nullptr;
}

// ---------------------------------------------------------------- handles

void OTFLayoutDisplay::updateLayoutName()
{
    // The name is null when the font has neither table, and updateLayoutXNodes and
    // updateTextBrowser test for that. Without a GPOS table m_gposItemIndex is -1, which the
    // current item of a filled combo does not equal, so GSUB results.
    if (m_layout_combo->count() == 0)
        m_layoutName = QByteArray();
    else
        m_layoutName = m_layout_combo->currentIndex() == m_gposItemIndex ? QByteArray("GPOS") : QByteArray("GSUB");
}

void OTFLayoutDisplay::updateLayoutXNodes()
{
    if (m_layoutName.isNull()) {
        m_scriptListXNode.wrapNode(nullptr);
        m_featureListXNode.wrapNode(nullptr);
        m_lookupListXNode.wrapNode(nullptr);
        return;
    }
    const QZYNffXNode table = m_xnode.movedP(m_layoutName.constData());
    m_scriptListXNode = table.movedP("ScriptList");
    m_featureListXNode = table.movedP("FeatureList");
    m_lookupListXNode = table.movedP("LookupList");
}

// Both lists hang on the script item, so this runs once that item is settled and before the
// language combo is filled. For the <any> script both handles are wrapped around null.
void OTFLayoutDisplay::updateLangSysXNodes()
{
    m_defaultLangSysXNode.wrapNode(findDefaultLanguageSystemList());
    m_langSysListXNode.wrapNode(findLanguageSystemList());
}

void OTFLayoutDisplay::updateFeatIndXNode()
{
    m_featureIndexXNode.wrapNode(findFeatureIndexList());
}

void OTFLayoutDisplay::updateLookIndXNode()
{
    m_lookupIndexXNode.wrapNode(findLookupIndexList());
}

// ---------------------------------------------------------------- the combo chain

void OTFLayoutDisplay::updateLayoutCombo()
{
    {
        // GPOS goes in first, so it is item 0 and the current one whenever the font has it; GSUB
        // is item 1 beside it or item 0 alone.
        const QSignalBlocker blocker(m_layout_combo);
        m_layout_combo->clear();
        m_gposItemIndex = m_gsubItemIndex = -1;
        QZYNffXNode gpos = m_xnode + "GPOS";
        if (QZYNffNode *n = gpos.node()) {
            m_layout_combo->addItem(nodeLabel(n));
            m_gposItemIndex = 0;
        }
        QZYNffXNode gsub = m_xnode + "GSUB";
        if (QZYNffNode *n = gsub.node()) {
            m_gsubItemIndex = m_layout_combo->count();
            m_layout_combo->addItem(nodeLabel(n));
        }
    }
    updateLayoutName();
    updateLayoutXNodes();
    updateScriptCombo();
}

void OTFLayoutDisplay::updateScriptCombo()
{
    // Taken before clear() drops it, so that the same script can be found in the new list.
    const QString previous = m_script_combo->currentText();
    {
        const QSignalBlocker blocker(m_script_combo);
        m_script_combo->clear();
        m_script_combo->addItem(tr("<any>"));
        // Ends at the first record that does not load instead of skipping it: scriptListIndex has
        // no map, so item positions must stay at record index + 1.
        for (unsigned i = 0;; ++i) {
            QZYNffList *scripts = m_scriptListXNode.listNode();
            if (!scripts || i >= scripts->count() || !scripts->load(i))
                break;
            const QString tag = scripts->findValue("ScriptTag", nullptr, 3);
            m_script_combo->addItem(tag + QStringLiteral(", ") + nodeComment(scripts));
        }
        matchCurrentScriptItem(previous);
    }
    updateLangSysXNodes();
    updateLanguageCombo();
}

void OTFLayoutDisplay::updateLanguageCombo()
{
    const QString previous = m_language_combo->currentText();
    {
        const QSignalBlocker blocker(m_language_combo);
        m_language_combo->clear();
        // Set anew at each refill, since matchCurrentLanguageItem below and langSysIndex later
        // both read it.
        m_languageItemOffset = 0;
        m_language_combo->addItem(tr("<any>"));
        if (scriptHasDefaultLanguage()) {
            m_languageItemOffset = 1;
            m_language_combo->addItem(tr("<default>"));
        }
        for (unsigned i = 0;; ++i) {
            QZYNffList *langs = m_langSysListXNode.listNode();
            if (!langs || i >= langs->count() || !langs->load(i))
                break;
            const QString tag = langs->findValue("LangSysTag", nullptr, 3);
            m_language_combo->addItem(tag + QStringLiteral(", ") + nodeComment(langs));
        }
        matchCurrentLanguageItem(previous);
    }
    updateFeatIndXNode();
    updateFeatureCombo();
}

// Expects the caller to have loaded the record. The leading list index keeps two features of the
// same tag apart when items are matched by text.
QString OTFLayoutDisplay::featureComboItem(QZYNffList *features)
{
    if (!features || features->loadedIndex() == NoIndex)
        return QStringLiteral("void");
    return QStringLiteral("(%1) ").arg(features->loadedIndex()) + features->findValue("FeatureTag", nullptr, 3) +
           QStringLiteral(", ") + nodeComment(features);
}

QString OTFLayoutDisplay::lookupComboItem(QZYNffList *lookups)
{
    if (!lookups || lookups->loadedIndex() == NoIndex)
        return QStringLiteral("void");
    return QStringLiteral("(%1) ").arg(lookups->loadedIndex()) + nodeComment(lookups);
}

// Lists the features named by the language system's FeatureIndex list, or the whole FeatureList
// without one, and adds one map entry per item. For the indices 5, 9 and 12, where 9 does not
// load, the items are <any>, 5 and 12 and the map is 5, 12; item 2 then reads entry 1 and gives
// 12.
void OTFLayoutDisplay::updateFeatureCombo()
{
    const QString previous = m_feature_combo->currentText();
    {
        const QSignalBlocker blocker(m_feature_combo);
        m_feature_combo->clear();
        m_featureItemMap.clear();
        m_hasFeatureMap = false;
        m_feature_combo->addItem(tr("<any>"));
        QZYNffList *indexes = m_featureIndexXNode.listNode();
        QZYNffList *features = m_featureListXNode.listNode();
        if (indexes && features) {
            m_hasFeatureMap = true;
            const unsigned n = indexes->count();
            m_featureItemMap.reserve(n);
            for (unsigned k = 0; k < n; ++k) {
                bool ok = false;
                const int f = m_featureIndexXNode.listINumber(k, "Index", &ok);
                features = m_featureListXNode.listNode();
                // A bad index is left out of combo and map alike; adding to one of them alone
                // would shift the items after it.
                if (!ok || !features || f < 0 || !features->load(unsigned(f)))
                    continue;
                m_feature_combo->addItem(featureComboItem(features));
                m_featureItemMap.push_back(f);
            }
        } else if (features) {
            m_hasFeatureMap = true;
            for (unsigned i = 0;; ++i) {
                features = m_featureListXNode.listNode();
                if (!features || i >= features->count() || !features->load(i))
                    break;
                m_feature_combo->addItem(featureComboItem(features));
                m_featureItemMap.push_back(int32_t(i));
            }
        }
        matchCurrentFeatureItem(previous);
    }
    updateLookIndXNode();
    updateLookupCombo();
}

// Works from two sources as updateFeatureCombo does, but without an <any> item, so entry k of the
// map belongs to item k.
void OTFLayoutDisplay::updateLookupCombo()
{
    const QString previous = m_lookup_combo->currentText();
    bool found = false;
    {
        const QSignalBlocker blocker(m_lookup_combo);
        m_lookup_combo->clear();
        m_lookupItemMap.clear();
        m_hasLookupMap = false;
        QZYNffList *indexes = m_lookupIndexXNode.listNode();
        QZYNffList *lookups = m_lookupListXNode.listNode();
        if (indexes && lookups) {
            m_hasLookupMap = true;
            const unsigned n = indexes->count();
            m_lookupItemMap.reserve(n);
            for (unsigned k = 0; k < n; ++k) {
                bool ok = false;
                const int x = m_lookupIndexXNode.listINumber(k, "Index", &ok);
                lookups = m_lookupListXNode.listNode();
                if (!ok || !lookups || x < 0 || !lookups->load(unsigned(x)))
                    continue;
                m_lookup_combo->addItem(lookupComboItem(lookups));
                m_lookupItemMap.push_back(uint32_t(x));
            }
        } else if (lookups) {
            m_hasLookupMap = true;
            for (unsigned i = 0;; ++i) {
                lookups = m_lookupListXNode.listNode();
                if (!lookups || i >= lookups->count() || !lookups->load(i))
                    break;
                m_lookup_combo->addItem(lookupComboItem(lookups));
                m_lookupItemMap.push_back(i);
            }
        }
        found = matchCurrentLookupItem(previous);
    }
    // When the earlier text is found again the flags stay as they are, and a view already built is
    // not built again.
    if (!found)
        clearViewFlags();
    // The direction comes first: selectDirection marks the image as stale but does not rebuild it,
    // so an image built before this call would be left marked stale.
    updateDirectionCombo();
    updateSubTableView();
}

void OTFLayoutDisplay::matchCurrentScriptItem(const QString &previous)
{
    matchCurrentComboBoxItem(m_script_combo, previous, m_script_combo->count() > 1 ? 1 : 0);
}

// The offset doubles as the item to fall back on: 1 is <default> when the script has one,
// otherwise 0 is <any>.
void OTFLayoutDisplay::matchCurrentLanguageItem(const QString &previous)
{
    matchCurrentComboBoxItem(m_language_combo, previous, m_languageItemOffset);
}

// Tries the full text, then the quoted tag of four characters, then the first feature. The full
// text holds the list index, so feature 3 with the tag 'kern' may be gone under a new language
// system while feature 8 with that tag is there; the second try finds it.
void OTFLayoutDisplay::matchCurrentFeatureItem(const QString &previous)
{
    if (matchCurrentComboBoxItem(m_feature_combo, previous, -1))
        return;
    // A feature of the same tag is kept when the language system changes.
    static const QRegularExpression tag(QStringLiteral("('....')"));
    const QRegularExpressionMatch m = tag.match(previous);
    if (m.hasMatch()) {
        const QString quoted = m.captured(1);
        // Runs from the end, so the last of several items with this tag is taken.
        for (int i = m_feature_combo->count() - 1; i >= 0; --i)
            if (m_feature_combo->itemText(i).contains(quoted, Qt::CaseSensitive)) {
                m_feature_combo->setCurrentIndex(i);
                return;
            }
    }
    m_feature_combo->setCurrentIndex(m_feature_combo->count() > 1 ? 1 : 0);
}

bool OTFLayoutDisplay::matchCurrentLookupItem(const QString &previous)
{
    return matchCurrentComboBoxItem(m_lookup_combo, previous, 0);
}

// ---------------------------------------------------------------- slots

void OTFLayoutDisplay::setOTF(QZYNffOTF *potf, uint fontindex)
{
    updateDisplayTitle(tr("GPOS/GSUB Viewer"), potf);
    initFontCollectionCombo(m_ttc_combo, m_ttc_group, potf, fontindex);
    // The handle must stand on the new font before setFontIndex, which derives its own from it. A
    // missing index means font 0 here, and setFontIndex treats a negative index the same way.
    m_xnode.wrapNode(QZYNffOTF::OTFMainNode(potf, fontindex == NoIndex ? 0 : fontindex));
    setFontIndex(int(fontindex));
}

void OTFLayoutDisplay::setFontIndex(int index)
{
    const unsigned font = index < 0 ? 0 : unsigned(index);
    m_xnode = QZYNffOTF::OTFMainXNode(m_xnode, font);
    // Cleared before the refill because updateLookupCombo keeps the flags when the lookup text is
    // the same, and another font can have a lookup of the same text. The old font's views would
    // then stay.
    clearViewFlags();
    updateLayoutCombo();
}

void OTFLayoutDisplay::selectLayout(int index)
{
    // Moves the combo for calls made by code; after a user's choice it is already there. The steps
    // below read the combo, not the argument, so this has to come first.
    if (m_layout_combo->currentIndex() != index)
        m_layout_combo->setCurrentIndex(index);
    updateLayoutName();
    updateLayoutXNodes();
    updateScriptCombo();
}

void OTFLayoutDisplay::selectScript(int index)
{
    if (m_script_combo->currentIndex() != index)
        m_script_combo->setCurrentIndex(index);
    updateLangSysXNodes();
    updateLanguageCombo();
}

void OTFLayoutDisplay::selectLanguage(int index)
{
    if (m_language_combo->currentIndex() != index)
        m_language_combo->setCurrentIndex(index);
    updateFeatIndXNode();
    updateFeatureCombo();
}

void OTFLayoutDisplay::selectFeature(int index)
{
    if (m_feature_combo->currentIndex() != index)
        m_feature_combo->setCurrentIndex(index);
    updateLookIndXNode();
    updateLookupCombo();
}

// Another lookup makes all three views stale, so the flags are cleared without comparing texts.
// The visible tab is rebuilt at once.
void OTFLayoutDisplay::selectLookup(int index)
{
    if (m_lookup_combo->currentIndex() != index)
        m_lookup_combo->setCurrentIndex(index);
    clearViewFlags();
    updateDirectionCombo();
    updateSubTableView();
}

void OTFLayoutDisplay::selectDirection(int index)
{
    if (m_direction_combo->currentIndex() != index) {
        const QSignalBlocker blocker(m_direction_combo);
        m_direction_combo->setCurrentIndex(index);
    }
    if (index == m_directionItemIndex)
        return;
    // Stored before the signal goes out: if the lookup display sends directionChanged back,
    // setDirection finds the value already in place and returns, which ends the echo.
    m_directionItemIndex = index;
    m_imageViewCurrent = false;
    emit directionChanged(direction());
}

void OTFLayoutDisplay::selectSubTableView(int)
{
    updateSubTableView();
}

// Item 1 is right to left and item 2 top to bottom; any other direction goes to item 0.
void OTFLayoutDisplay::setDirection(QZYN::WritingDirection wd)
{
    if (wd == direction())
        return;
    selectDirection(wd == QZYN::RightToLeft ? 1 : wd == QZYN::TopToBottom ? 2 : 0);
}

// Bit 0 of LookupFlag is OpenType's right-to-left flag. It can turn the window to right to left
// but not back: flags of 9 (8 + 1) select item 1, while flags of 8, or none that can be read,
// leave the direction alone.
void OTFLayoutDisplay::updateDirectionCombo()
{
    const int k = lookupIndex();
    QZYNffList *lookups = k < 0 ? nullptr : m_lookupListXNode.loadList(unsigned(k));
    bool ok = false;
    const int flags = lookups ? lookups->findINumber("LookupFlag", &ok, 3) : 0;
    if (ok && (flags & 1))
        selectDirection(1);
}

void OTFLayoutDisplay::clearViewFlags()
{
    m_dataViewCurrent = m_reportViewCurrent = m_imageViewCurrent = false;
}

// ---------------------------------------------------------------- the tabs

void OTFLayoutDisplay::updateSubTableView()
{
    // The cases are tab positions and must keep the order of the tabs in the form; m_rebuilds
    // counts by the same numbers.
    switch (m_subtable_tab->currentIndex()) {
    case 0:
        if (!m_dataViewCurrent)
            updateQZYNffWidget();
        break;
    case 1:
        if (!m_reportViewCurrent)
            updateTextBrowser();
        break;
    case 2:
        if (!m_imageViewCurrent)
            updateImageView();
        break;
    default:
        break;
    }
}

// Without a selected lookup the handle wraps null. The flag is set even then, so nothing is tried
// again until the selection changes.
void OTFLayoutDisplay::updateQZYNffWidget()
{
    const WaitCursor wait;
    QZYNffXNode subtables(findSubTableList(nullptr));
    m_qzynff_widget->setXNode(subtables, 0, 0, 1, 100);
    m_dataViewCurrent = true;
    ++m_rebuilds[0];
}

void OTFLayoutDisplay::updateTextBrowser()
{
    const WaitCursor wait;
    QString text;
    // The casts turn -1 into 4294967295, the unsigned form of no selection.
    OTFReport::reportLayout(text, m_layoutName.isNull() ? "" : m_layoutName.constData(), m_xnode, m_scriptListXNode,
                            m_featureListXNode, m_lookupListXNode, m_langSysListXNode, uint32_t(scriptListIndex()),
                            uint32_t(featureIndex()), uint32_t(lookupIndex()), uint32_t(langSysIndex()));
    // A long report (the big lookups of a CJK font run to megabytes) is
    // shown a page at a time: the text browser lays out its whole text.
    m_reportPages = OTFReport::reportPages(text, ReportPageLimit);
    // A new report starts at its first page. Taking front() needs at least one page in the list,
    // even for an empty text.
    m_reportPage = 0;
    m_subtable_browser->setHtml(m_reportPages.front());
    m_reportViewCurrent = true;
    ++m_rebuilds[1];
}

// Links count pages from 1 and the list from 0, so page 3 is m_reportPages[2]. A number outside
// the list or the page already shown changes nothing.
void OTFLayoutDisplay::showReportPage(const QUrl &link)
{
    const int page = OTFReport::reportPageOfLink(link.toString());
    if (page < 1 || page > m_reportPages.size() || page - 1 == m_reportPage)
        return;
    const WaitCursor wait;
    m_reportPage = page - 1;
    m_subtable_browser->setHtml(m_reportPages[m_reportPage]);
}

void OTFLayoutDisplay::updateImageView()
{
    const WaitCursor wait;
    QLayout *layout = imageview->layout();
    QWidget *current = imageWidget();
    const int k = lookupIndex();
    QZYNffList *lookups = k < 0 ? nullptr : m_lookupListXNode.loadList(unsigned(k));
    bool ok = false;
    int type = lookups ? lookups->findINumber("LookupType", &ok, 3) : 0;
    if (!ok)
        type = 0;
    // Loaded anew after the type search, since this pointer goes on to the display and should
    // stand on the selected record.
    lookups = k < 0 ? nullptr : m_lookupListXNode.loadList(unsigned(k));
    const bool gsub = m_layoutName == "GSUB";
    const bool gpos = m_layoutName == "GPOS";
    // Table and type are tested together because the numbers differ in meaning: 4 is ligature
    // substitution in GSUB but mark-to-base attachment in GPOS. The contextual types of both
    // tables share one display. Type 0 and types without a branch, such as GPOS 9 or GSUB 8, end
    // in the message.
    if (gsub && type >= 1 && type <= 4)
        updateLayoutDisplay<OTFGSUBDisplay4>(current, layout, lookups);
    else if (gpos && (type == 1 || type == 2))
        updateLayoutDisplay<OTFGPOSDisplay3>(current, layout, lookups);
    else if ((gpos && (type == 7 || type == 8)) || (gsub && (type == 5 || type == 6)))
        updateLayoutDisplay<OTFContextualDisplay>(current, layout, lookups);
    else if (gpos && type == 3)
        updateLayoutDisplay<OTFGPOSDisplay5>(current, layout, lookups);
    else if (gpos && type >= 4 && type <= 6)
        updateLayoutDisplay<OTFGPOSDisplay4>(current, layout, lookups);
    else
        emptyImageView(layout, type);
    m_imageViewCurrent = true;
    ++m_rebuilds[2];
}

// Keeps the widget when it is already a T and replaces it otherwise. As current is a reference,
// the caller's pointer follows the swap instead of pointing to a deleted widget.
template <class T> void OTFLayoutDisplay::updateLayoutDisplay(QWidget *&current, QLayout *layout, QZYNffNode *lookupNode)
{
    T *display = qobject_cast<T *>(current);
    if (!display) {
        // Has to precede the delete, or the old display's settings would be lost. For a message
        // label the cast gives null and nothing is written.
        if (QZYNffDisplay *old = qobject_cast<QZYNffDisplay *>(current))
            old->settingsIO(QZYNSettings::Write);
        delete current;
        display = new T(nullptr, Qt::WindowFlags());
        // Connected both ways, so a direction chosen in either place reaches the other. Qt drops
        // both connections when the display is deleted.
        connect(this, SIGNAL(directionChanged(QZYN::WritingDirection)), display,
                SLOT(setDirection(QZYN::WritingDirection)));
        connect(display, SIGNAL(directionChanged(QZYN::WritingDirection)), this,
                SLOT(setDirection(QZYN::WritingDirection)));
        removeCloseWindowShortcut(display);
        layout->addWidget(display);
        current = display;
    }
    // The direction goes first, so that it is in force when the lookup is set.
    display->setDirection(direction());
    display->setLookup(lookupNode);
    display->setVisible(true);
}

// Finds the widget itself and may delete it, so a caller must not use its own pointer to the old
// widget afterwards.
void OTFLayoutDisplay::emptyImageView(QLayout *layout, int lookupType)
{
    QWidget *current = imageWidget();
    QLabel *label = qobject_cast<QLabel *>(current);
    if (!label) {
        delete current;
        label = new QLabel(nullptr);
        layout->addWidget(label);
    }
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    // The failure text is to be shown as it stands; with its default format a QLabel could take it
    // for rich text.
    label->setTextFormat(Qt::PlainText);
    QString text;
    // A null name equals neither table and leads to the last message. Type 0 stands for no lookup
    // as well as for a type that could not be read.
    if (m_layoutName == "GPOS" || m_layoutName == "GSUB") {
        const QString name = QString::fromLatin1(m_layoutName);
        text = lookupType == 0 ? tr("Sorry, no '%1' table lookup selected for display.").arg(name)
                               : tr("Sorry, no display available for '%1' lookup type %2.").arg(name).arg(lookupType);
        // A table that did not convert says where its reading stopped.
        const QString failure = tableFailureText(m_lookupListXNode);
        if (!failure.isEmpty())
            text += QStringLiteral("\n\n") + failure;
    } else {
        text = tr("Sorry, no 'GPOS' or 'GSUB' table in this font.");
    }
    label->setText(text);
    label->setVisible(true);
}
