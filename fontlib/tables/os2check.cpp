// OS/2 coverage check: counts the mapped code points per Unicode block and
// judges the code page bits by the share of each code page's characters
// that the font maps; reports on standard output and corrects on request.
#include <algorithm>
#include <cstdarg>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "os2check.h"
#include "sprachen.h"
#include "ttmessage.h"
#include "zynmalloc.h"

// Checks the OS/2 code page bits against the characters a font really maps, and fills in the
// mapped counts of the Unicode blocks. CheckOS2Bits drives it: it sorts the mapped codes, counts
// them per block and per code page, then passes the counts to the threshold test and finally to
// the fixed rules. The rules run last and can overrule a threshold result. Corrections are written
// straight into the caller's OS/2 table and reported through the modified flag; the block rows are
// changed in place too. The names in this table are indexed by bit number across both words, so
// their order must not change.
const char *const CodePageBitNames[64] = {
    "Latin 1", "Latin 2: Eastern Europe", "Cyrillic", "Greek", "Turkish", "Hebrew", "Arabic",
    "Windows Baltic", "Vietnamese", "Reserved for Alternate ANSI", "Reserved for Alternate ANSI",
    "Reserved for Alternate ANSI", "Reserved for Alternate ANSI", "Reserved for Alternate ANSI",
    "Reserved for Alternate ANSI", "Reserved for Alternate ANSI", "Thai", "JIS/Japan",
    "Chinese: Simplified chars--PRC and Singapore", "Korean Wansung",
    "Chinese: Traditional chars--Taiwan and Hong Kong", "Korean Johab",
    "Reserved for Alternate ANSI & OEM", "Reserved for Alternate ANSI & OEM",
    "Reserved for Alternate ANSI & OEM", "Reserved for Alternate ANSI & OEM",
    "Reserved for Alternate ANSI & OEM", "Reserved for Alternate ANSI & OEM",
    "Reserved for Alternate ANSI & OEM", "Macintosh Character Set (US Roman)", "OEM Character Set",
    "Symbol Character Set", "Reserved for OEM", "Reserved for OEM", "Reserved for OEM",
    "Reserved for OEM", "Reserved for OEM", "Reserved for OEM", "Reserved for OEM",
    "Reserved for OEM", "Reserved for OEM", "Reserved for OEM", "Reserved for OEM",
    "Reserved for OEM", "Reserved for OEM", "Reserved for OEM", "Reserved for OEM",
    "Reserved for OEM", "IBM Greek", "MS-DOS Russian", "MS-DOS Nordic", "Arabic",
    "MS-DOS Canadian French", "Hebrew", "MS-DOS Icelandic", "MS-DOS Portuguese", "IBM Turkish",
    "IBM Cyrillic; primarily Russian", "Latin 2", "MS-DOS Baltic", "Greek; former 437 G",
    "Arabic; ASMO 708", "WE/Latin 1", "US"};

// A binary search, so parray must be in ascending order; sortedCodes delivers it that way.
int is_unicode_in_font_fast(int32_t iuni, const int32_t *parray, int32_t lenarray)
{
    if (!parray || lenarray <= 0)
        return 0;
    return bsearch(&iuni, parray, (size_t)lenarray, sizeof(int32_t), longsearchcompare) ? 1 : 0;
}

// Walks the whole mapping and so needs no sorted codes, at the price of a linear search for each
// call.
int is_unicode_in_font(int32_t iuni, const SfntFullCmapSubtbl *s)
{
    if (!s || !s->glyphMapping.pCode)
        return 0;
    for (uint32_t i = 0; i < s->glyphMapping.numCodes; i++)
        if ((int32_t)s->glyphMapping.pCode[i].code == iuni)
            return 1;
    return 0;
}

int is_assigned_in_unicode(int32_t code)
{
    return strcmp(unicode2name(code), "UNKNOWN") ? 1 : 0;
}

// The result goes into numAssignedUnicodes of each row, while the return value is 0 in all cases.
// Rows whose bounds are both 0 or less keep the count they had.
int32_t num_nonempty_unicodes_without_control(NEW_UNICODE_RANGES *pnur)
{
    if (!pnur)
        return 0;
    int32_t n;
    const UNICODE_NAMES *t = UnicodeNamesTable(&n);
    auto below = [](const UNICODE_NAMES &r, int32_t c) { return r.unicode < c; };
    for (int i = 0; i < NUM_NEW_UNICODE_RANGES; i++) {
        NEW_UNICODE_RANGES &r = pnur[i];
        if (r.firstunicode <= 0 && r.lastunicode <= 0)
            continue;
        const UNICODE_NAMES *a = std::lower_bound(t, t + n, r.firstunicode, below);
        // Searching for lastunicode + 1 makes the last code count. For a block 0x41 to 0x43 and
        // names for 0x41 and 0x43 only, b - a is 2. Both searches rely on a name table sorted by
        // code.
        const UNICODE_NAMES *b = std::lower_bound(t, t + n, r.lastunicode + 1, below);
        r.numAssignedUnicodes = (int32_t)(b - a);
    }
    return 0;
}

