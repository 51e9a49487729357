// The 'name' table node over the installed fonts and fontTools-built
// fixtures: decoded strings against fontTools, edits and re-encoding that
// reach the file, records without codec, copy, paste and damaged blocks,
// sort, fix-up, grow, merge and the 65,535-byte cut.
#include <gtest/gtest.h>

#include <QFile>
#include <cstring>
#include <sstream>

#include "qttesthelpers.h"
#include "fonttables.h"
#include "damagedtables.h"
#include "qzynclipboard.h"
#include "qzynffotf.h"
#include "qzynffotfmainnode.h"
#include "qzynffotfnamenode.h"
#include "qzynffselection.h"
#include "qzynffvalue.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_namenode {

using namespace velmotest;

namespace {

std::string fontToolsValue(const QString &path, const std::string &expr)
{
    return fontToolsEval(path.toStdString(), expr);
}

bool sanitizes(const QString &path)
{
    return otsSanitizes(path.toStdString());
}

// DejaVuSans with its name table changed by fontTools code (f is the font).
QString nameFixture(const std::string &code, const QString &as)
{
    const std::string out = tempDir() + "/" + as.toStdString() + ".src";
    // The Python program sits inside a double-quoted shell string, so code has to quote its own
    // strings with single quotes and hold no double quote. The two file arguments are
    // single-quoted in turn.
    const std::string cmd = fontToolsPython() + " -c \"import sys; from fontTools.ttLib import TTFont; f=TTFont(sys.argv[1]); "
                            + code + "; f.save(sys.argv[2])\" '" + fontPath("DejaVuSans.ttf") + "' '" + out + "'";
    // EXPECT and not ASSERT, because an ASSERT needs a function that returns void; the failed
    // command is printed and the helper still returns a path.
    EXPECT_EQ(runCommand(cmd), 0) << cmd;
    return copyOf(out, as);
}

// Looks the node up by path with its log output captured. The cast gives null both for an absent
// node and for a node of another type, which is reported here without ending the caller.
QZYNffNameRecordList *recordList(QZYNffOTF &f, const char *at = "/OTF/name/List")
{
    QZYNffNameRecordList *l = nullptr;
    captureOut([&] { l = qobject_cast<QZYNffNameRecordList *>(f.findNode(at)); });
    EXPECT_NE(l, nullptr);
    return l;
}

// The table in memory behind the node. Tests read it to check what is stored, or to write ids
// directly, where field() gives the value as the node presents it.
SfntNamingTab *model(QZYNffNameRecordList *l)
{
    return static_cast<SfntNamingTab *>(l->intern());
}

// The fields describe the record loaded last, so a test calls load(i) first and asks for the field
// again afterwards rather than keeping the pointer.
QZYNffValue *field(QZYNffNameRecordList *l, const char *name)
{
    return l->getChildNode<QZYNffValue>(name);
}

// Index of the first record with these ids, -1 when none.
int find(QZYNffNameRecordList *l, int p, int e, int lang, int id)
{
    const SfntNamingTab *t = model(l);
    for (unsigned i = 0; i < t->numberOfRecords; ++i) {
        const SfntNameRecord &r = t->pSfntNameRecords[i];
        if (r.platformId == p && r.encodingId == e && r.languageId == lang && r.nameId == id)
            return int(i);
    }
    return -1;
}

std::string hexOf(const QByteArray &b)
{
    return b.toHex().toStdString();
}

} // namespace

// The parameter is a font file and a face number within it, so a failure is reported for one face
// and the other faces still run.
class NameNodeFonts : public ::testing::TestWithParam<FontFace> {};

