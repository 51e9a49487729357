// The feature compiler kit on its own: what 16-bit offsets cannot hold
// (lookups beyond reach become extension lookups, class pair subtables over
// 64 KB are split, a rule too large alone is an error), read back by
// fontTools from a DejaVuSans copy with the compiled tables; the kit's
// errors at the user's position; the GDEF glyph class definition that
// lookup flags ask for; the table directory's search fields.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "feakit.h"
#include "hotfeat.h"
#include "otflibfilter.h"
#include "testfonts.h"

namespace {
namespace test_feakit {

using namespace velmotest;

struct Compiled {
    int result = -1;
    HotTables tables;
    std::vector<std::string> messages;
};

Compiled compile(const std::string &text, uint32_t glyphs = 6000)
{
    Compiled c;
    HotCompileOptions opt;
    opt.glyphCount = glyphs;
    opt.message = [&c](int level, const std::string &t) { c.messages.push_back(std::to_string(level) + " " + t); };
    c.result = hotCompileFeatures({HotSource{"f0.fea", "user.fea", text}}, opt, &c.tables);
    return c;
}

// fontTools' answer to a Python expression over the font t (DejaVuSans with
// the compiled tables).
std::string readBack(const HotTables &tables, const std::string &expr)
{
    const std::string dir = tempDir();
    const std::string stub = dir + "/stub.otf", font = dir + "/font.ttf";
    EXPECT_TRUE(writeFile(stub, hotSfntOf(tables)));
    EXPECT_EQ(0, runCommand(fontToolsPython() + " '" VELMO_TEST_TOOLS "/fea_oracle.py' merge '" +
                            fontPath("DejaVuSans.ttf") + "' 0 '" + stub + "' '" + font + "'"));
    const std::string out = dir + "/out.txt";
    EXPECT_EQ(0, runCommand(fontToolsPython() + " -c \"from fontTools.ttLib import TTFont\nt=TTFont('" + font +
                            "')\nprint(" + expr + ")\" > '" + out + "'"));
    std::string s = readFile(out);
    while (!s.empty() && s.back() == '\n')
        s.pop_back();
    return s;
}

// Lookups past 64 KB of their subtables become extension lookups (type 7)
// holding the same subtables; the first ones stay plain.
TEST(FeatureKitTables, ExtensionLookupsWhereOffsetsWouldOverflow)
{
    std::string text = "languagesystem DFLT dflt;\n";
    for (int l = 0; l < 12; ++l) {
        text += "lookup L" + std::to_string(l) + " {\n";
        for (int g = 1; g < 3001; ++g)
            text += " sub \\" + std::to_string(g) + " by \\" + std::to_string((g * 7 + l) % 5999 + 1) + ";\n";
        text += "} L" + std::to_string(l) + ";\n";
    }
    text += "feature salt {\n";
    for (int l = 0; l < 12; ++l)
        text += " lookup L" + std::to_string(l) + ";\n";
    text += "} salt;\n";
    const Compiled c = compile(text);
    ASSERT_EQ(0, c.result);
    ASSERT_GT(c.tables.GSUB.size(), 65536u);
    const std::string got = readBack(
        c.tables, "[l.LookupType for l in t['GSUB'].table.LookupList.Lookup], "
                  "[len((l.SubTable[0].ExtSubTable if l.LookupType == 7 else l.SubTable[0]).mapping) "
                  "for l in t['GSUB'].table.LookupList.Lookup]");
    EXPECT_EQ(got.find("[1, 1,"), 0u) << got;
    EXPECT_NE(got.find("7]"), std::string::npos) << got;
    EXPECT_NE(got.find("[3000, 3000, 3000, 3000, 3000, 3000, 3000, 3000, 3000, 3000, 3000, 3000]"),
              std::string::npos)
        << got;
}

// A lookup list whose lookup tables and extension records pass 64 KB:
// every lookup stays addressable (ots-sanitize and fontTools read it), each
// lookup keeps its subtables and rules; identical subtables are written
// once; where even extension lookups cannot be reached the compilation
// fails naming the table and the lookup, with no tables. The subtables that
// are not identical take the glyphs in turn (coverages shared by all
// lookups would make the lists small enough for plain lookups).
std::string manyLookups(bool gpos, int lookups, int subtables, bool identical)
{
    std::string text = "languagesystem DFLT dflt;\n";
    for (int l = 0; l < lookups; ++l) {
        text += "lookup L" + std::to_string(l) + " {\n";
        for (int s = 0; s < subtables; ++s) {
            const int g = identical ? 1 + s : 1 + (l * subtables + s) % 5999,
                      v = identical ? s + 1 : (l * subtables + s) % 4000 + 1;
            text += gpos ? " pos \\" + std::to_string(g) + " " + std::to_string(v) + ";\n"
                         : " sub \\" + std::to_string(g) + " by \\" + std::to_string(1000 + v) + ";\n";
            if (s + 1 < subtables)
                text += " subtable;\n";
        }
        text += "} L" + std::to_string(l) + ";\n";
    }
    text += gpos ? "feature kern {\n" : "feature salt {\n";
    for (int l = 0; l < lookups; ++l)
        text += " lookup L" + std::to_string(l) + ";\n";
    text += gpos ? "} kern;\n" : "} salt;\n";
    return text;
}

TEST(FeatureKitTables, LookupListsPast64KB)
{
    for (const bool gpos : {false, true}) {
        const Compiled c = compile(manyLookups(gpos, 300, 30, false));
        ASSERT_EQ(0, c.result) << (c.messages.empty() ? "" : c.messages[0]);
        const std::string &table = gpos ? c.tables.GPOS : c.tables.GSUB;
        ASSERT_GT(table.size(), 65536u);
        const std::string dir = tempDir();
        ASSERT_TRUE(writeFile(dir + "/stub.otf", hotSfntOf(c.tables)));
        ASSERT_EQ(0, runCommand(fontToolsPython() + " '" VELMO_TEST_TOOLS "/fea_oracle.py' merge '" +
                                fontPath("DejaVuSans.ttf") + "' 0 '" + dir + "/stub.otf' '" + dir + "/font.ttf'"));
        EXPECT_TRUE(otsSanitizes(dir + "/font.ttf")) << (gpos ? "GPOS" : "GSUB");
        // Every lookup's rules as fontTools reads them: lookup 7 holds glyph
        // 8 (its eighth subtable) at 1000 + 7 * 30 + 8.
        const std::string tag = gpos ? "GPOS" : "GSUB";
        const std::string inner = gpos ? "(s.ExtSubTable if l.LookupType == 9 else s)"
                                       : "(s.ExtSubTable if l.LookupType == 7 else s)";
        const std::string value = gpos ? "%s.Value.XAdvance" : "t.getGlyphID(list(%s.mapping.values())[0])";
        std::string v = value;
        v.replace(v.find("%s"), 2, inner);
        const std::string got = readBack(
            c.tables, "len(t['" + tag + "'].table.LookupList.Lookup), set(len(l.SubTable) for l in t['" + tag +
                          "'].table.LookupList.Lookup), [" + v + " for s in t['" + tag +
                          "'].table.LookupList.Lookup[299].SubTable for l in [t['" + tag +
                          "'].table.LookupList.Lookup[299]]][7], sorted(set(l.LookupType for l in t['" + tag +
                          "'].table.LookupList.Lookup))");
        const int want = (299 * 30 + 7) % 4000 + 1 + (gpos ? 0 : 1000);
        EXPECT_EQ("300 {30} " + std::to_string(want) + (gpos ? " [9]" : " [7]"), got) << tag;
    }
    // Identical subtables in every lookup are written once each.
    const Compiled same = compile(manyLookups(false, 300, 30, true));
    ASSERT_EQ(0, same.result);
    EXPECT_LT(same.tables.GSUB.size(), 300u * 30 * 8 + 300 * 66 + 30 * 16 + 4096) << same.tables.GSUB.size();
    // Lookup tables alone past 64 KB: refused, naming the table and lookup.
    const Compiled big = compile(manyLookups(false, 600, 60, true));
    EXPECT_EQ(1, big.result);
    EXPECT_TRUE(big.tables.GSUB.empty());
    ASSERT_FALSE(big.messages.empty());
    EXPECT_NE(big.messages.back().find("GSUB: lookup 5"), std::string::npos) << big.messages.back();
    EXPECT_NE(big.messages.back().find("\"L5"), std::string::npos) << big.messages.back();
}

// The positions of a GPOS class pair subtable's coverage and first class
// definition (format 2: coverage at 2, class definitions at 8 and 10),
// counted from the table's start: lookup, subtable.
std::pair<uint32_t, uint32_t> classPairParts(const std::string &t, int lookup, int sub)
{
    auto u16 = [&](size_t at) { return (uint32_t)((uint8_t)t.at(at) << 8 | (uint8_t)t.at(at + 1)); };
    const uint32_t list = u16(8), l = list + u16(list + 2 + 2 * lookup), st = l + u16(l + 6 + 2 * sub);
    return {st + u16(st + 2), st + u16(st + 8)};
}

// Coverages and class definitions are written once for the subtables that
// reach them: the class pair subtables of one lookup share their coverage
// and first class definition; 4,000 chaining rules over six classes of 200
// glyphs (a coverage of 404 bytes), a format 3 subtable each, take about 24
// bytes a rule (their own coverages would take 8 MB), across lookups, plain
// ones and extension ones, and past 64 KB of subtables; fontTools reads
// every rule's classes back and ots-sanitize takes the table.
TEST(FeatureKitTables, CoveragesSharedBetweenSubtables)
{
    const Compiled pairs = compile("languagesystem DFLT dflt;\nfeature kern {\n pos [\\37 \\53] [\\68] -20;\n"
                                   " subtable;\n pos [\\37 \\53] [\\82] -10;\n} kern;\n");
    ASSERT_EQ(0, pairs.result);
    EXPECT_EQ(classPairParts(pairs.tables.GPOS, 0, 0), classPairParts(pairs.tables.GPOS, 0, 1));

    std::string text = "languagesystem DFLT dflt;\n";
    for (int k = 0; k < 6; ++k) {
        text += "@c" + std::to_string(k) + " = [";
        for (int g = 1 + k; g <= 1200; g += 6)
            text += " \\" + std::to_string(g);
        text += "];\n";
    }
    text += "lookup R { sub \\1 by \\2; } R;\n";
    for (int l = 0; l < 80; ++l) {
        text += "lookup C" + std::to_string(l) + " {\n";
        for (int n = 50 * l; n < 50 * l + 50; ++n) {
            int d[5];
            for (int k = 0, x = n; k < 5; ++k, x /= 6)
                d[k] = x % 6;
            text += " sub @c" + std::to_string(d[0]) + " @c" + std::to_string(d[1]) + " @c" + std::to_string(d[2]) +
                    "' lookup R @c" + std::to_string(d[3]) + " @c" + std::to_string(d[4]) + ";\n";
        }
        text += "} C" + std::to_string(l) + ";\n";
    }
    text += "feature calt {\n";
    for (int l = 0; l < 80; ++l)
        text += " lookup C" + std::to_string(l) + ";\n";
    text += "} calt;\n";
    const Compiled c = compile(text);
    ASSERT_EQ(0, c.result) << (c.messages.empty() ? "" : c.messages.back());
    EXPECT_GT(c.tables.GSUB.size(), 65536u);
    // 24 bytes a rule, 10 more in an extension lookup (its offset and
    // record), the lookup tables, six coverages a run of 64 KB (127,716 in
    // all as written).
    EXPECT_LT(c.tables.GSUB.size(), 4000u * 24 + 4000 * 10 + 80 * 106 + 10 * 6 * 404) << c.tables.GSUB.size();
    const std::string dir = tempDir();
    ASSERT_TRUE(writeFile(dir + "/stub.otf", hotSfntOf(c.tables)));
    ASSERT_EQ(0, runCommand(fontToolsPython() + " '" VELMO_TEST_TOOLS "/fea_oracle.py' merge '" +
                            fontPath("DejaVuSans.ttf") + "' 0 '" + dir + "/stub.otf' '" + dir + "/font.ttf'"));
    EXPECT_TRUE(otsSanitizes(dir + "/font.ttf"));
    // Rule n of lookup C<l> (its subtable n - 50 l) has the classes of the
    // digits of n in base 6, the first glyph of class k being glyph k + 1.
    const std::string got = readBack(
        c.tables, "sum(1 for i, l in enumerate(t['GSUB'].table.LookupList.Lookup[1:]) for j, s in "
                  "enumerate(l.SubTable) for x in [s.ExtSubTable if l.LookupType == 7 else s] for v in "
                  "[x.BacktrackCoverage[::-1] + x.InputCoverage + x.LookAheadCoverage] if all(len(c.glyphs) == 200 "
                  "for c in v) and sum((t.getGlyphID(c.glyphs[0]) - 1) * 6 ** k for k, c in enumerate(v)) == "
                  "50 * i + j), sorted(set(l.LookupType for l in t['GSUB'].table.LookupList.Lookup))");
    EXPECT_EQ("4000 [1, 6, 7]", got);
}

// Includes inside feature, lookup and featureNames blocks (and inside an
// included file) compile as the same text written in place.
TEST(FeatureKitTables, IncludesInsideBlocks)
{
    const std::string kern = "pos \\1 \\2 -10;\nlookup INNER { pos \\1 \\3 -5; } INNER;\n";
    const std::string rules = "sub \\1 by \\2;\ninclude(more.fea);\n", more = "sub \\3 by \\4;\n";
    const std::string names = "name \"Fancy\";\nname 1 \"Fancy Mac\";\n";
    const std::string frame = "languagesystem DFLT dflt;\nfeature kern {\n%K} kern;\nlookup L {\n%R} L;\n"
                              "feature ss01 {\n featureNames {\n%N };\n lookup L;\n} ss01;\n";
    auto fill = [&](const std::string &k, const std::string &r, const std::string &n) {
        std::string t = frame;
        t.replace(t.find("%K"), 2, k);
        t.replace(t.find("%R"), 2, r);
        t.replace(t.find("%N"), 2, n);
        return t;
    };
    const Compiled inPlace = compile(fill(kern, "sub \\1 by \\2;\n" + more, names));
    ASSERT_EQ(0, inPlace.result);
    HotCompileOptions opt;
    opt.glyphCount = 6000;
    std::vector<std::string> messages;
    opt.message = [&](int level, const std::string &t) { messages.push_back(std::to_string(level) + " " + t); };
    // With and without the include's ";", in every block.
    for (const std::string semi : {";", ""}) {
        HotTables included;
        std::string inner = rules;
        inner.replace(inner.find(");"), 2, ")" + semi);
        messages.clear();
        ASSERT_EQ(0, hotCompileFeatures({HotSource{"f0.fea", "user.fea",
                                                   fill("include(kern.fea)" + semi + "\n", "include(rules.fea)" + semi + "\n",
                                                        "include(names.fea)" + semi + "\n")},
                                         HotSource{"kern.fea", "kern.fea", kern},
                                         HotSource{"rules.fea", "rules.fea", inner}, HotSource{"more.fea", "more.fea", more},
                                         HotSource{"names.fea", "names.fea", names}},
                                        opt, &included))
            << "\"" << semi << "\": " << (messages.empty() ? "" : messages[0]);
        EXPECT_FALSE(included.GSUB.empty());
        EXPECT_EQ(inPlace.tables.GSUB, included.GSUB) << semi;
        EXPECT_EQ(inPlace.tables.GPOS, included.GPOS) << semi;
        EXPECT_EQ(inPlace.tables.name, included.name) << semi;
        EXPECT_FALSE(included.name.empty());
    }
}

// Includes inside GDEF, BASE and name blocks (with or without their ";",
// beside entries of the block's own, and inside an included file) compile
// as the same entries written in place; the other tables' blocks are not
// compiled, included or not; an include holding another table's entries
// is an error at the included file.
TEST(FeatureKitTables, IncludesInsideTableBlocks)
{
    const std::string gdef = "GlyphClassDef [\\1 \\2], , [\\3], ;\ninclude(carets.fea);\n",
                      carets = "LigatureCaretByPos \\4 300;\n";
    const std::string base = "HorizAxis.BaseTagList ideo romn;\nHorizAxis.BaseScriptList latn romn -120 0;\n";
    const std::string names = "nameid 9 \"Designer\";\n";
    const std::string os2 = "FSType 0;\n";
    const std::string frame = "languagesystem DFLT dflt;\ntable GDEF {\n%G} GDEF;\ntable BASE {\n%B} BASE;\n"
                              "table name {\n%N nameid 10 \"Description\";\n} name;\ntable OS/2 {\n%O} OS/2;\n"
                              "lookup L { lookupflag IgnoreMarks; sub \\1 \\2 by \\5; } L;\n"
                              "feature liga { lookup L; } liga;\n";
    auto fill = [&](const std::string &g, const std::string &b, const std::string &n, const std::string &o) {
        std::string t = frame;
        t.replace(t.find("%G"), 2, g);
        t.replace(t.find("%B"), 2, b);
        t.replace(t.find("%N"), 2, n);
        t.replace(t.find("%O"), 2, o);
        return t;
    };
    const std::string inPlaceGdef = "GlyphClassDef [\\1 \\2], , [\\3], ;\n" + carets;
    const Compiled inPlace = compile(fill(inPlaceGdef, base, names, os2));
    ASSERT_EQ(0, inPlace.result) << (inPlace.messages.empty() ? "" : inPlace.messages.back());
    ASSERT_FALSE(inPlace.tables.GDEF.empty());
    ASSERT_FALSE(inPlace.tables.BASE.empty());
    ASSERT_FALSE(inPlace.tables.name.empty());
    auto withIncludes = [&](const std::string &top, const std::string &gdefFile, std::vector<std::string> *messages,
                            HotTables *out) {
        HotCompileOptions opt;
        opt.glyphCount = 6000;
        opt.message = [messages](int level, const std::string &t) {
            messages->push_back(std::to_string(level) + " " + t);
        };
        return hotCompileFeatures({HotSource{"f0.fea", "user.fea", top}, HotSource{"gdef.fea", "gdef.fea", gdefFile},
                                   HotSource{"carets.fea", "carets.fea", carets},
                                   HotSource{"base.fea", "base.fea", base}, HotSource{"names.fea", "names.fea", names},
                                   HotSource{"os2.fea", "os2.fea", os2}},
                                  opt, out);
    };
    for (const char *semicolon : {";", ""}) {
        const std::string inc = std::string(semicolon) + "\n";
        std::vector<std::string> messages;
        HotTables included;
        ASSERT_EQ(0, withIncludes(fill("include(gdef.fea)" + inc, "include(base.fea)" + inc,
                                       "include(names.fea)" + inc, "include(os2.fea)" + inc),
                                  gdef, &messages, &included))
            << (messages.empty() ? "" : messages.back());
        EXPECT_EQ(inPlace.tables.GDEF, included.GDEF) << semicolon;
        EXPECT_EQ(inPlace.tables.BASE, included.BASE) << semicolon;
        EXPECT_EQ(inPlace.tables.name, included.name) << semicolon;
        EXPECT_EQ(inPlace.tables.GSUB, included.GSUB) << semicolon;
    }
    // The name table's entries in an included GDEF block: refused there.
    std::vector<std::string> messages;
    HotTables wrong;
    EXPECT_NE(0, withIncludes(fill("include(gdef.fea);\n", base, names, os2), names + gdef, &messages, &wrong));
    std::string all;
    for (const std::string &m : messages)
        all += m + "\n";
    EXPECT_NE(all.find("gdef.fea:1:1"), std::string::npos) << all;
}

// Reverse chaining substitutions, which the library's readers do not
// decode, pass the read-back of the compiled tables, as plain and as
// extension lookups.
TEST(FeatureKitTables, ReverseChainingReadsBack)
{
    const Compiled c = compile("languagesystem DFLT dflt;\nlookup R { rsub \\1' \\2 by \\3; } R;\n"
                               "lookup RX useExtension { rsub \\4 \\1' by \\5; } RX;\n"
                               "feature calt { lookup R; lookup RX; } calt;\n");
    EXPECT_EQ(0, c.result) << (c.messages.empty() ? "" : c.messages.back());
    EXPECT_EQ("[8, 7]", readBack(c.tables, "[l.LookupType for l in t['GSUB'].table.LookupList.Lookup]"));
}

// A class pair that needs a second value record starts a subtable after
// class pairs without one (a pair without one joins a subtable with one),
// so that "FBa" in DejaVuSans kerns F B and B a.
TEST(FeatureKitTables, SecondValueRecordsStartClassSubtables)
{
    // F 41, P 51, B 37, R 53, a 68, o 82, K 46.
    const Compiled c = compile("languagesystem DFLT dflt;\nfeature kern {\n pos [\\37 \\53] [\\68 \\82] -20;\n"
                               " pos [\\41 \\51] <0 0 -30 0> [\\37 \\53] <0 0 -5 0>;\n pos [\\46] [\\82] -4;\n"
                               "} kern;\n");
    ASSERT_EQ(0, c.result);
    EXPECT_EQ("[(2, 0), (2, 4)]",
              readBack(c.tables, "[(s.Format, s.ValueFormat2) for s in t['GPOS'].table.LookupList.Lookup[0].SubTable]"));
}

// A class pair subtable of 200 by 200 classes (320 KB of values) is split
// by its first classes; every pair keeps its value.
TEST(FeatureKitTables, ClassPairSubtablesSplitUnder64KB)
{
    std::string text = "languagesystem DFLT dflt;\nfeature kern {\n";
    int rules = 0;
    for (int a = 0; a < 200; ++a)
        for (int b = 0; b < 200; ++b)
            if ((a + b) % 7 == 0) {
                text += " pos [\\" + std::to_string(1 + a) + "] [\\" + std::to_string(1001 + b) + "] <1 2 " +
                        std::to_string(-(b % 40) - 1) + " 4>;\n";
                ++rules;
            }
    text += "} kern;\n";
    const Compiled c = compile(text);
    ASSERT_EQ(0, c.result);
    const std::string got = readBack(
        c.tables, "len(t['GPOS'].table.LookupList.Lookup), "
                  "len(t['GPOS'].table.LookupList.Lookup[0].SubTable), "
                  "sum(1 for e in t['GPOS'].table.LookupList.Lookup[0].SubTable for r in e.ExtSubTable.Class1Record "
                  "for x in r.Class2Record if x.Value1 and (x.Value1.XAdvance or 0)), "
                  "t['GPOS'].table.LookupList.Lookup[0].LookupType");
    // One lookup, its 200 x 201 classes of 8-byte values (320 KB) in
    // subtables under 64 KB, every pair kept, as an extension lookup (the
    // subtables lie beyond 16-bit reach of it).
    int lookups = 0, subtables = 0, pairs = 0, type = 0;
    ASSERT_EQ(4, sscanf(got.c_str(), "%d %d %d %d", &lookups, &subtables, &pairs, &type)) << got;
    EXPECT_EQ(9, type);
    EXPECT_EQ(1, lookups);
    EXPECT_GE(subtables, 5);
    EXPECT_EQ(rules, pairs);
}


// Class pairs share a subtable while each class equals or misses the
// other classes of its side there: one that overlaps another starts a new
// subtable (which the rules after it then fill), a pair of classes given
// twice in a subtable is left out with a warning (that the rules conflict,
// where the values differ).
TEST(FeatureKitTables, OverlappingClassPairsStartSubtables)
{
    struct Case {
        const char *rules;
        int subtables, duplicates;
    };
    const Case cases[] = {
        {"pos [\\1 \\2] [\\10] <0 0 -5 0>; pos [\\1 \\2] [\\10] <0 0 -7 0>;", 1, 1},
        {"pos [\\1 \\2] [\\10] <0 0 -5 0>; pos [\\2 \\3] [\\11] <0 0 -7 0>;", 2, 0},
        {"pos [\\1] [\\10 \\11] <0 0 -5 0>; pos [\\2] [\\11 \\12] <0 0 -7 0>;", 2, 0},
        {"pos [\\1] [\\10] <0 0 -5 0>; pos [\\2] [\\10] <0 0 -6 0>; pos [\\1] [\\11] <0 0 -7 0>;", 1, 0},
        {"pos [\\1 \\2] [\\10] <0 0 -5 0>; pos [\\2 \\3] [\\11] <0 0 -6 0>; pos [\\3 \\2] [\\11] <0 0 -7 0>;", 2, 1},
        {"pos [\\1 \\2] [\\10] <0 0 -5 0>; pos [\\2 \\3] [\\11] <0 0 -6 0>; pos [\\1 \\2] [\\10] <0 0 -7 0>;", 3, 0},
        {"pos [\\1 \\2] [\\10 \\11] <0 0 -5 0>; pos [\\1 \\2] [\\12] <0 0 -6 0>; pos [\\3] [\\11 \\10] <0 0 -7 0>; "
         "pos [\\2 \\1] [\\12] <0 0 -8 0>;",
         1, 1},
    };
    for (const Case &k : cases) {
        const Compiled c = compile(std::string("languagesystem DFLT dflt;\nfeature kern {\n") + k.rules + "\n} kern;\n");
        ASSERT_EQ(0, c.result) << k.rules;
        int duplicates = 0;
        for (const std::string &m : c.messages)
            duplicates += m.find("Removing duplicate pair positioning") != std::string::npos ||
                          m.find("Pair positioning has conflicting statements") != std::string::npos;
        EXPECT_EQ(k.duplicates, duplicates) << k.rules;
        EXPECT_EQ(std::to_string(k.subtables), readBack(c.tables, "len(t['GPOS'].table.LookupList.Lookup[0].SubTable)"))
            << k.rules;
    }
}
// Errors name the user's file, line and column, and the compilation fails;
// notes and warnings do not stop it.
TEST(FeatureKitTables, ErrorsAtTheirPosition)
{
    Compiled c = compile("languagesystem DFLT dflt;\nfeature liga {\n  lookup MISSING;\n} liga;\n");
    EXPECT_EQ(1, c.result);
    ASSERT_FALSE(c.messages.empty());
    EXPECT_EQ("2 lookup not defined: MISSING [user.fea 3:3]", c.messages[0]);
    c = compile("lookup A {\n sub \\1 by \\2;\n pos \\1 10;\n} A;\n");
    EXPECT_EQ(1, c.result);
    EXPECT_EQ("2 Lookup type different from previous rules in this lookup block [user.fea 3:2]", c.messages.at(0));
    c = compile("feature liga {\n sub \\1 \\2 by \\3;\n sub \\1 \\2 by \\3;\n} liga;\n");
    EXPECT_EQ(0, c.result);
    EXPECT_EQ("1 Removing duplicate ligature substitution [user.fea 3:2]", c.messages.at(0));
    c = compile("feature liga {\n sub \\70000 by \\1;\n} liga;\n");
    EXPECT_EQ(1, c.result);
    // A rule too large for one subtable: 40,000 scattered glyphs in each of
    // two context positions.
    std::string big = "@A = [", odd = "@B = [";
    for (int g = 0; g < 32768; ++g) {
        big += "\\" + std::to_string(2 * g) + " ";
        odd += "\\" + std::to_string(2 * g + 1) + " ";
    }
    big += "];\n" + odd + "];\nfeature calt {\n sub @A' lookup X @B;\n} calt;\n";
    big = "lookup X {\n sub \\2 by \\3;\n} X;\n" + big;
    c = compile(big, 65536);
    EXPECT_EQ(1, c.result);
    EXPECT_NE(c.messages.back().find("does not fit in 64 KB"), std::string::npos) << c.messages.back();
    EXPECT_TRUE(c.tables.GSUB.empty());
}

// The GDEF glyph class definition as makeotfexe writes it: present (empty
// when no glyph has a class) where the file gives GlyphClassDef or names a
// lookup flag that needs glyph classes; a numeric flag or RightToLeft alone
// makes no GDEF, an attachment list alone none.
TEST(FeatureKitTables, GlyphClassDefinitionWhereFlagsNeedIt)
{
    struct Case {
        const char *text;
        int classDef; // -1 no GDEF, 0 GDEF without class definition, 1 an empty one
    } cases[] = {
        {"lookup L { lookupflag 8; pos \\1 10; } L;\nfeature kern { lookup L; } kern;\n", -1},
        {"lookup L { lookupflag RightToLeft; pos \\1 10; } L;\nfeature kern { lookup L; } kern;\n", -1},
        {"lookup L { lookupflag IgnoreMarks; pos \\1 10; } L;\nfeature kern { lookup L; } kern;\n", 1},
        {"lookup L { lookupflag IgnoreLigatures; pos \\1 10; } L;\nfeature kern { lookup L; } kern;\n", 1},
        {"lookup L { lookupflag MarkAttachmentType [\\5]; pos \\1 10; } L;\nfeature kern { lookup L; } kern;\n", 1},
        {"table GDEF { GlyphClassDef , , , ; } GDEF;\nfeature kern { pos \\1 10; } kern;\n", 1},
        {"table GDEF { Attach \\1 5; } GDEF;\nfeature kern { pos \\1 10; } kern;\n", 0},
    };
    for (const Case &k : cases) {
        Compiled c = compile(std::string("languagesystem DFLT dflt;\n") + k.text);
        ASSERT_EQ(0, c.result) << k.text;
        const std::string &g = c.tables.GDEF;
        if (k.classDef < 0) {
            EXPECT_TRUE(g.empty()) << k.text;
            continue;
        }
        ASSERT_GE(g.size(), 12u) << k.text;
        auto u16 = [&g](size_t at) { return (unsigned)(uint8_t)g[at] << 8 | (uint8_t)g[at + 1]; };
        const unsigned off = u16(4);
        if (k.classDef == 0) {
            EXPECT_EQ(0u, off) << k.text;
            continue;
        }
        ASSERT_NE(0u, off) << k.text;
        ASSERT_GE(g.size(), off + 4u) << k.text;
        // Format 2 with no ranges, or format 1 with no classes.
        EXPECT_EQ(0u, u16(off + (u16(off) == 1 ? 4 : 2))) << k.text;
    }
}

TEST(FeatureKitTables, SearchParameters)
{
    struct Case {
        long count;
        unsigned short range, selector, shift;
    };
    for (const Case &k : {Case{1, 16, 0, 0}, Case{5, 64, 2, 16}, Case{16, 256, 4, 0}, Case{0, 0, 0, 0}}) {
        unsigned short r, e, s;
        hotCalcSearchParams(16, k.count, &r, &e, &s);
        EXPECT_EQ(k.range, r) << k.count;
        EXPECT_EQ(k.selector, e) << k.count;
        EXPECT_EQ(k.shift, s) << k.count;
    }
    EXPECT_STREQ("./", curdir());
    EXPECT_EQ('/', sepch());
}


// The import's road without the font: the reductions (with the glyphs a to
// z as glyph ids 1 to 26) and then the kit, as cbFeatures runs them. The
// result 0 with the tables, or the refusal's messages (the reductions' error
// or the kit's errors).
struct Road {
    bool compiled = false;
    HotTables tables;
    std::string errors;
};

Road road(const std::string &text)
{
    static const N2GList list = [] {
        std::string l = "0; .notdef\n";
        for (char c = 'a'; c <= 'z'; ++c)
            l += std::to_string(c - 'a' + 1) + "; " + std::string(1, c) + "\n";
        N2GList n;
        n2gListRead(&n, l.data(), l.size());
        return n;
    }();
    Road r;
    FeaFilterOut out;
    if (feaFilterText("user.fea", text.data(), text.size(), &list, &out) != 0) {
        r.errors = out.error;
        return r;
    }
    std::vector<HotSource> sources;
    for (const FeaFilterFile &f : out.files)
        sources.push_back(HotSource{f.copyName, f.path, f.text});
    HotCompileOptions opt;
    opt.glyphCount = 6000;
    opt.message = [&r](int level, const std::string &t) {
        if (level >= 2)
            r.errors += t + "\n";
    };
    r.compiled = hotCompileFeatures(sources, opt, &r.tables) == 0;
    return r;
}

// Every value the kit writes into a field is checked against the field at
// its statement: a value at the field's limit compiles and fontTools reads
// it back; one past it is refused at its file, line and column with the
// limit named, with no tables. Numbers with a leading zero are octal, "0x"
// hexadecimal, others decimal.
TEST(FeatureKitTables, FieldLimits)
{
    struct Past {
        std::string statement; // the second line of the text
        const char *at;        // the value refused (its column is the position)
        const char *why;       // in the refusal
    };
    const Past past[] = {
        {"table name { nameid 32768 \"x\"; } name;", "32768", "name id 32768 not in range 0 .. 32767"},
        {"table name { nameid 65536 \"x\"; } name;", "65536", "not in range 0 .. 32767"},
        {"table name { nameid 0x10000 \"x\"; } name;", "0x10000", "name id 0x10000 not in range 0 .. 32767"},
        {"table name { nameid -1 \"x\"; } name;", "-1", "name id -1 not in range 0 .. 32767"},
        {"table name { nameid 9 4 \"x\"; } name;", "4", "platform id 4 not 1 (Macintosh) or 3 (Windows)"},
        {"table name { nameid 9 0 \"x\"; } name;", "0", "platform id 0 not 1 (Macintosh) or 3 (Windows)"},
        {"table name { nameid 9 2 \"x\"; } name;", "2", "platform id 2 not 1"},
        {"table name { nameid 9 3 7 1033 \"x\"; } name;", "7", "Windows encoding id 7 not one of 0 .. 6 and 10"},
        {"table name { nameid 9 1 33 0 \"x\"; } name;", "33", "Macintosh encoding id 33 not in range 0 .. 32"},
        {"table name { nameid 9 3 1 0x8000 \"x\"; } name;", "0x8000",
         "Windows language id 0x8000 not in range 0 .. 32767"},
        {"table name { nameid 9 1 0 151 \"x\"; } name;", "151", "Macintosh language id 151 not in range 0 .. 150"},
        {"feature ss01 { featureNames { name 99999 99999 99999 \"x\"; }; sub a by b; } ss01;", "99999",
         "platform id 99999 not 1"},
        {"feature size { parameters 65536 0; } size;", "65536", "size parameter 65536 not in range 0 .. 65535"},
        {"feature size { parameters -1 0; } size;", "-1", "size parameter -1 not in range 0 .. 65535"},
        {"feature size { parameters 6553.6 0; } size;", "6553.6", "size parameter 6553.6 not in range"},
        {"feature size { parameters 100 0; sizemenuname 3 1 0x8000 \"S\"; } size;", "0x8000",
         "Windows language id 0x8000"},
        {"feature cv01 { cvParameters { Character 0x110000; }; sub a by b; } cv01;", "0x110000",
         "Character 0x110000 not in range 0 .. 1114111"},
        {"feature cv01 { cvParameters { Character 4294967296; }; sub a by b; } cv01;", "4294967296",
         "Character 4294967296 not in range 0 .. 1114111"},
        {"feature cv01 { cvParameters { Character -1; }; sub a by b; } cv01;", "-1", "Character -1 not in range"},
        {"feature kern { pos a 32768; } kern;", "32768", "not in range -32767 .. 32767"},
        {"feature kern { pos cursive a <anchor 1 2 contourpoint 65536> <anchor NULL>; } kern;", "65536",
         "not in range 0 .. 65535"},
        {"feature liga { sub [e-a] by b; } liga;", "e-a", "the glyph range e - a runs backwards"},
        {"feature liga { sub [a - bb] by b; } liga;", "a - bb", "the glyph range a - bb is none"},
        {"lookup L { sub a' lookup L b; } L;", "sub", "lookup L calls itself"},
        {"table name { nameid 9 1 \"" + std::string(65536, 'x') + "\"; } name;", "\"x",
         "name string of 65536 bytes in its encoding, over the 65,535 bytes a name record holds"},
        {"table name { nameid 9 \"" + std::string(32768, 'x') + "\"; } name;", "\"x",
         "name string of 65536 bytes in its encoding"},
    };
    for (const Past &k : past) {
        const std::string line = k.statement;
        const Road r = road("languagesystem DFLT dflt;\n" + line + "\n");
        EXPECT_FALSE(r.compiled) << line.substr(0, 80);
        EXPECT_TRUE(r.tables.GSUB.empty() && r.tables.GPOS.empty() && r.tables.name.empty()) << line.substr(0, 80);
        EXPECT_NE(r.errors.find(k.why), std::string::npos) << line.substr(0, 80) << "\n" << r.errors.substr(0, 300);
        // At the value: "user.fea:2:<column>" from the reductions and the
        // parser, "[user.fea 2:<column>]" from the kit.
        const std::string col = std::to_string(line.find(k.at) + 1);
        EXPECT_TRUE(r.errors.find("user.fea:2:" + col + ":") != std::string::npos ||
                    r.errors.find("[user.fea 2:" + col + "]") != std::string::npos)
            << line.substr(0, 80) << " at column " << col << "\n" << r.errors.substr(0, 300);
    }

    // At the limits: compiled, and fontTools reads each value (the names
    // from the compiled tables' own file, which has no glyphs).
    auto names = [](const HotTables &t, const std::string &expr) {
        const std::string stub = tempDir() + "/names.otf";
        EXPECT_TRUE(writeFile(stub, hotSfntOf(t)));
        return fontToolsEval(stub, expr);
    };
    const Road small = road("languagesystem DFLT dflt;\n"
                            "table name {\n nameid 32767 \"top\";\n nameid 01750 \"octal\";\n"
                            " nameid 12 3 10 0x7FFF \"wide\";\n nameid 13 1 32 150 \"mac\";\n"
                            " nameid 14 3 1 01011 \"language\";\n} name;\n"
                            "feature size { parameters 6553.5 65535 0 65535; sizemenuname 1 \"S\"; } size;\n"
                            "feature cv01 { cvParameters { Character 0x10FFFF; Character 0101; }; sub a by b; } cv01;\n"
                            "feature kern { pos a 32767; pos cursive b <anchor 1 2 contourpoint 65535> <anchor NULL>; } kern;\n");
    ASSERT_TRUE(small.compiled) << small.errors;
    EXPECT_EQ("[(1, 32, 150, 13), (3, 1, 521, 14), (3, 1, 1033, 1000), (3, 1, 1033, 32767), (3, 10, 32767, 12)]",
              names(small.tables, "sorted((n.platformID, n.platEncID, n.langID, n.nameID) for n in f['name'].names "
                                  "if n.nameID in (12, 13, 14, 1000, 32767))"));
    EXPECT_EQ("6553.5 65535 0.0 6553.5 [1114111, 65] 32767 65535",
              readBack(small.tables,
                       "*[getattr(f.Feature.FeatureParams, a) for f in "
                       "t['GPOS'].table.FeatureList.FeatureRecord if f.FeatureTag == 'size' for a in ('DesignSize', "
                       "'SubfamilyID', 'RangeStart', 'RangeEnd')], [f.Feature.FeatureParams.Character for f in "
                       "t['GSUB'].table.FeatureList.FeatureRecord if f.FeatureTag == 'cv01'][0], "
                       "t['GPOS'].table.LookupList.Lookup[0].SubTable[0].Value.XAdvance, "
                       "t['GPOS'].table.LookupList.Lookup[1].SubTable[0].EntryExitRecord[0].EntryAnchor."
                       "AnchorPoint"));
    for (const std::string &big : {"nameid 9 1 \"" + std::string(65535, 'x') + "\";",
                                   "nameid 9 \"" + std::string(32767, 'x') + "\";"}) {
        const Road r = road("table name {\n " + big + "\n} name;\n");
        ASSERT_TRUE(r.compiled) << r.errors.substr(0, 300);
        EXPECT_EQ(big.find(" 1 ") == std::string::npos ? "65534" : "65535",
                  names(r.tables, "[len(n.string) for n in f['name'].names if n.nameID == 9][0]"));
    }
}


// The address space of this process, in bytes (VmSize).
size_t addressSpace()
{
    std::ifstream in("/proc/self/status");
    for (std::string l; std::getline(in, l);)
        if (l.compare(0, 7, "VmSize:") == 0)
            return (size_t)std::stoull(l.substr(7)) * 1024;
    return 0;
}

// The class bomb: each class twice the one before (611 bytes at 28 levels,
// 2^29 glyphs expanded), then a rule of the last. Each is refused at the
// class that passes the budget, in a child process whose address space may
// grow by 1 GB only, which stays alive and small.
TEST(FeatureKitTables, ClassBombRefused)
{
    for (const int levels : {20, 26, 28}) {
        std::string text = "languagesystem DFLT dflt;\n@c0 = [a b];\n";
        for (int k = 1; k <= levels; ++k)
            text += "@c" + std::to_string(k) + " = [@c" + std::to_string(k - 1) + " @c" + std::to_string(k - 1) +
                    "];\n";
        text += "feature liga { sub @c" + std::to_string(levels) + " by c; } liga;\n";
        int fds[2];
        ASSERT_EQ(0, pipe(fds));
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            const rlimit lim{addressSpace() + (1ul << 30), RLIM_INFINITY};
            setrlimit(RLIMIT_AS, &lim);
            rusage before{};
            getrusage(RUSAGE_SELF, &before);
            const Road r = road(text);
            rusage after{};
            getrusage(RUSAGE_SELF, &after);
            const std::string report = std::to_string(r.compiled) + " " +
                                       std::to_string((after.ru_maxrss - before.ru_maxrss) / 1024) + "\n" + r.errors;
            (void)!write(fds[1], report.data(), report.size());
            _exit(0);
        }
        close(fds[1]);
        std::string report;
        char buf[4096];
        for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;)
            report.append(buf, (size_t)n);
        close(fds[0]);
        int status = 0;
        ASSERT_EQ(child, waitpid(child, &status, 0));
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << levels << " levels: " << status;
        // Refused at @c19 (line 21), the first whose definitions pass
        // 1,048,576 glyphs; the peak memory grew by a few tens of MB (under
        // the sanitizers) at most.
        EXPECT_EQ(0u, report.find("0 ")) << report.substr(0, 300);
        EXPECT_NE(std::string::npos,
                  report.find("user.fea:21:1: the glyph class definitions hold more than 1048576 glyphs in all"))
            << report.substr(0, 300);
        EXPECT_LT(std::stol(report.substr(2)), 200) << "MB more at the peak, " << levels << " levels";
    }
}

