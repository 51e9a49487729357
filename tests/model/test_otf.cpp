// OpenType file node: reading single fonts and collections into their
// trees, the directory nodes, read errors, saving in place and under a new
// name, pasting, replacing and removing tables, the path helpers and the
// glyph URLs.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <iostream>

#include "libmessages.h"
#include "qttesthelpers.h"
#include "qzynclipboard.h"
#include "qzynffotf.h"
#include "qzynffotfmainnode.h"
#include "qzynffotftabnode.h"
#include "qzynffselection.h"
#include "qzynffvalue.h"
#include "ttutil.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_otf {

using namespace velmotest;

namespace {
using velmotest::captureOut;
// Table bytes of a font file read by the codec, by tag.
std::map<uint32_t, std::string> tables(const QString &path, int font = -1)
{
    // Stays empty when the file cannot be read, so a failed read shows up as a size mismatch in
    // the comparisons.
    std::map<uint32_t, std::string> out;
    SfntData *s = nullptr;
    TTCFont *t = nullptr;
    if (font < 0) {
        if (SfntRead(&s, QFile::encodeName(path).constData()) != 0)
            return out;
    } else {
        if (TTCRead(&t, QFile::encodeName(path).constData()) != 0 || TTCUnShare(t) != 0)
            return out;
        // The font's data belongs to the collection, so it is released through t below and not by
        // SfntDispos(). The index must be below the number of fonts.
        s = t->ttcheader->sfntdata[font];
    }
    for (uint32_t i = 0; i < SfntNumEntries(s); ++i) {
        const SfntDirEntry &e = s->SDHead->SDEntries[i];
        // Copies the bytes, because the map outlives the font data that is released before the
        // return.
        out[e.tag] = std::string(reinterpret_cast<const char *>(e.ExtTable), e.length);
    }
    if (t) {
        // Must come before TTCDispos(), which gives up the collection this call still works on.
        TTCDisposShared(t);
        TTCDispos(&t);
    } else {
        SfntDispos(&s);
    }
    return out;
}

// Equal sizes together with every tag of a found in b mean the same set of tags. A failed ASSERT
// leaves this helper but not the calling test, which goes on.
void expectSameTablesButHead(const std::map<uint32_t, std::string> &a, const std::map<uint32_t, std::string> &b)
{
    ASSERT_EQ(a.size(), b.size());
    for (auto &kv : a) {
        auto it = b.find(kv.first);
        ASSERT_NE(it, b.end());
        if (kv.first == 0x68656164u) { // 'head': checksum adjustment and dates may differ
            ASSERT_EQ(kv.second.size(), it->second.size());
            // Compared are bytes 0 to 7, 12 to 19 and 36 to the end. Left out are the checksum
            // adjustment at 8 to 11 and the two eight-byte dates at 20 to 35.
            EXPECT_EQ(kv.second.substr(0, 8), it->second.substr(0, 8));
            EXPECT_EQ(kv.second.substr(12, 8), it->second.substr(12, 8));
            EXPECT_EQ(kv.second.substr(36), it->second.substr(36));
        } else {
            // Comparing inside EXPECT_TRUE keeps a mismatch from printing two whole binary tables.
            EXPECT_TRUE(kv.second == it->second);
        }
    }
}
} // namespace

