// The AFM syntax check of the AFM export (afmcheck.h).
#include "afmcheck.h"

#include <cstring>
#include <unordered_set>

namespace {

// Walks the text once, line by line, and stops at the first fault. A Words reader hands out the
// blank-separated words of a line; the first one is the key, and the key together with the current
// section (the state variable of afmCheck) decides what the other words must be. A section's
// announced count is kept in wanted and compared with seen when the section ends. The glyph names
// gathered from the character metrics are the ones kerning pairs are looked up in, so the metrics
// have to come before the kerning data.
struct Line {
    const char *p;
    size_t n;
};

bool isLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool isNameChar(char c)
{
    return isLetter(c) || (c >= '0' && c <= '9') || c == '.' || c == '_';
}

// A reader of the words of one line.
struct Words {
    // The unread rest of the line. Both pointers point into the caller's text, which has no
    // terminator at the line's end, so reads are bounded by end.
    const char *p, *end;
    void skip()
    {
        while (p < end && isBlank(*p))
            ++p;
    }
    // The next word (a run of non-blanks), or an empty one at the end.
    std::string word()
    {
        skip();
        const char *b = p;
        while (p < end && !isBlank(*p))
            ++p;
        // At the end of the line this is an empty string, which equals no keyword and is neither a
        // number nor a name. Callers can therefore ask for a word without testing atEnd first.
        return std::string(b, size_t(p - b));
    }
    bool atEnd()
    {
        // Trailing blanks are skipped first, so a line ending in "; " still counts as fully read.
        skip();
        return p == end;
    }
};

// A number as AFM writes one: an optional sign, digits, a fraction; an
// integer when whole is asked.
bool isNumber(const std::string &w, bool whole = false)
{
    size_t i = 0, digits = 0;
    if (i < w.size() && (w[i] == '-' || w[i] == '+'))
        ++i;
    for (; i < w.size() && w[i] >= '0' && w[i] <= '9'; ++i)
        ++digits;
    if (!whole && i < w.size() && w[i] == '.')
        for (++i; i < w.size() && w[i] >= '0' && w[i] <= '9'; ++i)
            ++digits;
    // At least one digit is needed and nothing may follow: "-12.5", "12." and ".5" pass, while
    // "-", "." and "1e3" do not. With whole set, "12.5" stops at the point and fails.
    return digits > 0 && i == w.size();
}

bool isName(const std::string &w)
{
    if (w.empty())
        return false;
    for (char c : w)
        if (!isNameChar(c))
            return false;
    return true;
}

// A count: a whole number from 0.
bool count(const std::string &w, size_t *n)
{
    // Nine digits at most (999999999) keep std::stoul from throwing on a value out of range;
    // isNumber has already ruled out text it could not convert.
    if (w.empty() || w.size() > 9 || !isNumber(w, true) || w[0] == '-' || w[0] == '+')
        return false;
    *n = size_t(std::stoul(w));
    return true;
}

} // namespace

