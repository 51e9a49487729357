// Log view and message window: text updates, scrolling ranges, the status
// texts, finding, clicking, saving and the message window's form.
#include <gtest/gtest.h>

#include <QDir>

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>

#include "libmessages.h"
#include "qttesthelpers.h"
#include "qzynlogview.h"
#include "qzynmessenger.h"
#include "qzynmodal.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_logview {

namespace {
struct Gui
{
    // The widgets have no parent and are destroyed with the Gui, which the tests declare after the
    // view, so they go before it.
    QPushButton clear, save, find;
    QLineEdit field;
    QLabel label;
};

// Makes the view show exactly `lines` lines per page.
void setLinesPerPage(QZYNLogView &v, int lines)
{
    const int l = QFontMetrics(v.viewport()->font()).lineSpacing();
    // The first guess adds half a line of slack, so that rounding does not drop the last line; the
    // loop then corrects it pixel by pixel, at most 8 times. A test that depends on the exact
    // count asserts linesPerPage() itself.
    int h = lines * l + v.horizontalScrollBar()->sizeHint().height() + 2 * v.frameWidth() + l / 2;
    v.resize(400, h);
    for (int i = 0; i < 8 && v.linesPerPage() != lines; ++i) {
        h += v.linesPerPage() < lines ? 1 : -1;
        v.resize(400, h);
    }
}

QString range(int n) // n numbered lines
{
    QStringList l;
    for (int i = 0; i < n; ++i)
        l << QString("line %1").arg(i);
    // No newline follows the last line, so range(100) makes 100 lines and not 101.
    return l.join("\n");
}
} // namespace

TEST(LogView, EmptyViewAndFindOnNothing)
{
    QZYNLogView v;
    Gui g;
    v.connectGui(&g.clear, &g.save, &g.find, &g.field, &g.label, "caption");
    v.setText(QString(), 4);
    EXPECT_EQ(g.label.text(), "no lines of nothing");
    QSignalSpy spy(&v, SIGNAL(lineFound(int)));
    v.find("x");
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toInt(), -1);
    EXPECT_EQ(g.label.text(), "expression not found starting from line 1");
}

TEST(LogView, AddLineAndAddString)
{
    QZYNLogView v;
    v.addLine("first");
    // addLine ends its line and leaves an empty one open after it, which is why the list holds one
    // entry more than the lines added.
    EXPECT_EQ(v.lines(), QStringList({"first", ""}));
    v.addLine("");
    EXPECT_EQ(v.lines(), QStringList({"first", "", ""}));
    // addString writes into the open last line without ending it; the next addLine continues
    // there, giving "ab" as one entry.
    v.addString("a");
    v.addLine("b");
    EXPECT_EQ(v.lines(), QStringList({"first", "", "ab", ""}));
    v.setText("x\ny\n", 4);
    EXPECT_EQ(v.lines(), QStringList({"x", "y", ""}));
    v.setText("", 4);
    // Empty text gives an empty list, not a list with one empty line.
    EXPECT_TRUE(v.lines().isEmpty());
    // Append to an empty view takes the list as it is.
    v.setText("p\nq", 5);
    EXPECT_EQ(v.lines(), QStringList({"p", "q"}));
    // Replace ignores flag 2.
    v.setText("r", 6);
    EXPECT_EQ(v.lines(), QStringList({"r"}));
}