// Every record decodes to the string fontTools decodes.
TEST_P(NameNodeFonts, StringsEqualFontTools)
{
    const std::string path = fontPath(GetParam().file);
    const std::string dump = tempDir() + "/nametext.txt";
    // The script's output is one line per record in table order: platform, encoding, language and
    // name id separated by spaces, then the text as hex, or "-" where there is none to compare.
    ASSERT_EQ(runCommand(fontToolsPython() + " '" + VELMO_TEST_TOOLS + "/dump_names.py' '" + path + "' "
                         + std::to_string(GetParam().number) + " text > '" + dump + "'"),
              0);
    QZYNffOTF f(QString::fromStdString(path), 1);
    // A single font has its table under /OTF, a collection under /TTC/OTFn with n counted from 1.
    // Face 0 of a .ttc is therefore /TTC/OTF1 and face 9 is /TTC/OTF10; the file name decides for
    // face 0, as the number alone cannot.
    const QByteArray at = GetParam().number == 0 && std::string(GetParam().file).find(".ttc") == std::string::npos
                              ? QByteArray("/OTF/name/List")
                              : "/TTC/OTF" + QByteArray::number(GetParam().number + 1) + "/name/List";
    QZYNffNameRecordList *l = recordList(f, at.constData());
    ASSERT_NE(l, nullptr);
    std::istringstream ft(readFile(dump));
    std::string line;
    unsigned i = 0, compared = 0;
    for (; std::getline(ft, line); ++i) {
        // Checked before the load, so that a dump with more lines than the node has records stops
        // here and not at an index out of range.
        ASSERT_LT(i, l->count());
        captureOut([&] { ASSERT_TRUE(l->load(i)); });
        std::ostringstream ours;
        ours << field(l, "platformID")->inumber() << " " << field(l, "encodingID")->inumber() << " "
             << field(l, "languageID")->inumber() << " " << field(l, "nameID")->inumber() << " ";
        const std::string ids = ours.str();
        // The trailing space in ids is part of the comparison: without it "3 1 1033 1" would also
        // match a line for name id 10. A match also proves the line is long enough for the substr
        // calls below.
        ASSERT_EQ(line.substr(0, ids.size()), ids) << "record " << i;
        if (line.substr(ids.size()) == "-")
            continue;
        EXPECT_EQ(ids + hexOf(field(l, "nameString")->value().toUtf8()), line) << "record " << i;
        ++compared;
    }
    EXPECT_EQ(i, l->count());
    // Skipped lines raise i but not compared, so equality demands that no record of these fonts
    // was passed over.
    EXPECT_EQ(compared, i);
    // The path climbs from the list to its parent and down to the sibling Header, which works for
    // /OTF and /TTC/OTFn alike.
    EXPECT_EQ(f.findINumber(at + "/../Header/numberOfRecords"), int(l->count()));
    EXPECT_EQ(f.findINumber(at + "/../Header/format"), 0);
}

INSTANTIATE_TEST_SUITE_P(Fonts, NameNodeFonts,
                         ::testing::Values(FontFace{"DejaVuSans.ttf", 0}, FontFace{"FreeSerif.otf", 0},
                                           FontFace{"NotoSansCJK-Regular.ttc", 0},
                                           FontFace{"NotoSansCJK-Regular.ttc", 1},
                                           FontFace{"NotoSansCJK-Regular.ttc", 2},
                                           FontFace{"NotoSansCJK-Regular.ttc", 3},
                                           FontFace{"NotoSansCJK-Regular.ttc", 4},
                                           FontFace{"NotoSansCJK-Regular.ttc", 5},
                                           FontFace{"NotoSansCJK-Regular.ttc", 6},
                                           FontFace{"NotoSansCJK-Regular.ttc", 7},
                                           FontFace{"NotoSansCJK-Regular.ttc", 8},
                                           FontFace{"NotoSansCJK-Regular.ttc", 9}));

TEST(NameNode, UneditedSaveKeepsTheBytes)
{
    const QString path = copyFont("DejaVuSans.ttf", "nameunedited.ttf");
    // Taken before the font is opened, since the save below writes over the same path.
    const std::string before = fontTables(path.toStdString(), 0).at("name");
    QZYNffOTF f(path, 0);
    QZYNffNameRecordList *l = recordList(f);
    captureOut([&] {
        // Loading a record fills the fields, and that alone must not count as an edit.
        l->load(3);
        EXPECT_EQ(f.saveAs(path), 1);
    });
    EXPECT_TRUE(fontTables(path.toStdString(), 0).at("name") == before);
}

