/*
 * Passes a font and its index in the file on to the checker pages, in a window whose current page
 * and geometry are kept in the settings. The constructor builds the widgets before it reads the
 * settings and chooses the words for the two range pages. setOTF takes a new file, fills the TTC
 * selector and binds the pages; a choice in that selector reaches them through setFontIndex.
 */
#include "otfchecker.h"

#include "qzynffotf.h"
#include "qzynffotfmainnode.h"
#include "qzynsettings.h"
#include "qzynsettingskeys.h"

OTFChecker::OTFChecker(QWidget *parent, Qt::WindowFlags flags) : OTFDisplay(parent, flags)
{
    installCloseWindowShortcut(this);
    setupUi(this);
    for (int i = 0; i < m_checker_tab->count(); ++i)
        m_checker_tab->widget(i)->setWindowTitle(m_checker_tab->tabText(i));
    settingsIO(QZYNSettings::Read);
    // 15 has bits 0-3 set, the four ulUnicodeRange words; 48 has bits 4 and 5 set, the two
    // ulCodePageRange words.
    m_checkunicode->setRangeSupport(15);
    m_checkcodepage->setRangeSupport(48);
    // activated comes only from a user's choice, so filling the selector in setOTF does not bind
    // the pages a second time.
    connect(m_ttc_combo, SIGNAL(activated(int)), this, SLOT(setFontIndex(int)));
    // A glyph taken from the Language page's grid goes out through the window.
    connect(m_checklanguage->m_fontwidget, SIGNAL(takeNode(QZYNffFile *, const char *)), this,
            SIGNAL(takeNode(QZYNffFile *, const char *)));
}

OTFChecker::~OTFChecker() = default;

void OTFChecker::setOTF(QZYNffOTF *potf, uint fontindex)
{
    updateDisplayTitle(tr("Consistency Checker"), potf);
    initFontCollectionCombo(m_ttc_combo, m_ttc_groupbox, potf, fontindex);
    m_checkhead->setOTF(potf, fontindex);
    m_checkname->setOTF(potf, fontindex);
    m_checkversion->setOTF(potf, fontindex);
    m_checkstatistics->setOTF(potf, fontindex);
    m_checkunicode->setOTF(potf, fontindex);
    m_checkcodepage->setOTF(potf, fontindex);
    m_checklanguage->setOTF(potf, fontindex);
}

void OTFChecker::setFontIndex(int fontindex)
{
    m_checkhead->setFontIndex(fontindex);
    m_checkname->setFontIndex(fontindex);
    m_checkversion->setFontIndex(fontindex);
    m_checkstatistics->setFontIndex(fontindex);
    m_checkunicode->setFontIndex(fontindex);
    m_checkcodepage->setFontIndex(fontindex);
    m_checklanguage->setFontIndex(fontindex);
}

void OTFChecker::settingsIO(QZYNSettings::IOMode mode)
{
    const QString tabKey = QZYNSettingsKeys::displayKey(QStringLiteral("checker/tabindex"));
    // An index beyond the pages there are selects the last one; without a
    // stored whole number the window opens on page 6.
    int tab = mode == QZYNSettings::Write ? m_checker_tab->currentIndex() : 6;
    uSet.numberIO(tabKey, tab, mode);
    if (mode == QZYNSettings::Read)
        m_checker_tab->setCurrentIndex(qBound(0, tab, m_checker_tab->count() - 1));
    uSet.windowGeometry(QZYNSettingsKeys::displayKey(QStringLiteral("checker/geometry")), *this, mode);
    OTFDisplay::settingsIO(mode);
}
