// Removing, inserting and pasting over whole glyphs in the middle of a font:
// composite components, 'cmap', 'kern', the per-glyph tables and the layout
// tables keep naming the same glyphs, as fontTools reads the saved font; a
// removal that would leave a composite without its component is refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>

#include "qttesthelpers.h"
#include "qttesthelpers.h"
#include "qzynclipboard.h"
#include "qzynfffontedit.h"
#include "qzynffotf.h"
#include "qzynffotfglyfnode.h"
#include "qzynffselection.h"
#include "qzynffuglnode.h"
#include "testfonts.h"
#include "ugl.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_glyphrenumber {

using namespace velmotest;

namespace {

const char *const kList = "/OTF/glyf/List";

// The references of a font by glyph name (tests/tools/glyph_refs.py),
// without the lines that name one of the glyphs left out (names or indices).
std::string glyphRefs(const std::string &path, const std::string &leftOut = std::string())
{
    const std::string out = tempDir() + "/refs.txt";
    const std::string cmd = fontToolsPython() + " '" + VELMO_TEST_TOOLS + "/glyph_refs.py' '" + path + "' '" + out +
                            "' " + leftOut;
    EXPECT_EQ(runCommand(cmd), 0) << cmd;
    return readFile(out);
}

std::string names(const std::string &path, int first, int last)
{
    return fontToolsEval(path, "' '.join(f.getGlyphOrder()[" + std::to_string(first) + ":" +
                                   std::to_string(last + 1) + "])");
}

int glyphCount(const std::string &path)
{
    return std::stoi(fontToolsEval(path, "f['maxp'].numGlyphs"));
}

// The 'GSUB', 'GPOS' and 'GDEF' content of a font by glyph name
// (tests/tools/layout_refs.py), of the tables given, without the lines that
// name one of the glyphs left out.
std::string layoutRefs(const std::string &path, const std::string &tables, const std::string &leftOut = std::string())
{
    const std::string out = tempDir() + "/layout-refs.txt";
    const std::string cmd = fontToolsPython() + " '" + VELMO_TEST_TOOLS + "/layout_refs.py' '" + path + "' '" + out +
                            "' --tables=" + tables + " " + leftOut;
    EXPECT_EQ(runCommand(cmd), 0) << cmd;
    return readFile(out);
}

// The first line where two texts of many lines differ, with its number;
// empty when they are the same.
std::string firstDifference(const std::string &a, const std::string &b)
{
    size_t at = 0, line = 1;
    while (at < a.size() && at < b.size()) {
        const size_t ea = a.find('\n', at), eb = b.find('\n', at);
        const std::string la = a.substr(at, ea - at), lb = b.substr(at, eb - at);
        if (la != lb)
            return "line " + std::to_string(line) + ": '" + la + "' / '" + lb + "'";
        if (ea == std::string::npos || eb == std::string::npos)
            break;
        at = ea + 1;
        line++;
    }
    return a.size() == b.size() ? std::string() : "lengths " + std::to_string(a.size()) + " / " +
                                                      std::to_string(b.size());
}

bool renumberWarned(const std::string &log, const char *tag)
{
    return log.find(std::string("[WARNING] Glyph ids of the '") + tag + "' table were not renumbered") !=
           std::string::npos;
}

// The warning of an edit naming a table that cannot follow the glyphs, and
// that of the save removing it.
bool followRefused(const std::string &log, const char *tag)
{
    return log.find(std::string("[WARNING] The data of the '") + tag + "' table cannot follow") != std::string::npos;
}

bool removedAtSave(const std::string &log, const char *tag)
{
    return log.find(std::string("[WARNING] The '") + tag + "' table is removed from the font") != std::string::npos;
}

// An edit's log: the layout tables followed the glyphs but `gone`, which
// the edit names as one the save removes.
void expectLayoutFollowed(const std::string &log, const char *gone, const char *font)
{
    for (const char *tag : {"GSUB", "GPOS", "GDEF"}) {
        EXPECT_FALSE(renumberWarned(log, tag)) << font << " " << tag;
        EXPECT_EQ(followRefused(log, tag), gone && std::string(gone) == tag) << font << " " << tag << log;
    }
}

// A save's log and the saved font: `gone` removed and named, the other
// layout tables kept.
void expectLayoutRemoved(const std::string &log, const std::string &path, const char *gone, const char *font)
{
    std::string kept;
    for (const char *tag : {"GDEF", "GPOS", "GSUB"}) {
        const bool removed = gone && std::string(gone) == tag;
        EXPECT_EQ(removedAtSave(log, tag), removed) << font << " " << tag << log;
        kept += removed ? "" : std::string(kept.empty() ? "" : " ") + tag;
    }
    EXPECT_EQ(fontToolsEval(path, "' '.join(t for t in ('GDEF', 'GPOS', 'GSUB') if t in f)"), kept) << font;
}

// Glyph "x" of DejaVu Sans copied to a clipboard.
void copyDejaVuX(QZYNClipboard *to)
{
    QZYNffOTF sans(QString::fromStdString(fontPath("DejaVuSans.ttf")), 0);
    const unsigned x = unsigned(std::stoi(fontToolsEval(fontPath("DejaVuSans.ttf"), "f.getGlyphID('x')")));
    captureOut([&] { sans.findNode(kList)->copySelectionToClipboard(to, QZYNffSelection(kList, x, x)); });
    ASSERT_EQ(to->count(), 5);
}

// Removes glyph `removed` of the store's list, then inserts the glyphs of
// `glyphs` before glyph `at` of the list that is left; the log.
std::string removeAndInsert(QZYNffOTF &f, const char *list, const char *store, unsigned removed,
                            const QZYNClipboard &glyphs, unsigned at)
{
    QZYNffList *l = node<QZYNffList>(f, list);
    EXPECT_NE(l, nullptr);
    if (!l)
        return std::string();
    return captureOut([&] {
        l->removeSelection(QZYNffSelection(list, removed, removed), 1, true);
        QZYNffSelection before(list);
        before.ranges.rangeArray().push_back(ZYNIndexSelection::range(at, at));
        EXPECT_TRUE(node<QZYNffUGLNode>(f, store)->glyphlistPasteClipboardToNode(glyphs, before));
        l->fixupSelection(QZYNffSelection(list), 1, true);
    });
}

} // namespace

