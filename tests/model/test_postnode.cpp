// The 'post' table node over the installed fonts and fontTools-built
// fixtures: glyph names against fontTools, forced saves, renaming by text and
// by index, version switches, fix-up and the entries following removed and
// inserted glyphs.
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>

#include "qttesthelpers.h"
#include "fonttables.h"
#include "damagedtables.h"
#include "qzynclipboard.h"
#include "qzynffotf.h"
#include "qzynffotfmainnode.h"
#include "qzynffotfpostnode.h"
#include "qzynffselection.h"
#include "qzynffvalue.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_postnode {

using namespace velmotest;

namespace {

std::string fontToolsValue(const QString &path, const std::string &expr)
{
    return fontToolsEval(path.toStdString(), expr);
}

// DejaVuSans with its post table changed by fontTools code (f is the font).
QString postFixture(const std::string &code, const QString &as)
{
    const std::string out = tempDir() + "/" + as.toStdString();
    // The code is placed between double quotes on a shell command line, so it may use single
    // quotes, as in f['post'], but no double quotes.
    const std::string cmd = fontToolsPython() + " -c \"import sys; from fontTools.ttLib import TTFont; "
                            "f=TTFont(sys.argv[1]); " + code + "; f.save(sys.argv[2])\" '" + fontPath("DejaVuSans.ttf")
                            + "' '" + out + "'";
    // A failed command is reported but does not end the test; the path is returned in either case.
    EXPECT_EQ(runCommand(cmd), 0) << cmd;
    return QString::fromStdString(out);
}

// Gives null when the path is not found or leads to a node of another type, which the tests use to
// check that a version has no names. Call it again after a version switch, because the list
// appears and disappears with the version.
QZYNffPostNameList *nameList(QZYNffOTF &f)
{
    QZYNffPostNameList *l = nullptr;
    captureOut([&] { l = qobject_cast<QZYNffPostNameList *>(f.findNode("/OTF/post/List")); });
    return l;
}

// Points at the list's live data and not at a copy, so writes through it change the table without
// passing through the nodes.
SfntPostNameIndex *model(QZYNffPostNameList *l)
{
    return static_cast<SfntPostNameIndex *>(l->intern());
}

// The field shows the loaded element, so load() has to select the glyph before a change is made
// through it.
QZYNffValue *field(QZYNffPostNameList *l, const char *name)
{
    return l->getChildNode<QZYNffValue>(name);
}

// Loading an element logs nothing.
QString nameOf(QZYNffPostNameList *l, unsigned gid)
{
    return l->value(gid, "names");
}

// Reads the number from the model and not from the field node, so it shows whether an edit has
// reached the data. Numbers below 258 are standard names, and 258 + n is custom name n.
int indexOf(QZYNffPostNameList *l, unsigned gid)
{
    return ttpostNameIndexIndex(model(l), int32_t(gid));
}

} // namespace

TEST(PostNode, NamesAndHeaderEqualFontTools)
{
    const DumpSections ft = fontToolsTables(fontPath("DejaVuSans.ttf"), 0);
    ASSERT_TRUE(ft.count("post"));
    QZYNffOTF f(QString::fromStdString(fontPath("DejaVuSans.ttf")), 1);
    QZYNffPostNameList *l = nameList(f);
    ASSERT_NE(l, nullptr);
    // Built in the line format and order of the fontTools dump, first "key=value" for the header,
    // then "glyph name", because the two are compared position by position.
    std::vector<std::string> ours;
    for (const char *k : {"formatType", "italicAngle", "underlinePosition", "underlineThickness", "isFixedPitch",
                          "minMemType42", "maxMemType42", "minMemType1", "maxMemType1"}) {
        QZYNffValue *v = qobject_cast<QZYNffValue *>(f.findNode((QByteArray("/OTF/post/Header/") + k).constData()));
        ASSERT_NE(v, nullptr) << k;
        // The version is taken as unsigned, while the other values keep their sign, as an angle or
        // an underline position can be negative.
        ours.push_back(std::string(k) + "=" + std::to_string(k == std::string("formatType") ? int64_t(uint32_t(v->inumber())) : int64_t(v->inumber())));
    }
    EXPECT_EQ(l->count(), unsigned(f.findINumber("/OTF/maxp/Struct/numGlyphs")));
    for (unsigned i = 0; i < l->count(); ++i) {
        // The spelling is replaced according to the name's number and not its text, so a custom
        // name that happens to read the same is still compared as it is.
        std::string n = nameOf(l, i).toStdString();
        // The codec's standard names 1, 2 and 172.
        if (indexOf(l, i) == 1)
            n = ".null";
        else if (indexOf(l, i) == 2)
            n = "nonmarkingreturn";
        else if (indexOf(l, i) == 172)
            n = "nonbreakingspace";
        ours.push_back(std::to_string(i) + " " + n);
    }
    const std::vector<std::string> &theirs = ft.at("post");
    // Must stop the test on a difference, since the loop below indexes both vectors with one
    // counter.
    ASSERT_EQ(ours.size(), theirs.size());
    for (size_t i = 0; i < ours.size(); ++i)
        EXPECT_EQ(ours[i], theirs[i]) << i;
}