TEST(NameNode, EditedTextIsStoredAndSaved)
{
    const QString path = copyFont("DejaVuSans.ttf", "namebold.ttf");
    QZYNffOTF f(path, 0);
    QZYNffNameRecordList *l = recordList(f);
    const int i = find(l, 3, 1, 0x409, 2);
    ASSERT_GE(i, 0);
    captureOut([&] { l->load(unsigned(i)); });
    EXPECT_EQ(field(l, "nameString")->value(), "Book");
    // Bit 2 of the access flags is set for a record whose text can be decoded; the record without
    // codec below has it cleared.
    EXPECT_TRUE(field(l, "nameString")->access() & 2);
    std::string log = captureOut([&] { field(l, "nameString")->changeVal("Bold"); });
    // The record is read after the edit, so that length and text are those of the new string.
    const SfntNameRecord &r = model(l)->pSfntNameRecords[i];
    // The length counts bytes: four letters of two bytes each.
    ASSERT_EQ(r.length, 8);
    // Comparing with an array of uint16_t checks the byte order of the machine. The file needs
    // big-endian text, so reading "Bold" back through fontTools further down shows that saving
    // converts it.
    const uint16_t bold[] = {'B', 'o', 'l', 'd'};
    EXPECT_EQ(std::memcmp(r.nameString, bold, 8), 0) << "host-order UTF-16";
    log = captureOut([&] { EXPECT_EQ(f.saveAs(path), 1); });
    EXPECT_EQ(log.find("[ERROR]"), std::string::npos) << log;
    EXPECT_EQ(fontToolsValue(path, "f['name'].getName(2,3,1,0x409)"), "Bold");
    EXPECT_EQ(fontToolsValue(path, "f['name'].getName(1,3,1,0x409)"), "DejaVu Sans");
    EXPECT_TRUE(sanitizes(path));
}

TEST(NameNode, RecordWithoutCodec)
{
    const QString path = nameFixture("f['name'].setName('Sym', 300, 3, 0, 0x409)", "namesym.ttf");
    QZYNffOTF f(path, 0);
    QZYNffNameRecordList *l = recordList(f);
    const int i = find(l, 3, 0, 0x409, 300);
    ASSERT_GE(i, 0);
    std::string log = captureOut([&] { l->load(unsigned(i)); });
    EXPECT_NE(log.find("[WARNING] No text codec for platform 3, encoding 0, language 1033. Using undecoded data "
                       "instead."),
              std::string::npos)
        << log;
    // Two-byte text stored as is: the first byte is zero.
    EXPECT_EQ(field(l, "nameString")->value(), "");
    EXPECT_FALSE(field(l, "nameString")->access() & 2);
    // Copied before the other record is edited and the font saved. Three characters at two bytes
    // make the 6 bytes expected at the end.
    const std::string stored(reinterpret_cast<const char *>(model(l)->pSfntNameRecords[i].nameString),
                             model(l)->pSfntNameRecords[i].length);
    // Another record edited, the symbol record saved unchanged.
    const int other = find(l, 3, 1, 0x409, 2);
    // Editing a different record makes the table be written anew, so the undecodable text has to
    // pass through that unharmed and not just be left in an untouched table.
    log = captureOut([&] {
        l->load(unsigned(other));
        field(l, "nameString")->changeVal("Medium");
        EXPECT_EQ(f.saveAs(path), 1);
    });
    // Asks for .string, the raw bytes, because the name record itself would be printed as decoded
    // text. The doubled backslashes match Python's printed form of a zero byte.
    EXPECT_EQ(fontToolsValue(path, "f['name'].getName(300,3,0,0x409).string"), "b'\\x00S\\x00y\\x00m'");
    EXPECT_EQ(fontToolsValue(path, "f['name'].getName(2,3,1,0x409)"), "Medium");
    EXPECT_EQ(stored.size(), 6u);
}

