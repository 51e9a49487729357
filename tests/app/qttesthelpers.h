// Helpers of the Qt tests: a private settings folder, captured stdio and
// pictures of widgets for a person to look at.
#pragma once
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QPixmap>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QWidget>
#include <QSettings>
#include <QString>
#include <cstdio>
#include <functional>
#include <iostream>
#include <string>
#include <unistd.h>

#include "qzynsettings.h"
#include "testfonts.h"

namespace velmotest {

// Points the settings store at a new private folder and empties it.
inline void isolateSettings()
{
    static std::string dir = tempDir();
    if (QCoreApplication::organizationName().isEmpty())
        QCoreApplication::setOrganizationName("ZYN++");
    if (QCoreApplication::applicationName().isEmpty() || QCoreApplication::applicationName().startsWith("app_")
        || QCoreApplication::applicationName().startsWith("model_"))
        QCoreApplication::setApplicationName("Velmo");
    uSet.flushSettings();
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(dir));
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, QString::fromStdString(dir));
    uSet.clear();
}

// Captures what is written to a stdio stream (by file descriptor) while alive.
class StdCapture
{
public:
    explicit StdCapture(FILE *stream) : m_stream(stream)
    {
        std::fflush(m_stream);
        m_path = tempDir() + "/capture.txt";
        m_saved = dup(fileno(m_stream));
        FILE *f = std::fopen(m_path.c_str(), "w");
        dup2(fileno(f), fileno(m_stream));
        std::fclose(f);
    }
    ~StdCapture() { stop(); }
    std::string stop()
    {
        if (m_saved >= 0) {
            std::fflush(m_stream);
            dup2(m_saved, fileno(m_stream));
            close(m_saved);
            m_saved = -1;
            m_text = readFile(m_path);
        }
        return m_text;
    }

private:
    FILE *m_stream;
    std::string m_path;
    std::string m_text;
    int m_saved = -1;
};


// Standard output written while f runs (std::cout flushed too).
inline std::string captureOut(const std::function<void()> &f)
{
    StdCapture c(stdout);
    f();
    std::cout.flush();
    return c.stop();
}

// Clicks a check box on its indicator, where a user clicks (the middle of a
// wide box may lie beyond its text).
inline void clickCheckBox(QCheckBox *box, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QStyleOptionButton opt;
    opt.initFrom(box);
    const QRect r = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &opt, box);
    QTest::mouseClick(box, Qt::LeftButton, modifiers, r.center());
}

// Saves a picture of the widget as <build>/tests/shots/<name>.png and
// answers the path (empty when the picture could not be written).
inline QString saveShot(QWidget &widget, const QString &name)
{
    const QString dir = QString::fromUtf8(VELMO_TEST_SHOTS);
    QDir().mkpath(dir);
    const QString path = dir + "/" + name + ".png";
    return widget.grab().save(path, "PNG") ? path : QString();
}

} // namespace velmotest
