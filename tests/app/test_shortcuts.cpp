// The shortcut table: defaults, text forms, storage and the process-wide
// holder uShortcuts.
#include <gtest/gtest.h>

#include <QAction>
#include <QSettings>
#include <QSignalSpy>

#include "qttesthelpers.h"
#include "qzynshortcuts.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_shortcuts {

namespace {

// Qt may list several bindings for a standard key, and the table takes the first. A platform can
// also have none, and first() must not be called on an empty list, so that case gives an empty
// sequence which callers test with isEmpty().
QKeySequence platformBinding(QKeySequence::StandardKey k)
{
    const QList<QKeySequence> b = QKeySequence::keyBindings(k);
    return b.isEmpty() ? QKeySequence() : b.first();
}

// The texts are parsed as PortableText, so "Ctrl+R" means the same sequence on each platform and
// in each language.
QList<QKeySequence> seqs(std::initializer_list<const char *> texts)
{
    QList<QKeySequence> l;
    for (const char *t : texts)
        l.append(QKeySequence(QString::fromLatin1(t), QKeySequence::PortableText));
    return l;
}

} // namespace

class ShortcutsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The order matters: updateSettings() reads the store, so the store has to be isolated
        // first. uShortcuts lives as long as the process and would otherwise carry one test's
        // table into the next.
        velmotest::isolateSettings();
        uShortcuts.updateSettings(); // back to the defaults of the empty store
    }
};

TEST_F(ShortcutsTest, DefaultTable)
{
    const QZYNShortcutSettings s;
    EXPECT_TRUE(s.entry(0).isEmpty());
    EXPECT_EQ(s.entry(1), seqs({"Ctrl+Alt+Z"}));
    EXPECT_EQ(s.entry(4), seqs({"Backspace", "Del"}));
    EXPECT_EQ(s.entry(17), seqs({"F5", "Ctrl+R"}));
    // Built from key codes because a comma in a sequence's text also separates its key strokes.
    EXPECT_EQ(s.entry(21), QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Comma)});
    EXPECT_EQ(s.entry(45), QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Space)});
    EXPECT_EQ(s.entry(46), seqs({"=", "Enter"}));
    EXPECT_EQ(s.entry(73), QList<QKeySequence>{QKeySequence(Qt::Key_Bar)});
    EXPECT_EQ(s.entry(103), seqs({"Ctrl+W"}));
    // Two-key sequences.
    EXPECT_EQ(s.entry(32), QList<QKeySequence>{QKeySequence(Qt::Key_0, Qt::Key_D)});
    EXPECT_EQ(QZYNShortcutSettings::SequenceToString(s.entry(32), false), "0, D");
    EXPECT_EQ(s.entry(78), QList<QKeySequence>{QKeySequence(Qt::Key_Comma, Qt::Key_I)});
    // The first comma is the key itself and the second is the separator between the two strokes,
    // followed by a space and the I.
    EXPECT_EQ(QZYNShortcutSettings::SequenceToString(s.entry(78), false), ",, I");
    // Standard keys take the platform's first binding, or nothing.
    struct Std
    {
        int entry;
        QKeySequence::StandardKey key;
    } std[] = {{2, QKeySequence::Undo}, {3, QKeySequence::Redo}, {5, QKeySequence::Cut},
               {14, QKeySequence::SelectAll}, {24, QKeySequence::Quit}, {41, QKeySequence::New},
               {51, QKeySequence::Italic}, {60, QKeySequence::Bold}};
    for (const Std &c : std) {
        const QKeySequence b = platformBinding(c.key);
        // The expectation is computed from the running platform, so the test holds both where the
        // key is bound and where it is not.
        if (b.isEmpty())
            EXPECT_TRUE(s.entry(c.entry).isEmpty()) << c.entry;
        else
            EXPECT_EQ(s.entry(c.entry), QList<QKeySequence>{b}) << c.entry;
    }
    // Entry 44 holds one sequence of its own besides the platform's zoom-in key: two where the
    // platform binds that key, one where it does not.
    EXPECT_EQ(s.entry(44).size(), platformBinding(QKeySequence::ZoomIn).isEmpty() ? 1 : 2);
    EXPECT_STREQ(QZYNShortcutSettings::entryKey(2), "/undo");
    EXPECT_STREQ(QZYNShortcutSettings::entryKey(103), "/osxwindowclose");
    EXPECT_EQ(QZYNShortcutSettings::entryKey(0), nullptr);
    // Keys exist for entries 1 to 103. The numbers just outside, 0 and 104, give a null pointer,
    // so a caller must check before using the result as a string.
    EXPECT_EQ(QZYNShortcutSettings::entryKey(104), nullptr);
}

