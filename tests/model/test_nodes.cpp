// Child tables, node trees, transactions, lists and node counters.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <iostream>

#include "qttesthelpers.h"
#include "testnodes.h"
#include "zynnode.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_nodes {

using namespace velmotest;
// These tests work on the bare table class: byte strings as keys and an int handed to each
// constructor, with no document node around the records.
typedef zynnode<QByteArray, int> Rec;

// Takes the keys in listing() order, so a single comparison checks both which children are left
// and how they are ordered.
static std::vector<QByteArray> keys(const Rec &r)
{
    std::vector<QByteArray> out;
    for (Rec *c : r.listing())
        out.push_back(c->key);
    return out;
}

// Outside a transaction the children list by key, so inserting b, a, ab gives a, ab, b. A
// transaction replaces that order with the order of the updatechild() calls, and it drops what was
// not announced.
TEST(ChildTable, OrderByNameAndByTransaction)
{
    Rec root(0);
    root.setchild("b", new Rec(2));
    root.setchild("a", new Rec(1));
    root.setchild("ab", new Rec(3));
    EXPECT_EQ(keys(root), (std::vector<QByteArray>{"a", "ab", "b"}));
    ASSERT_TRUE(root.prepareupdate());
    root.updatechild("b", root.find("b"));
    root.updatechild("a", root.find("a"));
    root.updatechild("b", root.find("b")); // twice: listed once
    // Closing the transaction removes "ab", which was entered before but not announced. The
    // repeated "b" keeps its first place, hence b, a and not a, b.
    root.finishupdate(true);
    EXPECT_EQ(keys(root), (std::vector<QByteArray>{"b", "a"}));
    EXPECT_EQ(root.find("ab"), nullptr);
}

TEST(ChildTable, EmptyTransactionEmptiesAndDestroyKeepsOrder)
{
    Rec root(0);
    for (const char *k : {"c", "a", "b"})
        root.setchild(k, new Rec(1));
    root.prepareupdate();
    for (const char *k : {"c", "a", "b"})
        root.updatechild(k, root.find(k));
    root.finishupdate(true);
    // A record deleted directly must leave its parent's table by itself. The rest stays in the
    // announced order c, b and does not fall back to name order.
    delete root.find("a");
    EXPECT_EQ(keys(root), (std::vector<QByteArray>{"c", "b"}));
    root.prepareupdate();
    // Nothing was announced between the two calls, so the remaining c and b are both dropped.
    root.finishupdate(true);
    EXPECT_TRUE(root.children.empty());
}

TEST(ChildTable, SetChildReplacesAndMisuseIsReported)
{
    Rec root(0);
    root.key = "root";
    Rec *first = new Rec(1);
    root.setchild("x", first);
    // The table must notice that it already holds this pointer. Freeing the old entry first would
    // leave it with a dead record.
    root.setchild("x", first); // same record: nothing
    EXPECT_EQ(root.find("x"), first);
    Rec *second = new Rec(2);
    root.setchild("x", second); // the first record is freed
    EXPECT_EQ(root.find("x"), second);
    EXPECT_EQ(second->parent, &root);
    EXPECT_EQ(second->key, "x");

    testing::internal::CaptureStderr();
    root.finishupdate(true);
    // This record lives on the stack while the table frees the records it holds, so the refused
    // call must leave no entry for it behind.
    Rec y(3);
    root.updatechild("y", &y); // refused: not entered
    root.prepareupdate();
    // The second call is reported but leaves the first transaction open, which is why
    // updateok(true) succeeds below and finishupdate() then closes it silently.
    root.prepareupdate();
    // The argument is the state the caller expects. While an update is open, false gives a message
    // and a false result, and true passes without a message.
    EXPECT_FALSE(root.updateok(false));
    EXPECT_TRUE(root.updateok(true));
    root.finishupdate(true);
    const std::string err = testing::internal::GetCapturedStderr();
    // Seven lines come from four calls: two each for the early finishupdate(), the refused
    // updatechild() and the second prepareupdate(), then one for updateok(false).
    EXPECT_EQ(err,
              "[zynnode error] root : update not prepared.\n"
              "[zynnode error] root : finish update request out of update.\n"
              "[zynnode error] root : update not prepared.\n"
              "[zynnode error] root : update child request out of update.\n"
              "[zynnode error] root : update not finished.\n"
              "[zynnode error] root : prepare update request within update.\n"
              "[zynnode error] root : update not finished.\n");
    EXPECT_EQ(root.find("x"), nullptr); // not announced: dropped
    EXPECT_EQ(root.find("y"), nullptr);
}

