// The glyph viewer and its glyph code list on DejaVuSans, FreeSerif and the
// first font of the Noto Sans CJK collection: the info fields against
// fontTools' box, metrics and names; every code list (formats 0, 4, 6, 12,
// 14 and the CID list) stepped by the scroll bar and looked up by typed
// codes as fontTools' cmap says; the code-list rows against fontTools'
// reverse mapping; codes added, moved and removed through the rows and the
// mapping tasks, saved through the save road and read back by fontTools
// (the right subtable of the CID-keyed font) with ots-sanitize; damaged
// 'cmap', 'glyf' and 'loca' tables; view options and settings; pictures.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <QTranslator>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <tuple>

#include "glyphcellfixture.h"
#include "modalanswers.h"
#include "otfcodewidget.h"
#include "otfglyfdisplay.h"
#include "pdftext.h"
#include "qzyncharsettings.h"
#include "qzynffcharscrollarea.h"
#include "qzynfffontwidget.h"
#include "qzynffotf.h"
#include "qzynffotfmainnode.h"
#include "qzynsettings.h"
#include "qzynvalidator.h"
#include "sfntbytes.h"
#include "viewsapp.h"

// Drives the glyph viewer through its own widgets and compares what it shows with what fontTools
// reads from the same font file. Expected values come from helper scripts, whose text output is
// parsed into lists of code, selector and glyph. Tests that only look use a shared font, while
// tests that edit and save open a copy or a generated font of their own. An edit is checked by
// saving the font, reading the file again with fontTools and comparing the result with the earlier
// mappings plus the edits made. Subtables are matched by position, so index n must mean the same
// 'cmap' subtable in the fontTools list, the viewer's combo and the code rows.
VELMO_VIEWS_APPLICATION

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_otfglyfdisplay {

using namespace velmotest;
using glyphcelltest::sharedFont;
using glyphcelltest::toolMetrics;

namespace {

// The field order matters: std::sort and std::set compare by code first, then selector, then
// glyph, so lists from the viewer and from fontTools come out in the same order.
typedef std::tuple<uint32_t, uint32_t, uint32_t> Mapping; // code, selector, glyph

struct ToolSubtable
{
    int platform = 0, encoding = 0, format = 0;
    std::vector<Mapping> mappings;
};

// fontTools' subtables of a font (cmap_mappings.py), in table order; the
// selector is 0 outside format 14. Cached by file path.
std::vector<ToolSubtable> toolSubtables(const std::string &path, int number, const std::string &key)
{
    // The key and the font number form the name of the cached output. Two states of a file at one
    // path therefore need two keys, as in FormatZeroSubtable, which reads its path as cmap-format0
    // before the edit and as cmap-format0-saved after it.
    const std::string script = std::string(VELMO_TEST_TOOLS) + "/cmap_mappings.py";
    std::string text;
    EXPECT_TRUE(cachedCommandOutput("cmap_mappings-" + key + "-" + std::to_string(number) + ".txt",
                                    fontToolsPython() + " '" + script + "' '" + path + "' " + std::to_string(number),
                                    {path, script}, &text));
    std::vector<ToolSubtable> out;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty())
            continue;
        // A line beginning with S opens a subtable, and the number lines after it belong to that
        // one. "S 3 1 4" followed by "65 0 36" gives platform 3, encoding 1, format 4 with the
        // mapping {65, 0, 36}.
        if (line[0] == 'S') {
            out.emplace_back();
            std::sscanf(line.c_str(), "S %d %d %d", &out.back().platform, &out.back().encoding, &out.back().format);
            continue;
        }
        unsigned code = 0, vs = 0, gid = 0;
        // The check for an empty list comes first because out.back() must not be called before a
        // subtable has been opened. Lines that do not hold three numbers are passed over.
        if (!out.empty() && std::sscanf(line.c_str(), "%u %u %u", &code, &vs, &gid) == 3)
            out.back().mappings.push_back({code, out.back().format == 14 ? vs : 0, gid});
    }
    return out;
}

// Takes a font's file name instead of a path and uses that name as the cache key, so it suits the
// unmodified test fonts. A saved copy needs the three-argument form with a key of its own.
std::vector<ToolSubtable> toolSubtables(const std::string &font, int number = 0)
{
    return toolSubtables(fontPath(font), number, font);
}

// The shown list without mappings to glyph 0 (fontTools leaves them out);
// the selector only for format 14 (the codec gives the others 0xE0100).
std::vector<Mapping> ourList(const OTFGlyfDisplay &w, bool selectors)
{
    // The result can be shorter than numCodes(), so an index into it is not an index into
    // codeList() or a scroll bar position.
    std::vector<Mapping> out;
    for (unsigned i = 0; i < w.numCodes(); ++i)
        if (w.codeList()[i].gid)
            out.push_back({w.codeList()[i].code, selectors ? w.codeList()[i].varsel : 0, w.codeList()[i].gid});
    return out;
}

// Types into a line edit and finishes the edit, as a user does.
void typeInto(QLineEdit *edit, const QString &text)
{
    // The old text is selected and deleted so that the new text replaces it. Return is what
    // commits the entry: with a validator set, QLineEdit signals the end of the edit only if the
    // text is acceptable. The text must therefore have the form the field expects, such as
    // 0x00000041 for a four-byte code.
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

// The combo index of 'cmap' subtable n of a font.
int comboOfSubtable(OTFGlyfDisplay &w, unsigned n)
{
    // Entry 0 of the combo is the glyph-id mode, and a CID-keyed font has its CID list at entry 1.
    // Subtable 3 is thus entry 4 in DejaVuSans but entry 5 in the CJK font.
    return int(n) + (QZYNffOTF::isOTFCID(w.OTF(), w.fontindex()) ? 2 : 1);
}

} // namespace

