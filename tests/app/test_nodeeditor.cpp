// Node editors on a copy of DejaVuSans, driven as a user drives them: one
// editor switched through its display kinds, titles, focus, placement,
// struct and list tables edited and followed, the Edit actions, scroll
// positions handed to a replacement, the node item model in a table view
// and the draw window with the browser application's base hooks.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QMainWindow>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QTextEdit>
#include <QVBoxLayout>
#include <memory>

#include "modelcheck.h"
#include "testnodes.h"
#include "viewsapp.h"
#include "qzynclipboard.h"
#include "qzynffbrowserapplication.h"
#include "qzynffdrawwindow.h"
#include "qzynffdumper.h"
#include "qzynffeditortreewidget.h"
#include "qzynffotf.h"
#include "qzynffwidget.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_nodeeditor {

using namespace velmotest;

namespace {

// Application object for the tests of this program. Qt would otherwise name the application after
// the executable; the fixed names make the identity the same whatever the test binary is called.
class BrowserTestApplication : public QZYNffBrowserApplication
{
public:
    BrowserTestApplication(int &argc, char **argv) : QZYNffBrowserApplication(argc, argv)
    {
        progid = "velmo";
        setApplicationName("Velmo");
        setOrganizationName("ZYN++");
        version = "3.70";
    }
};

// A list whose elements have three value fields.
class ThreeFieldList : public QZYNffList
{
public:
    // The order of m_childNames and of fields has to agree, because loadItem fills the fields by
    // position. reset(n) comes last, when names and fields are both in place.
    ThreeFieldList(QZYNffNode *parent, const char *name, unsigned n) : QZYNffList(parent, name, 0)
    {
        m_childNames = {QZYNffPath("a"), QZYNffPath("b"), QZYNffPath("c")};
        for (const char *f : {"a", "b", "c"})
            fields.push_back(new IntField(this, f));
        reset(n);
    }
    // Each value tells its own element and field: index * 100 plus the field's position, so field
    // b of element 2 is 201 and field c of element 3 is 302. A cell that shows the wrong element
    // or column is thus noticed at once.
    bool loadItem(unsigned index) override
    {
        for (size_t i = 0; i < fields.size(); ++i)
            fields[i]->setINumber(int(index * 100 + i));
        return true;
    }
    // Nothing to put back: loadItem overwrites all three fields every time.
    void unloadItem() override {}
    std::vector<IntField *> fields;
};

// A file with two children, a list "T" of four elements and a struct "E", so that the node model
// can be tested without a font.
class ModelFile : public TestFile
{
public:
    // May run more than once. A child that exists already is passed to updateChild and a missing
    // one is created, so a second run gives no second "T" or "E". "T" is handled first, which
    // makes it the root's first row in the model test.
    void updateChildNodes() override
    {
        // prepareUpdate and finishUpdate bracket the whole pass; every child has to be updated or
        // created between the two.
        prepareUpdate();
        if (QZYNffNode *c = getChildNode("T"))
            updateChild(c);
        else
            new ThreeFieldList(this, "T", 4);
        if (QZYNffNode *c = getChildNode("E"))
            updateChild(c);
        else
            new NamedStruct(this, "E");
        finishUpdate();
    }
};

// Members are destroyed in reverse order, so the file goes before the dictionary it was built
// under. Editors made in a test body are locals and are gone before the fixture closes the file.
class NodeEditorTest : public ::testing::Test
{
protected:
    // The settings are isolated before anything is opened. The font is copied because the tests
    // edit it, and the focus editor is reset because it is static and would carry over from an
    // earlier test.
    void SetUp() override
    {
        isolateSettings();
        path = copyFont("DejaVuSans.ttf", "nodeeditor.ttf");
        file = std::make_unique<QZYNffOTF>(path, 0);
        QZYNffEditor::focusEditor = nullptr;
    }
    // Builds an editor, gives it a display kind, then places and shows it, in that order. The
    // caller owns the result and should declare the parent widget before it, so that the editor is
    // destroyed first.
    std::unique_ptr<QZYNffDrawWindow> editor(const char *nodePath, QWidget *parent, int type)
    {
        auto e = std::make_unique<QZYNffDrawWindow>(file.get(), nodePath, nullptr, "BrowserEditor");
        e->setEditType(type);
        e->placeInWindow(parent, 0);
        e->show();
        return e;
    }
    NodeDictionary dict;
    QString path;
    std::unique_ptr<QZYNffOTF> file;
};

// Writes a selection as one comparable string: the path alone without ranges, otherwise the path
// and the first range, as in "/OTF/name/List 2..3". Further ranges are not shown, and an empty
// selection gives an empty string.
QString range(const QZYNffSelection &s)
{
    QString out = QString::fromLatin1(s.path);
    if (!s.ranges.isEmpty())
        out += QString(" %1..%2").arg(s.ranges.at(0).first).arg(s.ranges.at(0).last);
    return out;
}

// Focus, key and mouse events need a window that is exposed and active, so this waits for the
// first and requests the second. The ASSERT leaves only this helper; the calling test goes on
// after a failure.
void showWindow(QWidget &w)
{
    w.resize(900, 600);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QApplication::setActiveWindow(&w);
}

} // namespace

