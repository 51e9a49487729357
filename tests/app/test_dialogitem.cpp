// Dialog items, file filters, path selectors and collectors, layout selector:
// the modal queries are answered and inspected through QZYNModal's handler.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QSettings>
#include <QSignalSpy>
#include <QSize>
#include <QTranslator>
#include <sys/stat.h>
#include <unistd.h>

#include "qttesthelpers.h"
#include "qzyndialogitem.h"
#include "qzynlayoutselector.h"
#include "qzynmodal.h"
#include "qzynpathselector.h"

// GoogleTest finds the printer of a QString in its namespace, the global one.
void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_dialogitem {

namespace {

// Records every modal request and answers from a queue (Ok / cancel by default).
struct Dialogs
{
    // Each request in the order asked. Tests use it both for the texts a user would see and, by
    // its size, to show that no dialog came up.
    QList<QZYNModal::Request> seen;
    // Taken from the front, one for each request. With the queue empty a message box is answered
    // with Ok, and a file dialog gets an empty file list, which the selectors take as cancelled.
    QList<QZYNModal::Answer> answers;
    QZYNModal::Handler old;
    Dialogs()
    {
        // The lambda captures this, so the object has to stay in place until its destructor puts
        // the former handler back.
        old = QZYNModal::setHandler([this](const QZYNModal::Request &r) {
            seen << r;
            if (!answers.isEmpty())
                return answers.takeFirst();
            QZYNModal::Answer a;
            a.button = QMessageBox::Ok;
            return a;
        });
    }
    ~Dialogs() { QZYNModal::setHandler(old); }
    // Queues the answer to one file dialog. The filter text must match an entry as the dialog
    // shows it, such as "B (*.b)", for the selector to find its index.
    void answerFiles(const QStringList &files, const QString &filter = QString())
    {
        QZYNModal::Answer a;
        a.files = files;
        a.selectedFilter = filter;
        answers << a;
    }
    void answerButton(QMessageBox::StandardButton b)
    {
        QZYNModal::Answer a;
        a.button = b;
        answers << a;
    }
};

// One scratch folder for the whole program.
QString tempFolder()
{
    // A static local is set up once, so the tests share the folder and the files in it. A new test
    // must not create names that others expect to be absent, such as missing.txt or missing.cha.
    static const QString dir = QString::fromStdString(velmotest::tempDir());
    return dir;
}

QString writeFile(const QString &name, const std::string &text)
{
    const QString p = tempFolder() + "/" + name;
    // EXPECT and not ASSERT: an ASSERT returns without a value on failure, which does not compile
    // in a function that returns a QString.
    EXPECT_TRUE(velmotest::writeFile(p.toStdString(), text));
    return p;
}

// Writes a layout file whose table has a header line and no rows. That is enough here, because the
// encodings offered are taken from the column names, separated by semicolons.
QString chaFile(const QString &name, const std::string &header)
{
    return writeFile(name, "Version 002.000\nStarttable\n" + header + "\nEndtable\n");
}

class DialogItemTest : public ::testing::Test
{
protected:
    void SetUp() override { velmotest::isolateSettings(); }
};

} // namespace

// ---------------------------------------------------------------- dialog item statics

TEST_F(DialogItemTest, CheckPathNameCases)
{
    const QString dir = tempFolder();
    const QString file = writeFile("exists.txt", "x");
    const QString missing = dir + "/missing.txt";
    // The codes depend on what is asked for. An empty path is always 1; a path that need not exist
    // passes with 0. Otherwise 2 is a missing file, 3 a missing folder, 4 a folder where a file is
    // wanted and 5 the reverse. AlertInvalPath turns the same codes into texts.
    struct Case {
        QString path;
        bool mustExist, wantDir, mustWrite;
        int code;
    } cases[] = {
        {"", false, false, false, 1},      {"", true, true, true, 1},
        {missing, false, false, false, 0}, {missing, true, false, false, 2},
        {missing, true, true, false, 3},   {dir, true, false, false, 4},
        {file, true, true, false, 5},      {file, true, false, true, 0},
        {dir, true, true, false, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(QZYNDialogItem::CheckPathName(c.path, c.mustExist, c.wantDir, c.mustWrite), c.code)
            << c.path.toStdString() << c.mustExist << c.wantDir << c.mustWrite;

    const QString ro = writeFile("readonly.txt", "x");
    // Takes the write permission from the owner too. Code 6 is expected only when writing is asked
    // for; the same file passes with 0 for reading.
    chmod(QFile::encodeName(ro).constData(), 0444);
    if (geteuid() == 0) {
        std::cout << "note: running as root, who may write a read-only file; the permission case is skipped\n";
    } else {
        EXPECT_EQ(QZYNDialogItem::CheckPathName(ro, true, false, true), 6);
        EXPECT_EQ(QZYNDialogItem::CheckPathName(ro, true, false, false), 0);
    }
}

TEST_F(DialogItemTest, PathArithmetic)
{
    QString folder, base, suffix;
    // The base ends at the first dot and the suffix begins after the last. For b.tar.gz that gives
    // b and gz, and the part "tar" lands in neither, so joining the pieces does not restore the
    // name.
    QZYNDialogItem::SplitPath("/a/b.tar.gz", folder, base, suffix);
    EXPECT_EQ(folder, "/a");
    EXPECT_EQ(base, "b");
    EXPECT_EQ(suffix, "gz");
    QZYNDialogItem::SplitPath("name.otf", folder, base, suffix);
    // A bare file name gives an empty folder, not ".".
    EXPECT_EQ(folder, "");
    EXPECT_EQ(base, "name");

    // The output name uses the same short base, so /in/name.bold.otf and /in/name.otf both lead to
    // /out/name.afm. An empty extension, below, leaves out the dot as well.
    EXPECT_EQ(QZYNDialogItem::BuildOutputPath("/in/name.bold.otf", "/out", "afm"), "/out/name.afm");
    EXPECT_EQ(QZYNDialogItem::BuildOutputPath("/in/name.otf", "/out", ""), "/out/name");

    // The pattern lists the extensions that may be replaced, compared without regard to case; an
    // empty one admits any. A path whose extension does not match gives an empty result:
    // x/font.otf with "ttf" is refused. A trailing dot is not doubled.
    struct Case {
        const char *path, *ext, *pattern, *result;
    } cases[] = {
        {"font", "afm", "", "font.afm"},          {"font.", "afm", "", "font.afm"},
        {"x/font.otf", "afm", "otf|ttf", "x/font.afm"}, {"x/font.OTF", "afm", "otf|ttf", "x/font.afm"},
        {"x/font.otf", "afm", "ttf", ""},         {"", "afm", "", ""},
        {"x/font.otf", "afm", "(", "x/font.afm"}, // no valid expression: replaced
    };
    for (const Case &c : cases)
        EXPECT_EQ(QZYNDialogItem::ReplaceExtension(c.path, c.ext, c.pattern), c.result) << c.path << " " << c.pattern;

    EXPECT_EQ(QZYNDialogItem::GetPersonalPath(), QDir::homePath());
    EXPECT_EQ(QZYNDialogItem::GetExePath("x.db"), QCoreApplication::applicationDirPath() + "/x.db");

    bool ok = false;
    const QString file = writeFile("start.txt", "x");
    EXPECT_EQ(QZYNDialogItem::validDirPath(tempFolder(), &ok), tempFolder());
    EXPECT_TRUE(ok);
    // A file is accepted as well and gives the folder it lies in. Only when neither the path nor
    // its folder exists does the home folder stand in, with ok set to false.
    EXPECT_EQ(QZYNDialogItem::validDirPath(file, &ok), QFileInfo(file).path());
    EXPECT_TRUE(ok);
    EXPECT_EQ(QZYNDialogItem::validDirPath("/no/such/folder/x", &ok), QDir::homePath());
    EXPECT_FALSE(ok);
}

TEST_F(DialogItemTest, TranslateKeysBothWays)
{
    // One function serves both directions: a shown name gives the key and a key gives the shown
    // name. Text found on neither side gives an empty string. The comparison minds case, so
    // "psnum" is unknown, and GlyInd is a column but no encoding.
    EXPECT_EQ(QZYNDialogItem::TranslateKeys("PC-West"), "ANNumLat1");
    EXPECT_EQ(QZYNDialogItem::TranslateKeys("ANNumLat1"), "PC-West");
    EXPECT_EQ(QZYNDialogItem::TranslateKeys("QDNumUzbek"), "MAC-Uzbek");
    EXPECT_EQ(QZYNDialogItem::TranslateKeys("GlyInd"), "");
    EXPECT_EQ(QZYNDialogItem::TranslateKeys("psnum"), "");
    EXPECT_EQ(QZYNDialogItem::standardEncodingKey(), "PSNum");
}

TEST_F(DialogItemTest, QueriesAndOverwriteConfirmation)
{
    Dialogs d;
    // With no file to replace there is nothing to ask, so the answer is Ok without a dialog.
    // Callers can pass their list unchecked.
    EXPECT_EQ(QZYNDialogItem::ConfirmFileOverwrite(QStringList()), QMessageBox::Ok);
    EXPECT_TRUE(d.seen.isEmpty());

    d.answerButton(QMessageBox::Cancel);
    EXPECT_EQ(QZYNDialogItem::ConfirmFileOverwrite(QStringList{"a.afm"}), QMessageBox::Cancel);
    ASSERT_EQ(d.seen.size(), 1);
    EXPECT_EQ(d.seen[0].text, "Replace existing file \"a.afm\"?");
    EXPECT_EQ(d.seen[0].title, "confirmation");
    EXPECT_EQ(d.seen[0].buttons, QMessageBox::Ok | QMessageBox::Cancel);

    EXPECT_EQ(QZYNDialogItem::ConfirmFileOverwrite(QStringList{"a.afm", "b.cha"}), QMessageBox::Ok);
    ASSERT_EQ(d.seen.size(), 2);
    EXPECT_EQ(d.seen[1].text, "Replace existing files \"a.afm\", \"b.cha\"?");

    d.answerButton(QMessageBox::No);
    EXPECT_EQ(QZYNDialogItem::userQueryYesNoCancel("t"), QMessageBox::No);
    EXPECT_EQ(d.seen.last().title, "yes or no or cancel question");
    // No answer is queued here, so the handler's default Ok makes the query true.
    EXPECT_TRUE(QZYNDialogItem::userQueryOkCancel("t"));
    EXPECT_EQ(d.seen.last().title, "ok or cancel question");
    d.answerButton(QMessageBox::Yes);
    // A title passed by the caller replaces the built-in one.
    EXPECT_TRUE(QZYNDialogItem::userQueryYesNo("t", "mine"));
    EXPECT_EQ(d.seen.last().title, "mine");
    QZYNDialogItem::userAlert("t");
    EXPECT_EQ(d.seen.last().title, "alert");
    EXPECT_EQ(d.seen.last().kind, QZYNModal::Request::Warning);
}

TEST_F(DialogItemTest, AlertInvalPathTexts)
{
    Dialogs d;
    // Nothing is shown if the last argument is false, nor for code 0, which stands for a valid
    // path.
    QZYNDialogItem::AlertInvalPath("p", 2, false);
    QZYNDialogItem::AlertInvalPath("p", 0, true);
    EXPECT_TRUE(d.seen.isEmpty());
    const char *texts[] = {"Please enter a valid file name.",       "File \"p\" does not exist.",
                           "Directory \"p\" does not exist.",       "\"p\" is a directory but should be a file.",
                           "\"p\" is a file but should be a directory.", "Please enter a valid file name.",
                           "Please enter a valid file name."};
    // The codes of CheckPathName from 1 on, and one beyond them. Codes 6 and 7 have no text of
    // their own and fall back to that of code 1. The size check shows that each call raises
    // exactly one alert.
    for (int code = 1; code <= 7; ++code) {
        QZYNDialogItem::AlertInvalPath("p", code, true);
        ASSERT_EQ(d.seen.size(), code);
        EXPECT_EQ(d.seen.last().text, texts[code - 1]) << code;
        EXPECT_EQ(d.seen.last().title, "alert");
    }
}

TEST_F(DialogItemTest, TemporaryFilesAndFolders)
{
    // The file is created, empty, and not just named, so whoever asks for a path has to remove the
    // file afterwards.
    const QString f = QZYNDialogItem::GetTempFilePath(".fea");
    ASSERT_FALSE(f.isEmpty());
    EXPECT_TRUE(QFileInfo(f).isFile());
    EXPECT_TRUE(QFileInfo(f).fileName().startsWith("qzynpath"));
    EXPECT_TRUE(f.endsWith(".fea"));
    EXPECT_EQ(QFileInfo(f).size(), 0);
    QFile::remove(f);

    const QString dir = QZYNDialogItem::MakeTempDirectory();
    ASSERT_FALSE(dir.isEmpty());
    EXPECT_TRUE(QFileInfo(dir).isDir());
    // Other users may neither read nor write the new folder.
    EXPECT_EQ(QFileInfo(dir).permissions() & (QFile::ReadOther | QFile::WriteOther), 0);
    const QString inside = dir + "/x";
    velmotest::writeFile(inside.toStdString(), "x");
    QZYNDialogItem::RemoveTempDirectory(dir); // not empty: kept
    EXPECT_TRUE(QFileInfo(dir).isDir());
    // Removing the folder does not clear it out. Its files have to go first, or it stays on disk.
    QFile::remove(inside);
    QZYNDialogItem::RemoveTempDirectory(dir);
    EXPECT_FALSE(QFileInfo::exists(dir));
}

TEST_F(DialogItemTest, ChaFilesAndEncodingCombo)
{
    QComboBox combo;
    // The key goes in as a wish and comes out as the encoding really chosen, so it is set again
    // before each call.
    QString key = "QDNum";
    const QString none = chaFile("none.cha", "GlyInd;UNINum;PSName");
    // UNINum is not offered as an encoding, so this header has none: the combo stays empty and the
    // key is cleared.
    QZYNDialogItem::InitCHAData(combo, none, key);
    EXPECT_EQ(combo.count(), 0);
    EXPECT_EQ(key, "");

    const QString two = chaFile("two.cha", "GlyInd;ANNum;PSNum;PSName");
    key = "QDNum";
    // QDNum is not among the columns. PSNum is the next choice, although ANNum comes before it in
    // the file.
    QZYNDialogItem::InitCHAData(combo, two, key);
    ASSERT_EQ(combo.count(), 2);
    EXPECT_EQ(combo.itemText(0), "ANSI-Number");
    EXPECT_EQ(combo.currentText(), "PostScript-Number");
    EXPECT_EQ(key, "PSNum");
    key = "ANNum";
    QZYNDialogItem::InitCHAData(combo, two, key);
    EXPECT_EQ(combo.currentText(), "ANSI-Number");
    EXPECT_EQ(key, "ANNum");

    const QString first = chaFile("first.cha", "GlyInd;QDNumGr;ANNumGr");
    key = "QDNum";
    // Without the wished key and without PSNum the first encoding column is taken, here QDNumGr.
    QZYNDialogItem::InitCHAData(combo, first, key);
    EXPECT_EQ(combo.currentText(), "MAC-Greek");
    EXPECT_EQ(key, "QDNumGr");

    const QString foreign = writeFile("foreign.cha", "this is no layout file\n");
    key = "PSNum";
    // The combo still holds the entries of first.cha. A count of 0 shows that a file that cannot
    // be read clears the list instead of leaving old encodings to choose from.
    QZYNDialogItem::InitCHAData(combo, foreign, key);
    EXPECT_EQ(combo.count(), 0);
    EXPECT_EQ(key, "");

    // The result is 0 if the file can be used, and an empty key asks for no particular encoding. 1
    // is a missing file or an empty path, 2 a file that is no layout and 3 a layout without the
    // wished column.
    EXPECT_EQ(QZYNDialogItem::CheckChaFile(two, "PSNum"), 0);
    EXPECT_EQ(QZYNDialogItem::CheckChaFile(two, ""), 0);
    EXPECT_EQ(QZYNDialogItem::CheckChaFile(two, "QDNum"), 3);
    EXPECT_EQ(QZYNDialogItem::CheckChaFile(foreign, "PSNum"), 2);
    EXPECT_EQ(QZYNDialogItem::CheckChaFile(tempFolder() + "/missing.cha", ""), 1);
    EXPECT_EQ(QZYNDialogItem::CheckChaFile("", ""), 1);
    // A damaged file: the header promises more columns than the rows hold.
    const QString damaged = writeFile("damaged.cha", "Version 002.000\nStarttable\nGlyInd;PSNum\n1;2;3;4\n7\n");
    const int code = QZYNDialogItem::CheckChaFile(damaged, "PSNum");
    // Either verdict on the file is accepted, but InitCHAData has to agree with it: after 2 the
    // combo and the key are empty, after 0 the key is still PSNum.
    EXPECT_TRUE(code == 0 || code == 2) << code;
    key = "PSNum";
    QZYNDialogItem::InitCHAData(combo, damaged, key);
    EXPECT_TRUE(code == 2 ? combo.count() == 0 && key.isEmpty() : key == "PSNum") << code;
    // No table lines at all.
    const QString cut = writeFile("cut.cha", "Version 002.000\nStart");
    EXPECT_EQ(QZYNDialogItem::CheckChaFile(cut, "PSNum"), 2);
}

TEST_F(DialogItemTest, SettingsCheckKey)
{
    QZYNDialogItem fresh(nullptr, "/dialog/test/fresh");
    // A key never written is no error: the check fails without a warning, and the object keeps its
    // values.
    std::string out = velmotest::captureOut([&] { EXPECT_FALSE(fresh.settingsCheckKey(QZYNSettings::Read)); });
    EXPECT_EQ(out, "");
    EXPECT_TRUE(fresh.settingsCheckKey(QZYNSettings::Write));
    QZYNDialogItem empty(nullptr, "");
    // An empty key means that the item is not stored, so even writing is refused.
    EXPECT_FALSE(empty.settingsCheckKey(QZYNSettings::Write));

    fresh.writeSettings();
    // The class name is stored beside the values. On reading it is compared with the class of the
    // reading object, so that settings of one kind of item do not end up in another.
    EXPECT_EQ(uSet.value("/dialog/test/fresh/class").toString(), "QZYNDialogItem");
    EXPECT_TRUE(fresh.settingsCheckKey(QZYNSettings::Read));

    QZYNFileFilter other(nullptr, "/dialog/test/fresh");
    out = velmotest::captureOut([&] { EXPECT_FALSE(other.settingsCheckKey(QZYNSettings::Read)); });
    EXPECT_EQ(out, "[WARNING] Failed to read QZYNDialogItem settings with key /dialog/test/fresh into "
                   "QZYNFileFilter object.\n");

    QSignalSpy spy(&fresh, SIGNAL(triggered()));
    fresh.OnSelect();
    EXPECT_EQ(spy.count(), 1);
}

// ---------------------------------------------------------------- file filter

TEST_F(DialogItemTest, FileFilter)
{
    QZYNFileFilter f(nullptr, "/filter/test");
    // Three patterns come with two names and an index past the end. The lacking name is filled
    // with "Unknown", the index drops to the last filter, 2, and one path is kept for each
    // pattern.
    f.SetFilter({"*.a", "*.b", "*.c"}, {"A files", "B files"}, 7);
    EXPECT_EQ(f.names().at(2), "Unknown");
    EXPECT_EQ(f.currentIndex(), 2);
    EXPECT_EQ(f.paths(), QStringList({"", "", ""}));

    QZYNFileFilter four(nullptr, QString());
    four.SetFilter({}, {}, 0);
    // Without filters there is no valid index, so it is -1 and MatchFilterIndex cannot raise it.
    EXPECT_EQ(four.currentIndex(), -1);
    four.MatchFilterIndex(-1);
    EXPECT_EQ(four.currentIndex(), -1);
    four.SetFilter({"*.1", "*.2", "*.3", "*.4"}, {"1", "2", "3", "4"}, 0);
    // Negative indexes count from the end: -1 is the last of four filters, 3. -5 reaches past the
    // first and ends at 0.
    four.MatchFilterIndex(-5);
    EXPECT_EQ(four.currentIndex(), 0);
    four.SetFilter({"*.1", "*.2", "*.3", "*.4"}, {"1", "2", "3", "4"}, -1);
    EXPECT_EQ(four.currentIndex(), 3);

    QZYNFileFilter bmp(nullptr, QString());
    bmp.SetFilter({"*.bmp", "*"}, {"BMP files", "All files"}, 0);
    EXPECT_EQ(bmp.getFileDialogFilter(), "BMP files (*.bmp);;All files (*)");
    EXPECT_EQ(bmp.getFileDialogSelectedFilter(), "BMP files (*.bmp)");
    // Maps the text that a file dialog returns back to an index. Unknown text gives -1; an empty
    // one, which a dialog may return, gives 0 here, the current filter.
    EXPECT_EQ(bmp.getFilterIndex("All files (*)"), 1);
    EXPECT_EQ(bmp.getFilterIndex("Other (*.x)"), -1);
    EXPECT_EQ(bmp.getFilterIndex(""), 0);
    // For paths -1 means the current filter and -2 means each of them. An index beyond the list,
    // as 5 below, is ignored and not moved to the last entry.
    bmp.SetFltPath("/x", -1);
    EXPECT_EQ(bmp.GetFltPath(), "/x");
    EXPECT_EQ(bmp.GetFltPath(1), "");
    bmp.SetFltPath("/y", -2);
    EXPECT_EQ(bmp.paths(), QStringList({"/y", "/y"}));
    bmp.SetFltPath("/z", 5);
    EXPECT_EQ(bmp.paths(), QStringList({"/y", "/y"}));

    QZYNFileFilter pass(nullptr, QString());
    pass.SetFilter({"*.otf *.TTF", "*", "*.*"}, {"fonts", "all", "dotted"}, 0);
    // Patterns are compared without regard to case, and a filter may hold several, separated by a
    // space. A name without an extension, as README below, passes even though it fits neither
    // pattern.
    EXPECT_TRUE(pass.PassFilter("a.OTF"));
    EXPECT_TRUE(pass.PassFilter("a.ttf"));
    EXPECT_FALSE(pass.PassFilter("a.cha"));
    EXPECT_TRUE(pass.PassFilter("/x/README"));
    pass.MatchFilterIndex(1);
    EXPECT_TRUE(pass.PassFilter("a.cha"));
    pass.MatchFilterIndex(2);
    EXPECT_TRUE(pass.PassFilter("a.cha"));
}

TEST_F(DialogItemTest, FilterPathListFittedAfterReading)
{
    QZYNFileFilter f(nullptr, "/filter/fit");
    f.SetFilter({"*.a", "*.b"}, {"A", "B"}, 1);
    f.writeSettings();
    // Four paths are stored for a filter of two. Reading fits the list to the filters: the surplus
    // is cut here, and a list of one is filled up with an empty path below.
    uSet.setValue("/filter/fit/paths", QStringList({"/1", "/2", "/3", "/4"}));
    QZYNFileFilter g(nullptr, "/filter/fit");
    g.SetFilter({"*.a", "*.b"}, {"A", "B"}, 0);
    g.readSettings();
    EXPECT_EQ(g.paths(), QStringList({"/1", "/2"}));
    EXPECT_EQ(g.currentIndex(), 1);
    uSet.setValue("/filter/fit/paths", QStringList({"/1"}));
    g.readSettings();
    EXPECT_EQ(g.paths(), QStringList({"/1", ""}));
    // Values of the wrong type are left unread.
    uSet.setValue("/filter/fit/index", "many");
    uSet.setValue("/filter/fit/paths", QByteArray("17"));
    g.readSettings();
    EXPECT_EQ(g.currentIndex(), 1);
    EXPECT_EQ(g.paths(), QStringList({"/1", ""}));
    uSet.setValue("/filter/fit/index", 0);
    uSet.setValue("/filter/fit/paths", QStringList());
    uSet.flushSettings();
    g.readSettings();
    EXPECT_EQ(g.currentIndex(), 0);
    EXPECT_EQ(g.paths(), QStringList({"", ""})) << "an empty list reads back, fitted";
    // Unlike an index given to SetFilter, one read from the store may lie outside the list. Then
    // no filter text is selected and x.zzz passes; MatchFilterIndex brings the index back into
    // range.
    uSet.setValue("/filter/fit/index", 99);
    g.readSettings();
    EXPECT_EQ(g.getFileDialogSelectedFilter(), "");
    EXPECT_TRUE(g.PassFilter("x.zzz"));
    g.MatchFilterIndex(-1);
    EXPECT_EQ(g.currentIndex(), 1);
}

TEST_F(DialogItemTest, BrowsingDeletingAndFolderMemory)
{
    Dialogs d;
    QLineEdit edit;
    QZYNPathColEdit col(nullptr, &edit, {"*.cha"}, {"CHA"}, 0, QString(), "");
    QSignalSpy spy(&col, SIGNAL(triggered()));
    col.OnBrowse(); // cancelled: nothing added, nothing emitted
    EXPECT_EQ(spy.count(), 0);
    EXPECT_EQ(d.seen.last().kind, QZYNModal::Request::OpenFileName);
    const QString doomed = writeFile("doomed.cha", "x");
    d.answerFiles({doomed});
    col.OnBrowse();
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(edit.text(), doomed);

    // Deletes the file on disk and not just the entry. The edit and the start path are cleared
    // with it, so the next dialog does not start on a file that is gone.
    col.DeleteSelectedFiles(true);
    EXPECT_FALSE(QFile::exists(doomed));
    EXPECT_EQ(edit.text(), "");
    EXPECT_EQ(col.startPath(), "");

    // Mode 0x80 remembers the dialog's folder for the current filter.
    QZYNPathSelStandard sel(nullptr, {"*.a", "*.b"}, {"A", "B"}, QZYNPathSelector::FilterPaths, QString(), "");
    // The filter text of the answer selects index 1, so the chosen path is remembered under "*.b"
    // and not under "*.a", where the selector began.
    d.answerFiles({tempFolder() + "/new.b"}, "B (*.b)");
    QSignalSpy saved(&sel, SIGNAL(triggered()));
    sel.OnSave();
    EXPECT_EQ(saved.count(), 1);
    EXPECT_EQ(d.seen.last().kind, QZYNModal::Request::SaveFileName);
    EXPECT_EQ(sel.filter()->currentIndex(), 1);
    EXPECT_EQ(sel.startPath(), tempFolder() + "/new.b");
    EXPECT_EQ(sel.filter()->GetFltPath(1), tempFolder() + "/new.b");
    // SetFltPath changes only the memory of the filter. The selector's start path follows when
    // UpdateFilterPath is called.
    sel.filter()->SetFltPath("/elsewhere", 1);
    sel.UpdateFilterPath(true);
    EXPECT_EQ(sel.startPath(), "/elsewhere");
}

// ---------------------------------------------------------------- selectors and collectors

TEST_F(DialogItemTest, StandardSelectorOpenDialog)
{
    Dialogs d;
    const QString a = writeFile("one.bmp", "x"), b = writeFile("two.bmp", "x");
    QZYNPathSelStandard sel(nullptr, {"*.bmp", "*"}, {"BMP files", "All files"}, 0, "/pathsel/bmp", tempFolder());
    // The request is recorded before it is answered, so the checks on seen[0] show the state
    // before the choice: first filter and temporary folder. The selector afterwards holds the
    // second filter, and the chosen file as its next start.
    d.answerFiles({a}, "All files (*)");
    EXPECT_EQ(sel.OpenGetPath(), a);
    ASSERT_EQ(d.seen.size(), 1);
    EXPECT_EQ(d.seen[0].kind, QZYNModal::Request::OpenFileName);
    EXPECT_EQ(d.seen[0].filter, "BMP files (*.bmp);;All files (*)");
    EXPECT_EQ(d.seen[0].selectedFilter, "BMP files (*.bmp)");
    EXPECT_EQ(d.seen[0].directory, tempFolder());
    EXPECT_EQ(sel.filter()->currentIndex(), 1);
    EXPECT_EQ(sel.startPath(), a);

    sel.SetMode(QZYNPathSelector::MultiSelect, true);
    d.answerFiles({a, b});
    // LoopCount opens the dialog itself and returns the number of files chosen. Each call asks
    // anew, so the later call with no answer queued counts 0.
    EXPECT_EQ(sel.LoopCount(), 2);
    EXPECT_EQ(d.seen.last().kind, QZYNModal::Request::OpenFileNames);
    EXPECT_EQ(d.seen.last().directory, a); // starts in the last chosen file
    EXPECT_EQ(sel.LoopCount(), 0);         // cancelled
}

TEST_F(DialogItemTest, SaveGetPathChecksTheKind)
{
    Dialogs d;
    const QString newPath = tempFolder() + "/new-output.afm";
    QZYNPathSelStandard sel(nullptr, {"*.afm"}, {"AFM files"}, 0, QString(), tempFolder());
    d.answerFiles({newPath});
    // A path to save to need not exist. The argument true leaves the question about replacing a
    // file to the dialog; false sets DontConfirmOverwrite.
    EXPECT_EQ(sel.SaveGetPath(true), newPath);
    EXPECT_EQ(d.seen.last().kind, QZYNModal::Request::SaveFileName);
    EXPECT_FALSE(d.seen.last().options & QFileDialog::DontConfirmOverwrite);
    d.answerFiles({tempFolder()});
    EXPECT_EQ(sel.SaveGetPath(false), "");
    EXPECT_TRUE(d.seen.last().options & QFileDialog::DontConfirmOverwrite);
    EXPECT_EQ(d.seen.size(), 2); // refused silently without bit 0x100

    QZYNPathSelStandard loud(nullptr, {"*.afm"}, {"AFM files"}, QZYNPathSelector::AlertInvalid, QString(), "");
    d.answerFiles({tempFolder()});
    EXPECT_EQ(loud.SaveGetPath(false), "");
    // The same refusal as above, but in this mode the user is told. The text is the one
    // AlertInvalPath has for code 4.
    EXPECT_EQ(d.seen.last().text, QString("\"%1\" is a directory but should be a file.").arg(tempFolder()));

    // With these settings the save query asks for a folder instead of a file. The slash at the end
    // of the answer is taken off.
    QZYNPathSelStandard folders(nullptr, {"*"}, {"All files"}, QZYNPathSelector::MultiSelect, QString(), "");
    d.answerFiles({tempFolder() + "/"});
    EXPECT_EQ(folders.SaveGetPath(false), tempFolder());
    EXPECT_EQ(d.seen.last().kind, QZYNModal::Request::ExistingDirectory);
    EXPECT_TRUE(d.seen.last().options & QFileDialog::ShowDirsOnly);
}

TEST_F(DialogItemTest, ComboCollector)
{
    QComboBox combo;
    const QString a = writeFile("a.cha", "x"), b = writeFile("b.cha", "x"), c = writeFile("c.cha", "x");
    QZYNPathColCombo col(nullptr, &combo, {"*.cha"}, {"CHA"}, QZYNPathSelector::SelectAllEntries, "/pathsel/combo",
                         "");
    EXPECT_FALSE(combo.isEditable());
    EXPECT_TRUE(col.OnButtonAddFile(a, true));
    // The name does not fit *.cha, so the path is refused and the return value says so.
    EXPECT_FALSE(col.OnButtonAddFile(tempFolder() + "/x.otf", true));
    col.OnButtonAddFile(b, true);
    col.OnButtonAddFile(c, true);
    col.OnButtonAddFile(a, true); // present: becomes current only
    EXPECT_EQ(combo.count(), 3);
    EXPECT_EQ(combo.currentIndex(), 0);
    EXPECT_EQ(col.GetCount(), 3);
    EXPECT_EQ(col.Find(b), 1);
    // In this mode the loop covers the whole list and not just the current entry, provided that
    // the files exist.
    EXPECT_EQ(col.LoopCount(), 3);

    combo.setCurrentIndex(2);
    // Removes the current entry, c. The last one is gone, so the entry before it, b at index 1,
    // becomes current.
    col.OnButtonRemove(QZYNPathCollector::RemoveSelected, QString(), true);
    EXPECT_EQ(combo.count(), 2);
    EXPECT_EQ(combo.currentIndex(), 1);
    EXPECT_EQ(combo.currentText(), b);

    // The reverse of the removal above: the current entry stays and the others go.
    col.OnButtonRemove(QZYNPathCollector::RemoveUnselected, QString(), true);
    EXPECT_EQ(combo.count(), 1);
    EXPECT_EQ(combo.currentText(), b);

    col.OnButtonAddFile(a, true);
    col.writeSettings();
    QSettings fresh("ZYN++", "Velmo");
    EXPECT_EQ(fresh.value("/pathsel/combo/class").toString(), "QZYNPathColCombo");
    EXPECT_EQ(fresh.value("/pathsel/combo/paths").toStringList(), QStringList({b, a}));
    EXPECT_EQ(fresh.value("/pathsel/combo/current").toString(), b); // mode 0x2 hands out the first entry

    QComboBox other;
    QZYNPathColCombo back(nullptr, &other, {"*.cha"}, {"CHA"}, QZYNPathSelector::SelectAllEntries,
                          "/pathsel/combo", "");
    back.readSettings();
    EXPECT_EQ(other.count(), 2);
    EXPECT_EQ(other.currentText(), b);

    QComboBox single;
    QZYNPathColCombo one(nullptr, &single, {"*"}, {"All"}, 0, QString(), "");
    one.OnButtonAddFile(tempFolder() + "/gone.cha", true);
    // The entry was accepted although there is no such file. Existence is checked when paths are
    // handed out, not when they are added.
    EXPECT_EQ(one.LoopCount(), 0);
}

TEST_F(DialogItemTest, EditCollectorHandsOutExistingFilesOnly)
{
    Dialogs d;
    QLineEdit edit;
    const QString missing = tempFolder() + "/missing.cha";
    QZYNPathColEdit quiet(nullptr, &edit, {"*.cha"}, {"CHA"}, 0, QString(), "");
    // The collector disables the edit, so its text changes through the collector and not by
    // typing.
    EXPECT_FALSE(edit.isEnabled());
    quiet.OnButtonAddFile(missing, true);
    EXPECT_EQ(edit.text(), missing);
    EXPECT_EQ(quiet.OpenGetPath(), "");
    EXPECT_TRUE(d.seen.isEmpty());

    // A second collector on the same edit sees the path added through the first, because the entry
    // is the text of the edit. The two differ only in whether a missing file raises an alert.
    QZYNPathColEdit loud(nullptr, &edit, {"*.cha"}, {"CHA"}, QZYNPathSelector::AlertInvalid, QString(), "");
    EXPECT_EQ(loud.LoopCount(), 0);
    ASSERT_EQ(d.seen.size(), 1);
    EXPECT_EQ(d.seen[0].text, QString("File \"%1\" does not exist.").arg(missing));

    const QString there = writeFile("there.cha", "x");
    loud.OnButtonAddFile(there, true);
    EXPECT_EQ(loud.OpenGetPath(), there);
    EXPECT_EQ(loud.Find(there), 0);
    EXPECT_EQ(loud.GetCount(), 1);
    // The single entry counts as selected, so removing the unselected ones leaves it alone.
    loud.OnButtonRemove(QZYNPathCollector::RemoveUnselected, QString(), true);
    EXPECT_EQ(edit.text(), there);
    loud.OnButtonRemove(QZYNPathCollector::RemoveSelected, QString(), true);
    EXPECT_EQ(edit.text(), "");
}

TEST_F(DialogItemTest, EditCollectorSettingsUnderItsKey)
{
    QLineEdit edit;
    const QString there = writeFile("kept.cha", "x");
    QZYNPathColEdit col(nullptr, &edit, {"*.cha", "*"}, {"CHA", "All files"}, 0, "/pathsel/cha", "");
    col.OnButtonAddFile(there, true);
    col.writeSettings();
    uSet.flushSettings();
    QSettings fresh("ZYN++", "Velmo");
    EXPECT_EQ(fresh.value("/pathsel/cha/class").toString(), "QZYNPathColEdit");
    // Adding a file also makes it the start of the next dialog.
    EXPECT_EQ(fresh.value("/pathsel/cha/startpath").toString(), there);
    EXPECT_EQ(fresh.value("/pathsel/cha/paths").toStringList(), QStringList({there}));
    // The filter is an item of its own and is stored one level below the selector's key, with its
    // own class name. Its paths stay empty because the mode does not include FilterPaths.
    EXPECT_EQ(fresh.value("/pathsel/cha/filter/class").toString(), "QZYNFileFilter");
    EXPECT_EQ(fresh.value("/pathsel/cha/filter/index").toInt(), 0);
    EXPECT_EQ(fresh.value("/pathsel/cha/filter/paths").toStringList(), QStringList({"", ""}));

    QLineEdit other;
    QZYNPathColEdit back(nullptr, &other, {"*.cha", "*"}, {"CHA", "All files"}, 0, "/pathsel/cha", "");
    back.readSettings();
    EXPECT_EQ(other.text(), there);
    EXPECT_EQ(back.SaveGetPath(false), there);

    // Paths stored as anything but texts are left unread; a class stored as
    // anything but a text names none, and nothing is read.
    // Each damaged key, its value and the start path read.
    const struct
    {
        // Damaged paths leave the start path readable, so that row still expects the stored file.
        // The other two rows expect /start, the value given to the constructor.
        const char *key;
        QVariant stored;
        QString start;
    } damages[] = {
        {"/pathsel/cha/paths", QVariant::fromValue(QSize(1, 2)), there},
        {"/pathsel/cha/startpath", QStringList{"/a", "/b"}, "/start"},
        {"/pathsel/cha/class", QStringList{"QZYNPathColEdit", "x"}, "/start"},
    };
    for (const auto &d : damages) {
        SCOPED_TRACE(d.key);
        // Writes good values again before each round, so only one key is damaged at a time. The
        // paths are then emptied, which makes the count 0 in each row; the damaged value goes in
        // last because in the first row it replaces that empty list.
        back.writeSettings();
        uSet.setValue("/pathsel/cha/paths", QStringList());
        uSet.setValue(d.key, d.stored);
        uSet.flushSettings();
        QLineEdit shown;
        QZYNPathColEdit damaged(nullptr, &shown, {"*.cha", "*"}, {"CHA", "All files"}, 0, "/pathsel/cha", "/start");
        damaged.readSettings();
        EXPECT_EQ(damaged.GetCount(), 0);
        EXPECT_EQ(shown.text(), "");
        EXPECT_EQ(damaged.startPath(), d.start);
    }
}

TEST_F(DialogItemTest, EditCollectorBrowsesForASavePath)
{
    Dialogs d;
    QLineEdit edit;
    QZYNPathColEdit col(nullptr, &edit, {"*.cha"}, {"CHA"}, 0, QString(), tempFolder() + "/out.cha");
    QSignalSpy spy(&col, SIGNAL(triggered()));
    d.answerFiles({tempFolder() + "/chosen.cha"});
    col.browseSavePath();
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(edit.text(), tempFolder() + "/chosen.cha");
    EXPECT_EQ(d.seen.last().kind, QZYNModal::Request::SaveFileName);
    EXPECT_EQ(d.seen.last().directory, tempFolder() + "/out.cha"); // its folder exists: the dialog starts on it
    // No answer is queued any more, so another dialog would count as cancelled and give an empty
    // path. The path must therefore come from the edit.
    EXPECT_EQ(col.SaveGetPath(false), tempFolder() + "/chosen.cha");
}

TEST_F(DialogItemTest, MemoryCollector)
{
    QZYNPathColMemory mem(nullptr, {"*"}, {"All files"}, 0, QString(), "");
    mem.Add("/p/1");
    mem.Add("/p/2");
    // A path already in the list is not added again, so the count stays 2.
    mem.Add("/p/1");
    EXPECT_EQ(mem.GetCount(), 2);
    EXPECT_EQ(mem.Find("/p/2"), 1);
    EXPECT_EQ(mem.Find("/p/3"), -1);
    EXPECT_EQ(mem.OpenGetPath(), ""); // mode 0: nothing selected
    EXPECT_FALSE(mem.selectAll());
    // Nothing is selected in this mode, so removing the selected entries changes nothing. For the
    // same reason RemoveUnselected, further down, empties the whole list.
    mem.OnButtonRemove(QZYNPathCollector::RemoveSelected, QString(), true);
    EXPECT_EQ(mem.GetCount(), 2);
    mem.OnButtonRemove(QZYNPathCollector::RemovePath, "/p/1", true);
    EXPECT_EQ(mem.paths(), QStringList({"/p/2"}));
    mem.OnButtonRemove(QZYNPathCollector::RemoveUnselected, QString(), true);
    EXPECT_EQ(mem.GetCount(), 0);

    QZYNPathColMemory all(nullptr, {"*"}, {"All files"}, QZYNPathSelector::SelectAllEntries, QString(), "");
    all.Add("/q/1");
    all.Add("/q/2");
    // The paths are plain names here: the collector in memory counts and hands them out without a
    // file behind them.
    EXPECT_EQ(all.LoopCount(), 2);
    EXPECT_EQ(all.OpenGetPath(), "/q/1");
}

TEST_F(DialogItemTest, ModesAndSelectAll)
{
    QZYNPathColMemory mem(nullptr, {"*"}, {"All files"}, 0, QString(), "start");
    mem.SelectAll(true, 0);
    EXPECT_FALSE(mem.selectAll()); // mode 0 selects nothing at once
    mem.AddMode(QZYNPathSelector::MultiSelect, true);
    EXPECT_EQ(mem.mode(), 1);
    mem.SelectAll(true, 1);
    EXPECT_TRUE(mem.selectAll());
    mem.SelectAll(true, 2);
    EXPECT_TRUE(mem.selectAll());
    // Taking the mode away also drops the selection of all entries, which is not possible without
    // it.
    mem.RmvMode(QZYNPathSelector::MultiSelect, true);
    EXPECT_FALSE(mem.selectAll());
    EXPECT_EQ(mem.mode(), 0);
    // An empty path is ignored, so the start path cannot be lost this way.
    mem.SetDirPath("");
    EXPECT_EQ(mem.startPath(), "start");
    mem.SetDirPath("/elsewhere");
    EXPECT_EQ(mem.startPath(), "/elsewhere");
    EXPECT_EQ(mem.dialogPath(), "/elsewhere");
}

// ---------------------------------------------------------------- layout selector

TEST_F(DialogItemTest, LayoutSelectorWithCombo)
{
    const QString cha = chaFile("layout.cha", "GlyInd;ANNum;PSNum;PSName");
    QLineEdit edit;
    QComboBox keys;
    // QDNum is asked for but is no column of this file, so the selector settles on PSNum as
    // InitCHAData does. GlyInd and PSName are not encodings, which leaves two entries.
    QZYNLayoutSelector sel(nullptr, &edit, &keys, "/dialog/layout", "QDNum", cha);
    ASSERT_EQ(keys.count(), 2);
    EXPECT_EQ(keys.itemText(0), "ANSI-Number");
    EXPECT_EQ(keys.itemText(1), "PostScript-Number");
    EXPECT_EQ(sel.GetEncodingKey(), "PSNum");
    EXPECT_EQ(sel.GetChaPath(), cha);
    EXPECT_EQ(sel.GetCount(), 1);

    QSignalSpy spy(&sel, SIGNAL(triggered()));
    keys.setCurrentIndex(0);
    // Setting the index from code does not emit activated(), which Qt reserves for a choice by the
    // user. The signal is sent by hand so that the selector takes over the new key.
    emit keys.activated(0);
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(sel.GetEncodingKey(), "ANNum");

    sel.writeSettings();
    QSettings fresh("ZYN++", "Velmo");
    EXPECT_EQ(fresh.value("/dialog/layout/class").toString(), "QZYNLayoutSelector");
    EXPECT_EQ(fresh.value("/dialog/layout/chapath").toString(), cha);
    EXPECT_EQ(fresh.value("/dialog/layout/codekey").toString(), "ANNum");
    // The path collector inside the selector stores its own list under chasel, beside the
    // selector's path and key.
    EXPECT_EQ(fresh.value("/dialog/layout/chasel/paths").toStringList(), QStringList({cha}));

    QLineEdit edit2;
    QComboBox keys2;
    // Built with another key and no file, so the path and ANNum checked below can only come from
    // the store.
    QZYNLayoutSelector back(nullptr, &edit2, &keys2, "/dialog/layout", "PSNum", "");
    back.readSettings();
    EXPECT_EQ(edit2.text(), cha);
    EXPECT_EQ(keys2.currentText(), "ANSI-Number");
    EXPECT_EQ(back.GetEncodingKey(), "ANNum");

    // A key or path stored as anything but a text is left unread.
    uSet.setValue("/dialog/layout/codekey", QByteArray("ANNum"));
    uSet.setValue("/dialog/layout/chapath", QStringList{cha, cha});
    uSet.flushSettings();
    QZYNLayoutSelector damaged(nullptr, nullptr, nullptr, "/dialog/layout", "PSNum", "");
    damaged.readSettings();
    EXPECT_EQ(damaged.GetEncodingKey(), "PSNum");
    EXPECT_EQ(damaged.GetChaPath(), "");
}

TEST_F(DialogItemTest, LayoutSelectorInMemory)
{
    const QString cha = chaFile("memory.cha", "GlyInd;PSNum");
    QZYNLayoutSelector sel(nullptr, nullptr, nullptr, QString(), "PSNum", cha);
    // Without an edit or a combo for the path the selector keeps its list in memory. It answers
    // the same queries as with widgets.
    EXPECT_TRUE(sel.inMemory());
    EXPECT_EQ(sel.GetCount(), 1);
    EXPECT_EQ(sel.GetChaPath(), cha);
    QSignalSpy spy(&sel, SIGNAL(triggered()));
    // Clearing drops the file and emits triggered(), but the encoding key stays as it was.
    sel.OnClear();
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(sel.GetCount(), 0);
    EXPECT_EQ(sel.GetChaPath(), "");
    EXPECT_EQ(sel.GetEncodingKey(), "PSNum");
}

TEST_F(DialogItemTest, LayoutSelectorBrowsesForChaFilesOnly)
{
    Dialogs d;
    const QString lower = chaFile("lower.cha", "GlyInd;PSNum");
    const QString upper = chaFile("UPPER.CHA", "GlyInd;ANNum");
    const QString other = writeFile("other.txt", "x");
    QComboBox paths;
    QZYNLayoutSelector sel(nullptr, &paths, nullptr, QString(), "PSNum", "");
    // The answer contains a text file, which the filter for all files lets the user choose. It is
    // dropped nevertheless: only names ending in .cha, in either case, are added, and the last one
    // added becomes current.
    d.answerFiles({lower, other, upper}, "All files (*)");
    sel.OnBrowse();
    ASSERT_EQ(d.seen.size(), 1);
    EXPECT_EQ(d.seen[0].kind, QZYNModal::Request::OpenFileNames);
    EXPECT_EQ(d.seen[0].filter, "ZYN++ character layout files (*.cha);;All files (*)");
    ASSERT_EQ(paths.count(), 2);
    EXPECT_EQ(paths.itemText(0), lower);
    EXPECT_EQ(paths.itemText(1), upper);
    EXPECT_EQ(sel.GetChaPath(), upper);

    QComboBox paths2;
    QZYNLayoutSelector copy(nullptr, &paths2, nullptr, QString(), "ANNum", "");
    // Takes over the list, the current path and the key, so the ANNum given to the constructor
    // gives way to PSNum. The current file holds only ANNum: without an encoding combo the key is
    // not fitted to it.
    copy.Copy(sel);
    EXPECT_EQ(paths2.count(), 2);
    EXPECT_EQ(copy.GetChaPath(), upper);
    EXPECT_EQ(copy.GetEncodingKey(), "PSNum");
}

TEST_F(DialogItemTest, LayoutSelectorKeepsValuesOnClassMismatch)
{
    QZYNDialogItem stranger(nullptr, "/dialog/mismatch");
    stranger.writeSettings();
    // A well-formed path that would be taken if the class were not compared first. As the stored
    // class is another, neither this path nor a key is read, and the constructor's values stay.
    uSet.setValue("/dialog/mismatch/chapath", "/elsewhere.cha");
    const QString cha = chaFile("mine.cha", "GlyInd;ANNum;PSNum");
    QLineEdit edit;
    QComboBox keys;
    QZYNLayoutSelector sel(nullptr, &edit, &keys, "/dialog/mismatch", "ANNum", cha);
    const std::string out = velmotest::captureOut([&] { sel.readSettings(); });
    EXPECT_NE(out.find("[WARNING] Failed to read QZYNDialogItem settings with key /dialog/mismatch into "
                       "QZYNLayoutSelector object."),
              std::string::npos);
    EXPECT_EQ(sel.GetChaPath(), cha);
    EXPECT_EQ(sel.GetEncodingKey(), "ANNum");
}

TEST_F(DialogItemTest, QueriesAreTranslated)
{
    QTranslator de;
    ASSERT_TRUE(de.load(":/velmo_de"));
    QCoreApplication::installTranslator(&de);
    Dialogs d;
    QZYNDialogItem::ConfirmFileOverwrite(QString("a.otf"));
    QZYNDialogItem::AlertInvalPath("p", 2, true);
    QZYNFileFilter f(nullptr, QString());
    f.SetFilter({"*.a", "*.b"}, {"A"}, 0);
    QZYNLayoutSelector sel(nullptr, nullptr, nullptr, QString(), "PSNum", "");
    // The texts were translated when the requests and the filter names were made and are kept as
    // strings, so the checks below still find German after the translator is removed.
    QCoreApplication::removeTranslator(&de);
    ASSERT_EQ(d.seen.size(), 2);
    EXPECT_EQ(d.seen[0].title, QString::fromUtf8("Bestätigung"));
    EXPECT_EQ(d.seen[0].text, "Vorhandene Datei \"a.otf\" ersetzen?");
    EXPECT_EQ(d.seen[1].text, "Die Datei \"p\" existiert nicht.");
    EXPECT_EQ(f.names().at(1), "Unbekannt");
}

} // namespace test_dialogitem
} // namespace
