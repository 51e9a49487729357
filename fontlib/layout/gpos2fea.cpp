// GPOS lookups as feature text, and the class-based and coverage-based
// contextual rules that the GSUB and GPOS writers share: glyph classes
// named @cc_<lookup>_<subtable>_<role>_<class>, defined inside the lookup
// block before the rules that use them; the context subtables that the
// table model does not hold (formats 1 and 3, chaining format 1), read
// from the table's bytes as rules of glyphs and glyph sets.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <set>

#include "featurewriterint.h"
#include "ttgpos.h"
#include "ttmessage.h"
#include "zynmalloc.h"

namespace {

// One definition line of the form "    @cc_4_1_input_2 = [...];" for lookup 4, subtable 1, role
// input, class 2. The rule writers further down build the same name from the same four parts, so a
// change to the pattern here has to be made there as well. The string where repeats the name for
// what feaWriteNames5 reports about the glyphs.
void classLine(FILE *pDump, int32_t L, int32_t S, const char *w, int32_t k, const uint16_t *gids, int32_t n,
               const char *const *psnames, int32_t NumGlyphs)
{
    fprintf(pDump, "    @cc_%d_%d_%s_%i = [", (int)L, (int)S, w, (int)k);
    std::string where;
    feaAppendf(where, "class @cc_%d_%d_%s_%i", (int)L, (int)S, w, (int)k);
    feaWriteNames5(pDump, gids, n, psnames, NumGlyphs, where.c_str());
    fputs("];\n", pDump);
}

// The listed glyphs of an expansion grouped by class, in listing order:
// members of class k at order[start[k] .. start[k + 1]).
struct ByClass {
    // A counting sort keeps this linear in the number of glyphs. For glyphs 10, 11, 12 with
    // classes 2, 1, 2 and ClassMax 2, start ends as {0, 0, 1, 3} and order as {11, 10, 12}: class
    // 1 is order[0], class 2 is order[1] and order[2].
    std::vector<int32_t> start;
    std::vector<uint16_t> order;
    explicit ByClass(const ExpClassDefTab *pex)
    {
        const int32_t m = pex->ClassMax;
        // One entry per class plus a closing one, so that count() can read start[k + 1] for the
        // highest class too. The class values index start unchecked: they must not exceed
        // ClassMax.
        start.assign(size_t(m) + 2, 0);
        for (int32_t i = 0; i < pex->numGIDs; i++)
            start[size_t(pex->classarr[i]) + 1]++;
        for (int32_t k = 0; k <= m; k++)
            start[size_t(k) + 1] += start[size_t(k)];
        order.resize(size_t(pex->numGIDs));
        // A separate copy of the start positions serves as write cursors, one per class. Moving
        // start itself would destroy the bounds that members() and count() rely on.
        std::vector<int32_t> at(start.begin(), start.end() - 1);
        for (int32_t i = 0; i < pex->numGIDs; i++)
            order[size_t(at[pex->classarr[i]]++)] = pex->gidarr[i];
    }
    // k must lie in 0 to ClassMax; Members::of tests the upper bound before it comes here. The
    // pointer leads into order and ends with the life of this object. An empty class gives a
    // pointer that must not be read, with count 0.
    const uint16_t *members(int32_t k) const { return order.data() + start[size_t(k)]; }
    int32_t count(int32_t k) const { return start[size_t(k) + 1] - start[size_t(k)]; }
};

// The classes 1 to ClassMax of an expansion that hold glyphs: a feature
// file has no empty class (compilers refuse "@c = [];"), and a rule naming
// one matches nothing.
void classLines(FILE *pDump, const ExpClassDefTab *pex, int32_t L, int32_t S, const char *w,
                const char *const *psnames, int32_t NumGlyphs)
{
    // Class 0 is not handled here: its glyphs stand in a list of their own, gidarrzero, and the
    // callers decide whether it is worth a definition.
    ByClass by(pex);
    for (int32_t k = 1; k <= pex->ClassMax; k++)
        if (by.count(k) > 0)
            classLine(pDump, L, S, w, k, by.members(k), by.count(k), psnames, NumGlyphs);
}

// The count is taken as 0 when the list is null, so a caller that tests this count needs no test
// of the pointer.
int32_t classZeroCount(const ExpClassDefTab *pex) { return pex->gidarrzero ? pex->numGIDsClass0 : 0; }

} // namespace

// Writes class 0, if it holds glyphs, and then the other classes that hold some. The chaining
// branch of feaWriteClassSubtable uses it once per role; the plain context branch does not,
// because there class 0 is written on demand. A null expansion writes nothing.
void DumpExpandedClassTable(const ExpClassDefTab *pex, int32_t lookup_number, int32_t subtable_number,
                            const char *description, const char *const *psnames, int32_t NumGlyphs, FILE *pDump)
{
    if (!pex)
        return;
    if (classZeroCount(pex) > 0)
        classLine(pDump, lookup_number, subtable_number, description, 0, pex->gidarrzero, classZeroCount(pex), psnames,
                  NumGlyphs);
    classLines(pDump, pex, lookup_number, subtable_number, description, psnames, NumGlyphs);
}

// Copies the class sequences of one rule into vectors, so that context and chaining rules of both
// tables take the same path afterwards. A null array leaves its sequence empty. The backtrack
// classes keep their stored order, nearest glyph first, and are turned round when the rule is
// written. The lookup records are left to the caller.
FeaClassRule feaClassRuleOf(const uint16_t *back, uint16_t nBack, const uint16_t *in, uint16_t nIn,
                            const uint16_t *ahead, uint16_t nAhead)
{
    FeaClassRule r;
    if (back)
        r.back.assign(back, back + nBack);
    // nIn counts the first input glyph, but its class is not stored in the rule: it is the number
    // of the class set. With nIn 3 the array holds two classes, for positions 1 and 2. The test
    // for more than 1 keeps nIn 0 from giving a negative length.
    if (in && nIn > 1)
        r.in.assign(in, in + nIn - 1);
    if (ahead)
        r.ahead.assign(ahead, ahead + nAhead);
    return r;
}

// Works in three stages: expand the class definitions, write the classes the rules can name, then
// write the rules set by set. The index of a set in sets is the input class of the first glyph.
// The arrays formats and defs are ordered backtrack, input, lookahead, and format 0 means that the
// role has no definition. Returns 1 when a definition cannot be expanded, otherwise 0, also when
// single rules were left out.
int32_t feaWriteClassSubtable(FILE *pDump, bool gsub, bool context, int32_t L, int32_t S, const LookupListTable *pLLT,
                              const CoverageTable *pCoverage, const uint16_t formats[3], const void *const defs[3],
                              const std::vector<std::vector<FeaClassRule>> &sets, int32_t NumGlyphs,
                              const char *const *psnames)
{
    const char *table = gsub ? "GSUB" : "GPOS";
    static const char *const chainRoles[3] = {"back", "input", "ahead"};
    // The input role counts as used from the start, because ex[1] is read without a null test
    // below. The other two are set only when a rule has classes for them.
    bool used[3] = {false, true, false};
    bool class0 = false; // context: a rule names class 0 after its first position, or set 0 has rules
    for (size_t c = 0; c < sets.size(); c++)
        for (const FeaClassRule &r : sets[c]) {
            used[0] = used[0] || !r.back.empty();
            used[2] = used[2] || !r.ahead.empty();
            if (c == 0)
                class0 = true;
            for (uint16_t k : r.in)
                class0 = class0 || k == 0;
        }
    ExpClassDefTab *ex[3] = {nullptr, nullptr, nullptr};
    // Frees the expansions on the failure path and at the end. The pointers are passed by address
    // and captured by reference, so it works on the current contents of ex at both places.
    auto release = [&]() {
        for (ExpClassDefTab *&e : ex)
            FreeExpClassDefTab(&e);
    };
    // A plain context subtable has a definition for the input role alone; ex[0] and ex[2] stay
    // null for it.
    for (int k = 0; k < 3; k++) {
        if (context && k != 1)
            continue;
        if (formats[k] != 0)
            ex[k] = ExpandClassDefinitionTable(formats[k], defs[k], NumGlyphs);
        else if (used[k])
            ex[k] = feaEmptyClassDef(NumGlyphs);
        else
            continue;
        // All expansions are made before the first class line is written, so a failure leaves just
        // the comment in the output and no class definitions without rules.
        if (!ex[k]) {
            std::string t;
            feaAppendf(t, "class definition (format %d) that could not be expanded: subtable left out", formats[k]);
            feaLeftOut(pDump, table, L, S, t.c_str());
            release();
            return 1;
        }
    }
    if (context) {
        // Class 0 takes in the glyphs that the definition does not list, which can be most of the
        // font, so for a plain context subtable it is written only when a rule may need it.
        if (class0) {
            ttMessage("[NOTE] need to print class 0 to feature file .....be patient.\n");
            if (classZeroCount(ex[1]) > 0)
                classLine(pDump, L, S, "match", 0, ex[1]->gidarrzero, classZeroCount(ex[1]), psnames, NumGlyphs);
            ttMessage("[NOTE] Done printing  class 0.\n");
        }
        classLines(pDump, ex[1], L, S, "match", psnames, NumGlyphs);
    } else {
        for (int k = 0; k < 3; k++)
            if (ex[k])
                DumpExpandedClassTable(ex[k], L, S, chainRoles[k], psnames, NumGlyphs, pDump);
    }
    // The first input position of a rule of class set c: the coverage
    // glyphs of input class c (class 0: the class-0 glyphs of the coverage).
    int32_t nv = 0;
    // This array belongs to the function and is released with free() at the end; nv is its length.
    uint16_t *cov = ExpandCoverageTable(pCoverage, &nv);
    // Tables indexed directly by glyph id. With 65,536 entries no 16-bit id can fall outside them.
    // If the definition lists a glyph twice, its first class holds, because listed is set at the
    // first occurrence.
    std::vector<uint16_t> classOf(65536, 0);
    std::vector<uint8_t> listed(65536, 0);
    for (int32_t i = 0; i < ex[1]->numGIDs; i++)
        if (!listed[ex[1]->gidarr[i]]) {
            listed[ex[1]->gidarr[i]] = 1;
            classOf[ex[1]->gidarr[i]] = ex[1]->classarr[i];
        }
    // Has to run before the rule loop, which takes the first glyphs of class set 0 from the fields
    // gidarrzeroandcovtab and numGIDsClass0AndCovTab. A failure is reported and the other class
    // sets are still written.
    if (ClassDefAndCoverageTable(ex[1], pCoverage) != 0)
        feaWarning("%s lookup %d subtable %d: no memory for the class-0 glyphs of the coverage", table, (int)L,
                   (int)S);
    const char *inRole = context ? "match" : "input";
    std::string where;
    feaAppendf(where, "%s lookup %d subtable %d", table, (int)L, (int)S);
    // The glyph count of each class of each role: a rule that names a class
    // without glyphs (one past the highest class, or one the definition
    // leaves empty) matches nothing and has no class to name in the text.
    std::vector<int32_t> counts[3];
    for (int k = 0; k < 3; k++)
        if (ex[k]) {
            ByClass by(ex[k]);
            counts[k].assign(size_t(ex[k]->ClassMax) + 1, 0);
            // ByClass knows only the listed glyphs, so the size of class 0 comes from the separate
            // list. The loop after it starts at 1 in order not to overwrite this.
            counts[k][0] = classZeroCount(ex[k]);
            for (int32_t j = 1; j <= ex[k]->ClassMax; j++)
                counts[k][size_t(j)] = by.count(j);
        }
    static const char *const roles[3] = {"back", nullptr, "ahead"};
    int32_t leftOut = 0, reordered = 0;
    for (size_t c = 0; c < sets.size(); c++) {
        if (sets[c].empty())
            continue;
        // The first position is narrowed to coverage glyphs, since a glyph of the right class
        // outside the coverage cannot start a rule. If class 2 is {A, B, C} and the coverage holds
        // A and C, the rules of set 2 begin with [A C].
        std::vector<uint16_t> first;
        if (c == 0)
            first.assign(ex[1]->gidarrzeroandcovtab, ex[1]->gidarrzeroandcovtab + ex[1]->numGIDsClass0AndCovTab);
        else
            for (int32_t i = 0; i < nv; i++)
                if (listed[cov[i]] && classOf[cov[i]] == c)
                    first.push_back(cov[i]);
        if (first.empty()) {
            // No glyph can start the rules of this class set.
            fprintf(pDump, "# %d rules of class set %d left out: no glyph of the coverage is in class %d\n",
                    (int)sets[c].size(), (int)c, (int)c);
            leftOut += int32_t(sets[c].size());
            continue;
        }
        // The rule is taken by value because its records are filtered below, while sets is const
        // and belongs to the caller.
        for (FeaClassRule r : sets[c]) {
            // A plain context subtable has no backtrack or lookahead classes in the file, so a
            // rule with such parts would refer to undefined names.
            if (context && (!r.back.empty() || !r.ahead.empty()))
                continue;
            r.records = feaRecordsApplying(pLLT, r.records);
            // Records past the input glyphs (the first and r.in) apply
            // nowhere, as the shapers skip them.
            r.records.erase(std::remove_if(r.records.begin(), r.records.end(),
                                           [&](const std::pair<uint16_t, uint16_t> &rec) {
                                               // Position 0 is the first glyph, which r.in does not
                                               // contain, so r.in.size() itself is still a valid
                                               // position. With two classes in r.in the positions
                                               // are 0, 1 and 2, and a record for 3 is dropped.
                                               // feaWriteSequenceRule compares with >= because its
                                               // list includes the first glyph.
                                               return rec.first > r.in.size();
                                           }),
                            r.records.end());
            // The first class of the rule that holds no glyph, if any.
            int emptyRole = -1;
            uint16_t emptyClass = 0;
            const std::vector<uint16_t> *parts[3] = {&r.back, &r.in, &r.ahead};
            for (int k = 0; k < 3 && emptyRole < 0; k++)
                for (uint16_t cls : *parts[k]) {
                    const std::vector<int32_t> &n = counts[k];
                    // The size test comes first: a class past the highest one has no entry in n.
                    // For a plain context subtable the backtrack and lookahead counts are empty,
                    // but rules with those parts were skipped above.
                    if (cls >= n.size() || n[cls] == 0) {
                        emptyRole = k;
                        emptyClass = cls;
                        break;
                    }
                }
            if (emptyRole >= 0) {
                fprintf(pDump, "# rule naming the empty class @cc_%d_%d_%s_%d left out (it matches nothing)\n", (int)L,
                        (int)S, emptyRole == 1 ? inRole : roles[emptyRole], (int)emptyClass);
                // Kept apart from reordered because the two have different weight: a rule counted
                // here could match nothing, so a warning is enough, while a reordered rule would
                // have had an effect and is reported as omitted.
                leftOut++;
                continue;
            }
            // Asked after the filtering, so that a record which applies nowhere cannot make the
            // order look wrong.
            if (feaRecordOrderLost(gsub, pLLT, r.records)) {
                fputs("# rule whose lookups apply in another order than their positions left out (a feature file "
                      "applies them in position order)\n",
                      pDump);
                ++reordered;
                continue;
            }
            // The lookup count gives FeaRule the number of lookups that exist; -1 is passed when
            // there is no lookup table to count.
            FeaRule rule(psnames, NumGlyphs, pLLT && pLLT->pLookupTable ? pLLT->LookupCount : -1);
            rule.lookupList = pLLT;
            // A rule without records still matters: it matches and so keeps the later rules of the
            // lookup from being tried at that place. The feature file expresses this with
            // "ignore".
            rule.f(r.records.empty() ? "    ignore %s " : "    %s ", gsub ? "sub" : "pos");
            // The backtrack classes are stored nearest first, and a feature file lists them in
            // reading order. Stored {3, 5} is written as class 5, class 3 and then the input, so
            // the loop runs downwards.
            for (size_t b = r.back.size(); b-- > 0;)
                rule.f("@cc_%d_%d_back_%d ", (int)L, (int)S, r.back[b]);
            // The first position is written as a glyph list and not by its class name, since the
            // named class may hold glyphs that the coverage does not.
            rule.s("[");
            for (uint16_t g : first)
                rule.glyph(g, " ");
            rule.s("]'");
            // Writes the lookups for one input position directly after that position, which is
            // where the syntax wants them. Several records for one position keep their stored
            // order.
            auto lookups = [&](size_t pos) {
                for (const auto &rec : r.records)
                    if (rec.first == pos)
                        rule.lookup(table, rec.second, true);
            };
            lookups(0);
            for (size_t j = 0; j < r.in.size(); j++) {
                rule.f(" @cc_%d_%d_%s_%d'", (int)L, (int)S, inRole, r.in[j]);
                // r.in starts at the second glyph, so entry j is input position j + 1 in the
                // records.
                lookups(j + 1);
            }
            for (uint16_t a : r.ahead)
                rule.f(" @cc_%d_%d_ahead_%d", (int)L, (int)S, a);
            rule.s(";\n");
            rule.write(pDump, where.c_str());
        }
    }
    if (leftOut > 0)
        feaWarning("%s: %d rules naming a class without glyphs left out (they match nothing)", where.c_str(),
                   (int)leftOut);
    if (reordered > 0)
        feaOmitted(FEA_OMITTED_RULES, uint32_t(reordered),
                   "%s: %d rules whose lookups apply in another order than their positions left out (a feature "
                   "file cannot hold the order)",
                   where.c_str(), (int)reordered);
    free(cov);
    release();
    return 0;
}