// The arguments stay references all the way down because QApplication keeps a reference to argc
// for its whole life.
QApplication *createTestApplication(int &argc, char **argv)
{
    return new BrowserTestApplication(argc, argv);
}

// The widgetChanged count is followed through the whole test: 1 after the first type, still 1 when
// it is set again, then 2, 3 and 4 for the types 2, 3 and 4, the last of which announces a null
// widget.
TEST_F(NodeEditorTest, OneEditorThroughItsDisplayKinds)
{
    QWidget host;
    QZYNffDrawWindow e(file.get(), "/OTF/head/Struct", nullptr, "BrowserEditor");
    QSignalSpy changed(&e, SIGNAL(widgetChanged(QWidget *)));
    // Placed before it has a display kind, hence before there is a widget. The editor has to
    // remember the host, since the table built later must come out as the host's child.
    e.placeInWindow(&host, 0);
    e.show();
    e.setEditType(1);
    ASSERT_NE(qobject_cast<QZYNffEditorStructTable *>(e.widget()), nullptr);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(e.widget()->parentWidget(), &host);
    e.setEditType(1);
    EXPECT_EQ(changed.count(), 1); // the same type builds once
    e.setEditType(2);
    auto *w = qobject_cast<QZYNffWidget *>(e.widget());
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->xnode.path().bytes(), "/OTF/head/Struct");
    EXPECT_EQ(changed.count(), 2);
    e.setEditType(3);
    auto *dumper = qobject_cast<QZYNffDumper *>(e.widget());
    ASSERT_NE(dumper, nullptr);
    EXPECT_EQ(changed.count(), 3);
    // The base hooks draw nothing and cannot print.
    e.setEditType(4);
    EXPECT_EQ(e.widget(), nullptr);
    EXPECT_EQ(changed.count(), 4);
    EXPECT_EQ(changed.last().at(0).value<QWidget *>(), nullptr);
    EXPECT_TRUE(e.isTool());
    EXPECT_FALSE(e.canPrint());
    QTextEdit log;
    // The message of print() goes to this text edit while the log is open. It is closed again
    // before the text edit leaves scope, as the application object lives on.
    QZYNApplication::instance()->openLog(&log);
    e.print();
    QZYNApplication::instance()->closeLog(&log);
    EXPECT_TRUE(log.toPlainText().contains("[ERROR] Don't know how to print node \"/OTF/head/Struct\"."));
    // With no widget left to ask, the selection is the editor's own node path.
    EXPECT_EQ(range(e.selection()), "/OTF/head/Struct");
}

// A title is the file's path followed by the node's path, with "(read only)" between the two for a
// file opened that way.
TEST_F(NodeEditorTest, TitlesAndReadOnlyFiles)
{
    QWidget host;
    auto e = editor("/OTF/head/Struct", &host, 1);
    EXPECT_EQ(e->editTitle(), path + "/OTF/head/Struct");
    QSignalSpy titles(e.get(), SIGNAL(editTitleChanged(QString)));
    // Setting the title it already has must not emit editTitleChanged.
    e->setEditTitle(e->editTitle());
    EXPECT_EQ(titles.count(), 0);

    // The second argument 1 opens the file read only, where the fixture passes 0. The installed
    // font can therefore be used directly, without a copy.
    QZYNffOTF ro(QString::fromStdString(fontPath("DejaVuSans.ttf")), 1);
    QZYNffDrawWindow r(&ro, "/OTF/head/Struct", nullptr, "BrowserEditor");
    // Here the type is set before the editor is placed, the reverse of the first test; both orders
    // have to work.
    r.setEditType(1);
    r.placeInWindow(&host, 0);
    EXPECT_EQ(r.editTitle(), QString::fromStdString(fontPath("DejaVuSans.ttf")) + "(read only)/OTF/head/Struct");
    auto *table = qobject_cast<QZYNffEditorStructTable *>(r.widget());
    ASSERT_NE(table, nullptr);
    const int row = table->findRow("unitsPerEm");
    ASSERT_GE(row, 0);
    // Column 2 holds the value. It can be edited in a writable file, as the next test checks, but
    // not here.
    EXPECT_FALSE(table->item(row, 2)->flags() & Qt::ItemIsEditable);

    // An editor without a file must still construct and answer node() with null.
    QZYNffDrawWindow none(nullptr, "/OTF", nullptr, "BrowserEditor");
    EXPECT_EQ(none.node(), nullptr);
}

