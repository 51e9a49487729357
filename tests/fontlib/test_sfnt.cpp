#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "bebytes.h"
#include "fuzzseed.h"
#include "libmessages.h"
#include "sfnt.h"
#include "sfntbytes.h"
#include "statustable.h"
#include "testfonts.h"
#include "ttmessage.h"
#include "ttutil.h"
#include "zynmalloc.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_sfnt {

using namespace velmotest;

namespace {

uint8_t *buffer(const std::string &bytes) { return tableBuffer(bytes); }

void add(SfntDataPtr f, const std::string &tag, const std::string &bytes)
{
    SfntDirEntry e = {};
    e.tag = tagOf(tag);
    e.length = (uint32_t)bytes.size();
    e.ExtTable = buffer(bytes);
    ASSERT_EQ(SfntAddTable(f, &e), 0);
}

SfntDataPtr newFont()
{
    SfntDataPtr f = static_cast<SfntDataPtr>(zynmalloc(sizeof(SfntData)));
    f->SDHead = static_cast<SfntDirHeaderPtr>(zynmalloc(sizeof(SfntDirHeader)));
    f->SDHead->version = 0x00010000;
    f->globals = static_cast<SfntGlobValPtr>(zynmalloc(sizeof(SfntGlobVal)));
    return f;
}

// A font with head, hhea, maxp and n - 3 more tables.
SfntDataPtr fontWith(int n)
{
    SfntDataPtr f = newFont();
    add(f, "head", headTable());
    add(f, "hhea", hheaTable());
    add(f, "maxp", maxpTable());
    for (int i = 3; i < n; ++i)
        add(f, std::string("t") + (char)('a' + i / 10) + (char)('a' + i % 10) + "x", std::string(3, (char)i));
    return f;
}

std::vector<std::string> tagsOf(SfntDataPtr f)
{
    std::vector<std::string> v;
    for (uint32_t i = 0; f->SDHead->SDEntries && i < f->SDHead->numTables; ++i)
        v.push_back(tagText(f->SDHead->SDEntries[i].tag));
    return v;
}

std::string writeTemp(const std::string &name, const std::string &bytes)
{
    static std::string dir = tempDir();
    std::string p = dir + "/" + name;
    writeFile(p, bytes);
    return p;
}

std::string outPath(const std::string &name)
{
    static std::string dir = tempDir();
    return dir + "/" + name;
}

bool exists(const std::string &p)
{
    struct stat st;
    return stat(p.c_str(), &st) == 0;
}

} // namespace

TEST(Sfnt, SearchFields)
{
    struct {
        uint16_t n, range, sel, shift;
    } cases[] = {{1, 16, 0, 0}, {3, 32, 1, 16}, {16, 256, 4, 0}, {17, 256, 4, 16}};
    for (auto c : cases) {
        SfntDirHeader h = {};
        h.numTables = c.n;
        SfntSearchFields(&h);
        EXPECT_EQ(h.searchRange, c.range) << c.n;
        EXPECT_EQ(h.entrySelector, c.sel) << c.n;
        EXPECT_EQ(h.rangeShift, c.shift) << c.n;
        if (c.n < 3)
            continue;
        // The same fields in a written file.
        SfntDataPtr f = fontWith(c.n);
        std::string p = outPath("search.ttf");
        ASSERT_EQ(SfntWrite(f, p.c_str()), 0);
        RawFont raw;
        ASSERT_TRUE(parseFont(readFile(p), 0, &raw));
        EXPECT_EQ(raw.numTables, c.n);
        EXPECT_EQ(raw.searchRange, c.range);
        EXPECT_EQ(raw.entrySelector, c.sel);
        EXPECT_EQ(raw.rangeShift, c.shift);
        SfntDispos(&f);
        EXPECT_EQ(f, nullptr);
    }
}