// The record never got a key, so the name in each message is empty and two blanks stand before the
// colon.
TEST(ChildTable, DestructorWithinUpdate)
{
    Rec *root = new Rec(0);
    root->setchild("a", new Rec(1));
    root->prepareupdate();
    testing::internal::CaptureStderr();
    delete root;
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "[zynnode error]  : update not finished.\n[zynnode error]  : destructor called within update.\n");
}

// Compares the global node count before and after a test. TearDown() runs once the locals of the
// test body are destroyed, so a node that outlives its tree fails the test.
class NodeTest : public ::testing::Test
{
protected:
    void SetUp() override { baseline = node_count; }
    void TearDown() override { EXPECT_EQ(node_count, baseline); }
    int baseline = 0;
};

TEST_F(NodeTest, LazyBuildingAndOrder)
{
    TestFile f;
    f.names = {"b", "a"};
    // Flag value 2 alone reads what is there; 3 also builds the children on first use. The first
    // call therefore comes back empty and leaves the file unbuilt.
    EXPECT_TRUE(childNames(&f, 2).isEmpty());
    EXPECT_FALSE(f.childrenBuilt());
    EXPECT_EQ(childNames(&f, 3), QStringList({"b", "a"}));
    EXPECT_TRUE(f.childrenBuilt());
    // The constructor registers the node with its parent, which then owns it; that is why no
    // delete follows here.
    new NamedStruct(&f, "c"); // outside a transaction: name order
    EXPECT_EQ(childNames(&f, 2), QStringList({"a", "b", "c"}));
    EXPECT_EQ(f.getChildNode("a")->parentNode(), &f);
    EXPECT_EQ(f.getChildNode("a")->ownerDocument(), &f);
    EXPECT_EQ(f.getChildNode<QZYNffStruct>("a"), f.getChildNode("a"));
    // The typed lookup gives null when the name exists but its node has another type.
    EXPECT_EQ(f.getChildNode<QZYNffList>("a"), nullptr);
    EXPECT_EQ(f.getChildNode("zz"), nullptr);
}

TEST_F(NodeTest, RebuildKeepsAnnouncedNodes)
{
    TestFile f;
    f.names = {"a", "b", "c"};
    f.childNodes(3);
    QZYNffNode *a = f.getChildNode("a");
    QZYNffNode *c = f.getChildNode("c");
    f.names = {"c", "a", "d"};
    // Invalidating clears the built mark but keeps the nodes. The next build reuses those that are
    // announced again, so pointers to a and c stay valid while b is gone.
    f.invalidateChildNodes();
    EXPECT_FALSE(f.childrenBuilt());
    EXPECT_EQ(childNames(&f, 3), QStringList({"c", "a", "d"}));
    EXPECT_EQ(f.getChildNode("a"), a);
    EXPECT_EQ(f.getChildNode("c"), c);
    EXPECT_EQ(f.getChildNode("b"), nullptr);
}

TEST_F(NodeTest, DeletingAChildKeepsSiblingOrder)
{
    TestFile f;
    f.names = {"c", "a", "b"};
    f.childNodes(3);
    delete f.getChildNode("a");
    EXPECT_EQ(childNames(&f, 2), QStringList({"c", "b"}));
}

