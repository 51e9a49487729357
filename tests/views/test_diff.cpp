// The node difference view on the 'head' and 'hmtx' tables of DejaVuSans,
// DejaVuSerif and an edited copy: cell colours, list rows, headers, an edit
// through the delegate refreshing one cell, navigation with Return and
// Backspace, closing a file, and an unchanged node list keeping the model.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QTextEdit>
#include <memory>

#include "qzynffdiff.h"
#include "qzynffotf.h"
#include "qzynffvalue.h"
#include "modelcheck.h"
#include "viewsapp.h"

// Feeds lists of node handles to the difference model and reads the resulting table back through
// the ordinary Qt model calls. Each handle becomes a column, a description column follows them,
// and rows come from the child names, repeated per element for lists. The first tests and the
// delegate test call setNodeList on a bare model; the display tests go through the mediator and
// check what reaches the model. The application's open-file list is shared between tests, so the
// fixture empties it before and after each one.
VELMO_VIEWS_APPLICATION

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_diff {

using namespace velmotest;

namespace {

// Pairs an owner file with a path, which need not lead to an existing node: the tests also pass
// "/OTF/nothing/Struct" to get a column without a node.
QZYNffXNode handle(QZYNffFile *f, const char *path)
{
    QZYNffXNode h;
    h.moveOP(f, path);
    return h;
}

// Searches the model's child names. The result equals a table row only while the model shows no
// list; with a list, rows are counted as element times number of names plus this index. It gives
// -1 for an unknown name, and setNodeList can change the names, so look the row up again after it.
int row(const QZYNffDiffModel &m, const char *name)
{
    for (size_t i = 0; i < m.names().size(); ++i)
        if (m.names()[i] == QZYNffPath(name))
            return int(i);
    return -1;
}

// A struct with a long and a brief text value.
class TextStruct : public QZYNffStruct
{
public:
    TextStruct(QZYNffNode *parent, const char *name) : QZYNffStruct(parent, name, 0) {}
    void updateChildNodes() override
    {
        // Children are looked up by name between prepareUpdate and finishUpdate, so a second
        // update refreshes the existing nodes instead of creating them twice. The long text comes
        // first, which makes it row 0 and the brief one row 1 in the delegate test.
        prepareUpdate();
        if (QZYNffNode *c = getChildNode("longText"))
            updateChild(c);
        else
            new QZYNffValue(this, QString(200, 'w'), "longText", 0);
        if (QZYNffNode *c = getChildNode("briefText"))
            updateChild(c);
        else
            new QZYNffValue(this, QString("w"), "briefText", 0);
        finishUpdate();
    }
};

// A small node tree, file to struct S to two text values, that gives the delegate test texts of
// known length without a font.
class TextFile : public QZYNffFile
{
public:
    TextFile() : QZYNffFile("/tmp/text.otf", 2) {}
    void updateChildNodes() override
    {
        prepareUpdate();
        if (QZYNffNode *c = getChildNode("S"))
            updateChild(c);
        else
            new TextStruct(this, "S");
        finishUpdate();
    }
};

// Yields a default QBrush if the model returns no brush, for instance for an index out of range,
// so a wrong row shows up as a failed comparison and not as a crash.
QBrush background(const QZYNffDiffModel &m, int r, int c)
{
    return m.data(m.index(r, c), Qt::BackgroundRole).value<QBrush>();
}

} // namespace

// Holds two separate copies of the same font, equal until a test changes one, and a different font
// opened with mode 1, whose value cells turn out not to be editable.
class DiffTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        isolateSettings();
        viewsApp()->setFiles({});
        sans = std::make_unique<QZYNffOTF>(copyFont("DejaVuSans.ttf", "sans.ttf"), 0);
        edited = std::make_unique<QZYNffOTF>(copyFont("DejaVuSans.ttf", "edited.ttf"), 0);
        serif = std::make_unique<QZYNffOTF>(QString::fromStdString(fontPath("DejaVuSerif.ttf")), 1);
    }
    // Runs before the fixture's members are destroyed, so the list lets go of the files while they
    // still exist.
    void TearDown() override { viewsApp()->setFiles({}); }
    std::unique_ptr<QZYNffOTF> sans, edited, serif;
};

