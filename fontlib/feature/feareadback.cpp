// The read-back of an exported feature file (feareadback.h).
#include "feareadback.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <map>
#include <set>
#include <unordered_map>

namespace {

// Statements that carry structure (the glyphs, classes, values and tags
// inside statements do not).
bool structural(int32_t type)
{
    // A type missing from this list counts as structure, so build() makes a node of it and the
    // walk may try it as a rule.
    static const int32_t parts[] = {PED_GLYPH,   PED_GCLASS, PED_GCLASS_REF, PED_GRANGE, PED_VALUE_A,
                                    PED_VALUE_B, PED_METRIC, PED_TAG,        PED_DEVICE};
    return std::find(std::begin(parts), std::end(parts), type) == std::end(parts);
}

// These types take the statements inside them as children in build(), and are never passed to
// rule().
bool isBlock(int32_t type)
{
    return type == PED_FEATURE || type == PED_LOOKUP_STANDALONE || type == PED_LOOKUP_FEATURE || type == PED_TABLE ||
           type == PED_ANON;
}

// Tags padded with blanks must compare equal to words cut from the text, which carry no blanks:
// "NLD " becomes "NLD".
std::string trimmed(std::string s)
{
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    s.erase(0, s.find_first_not_of(' ') == std::string::npos ? s.size() : s.find_first_not_of(' '));
    return s;
}

// The words of a statement's text: runs between blanks, line ends and the
// punctuation of the syntax; comments skipped.
std::vector<std::string> wordsOf(const char *t, size_t n)
{
    // Filled once, on the first call. The index is cast to an unsigned byte because a plain char
    // above 0x7F may be negative.
    static const struct Breaks {
        bool at[256] = {};
        Breaks()
        {
            for (const char *c = " \t\n\r;{}[]',()<>#"; *c; ++c)
                at[uint8_t(*c)] = true;
        }
    } breaks;
    std::vector<std::string> out;
    size_t i = 0;
    while (i < n) {
        const char c = t[i];
        // Stops at the line end, which the next pass skips as a break. "sub a' lookup X b; # note"
        // gives sub, a, lookup, X, b.
        if (c == '#') {
            while (i < n && t[i] != '\n')
                ++i;
            continue;
        }
        if (breaks.at[uint8_t(c)]) {
            ++i;
            continue;
        }
        size_t b = i;
        while (i < n && !breaks.at[uint8_t(t[i])])
            ++i;
        out.emplace_back(t + b, i - b);
    }
    return out;
}

// The lookup list index a writer's name gives (table 0 GSUB, 1 GPOS), or -1.
int32_t indexOfName(const std::string &name, int table)
{
    // Both prefixes have 12 characters and exactly five digits follow. GSUB_LOOKUP_00012 gives 12,
    // its follow-up GSUB_LOOKUP_00012_1 gives 12 as well, and GSUB_LOOKUP_00012x gives -1.
    const char *prefix = table == 0 ? "GSUB_LOOKUP_" : "GPOS_LOOKUP_";
    if (name.compare(0, 12, prefix) != 0 || name.size() < 17)
        return -1;
    int32_t v = 0;
    for (size_t i = 12; i < 17; ++i) {
        if (name[i] < '0' || name[i] > '9')
            return -1;
        v = v * 10 + (name[i] - '0');
    }
    if (name.size() > 17) {
        // A follow-up block: "_" and its number.
        if (name[17] != '_' || name.size() == 18)
            return -1;
        for (size_t i = 18; i < name.size(); ++i)
            if (name[i] < '0' || name[i] > '9')
                return -1;
    }
    // Five digits reach 99999, but the plans hold 16-bit indexes.
    return v <= 0xFFFF ? v : -1;
}

// One feature under one language system in one table. The numbers are positions in
// Resolver::lookups, which only grows, so they stay valid.
struct Registration {
    std::vector<int> lookups; // text lookups
    bool keep = false;        // registered without lookups (exclude_dflt, parameters, UI names)
    bool required = false;
};

// The calls stay names until run() has walked all blocks and can turn them into indexes. The name
// is empty for rules written straight into a feature block.
struct TextLookup {
    std::string name;
    int table = -1; // by its rules
    std::vector<std::string> calls;
};

// Replays the feature file to find which lookups each feature gets under each language system.
// run() builds the tree of statements, walks the top blocks in text order while regs fills up, and
// then turns the result into plans by lookup index. The statement list is held by reference and
// must outlive the object.
struct Resolver {
    const PedStmtList &psl;
    const SITable *psi;
    FeaTextLayout out;

