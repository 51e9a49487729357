// Layout table dumps (GSUB, GPOS, their common listings) and VORG: golden
// lines on structures built here, the installed fonts against fontTools and
// damaged tables.
#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <map>
#include <regex>

#include "dumptest.h"
#include "mutate.h"
#include "sfntbytes.h"
#include "testfonts.h"
#include "ttdump.h"
#include "ttgpos.h"
#include "ttlayout.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_ttdump_layout {

using velmotest::Bytes;
using velmotest::dumpText;
using velmotest::fmt;
using velmotest::hasLine;
using velmotest::listingText;
using velmotest::MemFont;

namespace {

// Loads the glyph names the dumps print and frees them when the scope ends. freeGlyphNames takes
// no argument, so the names are shared state and not part of this object: declare one before the
// dumps that print names, and do not let two overlap, because the first one destroyed would free
// the names for both.
struct GlyphNames {
    explicit GlyphNames(SfntData *font) { velmotest::fillGlyphNames(font); }
    ~GlyphNames() { velmotest::freeGlyphNames(); }
};

} // namespace

TEST(TtDumpLayout, DeviceTableDeltas)
{
    // Format 2 packs signed 4-bit deltas from the high end of the word. 0x19F7 gives 1 for 9 ppem,
    // 9 = -7 for 10 ppem and F = -1 for 11 ppem. The last nibble, 7, lies past EndSize and must
    // not be listed.
    uint16_t w2 = 0x19F7;
    DeviceTable d2 = {9, 11, 2, &w2};
    std::string t = listingText([&](FILE *fp) { dumpDeviceTable(&d2, fp, 4); });
    EXPECT_EQ(t, "    Dump of DeviceTable\n    -------------------\n        StartSize  : 9\n        EndSize    : 11\n"
                 "        DeltaFormat: 2\n            val [0]: 0x19f7\n"
                 "                at 9 ppem:  0x0  =   1\n                at 10 ppem:  0x1  =   -7\n"
                 "                at 11 ppem:  0x2  =   -1\n    (End dump of DeviceTable)\n");
    // Format 1 uses signed 2-bit deltas, so eight sizes fill one word exactly. 0xE400 starts with
    // the bits 11 10 01 00, which read as -1, -2, 1 and 0; the remaining sizes up to 8 ppem are 0.
    uint16_t w1 = 0xE400;
    DeviceTable d1 = {1, 8, 1, &w1};
    t = listingText([&](FILE *fp) { dumpDeviceTable(&d1, fp, 0); });
    EXPECT_NE(t.find("at 1 ppem:  0x0  =   -1\n"), std::string::npos);
    EXPECT_NE(t.find("at 2 ppem:  0x1  =   -2\n"), std::string::npos);
    EXPECT_NE(t.find("at 3 ppem:  0x2  =   1\n"), std::string::npos);
    EXPECT_NE(t.find("at 8 ppem:  0x7  =   0\n"), std::string::npos);
    // Format 3 holds two signed bytes a word: 0xF0 is -16 and 0xE1 is -31. Both have the sign bit
    // set, so a dump that forgot the sign extension would show 240 and 225.
    uint16_t w3 = 0xF0E1;
    DeviceTable d3 = {5, 6, 3, &w3};
    t = listingText([&](FILE *fp) { dumpDeviceTable(&d3, fp, 0); });
    EXPECT_NE(t.find("at 5 ppem:  0x0  =   -16\n"), std::string::npos);
    EXPECT_NE(t.find("at 6 ppem:  0x1  =   -31\n"), std::string::npos);
    // Format 0 with a null delta pointer: the header and the closing line are still written, but
    // no value row, so the pointer is not followed.
    DeviceTable d0 = {0, 0, 0, nullptr};
    t = listingText([&](FILE *fp) { dumpDeviceTable(&d0, fp, 0); });
    EXPECT_EQ(t.find("val ["), std::string::npos);
    EXPECT_NE(t.find("DeltaFormat: 0\n(End dump of DeviceTable)\n"), std::string::npos);
}

