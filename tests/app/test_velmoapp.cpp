// The application as a user runs it: started with damaged fonts and a copy
// of DejaVuSans on the command line, driven offscreen through its main
// window (tree clicks, typing into the nested table, the File menu's
// shortcuts and dialogs, answers to its questions) and checked against
// fontTools and ots-sanitize.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileOpenEvent>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QMimeData>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStatusBar>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>
#include <QScreen>
#include <QGuiApplication>
#include <QTimer>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QProcess>
#include <QUrl>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <sys/stat.h>
#include <time.h>

#include "fonttables.h"
#include "lib_save.h"
#include "otfbitmapdisplay.h"
#include "otfbitmapdisplay2.h"
#include "otfchecker.h"
#include "otfcolrdisplay.h"
#include "otfdiffdisplay.h"
#include "otfglyfcopytool.h"
#include "otfkerndisplay.h"
#include "otffontdisplay.h"
#include "qzynffcharacteritem.h"
#include "qzynffcharacterscene.h"
#include "otfglyfdisplay.h"
#include "pdftext.h"
#include "qzynffcharwidget.h"
#include "qzynfffontwidget.h"
#include "modalanswers.h"
#include "qttesthelpers.h"
#include "qzynclipboard.h"
#include "qzynffbrowser.h"
#include "qzynffbrowserwidget.h"
#include "qzynffeditortreewidget.h"
#include "qzynffmainwindow.h"
#include "qzynffotf.h"
#include "qzynffsqueezeintree.h"
#include "qzynffbytesview.h"
#include "qzynffwidget.h"
#include "qzynmessenger.h"
#include "qzynmodal.h"
#include "qzynvalidator.h"
#include "sfntbytes.h"
#include "ttmessage.h"
#include "velmoapplication.h"
#include "velmomainwindow.h"
#include "velmocharactermainwindow.h"
#include "qzynffcharacteritem.h"
#include "qzynffcharacterfunction.h"
#include "qzynfffunccharmerge.h"
#include "qzynfffunccharsetup.h"
#include "qzyneditor.h"
#include "velmopreferencesdialog.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_velmoapp {

using namespace velmotest;

namespace {

// Clicks OK in the export dialog once it is the active modal widget. The
// check is polled: the command may process events before it opens its
// dialog, and a zero-delay timer could then find no dialog and leave it
// waiting for ever.
void answerExportDialogOk()
{
    auto *timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer] {
        QWidget *d = QApplication::activeModalWidget();
        if (!d || d->windowTitle() != "OTF Export Dialog")
            return;
        timer->stop();
        timer->deleteLater();
        auto *box = d->findChild<QDialogButtonBox *>("m_button_box");
        ASSERT_NE(box, nullptr);
        QTest::mouseClick(box->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    timer->start();
}

// Files whose name holds "readonly" are opened without write access (the
// tests run as root, who may write every file).
class TestApplication : public VelmoApplication
{
public:
    TestApplication(int &argc, char **argv) : VelmoApplication(argc, argv) {}
    QZYNffFile *BrowserWidgetNewFileNode(const QString &path) const override
    {
        if (QFileInfo(path).fileName().contains("readonly") && QFileInfo(path).isFile())
            return new QZYNffOTF(path, 1);
        return VelmoApplication::BrowserWidgetNewFileNode(path);
    }
};

struct StartFiles
{
    std::string folder;
    std::string dejavu;
    std::vector<std::string> damaged;
};

StartFiles &startFiles()
{
    static StartFiles s;
    return s;
}

std::string withDirectoryEntry(std::string bytes, const std::string &tag, uint32_t offset, uint32_t length)
{
    const uint16_t n = be16(bytes, 4);
    for (uint16_t i = 0; i < n; ++i) {
        const size_t at = 12 + 16u * i;
        if (bytes.substr(at, 4) == tag) {
            if (offset != 0xFFFFFFFF)
                put32(bytes, at + 8, offset);
            if (length != 0xFFFFFFFF)
                put32(bytes, at + 12, length);
        }
    }
    return bytes;
}

VelmoApplication *app()
{
    return static_cast<VelmoApplication *>(QCoreApplication::instance());
}

VelmoMainWindow *window()
{
    return qobject_cast<VelmoMainWindow *>(app()->mainWindow);
}

QZYNffBrowserWidget *browser()
{
    return window()->browserWidget();
}

QZYNffFile *openFile(const QString &path)
{
    for (QZYNffFile *f : app()->fileNodes())
        if (f->filePath() == QFileInfo(path).absoluteFilePath())
            return f;
    return nullptr;
}

QZYNffEditorTreeWidget *treeOf(QZYNffFile *f)
{
    QZYNffEditor *s = browser()->findSelector(f);
    return s ? qobject_cast<QZYNffEditorTreeWidget *>(s->widget()) : nullptr;
}

// Clicks the item of a node in the file's tree.
void clickItem(QZYNffFile *f, const char *path)
{
    QZYNffEditorTreeWidget *tree = treeOf(f);
    ASSERT_NE(tree, nullptr);
    QZYNffTWItem *item = tree->twiByNodePath(path);
    ASSERT_NE(item, nullptr) << path;
    tree->scrollToItem(item);
    // Near the start of the label: a long label may reach past the view.
    const QRect r = tree->visualItemRect(item);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(r.left() + std::min(r.width() / 2, 12), r.center().y()));
}

QZYNffWidget *nestedTable()
{
    QZYNffEditor *e = browser()->currentEditor();
    return e ? qobject_cast<QZYNffWidget *>(e->widget()) : nullptr;
}

// Types a value into the nested table's field and presses Return.
void typeValue(const char *path, const QString &text)
{
    QZYNffWidget *w = nestedTable();
    ASSERT_NE(w, nullptr);
    QZYNffLineEdit *edit = w->findLineEditByPath(path);
    ASSERT_NE(edit, nullptr) << path;
    QTest::mouseClick(edit, Qt::LeftButton);
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

// The shortcut of a main-window action, typed into the focused widget.
void pressShortcut(QAction *a)
{
    ASSERT_FALSE(a->shortcut().isEmpty());
    QApplication::setActiveWindow(window());
    QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : window();
    const QKeySequence k = a->shortcut();
    QTest::keySequence(target, k);
}

QString messages()
{
    return app()->logWindow() ? app()->logWindow()->text() : QString();
}

// Opens files through File, Open.
void openThroughDialog(const QStringList &names)
{
    ModalAnswers answers([&](const QZYNModal::Request &r) {
        // The dialog, and a box telling why a chosen file did not open.
        if (r.kind == QZYNModal::Request::Warning && r.title == "File Open")
            return buttonAnswer(QMessageBox::Ok);
        EXPECT_EQ(r.kind, QZYNModal::Request::OpenFileNames);
        EXPECT_EQ(r.selectedFilter, "All fonts (*.otf *.ttf *.ttc)");
        return r.kind == QZYNModal::Request::OpenFileNames ? filesAnswer(names) : buttonAnswer(QMessageBox::Ok);
    });
    window()->m_open->trigger();
}

// The start copy of DejaVuSans, opened again where a test before closed it
// (in a run of all tests in one process).
QZYNffFile *startFont()
{
    const QString path = QString::fromStdString(startFiles().dejavu);
    if (!openFile(path))
        openThroughDialog({path});
    return openFile(path);
}

// Closes a file, saying No to keeping its changes.
void closeFile(QZYNffFile *f)
{
    if (!f)
        return;
    browser()->findSelector(f)->setFocus();
    ModalAnswers no([](const QZYNModal::Request &) { return buttonAnswer(QMessageBox::No); });
    window()->m_close->trigger();
}

// Closes every open file. CTest runs each test in a process of its own, where
// the start files are still open; tests that count files begin from none.
void closeAllFiles()
{
    while (!app()->fileNodes().isEmpty()) {
        QZYNffFile *f = app()->fileNodes().first();
        closeFile(f);
        if (!app()->fileNodes().isEmpty() && app()->fileNodes().first() == f)
            break;
    }
    ASSERT_TRUE(app()->fileNodes().isEmpty());
}

std::vector<std::string> folderEntries(const std::string &folder)
{
    std::vector<std::string> out;
    for (const QString &n : QDir(QString::fromStdString(folder)).entryList(QDir::Files | QDir::Hidden))
        out.push_back(n.toStdString());
    return out;
}

} // namespace

// The application starts with three damaged fonts and then a good one.
QApplication *createTestApplication(int &argc, char **argv)
{
    isolateSettings();
    StartFiles &s = startFiles();
    s.folder = tempDir();
    const std::string font = readFile(fontPath("DejaVuSans.ttf"));
    s.dejavu = s.folder + "/DejaVuSans.ttf";
    writeFile(s.dejavu, font);
    s.damaged = {s.folder + "/eleven.ttf", s.folder + "/truncated.ttf", s.folder + "/pastend.ttf"};
    writeFile(s.damaged[0], font.substr(0, 11));
    writeFile(s.damaged[1], font.substr(0, 300));
    writeFile(s.damaged[2], withDirectoryEntry(font, "post", uint32_t(font.size() + 64), 0xFFFFFFFF));
    std::vector<std::string> files = s.damaged;
    files.push_back(s.dejavu);
    // The application keeps the count by reference.
    static int count;
    char **args = commandLine(argc, argv, files, count);
    return new TestApplication(count, args);
}

TEST(VelmoApplication, StartsWithTheFontsOfTheCommandLine)
{
    velmotest::isolateSettings();
    ASSERT_NE(window(), nullptr);
    EXPECT_EQ(window()->objectName(), "VelmoMainWindow");
    EXPECT_TRUE(window()->isVisible());
    EXPECT_EQ(QCoreApplication::organizationName(), "ZYN++");
    EXPECT_EQ(app()->fullName(), "Velmo 3.70");
    ASSERT_NE(QZYNff::NodeDict, nullptr);
    // The damaged files gave no selector, their errors came forward.
    ASSERT_EQ(app()->fileNodes().size(), 1);
    EXPECT_EQ(app()->fileNodes().at(0)->filePath(), QString::fromStdString(startFiles().dejavu));
    ASSERT_NE(app()->logWindow(), nullptr);
    EXPECT_TRUE(app()->logWindow()->isVisible());
    EXPECT_TRUE(messages().contains("[ERROR]"));
    for (const std::string &d : startFiles().damaged)
        EXPECT_TRUE(messages().contains(QString::fromStdString(d))) << d;
    // Title: the application name, ":" and the caption of the file's tree.
    EXPECT_EQ(window()->windowTitle(), "Velmo:" + QString::fromStdString(startFiles().dejavu) + "/");
    // The menus: File, Edit, View, Tools (shown once it has an entry), Help;
    // no New.
    QStringList menus;
    for (QAction *a : window()->menuBar()->actions())
        if (a->isVisible())
            menus << a->text();
    EXPECT_EQ(menus, (QStringList{"&File", "&Edit", "&View", "&Tools", "&Help"}));
    ASSERT_FALSE(window()->toolsMenu()->actions().isEmpty());
    EXPECT_EQ(window()->toolsMenu()->actions().last(), window()->glyphEditAction());
    EXPECT_EQ(window()->glyphEditAction()->text(), "Glyph Editor");
    EXPECT_FALSE(window()->m_new->isVisible());
    EXPECT_EQ(window()->toolsMenu()->menuAction(), window()->menuBar()->actions().at(3));
    EXPECT_EQ(app()->openAction(), window()->m_open);
    saveShot(*window(), "velmo_main_window");
}

TEST(VelmoApplication, EditsATableValueAndSavesIt)
{
    velmotest::isolateSettings();
    QZYNffFile *f = openFile(QString::fromStdString(startFiles().dejavu));
    ASSERT_NE(f, nullptr);
    const auto before = fontTables(startFiles().dejavu);
    clickItem(f, "/OTF/head/Struct");
    QZYNffEditor *e = browser()->currentEditor();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->objectName(), "BrowserEditor");
    EXPECT_EQ(e->nodepath(), "/OTF/head/Struct");
    ASSERT_NE(nestedTable(), nullptr);
    EXPECT_EQ(window()->windowTitle(), "Velmo:" + f->filePath() + "/OTF/head/Struct");
    EXPECT_FALSE(window()->m_save->isEnabled());
    typeValue("/OTF/head/Struct/unitsPerEm", "1000");
    EXPECT_TRUE(messages().contains("\"DejaVuSans.ttf\" has been changed at \"/OTF/head/Struct/unitsPerEm\"."));
    EXPECT_TRUE(f->changed());
    EXPECT_TRUE(window()->m_save->isEnabled());
    saveShot(*window(), "velmo_head_edited");
    pressShortcut(window()->m_save);
    EXPECT_FALSE(f->changed());
    EXPECT_FALSE(window()->m_save->isEnabled());
    const std::string path = startFiles().dejavu;
    EXPECT_EQ(fontToolsEval(path, "f['head'].unitsPerEm"), "1000");
    auto after = fontTables(path);
    EXPECT_EQ(after.size(), before.size());
    for (const auto &t : before) {
        if (t.first != "head") {
            EXPECT_EQ(after[t.first], t.second) << t.first;
        }
    }
    EXPECT_TRUE(otsSanitizes(path));
    // Only the font is in its folder: the temporary file was renamed over it.
    for (const std::string &n : folderEntries(startFiles().folder))
        EXPECT_TRUE(n == "DejaVuSans.ttf" || n.find(".ttf") != std::string::npos) << n;

    // A second edit in another table and a second save keep both.
    clickItem(f, "/OTF/hhea/Struct");
    ASSERT_EQ(browser()->currentEditor()->nodepath(), "/OTF/hhea/Struct");
    typeValue("/OTF/hhea/Struct/lineGap", "77");
    EXPECT_TRUE(f->changed());
    pressShortcut(window()->m_save);
    EXPECT_FALSE(f->changed());
    EXPECT_EQ(fontToolsEval(path, "(f['head'].unitsPerEm, f['hhea'].lineGap)"), "(1000, 77)");
    EXPECT_TRUE(otsSanitizes(path));
}

// Expanding a row in line grows the table in the editor box, which sizes
// it by its full extent (a table that kept its old height showed a strip
// with scroll bars).
TEST(VelmoApplication, ExpandingARowGrowsTheNestedTable)
{
    velmotest::keepClipRing();
    velmotest::isolateSettings();
    QZYNffFile *f = openFile(QString::fromStdString(startFiles().dejavu));
    ASSERT_NE(f, nullptr);
    window()->resize(1200, 900);
    clickItem(f, "/OTF/head");
    QZYNffWidget *w = nestedTable();
    ASSERT_NE(w, nullptr);
    QApplication::processEvents();
    const int collapsed = w->height();
    QZYNffLabel *mark = nullptr;
    for (QZYNffLabel *l : w->findChildren<QZYNffLabel *>(QString(), Qt::FindDirectChildrenOnly))
        if (l->isVisible() && l->mode() == QZYNffLabel::LBModeSqueezer)
            mark = l;
    ASSERT_NE(mark, nullptr);
    QTest::mouseClick(mark, Qt::LeftButton);
    QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QApplication::processEvents();
    ASSERT_TRUE(w->squeezeRoot && w->squeezeRoot->isSqueezedIn("/OTF/head/Struct"));
    EXPECT_GT(w->height(), collapsed + 10 * w->rowHeight);
    // A table narrower than its full width has the horizontal bar below
    // its last row.
    const int bar = w->width() < w->xMaxFull ? w->hScrollBar->height() : 0;
    EXPECT_EQ(w->height(), std::min(w->yMaxFull + bar, w->parentWidget()->height() - 4));
    EXPECT_FALSE(w->vScrollBar->isVisible());
    saveShot(*window(), "velmo_head_expanded");
    QTest::mouseClick(mark, Qt::LeftButton);
    QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QApplication::processEvents();
    EXPECT_EQ(w->height(), collapsed);
}

namespace {

// Shows the 'name' records of the start copy of DejaVuSans in the nested
// table of a large main window.
QZYNffFile *showDejaVuNames()
{
    QZYNffFile *f = startFont();
    if (!f)
        return nullptr;
    window()->resize(1200, 900);
    QApplication::setActiveWindow(window());
    clickItem(f, "/OTF/name/List");
    return nestedTable() ? f : nullptr;
}

// Clicks into the string field of a 'name' record shown; answers the field.
QZYNffLineEdit *clickNameString(int row)
{
    QZYNffWidget *w = nestedTable();
    QZYNffLineEdit *edit =
        w ? w->findLineEditByPath(QString("/OTF/name/List#%1/nameString").arg(row).toLatin1().constData()) : nullptr;
    if (edit)
        QTest::mouseClick(edit, Qt::LeftButton);
    return edit;
}

} // namespace

// A click into a field of a list row selects the row and makes the table
// the editor of the Edit menu (the tree kept that role, so Copy stayed
// disabled and copied nothing).
TEST(VelmoApplication, ClickingAFieldLetsTheEditMenuCopyItsRow)
{
    velmotest::keepClipRing();
    velmotest::isolateSettings();
    ASSERT_NE(showDejaVuNames(), nullptr);
    QZYNffLineEdit *five = clickNameString(5);
    ASSERT_NE(five, nullptr);
    EXPECT_EQ(five->text(), "Version 2.37");
    EXPECT_TRUE(five->hasFocus());
    EXPECT_EQ(QZYNffEditor::focusEditor, browser()->currentEditor());
    EXPECT_TRUE(window()->m_copy->isEnabled());
    EXPECT_TRUE(window()->m_cut->isEnabled());
    window()->m_copy->trigger();
    EXPECT_EQ(app()->clipRing().current().count(), 1);

    // So does a field of a table expanded in line, with the focus in the tree.
    QZYNffFile *f = startFont();
    clickItem(f, "/OTF/name");
    QZYNffWidget *w = nestedTable();
    ASSERT_NE(w, nullptr);
    QZYNffLabel *mark = nullptr;
    for (QZYNffLabel *l : w->findChildren<QZYNffLabel *>(QString(), Qt::FindDirectChildrenOnly))
        if (l->isVisible() && l->mode() == QZYNffLabel::LBModeSqueezer && l->path.bytes() == "/OTF/name/List")
            mark = l;
    ASSERT_NE(mark, nullptr);
    QTest::mouseClick(mark, Qt::LeftButton);
    QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QApplication::processEvents();
    QApplication::setActiveWindow(window()); // the message window of the start came forward
    treeOf(f)->setFocus();
    ASSERT_NE(QZYNffEditor::focusEditor, browser()->currentEditor());
    QZYNffLineEdit *seven = w->findLineEditByPath("/OTF/name/List#7/nameString");
    ASSERT_NE(seven, nullptr);
    EXPECT_NE(seven->owner, w);
    QTest::mouseClick(seven, Qt::LeftButton);
    EXPECT_EQ(QZYNffEditor::focusEditor, browser()->currentEditor());
    EXPECT_TRUE(window()->m_copy->isEnabled());
}