TEST(Sfnt, PaddingChecksumsAndAdjustment)
{
    SfntDataPtr f = newFont();
    add(f, "head", headTable());
    add(f, "hhea", hheaTable());
    add(f, "maxp", maxpTable());
    add(f, "abcd", std::string("\x01\x02\x03\x04\x05", 5));
    f->globals->modified = 3000000000u;
    f->globals->numberOfHMetrics = 77;
    f->globals->numGlyphs = 99;
    std::string p = outPath("pad.ttf");
    ASSERT_EQ(SfntWrite(f, p.c_str()), 0);
    std::string file = readFile(p);
    RawFont raw;
    ASSERT_TRUE(parseFont(file, 0, &raw));
    // Tag order, as added: abcd head hhea maxp.
    ASSERT_EQ(raw.tables.size(), 4u);
    const RawTable &a = raw.tables[0];
    EXPECT_EQ(tagText(a.tag), "abcd");
    EXPECT_EQ(a.length, 5u);
    EXPECT_EQ(a.offset, 12u + 16 * 4);
    EXPECT_EQ(raw.tables[1].offset, a.offset + 8);
    EXPECT_EQ(file.substr(a.offset + 5, 3), std::string(3, '\0'));
    EXPECT_EQ(a.checkSum, 0x01020304u + 0x05000000u);
    EXPECT_EQ(CalcTableChecksum(f->SDHead->SDEntries[0].ExtTable, 5), a.checkSum);
    EXPECT_EQ(CalcTableChecksum(f->SDHead->SDEntries[0].ExtTable, 0), 0u);
    // The whole file sums to the magic number.
    EXPECT_EQ(checksum(file), 0xB1B0AFBAu);
    // head's directory checksum is the one with a zero adjustment.
    const RawTable *head = raw.find("head");
    std::string h0 = head->bytes;
    put32(h0, 8, 0);
    EXPECT_EQ(head->checkSum, checksum(h0));
    // Globals went into their tables; the modified time as 64 bits.
    EXPECT_EQ(head->bytes.substr(28, 8), std::string("\x00\x00\x00\x00\xB2\xD0\x5E\x00", 8));
    EXPECT_EQ(be16(raw.find("hhea")->bytes, 34), 77);
    EXPECT_EQ(be16(raw.find("maxp")->bytes, 4), 99);
    // Reading gives the globals back.
    SfntDataPtr g = nullptr;
    ASSERT_EQ(SfntRead(&g, p.c_str()), 0);
    EXPECT_EQ(g->globals->modified, 3000000000u);
    EXPECT_EQ(g->globals->numberOfHMetrics, 77);
    EXPECT_EQ(g->globals->numGlyphs, 99);
    EXPECT_EQ(g->file, nullptr);
    EXPECT_STREQ(g->fname, p.c_str());
    SfntDispos(&g);
    SfntDispos(&f);
}

TEST(Sfnt, WritingNeedsHeadHheaMaxp)
{
    for (const char *missing : {"head", "hhea", "maxp"}) {
        SfntDataPtr f = fontWith(4);
        SfntRemoveTable(f, tagOf(missing));
        std::string p = outPath(std::string("no-") + missing + ".ttf");
        EXPECT_EQ(SfntWrite(f, p.c_str()), TT_SYNTAX_ERR) << missing;
        EXPECT_FALSE(exists(p));
        SfntDispos(&f);
    }
    EXPECT_EQ(SfntWrite(nullptr, outPath("x.ttf").c_str()), TT_WRITE_ERR);
    SfntDataPtr empty = newFont();
    EXPECT_EQ(SfntWrite(empty, outPath("x.ttf").c_str()), TT_WRITE_ERR);
    SfntDispos(&empty);
}

TEST(Sfnt, ReadingWithoutHeadHheaMaxp)
{
    struct Case {
        std::vector<std::pair<std::string, std::string>> tables;
        int16_t status;
        uint32_t modified;
        uint16_t hmetrics, glyphs;
    } cases[] = {
        {{{"hhea", hheaTable(5)}, {"maxp", maxpTable(6)}}, TT_NO_HEAD_ERR, 0, 0, 0},
        {{{"head", headTable(7)}, {"maxp", maxpTable(6)}}, TT_NO_HHEA_ERR, 7, 0, 0},
        {{{"head", headTable(7)}, {"hhea", hheaTable(5)}}, TT_NO_MAXP_ERR, 7, 5, 0},
        {{}, TT_NO_HEAD_ERR, 0, 0, 0},
        {{{"head", headTable(7)}, {"hhea", hheaTable(5)}, {"maxp", maxpTable(6)}}, 0, 7, 5, 6},
    };
    int k = 0;
    for (const Case &c : cases) {
        std::string p = writeTemp("missing" + std::to_string(k++) + ".ttf", makeFont(c.tables));
        SfntDataPtr f = nullptr;
        ASSERT_EQ(SfntRead(&f, p.c_str()), c.status);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->SDHead->numTables, c.tables.size());
        EXPECT_EQ(f->globals->modified, c.modified);
        EXPECT_EQ(f->globals->numberOfHMetrics, c.hmetrics);
        EXPECT_EQ(f->globals->numGlyphs, c.glyphs);
        if (c.tables.empty()) {
            EXPECT_EQ(f->SDHead->SDEntries, nullptr);
        }
        SfntDispos(&f);
    }
}

