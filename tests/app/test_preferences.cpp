// The program's preferences dialog driven as a user would: tree items
// clicked, fields typed into, boxes ticked, Apply, OK, Cancel, Reset and
// Restore Defaults (with and without Shift), with an isolated store.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>
#include <memory>

#include "modalanswers.h"
#include "qttesthelpers.h"
#include "qzynapplication.h"
#include "qzynautohintingsetup.h"
#include "qzyncharsettingssetup.h"
#include "qzynguisettings.h"
#include "qzynlineedit.h"
#include "qzynmodal.h"
#include "qzynpathselector.h"
#include "qzynshortcuts.h"
#include "qzynshortcutsetup.h"
#include "qzynsmf.h"
#include "velmopreferencesdialog.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_preferences {

namespace {

// Uses the organization and application names that stored() opens its QSettings with. If they
// differed, the dialog would write one store and the checks read another.
class TestApplication : public QZYNApplication
{
public:
    TestApplication(int &argc, char **argv) : QZYNApplication(argc, argv)
    {
        progid = "velmo";
        setApplicationName("Velmo");
        setOrganizationName("ZYN++");
        version = "3.70";
    }
};

// Searches all levels, since most pages are children of "Glyph Editor Options". The text must
// match exactly; the first match wins and no match gives null.
QTreeWidgetItem *itemNamed(QTreeWidget *tree, const QString &text)
{
    const QList<QTreeWidgetItem *> found = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.first();
}

// Finds a button by its role in the box, so the tests do not depend on its label.
QPushButton *button(QZYNPreferencesDialog &d, QDialogButtonBox::StandardButton b)
{
    return d.m_button_box->button(b);
}

// Reads a value past the program's own settings object: pending writes are flushed first, then a
// separate QSettings looks at the store. Keys are given without the leading slash that uSet takes,
// and a missing key gives an empty string.
QString stored(const QString &key)
{
    uSet.flushSettings();
    QSettings raw("ZYN++", "Velmo");
    return raw.value(key).toString();
}

} // namespace

QApplication *createTestApplication(int &argc, char **argv)
{
    return new TestApplication(argc, argv);
}

// The settings objects live as long as the process. After the store is isolated they have to read
// it again, or they would still hold the values of the test before.
class PreferencesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        velmotest::isolateSettings();
        uGuis.updateSettings();
        uShortcuts.updateSettings();
    }
    // The dialog shows what is stored at the time it is opened, so a test writes its settings
    // before this call. The exposure check is an EXPECT because an ASSERT cannot be used in a
    // function that returns a value.
    std::unique_ptr<VelmoPreferencesDialog> open()
    {
        auto d = std::make_unique<VelmoPreferencesDialog>();
        d->init();
        d->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(d.get()));
        return d;
    }
    // Clicks an item of the option tree, opening its parent first.
    void choose(QZYNPreferencesDialog &d, const QString &text)
    {
        QTreeWidgetItem *item = itemNamed(d.m_options_tree, text);
        ASSERT_NE(item, nullptr) << text.toStdString();
        // An item in a closed branch has no rectangle to click, so the parent is opened before the
        // position is asked for.
        if (item->parent() && !item->parent()->isExpanded())
            item->parent()->setExpanded(true);
        d.m_options_tree->scrollToItem(item);
        QTest::mouseClick(d.m_options_tree->viewport(), Qt::LeftButton, Qt::NoModifier,
                          d.m_options_tree->visualItemRect(item).center());
        ASSERT_EQ(d.m_options_tree->currentItem(), item);
    }
    // Replaces the text by real key events, so that validators and the signals for user edits take
    // part, which setText() would go round.
    void type(QLineEdit *edit, const QString &text)
    {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }
};