// Gives each test fresh settings and an empty file list, so that the order in which the tests run
// does not matter.
class OTFGlyfDisplayTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Qt must know the pointer type by name before a queued signal can carry it as an
        // argument.
        qRegisterMetaType<QZYNffFile *>("QZYNffFile*");
        // ViewOptionsSettingsAndPrint expects the start values 160 and 100 in the spin boxes and
        // later reads back what the viewer stored. Settings left over from another test would
        // change both.
        isolateSettings();
        viewsApp()->setFiles({});
    }
    // As a member of the fixture it is built before SetUp and destroyed after the test body, so it
    // outlives the fonts and viewers that are local to a test.
    NodeDictionary dict;
};

// Checks a TrueType font, a name-keyed CFF font and a CID-keyed CFF font, because the labels, the
// exactness of the box and the form of the glyph name depend on the kind of outline.
TEST_F(OTFGlyfDisplayTest, InfoFieldsEqualFontTools)
{
    struct
    {
        const char *font;
        int number;
        std::vector<unsigned> gids;
        bool glyf;
    } cases[] = {{"DejaVuSans.ttf", 0, {0, 3, 36, 1000, 3000}, true},
                 {"FreeSerif.otf", 0, {0, 3, 36, 1500}, false},
                 {"NotoSansCJK-Regular.ttc", 0, {1, 34, 20000, 60000}, false}};
    for (auto &c : cases) {
        QZYNffOTF &f = sharedFont(c.font);
        OTFGlyfDisplay w;
        captureOut([&] { w.setOTF(&f, unsigned(c.number)); });
        EXPECT_EQ(w.m_xmin_label->text(), c.glyf ? "xMin:" : "left:");
        EXPECT_EQ(w.m_ymax_label->text(), c.glyf ? "yMax:" : "top:");
        EXPECT_EQ(w.m_psname_label->text(), c.glyf ? "'post' name:" : "'CFF ' id:");
        for (unsigned g : c.gids) {
            SCOPED_TRACE(std::string(c.font) + " glyph " + std::to_string(g));
            captureOut([&] { w.setCharInfo(int(g)); });
            ASSERT_EQ(w.GID(), int(g));
            // The nine strings are the name (0), the box as xMin, yMin, xMax, yMax (1 to 4), left
            // side bearing and advance width (5, 6), then top side bearing and advance height (7,
            // 8).
            const QStringList m = toolMetrics(c.font, c.number, g);
            ASSERT_EQ(m.size(), 9);
            QLineEdit *box[4] = {w.m_xmin_edit, w.m_ymin_edit, w.m_xmax_edit, w.m_ymax_edit};
            // The 'glyf' box is stored in whole units and must match as text. For CFF a difference
            // of up to one unit passes: an exact bound of 12.4 may be shown as 12 or 13.
            for (int i = 0; i < 4; ++i) {
                // fontTools gives the CFF bounds exactly: ours are whole units around them.
                if (c.glyf)
                    EXPECT_EQ(box[i]->text(), m[1 + i]) << i;
                else
                    EXPECT_NEAR(box[i]->text().toDouble(), m[1 + i].toDouble(), 1.0) << i;
            }
            EXPECT_EQ(w.m_lsb_edit->text(), m[5]);
            EXPECT_EQ(w.m_advw_edit->text(), m[6]);
            // A dash in place of the top side bearing means the font has no vertical metrics for
            // the glyph, and then both vertical fields must read "none".
            if (m[7] == "-") {
                EXPECT_EQ(w.m_tsb_edit->text(), "none");
                EXPECT_EQ(w.m_advh_edit->text(), "none");
            } else {
                EXPECT_EQ(w.m_tsb_edit->text(), m[7]);
                EXPECT_EQ(w.m_advh_edit->text(), m[8]);
            }
            // fontTools pads CID names with zeros and the viewer does not: "cid00034" loses its
            // prefix, becomes the number 34 and is compared as "CID34".
            QString name = m[0];
            if (name.startsWith("cid"))
                name = QString("CID%1").arg(name.mid(3).toInt());
            // The name is accepted with or without double quotes around it.
            EXPECT_TRUE(w.m_psname_edit->text() == name || w.m_psname_edit->text() == "\"" + name + "\"")
                << w.m_psname_edit->text().toStdString() << " vs " << name.toStdString();
            EXPECT_TRUE(w.windowTitle().contains(QString(" - %1").arg(g))) << w.windowTitle().toStdString();
        }
        if (c.number == 0 && !c.glyf && std::string(c.font) == "NotoSansCJK-Regular.ttc")
            saveShot(w, "otfglyfdisplay-cjk");
    }
}

