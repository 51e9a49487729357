// The editor and its functions with the editor main window: registration
// numbers and the order of every walk, the window parts a function builds
// and removes (menus by title path, tool box, docks, tool bars, line edits,
// shared docks, toggle-view actions), action reference counts, exclusive
// groups, close answers and the window's settings, the listing, and a
// function's menu and tool bar entries placed in one call.
#include <gtest/gtest.h>

#include <QAction>
#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScrollArea>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <functional>
#include <memory>

#include "editorharness.h"
#include "qttesthelpers.h"
#include "qzynactiongroup.h"
#include "qzyneditor.h"
#include "qzyneditormainwindow.h"
#include "qzynfuncmenusetup.h"
#include "qzynsettings.h"
#include "qzynshortcuts.h"
#include "qzyntoolbox.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_editor {

using velmotest::PlacingFunction;

namespace {

// Reads menuWidget() because QMainWindow::menuBar() makes an empty bar when there is none, and a
// check must not change the window it looks at. A window without a menu bar gives an empty list.
QStringList menuBarTitles(QMainWindow &w)
{
    QStringList t;
    if (auto *bar = qobject_cast<QMenuBar *>(w.menuWidget()))
        for (QAction *a : bar->actions())
            t << a->text();
    return t;
}

// Searches the whole tree below root, so submenus are found as well as top menus. The name is the
// full object name with its numbers and ampersand, for example "&Tools.0.0", and the result is
// null when there is no such menu.
QMenu *menuNamed(QObject &root, const QString &name)
{
    return root.findChild<QMenu *>(name);
}

// A function that only answers close requests (and logs that it was asked).
class Answering : public QZYNEditorFunction
{
public:
    // The log is borrowed, not owned: the caller's list has to live as long as this function can
    // still be asked.
    Answering(int a, QStringList *log, const QString &name) : answer(a), m_log(log), m_name(name) {}
    int closeRequest(QWidget *, bool) override
    {
        // Logged before answering, so the length of the list tells how far a walk came before an
        // answer ended it.
        m_log->append(m_name);
        return answer;
    }
    int answer;

private:
    QStringList *m_log;
    QString m_name;
};

// Fixture of the tests below. The functions made by placing() write their calls to one shared log,
// so a test can compare the order of calls across functions; tests clear it just before the step
// they look at.
class EditorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        velmotest::isolateSettings();
        // Makes the pointer type known to the meta-type system, so that a QSignalSpy can keep the
        // signal's argument in a QVariant and value<>() can give it back.
        qRegisterMetaType<QZYNEditorFunction *>();
        // The two paths are static and so hold for every function in the process. With them set,
        // toggle actions of docks and tool bars get menus under "&View"; TearDown clears them so
        // that no other test sees these menus.
        QZYNEditorFunction::docksMenuPath = QStringList{"&View", "Dock Widgets"};
        QZYNEditorFunction::toolsMenuPath = QStringList{"&View", "Tool Bars"};
    }
    void TearDown() override
    {
        QZYNEditorFunction::docksMenuPath.clear();
        QZYNEditorFunction::toolsMenuPath.clear();
    }
    // Gives back a function that is initialised but not registered: number 0, no editor, no
    // parent. addFunction makes the editor its parent; after removeFunction the parent is null
    // again and the test has to delete the function itself or register it again.
    PlacingFunction *placing(const QString &name, bool addRef = true)
    {
        auto *f = new PlacingFunction(name, &log, addRef);
        f->init();
        return f;
    }
    QStringList log;
};

} // namespace

// Follows two functions through adding, removing, adding again and moving to another editor, and
// checks after each step the number, the parent and the order of the calls the functions get.
TEST_F(EditorTest, NumbersAreNeverReusedAndARegisteredAgainFunctionComesLast)
{
    QZYNEditor editor;
    EXPECT_EQ(editor.editorId(), 0);
    EXPECT_EQ(editor.functionCounter(), 0);
    PlacingFunction *a = placing("A");
    PlacingFunction *b = placing("B");
    // Number 0 stands for "not registered". The editor's counter starts at 0 and the first
    // function gets 1, so no registered function has 0.
    EXPECT_EQ(a->number(), 0);
    EXPECT_EQ(a->editor(), nullptr);
    // The action made before registration carries number 0.
    EXPECT_EQ(a->action()->objectName(), "Harness Tool.0.0");

    // The spy has to be in place before the first addFunction, since it records just what is
    // emitted after its creation.
    QSignalSpy changed(&editor, SIGNAL(functionChanged(QZYNEditorFunction *, bool)));
    ASSERT_TRUE(editor.addFunction(a));
    ASSERT_TRUE(editor.addFunction(b));
    EXPECT_EQ(a->number(), 1);
    EXPECT_EQ(b->number(), 2);
    EXPECT_EQ(a->editor(), &editor);
    EXPECT_EQ(a->parent(), &editor);
    // Each function is taken through its whole start before the next is added: editor update, then
    // settings, then shortcuts. There is no window yet, so no updateMainWindow call shows up in
    // the list.
    EXPECT_EQ(log, (QStringList{"A:updateEditor(0)", "A:settingsIO(0)", "A:updateShortcuts", "B:updateEditor(0)",
                                "B:settingsIO(0)", "B:updateShortcuts"}));
    ASSERT_EQ(changed.count(), 2);
    EXPECT_EQ(changed.at(0).at(0).value<QZYNEditorFunction *>(), a);
    EXPECT_FALSE(changed.at(0).at(1).toBool());

    // Removal announces first, while the number is still there.
    log.clear();
    // -1 is no possible number, so a handler that never ran can be told from one that ran after
    // the number had gone back to 0.
    int numberWhenAnnounced = -1;
    QObject::connect(&editor, &QZYNEditor::functionChanged, [&](QZYNEditorFunction *f, bool bend) {
        if (bend)
            numberWhenAnnounced = f->number();
    });
    ASSERT_TRUE(editor.removeFunction(a));
    EXPECT_EQ(numberWhenAnnounced, 1);
    // Removal runs the other way round from adding: the settings come first, while the function is
    // still set up in the editor, and the editor update follows.
    EXPECT_EQ(log, (QStringList{"A:settingsIO(1)", "A:updateEditor(1)"}));
    EXPECT_EQ(a->number(), 0);
    EXPECT_EQ(a->editor(), nullptr);
    EXPECT_EQ(a->parent(), nullptr);
    // A function that is no longer registered is refused with false, as is null, so a second
    // removal does not repeat the calls above.
    EXPECT_FALSE(editor.removeFunction(a));
    EXPECT_FALSE(editor.removeFunction(nullptr));
    EXPECT_FALSE(editor.addFunction(nullptr));

    ASSERT_TRUE(editor.addFunction(a));
    // The function had 1 before and now gets 3, the next free number, not its old one. Object
    // names contain the number, so a new registration cannot clash with names made for an earlier
    // one.
    EXPECT_EQ(a->number(), 3);
    EXPECT_EQ(editor.functionCounter(), 3);
    EXPECT_EQ(editor.functions(), (QList<QZYNEditorFunction *>{b, a}));

    // Every walk takes the registration order: B (2) first, then A (3).
    QZYNEditorMainWindow window(nullptr);
    // The window has no editor, so its creation adds nothing to the log and each entry below
    // reaches the functions through the editor alone. The text of an entry is the call expected in
    // the log.
    const std::vector<std::pair<const char *, std::function<void()>>> walks = {
        {"closeRequest", [&] { editor.closeRequest(&window, false); }},
        {"updateShortcuts", [&] { editor.updateShortcutsFunction(); }},
        {"updateShortcuts", [&] { emit uShortcuts.prefsChanged(); }},
        {"updateMainWindow(0)", [&] { editor.updateMainWindow(&window, false); }},
        {"updateMainWindow(1)", [&] { editor.updateMainWindow(&window, true); }},
        {"updateGraphicsView(0)", [&] { editor.updateGraphicsView(nullptr, false); }},
    };
    for (const auto &walk : walks) {
        log.clear();
        walk.second();
        QStringList calls;
        // Keeps just the entries of the walk under test. For "updateMainWindow(1)" the part before
        // the bracket is looked for, so "B:updateMainWindow(1)" matches, and the part before the
        // colon gives "B".
        for (const QString &l : log)
            if (l.endsWith(walk.first) || l.contains(QString(walk.first).section('(', 0, 0)))
                calls << l.section(':', 0, 0);
        EXPECT_EQ(calls, (QStringList{"B", "A"})) << walk.first;
    }

    // Moving a function to another editor removes it from the first.
    QZYNEditor other;
    ASSERT_TRUE(other.addFunction(b));
    // Each editor counts for itself: b was 2 in the first editor and becomes 1 in the new one,
    // which had no function before.
    EXPECT_EQ(b->number(), 1);
    EXPECT_EQ(editor.functions(), (QList<QZYNEditorFunction *>{a}));
}