TEST(OTF, SingleFontTree)
{
    // The upper-case suffix is deliberate input: the format must be found whatever the case of the
    // extension.
    const QString path = copyFont("DejaVuSans.ttf", "DejaVuSans.TTF");
    QZYNffOTF f(path, 0);
    EXPECT_EQ(f.format(), 11);
    EXPECT_EQ(f.fontCollectionCount(), -1);
    ASSERT_NE(f.singleFont(), nullptr);
    QZYNffOTFMainNode *m = f.mainNode(0);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(*m->nodepath(), "/OTF");
    // A single font has one main node and gives it for whatever index is asked; a collection gives
    // null beyond its last font.
    EXPECT_EQ(f.mainNode(5), m);
    QZYNffNode *head = f.findNode("/OTF/head");
    ASSERT_NE(head, nullptr);
    EXPECT_NE(qobject_cast<QZYNffOTFTabNode *>(head), nullptr);
    // A slash separates the steps of a path, so the table OS/2 goes by "OS2" here. The blank that
    // ends "cvt " is part of the tag and has to stay.
    EXPECT_NE(f.findNode("/OTF/OS2"), nullptr);
    EXPECT_NE(f.findNode("/OTF/cvt "), nullptr);
    EXPECT_EQ(f.findNode("/OTF/OS/2"), nullptr);
    // Directory header and entries.
    const SfntData *s = f.singleFont();
    EXPECT_EQ(f.findINumber("/OTF/TDHeader/numTables"), int(s->SDHead->numTables));
    EXPECT_EQ(f.findValue("/OTF/TDHeader/version"), "0x00010000");
    QZYNffList *td = qobject_cast<QZYNffList *>(f.findNode("/OTF/TDEntry"));
    ASSERT_NE(td, nullptr);
    EXPECT_EQ(td->count(), unsigned(s->SDHead->numTables));
    for (unsigned i = 0; i < td->count(); ++i) {
        const SfntDirEntry &e = s->SDHead->SDEntries[i];
        // The fifth byte keeps the four tag letters terminated when they are used as a C string.
        char tag[5] = {0, 0, 0, 0, 0};
        int32ToStr(int32_t(e.tag), tag);
        // An element is addressed by its index after "#", so the lookups below go through the
        // directory list record by record.
        const QByteArray el = "/OTF/TDEntry#" + QByteArray::number(i);
        EXPECT_EQ(f.findValue(el + "/tag"), QString("'%1'").arg(tag));
        // The cast compares the 32 bits as unsigned, so a checksum above 0x7FFFFFFF also matches
        // when the number comes back negative.
        EXPECT_EQ(uint32_t(f.findINumber(el + "/checkSum")), e.checkSum);
        // Padded with zeros to eight lower-case hex digits: 0x1A2B would read 0x00001a2b.
        EXPECT_EQ(f.findValue(el + "/checkSum"), QString("0x%1").arg(e.checkSum, 8, 16, QLatin1Char('0')));
        EXPECT_EQ(uint32_t(f.findINumber(el + "/offset")), e.offset);
        EXPECT_EQ(f.findValue(el + "/length"), QString::number(e.length));
        // The right side masks the same value with 1, so the check passes for 0 and 1 and fails as
        // soon as any other access bit is set.
        EXPECT_EQ(f.findNode(el + "/tag")->access(), 0 | (f.findNode(el + "/tag")->access() & 1));
    }
    // Building the tree and walking through all directory records must not count as an edit.
    EXPECT_FALSE(f.changed());
    // Raw tables: a copy of the directory bytes, removable, no children.
    QZYNffOTFTabNode *raw = qobject_cast<QZYNffOTFExtTable *>(f.findNode("/OTF/FFTM"));
    // The cast to the raw table class succeeds only if no more specific node was made for this
    // tag.
    ASSERT_NE(raw, nullptr);
    EXPECT_EQ(raw->tag(), 0x4646544Du);
    captureOut([&] { EXPECT_TRUE(raw->childNodes(3).isEmpty()); });
    EXPECT_NE(raw->intern(), nullptr);
    EXPECT_TRUE(raw->editFlags() & 1);
}

TEST(OTF, CollectionTree)
{
    QZYNffOTF f(QString::fromStdString(fontPath("NotoSansCJK-Regular.ttc")), 0);
    EXPECT_EQ(f.format(), 15);
    EXPECT_EQ(f.fontCollectionCount(), 10);
    ASSERT_NE(f.findNode("/TTC/TTCHeader"), nullptr);
    EXPECT_EQ(f.findINumber("/TTC/TTCHeader/numFonts"), 10);
    EXPECT_EQ(f.findNode("/TTC/TTCHeader/numFonts")->access() & 2, 0);
    for (unsigned i = 0; i < 10; ++i) {
        QZYNffOTFMainNode *m = f.mainNode(i);
        ASSERT_NE(m, nullptr) << i;
        // Paths count the fonts from 1 and the code counts them from 0, so index 0 is OTF1 and
        // index 9 is OTF10.
        EXPECT_EQ(*m->nodepath(), "/TTC/OTF" + QByteArray::number(i + 1));
        EXPECT_EQ(m->fontindex(), int(i));
        EXPECT_EQ(m->fontData(), f.collection()->ttcheader->sfntdata[i]);
    }
    EXPECT_EQ(f.mainNode(10), nullptr);
    EXPECT_NE(f.findNode("/TTC/OTF1/OS2"), nullptr);
    EXPECT_NE(f.findNode("/TTC/OTF10/CFF "), nullptr);
    // The font comes from the node's own path: a table below OTF3 leads to main node 2 even though
    // the index argument says 0.
    EXPECT_EQ(QZYNffOTF::OTFMainNode(f.findNode("/TTC/OTF3/head"), 0), f.mainNode(2));
    EXPECT_EQ(QZYNffOTF::fontindex(f.findNode("/TTC/OTF3/head")), 2u);
    EXPECT_EQ(QZYNffOTF::OTFMainNodePath(&f, 4), "/TTC/OTF5");
    EXPECT_EQ(QZYNffOTF::OTFFullPath("glyf", &f, 0), "/TTC/OTF1/glyf");
    // The collection header lies in none of the fonts, so here the index argument decides.
    EXPECT_EQ(QZYNffOTF::findSfntData(f.findNode("/TTC/TTCHeader"), 1), f.collection()->ttcheader->sfntdata[1]);
    EXPECT_TRUE(QZYNffOTF::isOTF(f.findNode("/TTC/OTF1")));
}

