// Entry point of the Qt test programs: one QApplication for the whole run.
// A test program may define velmoCreateTestApplication to build its own
// application object (a subclass of QApplication) instead.
//
// SIGNAL/SLOT string connections are checked only when they are made: a
// misspelt signal or slot, or arguments that do not match, give a
// "QObject::connect: ..." warning and no connection. Such a warning fails the
// running test (or, outside a test, the program), as does a failed check of
// QAbstractItemModelTester in its warning mode ("FAIL! ..." in the category
// qt.modeltest); the message is printed as usual too.
//
// Window sizes follow the application's font and style: the tests' application
// has a fixed one of each (DejaVu Sans, which the set-up installs, at 9 points,
// and Fusion), so that a form's size does not depend on the fonts the machine
// has installed or on its desktop's style. Under the leak checker the
// platform's screens are kept reachable (keptscreens.h). A test that leaves
// process-wide state changed fails (stateguard.h). Each test that ends is
// recorded for tests/tools/test_run.cpp (testreport.h), which fails a ctest
// test whose process ended before all of its tests reported.
#include <QApplication>
#include <QFont>
#include <QStyleFactory>
#include <gtest/gtest.h>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "keptscreens.h"
#include "stateguard.h"
#include "testreport.h"

__attribute__((weak)) QApplication *velmoCreateTestApplication(int &argc, char **argv)
{
    return new QApplication(argc, argv);
}

namespace {

QtMessageHandler previousHandler = nullptr;

bool failsTest(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (text.startsWith(QLatin1String("QObject::connect:")) || text.startsWith(QLatin1String("QObject::disconnect:")))
        return true;
    return type == QtWarningMsg && context.category && std::strcmp(context.category, "qt.modeltest") == 0
        && text.startsWith(QLatin1String("FAIL!"));
}

void checkingHandler(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (failsTest(type, context, text)) {
        if (context.file)
            ADD_FAILURE() << text.toStdString() << " (" << context.file << ":" << context.line << ")";
        else
            ADD_FAILURE() << text.toStdString();
    }
    if (previousHandler)
        previousHandler(type, context, text);
}

// A test program started by hand in a shell without a display (over ssh, in
// a container, `env -i`) would abort in QApplication's constructor: where
// neither a platform nor a display is named, the tests take the offscreen
// platform that ctest gives them. A platform or display the shell names is
// kept, so the tests can still be watched on a real screen.
void defaultToOffscreen()
{
    auto unset = [](const char *name) {
        const char *value = std::getenv(name);
        return !value || !*value;
    };
    if (unset("QT_QPA_PLATFORM") && unset("DISPLAY") && unset("WAYLAND_DISPLAY"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
}

} // namespace

int main(int argc, char **argv)
{
    defaultToOffscreen();
    ::testing::InitGoogleTest(&argc, argv);
    previousHandler = qInstallMessageHandler(checkingHandler);
    std::unique_ptr<QApplication> app(velmoCreateTestApplication(argc, argv));
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    QFont font("DejaVu Sans");
    font.setPointSize(9);
    QApplication::setFont(font);
    // The reporter before the guard: a test's end reaches the guard first,
    // so that the guard's failure is in the result reported.
    velmotest::installTestReport();
    velmotest::installStateGuard();
    velmotest::keepScreens();
    return RUN_ALL_TESTS();
}
