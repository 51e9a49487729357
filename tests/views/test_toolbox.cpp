// The tool box: select buttons in a grid of seven columns, pages shown for
// the checked action, page replacement and removal, and the dock raised by
// a triggered action.
#include <gtest/gtest.h>

#include <QAction>
#include <QActionGroup>
#include <QDockWidget>
#include <QGridLayout>
#include <QLabel>
#include <QScrollArea>
#include <QMainWindow>
#include <QPointer>
#include <QTest>
#include <QToolButton>
#include <memory>
#include <vector>

#include "qttesthelpers.h"
#include "qzyntoolbox.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_toolbox {

namespace {

// A cell without a layout item gives nullptr, and so does a cell that holds some other kind of
// widget, so a test can check that a cell is empty as well as what it holds.
QToolButton *buttonAt(QZYNToolBox &box, int row, int column)
{
    QLayoutItem *item = box.m_select_layout->itemAtPosition(row, column);
    return item ? qobject_cast<QToolButton *>(item->widget()) : nullptr;
}

// findChildren() searches the whole tree below the box, so a removed button still counts until it
// is really deleted. The counts below therefore also check that deletion is not put off to the
// event loop.
int buttonCount(QZYNToolBox &box)
{
    return box.findChildren<QToolButton *>().size();
}

} // namespace

class ToolBoxTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A QActionGroup is exclusive by default, and clicking the checked action would then leave
        // it checked. The tests below uncheck actions by click and by trigger().
        group.setExclusive(false);
        for (int i = 0; i < 8; ++i) {
            // A QAction created with the group as parent joins the group and is owned by it. The
            // vector holds plain pointers that stay valid as long as the fixture.
            auto *a = new QAction(QString("Tool &%1").arg(i), &group);
            a->setCheckable(true);
            a->setIconText(QString("Tool %1").arg(i));
            actions.push_back(a);
        }
    }
    QActionGroup group{nullptr};
    std::vector<QAction *> actions;
};

TEST_F(ToolBoxTest, NewBoxShowsTheDefaultPage)
{
    QZYNToolBox box;
    EXPECT_EQ(box.windowTitle(), "Tool Box");
    EXPECT_EQ(box.objectName(), "QZYNToolBoxWidget");
    EXPECT_TRUE(box.isEmpty());
    EXPECT_EQ(box.m_function_label->text(), "- no tool selected -");
    auto *page = qobject_cast<QLabel *>(box.currentPage());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->text(), "no parameters or options required");
    EXPECT_EQ(box.actionWidget(nullptr), page);
    EXPECT_EQ(buttonCount(box), 0);
    // Pages scroll: the stack holds each in a scroll area of its own.
    EXPECT_NE(qobject_cast<QScrollArea *>(box.m_widget_stack->currentWidget()), nullptr);
}

TEST_F(ToolBoxTest, EightActionsGiveSevenPlusOneButtons)
{
    QZYNToolBox box;
    // A null page is allowed: the action still gets its button, here eight buttons without one
    // page.
    for (QAction *a : actions)
        box.addActionWidget(a, nullptr);
    EXPECT_FALSE(box.isEmpty());
    EXPECT_EQ(buttonCount(box), 8);
    for (int c = 0; c < 7; ++c) {
        ASSERT_NE(buttonAt(box, 0, c), nullptr) << c;
        EXPECT_EQ(buttonAt(box, 0, c)->defaultAction(), actions[c]);
        EXPECT_EQ(buttonAt(box, 0, c)->iconSize(), QSize(32, 32));
    }
    // Action 7 falls in row 7 / 7 = 1, column 7 % 7 = 0.
    ASSERT_NE(buttonAt(box, 1, 0), nullptr);
    EXPECT_EQ(buttonAt(box, 1, 0)->defaultAction(), actions[7]);

    // Removing action 2 moves the later ones back one cell: action 3 goes to column 2 and action 7
    // from (1, 0) to (0, 6). The QPointer turns null, so action 7 is now shown by another button.
    QPointer<QToolButton> last = buttonAt(box, 1, 0);
    box.removeAction(actions[2]);
    EXPECT_EQ(buttonCount(box), 7);
    EXPECT_TRUE(last.isNull());
    EXPECT_EQ(buttonAt(box, 0, 2)->defaultAction(), actions[3]);
    EXPECT_EQ(buttonAt(box, 0, 6)->defaultAction(), actions[7]);
    EXPECT_EQ(buttonAt(box, 1, 0), nullptr);
}