TEST(GlyphRenumbering, RemovedGlyphsInTheMiddleKeepTheReferencesOfTheOthers)
{
    const std::string original = fontPath("DejaVuSans.ttf");
    const QString path = copyFont("DejaVuSans.ttf", "renumber-remove.ttf");
    // Ten glyphs that no glyph outside uses; two of them are composites.
    const std::string removed = names(original, 1000, 1009);
    std::string log;
    {
        QZYNffOTF f(path, 0);
        QZYNffUGLGlyfList *l = node<QZYNffUGLGlyfList>(f, kList);
        ASSERT_NE(l, nullptr);
        log = captureOut([&] { l->removeSelection(QZYNffSelection(kList, 1000, 1009), 1, true); });
        EXPECT_EQ(log.find("[ERROR]"), std::string::npos) << log;
        EXPECT_EQ(l->count(), 6243u);
        // 'MATH' keeps its glyph ids: it is named.
        EXPECT_NE(log.find("[WARNING] Glyph ids of the 'MATH' table were not renumbered"), std::string::npos) << log;
        for (const char *tag : {"cmap", "kern", "GDEF", "GPOS", "GSUB"})
            EXPECT_EQ(log.find(std::string("'") + tag + "' table were not renumbered"), std::string::npos) << log;
        // The cmap node shows the new mappings before saving.
        EXPECT_TRUE(f.findNode("/OTF/cmap")->isModified());
        log = captureOut([&] { EXPECT_EQ(f.saveAs(path), 1); });
        EXPECT_EQ(log.find("[ERROR]"), std::string::npos) << log;
    }
    EXPECT_EQ(glyphCount(path.toStdString()), 6243);
    // Every composite, mapping and kerning pair of the other glyphs names the
    // same glyphs as before.
    const std::string before = glyphRefs(original, removed);
    EXPECT_GT(before.size(), 100000u);
    EXPECT_EQ(glyphRefs(path.toStdString()), before);
    EXPECT_EQ(fontToolsEval(path.toStdString(), "[c.glyphName for c in f['glyf']['Aacute'].components]"),
              "['A', 'Acute']");
    EXPECT_EQ(fontToolsEval(path.toStdString(), "f.getBestCmap()[0x5A]"), "Z");
    EXPECT_TRUE(otsSanitizes(path.toStdString()));
}

TEST(GlyphRenumbering, RemovingAComponentOfAKeptCompositeIsRefused)
{
    const std::string original = fontPath("DejaVuSans.ttf");
    const QString path = copyFont("DejaVuSans.ttf", "renumber-refuse.ttf");
    {
        QZYNffOTF f(path, 0);
        QZYNffUGLGlyfList *l = node<QZYNffUGLGlyfList>(f, kList);
        ASSERT_NE(l, nullptr);
        // "A" (36), with "B" (37) beside it in a second range.
        QZYNffSelection both(kList, 36, 36);
        both.ranges.rangeArray().push_back(ZYNIndexSelection::range(60, 62));
        const std::string log = captureOut([&] { l->removeSelection(both, 1, true); });
        EXPECT_NE(log.find("[ERROR] Glyphs not removed: glyph 36 \"A\" is a component of glyph"), std::string::npos)
            << log;
        EXPECT_NE(log.find("\"Aacute\""), std::string::npos) << log;
        EXPECT_EQ(l->count(), 6253u);
        EXPECT_EQ(f.findINumber("/OTF/maxp/Struct/numGlyphs"), 6253);
        EXPECT_EQ(node<QZYNffList>(f, "/OTF/post/List")->count(), 6253u);
        // A composite removed with its component goes: uni01C1 uses uni01C0.
        const std::string ok = captureOut([&] { l->removeSelection(QZYNffSelection(kList, 386, 387), 1, true); });
        EXPECT_EQ(ok.find("[ERROR]"), std::string::npos) << ok;
        EXPECT_EQ(l->count(), 6251u);
        captureOut([&] { EXPECT_EQ(f.saveAs(path), 1); });
    }
    EXPECT_EQ(names(path.toStdString(), 30, 40), names(original, 30, 40));
    EXPECT_EQ(glyphRefs(path.toStdString()), glyphRefs(original, "uni01C0 uni01C1"));
    EXPECT_TRUE(otsSanitizes(path.toStdString()));
}

