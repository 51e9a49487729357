// Shared pieces of the layout viewer tests: the fixture fonts of
// tests/tools/layout_viewer_fixture.py and layout_fixture.py built once per
// program, fonts opened once, and the lookups of a feature found through
// the node tree.
#pragma once
#include <QByteArray>
#include <map>
#include <memory>
#include <string>

#include "qttesthelpers.h"
#include "qzynffnode.h"
#include "qzynffotf.h"
#include "testfonts.h"

namespace layoutview {

// The fixture font of a kind ("apply", "escape", "selfref", "coverage",
// "truncated"; "layout" is tests/tools/layout_fixture.py's font).
inline std::string fixture(const std::string &kind)
{
    static std::map<std::string, std::string> built;
    std::string &path = built[kind];
    if (path.empty()) {
        path = velmotest::tempDir() + "/layoutview-" + kind + ".ttf";
        const std::string tools = VELMO_TEST_TOOLS;
        const std::string cmd = kind == "layout"
                                    ? velmotest::fontToolsPython() + " '" + tools + "/layout_fixture.py' '" + path + "'"
                                    : velmotest::fontToolsPython() + " '" + tools + "/layout_viewer_fixture.py' " +
                                          kind + " '" + path + "'";
        EXPECT_EQ(velmotest::runCommand(cmd), 0) << cmd;
    }
    return path;
}

// A font file opened read only, kept for the whole program.
inline QZYNffOTF &openFont(const std::string &path)
{
    static std::map<std::string, std::unique_ptr<QZYNffOTF>> fonts;
    std::unique_ptr<QZYNffOTF> &f = fonts[path];
    if (!f)
        velmotest::captureOut([&] { f.reset(new QZYNffOTF(QString::fromStdString(path), 1)); });
    return *f;
}

inline QZYNffOTF &installed(const std::string &name)
{
    return openFont(velmotest::fontPath(name));
}

inline QByteArray fontPath(QZYNffOTF &f, unsigned font)
{
    return QZYNffOTF::OTFMainNodePath(&f, font);
}

// The table's "LookupList" list node with lookup n loaded, or null.
inline QZYNffList *lookupList(QZYNffOTF &f, const char *table, unsigned n, unsigned font = 0)
{
    const QByteArray path = fontPath(f, font) + "/" + table + "/LookupList";
    QZYNffList *l = qobject_cast<QZYNffList *>(f.findNode(path.constData(), 3));
    return l && l->load(n) ? l : nullptr;
}

// The k-th lookup of the first feature with the tag (NoIndex for none).
inline unsigned featureLookup(QZYNffOTF &f, const char *table, const char *tag, unsigned k = 0)
{
    const QByteArray path = fontPath(f, 0) + "/" + table + "/FeatureList";
    QZYNffList *features = qobject_cast<QZYNffList *>(f.findNode(path.constData(), 3));
    const QString quoted = QStringLiteral("'%1'").arg(QLatin1String(tag));
    for (unsigned i = 0; features && i < features->count(); ++i) {
        if (!features->load(i) || features->findValue("FeatureTag") != quoted)
            continue;
        QZYNffList *indexes = qobject_cast<QZYNffList *>(features->findNode("LookupIndex", 3));
        if (!indexes || !indexes->load(k))
            return QZYNff::NoIndex;
        return unsigned(indexes->findINumber("Index"));
    }
    return QZYNff::NoIndex;
}

} // namespace layoutview