TEST_F(NodeTest, ReRegisteringANameReplacesTheOldNode)
{
    TestFile f;
    f.names = {"a"};
    f.childNodes(3);
    NamedStruct *old = static_cast<NamedStruct *>(f.getChildNode("a"));
    old->names = {"x", "y"};
    old->childNodes(3);
    // Read after the old node's own children exist: the replacement frees "a", "x" and "y" and
    // adds one node, hence minus 3 plus 1.
    const int before = node_count;
    NamedStruct *fresh = new NamedStruct(&f, "a");
    EXPECT_EQ(f.getChildNode("a"), fresh);
    EXPECT_EQ(node_count, before - 3 + 1);
    // The same inside a transaction.
    f.prepareUpdate();
    // Construction inside the transaction also announces the node, so finishUpdate() keeps it and
    // the earlier "a" is gone.
    NamedStruct *third = new NamedStruct(&f, "a");
    f.finishUpdate();
    EXPECT_EQ(f.getChildNode("a"), third);
    EXPECT_EQ(childNames(&f, 2), QStringList({"a"}));
}

TEST_F(NodeTest, TransactionMisuseOnNodes)
{
    TestFile f;
    f.names = {"a"};
    testing::internal::CaptureStderr();
    // With nothing open, two steps inside this one call complain, the value list and the finish
    // itself, and each writes a pair of lines.
    f.finishUpdate(); // nothing open
    f.prepareUpdate();
    f.prepareUpdate();
    f.releaseChildNodes(); // inside the open update
    f.finishUpdate();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("[zynnode error]  : update not prepared.\n[zynnode error]  : obsolete value list request out of update.\n"
                       "[zynnode error]  : update not prepared.\n[zynnode error]  : finish update request out of update.\n"),
              std::string::npos)
        << err;
    EXPECT_NE(err.find("prepare update request within update."), std::string::npos);
    EXPECT_TRUE(f.childrenBuilt());

    // Releasing inside an open update leaves no record at a deleted node.
    f.names = {"a", "b"};
    f.invalidateChildNodes();
    f.childNodes(3);
    f.prepareUpdate();
    // Started after prepareUpdate(), so that the text holds just the message of the release.
    testing::internal::CaptureStderr();
    f.releaseChildNodes();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[zynnode error]  : update not finished.\n");
    EXPECT_TRUE(f.childNodes(4).isEmpty());
    // The released nodes must be out of the open transaction too, or closing it would bring back
    // records whose nodes are deleted.
    f.finishUpdate();
    EXPECT_EQ(f.getChildNode("a"), nullptr);
}

TEST_F(NodeTest, AccessMasks)
{
    TestFile f(2);
    f.names = {"s"};
    f.childNodes(3);
    NamedStruct *s = static_cast<NamedStruct *>(f.getChildNode("s"));
    // The results fit a node's own mask combined with the file's mask 2 by AND: 1 & 2 gives 0 and
    // 3 & 2 gives 2.
    IntField *v1 = new IntField(s, "v1");
    QZYNffNode *v2 = new QZYNffValue(s, 13, 0, false, "v2", 1);
    QZYNffNode *v3 = new QZYNffValue(s, 13, 0, false, "v3", 3);
    EXPECT_EQ(v1->access(), 2);
    EXPECT_EQ(v2->access(), 0);
    EXPECT_EQ(v3->access(), 2);
    EXPECT_TRUE(QZYNff::isNodeValue(v1));
    EXPECT_FALSE(QZYNff::isNodeValue(s));
    EXPECT_TRUE(QZYNff::isNodeFile(&f));
    EXPECT_FALSE(QZYNff::isNodeList(nullptr));
    EXPECT_FALSE(QZYNff::pointsVisible(0x10));
    EXPECT_TRUE(QZYNff::pointsVisible(0x4));
}

TEST_F(NodeTest, ChangeMarksSaveAndRemove)
{
    TestFile f;
    f.names = {"s"};
    f.childNodes(3);
    NamedStruct *s = static_cast<NamedStruct *>(f.getChildNode("s"));
    s->names = {"v"};
    s->childNodes(3);
    QZYNffNode *v = s->getChildNode("v");
    // A change at a leaf marks its parent as well and enters the path in one list, which the leaf
    // and the file both return.
    v->updateFormat("s/v");
    EXPECT_TRUE(v->isModified());
    EXPECT_TRUE(s->isModified());
    ASSERT_NE(f.changedItems(), nullptr);
    EXPECT_EQ(f.changedItems()->path, "s/v");
    EXPECT_EQ(v->changedItems(), f.changedItems());
    s->forceSave();
    EXPECT_EQ(s->saveState(), 1);
    EXPECT_FALSE(s->importFile("x", "y"));

    EXPECT_TRUE(f.changed());
    velmotest::StdCapture c(stdout);
    s->removeChildNode("s/v", 0, true);
    // Text still waiting in the std::cout buffer would miss the capture without this flush.
    std::cout.flush();
    EXPECT_EQ(c.stop(), "[ERROR] Don't know how to remove child node \"s/v\".\n");
    EXPECT_EQ(s->getChildNode("v"), v);
}