// Tells whether writing the rule in a feature file would change its result. Records for positions
// 0, 0, 2 are in order, as equal positions keep their sequence. Records for 1 and then 0 are out
// of order: in GSUB that is accepted if both lookups are of type 1 or 3, but a ligature lookup
// among them (type 4) makes the answer true, because it changes which glyph stands at a later
// position.
bool feaRecordOrderLost(bool gsub, const LookupListTable *pLLT, const std::vector<std::pair<uint16_t, uint16_t>> &records)
{
    // The compilers apply a rule's lookups in the order of their positions.
    bool sorted = true;
    for (size_t k = 1; k < records.size() && sorted; k++)
        sorted = records[k - 1].first <= records[k].first;
    if (sorted || !gsub)
        return false; // adjustments at their positions do not depend on their order
    // Out of order: harmless while every lookup keeps the glyph count (single
    // and alternate substitutions change only the glyph at their position).
    for (const auto &rec : records) {
        // A lookup whose type cannot be read is taken to depend on the order, so the rule is left
        // out and not written with a possibly different effect.
        if (!pLLT || !pLLT->pLookupTable || rec.second >= pLLT->LookupCount)
            return true;
        const uint16_t type = pLLT->pLookupTable[rec.second].LookupType;
        if (type != 1 && type != 3)
            return true;
    }
    return false;
}

// Turns the coverages of one format 3 rule into glyph sets and hands them to feaWriteSequenceRule.
// Each coverage stands for one position. The brackets are requested even for sets of one glyph.
void feaWriteChainCoverageRule(FILE *pDump, bool gsub, int32_t L, int32_t S, const LookupListTable *pLLT,
                               const CoverageTable *back, uint16_t nBack, const CoverageTable *in, uint16_t nIn,
                               const CoverageTable *ahead, uint16_t nAhead,
                               const std::vector<std::pair<uint16_t, uint16_t>> &records, int32_t NumGlyphs,
                               const char *const *psnames)
{
    FeaSeqRule rule;
    auto cover = [](const CoverageTable *c) {
        int32_t n = 0;
        uint16_t *g = ExpandCoverageTable(c, &n);
        // The length is forced to 0 when the expansion gave null, so that the vector comes out
        // empty. An empty position then makes feaWriteSequenceRule leave the rule out, since it
        // could match nothing.
        std::vector<uint16_t> v(g, g + (g ? n : 0));
        free(g);
        return v;
    };
    // FeaSeqRule holds the backtrack in reading order, but the table stores the nearest glyph
    // first, so it is filled from the last coverage down. feaWriteSequenceRule does not reverse
    // again. A null array adds no positions.
    for (uint16_t b = nBack; back && b-- > 0;)
        rule.back.push_back(cover(&back[b]));
    for (uint16_t i = 0; in && i < nIn; i++)
        rule.in.push_back(cover(&in[i]));
    for (uint16_t a = 0; ahead && a < nAhead; a++)
        rule.ahead.push_back(cover(&ahead[a]));
    rule.records = records;
    feaWriteSequenceRule(pDump, gsub, L, S, pLLT, rule, true, NumGlyphs, psnames);
}

// Writes one rule whose positions are sets of glyphs, for the chaining coverage format as well as
// for the rules read from the table's bytes. The input in rule0 includes the first glyph, and its
// backtrack must already be in reading order, farthest glyph first. With brackets false a position
// of one glyph is written as a bare name; larger sets are bracketed in both cases.
void feaWriteSequenceRule(FILE *pDump, bool gsub, int32_t L, int32_t S, const LookupListTable *pLLT,
                          const FeaSeqRule &rule0, bool brackets, int32_t NumGlyphs, const char *const *psnames)
{
    const char *table = gsub ? "GSUB" : "GPOS";
    // The filtering below changes the records, so it works on a copy and the caller's rule stays
    // as it was.
    FeaSeqRule r = rule0;
    r.records = feaRecordsApplying(pLLT, r.records);
    // A record whose sequence index lies past the input glyphs applies
    // nowhere (the shapers skip it): the rule matches and does nothing.
    r.records.erase(std::remove_if(r.records.begin(), r.records.end(),
                                   [&](const std::pair<uint16_t, uint16_t> &rec) { return rec.first >= r.in.size(); }),
                    r.records.end());
    if (feaRecordOrderLost(gsub, pLLT, r.records)) {
        fputs("# rule whose lookups apply in another order than their positions left out (a feature file applies "
              "them in position order)\n",
              pDump);
        feaOmitted(FEA_OMITTED_RULES, 1,
                   "%s lookup %d subtable %d: a rule whose lookups apply in another order than their positions left "
                   "out (a feature file cannot hold the order)",
                   table, (int)L, (int)S);
        return;
    }
    FeaRule rule(psnames, NumGlyphs, pLLT && pLLT->pLookupTable ? pLLT->LookupCount : -1);
    rule.lookupList = pLLT;
    // Becomes true as soon as one position has no glyphs. The text is built to the end all the
    // same and dropped afterwards, which keeps the checks in one place.
    bool empty = r.in.empty();
    rule.f(r.records.empty() ? "    ignore %s " : "    %s ", gsub ? "sub" : "pos");
    auto position = [&](const std::vector<uint16_t> &g, bool marked) {
        if (g.empty())
            empty = true;
        // The quote that marks an input glyph follows the name directly for a single glyph and
        // follows the closing bracket for a set. Backtrack and lookahead positions get none.
        if (g.size() == 1 && !brackets) {
            rule.glyph(g[0], marked ? "' " : " ");
            return;
        }
        rule.s("[");
        for (uint16_t x : g)
            rule.glyph(x, " ");
        rule.s(marked ? "]' " : "] ");
    };
    for (const std::vector<uint16_t> &g : r.back)
        position(g, false);
    for (size_t i = 0; i < r.in.size(); i++) {
        position(r.in[i], true);
        for (const auto &rec : r.records)
            if (rec.first == i)
                rule.lookup(table, rec.second, false);
    }
    for (const std::vector<uint16_t> &g : r.ahead)
        position(g, false);
    rule.s(";\n");
    // A rule needs a glyph at each of its positions, so one empty set, or an input without
    // positions, means that it can match nothing. The comment in the output replaces it and
    // nothing is counted as omitted.
    if (empty) {
        fputs("# rule with an empty coverage left out (it matches nothing)\n", pDump);
        return;
    }
    std::string where;
    feaAppendf(where, "%s lookup %d subtable %d", table, (int)L, (int)S);
    rule.write(pDump, where.c_str());
}

// ---------------------------------------------------------------- context subtables from the table's bytes

namespace {

// A view of table bytes that belong to somebody else; nothing here copies or frees them.
struct RawLayout {
    const uint8_t *bytes = nullptr;
    uint32_t length = 0;
};
RawLayout g_rawLayout[2]; // GPOS, GSUB

// Bounded big-endian reads of one subtable: a read outside the table, a
// malformed count or more glyphs than the budget fail the whole subtable.
struct RawReader {
    // Failure is sticky: once bad is set it stays set, and failed reads give 0. Code that parses a
    // structure can therefore read several fields in a row and test bad once, provided that loops
    // over counts test it too and that the result is thrown away at the end.
    const uint8_t *b;
    uint32_t n;
    // Glyph and record words read: offsets may lead many times to the same
    // rules, so what one subtable reads is bounded by the table's length.
    uint64_t budget;
    bool bad = false;
    RawReader(const uint8_t *bytes, uint32_t length)
        : b(bytes), n(length), budget(std::min<uint64_t>(1u << 24, 8ull * length + 65536))
    {
    }
    // The position is 64 bits wide, so sums of offsets taken from the table cannot wrap round to a
    // small number and pass the bounds test.
    uint16_t u16(uint64_t at)
    {
        if (at + 2 > n || budget == 0) {
            bad = true;
            return 0;
        }
        budget--;
        return uint16_t(b[at] << 8 | b[at + 1]);
    }
    uint32_t u32(uint64_t at) { return uint32_t(u16(at)) << 16 | u16(at + 2); }
    std::vector<uint16_t> words(uint64_t at, uint32_t count)
    {
        std::vector<uint16_t> v;
        // The whole array is checked against the table length and the budget before memory is
        // reserved, so a wild count costs no allocation.
        if (at + 2ull * count > n || count > budget) {
            bad = true;
            return v;
        }
        v.reserve(count);
        for (uint32_t k = 0; k < count; k++)
            v.push_back(u16(at + 2ull * k));
        return v;
    }
    // The glyphs of a coverage in coverage index order.
    std::vector<uint16_t> coverage(uint64_t at)
    {
        std::vector<uint16_t> v;
        // Both formats begin with the format and a count. In format 1 the count is that of the
        // glyph ids that follow, already in index order; in format 2 it is that of range records
        // of 6 bytes with first glyph, last glyph and the coverage index of the first glyph.
        const uint16_t format = u16(at), count = u16(at + 2);
        if (format == 1)
            return words(at + 4, count);
        if (format != 2) {
            bad = true;
            return v;
        }
        std::vector<std::pair<uint32_t, uint16_t>> indexed;
        for (uint32_t k = 0; k < count && !bad; k++) {
            const uint16_t first = u16(at + 4 + 6ull * k), last = u16(at + 6 + 6ull * k),
                           index = u16(at + 8 + 6ull * k);
            // Testing against the budget before the subtraction below keeps the unsigned budget
            // from wrapping. A reversed range fails here too, as its length would come out wrong.
            if (last < first || uint32_t(last - first) + 1 > budget) {
                bad = true;
                break;
            }
            budget -= uint32_t(last - first) + 1;
            // A range 20 to 22 with start index 5 gives the pairs (5, 20), (6, 21) and (7, 22).
            // The loop counter has 32 bits: a 16-bit one would never pass a last glyph of 65,535.
            for (uint32_t g = first; g <= last; g++)
                indexed.emplace_back(index + (g - first), uint16_t(g));
        }
        // The place of a glyph in the result decides which rule set it gets in feaRawContextRules,
        // so the ranges are put in index order even if the table stores them otherwise. Being
        // stable, the sort keeps table order among equal indexes.
        std::stable_sort(indexed.begin(), indexed.end(),
                         [](const std::pair<uint32_t, uint16_t> &a, const std::pair<uint32_t, uint16_t> &c) {
                             return a.first < c.first;
                         });
        for (const auto &e : indexed)
            v.push_back(e.second);
        return v;
    }
    std::vector<std::pair<uint16_t, uint16_t>> records(uint64_t at, uint16_t count)
    {
        std::vector<std::pair<uint16_t, uint16_t>> v;
        // A record is two words, the input position and the lookup index. The test of bad ends the
        // loop at the first failed read, so a large count past the end of the table does not fill
        // the vector with zeros.
        for (uint16_t k = 0; k < count && !bad; k++)
            v.emplace_back(u16(at + 4ull * k), u16(at + 4ull * k + 2));
        return v;
    }
};

// Wraps each glyph in a set of its own. Format 1 rules name glyphs where format 3 names coverages,
// and in this form both fit FeaSeqRule.
std::vector<std::vector<uint16_t>> singles(const std::vector<uint16_t> &g)
{
    std::vector<std::vector<uint16_t>> v;
    for (uint16_t x : g)
        v.push_back({x});
    return v;
}

} // namespace

