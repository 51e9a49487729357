// The per-glyph snapshot history: sequences per glyph with the most recent
// last, the spare clipboard that takes a removed snapshot and stands in for a
// glyph without history, and the keys in ascending order.
#include <gtest/gtest.h>

#include <QString>

#include "qzynundostack.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_undostack {

namespace {

// A snapshot with one block holding the text's bytes.
void fill(QZYNClipboard &c, const char *caption, const char *bytes)
{
    c.text = caption;
    c.putdata(bytes, unsigned(std::strlen(bytes)), "outline");
}

std::string block(const QZYNClipboard &c)
{
    const char *data = nullptr;
    unsigned length = 0;
    c.getdata(&data, &length, 0);
    return data ? std::string(data, length) : std::string();
}

} // namespace

TEST(UndoStack, AGlyphWithoutHistoryGivesTheEmptiedSpare)
{
    QZYNUndoStack<unsigned> stack;
    QZYNClipboard &none = stack.top(5);
    EXPECT_FALSE(QZYNUndoStack<unsigned>::holdsData(none));
    EXPECT_EQ(&none, &stack.spare());

    fill(stack.push(5), "Move", "first");
    stack.pop(5);
    // The spare holds the removed snapshot ...
    EXPECT_EQ(stack.spare().text, "Move");
    EXPECT_EQ(block(stack.spare()), "first");
    // ... until a glyph without history is asked for.
    EXPECT_FALSE(QZYNUndoStack<unsigned>::holdsData(stack.top(5)));
    EXPECT_EQ(stack.spare().count(), 0);
    EXPECT_TRUE(stack.spare().text.isEmpty());
    EXPECT_FALSE(QZYNUndoStack<unsigned>::holdsData(stack.top(99)));
}

TEST(UndoStack, RemovingTwiceLeavesTheOlderSnapshotInTheSpare)
{
    QZYNUndoStack<unsigned> stack;
    fill(stack.push(3), "Shift", "older");
    fill(stack.push(3), "Rotate", "newer");
    EXPECT_EQ(stack.count(3), 2);
    EXPECT_EQ(stack.top(3).text, "Rotate");
    stack.pop(3);
    EXPECT_EQ(block(stack.spare()), "newer");
    EXPECT_EQ(stack.top(3).text, "Shift");
    stack.pop(3);
    EXPECT_EQ(stack.spare().text, "Shift");
    EXPECT_EQ(block(stack.spare()), "older");
    EXPECT_EQ(stack.count(3), 0);
    EXPECT_FALSE(stack.hasSnapshot(3));
    // Nothing left: the spare is emptied.
    stack.pop(3);
    EXPECT_EQ(stack.spare().count(), 0);
}

TEST(UndoStack, HistoriesArePerGlyphAndKeysAscend)
{
    QZYNUndoStack<unsigned> stack;
    const unsigned glyphs[] = {40, 2, 17, 2, 65535};
    for (unsigned g : glyphs)
        fill(stack.push(g), "Edit", std::to_string(g).c_str());
    EXPECT_EQ(stack.keys(), (QList<unsigned>{2, 17, 40, 65535}));
    EXPECT_EQ(stack.count(2), 2);
    EXPECT_EQ(block(stack.top(17)), "17");
    stack.remove(17);
    EXPECT_FALSE(stack.hasSnapshot(17));
    EXPECT_EQ(stack.keys(), (QList<unsigned>{2, 40, 65535}));
    // A new snapshot starts empty for the caller to fill.
    QZYNClipboard &fresh = stack.push(40);
    EXPECT_EQ(fresh.count(), 0);
    EXPECT_TRUE(fresh.text.isEmpty());
    EXPECT_EQ(stack.count(40), 2);
    stack.clear();
    EXPECT_TRUE(stack.keys().isEmpty());
}

TEST(UndoStack, ManySnapshotsKeepTheirOrder)
{
    QZYNUndoStack<int> stack;
    for (int i = 0; i < 500; ++i)
        fill(stack.push(i % 7), "Step", std::to_string(i).c_str());
    for (int k = 0; k < 7; ++k) {
        int expected = 499 - (499 - k) % 7;
        while (stack.hasSnapshot(k)) {
            EXPECT_EQ(block(stack.top(k)), std::to_string(expected));
            stack.pop(k);
            EXPECT_EQ(block(stack.spare()), std::to_string(expected));
            expected -= 7;
        }
        EXPECT_EQ(expected, k - 7);
    }
}

TEST(UndoStack, ASnapshotThatCouldNotBeFilledIsTakenBack)
{
    QZYNUndoStack<unsigned> stack;
    fill(stack.push(8), "Move", "kept");
    stack.pop(8);
    fill(stack.push(8), "Shift", "older");
    stack.push(8);
    // Taking back the last snapshot leaves the older one and the spare.
    stack.drop(8);
    EXPECT_EQ(stack.count(8), 1);
    EXPECT_EQ(block(stack.top(8)), "older");
    EXPECT_EQ(block(stack.spare()), "kept");
    // A glyph whose only snapshot is taken back has no history left.
    stack.push(9);
    stack.drop(9);
    EXPECT_FALSE(stack.hasSnapshot(9));
    EXPECT_EQ(stack.keys(), QList<unsigned>{8});
    stack.drop(10);
    EXPECT_EQ(stack.keys(), QList<unsigned>{8});
}

} // namespace test_undostack
} // namespace
