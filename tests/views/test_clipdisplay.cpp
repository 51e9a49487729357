// The clipboard ring window: the list after start, copies filling and
// cycling the ring, Clear and Delete from the buttons, the description of a
// copied node, and the Paste button following the Paste action of the
// last active main window's Edit menu and the Paste shortcut.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>
#include <memory>

#include "qzynclipboard.h"
#include "qzynclipdisplay.h"
#include "qzynffotf.h"
#include "qzynffselection.h"
#include "qzynshortcuts.h"
#include "viewsapp.h"

VELMO_VIEWS_APPLICATION

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_clipdisplay {

using namespace velmotest;

namespace {

QZYNClipRing &ring()
{
    return QZYNApplication::instance()->clipRing();
}

// What a copy does: a clipboard from the ring, filled, announced.
void copy(const char *name)
{
    QZYNClipboard *c = QZYNApplication::instance()->beginClipboard(1);
    c->empty();
    c->putdata("x", 1, name);
    emit ring().clipboardDataChanged();
}

QStringList items(QComboBox *box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

QStringList emptyItems(int n)
{
    QStringList out;
    for (int i = 1; i <= n; ++i)
        out << QString("Clipboard %1: ").arg(i);
    return out;
}

// Sets the Paste keys and announces the change as the preferences do.
void setPasteKeys(const QList<QKeySequence> &keys)
{
    QZYNShortcutSettings s = uShortcuts.settings();
    s.setEntry(7, keys);
    s.settingsIO("/shortcuts", QZYNSettings::Write);
    uShortcuts.checkPrefs();
}

} // namespace

class ClipDisplayTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        isolateSettings();
        uShortcuts.checkPrefs();
        velmotest::keepClipRing();
        QZYNClipRing &r = ring();
        for (unsigned i = 0; i < r.size(); ++i)
            r.at(i).empty();
        r.icurrent = 0;
        r.ilast = 0;
        r.imax = 7;
    }
    void TearDown() override
    {
        isolateSettings();
        uShortcuts.checkPrefs();
    }
};

TEST_F(ClipDisplayTest, AfterStart)
{
    QZYNClipDisplay d;
    EXPECT_EQ(d.objectName(), "QZYNClipDisplay");
    EXPECT_EQ(d.windowTitle(), "Velmo - Clipboard");
    EXPECT_EQ(items(d.m_clipboard_combo), emptyItems(8));
    EXPECT_EQ(d.m_clipboard_combo->currentIndex(), 0);
    EXPECT_EQ(d.m_charwidget->messageState, 1);
    EXPECT_EQ(d.m_charwidget->messages[0], "outline contents not available");
    EXPECT_EQ(d.pasteButton()->text(), "Paste");
    EXPECT_FALSE(d.pasteButton()->isEnabled());
    EXPECT_EQ(d.clearButton()->text(), "Clear");
    EXPECT_EQ(d.deleteButton()->text(), "Delete");
    EXPECT_NE(d.m_dialog_button_box->button(QDialogButtonBox::Close), nullptr);
    EXPECT_EQ(d.pasteButton()->shortcut(), uShortcuts.settings().entry(7).value(0));
}

TEST_F(ClipDisplayTest, CopiesFillAndCycleTheRing)
{
    QZYNClipDisplay d;
    copy("first"); // the empty current clipboard is used in place
    EXPECT_EQ(d.m_clipboard_combo->currentIndex(), 0);
    EXPECT_EQ(d.m_clipboard_combo->itemText(0), "Clipboard 1: first");
    for (int i = 1; i < 8; ++i) {
        copy(QByteArray("copy") + QByteArray::number(i));
        EXPECT_EQ(d.m_clipboard_combo->currentIndex(), i);
        EXPECT_EQ(d.m_clipboard_combo->itemText(i), QString("Clipboard %1: copy%2").arg(i + 1).arg(i));
    }
    copy("ninth"); // overwrites the oldest and becomes current
    EXPECT_EQ(d.m_clipboard_combo->count(), 8);
    EXPECT_EQ(d.m_clipboard_combo->currentIndex(), 0);
    EXPECT_EQ(d.m_clipboard_combo->itemText(0), "Clipboard 1: ninth");
    EXPECT_EQ(d.m_clipboard_combo->itemText(1), "Clipboard 2: copy1");
    // Choosing an item makes its clipboard current.
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    d.m_clipboard_combo->setFocus();
    QTest::keyClick(d.m_clipboard_combo, Qt::Key_Down);
    EXPECT_EQ(ring().icurrent, 1u);
    saveShot(d, "clipboard_ring");
}

