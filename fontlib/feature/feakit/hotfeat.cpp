// The kit's feature compiler (hotfeat.h): the statement parser's blocks and
// statements walked in text order, includes at their place, each statement's
// operands read from its text, into the layout model of hotint.h.
#include "hotfeat.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <map>
#include <set>
#include <unordered_map>

#include "hotint.h"
#include "hotpack.h"
#include "otflibfilter.h"
#include "pedfeat.h"
#include "ttcursor.h"

namespace hot {
namespace {

constexpr uint32_t kDFLT = 0x44464C54, kdflt = 0x64666C74, kaalt = 0x61616C74, ksize = 0x73697A65;

std::string tagText(uint32_t t)
{
    std::string s;
    for (int i = 3; i >= 0; --i)
        s.push_back((char)(t >> (8 * i) & 0xFF));
    return s;
}

uint32_t tagOf(const std::string &s)
{
    uint32_t t = 0;
    for (size_t i = 0; i < 4; ++i)
        t = t << 8 | (uint8_t)(i < s.size() ? s[i] : ' ');
    return t;
}


// ------------------------------------------------------------------ tokens

enum TokKind { T_END, T_GID, T_CLASS, T_NUM, T_WORD, T_STR, T_PUNCT };

struct Tok {
    TokKind k = T_END;
    std::string s; // word, class name (with @), string contents, punctuation
    double num = 0;
    long gid = 0;
    size_t pos = 0;
};

// The tokens of a range of text (comments skipped).
std::vector<Tok> tokenize(const char *t, size_t n, size_t base)
{
    std::vector<Tok> out;
    size_t i = 0;
    while (i < n) {
        char c = t[i];
        if (c == '#') {
            while (i < n && t[i] != '\n' && t[i] != '\r')
                ++i;
            continue;
        }
        if (isspace((unsigned char)c)) {
            ++i;
            continue;
        }
        Tok k;
        k.pos = base + i;
        if (c == '"') {
            size_t j = i + 1;
            while (j < n && t[j] != '"')
                ++j;
            k.k = T_STR;
            k.s.assign(t + i + 1, j - i - 1);
            i = j + 1;
        } else if (c == '\\' && i + 1 < n && isdigit((unsigned char)t[i + 1])) {
            size_t j = i + 1;
            long v = 0;
            while (j < n && isdigit((unsigned char)t[j]) && v < 100000000)
                v = v * 10 + (t[j++] - '0');
            k.k = T_GID;
            k.gid = v;
            i = j;
        } else if (c == '@') {
            size_t j = i + 1;
            while (j < n && (isalnum((unsigned char)t[j]) || strchr("._-", t[j])))
                ++j;
            k.k = T_CLASS;
            k.s.assign(t + i, j - i);
            i = j;
        } else if (isdigit((unsigned char)c) || ((c == '-' || c == '+') && i + 1 < n &&
                                                 (isdigit((unsigned char)t[i + 1]) || t[i + 1] == '.'))) {
            size_t j = i + 1;
            if (c == '0' && j < n && (t[j] == 'x' || t[j] == 'X')) {
                ++j;
                while (j < n && isxdigit((unsigned char)t[j]))
                    ++j;
                k.num = (double)strtol(std::string(t + i, j - i).c_str(), nullptr, 16);
            } else {
                while (j < n && (isdigit((unsigned char)t[j]) || t[j] == '.'))
                    ++j;
                // A leading zero makes an octal number ("010" is 8), as
                // the statement parser and the reductions read it.
                const std::string digits(t + i, j - i);
                const bool octal = digits.size() > 1 && digits[0] == '0' &&
                                   digits.find_first_not_of("01234567") == std::string::npos;
                k.num = octal ? (double)strtoull(digits.c_str(), nullptr, 8) : strtod(digits.c_str(), nullptr);
            }
            k.k = T_NUM;
            k.s.assign(t + i, j - i);
            i = j;
        } else if (isalpha((unsigned char)c) || c == '_' || c == '.' || c == '\\') {
            size_t j = i + 1;
            while (j < n && (isalnum((unsigned char)t[j]) || strchr("._-*+~^|", t[j])))
                ++j;
            k.k = T_WORD;
            k.s.assign(t + i, j - i);
            if (k.s[0] == '\\')
                k.s.erase(0, 1);
            i = j;
        } else {
            k.k = T_PUNCT;
            k.s.assign(1, c);
            ++i;
        }
        out.push_back(std::move(k));
    }
    Tok e;
    e.pos = base + n;
    out.push_back(e);
    return out;
}


struct CompileError {
    std::string text;
    size_t pos = std::string::npos; // where it is, when not at the statement's start
    int file = -1;                   // the file of pos
};

// Name ids the feature text's blocks (featureNames, cvParameters,
// sizemenuname) are given, from 256 up to the largest name id.
constexpr uint32_t kFirstFeatureNameId = 256, kLastNameId = 32767;

// ------------------------------------------------------------------ compiler

struct Element {
    GS g;
    bool marked = false;
    bool isClass = false; // a class (literal or named) rather than one glyph
    std::vector<std::string> lookups;
    bool hasValue = false;
    VR value;
    std::string markClass; // mark rules
};

// The refusal of readBackTables for a cancel between its tables.
const char *const kCancelled = "cancelled";
std::string readBackTables(const HotTables &t, const std::vector<LookupShape> *gsub,
                           const std::vector<LookupShape> *gpos, const std::function<bool(double)> &progress = nullptr);

struct Compiler {
    const std::vector<HotSource> &src;
    const HotCompileOptions &opt;
    Model m;
    bool failed = false;
    size_t steps = 0, totalStatements = 1, doneStatements = 0;
    bool cancelled = false;

    // Parsing.
    PedFctx *fcx = nullptr;
    struct FileTree {
        const HotSource *source = nullptr;
        int32_t parsedAs = -1; // the PedIncludeContext psl holds, -1 none
        PedStmtList psl;
        std::vector<size_t> lineStarts;
    };
    std::vector<FileTree> files;
    std::vector<int> fileStack;
    size_t curPos = 0;
    int curFile = 0;

    // Definitions.
    std::map<std::string, GS> classes;
    struct MarkDef {
        uint16_t g;
        Anchor a;
    };
    std::map<std::string, std::vector<MarkDef>> markClasses;
    std::vector<std::string> markClassOrder;
    std::map<std::string, VR> valueDefs;
    std::map<std::string, Anchor> anchorDefs;
    std::map<std::string, int> namedLookups;
    std::vector<LangSys> languageSystems;
    bool sawLangsys = false;

    // The feature being compiled.
    bool inFeature = false;
    uint32_t featTag = 0;
    bool featGpos = false, featUseExt = false;
    std::vector<LangSys> targets;
    uint32_t curScript = kDFLT;
    uint16_t featFlag = 0;
    int featMarkSet = -1;
    int anon = -1;        // the open anonymous lookup of the feature
    int named = -1;       // the open named lookup block
    uint16_t flag = 0;    // current lookup flag
    int markSet = -1;
    bool newSubtable = false;
    std::vector<std::pair<uint32_t, bool>> aaltFeatures;
    struct AaltRule {
        uint16_t g;
        GS alts;
    };
    std::vector<AaltRule> aaltRules;
    std::vector<LangSys> aaltTargets;
    bool haveAalt = false;
    // The single and alternate rules written in each feature block (its
    // anonymous lookups and the lookup blocks inside it): what 'aalt'
    // gathers of a feature it names.
    std::map<uint32_t, std::vector<AaltRule>> featureAlternates;
    std::set<uint32_t> featuresSeen;
    uint32_t nextNameId = kFirstFeatureNameId;
    // A name id for a block of names (from 256 up).
    uint16_t newNameId()
    {
        if (nextNameId > kLastNameId)
            fail("more than " + std::to_string(kLastNameId - kFirstFeatureNameId + 1) +
                 " blocks of feature names (name ids 256 .. 32767)");
        return (uint16_t)nextNameId++;
    }
    std::map<uint32_t, std::map<LangSys, std::vector<int>>> pendingTables; // unused

    // Inline lookups made for contextual rules: (lookup, type) -> lookup.
    std::map<std::pair<int, int>, int> inlineOf;

    Compiler(const std::vector<HotSource> &s, const HotCompileOptions &o) : src(s), opt(o) {}

    ~Compiler()
    {
        for (FileTree &f : files)
            PedStmtList_exit(&f.psl);
        ped_ctx_free(&fcx);
    }

    // ---------------------------------------------------------- messages

    int lineOf(int file, size_t pos) const
    {
        if (file < 0 || file >= (int)files.size())
            return 0;
        const std::vector<size_t> &ls = files[file].lineStarts;
        return (int)(std::upper_bound(ls.begin(), ls.end(), pos) - ls.begin());
    }
    // The position of a message: " [file line:column]" (the column in
    // bytes from 1).
    std::string where(size_t pos, int file = -1) const
    {
        if (file < 0)
            file = curFile;
        if (file < 0 || file >= (int)files.size())
            return "";
        const int line = lineOf(file, pos);
        const size_t start = line > 0 ? files[file].lineStarts[line - 1] : 0;
        return " [" + files[file].source->path + " " + std::to_string(line) + ":" +
               std::to_string(pos - start + 1) + "]";
    }
    void say(int level, const std::string &t)
    {
        if (opt.message)
            opt.message(level, t);
    }
    void error(const std::string &t, size_t pos)
    {
        failed = true;
        say(2, t + where(pos));
    }
    // A caught error: at its own position when it has one, else at pos.
    void error(const CompileError &e, size_t pos)
    {
        failed = true;
        say(2, e.text + (e.pos != std::string::npos ? where(e.pos, e.file) : where(pos)));
    }
    void warn(const std::string &t, size_t pos) { say(1, t + where(pos)); }
    [[noreturn]] void fail(const std::string &t) { throw CompileError{t}; }
    [[noreturn]] void failAt(const std::string &t, size_t pos) { throw CompileError{t, pos, curFile}; }
    // A count that a 16-bit field of the tables holds.
    void count16(size_t n, const char *what, size_t pos)
    {
        if (n > 0xFFFF)
            failAt(std::string(what) + " " + std::to_string(n) + " not in range 0 .. 65535", pos);
    }

    // ---------------------------------------------------------- operands

    struct Cursor {
        const std::vector<Tok> &t;
        size_t i = 0;
        const Tok &peek(size_t k = 0) const { return t[std::min(i + k, t.size() - 1)]; }
        const Tok &next() { return t[std::min(i++, t.size() - 1)]; }
        bool word(const char *w) const { return peek().k == T_WORD && peek().s == w; }
        bool punct(char c) const { return peek().k == T_PUNCT && peek().s[0] == c; }
        bool take(const char *w)
        {
            if (word(w)) {
                ++i;
                return true;
            }
            return false;
        }
        bool takeP(char c)
        {
            if (punct(c)) {
                ++i;
                return true;
            }
            return false;
        }
        bool atEnd() const { return peek().k == T_END || punct(';'); }
    };

    uint16_t gidOf(const Tok &t)
    {
        if (t.gid < 0 || t.gid >= (long)opt.glyphCount || t.gid > 0xFFFF)
            fail("glyph id " + std::to_string(t.gid) + " out of range");
        return (uint16_t)t.gid;
    }

    const GS &classNamed(const std::string &name)
    {
        auto it = classes.find(name);
        if (it != classes.end())
            return it->second;
        auto mc = markClasses.find(name);
        if (mc != markClasses.end()) {
            GS &g = classes["\x01" + name];
            g.clear();
            for (auto &d : mc->second)
                g.push_back(d.g);
            return g;
        }
        fail("glyph class not defined: " + name);
    }

    bool glyphStart(const Cursor &c) const
    {
        return c.peek().k == T_GID || c.peek().k == T_CLASS || c.punct('[') || glyphWord(c.peek());
    }

    // A glyph name the reductions left as it is (one the font lacks): an
    // undefined glyph.
    static bool glyphWord(const Tok &t)
    {
        static const char *const keywords[] = {"by", "from", "lookup", "mark", "base", "ligature", "cursive",
                                               "ligComponent", "NULL", "anchor", "contourpoint", "device"};
        if (t.k != T_WORD)
            return false;
        for (const char *k : keywords)
            if (t.s == k)
                return false;
        return true;
    }

    // The members of the glyph classes: of the definitions together and of
    // all expansions (kPedMaxClassMembers, kPedMaxClassVisits), each over
    // its limit an error naming it.
    size_t classGlyphs = 0, classVisits = 0;
    void classMembers(size_t n, size_t more, size_t pos)
    {
        if (n + more > kPedMaxClassMembers)
            failAt("a glyph class of more than " + std::to_string(kPedMaxClassMembers) +
                       " glyphs (class references and ranges expanded)",
                   pos);
        classVisits += more;
        if (classVisits > kPedMaxClassVisits)
            failAt("the glyph classes of the rules hold more than " + std::to_string(kPedMaxClassVisits) +
                       " glyphs in all (class references and ranges expanded)",
                   pos);
        worked(more);
    }
    // An expansion of a rule (n items of what, each of cost glyphs: pairs,
    // sequences, value records) charged to the same budget before it is
    // made, as the reductions charge it.
    void charge(uint64_t n, uint64_t cost, const std::string &what, const char *items, size_t pos)
    {
        std::string why;
        const size_t before = classVisits;
        if (!feaChargeExpansion(&classVisits, n, cost, what, items, &why))
            failAt(why, pos);
        worked(classVisits - before);
    }