// Goes through the code combo entry by entry. For each subtable it compares the whole list, then
// steps by the scroll bar, then types codes that are mapped and codes that are not. The CID list
// and the glyph-id mode follow at the end of each font.
TEST_F(OTFGlyfDisplayTest, CodeListsStepAndLookUp)
{
    struct
    {
        const char *font;
        int number;
    } fonts[] = {{"DejaVuSans.ttf", 0}, {"NotoSansCJK-Regular.ttc", 0}};
    // Collects the formats met on the way. Without the final check on it, fonts lacking format 4,
    // 12 or 14 would let the test pass with those branches never run.
    std::set<int> formats;
    for (auto &c : fonts) {
        QZYNffOTF &f = sharedFont(c.font);
        const std::vector<ToolSubtable> tool = toolSubtables(c.font, c.number);
        OTFGlyfDisplay w;
        // The window has to be shown, because isVisible() on the selector field below is false for
        // any child of a hidden window.
        w.show();
        captureOut([&] { w.setOTF(&f, unsigned(c.number)); });
        const bool cid = QZYNffOTF::isOTFCID(&f, unsigned(c.number));
        ASSERT_EQ(w.m_code_combo->count(), int(tool.size()) + (cid ? 2 : 1)) << c.font;
        EXPECT_FALSE(w.isCodeListMode());
        for (unsigned n = 0; n < tool.size(); ++n) {
            const ToolSubtable &t = tool[n];
            SCOPED_TRACE(std::string(c.font) + " subtable " + std::to_string(n) + " format " +
                         std::to_string(t.format));
            formats.insert(t.format);
            captureOut([&] { w.m_code_combo->setCurrentIndex(comboOfSubtable(w, n)); });
            ASSERT_TRUE(w.isCodeListMode());
            EXPECT_EQ(w.cmapSubtableIndex(), int(n));
            // The code width follows from the format: 1 byte for format 0, 2 for formats 4 and 6,
            // 3 for format 14 and 4 for the rest, such as format 12. It also decides how many
            // digits a typed code has.
            EXPECT_EQ(w.codeBytes(), t.format == 0 ? 1 : t.format == 4 || t.format == 6 ? 2 : t.format == 14 ? 3 : 4);
            EXPECT_EQ(w.varselBytes(), t.format == 14 ? 3 : 0);
            EXPECT_EQ(w.m_varsel_edit->isVisible(), t.format == 14);
            std::vector<Mapping> ours = ourList(w, t.format == 14), theirs;
            // Holds the codes of every mapping fontTools lists, including those left out of
            // "theirs" below. The search for an unmapped code needs this full set, or it could
            // pick a code the subtable does hold.
            std::set<uint32_t> codes;
            for (const Mapping &m : t.mappings)
                codes.insert(std::get<0>(m));
            for (const Mapping &m : t.mappings)
                if (std::get<2>(m) != 65535 && std::get<2>(m) != 0) // default sequences, unresolved by the script
                    theirs.push_back(m);
            // Format 14 is compared in one direction only. The default sequences were dropped from
            // "theirs", so the viewer may list more entries than fontTools gives here, but none
            // may be missing.
            if (t.format == 14) {
                std::set<Mapping> have(ours.begin(), ours.end());
                for (const Mapping &m : theirs)
                    EXPECT_TRUE(have.count(m)) << std::get<0>(m) << " " << std::get<1>(m);
            } else {
                // Sorting removes differences of order, while comparing vectors instead of sets
                // still notices an entry that is listed twice.
                std::sort(ours.begin(), ours.end());
                std::sort(theirs.begin(), theirs.end());
                EXPECT_EQ(ours, theirs);
            }
            ASSERT_EQ(w.m_codeScroll->maximum(), qMax(int(w.numCodes()) - 1, 0));
            // Steps by the scroll bar: entry i shows its glyph and code.
            for (unsigned i : {w.numCodes() / 2, 0u, w.numCodes() - 1}) {
                // For an empty list numCodes() - 1 wraps to the largest unsigned value, and this
                // test skips it together with index 0. The middle entry comes first so that the
                // later step to 0 is a real change of value; a scroll bar reports no change when
                // it is set to the value it already has.
                if (i >= w.numCodes())
                    continue;
                w.m_codeScroll->setValue(int(i));
                const CodeGID &e = w.codeList()[i];
                EXPECT_EQ(w.GID(), int(e.gid));
                EXPECT_EQ(w.m_code_edit->text(), w.codeValidator()->value(int(e.code)));
                EXPECT_EQ(w.glyphcode(), int(e.code));
            }
            // A typed code shows its glyph as fontTools maps it.
            if (!theirs.empty() && t.format != 14) {
                // The list is not empty here, so a third of its size is a valid index. It picks a
                // mapping from inside the sorted list, not its first or last one.
                const Mapping &m = theirs[theirs.size() / 3];
                typeInto(w.m_code_edit, w.codeValidator()->value(int(std::get<0>(m))));
                EXPECT_EQ(w.GID(), int(std::get<2>(m)));
                EXPECT_EQ(w.m_gidSpinBox->value(), int(std::get<2>(m)));
            } else if (!theirs.empty()) {
                const Mapping &m = theirs[theirs.size() / 2];
                // The selector goes in first and without Return, since setText() does not finish
                // an edit. The Return after the code then looks up the pair. Selector 0xE0100 is
                // written with six digits as 0x0e0100.
                w.m_varsel_edit->setText(QString("0x%1").arg(std::get<1>(m), 6, 16, QChar('0')));
                typeInto(w.m_code_edit, w.codeValidator()->value(int(std::get<0>(m))));
                EXPECT_EQ(w.GID(), int(std::get<2>(m)));
            }
            // A code the list does not hold: glyph 0 labelled with it.
            if (t.format != 0 && t.format != 14) {
                // Starts at the highest code of the width and goes down past codes that are in
                // use: if 0xFFFF is listed, 0xFFFE is tried next. Format 0 is excluded because it
                // has an entry for each of its 256 codes, and format 14 because a code alone does
                // not select anything there.
                uint32_t missing = w.codeBytes() == 2 ? 0xFFFF : 0x10FFFF;
                while (codes.count(missing))
                    --missing;
                typeInto(w.m_code_edit, w.codeValidator()->value(int(missing)));
                EXPECT_EQ(w.GID(), 0);
                EXPECT_EQ(w.m_gidSpinBox->value(), 0);
            }
        }
        if (cid) {
            // The CID list: decimal CIDs, no selector, each CID to its glyph.
            captureOut([&] { w.m_code_combo->setCurrentIndex(1); });
            ASSERT_TRUE(w.isCodeListMode());
            EXPECT_EQ(w.cmapSubtableIndex(), -1);
            EXPECT_EQ(w.codeindex(), 0);
            EXPECT_FALSE(w.hexCodes());
            EXPECT_FALSE(w.m_varsel_edit->isVisible());
            EXPECT_EQ(w.numCodes(), unsigned(f.numGlyphs(unsigned(c.number))));
            w.m_codeScroll->setValue(20000);
            const QStringList m = toolMetrics(c.font, c.number, unsigned(w.GID()));
            // fontTools writes CIDs with at least five digits, so CID 1200 is compared as
            // "cid01200", while the edit field shows the plain number.
            EXPECT_EQ(m[0], QString("cid%1").arg(w.codeList()[20000].code, 5, 10, QChar('0')));
            EXPECT_EQ(w.m_code_edit->text(), QString::number(w.codeList()[20000].code));
            typeInto(w.m_code_edit, "1200");
            EXPECT_EQ(toolMetrics(c.font, c.number, unsigned(w.GID()))[0], "cid01200");
            EXPECT_EQ(w.mappingTask(), 0); // no 'cmap' edits on the CID list
        }
        // Glyph-id mode: a number past the last glyph resets the edit.
        w.m_code_combo->setCurrentIndex(0);
        typeInto(w.m_code_edit, "70");
        EXPECT_EQ(w.GID(), 70);
        // Only a font with fewer glyphs than this must refuse the number, so larger fonts skip the
        // step.
        if (f.numGlyphs(0) < 65000) {
            typeInto(w.m_code_edit, "65000");
            EXPECT_EQ(w.m_code_edit->text(), "70");
            EXPECT_EQ(w.GID(), 70);
        }
        // clear() does not finish an edit, so updateCode() is called directly. Empty input must
        // bring back the glyph shown, 70, and not lead to glyph 0.
        w.m_code_edit->clear();
        w.updateCode();
        EXPECT_EQ(w.m_code_edit->text(), "70");
    }
    EXPECT_TRUE(formats.count(4) && formats.count(12) && formats.count(14)) << formats.size();
}

