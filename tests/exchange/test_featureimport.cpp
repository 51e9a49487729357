// The feature file import into fonts of opened files: the compiled tables of
// a feature file taken into a DejaVuSans copy and compared, saved, with
// fontTools feaLib's compilation of the same text against the font's glyph
// order (tests/tools/fea_roundtrip.py); names merged; glyphs the font lacks
// reduced with their notes at the user's file and line; the compiler's
// failures (a setting pointing nowhere, a syntax error, an unreadable list)
// leave the font untouched and no temporary folder behind; a collection
// font takes its tables by glyph id; the import dialog offscreen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QProgressDialog>
#include <QPushButton>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <memory>
#include <set>
#include <signal.h>
#include <sstream>
#include <sys/time.h>
#include <time.h>

#include "feakitoracle.h"
#include "featest.h"
#include "fonttables.h"
#include "fuzzseed.h"
#include "otffeatimpdlg.h"
#include "otflib.h"
#include "qttesthelpers.h"
#include "qzynclipboard.h"
#include "qzynffotf.h"
#include "qzynffotfmainnode.h"
#include "qzynffotftabnode.h"
#include "qzynffxnode.h"
#include "qzynsettings.h"
#include "testfonts.h"
#include "featurefolder.h"
#include "zerozez.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_featureimport {

using namespace velmotest;

namespace {

// The system temporary folder of this program is a private one, so that
// leftovers of an import can be seen (the helpers' folders lie there too).
struct PrivateTemp {
    QStringList entries() const
    {
        return QDir(QDir::tempPath())
            .entryList(QStringList{"velmo-fea-*", "name2gid.txt", "features.otf"},
                       QDir::NoDotAndDotDot | QDir::AllEntries);
    }
    PrivateTemp()
    {
        // Removed at exit, with what the imports left there.
        static QTemporaryDir dir;
        static const bool set = qputenv("TMPDIR", QFile::encodeName(dir.path()));
        (void)set;
    }
};

std::string writeFea(const QString &folder, const char *name, const std::string &text)
{
    const std::string path = QDir(folder).absoluteFilePath(name).toStdString();
    EXPECT_TRUE(writeFile(path, text));
    return path;
}

QString importInto(QZYNffOTF &f, unsigned font, const std::string &fea, int mask, std::string *log)
{
    QZYNffXNode h(&f);
    QString r;
    *log = captureOut([&] { r = ZEROzez::ImportFeatures(h, font, QString::fromStdString(fea), mask); });
    return r;
}

// The font a fixture script of tests/tools makes (its one argument the
// output) as name in folder.
std::string madeFont(const QString &folder, const char *script, const char *name)
{
    const std::string path = QDir(folder).absoluteFilePath(name).toStdString();
    EXPECT_EQ(0, runCommand(tool(script) + " '" + path + "'")) << script;
    return path;
}

std::string saveCopy(QZYNffOTF &f, const QString &folder, const char *name)
{
    const std::string path = QDir(folder).absoluteFilePath(name).toStdString();
    captureOut([&] { EXPECT_EQ(f.saveAs(QString::fromStdString(path)), 1); });
    return path;
}

} // namespace

// Every kind of the feature file: GSUB 1, 2, 3, 4, 6, GPOS 1, 2 (glyph and
// class pairs), 4, 6, 8, GDEF classes and carets, BASE, nameid and
// featureNames names; one rule names a glyph DejaVuSans lacks.
TEST(FeatureImport, DejaVuSansEqualsFeaLib)
{
    isolateSettings();
    PrivateTemp tmp;
    const QString copy = copyFont("DejaVuSans.ttf", "import.ttf");
    const QString folder = QFileInfo(copy).absolutePath();
    const std::string fea = writeFea(folder, "kinds.fea", readFile(dataPath("fea/import_kinds.fea")));
    QZYNffOTF f(copy, 0);
    std::string log;
    const QString r = importInto(f, 0, fea, 31, &log);
    EXPECT_TRUE(r.isEmpty()) << r.toStdString() << log;
    EXPECT_NE(log.find("[NOTE] Glyph \"f_f_i\" not in font [" + fea + " 19]"), std::string::npos) << log;
    EXPECT_NE(log.find("[NOTE] Skipping useless ligature substitution [" + fea + " 19]"), std::string::npos);
    for (const char *t : {"BASE", "GDEF", "GPOS", "GSUB"})
        EXPECT_NE(log.find(std::string("[NOTE] ") + (strcmp(t, "BASE") == 0 ? "Adding imported version of '" : "Replacing '") +
                           t),
                  std::string::npos)
            << t << log;
    EXPECT_NE(log.find("[NOTE] Merging imported and original versions of 'name' table."), std::string::npos);
    EXPECT_EQ(log.find("empty encoding"), std::string::npos) << log;
    EXPECT_EQ(log.find("f0.fea"), std::string::npos) << log; // positions name the user's file
    EXPECT_TRUE(f.changed());
    EXPECT_TRUE(tmp.entries().isEmpty()) << tmp.entries().join(",").toStdString();
    const std::string saved = saveCopy(f, folder, "imported.ttf");
    EXPECT_TRUE(otsSanitizes(saved));
    // The oracle compiles the text without the rule of the missing glyph.
    std::string reduced = readFile(fea);
    const size_t at = reduced.find("  sub f f_f_i by fi;\n");
    ASSERT_NE(at, std::string::npos);
    reduced.erase(at, strlen("  sub f f_f_i by fi;\n"));
    const std::string oracle = writeFea(folder, "reduced.fea", reduced);
    const std::string out =
        commandOutput(tool("fea_roundtrip.py") + " compare '" + saved + "' 0 '" + oracle + "' GSUB,GPOS,GDEF,BASE");
    EXPECT_EQ("compiled\n", out);
    // Names: the font keeps its others, id 1 replaced, the feature name added.
    const std::string names = commandOutput(
        fontToolsPython() + " -c \"from fontTools.ttLib import TTFont; n=TTFont('" + saved +
        "')['name']; print(sorted({(r.platformID, r.nameID, r.toUnicode()) for r in n.names if r.nameID in (1, 2, 256)}))\"");
    EXPECT_EQ("[(1, 2, 'Book'), (3, 1, 'Velmo Test'), (3, 2, 'Book'), (3, 256, 'Fancy Set')]\n", names);
}

// The compiler's failures: the font untouched, the import's own texts, no
// temporary folder left.
TEST(FeatureImport, FailuresLeaveTheFontUntouched)
{
    isolateSettings();
    PrivateTemp tmp;
    const QString copy = copyFont("DejaVuSans.ttf", "fail.ttf");
    const QString folder = QFileInfo(copy).absolutePath();
    QZYNffOTF f(copy, 0);
    const std::string good = writeFea(folder, "good.fea", "feature liga { sub f i by fi; } liga;\n");
    const std::string bad = writeFea(folder, "bad.fea", "feature liga {\n sub f i by fi;\n sub f l by ;\n} liga;\n");
    std::string log;

    uSet.setValue(kFeatureCompilerKey, folder + "/no-such-compiler");
    QString r = importInto(f, 0, good, 31, &log);
    EXPECT_EQ(QString("feature file \"%1\" failed with error code 1 (the compilation failed)").arg(QString::fromStdString(good)), r);
    EXPECT_NE(log.find("[ERROR] feature compiler not found: " + folder.toStdString() + "/no-such-compiler"),
              std::string::npos)
        << log;
    uSet.setValue(kFeatureCompilerKey, QString::fromLatin1(kFeatureCompilerDefault));

    r = importInto(f, 0, bad, 31, &log);
    EXPECT_EQ(QString("feature file \"%1\" failed with error code 1 (the compilation failed)").arg(QString::fromStdString(bad)), r);
    EXPECT_NE(log.find("[ERROR] " + bad + ":3:"), std::string::npos) << log;
    EXPECT_NE(log.find("[ERROR] aborting because of errors"), std::string::npos) << log;

    // Past the limits of the fields and of the glyph classes, on both
    // roads: refused at the position with the limit named, the font as it
    // was.
    std::string bomb = "@c0 = [f i];\n";
    for (int k = 1; k <= 28; ++k)
        bomb += "@c" + std::to_string(k) + " = [@c" + std::to_string(k - 1) + " @c" + std::to_string(k - 1) + "];\n";
    const std::pair<std::string, std::string> limits[] = {
        {writeFea(folder, "nameid.fea", "table name {\n nameid 99999 \"x\";\n} name;\n"),
         ":2:9: name id 99999 not in range 0 .. 32767"},
        {writeFea(folder, "bomb.fea", bomb + "feature liga { sub @c28 by fi; } liga;\n"),
         ":20:1: the glyph class definitions hold more than 1048576 glyphs in all"}};
    for (const QString &road : {QString(), QString::fromLatin1(kFeatureCompilerDefault)}) {
        uSet.setValue(kFeatureCompilerKey, road);
        for (const auto &l : limits) {
            r = importInto(f, 0, l.first, 31, &log);
            EXPECT_EQ(QString("feature file \"%1\" failed with error code 1 (the compilation failed)")
                          .arg(QString::fromStdString(l.first)),
                      r);
            EXPECT_NE(log.find("[ERROR] " + l.first + l.second), std::string::npos) << log;
            EXPECT_FALSE(f.changed());
        }
    }
    uSet.setValue(kFeatureCompilerKey, QString::fromLatin1(kFeatureCompilerDefault));

    // A file gone before the compilation: the message for a missing file, no table.
    r = importInto(f, 0, folder.toStdString() + "/gone.fea", 31, &log);
    EXPECT_EQ(QString("feature file \"%1\" not found").arg(folder + "/gone.fea"), r);
    EXPECT_NE(log.find("[ERROR] Specifed feature file not found: " + folder.toStdString() + "/gone.fea"),
              std::string::npos)
        << log;

    // Mask 0: compiled, nothing taken.
    r = importInto(f, 0, good, 0, &log);
    EXPECT_TRUE(r.isEmpty()) << r.toStdString();
    // The note names the user's file, not the stub in the removed folder.
    EXPECT_NE(log.find("[NOTE] Compiled feature file '" + good + "'."), std::string::npos) << log;
    EXPECT_EQ(log.find("features.otf"), std::string::npos) << log;
    EXPECT_FALSE(f.changed());
    EXPECT_TRUE(tmp.entries().isEmpty()) << tmp.entries().join(",").toStdString();

    // An unreadable list: the compiler layer's fatal message.
    std::string msgs;
    int rc = 0;
    msgs = captureOut([&] {
        rc = hatchFeatures(nullptr, (folder.toStdString() + "/").c_str(), good.c_str(), nullptr,
                           (folder.toStdString() + "/nolist.txt").c_str(), nullptr);
    });
    EXPECT_EQ(1, rc);
}

// An external compiler beyond its limits: one that grows without end ends
// at its address-space limit (64 MB here) with the out-of-memory message,
// one that never finishes at its time limit (1 s here); the font is as it
// was and no temporary folder stays.
TEST(FeatureImport, AnExternalCompilerBeyondItsLimitsLeavesTheFont)
{
    isolateSettings();
    PrivateTemp tmp;
    const QString copy = copyFont("DejaVuSans.ttf", "limits.ttf");
    const QString folder = QFileInfo(copy).absolutePath();
    const std::string bytes = readFile(copy.toStdString());
    QZYNffOTF f(copy, 0);
    const std::string good = writeFea(folder, "good.fea", "feature liga { sub f i by fi; } liga;\n");
    const QString failed =
        QString("feature file \"%1\" failed with error code 1 (the compilation failed)").arg(QString::fromStdString(good));
    const QString sleeping = folder + "/sleeping-compiler";
    ASSERT_TRUE(QFile::link(VELMO_GREEDY_COMPILER, sleeping));
    struct Case {
        QString compiler;
        const char *message;
    } cases[] = {
        {VELMO_GREEDY_COMPILER, "[ERROR] the feature compiler ran out of memory"},
        {sleeping, "[ERROR] the feature compiler took longer than 1 s"},
    };
    uSet.setValue(kFeatureCompilerMemoryKey, 64);
    uSet.setValue(kFeatureCompilerSecondsKey, 1);
    for (const Case &c : cases) {
        uSet.setValue(kFeatureCompilerKey, c.compiler);
        QElapsedTimer clock;
        clock.start();
        std::string log;
        EXPECT_EQ(importInto(f, 0, good, 31, &log), failed) << c.message;
        EXPECT_LT(clock.elapsed(), 20000) << c.message;
        EXPECT_NE(log.find(c.message), std::string::npos) << log;
        EXPECT_EQ(log.find("crashed"), std::string::npos) << log;
        EXPECT_FALSE(f.changed());
        EXPECT_TRUE(tmp.entries().isEmpty()) << tmp.entries().join(",").toStdString();
    }
    EXPECT_EQ(readFile(copy.toStdString()), bytes);
}

