// The 'COLR' and 'CPAL' table nodes: layers and palettes of a font built
// by fontTools, the shared layer array and the palette padding made again
// on saving (read back by fontTools), record editing and fix-up levels,
// tables of version 1 kept as read, damaged copies.
#include <gtest/gtest.h>

#include "layoutnodetest.h"
#include "qzynclipboard.h"
#include "qzynffcolrnode.h"
#include "qzynffcpalnode.h"
#include "qzynffotfmainnode.h"
#include "sfntbytes.h"
#include "damagedtables.h"
#include "testnodes.h"
#include "ttutil.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_colornodes {

using namespace velmotest;

namespace {

std::string tool()
{
    return std::string(VELMO_TEST_TOOLS) + "/colr_font.py";
}

// A colour font by tests/tools/colr_font.py (tables of version 1 on request).
QString colourFont(const std::string &as, int version = 0)
{
    // The tests open, change and save the file under this same path, so a second test that passed
    // the same `as` would work on the first one's font.
    const std::string out = tempDir() + "/" + as;
    const std::string cmd = fontToolsPython() + " '" + tool() + "' make '" + out + "' " + std::to_string(version);
    // A failed run marks the test as failed but does not stop it: the path is returned in either
    // case.
    EXPECT_EQ(runCommand(cmd), 0) << cmd;
    return QString::fromStdString(out);
}

std::string fontToolsDump(const QString &font)
{
    // Each call writes to this one file, so the text is read back at once. The shell creates the
    // file even when the command fails, which then gives an empty or partial text beside the
    // failed expectation.
    const std::string out = tempDir() + "/colour_dump.txt";
    EXPECT_EQ(runCommand(fontToolsPython() + " '" + tool() + "' dump '" + font.toStdString() + "' > '" + out + "'"), 0);
    return readFile(out);
}

// Gives the font's table `tag` the bytes before any node reads it.
void install(QZYNffOTF &f, const char *tag, const std::string &bytes)
{
    QZYNffOTFMainNode *m = f.mainNode(0);
    captureOut([&] { m->childNodes(3); });
    SfntDirEntryPtr e = nullptr;
    // A failed ASSERT returns from this helper only. The calling test goes on with the table that
    // the font already had.
    ASSERT_TRUE(SfntGetTabPtr(m->fontData(), uint32_t(strToInt32(tag)), &e));
    // The entry's bytes are released with std::free, so the new ones must come from malloc. The
    // four extra bytes keep the request above zero for an empty string; `length` below does not
    // count them.
    uint8_t *copy = static_cast<uint8_t *>(std::malloc(bytes.size() + 4));
    std::memcpy(copy, bytes.data(), bytes.size());
    std::free(e->ExtTable);
    e->ExtTable = copy;
    e->length = uint32_t(bytes.size());
}

// A version-0 COLR table of (base glyph, [(layer glyph, palette)]) records.
std::string colrTable(const std::vector<std::pair<int, std::vector<std::pair<int, int>>>> &records)
{
    // Layers of all records go into one array, and `first` is the running index into it. For {10:
    // two layers, 11: one layer} the records become (10, 0, 2) and (11, 2, 1), and `first` ends at
    // 3, the layer count of the header.
    std::string base, layers;
    int first = 0;
    for (const auto &r : records) {
        base += bytes16(uint16_t(r.first)) + bytes16(uint16_t(first)) + bytes16(uint16_t(r.second.size()));
        for (const auto &l : r.second)
            layers += bytes16(uint16_t(l.first)) + bytes16(uint16_t(l.second));
        first += int(r.second.size());
    }
    // The header takes 2 + 2 + 4 + 4 + 2 = 14 bytes, so the base records start at 14 and the
    // layers behind them at 14 + 6 per record: 26 for two records. Without records both offsets
    // are 14 and the table is the header alone.
    return bytes16(0) + bytes16(uint16_t(records.size())) + bytes32(14) + bytes32(uint32_t(14 + base.size()))
           + bytes16(uint16_t(first)) + base + layers;
}

// "gid first count" of every base glyph record and "gid/palette" of every
// layer record of a COLR table.
std::string colrText(const std::string &t)
{
    std::string out;
    const unsigned n = be16(t, 2), layers = be16(t, 12);
    // Both arrays are found through the offsets in the table, so the text does not depend on where
    // the writer puts them. A table without records and layers gives just "|".
    const uint32_t bo = be32(t, 4), lo = be32(t, 8);
    for (unsigned i = 0; i < n; ++i)
        out += std::to_string(be16(t, bo + 6 * i)) + " " + std::to_string(be16(t, bo + 6 * i + 2)) + " "
               + std::to_string(be16(t, bo + 6 * i + 4)) + "; ";
    out += "|";
    for (unsigned i = 0; i < layers; ++i)
        out += " " + std::to_string(be16(t, lo + 4 * i)) + "/" + std::to_string(be16(t, lo + 4 * i + 2));
    return out;
}

// The node's layers and palettes as colr_font.py dumps them.
std::string ourDump(QZYNffOTF &f)
{
    std::string out;
    QZYNffCOLR2BaseGlyphList *b = node<QZYNffCOLR2BaseGlyphList>(f, "/OTF/COLR/BaseGlyphRecords");
    EXPECT_NE(b, nullptr);
    // EXPECT_NE does not end the function, hence the null test in the loop condition.
    for (unsigned i = 0; b && i < b->count(); ++i) {
        b->load(i);
        out += "base " + std::to_string(number(b, "GID")) + ":";
        // A list node shows one element at a time: load() selects it, and the values and child
        // lists asked for afterwards belong to that element. The layers are therefore fetched
        // after load(i), once for each record.
        QZYNffCOLRLayerList *l = b->getChildNode<QZYNffCOLRLayerList>("layers");
        for (unsigned k = 0; k < l->count(); ++k) {
            l->load(k);
            out += " " + std::to_string(number(l, "GID")) + "/" + std::to_string(number(l, "paletteIndex"));
        }
        out += "\n";
    }
    QZYNffCPAL2PaletteList *p = node<QZYNffCPAL2PaletteList>(f, "/OTF/CPAL/Struct/palettes");
    EXPECT_NE(p, nullptr);
    for (unsigned i = 0; p && i < p->count(); ++i) {
        p->load(i);
        out += "palette " + std::to_string(i) + ":";
        QZYNffCPALColorList *c = p->getChildNode<QZYNffCPALColorList>("colorRecords");
        for (unsigned k = 0; k < c->count(); ++k) {
            // The order blue, green, red, alpha is the order of the bytes in a colour record. The
            // whole text is compared with the tool's dump, so order and separators have to match
            // it exactly.
            c->load(k);
            out += " " + std::to_string(number(c, "blue")) + "," + std::to_string(number(c, "green")) + ","
                   + std::to_string(number(c, "red")) + "," + std::to_string(number(c, "alpha"));
        }
        out += "\n";
    }
    return out;
}

// Without indices the selection means the node itself. With them the range includes both ends: 0,
// 1 stands for two elements and 0, 2 for three.
const QZYNffSelection at(const char *path, unsigned first = QZYNff::NoIndex, unsigned last = QZYNff::NoIndex)
{
    return QZYNffSelection(path, first, last);
}

// CPAL fields: numPaletteEntries, numPalettes, numColorRecords, the colour
// record indices and every colour as "b,g,r,a".
std::string cpalText(const std::string &t)
{
    // The palettes' start indices follow the 12-byte header of version 0. The colours are found
    // through the offset at byte 8.
    std::string out = std::to_string(be16(t, 2)) + " " + std::to_string(be16(t, 4)) + " " + std::to_string(be16(t, 6))
                      + " [";
    for (unsigned i = 0; i < be16(t, 4); ++i)
        out += (i ? " " : "") + std::to_string(be16(t, 12 + 2 * i));
    out += "]";
    const uint32_t o = be32(t, 8);
    // The cast to uint8_t matters where char is signed: a byte of 255 would otherwise be printed
    // as -1.
    for (unsigned i = 0; i < be16(t, 6); ++i)
        out += " " + std::to_string(uint8_t(t[o + 4 * i])) + "," + std::to_string(uint8_t(t[o + 4 * i + 1])) + ","
               + std::to_string(uint8_t(t[o + 4 * i + 2])) + "," + std::to_string(uint8_t(t[o + 4 * i + 3]));
    return out;
}

// Grows palette 1 of the fixture from 3 to 5 colours (duplicates of its first).
void growSecondPalette(QZYNffOTF &f)
{
    captureOut([&] {
        f.findNode("/OTF/CPAL/Struct/palettes#1/colorRecords");
        // Two selected colours add two new ones. With colours A, B, C the palette becomes A, B, A,
        // B, C, so the third original colour ends up last; the saved table is checked for that
        // order.
        f.growSelection(at("/OTF/CPAL/Struct/palettes#1/colorRecords", 0, 1), 1, true);
    });
}

} // namespace

