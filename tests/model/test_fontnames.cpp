// Font names and font-wide values of an OpenType font against fontTools:
// PostScript, full and family names, copyright and notice from the 'name'
// table (Windows English first), weight words of 'OS/2', the version of
// 'head', the encoding name, collection member names and the 'post' values.
#include <gtest/gtest.h>
#include <QString>
#include <string>

#include "../common/fonttables.h"
#include "../common/sfntbytes.h"
#include "../common/testfonts.h"
#include "qzynffotf.h"
#include "qzynffotfmainnode.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_fontnames {

using namespace velmotest;

namespace {

QString fromTools(const std::string &path, const std::string &expr)
{
    return QString::fromStdString(fontToolsEval(path, expr));
}

// fontTools' name record text, Windows English first, else the first record.
std::string toolsName(int id)
{
    return "(f['name'].getName(" + std::to_string(id) + ", 3, 1, 0x409) or [r for r in f['name'].names if r.nameID == " +
           std::to_string(id) + "][0]).toUnicode()";
}

} // namespace

TEST(FontNames, TrueTypeNamesAgainstFontTools)
{
    const std::string path = fontPath("DejaVuSans.ttf");
    QZYNffOTF f(QString::fromStdString(path), 0);
    EXPECT_EQ(f.fontName(0, QZYNffFont::PostScriptName), fromTools(path, toolsName(6)));
    EXPECT_EQ(f.fontName(0, QZYNffFont::FullName), fromTools(path, toolsName(4)));
    EXPECT_EQ(f.fontName(0, QZYNffFont::FamilyName), fromTools(path, toolsName(1)));
    // The copyright runs over several lines (compared with blanks for line ends).
    const QString copyright = fromTools(path, toolsName(0)).simplified();
    EXPECT_TRUE(copyright.startsWith("Copyright"));
    EXPECT_EQ(f.fontName(0, QZYNffFont::CopyrightName).simplified(), copyright);
    // The notice of a TrueType font is its copyright.
    EXPECT_EQ(f.fontName(0, QZYNffFont::NoticeName).simplified(), copyright);
    // DejaVuSans has weight class 400.
    EXPECT_EQ(fromTools(path, "f['OS/2'].usWeightClass"), "400");
    EXPECT_EQ(f.fontName(0, QZYNffFont::WeightName), "Normal (Regular)");
    EXPECT_EQ(f.fontName(0, QZYNffFont::VersionName), f.mainNode(0)->findValue("head/Struct/fontRevision"));
    EXPECT_FALSE(f.fontName(0, QZYNffFont::VersionName).isEmpty());
    EXPECT_EQ(f.fontName(0, QZYNffFont::EncodingName), "FontSpecific");
    EXPECT_EQ(f.fontCollectionName(2), "OTF3");
    // 'post' values.
    bool ok = false;
    EXPECT_EQ(f.underlinePosition(0, &ok), fromTools(path, "f['post'].underlinePosition").toDouble());
    EXPECT_TRUE(ok);
    EXPECT_EQ(f.underlineThickness(0, &ok), fromTools(path, "f['post'].underlineThickness").toDouble());
    EXPECT_TRUE(ok);
    EXPECT_FALSE(f.isFixedPitch(0, &ok));
    EXPECT_TRUE(ok);
}

TEST(FontNames, CffFontsAndPostValues)
{
    const std::string path = fontPath("FreeSerifItalic.otf");
    QZYNffOTF f(QString::fromStdString(path), 0);
    // The FontInfo entry answers, whatever the fallback.
    const QString empty, x = QStringLiteral("x");
    const QString full = fromTools(path, "f['CFF '].cff.topDictIndex[0].FullName");
    EXPECT_FALSE(full.isEmpty());
    EXPECT_EQ(f.fontName(0, QZYNffFont::FullName, &empty), full);
    EXPECT_EQ(f.fontName(0, QZYNffFont::FullName, &x), full);
    EXPECT_EQ(f.fontName(0, QZYNffFont::FullName), full);
    EXPECT_EQ(f.fontName(0, QZYNffFont::PostScriptName, &empty), fromTools(path, "f['CFF '].cff.fontNames[0]"));
    bool ok = false;
    EXPECT_DOUBLE_EQ(f.italicAngle(0, &ok), fromTools(path, "f['post'].italicAngle").toDouble());
    EXPECT_TRUE(ok);
    EXPECT_LT(f.italicAngle(0), 0);
    // No font node for a font index: the interface's answers.
    QZYNffOTF none(QStringLiteral("/nonexistent/font.otf"), 0);
    EXPECT_EQ(none.fontName(3, QZYNffFont::FamilyName), "font-index3-name-string-id2-not-available");
    EXPECT_EQ(none.italicAngle(0, &ok), 0);
    EXPECT_FALSE(ok);
    EXPECT_FALSE(none.isFixedPitch(0, &ok));
    EXPECT_FALSE(ok);
}

TEST(FontNames, CollectionMembers)
{
    QZYNffOTF f(QString::fromStdString(fontPath("NotoSansCJK-Regular.ttc")), 0);
    EXPECT_FALSE(f.fontCollectionName(1).isEmpty());
    EXPECT_NE(f.fontCollectionName(1), f.fontCollectionName(2));
    // The members are CID-keyed and share one 'CFF ' table: the PostScript
    // name is its CIDFontName for every member.
    const QString empty;
    const QString a = f.fontName(0, QZYNffFont::PostScriptName, &empty),
                  b = f.fontName(1, QZYNffFont::PostScriptName, &empty);
    EXPECT_TRUE(a.startsWith("NotoSansCJK")) << a.toStdString();
    EXPECT_EQ(a, b);
}

TEST(FontNames, WeightWords)
{
    const std::pair<int, const char *> cases[] = {
        {49, "Thin"},   {0, "Thin"},  {-300, "Thin"}, {149, "Thin"}, {150, "Extra-light (Ultra-light)"},
        {400, "Normal (Regular)"}, {649, "Semi-bold (Demi-bold)"}, {650, "Bold"}, {850, "Black (Heavy)"},
        {1000, "Black (Heavy)"}, {2147483647, "Black (Heavy)"}, {-2147483647 - 1, "Thin"}};
    for (const auto &c : cases)
        EXPECT_STREQ(QZYNffOTFMainNode::weightWord(c.first), c.second) << c.first;
}

} // namespace test_fontnames
} // namespace
