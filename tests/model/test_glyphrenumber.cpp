// Removing, inserting and pasting over whole glyphs in the middle of a font:
// composite components, 'cmap' and 'kern' keep naming the same glyphs, as
// fontTools reads the saved font; a removal that would leave a composite
// without its component is refused.
#include <gtest/gtest.h>

#include "../app/qttesthelpers.h"
#include "nodetest.h"
#include "qzynclipboard.h"
#include "qzynfffontedit.h"
#include "qzynffotf.h"
#include "qzynffotfglyfnode.h"
#include "qzynffselection.h"
#include "qzynffuglnode.h"
#include "testfonts.h"
#include "ugl.h"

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
        // The layout tables keep their glyph ids: they are named.
        for (const char *tag : {"GDEF", "GPOS", "GSUB", "MATH"})
            EXPECT_NE(log.find(std::string("[WARNING] Glyph ids of the '") + tag + "' table were not renumbered"),
                      std::string::npos)
                << tag << log;
        for (const char *tag : {"cmap", "kern"})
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

// A 'CFF ' font: the mappings and kerning pairs of the later glyphs follow.
// Its layout tables keep their glyph ids (ots-sanitize then finds GPOS
// coverages past the last glyph): the warning names them.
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
        for (const char *tag : {"GDEF", "GPOS", "GSUB"})
            EXPECT_NE(log.find(std::string("[WARNING] Glyph ids of the '") + tag + "' table were not renumbered"),
                      std::string::npos)
                << tag << log;
        for (const char *tag : {"cmap", "kern"})
            EXPECT_EQ(log.find(std::string("'") + tag + "' table were not renumbered"), std::string::npos) << log;
        EXPECT_EQ(l->count(), count - 10);
        captureOut([&] { EXPECT_EQ(f.saveAs(path), 1); });
    }
    EXPECT_EQ(glyphRefs(path.toStdString()), glyphRefs(original, removed));
}