bool afmCheck(const char *text, size_t size, AfmRead *out)
{
    AfmRead mine;
    AfmRead &r = out ? *out : mine;
    // A record used before is emptied, so names or an error of an earlier check cannot mix with
    // this one.
    r = AfmRead();
    size_t lineNo = 0;
    auto fail = [&](const std::string &why) {
        r.error = "line " + std::to_string(lineNo) + ": " + why;
        return false;
    };
    if (!text || size > kAfmCheckMaxText)
        return fail("no text, or a text over " + std::to_string(kAfmCheckMaxText >> 20) + " MB");
    // The usual path is Head, Chars, Between, KernData, KernPairs, AfterPairs, Between, Done. Head
    // is not entered again, which is how a second StartCharMetrics is noticed.
    enum { Head, Chars, Between, KernData, KernPairs, AfterPairs, Done } state = Head;
    size_t wanted = 0, seen = 0;
    bool started = false, kernDone = false;
    std::unordered_set<std::string> names;
    for (size_t at = 0; at < size;) {
        size_t e = at;
        while (e < size && text[e] != '\n' && text[e] != '\r')
            ++e;
        const Line line{text + at, e - at};
        // CR LF is stepped over as one line end, so lineNo counts it once. A last line without an
        // ending puts at one past size, which ends the loop just the same.
        at = e < size && text[e] == '\r' && e + 1 < size && text[e + 1] == '\n' ? e + 2 : e + 1;
        ++lineNo;
        for (size_t i = 0; i < line.n; ++i) {
            // Without the cast, a byte above 0x7F would be negative where char is signed and would
            // be reported with a wrong value.
            const unsigned char c = static_cast<unsigned char>(line.p[i]);
            if ((c < 0x20 && c != '\t') || c > 0x7E)
                return fail("a byte " + std::to_string(unsigned(c)) + " outside printable ASCII");
        }
        Words w{line.p, line.p + line.n};
        if (w.atEnd())
            continue;
        const std::string key = w.word();
        for (char c : key)
            if (!isLetter(c))
                return fail("\"" + key + "\" is no key");
        // Tested before the comment rule, so even a Comment line is refused after EndFontMetrics;
        // blank lines were passed over above.
        if (state == Done)
            return fail("\"" + key + "\" after EndFontMetrics");
        if (!started) {
            if (key != "StartFontMetrics" || !isNumber(w.word()))
                return fail("no StartFontMetrics and version first");
            started = true;
            continue;
        }
        // Comments are accepted within a section too and do not add to seen.
        if (key == "Comment")
            continue;
        if (state == Chars) {
            if (key == "EndCharMetrics") {
                if (seen != wanted)
                    return fail(std::to_string(seen) + " character metrics lines where StartCharMetrics gives " +
                                std::to_string(wanted));
                state = Between;
                continue;
            }
            if (key != "C")
                return fail("\"" + key + "\" among the character metrics");
            // C code ; WX width ; N name ; B llx lly urx ury ;
            if (!isNumber(w.word(), true) || w.word() != ";" || w.word() != "WX" || !isNumber(w.word()) ||
                w.word() != ";" || w.word() != "N")
                return fail("a character metrics line without C, WX and N");
            const std::string name = w.word();
            if (!isName(name))
                return fail("the glyph name \"" + name + "\" holds other characters than letters, digits, \".\" "
                                                          "and \"_\"");
            // The insert does two jobs: it finds a repeated name, and it fills the set the KPX
            // lines are checked against.
            if (!names.insert(name).second)
                return fail("a second glyph named \"" + name + "\"");
            if (w.word() != ";" || w.word() != "B")
                return fail("a character metrics line without B");
            for (int k = 0; k < 4; ++k)
                if (!isNumber(w.word()))
                    return fail("a character box of other than four numbers");
            if (w.word() != ";" || !w.atEnd())
                return fail("a character metrics line that does not end with \";\"");
            // Reached only when the whole line is sound, so after a fault glyphs holds the names
            // of the lines before it.
            r.glyphs.push_back(name);
            ++seen;
            continue;
        }
        if (state == KernPairs) {
            if (key == "EndKernPairs") {
                if (seen != wanted)
                    return fail(std::to_string(seen) + " kerning pairs where StartKernPairs gives " +
                                std::to_string(wanted));
                state = AfterPairs;
                continue;
            }
            if (key != "KPX")
                return fail("\"" + key + "\" among the kerning pairs");
            // The three declarators are initialised from left to right, so the words are taken in
            // line order. A missing word is empty and fails the tests below.
            const std::string left = w.word(), right = w.word(), value = w.word();
            if (!names.count(left) || !names.count(right))
                return fail("a kerning pair of a glyph the character metrics do not list");
            if (!isNumber(value) || !w.atEnd())
                return fail("a kerning pair without its one value");
            ++seen;
            ++r.kernPairs;
            continue;
        }
        if (key == "EndFontMetrics") {
            // Leaving from Head or Between is accepted, so the metrics and kerning sections may be
            // absent.
            if (state == Chars || state == KernData || state == KernPairs || state == AfterPairs)
                return fail("EndFontMetrics inside a section");
            state = Done;
            continue;
        }
        if (key == "StartCharMetrics") {
            if (state != Head || !count(w.word(), &wanted))
                return fail("a StartCharMetrics without its count, or a second one");
            seen = 0;
            state = Chars;
            continue;
        }
        if (key == "StartKernData") {
            if (state != Between || kernDone)
                return fail("StartKernData before the character metrics, or a second one");
            state = KernData;
            continue;
        }
        if (key == "StartKernPairs") {
            if (state != KernData || !count(w.word(), &wanted))
                return fail("a StartKernPairs outside the kerning data, or without its count");
            seen = 0;
            state = KernPairs;
            continue;
        }
        if (key == "EndKernData") {
            // KernData is allowed here as well: kerning data without a pairs section is accepted.
            if (state != AfterPairs && state != KernData)
                return fail("EndKernData without StartKernData");
            // kernDone has to outlive the return to Between, since the state alone could not tell
            // a second StartKernData from the first.
            kernDone = true;
            state = Between;
            continue;
        }
        // Comes after the tests for the section keys, so what arrives here within the kerning data
        // is a key that has no place there.
        if (state == KernData || state == AfterPairs)
            return fail("\"" + key + "\" inside the kerning data");
        // Other header keys, in Head or Between, pass with their values unread.
        if (key == "FontBBox") {
            for (int k = 0; k < 4; ++k)
                if (!isNumber(w.word()))
                    return fail("a FontBBox of other than four numbers");
            if (!w.atEnd())
                return fail("a FontBBox of other than four numbers");
        }
    }
    // Reached by a text that is empty or holds only blank lines, as the loop then never sees a
    // key.
    if (!started)
        return fail("no StartFontMetrics");
    if (state != Done)
        return fail("no EndFontMetrics at the end");
    return true;
}
