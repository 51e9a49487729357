// The embedded bitmap dumps: strikes built here with bit-aligned and
// byte-aligned images, index formats 1, 2, 3 and 5, images in formats the
// listing does not read and images outside the table; damaged copies.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "dumptest.h"
#include "eblcbytes.h"
#include "fuzzseed.h"
#include "mutate.h"
#include "sfntbytes.h"
#include "testfonts.h"
#include "ttdump.h"
#include "tteblc.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_ttdump_eblc {

using velmotest::dumpText;
using velmotest::hasLine;
using velmotest::MemFont;
using velmotest::w16;
using velmotest::w32;
using velmotest::w8;

namespace {

typedef std::vector<uint8_t> Vec;

std::string str(const Vec &v)
{
    return std::string(v.begin(), v.end());
}

// One index subtable of a strike: index format 1 with its offsets (from
// imageDataOffset), 2 with its image size and metrics, 3 with its offsets,
// 5 with image size, metrics and glyph codes.
struct Sub {
    // The order of the members is the order of the braces in the tests: index format, image
    // format, first and last glyph, data offset, then the rest.
    int indexFormat, imageFormat, first, last;
    uint32_t imageDataOffset;
    // Index formats 1 and 3 need one offset more than there are glyphs, because the length of an
    // image is the next offset minus its own.
    std::vector<uint32_t> offsets;
    // The defaults from here on let a subtable of index format 1 or 3 be written with six values.
    uint32_t imageSize = 0;
    int height = 0, width = 0;
    std::vector<int> codes = {};
};

// Big metrics of an image: height, width, bearings 1 and height, advance.
void imageMetrics(Vec &b, int h, int w)
{
    for (int v : {h, w, 1, h, w + 1, 0, h, h + 1})
        w8(b, v);
}

// An EBLC table of one strike of the given ppem with the subtables.
Vec eblcOf(const std::vector<Sub> &subs, int ppemX = 12, int ppemY = 13)
{
    Vec b;
    w32(b, 0x00020000);
    w32(b, 1);
    const size_t size = b.size();
    // The first two zeros are the offset and the byte size of the subtable array, both patched
    // below. The last one is the colorRef.
    w32(b, 0), w32(b, 0), w32(b, (uint32_t)subs.size()), w32(b, 0);
    velmotest::eblcLineMetrics(b, 9, -3);
    velmotest::eblcLineMetrics(b, 0, 0);
    // The glyph range of the strike comes from the first and last entries as given, not from a
    // minimum and maximum. TestPair therefore gets 10 to 41 although one of its subtables holds
    // glyphs 5 and 6.
    w16(b, subs.empty() ? 0 : subs.front().first);
    w16(b, subs.empty() ? 0 : subs.back().last);
    w8(b, ppemX), w8(b, ppemY), w8(b, 1), w8(b, 1);
    // The 8-byte header and the 48-byte strike record put the array at 56.
    const size_t array = b.size();
    velmotest::setBe32(b, size, (uint32_t)array);
    // Each array entry takes 8 bytes: first glyph, last glyph and an offset that is filled in when
    // its subtable is written.
    for (const Sub &s : subs)
        w16(b, s.first), w16(b, s.last), w32(b, 0);
    for (size_t i = 0; i < subs.size(); ++i) {
        const Sub &s = subs[i];
        // Entry i has its offset 4 bytes in, and the value counts from the array and not from the
        // table. With six subtables the first one starts at 6 * 8 = 48.
        velmotest::setBe32(b, array + 8 * i + 4, (uint32_t)(b.size() - array));
        w16(b, s.indexFormat), w16(b, s.imageFormat), w32(b, s.imageDataOffset);
        if (s.indexFormat == 1)
            for (uint32_t o : s.offsets)
                w32(b, o);
        // Index format 3 stores 16-bit offsets, so values above 65535 do not fit.
        if (s.indexFormat == 3)
            for (uint32_t o : s.offsets)
                w16(b, (int)o);
        // In these two formats the images share one size and one set of metrics, which is why both
        // stand in the subtable.
        if (s.indexFormat == 2 || s.indexFormat == 5) {
            w32(b, s.imageSize);
            imageMetrics(b, s.height, s.width);
        }
        if (s.indexFormat == 5) {
            w32(b, (uint32_t)s.codes.size());
            for (int c : s.codes)
                w16(b, c);
        }
        // Fills up to a multiple of four so that the next subtable starts on a 32-bit boundary. An
        // odd number of glyph codes or 16-bit offsets would otherwise leave it two bytes off.
        while (b.size() % 4)
            w8(b, 0);
    }
    // The size covers the array and the subtables behind it, so it can be set only after the last
    // one.
    velmotest::setBe32(b, size + 4, (uint32_t)(b.size() - array));
    return b;
}

// The test pair: glyphs 10-19 (index 1, image 7: 5 x 3 bit-aligned, the
// 16th bit set), glyph 20 (index 1, image 6: 10 x 2 byte-aligned), glyphs 30
// and 31 (index 5, image 5: 4 x 4), glyphs 5-6 (index 2), glyph 40 (index 1,
// image 1: small metrics), glyph 41 (index 1, image 7 beyond the table).
struct TestPair {
    Vec eblc, ebdt;
    // Builds the image data first and notes where each group starts, because the subtables need
    // these positions. The groups start at 4, 104, 116 and 120, and the data ends at 126.
    TestPair()
    {
        w32(ebdt, 0x00020000);
        const uint32_t f7 = (uint32_t)ebdt.size();
        std::vector<uint32_t> offs;
        for (int g = 0; g < 10; ++g) {
            // Each image has 8 bytes of metrics and 2 of bits, so the offsets run 0, 10, 20 and so
            // on up to 90.
            offs.push_back((uint32_t)ebdt.size() - f7);
            imageMetrics(ebdt, 3, 5);
            w8(ebdt, 0xAA), w8(ebdt, 0xBF);
        }
        // The eleventh offset, 100, closes the last of the ten images.
        offs.push_back((uint32_t)ebdt.size() - f7);
        const uint32_t f6 = (uint32_t)ebdt.size();
        imageMetrics(ebdt, 2, 10);
        // Each row of 10 pixels takes two bytes. The first row is full, and the second has only
        // its first and tenth bits set.
        w8(ebdt, 0xFF), w8(ebdt, 0xFF), w8(ebdt, 0x80), w8(ebdt, 0x40);
        const uint32_t f6end = (uint32_t)ebdt.size() - f6;
        const uint32_t f5 = (uint32_t)ebdt.size();
        // Two images of 16 bits with no metrics of their own, as image format 5 takes them from
        // the subtable. Glyph 30 has the first two bytes and glyph 31 the other two.
        w8(ebdt, 0x96), w8(ebdt, 0x69), w8(ebdt, 0xF0), w8(ebdt, 0x0F);
        const uint32_t f1 = (uint32_t)ebdt.size();
        // Five bytes of small metrics followed by one byte of bits.
        for (int v : {2, 2, 0, 2, 3, 0xC0})
            w8(ebdt, v);
        const uint32_t f1end = (uint32_t)ebdt.size() - f1;
        Sub a{1, 7, 10, 19, f7, offs};
        Sub b{1, 6, 20, 20, f6, {0, f6end}};
        Sub c{5, 5, 30, 31, f5, {}, 2, 4, 4, {30, 31}};
        // Points to the same data as the subtable before it. Its index format 2 is what brings the
        // "Unimplemented" line into the listings.
        Sub d{2, 5, 5, 6, f5, {}, 2, 4, 4};
        Sub e{1, 1, 40, 40, f1, {0, f1end}};
        // The data is only 126 bytes long, so an image at 5000 lies far outside it.
        Sub f{1, 7, 41, 41, 5000, {0, 20}};
        eblc = eblcOf({a, b, c, d, e, f});
    }
};

MemFont pairFont(const TestPair &p)
{
    return MemFont({{"EBLC", str(p.eblc)}, {"EBDT", str(p.ebdt)}, {"maxp", velmotest::maxpTable(50)}});
}

// Lists the glyphs from first up to but not including last, and returns what the file then holds.
// The status goes to the caller through the pointer.
std::string rangeText(SfntData *font, uint16_t first, uint16_t last, int16_t *status)
{
    const std::string path = velmotest::tempDir() + "/ebdt_range.txt";
    // Without this, a call that writes nothing would hand back the listing of an earlier call,
    // since the path is the same each time.
    std::remove(path.c_str());
    *status = ttdumprangeEBDT(font, path.c_str(), first, last);
    return velmotest::readFile(path);
}

// Works like rangeText for one glyph, with a file name of its own.
std::string glyphText(SfntData *font, uint16_t glyph, int16_t *status)
{
    const std::string path = velmotest::tempDir() + "/ebdt_glyph.txt";
    std::remove(path.c_str());
    *status = ttdumpEBDT(font, path.c_str(), glyph);
    return velmotest::readFile(path);
}

// The listing puts these blanks before each row and once more after the last line end. Whatever is
// printed after a picture therefore starts behind 16 blanks on the same line.
const std::string kBlanks16(16, ' ');
// 12 and 13 are the default ppem values of eblcOf, so this text fits only strikes built without
// other values.
const std::string kPpem = velmotest::fmt("       horizontal pixels per em:     %8d\n", 12) +
                          velmotest::fmt("       vertical pixels per em:       %8d\n", 13);

// Gives the eight lines that the listing should print for an image written by imageMetrics with
// the same height and width.
std::string metrics(int h, int w)
{
    std::string s;
    const char *names[8] = {"height      ", "width       ", "horiBearingX", "horiBearingY",
                            "horiAdvance ", "vertBearingX", "vertBearingY", "vertAdvance "};
    const int values[8] = {h, w, 1, h, w + 1, 0, h, h + 1};
    for (int i = 0; i < 8; ++i)
        s += velmotest::fmt("             %s     %8d\n", names[i], values[i]);
    return s;
}

} // namespace