TEST(OTF, ReadErrors)
{
    const QString dir = QString::fromStdString(tempDir());
    QFile bad(dir + "/bad.otf");
    bad.open(QIODevice::WriteOnly);
    bad.write("not a font at all, only some text");
    bad.close();
    // The extension picks the reader, so the text file is tried as a font and fails there. The
    // node must still be usable afterwards: no font, no children, no change mark.
    const std::string out = captureOut([&] {
        QZYNffOTF f(dir + "/bad.otf", 0);
        EXPECT_EQ(f.singleFont(), nullptr);
        EXPECT_TRUE(f.childNodes(3).isEmpty());
        EXPECT_FALSE(f.changed());
    });
    EXPECT_NE(out.find("[ERROR] Reading the font failed, error code "), std::string::npos) << out;
    EXPECT_NE(out.find("[ERROR] Failed to read sfnt font file \"" + (dir + "/bad.otf").toStdString() + "\"."),
              std::string::npos);
    QFile badc(dir + "/bad.ttc");
    badc.open(QIODevice::WriteOnly);
    // The collection tag is right and everything after it is missing, so the failure comes from
    // the collection reader.
    badc.write("ttcf and nothing more");
    badc.close();
    const std::string out2 = captureOut([&] {
        QZYNffOTF f(dir + "/bad.ttc", 0);
        EXPECT_EQ(f.collection(), nullptr);
        // A collection that failed to load counts -1, the same as a single font, and not 0.
        EXPECT_EQ(f.fontCollectionCount(), -1);
    });
    EXPECT_NE(out2.find("[ERROR] Reading the font collection failed, error code "), std::string::npos);
    EXPECT_NE(out2.find("[ERROR] Failed to read TTC font file"), std::string::npos);
    // Other format: nothing read, nothing logged.
    QFile other(dir + "/x.txt");
    other.open(QIODevice::WriteOnly);
    other.close();
    const std::string out3 = captureOut([&] {
        QZYNffOTF f(dir + "/x.txt", 0);
        // An unknown extension leaves its trace in the status alone. Export then returns false and
        // the dump creates no file, both without a message.
        EXPECT_EQ(f.lastStatus(), 7006);
        EXPECT_TRUE(f.childNodes(3).isEmpty());
        EXPECT_FALSE(f.exportFile(dir + "/y", "cha"));
        f.dumpToFile((dir + "/dump.txt").toLocal8Bit().constData());
    });
    EXPECT_EQ(out3, "");
    EXPECT_FALSE(QFile::exists(dir + "/dump.txt"));
}

TEST(OTF, SaveUneditedAndUnderNewName)
{
    for (const char *name : {"DejaVuSans.ttf", "FreeSerif.otf"}) {
        const QString path = copyFont(name, name);
        // Read before the node opens the file, because the first save below overwrites that same
        // file.
        const auto original = tables(path);
        QZYNffOTF f(path, 0);
        f.childNodes(3);
        captureOut([&] { EXPECT_EQ(f.saveAs(path), 1); });
        expectSameTablesButHead(original, tables(path));
        const QString other = QString::fromStdString(tempDir()) + "/copy.otf";
        captureOut([&] { EXPECT_EQ(f.saveAs(other), 1); });
        // After saving under a new name the node stands for the new file, and the name kept in the
        // font data has to follow, since the writer uses it.
        EXPECT_EQ(f.fileName(), "copy.otf");
        EXPECT_STREQ(f.singleFont()->fname, QFile::encodeName(other).constData());
        expectSameTablesButHead(original, tables(other));
        EXPECT_FALSE(f.changed());
        // An outside checker has to accept the result too, as the table comparison alone does not
        // look at the directory or its checksums.
        EXPECT_EQ(runCommand("ots-sanitize '" + other.toStdString() + "' /dev/null >/dev/null 2>&1"), 0) << name;
    }
}

// A font whose directory is not in tag order opens into its tree (it gave
// 7010, no head, before the reader sorted the directory) and saves in tag
// order with the same tables.
TEST(OTF, UnsortedDirectoryOpensAndSaves)
{
    const QString dir = QString::fromStdString(tempDir());
    const QString path = dir + "/reversed.ttf";
    // The helper script writes the same font with its directory reversed.
    ASSERT_EQ(runCommand(velmotest::fontToolsPython() + " '" + std::string(VELMO_TEST_TOOLS) + "/reverse_directory.py' '" +
                         fontPath("DejaVuSans.ttf") + "' '" + path.toStdString() + "'"),
              0);
    // Taken from the ordinary font, since reversing the directory changes the order of the entries
    // and not the tables.
    const auto original = tables(QString::fromStdString(fontPath("DejaVuSans.ttf")));
    QZYNffOTF f(path, 0);
    EXPECT_EQ(f.lastStatus(), 0);
    ASSERT_NE(f.singleFont(), nullptr);
    EXPECT_NE(f.findNode("/OTF/head"), nullptr);
    EXPECT_NE(f.findNode("/OTF/GSUB"), nullptr);
    // FFTM is the first of this font's tags in order, so finding it in record 0 shows that the
    // directory was sorted while reading.
    EXPECT_EQ(f.findValue("/OTF/TDEntry#0/tag"), "'FFTM'");
    const QString saved = dir + "/saved.ttf";
    captureOut([&] { EXPECT_EQ(f.saveAs(saved), 1); });
    expectSameTablesButHead(original, tables(saved));
    EXPECT_EQ(runCommand("ots-sanitize '" + saved.toStdString() + "' /dev/null >/dev/null 2>&1"), 0);
}

