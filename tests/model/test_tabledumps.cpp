// Text dumps through the table nodes: every table of the installed fonts is
// dumped by its node, which writes the file header and the listing of its
// tag; the text equals the library's own dump of the same font, and the
// layout listings name their glyphs through the shared glyph-name list.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <set>
#include <sstream>

#include "qttesthelpers.h"
#include "qzynffotf.h"
#include "qzynffotfmainnode.h"
#include "qzynffotftabnode.h"
#include "ttdump.h"
#include "ttdumpgx.h"
#include "eblcbytes.h"
#include "sfntbytes.h"
#include "ttmaxp.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_tabledumps {

using namespace velmotest;

namespace {

// The text without the date line of the file header (the clock moves on
// between two dumps).
std::string withoutDate(const std::string &text)
{
    std::istringstream in(text);
    std::string line, out;
    while (std::getline(in, line))
        if (line.rfind("   Date:\t", 0) != 0)
            out += line + "\n";
    return out;
}

// The tags whose nodes have a listing; every other tag writes the note.
const std::set<std::string> kListed = {"BASE", "EBDT", "EBLC", "bsln", "cvar", "fdsc", "feat", "fvar", "gvar", "just",
                                       "lcar", "opbd", "prop", "trak", "GDEF", "GPOS", "GSUB", "glyf", "mort", "LTSH", "OS/2", "VDMX", "VORG", "cmap", "cvt ",
                                       "fpgm", "gasp", "hdmx", "head", "hhea", "hmtx", "kern", "loca",
                                       "maxp", "name", "post", "prep", "vhea", "vmtx"};

typedef int16_t (*LibDump)(SfntDataPtr, const char *);

// The bitmaps of every glyph of 'maxp'.
int16_t everyBitmap(SfntDataPtr font, const char *file)
{
    SfntDirEntryPtr e = nullptr;
    SfntMaxProfile *maxp = nullptr;
    uint16_t glyphs = 0;
    if (SfntGetTabPtr(font, tagOf("maxp"), &e) && SfntExtIntMaxpNew(e->ExtTable, &maxp, e->length) == 0)
        glyphs = maxp->numGlyphs;
    SfntFreeIntMaxp(&maxp);
    return ttdumprangeEBDT(font, file, 0, glyphs);
}

LibDump libraryDump(const std::string &tag)
{
    static const struct {
        const char *tag;
        LibDump fn;
    } rows[] = {{"EBLC", ttdumpEBLC},         {"EBDT", everyBitmap},        {"BASE", ttdumpBASE},         {"GDEF", ttdumpGDEF},         {"glyf", ttdumpshort},  {"mort", ttdumpmort},
                {"GPOS", ttdumpGPOSOnly}, {"GSUB", ttdumpGSUB}, {"LTSH", ttdumpltsh}, {"OS/2", ttdumpos2},
                {"VDMX", ttdumpvdmx},     {"VORG", ttdumpVORG}, {"cmap", ttdumpcmap}, {"cvt ", ttdumpcvt},
                {"fpgm", ttdumpfpgm},     {"gasp", ttdumpgasp}, {"hdmx", ttdumphdmx}, {"head", ttdumphead},
                {"hhea", ttdumphhea},     {"hmtx", ttdumphmtx}, {"kern", ttdumpkern}, {"loca", ttdumploca},
                {"maxp", ttdumpmaxp},     {"name", ttdumpnameraw}, {"post", ttdumppost}, {"prep", ttdumpprep},
                {"vhea", ttdumpvhea},     {"vmtx", ttdumpvmtx}};
    for (const auto &r : rows)
        if (tag == r.tag)
            return r.fn;
    return nullptr;
}

std::string tagText(uint32_t tag)
{
    return std::string{char(tag >> 24), char(tag >> 16), char(tag >> 8), char(tag)};
}

// Dumps every table node of one font and compares with the library's dump.
void dumpEveryTable(QZYNffOTF &f, unsigned font, const std::string &label, int minTables = 9)
{
    QZYNffOTFMainNode *m = f.mainNode(font);
    ASSERT_NE(m, nullptr) << label;
    QList<QZYNffNode *> children;
    captureOut([&] { children = m->childNodes(3); });
    const std::string dir = tempDir();
    int tables = 0;
    for (QZYNffNode *child : children) {
        auto *node = qobject_cast<QZYNffOTFTabNode *>(child);
        if (!node)
            continue;
        ++tables;
        const std::string tag = tagText(node->tag());
        const std::string file = dir + "/node-dump.txt", reference = dir + "/lib-dump.txt";
        const std::string log = captureOut([&] { node->dumpToFile(file.c_str()); });
        EXPECT_EQ(log.find("[ERROR]"), std::string::npos) << label << " " << tag << ": " << log;
        EXPECT_EQ(adobenames, nullptr) << "the glyph-name list outlives the dump of " << tag;
        const std::string text = readFile(file);
        EXPECT_EQ(text.rfind("   True Type Table Listing\n", 0), 0u) << label << " " << tag;
        if (!kListed.count(tag)) {
            EXPECT_NE(text.find("[NOTE] There is no text dump of "), std::string::npos) << label << " " << tag;
            continue;
        }
        EXPECT_EQ(text.find("no text dump"), std::string::npos) << label << " " << tag;
        // The same listing from the library, with the names the node fills.
        const bool layout = tag == "GDEF" || tag == "GPOS" || tag == "GSUB";
        if (layout) {
            QZYNffOTF::fillAdobeNames(m);
            EXPECT_EQ(text.find("<?>"), std::string::npos) << label << " " << tag << ": a glyph without a name";
        }
        ASSERT_EQ(dumpfileheader(m->fontData(), reference.c_str()), 0);
        EXPECT_EQ(libraryDump(tag)(m->fontData(), reference.c_str()), 0) << label << " " << tag;
        if (layout)
            QZYNffOTF::freeAdobeNames();
        EXPECT_TRUE(withoutDate(text) == withoutDate(readFile(reference))) << label << " " << tag;
    }
    EXPECT_GE(tables, minTables) << label;
}

} // namespace