    // The work done (glyphs of classes and expansions, statements): the
    // progress is polled every kPollWork of it, so a statement of a long
    // expansion polls it as often as many short ones do.
    static constexpr size_t kPollWork = 65536;
    size_t work = 0, polledWork = 0;
    void worked(size_t n)
    {
        work += n;
        if (work - polledWork < kPollWork)
            return;
        polledWork = work;
        if (opt.progress && opt.progress(0.9 * (double)doneStatements / (double)totalStatements)) {
            cancelled = true;
            throw CompileError{std::string()};
        }
    }

    // A glyph, a named class or a class literal.
    GS glyphClass(Cursor &c, bool *isClass = nullptr)
    {
        GS g;
        if (isClass)
            *isClass = c.peek().k != T_GID;
        if (c.peek().k == T_GID) {
            g.push_back(gidOf(c.next()));
        } else if (glyphWord(c.peek())) {
            c.next();
        } else if (c.peek().k == T_CLASS) {
            const size_t at = c.peek().pos;
            g = classNamed(c.next().s);
            classMembers(0, g.size(), at);
        } else if (c.takeP('[')) {
            while (!c.punct(']') && c.peek().k != T_END) {
                const Tok &t = c.next();
                if (t.k == T_GID)
                    g.push_back(gidOf(t));
                else if (t.k == T_WORD)
                    continue;
                else if (t.k == T_CLASS) {
                    const GS &x = classNamed(t.s);
                    classMembers(g.size(), x.size(), t.pos);
                    g.insert(g.end(), x.begin(), x.end());
                } else if (t.k == T_PUNCT && t.s == "-") {
                    // A range left by the reductions: both ends are glyph ids.
                    if (g.empty() || c.peek().k != T_GID)
                        failAt("bad glyph range", t.pos);
                    const uint16_t a = g.back(), b = gidOf(c.next());
                    if (b < a)
                        failAt("the glyph range \\" + std::to_string(a) + " - \\" + std::to_string(b) +
                                   " runs backwards (its first glyph must come before its last)",
                               t.pos);
                    classMembers(g.size(), (size_t)(b - a), t.pos);
                    for (uint32_t x = a + 1u; x <= b; ++x)
                        g.push_back((uint16_t)x);
                } else {
                    fail("unexpected \"" + t.s + "\" in a glyph class");
                }
            }
            c.takeP(']');
        } else {
            fail("glyph or glyph class expected");
        }
        return g;
    }

    // A number of a field that holds lo to hi: out of range an error at the
    // number naming the field and its range.
    long numIn(Cursor &c, long lo, long hi, const char *field)
    {
        const Tok &t = c.next();
        if (t.k != T_NUM)
            failAt("number expected", t.pos);
        if (!(t.num >= (double)lo && t.num < (double)hi + 1))
            failAt(std::string(field) + " " + t.s + " not in range " + std::to_string(lo) + " .. " +
                       std::to_string(hi),
                   t.pos);
        return (long)t.num;
    }
    int16_t num16(Cursor &c, const char *field = "value") { return (int16_t)numIn(c, -32768, 32767, field); }
    uint16_t numU16(Cursor &c, const char *field) { return (uint16_t)numIn(c, 0, 65535, field); }

    // Skips a device table <device ...>.
    void skipAngle(Cursor &c)
    {
        int depth = 0;
        do {
            if (c.punct('<'))
                ++depth;
            else if (c.punct('>'))
                --depth;
            c.next();
        } while (depth > 0 && c.peek().k != T_END);
    }

    bool vertical() const
    {
        return featTag == tagOf("vkrn") || featTag == tagOf("vpal") || featTag == tagOf("vhal") ||
               featTag == tagOf("valt");
    }

    // A value record: a number, <a b c d>, <NULL>, <name>.
    VR valueRecord(Cursor &c)
    {
        VR v;
        if (c.peek().k == T_NUM) {
            v.v[vertical() ? 3 : 2] = num16(c);
            return v;
        }
        if (!c.takeP('<'))
            fail("value record expected");
        if (c.take("NULL")) {
        } else if (c.peek().k == T_WORD) {
            std::string n = c.next().s;
            auto it = valueDefs.find(n);
            if (it == valueDefs.end())
                fail("value record not defined: " + n);
            v = it->second;
        } else {
            int16_t a = num16(c);
            if (c.peek().k == T_NUM) {
                v.v[0] = a;
                v.v[1] = num16(c);
                v.v[2] = num16(c);
                v.v[3] = num16(c);
                while (c.punct('<'))
                    skipAngle(c);
            } else {
                v.v[vertical() ? 3 : 2] = a;
            }
        }
        if (!c.takeP('>'))
            fail("\">\" expected after a value record");
        return v;
    }

    Anchor anchor(Cursor &c)
    {
        Anchor a;
        if (!c.takeP('<') || !c.take("anchor"))
            fail("anchor expected");
        if (c.take("NULL")) {
        } else if (c.peek().k == T_WORD) {
            std::string n = c.next().s;
            auto it = anchorDefs.find(n);
            if (it == anchorDefs.end())
                fail("anchor not defined: " + n);
            a = it->second;
        } else {
            a.null = false;
            a.x = num16(c);
            a.y = num16(c);
            if (c.take("contourpoint"))
                a.point = numU16(c, "contour point");
            while (c.punct('<'))
                skipAngle(c);
        }
        if (!c.takeP('>'))
            fail("\">\" expected after an anchor");
        return a;
    }

    // ---------------------------------------------------------- lookups

    int newLookup(bool gpos, int type, const std::string &name)
    {
        Lookup l;
        l.gpos = gpos;
        l.type = type;
        l.flag = flag;
        l.markSet = markSet;
        l.name = name;
        l.useExtension = featUseExt;
        l.feature = inFeature ? featTag : 0;
        l.subs.emplace_back();
        m.lookups.push_back(std::move(l));
        return (int)m.lookups.size() - 1;
    }

    void registerLookup(int l)
    {
        if (!inFeature)
            return;
        if (featTag == kaalt)
            return;
        featHadRule[m.lookups[l].gpos ? 1 : 0] = true;
        const int t = m.lookups[l].gpos ? 1 : 0;
        FeatureRegs &f = m.features[t][featTag];
        for (const LangSys &ls : targets) {
            std::vector<int> &v = f.lookups[ls];
            if (std::find(v.begin(), v.end(), l) == v.end()) {
                v.push_back(l);
                blockRegs[t][ls].push_back(l);
            }
        }
    }

    // Why a rule may not follow the lookup flag statement of a lookup block
    // after its first rules ("" it may).
    std::string flagChanged;

    // The lookup and subtable a rule of (gpos, type) goes to.
    Sub &ruleTarget(bool gpos, int type, size_t pos)
    {
        if (named >= 0) {
            if (!flagChanged.empty())
                fail(flagChanged);
            Lookup &l = m.lookups[named];
            if (l.type == 0) {
                l.gpos = gpos;
                l.type = type;
            } else if (l.gpos != gpos || l.type != type) {
                fail("Lookup type different from previous rules in this lookup block");
            }
            if (newSubtable && !l.subs.back().empty())
                l.subs.emplace_back();
            newSubtable = false;
            return l.subs.back();
        }
        if (!inFeature)
            fail("rule outside a feature or lookup block");
        if (anon >= 0) {
            Lookup &l = m.lookups[anon];
            if (l.gpos == gpos && l.type == type && l.flag == flag && l.markSet == markSet) {
                if (newSubtable && !l.subs.back().empty())
                    l.subs.emplace_back();
                newSubtable = false;
                return l.subs.back();
            }
        }
        (void)pos;
        anon = newLookup(gpos, type, std::string());
        registerLookup(anon);
        newSubtable = false;
        return m.lookups[anon].subs.back();
    }

    int lookupByName(const std::string &n)
    {
        auto it = namedLookups.find(n);
        if (it == namedLookups.end())
            fail("lookup not defined: " + n);
        return it->second;
    }

    // ---------------------------------------------------------- statements

    // The default script and language as makeotfexe reads their other
    // spellings: a script 'dflt' is DFLT, a language 'DFLT' is dflt, each
    // with its warning (where names the statement).
    uint32_t scriptTag(const std::string &s, const char *where, size_t pos)
    {
        if (tagOf(s) != kdflt)
            return tagOf(s);
        warn(std::string("'dflt' is not a valid ") + where + "; using 'DFLT'.", pos);
        return kDFLT;
    }
    uint32_t languageTag(const std::string &l, const char *where, size_t pos)
    {
        if (tagOf(l) != kDFLT)
            return tagOf(l);
        warn(std::string("'DFLT' is not a valid ") + where + "; using 'dflt'.", pos);
        return kdflt;
    }

    void langsysStatement(Cursor &c, size_t pos)
    {
        c.take("languagesystem");
        std::string s = c.next().s, l = c.next().s;
        // A repeat that the mapping makes (dflt dflt beside DFLT dflt) is
        // the one language system.
        LangSys ls{scriptTag(s, "script tag for a languagesystem statement", pos),
                   languageTag(l, "language tag for a languagesystem statement", pos)};
        if (std::find(languageSystems.begin(), languageSystems.end(), ls) == languageSystems.end())
            languageSystems.push_back(ls);
        else
            warn("Duplicate specification of language system", pos);
        if (ls.first == kDFLT && ls.second != kdflt && dfltLanguageAt.empty())
            dfltLanguageAt = where(pos);
        sawLangsys = true;
    }

    void classAssign(Cursor &c)
    {
        const size_t at = c.peek().pos;
        std::string name = c.next().s;
        c.takeP('=');
        GS g = glyphClass(c);
        definedMembers(g.size(), at);
        classes[name] = std::move(g);
    }
    void definedMembers(size_t n, size_t pos)
    {
        worked(n);
        classGlyphs += n;
        if (classGlyphs > kPedMaxClassMembers)
            failAt("the glyph class definitions hold more than " + std::to_string(kPedMaxClassMembers) +
                       " glyphs in all (class references and ranges expanded)",
                   pos);
    }

    void markClassStatement(Cursor &c)
    {
        const size_t at = c.peek().pos;
        c.take("markClass");
        GS g = glyphClass(c);
        definedMembers(g.size(), at);
        Anchor a = anchor(c);
        if (c.peek().k != T_CLASS)
            fail("mark class name expected");
        std::string name = c.next().s;
        if (!markClasses.count(name))
            markClassOrder.push_back(name);
        for (uint16_t x : g)
            markClasses[name].push_back(MarkDef{x, a});
        classes.erase("\x01" + name);
    }

    void lookupflag(Cursor &c)
    {
        c.take("lookupflag");
        uint16_t f = 0;
        int ms = -1;
        if (c.peek().k == T_NUM) {
            f = numU16(c, "lookup flag");
        } else {
            while (!c.atEnd()) {
                std::string w = c.next().s;
                if (w != "RightToLeft")
                    m.gdef.classDefWanted = true;
                if (w == "RightToLeft")
                    f |= 1;
                else if (w == "IgnoreBaseGlyphs")
                    f |= 2;
                else if (w == "IgnoreLigatures")
                    f |= 4;
                else if (w == "IgnoreMarks")
                    f |= 8;
                else if (w == "MarkAttachmentType") {
                    GS g = glyphClass(c);
                    f |= (uint16_t)(markAttachClass(g) << 8);
                } else if (w == "UseMarkFilteringSet") {
                    GS g = glyphClass(c);
                    ms = markFilterSet(g);
                } else {
                    fail("unknown lookup flag " + w);
                }
            }
        }
        if (named >= 0 && m.lookups[named].type != 0) {
            // After rules of the lookup block: a rule after it would be of
            // another lookup (makeotfexe refuses it there); none after it,
            // the flag changes nothing.
            if (m.lookups[named].flag != f)
                flagChanged = "Lookup flags different from previous rules in this block";
            else if (m.lookups[named].markSet != ms)
                flagChanged = "Lookup flag UseMarkSetIndex different from previous rules in this block";
            else
                flagChanged.clear();
            return;
        }
        flag = f;
        markSet = ms;
        if (named >= 0) {
            m.lookups[named].flag = f;
            m.lookups[named].markSet = ms;
        } else {
            featFlag = f;
            featMarkSet = ms;
        }
    }

    int markAttachClass(const GS &g)
    {
        GS s = g;
        std::sort(s.begin(), s.end());
        s.erase(std::unique(s.begin(), s.end()), s.end());
        auto &v = m.gdef.markAttach;
        for (size_t k = 0; k < v.size(); ++k)
            if (v[k] == s)
                return (int)k + 1;
        if (v.size() >= 255)
            fail("too many mark attachment classes");
        v.push_back(s);
        return (int)v.size();
    }

    int markFilterSet(const GS &g)
    {
        GS s = g;
        std::sort(s.begin(), s.end());
        s.erase(std::unique(s.begin(), s.end()), s.end());
        auto &v = m.gdef.markSets;
        for (size_t k = 0; k < v.size(); ++k)
            if (v[k] == s)
                return (int)k;
        v.push_back(s);
        return (int)v.size() - 1;
    }