    struct Node {
        uint32_t stmt;
        std::vector<uint32_t> kids;
    };
    std::vector<Node> nodes;

    std::vector<FeaLangSys> declared;
    // By table (0 GSUB, 1 GPOS), then language system, then feature tag. It gathers over the whole
    // file, as a feature may have several blocks.
    std::map<FeaLangSys, std::map<std::string, Registration>> regs[2];
    std::vector<TextLookup> lookups;
    std::unordered_map<std::string, int> named;

    // The feature block being walked.
    std::string feature;
    // The next lookup is registered under every system in targets. The excluded ones were entered
    // without the default lookups and are settled in endFeature().
    std::vector<FeaLangSys> targets, aaltTargets, excluded;
    std::string curScript, curLang;
    bool scriptGiven = false, curInclude = true, hadRule[2] = {false, false}, aaltRules = false;
    // What the current block alone has registered, by system: a language statement inherits from
    // this, not from earlier blocks of the same feature.
    std::map<FeaLangSys, std::vector<int>> blockRegs[2];
    // The nameless lookup that collects the block's own rules, by table; -1 makes the next rule
    // open a new one.
    int anonymous[2] = {-1, -1};

    Resolver(const PedStmtList &l, const SITable *s) : psl(l), psi(s) {}

    const PedStmt &at(uint32_t i) const { return psl.entries[i]; }
    std::string text(const PedStmt &s) const { return std::string(s.crs.pstr->ptr + s.crs.pos, s.crs.size); }
    std::vector<std::string> words(const PedStmt &s) const { return wordsOf(s.crs.pstr->ptr + s.crs.pos, s.crs.size); }
    std::string sidText(const PedStmt &s) const
    {
        return s.sid == SI_NO_SID ? std::string() : trimmed(siString(psi, s.sid));
    }

    // The tree of structural statements: the parser reports a block after
    // the statements inside it.
    std::vector<uint32_t> build()
    {
        // Holds the statements no block has claimed yet. For a feature with a lookup of one rule
        // and then a script, the order is rule, lookup, script, feature: the lookup takes the rule
        // off the stack, then the feature takes the lookup and the script. What is left at the end
        // is the top level.
        std::vector<uint32_t> stack;
        for (size_t i = 0; i < psl.count; ++i) {
            const PedStmt &s = psl.entries[i];
            // Without a text there is no range to test against a block's.
            if (!structural(s.type) || !s.crs.pstr)
                continue;
            Node n{uint32_t(i), {}};
            if (isBlock(s.type)) {
                size_t k = stack.size();
                while (k > 0) {
                    const PedStmt &c = at(nodes[stack[k - 1]].stmt);
                    // Positions compare only within one text. The first statement from the top
                    // that is not wholly inside the block ends the search, so the children are one
                    // run at the stack's end and keep their order.
                    if (c.crs.pstr != s.crs.pstr || c.crs.pos < s.crs.pos || c.crs.pos + c.crs.size > s.crs.pos + s.crs.size)
                        break;
                    --k;
                }
                n.kids.assign(stack.begin() + std::ptrdiff_t(k), stack.end());
                stack.resize(k);
            }
            nodes.push_back(std::move(n));
            stack.push_back(uint32_t(nodes.size() - 1));
        }
        return stack;
    }

    void refuse(const std::string &why)
    {
        // One mistake can repeat in thousands of rules, so the list stops at 20.
        if (out.refusals.size() < 20)
            out.refusals.push_back(why);
    }