// Types into a cell as a user would and follows the value into the file and back into the table,
// then tells a cell update from a rebuild.
TEST_F(NodeEditorTest, StructTableStoresTypedValues)
{
    QWidget host;
    showWindow(host);
    auto e = editor("/OTF/head/Struct", &host, 1);
    auto *table = qobject_cast<QZYNffEditorStructTable *>(e->widget());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->columnCount(), 4);
    EXPECT_EQ(table->rowCount(), file->findNode("/OTF/head/Struct")->childNodes(3).size());
    const int row = table->findRow("unitsPerEm");
    ASSERT_GE(row, 0);
    EXPECT_TRUE(table->item(row, 2)->flags() & Qt::ItemIsEditable);
    EXPECT_FALSE(table->item(row, 1)->flags() & Qt::ItemIsEditable);
    table->setCurrentCell(row, 2);
    // The delegate's line edit exists only while a cell is being edited, so it can be looked up
    // only after this call.
    table->editItem(table->item(row, 2));
    QLineEdit *ed = table->findChild<QLineEdit *>();
    ASSERT_NE(ed, nullptr);
    // Selects the old value so that the typed text replaces it. The leading zero in "01000" shows
    // that the cell is rewritten from the stored number and does not keep what was typed.
    QTest::keyClick(ed, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(ed, "01000");
    QTest::keyClick(ed, Qt::Key_Return);
    QCoreApplication::processEvents(); // the delegate commits queued
    EXPECT_EQ(file->findINumber("/OTF/head/Struct/unitsPerEm"), 1000);
    EXPECT_EQ(table->item(row, 2)->text(), "1000"); // the stored form
    // A change below the node updates its cell; a change above rebuilds.
    file->findNode("/OTF/head/Struct")->changeValue("xMin", "-100", true);
    EXPECT_EQ(table->item(table->findRow("xMin"), 2)->text(), "-100");
    const QString type = table->item(0, 0)->text();
    // The marker is text that only a rebuild would overwrite. The signal names "/OTF/head", the
    // parent of the node shown, and the return of the old text proves that the rows were made
    // anew.
    table->item(0, 0)->setText("marker");
    emit file->formatChanged("/OTF/head");
    EXPECT_EQ(table->item(0, 0)->text(), type);
    // A double click on a value column of a value asks for nothing; on the
    // name column for the node shown.
    QStringList taken;
    QObject::connect(e.get(), &QZYNffEditor::takeNode,
                     [&](QZYNffFile *, const char *p) { taken << QString::fromLatin1(p); });
    // The table's signal is emitted directly, so the column is exact and no mouse position has to
    // be worked out.
    emit table->cellDoubleClicked(row, 2);
    EXPECT_TRUE(taken.isEmpty());
    emit table->cellDoubleClicked(row, 1);
    EXPECT_EQ(taken, QStringList{"/OTF/head/Struct"});
}