TEST(TtDumpEblc, ErrorTexts)
{
    // The index into the texts is the status number: 44 and 45 are also what the dumps return in
    // the MissingTables test.
    EXPECT_STREQ(TL_Error_Text[0], "Buffer too small !");
    EXPECT_STREQ(TL_Error_Text[8], "'glyp' table not found !");
    EXPECT_STREQ(TL_Error_Text[26], "Character layout file ($lg/tt.cha) not found !");
    EXPECT_STREQ(TL_Error_Text[44], "'EBLC' table not found !");
    EXPECT_STREQ(TL_Error_Text[45], "'EBDT' table not found !");
    EXPECT_STREQ(TL_Error_Text[50], " Allocation Failure !");
    EXPECT_STREQ(TL_Error_Text[57], "Unused Error Message   !");
    // Covers the entries 0 to 57, so a gap between the texts compared above would show up too.
    for (int i = 0; i < 58; ++i)
        EXPECT_NE(TL_Error_Text[i], nullptr);
}

TEST(TtDumpEblc, BitPictures)
{
    // Bit-aligned 5 x 3 from the first 15 bits; the 16th is not shown.
    const uint8_t bits[] = {0xAA, 0xBF};
    // Rows follow each other without filling: 0xAA 0xBF is 10101 01010 11111 and a spare 1, so the
    // second row takes three bits from the first byte and two from the second.
    EXPECT_EQ(velmotest::listingText([&](FILE *fp) { ebdtdspbits(bits, 5, 3, fp); }),
              "\n" + kBlanks16 + "*.*.*\n" + kBlanks16 + ".*.*.\n" + kBlanks16 + "*****\n" + kBlanks16);
    // Byte-aligned 8 x 3: one byte a row; 10 wide: two bytes a row, the last
    // six bits of each row skipped.
    const uint8_t rows8[] = {0x81, 0x00, 0xFF};
    EXPECT_EQ(velmotest::listingText([&](FILE *fp) { ebdtdspbits8(rows8, 8, 3, fp); }),
              "\n" + kBlanks16 + "*......*\n" + kBlanks16 + "........\n" + kBlanks16 + "********\n" + kBlanks16);
    const uint8_t rows10[] = {0xFF, 0xFF, 0x80, 0x40};
    EXPECT_EQ(velmotest::listingText([&](FILE *fp) { ebdtdspbits8(rows10, 10, 2, fp); }),
              "\n" + kBlanks16 + "**********\n" + kBlanks16 + "*........*\n" + kBlanks16);
    // Height 0: a line end and 16 blanks; no data: nothing.
    EXPECT_EQ(velmotest::listingText([&](FILE *fp) { ebdtdspbits(bits, 5, 0, fp); }), "\n" + kBlanks16);
    EXPECT_EQ(velmotest::listingText([&](FILE *fp) { ebdtdspbits(nullptr, 5, 3, fp); }), "");
    // A start value that is neither 0 nor 1 shows that the function really stores its result.
    uint32_t black = 7;
    // Bits are numbered from 1, beginning with the highest bit of the first byte. 0xAA starts with
    // 1 and 0, and bit 16 is the lowest bit of 0xBF.
    ebdtgetbit(bits, 1, &black);
    EXPECT_EQ(black, 1u);
    ebdtgetbit(bits, 2, &black);
    EXPECT_EQ(black, 0u);
    ebdtgetbit(bits, 16, &black);
    EXPECT_EQ(black, 1u);
}

