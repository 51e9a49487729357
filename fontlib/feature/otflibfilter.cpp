// The library side of the features-only feature compilation (otflibfilter.h).
#include "otflibfilter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cerrno>
#include <cstring>
#include <functional>
#include <map>
#include <set>
#include <unordered_map>

#include "lib_save.h"
#include "pedfeat.h"
#include "sfnt.h"
#include "ttmessage.h"

namespace {

constexpr int32_t kUndef = -1; // an undefined glyph (0xFFFF of the compiler)
constexpr int32_t kHyphenRange = -3; // a glyph statement whose name is read as a range

struct Edit {
    size_t pos, len;
    std::string text;
    size_t seq = 0; // order of making: of two edits of one range the later wins
};

// A glyph position of a rule: its element statement and its glyphs.
struct Position {
    uint32_t stmt;
    int32_t type;               // PED_GLYPH, PED_GCLASS or PED_GCLASS_REF
    std::vector<int32_t> gids;  // in order, kUndef for undefined glyphs
    bool marked = false;        // followed by '
    bool replacement = false;   // after "by" or "from"
    std::vector<std::string> lookups; // lookups it calls
    bool filtered = false;
    std::vector<int32_t> out;   // the glyphs it keeps when filtered
};

size_t undefCount(const std::vector<int32_t> &g)
{
    return (size_t)std::count(g.begin(), g.end(), kUndef);
}

bool allUndef(const std::vector<int32_t> &g)
{
    return undefCount(g) == g.size();
}

// removeUndefGlyphsCl: the defined glyphs of a class in their order.
std::vector<int32_t> removeUndefGlyphsCl(const std::vector<int32_t> &cl)
{
    std::vector<int32_t> r;
    r.reserve(cl.size());
    for (int32_t g : cl)
        if (g != kUndef)
            r.push_back(g);
    return r;
}

// fitUndefGlyphsSubstPairs: walks both classes in step; 1 when both results
// hold glyphs, -1 (useless) otherwise.
int fitUndefGlyphsSubstPairs(const std::vector<int32_t> &a, const std::vector<int32_t> &b, std::vector<int32_t> *ra,
                             std::vector<int32_t> *rb)
{
    ra->clear();
    rb->clear();
    size_t n = std::max(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        bool ha = i < a.size(), hb = i < b.size();
        if (ha && hb) {
            if (a[i] != kUndef && b[i] != kUndef) {
                ra->push_back(a[i]);
                rb->push_back(b[i]);
            }
        } else if (ha && a[i] != kUndef) {
            ra->push_back(a[i]);
        } else if (hb && b[i] != kUndef) {
            rb->push_back(b[i]);
        }
    }
    if (ra->empty() || rb->empty()) {
        ra->clear();
        rb->clear();
        return -1;
    }
    return 1;
}

// The line breaks of a text (CR LF one, a lone CR or LF one each).
size_t lineBreaks(const char *t, size_t n)
{
    size_t c = 0;
    for (size_t i = 0; i < n; ++i)
        if (t[i] == '\n' || (t[i] == '\r' && (i + 1 >= n || t[i + 1] != '\n')))
            ++c;
    return c;
}

std::string classText(const std::vector<int32_t> &g)
{
    std::string s = "[";
    for (size_t i = 0; i < g.size(); ++i) {
        if (i)
            s += ' ';
        s += '\\';
        s += std::to_string(g[i]);
    }
    return s + "]";
}

// The text with every character but line breaks dropped, after a ";".
std::string loneSemicolon(const char *t, size_t n)
{
    std::string s = ";";
    for (size_t i = 0; i < n; ++i)
        if (t[i] == '\n' || t[i] == '\r')
            s += t[i];
    return s;
}

const char *gsubTypeText(int t)
{
    static const char *const k[] = {"unknown substitution",
                                    "single substitution",
                                    "multiple substitution",
                                    "alternate substitution",
                                    "ligature substitution",
                                    "contextual substitution",
                                    "chaining contextual substitution",
                                    "extension substitution",
                                    "reverse chaining contextual substitution",
                                    "feature name parameter"};
    return t >= 1 && t <= 9 ? k[t] : k[0];
}

const char *gposTypeText(int t)
{
    static const char *const k[] = {"unknown adjustment",
                                    "single adjustment",
                                    "pair adjustment",
                                    "cursive attachment",
                                    "mark to base attachment",
                                    "mark to ligature attachment",
                                    "mark to mark attachment",
                                    "contextual adjustment",
                                    "chaining contextual adjustment",
                                    "extension adjustment",
                                    "feature name parameter"};
    return t >= 1 && t <= 10 ? k[t] : k[0];
}

bool isWordChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '.' ||
           c == '@' || c == '-' || c == '\\';
}

// The words of a text outside comments and strings.
std::vector<std::string> wordsOf(const char *t, size_t n)
{
    std::vector<std::string> w;
    size_t i = 0;
    while (i < n) {
        char c = t[i];
        if (c == '#') {
            while (i < n && t[i] != '\n' && t[i] != '\r')
                ++i;
        } else if (c == '"') {
            ++i;
            while (i < n && t[i] != '"')
                ++i;
            ++i;
        } else if (isWordChar(c)) {
            size_t b = i;
            while (i < n && isWordChar(t[i]))
                ++i;
            w.emplace_back(t + b, i - b);
        } else {
            if (c == '\'' || c == ',' || c == '<' || c == '>')
                w.emplace_back(1, c);
            ++i;
        }
    }
    return w;
}

bool parseNumber(const std::string &w, long *v)
{
    if (w.empty())
        return false;
    char *end = nullptr;
    long x = strtol(w.c_str(), &end, 0);
    if (!end || *end)
        return false;
    *v = x;
    return true;
}

// An error that ends the reductions (a glyph class over its budget, a glyph
// range that is none): its message, with the position.
struct FilterError {
    std::string text;
};
// The caller's progress cancelled the reductions.
struct FilterCancelled {
};

// Whether a glyph-name list names CIDs ("CID" and digits, as the list of a
// CID-keyed font does).
bool hasCidNames(const N2GList *list)
{
    if (!list)
        return false;
    auto it = std::lower_bound(list->byName.begin(), list->byName.end(), "CID",
                               [list](const N2GEntry &e, const char *k) { return strcmp(list->nameAt(e), k) < 0; });
    for (; it != list->byName.end(); ++it) {
        const char *n = list->nameAt(*it);
        if (strncmp(n, "CID", 3) != 0)
            return false;
        if (n[3] && strspn(n + 3, "0123456789") == strlen(n + 3))
            return true;
    }
    return false;
}

struct Filter {
    PedFctx *fcx = nullptr;
    // Polled now and then by the reductions (nonzero cancels: 4).
    int (*progress)(double) = nullptr;
    PedStmtList psl;
    SITable *psi = nullptr;
    const N2GList *list = nullptr;
    FeaFilterOut *out = nullptr;
    std::vector<std::vector<Edit>> edits;       // by file
    std::vector<std::vector<size_t>> lineStarts; // by file
    std::unordered_map<const ZynString *, size_t> fileOf;
    std::vector<int32_t> glyphGid;               // by statement: gid, kUndef, -2 when not a glyph,
                                                 // kHyphenRange for a name read as a range
    std::unordered_map<uint32_t, std::vector<int32_t>> hyphenRanges; // by statement: the glyphs of such a range
    std::vector<char> dropped;                   // by statement: inside a table block that is not imported
    std::vector<char> alive;                     // by statement: a rule that is kept
    std::vector<char> isRule;                    // by statement: a rule, a lookup use
    std::map<SISid, std::vector<int32_t>> classes; // assignments, unfiltered
    std::map<std::string, std::vector<int32_t>> classesByName; // the same by "@name"
    std::set<SISid> emptiedClasses;
    std::set<std::string> emptiedMarkClasses, emptiedLookups;
    // The glyphs of each mark class so far (unfiltered, in the order of its
    // markClass statements): a mark class name stands for them wherever a
    // glyph class may stand.
    std::map<std::string, std::vector<int32_t>> markClasses;
    std::vector<char> keptMarkClass; // by statement: a markClass statement that keeps glyphs
    // The text's refusals (a class that is not defined, a CID range in a
    // font without CIDs), "file:line:column: text", one a statement.
    std::vector<std::string> refusals;
    std::set<uint32_t> refused;
    bool listHasCids = false;
    // Mark-to-base and mark-to-mark rules (gid: the base glyph's, kUndef
    // for a class), kept until their block ends.
    struct MarkRule {
        uint32_t rule, base;
        int32_t gid;
    };
    std::vector<MarkRule> markRules;
    // The members of the glyph classes: of the definitions together and of
    // all expansions (kPedMaxClassMembers, kPedMaxClassVisits).
    size_t definedMembers = 0, visitedMembers = 0;

    Filter() { PedStmtList_init(&psl); }
    ~Filter()
    {
        PedStmtList_exit(&psl);
        ped_ctx_free(&fcx);
    }

    const PedStmt &at(uint32_t i) const { return psl.entries[i]; }
    const char *textOf(const PedStmt &s) const { return s.crs.pstr->ptr + s.crs.pos; }
    std::string str(const PedStmt &s) const { return std::string(textOf(s), s.crs.size); }
    size_t fileIndex(const PedStmt &s) const
    {
        auto it = fileOf.find(s.crs.pstr);
        return it == fileOf.end() ? 0 : it->second;
    }
    int lineOf(size_t file, size_t pos) const
    {
        const std::vector<size_t> &ls = lineStarts[file];
        return (int)(std::upper_bound(ls.begin(), ls.end(), pos) - ls.begin());
    }
    std::string position(const PedStmt &s, bool atEnd = false) const
    {
        size_t f = fileIndex(s);
        size_t p = atEnd && s.crs.size ? s.crs.pos + s.crs.size - 1 : s.crs.pos;
        return "[" + out->files[f].path + " " + std::to_string(lineOf(f, p)) + "]";
    }
    void note(const std::string &t) { out->notes.push_back(t); }
    // "file:line:column" of a statement (the column in bytes from 1).
    std::string place(const PedStmt &s) const
    {
        const size_t f = fileIndex(s);
        const int line = lineOf(f, s.crs.pos);
        const size_t start = line > 0 ? lineStarts[f][(size_t)line - 1] : 0;
        return out->files[f].path + ":" + std::to_string(line) + ":" + std::to_string(s.crs.pos - start + 1);
    }
    [[noreturn]] void fail(const PedStmt &s, const std::string &text) { throw FilterError{place(s) + ": " + text}; }
    // n more members for an expansion that holds `have` already, at s.
    void visit(const PedStmt &s, size_t have, size_t n)
    {
        if (have + n > kPedMaxClassMembers)
            fail(s, "a glyph class of more than " + std::to_string(kPedMaxClassMembers) +
                        " glyphs (class references and ranges expanded)");
        visitedMembers += n;
        if (visitedMembers > kPedMaxClassVisits)
            fail(s, "the glyph classes of the rules hold more than " + std::to_string(kPedMaxClassVisits) +
                        " glyphs in all (class references and ranges expanded)");
        worked(n);
    }
    // An expansion that the compiler makes of rule s (n items of what, each
    // of cost glyphs: the pairs of an enum rule, the sequences of a ligature
    // or multiple substitution over classes), charged to the same budget
    // before the compiler sees the text, as the kit charges it.
    void charge(const PedStmt &s, uint64_t n, uint64_t cost, const std::string &what, const char *items)
    {
        std::string why;
        if (!feaChargeExpansion(&visitedMembers, n, cost, what, items, &why))
            fail(s, why);
    }
    // The work done (glyphs expanded): the caller's progress is polled every
    // kPollWork of it, also inside one statement of a long expansion.
    static constexpr size_t kPollWork = 65536;
    size_t work = 0, polledWork = 0;
    void worked(size_t n)
    {
        work += n;
        if (!progress || work - polledWork < kPollWork)
            return;
        polledWork = work;
        if (progress(0.0) != 0)
            throw FilterCancelled{};
    }
    // A definition of n members at s (a class assignment, a mark class).
    void define(const PedStmt &s, size_t n)
    {
        worked(n);
        definedMembers += n;
        if (definedMembers > kPedMaxClassMembers)
            fail(s, "the glyph class definitions hold more than " + std::to_string(kPedMaxClassMembers) +
                        " glyphs in all (class references and ranges expanded)");
    }
    // Refuses the text at statement i (once a statement; not for the
    // statements of a table block the import leaves out).
    void refuse(uint32_t i, const std::string &text)
    {
        if (!dropped[i] && refused.insert(i).second)
            refusals.push_back(place(at(i)) + ": " + text);
    }
    void edit(const PedStmt &s, std::string text)
    {
        edits[fileIndex(s)].push_back(Edit{s.crs.pos, s.crs.size, std::move(text)});
    }
    void drop(const PedStmt &s) { edit(s, loneSemicolon(textOf(s), s.crs.size)); }
    bool inside(const PedStmt &in, const PedStmt &outer) const
    {
        return in.crs.pstr == outer.crs.pstr && in.crs.pos >= outer.crs.pos &&
               in.crs.pos + in.crs.size <= outer.crs.pos + outer.crs.size;
    }
    // The statements inside statement i, in text order (outer before inner).
    std::vector<uint32_t> contained(uint32_t i) const
    {
        std::vector<uint32_t> r;
        for (uint32_t k = i; k-- > 0;) {
            if (!inside(at(k), at(i)))
                break;
            r.push_back(k);
        }
        std::sort(r.begin(), r.end(), [this](uint32_t a, uint32_t b) {
            const PedStmt &x = at(a), &y = at(b);
            return x.crs.pos != y.crs.pos ? x.crs.pos < y.crs.pos : x.crs.size > y.crs.size;
        });
        return r;
    }