TEST(NameNode, PlatformAndEncodingChangesReEncode)
{
    QZYNffOTF f(copyFont("DejaVuSans.ttf", "namereenc.ttf"), 0);
    QZYNffNameRecordList *l = recordList(f);
    const int i = find(l, 3, 1, 0x409, 1);
    ASSERT_GE(i, 0);
    captureOut([&] {
        l->load(unsigned(i));
        // Only the platform changes, so encoding 1 now means Macintosh Japanese instead of Windows
        // Unicode. The text has to go from 22 bytes of UTF-16 to 11 bytes of Shift-JIS.
        field(l, "platformID")->changeINum(1);
    });
    SfntNameRecord *r = &model(l)->pSfntNameRecords[i];
    EXPECT_EQ(r->platformId, 1);
    EXPECT_EQ(std::string(reinterpret_cast<const char *>(r->nameString), r->length), "DejaVu Sans") << "Shift-JIS";
    captureOut([&] { l->load(unsigned(i)); });
    EXPECT_EQ(field(l, "nameString")->value(), "DejaVu Sans");
    // Japanese text through Shift-JIS, then Apple Roman substitutes it.
    captureOut([&] { field(l, "nameString")->changeVal(QString::fromUtf8("\xe6\x97\xa5\xe6\x9c\xac")); });
    // The record's address is taken again after each edit, as an edit may replace what the earlier
    // pointer referred to.
    r = &model(l)->pSfntNameRecords[i];
    // Two characters of two bytes each in Shift-JIS: 93fa and 967b.
    EXPECT_EQ(QByteArray(reinterpret_cast<const char *>(r->nameString), r->length).toHex(), "93fa967b");
    std::string log;
    captureOut([&] { l->load(unsigned(i)); });
    // Encoding 0 of the Macintosh platform is Roman, which has no Japanese characters. Each is
    // replaced by a single byte, hence the warning and the length of 2.
    log = captureOut([&] { field(l, "encodingID")->changeINum(0); });
    EXPECT_NE(log.find("[WARNING] Cannot fully encode"), std::string::npos) << log;
    r = &model(l)->pSfntNameRecords[i];
    EXPECT_EQ(r->encodingId, 0);
    EXPECT_EQ(r->length, 2);
    // The language alone does not rebuild the list.
    captureOut([&] { l->load(unsigned(i)); });
    // Asserted before the edit, so that the same check afterwards shows the children were kept and
    // not that they had never been there.
    ASSERT_TRUE(l->childrenBuilt());
    captureOut([&] { field(l, "languageID")->changeINum(11); });
    EXPECT_TRUE(l->childrenBuilt());
    EXPECT_EQ(l->loadedIndex(), unsigned(i));
}

TEST(NameNode, NoProtectionWithoutCFFDictionaries)
{
    // TrueType outlines: the PostScript name is editable (a CFF font
    // protects the name its "FontInfo" gives, tests/model/test_cffnodes.cpp).
    for (const char *font : {"DejaVuSans.ttf"}) {
        QZYNffOTF f(QString::fromStdString(fontPath(font)), 1);
        QZYNffNameRecordList *l = recordList(f);
        const int i = find(l, 3, 1, 0x409, 6);
        ASSERT_GE(i, 0) << font;
        captureOut([&] { l->load(unsigned(i)); });
        EXPECT_EQ(field(l, "nameString")->ownAccess(), 0) << font;
        // Name id 6 is the PostScript name, the one a CFF font could protect; without CFF data the
        // check has to answer false for the very text stored here.
        EXPECT_TRUE(l->checkCFFName(field(l, "nameString")->value(), 3, 1, 0x409, 6) == false) << font;
    }
}

