// The 'GPOS'/'GSUB' table viewer and its substitution display, driven as a
// user drives them: a new window's selection, reselection by text between
// GPOS and GSUB, "<any>" items with their maps, the display kept while its
// class fits and replaced (its settings written) when it does not, tabs
// rebuilt only when shown, the writing direction from a lookup's flag and
// shared both ways, the messages of the Image tab (no table, no display, a
// table that did not convert), a collection; the combos of DejaVu Sans,
// FreeSerif and both fonts of the Noto Sans CJK collection against fontTools
// (tests/tools/layout_combos.py); the substitution display's entries, rows,
// directions and ppem setting; PNG renders of the Image tab.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>
#include <QTranslator>
#include <sstream>

#include "layoutviewfixture.h"
#include "otfcontextualdisplay.h"
#include "otfgposdisplay4.h"
#include "otfgsubdisplay4.h"
#include "otflayoutdisplay.h"
#include "qzynffcharacteritem.h"
#include "qzynffitemtext.h"
#include "qzynfftextview.h"
#include "qzynsettings.h"
#include "viewsapp.h"

VELMO_VIEWS_APPLICATION

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_otflayoutdisplay {

using namespace velmotest;
using namespace layoutview;

namespace {

QStringList items(const QComboBox *c)
{
    QStringList out;
    for (int i = 0; i < c->count(); ++i)
        out << c->itemText(i);
    return out;
}

// A user's choice of item i (the combo's activated signal).
void choose(QComboBox *c, int i)
{
    c->setCurrentIndex(i);
    emit c->activated(i);
}

int itemStarting(const QComboBox *c, const QString &start)
{
    for (int i = 0; i < c->count(); ++i)
        if (c->itemText(i).startsWith(start))
            return i;
    return -1;
}

// The part of an item text before its comment.
QString head(const QString &item)
{
    const int comma = item.indexOf(QStringLiteral(", "));
    return comma < 0 ? item.section(' ', 0, 0) : item.left(comma);
}

struct Viewer
{
    explicit Viewer(const std::string &path, unsigned font = 0) : file(openFont(path))
    {
        w.setOTF(&file, font);
    }
    QLabel *label() const { return qobject_cast<QLabel *>(w.imageWidget()); }
    OTFGSUBDisplay4 *gsub() const { return qobject_cast<OTFGSUBDisplay4 *>(w.imageWidget()); }
    QZYNffOTF &file;
    OTFLayoutDisplay w;
};

} // namespace

class LayoutDisplayTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        isolateSettings();
        qRegisterMetaType<QZYN::WritingDirection>("QZYN::WritingDirection");
    }
    NodeDictionary dict;
};