TEST(Sfnt, DirectoryOrder)
{
    // A file not in tag order is read into tag order and written so.
    std::string p = writeTemp("unsorted.ttf", makeFont({{"maxp", maxpTable(3)},
                                                        {"head", headTable()},
                                                        {"hhea", hheaTable()},
                                                        {"zzzz", "z"},
                                                        {"aaaa", "a"}}));
    SfntDataPtr f = nullptr;
    EXPECT_EQ(SfntRead(&f, p.c_str()), 0);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(tagsOf(f), (std::vector<std::string>{"aaaa", "head", "hhea", "maxp", "zzzz"}));
    EXPECT_EQ(f->globals->numGlyphs, 3);
    SfntDirEntryPtr e = nullptr;
    EXPECT_EQ(SfntGetTabPtr(f, tagOf("maxp"), &e), 1);
    ASSERT_EQ(SfntGetTabPtr(f, tagOf("aaaa"), &e), 1);
    EXPECT_EQ(e->length, 1u);
    EXPECT_EQ(e->ExtTable[0], 'a');
    EXPECT_EQ(SfntGetTabPtr(f, tagOf("abcd"), &e), 0);
    EXPECT_EQ(e, f->SDHead->SDEntries + 1); // insertion place: after aaaa
    std::string w = outPath("sorted.ttf");
    ASSERT_EQ(SfntWrite(f, w.c_str()), 0);
    SfntDispos(&f);
    RawFont rw;
    ASSERT_TRUE(parseFont(readFile(w), 0, &rw));
    std::vector<std::string> written;
    for (const RawTable &t : rw.tables)
        written.push_back(tagText(t.tag));
    EXPECT_EQ(written, (std::vector<std::string>{"aaaa", "head", "hhea", "maxp", "zzzz"}));

    // Tag-order insertion.
    SfntDataPtr g = newFont();
    add(g, "name", "n");
    add(g, "OS/2", "o");
    add(g, "cmap", "c");
    EXPECT_EQ(tagsOf(g), (std::vector<std::string>{"OS/2", "cmap", "name"}));
    EXPECT_EQ(SfntGetTabPtr(g, tagOf("zzzz"), &e), 0);
    EXPECT_EQ(e, g->SDHead->SDEntries + 3);
    // A duplicate tag is refused and the buffer stays with the caller.
    SfntDirEntry dup = {};
    dup.tag = tagOf("cmap");
    dup.length = 1;
    dup.ExtTable = buffer("d");
    EXPECT_EQ(SfntAddTable(g, &dup), TT_TAB_EXIST);
    EXPECT_EQ(g->SDHead->numTables, 3);
    free(dup.ExtTable);
    // Removing.
    SfntRemoveTable(g, tagOf("xxxx"));
    EXPECT_EQ(g->SDHead->numTables, 3);
    SfntDirEntryPtr c = nullptr;
    ASSERT_TRUE(SfntGetTabPtr(g, tagOf("cmap"), &c));
    uint8_t *kept = c->ExtTable;
    SfntRemoveTableNoFreeExtTable(g, tagOf("cmap"));
    free(kept);
    SfntRemoveTable(g, tagOf("name"));
    EXPECT_EQ(tagsOf(g), (std::vector<std::string>{"OS/2"}));
    SfntRemoveTable(g, tagOf("OS/2"));
    EXPECT_EQ(g->SDHead->numTables, 0);
    EXPECT_EQ(g->SDHead->SDEntries, nullptr);
    add(g, "post", "p");
    EXPECT_EQ(tagsOf(g), (std::vector<std::string>{"post"}));
    SfntDispos(&g);
    SfntDispos(&g); // null is accepted
}

