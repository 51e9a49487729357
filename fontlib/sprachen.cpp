// Script, language and character-set reference data.
#include <cstdlib>
#include <vector>

#include "sprachen.h"
#include "unicodenames.h"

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
    // Codes up to 0xFF pass through unchanged, 0x80 to 0x9F included; the table serves higher
    // codes, such as 0x2013, which gives 0x96.
    if (usUni <= 0xFF)
        return (unsigned char)usUni;
    for (const auto &e : cp1252)
        if (e.uni == usUni)
            return e.ansi;
    if (usUni == 0x2212)
        return '-';
    // The same value as a real asterisk (0x2A), so a caller cannot tell the two apart from the
    // result.
    return '*';
}

int unicompare(const void *a, const void *b)
{
    int32_t x = ((const UNICODE_NAMES *)a)->unicode, y = ((const UNICODE_NAMES *)b)->unicode;
    // Compared, not subtracted, since the difference of two int32_t values can overflow.
    return x < y ? -1 : (x > y ? 1 : 0);
}

// The rows are expanded once from the generated runs (one run per range
// that shares one label, such as the CJK ideographs).
const UNICODE_NAMES *UnicodeNamesTable(int32_t *count)
{
    // Filled on the first call and unchanged afterwards, so the returned pointer stays valid for
    // later use.
    static std::vector<UNICODE_NAMES> rows;
    if (rows.empty()) {
        rows.reserve(UNICODE_NAME_ROWS);
        for (int32_t i = 0; i < UNICODE_NAME_RUNS; i++) {
            const UnicodeNameRun &r = unicode_name_runs[i];
            // The last code is included: a run from 10 to 12 gives three rows that share one name
            // pointer.
            for (int32_t c = r.first; c <= r.last; c++)
                rows.push_back({c, r.name});
        }
    }
    if (count)
        *count = (int32_t)rows.size();
    return rows.data();
}

const char *unicode2name(int32_t unicode)
{
    int32_t n;
    const UNICODE_NAMES *t = UnicodeNamesTable(&n);
    UNICODE_NAMES key = {unicode, nullptr};
    // bsearch relies on the rows ascending by code, hence on the runs being listed in that order.
    const UNICODE_NAMES *hit = (const UNICODE_NAMES *)bsearch(&key, t, (size_t)n, sizeof(key), unicompare);
    return hit ? hit->name : "UNKNOWN";
}
