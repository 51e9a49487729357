// GPOS lookups as feature text, and the class-based and coverage-based
// contextual rules that the GSUB and GPOS writers share: glyph classes
// named @cc_<lookup>_<subtable>_<role>_<class>, defined inside the lookup
// block before the rules that use them.
#include <cstdlib>
#include <cstring>

#include "featurewriterint.h"
#include "ttmessage.h"
#include "zynmalloc.h"

namespace {

void classLine(FILE *pDump, int32_t L, int32_t S, const char *w, int32_t k, const uint16_t *gids, int32_t n,
               const char *const *psnames, int32_t NumGlyphs)
{
    // The name must match, character for character, the one feaWriteClassSubtable puts into its
    // rules: lookup 3, subtable 0, role "back" and class 2 give @cc_3_0_back_2 in both places.
    fprintf(pDump, "    @cc_%d_%d_%s_%i = [", (int)L, (int)S, w, (int)k);
    std::string where;
    feaAppendf(where, "class @cc_%d_%d_%s_%i", (int)L, (int)S, w, (int)k);
    feaWriteNames5(pDump, gids, n, psnames, NumGlyphs, where.c_str());
    fputs("];\n", pDump);
}

// The listed glyphs of an expansion grouped by class, in listing order:
// members of class k at order[start[k] .. start[k + 1]).
struct ByClass {
    std::vector<int32_t> start;
    std::vector<uint16_t> order;
    // A counting sort, which keeps the listing order inside each class. It indexes by class value
    // without a check, so no entry of classarr may exceed ClassMax.
    explicit ByClass(const ExpClassDefTab *pex)
    {
        const int32_t m = pex->ClassMax;
        start.assign(size_t(m) + 2, 0);
        // Each count goes one slot above its class, so that the running sum below turns slot k
        // into the start of class k. Classes 2, 1, 2 with ClassMax 2 give 0, 0, 1, 2 here and 0,
        // 0, 1, 3 after summing: class 1 is order[0], class 2 is order[1] and order[2].
        for (int32_t i = 0; i < pex->numGIDs; i++)
            start[size_t(pex->classarr[i]) + 1]++;
        for (int32_t k = 0; k <= m; k++)
            start[size_t(k) + 1] += start[size_t(k)];
        order.resize(size_t(pex->numGIDs));
        // The write positions advance in a copy, because members() and count() still need the
        // unchanged starts.
        std::vector<int32_t> at(start.begin(), start.end() - 1);
        for (int32_t i = 0; i < pex->numGIDs; i++)
            order[size_t(at[pex->classarr[i]]++)] = pex->gidarr[i];
    }
    // The pointer leads into order and is valid only as long as this object lives.
    const uint16_t *members(int32_t k) const { return order.data() + start[size_t(k)]; }
    int32_t count(int32_t k) const { return start[size_t(k) + 1] - start[size_t(k)]; }
};

// The classes 1 to ClassMax of an expansion.
void classLines(FILE *pDump, const ExpClassDefTab *pex, int32_t L, int32_t S, const char *w,
                const char *const *psnames, int32_t NumGlyphs)
{
    ByClass by(pex);
    // Starts at 1 because the callers write class 0 from gidarrzero. A class without glyphs still
    // gets its line, so a rule that names it finds a definition.
    for (int32_t k = 1; k <= pex->ClassMax; k++)
        classLine(pDump, L, S, w, k, by.members(k), by.count(k), psnames, NumGlyphs);
}

} // namespace

void DumpExpandedClassTable(const ExpClassDefTab *pex, int32_t lookup_number, int32_t subtable_number,
                            const char *description, const char *const *psnames, int32_t NumGlyphs, FILE *pDump)
{
    if (!pex)
        return;
    classLine(pDump, lookup_number, subtable_number, description, 0, pex->gidarrzero,
              pex->gidarrzero ? pex->numGIDsClass0 : 0, psnames, NumGlyphs);
    classLines(pDump, pex, lookup_number, subtable_number, description, psnames, NumGlyphs);
}