TEST(NameNode, CopyPasteAndDamagedBlocks)
{
    const QString path = copyFont("DejaVuSans.ttf", "namepaste.ttf");
    QZYNffOTF t(path, 0);
    QZYNffOTF s(QString::fromStdString(fontPath("FreeSerif.otf")), 1);
    QZYNffNameRecordList *tl = recordList(t);
    QZYNffNameRecordList *sl = recordList(s);
    const int from = find(sl, 3, 1, 0x40C, 2);
    ASSERT_GE(from, 0);
    QZYNClipboard cb;
    // The end of a selection is inclusive: from to from + 1 takes two records, the French style
    // name and the one after it.
    captureOut([&] { sl->copySelectionToClipboard(&cb, QZYNffSelection("/OTF/name/List", unsigned(from), unsigned(from) + 1)); });
    ASSERT_EQ(cb.count(), 1);
    const char *data = nullptr;
    unsigned len = 0;
    cb.getdata(&data, &len);
    // A copied block is a row of 16-byte records followed by their texts. Bytes 12 to 15 of a
    // record hold the offset of its text from the start of the block, so with two records the
    // first text begins at 2 * 16 = 32.
    uint32_t firstOffset;
    std::memcpy(&firstOffset, data + 12, 4);
    EXPECT_EQ(firstOffset, 32u);
    const unsigned before = tl->count();
    std::string log = captureOut([&] {
        // A paste at 0 inserts ahead of the present records and replaces none: the count rises by
        // the two copied ones, and record 0 is the first of them.
        tl->pasteClipboardToNode(cb, QZYNffSelection("/OTF/name/List", 0, 0));
        tl->fixupNode(1);
        tl->updateFormat(tl->nodepath()->constData());
    });
    ASSERT_EQ(tl->count(), before + 2) << log;
    EXPECT_EQ(t.findINumber("/OTF/name/Header/numberOfRecords"), int(before + 2));
    EXPECT_EQ(model(tl)->pSfntNameRecords[0].languageId, 0x40C);
    captureOut([&] { tl->load(0); });
    EXPECT_EQ(field(tl, "nameString")->value(), sl->value(unsigned(from), "nameString"));
    // Damaged blocks.
    auto block = [](std::vector<uint32_t> offsets, size_t data) {
        std::string out;
        for (uint32_t o : offsets) {
            std::string rec(16, '\0');
            std::memcpy(&rec[12], &o, 4);
            out += rec;
        }
        return out + std::string(data, 'x');
    };
    // Each block breaks one rule. 17 lies inside its 20 bytes but is no multiple of 16; 4000 lies
    // past the end of 36 bytes; 20 lies inside 40 bytes but before the preceding 32; 64 lies past
    // a block of 16 bytes.
    struct
    {
        const char *what;
        std::string data;
    } cases[] = {
        {"15 bytes", std::string(15, '\0')},
        {"misaligned", block({17}, 4)},
        {"outside", block({32, 4000}, 4)},
        {"decreasing", block({32, 20}, 8)},
        {"first beyond the block", block({64}, 0)},
    };
    for (auto &c : cases) {
        QZYNClipboard d;
        d.putdata(c.data.data(), unsigned(c.data.size()), "/OTF/name/List");
        log = captureOut([&] { tl->pasteClipboardToNode(d, QZYNffSelection()); });
        // The text searched for stops after the target's path, so whatever the message appends to
        // it is left open.
        EXPECT_NE(log.find("[ERROR] Clipboard data \"/OTF/name/List\" do not match target \"/OTF/name/List"),
                  std::string::npos)
            << c.what << ": " << log;
        // A refused block must leave the list as it was, with no record of it inserted before the
        // error was found.
        EXPECT_EQ(tl->count(), before + 2) << c.what;
    }
    log = captureOut([&] {
        // Mode 5 sorts and drops records with equal ids. The count read back from the file is
        // still before + 2, so neither pasted record duplicated one of the font's.
        tl->fixupSelection(QZYNffSelection("/OTF/name/List"), 5, true);
        EXPECT_EQ(t.saveAs(path), 1);
    });
    EXPECT_EQ(log.find("[ERROR]"), std::string::npos) << log;
    EXPECT_EQ(fontToolsValue(path, "f['name'].getName(2,3,1,0x40C)"), sl->value(unsigned(from), "nameString").toStdString());
    EXPECT_EQ(fontToolsValue(path, "len(f['name'].names)"), std::to_string(before + 2));
    EXPECT_TRUE(sanitizes(path));
}