// With an empty store every page shows its built-in defaults, and the first page is open. Later
// tests use these values, such as 5 and 200, to recognise a default.
TEST_F(PreferencesTest, FreshDialogShowsTheDefaults)
{
    auto d = open();
    EXPECT_EQ(d->m_options_tree->currentItem()->text(0), "File Options");
    EXPECT_EQ(d->m_options_title_label->text(), "File Options");
    EXPECT_EQ(d->windowTitle(), "Velmo Preferences - File Options");
    EXPECT_EQ(d->m_options_tree->headerItem()->text(0), "Preferences");
    EXPECT_FALSE(button(*d, QDialogButtonBox::Help)->isVisible());
    EXPECT_EQ(d->m_options_stack->currentWidget(), d->filePage());
    EXPECT_FALSE(d->filePage()->m_subrize_checkbox->isChecked());
    EXPECT_EQ(d->uiPage()->m_pdtollow_edit->text(), "5");
    EXPECT_EQ(d->uiPage()->m_zoomrate_edit->text(), "200");
    EXPECT_TRUE(d->foregroundPage()->profiles() == QZYNCharProfiles(1));
    EXPECT_TRUE(d->foregroundPage()->m_points_checkbox->isChecked());
    EXPECT_FALSE(d->backgroundPage()->m_points_checkbox->isChecked());
    EXPECT_EQ(d->backgroundPage()->mediator().color(2), QColor(255, 85, 85));
    // isHidden() is asked because the page is not the current one: isVisible() would be false for
    // every widget on it, hidden or not.
    EXPECT_TRUE(d->backgroundPage()->m_secondary_checkbox->isHidden());

    QTreeWidgetItem *gedt = d->glyphEditorItem();
    ASSERT_EQ(gedt->childCount(), 5);
    EXPECT_EQ(gedt->child(0)->text(0), "User Interface");
    EXPECT_EQ(gedt->child(2)->text(0), "Background Character");
    EXPECT_EQ(gedt->child(3)->text(0), "Autohinting");
    EXPECT_EQ(gedt->child(4)->text(0), "SMF Reference Data");
    EXPECT_FALSE(d->smfPage()->m_activate_checkbox->isChecked());
    EXPECT_TRUE(d->smfPage()->m_element_edit->text().isEmpty());

    QZYNAutohintingSetup *a = d->autohintingPage();
    EXPECT_TRUE(a->m_straightstems_checkbox->isChecked());
    EXPECT_TRUE(a->m_curvestems_checkbox->isChecked());
    EXPECT_FALSE(a->m_diagonalstems_checkbox->isChecked());
    EXPECT_FALSE(a->m_autohint_all_unhinted_checkbox->isChecked());
    // Formats the expected numbers with a validator, so that the comparison does not depend on how
    // many decimals are shown. The defaults scale with the body size: at 1000 the tolerance is 10
    // * 1000 / 15000, about 0.667, and the length 500 * 1000 / 15000, about 33.3.
    const QZYNValidator metrics(nullptr, 19, 1);
    EXPECT_EQ(a->m_bodysize_edit->text(), "1000");
    EXPECT_EQ(a->m_stemtol_edit->text(), metrics.value(10.0 * 1000 / 15000));
    EXPECT_EQ(a->m_stemlen_edit->text(), metrics.value(500.0 * 1000 / 15000));
    // An unset code point reads "none", a set one eight hexadecimal digits after "0x".
    EXPECT_EQ(a->m_baseline_unicode_edit->text(), "none");
    EXPECT_EQ(a->m_baseline_overshoot_unicode_edit->text(), "0x0000004f");
    EXPECT_EQ(a->m_descender_unicode_edit->text(), "0x00000070");
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(a->gidField(i)->text(), "none") << i;

    // Visits every page by click, and the window title has to follow. "Shortcuts" comes last,
    // which the check after the loop relies on.
    for (const char *page : {"File Options", "Glyph Editor Options", "User Interface", "Foreground Character",
                             "Background Character", "Autohinting", "SMF Reference Data", "Shortcuts"}) {
        choose(*d, page);
        EXPECT_EQ(d->windowTitle(), QString("Velmo Preferences - ") + page);
        velmotest::saveShot(*d, QString("preferences_dialog_%1").arg(QString(page).replace(' ', '_').toLower()));
    }
    EXPECT_EQ(d->m_options_stack->currentWidget(), d->shortcutsPage());
    // Without a current item the dialog falls back to its empty page and a title that says so.
    d->m_options_tree->setCurrentItem(nullptr);
    EXPECT_EQ(d->m_options_title_label->text(), "no options page selected");
    EXPECT_EQ(d->m_options_stack->currentWidget(), d->emptyPage());
}

