// The font program ('fpgm', 'prep'), 'cvt ', 'gasp' and 'VORG' table nodes
// over the installed fonts and hand-built tables: contents against fontTools,
// the instruction texts, the list edits with their header counts, and saves.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <sstream>

#include "qttesthelpers.h"
#include "fonttables.h"
#include "qzynclipboard.h"
#include "qzynffotf.h"
#include "qzynffotfdevicenode.h"
#include "qzynffotfmainnode.h"
#include "qzynffotfprogramnode.h"
#include "qzynffotfvorgnode.h"
#include "qzynffselection.h"
#include "qzynffvalue.h"
#include "sfntbytes.h"
#include "ttutil.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_smalltablenodes {

using namespace velmotest;

namespace {

// Puts hand-built bytes under a tag into the font before its tables are
// shown (a new tag joins the directory).
void putTable(QZYNffOTF &f, const char *tag, const std::vector<uint8_t> &bytes)
{
    // A fatal assertion leaves only this helper, and the calling test goes on. The tests therefore
    // check the node they look up with an ASSERT of their own.
    QZYNffOTFMainNode *m = f.mainNode(0);
    ASSERT_NE(m, nullptr);
    // The bytes go over in malloc memory that this helper does not free; the vector is often a
    // temporary of the calling statement and is gone when that ends. At least one byte is asked
    // for, since malloc(0) may return null.
    uint8_t *copy = static_cast<uint8_t *>(std::malloc(bytes.size() ? bytes.size() : 1));
    if (!bytes.empty())
        std::memcpy(copy, bytes.data(), bytes.size());
    // The tag is the four characters packed into one number, so short tags need their trailing
    // space: "cvt ", not "cvt".
    const uint32_t t = uint32_t(strToInt32(tag));
    // An empty vector goes in with length 1, matching the one byte allocated above, and is cut
    // back to 0 afterwards.
    ASSERT_EQ(QZYNffOTFTabNode::putTable(m->fontData(), t, copy, uint32_t(bytes.size() ? bytes.size() : 1)), 0);
    // An empty table: the directory takes no empty bytes, the entry is cut.
    SfntDirEntryPtr e = nullptr;
    // The lookup hands out a pointer to the entry in the font's own directory, so setting the
    // length here changes the font and not a copy.
    if (bytes.empty() && SfntGetTabPtr(m->fontData(), t, &e))
        e->length = 0;
}

// The result is 4 bytes of header and 4 for each range: three ranges give 16 bytes, an empty list
// the header alone. Ranges stay in the order given, so a test can build an unsorted table or one
// with duplicates.
std::vector<uint8_t> gaspBytes(std::initializer_list<std::pair<int, int>> ranges)
{
    std::vector<uint8_t> b;
    w16(b, 1);
    // The count is taken from the list, so header and records agree in every table built here.
    w16(b, int(ranges.size()));
    for (auto r : ranges) {
        w16(b, r.first);
        w16(b, r.second);
    }
    return b;
}

// The result is 8 bytes of header (version 1.0, default origin, count) and 4 for each (glyph, Y)
// pair: two entries give 16 bytes. The pairs are not sorted, although the format wants ascending
// glyphs; the sorting test depends on that.
std::vector<uint8_t> vorgBytes(int origin, std::initializer_list<std::pair<int, int>> entries)
{
    std::vector<uint8_t> b;
    w16(b, 1);
    w16(b, 0);
    w16(b, origin);
    w16(b, int(entries.size()));
    for (auto e : entries) {
        w16(b, e.first);
        w16(b, e.second);
    }
    return b;
}

// The ranges are read as display text, so the behaviour comes out in hexadecimal and the size in
// decimal: {8, 1} gives "8:0x0001". Ranges are joined by one space in list order, and an empty
// list gives an empty string.
std::string gaspRanges(QZYNffGaspRangeList *l)
{
    std::ostringstream s;
    for (unsigned i = 0; i < l->count(); ++i)
        s << (i ? " " : "") << l->value(i, "rangeMaxPPEM").toStdString() << ":"
          << l->value(i, "rangeGaspBehaviour").toStdString();
    return s.str();
}

// The entries come in list order and are not sorted here, so a comparison with this text checks
// the order too: {5, 900}, {2, 870} gives "(5,900) (2,870)".
std::string vorgEntries(QZYNffVORGList *l)
{
    std::ostringstream s;
    for (unsigned i = 0; i < l->count(); ++i)
        s << (i ? " " : "") << "(" << l->value(i, "GID").toStdString() << "," << l->value(i, "Y").toStdString()
          << ")";
    return s.str();
}

// The script's output holds one line for each byte of the program. A line beginning with 'I' marks
// a byte where an instruction starts, its name following from the third character; any other first
// letter marks a byte that belongs to the instruction before it. The font and the script are
// passed on as the inputs the cached output depends on.
std::vector<std::string> programWalk(const std::string &font, const char *tag)
{
    const std::string tool = std::string(VELMO_TEST_TOOLS) + "/program_walk.py";
    std::string out;
    EXPECT_TRUE(cachedCommandOutput(std::string("program_walk-") + tag + ".txt",
                                    fontToolsPython() + " '" + tool + "' '" + font + "' '" + tag + "'", {font, tool},
                                    &out));
    std::vector<std::string> lines;
    std::istringstream in(out);
    // getline() drops the line ends, so the newline after the last line adds no empty entry. The
    // caller needs that, as it compares the number of lines with the program's length.
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

} // namespace

// ---------------------------------------------------------------- programs

TEST(ProgramNode, DejaVuProgramsByteForByteWithTheirInstructions)
{
    const std::string font = fontPath("DejaVuSans.ttf");
    QZYNffOTF f(QString::fromStdString(font), 0);
    for (const char *tag : {"fpgm", "prep"}) {
        SCOPED_TRACE(tag);
        // The reference bytes are read from the file's table directory, not through the nodes
        // under test.
        const std::string bytes = fontTable(font, tag);
        ASSERT_FALSE(bytes.empty());
        QZYNffProgramNode *p = node<QZYNffProgramNode>(f, (std::string("/OTF/") + tag).c_str());
        ASSERT_NE(p, nullptr);
        EXPECT_TRUE(p->editFlags() & 1);
        QZYNffInstructionList *l = nullptr;
        // The cast runs inside captureOut(), the assertion after it: an ASSERT inside a lambda
        // would leave only the lambda, and the test would go on with a null list.
        captureOut([&] { l = qobject_cast<QZYNffInstructionList *>(p->findNode("Instructions")); });
        ASSERT_NE(l, nullptr);
        // The list has one item for each byte, not one for each instruction, so item i, byte i and
        // line i of the walk all belong together. Both sizes have to match before the loop indexes
        // them.
        ASSERT_EQ(l->count(), bytes.size());
        const std::vector<std::string> walk = programWalk(font, tag);
        ASSERT_EQ(walk.size(), bytes.size());
        unsigned starts = 0;
        for (unsigned i = 0; i < l->count(); ++i) {
            // load() makes item i the current one; the opcode value and mnemonicString() below
            // both speak of the current item, so it has to come first.
            ASSERT_TRUE(l->load(i));
            // The cast matters because char may be signed: a byte 0xB0 would otherwise be compared
            // as -80 with 176.
            ASSERT_EQ(l->getChildNode<QZYNffValue>("opcode")->inumber(), uint8_t(bytes[i])) << i;
            const std::string text = l->mnemonicString().toStdString();
            if (walk[i][0] == 'I') {
                // "instruction NAME[flags]" with fontTools' name.
                const std::string name = walk[i].substr(2);
                // 12 is the length of "instruction ". Only the beginning is compared, since the
                // node's text may go on with the flags in brackets.
                EXPECT_EQ(text.compare(0, 12 + name.size(), "instruction " + name), 0) << i << ": " << text;
                ++starts;
            } else {
                // A byte pushed as data can have the value of an opcode. The node has to tell it
                // from an instruction by what precedes it, as the walk does.
                EXPECT_NE(text.compare(0, 12, "instruction "), 0) << i << ": " << text;
            }
        }
        // Without this a walk that marked no instruction at all would pass through the else branch
        // alone.
        EXPECT_GT(starts, 10u);
        // The opcode is read-only and the list offers no edit.
        ASSERT_TRUE(l->load(0));
        EXPECT_EQ(l->getChildNode("opcode")->access() & 2, 0);
        // The selection names an item that exists, first and last index both 0, so the refusal
        // comes from the list and not from an empty or bad selection.
        EXPECT_FALSE(l->canRemove(nullptr, QZYNffSelection(l->nodepath()->constData(), 0, 0)));
        QZYNClipboard cb;
        EXPECT_FALSE(l->canCopy(&cb, QZYNffSelection(l->nodepath()->constData(), 0, 0)));
        EXPECT_FALSE(l->canGrow(QZYNffSelection(l->nodepath()->constData())));
    }
}

TEST(ProgramNode, PushTextsEmptyAndOverlongPrograms)
{
    // The second argument 0 opens the file for editing, 1 would open it read-only. The tables are
    // put in before any node of them is asked for, so the nodes read the hand-built bytes.
    QZYNffOTF f(copyFont("DejaVuSans.ttf", "programs.ttf"), 0);
    // PUSHB[1] 5 42, then ADD, and six bytes more.
    putTable(f, "fpgm", {0xB1, 0x05, 0x2A, 0x60, 0x40, 0x02, 0x07, 0x08, 0xB8, 0x01});
    putTable(f, "prep", {});
    QZYNffInstructionList *l = node<QZYNffInstructionList>(f, "/OTF/fpgm/Instructions");
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->count(), 10u);
    // Before the first load() no item is current, and the text is empty.
    EXPECT_EQ(l->mnemonicString(), QString());
    // A null entry leaves the name open and asks only for an instruction or an unidentified byte.
    // The others trace the pushes: item 0 takes items 1 and 2 as data, so item 3 is an instruction
    // again; item 4 reads its count 2 from item 5 and takes items 6 and 7. The program then ends
    // within the last two items, which must be described without reading past the end.
    const char *expected[] = {nullptr,
                              "data byte 5",
                              "data byte 42",
                              "instruction ADD",
                              nullptr,
                              "push count parameter 2",
                              "data byte 7",
                              "data byte 8",
                              nullptr,
                              nullptr};
    for (unsigned i = 0; i < 10; ++i) {
        ASSERT_TRUE(l->load(i));
        const QString t = l->mnemonicString();
        if (expected[i])
            EXPECT_EQ(t.toStdString().compare(0, std::strlen(expected[i]), expected[i]), 0) << i << ": "
                                                                                               << t.toStdString();
        else
            EXPECT_TRUE(t.startsWith("instruction ") || t.startsWith("unidentified")) << i << ": " << t.toStdString();
    }
    // Going back to the first item after the last has to give its own text again: what a byte
    // means depends on its place in the program, not on the order of the loads.
    ASSERT_TRUE(l->load(0));
    EXPECT_TRUE(l->mnemonicString().startsWith("instruction PUSHB"));
    // An empty program shows an empty list and no comment.
    QZYNffInstructionList *e = node<QZYNffInstructionList>(f, "/OTF/prep/Instructions");
    // The list node is there although the table has no bytes; only its count is 0.
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->count(), 0u);
    EXPECT_EQ(e->mnemonicString(), QString());

    // A 'prep' of 65,536 bytes shows its first 65,535, not the low 16 bits of
    // its length.
    QZYNffOTF g(copyFont("DejaVuSans.ttf", "longprep.ttf"), 0);
    std::vector<uint8_t> big(65536, 0x4F); // FLIPOFF
    // Index 65534 is the last item shown. Its value differs from the fill, so the checks below
    // prove that the last item reads its own byte. The low 16 bits of 65,536 are 0, so a count cut
    // that way would show an empty list.
    big[65534] = 0x20;
    putTable(g, "prep", big);
    QZYNffInstructionList *b = node<QZYNffInstructionList>(g, "/OTF/prep/Instructions");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->count(), 65535u);
    ASSERT_TRUE(b->load(65534));
    EXPECT_EQ(b->getChildNode<QZYNffValue>("opcode")->inumber(), 0x20);
    EXPECT_TRUE(b->mnemonicString().startsWith("instruction DUP"));
}