TEST_F(DiffTest, CellColours)
{
    NodeDictionary dict;
    QZYNffDiffModel m;
    const auto tester = checkModel(&m);
    m.setNodeList({handle(sans.get(), "/OTF/head/Struct"), handle(edited.get(), "/OTF/head/Struct"),
                   handle(serif.get(), "/OTF/head/Struct")});
    // Three handles plus the description column.
    EXPECT_EQ(m.columnCount(), 4);
    ASSERT_GT(m.rowCount(), 10);
    // -1 marks nodes that are not lists.
    EXPECT_EQ(m.listSize(), -1);
    const int upem = row(m, "unitsPerEm"), sum = row(m, "checkSumAdjustment"), magic = row(m, "magicNumber");
    ASSERT_GE(upem, 0);
    for (int r = 0; r < m.rowCount(); ++r) {
        // Column 1 is an unchanged copy of the base in column 0, so every row matches. The base
        // itself and the description carry no verdict and keep the plain background.
        EXPECT_EQ(background(m, r, 1).color(), QColor(Qt::green)) << r;
        EXPECT_EQ(background(m, r, 0), QPalette().brush(QPalette::Base));
        EXPECT_EQ(background(m, r, 3), QPalette().brush(QPalette::Base));
    }
    // Against the other font the result depends on the field: the checksums differ, the magic
    // numbers agree.
    EXPECT_EQ(background(m, sum, 2).color(), QColor(Qt::red));
    EXPECT_EQ(background(m, magic, 2).color(), QColor(Qt::green));
    EXPECT_EQ(m.data(m.index(upem, 0)).toString(), "2048");
    EXPECT_EQ(m.data(m.index(upem, 3)).toString(), QZYNff::pathDescription("/OTF/head/Struct/unitsPerEm"));
    EXPECT_EQ(m.headerData(0, Qt::Horizontal).toString(), "sans.ttf");
    EXPECT_EQ(m.headerData(3, Qt::Horizontal).toString(), "Description");
    EXPECT_EQ(m.headerData(upem, Qt::Vertical).toString(), "unitsPerEm");
    EXPECT_TRUE(m.data(m.index(upem, 0), Qt::TextAlignmentRole).toInt() & Qt::AlignRight);
    // Value cells are editable in writable files only, never selectable.
    EXPECT_EQ(m.flags(m.index(upem, 1)), Qt::ItemIsEditable | Qt::ItemIsEnabled);
    EXPECT_EQ(m.flags(m.index(upem, 2)), Qt::NoItemFlags);
    EXPECT_EQ(m.flags(m.index(upem, 3)), Qt::NoItemFlags);
    EXPECT_FALSE(m.data(m.index(upem, 0), Qt::ToolTipRole).isValid());
    EXPECT_FALSE(m.parent(m.index(0, 0)).isValid());
    EXPECT_EQ(m.rowCount(m.index(0, 0)), 0);

    // The base keeps 2048 while the copy now has 1000, so the cell turns from green to red without
    // another setNodeList.
    edited->findNode("/OTF/head/Struct")->changeValue("unitsPerEm", "1000", true);
    EXPECT_EQ(background(m, upem, 1).color(), QColor(Qt::red));
}

