// Dump frame: the file header, the directory listing, banners and the
// path split.
#include <gtest/gtest.h>

#include <cstring>

#include "sfnt.h"
#include "testfonts.h"
#include "ttdump.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_ttdump {

TEST(TtDump, SplitPath)
{
    char dir[128], name[128];
    // The slash at the split belongs to neither part.
    ttdumpSplitPath("/fonts/a.ttf", dir, sizeof dir, name, sizeof name);
    EXPECT_STREQ(dir, "/fonts");
    EXPECT_STREQ(name, "a.ttf");
    // A file in the root gives the same empty directory as a bare name, so the result can't tell
    // the two apart.
    ttdumpSplitPath("/a.ttf", dir, sizeof dir, name, sizeof name);
    EXPECT_STREQ(dir, "");
    EXPECT_STREQ(name, "a.ttf");
    ttdumpSplitPath("a.ttf", dir, sizeof dir, name, sizeof name);
    EXPECT_STREQ(dir, "");
    EXPECT_STREQ(name, "a.ttf");
}

TEST(TtDump, TitleLine)
{
    char line[64];
    // The tag's bytes are ASCII, high byte first. The quoted title with its two spaces takes 22 of
    // 40 columns, leaving 9 stars on each side; the indent of 3 makes 43.
    ttdumpTitleLine(0x68656164u, "font header", line, sizeof line);
    EXPECT_STREQ(line, "   ********* 'head' - font header *********");
    EXPECT_EQ(std::strlen(line), 43u);
}

TEST(TtDump, HeaderAndDirectory)
{
    const std::string font = velmotest::fontPath("DejaVuSans.ttf");
    SfntData *s = nullptr;
    ASSERT_EQ(SfntRead(&s, font.c_str()), 0);
    const std::string file = velmotest::tempDir() + "/dump.txt";
    // dumpfileheader must replace this text, whereas ttdumpdir must append, since the listing
    // still has to begin with the header afterwards.
    velmotest::writeFile(file, "old content\n");
    ASSERT_EQ(dumpfileheader(s, file.c_str()), 0);
    ASSERT_EQ(ttdumpdir(s, file.c_str()), 0);
    const std::string text = velmotest::readFile(file);
    EXPECT_EQ(text.find("old content"), std::string::npos);
    // rfind with position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(text.rfind("   True Type Table Listing\n   -----------------------\n\n   Date:\t", 0), 0u);
    // The directory is spelled out, so the test needs the font at this very path.
    EXPECT_NE(text.find("   Directory:\t/usr/share/fonts/truetype/dejavu\n\n   Filename:\tDejaVuSans.ttf\n\n\n"),
              std::string::npos);
    EXPECT_NE(text.find("   ****************************************\n   *********** Table Directory ************\n"
                        "   ****************************************\n\n   version:         1.00\n"),
              std::string::npos);
    char line[128];
    std::snprintf(line, sizeof line, "   numTables:     %6d\n", s->SDHead->numTables);
    EXPECT_NE(text.find(line), std::string::npos);
    EXPECT_NE(text.find("   tag       offset      length      checksum\n   ------------------------------------------\n"),
              std::string::npos);
    const SfntDirEntry &e = s->SDHead->SDEntries[0];
    char tag[5] = {char(e.tag >> 24), char(e.tag >> 16), char(e.tag >> 8), char(e.tag), 0};
    // The cast makes the checksum match %lX, whatever the width of its own type.
    std::snprintf(line, sizeof line, "   %s    %8d    %8d    %10lX\n", tag, int(e.offset), int(e.length),
                  (unsigned long)e.checkSum);
    EXPECT_NE(text.find(line), std::string::npos);
    EXPECT_EQ(text.substr(text.size() - 2), "\n\n");
    SfntDispos(&s);

    // A font with no tables: the column header is followed by the closing lines.
    SfntDirHeader h;
    // All zero means numTables is 0. Both structs live on the stack, so they are not passed to
    // SfntDispos.
    std::memset(&h, 0, sizeof h);
    SfntData empty;
    std::memset(&empty, 0, sizeof empty);
    empty.SDHead = &h;
    const std::string f2 = velmotest::tempDir() + "/empty.txt";
    ASSERT_EQ(ttdumpdir(&empty, f2.c_str()), 0);
    const std::string t2 = velmotest::readFile(f2);
    // 48 characters are 3 spaces, 42 dashes and 3 newlines, which proves that no row follows the
    // column header.
    EXPECT_EQ(t2.substr(t2.size() - 48), "   ------------------------------------------\n\n\n");
    // An output file that can't be opened gives 10 from both functions.
    EXPECT_EQ(dumpfileheader(&empty, "/no/such/dir/x.txt"), 10);
    EXPECT_EQ(ttdumpdir(&empty, "/no/such/dir/x.txt"), 10);
}

} // namespace test_ttdump
} // namespace
