// The ZFM export: the lines of DejaVuSans and FreeSerif checked against
// fontTools, the scale factors, missing and damaged tables, names, the
// measured lines and their defaults, and the "_1" rule; the short ZFM file
// of a CFF reader context with its prepared lines.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>

#include "cff_funcs.h"
#include "dumptest.h"
#include "fondtnaming.h"
#include "libmessages.h"
#include "testfonts.h"
#include "ttf2zfm.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_ttf2zfm {

using velmotest::Bytes;
using velmotest::fmt;
using velmotest::hasLine;
using velmotest::lines;
using velmotest::MemFont;

namespace {

// Rounds halves away from zero, so 2.5 becomes 3 and -2.5 becomes -3. The cast cuts toward zero,
// which is why negative values need 0.5 taken off.
int32_t rounded(double v)
{
    return v >= 0 ? (int32_t)(v + 0.5) : (int32_t)(v - 0.5);
}

// Runs the export into a fresh path; the file's text, its status.
std::string zfmOf(MemFont &f, int16_t *status, int otf = 0, const std::string &fontFile = "",
                  velmotest::LibMessages *said = nullptr)
{
    // Each call gets a path of its own, and a file left there by an earlier run is removed first.
    // Otherwise ttf2zfm would keep the old file and write to the name with "_1", and the text read
    // back would be stale.
    static int n = 0;
    const std::string path = velmotest::tempDir() + fmt("/zfm%d.zfm", ++n);
    ::unlink(path.c_str());
    velmotest::LibMessages own;
    ttf2zfm(otf, fontFile.c_str(), f.font(), path.c_str(), status);
    if (said) {
        said->text += own.text;
        said->errors += own.errors;
    }
    return velmotest::readFile(path);
}

// A format 0 name table of (platform, encoding, language, id, bytes) records.
std::string nameTable(const std::vector<std::tuple<int, int, int, int, std::string>> &records)
{
    // Header of 6 bytes: format 0, the number of records and the offset of the string area. One
    // record gives 6 + 12 = 18. The strings are gathered apart and appended behind the records.
    Bytes b;
    b.u16(0).u16((int)records.size()).u16(6 + 12 * (int)records.size());
    std::string strings;
    for (const auto &r : records) {
        b.u16(std::get<0>(r)).u16(std::get<1>(r)).u16(std::get<2>(r)).u16(std::get<3>(r));
        // The offset is the string area's length so far, so it has to be written before the
        // record's own string is added.
        b.u16((int)std::get<4>(r).size()).u16((int)strings.size());
        strings += std::get<4>(r);
    }
    return b.s + strings;
}

// UTF-16BE of 8-bit text.
std::string utf16(const std::string &s)
{
    // Puts a zero byte before each character: 0xE9 becomes 00 E9. This works because the first 256
    // code points equal Latin-1.
    std::string o;
    for (unsigned char c : s)
        o += std::string(1, '\0') + char(c);
    return o;
}

// Stores the low 16 bits of v, high byte first. Negative values go in as two's complement: -200
// becomes FF 38. Both bytes must already lie inside the string.
void put16(std::string &s, size_t at, int v)
{
    s[at] = char((v >> 8) & 0xFF);
    s[at + 1] = char(v & 0xFF);
}

// Returns the first line that starts with the key and a blank, or an empty string when there is
// none. The blank keeps "Ascender" from matching "AscenderHHEA".
std::string lineOf(const std::string &text, const std::string &key)
{
    for (const std::string &l : lines(text))
        if (l.rfind(key + " ", 0) == 0)
            return l;
    return "";
}

// Reports a missing line as a test failure and returns 0, so that std::stoi is not called on an
// empty string, where it would throw.
int valueOf(const std::string &text, const std::string &key)
{
    const std::string l = lineOf(text, key);
    EXPECT_FALSE(l.empty()) << key;
    return l.empty() ? 0 : std::stoi(l.substr(key.size() + 1));
}

// The first words of the 60 lines, in order.
const std::string kKeys[] = {
    "Copyright", "Notice", "Version", "FontName", "FullName", "Weight", "IsFixedPitch", "Ascender", "Descender",
    "UnderlinePosition", "UnderlineThickness", "Bodysize", "CapHeight", "FigureSize", "XHeight", "MacFileName",
    "FondName", "MacStyle", "FondAscender", "FondDescender", "FondLeading", "FaceName", "PCWeight",
    "PitchAndFamily", "SubScript", "SubScriptSize", "SubscriptXSize", "SuperScript", "SuperScriptSize",
    "SuperscriptXSize", "UnderlineOffset", "UnderlineWidth", "DoubleUpperUnderlineOffset",
    "DoubleUpperUnderlineWidth", "DoubleLowerUnderlineOffset", "DoubleLowerUnderlineWidth", "StrikeOutOffset",
    "StrikeOutWidth", "InternalLeading", "ExternalLeading", "Slant", "FontFamilyName", "FamilyName",
    "SubfamilyName", "TrueTypeID", "WidthClass", "FamilyClass", "Panose", "VendID", "TypoAscender",
    "TypoDescender", "TypoLineGap", "AscenderHHEA", "DescenderHHEA", "LineGapHHEA", "LowestRecPpem",
    "XavgCharWidth", "WinAscent", "WinDescent", "FsType"};

// Exports one font and compares the result with values that zfm_fields.py reads from the same
// file. Raw font units from the script are scaled here, so the expected numbers do not depend on
// the exporter.
void checkAgainstFontTools(const std::string &file, int otf)
{
    const std::string path = velmotest::fontPath(file);
    auto tool = velmotest::toolFields("zfm_fields.py", path, 0);
    MemFont f = MemFont::fromFile(path);
    int16_t st = -1;
    const std::string t = zfmOf(f, &st, otf, path);
    EXPECT_EQ(st, 0);
    const std::vector<std::string> ls = lines(t);
    ASSERT_GE(ls.size(), 2u);
    EXPECT_EQ(ls.front(), "StartFontMetrics");
    EXPECT_EQ(ls.back(), "EndFontMetrics");
    // The 60 lines between them in order (names may hold line breaks of
    // their own).
    size_t at = 1;
    // The position only moves forward, so a key that stands out of order counts as missing. Lines
    // without the key are passed over, since the second line of a name may be among them. After a
    // miss the position stays beyond the end and the later keys fail too.
    for (const std::string &key : kKeys) {
        while (at < ls.size() && ls[at].rfind(key + " ", 0) != 0)
            ++at;
        EXPECT_LT(at, ls.size()) << key << t;
        ++at;
    }
    // Divided as float and then widened. 1000 units per em give 15, 2048 give 7.32421875, and both
    // are exact.
    const double f15 = (double)(15000.0f / std::stof(tool["upem"]));
    // Reads the fourth number of a glyph's box, its top edge. The keys are character codes in hex:
    // 48 is H, 78 is x and 35 is the digit 5.
    auto ymax = [&](const char *c) {
        int x0, y0, x1, y1;
        EXPECT_EQ(std::sscanf(tool[std::string("box.") + c].c_str(), "%d %d %d %d", &x0, &y0, &x1, &y1), 4);
        return y1;
    };
    EXPECT_EQ(valueOf(t, "Ascender"), rounded(ymax("48") * f15)) << file;
    EXPECT_EQ(valueOf(t, "CapHeight"), rounded(ymax("48") * f15)) << file;
    EXPECT_EQ(valueOf(t, "XHeight"), rounded(ymax("78") * f15)) << file;
    EXPECT_EQ(valueOf(t, "FigureSize"), rounded(ymax("35") * f15)) << file;
    EXPECT_EQ(valueOf(t, "Descender"), rounded(std::stoi(tool["typoDescender"]) * f15));
    EXPECT_EQ(valueOf(t, "WinAscent"), rounded(std::stoi(tool["winAscent"]) * f15));
    EXPECT_EQ(valueOf(t, "UnderlinePosition"), rounded(std::stoi(tool["underlinePosition"]) * f15));
    EXPECT_EQ(valueOf(t, "PCWeight"), std::stoi(tool["weightClass"]) / 100);
    // italicAngle is 16.16 fixed point, and the line counts tenths of a degree: -12 degrees is
    // stored as -786432, and divided by 65536 and times 10 that gives -120.
    EXPECT_EQ(valueOf(t, "Slant"), rounded(std::stol(tool["italicAngle"]) / 65536.0 * 10));
    const int fc = std::stoi(tool["familyClass"]);
    EXPECT_TRUE(hasLine(t, fmt("FamilyClass %d %d", (fc >> 8) & 0xFF, fc & 0xFF)));
    EXPECT_TRUE(hasLine(t, "VendID " + tool["vendID"]));
    EXPECT_TRUE(hasLine(t, "FullName " + tool["name.1"] + " " + tool["name.2"]));
    EXPECT_TRUE(hasLine(t, "FondName " + tool["name.1"] + tool["name.2"]));
    EXPECT_TRUE(hasLine(t, "FontName " + tool["name.6"]));
    EXPECT_TRUE(hasLine(t, "Copyright " + tool["name.0"]));
    EXPECT_TRUE(hasLine(t, "Notice " + tool["name.0"]));
    char mac[FONDT_NAME_SIZE];
    GetMacShortName(mac, tool["name.6"].c_str());
    EXPECT_TRUE(hasLine(t, std::string("MacFileName ") + mac)) << t;
    EXPECT_TRUE(hasLine(t, "Bodysize 15000"));
}

} // namespace