TEST(TtDumpEblc, LocationListing)
{
    TestPair p;
    // Both tables go in as one string, and the size passed with it is the place where the EBDT
    // bytes begin.
    velmotest::fuzzTableSeed("dump_eblc", "rDumpEblc", (uint16_t)p.eblc.size(), str(p.eblc) + str(p.ebdt));
    MemFont f = pairFont(p);
    int16_t st = -1;
    const std::string t = dumpText(ttdumpEBLC, f.font(), &st);
    ASSERT_EQ(st, 0);
    // The listing prints ten offsets to a row. The eleven offsets of the first subtable thus give
    // a row from 0 to 90 and a second row holding just 100.
    std::string tenRow = velmotest::fmt("             %6d", 0);
    for (int k = 1; k < 10; ++k)
        tenRow += velmotest::fmt(" %6d", 10 * k);
    tenRow += "\n";
    EXPECT_EQ(t.rfind("   ********************************************\n"
                      "   **'EBLC' - embedded Bitmap Location Table **\n"
                      "   **'EBDT' - embedded Bitmap Data Table     **\n"
                      "   ********************************************\n\n"
                      "   Embedded Bitmap Location Table header\n"
                      "   -------------------------------------\n\n"
                      "   Version  :               2.0000\n" +
                          velmotest::fmt("   # strikes:               %6d\n\n\n", 1) +
                          "   strike number      1\n   --------------------\n\n" +
                          velmotest::fmt("       indexSubTableArrayOffset:     %8d\n", 56),
                      0),
              0u)
        << t;
    EXPECT_NE(t.find(velmotest::fmt("       NumberOfIndexSubTables:       %8d\n", 6) +
                     velmotest::fmt("       colorRef:                     %8d\n", 0) +
                     "       horizontal line metrics:\n" +
                     velmotest::fmt("           ascender:                 %8d\n", 9) +
                     velmotest::fmt("           descender:                %8d\n", -3) +
                     velmotest::fmt("           widthMax:                 %8d\n", 0)),
              std::string::npos);
    // The row of the first subtable ends in 48, its offset behind six array entries of 8 bytes.
    EXPECT_NE(t.find(kPpem + velmotest::fmt("       bitDepth:                     %8d\n", 1) +
                     velmotest::fmt("       flags:                        %8d\n\n", 1) +
                     "       List Of Index Sub Table Arrays:\n\n"
                     "             #  firstGlyph  lastGlyph  AddOffset\n"
                     "           -------------------------------------\n" +
                     velmotest::fmt("          %4d      %6d     %6d     %6d\n", 1, 10, 19, 48)),
              std::string::npos)
        << t;
    // The number above each glyph is its offset within the subtable's images: 0 for glyph 10 and
    // 10 for glyph 11. The second one stands behind the blanks that end the first picture.
    EXPECT_NE(t.find("\n \n       List Of Index Sub Tables:\n\n             1. Index Sub Table\n"
                     "             -------------------------------\n"
                     "             Index Format:                1\n"
                     "             Image Format:                7\n"
                     "             Image Data Offset:           4\n\n"
                     "             Offsets:        \n" +
                     tenRow + "                100\n\n"
                     "      0\n          GlyphID (test)            10\n" +
                         metrics(3, 5) + "\n" + kBlanks16 + "*.*.*\n" + kBlanks16 + ".*.*.\n" + kBlanks16 +
                         "*****\n" + kBlanks16 + "     10\n          GlyphID (test)            11\n"),
              std::string::npos)
        << t;
    // Ten glyphs 10 to 19.
    EXPECT_NE(t.find("          GlyphID (test)            19\n"), std::string::npos);
    // The byte-aligned glyph: two offsets on a row, one empty line.
    EXPECT_NE(t.find("             Offsets:        \n                  0     12\n\n      0\n"
                     "          GlyphID (test)            20\n" +
                     metrics(2, 10) + "\n" + kBlanks16 + "**********\n" + kBlanks16 + "*........*\n" + kBlanks16 +
                     "\n             3. Index Sub Table\n"),
              std::string::npos)
        << t;
    // Index format 5.
    EXPECT_NE(t.find("             Image Format:                5\n"
                     "             Image Data Offset:           116\n\n"
                     "             image size              2\n" +
                     metrics(4, 4) +
                     "             numGlyphs               2\n\n"
                     "             Glyph Codes:        \n"
                     "               30     31\n\n"
                     "     30\n\n" + kBlanks16 + "*..*\n" + kBlanks16 + ".**.\n" + kBlanks16 + ".**.\n" + kBlanks16 +
                     "*..*\n" + kBlanks16 + "     31\n\n" + kBlanks16 + "****\n" + kBlanks16 + "....\n" + kBlanks16 +
                     "....\n" + kBlanks16 + "****\n" + kBlanks16 + "\n\n\n             4. Index Sub Table\n"),
              std::string::npos)
        << t;
    // Index format 2: header lines, then the line; small metrics (image
    // format 1) and an image beyond the table: the note line.
    EXPECT_NE(t.find("             Image Data Offset:           116\n\n       Unimplemented Index Format !!!\n"),
              std::string::npos);
    // The image of glyph 40 lies inside the table, yet it gets the same note as glyph 41 because
    // its image format is not one that the listing draws.
    EXPECT_NE(t.find("          GlyphID (test)            40\n" + std::string(ttdumpNoteOutside) + "\n"),
              std::string::npos);
    EXPECT_NE(t.find("          GlyphID (test)            41\n" + std::string(ttdumpNoteOutside) + "\n"),
              std::string::npos);
    // No closing lines after the last strike.
    const std::string last = "GlyphID (test)            41\n" + std::string(ttdumpNoteOutside) + "\n";
    // Comparing the end of the text catches anything printed after the last glyph, which a plain
    // search would miss.
    EXPECT_EQ(t.substr(t.size() - last.size()), last);
}

