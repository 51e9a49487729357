// The shortcuts page: the model's rows, columns, labels and flags, and an
// edit of a portable text in the view.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QTranslator>

#include "modelcheck.h"
#include "qttesthelpers.h"
#include "qzynshortcutsetup.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_shortcutsetup {

TEST(ShortcutModel, RowsColumnsAndHeaders)
{
    QZYNShortcutModel m;
    // The result is kept in a variable so that it lives to the end of the test. Declared after the
    // model, it is destroyed before it.
    const auto tester = velmotest::checkModel(&m);
    EXPECT_EQ(m.rowCount(), 103);
    EXPECT_EQ(m.columnCount(), 4);
    // The model is a flat table: asked about the children of a cell, it must answer 0 rows and 0
    // columns, or a view could take it for a tree.
    EXPECT_EQ(m.rowCount(m.index(0, 0)), 0);
    EXPECT_EQ(m.columnCount(m.index(0, 0)), 0);
    EXPECT_FALSE(m.index(0, 0, m.index(0, 0)).isValid());
    EXPECT_FALSE(m.parent(m.index(3, 1)).isValid());
    EXPECT_EQ(m.headerData(0, Qt::Horizontal).toString(), "#");
    EXPECT_EQ(m.headerData(1, Qt::Horizontal).toString(), "Action");
    EXPECT_EQ(m.headerData(2, Qt::Horizontal).toString(), "Portable");
    EXPECT_EQ(m.headerData(3, Qt::Horizontal).toString(), "Native");
    EXPECT_FALSE(m.headerData(0, Qt::Vertical).isValid());
    EXPECT_FALSE(m.headerData(0, Qt::Horizontal, Qt::ToolTipRole).isValid());
    // Row r shows entry r + 1: row 0 is entry 1 and row 102 is entry 103. Entry 0 has no row. The
    // other tests here rely on this shift.
    EXPECT_EQ(m.data(m.index(0, 0)).toInt(), 1);
    EXPECT_EQ(m.data(m.index(0, 1)).toString(), "Revert to Saved");
    EXPECT_EQ(m.data(m.index(0, 2)).toString(), "Ctrl+Alt+Z");
    // The edit role gives the same text as the display role, so an editor opens with the current
    // value in it.
    EXPECT_EQ(m.data(m.index(0, 2), Qt::EditRole).toString(), "Ctrl+Alt+Z");
    EXPECT_EQ(m.data(m.index(0, 3)).toString(), QKeySequence("Ctrl+Alt+Z").toString(QKeySequence::NativeText));
    EXPECT_FALSE(m.data(m.index(0, 2), Qt::ToolTipRole).isValid());
    // Row 103 is one past the last, so index() gives an invalid index and data() must answer it
    // with an invalid QVariant.
    EXPECT_FALSE(m.data(m.index(103, 0)).isValid());
    // Cells outside the table have no index.
    for (const auto &rc : {std::pair<int, int>{103, 0}, {0, 4}, {-1, 0}, {0, -1}})
        EXPECT_FALSE(m.index(rc.first, rc.second).isValid()) << rc.first << "," << rc.second;
    EXPECT_FALSE(m.data(m.index(0, 4)).isValid());
    EXPECT_EQ(m.data(m.index(102, 1)).toString(), "Close Window (on Mac OS X only)");
}

// label() takes an entry number, not a row, so 44 here is row 43 of the table. The numbers 0 and
// 104 lie just outside the entries and share one fallback text.
TEST(ShortcutModel, Labels)
{
    struct Case
    {
        int entry;
        const char *label;
    } cases[] = {{2, "Undo"}, {5, "Cut"}, {8, "Paste & Shift"}, {44, "Tool Zoom"},
                 {61, "Tool Sense of Rotation"}, {78, "Display Option Image"},
                 {102, "Display Option 2nd Options"}, {0, "Undefined Action (should never happen)"},
                 {104, "Undefined Action (should never happen)"}};
    for (const Case &c : cases)
        EXPECT_EQ(QZYNShortcutModel::label(c.entry), QString::fromUtf8(c.label)) << c.entry;
}