    // The elements of a pattern up to "by", "from" or the end; for pos,
    // value records after elements.
    std::vector<Element> pattern(Cursor &c, bool pos)
    {
        std::vector<Element> els;
        while (!c.atEnd() && !c.word("by") && !c.word("from") && !c.punct(',')) {
            if (glyphStart(c)) {
                Element e;
                e.g = glyphClass(c, &e.isClass);
                if (c.takeP('\''))
                    e.marked = true;
                while (c.take("lookup")) {
                    e.lookups.push_back(c.next().s);
                }
                els.push_back(std::move(e));
            } else if (pos && (c.peek().k == T_NUM || c.punct('<')) && !els.empty()) {
                els.back().value = valueRecord(c);
                els.back().hasValue = true;
            } else {
                fail("unexpected \"" + c.peek().s + "\" in a rule");
            }
        }
        return els;
    }

    ChainRule chainOf(const std::vector<Element> &els, bool ignore)
    {
        ChainRule r;
        bool anyMarked = false;
        for (auto &e : els)
            anyMarked |= e.marked;
        size_t k = 0;
        if (ignore && !anyMarked) {
            // ignore sub a b c: the first glyph is the input.
            for (size_t i = 0; i < els.size(); ++i)
                (i == 0 ? r.in : r.look).push_back(els[i].g);
            if (r.in.empty())
                fail("a contextual rule without input glyphs");
            r.lookups.assign(r.in.size(), {});
            return r;
        }
        for (; k < els.size() && !els[k].marked; ++k)
            r.back.push_back(els[k].g);
        for (; k < els.size() && els[k].marked; ++k) {
            r.in.push_back(els[k].g);
            std::vector<int> ls;
            for (auto &n : els[k].lookups) {
                // A lookup is defined before it is called, so only the
                // lookup being defined can call itself (a loop that never
                // ends for the shaper).
                const int l = lookupByName(n);
                if (l == named)
                    fail("lookup " + n + " calls itself");
                ls.push_back(l);
            }
            r.lookups.push_back(ls);
        }
        for (; k < els.size(); ++k) {
            if (els[k].marked)
                fail("marked glyphs must be contiguous");
            r.look.push_back(els[k].g);
        }
        if (r.in.empty())
            fail("a contextual rule without input glyphs");
        count16(r.back.size(), "backtrack glyph count", curPos);
        count16(r.in.size(), "input glyph count", curPos);
        count16(r.look.size(), "lookahead glyph count", curPos);
        return r;
    }

    // An inline lookup of a contextual rule's lookup (chain) and type.
    int inlineLookup(int chain, bool gpos, int type)
    {
        auto key = std::make_pair(chain, type + (gpos ? 100 : 0));
        auto it = inlineOf.find(key);
        if (it != inlineOf.end())
            return it->second;
        const uint16_t f = m.lookups[chain].flag;
        const int ms = m.lookups[chain].markSet;
        int l = newLookup(gpos, type, std::string());
        m.lookups[l].flag = f;
        m.lookups[l].markSet = ms;
        m.lookups[l].useExtension = m.lookups[chain].useExtension;
        inlineOf[key] = l;
        return l;
    }

    int currentLookupOf(bool gpos, int type)
    {
        (void)ruleTarget(gpos, type, 0);
        return named >= 0 ? named : anon;
    }

    void substitute(Cursor &c, bool ignore, size_t pos)
    {
        bool reverse = false;
        if (c.take("rsub") || c.take("reversesub"))
            reverse = true;
        else
            c.next(); // sub / substitute
        if (ignore) {
            int l = -1;
            do {
                std::vector<Element> els = pattern(c, false);
                ChainRule r = chainOf(els, true);
                Sub &s = ruleTarget(false, reverse ? 8 : 6, pos);
                l = named >= 0 ? named : anon;
                if (reverse) {
                    RevRule rr;
                    rr.back = r.back;
                    rr.look = r.look;
                    rr.in = r.in.empty() ? GS() : r.in[0];
                    rr.repl = rr.in;
                    s.reverse.push_back(rr);
                } else {
                    s.chain.push_back(r);
                }
                m.lookups[l].subs.emplace_back();
            } while (c.takeP(','));
            return;
        }
        std::vector<Element> els = pattern(c, false);
        bool marked = false;
        for (auto &e : els)
            marked |= e.marked;
        bool from = false, by = false;
        std::vector<GS> repl;
        bool replClass = false;
        if (c.take("by"))
            by = true;
        else if (c.take("from"))
            from = true;
        if (by || from) {
            if (c.take("NULL")) {
                repl.clear();
            } else {
                while (!c.atEnd()) {
                    bool ic = false;
                    repl.push_back(glyphClass(c, &ic));
                    replClass |= ic;
                }
            }
        }
        if (els.empty())
            fail("a substitution without target glyphs");
        if (from && repl.size() != 1)
            fail("an alternate substitution takes one class of alternates");
        // What makeotfexe refuses (with its reasons), rather than a rule
        // that does something else than the text says.
        bool lookups = false, unmarkedLookups = false;
        for (auto &e : els) {
            lookups |= !e.lookups.empty();
            unmarkedLookups |= !e.lookups.empty() && !e.marked;
        }
        if (!reverse && !marked && lookups)
            fail("Invalid multiple substitution rule");
        if (!reverse && marked && unmarkedLookups)
            fail("The direct lookup reference in a contextual substitution clause must be marked as part of a "
                 "contextual input sequence.");
        if (!reverse && marked && lookups && (by || from))
            fail("contextual substitution clause cannot both have a replacement rule and a direct lookup reference.");
        if (!reverse && marked && !lookups && !by && !from)
            fail("contextual substitution clause must have a replacement rule or direct lookup reference.");
        if (from && !marked && els.size() != 1)
            fail("Target of alternate substitution rule must be a single unmarked glyph");
        if (reverse) {
            // Without marked glyphs the rule's one glyph or class is its
            // input (a reverse chaining rule without context).
            ChainRule r;
            if (!marked && els.size() == 1) {
                r.in.push_back(els[0].g);
                r.lookups.emplace_back();
            } else {
                r = chainOf(els, false);
            }
            if (r.in.size() != 1 || repl.size() != 1)
                fail("reverse chaining substitution takes one input and one replacement");
            RevRule rr;
            rr.back = r.back;
            rr.look = r.look;
            rr.in = r.in[0];
            rr.repl = repl[0];
            if (rr.repl.size() != 1 && rr.repl.size() != rr.in.size())
                fail("the replacement class does not fit the input");
            Sub &s = ruleTarget(false, 8, pos);
            s.reverse.push_back(rr);
            m.lookups[named >= 0 ? named : anon].subs.emplace_back();
            return;
        }
        if (marked) {
            ChainRule r = chainOf(els, false);
            Sub &s = ruleTarget(false, 6, pos);
            const int chain = named >= 0 ? named : anon;
            if (by || from) {
                // An inline substitution on the marked glyphs.
                int type;
                if (from)
                    type = 3;
                else if (r.in.size() == 1 && repl.size() == 1)
                    type = 1;
                else if (r.in.size() == 1 && repl.size() > 1)
                    type = 2;
                else if (r.in.size() > 1 && repl.size() == 1)
                    type = 4;
                else
                    fail("unsupported contextual substitution");
                const int il = inlineLookup(chain, false, type);
                Sub &is = m.lookups[il].subs.back();
                addSubstitution(is, type, r.in, repl, pos);
                if (type == 1)
                    alternatesOf(r.in[0], repl[0]);
                for (auto &v : r.lookups)
                    v.clear();
                r.lookups[0].push_back(il);
            }
            // s may have moved when the inline lookup grew the list.
            Sub &s2 = m.lookups[chain].subs.back();
            (void)s;
            s2.chain.push_back(r);
            m.lookups[chain].subs.emplace_back();
            return;
        }
        std::vector<GS> in;
        for (auto &e : els)
            in.push_back(e.g);
        int type;
        if (from)
            type = 3;
        else if (in.size() == 1 && repl.size() == 1 && !(els[0].isClass == false && replClass && repl[0].size() > 1))
            type = 1;
        else if (in.size() == 1 && (repl.size() > 1 || repl.empty()))
            type = 2;
        else if (in.size() > 1 && repl.size() == 1)
            type = 4;
        else
            fail("unsupported substitution");
        if (inFeature && featTag == kaalt && named < 0) {
            if (type == 1)
                for (size_t k = 0; k < in[0].size(); ++k)
                    aaltRules.push_back({in[0][k], GS{repl[0].size() == 1 ? repl[0][0] : repl[0][k]}});
            else if (type == 3)
                for (uint16_t g : in[0])
                    aaltRules.push_back({g, repl[0]});
            return;
        }
        Sub &s = ruleTarget(false, type, pos);
        addSubstitution(s, type, in, repl, pos);
        if (type == 1)
            alternatesOf(in[0], repl[0]);
        else if (type == 3 && inFeature)
            for (uint16_t g : in[0])
                featureAlternates[featTag].push_back({g, repl[0]});
    }

    // A single substitution of the feature block (a rule of its own, or the
    // replacement of a contextual rule): what 'aalt' gathers of a feature
    // it names, as makeotfexe gathers them.
    void alternatesOf(const GS &target, const GS &replacement)
    {
        if (!inFeature)
            return;
        std::vector<AaltRule> &fa = featureAlternates[featTag];
        for (size_t k = 0; k < target.size(); ++k)
            fa.push_back({target[k], GS{replacement.size() == 1 ? replacement[0] : replacement[k]}});
    }

    void addSubstitution(Sub &s, int type, const std::vector<GS> &in, const std::vector<GS> &repl, size_t pos)
    {
        switch (type) {
        case 1: {
            const GS &a = in[0], &b = repl[0];
            if (b.size() != 1 && b.size() != a.size())
                fail("the replacement class does not fit the target class");
            for (size_t k = 0; k < a.size(); ++k) {
                worked(16); // (as a warning a glyph costs, where the class repeats one)
                uint16_t r = b.size() == 1 ? b[0] : b[k];
                auto it = s.single.find(a[k]);
                if (it != s.single.end()) {
                    if (it->second != r)
                        conflicting("Single substitution", glyphName(a[k]), pos);
                    continue;
                }
                s.single.emplace(a[k], r);
            }
            break;
        }
        case 2: {
            GS seq;
            for (auto &r : repl) {
                if (r.size() != 1)
                    fail("a multiple substitution replaces with glyphs, not classes");
                seq.push_back(r[0]);
            }
            count16(seq.size(), "glyph count of a multiple substitution", pos);
            if (in[0].size() > 1)
                charge(in[0].size(), kPedSequenceCost,
                       "a multiple substitution of " + std::to_string(in[0].size()) + " glyphs", "sequences", pos);
            for (uint16_t g : in[0]) {
                worked(16); // (as a warning a glyph costs, where the class repeats one)
                auto it = s.multiple.emplace(g, seq);
                if (!it.second)
                    again(it.first->second == seq, "multiple substitution", glyphName(g), pos);
            }
            break;
        }
        case 3:
            if (in[0].size() != 1)
                fail("an alternate substitution takes one glyph");
            count16(repl[0].size(), "alternate count", pos);
            {
                auto it = s.alternate.emplace(in[0][0], repl[0]);
                if (!it.second)
                    again(it.first->second == repl[0], "alternate substitution", glyphName(in[0][0]), pos);
            }
            break;
        case 4: {
            if (repl[0].size() != 1)
                fail("a ligature substitution replaces with one glyph");
            count16(in.size(), "component count of a ligature", pos);
            // Every sequence of the component classes, charged before one is
            // made.
            std::vector<size_t> idx(in.size(), 0), sizes;
            std::string by;
            for (auto &g : in) {
                if (g.empty())
                    return;
                sizes.push_back(g.size());
                by += (by.empty() ? "" : " by ") + std::to_string(g.size());
            }
            const uint64_t total = feaExpansionCount(sizes);
            if (total > 1)
                charge(total, kPedSequenceCost, "a ligature substitution of " + by + " glyphs", "sequences", pos);
            for (uint64_t n = 0; n < total; ++n) {
                if ((n & 511) == 511)
                    worked(512 * kPedSequenceCost);
                GS seq;
                for (size_t k = 0; k < in.size(); ++k)
                    seq.push_back(in[k][idx[k]]);
                for (size_t k = in.size(); k-- > 0;) {
                    if (++idx[k] < in[k].size())
                        break;
                    idx[k] = 0;
                }
                if (s.ligatureKeys.insert(seq).second) {
                    s.ligature.push_back({seq, repl[0][0]});
                    continue;
                }
                const auto had = std::find_if(s.ligature.begin(), s.ligature.end(),
                                              [&](const std::pair<GS, uint16_t> &l) { return l.first == seq; });
                if (had != s.ligature.end() && had->second != repl[0][0])
                    conflicting("Ligature substitution", glyphsText(seq), pos);
                else
                    warn("Removing duplicate ligature substitution", pos);
            }
            break;
        }
        }
    }

    // The glyphs of g each once, in the order of their first place.
    static GS firstOccurrences(const GS &g)
    {
        std::vector<char> seen(65536, 0);
        GS out;
        for (uint16_t x : g)
            if (!seen[x]) {
                seen[x] = 1;
                out.push_back(x);
            }
        return out;
    }

    std::string glyphName(uint16_t g) const { return opt.glyphName ? opt.glyphName(g) : "\\" + std::to_string(g); }
    std::string glyphsText(const GS &g) const
    {
        std::string t;
        for (uint16_t x : g)
            t += (t.empty() ? "" : " ") + glyphName(x);
        return t;
    }