// QPointers turn null when their object is destroyed, which is how the test sees that
// clearFunctions deletes the functions, while removeFunction just hands them back.
TEST_F(EditorTest, ClearFunctionsRemovesThemWithTheirSettingsAndDeletesThem)
{
    QZYNEditor editor;
    QPointer<PlacingFunction> a = placing("A");
    QPointer<PlacingFunction> b = placing("B");
    editor.addFunction(a);
    editor.addFunction(b);
    log.clear();
    editor.clearFunctions();
    EXPECT_TRUE(a.isNull());
    EXPECT_TRUE(b.isNull());
    // One function is finished before the next begins, in registration order, with the same two
    // calls as a single removeFunction.
    EXPECT_EQ(log, (QStringList{"A:settingsIO(1)", "A:updateEditor(1)", "B:settingsIO(1)", "B:updateEditor(1)"}));
    EXPECT_TRUE(editor.functions().isEmpty());
}

// The answer of the walk is the last one given, and 0x8000 or 0x10000 ends the walk at once.
TEST_F(EditorTest, CloseAnswersAreCollectedInOrder)
{
    struct Case
    {
        std::vector<int> answers;
        int expected;
        int asked;
    };
    // In {0x4000, 0x8000, 0x10000} the first answer lets the walk go on, the second ends it, and
    // the third function is never asked: result 0x8000 after 2 questions. In {0x4000, 0} both are
    // asked and the later 0 replaces 0x4000. No functions at all give 0.
    const Case cases[] = {
        {{0, 0x4000, 0x10000}, 0x10000, 3},
        {{0, 0}, 0, 2},
        {{}, 0, 0},
        {{0x4000, 0x8000, 0x10000}, 0x8000, 2},
        {{0x4000, 0}, 0, 2},
        {{0x10000, 0}, 0x10000, 1},
    };
    for (const Case &c : cases) {
        QZYNEditor editor;
        QStringList asked;
        // The index serves as the name in the log. The editor becomes the parent of each function,
        // so nothing has to be deleted here.
        for (size_t i = 0; i < c.answers.size(); ++i)
            editor.addFunction(new Answering(c.answers[i], &asked, QString::number(i)));
        EXPECT_EQ(editor.closeRequest(nullptr, false), c.expected);
        EXPECT_EQ(asked.size(), c.asked);
    }
}

namespace {

// Answers 0 and deletes another function while it is asked.
class Deleting : public QZYNEditorFunction
{
public:
    // A QPointer, so that a second closeRequest would find null and the delete would do nothing.
    QPointer<QZYNEditorFunction> victim;
    int closeRequest(QWidget *, bool) override
    {
        // The victim goes away while the editor is in the middle of its walk, so the walk must not
        // touch a pointer it took earlier without checking it.
        delete victim.data();
        return 0;
    }
};

} // namespace

TEST_F(EditorTest, AFunctionDeletedDuringAWalkIsSkipped)
{
    QZYNEditor editor;
    auto *killer = new Deleting;
    QStringList asked;
    // The victim's 0x10000 would end the walk if it were asked. The result 0x4000 therefore shows
    // both that the victim was skipped and that the walk went on to the function after it.
    auto *victim = new Answering(0x10000, &asked, "victim");
    auto *last = new Answering(0x4000, &asked, "last");
    editor.addFunction(killer);
    editor.addFunction(victim);
    editor.addFunction(last);
    killer->victim = victim;
    EXPECT_EQ(editor.closeRequest(nullptr, false), 0x4000);
    EXPECT_EQ(asked, QStringList{"last"});
    // The destructor also takes the function out of the editor's list; no removeFunction call is
    // needed before a delete.
    EXPECT_EQ(editor.functions(), (QList<QZYNEditorFunction *>{killer, last}));
}

TEST_F(EditorTest, StatusLabelsAreShownOrHiddenAndFollowASignal)
{
    QZYNEditor editor;
    QZYNEditorMainWindow window(&editor);
    PlacingFunction *f = placing("A");
    // Switches off the parts the harness function builds by itself, so that the label made by hand
    // below is the one under test.
    f->withDock = f->withToolBox = f->withMenu = f->withLabel = false;
    editor.addFunction(f);
    QLabel *label = f->makeMainWindowStatusLabel(&window, "hint", nullptr, false, false);
    ASSERT_NE(label, nullptr);
    // Name, editor id 0 and function number 1. The number keeps labels of the same name from
    // different functions apart in one status bar.
    EXPECT_EQ(label->objectName(), "hint.0.1");
    EXPECT_TRUE(label->isHidden());
    // The label was made without a signal, so nothing connects it to the function yet and its text
    // stays empty.
    emit f->statusText("ignored");
    EXPECT_TRUE(label->text().isEmpty());
    // Found again: shown, and now following the signal, once.
    EXPECT_EQ(f->makeMainWindowStatusLabel(&window, "hint", SIGNAL(statusText(const QString &)), true, false), label);
    EXPECT_EQ(f->makeMainWindowStatusLabel(&window, "hint", SIGNAL(statusText(const QString &)), true, false), label);
    EXPECT_FALSE(label->isHidden());
    emit f->statusText("x = 12");
    EXPECT_EQ(label->text(), "x = 12");
    // Found once more without a signal: the old connection is gone.
    f->makeMainWindowStatusLabel(&window, "hint", nullptr, true, false);
    emit f->statusText("y = 3");
    EXPECT_EQ(label->text(), "x = 12");
    // The check follows directly on the removing call with no event loop in between, so the label
    // has to be deleted at once and not by deleteLater().
    QPointer<QLabel> guard = label;
    EXPECT_EQ(f->makeMainWindowStatusLabel(&window, "hint", nullptr, true, true), nullptr);
    EXPECT_TRUE(guard.isNull());
}