TEST(Sfnt, SmallTools)
{
    uint32_t cases[][2] = {{0, 0}, {1, 4}, {2, 4}, {3, 4}, {4, 4}, {5, 8}};
    for (auto &c : cases) {
        uint32_t v = c[0];
        LongAlign(&v);
        EXPECT_EQ(v, c[1]);
    }
    uint8_t *p = HugeAlloc(16);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(memcmp(p, "\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0", 16), 0);
    free(p);
    EXPECT_EQ(HugeAlloc(-1), nullptr);
    SfntDataPtr f = newFont();
    add(f, "abcd", "12345");
    testing::internal::CaptureStdout();
    DumpExtAdresses("here", f);
    DumpExtAdresses("none", nullptr);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out.rfind("text here Table #0 AdressExt ", 0), 0u) << out;
    EXPECT_NE(out.find(" len 5\n"), std::string::npos);
    SfntDispos(&f);
}

// A directory entry on another table's bytes: its bytes do not sum to its
// checksum and they overlap the other table's (at its offset, inside it or
// around its start: an offset moved by a changed byte). An entry whose
// bytes sum to its own checksum, or that lies beside the other, is sound;
// so is one of checksum 0 (changed in memory: the bytes a table node put
// in, longer than the table the file held there).
TEST(Sfnt, EntryOnAnotherTablesBytes)
{
    const std::string os2(96, '\x11'), own(40, '\x25');
    struct Case {
        const char *what;
        uint32_t offset, length;
        bool ownSum; // the entry's checksum is its bytes' (else the one of its own bytes)
        bool other;
        bool changed = false; // checksum 0
    } cases[] = {
        {"inside the other", 140, 40, false, true},
        {"at the other's offset", 100, 40, false, true},
        {"around the other's start", 80, 40, false, true},
        {"beside the other", 196, 40, false, false},
        {"inside, its own checksum", 140, 40, true, false},
        {"around the other's start, changed", 80, 40, false, false, true},
    };
    for (const Case &c : cases) {
        SfntDirHeader head = {};
        SfntDirEntry e[2] = {};
        e[0].tag = tagOf("GSUB");
        e[0].offset = c.offset;
        e[0].length = c.length;
        // The bytes at the entry's offset: what it reads.
        std::string bytes(c.length, '\0');
        for (uint32_t i = 0; i < c.length; ++i) {
            const uint32_t at = c.offset + i;
            bytes[i] = at >= 100 && at < 196 ? os2[at - 100] : '\x33';
        }
        HeapBytes b(bytes);
        e[0].ExtTable = b.p;
        e[0].checkSum = CalcTableChecksum(c.ownSum ? b.p : reinterpret_cast<const uint8_t *>(own.data()),
                                          c.ownSum ? c.length : uint32_t(own.size()));
        if (c.changed)
            e[0].checkSum = 0;
        e[1].tag = tagOf("OS/2");
        e[1].offset = 100;
        e[1].length = uint32_t(os2.size());
        e[1].checkSum = CalcTableChecksum(reinterpret_cast<const uint8_t *>(os2.data()), uint32_t(os2.size()));
        head.numTables = 2;
        head.SDEntries = e;
        EXPECT_EQ(SfntEntryOfOthersBytes(&head, &e[0]) == &e[1], c.other) << c.what;
        EXPECT_EQ(SfntEntryOfOthersBytes(&head, &e[0]) != nullptr, c.other) << c.what;
    }
}

// Every status of the codec has its own words, warnings count as success,
// and a code it does not know says so.
TEST(Sfnt, StatusTexts)
{
    expectStatusTable(TT_STATUS_TABLE, ttStatusText, "unknown status");
    for (const UtilStatusEntry &e : TT_STATUS_TABLE)
        EXPECT_EQ(TTFailed(int16_t(e.code)), e.code > 0 && e.code < TT_WARNING) << e.name;
    EXPECT_STREQ(ttStatusText(TT_SYNTAX_ERR), "bad table data");
    EXPECT_STREQ(ttStatusText(7024), "unknown status");
    EXPECT_STREQ(ttStatusText(1), "unknown status");
}