TEST(PostNode, ForcedSaveKeepsTheBytes)
{
    for (const char *font : {"DejaVuSans.ttf", "FreeSerif.otf"}) {
        const QString path = copyFont(font, QString("postforced-") + font);
        // Read before the save, which writes to the same path.
        const std::string before = fontTables(path.toStdString(), 0).at("post");
        QZYNffOTF f(path, 0);
        const std::string log = captureOut([&] {
            // Makes the save build the table from the model again. The log line checked below
            // proves that this happened; otherwise equal bytes could simply mean that the old
            // table was copied.
            f.findNode("/OTF/post")->forceSave();
            EXPECT_EQ(f.saveAs(path), 1);
        });
        EXPECT_NE(log.find("Intern to extern conversion of 'post' table successfully done."), std::string::npos);
        // Compared inside EXPECT_TRUE so that a failure prints the font's name and not the binary
        // table.
        EXPECT_TRUE(fontTables(path.toStdString(), 0).at("post") == before) << font;
    }
    // A version 3.0 table shows its header only.
    QZYNffOTF g(QString::fromStdString(fontPath("FreeSerif.otf")), 1);
    captureOut([&] { EXPECT_NE(g.findNode("/OTF/post/Header"), nullptr); });
    EXPECT_EQ(nameList(g), nullptr);
    EXPECT_EQ(g.findValue("/OTF/post/Header/formatType"), "0x00030000");
}

TEST(PostNode, RenamingByTextAndByIndex)
{
    const QString path = copyFont("DejaVuSans.ttf", "postrename.ttf");
    QZYNffOTF f(path, 0);
    QZYNffPostNameList *l = nameList(f);
    ASSERT_NE(l, nullptr);
    QZYNffOTFMainNode *m = f.mainNode(0);
    // Taken before the first rename, because each new custom name is added behind the existing
    // ones and is numbered from this count.
    const uint32_t custom = model(l)->lNewNames;
    // Set by hand so that finding it cleared afterwards can only be the effect of the rename.
    m->setGlyphNamesBuilt(true);
    std::string log = captureOut([&] {
        l->load(5);
        field(l, "names")->changeVal("brandnew.name");
    });
    EXPECT_FALSE(m->glyphNamesBuilt()) << "the glyph-name cache is stale";
    EXPECT_EQ(indexOf(l, 5), int(258 + custom));
    // The field node of the loaded element has to follow the model when the name is changed as
    // text.
    EXPECT_EQ(field(l, "glyphNameIndex")->inumber(), int(258 + custom));
    // A standard name at another position becomes a custom name.
    captureOut([&] {
        l->load(6);
        field(l, "names")->changeVal("A");
    });
    // One higher than before, since "brandnew.name" has already taken number 258 + custom.
    EXPECT_EQ(indexOf(l, 6), int(258 + custom + 1));
    // By index: 3 is space; beyond the names .notdef and 0.
    captureOut([&] {
        l->load(7);
        field(l, "glyphNameIndex")->changeINum(3);
    });
    EXPECT_EQ(field(l, "names")->value(), "space");
    EXPECT_EQ(indexOf(l, 7), 3);
    // Glyph 7 is still loaded from the step before, so this changes the same entry again.
    captureOut([&] { field(l, "glyphNameIndex")->changeINum(60000); });
    EXPECT_EQ(field(l, "names")->value(), ".notdef");
    EXPECT_EQ(field(l, "glyphNameIndex")->inumber(), 0);
    EXPECT_EQ(indexOf(l, 7), 0);
    log = captureOut([&] { EXPECT_EQ(f.saveAs(path), 1); });
    EXPECT_EQ(log.find("[ERROR]"), std::string::npos) << log;
    EXPECT_EQ(fontToolsValue(path, "f.getGlyphOrder()[5]"), "brandnew.name");
    EXPECT_EQ(fontToolsValue(path, "f.getGlyphOrder()[6]"), "A");
    EXPECT_TRUE(otsSanitizes(path.toStdString()));
}