TEST(TtDumpLayout, ValueRecordsAndAnchors)
{
    // A value record stores just the values whose format bit is set, one after the other. With
    // 0x0005 (bits 0 and 2) the second stored value is the X advance, not the Y placement, so the
    // dump has to step through the array by set bits and not by bit number.
    int16_t vals[2] = {10, -20};
    ValueRecord v = {vals, {nullptr, nullptr, nullptr, nullptr}};
    std::string t = listingText([&](FILE *fp) { DumpValueRecord(fp, "   pre ", 0x0005, &v); });
    EXPECT_EQ(t, "   pre  Xplacement 10\n   pre  Xadvance -20\n");
    // The bits of 0x0F00 name neither a value nor a device table, so nothing is printed, not even
    // the prefix.
    t = listingText([&](FILE *fp) { DumpValueRecord(fp, "x", 0x0F00, &v); });
    EXPECT_EQ(t, "");
    AnchorTable a1 = {1, -5, 700, 0, 0, 0, nullptr, nullptr};
    t = listingText([&](FILE *fp) { dumpAnchorTable(&a1, fp, 2); });
    EXPECT_EQ(t, "  Format of this Anchor Table: 1\n  X/Yanc    -5/  700 \n");
    // The offset fields of this format 3 anchor are 0 while its device pointers are set. The
    // device listing is expected all the same, so it does not depend on a nonzero offset.
    DeviceTable zero = {0, 0, 0, nullptr};
    AnchorTable a3 = {3, 1, 2, 0, 0, 0, &zero, &zero};
    t = listingText([&](FILE *fp) { dumpAnchorTable(&a3, fp, 2); });
    EXPECT_NE(t.find("\n AnchorTableFmt3: Offset to XDeviceTable 0 \n      Dump of DeviceTable\n"), std::string::npos);
}

TEST(TtDumpLayout, LanguageSystemsAndScripts)
{
    uint16_t idx[1] = {3};
    // 0xFFFF in the second field is the layout tables' mark for no required feature and is listed
    // as (none), not as 65535. The one feature index, 3, is listed with a pointer to FeatureRecord
    // # 3.
    LangSysTable ls = {0, 0xFFFF, 1, idx};
    std::string t = listingText([&](FILE *fp) { dumpLangSysTable(&ls, fp); });
    EXPECT_TRUE(hasLine(t, "                Index of a feature required for this language system: (none)"));
    EXPECT_TRUE(hasLine(t, "                    ---> see \"List of FeatureRecord # 3\" below"));
    EXPECT_NE(t.find("\n\n                (End dump of LangSys table\n"), std::string::npos);
    t = listingText([&](FILE *fp) { dumpDefaultLangSysTable(&ls, fp); });
    EXPECT_TRUE(hasLine(t, "                (End dump of DefaultLangSys table)"));
    // A zeroed script has neither a default language system nor records. The comparison covers the
    // whole output, so any line after the two zero counts fails the test.
    ScriptTable st = {};
    t = listingText([&](FILE *fp) { dumpScriptTable(&st, fp); });
    EXPECT_EQ(t, "            List of Script Table\n            --------------------\n"
                 "            Offset to DefaultLangSysTable: 0\n"
                 "            Number of LangSysRecords for this script: 0\n");
}

