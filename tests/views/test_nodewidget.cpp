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
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <memory>

#include "../model/testnodes.h"
#include "qzynclipboard.h"
#include "qzynffmainwindow.h"
#include "qzynffotf.h"
#include "qzynffselection.h"
#include "qzynffsqueezeintree.h"
#include "qzynffvalue.h"
#include "qzynffwidget.h"
#include "viewtests.h"

using namespace velmotest;

VELMO_VIEWS_APPLICATION

namespace {

// The visible labels of a table (not of nested tables), top to bottom and
// left to right.
QList<QZYNffLabel *> labels(QZYNffWidget *w, int mode = -1)
{
    QList<QZYNffLabel *> out;
    for (QZYNffLabel *l : w->findChildren<QZYNffLabel *>(QString(), Qt::FindDirectChildrenOnly))
        if (l->isVisible() && (mode < 0 || l->mode() == mode))
            out << l;
    std::sort(out.begin(), out.end(), [](QZYNffLabel *a, QZYNffLabel *b) {
        return a->y() != b->y() ? a->y() < b->y() : a->x() < b->x();
    });
    return out;
}

QZYNffLabel *labelWithText(QZYNffWidget *w, int mode, const QString &text)
{
    for (QZYNffLabel *l : labels(w, mode))
        if (l->text() == text)
            return l;
    return nullptr;
}

QList<QZYNffLineEdit *> edits(QZYNffWidget *w)
{
    QList<QZYNffLineEdit *> out;
    for (QZYNffLineEdit *e : w->findChildren<QZYNffLineEdit *>(QString(), Qt::FindDirectChildrenOnly))
        if (e->isVisible())
            out << e;
    return out;
}

QString range(const QZYNffSelection &s)
{
    QString out = QString::fromLatin1(s.path);
    if (!s.ranges.isEmpty())
        out += QString(" %1..%2").arg(s.ranges.at(0).first).arg(s.ranges.at(0).last);
    return out;
}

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
    const QString dir = QString::fromUtf8(VELMO_TEST_SHOTS);
    QDir().mkpath(dir);
    return dir + "/" + name + ".png";
}

QList<QWidget *> topLevels(const char *className)
{
    QList<QWidget *> out;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->inherits(className) && w->isVisible())
            out << w;
    return out;
}

void closeTopLevels(const char *className)
{
    for (QWidget *w : topLevels(className))
        w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class NodeWidgetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        isolateSettings();
        file = std::make_unique<QZYNffOTF>(copyFont("DejaVuSans.ttf", "nodewidget.ttf"), 0);
    }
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
    NodeDictionary dict;
    std::unique_ptr<QZYNffOTF> file;
};

} // namespace

TEST_F(NodeWidgetTest, HeadStructShowsOneRowPerField)
{
    QZYNffWidget w;
    w.setXNode(handle("/OTF/head/Struct"), 0, 0u, 0u, 0u);
    show(w, 1200, 900);
    QZYNffNode *head = file->findNode("/OTF/head/Struct");
    const int fields = head->childNodes(3).size();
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
    EXPECT_EQ(w.xInfo[2].w, std::max(widest, QFontMetrics(QZYNffWidget::FLabel, &w).horizontalAdvance("Value") +
                                                  2 * QZYNffWidget::LBXMargin));
    EXPECT_FALSE(w.vScrollBar->isVisible());
    EXPECT_EQ(w.sizeHint(), QSize(w.xMaxFull, w.yMaxFull));
}

TEST_F(NodeWidgetTest, TypingApplyingAndTheWindowStatus)
{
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
    upem->setCursorPosition(2);
    QTest::keyClick(upem, Qt::Key_X);
    EXPECT_EQ(upem->text(), "2048");
    EXPECT_EQ(upem->cursorPosition(), 2);
    EXPECT_EQ(upem->palette().color(QPalette::Active, QPalette::Text), QColor(Qt::red));
    QTest::keyClick(upem, Qt::Key_End);
    QTest::keyClick(upem, Qt::Key_Backspace);
    QTest::keyClick(upem, Qt::Key_Backspace);
    QTest::keyClicks(upem, "00");
    EXPECT_FALSE(file->changed());
    QTest::keyClick(upem, Qt::Key_Return);
    EXPECT_TRUE(file->changed());
    EXPECT_EQ(file->findINumber("/OTF/head/Struct/unitsPerEm"), 2000);
    EXPECT_EQ(upem->palette().color(QPalette::Active, QPalette::Text), QColor(Qt::black));
    EXPECT_EQ(window.statusBar()->currentMessage(),
              "\"nodewidget.ttf\" has been changed at \"/OTF/head/Struct/unitsPerEm\".");
    saveShot(window, "nodewidget_head_window");
}