TEST(PostNode, FixupDropsUnusedNames)
{
    QZYNffOTF f(copyFont("DejaVuSans.ttf", "postfixup.ttf"), 0);
    QZYNffPostNameList *l = nameList(f);
    SfntPostNameIndex *n = model(l);
    const uint32_t custom = n->lNewNames;
    // The test needs custom names 0 and 1 to exist, as it drops the first and follows the second.
    ASSERT_GT(custom, 2u);
    // The glyphs of custom name 0 are renamed to .notdef.
    for (unsigned g = 0; g < l->count(); ++g)
        if (n->pGlyphNameIndex[g] == 258)
            n->pGlyphNameIndex[g] = 0;
    // Copied as a string, because the fix-up rearranges the array that the pointer comes from.
    const std::string second = n->pNewNames[1];
    const std::string log = captureOut([&] { l->fixupSelection(QZYNffSelection("/OTF/post/List"), 5, true); });
    EXPECT_EQ(log.find("[ERROR]"), std::string::npos) << log;
    EXPECT_EQ(n->lNewNames, custom - 1);
    // Custom name 1 has moved to slot 0, which corresponds to number 258 where it was 259 before.
    EXPECT_EQ(std::string(n->pNewNames[0]), second) << "renumbered";
}

TEST(PostNode, EntriesFollowRemovedAndInsertedGlyphs)
{
    QZYNffOTF f(copyFont("DejaVuSans.ttf", "postglyphs.ttf"), 0);
    QZYNffPostNameList *l = nameList(f);
    const unsigned count = l->count();
    const QString five = nameOf(l, 5);
    // Both ends are included: glyphs 2, 3 and 4 go, so the former glyph 5 becomes glyph 2.
    std::string log = captureOut([&] { EXPECT_TRUE(l->removePostNameRange(2, 4)); });
    EXPECT_EQ(l->count(), count - 3);
    EXPECT_EQ(nameOf(l, 2), five);
    // Beyond the end: clamped; wholly outside: nothing.
    captureOut([&] {
        // With count - 3 entries left the last one is count - 4, so the range is cut to two
        // entries and count - 5 remain. An outside or reversed range removes nothing and still
        // returns true.
        EXPECT_TRUE(l->removePostNameRange(int32_t(count) - 5, int32_t(count) + 20));
        EXPECT_TRUE(l->removePostNameRange(int32_t(count) + 5, int32_t(count) + 20));
        EXPECT_TRUE(l->removePostNameRange(7, 6));
    });
    EXPECT_EQ(l->count(), count - 5);
    // Two glyphs named from length-prefixed strings, then two without names.
    QZYNClipboard cb;
    // The literals are split because a hex escape takes every hex digit that follows: "\x04a"
    // would be read as the single escape 0x4A. Each name takes 1 + 4 bytes, and the length of 10
    // leaves out the closing zero.
    const char names[] = "\x04" "a.sc" "\x04" "b.sc";
    cb.putdata(names, 10, "glyph names");
    cb.putdata("", 0, "no names");
    captureOut([&] {
        // The last argument picks the clipboard entry. Both pastes insert at position 1, so the
        // second one pushes a.sc and b.sc from 1 and 2 to 3 and 4, and its own two glyphs get
        // number 0.
        EXPECT_TRUE(l->pastePostNamesFromClipboard(cb, 1, 2, 0));
        EXPECT_TRUE(l->pastePostNamesFromClipboard(cb, 1, 2, 1));
    });
    // count - 5 from the removals plus two pasted entries twice.
    EXPECT_EQ(l->count(), count - 1);
    EXPECT_EQ(nameOf(l, 3), "a.sc");
    EXPECT_EQ(nameOf(l, 4), "b.sc");
    EXPECT_GE(indexOf(l, 3), 258);
    EXPECT_EQ(indexOf(l, 1), 0);
    EXPECT_EQ(indexOf(l, 2), 0);
    // The list's own remove and paste leave the entries.
    captureOut([&] {
        l->removeSelection(QZYNffSelection("/OTF/post/List", 0, 9), 1, true);
        l->pasteClipboardToNode(cb, QZYNffSelection("/OTF/post/List", 0, 0));
    });
    EXPECT_EQ(l->count(), count - 1);
    // The entries have to match the glyphs one to one, so the list offers no pasting or growing of
    // its own.
    EXPECT_FALSE(l->canPaste(&cb, QZYNffSelection("/OTF/post/List", 0, 0)));
    EXPECT_FALSE(l->canGrow(QZYNffSelection("/OTF/post/List")));
}