TEST(Ttf2Zfm, DejaVuSansAgreesWithFontTools)
{
    checkAgainstFontTools("DejaVuSans.ttf", 0);
}

TEST(Ttf2Zfm, FreeSerifAgreesWithFontTools)
{
    checkAgainstFontTools("FreeSerif.otf", 1);
}

// A DejaVuSans copy with header, OS/2, post and name fields set here.
TEST(Ttf2Zfm, ScaleNamesAndFields)
{
    MemFont base = MemFont::fromFile(velmotest::fontPath("DejaVuSans.ttf"));
    auto tables = base.tables();
    // Hands out a reference into tables, so the put16 calls below change the list from which the
    // fonts are built. The fallback string is static because a reference to a local one would not
    // outlive the call.
    auto table = [&](const std::string &tag) -> std::string & {
        for (auto &t : tables)
            if (t.first == tag)
                return t.second;
        static std::string none;
        return none;
    };
    put16(table("head"), 18, 1000);             // unitsPerEm
    put16(table("OS/2"), 4, 650);               // usWeightClass
    put16(table("OS/2"), 30, 0x0805);           // sFamilyClass
    put16(table("OS/2"), 70, -200);             // sTypoDescender
    put16(table("post"), 4, 0xFFF4);            // italicAngle -12.0
    put16(table("post"), 6, 0);
    // Two records share name 1, and name 3 exists just for the Mac platform. The first shows what
    // happens with duplicates, the second that a Mac name is not used.
    table("name") = nameTable({{3, 1, 0x409, 0, utf16("(c) Caf\xE9")},
                               {3, 1, 0x409, 1, utf16("Marlen")},
                               {3, 1, 0x409, 1, utf16("Marlen Two")},
                               {3, 1, 0x409, 2, utf16("Bold")},
                               {3, 1, 0x409, 6, utf16("Marlen-BoldOblique")},
                               {1, 0, 0, 3, "mac only"}});
    MemFont f(tables);
    int16_t st = -1;
    std::string t = zfmOf(f, &st);
    EXPECT_EQ(st, 0);
    EXPECT_TRUE(hasLine(t, "Descender -3000")) << t;
    // 650 / 100 is cut to 6, not rounded to 7.
    EXPECT_TRUE(hasLine(t, "PCWeight 6"));
    EXPECT_TRUE(hasLine(t, "FamilyClass 8 5"));
    EXPECT_TRUE(hasLine(t, "Slant -120"));
    // The character 0xE9 comes out as a blank, which is why the line ends in one.
    EXPECT_TRUE(hasLine(t, "Copyright (c) Caf "));
    EXPECT_TRUE(hasLine(t, "Notice (c) Caf "));
    EXPECT_TRUE(hasLine(t, "FaceName Marlen"));
    EXPECT_TRUE(hasLine(t, "FaceName Marlen Two"));
    // Combined lines take the last of two names.
    EXPECT_TRUE(hasLine(t, "FullName Marlen Two Bold"));
    EXPECT_TRUE(hasLine(t, "Weight Bold "));
    // The short name takes five letters of the first word and three of each later one and drops
    // the hyphen, so Marlen-BoldOblique gives Marle, Bol and Obl.
    EXPECT_TRUE(hasLine(t, "MacFileName MarleBolObl"));
    EXPECT_EQ(lineOf(t, "TrueTypeID"), "");
    // Three more lines of family name 1, none of name 3.
    EXPECT_EQ(lines(t).size(), 64u);

    // 2048 units: 7.32421875; an upright font.
    put16(table("head"), 18, 2048);
    put16(table("OS/2"), 70, -1000);
    put16(table("post"), 4, 0);
    MemFont g(tables);
    t = zfmOf(g, &st);
    EXPECT_TRUE(hasLine(t, "Descender -7324")) << t;
    EXPECT_TRUE(hasLine(t, "Slant 0"));

    // Names only of other platforms: empty combined lines, no name lines.
    table("name") = nameTable({{1, 0, 0, 1, "Mac"}});
    MemFont h(tables);
    t = zfmOf(h, &st);
    // With the names empty, the blank between the two parts remains, so FullName and Weight end in
    // two blanks and the others in one.
    for (const char *l : {"FullName  ", "Weight  ", "MacFileName ", "FondName "})
        EXPECT_TRUE(hasLine(t, l)) << l << t;
    for (const char *k : {"Copyright", "Notice", "FontName", "FaceName", "FontFamilyName", "FamilyName",
                          "SubfamilyName", "TrueTypeID"})
        EXPECT_EQ(lineOf(t, k), "") << k;
}