    // A glyph of class literal s that ends a range.
    bool ranged(uint32_t e, const PedStmt &s) const
    {
        return (e > 0 && at(e - 1).type == PED_GRANGE && inside(at(e - 1), s)) ||
               (e + 1 < psl.count && at(e + 1).type == PED_GRANGE && inside(at(e + 1), s));
    }

    int32_t lookupName(const std::string &name) const
    {
        int32_t g = list ? list->find(name.c_str()) : -1;
        return g < 0 ? kUndef : g;
    }

    static int knownName(void *cntx, const char *name)
    {
        const Filter *f = static_cast<const Filter *>(cntx);
        return f->list && f->list->find(name) >= 0;
    }

    // A hyphenated name in a bracketed class that names no glyph: the range
    // it stands for when one hyphen splits it into two glyph names of the
    // list (the feature file syntax's reading of [a-z]); false otherwise.
    // Such a name split into two glyph names that form no range, or one that
    // runs backwards, is an error at s.
    bool hyphenRange(const PedStmt &s, const std::string &name, std::vector<int32_t> *g)
    {
        size_t at = 0;
        if (name.find('-') == std::string::npos || PedGlyphNameSplit(name.c_str(), knownName, this, &at) != 1)
            return false;
        PedGlyphClassRange r{0, siAssignSid(psi, name.substr(0, at).c_str()),
                             siAssignSid(psi, name.c_str() + at + 1)};
        if (r.first == SI_NO_SID || r.last == SI_NO_SID)
            return false;
        RangeVisit v{this, g};
        const std::string text = name.substr(0, at) + " - " + name.substr(at + 1);
        const int st = PedGlyphClassRangeLoop(&psl, nullptr, psi, &r, &v, visitRangeGlyph);
        if (st > 10000)
            visit(s, 0, kPedMaxClassMembers + 1);
        if (st != 0)
            fail(s, "the glyph range " + text +
                        " is none (its names must be of one length and differ in one letter or in up to three "
                        "digits, the first before the last)");
        if (g->empty())
            fail(s, "the glyph range " + text + " runs backwards (its first glyph must come before its last)");
        visit(s, 0, g->size());
        return true;
    }

    void resolveGlyphs()
    {
        glyphGid.assign(psl.count, -2);
        std::vector<char> inClass(psl.count, 0);
        for (uint32_t i = 0; i < psl.count; ++i)
            if (at(i).type == PED_GCLASS)
                for (uint32_t e : contained(i))
                    inClass[e] = 1;
        for (uint32_t i = 0; i < psl.count; ++i) {
            const PedStmt &s = at(i);
            if (s.type != PED_GLYPH)
                continue;
            std::string name;
            if (s.sid == SI_NO_SID)
                name = "CID" + std::to_string((uint32_t)s.value);
            else
                name = siString(psi, s.sid);
            int32_t g = lookupName(name);
            glyphGid[i] = g;
            std::vector<int32_t> range;
            if (g == kUndef && inClass[i] && s.sid != SI_NO_SID && hyphenRange(s, name, &range)) {
                glyphGid[i] = kHyphenRange;
                hyphenRanges[i] = std::move(range);
                continue;
            }
            if (g == kUndef && s.sid == SI_NO_SID && !listHasCids) {
                // A range of CIDs in a font without CIDs names no glyph of
                // it: refused at its first CID, as makeotfexe refuses it (a
                // lone CID is a glyph the font lacks).
                auto cid = [&](uint32_t k) { return k < psl.count && at(k).type == PED_GLYPH && at(k).sid == SI_NO_SID; };
                if (i + 2 < psl.count && at(i + 1).type == PED_GRANGE && cid(i + 2)) {
                    refuse(i, "CID specified for a non-CID font (text was \"" + str(s) + "\")");
                    continue;
                }
                if (i >= 2 && at(i - 1).type == PED_GRANGE && cid(i - 2))
                    continue;
            }
            if (g == kUndef && !dropped[i]) {
                note("Glyph \"" + (s.sid == SI_NO_SID ? str(s) : name) + "\" not in font " + position(s));
                ++out->unknownGlyphs;
            }
        }
    }

    // The glyphs of glyph statement i (several for a hyphenated range).
    void glyphsOf(uint32_t i, std::vector<int32_t> *g) const
    {
        if (glyphGid[i] == kHyphenRange) {
            const std::vector<int32_t> &r = hyphenRanges.at(i);
            g->insert(g->end(), r.begin(), r.end());
        } else {
            g->push_back(glyphGid[i]);
        }
    }

    // The glyphs of an element statement (unfiltered); referenced classes
    // that were emptied give nothing.
    int expandElement(uint32_t i, std::vector<int32_t> *g)
    {
        const PedStmt &s = at(i);
        switch (s.type) {
        case PED_GLYPH:
            glyphsOf(i, g);
            return 0;
        case PED_GCLASS_REF: {
            auto it = classes.find(s.sid);
            if (it != classes.end()) {
                visit(s, g->size(), it->second.size());
                g->insert(g->end(), it->second.begin(), it->second.end());
                return 0;
            }
            const std::string name = s.sid != SI_NO_SID ? siString(psi, s.sid) : str(s);
            auto mc = markClasses.find(name);
            if (mc != markClasses.end()) {
                visit(s, g->size(), mc->second.size());
                g->insert(g->end(), mc->second.begin(), mc->second.end());
            } else {
                refuse(i, "glyph class not defined (text was \"" + name + "\")");
            }
            return 0;
        }
        case PED_GCLASS: {
            std::vector<uint32_t> in = contained(i);
            for (size_t k = 0; k < in.size(); ++k) {
                uint32_t e = in[k];
                int32_t t = at(e).type;
                if (t == PED_GRANGE) {
                    int st = expandRange(e, g);
                    if (st)
                        return st;
                } else if (t == PED_GLYPH) {
                    if (!ranged(e, s))
                        glyphsOf(e, g);
                } else if (t == PED_GCLASS_REF) {
                    expandElement(e, g);
                }
            }
            return 0;
        }
        default:
            return 0;
        }
    }

    struct RangeVisit {
        Filter *f;
        std::vector<int32_t> *g;
    };
    static int visitRangeGlyph(void *cntx, SISid sid)
    {
        RangeVisit *v = static_cast<RangeVisit *>(cntx);
        if (v->g->size() >= kPedMaxClassMembers)
            return 1; // over the budget: the caller names it
        v->g->push_back(v->f->lookupName(siString(v->f->psi, sid)));
        return 0;
    }
    // The glyphs of the range operator e into g: a range that is none (the
    // syntax's rules: names of one length that differ in one letter or in
    // up to three digits, CIDs) or that runs backwards is an error at its
    // first glyph, and so is one over the glyph class budget.
    int expandRange(uint32_t e, std::vector<int32_t> *g)
    {
        if (e == 0 || e + 1 >= psl.count)
            return PED_GCL_BAD_RANGE;
        const PedStmt &a = at(e - 1), &b = at(e + 1);
        const std::string text = str(a) + " - " + str(b);
        const size_t had = g->size();
        if (a.sid == SI_NO_SID || b.sid == SI_NO_SID) {
            if (a.sid != SI_NO_SID || b.sid != SI_NO_SID)
                fail(a, "the glyph range " + text + " mixes a CID and a glyph name");
            if (b.value < a.value)
                fail(a, "the glyph range " + text + " runs backwards (its first glyph must come before its last)");
            visit(a, had, (size_t)(b.value - a.value) + 1);
            for (int64_t c = a.value; c <= b.value; ++c)
                g->push_back(lookupName("CID" + std::to_string(c)));
            return 0;
        }
        RangeVisit v{this, g};
        const int st = PedGlyphClassLoopS(&psl, nullptr, psi, e, &v, visitRangeGlyph);
        if (st > 10000)
            visit(a, had, kPedMaxClassMembers + 1);
        if (st == PED_GCL_BAD_RANGE)
            fail(a, "the glyph range " + text +
                        " is none (its names must be of one length and differ in one letter or in up to three "
                        "digits, the first before the last)");
        if (st == 0 && g->size() == had)
            fail(a, "the glyph range " + text + " runs backwards (its first glyph must come before its last)");
        if (st == 0)
            visit(a, had, g->size() - had);
        return st;
    }

    void glyphEdits()
    {
        for (uint32_t i = 0; i < psl.count; ++i) {
            if (at(i).type != PED_GLYPH || glyphGid[i] == kUndef)
                continue;
            if (glyphGid[i] != kHyphenRange) {
                edit(at(i), "\\" + std::to_string(glyphGid[i]));
                continue;
            }
            // A range written as one name: its defined glyphs as a list.
            std::string t;
            for (int32_t v : hyphenRanges[i])
                if (v != kUndef)
                    t += (t.empty() ? "\\" : " \\") + std::to_string(v);
            edit(at(i), t);
        }
    }

    // Class literals, element by element so that every glyph keeps its
    // line: undefined glyphs and references to emptied classes left out,
    // ranges written as lists.
    void classEdits(uint32_t i)
    {
        const PedStmt &s = at(i);
        for (uint32_t e : contained(i)) {
            const PedStmt &x = at(e);
            if (x.type == PED_GRANGE) {
                std::vector<int32_t> g;
                if (expandRange(e, &g) != 0)
                    continue;
                const PedStmt &a = at(e - 1), &b = at(e + 1);
                std::string t;
                for (int32_t v : g)
                    if (v != kUndef)
                        t += (t.empty() ? "\\" : " \\") + std::to_string(v);
                edits[fileIndex(s)].push_back(Edit{a.crs.pos, b.crs.pos + b.crs.size - a.crs.pos, t});
            } else if (x.type == PED_GLYPH) {
                if (glyphGid[e] == kUndef && !ranged(e, s))
                    edit(x, std::string());
            } else if (x.type == PED_GCLASS_REF) {
                if (emptiedClasses.count(x.sid) ||
                    (!classes.count(x.sid) && x.sid != SI_NO_SID && emptiedMarkClasses.count(siString(psi, x.sid))))
                    edit(x, std::string());
            }
        }
    }

    void classAssignment(uint32_t i)
    {
        const PedStmt &s = at(i);
        std::vector<uint32_t> in = contained(i);
        std::vector<int32_t> g;
        for (uint32_t e : in) {
            const int32_t t = at(e).type;
            if (t == PED_GCLASS || t == PED_GLYPH || t == PED_GCLASS_REF) { // a literal, @A = @B; or a lone glyph
                expandElement(e, &g);
                break;
            }
        }
        define(s, g.size());
        const size_t items = g.size() - undefCount(g);
        const std::string t = str(s);
        const std::vector<std::string> w = wordsOf(t.data(), t.size());
        if (!w.empty())
            classesByName[w[0]] = g;
        classes[s.sid] = g;
        if (items == 0) {
            emptiedClasses.insert(s.sid);
            drop(s);
        }
    }

    bool markClassStatement(uint32_t i)
    {
        const PedStmt &s = at(i);
        std::string t = str(s);
        size_t b = t.find_first_not_of(" \t\r\n");
        if (b == std::string::npos || t.compare(b, 9, "markClass") != 0)
            return false;
        std::vector<int32_t> g;
        for (uint32_t e : contained(i)) {
            int32_t ty = at(e).type;
            if (ty == PED_GCLASS || ty == PED_GLYPH || ty == PED_GCLASS_REF) {
                expandElement(e, &g);
                break;
            }
        }
        define(s, g.size());
        std::string name = s.sid != SI_NO_SID ? siString(psi, s.sid) : "";
        std::vector<int32_t> &all = markClasses[name];
        all.insert(all.end(), g.begin(), g.end());
        if (allUndef(g)) {
            if (allUndef(all))
                emptiedMarkClasses.insert(name);
            drop(s);
        } else {
            keptMarkClass[i] = 1;
            emptiedMarkClasses.erase(name);
        }
        return true;
    }

    // The glyph positions of a rule and the words between them.
    void rulePositions(uint32_t r, std::vector<Position> *pos, std::vector<std::string> *lead,
                       std::vector<std::string> *markRefs)
    {
        const PedStmt &s = at(r);
        size_t cursor = s.crs.pos, end = s.crs.pos + s.crs.size;
        bool repl = false;
        size_t lastEnd = 0;
        auto gap = [&](size_t b, size_t e, Position *prev) {
            std::vector<std::string> w = wordsOf(s.crs.pstr->ptr + b, e - b);
            for (size_t k = 0; k < w.size(); ++k) {
                if (w[k] == "'" && prev)
                    prev->marked = true;
                else if (w[k] == "by" || w[k] == "from")
                    repl = true;
                else if (w[k] == "lookup" && k + 1 < w.size() && prev)
                    prev->lookups.push_back(w[++k]);
                else if (w[k] == "mark" && k + 1 < w.size() && !w[k + 1].empty() && w[k + 1][0] == '@')
                    markRefs->push_back(w[++k]);
                else if (pos->empty())
                    lead->push_back(w[k]);
            }
        };
        for (uint32_t e : contained(r)) {
            const PedStmt &x = at(e);
            if (x.crs.pos < lastEnd)
                continue; // inside a class literal
            if (x.type != PED_GLYPH && x.type != PED_GCLASS && x.type != PED_GCLASS_REF)
                continue;
            gap(cursor, x.crs.pos, pos->empty() ? nullptr : &pos->back());
            Position p;
            p.stmt = e;
            p.type = x.type;
            p.replacement = repl;
            expandElement(e, &p.gids);
            pos->push_back(std::move(p));
            lastEnd = cursor = x.crs.pos + x.crs.size;
        }
        gap(cursor, end, pos->empty() ? nullptr : &pos->back());
    }

