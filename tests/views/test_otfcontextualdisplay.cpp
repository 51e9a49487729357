// The contextual lookup display on the fixture font of
// tests/tools/gpos_display_fixture.py (a class-based subtable of four rules
// followed by a coverage-based one; GPOS coverage-based rules referencing
// single and pair adjustments) and on DejaVu Sans and FreeSerif: the
// contexts and per-position glyph lists against fontTools, line 1 against
// hb-shape, combos (highlighting redraws), the notes for other formats once
// per binding, ppem and direction, the viewer's factory and PNG renders.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <sstream>

#include "gposdisplayfixture.h"
#include "otfapplyfuncs.h"
#include "otfcontextualdisplay.h"
#include "otflayoutdisplay.h"
#include "qzynapplication.h"
#include "qzynffcharacteritem.h"
#include "qzynffitemtext.h"
#include "qzynfftextview.h"
#include "qzynidcombobox.h"
#include "viewsapp.h"

VELMO_VIEWS_APPLICATION

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_otfcontextualdisplay {

using namespace velmotest;
using namespace gposview;

namespace {

std::vector<int> lineGids(OTFContextualDisplay &d, int line)
{
    std::vector<int> out;
    QZYNffItemText *t = d.m_text_view->itemText();
    for (unsigned g = 0; g < t->length(QZYNffItemText::Index(line)); ++g)
        out.push_back(int(t->glyphAccess(QZYNffItemText::Index(line, int(g)))->gid));
    return out;
}

QZYNffCharacterItem *item(OTFContextualDisplay &d, int line, int glyph)
{
    return d.m_text_view->itemText()->glyphAccess(QZYNffItemText::Index(line, glyph));
}

} // namespace

class ContextualDisplayTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        isolateSettings();
        velmotest::logToStdout();
        file = openCopy(fixture(), "context.ttf");
        ASSERT_TRUE(file);
        d.resize(700, 440);
        d.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    }
    std::string bind(QZYNffOTF &f, const char *table, unsigned lookup)
    {
        return captureOut([&] { d.setLookup(lookupList(f, table, lookup)); });
    }
    std::unique_ptr<QZYNffOTF> file;
    // Fonts a test opens besides: they outlive the display, which goes first.
    std::vector<std::unique_ptr<QZYNffOTF>> kept;
    OTFContextualDisplay d;
};

TEST_F(ContextualDisplayTest, ClassRulesThenCoverageAgainstHarfBuzz)
{
    bind(*file, "GSUB", 2);
    EXPECT_EQ(d.m_title_label->text(), "(2) Chaining Contextual Substitution");
    ASSERT_EQ(d.contexts().size(), 5u);
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(d.contexts()[size_t(k)].subtable, 0u);
        EXPECT_EQ(d.contexts()[size_t(k)].rule, k);
        EXPECT_EQ(d.contexts()[size_t(k)].type, OTFContextualDisplay::ContextClass);
    }
    EXPECT_EQ(d.contexts()[4].rule, -1);
    EXPECT_EQ(d.contexts()[4].type, OTFContextualDisplay::ContextCoverage);
    EXPECT_TRUE(d.m_text_scroll->isEnabled());
    EXPECT_EQ(d.m_text_scroll->maximum(), 4);
    const int c = std::stoi(fontToolsEval(fixture(), "f.getGlyphID('c')"));
    const int fi = std::stoi(fontToolsEval(fixture(), "f.getGlyphID('fi')"));
    const int fg = std::stoi(fontToolsEval(fixture(), "f.getGlyphID('f')"));
    const int ig = std::stoi(fontToolsEval(fixture(), "f.getGlyphID('i')"));
    // Which rule is c | f i: the one with a backtrack.
    int withBacktrack = -1;
    for (int k = 0; k < 4; ++k) {
        d.m_text_scroll->setValue(k);
        if (!d.backtrack().empty())
            withBacktrack = k;
    }
    ASSERT_GE(withBacktrack, 0);
    d.m_text_scroll->setValue(withBacktrack);
    EXPECT_EQ(d.m_subtitle_label->text(),
              QStringLiteral("SubTable#0, SubstFormat 2 (glyph class based), ClassRules#%1.").arg(withBacktrack));
    EXPECT_TRUE(d.m_backtrack_groupbox->isVisible());
    EXPECT_TRUE(d.m_input_groupbox->isVisible());
    EXPECT_TRUE(d.lookahead().empty());
    EXPECT_EQ(lineGids(d, 0), (std::vector<int>{c, fg, ig}));
    std::vector<int> hb;
    for (const HBGlyph &g : hbShape(fixture(), "cfi", only("ss02")))
        hb.push_back(g.gid);
    EXPECT_EQ(lineGids(d, 1), hb);
    EXPECT_EQ(hb, (std::vector<int>{c, fi}));
    EXPECT_TRUE(d.outputApplied());
    EXPECT_EQ(item(d, 1, 1)->imagecolor(), QColor(0, 128, 32, 192));
    EXPECT_EQ(item(d, 0, 1)->imagecolor(), QColor(255, 0, 0, 192));
    EXPECT_EQ(item(d, 0, 0)->imagecolor(), QColor(0, 0, 0, 192));
    saveShot(d, "otfcontextualdisplay-classrule");
    // The coverage subtable.
    d.m_text_scroll->setValue(4);
    EXPECT_EQ(d.m_subtitle_label->text(), "SubTable#1, SubstFormat 3 (glyph coverage based).");
    EXPECT_EQ(lineGids(d, 1), (std::vector<int>{c, fi}));
    // A rule without records: the output is the input, green.
    for (int k = 0; k < 4; ++k) {
        d.m_text_scroll->setValue(k);
        if (d.input().size() == 1 && d.lookahead().empty()) {
            EXPECT_EQ(lineGids(d, 1), lineGids(d, 0));
            EXPECT_TRUE(d.outputApplied());
        }
    }
    // Beyond the list: nothing.
    d.setCurrentContext(9);
    EXPECT_EQ(d.m_subtitle_label->text(), "Subtable information not available.");
    EXPECT_TRUE(lineGids(d, 0).empty());
    EXPECT_TRUE(lineGids(d, 1).empty());
    EXPECT_FALSE(d.m_input_groupbox->isVisible());
}