TEST(Ttf2Zfm, MissingAndDamagedTables)
{
    MemFont base = MemFont::fromFile(velmotest::fontPath("DejaVuSans.ttf"));
    auto without = [&](std::initializer_list<const char *> tags) {
        std::vector<std::pair<std::string, std::string>> kept;
        for (const auto &t : base.tables()) {
            bool drop = false;
            for (const char *g : tags)
                drop = drop || t.first == g;
            if (!drop)
                kept.push_back(t);
        }
        return kept;
    };
    int16_t st = -1;
    // Line count of the undamaged font, measured because line breaks inside names can raise it
    // above 62.
    const size_t whole = lines(zfmOf(base, &st)).size();
    // No OS/2: its lines are left out.
    MemFont a(without({"OS/2"}));
    velmotest::LibMessages said;
    std::string t = zfmOf(a, &st, 0, "", &said);
    EXPECT_EQ(st, 0);
    EXPECT_NE(said.text.find("Warning: cannot get OS/2 Table !!!\n"), std::string::npos);
    for (const char *k : {"Descender", "FondAscender", "FondDescender", "FondLeading", "PCWeight", "SubScript",
                          "SubScriptSize", "SubscriptXSize", "SuperScript", "SuperScriptSize", "SuperscriptXSize",
                          "StrikeOutOffset", "StrikeOutWidth", "InternalLeading", "ExternalLeading", "WidthClass",
                          "FamilyClass", "Panose", "VendID", "TypoAscender", "TypoDescender", "TypoLineGap",
                          "XavgCharWidth", "WinAscent", "WinDescent", "FsType"})
        EXPECT_EQ(lineOf(t, k), "") << k;
    // The list above has 26 keys. Comparing the count as well shows that no other line was lost
    // with them.
    EXPECT_EQ(lines(t).size(), whole - 26u);

    // No head: unscaled values, still the body size line.
    MemFont b(without({"head"}));
    // Without unitsPerEm there is no factor to apply, so Descender carries the raw font units. The
    // Version line disappears with the table.
    t = zfmOf(b, &st);
    auto tool = velmotest::toolFields("zfm_fields.py", velmotest::fontPath("DejaVuSans.ttf"), 0);
    EXPECT_TRUE(hasLine(t, "Descender " + tool["typoDescender"])) << t;
    EXPECT_TRUE(hasLine(t, "Bodysize 15000"));
    EXPECT_EQ(lineOf(t, "Version"), "");

    // No cmap: the measured lines take their defaults, the underscore
    // lines with their messages.
    MemFont c(without({"cmap"}));
    velmotest::LibMessages m;
    t = zfmOf(c, &st, 0, "", &m);
    for (const char *l : {"Ascender 10000", "CapHeight 10000", "FigureSize 10000", "XHeight 10000",
                          "UnderlineOffset 10000", "UnderlineWidth 100", "DoubleUpperUnderlineOffset -1591",
                          "DoubleUpperUnderlineWidth 792", "DoubleLowerUnderlineOffset -5103",
                          "DoubleLowerUnderlineWidth 100"})
        EXPECT_TRUE(hasLine(t, l)) << l << t;
    size_t messages = 0;
    // Counts the occurrences: moving one past a hit keeps find from returning the same one again.
    // Six hits match the six underline values that fall back to defaults.
    for (size_t at = 0; (at = m.errors.find("underscore not found, using default ", at)) != std::string::npos; ++at)
        ++messages;
    EXPECT_EQ(messages, 6u) << m.errors;

    // A damaged OS/2: the first and last line, the converter's status and
    // its error line.
    auto tables = base.tables();
    // The table stays in the font but is cut to 10 bytes. A missing table costs its own lines and
    // a warning; one that cannot be read ends the export with an error.
    for (auto &e : tables)
        if (e.first == "OS/2")
            e.second.resize(10);
    MemFont d(tables);
    velmotest::LibMessages e;
    t = zfmOf(d, &st, 0, "", &e);
    EXPECT_EQ(t, "StartFontMetrics\nEndFontMetrics\n");
    EXPECT_GT(st, 7000);
    EXPECT_NE(e.text.find(">>> ERROR: during processing ! (" + std::to_string(st) + ") \n\n"), std::string::npos)
        << e.text;
}

