/*
 * Exercises the Unihan database library through its text form, its binary form and its lookups.
 * Text lines or direct inserts fill a UNIHAN_INFO with code points that each carry tag and value
 * fields; queries read it, and the binary writer and reader carry it through a file. Much of what
 * the library reports comes out as messages, so a test calls quiet() before the call it watches
 * and loud() after it to get the text. That collector is one global pointer shared by the tests.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "libmessages.h"
#include "testfonts.h"
#include "unihan.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_unihan {

namespace {

std::string fixture(const std::string &name, const std::string &text)
{
    std::string p = velmotest::tempDir() + "/" + name;
    // A failed write is recorded but does not stop the test: the fatal ASSERT form needs a
    // function returning void, and this one returns the path.
    EXPECT_TRUE(velmotest::writeFile(p, text));
    return p;
}

// Frees the database on leaving scope, also when a failed ASSERT returns early. The zeroed member
// is the empty database that inserts can start from.
struct Db {
    UNIHAN_INFO u{};
    ~Db() { unihan_free(&u); }
};

// The library's messages are collected between quiet() and loud().
velmotest::LibMessages *g_messages = nullptr;

// Starts a fresh collection. A collector left over from a test that ended before loud() is deleted
// first, so its text does not leak into the next check.
void quiet()
{
    delete g_messages;
    g_messages = new velmotest::LibMessages;
}

// The error texts collected since quiet().
std::string errors()
{
    // Reads without ending the collection, so it has to come before loud(), which deletes the
    // collector.
    return g_messages ? g_messages->errors : std::string();
}

// Ends the collection and returns its text, which is taken out before the collector is deleted.
// Without a preceding quiet() the result is empty.
std::string loud()
{
    std::string t = g_messages ? g_messages->take() : std::string();
    delete g_messages;
    g_messages = nullptr;
    return t;
}

} // namespace

TEST(Unihan, KeywordTable)
{
    EXPECT_EQ(keyword2numval("kRSUnicode"), 78);
    EXPECT_EQ(keyword2numval("kCihaiT"), 8);
    EXPECT_EQ(keyword2numval("kCangjie"), 3);
    // 0 doubles as the answer for an unknown tag, so callers test for a number above 0. The
    // numbers end at 90, and 91 gives null.
    EXPECT_EQ(keyword2numval("kNoSuchTag"), 0);
    EXPECT_STREQ(numval2keyword(0), "UnknownKeyword");
    EXPECT_STREQ(numval2keyword(90), "kZVariant");
    EXPECT_EQ(numval2keyword(91), nullptr);
    const char *kw, *status, *cat, *del, *syn, *desc;
    ASSERT_EQ(numval2rest(78, &kw, &status, &cat, &del, &syn, &desc), 0);
    EXPECT_STREQ(status, "Informative");
    EXPECT_STREQ(cat, "Radical-Stroke Counts");
    EXPECT_STREQ(del, "space");
    EXPECT_STREQ(syn, "[1-9][0-9]{0,2}\\'?\\.[0-9]{1,2}");
    ASSERT_EQ(numval2rest(14, &kw, &status, &cat, &del, &syn, &desc), 0);
    EXPECT_STREQ(desc, "An English definition for this character");
    EXPECT_EQ(numval2rest(200, &kw, &status, &cat, &del, &syn, &desc), 1);
    // every number 0..90 is there once
    for (int n = 0; n <= 90; ++n)
        EXPECT_NE(numval2keyword((unsigned short)n), nullptr) << n;
}

TEST(Unihan, TextFormInsertAndQueries)
{
    // U+4E00 comes back after the U+4E01 line, so its later fields must join the existing entry,
    // not open a second one. The comment and the blank line add nothing.
    std::string p = fixture("u.txt", "# comment\n\nU+4E00\tkDefinition\tone\nU+4E00\tkMandarin\tyī\n"
                                     "U+4E00\tkDefinition\tagain\nU+4E01\tkRSUnicode\t1.1\n"
                                     "U+4E00\tkRSUnicode\t1.0\nU+4E00\tkIRG_GSource\tG0-523B\n"
                                     "U+4E00\tkIRG_JSource\tJ0-306C\nU+4E00\tkIRG_MSource\tMAC-00001\n"
                                     "U+9FA0\tkRSUnicode\t213'.3\n");
    Db d;
    quiet();
    ASSERT_EQ(unihan_read_ascii(p.c_str(), &d.u), 0);
    std::string out = loud();
    EXPECT_NE(out.find("Tag already exists !!!!!!"), std::string::npos);
    ASSERT_EQ(d.u.num_unicodes, 3);
    EXPECT_EQ(d.u.ui[0].unicode, 0x4E00);
    // Seven lines name U+4E00; the repeated kDefinition is refused with a message, which leaves
    // six fields and the first value, "one". The read still returns 0.
    ASSERT_EQ(d.u.ui[0].num_fields, 6);
    EXPECT_STREQ(d.u.ui[0].field[0].field_tag, "kDefinition");
    EXPECT_STREQ(d.u.ui[0].field[0].field_value, "one");
    EXPECT_STREQ(d.u.ui[0].field[1].field_tag, "kMandarin");
    EXPECT_STREQ(list_unicode_tag_pair(&d.u, 0x4E00, "kMandarin"), "yī");
    EXPECT_EQ(list_unicode_tag_pair(&d.u, 0x4E00, "kCantonese"), nullptr);

    STRING_PAIR_LIST *l = unihan_list(&d.u, 0x4E01);
    ASSERT_NE(l, nullptr);
    ASSERT_EQ(l->number_of_string_pairs, 1);
    EXPECT_STREQ(l->string_pair[0].s_two, "1.1");
    free_string_pair_list(l);
    free(l);
    quiet();
    // An unknown code point gives an allocated list with no pairs, not null, so the caller still
    // has to free it.
    l = unihan_list(&d.u, 0x1234);
    EXPECT_EQ(loud(), "Unicode not found: 1234");
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->number_of_string_pairs, 0);
    free(l);

    // Left uninitialised on purpose of the check below: the call has to set all eight, with 0 for
    // a source the character lacks. kIRG_MSource has no output of its own here.
    int32_t g, h, j, kp, k, t, u, v;
    EXPECT_EQ(unihan_irg(&d.u, 0x4E00, &g, &h, &j, &kp, &k, &t, &u, &v), 0);
    EXPECT_EQ(g, 1);
    EXPECT_EQ(j, 1);
    EXPECT_EQ(h + kp + k + t + u + v, 0);
    quiet();
    EXPECT_EQ(unihan_irg(nullptr, 0x4E00, &g, &h, &j, &kp, &k, &t, &u, &v), 1);
    EXPECT_EQ(loud(), "<unihan_list> got null pointer for unihan!\n");

    int32_t codes[4], strokes[4], n = -1;
    EXPECT_EQ(list_unicode_with_radical(&d.u, 1, codes, strokes, 4, &n), 0);
    ASSERT_EQ(n, 2);
    EXPECT_EQ(codes[0], 0x4E00);
    EXPECT_EQ(strokes[0], 0);
    EXPECT_EQ(strokes[1], 1);
    // The apostrophe after the radical number is skipped: 213'.3 counts as radical 213 with 3
    // strokes.
    EXPECT_EQ(list_unicode_with_radical(&d.u, 213, codes, strokes, 4, &n), 0);
    ASSERT_EQ(n, 1);
    EXPECT_EQ(strokes[0], 3);
    quiet();
    // With room for one code point, n stops at 1, yet the messages go on to the third match,
    // U+9FA0.
    EXPECT_EQ(list_unicode_with_tag(&d.u, "kRSUnicode", codes, 1, &n), 0);
    out = loud();
    EXPECT_EQ(n, 1);
    EXPECT_NE(out.find("unicode 0x9fa0 tag kRSUnicode value 213'.3\n"), std::string::npos);

    quiet();
    list_all_tags(&d.u);
    out = loud();
    EXPECT_NE(out.find("tag #0:  kDefinition num_occurences 1\n"), std::string::npos);
    EXPECT_NE(out.find("kRSUnicode num_occurences 3\n"), std::string::npos);
    quiet();
    list_all_tags_detailed(&d.u);
    out = loud();
    EXPECT_NE(out.find("(occurs 3 times)\n        status           :Informative\n"), std::string::npos);

    std::string txt = velmotest::tempDir() + "/back.txt";
    EXPECT_EQ(print_unihan(&d.u, txt.c_str()), 0);
    // Code points are written with at least five hex digits, so U+4E00 comes back as U+04E00.
    EXPECT_EQ(velmotest::readFile(txt).substr(0, 25), "U+04E00\tkDefinition\tone\nU");

    unihan_sort(&d.u);
    EXPECT_EQ(d.u.ui[2].unicode, 0x9FA0);
    EXPECT_EQ(unihan_insert(&d.u, 0x3400, "kMandarin", "qiū"), 0); // index rebuilt after the sort
    // A tag the code point already has is refused with 1 even when the value differs, so the count
    // below grows by U+3400 alone.
    EXPECT_EQ(unihan_insert(&d.u, 0x4E01, "kRSUnicode", "x"), 1);
    EXPECT_EQ(d.u.num_unicodes, 4);
}

TEST(Unihan, TagListingStopsAt200Tags)
{
    Db d;
    char tag[16];
    for (int i = 0; i < 205; ++i) {
        // The buffer is overwritten on each pass, so the database must hold its own copy of the
        // tag; with a kept pointer the second insert would already meet its own name.
        snprintf(tag, sizeof tag, "kT%03d", i);
        ASSERT_EQ(unihan_insert(&d.u, 0x4E00, tag, "v"), 0);
    }
    quiet();
    list_all_tags(&d.u);
    std::string out = loud();
    size_t lines = 0;
    for (char c : out)
        lines += c == '\n';
    EXPECT_EQ(lines, 200u);
    EXPECT_NE(out.find("tag #199:  kT199 num_occurences 1\n"), std::string::npos);
    EXPECT_EQ(out.find("kT200"), std::string::npos);
    quiet();
    list_all_tags(nullptr);
    EXPECT_EQ(loud(), "<list_all_tags> got null pointer for unihan!\n");
}

TEST(Unihan, MalformedTextLines)
{
    // In turn: no value, a fourth column, and no U+ before the code point.
    const char *bad[] = {"U+4E00\tkDefinition\n", "U+4E00\tkDefinition\tone\textra\n", "4E00\tkDefinition\tone\n"};
    for (const char *b : bad) {
        Db d;
        std::string p = fixture("bad.txt", std::string("U+3400\tkMandarin\tqiū\n") + b);
        quiet();
        EXPECT_EQ(unihan_read_ascii(p.c_str(), &d.u), 1) << b;
        EXPECT_NE(errors().find("Unexpected line"), std::string::npos);
        loud();
        EXPECT_EQ(d.u.num_unicodes, 1); // what came before stays
    }
}

TEST(Unihan, BinaryFormRoundTripAndChecks)
{
    Db d;
    quiet();
    unihan_insert(&d.u, 0x4E00, "kDefinition", "one");
    // A tag without a keyword number cannot be stored in the binary form; it is left out and
    // counted in a message, while the write succeeds.
    unihan_insert(&d.u, 0x4E00, "kTGHZ2013", "not in the table");
    unihan_insert(&d.u, 0x4E00, "kMandarin", "yī");
    unihan_insert(&d.u, 0x20000, "kRSUnicode", "1.1");
    std::string f = velmotest::tempDir() + "/u.db";
    ASSERT_EQ(unihan_binarize(&d.u, f.c_str()), 0);
    std::string out = loud();
    EXPECT_NE(out.find("Left out 1 fields"), std::string::npos);
    std::string img = velmotest::readFile(f);
    ASSERT_GE(img.size(), 12u);
    EXPECT_EQ(img.substr(0, 4), "UHDB");
    // Version 1 and the count of 2 code points, high byte first. The explicit length keeps the
    // zero bytes in the string.
    EXPECT_EQ(img.substr(4, 8), std::string("\0\0\0\1\0\0\0\2", 8));
    // first record: code point, 2 fields, keyword 14 with length 3
    EXPECT_EQ(img.substr(12, 12), std::string("\0\0\x4e\0\0\2\0\x0e\0\3one", 12));
    // Header 12; per code point 4 bytes plus a 2-byte field count; per field a 2-byte keyword, a
    // 2-byte length and the value without a terminator. "yī" takes 3 bytes in UTF-8, so the sum is
    // 45.
    EXPECT_EQ(img.size(), 12u + 6 + 7 + 4 + strlen("yī") + 6 + 7);

    UNIHAN_INFO *r = unihan_readbinary(f.c_str());
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(r->num_unicodes, 2);
    ASSERT_EQ(r->ui[0].num_fields, 2);
    EXPECT_STREQ(r->ui[0].field[1].field_tag, "kMandarin");
    EXPECT_STREQ(r->ui[0].field[1].field_value, "yī");
    EXPECT_EQ(r->ui[1].unicode, 0x20000);
    // unihan_free releases what the structure holds; the structure itself was allocated by the
    // reader and needs its own free.
    unihan_free(r);
    free(r);

    // bad magic, bad version, every truncation, a bad keyword
    std::string dir = velmotest::tempDir();
    std::string bm = img;
    bm[0] = 'X';
    velmotest::writeFile(dir + "/bm", bm);
    quiet();
    EXPECT_EQ(unihan_readbinary((dir + "/bm").c_str()), nullptr);
    EXPECT_NE(loud().find("Error: bad magic number 58484442 expected 55484442 in: "), std::string::npos);
    std::string bv = img;
    bv[7] = 2;
    velmotest::writeFile(dir + "/bv", bv);
    quiet();
    EXPECT_EQ(unihan_readbinary((dir + "/bv").c_str()), nullptr);
    EXPECT_NE(loud().find("Error: bad version number 2 , 1 expected: "), std::string::npos);
    // Cuts between records must fail too: at 32 bytes the first record is whole, but the header
    // still promises two.
    for (size_t cut = 0; cut < img.size(); ++cut) {
        velmotest::writeFile(dir + "/cut", img.substr(0, cut));
        quiet();
        EXPECT_EQ(unihan_readbinary((dir + "/cut").c_str()), nullptr) << cut;
        loud();
    }
    std::string bk = img;
    // Byte 19 is the low byte of the first keyword (12 header, 4 code point, 2 count, then bytes
    // 18 and 19); 99 lies past the last number, 90.
    bk[19] = 99;
    velmotest::writeFile(dir + "/bk", bk);
    quiet();
    EXPECT_EQ(unihan_readbinary((dir + "/bk").c_str()), nullptr);
    EXPECT_EQ(errors(), "bad keyword, exiting.\n");
    loud();
    std::string huge = img.substr(0, 12);
    // Raises the top byte of the count, so a bare header claims 0x7f000002 code points; the reader
    // has to return null.
    huge[8] = 0x7f;
    velmotest::writeFile(dir + "/huge", huge);
    quiet();
    EXPECT_EQ(unihan_readbinary((dir + "/huge").c_str()), nullptr);
    loud();
    quiet();
    EXPECT_EQ(unihan_readbinary((dir + "/missing").c_str()), nullptr);
    EXPECT_NE(loud().find("<readbinary> Error: cannot read from file: "), std::string::npos);
}

// The Unihan readings of the installed Unicode data: text form, binary form
// and back, with the same values for a sample of code points.
TEST(Unihan, RealDataRoundTrip)
{
    const char *src = "/usr/share/unicode/Unihan_Readings.txt.bz2";
    std::string dir = velmotest::tempDir();
    std::string txt = dir + "/Unihan_Readings.txt";
    ASSERT_EQ(velmotest::runCommand(std::string("bzcat ") + src + " > " + txt), 0)
        << "the unicode-data and bzip2 packages are needed";
    Db d;
    quiet();
    ASSERT_EQ(unihan_read_ascii(txt.c_str(), &d.u), 0);
    std::string db = dir + "/unihan.db";
    ASSERT_EQ(unihan_binarize(&d.u, db.c_str()), 0);
    loud();
    ASSERT_GT(d.u.num_unicodes, 40000);
    EXPECT_STREQ(list_unicode_tag_pair(&d.u, 0x4E00, "kMandarin"), "yī");

    UNIHAN_INFO *b = unihan_readbinary(db.c_str());
    ASSERT_NE(b, nullptr);
    ASSERT_EQ(b->num_unicodes, d.u.num_unicodes);
    // Both databases are read at the same index, since the binary form keeps the order of code
    // points. With more than 40000 entries the step gives at least 41 samples.
    for (int32_t i = 0; i < d.u.num_unicodes; i += 997) {
        const UNICODE_INFO &t = d.u.ui[i], &r = b->ui[i];
        ASSERT_EQ(t.unicode, r.unicode);
        // Index into the binary fields, which falls behind f by one for each field left out: if
        // text field 1 has no keyword, text field 2 is compared with binary field 1.
        int32_t k = 0;
        for (int32_t f = 0; f < t.num_fields; ++f) {
            if (keyword2numval(t.field[f].field_tag) <= 0)
                continue; // not in the keyword table: left out of the binary form
            ASSERT_LT(k, r.num_fields);
            EXPECT_STREQ(t.field[f].field_tag, r.field[k].field_tag);
            EXPECT_STREQ(t.field[f].field_value, r.field[k].field_value);
            ++k;
        }
        // Catches surplus fields in the binary form, which the loop would not reach.
        EXPECT_EQ(k, r.num_fields);
    }
    EXPECT_STREQ(list_unicode_tag_pair(b, 0x4E00, "kDefinition"), list_unicode_tag_pair(&d.u, 0x4E00, "kDefinition"));
    unihan_free(b);
    free(b);
}

} // namespace test_unihan
} // namespace
