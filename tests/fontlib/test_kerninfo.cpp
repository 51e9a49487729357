// The kerning pair collection (kerninfo.h): 'kern' tables built in memory,
// GPOS pair adjustment cases on fonts built by fontTools
// (tests/tools/kern_fixture.py), and the installed fonts compared with the
// pairs that tests/tools/kern_pairs.py computes from fontTools' tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "dumptest.h"
#include "fonttables.h"
#include "kerninfo.h"
#include "libmessages.h"
#include "statustable.h"
#include "testfonts.h"
#include "ttgpos.h"
#include "ttkern.h"
#include "zynmalloc.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_kerninfo {

using namespace velmotest;

namespace {

typedef std::tuple<int32_t, int32_t, int32_t> Pair;

std::vector<Pair> pairsOf(const KernInfo &ki)
{
    std::vector<Pair> v;
    for (int32_t i = 0; i < ki.currentPairs; i++)
        v.emplace_back(ki.ileft[i], ki.iright[i], ki.iwert[i]);
    return v;
}

// A 'kern' model of version 0 whose subtables have the given formats and pairs.
struct KernModel {
    SfntKernTable t{};
    std::vector<SfntKernSubTableHeader> subs;
    explicit KernModel(const std::vector<std::pair<uint16_t, std::vector<Pair>>> &tables, uint16_t version = 0)
    {
        for (const auto &s : tables) {
            SfntKernSubTableHeader h{};
            h.format = s.first;
            const uint32_t n = uint32_t(s.second.size());
            h.KSTdata = static_cast<uint8_t *>(zynmalloc(8 + 6 * n));
            KernSetDataWord(h.KSTdata, 0, uint16_t(n));
            for (uint32_t i = 0; i < n; i++) {
                KernSetDataWord(h.KSTdata, 8 + 6 * i, uint16_t(std::get<0>(s.second[i])));
                KernSetDataWord(h.KSTdata, 10 + 6 * i, uint16_t(std::get<1>(s.second[i])));
                KernSetDataWord(h.KSTdata, 12 + 6 * i, uint16_t(std::get<2>(s.second[i])));
            }
            subs.push_back(h);
        }
        t.version = version;
        t.numTables = uint32_t(subs.size());
        t.subTables = subs.empty() ? nullptr : subs.data();
    }
    ~KernModel()
    {
        for (auto &h : subs)
            fifa(&h.KSTdata);
    }
};

std::vector<Pair> run(uint32_t first, size_t n, int32_t value)
{
    std::vector<Pair> v;
    for (size_t i = 0; i < n; i++)
        v.emplace_back(int32_t((first + i) % 60000), int32_t((first + i * 7) % 60000), value);
    return v;
}

// The fixture fonts, all made by one run of the script.
std::string fixture(const std::string &name)
{
    static const std::string dir = [] {
        const std::string d = tempDir();
        EXPECT_EQ(runCommand(fontToolsPython() + " '" + VELMO_TEST_TOOLS + "/kern_fixture.py' '" + d + "'"), 0);
        return d;
    }();
    return dir + "/kern-" + name + ".ttf";
}

// The pairs kern_pairs.py prints for a font (mode "kern" or "gpos").
std::vector<Pair> oracle(const std::string &path, int number, const std::string &mode)
{
    std::string out;
    const std::string script = std::string(VELMO_TEST_TOOLS) + "/kern_pairs.py";
    const std::string key = "kernpairs-" + mode + "-" + std::to_string(number) + "-" +
                            path.substr(path.find_last_of('/') + 1);
    EXPECT_TRUE(cachedCommandOutput(
        key, fontToolsPython() + " '" + script + "' '" + path + "' " + std::to_string(number) + " " + mode,
        {path, script}, &out));
    std::vector<Pair> v;
    const std::vector<std::string> ls = velmotest::lines(out);
    for (size_t i = 1; i < ls.size(); i++) {
        int a = 0, b = 0, c = 0;
        if (sscanf(ls[i].c_str(), "%d %d %d", &a, &b, &c) == 3)
            v.emplace_back(a, b, c);
    }
    EXPECT_FALSE(ls.empty());
    if (!ls.empty()) {
        EXPECT_EQ(size_t(atoi(ls[0].c_str())), v.size());
    }
    return v;
}

int32_t fromGpos(const std::string &path, int number, KernInfo *ki, std::string *notes = nullptr)
{
    LibMessages m;
    MemFont f = MemFont::fromFile(path, number);
    const int32_t st = get_kern_values_from_gpos(f.font(), ki, nullptr);
    if (notes)
        *notes = m.take();
    return st;
}

std::vector<Pair> fromKern(const std::string &path, int number, bool *present)
{
    const std::string bytes = fontTable(path, "kern", number);
    *present = !bytes.empty();
    std::vector<Pair> v;
    if (bytes.empty())
        return v;
    SfntKernTable *kern = nullptr;
    EXPECT_EQ(SfntExtIntKern(reinterpret_cast<const uint8_t *>(bytes.data()), &kern, uint32_t(bytes.size())), 0);
    KernInfo ki;
    kerninfoInit(&ki);
    EXPECT_EQ(get_kern_values_from_kern(kern, &ki), 0);
    v = pairsOf(ki);
    kerninfoExit(&ki);
    SfntFreeIntKern(&kern);
    return v;
}

} // namespace