TEST(TtDumpEblc, GlyphRangeAndSingleGlyph)
{
    TestPair p;
    MemFont f = pairFont(p);
    int16_t st = -1;
    const std::string banner = "   ********************************************\n"
                               "   **'EBDT' - embedded Bitmap Data Table     **\n"
                               "   ********************************************\n\n";
    // The single strike heading begins with an empty line here, and it is printed even when no
    // glyph is listed.
    const std::string strike = "\n   strike number      1\n   --------------------\n\n";
    const std::string ppem = kPpem;
    const std::string unimpl = "       Unimplemented Index Format !!!\n";
    // first == last: the banner and the strike headers only.
    EXPECT_EQ(rangeText(f.font(), 7, 7, &st), banner + strike);
    EXPECT_EQ(st, 0);
    // Glyph 10 in the range: its metrics and picture, no offset line.
    std::string t = rangeText(f.font(), 10, 12, &st);
    EXPECT_EQ(st, 0);
    // The "Unimplemented" line appears although glyph 10 is not in the index format 2 subtable,
    // which holds only glyphs 5 and 6. It follows the picture directly, behind the closing blanks.
    EXPECT_EQ(t.rfind(banner + strike +
                          "      *****************************************\n"
                          "      ************ glyph [    10] *************\n"
                          "      *****************************************\n\n" +
                          ppem + metrics(3, 5) + "\n" + kBlanks16 + "*.*.*\n" + kBlanks16 + ".*.*.\n" + kBlanks16 +
                          "*****\n" + kBlanks16 + unimpl + "\n      *****************************************\n"
                          "      ************ glyph [    11] *************\n",
                      0),
              0u)
        << t;
    // A glyph that no subtable holds: the ppem lines and the one
    // unimplemented line.
    t = rangeText(f.font(), 45, 46, &st);
    EXPECT_NE(t.find("************ glyph [    45] *************\n      *****************************************\n\n" +
                     ppem + unimpl + "\n"),
              std::string::npos)
        << t;
    // Index format 5 of one glyph, and the single-glyph listing.
    t = glyphText(f.font(), 31, &st);
    EXPECT_EQ(st, 0);
    // Unlike the range listing, the single-glyph listing has no box with the glyph number. Glyph
    // 31 is the second code, so its picture comes from the second pair of bytes, 0xF0 0x0F.
    EXPECT_EQ(t, banner + strike + ppem + "             image size              2\n" + metrics(4, 4) + "     31\n\n" +
                     kBlanks16 + "****\n" + kBlanks16 + "....\n" + kBlanks16 + "....\n" + kBlanks16 + "****\n" +
                     kBlanks16 + "\n" + unimpl);
}

