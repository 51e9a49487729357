// Script, language and character-set reference data.
#include <cstdlib>
#include <cstring>
#include <vector>

#include "convertutf.h"
#include "lib_save.h"
#include "sprachdata.h"
#include "sprachen.h"
#include "ttmessage.h"
#include "ttos2.h"
#include "unicodenames.h"
#include "zynmalloc.h"

// Builds an in-memory tree of scripts, their languages and each language's code points, measures
// how much of it a list of code points covers, and prints it. init_sprachen drives the build:
// init_language adds the nodes, append_range fills them, and the lists are then sorted and
// stripped of repeats, because the later binary searches need ascending order. fill_statistic_flag
// marks hits in a flag array parallel to each code list, and dump_statistic reports from those
// marks. Beside the tree stand lookups for character names and one-byte codes.
static char *copyText(const char *s)
{
    size_t n = s ? strlen(s) : 0;
    // The extra byte is for the terminator, which is not written here: the closing zero has to
    // come from zynmalloc delivering cleared memory. A null s gives an empty string.
    char *c = (char *)zynmalloc(n + 1);
    if (c && n)
        memcpy(c, s, n);
    return c;
}

// Frees from the inside outwards, since the pointers to the names and code lists are stored in the
// langtab and ScriLangTab blocks. The null tests let it take a partly built table, which
// init_sprachen relies on when it gives up.
void free_ScriptIndexTable(ScriptIndexTable **ppSIT)
{
    if (!ppSIT || !*ppSIT)
        return;
    ScriptIndexTable *t = *ppSIT;
    for (int32_t s = 0; t->ScriLangTab && s < t->number_of_scripts; s++) {
        ScriptLanguageTable &sl = t->ScriLangTab[s];
        for (int32_t l = 0; sl.langtab && l < sl.number_of_languages; l++) {
            fifa(&sl.langtab[l].language);
            fifa(&sl.langtab[l].unicodes);
            fifa(&sl.langtab[l].found_in_array);
        }
        fifa(&sl.langtab);
        fifa(&sl.script_name);
    }
    fifa(&t->ScriLangTab);
    fifa(ppSIT);
}

// Finds the script by exact name or adds it, then appends a language without checking whether that
// name exists already. The result points into sl.langtab, so a further call for the same script,
// or a sort, can leave it stale: fill the language before adding the next.
LANGUAGE_TABLE *init_language(ScriptIndexTable *t, const char *script_name, const char *language_name)
{
    if (!t || !script_name || !language_name)
        return nullptr;
    int32_t s = 0;
    while (s < t->number_of_scripts && strcmp(t->ScriLangTab[s].script_name, script_name))
        s++;
    if (s == t->number_of_scripts) {
        // Asks for room for one record after the s existing ones. The new record's
        // number_of_languages and langtab are read below without being set, so memresize has to
        // hand back the added bytes as zeros.
        void *p = memresize(t->ScriLangTab, sizeof(ScriptLanguageTable) * (size_t)s,
                            sizeof(ScriptLanguageTable) * (size_t)s, (int32_t)sizeof(ScriptLanguageTable));
        if (!p)
            return nullptr;
        t->ScriLangTab = (ScriptLanguageTable *)p;
        t->ScriLangTab[s].script_name = copyText(script_name);
        if (!t->ScriLangTab[s].script_name)
            return nullptr;
        // Counted once the name exists, because the search above passes each counted script_name
        // to strcmp. If adding the language fails later, the script stays in the table.
        t->number_of_scripts++;
    }
    ScriptLanguageTable &sl = t->ScriLangTab[s];
    int32_t n = sl.number_of_languages;
    void *p = memresize(sl.langtab, sizeof(LANGUAGE_TABLE) * (size_t)n, sizeof(LANGUAGE_TABLE) * (size_t)n,
                        (int32_t)sizeof(LANGUAGE_TABLE));
    if (!p)
        return nullptr;
    sl.langtab = (LANGUAGE_TABLE *)p;
    sl.langtab[n].language = copyText(language_name);
    if (!sl.langtab[n].language)
        return nullptr;
    // Raised last, so that a failed name copy leaves a spare record which the loops over the
    // languages do not visit.
    sl.number_of_languages++;
    return &sl.langtab[n];
}