// The mask tells which activities are on. The return value is true just when the mask is different
// afterwards, so a caller can leave out updates that would change nothing.
TEST_F(EditorTest, ChangeActivityTellsWhetherTheMaskChanged)
{
    struct Case
    {
        int start;
        bool set;
        int bits;
        bool changed;
        int mask;
    };
    // Removing 0x0F from 0x3F leaves 0x30, and adding it to 0x30 gives 0x3F; both count as a
    // change. Adding 0x40 to 0x40, or removing it from 0x01 where it is not set, leaves the mask
    // alone and gives false.
    const Case cases[] = {
        {0x40, true, 0x40, false, 0x40}, {0x00, true, 0x40, true, 0x40}, {0x41, false, 0x40, true, 0x01},
        {0x01, false, 0x40, false, 0x01}, {0x3F, false, 0x0F, true, 0x30}, {0x30, true, 0x0F, true, 0x3F},
    };
    for (const Case &c : cases) {
        QZYNEditorFunction f;
        EXPECT_EQ(f.activity(), 0);
        // With one argument the whole mask is replaced; with two, just the given bits are added or
        // removed.
        f.changeActivity(c.start);
        EXPECT_EQ(f.changeActivity(c.set, c.bits), c.changed) << c.start << " " << c.bits;
        EXPECT_EQ(f.activity(), c.mask);
    }
    QZYNEditorFunction f;
    EXPECT_FALSE(f.changeActivity(0));
    EXPECT_TRUE(f.changeActivity(0x400));
    EXPECT_FALSE(f.changeActivity(0x400));
}

TEST_F(EditorTest, DefaultsOfTheFunctionBase)
{
    QZYNEditorFunction f;
    struct Case
    {
        const char *caption, *title;
    };
    // The title is the caption without "%1" and without blanks at its ends. Blanks inside stay, so
    // "Undo %1 now" keeps two of them, and other percent signs such as "%2" or a final "%" are
    // plain text.
    const Case cases[] = {
        {"Move %1", "Move"},  {"Undo %1 now", "Undo  now"}, {"%2 and %1", "%2 and"},
        {"  Shift  ", "Shift"}, {"", ""},                   {"100%", "100%"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(f.undoTitle(c.caption), c.title) << c.caption;
        EXPECT_EQ(f.redoTitle(c.caption), c.title) << c.caption;
    }
    EXPECT_EQ(f.undoCaption(), "");
    EXPECT_EQ(f.isExecutable(), -1);
    EXPECT_FALSE(f.isRevertible());
    EXPECT_FALSE(f.canUndo());
    EXPECT_FALSE(f.canRedo());
    EXPECT_EQ(f.closeRequest(nullptr, true), 0);
    EXPECT_EQ(QZYNEditorFunction::idString("&Zoom", 0, 12), "&Zoom.0.12");
    // A name may itself contain "%1". Filling "%1.%2.%3" by one arg() call after another would put
    // the 3 into the name and spoil the result, so the name has to be joined as plain text.
    EXPECT_EQ(QZYNEditorFunction::idString("50%1", 3, 0), "50%1.3.0");
}

// updateFunctionAction looks for the action by name below the parent and makes it if it is
// missing. Calling it again must give the same action with the state asked for now, and must not
// add a second connection.
TEST_F(EditorTest, ActionsAreFoundAgainAndConnectedOnce)
{
    QZYNEditor editor;
    PlacingFunction *f = placing("A");
    editor.addFunction(f);
    QObject parent;
    EXPECT_EQ(f->updateFunctionAction(nullptr, "X", SLOT(toolToggled(bool)), 1), nullptr);
    // With the clean flag set nothing is made: an action that does not exist gives null, and one
    // that does exist is just returned, as the check further down with x shows.
    EXPECT_EQ(f->updateFunctionAction(&parent, "X", nullptr, 0, true), nullptr);
    // As the checks below show, bit 1 makes the action checkable, 2 checks it and 4 disables it. 1
    // | 2 | 4 gives a checked, disabled action; 1 alone gives an unchecked, enabled one.
    QAction *x = f->updateFunctionAction(&parent, "X", SLOT(toolToggled(bool)), 1 | 2 | 4);
    ASSERT_NE(x, nullptr);
    EXPECT_EQ(x->objectName(), "X.0.1");
    EXPECT_TRUE(x->isCheckable());
    EXPECT_TRUE(x->isChecked());
    EXPECT_FALSE(x->isEnabled());
    // Making an action does not count as using it. The count goes up when the last argument is
    // true, as for y below, or when the action is put into a menu, tool bar or tool box.
    EXPECT_EQ(f->actionRefs(x), 0);
    // Found again: state and connection are set again, the connection stays single.
    log.clear();
    EXPECT_EQ(f->updateFunctionAction(&parent, "X", SLOT(toolToggled(bool)), 1), x);
    EXPECT_FALSE(x->isChecked());
    EXPECT_TRUE(x->isEnabled());
    // Going from checked to unchecked runs the slot, and a single entry shows that the second call
    // left just one connection.
    EXPECT_EQ(log, QStringList{"A:toggled(0)"});
    log.clear();
    x->toggle();
    EXPECT_EQ(log, QStringList{"A:toggled(1)"});
    EXPECT_EQ(f->updateFunctionAction(&parent, "X", nullptr, 0, true), x);
    // Not checkable: triggered drives the slot.
    QAction *y = f->updateFunctionAction(&parent, "Y", SLOT(toolToggled(bool)), 0, false, true);
    // The kind of action decides the signal: a checkable one drives the slot by toggled, any other
    // by triggered, which passes false and so logs "A:toggled(0)".
    EXPECT_FALSE(y->isCheckable());
    EXPECT_EQ(f->actionRefs(y), 1);
    log.clear();
    y->trigger();
    EXPECT_EQ(log, QStringList{"A:toggled(0)"});
    EXPECT_TRUE(f->connectAction(y, SIGNAL(hovered()), SLOT(reset()), false));
    EXPECT_FALSE(f->connectAction(nullptr, SIGNAL(hovered()), SLOT(reset()), false));
    EXPECT_FALSE(f->connectAction(y, nullptr, SLOT(reset()), false));
    EXPECT_TRUE(f->connectAction(y, SIGNAL(hovered()), SLOT(reset()), true));
}

// Both editors have id 0 and both functions number 1, so all object names are the same in the two
// windows. A part must therefore be looked up below its own window; a search by name across
// windows could give the wrong one.
TEST_F(EditorTest, TwoEditorWindowsNameTheirToolBoxesAlike)
{
    QZYNEditor e1, e2;
    PlacingFunction *f1 = placing("one");
    PlacingFunction *f2 = placing("two");
    e1.addFunction(f1);
    e2.addFunction(f2);
    QZYNEditorMainWindow w1(&e1), w2(&e2);
    for (auto [w, f] : {std::make_pair(&w1, f1), std::make_pair(&w2, f2)}) {
        QList<QZYNToolBox *> boxes = w->findChildren<QZYNToolBox *>();
        ASSERT_EQ(boxes.size(), 1);
        EXPECT_EQ(boxes[0]->objectName(), "Tools.0.0");
        // The tool box and the dock around it share one object name, so a lookup by name needs the
        // class as well to tell them apart.
        EXPECT_EQ(boxes[0]->parentWidget()->objectName(), "Tools.0.0");
        EXPECT_EQ(boxes[0]->actions(), QList<QAction *>{f->action()});
        ASSERT_NE(menuNamed(*w, "&Tools.0.0"), nullptr);
        EXPECT_EQ(menuNamed(*w, "&Tools.0.0")->actions(), QList<QAction *>{f->action()});
        // Parts that belong to one function carry its number, here 1. Parts that several functions
        // share, such as the tool box and the menu, carry 0, so that every function arrives at the
        // same name.
        EXPECT_NE(w->findChild<QLabel *>("harness.0.1"), nullptr);
        EXPECT_EQ(f->dock(w)->objectName(), "Harness Dock.0.1");
    }
}

TEST_F(EditorTest, RemovingTheLastUserDeletesEmptiedMenusToolBoxesAndDocks)
{
    // addRef decides whether the function counts a use of its own action. With it the count is 3
    // (function, tool box, menu) and falls to 1 on removal, so the action lives on. Without it the
    // count goes from 2 to 0 and the action is deleted.
    for (bool addRef : {true, false}) {
        QZYNEditor editor;
        QZYNEditorMainWindow window(&editor);
        PlacingFunction *f = placing("A", addRef);
        f->menuPath = QStringList{"&Tools", "More"};
        QPointer<QAction> action = f->action();
        editor.addFunction(f);
        // Built: the tool box with its dock, the two-level menu, the own dock, the label.
        QZYNToolBox *box = window.findChild<QZYNToolBox *>("Tools.0.0");
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->actions(), QList<QAction *>{action.data()});
        QMenu *more = menuNamed(window, "More.0.0");
        ASSERT_NE(more, nullptr);
        EXPECT_EQ(more->actions(), QList<QAction *>{action.data()});
        EXPECT_EQ(more->parent(), menuNamed(window, "&Tools.0.0"));
        QMenu *docks = menuNamed(window, "Dock Widgets.0.0");
        ASSERT_NE(docks, nullptr);
        EXPECT_EQ(docks->parent(), menuNamed(window, "&View.0.0"));
        // The tool box is built before the function's own dock, and their toggle actions are
        // entered in that order.
        ASSERT_EQ(docks->actions().size(), 2);
        EXPECT_EQ(docks->actions()[0], qobject_cast<QDockWidget *>(box->parentWidget())->toggleViewAction());
        EXPECT_EQ(docks->actions()[1], f->dock(&window)->toggleViewAction());
        EXPECT_EQ(f->actionRefs(action), addRef ? 3 : 2);
        QLabel *label = window.statusBar()->findChild<QLabel *>("harness.0.1");
        ASSERT_NE(label, nullptr);
        emit f->statusText("hello");
        EXPECT_EQ(label->text(), "hello");
        EXPECT_FALSE(label->isHidden());

        // The emptied parts have to go from the inside out: "More" loses its action and is
        // deleted, which empties "&Tools", and the toggle actions do the same for "Dock Widgets"
        // and "&View".
        editor.removeFunction(f);
        EXPECT_EQ(window.findChild<QZYNToolBox *>(), nullptr) << addRef;
        EXPECT_EQ(window.findChild<QDockWidget *>(), nullptr) << addRef;
        EXPECT_EQ(window.findChild<QMenu *>(), nullptr) << addRef;
        EXPECT_EQ(window.statusBar()->findChild<QLabel *>("harness.0.1"), nullptr);
        EXPECT_TRUE(menuBarTitles(window).isEmpty());
        EXPECT_EQ(action.isNull(), !addRef);
        if (addRef) {
            EXPECT_EQ(f->actionRefs(action), 1);
            // Shown again, the surviving action is reused.
            editor.addFunction(f);
            EXPECT_EQ(window.findChild<QZYNToolBox *>("Tools.0.0")->actions(), QList<QAction *>{action.data()});
            EXPECT_EQ(menuNamed(window, "More.0.0")->actions(), QList<QAction *>{action.data()});
            EXPECT_NE(f->dock(&window), nullptr);
        }
        // After the removal in the case without addRef the function has no parent, so the test
        // deletes it. In the other case it is registered again, and deleting it also takes it out
        // of the editor.
        delete f;
    }
}