    // A rule for glyphs that an earlier rule of the subtable gave: with
    // the same result it is left out as a duplicate; with another the
    // first stays, and the warning says the rules conflict.
    void again(bool same, const std::string &what, const std::string &glyphs, size_t pos)
    {
        if (same)
            warn("Removing duplicate " + what + " of glyph " + glyphs, pos);
        else
            conflicting(std::string(1, (char)toupper((unsigned char)what[0])) + what.substr(1), glyphs, pos);
    }
    void conflicting(const std::string &what, const std::string &glyphs, size_t pos)
    {
        warn(what + " has conflicting statements; choosing the first: " + glyphs, pos);
    }
    // The same for pairs, in makeotfexe's words.
    void pairAgain(bool same, const std::string &glyphs, size_t pos)
    {
        if (same)
            warn("Removing duplicate pair positioning: " + glyphs, pos);
        else
            warn("Pair positioning has conflicting statements; choosing the first value: " + glyphs, pos);
    }

    void position(Cursor &c, bool ignore, size_t pos, bool enumerate)
    {
        c.next(); // pos / position
        if (ignore) {
            do {
                std::vector<Element> els = pattern(c, true);
                ChainRule r = chainOf(els, true);
                Sub &s = ruleTarget(true, 8, pos);
                s.chain.push_back(r);
                m.lookups[named >= 0 ? named : anon].subs.emplace_back();
            } while (c.takeP(','));
            return;
        }
        if (c.word("cursive")) {
            c.next();
            cursiveRule(c, pos);
            return;
        }
        if (c.word("base") || c.word("mark") || c.word("ligature")) {
            const std::string kind = c.next().s;
            markRule(c, kind, pos);
            return;
        }
        std::vector<Element> els = pattern(c, true);
        bool marked = false;
        for (auto &e : els)
            marked |= e.marked;
        // What makeotfexe refuses (with its reasons), rather than a rule
        // that does something else than the text says.
        for (auto &e : els)
            if (!e.lookups.empty() && !e.marked)
                fail("the glyph which precedes the 'lookup' keyword must be marked as part of the contextual input "
                     "sequence");
        if (marked) {
            size_t first = 0, count = 0;
            for (size_t k = 0; k < els.size(); ++k)
                if (els[k].marked && !count++)
                    first = k;
            bool action = false;
            for (size_t k = 0; k < els.size(); ++k) {
                Element &e = els[k];
                action |= e.marked && (e.hasValue || !e.lookups.empty());
                if (!e.hasValue || e.marked)
                    continue;
                if (k < first)
                    fail("Positioning cannot be applied in the backtrack glyph sequence, before the marked glyph "
                         "sequence.");
                // A value after the last glyph of a rule of one marked glyph
                // is that glyph's.
                if (count != 1 || k + 1 != els.size() || els[first].hasValue)
                    fail("Positioning values are allowed only in the marked glyph sequence, or after the final glyph "
                         "node when only one glyph node is marked.");
                els[first].value = e.value;
                els[first].hasValue = true;
                e.hasValue = false;
                action = true;
            }
            if (!action)
                fail("Contextual positioning rule must specify a positioning value or a mark attachment rule or a "
                     "direct lookup reference.");
            ChainRule r = chainOf(els, false);
            ruleTarget(true, 8, pos);
            const int chain = named >= 0 ? named : anon;
            // Inline value records of marked glyphs: single positioning.
            size_t k = 0, in = 0;
            for (; k < els.size() && !els[k].marked; ++k) {
            }
            for (; k < els.size() && els[k].marked; ++k, ++in) {
                if (!els[k].hasValue)
                    continue;
                const int il = inlineLookup(chain, true, 1);
                Sub &is = m.lookups[il].subs.back();
                for (uint16_t g : els[k].g) {
                    auto it = is.pos1.find(g);
                    if (it != is.pos1.end() && !(it->second == els[k].value)) {
                        // A second value for the glyph: a lookup of its own.
                        inlineOf.erase(std::make_pair(chain, 101));
                        const int il2 = inlineLookup(chain, true, 1);
                        for (uint16_t h : els[k].g)
                            m.lookups[il2].subs.back().pos1[h] = els[k].value;
                        r.lookups[in].push_back(il2);
                        goto done;
                    }
                }
                for (uint16_t g : els[k].g)
                    is.pos1[g] = els[k].value;
                r.lookups[in].push_back(il);
            done:;
            }
            m.lookups[chain].subs.back().chain.push_back(r);
            m.lookups[chain].subs.emplace_back();
            return;
        }
        if (els.size() == 1) {
            if (!els[0].hasValue)
                fail("value record expected");
            Sub &s = ruleTarget(true, 1, pos);
            for (uint16_t g : els[0].g) {
                worked(16); // (as a warning a glyph costs, where the class repeats one)
                auto it = s.pos1.emplace(g, els[0].value);
                if (!it.second)
                    again(it.first->second == els[0].value, "single positioning", glyphName(g), pos);
            }
            return;
        }
        if (els.size() == 2) {
            VR v1, v2;
            if (els[0].hasValue) {
                v1 = els[0].value;
                v2 = els[1].value;
            } else {
                v1 = els[1].value;
            }
            Sub *s = &ruleTarget(true, 2, pos);
            auto glyphPair = [&](uint16_t a, uint16_t b) {
                auto it = s->pairs.emplace(std::make_pair(a, b), std::make_pair(v1, v2));
                if (!it.second && !(it.first->second.first == v1 && it.first->second.second == v2))
                    pairAgain(false, glyphName(a) + " " + glyphName(b), pos);
            };
            if (!els[0].isClass && !els[1].isClass) {
                glyphPair(els[0].g[0], els[1].g[0]);
                return;
            }
            if (enumerate) {
                // Every pair of the classes as written is charged before one
                // is made; a glyph a class repeats gives its pairs again,
                // which the first ones keep, so each glyph is taken once.
                charge(feaExpansionCount({els[0].g.size(), els[1].g.size()}), kPedPairCost,
                       "enum pos of " + std::to_string(els[0].g.size()) + " by " + std::to_string(els[1].g.size()) +
                           " glyphs",
                       "glyph pairs", pos);
                const GS firsts = firstOccurrences(els[0].g), seconds = firstOccurrences(els[1].g);
                for (uint16_t a : firsts) {
                    for (uint16_t b : seconds)
                        glyphPair(a, b);
                    worked(seconds.size() * kPedPairCost);
                }
                return;
            }
            // A class pair; a first class that overlaps one of the
            // subtable's other first classes, or a second class that
            // overlaps another, starts a new subtable.
            GS a = els[0].g, b = els[1].g;
            std::sort(a.begin(), a.end());
            a.erase(std::unique(a.begin(), a.end()), a.end());
            std::sort(b.begin(), b.end());
            b.erase(std::unique(b.begin(), b.end()), b.end());
            // (The subtable's classes are kept sorted and unique.) A pair
            // joins a subtable only when each of its classes equals or
            // misses each class of its side there, so a subtable's classes
            // of one side never overlap but where equal: a class clashes
            // when one of its glyphs is in another class of its side, and
            // a pair met before clashes with nothing.
            auto clashes = [](const GS &c, const std::map<GS, uint32_t> &ids,
                              const std::map<uint16_t, uint32_t> &classOf) {
                const auto id = ids.find(c);
                for (uint16_t g : c) {
                    const auto at = classOf.find(g);
                    if (at != classOf.end() && (id == ids.end() || at->second != id->second))
                        return true;
                }
                return false;
            };
            // A pair that needs a second value record where the subtable's
            // class pairs have none starts one too, as makeotfexe splits
            // them: a subtable with a second value format moves past the
            // second glyph of every pair it matches (F B <..> <..> beside
            // B a -20 would lose B a in "FBa"). A pair without one joins a
            // subtable that has one.
            const bool widens = !s->classPairs.empty() && (v2.format() & ~s->classFormat2) != 0;
            const bool clash = widens || clashes(a, s->firstClassIds, s->firstClassOf) ||
                               clashes(b, s->secondClassIds, s->secondClassOf);
            if (!clash) {
                const auto ia = s->firstClassIds.find(a), ib = s->secondClassIds.find(b);
                if (ia != s->firstClassIds.end() && ib != s->secondClassIds.end() &&
                    s->classPairIds.count(std::make_pair(ia->second, ib->second))) {
                    const auto had = std::find_if(s->classPairs.begin(), s->classPairs.end(),
                                                  [&](const ClassPair &p) { return p.c1 == a && p.c2 == b; });
                    pairAgain(had != s->classPairs.end() && had->v1 == v1 && had->v2 == v2,
                              "[" + glyphsText(a) + "] [" + glyphsText(b) + "]", pos);
                    return;
                }
            }
            if (clash) {
                Lookup &l = m.lookups[named >= 0 ? named : anon];
                l.subs.emplace_back();
                s = &l.subs.back();
            }
            auto classId = [](const GS &c, std::map<GS, uint32_t> &ids, std::map<uint16_t, uint32_t> &classOf) {
                const auto made = ids.emplace(c, uint32_t(ids.size()));
                if (made.second)
                    for (uint16_t g : c)
                        classOf[g] = made.first->second;
                return made.first->second;
            };
            // A new class of a side adds a row or a column of value records
            // to the subtable's matrix (the classes of the other side, and
            // class 0): charged before it is made.
            const bool newFirst = !s->firstClassIds.count(a), newSecond = !s->secondClassIds.count(b);
            const size_t rows = s->firstClassIds.size() + 1, columns = s->secondClassIds.size() + 1;
            const uint64_t cells = (newFirst ? columns + newSecond : 0) + (newSecond ? rows + newFirst : 0);
            if (cells)
                charge(cells, 1, "the class pairs of the subtable (" + std::to_string(rows - 1 + newFirst) + " by " +
                                     std::to_string(columns - 1 + newSecond) + " classes)",
                       "value records", pos);
            const uint32_t ia = classId(a, s->firstClassIds, s->firstClassOf),
                           ib = classId(b, s->secondClassIds, s->secondClassOf);
            s->classPairIds.emplace(ia, ib);
            s->classPairs.push_back(ClassPair{a, b, v1, v2});
            s->classFormat2 |= v2.format();
            return;
        }
        fail("unsupported positioning rule");
    }

    // The glyphs of an attachment rule up to its anchors (or after them):
    // the glyph or class it attaches and, in context, the glyphs around it.
    std::vector<Element> attachmentGlyphs(Cursor &c)
    {
        std::vector<Element> els;
        while (glyphStart(c)) {
            Element e;
            e.g = glyphClass(c, &e.isClass);
            e.marked = c.takeP('\'');
            els.push_back(std::move(e));
        }
        return els;
    }

    // The lookup an attachment rule of type goes to, with its glyphs before
    // (before) and after (after) its anchors: the current lookup for a rule
    // without context; in context (one glyph or class marked, right before
    // the anchors, or for a mark rule before lookahead glyphs that precede
    // them), an inline lookup of the current contextual lookup, whose rule
    // is added here. what names the rule in the refusal of context
    // without a marked glyph.
    int attachmentLookup(int type, const std::vector<Element> &before, const std::vector<Element> &after,
                         const char *what, size_t pos)
    {
        size_t marks = 0;
        for (auto &e : before)
            marks += e.marked;
        for (auto &e : after)
            if (e.marked)
                fail("marked glyphs must be contiguous");
        if (before.empty())
            fail("glyph or glyph class expected");
        if (marks == 0) {
            if (before.size() != 1 || !after.empty())
                fail(std::string("This statement has contextual glyphs around the ") + what +
                     " statement, but no glyphs are marked as part of the input sequence.");
            ruleTarget(true, type, pos);
            return named >= 0 ? named : anon;
        }
        // One marked glyph or class; a mark rule may have lookahead glyphs
        // between it and its anchors, as makeotfexe takes them.
        size_t at = before.size() - 1;
        while (at > 0 && !before[at].marked)
            --at;
        if (marks != 1 || (type == 3 && at + 1 != before.size()))
            fail(std::string("the ") + what + " statement takes one marked glyph or class, right before its anchors");
        ChainRule r;
        for (size_t k = 0; k < at; ++k)
            r.back.push_back(before[k].g);
        r.in.push_back(before[at].g);
        for (size_t k = at + 1; k < before.size(); ++k)
            r.look.push_back(before[k].g);
        for (auto &e : after)
            r.look.push_back(e.g);
        ruleTarget(true, 8, pos);
        const int chain = named >= 0 ? named : anon;
        const int il = inlineLookup(chain, true, type);
        r.lookups.push_back({il});
        m.lookups[chain].subs.back().chain.push_back(r);
        m.lookups[chain].subs.emplace_back();
        return il;
    }

    void cursiveRule(Cursor &c, size_t pos)
    {
        const std::vector<Element> before = attachmentGlyphs(c);
        Anchor en = anchor(c), ex = anchor(c);
        const std::vector<Element> after = attachmentGlyphs(c);
        if (!c.atEnd())
            fail("unexpected \"" + c.peek().s + "\" in a cursive statement");
        const int l = attachmentLookup(3, before, after, "cursive", pos);
        Sub &s = m.lookups[l].subs.back();
        for (uint16_t x : before.back().g)
            if (!s.cursive.emplace(x, std::make_pair(en, ex)).second)
                warn("Removing duplicate cursive attachment of glyph " + glyphName(x), pos);
    }