// Returns 0 on success, or 1 with a message when the table, the name or the script is missing. The
// new weight does not change the order until sort_ScriptIndexTable runs.
int set_script_importance(ScriptIndexTable *t, const char *script_name, int32_t importance)
{
    for (int32_t s = 0; t && script_name && s < t->number_of_scripts; s++)
        if (!strcmp(t->ScriLangTab[s].script_name, script_name)) {
            t->ScriLangTab[s].importance = importance;
            return 0;
        }
    ttMessage("Cannot set importance flag %d for script %s, script not found.\n", (int)importance,
           script_name ? script_name : "");
    return 1;
}

// Adds the values as they come, unsorted and with repeats, and does not touch found_in_array.
// Appending to a finished table therefore calls for a new sort and a longer flag array before it
// is searched again. Nothing to add, or a null lt, counts as success.
int append_ucodes(LANGUAGE_TABLE *lt, const int32_t *ucodes, int32_t num_ucodes)
{
    if (!lt || num_ucodes <= 0)
        return 0;
    if (!ucodes)
        return 1;
    size_t have = sizeof(int32_t) * (size_t)lt->number_of_unicodes;
    void *p = memresize(lt->unicodes, have, have, (int32_t)(sizeof(int32_t) * (size_t)num_ucodes));
    if (!p)
        return 1;
    lt->unicodes = (int32_t *)p;
    // number_of_unicodes still holds the old count here, which is the index where the new values
    // begin.
    memcpy(lt->unicodes + lt->number_of_unicodes, ucodes, sizeof(int32_t) * (size_t)num_ucodes);
    lt->number_of_unicodes += num_ucodes;
    return 0;
}

int append_char(LANGUAGE_TABLE *lt, int32_t ucode) { return append_ucodes(lt, &ucode, 1); }

// Both ends belong to the range: 0x41 to 0x43 appends three values. Collecting them in a vector
// first means one memresize for the range instead of one per code point.
int append_range(LANGUAGE_TABLE *lt, int32_t first_ucode, int32_t last_ucode)
{
    if (last_ucode < first_ucode) {
        ttMessage("<append_char_range> BAD RANGE from %x to %x\n", (unsigned)first_ucode, (unsigned)last_ucode);
        return 1;
    }
    std::vector<int32_t> v;
    for (int32_t c = first_ucode; c <= last_ucode; c++)
        v.push_back(c);
    return append_ucodes(lt, v.data(), (int32_t)v.size());
}

// Accepts 0x21 to 0x7E, so not the space. One bad character rejects the whole string, since
// nothing is appended until the loop is through.
int append_ascii(LANGUAGE_TABLE *lt, const char *string)
{
    std::vector<int32_t> v;
    for (const char *p = string; p && *p; p++) {
        // Bytes from 0x80 up are caught whether char is signed or not: 0xE9 is either -23, below
        // 0x21, or 233, above 0x7E.
        if (*p < 0x21 || *p > 0x7E) {
            ttMessage("<append_char_range> BAD VALUE for ASCII character 0x%x \n", (unsigned)(int)*p);
            return 1;
        }
        v.push_back(*p);
    }
    return append_ucodes(lt, v.data(), (int32_t)v.size());
}

// Higher importance sorts first, so Latin at 100 precedes Cyrillic at 90; equal weights fall back
// to the name.
int scriptcompare(const void *a, const void *b)
{
    const ScriptLanguageTable *x = (const ScriptLanguageTable *)a, *y = (const ScriptLanguageTable *)b;
    if (x->importance != y->importance)
        return x->importance > y->importance ? -1 : 1;
    return strcmp(x->script_name, y->script_name);
}

int languagecompare(const void *a, const void *b)
{
    return strcmp(((const LANGUAGE_TABLE *)a)->language, ((const LANGUAGE_TABLE *)b)->language);
}

// found_in_array is not moved along with unicodes, so flags set earlier would end up beside other
// code points. Sort before calling fill_statistic_flag.
int sort_ScriptIndexTable(ScriptIndexTable *t)
{
    if (!t || !t->ScriLangTab)
        return 0;
    for (int32_t s = 0; s < t->number_of_scripts; s++)
        for (int32_t l = 0; l < t->ScriLangTab[s].number_of_languages; l++) {
            LANGUAGE_TABLE &lt = t->ScriLangTab[s].langtab[l];
            if (lt.unicodes)
                qsort(lt.unicodes, (size_t)lt.number_of_unicodes, sizeof(int32_t), longcompare);
        }
    qsort(t->ScriLangTab, (size_t)t->number_of_scripts, sizeof(ScriptLanguageTable), scriptcompare);
    for (int32_t s = 0; s < t->number_of_scripts; s++)
        if (t->ScriLangTab[s].langtab)
            qsort(t->ScriLangTab[s].langtab, (size_t)t->ScriLangTab[s].number_of_languages,
                  sizeof(LANGUAGE_TABLE), languagecompare);
    return 0;
}