TEST(GlyphRenumbering, PastingOverAsManyGlyphsKeepsTheirReferences)
{
    const std::string original = fontPath("DejaVuSans.ttf");
    const QString path = copyFont("DejaVuSans.ttf", "renumber-paste.ttf");
    QZYNffOTF serif(QString::fromStdString(fontPath("DejaVuSerif.ttf")), 0);
    QZYNffUGLGlyfList *s = node<QZYNffUGLGlyfList>(serif, kList);
    ASSERT_NE(s, nullptr);
    const int serifA = std::stoi(fontToolsEval(fontPath("DejaVuSerif.ttf"), "f.getGlyphID('A')"));
    QZYNClipboard one, two;
    captureOut([&] {
        s->copySelectionToClipboard(&one, QZYNffSelection(kList, unsigned(serifA), unsigned(serifA)));
        s->copySelectionToClipboard(&two, QZYNffSelection(kList, unsigned(serifA), unsigned(serifA + 1)));
    });
    ASSERT_EQ(one.count(), 5);
    ASSERT_EQ(two.count(), 5);
    {
        QZYNffOTF f(path, 0);
        QZYNffUGLGlyfList *l = node<QZYNffUGLGlyfList>(f, kList);
        ASSERT_NE(l, nullptr);
        // Two glyphs over "A" would take it from "Aacute" and the others.
        std::string log = captureOut([&] { l->pasteClipboardToSelection(&two, QZYNffSelection(kList, 36, 36), 1, true); });
        EXPECT_NE(log.find("[ERROR] Glyphs not removed: glyph 36 \"A\""), std::string::npos) << log;
        EXPECT_EQ(l->count(), 6253u);
        // One glyph over "A" replaces it: the composites use the new "A".
        log = captureOut([&] { l->pasteClipboardToSelection(&one, QZYNffSelection(kList, 36, 36), 1, true); });
        EXPECT_EQ(log.find("[ERROR]"), std::string::npos) << log;
        EXPECT_EQ(log.find("[WARNING]"), std::string::npos) << log;
        EXPECT_EQ(l->count(), 6253u);
        captureOut([&] { EXPECT_EQ(f.saveAs(path), 1); });
    }
    EXPECT_EQ(glyphRefs(path.toStdString()), glyphRefs(original));
    EXPECT_EQ(fontToolsEval(path.toStdString(), "f['glyf']['A'].coordinates"),
              fontToolsEval(fontPath("DejaVuSerif.ttf"), "f['glyf']['A'].coordinates"));
    EXPECT_TRUE(otsSanitizes(path.toStdString()));
}

TEST(GlyphRenumbering, InsertedGlyphsMoveTheLaterOnesAndBringTheirComponents)
{
    const std::string original = fontPath("DejaVuSerif.ttf");
    const QString path = copyFont("DejaVuSerif.ttf", "renumber-insert.ttf");
    QZYNffOTF sans(QString::fromStdString(fontPath("DejaVuSans.ttf")), 0);
    QZYNffUGLGlyfList *s = node<QZYNffUGLGlyfList>(sans, kList);
    ASSERT_NE(s, nullptr);
    // uni01BF, uni01C0 and uni01C1, a composite of uni01C0 twice; then
    // uni0453 alone, whose components are not copied with it.
    QZYNClipboard three, single;
    captureOut([&] {
        s->copySelectionToClipboard(&three, QZYNffSelection(kList, 385, 387));
        s->copySelectionToClipboard(&single, QZYNffSelection(kList, 1000, 1000));
    });
    const int count = glyphCount(original);
    {
        QZYNffOTF f(path, 0);
        QZYNffUGLGlyfList *l = node<QZYNffUGLGlyfList>(f, kList);
        ASSERT_NE(l, nullptr);
        std::string log = captureOut([&] {
            l->pasteClipboardToSelection(&three, QZYNffSelection(kList), 1, true);
            QZYNffSelection at(kList);
            at.ranges.rangeArray().push_back(ZYNIndexSelection::range(50, 50));
            // Before glyph 50: canRemove takes the selection as the range to
            // replace, so insert through the glyph data node.
            QZYNffUGLNode *g = node<QZYNffUGLNode>(f, "/OTF/glyf");
            EXPECT_TRUE(g->glyphlistPasteClipboardToNode(three, at));
            EXPECT_TRUE(g->glyphlistPasteClipboardToNode(single, at));
            l->fixupSelection(QZYNffSelection(kList), 1, true);
        });
        EXPECT_EQ(log.find("[ERROR]"), std::string::npos) << log;
        EXPECT_EQ(l->count(), unsigned(count + 7));
        captureOut([&] { EXPECT_EQ(f.saveAs(path), 1); });
    }
    const std::string p = path.toStdString();
    EXPECT_EQ(glyphCount(p), count + 7);
    // Without the inserted glyphs (by index: they carry names the font
    // already has) the references are the old ones.
    std::string inserted;
    for (int i : {50, 51, 52, 53, count + 4, count + 5, count + 6})
        inserted += " " + std::to_string(i);
    EXPECT_EQ(glyphRefs(p, inserted), glyphRefs(original));
    // The inserted composite uses the inserted glyph before it; the single
    // composite came without components and was written as an outline.
    const std::string c = "[c.glyphName for c in f['glyf'][f.getGlyphName(%d)].components]";
    for (int at : {53, count + 6}) {
        std::string e = c;
        e.replace(e.find("%d"), 2, std::to_string(at));
        const std::string base = fontToolsEval(p, "f.getGlyphName(" + std::to_string(at - 1) + ")");
        EXPECT_EQ(fontToolsEval(p, e), "['" + base + "', '" + base + "']") << at;
    }
    EXPECT_GT(std::stoi(fontToolsEval(p, "f['glyf'][f.getGlyphName(50)].numberOfContours")), 0);
    EXPECT_TRUE(otsSanitizes(p));
}