TEST(KernInfo, ListLifecycle)
{
    EXPECT_EQ(kerninfoAlloc(nullptr, 4), 1);
    kerninfoInit(nullptr);
    kerninfoExit(nullptr);
    KernInfo ki;
    kerninfoInit(&ki);
    EXPECT_EQ(ki.currentPairs, 0);
    EXPECT_EQ(ki.ileft, nullptr);
    ASSERT_EQ(kerninfoAlloc(&ki, 3), 0);
    EXPECT_EQ(ki.currentPairs, 0);
    ASSERT_NE(ki.iwert, nullptr);
    EXPECT_EQ(ki.ileft[2] | ki.iright[2] | ki.iwert[2], 0);
    kerninfoExit(&ki);
    EXPECT_EQ(ki.ileft, nullptr);
    EXPECT_EQ(ki.iright, nullptr);
    EXPECT_EQ(ki.iwert, nullptr);
}

TEST(KernInfo, KernTableCases)
{
    const std::vector<Pair> a = {{1, 2, -30}, {1, 3, 40}, {5, 2, -7}}, b = {{9, 9, 12}, {3, 1, -32768}};
    struct Case {
        const char *what;
        std::vector<std::pair<uint16_t, std::vector<Pair>>> tables;
        uint16_t version;
        std::vector<Pair> expected;
    };
    std::vector<Pair> ab = a;
    ab.insert(ab.end(), b.begin(), b.end());
    // More than 65,535 pairs over three subtables: the count is 32-bit.
    std::vector<Pair> big;
    std::vector<std::pair<uint16_t, std::vector<Pair>>> three;
    for (uint32_t k = 0; k < 3; k++) {
        three.push_back({0, run(k * 1000, 30000 - k, -int32_t(k) - 1)});
        big.insert(big.end(), three.back().second.begin(), three.back().second.end());
    }
    const Case cases[] = {
        {"two format 0 subtables of 3 and 2", {{0, a}, {0, b}}, 0, ab},
        {"version 1", {{0, a}}, 1, {}},
        {"only format 2", {{2, a}}, 0, {}},
        {"format 2 between format 0", {{0, a}, {2, b}, {0, b}}, 0, ab},
        {"three subtables of 89,997 pairs", three, 0, big},
    };
    for (const Case &c : cases) {
        KernModel m(c.tables, c.version);
        KernInfo ki;
        kerninfoInit(&ki);
        EXPECT_EQ(get_kern_values_from_kern(&m.t, &ki), 0) << c.what;
        EXPECT_EQ(countpairs(&m.t), uint32_t(c.version == 0 ? c.expected.size() : 0)) << c.what;
        EXPECT_TRUE(pairsOf(ki) == c.expected) << c.what << ": " << ki.currentPairs;
        kerninfoExit(&ki);
    }
    KernInfo ki;
    kerninfoInit(&ki);
    EXPECT_EQ(get_kern_values_from_kern(nullptr, &ki), 0);
    EXPECT_EQ(ki.currentPairs, 0);
    kerninfoExit(&ki);
}

TEST(KernInfo, ValueRecords)
{
    int16_t vals[4] = {10, 20, -50, 7};
    ValueRecord r{};
    r.Val = vals;
    struct Case {
        uint16_t format;
        int32_t status, value;
    } cases[] = {{0x0004, 0, 10}, {0x0005, 0, 20}, {0x0006, 0, 20}, {0x0007, 0, -50}, {0x000F, 0, -50},
                 {0x0001, 1, 99}, {0x0003, 1, 99}, {0x0008, 1, 99}, {0x0000, 1, 99}};
    for (const Case &c : cases) {
        int32_t v = 99, st = 7;
        getValueRecord(c.format, &r, &v, &st);
        EXPECT_EQ(st, c.status) << c.format;
        EXPECT_EQ(v, c.value) << c.format;
    }
    int32_t v = 0, st = 0;
    getValueRecord(0x0004, nullptr, &v, &st);
    EXPECT_EQ(st, 1);
    LibMessages m;
    const int16_t one[1] = {-50};
    ListValueRecord2feaNew(0x0004, one);
    EXPECT_EQ(m.take(), "<0 0 -50 0>");
    ListValueRecord2feaNew(0x000F, vals);
    EXPECT_EQ(m.take(), "<10 20 -50 7>");
}