TEST(OTF, SaveCollection)
{
    const QString path = copyFont("NotoSansCJK-Regular.ttc", "cjk.ttc");
    QZYNffOTF f(path, 0);
    f.childNodes(3);
    const QString other = QString::fromStdString(tempDir()) + "/cjk2.ttc";
    // The first round writes the new name, the second goes back to the old one, so the second save
    // starts from data that has already been written once.
    for (int round = 0; round < 2; ++round)
        captureOut([&] { EXPECT_EQ(f.saveAs(round ? path : other), 1); });
    // The first and the last font stand for the collection.
    for (int i : {0, 9})
        expectSameTablesButHead(tables(QString::fromStdString(fontPath("NotoSansCJK-Regular.ttc")), i),
                                tables(other, i));
    // An equal size shows that shared tables are written once; a copy for each font would make the
    // file grow.
    EXPECT_EQ(QFileInfo(other).size(), QFileInfo(QString::fromStdString(fontPath("NotoSansCJK-Regular.ttc"))).size());
    // The fonts keep sharing the tables they share in the file.
    TTCHeader *h = f.collection()->ttcheader;
    SfntDirEntryPtr a = nullptr, b = nullptr;
    ASSERT_TRUE(SfntGetTabPtr(h->sfntdata[0], 0x43464620u, &a));
    ASSERT_TRUE(SfntGetTabPtr(h->sfntdata[1], 0x43464620u, &b));
    // Compares addresses, not contents: equal bytes in two buffers would mean the sharing was
    // lost.
    EXPECT_EQ(a->ExtTable, b->ExtTable);
}

// A table the fonts of a collection share is one buffer in memory: new bytes
// put through one font reach every font that shares it (the fonts go on
// sharing one table), and one kept out goes on holding the old one;
// removing the table from one font leaves the others' table as it was.
TEST(OTF, SharedCollectionTablesChangeTogether)
{
    const QString path = copyFont("NotoSansCJK-Regular.ttc", "cjk.ttc");
    // Snapshots from the file on disk, so later edits in memory cannot reach them.
    const auto before0 = tables(path, 0), before1 = tables(path, 1);
    QZYNffOTF f(path, 0);
    f.childNodes(3);
    TTCHeader *h = f.collection()->ttcheader;
    // Two shared tables of fonts 0 and 1 other than head.
    std::vector<uint32_t> shared;
    for (uint32_t i = 0; i < SfntNumEntries(h->sfntdata[0]) && shared.size() < 2; ++i) {
        const SfntDirEntry &e = h->sfntdata[0]->SDHead->SDEntries[i];
        SfntDirEntryPtr o = nullptr;
        // Two fonts share a table when their entries point to the same buffer. The head table is
        // left out because saving may change its bytes.
        if (e.tag != 0x68656164u && SfntGetTabPtr(h->sfntdata[1], e.tag, &o) && o->ExtTable == e.ExtTable)
            shared.push_back(e.tag);
    }
    ASSERT_EQ(shared.size(), 2u);
    // A null buffer must not match entries that hold no data, so it has no holders.
    EXPECT_EQ(TTCBufferHolders(f.collection(), nullptr), 0u);

    // Font 0 gets a new first table, and so does every font that shares it
    // but font 2, kept out.
    const uint32_t changed = shared[0], removed = shared[1];
    const auto before2 = tables(path, 2);
    std::string replacement = before0.at(changed);
    // XOR with a non-zero value is sure to change the last byte while the length stays as it was.
    replacement[replacement.size() - 1] ^= 0x55;
    // Rounds the size up to a multiple of four, for example 10 to 12; the zero fill covers the
    // extra bytes.
    uint8_t *bytes = static_cast<uint8_t *>(malloc((replacement.size() + 3) & ~size_t(3)));
    memset(bytes, 0, (replacement.size() + 3) & ~size_t(3));
    memcpy(bytes, replacement.data(), replacement.size());
    // The last argument is a bit mask of the fonts to keep out: 1u << 2 stands for font 2. On
    // success the font data holds this very buffer, so the test does not free it.
    ASSERT_EQ(QZYNffOTFTabNode::putTable(h->sfntdata[0], changed, bytes, uint32_t(replacement.size()),
                                         f.collection(), 1u << 2),
              0);
    SfntDirEntryPtr e0 = nullptr, e1 = nullptr, e2 = nullptr;
    ASSERT_TRUE(SfntGetTabPtr(h->sfntdata[0], changed, &e0));
    ASSERT_TRUE(SfntGetTabPtr(h->sfntdata[1], changed, &e1));
    ASSERT_TRUE(SfntGetTabPtr(h->sfntdata[2], changed, &e2));
    // The same address in both entries shows that the fonts go on sharing one buffer and did not
    // each get a copy.
    EXPECT_EQ(e1->ExtTable, bytes);
    EXPECT_EQ(e0->ExtTable, bytes);
    // Font 2 has to keep a buffer that still holds the old bytes, although the other sharers have
    // let go of it.
    EXPECT_EQ(std::string(reinterpret_cast<const char *>(e2->ExtTable), e2->length), before2.at(changed));

    // Font 0 loses the second table; font 1 keeps it.
    QZYNffOTFMainNode *m0 = f.mainNode(0);
    ASSERT_NE(m0, nullptr);
    char tag[5];
    int32ToStr(int32_t(removed), tag);
    QByteArray tablePath = *m0->nodepath();
    tablePath += '/';
    tablePath += tag;
    captureOut([&] {
        // The children are built first, so that the removal finds a node under the path.
        m0->childNodes(3);
        m0->removeChildNode(tablePath.constData(), 1, false);
    });
    EXPECT_FALSE(SfntGetTabPtr(h->sfntdata[0], removed, &e0));
    // Removal must take away font 0's entry without releasing the buffer that font 1 still uses.
    ASSERT_TRUE(SfntGetTabPtr(h->sfntdata[1], removed, &e1));
    EXPECT_EQ(std::string(reinterpret_cast<const char *>(e1->ExtTable), e1->length), before1.at(removed));

    const QString other = QString::fromStdString(tempDir()) + "/cjk3.ttc";
    captureOut([&] { EXPECT_EQ(f.saveAs(other), 1); });
    // Read again from the written file, so the writer is tested along with the data in memory.
    auto after0 = tables(other, 0), after1 = tables(other, 1), after2 = tables(other, 2);
    EXPECT_EQ(after0.at(changed), replacement);
    EXPECT_EQ(after0.count(removed), 0u);
    EXPECT_EQ(after1.at(changed), replacement);
    EXPECT_EQ(after1.at(removed), before1.at(removed));
    EXPECT_EQ(after2.at(changed), before2.at(changed));
    // The 1 after the output name tells the checker which font of the collection to test.
    EXPECT_EQ(runCommand("ots-sanitize '" + other.toStdString() + "' /dev/null 1 >/dev/null 2>&1"), 0);
}