namespace {
// The processes whose command line names path (the stand-in compiler by
// the link made for one test).
QStringList pidsNaming(const QString &path)
{
    QStringList pids;
    for (const QString &pid : QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile f("/proc/" + pid + "/cmdline");
        if (pid.toInt() > 0 && f.open(QIODevice::ReadOnly) && f.readAll().contains(QFile::encodeName(path)))
            pids << pid;
    }
    return pids;
}

int processesNaming(const QString &path)
{
    return pidsNaming(path).size();
}

// The processor-time limit of a process as /proc shows it: its soft and
// hard limits, or empty.
QString cpuLimit(const QString &pid)
{
    QFile f("/proc/" + pid + "/limits");
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith("Max cpu time"))
            return QString::fromLatin1(line.mid(12)).simplified();
    return QString();
}
} // namespace

// The import's progress dialog looked for every 10 ms while an import runs
// (the looks run as the import processes the events): each look that finds
// it shown calls shown with the count of such looks, and the dialog is
// cancelled once that returns true; when it first showed (ms from the
// watch's start) and the time since the cancel.
struct ProgressWatch {
    QTimer timer;
    QElapsedTimer clock, sinceCancel;
    qint64 shownAt = -1;
    int looks = 0;
    explicit ProgressWatch(std::function<bool(int looks)> shown)
    {
        QObject::connect(&timer, &QTimer::timeout, [this, shown] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (w->objectName() == "FeatureImportProgress" && w->isVisible() && !sinceCancel.isValid()) {
                    if (shownAt < 0)
                        shownAt = clock.elapsed();
                    if (shown(++looks))
                        if (auto *d = qobject_cast<QProgressDialog *>(w)) {
                            sinceCancel.start();
                            d->cancel();
                        }
                }
        });
        clock.start();
        timer.start(10);
    }
};

// The external compiler does not hold the windows: while a stand-in that
// never ends runs, the import shows the progress dialog and the event loop
// runs (a timer fires); Cancel ends the child within a second, with the
// note, no table taken and the font as it was.
TEST(FeatureImport, AnExternalCompilerIsWatchedThroughTheEventLoop)
{
    isolateSettings();
    PrivateTemp tmp;
    const QString copy = copyFont("DejaVuSans.ttf", "watched.ttf");
    const QString folder = QFileInfo(copy).absolutePath();
    const std::string bytes = readFile(copy.toStdString());
    const std::string good = writeFea(folder, "good.fea", "feature liga { sub f i by fi; } liga;\n");
    const QString sleeping = folder + "/sleeping-compiler-watched";
    ASSERT_TRUE(QFile::link(VELMO_GREEDY_COMPILER, sleeping));
    uSet.setValue(kFeatureCompilerKey, sleeping);
    uSet.setValue(kFeatureCompilerSecondsKey, 20);
    QZYNffOTF f(copy, 0);
    int running = 0;
    QString limit;
    QZYNffXNode h(&f);
    QString r;
    // The loop runs on while the child does: some more fires first.
    ProgressWatch watch([&](int looks) {
        running = processesNaming(sleeping);
        if (running == 1)
            limit = cpuLimit(pidsNaming(sleeping).first());
        return looks > 20;
    });
    const std::string log = captureOut([&] { r = ZEROzez::ImportFeatures(h, 0, QString::fromStdString(good), -1); });
    watch.timer.stop();
    ASSERT_TRUE(watch.sinceCancel.isValid()) << log;
    EXPECT_LT(watch.sinceCancel.elapsed(), 1000);
    EXPECT_EQ(1, running);
    // The compiler's time limit is its processor-time limit too.
    EXPECT_EQ(limit, "20 21 seconds");
    EXPECT_EQ(0, processesNaming(sleeping));
    EXPECT_TRUE(r.isEmpty()) << r.toStdString();
    EXPECT_NE(log.find("[NOTE] Import feature file canceled by user."), std::string::npos) << log;
    EXPECT_EQ(log.find("Replacing"), std::string::npos) << log;
    EXPECT_FALSE(f.changed());
    EXPECT_EQ(readFile(copy.toStdString()), bytes);
    EXPECT_TRUE(tmp.entries().isEmpty()) << tmp.entries().join(",").toStdString();
    uSet.setValue(kFeatureCompilerKey, QString());
}

// The program's stand-in for the test below: a feature import whose
// compiler never ends, run until the test kills this process. Only with
// VELMO_STANDIN_COMPILE set (the font, the feature file and the compiler).
TEST(FeatureImport, DISABLED_StandInCompilesUntilKilled)
{
    const QStringList spec = QString::fromLocal8Bit(qgetenv("VELMO_STANDIN_COMPILE")).split('\n');
    if (spec.size() != 3)
        GTEST_SKIP() << "run by AProgramKilledDuringACompileTakesItsCompilerAlong";
    isolateSettings();
    uSet.setValue(kFeatureCompilerKey, spec[2]);
    uSet.setValue(kFeatureCompilerSecondsKey, 120);
    QZYNffOTF f(spec[0], 0);
    std::string log;
    importInto(f, 0, spec[1].toStdString(), 31, &log);
}

// The program killed during a compile with the external compiler (its
// stand-in, this test program running the test above, killed as a crash or
// the system would): the compiler goes with it within a second (its
// parent-death signal), and the private folder the compile left is removed
// by the next start; a folder whose compile runs (its lock held), a young
// one, a link of the folders' pattern, a file and a folder of another name
// stay, and nothing is followed out of the folder removed.
TEST(FeatureImport, AProgramKilledDuringACompileTakesItsCompilerAlong)
{
    isolateSettings();
    PrivateTemp tmp;
    const QString copy = copyFont("DejaVuSans.ttf", "killed.ttf");
    const QString folder = QFileInfo(copy).absolutePath();
    const std::string good = writeFea(folder, "good.fea", "feature liga { sub f i by fi; } liga;\n");
    const QString sleeping = folder + "/sleeping-compiler-orphaned";
    ASSERT_TRUE(QFile::link(VELMO_GREEDY_COMPILER, sleeping));
    QProcess standIn;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("VELMO_STANDIN_COMPILE", copy + "\n" + QString::fromStdString(good) + "\n" + sleeping);
    env.remove("VELMO_TEST_REPORT");
    standIn.setProcessEnvironment(env);
    standIn.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    standIn.start(QCoreApplication::applicationFilePath(),
                  {"--gtest_filter=FeatureImport.DISABLED_StandInCompilesUntilKilled", "--gtest_also_run_disabled_tests"});
    ASSERT_TRUE(standIn.waitForStarted(30000));
    QElapsedTimer waited;
    waited.start();
    while (processesNaming(sleeping) == 0 && waited.elapsed() < 60000 && standIn.state() == QProcess::Running)
        standIn.waitForFinished(20);
    ASSERT_EQ(processesNaming(sleeping), 1) << standIn.readAllStandardOutput().toStdString();
    const QStringList left = QDir(QDir::tempPath()).entryList({"velmo-fea-*"}, QDir::Dirs | QDir::NoDotAndDotDot);
    ASSERT_EQ(left.size(), 1);
    ::kill(pid_t(standIn.processId()), SIGKILL);
    ASSERT_TRUE(standIn.waitForFinished(10000));
    QElapsedTimer sinceKill;
    sinceKill.start();
    while (processesNaming(sleeping) > 0 && sinceKill.elapsed() < 5000)
        QThread::msleep(10);
    EXPECT_EQ(processesNaming(sleeping), 0);
    EXPECT_LT(sinceKill.elapsed(), 1000);
    for (const QString &pid : pidsNaming(sleeping)) // none left to the machine either way
        ::kill(pid_t(pid.toInt()), SIGKILL);
    ASSERT_TRUE(QFileInfo(QDir(QDir::tempPath()).filePath(left[0])).isDir());

    // Beside it: a running compile's folder, a young one, a link of the
    // pattern to a folder outside, a file of the pattern, a folder of
    // another name; in the left folder, a link to a file outside.
    QDir temp(QDir::tempPath());
    const QString outside = QString::fromStdString(tempDir()), kept = outside + "/kept.txt";
    ASSERT_TRUE(writeFile(kept.toStdString(), "kept"));
    ASSERT_TRUE(QFile::link(kept, temp.filePath(left[0] + "/link-out")));
    QTemporaryDir live(temp.filePath(kFeatureFolderTemplate));
    ASSERT_TRUE(live.isValid());
    const FeatureFolderLock lock(live.path());
    ASSERT_TRUE(lock.held());
    QTemporaryDir young(temp.filePath(kFeatureFolderTemplate));
    young.setAutoRemove(false);
    ASSERT_TRUE(QFile::link(outside, temp.filePath("velmo-fea-Linked")));
    ASSERT_TRUE(writeFile(temp.filePath("velmo-fea-AFile1").toStdString(), "a file"));
    ASSERT_TRUE(temp.mkdir("velmo-fea-other-name"));
    // The start comes later: the left folders, the running one too, have
    // not changed for a minute.
    for (const QString &name : {left[0], QFileInfo(live.path()).fileName(), QString("velmo-fea-other-name")}) {
        const QByteArray path = QFile::encodeName(temp.filePath(name));
        const struct timeval old[2] = {{time(nullptr) - 60, 0}, {time(nullptr) - 60, 0}};
        ASSERT_EQ(::utimes(path.constData(), old), 0);
    }
    EXPECT_EQ(removeLeftFeatureFolders(), 1);
    EXPECT_FALSE(QFileInfo::exists(temp.filePath(left[0])));
    EXPECT_TRUE(QFileInfo(live.path()).isDir());
    EXPECT_TRUE(QFileInfo(young.path()).isDir());
    EXPECT_TRUE(QFileInfo(temp.filePath("velmo-fea-Linked")).isSymLink());
    EXPECT_TRUE(QFileInfo(temp.filePath("velmo-fea-AFile1")).isFile());
    EXPECT_TRUE(QFileInfo(temp.filePath("velmo-fea-other-name")).isDir());
    EXPECT_EQ(readFile(kept.toStdString()), "kept");
    EXPECT_TRUE(QFileInfo(outside).isDir());
    QDir(young.path()).removeRecursively();
    temp.remove("velmo-fea-Linked");
    temp.remove("velmo-fea-AFile1");
    temp.rmdir("velmo-fea-other-name");
}

// A long compilation on the built-in road keeps the windows: a kern
// feature of a million glyph pairs (a thousand enum rules of a thousand
// pairs each) into DejaVu Sans shows the progress dialog within a second of
// the start, the event loop runs meanwhile (a timer fires), and Cancel ends
// the import within a second, with the note, no table taken and the font as
// it was. (The kit polls the progress by the work done, the pairs made, not
// by statements; FeatureKitTables.ProgressPolledByTheWorkDone counts the
// polls of one rule.)
TEST(FeatureImport, ALongBuiltInCompilationShowsItsProgressAndCancels)
{
    isolateSettings();
    PrivateTemp tmp;
    const QString copy = copyFont("DejaVuSans.ttf", "long.ttf");
    const QString folder = QFileInfo(copy).absolutePath();
    const std::string bytes = readFile(copy.toStdString());
    QZYNffOTF f(copy, 0);
    QZYNffXNode h(&f);
    QZYNffOTFMainNode *main = QZYNffOTF::OTFMainNode(h, 0);
    ASSERT_NE(main, nullptr);
    const std::string fea =
        writeFea(folder, "long.fea", longKernFeature([main](unsigned g) { return main->fontGlyphName(g); }));
    QString r;
    // Some more looks while it runs (the dialog processes the events every
    // 25 ms at most), then Cancel.
    ProgressWatch watch([](int looks) { return looks > 5; });
    const std::string log = captureOut([&] { r = ZEROzez::ImportFeatures(h, 0, QString::fromStdString(fea), -1); });
    watch.timer.stop();
    ASSERT_TRUE(watch.sinceCancel.isValid()) << log;
    EXPECT_LT(watch.shownAt, 1000);
    EXPECT_LT(watch.sinceCancel.elapsed(), 1000);
    EXPECT_TRUE(r.isEmpty()) << r.toStdString();
    EXPECT_NE(log.find("[NOTE] Import feature file canceled by user."), std::string::npos) << log;
    EXPECT_EQ(log.find("Adding imported"), std::string::npos) << log;
    EXPECT_FALSE(f.changed());
    EXPECT_EQ(readFile(copy.toStdString()), bytes);
    EXPECT_TRUE(tmp.entries().isEmpty()) << tmp.entries().join(",").toStdString();
}