TEST_F(NodeWidgetTest, StructClicks)
{
    QZYNffWidget w;
    w.setXNode(handle("/OTF/head/Struct"), 0, 0u, 0u, 0u);
    show(w, 1200, 900);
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
    QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(2, 2), flags->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(flags, &menu);
    EXPECT_EQ(range(w.topSelection()), "/OTF/head/Struct/flags");
    QTest::mouseClick(flags, Qt::LeftButton);
    EXPECT_EQ(range(w.topSelection()), "");
    QTest::mouseClick(flags, Qt::LeftButton);
    QTest::mouseClick(xMin, Qt::LeftButton);
    EXPECT_EQ(range(w.topSelection()), "/OTF/head/Struct/xMin");
    QTest::mouseClick(flags, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(range(w.topSelection()), "/OTF/head/Struct/xMin");
    // The header selects the node shown.
    QTest::mouseClick(labels(&w, QZYNffLabel::LBModeHeader).at(0), Qt::LeftButton);
    EXPECT_EQ(range(w.topSelection()), "/OTF/head/Struct");
    EXPECT_TRUE(w.selectionHighlight());
    // Up and Down move among the members; the ends stay.
    w.setSelection("/OTF/head/Struct/version", QZYNff::NoIndex, QZYNff::NoIndex);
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
    EXPECT_EQ(w.xInfo[0].w, QFontMetrics(QZYNffWidget::FLabel, &w).horizontalAdvance(QString::number(list->count())) +
                                2 * QZYNffWidget::LBXMargin);
    auto index = [&](int i) { return labelWithText(&w, QZYNffLabel::LBModeIndex, QString::number(i)); };
    ASSERT_TRUE(index(2) && index(7));
    QTest::mouseClick(index(4), Qt::LeftButton);
    EXPECT_EQ(range(w.topSelection()), "/OTF/hmtx/List 4..4");
    QTest::mouseClick(index(7), Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(range(w.topSelection()), "/OTF/hmtx/List 4..7");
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
    QByteArray advance = "/OTF/hmtx/List#3/" + w.xInfo[1].entry;
    QZYNffLineEdit *e = w.findLineEditByPath(advance.constData());
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->text(), QString::number(file->findINumber(advance.constData())));
    QTest::mouseClick(e, Qt::LeftButton);
    EXPECT_EQ(range(w.topSelection()), "/OTF/hmtx/List 3..3");
    // Up and Down from the line edit move the selection and the focus.
    QTest::keyClick(e, Qt::Key_Down);
    EXPECT_EQ(range(w.topSelection()), "/OTF/hmtx/List 4..4");
    QZYNffLineEdit *next = w.findLineEditByPath(("/OTF/hmtx/List#4/" + w.xInfo[1].entry).constData());
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->hasFocus());
}