TEST_F(DiffTest, MissingNodesAreHatched)
{
    QZYNffDiffModel m;
    const auto tester = checkModel(&m);
    // The names still come from the column that has the node, so unitsPerEm has a row even though
    // the second column has nothing to show there.
    m.setNodeList({handle(sans.get(), "/OTF/head/Struct"), handle(serif.get(), "/OTF/nothing/Struct")});
    const int upem = row(m, "unitsPerEm");
    EXPECT_EQ(background(m, upem, 1).style(), Qt::BDiagPattern);
    EXPECT_FALSE(m.data(m.index(upem, 1)).isValid());
    EXPECT_EQ(m.flags(m.index(upem, 1)), Qt::NoItemFlags);
    // The base missing: the second column is coloured as not comparable to nothing.
    m.setNodeList({handle(serif.get(), "/OTF/nothing/Struct"), handle(sans.get(), "/OTF/head/Struct")});
    EXPECT_EQ(background(m, upem, 0).style(), Qt::BDiagPattern);
    EXPECT_EQ(background(m, upem, 1), QPalette().brush(QPalette::Window));
    // Rows and columns outside give nothing.
    EXPECT_FALSE(m.data(m.index(m.rowCount(), 0)).isValid());
    // Starts at 0 so that the -1 expected below proves that the failing call writes to its output
    // argument.
    int e = 0, n = 0;
    EXPECT_FALSE(m.getNodeIndex(m.rowCount(), e, n));
    EXPECT_EQ(e, -1);
    EXPECT_FALSE(m.headerData(m.rowCount(), Qt::Vertical).isValid());
    EXPECT_FALSE(m.headerData(5, Qt::Horizontal).isValid());
    QZYNffXNode h;
    // The arguments are column, list element and name index. A name index outside the names,
    // whether 999 or just one past the last, leaves the handle without an owner, whereas a column
    // outside falls back to column 0.
    EXPECT_EQ(m.moveXNodeNLP(h, 0, 0, 999)->owner(), nullptr);
    EXPECT_EQ(m.moveXNodeNLP(h, 7, -1, int(m.names().size()))->owner(), nullptr);
    EXPECT_EQ(m.moveXNodeNLP(h, 7, -1, 0)->owner(), serif.get()); // column 0 for a column outside
    // Two nodes are set, so index 2 is one past the last.
    EXPECT_EQ(m.moveXNodeN(h, 2)->owner(), nullptr);
    EXPECT_EQ(m.moveXNodeI(h, m.index(0, 2))->owner(), nullptr); // the description column
}