TEST(Sfnt, BadFilesGiveErrors)
{
    std::string good = makeFont({{"head", headTable()}, {"hhea", hheaTable()}, {"maxp", maxpTable()}});
    std::string pastEnd = good;
    put32(pastEnd, 12 + 16 * 2 + 8, (uint32_t)good.size() + 100); // maxp offset
    std::string huge = good;
    put32(huge, 12 + 16 * 1 + 12, 0xFFFFFFFFu); // hhea length
    std::string overlong = good;
    put32(overlong, 12 + 16 * 2 + 12, 9); // maxp runs past the end of the file
    std::string manyTables = good;
    put16(manyTables, 4, 0xFFFF);
    std::string shortHead = makeFont({{"head", std::string(20, '\0')}, {"hhea", hheaTable()}, {"maxp", maxpTable()}});
    // 200 directory entries all naming the same 64 KB range: 12.8 MB to read
    // from a file of 67 KB.
    std::string repeated(12 + 16 * 200 + 65536, '\0');
    put32(repeated, 0, 0x00010000u);
    put16(repeated, 4, 200);
    for (int i = 0; i < 200; i++) {
        put32(repeated, 12 + 16 * i, 0x74303030u + (uint32_t)i); // tags differ
        put32(repeated, 12 + 16 * i + 8, 12 + 16 * 200);
        put32(repeated, 12 + 16 * i + 12, 65536);
    }
    struct Case {
        std::string name, bytes;
        int16_t status;
    } cases[] = {
        {"past-end", pastEnd, TT_READ_ERR},     {"huge", huge, TT_READ_ERR},
        {"overlong", overlong, TT_READ_ERR},    {"eleven", good.substr(0, 11), TT_READ_ERR},
        {"many", manyTables, TT_READ_ERR},      {"cut-directory", good.substr(0, 40), TT_READ_ERR},
        {"short-head", shortHead, TT_SYNTAX_ERR}, {"empty", "", TT_READ_ERR},
        {"repeated-range", repeated, TT_READ_ERR},
    };
    for (const Case &c : cases) {
        velmotest::fuzzSeed("sfnt", "bad_" + c.name, c.bytes);
        std::string p = writeTemp(c.name + ".ttf", c.bytes);
        SfntDataPtr f = reinterpret_cast<SfntDataPtr>(1);
        EXPECT_EQ(SfntRead(&f, p.c_str()), c.status) << c.name;
        EXPECT_EQ(f, nullptr) << c.name;
    }
    SfntDataPtr f = nullptr;
    EXPECT_EQ(SfntRead(&f, outPath("does-not-exist.ttf").c_str()), TT_OPEN_ERR);
    EXPECT_EQ(f, nullptr);
}

TEST(Sfnt, FailedWriteKeepsTheOldFile)
{
    std::string dir = tempDir();
    std::string target = dir + "/old.ttf";
    writeFile(target, "old contents");
    chmod(target.c_str(), 0640);
    SfntDataPtr f = fontWith(3);
    add(f, "blob", std::string(100000, 'x'));
    // Writes beyond 4096 bytes fail.
    struct rlimit old;
    getrlimit(RLIMIT_FSIZE, &old);
    struct rlimit lim = old;
    lim.rlim_cur = 4096;
    void (*prev)(int) = signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &lim);
    int16_t st = SfntWrite(f, target.c_str());
    setrlimit(RLIMIT_FSIZE, &old);
    signal(SIGXFSZ, prev);
    EXPECT_EQ(st, TT_WRITE_ERR);
    EXPECT_EQ(readFile(target), "old contents");
    // No temporary file is left behind.
    DIR *d = opendir(dir.c_str());
    int files = 0;
    while (struct dirent *de = readdir(d))
        if (de->d_name[0] != '.' || strlen(de->d_name) > 2)
            ++files;
    closedir(d);
    EXPECT_EQ(files, 1);
    // A successful write replaces the file and keeps its permissions.
    ASSERT_EQ(SfntWrite(f, target.c_str()), 0);
    struct stat sb;
    ASSERT_EQ(stat(target.c_str(), &sb), 0);
    EXPECT_EQ(sb.st_mode & 0777, 0640u);
    EXPECT_EQ(checksum(readFile(target)), 0xB1B0AFBAu);
    // A folder that does not exist.
    EXPECT_EQ(SfntWrite(f, (dir + "/no/such/dir.ttf").c_str()), TT_WRITE_ERR);
    // Saving through a symbolic link keeps the link and replaces the file it names.
    std::string link = dir + "/link.ttf";
    ASSERT_EQ(symlink(target.c_str(), link.c_str()), 0);
    writeFile(target, "old again");
    ASSERT_EQ(SfntWrite(f, link.c_str()), 0);
    struct stat lb;
    ASSERT_EQ(lstat(link.c_str(), &lb), 0);
    EXPECT_TRUE(S_ISLNK(lb.st_mode));
    EXPECT_EQ(checksum(readFile(target)), 0xB1B0AFBAu);
    SfntDispos(&f);
}