    // The text lookup of a name used in a rule or a feature block, or -1.
    int useOf(const std::string &name, int openLookup)
    {
        // Names are entered as the walk meets their blocks, so a lookup defined further down is
        // not found here, just as one that does not exist.
        auto it = named.find(name);
        if (it == named.end()) {
            refuse("lookup " + name + " is named before its block (a compiler refuses a lookup not defined)");
            return -1;
        }
        if (it->second == openLookup) {
            refuse("lookup " + name + " calls itself (a compiler refuses it)");
            return -1;
        }
        return it->second;
    }

    // Adds the lookup to the open feature under each target system. Outside a feature there is
    // nothing to register with, and aalt is entered by endFeature() instead. The lookup's table
    // must be known by now, or it is passed over.
    void registerLookup(int l)
    {
        if (l < 0 || feature.empty() || feature == "aalt")
            return;
        const int t = lookups[size_t(l)].table;
        if (t < 0)
            return;
        hadRule[t] = true;
        for (const FeaLangSys &ls : targets) {
            std::vector<int> &v = regs[t][ls][feature].lookups;
            // A lookup used twice under one system is listed once.
            if (std::find(v.begin(), v.end(), l) == v.end()) {
                v.push_back(l);
                blockRegs[t][ls].push_back(l);
            }
        }
    }

    // Makes the feature appear in the plan even if no lookup is ever registered for it.
    void registerKept(int t)
    {
        for (const FeaLangSys &ls : targets)
            regs[t][ls][feature].keep = true;
    }

    // A rule: of the lookup block open (or the feature's own), with the
    // lookups it calls.
    void rule(const PedStmt &s, int openLookup)
    {
        // The words of a rule that calls no lookup are only its first two
        // (most rules: a CJK font's 40,000 substitutions).
        const char *text = s.crs.pstr->ptr + s.crs.pos;
        // Looks for the letters "lookup" anywhere in the text. A hit inside a longer word only
        // costs the full split below, since calls are then taken by whole word.
        size_t n = s.crs.size;
        bool calling = false;
        for (const char *p = text;
             !calling && (p = static_cast<const char *>(memchr(p, 'l', size_t(text + n - p)))) != nullptr; ++p)
            calling = size_t(text + n - p) >= 6 && memcmp(p, "lookup", 6) == 0;
        if (!calling) {
            // Two words are enough to find the keyword: "sub a by b" is cut to "sub a", and "enum
            // pos A B -10" to "enum pos".
            size_t cut = 0, count = 0;
            while (cut < n && count < 2) {
                while (cut < n && (text[cut] == ' ' || text[cut] == '\t' || text[cut] == '\n' || text[cut] == '\r'))
                    ++cut;
                while (cut < n && text[cut] != ' ' && text[cut] != '\t' && text[cut] != '\n' && text[cut] != '\r')
                    ++cut;
                ++count;
            }
            n = cut;
        }
        const std::vector<std::string> w = wordsOf(text, n);
        // The table by the rule's keyword (a contextual rule is a
        // statement of no type of its own).
        size_t k0 = !w.empty() && (w[0] == "ignore" || w[0] == "except") ? 1 : 0;
        // Steps over the prefix, so that "enum pos" is read as a positioning rule.
        if (k0 < w.size() && (w[k0] == "enum" || w[k0] == "enumerate"))
            ++k0;
        int t = -1;
        if (k0 < w.size()) {
            const std::string &k = w[k0];
            if (k == "sub" || k == "substitute" || k == "rsub" || k == "reversesub" || k == "reverse")
                t = 0;
            else if (k == "pos" || k == "position")
                t = 1;
        }
        // With no known keyword the parser's type decides. A statement of neither kind is no rule
        // and is dropped here.
        if (t < 0)
            t = ped_type_is_pos(s.type) ? 1 : ped_type_is_subst(s.type) ? 0 : -1;
        if (t < 0)
            return;
        std::vector<std::string> calls;
        // The bound leaves a last word "lookup" with no name after it alone.
        for (size_t k = 0; k + 1 < w.size(); ++k)
            if (w[k] == "lookup")
                calls.push_back(w[k + 1]);
        if (openLookup >= 0) {
            TextLookup &l = lookups[size_t(openLookup)];
            // The first rule fixes the table of the block; later rules do not change it.
            if (l.table < 0)
                l.table = t;
            // A call that useOf() refuses is reported there and not kept.
            for (const std::string &c : calls)
                if (useOf(c, openLookup) >= 0)
                    l.calls.push_back(c);
            return;
        }
        // Rules in aalt make no lookup here; they only tell endFeature() that the feature exists.
        if (feature == "aalt") {
            aaltRules = true;
            return;
        }
        // A rule of the feature block itself: a lookup of no name.
        if (anonymous[t] < 0) {
            // Rules of one table share this lookup until a script or language statement resets it.
            // Registering once is enough, because the targets change only together with that
            // reset.
            lookups.push_back(TextLookup{std::string(), t, {}});
            anonymous[t] = int(lookups.size() - 1);
            registerLookup(anonymous[t]);
        }
        for (const std::string &c : calls)
            if (useOf(c, -1) >= 0)
                lookups[size_t(anonymous[t])].calls.push_back(c);
    }

