// Font naming rules: short names, base names, PostScript names from a style,
// file names and the name checks, in both naming types.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "fondtnaming.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_fondtnaming {

namespace {

// Every case starts in naming type 0 without a PostScript file name.
class FondtNaming : public ::testing::Test {
protected:
    void SetUp() override { reset(); }
    void TearDown() override { reset(); }
    static void reset()
    {
        SetNamingType(0);
        MKFfilePSName = nullptr;
    }
};

std::string shortName(const char *s)
{
    char out[FONDT_NAME_SIZE];
    GetMacShortName(out, s);
    return out;
}
std::string baseFull(const char *s)
{
    char out[FONDT_NAME_SIZE];
    GetBaseFull(s, out);
    return out;
}
std::string baseName(const char *s, const char *eps = nullptr)
{
    char out[FONDT_NAME_SIZE];
    GetBaseName(s, eps, out);
    return out;
}

} // namespace

TEST_F(FondtNaming, MacShortNames)
{
    const struct {
        const char *in, *out;
    } rows[] = {{"Marlen-BoldOblique", "MarleBolObl"}, {"Loden-Roman", "LodenRom"}, {"ITC-Quadrant-Bold", "QuadrBol"},
                {"SelvaPro-Regular", "SelvaProReg"},   {"OrbitMT", "OrbitMT"},      {"Foo-bar", "Foo"},
                {"", ""},                              {"ITC-", ""},                {"-lower", ""},
                {"ab", "ab"}};
    for (const auto &r : rows)
        EXPECT_EQ(shortName(r.in), r.out) << r.in;
    // A name longer than the buffers: the result stays inside them.
    const std::string lng(1000, 'A');
    EXPECT_EQ(shortName(lng.c_str()), std::string(255, 'A'));
}

TEST_F(FondtNaming, BaseNames)
{
    EXPECT_EQ(baseFull("Marlen Neue"), "MarlenNeue");
    EXPECT_EQ(baseFull("loden"), "Loden");
    EXPECT_EQ(baseFull("1Quarry"), "F1Quarry");
    EXPECT_EQ(baseFull("\xE9t\xBC\xED(a)"), "F\xE9ta");
    EXPECT_EQ(baseName("Marlen Neue"), "Marlen");
    EXPECT_EQ(baseName("Tessin 55 Roman"), "Tessin55");
    EXPECT_EQ(baseName("ITCQuadrant"), "ITCQuadrant");
    EXPECT_EQ(baseName("1Quarry"), "F1");
    // Naming type 1: cut at the hyphen, or the three-character endings.
    SetNamingType(1);
    EXPECT_EQ(GetNamingType(), 1);
    EXPECT_EQ(baseName("Marlen-Neue"), "Marlen");
    EXPECT_EQ(baseName("MarlenRo1"), "Marlen");
    EXPECT_EQ(baseName("Sh1"), "Sh1");
    EXPECT_EQ(baseName("Marlen Neue"), "MarlenNeue");
    EXPECT_EQ(baseName("Ignored", "Loden-Roman"), "Loden");
}

TEST_F(FondtNaming, FamilyAndFontNames)
{
    char out[FONDT_NAME_SIZE];
    EXPECT_EQ(GetFamName("Tessin:Bold", out), 1);
    EXPECT_STREQ(out, "Tessin");
    EXPECT_EQ(GetFamName("(Tessin", out), 1);
    EXPECT_STREQ(out, "F");
    EXPECT_EQ(GetPSFName("Marlen", out, 3), 1);
    EXPECT_STREQ(out, "MarlenBoldItalic");
    EXPECT_EQ(GetPSFName("Marlen", out, 0), 1);
    EXPECT_STREQ(out, "MarlenNormal");
    // Every style bit: the words in order; the name is then cut until its
    // download and AFM names are short enough.
    EXPECT_EQ(GetPSFName("M", out, 0x7F), 1);
    EXPECT_EQ(std::string(out).rfind("MBoldItalicUnderlineOutline", 0), 0u) << out;
    char dl[FONDT_NAME_SIZE];
    GetDownloadName(dl, out, "");
    EXPECT_LT(std::strlen(dl), 32u);
    // Near the 254-character limit a word is left out, the later ones too.
    const std::string fam(249, 'a');
    EXPECT_EQ(GetPSFName(fam.c_str(), out, 0x13), 1);
    EXPECT_EQ(std::string(out), "A" + fam.substr(1) + "Bold");

    EXPECT_EQ(CheckFamName(""), 0);
    EXPECT_EQ(CheckFamName("Tes:sin"), 0);
    EXPECT_EQ(CheckFamName("Tessin"), 1);
    EXPECT_EQ(CheckFamName("AbcdeFghIjkLmnOpqRstUvwXyzAbcDef"), 0);
    EXPECT_EQ(CheckFontName("Marlen-Bold", "Marlen"), 1);
    EXPECT_EQ(CheckFontName("Loden-Roman", "Marlen"), 0);
    EXPECT_EQ(CheckFontName("ITC-", nullptr), 0);
    EXPECT_EQ(CheckFontName("Mar len", nullptr), 0);
    EXPECT_EQ(CheckPSName(""), 0);
    EXPECT_EQ(CheckPSName("A;B"), 0);
    EXPECT_EQ(CheckPSName("AB"), 1);
    SetNamingType(1);
    EXPECT_EQ(CheckFamName("AbcdeFghIjkLmnOpqRstUvwXyzAbcDef"), 1);
    EXPECT_EQ(CheckFamName("a:b"), 0);
}

TEST_F(FondtNaming, FileNames)
{
    char out[FONDT_NAME_SIZE];
    GetSCRName("Marlen", nullptr, out);
    EXPECT_STREQ(out, "Marle.scr");
    GetMarukanName(out, out);
    EXPECT_STREQ(out, "Marle.scr \x8A\xDB\x8A\xBF");
    GetAFMName("Marlen-BoldOblique", out);
    EXPECT_STREQ(out, "MarleBolObl.afm");
    GetDownloadName(out, "Marlen-BoldOblique", nullptr);
    EXPECT_STREQ(out, "MarleBolObl.psf");
    GetDownloadName(out, "Marlen-BoldOblique", "Marlen");
    EXPECT_STREQ(out, "MarleBolObl");
    MFGetSCFileName("Loden.afm", 12, out);
    EXPECT_STREQ(out, "Loden.SC12");
    MFGetSCFileName("Loden", -3, out);
    EXPECT_STREQ(out, "Loden.SC-3");
    MFGetPSFileName("Loden.x.afm", out);
    EXPECT_STREQ(out, "Loden.T1");
    MFGetAFMFileName("Loden", out);
    EXPECT_STREQ(out, "Loden.AFM");

    // Naming type 1: without a PostScript file name as in type 0; with one,
    // that name.
    SetNamingType(1);
    GetAFMName("Marlen-BoldOblique", out);
    EXPECT_STREQ(out, "MarleBolObl.afm");
    GetDownloadName(out, "Marlen-BoldOblique", nullptr);
    EXPECT_STREQ(out, "MarleBolObl.psf");
    MKFfilePSName = "MKFONT";
    GetAFMName("Marlen-BoldOblique", out);
    EXPECT_STREQ(out, "MKFONT.afm");
    GetSCRName("Marlen", "Other", out);
    EXPECT_STREQ(out, "MKFONT.scr");
    MKFfilePSName = "";
    GetSCRName("Marlen", "Loden", out);
    EXPECT_STREQ(out, "Loden.scr");
}

} // namespace test_fondtnaming
} // namespace