// Expands the class definitions, writes their glyph classes, then writes a rule for each entry of
// sets, which is indexed by the class of the first input glyph. In formats and defs, index 0 is
// backtrack, 1 input and 2 lookahead; a contextual subtable uses index 1 alone. Returns 1 if a
// definition cannot be expanded, otherwise 0, even when no rule was written.
int32_t feaWriteClassSubtable(FILE *pDump, bool gsub, bool context, int32_t L, int32_t S, int32_t NumLookups,
                              const CoverageTable *pCoverage, const uint16_t formats[3], const void *const defs[3],
                              const std::vector<std::vector<FeaClassRule>> &sets, int32_t NumGlyphs,
                              const char *const *psnames)
{
    const char *table = gsub ? "GSUB" : "GPOS";
    static const char *const chainRoles[3] = {"back", "input", "ahead"};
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
    auto release = [&]() {
        for (ExpClassDefTab *&e : ex)
            FreeExpClassDefTab(&e);
    };
    // All definitions are expanded before any class line is written, so a failure leaves just the
    // left-out note in the output and no stray classes. Format 0 means there is no definition; an
    // empty one takes its place only if some rule uses that role.
    for (int k = 0; k < 3; k++) {
        if (context && k != 1)
            continue;
        if (formats[k] != 0)
            ex[k] = ExpandClassDefinitionTable(formats[k], defs[k], NumGlyphs);
        else if (used[k])
            ex[k] = feaEmptyClassDef(NumGlyphs);
        else
            continue;
        if (!ex[k]) {
            std::string t;
            feaAppendf(t, "class definition (format %d) that could not be expanded: subtable left out", formats[k]);
            feaLeftOut(pDump, table, L, S, t.c_str());
            release();
            return 1;
        }
    }
    if (context) {
        if (class0) {
            ttMessage("need to print class 0 to feature file .....be patient.\n");
            classLine(pDump, L, S, "match", 0, ex[1]->gidarrzero, ex[1]->gidarrzero ? ex[1]->numGIDsClass0 : 0,
                      psnames, NumGlyphs);
            ttMessage("Done printing  class 0.\n");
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
    uint16_t *cov = ExpandCoverageTable(pCoverage, &nv);
    // Sized for every uint16_t value, so any glyph id can be an index without a range check. If a
    // glyph is listed twice, its first class wins.
    std::vector<uint16_t> classOf(65536, 0);
    std::vector<uint8_t> listed(65536, 0);
    for (int32_t i = 0; i < ex[1]->numGIDs; i++)
        if (!listed[ex[1]->gidarr[i]]) {
            listed[ex[1]->gidarr[i]] = 1;
            classOf[ex[1]->gidarr[i]] = ex[1]->classarr[i];
        }
    // Has to come before the rule loop, where class set 0 takes its first glyphs from
    // gidarrzeroandcovtab. The other sets draw on cov instead.
    if (ClassDefAndCoverageTable(ex[1], pCoverage) != 0)
        feaWarning("%s lookup %d subtable %d: no memory for the class-0 glyphs of the coverage", table, (int)L,
                   (int)S);
    const char *inRole = context ? "match" : "input";
    std::string where;
    feaAppendf(where, "%s lookup %d subtable %d", table, (int)L, (int)S);
    for (size_t c = 0; c < sets.size(); c++) {
        if (sets[c].empty())
            continue;
        std::vector<uint16_t> first;
        if (c == 0)
            first.assign(ex[1]->gidarrzeroandcovtab, ex[1]->gidarrzeroandcovtab + ex[1]->numGIDsClass0AndCovTab);
        else
            for (int32_t i = 0; i < nv; i++)
                if (listed[cov[i]] && classOf[cov[i]] == c)
                    first.push_back(cov[i]);
        if (first.empty())
            continue; // no glyph can start the rules of this class set
        for (const FeaClassRule &r : sets[c]) {
            // A class past the highest class of its definition has no glyph:
            // the rule never matches.
            auto fits = [&](const std::vector<uint16_t> &v, const ExpClassDefTab *e) {
                // An empty sequence fits even without a definition, while a single class without
                // one does not.
                for (uint16_t k : v)
                    if (!e || k > e->ClassMax)
                        return false;
                return true;
            };
            if (!fits(r.back, ex[0] ? ex[0] : (context ? ex[1] : nullptr)) || !fits(r.in, ex[1]) ||
                !fits(r.ahead, ex[2] ? ex[2] : (context ? ex[1] : nullptr)))
                continue;
            // A contextual subtable defines only "match" classes, so a rule with context around
            // the input would name classes that are not in the file.
            if (context && (!r.back.empty() || !r.ahead.empty()))
                continue;
            FeaRule rule(psnames, NumGlyphs, NumLookups);
            rule.f(r.records.empty() ? "    ignore %s " : "    %s ", gsub ? "sub" : "pos");
            // Backtrack classes are stored from the input outwards but written in reading order,
            // so they are printed in reverse: 4, 7 comes out as back_7 back_4.
            for (size_t b = r.back.size(); b-- > 0;)
                rule.f("@cc_%d_%d_back_%d ", (int)L, (int)S, r.back[b]);
            // The first position is a literal glyph list and not the class name, because the class
            // may also hold glyphs outside the coverage, which must not start the rule.
            rule.s("[");
            for (uint16_t g : first)
                rule.glyph(g, " ");
            rule.s("]'");
            auto lookups = [&](size_t pos) {
                for (const auto &rec : r.records)
                    if (rec.first == pos)
                        rule.lookup(table, rec.second, gsub ? " lookup GSUB_LOOKUP_%05d" : " lookup GPOS_LOOKUP_%05d");
            };
            lookups(0);
            // The first glyph is position 0 and is not part of r.in, hence j + 1: with r.in of 3,
            // 5 a record for position 2 puts its lookup after class 5.
            for (size_t j = 0; j < r.in.size(); j++) {
                rule.f(" @cc_%d_%d_%s_%d'", (int)L, (int)S, inRole, r.in[j]);
                lookups(j + 1);
            }
            for (uint16_t a : r.ahead)
                rule.f(" @cc_%d_%d_ahead_%d", (int)L, (int)S, a);
            rule.s(";\n");
            rule.write(pDump, where.c_str());
        }
    }
    free(cov);
    release();
    return 0;
}

// Builds the whole rule in memory before writing, because an empty coverage may turn up as late as
// the last lookahead position, and then the rule must be dropped as a whole.
void feaWriteChainCoverageRule(FILE *pDump, bool gsub, int32_t L, int32_t S, int32_t NumLookups,
                               const CoverageTable *back, uint16_t nBack, const CoverageTable *in, uint16_t nIn,
                               const CoverageTable *ahead, uint16_t nAhead,
                               const std::vector<std::pair<uint16_t, uint16_t>> &records, int32_t NumGlyphs,
                               const char *const *psnames)
{
    const char *table = gsub ? "GSUB" : "GPOS";
    FeaRule rule(psnames, NumGlyphs, NumLookups);
    bool empty = (nIn == 0 || !in);
    rule.f(records.empty() ? "    ignore %s " : "    %s ", gsub ? "sub" : "pos");
    auto cover = [&](const CoverageTable *c, const char *end) {
        int32_t n = 0;
        uint16_t *g = ExpandCoverageTable(c, &n);
        if (n == 0)
            empty = true;
        rule.s("[");
        for (int32_t i = 0; i < n; i++)
            rule.glyph(g[i], " ");
        rule.s(end);
        free(g);
    };
    // Runs from the last entry to the first, so back[0] ends up next to the input. The test comes
    // before the decrement takes effect, so index 0 is still covered, and a null array is skipped.
    for (uint16_t b = nBack; back && b-- > 0;)
        cover(&back[b], "] ");
    for (uint16_t i = 0; in && i < nIn; i++) {
        cover(&in[i], "]' ");
        // Here in[0] is itself position 0, so the index is compared without an offset. Several
        // records for one position keep their stored order.
        for (const auto &rec : records)
            if (rec.first == i)
                rule.lookup(table, rec.second, gsub ? "lookup GSUB_LOOKUP_%05d " : "lookup GPOS_LOOKUP_%05d ");
    }
    for (uint16_t a = 0; ahead && a < nAhead; a++)
        cover(&ahead[a], "] ");
    rule.s(";\n");
    if (empty) {
        fputs("# rule with an empty coverage left out (it matches nothing)\n", pDump);
        return;
    }
    std::string where;
    feaAppendf(where, "%s lookup %d subtable %d", table, (int)L, (int)S);
    rule.write(pDump, where.c_str());
}