TEST(OTF, FailedWriteKeepsChanges)
{
    const QString path = copyFont("DejaVuSans.ttf", "a.ttf");
    QZYNffOTF f(path, 0);
    f.childNodes(3);
    // Marks the table as changed without touching its bytes, which is enough to give the save
    // something to do.
    captureOut([&] { f.updateFormat("/OTF/gasp"); });
    EXPECT_TRUE(f.changed());
    // A writer that cannot write: no file name.
    f.setFilePath(QString());
    // An empty path clears the name in the font data, and the writer then returns its error
    // without trying to open a file.
    EXPECT_EQ(f.singleFont()->fname, nullptr);
    EXPECT_EQ(f.otfwrite(), 7006);
    f.setFilePath(path);
    // The folder goes away between the access check and the write.
    const QString dir = QString::fromStdString(tempDir()) + "/gone";
    QDir().mkdir(dir);
    // The folder has to exist at this call and be gone at the write, so that the failure comes
    // from the write itself.
    f.setFilePath(dir + "/b.ttf");
    QDir().rmdir(dir);
    // Without an application object the log goes where the library's
    // messages go: collected here.
    LibMessages said;
    f.saveChildNodes();
    EXPECT_NE(said.text.find("[ERROR] Writing the font failed, error code "), std::string::npos) << said.text;
    // The name of the library function must not show up in the text meant for the user.
    EXPECT_EQ(said.text.find("SfntWrite"), std::string::npos) << said.text;
    // The library names the file and the reason (the application logs it).
    EXPECT_EQ(said.errors,
              "[ERROR] file \"" + (dir + "/b.ttf").toStdString() + "\" not written: No such file or directory\n");
    EXPECT_EQ(f.status(), 2);
    // The change mark has to outlive a failed write; without it the edit would pass for saved and
    // could be lost on closing.
    EXPECT_TRUE(f.changed());
}