// A paste over the row whose field has the focus keeps the pasted values:
// the field, which ends its editing as the table is laid out again, writes
// back only what was typed (it wrote the old row's text over the pasted
// one). The focus goes from the field to the table (it went nowhere, and
// the keys reached no widget).
TEST(VelmoApplication, PastingOverTheRowOfTheFocusedFieldKeepsThePastedValues)
{
    velmotest::keepClipRing();
    velmotest::isolateSettings();
    QZYNffFile *f = showDejaVuNames();
    ASSERT_NE(f, nullptr);
    ASSERT_NE(clickNameString(5), nullptr);
    window()->m_copy->trigger();
    ASSERT_NE(clickNameString(3), nullptr);
    EXPECT_TRUE(window()->m_paste->isEnabled());
    window()->m_paste->trigger();
    EXPECT_TRUE(f->changed());
    EXPECT_EQ(f->findValue("/OTF/name/List#3/nameString", nullptr, 3), "Version 2.37");
    QZYNffLineEdit *three = nestedTable()->findLineEditByPath("/OTF/name/List#3/nameString");
    ASSERT_NE(three, nullptr);
    EXPECT_EQ(three->text(), "Version 2.37");
    EXPECT_EQ(QApplication::focusWidget(), nestedTable());
    EXPECT_EQ(QZYNffEditor::focusEditor, browser()->currentEditor());
    saveShot(*window(), "velmo_name_row_pasted");
    window()->m_save->trigger();
    EXPECT_FALSE(f->changed());
    // Row 3 (the Macintosh unique name) holds a copy of row 5 (the version).
    EXPECT_EQ(fontToolsEval(startFiles().dejavu,
                            "[(n.nameID, n.toUnicode()) for n in f['name'].names if n.platformID == 1][3:6]"),
              "[(4, 'DejaVu Sans'), (5, 'Version 2.37'), (5, 'Version 2.37')]");
    EXPECT_TRUE(otsSanitizes(startFiles().dejavu));
}

// Edit, Paste selects the pasted rows: over a selected row they take its
// place, with the whole list selected they follow its last row; a Grow
// after it then acts there (it acted on row 0 of the still selected list).
TEST(VelmoApplication, PasteSelectsThePastedRows)
{
    velmotest::keepClipRing();
    velmotest::isolateSettings();
    QZYNffFile *f = showDejaVuNames();
    ASSERT_NE(f, nullptr);
    QZYNffList *list = qobject_cast<QZYNffList *>(f->findNode("/OTF/name/List", 3));
    ASSERT_NE(list, nullptr);
    ASSERT_NE(clickNameString(5), nullptr);
    window()->m_copy->trigger();
    QZYNffWidget *w = nestedTable();
    ASSERT_NE(w, nullptr);
    const unsigned count = list->count();
    w->setSelection("/OTF/name/List", QZYNff::NoIndex, QZYNff::NoIndex);
    ASSERT_TRUE(window()->m_paste->isEnabled());
    captureOut([&] { window()->m_paste->trigger(); });
    ASSERT_EQ(list->count(), count + 1);
    const QZYNffSelection &s = w->topSelection();
    EXPECT_EQ(s.path, QByteArray("/OTF/name/List"));
    ASSERT_EQ(s.ranges.count(), 1u);
    EXPECT_EQ(s.ranges.at(0).first, count);
    EXPECT_EQ(s.ranges.at(0).last, count);
    EXPECT_EQ(f->findValue(("/OTF/name/List#" + std::to_string(count) + "/nameString").c_str(), nullptr, 3),
              "Version 2.37");
    // Over row 2: the pasted row is row 2.
    w->setSelection("/OTF/name/List", 2, 2);
    captureOut([&] { window()->m_paste->trigger(); });
    EXPECT_EQ(list->count(), count + 1);
    ASSERT_EQ(w->topSelection().ranges.count(), 1u);
    EXPECT_EQ(w->topSelection().ranges.at(0).first, 2u);
    EXPECT_EQ(w->topSelection().ranges.at(0).last, 2u);
    EXPECT_EQ(f->findValue("/OTF/name/List#2/nameString", nullptr, 3), "Version 2.37");
}

// A double click on an item of a file's tree opens the node in a window of
// its own (the tree's request went to nothing).
TEST(VelmoApplication, DoubleClickingATreeItemOpensTheNodeInAWindow)
{
    velmotest::isolateSettings();
    QZYNffFile *f = startFont();
    ASSERT_NE(f, nullptr);
    window()->resize(1200, 900);
    QApplication::setActiveWindow(window());
    QZYNffEditorTreeWidget *tree = treeOf(f);
    ASSERT_NE(tree, nullptr);
    QZYNffTWItem *item = tree->twiByNodePath("/OTF/hhea/Struct");
    ASSERT_NE(item, nullptr);
    tree->scrollToItem(item);
    const QRect r = tree->visualItemRect(item);
    const QPoint at(r.left() + std::min(r.width() / 2, 12), r.center().y());
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    ASSERT_EQ(browser()->currentEditor()->nodepath(), "/OTF/hhea/Struct");
    EXPECT_TRUE(browser()->editors("DockEditor").isEmpty());
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    const QList<QZYNffEditor *> windows = browser()->editors("DockEditor");
    ASSERT_EQ(windows.size(), 1);
    QZYNffEditor *e = windows.first();
    EXPECT_EQ(e->owner(), f);
    EXPECT_EQ(e->nodepath(), "/OTF/hhea/Struct");
    ASSERT_NE(e->widget(), nullptr);
    EXPECT_TRUE(e->widget()->isWindow());
    EXPECT_TRUE(e->widget()->isVisible());
    EXPECT_EQ(e->widget()->windowTitle(), f->filePath() + "/OTF/hhea/Struct");
    auto *table = qobject_cast<QZYNffWidget *>(e->widget());
    ASSERT_NE(table, nullptr);
    EXPECT_NE(table->findLineEditByPath("/OTF/hhea/Struct/lineGap"), nullptr);
    // The window shows all of its table, up to the screen (it opened as a
    // strip 78 pixels tall).
    const QSize content = table->sizeHint();
    ASSERT_TRUE(content.isValid());
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect g = e->widget()->geometry();
    EXPECT_GE(g.height(), std::min(content.height(), room.bottom() - g.y()));
    EXPECT_GE(g.width(), std::min(content.width(), room.right() - g.x()));
    EXPECT_GT(e->widget()->height(), 200);
    // The browser keeps showing the node.
    EXPECT_EQ(browser()->currentEditor()->nodepath(), "/OTF/hhea/Struct");
    saveShot(*e->widget(), "velmo_tree_double_click_window");
    e->widget()->close();
}

// After Save As under a new name the title names the new file and the node
// shown (it fell back to the file's root, the caption of its tree).
TEST(VelmoApplication, SaveAsKeepsTheTitleOnTheNodeShown)
{
    velmotest::isolateSettings();
    QZYNffFile *f = startFont();
    ASSERT_NE(f, nullptr);
    clickItem(f, "/OTF/head/Struct");
    ASSERT_EQ(window()->windowTitle(), "Velmo:" + f->filePath() + "/OTF/head/Struct");
    const QString copy = QString::fromStdString(tempDir() + "/renamed.ttf");
    {
        ModalAnswers as([&](const QZYNModal::Request &) { return filesAnswer({copy}); });
        window()->m_saveAs->trigger();
    }
    ASSERT_EQ(f->filePath(), copy);
    EXPECT_EQ(browser()->currentEditor()->nodepath(), "/OTF/head/Struct");
    EXPECT_EQ(window()->windowTitle(), "Velmo:" + copy + "/OTF/head/Struct");
    clickItem(f, "/OTF/hhea/Struct");
    EXPECT_EQ(window()->windowTitle(), "Velmo:" + copy + "/OTF/hhea/Struct");
}

// Closing a file while one of its nodes is shown names the file whose root
// is then chosen in the title (it kept naming the closed file's node).
TEST(VelmoApplication, ClosingAFileMovesTheTitleToTheFileLeft)
{
    velmotest::isolateSettings();
    QZYNffFile *f = startFont();
    ASSERT_NE(f, nullptr);
    const QString other = QString::fromStdString(tempDir() + "/other.ttf");
    writeFile(other.toStdString(), readFile(fontPath("DejaVuSans-Bold.ttf")));
    openThroughDialog({other});
    QZYNffFile *g = openFile(other);
    ASSERT_NE(g, nullptr);
    clickItem(g, "/OTF/hhea/Struct");
    ASSERT_EQ(window()->windowTitle(), "Velmo:" + other + "/OTF/hhea/Struct");
    closeFile(g);
    ASSERT_EQ(openFile(other), nullptr);
    QZYNffEditor *left = browser()->findSelector(app()->fileNodes().first());
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->selection().path, "/");
    EXPECT_EQ(window()->windowTitle(), "Velmo:" + app()->fileNodes().first()->filePath() + "/");
    EXPECT_FALSE(window()->windowTitle().contains(other));
}

TEST(VelmoApplication, ClosingWithUnsavedChangesAsks)
{
    velmotest::isolateSettings();
    const std::string folder = tempDir();
    const QString path = QString::fromStdString(folder + "/close.ttf");
    writeFile(path.toStdString(), readFile(fontPath("DejaVuSans.ttf")));
    const std::string original = readFile(path.toStdString());
    auto openAndEdit = [&](const QString &value) {
        openThroughDialog({path});
        QZYNffFile *f = openFile(path);
        EXPECT_NE(f, nullptr);
        if (!f)
            return f;
        clickItem(f, "/OTF/head/Struct");
        typeValue("/OTF/head/Struct/unitsPerEm", value);
        EXPECT_TRUE(f->changed());
        return f;
    };
    // The question answered with b; a save that fails then tells why in a
    // box of its own, naming the file (failing: the box is expected).
    auto closeAnswering = [&](QMessageBox::StandardButton b, bool failing = false) {
        ModalAnswers a([&](const QZYNModal::Request &r) {
            if (r.kind == QZYNModal::Request::Warning)
                return buttonAnswer(QMessageBox::Ok);
            EXPECT_EQ(r.text, "Save changes to file \"" + path + "\"?");
            return buttonAnswer(b);
        });
        pressShortcut(window()->m_close);
        ASSERT_EQ(a.requests.size(), failing ? 2u : 1u);
        if (failing) {
            EXPECT_EQ(a.requests[1].title, "File Save");
            EXPECT_TRUE(a.requests[1].text.startsWith("File \"" + path + "\" not saved: "))
                << a.requests[1].text.toStdString();
        }
    };
    QZYNffFile *f = openAndEdit("1024");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(QString::fromStdString(readFile(fontPath("DejaVuSans.ttf")).substr(0, 4)).size(), 4);
    closeAnswering(QMessageBox::Cancel);
    EXPECT_EQ(openFile(path), f);
    closeAnswering(QMessageBox::No);
    EXPECT_EQ(openFile(path), nullptr);
    EXPECT_EQ(readFile(path.toStdString()), original);

    openAndEdit("1024");
    closeAnswering(QMessageBox::Yes);
    EXPECT_EQ(openFile(path), nullptr);
    EXPECT_EQ(fontToolsEval(path.toStdString(), "f['head'].unitsPerEm"), "1024");

    // A save that fails (a folder took the file's place) keeps the file
    // open, with the error in the log.
    f = openAndEdit("512");
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QDir().mkpath(path + "/x"));
    const int errors = messages().count("[ERROR]");
    closeAnswering(QMessageBox::Yes, true);
    EXPECT_EQ(openFile(path), f);
    EXPECT_TRUE(f->changed());
    EXPECT_GT(messages().count("[ERROR]"), errors);
    EXPECT_EQ(folderEntries(folder), std::vector<std::string>{}); // no temporary file left
    // Quit with a save that fails: the box, then the note that quitting
    // stopped because the file could not be saved; the file stays open.
    {
        std::vector<QZYNModal::Request> asked;
        ModalAnswers a([&](const QZYNModal::Request &r) {
            asked.push_back(r);
            return buttonAnswer(r.kind == QZYNModal::Request::Warning ? QMessageBox::Ok : QMessageBox::Yes);
        });
        const int cancelled = messages().count("[NOTE] Close all canceled by user.");
        window()->m_quit->trigger();
        ASSERT_EQ(asked.size(), 2u);
        EXPECT_EQ(asked[0].text, "Save changes to file \"" + path + "\"?");
        EXPECT_TRUE(asked[1].text.startsWith("File \"" + path + "\" not saved: ")) << asked[1].text.toStdString();
        EXPECT_TRUE(messages().contains("[NOTE] Close all stopped: file \"" + path + "\" could not be saved."));
        EXPECT_EQ(messages().count("[NOTE] Close all canceled by user."), cancelled);
        EXPECT_EQ(openFile(path), f);
    }
    closeAnswering(QMessageBox::No);
    EXPECT_EQ(openFile(path), nullptr);

    // Quit with Cancel keeps the program and its files; no geometry written.
    const QString other = QString::fromStdString(tempDir() + "/quit.ttf");
    writeFile(other.toStdString(), readFile(fontPath("DejaVuSans.ttf")));
    openThroughDialog({other});
    QZYNffFile *g = openFile(other);
    ASSERT_NE(g, nullptr);
    clickItem(g, "/OTF/head/Struct");
    typeValue("/OTF/head/Struct/unitsPerEm", "1000");
    uSet.clear();
    {
        ModalAnswers cancel([](const QZYNModal::Request &) { return buttonAnswer(QMessageBox::Cancel); });
        window()->m_quit->trigger();
    }
    EXPECT_TRUE(messages().contains("[NOTE] Close all canceled by user."));
    EXPECT_EQ(openFile(other), g);
    EXPECT_FALSE(uSet.contains("/browser/geometry"));
    closeFile(g);
    EXPECT_EQ(openFile(other), nullptr);
}

TEST(VelmoApplication, ReadOnlyFilesAskWarnAndAreSkipped)
{
    velmotest::isolateSettings();
    const QString path = QString::fromStdString(tempDir() + "/readonly.ttf");
    writeFile(path.toStdString(), readFile(fontPath("DejaVuSans.ttf")));
    {
        ModalAnswers cancel([&](const QZYNModal::Request &r) {
            if (r.kind == QZYNModal::Request::OpenFileNames)
                return filesAnswer({path});
            EXPECT_EQ(r.title, "File Open");
            EXPECT_EQ(r.text, "File \"" + path + "\" is read only. Any changes will be discarded on close.");
            EXPECT_EQ(r.defaultButton, QMessageBox::Cancel);
            return buttonAnswer(QMessageBox::Cancel);
        });
        window()->m_open->trigger();
        EXPECT_EQ(cancel.requests.size(), 2u);
    }
    EXPECT_EQ(openFile(path), nullptr);
    EXPECT_TRUE(messages().contains("[NOTE] Open file without write permission canceled by user."));
    {
        ModalAnswers ok([&](const QZYNModal::Request &r) {
            return r.kind == QZYNModal::Request::OpenFileNames ? filesAnswer({path}) : buttonAnswer(QMessageBox::Ok);
        });
        window()->m_open->trigger();
    }
    QZYNffFile *f = openFile(path);
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(window()->windowTitle().contains("(read only)"));
    clickItem(f, "/OTF/head/Struct");
    {
        ModalAnswers warn([&](const QZYNModal::Request &r) {
            EXPECT_EQ(r.title, "File Save");
            return buttonAnswer(QMessageBox::Ok);
        });
        browser()->save();
        EXPECT_EQ(warn.requests.size(), 1u);
    }
    EXPECT_TRUE(messages().contains("[NOTE] File \"" + path + "\" is read only, try Save As with a different file name."));
    // Save All leaves it alone even when it is marked changed.
    const std::string before = readFile(path.toStdString());
    f->setChangedFlag();
    {
        ModalAnswers none([](const QZYNModal::Request &) { return buttonAnswer(QMessageBox::Ok); });
        browser()->saveAll();
        EXPECT_TRUE(none.requests.empty());
    }
    EXPECT_EQ(readFile(path.toStdString()), before);
    {
        ModalAnswers discard([&](const QZYNModal::Request &r) {
            EXPECT_EQ(r.text, "Discard changes to read only file \"" + path + "\"?");
            return buttonAnswer(QMessageBox::Ok);
        });
        browser()->findSelector(f)->setFocus();
        window()->m_close->trigger();
    }
    EXPECT_EQ(openFile(path), nullptr);
}

TEST(VelmoApplication, DamagedFontsThroughOpen)
{
    velmotest::isolateSettings();
    const std::string folder = tempDir();
    const std::string font = readFile(fontPath("DejaVuSans.ttf"));
    const QString eleven = QString::fromStdString(folder + "/eleven.ttf");
    const QString cut = QString::fromStdString(folder + "/cut.ttf");
    const QString table = QString::fromStdString(folder + "/badpost.ttf");
    const QString good = QString::fromStdString(folder + "/good.ttf");
    writeFile(eleven.toStdString(), font.substr(0, 11));
    writeFile(cut.toStdString(), font.substr(0, font.size() / 2));
    // A 'post' table too short for its header.
    writeFile(table.toStdString(), withDirectoryEntry(font, "post", 0xFFFFFFFF, 4));
    writeFile(good.toStdString(), font);
    app()->logWindow()->hide();
    const int before = app()->fileNodes().size();
    openThroughDialog({eleven, cut});
    EXPECT_EQ(app()->fileNodes().size(), before);
    EXPECT_TRUE(app()->logWindow()->isVisible());
    EXPECT_TRUE(messages().contains("\"" + eleven + "\""));
    EXPECT_TRUE(messages().contains("\"" + cut + "\""));
    openThroughDialog({table, good});
    QZYNffFile *t = openFile(table);
    QZYNffFile *g = openFile(good);
    ASSERT_NE(t, nullptr);
    ASSERT_NE(g, nullptr);
    // Opening the table converts it, which fails.
    QZYNffEditorTreeWidget *tree = treeOf(t);
    ASSERT_NE(tree, nullptr);
    QZYNffTWItem *post = tree->twiByNodePath("/OTF/post");
    ASSERT_NE(post, nullptr);
    post->setExpanded(true);
    EXPECT_TRUE(messages().contains("[ERROR] Extern to intern conversion of 'post' table failed with error code"));
    closeFile(t);
    closeFile(g);
    EXPECT_EQ(app()->fileNodes().size(), before);
}