TEST(NameNode, SortFixupRemoveAndGrow)
{
    QZYNffOTF f(copyFont("DejaVuSans.ttf", "namesort.ttf"), 0);
    QZYNffNameRecordList *l = recordList(f);
    SfntNamingTab *t = model(l);
    ASSERT_GE(t->numberOfRecords, 4);
    // Writes the four ids straight into the table and leaves each record's text alone, which gives
    // the unsorted list and the duplicate that the fix-up needs.
    auto set = [&](unsigned i, int p, int e, int lang, int id) {
        SfntNameRecord &r = t->pSfntNameRecords[i];
        r.platformId = uint16_t(p), r.encodingId = uint16_t(e), r.languageId = uint16_t(lang), r.nameId = uint16_t(id);
    };
    // An end beyond the list is accepted and means up to the last record, while a start beyond it,
    // as in the call with 5 and 6 further down, is an error.
    captureOut([&] { l->removeRange(4, 0xFFFF); });
    ASSERT_EQ(l->count(), 4u);
    set(0, 3, 1, 0x409, 10);
    set(1, 3, 1, 0x409, 2);
    set(2, 1, 0, 0, 5);
    set(3, 3, 1, 0x409, 2);
    // Mode 3 sorts by platform, encoding, language and name id but keeps duplicates: name ids 10,
    // 2, 5, 2 become 5, 2, 2, 10, with the platform 1 record first.
    l->fixupNode(3);
    EXPECT_EQ(l->count(), 4u);
    EXPECT_EQ(t->pSfntNameRecords[0].platformId, 1);
    EXPECT_EQ(t->pSfntNameRecords[1].nameId, 2);
    EXPECT_EQ(t->pSfntNameRecords[3].nameId, 10);
    // Mode 5 also drops one of the two equal records, so name id 10 moves from index 3 to 2.
    l->fixupNode(5);
    ASSERT_EQ(l->count(), 3u);
    EXPECT_EQ(t->pSfntNameRecords[2].nameId, 10);
    std::string log = captureOut([&] { l->removeRange(5, 6); });
    EXPECT_NE(log.find("[ERROR] Cannot remove naming range [5 - 6]."), std::string::npos) << log;
    captureOut([&] {
        // Records 0 to 2, end included, are all that is left, so the list is empty when it grows.
        // Growing then has no record to copy from and must supply a default one, whose ids and
        // text are checked below.
        l->removeSelection(QZYNffSelection("/OTF/name/List", 0, 2), 1, true);
        ASSERT_EQ(l->count(), 0u);
        l->growSelection(QZYNffSelection("/OTF/name/List"), 1, true);
    });
    ASSERT_EQ(l->count(), 1u);
    EXPECT_EQ(f.findINumber("/OTF/name/Header/numberOfRecords"), 1);
    captureOut([&] { l->load(0); });
    EXPECT_EQ(field(l, "platformID")->inumber(), 3);
    EXPECT_EQ(field(l, "encodingID")->inumber(), 1);
    EXPECT_EQ(field(l, "languageID")->inumber(), 1033);
    EXPECT_EQ(field(l, "nameID")->inumber(), 0);
    EXPECT_EQ(field(l, "nameString")->value(), "Copyright ...");
}