TEST(ProgramNode, SavingKeepsTheProgramsAsRead)
{
    const QString path = copyFont("DejaVuSans.ttf", "programsave.ttf");
    // Both programs are read before the save, because saveAs() below writes over this same file.
    const std::string fpgm = fontTable(path.toStdString(), "fpgm"), prep = fontTable(path.toStdString(), "prep");
    {
        QZYNffOTF f(path, 0);
        QZYNffInstructionList *l = node<QZYNffInstructionList>(f, "/OTF/prep/Instructions");
        ASSERT_NE(l, nullptr);
        // Loading an item and asking for its text only looks at 'prep'; neither may change what is
        // saved.
        ASSERT_TRUE(l->load(3));
        l->mnemonicString();
        // "#7" behind a list's path means item 7, so this lookup goes through the list of 'fpgm'
        // as a view would.
        node<QZYNffNode>(f, "/OTF/fpgm/Instructions#7");
        // The two tables take different ways into the file: 'fpgm' is forced to be written
        // although nothing was edited, 'prep' was merely looked at.
        captureOut([&] { f.findNode("/OTF/fpgm")->forceSave(); });
        captureOut([&] { EXPECT_EQ(f.saveAs(path), 1); });
        // The program is shown again after the forced save.
        l = node<QZYNffInstructionList>(f, "/OTF/fpgm/Instructions");
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->count(), fpgm.size());
    }
    // Comparing inside EXPECT_TRUE keeps a failure short, where EXPECT_EQ would print both
    // programs in full.
    EXPECT_TRUE(fontTable(path.toStdString(), "fpgm") == fpgm);
    EXPECT_TRUE(fontTable(path.toStdString(), "prep") == prep);
}