TEST_F(LayoutDisplayTest, NewWindowAndTheComboChain)
{
    Viewer v(fixture("apply"));
    OTFLayoutDisplay &w = v.w;
    EXPECT_EQ(w.objectName(), "OTFLayoutDisplay");
    EXPECT_EQ(w.windowTitle().toStdString(),
              QCoreApplication::applicationName().toStdString() + " GPOS/GSUB Viewer - layoutview-apply.ttf (read only)");
    EXPECT_EQ(w.minimumSize(), QSize(680, 680));
    EXPECT_EQ(w.m_subtable_tab->currentIndex(), 2);
    EXPECT_FALSE(w.m_ttc_group->isVisibleTo(&w));
    EXPECT_EQ(items(w.m_layout_combo), (QStringList{"'GPOS' table", "'GSUB' table"}));
    EXPECT_EQ(w.layoutName(), "GPOS");
    EXPECT_EQ(items(w.m_script_combo), (QStringList{"<any>", "'DFLT', Default", "'latn', Latin"}));
    EXPECT_EQ(w.m_script_combo->currentIndex(), 1);
    EXPECT_EQ(items(w.m_language_combo), (QStringList{"<any>", "<default>"}));
    EXPECT_EQ(w.m_language_combo->currentIndex(), 1);
    EXPECT_EQ(w.langSysIndex(), 0);
    EXPECT_EQ(w.m_feature_combo->count(), 5);
    EXPECT_TRUE(w.m_feature_combo->currentText().startsWith("(0) 'mark', ")) << w.m_feature_combo->currentText().toStdString();
    EXPECT_EQ(items(w.m_lookup_combo), (QStringList{"(0) mark to base attachment"}));
    EXPECT_EQ(w.lookupIndex(), 0);
    EXPECT_EQ(items(w.m_direction_combo), (QStringList{"left to right", "right to left", "top to bottom"}));
    ASSERT_NE(qobject_cast<OTFGPOSDisplay4 *>(w.imageWidget()), nullptr);

    // Latin: the default language system and Turkish.
    choose(w.m_script_combo, 2);
    EXPECT_EQ(items(w.m_language_combo), (QStringList{"<any>", "<default>", "'TRK ', Turkish"}));
    choose(w.m_language_combo, 2);
    EXPECT_EQ(w.langSysIndex(), 1);
    EXPECT_TRUE(w.m_feature_combo->currentText().startsWith("(0) 'mark'"));

    // GSUB keeps script and language by their texts; 'mark' is no GSUB
    // feature, so the first one is taken.
    choose(w.m_layout_combo, 1);
    EXPECT_EQ(w.layoutName(), "GSUB");
    EXPECT_EQ(w.m_script_combo->currentText(), "'latn', Latin");
    EXPECT_EQ(w.m_language_combo->currentText(), "'TRK ', Turkish");
    EXPECT_TRUE(w.m_feature_combo->currentText().startsWith("(0) 'salt', ")) << w.m_feature_combo->currentText().toStdString();
    EXPECT_EQ(items(w.m_lookup_combo), (QStringList{"(7) alternate substitution"}));
    EXPECT_EQ(w.lookupIndex(), 7);
    ASSERT_NE(v.gsub(), nullptr);

    // <any> feature lists every lookup, entry i for item i.
    choose(w.m_feature_combo, 0);
    EXPECT_EQ(w.featureIndex(), -1);
    EXPECT_EQ(w.m_lookup_combo->count(), 12);
    for (int i = 0; i < 12; ++i) {
        choose(w.m_lookup_combo, i);
        EXPECT_EQ(w.lookupIndex(), i);
        EXPECT_TRUE(w.m_lookup_combo->currentText().startsWith(QStringLiteral("(%1) ").arg(i)));
    }
    // <any> script: only <any> languages, every feature of the table.
    choose(w.m_script_combo, 0);
    EXPECT_EQ(w.scriptListIndex(), -1);
    EXPECT_EQ(items(w.m_language_combo), (QStringList{"<any>"}));
    EXPECT_EQ(w.m_feature_combo->count(), 9);
    for (int i = 1; i < 9; ++i) {
        choose(w.m_feature_combo, i);
        EXPECT_EQ(w.featureIndex(), i - 1);
    }
    // Back to GPOS: its ss04 is found again by its tag after ss04 of GSUB? No
    // such feature: the first feature of GPOS.
    choose(w.m_feature_combo, itemStarting(w.m_feature_combo, "(4) 'ss07'"));
    choose(w.m_layout_combo, 0);
    EXPECT_TRUE(w.m_feature_combo->currentText().startsWith("(0) 'mark'"));
}

TEST_F(LayoutDisplayTest, FeatureKeptByTagAcrossLanguageSystems)
{
    // DejaVu Sans: every language system of every script; the feature of
    // the previous tag is found again when the new language system has one.
    Viewer v(fontPath("DejaVuSans.ttf"));
    OTFLayoutDisplay &w = v.w;
    w.m_subtable_tab->setCurrentIndex(0);
    int found = 0;
    for (int layout = 0; layout < w.m_layout_combo->count(); ++layout) {
        choose(w.m_layout_combo, layout);
        for (int s = 1; s < w.m_script_combo->count(); ++s) {
            choose(w.m_script_combo, s);
            for (int l = 0; l < w.m_language_combo->count(); ++l) {
                const int f = w.m_feature_combo->count() - 1;
                if (f < 1)
                    continue;
                choose(w.m_feature_combo, f);
                const QString previous = w.m_feature_combo->currentText();
                const QString tag = previous.mid(previous.indexOf('\''), 6);
                choose(w.m_language_combo, (l + 1) % w.m_language_combo->count());
                int expected = w.m_feature_combo->count() > 1 ? 1 : 0;
                for (int i = w.m_feature_combo->count() - 1; i >= 0; --i)
                    if (w.m_feature_combo->itemText(i) == previous) {
                        expected = i;
                        break;
                    }
                if (!items(w.m_feature_combo).contains(previous))
                    for (int i = w.m_feature_combo->count() - 1; i >= 0; --i)
                        if (w.m_feature_combo->itemText(i).contains(tag)) {
                            expected = i;
                            ++found;
                            break;
                        }
                EXPECT_EQ(w.m_feature_combo->currentIndex(), expected) << previous.toStdString();
            }
        }
    }
    EXPECT_GT(found, 0);
}