TEST(TtDumpLayout, FeatureParametersAndCoverages)
{
    FeatureParameters p = {};
    // Nine characters are one more than a row of eight, so the last one must start a second row.
    // Codes are printed in hex with at least three digits: 0x41 gives 041, while 0x4E00 keeps its
    // four digits.
    uint32_t chars[9] = {0x41, 0x42, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48, 0x4E00};
    p.charCount = 9;
    p.character = chars;
    std::string t = listingText([&](FILE *fp) { dumpFeatureParams(0x63763031u, &p, 8, fp); });
    // Continuation lines stand under the text after "FeatureParams: cv01 ", which is 20 characters
    // long. With the indent of 8 used here that makes 28 blanks; the ss20 case below has indent 0
    // and therefore 20.
    const std::string pad(28, ' ');
    // rfind with position 0 can match at the very start only, so this is a test for a prefix.
    EXPECT_EQ(t.rfind("        FeatureParams: cv01 format = 0\n" + pad + "featUiLabelNameId = 0\n", 0), 0u);
    EXPECT_NE(t.find(pad + "list of characters with glyph variants (unicodes):\n" + pad +
                     " 041 042 043 044 045 046 047 048\n" + pad + " 4e00\n\n"),
              std::string::npos)
        << t;
    // The count stays 9 but there is no array behind it, so the dump has to stop after the count
    // line. That line, "charCount = 9" with its newline, is 14 characters long, and the size test
    // keeps substr from throwing on a shorter text.
    p.character = nullptr;
    t = listingText([&](FILE *fp) { dumpFeatureParams(0x63763031u, &p, 8, fp); });
    EXPECT_TRUE(t.size() > 14 && t.substr(t.size() - 14) == "charCount = 9\n");
    // The tag is read as four characters: 0x73733231 is ss21, one past the last stylistic set
    // ss20. Further down cv00 lies just before the first character variant, cv01. Both edges must
    // fall into the unsupported branch, while ss20 itself is still dumped.
    t = listingText([&](FILE *fp) { dumpFeatureParams(0x73733231u, &p, 8, fp); });
    EXPECT_EQ(t, "        FeatureParams: ss21 " + pad + "dump not supported for this feature)\n\n");
    t = listingText([&](FILE *fp) { dumpFeatureParams(0x63763030u, &p, 0, fp); });
    EXPECT_NE(t.find("dump not supported for this feature)"), std::string::npos);
    p.Version = 0, p.UINameID = 256;
    t = listingText([&](FILE *fp) { dumpFeatureParams(0x73733230u, &p, 0, fp); });
    EXPECT_EQ(t, "FeatureParams: ss20 Version = 0\n                    UINameID = 256\n\n");

    // A null coverage pointer gives the heading and a note instead of a crash.
    t = listingText([&](FILE *fp) { dumpCoverageTableIndent(nullptr, fp, 2); });
    EXPECT_EQ(t, "  dumpCoverageTable: List of the Coverage Table\n  --------------------------------------------\n"
                 "  Pointer to Coverage Table is NULL, returning. \n");
    // An unknown format has no body that could be read, so the null body pointer is left alone and
    // the listing consists of the format and the closing line.
    CoverageTable c3 = {3, nullptr};
    t = listingText([&](FILE *fp) { dumpCoverageTable(&c3, fp); });
    EXPECT_NE(t.find("        Format of this Coverage Table: 3\n        (End of dump of the Coverage Table)\n\n"),
              std::string::npos);
    uint16_t glyphs[2] = {5, 70000 % 65536};
    CoverageFormat1 f1 = {2, glyphs};
    CoverageTable c1 = {1, &f1};
    // No font is given here, so the names take the <GIDn> form that the next check expects. The
    // object lives until the end of the test and so covers the class definition dumps as well.
    GlyphNames names(nullptr);
    t = listingText([&](FILE *fp) { dumpCoverageTableIndent(&c1, fp, 0); });
    EXPECT_TRUE(hasLine(t, "        Glyph ID # 0: 5 <GID5>"));
    // The first argument of the class definition dumps tells which layout the pointer has,
    // independently of the format stored in the table. The same table is therefore refused when
    // passed with 0 and listed from start glyph 3 when passed with 1.
    ClassDefFormat1Table cd = {1, 3, 0, nullptr};
    t = listingText([&](FILE *fp) { dumpClassDefinitionTableIndent(0, &cd, fp, 4); });
    EXPECT_TRUE(hasLine(t, "    ******* ClassDefinition Table  other than format 1/2 not supported ************"));
    t = listingText([&](FILE *fp) { dumpClassDefinitionTable(1, &cd, fp); });
    EXPECT_TRUE(hasLine(t, "        StartGlyph  3 "));
    t = listingText([&](FILE *fp) { dumpClassDefTabIndent(&c3, fp, 0); });
    EXPECT_EQ(t, "Error: Bad ClassDefTab 3: \n");
}

TEST(TtDumpLayout, VorgLines)
{
    // Sixteen-bit fields in table order: version 1.0, default origin 880, two entries, then the
    // pairs (7, -120) and (9, 900). Numbers are padded to five places with the sign counted in,
    // hence -0120 beside 00900.
    Bytes vorg;
    vorg.u16(1).u16(0).u16(880).u16(2).u16(7).u16(-120).u16(9).u16(900);
    MemFont f({{"VORG", vorg}});
    int16_t st = -1;
    const std::string t = dumpText(ttdumpVORG, f.font(), &st);
    ASSERT_EQ(st, 0);
    EXPECT_EQ(t, "    VORG Header\n    -----------\n    majorVersion 1\n    minorVersion 0\n    defaultVertOriginY 880\n"
                 "    numVertOriginYMetrics 2\n        #0 GlyphIndex 00007 VertOriginY -0120\n"
                 "        #1 GlyphIndex 00009 VertOriginY 00900\n");
    // A font without tables separates the two conventions: a missing VORG is reported in the dump
    // with status 0, whereas a missing GSUB or GPOS writes nothing and returns its own code, 49 or
    // 48.
    MemFont none({});
    EXPECT_EQ(dumpText(ttdumpVORG, none.font(), &st), "    No VORG Table present\n");
    EXPECT_EQ(st, 0);
    EXPECT_EQ(dumpText(ttdumpGSUB, none.font(), &st), "");
    EXPECT_EQ(st, 49);
    EXPECT_EQ(dumpText(ttdumpGPOSOnly, none.font(), &st), "");
    EXPECT_EQ(st, 48);
}