    // Resets everything that belongs to one block, since these members outlive it. With no
    // language system declared so far, the feature goes to DFLT dflt.
    void startFeature(const std::string &tag)
    {
        feature = tag;
        targets = declared.empty() ? std::vector<FeaLangSys>{FeaLangSys("DFLT", "dflt")} : declared;
        curScript = "DFLT";
        curLang = "dflt";
        scriptGiven = false;
        curInclude = true;
        hadRule[0] = hadRule[1] = false;
        blockRegs[0].clear();
        blockRegs[1].clear();
        excluded.clear();
        anonymous[0] = anonymous[1] = -1;
        if (tag == "aalt") {
            // Kept apart because script and language statements inside the block replace targets.
            aaltTargets = targets;
            aaltRules = false;
        }
    }

    void endFeature()
    {
        // A language that excludes the default lookups is still entered, even if it got none of
        // its own. With only substitutions in the block it is kept in GSUB alone; with no rule at
        // all, in both tables.
        const bool none = !hadRule[0] && !hadRule[1];
        for (int t = 0; t < 2; ++t)
            if (hadRule[t] || none)
                for (const FeaLangSys &ls : excluded)
                    regs[t][ls][feature].keep = true;
        // aalt is entered in GSUB only, under the systems that held when the block began.
        if (feature == "aalt" && aaltRules)
            for (const FeaLangSys &ls : aaltTargets)
                regs[0][ls]["aalt"].keep = true;
        // An empty name tells registerLookup() that no feature is open.
        feature.clear();
    }

    void scriptStatement(const PedStmt &s)
    {
        const std::string script = sidText(s);
        // Repeating the current script changes nothing and leaves the nameless lookup open. The
        // flag is needed because a block starts at DFLT: without it a first "script DFLT" would be
        // skipped and the rules after it would still go to all declared systems.
        if (scriptGiven && script == curScript && curLang == "dflt")
            return;
        scriptGiven = true;
        curScript = script;
        curLang = "dflt";
        curInclude = true;
        targets = {FeaLangSys(curScript, "dflt")};
        anonymous[0] = anonymous[1] = -1;
    }

    void languageStatement(const PedStmt &s)
    {
        std::string lang = sidText(s);
        // The default language may be written either way; one spelling is used for the map keys.
        if (lang == "DFLT")
            lang = "dflt";
        // Bit 0 keeps the default lookups and bit 1 marks the feature as required, so 3 means
        // both.
        const bool include = (s.value & 1) != 0, required = (s.value & 2) != 0;
        const FeaLangSys ls(curScript, lang);
        // The same language again may only add the required mark. Going on would clear the list of
        // what it has registered and end the nameless lookup.
        if (lang != "dflt" && lang == curLang) {
            if (required)
                for (int t = 0; t < 2; ++t)
                    regs[t][ls][feature].required = true;
            return;
        }
        curLang = lang;
        curInclude = include;
        // Copies what the script's default language has from this block so far. With lookup A
        // under the default, then language NLD, then lookup B, NLD gets A and B; if it excludes
        // the default, only B.
        if (lang != "dflt")
            for (int t = 0; t < 2; ++t) {
                std::vector<int> &own = blockRegs[t][ls];
                own.clear();
                auto d = blockRegs[t].find(FeaLangSys(curScript, "dflt"));
                if (include && d != blockRegs[t].end() && !d->second.empty()) {
                    std::vector<int> &dst = regs[t][ls][feature].lookups;
                    for (int l : d->second)
                        if (std::find(dst.begin(), dst.end(), l) == dst.end()) {
                            dst.push_back(l);
                            own.push_back(l);
                        }
                }
            }
        targets = {ls};
        // Only noted here, as the tables that have rules are not known until the block ends.
        if (!include && lang != "dflt")
            excluded.push_back(ls);
        // Set in both tables. In a table where the feature gets neither lookups nor the keep mark,
        // run() drops the entry and the mark with it.
        if (required)
            for (int t = 0; t < 2; ++t)
                regs[t][ls][feature].required = true;
        // Rules after this statement have other targets, so they need a new nameless lookup.
        anonymous[0] = anonymous[1] = -1;
    }

