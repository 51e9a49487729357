// What the benchmarks of the font views set up first: a Qt application on
// the offscreen platform, the font library's messages kept instead of
// printed, and the node dictionary in place while the object lives.
#pragma once
#include <QApplication>
#include <QString>

#include "libmessages.h"
#include "qzynffotfnodedict.h"
#include "testfonts.h"

namespace velmobench {

class QtViews
{
public:
    QtViews(int &argc, char **argv) : app(offscreen(argc), argv) { QZYNff::NodeDict = &dict; }
    ~QtViews() { QZYNff::NodeDict = nullptr; }
    QtViews(const QtViews &) = delete;
    QtViews &operator=(const QtViews &) = delete;

    // An installed font (fontPath) by the name the views open it by.
    static QString fontFile(const char *name) { return QString::fromStdString(velmotest::fontPath(name)); }

private:
    // The platform is chosen before the application starts.
    static int &offscreen(int &argc)
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return argc;
    }
    QApplication app;
    velmotest::LibMessages quiet;
    QZYNffOTFNodeDict dict{nullptr};
};

} // namespace velmobench