TEST(ColrNode, LayersAndPalettesEqualFontTools)
{
    const QString path = colourFont("colours.ttf");
    QZYNffOTF f(path, 1);
    std::string ours;
    captureOut([&] { ours = ourDump(f); });
    EXPECT_EQ(ours, fontToolsDump(path));
    // The expected version is 0, so the node is first shown to exist before its number is
    // compared.
    EXPECT_FALSE(f.findNode("/OTF/COLR/Header/Version") == nullptr);
    EXPECT_EQ(f.findINumber("/OTF/COLR/Header/Version"), 0);
}

TEST(ColrNode, ACopiedRecordIsWrittenWithItsOwnLayers)
{
    const QString path = colourFont("colrpaste.ttf");
    {
        // The font object lives in this block only and is gone before the saved file is examined
        // below.
        QZYNffOTF f(path, 0);
        install(f, "COLR", colrTable({{10, {{20, 0}, {21, 1}}}, {11, {{22, 2}}}}));
        QZYNClipboard cb;
        captureOut([&] {
            f.findNode("/OTF/COLR/BaseGlyphRecords");
            f.copySelectionToClipboard(&cb, at("/OTF/COLR/BaseGlyphRecords", 0, 0));
            // The target has no index, and the pasted record goes to the end of the list, behind
            // record 11.
            f.pasteClipboardToSelection(&cb, at("/OTF/COLR/BaseGlyphRecords"), 1, true);
        });
        ASSERT_EQ(node<QZYNffCOLR2BaseGlyphList>(f, "/OTF/COLR/BaseGlyphRecords")->count(), 3u);
        QZYNffCOLR2Node *n = node<QZYNffCOLR2Node>(f, "/OTF/COLR");
        EXPECT_TRUE(n->isModified());
        const std::string log = captureOut([&] { EXPECT_EQ(f.saveAs(path), 1); });
        EXPECT_EQ(log.find("[ERROR]"), std::string::npos) << log;
        EXPECT_TRUE(n->childrenBuilt()) << "the children stay after saving";
        EXPECT_NE(n->intern(), nullptr);
    }
    // The pasted record starts at layer 3, after the 2 + 1 layers of the first two records, and
    // its layers stand in the array a second time. It does not point back to the layers of the
    // record it was copied from.
    EXPECT_EQ(colrText(fontTable(path.toStdString(), "COLR")), "10 0 2; 11 2 1; 10 3 2; | 20/0 21/1 22/2 20/0 21/1");
    EXPECT_FALSE(fontToolsDump(path).empty()) << "fontTools reads the saved table";
}