// A chaining lookup of 20,000 rules: a contextual rule is a subtable of its
// own, and an extension lookup reaches at most 6,553 of them: refused
// before the tables are read back, with the limit named.
TEST(FeatureKitTables, ChainingLookupOfTwentyThousandRules)
{
    for (const bool gpos : {false, true}) {
        std::string text = "languagesystem DFLT dflt;\nlookup L useExtension {\n";
        for (int r = 0; r < 20000; ++r)
            text += gpos ? " pos \\" + std::to_string(1 + r % 3000) + "' 10 \\" + std::to_string(3001 + r / 3000) +
                               ";\n"
                         : " sub \\" + std::to_string(1 + r % 3000) + "' \\" + std::to_string(3001 + r / 3000) +
                               " by \\5999;\n";
        text += "} L;\nfeature calt { lookup L; } calt;\n";
        const Compiled c = compile(text);
        EXPECT_EQ(1, c.result);
        ASSERT_FALSE(c.messages.empty());
        EXPECT_EQ(std::string("2 the table cannot be written: ") + (gpos ? "GPOS" : "GSUB") +
                      ": lookup 0 \"L\" holds 20000 subtables, more than the 6553 that the 16-bit offsets of an "
                      "extension lookup reach (a contextual rule is a subtable of its own)",
                  c.messages.back());
        EXPECT_TRUE(c.tables.GSUB.empty() && c.tables.GPOS.empty());
    }
}