// Makes the bytes of a GSUB or GPOS table available to feaRawContextRules for as long as the
// object lives. Only the pointer is kept, so the bytes have to outlive the object. There is one
// slot per table kind: a second object for the same kind replaces the first, and the destruction
// of either one empties the slot.
FeaLayoutTableBytes::FeaLayoutTableBytes(bool gsub, const uint8_t *bytes, uint32_t length) : m_gsub(gsub)
{
    g_rawLayout[gsub ? 1 : 0] = {bytes, bytes ? length : 0};
}

FeaLayoutTableBytes::~FeaLayoutTableBytes() { g_rawLayout[m_gsub ? 1 : 0] = RawLayout(); }

// Names the context formats that have to come from the bytes. For GSUB these are type 5 in formats
// 1 and 3 and type 6 in format 1; for GPOS type 7 and type 8 in the same formats. The type must be
// the inner one when the subtable is wrapped in an extension.
bool feaUnreadContextFormat(bool gsub, uint16_t type, uint16_t format)
{
    const uint16_t context = gsub ? 5 : 7, chain = gsub ? 6 : 8;
    return (type == context && (format == 1 || format == 3)) || (type == chain && format == 1);
}

// Finds subtable S of lookup L in the registered bytes and reads its rules into *out. False means
// that there are no bytes, that they do not fit the model, or that something in the subtable is
// malformed. In the last case *out may already hold some rules, so a caller must not use it after
// false.
bool feaRawContextRules(bool gsub, const LookupListTable *pLLT, int32_t L, int32_t S, uint16_t type, uint16_t format,
                        std::vector<FeaSeqRule> *out)
{
    out->clear();
    const RawLayout &t = g_rawLayout[gsub ? 1 : 0];
    if (!t.bytes || !pLLT || !pLLT->pLookupTable || L < 0 || L >= pLLT->LookupCount || S < 0 ||
        !feaUnreadContextFormat(gsub, type, format))
        return false;
    RawReader r(t.bytes, t.length);
    // The table's lookup and subtable must be the model's (same counts).
    const uint32_t list = r.u16(8);
    if (list == 0 || r.u16(list) != pLLT->LookupCount)
        return false;
    // For lookup 3 the offset stands at list + 2 + 6. The lookup found there has its type at byte
    // 0, its subtable count at byte 4 and its subtable offsets from byte 6, relative to the
    // lookup.
    const uint32_t lookup = list + r.u16(list + 2 + 2ull * uint32_t(L));
    uint16_t rawType = r.u16(lookup);
    if (r.u16(lookup + 4) != pLLT->pLookupTable[L].SubTableCount || S >= pLLT->pLookupTable[L].SubTableCount)
        return false;
    uint64_t sub = lookup + r.u16(lookup + 6 + 2ull * uint32_t(S));
    // An extension subtable holds format 1, the real type and a 32-bit offset counted from the
    // extension subtable itself. The caller passes the inner type, so the wrapper is followed
    // before the types are compared.
    if (rawType == (gsub ? 7 : 9)) {
        if (r.u16(sub) != 1)
            return false;
        rawType = r.u16(sub + 2);
        sub += r.u32(sub + 4);
    }
    // The last check that the bytes and the model speak of the same subtable. If type or format
    // differ, the layout assumed below would not hold.
    if (r.bad || rawType != type || r.u16(sub) != format)
        return false;
    const bool chain = type == (gsub ? 6 : 8);
    if (!chain && format == 3) {
        // Format 3 is one rule: a glyph count, a record count, the coverage offsets from byte 6
        // and then the records. With two glyphs the records begin at sub + 10.
        const uint16_t n = r.u16(sub + 2), records = r.u16(sub + 4);
        FeaSeqRule rule;
        for (uint16_t k = 0; k < n && !r.bad; k++)
            rule.in.push_back(r.coverage(sub + r.u16(sub + 6 + 2ull * k)));
        rule.records = r.records(sub + 6 + 2ull * n, records);
        // A rule has at least its first input glyph, so a count of 0 marks the subtable as
        // malformed.
        if (n == 0)
            r.bad = true;
        out->push_back(std::move(rule));
        return !r.bad;
    }
    // Format 1: a rule set per coverage glyph, its rules in order.
    const std::vector<uint16_t> first = r.coverage(sub + r.u16(sub + 2));
    const uint16_t sets = r.u16(sub + 4);
    for (uint32_t i = 0; i < sets && i < first.size() && !r.bad; i++) {
        const uint16_t off = r.u16(sub + 6 + 2ull * i);
        // Offset 0 stands for a glyph without rules. It has to be skipped, since following it
        // would read the subtable's own header as a rule set.
        if (off == 0)
            continue;
        const uint64_t set = sub + off;
        const uint16_t rules = r.u16(set);
        for (uint32_t k = 0; k < rules && !r.bad; k++) {
            // p moves through one rule from part to part. Each part's length is known only after
            // its count has been read, so the steps cannot be exchanged.
            uint64_t p = set + r.u16(set + 2 + 2ull * k);
            FeaSeqRule rule;
            if (chain) {
                const uint16_t nb = r.u16(p);
                std::vector<uint16_t> back = r.words(p + 2, nb);
                std::reverse(back.begin(), back.end()); // stored nearest first
                rule.back = singles(back);
                p += 2 + 2ull * nb;
            }
            // The two rule layouts differ here. A plain rule has glyph count and record count side
            // by side before the glyphs, 4 bytes together; a chaining rule has only the input
            // count here, 2 bytes, and its record count follows the lookahead glyphs.
            const uint16_t ni = r.u16(p);
            const uint16_t nr = chain ? 0 : r.u16(p + 2);
            // The count includes the first glyph, which the rule does not store. A count of 0 must
            // be stopped here, because ni - 1u would wrap to a huge number.
            if (ni == 0) {
                r.bad = true;
                break;
            }
            std::vector<uint16_t> in = {first[i]};
            const std::vector<uint16_t> rest = r.words(p + (chain ? 2 : 4), ni - 1u);
            in.insert(in.end(), rest.begin(), rest.end());
            rule.in = singles(in);
            // For a plain rule with three input glyphs the two stored ones occupy p + 4 to p + 7,
            // and the records begin at p + 8.
            p += (chain ? 2 : 4) + 2ull * (ni - 1u);
            uint16_t count = nr;
            if (chain) {
                const uint16_t na = r.u16(p);
                rule.ahead = singles(r.words(p + 2, na));
                p += 2 + 2ull * na;
                count = r.u16(p);
                p += 2;
            }
            rule.records = r.records(p, count);
            out->push_back(std::move(rule));
        }
    }
    return !r.bad;
}

// Returns false before anything is written, so the caller can still put its own note about the
// subtable into the file. After true the subtable is dealt with, even if single rules were left
// out on the way.
bool feaWriteRawContext(FILE *pDump, bool gsub, int32_t L, int32_t S, const LookupListTable *pLLT, uint16_t type,
                        uint16_t format, int32_t NumGlyphs, const char *const *psnames)
{
    std::vector<FeaSeqRule> rules;
    if (!feaRawContextRules(gsub, pLLT, L, S, type, format, &rules))
        return false;
    fputs("\n", pDump);
    // Format 1 names glyphs one by one; format 3 sets of glyphs.
    const bool sets = format == 3;
    for (const FeaSeqRule &r : rules)
        feaWriteSequenceRule(pDump, gsub, L, S, pLLT, r, sets, NumGlyphs, psnames);
    return true;
}

// The lookups named by the rules of lookup L that only the bytes can supply, each once and in the
// order of first mention. gposRefs adds them to those found through the model. Subtables that
// cannot be read contribute nothing.
std::vector<uint16_t> feaRawReferencedLookups(bool gsub, const LookupListTable *pLLT, int32_t L)
{
    std::vector<uint16_t> out;
    if (!pLLT || !pLLT->pLookupTable || L < 0 || L >= pLLT->LookupCount)
        return out;
    const LookupTable &lt = pLLT->pLookupTable[L];
    for (uint16_t i = 0; lt.pSTS && i < lt.SubTableCount; i++) {
        uint16_t type = lt.LookupType;
        const SubTableStruct *s = &lt.pSTS[i];
        // type and s are passed on as variables that the call may replace by the inner type and
        // subtable. They are set afresh for each subtable, because the inner types belong to one
        // subtable at a time.
        feaUnwrapExtension(gsub ? 7 : 9, type, s);
        if (!s || !feaUnreadContextFormat(gsub, type, s->SubstFormat))
            continue;
        std::vector<FeaSeqRule> rules;
        if (!feaRawContextRules(gsub, pLLT, L, i, type, s->SubstFormat, &rules))
            continue;
        for (const FeaSeqRule &r : rules)
            for (const auto &rec : r.records)
                if (std::find(out.begin(), out.end(), rec.second) == out.end())
                    out.push_back(rec.second);
    }
    return out;
}

// ---------------------------------------------------------------- value records, anchors, devices

namespace {

// A value record stores only the fields whose bits are set in ValueFormat, one after the other.
// The place of a field is therefore the number of set bits below its own. With format 0x0005 bit 2
// is found in Val[1], while bit 1 is absent and gives 0.
int16_t packedValue(uint16_t ValueFormat, const int16_t *Val, int bit)
{
    if (!(ValueFormat & (1u << bit)) || !Val)
        return 0;
    int k = 0;
    for (int b = 0; b < bit; b++)
        if (ValueFormat & (1u << b))
            k++;
    return Val[k];
}

// Gives the four-number form whatever the format holds, with 0 for absent fields. Format 0x0004
// with the value -40 becomes "<0 0 -40 0>".
std::string valueText(uint16_t ValueFormat, const int16_t *Val)
{
    std::string s;
    feaAppendf(s, "<%d %d %d %d>", packedValue(ValueFormat, Val, 0), packedValue(ValueFormat, Val, 1),
               packedValue(ValueFormat, Val, 2), packedValue(ValueFormat, Val, 3));
    return s;
}

const int16_t *valsOf(const ValueRecord *v) { return v ? v->Val : nullptr; }

bool hasDevice(const ValueRecord *v)
{
    return v && (v->pDevice[0] || v->pDevice[1] || v->pDevice[2] || v->pDevice[3]);
}

// A value record with its device tables: "<x y xAdvance yAdvance>", and,
// when the record has a device table, the four device texts (placement x
// and y, advance x and y) before the closing ">".
std::string valueRecordText(uint16_t ValueFormat, const ValueRecord *v)
{
    std::string s = valueText(ValueFormat, valsOf(v));
    // Bits 4 to 7 announce device tables. Both the format bits and an actual table are required;
    // otherwise the short form with four numbers is enough.
    if (!(ValueFormat & 0xF0) || !hasDevice(v))
        return s;
    // Takes off the closing ">" so that the device texts come inside the record. Each of them
    // begins with its own blank, and an absent table still gets its NULL text, since the four are
    // told apart by position.
    s.pop_back();
    for (int k = 0; k < 4; k++)
        s += feaDeviceText(v->pDevice[k]);
    return s + ">";
}

// The number of 16-bit words that hold the deltas: 8, 4 or 2 deltas fit into one word in formats
// 1, 2 and 3. The sizes 11 to 20 are ten deltas and take 2, 3 or 5 words. An unknown format gives
// 0, which feaDeviceText turns into a NULL device.
uint16_t deviceWords(const DeviceTable *d)
{
    const uint32_t sizes = uint16_t(d->EndSize - d->StartSize + 1);
    switch (d->DeltaFormat) {
    case 1:
        return uint16_t((sizes + 7) / 8);
    case 2:
        return uint16_t((sizes + 3) / 4);
    case 3:
        return uint16_t((sizes + 1) / 2);
    default:
        return 0;
    }
}

} // namespace

void dumpValueRecord2feaNew(uint16_t ValueFormat, const int16_t *Val, FILE *pDump)
{
    fputs(valueText(ValueFormat, Val).c_str(), pDump);
}

// Looks at placement and advance only. A record with four zeros may still have device tables that
// move glyphs at some sizes, which is why pairAdj asks hasDevice as well.
int32_t isValueRecordZero(uint16_t ValueFormat, const int16_t *Val)
{
    for (int b = 0; b < 4; b++)
        if (packedValue(ValueFormat, Val, b) != 0)
            return 0;
    return 1;
}

void DumpValueRecord2fea(FILE *pDump, const char *, uint16_t ValueFormat, const ValueRecord *pV)
{
    // k counts the values already printed and differs from the bit number b as soon as a lower bit
    // is clear, because Val has no entry for such a bit.
    int k = 0;
    for (int b = 0; b < 8; b++)
        if (ValueFormat & (1u << b))
            fprintf(pDump, "%d;\n", pV && pV->Val ? pV->Val[k++] : 0);
}

// The text begins with a blank so that it can be appended straight to numbers or to another device
// text. Only sizes with a delta other than 0 are listed. Format 2 with StartSize 12, EndSize 13
// and the word 0x1F00 gives " <device 12 1,13 -1>".
std::string feaDeviceText(const DeviceTable *d)
{
    if (!d)
        return " <device NULL>";
    const uint16_t n = deviceWords(d);
    std::string s = " <device ";
    if (n == 0 || !d->DeltaValue)
        return s + "NULL>";
    const int bits = d->DeltaFormat == 1 ? 2 : d->DeltaFormat == 2 ? 4 : 8;
    uint32_t size = d->StartSize;
    bool first = true;
    // The deltas lie in each word from the high bits to the low ones. size moves on with each
    // delta, also with those that are 0 and not written, or the later sizes would be wrong.
    for (uint16_t w = 0; w < n; w++)
        for (int shift = 16 - bits; shift >= 0; shift -= bits, size++) {
            int v = int((d->DeltaValue[w] >> shift) & ((1u << bits) - 1));
            // The deltas are signed numbers in two's complement. With 4 bits the values 8 to 15
            // stand for -8 to -1, so 15 becomes 15 - 16 = -1.
            if (v >= (1 << (bits - 1)))
                v -= 1 << bits;
            // The last word may have room for more deltas than there are sizes; what lies past
            // EndSize is padding and is not written.
            if (v != 0 && size <= d->EndSize) {
                feaAppendf(s, "%s%u %d", first ? "" : ",", size, v);
                first = false;
            }
        }
    // A table whose deltas are all 0 does nothing.
    return first ? std::string(" <device NULL>") : s + ">";
}