TEST(ColrNode, RecordOrderIsKeptUntilASort)
{
    const QString path = colourFont("colrorder.ttf");
    QZYNffOTF f(path, 0);
    install(f, "COLR", colrTable({{11, {{22, 2}}}, {10, {{20, 0}, {21, 1}}}}));
    QZYNffCOLR2Node *n = node<QZYNffCOLR2Node>(f, "/OTF/COLR");
    ASSERT_NE(n, nullptr);
    captureOut([&] {
        // Nothing was edited, so the save is forced: the table is then written from its structure,
        // and the text below checks the writer instead of a copy of the installed bytes.
        n->forceSave();
        EXPECT_EQ(f.saveAs(path), 1);
    });
    EXPECT_EQ(colrText(fontTable(path.toStdString(), "COLR")), "11 0 1; 10 1 2; | 22/2 20/0 21/1");
    captureOut([&] {
        // Level 3 sorts the records by base glyph. The layer array is made again in record order
        // on saving, so the layers of glyph 10 move to the front and both start indices change.
        f.fixupSelection(at("/OTF/COLR/BaseGlyphRecords"), 3, true);
        EXPECT_EQ(f.saveAs(path), 1);
    });
    EXPECT_EQ(colrText(fontTable(path.toStdString(), "COLR")), "10 0 2; 11 2 1; | 20/0 21/1 22/2");
}