    void markRule(Cursor &c, const std::string &kind, size_t pos)
    {
        const int type = kind == "base" ? 4 : kind == "ligature" ? 5 : 6;
        const std::vector<Element> before = attachmentGlyphs(c);
        // <anchor> mark @C ... (ligature: ligComponent between components)
        std::vector<std::vector<std::pair<Anchor, std::string>>> comps(1);
        while (!c.atEnd() && !(glyphStart(c) && !comps.back().empty())) {
            if (c.take("ligComponent")) {
                comps.emplace_back();
                continue;
            }
            Anchor a = anchor(c);
            std::string mc;
            if (c.take("mark")) {
                if (c.peek().k != T_CLASS)
                    fail("mark class expected");
                mc = c.next().s;
                if (!markClasses.count(mc))
                    fail("mark class not defined: " + mc);
            } else if (!a.null) {
                // (A component of a ligature without anchors has <anchor
                // NULL> alone.)
                fail(type == 5 ? "In mark to ligature, non-null anchor must be followed by a mark class."
                               : "\"mark\" expected after an anchor");
            }
            comps.back().push_back({a, mc});
        }
        const std::vector<Element> after = attachmentGlyphs(c);
        if (!c.atEnd())
            fail("unexpected \"" + c.peek().s + "\" in a mark attachment statement");
        const int l = attachmentLookup(type, before, after, "mark attachment", pos);
        // The glyph or class attached: the marked one in context.
        const GS *attached = &before.back().g;
        for (const Element &e : before)
            if (e.marked)
                attached = &e.g;
        const GS &g = *attached;
        // The inferred GDEF takes the first glyph of the rule's pattern as
        // its base, as makeotfexe does (in context: the first glyph of the
        // backtrack).
        const GS &first = before.front().g;
        Sub *s = &m.lookups[l].subs.back();
        // The mark classes of the rule join the subtable; a mark glyph that
        // the subtable holds in another class starts a new subtable.
        auto classIndex = [&](Sub &sub, const std::string &mc, bool dryRun, bool *clash) -> int {
            auto it = std::find(sub.markClassNames.begin(), sub.markClassNames.end(), mc);
            if (it != sub.markClassNames.end())
                return (int)(it - sub.markClassNames.begin());
            for (auto &d : markClasses[mc]) {
                auto mk = sub.marks.find(d.g);
                if (mk != sub.marks.end())
                    *clash = true;
            }
            if (dryRun)
                return -1;
            sub.markClassNames.push_back(mc);
            sub.markClassCount = (uint16_t)sub.markClassNames.size();
            const uint16_t ci = (uint16_t)(sub.markClassNames.size() - 1);
            for (auto &d : markClasses[mc])
                sub.marks.emplace(d.g, std::make_pair(ci, d.a));
            return ci;
        };
        bool clash = false;
        for (auto &comp : comps)
            for (auto &a : comp)
                if (!a.second.empty())
                    classIndex(*s, a.second, true, &clash);
        if (clash) {
            Lookup &lk = m.lookups[l];
            lk.subs.emplace_back();
            s = &lk.subs.back();
        }
        if (type == 5) {
            std::vector<std::vector<Anchor>> anchors(comps.size());
            for (size_t k = 0; k < comps.size(); ++k)
                for (auto &a : comps[k]) {
                    if (a.second.empty())
                        continue;
                    bool cl = false;
                    int ci = classIndex(*s, a.second, false, &cl);
                    if (anchors[k].size() <= (size_t)ci)
                        anchors[k].resize(ci + 1);
                    anchors[k][ci] = a.first;
                }
            for (uint16_t x : g)
                if (!s->ligs.emplace(x, anchors).second)
                    warn("Removing duplicate mark to ligature attachment of glyph " + glyphName(x), pos);
            ligGlyphs.insert(first.begin(), first.end());
            return;
        }
        for (uint16_t x : g) {
            std::vector<Anchor> &v = s->bases[x];
            for (auto &a : comps[0]) {
                if (a.second.empty())
                    continue;
                bool cl = false;
                int ci = classIndex(*s, a.second, false, &cl);
                if (v.size() <= (size_t)ci)
                    v.resize(ci + 1);
                if (!v[ci].null)
                    continue;
                v[ci] = a.first;
            }
        }
        // The bases of mark-to-mark rules are marks.
        (type == 4 ? baseGlyphs : baseMarks).insert(first.begin(), first.end());
        for (auto &a : comps[0])
            if (!a.second.empty())
                for (auto &d : markClasses[a.second])
                    usedMarks.insert(d.g);
    }
    std::set<uint16_t> baseMarks;
    std::set<uint16_t> baseGlyphs, ligGlyphs, usedMarks;

    // ---------------------------------------------------------- blocks

    void featureParameters(Cursor &c, size_t)
    {
        c.next();
        FeatParams &p = m.features[1][featTag].params;
        p.kind = 1;
        registerParams(1);
        // Sizes in decipoints; a number with a decimal point is in points.
        int n = 0;
        std::fill(std::begin(p.size), std::end(p.size), uint16_t(0));
        for (; c.peek().k == T_NUM; ++n) {
            const Tok &t = c.next();
            const bool points = t.s.find('.') != std::string::npos;
            const double v = points ? t.num * 10 + 0.5 : t.num;
            if (!(v >= 0 && v < 65536))
                failAt("size parameter " + t.s + " not in range 0 .. 65535 (in decipoints: 6553.5 points)", t.pos);
            if (n < 4)
                p.size[n] = (uint16_t)(long)v;
        }
        // The design size and subfamily, and the range only with a
        // subfamily: makeotfexe's counts (the feature holds four values).
        if (p.size[1] != 0 && n != 4)
            fail("'size' feature must have 4 parameters if sub family ID code is non-zero! In feature 'size'.");
        if (p.size[1] == 0 && n != 2 && n != 4)
            fail("'size' feature must have 4 or 2 parameters if sub family code is zero! In feature 'size'.");
    }

    // A feature of parameters is registered where its parameters are given,
    // also without lookups.
    void registerParams(int table)
    {
        FeatureRegs &f = m.features[table][featTag];
        for (const LangSys &ls : targets)
            f.lookups[ls];
    }

    // [platform [encoding language]] "string" for name id: platform 1
    // (Macintosh: encodings 0 to 32, languages 0 to 150) or 3 (Windows:
    // encodings 0 to 6 and 10, languages below 0x8000); the string at most
    // 65,535 bytes in the record's encoding.
    void nameEntry(Cursor &c, uint16_t id)
    {
        std::vector<long> nums;
        if (c.peek().k == T_NUM) {
            const Tok &p = c.peek();
            const Tok &t = c.next();
            const long platform = t.k == T_NUM && (t.num == 1 || t.num == 3) ? (long)t.num : 0;
            if (!platform)
                failAt("platform id " + p.s + " not 1 (Macintosh) or 3 (Windows)", p.pos);
            nums.push_back(platform);
            if (c.peek().k == T_NUM) {
                const Tok &e = c.peek();
                const long encoding = platform == 1 ? numIn(c, 0, 32, "Macintosh encoding id")
                                                    : numIn(c, 0, 10, "Windows encoding id");
                if (platform == 3 && encoding > 6 && encoding != 10)
                    failAt("Windows encoding id " + e.s + " not one of 0 .. 6 and 10", e.pos);
                nums.push_back(encoding);
                nums.push_back(platform == 1 ? numIn(c, 0, 150, "Macintosh language id")
                                             : numIn(c, 0, 0x7FFF, "Windows language id"));
            }
        }
        if (c.peek().k != T_STR)
            fail("string expected");
        const size_t at = c.peek().pos;
        std::string s = c.next().s;
        NameRec r;
        r.id = id;
        r.platform = nums.empty() ? 3 : (uint16_t)nums[0];
        if (nums.size() >= 3) {
            r.encoding = (uint16_t)nums[1];
            r.language = (uint16_t)nums[2];
        } else if (r.platform == 1) {
            r.encoding = 0;
            r.language = 0;
        } else {
            r.encoding = 1;
            r.language = 0x409;
        }
        std::string why;
        if (!feaNameBytes(s, r.platform, &r.bytes, &why))
            failAt(why, at);
        if (r.bytes.size() > 0xFFFF)
            failAt("name string of " + std::to_string(r.bytes.size()) +
                       " bytes in its encoding, over the 65,535 bytes a name record holds",
                   at);
        m.names.push_back(r);
    }

    void featureNames(Cursor &c)
    {
        c.next();
        c.takeP('{');
        const uint16_t id = newNameId();
        FeatParams &p = m.features[0][featTag].params;
        p.kind = 2;
        registerParams(0);
        p.nameId = id;
        nameEntries(c, id);
    }

    // Name entries of id up to the block's "}" (or the end of an included
    // file), includes read where they stand.
    void nameEntries(Cursor &c, uint16_t id)
    {
        while (!c.punct('}') && c.peek().k != T_END) {
            if (c.take("name")) {
                nameEntry(c, id);
                c.takeP(';');
            } else if (c.word("include")) {
                const int k = includedFile(c);
                const std::string &text = files[(size_t)k].source->text;
                const std::vector<Tok> toks = tokenize(text.data(), text.size(), 0);
                Cursor inner{toks};
                inFile(k, [&] { nameEntries(inner, id); });
            } else {
                c.next();
            }
        }
    }

    // The file of the include at the cursor (which moves past it).
    int includedFile(Cursor &c)
    {
        c.next();
        size_t a = std::string::npos, b = std::string::npos;
        if (c.punct('('))
            a = c.next().pos + 1;
        while (c.peek().k != T_END && !c.punct(')'))
            c.next();
        if (c.punct(')'))
            b = c.next().pos;
        if (a == std::string::npos || b == std::string::npos || b < a)
            fail("include without a file name");
        return fileNamed(files[curFile].source->text.substr(a, b - a));
    }

    // The source of an included file's name, checked against the includes
    // under way.
    int fileNamed(std::string name)
    {
        while (!name.empty() && isspace((unsigned char)name.back()))
            name.pop_back();
        while (!name.empty() && isspace((unsigned char)name.front()))
            name.erase(0, 1);
        for (size_t k = 0; k < files.size(); ++k)
            if (files[k].source->name == name) {
                if (std::find(fileStack.begin(), fileStack.end(), (int)k) != fileStack.end() || fileStack.size() > 16)
                    fail("include cycle or too deep: " + name);
                return (int)k;
            }
        fail("included file not found: " + name);
    }

    void cvParameters(Cursor &c)
    {
        c.next();
        c.takeP('{');
        FeatParams &p = m.features[0][featTag].params;
        p.kind = 3;
        registerParams(0);
        while (!c.punct('}') && c.peek().k != T_END) {
            if (c.peek().k == T_WORD && c.peek().s != "Character") {
                const std::string w = c.next().s;
                int slot = w == "FeatUILabelNameID" ? 0 : w == "FeatUITooltipTextNameID" ? 1
                                                     : w == "SampleTextNameID"         ? 2
                                                     : w == "ParamUILabelNameID"       ? 3
                                                                                       : -1;
                if (slot < 0 || !c.takeP('{'))
                    fail("unknown cvParameters entry " + w);
                if (slot < 3 && p.cv[slot])
                    fail(w + " given twice in cvParameters");
                const uint16_t id = newNameId();
                if (slot == 3) {
                    if (p.cvParamCount == 0)
                        p.cv[3] = id;
                    ++p.cvParamCount;
                } else {
                    p.cv[slot] = id;
                }
                nameEntries(c, id);
                c.takeP('}');
                c.takeP(';');
            } else if (c.take("Character")) {
                if (c.peek().k == T_NUM) {
                    const size_t at = c.peek().pos;
                    p.cvChars.push_back((uint32_t)numIn(c, 0, 0x10FFFF, "Character"));
                    count16(p.cvChars.size(), "Character count", at);
                }
                c.takeP(';');
            } else {
                c.next();
            }
        }
    }

    // The one glyph or class of an Attach or caret statement (kind names
    // it in makeotfexe's refusal of a second), followed by its numbers.
    GS gdefGlyphs(Cursor &c, const char *kind)
    {
        GS g = glyphClass(c);
        if (glyphStart(c))
            fail(std::string("Only one glyph|glyphClass may be present per ") + kind + " statement");
        if (c.peek().k != T_NUM)
            fail("number expected");
        return g;
    }

    // Whether glyph x takes the carets of a statement of format 1 (by
    // position) or 2 (by index): a glyph keeps the carets of its first
    // statement, as makeotfexe keeps them.
    bool firstCarets(uint16_t x, int format, size_t pos)
    {
        if (!m.gdef.caretPos.count(x) && !m.gdef.caretIdx.count(x))
            return true;
        warn("GDEF Ligature Caret List Table. Glyph '" + glyphName(x) +
                 "': a glyph can have at most one ligature glyph entry. Skipping entry for format '" +
                 std::to_string(format) + "'.",
             pos);
        return false;
    }