// Compares with the last value kept, so the lists must be sorted already. 0x41 0x41 0x42 becomes
// 0x41 0x42 with kept = 2; the block keeps its size and the tail is no longer counted.
int nodouble_list_table(ScriptIndexTable *t)
{
    if (!t || !t->ScriLangTab)
        return 0;
    for (int32_t s = 0; s < t->number_of_scripts; s++)
        for (int32_t l = 0; l < t->ScriLangTab[s].number_of_languages; l++) {
            LANGUAGE_TABLE &lt = t->ScriLangTab[s].langtab[l];
            if (!lt.unicodes || lt.number_of_unicodes < 2)
                continue;
            int32_t kept = 1;
            for (int32_t i = 1; i < lt.number_of_unicodes; i++)
                if (lt.unicodes[i] != lt.unicodes[kept - 1])
                    lt.unicodes[kept++] = lt.unicodes[i];
            lt.number_of_unicodes = kept;
        }
    return 0;
}

// Returns a pointer into parray, from which the caller gets the index by subtraction. bsearch
// needs the array ascending.
const int32_t *is_number_in_array(int32_t number, const int32_t *parray, int32_t lenarray)
{
    if (!parray || lenarray <= 0)
        return nullptr;
    return (const int32_t *)bsearch(&number, parray, (size_t)lenarray, sizeof(int32_t), longsearchcompare);
}

// Looks each value up in each language, because a code point can belong to several. Flags and
// counts add to what is there; nothing is reset at the start.
int fill_statistic_flag(ScriptIndexTable *t, const int32_t *unicode_arr, int32_t lunicode_arr)
{
    if (!t)
        return 1;
    for (int32_t k = 0; unicode_arr && k < lunicode_arr; k++)
        for (int32_t s = 0; s < t->number_of_scripts; s++)
            for (int32_t l = 0; l < t->ScriLangTab[s].number_of_languages; l++) {
                LANGUAGE_TABLE &lt = t->ScriLangTab[s].langtab[l];
                const int32_t *hit = is_number_in_array(unicode_arr[k], lt.unicodes, lt.number_of_unicodes);
                if (hit && lt.found_in_array) {
                    lt.found_in_array[hit - lt.unicodes] = 1;
                    // Goes up on each hit, even if the flag was set before, so the count matches
                    // the flags when unicode_arr has no repeats and the table is filled once.
                    lt.number_of_unicodes_found_in_array++;
                }
            }
    return 0;
}

int dump_statistic(const ScriptIndexTable *t)
{
    for (int32_t s = 0; t && s < t->number_of_scripts; s++) {
        const ScriptLanguageTable &sl = t->ScriLangTab[s];
        for (int32_t l = 0; l < sl.number_of_languages; l++) {
            const LANGUAGE_TABLE &lt = sl.langtab[l];
            double pct = lt.number_of_unicodes ? lt.number_of_unicodes_found_in_array * 100.0 / lt.number_of_unicodes : 0.0;
            ttMessage("found %5d of %5d characters (percentage %5.1f) for script %s language %s\n",
                   (int)lt.number_of_unicodes_found_in_array, (int)lt.number_of_unicodes, pct, sl.script_name,
                   lt.language);
            int32_t missing = lt.number_of_unicodes - lt.number_of_unicodes_found_in_array;
            // Lists the gaps when they are few: 95 of 100 found gives five lines, while 21 or more
            // gaps leave the summary line alone.
            if (missing >= 1 && missing <= 20 && lt.found_in_array) {
                ttMessage("    less or equal than 20 characters are missing - here is a listing of the missing Unicodes:\n");
                for (int32_t i = 0; i < lt.number_of_unicodes; i++)
                    if (!lt.found_in_array[i])
                        ttMessage("    Unicode %04x is missing, %s\n", (unsigned)lt.unicodes[i], unicode2name(lt.unicodes[i]));
            }
        }
    }
    return 0;
}

