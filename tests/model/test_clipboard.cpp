// Clipboards of named blocks and packed clipboard lists.
#include <gtest/gtest.h>

#include <cstring>

#include "qzynclipboard.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_clipboard {

// Copies block i into a QByteArray, so the result stays valid when the clipboard changes later. An
// index past the end gives a null pointer and so an empty array, which looks the same as a block
// of length 0; tests that must tell them apart also check count().
static QByteArray block(const QZYNClipboard &c, unsigned i)
{
    const char *d = nullptr;
    unsigned n = 0;
    c.getdata(&d, &n, i);
    return d ? QByteArray(d, int(n)) : QByteArray();
}

TEST(Clipboard, PutAndGet)
{
    QZYNClipboard c;
    // Both outputs start with junk, which proves that getdata() writes them even when there is no
    // block; null and 0 would pass without any write.
    const char *d = reinterpret_cast<const char *>(1);
    unsigned n = 99;
    c.getdata(&d, &n);
    EXPECT_EQ(d, nullptr);
    EXPECT_EQ(n, 0u);
    EXPECT_EQ(c.dataname(), nullptr);
    EXPECT_EQ(c.dataname(0), nullptr);

    c.putdata("abc", 3, "first", 5); // past the end: appended at 0
    EXPECT_EQ(c.count(), 1);
    EXPECT_STREQ(c.dataname(0), "first");
    EXPECT_EQ(block(c, 0), "abc");
    // A null pointer with a length of 3 stores three zero bytes, not an empty block.
    c.putdata(nullptr, 3, "zeros");
    EXPECT_EQ(block(c, 1), QByteArray(3, '\0'));
    // A null name is stored as an empty string, so dataname() gives "" here, while it gave null
    // for the clipboard without blocks.
    c.putdata("x", 0, nullptr);
    EXPECT_EQ(c.count(), 3);
    EXPECT_STREQ(c.dataname(), "");
    c.getdata(&d, &n);
    EXPECT_EQ(n, 0u);
    c.putdata("zz", 2, "second", 1); // replaces block 1
    EXPECT_EQ(c.count(), 3);
    EXPECT_STREQ(c.dataname(1), "second");
    EXPECT_EQ(block(c, 1), "zz");
    // Null output pointers must be accepted; the check is that the call returns at all.
    c.getdata(nullptr, nullptr, 0);
    c.getdata(&d, &n, 7);
    EXPECT_EQ(d, nullptr);
    EXPECT_EQ(n, 0u);

    // Copies are independent.
    QZYNClipboard copy = c;
    copy.text = "undo step";
    copy.putdata("q", 1, "q", 0);
    EXPECT_EQ(block(c, 0), "abc");
    EXPECT_EQ(block(copy, 0), "q");
    // empty() also clears the text, not just the blocks.
    copy.empty();
    EXPECT_EQ(copy.count(), 0);
    EXPECT_TRUE(copy.text.isEmpty());
    EXPECT_EQ(c.count(), 3);
}