TEST_F(LayoutDisplayTest, CombosOfTheInstalledFontsAsFontToolsListsThem)
{
    struct Font
    {
        const char *name;
        unsigned number;
    } fonts[] = {{"DejaVuSans.ttf", 0}, {"FreeSerif.otf", 0}, {"NotoSansCJK-Regular.ttc", 0},
                 {"NotoSansCJK-Regular.ttc", 1}};
    for (const Font &font : fonts) {
        SCOPED_TRACE(std::string(font.name) + " " + std::to_string(font.number));
        const std::string path = fontPath(font.name);
        std::string theirs;
        ASSERT_TRUE(cachedCommandOutput("layout_combos-" + std::string(font.name) + "-" +
                                            std::to_string(font.number) + ".txt",
                                        fontToolsPython() + " '" + VELMO_TEST_TOOLS + "/layout_combos.py' '" + path +
                                            "' " + std::to_string(font.number),
                                        {path, std::string(VELMO_TEST_TOOLS) + "/layout_combos.py"}, &theirs));
        Viewer v(path, font.number);
        OTFLayoutDisplay &w = v.w;
        w.m_subtable_tab->setCurrentIndex(0);
        std::ostringstream ours;
        for (int layout = 0; layout < w.m_layout_combo->count(); ++layout) {
            choose(w.m_layout_combo, layout);
            ours << "table " << w.layoutName().constData() << "\n";
            for (int s = 1; s < w.m_script_combo->count(); ++s) {
                choose(w.m_script_combo, s);
                ours << "script " << head(w.m_script_combo->itemText(s)).toStdString() << "\n";
                for (int l = 1; l < w.m_language_combo->count(); ++l) {
                    choose(w.m_language_combo, l);
                    ours << "language " << head(w.m_language_combo->itemText(l)).toStdString() << "\n";
                    QStringList features;
                    for (int f = 1; f < w.m_feature_combo->count(); ++f)
                        features << head(w.m_feature_combo->itemText(f));
                    ours << "features " << features.join(' ').toStdString() << "\n";
                    for (int f = 1; f < w.m_feature_combo->count(); ++f) {
                        choose(w.m_feature_combo, f);
                        QStringList lookups;
                        for (int k = 0; k < w.m_lookup_combo->count(); ++k)
                            lookups << head(w.m_lookup_combo->itemText(k)).mid(1).chopped(1);
                        ours << "lookups " << lookups.join(' ').toStdString() << "\n";
                    }
                }
            }
        }
        EXPECT_EQ(ours.str(), theirs);
    }
}