void dumpnur(const NEW_UNICODE_RANGES *pnur)
{
    if (!pnur)
        return;
    for (int i = 0; i < NUM_NEW_UNICODE_RANGES; i++) {
        const NEW_UNICODE_RANGES &r = pnur[i];
        // A row with both bounds 0 stands for no block, so it shows 0 characters and not 1.
        int32_t calc = (r.firstunicode == 0 && r.lastunicode == 0) ? 0 : r.lastunicode - r.firstunicode + 1;
        ttMessage("bit %3d firstuni 0X%5.5x lastuni 0x%5.5x calc. %5d assigned %6d found %6d desc. \"%s\",\n",
               (int)r.bitnumber, (unsigned)r.firstunicode, (unsigned)r.lastunicode, (int)calc,
               (int)r.numAssignedUnicodes, (int)r.NumUnicodesMapped, r.descriptor);
    }
}

void list_missing_chars(const CodePage *pc)
{
    if (!pc || !pc->Unicodes)
        return;
    int32_t n = 0;
    for (int32_t i = 0; i < pc->NumOfUnicodes; i++) {
        // countCodePages turns the entries it finds negative, so what is still positive is missing
        // from the font.
        if (pc->Unicodes[i] <= 0)
            continue;
        if (!n)
            ttMessage("missing for codepage %s\n", pc->CodePageName ? pc->CodePageName : "");
        ttMessage("0x%04x ", (unsigned)pc->Unicodes[i]);
        if (++n % 8 == 0)
            ttMessage("\n");
    }
    // A full row of eight has already ended its line; only a partial last row needs this one.
    if (n % 8)
        ttMessage("\n");
}

// A diagnostic line of the check, written only when its caller asks for them.
static void note(bool on, const char *fmt, ...) __attribute__((format(printf, 2, 3)));
static void note(bool on, const char *fmt, ...)
{
    if (!on)
        return;
    va_list ap;
    va_start(ap, fmt);
    ttMessageV(fmt, ap);
    va_end(ap);
}

// The flag is raised only when the word really changes and is never lowered here, so one flag can
// collect the result of many calls. bit must lie between 0 and 31.
static void setBit(uint32_t &word, int bit, bool on, int16_t *modified)
{
    uint32_t old = word;
    if (on)
        word |= 1u << bit;
    else
        word &= ~(1u << bit);
    if (word != old)
        *modified = 1;
}

// The mapped code points of the subtable, sorted; null when there is no
// memory.
static int32_t *sortedCodes(const CodeGIDList &map)
{
    int32_t n = (int32_t)map.numCodes;
    // Room for at least one entry is requested, so an empty map gives a valid pointer and null
    // keeps its single meaning. The caller releases the array with fifa.
    int32_t *codes = (int32_t *)zynmalloc(sizeof(int32_t) * (size_t)(n ? n : 1));
    if (!codes)
        return nullptr;
    for (int32_t i = 0; i < n; i++)
        codes[i] = (int32_t)map.pCode[i].code;
    std::sort(codes, codes + n);
    return codes;
}

// Mapped code points per Unicode block; the bit-57 row counts those beyond
// the BMP.
static void countBlocks(NEW_UNICODE_RANGES *pnur, int i57, const CodeGIDList &map)
{
    // This call must come first: it writes the assigned counts of the other rows too, and the
    // bit-57 row is reset right after it. The mapped counts of the remaining rows are only added
    // to, so they must be 0 on entry.
    num_nonempty_unicodes_without_control(pnur);
    pnur[i57].numAssignedUnicodes = 0;
    pnur[i57].NumUnicodesMapped = 0;
    for (uint32_t k = 0; k < map.numCodes; k++) {
        int32_t c = (int32_t)map.pCode[k].code;
        // A code above 0xFFFF counts twice, here and in the block that holds it. The bit-57 row is
        // left out of the block search so that its own range cannot catch codes.
        if (c > 0xFFFF)
            pnur[i57].NumUnicodesMapped++;
        for (int i = 0; i < NUM_NEW_UNICODE_RANGES; i++) {
            if (i == i57)
                continue;
            // A row from 0 to 0 is a placeholder and would otherwise claim code 0. The first
            // matching row takes the code, so the order of the rows decides if blocks overlap.
            if (c >= pnur[i].firstunicode && c <= pnur[i].lastunicode &&
                !(pnur[i].firstunicode == 0 && pnur[i].lastunicode == 0)) {
                pnur[i].NumUnicodesMapped++;
                break;
            }
        }
    }
}