// ---------------------------------------------------------------------------
// Installed fonts against fontTools
// ---------------------------------------------------------------------------

namespace {

// Returns what the fontTools script reports as key and value strings, such as "GSUB.lookup.0".
// With vorgOnly set the caller should count on the VORG keys alone.
std::map<std::string, std::string> layoutSpot(const std::string &path, int number, bool vorgOnly = false)
{
    return velmotest::toolFields("dump_layout_spot.py", path, number, vorgOnly ? "vorg" : "");
}

// The lookups of a listing in list order: "type count flag" per lookup.
std::vector<std::string> listedLookups(const std::string &text, const std::string &indent)
{
    std::vector<std::string> out;
    const std::vector<std::string> ls = velmotest::lines(text);
    for (size_t i = 0; i + 2 < ls.size(); ++i) {
        int type = 0, count = 0;
        unsigned flag = 0;
        // A blank in a sscanf format matches any run of white space, even an empty one, so sscanf
        // alone would also accept lines at another depth. The compare demands the exact indent; 11
        // is the length of "LookupType:".
        if (std::sscanf(ls[i].c_str(), (indent + "LookupType: %d").c_str(), &type) != 1 ||
            ls[i].compare(0, indent.size() + 11, indent + "LookupType:") != 0)
            continue;
        std::sscanf(ls[i + 1].c_str(), (indent + "LookupFlag: %x").c_str(), &flag);
        size_t k = i + 2;
        // A mark filtering set adds a line between the flag and the subtable count, so the count
        // is then found one line further down.
        if (ls[k].find("MarkFilteringSet") != std::string::npos)
            ++k;
        std::sscanf(ls[k].c_str(), (indent + "Number of subtables for this lookup: %d").c_str(), &count);
        // The flag is written in hex, as in the script's field: type 4 with one subtable and flag
        // 9 becomes "4 1 9". Both sides have to keep this form, since they are compared as
        // strings.
        out.push_back(fmt("%d %d %x", type, count, flag));
    }
    return out;
}

// Compares the layout dumps of one font with the script's fields. GSUB and GPOS are checked when
// the font has them, VORG in either case, because its absence has a text of its own. The function
// must return void, as the ASSERT macros leave it with a plain return.
void checkLayout(const std::string &path, int number)
{
    SCOPED_TRACE(path + " #" + std::to_string(number));
    MemFont f = MemFont::fromFile(path, number);
    const auto m = layoutSpot(path, number);
    // Declared after the font, so the names are freed before the font goes away.
    GlyphNames names(f.font());
    int16_t st = -1;
    SfntDirEntryPtr e = nullptr;
    if (SfntGetTabPtr(f.font(), velmotest::tagOf("GSUB"), &e)) {
        const std::string t = dumpText(ttdumpGSUB, f.font(), &st);
        ASSERT_EQ(st, 0);
        EXPECT_TRUE(hasLine(t, fmt("    Number of Script Records: %d", std::atoi(m.at("GSUB.scripts").c_str()))));
        EXPECT_TRUE(hasLine(t, fmt("    Number of FeatureRecords in this table: %d",
                                   std::atoi(m.at("GSUB.features").c_str()))));
        const auto lk = listedLookups(t, "            ");
        // The counts have to agree before the loop starts; otherwise m.at would throw for a lookup
        // the script does not know.
        ASSERT_EQ((int)lk.size(), std::atoi(m.at("GSUB.lookups").c_str()));
        for (size_t i = 0; i < lk.size(); ++i)
            EXPECT_EQ(lk[i], m.at(fmt("GSUB.lookup.%d", (int)i))) << i;
        // This note marks data that lies outside the table, so an undamaged font must not produce
        // it.
        EXPECT_EQ(t.find(ttdumpNoteOutside), std::string::npos);
    }
    if (SfntGetTabPtr(f.font(), velmotest::tagOf("GPOS"), &e)) {
        std::string t = dumpText(ttdumpGPOSOnly, f.font(), &st);
        ASSERT_EQ(st, 0);
        EXPECT_TRUE(hasLine(t, fmt("    Number of FeatureRecords in this table: %d",
                                   std::atoi(m.at("GPOS.features").c_str()))));
        EXPECT_EQ(t.find(ttdumpNoteOutside), std::string::npos);
        // The features were read from the GPOS-only dump; the lookups come from this one, which
        // afterwards goes on to VORG, as the last check of this block shows. Lookup lines stand at
        // 8 blanks here and at 12 in the GSUB dump.
        t = dumpText(ttdumpGPOS, f.font(), &st);
        ASSERT_EQ(st, 0);
        const auto lk = listedLookups(t, "        ");
        ASSERT_EQ((int)lk.size(), std::atoi(m.at("GPOS.lookups").c_str()));
        for (size_t i = 0; i < lk.size(); ++i)
            EXPECT_EQ(lk[i], m.at(fmt("GPOS.lookup.%d", (int)i))) << i;
        EXPECT_NE(t.find("    Trying to dump the VORG Table..."), std::string::npos);
    }
    const std::string vorg = dumpText(ttdumpVORG, f.font(), &st);
    EXPECT_EQ(st, 0);
    if (m.count("VORG.default")) {
        EXPECT_TRUE(hasLine(vorg, "    defaultVertOriginY " + m.at("VORG.default")));
        EXPECT_TRUE(hasLine(vorg, "    numVertOriginYMetrics " + m.at("VORG.count")));
        // Entry fields are told from VORG.default and VORG.count by the digit after the five
        // characters of "VORG.". The number in the key is the row and the value holds glyph and
        // origin: VORG.12 with "34 880" asks for row #12, glyph 00034, origin 00880.
        for (const auto &kv : m)
            if (kv.first.rfind("VORG.", 0) == 0 && std::isdigit((unsigned char)kv.first[5])) {
                int g = 0, y = 0;
                std::sscanf(kv.second.c_str(), "%d %d", &g, &y);
                EXPECT_TRUE(hasLine(vorg, fmt("        #%d GlyphIndex %05d VertOriginY %05d",
                                              std::atoi(kv.first.c_str() + 5), g, y)));
            }
    } else {
        EXPECT_EQ(vorg, "    No VORG Table present\n");
    }
}

} // namespace