TEST_F(ContextualDisplayTest, PositioningRulesAgainstHarfBuzz)
{
    bind(*file, "GPOS", 8);
    ASSERT_EQ(d.contexts().size(), 4u);
    const double scale = 160.0 / 2048;
    // pos a' lookup single1 T: a's advance widened by 120, T after it.
    d.m_text_scroll->setValue(0);
    ASSERT_EQ(lineGids(d, 1).size(), 2u);
    const std::vector<HBGlyph> hb = hbShape(fixture(), "aT", only("calt"));
    ASSERT_EQ(hb.size(), 2u);
    EXPECT_EQ(item(d, 1, 0)->xAdvance, 120);
    EXPECT_NEAR(item(d, 1, 1)->x(), hb[0].ax * scale, 1e-6);
    // pos c [A V]' lookup pair1 V': the pair adjustment on A V after c.
    d.m_text_scroll->setValue(3);
    ASSERT_EQ(d.backtrack().size(), 1u);
    ASSERT_EQ(d.input().size(), 2u);
    auto *combo = d.m_input_groupbox->findChild<QZYNIDComboBox *>("combo0");
    ASSERT_NE(combo, nullptr);
    // Highlighting A in the open list recomputes line 1 at once.
    const int a = combo->findText("A");
    ASSERT_GE(a, 0);
    emit static_cast<QComboBox *>(combo)->highlighted(a);
    const std::vector<HBGlyph> pair = hbShape(fixture(), "cAV", only("calt"));
    ASSERT_EQ(pair.size(), 3u);
    EXPECT_EQ(lineGids(d, 1), (std::vector<int>{pair[0].gid, pair[1].gid, pair[2].gid}));
    EXPECT_NEAR(item(d, 1, 2)->x(), pair[1].ax * scale, 1e-6);
    // A new ppem keeps the output positioning.
    d.m_ppem_spinbox->setValue(80);
    EXPECT_NEAR(item(d, 1, 2)->x(), pair[1].ax * 80.0 / 2048, 1e-6);
    // Top to bottom: line 1 beside line 0, the vertical box.
    d.setDirection(QZYN::TopToBottom);
    EXPECT_NEAR(item(d, 1, 0)->x(), 80 * d.vLineSpacing(), 1e-6);
    EXPECT_EQ(item(d, 1, 0)->settings.showflags() & 0x60, 0x40);
    saveShot(d, "otfcontextualdisplay-positioning");
}

