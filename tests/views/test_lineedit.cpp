// The typed line edit: keystrokes checked by the validator, rejected ones
// undone with the cursor kept, finished input made canonical, red marks.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "qzynlineedit.h"
#include "qzynvalidator.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_lineedit {

namespace {

QColor textColour(const QLineEdit &e)
{
    // The Active group is named explicitly, so the result does not depend on whether the window
    // currently has focus.
    return e.palette().color(QPalette::Active, QPalette::Text);
}

} // namespace

class LineEditTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        edit.setQZYNValidator(&validator);
        edit.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&edit));
        edit.setFocus();
    }
    // Declared before the edit, which holds a pointer to it: members are destroyed in reverse
    // order, so the validator outlives the edit.
    QZYNValidator validator{nullptr, 10, 1};
    QZYNLineEdit edit;
};

TEST_F(LineEditTest, RejectedKeystrokeKeepsTheDistanceFromTheEnd)
{
    EXPECT_EQ(edit.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    edit.resetText("1234");
    // Two characters stay to the right of the cursor. Undoing the rejected Z must keep that
    // distance: length 4 minus 2 puts the cursor back at 2.
    edit.setCursorPosition(2);
    QSignalSpy spy(&edit, SIGNAL(textEdited(int, QString)));
    QTest::keyClick(&edit, Qt::Key_Z);
    EXPECT_EQ(edit.text(), "1234");
    EXPECT_EQ(edit.cursorPosition(), 2);
    EXPECT_TRUE(edit.isChanged());
    EXPECT_EQ(textColour(edit), QColor(Qt::red));
    // A rejected keystroke still emits textEdited once, carrying the restored text as its second
    // argument.
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(1).toString(), "1234");
    // Inserted at position 2, the 5 splits the text into 12, 5 and 34, which moves the cursor to
    // 3.
    QTest::keyClick(&edit, Qt::Key_5);
    EXPECT_EQ(edit.text(), "12534");
    EXPECT_EQ(edit.cursorPosition(), 3);
    EXPECT_EQ(edit.editText(), "12534");
    // A minus sign never fits an unsigned value.
    QTest::keyClick(&edit, Qt::Key_Minus);
    EXPECT_EQ(edit.text(), "12534");
    EXPECT_EQ(edit.cursorPosition(), 3);
}

TEST_F(LineEditTest, FinishedInputBecomesCanonical)
{
    edit.resetText("10");
    QSignalSpy spy(&edit, SIGNAL(editingFinished(int)));
    edit.setId(7);
    edit.selectAll();
    // Typing replaces the selection, and the hexadecimal form stays as typed until Return turns it
    // into decimal: 1 * 16 + 15 = 31.
    QTest::keyClicks(&edit, "0x1f");
    EXPECT_EQ(edit.text(), "0x1f");
    QTest::keyClick(&edit, Qt::Key_Return);
    EXPECT_EQ(edit.text(), "31");
    EXPECT_EQ(edit.acceptedText(), "31");
    ASSERT_GE(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toInt(), 7);
    EXPECT_EQ(edit.inumber(-1), 31);
    // Out of range: back to the accepted text.
    edit.selectAll();
    // The range is not enforced while typing, so 70000 stays visible until Return restores the
    // accepted 31.
    QTest::keyClicks(&edit, "70000");
    EXPECT_EQ(edit.text(), "70000");
    QTest::keyClick(&edit, Qt::Key_Return);
    EXPECT_EQ(edit.text(), "31");
}

TEST_F(LineEditTest, ChangeNumberWithTheShownValue)
{
    edit.resetText("5");
    // Deleting and retyping the 5 leaves the text as it was, yet the edit counts as changed.
    QTest::keyClick(&edit, Qt::Key_End);
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QTest::keyClick(&edit, Qt::Key_5);
    EXPECT_TRUE(edit.isChanged());
    QSignalSpy spy(&edit, SIGNAL(textChanged(QString)));
    // The value equals the shown one, so the call returns false, but it still clears the changed
    // state and the red mark.
    EXPECT_FALSE(edit.changeINumber(5));
    EXPECT_FALSE(edit.isChanged());
    EXPECT_EQ(textColour(edit), QColor(Qt::black));
    EXPECT_TRUE(edit.changeINumber(6));
    EXPECT_EQ(edit.text(), "6");
    EXPECT_EQ(spy.count(), 0); // signals blocked while the value is shown
    EXPECT_TRUE(edit.changeValue("0x10"));
    EXPECT_EQ(edit.text(), "16");
}

TEST(LineEdit, WithoutAValidatorEveryKeystrokeStands)
{
    QZYNLineEdit edit;
    edit.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&edit));
    EXPECT_EQ(edit.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    // Even a null validator switches the alignment to the right.
    edit.setQZYNValidator(nullptr);
    EXPECT_EQ(edit.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    QTest::keyClicks(&edit, "a1-z");
    EXPECT_EQ(edit.text(), "a1-z");
    QTest::keyClick(&edit, Qt::Key_Return);
    EXPECT_EQ(edit.text(), "a1-z");
    // The text is not a number, so the argument comes back as the default.
    EXPECT_EQ(edit.inumber(3), 3);
    EXPECT_DOUBLE_EQ(edit.fnumber(2.5), 2.5);
    EXPECT_FALSE(edit.changeINumber(1));
    EXPECT_EQ(edit.value("d"), "a1-z");
    EXPECT_EQ(edit.string("dflt"), QByteArray("dflt"));
}

TEST(LineEdit, NoneTextsAndFloats)
{
    QZYNValidator gid(nullptr, 10, 17), metrics(nullptr, 19, 1);
    QZYNLineEdit g, m;
    g.setQZYNValidator(&gid);
    m.setQZYNValidator(&metrics);
    // With this validator -1 is shown as a word and reads back as -1, not as the default 5.
    EXPECT_TRUE(g.changeINumber(-1));
    EXPECT_EQ(g.text(), "none");
    EXPECT_EQ(g.inumber(5), -1);
    EXPECT_TRUE(m.changeFNumber(0.25));
    EXPECT_EQ(m.text(), "0.25");
    EXPECT_DOUBLE_EQ(m.fnumber(1), 0.25);
    // setText skips the keystroke check, so the invalid text stands and both getters fall back to
    // their defaults.
    m.setText("x");
    EXPECT_DOUBLE_EQ(m.fnumber(1), 1);
    EXPECT_EQ(m.value("d"), "d");
}

} // namespace test_lineedit
} // namespace