TEST_F(LayoutDisplayTest, DisplayKeptReplacedAndTabsRebuiltWhenShown)
{
    Viewer v(fixture("apply"));
    OTFLayoutDisplay &w = v.w;
    choose(w.m_layout_combo, 1);
    choose(w.m_feature_combo, 0);
    choose(w.m_lookup_combo, 3); // alternate
    OTFGSUBDisplay4 *d = v.gsub();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->m_title_label->text(), "(3) Alternate Substitution");
    choose(w.m_lookup_combo, 11); // single
    EXPECT_EQ(v.gsub(), d);
    EXPECT_EQ(d->m_title_label->text(), "(11) Single Substitution");
    d->m_ppem_spinbox->setValue(400);
    // A chaining lookup: the contextual display replaces the substitution
    // display, which writes its settings first; a new one reads them.
    QPointer<OTFGSUBDisplay4> gone(d);
    choose(w.m_lookup_combo, 4);
    EXPECT_TRUE(gone.isNull());
    ASSERT_NE(qobject_cast<OTFContextualDisplay *>(w.imageWidget()), nullptr);
    EXPECT_EQ(uSet.value("/display/layout/substitution/ppem").toInt(), 400);
    choose(w.m_lookup_combo, 0);
    ASSERT_NE(v.gsub(), nullptr);
    EXPECT_EQ(v.gsub()->m_ppem_spinbox->value(), 400);

    // Tabs: each rebuilt once while the selection stays.
    const int data = w.rebuildCount(0), report = w.rebuildCount(1), image = w.rebuildCount(2);
    for (int tab : {0, 1, 2, 0, 1, 2, 1})
        w.m_subtable_tab->setCurrentIndex(tab);
    EXPECT_EQ(w.rebuildCount(0), data + 1);
    EXPECT_EQ(w.rebuildCount(1), report + 1);
    EXPECT_EQ(w.rebuildCount(2), image);
    EXPECT_TRUE(w.m_subtable_browser->toPlainText().contains("'GSUB' Table Report"));
    EXPECT_FALSE(w.m_subtable_browser->openLinks());
    // A new lookup rebuilds only the visible tab.
    choose(w.m_lookup_combo, 1);
    EXPECT_EQ(w.rebuildCount(1), report + 2);
    EXPECT_EQ(w.rebuildCount(0), data + 1);
    EXPECT_EQ(w.rebuildCount(2), image);
    // The direction changed on the Report tab rebuilds nothing; the Image
    // tab follows when shown.
    choose(w.m_direction_combo, 2);
    EXPECT_EQ(w.rebuildCount(1), report + 2);
    EXPECT_EQ(w.rebuildCount(2), image);
    w.m_subtable_tab->setCurrentIndex(2);
    EXPECT_EQ(w.rebuildCount(2), image + 1);
    EXPECT_EQ(v.gsub()->direction(), QZYN::TopToBottom);
    // The stored tab index is read back, clamped to the tabs.
    w.settingsIO(QZYNSettings::Write);
    EXPECT_EQ(uSet.value("/display/layout/tabindex").toInt(), 2);
    uSet.setValue("/display/layout/tabindex", 1);
    EXPECT_EQ(OTFLayoutDisplay().m_subtable_tab->currentIndex(), 1);
    uSet.setValue("/display/layout/tabindex", 7);
    EXPECT_EQ(OTFLayoutDisplay().m_subtable_tab->currentIndex(), 2);
    // A value that is no whole number is left unread: the tab of no setting.
    uSet.clear();
    const int fresh = OTFLayoutDisplay().m_subtable_tab->currentIndex();
    uSet.setValue("/display/layout/tabindex", "1.5");
    EXPECT_EQ(OTFLayoutDisplay().m_subtable_tab->currentIndex(), fresh);
}

TEST_F(LayoutDisplayTest, DirectionFromTheLookupFlagAndSharedBothWays)
{
    Viewer v(fixture("apply"));
    OTFLayoutDisplay &w = v.w;
    QSignalSpy spy(&w, SIGNAL(directionChanged(QZYN::WritingDirection)));
    choose(w.m_feature_combo, itemStarting(w.m_feature_combo, "(3) 'ss06'"));
    EXPECT_EQ(w.m_direction_combo->currentIndex(), 1);
    EXPECT_EQ(w.direction(), QZYN::RightToLeft);
    EXPECT_EQ(spy.count(), 1);
    choose(w.m_feature_combo, itemStarting(w.m_feature_combo, "(1) 'ss04'"));
    EXPECT_EQ(w.direction(), QZYN::RightToLeft);

    choose(w.m_layout_combo, 1);
    OTFGSUBDisplay4 *d = v.gsub();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->direction(), QZYN::RightToLeft);
    // The display tells the window, the window its combo.
    d->setDirection(QZYN::TopToBottom);
    EXPECT_EQ(w.m_direction_combo->currentIndex(), 2);
    EXPECT_EQ(w.direction(), QZYN::TopToBottom);
    // The window's combo, as a user picks it, tells the display.
    w.m_direction_combo->setFocus();
    QTest::keyClick(w.m_direction_combo, Qt::Key_Up);
    EXPECT_EQ(w.m_direction_combo->currentIndex(), 1);
    EXPECT_EQ(d->direction(), QZYN::RightToLeft);
    const int before = spy.count();
    w.setDirection(QZYN::RightToLeft);
    EXPECT_EQ(spy.count(), before);
}