// Follows the record count through the clipboard actions: with n records at the start, pasting two
// over one selected gives n - 1 + 2 = n + 1, and cutting one gives n again.
TEST_F(NodeEditorTest, ListTableSelectionAndEditActions)
{
    velmotest::keepClipRing();
    QWidget host;
    showWindow(host);
    auto e = editor("/OTF/name/List", &host, 1);
    auto *table = qobject_cast<QZYNffEditorListTable *>(e->widget());
    ASSERT_NE(table, nullptr);
    QZYNffList *list = qobject_cast<QZYNffList *>(file->findNode("/OTF/name/List"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(table->rowCount(), int(list->count()));
    // One column for each child name, plus "#" in front and "Description" at the end.
    EXPECT_EQ(table->columnCount(), int(list->childNames().size()) + 2);
    EXPECT_EQ(table->horizontalHeaderItem(0)->text(), "#");
    EXPECT_EQ(table->horizontalHeaderItem(table->columnCount() - 1)->text(), "Description");
    EXPECT_FALSE(table->verticalHeader()->isVisible());

    int selects = 0;
    // The test asks for at least one selectNode, so it does not depend on how many signals a
    // single selectRow sends.
    QObject::connect(e.get(), &QZYNffEditor::selectNode, [&] { ++selects; });
    // Selecting a single row also loads that element into the list node. Once the selection grows
    // to two rows there is no single element to load, and the list must be unloaded.
    table->selectRow(2);
    EXPECT_GE(selects, 1);
    EXPECT_EQ(list->loadedIndex(), 2u);
    EXPECT_EQ(range(e->selection()), "/OTF/name/List 2..2");
    // The arguments are top, left, bottom and right, so this covers rows 2 and 3 over their full
    // width.
    table->setRangeSelected(QTableWidgetSelectionRange(2, 0, 3, table->columnCount() - 1), true);
    EXPECT_FALSE(list->loaded());
    EXPECT_EQ(range(e->selection()), "/OTF/name/List 2..3");

    QStringList taken;
    QObject::connect(e.get(), &QZYNffEditor::takeNode,
                     [&](QZYNffFile *, const char *p) { taken << QString::fromLatin1(p); });
    emit table->cellDoubleClicked(1, 0);
    EXPECT_EQ(taken, QStringList{"/OTF/name/List"});

    // Copy, paste and cut through the owner file and the ring.
    QZYNApplication *app = QZYNApplication::instance();
    // The ring belongs to the application and may hold data from before. Emptying it and going
    // back to clipboard 0 makes the later checks of its content and index meaningful.
    for (unsigned i = 0; i < app->clipRing().size(); ++i)
        app->clipRing().at(i).empty();
    app->setCurrentClipboardIndex(0);
    const unsigned count = list->count();
    captureOut([&] { e->copy(); });
    EXPECT_GT(app->clipRing().current().count(), 0);
    table = qobject_cast<QZYNffEditorListTable *>(e->widget());
    // Rows 2 and 3 were selected for the copy. Clearing first leaves row 0 as the whole selection,
    // so the paste replaces exactly one record.
    table->clearSelection();
    table->selectRow(0);
    // The two copied records replace the selected one.
    captureOut([&] { e->paste(); });
    EXPECT_TRUE(file->changed());
    EXPECT_EQ(list->count(), count + 1);
    // The table pointer taken before the paste is still in use: the rebuild refills the same
    // widget and does not replace it.
    EXPECT_EQ(table->rowCount(), int(list->count())); // rebuilt after the change
    table->clearSelection();
    table->selectRow(0);
    captureOut([&] { e->cut(); });
    EXPECT_EQ(list->count(), count);
    // The copy was made with clipboard 0 current; after the cut the ring stands at 1.
    EXPECT_EQ(app->clipRing().icurrent, 1u);

    // Fixup of the root does nothing.
    QZYNffDrawWindow root(file.get(), "/", nullptr, "BrowserEditor");
    int formats = 0;
    QObject::connect(file.get(), QOverload<const char *>::of(&QZYNffFile::formatChanged), [&] { ++formats; });
    root.fixup(5);
    EXPECT_EQ(formats, 0);
}

// The focus editor is a static pointer that outlasts the keyboard focus: it stays when another
// widget takes the focus, and goes to null with clearFocus() or when the editor is destroyed.
TEST_F(NodeEditorTest, FocusAndPlacement)
{
    QWidget host;
    showWindow(host);
    auto e = editor("/OTF/head/Struct", &host, 2);
    // A second window with a widget that accepts focus, so that the editor can lose the keyboard
    // focus to something that is no editor.
    QWidget other;
    auto *edit = new QLineEdit(&other);
    showWindow(other);
    // Creating and showing an editor does not make it the focus editor; that takes setFocus().
    EXPECT_EQ(QZYNffEditor::focusEditor, nullptr);
    e->setFocus();
    EXPECT_EQ(QZYNffEditor::focusEditor, e.get());
    EXPECT_TRUE(e->hasFocus());
    edit->setFocus(); // focus-out keeps the editor
    EXPECT_EQ(QZYNffEditor::focusEditor, e.get());
    e->clearFocus();
    EXPECT_EQ(QZYNffEditor::focusEditor, nullptr);
    e->setFocus();
    // Destroying the focus editor has to clear the static pointer, which would otherwise dangle.
    e.reset();
    EXPECT_EQ(QZYNffEditor::focusEditor, nullptr);

    // Type 1 with a main window without a central widget places nothing.
    QMainWindow main;
    QZYNffDrawWindow a(file.get(), "/OTF/head/Struct", nullptr, "BrowserEditor");
    a.setEditType(2);
    a.placeInWindow(&main, 1);
    // The widget exists but has no parent, since there is nowhere in the main window to put it.
    // The later call with the same window succeeds once a central widget with a layout is there.
    EXPECT_EQ(a.widgetParent(), nullptr);
    EXPECT_EQ(a.widget()->parentWidget(), nullptr);
    a.placeInWindow(&main, 1); // the same (recorded) parent: a new try
    // Type 1 with a central widget with a layout: placed there.
    auto *central = new QWidget;
    new QVBoxLayout(central);
    // The main window takes ownership of the central widget, so the test does not delete it.
    main.setCentralWidget(central);
    a.placeInWindow(&main, 1);
    EXPECT_EQ(a.widgetParent(), central);
    EXPECT_EQ(a.widget()->parentWidget(), central);
    // Type 2 leaves a parentless widget as a window of its own.
    QZYNffDrawWindow b(file.get(), "/OTF/head/Struct", nullptr, "DockEditor");
    b.setEditType(3);
    b.placeInWindow(&main, 2);
    EXPECT_EQ(b.widgetParent(), nullptr);
    b.show();
    EXPECT_TRUE(b.widget()->isWindow());
    EXPECT_TRUE(b.widget()->isVisible());
}

// The attributes are a plain value that outlives the editor they were read from, which is how a
// replacement editor takes over the scroll position.
TEST_F(NodeEditorTest, ScrollValuesGoToTheReplacement)
{
    QWidget host;
    // The window is kept small so that the list is longer than the view. A scroll bar clamps to
    // its range, so 40 could not be set if everything fitted.
    host.resize(500, 300);
    auto e = editor("/OTF/hmtx/List", &host, 2);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    e->setScrollValue(Qt::Vertical, 40);
    EXPECT_EQ(e->getScrollValue(Qt::Vertical), 40);
    QZYNffEditor::Attributes a;
    e->getAttributes(a);
    EXPECT_TRUE(a.valid);
    EXPECT_EQ(a.vScrollValue, 40);
    // Setting a scroll value selects nothing, and a table with no selection gives an empty path
    // here, not the node's.
    EXPECT_EQ(range(e->selection()), "");
    e.reset();
    auto f = editor("/OTF/hmtx/List", &host, 2);
    f->setAttributes(a);
    EXPECT_EQ(f->getScrollValue(Qt::Vertical), 40);
    // A scroll value of -1 means that there is none to apply, so the 7 set next must survive
    // setAttributes.
    a.vScrollValue = -1;
    f->setScrollValue(Qt::Vertical, 7);
    f->setAttributes(a);
    EXPECT_EQ(f->getScrollValue(Qt::Vertical), 7);
    // Another node path: no scroll values.
    auto g = editor("/OTF/hmtx", &host, 2);
    // The attributes were taken at "/OTF/hmtx/List" and this editor shows "/OTF/hmtx". The paths
    // differ, so the 30 must not be applied.
    a.vScrollValue = 30;
    g->setAttributes(a);
    EXPECT_NE(g->getScrollValue(Qt::Vertical), 30);
    // The editor's selection is the table's.
    auto *w = qobject_cast<QZYNffWidget *>(f->widget());
    ASSERT_NE(w, nullptr);
    w->setSelection("/OTF/hmtx/List", 3, 5);
    EXPECT_EQ(range(f->selection()), "/OTF/hmtx/List 3..5");
}

// Needs no font, so it runs without the fixture on a small file of its own. The file is declared
// before the models, which point at its nodes, and so outlives them.
TEST(NodeModel, ListAndStructColumns)
{
    isolateSettings();
    ModelFile f;
    QZYNffNodeModel list(f.findNode("/T"), nullptr);
    // The returned tester is held in a variable so that it stays alive while the view and the
    // checks below use the model.
    const auto listTester = checkModel(&list);
    // Three fields plus the index in front and the description at the end make five columns.
    EXPECT_EQ(list.columnCount(), 5);
    EXPECT_EQ(list.rowCount(), 4);
    QTableView view;
    view.setModel(&list);
    view.show();
    // The index column gives a number and not a text.
    EXPECT_EQ(list.data(list.index(2, 0), Qt::DisplayRole).type(), QVariant::Int);
    EXPECT_EQ(list.data(list.index(2, 0), Qt::DisplayRole).toInt(), 2);
    // Column 2 is field b, as column 0 is the index: 2 * 100 + 1 = 201. Column 3 of row 3 is field
    // c: 3 * 100 + 2 = 302.
    EXPECT_EQ(list.data(list.index(2, 2), Qt::DisplayRole).toString(), "201");
    EXPECT_EQ(list.data(list.index(3, 3), Qt::EditRole).toString(), "302");
    EXPECT_FALSE(list.data(list.index(2, 2), Qt::ToolTipRole).isValid());
    // Row 4 is one past the last, so the index is invalid, and data() has to answer that with an
    // invalid variant.
    EXPECT_FALSE(list.data(list.index(4, 1), Qt::DisplayRole).isValid());
    // Cells outside the table have no index.
    for (const auto &rc : {std::pair<int, int>{4, 0}, {0, 5}, {-1, 0}, {0, -1}})
        EXPECT_FALSE(list.index(rc.first, rc.second).isValid()) << rc.first << "," << rc.second;
    // The model is a flat table: a cell has neither children nor a parent.
    EXPECT_FALSE(list.index(0, 0, list.index(0, 0)).isValid());
    EXPECT_FALSE(list.parent(list.index(1, 1)).isValid());
    QZYNffNodeModel empty(f.findNode("/E"), nullptr);
    const auto emptyTester = checkModel(&empty);
    EXPECT_EQ(empty.columnCount(), 0);
    EXPECT_EQ(empty.rowCount(), 0);
    // A model without a node is allowed and has no rows.
    QZYNffNodeModel none(nullptr, nullptr);
    const auto noneTester = checkModel(&none);
    EXPECT_EQ(none.rowCount(), 0);
    QZYNffNodeModel root(&f, nullptr);
    const auto rootTester = checkModel(&root);
    EXPECT_EQ(root.columnCount(), 4);
    // Column 1 holds the name, and "T" is the first child that the file creates.
    EXPECT_EQ(root.data(root.index(0, 1), Qt::DisplayRole).toString(), "T");
}

namespace {

// The first-column texts of the direct children in item order. Comparing the list with labels
// taken from the nodes checks content and order together.
QStringList itemLabels(QTreeWidgetItem *item)
{
    QStringList out;
    for (int i = 0; i < item->childCount(); ++i)
        out << item->child(i)->text(0);
    return out;
}

// A selector's file tree in a host window.
QZYNffEditorTreeWidget *showFileTree(QZYNffDrawWindow &e, QWidget &host)
{
    // For a "BrowserSelector" type 1 is the tree, where for a "BrowserEditor" it is a table. The
    // cast gives null for any other widget, so callers assert the result.
    e.setEditType(1);
    e.placeInWindow(&host, 0);
    e.show();
    return qobject_cast<QZYNffEditorTreeWidget *>(e.widget());
}

} // namespace

// Checks the tree against the node order of the file, then clicks, opens, rebuilds and deletes,
// and watches at each step what is selected and what is announced.
TEST_F(NodeEditorTest, FileTreeOfAFont)
{
    QWidget host;
    showWindow(host);
    QZYNffDrawWindow e(file.get(), "/", nullptr, "BrowserSelector");
    QZYNffEditorTreeWidget *tree = showFileTree(e, host);
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->headerItem()->text(0), "nodeeditor.ttf");
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    auto *root = static_cast<QZYNffTWItem *>(tree->topLevelItem(0));
    EXPECT_EQ(root->nodepath, "/");
    EXPECT_EQ(root->text(0), QZYNff::nodeLabel(file.get()));
    ASSERT_EQ(root->childCount(), 1);
    auto *font = static_cast<QZYNffTWItem *>(root->child(0));
    EXPECT_EQ(font->nodepath, "/OTF");
    // The expected labels come from the file's own nodes, so the test does not depend on which
    // tables the font has.
    QStringList tables;
    for (QZYNffNode *t : file->findNode("/OTF")->childNodes(3))
        tables << QZYNff::nodeLabel(t);
    EXPECT_EQ(itemLabels(font), tables);

    // Items are clicked and double clicked; a table item opens on demand.
    QStringList selected, taken;
    QObject::connect(&e, &QZYNffEditor::selectNode,
                     [&](QZYNffFile *, const char *p) { selected << QString::fromLatin1(p); });
    QObject::connect(&e, &QZYNffEditor::takeNode,
                     [&](QZYNffFile *, const char *p) { taken << QString::fromLatin1(p); });
    QZYNffTWItem *head = tree->twiByNodePath("/OTF/head");
    ASSERT_NE(head, nullptr);
    // The item must be scrolled into view first. Clicks go to the viewport at the item's
    // rectangle, which would lie outside it for an item further down.
    tree->scrollToItem(head);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, tree->visualItemRect(head).center());
    EXPECT_EQ(selected, QStringList{"/OTF/head"});
    EXPECT_EQ(range(e.selection()), "/OTF/head");
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, tree->visualItemRect(head).center());
    EXPECT_TRUE(taken.contains("/OTF/head"));
    head->setExpanded(true);
    EXPECT_EQ(itemLabels(head).size(), file->findNode("/OTF/head")->childNodes(3).size());
    QZYNffTWItem *structItem = tree->twiByNodePath("/OTF/head/Struct");
    ASSERT_NE(structItem, nullptr);
    EXPECT_EQ(structItem->childCount(), 0); // structs are leaves

    selected.clear();
    e.setNodeSelected("/OTF/hhea/Struct");
    EXPECT_EQ(selected, QStringList{"/OTF/hhea/Struct"});
    EXPECT_EQ(QString::fromLatin1(tree->pathSelected()), "/OTF/hhea/Struct");
    // A path with no item clears the selection and does not leave the old item selected.
    e.setNodeSelected("/OTF/noSuchTable");
    EXPECT_TRUE(tree->selectedItems().isEmpty());

    // A rebuild that keeps the selected item announces nothing.
    e.setNodeSelected("/OTF/head/Struct");
    selected.clear();
    emit file->formatChanged("/OTF");
    EXPECT_TRUE(selected.isEmpty());
    EXPECT_EQ(QString::fromLatin1(tree->pathSelected()), "/OTF/head/Struct");
    EXPECT_TRUE(tree->twiByNodePath("/OTF/head")->isExpanded());

    // When the selected item's node goes away its ancestor is selected.
    e.setNodeSelected("/OTF/gasp");
    ASSERT_EQ(QString::fromLatin1(tree->pathSelected()), "/OTF/gasp");
    selected.clear();
    // The removal takes away the selected node, so the tree has to move to "/OTF", the nearest
    // ancestor left, and announce it once.
    captureOut([&] { file->removeSelection(QZYNffSelection("/OTF/gasp"), 1, true); });
    ASSERT_EQ(file->findNode("/OTF/gasp"), nullptr);
    EXPECT_EQ(tree->twiByNodePath("/OTF/gasp"), nullptr);
    EXPECT_EQ(QString::fromLatin1(tree->pathSelected()), "/OTF");
    EXPECT_EQ(selected, QStringList{"/OTF"});
}