int dump_ScriptIndexTable(const ScriptIndexTable *t)
{
    for (int32_t s = 0; t && s < t->number_of_scripts; s++) {
        const ScriptLanguageTable &sl = t->ScriLangTab[s];
        ttMessage("-------------------- Script: %s -----------------\n", sl.script_name);
        for (int32_t l = 0; l < sl.number_of_languages; l++) {
            const LANGUAGE_TABLE &lt = sl.langtab[l];
            ttMessage("    -------------------- Language: %s -----------------\n    ", lt.language);
            for (int32_t i = 0; i < lt.number_of_unicodes; i++) {
                ttMessage("%04x ", (unsigned)lt.unicodes[i]);
                if ((i + 1) % 10 == 0)
                    ttMessage("\n    ");
            }
            ttMessage("\n");
        }
    }
    return 0;
}

// Strict conversion refuses surrogates. A failure is reported by message, but the return value is
// 0 either way, so callers cannot learn of it from there.
int utf8out(FILE *fp, uint32_t iuni)
{
    UTF32 src = iuni;
    const UTF32 *ps = &src;
    UTF8 buf[20];
    UTF8 *pt = buf;
    ConversionResult r = ConvertUTF32toUTF8(&ps, ps + 1, &pt, buf + sizeof(buf), strictConversion);
    if (r != conversionOK)
        ttMessage("BAD Conversion Result %d\n", (int)r);
    if (fp && pt > buf)
        fwrite(buf, 1, (size_t)(pt - buf), fp);
    return 0;
}

int utf8outasciistring(FILE *fp, const char *string)
{
    for (const char *p = string; p && *p; p++) {
        if ((unsigned char)*p > 0x7E)
            ttErrorMessage("bad character %c to output in string %s\n", *p, string);
        // The cast prevents sign extension: byte 0xE9 goes out as U+00E9 and not as 0xFFFFFFE9.
        utf8out(fp, (unsigned char)*p);
    }
    return 0;
}

int utf8output_ScriptIndexTable(const ScriptIndexTable *t, const char *path)
{
    LIB_Save_File out(path ? path : "languages.utf8");
    if (!out.Open()) {
        ttSaveFailure(out);
        return EOF;
    }
    FILE *fp = out.File();
    for (int32_t s = 0; t && s < t->number_of_scripts; s++) {
        const ScriptLanguageTable &sl = t->ScriLangTab[s];
        fprintf(fp, "-------- Script: %s \n\n", sl.script_name);
        for (int32_t l = 0; l < sl.number_of_languages; l++) {
            const LANGUAGE_TABLE &lt = sl.langtab[l];
            fprintf(fp, "---- Language: %s \n\n", lt.language);
            for (int32_t i = 0; i < lt.number_of_unicodes; i++) {
                utf8out(fp, (uint32_t)lt.unicodes[i]);
                fputc(' ', fp);
                if ((i + 1) % 30 == 0)
                    fputc('\n', fp);
            }
            fputs("\n\n", fp);
        }
    }
    // The output counts as written once Commit succeeds, so its result decides between 0 and EOF.
    if (!out.Commit()) {
        ttSaveFailure(out);
        return EOF;
    }
    return 0;
}

unsigned char UniToAnsi(unsigned short usUni)
{
    static const struct {
        unsigned short uni;
        unsigned char ansi;
    } cp1252[] = {{0x0152, 0x8C}, {0x0153, 0x9C}, {0x0160, 0x8A}, {0x0161, 0x9A}, {0x0178, 0x9F},
                  {0x0192, 0x83}, {0x02C6, 0x88}, {0x02DC, 0x98}, {0x2013, 0x96}, {0x2014, 0x97},
                  {0x2018, 0x91}, {0x2019, 0x92}, {0x201A, 0x82}, {0x201C, 0x93}, {0x201D, 0x94},
                  {0x201E, 0x84}, {0x2020, 0x86}, {0x2021, 0x87}, {0x2022, 0x95}, {0x2026, 0x85},
                  {0x2030, 0x89}, {0x2039, 0x8B}, {0x203A, 0x9B}, {0x2122, 0x99}};
    // Values up to 0xFF pass unchanged. Above that the pairs are searched in turn, so 0x2014 gives
    // 0x97, and what neither they nor the test for 0x2212 match becomes '*'.
    if (usUni <= 0xFF)
        return (unsigned char)usUni;
    for (const auto &e : cp1252)
        if (e.uni == usUni)
            return e.ansi;
    if (usUni == 0x2212)
        return '-';
    return '*';
}