TEST_F(ClipDisplayTest, ClearAndDelete)
{
    QZYNClipDisplay d;
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    copy("a");
    QTest::mouseClick(d.clearButton(), Qt::LeftButton);
    EXPECT_EQ(items(d.m_clipboard_combo), emptyItems(1));
    copy("a"); // into the one empty clipboard
    EXPECT_EQ(items(d.m_clipboard_combo), QStringList{"Clipboard 1: a"});
    copy("b");
    copy("c");
    EXPECT_EQ(items(d.m_clipboard_combo), (QStringList{"Clipboard 1: a", "Clipboard 2: b", "Clipboard 3: c"}));
    EXPECT_EQ(d.m_clipboard_combo->currentIndex(), 2);

    // Delete on the last item selects the new last one.
    QTest::mouseClick(d.deleteButton(), Qt::LeftButton);
    EXPECT_EQ(items(d.m_clipboard_combo), (QStringList{"Clipboard 1: a", "Clipboard 2: b"}));
    EXPECT_EQ(d.m_clipboard_combo->currentIndex(), 1);
    copy("c");
    // Delete on the first item moves the others up.
    QZYNApplication::instance()->setCurrentClipboardIndex(0);
    EXPECT_EQ(d.m_clipboard_combo->currentIndex(), 0);
    QTest::mouseClick(d.deleteButton(), Qt::LeftButton);
    EXPECT_EQ(items(d.m_clipboard_combo), (QStringList{"Clipboard 1: b", "Clipboard 2: c"}));
    EXPECT_EQ(d.m_clipboard_combo->currentIndex(), 0);
    QTest::mouseClick(d.deleteButton(), Qt::LeftButton);
    EXPECT_EQ(items(d.m_clipboard_combo), QStringList{"Clipboard 1: c"});
    // Delete on a single item empties it.
    QTest::mouseClick(d.deleteButton(), Qt::LeftButton);
    EXPECT_EQ(items(d.m_clipboard_combo), emptyItems(1));
    EXPECT_EQ(ring().at(0).count(), 0);
    // Clear on one clipboard with content empties it.
    copy("d");
    EXPECT_EQ(items(d.m_clipboard_combo), QStringList{"Clipboard 1: d"});
    QTest::mouseClick(d.clearButton(), Qt::LeftButton);
    EXPECT_EQ(items(d.m_clipboard_combo), emptyItems(1));
}

TEST_F(ClipDisplayTest, CopiedNodeShowsItsDescription)
{
    NodeDictionary dict;
    QZYNClipDisplay d;
    QZYNffOTF f(copyFont("DejaVuSans.ttf", "copied.ttf"), 0);
    QZYNClipboard *c = QZYNApplication::instance()->beginClipboard(1);
    c->empty();
    f.findNode("/OTF/cmap")->copySelectionToClipboard(c, QZYNffSelection("/OTF/cmap/List", 0, 0));
    emit ring().clipboardDataChanged();
    ASSERT_NE(c->dataname(), nullptr);
    ASSERT_EQ(c->dataname()[0], '/');
    const QString text = QZYNff::pathDescription(QString::fromLatin1(c->dataname()));
    EXPECT_FALSE(text.isEmpty());
    EXPECT_EQ(d.m_clipboard_combo->itemText(0), "Clipboard 1: " + text);
}

