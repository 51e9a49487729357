// Shared pieces of the tests of the colour viewer, 'kern' viewer, table
// comparator and glyph copy tool: fonts opened as the program opens them,
// combos chosen as a user chooses, the glyph items of a text view and the
// output of the fontTools scripts kept between runs.
#pragma once
#include <QComboBox>
#include <QStringList>
#include <memory>
#include <string>

#include "qttesthelpers.h"
#include "qzynffcharacteritem.h"
#include "qzynffitemtext.h"
#include "qzynffotf.h"
#include "testfonts.h"

namespace toolview {

// A font file opened writable (access 2) or read only (1).
inline std::unique_ptr<QZYNffOTF> openFont(const std::string &path, int access = 2)
{
    std::unique_ptr<QZYNffOTF> f;
    velmotest::captureOut([&] { f.reset(new QZYNffOTF(QString::fromStdString(path), access)); });
    return f;
}

inline void choose(QComboBox *combo, int index)
{
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

inline QStringList items(const QComboBox *combo)
{
    QStringList out;
    for (int i = 0; i < combo->count(); ++i)
        out << combo->itemText(i);
    return out;
}

inline QZYNffCharacterItem *glyphItem(QZYNffItemText *text, int line, int glyph)
{
    return text->glyphAccess(QZYNffItemText::Index(line, glyph, -1));
}

// Standard output of a script of tests/tools run with fontTools' Python,
// kept in the build folder under key.
inline std::string toolOutput(const std::string &key, const std::string &script, const std::string &args,
                              const std::vector<std::string> &inputs)
{
    std::string out;
    const std::string path = std::string(VELMO_TEST_TOOLS) + "/" + script;
    std::vector<std::string> all = inputs;
    all.push_back(path);
    EXPECT_TRUE(velmotest::cachedCommandOutput(key, velmotest::fontToolsPython() + " '" + path + "' " + args, all,
                                               &out))
        << script << " " << args;
    return out;
}

} // namespace toolview