// A font of a collection: "\CID1234" names and "\1234" references map by
// glyph id; the font that shares the replaced GSUB (font 8 of Noto Sans
// CJK's, as fontTools reads it) takes it too, as the dialog's line and the
// import's result say; the other fonts' tables stay as they were.
TEST(FeatureImport, CollectionFontByGlyphId)
{
    isolateSettings();
    PrivateTemp tmp;
    const QString copy = copyFont("NotoSansCJK-Regular.ttc", "cjk.ttc");
    const QString folder = QFileInfo(copy).absolutePath();
    const std::string fea = writeFea(folder, "cid.fea",
                                     "languagesystem DFLT dflt;\nfeature ss02 { sub \\CID1234 by \\1235; sub \\1236 by "
                                     "\\CID1237; } ss02;\n");
    QZYNffOTF f(copy, 0);
    // Font 3 shares its GSUB with font 8: the dialog's line and the
    // import's result say that font 8 takes the imported table too.
    {
        QZYNffXNode h(&f);
        QZYNffNode *main = QZYNffOTF::OTFMainXNode(h, 2).validate();
        ASSERT_NE(main, nullptr);
        EXPECT_NE(OTFFeatureImportDialog::effectText("GSUB", QByteArray(), main)
                      .indexOf("Font 8 of the collection shares the font's 'GSUB' table: it takes the imported one "
                               "too."),
                  -1);
    }
    std::string log;
    const QString r = importInto(f, 2, fea, 8, &log);
    EXPECT_EQ(r.toStdString(),
              "the tables are imported, but font 8 of the collection shares the replaced 'GSUB' table: it takes the "
              "imported one too")
        << log;
    const std::string saved = saveCopy(f, folder, "cjk-saved.ttc");
    // Glyph ids through a dictionary of the glyph order: a search of the
    // 65,535 names for each glyph of every single substitution took half a
    // minute.
    const std::string out = commandOutput(
        fontToolsPython() + " -c \"from fontTools.ttLib import TTFont\nimport sys\nfor k in (0, 1, 2, 3, 7):\n"
                            " t=TTFont('" +
        saved + "', fontNumber=k)\n o={n:i for i,n in enumerate(t.getGlyphOrder())}; g=t['GSUB'].table\n"
                " ls=[l for l in g.LookupList.Lookup if l.LookupType==1]\n"
                " m=[sorted((o[a],o[b]) for a,b in st.mapping.items()) for l in ls for st in l.SubTable]\n"
                " print(k, [x for x in m if x and x[0][0] in (1234,1236)])\"");
    for (int k : {2, 7})
        EXPECT_NE(out.find(std::to_string(k) + " [[(1234, 1235), (1236, 1237)]]"), std::string::npos) << out;
    for (int k : {0, 1, 3})
        EXPECT_NE(out.find(std::to_string(k) + " []"), std::string::npos) << out;
}

// A replaced GDEF and the GPOS the font keeps: fonts (CFF and TrueType)
// whose GPOS lookups name mark glyph sets and mark attachment classes take
// feature files of substitutions with a GDEF block. Replacing the GDEF
// (every table taken, as the import dialog ticks them) keeps the sets and
// classes the kept GPOS names, at their numbers; the imported GSUB's own set
// moves after them; a GSUB taken alone brings its set into the font's
// GDEF; an imported class that shares glyphs with a class the GPOS names is
// refused with the font unchanged. The saved fonts pass ots-sanitize, the
// kept lookups name the same glyphs (tests/tools/gdef_keep_fixture.py refs)
// and shape as before (hb-shape on fea_shape.py's strings).
TEST(FeatureImport, KeptTablesKeepWhatTheyNameInTheGdef)
{
    isolateSettings();
    PrivateTemp tmp;
    const QString folder = QString::fromStdString(tempDir());
    const std::string gdefBlock =
        "table GDEF {\n  GlyphClassDef [a b c f i], [fi], [acutecomb gravecomb dotbelowcomb macroncomb], ;\n} GDEF;\n";
    const std::string keptGpos = "GPOS 0 type=4 set=[acutecomb] class=-\n"
                                 "GPOS 1 type=4 set=- class=[dotbelowcomb]\n"
                                 "GPOS 2 type=6 set=[dotbelowcomb macroncomb] class=-\n"
                                 "GPOS 3 type=1 set=- class=[acutecomb gravecomb]\n"
                                 "GPOS 4 type=2 set=- class=-\n";
    struct Case {
        const char *name;
        std::string fea;
        int mask;
        const char *refused; // part of the refusal, or null
        std::string gsub;    // the GSUB lines of refs
        std::vector<std::string> notes;
    } cases[] = {
        {"replaced", "languagesystem DFLT dflt;\nlookup LIGA {\n  lookupflag UseMarkFilteringSet [gravecomb];\n"
                     "  sub f i by fi;\n} LIGA;\nfeature liga { lookup LIGA; } liga;\n" + gdefBlock,
         31, nullptr, "GSUB 0 type=4 set=[gravecomb] class=-\n",
         {"[NOTE] the imported 'GDEF' keeps the mark glyph sets 0, 1 of the font's 'GDEF' that its 'GPOS' name.",
          "[NOTE] the imported 'GDEF' keeps the mark attachment classes 1, 2 of the font's 'GDEF' that its 'GPOS' "
          "name.",
          "[NOTE] mark glyph set 0 of the imported layout tables is set 2."}},
        // The GDEF block alone, no lookup flags: the same sets and classes kept.
        {"plain", "languagesystem DFLT dflt;\nfeature liga { sub f i by fi; } liga;\n" + gdefBlock, 31, nullptr,
         "GSUB 0 type=4 set=- class=-\n", {}},
        // No GDEF block: what the compiler makes of the font's glyphs.
        {"nogdef", "languagesystem DFLT dflt;\nfeature liga { sub f i by fi; } liga;\n", 31, nullptr,
         "GSUB 0 type=4 set=- class=-\n", {}},
        // An imported class equal to one the GPOS names takes its number.
        {"sameclass", "languagesystem DFLT dflt;\nlookup LIGA {\n  lookupflag MarkAttachmentType [dotbelowcomb];\n"
                      "  sub f i by fi;\n} LIGA;\nfeature liga { lookup LIGA; } liga;\n" + gdefBlock,
         31, nullptr, "GSUB 0 type=4 set=- class=[dotbelowcomb]\n", {}},
        {"gsubonly", "languagesystem DFLT dflt;\nlookup LIGA {\n  lookupflag UseMarkFilteringSet [gravecomb];\n"
                     "  sub f i by fi;\n} LIGA;\nfeature liga { lookup LIGA; } liga;\n",
         8, nullptr, "GSUB 0 type=4 set=[gravecomb] class=-\n",
         {"[NOTE] the font's 'GDEF' takes the mark glyph sets the imported layout tables name, as sets 2.",
          "[NOTE] mark glyph set 0 of the imported layout tables is set 2."}},
        {"clash", "languagesystem DFLT dflt;\nlookup LIGA {\n  lookupflag MarkAttachmentType [acutecomb dotbelowcomb];\n"
                  "  sub f i by fi;\n} LIGA;\nfeature liga { lookup LIGA; } liga;\n" + gdefBlock,
         31, "mark attachment class 1 of the imported layout tables shares glyphs with class 1, 2 that the font's 'GPOS' "
             "name: a glyph can be of one class only", "", {}},
    };
    for (const char *kind : {"otf", "ttf"}) {
        const std::string font = folder.toStdString() + "/keep." + kind;
        ASSERT_EQ(0, runCommand(tool("gdef_keep_fixture.py") + " '" + font + "'"));
        const std::string reference = folder.toStdString() + "/keep-" + kind + ".ref";
        ASSERT_EQ(0, runCommand(tool("fea_shape.py") + " reference '" + font + "' 0 > '" + reference + "'"));
        ASSERT_EQ(keptGpos, commandOutput(tool("gdef_keep_fixture.py") + " refs '" + font + "'"));
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(kind) + " " + c.name);
            const std::string bytes = readFile(font);
            QZYNffOTF f(QString::fromStdString(font), 0);
            const std::string fea = writeFea(folder, "keep.fea", c.fea);
            std::string log;
            const QString r = importInto(f, 0, fea, c.mask, &log);
            if (c.refused) {
                EXPECT_NE(r.toStdString().find(c.refused), std::string::npos) << r.toStdString();
                EXPECT_EQ(0u, r.toStdString().find("the import would break the font's layout tables: "));
                EXPECT_FALSE(f.changed());
                EXPECT_EQ(log.find("Replacing"), std::string::npos) << log;
                EXPECT_EQ(readFile(font), bytes);
                continue;
            }
            EXPECT_TRUE(r.isEmpty()) << r.toStdString() << log;
            for (const std::string &n : c.notes)
                EXPECT_NE(log.find(n), std::string::npos) << n << "\n" << log;
            const std::string saved = saveCopy(f, folder, (std::string("keep-saved.") + kind).c_str());
            EXPECT_TRUE(otsSanitizes(saved));
            EXPECT_EQ(c.gsub + keptGpos, commandOutput(tool("gdef_keep_fixture.py") + " refs '" + saved + "'"));
            const std::string shaped =
                commandOutput(tool("fea_shape.py") + " compare '" + reference + "' '" + saved + "' 0");
            EXPECT_EQ(0u, shaped.find("same ")) << shaped;
        }
    }
}

// The imported 'name' is merged into the font's, replacing the records of
// each name id it holds: a name id that the font's kept GSUB gives its
// 'ss01' moves, for the imported records, to a free id, and the kept
// feature keeps its own name.
TEST(FeatureImport, KeptFeatureNamesKeepTheirNameIds)
{
    isolateSettings();
    PrivateTemp tmp;
    const QString folder = QString::fromStdString(tempDir());
    const std::string font = folder.toStdString() + "/names.ttf";
    ASSERT_EQ(0, runCommand(tool("gdef_keep_fixture.py") + " '" + font + "'"));
    ASSERT_EQ(0, runCommand(fontToolsPython() + " -c \"from fontTools.ttLib import TTFont\nfrom fontTools.feaLib."
                                                "builder import addOpenTypeFeaturesFromString as add\nf=TTFont('" +
                            font + "')\nadd(f, 'feature ss01 { featureNames { name \\\"Alternates\\\"; }; sub a by b; "
                                   "} ss01;', tables=['GSUB', 'name'])\nf.save('" + font + "')\""));
    const std::string fea = writeFea(folder, "names.fea",
                                     "languagesystem DFLT dflt;\nfeature kern { pos a b -10; } kern;\n"
                                     "table name { nameid 256 \"Other\"; } name;\n");
    QZYNffOTF f(QString::fromStdString(font), 0);
    std::string log;
    const QString r = importInto(f, 0, fea, 31, &log);
    EXPECT_TRUE(r.isEmpty()) << r.toStdString() << log;
    EXPECT_NE(log.find("[NOTE] the imported names of id 256 are id 257: the font's kept layout tables name their own "
                       "with 256."),
              std::string::npos)
        << log;
    const std::string saved = saveCopy(f, folder, "names-saved.ttf");
    EXPECT_TRUE(otsSanitizes(saved));
    fuzzTableSeed("join_names_font", "rJoinNames", 0, fontTable(font, "name"));
    fuzzTableSeed("join_names_gsub", "rJoinNames", 0, fontTable(font, "GSUB"));
    EXPECT_EQ("256 Alternates Other\n",
              commandOutput(fontToolsPython() + " -c \"from fontTools.ttLib import TTFont\nt=TTFont('" + saved +
                            "')\nss=[r for r in t['GSUB'].table.FeatureList.FeatureRecord if r.FeatureTag=='ss01'][0]\n"
                            "i=ss.Feature.FeatureParams.UINameID\nn=t['name']\nprint(i, n.getDebugName(i), "
                            "n.getDebugName(257))\""));
}

// What makeotfexe writes past a 16-bit offset (a GDEF ligature caret list
// past 64 KB; 1,500 lookups with mark filtering sets, of which it numbers
// some 65535) is read back as the built-in compiler's tables are, before
// the font takes anything: refused with the reason and the font unchanged,
// or taken whole when the tables hold together (then the saved font passes
// ots-sanitize). The built-in compiler writes both files soundly.
TEST(FeatureImport, ExternalCompilerOutputIsReadBack)
{
    isolateSettings();
    PrivateTemp tmp;
    const std::string folder = tempDir();
    ASSERT_EQ(0, runCommand(tool("fea_overflow_fixture.py") + " '" + folder + "'"));
    const std::string font = folder + "/overflow.ttf", bytes = readFile(font);
    const struct {
        const char *file, *table;
    } cases[] = {{"carets.fea", "GDEF"}, {"marksets.fea", "GSUB"}};
    for (const auto &c : cases)
        for (const QString &compiler : {QString::fromLatin1(kFeatureCompilerDefault), QString()}) {
            SCOPED_TRACE(std::string(c.file) + " " + compiler.toStdString());
            uSet.setValue(kFeatureCompilerKey, compiler);
            QZYNffOTF f(QString::fromStdString(font), 0);
            std::string log;
            const QString r = importInto(f, 0, folder + "/" + c.file, 31, &log);
            if (!r.isEmpty()) {
                // Refused by the import's check of the tables taken, or
                // already by the compiler road's own read-back (the
                // compilation fails, its reason in the log).
                const bool byImport = r.toStdString().find(std::string("failed: the compiled '") + c.table +
                                                           "' table is refused: ") != std::string::npos;
                const bool byRoad = r.endsWith("(the compilation failed)") &&
                                    log.find(std::string("[ERROR] the compiled ") + c.table + " table is refused: ") !=
                                        std::string::npos;
                EXPECT_TRUE(byImport || byRoad) << r.toStdString();
                EXPECT_FALSE(f.changed());
                EXPECT_EQ(readFile(font), bytes);
                EXPECT_FALSE(compiler.isEmpty()) << r.toStdString();
                continue;
            }
            const std::string saved = saveCopy(f, QString::fromStdString(folder), "overflow-saved.ttf");
            EXPECT_TRUE(otsSanitizes(saved));
        }
    uSet.setValue(kFeatureCompilerKey, QString());
}