// Checks the opposite direction of the code lists: for one glyph, every row must show the codes
// that lead to it in its own subtable. Afterwards it switches to glyph 0 and back, to see that the
// rows and their buttons follow the glyph.
TEST_F(OTFGlyfDisplayTest, CodeRowsEqualReverseMapping)
{
    for (const char *font : {"DejaVuSans.ttf", "NotoSansCJK-Regular.ttc"}) {
        QZYNffOTF &f = sharedFont(font);
        const std::vector<ToolSubtable> tool = toolSubtables(font);
        OTFGlyfDisplay w;
        w.show();
        captureOut([&] { w.setOTF(&f, 0); });
        QApplication::processEvents();
        const QList<OTFSubCodeWidget *> rows = w.m_CodeWidget->rows();
        ASSERT_EQ(rows.size(), int(tool.size()));
        ASSERT_NE(w.m_CodeWidget->titleLabel(), nullptr);
        EXPECT_EQ(w.m_CodeWidget->titleLabel()->text(), "'cmap' subtable codes:");
        // Mapping 40 of the last subtable supplies the glyph, so at least that row has a code to
        // show. Glyph 36 is used if the first subtable has no mappings.
        const unsigned gid = unsigned(tool[0].mappings.empty() ? 36 : std::get<2>(tool.back().mappings[40]));
        captureOut([&] { w.setCharInfo(int(gid)); });
        for (int r = 0; r < rows.size(); ++r) {
            SCOPED_TRACE(std::string(font) + " row " + std::to_string(r));
            EXPECT_TRUE(rows[r]->label()->text().startsWith(QString("(%1) ").arg(r)));
            // Builds the reverse mapping by scanning the subtable for the glyph. A glyph can have
            // several codes, so the result is a list of code and selector pairs.
            std::vector<std::pair<uint32_t, uint32_t>> expect;
            for (const Mapping &m : tool[size_t(r)].mappings)
                if (std::get<2>(m) == gid)
                    expect.push_back({std::get<0>(m), std::get<1>(m)});
            const bool byte = tool[size_t(r)].format == 0;
            // Format 0 stores a glyph id in one byte. A glyph above 255 can never be mapped there,
            // so its row must be empty and closed for input.
            if (byte && gid > 255) {
                EXPECT_FALSE(rows[r]->codeCombo()->isEnabled());
                EXPECT_EQ(rows[r]->codeCombo()->count(), 0);
                continue;
            }
            std::sort(expect.begin(), expect.end());
            std::vector<std::pair<uint32_t, uint32_t>> got;
            for (int i = 0; i < rows[r]->codeCombo()->count(); ++i) {
                bool ok = false;
                // Base 0 makes toUInt() read the 0x prefix of the item text. In a format 14 row,
                // item i of the code combo and item i of the selector combo form one pair.
                const uint32_t code = rows[r]->codeCombo()->itemText(i).toUInt(&ok, 0);
                EXPECT_TRUE(ok);
                const uint32_t vs = tool[size_t(r)].format == 14 ? rows[r]->varselCombo()->itemText(i).toUInt(&ok, 0) : 0;
                got.push_back({code, vs});
            }
            std::sort(got.begin(), got.end());
            // As with the code lists, extra entries are allowed for format 14 because of its
            // default sequences; the other formats must match exactly.
            if (tool[size_t(r)].format == 14) {
                std::set<std::pair<uint32_t, uint32_t>> have(got.begin(), got.end());
                for (auto &e : expect)
                    EXPECT_TRUE(have.count(e));
            } else {
                EXPECT_EQ(got, expect);
            }
            EXPECT_EQ(rows[r]->varselCombo()->isVisibleTo(&w), tool[size_t(r)].format == 14);
        }
        // 0x44 is the letter D, the start of DejaVuSans.ttf, so the two fonts write pictures with
        // different names.
        saveShot(w, QString("otfglyfdisplay-rows-") + (font[0] == QLatin1Char(0x44) ? "dejavu" : "cjk"));
        // Codes mapped to glyph 0 are missing characters: .notdef lists
        // none of them and offers nothing to delete.
        captureOut([&] { w.setCharInfo(0); });
        for (OTFSubCodeWidget *row : w.m_CodeWidget->rows()) {
            EXPECT_EQ(row->codeCombo()->count(), 0);
            EXPECT_FALSE(row->codeCombo()->isEnabled());
            EXPECT_FALSE(row->delButton()->isEnabled());
        }
        // Returning to the former glyph shows that the empty state of glyph 0 does not stick: a
        // row offers "del" exactly when it has a code.
        captureOut([&] { w.setCharInfo(int(gid)); });
        for (OTFSubCodeWidget *row : w.m_CodeWidget->rows())
            EXPECT_EQ(row->delButton()->isEnabled(), row->codeCombo()->count() > 0);
    }
}