TEST(VelmoApplication, CollectionNavigationAndSaveAs)
{
    velmotest::isolateSettings();
    const std::string folder = tempDir();
    const QString cjk = QString::fromStdString(folder + "/cjk.ttc");
    writeFile(cjk.toStdString(), readFile(fontPath("NotoSansCJK-Regular.ttc")));
    const QString a = QString::fromStdString(folder + "/a.ttf");
    const QString b = QString::fromStdString(folder + "/b.ttf");
    writeFile(a.toStdString(), readFile(fontPath("DejaVuSans.ttf")));
    writeFile(b.toStdString(), readFile(fontPath("DejaVuSans-Bold.ttf")));
    for (QZYNffFile *f : app()->fileNodes())
        closeFile(f);
    openThroughDialog({a, cjk, b});
    ASSERT_EQ(app()->fileNodes().size(), 3);
    QZYNffFile *fa = openFile(a), *fc = openFile(cjk), *fb = openFile(b);
    ASSERT_TRUE(fa && fc && fb);
    // The collection's tree: the header item and ten fonts.
    QZYNffEditorTreeWidget *tree = treeOf(fc);
    ASSERT_NE(tree, nullptr);
    QZYNffTWItem *ttc = tree->twiByNodePath("/TTC");
    ASSERT_NE(ttc, nullptr);
    QStringList children;
    for (int i = 0; i < ttc->childCount(); ++i)
        children << QString::fromLatin1(static_cast<QZYNffTWItem *>(ttc->child(i))->nodepath);
    ASSERT_EQ(children.size(), 11);
    EXPECT_EQ(children.at(0), "/TTC/TTCHeader");
    EXPECT_EQ(children.at(10), "/TTC/OTF10");

    // Next File Below and Above go through the files with the same node.
    clickItem(fa, "/OTF/head");
    ASSERT_EQ(browser()->currentEditor()->owner(), fa);
    pressShortcut(window()->m_below);
    EXPECT_EQ(browser()->currentEditor()->owner(), fb); // the collection has no /OTF/head
    EXPECT_EQ(browser()->currentEditor()->nodepath(), "/OTF/head");
    EXPECT_FALSE(browser()->selectNeighbor(true)); // no wrap
    EXPECT_EQ(browser()->currentEditor()->owner(), fb);
    window()->m_above->trigger();
    EXPECT_EQ(browser()->currentEditor()->owner(), fa);
    EXPECT_FALSE(browser()->selectNeighbor(false));

    // Parent: /TTC/OTF2/hhea -> /TTC/OTF2 -> /TTC; a top-level node has none.
    clickItem(fc, "/TTC/OTF2/hhea");
    ASSERT_EQ(browser()->currentEditor()->nodepath(), "/TTC/OTF2/hhea");
    // Choosing a node in one tree clears the others' selections.
    EXPECT_TRUE(treeOf(fa)->selectedItems().isEmpty());
    EXPECT_TRUE(treeOf(fb)->selectedItems().isEmpty());
    // The tools' font: the one of the node selected in the tree.
    QZYNffFile *active = nullptr;
    unsigned fontIndex = 99;
    EXPECT_TRUE(window()->activeFont(active, fontIndex));
    EXPECT_EQ(active, fc);
    EXPECT_EQ(fontIndex, 1u);
    window()->viewBack();
    EXPECT_EQ(browser()->currentEditor()->nodepath(), "/TTC/OTF2");
    window()->viewBack();
    EXPECT_EQ(browser()->currentEditor()->nodepath(), "/TTC");
    window()->viewBack();
    EXPECT_EQ(browser()->currentEditor()->nodepath(), "/TTC");

    browser()->findSelector(fc)->setNoSelection();
    EXPECT_TRUE(window()->activeFont(active, fontIndex));
    EXPECT_EQ(fontIndex, 0u);

    // The View edit types: the dump, then the nested tables again.
    clickItem(fc, "/TTC/OTF2/hhea/Struct");
    EXPECT_NE(nestedTable(), nullptr);
    pressShortcut(window()->m_dump);
    EXPECT_EQ(browser()->nodeEditType(), 3);
    EXPECT_EQ(browser()->currentEditor()->type(), 3);
    EXPECT_EQ(nestedTable(), nullptr);
    saveShot(*window(), "velmo_collection_dump");
    window()->m_nested->trigger();
    EXPECT_EQ(browser()->currentEditor()->type(), 2);
    EXPECT_NE(nestedTable(), nullptr);

    // Taking the node that is shown opens a clone at 20, 30.
    QZYNffEditor *shown = browser()->currentEditor();
    browser()->createOrCloneEditor(fc, "/TTC/OTF2/hhea/Struct");
    QList<QZYNffEditor *> clones = browser()->editors("DockEditor");
    ASSERT_EQ(clones.size(), 1);
    EXPECT_EQ(browser()->currentEditor(), shown);
    ASSERT_NE(clones.first()->widget(), nullptr);
    EXPECT_EQ(clones.first()->widget()->geometry().topLeft(), QPoint(20, 30));
    EXPECT_EQ(clones.first()->widget()->size(), shown->widget()->size());

    // Save As to a new path: equal tables, accepted by ots-sanitize.
    const QString copy = QString::fromStdString(folder + "/saved.ttc");
    browser()->findSelector(fc)->setFocus();
    {
        ModalAnswers as([&](const QZYNModal::Request &r) {
            EXPECT_EQ(r.kind, QZYNModal::Request::SaveFileName);
            EXPECT_EQ(r.directory, cjk);
            return filesAnswer({copy});
        });
        pressShortcut(window()->m_saveAs);
    }
    EXPECT_EQ(fc->filePath(), copy);
    for (int font : {0, 9}) {
        const auto x = fontTables(cjk.toStdString(), font);
        const auto y = fontTables(copy.toStdString(), font);
        EXPECT_EQ(x.size(), y.size());
        for (const auto &t : x) {
            if (t.first != "head") {
                EXPECT_EQ(y.at(t.first), t.second) << font << " " << t.first;
            }
        }
    }
    EXPECT_TRUE(otsSanitizes(copy.toStdString()));
    // Save As onto another open file is refused.
    {
        ModalAnswers refuse([&](const QZYNModal::Request &r) {
            if (r.kind == QZYNModal::Request::SaveFileName)
                return filesAnswer({a});
            EXPECT_EQ(r.title, "File Save As");
            return buttonAnswer(QMessageBox::Ok);
        });
        window()->m_saveAs->trigger();
        EXPECT_EQ(refuse.requests.size(), 2u);
    }
    EXPECT_EQ(fc->filePath(), copy);
    for (QZYNffFile *f : app()->fileNodes())
        closeFile(f);
    EXPECT_TRUE(app()->fileNodes().isEmpty());
    EXPECT_EQ(window()->windowTitle(), "Velmo:");
}

TEST(BrowserMainWindow, DefaultGeometry)
{
    velmotest::isolateSettings();
    EXPECT_EQ(QZYNffBrowserMainWindow::properWindowGeometry(QRect(0, 0, 1920, 1080), 20), QRect(448, 166, 1024, 768));
    // Odd spare room gives one more pixel; a small desktop keeps its insets.
    EXPECT_EQ(QZYNffBrowserMainWindow::properWindowGeometry(QRect(0, 0, 1921, 1081), 20), QRect(448, 166, 1025, 769));
    EXPECT_EQ(QZYNffBrowserMainWindow::properWindowGeometry(QRect(0, 0, 800, 600), 0), QRect(32, 48, 736, 520));
    EXPECT_EQ(QZYNffBrowserMainWindow::properWindowGeometry(QRect(0, 0, 800, 600), 10), QRect(20, 30, 760, 550));
}

TEST(BrowserMainWindow, SaveSaveAllAndCloseAllEnabling)
{
    velmotest::isolateSettings();
    closeAllFiles();
    const std::string folder = tempDir();
    const QString a = QString::fromStdString(folder + "/one.ttf");
    const QString b = QString::fromStdString(folder + "/two.ttf");
    writeFile(a.toStdString(), readFile(fontPath("DejaVuSans.ttf")));
    writeFile(b.toStdString(), readFile(fontPath("DejaVuSans.ttf")));
    openThroughDialog({a});
    QZYNffFile *fa = openFile(a);
    ASSERT_NE(fa, nullptr);
    EXPECT_TRUE(window()->m_close->isEnabled());
    EXPECT_TRUE(window()->m_saveAs->isEnabled());
    EXPECT_FALSE(window()->m_closeAll->isEnabled());
    clickItem(fa, "/OTF/head/Struct");
    typeValue("/OTF/head/Struct/unitsPerEm", "1000");
    // The one file changed, in focus: Save and Save All.
    EXPECT_TRUE(window()->m_save->isEnabled());
    EXPECT_TRUE(window()->m_saveAll->isEnabled());
    EXPECT_FALSE(window()->m_closeAll->isEnabled());
    openThroughDialog({b});
    QZYNffFile *fb = openFile(b);
    ASSERT_NE(fb, nullptr);
    // The focus on the unchanged second file: Save All for the first.
    EXPECT_FALSE(window()->m_save->isEnabled());
    EXPECT_TRUE(window()->m_saveAll->isEnabled());
    EXPECT_TRUE(window()->m_closeAll->isEnabled());
    // Opening the same file again by another name focuses it.
    const QString link = QString::fromStdString(folder + "/link.ttf");
    ASSERT_TRUE(QFile::link(a, link));
    openThroughDialog({link});
    EXPECT_EQ(app()->fileNodes().size(), 2);
    EXPECT_EQ(QZYNffEditor::focusEditor->owner(), fa);
    // Edit-menu rules on a list element and on the tree.
    clickItem(fa, "/OTF/hmtx/List");
    EXPECT_TRUE(window()->m_import->isEnabled());
    window()->m_saveAll->trigger();
    EXPECT_FALSE(fa->changed());
    EXPECT_EQ(fontToolsEval(a.toStdString(), "f['head'].unitsPerEm"), "1000");
    {
        ModalAnswers none([](const QZYNModal::Request &) { return buttonAnswer(QMessageBox::No); });
        pressShortcut(window()->m_closeAll);
    }
    EXPECT_TRUE(app()->fileNodes().isEmpty());
    EXPECT_FALSE(window()->m_close->isEnabled());
}

// Save All with two changed files saves both (the loop over the files went
// on over a list that the first save had rebuilt: a crash when the program
// ran as one process).
TEST(BrowserMainWindow, SaveAllSavesEveryChangedFile)
{
    velmotest::isolateSettings();
    closeAllFiles();
    const std::string folder = tempDir();
    const QStringList names = {QString::fromStdString(folder + "/first.ttf"),
                               QString::fromStdString(folder + "/second.ttf"),
                               QString::fromStdString(folder + "/third.ttf")};
    for (const QString &n : names)
        writeFile(n.toStdString(), readFile(fontPath("DejaVuSans.ttf")));
    const std::string untouched = readFile(names[1].toStdString());
    openThroughDialog(names);
    ASSERT_EQ(app()->fileNodes().size(), 3);
    const int gaps[] = {31, 0, 33};
    for (int i : {0, 2}) {
        QZYNffFile *f = openFile(names[i]);
        ASSERT_NE(f, nullptr);
        clickItem(f, "/OTF/hhea/Struct");
        typeValue("/OTF/hhea/Struct/lineGap", QString::number(gaps[i]));
        ASSERT_TRUE(f->changed());
    }
    ASSERT_TRUE(window()->m_saveAll->isEnabled());
    window()->m_saveAll->trigger();
    for (int i : {0, 2}) {
        EXPECT_FALSE(openFile(names[i])->changed()) << i;
        EXPECT_EQ(fontToolsEval(names[i].toStdString(), "f['hhea'].lineGap"), std::to_string(gaps[i])) << i;
        EXPECT_TRUE(otsSanitizes(names[i].toStdString())) << i;
    }
    EXPECT_EQ(readFile(names[1].toStdString()), untouched);
    EXPECT_FALSE(window()->m_saveAll->isEnabled());
    closeAllFiles();
}

// File, Save, Save As and Save All on a full disk (every write of the
// beside-file writer refused with ENOSPC): each shows a box naming the file
// and the system's reason, the file on disk stays, the font keeps its edit
// and its name; once the disk takes the file, Save writes the edit.
TEST(BrowserMainWindow, ASaveThatFailsSaysWhyInABox)
{
    velmotest::isolateSettings();
    closeAllFiles();
    const std::string folder = tempDir();
    const QString path = QString::fromStdString(folder + "/full.ttf"), other = QString::fromStdString(folder + "/other.ttf");
    writeFile(path.toStdString(), readFile(fontPath("DejaVuSans.ttf")));
    const std::string original = readFile(path.toStdString());
    openThroughDialog({path});
    QZYNffFile *f = openFile(path);
    ASSERT_NE(f, nullptr);
    clickItem(f, "/OTF/hhea/Struct");
    typeValue("/OTF/hhea/Struct/lineGap", "55");
    ASSERT_TRUE(f->changed());
    LIB_Save_Hooks full = {nullptr, nullptr, nullptr, nullptr, nullptr};
    full.Write = [](int, const void *, size_t) -> ssize_t {
        errno = ENOSPC;
        return -1;
    };
    const struct
    {
        const char *road;
        QAction *action;
        QString target;
    } roads[] = {{"Save", window()->m_save, path}, {"Save As", window()->m_saveAs, other},
                 {"Save All", window()->m_saveAll, path}};
    for (const auto &r : roads) {
        SCOPED_TRACE(r.road);
        std::vector<QZYNModal::Request> boxes;
        ModalAnswers a([&](const QZYNModal::Request &q) {
            if (q.kind == QZYNModal::Request::SaveFileName)
                return filesAnswer({other});
            boxes.push_back(q);
            return buttonAnswer(QMessageBox::Ok);
        });
        const LIB_Save_Hooks old = LIB_Save_Set_Hooks(full);
        r.action->trigger();
        LIB_Save_Set_Hooks(old);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].kind, QZYNModal::Request::Warning);
        EXPECT_EQ(boxes[0].title, "File Save");
        EXPECT_TRUE(boxes[0].text.contains("\"" + r.target + "\"")) << boxes[0].text.toStdString();
        EXPECT_TRUE(boxes[0].text.contains(QString::fromLocal8Bit(std::strerror(ENOSPC)))) << boxes[0].text.toStdString();
        EXPECT_TRUE(f->changed());
        EXPECT_EQ(f->filePath(), path);
        EXPECT_EQ(readFile(path.toStdString()), original);
        EXPECT_FALSE(QFile::exists(other));
    }
    window()->m_save->trigger();
    EXPECT_FALSE(f->changed());
    EXPECT_EQ(fontToolsEval(path.toStdString(), "f['hhea'].lineGap"), "55");
    closeAllFiles();
}

TEST(BrowserMainWindow, NumberModes)
{
    velmotest::isolateSettings();
    QZYNValidator::NumMode = 0;
    window()->m_dec->trigger();
    EXPECT_EQ(QZYNValidator::NumMode, 1);
    EXPECT_TRUE(QZYNValidator::bNumModeChanged);
    window()->m_dec->trigger();
    EXPECT_EQ(QZYNValidator::NumMode, 0);
    EXPECT_TRUE(window()->m_best->isChecked());
    window()->m_hex->trigger();
    EXPECT_EQ(QZYNValidator::NumMode, 2);
    EXPECT_TRUE(window()->m_hex->isChecked());
    window()->m_hex->trigger();
    EXPECT_EQ(QZYNValidator::NumMode, 0);
    EXPECT_TRUE(window()->m_best->isChecked());
    window()->m_hex->trigger();
    window()->m_best->trigger();
    EXPECT_EQ(QZYNValidator::NumMode, 0);
    // The shortcuts of the table.
    EXPECT_EQ(window()->m_hex->shortcut(), QKeySequence("0,x"));
    EXPECT_EQ(window()->m_dec->shortcut(), QKeySequence("0,d"));
    EXPECT_EQ(window()->m_dump->shortcut(), QKeySequence("Ctrl+T"));
    EXPECT_EQ(window()->m_close->shortcut(), QKeySequence("Ctrl+E"));
    EXPECT_EQ(window()->m_below->shortcut(), QKeySequence("Ctrl+Down"));
}

// View, hex, dec and best fitting show the values of every open table in
// the new mode: the browser's own and a node window (the table in the
// browser kept its fields' texts, the node window was not told at all).
TEST(BrowserMainWindow, NumberModesShowInEveryOpenTable)
{
    velmotest::isolateSettings();
    QZYNffFile *f = startFont();
    ASSERT_NE(f, nullptr);
    window()->resize(1200, 900);
    QApplication::setActiveWindow(window());
    clickItem(f, "/OTF/head/Struct");
    QZYNffWidget *w = nestedTable();
    ASSERT_NE(w, nullptr);
    QZYNffLabel *header = nullptr;
    for (QZYNffLabel *l : w->findChildren<QZYNffLabel *>(QString(), Qt::FindDirectChildrenOnly))
        if (l->isVisible() && l->mode() == QZYNffLabel::LBModeHeader && !header)
            header = l;
    ASSERT_NE(header, nullptr);
    QTest::mouseDClick(header, Qt::LeftButton);
    QZYNffMainWindow *node = nullptr;
    for (QWidget *t : QApplication::topLevelWidgets())
        if (auto *m = qobject_cast<QZYNffMainWindow *>(t))
            if (m->isVisible())
                node = m;
    ASSERT_NE(node, nullptr);
    auto texts = [&](QZYNffWidget *table) {
        QZYNffLineEdit *upem = table->findLineEditByPath("/OTF/head/Struct/unitsPerEm");
        QZYNffLineEdit *flags = table->findLineEditByPath("/OTF/head/Struct/flags");
        return upem && flags ? upem->text() + " " + flags->text() : QString();
    };
    // 2048 in the font as installed; earlier tests of one process may have
    // saved another.
    const int upem = f->findINumber("/OTF/head/Struct/unitsPerEm");
    const QString dec = QString::number(upem), hex = QString("0x%1").arg(upem, 4, 16, QChar('0'));
    EXPECT_EQ(texts(w), dec + " 0x001f");
    EXPECT_EQ(texts(node->widget), dec + " 0x001f");
    window()->m_hex->trigger();
    EXPECT_EQ(texts(nestedTable()), hex + " 0x001f");
    EXPECT_EQ(texts(node->widget), hex + " 0x001f");
    saveShot(*window(), "velmo_head_hex");
    window()->m_dec->trigger();
    EXPECT_EQ(texts(nestedTable()), dec + " 31");
    EXPECT_EQ(texts(node->widget), dec + " 31");
    window()->m_best->trigger();
    EXPECT_EQ(texts(nestedTable()), dec + " 0x001f");
    EXPECT_EQ(texts(node->widget), dec + " 0x001f");
    node->close();
}

