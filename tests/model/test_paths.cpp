// Node paths: the path cache, findNode with every step form, and the
// static path functions.
#include <gtest/gtest.h>

#include <iostream>

#include "qttesthelpers.h"
#include "testnodes.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_paths {

using namespace velmotest;

namespace {
// File root with a struct S (child V, and below it W), a list L (fields a, b)
// of 5 records, and a struct T holding a list M of 2 records.
struct Tree
{
    // Declared first, so the file is constructed before the node pointers below are filled from
    // it. Tree itself deletes none of those nodes.
    TestFile f;
    Tree()
    {
        // The names and the record count are set before childNodes() and the lookups by name. L is
        // the name with an entry in lists, which is why it alone is cast to RecordList below.
        f.names = {"S", "L", "T"};
        f.lists["L"] = 5;
        f.childNodes(3);
        // The casts are unchecked: a changed entry in names or lists would make them wrong without
        // any message.
        S = static_cast<NamedStruct *>(f.getChildNode("S"));
        S->names = {"V"};
        L = static_cast<RecordList *>(f.getChildNode("L"));
        T = static_cast<NamedStruct *>(f.getChildNode("T"));
        // M gets T as its parent here, and its name is listed in T->names as well, so that the
        // path "T/M#1/a" can be resolved by name.
        M = new RecordList(T, "M", 2);
        T->names = {"M"};
    }
    NamedStruct *S;
    RecordList *L;
    NamedStruct *T;
    RecordList *M;
};

using velmotest::captureOut;
} // namespace

TEST(Paths, NodePathsAndCache)
{
    Tree t;
    EXPECT_EQ(*t.f.nodepath(), "/");
    EXPECT_EQ(*t.S->nodepath(), "/S");
    QZYNffNode *v = t.f.findNode("S/V");
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(*v->nodepath(), "/S/V");
    EXPECT_TRUE(v->pathValid());
    t.L->load(3);
    // The field's path carries the index of the record that is loaded, here 3, while the list's
    // own listpath() has no index.
    EXPECT_EQ(*t.L->fb->nodepath(), "/L#3/b");
    EXPECT_EQ(QByteArray(t.L->fb->listpath()), "/L#3/b");
    EXPECT_EQ(QByteArray(t.L->listpath()), "/L");
}