    // The expansions the compiler makes of rule s (of GSUB or GPOS type,
    // its positions and the words before them), charged before it sees
    // them: the glyph pairs of an enum rule, the sequences of a ligature
    // substitution (also inline in a contextual rule, over its marked
    // positions) and of a multiple substitution over a class. Sizes as
    // written (glyphs the font lacks too: the compiler's own road's glyphs
    // are those of the text).
    void expansions(const PedStmt &s, bool sub, int type, const std::vector<Position> &pos,
                    const std::vector<std::string> &lead)
    {
        std::vector<size_t> target, marked;
        size_t repl = 0;
        for (const Position &p : pos) {
            if (p.replacement)
                ++repl;
            else
                target.push_back(p.gids.size());
            if (p.marked && !p.replacement)
                marked.push_back(p.gids.size());
        }
        auto by = [](const std::vector<size_t> &n) {
            std::string t;
            for (size_t k : n)
                t += (t.empty() ? "" : " by ") + std::to_string(k);
            return t;
        };
        if (!sub) {
            const bool enumerated = std::find(lead.begin(), lead.end(), "enum") != lead.end() ||
                                    std::find(lead.begin(), lead.end(), "enumerate") != lead.end();
            if (enumerated && type == 2 && target.size() == 2)
                charge(s, feaExpansionCount(target), kPedPairCost, "enum pos of " + by(target) + " glyphs",
                       "glyph pairs");
            return;
        }
        if (type == 6 && repl == 1 && marked.size() > 1)
            type = 4, target = marked; // an inline ligature substitution of the marked glyphs
        else if (type == 6 && repl > 1 && marked.size() == 1)
            type = 2, target = marked; // an inline multiple substitution
        else if (type == 6)
            return;
        if (type == 4 && feaExpansionCount(target) > 1)
            charge(s, feaExpansionCount(target), kPedSequenceCost,
                   "a ligature substitution of " + by(target) + " glyphs", "sequences");
        else if (type == 2 && target.size() == 1 && target[0] > 1)
            charge(s, target[0], kPedSequenceCost, "a multiple substitution of " + by(target) + " glyphs",
                   "sequences");
    }

    void rewritePosition(const Position &p)
    {
        if (p.filtered)
            edit(at(p.stmt), p.type == PED_GLYPH && p.out.size() == 1 ? "\\" + std::to_string(p.out[0])
                                                                      : classText(p.out));
    }

    void filterAlone(Position &p)
    {
        if (undefCount(p.gids) == 0)
            return;
        p.filtered = true;
        p.out = removeUndefGlyphsCl(p.gids);
    }

    void rule(uint32_t r)
    {
        const PedStmt &s = at(r);
        std::vector<Position> pos;
        std::vector<std::string> lead, markRefs;
        rulePositions(r, &pos, &lead, &markRefs);
        bool ignore = std::find(lead.begin(), lead.end(), "ignore") != lead.end();
        bool sub = false, rsub = false;
        for (const std::string &w : lead) {
            if (w == "sub" || w == "substitute")
                sub = true;
            if (w == "rsub" || w == "reversesub")
                sub = rsub = true;
        }
        bool marked = false, hasRepl = false;
        size_t nTarget = 0, nRepl = 0;
        bool anyUndef = false, useless = false;
        for (const Position &p : pos) {
            marked |= p.marked;
            if (p.replacement)
                ++nRepl;
            else
                ++nTarget;
            hasRepl |= p.replacement;
            if (undefCount(p.gids))
                anyUndef = true;
            if (p.gids.empty() || allUndef(p.gids))
                useless = true;
            for (const std::string &l : p.lookups)
                if (emptiedLookups.count(l))
                    useless = true;
        }
        for (const std::string &m : markRefs)
            if (emptiedMarkClasses.count(m))
                useless = true;
        bool fromRule = false;
        {
            std::vector<std::string> w = wordsOf(textOf(s), s.crs.size);
            fromRule = std::find(w.begin(), w.end(), "from") != w.end();
        }
        int type;
        std::string kind;
        if (sub) {
            if (rsub)
                type = 8;
            else if (marked || ignore)
                type = 6;
            else if (fromRule)
                type = 3;
            else if (nTarget == 1 && nRepl == 1)
                type = 1;
            else if (nTarget == 1 && nRepl > 1)
                type = 2;
            else if (nTarget > 1 && nRepl == 1)
                type = 4;
            else
                type = 0;
            kind = gsubTypeText(type);
        } else {
            std::string w1 = lead.empty() ? "" : lead.back();
            if (marked || ignore)
                type = 8;
            else if (w1 == "cursive")
                type = 3;
            else if (w1 == "base")
                type = 4;
            else if (w1 == "ligature")
                type = 5;
            else if (w1 == "mark")
                type = 6;
            else if (pos.size() == 1)
                type = 1;
            else
                type = 2;
            kind = gposTypeText(type);
        }
        expansions(s, sub, type, pos, lead);
        alive[r] = 1;
        if (!sub && (type == 4 || type == 6) && !pos.empty())
            markRules.push_back(MarkRule{r, pos[0].stmt, pos[0].type == PED_GLYPH ? glyphGid[pos[0].stmt] : kUndef});
        if (!useless && !anyUndef)
            return;
        if (!useless) {
            if (sub) {
                Position *target = nullptr, *replacement = nullptr;
                for (Position &p : pos) {
                    if (!p.replacement && !target)
                        target = &p;
                    if (p.replacement && !replacement)
                        replacement = &p;
                }
                switch (type) {
                case 1:
                    if (replacement && replacement->type == PED_GLYPH) {
                        filterAlone(*target);
                    } else if (replacement) {
                        std::vector<int32_t> a, b;
                        if (fitUndefGlyphsSubstPairs(target->gids, replacement->gids, &a, &b) < 0) {
                            useless = true;
                        } else {
                            target->filtered = replacement->filtered = true;
                            target->out = a;
                            replacement->out = b;
                        }
                    }
                    break;
                case 3:
                    if (replacement)
                        filterAlone(*replacement);
                    break;
                case 4:
                    for (Position &p : pos)
                        if (!p.replacement)
                            filterAlone(p);
                    break;
                case 6: {
                    // The first run of marked positions of the target.
                    size_t nMarked = 0;
                    Position *m = nullptr;
                    for (Position &p : pos) {
                        if (p.replacement)
                            break;
                        if (p.marked) {
                            if (!nMarked)
                                m = &p;
                            ++nMarked;
                        } else if (nMarked) {
                            break;
                        }
                    }
                    if (hasRepl && nMarked == 1) {
                        for (Position &p : pos) {
                            if (p.replacement)
                                continue;
                            if (&p == m && replacement->type != PED_GLYPH) {
                                std::vector<int32_t> a, b;
                                if (fitUndefGlyphsSubstPairs(p.gids, replacement->gids, &a, &b) < 0) {
                                    useless = true;
                                } else {
                                    p.filtered = replacement->filtered = true;
                                    p.out = a;
                                    replacement->out = b;
                                }
                            } else {
                                filterAlone(p);
                            }
                        }
                    } else {
                        for (Position &p : pos)
                            if (!p.replacement)
                                filterAlone(p);
                    }
                    break;
                }
                default:
                    useless = true;
                }
            } else {
                if (type == 2 || type == 7 || type == 8) {
                    for (Position &p : pos)
                        filterAlone(p);
                } else if (!pos.empty()) {
                    filterAlone(pos[0]);
                    for (size_t k = 1; k < pos.size(); ++k)
                        if (undefCount(pos[k].gids))
                            useless = true;
                }
            }
        }
        const std::string where = position(s);
        if (useless) {
            alive[r] = 0;
            note("Skipping useless " + kind + " " + where);
            drop(s);
            return;
        }
        bool reduced = false;
        for (const Position &p : pos)
            reduced |= p.filtered;
        if (reduced) {
            note("Skipping useless part of " + kind + " " + where);
            for (const Position &p : pos)
                rewritePosition(p);
        }
    }

    // The anchors and mark classes of a mark rule (the text from its base to
    // its closing ";") without the pairs of a null anchor, and whether it
    // had such a pair; false when the rule has no such text.
    bool markTail(const MarkRule &m, size_t *from, size_t *to, std::string *tail, bool *nulls) const
    {
        const PedStmt &s = at(m.rule), &base = at(m.base);
        const char *t = s.crs.pstr->ptr;
        *from = base.crs.pos + base.crs.size;
        size_t semi = s.crs.pos + s.crs.size;
        while (semi > *from && t[semi - 1] != ';')
            --semi;
        if (semi <= *from)
            return false;
        *to = semi - 1;
        const std::string raw(t + *from, *to - *from);
        tail->clear();
        *nulls = false;
        size_t i = 0;
        while (i < raw.size()) {
            size_t a = raw.find('<', i);
            if (a == std::string::npos) {
                tail->append(raw, i, std::string::npos);
                break;
            }
            std::vector<std::string> w;
            size_t close = raw.find('>', a);
            if (close != std::string::npos)
                w = wordsOf(raw.data() + a, close + 1 - a);
            size_t end = close == std::string::npos ? std::string::npos : raw.find_first_not_of(" \t\r\n", close + 1);
            if (w.size() == 4 && w[1] == "anchor" && w[2] == "NULL" && end != std::string::npos &&
                raw.compare(end, 4, "mark") == 0) {
                size_t cls = raw.find_first_not_of(" \t\r\n", end + 4);
                if (cls != std::string::npos && raw[cls] == '@') {
                    size_t e = cls;
                    while (e < raw.size() && isWordChar(raw[e]))
                        ++e;
                    tail->append(raw, i, a - i);
                    *nulls = true;
                    i = e;
                    continue;
                }
            }
            tail->append(raw, i, a + 1 - i);
            i = a + 1;
        }
        stripDevices(tail);
        return true;
    }

    // The text without its device tables ("<device ...>"), which the
    // compiler does not take (deviceTable notes them).
    static void stripDevices(std::string *t)
    {
        size_t a = 0;
        while ((a = t->find('<', a)) != std::string::npos) {
            size_t w = t->find_first_not_of(" \t\r\n", a + 1);
            size_t e = w == std::string::npos ? w : t->find('>', w);
            if (e != std::string::npos && t->compare(w, 6, "device") == 0 &&
                (w + 6 >= t->size() || !isWordChar((*t)[w + 6]))) {
                t->erase(a, e + 1 - a);
                continue;
            }
            ++a;
        }
    }

    // The mark-to-base and mark-to-mark rules of one block (lookup or
    // feature), as the compiler takes them: a null anchor ("<anchor NULL>
    // mark @M", a base without an anchor for that class) it would read as
    // an anchor at 0 0, so such pairs are left out (the compiler leaves a
    // base without an anchor for a class of the lookup; a rule of null
    // anchors only becomes a lone ";"); and it takes one statement a base
    // glyph in a lookup (another is an error), as the writer's statements
    // of two subtables of one lookup are, so the anchors and mark classes
    // of the earlier statements of a glyph join its last one (whose mark
    // classes are all defined by then), line breaks made blanks, and the
    // earlier ones become lone ";".
    void mergeMarkBases(uint32_t b)
    {
        std::map<int32_t, std::vector<const MarkRule *>> byGlyph;
        std::vector<const MarkRule *> single;
        std::vector<MarkRule> rest, mine;
        for (const MarkRule &m : markRules) {
            if (!inside(at(m.rule), at(b)))
                rest.push_back(m);
            else if (alive[m.rule])
                mine.push_back(m);
        }
        for (const MarkRule &m : mine) {
            if (m.gid == kUndef)
                single.push_back(&m);
            else
                byGlyph[m.gid].push_back(&m);
        }
        for (const auto &g : byGlyph)
            if (g.second.size() == 1)
                single.push_back(g.second[0]);
        for (const MarkRule *m : single) {
            size_t from, to;
            std::string tail;
            bool nulls;
            if (!markTail(*m, &from, &to, &tail, &nulls) || !nulls)
                continue;
            if (tail.find('<') == std::string::npos)
                drop(at(m->rule));
            else
                edits[fileIndex(at(m->rule))].push_back(Edit{from, to - from, tail});
        }
        for (const auto &g : byGlyph) {
            if (g.second.size() < 2)
                continue;
            std::string tails;
            for (size_t k = 0; k < g.second.size(); ++k) {
                size_t from, to;
                std::string tail;
                bool nulls;
                if (!markTail(*g.second[k], &from, &to, &tail, &nulls))
                    continue;
                if (k + 1 < g.second.size()) {
                    for (char &c : tail)
                        if (c == '\n' || c == '\r')
                            c = ' ';
                    tails += tail;
                    drop(at(g.second[k]->rule));
                    continue;
                }
                tails += tail;
                if (tails.find('<') == std::string::npos)
                    drop(at(g.second[k]->rule));
                else
                    edits[fileIndex(at(g.second[k]->rule))].push_back(Edit{from, to - from, tails});
            }
        }
        markRules.swap(rest);
    }