// The kit alone (the reductions of both roads refuse the second required
// feature first, and strip "required"): what makeotfexe refuses at its
// statement, refused there with its reason; the default tags' other
// spellings read as makeotfexe reads them, with its warnings.
TEST(FeatureKitTables, LanguageSystemsAsMakeotfexeTakesThem)
{
    struct Case {
        const char *text;
        const char *message; // the first message of its level, without its position
    };
    const Case cases[] = {
        {"languagesystem DFLT dflt;\nfeature liga { language dflt required; sub \\1 by \\2; } liga;\n"
         "feature dlig { language dflt required; sub \\3 by \\4; } dlig;\n",
         "2 Language dflt (script DFLT) has already specified feature liga as its required feature [user.fea 3:16]"},
        {"languagesystem DFLT dflt;\nlanguagesystem DFLT ENG;\nfeature liga { language ENG; sub \\1 by \\2; "
         "language dflt; sub \\3 by \\4; } liga;\n",
         "2 dflt must precede language-specific behavior (text was \"dflt\") [user.fea 3:44]"},
        {"feature size { parameters 10 0 0 0 5; } size;\n",
         "2 'size' feature must have 4 or 2 parameters if sub family code is zero! In feature 'size'. [user.fea 1:16]"},
        {"feature size { parameters 10 3; } size;\n",
         "2 'size' feature must have 4 parameters if sub family ID code is non-zero! In feature 'size'. [user.fea "
         "1:16]"},
        {"languagesystem dflt DFLT;\nfeature liga { sub \\1 by \\2; } liga;\n",
         "1 'dflt' is not a valid script tag for a languagesystem statement; using 'DFLT'. [user.fea 1:1]"},
        {"feature liga { script dflt; sub \\1 by \\2; } liga;\n",
         "2 script behavior already specified (text was \"dflt\") [user.fea 1:16]"},
    };
    for (const Case &c : cases) {
        const Compiled k = compile(c.text);
        const char level = c.message[0];
        const auto first = std::find_if(k.messages.begin(), k.messages.end(),
                                        [&](const std::string &m) { return m[0] == level; });
        ASSERT_NE(first, k.messages.end()) << c.text;
        EXPECT_EQ(c.message, *first) << c.text;
        EXPECT_EQ(level == '2' ? 1 : 0, k.result) << c.text;
    }
}