// ---------------------------------------------------------------- cvt

TEST(CvtNode, ValuesEqualFontToolsReadOnlyAndKeptOnSave)
{
    const QString path = copyFont("DejaVuSans.ttf", "cvt.ttf");
    const DumpSections ft = fontToolsTables(fontPath("DejaVuSans.ttf"), 0);
    // The section is checked first, since at() below throws on a missing key. The dump comes from
    // the installed font, so saving over the copy does not touch it.
    ASSERT_TRUE(ft.count("cvt "));
    const std::string before = fontTable(path.toStdString(), "cvt ");
    {
        QZYNffOTF f(path, 0);
        QZYNffCvtNode *t = node<QZYNffCvtNode>(f, "/OTF/cvt ");
        ASSERT_NE(t, nullptr);
        // The file is open for editing, so this refusal comes from the table and not from the
        // file.
        EXPECT_FALSE(t->canRemove(nullptr, QZYNffSelection()));
        QZYNffCvtList *l = node<QZYNffCvtList>(f, "/OTF/cvt /List");
        ASSERT_NE(l, nullptr);
        const std::vector<std::string> &values = ft.at("cvt ");
        // The counts have to agree before the loop, which indexes fontTools' values by the list's
        // count.
        ASSERT_EQ(l->count(), values.size());
        for (unsigned i = 0; i < l->count(); ++i)
            EXPECT_EQ(l->value(i, "Value").toStdString(), values[i]) << i;
        ASSERT_TRUE(l->load(0));
        EXPECT_EQ(l->getChildNode("Value")->access() & 2, 0);
        const QZYNffSelection sel(l->nodepath()->constData(), 0, 1);
        QZYNClipboard cb;
        EXPECT_FALSE(l->canRemove(&cb, sel));
        EXPECT_FALSE(l->canCopy(&cb, sel));
        EXPECT_FALSE(l->canGrow(sel));
        captureOut([&] {
            // The forced save makes the table go through a write although every edit above was
            // refused; the bytes must come out as they were.
            t->forceSave();
            EXPECT_EQ(f.saveAs(path), 1);
        });
    }
    EXPECT_TRUE(fontTable(path.toStdString(), "cvt ") == before);
}