// A dock can outlive its tool box. The next update must then fill the existing dock again, and
// neither give up because the box is missing nor make a second dock beside the first.
TEST_F(EditorTest, AToolBoxDockWithoutItsBoxGetsANewOne)
{
    QZYNEditor editor;
    QZYNEditorMainWindow window(&editor);
    PlacingFunction *f = placing("A");
    f->withDock = f->withMenu = f->withLabel = false;
    editor.addFunction(f);
    QZYNToolBox *box = window.findChild<QZYNToolBox *>("Tools.0.0");
    ASSERT_NE(box, nullptr);
    QDockWidget *dock = qobject_cast<QDockWidget *>(box->parentWidget());
    delete box;
    ASSERT_EQ(dock->widget(), nullptr);
    // Makes the editor take its windows through the functions' updates again, which is when the
    // missing tool box is noticed.
    f->announceChange();
    box = window.findChild<QZYNToolBox *>("Tools.0.0");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->parentWidget(), dock);
    EXPECT_EQ(dock->widget(), box);
    EXPECT_EQ(box->actions(), QList<QAction *>{f->action()});
}

// Same removal as above, but for widgets that have been on screen: opened menus and a hovered
// button must not keep an emptied menu or tool bar alive.
TEST_F(EditorTest, MenusAndToolBarsThatWereShownAreStillDeletedWhenEmptied)
{
    QZYNEditor editor;
    QZYNEditorMainWindow window(&editor);
    PlacingFunction *f = placing("A");
    f->withDock = f->withToolBox = f->withLabel = false;
    f->menuPath = QStringList{"&Tools", "More"};
    editor.addFunction(f);
    // The test places this bar itself, so removing the function would not take the action out of
    // it. That is why the entry is removed by hand before removeFunction.
    QToolBar *bar = f->updateMainWindowToolBar(&window, "Edit Tools", false);
    f->makeToolBarFunctionAction(bar, f->action(), false);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The user opens the menus and hovers the tool bar's button.
    QMenu *tools = menuNamed(window, "&Tools.0.0");
    QMenu *more = menuNamed(window, "More.0.0");
    tools->popup(window.mapToGlobal(QPoint(10, 10)));
    // Runs the event loop for a moment, so that showing, hovering and hiding are really handled
    // and not just queued.
    QTest::qWait(20);
    more->popup(window.mapToGlobal(QPoint(60, 30)));
    QTest::qWait(20);
    more->hide();
    tools->hide();
    QTest::mouseMove(bar, bar->rect().center());
    QTest::qWait(20);
    QPointer<QToolBar> guard = bar;
    // Taking out the last action deletes the bar in the same call, so bar must not be used after
    // this line; guard is what tells that it is gone.
    f->makeToolBarFunctionAction(bar, f->action(), true);
    EXPECT_TRUE(guard.isNull());
    editor.removeFunction(f);
    EXPECT_EQ(window.findChild<QMenu *>("&Tools.0.0"), nullptr);
    EXPECT_EQ(window.findChild<QMenu *>("More.0.0"), nullptr);
    EXPECT_EQ(window.findChild<QToolBar *>(), nullptr);
    delete f;
}