    void lookupBlock(const Node &n)
    {
        const PedStmt &s = at(n.stmt);
        const std::string name = sidText(s);
        // Reported but not fatal: the new block takes over the name for later uses.
        if (named.count(name))
            refuse("lookup " + name + " is defined twice");
        lookups.push_back(TextLookup{name, -1, {}});
        const int l = int(lookups.size() - 1);
        // Entered before the rules are read, so that useOf() can tell a lookup calling itself from
        // an unknown name.
        named[name] = l;
        for (uint32_t k : n.kids) {
            const PedStmt &c = at(nodes[k].stmt);
            if (!isBlock(c.type))
                rule(c, l);
        }
        // A block of the writer whose rules were all left out (they match
        // nothing) is its table's by its name.
        if (lookups[size_t(l)].table < 0)
            lookups[size_t(l)].table = indexOfName(name, 0) >= 0 ? 0 : indexOfName(name, 1) >= 0 ? 1 : -1;
        // Comes after the rules because registerLookup() needs the table they set. A standalone
        // block waits for a lookup use in some feature.
        if (s.type == PED_LOOKUP_FEATURE)
            registerLookup(l);
    }

    // Walks the children in text order, which matters: each script or language statement changes
    // the targets for everything after it.
    void featureBlock(const Node &n)
    {
        startFeature(sidText(at(n.stmt)));
        for (uint32_t k : n.kids) {
            const Node &kid = nodes[k];
            const PedStmt &c = at(kid.stmt);
            switch (c.type) {
            case PED_SCRIPT:
                scriptStatement(c);
                break;
            case PED_LANGUAGE:
                languageStatement(c);
                break;
            case PED_LOOKUP_USE:
                if (feature == "aalt")
                    refuse("a lookup use in 'aalt' (a compiler refuses it)");
                else
                    registerLookup(useOf(sidText(c), -1));
                break;
            case PED_LOOKUP_FEATURE:
                lookupBlock(kid);
                break;
            case PED_FEATURE_NAMES:
            case PED_CV_PARAMETERS:
                // Names and parameters keep the feature in GSUB.
                registerKept(0);
                break;
            case PED_STATEMENT: {
                // A statement of no type is told by its first word: size parameters keep the
                // feature in GPOS, a feature reference inside aalt counts as content, and the rest
                // is tried as a rule.
                const std::vector<std::string> w = words(c);
                if (!w.empty() && w[0] == "parameters" && feature == "size")
                    registerKept(1);
                else if (!w.empty() && w[0] == "feature" && feature == "aalt")
                    aaltRules = true;
                else
                    rule(c, -1);
                break;
            }
            default:
                if (!isBlock(c.type))
                    rule(c, -1);
                break;
            }
        }
        endFeature();
    }