TEST(CvtNode, TenBytesAreFiveValues)
{
    QZYNffOTF f(copyFont("DejaVuSans.ttf", "cvt10.ttf"), 0);
    // Two bytes make one signed value, high byte first: FF FF is -1, 80 00 is -32768, 7F FF is
    // 32767 and 12 34 is 4660. The values at both ends of the range would come out wrong if read
    // as unsigned.
    putTable(f, "cvt ", {0x00, 0x01, 0xFF, 0xFF, 0x80, 0x00, 0x7F, 0xFF, 0x12, 0x34});
    QZYNffCvtList *l = node<QZYNffCvtList>(f, "/OTF/cvt /List");
    ASSERT_NE(l, nullptr);
    ASSERT_EQ(l->count(), 5u);
    EXPECT_EQ(l->value(0, "Value"), "1");
    EXPECT_EQ(l->value(1, "Value"), "-1");
    EXPECT_EQ(l->value(2, "Value"), "-32768");
    EXPECT_EQ(l->value(3, "Value"), "32767");
    EXPECT_EQ(l->value(4, "Value"), "4660");
}

// ---------------------------------------------------------------- gasp

TEST(GaspNode, RangesEqualFontToolsAndForcedSaveKeepsTheBytes)
{
    const QString path = copyFont("DejaVuSans.ttf", "gasp.ttf");
    const DumpSections ft = fontToolsTables(fontPath("DejaVuSans.ttf"), 0);
    ASSERT_TRUE(ft.count("gasp"));
    const std::string before = fontTable(path.toStdString(), "gasp");
    {
        QZYNffOTF f(path, 0);
        QZYNffGaspRangeList *l = node<QZYNffGaspRangeList>(f, "/OTF/gasp/List");
        ASSERT_NE(l, nullptr);
        const std::vector<std::string> &lines = ft.at("gasp");
        // fontTools' section begins with a version line, followed by one line for each range;
        // hence the count plus one here and the index i + 1 below.
        ASSERT_EQ(lines.size(), l->count() + 1);
        EXPECT_EQ("version=" + std::to_string(f.findINumber("/OTF/gasp/Header/version")), lines[0]);
        EXPECT_EQ(f.findINumber("/OTF/gasp/Header/numRanges"), int(l->count()));
        for (unsigned i = 0; i < l->count(); ++i) {
            // After load(i) a path without "#i", such as "/OTF/gasp/List/rangeMaxPPEM", reads
            // record i.
            ASSERT_TRUE(l->load(i));
            EXPECT_EQ(std::to_string(f.findINumber("/OTF/gasp/List/rangeMaxPPEM")) + " "
                          + std::to_string(f.findINumber("/OTF/gasp/List/rangeGaspBehaviour")),
                      lines[i + 1]);
        }
        // The behaviour is shown in hexadecimal, which is why the loop above compares its number
        // and not its text.
        EXPECT_TRUE(l->value(0, "rangeGaspBehaviour").startsWith("0x"));
        // The count is read-only because it follows the list; it changes through the list
        // operations alone.
        EXPECT_EQ(f.findNode("/OTF/gasp/Header/numRanges")->access() & 2, 0);
        captureOut([&] {
            f.findNode("/OTF/gasp")->forceSave();
            EXPECT_EQ(f.saveAs(path), 1);
        });
    }
    EXPECT_TRUE(fontTable(path.toStdString(), "gasp") == before);
}