namespace {

std::vector<std::string> fontsIn(const std::string &dir, const std::string &ext)
{
    std::vector<std::string> v;
    if (DIR *d = opendir(dir.c_str())) {
        while (struct dirent *de = readdir(d)) {
            std::string n = de->d_name;
            if (n.size() > ext.size() && n.compare(n.size() - ext.size(), ext.size(), ext) == 0)
                v.push_back(dir + "/" + n);
        }
        closedir(d);
    }
    return v;
}

} // namespace

// Every installed DejaVu and FreeFont font comes back with identical tables.
TEST(Sfnt, RealFontsRoundTrip)
{
    std::vector<std::string> fonts = fontsIn("/usr/share/fonts/truetype/dejavu", ".ttf");
    std::vector<std::string> otf = fontsIn("/usr/share/fonts/opentype/freefont", ".otf");
    fonts.insert(fonts.end(), otf.begin(), otf.end());
    ASSERT_GE(fonts.size(), 12u);
    ASSERT_FALSE(fontPath("DejaVuSans.ttf").empty());
    ASSERT_FALSE(fontPath("FreeSerif.otf").empty());
    std::string out = outPath("roundtrip.otf");
    for (const std::string &path : fonts) {
        SCOPED_TRACE(path);
        SfntDataPtr f = nullptr;
        ASSERT_EQ(SfntRead(&f, path.c_str()), 0);
        ASSERT_EQ(SfntWrite(f, out.c_str()), 0);
        SfntDispos(&f);
        std::string a = readFile(path), b = readFile(out);
        RawFont ra, rb;
        ASSERT_TRUE(parseFont(a, 0, &ra));
        ASSERT_TRUE(parseFont(b, 0, &rb));
        EXPECT_EQ(ra.version, rb.version);
        ASSERT_EQ(ra.tables.size(), rb.tables.size());
        for (size_t i = 0; i < ra.tables.size(); ++i) {
            RawTable ta = ra.tables[i], tb = rb.tables[i];
            EXPECT_EQ(ta.tag, tb.tag);
            if (ta.tag == tagOf("head")) {
                put32(ta.bytes, 8, 0);
                put32(tb.bytes, 8, 0);
            } else {
                EXPECT_EQ(ta.checkSum, tb.checkSum) << tagText(ta.tag);
            }
            EXPECT_TRUE(ta.bytes == tb.bytes) << tagText(ta.tag);
        }
        EXPECT_EQ(checksum(b), 0xB1B0AFBAu);
        EXPECT_EQ(runCommand("ots-sanitize '" + out + "' >/dev/null 2>&1"), 0);
    }
}