TEST(ColrNode, RemovingEveryLayerAndAnEmptyTable)
{
    const QString path = colourFont("colrempty.ttf");
    {
        QZYNffOTF f(path, 0);
        install(f, "COLR", colrTable({{10, {{20, 0}, {21, 1}}}, {11, {{22, 2}}}}));
        captureOut([&] {
            f.findNode("/OTF/COLR/BaseGlyphRecords#0/layers");
            f.removeSelection(at("/OTF/COLR/BaseGlyphRecords#0/layers", 0, 1), 1, true);
            EXPECT_EQ(f.saveAs(path), 1);
        });
        // The record of glyph 10 stays, with a layer count of 0. With its two layers gone, the
        // start index of glyph 11 falls from 2 to 0.
        EXPECT_EQ(colrText(fontTable(path.toStdString(), "COLR")), "10 0 0; 11 0 1; | 22/2");
    }
    QZYNffOTF f(path, 0);
    install(f, "COLR", colrTable({}));
    QZYNffCOLR2BaseGlyphList *b = node<QZYNffCOLR2BaseGlyphList>(f, "/OTF/COLR/BaseGlyphRecords");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->count(), 0u);
    captureOut([&] {
        node<QZYNffCOLR2Node>(f, "/OTF/COLR")->forceSave();
        EXPECT_EQ(f.saveAs(path), 1);
    });
    const std::string t = fontTable(path.toStdString(), "COLR");
    EXPECT_EQ(colrText(t), "|");
    EXPECT_EQ(t.size(), 14u);
    // Growing the empty list makes a zero record without layers.
    captureOut([&] { f.growSelection(at("/OTF/COLR/BaseGlyphRecords"), 1, true); });
    // `b` was fetched before the save and is used again here, which relies on the COLR nodes
    // outliving a save.
    ASSERT_EQ(b->count(), 1u);
    ASSERT_TRUE(b->load(0));
    EXPECT_EQ(number(b, "GID"), 0);
    EXPECT_EQ(b->getChildNode<QZYNffCOLRLayerList>("layers")->count(), 0u);
}

TEST(CpalNode, SavingPadsShorterPalettesWithGrey)
{
    const QString path = colourFont("cpalpad.ttf");
    {
        QZYNffOTF f(path, 0);
        growSecondPalette(f);
        // Palettes of different sizes can exist in the nodes. The table has a single entry count
        // for all palettes, so the sizes have to be made equal at the latest on saving.
        EXPECT_EQ(node<QZYNffCPALColorList>(f, "/OTF/CPAL/Struct/palettes#1/colorRecords")->count(), 5u);
        EXPECT_EQ(node<QZYNffCPALColorList>(f, "/OTF/CPAL/Struct/palettes#0/colorRecords")->count(), 3u);
        QZYNffCPAL2Node *n = node<QZYNffCPAL2Node>(f, "/OTF/CPAL");
        EXPECT_EQ(n->saveState(), 1);
        captureOut([&] { EXPECT_EQ(f.saveAs(path), 1); });
        // Padding makes the written table differ from the structure in memory, so that structure
        // is dropped. The colour list is looked up anew below instead of being kept from before
        // the save.
        EXPECT_EQ(n->intern(), nullptr) << "rebuilt from the written table";
        // Read again, both palettes have 5 colours.
        int count = 0;
        captureOut([&] { count = int(node<QZYNffCPALColorList>(f, "/OTF/CPAL/Struct/palettes#0/colorRecords")->count()); });
        EXPECT_EQ(count, 5);
    }
    // Two palettes of five entries give ten colours, starting at 0 and 5. Palette 0 keeps its
    // three colours and gets two opaque greys, 127,127,127,255; palette 1 already has five and is
    // not padded.
    EXPECT_EQ(cpalText(fontTable(path.toStdString(), "CPAL")),
              "5 2 10 [0 5] 0,0,255,255 0,128,0,255 255,0,0,128 127,127,127,255 127,127,127,255"
              " 153,102,51,255 255,255,255,255 153,102,51,255 255,255,255,255 0,0,0,0");
    EXPECT_FALSE(fontToolsDump(path).empty());
    EXPECT_TRUE(otsSanitizes(path.toStdString()));
}