// DejaVu Sans with 'hdmx', 'LTSH', 'VORG' and 'COLR' added by fontTools:
// glyphs removed, then three pasted over two others; every per-glyph table
// names the same glyphs, and the pasted glyphs get widths from their advances.
TEST(GlyphRenumbering, PerGlyphTablesFollowTheGlyphs)
{
    const std::string built = tempDir() + "/renumber-tables.ttf";
    ASSERT_EQ(runCommand(fontToolsPython() + " '" + VELMO_TEST_TOOLS + "/glyph_tables_font.py' '" +
                         fontPath("DejaVuSans.ttf") + "' '" + built + "'"),
              0);
    const QString path = QString::fromStdString(copyToTemp(built, "renumber-tables-edit.ttf"));
    const std::string removed = names(built, 1000, 1009);
    QZYNffOTF serif(QString::fromStdString(fontPath("DejaVuSerif.ttf")), 0);
    QZYNClipboard three;
    captureOut([&] {
        serif.findNode(kList)->copySelectionToClipboard(&three, QZYNffSelection(kList, 40, 42));
    });
    ASSERT_EQ(three.count(), 5);
    {
        QZYNffOTF f(path, 0);
        QZYNffUGLGlyfList *l = node<QZYNffUGLGlyfList>(f, kList);
        ASSERT_NE(l, nullptr);
        const std::string log = captureOut([&] {
            l->removeSelection(QZYNffSelection(kList, 1002, 1009), 1, true);
            l->pasteClipboardToSelection(&three, QZYNffSelection(kList, 1000, 1001), 1, true);
        });
        EXPECT_EQ(log.find("[ERROR]"), std::string::npos) << log;
        for (const char *tag : {"cmap", "kern", "VORG", "COLR", "hdmx", "LTSH"})
            EXPECT_EQ(log.find(std::string("'") + tag + "' table were not renumbered"), std::string::npos) << log;
        EXPECT_EQ(l->count(), 6253u - 10 + 3);
        captureOut([&] { EXPECT_EQ(f.saveAs(path), 1); });
    }
    const std::string p = path.toStdString();
    EXPECT_EQ(glyphRefs(p, "1000 1001 1002"), glyphRefs(built, removed));
    for (int g : {1000, 1001, 1002}) {
        const std::string n = "f.getGlyphName(" + std::to_string(g) + ")";
        EXPECT_EQ(fontToolsEval(p, "f['hdmx'].hdmx[16][" + n + "]"),
                  fontToolsEval(p, "int(f['hmtx'][" + n + "][0] * 16 / 2048 + 0.5)"))
            << g;
        EXPECT_EQ(fontToolsEval(p, "f['LTSH'].yPels[" + n + "]"), "1") << g;
    }
    EXPECT_TRUE(otsSanitizes(p));
}

// A 'CFF ' font: the mappings, kerning pairs and 'GPOS' and 'GDEF' entries
// of the later glyphs follow. Its 'GSUB' cannot (it holds chaining context
// subtables of format 1, which the codec does not decode): the edit names
// it, and the save removes it rather than write it for other glyphs.
TEST(GlyphRenumbering, CffGlyphsRemovedInTheMiddle)
{
    const std::string original = fontPath("FreeSerif.otf");
    const QString path = copyFont("FreeSerif.otf", "renumber-cff.otf");
    const char *const list = "/OTF/CFF /GlyphInfo";
    const std::string removed = names(original, 500, 509);
    {
        QZYNffOTF f(path, 0);
        QZYNffList *l = node<QZYNffList>(f, list);
        ASSERT_NE(l, nullptr);
        const unsigned count = l->count();
        const std::string log = captureOut([&] { l->removeSelection(QZYNffSelection(list, 500, 509), 1, true); });
        EXPECT_EQ(log.find("[ERROR]"), std::string::npos) << log;
        EXPECT_TRUE(followRefused(log, "GSUB")) << log;
        for (const char *tag : {"cmap", "kern", "GDEF", "GPOS"}) {
            EXPECT_EQ(log.find(std::string("'") + tag + "' table were not renumbered"), std::string::npos) << log;
            EXPECT_FALSE(followRefused(log, tag)) << log;
        }
        EXPECT_EQ(l->count(), count - 10);
        const std::string saved = captureOut([&] { EXPECT_EQ(f.saveAs(path), 1); });
        expectLayoutRemoved(saved, path.toStdString(), "GSUB", "FreeSerif.otf");
    }
    EXPECT_EQ(glyphRefs(path.toStdString()), glyphRefs(original, removed));
    EXPECT_TRUE(otsSanitizes(path.toStdString()));
}

