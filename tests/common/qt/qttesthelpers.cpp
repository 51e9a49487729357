/*
 * Sets up the process for Qt tests and captures what they print. StdCapture points the stream's
 * file descriptor at a file until stop() puts the saved one back, and captureOut wraps that around
 * a function. Settings, descriptors and the trace switch belong to the whole process, so what is
 * changed here is given back afterwards.
 */
#include "qttesthelpers.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QPixmap>
#include <QSettings>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QWidget>
#include <cstdio>
#include <iostream>
#include <string>
#include <unistd.h>

#include "qzynsettings.h"
#include "stateguard.h"
#include "qzyn.h"

namespace velmotest {

void isolateSettings()
{
    // Static, so later calls empty the store but stay in the same folder.
    static std::string dir = tempDir();
    if (QCoreApplication::organizationName().isEmpty())
        QCoreApplication::setOrganizationName("ZYN++");
    // With no name set, Qt answers the executable's name, so the test programs' prefixes are
    // checked as well as the empty name.
    if (QCoreApplication::applicationName().isEmpty() || QCoreApplication::applicationName().startsWith("app_")
        || QCoreApplication::applicationName().startsWith("model_"))
        QCoreApplication::setApplicationName("Velmo");
    uSet.flushSettings();
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(dir));
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, QString::fromStdString(dir));
    uSet.clear();
    // Emptied again when the test ends.
    atTestEnd([] { uSet.clear(); });
}

QSize fittingSize(const QWidget &w, int width, int height)
{
    // Each dimension grows by itself: 300 x 200 with a minimum of 320 x 150 gives 320 x 200. An
    // invalid hint of -1 x -1 changes nothing.
    return QSize(width, height).expandedTo(w.minimumSizeHint()).expandedTo(w.minimumSize());
}

StdCapture::StdCapture(FILE *stream, bool traceLines) : m_stream(stream)
{
    // A test that reads standard output reads the trace lines too, as a
    // developer who sets VELMO_TRACE does.
    m_wasTracing = QZYN::tracing();
    if (m_stream == stdout)
        QZYN::setTracing(traceLines);
    // Text still buffered belongs to the old target; unflushed, it would land in the capture file.
    std::fflush(m_stream);
    // One folder of the process holds the captures (a test may capture
    // thousands of times); each capture has its own file, gone after it.
    static const std::string dir = tempDir();
    static unsigned count = 0;
    m_path = dir + "/capture" + std::to_string(++count) + ".txt";
    // The duplicate keeps the original target open while dup2 reuses its descriptor number.
    // Closing f afterwards leaves the redirected descriptor open.
    m_saved = dup(fileno(m_stream));
    FILE *f = std::fopen(m_path.c_str(), "w");
    dup2(fileno(f), fileno(m_stream));
    std::fclose(f);
}

std::string StdCapture::stop()
{
    // m_saved is also the flag of a running capture: a second stop(), or the destructor after it,
    // only answers the kept text.
    if (m_saved >= 0) {
        // Flushed before the descriptor is switched back, so that the last buffered text still
        // reaches the file.
        std::fflush(m_stream);
        dup2(m_saved, fileno(m_stream));
        close(m_saved);
        m_saved = -1;
        m_text = readFile(m_path);
        (void)!std::remove(m_path.c_str());
        QZYN::setTracing(m_wasTracing);
    }
    return m_text;
}

std::string captureOut(const std::function<void()> &f)
{
    StdCapture c(stdout);
    f();
    std::cout.flush();
    return c.stop();
}

void clickCheckBox(QCheckBox *box, Qt::KeyboardModifiers modifiers)
{
    QStyleOptionButton opt;
    opt.initFrom(box);
    const QRect r = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &opt, box);
    QTest::mouseClick(box, Qt::LeftButton, modifiers, r.center());
}

QString saveShot(QWidget &widget, const QString &name)
{
    const QString dir = QString::fromUtf8(VELMO_TEST_SHOTS);
    QDir().mkpath(dir);
    const QString path = dir + "/" + name + ".png";
    return widget.grab().save(path, "PNG") ? path : QString();
}

char **commandLine(int argc, char **argv, const std::vector<std::string> &extra, int &count)
{
    static std::vector<std::string> args;
    args.assign(argv, argv + argc);
    args.insert(args.end(), extra.begin(), extra.end());
    static std::vector<char *> pointers;
    pointers.clear();
    // Pointers are taken only once args is complete, since growing it could move the strings. A
    // later call refills both vectors and ends the validity of earlier results.
    for (std::string &a : args)
        pointers.push_back(&a[0]);
    // The closing null is not counted: argc 1 with two extra arguments gives count 3 and four
    // pointers.
    pointers.push_back(nullptr);
    count = int(args.size());
    return pointers.data();
}

QString copyOf(const std::string &source, const QString &as)
{
    return QString::fromStdString(copyToTemp(source, as.toStdString()));
}

QString copyFont(const std::string &name, const QString &as)
{
    return copyOf(fontPath(name), as);
}

} // namespace velmotest