TEST(CpalNode, FormatLevelFixupResizesThePalettes)
{
    const QString path = colourFont("cpalfix.ttf");
    QZYNffOTF f(path, 0);
    growSecondPalette(f);
    // The fix-up does in the nodes, without a save, what saving does in the table: palette 0 grows
    // from 3 to 5 colours, the size of palette 1.
    captureOut([&] { f.fixupSelection(at("/OTF/CPAL/Struct/palettes"), 2, true); });
    QZYNffCPALColorList *first = node<QZYNffCPALColorList>(f, "/OTF/CPAL/Struct/palettes#0/colorRecords");
    ASSERT_EQ(first->count(), 5u);
    // Index 4 is the last of the two added colours, so its values are the filler and not a colour
    // of the font.
    ASSERT_TRUE(first->load(4));
    EXPECT_EQ(number(first, "red"), 127);
    EXPECT_EQ(number(first, "green"), 127);
    EXPECT_EQ(number(first, "blue"), 127);
    EXPECT_EQ(number(first, "alpha"), 255);
    // Three colours fewer in palette 1, then a format-level fix-up of its
    // colours: it takes the size of the largest palette again (palette 0, 5).
    captureOut([&] {
        f.findNode("/OTF/CPAL/Struct/palettes#1/colorRecords");
        f.removeSelection(at("/OTF/CPAL/Struct/palettes#1/colorRecords", 0, 2), 1, true);
    });
    QZYNffCPALColorList *second = node<QZYNffCPALColorList>(f, "/OTF/CPAL/Struct/palettes#1/colorRecords");
    ASSERT_EQ(second->count(), 2u);
    captureOut([&] { f.fixupSelection(at("/OTF/CPAL/Struct/palettes#1/colorRecords"), 2, true); });
    EXPECT_EQ(second->count(), 5u);
}

TEST(CpalNode, GrowingEmptyListsAndAnEmptyTable)
{
    TestFile file;
    file.setChildrenBuilt(true);
    // The zeroed structure is an empty palette list. The list node works directly on it, so the
    // test can look at the entries without a font or a save.
    SfntCpalTable2 t = {};
    {
        // The node is destroyed at the end of this block, before the arrays it refers to are freed
        // below.
        QZYNffCPAL2PaletteList palettes(&t.palettes, &file, 0);
        captureOut([&] { file.growSelection(at("/palettes"), 1, false); });
        ASSERT_EQ(palettes.count(), 1u);
        EXPECT_EQ(t.palettes.entries[0].count, 0u);
        ASSERT_TRUE(palettes.load(0));
        captureOut([&] { file.growSelection(at("/palettes#0/colorRecords"), 1, false); });
        ASSERT_EQ(t.palettes.entries[0].count, 1u);
        const SfntCpalColorRecord &c = t.palettes.entries[0].entries[0];
        // Each channel is at most 255 and so fills its own three decimal digits: 127127127 means
        // that blue, green and red are all 127. The largest sum, 255255255, fits an int.
        EXPECT_EQ(c.red + c.green * 1000 + c.blue * 1000000, 127127127);
        EXPECT_EQ(c.alpha, 255);
    }
    // The arrays made by growing belong to `t`, not to the node. Each palette's colours are freed
    // before the array that holds the pointers to them.
    for (size_t i = 0; i < t.palettes.count; ++i)
        std::free(t.palettes.entries[i].entries);
    std::free(t.palettes.entries);
    // A table without palettes is written with no entries, palettes or colours.
    const QString path = colourFont("cpalnone.ttf");
    QZYNffOTF f(path, 0);
    // The table is the 12-byte header alone, and its colour offset of 12 points exactly at its
    // end.
    install(f, "CPAL", bytes16(0) + bytes16(0) + bytes16(0) + bytes16(0) + bytes32(12));
    ASSERT_EQ(node<QZYNffCPAL2PaletteList>(f, "/OTF/CPAL/Struct/palettes")->count(), 0u);
    captureOut([&] {
        node<QZYNffCPAL2Node>(f, "/OTF/CPAL")->forceSave();
        EXPECT_EQ(f.saveAs(path), 1);
    });
    EXPECT_EQ(cpalText(fontTable(path.toStdString(), "CPAL")), "0 0 0 []");
}