// Glyphs removed in the middle: one of a ligature, kerned glyphs, marks
// (DejaVu Sans); a ligature component, kerned, substituted and mark glyphs
// (FreeSerif, whose 'GSUB' cannot be renumbered: the save removes it). The
// layout tables that are renumbered say by glyph name what they said, less
// the removed glyphs, and ots-sanitize takes the saved font.
TEST(GlyphRenumbering, LayoutTablesFollowRemovedGlyphs)
{
    struct Case {
        const char *font;
        const char *list;
        std::vector<std::pair<unsigned, unsigned>> ranges;
        const char *renumbered; // tables compared
        const char *gone; // the layout table that cannot be renumbered
    } cases[] = {
        {"DejaVuSans.ttf",
         "/OTF/glyf/List",
         {{130, 131}, {133, 134}, {689, 689}, {691, 692}, {1360, 1363}},
         "GSUB,GPOS,GDEF",
         nullptr},
        {"FreeSerif.otf", "/OTF/CFF /GlyphInfo", {{1866, 1875}}, "GPOS,GDEF", "GSUB"},
    };
    for (const Case &c : cases) {
        const std::string original = fontPath(c.font);
        const QString path = copyFont(c.font, std::string("renumber-layout-") + c.font);
        std::string removed;
        unsigned n = 0;
        QZYNffSelection selection(c.list);
        for (const auto &r : c.ranges) {
            removed += " " + names(original, int(r.first), int(r.second));
            selection.ranges.rangeArray().push_back(ZYNIndexSelection::range(r.first, r.second));
            n += r.second - r.first + 1;
        }
        {
            QZYNffOTF f(path, 0);
            QZYNffList *l = node<QZYNffList>(f, c.list);
            ASSERT_NE(l, nullptr) << c.font;
            const unsigned count = l->count();
            const std::string log = captureOut([&] { l->removeSelection(selection, 1, true); });
            EXPECT_EQ(log.find("[ERROR]"), std::string::npos) << log;
            EXPECT_EQ(l->count(), count - n) << c.font;
            expectLayoutFollowed(log, c.gone, c.font);
            const std::string saved = captureOut([&] { EXPECT_EQ(f.saveAs(path), 1); });
            expectLayoutRemoved(saved, path.toStdString(), c.gone, c.font);
        }
        const std::string p = path.toStdString();
        const std::string before = layoutRefs(original, c.renumbered, removed);
        EXPECT_GT(before.size(), 10000u) << c.font;
        EXPECT_EQ(firstDifference(layoutRefs(p, c.renumbered), before), "") << c.font;
        EXPECT_TRUE(otsSanitizes(p)) << c.font;
    }
}

// Glyphs of another font inserted in the middle and after the last: the
// layout tables that are renumbered name the same glyphs as before and none
// of the inserted ones (DejaVu Sans; FreeSerif, whose 'GSUB' the save
// removes).
TEST(GlyphRenumbering, LayoutTablesFollowInsertedGlyphs)
{
    struct Case {
        const char *font, *list, *store, *from;
        unsigned first, last, at; // glyphs of the other font, inserted before at
        const char *renumbered;
        const char *gone; // the layout table that cannot be renumbered
    } cases[] = {
        {"DejaVuSans.ttf", kList, "/OTF/glyf", "DejaVuSerif.ttf", 36, 38, 50, "GSUB,GPOS,GDEF", nullptr},
        {"FreeSerif.otf", "/OTF/CFF /GlyphInfo", "/OTF/CFF ", "FreeSans.otf", 36, 37, 1866, "GPOS,GDEF", "GSUB"},
    };
    for (const Case &c : cases) {
        const std::string original = fontPath(c.font);
        const QString path = copyFont(c.font, std::string("renumber-layout-insert-") + c.font);
        QZYNffOTF other(QString::fromStdString(fontPath(c.from)), 0);
        QZYNffList *s = node<QZYNffList>(other, c.list);
        ASSERT_NE(s, nullptr) << c.from;
        QZYNClipboard glyphs;
        captureOut([&] { s->copySelectionToClipboard(&glyphs, QZYNffSelection(c.list, c.first, c.last)); });
        const int n = int(c.last - c.first + 1), count = glyphCount(original);
        {
            QZYNffOTF f(path, 0);
            QZYNffList *l = node<QZYNffList>(f, c.list);
            ASSERT_NE(l, nullptr) << c.font;
            const std::string log = captureOut([&] {
                l->pasteClipboardToSelection(&glyphs, QZYNffSelection(c.list), 1, true);
                QZYNffSelection at(c.list);
                at.ranges.rangeArray().push_back(ZYNIndexSelection::range(c.at, c.at));
                EXPECT_TRUE(node<QZYNffUGLNode>(f, c.store)->glyphlistPasteClipboardToNode(glyphs, at));
                l->fixupSelection(QZYNffSelection(c.list), 1, true);
            });
            EXPECT_EQ(log.find("[ERROR]"), std::string::npos) << log;
            expectLayoutFollowed(log, c.gone, c.font);
            EXPECT_EQ(l->count(), unsigned(count + 2 * n)) << c.font;
            const std::string saved = captureOut([&] { EXPECT_EQ(f.saveAs(path), 1); });
            expectLayoutRemoved(saved, path.toStdString(), c.gone, c.font);
        }
        const std::string p = path.toStdString();
        std::string inserted;
        for (int i = 0; i < n; i++)
            inserted += " " + std::to_string(int(c.at) + i) + " " + std::to_string(count + n + i);
        const std::string before = layoutRefs(original, c.renumbered);
        EXPECT_GT(before.size(), 100000u) << c.font;
        EXPECT_EQ(firstDifference(layoutRefs(p, c.renumbered, inserted), before), "") << c.font;
        EXPECT_TRUE(otsSanitizes(p)) << c.font;
    }
}