namespace {

// The subtable index of (platform, encoding, format) in fontTools' list.
unsigned subtableOf(const std::vector<ToolSubtable> &t, int p, int e, int fmt)
{
    for (unsigned i = 0; i < t.size(); ++i)
        if (t[i].platform == p && t[i].encoding == e && t[i].format == fmt)
            return i;
    // The failure is recorded and the test goes on with index 0, so a wrong triple shows up as
    // this message and perhaps as further failures after it.
    ADD_FAILURE() << "no subtable " << p << "," << e << "," << fmt;
    return 0;
}

// A set drops order and repetition, so a subtable compares equal after saving even if its mappings
// are written in another order.
std::set<Mapping> asSet(const ToolSubtable &t)
{
    return std::set<Mapping>(t.mappings.begin(), t.mappings.end());
}

// Returns null if there is no such row. The row list is read anew on each call, so the result is
// current as of that call.
OTFSubCodeWidget *rowOf(OTFGlyfDisplay &w, unsigned n)
{
    const QList<OTFSubCodeWidget *> rows = w.m_CodeWidget->rows();
    return int(n) < rows.size() ? rows[int(n)] : nullptr;
}

} // namespace

// Makes a chain of edits to one font, through a row for the format 4 subtable and through the
// viewer's own task for the format 12 one, then saves once. The steps build on each other, so a
// changed or moved step also changes the expected sets at the end.
TEST_F(OTFGlyfDisplayTest, CodeEditsSavedAndReadByFontTools)
{
    const std::vector<ToolSubtable> before = toolSubtables("DejaVuSans.ttf");
    const unsigned bmp = subtableOf(before, 3, 1, 4), full = subtableOf(before, 3, 10, 12);
    const QString path = copyFont("DejaVuSans.ttf", "dejavu-codes.ttf");
    std::unique_ptr<QZYNffOTF> f;
    captureOut([&] { f.reset(new QZYNffOTF(path, 2)); });
    const unsigned A = 36, B = 37;
    // The expected result rests on these three facts: 0x41 leads to A, 0x42 leads to B, and 0xE123
    // does not yet lead to A. If the font differed, the edits would prove nothing.
    ASSERT_TRUE(asSet(before[bmp]).count(Mapping{0x41, 0, A}));
    ASSERT_TRUE(asSet(before[bmp]).count(Mapping{0x42, 0, B}));
    ASSERT_FALSE(asSet(before[bmp]).count(Mapping{0xE123, 0, A}));
    {
        OTFGlyfDisplay w;
        w.show();
        captureOut([&] { w.setOTF(f.get(), 0); });
        QApplication::processEvents();
        captureOut([&] { w.setCharInfo(int(A)); });
        OTFSubCodeWidget *row = rowOf(w, bmp);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->codeCombo()->currentText(), "0x0041");
        // A new code, typed into the row: the glyph gains it.
        captureOut([&] { typeInto(row->codeCombo()->lineEdit(), "0xe123"); });
        QApplication::processEvents();
        // The row is fetched again after an edit instead of being kept, so the test does not
        // depend on the row widgets surviving the update.
        row = rowOf(w, bmp);
        ASSERT_NE(row, nullptr);
        EXPECT_NE(row->codeCombo()->findText("0xe123"), -1);
        // B's code moves to A and is selected.
        captureOut([&] { typeInto(row->codeCombo()->lineEdit(), "0x0042"); });
        QApplication::processEvents();
        row = rowOf(w, bmp);
        EXPECT_NE(row->codeCombo()->findText("0x0042"), -1);
        // A code already mapped to A changes nothing.
        const int count = row->codeCombo()->count();
        captureOut([&] { typeInto(row->codeCombo()->lineEdit(), "0x0041"); });
        EXPECT_EQ(rowOf(w, bmp)->codeCombo()->count(), count);
        // "del" removes the code shown: 0x41.
        row = rowOf(w, bmp);
        // "del" works on the code the combo shows, so 0x41 is made the current entry before the
        // click.
        row->codeCombo()->setCurrentIndex(row->codeCombo()->findText("0x0041"));
        captureOut([&] { QTest::mouseClick(row->delButton(), Qt::LeftButton); });
        QApplication::processEvents();
        EXPECT_EQ(rowOf(w, bmp)->codeCombo()->findText("0x0041"), -1);
        // "del" on a code of another glyph does nothing.
        row = rowOf(w, bmp);
        // setEditText() changes the text without committing it, so the click meets a code that A
        // does not own. That nothing happens is proved at the end, where the saved subtable must
        // still hold the old mapping of 0x43.
        row->codeCombo()->setEditText("0x0043");
        captureOut([&] { QTest::mouseClick(row->delButton(), Qt::LeftButton); });
        // The viewer's own task on the 4-byte subtable: remove A's code 0x41.
        captureOut([&] { w.m_code_combo->setCurrentIndex(comboOfSubtable(w, full)); });
        typeInto(w.m_code_edit, "0x00000041");
        EXPECT_EQ(w.GID(), int(A));
        // Task 1 is the removal of the shown code from the shown glyph, which is possible here
        // because the typed code leads to A. editMapping() then carries out the current task.
        EXPECT_EQ(w.mappingTask(), 1);
        captureOut([&] { w.editMapping(); });
        EXPECT_EQ(w.m_code_edit->text(), "0x00000041");
        captureOut([&] { EXPECT_EQ(f->saveAs(path), 1); });
        EXPECT_FALSE(f->changed());
    }
    const std::vector<ToolSubtable> after = toolSubtables(path.toStdString(), 0, "dejavu-codes-saved");
    ASSERT_EQ(after.size(), before.size());
    // Every subtable is compared, so an edit that reached a neighbour with the same codes would be
    // noticed. The format 4 subtable loses two mappings and gains two, the format 12 one loses
    // one, and the others stay as they were.
    for (unsigned n = 0; n < before.size(); ++n) {
        std::set<Mapping> expect = asSet(before[n]);
        if (n == bmp) {
            expect.erase(Mapping{0x41, 0, A});
            expect.erase(Mapping{0x42, 0, B});
            expect.insert(Mapping{0x42, 0, A});
            expect.insert(Mapping{0xE123, 0, A});
        } else if (n == full) {
            expect.erase(Mapping{0x41, 0, A});
        }
        EXPECT_EQ(asSet(after[n]), expect) << "subtable " << n;
    }
    EXPECT_TRUE(otsSanitizes(path.toStdString()));
}