TEST(GaspNode, SortFixupAndGrow)
{
    // Level 3 only sorts by size. Level 5 also drops the second range of the same size and raises
    // the last range to 65535: of 8, 16, 16, 100 the range 16:0x0003 goes and 100:0x0004 becomes
    // 65535:0x0004. A single range of 100 stays as it is, and an empty list stays empty.
    struct Case {
        std::vector<uint8_t> table;
        int level;
        const char *after;
        int count;
    } cases[] = {
        {gaspBytes({{0xFFFF, 2}, {8, 1}, {16, 3}}), 3, "8:0x0001 16:0x0003 65535:0x0002", 3},
        {gaspBytes({{8, 1}, {16, 2}, {16, 3}, {100, 4}}), 5, "8:0x0001 16:0x0002 65535:0x0004", 3},
        {gaspBytes({{100, 2}}), 5, "100:0x0002", 1},
        {gaspBytes({}), 5, "", 0},
    };
    int k = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(k);
        QZYNffOTF f(copyFont("DejaVuSans.ttf", "gaspfix" + std::to_string(k++) + ".ttf"), 0);
        putTable(f, "gasp", c.table);
        QZYNffGaspRangeList *l = node<QZYNffGaspRangeList>(f, "/OTF/gasp/List");
        ASSERT_NE(l, nullptr);
        // A selection made of the path alone, without item numbers, stands for the whole list.
        captureOut([&] { l->fixupSelection(QZYNffSelection("/OTF/gasp/List"), c.level, true); });
        EXPECT_EQ(gaspRanges(l), c.after);
        // The header count has to follow each fixup: four ranges with one duplicate leave 3.
        EXPECT_EQ(f.findINumber("/OTF/gasp/Header/numRanges"), c.count);
    }
    // Growing an empty list makes the range 0xFFFF with no behaviour.
    QZYNffOTF f(copyFont("DejaVuSans.ttf", "gaspgrow.ttf"), 0);
    putTable(f, "gasp", gaspBytes({}));
    QZYNffGaspRangeList *l = node<QZYNffGaspRangeList>(f, "/OTF/gasp/List");
    ASSERT_NE(l, nullptr);
    captureOut([&] { l->growSelection(QZYNffSelection("/OTF/gasp/List"), 1, true); });
    EXPECT_EQ(gaspRanges(l), "65535:0x0000");
    EXPECT_EQ(f.findINumber("/OTF/gasp/Header/numRanges"), 1);
}