    // A block (lookup or feature) that keeps no rule: it lost every rule,
    // or never had one (the compiler stops on an empty block).
    bool blockEmptied(uint32_t b) const
    {
        for (uint32_t k = b; k-- > 0;) {
            if (!inside(at(k), at(b)))
                break;
            // An include in the block brings rules of its own file; a
            // markClass statement that keeps glyphs keeps the block, which
            // both compilers take without rules (its marks are known after
            // it and are marks in the inferred GDEF).
            if ((isRule[k] && alive[k]) || at(k).type == PED_INCLUDE || keptMarkClass[k])
                return false;
        }
        return true;
    }

    void lookupUse(uint32_t i, const std::string &feature)
    {
        const PedStmt &s = at(i);
        std::string name = s.sid != SI_NO_SID ? siString(psi, s.sid) : "";
        alive[i] = 1;
        if (emptiedLookups.count(name)) {
            alive[i] = 0;
            note("removing empty lookup \"" + name + "\" in '" + feature + "' feature.");
            drop(s);
        }
    }

    std::string featureOf(uint32_t i) const
    {
        for (uint32_t k = i + 1; k < psl.count; ++k)
            if (at(k).type == PED_FEATURE && inside(at(i), at(k)))
                return at(k).sid != SI_NO_SID ? siString(psi, at(k).sid) : "";
        return "";
    }

    // The statements of a table block as text ranges (between '{' and the
    // closing '}', split at ';').
    // The statements of a table block t, or of all of t when it is the text
    // of a file the block includes (braced false): their spans in t's file;
    // an include among them is a span of its own.
    std::vector<std::pair<size_t, size_t>> tableStatements(const PedStmt &t, bool braced = true) const
    {
        std::vector<std::pair<size_t, size_t>> r;
        const char *p = textOf(t);
        size_t n = t.crs.size, i = 0, close = n;
        if (braced) {
            while (i < n && p[i] != '{')
                ++i;
            while (close > i && p[close - 1] != '}')
                --close;
            if (close <= i)
                return r;
            --close;
            ++i;
        }
        size_t b = i;
        while (i < close) {
            if (p[i] == 'i' && close - i > 7 && memcmp(p + i, "include", 7) == 0 &&
                std::all_of(p + b, p + i, [](char c) { return isspace((unsigned char)c); })) {
                // include(file), with or without its ";".
                size_t j = i + 7;
                while (j < close && isspace((unsigned char)p[j]))
                    ++j;
                if (j < close && p[j] == '(') {
                    while (j < close && p[j] != ')')
                        ++j;
                    i = j < close ? j + 1 : close;
                    r.emplace_back(t.crs.pos + b, i - b);
                    b = i;
                    continue;
                }
            }
            if (p[i] == '#') {
                while (i < close && p[i] != '\n' && p[i] != '\r')
                    ++i;
                continue;
            }
            if (p[i] == '"') {
                ++i;
                while (i < close && p[i] != '"')
                    ++i;
                ++i;
                continue;
            }
            if (p[i] == ';') {
                r.emplace_back(t.crs.pos + b, i + 1 - b);
                b = i + 1;
            }
            ++i;
        }
        return r;
    }

    // The GDEF block t (braced) or a file it includes (the whole text),
    // whose elements are in.
    void gdefTable(const PedStmt &t, const std::vector<uint32_t> &in, bool braced)
    {
        out->gdefBlock = true;
        size_t file = fileIndex(t);
        const char *base = t.crs.pstr->ptr;
        for (const auto &st : tableStatements(t, braced)) {
            std::vector<std::string> w = wordsOf(base + st.first, st.second);
            if (w.empty())
                continue;
            PedStmt probe = t;
            probe.crs.pos = st.first;
            probe.crs.size = st.second;
            // Elements of this statement, top level only.
            std::vector<uint32_t> elems;
            size_t lastEnd = 0;
            for (uint32_t e : in) {
                const PedStmt &x = at(e);
                if (!inside(x, probe) || x.crs.pos < lastEnd)
                    continue;
                if (x.type == PED_GLYPH || x.type == PED_GCLASS || x.type == PED_GCLASS_REF) {
                    elems.push_back(e);
                    lastEnd = x.crs.pos + x.crs.size;
                }
            }
            // The statement's line: its first word's, past blanks and comments.
            size_t first = st.first;
            const size_t end = st.first + st.second;
            while (first < end && (isspace((unsigned char)base[first]) || base[first] == '#')) {
                if (base[first] == '#')
                    while (first < end && base[first] != '\n' && base[first] != '\r')
                        ++first;
                else
                    ++first;
            }
            std::string where = "[" + out->files[file].path + " " + std::to_string(lineOf(file, first)) + "]";
            if (w[0] == "GlyphClassDef") {
                out->glyphClassDef = true;
                static const char *const names[] = {"BASE class", "LIGATURE class", "MARK class", "COMPONENT class"};
                // Slots: split at commas.
                int slot = 0;
                size_t e = 0;
                for (size_t k = st.first; k < st.first + st.second && slot < 4; ++k) {
                    char c = base[k];
                    if (c == ',' || c == ';') {
                        for (; e < elems.size() && at(elems[e]).crs.pos < k; ++e) {
                            const PedStmt &x = at(elems[e]);
                            std::vector<int32_t> g;
                            expandElement(elems[e], &g);
                            size_t u = undefCount(g);
                            if (g.empty() || u == 0)
                                continue;
                            if (u == g.size()) {
                                note(std::string("GDEF ") + names[slot] + " class definition was rendered empty " +
                                     where);
                                edit(x, std::string(""));
                            } else {
                                note(std::string("GDEF ") + names[slot] + " definition reduced to existing glyphs " +
                                     where);
                                edit(x, classText(removeUndefGlyphsCl(g)));
                            }
                        }
                        ++slot;
                    }
                }
                continue;
            }
            int kindNo = -1;
            if (w[0] == "Attach")
                kindNo = 0;
            else if (w[0] == "LigatureCaretByPos" || w[0] == "LigatureCaret")
                kindNo = 1;
            else if (w[0] == "LigatureCaretByIndex")
                kindNo = 2;
            if (kindNo < 0 || elems.empty())
                continue;
            static const char *const kinds[] = {"attachment index", "caret position", "caret index"};
            std::vector<int32_t> g;
            expandElement(elems[0], &g);
            size_t u = undefCount(g);
            if (u == 0)
                continue;
            std::vector<long> values;
            for (size_t k = 1; k < w.size(); ++k) {
                long v;
                if (parseNumber(w[k], &v))
                    values.push_back(v);
            }
            bool all = u == g.size();
            for (long v : values)
                note(std::string(all ? "Completely" : "Partly") + " skipping GDEF " + kinds[kindNo] + " " +
                     std::to_string(v) + " " + where);
            if (all)
                edits[file].push_back(Edit{st.first, st.second, loneSemicolon(base + st.first, st.second)});
            else
                edit(at(elems[0]), classText(removeUndefGlyphsCl(g)));
        }
    }

    void nameTable(const PedStmt &t, bool braced)
    {
        for (const auto &st : tableStatements(t, braced)) {
            std::vector<std::string> w = wordsOf(t.crs.pstr->ptr + st.first, st.second);
            if (w.size() < 2 || w[0] != "nameid")
                continue;
            long v[4];
            size_t n = 0;
            for (size_t k = 1; k < w.size() && n < 4; ++k) {
                if (!parseNumber(w[k], &v[n]))
                    break;
                ++n;
            }
            if (n == 0)
                continue;
            // (The statement parser refused numbers beyond their fields.)
            if (std::any_of(v, v + n, [](long x) { return x < 0 || x > 0xFFFF; }))
                continue;
            FeaNameRec r{3, 1, 0x409, (uint16_t)v[0]};
            if (n >= 2) {
                r.platform = (uint16_t)v[1];
                r.encoding = r.platform == 1 ? 0 : 1;
                r.language = r.platform == 1 ? 0 : 0x409;
            }
            if (n >= 4) {
                r.encoding = (uint16_t)v[2];
                r.language = (uint16_t)v[3];
            }
            out->names.push_back(r);
        }
    }

    // The mark attachment classes and mark filtering sets of lookupflag
    // statements, numbered from 1 by their first use as the compiler
    // numbers them: one that loses some glyphs gives the note "GDEF
    // MarkAttachClass %d reduced to existing glyphs." (MarkSetClass for a
    // set), one that loses all the warning "... was rendered empty due to
    // missing glyphs.". A lookup flag of an emptied class or set keeps the
    // meaning it has then (no mark is of that class or in that set, so
    // every mark is skipped): it is written as IgnoreMarks, since the
    // compiler takes no empty class.
    std::map<std::string, int> markAttachClasses, markSets;
    std::vector<std::string> gdefNotes; // given after the others, when the compiler builds GDEF
    void lookupFlag(uint32_t i)
    {
        const PedStmt &s = at(i);
        const std::string t = str(s);
        const std::vector<std::string> w = wordsOf(t.data(), t.size());
        bool ignoreMarks = std::find(w.begin(), w.end(), "IgnoreMarks") != w.end();
        struct Kind {
            const char *keyword, *name;
            std::map<std::string, int> *numbers;
        };
        const Kind kinds[] = {Kind{"MarkAttachmentType", "MarkAttachClass", &markAttachClasses},
                              Kind{"UseMarkFilteringSet", "MarkSetClass", &markSets}};
        // One class of the flag: its key (the class name, or the glyphs of a
        // class written in place), its glyphs and the text from the keyword
        // through the class.
        auto flagClass = [&](const Kind &k, const std::string &key, const std::vector<int32_t> &g, size_t from,
                             size_t to) {
            auto found = k.numbers->find(key);
            const bool first = found == k.numbers->end();
            const int n = first ? (int)k.numbers->size() + 1 : found->second;
            if (first)
                (*k.numbers)[key] = n;
            const size_t undef = undefCount(g);
            if (undef == 0)
                return;
            if (undef == g.size()) {
                if (first)
                    out->warnings.push_back(std::string("GDEF ") + k.name + " " + std::to_string(n) +
                                            " was rendered empty due to missing glyphs.");
                edits[fileIndex(s)].push_back(Edit{s.crs.pos + from, to - from,
                                                   ignoreMarks ? std::string() : std::string("IgnoreMarks")});
                ignoreMarks = true;
            } else if (first) {
                gdefNotes.push_back(std::string("GDEF ") + k.name + " " + std::to_string(n) +
                                    " reduced to existing glyphs.");
            }
        };
        for (const Kind &k : kinds) {
            // The keyword and the class name after it (the statement's
            // words are those of the scanner: no comment between them).
            const auto kw = std::find(w.begin(), w.end(), k.keyword);
            if (kw == w.end() || kw + 1 == w.end() || (*(kw + 1))[0] != '@')
                continue;
            const std::string &cls = *(kw + 1);
            const size_t from = t.find(k.keyword), to = t.find(cls, from) + cls.size();
            auto def = classesByName.find(cls);
            if (def == classesByName.end())
                continue;
            flagClass(k, cls, def->second, from, to);
        }
        // Classes written in place after either keyword.
        for (uint32_t e : contained(i)) {
            if (at(e).type != PED_GCLASS)
                continue;
            const size_t cpos = at(e).crs.pos - s.crs.pos, cend = cpos + at(e).crs.size;
            const Kind *k = nullptr;
            size_t from = 0;
            for (const Kind &c : kinds) {
                size_t p = t.rfind(c.keyword, cpos);
                if (p != std::string::npos && (!k || p > from)) {
                    k = &c;
                    from = p;
                }
            }
            if (!k)
                continue;
            std::vector<int32_t> g;
            expandElement(e, &g);
            std::string key = "[";
            for (int32_t v : g)
                key += std::to_string(v) + " ";
            flagClass(*k, key + "]", g, from, cend);
        }
    }

