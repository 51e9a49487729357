// Node edit operations: capability checks, copy, paste, remove, grow and
// fix-up of list element ranges through a struct array, forwarding along
// selection paths and the refusal texts of nodes that cannot edit.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>

#include "qttesthelpers.h"
#include "qzynclipboard.h"
#include "structedit.h"
#include "testnodes.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_edit {

using namespace velmotest;

namespace {
using velmotest::captureOut;
// Count and array travel together so that one pointer, &h, can be handed to the ste_ functions;
// holderInfo turns it back into a Holder.
struct Holder
{
    size_t n = 0;
    uint16_t *v = nullptr;
};

// Three-way result for ascending order: 3 against 5 gives -1, 5 against 3 gives 1, and equal
// values give 0.
int cmpU16(const void *a, const void *b)
{
    const uint16_t x = *static_cast<const uint16_t *>(a), y = *static_cast<const uint16_t *>(b);
    return x < y ? -1 : x > y;
}

// Callback through which the ste_ functions reach the array. With STE_FL_SET it takes over the
// count and pointer from pinfo, otherwise it describes the current array in pinfo. A Holder has
// just one array, so an index other than 0 yields null.
ste_info *holderInfo(void *p, size_t index, ste_info *pinfo, int fl)
{
    Holder *h = static_cast<Holder *>(p);
    if (index != 0)
        return nullptr;
    if (fl == STE_FL_SET) {
        // Both members change together, because loadItem checks its index against n and then reads
        // v.
        h->n = pinfo->nstruct;
        h->v = static_cast<uint16_t *>(pinfo->pstruct);
        return pinfo;
    }
    return ste_set(h->n, h->v, sizeof(uint16_t), nullptr, cmpU16, nullptr, pinfo);
}

// A list of 16-bit numbers kept in a struct array; one field "v".
class U16List : public QZYNffList
{
public:
    U16List(QZYNffNode *parent, const char *name, std::vector<uint16_t> values) : QZYNffList(parent, name, 0)
    {
        setEditFlags(7);
        m_childNames = {QZYNffPath("v")};
        field = new QZYNffValue(this, 10, 0, false, "v", 0);
        h.n = values.size();
        // The extra element keeps the request above zero bytes for an empty list, where calloc
        // might return null. The memory comes from calloc because the destructor releases it with
        // std::free.
        h.v = static_cast<uint16_t *>(std::calloc(values.size() + 1, sizeof(uint16_t)));
        for (size_t i = 0; i < values.size(); ++i)
            h.v[i] = values[i];
        reset(unsigned(h.n));
    }
    ~U16List() override { std::free(h.v); }
    // The one field node stands for whichever element is loaded, so its value is overwritten on
    // each load. With ten elements, index 9 loads and index 10 returns false.
    bool loadItem(unsigned i) override
    {
        if (i >= h.n)
            return false;
        field->setINumber(h.v[i]);
        return true;
    }
    // Counterpart of loadItem: the field's number goes back into the element it came from, cut to
    // 16 bits. It relies on loadedIndex() lying within the array.
    void unloadItem() override { h.v[loadedIndex()] = uint16_t(field->inumber()); }
    void removeRange(unsigned first, unsigned last) override { ste_removeRange(first, last, &h, 0, holderInfo); }
    void copyRangeToClipboard(QZYNClipboard &c, unsigned first, unsigned last) override
    {
        ste_copyRangeToClipboard(c, first, last, &h, 0, holderInfo);
    }
    void createInitialItem() override { ste_createInitialItem(&h, 0, holderInfo); }
    void pasteClipboardToNode(const QZYNClipboard &c, const QZYNffSelection &s) override
    {
        ste_pasteClipboardToNode(c, s, &h, 0, holderInfo);
    }
    // Modes of zero or below leave the array untouched.
    void fixupNode(int mode) override
    {
        if (mode > 0)
            ste_fixupList(mode, &h, 0, holderInfo, nullptr);
    }
    // Returns a copy, so a result taken before an edit does not follow later changes to the array.
    std::vector<uint16_t> values() const { return std::vector<uint16_t>(h.v, h.v + h.n); }
    Holder h;
    QZYNffValue *field;
};

// A struct that can grow a missing child list.
class Growing : public NamedStruct
{
public:
    using NamedStruct::NamedStruct;
    // The answer canGrow gives. Together with the call counter it lets a test tell a refused
    // request from one that reached growNode.
    bool grows = false;
    int grown = 0;
    bool canGrow(const QZYNffSelection &) override { return grows; }
    void growNode(const QZYNffSelection &) override { ++grown; }
};

struct Tree
{
    TestFile f;
    U16List *l;
    U16List *m;
    Tree()
    {
        f.names = {"L"};
        f.childNodes(3);
        // Replace the record list by struct-array lists.
        f.setChildrenBuilt(true);
        // Each value equals its own index, so the contents after an edit show which elements went
        // or moved. The second list is unsorted and holds 5 twice, which gives sorting and
        // duplicate removal something to do.
        l = new U16List(&f, "L", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
        m = new U16List(&f, "M", {5, 3, 5, 1});
    }
};
typedef std::vector<uint16_t> V;
} // namespace

TEST(Edit, Capabilities)
{
    Tree t;
    QZYNClipboard c;
    QZYNffSelection s("/L", 3, 5);
    // The flags expected to end as false start as true where possible, and the reverse, so that a
    // flag left unwritten by both calls shows up.
    bool changed = true, rem = false, cp = false, pa = true, gr = false;
    t.f.evalCapabilities(&c, s, &changed, &rem, &cp, &pa, &gr);
    EXPECT_FALSE(changed);
    EXPECT_FALSE(rem); // the file node itself
    t.l->evalCapabilities(&c, s, &changed, &rem, &cp, &pa, &gr);
    EXPECT_TRUE(rem);
    EXPECT_TRUE(cp);
    EXPECT_FALSE(pa); // empty clipboard
    EXPECT_TRUE(gr);
    EXPECT_FALSE(t.l->canCopy(nullptr, s));
    // Ten elements end at index 9, so the range 10 to 12 lies wholly outside the list.
    EXPECT_FALSE(t.l->canRemove(&c, QZYNffSelection("/L", 10, 12)));
    // The path counts as well as the range: a selection of the other list is refused, while one
    // that names an element of this list is accepted.
    EXPECT_FALSE(t.l->canGrow(QZYNffSelection("/M", 1)));
    EXPECT_TRUE(t.l->canGrow(QZYNffSelection("/L#4", 1)));
}

TEST(Edit, CopyPasteRemove)
{
    Tree t;
    QZYNClipboard c;
    t.f.copySelectionToClipboard(&c, QZYNffSelection("/L", 3, 5));
    ASSERT_EQ(c.count(), 1);
    EXPECT_STREQ(c.dataname(), "/L");
    // A second copy adds a block beside the first instead of replacing it.
    t.f.copySelectionToClipboard(&c, QZYNffSelection("/L", 8, 8));
    EXPECT_EQ(c.count(), 2);
    // A paste uses the last block; pasting over 2..3 removes them first.
    std::string out = captureOut([&] { t.f.pasteClipboardToSelection(&c, QZYNffSelection("/L", 2, 3), 1, true); });
    // Ten elements less the two at 2 and 3 leave eight; the copied 8 goes in at position 2, which
    // makes nine.
    EXPECT_EQ(t.l->values(), (V{0, 1, 8, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(t.l->count(), 9u);
    EXPECT_EQ(out, "[NOTE] \"test.otf\" has been changed at \"/L\".\n");
    EXPECT_TRUE(t.f.changed());
    // Without a range the block is appended; a block of another list is refused.
    t.f.pasteClipboardToSelection(&c, QZYNffSelection("/L"), 1, false);
    EXPECT_EQ(t.l->values().back(), 8);
    EXPECT_EQ(t.l->count(), 10u);
    t.f.pasteClipboardToSelection(&c, QZYNffSelection("/M"), 1, false);
    EXPECT_EQ(t.m->values(), (V{5, 3, 5, 1}));
    // Removing 1..2 and 5..6 leaves six of ten.
    QZYNffSelection two("/L", 1, 2);
    // Both ranges count positions before any removal. In 0 1 8 4 5 6 7 8 9 8 they cover 1 8 and 6
    // 7; if the second range were applied to an already shortened list, other elements would go.
    two.ranges.select(5, 6);
    t.f.removeSelection(two, 1, false);
    EXPECT_EQ(t.l->values(), (V{0, 4, 5, 8, 9, 8}));
    EXPECT_EQ(t.l->count(), 6u);
}

TEST(Edit, GrowAndFixup)
{
    Tree t;
    // Growing at a selected element duplicates it, so 4 appears twice. Without a range the first
    // element is duplicated, and an empty list, having nothing to duplicate, receives one zero
    // element.
    t.f.growSelection(QZYNffSelection("/L", 4, 4), 1, false);
    EXPECT_EQ(t.l->values(), (V{0, 1, 2, 3, 4, 4, 5, 6, 7, 8, 9}));
    t.f.growSelection(QZYNffSelection("/M"), 1, false);
    EXPECT_EQ(t.m->values(), (V{5, 5, 3, 5, 1}));
    U16List *e = new U16List(&t.f, "E", {});
    t.f.growSelection(QZYNffSelection("/E"), 1, false);
    EXPECT_EQ(e->values(), (V{0}));
    EXPECT_EQ(e->count(), 1u);

    // Mode 3 sorts but keeps the three fives; mode 5 then reduces them to one.
    t.f.fixupSelection(QZYNffSelection("/M"), 3, false);
    EXPECT_EQ(t.m->values(), (V{1, 3, 5, 5, 5}));
    t.f.fixupSelection(QZYNffSelection("/M"), 5, false);
    EXPECT_EQ(t.m->values(), (V{1, 3, 5}));
    EXPECT_EQ(t.m->count(), 3u);

    // A missing child asks its parent.
    Growing *g = new Growing(&t.f, "G");
    g->setChildrenBuilt(true);
    // No child of that name exists, so the request falls to "G", which refuses while grows is
    // false and is called once after it turns true.
    t.f.growSelection(QZYNffSelection("/G/missing"), 1, false);
    EXPECT_EQ(g->grown, 0);
    g->grows = true;
    t.f.growSelection(QZYNffSelection("/G/missing"), 1, false);
    EXPECT_EQ(g->grown, 1);
}

TEST(Edit, RefusalTexts)
{
    TestFile f;
    f.names = {"s"};
    f.childNodes(3);
    NamedStruct *s = static_cast<NamedStruct *>(f.getChildNode("s"));
    s->setEditFlags(3);
    QZYNClipboard c;
    // The block carries the node's own path, which the paste refusal quotes as the source.
    c.putdata("x", 1, "/s");
    std::string out = captureOut([&] { f.copySelectionToClipboard(&c, QZYNffSelection("/s")); });
    EXPECT_EQ(out, "[ERROR] Don't know how to copy node \"/s\".\n");
    out = captureOut([&] { s->pasteClipboardToNode(c, QZYNffSelection("/s")); });
    EXPECT_EQ(out, "[ERROR] Don't know how to paste \"/s\" to node \"/s\".\n");
    out = captureOut([&] { s->growNode(QZYNffSelection("/s")); });
    EXPECT_EQ(out, "[ERROR] Don't know how to grow node \"/s\".\n");
    out = captureOut([&] { f.removeSelection(QZYNffSelection("/s"), 1, true); });
    EXPECT_EQ(out, "[ERROR] Don't know how to remove child node \"/s\".\n");
    RecordList *l = new RecordList(&f, "R", 3);
    // All three calls share one capture, so the expected text also fixes the order of the
    // messages.
    out = captureOut([&] {
        l->removeRange(0, 1);
        QZYNClipboard k;
        l->copyRangeToClipboard(k, 1, 2);
        l->createInitialItem();
    });
    EXPECT_EQ(out, "[ERROR] Don't know how to remove range 0 - 1 from node \"/R\".\n"
                   "[ERROR] Don't know how to copy range 1 - 2 of node \"/R\".\n"
                   "[ERROR] Don't know how to create \"/R\" list item from scratch.\n");
    // Nothing happens for empty paths and null clipboards.
    f.copySelectionToClipboard(nullptr, QZYNffSelection("/s"));
    f.removeSelection(QZYNffSelection(), 1, true);
}

} // namespace test_edit
} // namespace