TEST(NameNode, MergeFromClipboard)
{
    // A raw name table holding only name id 1 records.
    const std::string src = tempDir() + "/namemerge.bin";
    // Writes the bytes of the compiled table alone, without a font around it, which is the form
    // the clipboard holds under "/OTF/name".
    ASSERT_EQ(runCommand(fontToolsPython() + " -c \"import sys; from fontTools.ttLib import TTFont, newTable; "
                                    "f=TTFont(sys.argv[1]); n=newTable('name'); n.names=[]; "
                                    "n.setName('Merged', 1, 3, 1, 0x409); n.setName('Merged', 1, 1, 0, 0); "
                                    "open(sys.argv[2],'wb').write(n.compile(f))\" '"
                         + fontPath("DejaVuSans.ttf") + "' '" + src + "'"),
              0);
    const std::string raw = readFile(src);
    QZYNClipboard cb;
    cb.putdata(raw.data(), unsigned(raw.size()), "/OTF/name");
    const QString path = copyFont("DejaVuSans.ttf", "namemerge.ttf");
    QZYNffOTF f(path, 0);
    QZYNffNameRecordList *l = recordList(f);
    const unsigned before = l->count();
    QZYNffNamingNode *n = qobject_cast<QZYNffNamingNode *>(f.findNode("/OTF/name"));
    ASSERT_NE(n, nullptr);
    std::string log = captureOut([&] { n->mergeFromClipboard(cb, false); });
    EXPECT_NE(log.find("[ERROR] The imported 'name' table cannot be merged into the font's, error code 7006 (bad table "
                       "data)."), std::string::npos) << log;
    // The refused merge must leave the font's own records in place.
    EXPECT_EQ(model(l)->numberOfRecords, before);
    log = captureOut([&] {
        n->mergeFromClipboard(cb, true);
        // The list is looked up again after the merge, as the node found before may no longer be
        // the current one.
        l = recordList(f);
    });
    // DejaVuSans holds name id 1 on two platforms: both go, two come.
    EXPECT_EQ(l->count(), before);
    const int i = find(l, 3, 1, 0x409, 1);
    ASSERT_GE(i, 0);
    EXPECT_EQ(l->value(unsigned(i), "nameString"), "Merged");
    // Only records with a name id that the imported table holds are replaced; the style name, id
    // 2, stays.
    EXPECT_GE(find(l, 3, 1, 0x409, 2), 0);
    log = captureOut([&] {
        n->forceSave();
        EXPECT_EQ(f.saveAs(path), 1);
    });
    EXPECT_EQ(fontToolsValue(path, "f['name'].getName(1,1,0,0)"), "Merged");
    EXPECT_EQ(fontToolsValue(path, "f['name'].getName(2,3,1,0x409)"), "Book");
}

TEST(NameNode, LongTextIsCut)
{
    uint16_t length = 0;
    // 40,000 characters would take 80,000 bytes in UTF-16, more than the 16-bit length can hold;
    // without the cut it would wrap to 14,464.
    uint8_t *s = QZYNffNameRecordList::QString2nameString(QString(40000, QChar('a')), 3, 1, 0x409, length);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(length, 65535);
    // The returned text belongs to the caller and is released with free, not delete.
    std::free(s);
    // One byte per character in Macintosh Roman, so it takes more than 65,535 characters to reach
    // the same limit.
    s = QZYNffNameRecordList::QString2nameString(QString(70000, QChar('a')), 1, 0, 0, length);
    EXPECT_EQ(length, 65535);
    std::free(s);
    // A null source gives the placeholder "unknown" in the record's encoding, 7 characters or 14
    // bytes, and not a null pointer.
    s = QZYNffNameRecordList::nameStringCopy(nullptr, 0, 3, 1, 0x409, length);
    EXPECT_EQ(length, 14);
    EXPECT_EQ(QZYNffNameRecordList::nameString2QString(s, length, 3, 1, 0x409), "unknown");
    std::free(s);
}

TEST(NameNode, DamagedTableStaysRaw)
{
    // 40 bytes hold the 6-byte header, two 12-byte records and part of a third, so the header
    // still announces records and texts that lie beyond the end.
    expectDamagedTableStaysRaw("DejaVuSans.ttf", "name", fontTable(fontPath("DejaVuSans.ttf"), "name").substr(0, 40));
}

} // namespace test_namenode
} // namespace