// A 'GPOS' node shown and edited before glyphs are removed: its edit goes
// into the table before the renumbering, and it shows the new glyph ids, as
// does the 'GDEF' node shown before.
TEST(GlyphRenumbering, AnEditedLayoutNodeKeepsItsEditAndShowsTheNewIds)
{
    const QString path = copyFont("DejaVuSans.ttf", "renumber-layout-node.ttf");
    // Lookup 14 is class kerning; its coverage entries 35 and 36 are glyphs
    // 130 and 131, entry 91 is glyph 2803.
    const QByteArray sub = "/OTF/GPOS/LookupList#14/SubTable#0/Positioning/";
    QZYNffSelection selection(kList, 130, 131);
    selection.ranges.rangeArray().push_back(ZYNIndexSelection::range(1360, 1363));
    int before = 0, after = 0, edited = 0, class1 = 0, class2 = 0;
    {
        QZYNffOTF f(path, 0);
        // Every glyph has a class: the last entry is the last glyph.
        const char *const classes = "/OTF/GDEF/GlyphClassDef";
        unsigned classCount = 0;
        int lastClassGlyph = 0;
        auto lastClass = [&] {
            captureOut([&] {
                QZYNffList *c = qobject_cast<QZYNffList *>(f.findNode(classes));
                classCount = c ? c->count() : 0;
                lastClassGlyph = f.findINumber(QByteArray(classes) + "#" + QByteArray::number(classCount - 1) + "/GID");
            });
        };
        lastClass();
        EXPECT_EQ(classCount, 6250u);
        EXPECT_EQ(lastClassGlyph, 6252);
        captureOut([&] {
            before = f.findINumber(sub + "Coverage#91/GID");
            class1 = f.findINumber(sub + "ClassPairValues#0/Class1");
            class2 = f.findINumber(sub + "ClassPairValues#0/Class2");
            f.changeINumber(sub + "ClassPairValues#0/XAdv1", 77, true);
        });
        EXPECT_EQ(before, 2803);
        EXPECT_TRUE(f.findNode("/OTF/GPOS")->isModified());
        QZYNffUGLGlyfList *l = node<QZYNffUGLGlyfList>(f, kList);
        ASSERT_NE(l, nullptr);
        const std::string log = captureOut([&] { l->removeSelection(selection, 1, true); });
        EXPECT_EQ(log.find("[ERROR]"), std::string::npos) << log;
        EXPECT_FALSE(renumberWarned(log, "GPOS")) << log;
        captureOut([&] {
            after = f.findINumber(sub + "Coverage#89/GID");
            edited = f.findINumber(sub + "ClassPairValues#0/XAdv1");
        });
        EXPECT_EQ(after, 2803 - 6);
        EXPECT_EQ(edited, 77);
        lastClass();
        EXPECT_EQ(classCount, 6250u - 6);
        EXPECT_EQ(lastClassGlyph, 6252 - 6);
        captureOut([&] { EXPECT_EQ(f.saveAs(path), 1); });
    }
    const std::string p = path.toStdString();
    const std::string lookup = "f['GPOS'].table.LookupList.Lookup[14].SubTable[0]";
    EXPECT_EQ(fontToolsEval(p, lookup + ".Class1Record[" + std::to_string(class1) + "].Class2Record[" +
                                   std::to_string(class2) + "].Value1.XAdvance"),
              "77");
    EXPECT_EQ(fontToolsEval(p, "f.getGlyphID(" + lookup + ".Coverage.glyphs[89])"), "2797");
    EXPECT_TRUE(otsSanitizes(p));
}

// Ten glyphs of the first font of a collection whose fonts share 'CFF ' and
// 'GDEF' (Noto Sans CJK, 65,535 glyphs): that font's layout tables follow,
// and ots-sanitize takes it; the second font keeps its tables as they were,
// the shared ones too (its glyph count differs now).
TEST(GlyphRenumbering, LayoutTablesOfACollectionFontFollowRemovedGlyphs)
{
    const std::string original = fontPath("NotoSansCJK-Regular.ttc");
    const QString path = copyFont("NotoSansCJK-Regular.ttc", "renumber-layout-cjk.ttc");
    const char *const list = "/TTC/OTF1/CFF /GlyphInfo";
    // Among them substitutes of single substitutions.
    const std::string out = tempDir() + "/cjk-names.txt";
    ASSERT_EQ(runCommand(fontToolsPython() + " -c \"import sys; from fontTools.ttLib import TTFont; "
                                            "print(' '.join(TTFont(sys.argv[1], fontNumber=0).getGlyphOrder()"
                                            "[30000:30010]))\" '" +
                         original + "' > '" + out + "'"),
              0);
    const std::string removed = readFile(out);
    ASSERT_EQ(removed.substr(0, 9), "cid30000 ");
    {
        QZYNffOTF f(path, 0);
        QZYNffList *l = node<QZYNffList>(f, list);
        ASSERT_NE(l, nullptr);
        const std::string log = captureOut([&] { l->removeSelection(QZYNffSelection(list, 30000, 30009), 1, true); });
        EXPECT_EQ(log.find("[ERROR]"), std::string::npos) << log;
        for (const char *tag : {"GSUB", "GPOS", "GDEF"})
            EXPECT_FALSE(renumberWarned(log, tag)) << tag << log;
        EXPECT_EQ(l->count(), 65525u);
        // The fonts no longer share the glyph data: the others' tables
        // number the glyphs as they were.
        const std::string saved = captureOut([&] { EXPECT_EQ(f.saveAs(path), 1); });
        EXPECT_NE(saved.find("[WARNING] Font 1 no longer shares its 'CFF' table with fonts 2, 3, 4, 5, 6, 7, 8, 9, "
                             "10: their glyph counts differ, so that each keeps its own table."),
                  std::string::npos)
            << saved;
    }
    const std::string p = path.toStdString();
    const std::string before = layoutRefs(original, "GSUB,GPOS,GDEF", removed);
    EXPECT_GT(before.size(), 1000000u);
    EXPECT_EQ(firstDifference(layoutRefs(p, "GSUB,GPOS,GDEF"), before), "");
    EXPECT_EQ(runCommand("ots-sanitize '" + p + "' /dev/null 0 > /dev/null 2>&1"), 0);
    EXPECT_EQ(runCommand("ots-sanitize '" + p + "' /dev/null 1 > /dev/null 2>&1"), 0);
}