    // The name strings of the text (of nameid, name and sizemenuname
    // statements, wherever they stand, outside the table blocks the import
    // leaves out), each encoded as its record holds it before the compiler
    // sees it: one it cannot hold (over 65,535 bytes, not UTF-8, beyond
    // ASCII in a Macintosh record) is refused at its place, as the kit
    // refuses it; a character beyond the BMP of a Windows string is written
    // as its two "\XXXX" surrogates, which both compilers take as such.
    void nameStrings()
    {
        for (size_t f = 0; f < out->files.size(); ++f) {
            const ZynString *z = ped_ctx_file_string_at(fcx, (ptrdiff_t)f);
            if (!z)
                continue;
            std::vector<std::pair<size_t, size_t>> left; // table blocks left out
            for (uint32_t i = 0; i < psl.count; ++i)
                if (at(i).crs.pstr == z && at(i).type == PED_TABLE && !importedTable(at(i)))
                    left.emplace_back(at(i).crs.pos, at(i).crs.pos + at(i).crs.size);
            const char *t = z->ptr;
            const size_t n = z->size;
            std::vector<std::string> words; // of the statement so far
            for (size_t i = 0; i < n;) {
                const char c = t[i];
                if (c == '#') {
                    while (i < n && t[i] != '\n' && t[i] != '\r')
                        ++i;
                } else if (c == '"') {
                    size_t j = i + 1;
                    while (j < n && t[j] != '"')
                        ++j;
                    nameString(f, i, j, words, left);
                    words.clear();
                    i = j + 1;
                } else if (c == ';' || c == '{' || c == '}') {
                    words.clear();
                    ++i;
                } else if (isspace((unsigned char)c)) {
                    ++i;
                } else {
                    size_t j = i + 1;
                    while (j < n && !isspace((unsigned char)t[j]) && t[j] != ';' && t[j] != '{' && t[j] != '}' &&
                           t[j] != '"' && t[j] != '#')
                        ++j;
                    words.emplace_back(t + i, j - i);
                    i = j;
                }
            }
        }
    }
    // The bytes of the name strings so far: of each nameid record (by its
    // numbers as written), of the others, of all.
    std::map<std::vector<long>, size_t> nameRecordBytes;
    size_t otherNameBytes = 0, nameBytes = 0;
    bool nameBytesRefused = false;
    // The string from the quote at `open` to the one at `close` of file f,
    // after words.
    void nameString(size_t f, size_t open, size_t close, const std::vector<std::string> &words,
                    const std::vector<std::pair<size_t, size_t>> &left)
    {
        if (words.empty() || (words[0] != "nameid" && words[0] != "name" && words[0] != "sizemenuname"))
            return;
        for (const auto &b : left)
            if (open >= b.first && open < b.second)
                return;
        // The platform: after the name id of a nameid statement, else first.
        const size_t k = words[0] == "nameid" ? 2 : 1;
        long platform = 3;
        if (k < words.size() && !parseNumber(words[k], &platform))
            return;
        const ZynString *z = ped_ctx_file_string_at(fcx, (ptrdiff_t)f);
        const std::string text(z->ptr + open + 1, close - open - 1);
        std::string bytes, why;
        const int line = lineOf(f, open);
        const std::string place = out->files[f].path + ":" + std::to_string(line) + ":" +
                                  std::to_string(open - lineStarts[f][(size_t)line - 1] + 1) + ": ";
        if (!feaNameBytes(text, (uint16_t)platform, &bytes, &why)) {
            refusals.push_back(place + why);
            return;
        }
        if (bytes.size() > 0xFFFF) {
            refusals.push_back(place + "name string of " + std::to_string(bytes.size()) +
                               " bytes in its encoding, over the 65,535 bytes a name record holds");
            return;
        }
        // The strings of the file's records together (a nameid record given
        // again replaces the one before) within the table's 16-bit offsets.
        std::vector<long> key;
        for (size_t w = 1; w < words.size() && key.size() < 4; ++w) {
            long v = 0;
            if (!parseNumber(words[w], &v))
                break;
            key.push_back(v);
        }
        // (Id, platform, encoding and language, the defaults filled in.)
        if (key.size() == 1)
            key.push_back(3);
        if (key.size() == 2)
            key.insert(key.end(), {key[1] == 1 ? 0L : 1L, key[1] == 1 ? 0L : 0x409L});
        size_t &had = words[0] == "nameid" && !key.empty() ? nameRecordBytes[key] : otherNameBytes;
        nameBytes += bytes.size() - (&had == &otherNameBytes ? 0 : had);
        if (&had == &otherNameBytes)
            otherNameBytes += bytes.size();
        else
            had = bytes.size();
        if (nameBytes > 0xFFFF && !nameBytesRefused) {
            nameBytesRefused = true;
            refusals.push_back(place + "the name strings of the feature file hold " + std::to_string(nameBytes) +
                               " bytes in their encodings with this one, over the 65,535 bytes that a 'name' "
                               "table's 16-bit offsets address");
            return;
        }
        if (platform != 3 && platform != 0)
            return;
        std::string escaped;
        bool beyond = false;
        for (size_t i = 0; i < text.size(); ++i) {
            if ((unsigned char)text[i] < 0xF0) {
                escaped.push_back(text[i]);
                continue;
            }
            // A valid four-byte character (feaNameBytes took it).
            const uint32_t cp = ((uint32_t)(text[i] & 0x07) << 18 | (uint32_t)(text[i + 1] & 0x3F) << 12 |
                                 (uint32_t)(text[i + 2] & 0x3F) << 6 | (uint32_t)(text[i + 3] & 0x3F)) -
                                0x10000;
            char esc[16];
            snprintf(esc, sizeof esc, "\\%04X\\%04X", 0xD800 + (cp >> 10), 0xDC00 + (cp & 0x3FF));
            escaped += esc;
            beyond = true;
            i += 3;
        }
        if (beyond)
            edits[f].push_back(Edit{open + 1, close - open - 1, escaped});
    }

    // The tables of a feature file that the import takes (BASE, GDEF and
    // name with the layout tables).
    bool importedTable(const PedStmt &t) const
    {
        const std::string tag = t.sid != SI_NO_SID ? siString(psi, t.sid) : "";
        return tag == "BASE" || tag == "GDEF" || tag == "name";
    }

    // The compiler takes no device table: each is left out of its value
    // record or anchor, with one warning a file.
    std::vector<size_t> deviceCount;
    std::vector<std::string> firstDevice;
    void deviceTable(uint32_t i)
    {
        const PedStmt &s = at(i);
        const size_t f = fileIndex(s);
        if (deviceCount.size() <= f) {
            deviceCount.resize(f + 1, 0);
            firstDevice.resize(f + 1);
        }
        if (deviceCount[f]++ == 0)
            firstDevice[f] = position(s);
        edit(s, std::string());
    }
    void deviceWarnings()
    {
        for (size_t f = 0; f < deviceCount.size(); ++f)
            if (deviceCount[f])
                out->warnings.push_back(std::to_string(deviceCount[f]) + " device table" +
                                        (deviceCount[f] > 1 ? "s" : "") +
                                        " left out: the feature compiler takes none (the first " + firstDevice[f] +
                                        ")");
    }

    // A null value record, which the compiler does not take: the same
    // values as four zeros.
    void nullValueRecord(uint32_t i)
    {
        const std::vector<std::string> w = wordsOf(textOf(at(i)), at(i).crs.size);
        if (w.size() == 3 && w[0] == "<" && w[1] == "NULL" && w[2] == ">")
            edit(at(i), "<0 0 0 0>");
    }

    // "required" after a language, which the compiler does not take: the
    // feature is compiled as an ordinary feature of the language system and
    // made its required feature in the compiled tables (feaStubFile).
    void requiredLanguage(uint32_t i)
    {
        const PedStmt &s = at(i);
        const std::string t = str(s);
        const std::string key = "required";
        size_t k = t.rfind(key);
        while (k != std::string::npos && ((k > 0 && isWordChar(t[k - 1])) ||
                                          (k + key.size() < t.size() && isWordChar(t[k + key.size()]))))
            k = k ? t.rfind(key, k - 1) : std::string::npos;
        if (k == std::string::npos)
            return;
        edits[fileIndex(s)].push_back(Edit{s.crs.pos + k, key.size(), std::string()});
        std::string lang = s.sid != SI_NO_SID ? siString(psi, s.sid) : "";
        while (!lang.empty() && lang.back() == ' ')
            lang.pop_back();
        if (lang == "DFLT")
            lang = "dflt"; // as both compilers read the language DFLT
        // The script: the last script statement before it in its feature
        // block (statements come in text order, a block after its own).
        uint32_t block = i;
        for (uint32_t k = i + 1; k < psl.count && block == i; ++k)
            if (at(k).type == PED_FEATURE && inside(at(i), at(k)))
                block = k;
        std::string script = "DFLT";
        for (uint32_t k = i; block != i && k-- > 0;) {
            if (!inside(at(k), at(block)))
                break;
            if (at(k).type == PED_SCRIPT && at(k).sid != SI_NO_SID) {
                script = siString(psi, at(k).sid);
                break;
            }
        }
        auto trimmed = [](std::string t) {
            while (!t.empty() && t.back() == ' ')
                t.pop_back();
            return t;
        };
        auto padded = [&](std::string t) {
            t = trimmed(t);
            t.resize(4, ' ');
            return t;
        };
        if (trimmed(script) == "dflt")
            script = "DFLT"; // as both compilers read the script dflt
        std::string feature = block != i && at(block).sid != SI_NO_SID ? siString(psi, at(block).sid) : "";
        if (feature.empty())
            return;
        // A language system holds one required feature: a second one is
        // refused at its statement (the compiler would keep the later one
        // and drop the earlier one from the system).
        const std::pair<std::string, std::string> system{padded(script), padded(lang)};
        const auto had = requiredOf.emplace(system, padded(feature));
        if (!had.second && had.first->second != padded(feature)) {
            refuse(i, "Language " + trimmed(lang) + " (script " + trimmed(script) + ") has already specified feature " +
                          trimmed(had.first->second) + " as its required feature");
            return;
        }
        out->required.push_back(FeaRequired{padded(script), padded(lang), padded(feature), position(s)});
    }
    std::map<std::pair<std::string, std::string>, std::string> requiredOf; // language system: its required feature

    // The statements in the order the compiler meets them: each file's in
    // the order they end, an included file's right after its (first)
    // include, so that its classes are known to the statements after the
    // include. (The parser appends each included file's statements, all in
    // one run, after those of the files before it.)
    std::vector<uint32_t> textOrder()
    {
        const size_t nf = out->files.size();
        std::vector<uint32_t> first(nf, psl.count), end(nf, 0);
        for (uint32_t i = 0; i < psl.count; ++i) {
            const size_t f = fileIndex(at(i));
            first[f] = std::min(first[f], i);
            end[f] = std::max(end[f], i + 1);
        }
        std::vector<uint32_t> order;
        order.reserve(psl.count);
        std::vector<char> placed(nf, 0);
        std::function<void(size_t)> visit = [&](size_t f) {
            placed[f] = 1;
            for (uint32_t i = first[f]; i < end[f]; ++i) {
                order.push_back(i);
                if (at(i).type != PED_INCLUDE)
                    continue;
                const size_t k = includedFile(i);
                if (k < nf && !placed[k])
                    visit(k);
            }
        };
        for (size_t f = 0; f < nf; ++f)
            if (!placed[f])
                visit(f);
        return order;
    }

    // The file an include statement reads (its index, or the file count
    // when it reads none of them).
    size_t includedFile(uint32_t i)
    {
        char path[4097];
        if (ped_ctx_include_path(fcx, &at(i), nullptr, path, sizeof path) != 0)
            return out->files.size();
        for (size_t f = 0; f < out->files.size(); ++f)
            if (out->files[f].path == path)
                return f;
        return out->files.size();
    }

    void includeEdit(uint32_t i)
    {
        const size_t f = includedFile(i);
        if (f >= out->files.size())
            return;
        edit(at(i), "include(" + out->files[f].copyName + ")");
        if (at(i).value == PED_INC_GDEF || at(i).value == PED_INC_NAME)
            includedTable(f, at(i).value == PED_INC_GDEF);
    }

    // A file included in a GDEF or name block: its entries as the block's
    // (once a file, however often it is included).
    std::set<size_t> includedTables;
    void includedTable(size_t f, bool gdef)
    {
        if (!includedTables.insert(f).second)
            return;
        ZynString *z = ped_ctx_file_string_at(fcx, (ptrdiff_t)f);
        if (!z)
            return;
        PedStmt whole{};
        whole.type = PED_TABLE;
        whole.crs.pstr = z;
        whole.crs.pos = 0;
        whole.crs.size = z->size;
        if (!gdef) {
            nameTable(whole, false);
            return;
        }
        std::vector<uint32_t> in;
        for (uint32_t k = 0; k < psl.count; ++k)
            if (at(k).crs.pstr == z)
                in.push_back(k);
        std::sort(in.begin(), in.end(), [this](uint32_t a, uint32_t b) {
            const PedStmt &x = at(a), &y = at(b);
            return x.crs.pos != y.crs.pos ? x.crs.pos < y.crs.pos : x.crs.size > y.crs.size;
        });
        gdefTable(whole, in, false);
    }

    // The reductions: 0, 4 cancelled, 3 an error that ends them (its
    // message in out->error, no files).
    int run()
    {
        try {
            return reduce();
        } catch (const FilterError &e) {
            out->files.clear();
            out->error = e.text;
            return 3;
        } catch (const FilterCancelled &) {
            out->files.clear();
            out->error = "cancelled";
            return 4;
        }
    }

    // The read-back of a text the writer made: the glyph names looked up
    // as the reductions look them up (their notes of names the list
    // lacks), class references defined before their use (by assignments
    // and markClass statements), the refusals; no edit and no copy.
    int check()
    {
        prepare();
        resolveGlyphs();
        std::set<SISid> defined;
        std::set<std::string> marks;
        for (const uint32_t i : textOrder()) {
            const PedStmt &s = at(i);
            if (s.type == PED_GCLASS_ASSIGN) {
                defined.insert(s.sid);
            } else if (s.type == PED_STATEMENT || s.type == PED_MARK_STATEMENT) {
                const char *t = textOf(s), *e = t + s.crs.size;
                while (t < e && (*t == ' ' || *t == '\t' || *t == '\r' || *t == '\n'))
                    ++t;
                if (size_t(e - t) >= 9 && strncmp(t, "markClass", 9) == 0 && s.sid != SI_NO_SID)
                    marks.insert(siString(psi, s.sid));
            } else if (s.type == PED_GCLASS_REF && !dropped[i] && !defined.count(s.sid)) {
                const std::string name = s.sid != SI_NO_SID ? siString(psi, s.sid) : str(s);
                if (!marks.count(name))
                    refuse(i, "glyph class not defined (text was \"" + name + "\")");
            }
        }
        out->files.clear();
        if (!refusals.empty()) {
            out->error = refusals[0];
            if (refusals.size() > 1)
                out->error += " (and " + std::to_string(refusals.size() - 1) + " more error" +
                              (refusals.size() > 2 ? "s" : "") + ")";
            return 3;
        }
        return 0;
    }