// Real fonts and a collection whose directory records are in reverse tag
// order (as fontTools, FreeType and ots-sanitize accept) read as the
// originals: every table found, written back in tag order. Before the reader
// sorted the entries, the lookup stopped at the first greater tag and these
// gave 7010 (no head).
TEST(Sfnt, UnsortedDirectoriesOfRealFonts)
{
    const std::string tool = std::string(VELMO_TEST_TOOLS) + "/reverse_directory.py";
    for (const char *name : {"DejaVuSans.ttf", "FreeSerif.otf"}) {
        SCOPED_TRACE(name);
        std::string orig = fontPath(name), rev = outPath(std::string("reversed-") + name);
        ASSERT_EQ(runCommand(velmotest::fontToolsPython() + " '" + tool + "' '" + orig + "' '" + rev + "'"), 0);
        RawFont rr;
        ASSERT_TRUE(parseFont(readFile(rev), 0, &rr));
        ASSERT_GT(rr.tables.size(), 2u);
        ASSERT_GT(rr.tables[0].tag, rr.tables[1].tag);
        SfntDataPtr a = nullptr, b = nullptr;
        ASSERT_EQ(SfntRead(&a, orig.c_str()), 0);
        ASSERT_EQ(SfntRead(&b, rev.c_str()), 0);
        EXPECT_EQ(tagsOf(a), tagsOf(b));
        for (uint32_t i = 0; i < a->SDHead->numTables; ++i) {
            const SfntDirEntry &ea = a->SDHead->SDEntries[i], &eb = b->SDHead->SDEntries[i];
            ASSERT_EQ(ea.length, eb.length);
            EXPECT_EQ(memcmp(ea.ExtTable, eb.ExtTable, ea.length), 0) << tagText(ea.tag);
        }
        EXPECT_EQ(a->globals->numGlyphs, b->globals->numGlyphs);
        std::string wa = outPath("from-sorted.otf"), wb = outPath("from-reversed.otf");
        ASSERT_EQ(SfntWrite(a, wa.c_str()), 0);
        ASSERT_EQ(SfntWrite(b, wb.c_str()), 0);
        SfntDispos(&a);
        SfntDispos(&b);
        std::string ba = readFile(wa), bb = readFile(wb);
        RawFont ra, rb;
        ASSERT_TRUE(parseFont(ba, 0, &ra));
        ASSERT_TRUE(parseFont(bb, 0, &rb));
        ASSERT_EQ(ra.tables.size(), rb.tables.size());
        for (size_t i = 0; i < ra.tables.size(); ++i) {
            EXPECT_EQ(ra.tables[i].tag, rb.tables[i].tag);
            EXPECT_EQ(ra.tables[i].offset, rb.tables[i].offset);
            if (i > 0) {
                EXPECT_LT(ra.tables[i - 1].tag, ra.tables[i].tag);
            }
        }
        EXPECT_EQ(runCommand("ots-sanitize '" + wb + "' >/dev/null 2>&1"), 0);
    }
    // A collection with every font's directory reversed.
    std::string ttc = fontPath("NotoSansCJK-Regular.ttc"), rev = outPath("reversed.ttc");
    ASSERT_EQ(runCommand(velmotest::fontToolsPython() + " '" + tool + "' '" + ttc + "' '" + rev + "'"), 0);
    TTCFontPtr t = nullptr;
    ASSERT_EQ(TTCRead(&t, rev.c_str()), 0);
    ASSERT_GE(t->ttcheader->DirCount, 2u);
    for (uint32_t f = 0; f < t->ttcheader->DirCount; ++f) {
        std::vector<std::string> tags = tagsOf(t->ttcheader->sfntdata[f]);
        EXPECT_TRUE(std::is_sorted(tags.begin(), tags.end(), [](const std::string &x, const std::string &y) {
            return tagOf(x) < tagOf(y);
        }));
        EXPECT_GT(t->ttcheader->sfntdata[f]->globals->numGlyphs, 1000);
    }
    TTCDisposShared(t);
    TTCDispos(&t);
}