TEST_F(LayoutDisplayTest, MessagesOfTheImageTab)
{
    {
        Viewer v(fixture("plain"));
        EXPECT_EQ(v.w.m_layout_combo->count(), 0);
        EXPECT_TRUE(v.w.layoutName().isNull());
        EXPECT_EQ(items(v.w.m_script_combo), (QStringList{"<any>"}));
        EXPECT_EQ(items(v.w.m_feature_combo), (QStringList{"<any>"}));
        EXPECT_EQ(v.w.m_lookup_combo->count(), 0);
        ASSERT_NE(v.label(), nullptr);
        EXPECT_EQ(v.label()->text(), "Sorry, no 'GPOS' or 'GSUB' table in this font.");
        v.w.m_subtable_tab->setCurrentIndex(1);
        EXPECT_TRUE(v.w.m_subtable_browser->toPlainText().startsWith("'' Table Report"));
        v.w.m_subtable_tab->setCurrentIndex(0);
    }
    {
        // A table that did not convert: the lookup message and where the
        // reading stopped.
        Viewer v(fixture("truncated"));
        choose(v.w.m_layout_combo, 1);
        ASSERT_NE(v.label(), nullptr);
        const QString text = v.label()->text();
        EXPECT_TRUE(text.startsWith("Sorry, no 'GSUB' table lookup selected for display.")) << text.toStdString();
        EXPECT_GT(text.size(), 60) << text.toStdString();
        for (int tab : {0, 1})
            v.w.m_subtable_tab->setCurrentIndex(tab);
        EXPECT_TRUE(v.w.m_subtable_browser->toPlainText().contains("'GSUB' Table Report"));
    }
    {
        // Glyph ids beyond the glyph count: the display draws what it can.
        Viewer v(fixture("coverage"));
        ASSERT_NE(v.gsub(), nullptr);
        EXPECT_EQ(v.gsub()->subIndexList().size(), 3u);
        v.gsub()->m_text_scroll->setValue(1);
        EXPECT_EQ(v.gsub()->outputGIDList(), (std::vector<unsigned>{22}));
        v.gsub()->m_text_scroll->setValue(2);
        EXPECT_EQ(v.gsub()->inputGIDList(), (std::vector<unsigned>{21}));
        for (int tab : {0, 1})
            v.w.m_subtable_tab->setCurrentIndex(tab);
    }
}

TEST_F(LayoutDisplayTest, FontTextsShownAsText)
{
    // Glyph names and a feature tag holding markup characters.
    Viewer v(fixture("escape"));
    OTFLayoutDisplay &w = v.w;
    EXPECT_TRUE(w.m_feature_combo->currentText().startsWith("(0) '<&\"'', ")) << w.m_feature_combo->currentText().toStdString();
    ASSERT_NE(v.gsub(), nullptr);
    QLabel *subtitle = v.gsub()->m_subtitle_label;
    EXPECT_EQ(subtitle->textFormat(), Qt::PlainText);
    EXPECT_TRUE(subtitle->text().contains("a<b")) << subtitle->text().toStdString();
    w.m_subtable_tab->setCurrentIndex(1);
    const QString plain = w.m_subtable_browser->toPlainText();
    for (const char *t : {"(1) a<b", "(2) c&d", "(3) e\"f", "(4) g'h<i>", "'<&\"''"})
        EXPECT_TRUE(plain.contains(QString::fromUtf8(t))) << t << "\n" << plain.toStdString();
    EXPECT_FALSE(w.m_subtable_browser->toHtml().contains("<a "));
    EXPECT_FALSE(w.m_subtable_browser->toHtml().contains("<img"));
    saveShot(w, "layout_viewer_escape_report");
}

