// The program's own settings file as outside input: the application starts
// over a file whose values claim huge lists and maps, and then, for each kind
// of damage (huge claims, a type no setting holds, a value cut short, a FIFO,
// a folder, random bytes, two million keys), a new window reads the store:
// the program goes on, a warning names the key, the defaults are in place
// and what is written comes back.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <functional>
#include <random>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "lib_conf.h"
#include "lib_input.h"
#include "lib_save.h"
#include "qttesthelpers.h"
#include "qzynmessenger.h"
#include "qzynsettings.h"
#include "testfonts.h"
#include "velmoapplication.h"
#include "velmomainwindow.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_settingsfile {

using namespace velmotest;

namespace {

VelmoApplication *app()
{
    return static_cast<VelmoApplication *>(QCoreApplication::instance());
}

QString messages()
{
    return app()->logWindow() ? app()->logWindow()->text() : QString();
}

const char kHugeList[] = "@Variant(\\0\\0\\0\\t\\x7f\\xff\\xff\\xff)";
// A list of two byte arrays whose first holds 16 raw bytes of UTF-8 (8
// letters): sound read a byte a character, but the second item claims 2^31-1
// list items in a file that begins with a byte order mark.
const char kRawLetters[] = "@Variant(\\0\\0\\0\\t\\0\\0\\0\\x2\\0\\0\\0\\f\\0\\0\\0\\x10"
                           "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"
                           "\\0\\0\\0\\f\\0\\0\\0\\b\\0\\0\\0\\t\\x7f\\xff\\xff\\xff)";
const char kHugeMap[] = "@Variant(\\0\\0\\0\\b\\xff\\xff\\xff\\xf0\\0\\0\\0\\0)";

QString refused(const QString &key, const QString &path, const QString &why)
{
    return QString("[WARNING] The setting \"%1\" in \"%2\" cannot be read (%3): it is left out and its default is "
                   "used.")
        .arg(key, path, why);
}

QString marked(int line, const QString &path, const QString &what)
{
    return QString("[WARNING] Line %1 of the settings file \"%2\" (\"%3\") begins with a byte order mark: the "
                   "mark is removed and the line kept.")
        .arg(line)
        .arg(path, what);
}

// The user's settings file as a test found it, put back when the test
// ends, however it ends (the store flushed first, so that nothing of the
// test's is written after it).
struct KeptSettingsFile {
    const QString path = QZYNSettings::userFilePath();
    std::string text;
    KeptSettingsFile()
    {
        uSet.flushSettings();
        text = readFile(path.toStdString());
    }
    ~KeptSettingsFile()
    {
        uSet.flushSettings();
        QFile::remove(path);
        writeFile(path.toStdString(), text);
    }
};

// The seeds of the settings check's fuzz target, as paths in name order.
QStringList settingsSeeds()
{
    const QDir folder(QStringLiteral(VELMO_TEST_DATA "/../fuzz/seeds/settings"));
    QStringList paths;
    for (const QString &name : folder.entryList(QDir::Files, QDir::Name))
        paths << folder.filePath(name);
    return paths;
}

} // namespace

// Started over a file whose window geometries claim 2^31-1 list items and
// 2^32-16 map entries, the second of them after a header without "]" in a
// file that begins with a byte order mark (the letters of the geometry's
// stream read as UTF-8, and the list behind them claims 2^31-1 items), and
// whose last header begins with a mark: the program is up, its message
// window shows the warnings.
QApplication *createTestApplication(int &argc, char **argv)
{
    isolateSettings();
    uSet.flushSettings();
    const QString path = QZYNSettings::userFilePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    writeFile(path.toStdString(), std::string("\xEF\xBB\xBF[\n[display]\nmessenger=") + kRawLetters +
                                      "\n[browser]\ngeometry=" + kHugeMap + "\nlist=" + kHugeList +
                                      "\n\xEF\xBB\xBF[directory]\nfont=/nowhere\n");
    static int count;
    char **args = commandLine(argc, argv, {}, count);
    return new VelmoApplication(count, args);
}