// Repeats the removal and the adding on a font whose combo has the extra CID entry. If the offset
// between combo and subtable were wrong, the edit would land in another subtable and the
// comparison at the end would fail.
TEST_F(OTFGlyfDisplayTest, CidKeyedFontEditsItsOwnSubtable)
{
    const std::vector<ToolSubtable> before = toolSubtables("NotoSansCJK-Regular.ttc");
    const unsigned full = subtableOf(before, 3, 10, 12);
    const QString path = copyFont("NotoSansCJK-Regular.ttc", "cjk-codes.ttc");
    std::unique_ptr<QZYNffOTF> f;
    captureOut([&] { f.reset(new QZYNffOTF(path, 2)); });
    Mapping removed, added;
    {
        OTFGlyfDisplay w;
        w.show();
        captureOut([&] { w.setOTF(f.get(), 0); });
        ASSERT_TRUE(QZYNffOTF::isOTFCID(f.get(), 0));
        captureOut([&] { w.m_code_combo->setCurrentIndex(comboOfSubtable(w, full)); });
        ASSERT_EQ(w.cmapSubtableIndex(), int(full));
        w.m_codeScroll->setValue(300);
        // The entry is copied, because editMapping() below changes the list it comes from and the
        // values are still needed for the expected set.
        const CodeGID e = w.codeList()[300];
        removed = Mapping{e.code, 0, e.gid};
        EXPECT_EQ(w.mappingTask(), 1);
        captureOut([&] { w.editMapping(); });
        // The row of the same subtable gains a new code for the glyph.
        QApplication::processEvents();
        // The glyph is chosen again by its id, since its code has just been removed and can no
        // longer lead to it.
        captureOut([&] { w.setCharInfo(int(e.gid)); });
        OTFSubCodeWidget *row = rowOf(w, full);
        ASSERT_NE(row, nullptr);
        // 0xF0123 does not fit in 16 bits, so only a subtable with wide codes can take it. The row
        // expects it with eight digits.
        added = Mapping{0xF0123, 0, e.gid};
        captureOut([&] { typeInto(row->codeCombo()->lineEdit(), "0x000f0123"); });
        captureOut([&] { EXPECT_EQ(f->saveAs(path), 1); });
    }
    const std::vector<ToolSubtable> after = toolSubtables(path.toStdString(), 0, "cjk-codes-saved");
    ASSERT_EQ(after.size(), before.size());
    for (unsigned n = 0; n < before.size(); ++n) {
        std::set<Mapping> expect = asSet(before[n]);
        if (n == full) {
            expect.erase(removed);
            expect.insert(added);
        }
        EXPECT_TRUE(asSet(after[n]) == expect) << "subtable " << n;
    }
    EXPECT_TRUE(otsSanitizes(path.toStdString()));
}

// Covers the one-byte format with a font generated by a script. Its codes cannot be removed like
// those of the other formats, which gives the viewer a different mapping task.
TEST_F(OTFGlyfDisplayTest, FormatZeroSubtable)
{
    const std::string path = tempDir() + "/cmap-format0.ttf";
    ASSERT_EQ(runCommand(fontToolsPython() + " '" VELMO_TEST_TOOLS "/cmap_fixture.py' '" + path + "' format0"), 0);
    std::unique_ptr<QZYNffOTF> f;
    captureOut([&] { f.reset(new QZYNffOTF(QString::fromStdString(path), 2)); });
    const std::vector<ToolSubtable> tool = toolSubtables(path, 0, "cmap-format0");
    const unsigned mac = subtableOf(tool, 1, 0, 0);
    OTFGlyfDisplay w;
    w.show();
    captureOut([&] { w.setOTF(f.get(), 0); });
    captureOut([&] { w.m_code_combo->setCurrentIndex(comboOfSubtable(w, mac)); });
    EXPECT_EQ(w.codeBytes(), 1);
    EXPECT_EQ(w.codeValidator()->type(), 5);
    EXPECT_TRUE(w.hexCodes());
    typeInto(w.m_code_edit, "0x41");
    EXPECT_EQ(w.GID(), 1);
    // A code that maps to the shown glyph: task 4 sets its glyph to 0.
    EXPECT_EQ(w.mappingTask(), 4);
    // A format 0 subtable has a fixed place for each of its 256 codes, so a code cannot be taken
    // out. Deleting it means writing glyph 0 into its place.
    EXPECT_EQ(w.mappingGID(), 0u);
    captureOut([&] { w.editMapping(); });
    captureOut([&] { EXPECT_EQ(f->saveAs(QString::fromStdString(path)), 1); });
    const std::vector<ToolSubtable> after = toolSubtables(path, 0, "cmap-format0-saved");
    std::set<Mapping> expect = asSet(tool[mac]);
    expect.erase(Mapping{0x41, 0, 1});
    std::set<Mapping> got;
    // After the edit 0x41 may still be listed with glyph 0. Leaving such entries out makes the
    // result equal to the old mappings without {0x41, 0, 1}.
    for (const Mapping &m : after[mac].mappings)
        if (std::get<2>(m) != 0)
            got.insert(m);
    EXPECT_EQ(got, expect);
    EXPECT_TRUE(otsSanitizes(path));
}

