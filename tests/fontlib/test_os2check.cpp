/*
 * Feeds CheckOS2Bits an OS/2 table and a decoded cmap subtable, then compares the corrected table,
 * the counts and the printed messages with fixed expectations. Most cases use a synthetic pair:
 * Check zeroes the structures, points the subtable at its own code list and hands the call a
 * private copy of NewUnicodeRanges to count into. The correction argument decides how far the
 * table may change: 0 only reports, 2 repairs an unknown version and reserved bits, 1 also judges
 * each code page by the characters found. The last case runs the same call on a real font and
 * compares its bits with those stored in the file.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "fonttables.h"
#include "os2check.h"
#include "testfonts.h"
#include "ttcmap.h"
#include "ttos2.h"
#include "zynmalloc.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_os2check {

namespace {

// Holds all inputs and outputs of one CheckOS2Bits call. The subtable keeps a raw pointer into
// codes, so after construction the vector must not grow and the object must not be copied: the
// pointer would refer to released memory or to the other object's vector.
struct Check {
    SfntOS2Table os2;
    SfntFullCmapSubtbl sub;
    std::vector<CodeGID> codes;
    std::vector<NEW_UNICODE_RANGES> nur;
    // Starts at -1, a value no test expects, so a 0 or 1 seen after the run was written by the
    // check.
    int16_t modified = -1;
    // Indexed by code-page bit: found[6] goes with bit 6 of word 0. They are left uninitialized
    // and may be read only after a successful run.
    int32_t expected[64], found[64];
    std::string out;

    explicit Check(const std::vector<uint32_t> &unicodes)
    {
        // With everything zero, the code-page words are empty and a test sets only the bits it is
        // about.
        memset(&os2, 0, sizeof(os2));
        memset(&sub, 0, sizeof(sub));
        os2.version = 4;
        for (uint32_t u : unicodes)
            codes.push_back({u, 0, 1});
        sub.platID = 3;
        sub.encoID = 10;
        sub.glyphMapping.numCodes = (uint32_t)codes.size();
        // Taken after the loop has filled the vector, since push_back may move the storage.
        sub.glyphMapping.pCode = codes.data();
        // The check writes its counts into these rows, so each object needs a fresh copy; with the
        // shared table, one test's counts would be visible to the next.
        nur.assign(NewUnicodeRanges, NewUnicodeRanges + NUM_NEW_UNICODE_RANGES);
    }
    // Captures standard output only and leaves the dumps argument at its default. A test that
    // needs silence or looks at standard error has to call CheckOS2Bits itself.
    int32_t run(int32_t correct)
    {
        testing::internal::CaptureStdout();
        int32_t st = CheckOS2Bits("test.ttf", &os2, &sub, correct, &modified, expected, found, nur.data());
        out = testing::internal::GetCapturedStdout();
        return st;
    }
    // Returns the first row with this descriptor, so it suits only descriptors that occur once;
    // "Reserved", for example, names at least five rows. A missing name is recorded as a failure,
    // and the static zero row keeps the returned reference valid so the test can go on.
    const NEW_UNICODE_RANGES &row(const char *desc) const
    {
        for (const NEW_UNICODE_RANGES &r : nur)
            if (!strcmp(r.descriptor, desc))
                return r;
        static NEW_UNICODE_RANGES none = {};
        ADD_FAILURE() << "no row " << desc;
        return none;
    }
};

// Both ends are included: 0x41 to 0x5A gives 26 codes and 0x20 to 0x7E gives 95, the counts the
// tests expect. If a is above b the result is empty. b must be below 0xFFFFFFFF, because otherwise
// c wraps to 0 and the loop does not end.
std::vector<uint32_t> range(uint32_t a, uint32_t b)
{
    std::vector<uint32_t> v;
    for (uint32_t c = a; c <= b; c++)
        v.push_back(c);
    return v;
}

} // namespace

TEST(OS2Check, BlockTable)
{
    EXPECT_EQ(NewUnicodeRanges[0].bitnumber, 0);
    EXPECT_STREQ(NewUnicodeRanges[0].descriptor, "Basic Latin");
    EXPECT_STREQ(NewUnicodeRanges[1].descriptor, "Latin-1 Supplement");
    EXPECT_EQ(NewUnicodeRanges[168].bitnumber, 122);
    for (int i = 169; i < 174; i++) {
        // Row and bit number advance together here: row 171 must carry bit 123 + 2 = 125, and the
        // last row, 173, bit 127.
        EXPECT_EQ(NewUnicodeRanges[i].bitnumber, 123 + (i - 169));
        EXPECT_STREQ(NewUnicodeRanges[i].descriptor, "Reserved");
        EXPECT_EQ(NewUnicodeRanges[i].lastunicode, 0);
    }
    // One bit may be spread over several rows, so a row index is not a bit number; bit 59 alone
    // takes seven rows.
    int rows59 = 0;
    for (const NEW_UNICODE_RANGES &r : NewUnicodeRanges) {
        rows59 += r.bitnumber == 59;
        // The bounds of this row are the surrogates, but code points above 0xFFFF are counted in
        // it too: the test with U+20000 expects 1 here.
        if (r.bitnumber == 57) {
            EXPECT_EQ(r.firstunicode, 0xD800);
            EXPECT_EQ(r.lastunicode, 0xDFFF);
            EXPECT_STREQ(r.descriptor, "Non-Plane 0 (see OpenType spec.)");
        }
    }
    EXPECT_EQ(rows59, 7);
    std::vector<NEW_UNICODE_RANGES> nur(NewUnicodeRanges, NewUnicodeRanges + NUM_NEW_UNICODE_RANGES);
    // Fills numAssignedUnicodes in place, which is why it gets a copy of the table.
    num_nonempty_unicodes_without_control(nur.data());
    EXPECT_EQ(nur[0].numAssignedUnicodes, 128);  // controls count too
    EXPECT_EQ(nur[173].numAssignedUnicodes, 0);
    EXPECT_TRUE(is_assigned_in_unicode(0x41));
    // U+20B9, the Indian rupee sign, is a later addition to Unicode that the function's data does
    // not count. Newer data would change this expectation.
    EXPECT_FALSE(is_assigned_in_unicode(0x20B9));
}

TEST(OS2Check, CapitalsOnly)
{
    Check c(range(0x41, 0x5A));
    c.os2.ulCodePageRange[0] = 1;
    ASSERT_EQ(c.run(1), 0);
    EXPECT_EQ(c.row("Basic Latin").NumUnicodesMapped, 26);
    EXPECT_NE(c.out.find("CodePageRangeBits  0 (word 0 bit  0) is set, found only 26 of 215 chars for "
                         "\"Latin 1\" in test.ttf"),
              std::string::npos);
    EXPECT_NE(c.out.find("should be 1 because there is no bit set at all"), std::string::npos);
    // The word ends as it began, by two steps: bit 0 is rejected with 26 of 215 characters, and
    // then Latin 1 is set because no bit is left. That is why modified is 1 although the value is
    // the same.
    EXPECT_EQ(c.os2.ulCodePageRange[0], 1u);
    EXPECT_EQ(c.modified, 1);
    EXPECT_EQ(c.expected[0], 215);
    EXPECT_EQ(c.found[0], 26);
    // Bit 31 stands for the symbol set, which has no character list to count against, so nothing
    // is expected of it.
    EXPECT_EQ(c.expected[31], 0);
}

TEST(OS2Check, SupplementaryAndOverlappingRows)
{
    // The codes are out of ascending order, and U+20000 must count in two rows: the one for bit 57
    // and its own block.
    Check c({0x20000, 0x41});
    ASSERT_EQ(c.run(0), 0);
    int32_t n57 = 0;
    for (const NEW_UNICODE_RANGES &r : c.nur)
        if (r.bitnumber == 57)
            n57 = r.NumUnicodesMapped;
    EXPECT_EQ(n57, 1);
    EXPECT_EQ(c.row("CJK Unified Ideographs Extension B").NumUnicodesMapped, 1);
    // U+1D00 lies in the IPA bit's "Phonetic Extensions" row only once.
    Check d({0x1D00});
    ASSERT_EQ(d.run(0), 0);
    // Summing all rows instead of reading one catches a second count wherever it lands.
    int total = 0;
    for (const NEW_UNICODE_RANGES &r : d.nur)
        total += r.NumUnicodesMapped;
    EXPECT_EQ(total, 1);
}

TEST(OS2Check, ReportModeChangesNothing)
{
    Check c(range(0x20, 0x7E));
    // The unknown version, the reserved bits and the second word are each reported, yet all must
    // keep their values in mode 0.
    c.os2.version = 7;
    c.os2.ulCodePageRange[0] = (1u << 31) | (1u << 30) | (1u << 10);
    c.os2.ulCodePageRange[1] = 5;
    ASSERT_EQ(c.run(0), 0);
    EXPECT_EQ(c.modified, 0);
    EXPECT_EQ(c.os2.version, 7);
    EXPECT_EQ(c.os2.ulCodePageRange[0], (1u << 31) | (1u << 30) | (1u << 10));
    EXPECT_NE(c.out.find("Unknown OS2 Table version: 7 in test.ttf"), std::string::npos);
    EXPECT_NE(c.out.find("CodePageRangeBits word 0 bit 31 is set for \"Symbol Character Set\" but cannot be checked !"),
              std::string::npos);
    EXPECT_NE(c.out.find("CodePageRangeBits word 0 bit  0 NOT set for \"Latin 1\" - found 95 of 215 chars."),
              std::string::npos);
    EXPECT_NE(c.out.find("bit 30 should be zero, but is set in test.ttf"), std::string::npos);
    EXPECT_NE(c.out.find("CodePageRange[1] should be zero, but is unclear (0x5)in test.ttf"), std::string::npos);
}

TEST(OS2Check, RepairOnlyVersionAndReservedBits)
{
    Check c(range(0x20, 0x7E));
    c.os2.version = 7;
    c.os2.ulCodePageRange[0] = (1u << 31) | (1u << 30) | (1u << 10);
    ASSERT_EQ(c.run(2), 0);
    EXPECT_EQ(c.os2.version, 1);
    // The version repair sets Latin 1 alone; the later steps judge only with 1.
    EXPECT_EQ(c.os2.ulCodePageRange[0], 1u);
    EXPECT_EQ(c.modified, 1);

    Check d(range(0x20, 0x7E));
    // Version 4 is known, so the word is not reset as above. Mode 2 clears bits 30 and 10 and
    // leaves bit 0 alone, although only 95 of the 215 characters are there.
    d.os2.ulCodePageRange[0] = (1u << 31) | (1u << 30) | (1u << 10) | 1u;
    ASSERT_EQ(d.run(2), 0);
    EXPECT_EQ(d.os2.ulCodePageRange[0], (1u << 31) | 1u);  // bit 0 stays: only reserved bits go
    Check e(range(0x20, 0x7E));
    // Bit 31 cannot be checked and stays, so the word is not empty and the Latin 1 fallback does
    // not add bit 0.
    e.os2.ulCodePageRange[0] = (1u << 31) | (1u << 30);
    ASSERT_EQ(e.run(1), 0);
    EXPECT_EQ(e.os2.ulCodePageRange[0], 1u << 31);  // Symbol stays, OEM goes
}

// Version 0 is a valid table without code-page words: it keeps its version
// and its (absent) words in every mode; the Unicode rows are still counted.
// With the dumps off nothing at all is written, whatever the check finds.
TEST(OS2Check, VersionZeroAndSilentRuns)
{
    struct Case {
        int32_t correct;
        int32_t dumps;
    };
    const Case cases[] = {{0, 1}, {1, 1}, {2, 1}, {1, 0}};
    for (const Case &k : cases) {
        Check c(range(0x20, 0x7E));
        c.os2.version = 0;
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        ASSERT_EQ(CheckOS2Bits("test.ttf", &c.os2, &c.sub, k.correct, &c.modified, c.expected, c.found, c.nur.data(),
                               k.dumps),
                  0);
        const std::string out = testing::internal::GetCapturedStdout();
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(c.os2.version, 0) << k.correct;
        EXPECT_EQ(c.os2.ulCodePageRange[0], 0u) << k.correct;
        EXPECT_EQ(c.modified, 0) << k.correct;
        // The counting does not depend on the version: all 95 characters are found even though
        // there is no word to compare them with.
        EXPECT_EQ(c.found[0], 95) << k.correct;
        EXPECT_EQ(c.row("Basic Latin").NumUnicodesMapped, 95) << k.correct;
        EXPECT_EQ(out.find("Unknown OS2 Table version"), std::string::npos) << out;
        EXPECT_EQ(err, "");
        // Ties both directions together: output must appear with dumps on and must be absent with
        // dumps off.
        EXPECT_EQ(out.empty(), k.dumps == 0) << out;
    }
    // A version 4 table whose words all need changes, silently corrected.
    Check d(range(0x20, 0x7E));
    // Version 7 is unknown to the check, and mode 1 brings it to 1 just as mode 2 does.
    d.os2.version = 7;
    d.os2.ulCodePageRange[0] = (1u << 31) | (1u << 30) | (1u << 10);
    d.os2.ulCodePageRange[1] = 5;
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    ASSERT_EQ(CheckOS2Bits("test.ttf", &d.os2, &d.sub, 1, &d.modified, d.expected, d.found, d.nur.data(), 0), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(d.os2.version, 1);
    EXPECT_EQ(d.modified, 1);
}

TEST(OS2Check, FullCodePageSetsItsBit)
{
    CodePageRanges *cpr = init_codepageranges();
    ASSERT_NE(cpr, nullptr);
    // The characters are copied out before the ranges are released, so the Check below does not
    // depend on that memory.
    std::vector<uint32_t> u(cpr->codepage[0].Unicodes, cpr->codepage[0].Unicodes + cpr->codepage[0].NumOfUnicodes);
    free_codepageranges(cpr);
    Check c(u);
    ASSERT_EQ(c.run(1), 0);
    EXPECT_EQ(c.found[0], 215);
    // Latin 1 complete: bit 0 set, and bit 29 (Macintosh) goes with it.
    EXPECT_EQ(c.os2.ulCodePageRange[0] & 1u, 1u);
    // The shift binds tighter than the &, so this reads bit 29.
    EXPECT_EQ(c.os2.ulCodePageRange[0] >> 29 & 1u, 1u);
    EXPECT_EQ(c.modified, 1);
    // Without the count arrays and the range rows the call refuses with 1. All three are null
    // here, so this does not tell which of them is required.
    EXPECT_EQ(CheckOS2Bits("x", &c.os2, &c.sub, 0, &c.modified, nullptr, nullptr, nullptr), 1);
}

// DejaVu Sans: the bits the check sets from the font's own cmap, against the
// bits the font's producer (FontForge) calculated.
TEST(OS2Check, DejaVuSans)
{
    auto tables = velmotest::fontTables(velmotest::fontPath("DejaVuSans.ttf"));
    ASSERT_TRUE(tables.count("OS/2") && tables.count("cmap"));
    SfntOS2Table *os2 = nullptr;
    ASSERT_EQ(SfntExtIntOS2((const uint8_t *)tables["OS/2"].data(), &os2, (uint32_t)tables["OS/2"].size()), 0);
    SfntFullCmapTable *cmap = nullptr;
    ASSERT_EQ(SfntExtIntCmapFull((const uint8_t *)tables["cmap"].data(), &cmap, (uint32_t)tables["cmap"].size()), 0);
    uint32_t isub = SfntCmapFindUnicodeSubtable(cmap);
    // The result is an index into the subtables and must be proved in range before it is used
    // below.
    ASSERT_LT(isub, cmap->NumTables);
    std::vector<NEW_UNICODE_RANGES> nur(NewUnicodeRanges, NewUnicodeRanges + NUM_NEW_UNICODE_RANGES);
    // Saved first, because mode 1 overwrites the word in place.
    uint32_t original = os2->ulCodePageRange[0];
    int16_t modified = 0;
    int32_t expected[64], found[64];
    testing::internal::CaptureStdout();
    ASSERT_EQ(CheckOS2Bits("DejaVuSans.ttf", os2, &cmap->pSfntFullCmapSubtbl[isub], 1, &modified, expected,
                           found, nur.data()),
              0);
    std::string out = testing::internal::GetCapturedStdout();
    uint32_t ours = os2->ulCodePageRange[0];
    // Every bit agrees except Arabic and OEM (below).
    for (int b = 0; b < 32; b++) {
        if (b != 6 && b != 30) {
            EXPECT_EQ((ours >> b) & 1, (original >> b) & 1) << "bit " << b;
        }
    }
    // The font claims Arabic, but it lacks U+06C1 and U+06D2 of Windows 1256;
    // this check needs all of the code page's characters and clears the bit.
    EXPECT_EQ((original >> 6) & 1, 1u);
    EXPECT_EQ((ours >> 6) & 1, 0u);
    // The two missing characters account for the whole gap: 223 - 2 = 221.
    EXPECT_EQ(found[6], 221);
    EXPECT_EQ(expected[6], 223);
    EXPECT_NE(out.find("CodePageRangeBits  6 (word 0 bit  6) is set, found only 221 of 223 chars"), std::string::npos);
    EXPECT_EQ(found[0], 215);
    EXPECT_EQ(found[5], 200);
    // The font sets bit 30 (OEM Character Set); the check counts it as reserved.
    EXPECT_EQ((original >> 30) & 1, 1u);
    EXPECT_EQ((ours >> 30) & 1, 0u);
    EXPECT_NE(out.find("bit 30 should be zero, but is set in DejaVuSans.ttf"), std::string::npos);
    SfntFreeIntCmapFull(&cmap);
    SfntFreeIntOS2(&os2);
}

} // namespace test_os2check
} // namespace
