// Shared pieces of the embedded bitmap viewer tests: the fonts of
// bitmap_fixture.py made once per program, fontTools' strikes of a font
// (eblc_spot.py), combo choices as a user makes them, fonts opened writable.
#pragma once
#include <QComboBox>
#include <QStringList>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "qttesthelpers.h"
#include "qzynffotf.h"
#include "testfonts.h"

namespace bitmaptest {

using namespace velmotest;

// The fixture fonts, made once per test program.
inline std::string fixture(const std::string &name)
{
    static const std::string folder = [] {
        const std::string dir = tempDir() + "/bitmapfx";
        const std::string tool = std::string(VELMO_TEST_TOOLS) + "/bitmap_fixture.py";
        EXPECT_EQ(runCommand(fontToolsPython() + " '" + tool + "' '" + fontPath("DejaVuSans.ttf") + "' '" + dir
                             + "' 2>/dev/null"),
                  0);
        return dir;
    }();
    return folder + "/" + name;
}

// A writable copy of a fixture.
inline QString fixtureCopy(const std::string &name, const std::string &as)
{
    const std::string path = tempDir() + "/" + as;
    EXPECT_TRUE(writeFile(path, readFile(fixture(name))));
    return QString::fromStdString(path);
}

// fontTools' view of a font's strikes (eblc_spot.py).
struct ToolStrike
{
    int ppemX = 0, ppemY = 0;
    std::map<int, std::string> metrics; // gid: "height width bx by advance"
    std::map<int, std::string> rows;    // gid: rows of "*" and "." joined by "/"
};

inline std::vector<ToolStrike> toolStrikes(const std::string &path, bool bloc = false)
{
    const std::string tool = std::string(VELMO_TEST_TOOLS) + "/eblc_spot.py";
    const std::string out = tempDir() + "/bitmap_spot.txt";
    std::vector<ToolStrike> strikes;
    if (runCommand(fontToolsPython() + " '" + tool + "' '" + path + "' 0" + (bloc ? " bloc" : "") + " > '" + out
                   + "'")
        != 0)
        return strikes;
    std::istringstream in(readFile(out));
    std::string l;
    while (std::getline(in, l)) {
        const size_t eq = l.find('=');
        if (eq == std::string::npos || l.rfind("strike.", 0) != 0)
            continue;
        const std::string key = l.substr(0, eq), value = l.substr(eq + 1);
        const size_t dot = key.find('.', 7);
        const int s = std::stoi(key.substr(7, dot - 7));
        if (int(strikes.size()) < s)
            strikes.resize(size_t(s));
        ToolStrike &t = strikes[size_t(s - 1)];
        const std::string rest = key.substr(dot + 1);
        if (rest == "ppemX")
            t.ppemX = std::stoi(value);
        else if (rest == "ppemY")
            t.ppemY = std::stoi(value);
        else if (rest.rfind("glyph.", 0) == 0)
            t.metrics[std::stoi(rest.substr(6))] = value;
        else if (rest.rfind("rows.", 0) == 0)
            t.rows[std::stoi(rest.substr(5))] = value;
    }
    return strikes;
}

// Chooses an item of a combo as a user does (activated).
inline void choose(QComboBox *combo, int index)
{
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

inline QStringList items(QComboBox *combo)
{
    QStringList out;
    for (int i = 0; i < combo->count(); ++i)
        out << combo->itemText(i);
    return out;
}

inline std::unique_ptr<QZYNffOTF> openFont(const QString &path)
{
    std::unique_ptr<QZYNffOTF> f;
    captureOut([&] { f.reset(new QZYNffOTF(path, 2)); });
    return f;
}

} // namespace bitmaptest