TEST(Paths, FindNodeForms)
{
    Tree t;
    // The counter is shared by the whole test program, so only its growth is checked. The four
    // lookups that follow must add at least 4.
    const unsigned before = findNode_count;
    // An empty or null path means the start node itself, and a leading slash restarts at the root
    // from wherever the search began.
    EXPECT_EQ(t.S->findNode(""), t.S);
    EXPECT_EQ(t.S->findNode(nullptr), t.S);
    EXPECT_EQ(t.S->findNode("/"), &t.f);
    EXPECT_EQ(t.S->findNode("//S"), t.S);
    EXPECT_GE(findNode_count, before + 4);
    QZYNffNode *v = t.f.findNode("S/V");
    // Trailing slashes, doubled slashes and "." steps are skipped, so every spelling has to give
    // the same node pointer.
    EXPECT_EQ(t.f.findNode("S/V/"), v);
    EXPECT_EQ(t.f.findNode("S//V"), v);
    EXPECT_EQ(t.f.findNode("./S/./V"), v);
    EXPECT_EQ(v->findNode(".."), t.S);
    EXPECT_EQ(v->findNode("../.."), &t.f);
    EXPECT_EQ(v->findNode("/S/V"), v);
    EXPECT_EQ(t.f.findNode("nothing"), nullptr);
    EXPECT_EQ(t.f.findNode("S/V/deeper"), nullptr);

    // List elements.
    QZYNffNode *b3 = t.f.findNode("L#3/b");
    // The lookup loads record 3 as a side effect. The field nodes belong to the list and show
    // whichever record is loaded: b of record 3 is 3 * 10 + 1 = 31, and a is 30.
    ASSERT_EQ(b3, t.L->fb);
    EXPECT_EQ(t.L->loadedIndex(), 3u);
    EXPECT_EQ(t.L->fb->num, 31);
    EXPECT_EQ(t.f.findNode("L/a"), t.L->fa); // element 3 stays loaded
    EXPECT_EQ(t.L->fa->num, 30);
    // Here the list is only passed through on the way to the root, so record 3 stays loaded. The
    // checks below depend on this order.
    EXPECT_EQ(b3->findNode("../.."), &t.f);
    EXPECT_TRUE(t.L->loaded());
    EXPECT_EQ(b3->findNode(".."), t.L); // a list as last step: unloaded
    EXPECT_FALSE(t.L->loaded());
    // An index on the last step loads that record and returns the list; the same path without an
    // index unloads it again.
    EXPECT_EQ(t.f.findNode("L#4"), t.L);
    EXPECT_EQ(t.L->loadedIndex(), 4u);
    EXPECT_EQ(t.f.findNode("L"), t.L);
    EXPECT_FALSE(t.L->loaded());
    // L has records 0 to 4, so 9 is out of range. A negative or non-numeric index also finds
    // nothing.
    EXPECT_EQ(t.f.findNode("L#9/a"), nullptr);
    EXPECT_EQ(t.f.findNode("L#-1/a"), nullptr);
    EXPECT_EQ(t.f.findNode("L#x/a"), nullptr);
    EXPECT_EQ(t.f.findNode("T/M#1/a"), t.M->fa);
    EXPECT_EQ(t.M->fa->num, 10);
    EXPECT_EQ(t.f.findNode("L#2/.."), &t.f); // ".." of the list is its parent
    EXPECT_TRUE(t.L->loaded());
    // Going through field a makes the list the last step, reached by "..", so it ends up unloaded,
    // unlike in the lookup before.
    EXPECT_EQ(t.f.findNode("L#2/a/.."), t.L);
    EXPECT_FALSE(t.L->loaded());
}

TEST(Paths, FindNodeWarnings)
{
    Tree t;
    // A new Tree has no record loaded in L, so "L/a" cannot tell which record is meant.
    std::string out = captureOut([&] { EXPECT_EQ(t.f.findNode("L/a"), nullptr); });
    EXPECT_EQ(out, "[WARNING] No index given for unloaded intermediate list node \"L\".\n");
    out = captureOut([&] { EXPECT_EQ(t.f.findNode("S#1"), nullptr); });
    EXPECT_EQ(out, "[WARNING] Element index given for none list node \"S\".\n");
    // An index without a name in front of it fails silently, unlike the two cases above.
    out = captureOut([&] { EXPECT_EQ(t.S->findNode("#1"), nullptr); });
    EXPECT_EQ(out, "");

    // 1023 characters resolve (here: to nothing), 1024 overflow; an absolute
    // path of 1024 characters is fine.
    std::string rel1023;
    // 511 times "./" gives 1022 characters, and the "S" makes 1023. The dots stay at the start
    // node, so the path still leads to S.
    for (int i = 0; i < 511; ++i)
        rel1023 += "./";
    rel1023 += "S";
    ASSERT_EQ(rel1023.size(), 1023u);
    out = captureOut([&] { EXPECT_EQ(t.f.findNode(rel1023.c_str()), t.S); });
    EXPECT_EQ(out, "");
    // Three characters replace the first two, giving 1024. The steps are still the same, so the
    // failure can only come from the length.
    const std::string rel1024 = ".//" + rel1023.substr(2);
    ASSERT_EQ(rel1024.size(), 1024u);
    out = captureOut([&] { EXPECT_EQ(t.f.findNode(rel1024.c_str()), nullptr); });
    EXPECT_EQ(out, "[ERROR] Node path overflow with \"" + rel1024 + "\".\n");
    const std::string abs1024 = "/" + rel1023;
    out = captureOut([&] { EXPECT_EQ(t.S->findNode(abs1024.c_str()), t.S); });
    EXPECT_EQ(out, "");
}