// Apply has to write the store, keep the dialog open and tell just those concerned. The spies are
// set up before the edit so that they count from zero.
TEST_F(PreferencesTest, ApplyStoresAndAnnounces)
{
    auto d = open();
    QSignalSpy dialogSpy(d.get(), SIGNAL(prefsChanged()));
    QSignalSpy appSpy(QZYNApplication::instance(), SIGNAL(prefsChanged()));
    QSignalSpy guiSpy(&uGuis, SIGNAL(prefsChanged()));
    QSignalSpy shortcutSpy(&uShortcuts, SIGNAL(prefsChanged()));
    choose(*d, "User Interface");
    type(d->uiPage()->m_pdtollow_edit, "12");
    QTest::mouseClick(button(*d, QDialogButtonBox::Apply), Qt::LeftButton);
    EXPECT_EQ(stored("tool/gedt/ui/PDTolLow"), "12");
    EXPECT_EQ(stored("dialog/pref/page"), "User Interface");
    EXPECT_EQ(dialogSpy.count(), 1);
    EXPECT_EQ(appSpy.count(), 1);
    EXPECT_EQ(guiSpy.count(), 1);
    // No shortcut was changed, so their settings object stays silent while the interface settings
    // announce once.
    EXPECT_EQ(shortcutSpy.count(), 0);
    EXPECT_EQ(uGuis.settings().pdtollow, 12);
    // The old dialog is destroyed first. Assigning open() directly would build the new one while
    // the old one still existed.
    d.reset();

    d = open();
    EXPECT_EQ(d->m_options_tree->currentItem()->text(0), "User Interface");
    // The stored page is a child item, so its parent has to be opened for it to be seen.
    EXPECT_TRUE(d->glyphEditorItem()->isExpanded());
    EXPECT_EQ(d->uiPage()->m_pdtollow_edit->text(), "12");
    type(d->uiPage()->m_pdtollow_edit, "99");
    // Cancel drops the 99 typed above; both the store and the next dialog still have 12.
    QTest::mouseClick(button(*d, QDialogButtonBox::Cancel), Qt::LeftButton);
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(stored("tool/gedt/ui/PDTolLow"), "12");
    d.reset();
    d = open();
    EXPECT_EQ(d->uiPage()->m_pdtollow_edit->text(), "12");
}

TEST_F(PreferencesTest, UnparsableUiNumbersKeepTheirDefaults)
{
    auto d = open();
    choose(*d, "User Interface");
    // setText() is not checked by a line edit's validator, so text that is no number gets as far
    // as Apply. There the default 200 is stored and also put back into the field.
    d->uiPage()->m_zoomrate_edit->setText("fast");
    QTest::mouseClick(button(*d, QDialogButtonBox::Apply), Qt::LeftButton);
    EXPECT_EQ(stored("tool/gedt/ui/ZoomRate"), "200");
    EXPECT_EQ(d->uiPage()->m_zoomrate_edit->text(), "200");
}