// ttf2zfm does not overwrite: it tries the given name, then the name with "_1", and then gives up.
// The leftover "_1" of an earlier run has to go first, or the second step would already fail.
TEST(Ttf2Zfm, ExistingFilesAreKept)
{
    MemFont f = MemFont::fromFile(velmotest::fontPath("DejaVuSans.ttf"));
    const std::string path = velmotest::tempDir() + "/kept.zfm";
    ::unlink((path + "_1").c_str());
    ASSERT_TRUE(velmotest::writeFile(path, "mine\n"));
    velmotest::LibMessages said;
    int16_t st = -1;
    ttf2zfm(0, "", f.font(), path.c_str(), &st);
    EXPECT_EQ(st, 0);
    EXPECT_EQ(velmotest::readFile(path), "mine\n");
    EXPECT_EQ(velmotest::readFile(path + "_1").rfind("StartFontMetrics\n", 0), 0u);
    EXPECT_NE(said.errors.find("ttf2zfm: " + path + " exists already, trying to create " + path + "_1\n"),
              std::string::npos)
        << said.errors;
    // Both names taken: nothing is written, status 1.
    ASSERT_TRUE(velmotest::writeFile(path + "_1", "also mine\n"));
    ttf2zfm(0, "", f.font(), path.c_str(), &st);
    EXPECT_EQ(st, 1);
    EXPECT_EQ(velmotest::readFile(path + "_1"), "also mine\n");
    EXPECT_NE(said.errors.find(" ttf2zfm: failed to open " + path + "_1\n"), std::string::npos);
    // A folder that does not exist.
    ttf2zfm(0, "", f.font(), "/nonexistent/dir/x.zfm", &st);
    EXPECT_EQ(st, 1);
}