TEST(TableDumps, EveryTableOfTheInstalledFontsThroughItsNode)
{
    for (const char *file : {"DejaVuSans.ttf", "FreeSerif.otf"}) {
        QZYNffOTF f(QString::fromStdString(fontPath(file)), 1);
        dumpEveryTable(f, 0, file);
    }
}

// The bitmap tables of a font made here: the EBLC node lists the strikes
// with their pictures, the EBDT node every glyph of 'maxp'.
TEST(TableDumps, BitmapTables)
{
    EblcPair pair;
    const std::string path = tempDir() + "/bitmaps.ttf";
    ASSERT_TRUE(writeFile(path, makeFont({{"EBDT", std::string(pair.ebdt.begin(), pair.ebdt.end())},
                                          {"EBLC", std::string(pair.eblc.begin(), pair.eblc.end())},
                                          {"head", headTable()},
                                          {"hhea", hheaTable(1)},
                                          {"maxp", maxpTable(30)}})));
    QZYNffOTF f(QString::fromStdString(path), 1);
    dumpEveryTable(f, 0, "bitmap font", 2);
    QZYNffOTFTabNode *ebdt = nullptr;
    captureOut([&] { ebdt = qobject_cast<QZYNffOTFTabNode *>(f.mainNode(0)->findNode("EBDT")); });
    ASSERT_NE(ebdt, nullptr);
    const std::string file = tempDir() + "/ebdt-node.txt";
    captureOut([&] { ebdt->dumpToFile(file.c_str()); });
    const std::string text = readFile(file);
    EXPECT_NE(text.find("      ************ glyph [    29] *************\n"), std::string::npos);
    EXPECT_EQ(text.find("      ************ glyph [    30] *************\n"), std::string::npos);
}

// A font of a collection dumps its own tables, not the first font's.
TEST(TableDumps, FontsOfACollection)
{
    QZYNffOTF f(QString::fromStdString(fontPath("NotoSansCJK-Regular.ttc")), 1);
    dumpEveryTable(f, 0, "CJK font 0");
    QZYNffOTFMainNode *m1 = f.mainNode(1);
    ASSERT_NE(m1, nullptr);
    QZYNffOTFTabNode *name = nullptr;
    captureOut([&] { name = qobject_cast<QZYNffOTFTabNode *>(m1->findNode("name")); });
    ASSERT_NE(name, nullptr);
    const std::string dir = tempDir();
    const std::string a = dir + "/name1.txt", b = dir + "/name1-lib.txt";
    captureOut([&] { name->dumpToFile(a.c_str()); });
    ASSERT_EQ(dumpfileheader(m1->fontData(), b.c_str()), 0);
    ASSERT_EQ(ttdumpnameraw(m1->fontData(), b.c_str()), 0);
    EXPECT_TRUE(withoutDate(readFile(a)) == withoutDate(readFile(b)));
    ASSERT_EQ(dumpfileheader(f.mainNode(0)->fontData(), b.c_str()), 0);
    ASSERT_EQ(ttdumpnameraw(f.mainNode(0)->fontData(), b.c_str()), 0);
    EXPECT_FALSE(withoutDate(readFile(a)) == withoutDate(readFile(b)));
}

// The shared glyph-name list: the font's own names where it has them,
// "GID%d" for the others and for every glyph without a font.
TEST(TableDumps, GlyphNameList)
{
    QZYNffOTF::fillAdobeNames(nullptr);
    ASSERT_NE(adobenames, nullptr);
    EXPECT_STREQ(adobenames[0].PostScriptName, "GID0");
    EXPECT_STREQ(adobenames[65535].PostScriptName, "GID65535");
    QZYNffOTF::freeAdobeNames();
    EXPECT_EQ(adobenames, nullptr);
    QZYNffOTF f(QString::fromStdString(fontPath("DejaVuSans.ttf")), 1);
    QZYNffOTFMainNode *m = f.mainNode(0);
    captureOut([&] { QZYNffOTF::fillAdobeNames(m); });
    ASSERT_NE(adobenames, nullptr);
    for (unsigned g : {0u, 1u, 36u, 500u, 6000u, 65535u}) {
        const char *own = m->otfGlyphName(g);
        char expected[32];
        if (own && std::strlen(own) < 32)
            std::snprintf(expected, sizeof expected, "%s", own);
        else
            std::snprintf(expected, sizeof expected, "GID%u", g);
        EXPECT_STREQ(adobenames[g].PostScriptName, expected) << g;
    }
    QZYNffOTF::freeAdobeNames();
}

} // namespace test_tabledumps
} // namespace