TEST(GaspNode, RemovingEditingCopyingAndPasting)
{
    const QString path = copyFont("DejaVuSans.ttf", "gaspedit.ttf");
    {
        QZYNffOTF f(path, 0);
        putTable(f, "gasp", gaspBytes({{8, 2}, {16, 7}, {0xFFFF, 15}}));
        QZYNffGaspRangeList *l = node<QZYNffGaspRangeList>(f, "/OTF/gasp/List");
        ASSERT_NE(l, nullptr);
        // Removing all ranges writes a 4-byte table.
        captureOut([&] {
            // Both ends of a selection belong to it: 0 to 2 covers all three ranges.
            l->removeSelection(QZYNffSelection("/OTF/gasp/List", 0, 2), 1, true);
            EXPECT_EQ(f.findINumber("/OTF/gasp/Header/numRanges"), 0);
            EXPECT_EQ(f.saveAs(path), 1);
        });
        // What remains is the version and a range count of 0, two bytes each.
        EXPECT_EQ(fontTable(path.toStdString(), "gasp").size(), 4u);
    }
    // Ranges 1 to 2 of one font pasted over range 0 of another.
    QZYNffOTF src(copyFont("DejaVuSans.ttf", "gaspsrc.ttf"), 0);
    putTable(src, "gasp", gaspBytes({{8, 2}, {16, 7}, {0xFFFF, 15}}));
    QZYNffGaspRangeList *s = node<QZYNffGaspRangeList>(src, "/OTF/gasp/List");
    ASSERT_NE(s, nullptr);
    QZYNClipboard cb;
    captureOut([&] { s->copySelectionToClipboard(&cb, QZYNffSelection("/OTF/gasp/List", 1, 2)); });
    // The two ranges travel as a single block. It carries the path of the list it came from, by
    // which the pasting list can recognise it.
    ASSERT_EQ(cb.count(), 1);
    EXPECT_STREQ(cb.dataname(), "/OTF/gasp/List");
    const QString target = copyFont("DejaVuSans.ttf", "gasptarget.ttf");
    {
        QZYNffOTF t(target, 0);
        putTable(t, "gasp", gaspBytes({{9, 1}, {20, 3}}));
        QZYNffGaspRangeList *l = node<QZYNffGaspRangeList>(t, "/OTF/gasp/List");
        ASSERT_NE(l, nullptr);
        const QZYNffSelection at("/OTF/gasp/List", 0, 0);
        EXPECT_TRUE(l->canPaste(&cb, at));
        // The paste replaces the selected range 9:1 by 16:7 and 65535:15, and 20:3 moves from
        // index 1 to 2: 2 - 1 + 2 = 3 ranges. The result is left unsorted; the sort comes with the
        // fixup below.
        captureOut([&] { l->pasteClipboardToSelection(&cb, at, 1, true); });
        EXPECT_EQ(gaspRanges(l), "16:0x0007 65535:0x000f 20:0x0003");
        EXPECT_EQ(t.findINumber("/OTF/gasp/Header/numRanges"), 3);
        // An edited behaviour and version read back.
        captureOut([&] {
            // Item 2 is the range 20:3 after the paste. It has to be loaded first, since the path
            // edited next names no item number.
            ASSERT_TRUE(l->load(2));
            t.changeINumber("/OTF/gasp/List/rangeGaspBehaviour", 5, true);
            t.changeINumber("/OTF/gasp/Header/version", 0, true);
            l->fixupSelection(QZYNffSelection("/OTF/gasp/List"), 3, true);
            EXPECT_EQ(t.saveAs(target), 1);
        });
    }
    EXPECT_EQ(fontToolsEval(target.toStdString(), "f['gasp'].version, sorted(f['gasp'].gaspRange.items())"),
              "0 [(16, 7), (20, 5), (65535, 15)]");
    // A block that is no multiple of 4 bytes changes nothing.
    QZYNffOTF g(copyFont("DejaVuSans.ttf", "gaspbad.ttf"), 0);
    QZYNffGaspRangeList *l = node<QZYNffGaspRangeList>(g, "/OTF/gasp/List");
    ASSERT_NE(l, nullptr);
    const unsigned n = l->count();
    QZYNClipboard bad;
    // Six bytes would be one and a half ranges. The list belongs to a font that still has its
    // installed 'gasp' table, so its count must stay as it was.
    bad.putdata("123456", 6, "/OTF/gasp/List");
    const std::string log = captureOut([&] { l->pasteClipboardToNode(bad, QZYNffSelection("/OTF/gasp/List", 0, 0)); });
    EXPECT_NE(log.find("[ERROR]"), std::string::npos);
    EXPECT_EQ(l->count(), n);
    EXPECT_TRUE(otsSanitizes(target.toStdString()));
}