// Writes copies of DejaVuSans with one damaged table each and expects the viewer to open them,
// show a note and leave the affected fields empty or "none".
TEST_F(OTFGlyfDisplayTest, DamagedTables)
{
    const std::string font = readFile(fontPath("DejaVuSans.ttf"));
    RawFont raw;
    ASSERT_TRUE(parseFont(font, 0, &raw));
    // DejaVuSans has long 'loca' offsets.
    ASSERT_EQ(be16(raw.find("head")->bytes, 50), 1);
    struct
    {
        const char *name;
        std::string tag;
        // In 'cmap', byte 8 is the offset in the first subtable record: four bytes of header, then
        // two each for platform and encoding. In 'loca', entry 37 is the end of glyph 36, which
        // the test shows. 0xFFFFFF00 puts that end far beyond 'glyf', and 0 puts it before the
        // glyph's start.
        std::function<std::string(const std::string &)> damage;
        // True if the 'cmap' is still readable, so the damage must show in the glyph box instead
        // of the code rows.
        bool codes;
    } cases[] = {
        // The first subtable's offset beyond the end of the table.
        {"cmap", "cmap", [](const std::string &b) { std::string c = b; put32(c, 8, uint32_t(b.size() + 100)); return c; },
         false},
        {"loca", "loca", [&](const std::string &b) { std::string c = b; put32(c, 4 * 37, 0xFFFFFF00); return c; },
         true},
        {"loca2", "loca", [&](const std::string &b) { std::string c = b; put32(c, 4 * 37, 0); return c; },
         true},
    };
    for (auto &c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::pair<std::string, std::string>> tables;
        // Only the table under test is altered; the others are copied as they are, so the failure
        // expected can come from nothing else.
        for (const RawTable &t : raw.tables)
            tables.push_back({tagText(t.tag), tagText(t.tag) == c.tag ? c.damage(t.bytes) : t.bytes});
        const std::string path = tempDir() + "/damaged-" + c.name + ".ttf";
        ASSERT_TRUE(writeFile(path, makeFont(tables, raw.version)));
        std::unique_ptr<QZYNffOTF> f;
        captureOut([&] { f.reset(new QZYNffOTF(QString::fromStdString(path), 1)); });
        OTFGlyfDisplay w;
        w.show();
        std::string log = captureOut([&] {
            w.setOTF(f.get(), 0);
            w.setCharInfo(36);
            // Handled inside the capture, so that messages written while the damaged glyph is
            // painted are part of the log too.
            QApplication::processEvents();
        });
        if (!c.codes) {
            EXPECT_TRUE(w.m_CodeWidget->rows().isEmpty());
            ASSERT_NE(w.m_CodeWidget->titleLabel(), nullptr);
            EXPECT_TRUE(w.m_CodeWidget->titleLabel()->text().startsWith("[NOTE] 'cmap' "));
            // The one entry left is the glyph-id mode, so the font can still be browsed by glyph
            // number.
            EXPECT_EQ(w.m_code_combo->count(), 1);
        } else {
            EXPECT_EQ(w.m_xmin_edit->text(), "none");
            EXPECT_EQ(w.m_ymax_edit->text(), "none");
        }
        EXPECT_TRUE(w.windowTitle().contains(c.codes ? " - [NOTE] 'glyf' not converted: " : " - [NOTE] 'cmap' "))
            << w.windowTitle().toStdString();
        // Reports of the compiler's run-time checkers carry this word, as in AddressSanitizer. In
        // a build with them, a bad read caused by the damaged table would appear in the log.
        EXPECT_EQ(log.find("Sanitizer"), std::string::npos);
        saveShot(w, QString("otfglyfdisplay-damaged-") + c.name);
    }
}

// Follows the display options from their start values through a check box and a spin box to the
// stored settings, then takes them over from a font grid, and finally prints a glyph.
TEST_F(OTFGlyfDisplayTest, ViewOptionsSettingsAndPrint)
{
    QZYNffOTF &f = sharedFont("DejaVuSans.ttf");
    OTFGlyfDisplay w;
    EXPECT_EQ(w.m_ppem_spinbox->value(), 160);
    EXPECT_EQ(w.m_zoom_spinbox->value(), 100);
    EXPECT_TRUE(w.m_gidSpinBox->isHidden());
    EXPECT_TRUE(w.m_button_map->isHidden());
    // The parts share no bits and make 0xA0C391. With the outline bit 0x2 added by the check box,
    // the stored value has to be 0xA0C393.
    const int defaults = 0x800000 | 0x1 | 0xC090 | 0x300 | 0x200000;
    EXPECT_EQ(w.uiShowFlags(), defaults);
    EXPECT_EQ(w.m_CharScroll->textWidget()->defaultShowFlags, defaults);
    captureOut([&] { w.setOTF(&f, 0); });
    w.show();
    clickCheckBox(w.m_outline_checkbox);
    EXPECT_TRUE(w.m_CharScroll->textWidget()->defaultShowFlags & 0x2);
    w.m_ppem_spinbox->setValue(80);
    EXPECT_EQ(w.m_CharScroll->pixelSize(), 80);
    // The viewer stores its options on this event. sendEvent() delivers it at once and does not
    // take ownership, so an event on the stack will do and the settings can be read on the next
    // line.
    QEvent e(QEvent::ActivationChange);
    QApplication::sendEvent(&w, &e);
    EXPECT_EQ(uSet.value("/display/glyph/ppem").toInt(), 80);
    EXPECT_EQ(uSet.value("/display/glyph/showflags").toInt(), defaults | 0x2);
    // Options of a font grid: its show flags and its encoding.
    QZYNffFontWidget grid;
    grid.changeFontInfo(&f, 0);
    QZYNCharSettings cs(0);
    // The flags differ from the viewer's own: 0x4 is set, which must tick the points box, and the
    // bit of the font box is missing, which must clear that one.
    cs.setShowflags(0x800000 | 0x4 | 0x1);
    grid.setShowFlags(cs);
    // One is added because entry 0 is the glyph-id mode; DejaVuSans is not CID-keyed, so no
    // further entry comes before the subtables.
    grid.setFontEncoding(f.encodingUnicodeIndex(0) + 1);
    captureOut([&] { w.copyViewOptions(&grid); });
    EXPECT_TRUE(w.m_points_checkbox->isChecked());
    EXPECT_FALSE(w.m_fontbox_checkbox->isChecked());
    EXPECT_EQ(w.m_code_combo->currentIndex(), f.encodingUnicodeIndex(0) + 1);
    // Printing: the filled glyph without antialiasing.
    captureOut([&] { w.setCharInfo(36); });
    const QString pdf = pdfPath("otfglyfdisplay-print");
    {
        // The print dialog opens and is answered within the click, so this object has to exist
        // before it and live until it returns. Exactly one request means that no second dialog
        // appeared.
        ModalAnswers answers([&](const QZYNModal::Request &r) { return printAnswer(r, pdf); });
        captureOut([&] { QTest::mouseClick(w.m_button_print, Qt::LeftButton); });
        ASSERT_EQ(answers.requests.size(), 1u);
    }
    EXPECT_EQ(pdfPages(pdf), 1);
    renderShot(pdf, "otfglyfdisplay-print");
}