// Every glyph that the layout lookups of a fontTools-built font name goes
// (tests/tools/layout_fixture.py: a lookup of each kind): the subtables keep
// empty coverages, which ots-sanitize and fontTools take.
TEST(GlyphRenumbering, LayoutSubtablesLeftEmptyStayValid)
{
    const std::string built = tempDir() + "/renumber-layout-fixture.ttf";
    ASSERT_EQ(runCommand(fontToolsPython() + " '" + VELMO_TEST_TOOLS + "/layout_fixture.py' '" + built + "'"), 0);
    const QString path = QString::fromStdString(copyToTemp(built, "renumber-layout-empty.ttf"));
    {
        QZYNffOTF f(path, 0);
        QZYNffUGLGlyfList *l = node<QZYNffUGLGlyfList>(f, kList);
        ASSERT_NE(l, nullptr);
        const std::string log = captureOut([&] { l->removeSelection(QZYNffSelection(kList, 1, 33), 1, true); });
        EXPECT_EQ(log.find("[ERROR]"), std::string::npos) << log;
        EXPECT_EQ(log.find("were not renumbered"), std::string::npos) << log;
        EXPECT_EQ(l->count(), 8u);
        captureOut([&] { EXPECT_EQ(f.saveAs(path), 1); });
    }
    const std::string p = path.toStdString();
    const std::string left = layoutRefs(p, "GSUB,GPOS,GDEF");
    EXPECT_EQ(firstDifference(left, layoutRefs(built, "GSUB,GPOS,GDEF", names(built, 1, 33))), "");
    // Only the lists, lookups, class pair values and rules are left.
    EXPECT_EQ(left.find(" g0"), std::string::npos) << left;
    EXPECT_TRUE(otsSanitizes(p));
}

// Variable fonts of tests/tools/var_glyphs_fixture.py (fontTools.varLib
// from two fontBuilder masters: 'gvar', 'HVAR' and 'VVAR', as varLib makes
// them without delta-set index maps, and with maps): glyph "b" removed
// before "o" and the composite "ring" of "o", a DejaVu Sans glyph inserted
// before "d". Every other glyph has its outline, advances and side bearings
// as before at the axis ends and between (fontTools' instancer), hb-shape
// says so horizontally and vertically, the inserted glyph has no variations,
// and ots-sanitize takes the font. A damaged 'HVAR' (a version the code
// does not read) cannot follow: the save removes it, and says so.
TEST(GlyphRenumbering, VariationTablesFollowTheGlyphs)
{
    const std::string tool = fontToolsPython() + " '" + VELMO_TEST_TOOLS + "/var_glyphs_fixture.py'",
                      dir = tempDir();
    QZYNClipboard one;
    copyDejaVuX(&one);
    struct Case {
        const char *kind;    // the fixture's 'HVAR' and 'VVAR'
        const char *damaged; // the table made unreadable
    } cases[] = {{"", nullptr}, {"mapped", nullptr}, {"", "HVAR"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.kind) + (c.damaged ? std::string(" damaged ") + c.damaged : std::string()));
        const std::string name = std::string("renumber-var") + (*c.kind ? "-" : "") + c.kind +
                                 (c.damaged ? "-damaged" : ""),
                          built = dir + "/" + name + ".ttf", path = dir + "/" + name + "-saved.ttf";
        ASSERT_EQ(0, runCommand(tool + " '" + built + "' " + c.kind));
        std::string opened = built;
        if (c.damaged) {
            opened = dir + "/" + name + "-opened.ttf";
            ASSERT_EQ(0, runCommand(tool + " damage '" + built + "' '" + opened + "' " + c.damaged));
        }
        {
            QZYNffOTF f(QString::fromStdString(opened), 0);
            QZYNffUGLGlyfList *l = node<QZYNffUGLGlyfList>(f, kList);
            ASSERT_NE(l, nullptr);
            const std::string log = removeAndInsert(f, kList, "/OTF/glyf", 2, one, 4);
            EXPECT_EQ(log.find("[ERROR]"), std::string::npos) << log;
            EXPECT_EQ(log.find("were not renumbered"), std::string::npos) << log;
            for (const char *tag : {"gvar", "HVAR", "VVAR"})
                EXPECT_EQ(followRefused(log, tag), c.damaged && std::string(c.damaged) == tag) << tag << log;
            EXPECT_EQ(l->count(), 7u);
            const std::string saved = captureOut([&] { EXPECT_EQ(f.saveAs(QString::fromStdString(path)), 1); });
            EXPECT_EQ(saved.find("[ERROR]"), std::string::npos) << saved;
            EXPECT_EQ(saved.find("does not hold together"), std::string::npos) << saved;
            EXPECT_EQ(saved.find("variation data is removed"), std::string::npos) << saved;
            if (c.damaged)
                EXPECT_TRUE(removedAtSave(saved, c.damaged)) << saved;
            // The font node no longer shows a table the save removed.
            if (c.damaged)
                EXPECT_EQ(f.findNode((std::string("/OTF/") + c.damaged).c_str()), nullptr);
        }
        EXPECT_EQ(names(path, 0, 6), ".notdef a o ring x d e");
        EXPECT_EQ(fontToolsEval(path, "' '.join(k for k in sorted(f.keys()) if f[k] is not None and k in "
                                      "('gvar', 'HVAR', 'VVAR', 'fvar'))"),
                  c.damaged ? "VVAR fvar gvar" : "HVAR VVAR fvar gvar");
        // fontTools reads every table; the inserted glyph has no variations.
        EXPECT_EQ(commandOutput(fontToolsPython() + " -c \"from fontTools.ttLib import TTFont\nt=TTFont('" + path +
                                "')\nfor k in t.keys():\n  t[k]\nprint(len(t['gvar'].variations.get('x', [])), "
                                "len(t['gvar'].variations['ring']))\""),
                  "0 1\n");
        const std::string before = commandOutput(tool + " instances '" + built + "' b");
        EXPECT_EQ(std::count(before.begin(), before.end(), '\n'), 18);
        EXPECT_EQ(firstDifference(commandOutput(tool + " instances '" + path + "' x"), before), "");
        // The inserted glyph as at the default, at every weight.
        const std::string inserted = commandOutput(tool + " instances '" + path + "' .notdef a o ring d e");
        std::set<std::string> shapes;
        std::istringstream lines(inserted);
        for (std::string line; std::getline(lines, line);) {
            const size_t wght = line.find(' ') + 1;
            shapes.insert(line.erase(wght, line.find(' ', wght) - wght));
        }
        EXPECT_EQ(std::count(inserted.begin(), inserted.end(), '\n'), 3) << inserted;
        EXPECT_EQ(shapes.size(), 1u) << inserted;
        EXPECT_EQ(firstDifference(commandOutput(tool + " shape '" + path + "'"),
                                  commandOutput(tool + " shape '" + built + "'")),
                  "");
        EXPECT_TRUE(otsSanitizes(path));
    }
}