// A shared part goes with its last entry and not with the function that happened to make it first.
// a builds the menu and the tool box, yet both outlive its removal because b still has entries
// there.
TEST_F(EditorTest, SharedMenusStayWhileAnotherFunctionHoldsThem)
{
    QZYNEditor editor;
    QZYNEditorMainWindow window(&editor);
    // Registered first, so its three menus stand in the bar before the "&Tools" menu that the
    // placing functions add.
    editor.addFunction(new QZYNFuncMenuSetup);
    PlacingFunction *a = placing("A");
    PlacingFunction *b = placing("B");
    editor.addFunction(a);
    editor.addFunction(b);
    EXPECT_EQ(menuBarTitles(window), (QStringList{"&File", "&Edit", "&View", "&Tools"}));
    QMenu *tools = menuNamed(window, "&Tools.0.0");
    EXPECT_EQ(tools->actions(), (QList<QAction *>{a->action(), b->action()}));
    QZYNToolBox *box = window.findChild<QZYNToolBox *>("Tools.0.0");
    EXPECT_EQ(box->actions(), (QList<QAction *>{a->action(), b->action()}));
    // The tool box and the second dock are tabbed with the first.
    QDockWidget *boxDock = qobject_cast<QDockWidget *>(box->parentWidget());
    // There are three docks in the tab group, the tool box's and one per function;
    // tabifiedDockWidgets leaves out the dock it is asked about, which gives 2.
    EXPECT_EQ(window.tabifiedDockWidgets(boxDock).size(), 2);

    editor.removeFunction(a);
    // Compares with the pointer taken before the removal: the menu has to be the same object, not
    // one deleted and built again.
    EXPECT_EQ(menuNamed(window, "&Tools.0.0"), tools);
    EXPECT_EQ(tools->actions(), QList<QAction *>{b->action()});
    EXPECT_EQ(window.findChild<QZYNToolBox *>("Tools.0.0"), box);
    EXPECT_EQ(a->dock(&window), nullptr);
    EXPECT_NE(b->dock(&window), nullptr);
    editor.removeFunction(b);
    EXPECT_EQ(menuNamed(window, "&Tools.0.0"), nullptr);
    // "&View" lost its last entry with the dock menu; the empty "&File" and
    // "&Edit" of the menu set-up stay (its removal only finds).
    EXPECT_EQ(menuBarTitles(window), (QStringList{"&File", "&Edit"}));
    delete a;
    delete b;
}

TEST_F(EditorTest, DocksGoToTheRightAreaAndTabifyThere)
{
    QZYNEditor editor;
    QZYNEditorMainWindow window(&editor);
    auto *left = new QDockWidget("left", &window);
    // A dock in the left area that no function made. It must not be drawn into the tab group that
    // the functions' docks form on the right.
    window.addDockWidget(Qt::LeftDockWidgetArea, left);
    PlacingFunction *a = placing("A");
    // Without the tool box dock, a's dock is the first one on the right, so it has nothing to be
    // tabbed with until b comes.
    a->withToolBox = false;
    PlacingFunction *b = placing("B");
    b->withToolBox = false;
    editor.addFunction(a);
    PlacingFunction::Dock *da = a->dock(&window);
    ASSERT_NE(da, nullptr);
    EXPECT_EQ(window.dockWidgetArea(da), Qt::RightDockWidgetArea);
    EXPECT_TRUE(window.tabifiedDockWidgets(da).isEmpty());
    EXPECT_TRUE(window.tabifiedDockWidgets(left).isEmpty());
    EXPECT_EQ(da->allowedAreas(), Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    EXPECT_FALSE(da->isAreaAllowed(Qt::TopDockWidgetArea));
    EXPECT_FALSE(da->isAreaAllowed(Qt::BottomDockWidgetArea));
    EXPECT_EQ(da->windowTitle(), "Harness Dock");
    ASSERT_NE(da->content(), nullptr);
    EXPECT_EQ(da->content()->text(), "A");
    // In the dock, inside its scroll area (a tall page scrolls).
    EXPECT_TRUE(da->isAncestorOf(da->content()));
    // content() is the widget the function works with, while widget() is the scroll area around
    // it. Code that wants the page has to ask for content().
    EXPECT_NE(qobject_cast<QScrollArea *>(da->widget()), nullptr);
    editor.addFunction(b);
    PlacingFunction::Dock *db = b->dock(&window);
    EXPECT_EQ(window.dockWidgetArea(db), Qt::RightDockWidgetArea);
    EXPECT_EQ(window.tabifiedDockWidgets(da), QList<QDockWidget *>{db});
    // The function's dock is found again, not made twice.
    EXPECT_EQ(a->makeDockWidget<PlacingFunction::Dock>(&window, "Harness Dock", false), da);
    EXPECT_EQ(window.findChildren<QZYNDockWidgetBase *>().size(), 2);
    EXPECT_EQ(a->makeDockWidget<PlacingFunction::Dock>(nullptr, "Harness Dock", false), nullptr);
}

// A dock class may bring its own contents: here widget() is the label itself, with no scroll area
// added. The class is part of the search, so a found dock can be used through the type asked for.
TEST_F(EditorTest, DockClassesOfTheirOwnAreFoundByTheirClass)
{
    QZYNEditor editor;
    QZYNEditorMainWindow window(&editor);
    PlacingFunction *f = placing("A");
    f->withDock = f->withToolBox = f->withMenu = f->withLabel = false;
    editor.addFunction(f);
    auto *own = f->makeDockWidget<velmotest::OwnDock>(&window, "Own", false);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->objectName(), "Own.0.1");
    EXPECT_EQ(own->widget(), own->label);
    EXPECT_EQ(own->label->text(), "Own");
    EXPECT_EQ(f->makeDockWidget<velmotest::OwnDock>(&window, "Own", false), own);
    // A dock of another class under the same name is not taken for the
    // asked one (a call through it would use the wrong type), nor doubled.
    EXPECT_EQ(f->makeDockWidget<QZYNDockWidget<QLineEdit>>(&window, "Own", false), nullptr);
    // Removal under the wrong class leaves the dock alone too, which is why one dock is still
    // counted below. Asking with the right class deletes it.
    EXPECT_EQ(f->makeDockWidget<QZYNDockWidget<QLineEdit>>(&window, "Own", true), nullptr);
    EXPECT_EQ(window.findChildren<QDockWidget *>().size(), 1);
    EXPECT_EQ(f->makeDockWidget<velmotest::OwnDock>(&window, "Own", true), nullptr);
    EXPECT_TRUE(window.findChildren<QDockWidget *>().isEmpty());
    // The dock's toggle action was the last entry of "Dock Widgets", so that menu and "&View"
    // above it are deleted along with the dock.
    EXPECT_EQ(window.findChild<QMenu *>(), nullptr);
}