TEST(OTF, PasteReplaceAndRemoveTables)
{
    const QString pa = copyFont("DejaVuSans.ttf", "a.ttf");
    const QString pb = copyFont("FreeSerif.otf", "b.otf");
    QZYNffOTF a(pa, 0), b(pb, 0);
    a.childNodes(3);
    b.childNodes(3);
    QZYNClipboard clip;
    captureOut([&] { b.copySelectionToClipboard(&clip, QZYNffSelection("/OTF/GSUB")); });
    ASSERT_EQ(clip.count(), 1);
    // The clipboard entry is named by the path it came from, and pasting takes the table tag from
    // that name.
    EXPECT_STREQ(clip.dataname(), "/OTF/GSUB");
    const std::string gsubB = tables(pb)[0x47535542u];
    QZYNffOTFMainNode *ma = a.mainNode(0);
    EXPECT_TRUE(ma->canPaste(&clip, QZYNffSelection("/OTF")));
    QZYNClipboard deep;
    // This path goes one step below a table, so the data is not a whole table and the font node
    // must refuse it.
    deep.putdata("x", 1, "/OTF/head/Struct");
    EXPECT_FALSE(ma->canPaste(&deep, QZYNffSelection("/OTF")));
    // Replace a table that exists (GSUB) through the edit operation.
    captureOut([&] { a.pasteClipboardToSelection(&clip, QZYNffSelection("/OTF"), 1, true); });
    SfntDirEntryPtr e = nullptr;
    // The entry is looked up again after each edit, because adding a table rearranges the
    // directory that e points into.
    ASSERT_TRUE(SfntGetTabPtr(a.singleFont(), 0x47535542u, &e));
    EXPECT_EQ(std::string(reinterpret_cast<const char *>(e->ExtTable), e->length), gsubB);
    EXPECT_TRUE(a.changed());
    // Add a table the font lacks: a collection path works too.
    QZYNClipboard cff;
    const char bytes[5] = {1, 2, 3, 4, 5};
    // The font number in the source path does not matter for the target: the bytes land in the
    // single font as /OTF/XYZW.
    cff.putdata(bytes, 5, "/TTC/OTF2/XYZW");
    captureOut([&] { a.pasteClipboardToSelection(&cff, QZYNffSelection("/OTF"), 1, true); });
    ASSERT_NE(a.findNode("/OTF/XYZW"), nullptr);
    ASSERT_TRUE(SfntGetTabPtr(a.singleFont(), strToInt32("XYZW"), &e));
    EXPECT_EQ(e->length, 5u);
    // Offsets follow the directory after the fix-up.
    EXPECT_EQ(a.singleFont()->SDHead->SDEntries[0].offset, 12u + 16u * a.singleFont()->SDHead->numTables);
    // Failure: no font data behind the node.
    QZYNffOTFMainNode orphan(nullptr, nullptr, nullptr, 2);
    const std::string out = captureOut([&] { orphan.pasteClipboardToNode(cff, QZYNffSelection("/OTF")); });
    EXPECT_EQ(out, "[ERROR] The 'XYZW' table cannot be pasted into the font, error code 7006 (bad table data).\n");
    // Remove a table.
    const unsigned before = a.singleFont()->SDHead->numTables;
    captureOut([&] { a.removeSelection(QZYNffSelection("/OTF/XYZW"), 1, true); });
    EXPECT_EQ(a.singleFont()->SDHead->numTables, before - 1);
    EXPECT_EQ(a.findNode("/OTF/XYZW"), nullptr);
    // Saved: the pasted GSUB is in the file.
    captureOut([&] { EXPECT_EQ(a.saveAs(pa), 1); });
    // The pasted table must survive both the later add and remove of XYZW and the write to disk.
    EXPECT_EQ(tables(pa)[0x47535542u], gsubB);
}

TEST(OTF, Dumps)
{
    QZYNffOTF f(QString::fromStdString(fontPath("DejaVuSans.ttf")), 0);
    const std::string file = tempDir() + "/dir.txt";
    f.dumpToFile(file.c_str());
    const std::string text = readFile(file);
    // Searching backwards from position 0 can match only at the start, so this checks how the text
    // begins.
    EXPECT_EQ(text.rfind("   True Type Table Listing\n", 0), 0u);
    EXPECT_NE(text.find("   *********** Table Directory ************\n"), std::string::npos);
    EXPECT_NE(text.find("   head    "), std::string::npos);
    const std::string t2 = tempDir() + "/gasp.txt";
    // A table node writes its own dump, and this one must give real fields and not the placeholder
    // text.
    captureOut([&] { f.findNode("/OTF/gasp")->dumpToFile(t2.c_str()); });
    EXPECT_EQ(readFile(t2).find("no text dump"), std::string::npos);
    EXPECT_NE(readFile(t2).find("   RangeMaxPPeM:"), std::string::npos);
}