    // The files, their lines, and the statements of table blocks the
    // import does not take.
    void prepare()
    {
        psi = ped_ctx_strings(fcx);
        size_t nf = ped_ctx_file_count(fcx);
        out->files.resize(nf);
        edits.resize(nf);
        lineStarts.resize(nf);
        for (size_t f = 0; f < nf; ++f) {
            const char *n = ped_ctx_file_name_at(fcx, (ptrdiff_t)f);
            out->files[f].path = n ? n : "";
            out->files[f].copyName = "f" + std::to_string(f) + ".fea";
            ZynString *z = ped_ctx_file_string_at(fcx, (ptrdiff_t)f);
            fileOf[z] = f;
            std::vector<size_t> &ls = lineStarts[f];
            ls.push_back(0);
            for (size_t k = 0; z && k < z->size; ++k)
                if (z->ptr[k] == '\n' || (z->ptr[k] == '\r' && (k + 1 >= z->size || z->ptr[k + 1] != '\n')))
                    ls.push_back(k + 1);
        }
        alive.assign(psl.count, 0);
        isRule.assign(psl.count, 0);
        dropped.assign(psl.count, 0);
        keptMarkClass.assign(psl.count, 0);
        listHasCids = hasCidNames(list);
        for (uint32_t i = 0; i < psl.count; ++i)
            if (at(i).type == PED_TABLE && !importedTable(at(i)))
                for (uint32_t e : contained(i))
                    dropped[e] = 1;
    }

    int reduce()
    {
        prepare();
        const size_t nf = out->files.size();
        resolveGlyphs();
        glyphEdits();
        const std::vector<uint32_t> order = textOrder();
        for (size_t n = 0; n < order.size(); ++n) {
            const uint32_t i = order[n];
            if (progress && (n & 4095) == 4095 && progress(0.0) != 0) {
                out->files.clear();
                out->error = "cancelled";
                return 4;
            }
            const PedStmt &s = at(i);
            switch (s.type) {
            case PED_INCLUDE:
                includeEdit(i);
                break;
            case PED_GCLASS:
                classEdits(i);
                break;
            case PED_GCLASS_ASSIGN:
                classAssignment(i);
                break;
            case PED_SUBST:
            case PED_SUBST_BY:
            case PED_SUBST_FROM:
            case PED_RSUB:
            case PED_POS:
            case PED_POS_SINGLE:
            case PED_POS_PAIR:
                isRule[i] = 1;
                rule(i);
                break;
            case PED_LOOKUP_USE:
                isRule[i] = 1;
                lookupUse(i, featureOf(i));
                break;
            case PED_LOOKUP_STANDALONE:
            case PED_LOOKUP_FEATURE:
                mergeMarkBases(i);
                if (blockEmptied(i)) {
                    std::string name = s.sid != SI_NO_SID ? siString(psi, s.sid) : "";
                    emptiedLookups.insert(name);
                    note("Lookup was rendered empty " + position(s, true));
                    drop(s);
                }
                break;
            case PED_FEATURE: {
                mergeMarkBases(i);
                std::string tag = s.sid != SI_NO_SID ? siString(psi, s.sid) : "";
                if (tag != "aalt" && tag != "size" && blockEmptied(i)) {
                    note("Feature block '" + tag + "' was rendered empty " + position(s, true));
                    drop(s);
                }
                break;
            }
            case PED_TABLE: {
                std::string tag = s.sid != SI_NO_SID ? siString(psi, s.sid) : "";
                if (tag == "GDEF")
                    gdefTable(s, contained(i), true);
                else if (tag == "name")
                    nameTable(s, true);
                else if (!importedTable(s)) {
                    // head, hhea, vhea, vmtx, OS/2, STAT: the import takes
                    // none of them; their blocks stay out of the compilation.
                    note("Table '" + tag + "' not imported " + position(s));
                    drop(s);
                }
                break;
            }
            case PED_DEVICE:
                deviceTable(i);
                break;
            case PED_VALUE_B:
                nullValueRecord(i);
                break;
            case PED_LANGUAGE:
                if (s.value & 2)
                    requiredLanguage(i);
                break;
            case PED_STATEMENT:      // markClass inside a block
            case PED_MARK_STATEMENT: // markClass at the top level
                markClassStatement(i);
                break;
            case PED_LOOKUPFLAG:
                lookupFlag(i);
                break;
            default:
                break;
            }
        }
        nameStrings();
        if (!refusals.empty()) {
            out->error = refusals[0];
            if (refusals.size() > 1)
                out->error += " (and " + std::to_string(refusals.size() - 1) + " more error" +
                              (refusals.size() > 2 ? "s" : "") + ")";
            out->files.clear();
            return 3;
        }
        out->notes.insert(out->notes.end(), gdefNotes.begin(), gdefNotes.end());
        deviceWarnings();
        // Apply the edits: an edit inside an earlier accepted one is dropped.
        for (size_t f = 0; f < nf; ++f) {
            ZynString *z = ped_ctx_file_string_at(fcx, (ptrdiff_t)f);
            std::vector<Edit> &ed = edits[f];
            for (size_t k = 0; k < ed.size(); ++k)
                ed[k].seq = k;
            std::sort(ed.begin(), ed.end(), [](const Edit &a, const Edit &b) {
                if (a.pos != b.pos)
                    return a.pos < b.pos;
                return a.len != b.len ? a.len > b.len : a.seq > b.seq;
            });
            std::string &t = out->files[f].text;
            size_t p = 0;
            for (const Edit &e : ed) {
                if (e.pos < p)
                    continue;
                t.append(z->ptr + p, e.pos - p);
                t += e.text;
                // The line breaks of the replaced text that the new one
                // lacks follow it, so that every later line stays the
                // user's line.
                size_t had = lineBreaks(z->ptr + e.pos, e.len), has = lineBreaks(e.text.data(), e.text.size());
                for (; has < had; ++has)
                    t += '\n';
                p = e.pos + e.len;
            }
            if (z)
                t.append(z->ptr + p, z->size - p);
        }
        return 0;
    }

    // The parser's errors fail the run, except its report of a name that
    // begins with a digit or a period (".null", "1a"): the scanner reads the
    // name whole, a glyph name is looked up in the list as written and the
    // compiler only sees its index; a lookup label the compiler judges. The
    // message is the first error with its file, line and column and the
    // number of the others (those after the first are mostly its echoes);
    // `budget` tells that a budget of the parser ended the parse.
    int parserErrors(bool budget)
    {
        size_t n = ped_ctx_error_count(fcx);
        char buf[512];
        size_t counted = 0;
        for (size_t k = 0; k < n; ++k) {
            const PedError *err = ped_ctx_error_at(fcx, k);
            if (strcmp(err->text, "invalid first character in name") == 0)
                continue;
            if (counted++ == 0)
                out->error = ped_error_format(fcx, err, buf, sizeof buf);
        }
        if (counted == 0)
            return 0;
        // A budget the parse ran out of is an error of its own, naming the
        // limit, where the parse stopped.
        const bool named = budget && out->error.find(": too many ") != std::string::npos;
        if (counted > 1)
            out->error += " (and " + std::to_string(counted - 1) + " more error" + (counted > 2 ? "s" : "") +
                          (budget && n >= kPedMaxErrors ? ", after which the parser stopped" : "") + ")";
        else if (budget && !named)
            out->error += " (the feature text is over the statement parser's limits after it)";
        return 2;
    }
};

int noMessages(const char *, int)
{
    return 0;
}

// Whether the text the last run filtered held a GDEF block, and one with
// glyph classes.
bool g_lastGdefBlock = false, g_lastGlyphClassDef = false;

int finish(Filter &f, int st, bool checkOnly = false)
{
    struct Last {
        Filter &f;
        ~Last()
        {
            g_lastGdefBlock = f.out->gdefBlock;
            g_lastGlyphClassDef = f.out->glyphClassDef;
        }
    } last{f};
    if (st && st != 4) {
        f.out->error = "the statement parser cannot read the feature text";
        return st == 2 || st == 3 ? 1 : 2;
    }
    if (int e = f.parserErrors(st == 4))
        return e;
    if (checkOnly && st != 4) {
        try {
            return f.check();
        } catch (const FilterError &e) {
            f.out->files.clear();
            f.out->error = e.text;
            return 3;
        }
    }
    if (st == 4) {
        f.out->error = "the feature text is over the statement parser's limits";
        return 2;
    }
    return f.run();
}

} // namespace

namespace {

// A filter over an empty parser context; false when none can be made.
bool startFilter(Filter &f, const N2GList *list, FeaFilterOut *out)
{
    *out = FeaFilterOut();
    g_lastGdefBlock = g_lastGlyphClassDef = false;
    f.list = list;
    f.out = out;
    ped_init(noMessages);
    f.fcx = ped_ctx_alloc();
    return f.fcx != nullptr;
}

} // namespace

namespace {

// The parse's statements into the filter's list, with the caller's progress
// polled now and then (a large text takes seconds to parse: the progress
// shows within half a second of the start).
struct PolledStatements {
    PedStmtList *list;
    int (*progress)(double);
    size_t count = 0;
    bool cancelled = false;
};

int polledCancel(void *ctx)
{
    auto *p = static_cast<PolledStatements *>(ctx);
    if (!p->cancelled)
        p->cancelled = p->progress(0.0) != 0;
    return p->cancelled;
}

// The parse of the feature file's text; a text of comments only, a valid
// feature file of no statement, is taken without a parse.
int parseText(PedFctx *fcx, const char *name, const std::string &text, void *ctx, PedStmtFunc select)
{
    if (!ped_text_blank(text.data(), text.size()))
        return ped_ctx_parse_text(fcx, name, text.data(), text.size(), ctx, select);
    return ped_ctx_text_push(fcx, name, text.data(), text.size()) == 0 ? 0 : 2;
}

int polledSelect(void *ctx, PedStmt *stmt)
{
    auto *p = static_cast<PolledStatements *>(ctx);
    if ((++p->count & 1023) == 0 && !p->cancelled)
        p->cancelled = p->progress(0.0) != 0;
    return ped_stmt_select(p->list, stmt);
}

} // namespace

int feaFilterRun(const char *path, const char *root, const N2GList *list, FeaFilterOut *out,
                 int (*progress)(double done))
{
    if (!path || !out)
        return 1;
    Filter f;
    if (!startFilter(f, list, out))
        return 1;
    std::string text;
    // Only a regular file: a FIFO would block the open or the read for
    // ever, a device never end.
    FILE *fp = nullptr;
    std::string why; // the reason when it cannot be read
    {
        int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            why = strerror(errno);
        struct stat st;
        if (fd >= 0 && (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))) {
            why = "it is not a regular file";
            close(fd);
            fd = -1;
        } else if (fd >= 0 && (uint64_t)st.st_size > kPedMaxText) {
            // Refused before a byte is read (a sparse file of a gigabyte
            // reads as long as a real one).
            close(fd);
            out->error = std::string("the feature file ") + path + " is larger than the statement parser's limit of " +
                         std::to_string(kPedMaxText / (1024 * 1024)) + " MB";
            return 1;
        }
        if (fd >= 0) {
            fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
            fp = fdopen(fd, "rb");
            if (!fp)
                close(fd);
        }
    }
    if (fp) {
        char buf[65536];
        size_t n;
        while (text.size() <= kPedMaxText && (n = fread(buf, 1, sizeof buf, fp)) > 0)
            text.append(buf, n);
        const int err = ferror(fp) ? errno : 0;
        fclose(fp);
        if (err) {
            out->error = std::string("cannot read the feature file ") + path + ": " + strerror(err);
            return 1;
        }
        if (text.size() > kPedMaxText) {
            out->error = std::string("the feature file ") + path + " is larger than the statement parser's limit of " +
                         std::to_string(kPedMaxText / (1024 * 1024)) + " MB";
            return 1;
        }
    } else {
        out->error = std::string("cannot read the feature file ") + path + ": " +
                     (why.empty() ? std::string(strerror(errno)) : why);
        return 1;
    }
    f.progress = progress;
    PolledStatements polled{&f.psl, progress};
    void *ctx = progress ? static_cast<void *>(&polled) : static_cast<void *>(&f.psl);
    const PedStmtFunc select = progress ? polledSelect : ped_stmt_select;
    if (progress && progress(0.0) != 0)
        polled.cancelled = true;
    int st = polled.cancelled ? 0 : parseText(f.fcx, path, text, ctx, select);
    if (st == 0 && !polled.cancelled) {
        // Cancel is asked at each include too (a walk of many small files
        // reports few statements).
        int inc = ped_ctx_parse_includes(f.fcx, root, ctx, select, progress ? polledCancel : nullptr, &polled);
        if (inc == 4)
            st = 4;
    }
    if (polled.cancelled) {
        out->error = "cancelled";
        return 4;
    }
    return finish(f, st);
}