TEST(KernInfo, InsertWithNames)
{
    char n0[] = "A", n1[] = "V", n2[] = "T";
    char *names[] = {n0, n1, n2};
    KernInfo ki;
    kerninfoInit(&ki);
    LibMessages m;
    EXPECT_EQ(InsertKerningWert(&ki, 0, 1, -80, names), 0);
    EXPECT_EQ(InsertKerningWert(&ki, 0, 2, -40, names), 0);
    EXPECT_EQ(m.take(), "");
    EXPECT_EQ(InsertKerningWert(&ki, 0, 1, -80, names), 0);
    EXPECT_EQ(m.take(), "Duplicate kerning value skipped: A (GID 0) <---> V (GID 1) kerning -80\n");
    EXPECT_EQ(InsertKerningWert(&ki, 0, 2, -10, nullptr), 0);
    EXPECT_EQ(m.take(), "Different kerning value skipped: GID 0 <---> GID 2 kerning -10, kept -40\n");
    EXPECT_EQ(InsertKerningWert(&ki, 0, 2, -10, names), 0);
    EXPECT_EQ(m.take(), "Different kerning value skipped: A (GID 0) <---> T (GID 2) kerning -10, kept -40\n");
    EXPECT_TRUE(pairsOf(ki) == (std::vector<Pair>{{0, 1, -80}, {0, 2, -40}}));
    kerninfoExit(&ki);
}

TEST(KernInfo, GposCases)
{
    struct Case {
        const char *name;
        int32_t result;
        std::vector<Pair> expected;
        std::vector<std::string> notes;
    };
    const Case cases[] = {
        {"vf5", 0, {{1, 2, -30}, {1, 3, -7}}, {}},
        {"vf1", 0, {}, {}},
        // A class subtable's XAdvance beside an XPlacement is the pairs' kerning.
        {"class_vf5", 0, {{1, 3, -30}, {1, 4, -30}, {2, 3, -30}, {2, 4, -30}}, {}},
        {"two_features", 0, {{1, 2, -40}, {3, 4, -41}}, {}},
        {"extension", 0, {{1, 2, -40}, {5, 7, -12}, {6, 7, -12}}, {}},
        // The first class subtable covers g01: g01 g04 of the second never
        // applies, whatever its value.
        {"dup_same", 0, {{1, 3, -20}, {2, 3, -20}}, {}},
        {"dup_diff", 0, {{1, 3, -20}, {2, 3, -20}}, {}},
        // Three lookups on g01 g02: their values summed.
        {"f1_f2_f1", 0, {{1, 2, -60}, {1, 3, -20}}, {}},
        // Two lookups in the order of the lookup list, whatever the feature's.
        {"two_lookups", 0, {{1, 2, -25}, {3, 4, 5}}, {}},
        // A class subtable before a pair subtable: g01 g03 blocked, g06 g03 not.
        {"f2_blocks_f1", 0, {{1, 2, -30}, {5, 2, -30}, {6, 3, -8}}, {}},
        {"class0", 3, {}, {"kerning pair list too long or out of memory\n"}},
        // g02, listed with class 0 in a format 1 ClassDef1, keeps its row.
        {"class0_listed", 0, {{2, 4, -50}, {5, 4, -50}, {6, 4, -50}, {1, 4, -20}, {3, 4, -20}}, {}},
    };
    for (const Case &c : cases) {
        KernInfo ki;
        kerninfoInit(&ki);
        std::string notes;
        EXPECT_EQ(fromGpos(fixture(c.name), 0, &ki, &notes), c.result) << c.name;
        EXPECT_TRUE(pairsOf(ki) == c.expected) << c.name << ": " << ki.currentPairs;
        std::string want;
        for (const std::string &n : c.notes)
            want += n;
        EXPECT_EQ(notes, want) << c.name;
        if (c.result == 0) {
            EXPECT_TRUE(pairsOf(ki) == oracle(fixture(c.name), 0, "gpos")) << c.name;
        }
        kerninfoExit(&ki);
    }
}