TEST(OTF, PathHelpers)
{
    // The font prefix is skipped and OS2 becomes the real tag OS/2. The next line shows that the
    // leading slash may be missing.
    EXPECT_EQ(QZYNffOTF::tableTag("/TTC/OTF1/OS2"), 0x4F532F32u);
    EXPECT_EQ(QZYNffOTF::tableTag("OTF/OS2"), 0x4F532F32u);
    EXPECT_EQ(QZYNffOTF::tableTag("/OTF/cvt "), uint32_t(strToInt32("cvt ")));
    // Zero means that the path names no table: here it goes deeper than one, and on the next line
    // the name is shorter than four letters.
    EXPECT_EQ(QZYNffOTF::tableTag("/OTF/head/Struct"), 0u);
    EXPECT_EQ(QZYNffOTF::tableTag("/OTF/hd"), 0u);
    // Drops the collection part and the font number but keeps everything below, so all fonts share
    // one key for the same place.
    EXPECT_EQ(QZYNffOTF::otfkeypath("/TTC/OTF12/glyf/List#3"), "/OTF/glyf/List#3");
    EXPECT_EQ(QZYNffOTF::otfkeypath("/OTF/head"), "/OTF/head");
    QZYNffOTF f(QString::fromStdString(fontPath("DejaVuSans.ttf")), 0);
    unsigned font;
    ZYNGlyphIndex glyph;
    // Both results start uninitialised, so path2index() has to set them even when the path names
    // no glyph.
    f.path2index("/OTF/glyf/List#12", font, glyph);
    EXPECT_EQ(font, 0u);
    EXPECT_EQ(glyph, ZYNGlyphIndex(12));
    // OTF3 is font 2, counted from 0. Glyphs sit in a list named List below glyf and GlyphInfo
    // below CFF, and both forms are understood.
    f.path2index("/TTC/OTF3/CFF /GlyphInfo#7", font, glyph);
    EXPECT_EQ(font, 2u);
    EXPECT_EQ(glyph, ZYNGlyphIndex(7));
    f.path2index("/OTF/glyf", font, glyph);
    EXPECT_EQ(glyph, ZYNGlyphIndex::NoIndex);
    // Path numbers start at 1, so OTF0 names no font and must not wrap round to a valid index.
    f.path2index("/TTC/OTF0/glyf", font, glyph);
    EXPECT_EQ(font, QZYNff::NoIndex);
    f.path2index("/OTF/CFF ", font, glyph);
    EXPECT_EQ(font, 0u);
    EXPECT_EQ(glyph, ZYNGlyphIndex::NoIndex);
    EXPECT_EQ(f.index2path(0, ZYNGlyphIndex(5)), "/OTF/glyf/List#5");
    QZYNffOTF c(QString::fromStdString(fontPath("FreeSerif.otf")), 0);
    // The way back depends on the outlines in the font: this one has a CFF table, so the path
    // leads there and not to glyf.
    EXPECT_EQ(c.index2path(0, ZYNGlyphIndex(5)), "/OTF/CFF /GlyphInfo#5");
    EXPECT_EQ(c.index2path(0, ZYNGlyphIndex::NoIndex), "");
    // The cast through QObject works only while the class declares the interface to Qt's
    // meta-object system; otherwise it gives null.
    QZYNffFont *iface = qobject_cast<QZYNffFont *>(static_cast<QObject *>(&f));
    EXPECT_EQ(iface, static_cast<QZYNffFont *>(&f));
}

TEST(Font, UrlsAndDefaults)
{
    const QUrl url = QZYNffFont::toUrl("/tmp/a.otf", 1, {zynGidNumber(3), zynGidName("A"), zynGidNone()});
    // The fragment holds the font index and then the ids. The empty id leaves nothing behind, not
    // even a comma.
    EXPECT_EQ(url.toString(), "file:///tmp/a.otf#1,3,A");
    QString path;
    unsigned font = 9;
    std::vector<ZYNGid> ids;
    QZYNffFont::fromUrl(url, &path, &font, &ids);
    EXPECT_EQ(path, "/tmp/a.otf");
    EXPECT_EQ(font, 1u);
    // Of the two ids written, the number is read back and the name is not, so one remains.
    ASSERT_EQ(ids.size(), 1u);
    EXPECT_EQ(ids[0].value.number, 3u);
    // A null pointer skips that result. Without a fragment the font becomes 0, and the list still
    // filled from the call before must be emptied.
    QZYNffFont::fromUrl(QUrl("file:///tmp/b.otf"), nullptr, &font, &ids);
    EXPECT_EQ(font, 0u);
    EXPECT_TRUE(ids.empty());

    QZYNffOTF f(QString::fromStdString(fontPath("DejaVuSans.ttf")), 0);
    double upm = 0, x0, y0, x1, y1, a, d, ta, td, wa, wd;
    int flags = 1;
    // The qualified name calls the base class version directly and passes by the override of the
    // OpenType node, so these are the built-in defaults and not the values of the font.
    EXPECT_TRUE(f.QZYNffFont::loadFontData(0, upm, x0, y0, x1, y1, a, d, ta, td, wa, wd, flags));
    EXPECT_EQ(upm, 1000);
    EXPECT_EQ(y0, -250);
    EXPECT_EQ(y1, 750);
    EXPECT_EQ(a, 500);
    EXPECT_EQ(d, -200);
    EXPECT_EQ(wd, 200);
    // The default name shows the font's glyph index.
    EXPECT_EQ(f.QZYNffFont::gid2name(zynGidNumber(7), 0), "F0C7");
    // No glyph has the index 70000, as the format stops at 16 bits. The name then shows the "no
    // index" value, 4294967295.
    EXPECT_EQ(f.QZYNffFont::gid2name(zynGidNumber(70000), 0), "F0C4294967295");
    EXPECT_EQ(f.QZYNffFont::fontName(0, QZYNffFont::FamilyName), "font-index0-name-string-id2-not-available");
    // An unedited glyph reverts to what it is.
    const std::string out = captureOut([&] { EXPECT_TRUE(f.revertGlyph(0, ZYNGlyphIndex(3))); });
    EXPECT_EQ(out.find("[ERROR]"), std::string::npos) << out;
    // A glyph without edits has the version of its file, so that version must not be zero or
    // unset.
    EXPECT_EQ(f.glyphVersionOriginal(0, ZYNGlyphIndex(0)), f.fileVersion());
    EXPECT_NE(f.fileVersion(), 0);
}