TEST(TtDumpEblc, MissingTables)
{
    TestPair p;
    // Each of these two fonts lacks just one table of the pair, so the status tells which one was
    // missed.
    MemFont noLoc({{"EBDT", str(p.ebdt)}});
    MemFont noData({{"EBLC", str(p.eblc)}});
    int16_t st = -1;
    // The range listing opens the file first and writes the error text.
    EXPECT_EQ(rangeText(noLoc.font(), 0, 5, &st), "'EBLC' table not found !\n");
    EXPECT_EQ(st, 44);
    EXPECT_EQ(rangeText(noData.font(), 0, 5, &st), "'EBDT' table not found !\n");
    EXPECT_EQ(st, 45);
    // The others leave an existing file as it is.
    const std::string path = velmotest::tempDir() + "/ebdt_keep.txt";
    // The known content makes it visible if one of the next three calls opens the file for writing
    // before it has found both tables.
    ASSERT_TRUE(velmotest::writeFile(path, "kept\n"));
    EXPECT_EQ(ttdumpEBLC(noLoc.font(), path.c_str()), 44);
    EXPECT_EQ(ttdumpEBDT(noLoc.font(), path.c_str(), 1), 44);
    EXPECT_EQ(ttdumpEBLC(noData.font(), path.c_str()), 45);
    EXPECT_EQ(velmotest::readFile(path), "kept\n");
    // A location table that does not convert gives the reader's status and
    // no text line.
    MemFont bad({{"EBLC", std::string("\0\2\0\0\0\0\0\7", 8)}, {"EBDT", str(p.ebdt)}});
    EXPECT_EQ(rangeText(bad.font(), 0, 5, &st), "");
    EXPECT_EQ(st, TT_SYNTAX_ERR);
    EXPECT_EQ(ttdumpEBLC(bad.font(), path.c_str()), TT_SYNTAX_ERR);
    // This font also lacks EBLC, which would give 44. Getting 10 shows that the file is opened
    // before the tables are looked up.
    EXPECT_EQ(ttdumprangeEBDT(noLoc.font(), "/nonexistent/dir/x.txt", 0, 1), 10);
}

