// What the consistency checker tests share: a font file opened with its
// load messages captured, and a checker window on a font of it.
#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "otfchecker.h"
#include "sfntbytes.h"
#include "testfonts.h"
#include "toolviewfixture.h"

namespace checkerfixture {

// The font file at path opened with the access given (0 for a copy the
// test may change and save, 1 for reading).
inline std::unique_ptr<QZYNffOTF> openFont(const std::string &path, int access = 1)
{
    return toolview::openFont(path, access);
}

// An installed font (fontPath) opened for reading.
inline std::unique_ptr<QZYNffOTF> openInstalled(const std::string &name)
{
    return openFont(velmotest::fontPath(name), 1);
}

// A copy of the font file at source, named "as" in a new temporary folder,
// opened for the test to change and save.
inline std::unique_ptr<QZYNffOTF> openCopy(const std::string &source, const std::string &as)
{
    return openFont(velmotest::copyToTemp(source, as), 0);
}

// A checker window on font number font of the file.
inline std::unique_ptr<OTFChecker> checkerOn(QZYNffOTF *f, unsigned font = 0)
{
    std::unique_ptr<OTFChecker> w(new OTFChecker(nullptr, Qt::Window));
    velmotest::captureOut([&] { w->setOTF(f, font); });
    return w;
}

// A copy of DejaVu Sans without the table tag, or with replacement as its
// bytes, written as the file "as" in the test's temporary folder.
inline std::string dejaVuVariant(const std::string &tag, const std::string *replacement, const std::string &as)
{
    using namespace velmotest;
    RawFont raw;
    EXPECT_TRUE(parseFont(readFile(fontPath("DejaVuSans.ttf")), 0, &raw));
    std::vector<std::pair<std::string, std::string>> tables;
    for (const RawTable &t : raw.tables) {
        if (tagText(t.tag) != tag)
            tables.emplace_back(tagText(t.tag), t.bytes);
        else if (replacement)
            tables.emplace_back(tag, *replacement);
    }
    const std::string path = tempDir() + "/" + as;
    EXPECT_TRUE(writeFile(path, makeFont(tables, raw.version)));
    return path;
}

// The bytes of one table of DejaVu Sans.
inline std::string dejaVuTable(const std::string &tag)
{
    using namespace velmotest;
    RawFont raw;
    EXPECT_TRUE(parseFont(readFile(fontPath("DejaVuSans.ttf")), 0, &raw));
    const RawTable *t = raw.find(tag);
    return t ? t->bytes : std::string();
}

} // namespace checkerfixture