TEST(ClipboardList, PacksTheDocumentedExample)
{
    QZYNClipboardList list;
    QZYNClipboard a;
    a.putdata("\x01\x02", 2, "A");
    list.append(a);
    list.append(QZYNClipboard());

    QZYNClipboard target;
    // Two old blocks show that copyToClipboard() replaces the whole content: one block is left.
    target.putdata("old", 3, "old");
    target.putdata("old2", 4, "old2");
    list.copyToClipboard(target, "FontWidgetHiliteCharacterSet");
    ASSERT_EQ(target.count(), 1);
    EXPECT_STREQ(target.dataname(), "FontWidgetHiliteCharacterSet");
    const QByteArray packed = block(target, 0);
    // 4 bytes clipboard count, 4 block count, 4 name length, 1 for "A", 4 data length, 2 data
    // bytes and 4 for the block count 0 of the second clipboard make 23.
    ASSERT_EQ(packed.size(), 23);
    uint32_t v[7];
    // The fields are copied out with memcpy because the one-byte name leaves the later ones at the
    // unaligned offsets 13 and 19.
    std::memcpy(&v[0], packed.constData(), 4);
    std::memcpy(&v[1], packed.constData() + 4, 4);
    std::memcpy(&v[2], packed.constData() + 8, 4);
    EXPECT_EQ(v[0], 2u);
    EXPECT_EQ(v[1], 1u);
    EXPECT_EQ(v[2], 1u);
    EXPECT_EQ(packed.at(12), 'A');
    std::memcpy(&v[3], packed.constData() + 13, 4);
    EXPECT_EQ(v[3], 2u);
    EXPECT_EQ(packed.mid(17, 2), QByteArray("\x01\x02", 2));
    std::memcpy(&v[4], packed.constData() + 19, 4);
    EXPECT_EQ(v[4], 0u);

    QZYNClipboardList back;
    back.pasteFromClipboard(target, "FontWidgetHiliteCharacterSet");
    ASSERT_EQ(back.size(), 2);
    EXPECT_EQ(back[0].count(), 1);
    EXPECT_STREQ(back[0].dataname(0), "A");
    EXPECT_EQ(block(back[0], 0), QByteArray("\x01\x02", 2));
    EXPECT_EQ(back[1].count(), 0);

    // Other id, truncated block, short block, no block.
    QZYNClipboardList bad;
    // Filled first, so that an empty result shows that a refused paste also clears the list.
    bad.append(QZYNClipboard());
    bad.pasteFromClipboard(target, "other");
    EXPECT_TRUE(bad.isEmpty());
    // Of 23 bytes these leave 22 (inside the last block count), 18 (one of two data bytes), 4 (the
    // clipboard count alone) and 1 (not even that).
    for (int cut : {1, 5, 19, 22}) {
        QZYNClipboard t;
        t.putdata(packed.constData(), unsigned(packed.size() - cut), "id");
        bad.append(QZYNClipboard());
        bad.pasteFromClipboard(t, "id");
        EXPECT_TRUE(bad.isEmpty()) << cut;
    }
    QZYNClipboard tiny;
    tiny.putdata("ab", 2, "id");
    bad.pasteFromClipboard(tiny, "id");
    EXPECT_TRUE(bad.isEmpty());
    bad.pasteFromClipboard(QZYNClipboard(), "id");
    EXPECT_TRUE(bad.isEmpty());

    // A count of 3 with only two clipboards present.
    QByteArray three = packed;
    const uint32_t c3 = 3;
    // The third clipboard runs out of bytes, and the two good ones are not kept either.
    std::memcpy(three.data(), &c3, 4);
    QZYNClipboard t3;
    t3.putdata(three.constData(), unsigned(three.size()), "id");
    bad.pasteFromClipboard(t3, "id");
    EXPECT_TRUE(bad.isEmpty());

    // Trailing bytes are ignored; a huge length does not read past the end.
    QByteArray more = packed + "junk";
    QZYNClipboard tm;
    tm.putdata(more.constData(), unsigned(more.size()), "id");
    bad.pasteFromClipboard(tm, "id");
    EXPECT_EQ(bad.size(), 2);
    QByteArray huge = packed;
    const uint32_t big = 0xFFFFFFF0u;
    // Offset 13 holds the data length of "A". In 32 bits, 17 + 0xFFFFFFF0 wraps to 1, so an end
    // offset computed that way would seem to lie inside the block.
    std::memcpy(huge.data() + 13, &big, 4);
    QZYNClipboard th;
    th.putdata(huge.constData(), unsigned(huge.size()), "id");
    bad.pasteFromClipboard(th, "id");
    EXPECT_TRUE(bad.isEmpty());

    // An empty list packs to its count only.
    QZYNClipboardList none;
    none.copyToClipboard(target, QZYNClipboardList::clipboardListIdString);
    EXPECT_EQ(block(target, 0).size(), 4);
    back.pasteFromClipboard(target, "QZYNClipboardList::clipboardListIdString");
    EXPECT_TRUE(back.isEmpty());
}

TEST(ClipboardList, Dump)
{
    QZYNClipboardList list;
    QZYNClipboard a;
    a.putdata("xy", 2, "name");
    list.append(a);
    // dump() prints to stdout, so the output is caught and compared as a whole, line ends
    // included.
    testing::internal::CaptureStdout();
    list.dump();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "1 clipboards in list\nclipboard #0:\n1 blocks, 1 names\n#0 : 2 bytes named \"name\"\n");
}

} // namespace test_clipboard
} // namespace