    void run()
    {
        const std::vector<uint32_t> top = build();
        // One pass in text order, so a language system counts only for the features after it, and
        // a lookup must stand before its uses.
        for (uint32_t k : top) {
            const Node &n = nodes[k];
            const PedStmt &s = at(n.stmt);
            if (s.type == PED_LANGSYS) {
                const std::vector<std::string> w = words(s);
                // "languagesystem latn NLD" is three words, the script second and the language
                // third. Repeats are dropped and the order of declaration is kept.
                if (w.size() >= 3) {
                    const FeaLangSys ls(w[1], w[2] == "DFLT" ? "dflt" : w[2]);
                    if (std::find(declared.begin(), declared.end(), ls) == declared.end())
                        declared.push_back(ls);
                }
            } else if (s.type == PED_FEATURE) {
                featureBlock(n);
            } else if (s.type == PED_LOOKUP_STANDALONE) {
                lookupBlock(n);
            }
        }
        // The plans: lookups by their names' indexes.
        std::vector<int32_t> index(lookups.size(), -1);
        // A lookup whose name gives no index in its own table is listed as foreign, nameless ones
        // included. One with no table at all is passed over without a word.
        for (size_t l = 0; l < lookups.size(); ++l) {
            const TextLookup &tl = lookups[l];
            index[l] = tl.table >= 0 ? indexOfName(tl.name, tl.table) : -1;
            if (index[l] < 0 && tl.table >= 0 && out.otherLookups.size() < 20)
                out.otherLookups.push_back(tl.name.empty() ? std::string("a lookup of rules in a feature block")
                                                           : tl.name);
        }
        for (int t = 0; t < 2; ++t) {
            for (const auto &sys : regs[t])
                for (const auto &f : sys.second) {
                    const Registration &r = f.second;
                    // The required mark alone does not bring a feature into the plan.
                    if (r.lookups.empty() && !r.keep)
                        continue;
                    FeaPlanFeature p;
                    // Foreign lookups have no index to compare; they show up in otherLookups
                    // instead.
                    for (int l : r.lookups)
                        if (index[size_t(l)] >= 0)
                            p.lookups.push_back(uint16_t(index[size_t(l)]));
                    // A lookup and its follow-up blocks share an index, so 12, 12, 7 becomes 7,
                    // 12. The comparison later relies on sorted lists.
                    std::sort(p.lookups.begin(), p.lookups.end());
                    p.lookups.erase(std::unique(p.lookups.begin(), p.lookups.end()), p.lookups.end());
                    p.required = r.required;
                    out.plans[t].systems[sys.first][f.first] = p;
                }
            for (size_t l = 0; l < lookups.size(); ++l) {
                const TextLookup &tl = lookups[l];
                if (tl.table != t || index[l] < 0 || tl.name.size() != 17)
                    continue; // follow-up blocks call nothing of their own
                // The entry is made even when there are no calls, so that feaLayoutDifferences()
                // can notice calls which the font has and the text does not.
                std::vector<uint16_t> &calls = out.plans[t].calls[uint16_t(index[l])];
                for (const std::string &c : tl.calls) {
                    // Looked up only now, when all blocks have been walked; a call to a follow-up
                    // block becomes the index of its main lookup.
                    auto it = named.find(c);
                    if (it != named.end() && index[size_t(it->second)] >= 0)
                        calls.push_back(uint16_t(index[size_t(it->second)]));
                }
                std::sort(calls.begin(), calls.end());
                calls.erase(std::unique(calls.begin(), calls.end()), calls.end());
            }
        }
    }
};

std::string systemText(const FeaLangSys &s)
{
    return s.first + " " + s.second;
}

std::string tagsOf(const std::map<std::string, FeaPlanFeature> &features)
{
    std::string t;
    for (const auto &f : features)
        t += (t.empty() ? "" : " ") + f.first;
    return t;
}

std::string indexes(const std::vector<uint16_t> &v)
{
    std::string t;
    for (uint16_t i : v)
        t += (t.empty() ? "" : ", ") + std::to_string(i);
    // Keeps the messages readable when a feature has no lookups left.
    return t.empty() ? "none" : t;
}

} // namespace

FeaTextLayout feaTextLayout(const PedStmtList &psl, const SITable *psi)
{
    // A Resolver serves one run: its nodes, lookups and plans add up and are not reset.
    Resolver r(psl, psi);
    r.run();
    return r.out;
}