namespace {

// Messages the CFF context has sent through collect since the last clear. The tests clear it after
// making a context, so that messages from opening a font do not mix with those of the export.
std::vector<std::string> g_said;

int32_t collect(int32_t, const char *text)
{
    g_said.push_back(text);
    return 0;
}

bool wasSaid(const std::string &text)
{
    for (const std::string &s : g_said)
        if (s == text)
            return true;
    return false;
}

// A CFF font made by tests/tools/cff_edge_fonts.py.
std::string edgeFont(const std::string &kind)
{
    const std::string out = velmotest::tempDir() + "/" + kind + ".otf";
    EXPECT_EQ(velmotest::runCommand(velmotest::fontToolsPython() + " '" + std::string(VELMO_TEST_TOOLS) +
                                    "/cff_edge_fonts.py' " + kind + " '" + out + "'"),
              0);
    return out;
}

// The path has to be known outside because the note sent by cff_make_zfm contains it.
std::string g_lastZfm;

// cff_make_zfm into a fresh path (g_lastZfm): the file's text, the status.
std::string cffZfmOf(cffuncCtx *pc, int32_t body, const MerkFontInfo *m, int32_t *status)
{
    // The counter gives each call a new file. No unlink is needed as in zfmOf, since cff_make_zfm
    // replaces an existing file.
    static int n = 0;
    static const std::string dir = velmotest::tempDir();
    const std::string path = g_lastZfm = dir + fmt("/cff%d.zfm", ++n);
    *status = cff_make_zfm(pc, path.c_str(), body, m);
    return velmotest::readFile(path);
}

} // namespace