// Damaged copies of a real font (directory bytes overwritten at random) are
// read with a status and without any read outside the file.
TEST(Sfnt, DamagedDirectories)
{
    std::string orig = readFile(fontPath("DejaVuSansMono.ttf"));
    ASSERT_GT(orig.size(), 1000u);
    RawFont raw;
    ASSERT_TRUE(parseFont(orig, 0, &raw));
    size_t dirEnd = 12 + 16 * raw.numTables;
    unsigned seed = 7;
    std::string p = outPath("damaged.ttf");
    int failures = 0;
    for (int round = 0; round < 200; ++round) {
        std::string b = orig.substr(0, round % 3 ? orig.size() : orig.size() / 2);
        for (int k = 0; k < 4; ++k) {
            seed = seed * 1103515245u + 12345u;
            size_t pos = (seed >> 8) % dirEnd;
            b[pos] = (char)(seed >> 24);
        }
        writeFile(p, b);
        SfntDataPtr f = nullptr;
        int16_t st = SfntRead(&f, p.c_str());
        if (TTFailed(st) && st != TT_NO_HEAD_ERR && st != TT_NO_HHEA_ERR && st != TT_NO_MAXP_ERR) {
            EXPECT_EQ(f, nullptr);
            ++failures;
        }
        SfntDispos(&f);
    }
    EXPECT_GT(failures, 20);
}

namespace {

// The bytes of table tag in a written font file (its directory read by hand:
// the reader refuses such a font).
std::string fileTable(const std::string &file, const char *tag)
{
    auto u32 = [&](size_t at) {
        return (uint32_t)(uint8_t)file[at] << 24 | (uint32_t)(uint8_t)file[at + 1] << 16 |
               (uint32_t)(uint8_t)file[at + 2] << 8 | (uint8_t)file[at + 3];
    };
    const unsigned n = (uint8_t)file[4] << 8 | (uint8_t)file[5];
    for (unsigned i = 0; i < n; ++i)
        if (u32(12 + 16 * i) == tagOf(tag))
            return file.substr(u32(12 + 16 * i + 8), u32(12 + 16 * i + 12));
    return "missing";
}

} // namespace

// A 'head' or 'hhea' shorter than 36 bytes, or a 'maxp' shorter than 6 (a
// damaged table): the font is written, the damaged table as it was with a
// note naming it and its length, the globals stored where they fit (a
// damaged 'head' takes no checksum adjustment either).
TEST(Sfnt, ShortGlobalTablesAreWrittenAsRead)
{
    struct Case {
        const char *tag;
        size_t length;
        bool adjusted;
    } cases[] = {{"hhea", 20, true}, {"maxp", 4, true}, {"head", 20, false}, {"head", 8, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.tag) + " " + std::to_string(c.length));
        SfntDataPtr f = fontWith(4);
        SfntRemoveTable(f, tagOf(c.tag));
        std::string damaged(c.length, '\0');
        for (size_t i = 0; i < c.length; ++i) damaged[i] = (char)(0x41 + i);
        add(f, c.tag, damaged);
        f->globals->numberOfHMetrics = 0x1234;
        f->globals->numGlyphs = 0x0567;
        const std::string p = outPath(std::string("short-") + c.tag + std::to_string(c.length) + ".ttf");
        LibMessages log;
        ASSERT_EQ(SfntWrite(f, p.c_str()), 0);
        const std::string note = log.take();
        EXPECT_NE(note.find("'" + std::string(c.tag) + "' table is " + std::to_string(c.length) + " bytes long"),
                  std::string::npos)
            << note;
        const std::string file = readFile(p);
        const std::string got = fileTable(file, c.tag);
        EXPECT_EQ(got, damaged);
        // The other tables take their globals.
        if (std::string(c.tag) != "hhea") {
            EXPECT_EQ(fileTable(file, "hhea").substr(34, 2), "\x12\x34");
        }
        if (std::string(c.tag) != "maxp") {
            EXPECT_EQ(fileTable(file, "maxp").substr(4, 2), "\x05\x67");
        }
        // Checksum adjustment: the whole file sums to 0xB1B0AFBA.
        std::string padded = file + std::string((4 - file.size() % 4) % 4, '\0');
        uint32_t sum = 0;
        for (size_t i = 0; i < padded.size(); i += 4)
            sum += (uint32_t)(uint8_t)padded[i] << 24 | (uint32_t)(uint8_t)padded[i + 1] << 16 |
                   (uint32_t)(uint8_t)padded[i + 2] << 8 | (uint8_t)padded[i + 3];
        if (c.adjusted) {
            EXPECT_EQ(sum, 0xB1B0AFBAu);
        }
        SfntDispos(&f);
    }
}

} // namespace test_sfnt
} // namespace
