// Node handle moves: empty handles, comparison, moves to another owner,
// path, list element or node, and the grow question asked through a handle.
#include <gtest/gtest.h>

#include <QMetaObject>
#include <QSignalSpy>
#include <memory>

#include "qzynffxnode.h"
#include "testnodes.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_handlemoves {

using velmotest::NamedStruct;
using velmotest::TestFile;

namespace {

// A struct that lets every selection below it grow.
class GrowStruct : public NamedStruct
{
public:
    using NamedStruct::NamedStruct;
    bool canGrow(const QZYNffSelection &) override { return true; }
};

class GrowFile : public TestFile
{
public:
    void updateChildNodes() override
    {
        prepareUpdate();
        for (const std::string &n : names) {
            if (QZYNffNode *c = getChildNode(n.c_str()))
                updateChild(c);
            else if (n == "g")
                new GrowStruct(this, "g");
            else if (lists.count(n))
                new velmotest::RecordList(this, n.c_str(), lists[n]);
            else
                new NamedStruct(this, n.c_str());
        }
        finishUpdate();
    }
};

std::unique_ptr<GrowFile> makeFile()
{
    auto f = std::make_unique<GrowFile>();
    f->names = {"s", "g", "L"};
    f->lists["L"] = 8;
    f->childNodes(3);
    return f;
}

// The handle's relays of the owner's plain format signal.
int relayed(QZYNffXNode &h, QZYNffFile *owner)
{
    QSignalSpy spy(&h, SIGNAL(formatChanged()));
    QMetaObject::invokeMethod(owner, "formatChanged");
    return spy.count();
}

} // namespace

TEST(HandleMoves, EmptyHandlesAndComparison)
{
    auto f = makeFile();
    auto g = makeFile();
    QZYNffXNode a, b;
    EXPECT_TRUE(a == b);
    EXPECT_EQ(a.owner(), nullptr);
    EXPECT_TRUE(QByteArray(a.path()).isEmpty());
    EXPECT_EQ(a.node(), nullptr);
    a.moveOP(f.get(), "/s");
    QZYNffXNode copy(a);
    EXPECT_TRUE(copy == a);
    b.moveOP(g.get(), "/s");
    EXPECT_FALSE(a == b);
    EXPECT_NE(a.node(), nullptr);
}

TEST(HandleMoves, SameOwnerAndPathKeepsTheCacheAndConnections)
{
    auto f = makeFile();
    QZYNffXNode h;
    h.moveOP(f.get(), "/L");
    QZYNffNode *l = h.node();
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(relayed(h, f.get()), 1);
    h.moveOP(f.get(), "/L");
    EXPECT_EQ(h.cachedNode(), l);
    h.moveOP(f.get(), "/L#4");
    EXPECT_EQ(QByteArray(h.path()), "/L");
    EXPECT_EQ(h.cachedNode(), l);
    EXPECT_EQ(relayed(h, f.get()), 1);
    // Another path of the same owner drops the cache, not the owner.
    h.moveOP(f.get(), "/s");
    EXPECT_EQ(h.cachedNode(), nullptr);
    EXPECT_EQ(h.node(), f->getChildNode("s"));
    EXPECT_EQ(relayed(h, f.get()), 1);
}

TEST(HandleMoves, NoOwnerOrNoNode)
{
    auto f = makeFile();
    QZYNffXNode h;
    h.moveOP(f.get(), "/s");
    ASSERT_NE(h.node(), nullptr);
    h.moveOP(nullptr, "/s");
    EXPECT_EQ(h.owner(), nullptr);
    EXPECT_EQ(h.node(), nullptr);
    EXPECT_EQ(relayed(h, f.get()), 0);
    h.moveOP(nullptr, nullptr);
    EXPECT_TRUE(QByteArray(h.path()).isEmpty());

    h.moveOP(f.get(), "/s");
    h = static_cast<QZYNffNode *>(nullptr);
    EXPECT_TRUE(h == QZYNffXNode());
    EXPECT_EQ(relayed(h, f.get()), 0);
}

TEST(HandleMoves, AssigningANodeOfAnotherFileMovesTheConnections)
{
    auto f = makeFile();
    auto g = makeFile();
    QZYNffXNode h;
    h.moveOP(f.get(), "/s");
    h.node();
    h = g->getChildNode("L");
    EXPECT_EQ(h.owner(), g.get());
    EXPECT_EQ(QByteArray(h.path()), "/L");
    // The node itself is found again through its path.
    EXPECT_EQ(h.cachedNode(), nullptr);
    EXPECT_EQ(h.node(), g->getChildNode("L"));
    EXPECT_EQ(relayed(h, f.get()), 0);
    EXPECT_EQ(relayed(h, g.get()), 1);
    // The same node again changes nothing.
    QZYNffNode *cached = h.cachedNode();
    h = g->getChildNode("L");
    EXPECT_EQ(h.cachedNode(), cached);
}

TEST(HandleMoves, MovedCopies)
{
    auto f = makeFile();
    QZYNffXNode list;
    list.moveOP(f.get(), "/L");
    QZYNffNode *l = list.node();
    const QZYNffXNode field = list.movedIP(3, "a");
    EXPECT_EQ(QByteArray(field.path()), "/L#3/a");
    EXPECT_EQ(QByteArray(list.path()), "/L");
    EXPECT_EQ(list.cachedNode(), l);
    EXPECT_EQ(field.owner(), f.get());
    EXPECT_EQ(field.cachedNode(), nullptr);
    const QZYNffXNode abs = field.movedP("/s");
    EXPECT_EQ(QByteArray(abs.path()), "/s");
    QZYNffXNode absCopy(abs);
    EXPECT_EQ(absCopy.node(), f->getChildNode("s"));
    // A copy carries the owner connections of its own.
    QZYNffXNode moved = list.movedP("/g");
    EXPECT_EQ(relayed(moved, f.get()), 1);
}

TEST(HandleMoves, CanGrowAsksTheNodeOrItsParent)
{
    auto f = makeFile();
    QZYNffXNode h;
    EXPECT_FALSE(h.canGrow(QZYNffSelection("/g")));
    h.moveOP(f.get(), "/");
    EXPECT_FALSE(h.canGrow(QZYNffSelection()));
    EXPECT_TRUE(h.canGrow(QZYNffSelection("/g")));
    // A node that does not exist yet: its parent answers.
    EXPECT_TRUE(h.canGrow(QZYNffSelection("/g/later")));
    EXPECT_FALSE(h.canGrow(QZYNffSelection("/s/later")));
    EXPECT_FALSE(h.canGrow(QZYNffSelection("/nothing/later")));
}

} // namespace test_handlemoves
} // namespace