TEST(KernInfo, GposStatusTexts)
{
    velmotest::expectStatusTable(KERN_GPOS_STATUS_TABLE, kern_gpos_status_text, "unknown status");
    EXPECT_STREQ(kern_gpos_status_text(4), "unknown status");
}

TEST(KernInfo, GposMissingTables)
{
    // No GPOS: 2 and the list as it was.
    KernInfo ki;
    kerninfoInit(&ki);
    ASSERT_EQ(InsertKerningWert(&ki, 7, 8, -3, nullptr), 0);
    EXPECT_EQ(fromGpos(fixture("no_gpos"), 0, &ki), 2);
    EXPECT_TRUE(pairsOf(ki) == (std::vector<Pair>{{7, 8, -3}}));
    // A list that holds pairs already: GPOS pairs met there keep the value
    // the list holds.
    EXPECT_EQ(InsertKerningWert(&ki, 1, 3, -99, nullptr), 0);
    std::string notes;
    EXPECT_EQ(fromGpos(fixture("dup_same"), 0, &ki, &notes), 0);
    EXPECT_TRUE(pairsOf(ki) == (std::vector<Pair>{{7, 8, -3}, {1, 3, -99}, {2, 3, -20}}));
    kerninfoExit(&ki);
    // No 'maxp', a 'maxp' too short, a GPOS that cannot be read: 1.
    MemFont whole = MemFont::fromFile(fixture("vf5"));
    std::vector<std::pair<std::string, std::string>> noMaxp, shortMaxp, badGpos;
    for (const auto &t : whole.tables()) {
        if (t.first != "maxp")
            noMaxp.push_back(t);
        shortMaxp.push_back(t.first == "maxp" ? std::make_pair(t.first, t.second.substr(0, 4)) : t);
        badGpos.push_back(t.first == "GPOS" ? std::make_pair(t.first, t.second.substr(0, 6)) : t);
    }
    struct Case {
        std::vector<std::pair<std::string, std::string>> tables;
        const char *note;
    } cases[] = {{noMaxp, "cannot get MAXP Table - NumOfGlyphs \n"},
                 {shortMaxp, "error during decode MAXP table.\n"},
                 {badGpos, "cannot get internal format gpos\n"}};
    for (const Case &c : cases) {
        MemFont f(c.tables);
        KernInfo k;
        kerninfoInit(&k);
        LibMessages m;
        EXPECT_EQ(get_kern_values_from_gpos(f.font(), &k, nullptr), 1) << c.note;
        EXPECT_NE(m.take().find(c.note), std::string::npos) << c.note;
        EXPECT_EQ(k.currentPairs, 0);
        kerninfoExit(&k);
    }
}

// The installed fonts: 'kern' and GPOS against fontTools, and the two lists
// of the fonts that have both: GPOS's pairs those of 'kern' with their
// values, but for the pairs that an earlier class subtable blocks in
// shaping (850 of FreeSerif's).
TEST(KernInfo, InstalledFonts)
{
    struct Case {
        const char *font;
        int number;
        size_t kernPairs, gposPairs; // 0: no 'kern' table
    } cases[] = {{"DejaVuSans.ttf", 0, 2727, 2727},
                 {"FreeSerif.otf", 0, 49440, 48590},
                 {"NotoSansCJK-Regular.ttc", 0, 0, 20728}};
    for (const Case &c : cases) {
        const std::string path = fontPath(c.font);
        bool present = false;
        const std::vector<Pair> kern = fromKern(path, c.number, &present);
        EXPECT_EQ(present, c.kernPairs != 0) << c.font;
        EXPECT_EQ(kern.size(), c.kernPairs) << c.font;
        if (present) {
            EXPECT_TRUE(kern == oracle(path, c.number, "kern")) << c.font;
        }
        KernInfo ki;
        kerninfoInit(&ki);
        EXPECT_EQ(fromGpos(path, c.number, &ki), 0) << c.font;
        const std::vector<Pair> gpos = pairsOf(ki);
        kerninfoExit(&ki);
        EXPECT_EQ(gpos.size(), c.gposPairs) << c.font;
        EXPECT_TRUE(gpos == oracle(path, c.number, "gpos")) << c.font;
        if (present) {
            std::vector<Pair> a = kern, b = gpos;
            std::sort(a.begin(), a.end());
            std::sort(b.begin(), b.end());
            EXPECT_TRUE(std::includes(a.begin(), a.end(), b.begin(), b.end())) << c.font;
        }
    }
}

} // namespace test_kerninfo
} // namespace