void dumpDeviceTable2fea(const DeviceTable *pDevice, FILE *pDump, int32_t)
{
    fputs(feaDeviceText(pDevice).c_str(), pDump);
}

// Chooses among three forms: with a contour point for format 2, with device tables for format 3 if
// there is at least one, and plain coordinates for the rest. The anchor must not be null;
// anchorOrNull handles the absent ones.
std::string feaAnchorText(const AnchorTable *a, std::string &comments)
{
    std::string s;
    if (a->AnchorFormat == 2) {
        feaAppendf(s, "<anchor %d %d contourpoint %d>", a->XCoordinate, a->YCoordinate, a->AnchorPoint);
        return s;
    }
    // The device pointer counts only when the format is 3 and the offset in the table is not 0. If
    // just one axis has a table, the other one is written as NULL, because the syntax expects
    // both.
    const DeviceTable *x = a->AnchorFormat == 3 && a->XDeviceTable ? a->pXDeviceTable : nullptr;
    const DeviceTable *y = a->AnchorFormat == 3 && a->YDeviceTable ? a->pYDeviceTable : nullptr;
    if (x || y) {
        feaAppendf(s, "<anchor %d %d", a->XCoordinate, a->YCoordinate);
        return s + feaDeviceText(x) + feaDeviceText(y) + ">";
    }
    (void)comments;
    feaAppendf(s, "<anchor %d %d>", a->XCoordinate, a->YCoordinate);
    return s;
}

void dumpAnchorTable2fea(const AnchorTable *pAnchor, FILE *pDump, int32_t)
{
    std::string comments;
    fputs((feaAnchorText(pAnchor, comments) + " ").c_str(), pDump);
}

// ---------------------------------------------------------------- class members

int32_t NumberOfClassMembers(const ExpClassDefTab *pex, int32_t classnum)
{
    // classnum has two special values next to the real classes: 0 asks for the glyphs without a
    // listed class, and -1 for those of them that are in the coverage. The latter list exists only
    // after ClassDefAndCoverageTable has filled it; until then the count is 0.
    if (!pex)
        return 0;
    if (classnum == -1)
        return pex->gidarrzeroandcovtab ? pex->numGIDsClass0AndCovTab : 0;
    if (classnum == 0)
        return pex->gidarrzero ? pex->numGIDsClass0 : 0;
    int32_t n = 0;
    for (int32_t i = 0; i < pex->numGIDs; i++)
        if (pex->classarr[i] == classnum)
            n++;
    return n;
}

// Numbers the members as NumberOfClassMembers counts them, from 0 and in listing order. The result
// 0 for a member that is not found is also a glyph id, so callers should stay below that count. A
// call for a class above 0 searches from the start, so for whole classes Members is the cheaper
// way.
uint16_t ClassMember(const ExpClassDefTab *pex, int32_t classnum, int32_t member)
{
    if (pex && member >= 0) {
        if (classnum == -1 && pex->gidarrzeroandcovtab && member < pex->numGIDsClass0AndCovTab)
            return pex->gidarrzeroandcovtab[member];
        if (classnum == 0 && pex->gidarrzero && member < pex->numGIDsClass0)
            return pex->gidarrzero[member];
        if (classnum > 0)
            for (int32_t i = 0, n = 0; i < pex->numGIDs; i++)
                if (pex->classarr[i] == classnum && n++ == member)
                    return pex->gidarr[i];
    }
    ttMessage("<ClassMember> internal error. class member not found.\n");
    return 0;
}

namespace {

// The listing of class members through the line buffer; ids outside the
// name list are dropped with one warning.
void listMembers(const uint16_t *gids, int32_t n, const char *const *psnames, int32_t NumGlyphs, FILE *pDump,
                 const char *where)
{
    FeaDropped dropped;
    // The line buffer is reached without a handle and shared by its users, so a listing has to run
    // from init_zeile to flush_zeile before another one starts. Without the flush the names still
    // in the buffer would be missing before the text that the caller writes next.
    init_zeile();
    for (int32_t i = 0; i < n; i++) {
        const char *name = feaGlyphName(psnames, NumGlyphs, gids[i]);
        if (!name) {
            dropped.add(psnames, NumGlyphs, gids[i]);
            continue;
        }
        store_name(name, pDump);
    }
    flush_zeile(pDump);
    dropped.warn(where);
}

// The members of class k (-1: the class-0 glyphs of the coverage, 0: all
// class-0 glyphs) of an expansion grouped by class.
struct Members {
    // The expansion is borrowed: it must not be freed while this object or a list obtained from it
    // is in use. The classes above 0 are grouped once in the constructor, whereas the two special
    // lists are looked up at each call.
    const ExpClassDefTab *ex;
    ByClass by;
    explicit Members(const ExpClassDefTab *e) : ex(e), by(e) {}
    std::pair<const uint16_t *, int32_t> of(int32_t k) const
    {
        if (k == -1)
            return {ex->gidarrzeroandcovtab, ex->gidarrzeroandcovtab ? ex->numGIDsClass0AndCovTab : 0};
        if (k == 0)
            return {ex->gidarrzero, ex->gidarrzero ? ex->numGIDsClass0 : 0};
        // ByClass does not check its index, so a class above ClassMax is answered here with an
        // empty list. Class counts in a subtable may be larger than the highest class in use.
        if (k > ex->ClassMax)
            return {nullptr, 0};
        return {by.members(k), by.count(k)};
    }
};

} // namespace

void DumpClassMembers(const ExpClassDefTab *pex, int32_t classnum, const char *const *psnames, int32_t NumGlyphs,
                      FILE *pDump)
{
    // Must come before Members is built, since its constructor reads the expansion straight away.
    if (!pex)
        return;
    Members m(pex);
    auto list = m.of(classnum);
    listMembers(list.first, list.second, psnames, NumGlyphs, pDump, "class listing");
}

// ---------------------------------------------------------------- GPOS subtables