int feaFilterText(const char *name, const char *text, size_t size, const N2GList *list, FeaFilterOut *out)
{
    return feaFilterText(name, text, size, list, out, nullptr);
}

namespace {

// A text held in memory parsed where it is (the parser copies it into its
// context; one of comments only is taken without a parse), then reduced,
// or with checkOnly checked as the read-back checks it.
int textRun(const char *name, const char *text, size_t size, const N2GList *list, FeaFilterOut *out,
            const std::function<void(const PedStmtList &, const SITable *)> &statements, bool checkOnly)
{
    if (!out || (!text && size))
        return 1;
    Filter f;
    if (!startFilter(f, list, out))
        return 1;
    const char *t = text ? text : "", *n = name ? name : "-";
    int st = ped_text_blank(t, size) ? (ped_ctx_text_push(f.fcx, n, t, size) == 0 ? 0 : 2)
                                     : ped_ctx_parse_text(f.fcx, n, t, size, &f.psl, ped_stmt_select);
    st = finish(f, st, checkOnly);
    if (statements && (st == 0 || st == 3) && f.psi)
        statements(f.psl, f.psi);
    return st;
}

} // namespace

int feaFilterText(const char *name, const char *text, size_t size, const N2GList *list, FeaFilterOut *out,
                  const std::function<void(const PedStmtList &, const SITable *)> &statements)
{
    return textRun(name, text, size, list, out, statements, false);
}

int feaCheckText(const char *name, const char *text, size_t size, const N2GList *list, FeaFilterOut *out,
                 const std::function<void(const PedStmtList &, const SITable *)> &statements)
{
    return textRun(name, text, size, list, out, statements, true);
}

void feaFilterLastGdef(bool *block, bool *glyphClasses)
{
    if (block)
        *block = g_lastGdefBlock;
    if (glyphClasses)
        *glyphClasses = g_lastGlyphClassDef;
}

bool feaNameBytes(const std::string &s, uint16_t platform, std::string *bytes, std::string *why)
{
    std::string out;
    auto unit = [&](uint32_t u) {
        out.push_back((char)(u >> 8 & 0xFF));
        out.push_back((char)(u & 0xFF));
    };
    auto bad = [&](const std::string &reason) {
        if (why)
            *why = "Bad string (" + reason + ")";
        return false;
    };
    const bool wide = platform == 3 || platform == 0;
    const size_t digits = wide ? 4 : 2;
    for (size_t i = 0; i < s.size();) {
        const unsigned char ch = (unsigned char)s[i];
        if (ch == '\\' && i + 1 < s.size() && isxdigit((unsigned char)s[i + 1])) {
            size_t j = i + 1;
            uint32_t v = 0;
            for (; j < s.size() && j < i + 1 + digits && isxdigit((unsigned char)s[j]); ++j) {
                const int d = tolower((unsigned char)s[j]);
                v = v << 4 | (uint32_t)(isdigit(d) ? d - '0' : d - 'a' + 10);
            }
            if (wide)
                unit(v);
            else
                out.push_back((char)v);
            i = j;
            continue;
        }
        if (ch < 0x80) {
            if (wide)
                unit(ch);
            else
                out.push_back((char)ch);
            ++i;
            continue;
        }
        if (!wide)
            return bad("a Macintosh name string takes ASCII characters and \\XX escapes; the byte 0x" +
                       std::string(1, "0123456789ABCDEF"[ch >> 4]) + std::string(1, "0123456789ABCDEF"[ch & 15]) +
                       " is none");
        // One UTF-8 character: its length by its first byte, its following
        // bytes 10xxxxxx, no overlong form, no surrogate, at most U+10FFFF.
        const size_t n = ch >= 0xC2 && ch <= 0xDF ? 2 : ch >= 0xE0 && ch <= 0xEF ? 3 : ch >= 0xF0 && ch <= 0xF4 ? 4 : 0;
        uint32_t cp = n == 2 ? ch & 0x1F : n == 3 ? ch & 0x0F : ch & 0x07;
        bool ok = n != 0 && i + n <= s.size();
        for (size_t k = 1; ok && k < n; ++k) {
            const unsigned char c = (unsigned char)s[i + k];
            ok = (c & 0xC0) == 0x80;
            cp = cp << 6 | (c & 0x3F);
        }
        ok = ok && !(n == 3 && cp < 0x800) && !(n == 4 && (cp < 0x10000 || cp > 0x10FFFF)) &&
             !(cp >= 0xD800 && cp <= 0xDFFF);
        if (!ok)
            return bad("the text is not UTF-8 at its byte " + std::to_string(i + 1));
        if (cp >= 0x10000) {
            unit(0xD800 + ((cp - 0x10000) >> 10));
            unit(0xDC00 + ((cp - 0x10000) & 0x3FF));
        } else {
            unit(cp);
        }
        i += n;
    }
    *bytes = std::move(out);
    return true;
}

uint64_t feaExpansionCount(const std::vector<size_t> &counts)
{
    uint64_t n = 1;
    for (size_t c : counts) {
        if (c == 0)
            return 0;
        n = n > UINT64_MAX / c ? UINT64_MAX : n * c;
    }
    return n;
}

bool feaChargeExpansion(size_t *used, uint64_t n, uint64_t cost, const std::string &what, const char *items,
                        std::string *why)
{
    const uint64_t units = n > (UINT64_MAX - *used) / cost ? UINT64_MAX : n * cost;
    if (units <= kPedMaxClassVisits - std::min<size_t>(*used, kPedMaxClassVisits)) {
        *used += (size_t)units;
        return true;
    }
    *used = kPedMaxClassVisits + 1;
    if (why)
        *why = what + " makes " + (n == UINT64_MAX ? std::string("more than ") : std::string()) +
               std::to_string(n) + " " + items + ": past the budget of the rules' glyph classes and expansions (" +
               std::to_string(kPedMaxClassVisits) + " glyphs in all, " +
               (cost == 1 ? std::string("one each") : "each counted as " + std::to_string(cost)) + ")";
    return false;
}

bool feaTextHoldsStatement(const char *text, size_t size)
{
    bool lineStart = true;
    for (size_t i = 0; text && i < size; ++i) {
        const char c = text[i];
        if (c == '\n' || c == '\r') {
            lineStart = true;
        } else if (lineStart && c != ' ' && c != '\t' && c != '\f' && c != '\v') {
            if (c != '#')
                return true;
            lineStart = false; // a comment, to the line's end
        }
    }
    return false;
}

std::vector<std::string> feaErrorLines(const std::string &e)
{
    std::vector<std::string> lines;
    size_t p = 0;
    while (p < e.size()) {
        size_t q = e.find('\n', p);
        if (q == std::string::npos)
            q = e.size();
        lines.push_back(e.substr(p, q - p));
        p = q + 1;
    }
    return lines;
}

// ------------------------------------------------------------------ stub font

std::string feaStubCIDFont(uint32_t count)
{
    // Each charstring: "0 500 hsbw endchar" (Type 1, no encryption).
    static const unsigned char cs[] = {139, 248, 136, 13, 14};
    const uint32_t n = count ? count : 1;
    std::string data;
    data.reserve((size_t)(n + 1) * 5 + (size_t)n * sizeof cs);
    uint32_t off = (n + 1) * 5;
    for (uint32_t i = 0; i <= n; ++i) {
        uint32_t o = off + (uint32_t)sizeof cs * i;
        data.push_back('\0'); // font dictionary 0
        data.push_back((char)(o >> 24));
        data.push_back((char)(o >> 16));
        data.push_back((char)(o >> 8));
        data.push_back((char)o);
    }
    for (uint32_t i = 0; i < n; ++i)
        data.append(reinterpret_cast<const char *>(cs), sizeof cs);
    const std::string name = kFeaStubFontName;
    std::string t = "%!PS-Adobe-3.0 Resource-CIDFont\n"
                    "%%DocumentNeededResources: ProcSet (CIDInit)\n"
                    "%%IncludeResource: ProcSet (CIDInit)\n"
                    "%%BeginResource: CIDFont (" + name + ")\n"
                    "%%Title: (" + name + " Adobe Identity 0)\n"
                    "%%Version: 1.000\n"
                    "/CIDInit /ProcSet findresource begin\n"
                    "20 dict begin\n"
                    "/CIDFontName /" + name + " def\n"
                    "/CIDFontVersion 1.000 def\n"
                    "/CIDFontType 0 def\n"
                    "/CIDSystemInfo 3 dict dup begin\n"
                    "  /Registry (Adobe) def\n"
                    "  /Ordering (Identity) def\n"
                    "  /Supplement 0 def\n"
                    "end def\n"
                    "/FontBBox [0 0 500 500] def\n"
                    "/FontInfo 3 dict dup begin\n"
                    "  /FullName (" + name + ") def\n"
                    "  /FamilyName (" + name + ") def\n"
                    "  /Weight (Regular) def\n"
                    "end def\n"
                    "/CIDMapOffset 0 def\n"
                    "/FDBytes 1 def\n"
                    "/GDBytes 4 def\n"
                    "/CIDCount " + std::to_string(n) + " def\n"
                    "/FDArray 1 array\n"
                    "dup 0\n"
                    "%ADOBeginFontDict\n"
                    "14 dict begin\n"
                    "/FontName /" + name + "-Regular def\n"
                    "/FontType 1 def\n"
                    "/FontMatrix [0.001 0 0 0.001 0 0] def\n"
                    "/PaintType 0 def\n"
                    "/Private 14 dict dup begin\n"
                    "/MinFeature {16 16} def\n"
                    "/BlueValues [] def\n"
                    "/StdVW [50] def\n"
                    "/lenIV -1 def\n"
                    "/SubrMapOffset 0 def\n"
                    "/SDBytes 4 def\n"
                    "/SubrCount 0 def\n"
                    "end def\n"
                    "currentdict end\n"
                    "%ADOEndFontDict\n"
                    "put\n"
                    "def\n"
                    "(Binary) " + std::to_string(data.size()) + " StartData ";
    return t + data + "\n%%EndData\n%%EndResource\n%%EOF\n";
}

std::string feaStubCMap()
{
    const std::string name = std::string(kFeaStubFontName) + "-UTF32-H";
    return "%!PS-Adobe-3.0 Resource-CMap\n"
           "%%DocumentNeededResources: ProcSet (CIDInit)\n"
           "%%IncludeResource: ProcSet (CIDInit)\n"
           "%%BeginResource: CMap (" + name + ")\n"
           "%%Title: (" + name + " Adobe Identity 0)\n"
           "%%Version: 1.000\n"
           "%%EndComments\n"
           "/CIDInit /ProcSet findresource begin\n"
           "12 dict begin\n"
           "begincmap\n"
           "/CIDSystemInfo 3 dict dup begin\n"
           "  /Registry (Adobe) def\n"
           "  /Ordering (Identity) def\n"
           "  /Supplement 0 def\n"
           "end def\n"
           "/CMapName /" + name + " def\n"
           "/CMapVersion 1.000 def\n"
           "/CMapType 1 def\n"
           "/WMode 0 def\n"
           "1 begincodespacerange\n"
           "  <00000000> <0010FFFF>\n"
           "endcodespacerange\n"
           "1 begincidchar\n"
           "<00000020> 0\n"
           "endcidchar\n"
           "endcmap\n"
           "CMapName currentdict /CMap defineresource pop\n"
           "end\n"
           "end\n"
           "%%EndResource\n"
           "%%EOF\n";
}

std::string feaStubMenuDB()
{
    return std::string("[") + kFeaStubFontName + "]\nf=" + kFeaStubFontName + "\ns=Regular\n";
}

// ------------------------------------------------------------- messages

std::string feaCompilerMessage(const std::string &line, const FeaFilterOut &filter, const N2GList *list)
{
    std::string t = line;
    while (!t.empty() && (t.back() == '\n' || t.back() == '\r'))
        t.pop_back();
    static const char *const dropped[] = {"empty encoding", "Macintosh Adobe CMap not seen",
                                          "Unicode variation Selector File not seen", "internal leading",
                                          "Wrote new font file"};
    for (const char *d : dropped)
        if (t.find(d) != std::string::npos)
            return "";
    // "makeotfexe [LEVEL] <font> text"
    const std::string prog = "makeotfexe ";
    if (t.compare(0, prog.size(), prog) == 0) {
        size_t lb = t.find('[', prog.size()), rb = t.find(']', prog.size());
        if (lb == prog.size() && rb != std::string::npos) {
            std::string level = t.substr(lb, rb - lb + 1);
            size_t rest = rb + 1;
            while (rest < t.size() && t[rest] == ' ')
                ++rest;
            if (rest < t.size() && t[rest] == '<') {
                size_t gt = t.find("> ", rest);
                if (gt != std::string::npos)
                    rest = gt + 2;
            }
            t = "HOT " + level + " " + t.substr(rest);
        }
    }
    // Positions of filtered copies: "[f<n>.fea line]".
    for (size_t f = 0; f < filter.files.size(); ++f) {
        const std::string key = "[" + filter.files[f].copyName + " ";
        const std::string rep = "[" + filter.files[f].path + " ";
        size_t at = 0;
        while ((at = t.find(key, at)) != std::string::npos) {
            t.replace(at, key.size(), rep);
            at += rep.size();
        }
    }
    // Glyph references "\<index>" named through the list.
    if (list) {
        std::string r;
        for (size_t i = 0; i < t.size(); ++i) {
            if (t[i] == '\\' && i + 1 < t.size() && t[i + 1] >= '0' && t[i + 1] <= '9') {
                size_t j = i + 1;
                uint32_t v = 0;
                while (j < t.size() && t[j] >= '0' && t[j] <= '9' && v < 100000u)
                    v = v * 10u + (uint32_t)(t[j++] - '0');
                if (const char *n = list->nameOf(v)) {
                    r += n;
                    i = j - 1;
                    continue;
                }
            }
            r += t[i];
        }
        t = r;
    }
    if (t.size() > 255)
        t.resize(255);
    return t;
}