TEST_F(EditorTest, ToolBarsLineEditsAndTheirToggleActions)
{
    QZYNEditor editor;
    QZYNEditorMainWindow window(&editor);
    PlacingFunction *f = placing("A");
    f->withDock = f->withToolBox = f->withLabel = f->withMenu = false;
    editor.addFunction(f);
    QToolBar *bar = f->updateMainWindowToolBar(&window, "Edit Tools", false);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->objectName(), "Edit Tools.0.0");
    EXPECT_GE(QZYNEditorFunction::numberOfInitialToolBarChildren, 0);
    EXPECT_TRUE(QZYNEditorFunction::isToolBarEmpty(bar));
    // Null gives false, so a true answer also says that there is a bar to delete.
    EXPECT_FALSE(QZYNEditorFunction::isToolBarEmpty(nullptr));
    EXPECT_EQ(f->updateMainWindowToolBar(&window, "Edit Tools", false), bar);
    QMenu *bars = menuNamed(window, "Tool Bars.0.0");
    ASSERT_NE(bars, nullptr);
    EXPECT_EQ(bars->actions(), QList<QAction *>{bar->toggleViewAction()});

    // Placed twice on purpose: the bar keeps one entry and the count rises once, to 2 (function
    // and bar). Counting each call would leave the action in use after its removal.
    f->makeToolBarFunctionAction(bar, f->action(), false);
    f->makeToolBarFunctionAction(bar, f->action(), false);
    EXPECT_EQ(bar->actions(), QList<QAction *>{f->action()});
    EXPECT_EQ(f->actionRefs(f->action()), 2);
    QLineEdit *edit = f->makeToolBarFunctionEdit(bar, "size", false);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->objectName(), "size.0.1");
    EXPECT_EQ(f->makeToolBarFunctionEdit(bar, "size", false), edit);
    // A line edit in a tool bar is wrapped in an action of its own, so the bar now lists two: the
    // function's action and the one that holds the edit.
    EXPECT_EQ(bar->actions().size(), 2);
    // Not empty: a removal request keeps the bar.
    EXPECT_EQ(f->makeMainWindowToolBar(&window, "Edit Tools", true), bar);
    // The action goes but the bar stays, because the line edit is still in it.
    f->makeToolBarFunctionAction(bar, f->action(), true);
    EXPECT_NE(window.findChild<QToolBar *>("Edit Tools.0.0"), nullptr);
    QPointer<QLineEdit> guard = edit;
    // Unlike taking out the last action, taking out the last line edit does not delete the emptied
    // bar. It is still there for the checks below and goes with the makeMainWindowToolBar call
    // that asks for its removal.
    EXPECT_EQ(f->makeToolBarFunctionEdit(bar, "size", true), nullptr);
    EXPECT_TRUE(guard.isNull());
    EXPECT_TRUE(bar->actions().isEmpty());
    EXPECT_TRUE(QZYNEditorFunction::isToolBarEmpty(bar));
    EXPECT_EQ(f->makeMainWindowToolBar(&window, "Edit Tools", true), nullptr);
    EXPECT_EQ(window.findChild<QToolBar *>(), nullptr);
    EXPECT_EQ(window.findChild<QMenu *>(), nullptr);
    EXPECT_EQ(f->makeToolBarFunctionEdit(nullptr, "size", false), nullptr);
}

// updateMainWindowEntries finds or makes the menu and the tool bar, places the actions in both and
// returns the bar. With the last argument true it takes them out again and returns null once the
// bar is gone.
TEST_F(EditorTest, MenuAndToolBarEntriesInOneCall)
{
    QZYNEditor editor;
    QZYNEditorMainWindow window(&editor);
    PlacingFunction *f = placing("A");
    f->withDock = f->withToolBox = f->withLabel = f->withMenu = false;
    editor.addFunction(f);
    QAction *a = f->action();
    // The last argument counts a use by the function itself. Without it the action would be
    // deleted as soon as its last menu entry is taken out.
    QAction *b = f->updateFunctionAction(f, "Other", nullptr, 0, false, true);
    EXPECT_EQ(f->updateMainWindowEntries(nullptr, {"&Edit"}, "Edit", {a}, false), nullptr);
    // Menu and tool bar lists of their own, in their order; null passed over.
    for (int twice = 0; twice < 2; ++twice) {
        // Run a second time with the same lists: nothing may be entered twice, and the order b, a
        // of the menu must not change.
        QToolBar *bar = f->updateMainWindowEntries(&window, {"&Edit"}, {b, nullptr, a}, "Edit", {a}, false);
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar, f->findMainWindowToolBar(&window, "Edit"));
        EXPECT_EQ(bar->actions(), QList<QAction *>{a});
        QMenu *menu = f->findMainWindowMenu(&window, {"&Edit"});
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->actions(), (QList<QAction *>{b, a})) << "no entry twice";
    }
    // One use each by the function, the menu and the tool bar; the second round added none.
    EXPECT_EQ(f->actionRefs(a), 3);
    // Taken out: the emptied menu and tool bar go, the actions stay the function's.
    EXPECT_EQ(f->updateMainWindowEntries(&window, {"&Edit"}, {b, a}, "Edit", {a}, true), nullptr);
    EXPECT_EQ(window.findChild<QToolBar *>(), nullptr);
    EXPECT_EQ(f->findMainWindowMenu(&window, {"&Edit"}), nullptr);
    EXPECT_EQ(f->actionRefs(a), 1);
    // One list for both; a bar that keeps another entry is returned on removal.
    QToolBar *bar = f->updateMainWindowEntries(&window, {"&View", "Sub"}, "View", {a, b}, false);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->actions(), (QList<QAction *>{a, b}));
    EXPECT_EQ(f->findMainWindowMenu(&window, {"&View", "Sub"})->actions(), (QList<QAction *>{a, b}));
    // Just a is taken out. b still stands in the bar, so the same bar comes back and a caller can
    // go on using it.
    EXPECT_EQ(f->updateMainWindowEntries(&window, {"&View", "Sub"}, "View", {a}, true), bar);
    EXPECT_EQ(bar->actions(), QList<QAction *>{b});
}

namespace {

// Puts one label into a dock named "Options" that every function of this class shares.
class SharedDockFunction : public QZYNEditorFunction
{
public:
    void updateMainWindow(QMainWindow *window, bool bclean) override
    {
        // The order matters on removal: the dock is looked up, this function's widget is taken out
        // of it, and then the dock is cleared. A dock is deleted just when it is empty, so
        // clearing it before the widget is out would leave it standing.
        QDockWidget *dock = updateMainWindowSharedDock(window, "Options", bclean);
        widget = makeSharedDockWidget<QLabel>(dock, "options", bclean);
        if (bclean)
            clearMainWindowSharedDock(dock);
    }
    QLabel *widget = nullptr;
};

} // namespace

TEST_F(EditorTest, SharedDocksHoldOneWidgetPerFunction)
{
    QZYNEditor editor;
    QZYNEditorMainWindow window(&editor);
    auto *a = new SharedDockFunction;
    auto *b = new SharedDockFunction;
    editor.addFunction(a);
    editor.addFunction(b);
    QList<QDockWidget *> docks = window.findChildren<QDockWidget *>();
    ASSERT_EQ(docks.size(), 1);
    // The dock has number 0 because it is shared, while the labels in it carry 1 and 2, the
    // numbers of their functions. This lets each function find its own label again.
    EXPECT_EQ(docks[0]->objectName(), "Options.0.0");
    auto *shared = qobject_cast<QZYNDockWidgetBase *>(docks[0]);
    ASSERT_NE(shared, nullptr);
    QWidget *content = shared->contentWidget();
    ASSERT_NE(content->layout(), nullptr);
    EXPECT_EQ(content->layout()->count(), 2);
    EXPECT_EQ(a->widget->objectName(), "options.0.1");
    EXPECT_EQ(b->widget->objectName(), "options.0.2");
    EXPECT_EQ(content->layout()->itemAt(0)->widget(), a->widget);
    EXPECT_EQ(content->layout()->itemAt(1)->widget(), b->widget);
    // Keeps the widgets together at the top; otherwise the layout would spread them over the
    // height of the dock.
    EXPECT_EQ(content->layout()->alignment(), Qt::AlignTop);
    editor.removeFunction(a);
    EXPECT_EQ(window.findChildren<QDockWidget *>().size(), 1);
    EXPECT_EQ(content->layout()->count(), 1);
    editor.removeFunction(b);
    EXPECT_TRUE(window.findChildren<QDockWidget *>().isEmpty());
    EXPECT_EQ(window.findChild<QMenu *>(), nullptr);
    delete a;
    delete b;
}