// The variable font of tests/tools/var_layout_fixture.py with a GPOS 1.1
// (fontTools.varLib from two fontBuilder masters: 'gvar', 'HVAR', a GDEF
// 1.3 whose item variation store the kerning and mark anchors of GPOS name
// through device tables of variation indexes, a mark filtering set, a GSUB
// 1.1 substituting dollar.alt for dollar from wght 500 on, a GPOS 1.1 adding
// a kerning lookup to 'kern' there): glyph "o" removed, a DejaVu Sans glyph
// inserted before "dollar", saved. fontTools reads every table and finds the
// store behind every variation device; its instancer at the axis ends gives
// every other glyph, its positions and its substitutions as before; hb-shape
// at the axis ends shapes the strings without "o" as before; ots-sanitize
// takes the font.
TEST(GlyphRenumbering, LayoutVariationsFollowTheGlyphs)
{
    const std::string tool = fontToolsPython() + " '" + VELMO_TEST_TOOLS + "/var_layout_fixture.py'",
                      built = tempDir() + "/renumber-var-layout.ttf",
                      path = tempDir() + "/renumber-var-layout-saved.ttf";
    ASSERT_EQ(0, runCommand(tool + " '" + built + "' gposvar"));
    QZYNClipboard one;
    copyDejaVuX(&one);
    {
        QZYNffOTF f(QString::fromStdString(built), 0);
        const std::string log = removeAndInsert(f, kList, "/OTF/glyf", 3, one, 4);
        EXPECT_EQ(log.find("[ERROR]"), std::string::npos) << log;
        EXPECT_EQ(log.find("were not renumbered"), std::string::npos) << log;
        EXPECT_EQ(log.find("cannot follow"), std::string::npos) << log;
        const std::string saved = captureOut([&] { EXPECT_EQ(f.saveAs(QString::fromStdString(path)), 1); });
        EXPECT_EQ(saved.find("[ERROR]"), std::string::npos) << saved;
        EXPECT_EQ(saved.find("is removed from the font"), std::string::npos) << saved;
    }
    EXPECT_EQ(names(path, 0, 6), ".notdef a b acutecomb x dollar dollar.alt");
    // Every table reads; the variation data of the layout tables is there.
    EXPECT_EQ(commandOutput(fontToolsPython() + " -c \"from fontTools.ttLib import TTFont\nt=TTFont('" + path +
                            "')\nfor k in t.keys():\n  t[k]\nprint(hex(t['GDEF'].table.Version), "
                            "hex(t['GSUB'].table.Version), hex(t['GPOS'].table.Version), "
                            "len(t['GSUB'].table.FeatureVariations.FeatureVariationRecord), "
                            "len(t['GPOS'].table.FeatureVariations.FeatureVariationRecord))\""),
              "0x10003 0x10001 0x10001 1 1\n");
    // The pair b o and the base o went with their devices.
    EXPECT_EQ(commandOutput(tool + " devices '" + built + "'"), "devices 7 store 1 resolved 7\n");
    EXPECT_EQ(commandOutput(tool + " devices '" + path + "'"), "devices 5 store 1 resolved 5\n");
    const std::string before = commandOutput(tool + " instances '" + built + "' o");
    EXPECT_NE(before.find("900 GPOS L2 S0 classpair 0 1 {XAdvance=-90}"), std::string::npos) << before;
    EXPECT_NE(before.find("900 GSUB L0 S0 single dollar dollar.alt"), std::string::npos) << before;
    EXPECT_NE(before.find("900 GPOS L1 S0 base a [{Format=1,XCoordinate=250,YCoordinate=650}]"), std::string::npos)
        << before;
    EXPECT_EQ(firstDifference(commandOutput(tool + " instances '" + path + "' x"), before), "");
    const std::string shaped = commandOutput(tool + " shape '" + built + "' o");
    EXPECT_EQ(std::count(shaped.begin(), shaped.end(), '\n'), 8) << shaped;
    EXPECT_EQ(firstDifference(commandOutput(tool + " shape '" + path + "' o"), shaped), "");
    EXPECT_TRUE(otsSanitizes(path));
}

} // namespace test_glyphrenumber
} // namespace