// ---------------------------------------------------------------- VORG

TEST(VorgNode, CjkEntriesEqualFontToolsAndForcedSaveKeepsTheBytes)
{
    const std::string font = fontPath("NotoSansCJK-Regular.ttc");
    const DumpSections ft = fontToolsTables(font, 0);
    ASSERT_TRUE(ft.count("VORG"));
    const std::vector<std::string> &lines = ft.at("VORG");
    // The installed font is opened in place; nothing in this test saves it.
    QZYNffOTF f(QString::fromStdString(font), 0);
    // Node names count the fonts of a collection from 1, fontTools from 0: OTF1 is the font dumped
    // above as number 0.
    QZYNffVORGList *l = node<QZYNffVORGList>(f, "/TTC/OTF1/VORG/vertOriginYMetrics");
    ASSERT_NE(l, nullptr);
    EXPECT_EQ("majorVersion=" + std::to_string(f.findINumber("/TTC/OTF1/VORG/Header/majorVersion")), lines[0]);
    EXPECT_EQ("minorVersion=" + std::to_string(f.findINumber("/TTC/OTF1/VORG/Header/minorVersion")), lines[1]);
    EXPECT_EQ("defaultVertOriginY=" + std::to_string(f.findINumber("/TTC/OTF1/VORG/Header/defaultVerticalOrigin")),
              lines[2]);
    EXPECT_EQ("numVertOriginYMetrics=" + std::to_string(l->count()), lines[3]);
    EXPECT_EQ(f.findINumber("/TTC/OTF1/VORG/Header/numVertOriginYMetrics"), int(l->count()));
    // Four header lines come before the entries, so entry i stands in line i + 4.
    ASSERT_EQ(lines.size(), l->count() + 4);
    for (unsigned i = 0; i < l->count(); ++i)
        ASSERT_EQ((l->value(i, "GID") + " " + l->value(i, "Y")).toStdString(), lines[i + 4]) << i;
    // The converted table equals the one read.
    QZYNffVORGNode *t = node<QZYNffVORGNode>(f, "/TTC/OTF1/VORG");
    ASSERT_NE(t, nullptr);
    uint8_t *bytes = nullptr;
    uint32_t length = 0;
    // IntExt() returns 0 on success and hands over the written table in memory that the caller
    // frees, as done at the end.
    ASSERT_EQ(t->IntExt(&bytes, &length), 0);
    const std::string table = fontTable(font, "VORG", 0);
    EXPECT_EQ(length, table.size());
    EXPECT_TRUE(std::string(reinterpret_cast<char *>(bytes), length) == table);
    std::free(bytes);
}