TEST(CffMakeZfm, FreeSerifAgreesWithFontTools)
{
    const std::string path = velmotest::fontPath("FreeSerif.otf");
    int32_t st = -1;
    cffuncCtx *pc = cff_ctx_new(path.c_str(), &st, collect, nullptr);
    ASSERT_TRUE(pc);
    g_said.clear();
    velmotest::LibMessages out;
    const std::string t = cffZfmOf(pc, 15000, nullptr, &st);
    EXPECT_EQ(st, 0);
    // The font name and the top dictionary's values by fontTools, one per
    // line ("-" for a string the font lacks).
    const std::string expr =
        "'\\n'.join([f['CFF '].cff.fontNames[0]] + [str(f['CFF '].cff.topDictIndex[0].rawDict.get(k, '-')) for k in "
        "('FamilyName', 'FullName', 'Copyright', 'Notice', 'version', 'isFixedPitch', 'ItalicAngle', "
        "'UnderlinePosition', 'UnderlineThickness')])";
    const std::vector<std::string> v = lines(velmotest::fontToolsEval(path, expr) + "\n");
    ASSERT_EQ(v.size(), 10u);
    // The whole expected file is built from the values fontTools reads, so the order of the lines
    // and unexpected extra lines count in the comparison too.
    std::vector<std::string> want = {"StartFontMetrics", "FontName " + v[0]};
    const char *keys[] = {"FamilyName", "FullName", "Copyright", "Notice", "Version"};
    // v[0] is the font name, so the five strings start at v[1]. A string the font lacks gives no
    // line but a warning with the key in it.
    for (int i = 0; i < 5; ++i)
        if (v[1 + i] != "-")
            want.push_back(std::string(keys[i]) + " " + v[1 + i]);
        else
            EXPECT_TRUE(wasSaid(std::string("[WARNING] ") + keys[i] + " entry missing in ZFM output\n"));
    // An entry missing from the dictionary takes the default of the CFF format: 0 for the angle
    // and the fixed pitch flag, -100 for the underline position and 50 for its thickness.
    auto num = [&](size_t i, double dflt) { return v[i] == "-" ? dflt : std::stod(v[i]); };
    want.push_back(std::string("IsFixedPitch ") + (num(6, 0) == 0 ? "false" : "true"));
    want.push_back(fmt("Slant %d", rounded(num(7, 0) * 10)));
    want.push_back("Bodysize 15000");
    want.push_back(fmt("UnderlinePosition %d", rounded(num(8, -100) * 15)));
    want.push_back(fmt("UnderlineThickness %d", rounded(num(9, 50) * 15)));
    want.push_back("EndFontMetrics");
    EXPECT_EQ(lines(t), want) << t;
    EXPECT_NE(out.text.find("[ZFM] bodysize 15000, fact 15.000000\n"), std::string::npos) << out.text;
    EXPECT_TRUE(wasSaid("[NOTE] writing ZFM data to \"" + g_lastZfm + "\n"));
    cff_ctx_delete(pc);
}