namespace {

std::string where(const char *what, int32_t L, int32_t S)
{
    std::string w;
    feaAppendf(w, "GPOS %s lookup %d subtable %d", what, (int)L, (int)S);
    return w;
}

// Glyphs an earlier subtable of the lookup already positions: only the
// first rule for a glyph applies, and a compiler refuses or replaces a
// second one.
typedef std::set<uint16_t> SeenGlyphs;

// The attribute lets the compiler check the arguments against the format string. The message is
// cut off at 299 characters by vsnprintf before it goes to feaLeftOut.
void leftOut(FILE *pDump, int32_t L, int32_t S, const char *fmt, ...) __attribute__((format(printf, 4, 5)));
void leftOut(FILE *pDump, int32_t L, int32_t S, const char *fmt, ...)
{
    char buf[300];
    va_list ap;
    va_start(ap, fmt);
    vsnprintf(buf, sizeof buf, fmt, ap);
    va_end(ap);
    feaLeftOut(pDump, "GPOS", L, S, buf);
}

// Writes one statement per covered glyph. Format 1 has a single value record for all of them,
// format 2 one per coverage index. seen may be null, in which case repeated glyphs are not
// filtered; this is how the public wrapper calls it.
void singleAdj(int32_t L, int32_t S, const SubTableStruct *s, const char *const *psnames, int32_t NumGlyphs,
               FILE *pDump, SeenGlyphs *seen)
{
    if (s->SubstFormat != 1 && s->SubstFormat != 2) {
        fputs("# Error: GPOS pSubTableStruct->SubstFormat == 1/2 expected !\n", pDump);
        leftOut(pDump, L, S, "unknown format identifier for single positioning subtable ! %d", s->SubstFormat);
        return;
    }
    if (!s->pSubTable)
        return;
    const CoverageTable *cov;
    uint16_t vf;
    const ValueRecord *values;
    int32_t count;
    if (s->SubstFormat == 1) {
        const SingleAdjustPos1SubTab *p = static_cast<const SingleAdjustPos1SubTab *>(s->pSubTable);
        // A count of -1 marks the single shared record. It switches off the length test in the
        // loop and makes values point at the same record for each glyph.
        cov = p->CoverageTab, vf = p->ValueFormat, values = p->Value, count = -1;
    } else {
        const SingleAdjustPos2SubTab *p = static_cast<const SingleAdjustPos2SubTab *>(s->pSubTable);
        cov = p->CoverageTab, vf = p->ValueFormat, values = p->Value, count = p->Value ? p->ValueCount : 0;
    }
    FeaCover c(cov);
    const std::string w = where("single adjustment", L, S);
    for (int32_t i = 0; i < c.n; i++) {
        if (count >= 0 && i >= count)
            break;
        // A glyph that was seen is skipped without disturbing i, so the values of the glyphs after
        // it still match their coverage index.
        if (seen && !seen->insert(c.g[i]).second)
            continue;
        const ValueRecord *v = count < 0 ? values : &values[i];
        FeaRule r(psnames, NumGlyphs);
        r.s("    pos ").glyph(c.g[i], " ").s(valueRecordText(vf, v).c_str()).s(";\n");
        r.write(pDump, w.c_str());
    }
}

// The glyph pairs (first << 16 | second) of the glyph pair subtables that
// open a pair lookup, before its first class pair subtable: they are
// written as one run without subtable breaks, so a pair a later one of them
// repeats is left out (the earlier one applies).
typedef std::set<uint32_t> SeenPairs;

// Format 1 lists glyph pairs one by one and format 2 gives a matrix of class pairs. seen serves
// the glyph pairs alone and may be null for no filtering.
void pairAdj(int32_t L, int32_t S, const SubTableStruct *s, int32_t NumGlyphs, const char *const *psnames,
             FILE *pDump, SeenPairs *seen)
{
    if (s->SubstFormat != 1 && s->SubstFormat != 2) {
        ttErrorMessage("Error: GPOS pSubTableStruct->SubstFormat == 1/2 expected !\n");
        leftOut(pDump, L, S, "Error: GPOS pSubTableStruct->SubstFormat == 1/2 expected ! (format %d)", s->SubstFormat);
        return;
    }
    if (!s->pSubTable)
        return;
    if (s->SubstFormat == 1) {
        const PairPositionFormat1Subtable *p = static_cast<const PairPositionFormat1Subtable *>(s->pSubTable);
        FeaCover c(p->CoverageTab);
        const std::string w = where("pair adjustment", L, S);
        // Pair set i belongs to the glyph at coverage index i, so the loop ends with the shorter
        // of the two.
        for (int32_t i = 0; p->PairSetTab && i < p->PairSetCount && i < c.n; i++) {
            const PairSetTable &set = p->PairSetTab[i];
            for (uint16_t k = 0; set.PairValueRec && k < set.PairValueCount; k++) {
                const PairValueRecord &pv = set.PairValueRec[k];
                // First glyph 5 and second glyph 9 give the key 327,689. insert reports false if
                // the key is there already, so the test and the entry are one step.
                if (seen && !seen->insert(uint32_t(c.g[i]) << 16 | pv.SecondGlyph).second)
                    continue;
                FeaRule r(psnames, NumGlyphs);
                // With one value record the short form is used, in which the value follows both
                // glyphs and applies to the first. With a second one each glyph is followed by its
                // own value.
                if (p->ValueFormat2 == 0) {
                    r.s("    pos ").glyph(c.g[i], " ").glyph(pv.SecondGlyph, " ");
                    r.s(valueRecordText(p->ValueFormat1, pv.Value1).c_str()).s(";\n");
                } else {
                    r.s("    pos ").glyph(c.g[i], " ").s(valueRecordText(p->ValueFormat1, pv.Value1).c_str());
                    r.s(" ").glyph(pv.SecondGlyph, " ").s(valueRecordText(p->ValueFormat2, pv.Value2).c_str());
                    r.s(";\n");
                }
                r.write(pDump, w.c_str());
            }
        }
        return;
    }
    const PairPositionFormat2Subtable *p = static_cast<const PairPositionFormat2Subtable *>(s->pSubTable);
    ExpClassDefTab *e1 = ExpandClassDefinitionTable(p->ClassDefFormat1TabFormat, p->pClassDefFormat1Tab, NumGlyphs);
    ExpClassDefTab *e2 = ExpandClassDefinitionTable(p->ClassDefFormat2TabFormat, p->pClassDefFormat2Tab, NumGlyphs);
    if (!e1 || !e2) {
        leftOut(pDump, L, S, "pair adjustment class definition that could not be expanded: subtable left out");
        // Only one of the two expansions may have failed, so both are released here.
        FreeExpClassDefTab(&e1);
        FreeExpClassDefTab(&e2);
        return;
    }
    // Needed before the rows are written: row 0 asks Members for class -1, the class-0 glyphs that
    // the coverage holds.
    if (ClassDefAndCoverageTable(e1, p->CoverageTab) != 0)
        feaWarning("%s: no memory for the class-0 glyphs of the coverage", where("pair adjustment", L, S).c_str());
    Members m1(e1), m2(e2);
    const std::string w = where("pair adjustment", L, S);
    FeaGlyphSet covered;
    {
        // A coverage glyph beyond the glyph list is in no class the file
        // can list: its rows are left out, said in one warning.
        FeaCover c(p->CoverageTab);
        FeaDropped dropped;
        for (int32_t k = 0; k < c.n; k++) {
            covered.add(c.g[k]);
            if (c.g[k] >= NumGlyphs)
                dropped.add(psnames, NumGlyphs, c.g[k]);
        }
        dropped.warn(w.c_str());
    }
    // A pair of glyphs that a class-based subtable covers ends the lookup
    // there, also with zero values: a later subtable does not kern it. A
    // class row of coverage glyphs with only zero values is written as one
    // zero pair (against a class of glyphs, or one glyph), so that its
    // glyphs stay in the subtable's coverage.
    std::pair<const uint16_t *, int32_t> anySecond(nullptr, 0);
    // The second side for a row of zeros can be any class with glyphs, since the row's first
    // glyphs are what has to be recorded. If only class 0 has glyphs, one of them is enough; the
    // whole class could be nearly the entire font.
    for (uint16_t c2 = 1; c2 < p->Class2Count && !anySecond.second; c2++)
        anySecond = m2.of(c2);
    if (!anySecond.second) {
        anySecond = m2.of(0);
        anySecond.second = std::min<int32_t>(anySecond.second, 1);
    }
    // A device table counts as an adjustment even if the four numbers are 0, so such a pair is
    // written out.
    auto zeroPair = [&](const Class2Record &rec) {
        return isValueRecordZero(p->ValueFormat1, rec.Value1.Val) && !hasDevice(&rec.Value1) &&
               (p->ValueFormat2 == 0 || (isValueRecordZero(p->ValueFormat2, rec.Value2.Val) && !hasDevice(&rec.Value2)));
    };
    // "pos [first] [second] <v1>;", or with a second value record
    // "pos [first] <v1> [second] <v2>;".
    auto classPair = [&](std::pair<const uint16_t *, int32_t> first, std::pair<const uint16_t *, int32_t> second,
                         const std::string &v1, const std::string &v2) {
        // Both glyph lists go through the line buffer of listMembers, so the text around them is
        // written directly to the file in between. The value goes after the second list, or
        // between the lists as well when there is a second value record.
        fputs("    pos [", pDump);
        listMembers(first.first, first.second, psnames, NumGlyphs, pDump, w.c_str());
        fputs(p->ValueFormat2 == 0 ? "]\n        [" : ("] " + v1 + "\n        [").c_str(), pDump);
        listMembers(second.first, second.second, psnames, NumGlyphs, pDump, w.c_str());
        fputs(("] " + (p->ValueFormat2 == 0 ? v1 : v2) + ";\n").c_str(), pDump);
    };
    for (uint16_t c1 = 0; p->pClass1Record && c1 < p->Class1Count; c1++) {
        const Class1Record &row = p->pClass1Record[c1];
        // Stays true for a row without class records, so that row too is written as a zero pair
        // and its glyphs remain covered.
        bool zeroRow = true;
        for (uint16_t c2 = 0; row.pClass2Record && c2 < p->Class2Count && zeroRow; c2++)
            zeroRow = zeroPair(row.pClass2Record[c2]);
        // The first glyphs of the row: those of its class that the
        // coverage holds (a class definition may list more, when subtables
        // share it).
        const auto members = m1.of(c1 == 0 ? -1 : c1);
        std::vector<uint16_t> rowGlyphs;
        for (int32_t k = 0; k < members.second; k++)
            if (c1 == 0 || covered.has(members.first[k]))
                rowGlyphs.push_back(members.first[k]);
        const std::pair<const uint16_t *, int32_t> firsts(rowGlyphs.data(), int32_t(rowGlyphs.size()));
        // One pair stands for the complete row. If there is no second glyph at all, the code falls
        // through and the loop below finds nothing to write.
        if (zeroRow && firsts.second > 0 && anySecond.second > 0) {
            classPair(firsts, anySecond, "<0 0 0 0>", "<0 0 0 0>");
            continue;
        }
        // c2 starts at 0, since class 0 on the second side is an ordinary column of the matrix
        // with values of its own.
        for (uint16_t c2 = 0; row.pClass2Record && c2 < p->Class2Count; c2++) {
            const Class2Record &rec = row.pClass2Record[c2];
            const auto second = m2.of(c2);
            if (zeroPair(rec) || firsts.second == 0 || second.second == 0)
                continue; // no adjustment, or a class without glyphs: no pair
            classPair(firsts, second,
                      p->ValueFormat1 || p->ValueFormat2 ? valueRecordText(p->ValueFormat1, &rec.Value1) : std::string(),
                      valueRecordText(p->ValueFormat2, &rec.Value2));
        }
    }
    FreeExpClassDefTab(&e1);
    FreeExpClassDefTab(&e2);
}

// The offset stored in the table decides whether there is an anchor. The anchor structure itself
// cannot tell, as coordinates of 0 and 0 are a valid position.
std::string anchorOrNull(uint16_t offset, const AnchorTable &a, std::string &comments)
{
    return offset == 0 ? std::string("<anchor NULL>") : feaAnchorText(&a, comments);
}

void cursive(int32_t L, int32_t S, const SubTableStruct *s, int32_t NumGlyphs, const char *const *psnames,
             FILE *pDump, SeenGlyphs *seen)
{
    if (s->SubstFormat != 1 || !s->pSubTable) {
        leftOut(pDump, L, S, "CursivePosFormat1 Subtable: unknown format");
        return;
    }
    const CursivePosFormat1SubTable *p = static_cast<const CursivePosFormat1SubTable *>(s->pSubTable);
    FeaCover c(&p->CoverageTab);
    const int32_t records = p->pEntryExitRecord ? p->EntryExitCount : 0;
    // Entry and exit records are matched to glyphs by coverage index alone. If the numbers differ,
    // the pairing is in doubt and the subtable is left out as a whole.
    if (c.n != records) {
        leftOut(pDump, L, S, "Error: NumVals (%d) == pCPF1ST->EntryExitCount (%d) expected.", (int)c.n, (int)records);
        return;
    }
    const std::string w = where("cursive attachment", L, S);
    for (int32_t i = 0; i < records; i++) {
        if (seen && !seen->insert(c.g[i]).second)
            continue;
        const EntryExitRecord &e = p->pEntryExitRecord[i];
        FeaRule r(psnames, NumGlyphs);
        r.s("    pos cursive ").glyph(c.g[i], " ");
        // The syntax wants the entry anchor first and then the exit anchor. A glyph that joins on
        // one side only has a NULL anchor on the other.
        r.s(anchorOrNull(e.EntryAnchorOff, e.EntryAnchorTab, r.before).c_str()).s(" ");
        r.s(anchorOrNull(e.ExitAnchorOff, e.ExitAnchorTab, r.before).c_str()).s(" ;\n");
        r.write(pDump, w.c_str());
    }
}

// The mark classes of a mark array: one markClass line per mark, class by
// class. A compiler takes one class per mark in a lookup: a mark that an
// earlier subtable of the lookup put into its class (in marks) is left out
// with a comment and a warning. Returns which classes got a mark.
std::vector<bool> markClasses(int32_t L, int32_t S, const CoverageTable *marks, const MarkArrayTable &mat,
                              uint16_t ClassCount, const char *const *psnames, int32_t NumGlyphs, FILE *pDump,
                              SeenGlyphs *earlier)
{
    FeaCover c(marks);
    const std::string w = where("mark class", L, S);
    const int32_t n = mat.pMarkRecord ? mat.MarkCount : 0;
    std::vector<bool> defined(ClassCount, false);
    // The marks written by this subtable are collected apart and joined to earlier only at the
    // end. earlier thus means the previous subtables throughout the loop.
    SeenGlyphs mine;
    for (uint16_t k = 0; k < ClassCount; k++)
        for (int32_t m = 0; m < n && m < c.n; m++) {
            const MarkRecord &mr = mat.pMarkRecord[m];
            if (mr.Class != k)
                continue;
            // The mark keeps the class from the earlier subtable. It does not count towards
            // defined, so a class whose marks are all of this kind has no name, and the callers
            // leave out its anchors.
            if (earlier && earlier->count(c.g[m])) {
                const char *name = feaGlyphName(psnames, NumGlyphs, c.g[m]);
                fprintf(pDump, "# mark glyph id %u of an earlier subtable's class left out of @MARKS_CLASS_%d_LUT%d_SUB%d\n",
                        c.g[m], k, (int)L, (int)S);
                feaOmitted(FEA_OMITTED_GLYPHS, 1, "%s: mark %s in a class of an earlier subtable of the lookup left out",
                           w.c_str(),
                           name ? name : "(outside the glyph list)");
                continue;
            }
            FeaRule r(psnames, NumGlyphs);
            r.s("    markClass [").glyph(c.g[m], " ").s("] ");
            r.s(feaAnchorText(&mr.Anchor, r.before).c_str());
            r.f(" @MARKS_CLASS_%d_LUT%d_SUB%d;\n", k, (int)L, (int)S);
            r.write(pDump, w.c_str());
            // A rule can turn bad, for example because of a glyph without a name. The class counts
            // as defined only after a mark for which that did not happen.
            if (!r.bad && !r.badLookup) {
                defined[k] = true;
                mine.insert(c.g[m]);
            }
        }
    if (earlier)
        earlier->insert(mine.begin(), mine.end());
    return defined;
}

// Serves mark to base (kind 1) and mark to mark, which share one subtable structure and differ
// here in the keyword and the name in messages. The mark classes are written first, since the
// statements for the bases refer to them.
void markToBase(int32_t L, int32_t S, const SubTableStruct *s, int32_t kind, int32_t NumGlyphs,
                const char *const *psnames, FILE *pDump, SeenGlyphs *marks)
{
    if (s->SubstFormat != 1 || !s->pSubTable) {
        leftOut(pDump, L, S, "        Error: GPOS pSubTableStruct->SubstFormat == 1 expected ! ");
        return;
    }
    const MarkBasePosFormat1Subtable *p = static_cast<const MarkBasePosFormat1Subtable *>(s->pSubTable);
    fprintf(pDump, "        # Offset to MarkCoverage table %d\n", p->MarkCoverage);
    fprintf(pDump, "        # Offset to BaseCoverage table %d\n", p->BaseCoverage);
    fprintf(pDump, "        # ClassCount %d\n", p->ClassCount);
    fputs("        # ---------------\n        # MarkArray table\n        # ---------------\n", pDump);
    const std::vector<bool> defined =
        markClasses(L, S, p->pMarkCoverageTable, p->MAT, p->ClassCount, psnames, NumGlyphs, pDump, marks);
    fputs("        # ---------------\n        # BaseArray table\n        # ---------------\n", pDump);
    FeaCover b(p->pBaseCoverageTable);
    const std::string w = where(kind == 1 ? "mark to base" : "mark to mark", L, S);
    for (int32_t i = 0; p->BAT.pBaseRecord && i < p->BAT.BaseCount && i < b.n; i++) {
        const BaseRecord &br = p->BAT.pBaseRecord[i];
        FeaRule r(psnames, NumGlyphs);
        r.s(kind == 1 ? "    pos base " : "    pos mark ").glyph(b.g[i], " \n");
        // Classes without a mark (none defined) have no name to refer to.
        int32_t last = -1;
        for (uint16_t k = 0; k < p->ClassCount; k++)
            if (defined[k])
                last = k;
        if (last < 0)
            continue;
        for (uint16_t k = 0; k <= last; k++) {
            if (!defined[k])
                continue;
            // A base has one anchor per mark class, indexed by the class number. A missing array
            // or an offset of 0 is written as a NULL anchor.
            const BaseAnchorStruct *a = br.pBaseAnchor ? &br.pBaseAnchor[k] : nullptr;
            r.s("        ").s(anchorOrNull(a ? a->BaseAnchor : 0, a ? a->Anchor : AnchorTable{}, r.before).c_str());
            r.f(" mark @MARKS_CLASS_%d_LUT%d_SUB%d ", k, (int)L, (int)S);
            r.s(k < last ? "\n" : ";\n");
        }
        r.write(pDump, w.c_str());
    }
}

void markToLigature(int32_t L, int32_t S, const SubTableStruct *s, int32_t NumGlyphs, const char *const *psnames,
                    FILE *pDump, SeenGlyphs *marks)
{
    fputs("\n", pDump);
    if (s->SubstFormat != 1 || !s->pSubTable) {
        leftOut(pDump, L, S, "Error: <fillMarkToLigatureSubTab> GPOS pSubTableStruct->SubstFormat == 1 expected !");
        return;
    }
    const MarkLigPosFormat1Subtable *p = static_cast<const MarkLigPosFormat1Subtable *>(s->pSubTable);
    const std::vector<bool> defined =
        markClasses(L, S, p->pMarkCoverageTable, p->MAT, p->ClassCount, psnames, NumGlyphs, pDump, marks);
    FeaCover c(p->pLigCoverageTable);
    const int32_t n = p->LArrT.pLigAttTab ? p->LArrT.LigCount : 0;
    // Unlike in cursive, a mismatch does not drop the subtable: the ligatures that have both a
    // coverage glyph and a record are written, and the difference is reported. Seven records for
    // five glyphs count as two rules omitted.
    if (n != c.n) {
        fprintf(pDump, "# ERROR: Unexpected: pMLPF1S->LArrT.LigCount != num_vals_LigCoverage %d %d\n", (int)n,
                (int)c.n);
        feaOmitted(FEA_OMITTED_RULES, uint32_t(n > c.n ? n - c.n : c.n - n),
                   "%s: %d ligatures for %d coverage glyphs, the ligatures without both left out",
                   where("mark to ligature", L, S).c_str(), (int)n, (int)c.n);
    }
    const std::string w = where("mark to ligature", L, S);
    for (int32_t i = 0; i < n && i < c.n; i++) {
        const LigAttachTable &lig = p->LArrT.pLigAttTab[i];
        // A ligature without components, or a subtable where no mark class got a name, leaves
        // nothing to put after the glyph.
        if (!lig.pComponentRecord || lig.ComponentCount == 0 ||
            std::find(defined.begin(), defined.end(), true) == defined.end())
            continue;
        FeaRule r(psnames, NumGlyphs);
        r.s("    pos ligature ").glyph(c.g[i], " ");
        for (uint16_t k = 0; k < lig.ComponentCount; k++) {
            const ComponentRecord &comp = lig.pComponentRecord[k];
            // The anchors of the first component follow the ligature glyph directly. Each further
            // component is introduced by the keyword, so components must be kept in order even if
            // their anchors are NULL.
            if (k > 0)
                r.s("\n        ligComponent ");
            for (uint16_t m = 0; m < p->ClassCount; m++) {
                if (!defined[m])
                    continue;
                // off is 0 if either array is missing, and pAnchor is read only when off is not 0.
                const uint16_t off = comp.LigAnchorOff && comp.pAnchor ? comp.LigAnchorOff[m] : 0;
                r.s(anchorOrNull(off, off ? comp.pAnchor[m] : AnchorTable{}, r.before).c_str());
                r.f(" mark @MARKS_CLASS_%d_LUT%d_SUB%d ", m, (int)L, (int)S);
            }
        }
        r.s(";\n");
        r.write(pDump, w.c_str());
    }
}

// Appends the records as pairs of input position and lookup index, in table order, which
// feaRecordOrderLost examines later. A null array adds nothing.
void contextRecords(std::vector<std::pair<uint16_t, uint16_t>> &v, const PosLookupRecord *r, uint16_t n)
{
    for (uint16_t k = 0; r && k < n; k++)
        v.emplace_back(r[k].SequenceIndex, r[k].LookupListIndex);
}

// What has been written so far in one lookup block. Each block starts with a new one, because the
// glyphs of one block do not restrict another. The sets are apart by kind of subtable, so a glyph
// in a cursive rule does not block its single adjustment.
struct PosState {
    SeenGlyphs single, cursive, marks;
    SeenPairs pairs;
    // No class pair subtable of the block is written yet.
    bool glyphPairsOnly = true;
    // The (base, mark) pairs, as base << 16 | mark and sorted, that the
    // subtables of the lookup before these attach: such a mark stays where
    // the earlier subtable put it (the lookup ended there).
    const std::vector<uint32_t> *attachedBefore = nullptr;
};

// A mark to base or mark to mark subtable of a follow-up block whose marks
// an earlier subtable of the lookup attaches to some of its bases already:
// each class is split by the bases at which its marks are attached before
// (@MARKS_CLASS_<class>_<part>_LUT<lookup>_SUB<subtable>), and a base gets
// no anchor for the part attached there before, so the mark is not moved
// again. False when no pair of the subtable was attached before (the
// subtable is written as usual).
bool markToBaseAfter(int32_t L, int32_t S, const SubTableStruct *s, int32_t kind, int32_t NumGlyphs,
                     const char *const *psnames, FILE *pDump, const std::vector<uint32_t> &before)
{
    // This and the test of any below return before the first output, so that the caller can still
    // let markToBase write the subtable.
    if (s->SubstFormat != 1 || !s->pSubTable || before.empty())
        return false;
    const MarkBasePosFormat1Subtable *p = static_cast<const MarkBasePosFormat1Subtable *>(s->pSubTable);
    FeaCover marks(p->pMarkCoverageTable), bases(p->pBaseCoverageTable);
    // Marks and bases count only as far as both a record and a coverage glyph exist.
    const int32_t nm = p->MAT.pMarkRecord ? std::min<int32_t>(p->MAT.MarkCount, marks.n) : 0;
    const int32_t nb = p->BAT.pBaseRecord ? std::min<int32_t>(p->BAT.BaseCount, bases.n) : 0;
    // Whether base b has an anchor for mark class k. The class comes from the mark record and is
    // checked against ClassCount before it indexes the anchor array.
    auto anchored = [&](int32_t b, uint16_t k) {
        const BaseAnchorStruct *a = p->BAT.pBaseRecord[b].pBaseAnchor;
        return k < p->ClassCount && a && a[k].BaseAnchor != 0;
    };
    // Each mark's bases of this subtable at which it was attached before.
    std::vector<std::vector<int32_t>> held(static_cast<size_t>(nm));
    bool any = false;
    for (int32_t m = 0; m < nm; m++)
        for (int32_t b = 0; b < nb; b++)
            if (anchored(b, p->MAT.pMarkRecord[m].Class) &&
                std::binary_search(before.begin(), before.end(), uint32_t(bases.g[b]) << 16 | marks.g[m])) {
                held[size_t(m)].push_back(b);
                any = true;
            }
    if (!any)
        return false;
    // The parts: marks of one class with the same held bases, in order.
    struct Part {
        uint16_t cls;
        std::vector<int32_t> held;
        bool defined = false;
    };
    std::vector<Part> parts;
    std::vector<size_t> partOf(static_cast<size_t>(nm));
    // The class is the outer loop so that the parts of one class lie next to each other. The
    // numbering below compares each part with its neighbour and would give the same number twice
    // otherwise.
    for (uint16_t k = 0; k < p->ClassCount; k++)
        for (int32_t m = 0; m < nm; m++) {
            if (p->MAT.pMarkRecord[m].Class != k)
                continue;
            size_t j = 0;
            while (j < parts.size() && !(parts[j].cls == k && parts[j].held == held[size_t(m)]))
                j++;
            if (j == parts.size())
                parts.push_back({k, held[size_t(m)]});
            partOf[size_t(m)] = j;
        }
    std::vector<int32_t> number(parts.size(), 0); // the part's number within its class
    // Parts of the classes 0, 0, 1, 1, 1 get the numbers 0, 1, 0, 1, 2. Together with the class
    // the number makes the name unique within the subtable.
    for (size_t j = 1; j < parts.size(); j++)
        number[j] = parts[j].cls == parts[j - 1].cls ? number[j - 1] + 1 : 0;
    const std::string w = where("mark class", L, S);
    fprintf(pDump, "# the marks of these classes that an earlier subtable of the lookup attaches to a base keep "
                   "that place there\n");
    for (size_t j = 0; j < parts.size(); j++)
        for (int32_t m = 0; m < nm; m++) {
            if (partOf[size_t(m)] != j)
                continue;
            FeaRule r(psnames, NumGlyphs);
            r.s("    markClass [").glyph(marks.g[m], " ").s("] ");
            r.s(feaAnchorText(&p->MAT.pMarkRecord[m].Anchor, r.before).c_str());
            r.f(" @MARKS_CLASS_%d_%d_LUT%d_SUB%d;\n", parts[j].cls, number[j], (int)L, (int)S);
            r.write(pDump, w.c_str());
            if (!r.bad && !r.badLookup)
                parts[j].defined = true;
        }
    const std::string wb = where(kind == 1 ? "mark to base" : "mark to mark", L, S);
    for (int32_t b = 0; b < nb; b++) {
        FeaRule r(psnames, NumGlyphs);
        r.s(kind == 1 ? "    pos base " : "    pos mark ").glyph(bases.g[b], " \n");
        bool some = false;
        std::string body;
        for (size_t j = 0; j < parts.size(); j++) {
            if (!parts[j].defined)
                continue;
            const uint16_t k = parts[j].cls;
            const bool heldHere = std::binary_search(parts[j].held.begin(), parts[j].held.end(), b);
            // An anchor is left out here for two reasons: the mark is already placed at this base,
            // or the base has no anchor for the class. No NULL anchor is written in either case.
            if (heldHere || !anchored(b, k))
                continue;
            some = true;
            r.s("        ").s(feaAnchorText(&p->BAT.pBaseRecord[b].pBaseAnchor[k].Anchor, r.before).c_str());
            r.f(" mark @MARKS_CLASS_%d_%d_LUT%d_SUB%d \n", k, number[j], (int)L, (int)S);
        }
        // When nothing remains for a base, the statement begun above is dropped without being
        // written.
        if (!some)
            continue;
        // Which part is the last one with an anchor is not known in the loop, so each is written
        // with a line break and the final one is replaced by the semicolon. At least one is
        // present here, as some is true.
        r.text.erase(r.text.size() - 2); // the last " \n"
        r.s(" ;\n");
        r.write(pDump, wb.c_str());
    }
    return true;
}

// Declared ahead because extensionSub calls it and is itself called from it.
void writeGposSubtable(int32_t L, int32_t S, const LookupListTable *pLLT, uint16_t type, const SubTableStruct *s,
                       int32_t NumGlyphs, const char *const *psnames, FILE *pDump, PosState *st);

// An extension subtable: its inner subtable with the lookup's numbers.
void extensionSub(int32_t L, int32_t S, const LookupListTable *pLLT, const SubTableStruct *s, int32_t NumGlyphs,
                  const char *const *psnames, FILE *pDump, PosState *st)
{
    if (s->SubstFormat != 1 || !s->pSubTable) {
        leftOut(pDump, L, S, "        UNKNOWN FORMAT, pSubTableStruct->SubstFormat == 1 expected.");
        return;
    }
    const ExtensionSubstFormat1SubTab *e = static_cast<const ExtensionSubstFormat1SubTab *>(s->pSubTable);
    fprintf(pDump, "#        ExtensionLookupType %d\n", e->ExtensionLookupType);
    // The accepted range ends at 8, so an extension that points to another extension (type 9) is
    // refused and the recursion goes no deeper than one level.
    if (e->ExtensionLookupType < 1 || e->ExtensionLookupType > 8 || !e->pSTS) {
        leftOut(pDump, L, S, "        (UNKNOWN ExtensionLookupType %d, not yet implemented)", e->ExtensionLookupType);
        return;
    }
    char name[80];
    feaLookupTypeString(e->ExtensionLookupType, 2, name);
    fprintf(pDump, "#        (This extension points to a %s)\n", name);
    // Passes st on, so subtables inside extensions share the duplicate checks with the other
    // subtables of the block.
    writeGposSubtable(L, S, pLLT, e->ExtensionLookupType, e->pSTS, NumGlyphs, psnames, pDump, st);
}

// Sends one subtable to the writer for its type. With st null, as from the public extension
// function, nothing is remembered between subtables and repeated glyphs are not filtered.
void writeGposSubtable(int32_t L, int32_t S, const LookupListTable *pLLT, uint16_t type, const SubTableStruct *s,
                       int32_t NumGlyphs, const char *const *psnames, FILE *pDump, PosState *st)
{
    if (!s) {
        leftOut(pDump, L, S, "subtable without a model");
        return;
    }
    switch (type) {
    case GPOS_LOOKUP_TYPE_SINGLE_ADJUSTMENT:
        singleAdj(L, S, s, psnames, NumGlyphs, pDump, st ? &st->single : nullptr);
        break;
    case GPOS_LOOKUP_TYPE_PAIR_ADJUSTMENT:
        // The set of pairs is handed over only while the opening run of glyph pair subtables
        // lasts. The flag is cleared after the call, so the first class pair subtable still finds
        // it set, which has no effect because format 2 does not use the set.
        pairAdj(L, S, s, NumGlyphs, psnames, pDump, st && st->glyphPairsOnly ? &st->pairs : nullptr);
        if (st && s->SubstFormat != 1)
            st->glyphPairsOnly = false;
        break;
    case GPOS_LOOKUP_TYPE_CURSIVE_ATTACHMENT:
        cursive(L, S, s, NumGlyphs, psnames, pDump, st ? &st->cursive : nullptr);
        break;
    case GPOS_LOOKUP_TYPE_MARK_TO_BASE_ATTACHMENT:
        // Splitting the classes is tried only in a follow-up block, where attachedBefore is set.
        // If it returns false, nothing has been written and the ordinary form is used.
        if (!st || !st->attachedBefore ||
            !markToBaseAfter(L, S, s, 1, NumGlyphs, psnames, pDump, *st->attachedBefore))
            markToBase(L, S, s, 1, NumGlyphs, psnames, pDump, st ? &st->marks : nullptr);
        break;
    case GPOS_LOOKUP_TYPE_MARK_TO_LIGATURE_ATTACHMENT:
        markToLigature(L, S, s, NumGlyphs, psnames, pDump, st ? &st->marks : nullptr);
        break;
    case GPOS_LOOKUP_TYPE_MARK_TO_MARK_ATTACHMENT:
        if (!st || !st->attachedBefore ||
            !markToBaseAfter(L, S, s, 2, NumGlyphs, psnames, pDump, *st->attachedBefore))
            markToBase(L, S, s, 2, NumGlyphs, psnames, pDump, st ? &st->marks : nullptr);
        break;
    case GPOS_LOOKUP_TYPE_CONTEXT_POSITIONING:
        dumpContextualPositioningSubtable2fea(L, S, pLLT, s, NumGlyphs, psnames, pDump);
        break;
    case GPOS_LOOKUP_TYPE_CHAINED_CONTEXT_POSITIONING:
        dumpChainingContextualPositioningSubtable2fea(L, S, pLLT, s, NumGlyphs, psnames, pDump);
        break;
    case GPOS_LOOKUP_TYPE_EXTENSION:
        extensionSub(L, S, pLLT, s, NumGlyphs, psnames, pDump, st);
        break;
    default:
        ttErrorMessage("<dumpLookupTableGPOS2fea> unknown Lookup Type %d !\n", type);
        leftOut(pDump, L, S, "<dumpLookupTableGPOS2fea> unknown Lookup Type %d !", type);
        break;
    }
}

} // namespace

