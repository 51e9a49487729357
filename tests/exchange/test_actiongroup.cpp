// The action group with a default action: the default is checked again
// whenever no action of the group is checked; the tie between an action and
// the group is made once and taken away again.
#include <gtest/gtest.h>

#include <QAction>
#include <QActionGroup>
#include <QSignalSpy>

#include "qzynactiongroup.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_actiongroup {

namespace {

// Tells how many connections its toggled(bool) has.
struct CountingAction : QAction
{
    using QAction::QAction;
    int toggledReceivers() const { return receivers(SIGNAL(toggled(bool))); }
};

struct Group
{
    Group()
    {
        for (QAction *&a : actions) {
            a = new QAction(&group);
            a->setCheckable(true);
            group.makeEnsureDefault(a, false);
        }
    }
    QObject owner;
    QZYNActionGroup group{&owner};
    QAction *actions[3];
};

} // namespace

TEST(ActionGroup, UncheckingBringsTheDefaultBack)
{
    Group g;
    EXPECT_TRUE(g.group.isExclusive());
    EXPECT_EQ(g.group.defaultAction(), nullptr);
    ASSERT_TRUE(QZYNActionGroup::makeDefaultAction(g.actions[0], false));
    EXPECT_EQ(g.group.defaultAction(), g.actions[0]);
    // Nothing is checked yet: only a toggle asks for the default.
    EXPECT_EQ(g.group.checkedAction(), nullptr);

    struct Step
    {
        int check;    // action to check, -1 none
        int uncheck;  // action to uncheck, -1 none
        int checked;  // the group's checked action afterwards, -1 none
    };
    const Step steps[] = {
        {2, -1, 2}, {-1, 2, 0}, // the checked action unchecked: the default comes back
        {-1, 0, 0},             // the default itself unchecked: checked again at once
        {1, -1, 1}, {-1, 1, 0},
    };
    for (const Step &s : steps) {
        if (s.check >= 0)
            g.actions[s.check]->setChecked(true);
        if (s.uncheck >= 0)
            g.actions[s.uncheck]->setChecked(false);
        EXPECT_EQ(g.group.checkedAction(), s.checked >= 0 ? g.actions[s.checked] : nullptr)
            << s.check << " " << s.uncheck;
    }
}

TEST(ActionGroup, WithoutADefaultNothingMayBeChecked)
{
    Group g;
    g.actions[1]->setChecked(true);
    g.actions[1]->setChecked(false);
    EXPECT_EQ(g.group.checkedAction(), nullptr);
    g.group.ensureDefault();
    EXPECT_EQ(g.group.checkedAction(), nullptr);
    // A default that was cleared again counts as none.
    QZYNActionGroup::makeDefaultAction(g.actions[1], false);
    QZYNActionGroup::makeDefaultAction(g.actions[2], true);
    EXPECT_EQ(g.group.defaultAction(), nullptr);
    g.actions[0]->setChecked(true);
    g.actions[0]->setChecked(false);
    EXPECT_EQ(g.group.checkedAction(), nullptr);
}

TEST(ActionGroup, MakeDefaultActionNeedsAGroupOfThisKind)
{
    QObject owner;
    QActionGroup plain(&owner);
    auto *a = new QAction(&plain);
    EXPECT_FALSE(QZYNActionGroup::makeDefaultAction(a, false));
    QAction loose(nullptr);
    EXPECT_FALSE(QZYNActionGroup::makeDefaultAction(&loose, false));
    EXPECT_FALSE(QZYNActionGroup::makeDefaultAction(nullptr, false));
    QZYNActionGroup group(&owner);
    group.makeEnsureDefault(nullptr, false);
    EXPECT_EQ(group.defaultAction(), nullptr);
}

TEST(ActionGroup, TheTieIsMadeOnceAndTakenAway)
{
    Group g;
    QZYNActionGroup::makeDefaultAction(g.actions[0], false);
    auto *a = new CountingAction(&g.group);
    a->setCheckable(true);
    g.group.makeEnsureDefault(a, false);
    g.group.makeEnsureDefault(a, false);
    EXPECT_EQ(a->toggledReceivers(), 1);
    g.group.makeEnsureDefault(a, true);
    EXPECT_EQ(a->toggledReceivers(), 0);
    // Untied, unchecking it no longer brings the default back.
    a->setChecked(true);
    a->setChecked(false);
    EXPECT_EQ(g.group.checkedAction(), nullptr);
    // A deleted default is forgotten.
    delete g.actions[0];
    g.actions[2]->setChecked(true);
    g.actions[2]->setChecked(false);
    EXPECT_EQ(g.group.defaultAction(), nullptr);
    EXPECT_EQ(g.group.checkedAction(), nullptr);
}

} // namespace test_actiongroup
} // namespace