// A report of megabytes (the largest lookup of NotoSansCJK font 0, 'GSUB'
// lookup 5, some 2 million characters) is shown a page at a time: the
// first page with its line of links, the next one by its link, links of
// other forms ignored; a short report stays one page without links.
TEST_F(LayoutDisplayTest, LongReportShownByPages)
{
    Viewer v(fontPath("NotoSansCJK-Regular.ttc"));
    OTFLayoutDisplay &w = v.w;
    w.m_subtable_tab->setCurrentIndex(1);
    choose(w.m_layout_combo, itemStarting(w.m_layout_combo, "'GSUB'"));
    choose(w.m_script_combo, 0);
    choose(w.m_feature_combo, 0);
    choose(w.m_lookup_combo, itemStarting(w.m_lookup_combo, "(0) "));
    EXPECT_EQ(w.reportPages().size(), 1);
    EXPECT_FALSE(w.m_subtable_browser->toHtml().contains("report-page-"));
    choose(w.m_lookup_combo, itemStarting(w.m_lookup_combo, "(5) "));
    const int pages = w.reportPages().size();
    EXPECT_GE(pages, 5);
    EXPECT_EQ(w.reportPage(), 0);
    for (const QString &p : w.reportPages())
        EXPECT_LE(p.size(), OTFLayoutDisplay::ReportPageLimit + 8000);
    const QString first = w.m_subtable_browser->toPlainText();
    EXPECT_TRUE(first.contains(QStringLiteral("page 1 of %1").arg(pages))) << first.left(300).toStdString();
    EXPECT_TRUE(first.contains("'GSUB' Table Report"));
    EXPECT_TRUE(first.contains("(index=5,type="));
    saveShot(w, "layout_viewer_long_report");
    emit w.m_subtable_browser->anchorClicked(QUrl("#report-page-2"));
    EXPECT_EQ(w.reportPage(), 1);
    const QString second = w.m_subtable_browser->toPlainText();
    EXPECT_TRUE(second.contains(QStringLiteral("page 2 of %1").arg(pages)));
    EXPECT_TRUE(second.contains("'GSUB' Table Report"));
    EXPECT_FALSE(second.contains("(index=5,type="));
    for (const char *link : {"#report-page-0", "#report-page-99", "http://example.org/", "#report-page-2x"}) {
        emit w.m_subtable_browser->anchorClicked(QUrl(link));
        EXPECT_EQ(w.reportPage(), 1) << link;
    }
    emit w.m_subtable_browser->anchorClicked(QUrl(QStringLiteral("#report-page-%1").arg(pages)));
    EXPECT_EQ(w.reportPage(), pages - 1);
    EXPECT_TRUE(w.m_subtable_browser->toPlainText().contains(QStringLiteral("page %1 of %1").arg(pages)));
}

TEST_F(LayoutDisplayTest, CollectionSwitchesFonts)
{
    Viewer v(fixture("ttc"), 1);
    OTFLayoutDisplay &w = v.w;
    EXPECT_TRUE(w.m_ttc_group->isVisibleTo(&w));
    EXPECT_EQ(w.m_ttc_combo->count(), 2);
    EXPECT_TRUE(w.m_ttc_combo->isEnabled());
    EXPECT_EQ(w.m_ttc_combo->currentIndex(), 1);
    EXPECT_EQ(items(w.m_layout_combo), (QStringList{"'GPOS' table", "'GSUB' table"}));
    choose(w.m_layout_combo, 1);
    choose(w.m_ttc_combo, 0);
    EXPECT_EQ(items(w.m_layout_combo), (QStringList{"'GSUB' table"}));
    EXPECT_EQ(QByteArray(static_cast<const char *>(w.xnode().path())), "/TTC/OTF1");
    choose(w.m_ttc_combo, 1);
    EXPECT_EQ(w.layoutName(), "GPOS");
}

// ---------------------------------------------------------------- substitution display

