// The start over a settings file that its check finds sound but whose
// number settings hold what their fields do not take (the font display's
// zoom beyond its range, text as its column count): the values read at
// start, by the windows made and the font opened from the command line,
// keep their defaults, and the message window opens for their warnings as
// it does for the file check's, the number beyond the range worded as the
// number it is.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "qttesthelpers.h"
#include "qzynmessenger.h"
#include "qzynsettings.h"
#include "testfonts.h"
#include "velmoapplication.h"
#include "velmomainwindow.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_settingsstart {

using namespace velmotest;

VelmoApplication *app()
{
    return static_cast<VelmoApplication *>(QCoreApplication::instance());
}

QApplication *createTestApplication(int &argc, char **argv)
{
    isolateSettings();
    uSet.flushSettings();
    const QString path = QZYNSettings::userFilePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    writeFile(path.toStdString(), "[display]\nfont\\zoom=99999999999\nfont\\split=abc\n");
    static int count;
    char **args = commandLine(argc, argv, {fontPath("DejaVuSans.ttf")}, count);
    return new VelmoApplication(count, args);
}

TEST(SettingsStart, NumberSettingsWarningsOpenTheMessageWindow)
{
    ASSERT_NE(app()->mainWindow, nullptr);
    ASSERT_EQ(app()->fileNodes().size(), 1);
    ASSERT_NE(app()->logWindow(), nullptr);
    EXPECT_TRUE(app()->logWindow()->isVisible());
    const QString path = QZYNSettings::userFilePath();
    const QStringList expected{
        QString("[WARNING] The setting \"/display/font/zoom\" in \"%1\" holds 99999999999, not a whole number from "
                "-20 to 80: it keeps 5.")
            .arg(path),
        QString("[WARNING] The setting \"/display/font/split\" in \"%1\" holds the text \"abc\", not a whole number "
                "from 1 to 42: it keeps 8.")
            .arg(path)};
    EXPECT_EQ(uSet.warnings(), expected);
    const QString text = app()->logWindow()->text();
    for (const QString &w : expected)
        EXPECT_TRUE(text.contains(w)) << text.toStdString();
}

} // namespace test_settingsstart
} // namespace

// The program's application object (see tests/qtmain).
QApplication *velmoCreateTestApplication(int &argc, char **argv)
{
    return test_settingsstart::createTestApplication(argc, argv);
}