// This and the following functions write a single subtable by itself: they pass no block state, so
// earlier subtables are not taken into account. The result is 0 also when the subtable was left
// out.
int32_t dumpSingleAdjPosSubTab2fea(int32_t L, int32_t S, const SubTableStruct *s, const char *const *psnames,
                                   int32_t NumGlyphs, FILE *pDump)
{
    singleAdj(L, S, s, psnames, NumGlyphs, pDump, nullptr);
    return 0;
}

int32_t dumpPairAdjustmentPosSubTab2fea(int32_t L, int32_t S, const SubTableStruct *s, int32_t NumGlyphs,
                                        const char *const *psnames, FILE *pDump)
{
    pairAdj(L, S, s, NumGlyphs, psnames, pDump, nullptr);
    return 0;
}

int32_t dumpGposCursivePosFormat1Subtable2fea(int32_t L, int32_t S, const SubTableStruct *s, int32_t NumGlyphs,
                                              const char *const *psnames, FILE *pDump)
{
    cursive(L, S, s, NumGlyphs, psnames, pDump, nullptr);
    return 0;
}

int32_t dumpMarkToBase2fea(int32_t L, int32_t S, const SubTableStruct *s, int32_t marktobase_or_marktomark,
                           int32_t NumGlyphs, const char *const *psnames, FILE *pDump)
{
    markToBase(L, S, s, marktobase_or_marktomark, NumGlyphs, psnames, pDump, nullptr);
    return 0;
}

int32_t dumpMarkToLigature2fea(int32_t L, int32_t S, const SubTableStruct *s, int32_t NumGlyphs,
                               const char *const *psnames, FILE *pDump)
{
    markToLigature(L, S, s, NumGlyphs, psnames, pDump, nullptr);
    return 0;
}

int32_t dumpGposSubTableExtension2fea(int32_t L, int32_t S, const LookupListTable *pLLT, const SubTableStruct *s,
                                      int32_t NumGlyphs, const char *const *psnames, FILE *pDump)
{
    extensionSub(L, S, pLLT, s, NumGlyphs, psnames, pDump, nullptr);
    return 0;
}

// ---------------------------------------------------------------- contextual positioning