TEST(BrowserMainWindow, DropsAndFileOpenEvents)
{
    velmotest::isolateSettings();
    closeAllFiles();
    const std::string folder = tempDir();
    const QString font = QString::fromStdString(folder + "/dropped.ttf");
    const QString text = QString::fromStdString(folder + "/notes.txt");
    writeFile(font.toStdString(), readFile(fontPath("DejaVuSans.ttf")));
    writeFile(text.toStdString(), "hello\n");
    QMimeData onlyText;
    onlyText.setUrls({QUrl::fromLocalFile(text)});
    QDragEnterEvent refused(QPoint(10, 10), Qt::CopyAction, &onlyText, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window(), &refused);
    EXPECT_FALSE(refused.isAccepted());
    QMimeData both;
    both.setUrls({QUrl::fromLocalFile(text), QUrl::fromLocalFile(font)});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &both, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &both, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window(), &drop);
    ASSERT_EQ(app()->fileNodes().size(), 1);
    EXPECT_EQ(app()->fileNodes().at(0)->filePath(), font);
    closeFile(openFile(font));

    QFileOpenEvent open(font);
    EXPECT_TRUE(QCoreApplication::sendEvent(app(), &open));
    EXPECT_NE(openFile(font), nullptr);
    QFileOpenEvent other(text);
    QCoreApplication::sendEvent(app(), &other);
    EXPECT_EQ(app()->fileNodes().size(), 1);
    closeFile(openFile(font));
}

TEST(VelmoApplication, DialogsRememberTheirFolders)
{
    velmotest::isolateSettings();
    closeAllFiles();
    const std::string folder = tempDir();
    const QString a = QString::fromStdString(folder + "/first.ttf");
    const QString b = QString::fromStdString(tempDir() + "/second.ttf");
    writeFile(a.toStdString(), readFile(fontPath("DejaVuSans.ttf")));
    writeFile(b.toStdString(), readFile(fontPath("DejaVuSans.ttf")));
    uSet.clear();
    {
        ModalAnswers open([&](const QZYNModal::Request &r) {
            EXPECT_EQ(r.title, "Select one or more files to open");
            EXPECT_EQ(r.directory, QFileInfo("./").absoluteFilePath());
            EXPECT_EQ(r.filter, VelmoApplication::fontFilters());
            return filesAnswer({a, b});
        });
        window()->m_open->trigger();
    }
    EXPECT_EQ(uSet.value("/directory/font").toString(), QString::fromStdString(folder));
    EXPECT_EQ(app()->fileNodes().size(), 2);
    // A cancelled open and a cancelled Save As only note it.
    {
        ModalAnswers cancel([](const QZYNModal::Request &) { return QZYNModal::Answer(); });
        window()->m_open->trigger();
        window()->m_saveAs->trigger();
    }
    EXPECT_TRUE(messages().contains("[NOTE] Open file canceled by user."));
    EXPECT_TRUE(messages().contains("[NOTE] Save as canceled by user."));
    // Import: the first dialog starts in the working folder with the
    // character layout filter; a node that does not resolve fails.
    uSet.clear();
    const QString cha = QString::fromStdString(folder + "/layout.cha");
    writeFile(cha.toStdString(), "not a layout\n");
    QStringList boxes; // the warning boxes of failed imports
    {
        ModalAnswers imp([&](const QZYNModal::Request &r) {
            if (r.kind == QZYNModal::Request::Warning) {
                EXPECT_EQ(r.title, "Import");
                boxes << r.text;
                return buttonAnswer(QMessageBox::Ok);
            }
            EXPECT_EQ(r.title, "Select file to import");
            EXPECT_EQ(r.directory, QFileInfo("./").absoluteFilePath());
            EXPECT_EQ(r.selectedFilter, VelmoApplication::chaFilter());
            QZYNModal::Answer x = filesAnswer({cha});
            x.selectedFilter = r.selectedFilter;
            return x;
        });
        app()->BrowserWidgetImportFile(openFile(a), QZYNffSelection("/OTF/noSuchTable"));
    }
    const QString failed = "[ERROR] Failed to import ZYN++ character layout file \"" + cha +
                           "\" to selection \"/OTF/noSuchTable\".";
    EXPECT_TRUE(messages().contains(failed));
    EXPECT_EQ(boxes, QStringList{failed});
    EXPECT_EQ(uSet.value("/directory/cha").toString(), QString::fromStdString(folder));
    {
        ModalAnswers cancel([](const QZYNModal::Request &) { return QZYNModal::Answer(); });
        app()->BrowserWidgetImportFile(openFile(a), QZYNffSelection("/OTF"));
    }
    EXPECT_TRUE(messages().contains("[NOTE] Import file canceled by user."));
    // Damaged values are left unread: a folder stored as a list opens in the
    // working folder; a filter the dialog does not offer preselects the
    // character layout one, in its folder (not a folder of the filter's text).
    uSet.setValue("/directory/font", QStringList{"/a", "/b"});
    uSet.setValue("/filter/import", "/tmp");
    {
        int asked = 0;
        ModalAnswers check([&](const QZYNModal::Request &r) {
            ++asked;
            if (r.title == "Select file to import") {
                EXPECT_EQ(r.directory, QString::fromStdString(folder));
                EXPECT_EQ(r.selectedFilter, VelmoApplication::chaFilter());
            } else {
                EXPECT_EQ(r.directory, QFileInfo("./").absoluteFilePath());
            }
            return QZYNModal::Answer();
        });
        window()->m_open->trigger();
        app()->BrowserWidgetImportFile(openFile(a), QZYNffSelection("/OTF"));
        EXPECT_EQ(asked, 2);
    }
    // The clipboard window is made once while open, anew after closing.
    app()->doClipboardDialog();
    QPointer<QZYNClipDisplay> clip = app()->clipboardWindow();
    ASSERT_FALSE(clip.isNull());
    app()->doClipboardDialog();
    EXPECT_EQ(app()->clipboardWindow(), clip.data());
    clip->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(clip.isNull());
    app()->doClipboardDialog();
    EXPECT_NE(app()->clipboardWindow(), nullptr);
    app()->clipboardWindow()->close();
    window()->m_preferences->trigger();
    ASSERT_NE(app()->preferencesDialog(), nullptr);
    EXPECT_TRUE(app()->preferencesDialog()->isVisible());
    app()->preferencesDialog()->hide();
    EXPECT_TRUE(window()->isVisible());
    EXPECT_EQ(VelmoApplication::drawWindowFontIndex("/TTC/OTF2/head"), 1u);
    EXPECT_EQ(VelmoApplication::drawWindowFontIndex("/OTF"), 0u);
    EXPECT_EQ(VelmoApplication::drawWindowFontIndex("/"), 0u);
    for (QZYNffFile *f : app()->fileNodes())
        closeFile(f);
}

// ---------------------------------------------------------------- as a new user finds it

namespace {

QZYNffLineEdit *fieldOf(const char *path)
{
    QZYNffWidget *w = nestedTable();
    return w ? w->findLineEditByPath(path) : nullptr;
}

QString treeCaption(QZYNffFile *f)
{
    QZYNffEditorTreeWidget *tree = treeOf(f);
    return tree && tree->headerItem() ? tree->headerItem()->text(0) : QString();
}

} // namespace

// Return commits the value and hands the focus back to the table: the
// window's shortcuts act again (a field kept the focus and took Ctrl+E,
// Close, for its own end-of-line move).
TEST(VelmoApplication, ACommittedValueHandsTheFocusBackToTheTable)
{
    velmotest::isolateSettings();
    QZYNffFile *f = startFont();
    ASSERT_NE(f, nullptr);
    QApplication::setActiveWindow(window());
    clickItem(f, "/OTF/hhea/Struct");
    typeValue("/OTF/hhea/Struct/lineGap", "55");
    EXPECT_EQ(f->findValue("/OTF/hhea/Struct/lineGap", nullptr, 3), "55");
    EXPECT_EQ(qobject_cast<QZYNffLineEdit *>(QApplication::focusWidget()), nullptr);
    EXPECT_NE(qobject_cast<QZYNffWidget *>(QApplication::focusWidget()), nullptr);
    QSignalSpy closes(window()->m_close, SIGNAL(triggered(bool)));
    {
        // Close asks about the changes; Cancel keeps the file open.
        ModalAnswers cancel(QMessageBox::Cancel);
        pressShortcut(window()->m_close);
        EXPECT_EQ(cancel.requests.size(), 1u);
    }
    EXPECT_EQ(closes.count(), 1);
    EXPECT_EQ(openFile(f->filePath()), f);
    // A value still being typed keeps its field.
    QZYNffLineEdit *edit = fieldOf("/OTF/hhea/Struct/lineGap");
    ASSERT_NE(edit, nullptr);
    QApplication::setActiveWindow(window());
    QTest::mouseClick(edit, Qt::LeftButton);
    edit->selectAll();
    QTest::keyClicks(edit, "0x");
    ASSERT_EQ(QApplication::focusWidget(), edit) << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "none");
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), edit) << QApplication::focusWidget()->metaObject()->className();
    QTest::keyClick(edit, Qt::Key_Escape);
}

// A changed file shows a "*" after its name at the head of its tree until
// it is saved.
TEST(VelmoApplication, AChangedFileIsMarkedInItsTreeUntilSaved)
{
    velmotest::isolateSettings();
    QZYNffFile *f = startFont();
    ASSERT_NE(f, nullptr);
    if (f->changed())
        window()->m_save->trigger();
    EXPECT_EQ(treeCaption(f), "DejaVuSans.ttf");
    clickItem(f, "/OTF/hhea/Struct");
    typeValue("/OTF/hhea/Struct/lineGap", "12");
    ASSERT_TRUE(f->changed());
    EXPECT_EQ(treeCaption(f), "DejaVuSans.ttf*");
    saveShot(*window(), "velmo_changed_file_marked");
    pressShortcut(window()->m_save);
    ASSERT_FALSE(f->changed());
    EXPECT_EQ(treeCaption(f), "DejaVuSans.ttf");
    typeValue("/OTF/hhea/Struct/lineGap", "13");
    EXPECT_EQ(treeCaption(f), "DejaVuSans.ttf*");
    const QString copy = QString::fromStdString(tempDir() + "/marked.ttf");
    {
        ModalAnswers as([&](const QZYNModal::Request &) { return filesAnswer({copy}); });
        window()->m_saveAs->trigger();
    }
    EXPECT_EQ(treeCaption(f), "marked.ttf");
}