// Compares the two plans of each table by language system, by feature and by the calls between
// lookups, with one message per difference. explained[t] silences what the text lacks in table t,
// but not what it has beyond the font.
std::vector<std::string> feaLayoutDifferences(const FeaTextLayout &text, const SfntLayoutTable *gsub,
                                              const SfntLayoutTable *gpos, const bool explained[2])
{
    std::vector<std::string> out;
    const SfntLayoutTable *tables[2] = {gsub, gpos};
    for (int t = 0; t < 2; ++t) {
        const char *name = t == 0 ? "GSUB" : "GPOS";
        const FeaLayoutPlan font = feaFontLayoutPlan(tables[t], t == 0);
        const FeaLayoutPlan &file = text.plans[t];
        // The union of both sides, so that neither side's extra systems are missed; the set also
        // gives the messages a steady order.
        std::set<FeaLangSys> systems;
        for (const auto &s : font.systems)
            systems.insert(s.first);
        for (const auto &s : file.systems)
            systems.insert(s.first);
        for (const FeaLangSys &s : systems) {
            const auto f = font.systems.find(s), x = file.systems.find(s);
            if (f == font.systems.end()) {
                out.push_back(std::string(name) + ": language system " + systemText(s) + ", which the font's " + name +
                              " lacks (features " + tagsOf(x->second) + ")");
                continue;
            }
            if (x == file.systems.end()) {
                if (!explained[t])
                    out.push_back(std::string(name) + ": language system " + systemText(s) + " missing (features " +
                                  tagsOf(f->second) + ")");
                continue;
            }
            std::set<std::string> tags;
            for (const auto &k : f->second)
                tags.insert(k.first);
            for (const auto &k : x->second)
                tags.insert(k.first);
            // Each tag gives at most one message: a different required mark is looked at only
            // where the lookups agree.
            for (const std::string &tag : tags) {
                const auto a = f->second.find(tag), b = x->second.find(tag);
                const std::string where = std::string(name) + " " + systemText(s) + ": feature " + tag;
                if (a == f->second.end())
                    out.push_back(where + ", which the font's lacks there");
                else if (b == x->second.end()) {
                    if (!explained[t])
                        out.push_back(where + " missing");
                } else if (a->second.lookups != b->second.lookups) {
                    // Lookups the font's lacks always differ; fewer, where
                    // the writers left something out, are explained.
                    const bool gained = !std::includes(a->second.lookups.begin(), a->second.lookups.end(),
                                                       b->second.lookups.begin(), b->second.lookups.end());
                    // With 1, 4, 7 in the font, a text with 1, 7 has only lost a lookup and may be
                    // explained, while 1, 5 has gained one and is always reported.
                    if (gained || !explained[t])
                        out.push_back(where + " with lookups " + indexes(b->second.lookups) + " (the font's: " +
                                      indexes(a->second.lookups) + ")");
                }
                else if (a->second.required != b->second.required)
                    out.push_back(where + (b->second.required ? " required (not in the font)"
                                                              : " not required (the font's required feature)"));
            }
        }
        // Goes by the text's entries, so calls of a font lookup that has no main block in the text
        // are not compared.
        for (const auto &c : file.calls) {
            const auto f = font.calls.find(c.first);
            const std::vector<uint16_t> none;
            const std::vector<uint16_t> &mine = f == font.calls.end() ? none : f->second;
            std::vector<uint16_t> more, fewer;
            // Both lists must be sorted. With 3, 5 in the text and 3, 8 in the font, more is 5 and
            // fewer is 8.
            std::set_difference(c.second.begin(), c.second.end(), mine.begin(), mine.end(), std::back_inserter(more));
            std::set_difference(mine.begin(), mine.end(), c.second.begin(), c.second.end(), std::back_inserter(fewer));
            if (!more.empty())
                out.push_back(std::string(name) + " lookup " + std::to_string(c.first) + ": its rules call lookups " +
                              indexes(more) + ", which the font's do not");
            if (!fewer.empty() && !explained[t])
                out.push_back(std::string(name) + " lookup " + std::to_string(c.first) +
                              ": its rules no longer call lookups " + indexes(fewer));
        }
    }
    // Foreign lookups are reported whatever is explained. The refusals in text are not added, so a
    // caller has to read them separately.
    for (const std::string &o : text.otherLookups)
        out.push_back("lookup " + o + " is none of the font's");
    return out;
}