TEST_F(NodeWidgetTest, RecordListKeys)
{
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
        w.setSelection("/L", c.first, c.last);
        EXPECT_TRUE(key(c.key, c.mods)) << c.first << ".." << c.last;
        EXPECT_EQ(range(w.topSelection()), c.expected) << c.first << ".." << c.last;
    }
    // Setting the same selection again is silent; ends are ordered.
    w.setSelection("/L", 7, 3);
    EXPECT_EQ(range(w.topSelection()), "/L 3..7");
    QSignalSpy changed(&w, SIGNAL(selectionChanged()));
    w.setSelection("/L", 3, 7);
    EXPECT_EQ(changed.count(), 0);
    w.setSelection("/L", 5, QZYNff::NoIndex);
    EXPECT_EQ(range(w.topSelection()), "/L 5..5");
    EXPECT_FALSE(w.topSelection().isSelected("/L", QZYNff::NoIndex));
    w.setSelection("/L", QZYNff::NoIndex, QZYNff::NoIndex);
    EXPECT_FALSE(w.topSelection().isSelected("/L", 4));
    EXPECT_TRUE(w.topSelection().isSelected("/L", QZYNff::NoIndex));
    // Cells show the records.
    QZYNffLineEdit *b3 = w.findLineEditByPath("/L#3/b");
    ASSERT_NE(b3, nullptr);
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
    for (QZYNffLabel *l : labels(&w, QZYNffLabel::LBModeSqueezer))
        if (l->y() == head->y())
            mark = l;
    ASSERT_NE(mark, nullptr);
    EXPECT_TRUE(mark->text() == "+" || mark->text() == "*");
    EXPECT_TRUE(mark->isEnabled());
    const int below = hhea->y() - head->y();
    const int full = w.yMaxFull;

    QTest::mouseClick(mark, Qt::LeftButton);
    QList<QZYNffWidget *> nested = w.findChildren<QZYNffWidget *>(QString(), Qt::FindDirectChildrenOnly);
    nested.erase(std::remove_if(nested.begin(), nested.end(), [](QZYNffWidget *n) { return !n->isVisible(); }),
                 nested.end());
    ASSERT_EQ(nested.size(), 1);
    QZYNffWidget *n = nested.at(0);
    const int nestedHeight = QZYNffWidget::fullHeight(file->findNode("/OTF/head"), n->squeezeRoot, rh);
    EXPECT_EQ(n->xnode.path().bytes(), "/OTF/head");
    EXPECT_EQ(n->y(), head->y() + rh);
    EXPECT_EQ(n->x(), w.xStep);
    EXPECT_EQ(n->height(), nestedHeight);
    EXPECT_EQ(w.yMaxFull, full + nestedHeight);
    hhea = labelWithText(&w, QZYNffLabel::LBModeEntry, "hhea");
    EXPECT_EQ(hhea->y() - head->y(), below + nestedHeight);
    EXPECT_FALSE(n->vScrollBar->isVisible());
    saveShot(w, "nodewidget_otf_expanded");

    // A selection inside the expansion goes with it when it collapses.
    QZYNffLabel *structName = labelWithText(n, QZYNffLabel::LBModeEntry, "Struct");
    ASSERT_NE(structName, nullptr);
    QTest::mouseClick(structName, Qt::LeftButton);
    EXPECT_EQ(range(w.topSelection()), "/OTF/head/Struct");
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
    EXPECT_EQ(static_cast<QZYNffMainWindow *>(windows.at(0))->widget->xnode.path().bytes(), "/OTF/hhea");
    EXPECT_FALSE(windows.at(0)->testAttribute(Qt::WA_QuitOnClose));

    // A format change at or above the node shown collapses its expansions.
    emit file->formatChanged("/OTF/head/Struct/unitsPerEm");
    EXPECT_TRUE(w.squeezeRoot->isSqueezedIn("/OTF/head"));
    w.setSelection("/OTF/head", QZYNff::NoIndex, QZYNff::NoIndex);
    emit file->formatChanged("/OTF");
    EXPECT_FALSE(w.squeezeRoot->isSqueezedIn("/OTF/head"));
    EXPECT_EQ(w.yMaxFull, full);
    EXPECT_EQ(range(w.topSelection()), "/OTF");
}

TEST_F(NodeWidgetTest, PicturesOfTablesWithSelectedRows)
{
    QZYNffWidget head;
    head.setXNode(handle("/OTF/head/Struct"), 0, 0u, 0u, 0u);
    show(head, 1000, 600);
    ASSERT_FALSE(saveShot(head, "nodewidget_head_grab").isEmpty());
    QImage headImage(head.size(), QImage::Format_ARGB32);
    headImage.fill(Qt::white);
    {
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
    // A point inside the comment column (labels, not line edits).
    const int x = hmtx.xInfo.last().x + 3;
    auto rowY = [&](int row) { return row * rh + rh / 2; };
    auto isYellow = [&](const QImage &img, int y) {
        const QColor c = img.pixelColor(x, y);
        return c.red() > 250 && c.green() > 250 && c.blue() < 5;
    };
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