// Classes that double their glyphs line by line (a class repeats them) from
// @c0, of `first`, and @big, of exactly 100,000 glyphs (of @c16, @c15,
// @c10, @c9, @c7 and @c5).
std::string doublingClasses(const std::string &first)
{
    std::string t = "languagesystem DFLT dflt;\n@c0 = [" + first + "];\n";
    for (int k = 1; k <= 18; ++k)
        t += "@c" + std::to_string(k) + " = [@c" + std::to_string(k - 1) + " @c" + std::to_string(k - 1) + "];\n";
    return t + "@big = [@c16 @c15 @c10 @c9 @c7 @c5];\n";
}

// What a rule expands to is charged to the budget of the classes before it
// is made: the glyph pairs of enum pos (a pair counted as 32 glyphs), the
// sequences of a ligature substitution over classes and of a contextual
// rule's ligature of two marked classes (128 each). Each file is refused at
// its rule with the sizes and the budget by the reductions, which both
// roads run first, and by the kit alone; none of it is made (the
// benchmark bench_qt_featureimport times the refusals). Within the budget
// the repeats of a class give their pairs once.
TEST(FeatureKitTables, ExpansionsChargedBeforeTheyAreMade)
{
    struct Bomb {
        std::string rules;
        int line; // of the rule refused, after the classes
        const char *refusal;
    };
    const std::string multiple = "feature ccmp { sub @c18 by c d; } ccmp;\n";
    const Bomb bombs[] = {
        {"feature kern { enum pos @c18 @c18 -10; } kern;\n", 22,
         "enum pos of 262144 by 262144 glyphs makes 68719476736 glyph pairs: past the budget of the rules' glyph "
         "classes and expansions (134217728 glyphs in all, each counted as 32)"},
        {"feature calt { sub @big' @big' by c; } calt;\n", 22,
         "a ligature substitution of 100000 by 100000 glyphs makes 10000000000 sequences: past the budget"},
        {"feature liga { sub @big @big by c; } liga;\n", 22,
         "a ligature substitution of 100000 by 100000 glyphs makes 10000000000 sequences: past the budget"},
        {"feature liga { sub @c8 @c8 @c8 @c8 by c; } liga;\n", 22,
         "a ligature substitution of 256 by 256 by 256 by 256 glyphs makes 4294967296 sequences"},
        // Each 262,144 glyphs and as many sequences (33,816,576 of the
        // budget): the fourth passes it.
        {multiple + multiple + multiple + multiple + multiple, 25,
         "a multiple substitution of 262144 glyphs makes 262144 sequences: past the budget"},
    };
    for (const Bomb &b : bombs) {
        const int line = b.line;
        const Road r = road(doublingClasses("a") + b.rules);
        EXPECT_FALSE(r.compiled) << b.rules;
        EXPECT_NE(r.errors.find("user.fea:" + std::to_string(line) + ":16: " + b.refusal), std::string::npos)
            << b.rules << "\n" << r.errors.substr(0, 400);
        // The kit's text names glyphs by id, as the reductions write them.
        std::string ids = b.rules;
        for (size_t at; (at = ids.find("by c")) != std::string::npos;)
            ids.replace(at, 4, "by \\3");
        for (size_t at; (at = ids.find(" d;")) != std::string::npos;)
            ids.replace(at, 3, " \\4;");
        const Compiled k = compile(doublingClasses("\\1") + ids);
        EXPECT_EQ(1, k.result) << b.rules;
        const auto first = std::find_if(k.messages.begin(), k.messages.end(),
                                        [](const std::string &m) { return m.compare(0, 2, "2 ") == 0; });
        ASSERT_NE(first, k.messages.end()) << b.rules;
        EXPECT_EQ(0u, first->find(std::string("2 ") + b.refusal)) << first->substr(0, 400);
        EXPECT_NE(first->find("[user.fea " + std::to_string(line) + ":16]"), std::string::npos)
            << first->substr(0, 400);
    }
    // 1,048,576 pairs of one glyph (33,554,432 of the budget): one pair.
    const Road within = road(doublingClasses("a") + "feature kern { enum pos @c10 @c10 -10; } kern;\n");
    ASSERT_TRUE(within.compiled) << within.errors.substr(0, 400);
    EXPECT_EQ("1", readBack(within.tables, "sum(len(ps.PairValueRecord) for l in t['GPOS'].table.LookupList.Lookup "
                                           "for st in l.SubTable for ps in st.PairSet)"));
}