TEST(TtDumpEblc, HighGlyphIndexAndTheSharedPair)
{
    // Glyph 40000 in an index format 1 subtable for 39990 to 40010.
    Vec ebdt;
    w32(ebdt, 0x00020000);
    std::vector<uint32_t> offs;
    // The 22 entries serve 21 glyphs and the closing offset. Only glyph 40000 goes from 0 to 10,
    // while its neighbours start and end at the same offset and are empty. An index above 32767
    // would turn negative in a signed 16-bit variable.
    for (int g = 39990; g <= 40011; ++g)
        offs.push_back(g <= 40000 ? 0 : 10);
    // Eight bytes of metrics, one row of eight pixels and a filler byte make up the 10 bytes that
    // the offsets promise.
    imageMetrics(ebdt, 1, 8);
    w8(ebdt, 0x81);
    w8(ebdt, 0);
    // The data offset 4 skips the version at the start of the EBDT table.
    Vec eblc = eblcOf({Sub{1, 7, 39990, 40010, 4, offs}});
    MemFont f({{"EBLC", str(eblc)}, {"EBDT", str(ebdt)}});
    int16_t st = -1;
    const std::string t = glyphText(f.font(), 40000, &st);
    EXPECT_EQ(st, 0);
    EXPECT_NE(t.find(metrics(1, 8) + "\n" + kBlanks16 + "*......*\n" + kBlanks16), std::string::npos) << t;

    // The reader tests' pair: index formats 1 (small metrics), 2, 5 and 3.
    velmotest::EblcPair pair;
    MemFont g({{"EBLC", str(pair.eblc)}, {"EBDT", str(pair.ebdt)}});
    const std::string all = dumpText(ttdumpEBLC, g.font(), &st);
    EXPECT_EQ(st, 0);
    EXPECT_NE(all.find("   # strikes:                    3\n"), std::string::npos);
    EXPECT_NE(all.find("   strike number      3\n"), std::string::npos);
    EXPECT_NE(all.find("             Index Format:                3\n             Image Format:                6\n"),
              std::string::npos);
    size_t unimplemented = 0;
    // Going on from at + 1 moves past the match just counted, so the loop ends after the last one.
    for (size_t at = all.find("Unimplemented Index Format"); at != std::string::npos;
         at = all.find("Unimplemented Index Format", at + 1))
        ++unimplemented;
    EXPECT_EQ(unimplemented, 2u); // formats 2 and 3
}