TEST_F(PreferencesTest, AutohintOnSaveAndInvalidTolerance)
{
    QZYNAutohintSettings s;
    s.bodysize = 0;
    s.setDefaults(1000);
    // A stored tolerance unlike the default of about 0.667, so the end of the test can tell the
    // default from an old value that was kept.
    s.stemtol = 0.5;
    s.settingsIO("/tool/gedt/func", QZYNSettings::Write);

    auto d = open();
    choose(*d, "Autohinting");
    QZYNAutohintingSetup *a = d->autohintingPage();
    EXPECT_EQ(a->m_stemtol_edit->text(), "0.5");
    velmotest::clickCheckBox(a->m_autohint_all_unhinted_checkbox);
    EXPECT_TRUE(a->m_autohint_all_unhinted_checkbox->isChecked());
    a->m_stemtol_edit->setText("tight");
    QTest::mouseClick(button(*d, QDialogButtonBox::Ok), Qt::LeftButton);
    EXPECT_FALSE(d->isVisible());
    uSet.flushSettings();
    QZYNAutohintSettings r;
    r.bodysize = 0;
    r.setDefaults(1000);
    // Set to a value that is neither the stored one nor the default. If the read left the field
    // alone, the 99 would show up in the check below.
    r.stemtol = 99;
    r.settingsIO("/tool/gedt/func", QZYNSettings::Read);
    EXPECT_EQ(r.flags, 0x13);
    // The text "tight" is no number, so OK stored the default for a body size of 1000: 10 / 15,
    // and not the earlier 0.5.
    EXPECT_DOUBLE_EQ(r.stemtol, 10.0 / 15);
    d.reset();
    d = open();
    EXPECT_TRUE(d->autohintingPage()->m_autohint_all_unhinted_checkbox->isChecked());
}

