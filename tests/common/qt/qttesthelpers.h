// Helpers of the Qt tests: a private settings folder, captured stdio,
// clicks where a user clicks, pictures of widgets for a person to look at,
// writable copies of installed fonts and nodes found by path.
#pragma once
#include <QByteArray>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QString>
#include <QTest>
#include <QWidget>
#include <cstdio>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "qzynffnode.h"
#include "qzynsettings.h"
#include "stateguard.h"
#include "testfonts.h"

namespace velmotest {

// The string as a QString (its bytes read as UTF-8): a path or a text of
// the std::string helpers handed to the Qt side.
inline QString q(const std::string &s)
{
    return QString::fromStdString(s);
}

// Points the settings store at a new private folder and empties it; the
// store is emptied again when the running test ends (stateguard.h).
void isolateSettings();

// Captures what is written to a stdio stream (by file descriptor) while
// alive; standard output with the application's trace lines on unless
// traceLines is false.
class StdCapture
{
public:
    explicit StdCapture(FILE *stream, bool traceLines = true);
    ~StdCapture() { stop(); }
    std::string stop();

private:
    FILE *m_stream;
    std::string m_path;
    std::string m_text;
    int m_saved = -1;
    bool m_wasTracing = false;
};

// A window size of width x height, grown to what the window's form needs at
// least (its minimum size hint follows the application's font): a size to
// give a window and expect back.
QSize fittingSize(const QWidget &w, int width, int height);

// Standard output written while f runs (std::cout flushed too).
std::string captureOut(const std::function<void()> &f);

// Clicks a check box on its indicator, where a user clicks (the middle of a
// wide box may lie beyond its text).
void clickCheckBox(QCheckBox *box, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// Saves a picture of the widget as <build>/tests/shots/<name>.png and
// answers the path (empty when the picture could not be written).
QString saveShot(QWidget &widget, const QString &name);

// The program's arguments followed by extra ones, for an application that
// velmoCreateTestApplication starts with files; count := their number. The
// arguments live until the program ends.
char **commandLine(int argc, char **argv, const std::vector<std::string> &extra, int &count);

// A writable copy of any file, named as, in a new temporary folder.
QString copyOf(const std::string &source, const QString &as);

// A writable copy of an installed font, named as, in a new temporary folder.
QString copyFont(const std::string &name, const QString &as);
inline QString copyFont(const std::string &name, const std::string &as)
{
    return copyFont(name, QString::fromStdString(as));
}
inline QString copyFont(const std::string &name, const char *as)
{
    return copyFont(name, QString::fromUtf8(as));
}

// The node at path below f if it is a T, else null; the lookup's output is swallowed.
template <class T> T *node(QZYNffNode &f, const char *path)
{
    T *n = nullptr;
    captureOut([&] { n = qobject_cast<T *>(f.findNode(path)); });
    return n;
}
template <class T> T *node(QZYNffNode &f, const QByteArray &path)
{
    return node<T>(f, path.constData());
}
template <class T> T *node(QZYNffNode &f, const std::string &path)
{
    return node<T>(f, path.c_str());
}

} // namespace velmotest
