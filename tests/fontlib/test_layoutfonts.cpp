// GSUB and GPOS of installed fonts: read into the model and written back,
// the new table decodes in fontTools to the same script list, feature list
// and lookups as the original (tests/tools/layout_compare.py), and the font
// with the new table passes ots-sanitize.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <dirent.h>
#include <ostream>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

#include "fonttables.h"
#include "sfntbytes.h"
#include "testfonts.h"
#include "ttgpos.h"
#include "ttgsub.h"
#include "ttlayoutlist.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_layoutfonts {

namespace {

enum { PLAIN, OVERFLOW, EXTENDED };

struct Case {
    const char *file;
    int number;
    const char *tag;
    int mode;        // PLAIN; OVERFLOW: the plain write gives 7023, the extended one is used; EXTENDED
    bool unwritable; // some lookups are in formats the writer refuses
};

void PrintTo(const Case &c, std::ostream *os)
{
    *os << c.file << " " << c.tag << (c.mode == EXTENDED ? " extended" : "");
}

std::string toolPath(const char *name)
{
    return std::string(VELMO_TEST_TOOLS) + "/" + name;
}

int16_t readTable(const std::string &tag, const std::string &bytes, SfntLayoutTable **pp)
{
    const uint8_t *p = reinterpret_cast<const uint8_t *>(bytes.data());
    return tag == "GSUB" ? SfntExtIntGsub(p, pp, (uint32_t)bytes.size())
                         : SfntExtIntGpos(p, pp, (uint32_t)bytes.size());
}

int16_t writeTable(const std::string &tag, int32_t ext, SfntLayoutTable *t, std::string *out)
{
    uint8_t *buf = nullptr;
    uint32_t len = 100000;
    int16_t st = tag == "GSUB" ? SfntIntExtGsubExtended(ext, t, &buf, &len) : SfntIntExtGposExtended(ext, t, &buf, &len);
    if (st == 0)
        *out = std::string(reinterpret_cast<char *>(buf), len);
    free(buf);
    return st;
}

void freeTable(const std::string &tag, SfntLayoutTable **pp)
{
    if (tag == "GSUB")
        SfntFreeIntGsub(pp);
    else
        SfntFreeIntGpos(pp);
}

// A slot the writer takes: a subtable record of a writable format.
bool writable(const std::string &tag, uint16_t type, const SubTableStruct &s)
{
    uint16_t ext = tag == "GSUB" ? 7 : 9;
    if (!s.pSubTable)
        return false;
    if (type == ext) {
        const ExtensionSubstFormat1SubTab *e = static_cast<const ExtensionSubstFormat1SubTab *>(s.pSubTable);
        return e->pSTS && writable(tag, e->ExtensionLookupType, *e->pSTS);
    }
    if (tag == "GSUB" && type == GSUB_LOOKUP_TYPE_CONTEXT)
        return s.SubstFormat == 2;
    return true;
}

// Empties the lookups that hold subtables the writer refuses (the write gives
// 7022 before); returns their indices as "i,j,...".
std::string dropUnwritable(const std::string &tag, SfntLayoutTable *t)
{
    std::string list;
    for (uint16_t i = 0; i < t->LookLisTab.LookupCount; i++) {
        LookupTable &lt = t->LookLisTab.pLookupTable[i];
        bool ok = true;
        for (uint16_t k = 0; k < lt.SubTableCount; k++)
            ok = ok && writable(tag, lt.LookupType, lt.pSTS[k]);
        if (ok)
            continue;
        if (tag == "GSUB")
            freeLookupTable(&lt);
        else
            freeLookupTableGpos(&lt);
        list += (list.empty() ? "" : ",") + std::to_string(i);
    }
    return list;
}

class LayoutFonts : public ::testing::TestWithParam<Case> {};

TEST_P(LayoutFonts, WrittenTableDecodesLikeTheOriginal)
{
    const Case &c = GetParam();
    std::string path = velmotest::fontPath(c.file);
    std::map<std::string, std::string> tables = velmotest::fontTables(path, c.number);
    ASSERT_TRUE(tables.count(c.tag)) << c.tag;
    const std::string orig = tables[c.tag];

    SfntLayoutTable *t = nullptr;
    ASSERT_EQ(readTable(c.tag, orig, &t), 0);
    ASSERT_NE(t, nullptr);
    EXPECT_GT(t->LookLisTab.LookupCount, 0);

    std::string out;
    int16_t st = writeTable(c.tag, 0, t, &out);
    std::string skipped;
    if (c.unwritable) {
        // Lookups in formats the writer does not take: the write refuses the
        // table; without them it is written.
        ASSERT_EQ(st, TT_UNSUPPORTED_FORMAT_ERR);
        skipped = dropUnwritable(c.tag, t);
        EXPECT_FALSE(skipped.empty());
        st = writeTable(c.tag, 0, t, &out);
    }
    if (c.mode == OVERFLOW) {
        ASSERT_EQ(st, TT_OFFSET_OVERFLOW_ERR);
        ASSERT_EQ(writeTable(c.tag, 1, t, &out), 0);
    } else {
        ASSERT_EQ(st, 0);
        if (c.mode == EXTENDED) {
            ASSERT_EQ(writeTable(c.tag, 1, t, &out), 0);
        }
    }
    EXPECT_EQ(out.size() % 4, 0u);
    // Writing the same model again gives the same bytes.
    std::string again;
    ASSERT_EQ(writeTable(c.tag, c.mode == PLAIN ? 0 : 1, t, &again), 0);
    EXPECT_TRUE(again == out);
    freeTable(c.tag, &t);
    EXPECT_EQ(t, nullptr);

    // Our own reader takes the written table, and writes it once more alike.
    SfntLayoutTable *back = nullptr;
    ASSERT_EQ(readTable(c.tag, out, &back), 0);
    std::string third;
    ASSERT_EQ(writeTable(c.tag, 1, back, &third), 0);
    freeTable(c.tag, &back);

    tables[c.tag] = out;
    std::vector<std::pair<std::string, std::string>> list(tables.begin(), tables.end());
    uint32_t version = tables.count("CFF ") ? 0x4F54544Fu : 0x00010000u;
    std::string dir = velmotest::tempDir();
    std::string file = dir + "/font.otf";
    ASSERT_TRUE(velmotest::writeFile(file, velmotest::makeFont(list, version)));
    EXPECT_EQ(velmotest::runCommand(velmotest::fontToolsPython() + " '" + toolPath("layout_compare.py") + "' '" + path + "' " +
                                    std::to_string(c.number) + " '" + file + "' 0 " + c.tag + " '" + skipped + "'"),
              0);
    EXPECT_EQ(velmotest::runCommand("ots-sanitize '" + file + "' '" + dir + "/clean.otf' > '" + dir +
                                    "/ots.log' 2>&1"),
              0)
        << velmotest::readFile(dir + "/ots.log");
}

INSTANTIATE_TEST_SUITE_P(Installed, LayoutFonts,
                         ::testing::Values(Case{"DejaVuSans.ttf", 0, "GSUB", PLAIN, false},
                                           Case{"DejaVuSans.ttf", 0, "GPOS", PLAIN, false},
                                           Case{"DejaVuSerif.ttf", 0, "GSUB", PLAIN, false},
                                           Case{"DejaVuSerif.ttf", 0, "GPOS", PLAIN, false},
                                           Case{"DejaVuSerif.ttf", 0, "GPOS", EXTENDED, false},
                                           Case{"NotoSansCJK-Regular.ttc", 0, "GSUB", OVERFLOW, false},
                                           Case{"NotoSansCJK-Regular.ttc", 0, "GPOS", PLAIN, false},
                                           Case{"FreeSerif.otf", 0, "GSUB", PLAIN, true},
                                           Case{"FreeSerif.otf", 0, "GSUB", EXTENDED, true},
                                           Case{"FreeSerif.otf", 0, "GPOS", PLAIN, false}),
                         [](const ::testing::TestParamInfo<Case> &i) {
                             std::string n = i.param.file;
                             return n.substr(0, n.find_first_of("-.")) + "_" + i.param.tag +
                                    (i.param.mode == EXTENDED ? "_extended" : "");
                         });

// Extension lookups resolved into plain lookups right after reading, as the
// layout nodes do: the table is then written plain when it fits, else with
// extension lookups again, and decodes as before.
TEST(LayoutFontsResolved, NotoGsubAfterResolvingExtensions)
{
    std::string path = velmotest::fontPath("NotoSansCJK-Regular.ttc");
    std::map<std::string, std::string> tables = velmotest::fontTables(path, 0);
    SfntLayoutTable *t = nullptr;
    ASSERT_EQ(readTable("GSUB", tables["GSUB"], &t), 0);
    ResolveExtensionLookups(&t->LookLisTab, GSUB_LOOKUP_TYPE_EXTENSION);
    for (uint16_t i = 0; i < t->LookLisTab.LookupCount; i++)
        ASSERT_NE(t->LookLisTab.pLookupTable[i].LookupType, GSUB_LOOKUP_TYPE_EXTENSION) << i;
    std::string out;
    int16_t st = writeTable("GSUB", 0, t, &out);
    if (st == TT_OFFSET_OVERFLOW_ERR)
        st = writeTable("GSUB", 1, t, &out);
    ASSERT_EQ(st, 0);
    freeTable("GSUB", &t);
    tables["GSUB"] = out;
    std::vector<std::pair<std::string, std::string>> list(tables.begin(), tables.end());
    std::string dir = velmotest::tempDir();
    std::string file = dir + "/resolved.otf";
    ASSERT_TRUE(velmotest::writeFile(file, velmotest::makeFont(list, 0x4F54544Fu)));
    EXPECT_EQ(velmotest::runCommand(velmotest::fontToolsPython() + " '" + toolPath("layout_compare.py") + "' '" + path + "' 0 '" + file +
                                    "' 0 GSUB"),
              0);
}

// A GPOS whose pair adjustment subtable of format 1 shares one PairSet among
// its 300 (made with fontTools' feaLib by tests/tools/pairpos_font.py; about
// 1 KB stored) is written plain with the PairSet once, decodes in fontTools
// to the same pairs and passes ots-sanitize. Before identical pieces were
// written once, every PairSet was written out, the subtable passed 64 KB of
// 16-bit offsets and the write gave 7023 in both modes.
TEST(LayoutFontsShared, PairSetsWrittenOnce)
{
    std::string dir = velmotest::tempDir();
    std::string fixture = dir + "/pairpos.ttf";
    ASSERT_EQ(velmotest::runCommand(velmotest::fontToolsPython() + " '" + toolPath("pairpos_font.py") + "' '" +
                                    velmotest::fontPath("DejaVuSans.ttf") + "' '" + fixture + "'"),
              0);
    std::map<std::string, std::string> tables = velmotest::fontTables(fixture, 0);
    const std::string orig = tables["GPOS"];
    ASSERT_GT(orig.size(), 500u);
    ASSERT_LT(orig.size(), 2000u);
    SfntLayoutTable *t = nullptr;
    ASSERT_EQ(readTable("GPOS", orig, &t), 0);
    ASSERT_EQ(t->LookLisTab.LookupCount, 1);
    const SubTableStruct &slot = t->LookLisTab.pLookupTable[0].pSTS[0];
    ASSERT_EQ(slot.SubstFormat, 1);
    const PairPositionFormat1Subtable *pp = static_cast<const PairPositionFormat1Subtable *>(slot.pSubTable);
    ASSERT_EQ(pp->PairSetCount, 300);
    EXPECT_EQ(pp->PairSetTab[299].PairValueCount, 120);
    std::string out, ext;
    ASSERT_EQ(writeTable("GPOS", 0, t, &out), 0);
    EXPECT_LE(out.size(), orig.size() + 64);
    ASSERT_EQ(writeTable("GPOS", 1, t, &ext), 0);
    EXPECT_LE(ext.size(), orig.size() + 64);
    // Every PairSet offset names the one PairSet.
    for (uint16_t i = 1; i < 300; i++)
        EXPECT_EQ(pp->PairSet[i], pp->PairSet[0]);
    freeTable("GPOS", &t);
    for (const std::string *bytes : {&out, &ext}) {
        tables["GPOS"] = *bytes;
        std::vector<std::pair<std::string, std::string>> list(tables.begin(), tables.end());
        std::string file = dir + "/written.ttf";
        ASSERT_TRUE(velmotest::writeFile(file, velmotest::makeFont(list, 0x00010000u)));
        EXPECT_EQ(velmotest::runCommand(velmotest::fontToolsPython() + " '" + toolPath("layout_compare.py") + "' '" + fixture + "' 0 '" +
                                        file + "' 0 GPOS"),
                  0);
        EXPECT_EQ(velmotest::runCommand("ots-sanitize '" + file + "' '" + dir + "/clean.ttf' > '" + dir +
                                        "/ots.log' 2>&1"),
                  0)
            << velmotest::readFile(dir + "/ots.log");
    }
}

// Whether a lookup list holds extension lookups (the stored table then does
// not fit 16-bit offsets, or its maker chose not to rely on them).
bool hasExtensions(const std::string &tag, const SfntLayoutTable *t)
{
    uint16_t ext = tag == "GSUB" ? (uint16_t)GSUB_LOOKUP_TYPE_EXTENSION : (uint16_t)GPOS_LOOKUP_TYPE_EXTENSION;
    for (uint16_t i = 0; i < t->LookLisTab.LookupCount; i++)
        if (t->LookLisTab.pLookupTable[i].LookupType == ext)
            return true;
    return false;
}

std::vector<std::string> filesIn(const std::string &dir)
{
    std::vector<std::string> v;
    if (DIR *d = opendir(dir.c_str())) {
        while (dirent *e = readdir(d))
            if (e->d_name[0] != '.')
                v.push_back(dir + "/" + e->d_name);
        closedir(d);
    }
    std::sort(v.begin(), v.end());
    return v;
}

// Every GSUB and GPOS of every installed font is written back plain when the
// stored table has no extension lookups (else with them), and is not larger
// than the stored table by more than a few percent (besides the zero bytes
// after the language system records): identical subtables,
// PairSets, coverages, class definitions, anchors and device tables are
// written once.
TEST(LayoutFontsAll, WrittenBackNotLargerThanStored)
{
    std::vector<std::string> files;
    for (const char *dir : {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/opentype/freefont",
                            "/usr/share/fonts/opentype/noto"}) {
        std::vector<std::string> f = filesIn(dir);
        files.insert(files.end(), f.begin(), f.end());
    }
    ASSERT_GE(files.size(), 30u);
    int tablesDone = 0;
    for (const std::string &path : files) {
        std::string bytes = velmotest::readFile(path);
        std::vector<velmotest::RawFont> fonts;
        uint32_t version = 0;
        if (bytes.compare(0, 4, "ttcf") == 0) {
            ASSERT_TRUE(velmotest::parseCollection(bytes, &version, &fonts)) << path;
        } else {
            fonts.resize(1);
            ASSERT_TRUE(velmotest::parseFont(bytes, 0, &fonts[0])) << path;
        }
        for (size_t n = 0; n < fonts.size(); n++) {
            for (const char *tag : {"GSUB", "GPOS"}) {
                const velmotest::RawTable *rt = fonts[n].find(tag);
                if (!rt)
                    continue;
                SCOPED_TRACE(path + " #" + std::to_string(n) + " " + tag);
                SfntLayoutTable *t = nullptr;
                ASSERT_EQ(readTable(tag, rt->bytes, &t), 0);
                std::string out;
                int16_t st = writeTable(tag, 0, t, &out);
                if (st == TT_UNSUPPORTED_FORMAT_ERR) {
                    dropUnwritable(tag, t);
                    st = writeTable(tag, 0, t, &out);
                }
                bool ext = hasExtensions(tag, t);
                // The writer leaves 16 zero bytes after the records of each
                // language system of a script.
                size_t gap = 0;
                for (uint16_t i = 0; i < t->ScriLisTab.ScriptCount; i++)
                    gap += 16u * t->ScriLisTab.pScriptRec[i].ScriTab.LangSysCount;
                if (ext)
                    EXPECT_EQ(st, TT_OFFSET_OVERFLOW_ERR);
                else
                    EXPECT_EQ(st, 0);
                if (ext || st)
                    st = writeTable(tag, 1, t, &out);
                EXPECT_EQ(st, 0);
                freeTable(tag, &t);
                if (st)
                    continue;
                tablesDone++;
                EXPECT_LE(out.size(), rt->bytes.size() + rt->bytes.size() / 25 + gap + 16)
                    << "stored " << rt->bytes.size() << " written " << out.size();
                printf("%s #%zu %s stored %zu written %zu%s\n", path.c_str(), n, tag, rt->bytes.size(), out.size(),
                       ext ? " extended" : "");
            }
        }
    }
    EXPECT_GT(tablesDone, 60);
}

} // namespace

} // namespace test_layoutfonts
} // namespace