TEST(TtDumpEblc, DamagedCopiesStayInside)
{
    TestPair p;
    // Both loops share these settings: the rounds stay at 300, and only front is changed in
    // between.
    velmotest::Mutation how;
    how.rounds = 300;
    how.front = 120;
    velmotest::mutate(str(p.eblc), how, [&](const uint8_t *q, uint32_t n, int) {
        MemFont f({{"EBLC", std::string((const char *)q, n)}, {"EBDT", str(p.ebdt)}});
        // The text of a damaged table cannot be foretold, so it is thrown away and the status is
        // all that is checked.
        const int16_t a = ttdumpEBLC(f.font(), "/dev/null");
        EXPECT_TRUE(a == 0 || a == TT_SYNTAX_ERR || a == TT_NO_MEM_AVAIL) << a;
        // These two calls have no expected result. They run the range and single-glyph paths over
        // the same damaged table.
        ttdumprangeEBDT(f.font(), "/dev/null", 0, 50);
        ttdumpEBDT(f.font(), "/dev/null", 10);
    });
    how.front = 0;
    velmotest::mutate(str(p.ebdt), how, [&](const uint8_t *q, uint32_t n, int) {
        MemFont f({{"EBLC", str(p.eblc)}, {"EBDT", std::string((const char *)q, n)}});
        const int16_t a = ttdumpEBLC(f.font(), "/dev/null");
        EXPECT_TRUE(a == 0 || a == TT_SYNTAX_ERR) << a;
        // With an intact location table, the range listing must end with the same status as the
        // full listing, whatever was done to the image data.
        EXPECT_EQ(ttdumprangeEBDT(f.font(), "/dev/null", 0, 50), a);
    });
}