// Opening a collection must stay cheap: the tables of all ten fonts get items, but their child
// nodes are not built until an item is expanded.
TEST_F(NodeEditorTest, CollectionTreeConvertsNoTable)
{
    std::unique_ptr<QZYNffOTF> ttc;
    captureOut([&] { ttc = std::make_unique<QZYNffOTF>(QString::fromStdString(fontPath("NotoSansCJK-Regular.ttc")), 1); });
    QZYNffDrawWindow e(ttc.get(), "/", nullptr, "BrowserSelector");
    captureOut([&] { e.setEditType(1); });
    auto *tree = qobject_cast<QZYNffEditorTreeWidget *>(e.widget());
    ASSERT_NE(tree, nullptr);
    auto *root = tree->topLevelItem(0);
    ASSERT_EQ(root->childCount(), 1);
    QTreeWidgetItem *ttcItem = root->child(0);
    ASSERT_EQ(ttcItem->childCount(), 11); // the header and ten fonts
    for (int i = 1; i <= 10; ++i) {
        auto *fontItem = static_cast<QZYNffTWItem *>(ttcItem->child(i));
        // Child 0 is the header, so the child position equals the font's number in the path: child
        // 2 is "/TTC/OTF2".
        EXPECT_EQ(fontItem->nodepath, "/TTC/OTF" + QByteArray::number(i));
        int deferred = 0;
        for (int t = 0; t < fontItem->childCount(); ++t) {
            auto *tableItem = static_cast<QZYNffTWItem *>(fontItem->child(t));
            // isDeferred() counts as 0 or 1, so the sum is the number of table items still waiting
            // to be filled.
            deferred += tableItem->isDeferred();
            EXPECT_EQ(tableItem->childCount(), 0) << tableItem->nodepath.constData();
        }
        EXPECT_GT(deferred, 10);
    }
    QZYNffNode *hmtx = ttc->findNode("/TTC/OTF2/hmtx");
    ASSERT_NE(hmtx, nullptr);
    // Looked at on the node itself: showing the tree has not made the table build its children.
    // Expanding its item below does so and brings up the "List" item.
    EXPECT_FALSE(hmtx->childrenBuilt());
    captureOut([&] { tree->twiByNodePath("/TTC/OTF2/hmtx")->setExpanded(true); });
    EXPECT_NE(tree->twiByNodePath("/TTC/OTF2/hmtx/List"), nullptr);
}