// ------------------------------------------------------------ stub file

namespace {

uint16_t be16(const uint8_t *p)
{
    return (uint16_t)(p[0] << 8 | p[1]);
}
uint32_t be32(const uint8_t *p)
{
    return (uint32_t)p[0] << 24 | (uint32_t)p[1] << 16 | (uint32_t)p[2] << 8 | p[3];
}
void put16(std::string *s, uint32_t v)
{
    s->push_back((char)(v >> 8));
    s->push_back((char)v);
}
void put32(std::string *s, uint32_t v)
{
    put16(s, v >> 16);
    put16(s, v & 0xFFFFu);
}

// The 'name' table of the records kept, format 0.
int filterName(const uint8_t *p, size_t n, const std::vector<FeaNameRec> &names, std::string *outName)
{
    if (n < 6)
        return TT_SYNTAX_ERR;
    uint16_t count = be16(p + 2), strOff = be16(p + 4);
    if ((size_t)6 + (size_t)count * 12 > n || strOff > n)
        return TT_SYNTAX_ERR;
    struct Rec {
        uint16_t pl, en, la, id;
        std::string s;
    };
    std::vector<Rec> keep;
    for (uint16_t i = 0; i < count; ++i) {
        const uint8_t *r = p + 6 + (size_t)i * 12;
        Rec x{be16(r), be16(r + 2), be16(r + 4), be16(r + 6), std::string()};
        uint16_t len = be16(r + 8), off = be16(r + 10);
        if ((size_t)strOff + off + len > n)
            return TT_SYNTAX_ERR;
        bool want = x.id >= 256;
        for (const FeaNameRec &k : names)
            if (k.platform == x.pl && k.encoding == x.en && k.language == x.la && k.id == x.id)
                want = true;
        if (!want)
            continue;
        x.s.assign(reinterpret_cast<const char *>(p) + strOff + off, len);
        keep.push_back(std::move(x));
    }
    std::string t, strings;
    put16(&t, 0);
    put16(&t, (uint32_t)keep.size());
    put16(&t, (uint32_t)(6 + keep.size() * 12));
    for (const Rec &x : keep) {
        if (strings.size() + x.s.size() > 0xFFFFu)
            return TT_SYNTAX_ERR;
        put16(&t, x.pl);
        put16(&t, x.en);
        put16(&t, x.la);
        put16(&t, x.id);
        put16(&t, (uint32_t)x.s.size());
        put16(&t, (uint32_t)strings.size());
        strings += x.s;
    }
    *outName = t + strings;
    return 0;
}

} // namespace

void feaSetRequiredFeatures(std::string *table, const std::vector<FeaRequired> &required, std::vector<bool> *set)
{
    if (!table || !set || set->size() != required.size())
        return;
    // The table may grow (a language system copied), so every access goes
    // through the string.
    bool bad = false;
    auto u16 = [&](size_t at) -> uint16_t {
        if (at + 2 > table->size()) {
            bad = true;
            return 0;
        }
        return uint16_t(uint8_t((*table)[at]) << 8 | uint8_t((*table)[at + 1]));
    };
    auto tagAt = [&](size_t at) { return at + 4 <= table->size() ? table->substr(at, 4) : std::string(); };
    auto put16 = [&](size_t at, uint16_t v) {
        (*table)[at] = char(v >> 8);
        (*table)[at + 1] = char(v & 0xFF);
    };
    if (table->size() < 10)
        return;
    const size_t scripts = u16(4), features = u16(6);
    const uint16_t featureCount = u16(features);
    // Where each language system record keeps its offset, and the language
    // system it points at: a compiler may let several records share one
    // language system table, which must then not be changed for all.
    auto records = [&](std::vector<std::pair<size_t, size_t>> *out) {
        out->clear();
        const uint16_t scriptCount = u16(scripts);
        for (uint16_t k = 0; k < scriptCount && !bad; ++k) {
            const size_t script = scripts + u16(scripts + 6 + 6u * k);
            if (const uint16_t off = u16(script))
                out->emplace_back(script, script + off);
            const uint16_t langs = u16(script + 2);
            for (uint16_t m = 0; m < langs && !bad; ++m)
                out->emplace_back(script + 8 + 6u * m, script + u16(script + 8 + 6u * m));
        }
    };
    std::vector<std::pair<size_t, size_t>> all;
    for (size_t r = 0; r < required.size() && !bad; ++r) {
        const FeaRequired &q = required[r];
        const uint16_t scriptCount = u16(scripts);
        for (uint16_t k = 0; k < scriptCount && !bad; ++k) {
            if (tagAt(scripts + 2 + 6u * k) != q.script)
                continue;
            const size_t script = scripts + u16(scripts + 6 + 6u * k);
            size_t langsys = 0, field = 0;
            if (q.language == "dflt") {
                const uint16_t off = u16(script);
                langsys = off ? script + off : 0;
                field = script;
            } else {
                const uint16_t langs = u16(script + 2);
                for (uint16_t m = 0; m < langs && !bad && !langsys; ++m)
                    if (tagAt(script + 4 + 6u * m) == q.language) {
                        field = script + 8 + 6u * m;
                        langsys = script + u16(field);
                    }
            }
            if (!langsys || bad)
                break;
            const uint16_t count = u16(langsys + 4);
            if (bad || langsys + 6 + 2u * count > table->size())
                break;
            uint16_t at = count;
            for (uint16_t m = 0; m < count && at == count; ++m) {
                const uint16_t index = u16(langsys + 6 + 2u * m);
                if (index < featureCount && tagAt(features + 2 + 6u * index) == q.feature)
                    at = m;
            }
            if (at == count)
                break;
            // A language system table shared with another record is copied
            // to the end of the table for this one (if its offset fits).
            records(&all);
            if (bad)
                break;
            size_t users = 0;
            for (const auto &rec : all)
                users += rec.second == langsys;
            if (users > 1) {
                const size_t copy = (table->size() + 1) & ~size_t(1);
                if (copy - script > 0xFFFF)
                    break;
                const std::string body = table->substr(langsys, 6 + 2u * count);
                table->resize(copy);
                table->append(body);
                put16(field, uint16_t(copy - script));
                langsys = copy;
            }
            // The language system's feature of the tag leaves its list.
            const uint16_t index = u16(langsys + 6 + 2u * at);
            put16(langsys + 2, index);
            for (uint16_t j = at; j + 1 < count; ++j)
                put16(langsys + 6 + 2u * j, u16(langsys + 8 + 2u * j));
            put16(langsys + 6 + 2u * (count - 1u), 0);
            put16(langsys + 4, uint16_t(count - 1));
            (*set)[r] = true;
            break;
        }
    }
}

int feaStubFile(const uint8_t *output, size_t size, const std::vector<FeaNameRec> &names, std::string *stub,
                const std::vector<FeaRequired> &required, std::vector<std::string> *warnings)
{
    if (!output || !stub || size < 12)
        return TT_SYNTAX_ERR;
    uint16_t numTables = be16(output + 4);
    if ((size_t)12 + (size_t)numTables * 16 > size)
        return TT_SYNTAX_ERR;
    static const char *const tags[] = {"BASE", "GDEF", "GPOS", "GSUB", "name"};
    const uint32_t nameTag = be32(reinterpret_cast<const uint8_t *>("name"));
    std::vector<std::pair<uint32_t, std::string>> tables;
    std::vector<bool> set(required.size(), false);
    try {
        for (const char *tag : tags) {
            uint32_t want = be32(reinterpret_cast<const uint8_t *>(tag));
            for (uint16_t i = 0; i < numTables; ++i) {
                const uint8_t *e = output + 12 + (size_t)i * 16;
                if (be32(e) != want)
                    continue;
                uint32_t off = be32(e + 8), len = be32(e + 12);
                if (off > size || len > size - off)
                    return TT_SYNTAX_ERR;
                std::string body;
                if (want == nameTag) {
                    int st = filterName(output + off, len, names, &body);
                    if (st)
                        return st;
                } else {
                    body.assign(reinterpret_cast<const char *>(output) + off, len);
                    if (!required.empty() && (strcmp(tag, "GSUB") == 0 || strcmp(tag, "GPOS") == 0))
                        feaSetRequiredFeatures(&body, required, &set);
                }
                tables.emplace_back(want, body);
                break;
            }
        }
        uint16_t nt = (uint16_t)tables.size();
        uint16_t es = 0, sr = 1;
        while ((uint32_t)sr * 2 <= nt) {
            sr = (uint16_t)(sr * 2);
            ++es;
        }
        if (nt == 0)
            sr = 0;
        std::string f;
        put32(&f, 0x4F54544Fu); // 'OTTO'
        put16(&f, nt);
        put16(&f, (uint32_t)sr * 16);
        put16(&f, es);
        put16(&f, (uint32_t)nt * 16 - (uint32_t)sr * 16);
        uint32_t off = 12 + (uint32_t)nt * 16;
        std::string bodies;
        for (auto &t : tables) {
            std::string padded = t.second;
            while (padded.size() % 4)
                padded.push_back('\0');
            uint32_t sum = 0;
            for (size_t k = 0; k < padded.size(); k += 4)
                sum += be32(reinterpret_cast<const uint8_t *>(padded.data()) + k);
            put32(&f, t.first);
            put32(&f, sum);
            put32(&f, off + (uint32_t)bodies.size());
            put32(&f, (uint32_t)t.second.size());
            bodies += padded;
        }
        *stub = f + bodies;
        for (size_t r = 0; warnings && r < required.size(); ++r)
            if (!set[r]) {
                std::string lang = required[r].language, feature = required[r].feature;
                while (!lang.empty() && lang.back() == ' ')
                    lang.pop_back();
                while (!feature.empty() && feature.back() == ' ')
                    feature.pop_back();
                warnings->push_back("The required feature '" + feature + "' of language '" + lang +
                                    "' is not required in the compiled tables: its language system lists no "
                                    "feature '" + feature + "' " + required[r].position);
            }
    } catch (const std::bad_alloc &) {
        return TT_NO_MEM_AVAIL;
    }
    return 0;
}

// ---------------------------------------------------------------- afm2fea

std::string afm2feaText(const char *afmPath, const std::string *afm, int unitsPerEm)
{
    if (unitsPerEm <= 0)
        unitsPerEm = 1000;
    if (!afm)
        return "# no kerning data available";
    std::vector<std::string> lines;
    for (size_t p = 0; p < afm->size();) {
        size_t e = afm->find_first_of("\r\n", p);
        if (e == std::string::npos)
            e = afm->size();
        lines.emplace_back(*afm, p, e - p);
        p = e + 1;
    }
    int src = 0;
    for (const std::string &l : lines) {
        int v;
        if (sscanf(l.c_str(), "Comment UnitsPerEm %d", &v) == 1) {
            src = v <= 0 ? 1000 : v;
            break;
        }
    }
    if (src == 0) {
        const char *dot = afmPath ? strrchr(afmPath, '.') : nullptr;
        char c = dot ? dot[1] : '\0';
        if (c == 'a' || c == 'A')
            src = 1000;
        else if (c == 't' || c == 'T')
            src = 2048;
        else
            src = unitsPerEm;
    }
    const double scale = (double)unitsPerEm / (double)src;
    std::string out;
    bool any = false;
    for (const std::string &l : lines) {
        char a[256], b[256];
        int v;
        if (l.size() > 1024 || sscanf(l.c_str(), "KPX %255s %255s %d", a, b, &v) != 3)
            continue;
        if (!any)
            out += "feature kern {\n";
        any = true;
        double x = v * scale;
        long r = (long)(x < 0 ? -std::floor(-x + 0.5) : std::floor(x + 0.5));
        out += std::string("pos ") + a + " " + b + " " + std::to_string(r) + ";\n";
    }
    if (!any)
        return "# no kerning data available";
    return out + "} kern;\n";
}

int afm2fea(const char *afmFile, const char *feaFile, int unitsPerEm)
{
    std::string afm;
    bool have = false;
    int result = 0;
    if (afmFile) {
        if (FILE *a = fopen(afmFile, "rb")) {
            char buf[65536];
            size_t n;
            have = true;
            while (afm.size() < kN2GMaxFile && (n = fread(buf, 1, sizeof buf, a)) > 0)
                afm.append(buf, n);
            fclose(a);
        } else {
            result = 1;
        }
    }
    LIB_Save_File out(feaFile ? feaFile : "");
    if (!out.Open()) {
        ttSaveFailure(out);
        return 2;
    }
    const std::string t = afm2feaText(afmFile, have ? &afm : nullptr, unitsPerEm);
    if (fwrite(t.data(), 1, t.size(), out.File()) != t.size() || !out.Commit()) {
        ttSaveFailure(out);
        return 2;
    }
    return result;
}
