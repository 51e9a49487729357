// Parsed statement lists against fontTools feaLib: class definitions with
// ranges and references expand to the glyphs feaLib's parser gives
// (tests/tools/fea_classes.py); the kerning pairs of DejaVuSans.ttf's 'kern'
// table with class pairs, written as a kern feature by
// tests/tools/fea_kern.py, become a pair list that holds every pair, finds
// the pair of each two glyphs, and written out again compiles with feaLib to
// the same pairs as the original text; its runs are one glyph-pair run and
// class runs whose glyph lists are the class definitions.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "peddoc.h"
#include "pedfeat.h"
#include "pedmessages.h"
#include "testfonts.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_pedlistsfonts {

using namespace velmotest;

namespace {

std::string tool(const std::string &name)
{
    return std::string(VELMO_TEST_TOOLS) + "/" + name;
}

using Doc = PedDoc;

struct Names {
    explicit Names(Doc *doc) : d(doc) {}
    Doc *d;
    std::vector<std::string> v;
};

TEST(PedListsFeaLib, ClassExpansions)
{
    std::string path = dataPath("fea/classes.fea");
    std::string listing;
    ASSERT_TRUE(cachedCommandOutput("fea_classes", fontToolsPython() + " " + tool("fea_classes.py") + " " + path,
                                    {path, tool("fea_classes.py")}, &listing));
    std::map<std::string, std::string> theirs;
    std::istringstream in(listing);
    std::string line;
    while (std::getline(in, line)) {
        size_t sp = line.find(' ');
        theirs[line.substr(0, sp)] = sp == std::string::npos ? "" : line.substr(sp + 1);
    }
    Doc d(readFile(path));
    EXPECT_EQ("", d.msgs);
    size_t compared = 0, oursRefused = 0, bothRefused = 0;
    for (size_t i = 0; i < d.list.count; ++i) {
        const PedStmt &s = d.list.entries[i];
        if (s.type != PED_GCLASS_ASSIGN)
            continue;
        std::string name = siString(d.si(), s.sid);
        Names n(&d);
        int r = PedGlyphClassLoopN(&d.list, nullptr, d.si(), s.sid, &n, [](void *c, SISid sid) {
            Names *x = static_cast<Names *>(c);
            x->v.push_back(siString(x->d->si(), sid));
            return 0;
        });
        // CIDs as feaLib names them.
        bool cid = name == "@CIDS";
        if (cid) {
            n.v.clear();
            PedGlyphClassLoopN(&d.list, nullptr, d.si(), s.sid, &n, [](void *c, SISid sid) {
                char buf[16];
                snprintf(buf, sizeof buf, "cid%05u", (unsigned)sid);
                static_cast<Names *>(c)->v.push_back(buf);
                return 0;
            });
        }
        ASSERT_TRUE(theirs.count(name)) << name;
        if (theirs[name] == "refused") {
            // Refused by both, or (a range whose last letter comes first)
            // accepted here with no glyph.
            EXPECT_TRUE(r == 101 || (r == 0 && n.v.empty())) << name << " " << r;
            ++bothRefused;
            continue;
        }
        if (r != 0) {
            EXPECT_EQ(101, r) << name; // four-digit fields, which feaLib takes
            ++oursRefused;
            continue;
        }
        std::string ours;
        for (const std::string &g : n.v)
            ours += (ours.empty() ? "" : " ") + g;
        EXPECT_EQ(theirs[name], ours) << name;
        ++compared;
    }
    EXPECT_EQ(17u, compared);
    EXPECT_EQ(6u, bothRefused);
    EXPECT_EQ(2u, oursRefused);
}

// ---------------------------------------------------------------- kerning pairs

struct KernText {
    std::string text;
    std::map<std::string, std::vector<std::string>> classes; // "# class" lines
    std::vector<std::string> pairLines;                       // "pos X Y V;" of the block, in order
};

KernText kernText(const std::string &font)
{
    KernText k;
    EXPECT_TRUE(cachedCommandOutput("fea_kern_write", fontToolsPython() + " " + tool("fea_kern.py") + " write " + font,
                                    {font, tool("fea_kern.py")}, &k.text));
    std::istringstream in(k.text);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream w(line);
        std::string a, b;
        w >> a;
        if (a == "#") {
            w >> b >> a;
            std::string g;
            while (w >> g)
                k.classes[a].push_back(g);
        } else if (a == "pos") {
            k.pairLines.push_back(line.substr(line.find("pos")));
        }
    }
    return k;
}