TEST_F(LayoutDisplayTest, SubstitutionEntriesRowsAndDirections)
{
    QZYNffOTF &f = openFont(fixture("apply"));
    OTFGSUBDisplay4 d;
    d.resize(600, 440);
    EXPECT_EQ(d.m_title_label->text(), "Substitution Lookup");
    EXPECT_EQ(d.m_ppem_spinbox->value(), 160);
    EXPECT_EQ(d.m_ppem_spinbox->minimum(), 4);
    EXPECT_EQ(d.m_ppem_spinbox->maximum(), 4000);
    EXPECT_EQ(d.m_ppem_spinbox->singleStep(), 8);

    // Two subtables of 3 and 2 substitutions.
    d.setLookup(lookupList(f, "GSUB", 11));
    std::vector<std::pair<unsigned, unsigned>> entries;
    for (const auto &e : d.subIndexList())
        entries.push_back({e.subtable, e.element});
    EXPECT_EQ(entries, (std::vector<std::pair<unsigned, unsigned>>{{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}}));
    EXPECT_EQ(d.m_text_scroll->maximum(), 4);
    EXPECT_TRUE(d.m_text_scroll->isEnabled());
    EXPECT_TRUE(d.m_subtitle_label->text().startsWith("(0,0) ")) << d.m_subtitle_label->text().toStdString();
    EXPECT_EQ(d.inputGIDList(), (std::vector<unsigned>{1}));
    EXPECT_EQ(d.outputGIDList(), (std::vector<unsigned>{11}));
    d.m_text_scroll->setFocus();
    QTest::keyClick(d.m_text_scroll, Qt::Key_End);
    EXPECT_EQ(d.currentSubstitution(), 4);
    EXPECT_TRUE(d.m_subtitle_label->text().startsWith("(1,1) "));
    EXPECT_EQ(d.outputGIDList(), (std::vector<unsigned>{15}));

    struct Case
    {
        unsigned lookup;
        std::vector<unsigned> in, out;
        bool scroll;
    } cases[] = {
        {3, {9}, {15, 16, 17}, false}, // alternates in list order, one entry
        {2, {3, 4}, {14}, false},      // ligature: components red, the ligature green
        {1, {2}, {12, 13}, false},     // multiple
    };
    QZYNffItemText *text = d.m_text_view->itemText();
    for (const Case &c : cases) {
        d.setLookup(lookupList(f, "GSUB", c.lookup));
        EXPECT_EQ(d.inputGIDList(), c.in);
        EXPECT_EQ(d.outputGIDList(), c.out);
        EXPECT_EQ(d.m_text_scroll->isEnabled(), c.scroll);
        EXPECT_EQ(text->length(QZYNffItemText::Index(0)), c.in.size());
        EXPECT_EQ(text->length(QZYNffItemText::Index(1)), c.out.size());
        EXPECT_EQ(text->glyphAccess(QZYNffItemText::Index(0, 0))->imagecolor(), QColor(255, 0, 0, 192));
        EXPECT_EQ(text->glyphAccess(QZYNffItemText::Index(1, 0))->imagecolor(), QColor(0, 128, 32, 192));
    }
    // The output row lies one line below, or beside the input column for
    // top to bottom.
    d.setLookup(lookupList(f, "GSUB", 2));
    QSignalSpy spy(&d, SIGNAL(directionChanged(QZYN::WritingDirection)));
    const QPointF in = text->glyphAccess(QZYNffItemText::Index(0, 0))->pos();
    const QPointF out = text->glyphAccess(QZYNffItemText::Index(1, 0))->pos();
    EXPECT_DOUBLE_EQ(out.x(), in.x());
    EXPECT_NEAR(out.y() - in.y(), 160 * d.hLineSpacing(), 1e-6);
    saveShot(d, "layout_gsub_ligature");
    d.setDirection(QZYN::TopToBottom);
    EXPECT_EQ(spy.count(), 1);
    const QPointF in2 = text->glyphAccess(QZYNffItemText::Index(0, 0))->pos();
    const QPointF out2 = text->glyphAccess(QZYNffItemText::Index(1, 0))->pos();
    EXPECT_NEAR(out2.x() - in2.x(), 160 * d.vLineSpacing(), 1e-6);
    EXPECT_DOUBLE_EQ(out2.y(), in2.y());
    saveShot(d, "layout_gsub_ligature_vertical");
    d.setDirection(QZYN::TopToBottom);
    EXPECT_EQ(spy.count(), 1);
    d.setDirection(QZYN::LeftToRight);
    EXPECT_NEAR(text->glyphAccess(QZYNffItemText::Index(1, 0))->pos().y(), 160 * d.hLineSpacing(), 1e-6);

    // ppem: the size of every glyph, stored when the settings are written.
    d.m_ppem_spinbox->setValue(400);
    EXPECT_DOUBLE_EQ(text->glyphAccess(QZYNffItemText::Index(0, 1))->trans.viewSizeX, 400);
    d.settingsIO(QZYNSettings::Write);
    EXPECT_EQ(uSet.value("/display/layout/substitution/ppem").toInt(), 400);
    // A value that is no whole number is left unread; one beyond the spin
    // box's range is brought into it.
    d.m_ppem_spinbox->setValue(96);
    uSet.setValue("/display/layout/substitution/ppem", "none");
    d.settingsIO(QZYNSettings::Read);
    EXPECT_EQ(d.m_ppem_spinbox->value(), 96);
    uSet.setValue("/display/layout/substitution/ppem", 1);
    d.settingsIO(QZYNSettings::Read);
    EXPECT_EQ(d.m_ppem_spinbox->value(), 4);

    // Lookups the display does not take.
    for (unsigned k : {4u, 8u}) {
        d.setLookup(lookupList(f, "GSUB", k));
        EXPECT_FALSE(d.isLookupSupported());
        EXPECT_TRUE(d.subIndexList().empty());
        EXPECT_EQ(d.m_subtitle_label->text(), "Substitution information not available.");
        EXPECT_FALSE(d.isVisibleTo(nullptr));
    }
    d.setLookup(lookupList(f, "GPOS", 2));
    EXPECT_FALSE(d.isLookupSupported());
}

