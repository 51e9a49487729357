// Shared pieces of the glyph cell, font grid, selector and copy panel tests:
// the installed fonts opened once per program, fontTools' cmap of a font
// (cached in the build folder), the mouse as a user moves it, and the
// non-white pixels of a picture of a widget.
#pragma once
#include <QImage>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "qttesthelpers.h"
#include "qzynffotf.h"
#include "testfonts.h"

namespace glyphcelltest {

// An installed font file opened read only, kept for the whole program.
inline QZYNffOTF &sharedFont(const std::string &name)
{
    static std::map<std::string, std::unique_ptr<QZYNffOTF>> fonts;
    std::unique_ptr<QZYNffOTF> &f = fonts[name];
    if (!f)
        velmotest::captureOut(
            [&] { f.reset(new QZYNffOTF(QString::fromStdString(velmotest::fontPath(name)), 1)); });
    return *f;
}

// fontTools' Unicode mappings (code to glyph id) of a font of a file: the
// last Windows Unicode subtable (3,10 over 3,1), as tests/tools/cmap_mappings.py lists it.
inline std::map<unsigned, unsigned> toolCmap(const std::string &name, int number = 0)
{
    const std::string path = velmotest::fontPath(name);
    const std::string script = std::string(VELMO_TEST_TOOLS) + "/cmap_mappings.py";
    std::string text;
    EXPECT_TRUE(velmotest::cachedCommandOutput("cmap_mappings-" + name + "-" + std::to_string(number) + ".txt",
                                               velmotest::fontToolsPython() + " '" + script + "' '" + path + "' " +
                                                   std::to_string(number),
                                               {path, script}, &text));
    std::map<unsigned, unsigned> bmp, full;
    std::istringstream in(text);
    std::string line;
    int which = 0;
    while (std::getline(in, line)) {
        if (line.empty())
            continue;
        if (line[0] == 'S') {
            int p = 0, e = 0, fmt = 0;
            std::sscanf(line.c_str(), "S %d %d %d", &p, &e, &fmt);
            which = p == 3 && e == 10 && fmt != 14 ? 2 : p == 3 && e == 1 ? 1 : 0;
            continue;
        }
        unsigned code = 0, vs = 0, gid = 0;
        if (which && std::sscanf(line.c_str(), "%u %u %u", &code, &vs, &gid) == 3)
            (which == 2 ? full : bmp)[code] = gid;
    }
    return full.empty() ? bmp : full;
}

// fontTools' name, box and metrics of a glyph (glyph_record.py), split:
// name xMin yMin xMax yMax lsb advanceWidth tsb advanceHeight.
inline QStringList toolMetrics(const std::string &font, int number, unsigned gid)
{
    const std::string path = velmotest::fontPath(font);
    const std::string script = std::string(VELMO_TEST_TOOLS) + "/glyph_record.py";
    std::string text;
    EXPECT_TRUE(velmotest::cachedCommandOutput("glyph_record-" + font + "-" + std::to_string(number) + "-" +
                                                   std::to_string(gid) + ".txt",
                                               velmotest::fontToolsPython() + " '" + script + "' '" + path + "' " +
                                                   std::to_string(number) + " " + std::to_string(gid),
                                               {path, script}, &text));
    return QString::fromStdString(text).trimmed().split(' ');
}

// The number of pixels of a picture of the widget that are not white.
inline int inkPixels(QWidget &w, const QRect &area = QRect())
{
    const QImage image = w.grab().toImage();
    const QRect r = area.isNull() ? image.rect() : area;
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF)
                ++n;
    return n;
}

} // namespace glyphcelltest