TEST(CpalNode, AnEditedColourIsSavedAndReadAgain)
{
    const QString path = colourFont("cpaledit.ttf");
    {
        QZYNffOTF f(path, 0);
        const char *red = "/OTF/CPAL/Struct/palettes#0/colorRecords#1/red";
        // The second colour starts as 0,128,0,255 in the order blue, green, red, alpha, so its red
        // is 0 and the new value 200 cannot be mistaken for the old one.
        ASSERT_EQ(f.findINumber(red), 0);
        captureOut([&] {
            f.changeINumber(red, 200, true);
            EXPECT_EQ(f.saveAs(path), 1);
        });
        QZYNffCPAL2Node *n = node<QZYNffCPAL2Node>(f, "/OTF/CPAL");
        EXPECT_FALSE(n->isModified());
        int again = 0;
        captureOut([&] { again = f.findINumber(red); });
        EXPECT_EQ(again, 200);
    }
    // Red is the third number, which makes the colour 0,128,200,255. The space at the end of the
    // searched text makes sure that alpha ends there and that another colour follows.
    EXPECT_NE(fontToolsDump(path).find("palette 0: 0,0,255,255 0,128,200,255 "), std::string::npos);
}

TEST(ColorNodes, TablesOfVersionOneAreReadOnlyAndKeptAsRead)
{
    const QString path = colourFont("colour1.ttf", 1);
    // The bytes are taken before the font is opened, because the save below writes to the same
    // path.
    const std::string colr = fontTable(path.toStdString(), "COLR"), cpal = fontTable(path.toStdString(), "CPAL");
    {
        QZYNffOTF f(path, 0);
        std::string ours;
        captureOut([&] { ours = ourDump(f); });
        EXPECT_NE(ours.find("base 1: 4/0 5/1 6/2"), std::string::npos) << ours;
        EXPECT_NE(ours.find("palette 1: 153,102,51,255"), std::string::npos) << ours;
        EXPECT_EQ(f.findINumber("/OTF/CPAL/Struct/version"), 1);
        // Bit 2 of access() is the right to change a value; it must be missing for values of both
        // tables.
        EXPECT_FALSE(node<QZYNffValue>(f, "/OTF/CPAL/Struct/palettes#0/colorRecords#0/red")->access() & 2);
        EXPECT_FALSE(node<QZYNffValue>(f, "/OTF/COLR/BaseGlyphRecords#0/GID")->access() & 2);
        EXPECT_FALSE(node<QZYNffCOLR2BaseGlyphList>(f, "/OTF/COLR/BaseGlyphRecords")
                         ->canGrow(at("/OTF/COLR/BaseGlyphRecords")));
        const std::string log = captureOut([&] {
            // Even a forced save, which otherwise writes a table from its structure, has to give
            // back the bytes as read, including the parts that exist only in version 1.
            node<QZYNffCOLR2Node>(f, "/OTF/COLR")->forceSave();
            node<QZYNffCPAL2Node>(f, "/OTF/CPAL")->forceSave();
            EXPECT_EQ(f.saveAs(path), 1);
        });
        EXPECT_EQ(log.find("[ERROR]"), std::string::npos) << log;
    }
    EXPECT_TRUE(fontTable(path.toStdString(), "COLR") == colr);
    EXPECT_TRUE(fontTable(path.toStdString(), "CPAL") == cpal);
}

TEST(ColorNodes, DamagedTablesStayRaw)
{
    const std::string font = colourFont("colourdamaged.ttf").toStdString();
    const std::string colr = fontTable(font, "COLR"), cpal = fontTable(font, "CPAL");
    std::string farColr = colr, farCpal = cpal;
    // 0xFFFF0 is 1048560, far behind the end of these small tables, while the rest of the header
    // stays intact.
    put32(farColr, 4, 0xFFFF0); // base glyph records past the end
    put32(farCpal, 8, 0xFFFF0); // colour records past the end
    // Ten bytes end inside the header: COLR needs 14 and CPAL 12, and both are cut in the middle
    // of the offset at byte 8.
    for (const std::string &bytes : {colr.substr(0, 10), farColr})
        expectDamagedCopyStaysRaw(font, "colour.ttf", "COLR", bytes);
    for (const std::string &bytes : {cpal.substr(0, 10), farCpal})
        expectDamagedCopyStaysRaw(font, "colour.ttf", "CPAL", bytes);
}

} // namespace test_colornodes
} // namespace