int32_t dumpContextualPositioningSubtable2fea(int32_t L, int32_t S, const LookupListTable *pLLT,
                                              const SubTableStruct *s, int32_t NumGlyphs, const char *const *psnames,
                                              FILE *pDump)
{
    // The formats that the model does not hold are tried from the table's bytes first. If that
    // fails, the checks below put a note into the file in place of the rules.
    if (feaUnreadContextFormat(false, GPOS_LOOKUP_TYPE_CONTEXT_POSITIONING, s->SubstFormat) &&
        feaWriteRawContext(pDump, false, L, S, pLLT, GPOS_LOOKUP_TYPE_CONTEXT_POSITIONING, s->SubstFormat,
                           NumGlyphs, psnames))
        return 0;
    if (s->SubstFormat == 1) {
        leftOut(pDump, L, S, "        Sorry, Contextual Positioning Subtable Format 1 not implemented yet.");
        return 0;
    }
    if (s->SubstFormat != 2 || !s->pSubTable) {
        leftOut(pDump, L, S, "contextual positioning subtable of format %d", s->SubstFormat);
        return 0;
    }
    const ContextPosFormat2Subtable *p = static_cast<const ContextPosFormat2Subtable *>(s->pSubTable);
    // The lambda translates one rule of the model into a FeaClassRule. A plain context rule has
    // input classes alone, so the other two sequences are passed as null.
    const std::vector<std::vector<FeaClassRule>> sets = feaClassRuleSets(
        p->PosClassSet ? p->pPosClassSetTab : nullptr, p->PosClassSetCnt, p->PosClassSet,
        &PosClassSetTable::pPosClassRuleTab, &PosClassSetTable::PosClassRuleCnt, [](const PosClassRuleTab &rule) {
            FeaClassRule r = feaClassRuleOf(nullptr, 0, rule.Class, rule.GlyphCount, nullptr, 0);
            contextRecords(r.records, rule.pPosLookupRecord, rule.PosCount);
            return r;
        });
    // Only the middle entry is filled, because a context subtable has a single class definition,
    // the one for the input.
    const uint16_t formats[3] = {0, p->ClassDefTabFormat, 0};
    const void *const defs[3] = {nullptr, p->pClassDefTab, nullptr};
    feaWriteClassSubtable(pDump, false, true, L, S, pLLT, p->pCoverageTable, formats, defs, sets,
                          NumGlyphs, psnames);
    return 0;
}

int32_t dumpChainingContextualPositioningSubtable2fea(int32_t L, int32_t S, const LookupListTable *pLLT,
                                                      const SubTableStruct *s, int32_t NumGlyphs,
                                                      const char *const *psnames, FILE *pDump)
{
    if (feaUnreadContextFormat(false, GPOS_LOOKUP_TYPE_CHAINED_CONTEXT_POSITIONING, s->SubstFormat) &&
        feaWriteRawContext(pDump, false, L, S, pLLT, GPOS_LOOKUP_TYPE_CHAINED_CONTEXT_POSITIONING, s->SubstFormat,
                           NumGlyphs, psnames))
        return 0;
    if (s->SubstFormat == 1) {
        leftOut(pDump, L, S,
                "            Sorry, Chaining Contextual Positioning Subtable Format 1 not implemented yet.");
        return 0;
    }
    // From here on format 2 and format 3 remain, and the subtable pointer is not null.
    if ((s->SubstFormat != 2 && s->SubstFormat != 3) || !s->pSubTable) {
        leftOut(pDump, L, S, "chaining contextual positioning subtable of format %d", s->SubstFormat);
        return 0;
    }
    // Format 3 holds exactly one rule, with a coverage per position, so it is written without
    // class definitions.
    if (s->SubstFormat == 3) {
        const ChainContextPosFormat3SubTab *p = static_cast<const ChainContextPosFormat3SubTab *>(s->pSubTable);
        std::vector<std::pair<uint16_t, uint16_t>> recs;
        contextRecords(recs, p->pPosLookupRecord, p->PosCount);
        feaWriteChainCoverageRule(pDump, false, L, S, pLLT, p->CoverageTabBack, p->BacktrackGlyphCount,
                                  p->CoverageTabInput, p->InputGlyphCount, p->CoverageTabLookahead,
                                  p->LookaheadGlyphCount, recs, NumGlyphs, psnames);
        return 0;
    }
    const ContextChainedPosFormat2Subtable *p = static_cast<const ContextChainedPosFormat2Subtable *>(s->pSubTable);
    fputs("\n", pDump);
    const std::vector<std::vector<FeaClassRule>> sets = feaClassRuleSets(
        p->pChainPosClassSetTable, p->ChainPosClassSetCnt, p->ChainPosClassSet,
        &ChainPosClassSetTable::pChainPosClassRuleSubTable, &ChainPosClassSetTable::ChainPosClassRuleCnt,
        [](const ChainPosClassRuleSubTable &rule) {
            FeaClassRule r = feaClassRuleOf(rule.Backtrack, rule.BacktrackGlyphCount, rule.Input, rule.InputGlyphCount,
                                            rule.Lookahead, rule.LookaheadGlyphCount);
            contextRecords(r.records, rule.pPosLookupRecord, rule.PosCount);
            return r;
        });
    // The order backtrack, input, lookahead is what feaWriteClassSubtable expects in both arrays;
    // its role names are chosen by the same index.
    const uint16_t formats[3] = {p->FormatOfBacktrackClassDef, p->FormatOfInputClassDef, p->FormatOfLookaheadClassDef};
    const void *const defs[3] = {p->BacktrackClassDef, p->InputClassDef, p->LookaheadClassDef};
    feaWriteClassSubtable(pDump, false, false, L, S, pLLT, p->pCoverageTable, formats, defs, sets,
                          NumGlyphs, psnames);
    return 0;
}

// Structure listings (not called by the export).
namespace {
void ind(FILE *f, int32_t n, const char *fmt, ...) __attribute__((format(printf, 3, 4)));
void ind(FILE *f, int32_t n, const char *fmt, ...)
{
    // Prints an empty string padded to width n, which gives n blanks. A line break is added after
    // the text, so callers leave it out, and an empty text at width 0 makes a blank line.
    fprintf(f, "%*s", (int)n, "");
    va_list ap;
    va_start(ap, fmt);
    vfprintf(f, fmt, ap);
    va_end(ap);
    fputs("\n", f);
}
} // namespace

int32_t dumpPosClassRuleTab2fea(const PosClassRuleTab *r, const char *const *, FILE *pDump, int32_t n)
{
    ind(pDump, n, "Dump of the PosClassRuleTab");
    ind(pDump, n, "---------------------------");
    ind(pDump, n, "GlyphCount (Class has 1 member less!) %d ", r->GlyphCount);
    ind(pDump, n, "PosCount %d ", r->PosCount);
    // GlyphCount includes the first glyph, while Class does not. Comparing k + 1 with the count
    // keeps the loop empty for a count of 0, where a subtraction in 16 bits would wrap.
    for (uint16_t k = 0; r->Class && k + 1 < r->GlyphCount; k++)
        ind(pDump, n + 4, "Glyph[%d]: %d", k, r->Class[k]);
    for (uint16_t k = 0; r->pPosLookupRecord && k < r->PosCount; k++)
        ind(pDump, n + 4, "SequenceIndex %d  LookupListIndex %d ", r->pPosLookupRecord[k].SequenceIndex,
            r->pPosLookupRecord[k].LookupListIndex);
    ind(pDump, n, "(End of the PosClassSetTable)");
    return 0;
}

int32_t dumpPosClassSetTable2fea(const PosClassSetTable *s, const char *const *psnames, FILE *pDump, int32_t n)
{
    ind(pDump, n, "Dump of the PosClassSetTable");
    ind(pDump, n, "----------------------------");
    ind(pDump, n, "PosClassRuleCnt %d ", s->PosClassRuleCnt);
    // The rules are nested 8 columns deeper than the set, and their details 4 more. A missing
    // offset array is shown as offset 0.
    for (uint16_t k = 0; s->pPosClassRuleTab && k < s->PosClassRuleCnt; k++) {
        ind(pDump, n + 4, "PosClassRule[%d] (offset) : %d", k, s->PosClassRule ? s->PosClassRule[k] : 0);
        dumpPosClassRuleTab2fea(&s->pPosClassRuleTab[k], psnames, pDump, n + 8);
    }
    ind(pDump, n, "(End of the PosClassSetTable)");
    return 0;
}

int32_t dumpChainPosClassRuleSubTable2fea(const ChainPosClassRuleSubTable *r, FILE *pDump, int32_t n)
{
    ind(pDump, n, "Dump of the ChainPosClassRuleSubTable");
    ind(pDump, n, "-------------------------------------");
    ind(pDump, n, "BacktrackGlyphCount:  %d ", r->BacktrackGlyphCount);
    ind(pDump, n, "InputGlyphCount:      %d ", r->InputGlyphCount);
    ind(pDump, n, "LookaheadGlyphCount:  %d ", r->LookaheadGlyphCount);
    ind(pDump, n, "PosCount:             %d ", r->PosCount);
    ind(pDump, 0, "%s", "");
    ind(pDump, n + 4, "Array of backtracking classes follows");
    for (uint16_t k = 0; r->Backtrack && k < r->BacktrackGlyphCount; k++)
        ind(pDump, n + 4, "Backtrack[%d]: %d ", k, r->Backtrack[k]);
    ind(pDump, 0, "%s", "");
    ind(pDump, n + 4, "Array of input classes follows (one less than InputGlyphCount !");
    // As with Class above, the stored input classes are one fewer than the count, so a count of 3
    // lists Input[0] and Input[1].
    for (uint16_t k = 0; r->Input && k + 1 < r->InputGlyphCount; k++)
        ind(pDump, n + 4, "Input[%d]:     %d ", k, r->Input[k]);
    ind(pDump, 0, "%s", "");
    ind(pDump, n + 4, "Array of lookahead classes follows");
    for (uint16_t k = 0; r->Lookahead && k < r->LookaheadGlyphCount; k++)
        ind(pDump, n + 4, "Lookahead[%d]: %d ", k, r->Lookahead[k]);
    ind(pDump, 0, "%s", "");
    for (uint16_t k = 0; r->pPosLookupRecord && k < r->PosCount; k++)
        ind(pDump, n + 4, "PosLookupRecord[%d]: SequenceIndex %d LookupListIndex %d", k,
            r->pPosLookupRecord[k].SequenceIndex, r->pPosLookupRecord[k].LookupListIndex);
    return 0;
}

int32_t dumpChainPosClassSetTable2fea(const ChainPosClassSetTable *s, FILE *pDump, int32_t n)
{
    ind(pDump, n, "Dump of the ChainPosClassSetTable");
    ind(pDump, n, "---------------------------------");
    ind(pDump, n, "ChainPosClassRuleCnt %d ", s->ChainPosClassRuleCnt);
    // The rules come from the model's array; the offsets are shown only for comparison with the
    // table and may be missing.
    for (uint16_t k = 0; s->pChainPosClassRuleSubTable && k < s->ChainPosClassRuleCnt; k++) {
        ind(pDump, n + 4, "ChainPosClassRuleOff[%d] (offset) : %d", k,
            s->ChainPosClassRuleOff ? s->ChainPosClassRuleOff[k] : 0);
        dumpChainPosClassRuleSubTable2fea(&s->pChainPosClassRuleSubTable[k], pDump, n + 8);
    }
    ind(pDump, n, "(End of the PosClassSetTable)");
    return 0;
}

// ---------------------------------------------------------------- GPOS lookup blocks