TEST_F(ShortcutsTest, EveryDefaultRoundTripsThroughItsPortableText)
{
    const QZYNShortcutSettings s;
    // The loop starts at entry 0, whose empty list must survive the trip as well. Entry 78 is the
    // hard case, since its text ",, I" contains the separator as a key.
    for (int n = 0; n < QZYNShortcutSettings::NumEntries; ++n) {
        const QString text = QZYNShortcutSettings::SequenceToString(s.entry(n), false);
        EXPECT_EQ(QZYNShortcutSettings::PortableToSequence(text), s.entry(n)) << n << " " << text.toStdString();
    }
}

TEST_F(ShortcutsTest, TextForms)
{
    EXPECT_TRUE(QZYNShortcutSettings::PortableToSequence("").isEmpty());
    // The blank part between the two semicolons yields no sequence, so the list has two members
    // and not three.
    EXPECT_EQ(QZYNShortcutSettings::PortableToSequence("Backspace; ; Del"), seqs({"Backspace", "Del"}));
    EXPECT_EQ(QZYNShortcutSettings::PortableToSequence("Backspace; Del"), seqs({"Backspace", "Del"}));
    const QList<QKeySequence> l = seqs({"Ctrl+Alt+Z", "F5"});
    EXPECT_EQ(QZYNShortcutSettings::SequenceToString(l, false), "Ctrl+Alt+Z; F5");
    EXPECT_EQ(QZYNShortcutSettings::SequenceToString(l, true),
              l.at(0).toString(QKeySequence::NativeText) + "; " + l.at(1).toString(QKeySequence::NativeText));
    // Empty sequences leave no separator behind.
    EXPECT_EQ(QZYNShortcutSettings::SequenceToString({QKeySequence(), QKeySequence("F5")}, false), "F5");
}

TEST_F(ShortcutsTest, ComparisonLeavesEntryZeroOut)
{
    QZYNShortcutSettings a, b;
    EXPECT_TRUE(a == b);
    // entry() on a table that is not const gives access to the stored list, so this append changes
    // b itself. Equality must still hold, because entry 0 stands for no action.
    b.entry(0).append(QKeySequence("F1"));
    EXPECT_TRUE(a == b);
    b.setEntry(103, seqs({"Ctrl+Q"}));
    EXPECT_FALSE(a == b);
    b = a;
    // The same two sequences in the other order count as a difference: the first one is what
    // QAction::shortcut() reports, so order carries meaning.
    b.setEntry(4, seqs({"Del", "Backspace"}));
    EXPECT_FALSE(a == b);
}

TEST_F(ShortcutsTest, StoredTableReadsBack)
{
    QZYNShortcutSettings s;
    s.setEntry(9, seqs({"Ctrl+Shift+G", "F9"}));
    s.settingsIO("/shortcuts", QZYNSettings::Write);
    // Written out first, so that the separate QSettings object below reads what was really stored.
    uSet.flushSettings();
    QSettings raw("ZYN++", "Velmo");
    EXPECT_EQ(raw.value("shortcuts/undo").toString(),
              QZYNShortcutSettings::SequenceToString(s.entry(2), false));
    EXPECT_EQ(raw.value("shortcuts/grow").toString(), "Ctrl+Shift+G; F9");
    EXPECT_EQ(raw.value("shortcuts/numberdec").toString(), "0, D");
    int keys = 0;
    for (const QString &k : raw.allKeys())
        keys += k.startsWith("shortcuts/");
    // One key for each of the entries 1 to 103, entries left at their defaults included. Entry 0
    // has no key and is not stored.
    EXPECT_EQ(keys, 103);
    QZYNShortcutSettings r;
    // The new table still has Ctrl+G in entry 9, so the equality after the read can come from
    // nothing but the stored values.
    EXPECT_FALSE(r == s);
    r.settingsIO("/shortcuts", QZYNSettings::Read);
    EXPECT_TRUE(r == s);
}