// The group belongs to the editor, so actions of different functions can exclude each other. It is
// made on first use and found again by its plain name, without numbers.
TEST_F(EditorTest, ExclusiveGroupsOfTheEditor)
{
    QZYNEditor editor;
    PlacingFunction *a = placing("A");
    PlacingFunction *b = placing("B");
    editor.addFunction(a);
    editor.addFunction(b);
    a->groupFunctionAction(a->action(), "Transformation Actions", false);
    b->groupFunctionAction(b->action(), "Transformation Actions", false);
    // Entering the action a second time has no effect, as the list of the group shows below.
    b->groupFunctionAction(b->action(), "Transformation Actions", false);
    auto *group = editor.findChild<QZYNActionGroup *>("Transformation Actions");
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->actions(), (QList<QAction *>{a->action(), b->action()}));
    EXPECT_TRUE(group->isExclusive());
    a->action()->setChecked(true);
    b->action()->setChecked(true);
    EXPECT_FALSE(a->action()->isChecked());
    // No default yet: unchecking leaves nothing checked.
    b->action()->setChecked(false);
    EXPECT_EQ(group->checkedAction(), nullptr);
    // From here on, unchecking the checked action makes the group fall back to a: b is checked,
    // then unchecked, and a ends up checked without being touched.
    ASSERT_TRUE(QZYNActionGroup::makeDefaultAction(a->action(), false));
    b->action()->setChecked(true);
    b->action()->setChecked(false);
    EXPECT_TRUE(a->action()->isChecked());

    // toggleGroupAction does the same by hand.
    b->action()->setChecked(true);
    // The group learns of a change through the action's signals. With them blocked, a is checked
    // behind its back and both actions are on at once, a state that the next call has to settle in
    // favour of b.
    a->action()->blockSignals(true);
    a->action()->setChecked(true);
    a->action()->blockSignals(false);
    editor.toggleGroupActionFunction(b->action());
    EXPECT_TRUE(b->action()->isChecked());
    EXPECT_FALSE(a->action()->isChecked());
    editor.toggleGroupActionFunction(nullptr);
    // Null and an action that is in no group are both passed over.
    QAction loose(nullptr);
    editor.toggleGroupActionFunction(&loose);

    // Taken out: the function becomes the action's parent again.
    b->groupFunctionAction(b->action(), "Transformation Actions", true);
    EXPECT_EQ(group->actions(), QList<QAction *>{a->action()});
    EXPECT_EQ(b->action()->parent(), b);
    EXPECT_EQ(b->action()->actionGroup(), nullptr);
    // Without an editor or a group name nothing happens.
    QZYNEditorFunction loner;
    // loner is in no editor, and the call after it has an empty group name. Neither may make a
    // group, so the count stays at the one made above.
    loner.groupFunctionAction(&loose, "G", false);
    a->groupFunctionAction(a->action(), "", false);
    EXPECT_EQ(editor.findChildren<QZYNActionGroup *>().size(), 1);
}

TEST_F(EditorTest, DumpFunctionsListsNumbersClassesAndActions)
{
    QZYNEditor editor;
    editor.addFunction(new QZYNFuncMenuSetup);
    PlacingFunction *f = placing("A");
    editor.addFunction(f);
    f->updateFunctionAction(f, "Second", nullptr, 0);
    const std::string out = velmotest::captureOut([&] { editor.dumpFunctions(); });
    // The number after "#" is the position in the list, and the id is the registration number.
    // "Harness Tool.0.0" was made before registration and keeps 0, while "Second.0.2" was made
    // afterwards and carries the function's 2. A function without actions ends right after
    // "actions=".
    EXPECT_EQ(out, "Functions managed by editor with id=0:\n"
                   "#  0 : id=\"1\", class=\"QZYNFuncMenuSetup\", actions=\n"
                   "#  1 : id=\"2\", class=\"velmotest::PlacingFunction\", actions=\"Harness Tool.0.0\" "
                   "\"Second.0.2\" \n");
}

TEST_F(EditorTest, ReplacingTheEditorOfAWindow)
{
    QZYNEditor e1, e2;
    PlacingFunction *a = placing("A");
    PlacingFunction *b = placing("B");
    // A menu of its own, so that the entries of the two editors can be told apart in the same
    // window.
    b->menuPath = QStringList{"&Other"};
    e1.addFunction(a);
    e2.addFunction(b);
    QZYNEditorMainWindow window(nullptr);
    EXPECT_EQ(window.editor(), nullptr);
    EXPECT_EQ(window.findChild<QMenu *>(), nullptr);
    window.setEditor(&e1);
    EXPECT_NE(menuNamed(window, "&Tools.0.0"), nullptr);
    // The parts of the old editor have to leave the window before it belongs to the new one;
    // nobody would take them out later.
    window.setEditor(&e2);
    EXPECT_EQ(menuNamed(window, "&Tools.0.0"), nullptr);
    EXPECT_NE(menuNamed(window, "&Other.0.0"), nullptr);
    // The old editor no longer reaches the window.
    log.clear();
    PlacingFunction *c = placing("C");
    e1.addFunction(c);
    EXPECT_FALSE(log.contains("C:updateMainWindow(0)"));
    EXPECT_EQ(menuNamed(window, "&Tools.0.0"), nullptr);
    PlacingFunction *d = placing("D");
    e2.addFunction(d);
    EXPECT_TRUE(log.contains("D:updateMainWindow(0)"));
    EXPECT_EQ(window.wname(), "Main Window");
    EXPECT_EQ(window.settingsKey(), "/mainwindow");
}

// 0, 0x4000 and 0x8000 let the window close, 0x10000 and 0x400000 keep it open. Geometry and state
// are stored just when it really closes, so a refused close leaves the settings alone.
TEST_F(EditorTest, CloseAnswersOfTheWindowAndItsSettings)
{
    struct Case
    {
        int answer;
        bool closes;
    };
    const Case cases[] = {{0, true}, {0x4000, true}, {0x8000, true}, {0x10000, false}, {0x400000, false}};
    for (const Case &c : cases) {
        // Each case starts with empty settings, or the keys written by an earlier case would be
        // taken for this one's.
        uSet.clear();
        QZYNEditor editor;
        PlacingFunction *f = placing("A");
        f->answer = c.answer;
        editor.addFunction(f);
        QZYNEditorMainWindow window(&editor);
        window.resize(420, 300);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        log.clear();
        EXPECT_EQ(window.close(), c.closes) << c.answer;
        EXPECT_EQ(log, QStringList{"A:closeRequest(0)"});
        EXPECT_EQ(uSet.contains("/mainwindow/geometry"), c.closes);
        EXPECT_EQ(uSet.contains("/mainwindow/state"), c.closes);
        // A refusal is not kept: lastCloseAnswer() is then 0, the same as after a plain close, so
        // it cannot be used to tell whether the window closed.
        EXPECT_EQ(window.lastCloseAnswer(), c.closes ? c.answer : 0);
    }
}