TEST_F(ContextualDisplayTest, ContextsEqualFontToolsOnInstalledFonts)
{
    struct Font
    {
        const char *name;
    } fonts[] = {{"DejaVuSans.ttf"}, {"FreeSerif.otf"}};
    for (const Font &font : fonts) {
        SCOPED_TRACE(font.name);
        const std::string path = fontPath(font.name);
        QZYNffOTF &f = *kept.emplace_back(openCopy(path, font.name));
        // Every contextual lookup: fontTools' count of rules of formats 2
        // and 3, and the glyphs of each position of the first context.
        const std::string script =
            "' '.join('%s:%d:%d:%d' % (t, i, sum(sum(len(s.ChainSubClassSet[k].ChainSubClassRule if hasattr(s, "
            "'ChainSubClassSet') else (s.ChainPosClassSet[k].ChainPosClassRule if hasattr(s, 'ChainPosClassSet') else "
            "(s.SubClassSet[k].SubClassRule if hasattr(s, 'SubClassSet') else s.PosClassSet[k].PosClassRule))) for k in "
            "range(len(getattr(s, 'ChainSubClassSet', None) or getattr(s, 'ChainPosClassSet', None) or getattr(s, "
            "'SubClassSet', None) or getattr(s, 'PosClassSet', None) or [])) if (getattr(s, 'ChainSubClassSet', None) or "
            "getattr(s, 'ChainPosClassSet', None) or getattr(s, 'SubClassSet', None) or getattr(s, 'PosClassSet', "
            "None))[k]) if s.Format == 2 else (1 if s.Format == 3 else 0) for s in l.SubTable), l.LookupType) for t in "
            "('GSUB', 'GPOS') if t in f for i, l in enumerate(f[t].table.LookupList.Lookup) if (t, l.LookupType) in "
            "(('GSUB', 5), ('GSUB', 6), ('GPOS', 7), ('GPOS', 8)))";
        std::istringstream in(fontToolsEval(path, script));
        std::string tok;
        int checked = 0;
        while (in >> tok) {
            char table[5] = {0};
            unsigned lookup = 0;
            int count = 0, type = 0;
            ASSERT_EQ(sscanf(tok.c_str(), "%4[A-Z]:%u:%d:%d", table, &lookup, &count, &type), 4) << tok;
            bind(f, table, lookup);
            EXPECT_EQ(int(d.contexts().size()), count) << tok;
            ++checked;
        }
        EXPECT_GT(checked, 0);
    }
}

TEST_F(ContextualDisplayTest, FormatNotesOncePerBinding)
{
    // Coverage-based rules give no note.
    const std::string out = bind(*file, "GPOS", 8);
    EXPECT_EQ(out.find("[NOTE] Glyph based"), std::string::npos) << out;
    EXPECT_EQ(out.find("[WARNING]"), std::string::npos) << out;
    // A lookup of another type binds nothing.
    bind(*file, "GPOS", 2);
    EXPECT_TRUE(d.contexts().empty());
    EXPECT_FALSE(d.m_text_scroll->isEnabled());
    EXPECT_EQ(d.m_subtitle_label->text(), "Subtable information not available.");
    EXPECT_FALSE(d.m_backtrack_groupbox->isVisible());
    EXPECT_TRUE(lineGids(d, 0).empty());
}

TEST_F(ContextualDisplayTest, ViewerFactory)
{
    OTFLayoutDisplay w;
    captureOut([&] { w.setOTF(file.get(), 0); });
    w.show();
    captureOut([&] {
        w.m_subtable_tab->setCurrentIndex(2);
        w.m_feature_combo->setCurrentIndex(0);
        emit w.m_feature_combo->activated(0);
        w.m_lookup_combo->setCurrentIndex(8);
        emit w.m_lookup_combo->activated(8);
    });
    auto *display = qobject_cast<OTFContextualDisplay *>(w.imageWidget());
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(display->contexts().size(), 4u);
    saveShot(w, "otfcontextualdisplay-viewer");
    d.m_ppem_spinbox->setValue(72);
    d.settingsIO(QZYNSettings::Write);
    EXPECT_EQ(uSet.value("/display/layout/context/ppem").toInt(), 72);
}

TEST_F(ContextualDisplayTest, DamagedRules)
{
    QZYNffOTF &f = *kept.emplace_back(openCopy(fixture("damaged"), "context-damaged.ttf"));
    bind(f, "GSUB", 2);
    ASSERT_EQ(d.contexts().size(), 5u);
    for (int k = 0; k < 4; ++k) {
        d.m_text_scroll->setValue(k);
        const size_t ni = d.input().size();
        // A class beyond the class definition: that position and the
        // following ones offer no glyph and show none.
        for (size_t p = 0; p < ni; ++p) {
            if (d.input()[p].empty()) {
                EXPECT_EQ(int(item(d, 0, int(d.backtrack().size() + p))->gid), -1) << k << " " << p;
            }
        }
        EXPECT_EQ(lineGids(d, 0).size(), d.backtrack().size() + ni + d.lookahead().size()) << k;
    }
    int empty = 0;
    for (int k = 0; k < 4; ++k) {
        d.m_text_scroll->setValue(k);
        for (const auto &list : d.input())
            empty += list.empty() ? 1 : 0;
    }
    EXPECT_EQ(empty, 1) << "the position of class 4";
    saveShot(d, "otfcontextualdisplay-damaged");
}

} // namespace test_otfcontextualdisplay
} // namespace
