/*
 * Checks the TrueType instruction decoder one instruction at a time, then the listings and file
 * dumps built from such instructions. Bytes go through ttgeticode, which returns the instruction's
 * text, adds pushed values to a caller's array and moves the caller's pointer past what it read.
 * The listing tests catch the output of ttdumpInstructions in memory and compare it character by
 * character, so field widths and blanks count. The dump tests build small fonts in memory, write
 * their programs to a file in a temporary directory, and check both the text and the return codes.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "sfnt.h"
#include "sfntbytes.h"
#include "testfonts.h"
#include "ttdump.h"
#include "ttgeticode.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_ttgeticode {

namespace {

struct Decoded {
    std::string text;
    std::vector<int32_t> values;
    size_t advance;
};

// Decodes the first instruction only, starting with an empty collector. 2048 slots are ample, as
// one push instruction carries at most 255 values. With bounded false the decoder gets a null end
// instead of the end of the bytes.
Decoded decode(const std::vector<uint8_t> &bytes, bool bounded = true)
{
    int32_t stack[2048];
    int32_t count = 0;
    const uint8_t *p = bytes.data();
    Decoded d;
    d.text = ttgeticode(&p, stack, &count, 2048, bounded ? bytes.data() + bytes.size() : nullptr);
    d.values.assign(stack, stack + count);
    d.advance = (size_t)(p - bytes.data());
    return d;
}

std::string listing(const std::vector<uint8_t> &bytes)
{
    char *buf = nullptr;
    size_t len = 0;
    FILE *fp = open_memstream(&buf, &len);
    ttdumpInstructions(fp, bytes.data(), bytes.data() + bytes.size());
    // Closing comes before the read: open_memstream sets buf and len reliably only on a flush or
    // close. The buffer then belongs to the caller, hence the free after the copy.
    fclose(fp);
    std::string s(buf, len);
    free(buf);
    return s;
}

} // namespace

TEST(TtGetICode, Texts)
{
    // The brackets show the opcode's low bits as flags: 0xD3 is 0xC0 plus binary 10011, so
    // MDRP[10011].
    struct {
        uint8_t op;
        const char *text;
    } cases[] = {
        {0x20, "DUP[]"},       {0x82, "FLIPRGOFF[]"}, {0x77, "S45ROUND[]"}, {0x8E, "INSTCTRL[]"},
        {0x00, "SVTCA[0]"},    {0x01, "SVTCA[1]"},    {0x69, "ROUND[01]"},  {0xD3, "MDRP[10011]"},
        {0x4A, "MD[1]"},       {0xFF, "MIRP[11111]"}, {0x28, "UNKOWN: 0x28"}, {0x91, "UNKOWN: 0x91"},
        {0x7B, "UNKOWN: 0x7B"}, {0x83, "UNKOWN: 0x83"}, {0x84, "UNKOWN: 0x84"}, {0xAF, "UNKOWN: 0xAF"},
        {0x8F, "UNKOWN: 0x8F"}, {0x3F, "MIAP[1]"},    {0x87, "SDPVTL[1]"},  {0x6F, "NROUND[11]"},
    };
    for (auto c : cases) {
        Decoded d = decode({c.op});
        EXPECT_EQ(d.text, c.text);
        EXPECT_EQ(d.advance, 1u);
        EXPECT_TRUE(d.values.empty());
    }
    // Every opcode has a text of at most 12 characters.
    for (int op = 0; op < 256; ++op) {
        // The zeros serve as operands: a count of 0 for 0x40 and 0x41, values of 0 for the other
        // pushes.
        std::vector<uint8_t> b(600, 0);
        b[0] = (uint8_t)op;
        std::string t = decode(b).text;
        EXPECT_LE(t.size(), 12u) << op;
        EXPECT_FALSE(t.empty()) << op;
    }
}

TEST(TtGetICode, Pushes)
{
    // The low three bits hold the number of values less one: 0xB2 has 010, so three bytes follow.
    Decoded d = decode({0xB2, 1, 2, 3});
    EXPECT_EQ(d.text, "PUSHB[010]");
    EXPECT_EQ(d.values, (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(d.advance, 4u);
    // Words are big-endian and signed: FF FE gives -2, while 01 02 gives 258.
    d = decode({0xB8, 0xFF, 0xFE});
    EXPECT_EQ(d.text, "PUSHW[000]");
    EXPECT_EQ(d.values, (std::vector<int32_t>{-2}));
    EXPECT_EQ(decode({0xB8, 0x01, 0x02}).values, (std::vector<int32_t>{258}));
    d = decode({0x40, 0x00});
    EXPECT_EQ(d.text, "NPUSHB[0]");
    EXPECT_EQ(d.advance, 2u);
    EXPECT_TRUE(d.values.empty());
    // The count is in words, so 2 means four data bytes; with opcode and count byte the advance is
    // 6.
    d = decode({0x41, 0x02, 0x00, 0x05, 0xFF, 0xFF});
    EXPECT_EQ(d.text, "NPUSHW[2]");
    EXPECT_EQ(d.values, (std::vector<int32_t>{5, -1}));
    EXPECT_EQ(d.advance, 6u);
    d = decode({0x40, 0xC8, 0xFF});
    EXPECT_EQ(d.text, "NPUSHB[200]");
    EXPECT_EQ(d.values, (std::vector<int32_t>{255})); // only the byte that is there
    EXPECT_EQ(d.advance, 3u);

    // A full collector takes no value; the position still moves past the data.
    int32_t stack[4] = {0, 0, 0, 0};
    int32_t count = 4;
    std::vector<uint8_t> b = {0xB1, 7, 8};
    const uint8_t *p = b.data();
    ttgeticode(&p, stack, &count, 4, b.data() + b.size());
    EXPECT_EQ(count, 4);
    EXPECT_EQ(p, b.data() + 3);
    // Room for one value only: nothing is stored beyond the capacity.
    count = 3;
    // The first call moved p to the end, so it is set back. With count at 3 only slot 3 is free: 7
    // goes there and 8 is dropped.
    p = b.data();
    ttgeticode(&p, stack, &count, 4, b.data() + b.size());
    EXPECT_EQ(count, 4);
    EXPECT_EQ(stack[3], 7);
}

TEST(TtGetICode, TruncatedPushesStopAtTheEnd)
{
    // A missing count byte reads as 0, and the pointer stops at the end.
    Decoded d = decode({0x40});
    EXPECT_EQ(d.text, "NPUSHB[0]");
    EXPECT_EQ(d.advance, 1u);
    // Three words are announced but one and a half are there: the odd last byte gives no value,
    // yet it is still passed over.
    d = decode({0x41, 0x03, 0x00, 0x05, 0x00});
    EXPECT_EQ(d.values, (std::vector<int32_t>{5}));
    EXPECT_EQ(d.advance, 5u);
    d = decode({0xB7, 1, 2});
    EXPECT_EQ(d.values, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(d.advance, 3u);
}

TEST(TtGetICode, Listing)
{
    // Three blanks start a line, then each field is right-aligned in 14 characters. Pushed values
    // come last one first, so the top of the stack leads.
    EXPECT_EQ(listing({0xB2, 1, 2, 3}), "   " + std::string("    PUSHB[010]") + "             3" +
                                            "             2" + "             1");
    EXPECT_EQ(listing({0x41, 0x02, 0x00, 0x05, 0xFF, 0xFF}),
              "   " + std::string("     NPUSHW[2]") + "            -1" + "             5");
    // Five fields fill a line; the next line's blanks follow at once.
    std::string five = listing({0x20, 0x21, 0x22, 0x23, 0x24});
    EXPECT_EQ(five, "            DUP[]         POP[]       CLEAR[]        SWAP[]       DEPTH[]\n   ");
    std::string six = listing({0x20, 0x21, 0x22, 0x23, 0x24, 0x20});
    EXPECT_EQ(six, five + "         DUP[]");
    EXPECT_EQ(listing({}), "   ");
}

namespace {

// Builds a font holding just the given tag and content pairs. The directory header is allocated
// even for an empty list. The caller releases the result with SfntDispos.
SfntDataPtr fontWithPrograms(const std::vector<std::pair<std::string, std::string>> &tables)
{
    SfntDataPtr f = static_cast<SfntDataPtr>(calloc(1, sizeof(SfntData)));
    f->SDHead = static_cast<SfntDirHeaderPtr>(calloc(1, sizeof(SfntDirHeader)));
    for (const auto &t : tables) {
        SfntDirEntry e = {};
        e.tag = velmotest::tagOf(t.first);
        e.length = (uint32_t)t.second.size();
        e.offset = 1234;
        e.ExtTable = velmotest::tableBuffer(t.second);
        SfntAddTable(f, &e);
    }
    return f;
}

} // namespace

TEST(TtGetICode, ProgramDumps)
{
    std::string dir = velmotest::tempDir();
    std::string out = dir + "/dump.txt";
    SfntDataPtr f = fontWithPrograms({{"fpgm", std::string("\xB0\x07\x20\x21\x22\x23", 6)}, {"prep", ""}});
    ASSERT_EQ(ttdumpfpgm(f, out.c_str()), 0);
    std::string text = velmotest::readFile(out);
    EXPECT_EQ(text.rfind("   ****************************************\n"
                         "   ********* 'fpgm' - font program ********\n"
                         "   ****************************************\n\n",
                         0),
              0u)
        << text;
    EXPECT_NE(text.find("   Length:        6\n\n"), std::string::npos);
    // PUSHB[000], its value, then four instructions: the fifth field ends the line.
    EXPECT_NE(text.find("\n       PUSHB[000]             7         DUP[]         POP[]       CLEAR[]\n"
                        "           SWAP[]\n\n\n"),
              std::string::npos)
        << text;
    // An empty prep: a line of three blanks and two empty lines after the position lines.
    ASSERT_EQ(ttdumpprep(f, out.c_str()), 0);
    text = velmotest::readFile(out);
    EXPECT_NE(text.find("   ********** 'prep' - CVT program ********\n"), std::string::npos);
    // The expected tail is 27 characters: 19 for the length text, two newlines, three blanks and
    // three newlines.
    EXPECT_EQ(text.substr(text.size() - 27), "   Length:        0\n\n   \n\n\n");
    SfntDispos(&f);
    // Missing tables leave the file as it was.
    SfntDataPtr g = fontWithPrograms({{"cvt ", "ab"}});
    std::string before = velmotest::readFile(out);
    // Each dump has its own code for an absent table: 18 for 'prep', 14 for 'fpgm'.
    EXPECT_EQ(ttdumpprep(g, out.c_str()), 18);
    EXPECT_EQ(ttdumpfpgm(g, out.c_str()), 14);
    EXPECT_EQ(velmotest::readFile(out), before);
    SfntDataPtr none = fontWithPrograms({});
    // The path cannot be opened either, yet the result is 14: the absent table is reported ahead
    // of the file error.
    EXPECT_EQ(ttdumpfpgm(none, (dir + "/no/such/dir").c_str()), 14);
    SfntDispos(&none);
    SfntDataPtr h = fontWithPrograms({{"fpgm", "\x20"}});
    // With the table present, the same path gives 10, the code for a file that cannot be opened.
    EXPECT_EQ(ttdumpfpgm(h, (dir + "/no/such/dir").c_str()), 10);
    SfntDispos(&g);
    SfntDispos(&h);
}

} // namespace test_ttgeticode
} // namespace
