/*
 * Checks how a semicolon-separated text table is read into a list of typed columns, and the
 * queries, conversions and dump that work on that list. A test writes its table into the temporary
 * directory, opens it into a list held by a small guard, and then reads columns by numeric key id,
 * with rows counted from 0. The list has to go through chainit before chaopen, and the tests close
 * it before they open it again. The last test also uses the global list ChaList, which it
 * initialises first.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>

#include "chafun.h"
#include "statustable.h"
#include "testfonts.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_chafun {

namespace {

// A failed write is reported with EXPECT because ASSERT needs a function returning void; the path
// is returned either way.
std::string writeCha(const std::string &name, const std::string &text)
{
    std::string p = velmotest::tempDir() + "/" + name;
    EXPECT_TRUE(velmotest::writeFile(p, text));
    return p;
}

// Ties chainit and chaclose to the scope, so a list is released even when an ASSERT leaves the
// test early. A test may also call chaclose itself, so chaclose has to accept a list that is
// already closed.
struct Cha {
    CHALIST t;
    Cha() { chainit(&t); }
    ~Cha() { chaclose(&t); }
};

} // namespace

TEST(Cha, TheExampleFile)
{
    std::string p = writeCha("a.cha", "Version 002.000\nStarttable\nGlyInd;UNINum;PSName;ANNum\n3;x0041;A;65\nEndtable\n");
    Cha c;
    ASSERT_EQ(chaopen(p.c_str(), &c.t), 0);
    EXPECT_EQ(c.t.pChaFile, nullptr);
    EXPECT_STREQ(c.t.pchName, p.c_str());
    ASSERT_EQ(chakeys(c.t), 4);
    ASSERT_EQ(chalines(c.t), 1);
    // Key ids in the column order of the file: GlyInd 19, UNINum 11, PSName 4, ANNum 6.
    int32_t keys[] = {19, 11, 4, 6};
    for (int16_t i = 0; i < 4; ++i)
        EXPECT_EQ(chakeyidat(c.t, i), keys[i]);
    EXPECT_EQ(chakeyidat(c.t, 4), -1);
    EXPECT_STREQ(chakeyat(c.t, 2), "PSName");
    EXPECT_EQ(chakeyat(c.t, -1), nullptr);
    // chapointer returns an untyped column, so the cast has to match the key: int32_t for 19 and
    // 11, char * for 4, int16_t for 6. The field x0041 is hexadecimal and gives 65.
    EXPECT_EQ(static_cast<int32_t *>(chapointer(c.t, 19))[0], 3);
    EXPECT_EQ(static_cast<int32_t *>(chapointer(c.t, 11))[0], 65);
    EXPECT_STREQ(static_cast<char **>(chapointer(c.t, 4))[0], "A");
    EXPECT_EQ(static_cast<int16_t *>(chapointer(c.t, 6))[0], 65);
    // Key 0 (INDEX) is the row number: it counts as present in chacolomn below, but has no stored
    // array to point to.
    EXPECT_EQ(chapointer(c.t, 0), nullptr);
    EXPECT_EQ(chavaltype(c.t, 4), 0);
    EXPECT_EQ(chavaltype(c.t, 6), 1);
    // The file has no column 66, so the value type follows from the key id and not from what was
    // loaded.
    EXPECT_EQ(chavaltype(c.t, 66), 2);
    EXPECT_EQ(chakeyid(c.t, "INDEX"), 0);
    EXPECT_EQ(chakeyid(c.t, "UNINum"), 11);
    EXPECT_EQ(chakeyid(c.t, "CID"), -1);
    EXPECT_STREQ(chakeyword(c.t, 0), "INDEX");
    EXPECT_STREQ(chakeyword(c.t, 19), "GlyInd");
    EXPECT_EQ(chakeyword(c.t, 36), nullptr);
    EXPECT_EQ(chacolomn(c.t, 0), 1);
    EXPECT_EQ(chacolomn(c.t, 36), 0);
}

TEST(Cha, EmptyFieldsMissingValuesCommentsAndLineEnds)
{
    std::string p = writeCha("b.cha",
                             "comment line with Starttable; ignored\r\n"
                             "Version 002.000\r\n"
                             "Starttable\r"
                             "CID;GlyInd\r\n" // a comment: not the key line
                             " GlyInd ; UNINum;PSName;ANNum;LSB;Foo;\n"
                             "5;;;\n"
                             "\n"
                             "no semicolon here\n"
                             "7; x41 ;  B  ;0x41;-20;text;extra;more\n"
                             "8;65;C;300000;;\n"
                             "Endtable\n"
                             "9;1;D;1\n");
    Cha c;
    ASSERT_EQ(chaopen(p.c_str(), &c.t), 0);
    // The semicolon that ends the key line does not open a seventh column. Rows 5, 7 and 8 count;
    // the blank line, the line without a semicolon and the row after Endtable do not.
    ASSERT_EQ(chakeys(c.t), 6);
    ASSERT_EQ(chalines(c.t), 3);
    // The unrecognised word Foo still gets a column, under the shared id 69 and the word UNKNOWN,
    // so it can be found by that word but not by its own.
    EXPECT_EQ(chakeyidat(c.t, 5), 69);
    EXPECT_STREQ(chakeyat(c.t, 5), "UNKNOWN");
    EXPECT_EQ(chakeyid(c.t, "Foo"), -1);
    EXPECT_EQ(chakeyid(c.t, "UNKNOWN"), 69);

    int32_t *gly = static_cast<int32_t *>(chapointer(c.t, 19));
    int32_t *uni = static_cast<int32_t *>(chapointer(c.t, 11));
    char **ps = static_cast<char **>(chapointer(c.t, 4));
    int16_t *an = static_cast<int16_t *>(chapointer(c.t, 6));
    int32_t *lsb = static_cast<int32_t *>(chapointer(c.t, 28));
    char **foo = static_cast<char **>(chapointer(c.t, 69));
    EXPECT_EQ(gly[0], 5);
    // An empty field gets a marker that depends on the column: -1, an empty string, or INT32_MIN
    // for LSB, where negative numbers such as -20 are real values.
    EXPECT_EQ(uni[0], -1);
    EXPECT_STREQ(ps[0], "");
    EXPECT_EQ(an[0], -1);
    EXPECT_EQ(lsb[0], INT32_MIN);
    EXPECT_STREQ(foo[0], "");
    EXPECT_EQ(uni[1], 65);
    EXPECT_STREQ(ps[1], "B");
    EXPECT_EQ(an[1], 0); // 0x41 reads as 0
    EXPECT_EQ(lsb[1], -20);
    EXPECT_STREQ(foo[1], "text");
    // 300000 is 0x493E0; its low 16 bits, 0x93E0, read as -27680 in the signed column.
    EXPECT_EQ(an[2], (int16_t)(300000 & 0xFFFF));

    EXPECT_EQ(chanumval(c.t, 28), 1); // -20 is present, the empty field is not
    EXPECT_EQ(chanumval(c.t, 4), 2);
    EXPECT_EQ(chanumval(c.t, 0), 3);
    EXPECT_EQ(chanumval(c.t, -1), 0);
    EXPECT_EQ(chamaxval(c.t, 19), 8);
    // For the row number the maximum is the last row, 3 - 1 = 2; text columns and unknown keys
    // have none and give -1.
    EXPECT_EQ(chamaxval(c.t, 0), 2);
    EXPECT_EQ(chamaxval(c.t, 4), -1);
    EXPECT_EQ(chamaxval(c.t, -1), -1);
}

TEST(Cha, ConvertBetweenColumns)
{
    std::string p = writeCha("c.cha", "Version 002.000\nStarttable\nGlyInd;UNINum;PSName;ANNum\n"
                                      "1;x41;A;65\n2;x42;;66\n3;x41;A.alt;\nEndtable\n");
    Cha c;
    ASSERT_EQ(chaopen(p.c_str(), &c.t), 0);
    int32_t u = 65;
    const char *names[4] = {};
    int16_t n = -1;
    // Arguments are the source key, the target key, the value sought, the count found, the output
    // and its capacity. Rows 0 and 2 both hold 65, so two names come back in row order.
    EXPECT_EQ(chaconvert(c.t, 11, 4, &u, &n, names, 4), 0);
    ASSERT_EQ(n, 2);
    EXPECT_STREQ(names[0], "A");
    EXPECT_STREQ(names[1], "A.alt");
    // With room for one of the two matches the call returns 1 and keeps the first.
    EXPECT_EQ(chaconvert(c.t, 11, 4, &u, &n, names, 1), 1);
    EXPECT_EQ(n, 1);

    // empty text is written but not counted
    u = 66;
    EXPECT_EQ(chaconvert(c.t, 11, 4, &u, &n, names, 4), 0);
    EXPECT_EQ(n, 0);

    // from a name to row numbers and glyph indices
    int32_t rows[4];
    EXPECT_EQ(chaconvert(c.t, 4, 0, "A.alt", &n, rows, 4), 0);
    ASSERT_EQ(n, 1);
    EXPECT_EQ(rows[0], 2);
    int32_t row = 1;
    int16_t an[2];
    EXPECT_EQ(chaconvert(c.t, 0, 6, &row, &n, an, 2), 0);
    ASSERT_EQ(n, 1);
    EXPECT_EQ(an[0], 66);
    row = 2; // its ANNum is missing
    EXPECT_EQ(chaconvert(c.t, 0, 6, &row, &n, an, 2), 0);
    EXPECT_EQ(n, 0);
    row = 3; // the row count: no output
    EXPECT_EQ(chaconvert(c.t, 0, 19, &row, &n, rows, 4), 0);
    EXPECT_EQ(n, 0);
    // The value sought is read in the type of the source column, so key 6 needs an int16_t.
    int16_t sh = 65;
    EXPECT_EQ(chaconvert(c.t, 6, 19, &sh, &n, rows, 4), 0);
    ASSERT_EQ(n, 1);
    EXPECT_EQ(rows[0], 1);
    EXPECT_EQ(chaconvert(c.t, -1, 19, &sh, &n, rows, 4), 1);
    // The count was 1 from the call before, so this shows that a failing call resets it.
    EXPECT_EQ(n, 0);
    EXPECT_EQ(chaconvert_ptr(&c.t, 19, -1, &row, &n, rows, 4), 1);
}

TEST(Cha, Statuses)
{
    Cha c;
    std::string dir = velmotest::tempDir();
    EXPECT_EQ(chaopen((dir + "/missing.cha").c_str(), &c.t), 1);
    // The name stays in the list after a failed open and is released by chaclose, which also
    // readies the list for the next chaopen.
    EXPECT_NE(c.t.pchName, nullptr);
    EXPECT_EQ(c.t.pChaFile, nullptr);
    chaclose(&c.t);

    const char *bad[] = {
        "Starttable\nGlyInd;UNINum\n1;2\nEndtable\n",                  // no version
        "Version 002.000\nGlyInd;UNINum\n1;2\nEndtable\n",             // no Starttable
        "Version 002.000\nStarttable\nCID;GlyInd\nEndtable\n",         // key line is a comment
        "Version 002.000\nStarttable\nGlyInd;UNINum\n1;2\n",           // no Endtable
        "Version 002.000\nStarttable\nEndtable\nGlyInd;UNINum\n1;2\n", // key line after the end
        "",
    };
    int i = 0;
    for (const char *text : bad) {
        std::string p = writeCha("bad" + std::to_string(i++) + ".cha", text);
        EXPECT_EQ(chaopen(p.c_str(), &c.t), 3) << text;
        EXPECT_EQ(c.t.pChaFile, nullptr);
        chaclose(&c.t);
        EXPECT_EQ(c.t.pchName, nullptr);
    }
}

TEST(Cha, StatusTexts)
{
    velmotest::expectStatusTable(CHA_STATUS_TABLE, chaStatusText, "unknown status");
    EXPECT_STREQ(chaStatusText(CHA_CANNOT_OPEN), "the file cannot be opened");
    EXPECT_STREQ(chaStatusText(4), "unknown status");
}

TEST(Cha, LongLinesAreReadWhole)
{
    // 400 characters make the line longer than a short fixed buffer would hold; a split line would
    // cut the name or add a row.
    std::string name(400, 'n');
    std::string p = writeCha("long.cha", "Version 002.000\nStarttable\nGlyInd;PSName\n1;" + name + "\nEndtable\n");
    Cha c;
    ASSERT_EQ(chaopen(p.c_str(), &c.t), 0);
    ASSERT_EQ(chalines(c.t), 1);
    EXPECT_EQ(std::string(static_cast<char **>(chapointer(c.t, 4))[0]), name);
}

TEST(Cha, DumpAndGlobalList)
{
    std::string p = writeCha("d.cha", "Version 002.000\nStarttable\nGlyInd;PSName;ANNum\n1;A;65\nEndtable\n");
    Cha c;
    ASSERT_EQ(chaopen(p.c_str(), &c.t), 0);
    std::string out = velmotest::tempDir() + "/dump.txt";
    EXPECT_EQ(chadump(out.c_str(), "title", c.t), 0);
    EXPECT_EQ(velmotest::readFile(out), "********  title  ********\n\npchName: " + p +
                                            "\nsNoOfKeys: 3\nlNoOfEntries: 1\npChaColomn: \n"
                                            "19 ; 4 ; 6\nGlyInd ; PSName ; ANNum\n1 ; A ; 65\n");
    // A null title is passed here, but the missing directory already makes the dump fail with 1.
    EXPECT_EQ(chadump((velmotest::tempDir() + "/no/such/dir/x").c_str(), nullptr, c.t), 1);

    chainit(&ChaList);
    EXPECT_EQ(chakeys(ChaList), 0);
    EXPECT_EQ(chakeyid(ChaList, "ZYNNum"), -1);
    int32_t v = 1, o;
    int16_t n = 5;
    // A valid key that the list does not hold is no error: the status is 0 and the count drops
    // from 5 to 0. Compare the key -1 above, which gives 1.
    EXPECT_EQ(chaconvert(ChaList, 1, 11, &v, &n, &o, 1), 0);
    EXPECT_EQ(n, 0);
}

} // namespace test_chafun
} // namespace