TEST(SettingsFile, TheProgramStartsOverADamagedFileAndSaysWhatItLeftOut)
{
    ASSERT_NE(app()->mainWindow, nullptr);
    EXPECT_TRUE(app()->mainWindow->isVisible());
    ASSERT_NE(app()->logWindow(), nullptr);
    EXPECT_TRUE(app()->logWindow()->isVisible());
    const QString path = QZYNSettings::userFilePath();
    const QString text = messages();
    const QStringList expected{
        refused("[", path, "a section header without \"]\""),
        refused("/display/messenger", path, "a stored value with unescaped bytes beyond ASCII in a UTF-8 file"),
        refused("/browser/geometry", path, "a map of 4294967280 items in 5 bytes"),
        refused("/browser/list", path, "a list of 2147483647 items in 1 bytes"),
        marked(7, path, "[directory]")};
    EXPECT_EQ(uSet.warnings(), expected);
    for (const QString &w : expected)
        EXPECT_TRUE(text.contains(w)) << w.toStdString() << "\n" << text.toStdString();
}

// A byte order mark at the start of a later line, before a header or before
// a key: the mark goes, the line stays, so every key is read in its own
// section (the compiler's time limit under "[tool]", the zoom under its own
// name), with one warning naming the line; the file is written back without
// it and checks sound.
TEST(SettingsFile, AByteOrderMarkBeginningALineIsRemovedAndTheLineKept)
{
    const KeptSettingsFile keep;
    const QString &path = keep.path;
    const std::string mark = "\xEF\xBB\xBF";
    struct Case {
        const char *what;
        std::string text;
        QString warning;
    } cases[] = {
        {"before a header", "[display]\nfont\\zoom=7\n" + mark + "[tool]\nfeaturecompilerseconds=20\n",
         marked(3, path, "[tool]")},
        {"before a key", "[display]\n" + mark + "font\\zoom=7\n[tool]\nfeaturecompilerseconds=20\n",
         marked(2, path, "/display/font/zoom")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        uSet.flushSettings();
        QFile::remove(path);
        ASSERT_TRUE(writeFile(path.toStdString(), c.text));
        const int warned = uSet.warnings().size();
        {
            QZYNMessenger window(nullptr, Qt::Window);
        }
        EXPECT_EQ(uSet.warnings().mid(warned), QStringList{c.warning});
        EXPECT_TRUE(messages().contains(c.warning));
        EXPECT_EQ(uSet.value("/display/font/zoom").toInt(), 7);
        EXPECT_EQ(uSet.value("/tool/featurecompilerseconds").toInt(), 20);
        EXPECT_FALSE(uSet.contains("/display/featurecompilerseconds"));
        const std::string now = readFile(path.toStdString());
        EXPECT_EQ(now.find(mark), std::string::npos) << now;
        EXPECT_TRUE(LIB_Conf_Check(now.data(), now.size(), false).Sound());
        // Read again, nothing more to say.
        uSet.flushSettings();
        EXPECT_EQ(uSet.value("/tool/featurecompilerseconds").toInt(), 20);
        EXPECT_EQ(uSet.warnings().size(), warned + 1);
    }
}

// Each kind of damage, read by a new message window: no abort, the warning,
// the default, the damaged part gone from the file (a FIFO or a folder is
// left as it is and not read), and a value written comes back.
TEST(SettingsFile, EveryKindOfDamageLeavesTheDefaults)
{
    const KeptSettingsFile keep;
    const QString &path = keep.path;
    std::mt19937 random(142);
    std::string noise(65536, '\0');
    for (char &c : noise)
        c = char(random() & 0xFF);
    std::string manyKeys = "[many]\n";
    for (int i = 0; i < 2000000; ++i)
        manyKeys += "key" + std::to_string(i) + "=" + std::to_string(i) + "\n";
    const std::string good = "[directory]\nfont=/fonts\n";
    struct Case {
        const char *what;
        std::function<void(const std::string &)> make;
        QString warning;
    } cases[] = {
        {"huge list claim",
         [&](const std::string &p) { writeFile(p, good + "[display]\nmessenger=" + kHugeList + "\n"); },
         refused("/display/messenger", path, "a list of 2147483647 items in 1 bytes")},
        {"huge map claim",
         [&](const std::string &p) { writeFile(p, "[display]\nmessenger=" + std::string(kHugeMap) + "\n" + good); },
         refused("/display/messenger", path, "a map of 4294967280 items in 5 bytes")},
        {"bad variant type",
         [&](const std::string &p) { writeFile(p, good + "[display]\nmessenger=@Variant(\\0\\0\\0\\x46\\0\\0\\0\\0)\n"); },
         refused("/display/messenger", path, "a value of type 70, which settings do not hold")},
        {"truncated variant",
         [&](const std::string &p) { writeFile(p, good + "[display]\nmessenger=@Variant(\\0\\0\\0\\x81\\0\\0)\n"); },
         refused("/display/messenger", path, "a value cut short")},
        {"FIFO", [&](const std::string &p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); },
         QString("[WARNING] The settings file \"%1\" is not a regular file: it is not read, and settings are kept "
                 "only until the program ends.")
             .arg(path)},
        {"random bytes",
         [&](const std::string &p) { writeFile(p, "[display]\nmessenger=" + std::string(kHugeList) + "\n" + noise); },
         refused("/display/messenger", path, "a list of 2147483647 items in 1 bytes")},
        {"folder", [&](const std::string &p) { ASSERT_EQ(mkdir(p.c_str(), 0700), 0); },
         QString("[WARNING] The settings file \"%1\" is not a regular file: it is not read, and settings are kept "
                 "only until the program ends.")
             .arg(path)},
        {"raw letters after a header without \"]\" in a file that begins with a byte order mark",
         [&](const std::string &p) {
             writeFile(p, "\xEF\xBB\xBF[\n[display]\nmessenger=" + std::string(kRawLetters) + "\n" + good);
         },
         refused("/display/messenger", path, "a stored value with unescaped bytes beyond ASCII in a UTF-8 file")},
        {"two million keys", [&](const std::string &p) { writeFile(p, manyKeys); },
         QString("[WARNING] The settings file \"%1\" holds more than 65536 settings: \"/many/key65536\" and those "
                 "after it are left out.")
             .arg(path)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        uSet.flushSettings();
        QFile::remove(path);
        c.make(path.toStdString());
        const struct stat before = [&] {
            struct stat st{};
            stat(path.toLocal8Bit().constData(), &st);
            return st;
        }();
        const int warned = uSet.warnings().size();
        {
            // Made, it has read its geometry: the default.
            QZYNMessenger window(nullptr, Qt::Window);
            EXPECT_FALSE(uSet.contains("/display/messenger"));
            EXPECT_EQ(uSet.value("/display/messenger", "default").toString(), "default");
            window.show();
            QCoreApplication::processEvents();
        }
        EXPECT_TRUE(messages().contains(c.warning)) << messages().right(2000).toStdString();
        EXPECT_TRUE(uSet.warnings().mid(warned).contains(c.warning));
        struct stat after{};
        ASSERT_EQ(stat(path.toLocal8Bit().constData(), &after), 0);
        if (!S_ISREG(before.st_mode)) {
            EXPECT_EQ(after.st_mode, before.st_mode);
            EXPECT_EQ(after.st_ino, before.st_ino);
        } else {
            const std::string now = readFile(path.toStdString());
            EXPECT_EQ(now.find("messenger="), std::string::npos);
            EXPECT_LT(now.size(), size_t(2) << 20);
            if (c.what != std::string("two million keys") && c.what != std::string("random bytes")) {
                EXPECT_EQ(uSet.value("/directory/font").toString(), "/fonts");
            }
        }
        // What the program writes comes back.
        uSet.setValue("/display/check", 142);
        uSet.flushSettings();
        EXPECT_EQ(uSet.value("/display/check").toInt(), 142);
        uSet.flushSettings();
        if (S_ISFIFO(before.st_mode))
            unlink(path.toLocal8Bit().constData());
        else if (S_ISDIR(before.st_mode))
            rmdir(path.toLocal8Bit().constData());
    }
}

// The seeds of the settings check's fuzz target (damaged files whose text
// one check's mending left unsound among them), each after the user's
// own section: read by a new window, each is left out with its warnings,
// the user's key is kept, and the file written back reads as it is.
TEST(SettingsFile, EverySeedOfTheCheckOpensWithItsWarnings)
{
    const KeptSettingsFile keep;
    const QString &path = keep.path;
    const QStringList seeds = settingsSeeds();
    ASSERT_GE(seeds.size(), 7);
    for (const QString &seed : seeds) {
        SCOPED_TRACE(seed.toStdString());
        const std::string text = "[directory]\nfont=/fonts\n" + readFile(seed.toStdString());
        uSet.flushSettings();
        QFile::remove(path);
        ASSERT_TRUE(writeFile(path.toStdString(), text));
        const int warned = uSet.warnings().size();
        {
            QZYNMessenger window(nullptr, Qt::Window);
        }
        EXPECT_GT(uSet.warnings().size(), warned);
        EXPECT_EQ(uSet.value("/directory/font").toString(), "/fonts");
        const std::string mended = readFile(path.toStdString());
        EXPECT_TRUE(LIB_Conf_Check(mended.data(), mended.size(), false).Sound());
    }
}

// Another program writes the settings file while the program runs: the
// seeds of the check's fuzz target after a sound section. Qt syncs the
// store by itself after a change and when it is flushed, and reads the file
// again then; it reads only checked text: no abort, the warnings, the other
// program's sound key and the program's own changes kept, the file sound.
TEST(SettingsFile, AFileAnotherProgramWritesIsCheckedBeforeEachSync)
{
    const KeptSettingsFile keep;
    const QString &path = keep.path;
    const QStringList seeds = settingsSeeds();
    ASSERT_GE(seeds.size(), 7);
    const auto sound = [&] {
        const std::string text = readFile(path.toStdString());
        return LIB_Conf_Check(text.data(), text.size(), false).Sound();
    };
    for (const QString &seed : seeds) {
        SCOPED_TRACE(seed.toStdString());
        const std::string damaged =
            "[directory]\nfont=/fonts\n" + readFile(seed.toStdString());
        uSet.flushSettings();
        QFile::remove(path);
        uSet.setValue("/test/mine", 1);
        QCoreApplication::sendPostedEvents();
        ASSERT_TRUE(QFileInfo::exists(path));
        // Written while the store is open, then a change synced at the
        // event loop.
        ASSERT_TRUE(writeFile(path.toStdString(), damaged));
        int warned = uSet.warnings().size();
        uSet.setValue("/test/after", 2);
        QCoreApplication::sendPostedEvents();
        EXPECT_GT(uSet.warnings().size(), warned);
        EXPECT_TRUE(sound());
        EXPECT_EQ(uSet.value("/directory/font").toString(), "/fonts");
        EXPECT_EQ(uSet.value("/test/after").toInt(), 2);
        // Written again before a change is flushed.
        uSet.setValue("/test/last", 3);
        ASSERT_TRUE(writeFile(path.toStdString(), damaged));
        warned = uSet.warnings().size();
        uSet.flushSettings();
        EXPECT_GT(uSet.warnings().size(), warned);
        EXPECT_TRUE(sound());
        EXPECT_EQ(uSet.value("/directory/font").toString(), "/fonts");
        EXPECT_EQ(uSet.value("/test/last").toInt(), 3);
    }
}

// A settings file the user cannot read (its mode 000 for a user other than
// root: the open refused through the hook), a folder that takes no new file
// (the settings could not be saved) and a settings path that is a dangling
// link: one warning each with the system's reason, said once however often
// the store is opened again, and the run's settings are kept aside until it
// ends (the user's file or link stays as it was).
TEST(SettingsFile, UnreadableUnwritableAndDanglingFilesAreSaidOnce)
{
    const KeptSettingsFile keep;
    const QString &path = keep.path;
    const std::string text = "[directory]\nfont=/fonts\n";
    struct Case
    {
        const char *what;
        LIB_Input_Hooks hooks;
        bool dangling;
        QString warning;
        bool readsFile;
    } const cases[] = {
        {"unreadable",
         {[](const char *, int) {
              errno = EACCES;
              return -1;
          },
          nullptr},
         false,
         QString("[WARNING] The settings file \"%1\" cannot be read (Permission denied): it is not read, and "
                 "settings are kept only until the program ends.")
             .arg(path),
         false},
        {"unwritable",
         {nullptr,
          [](const char *, int) {
              errno = EROFS;
              return -1;
          }},
         false,
         QString("[WARNING] The settings file \"%1\" cannot be written (Read-only file system): settings are kept "
                 "only until the program ends.")
             .arg(path),
         true},
        {"dangling link",
         {nullptr, nullptr},
         true,
         QString("[WARNING] The settings file \"%1\" is a symbolic link to \"%2\", which cannot be reached (No "
                 "such file or directory): it is not read, and settings are kept only until the program ends.")
             .arg(path, QFileInfo(path).absolutePath() + "/gone.conf"),
         false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        uSet.flushSettings();
        QFile::remove(path);
        if (c.dangling)
            ASSERT_EQ(symlink("gone.conf", path.toLocal8Bit().constData()), 0);
        else
            ASSERT_TRUE(writeFile(path.toStdString(), text));
        const LIB_Input_Hooks old = LIB_Input_Set_Hooks(c.hooks);
        const int warned = uSet.warnings().size();
        {
            QZYNMessenger window(nullptr, Qt::Window);
        }
        EXPECT_EQ(uSet.value("/directory/font").toString(), c.readsFile ? "/fonts" : "");
        uSet.setValue("/display/check", 159);
        for (int again = 0; again < 2; ++again) {
            uSet.flushSettings();
            EXPECT_EQ(uSet.value("/display/check").toInt(), 159); // kept aside
        }
        LIB_Input_Set_Hooks(old);
        EXPECT_EQ(uSet.warnings().mid(warned), QStringList{c.warning});
        EXPECT_TRUE(messages().contains(c.warning));
        uSet.flushSettings();
        if (c.dangling) {
            EXPECT_EQ(QFileInfo(path).symLinkTarget(), QFileInfo(path).absolutePath() + "/gone.conf");
            EXPECT_FALSE(QFileInfo::exists(QFileInfo(path).absolutePath() + "/gone.conf"));
        } else {
            EXPECT_EQ(readFile(path.toStdString()), text);
        }
        // A sound file again: the store reads it, the aside store is gone.
        QFile::remove(path);
        ASSERT_TRUE(writeFile(path.toStdString(), text));
        EXPECT_FALSE(uSet.contains("/display/check"));
        EXPECT_EQ(uSet.warnings().size(), warned + 1);
    }
}

// A file beyond 8 MB is cut at its last whole line within them; a damaged
// file that cannot be written back (the folder refuses the new file) is
// left as it is, and the run keeps its sound rest aside.
TEST(SettingsFile, ATooLargeFileIsCutAndOneNotWrittenBackIsKeptAside)
{
    const KeptSettingsFile keep;
    const QString &path = keep.path;
    std::string big = "[big]\n";
    for (int i = 0; big.size() < (size_t(9) << 20); ++i)
        big += "key" + std::to_string(i) + "=" + std::string(200, 'v') + "\n";
    ASSERT_TRUE(writeFile(path.toStdString(), big));
    {
        QZYNMessenger window(nullptr, Qt::Window);
    }
    const QString larger =
        QString("[WARNING] The settings file \"%1\" is larger than 8 MB: the rest is left out.").arg(path);
    EXPECT_EQ(uSet.warnings().last(), larger);
    EXPECT_TRUE(messages().contains(larger));
    EXPECT_EQ(uSet.value("/big/key0").toString(), QString(200, 'v'));
    const std::string cut = readFile(path.toStdString());
    EXPECT_LE(cut.size(), size_t(8) << 20);
    EXPECT_EQ(cut, big.substr(0, cut.size()));
    EXPECT_EQ(cut.back(), '\n');

    uSet.flushSettings();
    const std::string damaged = "[display]\nmessenger=" + std::string(kHugeList) + "\n[directory]\nfont=/fonts\n";
    ASSERT_TRUE(writeFile(path.toStdString(), damaged));
    LIB_Save_Set_Hooks({[](char *) {
                            errno = EROFS;
                            return -1;
                        },
                        nullptr, nullptr, nullptr, nullptr});
    {
        QZYNMessenger window(nullptr, Qt::Window);
    }
    LIB_Save_Set_Hooks(LIB_Save_Hooks{});
    const QString aside = QString("[WARNING] The settings file \"%1\" cannot be written back (Read-only file system): "
                                  "settings are kept only until the program ends.")
                              .arg(path);
    EXPECT_EQ(uSet.warnings().last(), aside);
    EXPECT_TRUE(messages().contains(refused("/display/messenger", path, "a list of 2147483647 items in 1 bytes")));
    EXPECT_EQ(readFile(path.toStdString()), damaged);
    EXPECT_FALSE(uSet.contains("/display/messenger"));
    EXPECT_EQ(uSet.value("/directory/font").toString(), "/fonts");
}

} // namespace test_settingsfile
} // namespace

// The program's application object (see tests/qtmain).
QApplication *velmoCreateTestApplication(int &argc, char **argv)
{
    return test_settingsfile::createTestApplication(argc, argv);
}