TEST_F(NodeTest, ListLoadingAndUnloading)
{
    TestFile f;
    f.names = {"L"};
    f.lists["L"] = 3;
    f.childNodes(3);
    RecordList *l = static_cast<RecordList *>(f.getChildNode("L"));
    ASSERT_NE(l, nullptr);
    EXPECT_FALSE(l->loaded());
    EXPECT_TRUE(childNames(l, 3).isEmpty()); // an unloaded list builds nothing
    // There are three records, so index 5 is refused before the loading hook runs and the load
    // counter stays 0.
    EXPECT_FALSE(l->load(5));
    EXPECT_EQ(l->loads, 0);
    EXPECT_TRUE(l->load(1));
    // Loading the record that is already loaded succeeds without loading it again, so the counter
    // stays at 1.
    EXPECT_TRUE(l->load(1));
    EXPECT_EQ(l->loads, 1);
    EXPECT_EQ(*l->nodepath(), "/L#1");
    EXPECT_EQ(QByteArray(l->listpath()), "/L");
    EXPECT_EQ(childNames(l, 2), QStringList({"a", "b"}));
    l->fa->num = 111;
    l->log.clear();
    // Switching records first unloads record 1, which writes the edited 111 back to it, and then
    // fills the fields from record 2.
    EXPECT_TRUE(l->load(2));
    EXPECT_EQ(l->log, (std::vector<std::string>{"unload 1", "load 2"}));
    EXPECT_EQ(l->records[1].first, 111);
    EXPECT_EQ(l->fa->num, 20);
    EXPECT_EQ(*l->fa->nodepath(), "/L#2/a");

    // A failing load ends unloaded without writing the partial fields back.
    l->failAt = 0;
    l->log.clear();
    EXPECT_FALSE(l->load(0));
    // No "unload 0" follows the failed load, so half-read fields cannot overwrite record 0.
    EXPECT_EQ(l->log, (std::vector<std::string>{"unload 2", "load 0"}));
    EXPECT_EQ(l->loadedIndex(), QZYNff::NoIndex);
    EXPECT_EQ(*l->nodepath(), "/L");

    l->load(1);
    l->reset(2);
    EXPECT_FALSE(l->load(QZYNff::NoIndex));
    EXPECT_EQ(l->count(), 2u);
}

TEST_F(NodeTest, PathSignalsAndCounters)
{
    // This counter grows with each new node and does not fall on deletion: the file and its two
    // children add 3, still counted after the block has destroyed them.
    const int created = new_node_count;
    {
        TestFile f;
        f.names = {"a", "b"};
        f.childNodes(3);
        QSignalSpy spy(f.getChildNode("a"), SIGNAL(nodePathChanged()));
        f.invalidateChildNodes();
        EXPECT_EQ(spy.count(), 1);
        EXPECT_GE(max_node_count, node_count);
    }
    EXPECT_EQ(new_node_count, created + 3);
    testing::internal::CaptureStderr();
    QZYNff::printNodeCounters(stderr);
    const std::string out = testing::internal::GetCapturedStderr();
    char expected[512];
    // The expected text takes the counters after the printing, which works because printing leaves
    // them unchanged.
    std::snprintf(expected, sizeof expected,
                  "*** total of findNode() calls = %u ***\n*** total of checkpath() calls = %u ***\n"
                  "*** total of validate() calls = %u ***\n*** total of new nodes = %d\n"
                  "*** total of nodes left = %d ***\n*** max number of nodes = %d ***\n",
                  findNode_count, checkpath_count, validate_count, new_node_count, node_count, max_node_count);
    EXPECT_EQ(out, expected);
}

} // namespace test_nodes
} // namespace