TEST(LogView, ScrollRangeAndLineLabel)
{
    QZYNLogView v;
    Gui g;
    v.connectGui(nullptr, nullptr, nullptr, nullptr, &g.label, "c");
    setLinesPerPage(v, 20);
    ASSERT_EQ(v.linesPerPage(), 20);
    v.setText(range(100), 4);
    EXPECT_EQ(v.verticalScrollBar()->minimum(), 0);
    // The scroll bar's value is the index of the top line: 100 lines less 20 per page leave 80 as
    // the last top line. A page step of 19 keeps one line in common between pages.
    EXPECT_EQ(v.verticalScrollBar()->maximum(), 80);
    EXPECT_EQ(v.verticalScrollBar()->pageStep(), 19);
    EXPECT_EQ(g.label.text(), "line 1-20 of 100");
    v.verticalScrollBar()->setValue(80);
    EXPECT_EQ(g.label.text(), "line 81-100 of 100");
    v.scrollToLine(5);
    EXPECT_EQ(v.firstLineInView(), 5);
    v.scrollToLine(60);
    EXPECT_EQ(v.firstLineInView(), 41);
    EXPECT_EQ(v.lastLineInView(), 60);
    v.scrollToLine(50); // in view: no change
    EXPECT_EQ(v.firstLineInView(), 41);
    v.setText(range(10), 4);
    EXPECT_EQ(v.verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(g.label.text(), "line 1-10 of 10");
}

TEST(LogView, FindStepsThroughMatchesAndWraps)
{
    QZYNLogView v;
    Gui g;
    v.connectGui(&g.clear, &g.save, &g.find, &g.field, &g.label, "c");
    v.setText("xx\nyy\nabab\nzz", 4);
    QSignalSpy spy(&v, SIGNAL(lineFound(int)));
    v.find("ab");
    EXPECT_EQ(v.foundLine(), 2);
    EXPECT_EQ(v.matchPosition(), 0);
    EXPECT_EQ(v.matchLength(), 2);
    EXPECT_EQ(g.label.text(), "expression found at line 3 of 4");
    // The same expression goes on behind the last match, within the same line: 0 + 2 = 2.
    v.find("ab");
    EXPECT_EQ(v.foundLine(), 2);
    EXPECT_EQ(v.matchPosition(), 2);
    v.find("ab");
    // After a miss foundLine() is 0, which is also a valid line; only the zero match length tells
    // the two apart.
    EXPECT_EQ(v.matchLength(), 0);
    EXPECT_EQ(v.foundLine(), 0);
    EXPECT_EQ(g.label.text(), "expression not found starting from line 3");
    ASSERT_EQ(spy.count(), 3);
    EXPECT_EQ(spy.at(2).at(0).toInt(), ~2);
    // The miss has reset the start, so this search begins at the top and finds the first match
    // again.
    v.find("ab");
    EXPECT_EQ(v.matchPosition(), 0);
    EXPECT_EQ(v.foundLine(), 2);
    // A caret matches only at the start of a line; an empty pattern finds nothing.
    v.setText("abab", 4);
    v.find("^ab");
    EXPECT_EQ(v.matchPosition(), 0);
    // The search resumes at offset 2, where the remaining "ab" must not pass for the start of a
    // line.
    v.find("^ab");
    EXPECT_EQ(v.matchLength(), 0);
    // This expression can match zero characters, and such a match counts as none.
    v.find("x*");
    EXPECT_EQ(v.matchLength(), 0);
    // An invalid regular expression ends as an ordinary miss.
    v.find("(");
    EXPECT_EQ(v.matchLength(), 0);
    // Through the find field and button.
    v.setText("one\ntwo", 4);
    // Disabled by hand first, so that the next check shows the text change enabling the button.
    g.find.setEnabled(false);
    g.field.setText("two");
    EXPECT_TRUE(g.find.isEnabled());
    g.find.click();
    EXPECT_EQ(v.foundLine(), 1);
    g.field.clear();
    EXPECT_FALSE(g.find.isEnabled());
    g.clear.click();
    EXPECT_TRUE(v.lines().isEmpty());
}

TEST(LogView, ClickSelectsLine)
{
    QZYNLogView v;
    Gui g;
    v.connectGui(nullptr, nullptr, nullptr, nullptr, &g.label, "c");
    setLinesPerPage(v, 10);
    v.setText("a\nbab\nc", 4);
    QSignalSpy spy(&v, SIGNAL(lineClicked(int)));
    const int l = QFontMetrics(v.viewport()->font()).lineSpacing();
    // Two pixels into the second row, hence index 1. The event goes to the viewport, which
    // receives the mouse events of a scroll area.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, l + 2), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(v.viewport(), &press);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toInt(), 1);
    EXPECT_EQ(g.label.text(), "mouse button pressed at line 2 of 3");
    v.find("a");
    EXPECT_EQ(v.foundLine(), 1);
    EXPECT_EQ(v.matchPosition(), 1);
    // Row 8 is within the page but beyond the three lines, so the click emits nothing and keeps
    // the match.
    QMouseEvent below(QEvent::MouseButtonPress, QPointF(5, 8 * l), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(v.viewport(), &below);
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(v.matchPosition(), 1);
}

TEST(LogView, SaveWritesJoinedLinesAndRemembersFolder)
{
    velmotest::isolateSettings();
    const std::string dir = velmotest::tempDir();
    const QString file = QString::fromStdString(dir) + "/log.txt";
    QZYNModal::Request seen;
    // The handler answers in place of the file dialog. It captures locals by reference, so it has
    // to be removed before the test returns.
    QZYNModal::setHandler([&](const QZYNModal::Request &r) {
        seen = r;
        QZYNModal::Answer a;
        a.files << file;
        return a;
    });
    QZYNLogView v;
    Gui g;
    v.connectGui(&g.clear, &g.save, &g.find, &g.field, &g.label, "Save Log Messages");
    v.addLine("a");
    v.addLine("b");
    g.save.click();
    EXPECT_EQ(seen.kind, QZYNModal::Request::SaveFileName);
    EXPECT_EQ(seen.title, "Save Log Messages");
    EXPECT_EQ(seen.filter, "text file (*.txt)");
    // The open empty line at the end of the list supplies the final newline when the lines are
    // joined.
    EXPECT_EQ(velmotest::readFile(file.toStdString()), "a\nb\n");
    EXPECT_EQ(uSet.value("/directory/text").toString(), QString::fromStdString(dir));

    // Cancelled: nothing stored. The dialog starts in the stored folder; one
    // stored as anything but a text is left unread (the current folder).
    uSet.setValue("/directory/text", "/elsewhere");
    QString started;
    QZYNModal::setHandler([&](const QZYNModal::Request &r) {
        started = r.directory;
        // An answer without files stands for a cancelled dialog.
        return QZYNModal::Answer();
    });
    v.saveText();
    EXPECT_EQ(uSet.value("/directory/text").toString(), "/elsewhere");
    EXPECT_EQ(started, "/elsewhere");
    uSet.setValue("/directory/text", QStringList{"/a", "/b"});
    uSet.flushSettings();
    v.saveText();
    EXPECT_EQ(started, QDir::current().absolutePath());
    uSet.setValue("/directory/text", "/elsewhere");
    // A file that cannot be written: the reason logged (without an
    // application object, where the library's messages go) and shown in a
    // box titled with the save's caption, the folder still stored.
    std::vector<QZYNModal::Request> asked;
    QZYNModal::setHandler([&](const QZYNModal::Request &r) {
        asked.push_back(r);
        QZYNModal::Answer a;
        // Only the file dialog gets a file; the warning that follows gets an empty answer.
        if (r.kind == QZYNModal::Request::SaveFileName)
            a.files << QString::fromStdString(dir) + "/missing/sub/log.txt";
        return a;
    });
    const std::string reason = "[ERROR] file \"" + dir + "/missing/sub/log.txt\" not written: No such file or directory.";
    {
        velmotest::LibMessages said;
        v.saveText();
        EXPECT_EQ(said.text, reason + "\n");
    }
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[1].kind, QZYNModal::Request::Warning);
    EXPECT_EQ(asked[1].title, "Save Log Messages");
    EXPECT_EQ(asked[1].text.toStdString(), reason);
    EXPECT_EQ(uSet.value("/directory/text").toString(), QString::fromStdString(dir) + "/missing/sub");
    QZYNModal::setHandler(nullptr);
}

TEST(Messenger, FormAndSlots)
{
    velmotest::isolateSettings();
    QZYNMessenger m(nullptr, Qt::Window);
    EXPECT_EQ(m.objectName(), "QZYNMessenger");
    EXPECT_EQ(m.windowTitle(), QCoreApplication::applicationName() + " - Messages");
    // The window is never shown, so isVisible() would be false for every child; isHidden() tells
    // that this button was hidden explicitly.
    EXPECT_TRUE(m.m_button_help->isHidden());
    EXPECT_EQ(m.m_button_save->text(), "Save As Text File ...");
    EXPECT_EQ(m.m_logview->minimumSize(), QSize(100, 32));
    m.addLine("x");
    m.addString("y");
    EXPECT_EQ(m.text(), "x\ny");
    m.m_button_clear->click();
    EXPECT_EQ(m.text(), "");
    EXPECT_EQ(m.m_label_status->text(), "no lines of nothing");
    m.addLine("z");
    m.clear();
    EXPECT_EQ(m.text(), "");
    m.resize(500, 150);
    // Written by a direct call, so the check needs no closing of the window.
    m.settingsIO(QZYNSettings::Write);
    EXPECT_TRUE(uSet.contains("/display/messenger"));
}

} // namespace test_logview
} // namespace