int unicompare(const void *a, const void *b)
{
    int32_t x = ((const UNICODE_NAMES *)a)->unicode, y = ((const UNICODE_NAMES *)b)->unicode;
    return x < y ? -1 : (x > y ? 1 : 0);
}

// The rows are expanded from the generated runs (one run per range that
// shares one label, such as the CJK ideographs) by the initialiser of a
// constant local: filled once and completely before the first use, never
// seen half filled.
const UNICODE_NAMES *UnicodeNamesTable(int32_t *count)
{
    static const std::vector<UNICODE_NAMES> rows = [] {
        std::vector<UNICODE_NAMES> all;
        all.reserve(UNICODE_NAME_ROWS);
        for (int32_t i = 0; i < UNICODE_NAME_RUNS; i++) {
            const UnicodeNameRun &r = unicode_name_runs[i];
            // Both ends of a run are included, and its rows share one name pointer. unicode2name
            // uses bsearch on the rows, so the runs have to be ascending and must not overlap.
            for (int32_t c = r.first; c <= r.last; c++)
                all.push_back({c, r.name});
        }
        return all;
    }();
    if (count)
        *count = (int32_t)rows.size();
    return rows.data();
}

const char *unicode2name(int32_t unicode)
{
    int32_t n;
    const UNICODE_NAMES *t = UnicodeNamesTable(&n);
    // The key needs no name, as unicompare looks at the code point alone.
    UNICODE_NAMES key = {unicode, nullptr};
    const UNICODE_NAMES *hit = (const UNICODE_NAMES *)bsearch(&key, t, (size_t)n, sizeof(key), unicompare);
    return hit ? hit->name : "UNKNOWN";
}

// The caller releases the result with free_ScriptIndexTable. The first failure clears ok, which
// stops the loops and leads to a null result; a reversed range counts as a failure just like
// missing memory.
ScriptIndexTable *init_sprachen()
{
    ScriptIndexTable *t = (ScriptIndexTable *)zynmalloc(sizeof(ScriptIndexTable));
    if (!t)
        return nullptr;
    bool ok = true;
    for (int i = 0; ok && i < SPRACH_NUM_ENTRIES; i++) {
        const SprachEntry &e = sprach_entries[i];
        LANGUAGE_TABLE *lt = init_language(t, e.script, e.language);
        ok = lt != nullptr;
        for (int32_t r = 0; ok && r < e.numRanges; r++) {
            // Each row holds a first and a last code point. With firstRange 10 and numRanges 3,
            // rows 10, 11 and 12 are read.
            const int32_t *range = sprach_ranges[e.firstRange + r];
            ok = append_range(lt, range[0], range[1]) == 0;
        }
    }
    static const struct {
        const char *script;
        int32_t importance;
    } weights[] = {{"Latin", 100},   {"Cyrillic", 90}, {"Greek", 80},    {"Arabic", 70},     {"Hebrew", 60},
                   {"Armenian", 50}, {"Georgian", 40}, {"Thai", 30},     {"Devanagari", 20}, {"CustomFontSets", -5}};
    // Has to follow the loop above, since scripts are found by name, and precede the sort that
    // uses the weights. CustomFontSets at -5 sorts behind a script of weight 0.
    for (const auto &w : weights)
        set_script_importance(t, w.script, w.importance);
    for (int32_t s = 0; ok && s < t->number_of_scripts; s++)
        for (int32_t l = 0; ok && l < t->ScriLangTab[s].number_of_languages; l++) {
            LANGUAGE_TABLE &lt = t->ScriLangTab[s].langtab[l];
            // Sized before the repeats are removed, so it is at least as long as the final list.
            // An empty language gets one element to avoid a request for zero bytes. The flags are
            // not cleared here, so zynmalloc must deliver zeros.
            lt.found_in_array = (int32_t *)zynmalloc(sizeof(int32_t) * (size_t)(lt.number_of_unicodes ? lt.number_of_unicodes : 1));
            ok = lt.found_in_array != nullptr;
        }
    if (!ok) {
        // Out of memory while building: no half-built table.
        free_ScriptIndexTable(&t);
        return nullptr;
    }
    sort_ScriptIndexTable(t);
    nodouble_list_table(t);
    return t;
}