TEST(CffMakeZfm, PreparedLinesAndMissingStrings)
{
    int32_t st = -1;
    cffuncCtx *pc = cff_ctx_new(edgeFont("zfm").c_str(), &st, collect, nullptr);
    ASSERT_TRUE(pc);
    // Each field holds a complete output line with its key, not just a value.
    MerkFontInfo m = {};
    std::snprintf(m.Weight, sizeof m.Weight, "Weight Bold");
    std::snprintf(m.FsType, sizeof m.FsType, "FsType 8");
    std::snprintf(m.Panose, sizeof m.Panose, "Panose 2 0 5 3 0 0 0 0 0 0");
    // The lines with "never" must not show up: the font or its defaults supply these values, and
    // the record is not asked for them.
    std::snprintf(m.IsFixedPitch, sizeof m.IsFixedPitch, "IsFixedPitch never");
    std::snprintf(m.FontName, sizeof m.FontName, "FontName never");
    std::snprintf(m.Slant, sizeof m.Slant, "Slant never");
    std::snprintf(m.Copyright, sizeof m.Copyright, "Copyright not used, the font has one");
    g_said.clear();
    velmotest::LibMessages out;
    std::string t = cffZfmOf(pc, 15000, &m, &st);
    EXPECT_EQ(st, 0);
    // 2048 units per em: 7.32421875; -12 degrees; no Notice string, no
    // record field for it.
    const std::vector<std::string> want = {"StartFontMetrics",
                                           "FontName MarlenCFF-Bold",
                                           "FamilyName Marlen",
                                           "FullName Marlen Bold",
                                           "Copyright Copyright Marlen",
                                           "Version 1.5",
                                           "IsFixedPitch true",
                                           "Slant -120",
                                           "Bodysize 15000",
                                           "UnderlinePosition -1501",
                                           "UnderlineThickness 747",
                                           "Weight Bold",
                                           "Panose 2 0 5 3 0 0 0 0 0 0",
                                           "FsType 8",
                                           "EndFontMetrics"};
    // The prepared lines follow the font's own ones, in the order Weight, Panose, FsType, whatever
    // order the record was filled in.
    EXPECT_EQ(lines(t), want) << t;
    EXPECT_TRUE(wasSaid("[WARNING] Notice entry missing in ZFM output\n"));
    EXPECT_NE(out.text.find("[ZFM] bodysize 15000, fact 7.324219\n"), std::string::npos) << out.text;
    cff_ctx_delete(pc);

    // A font without strings: the record's lines stand in; without a record
    // each line is left out with its warning.
    pc = cff_ctx_new(edgeFont("bare").c_str(), &st, collect, nullptr);
    ASSERT_TRUE(pc);
    MerkFontInfo r = {};
    std::snprintf(r.FamilyName, sizeof r.FamilyName, "FamilyName Given");
    std::snprintf(r.FullName, sizeof r.FullName, "FullName Given Bold");
    std::snprintf(r.Version, sizeof r.Version, "Version 002.000");
    g_said.clear();
    t = cffZfmOf(pc, 1000, &r, &st);
    EXPECT_EQ(st, 0);
    const std::vector<std::string> given = {"StartFontMetrics",   "FontName MarlenCFF-Bold",
                                            "FamilyName Given",   "FullName Given Bold",
                                            "Version 002.000",    "IsFixedPitch false",
                                            "Slant 0",            "Bodysize 1000",
                                            "UnderlinePosition -100", "UnderlineThickness 50",
                                            "EndFontMetrics"};
    EXPECT_EQ(lines(t), given) << t;
    EXPECT_TRUE(wasSaid("[WARNING] Copyright entry missing in ZFM output\n"));
    EXPECT_TRUE(wasSaid("[WARNING] Notice entry missing in ZFM output\n"));
    g_said.clear();
    // Body size 0 would make the scale factor 0; 1000 is taken instead, with a warning.
    t = cffZfmOf(pc, 0, nullptr, &st);
    EXPECT_TRUE(wasSaid("[WARNING] invalid bodysize 0, using 1000 instead\n"));
    for (const char *k : {"FamilyName", "FullName", "Copyright", "Notice", "Version"})
        EXPECT_TRUE(wasSaid(std::string("[WARNING] ") + k + " entry missing in ZFM output\n")) << k;
    // The start and end lines, FontName, IsFixedPitch, Slant, Bodysize and the two underline
    // lines.
    EXPECT_EQ(lines(t).size(), 8u) << t;
    EXPECT_TRUE(hasLine(t, "Bodysize 1000"));
    cff_ctx_delete(pc);
}