// The values that saving computes (the checksum adjustment and the
// modification date of 'head') show in the open table at once.
TEST(VelmoApplication, SavingShowsTheValuesItComputed)
{
    velmotest::isolateSettings();
    QZYNffFile *f = startFont();
    ASSERT_NE(f, nullptr);
    clickItem(f, "/OTF/head/Struct");
    QZYNffLineEdit *adjust = fieldOf("/OTF/head/Struct/checkSumAdjustment");
    QZYNffLineEdit *date = fieldOf("/OTF/head/Struct/modified");
    ASSERT_NE(adjust, nullptr);
    ASSERT_NE(date, nullptr);
    const QString oldAdjust = adjust->text();
    typeValue("/OTF/head/Struct/unitsPerEm", "1024");
    const QString copy = QString::fromStdString(tempDir() + "/computed.ttf");
    {
        ModalAnswers as([&](const QZYNModal::Request &) { return filesAnswer({copy}); });
        window()->m_saveAs->trigger();
    }
    ASSERT_EQ(f->filePath(), copy);
    ASSERT_FALSE(f->changed());
    adjust = fieldOf("/OTF/head/Struct/checkSumAdjustment");
    date = fieldOf("/OTF/head/Struct/modified");
    ASSERT_NE(adjust, nullptr);
    ASSERT_NE(date, nullptr);
    bool ok = false;
    const qint64 written = f->findLNumber("/OTF/head/Struct/checkSumAdjustment", &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(std::to_string(uint32_t(written)), fontToolsEval(copy.toStdString(), "f['head'].checkSumAdjustment"));
    EXPECT_NE(adjust->text(), oldAdjust);
    EXPECT_EQ(adjust->text(), f->findValue("/OTF/head/Struct/checkSumAdjustment", nullptr, 3));
    EXPECT_EQ(date->text(), f->findValue("/OTF/head/Struct/modified", nullptr, 3));
    EXPECT_EQ(std::to_string(f->findLNumber("/OTF/head/Struct/modified", &ok)),
              fontToolsEval(copy.toStdString(), "f['head'].modified"));
    // Showing them did not mark the file changed again.
    EXPECT_FALSE(f->changed());
    EXPECT_EQ(treeCaption(f), "computed.ttf");
}

// A save killed before its commit left a hidden partial file of the
// writer's pattern and a private folder beside the font: the next save
// through File, Save removes both, and the font is whole; what another
// program writes beside it now, and the user's own files, stay.
TEST(VelmoApplication, ASaveRemovesWhatAKilledSaveLeftBesideTheFont)
{
    velmotest::isolateSettings();
    closeAllFiles();
    const QString path = copyFont("DejaVuSans.ttf", "killed.ttf");
    const std::string folder = QFileInfo(path).absolutePath().toStdString();
    const std::string partial = folder + "/.killed.ttf.velmo-Ab12Cd", privateFolder = folder + "/.killed.ttf.velmo-Zy98Xw",
                      inProgress = folder + "/.killed.ttf.velmo-Qq11Rr", own = folder + "/killed-notes.txt";
    ASSERT_TRUE(writeFile(partial, readFile(path.toStdString()).substr(0, 300000)));
    ASSERT_EQ(mkdir(privateFolder.c_str(), 0700), 0);
    ASSERT_TRUE(writeFile(privateFolder + "/killed.ttf", "part"));
    ASSERT_TRUE(writeFile(own, "notes"));
    const time_t hourAgo = time(nullptr) - 3600;
    for (const std::string &p : {partial, privateFolder + "/killed.ttf", privateFolder, own}) {
        const timespec t[2] = {{hourAgo, 0}, {hourAgo, 0}};
        ASSERT_EQ(utimensat(AT_FDCWD, p.c_str(), t, 0), 0) << p;
    }
    ASSERT_TRUE(writeFile(inProgress, "another program's save"));
    const timespec ahead[2] = {{time(nullptr) + 60, 0}, {time(nullptr) + 60, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, inProgress.c_str(), ahead, 0), 0);
    openThroughDialog({path});
    QZYNffFile *f = openFile(path);
    ASSERT_NE(f, nullptr);
    clickItem(f, "/OTF/head/Struct");
    typeValue("/OTF/head/Struct/unitsPerEm", "1000");
    ASSERT_TRUE(f->changed());
    pressShortcut(window()->m_save);
    EXPECT_FALSE(f->changed());
    EXPECT_EQ(folderEntries(folder), (std::vector<std::string>{".killed.ttf.velmo-Qq11Rr", "killed-notes.txt", "killed.ttf"}));
    struct stat st;
    EXPECT_NE(stat(privateFolder.c_str(), &st), 0);
    EXPECT_EQ(fontToolsEval(path.toStdString(), "f['head'].unitsPerEm"), "1000");
    EXPECT_TRUE(otsSanitizes(path.toStdString()));
    closeAllFiles();
}

// Save As proposes the file's own name, suffix included, in the real dialog
// (the "All fonts" filter put its first suffix, .otf, on a .ttf).
TEST(VelmoApplication, SaveAsProposesTheFilesOwnSuffix)
{
    velmotest::isolateSettings();
    QZYNffFile *f = startFont();
    ASSERT_NE(f, nullptr);
    clickItem(f, "/OTF/hhea/Struct");
    QString proposed, filter;
    ModalAnswers real([&](const QZYNModal::Request &r) {
        QTimer::singleShot(50, [&]() {
            auto *d = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            if (QLineEdit *name = d->findChild<QLineEdit *>("fileNameEdit"))
                proposed = name->text();
            filter = d->selectedNameFilter();
            saveShot(*d, "velmo_save_as_dialog");
            d->reject();
        });
        return QZYNModal::runDialog(r);
    });
    window()->m_saveAs->trigger();
    EXPECT_EQ(proposed, "DejaVuSans.ttf");
    EXPECT_EQ(filter, "All fonts (*.otf *.ttf *.ttc)");
    EXPECT_EQ(f->filePath(), QString::fromStdString(startFiles().dejavu));
    EXPECT_TRUE(messages().contains("[NOTE] Save as canceled by user."));
}

// The real open dialog's type list drops down under its box whichever type
// is current (a popup centred on the current type put another item under
// the pointer at each use).
TEST(VelmoApplication, OpenDialogTypeListDropsDown)
{
    velmotest::isolateSettings();
    int below = 0, tries = 0;
    ModalAnswers real([&](const QZYNModal::Request &r) {
        QTimer::singleShot(50, [&]() {
            auto *d = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            auto *types = d->findChild<QComboBox *>("fileTypeCombo");
            ASSERT_NE(types, nullptr);
            ASSERT_GT(types->count(), 1);
            for (int i : {0, types->count() - 1}) {
                types->setCurrentIndex(i);
                types->showPopup();
                QApplication::processEvents();
                QWidget *popup = types->view()->window();
                const int boxBottom = types->mapToGlobal(QPoint(0, types->height())).y();
                ++tries;
                below += popup->isVisible() && popup->geometry().top() >= boxBottom - 1;
                types->hidePopup();
            }
            d->reject();
        });
        return QZYNModal::runDialog(r);
    });
    window()->m_open->trigger();
    EXPECT_EQ(tries, 2);
    EXPECT_EQ(below, 2);
}

// Opening a file that is open already chooses it and says so.
TEST(VelmoApplication, OpeningAnOpenFileSaysSo)
{
    velmotest::isolateSettings();
    QZYNffFile *f = startFont();
    ASSERT_NE(f, nullptr);
    const QString other = QString::fromStdString(tempDir() + "/second.ttf");
    writeFile(other.toStdString(), readFile(fontPath("DejaVuSans-Bold.ttf")));
    openThroughDialog({other});
    ASSERT_NE(openFile(other), nullptr);
    ASSERT_NE(QZYNffEditor::focusEditor, nullptr);
    EXPECT_EQ(QZYNffEditor::focusEditor->owner(), openFile(other));
    const int files = app()->fileNodes().size();
    openThroughDialog({f->filePath()});
    EXPECT_EQ(app()->fileNodes().size(), files);
    ASSERT_NE(QZYNffEditor::focusEditor, nullptr);
    EXPECT_EQ(QZYNffEditor::focusEditor->owner(), f);
    EXPECT_TRUE(messages().contains("[NOTE] File \"" + f->filePath() + "\" is already open."));
}

// The file's first bytes choose how it is read: a collection under a .ttf
// name is a collection (it failed with 7010 and showed one bogus table),
// and a single font named .ttc is a font.
TEST(VelmoApplication, TheFilesOwnBytesChooseHowItIsRead)
{
    velmotest::isolateSettings();
    const std::string folder = tempDir();
    const QString ttcAsTtf = QString::fromStdString(folder + "/collection.ttf");
    const QString ttfAsTtc = QString::fromStdString(folder + "/single.ttc");
    writeFile(ttcAsTtf.toStdString(), readFile(fontPath("NotoSansCJK-Regular.ttc")));
    writeFile(ttfAsTtc.toStdString(), readFile(fontPath("DejaVuSans.ttf")));
    openThroughDialog({ttcAsTtf, ttfAsTtc});
    QZYNffFile *c = openFile(ttcAsTtf), *s = openFile(ttfAsTtc);
    ASSERT_NE(c, nullptr);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(messages().contains("[NOTE] File \"" + ttcAsTtf + "\" holds a font collection: it is read as one."));
    EXPECT_TRUE(messages().contains("[NOTE] File \"" + ttfAsTtc + "\" holds a single font: it is read as one."));
    QZYNffEditorTreeWidget *tree = treeOf(c);
    ASSERT_NE(tree, nullptr);
    QZYNffTWItem *ttc = tree->twiByNodePath("/TTC");
    ASSERT_NE(ttc, nullptr);
    EXPECT_EQ(ttc->childCount(), 11);
    EXPECT_NE(tree->twiByNodePath("/TTC/OTF10"), nullptr);
    clickItem(s, "/OTF/head/Struct");
    EXPECT_EQ(s->findValue("/OTF/head/Struct/unitsPerEm", nullptr, 3), "2048");
    // Each is written back as what it is.
    clickItem(s, "/OTF/hhea/Struct");
    typeValue("/OTF/hhea/Struct/lineGap", "21");
    pressShortcut(window()->m_save);
    EXPECT_FALSE(s->changed());
    EXPECT_EQ(fontToolsEval(ttfAsTtc.toStdString(), "f['hhea'].lineGap"), "21");
    EXPECT_TRUE(otsSanitizes(ttfAsTtc.toStdString()));
    closeFile(c);
    closeFile(s);
}

// A damaged or non-font file chosen to open says why, in the message window
// and a box: the status in words and, for a table entry reaching past the
// end of the file, its tag and offset.
TEST(VelmoApplication, ADamagedOrNonFontFileSaysWhyItDidNotOpen)
{
    velmotest::isolateSettings();
    const std::string folder = tempDir();
    const std::string font = readFile(fontPath("DejaVuSans.ttf"));
    const QString pastEnd = QString::fromStdString(folder + "/pastend.ttf");
    const QString text = QString::fromStdString(folder + "/notes.ttf");
    writeFile(pastEnd.toStdString(), withDirectoryEntry(font, "post", uint32_t(font.size() + 64), 0xFFFFFFFF));
    writeFile(text.toStdString(), "These are notes, not a font.\n");
    app()->logWindow()->hide();
    const int before = app()->fileNodes().size();
    std::vector<QZYNModal::Request> boxes;
    {
        ModalAnswers answers([&](const QZYNModal::Request &r) {
            if (r.kind == QZYNModal::Request::OpenFileNames)
                return filesAnswer({pastEnd, text});
            boxes.push_back(r);
            return buttonAnswer(QMessageBox::Ok);
        });
        window()->m_open->trigger();
    }
    EXPECT_EQ(app()->fileNodes().size(), before);
    EXPECT_TRUE(app()->logWindow()->isVisible());
    const QString readError = QString::fromLatin1(ttStatusText(TT_READ_ERR));
    const QString why = "[NOTE] \"" + pastEnd + "\" not read: " + readError + " (7004).";
    const QString where = QString("[NOTE] \"%1\": table 'post' at offset %2, ").arg(pastEnd).arg(font.size() + 64);
    EXPECT_TRUE(messages().contains(why)) << messages().toStdString();
    EXPECT_TRUE(messages().contains(where)) << messages().toStdString();
    EXPECT_TRUE(messages().contains("[NOTE] \"" + text + "\" not read: "));
    ASSERT_EQ(boxes.size(), 2u);
    for (const QZYNModal::Request &r : boxes) {
        EXPECT_EQ(r.kind, QZYNModal::Request::Warning);
        EXPECT_EQ(r.title, "File Open");
    }
    EXPECT_TRUE(boxes[0].text.contains(why)) << boxes[0].text.toStdString();
    EXPECT_TRUE(boxes[0].text.contains(where));
    EXPECT_TRUE(boxes[1].text.contains(text));
    EXPECT_FALSE(boxes[1].text.contains(pastEnd));
}

// A newcomer's session on a font: type a value, Ctrl+S, type another,
// Ctrl+E and Yes to keeping the changes; fontTools reads exactly those
// values back and ots-sanitize passes.
TEST(VelmoApplication, EditSaveEditCloseWithTheKeyboard)
{
    velmotest::isolateSettings();
    const QString path = QString::fromStdString(tempDir() + "/session.ttf");
    writeFile(path.toStdString(), readFile(fontPath("DejaVuSans.ttf")));
    openThroughDialog({path});
    QZYNffFile *f = openFile(path);
    ASSERT_NE(f, nullptr);
    QApplication::setActiveWindow(window());
    clickItem(f, "/OTF/head/Struct");
    typeValue("/OTF/head/Struct/unitsPerEm", "1000");
    typeValue("/OTF/head/Struct/flags", "27");
    pressShortcut(window()->m_save);
    EXPECT_FALSE(f->changed());
    EXPECT_EQ(fontToolsEval(path.toStdString(), "(f['head'].unitsPerEm, f['head'].flags)"), "(1000, 27)");
    clickItem(f, "/OTF/hhea/Struct");
    typeValue("/OTF/hhea/Struct/lineGap", "42");
    typeValue("/OTF/hhea/Struct/ascender", "1901");
    ASSERT_TRUE(f->changed());
    saveShot(*window(), "velmo_session_before_close");
    {
        ModalAnswers yes(QMessageBox::Yes);
        pressShortcut(window()->m_close);
        ASSERT_EQ(yes.requests.size(), 1u);
        EXPECT_TRUE(yes.requests[0].text.contains("session.ttf")) << yes.requests[0].text.toStdString();
    }
    EXPECT_EQ(openFile(path), nullptr);
    EXPECT_EQ(fontToolsEval(path.toStdString(),
                            "(f['head'].unitsPerEm, f['head'].flags, f['hhea'].lineGap, f['hhea'].ascent)"),
              "(1000, 27, 42, 1901)");
    EXPECT_TRUE(otsSanitizes(path.toStdString()));
}


// A text dump that fails names the table asked for (its error line names
// the dump's temporary file).
TEST(VelmoApplication, AFailedTextDumpNamesTheTable)
{
    velmotest::isolateSettings();
    QZYNffFile *f = startFont();
    ASSERT_NE(f, nullptr);
    QZYNffNode *post = f->findNode("/OTF/post", 3);
    ASSERT_NE(post, nullptr);
    const std::string nowhere = tempDir() + "/missing/folder/dump.txt";
    post->dumpToFile(nowhere.c_str());
    EXPECT_TRUE(messages().contains("[NOTE] Text dump of table 'post' failed: the dump file cannot be opened (10)."))
        << messages().toStdString();
}

namespace {

// Clicks the index cell of a list row in the nested table: the row is
// selected and the table has the focus, as the Edit shortcuts need.
void clickRowIndex(const char *list, unsigned row)
{
    QZYNffWidget *w = nestedTable();
    ASSERT_NE(w, nullptr);
    w->ensureVisible(list, row); // scrolls the row into view
    QApplication::processEvents();
    // The message window may have come forward with a note of the open.
    QApplication::setActiveWindow(window());
    const QByteArray path = QByteArray(list) + "#" + QByteArray::number(row);
    QZYNffLabel *index = nullptr;
    for (QZYNffLabel *l : w->findChildren<QZYNffLabel *>())
        if (l->isVisible() && l->mode() == QZYNffLabel::LBModeIndex && l->path.bytes() == path)
            index = l;
    ASSERT_NE(index, nullptr) << path.constData();
    QTest::mouseClick(index, Qt::LeftButton);
}

// The texts of a row's fields and the row's values in the model.
QStringList rowTexts(QZYNffFile *f, const char *list, unsigned row, const QStringList &columns)
{
    QStringList out;
    for (const QString &c : columns) {
        const QByteArray p = QByteArray(list) + "#" + QByteArray::number(row) + "/" + c.toLatin1();
        QZYNffLineEdit *e = fieldOf(p.constData());
        out << (e ? e->text() : QString("(no field)")) + "=" + f->findValue(p.constData(), nullptr, 3);
    }
    return out;
}

} // namespace

// A glyph pasted over a row shows its own bounding box in the row at once:
// the box of the pasted outline in the target's units, as fontTools
// computes it from the saved outline. A paste into a 'CFF ' font showed the
// old glyph's name, advance and box until the file was saved (the list
// announced its change under a path that the views had freed meanwhile).
TEST(VelmoApplication, APastedGlyphShowsItsOwnBoundingBox)
{
    velmotest::keepClipRing();
    velmotest::isolateSettings();
    struct Case
    {
        const char *from, *fromList;
        unsigned fromRow;
        const char *to, *toList;
        unsigned toRow;
        QStringList box;
        const char *oracle; // fontTools: the box of glyph g of the saved font
    };
    const QStringList glyfBox = {"xMin", "yMin", "xMax", "yMax"};
    const QStringList cffBox = {"left", "bottom", "right", "top"};
    const char *headerBox = "(lambda x: (x.recalcBounds(f['glyf']), [x.xMin, x.yMin, x.xMax, x.yMax])[1])"
                            "(f['glyf'][f.getGlyphOrder()[g]])";
    const char *penBox = "(lambda gs, p: (gs[f.getGlyphOrder()[g]].draw(p), [math.floor(p.bounds[0]), "
                         "math.floor(p.bounds[1]), math.ceil(p.bounds[2]), math.ceil(p.bounds[3])])[1])"
                         "(f.getGlyphSet(), fontTools.pens.boundsPen.BoundsPen(None))";
    const Case cases[] = {
        // 1000 units per em into 2048: the outline is scaled.
        {"DejaVuMathTeXGyre.ttf", "/OTF/glyf/List", 36, "DejaVuSans.ttf", "/OTF/glyf/List", 6,
         glyfBox, headerBox},
        {"DejaVuSans.ttf", "/OTF/glyf/List", 5, "FreeSerif.otf", "/OTF/CFF /GlyphInfo", 6, cffBox, penBox},
        {"FreeSerif.otf", "/OTF/CFF /GlyphInfo", 38, "DejaVuSans.ttf", "/OTF/glyf/List", 7, glyfBox, headerBox},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
        closeAllFiles();
        const std::string folder = tempDir();
        const std::string fromName = fontPath(c.from);
        const QString from = QString::fromStdString(folder + "/from" + fromName.substr(fromName.size() - 4));
        const QString to = QString::fromStdString(folder + "/to" + std::string(c.to).substr(std::strlen(c.to) - 4));
        const QString saved = QString::fromStdString(folder + "/saved" + std::string(c.to).substr(std::strlen(c.to) - 4));
        writeFile(from.toStdString(), readFile(fromName));
        writeFile(to.toStdString(), readFile(fontPath(c.to)));
        openThroughDialog({from, to});
        QZYNffFile *src = openFile(from), *dst = openFile(to);
        ASSERT_TRUE(src && dst);
        window()->resize(1200, 900);
        QApplication::setActiveWindow(window());
        clickItem(src, c.fromList);
        clickRowIndex(c.fromList, c.fromRow);
        pressShortcut(window()->m_copy);
        ASSERT_GT(app()->clipRing().current().count(), 0);
        clickItem(dst, c.toList);
        const QStringList before = rowTexts(dst, c.toList, c.toRow, c.box);
        clickRowIndex(c.toList, c.toRow);
        captureOut([&] { pressShortcut(window()->m_paste); });
        ASSERT_TRUE(dst->changed());
        const QStringList after = rowTexts(dst, c.toList, c.toRow, c.box);
        EXPECT_NE(after.join(' ').toStdString(), before.join(' ').toStdString());
        QStringList shown, held;
        for (const QString &t : after) {
            shown << t.section('=', 0, 0);
            held << t.section('=', 1);
        }
        EXPECT_EQ(shown.join(' ').toStdString(), held.join(' ').toStdString());
        saveShot(*window(), QString("velmo_pasted_glyph_box_%1").arg(c.toRow));
        {
            ModalAnswers as([&](const QZYNModal::Request &) { return filesAnswer({saved}); });
            window()->m_saveAs->trigger();
        }
        ASSERT_FALSE(dst->changed());
        const std::string oracle = "(lambda math, fontTools: (lambda g: " + std::string(c.oracle) + ")(" +
                                   std::to_string(c.toRow) +
                                   "))(__import__('math'), __import__('fontTools.pens.boundsPen'))";
        EXPECT_EQ(fontToolsEval(saved.toStdString(), oracle), "[" + shown.join(", ").toStdString() + "]");
        EXPECT_TRUE(otsSanitizes(saved.toStdString()));
    }
    closeAllFiles();
}

// A font whose name is not valid UTF-8 (bytes 0xFF 0xFE), given on the
// command line, opens, takes an edit and is saved under its own name, in
// the C.UTF-8 and the C locale: the argument's bytes are kept for the path
// (it was reported as "does not exist", its bytes having become U+FFFD).
// The program runs itself with the name as its argument under each locale
// and does the edit there; this run checks the saved file with fontTools.
TEST(VelmoApplication, ACommandLineNameInvalidInTheLocaleOpens)
{
    velmotest::isolateSettings();
    const char *child = std::getenv("VELMO_LOCALE_CHILD_GAP");
    if (child) {
        // The run started by the case below, with the font among its arguments.
        QByteArray bytes;
        for (const QString &a : QCoreApplication::arguments())
            if (QFile::encodeName(a).endsWith("\xff\xfe.ttf"))
                bytes = QFile::encodeName(a);
        ASSERT_FALSE(bytes.isEmpty());
        QZYNffFile *f = nullptr;
        for (QZYNffFile *g : app()->fileNodes())
            if (QFile::encodeName(g->filePath()) == bytes)
                f = g;
        ASSERT_NE(f, nullptr) << messages().toStdString();
        EXPECT_FALSE(messages().contains("does not exist")) << messages().toStdString();
        QApplication::setActiveWindow(window());
        clickItem(f, "/OTF/hhea/Struct");
        typeValue("/OTF/hhea/Struct/lineGap", QString::fromLatin1(child));
        pressShortcut(window()->m_save);
        EXPECT_FALSE(f->changed()) << messages().toStdString();
        return;
    }
    const std::string folder = tempDir();
    const std::string name = folder + "/\xff\xfe.ttf";
    writeFile(name, readFile(fontPath("DejaVuSans.ttf")));
    // In this run: the text of the name from its bytes, as the command line
    // takes it, opens the file.
    const QString text = QString::fromLocal8Bit(name.c_str());
    window()->fileOpenPath(text);
    QZYNffFile *f = nullptr;
    for (QZYNffFile *g : app()->fileNodes())
        if (QFile::encodeName(g->filePath()) == QByteArray::fromStdString(name))
            f = g;
    ASSERT_NE(f, nullptr) << messages().toStdString();
    closeFile(f);
    struct Run
    {
        const char *locale, *gap;
    };
    for (const Run &r : {Run{"C.UTF-8", "51"}, Run{"C", "52"}}) {
        SCOPED_TRACE(r.locale);
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("LC_ALL", r.locale);
        env.insert("VELMO_LOCALE_CHILD_GAP", r.gap);
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(QCoreApplication::applicationFilePath(),
                {"--gtest_filter=VelmoApplication.ACommandLineNameInvalidInTheLocaleOpens", text});
        ASSERT_TRUE(p.waitForFinished(60000));
        const QByteArray out = p.readAll();
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), 0) << out.constData();
        EXPECT_TRUE(out.contains("[  PASSED  ] 1 test.")) << out.constData();
        EXPECT_EQ(fontToolsEval(name, "f['hhea'].lineGap"), r.gap);
        EXPECT_TRUE(otsSanitizes(name));
    }
    // Only the font is in its folder: the temporary file of each save was
    // renamed over it.
    const QStringList entries = QDir(QString::fromStdString(folder)).entryList(QDir::Files | QDir::Hidden);
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(QFile::encodeName(entries.first()), QByteArray("\xff\xfe.ttf"));
}

namespace {

// The offset and length of a table in a font's bytes (0, 0 without it).
std::pair<uint32_t, uint32_t> tableRange(const std::string &font, const std::string &tag)
{
    const uint16_t n = be16(font, 4);
    for (uint16_t i = 0; i < n; ++i)
        if (font.substr(12 + 16u * i, 4) == tag)
            return {be32(font, 12 + 16u * i + 8), be32(font, 12 + 16u * i + 12)};
    return {0, 0};
}

// Line `line` of a byte listing as a hex dumper writes it: offset, sixteen
// bytes (a gap after the eighth), the printable Latin-1 characters.
QString dumpLine(const std::string &bytes, size_t line)
{
    QString hex, text;
    for (size_t i = 0; i < 16; ++i) {
        const size_t at = line * 16 + i;
        hex += i == 8 ? "  " : " ";
        if (at < bytes.size()) {
            const unsigned char b = static_cast<unsigned char>(bytes[at]);
            hex += QString::asprintf("%02x", b);
            text += QChar(b).isPrint() ? QChar(b) : QChar('.');
        } else {
            hex += "  ";
        }
    }
    return QString::asprintf("%08zx ", line * 16) + hex + "  |" + text + "|";
}

} // namespace