TEST(PostNode, SwitchingVersions)
{
    const QString path = postFixture("f['post'].formatType=3.0", "post3.ttf");
    const std::string before = fontTables(path.toStdString(), 0).at("post");
    // A version 3.0 table is just the 32-byte header, the size expected again after switching
    // back.
    ASSERT_EQ(before.size(), 32u);
    QZYNffOTF f(path, 0);
    // Inside a lambda a failed ASSERT leaves only the lambda, and the test goes on.
    captureOut([&] { ASSERT_NE(f.findNode("/OTF/post/Header"), nullptr); });
    EXPECT_EQ(nameList(f), nullptr);
    const int glyphs = f.findINumber("/OTF/maxp/Struct/numGlyphs");
    std::string log = captureOut([&] { f.changeValue("/OTF/post/Header/formatType", "0x00020000", true); });
    EXPECT_EQ(log.find("[ERROR]"), std::string::npos) << log;
    // Looked up again because this list did not exist before the switch; it must have one entry
    // for each glyph.
    QZYNffPostNameList *l = nameList(f);
    ASSERT_NE(l, nullptr);
    ASSERT_EQ(l->count(), unsigned(glyphs));
    // Names from the glyphs' Unicode values (uniXXXX): none is a standard name.
    EXPECT_EQ(indexOf(l, 0), 0);
    // Custom names are handed out in glyph order from glyph 1 on, so glyph g gets 257 + g: 258 for
    // glyph 1 and 261 for glyph 4.
    EXPECT_EQ(indexOf(l, 1), 258);
    EXPECT_EQ(indexOf(l, 4), 261);
    EXPECT_EQ(nameOf(l, 4), "uni0021");
    log = captureOut([&] { EXPECT_EQ(f.saveAs(path), 1); });
    EXPECT_EQ(fontToolsValue(path, "f['post'].formatType"), "2.0");
    // Glyph 4 is U+0021, so glyph 9, five further on, is U+0026.
    EXPECT_EQ(fontToolsValue(path, "f.getGlyphOrder()[9]"), "uni0026");
    EXPECT_TRUE(otsSanitizes(path.toStdString()));
    // Back to 3.0: the header alone is written.
    log = captureOut([&] { f.changeValue("/OTF/post/Header/formatType", "0x00030000", true); });
    EXPECT_EQ(nameList(f), nullptr);
    log = captureOut([&] { EXPECT_EQ(f.saveAs(path), 1); });
    EXPECT_EQ(fontTables(path.toStdString(), 0).at("post").size(), 32u);
    EXPECT_EQ(fontToolsValue(path, "f['post'].formatType"), "3.0");
}

TEST(PostNode, DamagedTableStaysRaw)
{
    // 40 bytes hold the 32-byte header, the 2-byte glyph count and three 2-byte name numbers, so
    // the table breaks off inside the name index.
    expectDamagedTableStaysRaw("DejaVuSans.ttf", "post", fontTable(fontPath("DejaVuSans.ttf"), "post").substr(0, 40));
}

} // namespace test_postnode
} // namespace