// A variable font (tests/tools/var_layout_fixture.py: varLib from two
// fontBuilder masters) whose GPOS holds device tables of variation indexes
// into the GDEF's item variation store and whose GSUB holds feature
// variations. Its GPOS reads; the feature export succeeds, counting the
// device tables and the feature variations it leaves out, and a save after
// it keeps them. A feature file of substitutions and a GDEF block imported
// with every table taken keeps the store for the kept GPOS: ots-sanitize
// passes, fontTools finds the store behind every variation device, and
// hb-shape --variations at the axis ends shapes the kept positioning as
// before; the replaced GSUB's feature variations are said to be lost. The
// export imported again replaces the GPOS too: the warnings and the
// import's result say what variation data goes (the kern at wght 900 is
// then the default instance's).
TEST(FeatureImport, AVariableFontKeepsItsVariationsOrSaysWhatGoes)
{
    isolateSettings();
    PrivateTemp tmp;
    const QString folder = QString::fromStdString(tempDir());
    const std::string font = folder.toStdString() + "/var.ttf";
    ASSERT_EQ(0, runCommand(tool("var_layout_fixture.py") + " '" + font + "'"));
    const std::string shaped = commandOutput(tool("var_layout_fixture.py") + " shape '" + font + "'");
    ASSERT_EQ("devices 6 store 1 resolved 6\n", commandOutput(tool("var_layout_fixture.py") + " devices '" + font + "'"));
    fuzzTableSeed("gpos_variation_indexes", "rGpos", 7, fontTable(font, "GPOS"));
    fuzzTableSeed("gdef_item_variation_store", "rGdef", 7, fontTable(font, "GDEF"));
    fuzzTableSeed("gsub_feature_variations", "rGsub", 7, fontTable(font, "GSUB"));
    auto shapesBelow = [&](const std::string &saved, int wght) {
        std::string want, got;
        std::istringstream a(shaped), b(commandOutput(tool("var_layout_fixture.py") + " shape '" + saved + "'"));
        for (std::string l; std::getline(a, l);)
            if (l.compare(0, 4, std::to_string(wght) + " ") == 0 && l.find("dollar") == std::string::npos)
                want += l + "\n";
        for (std::string l; std::getline(b, l);)
            if (l.compare(0, 4, std::to_string(wght) + " ") == 0 && l.find("dollar") == std::string::npos)
                got += l + "\n";
        return std::make_pair(want, got);
    };

    // The export, then a save: the GPOS as it was.
    const std::string exported = folder.toStdString() + "/var.fea";
    {
        QZYNffOTF f(QString::fromStdString(font), 0);
        QZYNffXNode h(&f);
        QString r;
        const std::string log =
            captureOut([&] { r = ZEROzez::ExportFeatures(h, 0, QString::fromStdString(exported), 31); });
        // The variation data the file lacks is in the result, as every
        // other omission is.
        EXPECT_EQ(r.toStdString(), "not everything was written: 6 device tables of variation indexes written at their "
                                   "default values; 1 feature variation record of 'GSUB' left out")
            << log;
        EXPECT_NE(log.find("[WARNING] Export features: 6 device tables of variation indexes"), std::string::npos)
            << log;
        EXPECT_NE(log.find("[WARNING] Export features: the feature variations of 'GSUB' (1 records) are left out"),
                  std::string::npos)
            << log;
        EXPECT_EQ(log.find("could not be read"), std::string::npos) << log;
        const std::string text = readFile(exported);
        EXPECT_NE(text.find("# 6 device tables of variation indexes are not in this file"), std::string::npos);
        // The default instance's values.
        EXPECT_NE(text.find("pos \\a \\b <0 0 -50 0 <device NULL>"), std::string::npos) << text;
        const std::string saved = saveCopy(f, folder, "var-exported.ttf");
        EXPECT_EQ(shaped, commandOutput(tool("var_layout_fixture.py") + " shape '" + saved + "'"));
        // The import dialog's lines say what replacing each table loses.
        QZYNffXNode m = QZYNffOTF::OTFMainXNode(h, 0);
        EXPECT_NE(OTFFeatureImportDialog::effectText("GPOS", QByteArray(), m.validate())
                      .toStdString()
                      .find("The font's variation data in it is lost: 6 device tables of variation indexes"),
                  std::string::npos);
        EXPECT_NE(OTFFeatureImportDialog::effectText("GSUB", QByteArray(), m.validate())
                      .toStdString()
                      .find("The font's variation data in it is lost: its feature variations (1 records)."),
                  std::string::npos);
    }

    const std::string gsubOnly = writeFea(folder, "liga.fea",
                                          "languagesystem DFLT dflt;\nfeature liga { sub o o by b; } liga;\n"
                                          "table GDEF { GlyphClassDef [a b o dollar dollar.alt], , [acutecomb], ; } "
                                          "GDEF;\n");
    {
        QZYNffOTF f(QString::fromStdString(font), 0);
        std::string log;
        const QString r = importInto(f, 0, gsubOnly, 31, &log);
        EXPECT_EQ(r.toStdString(), "the tables are imported, but the 'GSUB' table's variation data is lost: its "
                                   "feature variations (1 records: the lookups it substitutes at other instances)")
            << log;
        EXPECT_NE(log.find("[NOTE] the imported 'GDEF' keeps the item variation store of the font's 'GDEF' that its "
                           "'GPOS' index."),
                  std::string::npos)
            << log;
        EXPECT_NE(log.find("[WARNING] Replacing 'GSUB' table: The font's variation data in it is lost: its feature "
                           "variations (1 records)."),
                  std::string::npos)
            << log;
        const std::string saved = saveCopy(f, folder, "var-liga.ttf");
        EXPECT_TRUE(otsSanitizes(saved));
        EXPECT_EQ("devices 6 store 1 resolved 6\n",
                  commandOutput(tool("var_layout_fixture.py") + " devices '" + saved + "'"));
        for (int wght : {100, 900}) {
            const auto s = shapesBelow(saved, wght);
            EXPECT_EQ(s.first, s.second) << wght;
        }
    }
    {
        QZYNffOTF f(QString::fromStdString(font), 0);
        std::string log;
        const QString r = importInto(f, 0, exported, 31, &log);
        // The result names what the font loses: the kern at other instances
        // stays at its default value.
        EXPECT_EQ(r.toStdString(),
                  "the tables are imported, but the 'GPOS' table's variation data is lost: 6 device tables of "
                  "variation indexes (its positions at other instances are now those of the default instance); the "
                  "'GSUB' table's variation data is lost: its feature variations (1 records: the lookups it "
                  "substitutes at other instances)")
            << log;
        EXPECT_NE(log.find("[WARNING] Replacing 'GPOS' table: The font's variation data in it is lost: 6 device "
                           "tables of variation indexes"),
                  std::string::npos)
            << log;
        const std::string saved = saveCopy(f, folder, "var-roundtrip.ttf");
        EXPECT_TRUE(otsSanitizes(saved));
        // The default instance shapes as before; at wght 900 the kerning of
        // "ab" is the default instance's, where the font's differs.
        const auto s = shapesBelow(saved, 100);
        EXPECT_EQ(s.first, s.second);
        // The kerning of a and b: a's advance in "ab" less its own.
        const auto kernOf = [&](const std::string &file, int wght) {
            std::istringstream lines(commandOutput(tool("var_layout_fixture.py") + " shape '" + file + "'"));
            int kerned = 0, alone = 0;
            for (std::string l; std::getline(lines, l);) {
                if (l.compare(0, 4, std::to_string(wght) + " ") != 0 || l.compare(4, 5, "[a=0+") != 0)
                    continue;
                const int advance = std::atoi(l.c_str() + 9);
                if (l.find("|b=1+") != std::string::npos)
                    kerned = advance;
                else if (l.find("|acutecomb=") != std::string::npos)
                    alone = advance;
            }
            return kerned - alone;
        };
        EXPECT_EQ(-50, kernOf(font, 100));
        EXPECT_EQ(-80, kernOf(font, 900));
        EXPECT_EQ(-50, kernOf(saved, 900));
    }
}