TEST(Paths, StaticFunctions)
{
    EXPECT_STREQ(QZYNff::nodeName("/OTF/GSUB"), "GSUB");
    EXPECT_STREQ(QZYNff::nodeName("GSUB"), "GSUB");
    EXPECT_EQ(QZYNff::nodeName(nullptr), nullptr);

    unsigned index = 0;
    // The result is the rest of the second path below the first; index receives the number that
    // followed the matched part.
    EXPECT_STREQ(QZYNff::childPath("hmtx/List", "hmtx/List#12/F", index), "F");
    EXPECT_EQ(index, 12u);
    // The index is written on each successful call: without a number it becomes NoIndex and does
    // not keep the 12.
    EXPECT_STREQ(QZYNff::childPath("a/b", "a/b/c/d", index), "c/d");
    EXPECT_EQ(index, QZYNff::NoIndex);
    EXPECT_STREQ(QZYNff::childPath("a/b", "a/b", index), "");
    // The comparison is by character and not by step: "a/b" is common, so the rest is "d".
    EXPECT_STREQ(QZYNff::childPath("a/bc", "a/bd", index), "d");
    EXPECT_STREQ(QZYNff::childPath("a/b", "a/b#7", index), "");
    EXPECT_EQ(index, 7u);
    EXPECT_EQ(QZYNff::childPath(nullptr, "a", index), nullptr);

    // This is a plain prefix test, so "/OT" counts as a parent of "/OTF/GSUB" and a path as its
    // own parent.
    EXPECT_TRUE(QZYNff::isParent("/OTF", "/OTF/GSUB"));
    EXPECT_TRUE(QZYNff::isParent("/OT", "/OTF/GSUB"));
    EXPECT_TRUE(QZYNff::isParent("/OTF", "/OTF"));
    EXPECT_FALSE(QZYNff::isParent("", "/OTF"));
    EXPECT_FALSE(QZYNff::isParent(nullptr, "/OTF"));
    // Related means that either path is a prefix of the other, in any order of the arguments.
    EXPECT_TRUE(QZYNff::isRelated("/OTF/GSUB", "/OTF"));
    EXPECT_FALSE(QZYNff::isRelated("/OTF/GSUB", "/OTF/GPOS"));

    // Only the index at the end is ignored; differing indices further up, as in a#1 and a#2, still
    // prevent a match.
    EXPECT_TRUE(QZYNff::matchListPaths("a/L#1", "a/L#2"));
    EXPECT_TRUE(QZYNff::matchListPaths("a/L#1", "a/L"));
    EXPECT_FALSE(QZYNff::matchListPaths("a#1/L", "a#2/L"));
    EXPECT_TRUE(QZYNff::matchListPaths(nullptr, nullptr));
    EXPECT_FALSE(QZYNff::matchListPaths("a", nullptr));
    // Indices are ignored at every step here, but the names must agree.
    EXPECT_TRUE(QZYNff::matchPathPatterns("a#1/L#3/x", "a/L#4/x"));
    EXPECT_FALSE(QZYNff::matchPathPatterns("a#1/L#3/x", "a/M#4/x"));

    QZYNffPath p("glyf/List#");
    // Adding a number appends an index, with a "#" only if the path does not end in one. Adding
    // text appends a step after a slash, and an empty path adds nothing.
    EXPECT_EQ(QByteArray(p + 5u), "glyf/List#5");
    QZYNffPath q("glyf/List");
    EXPECT_EQ(QByteArray(q + 5u), "glyf/List#5");
    EXPECT_EQ(QByteArray(q + "x"), "glyf/List/x");
    EXPECT_EQ(QByteArray(q + QZYNffPath("")), "glyf/List");
    QZYNffPath root("/");
    EXPECT_EQ(QByteArray(QZYNff::movePathP(root, "OTF")), "//OTF");
    QZYNffPath null(nullptr);
    EXPECT_EQ(QByteArray(null), "");

    // The flag decides whether the parent keeps its own list index.
    EXPECT_EQ(QByteArray(QZYNff::parentPathP("a/L#3/F", false)), "a/L");
    EXPECT_EQ(QByteArray(QZYNff::parentPathP("a/L#3/F", true)), "a/L#3");
    EXPECT_EQ(QZYNff::parentPathBA("/OTF", false), "");
    EXPECT_EQ(QZYNff::parentPathBA("OTF", false), "");
    EXPECT_EQ(QZYNff::parentPathBA(nullptr, true), "");

    // Levels from 0 up count steps from the end. Negative ones count from the front, where -1 is
    // the empty step before the leading slash: in "/P/X#3/Y" P is -2 and X#3 is -3.
    EXPECT_EQ(QZYNff::listIndex("p/X#3/Y#4", 0), 4u);
    EXPECT_EQ(QZYNff::listIndex("p/X#3/Y#4", 1), QZYNff::NoIndex);
    EXPECT_EQ(QZYNff::listIndex("p/X#3/Y", 1), 3u);
    EXPECT_EQ(QZYNff::listIndex("/P/X#3/Y", -3), 3u);
    EXPECT_EQ(QZYNff::listIndex("/P/X#3/Y", -4), QZYNff::NoIndex);
    EXPECT_EQ(QZYNff::listIndex("/P/X#3/Y", -9), QZYNff::NoIndex);
    EXPECT_EQ(QZYNff::listIndex("p/X#", 0), QZYNff::NoIndex);
    // The number does not fit in 32 bits and gives NoIndex instead of a wrapped value.
    EXPECT_EQ(QZYNff::listIndex("p/X#99999999999", 0), QZYNff::NoIndex);
    EXPECT_EQ(QZYNff::listIndex(nullptr, 0), QZYNff::NoIndex);

    EXPECT_EQ(QZYNff::listPathBA("glyf/List", 3, "x"), "glyf/List#3/x");
    // The slash after the index is written even when there is no field name.
    EXPECT_EQ(QZYNff::listPathBA("glyf/List", 3, nullptr), "glyf/List#3/");
    EXPECT_EQ(QByteArray(QZYNff::listPathP("L", 0, "")), "L#0/");

    QZYNffPath e("a#1/L#3");
    EXPECT_EQ(QByteArray(QZYNff::stripEndIndexP(e)), "a#1/L");
    QZYNffPath e2("a#1/L");
    EXPECT_EQ(QByteArray(QZYNff::stripEndIndexP(e2)), "a#1/L");
    QZYNffPath all("a#1/L#3/x");
    // The path is changed in place, and the call prints what it did, so the output is captured and
    // compared.
    const std::string out = captureOut([&] { QZYNff::stripAllIndicesP(all); });
    EXPECT_EQ(QByteArray(all), "a/L/x");
    EXPECT_EQ(out, "stripAllIndices(a#1/L#3/x) -> a/L/x\n");
    EXPECT_EQ(QZYNff::stripIndexBA("a#1/L#3", true), "a/L");
    EXPECT_EQ(QZYNff::stripIndexBA("a#1/L#3", false), "a#1/L");

    QZYNffPath step;
    // The number ends at the first non-digit, so "#12x" gives 12 and the x is dropped. The
    // returned rest can be passed in again until it is null, which marks the last step.
    const char *rest = QZYNff::nextPathStep("/L#12x/F/G", step, index);
    EXPECT_EQ(QByteArray(step), "L");
    EXPECT_EQ(index, 12u);
    EXPECT_STREQ(rest, "F/G");
    rest = QZYNff::nextPathStep("G", step, index);
    EXPECT_EQ(QByteArray(step), "G");
    EXPECT_EQ(index, QZYNff::NoIndex);
    EXPECT_EQ(rest, nullptr);
    EXPECT_EQ(QZYNff::nextPathStep(nullptr, step, index), nullptr);

    TestFile f;
    RecordList *l = new RecordList(&f, "L", 1);
    std::vector<QZYNffPath> drop = {QZYNffPath("a")};
    auto names = QZYNff::excludeChildNames(l, &drop);
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(QByteArray(names[0]), "b");
    // Without a list of names to drop both fields remain; a null node gives an empty result.
    EXPECT_EQ(QZYNff::excludeChildNames(l, nullptr).size(), 2u);
    EXPECT_TRUE(QZYNff::excludeChildNames(nullptr, &drop).empty());
}

} // namespace test_paths
} // namespace