    void gdefTableStatement(Cursor &c, size_t pos)
    {
        if (c.take("GlyphClassDef")) {
            m.gdef.classesGiven = m.gdef.classDefWanted = true;
            for (int k = 0; k < 4; ++k) {
                if (glyphStart(c))
                    m.gdef.classes[k] = glyphClass(c);
                if (!c.takeP(','))
                    break;
            }
        } else if (c.take("Attach")) {
            GS g = gdefGlyphs(c, "AttachTable");
            while (c.peek().k == T_NUM) {
                uint16_t v = numU16(c, "contour point");
                for (uint16_t x : g)
                    m.gdef.attach[x].push_back(v);
            }
        } else if (c.take("LigatureCaretByPos")) {
            GS g = gdefGlyphs(c, "LigatureCaret");
            std::vector<int16_t> v;
            while (c.peek().k == T_NUM)
                v.push_back(num16(c, "caret position"));
            for (uint16_t x : g)
                if (firstCarets(x, 1, pos))
                    m.gdef.caretPos[x] = v;
        } else if (c.take("LigatureCaretByIndex")) {
            GS g = gdefGlyphs(c, "LigatureCaret");
            std::vector<uint16_t> v;
            while (c.peek().k == T_NUM)
                v.push_back(numU16(c, "caret index"));
            for (uint16_t x : g)
                if (firstCarets(x, 2, pos))
                    m.gdef.caretIdx[x] = v;
        } else if (!c.atEnd()) {
            warn("GDEF statement \"" + c.peek().s + "\" not imported", pos);
        }
    }

    void baseTableStatement(Cursor &c)
    {
        const std::string w = c.next().s;
        int axis = w.compare(0, 8, "HorizAxi") == 0 ? 0 : 1;
        m.haveBase = true;
        if (w.find("BaseTagList") != std::string::npos) {
            while (c.peek().k == T_WORD)
                m.base[axis].tags.push_back(tagOf(c.next().s));
        } else if (w.find("BaseScriptList") != std::string::npos) {
            while (!c.atEnd()) {
                uint32_t script = tagOf(c.next().s);
                uint32_t def = tagOf(c.next().s);
                std::vector<int16_t> coords;
                while (c.peek().k == T_NUM)
                    coords.push_back(num16(c, "baseline coordinate"));
                if (coords.size() != m.base[axis].tags.size())
                    fail("number of coordinates not equal to number of baseline tags");
                m.base[axis].scripts.push_back({script, {def, coords}});
                if (!c.takeP(','))
                    break;
            }
        }
    }

    void nameTableStatement(Cursor &c)
    {
        if (!c.take("nameid"))
            return;
        const uint16_t id = (uint16_t)numIn(c, 0, (long)kLastNameId, "name id");
        nameEntry(c, id);
    }

    // ---------------------------------------------------------- walking

    enum BlockKind { B_TOP, B_FEATURE, B_LOOKUP, B_TABLE_GDEF, B_TABLE_BASE, B_TABLE_NAME, B_TABLE_OTHER, B_SKIP };

    struct Node {
        uint32_t stmt;
        std::vector<size_t> kids;
    };

    void startFeature(uint32_t tag, bool useExt, size_t pos)
    {
        (void)pos;
        inFeature = true;
        featTag = tag;
        featUseExt = useExt;
        targets = languageSystems;
        if (targets.empty())
            targets.push_back(LangSys{kDFLT, kdflt});
        blockTargets = targets;
        curScript = kDFLT;
        scriptGiven = false;
        curLang = kdflt;
        languageGiven = false;
        curInclude = true;
        scriptsSeen.clear();
        languagesSeen.clear();
        flag = 0;
        markSet = -1;
        featFlag = 0;
        featMarkSet = -1;
        anon = -1;
        if (tag == kaalt) {
            haveAalt = true;
            aaltTargets = targets;
        }
        if (tag == ksize) {
            FeatureRegs &f = m.features[1][ksize];
            for (auto &t : targets)
                f.lookups[t];
        }
        featuresSeen.insert(tag);
    }

    // The languages of the feature block with exclude_dflt, and the tables
    // its rules went to.
    std::vector<LangSys> excluded;
    bool featHadRule[2] = {false, false};
    std::map<LangSys, std::vector<int>> blockRegs[2]; // what this block registered

    void endFeature()
    {
        const bool none = !featHadRule[0] && !featHadRule[1];
        for (int t = 0; t < 2; ++t)
            if (featHadRule[t] || none)
                for (const LangSys &ls : excluded) {
                    m.features[t][featTag].lookups[ls];
                    m.features[t][featTag].keepEmpty.insert(ls);
                }
        excluded.clear();
        featHadRule[0] = featHadRule[1] = false;
        blockRegs[0].clear();
        blockRegs[1].clear();
        inFeature = false;
        anon = -1;
        flag = 0;
        markSet = -1;
        featUseExt = false;
    }

    // The script and language statements of the feature block, as
    // makeotfexe takes them: the same script or language again where it
    // stands goes on with it; one the block left before cannot be taken up
    // again (its lookups would start over and drop what came before), the
    // file is refused at the statement.
    bool scriptGiven = false;
    std::vector<LangSys> blockTargets; // the language systems the block starts with
    uint32_t curLang = kdflt;
    bool languageGiven = false; // a language other than dflt since the script began
    bool curInclude = true;
    std::set<uint32_t> scriptsSeen;
    std::set<LangSys> languagesSeen;
    // Where the file first gives the DFLT script a language other than
    // dflt (a languagesystem or language statement): a DFLT script needs its
    // default language system.
    std::string dfltLanguageAt;

    void scriptStatement(Cursor &c, size_t pos)
    {
        c.next();
        const std::string tag = c.next().s;
        const uint32_t script = scriptTag(tag, "tag for a script statement", pos);
        // makeotfexe takes 'dflt' as a change of script to DFLT, which it
        // refuses where the block has had DFLT (a DFLT language system of
        // the file, where the block starts) or gave it.
        const bool mapped = script != tagOf(tag);
        if (mapped && (scriptsSeen.count(kDFLT) ||
                       std::any_of(blockTargets.begin(), blockTargets.end(),
                                   [](const LangSys &ls) { return ls.first == kDFLT; })))
            fail("script behavior already specified (text was \"" + tag + "\")");
        if (!mapped && scriptGiven && script == curScript && curLang == kdflt)
            return;
        if (script != curScript && scriptsSeen.count(script))
            fail("script behavior already specified (text was \"" + tag + "\")");
        scriptsSeen.insert(script);
        scriptGiven = true;
        curScript = script;
        curLang = kdflt;
        languageGiven = false;
        curInclude = true;
        targets = {LangSys{curScript, kdflt}};
        anon = -1;
        flag = featFlag = 0;
        markSet = featMarkSet = -1;
    }

    // A language system holds one required feature: a second one for it is
    // refused (feaLib's answer; makeotfexe keeps the later one and drops
    // the earlier one from the system without a word).
    void requiredOnce(const LangSys &ls)
    {
        for (int t = 0; t < 2; ++t)
            for (auto &f : m.features[t]) {
                auto r = f.second.required.find(ls);
                if (f.first != featTag && r != f.second.required.end() && r->second)
                    fail("Language " + trimmedTag(ls.second) + " (script " + trimmedTag(ls.first) +
                         ") has already specified feature " + trimmedTag(f.first) + " as its required feature");
            }
    }
    static std::string trimmedTag(uint32_t t)
    {
        std::string s = tagText(t);
        while (!s.empty() && s.back() == ' ')
            s.pop_back();
        return s;
    }

    void languageStatement(Cursor &c, size_t pos)
    {
        c.next();
        std::string tag = c.next().s;
        const uint32_t lang = languageTag(tag, "tag for a language statement", pos);
        bool include = true, required = false, inclusionGiven = false;
        while (!c.atEnd()) {
            std::string w = c.next().s;
            if (w == "exclude_dflt" || w == "excludeDFLT")
                include = false, inclusionGiven = true;
            else if (w == "include_dflt" || w == "includeDFLT")
                include = true, inclusionGiven = true;
            else if (w == "required")
                required = true;
        }
        LangSys ls{curScript, lang};
        // The script's default language comes before its other languages
        // (its rules are the ones those take over), as makeotfexe has it.
        if (lang == kdflt && languageGiven)
            fail("dflt must precede language-specific behavior (text was \"" + tag + "\")");
        if (required)
            requiredOnce(ls);
        if (lang != kdflt && lang == curLang) {
            // The language of the rules before: they go on.
            if (inclusionGiven && include != curInclude)
                fail("can't change whether a language should include dflt rules once this has already been "
                     "indicated");
            if (required)
                for (int t = 0; t < 2; ++t)
                    m.features[t][featTag].required[ls] = true;
            return;
        }
        if (lang != kdflt)
            languageGiven = true;
        if (lang != kdflt && languagesSeen.count(ls))
            fail("language-specific behavior already specified (text was \"" + tag + "\")");
        if (lang != kdflt)
            languagesSeen.insert(ls);
        if (curScript == kDFLT && lang != kdflt && dfltLanguageAt.empty())
            dfltLanguageAt = where(pos);
        curLang = lang;
        curInclude = include;
        // A new language of the block: with the lookups the block
        // registered for the script's default language so far, or
        // (exclude_dflt) with none, also when the block's first rules
        // registered some for it.
        if (lang != kdflt) {
            for (int t = 0; t < 2; ++t) {
                auto f = m.features[t].find(featTag);
                if (f == m.features[t].end())
                    continue;
                std::vector<int> &own = blockRegs[t][ls];
                auto cur = f->second.lookups.find(ls);
                if (cur != f->second.lookups.end())
                    for (int l : own)
                        cur->second.erase(std::remove(cur->second.begin(), cur->second.end(), l), cur->second.end());
                own.clear();
                auto d = blockRegs[t].find(LangSys{curScript, kdflt});
                if (include && d != blockRegs[t].end() && !d->second.empty()) {
                    std::vector<int> &dst = f->second.lookups[ls];
                    for (int l : d->second)
                        if (std::find(dst.begin(), dst.end(), l) == dst.end()) {
                            dst.push_back(l);
                            own.push_back(l);
                        }
                }
            }
        }
        targets = {ls};
        // A language that excludes the defaults has the feature even
        // without a lookup of its own.
        if (!include && lang != kdflt)
            excluded.push_back(ls);
        if (required)
            for (int t = 0; t < 2; ++t)
                m.features[t][featTag].required[ls] = true;
        anon = -1;
    }

    void leaf(uint32_t si, int block)
    {
        FileTree &f = files[curFile];
        const PedStmt &s = f.psl.entries[si];
        const char *text = s.crs.pstr->ptr + s.crs.pos;
        std::vector<Tok> toks = tokenize(text, s.crs.size, s.crs.pos);
        Cursor c{toks};
        curPos = s.crs.pos;
        if (c.peek().k == T_END || c.punct(';'))
            return;
        if (s.type == PED_INCLUDE || c.word("include")) {
            include(toks, s.crs.pos);
            return;
        }
        if (block == B_TABLE_GDEF) {
            gdefTableStatement(c, s.crs.pos);
            return;
        }
        if (block == B_TABLE_BASE) {
            baseTableStatement(c);
            return;
        }
        if (block == B_TABLE_NAME) {
            nameTableStatement(c);
            return;
        }
        if (block == B_TABLE_OTHER || block == B_SKIP)
            return;
        const Tok &t = c.peek();
        if (t.k == T_CLASS) {
            classAssign(c);
            return;
        }
        const std::string w = t.s;
        bool ignore = false;
        if (w == "ignore") {
            ignore = true;
            c.next();
        }
        const std::string w2 = c.peek().s;
        if (w2 == "sub" || w2 == "substitute" || w2 == "rsub" || w2 == "reversesub") {
            substitute(c, ignore, s.crs.pos);
        } else if (w2 == "pos" || w2 == "position" || w2 == "enum" || w2 == "enumerate") {
            const bool en = w2 == "enum" || w2 == "enumerate";
            if (en)
                c.next();
            position(c, ignore, s.crs.pos, en);
        } else if (w == "languagesystem") {
            langsysStatement(c, s.crs.pos);
        } else if (w == "markClass") {
            markClassStatement(c);
        } else if (w == "lookupflag") {
            lookupflag(c);
        } else if (w == "script") {
            scriptStatement(c, s.crs.pos);
        } else if (w == "language") {
            languageStatement(c, s.crs.pos);
        } else if (w == "subtable") {
            newSubtable = true;
        } else if (w == "lookup") {
            c.next();
            if (inFeature && featTag == kaalt)
                fail("\"lookup\" use not allowed in 'aalt' feature");
            int l = lookupByName(c.next().s);
            registerLookup(l);
            anon = -1;
            // The rules that follow in the feature take the lookup's flag.
            if (inFeature) {
                flag = featFlag = m.lookups[l].flag;
                markSet = featMarkSet = m.lookups[l].markSet;
            }
        } else if (w == "feature" && inFeature && featTag == kaalt) {
            c.next();
            aaltFeatures.push_back({tagOf(c.next().s), true});
        } else if (w == "parameters") {
            featureParameters(c, s.crs.pos);
        } else if (w == "sizemenuname") {
            c.next();
            const uint16_t id = m.features[1][ksize].params.sizeName ? m.features[1][ksize].params.sizeName
                                                                      : newNameId();
            m.features[1][ksize].params.sizeName = id;
            nameEntry(c, id);
        } else if (w == "featureNames") {
            featureNames(c);
        } else if (w == "cvParameters") {
            cvParameters(c);
        } else if (w == "valueRecordDef") {
            c.next();
            VR v = valueRecord(c);
            const std::string name = c.next().s;
            if (!valueDefs.emplace(name, v).second)
                fail("Named value record definition '" + name +
                     "' is a duplicate of an earlier named value record definition.");
        } else if (w == "anchorDef") {
            c.next();
            Anchor a;
            a.null = false;
            a.x = num16(c);
            a.y = num16(c);
            if (c.take("contourpoint"))
                a.point = numU16(c, "contour point");
            const std::string name = c.next().s;
            if (!anchorDefs.emplace(name, a).second)
                fail("Named anchor definition '" + name + "' is a duplicate of an earlier named anchor definition.");
        } else {
            warn("statement \"" + w + "\" not compiled", s.crs.pos);
        }
    }