namespace {

// The text without its GDEF blocks ("table GDEF { ... } GDEF;").
std::string withoutGdefBlock(std::string text)
{
    for (size_t at; (at = text.find("table GDEF")) != std::string::npos;) {
        const size_t end = text.find("} GDEF;", at);
        if (end == std::string::npos)
            break;
        text.erase(at, end + 7 - at);
    }
    return text;
}

// What the import dialog showed: whether the GDEF box was ticked and its
// line (after the user's clicks), and whether it was seen at all.
struct DialogSeen {
    bool seen = false, gdefTicked = false, gdefCompiled = false;
    QString gdefLine;
};

// Answers the import dialog once it shows (the compilation's progress may
// show and process events before it): answer runs on it, once. The timer
// looks while it lives.
std::unique_ptr<QTimer> whenImportDialogShows(std::function<void(OTFFeatureImportDialog *)> answer)
{
    auto timer = std::make_unique<QTimer>();
    QTimer *t = timer.get();
    QObject::connect(t, &QTimer::timeout, [t, answer] {
        auto *dlg = qobject_cast<OTFFeatureImportDialog *>(QApplication::activeModalWidget());
        if (!dlg || !dlg->isVisible())
            return;
        t->stop();
        answer(dlg);
    });
    timer->start(5);
    return timer;
}

// The import of fea into f through the menu's call (mask -1): the dialog
// answered as a user does it, with QTest's clicks: the GDEF box clicked
// when tickGdef, then OK.
QString importWithDialog(QZYNffOTF &f, const std::string &fea, bool tickGdef, DialogSeen *seen, std::string *log)
{
    const auto timer = whenImportDialogShows([&](OTFFeatureImportDialog *dlg) {
        seen->seen = true;
        seen->gdefTicked = dlg->box(1)->isChecked();
        seen->gdefCompiled = dlg->box(1)->isEnabled();
        if (tickGdef)
            clickCheckBox(dlg->box(1));
        seen->gdefLine = dlg->effect(1)->text();
        QPushButton *ok = dlg->findChild<QDialogButtonBox *>("m_button_box")->button(QDialogButtonBox::Ok);
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    return importInto(f, 0, fea, -1, log);
}

} // namespace

// A GSUB or a GPOS exported alone and imported back into the font with the
// import dialog's defaults, as a user takes them (a fontTools-built font,
// tests/tools/gdef_split_fixture.py, whose GSUB and GPOS rely on the GDEF's
// glyph classes, mark attachment classes and mark glyph sets; its marks
// have advances that only their mark class zeroes): the font shapes as
// before in every language system (hb-shape, each feature on and off and
// the defaults) and keeps its GDEF. So does the file without any GDEF block,
// where the compiled GDEF is what the compiler infers from the rules: the
// dialog does not tick it over the font's own, and its line says what
// taking it would change. Ticked by the user, the inferred GDEF keeps the
// glyph classes the kept table relies on: the shaping stays, every glyph
// keeps its class; the ligature caret it lacks goes, as the line says.
TEST(FeatureImport, ATableExportedAloneKeepsTheFontsGdef)
{
    isolateSettings();
    PrivateTemp tmp;
    const QString folder = QString::fromStdString(tempDir());
    const std::string dir = folder.toStdString();
    const std::string font = madeFont(folder, "gdef_split_fixture.py", "split.ttf");
    const std::string shaped = commandOutput(tool("gdef_split_fixture.py") + " shape '" + font + "'");
    const std::string gdef = commandOutput(tool("gdef_split_fixture.py") + " gdef '" + font + "'");
    ASSERT_NE(gdef.find("acutecomb=3"), std::string::npos) << gdef;
    ASSERT_NE(gdef.find("carets f_i:250"), std::string::npos) << gdef;
    ASSERT_NE(shaped.find("tr default 0054 0069 [T=0+460|i.TRK=1+500]"), std::string::npos) << shaped;
    fuzzTableSeed("class_use_gsub", "rClassUseGsub", 0, fontTable(font, "GSUB"));
    fuzzTableSeed("class_use_gpos", "rClassUseGpos", 0, fontTable(font, "GPOS"));
    fuzzTableSeed("compare_gdef", "rCompareGdef", 0, fontTable(font, "GDEF"));
    for (const auto &table : {std::make_pair("GSUB", 8), std::make_pair("GPOS", 4)}) {
        const std::string exported = dir + "/" + table.first + ".fea";
        {
            QZYNffOTF f(QString::fromStdString(font), 0);
            QZYNffXNode h(&f);
            QString e;
            captureOut([&] { e = ZEROzez::ExportFeatures(h, 0, QString::fromStdString(exported), table.second); });
            ASSERT_TRUE(e.isEmpty()) << table.first << ": " << e.toStdString();
        }
        const std::string text = readFile(exported), bare = withoutGdefBlock(text);
        const std::string bareFile = writeFea(folder, (std::string(table.first) + "-bare.fea").c_str(), bare);
        struct Run {
            std::string file;
            bool block, tick;
        };
        std::vector<Run> runs{{bareFile, false, false}, {bareFile, false, true}};
        if (bare != text)
            runs.push_back({exported, true, false});
        for (const Run &run : runs) {
            SCOPED_TRACE(std::string(table.first) + (run.block ? " with its GDEF block" : " without a GDEF block") +
                         (run.tick ? ", GDEF ticked" : ""));
            QZYNffOTF f(QString::fromStdString(font), 0);
            DialogSeen seen;
            std::string log;
            const QString r = importWithDialog(f, run.file, run.tick, &seen, &log);
            ASSERT_TRUE(seen.seen);
            EXPECT_TRUE(r.isEmpty()) << r.toStdString() << log;
            const std::string line = seen.gdefLine.toStdString();
            if (!run.block) {
                EXPECT_TRUE(seen.gdefCompiled);
                EXPECT_FALSE(seen.gdefTicked);
                EXPECT_EQ(0u, line.find("The font's 'GDEF' table is replaced by the imported one, which the compiler "
                                        "inferred from the rules (the feature file has no GDEF block). With the "
                                        "tables checked, of the font's 'GDEF': the ligature carets of 1 of its 1 "
                                        "ligatures with carets go."))
                    << line;
                // The glyphs the kept table relies on keep their class; no
                // other changes.
                EXPECT_EQ(line.find("glyph class;"), std::string::npos) << line;
                EXPECT_EQ(line.find("mark attachment class"), std::string::npos) << line;
            }
            const std::string saved = saveCopy(f, folder, "split-saved.ttf");
            EXPECT_TRUE(otsSanitizes(saved));
            const std::string after = commandOutput(tool("gdef_split_fixture.py") + " shape '" + saved + "'");
            EXPECT_EQ(shaped, after);
            const std::string gdefAfter = commandOutput(tool("gdef_split_fixture.py") + " gdef '" + saved + "'");
            if (run.tick) {
                // All but the caret, as the line said.
                EXPECT_EQ(gdef.substr(0, gdef.find("carets")), gdefAfter.substr(0, gdefAfter.find("carets")));
                EXPECT_NE(gdefAfter.find("carets \n"), std::string::npos) << gdefAfter;
            } else {
                EXPECT_EQ(gdef, gdefAfter);
            }
        }
    }
}

// An inferred GDEF over the font's own, in the dialog: unticked; its line
// says what taking it changes with the tables checked beside it, and
// follows the boxes. A file of a GSUB and a GPOS without a GDEF block
// imported into a font (tests/tools/gdef_keep_fixture.py) whose GDEF
// classes five bases, a ligature and four marks: taken with both, the
// inferred GDEF leaves the marks and a, b, c without a class and makes the
// ligature's f and i components; with the GPOS box off the font keeps its
// GPOS, which relies on the marks and names a, b and c: only f and i
// change. The user ticks GDEF and takes that: fontTools reads the classes
// the line gave.
TEST(FeatureImportDialog, AnInferredGdefSaysWhatItChanges)
{
    isolateSettings();
    PrivateTemp tmp;
    const QString folder = QString::fromStdString(tempDir());
    const std::string font = madeFont(folder, "gdef_keep_fixture.py", "keep.ttf");
    const std::string fea = writeFea(folder, "liga.fea",
                                     "languagesystem DFLT dflt;\nfeature liga { lookupflag IgnoreMarks; sub f i by fi; "
                                     "} liga;\nfeature kern { pos a c -10; } kern;\n");
    QZYNffOTF f(QString::fromStdString(font), 0);
    bool seen = false;
    std::string lineAll, lineKept;
    const auto timer = whenImportDialogShows([&](OTFFeatureImportDialog *dlg) {
        seen = true;
        EXPECT_FALSE(dlg->box(1)->isChecked());
        EXPECT_TRUE(dlg->box(1)->isEnabled());
        EXPECT_TRUE(dlg->box(2)->isChecked());
        EXPECT_TRUE(dlg->box(3)->isChecked());
        lineAll = dlg->effect(1)->text().toStdString();
        clickCheckBox(dlg->box(2));
        lineKept = dlg->effect(1)->text().toStdString();
        clickCheckBox(dlg->box(1));
        saveShot(*dlg, "featureimportdialog-inferredgdef");
        QTest::mouseClick(dlg->findChild<QDialogButtonBox *>("m_button_box")->button(QDialogButtonBox::Ok),
                          Qt::LeftButton);
    });
    std::string log;
    const QString r = importInto(f, 0, fea, -1, &log);
    ASSERT_TRUE(seen);
    EXPECT_TRUE(r.isEmpty()) << r.toStdString() << log;
    const std::string head = "The font's 'GDEF' table is replaced by the imported one, which the compiler inferred "
                             "from the rules (the feature file has no GDEF block). With the tables checked, of the "
                             "font's 'GDEF': ";
    EXPECT_EQ(lineAll, head + "4 of its 4 marks and 5 of its 5 base glyphs lose or change their glyph class; 3 of "
                              "its 3 glyphs with a mark attachment class lose or change it; its 2 mark glyph sets go.");
    EXPECT_EQ(lineKept, head + "2 of its 5 base glyphs lose or change their glyph class. (As the import joins them, "
                               "the imported 'GDEF' keeps the glyph class of the font's 'GDEF' of 7 glyphs that the "
                               "font's 'GPOS' relies on.)");
    EXPECT_NE(log.find("[NOTE] the imported 'GDEF' keeps the glyph class of the font's 'GDEF' of 7 glyphs that the "
                       "font's 'GPOS' relies on."),
              std::string::npos)
        << log;
    const std::string saved = saveCopy(f, folder, "keep-inferred.ttf");
    EXPECT_TRUE(otsSanitizes(saved));
    EXPECT_EQ("[('a', 1), ('acutecomb', 3), ('b', 1), ('c', 1), ('dotbelowcomb', 3), ('f', 4), ('fi', 2), "
              "('gravecomb', 3), ('i', 4), ('macroncomb', 3)]\n",
              commandOutput(fontToolsPython() + " -c \"from fontTools.ttLib import TTFont\nc=TTFont('" + saved +
                            "')['GDEF'].table.GlyphClassDef.classDefs\nprint(sorted((g, k) for g, k in c.items() if "
                            "k))\""));
}

// The error and fatal lines of a log.
std::string errorsOf(const std::string &log)
{
    std::istringstream in(log);
    std::string out;
    for (std::string l; std::getline(in, l);)
        if (l.find("[ERROR]") != std::string::npos || l.find("[FATAL]") != std::string::npos)
            out += l + "\n";
    return out;
}

// Export and import: the GSUB and GPOS of DejaVuSans and FreeSerif written
// by the feature export and imported into copies without them equal the
// originals (tests/tools/fea_roundtrip.py fonts, lookups named by their
// content, follow-up lookups by their place), but for the differences the
// writer's own tests know.
TEST(FeatureImport, ExportedFeaturesRoundTrip)
{
    isolateSettings();
    PrivateTemp tmp;
    struct Case {
        const char *font;
        std::set<std::string> kinds;
        const char *exported = ""; // the export's result: "" success, or what it left out
    };
    // FreeSerif's GPOS has scripts that register no feature, which a
    // feature file cannot hold: left out, as the result says; the 'aalt'
    // of both differs between language systems, which one 'aalt' cannot
    // hold.
    for (const Case &c :
         {Case{"DejaVuSans.ttf", {"blank-tag"},
               "not everything was written: 1 feature of a language system left out (see the warnings)"},
          Case{"FreeSerif.otf", {"blank-tag"},
               "not everything was written: 1 feature of a language system, 10 scripts and language systems left out "
               "(see the warnings)"}}) {
        const std::string font = fontPath(c.font);
        const QString folder = QString::fromStdString(tempDir());
        const std::string fea = folder.toStdString() + "/exported.fea";
        {
            QZYNffOTF f(QString::fromStdString(font), 0);
            QZYNffXNode h(&f);
            QString e;
            captureOut([&] { e = ZEROzez::ExportFeatures(h, 0, QString::fromStdString(fea), 31); });
            ASSERT_EQ(e.toStdString(), c.exported) << c.font;
        }
        const std::string bare = folder.toStdString() + "/bare-" + c.font;
        ASSERT_EQ(0, runCommand(fontToolsPython() + " -c \"from fontTools.ttLib import TTFont\nf=TTFont('" + font +
                                "')\nfor t in ('GSUB','GPOS'):\n del f[t]\nf.save('" + bare + "')\""));
        QZYNffOTF f(QString::fromStdString(bare), 0);
        std::string log;
        const QString r = importInto(f, 0, fea, 12, &log);
        ASSERT_TRUE(r.isEmpty()) << c.font << ": " << r.toStdString() << errorsOf(log);
        EXPECT_NE(log.find("[NOTE] Adding imported version of 'GSUB' table."), std::string::npos) << c.font;
        EXPECT_NE(log.find("[NOTE] Adding imported version of 'GPOS' table."), std::string::npos) << c.font;
        EXPECT_EQ(log.find("[ERROR]"), std::string::npos) << c.font << errorsOf(log);
        const std::string saved = saveCopy(f, folder, (std::string("imported-") + c.font).c_str());
        const std::string out = commandOutput(tool("fea_roundtrip.py") + " fonts '" + font + "' 0 '" + saved +
                                              "' 0 GSUB,GPOS");
        std::set<std::string> kinds;
        std::istringstream lines(out);
        std::string last;
        for (std::string l; std::getline(lines, l); last = l)
            if (l != "compiled")
                kinds.insert(l.substr(0, l.find(':')));
        EXPECT_EQ("compiled", last) << c.font << out;
        EXPECT_EQ(c.kinds, kinds) << c.font << "\n" << out;
    }
}

// ---------------------------------------------------------------- round trips shaped by HarfBuzz

namespace {

std::string trimmed(std::string s)
{
    while (!s.empty() && (s.back() == '\n' || s.back() == ' '))
        s.pop_back();
    return s;
}

std::string baseName(const std::string &path) { return path.substr(path.find_last_of('/') + 1); }

// The face-only work of a round trip, one run of the peer that reads the
// face once (fea_shape.py face): the face's copy without layout tables at
// bare and its UI names; the strings of the face and their shaping by the
// face itself (as fea_shape.py reference gives them; extra: strings that
// come first) and the face's glyph order (fontToolsGlyphOrder, which the
// oracle row takes), each from the test cache where it holds them, else
// made in the same run and kept there.
struct FaceWork {
    std::string reference; // the strings and shapings, as a file
    std::string uiNames;   // the UI names of the face's ss and cv features
};

FaceWork faceWork(const std::string &font, int face, const std::string &bare, const std::string &extra = std::string())
{
    const std::string script = std::string(VELMO_TEST_TOOLS) + "/fea_shape.py";
    std::vector<std::string> inputs{font, script};
    std::string key = "fea_shape-" + baseName(font) + "-" + std::to_string(face);
    if (!extra.empty()) {
        inputs.push_back(extra);
        key += "-" + baseName(extra);
    }
    const std::string orderKey = fontToolsGlyphOrderKey(font, face);
    const bool haveReference = cachedOutputIsFresh(key, inputs), haveOrder = cachedOutputIsFresh(orderKey, {font});
    const std::string dir = tempDir();
    const std::string made = dir + "/" + key + ".made", order = dir + "/glyphorder.txt";
    const std::string names = bare.substr(0, bare.find_last_of('/')) + "/uinames.txt";
    const std::string cmd = tool("fea_shape.py") + " face '" + font + "' " + std::to_string(face) + " '" + bare +
                            "' '" + (haveReference ? "-" : made) + "' '" + (haveOrder ? "-" : order) + "' 1500" +
                            (extra.empty() ? std::string() : " '" + extra + "'");
    EXPECT_EQ(0, runCommand(cmd + " > '" + names + "'")) << cmd;
    FaceWork w;
    w.uiNames = readFile(names);
    if (!haveOrder) {
        EXPECT_TRUE(keepCachedOutput(orderKey, readFile(order))) << orderKey;
    }
    const std::string out = haveReference ? readFile(cachedOutputPath(key)) : readFile(made);
    if (!haveReference) {
        EXPECT_TRUE(keepCachedOutput(key, out)) << key;
    }
    w.reference = dir + "/" + key + ".ref";
    EXPECT_TRUE(writeFile(w.reference, out));
    return w;
}

// The warnings of a log, one a line.
std::string warningsOf(const std::string &log)
{
    std::istringstream in(log);
    std::string out;
    for (std::string l; std::getline(in, l);)
        if (l.find("[WARNING]") != std::string::npos)
            out += l + "\n";
    return out;
}

// The features of each language system (the lines of fea_shape.py
// systems) that one text has and the other lacks, as (table, script and
// language, tag) items, each one that the export's warnings name (its
// read-back's "GSUB latn TRK: feature aalt missing", or the whole system)
// left out: what is left differs unsaid.
std::vector<std::string> systemsDifferUnsaid(const std::string &a, const std::string &b, const std::string &warnings)
{
    auto items = [](const std::string &text) {
        std::set<std::string> out;
        std::istringstream in(text);
        for (std::string l; std::getline(in, l);) {
            const size_t colon = l.find(": ");
            if (colon == std::string::npos)
                continue;
            std::istringstream tags(l.substr(colon + 2));
            for (std::string t; tags >> t;)
                out.insert(l.substr(0, colon) + ": feature " + t);
        }
        return out;
    };
    const std::set<std::string> x = items(a), y = items(b);
    std::vector<std::string> unsaid;
    for (const std::set<std::string> *one : {&x, &y})
        for (const std::string &i : *one) {
            if ((one == &x ? y : x).count(i))
                continue;
            // "GSUB latn TRK: feature aalt" or the system "GSUB: language system latn TRK".
            const size_t sp = i.find(' '), colon = i.find(": ");
            const std::string system = i.substr(0, sp) + ": language system " + i.substr(sp + 1, colon - sp - 1);
            if (warnings.find(i) == std::string::npos && warnings.find(system) == std::string::npos)
                unsaid.push_back((one == &x ? "- " : "+ ") + i);
        }
    return unsaid;
}

// A face exported as a feature file, the file imported by the program into
// a copy of the face without GSUB, GPOS, GDEF and BASE (and, with feaLib,
// compiled onto that copy by feaLib), each shaped against the face. With
// VELMO_FEA_KEEP naming a folder, the files of each face are kept there.
struct ShapeTrip {
    std::string fea;       // the exported file
    std::string exported;  // the export's result: "" or what it left out ("not everything was written: ...")
    std::string warnings;  // the export's warnings
    std::string importWarnings; // the import's
    std::string imported;  // "same N", "differ K of N ...", or "import failed: ..."
    std::string feaLib;    // the same for feaLib's compilation ("" without)
    std::string importedFont; // the saved font of the import ("" when it failed)
};

ShapeTrip shapeTrip(const std::string &font, int face, bool withFeaLib, const std::string &extra = std::string())
{
    ShapeTrip t;
    const QString folder = QString::fromStdString(tempDir());
    const std::string dir = folder.toStdString();
    const std::string ext = font.substr(font.size() - 4) == ".ttf" ? ".ttf" : ".otf";
    const std::string bare = dir + "/bare" + ext;
    // The face's copy without layout tables and its UI names, with the
    // reference shaping, in one run of the peer.
    const FaceWork work = faceWork(font, face, bare, extra);
    const std::string &reference = work.reference, &uiNames = work.uiNames;
    t.fea = dir + "/exported.fea";
    const std::string feaLibFont = dir + "/fealib" + ext;
    std::string feaLibOut;
    bool feaLibRun = false;
    {
        QZYNffOTF f(QString::fromStdString(font), 0);
        QZYNffXNode h(&f);
        QString e;
        const std::string log =
            captureOut([&] { e = ZEROzez::ExportFeatures(h, unsigned(face), QString::fromStdString(t.fea), 31); });
        t.exported = e.toStdString();
        t.warnings = warningsOf(log);
        // Success, or the file written with what it lacks said (each with
        // its warning); a sound face names no table damaged or unread.
        EXPECT_TRUE(e.isEmpty() || (e.startsWith("not everything was written: ") && !t.warnings.empty()))
            << font << ": " << t.exported;
        EXPECT_FALSE(e.contains("table is damaged") || e.contains("could not be read")) << font << ": " << t.exported;
    }
    {
        QZYNffOTF g(QString::fromStdString(bare), 0);
        std::string log;
        const QString r = importInto(g, 0, t.fea, 31, &log);
        t.importWarnings = warningsOf(log);
        if (!r.isEmpty()) {
            t.imported = "import failed: " + r.toStdString() + "\n" + errorsOf(log);
        } else {
            const std::string saved = saveCopy(g, folder, ("imported" + ext).c_str());
            t.importedFont = saved;
            // Its shaping and the UI names of its ss and cv features, one
            // run of the peer: the comparison, a line "--", the names; with
            // feaLib, its compilation in the same run, after a line "----".
            std::string both;
            if (withFeaLib) {
                const std::string all = commandOutput(tool("fea_shape.py") + " checkfealib '" + reference + "' '" +
                                                      saved + "' '" + bare + "' '" + t.fea + "' '" + feaLibFont + "'");
                const size_t end = all.find("\n----\n");
                both = all.substr(0, end == std::string::npos ? end : end + 1);
                if (end != std::string::npos) {
                    feaLibOut = all.substr(end + 6);
                    feaLibRun = true;
                }
            } else {
                both = commandOutput(tool("fea_shape.py") + " check '" + reference + "' '" + saved + "' 0");
            }
            const size_t cut = both.find("\n--\n");
            if (cut == std::string::npos) {
                t.imported = "shaping failed: " + both;
            } else {
                t.imported = trimmed(both.substr(0, cut));
                // The UI names, then (after "##") the features of each
                // language system.
                auto part = [](const std::string &text, bool systems) {
                    const size_t at = text.find("##\n");
                    return at == std::string::npos ? (systems ? std::string() : text)
                                                   : systems ? text.substr(at + 3) : text.substr(0, at);
                };
                const std::string names = both.substr(cut + 4);
                if (part(names, false) != part(uiNames, false))
                    t.imported += "\nUI names differ:\n" + part(uiNames, false) + "against\n" + part(names, false);
                for (const std::string &d : systemsDifferUnsaid(part(uiNames, true), part(names, true), t.warnings))
                    t.imported += "\nsystems differ: " + d;
            }
        }
    }
    if (const char *keep = getenv("VELMO_FEA_KEEP"))
        runCommand("cp -r '" + dir + "' '" + keep + "/" + baseName(font) + "-" + std::to_string(face) + "'");
    if (withFeaLib) {
        // Compiled and, when it compiles, shaped in the same run: "compiled",
        // then the comparison (with the check of the import's font when that
        // ran).
        const std::string c = feaLibRun ? feaLibOut
                                        : commandOutput(tool("fea_shape.py") + " fealib '" + bare + "' '" + t.fea +
                                                        "' '" + feaLibFont + "' '" + reference + "'");
        const std::string compiled = "compiled\n";
        t.feaLib = trimmed(c.compare(0, compiled.size(), compiled) == 0 ? c.substr(compiled.size()) : c);
    }
    return t;
}

bool same(const std::string &result)
{
    return result.compare(0, 5, "same ") == 0 && result.find("UI names differ") == std::string::npos &&
           result.find("systems differ") == std::string::npos;
}

// The fault cases of tests/tools/fea_cases.py (feaCaseFont).
std::string caseFont(const std::string &name)
{
    return feaCaseFont(name);
}

} // namespace

// One small font per fault the export once had (tests/tools/fea_cases.py):
// the exported file imported by the program and compiled by feaLib shapes
// as the font does; where the export must leave something out, its
// warning says so.
TEST(FeatureRoundTrip, FaultCases)
{
    isolateSettings();
    PrivateTemp tmp;
    struct Case {
        const char *name;
        const char *warning; // a warning the export must write ("" none)
        const char *text = ""; // a text the exported file must hold
        bool differs = false;  // shaping differs, as the warning says
        bool tables = false;   // feaLib's and the import's tables equal the font's (fea_roundtrip.py)
        bool feaLibDiffers = false; // feaLib's shaping alone differs, as the text says
        bool whole = false;    // with differs: the file holds all, in an order the compilers take otherwise
    };
    for (const Case &c :
         {Case{"class0", ""}, Case{"order", ""},
          Case{"classes10", "GSUB lookup 1 subtable 0: 1 rules naming a class without glyphs left out"},
          Case{"twolookups", ""}, Case{"hyphen", ""},
          Case{"extension", "", "lookup GSUB_LOOKUP_00000 useExtension\n{\n"},
          Case{"onecomp", "", "lookup GSUB_LOOKUP_00000_1 \n{\n"},
          Case{"marktwo", "", "lookup GPOS_LOOKUP_00000_1 \n{\n"},
          Case{"markshared", "", "    pos base \\A \n        <anchor 300 700> mark @MARKS_CLASS_0_1_LUT0_SUB1 ;\n", false,
               true},
          Case{"onecompclash", "GSUB lookup 0: 1 rules of one glyph", "", true},
          Case{"markattach", "", " lookupflag MarkAttachmentType @GDEF_MarkAttachClass_1;\n"},
          Case{"markattach", "", " lookupflag UseMarkFilteringSet @GDEF_MarkFilteringSet_0;\n"},
          Case{"ssnames", "", "        name 3 1 1033 \"Fancy A\";\n    };\n"},
          Case{"postnames", "", "    sub \\nonmarkingreturn by \\nonbreakingspace;\n"},
          Case{"contexts", "", "    sub \\A' \\B' \\C' lookup GSUB_LOOKUP_00002 ;\n", false, true},
          Case{"contexts", "", "    sub \\E \\X \\C' lookup GSUB_LOOKUP_00002 \\D ;\n"},
          // Many contextual lookups (contexts200, of extension lookups, is
          // shaped against makeotfexe's compilation in FeatureKit's test).
          Case{"contexts40", "", "lookup GSUB_LOOKUP_00040 \n{\n"},
          Case{"contexts", "", "    pos [\\D \\E ]' [\\A \\B ]' lookup GPOS_LOOKUP_00000 lookup GPOS_LOOKUP_00001 ;\n"},
          Case{"devices", "", "<0 0 -40 0 <device 11 -1,12 -2> <device NULL> <device 11 -3> <device NULL>>", false,
               true},
          Case{"devices", "", "<anchor 50 500 <device 11 1> <device NULL>>"},
          Case{"required", "", "language dflt required"},
          Case{"size", "", "feature size {\n    parameters 100 3 80 139;\n    sizemenuname 1 0 0 \"Small Mac\";\n"
                           "    sizemenuname 3 1 1033 \"Small\";\n} size;\n", false, true},
          Case{"zerorow", "", "    pos [ \\B]\n        [ \\V] <0 0 0 0>;\n", false, true},
          Case{"post3", "", "    sub \\A \\u1044F by \\glyph00004;\n"},
          Case{"ctxorder", "GSUB lookup 2 subtable 0: a rule whose lookups apply in another order than their "
                           "positions left out", "", true},
          Case{"markempty", "", "every mark is skipped\n lookupflag 8;\n"},
          Case{"dfltgpos", "", "#\nlanguagesystem DFLT dflt;\nlanguagesystem latn dflt;\n#", false, true},
          Case{"dfltlang", "", "languagesystem DFLT dflt;\nlanguagesystem DFLT SAN ;\nlanguagesystem latn dflt;\n",
               false, true},
          Case{"class0after", "", " lookupflag 0;\n    pos \\B \\Y <0 0 -30 0>;\n    pos [ \\B \\X]\n", false, true},
          Case{"aaltorder", "",
               "# the alternates of GSUB_LOOKUP_00000, GSUB_LOOKUP_00001, by glyph\n    sub \\A from [\\Z \\B \\C];\n"
               "# The alternates of a glyph stand here in the font's order, which is not glyph id order:\n",
               false, false, true},
          Case{"glyphchars", "", "    pos \\A~x \\V^y <0 0 -40 0>;\n", false, true},
          Case{"shadowlig", "", "# a ligature of 3 glyphs after the ligature of its first 2 left out (it never applies)\n",
               false, true},
          Case{"emptylookup", "GPOS lookup 0 has no subtables", "# lookup GPOS_LOOKUP_00000 has no subtables"},
          Case{"emptypref", "feature pref holds no lookup", "# feature pref holds no lookup: no block"},
          Case{"nolayout", "", "# OpenType Layout feature definitions\n"},
          Case{"badnames", "the name cannot be written in a feature file", "\\glyph00002", false, false, true},
          Case{"aaltchain", "feature aalt: an alternate has an alternate of its own",
               "# The font applies these rules one lookup after the other", true, false, false, true},
          Case{"overlap", "", "    sub \\s06 by \\t06;\n", false, true},
          Case{"post3cmap", "", "glyphs have no name in the font", false, true}}) {
        const std::string font = caseFont(c.name) + ".ttf";
        const ShapeTrip t = shapeTrip(font, 0, true, caseFont(c.name) + ".txt");
        EXPECT_NE(same(t.imported), c.differs) << c.name << ": " << t.imported << "\n" << t.warnings << readFile(t.fea);
        EXPECT_NE(same(t.feaLib), c.differs || c.feaLibDiffers) << c.name << ": " << t.feaLib << "\n"
                                                                  << readFile(t.fea);
        EXPECT_NE(readFile(t.fea).find(c.text), std::string::npos) << c.name << ": " << c.text;
        if (c.tables) {
            EXPECT_EQ("compiled\n", commandOutput(tool("fea_roundtrip.py") + " compare '" + font + "' 0 '" + t.fea +
                                                  "' GSUB,GPOS,GDEF,name"))
                << c.name << "\n" << readFile(t.fea);
            // The import's tables too (its compiler takes no device table).
            EXPECT_EQ("compiled\n", commandOutput(tool("fea_roundtrip.py") + " fonts '" + font + "' 0 '" +
                                                  t.importedFont + "' 0 GSUB,GPOS"))
                << c.name;
        }
        if (*c.warning) {
            EXPECT_NE(t.warnings.find(c.warning), std::string::npos) << c.name << ": " << t.warnings;
        } else {
            EXPECT_EQ(t.warnings, "") << c.name;
        }
        // What a case's file leaves out (its shaping differs) is said in
        // the result too; a whole file is plain success.
        EXPECT_EQ(c.differs && !c.whole, !t.exported.empty()) << c.name << ": " << t.exported;
    }
}

// Every face of the setup fonts with GSUB or GPOS: export, import into a
// copy without layout tables, shape the strings of the face's cmap and
// lookups; equal, or the difference explained by the export's warnings.
// The same export is the face's row of the oracle table: compiled by the
// kit, it equals makeotfexe's compilation as compiled content, and feaLib's
// where it takes the file (but for the features listed with their reasons).
class FeatureRoundTripSweep : public ::testing::TestWithParam<LayoutFace> {};

// The faces that shape otherwise after the round trip, each difference with
// the warning that explains it (the export's, or the import's where the
// compiler cannot take what the export wrote) and its reason.
struct Explained {
    const char *file; // a face of the sweep ("" ends)
    const char *warning;
    const char *reason;
};
const Explained kExplained[] = {
    {"DejaVuSans-ExtraLight.ttf", "GPOS script DFLT registers no feature",
     "a script without features: marks of common text take latn's mkmk"},
    {"DejaVuSansMono-Bold.ttf", "GPOS script DFLT registers no feature",
     "a script without features: a combining mark of common text takes latn's mark feature"},
    {"DejaVuSans.ttf", "feature aalt: its lookups differ between language systems",
     "'aalt' of the Hebrew and Latin systems applies to Arabic text and lacks the ligatures"},
    {"DejaVuSansCondensed.ttf", "feature aalt: its lookups differ between language systems", "as DejaVuSans"},
    {"DejaVuSans-Bold.ttf", "feature aalt: its lookups differ between language systems", "as DejaVuSans"},
    {"DejaVuSansCondensed-Bold.ttf", "feature aalt: its lookups differ between language systems", "as DejaVuSans"},
    {"DejaVuSans-Oblique.ttf", "feature aalt: its lookups differ between language systems",
     "'aalt' lacks the f ligatures (a compiler builds it of single and alternate substitutions)"},
    {"DejaVuSansCondensed-Oblique.ttf", "feature aalt: its lookups differ between language systems",
     "as DejaVuSans-Oblique"},
    {"DejaVuSans-BoldOblique.ttf", "feature aalt: its lookups differ between language systems",
     "as DejaVuSans-Oblique"},
    {"DejaVuSansCondensed-BoldOblique.ttf", "feature aalt: its lookups differ between language systems",
     "as DejaVuSans-Oblique"},
    {"FreeSans.otf", "GPOS script mlm2 registers no feature",
     "a script without features: Malayalam text takes mlym's mark positions"},
    {"FreeSerif.otf", "feature aalt: its lookups differ between language systems", "as DejaVuSans"},
    {"FreeSerif.otf", "GPOS script tml2 registers no feature",
     "a script without features: Tamil text takes taml's mark positions"},
    {"FreeSerif.otf", "GPOS script gur2 registers no feature",
     "a script without features: Gurmukhi text takes guru's mark positions"},
    {"FreeSerifBold.otf", "GPOS script gur2 registers no feature", "as FreeSerif"},
};

// The faces whose export, compiled by feaLib, shapes otherwise than the
// face (or that feaLib refuses) beyond the differences of kExplained, which
// feaLib's compilation has too, each with the export's warning or comment
// that explains it.
const char kAaltGlyphOrder[] = "# The alternates of a glyph stand here in the font's order, which is not glyph id order";
const char kAaltGlyphOrderWhy[] = "'aalt' with the alternates of a glyph out of glyph id order (a single substitution "
                                  "before an alternate set): feaLib's first alternate is the one of the lowest id";
const Explained kFeaLibExplained[] = {
    {"FreeSans.otf", "glyph 5062 \"87\": the name cannot be written in a feature file",
     "feaLib refuses the export against the face's own glyph names: a name of digits is a number in the syntax"},
    {"NotoSansCJK-Regular.ttc", kAaltGlyphOrder, kAaltGlyphOrderWhy},
    {"NotoSansCJK-Bold.ttc", kAaltGlyphOrder, kAaltGlyphOrderWhy},
    {"NotoSerifCJK-Regular.ttc", kAaltGlyphOrder, kAaltGlyphOrderWhy},
    {"NotoSerifCJK-Bold.ttc", kAaltGlyphOrder, kAaltGlyphOrderWhy},
};

namespace {

// Faces whose export feaLib compiles otherwise than makeotfexe, by the
// features that differ, with the reason.
struct FaceFeaLib {
    const char *file;
    const char *features; // tags, blank-separated
    const char *reason;
};
// (DejaVuMathTeXGyre's own 'aalt' has makeotfexe's order.)
const char kAaltOrder[] = "feaLib puts a glyph's 'aalt' alternates in glyph id order, makeotfexe in the order "
                          "the rules give them, and feaLib makes a glyph of one alternate a single substitution "
                          "where makeotfexe keeps an alternate rule's glyph an alternate; makeotfexe's 'aalt' "
                          "is the one followed";
// The faces' required feature (RQD under nko and DFLT).
const char kRequired[] = "feaLib is given the reduced text, which leaves \"required\" to the step after the "
                         "compiler (the compilers take none): there the required feature is an ordinary one";
const char kScriptIgnored[] = "feaLib takes no script statement that names the script of the one language system "
                              "declared (languagesystem latn dflt; then script latn;): the language statements after "
                              "it fall under DFLT";
const FaceFeaLib kFaceFeaLib[] = {
    {"DejaVuMathTeXGyre.ttf", "aalt", kAaltOrder},    {"NotoSansCJK-Regular.ttc", "aalt", kAaltOrder},
    {"NotoSansCJK-Bold.ttc", "aalt", kAaltOrder},     {"NotoSerifCJK-Regular.ttc", "aalt", kAaltOrder},
    {"NotoSerifCJK-Bold.ttc", "aalt", kAaltOrder},    {"DejaVuSans.ttf", "RQD ", kRequired},
    {"DejaVuSans-Bold.ttf", "RQD ", kRequired},       {"DejaVuSansCondensed.ttf", "RQD ", kRequired},
    {"DejaVuSansCondensed-Bold.ttf", "RQD ", kRequired},
    {"DejaVuSans-ExtraLight.ttf", "case salt", kScriptIgnored},
};

// The oracle row of a face's export fea: the kit's compilation equals
// makeotfexe's, and feaLib's but for the listed features. The kit's
// compilation is the one the import made (imported: the saved font, whose
// layout tables are the compiled ones as they are); without one (the import
// failed) the kit compiles fea here, so that the row shows its messages.
void expectOracleRow(const LayoutFace &face, const std::string &fea, const std::string &imported)
{
    const std::string font = fontPath(face.file);
    const std::string name = layoutFaceName(face);
    const Oracle o = oracle(font, face.number, fea, name, kFeaLib, imported);
    EXPECT_EQ("same", o.makeotf) << name;
    std::set<std::string> differs;
    std::string reasons;
    for (const FaceFeaLib &f : kFaceFeaLib)
        if (face.file == std::string(f.file)) {
            std::istringstream tags(f.features);
            for (std::string t; tags >> t;) {
                t.resize(4, ' '); // a tag of fewer letters ends in blanks ("RQD ")
                differs.insert(t);
            }
            reasons += std::string(f.reason) + "\n";
        }
    if (!o.feaLib.empty())
        EXPECT_EQ(differs, differingFeatures(o.feaLib)) << name << "\nlisted: " << reasons << o.feaLib;
    else
        std::cout << name << ": feaLib refuses the export\n";
}

} // namespace

// The faces whose export feaLib compiles onto the bare face and HarfBuzz
// shapes in every run; with VELMO_FEA_SWEEP=all in the environment, every
// face (feaLib takes about 27 s a CJK face: tests/tools/fea_sweep.sh).
bool feaLibShaped(const LayoutFace &face)
{
    const char *all = getenv("VELMO_FEA_SWEEP");
    if (all && std::string(all) == "all")
        return true;
    for (const char *f : {"DejaVuSans-BoldOblique.ttf", "DejaVuSansMono-Bold.ttf"})
        if (face.file == std::string(f))
            return true;
    return false;
}

// feaLib's compilation of a face's export shapes as the face, or each
// difference is listed with the warning or comment of the export that
// explains it.
void expectFeaLibShaping(const LayoutFace &face, const ShapeTrip &t)
{
    const std::string name = layoutFaceName(face);
    if (getenv("VELMO_FEA_SWEEP"))
        std::cout << "feaLib " << name << ": " << t.feaLib.substr(0, t.feaLib.find('\n')) << "\n";
    std::vector<const Explained *> mine, refusals;
    for (const Explained &e : kFeaLibExplained)
        if (face.file == std::string(e.file))
            refusals.push_back(&e);
    if (t.feaLib.find("compile-error") != std::string::npos) {
        // Refused: a warning of the export names the cause.
        EXPECT_FALSE(refusals.empty()) << name << ": " << t.feaLib;
        for (const Explained *e : refusals)
            EXPECT_NE(t.warnings.find(e->warning), std::string::npos) << name << ": " << t.feaLib;
        return;
    }
    mine = refusals;
    for (const Explained &e : kExplained)
        if (face.file == std::string(e.file))
            mine.push_back(&e);
    if (mine.empty()) {
        EXPECT_TRUE(same(t.feaLib)) << name << ": " << t.feaLib << "\nwarnings:\n" << t.warnings;
        return;
    }
    EXPECT_FALSE(same(t.feaLib)) << name << " shapes under feaLib as the face now: its entries go";
    const std::string text = readFile(t.fea);
    for (const Explained *e : mine)
        EXPECT_TRUE(t.warnings.find(e->warning) != std::string::npos || text.find(e->warning) != std::string::npos)
            << name << ": no warning or comment \"" << e->warning << "\" for " << e->reason << "\n"
            << t.feaLib << "\nwarnings:\n" << t.warnings;
}

TEST_P(FeatureRoundTripSweep, ShapesAsTheFace)
{
    isolateSettings();
    PrivateTemp tmp;
    const std::string font = fontPath(GetParam().file);
    const bool withFeaLib = feaLibShaped(GetParam());
    const ShapeTrip t = shapeTrip(font, GetParam().number, withFeaLib);
    expectOracleRow(GetParam(), t.fea, t.importedFont);
    if (withFeaLib)
        expectFeaLibShaping(GetParam(), t);
    ASSERT_EQ(t.imported.find("import failed"), std::string::npos) << t.imported;
    std::vector<const Explained *> mine;
    for (const Explained &e : kExplained)
        if (GetParam().file == std::string(e.file))
            mine.push_back(&e);
    if (mine.empty()) {
        EXPECT_TRUE(same(t.imported)) << t.imported << "\nwarnings:\n" << t.warnings;
        return;
    }
    // Listed: it differs (else the entry is stale), and every listed
    // warning was written.
    EXPECT_FALSE(same(t.imported)) << GetParam().file << " shapes as the face now: its entries go";
    for (const Explained *e : mine)
        EXPECT_TRUE(t.warnings.find(e->warning) != std::string::npos ||
                    t.importWarnings.find(e->warning) != std::string::npos)
            << GetParam().file << ": no warning \"" << e->warning << "\" for " << e->reason << "\n"
            << t.imported << "\nwarnings:\n" << t.warnings << t.importWarnings;
}

INSTANTIATE_TEST_SUITE_P(Faces, FeatureRoundTripSweep, ::testing::ValuesIn(layoutFaces()),
                         [](const ::testing::TestParamInfo<LayoutFace> &i) { return layoutFaceName(i.param); });

// The feature file syntax beyond the base grammar, through the whole road:
// the import compiles (the statements the compiler does not take left out
// with their warnings, the tables the import does not take with their
// notes), a range written [a-c] and two lookups at one position shape as
// written; a text of 1,500 errors shows its first error and the count.
TEST(FeatureImport, StatementsBeyondTheBaseCompile)
{
    isolateSettings();
    PrivateTemp tmp;
    const QString copy = copyFont("DejaVuSans.ttf", "beyond.ttf");
    const QString folder = QFileInfo(copy).absolutePath();
    const std::string fea = writeFea(
        folder, "beyond.fea",
        "languagesystem DFLT dflt;\nlanguagesystem latn dflt;\nlanguagesystem latn DEU;\n"
        "valueRecordDef <0 0 -30 0> KA;\nanchorDef 300 600 TOP;\n"
        "anon sbit {\n  anything ; } here\n} sbit;\n"
        "table head { FontRevision 1.5; } head;\n"
        "table OS/2 { FSType 0; LowerOpSize 80; UpperOpSize 120; } OS/2;\n"
        "table STAT { ElidedFallbackNameID 2; DesignAxis wght 0 { name \"Weight\"; }; "
        "AxisValue { location wght 400; name \"Regular\"; }; } STAT;\n"
        "@AC = [a-c];\n"
        "lookup L1 { sub a by b; } L1;\nlookup L2 { sub b by c; } L2;\n"
        "feature calt { sub x a' lookup L1 lookup L2; } calt;\n"
        "feature kern {\n pos @AC V <KA>;\n"
        " pos T o <0 0 -40 0 <device 11 -1> <device NULL> <device NULL> <device NULL>>;\n pos T e <NULL>;\n"
        " script latn; language DEU required;\n} kern;\n"
        "markClass [acutecomb] <anchor TOP> @MK;\n"
        "feature mark { lookupflag UseMarkFilteringSet [acutecomb gravecomb]; pos base [a e] <anchor 250 500> mark "
        "@MK; } mark;\n"
        "feature ss01 { featureNames { name \"Alt\"; }; sub a by b; } ss01;\n"
        "feature cv01 { cvParameters { FeatUILabelNameID { name \"Variant\"; }; Character 0x61; }; sub a by b; } cv01;\n");
    QZYNffOTF f(copy, 0);
    std::string log;
    QString r = importInto(f, 0, fea, 14, &log);
    ASSERT_TRUE(r.isEmpty()) << r.toStdString() << log;
    EXPECT_EQ(log.find("[ERROR]"), std::string::npos) << log;
    for (const std::string &m :
         {"[NOTE] Table 'head' not imported [" + fea + " 9]", "[NOTE] Table 'OS/2' not imported [" + fea + " 10]",
          "[NOTE] Table 'STAT' not imported [" + fea + " 11]",
          "[WARNING] 4 device tables left out: the feature compiler takes none (the first [" + fea + " 18])"})
        EXPECT_NE(log.find(m), std::string::npos) << m << "\n" << log;
    EXPECT_EQ(log.find("required"), std::string::npos) << log;
    const std::string saved = saveCopy(f, folder, "beyond-imported.ttf");
    EXPECT_TRUE(otsSanitizes(saved));
    // kern is the required feature of latn DEU, out of its feature list (mark stays).
    EXPECT_EQ("kern ['mark']\n", commandOutput(fontToolsPython() + " -c \"from fontTools.ttLib import TTFont\n"
                                         "t=TTFont('" + saved + "')['GPOS'].table\n"
                                         "s=[r for r in t.ScriptList.ScriptRecord if r.ScriptTag=='latn'][0].Script\n"
                                         "l=[r.LangSys for r in s.LangSysRecord if r.LangSysTag=='DEU '][0]\n"
                                         "f=t.FeatureList.FeatureRecord\n"
                                         "print(f[l.ReqFeatureIndex].FeatureTag, [f[i].FeatureTag for i in "
                                         "l.FeatureIndex])\""));
    auto shape = [&](const char *features, const char *text) {
        return commandOutput("hb-shape --no-glyph-names --features=" + std::string(features) +
                             " --no-clusters --no-positions '" + saved + "' '" + text + "'");
    };
    // The glyph ids of x and c, one line each, in one run.
    const std::string ids = commandOutput(fontToolsPython() + " -c \"from fontTools.ttLib import TTFont; t=TTFont('" +
                                          saved + "'); print(t.getGlyphID('x')); print(t.getGlyphID('c'))\"");
    const size_t nl = ids.find('\n');
    ASSERT_NE(nl, std::string::npos) << ids;
    const std::string x = ids.substr(0, nl), c = ids.substr(nl + 1, ids.size() - nl - 2);
    EXPECT_EQ("[" + x + "|" + c + "]\n", shape("-kern,calt", "xa"));
    // The range's third glyph is kerned against V by the named value record.
    const std::string kerned =
        commandOutput("hb-shape --features=-calt,kern --no-glyph-names --no-clusters '" + saved + "' 'cV'");
    const std::string plain =
        commandOutput("hb-shape --features=-calt,-kern --no-glyph-names --no-clusters '" + saved + "' 'cV'");
    EXPECT_NE(kerned, plain) << kerned;

    // 1,500 errors: the first with its place, the number of the others.
    std::string many = "feature liga {\n";
    for (int k = 0; k < 1500; ++k)
        many += " sub a by ;\n";
    const std::string bad = writeFea(folder, "many.fea", many + "} liga;\n");
    r = importInto(f, 0, bad, 12, &log);
    EXPECT_FALSE(r.isEmpty());
    EXPECT_NE(log.find("[ERROR] " + bad + ":2:11: syntax error at \";\" missing { GCLASS CID GNAME \"[\" } (and "
                       "999 more errors, after which the parser stopped)"),
              std::string::npos)
        << log.substr(0, 2000);
    EXPECT_EQ(log.find("limits"), std::string::npos);
}

// The dialog: boxes of the compiled tables only, OK while one is checked,
// Cancel logs its note and leaves nothing.
TEST(FeatureImportDialog, BoxesOkAndCancel)
{
    std::vector<QZYNClipboard> tables(2);
    const char gsub[] = "gsub", name[] = "name";
    tables[0].putdata(gsub, 4, "/OTF/GSUB");
    tables[1].putdata(name, 4, "/OTF/name");
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto *dlg = qobject_cast<OTFFeatureImportDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dlg, nullptr);
        seen = true;
        EXPECT_EQ("Feature Import Dialog", dlg->windowTitle().toStdString());
        const bool expect[5] = {false, false, false, true, true};
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(expect[i], dlg->box(i)->isChecked()) << i;
            EXPECT_EQ(expect[i], dlg->box(i)->isEnabled()) << i;
        }
        QPushButton *ok = dlg->findChild<QDialogButtonBox *>("m_button_box")->button(QDialogButtonBox::Ok);
        clickCheckBox(dlg->box(4));
        EXPECT_TRUE(ok->isEnabled());
        clickCheckBox(dlg->box(3));
        EXPECT_FALSE(ok->isEnabled());
        clickCheckBox(dlg->box(3));
        saveShot(*dlg, "featureimportdialog");
        ok->click();
    });
    EXPECT_TRUE(OTFFeatureImportDialog::confirmLayoutTables(tables));
    EXPECT_TRUE(seen);
    ASSERT_EQ(1u, tables.size());
    EXPECT_STREQ("/OTF/GSUB", tables[0].dataname());

    QTimer::singleShot(0, [&] {
        auto *dlg = qobject_cast<OTFFeatureImportDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dlg, nullptr);
        dlg->reject();
    });
    std::string log = captureOut([&] { EXPECT_FALSE(OTFFeatureImportDialog::confirmLayoutTables(tables)); });
    EXPECT_TRUE(tables.empty());
    EXPECT_NE(log.find("[NOTE] Import feature file canceled by user."), std::string::npos) << log;
}