// The strikes, subtables, glyph metrics and pictures agree with fontTools
// on a font of the readable subtables (index formats 1 and 5, image formats
// 5, 6 and 7).
TEST(TtDumpEblc, AgreesWithFontTools)
{
    TestPair p;
    // Only the data of TestPair is reused, so 4, 104 and 116 must match the positions its
    // constructor produces: 4 + 10 * 10 = 104 and 104 + 12 = 116. The subtables that the listing
    // cannot draw are left out.
    Vec eblc = eblcOf({Sub{1, 7, 10, 12, 4, {0, 10, 20, 30}}, Sub{1, 6, 20, 20, 104, {0, 12}},
                       Sub{5, 5, 30, 31, 116, {}, 2, 4, 4, {30, 31}}},
                      14, 15);
    const std::string path = velmotest::tempDir() + "/eblc_spot.ttf";
    ASSERT_TRUE(velmotest::writeFile(
        path, velmotest::makeFont({{"EBDT", str(p.ebdt)},
                                   {"EBLC", str(eblc)},
                                   {"head", velmotest::headTable()},
                                   {"hhea", velmotest::hheaTable(1)},
                                   {"hmtx", std::string(4, '\0')},
                                   {"maxp", velmotest::maxpTable(40)}})));
    // The script's answer is read as named fields, such as strike.1.ppemX, and each is compared
    // with the listing.
    auto tool = velmotest::toolFields("eblc_spot.py", path, 0);
    ASSERT_EQ(tool["strikes"], "1");
    MemFont f = MemFont::fromFile(path);
    int16_t st = -1;
    const std::string t = dumpText(ttdumpEBLC, f.font(), &st);
    ASSERT_EQ(st, 0);
    // The strike was built with 14 and 15, two different values that also differ from the
    // defaults, so swapped or fixed numbers would fail.
    EXPECT_TRUE(hasLine(t, velmotest::fmt("       horizontal pixels per em:     %8d", std::stoi(tool["strike.1.ppemX"]))));
    EXPECT_TRUE(hasLine(t, velmotest::fmt("       vertical pixels per em:       %8d", std::stoi(tool["strike.1.ppemY"]))));
    ASSERT_EQ(tool["strike.1.subtables"], "3");
    for (int i = 1; i <= 3; ++i) {
        int indexFormat = 0, imageFormat = 0, first = 0, last = 0;
        ASSERT_EQ(std::sscanf(tool[velmotest::fmt("strike.1.sub.%d", i)].c_str(), "%d %d %d %d", &indexFormat,
                              &imageFormat, &first, &last),
                  4);
        EXPECT_NE(t.find(velmotest::fmt("             %d. Index Sub Table\n", i) +
                         "             -------------------------------\n" +
                         velmotest::fmt("             Index Format:                %d\n", indexFormat) +
                         velmotest::fmt("             Image Format:                %d\n", imageFormat)),
                  std::string::npos)
            << i;
        // The leading line end ties the match to the start of a row. The offset column is left
        // open, as the script's four fields do not include it.
        EXPECT_NE(t.find("\n" + velmotest::fmt("          %4d      %6d     %6d     ", i, first, last)),
                  std::string::npos);
    }
    int glyphs = 0;
    for (const auto &kv : tool) {
        int g = 0;
        // The map holds fields of several kinds, and those that are not glyph metrics are skipped
        // here.
        if (std::sscanf(kv.first.c_str(), "strike.1.glyph.%d", &g) != 1)
            continue;
        ++glyphs;
        int h = 0, w = 0, bx = 0, by = 0, adv = 0;
        ASSERT_EQ(std::sscanf(kv.second.c_str(), "%d %d %d %d %d", &h, &w, &bx, &by, &adv), 5);
        const std::string one = glyphText(f.font(), (uint16_t)g, &st);
        EXPECT_EQ(st, 0);
        // The script gives five of the eight metrics, so the three vertical ones are not compared.
        EXPECT_NE(one.find(velmotest::fmt("             height           %8d\n", h) +
                           velmotest::fmt("             width            %8d\n", w) +
                           velmotest::fmt("             horiBearingX     %8d\n", bx) +
                           velmotest::fmt("             horiBearingY     %8d\n", by) +
                           velmotest::fmt("             horiAdvance      %8d\n", adv)),
                  std::string::npos)
            << g << one;
        std::string picture = "\n" + kBlanks16;
        const std::string rows = tool[velmotest::fmt("strike.1.rows.%d", g)];
        // Rows are separated by slashes. For a 5 x 3 picture of 17 characters the cuts fall at 5,
        // 11 and 17, where 17 is the end of the string standing in for a missing slash. at then
        // becomes 18 and the loop stops.
        for (size_t at = 0; at <= rows.size();) {
            const size_t slash = std::min(rows.find('/', at), rows.size());
            picture += rows.substr(at, slash - at) + "\n" + kBlanks16;
            at = slash + 1;
        }
        EXPECT_NE(one.find(picture), std::string::npos) << g << one;
    }
    // Three glyphs from the first subtable, one from the second and two from the third. The count
    // also catches a script that reports no glyphs, which would leave the loop above with nothing
    // to check.
    EXPECT_EQ(glyphs, 6);
}

} // namespace test_ttdump_eblc
} // namespace