    void include(const std::vector<Tok> &toks, size_t pos)
    {
        // include(name): the file read as what may stand where the include
        // does (a top-level text, or the statements of a feature or lookup
        // block), in that block.
        (void)pos;
        Cursor c{toks};
        while (c.peek().k != T_END && !c.word("include"))
            c.next();
        if (c.peek().k == T_END)
            fail("include without a file name");
        const int k = includedFile(c);
        const int32_t context = includeBlock == B_FEATURE ? PED_INC_FEATURE
                                : includeBlock == B_LOOKUP ? PED_INC_LOOKUP
                                                           : PED_INC_TOP;
        if (!parseSource((size_t)k, context)) {
            failed = true;
            fail(std::string());
        }
        inFile(k, [&] { walkFile(k, includeBlock); });
    }

    // Runs f with source k as the current file on the include stack.
    template <typename F> void inFile(int k, F f)
    {
        // Restored also when an error leaves the included file.
        struct Restore {
            Compiler &c;
            int saved;
            ~Restore()
            {
                c.curFile = saved;
                c.fileStack.pop_back();
            }
        } restore{*this, curFile};
        fileStack.push_back(k);
        curFile = k;
        f();
    }

    // Parses source k as a text of context (PedIncludeContext), unless it
    // is parsed so already: false after errors (reported).
    bool parseSource(size_t k, int32_t context)
    {
        FileTree &f = files[k];
        if (f.parsedAs == context)
            return true;
        PedStmtList_exit(&f.psl);
        PedStmtList_init(&f.psl);
        f.parsedAs = -1;
        const std::string &t = src[k].text;
        if (ped_text_blank(t.data(), t.size())) {
            // Comments only: a feature file of no statement.
            f.parsedAs = context;
            return true;
        }
        const size_t before = ped_ctx_error_count(fcx);
        int st = ped_ctx_parse_text_in(fcx, src[k].path.c_str(), t.data(), t.size(), context, &f.psl, ped_stmt_select);
        if (st != 0 || ped_ctx_error_count(fcx) != before) {
            for (size_t e = before; e < ped_ctx_error_count(fcx); ++e) {
                char buf[512];
                say(2, ped_error_format(fcx, ped_ctx_error_at(fcx, e), buf, sizeof buf));
            }
            if (st != 0)
                say(2, "the statement parser cannot read " + src[k].path);
            return false;
        }
        f.parsedAs = context;
        return true;
    }

    void walk(const std::vector<Node> &nodes, size_t ni, int block)
    {
        FileTree &f = files[curFile];
        const Node &n = nodes[ni];
        const PedStmt &s = f.psl.entries[n.stmt];
        // A statement counts as the work of 64 glyphs.
        ++doneStatements;
        worked(64);
        switch (s.type) {
        case PED_FEATURE:
        case PED_ANON: {
            std::vector<Tok> toks = tokenize(s.crs.pstr->ptr + s.crs.pos, std::min<size_t>(s.crs.size, 256), s.crs.pos);
            Cursor c{toks};
            const bool anonBlock = c.word("anon") || c.word("anonymous");
            c.next();
            std::string tag = c.next().s;
            bool useExt = c.take("useExtension");
            if (anonBlock) {
                say(0, "Anonymous block '" + tag + "' not imported" + where(s.crs.pos));
                return;
            }
            startFeature(tagOf(tag), useExt, s.crs.pos);
            for (size_t k : n.kids)
                walkTry(nodes, k, B_FEATURE);
            endFeature();
            return;
        }
        case PED_LOOKUP_STANDALONE:
        case PED_LOOKUP_FEATURE: {
            std::vector<Tok> toks = tokenize(s.crs.pstr->ptr + s.crs.pos, std::min<size_t>(s.crs.size, 256), s.crs.pos);
            Cursor c{toks};
            c.next();
            std::string name = c.next().s;
            bool useExt = c.take("useExtension");
            if (inFeature && featTag == kaalt)
                fail("\"lookup\" use not allowed in 'aalt' feature");
            if (namedLookups.count(name))
                fail("lookup already defined: " + name);
            const bool savedExt = featUseExt;
            // A lookup block in a feature goes on with the feature's flag,
            // which it leaves to the rules after it; one at the top starts
            // with none.
            if (!inFeature) {
                flag = 0;
                markSet = -1;
            }
            featUseExt = useExt || featUseExt;
            int l = newLookup(false, 0, name);
            namedLookups[name] = l;
            named = l;
            newSubtable = false;
            flagChanged.clear();
            for (size_t k : n.kids)
                walkTry(nodes, k, B_LOOKUP);
            named = -1;
            if (inFeature) {
                featFlag = flag;
                featMarkSet = markSet;
            } else {
                flag = 0;
                markSet = -1;
            }
            featUseExt = savedExt;
            if (m.lookups[l].type != 0)
                registerLookup(l);
            anon = -1;
            return;
        }
        case PED_TABLE: {
            std::vector<Tok> toks = tokenize(s.crs.pstr->ptr + s.crs.pos, std::min<size_t>(s.crs.size, 64), s.crs.pos);
            Cursor c{toks};
            c.next();
            std::string tag = c.next().s;
            int kind = tag == "GDEF" ? B_TABLE_GDEF : tag == "BASE" ? B_TABLE_BASE : tag == "name" ? B_TABLE_NAME
                                                                                                   : B_TABLE_OTHER;
            if (kind == B_TABLE_GDEF)
                m.gdefTable = true;
            if (kind == B_TABLE_OTHER) {
                say(0, "Table '" + tag + "' not imported" + where(s.crs.pos));
                return;
            }
            // The statements of the block, from its text.
            std::vector<Tok> all = tokenize(s.crs.pstr->ptr + s.crs.pos, s.crs.size, s.crs.pos);
            size_t k = 0;
            while (k < all.size() && !(all[k].k == T_PUNCT && all[k].s == "{"))
                ++k;
            tableEntries(all, k + 1, kind);
            return;
        }
        default:
            includeBlock = block;
            leaf(n.stmt, block);
        }
    }

    // The entries of a table block of kind (GDEF, BASE or name) in all from
    // token k (after the block's "{") to its "}" or the end of the tokens;
    // an include there reads its file's entries where it stands.
    void tableEntries(const std::vector<Tok> &all, size_t k, int kind)
    {
        int depth = 0;
        std::vector<Tok> one;
        for (; k < all.size() && all[k].k != T_END; ++k) {
            const Tok &t = all[k];
            if (t.k == T_PUNCT && t.s == "}" && depth == 0)
                break;
            if (one.empty() && depth == 0 && t.k == T_WORD && t.s == "include") {
                // Past its ")" whatever the include gives.
                size_t close = k;
                while (close + 1 < all.size() && all[close].k != T_END && !(all[close].k == T_PUNCT && all[close].s == ")"))
                    ++close;
                const size_t at = t.pos;
                try {
                    curPos = at;
                    Cursor c{all};
                    c.i = k;
                    tableFile(includedFile(c), kind);
                } catch (const CompileError &e) {
                    if (cancelled)
                        throw;
                    if (!e.text.empty())
                        error(e, at);
                }
                k = close;
                continue;
            }
            if (t.k == T_PUNCT && t.s == "{")
                ++depth;
            if (t.k == T_PUNCT && t.s == "}")
                --depth;
            if (t.k == T_PUNCT && t.s == ";" && depth == 0) {
                if (one.empty())
                    continue;
                one.push_back(Tok());
                one.back().pos = t.pos;
                Cursor c1{one};
                try {
                    curPos = one.front().pos;
                    if (kind == B_TABLE_GDEF)
                        gdefTableStatement(c1, one.front().pos);
                    else if (kind == B_TABLE_BASE)
                        baseTableStatement(c1);
                    else
                        nameTableStatement(c1);
                } catch (const CompileError &e) {
                    if (cancelled)
                        throw;
                    error(e, one.front().pos);
                }
                one.clear();
                continue;
            }
            one.push_back(t);
        }
    }

    // An included file of a table block of kind: parsed as that table's
    // entries (its syntax errors reported), then compiled as they are.
    void tableFile(int k, int kind)
    {
        const int32_t context = kind == B_TABLE_GDEF   ? PED_INC_GDEF
                                : kind == B_TABLE_BASE ? PED_INC_BASE
                                                       : PED_INC_NAME;
        if (!parseSource((size_t)k, context)) {
            failed = true;
            fail(std::string());
        }
        const std::string &text = files[(size_t)k].source->text;
        const std::vector<Tok> toks = tokenize(text.data(), text.size(), 0);
        inFile(k, [&] { tableEntries(toks, 0, kind); });
    }

    void walkTry(const std::vector<Node> &nodes, size_t ni, int block)
    {
        try {
            walk(nodes, ni, block);
        } catch (const CompileError &e) {
            if (cancelled)
                throw;
            const PedStmt &s = files[curFile].psl.entries[nodes[ni].stmt];
            if (!e.text.empty())
                error(e, s.crs.pos);
        }
    }

    // The statements of one file as a tree of blocks, walked in order.
    int includeBlock = B_TOP;
    void walkFile(int fi, int block)
    {
        FileTree &f = files[fi];
        std::vector<uint32_t> order;
        for (uint32_t i = 0; i < f.psl.count; ++i) {
            int32_t t = f.psl.entries[i].type;
            switch (t) {
            case PED_GLYPH:
            case PED_GCLASS:
            case PED_GCLASS_REF:
            case PED_GRANGE:
            case PED_VALUE_A:
            case PED_VALUE_B:
            case PED_METRIC:
            case PED_TAG:
            case PED_DEVICE:
            case PED_NONE:
                continue;
            default:
                order.push_back(i);
            }
        }
        std::stable_sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) {
            const PedStmt &x = f.psl.entries[a], &y = f.psl.entries[b];
            return x.crs.pos != y.crs.pos ? x.crs.pos < y.crs.pos : x.crs.size > y.crs.size;
        });
        std::vector<Node> nodes;
        std::vector<size_t> roots, stack;
        for (uint32_t i : order) {
            const PedStmt &s = f.psl.entries[i];
            while (!stack.empty()) {
                const PedStmt &top = f.psl.entries[nodes[stack.back()].stmt];
                if (s.crs.pos >= top.crs.pos && s.crs.pos + s.crs.size <= top.crs.pos + top.crs.size)
                    break;
                stack.pop_back();
            }
            nodes.push_back(Node{i, {}});
            const size_t id = nodes.size() - 1;
            if (stack.empty())
                roots.push_back(id);
            else
                nodes[stack.back()].kids.push_back(id);
            const int32_t t = s.type;
            if (t == PED_FEATURE || t == PED_LOOKUP_STANDALONE || t == PED_LOOKUP_FEATURE || t == PED_TABLE ||
                t == PED_ANON || t == PED_FEATURE_NAMES || t == PED_CV_PARAMETERS)
                stack.push_back(id);
        }
        // featureNames and cvParameters are compiled from their text.
        for (Node &n : nodes) {
            int32_t t = f.psl.entries[n.stmt].type;
            if (t == PED_FEATURE_NAMES || t == PED_CV_PARAMETERS)
                n.kids.clear();
        }
        for (size_t r : roots)
            walkTry(nodes, r, block);
    }

    // ---------------------------------------------------------- the end

    void buildAalt()
    {
        if (!haveAalt)
            return;
        // Alternates per glyph: the aalt block's own rules, then the single
        // and alternate substitutions of the features it names.
        std::map<uint16_t, GS> alts;
        std::vector<uint16_t> order;
        auto addAlt = [&](uint16_t g, const GS &a) {
            GS &v = alts[g];
            if (v.empty() && std::find(order.begin(), order.end(), g) == order.end())
                order.push_back(g);
            for (uint16_t x : a)
                if (std::find(v.begin(), v.end(), x) == v.end())
                    v.push_back(x);
        };
        for (auto &r : aaltRules)
            addAlt(r.g, r.alts);
        for (auto &fe : aaltFeatures) {
            auto f = featureAlternates.find(fe.first);
            if (f == featureAlternates.end()) {
                warn("feature '" + tagText(fe.first) +
                         "', referenced in aalt feature, either is not defined or had no rules which could be "
                         "included in the aalt feature.",
                     curPos);
                continue;
            }
            for (auto &r : f->second)
                addAlt(r.g, r.alts);
        }
        if (alts.empty())
            return;
        Lookup single, alternate;
        single.type = 1;
        alternate.type = 3;
        single.subs.emplace_back();
        alternate.subs.emplace_back();
        // A glyph of one alternate becomes a single substitution, unless its
        // alternate has several alternates itself: the two lookups would
        // chain (A to A.sc, then A.sc to its alternates), so it joins the
        // alternate substitution (the makeotfexe layout of 'aalt').
        for (auto &e : alts) {
            const auto next = e.second.size() == 1 ? alts.find(e.second[0]) : alts.end();
            if (e.second.size() == 1 && (next == alts.end() || next->second.size() == 1))
                single.subs[0].single[e.first] = e.second[0];
            else
                alternate.subs[0].alternate[e.first] = e.second;
        }
        std::vector<Lookup> front;
        if (!single.subs[0].single.empty())
            front.push_back(single);
        if (!alternate.subs[0].alternate.empty())
            front.push_back(alternate);
        const int shift = (int)front.size();
        for (Lookup &l : m.lookups)
            for (Sub &s : l.subs)
                for (ChainRule &r : s.chain)
                    for (auto &v : r.lookups)
                        for (int &x : v)
                            x += shift;
        for (int t = 0; t < 2; ++t)
            for (auto &f : m.features[t])
                for (auto &ls : f.second.lookups)
                    for (int &x : ls.second)
                        x += shift;
        m.lookups.insert(m.lookups.begin(), front.begin(), front.end());
        FeatureRegs &fa = m.features[0][kaalt];
        for (auto &t : aaltTargets)
            for (int k = 0; k < shift; ++k)
                fa.lookups[t].push_back(k);
    }