// The progress is polled by the work done, not by statements: the one rule
// of 300 by 300 glyphs (90,000 pairs) polls it tens of times as its pairs
// are made and its subtables written, where a poll every 1,024 statements
// gave it none; a cancel at the 20th poll ends the compilation there (result
// 2, no tables).
TEST(FeatureKitTables, ProgressPolledByTheWorkDone)
{
    std::string text = "languagesystem DFLT dflt;\n@A = [\\1 - \\300];\nfeature kern { enum pos @A @A -10; } kern;\n";
    int polls = 0;
    HotCompileOptions opt;
    opt.glyphCount = 6000;
    opt.progress = [&polls](double) { return ++polls < 0; };
    HotTables t;
    EXPECT_EQ(0, hotCompileFeatures({HotSource{"f0.fea", "user.fea", text}}, opt, &t));
    EXPECT_FALSE(t.GPOS.empty());
    EXPECT_GT(polls, 40);
    polls = 0;
    opt.progress = [&polls](double) { return ++polls == 20; };
    EXPECT_EQ(2, hotCompileFeatures({HotSource{"f0.fea", "user.fea", text}}, opt, &t));
    EXPECT_EQ(20, polls);
    EXPECT_TRUE(t.GPOS.empty() && t.GSUB.empty());
}