// Characters of each code page that the font maps (found) and the page sizes.
static void countCodePages(CodePageRanges *cpr, const int32_t *codes, int32_t ncodes, int32_t found[64],
                           int32_t *numCodesExpected, int32_t *numCodesFound)
{
    for (int b = 0; b < 64 && b < cpr->NumOfCodePages; b++) {
        CodePage &cp = cpr->codepage[b];
        for (int32_t k = 0; cp.Unicodes && k < cp.NumOfUnicodes; k++)
            if (is_unicode_in_font_fast(cp.Unicodes[k], codes, ncodes)) {
                found[b]++;
                // The minus sign marks the entry as found, which alters the list: a second count
                // over the same list would no longer find it.
                cp.Unicodes[k] = -cp.Unicodes[k];
            }
        if (numCodesExpected)
            numCodesExpected[b] = cp.NumOfUnicodes;
        if (numCodesFound)
            numCodesFound[b] = found[b];
    }
}

// The report of every set bit and of every clear bit with characters.
static void reportCodePages(const CodePageRanges *cpr, const uint32_t *cpw, const int32_t found[64], bool dumps)
{
    for (int b = 0; b < 64; b++) {
        // Bit numbers run through both words: bit 49 is bit 17 of word 1.
        int w = b / 32, bw = b % 32;
        const CodePage &cp = cpr->codepage[b];
        if (cpw[w] & (1u << bw))
            note(dumps, "CodePageRangeBits word %d bit %2d set for \"%s\" - found %d of %d chars.\n", w, bw,
                   CodePageBitNames[b], (int)found[b], (int)cp.NumOfUnicodes);
        else if (found[b] > 0)
            note(dumps, "CodePageRangeBits word %d bit %2d NOT set for \"%s\" - found %d of %d chars.\n", w, bw,
                   CodePageBitNames[b], (int)found[b], (int)cp.NumOfUnicodes);
    }
}

// Bits 0 to 31 against their thresholds.
static void checkThresholds(const CodePageRanges *cpr, uint32_t *cpw, const int32_t found[64], const char *filename,
                            int32_t correct, int16_t *modified, bool dumps)
{
    for (int b = 0; b < 32; b++) {
        const CodePage &cp = cpr->codepage[b];
        bool set = (cpw[0] >> b) & 1;
        // Without a character list there is nothing to measure, so the bit stays as it is, even
        // when correcting.
        if (!cp.Unicodes || cp.NumOfUnicodes <= 0) {
            if (set)
                note(dumps, "CodePageRangeBits word %d bit %2d is set for \"%s\" but cannot be checked !\n", 0, b,
                       CodePageBitNames[b]);
            continue;
        }
        // The share is rounded to the nearest whole character: 252 characters at 95 percent give
        // 239.4, so 239 are enough and a set bit with 238 found fails.
        int32_t threshold = (int32_t)std::lround((double)cp.NumOfUnicodes * cp.percentage_coverage / 100.0);
        if (set && found[b] < threshold) {
            note(dumps, "CodePageRangeBits %2d (word %d bit %2d) is set, found only %d of %d chars for \"%s\" in %s\n",
                   b, 0, b, (int)found[b], (int)cp.NumOfUnicodes, CodePageBitNames[b], filename);
            // Only the value 1 changes threshold bits; other values just report.
            if (correct == 1)
                setBit(cpw[0], b, false, modified);
        } else if (!set && found[b] >= threshold) {
            note(dumps, "CodePageRangeBits %2d (word %d bit %2d) should be set but is zero, found %d of %d chars "
                   "for \"%s\" in %s\n",
                   b, 0, b, (int)found[b], (int)cp.NumOfUnicodes, CodePageBitNames[b], filename);
            if (correct == 1)
                setBit(cpw[0], b, true, modified);
        }
    }
}