TEST(VorgNode, SortFixupGrowRangeAndSave)
{
    // Level 0 means no fixup, so the first case shows the entries in the order of the table. Level
    // 3 sorts by glyph; level 5 also removes the second entry of a glyph, so of (2,870) and
    // (2,860) the first stays.
    struct Case {
        std::vector<uint8_t> table;
        int level;
        const char *after;
        int count;
    } cases[] = {
        {vorgBytes(880, {{5, 900}, {2, 870}}), 0, "(5,900) (2,870)", 2},
        {vorgBytes(880, {{5, 900}, {2, 870}}), 3, "(2,870) (5,900)", 2},
        {vorgBytes(880, {{2, 870}, {2, 860}, {5, 900}}), 5, "(2,870) (5,900)", 2},
        {vorgBytes(880, {}), 5, "", 0},
    };
    int k = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(k);
        QZYNffOTF f(copyFont("DejaVuSans.ttf", "vorgfix" + std::to_string(k++) + ".ttf"), 0);
        putTable(f, "VORG", c.table);
        QZYNffVORGList *l = node<QZYNffVORGList>(f, "/OTF/VORG/vertOriginYMetrics");
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(f.findINumber("/OTF/VORG/Header/defaultVerticalOrigin"), 880);
        if (c.level)
            captureOut([&] { l->fixupSelection(QZYNffSelection("/OTF/VORG/vertOriginYMetrics"), c.level, true); });
        EXPECT_EQ(vorgEntries(l), c.after);
        EXPECT_EQ(f.findINumber("/OTF/VORG/Header/numVertOriginYMetrics"), c.count);
    }
    // All entries removed and the list fixed up: it stays empty.
    const QString path = copyFont("DejaVuSans.ttf", "vorgedit.ttf");
    {
        QZYNffOTF f(path, 0);
        putTable(f, "VORG", vorgBytes(880, {{5, 900}, {2, 870}}));
        QZYNffVORGList *l = node<QZYNffVORGList>(f, "/OTF/VORG/vertOriginYMetrics");
        ASSERT_NE(l, nullptr);
        captureOut([&] {
            // The removal takes entries 0 to 1, which is all of them, and the fixup at level 5
            // then runs on a list without entries.
            l->removeSelection(QZYNffSelection("/OTF/VORG/vertOriginYMetrics", 0, 1), 1, true);
            l->fixupSelection(QZYNffSelection("/OTF/VORG/vertOriginYMetrics"), 5, true);
        });
        EXPECT_EQ(l->count(), 0u);
        EXPECT_EQ(f.findINumber("/OTF/VORG/Header/numVertOriginYMetrics"), 0);
        // Growing the empty list makes (0, 0).
        captureOut([&] { l->growSelection(QZYNffSelection("/OTF/VORG/vertOriginYMetrics"), 1, true); });
        EXPECT_EQ(vorgEntries(l), "(0,0)");
        EXPECT_EQ(f.findINumber("/OTF/VORG/Header/numVertOriginYMetrics"), 1);
        // Grow again (a copy of the entry after it), then edit both.
        captureOut([&] {
            l->growSelection(QZYNffSelection("/OTF/VORG/vertOriginYMetrics", 0, 0), 1, true);
            l->updateFormat(l->nodepath()->constData());
        });
        ASSERT_EQ(l->count(), 2u);
        // The edits below name no item, so they reach the loaded entry 1. Entry 0 has to stay (0,
        // 0), as the last check of the test shows.
        ASSERT_TRUE(l->load(1));
        // A Y of -40000 does not fit the SHORT value.
        std::string log = captureOut([&] { f.changeINumber("/OTF/VORG/vertOriginYMetrics/Y", -40000, true); });
        EXPECT_EQ(f.findINumber("/OTF/VORG/vertOriginYMetrics/Y"), 0);
        // The log is taken afresh, so what the refused value printed does not count in the error
        // check below.
        log = captureOut([&] {
            f.changeINumber("/OTF/VORG/vertOriginYMetrics/GID", 7, true);
            f.changeINumber("/OTF/VORG/vertOriginYMetrics/Y", -120, true);
            f.changeINumber("/OTF/VORG/Header/defaultVerticalOrigin", 900, true);
            EXPECT_EQ(f.saveAs(path), 1);
        });
        EXPECT_EQ(log.find("[ERROR]"), std::string::npos) << log;
    }
    // 8 bytes of header and 4 for each of the two entries make 16.
    EXPECT_EQ(fontTable(path.toStdString(), "VORG").size(), 8u + 4u * 2u);
    // fontTools keys the records by glyph name; getGlyphID() turns the names back into numbers,
    // and sorting makes the text independent of their order.
    EXPECT_EQ(fontToolsEval(path.toStdString(), "f['VORG'].defaultVertOriginY, f['VORG'].numVertOriginYMetrics, "
                                                "sorted((f.getGlyphID(n), y) for n, y in f['VORG'].VOriginRecords.items())"),
              "900 2 [(0, 0), (7, -120)]");
}

} // namespace test_smalltablenodes
} // namespace