// A table that does not convert ('post' cut to 4 bytes) shows its bytes with
// the note of where and why the reader stopped, as a table without a node
// class ('FFTM') shows its bytes; the browser's table and a node window
// opened by a double click both list them (both showed an empty table).
TEST(VelmoApplication, ATableThatFailedToConvertShowsItsBytes)
{
    velmotest::isolateSettings();
    closeAllFiles();
    const std::string font = readFile(fontPath("DejaVuSans.ttf"));
    const std::string damaged = withDirectoryEntry(font, "post", 0xFFFFFFFF, 4);
    const QString path = QString::fromStdString(tempDir() + "/shortpost.ttf");
    writeFile(path.toStdString(), damaged);
    openThroughDialog({path});
    QZYNffFile *f = openFile(path);
    ASSERT_NE(f, nullptr);
    window()->resize(1200, 900);
    QApplication::setActiveWindow(window());
    struct Case
    {
        const char *tag, *node;
        bool failed;
    };
    for (const Case &c : {Case{"post", "/OTF/post", true}, Case{"FFTM", "/OTF/FFTM", false}}) {
        SCOPED_TRACE(c.tag);
        const std::pair<uint32_t, uint32_t> range = tableRange(damaged, c.tag);
        ASSERT_GT(range.second, 0u);
        const std::string bytes = damaged.substr(range.first, range.second);
        clickItem(f, c.node);
        ASSERT_EQ(browser()->currentEditor()->nodepath(), c.node);
        QZYNffWidget *table = nestedTable();
        ASSERT_NE(table, nullptr);
        ASSERT_TRUE(table->showsBytes());
        QZYNffBytesView *view = table->bytesView;
        ASSERT_NE(view, nullptr);
        EXPECT_TRUE(view->isVisible());
        EXPECT_EQ(view->geometry(), table->rect());
        // No rows of a table are shown beside the bytes.
        for (QZYNffLabel *l : table->findChildren<QZYNffLabel *>())
            EXPECT_FALSE(l->isVisible()) << l->text().toStdString();
        EXPECT_EQ(size_t(view->lineCount()), (bytes.size() + 15) / 16);
        for (size_t line = 0; line < size_t(view->lineCount()); line += 1 + size_t(view->lineCount()) / 5)
            EXPECT_EQ(view->lineText(int(line)).toStdString(), dumpLine(bytes, line).toStdString());
        EXPECT_EQ(view->lineText(view->lineCount() - 1).toStdString(),
                  dumpLine(bytes, size_t(view->lineCount() - 1)).toStdString());
        const QString note = view->note();
        EXPECT_TRUE(note.startsWith(QString("[NOTE] '%1' ").arg(c.tag))) << note.toStdString();
        EXPECT_TRUE(note.contains(QString::number(bytes.size()) + " bytes")) << note.toStdString();
        if (c.failed) {
            // The note of the message road: the table, the offset, the reason.
            const QString failure = note.section(" The table is shown", 0, 0);
            EXPECT_TRUE(messages().contains(failure)) << failure.toStdString();
            EXPECT_TRUE(failure.contains(" of 4: ")) << failure.toStdString();
            EXPECT_TRUE(failure.contains("(7006)")) << failure.toStdString();
        }
        saveShot(*window(), QString("velmo_bytes_of_%1").arg(c.tag));
        // A double click opens the node in a window of its own, listing
        // the same bytes.
        QZYNffEditorTreeWidget *tree = treeOf(f);
        QZYNffTWItem *item = tree->twiByNodePath(c.node);
        ASSERT_NE(item, nullptr);
        const QRect r = tree->visualItemRect(item);
        const QList<QZYNffEditor *> before = browser()->editors("DockEditor");
        QTest::mouseDClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier,
                           QPoint(r.left() + std::min(r.width() / 2, 12), r.center().y()));
        QList<QZYNffEditor *> windows = browser()->editors("DockEditor");
        for (QZYNffEditor *e : before)
            windows.removeAll(e);
        ASSERT_EQ(windows.size(), 1);
        EXPECT_EQ(windows.first()->nodepath(), c.node);
        auto *own = qobject_cast<QZYNffWidget *>(windows.first()->widget());
        ASSERT_NE(own, nullptr);
        EXPECT_TRUE(own->showsBytes());
        EXPECT_EQ(own->bytesView->lineText(0), view->lineText(0));
        EXPECT_GE(own->height(), std::min(own->sizeHint().height(), 200));
        own->close();
        QApplication::processEvents();
    }
    // Another table of the same font still shows its rows.
    clickItem(f, "/OTF/hhea/Struct");
    ASSERT_NE(nestedTable(), nullptr);
    EXPECT_FALSE(nestedTable()->showsBytes());
    EXPECT_NE(fieldOf("/OTF/hhea/Struct/lineGap"), nullptr);
    closeAllFiles();
}

// File, Import of a variation sequence file: the dialog offers the character
// layout and the variation sequence filters in this order, the file goes
// into the font of the node shown, the filter and the folder are
// remembered, and a file that cannot be read is logged as the failure.
// A feature file whose every rule names glyphs the font lacks, imported
// with the built-in compiler: every rule is left out, nothing is taken, and
// the import says so in a box (the user asked for it) as the variation
// sequence import does; the font is unchanged.
TEST(VelmoApplication, AFeatureImportThatTakesNothingSaysSo)
{
    velmotest::isolateSettings();
    closeAllFiles();
    const std::string folder = tempDir();
    const QString font = QString::fromStdString(folder + "/fea.ttf");
    writeFile(font.toStdString(), readFile(fontPath("DejaVuSans.ttf")));
    openThroughDialog({font});
    QZYNffFile *f = openFile(font);
    ASSERT_NE(f, nullptr);
    std::string text = "languagesystem DFLT dflt;\nfeature liga {\n";
    for (int i = 0; i < 300; ++i)
        text += "  sub nosuch" + std::to_string(i) + " nosuchtoo by nosuchlig" + std::to_string(i) + ";\n";
    text += "} liga;\n";
    const QString fea = QString::fromStdString(folder + "/absent.fea");
    writeFile(fea.toStdString(), text);
    QStringList boxes;
    {
        ModalAnswers imp([&](const QZYNModal::Request &r) {
            if (r.kind == QZYNModal::Request::Warning || r.kind == QZYNModal::Request::Information) {
                boxes << r.text;
                return buttonAnswer(QMessageBox::Ok);
            }
            QZYNModal::Answer x = filesAnswer({fea});
            x.selectedFilter = VelmoApplication::feaFilter();
            return x;
        });
        app()->BrowserWidgetImportFile(f, QZYNffSelection("/OTF"));
    }
    const QString said = "[ERROR] Hatch Features, no table was taken from the feature file \"" + fea +
                         "\" (every rule was left out, or it holds no table asked for): the font is unchanged.";
    EXPECT_EQ(boxes, QStringList{said});
    EXPECT_TRUE(messages().contains(said)) << messages().right(3000).toStdString();
    EXPECT_FALSE(messages().contains("HOT ["));
    EXPECT_FALSE(f->changed());
    closeAllFiles();
}

TEST(VelmoApplication, ImportingAVariationSequenceFile)
{
    velmotest::isolateSettings();
    closeAllFiles();
    const std::string folder = tempDir();
    const QString font = QString::fromStdString(folder + "/uvs.ttf");
    writeFile(font.toStdString(), readFile(fontPath("DejaVuSans.ttf")));
    openThroughDialog({font});
    QZYNffFile *f = openFile(font);
    ASSERT_NE(f, nullptr);
    const QString file = QString::fromStdString(folder + "/sequences.uvs");
    writeFile(file.toStdString(), "# Registered Registry-Ordering sequences\n"
                                  "2229 FE00; Registry-Ordering; intersection\n"
                                  "2269 FE00; Registry-Ordering; uni2269\n");
    uSet.clear();
    const QString both = VelmoApplication::chaFilter() + ";;" + VelmoApplication::feaFilter() + ";;" +
                         VelmoApplication::uvsFilter();
    {
        ModalAnswers imp([&](const QZYNModal::Request &r) {
            EXPECT_EQ(r.title, "Select file to import");
            EXPECT_EQ(r.filter, both);
            EXPECT_EQ(r.selectedFilter, VelmoApplication::chaFilter());
            QZYNModal::Answer x = filesAnswer({file});
            x.selectedFilter = VelmoApplication::uvsFilter();
            return x;
        });
        app()->BrowserWidgetImportFile(f, QZYNffSelection("/OTF/head"));
    }
    EXPECT_TRUE(messages().contains("[NOTE] Import unicode variation sequence file \"" + file + "\"."));
    EXPECT_EQ(uSet.value("/filter/import").toString(), VelmoApplication::uvsFilter());
    EXPECT_EQ(uSet.value("/directory/uvs").toString(), QString::fromStdString(folder));
    ASSERT_TRUE(f->changed());
    const QString saved = QString::fromStdString(folder + "/uvs-saved.ttf");
    {
        ModalAnswers as([&](const QZYNModal::Request &) { return filesAnswer({saved}); });
        window()->m_saveAs->trigger();
    }
    EXPECT_EQ(fontToolsEval(saved.toStdString(),
                            "sorted((vs, u, g or f.getBestCmap()[u]) for vs, l in f['cmap'].getcmap(0, 5).uvsDict.items() "
                            "for u, g in l)"),
              "[(65024, 8745, 'intersection'), (65024, 8809, 'uni2269')]");
    EXPECT_TRUE(otsSanitizes(saved.toStdString()));
    // The next import starts where the last one was, with its filter; a
    // file that cannot be read fails.
    const QString missing = QString::fromStdString(folder + "/missing.uvs");
    QStringList unreadable;
    {
        ModalAnswers imp([&](const QZYNModal::Request &r) {
            if (r.kind == QZYNModal::Request::Warning) {
                unreadable << r.text;
                return buttonAnswer(QMessageBox::Ok);
            }
            EXPECT_EQ(r.directory, QString::fromStdString(folder));
            EXPECT_EQ(r.selectedFilter, VelmoApplication::uvsFilter());
            QZYNModal::Answer x = filesAnswer({missing});
            x.selectedFilter = r.selectedFilter;
            return x;
        });
        app()->BrowserWidgetImportFile(f, QZYNffSelection("/OTF"));
    }
    const QString noAccess = "[ERROR] Import unicode variation sequence file, no read access to file \"" + missing +
                             "\": No such file or directory.";
    EXPECT_TRUE(messages().contains(noAccess)) << messages().toStdString();
    EXPECT_EQ(unreadable, QStringList{noAccess});
    // A feature file chosen as a variation sequence file: the import asks;
    // answered No, it reads it as chosen, takes no line and leaves the
    // font's sequences, with a box. A FIFO is refused at once.
    const QString fea = QString::fromStdString(folder + "/features.txt");
    writeFile(fea.toStdString(), "languagesystem DFLT dflt;\nfeature liga {\n  sub f i by f_i;\n} liga;\n");
    const QString fifo = QString::fromStdString(folder + "/pipe.uvs");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    for (const QString &chosen : {fea, fifo}) {
        QStringList asked, boxes;
        {
            ModalAnswers imp([&](const QZYNModal::Request &r) {
                if (r.kind == QZYNModal::Request::Question) {
                    asked << r.text;
                    return buttonAnswer(QMessageBox::No);
                }
                if (r.kind == QZYNModal::Request::Warning) {
                    boxes << r.text;
                    return buttonAnswer(QMessageBox::Ok);
                }
                QZYNModal::Answer x = filesAnswer({chosen});
                x.selectedFilter = VelmoApplication::uvsFilter();
                return x;
            });
            app()->BrowserWidgetImportFile(f, QZYNffSelection("/OTF"));
        }
        if (chosen == fea) {
            EXPECT_EQ(asked, QStringList{"The file \"" + fea + "\" looks like a file of type \"" +
                                         VelmoApplication::feaFilter() + "\", not of the type chosen, \"" +
                                         VelmoApplication::uvsFilter() + "\". Import it as \"" +
                                         VelmoApplication::feaFilter() + "\"? (No imports it as \"" +
                                         VelmoApplication::uvsFilter() + "\".)"});
            EXPECT_EQ(boxes, QStringList{"[ERROR] Import unicode variation sequence file, no line of the variation "
                                         "sequence file \"" + fea + "\" was taken (4 lines refused): the font is "
                                         "unchanged."});
        } else {
            EXPECT_TRUE(asked.isEmpty());
            EXPECT_EQ(boxes, QStringList{"[ERROR] Import file \"" + fifo +
                                         "\" refused: it is a FIFO (named pipe), not a regular file."});
        }
        EXPECT_FALSE(f->changed());
    }
    closeAllFiles();
}

// File, Export on the start copy of DejaVuSans, the dialog answered from a
// timer: the five formats it offers (no variation sequences) written with
// their notes in the fixed order. Then an outline font file into a folder
// that cannot hold it: its error logged, the four others replaced (the
// overwrite question answered OK); the failed one's earlier file stays.
TEST(VelmoApplication, ExportsTheFontFromTheFileMenu)
{
    velmotest::isolateSettings();
    QZYNffFile *f = startFont();
    ASSERT_NE(f, nullptr);
    clickItem(f, "/OTF/head");
    ASSERT_TRUE(window()->m_export->isVisible());
    ASSERT_TRUE(window()->m_export->isEnabled());
    const QString dir = QString::fromStdString(tempDir());
    for (const char *k : {"zyn", "zfm", "cha", "afm", "uvs", "fea"})
        uSet.setValue(QString("/directory/") + k, dir);
    auto answerDialog = [] { answerExportDialogOk(); };
    const int before = messages().size();
    answerDialog();
    window()->m_export->trigger();
    const QString log = messages().mid(before);
    const QStringList ext = {"zz", "zfm", "cha", "afm", "fea"};
    const QStringList notes = {"[NOTE] Export ZYN++ font file \"%1\".", "[NOTE] Export ZYN++ font metadata file \"%1\".",
                               "[NOTE] Export ZYN++ character layout file \"%1\".",
                               "[NOTE] Export Adobe font metrics file \"%1\".", "[NOTE] Export feature file \"%1\"."};
    int at = -1;
    for (int i = 0; i < ext.size(); ++i) {
        const QString path = dir + "/DejaVuSans." + ext[i];
        const int next = log.indexOf(notes[i].arg(path));
        EXPECT_GT(next, at) << notes[i].toStdString() << "\n" << log.toStdString();
        at = next;
        EXPECT_TRUE(QFileInfo(path).size() > 0) << path.toStdString();
    }
    EXPECT_FALSE(log.contains("[ERROR]")) << log.toStdString();
    EXPECT_FALSE(QFile::exists(dir + "/DejaVuSans.uvs"));
    EXPECT_NE(readFile((dir + "/DejaVuSans.cha").toStdString()).find("\n3;3;x0020;space\n"), std::string::npos);

    // The outline font file cannot be written; the others replace theirs.
    const std::string oldZz = readFile((dir + "/DejaVuSans.zz").toStdString());
    ASSERT_TRUE(writeFile((dir + "/DejaVuSans.cha").toStdString(), "old"));
    ASSERT_TRUE(writeFile((dir + "/plain").toStdString(), "x"));
    uSet.setValue("/directory/zyn", dir + "/plain");
    std::vector<QZYNModal::Request> asked;
    {
        ModalAnswers ok([&](const QZYNModal::Request &r) {
            asked.push_back(r);
            return buttonAnswer(QMessageBox::Ok);
        });
        const int mark = messages().size();
        answerDialog();
        window()->m_export->trigger();
        const QString second = messages().mid(mark);
        // The user's file and the store's status with the reason.
        EXPECT_TRUE(second.contains("[ERROR] Export ZYN++ Font failure : the outline font file \"" + dir + "/plain/"))
            << second.toStdString();
        EXPECT_TRUE(second.contains("\" cannot be made, error code ")) << second.toStdString();
        EXPECT_TRUE(second.contains(": Not a directory.")) << second.toStdString();
        EXPECT_TRUE(second.indexOf("[ERROR] Export ZYN++ Font failure") <
                    second.indexOf("[NOTE] Export ZYN++ font metadata file"));
        EXPECT_EQ(second.count("[ERROR]"), 1) << second.toStdString();
    }
    // The question, then the failure in a box of the export (the user asked
    // for it), with the status's words.
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].text, "Replace existing files \"DejaVuSans.zfm\", \"DejaVuSans.cha\", \"DejaVuSans.afm\", "
                             "\"DejaVuSans.fea\"?");
    EXPECT_EQ(asked[1].kind, QZYNModal::Request::Warning);
    EXPECT_EQ(asked[1].title, "Export");
    EXPECT_TRUE(QRegularExpression("^\\[ERROR\\] Export ZYN\\+\\+ Font failure : the outline font file "
                                   "\"[^\"]+/plain/DejaVuSans\\.zz\" cannot be made, error code \\d+ \\([^)]+\\): "
                                   "Not a directory\\.$")
                    .match(asked[1].text)
                    .hasMatch())
        << asked[1].text.toStdString();
    EXPECT_EQ(readFile((dir + "/DejaVuSans.zz").toStdString()), oldZz);
    EXPECT_NE(readFile((dir + "/DejaVuSans.cha").toStdString()), "old");
    EXPECT_TRUE(QFileInfo(dir + "/plain").isFile());
}

// The feature file written by File > Export of a font whose names hold a
// URL on both platforms (fontBuilder's, tests/tools/export_fixture.py
// urls): the head comment and every nameid line keep the slashes.
TEST(VelmoApplication, ExportedFeatureFileKeepsTheSlashesOfNames)
{
    velmotest::isolateSettings();
    const QString dir = QString::fromStdString(tempDir());
    const QString font = dir + "/urls.ttf";
    ASSERT_EQ(runCommand(fontToolsPython() + " '" + VELMO_TEST_TOOLS + "/export_fixture.py' '" + font.toStdString() +
                         "' urls"),
              0);
    openThroughDialog({font});
    QZYNffFile *f = openFile(font);
    ASSERT_NE(f, nullptr);
    clickItem(f, "/OTF/head");
    ASSERT_TRUE(window()->m_export->isEnabled());
    const QString out = dir + "/out";
    ASSERT_TRUE(QDir().mkpath(out));
    for (const char *k : {"zyn", "zfm", "cha", "afm", "uvs", "fea"})
        uSet.setValue(QString("/directory/") + k, out);
    answerExportDialogOk();
    window()->m_export->trigger();
    const std::string text = readFile((out + "/urls.fea").toStdString());
    const std::string url = "https://example.org/a/b";
    EXPECT_NE(text.find("# Font copyright: See " + url + "\n"), std::string::npos) << text.substr(0, 600);
    for (int id : {3, 7, 11, 12, 14})
        for (const char *platform : {" 1 0 0 ", " 3 1 1033 "})
            EXPECT_NE(text.find("  nameid " + std::to_string(id) + platform + "\"" + url + "\";\n"), std::string::npos)
                << id << platform << "\n" << text;
    closeFile(f);
}

// ---------------------------------------------------------------- the glyph editor

namespace {

QList<VelmoCharacterMainWindow *> glyphEditors()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QList<VelmoCharacterMainWindow *> list;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *g = qobject_cast<VelmoCharacterMainWindow *>(w))
            if (g->isVisible())
                list << g;
    return list;
}

} // namespace

TEST(VelmoApplication, ToolsGlyphEditorOpensTheFontsFirstGlyph)
{
    velmotest::isolateSettings();
    QZYNffFile *f = startFont();
    ASSERT_NE(f, nullptr);
    clickItem(f, "/OTF/head/Struct");
    ASSERT_TRUE(glyphEditors().isEmpty());
    window()->toolsMenu()->show();
    window()->glyphEditAction()->trigger();
    window()->toolsMenu()->hide();
    const QList<VelmoCharacterMainWindow *> editors = glyphEditors();
    ASSERT_EQ(editors.size(), 1);
    VelmoCharacterMainWindow *e = editors.first();
    EXPECT_TRUE(e->isWindow());
    EXPECT_EQ(e->parentWidget(), nullptr);
    EXPECT_TRUE(e->testAttribute(Qt::WA_DeleteOnClose));
    EXPECT_EQ(e->FileNode(), f);
    EXPECT_EQ(e->characterItem()->gid, 0u);
    EXPECT_EQ(e->characterItem()->messageState, 0);
    // Glyph 'A' (36), for a person to look at.
    e->resize(800, 700);
    e->setCharInfo(36);
    QApplication::processEvents();
    EXPECT_FALSE(saveShot(*e, "glyph_editor_dejavusans_A").isEmpty());
    e->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(glyphEditors().isEmpty());
    // No font index: nothing; no file: nothing.
    EXPECT_EQ(window()->openGlyphEditTool(f, QZYNff::NoIndex, ZYNGlyphIndex(0), false), nullptr);
    EXPECT_EQ(window()->openGlyphEditTool(nullptr, 0, ZYNGlyphIndex(0), false), nullptr);
    EXPECT_TRUE(glyphEditors().isEmpty());
}