TEST_F(NodeEditorTest, PastedTableGetsItsItemInNodeOrder)
{
    QWidget host;
    showWindow(host);
    QZYNffDrawWindow e(file.get(), "/", nullptr, "BrowserSelector");
    QZYNffEditorTreeWidget *tree = showFileTree(e, host);
    ASSERT_NE(tree, nullptr);
    QZYNffTWItem *head = tree->twiByNodePath("/OTF/head");
    ASSERT_NE(head, nullptr);
    head->setExpanded(true);
    // Selected before the signal is connected, so this step leaves nothing in the list that must
    // be empty at the end.
    e.setNodeSelected("/OTF/hhea/Struct");
    QStringList selected;
    QObject::connect(&e, &QZYNffEditor::selectNode,
                     [&](QZYNffFile *, const char *p) { selected << QString::fromLatin1(p); });

    // A table the font lacks, pasted into the font: its tag sorts between
    // 'OS/2' and 'cmap'.
    QZYNClipboard clip;
    const char bytes[8] = {0, 1, 0, 0, 0, 0, 0, 0};
    // The path stored with the data names the table to create, which is why pasting into "/OTF"
    // gives "/OTF/XYZW".
    clip.putdata(bytes, sizeof bytes, "/OTF/XYZW");
    ASSERT_TRUE(file->findNode("/OTF")->canPaste(&clip, QZYNffSelection("/OTF")));
    captureOut([&] { file->pasteClipboardToSelection(&clip, QZYNffSelection("/OTF"), 1, true); });
    ASSERT_NE(file->findNode("/OTF/XYZW"), nullptr);

    QZYNffTWItem *font = tree->twiByNodePath("/OTF");
    ASSERT_NE(font, nullptr);
    QStringList tables;
    for (QZYNffNode *t : file->findNode("/OTF")->childNodes(3))
        tables << QZYNff::nodeLabel(t);
    EXPECT_EQ(itemLabels(font), tables);
    QZYNffTWItem *added = tree->twiByNodePath("/OTF/XYZW");
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(font->indexOfChild(added), tables.indexOf(QZYNff::nodeLabel(file->findNode("/OTF/XYZW"))));
    // Tags sort by character code, capitals before small letters: 'O' (0x4F), 'X' (0x58), 'c'
    // (0x63). In a node path the slash of 'OS/2' is left out.
    EXPECT_LT(font->indexOfChild(tree->twiByNodePath("/OTF/OS2")), font->indexOfChild(added));
    EXPECT_LT(font->indexOfChild(added), font->indexOfChild(tree->twiByNodePath("/OTF/cmap")));
    // Expansion and selection are kept; nothing is announced.
    EXPECT_TRUE(tree->twiByNodePath("/OTF/head")->isExpanded());
    EXPECT_EQ(QString::fromLatin1(tree->pathSelected()), "/OTF/hhea/Struct");
    EXPECT_TRUE(selected.isEmpty());
}

} // namespace test_nodeeditor
} // namespace

// The program's application object (see tests/qtmain).
QApplication *velmoCreateTestApplication(int &argc, char **argv)
{
    // Stands outside the unnamed namespace because another source file has to link to it; it
    // passes the call on to the function inside.
    return test_nodeeditor::createTestApplication(argc, argv);
}