// The read-back of the compiled tables polls the progress as its reader
// works through them: 360,000 pairs of distinct values poll it several
// times within the GPOS read, and a cancel there ends the compilation
// (result 2, no tables), not as a table refused.
TEST(FeatureKitTables, TheReadBackPollsTheProgressAsItReads)
{
    std::string text = "languagesystem DFLT dflt;\nfeature kern {\n";
    for (int a = 1; a <= 600; ++a)
        text += "  enum pos \\" + std::to_string(a) + " [\\1 - \\600] " + std::to_string(-a) + ";\n";
    text += "} kern;\n";
    HotCompileOptions opt;
    opt.glyphCount = 6000;
    int inRead = 0;
    opt.progress = [&inRead](double done) {
        inRead += done == 0.985;
        return false;
    };
    HotTables t;
    EXPECT_EQ(0, hotCompileFeatures({HotSource{"f0.fea", "user.fea", text}}, opt, &t));
    EXPECT_FALSE(t.GPOS.empty());
    EXPECT_GT(inRead, 3);
    opt.progress = [](double done) { return done == 0.985; };
    std::vector<std::string> said;
    opt.message = [&said](int kind, const std::string &m) { said.push_back(std::to_string(kind) + " " + m); };
    EXPECT_EQ(2, hotCompileFeatures({HotSource{"f0.fea", "user.fea", text}}, opt, &t));
    EXPECT_TRUE(t.GPOS.empty() && t.GSUB.empty());
    for (const std::string &m : said)
        EXPECT_EQ(m.find("refused"), std::string::npos) << m;
}

} // namespace test_feakit
} // namespace