TEST_F(ClipDisplayTest, PasteFollowsTheTargetWindow)
{
    QMainWindow main;
    QMenu *edit = main.menuBar()->addMenu(QCoreApplication::translate("FN", "&Edit"));
    edit->addAction("Copy")->setShortcuts(QKeySequence::Copy);
    QAction *paste = edit->addAction("Paste");
    uShortcuts.updateAS(paste, 7);
    QSignalSpy triggered(paste, SIGNAL(triggered()));
    QMainWindow bare;
    bare.show();
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bare));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    QCoreApplication::processEvents();
    QApplication::setActiveWindow(&main);

    QZYNClipDisplay d;
    EXPECT_EQ(d.targetWindow(), &main);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    QCoreApplication::processEvents();
    QApplication::setActiveWindow(&d);
    EXPECT_EQ(d.targetWindow(), &main);
    EXPECT_TRUE(d.isActiveWindow());
    EXPECT_EQ(d.pasteAction(), paste);
    ASSERT_TRUE(d.pasteButton()->isEnabled());
    QTest::mouseClick(d.pasteButton(), Qt::LeftButton);
    EXPECT_EQ(triggered.count(), 1);

    // Leaving the window forgets the action; a disabled action disables the button.
    QApplication::setActiveWindow(&main);
    EXPECT_EQ(d.pasteAction(), nullptr);
    paste->setEnabled(false);
    QApplication::setActiveWindow(&d);
    EXPECT_EQ(d.pasteAction(), paste);
    EXPECT_FALSE(d.pasteButton()->isEnabled());
    paste->setEnabled(true);

    // Another Paste key: the button follows at once; the action no longer matches.
    setPasteKeys({QKeySequence("Ctrl+Shift+V")});
    EXPECT_EQ(d.pasteButton()->shortcut(), QKeySequence("Ctrl+Shift+V"));
    QApplication::setActiveWindow(&main);
    QApplication::setActiveWindow(&d);
    EXPECT_EQ(d.pasteAction(), nullptr);
    EXPECT_FALSE(d.pasteButton()->isEnabled());
    uShortcuts.updateAS(paste, 7);
    QApplication::setActiveWindow(&main);
    QApplication::setActiveWindow(&d);
    EXPECT_EQ(d.pasteAction(), paste);

    // A window without Edit menu.
    QApplication::setActiveWindow(&bare);
    EXPECT_EQ(d.targetWindow(), &bare);
    QApplication::setActiveWindow(&d);
    EXPECT_EQ(d.pasteAction(), nullptr);
    EXPECT_FALSE(d.pasteButton()->isEnabled());
    EXPECT_EQ(bare.menuWidget(), nullptr);
    d.paste();
    EXPECT_EQ(triggered.count(), 1);
}

TEST_F(ClipDisplayTest, GermanTextsAndEditMenu)
{
    QTranslator german;
    ASSERT_TRUE(german.load(QZYNApplication::translationResource("velmo", QLocale::German)));
    QCoreApplication::installTranslator(&german);
    {
        QMainWindow main;
        QMenu *edit = main.menuBar()->addMenu(QCoreApplication::translate("FN", "&Edit"));
        EXPECT_EQ(edit->title(), "&Bearbeiten");
        QAction *paste = edit->addAction("Paste");
        uShortcuts.updateAS(paste, 7);
        main.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
        QCoreApplication::processEvents();
        QApplication::setActiveWindow(&main);
        QZYNClipDisplay d;
        EXPECT_EQ(d.pasteButton()->text(), "Einfügen");
        EXPECT_EQ(d.m_clipboard_combo->itemText(0), "Zwischenablage 1: ");
        d.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
        QCoreApplication::processEvents();
        QApplication::setActiveWindow(&d);
        EXPECT_EQ(d.pasteAction(), paste);
    }
    QCoreApplication::removeTranslator(&german);
}

} // namespace test_clipdisplay
} // namespace