// The rules that need no counts: the second word, the reserved bits, Latin 1
// with Macintosh, and never no bit at all.
static void checkRules(uint32_t *cpw, const char *filename, int32_t correct, int16_t *modified, bool dumps)
{
    if (cpw[1] != 0) {
        note(dumps, "CodePageRange[1] should be zero, but is unclear (0x%x)in %s\n", (unsigned)cpw[1], filename);
        if (correct == 1) {
            cpw[1] = 0;
            *modified = 1;
        }
    }
    static const int reserved[] = {9, 10, 11, 12, 13, 14, 15, 22, 23, 24, 25, 26, 27, 28, 30};
    for (int b : reserved)
        if ((cpw[0] >> b) & 1) {
            note(dumps, "bit %d should be zero, but is set in %s\n", b, filename);
            // Any value of correct other than 0 clears these bits, unlike the other repairs in
            // this function, which ask for exactly 1.
            if (correct)
                setBit(cpw[0], b, false, modified);
        }
    if (correct == 1) {
        // Bits 0 and 29 are kept as a pair, each bringing in the other: 0x20000000 becomes
        // 0x20000001. This also sets a bit again that the threshold test has just cleared, if its
        // partner is still set.
        if (((cpw[0] >> 29) & 1) && !(cpw[0] & 1))
            setBit(cpw[0], 0, true, modified);
        if ((cpw[0] & 1) && !((cpw[0] >> 29) & 1))
            setBit(cpw[0], 29, true, modified);
    }
    // Must follow the steps above, because clearing thresholds or reserved bits can empty the
    // word. The word then becomes exactly 1.
    if (cpw[0] == 0) {
        note(dumps, "CodePageRangeBits 00 should be 1 because there is no bit set at all in %s.\n", filename);
        if (correct == 1) {
            cpw[0] = 1;
            *modified = 1;
        }
    }
}

int32_t CheckOS2Bits(const char *filename, SfntOS2Table *os2, const SfntFullCmapSubtbl *sub,
                     int32_t correct, int16_t *modified, int32_t *numCodesExpected,
                     int32_t *numCodesFound, NEW_UNICODE_RANGES *pnur, int32_t dumps)
{
    // Stands in for a null pointer, so the steps below can write the flag without testing it. The
    // flag and both count arrays are reset before the first return, so they hold defined values
    // even when the check does not run.
    int16_t dummy = 0;
    if (!modified)
        modified = &dummy;
    *modified = 0;
    if (numCodesExpected)
        for (int i = 0; i < 64; i++)
            numCodesExpected[i] = 0;
    if (numCodesFound)
        for (int i = 0; i < 64; i++)
            numCodesFound[i] = 0;
    if (!os2 || !pnur)
        return 1;
    if (!filename)
        filename = "";

    if (os2->version > 5) {
        if (dumps)
            ttErrorMessage("Unknown OS2 Table version: %d in %s\n", (int)os2->version, filename);
        note(dumps, "Unknown OS2 Table version: %d in %s\n", (int)os2->version, filename);
        if (correct) {
            // The repaired table counts as version 1, so the code page checks below still run,
            // starting from a word with just bit 0 set.
            os2->version = 1;
            os2->ulCodePageRange[0] = 1;
            os2->ulCodePageRange[1] = 0;
            *modified = 1;
        }
    }

    const CodeGIDList empty = {0, 0, nullptr};
    // A missing subtable is treated as a font that maps no characters; the check runs on and finds
    // 0 everywhere.
    const CodeGIDList &map = sub && sub->glyphMapping.pCode ? sub->glyphMapping : empty;
    int32_t ncodes = (int32_t)map.numCodes;
    int32_t *codes = sortedCodes(map);
    if (!codes)
        return 1;

    int i57 = 0;
    for (int i = 0; i < NUM_NEW_UNICODE_RANGES; i++)
        if (pnur[i].bitnumber == 57) {
            i57 = i;
            break;
        }
    note(dumps, "Index bit 57 = %d \n", i57);
    // Index 0 doubles as "not found", so the bit-57 row must not be the first row of the table.
    if (!i57) {
        fifa(&codes);
        return 1;
    }
    countBlocks(pnur, i57, map);
    note(dumps, "\n\nUnicodeRange %08x %08x %08x %08x\n\n", (unsigned)os2->ulUnicodeRange[3],
           (unsigned)os2->ulUnicodeRange[2], (unsigned)os2->ulUnicodeRange[1],
           (unsigned)os2->ulUnicodeRange[0]);
    if (dumps)
        dumpnur(pnur);

    CodePageRanges *cpr = init_codepageranges();
    if (!cpr) {
        fifa(&codes);
        return 1;
    }
    int32_t found[64] = {0};
    countCodePages(cpr, codes, ncodes, found, numCodesExpected, numCodesFound);
    uint32_t *cpw = os2->ulCodePageRange;
    // Version 0 has no code-page words to judge.
    if (os2->version != 0) {
        // The full list of bits is written only in a pure report run; a correcting run notes just
        // the bits that fail a test.
        if (correct == 0)
            reportCodePages(cpr, cpw, found, dumps != 0);
        checkThresholds(cpr, cpw, found, filename, correct, modified, dumps != 0);
        checkRules(cpw, filename, correct, modified, dumps != 0);
    }

    // From here on nothing refers to the sorted codes or the page lists; found and the caller's
    // arrays hold their own copies of the counts.
    fifa(&codes);
    free_codepageranges(cpr);
    return 0;
}