TEST_F(DiffTest, ListsAndChildCounts)
{
    QZYNffDiffModel m;
    const auto tester = checkModel(&m);
    m.setNodeList({handle(serif.get(), "/OTF/hmtx/List"), handle(sans.get(), "/OTF/hmtx/List")});
    auto *shorter = qobject_cast<QZYNffList *>(serif->findNode("/OTF/hmtx/List"));
    auto *longer = qobject_cast<QZYNffList *>(sans->findNode("/OTF/hmtx/List"));
    // The checks on missing elements need lists of unequal length; with equal ones the row
    // computed as past would lie outside the table.
    ASSERT_LT(shorter->count(), longer->count());
    EXPECT_EQ(m.listSize(), int(longer->count()));
    ASSERT_EQ(m.names().size(), 2u);
    // The longer list sets the row count, with two rows, one per name, for each element.
    EXPECT_EQ(m.rowCount(), 2 * int(longer->count()));
    // Row 7 is element 7 / 2 = 3 and name 7 % 2 = 1, hence leftSideBearing of #3. Likewise row 2
    // belongs to element 1, row 4 to element 2 and row 6 is the advanceWidth of element 3.
    EXPECT_EQ(m.headerData(7, Qt::Vertical).toString(), "#3/leftSideBearing");
    // Odd elements in the alternate colour.
    EXPECT_EQ(background(m, 2, 0), QPalette().brush(QPalette::AlternateBase));
    EXPECT_EQ(background(m, 4, 0), QPalette().brush(QPalette::Base));
    // findINumber takes no element number, so element 3 is loaded first to compare it with row 6.
    longer->load(3);
    EXPECT_EQ(m.data(m.index(6, 1)).toInt(), longer->findINumber("advanceWidth"));
    // Second name of the first element that the shorter list lacks: its column is hatched, the
    // longer one's is not.
    const int past = 2 * int(shorter->count()) + 1;
    EXPECT_EQ(background(m, past, 0).style(), Qt::BDiagPattern);
    EXPECT_FALSE(background(m, past, 1).style() == Qt::BDiagPattern);

    m.setNodeList({handle(sans.get(), "/OTF"), handle(serif.get(), "/OTF")});
    const int hmtx = row(m, "hmtx"), head = row(m, "head");
    ASSERT_GE(hmtx, 0);
    EXPECT_EQ(m.data(m.index(head, 0)).toString(), QString("%1 child nodes").arg(sans->findNode("/OTF/head")->childNodes(3).size()));
    m.setNodeList({handle(sans.get(), "/OTF/hmtx"), handle(serif.get(), "/OTF/hmtx")});
    EXPECT_EQ(m.data(m.index(row(m, "List"), 0)).toString(), QString("%1 list entries").arg(longer->count()));
    // A node with children can be selected but not edited, the reverse of a value cell.
    EXPECT_EQ(m.flags(m.index(row(m, "List"), 0)), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    // Yellow sets this cell, a list of differing length, apart from the green and red of values.
    EXPECT_EQ(background(m, row(m, "List"), 1).color(), QColor(Qt::yellow));
}

TEST_F(DiffTest, EditThroughTheDelegateRefreshesOneCell)
{
    QZYNffDiffDisplay d;
    d.mediator().setNodeList({handle(sans.get(), "/OTF/head/Struct"), handle(edited.get(), "/OTF/head/Struct")});
    d.resize(700, 500);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    QZYNffDiffModel &m = d.model();
    const auto tester = checkModel(&m);
    const int upem = row(m, "unitsPerEm");
    // Both spies are created after the node list is set, so they count just what the edit causes.
    QSignalSpy changed(&m, SIGNAL(dataChanged(QModelIndex, QModelIndex, QVector<int>)));
    QSignalSpy reset(&m, SIGNAL(modelReset()));
    const QModelIndex cell = m.index(upem, 1);
    d.m_diff_table->setFocus();
    // The key press acts on the current cell, so it has to be set before F2 opens the editor.
    d.m_diff_table->setCurrentIndex(cell);
    QTest::keyClick(d.m_diff_table, Qt::Key_F2);
    // The view creates its editors as children of the viewport, which is how the test gets hold of
    // this one.
    auto *editor = d.m_diff_table->viewport()->findChild<QLineEdit *>();
    ASSERT_NE(editor, nullptr);
    auto *v = qobject_cast<QZYNffValue *>(edited->findNode("/OTF/head/Struct/unitsPerEm"));
    EXPECT_EQ(editor->validator(), v->validator());
    // Typing then replaces the old number instead of adding digits to it.
    editor->selectAll();
    QTest::keyClicks(editor, "1000");
    EXPECT_EQ(editor->text(), "1000");
    EXPECT_TRUE(editor->hasAcceptableInput());
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents(); // the delegate commits from a queued call
    EXPECT_EQ(v->inumber(), 1000);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).value<QModelIndex>(), cell);
    // A reset would make the view drop its current cell and open editors, so a single changed
    // value must arrive as dataChanged alone.
    EXPECT_EQ(reset.count(), 0);
    EXPECT_EQ(background(m, upem, 1).color(), QColor(Qt::red));
    saveShot(d, "diff_head");
    // The same node list again keeps the model.
    d.mediator().setNodeList(m.nodeList());
    EXPECT_EQ(reset.count(), 0);
}