TEST(ShortcutModel, OnlyThePortableColumnIsEditable)
{
    QZYNShortcutModel m;
    const auto tester = velmotest::checkModel(&m);
    // First, middle and last but one row. The last row, 102, follows different rules and has its
    // own loop below.
    for (int row : {0, 50, 101})
        for (int col = 0; col < 4; ++col) {
            const Qt::ItemFlags f = m.flags(m.index(row, col));
            EXPECT_EQ(f, col == 2 ? Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled : Qt::NoItemFlags)
                << row << "," << col;
        }
    // Entry 103 closes a window on the Mac and cannot be edited: even its portable column has no
    // flags.
    for (int col = 0; col < 4; ++col)
        EXPECT_EQ(m.flags(m.index(102, col)), Qt::NoItemFlags);
    // Two refusals: the native column cannot be written, and the portable one accepts no text
    // under the display role.
    EXPECT_FALSE(m.setData(m.index(3, 3), "F1"));
    EXPECT_FALSE(m.setData(m.index(3, 2), "F1", Qt::DisplayRole));
    // The spy is created after the refused writes, so the count of 1 below belongs to the accepted
    // one.
    QSignalSpy spy(&m, SIGNAL(dataChanged(QModelIndex, QModelIndex)));
    EXPECT_TRUE(m.setData(m.index(3, 2), "Backspace; ; Del"));
    // Row 3 is entry 4. The blank part between the semicolons is dropped, which leaves two
    // sequences.
    EXPECT_EQ(m.settings().entry(4).size(), 2);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toModelIndex(), m.index(3, 2));
    // One signal covers columns 2 and 3, because the native text is derived from the same entry.
    // Without column 3 in the range, a view would go on showing the old native text.
    EXPECT_EQ(spy.at(0).at(1).toModelIndex(), m.index(3, 3));
}

TEST(ShortcutSetup, EditingAPortableCellInTheView)
{
    velmotest::isolateSettings();
    QZYNShortcutSetup page;
    const auto tester = velmotest::checkModel(&page.model());
    EXPECT_EQ(page.windowTitle(), "Form");
    EXPECT_EQ(page.objectName(), "QZYNShortcutSetup");
    // The page starts with the defaults' look, so a table that differs in entry 9 is set first;
    // the return of Ctrl+G then proves that the second call replaced it.
    QZYNShortcutSettings noGrow;
    noGrow.setEntry(9, {});
    page.setUiSettings(noGrow);
    EXPECT_TRUE(page.model().string(9, false).isEmpty());
    page.setUiSettings(QZYNShortcutSettings());
    EXPECT_EQ(page.model().string(9, false), "Ctrl+G");
    page.resize(640, 360);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));

    QTableView *view = page.m_shortcut_table;
    const QModelIndex cell = page.model().index(3, 2);
    view->setCurrentIndex(cell);
    view->edit(cell);
    // The delegate's editor is a child widget somewhere below the view, and findChild() searches
    // the whole subtree for it.
    QLineEdit *editor = view->findChild<QLineEdit *>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), "Backspace; Del");
    // Selecting all makes the first typed character replace the old text; otherwise the keys would
    // be added to "Backspace; Del".
    editor->selectAll();
    QTest::keyClicks(editor, "Backspace");
    EXPECT_EQ(editor->text(), "Backspace");
    // The spy must exist before Return is pressed, or a change committed at once would be missed.
    QSignalSpy changed(&page.model(), SIGNAL(dataChanged(QModelIndex, QModelIndex)));
    QTest::keyClick(editor, Qt::Key_Return);
    // The view commits the editor's text from the event loop.
    ASSERT_TRUE(changed.wait(1000) || changed.count() == 1);
    EXPECT_EQ(page.model().data(page.model().index(3, 2)).toString(), "Backspace");
    EXPECT_EQ(page.model().data(page.model().index(3, 3)).toString(),
              QKeySequence(Qt::Key_Backspace).toString(QKeySequence::NativeText));
    // Row 4, entry 5, must still show its default: the edit may touch no other row than its own.
    EXPECT_EQ(page.model().data(page.model().index(4, 2)).toString(),
              QZYNShortcutSettings::SequenceToString(QZYNShortcutSettings().entry(5), false));
    QZYNShortcutSettings out;
    // getUiSettings() copies the page's edited table into the caller's object, which held the
    // defaults until now.
    page.getUiSettings(out);
    EXPECT_EQ(out.entry(4), QList<QKeySequence>{QKeySequence(Qt::Key_Backspace)});
    velmotest::saveShot(page, "preferences_shortcuts");
}

TEST(ShortcutModel, LabelsInGerman)
{
    QTranslator de;
    // This assertion can leave the test, so it comes before the translator is installed.
    ASSERT_TRUE(de.load(":/velmo_de"));
    QCoreApplication::installTranslator(&de);
    // All texts are fetched while the translator is installed and compared after its removal. The
    // translator is a local object, and the later tests of the program expect the English texts.
    const QString undo = QZYNShortcutModel::label(2);
    const QString zoom = QZYNShortcutModel::label(44);
    const QString option = QZYNShortcutModel::label(102);
    const QString header = QZYNShortcutModel().headerData(1, Qt::Horizontal).toString();
    QCoreApplication::removeTranslator(&de);
    EXPECT_EQ(undo, QString::fromUtf8("Rückgängig"));
    EXPECT_EQ(zoom, "Werkzeug Zoom");
    EXPECT_EQ(option, "Anzeigeoption 2. Optionen");
    EXPECT_EQ(header, "Aktion");
}

} // namespace test_shortcutsetup
} // namespace