// Checks that the code combo keeps its choice when something under it changes: first an edit to
// another subtable of the same font, then a switch to another font of a collection.
TEST_F(OTFGlyfDisplayTest, SubtableChangesAndFontSwitch)
{
    const QString path = copyFont("DejaVuSans.ttf", "dejavu-subtables.ttf");
    std::unique_ptr<QZYNffOTF> f;
    captureOut([&] { f.reset(new QZYNffOTF(path, 2)); });
    const std::vector<ToolSubtable> tool = toolSubtables("DejaVuSans.ttf");
    const unsigned bmp = subtableOf(tool, 3, 1, 4), mac = subtableOf(tool, 1, 0, 6);
    OTFGlyfDisplay w;
    w.show();
    captureOut([&] { w.setOTF(f.get(), 0); });
    QApplication::processEvents();
    captureOut([&] { w.m_code_combo->setCurrentIndex(comboOfSubtable(w, bmp)); });
    const QString chosen = w.m_code_combo->currentText();
    const QString label = rowOf(w, mac)->label()->text(), other = rowOf(w, bmp)->label()->text();
    // The Macintosh subtable's encoding changes: its row's label follows,
    // the code combo is rebuilt and keeps the chosen subtable.
    const QByteArray at = "/OTF/cmap/List#" + QByteArray::number(mac) + "/encodingID";
    captureOut([&] { f->changeINumber(at.constData(), 1, true); });
    QApplication::processEvents();
    ASSERT_NE(rowOf(w, mac), nullptr);
    EXPECT_NE(rowOf(w, mac)->label()->text(), label);
    EXPECT_TRUE(rowOf(w, mac)->label()->text().startsWith(QString("(%1) ").arg(mac)));
    EXPECT_EQ(rowOf(w, bmp)->label()->text(), other);
    EXPECT_EQ(w.m_code_combo->currentText(), chosen);
    EXPECT_TRUE(w.isCodeListMode());
    // The code of 'A' typed, then the same code looked up in another font of
    // a collection whose combo shows the same text.
    QZYNffOTF &cjk = sharedFont("NotoSansCJK-Regular.ttc");
    OTFGlyfDisplay v;
    v.show();
    captureOut([&] { v.setOTF(&cjk, 0); });
    const std::vector<ToolSubtable> t0 = toolSubtables("NotoSansCJK-Regular.ttc", 0),
                                    t2 = toolSubtables("NotoSansCJK-Regular.ttc", 2);
    const unsigned full = subtableOf(t0, 3, 10, 12);
    captureOut([&] { v.m_code_combo->setCurrentIndex(comboOfSubtable(v, full)); });
    const QString text = v.m_code_combo->currentText();
    typeInto(v.m_code_edit, "0x00004e00");
    // The expected glyph comes from the 'cmap' of font 2, because the same character can have
    // another glyph in another font of the collection.
    unsigned expect = 0;
    for (const Mapping &m : t2[subtableOf(t2, 3, 10, 12)].mappings)
        if (std::get<0>(m) == 0x4E00)
            expect = std::get<2>(m);
    captureOut([&] {
        // setCurrentIndex() does not emit activated(), which Qt reserves for a choice made by the
        // user, so the signal is sent by hand to start the switch of fonts.
        v.m_ttc_combo->setCurrentIndex(2);
        emit v.m_ttc_combo->activated(2);
    });
    EXPECT_EQ(v.fontindex(), 2u);
    EXPECT_EQ(v.m_code_combo->currentText(), text);
    EXPECT_EQ(v.m_code_edit->text(), "0x00004e00");
    EXPECT_EQ(v.GID(), int(expect));
}

// Checks the translated texts of the form, the window title and the code rows in two languages.
TEST_F(OTFGlyfDisplayTest, GermanAndJapaneseFormTitleAndCodeList)
{
    struct
    {
        const char *file;
        const char *print, *title, *codes, *del;
    } cases[] = {{":/velmo_de", "Drucken ...", "Glyphenbetrachter", "Codes der 'cmap'-Untertabelle:", "entf."},
                 {":/velmo_jp", "印刷 ...", "グリフビューア", "'cmap' サブテーブルのコード:", "削除"}};
    for (auto &c : cases) {
        SCOPED_TRACE(c.file);
        QTranslator tr;
        ASSERT_TRUE(tr.load(c.file));
        // Installed before the viewer is built, so that the texts set during construction are
        // already translated. The inner block destroys the viewer before the translator is
        // removed.
        QCoreApplication::installTranslator(&tr);
        {
            OTFGlyfDisplay w;
            captureOut([&] { w.setOTF(&sharedFont("DejaVuSans.ttf"), 0); });
            captureOut([&] { w.setCharInfo(36); });
            EXPECT_EQ(w.m_button_print->text(), QString::fromUtf8(c.print));
            EXPECT_TRUE(w.windowTitle().contains(QString::fromUtf8(c.title))) << w.windowTitle().toStdString();
            ASSERT_NE(w.m_CodeWidget->titleLabel(), nullptr);
            EXPECT_EQ(w.m_CodeWidget->titleLabel()->text(), QString::fromUtf8(c.codes));
            ASSERT_FALSE(w.m_CodeWidget->rows().isEmpty());
            EXPECT_EQ(w.m_CodeWidget->rows().first()->delButton()->text(), QString::fromUtf8(c.del));
            // The table's own field names stay as the font calls them.
            EXPECT_EQ(w.m_psname_label->text(), "'post' name:");
        }
        // Keeps one language from reaching the next round. If an ASSERT leaves the test early, the
        // destructor of QTranslator removes it instead.
        QCoreApplication::removeTranslator(&tr);
    }
}

} // namespace test_otfglyfdisplay
} // namespace