TEST_F(PreferencesTest, SmfPageStoresWhatTheSmfDataReads)
{
    const QString dir = QString::fromStdString(velmotest::tempDir());
    const QString element = dir + "/e.smf", stroke = dir + "/s.smf";
    // Creates both files empty, so that the paths name files that exist; each is closed when its
    // QFile leaves the loop body.
    for (const QString &f : {element, stroke}) {
        QFile file(f);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // Only a path is stored, with no flag to activate it, so the SMF data stays inactive although
    // a file is named.
    uSet.setValue("/tool/gedt/func/smf/element", QFile::encodeName(element));
    uSmf.updateSettings();
    EXPECT_FALSE(uSmf.isActive());
    auto d = open();
    QSignalSpy smfSpy(&uSmf, SIGNAL(prefsChanged()));
    choose(*d, "SMF Reference Data");
    QZYNSmfPreferencesSetup *page = d->smfPage();
    EXPECT_EQ(d->m_options_stack->currentWidget(), page);
    EXPECT_EQ(page->m_element_edit->text(), element);
    velmotest::clickCheckBox(page->m_activate_checkbox);
    {
        // The file dialog is modal and would block the test. This object answers it with the
        // stroke file, and the braces end its life right after the click.
        velmotest::ModalAnswers answers([&](const QZYNModal::Request &) { return velmotest::filesAnswer({stroke}); });
        QTest::mouseClick(page->m_stroke_button, Qt::LeftButton);
    }
    QTest::mouseClick(button(*d, QDialogButtonBox::Apply), Qt::LeftButton);
    EXPECT_EQ(stored("tool/gedt/func/smf/flags"), "1");
    EXPECT_EQ(stored("tool/gedt/func/smf/element"), element);
    EXPECT_EQ(stored("tool/gedt/func/smf/stroke"), stroke);
    // The process's SMF data follows at once (the navigator with it).
    EXPECT_EQ(smfSpy.count(), 1);
    EXPECT_TRUE(uSmf.isActive());
    EXPECT_EQ(QFile::decodeName(uSmf.settings().strokePath()), stroke);
    // Restore Defaults clears the page only; Reset shows the store again.
    QTest::mouseClick(button(*d, QDialogButtonBox::RestoreDefaults), Qt::LeftButton);
    EXPECT_FALSE(page->m_activate_checkbox->isChecked());
    EXPECT_TRUE(page->m_stroke_edit->text().isEmpty());
    EXPECT_EQ(stored("tool/gedt/func/smf/flags"), "1");
    QTest::mouseClick(button(*d, QDialogButtonBox::Reset), Qt::LeftButton);
    EXPECT_TRUE(page->m_activate_checkbox->isChecked());
    EXPECT_EQ(page->m_stroke_edit->text(), stroke);
    d.reset();
    // The process's SMF data back to no files.
    uSet.clear();
    uSmf.checkPrefs();
}

// Three ways back: Restore Defaults changes the fields but not the store, Reset shows the store
// again, and Restore Defaults with Shift empties the store itself.
TEST_F(PreferencesTest, ResetAndRestoreDefaults)
{
    // 7 and 150 differ from the defaults 5 and 200, so each check shows which source the field was
    // filled from.
    uSet.setValue("/tool/gedt/ui/PDTolLow", 7);
    uSet.setValue("/tool/gedt/ui/ZoomRate", 150);
    auto d = open();
    choose(*d, "User Interface");
    EXPECT_EQ(d->uiPage()->m_pdtollow_edit->text(), "7");
    QTest::mouseClick(button(*d, QDialogButtonBox::RestoreDefaults), Qt::LeftButton);
    EXPECT_EQ(d->uiPage()->m_pdtollow_edit->text(), "5");
    EXPECT_EQ(d->uiPage()->m_zoomrate_edit->text(), "200");
    EXPECT_EQ(uSet.value("/tool/gedt/ui/PDTolLow").toInt(), 7);
    QTest::mouseClick(button(*d, QDialogButtonBox::Reset), Qt::LeftButton);
    EXPECT_EQ(d->uiPage()->m_pdtollow_edit->text(), "7");
    EXPECT_EQ(d->uiPage()->m_zoomrate_edit->text(), "150");

    choose(*d, "Autohinting");
    velmotest::clickCheckBox(d->autohintingPage()->m_diagonalstems_checkbox);
    EXPECT_TRUE(d->autohintingPage()->m_diagonalstems_checkbox->isChecked());
    QTest::mouseClick(button(*d, QDialogButtonBox::RestoreDefaults), Qt::LeftButton);
    EXPECT_FALSE(d->autohintingPage()->m_diagonalstems_checkbox->isChecked());

    // A key that belongs to none of the dialog's pages. That it is gone afterwards shows that
    // Shift clears more than the pages' own settings.
    uSet.setValue("/display/messenger/geometry", QByteArray("x"));
    QTest::mouseClick(button(*d, QDialogButtonBox::RestoreDefaults), Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_FALSE(uSet.contains("/display/messenger/geometry"));
    EXPECT_FALSE(uSet.contains("/tool/gedt/ui/PDTolLow"));
    EXPECT_EQ(d->m_options_tree->currentItem()->text(0), "File Options");
    EXPECT_EQ(d->uiPage()->m_pdtollow_edit->text(), "5");
    EXPECT_EQ(d->uiPage()->m_zoomrate_edit->text(), "200");
}

TEST_F(PreferencesTest, StoredPageTexts)
{
    // A text that names no page: the dialog opens on the first one.
    uSet.setValue("/dialog/pref/page", "Hintergrund");
    auto d = open();
    EXPECT_EQ(d->m_options_tree->currentItem()->text(0), "File Options");
    d.reset();
    // A page stored as anything but a text is left unread: the first page.
    uSet.setValue("/dialog/pref/page", QStringList{"Background Character", "x"});
    d = open();
    EXPECT_EQ(d->m_options_tree->currentItem()->text(0), "File Options");
    d.reset();
    uSet.setValue("/dialog/pref/page", "Background Character");
    d = open();
    EXPECT_EQ(d->m_options_tree->currentItem()->text(0), "Background Character");
    EXPECT_TRUE(d->glyphEditorItem()->isExpanded());
    choose(*d, "Glyph Editor Options");
    QTest::mouseClick(button(*d, QDialogButtonBox::Apply), Qt::LeftButton);
    EXPECT_EQ(stored("dialog/pref/page"), "Glyph Editor Options");
    EXPECT_TRUE(uSet.contains("/dialog/pref/geometry"));
}

TEST_F(PreferencesTest, CharacterPagesAndShortcutsReachTheStore)
{
    auto d = open();
    // Answers a colour request with a fixed colour and any other request with an empty answer. The
    // old handler is put back straight after the one click that needs it.
    QZYNModal::Handler old = QZYNModal::setHandler([](const QZYNModal::Request &r) {
        QZYNModal::Answer a;
        if (r.kind == QZYNModal::Request::Color)
            a.color = QColor(1, 2, 3);
        return a;
    });
    choose(*d, "Foreground Character");
    QTest::mouseClick(d->foregroundPage()->m_grid_color_button, Qt::LeftButton);
    QZYNModal::setHandler(old);
    choose(*d, "Background Character");
    velmotest::clickCheckBox(d->backgroundPage()->m_hinting_checkbox);

    QSignalSpy shortcutSpy(&uShortcuts, SIGNAL(prefsChanged()));
    choose(*d, "Shortcuts");
    QTableView *view = d->shortcutsPage()->m_shortcut_table;
    const QModelIndex cell = d->shortcutsPage()->model().index(3, 2);
    view->setCurrentIndex(cell);
    // Opens the cell's editor, which is found as a child of the view only from here on.
    view->edit(cell);
    QLineEdit *editor = view->findChild<QLineEdit *>();
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    // Types the name of the key as text, letter by letter; the Backspace key itself is not
    // pressed.
    QTest::keyClicks(editor, "Backspace");
    QSignalSpy changed(&d->shortcutsPage()->model(), SIGNAL(dataChanged(QModelIndex, QModelIndex)));
    QTest::keyClick(editor, Qt::Key_Return);
    // The change may arrive at once or through the event loop. wait() sees only a signal that
    // comes while it waits, so one sent during the key click is accepted by the count.
    ASSERT_TRUE(changed.wait(1000) || changed.count() == 1);
    // The expected text is made by the same conversion, as the native name of a key differs
    // between platforms.
    EXPECT_EQ(d->shortcutsPage()->model().data(d->shortcutsPage()->model().index(3, 3)).toString(),
              QKeySequence(Qt::Key_Backspace).toString(QKeySequence::NativeText));
    QTest::mouseClick(button(*d, QDialogButtonBox::Apply), Qt::LeftButton);

    EXPECT_EQ(stored("shortcuts/delete"), "Backspace");
    EXPECT_EQ(shortcutSpy.count(), 1);
    // Row 3 of the table is entry 4 of the settings and is stored under "shortcuts/delete".
    EXPECT_EQ(uShortcuts.settings().entry(4), QList<QKeySequence>{QKeySequence(Qt::Key_Backspace)});
    uSet.flushSettings();
    QSettings raw("ZYN++", "Velmo");
    EXPECT_EQ(raw.value("tool/gedt/frg/char/col/grid").value<QColor>(), QColor(1, 2, 3));
    const int bkgShow = raw.value("tool/gedt/bkg/char/showflags").toInt();
    EXPECT_NE(bkgShow & 0x800000, 0);
    EXPECT_NE(bkgShow & 0x400000, 0);
    EXPECT_EQ(raw.value("tool/gedt/bkg/char/guideflags").toInt(), 0);
}

} // namespace test_preferences
} // namespace

// The program's application object (see tests/qtmain).
QApplication *velmoCreateTestApplication(int &argc, char **argv)
{
    // Defined outside the unnamed namespace so that it can be linked from another source file.
    return test_preferences::createTestApplication(argc, argv);
}