TEST_F(DiffTest, LongTextValuesGetAMultiLineEditor)
{
    TextFile f;
    QZYNffDiffDelegate delegate;
    QZYNffDiffModel m;
    const auto tester = checkModel(&m);
    m.setNodeList({handle(&f, "/S")});
    ASSERT_EQ(m.rowCount(), 2);
    QWidget parent;
    QStyleOptionViewItem option;
    // The size hints and the reference size are compared, so both must be based on the same font.
    option.font = parent.font();
    const QModelIndex li = m.index(0, 0), bi = m.index(1, 0);
    const QSize ref = QZYNffDiffDelegate::referenceSize(option.font);
    // The long text is held to the reference width, and its 200 letters make the cell taller than
    // the one-letter text does.
    EXPECT_EQ(delegate.sizeHint(option, li).width(), ref.width());
    EXPECT_GT(delegate.sizeHint(option, li).height(), delegate.sizeHint(option, bi).height());
    QWidget *e = delegate.createEditor(&parent, option, li);
    ASSERT_NE(qobject_cast<QTextEdit *>(e), nullptr);
    // No view is involved, so the test makes the calls itself in a view's order: create the
    // editor, fill it, write it back to the model.
    delegate.setEditorData(e, li);
    EXPECT_EQ(qobject_cast<QTextEdit *>(e)->toPlainText(), QString(200, 'w'));
    qobject_cast<QTextEdit *>(e)->setPlainText("short now");
    delegate.setModelData(e, &m, li);
    EXPECT_EQ(qobject_cast<QZYNffValue *>(f.findNode("/S/longText"))->value(), "short now");
    QWidget *b = delegate.createEditor(&parent, option, bi);
    auto *line = qobject_cast<QLineEdit *>(b);
    ASSERT_NE(line, nullptr);
    // Text is aligned left, unlike the numbers in the table, which are aligned right.
    EXPECT_TRUE(line->alignment() & Qt::AlignLeft);
}

TEST_F(DiffTest, NavigationAndClosingFiles)
{
    // The open files must be set before setOpenFileNodes, which takes a handle in one file and
    // shows the same path for the other open files too. Two files and the description make three
    // columns.
    viewsApp()->setFiles({sans.get(), serif.get()});
    QZYNffDiffDisplay d;
    QZYNffDiffMediator &med = d.mediator();
    med.setOpenFileNodes(handle(sans.get(), "/OTF"));
    QZYNffDiffModel &m = d.model();
    const auto tester = checkModel(&m);
    EXPECT_EQ(m.columnCount(), 3);
    EXPECT_TRUE(d.windowTitle().startsWith("Velmo - sans.ttf/OTF"));
    EXPECT_TRUE(d.windowTitle().endsWith(" - Diff"));
    d.resize(600, 400);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    const int head = row(m, "head");
    d.m_diff_table->setFocus();
    d.m_diff_table->setCurrentIndex(m.index(head, 0));
    d.m_diff_table->selectionModel()->select(m.index(head, 0), QItemSelectionModel::ClearAndSelect);
    // Return descends in all columns together: both handles move to /OTF/head, each keeping its
    // own file.
    QTest::keyClick(d.m_diff_table, Qt::Key_Return);
    EXPECT_STREQ(m.nodeList().at(0).path(), "/OTF/head");
    EXPECT_STREQ(m.nodeList().at(1).path(), "/OTF/head");
    EXPECT_EQ(m.nodeList().at(1).owner(), serif.get());
    EXPECT_EQ(d.m_diff_table->currentIndex(), m.index(0, 0));
    QTest::keyClick(d.m_diff_table, Qt::Key_Backspace);
    EXPECT_STREQ(m.nodeList().at(0).path(), "/OTF");
    // Going up puts the current cell back on the child that was left, not on row 0.
    EXPECT_EQ(d.m_diff_table->currentIndex().row(), head);
    // Double clicks on headers: a column goes to its parent, the description refuses.
    EXPECT_FALSE(med.moveUpDown(false, m.handleCount()));
    // Moves column 0 from /OTF to its parent, the root path.
    med.setParentXNode(0);
    EXPECT_STREQ(m.nodeList().at(0).path(), "/");
    // Opening and closing files follows the open-file list.
    std::unique_ptr<QZYNffOTF> third = std::make_unique<QZYNffOTF>(copyFont("DejaVuSans.ttf", "third.ttf"), 0);
    viewsApp()->setFiles({sans.get(), serif.get(), third.get()});
    EXPECT_EQ(m.columnCount(), 4);
    // The file leaves the list before it is destroyed, as the list holds plain pointers. The
    // columns then close up, and column 1 shows the third font.
    viewsApp()->files = {sans.get(), third.get()};
    serif.reset();
    EXPECT_EQ(m.columnCount(), 3);
    EXPECT_EQ(m.headerData(1, Qt::Horizontal).toString(), "third.ttf");
}

} // namespace test_diff
} // namespace