TEST(VelmoApplication, ClosingTheMergeSourceInTheBrowserForgetsIt)
{
    velmotest::isolateSettings();
    QZYNffFile *f = startFont();
    ASSERT_NE(f, nullptr);
    const QString serif = QString::fromStdString(copyToTemp(fontPath("FreeSerif.otf"), "merge-source.otf"));
    openThroughDialog({serif});
    QZYNffFile *source = openFile(serif);
    ASSERT_NE(source, nullptr);
    window()->openGlyphEditTool(f, 0, ZYNGlyphIndex(72), false);
    ASSERT_EQ(glyphEditors().size(), 1);
    VelmoCharacterMainWindow *e = glyphEditors().first();
    QZYNffFuncCharMerge *merge = nullptr;
    for (QZYNEditorFunction *fn : e->editor()->functions())
        if (auto *m = qobject_cast<QZYNffFuncCharMerge *>(fn))
            merge = m;
    ASSERT_NE(merge, nullptr);
    QZYNffFuncCharMergeParameter p = merge->parameter();
    p.file = source;
    p.gid = 3;
    merge->setParameter(p);
    ASSERT_EQ(merge->parameter().file, source);
    EXPECT_EQ(merge->checkP(), 1);
    // The source closed in the browser: both records lose it, the edited
    // font's editor stays.
    closeFile(source);
    QApplication::processEvents();
    ASSERT_EQ(openFile(serif), nullptr);
    ASSERT_EQ(glyphEditors().size(), 1);
    EXPECT_EQ(merge->parameter().file, nullptr);
    EXPECT_EQ(merge->reference().file, nullptr);
    EXPECT_EQ(merge->checkP(), 0);
    glyphEditors().first()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(VelmoApplication, ClosingAFileClosesItsGlyphEditorsAskingOnce)
{
    velmotest::isolateSettings();
    struct Case
    {
        const char *what;
        bool change;
        QMessageBox::StandardButton answer;
        bool closes;
    };
    const Case cases[] = {{"unchanged", false, QMessageBox::NoButton, true},
                          {"No", true, QMessageBox::No, true},
                          {"Cancel", true, QMessageBox::Cancel, false},
                          {"Yes", true, QMessageBox::Yes, true}};
    const std::string folder = tempDir();
    const QString path = QString::fromStdString(folder + "/glyphedit.ttf");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        if (!openFile(path)) {
            writeFile(path.toStdString(), readFile(fontPath("DejaVuSans.ttf")));
            openThroughDialog({path});
        }
        QZYNffFile *f = openFile(path);
        ASSERT_NE(f, nullptr);
        window()->openGlyphEditTool(f, 0, ZYNGlyphIndex(36), false);
        window()->openGlyphEditTool(f, 0, ZYNGlyphIndex(37), false);
        ASSERT_EQ(glyphEditors().size(), 2);
        if (c.change) {
            // An edit through the first editor's function.
            VelmoCharacterMainWindow *e = glyphEditors().first();
            auto *fn = qobject_cast<QZYNffCharacterFunction *>(e->editor()->functions().at(1));
            ASSERT_NE(fn, nullptr);
            fn->selectAllPoints();
            captureOut([&] { fn->shiftOutlinePoint(fn->outlinePointScenePos(0) + QPointF(0.005, 0), 0); });
            EXPECT_TRUE(f->changed());
        }
        browser()->findSelector(f)->setFocus();
        ModalAnswers answers(c.answer);
        window()->m_close->trigger();
        ASSERT_EQ(answers.requests.size(), c.change ? 1u : 0u);
        if (c.change) {
            EXPECT_EQ(answers.requests[0].text, "Save changes to file \"" + path + "\"?");
            EXPECT_EQ(answers.requests[0].buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        }
        EXPECT_TRUE(glyphEditors().isEmpty()) << "the glyph editors closed first";
        EXPECT_EQ(openFile(path) == nullptr, c.closes);
        if (c.answer == QMessageBox::Yes) {
            EXPECT_TRUE(otsSanitizes(path.toStdString()));
        }
    }
    if (QZYNffFile *f = openFile(path))
        closeFile(f);
}

namespace {

template <class W> QList<W *> topLevels()
{
    QList<W *> out;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (W *x = qobject_cast<W *>(w))
            if (x->isVisible())
                out << x;
    return out;
}

void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

} // namespace

TEST(VelmoApplication, ToolsMenuOrderAndSeparator)
{
    velmotest::isolateSettings();
    QMenu *tools = window()->toolsMenu();
    QStringList all, shown;
    for (QAction *a : tools->actions()) {
        all << (a->isSeparator() ? QString("-") : a->text());
        if (a->isVisible())
            shown << (a->isSeparator() ? QString("-") : a->text());
    }
    EXPECT_EQ(all, (QStringList{"Font Viewer", "Glyph Viewer", "Side by Side Viewer", "Embedded Bitmap Viewer",
                                "Bitmap Strike Viewer", "Color Viewer", "'kern' Table Viewer", "'GPOS'/'GSUB' Table Viewer", "-",
                                "Consistency Checker", "Table Comparator", "Glyph Copy Tool", "Glyph Editor"}));
    // Only entries whose windows exist show.
    EXPECT_EQ(shown, (QStringList{"Font Viewer", "Glyph Viewer", "Side by Side Viewer", "Embedded Bitmap Viewer",
                                  "Bitmap Strike Viewer", "Color Viewer", "'kern' Table Viewer", "'GPOS'/'GSUB' Table Viewer", "-",
                                  "Consistency Checker", "Table Comparator", "Glyph Copy Tool", "Glyph Editor"}));
    // The colour viewer's entry is enabled only for a font with 'COLR' and 'CPAL'.
    EXPECT_EQ(window()->colorViewAction()->text(), "Color Viewer");
    closeAllFiles();
    QMetaObject::invokeMethod(window(), "updateColorViewAction");
    EXPECT_FALSE(window()->colorViewAction()->isEnabled());
    for (QAction *a : tools->actions()) {
        EXPECT_TRUE(a->icon().isNull());
        EXPECT_TRUE(a->shortcut().isEmpty());
        EXPECT_FALSE(a->isCheckable());
    }
    saveShot(*window(), "velmo_tools_menu");
}

TEST(VelmoApplication, ToolsMenuInGermanAndJapanese)
{
    velmotest::isolateSettings();
    // Each Tools row, the hidden ones too, has its German and Japanese
    // text under the window's context.
    QTranslator de, jp;
    ASSERT_TRUE(de.load(":/velmo_de"));
    ASSERT_TRUE(jp.load(":/velmo_jp"));
    QStringList german, japanese;
    QList<QAction *> rows = window()->toolsMenu()->actions();
    for (QAction *a : rows) {
        if (a->isSeparator())
            continue;
        german << de.translate("VelmoMainWindow", a->text().toUtf8().constData());
        japanese << jp.translate("VelmoMainWindow", a->text().toUtf8().constData());
    }
    EXPECT_EQ(german, (QStringList{"Font-Betrachter", "Glyphenbetrachter", "Vergleichsansicht",
                                   "Betrachter eingebetteter Bitmaps", "Strike-Betrachter für Bitmaps", "Farbbetrachter", "'kern'-Tabellenbetrachter",
                                   "'GPOS'/'GSUB'-Tabellenbetrachter", "Konsistenzprüfung",
                                   "Tabellenvergleich", "Glyphen kopieren", "Glyphen-Editor"}));
    EXPECT_EQ(japanese, (QStringList{"フォントビューア", "グリフビューア", "並列ビューア", "埋め込みビットマップビューア",
                                     "ビットマップストライクビューア", "カラービューア", "'kern' テーブルビューア", "'GPOS'/'GSUB' テーブルビューア",
                                     "整合性チェッカー", "テーブル比較", "グリフコピーツール", "グリフエディタ"}));
}

TEST(VelmoApplication, ColorViewerEntryForAColourFont)
{
    velmotest::isolateSettings();
    // colr_font.py's font has 'COLR' and 'CPAL': the entry is enabled and
    // opens the viewer on it, which closes with the file; DejaVuSans has
    // neither table.
    const QString colr = QString::fromStdString(tempDir() + "/colr-tools.ttf");
    ASSERT_EQ(runCommand(fontToolsPython() + " '" + VELMO_TEST_TOOLS + "/colr_font.py' make '" + colr.toStdString()
                         + "'"),
              0);
    const QString plain = copyFont("DejaVuSans.ttf", "plain-tools.ttf");
    closeAllFiles();
    openThroughDialog({colr, plain});
    QZYNffFile *fc = openFile(colr);
    QZYNffFile *fp = openFile(plain);
    ASSERT_NE(fc, nullptr);
    ASSERT_NE(fp, nullptr);
    clickItem(fp, "/OTF/head");
    QMetaObject::invokeMethod(window(), "updateColorViewAction");
    EXPECT_FALSE(window()->colorViewAction()->isEnabled());
    clickItem(fc, "/OTF/COLR");
    QMetaObject::invokeMethod(window(), "updateColorViewAction");
    ASSERT_TRUE(window()->colorViewAction()->isEnabled());
    window()->colorViewAction()->trigger();
    QList<OTFColrDisplay *> views = topLevels<OTFColrDisplay>();
    ASSERT_EQ(views.size(), 1);
    EXPECT_TRUE(views[0]->testAttribute(Qt::WA_DeleteOnClose));
    EXPECT_EQ(views[0]->parentWidget(), nullptr);
    // Record 0 drawn: base glyph 1 with its three layers.
    EXPECT_TRUE(views[0]->windowTitle().endsWith(" - 1 (A), 4, 5, 6")) << views[0]->windowTitle().toStdString();
    closeFile(fc);
    flushDeletes();
    EXPECT_TRUE(topLevels<OTFColrDisplay>().isEmpty());
    closeFile(fp);
}

namespace {

// The glyphs of every face of a collection as fontTools reads them
// (two_faces.py glyphs): one line a glyph.
QStringList facesGlyphs(const std::string &path)
{
    const std::string out = tempDir() + "/faces.txt";
    EXPECT_EQ(std::system((tool("two_faces.py") + " glyphs '" + path + "' > '" + out + "'").c_str()), 0);
    return QString::fromStdString(readFile(out)).split('\n', Qt::SkipEmptyParts);
}

} // namespace

// In a collection the face the browser's "TTC Selector" shows and the
// glyph highlighted in its grid are what the Tools menu opens: the glyph
// editor shows that face's glyph, its title names the face and the glyph by
// that face's own name, an edit saved changes that face only (fontTools),
// and after Save As the title names the new file at once; the glyph viewer
// and the other viewers open on that face too.
TEST(VelmoApplication, TheFaceTheSelectorShowsIsTheFaceEdited)
{
    velmotest::isolateSettings();
    const std::string folder = tempDir();
    const std::string ttc = folder + "/two.ttc";
    ASSERT_EQ(std::system((tool("two_faces.py") + " build '" + ttc + "'").c_str()), 0);
    const QStringList before = facesGlyphs(ttc);
    ASSERT_EQ(before.size(), 6);
    closeAllFiles();
    openThroughDialog({QString::fromStdString(ttc)});
    QZYNffFile *f = openFile(QString::fromStdString(ttc));
    ASSERT_NE(f, nullptr);
    clickItem(f, "/");
    QZYNffEditor *current = browser()->currentEditor();
    ASSERT_NE(current, nullptr);
    auto *d = qobject_cast<OTFFontDisplay *>(current->widget());
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(d->m_ttc_combo->count(), 2);
    EXPECT_TRUE(d->m_ttc_combo->isVisible());
    // Face 2 chosen in the selector, its glyph 2 highlighted by a click.
    d->m_ttc_combo->setCurrentIndex(1);
    emit d->m_ttc_combo->activated(1);
    ASSERT_EQ(d->fontWidget()->fontIndex(), 1u);
    QApplication::setActiveWindow(window());
    QApplication::processEvents();
    QZYNffCharWidget *cell = nullptr;
    for (QZYNffCharWidget *c : d->fontWidget()->cellContainer()->findChildren<QZYNffCharWidget *>())
        if (c->isVisible() && c->gid == 2)
            cell = c;
    ASSERT_NE(cell, nullptr);
    QTest::mouseClick(cell, Qt::LeftButton, Qt::NoModifier, cell->rect().center());
    ASSERT_EQ(d->fontWidget()->hilitegids().size(), 1u);
    QZYNffFile *file = nullptr;
    unsigned face = 9;
    ASSERT_TRUE(window()->activeFont(file, face));
    EXPECT_EQ(file, f);
    EXPECT_EQ(face, 1u);

    window()->glyphEditAction()->trigger();
    ASSERT_EQ(glyphEditors().size(), 1);
    VelmoCharacterMainWindow *e = glyphEditors().first();
    EXPECT_EQ(e->characterItem()->fontIndex, 1u);
    EXPECT_EQ(e->characterItem()->gid, 2u);
    auto *fn = qobject_cast<QZYNffCharacterFunction *>(e->editor()->functions().at(1));
    ASSERT_NE(fn, nullptr);
    // Face 2's triangle (its closing point repeated), not face 1's square.
    EXPECT_EQ(fn->itemOutline()->numberOfPoints(), 4);
    EXPECT_EQ(e->windowTitle(), "Velmo Glyph Editor - two.ttc, face 2 of 2 - 2 - ampersand.mono");
    fn->selectAllPoints();
    captureOut([&] { fn->shiftOutlinePoint(fn->outlinePointScenePos(0) + QPointF(2, 0), 0); });
    ASSERT_TRUE(f->changed());
    QZYNffFuncCharSetup *setup = nullptr;
    for (QZYNEditorFunction *g : e->editor()->functions())
        if (auto *s = qobject_cast<QZYNffFuncCharSetup *>(g))
            setup = s;
    ASSERT_NE(setup, nullptr);
    {
        ModalAnswers answers(QMessageBox::Yes);
        captureOut([&] { setup->saveAction()->trigger(); });
    }
    EXPECT_FALSE(f->changed());
    const QStringList after = facesGlyphs(ttc);
    ASSERT_EQ(after.size(), 6);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(after[i], before[i]) << "glyph line " << i;
    EXPECT_TRUE(after[5].startsWith("1 2 ampersand.mono ")) << after[5].toStdString();
    EXPECT_NE(after[5], before[5]);

    // The viewers on that face and glyph (highlighted again: the save
    // read the grid's glyphs anew).
    QApplication::setActiveWindow(window());
    for (QZYNffCharWidget *c : d->fontWidget()->cellContainer()->findChildren<QZYNffCharWidget *>())
        if (c->isVisible() && c->gid == 2)
            cell = c;
    QTest::mouseClick(cell, Qt::LeftButton, Qt::NoModifier, cell->rect().center());
    ASSERT_EQ(d->fontWidget()->hilitegids().size(), 1u);
    window()->glyphViewAction()->trigger();
    window()->fontViewAction()->trigger();
    window()->checkViewAction()->trigger();
    const QList<OTFGlyfDisplay *> glyphs = topLevels<OTFGlyfDisplay>();
    const QList<OTFFontDisplay *> fonts = topLevels<OTFFontDisplay>();
    const QList<OTFChecker *> checkers = topLevels<OTFChecker>();
    ASSERT_EQ(glyphs.size(), 1);
    ASSERT_EQ(fonts.size(), 1);
    ASSERT_EQ(checkers.size(), 1);
    EXPECT_EQ(glyphs[0]->fontindex(), 1u);
    EXPECT_EQ(glyphs[0]->GID(), 2);
    EXPECT_EQ(fonts[0]->fontWidget()->fontIndex(), 1u);
    EXPECT_EQ(checkers[0]->m_ttc_combo->currentIndex(), 1);
    for (QWidget *w : {static_cast<QWidget *>(glyphs[0]), static_cast<QWidget *>(fonts[0]),
                       static_cast<QWidget *>(checkers[0])})
        w->close();

    // Save As: the editor's title names the new file at once.
    const QString renamed = QString::fromStdString(folder + "/renamed.ttc");
    browser()->findSelector(f)->setFocus();
    {
        ModalAnswers as([&](const QZYNModal::Request &) { return filesAnswer({renamed}); });
        captureOut([&] { window()->m_saveAs->trigger(); });
    }
    ASSERT_EQ(f->filePath(), renamed);
    EXPECT_EQ(e->windowTitle(), "Velmo Glyph Editor - renamed.ttc, face 2 of 2 - 2 - ampersand.mono");
    e->close();
    closeFile(f);
    flushDeletes();
}

// Every failure a user meets here carries its own reason, told where the
// user looks: a damaged 'CFF ' and a damaged 'loca' in the glyph editor's
// message and in the glyph copy tool's box (the CFF reader's words, the
// 'loca' named), units per em of 2 and 65535 in a copy's source in that box
// (the value named), and the message window's save into a folder that
// takes no file in a box with the system's reason.
TEST(VelmoApplication, EveryFailureCarriesItsOwnReason)
{
    velmotest::isolateSettings();
    closeAllFiles();
    const std::string folder = tempDir();
    auto changed = [&](const std::string &font, const char *name,
                       const std::function<void(std::map<std::string, std::string> &)> &change) {
        auto t = fontTables(font);
        change(t);
        const QString path = QString::fromStdString(folder + "/" + name);
        EXPECT_TRUE(
            writeFile(path.toStdString(), makeFont(std::vector<std::pair<std::string, std::string>>(t.begin(), t.end()))));
        return path;
    };
    auto upem = [](uint16_t units) {
        return [units](std::map<std::string, std::string> &t) {
            t["head"][18] = char(units >> 8);
            t["head"][19] = char(units);
        };
    };
    const std::string dejavu = fontPath("DejaVuSans.ttf");
    const QString cff = changed(fontPath("FreeSerif.otf"), "damaged-cff.otf", [](auto &t) {
        t["CFF "][4] = t["CFF "][5] = char(0xFF);
        t["CFF "][6] = 4;
    });
    const QString loca = changed(dejavu, "damaged-loca.ttf", [](auto &t) { t["loca"][40] = char(0x7F); });
    const QString two = changed(dejavu, "upem-2.ttf", upem(2)), big = changed(dejavu, "upem-65535.ttf", upem(65535));
    const QString target = QString::fromStdString(copyToTemp(dejavu, "reasons-target.ttf"));
    openThroughDialog({cff, loca, two, big, target});
    const QString cffWhy = "its 'CFF ' table cannot be read: bad INDEX (count, offsets or data outside the table) (304)";
    const QString locaWhy = "its 'glyf' table cannot be read: a damaged 'loca' table (its offsets run back or fit no "
                            "offset size) (24)";
    const struct
    {
        const char *what;
        QString source, editorSays, copySays;
    } cases[] = {
        {"a damaged 'CFF '", cff, "failed to load glyph 36: " + cffWhy,
         "no glyph of the source font can be copied: " + cffWhy},
        {"a damaged 'loca'", loca, "failed to load glyph 36: " + locaWhy,
         "no glyph of the source font can be copied: " + locaWhy},
        {"units per em 2", two, QString(), "the source font's units per em, 2, lie outside 16 to 16384"},
        {"units per em 65535", big, QString(), "the source font's units per em, 65535, lie outside 16 to 16384"},
    };
    QZYNffFile *into = openFile(target);
    ASSERT_NE(into, nullptr);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QZYNffFile *f = openFile(c.source);
        ASSERT_NE(f, nullptr);
        if (!c.editorSays.isEmpty()) {
            captureOut([&] { window()->openGlyphEditTool(f, 0, ZYNGlyphIndex(36), false); });
            ASSERT_EQ(glyphEditors().size(), 1);
            VelmoCharacterMainWindow *e = glyphEditors().first();
            captureOut([&] { e->characterItem()->outline(); });
            EXPECT_EQ(e->characterItem()->messageState, int(QZYNffCharacter::MessageLoadFailed));
            EXPECT_EQ(e->characterItem()->messageText(), c.editorSays);
            e->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        OTFGlyfCopyTool *tool = window()->openGlyfCopyTool();
        ASSERT_NE(tool, nullptr);
        tool->m_source_font_combo->setCurrentIndex(tool->m_source_font_combo->findText(c.source));
        tool->m_target_font_combo->setCurrentIndex(tool->m_target_font_combo->findText(target));
        ASSERT_EQ(tool->targetFileNode(), into);
        tool->m_source_gid_edit->setFocus();
        tool->m_source_gid_edit->selectAll();
        QTest::keyClicks(tool->m_source_gid_edit, "36");
        QTest::keyClick(tool->m_source_gid_edit, Qt::Key_Return);
        const int glyphs = into->findINumber("/OTF/maxp/Struct/numGlyphs");
        ModalAnswers boxes(QMessageBox::Ok);
        captureOut([&] { QTest::mouseClick(tool->m_copy_button, Qt::LeftButton); });
        ASSERT_EQ(boxes.requests.size(), 1u);
        EXPECT_EQ(boxes.requests[0].kind, QZYNModal::Request::Warning);
        EXPECT_EQ(boxes.requests[0].text, "[ERROR] Glyph Copy Tool failure : " + c.copySays + ".");
        EXPECT_EQ(into->findINumber("/OTF/maxp/Struct/numGlyphs"), glyphs);
        EXPECT_FALSE(into->changed());
        tool->close();
        flushDeletes();
    }
    // The message window's "Save As Text File ..." into a folder that
    // takes no new file.
    QZYNMessenger *messages = app()->logWindow();
    ASSERT_NE(messages, nullptr);
    const QString log = QString::fromStdString(folder + "/log.txt");
    std::vector<QZYNModal::Request> boxes;
    {
        ModalAnswers a([&](const QZYNModal::Request &q) {
            if (q.kind == QZYNModal::Request::SaveFileName)
                return filesAnswer({log});
            boxes.push_back(q);
            return buttonAnswer(QMessageBox::Ok);
        });
        LIB_Save_Hooks readOnly = {nullptr, nullptr, nullptr, nullptr, nullptr};
        readOnly.Make_Temp = [](char *) {
            errno = EROFS;
            return -1;
        };
        const LIB_Save_Hooks old = LIB_Save_Set_Hooks(readOnly);
        captureOut([&] { messages->m_button_save->click(); });
        LIB_Save_Set_Hooks(old);
    }
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].kind, QZYNModal::Request::Warning);
    EXPECT_EQ(boxes[0].title, "Save Log Messages");
    EXPECT_TRUE(boxes[0].text.contains(QString::fromLocal8Bit(std::strerror(EROFS)))) << boxes[0].text.toStdString();
    EXPECT_TRUE(boxes[0].text.contains(log)) << boxes[0].text.toStdString();
    EXPECT_FALSE(QFile::exists(log));
    closeAllFiles();
}

