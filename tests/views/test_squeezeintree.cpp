// The in-line expansion tree: names of tree nodes for node paths, toggling,
// the expanded list elements, deep copies and the initial expansions grown
// over structs, lists and a real font.
#include <gtest/gtest.h>

#include <QPointer>
#include <memory>

#include "testnodes.h"
#include "qzynffotf.h"
#include "qzynffsqueezeintree.h"
#include "testfonts.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_squeezeintree {

using namespace velmotest;

namespace {

// A list whose elements have the struct children "x" and "y" and the value "v".
class StructList : public QZYNffList
{
public:
    StructList(QZYNffNode *parent, const char *name, unsigned n) : QZYNffList(parent, name, 0)
    {
        // Names and children come in the same order, with the value between the two structs:
        // growth that took every child would show "#0/v" between "#0/x" and "#0/y".
        m_childNames = {QZYNffPath("x"), QZYNffPath("v"), QZYNffPath("y")};
        new NamedStruct(this, "x");
        new IntField(this, "v");
        new NamedStruct(this, "y");
        reset(n);
    }
    // Fails for the one element failAt names. The cast to int lets the default -1 mean no failure,
    // as no element index in use converts to it.
    bool loadItem(unsigned index) override { return int(index) != failAt; }
    void unloadItem() override {}
    int failAt = -1;
};

class ListFile : public TestFile
{
public:
    void updateChildNodes() override
    {
        // Children found by name are updated in place and only absent ones are made, so a repeated
        // update neither doubles them nor leaves the list pointer stale.
        prepareUpdate();
        if (QZYNffNode *c = getChildNode("SL"))
            updateChild(c);
        else
            list = new StructList(this, "SL", 5);
        if (QZYNffNode *c = getChildNode("s"))
            updateChild(c);
        else
            new NamedStruct(this, "s");
        finishUpdate();
    }
    // Null until updateChildNodes() has made the list, so a test must have the child nodes built
    // before using it.
    StructList *list = nullptr;
};

// Paths of the direct children only, in childTrees() order, so comparing the result checks the
// order as well.
QStringList names(const QZYNffSqueezeInTree &t)
{
    QStringList out;
    for (QZYNffSqueezeInTree *c : t.childTrees())
        out << QString::fromStdString(c->path());
    return out;
}

} // namespace

TEST(SqueezeInTree, PathsOfTreeNodes)
{
    // Only the last path element is kept, plus the list index before it: "Lookup#2/SubTable" loses
    // the name "Lookup" but keeps "#2".
    EXPECT_STREQ(QZYNffSqueezeInTree::buildSqueezeInPath("/OTF/GSUB/LookupList/Lookup#2/SubTable"), "#2/SubTable");
    EXPECT_STREQ(QZYNffSqueezeInTree::buildSqueezeInPath("/OTF/head/Struct"), "Struct");
    EXPECT_STREQ(QZYNffSqueezeInTree::buildSqueezeInPath("Struct"), "Struct");
    EXPECT_STREQ(QZYNffSqueezeInTree::buildSqueezeInPath("#4/Coverage"), "#4/Coverage");
    EXPECT_EQ(QZYNffSqueezeInTree::buildSqueezeInPath(nullptr), nullptr);
}

TEST(SqueezeInTree, ToggleAndChildren)
{
    QZYNffSqueezeInTree root(nullptr, "/OTF/head");
    EXPECT_EQ(root.objectName(), "/OTF/head");
    // toggle() returns true when it adds the child and false when it removes it. The full path is
    // cut to "Struct", which is why both spellings are found afterwards.
    EXPECT_TRUE(root.toggle("/OTF/head/Struct"));
    EXPECT_TRUE(root.isSqueezedIn("/OTF/head/Struct"));
    EXPECT_TRUE(root.isSqueezedIn("Struct"));
    EXPECT_EQ(names(root), QStringList{"Struct"});
    // Only direct children count.
    root.childTree("Struct")->toggle("Deeper");
    EXPECT_FALSE(root.isSqueezedIn("Deeper"));
    // Removing "Struct" takes the "Deeper" node below it along.
    EXPECT_FALSE(root.toggle("/OTF/head/Struct"));
    EXPECT_TRUE(root.childTrees().isEmpty());

    // With false the call only looks up; with true it creates a child that is missing and returns
    // the existing one on a repeat. NoIndex gives a path without the "#3/" part.
    EXPECT_EQ(root.getChild("Coverage", 3, false), nullptr);
    QZYNffSqueezeInTree *c = root.getChild("Coverage", 3, true);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->path(), "#3/Coverage");
    EXPECT_EQ(root.getChild("Coverage", 3, true), c);
    EXPECT_EQ(root.getChild("Name", QZYNff::NoIndex, true)->path(), "Name");
    root.clear();
    EXPECT_TRUE(root.childTrees().isEmpty());
}