// What each compiled table does to the font, in the dialog's words: a
// layout table replacing the font's whole one says its lookups and features
// before (as the font holds them, fontTools' counts) and after; a table the
// font lacks is added; 'name' records are merged.
TEST(FeatureImportDialog, EachTableSaysWhatItDoesToTheFont)
{
    const std::string path = fontPath("DejaVuSans.ttf");
    QZYNffOTF f(QString::fromStdString(path), 0);
    QZYNffXNode h(&f);
    QZYNffNode *main = QZYNffOTF::OTFMainXNode(h, 0).validate();
    ASSERT_NE(main, nullptr);
    // The lookups, and the feature tags of every language system together
    // (fontTools' reading of the font).
    const auto count = [&](const char *table, const char *list) {
        const std::string t = std::string("f['") + table + "'].table";
        if (std::string(list) == "LookupList")
            return fontToolsEval(path, t + ".LookupList.LookupCount");
        return fontToolsEval(path, "sum(len(set([" + t + ".FeatureList.FeatureRecord[i].FeatureTag for i in "
                                   "ls.FeatureIndex] + ([" + t + ".FeatureList.FeatureRecord[ls.ReqFeatureIndex]."
                                   "FeatureTag] if ls.ReqFeatureIndex != 65535 else []))) for sr in " + t +
                                   ".ScriptList.ScriptRecord for ls in ([sr.Script.DefaultLangSys] if "
                                   "sr.Script.DefaultLangSys else []) + [r.LangSys for r in sr.Script.LangSysRecord])");
    };
    // A compiled GSUB of 2 feature records, 3 lookups and no script: the
    // lookup count at the header's list offset, no language system.
    QByteArray gsub(16, '\0');
    gsub[1] = 1;           // version 1.0
    gsub[7] = 10;          // FeatureList at 10
    gsub[9] = 12;          // LookupList at 12
    gsub[11] = 2;          // 2 features
    gsub[13] = 3;          // 3 lookups
    const std::string gsubFont = "lookups: " + count("GSUB", "LookupList") + ", features of the language systems: " +
                                 count("GSUB", "FeatureList");
    EXPECT_EQ(OTFFeatureImportDialog::effectText("GSUB", gsub, main).toStdString(),
              "The font's whole 'GSUB' table (" + gsubFont +
                  ") is replaced by the imported one (lookups: 3, features of the language systems: 0): features and "
                  "lookups that the feature file does not hold are lost.");
    // Like with like: the font's own table as the compiled one gives the
    // same counts on both sides, whatever its feature records.
    auto *gposNode = qobject_cast<QZYNffOTFTabNode *>(main->findNode("GPOS", 3));
    ASSERT_NE(gposNode, nullptr);
    const std::string gposFont = "lookups: " + count("GPOS", "LookupList") + ", features of the language systems: " +
                                 count("GPOS", "FeatureList");
    EXPECT_EQ(OTFFeatureImportDialog::effectText("GPOS", gposNode->tableBytes(), main).toStdString(),
              "The font's whole 'GPOS' table (" + gposFont + ") is replaced by the imported one (" + gposFont +
                  "): features and lookups that the feature file does not hold are lost.");
    // Offsets past the bytes: no counts read.
    QByteArray cut = gsub.left(11);
    EXPECT_NE(OTFFeatureImportDialog::effectText("GPOS", cut, main).indexOf("by the imported one (unreadable)"), -1);
    EXPECT_EQ(OTFFeatureImportDialog::effectText("GDEF", QByteArray(), main),
              "The font's whole 'GDEF' table is replaced by the imported one.");
    EXPECT_EQ(OTFFeatureImportDialog::effectText("BASE", QByteArray(), main),
              "The font has no 'BASE' table: the imported one is added.");
    EXPECT_EQ(OTFFeatureImportDialog::effectText("GSUB", gsub, nullptr),
              "The font has no 'GSUB' table: the imported one (lookups: 3, features of the language systems: 0) is "
              "added.");
    QByteArray name(6, '\0');
    name[3] = 4;
    EXPECT_EQ(OTFFeatureImportDialog::effectText("name", name, main),
              "The imported records (4) are merged into the font's 'name' table: the font's records of the same "
              "name IDs are replaced, the others kept.");

    // In the dialog: a line under each compiled table, none under the others.
    std::vector<QZYNClipboard> tables(2);
    tables[0].putdata(gsub.constData(), unsigned(gsub.size()), "/OTF/GSUB");
    tables[1].putdata(name.constData(), unsigned(name.size()), "/OTF/name");
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto *dlg = qobject_cast<OTFFeatureImportDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dlg, nullptr);
        seen = true;
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(dlg->effect(i)->isVisible(), i == 3 || i == 4) << i;
        EXPECT_EQ(dlg->effect(3)->text(), OTFFeatureImportDialog::effectText("GSUB", gsub, main));
        EXPECT_EQ(dlg->box(3)->text(), "Add imported version of 'GSUB' table.");
        saveShot(*dlg, "featureimportdialog-effects");
        dlg->reject();
    });
    captureOut([&] { EXPECT_FALSE(OTFFeatureImportDialog::confirmLayoutTables(tables, main)); });
    EXPECT_TRUE(seen);
}

} // namespace test_featureimport
} // namespace