TEST(PedListsFeaLib, KernPairsOfDejaVuSans)
{
    std::string font = fontPath("DejaVuSans.ttf");
    ASSERT_FALSE(font.empty());
    KernText k = kernText(font);
    ASSERT_EQ(2732u, k.pairLines.size());
    Doc d(k.text);
    ASSERT_EQ("", d.msgs);
    SITable *si = d.si();
    pslsel_list feature, asg;
    ASSERT_EQ(0, PedStmtList_select(&d.list, nullptr, nullptr, PedStmtList_feablock_filter, &feature.sel));
    ASSERT_EQ(1u, PedStmtList_sel_count(&feature.sel));
    ASSERT_EQ(0, PedStmtList_select(&d.list, nullptr, nullptr, PedGlyphClassAssign_filter, &asg.sel));
    PedPairList *pl = nullptr;
    ASSERT_EQ(0, PedPairListAllocS(&d.list, si, &feature.sel, 0, 2, &pl));
    ASSERT_EQ(2732u, pl->count);

    // Every glyph pair with its value; class pairs found through their glyphs.
    // A glyph named only by a range has its id once asked for.
    auto sid = [&](const std::string &n) { return siAssignSid(si, n.c_str()); };
    auto inClass = [&](const PedPair &p, int g, const std::string &glyph) {
        if (!PedPairIsClass(&p, g))
            return p.sid[g] == sid(glyph);
        const std::vector<std::string> &v = k.classes[siString(si, p.sid[g])];
        return std::find(v.begin(), v.end(), glyph) != v.end();
    };
    size_t glyphPairs = 0, classChecks = 0;
    for (const std::string &line : k.pairLines) {
        std::istringstream w(line);
        std::string pos, a, b, v;
        w >> pos >> a >> b >> v;
        if (a[0] != '@' && b[0] != '@') {
            int32_t i = PedPairListFind(pl, &d.list, &asg.sel, si, sid(a), sid(b));
            ASSERT_GE(i, 0) << line;
            EXPECT_EQ(sid(a), pl->entries[i].sid[0]);
            EXPECT_EQ(sid(b), pl->entries[i].sid[1]);
            EXPECT_EQ(atoi(v.c_str()), pl->entries[i].xadv) << line;
            ++glyphPairs;
            continue;
        }
        std::vector<std::string> left = a[0] == '@' ? k.classes[a] : std::vector<std::string>{a};
        std::vector<std::string> right = b[0] == '@' ? k.classes[b] : std::vector<std::string>{b};
        for (const std::string &g1 : left)
            for (const std::string &g2 : right) {
                int32_t want = -1;
                for (size_t i = 0; i < pl->count && want < 0; ++i)
                    if (inClass(pl->entries[i], 0, g1) && inClass(pl->entries[i], 1, g2))
                        want = (int32_t)i;
                ASSERT_GE(want, 0);
                EXPECT_EQ(want, PedPairListFind(pl, &d.list, &asg.sel, si, sid(g1), sid(g2))) << g1 << " " << g2;
                ++classChecks;
            }
    }
    EXPECT_EQ(2727u, glyphPairs);
    EXPECT_EQ(89u, classChecks);

    // Written again (class definitions, then the block) and compiled by feaLib.
    PedGlyphClassList *cl = nullptr;
    ASSERT_EQ(0, PedGlyphClassListAlloc(&d.list, &asg.sel, &cl));
    ZynString *out = zynstrAlloc();
    ASSERT_EQ(0, PedGlyphClassListWrite(si, "\\%d", 0, cl, out));
    zynstrAppendC(out, "\n");
    ASSERT_EQ(0, PedPairListWrite(si, PED_FEATURE, siSid(si, "kern"), 0, pl, out));
    zynstrAppendC(out, "\n");
    std::string written(zynstrPtr(out), zynstrSize(out));
    zynstrFree(&out);
    PedGlyphClassListFree(&cl);
    std::string origPath = testCacheDir() + "/fea_kern_original.fea";
    std::string ourPath = testCacheDir() + "/fea_kern_written.fea";
    if (readFile(origPath) != k.text) {
        ASSERT_TRUE(writeFile(origPath, k.text));
    }
    if (readFile(ourPath) != written) {
        ASSERT_TRUE(writeFile(ourPath, written));
    }
    std::string theirs, ours;
    ASSERT_TRUE(cachedCommandOutput("fea_kern_pairs_original",
                                    fontToolsPython() + " " + tool("fea_kern.py") + " pairs " + font + " " + origPath,
                                    {font, origPath, tool("fea_kern.py")}, &theirs));
    ASSERT_TRUE(cachedCommandOutput("fea_kern_pairs_written",
                                    fontToolsPython() + " " + tool("fea_kern.py") + " pairs " + font + " " + ourPath,
                                    {font, ourPath, tool("fea_kern.py")}, &ours));
    EXPECT_GT(theirs.size(), 2000u * 10);
    EXPECT_TRUE(theirs == ours) << "the written pairs compile to other pairs";

    // Runs: the glyph pairs, then one run per class kind; the class-class
    // run's glyph lists are the class definitions.
    PedPairRunList *runs = nullptr;
    ASSERT_EQ(0, PedPairRunsAlloc(pl, &d.list, &asg.sel, si, &runs));
    ASSERT_EQ(4u, runs->count);
    EXPECT_EQ(0, runs->entries[0].flags);
    EXPECT_EQ(2727u, runs->entries[0].glyphpairs.numpairs);
    const PedPairRun &cc = runs->entries[3];
    EXPECT_EQ(6, cc.flags);
    EXPECT_EQ(3u, cc.glyphpairs.numpairs);
    auto ids = [&](std::initializer_list<const char *> names) {
        std::vector<uint16_t> v;
        for (const char *n : names)
            for (const std::string &g : k.classes[n])
                v.push_back((uint16_t)(sid(g) & 0xFFFF));
        return v;
    };
    auto list = [](const LayoutIndexList &l) { return std::vector<uint16_t>(l.pIndex, l.pIndex + l.count); };
    ASSERT_EQ(2u, cc.glyphclasses[0].count);
    EXPECT_EQ(ids({"@L1", "@L2"}), list(cc.glyphclasses[0].pIndexList[0]));
    EXPECT_EQ(ids({"@L2"}), list(cc.glyphclasses[0].pIndexList[1]));
    ASSERT_EQ(3u, cc.glyphclasses[1].count);
    EXPECT_EQ(0u, cc.glyphclasses[1].pIndexList[0].count);
    EXPECT_EQ(ids({"@R1"}), list(cc.glyphclasses[1].pIndexList[1]));
    EXPECT_EQ(ids({"@R2"}), list(cc.glyphclasses[1].pIndexList[2]));
    PedPairRunsFree(&runs);
    PedPairListFree(&pl);
}

} // namespace

} // namespace test_pedlistsfonts
} // namespace
