/*
 * Builds small font collections in memory and as raw bytes, then runs them through TTCRead,
 * TTCUnShare, TTCShare, TTCWrite and the dispose calls. In-memory collections come from fontOf and
 * collectionOf; makeCollection produces files for the read tests, some with single fields
 * overwritten to damage them. Written collections are parsed again with parseCollection, so layout
 * checks rest on file bytes and not on the writer's own structures. Sharing is judged by equal
 * ExtTable pointers in memory and equal table offsets in files. A collection that was built or
 * read successfully ends in release.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "libmessages.h"
#include "fuzzseed.h"
#include "sfnt.h"
#include "sfntbytes.h"
#include "testfonts.h"
#include "ttutil.h"
#include "zynmalloc.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_ttc {

using namespace velmotest;

namespace {

// Pairs of tag text and unpadded table bytes, in the order a font is to receive them.
typedef std::vector<std::pair<std::string, std::string>> Tables;

uint8_t *buffer(const std::string &bytes) { return tableBuffer(bytes); }

// The modified argument goes to globals alone; the head bytes carry their own value. Callers that
// care pass the same number twice, as in fontOf(basic(1), 1). Each call makes fresh buffers, so
// two fonts built from equal tables start out unshared.
SfntDataPtr fontOf(const Tables &tables, uint32_t modified = 0)
{
    SfntDataPtr f = static_cast<SfntDataPtr>(zynmalloc(sizeof(SfntData)));
    f->SDHead = static_cast<SfntDirHeaderPtr>(zynmalloc(sizeof(SfntDirHeader)));
    f->SDHead->version = 0x00010000;
    f->globals = static_cast<SfntGlobValPtr>(zynmalloc(sizeof(SfntGlobVal)));
    f->globals->modified = modified;
    for (const auto &t : tables) {
        SfntDirEntry e = {};
        e.tag = tagOf(t.first);
        e.length = (uint32_t)t.second.size();
        e.ExtTable = buffer(t.second);
        EXPECT_EQ(SfntAddTable(f, &e), 0);
    }
    return f;
}

// The fonts become part of the collection and go away with it in release. TabDirOffset is not
// filled in here, since TTCWrite computes it. The list must fit the sfntdata array; the callers
// pass one or two fonts.
TTCFontPtr collectionOf(const std::vector<SfntDataPtr> &fonts, uint32_t version = 0x00010000)
{
    TTCFontPtr t = static_cast<TTCFontPtr>(zynmalloc(sizeof(TTCFont)));
    t->ttcheader = static_cast<TTCHeaderPtr>(zynmalloc(sizeof(TTCHeader)));
    t->ttcheader->tag = TTC_TAG;
    t->ttcheader->version = (Fixed)version;
    t->ttcheader->DirCount = (uint32_t)fonts.size();
    for (size_t i = 0; i < fonts.size(); ++i)
        t->ttcheader->sfntdata[i] = fonts[i];
    return t;
}

// TTCDisposShared has to come first: it deals with buffers that several directory entries point
// to, while the entries still exist to be compared. The same pair of calls also serves collections
// that share nothing.
void release(TTCFontPtr *t)
{
    EXPECT_EQ(TTCDisposShared(*t), 0);
    TTCDispos(t);
    EXPECT_EQ(*t, nullptr);
}

// Two fonts made with different modified values differ in head alone, so hhea and maxp are the
// tables expected to be shared. The 4 given to maxpTable is the glyph count checked after reading.
Tables basic(uint32_t modified = 0)
{
    return {{"head", headTable(modified)}, {"hhea", hheaTable(3)}, {"maxp", maxpTable(4)}};
}

// A collection file; a table whose tag and bytes were already placed by an
// earlier font is pointed to again instead of being stored twice.
std::string makeCollection(std::vector<Tables> fonts, uint32_t version = 0x00010000, bool share = true)
{
    for (Tables &t : fonts) // directories in tag order
        std::sort(t.begin(), t.end(), [](const std::pair<std::string, std::string> &x,
                                         const std::pair<std::string, std::string> &y) {
            return tagOf(x.first) < tagOf(y.first);
        });
    uint32_t n = (uint32_t)fonts.size();
    // Two fonts give 12 + 4 * 2 = 20 bytes; version 2 adds three 32-bit signature fields, making
    // 32.
    uint32_t hdr = 12 + 4 * n + (version >= 0x00020000 ? 12 : 0);
    std::string out = bytes32(tagOf("ttcf")) + bytes32(version) + bytes32(n);
    // Offsets count from the start of the file, so the end of the last directory must be known
    // before any table is placed. With two fonts of three tables the directories start at 20 and
    // 20 + 12 + 16 * 3 = 80, and pos ends at 140, where the table data begins.
    uint32_t pos = hdr;
    std::vector<uint32_t> dirs;
    for (const Tables &t : fonts) {
        dirs.push_back(pos);
        pos += 12 + 16 * (uint32_t)t.size();
    }
    for (uint32_t d : dirs)
        out += bytes32(d);
    if (version >= 0x00020000)
        out += std::string(12, '\0');
    std::string data;
    // The key holds the tag as well as the bytes, so equal bytes under different tags are stored
    // separately.
    std::map<std::pair<std::string, std::string>, uint32_t> placed;
    for (const Tables &t : fonts) {
        // The six zero bytes stand in the places of searchRange, entrySelector and rangeShift, so
        // files made here also show that the reader does not depend on them.
        out += bytes32(0x00010000) + bytes16((uint16_t)t.size()) + std::string(6, '\0');
        for (const auto &tab : t) {
            uint32_t off;
            auto it = placed.find(tab);
            if (share && it != placed.end()) {
                off = it->second;
            } else {
                off = pos + (uint32_t)data.size();
                placed[tab] = off;
                data += tab.second;
                // Padding keeps the next table on a four-byte boundary. The directory entry below
                // still records the unpadded length.
                while (data.size() % 4)
                    data += '\0';
            }
            out += bytes32(tagOf(tab.first)) + bytes32(checksum(tab.second)) + bytes32(off) +
                   bytes32((uint32_t)tab.second.size());
        }
    }
    return out + data;
}

// With empty bytes no file is created and just the path comes back, which suits output names and
// the test for a file that does not exist. The directory is made once, so a repeated name refers
// to the same file.
std::string tempFile(const std::string &name, const std::string &bytes = std::string())
{
    static std::string dir = tempDir();
    std::string p = dir + "/" + name;
    if (!bytes.empty())
        writeFile(p, bytes);
    return p;
}

// The entry of a table; a test that asks for an absent one stops here.
SfntDirEntryPtr entry(SfntDataPtr f, const std::string &tag)
{
    SfntDirEntryPtr e = nullptr;
    if (!SfntGetTabPtr(f, tagOf(tag), &e)) {
        ADD_FAILURE() << "no table " << tag;
        // ADD_FAILURE does not stop the test, and callers dereference the result at once, so
        // returning null would crash somewhere less telling.
        abort();
    }
    return e;
}

// Number of directory entries that share a buffer with another entry.
int sharedEntries(TTCFontPtr t)
{
    // Counts entries, not buffers: two fonts sharing glyf, hhea and maxp give 2 + 2 + 2 = 6. An
    // unshared collection gives 0.
    std::map<const uint8_t *, int> uses;
    for (uint32_t f = 0; f < t->ttcheader->DirCount; ++f) {
        SfntDirHeaderPtr h = t->ttcheader->sfntdata[f]->SDHead;
        for (uint32_t i = 0; i < h->numTables; ++i)
            uses[h->SDEntries[i].ExtTable]++;
    }
    int n = 0;
    for (auto &u : uses)
        if (u.second > 1)
            n += u.second;
    return n;
}

size_t occurrences(const std::string &hay, const std::string &needle)
{
    // The search resumes one byte after each hit, so overlapping matches count too.
    size_t n = 0;
    for (size_t p = hay.find(needle); p != std::string::npos; p = hay.find(needle, p + 1))
        ++n;
    return n;
}

// Compares the tables of two fonts, head apart from checkSumAdjustment.
void expectSameTables(const RawFont &a, const RawFont &b)
{
    // The loop indexes both lists with one counter, so unequal sizes must end it here. ASSERT_EQ
    // leaves this helper but not the calling test.
    ASSERT_EQ(a.tables.size(), b.tables.size());
    for (size_t i = 0; i < a.tables.size(); ++i) {
        std::string x = a.tables[i].bytes, y = b.tables[i].bytes;
        EXPECT_EQ(a.tables[i].tag, b.tables[i].tag);
        if (a.tables[i].tag == tagOf("head")) {
            // The writer recalculates the four bytes at offset 8, so they may differ legitimately.
            // x and y are copies; the parsed fonts keep their bytes.
            put32(x, 8, 0);
            put32(y, 8, 0);
        }
        EXPECT_TRUE(x == y) << tagText(a.tables[i].tag);
    }
}

} // namespace

TEST(Ttc, HeaderAndDirectoryOffsets)
{
    TTCFontPtr t = collectionOf({fontOf(basic(1), 1), fontOf(basic(2), 2)});
    std::string p = tempFile("offsets.ttc");
    ASSERT_EQ(TTCWrite(t, p.c_str()), 0);
    // The header takes 12 + 4 * 2 = 20 bytes and each directory 12 + 16 * 3 = 60, which puts the
    // second one at 80.
    EXPECT_EQ(t->ttcheader->TabDirOffset[0], 20u);
    EXPECT_EQ(t->ttcheader->TabDirOffset[1], 80u);
    EXPECT_EQ(t->file, nullptr);
    std::string file = readFile(p);
    uint32_t version = 0;
    std::vector<RawFont> fonts;
    ASSERT_TRUE(parseCollection(file, &version, &fonts));
    EXPECT_EQ(version, 0x00010000u);
    EXPECT_EQ(be32(file, 12), 20u);
    EXPECT_EQ(be32(file, 16), 80u);
    ASSERT_EQ(fonts.size(), 2u);
    EXPECT_EQ(fonts[0].tables[0].offset, 140u); // table data right after both directories
    // For three tables the largest power of two is 2, so searchRange is 2 * 16 = 32 and rangeShift
    // is 3 * 16 - 32 = 16.
    EXPECT_EQ(fonts[0].searchRange, 32);
    EXPECT_EQ(fonts[1].rangeShift, 16);
    // Each font sums to the magic number over its own directory and tables.
    for (const RawFont &f : fonts) {
        uint32_t sum = 0;
        // The font is recognised by its address in the vector, which works because the loop takes
        // references and not copies.
        std::string dir = file.substr(&f == &fonts[0] ? 20 : 80, 60);
        sum += checksum(dir);
        for (const RawTable &r : f.tables) {
            sum += checksum(r.bytes);
            // The directory checksum of head is taken with checkSumAdjustment as zero, while the
            // bytes in the file hold the final value, so the two are not compared.
            if (r.tag != tagOf("head")) {
                EXPECT_EQ(r.checkSum, checksum(r.bytes));
            }
        }
        EXPECT_EQ(sum, 0xB1B0AFBAu);
        // Offset 32 is the low half of the 64-bit modified date in head. It proves that each font
        // kept its own head.
        EXPECT_EQ(be32(f.find("head")->bytes, 32), &f == &fonts[0] ? 1u : 2u);
    }
    release(&t);
}

TEST(Ttc, ShareWritesIdenticalTablesOnce)
{
    std::string glyf = "GLYF-BYTES-0123456789"; // 21 bytes: padded in the file
    // Different modified values keep the heads apart, while the last pair has equal bytes under
    // unequal tags. Both are cases that sharing must leave alone.
    Tables a = basic(1), b = basic(2);
    a.push_back({"glyf", glyf});
    b.push_back({"glyf", glyf});
    a.push_back({"aaaa", "same bytes"});
    b.push_back({"bbbb", "same bytes"});
    TTCFontPtr t = collectionOf({fontOf(a, 1), fontOf(b, 2)});
    EXPECT_EQ(sharedEntries(t), 0);
    EXPECT_EQ(TTCShare(t), 0);
    SfntDataPtr f0 = t->ttcheader->sfntdata[0], f1 = t->ttcheader->sfntdata[1];
    EXPECT_EQ(entry(f0, "glyf")->ExtTable, entry(f1, "glyf")->ExtTable);
    EXPECT_NE(entry(f0, "head")->ExtTable, entry(f1, "head")->ExtTable); // modified differs
    EXPECT_EQ(sharedEntries(t), 6); // glyf, hhea and maxp
    std::string p = tempFile("share.ttc");
    ASSERT_EQ(TTCWrite(t, p.c_str()), 0);
    std::string file = readFile(p);
    uint32_t version;
    std::vector<RawFont> fonts;
    ASSERT_TRUE(parseCollection(file, &version, &fonts));
    EXPECT_EQ(occurrences(file, glyf), 1u);
    EXPECT_EQ(occurrences(file, "same bytes"), 2u); // other tags are never shared
    EXPECT_EQ(fonts[0].find("glyf")->offset, fonts[1].find("glyf")->offset);
    EXPECT_NE(fonts[0].find("head")->offset, fonts[1].find("head")->offset);
    EXPECT_EQ(fonts[0].find("glyf")->bytes, glyf);
    release(&t);
}

TEST(Ttc, SharedHeadHoldsTheLastFontsAdjustment)
{
    TTCFontPtr t = collectionOf({fontOf(basic(5), 5), fontOf(basic(5), 5)});
    TTCShare(t);
    // One buffer can hold one checkSumAdjustment. The sum below checks that it fits the second
    // font's directory and tables.
    ASSERT_EQ(entry(t->ttcheader->sfntdata[0], "head")->ExtTable, entry(t->ttcheader->sfntdata[1], "head")->ExtTable);
    std::string p = tempFile("sharedhead.ttc");
    ASSERT_EQ(TTCWrite(t, p.c_str()), 0);
    std::string file = readFile(p);
    uint32_t version;
    std::vector<RawFont> fonts;
    ASSERT_TRUE(parseCollection(file, &version, &fonts));
    EXPECT_EQ(occurrences(file, fonts[0].find("head")->bytes), 1u);
    // Bytes 16 to 19 hold the second directory offset; 60 is the size of a directory with three
    // tables.
    uint32_t sum = checksum(file.substr(be32(file, 16), 60));
    for (const RawTable &r : fonts[1].tables)
        sum += checksum(r.bytes);
    EXPECT_EQ(sum, 0xB1B0AFBAu);
    release(&t);
}

TEST(Ttc, ReadUnshareShareWrite)
{
    Tables a = basic(1), b = basic(2);
    a.push_back({"glyf", "shared glyph data"});
    b.push_back({"glyf", "shared glyph data"});
    a.push_back({"post", "post of font 0"});
    b.push_back({"post", "post of font 1"});
    std::string p = tempFile("read.ttc", makeCollection({a, b}));
    TTCFontPtr t = nullptr;
    ASSERT_EQ(TTCRead(&t, p.c_str()), 0);
    ASSERT_NE(t, nullptr);
    EXPECT_STREQ(t->fname, p.c_str());
    EXPECT_EQ(t->file, nullptr);
    ASSERT_EQ(t->ttcheader->DirCount, 2u);
    SfntDataPtr f0 = t->ttcheader->sfntdata[0], f1 = t->ttcheader->sfntdata[1];
    EXPECT_EQ(f1->file, nullptr);
    EXPECT_STREQ(f1->fname, p.c_str());
    EXPECT_EQ(f1->globals->modified, 2u);
    EXPECT_EQ(f1->globals->numGlyphs, 4);
    // Read: tables at the same offset share one buffer.
    EXPECT_EQ(entry(f0, "glyf")->ExtTable, entry(f1, "glyf")->ExtTable);
    EXPECT_EQ(sharedEntries(t), 6); // glyf, hhea, maxp
    // After this every entry has a buffer of its own, which the edit below relies on. Changing a
    // byte while a buffer was still shared would change the other font as well.
    ASSERT_EQ(TTCUnShare(t), 0);
    EXPECT_EQ(sharedEntries(t), 0);
    // The 17 bytes of text are followed by three zero bytes, so the private copy keeps the padding
    // to a multiple of four.
    EXPECT_EQ(memcmp(entry(f1, "glyf")->ExtTable, "shared glyph data\0\0\0", 20), 0);
    // Edit font 1 privately, then share again and write.
    entry(f1, "post")->ExtTable[0] = 'P';
    // The post tables differed before the edit and still do, so the count returns to the same 6.
    EXPECT_EQ(TTCShare(t), 0);
    EXPECT_EQ(sharedEntries(t), 6);
    std::string out = tempFile("read-out.ttc");
    ASSERT_EQ(TTCWrite(t, out.c_str()), 0);
    uint32_t version;
    std::vector<RawFont> fonts;
    ASSERT_TRUE(parseCollection(readFile(out), &version, &fonts));
    EXPECT_EQ(fonts[1].find("post")->bytes, "Post of font 1");
    EXPECT_EQ(fonts[0].find("glyf")->offset, fonts[1].find("glyf")->offset);
    release(&t);
}

TEST(Ttc, SameOffsetOtherLengthIsNotShared)
{
    Tables a = basic(1);
    a.push_back({"post", "post-table"});
    std::string file = makeCollection({a, a});
    // Font 1's post entry: same offset as font 0's, shorter.
    uint32_t dir1 = be32(file, 16);
    ASSERT_EQ(be32(file, dir1 + 12 + 16 * 3), tagOf("post"));
    // In tag order post is the fourth entry, hence 16 * 3 past the 12-byte directory header, and
    // its length sits 12 bytes into the entry. The entry's checksum is left unchanged, and the
    // read must succeed all the same.
    put32(file, dir1 + 12 + 16 * 3 + 12, 5);
    std::string p = tempFile("lengths.ttc", file);
    TTCFontPtr t = nullptr;
    ASSERT_EQ(TTCRead(&t, p.c_str()), 0);
    SfntDataPtr f0 = t->ttcheader->sfntdata[0], f1 = t->ttcheader->sfntdata[1];
    // Matching offsets alone are not enough to share a buffer: one entry covers 10 bytes and the
    // other 5, and the shorter needs its own zero padding up to 8.
    EXPECT_NE(entry(f0, "post")->ExtTable, entry(f1, "post")->ExtTable);
    EXPECT_EQ(entry(f1, "post")->length, 5u);
    EXPECT_EQ(memcmp(entry(f1, "post")->ExtTable, "post-\0\0\0", 8), 0);
    EXPECT_EQ(entry(f0, "hhea")->ExtTable, entry(f1, "hhea")->ExtTable);
    release(&t);
}

TEST(Ttc, VersionTwo)
{
    std::string p = tempFile("v2.ttc", makeCollection({basic(1), basic(2)}, 0x00020000));
    TTCFontPtr t = nullptr;
    ASSERT_EQ(TTCRead(&t, p.c_str()), 0);
    EXPECT_EQ((uint32_t)t->ttcheader->version, 0x00020000u);
    TTCUnShare(t);
    TTCShare(t);
    std::string out = tempFile("v2-out.ttc");
    ASSERT_EQ(TTCWrite(t, out.c_str()), 0);
    std::string file = readFile(out);
    EXPECT_EQ(be32(file, 4), 0x00020000u);
    // No signature: the three signature fields are zero, the first font follows them.
    EXPECT_EQ(file.substr(20, 12), std::string(12, '\0'));
    EXPECT_EQ(be32(file, 12), 32u);
    uint32_t version;
    std::vector<RawFont> fonts;
    ASSERT_TRUE(parseCollection(file, &version, &fonts));
    EXPECT_EQ(fonts.size(), 2u);
    release(&t);
    // An independent reader agrees.
    EXPECT_EQ(runCommand(velmotest::fontToolsPython() + " -c \"from fontTools.ttLib import TTCollection; import sys; "
                         "c = TTCollection(sys.argv[1]); assert len(c) == 2; "
                         "assert c.fonts[1].reader.tables['head'].length == 54\" '" +
                         out + "'"),
              0);
}

TEST(Ttc, BadCollections)
{
    // Every damaged file but noMaxp is derived from this one: font count at 8, directory offsets
    // at 12 and 16, directories at 20 and 80, tables from 140.
    std::string good = makeCollection({basic(1), basic(2)});
    std::string eleven = good;
    put32(eleven, 8, 11);
    std::string otto = good;
    put32(otto, 0, tagOf("OTTO"));
    std::string fontPastEnd = good;
    put32(fontPastEnd, 16, (uint32_t)good.size() + 8);
    std::string tablePastEnd = good;
    // Moves font 1's head to two bytes before the end of the file, so its 54 bytes run past it.
    put32(tablePastEnd, be32(good, 16) + 12 + 8, (uint32_t)good.size() - 2);
    std::string hugeLength = good;
    // The end of this table must not be worked out in 32 bits: 140 + 0xFFFFFFF0 wraps to 124,
    // which lies inside the file.
    put32(hugeLength, be32(good, 12) + 12 + 12, 0xFFFFFFF0u);
    std::string manyTables = good;
    // 65535 entries would need a directory of more than a megabyte, far more than the file holds.
    put16(manyTables, be32(good, 16) + 4, 0xFFFF);
    std::string noMaxp = makeCollection({basic(1), {{"head", headTable()}, {"hhea", hheaTable()}}});
    // An empty message means the library must print nothing. The cuts end inside the 12-byte
    // header, inside the first directory offset, and inside the last table: the ten bytes removed
    // are two of padding and eight of font 1's head.
    struct Case {
        std::string name, bytes;
        int16_t status;
        std::string message;
    } cases[] = {
        {"eleven", eleven, TT_SYNTAX_ERR, "Too many Directory Tables (>MAXTTFS)\n"},
        {"otto", otto, TT_SYNTAX_ERR, "bad file - ttcf tag not found \n"},
        {"font-past-end", fontPastEnd, TT_READ_ERR, ""},
        {"table-past-end", tablePastEnd, TT_READ_ERR, ""},
        {"huge-length", hugeLength, TT_READ_ERR, ""},
        {"many-tables", manyTables, TT_READ_ERR, ""},
        {"no-maxp", noMaxp, TT_NO_MAXP_ERR, ""},
        {"eleven-bytes", good.substr(0, 11), TT_READ_ERR, ""},
        {"cut-offsets", good.substr(0, 14), TT_READ_ERR, ""},
        {"cut-tables", good.substr(0, good.size() - 10), TT_READ_ERR, ""},
    };
    velmotest::fuzzSeed("sfnt", "ttc_good", good);
    for (const Case &c : cases) {
        velmotest::fuzzSeed("sfnt", "ttc_bad_" + c.name, c.bytes);
        std::string p = tempFile(c.name + ".ttc", c.bytes);
        // Starting from a non-null value lets the check below prove that a failed read sets the
        // pointer to null.
        TTCFontPtr t = reinterpret_cast<TTCFontPtr>(1);
        velmotest::LibMessages libOut1;
        int16_t st = TTCRead(&t, p.c_str());
        std::string out = libOut1.take();
        EXPECT_EQ(st, c.status) << c.name;
        EXPECT_EQ(t, nullptr) << c.name;
        EXPECT_EQ(out, c.message) << c.name;
    }
    TTCFontPtr t = nullptr;
    EXPECT_EQ(TTCRead(&t, tempFile("none.ttc").c_str()), TT_OPEN_ERR);
    EXPECT_EQ(t, nullptr);
}

TEST(Ttc, WriteErrors)
{
    EXPECT_EQ(TTCWrite(nullptr, tempFile("x.ttc").c_str()), TT_WRITE_ERR);
    // A font without head: nothing is written, an old file stays.
    std::string p = tempFile("keep.ttc", "old");
    TTCFontPtr t = collectionOf({fontOf(basic(1)), fontOf({{"hhea", hheaTable()}, {"maxp", maxpTable()}})});
    EXPECT_EQ(TTCWrite(t, p.c_str()), TT_SYNTAX_ERR);
    EXPECT_EQ(readFile(p), "old");
    // Both the fonts and the path are bad here; the syntax error shows that the fonts are checked
    // first.
    EXPECT_EQ(TTCWrite(t, (p + ".d/no/such").c_str()), TT_SYNTAX_ERR);
    release(&t);
    TTCFontPtr u = collectionOf({fontOf(basic(1))});
    EXPECT_EQ(TTCWrite(u, (p + ".d/no/such").c_str()), TT_WRITE_ERR);
    EXPECT_EQ(readFile(p), "old");
    release(&u);
    TTCDispos(&u); // null is accepted
}

// The installed CJK collection: read once, unshared, shared again, written.
TEST(Ttc, NotoSansCJKRoundTrip)
{
    std::string path = fontPath("NotoSansCJK-Regular.ttc");
    ASSERT_FALSE(path.empty());
    std::string orig = readFile(path);
    uint32_t version;
    std::vector<RawFont> want;
    ASSERT_TRUE(parseCollection(orig, &version, &want));
    ASSERT_EQ(want.size(), 10u);

    TTCFontPtr t = nullptr;
    ASSERT_EQ(TTCRead(&t, path.c_str()), 0);
    ASSERT_EQ(t->ttcheader->DirCount, 10u);
    for (int f = 1; f < 10; ++f)
        EXPECT_EQ(entry(t->ttcheader->sfntdata[f], "CFF ")->ExtTable,
                  entry(t->ttcheader->sfntdata[0], "CFF ")->ExtTable);
    EXPECT_GT(sharedEntries(t), 0);
    // The largest 16-bit count, which would come out negative if it were read as signed.
    EXPECT_EQ(t->ttcheader->sfntdata[3]->globals->numGlyphs, 65535);

    ASSERT_EQ(TTCUnShare(t), 0);
    EXPECT_EQ(sharedEntries(t), 0);
    for (int f = 0; f < 10; ++f) {
        SfntDataPtr s = t->ttcheader->sfntdata[f];
        ASSERT_EQ(s->SDHead->numTables, want[f].tables.size());
        for (uint32_t i = 0; i < s->SDHead->numTables; ++i) {
            // The same index is used on both sides, so this also checks that the reader keeps the
            // directory order of the file.
            const SfntDirEntry &e = s->SDHead->SDEntries[i];
            ASSERT_EQ(e.length, want[f].tables[i].length);
            EXPECT_EQ(memcmp(e.ExtTable, want[f].tables[i].bytes.data(), e.length), 0);
        }
    }

    ASSERT_EQ(TTCShare(t), 0);
    for (int f = 1; f < 10; ++f)
        EXPECT_EQ(entry(t->ttcheader->sfntdata[f], "CFF ")->ExtTable,
                  entry(t->ttcheader->sfntdata[0], "CFF ")->ExtTable);
    EXPECT_EQ(entry(t->ttcheader->sfntdata[5], "GSUB")->ExtTable, entry(t->ttcheader->sfntdata[0], "GSUB")->ExtTable);

    std::string out = tempFile("noto.ttc");
    ASSERT_EQ(TTCWrite(t, out.c_str()), 0);
    release(&t);
    std::string written = readFile(out);
    // Storing identical tables once must not make the file larger than the collection it came
    // from.
    EXPECT_LE(written.size(), orig.size());
    std::vector<RawFont> got;
    ASSERT_TRUE(parseCollection(written, &version, &got));
    ASSERT_EQ(got.size(), 10u);
    for (int f = 0; f < 10; ++f) {
        SCOPED_TRACE(f);
        expectSameTables(want[f], got[f]);
        EXPECT_EQ(got[f].find("CFF ")->offset, got[0].find("CFF ")->offset);
    }
    // The sanitizer takes the font index as its last argument. The first and last font stand for
    // the ten, and its cleaned output is discarded.
    for (int f : {0, 9})
        EXPECT_EQ(runCommand("ots-sanitize '" + out + "' /dev/null " + std::to_string(f) + " >/dev/null 2>&1"), 0)
            << f;
}

} // namespace test_ttc
} // namespace
