/*
 * Exercises a reader and editor of text tables: a file becomes lines, and each line becomes fields
 * that remember the separator which ended them. Tests write a small file to the temporary
 * directory, read it into a TABELLE, change or sort that table in place and compare fields, whole
 * lines or the file written back. Functions report trouble by a nonzero result and, in the cases
 * checked here, a message that LibMessages collects. The table is owned by the test, which
 * releases it through freetable. Sorting also leaves its settings in globals, which zeilencompare
 * reads afterwards.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "libmessages.h"
#include "tablefile.h"
#include "testfonts.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_tablefile {

namespace {

std::string fixture(const std::string &name, const std::string &text)
{
    std::string p = velmotest::tempDir() + "/" + name;
    EXPECT_TRUE(velmotest::writeFile(p, text));
    return p;
}

// Shows a line as bracketed fields, each followed by its separator, or by 0 where none ended the
// field: "a;b" gives [a];[b]0 and "a;b;" gives [a];[b]; with no empty field behind it.
std::string fieldsOf(const ZEILE &z)
{
    std::string s;
    for (int32_t j = 0; j < z.num_spalten; ++j) {
        s += "[" + std::string(z.spalte[j].str) + "]";
        s += z.spalte[j].delimiter ? std::string(1, z.spalte[j].delimiter) : std::string("0");
    }
    return s;
}

} // namespace

TEST(TableFile, FieldsSeparatorsAndRoundTrip)
{
    // One line per rule: two separators in a row enclose an empty field, a trailing one adds none,
    // an empty line has no fields, mixed separators are kept, a carriage return is dropped, and
    // blanks stay.
    std::string text = "a;b;;c\na;b;\n\na,b;c\r\n x ; y \n";
    std::string p = fixture("t.txt", text);
    TABELLE *t = nullptr;
    ASSERT_EQ(readtable(&t, p.c_str(), ";,"), 0);
    ASSERT_EQ(t->num_zeilen, 5);
    EXPECT_EQ(fieldsOf(t->zeile[0]), "[a];[b];[];[c]0");
    EXPECT_EQ(fieldsOf(t->zeile[1]), "[a];[b];");
    EXPECT_EQ(t->zeile[2].num_spalten, 0);
    EXPECT_STREQ(t->zeile[2].ganze_zeile, "");
    EXPECT_EQ(fieldsOf(t->zeile[3]), "[a],[b];[c]0");
    EXPECT_STREQ(t->zeile[3].ganze_zeile, "a,b;c");
    EXPECT_EQ(fieldsOf(t->zeile[4]), "[ x ];[ y ]0");

    std::string out = velmotest::tempDir() + "/out.txt";
    EXPECT_EQ(printtable(t, out.c_str()), 0);
    EXPECT_EQ(velmotest::readFile(out), "a;b;;c\na;b;\n\na,b;c\n x ; y \n");
    // Starts at 9 so that the 1 expected after the failed write must come from the call.
    int32_t ista = 9;
    EXPECT_EQ(printtablefor_(&t, (velmotest::tempDir() + "/no/dir/x").c_str(), &ista, 0), 1);
    EXPECT_EQ(ista, 1);

    del_leading_trailing_blanks(t);
    EXPECT_EQ(fieldsOf(t->zeile[4]), "[x];[y]0");
    // Fills in the separator just where a field has none; the semicolons already there stay.
    insert_missing_delimiter(t, "|");
    EXPECT_EQ(fieldsOf(t->zeile[0]), "[a];[b];[];[c]|");
    EXPECT_EQ(freetable(&t), 0);
    EXPECT_EQ(t, nullptr);
    // freetable has set the pointer to null, and a null table counts as success.
    EXPECT_EQ(freetable(&t), 0);
}

TEST(TableFile, CommentsAndLongLines)
{
    std::string longField(20000, 'q');
    std::string p = fixture("c.txt", "x;y#z\n#all\n" + longField + ";end\n");
    TABELLE *t = nullptr;
    // Text from the comment sign on is cut off, but a line that is all comment remains as a line
    // without fields, so line numbers still match the file.
    ASSERT_EQ(readtable_discard_comments(&t, p.c_str(), "#", ";"), 0);
    ASSERT_EQ(t->num_zeilen, 3);
    EXPECT_EQ(fieldsOf(t->zeile[0]), "[x];[y]0");
    EXPECT_EQ(t->zeile[1].num_spalten, 0);
    // a line longer than any buffer stays one line
    ASSERT_EQ(t->zeile[2].num_spalten, 2);
    EXPECT_EQ(strlen(t->zeile[2].spalte[0].str), longField.size());
    freetable(&t);

    velmotest::LibMessages m;
    EXPECT_EQ(readtable(&t, (velmotest::tempDir() + "/missing").c_str(), ";"), 1);
    EXPECT_NE(m.errors.find("cannot open input file "), std::string::npos);
    EXPECT_EQ(t, nullptr);
}

// The arguments after the table are the column, 0 for numeric or 1 for text order, and 1 for
// rising or -1 for falling. As text "10" comes before "9" because '1' sorts before '9'; as numbers
// 9 comes first.
TEST(TableFile, SortNumericallyAndAsText)
{
    std::string p = fixture("s.txt", "b;9\na;x10\nc\nd;-3\n");
    TABELLE *t = nullptr;
    ASSERT_EQ(readtable(&t, p.c_str(), ";"), 0);
    ASSERT_EQ(sort_table(t, 1, 0, 1), 0);
    // -3, (none) as 0, 9, x10 = 16
    EXPECT_STREQ(t->zeile[0].ganze_zeile, "d;-3");
    EXPECT_STREQ(t->zeile[1].ganze_zeile, "c");
    EXPECT_STREQ(t->zeile[2].ganze_zeile, "b;9");
    EXPECT_STREQ(t->zeile[3].ganze_zeile, "a;x10");
    ASSERT_EQ(sort_table(t, 1, 0, -1), 0);
    EXPECT_STREQ(t->zeile[0].ganze_zeile, "a;x10");
    freetable(&t);

    p = fixture("s2.txt", "9\n10\n");
    ASSERT_EQ(readtable(&t, p.c_str(), ";"), 0);
    ASSERT_EQ(sort_table(t, 0, 1, 1), 0);
    EXPECT_STREQ(t->zeile[0].ganze_zeile, "10");
    ASSERT_EQ(sort_table(t, 0, 0, 1), 0);
    EXPECT_STREQ(t->zeile[0].ganze_zeile, "9");
    freetable(&t);
    EXPECT_EQ(sort_table(nullptr, 0, 0, 1), 1);

    // Equal lines keep their order; the settings stay readable by
    // zeilencompare after the sort.
    p = fixture("s3.txt", "b;1\na;1\nc;0\nd;1\n");
    ASSERT_EQ(readtable(&t, p.c_str(), ";"), 0);
    ASSERT_EQ(sort_table(t, 1, 0, 1), 0);
    const char *order[] = {"c;0", "b;1", "a;1", "d;1"};
    for (int i = 0; i < 4; i++)
        EXPECT_STREQ(t->zeile[i].ganze_zeile, order[i]);
    EXPECT_EQ(ispalt_sort, 1);
    EXPECT_GT(zeilencompare(&t->zeile[1], &t->zeile[0]), 0);
    EXPECT_EQ(zeilencompare(&t->zeile[1], &t->zeile[2]), 0);
    freetable(&t);
}

TEST(TableFile, EditingLinesAndColumns)
{
    std::string p = fixture("e.txt", "a;b\nc\n");
    TABELLE *t = nullptr;
    ASSERT_EQ(readtable(&t, p.c_str(), ";"), 0);
    velmotest::LibMessages m;
    EXPECT_EQ(delete_line(t, 2), 1);
    EXPECT_EQ(delete_line(t, -1), 1);
    EXPECT_EQ(insert_line(t, 3), 1);
    EXPECT_EQ(insert_line(t, -1), 1);
    EXPECT_EQ(insert_column(t, 0, 3, "x", ";"), 1);
    EXPECT_EQ(insert_column(t, 0, 1, "x", ";"), 1);
    EXPECT_EQ(insert_column(t, 5, 0, "x", ";"), 1);
    EXPECT_EQ(m.take(),
              "<delete_line> no such line 2\n<delete_line> cannot delete negative lines.\n"
              "<insert_line> cannot create gaps when inserting lines\n<insert_line> cannot insert negative lines.\n"
              "<insert_column> cannot insert columns with leaks.\n<insert_column> column exists already.\n"
              "<insert_column> no such line 5\n");
    // The new field brings its own separator, but b before it keeps none, so the line is later
    // listed as "a;bx;".
    EXPECT_EQ(insert_column(t, 0, 2, "x", ";"), 0);
    EXPECT_EQ(insert_line(t, 2), 0); // appends
    EXPECT_EQ(insert_column(t, 2, 0, "new", nullptr), 0);
    EXPECT_EQ(insert_line(t, 0), 0);
    EXPECT_EQ(t->num_zeilen, 4);
    EXPECT_EQ(t->zeile[0].num_spalten, 0);
    EXPECT_EQ(fieldsOf(t->zeile[1]), "[a];[b]0[x];");
    EXPECT_EQ(fieldsOf(t->zeile[3]), "[new]0");
    EXPECT_EQ(delete_line(t, 0), 0);
    EXPECT_EQ(fieldsOf(t->zeile[0]), "[a];[b]0[x];");
    EXPECT_EQ(t->num_zeilen, 3);

    check_for_blanks(t);
    EXPECT_EQ(m.take(), "");
    insert_column(t, 1, 1, "with blank", nullptr);
    check_for_blanks(t);
    // The message counts from 1, so line index 1 and column index 1 are reported as 2 and 2.
    EXPECT_EQ(m.take(), "blanks in with blank, zeile 2 spalte 2\n");
    // The listing goes the same way, line by line as the file is written.
    listtable(t);
    EXPECT_EQ(m.take(), "a;bx;\ncwith blank\nnew\n");
    freetable(&t);
}

// Each call returns a token the caller must free, moves p behind the separator and stores that
// separator in sep. The last token gets 0, and the call after it returns null.
TEST(TableFile, Stringbreak)
{
    char text[] = "a,b";
    char *p = text;
    char sep = 'z';
    char *tok = stringbreak(&p, ",", &sep);
    EXPECT_STREQ(tok, "a");
    EXPECT_EQ(sep, ',');
    EXPECT_STREQ(p, "b");
    free(tok);
    tok = stringbreak(&p, ",", &sep);
    EXPECT_STREQ(tok, "b");
    EXPECT_EQ(sep, 0);
    free(tok);
    EXPECT_EQ(stringbreak(&p, ",", &sep), nullptr);

    char blanks[] = "  x  ";
    delete_leading_blanks(blanks);
    EXPECT_STREQ(blanks, "x  ");
    delete_trailing_blanks(blanks);
    EXPECT_STREQ(blanks, "x");
}

// Lines and fields are kept in arrays that double when full (a fixed step
// made reading a long file quadratic: 200,000 lines took over a minute under
// the sanitizers); the capacity stays within twice the count.
TEST(TableFile, ManyLinesAndFieldsGrowGeometrically)
{
    std::string text;
    const int lines = 200000;
    text.reserve((size_t)lines * 6);
    for (int i = 0; i < lines; ++i)
        text += std::to_string(i % 1000) + ";x\n";
    std::string wide;
    for (int i = 0; i < 5000; ++i)
        wide += "f;";
    text += wide + "\n";
    std::string p = fixture("many.txt", text);
    TABELLE *t = nullptr;
    ASSERT_EQ(readtable(&t, p.c_str(), ";"), 0);
    // For 200001 lines the capacity is 100 * 2^11 = 204800, and for 5000 fields 10 * 2^9 = 5120,
    // both below twice the count.
    ASSERT_EQ(t->num_zeilen, lines + 1);
    EXPECT_EQ(fieldsOf(t->zeile[lines - 1]), "[999];[x]0");
    const ZEILE &last = t->zeile[lines];
    EXPECT_EQ(last.num_spalten, 5000); // a line ending in its separator has no empty last field
    // Doubling from the first step: 100 * 2^k lines, 10 * 2^k fields.
    auto doubled = [](int32_t cap, int32_t first) {
        // Halves the capacity until it reaches the first step or turns odd: 204800 ends at 100,
        // while 200100, as fixed steps would give, stops at 50025 and fails.
        while (cap > first && cap % 2 == 0)
            cap /= 2;
        return cap == first;
    };
    EXPECT_TRUE(doubled(t->num_alloc_zeilen, 100)) << t->num_alloc_zeilen;
    EXPECT_LT(t->num_alloc_zeilen, 2 * t->num_zeilen);
    EXPECT_TRUE(doubled(last.num_alloc_spalten, 10)) << last.num_alloc_spalten;
    EXPECT_LT(last.num_alloc_spalten, 2 * last.num_spalten);
    freetable(&t);
}

} // namespace test_tablefile
} // namespace