    // The note of a lookup that ended without rules (its rules named only
    // glyphs the font lacks).
    void emptyLookupNote(const Lookup &l)
    {
        if (!l.gpos) {
            say(0, "Empty GSUB lookup in feature '" + tagText(l.feature ? l.feature : tagOf("    ")) +
                       "', maybe because of empty glyphs");
            return;
        }
        static const char *const kinds[] = {"",
                                            "Empty GPOS Single lookup, maybe because of missing glyphs",
                                            "Empty GPOS Pair lookup, maybe because of missing glyphs",
                                            "Empty GPOS Cursive lookup, maybe because of missing glyphs",
                                            "Empty GPOS MarkToBase lookup, maybe because of missing glyhs",
                                            "Empty GPOS MarkToLigature lookup, maybe because of missing glyhps",
                                            "Empty GPOS MarkToMark lookup, maybe because of missing glyphs",
                                            "",
                                            "Empty GPOS Contextual Positioning lookup, maybe because of missing glyphs"};
        if (l.type >= 1 && l.type <= 8 && *kinds[l.type])
            say(0, kinds[l.type]);
    }

    // Lookups without rules are dropped; indices renumbered.
    void dropEmpty()
    {
        std::vector<int> map(m.lookups.size(), -1);
        std::vector<Lookup> kept;
        for (size_t i = 0; i < m.lookups.size(); ++i) {
            Lookup &l = m.lookups[i];
            std::vector<Sub> subs;
            for (Sub &s : l.subs)
                if (!s.empty())
                    subs.push_back(std::move(s));
            l.subs = std::move(subs);
            if (l.subs.empty() && l.type != 0)
                emptyLookupNote(l);
            if (l.subs.empty() || l.type == 0)
                continue;
            map[i] = (int)kept.size();
            kept.push_back(std::move(l));
        }
        m.lookups = std::move(kept);
        for (Lookup &l : m.lookups)
            for (Sub &s : l.subs)
                for (ChainRule &r : s.chain)
                    for (auto &v : r.lookups) {
                        std::vector<int> w;
                        for (int x : v)
                            if (x >= 0 && x < (int)map.size() && map[x] >= 0)
                                w.push_back(map[x]);
                        v = w;
                    }
        for (int t = 0; t < 2; ++t)
            for (auto &f : m.features[t])
                for (auto &ls : f.second.lookups) {
                    std::vector<int> w;
                    for (int x : ls.second)
                        if (x >= 0 && x < (int)map.size() && map[x] >= 0)
                            w.push_back(map[x]);
                    ls.second = w;
                }
    }

    // A DFLT script that a table gives other languages but not dflt: the
    // table writer gives it an empty default language system where the
    // file has DFLT dflt (declared, or as the language system of a file
    // that declares none); without it the file is refused where it first
    // gave DFLT another language (makeotfexe writes a script list that
    // readers refuse).
    bool dfltHasDefault()
    {
        const bool declared =
            languageSystems.empty() ||
            std::find(languageSystems.begin(), languageSystems.end(), LangSys{kDFLT, kdflt}) != languageSystems.end();
        if (declared)
            return true;
        for (int t = 0; t < 2; ++t) {
            bool other = false, dflt = false;
            for (auto &f : m.features[t])
                for (auto &ls : f.second.lookups) {
                    if (ls.first.first != kDFLT ||
                        (ls.second.empty() && f.second.params.kind == 0 && !f.second.keepEmpty.count(ls.first)))
                        continue;
                    (ls.first.second == kdflt ? dflt : other) = true;
                }
            if (other && !dflt) {
                failed = true;
                say(2, "the DFLT script has no default language system: languagesystem DFLT dflt; is missing" +
                           dfltLanguageAt);
                return false;
            }
        }
        return true;
    }

    void synthesizeGdef()
    {
        if (m.gdef.classesGiven)
            return;
        // As makeotfexe: the components of ligature substitutions, then
        // the bases of the mark-to-base rules, the ligatures of ligature
        // substitutions and mark rules, the marks (the glyphs of every
        // markClass statement, wherever it stands, and the bases of the
        // mark-to-mark rules), a later kind winning. It infers them where
        // the tables need glyph classes: for mark classes, mark rules or a
        // lookup flag that skips glyphs by their class.
        if (markClasses.empty() && baseGlyphs.empty() && ligGlyphs.empty() && baseMarks.empty() &&
            !m.gdef.classDefWanted)
            return;
        std::map<uint16_t, int> cls;
        for (const Lookup &lk : m.lookups)
            if (!lk.gpos && lk.type == 4)
                for (const Sub &s : lk.subs)
                    for (auto &lg : s.ligature)
                        for (uint16_t g : lg.first)
                            cls[g] = 3;
        for (uint16_t g : baseGlyphs)
            cls[g] = 0;
        for (const Lookup &lk : m.lookups)
            if (!lk.gpos && lk.type == 4)
                for (const Sub &s : lk.subs)
                    for (auto &lg : s.ligature)
                        cls[lg.second] = 1;
        for (uint16_t g : ligGlyphs)
            cls[g] = 1;
        for (auto &mc : markClasses)
            for (auto &d : mc.second)
                cls[d.g] = 2;
        for (uint16_t g : baseMarks)
            cls[g] = 2;
        for (auto &e : cls)
            m.gdef.classes[e.second].push_back(e.first);
    }

    int run(HotTables *out)
    {
        ped_init(noMessages);
        fcx = ped_ctx_alloc();
        if (!fcx) {
            say(3, "out of memory");
            return 1;
        }
        files.resize(src.size());
        for (size_t k = 0; k < src.size(); ++k) {
            FileTree &f = files[k];
            f.source = &src[k];
            PedStmtList_init(&f.psl);
            const std::string &t = src[k].text;
            f.lineStarts.push_back(0);
            for (size_t i = 0; i < t.size(); ++i)
                if (t[i] == '\n' || (t[i] == '\r' && (i + 1 >= t.size() || t[i + 1] != '\n')))
                    f.lineStarts.push_back(i + 1);
            // The included files are parsed where they are included, as
            // what may stand there; the progress counts their statements
            // by their semicolons.
            if (k == 0) {
                if (!parseSource(0, PED_INC_TOP))
                    return 1;
                totalStatements += f.psl.count / 4 + 1;
            } else {
                totalStatements += (size_t)std::count(t.begin(), t.end(), ';') / 4 + 1;
            }
        }
        if (files.empty())
            return 1;
        try {
            fileStack.push_back(0);
            curFile = 0;
            walkFile(0, B_TOP);
        } catch (const CompileError &e) {
            if (cancelled)
                return 2;
            error(e, curPos);
        }
        if (failed)
            return 1;
        buildAalt();
        dropEmpty();
        if (!dfltHasDefault())
            return 1;
        synthesizeGdef();
        layoutOverflowed();
        if (opt.progress && opt.progress(0.92))
            return 2;
        // The writers poll the progress at each subtable they lay out.
        struct Polled {
            Polled(const HotCompileOptions &o)
            {
                if (o.progress)
                    setWritePoll([&o] { return o.progress(0.94); });
            }
            ~Polled() { setWritePoll(nullptr); }
        } polled(opt);
        std::vector<LookupShape> gsubShape, gposShape;
        try {
            out->GSUB = writeLayout(m, false, &gsubShape);
            if (opt.progress && opt.progress(0.96))
                throw WriteCancelled{};
            out->GPOS = writeLayout(m, true, &gposShape);
        } catch (const WriteCancelled &) {
            *out = HotTables();
            return 2;
        }
        out->GDEF = writeGdef(m);
        out->BASE = writeBase(m);
        out->name = writeName(m);
        const std::string what = layoutOverflowText();
        if (layoutOverflowed()) {
            say(2, what.empty() ? std::string("a lookup subtable or a list does not fit in 64 KB even alone")
                                : "the table cannot be written: " + what);
            *out = HotTables();
            return 1;
        }
        // The new tables as the library reads them, before anyone takes them
        // (the progress polled before each).
        if (opt.progress && opt.progress(0.97)) {
            *out = HotTables();
            return 2;
        }
        const std::string refused = readBackTables(*out, &gsubShape, &gposShape, opt.progress);
        if (refused == kCancelled) {
            *out = HotTables();
            return 2;
        }
        if (!refused.empty()) {
            say(2, refused);
            *out = HotTables();
            return 1;
        }
        for (auto &mc : markClasses) {
            out->markClasses.emplace_back();
            for (auto &d : mc.second)
                out->markClasses.back().push_back(d.g);
        }
        return 0;
    }

    static int noMessages(const char *, int) { return 0; }
};

// The compiled tables as the library's readers take them (the shapes of
// the layout tables where known): "" or the refusal of the first that
// fails.
// The progress is polled within each layout table's read too, by the
// budget its reader spends (a million pairs take a second under the
// sanitizers): a cancel there stops the read, which is then no refusal.
std::string readBackTables(const HotTables &t, const std::vector<LookupShape> *gsub,
                           const std::vector<LookupShape> *gpos, const std::function<bool(double)> &progress)
{
    struct Poll {
        const std::function<bool(double)> &progress;
        double done;
        bool cancelled;
        static bool poll(void *ctx)
        {
            Poll *p = static_cast<Poll *>(ctx);
            p->cancelled = p->cancelled || p->progress(p->done);
            return p->cancelled;
        }
    };
    auto polled = [&](const std::string &table, bool isGpos, const std::vector<LookupShape> *shape, double done,
                      std::string *why) {
        Poll p{progress, done, false};
        const TTReadPoll old = progress ? ttSetReadPoll(TTReadPoll{&Poll::poll, &p}) : ttReadPoll();
        *why = readBackLayout(table, isGpos, shape);
        ttSetReadPoll(old);
        return !p.cancelled;
    };
    std::string why;
    if (!polled(t.GSUB, false, gsub, 0.975, &why))
        return kCancelled;
    if (!why.empty())
        return "the compiled GSUB table is refused: " + why;
    if (progress && progress(0.98))
        return kCancelled;
    if (!polled(t.GPOS, true, gpos, 0.985, &why))
        return kCancelled;
    if (!why.empty())
        return "the compiled GPOS table is refused: " + why;
    why = readBackGdef(t.GDEF);
    if (!why.empty())
        return "the compiled GDEF table is refused: " + why;
    return std::string();
}

void addTable(std::string &dir, std::string &body, uint32_t tag, const std::string &t, uint32_t at)
{
    put32(dir, tag);
    uint32_t sum = 0;
    std::string padded = t;
    while (padded.size() & 3)
        padded.push_back('\0');
    for (size_t i = 0; i < padded.size(); i += 4)
        sum += (uint32_t)(uint8_t)padded[i] << 24 | (uint32_t)(uint8_t)padded[i + 1] << 16 |
               (uint32_t)(uint8_t)padded[i + 2] << 8 | (uint8_t)padded[i + 3];
    put32(dir, sum);
    put32(dir, at);
    put32(dir, (uint32_t)t.size());
    body += padded;
}

} // namespace
} // namespace hot

int hotCompileFeatures(const std::vector<HotSource> &sources, const HotCompileOptions &opt, HotTables *out)
{
    *out = HotTables();
    hot::Compiler c(sources, opt);
    return c.run(out);
}

std::string hotReadBack(const HotTables &t)
{
    return hot::readBackTables(t, nullptr, nullptr);
}

std::string hotSfntOf(const HotTables &t)
{
    const std::pair<uint32_t, const std::string *> tabs[] = {
        {0x42415345, &t.BASE}, {0x47444546, &t.GDEF}, {0x47504F53, &t.GPOS}, {0x47535542, &t.GSUB}, {0x6E616D65, &t.name}};
    uint16_t n = 0;
    for (auto &x : tabs)
        n += !x.second->empty();
    uint16_t es = 0;
    while ((1u << (es + 1)) <= n)
        ++es;
    const uint16_t sr = (uint16_t)(16u << es);
    std::string head;
    hot::put32(head, 0x4F54544F);
    hot::put16(head, n);
    hot::put16(head, n ? sr : 0);
    hot::put16(head, n ? es : 0);
    hot::put16(head, n ? (uint32_t)(n * 16 - sr) : 0);
    std::string dir, body;
    uint32_t at = 12 + 16u * n;
    for (auto &x : tabs) {
        if (x.second->empty())
            continue;
        hot::addTable(dir, body, x.first, *x.second, at + (uint32_t)body.size());
    }
    return head + dir + body;
}
