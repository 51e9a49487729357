#include "stateguard.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QMap>
#include <QSettings>
#include <QStringList>
#include <QVariant>
#include <clocale>
#include <gtest/gtest.h>
#include <string>
#include <vector>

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
QStringList snapshot()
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
    lines << QString("C locale %1").arg(std::setlocale(LC_ALL, nullptr));
    lines << QString("working folder %1").arg(QDir::currentPath());
    return lines;
}

// The lines of before and after that differ, one "was"/"now" pair each.
std::string changes(const QStringList &before, const QStringList &after)
{
    std::string text;
    for (const QString &line : before)
        if (!after.contains(line))
            text += "  was: " + line.toStdString() + "\n";
    for (const QString &line : after)
        if (!before.contains(line))
            text += "  now: " + line.toStdString() + "\n";
    return text;
}

class StateGuard : public ::testing::EmptyTestEventListener
{
public:
    void OnTestSuiteStart(const ::testing::TestSuite &) override
    {
        m_reported = false;
        m_suite = snapshot();
    }
    void OnTestStart(const ::testing::TestInfo &) override
    {
        m_test = snapshot();
        inTest = true;
    }
    void OnTestEnd(const ::testing::TestInfo &) override
    {
        inTest = false;
        runRestorers(testRestorers);
        const std::string text = changes(m_test, snapshot());
        if (!text.empty()) {
            ADD_FAILURE() << "The test left process-wide state changed (restore it before the test ends):\n" << text;
            // Said once, by the test, not again by its suite.
            m_reported = true;
        }
    }
    void OnTestSuiteEnd(const ::testing::TestSuite &suite) override
    {
        runRestorers(suiteRestorers);
        const std::string text = changes(m_suite, snapshot());
        if (!text.empty() && !m_reported)
            ADD_FAILURE() << "The test suite " << suite.name()
                          << " left process-wide state changed (its SetUpTestSuite or TearDownTestSuite):\n"
                          << text;
    }

private:
    QStringList m_suite, m_test;
    bool m_reported = false;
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
