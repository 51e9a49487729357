// Shared pieces of the positioning and contextual lookup display tests: the
// fixture font of tests/tools/gpos_display_fixture.py built once per
// program, writable copies opened as files, a lookup list node with one
// lookup loaded, and HarfBuzz's positions (hb-shape) to compare with.
#pragma once
#include <QByteArray>
#include <QRegularExpression>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "qttesthelpers.h"
#include "qzynffnode.h"
#include "qzynffotf.h"
#include "testfonts.h"

namespace gposview {

// The fixture of a kind ("lookups", "damaged").
inline std::string fixture(const std::string &kind = "lookups")
{
    static std::map<std::string, std::string> built;
    std::string &path = built[kind];
    if (path.empty()) {
        path = velmotest::tempDir() + "/gposdisplay-" + kind + ".ttf";
        const std::string cmd = velmotest::fontToolsPython() + " '" + VELMO_TEST_TOOLS +
                                "/gpos_display_fixture.py' '" + velmotest::fontPath("DejaVuSans.ttf") + "' " + kind +
                                " '" + path + "'";
        EXPECT_EQ(velmotest::runCommand(cmd), 0) << cmd;
    }
    return path;
}

// A writable copy opened as a font file.
inline std::unique_ptr<QZYNffOTF> openCopy(const std::string &source, const char *as)
{
    const QString path = velmotest::copyOf(source, QString::fromLatin1(as));
    std::unique_ptr<QZYNffOTF> f;
    velmotest::captureOut([&] { f.reset(new QZYNffOTF(path, 0)); });
    return f;
}

// The table's "LookupList" with lookup n loaded, or null.
inline QZYNffList *lookupList(QZYNffOTF &f, const char *table, unsigned n, unsigned font = 0)
{
    const QByteArray path = QZYNffOTF::OTFMainNodePath(&f, font) + "/" + table + "/LookupList";
    QZYNffList *l = qobject_cast<QZYNffList *>(f.findNode(path.constData(), 3));
    return l && l->load(n) ? l : nullptr;
}

struct HBGlyph
{
    int gid, dx, dy, ax, ay;
};

// hb-shape's glyphs and positions of text (font units) with the features.
inline std::vector<HBGlyph> hbShape(const std::string &font, const std::string &text, const std::string &features)
{
    const std::string cmd = "hb-shape --output-format=json --no-glyph-names --features='" + features + "' '" + font +
                            "' '" + text + "'";
    std::string out;
    if (FILE *p = popen(cmd.c_str(), "r")) {
        char buf[4096];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, p)) > 0)
            out.append(buf, n);
        pclose(p);
    }
    std::vector<HBGlyph> glyphs;
    static const QRegularExpression re(
        QStringLiteral("\"g\":(\\d+),\"cl\":\\d+,\"dx\":(-?\\d+),\"dy\":(-?\\d+),\"ax\":(-?\\d+),\"ay\":(-?\\d+)"));
    auto it = re.globalMatch(QString::fromStdString(out));
    while (it.hasNext()) {
        const auto m = it.next();
        glyphs.push_back({m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(), m.captured(4).toInt(),
                          m.captured(5).toInt()});
    }
    return glyphs;
}

// Every feature of the fixture off but the given one ("kern" etc.).
inline std::string only(const std::string &feature)
{
    std::string out;
    for (const char *f : {"kern", "curs", "mark", "mkmk", "calt", "liga", "ss01", "ss02"})
        out += std::string(out.empty() ? "" : ",") + (feature == f ? "+" : "-") + f;
    return out;
}

} // namespace gposview