TEST_F(EditorTest, AStoredAnswerIsNotAskedAgain)
{
    QZYNEditor editor;
    PlacingFunction *f = placing("A");
    editor.addFunction(f);
    QZYNEditorMainWindow window(&editor);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The owner asked first (close all): 0x8000 closes without a second question.
    f->answer = 0x8000;
    // The question asked ahead leaves its answer in the window for the next close().
    EXPECT_EQ(window.closeRequest(true), 0x8000);
    log.clear();
    // This answer would keep the window open if the function were asked again. That close()
    // succeeds, with an empty log, shows that the stored 0x8000 was used.
    f->answer = 0x10000;
    EXPECT_TRUE(window.close());
    EXPECT_TRUE(log.isEmpty());

    // A stored refusal keeps the window open once; the next close asks again.
    window.show();
    f->answer = 0x10000;
    EXPECT_EQ(window.closeRequest(true), 0x10000);
    f->answer = 0;
    log.clear();
    // The function would now agree, yet the stored 0x10000 still counts for this one close. It is
    // used up by it, so the next close() asks again and succeeds.
    EXPECT_FALSE(window.close());
    EXPECT_TRUE(log.isEmpty());
    EXPECT_EQ(window.lastCloseAnswer(), 0);
    EXPECT_TRUE(window.close());
    EXPECT_EQ(log, QStringList{"A:closeRequest(0)"});
}

TEST_F(EditorTest, AWindowMadeAgainTakesItsStoredGeometryAndLayout)
{
    QZYNEditor editor;
    PlacingFunction *f = placing("A");
    editor.addFunction(f);
    QByteArray state;
    QSize given;
    {
        QZYNEditorMainWindow window(&editor);
        // The size is compared exactly further down, so it has to be one the window can really
        // take.
        given = velmotest::fittingSize(window, 500, 360);
        window.setGeometry(QRect(QPoint(40, 50), given));
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // Floating is not how the dock starts, so the second window can show that the stored
        // layout was applied and not just the default one.
        f->dock(&window)->setFloating(true);
        // The argument is the version number of the layout. Qt refuses to restore a state saved
        // with another version, and the comparison with the stored bytes below works because the
        // window saves with 1 as well.
        state = window.saveState(1);
        EXPECT_TRUE(window.close());
    }
    QZYNEditorMainWindow again(&editor);
    // A new window starts with the default layout; the stored one is applied by readSettings(),
    // which needs the functions' docks to exist already.
    EXPECT_TRUE(f->dock(&again) && !f->dock(&again)->isFloating());
    again.readSettings();
    EXPECT_EQ(again.size(), given);
    EXPECT_TRUE(f->dock(&again)->isFloating());
    EXPECT_EQ(again.saveState(1), state);
    EXPECT_EQ(uSet.value("/mainwindow/state").toByteArray(), state);
}

// The window without an editor: nobody can object to closing, so the answer is 0, and an update
// with a null function is passed over.
TEST_F(EditorTest, TheWindowBase)
{
    QZYNEditorMainWindow window(nullptr);
    EXPECT_EQ(window.iconSize(), QSize(32, 32));
    EXPECT_TRUE(window.dockOptions() & QMainWindow::AllowTabbedDocks);
    EXPECT_TRUE(window.dockOptions() & QMainWindow::ForceTabbedDocks);
    EXPECT_EQ(window.closeRequest(false), 0);
    window.updateFunctionWidgets(nullptr, false);
    // Reading settings that are missing leaves the window as it is.
    window.resize(333, 222);
    window.readSettings();
    EXPECT_EQ(window.size(), QSize(333, 222));
}

// Functions often pass on what an earlier call returned, and that may be null when nothing was
// found or made. Each step therefore has to accept null and leave the window as it is.
TEST_F(EditorTest, NullArgumentsDoNothing)
{
    QZYNEditorFunction f;
    QMainWindow window;
    QAction action(nullptr);
    f.makeWidgetAction(nullptr, &action, false);
    f.makeMenuFunctionAction(nullptr, &action, false);
    // The action lives on the stack and was never counted. With the clean flag set these two calls
    // have to return because of the null container before they reach the action, since dropping it
    // would delete it.
    f.makeToolBarFunctionAction(nullptr, &action, true);
    f.makeToolBoxFunctionAction(nullptr, &action, true);
    f.makeMainWindowToggleViewAction(&window, QStringList{"&View"}, nullptr, false);
    f.makeMainWindowToggleViewAction(&window, QStringList(), &action, false);
    EXPECT_EQ(f.findMainWindowMenu(&window, QStringList{"&View"}), nullptr);
    // Searching must not make a menu bar, which QMainWindow::menuBar() would do.
    EXPECT_EQ(window.menuWidget(), nullptr);
    EXPECT_EQ(f.findMainWindowMenu(nullptr, QStringList{"&View"}), nullptr);
    EXPECT_EQ(f.makeMainWindowMenu(&window, QStringList(), false), nullptr);
    EXPECT_EQ(f.updateMainWindowMenu(&window, QStringList{"&View"}, true), nullptr);
    EXPECT_EQ(f.updateMainWindowToolBox(nullptr, "Tools", false), nullptr);
    EXPECT_EQ(f.updateMainWindowSharedDock(nullptr, "Tools", false), nullptr);
    EXPECT_EQ(f.makeSharedDockWidget<QLabel>(nullptr, "x", false), nullptr);
    EXPECT_EQ(f.clearMainWindowMenu(nullptr), nullptr);
    EXPECT_EQ(f.clearMainWindowToolBar(nullptr), nullptr);
    EXPECT_EQ(f.clearMainWindowToolBox(nullptr), nullptr);
    EXPECT_EQ(f.clearMainWindowSharedDock(nullptr), nullptr);
    // As for tool bars, null does not count as empty.
    EXPECT_FALSE(QZYNEditorFunction::isMenuEmpty(nullptr));
    EXPECT_EQ(f.clearFunctionAction(nullptr), nullptr);
    // An action never counted is deleted by clearFunctionAction.
    QPointer<QAction> loose = new QAction(&window);
    // With no use counted, nothing holds the action and it is deleted at once. A function that
    // wants to keep an action has to count a use of its own.
    EXPECT_EQ(f.clearFunctionAction(loose), nullptr);
    EXPECT_TRUE(loose.isNull());
    EXPECT_TRUE(window.findChildren<QMenu *>().isEmpty());
}

// Undo and redo are two separate stacks whose entries are kept by key.
TEST_F(EditorTest, TheEditorHoldsTwoEmptyUndoStacks)
{
    QZYNEditor editor;
    EXPECT_TRUE(editor.undoStack().keys().isEmpty());
    EXPECT_TRUE(editor.redoStack().keys().isEmpty());
    EXPECT_NE(&editor.undoStack(), &editor.redoStack());
    // push() gives a reference to the new entry, which is filled in place. The entry counts under
    // key 7 of the undo stack and leaves the redo stack empty.
    editor.undoStack().push(7).text = "Move";
    EXPECT_EQ(editor.undoStack().count(7), 1);
    EXPECT_EQ(editor.redoStack().count(7), 0);
}

} // namespace test_editor
} // namespace