TEST_F(ToolBoxTest, CheckedActionShowsItsPage)
{
    QZYNToolBox box;
    auto *page1 = new QLabel("page 1");
    box.addActionWidget(actions[0], nullptr);
    box.addActionWidget(actions[1], page1);
    box.resize(320, 240);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    QTest::mouseClick(buttonAt(box, 0, 1), Qt::LeftButton);
    EXPECT_TRUE(actions[1]->isChecked());
    EXPECT_EQ(box.currentPage(), page1);
    EXPECT_EQ(box.m_function_label->text(), "Tool 1");
    velmotest::saveShot(box, "toolbox_page");
    // The second click unchecks Tool 1 before Tool 0 is checked. Tool 0 has no page, so the
    // default page returns while the label still names the tool.
    QTest::mouseClick(buttonAt(box, 0, 1), Qt::LeftButton);
    QTest::mouseClick(buttonAt(box, 0, 0), Qt::LeftButton);
    EXPECT_EQ(box.currentPage(), box.actionWidget(nullptr));
    EXPECT_EQ(box.m_function_label->text(), "Tool 0");
    actions[0]->setChecked(false);
    EXPECT_EQ(box.m_function_label->text(), "- no tool selected -");
}

TEST_F(ToolBoxTest, PagesReplacedAndRemoved)
{
    QZYNToolBox box;
    QPointer<QWidget> first = new QLabel("first");
    box.addActionWidget(actions[0], first);
    EXPECT_EQ(box.actionWidget(actions[0]), first.data());
    // Adding the same page again must neither delete it as a replaced page nor enter the action
    // twice.
    box.addActionWidget(actions[0], first);
    EXPECT_FALSE(first.isNull());
    EXPECT_EQ(box.actions().size(), 1);
    QPointer<QWidget> second = new QLabel("second");
    box.addActionWidget(actions[0], second);
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(box.actionWidget(actions[0]), second.data());
    // A null page deletes the old one and keeps the action. actionWidget() then answers nullptr
    // for it, and checking the action falls back to the default page.
    box.addActionWidget(actions[0], nullptr);
    EXPECT_TRUE(second.isNull());
    EXPECT_EQ(box.actionWidget(actions[0]), nullptr);
    actions[0]->setChecked(true);
    EXPECT_EQ(box.currentPage(), box.actionWidget(nullptr));
    // An action leaving the box takes its page with it.
    QPointer<QWidget> third = new QLabel("third");
    box.addActionWidget(actions[1], third);
    box.removeAction(actions[1]);
    EXPECT_TRUE(third.isNull());
    // The box no longer follows the removed action: checking it leaves the label on Tool 0, which
    // is still checked.
    actions[1]->setChecked(true);
    EXPECT_EQ(box.m_function_label->text(), "Tool 0");
}

TEST_F(ToolBoxTest, TriggeredActionRaisesTheDock)
{
    QMainWindow window;
    auto *dock = new QDockWidget("Tools", &window);
    auto *box = new QZYNToolBox;
    dock->setWidget(box);
    window.addDockWidget(Qt::LeftDockWidgetArea, dock);
    box->addActionWidget(actions[0], nullptr);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The dock is hidden first, so a visible dock afterwards can come from the trigger alone.
    // Successive triggers alternate between checked and unchecked, and the dock is raised when the
    // action ends up checked.
    dock->hide();
    actions[0]->trigger(); // now checked
    EXPECT_TRUE(dock->isVisible());
    actions[0]->trigger(); // unchecked: the dock stays
    EXPECT_TRUE(dock->isVisible());
    dock->hide();
    actions[0]->trigger();
    EXPECT_TRUE(dock->isVisible());
    dock->hide();
    actions[0]->trigger(); // unchecking does not show it
    EXPECT_FALSE(dock->isVisible());
}

} // namespace test_toolbox
} // namespace