TEST_F(LayoutDisplayTest, ImageTabRenders)
{
    for (const char *font : {"DejaVuSans.ttf", "FreeSerif.otf", "NotoSansCJK-Regular.ttc"}) {
        Viewer v(fontPath(font));
        OTFLayoutDisplay &w = v.w;
        w.resize(892, 680);
        w.show();
        choose(w.m_layout_combo, w.m_layout_combo->count() - 1);
        ASSERT_EQ(w.layoutName(), "GSUB");
        choose(w.m_feature_combo, 0);
        int shown = 0;
        for (int k = 0; k < w.m_lookup_combo->count() && shown < 2; ++k) {
            choose(w.m_lookup_combo, k);
            if (OTFGSUBDisplay4 *d = v.gsub()) {
                EXPECT_FALSE(d->inputGIDList().empty());
                // A smaller size typed as a user does, and the next entry.
                d->m_ppem_spinbox->setFocus();
                d->m_ppem_spinbox->selectAll();
                QTest::keyClicks(d->m_ppem_spinbox, "96");
                QTest::keyClick(d->m_ppem_spinbox, Qt::Key_Enter);
                EXPECT_EQ(d->m_ppem_spinbox->value(), 96);
                if (d->m_text_scroll->isEnabled()) {
                    d->m_text_scroll->setFocus();
                    QTest::keyClick(d->m_text_scroll, Qt::Key_Down);
                    EXPECT_EQ(d->currentSubstitution(), 1);
                }
                QCoreApplication::processEvents();
                saveShot(w, QStringLiteral("layout_viewer_%1_%2").arg(QString(font).section('.', 0, 0)).arg(k));
                ++shown;
            }
        }
        EXPECT_EQ(shown, 2);
        w.m_subtable_tab->setCurrentIndex(1);
        saveShot(w, QStringLiteral("layout_viewer_%1_report").arg(QString(font).section('.', 0, 0)));
    }
}

TEST_F(LayoutDisplayTest, GermanAndJapaneseTexts)
{
    struct Case
    {
        const char *file, *title, *any, *label, *gsubTitle, *report;
    } cases[] = {
        {":/velmo_de", "GPOS/GSUB-Betrachter", "<alle>", "Basisglyphe (#0,GID=",
         "(7) Alternativersetzung", "Bericht der Tabelle 'GSUB'"},
        {":/velmo_jp", "GPOS/GSUB ビューア", "<すべて>", "基底グリフ (#0,GID=",
         "(7) 代替置換", "'GSUB' テーブルレポート"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        QTranslator t;
        ASSERT_TRUE(t.load(c.file));
        QCoreApplication::installTranslator(&t);
        {
            Viewer v(fixture("apply"));
            OTFLayoutDisplay &w = v.w;
            EXPECT_TRUE(w.windowTitle().contains(QString::fromUtf8(c.title))) << w.windowTitle().toStdString();
            EXPECT_EQ(w.m_script_combo->itemText(0), QString::fromUtf8(c.any));
            auto *marks = qobject_cast<OTFGPOSDisplay4 *>(w.imageWidget());
            ASSERT_NE(marks, nullptr);
            EXPECT_TRUE(marks->m_base_group->title().startsWith(QString::fromUtf8(c.label)))
                << marks->m_base_group->title().toStdString();
            choose(w.m_layout_combo, 1);
            ASSERT_NE(v.gsub(), nullptr);
            EXPECT_EQ(v.gsub()->m_title_label->text(), QString::fromUtf8(c.gsubTitle));
            w.m_subtable_tab->setCurrentIndex(1);
            EXPECT_TRUE(w.m_subtable_browser->toPlainText().startsWith(QString::fromUtf8(c.report)))
                << w.m_subtable_browser->toPlainText().left(80).toStdString();
        }
        QCoreApplication::removeTranslator(&t);
    }
}

} // namespace test_otflayoutdisplay
} // namespace
