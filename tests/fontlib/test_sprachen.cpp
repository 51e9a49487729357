/*
 * Checks the tables that assign Unicode code points to languages, grouped by script. Some tests
 * build the full table with init_sprachen and check its shape, order, entry sizes and found
 * counters. Others assemble a small table with init_language and the append functions, so that the
 * exact listing text can be predicted. Statistics need a fixed sequence: the code points are
 * appended first, fill_statistic_flag then counts the matches, and dump_statistic prints them. The
 * tests release their table through free_ScriptIndexTable, which takes the address of a pointer to
 * it.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>

#include "sprachen.h"
#include "testfonts.h"
#include "zynmalloc.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_sprachen {

namespace {

// Compares names exactly, case included, and returns the first match, or nullptr if the script or
// the language is absent. The result points into the table itself, so it must not be used after
// the table is freed or its entries have moved.
const LANGUAGE_TABLE *find(const ScriptIndexTable *t, const char *script, const char *lang)
{
    for (int32_t s = 0; s < t->number_of_scripts; s++)
        if (!strcmp(t->ScriLangTab[s].script_name, script))
            for (int32_t l = 0; l < t->ScriLangTab[s].number_of_languages; l++)
                if (!strcmp(t->ScriLangTab[s].langtab[l].language, lang))
                    return &t->ScriLangTab[s].langtab[l];
    return nullptr;
}

} // namespace

TEST(Sprachen, ShapeAndOrder)
{
    ScriptIndexTable *t = init_sprachen();
    ASSERT_NE(t, nullptr);
    const char *order[] = {"Latin", "Cyrillic", "Greek", "Arabic", "Hebrew", "Armenian", "Georgian",
                           "Thai", "Devanagari", "Bengali", "Burmese", "CJK", "Ethiopic", "Khmer",
                           "Lao", "Tamil", "Thaana", "Tibetian", "CustomFontSets"};
    // Runs parallel to order[]: counts[s] belongs to order[s], and the sum must stay equal to the
    // total of 205 checked below. A new language changes both numbers.
    int counts[] = {105, 51, 2, 12, 1, 1, 1, 1, 2, 1, 1, 10, 2, 1, 1, 1, 1, 1, 10};
    // An ASSERT, because the loop below indexes 19 scripts regardless of the real number.
    ASSERT_EQ(t->number_of_scripts, 19);
    int total = 0;
    for (int s = 0; s < 19; s++) {
        const ScriptLanguageTable &sl = t->ScriLangTab[s];
        EXPECT_STREQ(sl.script_name, order[s]);
        EXPECT_EQ(sl.number_of_languages, counts[s]) << order[s];
        total += sl.number_of_languages;
        for (int32_t l = 0; l < sl.number_of_languages; l++) {
            const LANGUAGE_TABLE &lt = sl.langtab[l];
            if (l) {
                // Strictly less, so a duplicate name fails just as a misplaced one does. The first
                // language has no predecessor and is skipped.
                EXPECT_LT(strcmp(sl.langtab[l - 1].language, lt.language), 0);
            }
            EXPECT_GT(lt.number_of_unicodes, 0) << lt.language;
            EXPECT_EQ(lt.number_of_unicodes_found_in_array, 0);
            for (int32_t i = 1; i < lt.number_of_unicodes; i++)
                ASSERT_LT(lt.unicodes[i - 1], lt.unicodes[i]) << lt.language;
        }
    }
    EXPECT_EQ(total, 205);
    EXPECT_EQ(t->ScriLangTab[0].importance, 100);
    EXPECT_EQ(t->ScriLangTab[18].importance, -5);
    // Byte order: capital S before small l.
    const ScriptLanguageTable &latin = t->ScriLangTab[0];
    // Starting at -1 exposes a missing name: without Silesian the first check below fails, as no
    // index is less than -1, and without SiSwati the second one does. The names first differ at
    // their third byte, S (0x53) against l (0x6C).
    int siswati = -1, silesian = -1;
    for (int32_t l = 0; l < latin.number_of_languages; l++) {
        if (!strcmp(latin.langtab[l].language, "SiSwati/Swati/Swazi"))
            siswati = l;
        if (!strcmp(latin.langtab[l].language, "Silesian"))
            silesian = l;
    }
    EXPECT_LT(siswati, silesian);
    EXPECT_GE(siswati, 0);
    free_ScriptIndexTable(&t);
    EXPECT_EQ(t, nullptr);
}

TEST(Sprachen, EntriesWithFixedContent)
{
    ScriptIndexTable *t = init_sprachen();
    ASSERT_NE(t, nullptr);
    struct {
        const char *script, *lang;
        int count;
    } ex[] = {{"Latin", "Afar", 42},          {"Latin", "Comorian", 46},
              {"Latin", "German", 67},        {"Latin", "Hawaiian", 62},
              {"Cyrillic", "Russian", 78},    {"Cyrillic", "Nanai", 64},
              {"Greek", "Greek", 76},         {"Greek", "Polytonic Greek", 309},
              {"Arabic", "Arabic", 78},       {"Arabic", "Farsi", 93},
              {"Hebrew", "Hebrew", 47},       {"Armenian", "Armenian", 84},
              {"Georgian", "Georgian", 33},   {"Thai", "Thai", 87},
              {"Devanagari", "Hindi", 110},   {"Devanagari", "Nepali", 110},
              {"Burmese", "Myanmar", 90},     {"Thaana", "Dhivehi", 50},
              {"Ethiopic", "Amharic", 356},   {"Ethiopic", "Tigrinya", 356},
              {"Tibetian", "Dzongkha", 201},  {"CustomFontSets", "ZYN++_OTF_Standard", 434},
              {"CustomFontSets", "ZYN++_OTF_Plus", 732}, {"CustomFontSets", "Adobe_Cyrillic_1", 102},
              {"CJK", "Hangul_Wansung", 2350}, {"CJK", "Chinese_Big5", 13588},
              {"CJK", "Hangul_KSC_5601_1987", 8224}, {"CJK", "Hangul_KSC_5601_1992", 17046},
              {"CJK", "Chinese_GBK", 21886},  {"CJK", "Chinese_GB2312", 7541}};
    for (const auto &e : ex) {
        const LANGUAGE_TABLE *lt = find(t, e.script, e.lang);
        ASSERT_NE(lt, nullptr) << e.lang;
        EXPECT_EQ(lt->number_of_unicodes, e.count) << e.lang;
    }
    const LANGUAGE_TABLE *de = find(t, "Latin", "German");
    // Code points are in ascending order, so the first and last elements are the smallest and
    // largest of the entry.
    EXPECT_EQ(de->unicodes[0], 0x41);
    EXPECT_EQ(de->unicodes[de->number_of_unicodes - 1], 0x203A);
    // Every Latin entry holds the ASCII letters A-Z of its entry's base, Cyrillic the base set.
    const LANGUAGE_TABLE *fr = find(t, "Latin", "French");
    EXPECT_TRUE(is_number_in_array(0x00E9, fr->unicodes, fr->number_of_unicodes));
    EXPECT_TRUE(is_number_in_array(0x00C9, fr->unicodes, fr->number_of_unicodes));
    const LANGUAGE_TABLE *uk = find(t, "Cyrillic", "Ukrainian");
    EXPECT_TRUE(is_number_in_array(0x0454, uk->unicodes, uk->number_of_unicodes));
    EXPECT_TRUE(is_number_in_array(0x0410, uk->unicodes, uk->number_of_unicodes));
    free_ScriptIndexTable(&t);
}

TEST(Sprachen, StatisticFlags)
{
    ScriptIndexTable *t = init_sprachen();
    ASSERT_NE(t, nullptr);
    // With a single code point searched, a language's counter can only be 1 or 0. The expected
    // value comes from a separate lookup in each entry, not from the counters.
    int32_t a = 0x41;
    ASSERT_EQ(fill_statistic_flag(t, &a, 1), 0);
    for (int32_t s = 0; s < t->number_of_scripts; s++)
        for (int32_t l = 0; l < t->ScriLangTab[s].number_of_languages; l++) {
            const LANGUAGE_TABLE &lt = t->ScriLangTab[s].langtab[l];
            bool has = is_number_in_array(0x41, lt.unicodes, lt.number_of_unicodes) != nullptr;
            EXPECT_EQ(lt.number_of_unicodes_found_in_array, has ? 1 : 0) << lt.language;
        }
    EXPECT_EQ(fill_statistic_flag(nullptr, &a, 1), 1);
    free_ScriptIndexTable(&t);
}

TEST(Sprachen, MissingListingOnlyForOneToTwenty)
{
    ScriptIndexTable t = {0, nullptr};
    // These pointers are only tested for null; the entries are filled through lt, fetched after
    // the last init_language call.
    LANGUAGE_TABLE *l20 = init_language(&t, "Test", "twenty");
    LANGUAGE_TABLE *l21 = init_language(&t, "Test", "twentyone");
    LANGUAGE_TABLE *l0 = init_language(&t, "Test", "zero");
    ASSERT_TRUE(l20 && l21 && l0);
    // init_language may move earlier entries of the script: look them up again.
    LANGUAGE_TABLE *lt = t.ScriLangTab[0].langtab;
    EXPECT_EQ(append_range(&lt[0], 0x100, 0x113), 0);  // 20
    EXPECT_EQ(append_range(&lt[1], 0x200, 0x214), 0);  // 21
    EXPECT_EQ(append_range(&lt[2], 0x300, 0x301), 0);
    // Allocated after the ranges are appended, because the size is one int32_t per code point: 20,
    // 21 and 2.
    for (int i = 0; i < 3; i++)
        lt[i].found_in_array = (int32_t *)zynmalloc(sizeof(int32_t) * (size_t)lt[i].number_of_unicodes);
    ScriptIndexTable *pt = &t;
    // The names are already in byte order (twenty, twentyone, zero), so lt[0] to lt[2] still mean
    // the same languages after sorting.
    sort_ScriptIndexTable(pt);
    // Matches both code points of "zero" and none of the others. That leaves 20, 21 and 0 missing,
    // and only the 20 are listed one by one.
    int32_t found[] = {0x300, 0x301};
    fill_statistic_flag(pt, found, 2);
    testing::internal::CaptureStdout();
    dump_statistic(pt);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("found     0 of    20 characters (percentage   0.0) for script Test language twenty\n"
                       "    less or equal than 20 characters are missing"),
              std::string::npos);
    EXPECT_NE(out.find("    Unicode 0113 is missing, LATIN SMALL LETTER E WITH MACRON\n"), std::string::npos);
    EXPECT_EQ(out.find("Unicode 0200 is missing"), std::string::npos);
    EXPECT_EQ(out.find("Unicode 0300 is missing"), std::string::npos);
    EXPECT_NE(out.find("found     2 of     2 characters (percentage 100.0) for script Test language zero"),
              std::string::npos);
    // Bad input appends nothing.
    testing::internal::CaptureStdout();
    int32_t before = lt[2].number_of_unicodes;
    // The A and B in front of the rejected space are not kept either: the count is still 2
    // afterwards.
    EXPECT_EQ(append_ascii(&lt[2], "AB CD"), 1);
    EXPECT_EQ(append_range(&lt[2], 5, 4), 1);
    EXPECT_EQ(set_script_importance(pt, "Nope", 3), 1);
    out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(lt[2].number_of_unicodes, before);
    EXPECT_NE(out.find("<append_char_range> BAD VALUE for ASCII character 0x20 \n"), std::string::npos);
    EXPECT_NE(out.find("<append_char_range> BAD RANGE from 5 to 4\n"), std::string::npos);
    EXPECT_NE(out.find("Cannot set importance flag 3 for script Nope, script not found.\n"), std::string::npos);
    EXPECT_EQ(append_ascii(&lt[2], "AbC"), 0);
    EXPECT_EQ(lt[2].number_of_unicodes, before + 3);
    // The table lived on the stack: release it through a heap copy.
    ScriptIndexTable *heap = (ScriptIndexTable *)zynmalloc(sizeof(ScriptIndexTable));
    *heap = t;
    // The struct copy shares its script array with t, so t, pt and lt must not be used once this
    // call has released it.
    free_ScriptIndexTable(&heap);
}

TEST(Sprachen, Utf8Listing)
{
    ScriptIndexTable *t = (ScriptIndexTable *)zynmalloc(sizeof(ScriptIndexTable));
    LANGUAGE_TABLE *lt = init_language(t, "Greek", "Test");
    ASSERT_NE(lt, nullptr);
    // Appended in descending order on purpose for the check: the output lists alpha before A, so
    // without a sort the order of appending is kept.
    append_char(lt, 0x3B1);
    append_char(lt, 0x41);
    std::string path = velmotest::tempDir() + "/languages.utf8";
    EXPECT_EQ(utf8output_ScriptIndexTable(t, path.c_str()), 0);
    // U+03B1 is written as the two bytes CE B1. The space after \xB1 also ends the hex escape in
    // the literal; an A directly behind it would be read as another hex digit.
    EXPECT_EQ(velmotest::readFile(path), "-------- Script: Greek \n\n---- Language: Test \n\n\xCE\xB1 A \n\n");
    // The directory does not exist, so the file cannot be opened and EOF is returned instead of 0.
    EXPECT_EQ(utf8output_ScriptIndexTable(t, "/nonexistent-dir/x.utf8"), EOF);
    free_ScriptIndexTable(&t);
}

} // namespace test_sprachen
} // namespace
