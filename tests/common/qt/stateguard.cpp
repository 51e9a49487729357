#include "stateguard.h"

#include <QByteArray>
#include <QFile>
#include <QLocale>
#include <QMap>
#include <QSettings>
#include <QStringList>
#include <QVariant>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "processguard.h"
#include "qttesthelpers.h"

#include "qzynapplication.h"
#include "qzynclipboard.h"
#include "qzynsettings.h"

namespace velmotest {

namespace {

// The restorers of the running test, and of the running suite (registered
// outside a test).
std::vector<std::function<void()>> testRestorers, suiteRestorers;
bool inTest = false;
// What logToStdout, setLogLevel and keepClipRing saved in the running test
// or suite (once each).
bool logSaved[2] = {false, false};
bool ringSaved[2] = {false, false};

void runRestorers(std::vector<std::function<void()>> &list)
{
    // The last registered first, as destructors run.
    while (!list.empty()) {
        std::function<void()> f = std::move(list.back());
        list.pop_back();
        f();
    }
}

// The flag of the running test or suite among flags, now set; null when it
// was set already (saved once) or there is no application.
bool *firstSave(bool (&flags)[2])
{
    bool &saved = flags[inTest ? 1 : 0];
    if (saved || !QZYNApplication::instance())
        return nullptr;
    saved = true;
    return &saved;
}

void saveLog()
{
    bool *saved = firstSave(logSaved);
    if (!saved)
        return;
    QZYNApplication *app = QZYNApplication::instance();
    FILE *stream = app->logStream();
    const int level = app->logLevel();
    atTestEnd([stream, level, saved] {
        *saved = false;
        QZYNApplication *app = QZYNApplication::instance();
        if (!app)
            return;
        if (app->logStream() != stream) {
            // The closing line of the log goes nowhere a test reads.
            std::fflush(stdout);
            StdCapture capture(stdout);
            app->closeLog(app->logStream());
            if (stream)
                app->openLog(stream);
        }
        app->setLogLevel(level);
    });
}

// What a test may change for the whole process, as text: two snapshots are
// compared line by line, and the lines that differ name what changed.
std::vector<std::string> snapshot()
{
    QStringList lines;
    if (QZYNApplication *app = QZYNApplication::instance()) {
        lines << QString("log level %1").arg(app->logLevel());
        lines << QString("log stream %1")
                     .arg(app->logStream() == stdout   ? "stdout"
                          : app->logStream() == stderr ? "stderr"
                          : app->logStream()           ? "a file stream"
                                                       : "none");
        lines << QString("log file %1").arg(app->logFile() ? app->logFile()->fileName() : "none");
        lines << QString("log status bar %1").arg(app->logStatusBar() ? "open" : "none");
        lines << QString("log text edit %1").arg(app->logTextEdit() ? "open" : "none");
        lines << QString("log messenger %1").arg(app->messengerOutput() ? "open" : "none");
        const QZYNClipRing &ring = app->clipRing();
        lines << QString("clipboard ring size %1 current %2 last %3 max %4")
                     .arg(ring.size())
                     .arg(ring.icurrent)
                     .arg(ring.ilast)
                     .arg(ring.imax);
        for (unsigned i = 0; i < ring.size(); ++i) {
            const QZYNClipboard &clip = ring.at(i);
            for (int b = 0; b < clip.count(); ++b) {
                const char *data = nullptr;
                unsigned length = 0;
                clip.getdata(&data, &length, unsigned(b));
                const char *name = clip.dataname(unsigned(b));
                lines << QString("clipboard %1 block %2 \"%3\" %4 bytes, hash %5")
                             .arg(i)
                             .arg(b)
                             .arg(name ? name : "")
                             .arg(length)
                             .arg(qHash(QByteArray::fromRawData(data ? data : "", int(length))));
            }
        }
    }
    // The settings, through the store's own object written out first.
    uSet.flushSettings();
    QSettings settings;
    for (const QString &key : settings.allKeys())
        lines << QString("setting %1 = %2").arg(key, settings.value(key).toString());
    lines << QString("locale %1").arg(QLocale().name());
    // The library programs' lines: the C and C++ locales, the working folder,
    // the libraries' message sinks.
    std::vector<std::string> all;
    for (const QString &line : lines)
        all.push_back(line.toStdString());
    for (const std::string &line : processState())
        all.push_back(line);
    return all;
}

class StateGuard : public StateGuardListener
{
protected:
    std::vector<std::string> state() override { return snapshot(); }
    void testStarts() override
    {
        StateGuardListener::testStarts();
        inTest = true;
    }
    void testEnds() override
    {
        inTest = false;
        runRestorers(testRestorers);
    }
    void suiteEnds() override { runRestorers(suiteRestorers); }
};

} // namespace

void installStateGuard()
{
    // Each test program starts with settings of its own, empty: never the
    // settings file of the user's folder, which the test programs that CTest
    // runs side by side would share.
    isolateSettings();
    ::testing::UnitTest::GetInstance()->listeners().Append(new StateGuard);
}

void atTestEnd(std::function<void()> f)
{
    (inTest ? testRestorers : suiteRestorers).push_back(std::move(f));
}

void logToStdout(int level)
{
    saveLog();
    if (QZYNApplication *app = QZYNApplication::instance()) {
        app->openLog(stdout);
        if (level >= 0)
            app->setLogLevel(level);
    }
}

void setLogLevel(int level)
{
    saveLog();
    if (QZYNApplication *app = QZYNApplication::instance())
        app->setLogLevel(level);
}

void keepClipRing()
{
    bool *saved = firstSave(ringSaved);
    if (!saved)
        return;
    const QZYNClipRing &ring = QZYNApplication::instance()->clipRing();
    atTestEnd([items = ring.items, c = ring.icurrent, l = ring.ilast, m = ring.imax, saved] {
        *saved = false;
        if (QZYNApplication *app = QZYNApplication::instance()) {
            QZYNClipRing &ring = app->clipRing();
            ring.items = items;
            ring.icurrent = c;
            ring.ilast = l;
            ring.imax = m;
        }
    });
}

} // namespace velmotest