TEST(CffMakeZfm, InvalidInputAndFiles)
{
    EXPECT_EQ(cff_make_zfm(nullptr, "x.zfm", 1000, nullptr), 999);
    int32_t st = -1;
    // A null path makes a context with no font open. Status 999 for a missing output path, not the
    // 6 seen further down, shows that the path is checked before the font.
    cffuncCtx *pc = cff_ctx_new(nullptr, &st, collect, nullptr);
    ASSERT_TRUE(pc);
    g_said.clear();
    EXPECT_EQ(cff_make_zfm(pc, nullptr, 1000, nullptr), 999);
    EXPECT_EQ(cff_make_zfm(pc, "", 1000, nullptr), 999);
    EXPECT_TRUE(wasSaid("[ERROR] no ZFM file path specified\n"));
    // A closed context has no font information.
    const std::string path = velmotest::tempDir() + "/closed.zfm";
    EXPECT_EQ(cff_make_zfm(pc, path.c_str(), 1000, nullptr), 6);
    EXPECT_TRUE(velmotest::readFile(path).empty());
    ASSERT_EQ(cff_ctx_open(pc, velmotest::fontPath("FreeSerif.otf").c_str()), 0);
    EXPECT_EQ(cff_make_zfm(pc, "/nonexistent/dir/x.zfm", 1000, nullptr), 18);
    EXPECT_TRUE(wasSaid("[ERROR] cannot open ZFM file \"/nonexistent/dir/x.zfm\"\n"));
    // An existing file is replaced.
    ASSERT_TRUE(velmotest::writeFile(path, "old\n"));
    EXPECT_EQ(cff_make_zfm(pc, path.c_str(), 1000, nullptr), 0);
    EXPECT_EQ(velmotest::readFile(path).rfind("StartFontMetrics\nFontName FreeSerif\n", 0), 0u);
    // A font string outside the table reads as empty with status 9; one
    // that runs past its end is cut there.
    EXPECT_STREQ(off_to_name(pc, 4, pc->len), "");
    EXPECT_EQ(pc->ista, 9);
    // Length 0 asks for nothing and so is no error, although the offset equals the one refused
    // above.
    EXPECT_STREQ(off_to_name(pc, 0, pc->len), "");
    EXPECT_EQ(pc->ista, 0);
    // 100 bytes are asked for where 3 remain. strlen gives 3 because none of those three is zero.
    EXPECT_EQ(std::strlen(off_to_name(pc, 100, pc->len - 3)), 3u);
    cff_ctx_delete(pc);
}

} // namespace test_ttf2zfm
} // namespace