TEST(TtDumpLayout, DejaVuSansAgainstFontTools) { checkLayout(velmotest::fontPath("DejaVuSans.ttf"), 0); }
TEST(TtDumpLayout, FreeSerifAgainstFontTools) { checkLayout(velmotest::fontPath("FreeSerif.otf"), 0); }
TEST(TtDumpLayout, NotoSansCjkFirstFontAgainstFontTools)
{
    checkLayout(velmotest::fontPath("NotoSansCJK-Regular.ttc"), 0);
}

TEST(TtDumpLayout, NotoSansCjkOtherFontsVorg)
{
    const std::string path = velmotest::fontPath("NotoSansCJK-Regular.ttc");
    // Font 0 of the collection gets the full comparison above, so for fonts 1 to 9 the VORG count
    // is enough.
    for (int n = 1; n < 10; ++n) {
        SCOPED_TRACE(n);
        MemFont f = MemFont::fromFile(path, n);
        auto m = layoutSpot(path, n, true);
        int16_t st = -1;
        const std::string vorg = dumpText(ttdumpVORG, f.font(), &st);
        EXPECT_EQ(st, 0);
        EXPECT_TRUE(hasLine(vorg, "    numVertOriginYMetrics " + m["VORG.count"]));
    }
}

TEST(TtDumpLayout, TruncatedAndMutatedTablesStayInside)
{
    MemFont base = MemFont::fromFile(velmotest::fontPath("DejaVuSans.ttf"));
    GlyphNames names(base.font());
    const auto tables = base.tables();
    for (const char *tag : {"GSUB", "GPOS", "VORG"}) {
        std::string bytes;
        for (const auto &t : tables)
            if (t.first == tag)
                bytes = t.second;
        // A table the base font does not have cannot be damaged and is passed over.
        if (bytes.empty())
            continue;
        velmotest::Mutation how;
        how.rounds = 25;
        how.front = 200;
        velmotest::mutate(bytes, how, [&](const uint8_t *p, uint32_t n, int) {
            // The font of each round holds just the damaged table, while the glyph names still
            // come from the intact base font. Every dump runs on it, so those for the other tables
            // go through their missing-table path.
            MemFont f({{tag, std::string((const char *)p, n)}});
            int16_t st = -1;
            for (velmotest::DumpFn fn : {ttdumpGSUB, ttdumpGPOSOnly, ttdumpGPOS, ttdumpVORG}) {
                dumpText(fn, f.font(), &st);
                // Damage may be tolerated (0), refused by a converter (7000 and up) or, for the
                // absent tables, reported as 48 or 49. The text itself is not compared; what
                // counts is that each dump returns, and with a status from this set.
                EXPECT_TRUE(st == 0 || st >= 7000 || st == 48 || st == 49) << tag << " " << st;
            }
        });
    }
}

} // namespace test_ttdump_layout
} // namespace