TEST(VelmoApplication, ViewersOnTheActiveFontCloseWithTheFile)
{
    velmotest::isolateSettings();
    const std::string folder = tempDir();
    const QString cjk = QString::fromStdString(folder + "/cjk-tools.ttc");
    writeFile(cjk.toStdString(), readFile(fontPath("NotoSansCJK-Regular.ttc")));
    closeAllFiles();
    openThroughDialog({cjk});
    QZYNffFile *fc = openFile(cjk);
    ASSERT_NE(fc, nullptr);
    // Nothing selected in the tree: font 0.
    browser()->findSelector(fc)->setFocus();
    QZYNffFile *file = nullptr;
    unsigned index = 9;
    ASSERT_TRUE(window()->activeFont(file, index));
    EXPECT_EQ(file, fc);
    EXPECT_EQ(index, 0u);
    // A node of the second font selected: index 1.
    clickItem(fc, "/TTC/OTF2");
    ASSERT_TRUE(window()->activeFont(file, index));
    EXPECT_EQ(index, 1u);
    window()->fontViewAction()->trigger();
    window()->glyphViewAction()->trigger();
    captureOut([] { window()->bitmapViewAction()->trigger(); });
    captureOut([] { window()->strikeViewAction()->trigger(); });
    window()->checkViewAction()->trigger();
    QList<OTFChecker *> checkers = topLevels<OTFChecker>();
    ASSERT_EQ(checkers.size(), 1);
    EXPECT_TRUE(checkers[0]->testAttribute(Qt::WA_DeleteOnClose));
    EXPECT_EQ(checkers[0]->m_ttc_combo->currentIndex(), 1);
    EXPECT_TRUE(checkers[0]->m_ttc_groupbox->isVisible());
    QList<OTFFontDisplay *> fonts = topLevels<OTFFontDisplay>();
    QList<OTFGlyfDisplay *> glyphs = topLevels<OTFGlyfDisplay>();
    QList<OTFBitmapDisplay2 *> bitmaps = topLevels<OTFBitmapDisplay2>();
    ASSERT_EQ(fonts.size(), 1);
    ASSERT_EQ(glyphs.size(), 1);
    ASSERT_EQ(bitmaps.size(), 1);
    EXPECT_EQ(bitmaps[0]->scene()->characterItem()->fontIndex, 1u);
    EXPECT_TRUE(bitmaps[0]->testAttribute(Qt::WA_DeleteOnClose));
    EXPECT_TRUE(bitmaps[0]->isWindow());
    EXPECT_TRUE(bitmaps[0]->m_ttc_groupbox->isVisible());
    QList<OTFBitmapDisplay *> strikes = topLevels<OTFBitmapDisplay>();
    ASSERT_EQ(strikes.size(), 1);
    EXPECT_EQ(strikes[0]->filenode(), fc);
    EXPECT_EQ(strikes[0]->fontindex(), 1u);
    EXPECT_TRUE(strikes[0]->testAttribute(Qt::WA_DeleteOnClose));
    EXPECT_TRUE(strikes[0]->isWindow());
    EXPECT_EQ(fonts[0]->fontWidget()->fontIndex(), 1u);
    EXPECT_EQ(glyphs[0]->fontindex(), 1u);
    EXPECT_EQ(glyphs[0]->GID(), 0);
    EXPECT_TRUE(fonts[0]->testAttribute(Qt::WA_DeleteOnClose));
    EXPECT_TRUE(glyphs[0]->isWindow());
    // A font change in the glyph viewer, and a change that rebinds it
    // (the font's 'cmap' announced): closing the file still closes both.
    captureOut([&] {
        glyphs[0]->m_ttc_combo->setCurrentIndex(3);
        emit glyphs[0]->m_ttc_combo->activated(3);
        glyphs[0]->watchFormat("/TTC/OTF4/cmap");
    });
    EXPECT_EQ(glyphs[0]->fontindex(), 3u);
    // The 'kern' viewer, the comparator and the glyph copy tool: on the
    // active font, new windows on every use.
    clickItem(fc, "/TTC/OTF2");
    window()->kerningViewAction()->trigger();
    window()->compareViewAction()->trigger();
    window()->glyfCopyAction()->trigger();
    window()->glyfCopyAction()->trigger();
    QList<OTFKernDisplay *> kerns = topLevels<OTFKernDisplay>();
    QList<OTFDiffDisplay *> diffs = topLevels<OTFDiffDisplay>();
    QList<OTFGlyfCopyTool *> copies = topLevels<OTFGlyfCopyTool>();
    ASSERT_EQ(kerns.size(), 1);
    ASSERT_EQ(diffs.size(), 1);
    ASSERT_EQ(copies.size(), 2);
    EXPECT_EQ(kerns[0]->m_ttc_combo->currentIndex(), 1);
    EXPECT_EQ(QByteArray(kerns[0]->subtableListHandle().path()), "/TTC/OTF2/kern/List");
    EXPECT_EQ(diffs[0]->diffModel().headerData(0, Qt::Horizontal).toString(), "cjk-tools.ttc#1");
    for (QWidget *w : {static_cast<QWidget *>(kerns[0]), static_cast<QWidget *>(diffs[0])}) {
        EXPECT_TRUE(w->testAttribute(Qt::WA_DeleteOnClose));
        EXPECT_TRUE(w->isWindow());
        EXPECT_EQ(w->parentWidget(), nullptr);
    }
    EXPECT_EQ(copies[0]->parentWidget(), window());
    EXPECT_TRUE(copies[0]->testAttribute(Qt::WA_DeleteOnClose));
    EXPECT_EQ(copies[0]->m_source_font_combo->currentText(), cjk);
    closeFile(fc);
    flushDeletes();
    EXPECT_TRUE(topLevels<OTFFontDisplay>().isEmpty());
    EXPECT_TRUE(topLevels<OTFGlyfDisplay>().isEmpty());
    EXPECT_TRUE(topLevels<OTFBitmapDisplay2>().isEmpty());
    EXPECT_TRUE(topLevels<OTFBitmapDisplay>().isEmpty());
    EXPECT_TRUE(topLevels<OTFChecker>().isEmpty());
    EXPECT_TRUE(topLevels<OTFKernDisplay>().isEmpty());
    EXPECT_TRUE(topLevels<OTFDiffDisplay>().isEmpty());
    // The copy tools stay, their file lists empty.
    copies = topLevels<OTFGlyfCopyTool>();
    ASSERT_EQ(copies.size(), 2);
    EXPECT_EQ(copies[0]->m_source_font_combo->count(), 0);
    for (OTFGlyfCopyTool *c : copies)
        c->close();
    flushDeletes();
    // Other files and no file open nothing.
    EXPECT_EQ(window()->openFontView(nullptr, 0), nullptr);
    EXPECT_EQ(window()->openGlyphView(nullptr, 0, ZYNGlyphIndex(0), false), nullptr);
    EXPECT_EQ(window()->openBitmapView(nullptr, 0), nullptr);
    EXPECT_EQ(window()->openCheckView(nullptr, 0), nullptr);
    EXPECT_EQ(window()->openColorView(nullptr, 0), nullptr);
    EXPECT_EQ(window()->openKerningView(nullptr, 0), nullptr);
    EXPECT_EQ(window()->openCompareView(nullptr, 0), nullptr);
}

TEST(VelmoApplication, AGlyphTakenFromTheFontViewerOpensAGlyphViewerOrTheEditor)
{
    velmotest::isolateSettings();
    QZYNffFile *f = startFont();
    ASSERT_NE(f, nullptr);
    // The opener reads the glyph viewer's settings after copying the grid's
    // options, so a show-flags word stored by an earlier glyph viewer would
    // replace them: none stored here.
    uSet.clear();
    OTFFontDisplay *fv = window()->openFontView(f, 0);
    ASSERT_NE(fv, nullptr);
    fv->resize(640, 600);
    // Outline and points on, in the 'cmap' (3,1) encoding.
    clickCheckBox(fv->m_outline_checkbox);
    clickCheckBox(fv->m_points_checkbox);
    ASSERT_TRUE(fv->m_outline_checkbox->isChecked() && fv->m_points_checkbox->isChecked());
    QZYNffOTF *otf = QZYNffOTF::OTFNode(f);
    const int unicode = otf->encodingUnicodeIndex(0);
    fv->m_code_combo->setCurrentIndex(unicode + 1);
    QApplication::setActiveWindow(fv);
    QApplication::processEvents();
    QZYNffCharWidget *cell = fv->fontWidget()->cellContainer()->findChild<QZYNffCharWidget *>("3");
    ASSERT_NE(cell, nullptr);
    ASSERT_TRUE(cell->isVisible());
    captureOut([&] { QTest::mouseDClick(cell, Qt::LeftButton, Qt::NoModifier, cell->rect().center()); });
    QList<OTFGlyfDisplay *> glyphs = topLevels<OTFGlyfDisplay>();
    ASSERT_EQ(glyphs.size(), 1);
    OTFGlyfDisplay *gv = glyphs[0];
    ZYNGid gid;
    ASSERT_TRUE(fv->fontWidget()->charInfoAt(3, nullptr, &gid));
    EXPECT_EQ(gv->GID(), int(gid.value.number));
    EXPECT_TRUE(gv->m_outline_checkbox->isChecked());
    EXPECT_TRUE(gv->m_points_checkbox->isChecked());
    EXPECT_EQ(gv->m_code_combo->currentIndex(), unicode + 1);
    gv->close();
    // With Shift: the glyph editor on that glyph.
    QApplication::setActiveWindow(fv);
    ASSERT_TRUE(glyphEditors().isEmpty());
    captureOut([&] { QTest::mouseDClick(cell, Qt::LeftButton, Qt::ShiftModifier, cell->rect().center()); });
    ASSERT_EQ(glyphEditors().size(), 1);
    VelmoCharacterMainWindow *e = glyphEditors().first();
    EXPECT_EQ(e->characterItem()->gid, unsigned(gid.value.number));
    EXPECT_TRUE(topLevels<OTFGlyfDisplay>().isEmpty());
    e->close();
    fv->close();
    flushDeletes();
    // A path of no glyph, and a file of no font: nothing opens an editor.
    EXPECT_EQ(window()->openGlyphEditTool(f, QZYNff::NoIndex, ZYNGlyphIndex(5), false), nullptr);
    flushDeletes();
    EXPECT_TRUE(glyphEditors().isEmpty());
}

TEST(VelmoApplication, TheBrowsersFontDisplayShowsPrintsAndSelectsTheFont)
{
    velmotest::isolateSettings();
    const std::string folder = tempDir();
    const QString serif = QString::fromStdString(folder + "/FreeSerif.otf");
    const QString cjk = QString::fromStdString(folder + "/cjk-display.ttc");
    writeFile(serif.toStdString(), readFile(fontPath("FreeSerif.otf")));
    writeFile(cjk.toStdString(), readFile(fontPath("NotoSansCJK-Regular.ttc")));
    closeAllFiles();
    openThroughDialog({serif, cjk});
    QZYNffFile *fs = openFile(serif), *fc = openFile(cjk);
    ASSERT_TRUE(fs && fc);
    // The file's root shows its font display.
    clickItem(fs, "/");
    QZYNffEditor *e = browser()->currentEditor();
    ASSERT_NE(e, nullptr);
    OTFFontDisplay *d = qobject_cast<OTFFontDisplay *>(e->widget());
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(app()->DrawWindowCheckWidget(e));
    EXPECT_TRUE(app()->EditorCanPrint(d));
    EXPECT_TRUE(e->canPrint());
    EXPECT_EQ(d->fontWidget()->file(), fs);
    EXPECT_EQ(app()->DrawWindowSelection(e).path, "/OTF");
    EXPECT_TRUE(e->selection().ranges.count() == 0);
    saveShot(*window(), "velmo_browser_font_display");
    // File, Print: the grid through the print dialog into a PDF, from the
    // entry the File menu shows (between Export and Preferences).
    QMenu *fileMenu = window()->menuBar()->actions().at(0)->menu();
    ASSERT_NE(fileMenu, nullptr);
    QStringList shown;
    for (QAction *a : fileMenu->actions())
        if (a->isVisible())
            shown << (a->isSeparator() ? QString("-") : a->text());
    EXPECT_EQ(shown.join(' '), "&Open... - &Close Clos&e All - &Save Save &As... Save A&ll - &Import... E&xport... - "
                               "&Print... - Pre&ferences &Messages Clipboar&d - &Quit");
    QAction *print = nullptr;
    for (QAction *a : fileMenu->actions())
        if (a->text() == "&Print...")
            print = a;
    ASSERT_NE(print, nullptr);
    // Enabled while the display has the focus.
    QApplication::setActiveWindow(window());
    d->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(QZYNffEditor::focusEditor, e);
    EXPECT_TRUE(print->isVisible() && print->isEnabled());
    const QString pdf = pdfPath("velmo-browser-freeserif");
    {
        ModalAnswers answers([&](const QZYNModal::Request &r) { return printAnswer(r, pdf); });
        captureOut([&] { print->trigger(); });
        ASSERT_EQ(answers.requests.size(), 1u);
    }
    const int pages = pdfPages(pdf);
    EXPECT_GE(pages, 2);
    const QString text = pdfText(pdf);
    EXPECT_TRUE(text.contains("Font File: " + serif)) << text.left(400).toStdString();
    EXPECT_TRUE(text.contains(QString("page %1 of %1").arg(pages)));
    renderShot(pdf, "velmo-browser-print");
    // A node table cannot print.
    clickItem(fs, "/OTF/head/Struct");
    ASSERT_NE(browser()->currentEditor(), nullptr);
    EXPECT_FALSE(browser()->currentEditor()->canPrint());
    EXPECT_FALSE(window()->m_print->isEnabled());
    // A display for the third font of the collection shows font index 2.
    browser()->createTool(fc, "/TTC/OTF3");
    e = browser()->currentEditor();
    ASSERT_NE(e, nullptr);
    d = qobject_cast<OTFFontDisplay *>(e->widget());
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->fontWidget()->fontIndex(), 2u);
    EXPECT_EQ(app()->DrawWindowSelection(e).path, "/TTC/OTF3");
    closeFile(fc);
    closeFile(fs);
    flushDeletes();
}

} // namespace test_velmoapp
} // namespace

// The program's application object (see tests/qtmain).
QApplication *velmoCreateTestApplication(int &argc, char **argv)
{
    return test_velmoapp::createTestApplication(argc, argv);
}
