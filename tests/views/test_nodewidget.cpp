// The node table widget driven as a user drives it: struct and list tables
// of a copy of DejaVuSans and of small record lists, typing into value
// cells, clicks (with Shift) on labels, Up and Down, expansion marks, the
// edit actions through the clipboard ring, node windows and the pictures a
// person looks at; long lists keep their widgets to the rows on screen.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOption>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

#include "testnodes.h"
#include "qzynclipboard.h"
#include "qzynffmainwindow.h"
#include "qzynffotf.h"
#include "qzynffselection.h"
#include "qzynffsqueezeintree.h"
#include "qzynffvalue.h"
#include "qzynffwidget.h"
#include "viewsapp.h"

// Puts node tables over a copied font, generated record lists and a font collection, then compares
// what the table shows with what the file holds. A test gives a widget or window its node through
// setXNode, shows it, and sends events to its child labels and line edits or calls its methods
// directly. Results are read back through the visible children, the layout arrays xInfo and yInfo,
// the full height and the top selection written as text. The child lookups skip hidden widgets, so
// they find nothing until the table has been shown. Clipboard tests share one ring owned by the
// application and therefore empty it and reset its index first.
VELMO_VIEWS_APPLICATION

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_nodewidget {

using namespace velmotest;

namespace {

// The visible labels of a table (not of nested tables), top to bottom and
// left to right.
QList<QZYNffLabel *> labels(QZYNffWidget *w, int mode = -1)
{
    // Visibility is tested because a table may hold hidden labels as well, and a label counts as
    // visible only once its window is shown. A negative mode takes labels of any mode.
    QList<QZYNffLabel *> out;
    for (QZYNffLabel *l : w->findChildren<QZYNffLabel *>(QString(), Qt::FindDirectChildrenOnly))
        if (l->isVisible() && (mode < 0 || l->mode() == mode))
            out << l;
    // Child order says nothing about position, so the sort is what lets callers take at(0) as the
    // leftmost header and the last mark as the lowest one. Labels with the same y form one row and
    // are ordered by x.
    std::sort(out.begin(), out.end(), [](QZYNffLabel *a, QZYNffLabel *b) {
        return a->y() != b->y() ? a->y() < b->y() : a->x() < b->x();
    });
    return out;
}

// Gives the topmost match. Null means that no such label is on screen, so an element scrolled out
// of view looks the same as one that does not exist; callers assert on the result before they use
// it.
QZYNffLabel *labelWithText(QZYNffWidget *w, int mode, const QString &text)
{
    for (QZYNffLabel *l : labels(w, mode))
        if (l->text() == text)
            return l;
    return nullptr;
}

// Leaves the edits in child order, unsorted, because the tests here only count them. A particular
// edit is fetched by its path with findLineEditByPath instead.
QList<QZYNffLineEdit *> edits(QZYNffWidget *w)
{
    QList<QZYNffLineEdit *> out;
    for (QZYNffLineEdit *e : w->findChildren<QZYNffLineEdit *>(QString(), Qt::FindDirectChildrenOnly))
        if (e->isVisible())
            out << e;
    return out;
}

// Writes a selection as one comparable string: "/L 2..5" for elements 2 to 5, the bare path when
// the node itself is selected, and "" when nothing is. Only the first range is written, so further
// ranges would not show up in a comparison.
QString range(const QZYNffSelection &s)
{
    QString out = QString::fromLatin1(s.path);
    if (!s.ranges.isEmpty())
        out += QString(" %1..%2").arg(s.ranges.at(0).first).arg(s.ranges.at(0).last);
    return out;
}

// A failed ASSERT here leaves only this helper, not the test that called it. The window is made
// active because focus, and with it the keys typed into line edits, depends on the active window.
void show(QWidget &w, int width, int height)
{
    w.resize(width, height);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QApplication::setActiveWindow(&w);
}

// A picture saved beside the widget shots.
QString shotPath(const QString &name)
{
    // Saving an image does not create missing directories, so the directory is made first; mkpath
    // also succeeds when it already exists.
    const QString dir = QString::fromUtf8(VELMO_TEST_SHOTS);
    QDir().mkpath(dir);
    return dir + "/" + name + ".png";
}

// Matches by the class name in the meta object, which includes derived classes, and leaves out
// hidden windows. A window on the test's own stack is found too, so tests that have one remove it
// from the result.
QList<QWidget *> topLevels(const char *className)
{
    QList<QWidget *> out;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->inherits(className) && w->isVisible())
            out << w;
    return out;
}

// Iterates over a list built beforehand, so closing windows cannot disturb the loop. A window that
// deletes itself on close only posts that deletion; delivering the DeferredDelete events here
// makes it happen now instead of during a later test.
void closeTopLevels(const char *className)
{
    for (QWidget *w : topLevels(className))
        w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Fixture that gives each test its own font copy, so an edit in one test cannot be seen by the
// next. Widgets declared in a test body are destroyed before TearDown runs, and the file goes only
// after that, with the fixture.
class NodeWidgetTest : public ::testing::Test
{
protected:
    // Settings are isolated before the file is opened. The 0 opens the copy for editing, which the
    // typing, paste and cut tests need; the tests that open a font in place pass 1.
    void SetUp() override
    {
        isolateSettings();
        file = std::make_unique<QZYNffOTF>(copyFont("DejaVuSans.ttf", "nodewidget.ttf"), 0);
    }
    // Up, Shift on an expansion mark, a header double click and Dump open windows that no test
    // variable owns. They show nodes of file, so they are closed here while file still exists.
    void TearDown() override
    {
        closeTopLevels("QZYNffMainWindow");
        closeTopLevels("QZYNffDumper");
    }
    QZYNffXNode handle(const char *path)
    {
        QZYNffXNode h;
        h.moveOP(file.get(), path);
        return h;
    }
    // The table of a node in a box that sizes it by its size hint, as the
    // browser's editor box does, shown at a size.
    QZYNffWidget *tableInTopAlignedBox(QWidget &box, const char *path, int width, int height)
    {
        // AlignTop makes the layout give the table the height of its size hint instead of
        // stretching it over the box. The margins of 2 take 4 pixels off the height of the box,
        // which is the 4 subtracted in the height checks. The box owns the table, so the returned
        // pointer is good only as long as the box lives.
        QVBoxLayout *layout = new QVBoxLayout(&box);
        layout->setAlignment(Qt::AlignTop);
        layout->setContentsMargins(2, 2, 2, 2);
        QZYNffWidget *w = new QZYNffWidget(&box);
        w->setXNode(handle(path), 0, 0u, 0u, 0u);
        layout->addWidget(w);
        show(box, width, height);
        return w;
    }
    // Clicks the last expansion mark of the table; false without one.
    static bool clickLastMark(QZYNffWidget *w)
    {
        // The loop runs to its end on purpose: labels are sorted top to bottom, so the last one
        // kept is the lowest mark. Marks inside a nested table are not direct children and are not
        // seen, so a second call hits the same mark again and collapses what the first one
        // expanded.
        QZYNffLabel *mark = nullptr;
        for (QZYNffLabel *l : labels(w, QZYNffLabel::LBModeSqueezer))
            mark = l;
        if (!mark)
            return false;
        QTest::mouseClick(mark, Qt::LeftButton);
        // A changed size hint reaches the layout as a posted LayoutRequest. Without delivering it
        // here, callers would read the height the table had before the click.
        QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QApplication::processEvents();
        return true;
    }
    // Declared before file, so it is constructed first and destroyed last; keep this order, as the
    // file is opened and closed while the dictionary exists.
    NodeDictionary dict;
    std::unique_ptr<QZYNffOTF> file;
};

} // namespace

TEST_F(NodeWidgetTest, HeadStructShowsOneRowPerField)
{
    // The expected row count comes from the node's children, not from a fixed number. One header
    // row is added: ten fields at a row height of 20 would give 11 rows and a full height of 220.
    QZYNffWidget w;
    w.setXNode(handle("/OTF/head/Struct"), 0, 0u, 0u, 0u);
    show(w, 1200, 900);
    QZYNffNode *head = file->findNode("/OTF/head/Struct");
    const int fields = head->childNodes(3).size();
    // An ASSERT, since xInfo[2] is indexed further down and a shorter array would be read past its
    // end.
    ASSERT_EQ(w.xInfo.size(), 4);
    EXPECT_EQ(w.yInfo.size(), fields + 1);
    EXPECT_EQ(w.yMaxFull, w.rowHeight * (fields + 1));
    QStringList heads;
    for (QZYNffLabel *l : labels(&w, QZYNffLabel::LBModeHeader))
        heads << l->text();
    EXPECT_EQ(heads, (QStringList{"Type", "Name", "Value", "Comment"}));
    EXPECT_EQ(labels(&w, QZYNffLabel::LBModeEntry).size(), fields);
    EXPECT_EQ(labels(&w, QZYNffLabel::LBModeType).size(), fields);
    EXPECT_EQ(edits(&w).size(), fields);
    QZYNffLineEdit *upem = w.findLineEditByPath("/OTF/head/Struct/unitsPerEm");
    ASSERT_NE(upem, nullptr);
    EXPECT_EQ(upem->text(), "2048");
    EXPECT_EQ(upem->font().fixedPitch(), true);
    EXPECT_EQ(upem->x(), w.xInfo[2].x);
    EXPECT_EQ(upem->width(), w.xInfo[2].w);
    // The value column is as wide as its widest value type needs.
    int widest = 0;
    for (QZYNffNode *c : head->childNodes(3))
        widest = std::max(widest, w.valueTypeWidth(qobject_cast<QZYNffValue *>(c)));
    // The header text sets a lower limit for the column. If the widest value type needs 40 pixels
    // and "Value" with its two margins needs 50, the column is 50 wide.
    EXPECT_EQ(w.xInfo[2].w, std::max(widest, QFontMetrics(QZYNffWidget::FLabel, &w).horizontalAdvance("Value") +
                                                  2 * QZYNffWidget::LBXMargin));
    // The window is high enough for the whole table, so no bar may appear, and the size hint must
    // be the full size of the contents.
    EXPECT_FALSE(w.vScrollBar->isVisible());
    EXPECT_EQ(w.sizeHint(), QSize(w.xMaxFull, w.yMaxFull));
}

TEST_F(NodeWidgetTest, TypingApplyingAndTheWindowStatus)
{
    // Runs the edit through a whole node window, because the status bar message checked at the end
    // belongs to the window and not to the table.
    QZYNffMainWindow window;
    window.setXNode(handle("/OTF/head/Struct"), 0, 0u, 0u, 0u);
    show(window, 1200, 900);
    EXPECT_TRUE(window.windowTitle().contains("nodewidget.ttf"));
    QZYNffLineEdit *upem = window.widget->findLineEditByPath("/OTF/head/Struct/unitsPerEm");
    ASSERT_NE(upem, nullptr);
    QTest::mouseClick(upem, Qt::LeftButton);
    EXPECT_TRUE(upem->hasFocus());
    // Focus by mouse selects the field's row.
    EXPECT_EQ(range(window.widget->topSelection()), "/OTF/head/Struct/unitsPerEm");
    // With the cursor after "20", the X gives "20X48" with two characters behind the cursor.
    // Undoing the key restores "2048" and keeps those two behind it, which is position 2 again.
    // The text stays red although it equals the stored value: a rejected key still counts as an
    // unapplied edit.
    upem->setCursorPosition(2);
    QTest::keyClick(upem, Qt::Key_X);
    EXPECT_EQ(upem->text(), "2048");
    EXPECT_EQ(upem->cursorPosition(), 2);
    EXPECT_EQ(upem->palette().color(QPalette::Active, QPalette::Text), QColor(Qt::red));
    // End and two Backspaces leave "20", and the two zeros make "2000". The file must stay
    // unchanged through all of this, because only Return applies the text.
    QTest::keyClick(upem, Qt::Key_End);
    QTest::keyClick(upem, Qt::Key_Backspace);
    QTest::keyClick(upem, Qt::Key_Backspace);
    QTest::keyClicks(upem, "00");
    EXPECT_FALSE(file->changed());
    QTest::keyClick(upem, Qt::Key_Return);
    EXPECT_TRUE(file->changed());
    EXPECT_EQ(file->findINumber("/OTF/head/Struct/unitsPerEm"), 2000);
    EXPECT_EQ(upem->palette().color(QPalette::Active, QPalette::Text), QColor(Qt::black));
    // The message quotes the file name without its directory, followed by the full path of the
    // field that was changed.
    EXPECT_EQ(window.statusBar()->currentMessage(),
              "\"nodewidget.ttf\" has been changed at \"/OTF/head/Struct/unitsPerEm\".");
    saveShot(window, "nodewidget_head_window");
}

TEST_F(NodeWidgetTest, StructClicks)
{
    QZYNffWidget w;
    w.setXNode(handle("/OTF/head/Struct"), 0, 0u, 0u, 0u);
    show(w, 1200, 900);
    // Connected after the table is set up and shown, so that only selection changes caused by the
    // clicks are counted.
    QSignalSpy changed(&w, SIGNAL(selectionChanged()));
    QZYNffLabel *flags = labelWithText(&w, QZYNffLabel::LBModeEntry, "flags");
    QZYNffLabel *xMin = labelWithText(&w, QZYNffLabel::LBModeEntry, "xMin");
    ASSERT_TRUE(flags && xMin);
    QTest::mouseClick(flags, Qt::LeftButton);
    EXPECT_EQ(range(w.topSelection()), "/OTF/head/Struct/flags");
    EXPECT_TRUE(flags->selectionHighlight());
    EXPECT_FALSE(xMin->selectionHighlight());
    EXPECT_EQ(changed.count(), 1);
    // A right click keeps a selected member (the menu is closed from a timer).
    QTimer::singleShot(50, [] {
        if (QWidget *m = QApplication::activePopupWidget())
            m->close();
    });
    // The timer that closes the menu has to be started before this event is sent: a popup menu
    // running its own event loop would otherwise keep sendEvent from returning.
    QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(2, 2), flags->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(flags, &menu);
    EXPECT_EQ(range(w.topSelection()), "/OTF/head/Struct/flags");
    // A plain click on the selected member clears the selection, so the next click on flags
    // selects it afresh before xMin takes over.
    QTest::mouseClick(flags, Qt::LeftButton);
    EXPECT_EQ(range(w.topSelection()), "");
    QTest::mouseClick(flags, Qt::LeftButton);
    QTest::mouseClick(xMin, Qt::LeftButton);
    EXPECT_EQ(range(w.topSelection()), "/OTF/head/Struct/xMin");
    // Members of a struct do not form ranges. With xMin selected, a Shift click on flags neither
    // extends nor moves the selection.
    QTest::mouseClick(flags, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(range(w.topSelection()), "/OTF/head/Struct/xMin");
    // The header selects the node shown.
    QTest::mouseClick(labels(&w, QZYNffLabel::LBModeHeader).at(0), Qt::LeftButton);
    EXPECT_EQ(range(w.topSelection()), "/OTF/head/Struct");
    EXPECT_TRUE(w.selectionHighlight());
    // Up and Down move among the members; the ends stay.
    w.setSelection("/OTF/head/Struct/version", QZYNff::NoIndex, QZYNff::NoIndex);
    // keySelection is called directly to see its return value, which tells whether the key was
    // taken. Up on the first member returns true although nothing moves, while Left and Page Down
    // return false.
    QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    EXPECT_TRUE(w.keySelection(&up));
    EXPECT_EQ(range(w.topSelection()), "/OTF/head/Struct/version");
    QTest::keyClick(&w, Qt::Key_Down);
    EXPECT_EQ(range(w.topSelection()), "/OTF/head/Struct/fontRevision");
    w.setSelection("/OTF/head/Struct/glyphDataFormat", QZYNff::NoIndex, QZYNff::NoIndex);
    QTest::keyClick(&w, Qt::Key_Down);
    EXPECT_EQ(range(w.topSelection()), "/OTF/head/Struct/glyphDataFormat");
    QKeyEvent left(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
    EXPECT_FALSE(w.keySelection(&left));
    QKeyEvent page(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
    EXPECT_FALSE(w.keySelection(&page));
    // With nothing selected, Up is still reported as taken, but it does not pick a member to start
    // from.
    w.clearSelection(nullptr);
    EXPECT_TRUE(w.keySelection(&up));
    EXPECT_EQ(range(w.topSelection()), "");
}

TEST_F(NodeWidgetTest, ListClicksAndLineEditFocus)
{
    QZYNffWidget w;
    w.setXNode(handle("/OTF/hmtx/List"), 0, 0u, 0u, 0u);
    show(w, 900, 400);
    QZYNffList *list = qobject_cast<QZYNffList *>(file->findNode("/OTF/hmtx/List"));
    ASSERT_NE(list, nullptr);
    // Index, one column per element child, comment.
    ASSERT_EQ(w.xInfo.size(), 4);
    EXPECT_EQ(w.xInfo[0].entry, QZYNffWidget::IndexID);
    EXPECT_EQ(w.xInfo[3].entry, QZYNffWidget::CommentID);
    // The width comes from the element count, not from the highest index. A list of 100 elements
    // gets room for three digits although its last index, 99, has two.
    EXPECT_EQ(w.xInfo[0].w, QFontMetrics(QZYNffWidget::FLabel, &w).horizontalAdvance(QString::number(list->count())) +
                                2 * QZYNffWidget::LBXMargin);
    // Looks the label up again at each use instead of keeping pointers. Having both 2 and 7 on
    // screen means that the rows clicked between them are there as well.
    auto index = [&](int i) { return labelWithText(&w, QZYNffLabel::LBModeIndex, QString::number(i)); };
    ASSERT_TRUE(index(2) && index(7));
    QTest::mouseClick(index(4), Qt::LeftButton);
    EXPECT_EQ(range(w.topSelection()), "/OTF/hmtx/List 4..4");
    QTest::mouseClick(index(7), Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(range(w.topSelection()), "/OTF/hmtx/List 4..7");
    // The first element of the range serves as the fixed end: from 4..7, a Shift click on 2 gives
    // 2..4 and not 2..7. The plain click that follows drops the range and selects element 5 alone.
    QTest::mouseClick(index(2), Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(range(w.topSelection()), "/OTF/hmtx/List 2..4");
    QTest::mouseClick(index(5), Qt::LeftButton);
    EXPECT_EQ(range(w.topSelection()), "/OTF/hmtx/List 5..5");
    QTest::mouseClick(index(5), Qt::LeftButton);
    EXPECT_EQ(range(w.topSelection()), "");
    QZYNffLabel *header = labels(&w, QZYNffLabel::LBModeHeader).at(0);
    EXPECT_EQ(header->text(), "#");
    QTest::mouseClick(header, Qt::LeftButton);
    EXPECT_EQ(range(w.topSelection()), "/OTF/hmtx/List");
    EXPECT_TRUE(header->selectionHighlight());
    QTest::mouseClick(header, Qt::LeftButton);
    EXPECT_EQ(range(w.topSelection()), "");
    // A line edit taking the focus selects its element alone.
    w.setSelection("/OTF/hmtx/List", 1, 6);
    // The field name is taken from the first column after the index, so the test works without
    // naming a field of the element.
    QByteArray advance = "/OTF/hmtx/List#3/" + w.xInfo[1].entry;
    QZYNffLineEdit *e = w.findLineEditByPath(advance.constData());
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->text(), QString::number(file->findINumber(advance.constData())));
    // Element 3 already lies within the selected 1..6, yet focusing its edit must narrow the
    // selection to 3..3.
    QTest::mouseClick(e, Qt::LeftButton);
    EXPECT_EQ(range(w.topSelection()), "/OTF/hmtx/List 3..3");
    // Up and Down from the line edit move the selection and the focus.
    QTest::keyClick(e, Qt::Key_Down);
    EXPECT_EQ(range(w.topSelection()), "/OTF/hmtx/List 4..4");
    // The edit one row down in the same column is expected to have the focus, so a user can walk
    // down a column with the keys alone.
    QZYNffLineEdit *next = w.findLineEditByPath(("/OTF/hmtx/List#4/" + w.xInfo[1].entry).constData());
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->hasFocus());
}

TEST_F(NodeWidgetTest, RecordListKeys)
{
    // A list of six records has indices 0 to 5, which is what puts the ends of the key cases where
    // they are.
    TestFile f;
    f.names = {"L"};
    f.lists["L"] = 6;
    QZYNffXNode h;
    h.moveOP(&f, "/L");
    QZYNffWidget w;
    w.setXNode(h, 0, 0u, 0u, 0u);
    show(w, 600, 400);
    auto key = [&](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QKeyEvent e(QEvent::KeyPress, k, m);
        return w.keySelection(&e);
    };
    // A plain key selects the neighbour just outside the range: Down from 2..4 gives 5..5. With
    // Shift the result spans from the first element to that neighbour, so Down gives 2..5, and Up
    // from 3..6 gives 2..3, not 2..6. Without a neighbour the selection stays, as with Down from
    // 2..5 and Up from 0..3.
    struct Case
    {
        unsigned first, last;
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        QString expected;
    } cases[] = {
        {2, 5, Qt::Key_Down, Qt::NoModifier, "/L 2..5"},   {2, 4, Qt::Key_Down, Qt::NoModifier, "/L 5..5"},
        {2, 4, Qt::Key_Down, Qt::ShiftModifier, "/L 2..5"}, {0, 3, Qt::Key_Up, Qt::NoModifier, "/L 0..3"},
        {3, 6, Qt::Key_Up, Qt::ShiftModifier, "/L 2..3"},
    };
    for (const Case &c : cases) {
        // Sets the starting selection for each case, so no case depends on the one before it. The
        // key must be reported as taken even where the selection does not move.
        w.setSelection("/L", c.first, c.last);
        EXPECT_TRUE(key(c.key, c.mods)) << c.first << ".." << c.last;
        EXPECT_EQ(range(w.topSelection()), c.expected) << c.first << ".." << c.last;
    }
    // Setting the same selection again is silent; ends are ordered.
    w.setSelection("/L", 7, 3);
    // The ends are swapped but not cut to the list: 7 is kept although the last element is 5.
    EXPECT_EQ(range(w.topSelection()), "/L 3..7");
    QSignalSpy changed(&w, SIGNAL(selectionChanged()));
    w.setSelection("/L", 3, 7);
    EXPECT_EQ(changed.count(), 0);
    // NoIndex as the second end means a single element, while NoIndex for both ends means the list
    // itself. The two are kept apart: selecting element 5 does not select the list, and selecting
    // the list does not select element 4.
    w.setSelection("/L", 5, QZYNff::NoIndex);
    EXPECT_EQ(range(w.topSelection()), "/L 5..5");
    EXPECT_FALSE(w.topSelection().isSelected("/L", QZYNff::NoIndex));
    w.setSelection("/L", QZYNff::NoIndex, QZYNff::NoIndex);
    EXPECT_FALSE(w.topSelection().isSelected("/L", 4));
    EXPECT_TRUE(w.topSelection().isSelected("/L", QZYNff::NoIndex));
    // Cells show the records.
    QZYNffLineEdit *b3 = w.findLineEditByPath("/L#3/b");
    ASSERT_NE(b3, nullptr);
    // Field b of record i holds i * 10 + 1, so record 3 shows 31.
    EXPECT_EQ(b3->text(), "31");
}

TEST_F(NodeWidgetTest, ExpansionMarksNestTables)
{
    QZYNffWidget w;
    w.setXNode(handle("/OTF"), 0, 0u, 0u, 0u);
    show(w, 1200, 900);
    const int rh = w.rowHeight;
    QZYNffLabel *hhea = labelWithText(&w, QZYNffLabel::LBModeEntry, "hhea");
    QZYNffLabel *head = labelWithText(&w, QZYNffLabel::LBModeEntry, "head");
    ASSERT_TRUE(hhea && head);
    // The mark of the head row.
    QZYNffLabel *mark = nullptr;
    // A mark carries no path in its text, so the one belonging to head is found by comparing the y
    // of its row.
    for (QZYNffLabel *l : labels(&w, QZYNffLabel::LBModeSqueezer))
        if (l->y() == head->y())
            mark = l;
    ASSERT_NE(mark, nullptr);
    EXPECT_TRUE(mark->text() == "+" || mark->text() == "*");
    EXPECT_TRUE(mark->isEnabled());
    // The row distance and full height before the expansion are kept; both must grow by exactly
    // the height of the nested table.
    const int below = hhea->y() - head->y();
    const int full = w.yMaxFull;

    QTest::mouseClick(mark, Qt::LeftButton);
    QList<QZYNffWidget *> nested = w.findChildren<QZYNffWidget *>(QString(), Qt::FindDirectChildrenOnly);
    // Hidden nested tables are dropped from the list, as only an expansion that is shown counts.
    nested.erase(std::remove_if(nested.begin(), nested.end(), [](QZYNffWidget *n) { return !n->isVisible(); }),
                 nested.end());
    ASSERT_EQ(nested.size(), 1);
    QZYNffWidget *n = nested.at(0);
    // Computed from the node, the nested table's own expansions and the row height, so it is a
    // value independent of the widget's geometry that is checked against it.
    const int nestedHeight = QZYNffWidget::fullHeight(file->findNode("/OTF/head"), n->squeezeRoot, rh);
    EXPECT_EQ(n->xnode.path().bytes(), "/OTF/head");
    EXPECT_EQ(n->y(), head->y() + rh);
    EXPECT_EQ(n->x(), w.xStep);
    EXPECT_EQ(n->height(), nestedHeight);
    EXPECT_EQ(w.yMaxFull, full + nestedHeight);
    // Looked up again, since a label found before the expansion need not still stand for the same
    // row afterwards.
    hhea = labelWithText(&w, QZYNffLabel::LBModeEntry, "hhea");
    EXPECT_EQ(hhea->y() - head->y(), below + nestedHeight);
    EXPECT_FALSE(n->vScrollBar->isVisible());
    saveShot(w, "nodewidget_otf_expanded");

    // A selection inside the expansion goes with it when it collapses.
    QZYNffLabel *structName = labelWithText(n, QZYNffLabel::LBModeEntry, "Struct");
    ASSERT_NE(structName, nullptr);
    QTest::mouseClick(structName, Qt::LeftButton);
    EXPECT_EQ(range(w.topSelection()), "/OTF/head/Struct");
    // The mark is fetched anew for the same reason. Collapsing hides the nested table rather than
    // deleting it, which is why n can still be asked for its visibility after the click.
    for (QZYNffLabel *l : labels(&w, QZYNffLabel::LBModeSqueezer))
        if (l->y() == head->y())
            mark = l;
    QTest::mouseClick(mark, Qt::LeftButton);
    EXPECT_FALSE(n->isVisible());
    EXPECT_EQ(w.yMaxFull, full);
    EXPECT_EQ(range(w.topSelection()), "");

    // Expansions stay with the node when another one is shown between.
    w.toggleSqueezeIn("/OTF/head", false);
    EXPECT_TRUE(w.squeezeRoot->isSqueezedIn("/OTF/head"));
    // Pointers are compared to show that the expansions are kept per node: hhea gets a different
    // tree, and returning to /OTF brings back the same tree object with head still expanded.
    QZYNffSqueezeInTree *otfTree = w.squeezeRoot;
    w.setXNode(handle("/OTF/hhea"), 0, 0u, 0u, 0u);
    EXPECT_NE(w.squeezeRoot, otfTree);
    w.setXNode(handle("/OTF"), 0, 0u, 0u, 0u);
    EXPECT_EQ(w.squeezeRoot, otfTree);
    EXPECT_TRUE(w.squeezeRoot->isSqueezedIn("/OTF/head"));
    EXPECT_EQ(w.yMaxFull, full + nestedHeight);

    // Shift opens a node window instead of expanding.
    w.toggleSqueezeIn("/OTF/hhea", true);
    EXPECT_FALSE(w.squeezeRoot->isSqueezedIn("/OTF/hhea"));
    QList<QWidget *> windows = topLevels("QZYNffMainWindow");
    ASSERT_EQ(windows.size(), 1);
    // topLevels has already matched the class name, so the static_cast is to the real type. Such a
    // window must not have WA_QuitOnClose, so that it plays no part in ending the application when
    // the last main window closes.
    EXPECT_EQ(static_cast<QZYNffMainWindow *>(windows.at(0))->widget->xnode.path().bytes(), "/OTF/hhea");
    EXPECT_FALSE(windows.at(0)->testAttribute(Qt::WA_QuitOnClose));

    // A format change at or above the node shown collapses its expansions.
    emit file->formatChanged("/OTF/head/Struct/unitsPerEm");
    EXPECT_TRUE(w.squeezeRoot->isSqueezedIn("/OTF/head"));
    // Selects a node inside the part about to be reported as changed. After the change at /OTF the
    // selection has to fall back to the node shown, /OTF, instead of staying on /OTF/head.
    w.setSelection("/OTF/head", QZYNff::NoIndex, QZYNff::NoIndex);
    emit file->formatChanged("/OTF");
    EXPECT_FALSE(w.squeezeRoot->isSqueezedIn("/OTF/head"));
    EXPECT_EQ(w.yMaxFull, full);
    EXPECT_EQ(range(w.topSelection()), "/OTF");
}

// In a box that sizes the table by its size hint (as the browser's editor
// box does), an expansion grows the table in place; collapsing shrinks it.
TEST_F(NodeWidgetTest, ExpansionResizesTheTableInATopAlignedBox)
{
    QWidget box;
    QZYNffWidget *w = tableInTopAlignedBox(box, "/OTF/head", 1100, 700);
    const int collapsed = w->height();
    EXPECT_EQ(collapsed, w->yMaxFull);
    ASSERT_TRUE(clickLastMark(w));
    ASSERT_TRUE(w->squeezeRoot->isSqueezedIn("/OTF/head/Struct"));
    EXPECT_GT(w->yMaxFull, collapsed);
    // Confirms that the expanded table still fits into the box, 700 less the two margins. Only
    // then do the checks for missing scroll bars below mean anything.
    EXPECT_LT(w->yMaxFull, 700 - 4);
    EXPECT_EQ(w->height(), w->yMaxFull);
    EXPECT_GE(w->width(), w->xMaxFull);
    EXPECT_FALSE(w->vScrollBar->isVisible());
    EXPECT_FALSE(w->hScrollBar->isVisible());
    saveShot(box, "nodewidget_head_expanded_in_box");
    ASSERT_TRUE(clickLastMark(w));
    EXPECT_EQ(w->height(), collapsed);
}

// In a box narrower than the table the horizontal scroll bar goes below
// the full height: the last row stays in sight without a vertical bar (the
// bar lay over the last row, and a vertical bar came for that one row).
TEST_F(NodeWidgetTest, ANarrowBoxKeepsTheLastRowAboveTheHorizontalBar)
{
    QWidget box;
    QZYNffWidget *w = tableInTopAlignedBox(box, "/OTF/head", 1100, 800);
    ASSERT_TRUE(clickLastMark(w));
    ASSERT_TRUE(w->squeezeRoot->isSqueezedIn("/OTF/head/Struct"));
    const int full = w->yMaxFull;
    // Half the width forces a horizontal bar, while the extra 100 in height leaves room for that
    // bar and the margins. A vertical bar would therefore have no cause.
    box.resize(w->xMaxFull / 2, full + 100);
    QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QApplication::processEvents();
    EXPECT_LT(w->width(), w->xMaxFull);
    EXPECT_TRUE(w->hScrollBar->isVisible());
    EXPECT_FALSE(w->vScrollBar->isVisible());
    // The table grows by the height of the bar, and the bar starts exactly where the last row
    // ends, so it covers no row.
    EXPECT_EQ(w->height(), full + w->hScrollBar->height());
    EXPECT_EQ(w->hScrollBar->y(), full);
    saveShot(box, "nodewidget_head_in_narrow_box");
    // Wide again: the bar goes and the table keeps its full height.
    box.resize(w->xMaxFull + 20, full + 100);
    // Resizing the box only starts the relayout; the posted requests must be delivered before the
    // bars and the height are read.
    QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QApplication::processEvents();
    EXPECT_FALSE(w->hScrollBar->isVisible());
    EXPECT_FALSE(w->vScrollBar->isVisible());
    EXPECT_EQ(w->height(), full);
    // A box lower than the table keeps both bars.
    box.resize(w->xMaxFull / 2, full / 2);
    QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QApplication::processEvents();
    EXPECT_TRUE(w->hScrollBar->isVisible());
    EXPECT_TRUE(w->vScrollBar->isVisible());
    // The table gets what the box has left inside its margins: with a full height of 400, the box
    // is 200 high and the table 196.
    EXPECT_EQ(w->height(), full / 2 - 4);
}

TEST_F(NodeWidgetTest, PicturesOfTablesWithSelectedRows)
{
    // Compares two ways to a picture: grabbing the live widget, and painting through the static
    // draw methods into an image of the same size with the widget's own column and row layout.
    QZYNffWidget head;
    head.setXNode(handle("/OTF/head/Struct"), 0, 0u, 0u, 0u);
    show(head, 1000, 600);
    ASSERT_FALSE(saveShot(head, "nodewidget_head_grab").isEmpty());
    QImage headImage(head.size(), QImage::Format_ARGB32);
    headImage.fill(Qt::white);
    {
        // The braces end the painter before the image is saved and read.
        QPainter p(&headImage);
        QZYNffWidget::drawStructWidget(&head, p, head.xnode, head.xInfo, head.yInfo);
    }
    ASSERT_TRUE(headImage.save(shotPath("nodewidget_head_painted")));

    QZYNffWidget hmtx;
    hmtx.setXNode(handle("/OTF/hmtx/List"), 0, 0u, 0u, 0u);
    show(hmtx, 900, 300);
    hmtx.setSelection("/OTF/hmtx/List", 3, 5);
    QImage grab = hmtx.grab().toImage();
    ASSERT_TRUE(grab.save(shotPath("nodewidget_hmtx_grab")));
    QImage painted(hmtx.size(), QImage::Format_ARGB32);
    painted.fill(Qt::white);
    {
        QPainter p(&painted);
        QZYNffWidget::drawListWidget(&hmtx, p, hmtx.xnode, hmtx.xInfo, hmtx.yInfo);
    }
    ASSERT_TRUE(painted.save(shotPath("nodewidget_hmtx_painted")));
    const QColor yellow(0xff, 0xff, 0x00);
    const int rh = hmtx.rowHeight;
    // The row's background in the comment column (labels, not line edits);
    // the cell may hold a comment, so any pure yellow pixel across it counts.
    const int x0 = hmtx.xInfo.last().x + 1, x1 = hmtx.xInfo.last().x + hmtx.xInfo.last().w - 2;
    // The middle of a row, counted with the header as row 0, so element e is in row e + 1. At a
    // row height of 20, element 3 is sampled at y = 4 * 20 + 10 = 90.
    auto rowY = [&](int row) { return row * rh + rh / 2; };
    auto isYellow = [&](const QImage &img, int y) {
        // The comment column may reach past the right edge of the image, so the scan stops at the
        // last pixel there is. The limits on red, green and blue allow for small rounding
        // differences.
        for (int x = x0; x <= std::min(x1, img.width() - 1); ++x) {
            const QColor c = img.pixelColor(x, y);
            if (c.red() > 250 && c.green() > 250 && c.blue() < 5)
                return true;
        }
        return false;
    };
    // Both pictures must agree: elements 3 to 5 are yellow, and the header and the elements just
    // before and after the range are not.
    for (const QImage &img : {grab, painted}) {
        EXPECT_FALSE(isYellow(img, rowY(0))); // header
        EXPECT_FALSE(isYellow(img, rowY(3))); // element 2
        for (int e = 3; e <= 5; ++e)
            EXPECT_TRUE(isYellow(img, rowY(e + 1))) << e;
        EXPECT_FALSE(isYellow(img, rowY(7))); // element 6
    }
    // The painted index cells of selected rows have a yellow button colour.
    QStyleOptionHeader option;
    QPainter p(&painted);
    QZYNffWidget::IndexAttributes(&hmtx, p, true, option);
    EXPECT_EQ(option.palette.color(QPalette::Button), yellow);
}

namespace {

// Separators have no useful text and are written as "-", so that the grouping of the menu is
// compared along with the order of its entries.
QStringList actionTexts(QMenu *menu)
{
    QStringList out;
    for (QAction *a : menu->actions())
        out << (a->isSeparator() ? QString("-") : a->text());
    return out;
}

} // namespace

TEST_F(NodeWidgetTest, ActionsThroughTheClipboardRing)
{
    velmotest::keepClipRing();
    QZYNApplication *app = QZYNApplication::instance();
    ASSERT_NE(app, nullptr);
    // The ring belongs to the application and may hold clips from an earlier test. Empty
    // clipboards and index 0 make the index checks below exact.
    for (unsigned i = 0; i < app->clipRing().size(); ++i)
        app->clipRing().at(i).empty();
    app->setCurrentClipboardIndex(0);

    QZYNffWidget w;
    captureOut([&] { w.setXNode(handle("/OTF/name/List"), 0, 0u, 0u, 0u); });
    show(w, 900, 400);
    EXPECT_EQ(actionTexts(w.contextMenu),
              (QStringList{"C&ut", "Co&py", "Pas&te", "&Grow", "-", "Sort", "Fixup", "-", "Up", "Dump"}));
    // Nothing selected: the edit actions are off, Up follows the node shown.
    w.enableDisableActions();
    EXPECT_FALSE(w.cutAction->isEnabled());
    EXPECT_FALSE(w.copyAction->isEnabled());
    EXPECT_FALSE(w.pasteAction->isEnabled());
    EXPECT_FALSE(w.growAction->isEnabled());
    EXPECT_TRUE(w.sortAction->isEnabled());
    EXPECT_TRUE(w.fixupAction->isEnabled());
    EXPECT_TRUE(w.upAction->isEnabled());

    QZYNffList *list = qobject_cast<QZYNffList *>(file->findNode("/OTF/name/List"));
    ASSERT_NE(list, nullptr);
    QTest::mouseClick(labelWithText(&w, QZYNffLabel::LBModeIndex, "3"), Qt::LeftButton);
    QTest::mouseClick(labelWithText(&w, QZYNffLabel::LBModeIndex, "5"), Qt::LeftButton, Qt::ShiftModifier);
    // A selection object of its own, so the later questions to the list are about 3..5 whatever
    // happens to the table's selection.
    const QZYNffSelection sel(w.topSelection());
    EXPECT_EQ(range(sel), "/OTF/name/List 3..5");
    const QZYNClipboard *current = &app->clipRing().current();
    // What the list says is the expected state, not a fixed true or false. Cut needs both
    // permissions, since it copies and then removes.
    EXPECT_EQ(w.copyAction->isEnabled(), list->canCopy(current, sel));
    EXPECT_EQ(w.cutAction->isEnabled(), list->canCopy(current, sel) && list->canRemove(current, sel));
    EXPECT_EQ(w.growAction->isEnabled(), list->canGrow(sel));
    ASSERT_TRUE(w.copyAction->isEnabled());
    EXPECT_FALSE(w.pasteAction->isEnabled()); // empty clipboard

    // Copy into the empty current clipboard, then into the next one.
    w.copyAction->trigger();
    // The first copy finds clipboard 0 empty and fills it without moving on. The second finds it
    // taken and goes to clipboard 1, so the earlier clip is not overwritten.
    EXPECT_EQ(app->clipRing().icurrent, 0u);
    EXPECT_GT(app->clipRing().current().count(), 0);
    EXPECT_EQ(w.pasteAction->isEnabled(), list->canPaste(&app->clipRing().current(), sel));
    w.copyAction->trigger();
    EXPECT_EQ(app->clipRing().icurrent, 1u);
    EXPECT_GT(app->clipRing().current().count(), 0);

    // Paste at element 7, then cut it: the file follows, the ring moves on.
    const unsigned count = list->count();
    w.setSelection("/OTF/name/List", 7, 7);
    ASSERT_TRUE(w.pasteAction->isEnabled());
    // The name IDs of the first and last copied rows are read before the paste changes the list,
    // then compared with those of rows 7 and 9.
    const std::string copied = file->findValue("/OTF/name/List#3/nameID").toStdString() + " " +
                               file->findValue("/OTF/name/List#5/nameID").toStdString();
    captureOut([&] { w.pasteAction->trigger(); });
    EXPECT_TRUE(file->changed());
    // The three copied rows replace row 7 and are the selection.
    EXPECT_EQ(list->count(), count + 2);
    EXPECT_EQ(range(w.topSelection()), "/OTF/name/List 7..9");
    EXPECT_EQ(file->findValue("/OTF/name/List#7/nameID").toStdString() + " " +
                  file->findValue("/OTF/name/List#9/nameID").toStdString(),
              copied);
    const unsigned pasted = list->count();
    // The paste left 7..9 selected. Selecting 7 alone makes the cut remove one row, hence pasted -
    // 1. The cut rows go to the next clipboard, which moves the index from 1 to 2.
    w.setSelection("/OTF/name/List", 7, 7);
    ASSERT_TRUE(w.cutAction->isEnabled());
    captureOut([&] { w.cutAction->trigger(); });
    EXPECT_EQ(list->count(), pasted - 1);
    EXPECT_EQ(app->clipRing().icurrent, 2u);

    // Sort and Fixup on the root do nothing.
    QZYNffWidget root;
    root.setXNode(handle("/"), 0, 0u, 0u, 0u);
    root.setSelection("/", QZYNff::NoIndex, QZYNff::NoIndex);
    // Counts change signals from the file; none may come from sorting or fixing up the root. Up is
    // off there because the root has no parent.
    int formats = 0;
    QObject::connect(file.get(), QOverload<const char *>::of(&QZYNffFile::formatChanged), [&] { ++formats; });
    root.sortAction->trigger();
    root.fixupAction->trigger();
    EXPECT_EQ(formats, 0);
    EXPECT_FALSE(root.upAction->isEnabled());
}

TEST_F(NodeWidgetTest, NodeWindowsAndTheirSizes)
{
    // A size hint that fits is used as it is. If one side exceeds the contents, it is cut to them
    // and the other side gains 16 for the scroll bar: 300 by 200 in 400 by 150 gives 300 + 16 by
    // 150. An invalid hint of -1 by -1 gives the contents plus 16 on both sides.
    EXPECT_EQ(QZYNffWidget::nodeWindowSize(QSize(300, 200), 400, 150, 16), QSize(316, 150));
    EXPECT_EQ(QZYNffWidget::nodeWindowSize(QSize(300, 200), 250, 300, 16), QSize(250, 216));
    EXPECT_EQ(QZYNffWidget::nodeWindowSize(QSize(-1, -1), 250, 300, 16), QSize(266, 316));
    EXPECT_EQ(QZYNffWidget::nodeWindowSize(QSize(300, 200), 400, 300, 16), QSize(300, 200));
    // One bar can force the other. At 310 by 150 the vertical bar raises the width to 316, which
    // is over 310, so both bars are needed and the size is 310 + 16 by 150 + 16. In the next case
    // the height of 216 exceeds 210 in the same way.
    EXPECT_EQ(QZYNffWidget::nodeWindowSize(QSize(300, 200), 310, 150, 16), QSize(326, 166));
    EXPECT_EQ(QZYNffWidget::nodeWindowSize(QSize(300, 200), 250, 210, 16), QSize(266, 226));

    // Up on head/Struct opens a window on head; the first keeps its node.
    QZYNffMainWindow first;
    first.setXNode(handle("/OTF/head/Struct"), 0, 0u, 0u, 0u);
    show(first, 900, 600);
    first.widget->upAction->trigger();
    QList<QWidget *> windows = topLevels("QZYNffMainWindow");
    // The window under test has the same class and is visible, so it is taken out to leave only
    // the one that Up opened.
    windows.removeAll(&first);
    ASSERT_EQ(windows.size(), 1);
    auto *up = static_cast<QZYNffMainWindow *>(windows.at(0));
    EXPECT_EQ(up->widget->xnode.path().bytes(), "/OTF/head");
    EXPECT_EQ(first.widget->xnode.path().bytes(), "/OTF/head/Struct");
    EXPECT_TRUE(up->testAttribute(Qt::WA_DeleteOnClose));
    // Closed and deleted at once, so that the later search finds only the window opened by the
    // double click.
    up->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // A window on the table's own node (double click on the header) copies
    // the expansions and is sized from the table.
    QZYNffWidget w;
    w.setXNode(handle("/OTF"), 0, 0u, 0u, 0u);
    show(w, 700, 300);
    w.toggleSqueezeIn("/OTF/head", false);
    QTest::mouseDClick(labels(&w, QZYNffLabel::LBModeHeader).at(0), Qt::LeftButton);
    windows = topLevels("QZYNffMainWindow");
    windows.removeAll(&first);
    ASSERT_EQ(windows.size(), 1);
    auto *own = static_cast<QZYNffMainWindow *>(windows.at(0));
    EXPECT_EQ(own->widget->xnode.path().bytes(), "/OTF");
    // geometry() leaves out the window frame, so it can be compared directly with the computed
    // size of the contents.
    EXPECT_EQ(own->geometry().size(),
              QZYNffWidget::nodeWindowSize(w.sizeHint(), w.contentsWidth, w.contentsHeight,
                                           w.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &w)));
    ASSERT_NE(own->widget->squeezeRoot, nullptr);
    // The new window must have a tree of its own that starts with the same expansions. Collapsing
    // head there and finding it still expanded in the first table proves that the two are not
    // shared.
    EXPECT_NE(own->widget->squeezeRoot, w.squeezeRoot);
    EXPECT_TRUE(own->widget->squeezeRoot->isSqueezedIn("/OTF/head"));
    own->widget->toggleSqueezeIn("/OTF/head", false);
    EXPECT_FALSE(own->widget->squeezeRoot->isSqueezedIn("/OTF/head"));
    EXPECT_TRUE(w.squeezeRoot->isSqueezedIn("/OTF/head"));

    // Dump opens a dump window on the node shown.
    w.dumpAction->trigger();
    EXPECT_EQ(topLevels("QZYNffDumper").size(), 1);
}

TEST_F(NodeWidgetTest, PasteInformationInTheStatusBar)
{
    velmotest::keepClipRing();
    QZYNApplication *app = QZYNApplication::instance();
    // Emptied so that the message is sure to end in "clipboard is empty", whatever earlier tests
    // have copied.
    for (unsigned i = 0; i < app->clipRing().size(); ++i)
        app->clipRing().at(i).empty();
    app->setCurrentClipboardIndex(0);
    QZYNffMainWindow window;
    window.setXNode(handle("/OTF/hmtx/List"), 0, 0u, 0u, 0u);
    show(window, 900, 400);
    window.widget->setSelection("/OTF/hmtx/List", 3, 7);
    // Started before doContextMenu, because the open menu may hold that call until something
    // closes it.
    QTimer::singleShot(50, [] {
        if (QWidget *m = QApplication::activePopupWidget())
            m->close();
    });
    window.widget->doContextMenu(window.mapToGlobal(QPoint(20, 20)));
    EXPECT_EQ(window.statusBar()->currentMessage(),
              "Paste Info : selection = \"/OTF/hmtx/List#[3-7]\", clipboard is empty.");
    // Covers the other forms of the text: a range whose ends are equal is written as #4 without
    // brackets, a node without a range as its path, and an empty selection has wording of its own.
    EXPECT_EQ(QZYNffMainWindow::selectionText(QZYNffSelection("/OTF/hmtx/List", 4, 4)),
              "selection = \"/OTF/hmtx/List#4\"");
    EXPECT_EQ(QZYNffMainWindow::selectionText(QZYNffSelection("/OTF/head")), "selection = \"/OTF/head\"");
    EXPECT_EQ(QZYNffMainWindow::selectionText(QZYNffSelection()), "selection is empty");
}

TEST(NodeWidgetLong, RecordListLoadsOnlyShownElements)
{
    isolateSettings();
    TestFile f;
    f.names = {"L"};
    f.lists["L"] = 65535;
    // Cast to the concrete type to reach its loads counter, which is how the test sees the work
    // done per element.
    RecordList *list = dynamic_cast<RecordList *>(f.findNode("/L"));
    ASSERT_NE(list, nullptr);
    QZYNffXNode h;
    h.moveOP(&f, "/L");
    QZYNffWidget w;
    // Sized before the node is set, so the number of rows that fit is already known when the
    // elements are first loaded, although the window is not shown yet.
    w.resize(600, 400);
    list->loads = 0;
    w.setXNode(h, 10, 0u, 0u, 0u);
    // The added one covers a row cut off at the bottom. At a row height of 20 this gives 21 rows,
    // so at most 44 loads are allowed for a list of 65535 elements.
    const int rows = w.height() / w.rowHeight + 1;
    EXPECT_LE(list->loads, 2 * rows + 2);
    ASSERT_FALSE(w.yInfo.isEmpty());
    // Ten rows down the header is gone and element 9 comes first.
    EXPECT_EQ(w.yInfo[0].index, 9u);
    EXPECT_EQ(w.yInfo[0].y, 0);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    const int shown = w.yInfo.size();
    const int columns = w.xInfo.size();
    // One visible widget per cell: rows out of view may not have visible labels or edits. Labels
    // and edits are added because the value cells are edits and the others labels.
    EXPECT_EQ(labels(&w).size() + edits(&w).size(), shown * columns);
    list->loads = 0;
    // Jumps straight to the end. The counter was reset just before, so passing over tens of
    // thousands of rows may cost no more loads than the first screen did.
    w.vScrollBar->setValue(w.vScrollBar->maximum());
    EXPECT_EQ(w.yInfo.last().index, 65534u);
    EXPECT_LE(list->loads, 2 * rows + 2);
    EXPECT_EQ(labels(&w).size() + edits(&w).size(), w.yInfo.size() * columns);
    QZYNffLineEdit *last = w.findLineEditByPath("/L#65534/b");
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->text(), QString::number(65534 * 10 + 1));
}

TEST(NodeWidgetLong, CollectionHmtxListScrollsAndSteps)
{
    isolateSettings();
    NodeDictionary dict;
    std::unique_ptr<QZYNffOTF> f;
    // Opened in place with 1 and not copied, as this test only scrolls and selects.
    captureOut([&] { f = std::make_unique<QZYNffOTF>(QString::fromStdString(fontPath("NotoSansCJK-Regular.ttc")), 1); });
    QZYNffXNode h;
    h.moveOP(f.get(), "/TTC/OTF2/hmtx/List");
    QZYNffWidget w;
    captureOut([&] {
        w.setXNode(h, 0, 0u, 0u, 0u);
        show(w, 700, 500);
    });
    ASSERT_EQ(h.listCount(), 65535);
    const int columns = w.xInfo.size();
    auto widgets = [&] { return labels(&w).size() + edits(&w).size(); };
    // The header row has one header label per column.
    EXPECT_EQ(widgets(), w.yInfo.size() * columns);
    w.vScrollBar->setValue(w.vScrollBar->maximum());
    EXPECT_EQ(w.yInfo.last().index, 65534u);
    EXPECT_EQ(widgets(), w.yInfo.size() * columns);
    EXPECT_NE(labelWithText(&w, QZYNffLabel::LBModeIndex, "65534"), nullptr);
    // Stepping down with the keys from the top scrolls the selection into view.
    w.vScrollBar->setValue(0);
    w.setSelection("/TTC/OTF2/hmtx/List", 0, 0);
    // Whole rows that fit, with the header among them at the top. Five steps more than that surely
    // lead past the first screen: with 24 rows the selection ends at element 29, which can be seen
    // only after scrolling.
    const int visible = w.contentsHeight / w.rowHeight;
    for (int i = 0; i < visible + 5; ++i)
        QTest::keyClick(&w, Qt::Key_Down);
    EXPECT_EQ(range(w.topSelection()), QString("/TTC/OTF2/hmtx/List %1..%1").arg(visible + 5));
    QZYNffLabel *sel = labelWithText(&w, QZYNffLabel::LBModeIndex, QString::number(visible + 5));
    ASSERT_NE(sel, nullptr);
    EXPECT_TRUE(sel->selectionHighlight());
    // The selected row must lie wholly above the lower edge of the contents, not just partly in
    // view.
    EXPECT_LE(sel->y() + sel->height(), w.contentsHeight);
    EXPECT_EQ(widgets(), w.yInfo.size() * columns);
    // Up to the first element shows the header row again.
    w.setSelection("/TTC/OTF2/hmtx/List", 1, 1);
    QTest::keyClick(&w, Qt::Key_Up);
    // Scrolling only as far as element 0 would stop at row 1 and leave the header hidden, so
    // reaching the first element has to go all the way to 0.
    EXPECT_EQ(w.vScrollBar->value(), 0);
    EXPECT_EQ(w.yInfo[0].entry, QZYNffWidget::HeaderID);
}

} // namespace test_nodewidget
} // namespace