TEST_F(ShortcutsTest, EmptyStoreGivesTheDefaults)
{
    EXPECT_TRUE(uShortcuts.settings() == QZYNShortcutSettings());
    // The return value tells whether the table changed. SetUp has just loaded the same store, so
    // there is nothing new.
    EXPECT_FALSE(uShortcuts.updateSettings());
}

TEST_F(ShortcutsTest, ActionsGetTheirEntries)
{
    QAction a("&Undo", nullptr);
    uShortcuts.updateAST(&a, 2);
    const QKeySequence undo = platformBinding(QKeySequence::Undo);
    ASSERT_FALSE(undo.isEmpty());
    EXPECT_EQ(a.shortcut(), undo);
    // The tool tip is the action's text without its ampersand, a colon and the shortcut in native
    // form.
    EXPECT_EQ(a.toolTip(), "Undo: " + undo.toString(QKeySequence::NativeText));
    // The action still carries the undo shortcut from above, so an empty list shows that a number
    // without an entry removes what was there, and the tool tip falls back to the bare text.
    for (int n : {104, -1, 0}) {
        uShortcuts.updateAST(&a, n);
        EXPECT_TRUE(a.shortcuts().isEmpty()) << n;
        EXPECT_EQ(a.toolTip(), "Undo");
    }
    QAction b("Grow", nullptr);
    b.setToolTip("kept");
    // Unlike updateAST, updateAS sets the shortcut and leaves the tool tip alone.
    uShortcuts.updateAS(&b, 9);
    EXPECT_EQ(b.shortcut(), QKeySequence("Ctrl+G"));
    EXPECT_EQ(b.toolTip(), "kept");
    // A null action has to be accepted by both calls; the test ends normally if nothing is
    // dereferenced.
    uShortcuts.updateAST(nullptr, 2);
    uShortcuts.updateAS(nullptr, 2);
}

TEST_F(ShortcutsTest, CheckPrefsEmitsOnlyForChanges)
{
    QSignalSpy spy(&uShortcuts, SIGNAL(prefsChanged()));
    // This stores the default of entry 4 explicitly. The store has changed but the resulting table
    // has not, so no signal may follow.
    uSet.setValue("/shortcuts/delete", QZYNShortcutSettings::SequenceToString(seqs({"Backspace", "Del"}), false));
    uShortcuts.checkPrefs();
    EXPECT_EQ(spy.count(), 0);
    uSet.setValue("/shortcuts/delete", "Del");
    uShortcuts.checkPrefs();
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(uShortcuts.settings().entry(4), seqs({"Del"}));
    // The previous check took the new table over, so a second look at the same store finds no
    // difference and the count stays at 1.
    uShortcuts.checkPrefs();
    EXPECT_EQ(spy.count(), 1);
}

TEST_F(ShortcutsTest, StoredTextsWithGapsOrNothing)
{
    uSet.setValue("/shortcuts/delete", "Backspace; ; Del");
    uSet.setValue("/shortcuts/grow", "");
    QZYNShortcutSettings s;
    s.settingsIO("/shortcuts", QZYNSettings::Read);
    EXPECT_EQ(s.entry(4), seqs({"Backspace", "Del"}));
    // Entry 9 has the default Ctrl+G, so the stored text has replaced the default here instead of
    // being passed over.
    EXPECT_TRUE(s.entry(9).isEmpty());
    EXPECT_TRUE(uShortcuts.updateSettings());
    EXPECT_TRUE(uShortcuts.settings().entry(9).isEmpty());
}

} // namespace test_shortcuts
} // namespace