// Every read and every write of a file gives its glyphs a version of its
// own, also within one second: a snapshot of a glyph taken before a save
// does not pass for the saved glyph.
TEST(OTF, EveryReadAndWriteGivesANewGlyphVersion)
{
    const std::string dir = tempDir();
    QZYNffOTF f(QString::fromStdString(fontPath("DejaVuSans.ttf")), 0);
    QZYNffOTF g(QString::fromStdString(fontPath("DejaVuSans.ttf")), 0);
    const int read = f.glyphVersionOriginal(0, ZYNGlyphIndex(5));
    // Two nodes that read the same file must still get different versions, so the number cannot
    // come from the file's name or date alone.
    EXPECT_NE(read, g.glyphVersionOriginal(0, ZYNGlyphIndex(5)));
    EXPECT_EQ(f.glyphVersionCurrent(0, ZYNGlyphIndex(5)), read);
    captureOut([&] { EXPECT_EQ(f.saveAs(QString::fromStdString(dir + "/v1.ttf")), 1); });
    const int written = f.glyphVersionOriginal(0, ZYNGlyphIndex(5));
    EXPECT_NE(written, read);
    EXPECT_NE(written, -1);
    // With no edit since the save, the current version equals the original one, and both have
    // moved on together.
    EXPECT_EQ(f.glyphVersionCurrent(0, ZYNGlyphIndex(5)), written);
    // Saves again at once: a version made from a clock in whole seconds would repeat here.
    captureOut([&] { EXPECT_EQ(f.saveAs(QString::fromStdString(dir + "/v2.ttf")), 1); });
    EXPECT_NE(f.glyphVersionOriginal(0, ZYNGlyphIndex(5)), written);
    EXPECT_NE(f.glyphVersionOriginal(0, ZYNGlyphIndex(5)), read);
}

namespace {
// A font whose glyph ids are given by a table, for gidFind.
class IdFont : public QZYNffFont
{
public:
    // Position is the glyph index and value is its id. Lookups are not range-checked, so callers
    // have to stay below numGlyphs(), which returns the size of this table.
    std::vector<unsigned> ids;
    int flags = 0;
    int numGlyphs(unsigned) override { return int(ids.size()); }
    ZYNGid index2zyngid(ZYNGlyphIndex g, unsigned) override { return zynGidNumber(ids[g.value()]); }
    int fontFlags(unsigned) override { return flags; }
};
} // namespace

TEST(Font, GidFindAndDisplayMode)
{
    IdFont f;
    f.ids = {4, 7, 5, 4};
    // The result lists glyph indexes, not ids: glyphs 0 and 3 hold 4, glyph 2 holds the wanted 5
    // and glyph 1 holds 7.
    const ZYNGidFindResult r = f.gidFind(zynGidNumber(5), 0);
    EXPECT_EQ(r.below, (std::vector<unsigned>{0, 3}));
    EXPECT_EQ(r.equal, (std::vector<unsigned>{2}));
    EXPECT_EQ(r.above, (std::vector<unsigned>{1}));
    // An empty id must not match any glyph as equal.
    EXPECT_TRUE(f.gidFind(zynGidNone(), 0).equal.empty());
    f.flags = 0x100;
    EXPECT_EQ(f.gidDisplayMode(0), 4);
    // Both bits set give a mode of their own, 1, and neither the 4 of 0x100 nor the 2 of 0x80.
    f.flags = 0x180;
    EXPECT_EQ(f.gidDisplayMode(0), 1);
    f.flags = 0x80;
    EXPECT_EQ(f.gidDisplayMode(0), 2);
    // The base class stores no ids, so it reports success when the glyph already has the wanted
    // id, 7 at index 1, and refuses any change such as 8.
    EXPECT_TRUE(f.setGid(0, ZYNGlyphIndex(1), zynGidNumber(7)));
    EXPECT_FALSE(f.setGid(0, ZYNGlyphIndex(1), zynGidNumber(8)));
    EXPECT_EQ(f.index2gid(ZYNGlyphIndex(2), 0), 5u);
}

} // namespace test_otf
} // namespace