TEST(SqueezeInTree, ExpandedListElements)
{
    // The indexes arrive unsorted and with 3 twice. nextIListIndex(i) gives the smallest index not
    // below i, so 2 leads to 3; "Name" has no index and is passed over.
    QZYNffSqueezeInTree t(nullptr, "/L");
    for (const char *p : {"#3/A", "#1/B", "#3/D", "Name"})
        new QZYNffSqueezeInTree(&t, p);
    EXPECT_EQ(t.nextIListIndex(0), 1u);
    EXPECT_EQ(t.nextIListIndex(2), 3u);
    EXPECT_EQ(t.nextIListIndex(3), 3u);
    EXPECT_EQ(t.nextIListIndex(4), QZYNff::NoIndex);
    // The list follows children coming and going.
    t.toggle("/L#7/C");
    EXPECT_EQ(t.nextIListIndex(4), 7u);
    // Deleting a child directly, without toggle(), must also drop its index from the parent: with
    // 1 gone, the search from 0 finds 3.
    delete t.childTree("#1/B");
    EXPECT_EQ(t.nextIListIndex(0), 3u);
    t.toggle("/L#7/C");
    EXPECT_EQ(t.nextIListIndex(4), QZYNff::NoIndex);
}

TEST(SqueezeInTree, DeepCopy)
{
    QZYNffSqueezeInTree a(nullptr, "/x");
    a.getChild("s", QZYNff::NoIndex, true)->getChild("t", 2, true);
    a.getChild("u", QZYNff::NoIndex, true);
    // The third argument supplies the children to copy, while the new root keeps its own path
    // "/y". Clearing the source afterwards shows that the copy has nodes of its own.
    QZYNffSqueezeInTree b(nullptr, "/y", &a);
    EXPECT_EQ(b.path(), "/y");
    EXPECT_EQ(names(b), (QStringList{"s", "u"}));
    ASSERT_NE(b.childTree("s"), nullptr);
    EXPECT_EQ(names(*b.childTree("s")), QStringList{"#2/t"});
    a.clear();
    EXPECT_EQ(names(b), (QStringList{"s", "u"}));
}

TEST(SqueezeInTree, GrowOverStructsAndLists)
{
    ListFile f;
    // Builds the file's children first; f.list is dereferenced further down.
    f.childNodes(3);
    QZYNffSqueezeInTree t(nullptr, "/");
    // The numbers are levels, elements per list and nodes. Four of the five elements are opened,
    // and the 2 children here plus the 8 below "SL" make 10.
    t.grow(&f, 2, 4, 10);
    EXPECT_EQ(names(t), (QStringList{"SL", "s"}));
    // Struct children of list elements, never the value.
    EXPECT_EQ(names(*t.childTree("SL")),
              (QStringList{"#0/x", "#0/y", "#1/x", "#1/y", "#2/x", "#2/y", "#3/x", "#3/y"}));

    // The node limit can end growth inside an element: the third node is "#1/x", so "#1/y" is left
    // out.
    QZYNffSqueezeInTree limited(nullptr, "/SL");
    limited.grow(f.list, 1, 4, 3);
    EXPECT_EQ(names(limited), (QStringList{"#0/x", "#0/y", "#1/x"}));

    // An element that fails to load ends the list instead of being skipped: #3 and #4 would load
    // but are absent.
    f.list->failAt = 2;
    QZYNffSqueezeInTree stops(nullptr, "/SL");
    stops.grow(f.list, 1, 5, 100);
    EXPECT_EQ(names(stops), (QStringList{"#0/x", "#0/y", "#1/x", "#1/y"}));

    // Each pair is (levels, nodes); a zero in either must give an empty tree.
    for (auto args : {std::make_pair(0u, 10u), std::make_pair(2u, 0u)}) {
        QZYNffSqueezeInTree empty(nullptr, "/");
        empty.grow(&f, args.first, 4, args.second);
        EXPECT_TRUE(empty.childTrees().isEmpty());
    }
    f.list->failAt = 0;
    QZYNffSqueezeInTree none(nullptr, "/SL");
    none.grow(f.list, 3, 5, 100);
    EXPECT_TRUE(none.childTrees().isEmpty());
    none.grow(nullptr, 3, 5, 100);
    EXPECT_TRUE(none.childTrees().isEmpty());
}

TEST(SqueezeInTree, GrowOnAFont)
{
    QZYNffOTF f(QString::fromStdString(fontPath("DejaVuSans.ttf")), 1);
    QZYNffSqueezeInTree t(nullptr, "/OTF/head");
    t.grow(f.findNode("/OTF/head"), 3, 4, 10);
    EXPECT_EQ(names(t), QStringList{"Struct"});
    EXPECT_TRUE(t.childTree("Struct")->childTrees().isEmpty()); // values only below
    QZYNffSqueezeInTree hmtx(nullptr, "/OTF/hmtx/List");
    hmtx.grow(f.findNode("/OTF/hmtx/List"), 3, 4, 10);
    EXPECT_TRUE(hmtx.childTrees().isEmpty());
}

} // namespace test_squeezeintree
} // namespace