namespace {

// The subtables from to before to of a lookup as the body of one block.
void gposSubtables(int32_t L, const LookupListTable *pLLT, const LookupTable *pLT, const LookupInfo *pli,
                   int32_t flag, uint16_t from, uint16_t to, int32_t NumGlyphs, const char *const *psnames,
                   FILE *pDump, PosState *st)
{
    // to is exclusive. The lookup flag is written once, before the first subtable of the block,
    // since it applies to the statements after it.
    for (uint16_t i = from; pLT->pSTS && i < to && i < pLT->SubTableCount; i++) {
        // A pair lookup's glyph pair subtables before its first class pair
        // subtable go without breaks: compilers put a block's glyph pairs
        // before its class pairs anyway, and feaLib lets a break that comes
        // before the first class pair of a lookup split the class pairs of
        // the next subtable in two, the first part's coverage then ending
        // the lookup for pairs of the second.
        const bool glyphPairRun = pLT->LookupType == GPOS_LOOKUP_TYPE_PAIR_ADJUSTMENT && st && st->glyphPairsOnly;
        if (i == from)
            feaLookupFlag(pDump, "GPOS", L, flag, pLT->MarkFilteringSet, pli, NumGlyphs, psnames);
        else if (pLT->LookupType != 1 && pLT->LookupType != 8 && pLT->LookupType != 9 && !glyphPairRun)
            fputs(" subtable;\n", pDump);
        writeGposSubtable(L, i, pLLT, pLT->LookupType, &pLT->pSTS[i], NumGlyphs, psnames, pDump, st);
    }
}

// The mark coverage of a mark attachment subtable (types 4, 5, 6, also
// inside an extension subtable), with its mark count; null for another.
const CoverageTable *markCoverage(uint16_t type, const SubTableStruct *s, int32_t *marks)
{
    *marks = 0;
    // Changes the parameters type and s, which are copies here, so the caller's values stay as
    // they were.
    feaUnwrapExtension(GPOS_LOOKUP_TYPE_EXTENSION, type, s);
    if (!s || !s->pSubTable || s->SubstFormat != 1)
        return nullptr;
    if (type == GPOS_LOOKUP_TYPE_MARK_TO_BASE_ATTACHMENT || type == GPOS_LOOKUP_TYPE_MARK_TO_MARK_ATTACHMENT) {
        const MarkBasePosFormat1Subtable *p = static_cast<const MarkBasePosFormat1Subtable *>(s->pSubTable);
        *marks = p->MAT.pMarkRecord ? p->MAT.MarkCount : 0;
        return p->pMarkCoverageTable;
    }
    if (type == GPOS_LOOKUP_TYPE_MARK_TO_LIGATURE_ATTACHMENT) {
        const MarkLigPosFormat1Subtable *p = static_cast<const MarkLigPosFormat1Subtable *>(s->pSubTable);
        *marks = p->MAT.pMarkRecord ? p->MAT.MarkCount : 0;
        return p->pMarkCoverageTable;
    }
    return nullptr;
}

// The (base, mark) pairs that a mark attachment subtable attaches (an
// anchor for the mark's class at the base; a ligature with one at any
// component), as base << 16 | mark.
void attachedPairs(uint16_t type, const SubTableStruct *s, std::vector<uint32_t> &out)
{
    // Pairs are appended in the order in which they are found, unsorted and possibly repeated;
    // callers sort before they search or merge. Base 7 with mark 9 becomes 458,761.
    feaUnwrapExtension(GPOS_LOOKUP_TYPE_EXTENSION, type, s);
    if (!s || !s->pSubTable || s->SubstFormat != 1)
        return;
    if (type == GPOS_LOOKUP_TYPE_MARK_TO_BASE_ATTACHMENT || type == GPOS_LOOKUP_TYPE_MARK_TO_MARK_ATTACHMENT) {
        const MarkBasePosFormat1Subtable *p = static_cast<const MarkBasePosFormat1Subtable *>(s->pSubTable);
        FeaCover marks(p->pMarkCoverageTable), bases(p->pBaseCoverageTable);
        for (int32_t b = 0; p->BAT.pBaseRecord && b < p->BAT.BaseCount && b < bases.n; b++)
            for (int32_t m = 0; p->MAT.pMarkRecord && m < p->MAT.MarkCount && m < marks.n; m++) {
                const uint16_t k = p->MAT.pMarkRecord[m].Class;
                const BaseAnchorStruct *a = p->BAT.pBaseRecord[b].pBaseAnchor;
                // The same condition as in markToBaseAfter: a class within range and an anchor
                // whose offset is not 0. The two must agree, or a mark could be taken as attached
                // where no anchor was written.
                if (k < p->ClassCount && a && a[k].BaseAnchor)
                    out.push_back(uint32_t(bases.g[b]) << 16 | marks.g[m]);
            }
    } else if (type == GPOS_LOOKUP_TYPE_MARK_TO_LIGATURE_ATTACHMENT) {
        const MarkLigPosFormat1Subtable *p = static_cast<const MarkLigPosFormat1Subtable *>(s->pSubTable);
        FeaCover marks(p->pMarkCoverageTable), ligs(p->pLigCoverageTable);
        for (int32_t l = 0; p->LArrT.pLigAttTab && l < p->LArrT.LigCount && l < ligs.n; l++)
            for (int32_t m = 0; p->MAT.pMarkRecord && m < p->MAT.MarkCount && m < marks.n; m++) {
                const uint16_t k = p->MAT.pMarkRecord[m].Class;
                const LigAttachTable &lig = p->LArrT.pLigAttTab[l];
                // One component with an anchor for the class is enough, and the pair is then
                // entered once for the whole ligature, not once per component.
                bool any = false;
                for (uint16_t c = 0; k < p->ClassCount && lig.pComponentRecord && c < lig.ComponentCount; c++)
                    any = any || (lig.pComponentRecord[c].LigAnchorOff && lig.pComponentRecord[c].LigAnchorOff[k]);
                if (any)
                    out.push_back(uint32_t(ligs.g[l]) << 16 | marks.g[m]);
            }
    }
}

} // namespace

// Splits a lookup where a mark would be classed for a second time. The result holds the first
// subtable of each follow-up group; the group that starts at 0 is not listed. With the marks {A,
// B}, {C}, {A}, {B} it is {2}: subtables 0 and 1 form the main block, 2 and 3 one follow-up block.
std::vector<uint16_t> feaMarkGroups(const LookupTable *pLT)
{
    std::vector<uint16_t> starts;
    if (!pLT || !pLT->pSTS)
        return starts;
    FeaGlyphSet classed; // the marks classed in the current group
    for (uint16_t i = 0; i < pLT->SubTableCount; i++) {
        int32_t n = 0;
        const CoverageTable *cov = markCoverage(pLT->LookupType, &pLT->pSTS[i], &n);
        if (!cov)
            continue;
        FeaCover c(cov);
        bool meets = false;
        for (int32_t m = 0; m < c.n && m < n && !meets; m++)
            meets = classed.has(c.g[m]);
        // The set is emptied before the marks of this subtable are added, so the new group starts
        // with them. Repeated marks are looked for within the current group only.
        if (meets) {
            starts.push_back(i);
            classed = FeaGlyphSet();
        }
        for (int32_t m = 0; m < c.n && m < n; m++)
            classed.add(c.g[m]);
    }
    return starts;
}

// Writes the body of the main block, without its head and tail, up to the first follow-up group.
// gposWrite computes the same groups again for the remaining subtables, so both must go on using
// feaMarkGroups.
void dumpLookupTableGPOS2fea(int32_t L, const LookupListTable *pLLT, const LookupTable *pLT, const LookupInfo *pli,
                             int32_t NumGlyphs, const char *const *psnames, FILE *pDump)
{
    // The subtables from the first one whose marks are classed already go
    // to the follow-up blocks (see gposWrite).
    const std::vector<uint16_t> groups = feaMarkGroups(pLT);
    PosState st;
    gposSubtables(L, pLLT, pLT, pli, pli ? pli->LookupFlag : pLT->LookupFlag, 0,
                  groups.empty() ? pLT->SubTableCount : groups[0], NumGlyphs, psnames, pDump, &st);
    if (!groups.empty())
        fprintf(pDump, "# its subtables %d and later, whose marks an earlier subtable classed, follow in "
                       "GPOS_LOOKUP_%05d_1 to _%d\n",
                (int)groups[0], (int)L, (int)groups.size());
}

namespace {

// Carries the arguments of the export through the untyped pointer that gposRefs and gposWrite
// receive. It refers to the caller's data and has to live until the blocks are written.
struct GposCtx {
    const LookupListTable *pLLT;
    const LookupDetails *pld;
    int32_t NumGlyphs;
    const char *const *psnames;
    FILE *pDump;
    std::vector<bool> extension; // feaExtensionLookups
};

// Returned by reference when there are no details for a lookup, so it needs static lifetime. Its
// fields are zero, which puts such a lookup into the first pass of the export.
const LookupInfo kNoGposInfo = {};

const LookupInfo &gposInfo(const LookupDetails *pld, int32_t i)
{
    return pld && pld->lookupinfo && i < pld->NumLookups ? pld->lookupinfo[i] : kNoGposInfo;
}

// Joins the lookups that the model names with those found in the table's bytes, without repeats.
// Rules that are written from the bytes refer to blocks too, and a feature file needs a block to
// be defined before it is used.
std::vector<uint16_t> gposRefs(int32_t i, const void *ctx)
{
    const GposCtx *c = static_cast<const GposCtx *>(ctx);
    std::vector<uint16_t> r = feaReferencedLookups(&c->pLLT->pLookupTable[i], 0);
    for (uint16_t j : feaRawReferencedLookups(false, c->pLLT, i))
        if (std::find(r.begin(), r.end(), j) == r.end())
            r.push_back(j);
    return r;
}

void gposWrite(int32_t i, const void *ctx)
{
    const GposCtx *c = static_cast<const GposCtx *>(ctx);
    const LookupInfo &li = gposInfo(c->pld, i);
    const LookupTable &lt = c->pLLT->pLookupTable[i];
    // A lookup without a block is dealt with by feaNoBlock alone, and its follow-up groups are not
    // written either.
    if (!feaLookupHasBlock(&lt)) {
        feaNoBlock(c->pDump, "GPOS", i);
        return;
    }
    feaBlockHead(c->pDump, "GPOS", i, li, c->extension[size_t(i)]);
    dumpLookupTableGPOS2fea(i, c->pLLT, &lt, &li, c->NumGlyphs, c->psnames, c->pDump);
    feaBlockTail(c->pDump, "GPOS", i);
    // The groups of subtables whose marks an earlier group classed, each
    // a lookup of its own right after (a compiler takes one class per mark
    // in a lookup); together they apply as the lookup did: a mark and base
    // that a subtable of an earlier group attaches get no anchor in the
    // later one, but in mark to ligature subtables (the later one then
    // applies instead, with a warning).
    const std::vector<uint16_t> groups = feaMarkGroups(&lt);
    std::vector<uint32_t> earlier; // the pairs the groups before attach
    // Starts with the pairs of the main block. Sorting is needed for the binary search in
    // markToBaseAfter and for the merge and the intersection below.
    for (uint16_t k = 0; !groups.empty() && k < groups[0]; k++)
        attachedPairs(lt.LookupType, &lt.pSTS[k], earlier);
    std::sort(earlier.begin(), earlier.end());
    for (size_t g = 0; g < groups.size(); g++) {
        // A group ends where the next one begins, and the last one runs to the end of the lookup.
        // Groups starting at 2 and 5 in a lookup of seven subtables cover 2 to 4 and 5 to 6.
        const uint16_t to = g + 1 < groups.size() ? groups[g + 1] : lt.SubTableCount;
        // A mark on a base that an earlier group attaches it to as well:
        // the lookup took the earlier subtable's anchors, the follow-up
        // block now moves the mark again.
        std::vector<uint32_t> mine, ligatures;
        for (uint16_t k = groups[g]; k < to; k++) {
            attachedPairs(lt.LookupType, &lt.pSTS[k], mine);
            uint16_t type = lt.LookupType;
            const SubTableStruct *sub = &lt.pSTS[k];
            // Finds out whether the subtable is mark to ligature, also inside an extension. Those
            // pairs are collected a second time, because only they take the later anchors and need
            // the warning.
            feaUnwrapExtension(GPOS_LOOKUP_TYPE_EXTENSION, type, sub);
            if (type == GPOS_LOOKUP_TYPE_MARK_TO_LIGATURE_ATTACHMENT)
                attachedPairs(type, sub, ligatures);
        }
        for (std::vector<uint32_t> *v : {&mine, &ligatures}) {
            std::sort(v->begin(), v->end());
            // Repeats are removed after sorting, so that the number in the warning counts distinct
            // pairs.
            v->erase(std::unique(v->begin(), v->end()), v->end());
        }
        std::vector<uint32_t> both;
        std::set_intersection(ligatures.begin(), ligatures.end(), earlier.begin(), earlier.end(),
                              std::back_inserter(both));
        // A copy made before this group's own pairs are merged in. markToBaseAfter must see only
        // what earlier groups attach; with the group's own pairs included it would withhold the
        // anchors it is about to write.
        const std::vector<uint32_t> before = earlier;
        if (!both.empty()) {
            fprintf(c->pDump, "# %d mark and base pairs of these subtables that an earlier subtable attaches take "
                              "these anchors\n",
                    (int)both.size());
            feaWarning("GPOS lookup %d subtables %d to %d: %d mark and base pairs that an earlier subtable of the "
                       "lookup attaches too take the later anchors (the first base glyph id %u, mark %u)",
                       (int)i, (int)groups[g], (int)to - 1, (int)both.size(), both[0] >> 16, both[0] & 0xFFFFu);
        }
        std::vector<uint32_t> merged;
        std::merge(earlier.begin(), earlier.end(), mine.begin(), mine.end(), std::back_inserter(merged));
        // From here on earlier includes this group and serves the next one. Merging two sorted
        // lists keeps it sorted without another sort.
        earlier.swap(merged);
        fputs("#*************************************************************************\n", c->pDump);
        fprintf(c->pDump, "#   Subtables %d to %d of GPOS_LOOKUP_%05d, whose marks an earlier subtable\n", (int)groups[g],
                (int)to - 1, (int)i);
        fputs("#   of the lookup classed, applied right after it.\n", c->pDump);
        fputs("#*************************************************************************\n", c->pDump);
        // The name is that of the main block with the group number from 1 on, the same form as in
        // the note that dumpLookupTableGPOS2fea leaves in the main block.
        fprintf(c->pDump, "lookup GPOS_LOOKUP_%05d_%d %s\n{\n", (int)i, (int)g + 1,
                c->extension[size_t(i)] ? "useExtension" : "");
        // A new state for each group: the marks were classed in an earlier block, and with the old
        // set markClasses would leave them out again. before is declared in the same loop pass and
        // so outlives the pointer to it.
        PosState st;
        st.attachedBefore = &before;
        gposSubtables(i, c->pLLT, &lt, &li, lt.LookupFlag, groups[g], to, c->NumGlyphs,
                      c->psnames, c->pDump, &st);
        fprintf(c->pDump, "} GPOS_LOOKUP_%05d_%d;\n\n\n", (int)i, (int)g + 1);
    }
}

} // namespace

int32_t dumpLookupListTableGPOS2fea(const LookupListTable *pLLT, const char *const *psnames, int32_t NumGlyphs,
                                    const LookupDetails *pld, int32_t print_language_system_flag, FILE *pDump)
{
    if (print_language_system_flag)
        fputs("languagesystem DFLT dflt;\n\n", pDump);
    const int32_t n = pLLT && pLLT->pLookupTable ? pLLT->LookupCount : 0;
    // One entry per lookup, kept over both passes and handed to each call of
    // feaWriteBlocksInOrder, so that the calls share what has been dealt with.
    std::vector<uint8_t> state(size_t(n), 0);
    GposCtx ctx = {pLLT, pld, NumGlyphs, psnames, pDump, feaExtensionLookups(pLLT, false)};
    std::vector<int32_t> one(1);
    // The first pass takes the lookups whose lTag is 0, the second pass the others; within a pass
    // they go by index. The condition compares two truth values and so holds in exactly one of the
    // two passes for each lookup.
    for (int pass = 0; pass < 2; pass++)
        for (int32_t i = 0; i < n; i++)
            if ((gposInfo(pld, i).lTag == 0) == (pass == 0)) {
                one[0] = i;
                feaWriteBlocksInOrder(n, one, state, gposRefs, &ctx, gposWrite);
            }
    fputs("\n\n\n#***** Done. ******\n", pDump);
    return n;
}

// Entry point for a complete GPOS table. Without a table it writes nothing, not even the
// languagesystem line, and returns 0; otherwise it returns the number of lookups in the list,
// including those that got no block.
int32_t gpos2fea(const SfntLayoutTable *pSfntGpos, FILE *pDump, int32_t NumGlyphs, const char *const *psnames,
                 const LookupDetails *pld, int32_t print_language_system_flag)
{
    if (!pSfntGpos)
        return 0;
    return dumpLookupListTableGPOS2fea(&pSfntGpos->LookLisTab, psnames, NumGlyphs, pld, print_language_system_flag,
                                       pDump);
}
