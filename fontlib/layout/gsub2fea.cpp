// GSUB lookups as feature text: one named lookup block per lookup
// ("GSUB_LOOKUP_%05d"), the rules of the 'aalt' lookups for inlining into the
// 'aalt' feature block, and diagnostic listings outside the export.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <vector>

#include "featurewriterint.h"
#include "ttfeattag.h"
#include "ttgsub.h"
#include "ttmessage.h"
#include "zynmalloc.h"

namespace {

// With every field zero, lTag reads 0 here, which dumpLookupListTableGSUB2fea takes to mean that
// no feature refers to the lookup. It has static storage, so infoOf can hand out a reference to
// it.
const LookupInfo kNoInfo = {};

// The rules of one lookup written so far, by what they match: of two rules
// of a lookup that match the same glyphs only the first ever applies (a
// compiler would refuse the second or keep it instead).
typedef std::set<std::vector<uint16_t>> Seen;

// Testing and recording are one step: the insert marks the key as used, so a caller asks once per
// rule and only when it is about to settle that rule. A null set turns the filter off and lets
// each rule through.
bool firstOf(Seen *seen, std::vector<uint16_t> key)
{
    return !seen || seen->insert(std::move(key)).second;
}

// The glyphs whose one-glyph rule of a multiple or ligature lookup went to
// the lookup's follow-up block (null: such rules are written in place, as
// the 'aalt' rules and the subtable writers of their own do).
typedef std::set<uint16_t> OneGlyph;

// Declared ahead because writeSubtable calls these four, while their bodies stand further down
// among the public subtable writers. The unnamed namespace blocks of one source file are all the
// same namespace, so the definitions match.
void singleRules(const SubTableStruct *s, const char *const *psnames, int32_t NumGlyphs, FILE *pDump, Seen *seen);
void multipleRules(const SubTableStruct *s, const char *const *psnames, int32_t NumGlyphs, FILE *pDump, Seen *seen,
                   OneGlyph *oneGlyph);
void alternateRules(const SubTableStruct *s, const char *const *psnames, int32_t NumGlyphs, FILE *pDump,
                    Seen *seen);
void ligatureRules(const SubTableStruct *s, const char *const *psnames, int32_t NumGlyphs, FILE *pDump, Seen *seen,
                   OneGlyph *oneGlyph);

// Each ligature of a subtable in stored order with its glyphs (the first
// one, the coverage glyph of its set, and the further components).
template <typename F> void forEachLigature(const LigatureSubstFormat1SubTab *p, F f)
{
    // The coverage glyph at index i belongs to LigatureSet[i]. The loop stops at the shorter of
    // the two counts, so a set without a coverage glyph, or a glyph without a set, is passed over.
    FeaCover c(p->CoverageTab);
    for (int32_t i = 0; p->LigatureSet && i < p->LigSetCount && i < c.n; i++) {
        const LigatureSetTable &set = p->LigatureSet[i];
        for (uint16_t k = 0; set.Ligature && k < set.LigatureCount; k++) {
            const LigatureTable &l = set.Ligature[k];
            std::vector<uint16_t> comps = {c.g[i]};
            // CompCount counts the first glyph too, while Component holds only the rest: a count
            // of 3 reads Component[0] and Component[1]. The sum is done in int, so a count of 0 or
            // 1 reads nothing. For 0 the callback still gets the first glyph alone and has to test
            // CompCount itself.
            for (uint16_t m = 0; l.Component && m + 1 < l.CompCount; m++)
                comps.push_back(l.Component[m]);
            // The flag is true for the first ligature of each set. The callbacks use it to empty
            // what they remember per set; a set with no ligatures causes no call at all.
            f(k == 0, l, comps);
        }
    }
}

const LookupInfo &infoOf(const LookupDetails *pld, int32_t i)
{
    // Details may be missing or cover fewer lookups than the font has; such a lookup gets the
    // all-zero record. A negative index is not tested for, so callers pass 0 or more.
    return pld && pld->lookupinfo && i < pld->NumLookups ? pld->lookupinfo[i] : kNoInfo;
}

// A list whose lookup array was not loaded counts as empty whatever LookupCount says. The context
// writers use this too, to pass on a null list instead of one without an array.
int32_t lookupCount(const LookupListTable *p) { return p && p->pLookupTable ? p->LookupCount : 0; }

std::vector<std::pair<uint16_t, uint16_t>> records(const SubstLookupRecord *r, uint16_t n)
{
    // Stored order is kept, since the records of a rule are applied in that order. A null array
    // gives an empty list even when the count is not 0.
    std::vector<std::pair<uint16_t, uint16_t>> v;
    for (uint16_t k = 0; r && k < n; k++)
        v.emplace_back(r[k].SequenceIndex, r[k].LookupListIndex);
    return v;
}

// The writer of one subtable of type type (1 to 6); false when the slot
// holds no record of a format that has a writer (the caller leaves it out).
bool writable(uint16_t type, const SubTableStruct *s)
{
    // The tests run from the outside in: the slot, its record, then the format. After a true
    // result a writer may cast pSubTable to the record type of that format without testing it
    // again.
    if (!s || !s->pSubTable)
        return false;
    switch (type) {
    case GSUB_LOOKUP_TYPE_SINGLE:
        return s->SubstFormat == 1 || s->SubstFormat == 2;
    case GSUB_LOOKUP_TYPE_MULTIPLE:
    case GSUB_LOOKUP_TYPE_ALTERNATE:
    case GSUB_LOOKUP_TYPE_LIGATURE:
        return s->SubstFormat == 1;
    case GSUB_LOOKUP_TYPE_CONTEXT:
        return s->SubstFormat == 2;
    case GSUB_LOOKUP_TYPE_CHAINING_CONTEXT:
        return s->SubstFormat == 2 || s->SubstFormat == 3;
    // Only the wrapper's format is judged here. The type of the inner subtable is checked later,
    // by writeSubtable or dumpSubTableExtension2fea.
    case GSUB_LOOKUP_TYPE_EXTENSION:
        return s->SubstFormat == 1;
    default:
        return false;
    }
}

// Why a slot is left out, as the comment line says it.
std::string leftOutText(uint16_t type, const SubTableStruct *s)
{
    std::string t;
    // A missing slot is reported as format 0.
    const uint16_t f = s ? s->SubstFormat : 0;
    switch (type) {
    case GSUB_LOOKUP_TYPE_SINGLE:
        t = "unknown format identifier for single subst subtable !";
        break;
    case GSUB_LOOKUP_TYPE_MULTIPLE:
        t = "unknown format identifier for multiple substitution subtable !";
        break;
    case GSUB_LOOKUP_TYPE_ALTERNATE:
    case GSUB_LOOKUP_TYPE_LIGATURE:
        t = "Error: pSubTableStruct->SubstFormat == 1 expected !";
        break;
    case GSUB_LOOKUP_TYPE_CONTEXT:
        feaAppendf(t, "<dumpSubTableContext2fea> Only SubstFormat 2 is supported -  got %d", f);
        break;
    case GSUB_LOOKUP_TYPE_CHAINING_CONTEXT:
        // Format 1 is a known format without a writer and gets its own wording; other numbers are
        // reported as unknown.
        if (f == 1)
            t = "<dumpSubTableChainingContext2fea> Error: CHAINING_CONTEXT_SUBST_FORMAT_1_SUBTABLE not yet supported !";
        else
            feaAppendf(t, "Error: unknown CHAINING_CONTEXT_SUBSTITUTION Format %d", f);
        break;
    case GSUB_LOOKUP_TYPE_EXTENSION:
        feaAppendf(t, "        UNKNOWN FORMAT for SubstFormat (1 expected): %d ", f);
        break;
    // Type 8 is a valid lookup type, so the text names it instead of calling it unknown. writable
    // refuses it through its default case, which leads here.
    case 8:
        t = "reverse chaining single substitution: its rules are not read, so not written";
        break;
    default:
        feaAppendf(t, "unknown Lookup Type %d ", type);
        break;
    }
    return t;
}

void writeSubtable(int32_t L, int32_t S, const LookupListTable *pLLT, uint16_t type, const SubTableStruct *s,
                   int32_t NumGlyphs, const char *const *psnames, FILE *pDump, Seen *seen, OneGlyph *oneGlyph)
{
    // Context formats that were not read into records get the first try, through the raw writer.
    // If that one returns false, nothing ends here: the slot goes on to the test below and gets
    // its comment line in the output.
    if (s && feaUnreadContextFormat(true, type, s->SubstFormat) &&
        feaWriteRawContext(pDump, true, L, S, pLLT, type, s->SubstFormat, NumGlyphs, psnames))
        return;
    if (!writable(type, s)) {
        // Types 1 to 8 exist in GSUB, so only a number outside that range is logged as an error.
        // In both cases the output carries a line saying what was left out.
        if (type < 1 || type > 8)
            ttErrorMessage("unknown Lookup Type %d \n", type);
        feaLeftOut(pDump, "GSUB", L, S, leftOutText(type, s).c_str());
        return;
    }
    switch (type) {
    case GSUB_LOOKUP_TYPE_SINGLE:
        singleRules(s, psnames, NumGlyphs, pDump, seen);
        break;
    case GSUB_LOOKUP_TYPE_MULTIPLE:
        multipleRules(s, psnames, NumGlyphs, pDump, seen, oneGlyph);
        break;
    case GSUB_LOOKUP_TYPE_ALTERNATE:
        alternateRules(s, psnames, NumGlyphs, pDump, seen);
        break;
    case GSUB_LOOKUP_TYPE_LIGATURE:
        ligatureRules(s, psnames, NumGlyphs, pDump, seen, oneGlyph);
        break;
    case GSUB_LOOKUP_TYPE_CONTEXT:
        dumpSubTableContext2fea(L, S, pLLT, s, NumGlyphs, psnames, pDump);
        break;
    case GSUB_LOOKUP_TYPE_CHAINING_CONTEXT:
        dumpSubTableChainingContext2fea(L, S, pLLT, s, NumGlyphs, psnames, pDump);
        break;
    case GSUB_LOOKUP_TYPE_EXTENSION:
        // With a Seen set the caller is writing a whole lookup, and inner types 1 to 4 must share
        // its record of used rules and of one-glyph rules across all its subtables. The call goes
        // back into this function with the inner type, which is never 7 here, so it nests one
        // level deep. Inner types 5 and 6 take no such sets and go the plain way below.
        if (seen) {
            const ExtensionSubstFormat1SubTab *e = static_cast<const ExtensionSubstFormat1SubTab *>(s->pSubTable);
            if (e->ExtensionLookupType >= 1 && e->ExtensionLookupType <= 4) {
                writeSubtable(L, S, pLLT, e->ExtensionLookupType, e->pSTS, NumGlyphs, psnames, pDump, seen, oneGlyph);
                break;
            }
        }
        dumpSubTableExtension2fea(L, S, pLLT, s, NumGlyphs, psnames, pDump);
        break;
    }
}

// Writes one lookup as a complete block and, where needed, a second block for its one-glyph rules.
// It is reached through gsubWrite, once per lookup, after the blocks this one refers to; the index
// must be within the list.
void writeBlock(int32_t i, const LookupListTable *pLLT, const LookupDetails *pld, int32_t NumGlyphs,
                const char *const *psnames, FILE *pDump, bool extension)
{
    // (No line a lookup: nothing on the standard output but what was asked.)
    const LookupTable &lt = pLLT->pLookupTable[i];
    const LookupInfo &li = infoOf(pld, i);
    // A lookup without a block still leaves a trace in the output, so that a gap in the numbering
    // can be understood.
    if (!feaLookupHasBlock(&lt)) {
        feaNoBlock(pDump, "GSUB", i);
        return;
    }
    feaBlockHead(pDump, "GSUB", i, li, extension);
    dumpLookupTableGSUB2fea(i, pLLT, &lt, NumGlyphs, &li, psnames, pDump);
    feaBlockTail(pDump, "GSUB", i);
    // A count of 0 means the body has dealt with all the rules itself. Otherwise
    // dumpLookupTableGSUB2fea has announced a block named with the suffix _1, and it has to follow
    // here under exactly that name.
    if (feaFollowUps(&lt, true) == 0)
        return;
    // The one-glyph rules, as a single substitution lookup right after.
    const FeaSingles singles = feaOneGlyphRules(&lt);
    fputs("#*************************************************************************\n", pDump);
    fprintf(pDump, "#   The rules of one glyph of GSUB_LOOKUP_%05d (a compiler reads them as single\n", (int)i);
    fputs("#   substitutions), applied right after it.\n", pDump);
    fputs("#*************************************************************************\n", pDump);
    // For lookup 12 the name is GSUB_LOOKUP_00012_1. The block takes over useExtension from its
    // lookup.
    fprintf(pDump, "lookup GSUB_LOOKUP_%05d_1 %s\n{\n", (int)i, extension ? "useExtension" : "");
    // The lookup flag is stated again because it belongs to a block, not to the file: without it
    // the one-glyph rules would also see glyphs that the original lookup skips.
    feaLookupFlag(pDump, "GSUB", i, lt.LookupFlag, lt.MarkFilteringSet, &li, NumGlyphs, psnames);
    // The pairs already hold one rule per input glyph, the one that applies first, so no further
    // filter is needed.
    for (const auto &p : singles.pairs) {
        FeaRule r(psnames, NumGlyphs);
        r.s("    sub ").glyph(p.first, " by ").glyph(p.second, ";\n");
        r.write(pDump, "GSUB single substitution");
    }
    fprintf(pDump, "} GSUB_LOOKUP_%05d_1;\n\n\n", (int)i);
}

} // namespace

// Set while a block is being written: which lookups have their block already, and which lookup is
// in hand. It points into the state vector of the running feaWriteBlocksInOrder, so it means
// something only during that write call.
FeaBlocksWritten g_feaBlocksWritten;

// A depth-first walk that writes a block after the blocks it refers to. With order {0} and lookup
// 0 naming 5 and 2, the blocks come out as 2, 5, 0. In state, 0 is untouched, 1 in progress and 2
// written; the caller keeps the vector between calls, so a lookup is written once however many
// name it. Entries of order must lie in 0 to n - 1, as only the references are range checked.
void feaWriteBlocksInOrder(int32_t n, const std::vector<int32_t> &order, std::vector<uint8_t> &state,
                           std::vector<uint16_t> (*refs)(int32_t, const void *), const void *ctx,
                           void (*write)(int32_t, const void *))
{
    // One lookup on the path from the starting lookup down to the current one. The stack is held
    // in a vector rather than in recursion, so a long chain of references does not use up the call
    // stack; next remembers which reference to look at when the walk comes back.
    struct Frame {
        int32_t lookup;
        std::vector<uint16_t> refs;
        size_t next;
    };
    // The lookups a block names, lowest index first: the compilers number
    // the lookups in the order of their blocks, and shaping applies them in
    // that order, so the blocks keep the font's order where the references
    // leave a choice.
    auto sortedRefs = [&](int32_t l) {
        std::vector<uint16_t> r = refs(l, ctx);
        std::sort(r.begin(), r.end());
        return r;
    };
    for (int32_t start : order) {
        if (state[size_t(start)] != 0)
            continue;
        std::vector<Frame> stack;
        state[size_t(start)] = 1;
        stack.push_back({start, sortedRefs(start), 0});
        while (!stack.empty()) {
            Frame &f = stack.back();
            if (f.next < f.refs.size()) {
                const uint16_t j = f.refs[f.next++];
                // References past the end of the list are ignored. State 1 means the lookup is
                // already on the stack, state 2 that its block is out; neither is entered again.
                if (j < n && state[j] == 0) {
                    state[j] = 1; // in progress: a cycle back to it is not followed
                    // This may move the stack's storage, after which f no longer refers to a live
                    // frame. That is why next is advanced before the push and why the loop starts
                    // over right after it, fetching the top frame anew.
                    stack.push_back({j, sortedRefs(j), 0});
                }
                continue;
            }
            // The former value is put back after the write, so a nested run of this function would
            // leave the outer one's view intact.
            const FeaBlocksWritten outer = g_feaBlocksWritten;
            g_feaBlocksWritten = {&state, f.lookup};
            // All references have been visited by now. The lookup still has state 1 during its own
            // write, so a block that refers to itself, or back into a cycle, can be told from one
            // already complete.
            write(f.lookup, ctx);
            g_feaBlocksWritten = outer;
            state[size_t(f.lookup)] = 2;
            // Popped last, because f refers to this frame up to the line above.
            stack.pop_back();
        }
    }
}

namespace {

// What the two callbacks need, passed through feaWriteBlocksInOrder as an untyped pointer. The
// pointers are borrowed: the record lives on the stack of dumpLookupListTableGSUB2fea and is not
// kept after it returns.
struct ListCtx {
    const LookupListTable *pLLT;
    const LookupDetails *pld;
    int32_t NumGlyphs;
    const char *const *psnames;
    FILE *pDump;
    // Indexed by lookup number, so it needs an entry for each lookup of the list.
    std::vector<bool> extension; // feaExtensionLookups
};

std::vector<uint16_t> gsubRefs(int32_t i, const void *ctx)
{
    const ListCtx *c = static_cast<const ListCtx *>(ctx);
    // References come from two sources: the subtables read into records, and the context formats
    // that only the raw writer handles. Both have to be in the result, or a block could name a
    // lookup whose block comes later.
    std::vector<uint16_t> r = feaReferencedLookups(&c->pLLT->pLookupTable[i], 1);
    // The second source may repeat indices of the first; each is added once. The order does not
    // matter, as the walk sorts the list.
    for (uint16_t j : feaRawReferencedLookups(true, c->pLLT, i))
        if (std::find(r.begin(), r.end(), j) == r.end())
            r.push_back(j);
    return r;
}

// Unpacks the context for writeBlock. The index comes from the walk, which has already kept it
// within the list.
void gsubWrite(int32_t i, const void *ctx)
{
    const ListCtx *c = static_cast<const ListCtx *>(ctx);
    writeBlock(i, c->pLLT, c->pld, c->NumGlyphs, c->psnames, c->pDump, c->extension[size_t(i)]);
}

} // namespace

// Writes the blocks in two passes that share one state vector. The first takes the lookups no
// feature refers to, the second those of the features; both pull in referenced lookups ahead of
// the block that names them. The result is the number of lookups in the list, not the number of
// blocks written.
int32_t dumpLookupListTableGSUB2fea(const LookupListTable *pLLT, const char *const *psnames, int32_t NumGlyphs,
                                    const LookupDetails *pld, int32_t print_language_system_flag, FILE *pDump)
{
    if (print_language_system_flag)
        fputs("languagesystem DFLT dflt;\n\n", pDump);
    const int32_t n = lookupCount(pLLT);
    // Shared by both passes and all the calls below; this is what prevents a second block for a
    // lookup that was reached earlier through a reference.
    std::vector<uint8_t> state(size_t(n), 0);
    ListCtx ctx = {pLLT, pld, NumGlyphs, psnames, pDump, feaExtensionLookups(pLLT, true)};
    std::vector<int32_t> one(1);
    // Without details infoOf gives lTag 0 for each lookup, so the whole list is then handled in
    // this pass, in the font's order.
    for (int32_t i = 0; i < n; i++)
        if (infoOf(pld, i).lTag == 0) {
            one[0] = i;
            // Called with a single starting lookup each time. As state carries over, the result is
            // the same as one call with all the starts in a row.
            feaWriteBlocksInOrder(n, one, state, gsubRefs, &ctx, gsubWrite);
        }
    for (int32_t i = 0; i < n; i++) {
        const LookupInfo &li = infoOf(pld, i);
        if (li.lTag == 0) {
            ttMessage("[NOTE] skipping lookup GSUB_LOOKUP_%05d : not referenced by any feature.\n", (int)i);
            continue;
        }
        // The rules of an 'aalt' lookup go into the feature block itself, so it starts no block of
        // its own. It can still have one if a contextual rule refers to it; then state is no
        // longer 0 and the note is dropped.
        if (strcmp(li.is_used_for_feature, "aalt") == 0) {
            if (state[size_t(i)] == 0)
                ttMessage("[NOTE] Skipping aalt Lookup.\n");
            continue;
        }
        one[0] = i;
        feaWriteBlocksInOrder(n, one, state, gsubRefs, &ctx, gsubWrite);
    }
    return n;
}

int32_t gsub2fea(const SfntLayoutTable *pSfntGsub, FILE *pDump, const char *const *psnames, int32_t NumGlyphs,
                 const LookupDetails *pld, int32_t print_language_system_flag)
{
    // A font without a GSUB table is no error: nothing is written, not even the language system
    // line, and the count is 0.
    if (!pSfntGsub)
        return 0;
    return dumpLookupListTableGSUB2fea(&pSfntGsub->LookLisTab, psnames, NumGlyphs, pld, print_language_system_flag,
                                       pDump);
}

// Writes the inside of a lookup block: the flag, then the rules of each subtable. The one-glyph
// rules of multiple and ligature lookups are held back during the loop and settled at the end,
// since whether they may stand here depends on the rules of all the subtables.
void dumpLookupTableGSUB2fea(int32_t L, const LookupListTable *pLLT, const LookupTable *pLT, int32_t NumGlyphs,
                             const LookupInfo *pli, const char *const *psnames, FILE *pDump)
{
    // Both sets span all the subtables, because shaping stops at the first subtable of a lookup
    // that matches. A rule in subtable 2 for a glyph that subtable 0 already handles would never
    // apply and is not written.
    Seen seen;
    OneGlyph oneGlyph;
    // The flag line goes before the first subtable, since it governs the rules after it. Between
    // later ones a subtable statement keeps the font's division; types 6 and 7 go without it.
    for (uint16_t i = 0; pLT->pSTS && i < pLT->SubTableCount; i++) {
        if (i == 0)
            feaLookupFlag(pDump, "GSUB", L, pli ? pli->LookupFlag : pLT->LookupFlag, pLT->MarkFilteringSet, pli,
                          NumGlyphs, psnames);
        else if (pLT->LookupType != 6 && pLT->LookupType != 7)
            fputs(" subtable;\n", pDump);
        writeSubtable(L, i, pLLT, pLT->LookupType, &pLT->pSTS[i], NumGlyphs, psnames, pDump, &seen, &oneGlyph);
    }
    // Nothing was held back, so the rules written in the loop are the complete lookup.
    if (oneGlyph.empty())
        return;
    const FeaSingles singles = feaOneGlyphRules(pLT);
    // No rule of another kind exists, so nothing has been written as a multiple or ligature rule.
    // The pairs can stand in this block without mixing rule types.
    if (singles.others == 0) {
        // Only rules of one glyph: the lookup is a single substitution.
        for (const auto &p : singles.pairs) {
            FeaRule r(psnames, NumGlyphs);
            r.s("    sub ").glyph(p.first, " by ").glyph(p.second, ";\n");
            r.write(pDump, "GSUB single substitution");
        }
    } else if (singles.conflict) {
        // Example: a lookup with a by b and c by a d. Within one lookup the a that comes from c
        // stays as it is, but a second lookup after it would turn it into b. The rules are
        // therefore left out and counted, rather than written with another effect.
        fprintf(pDump, "# %d rules of one glyph left out: glyph id %u, which this lookup puts out, is one's input\n",
                (int)singles.pairs.size(), singles.conflictGlyph);
        feaOmitted(FEA_OMITTED_RULES, uint32_t(singles.pairs.size()),
                   "GSUB lookup %d: %d rules of one glyph (single substitutions in a multiple or ligature lookup) left "
                   "out: a single substitution lookup after it would substitute glyph id %u, which the lookup puts out",
                   (int)L, (int)singles.pairs.size(), singles.conflictGlyph);
    } else {
        // This is the promise that writeBlock keeps by writing the follow-up block after this
        // one's tail; the two formats for the name have to stay alike.
        fprintf(pDump, "# its %d rules of one glyph follow in GSUB_LOOKUP_%05d_1\n", (int)singles.pairs.size(), (int)L);
    }
}

// Makes the same choices as multipleRules and ligatureRules but writes nothing. It returns the
// one-glyph rules in order, the number of the other rules, and whether a follow-up lookup would
// touch what those others put out. The order of the tests here has to stay in step with the two
// writers, or their held-back glyphs and these pairs would no longer agree.
FeaSingles feaOneGlyphRules(const LookupTable *pLT)
{
    FeaSingles out;
    if (!pLT || !pLT->pSTS)
        return out;
    Seen seen;
    OneGlyph oneGlyph;
    std::set<uint16_t> outputs;
    for (uint16_t i = 0; i < pLT->SubTableCount; i++) {
        uint16_t type = pLT->LookupType;
        const SubTableStruct *s = &pLT->pSTS[i];
        // Replaces type and s by those of the inner subtable when this one is an extension, so the
        // tests below see the real rule type. They are local copies and the lookup is left
        // untouched.
        feaUnwrapExtension(GSUB_LOOKUP_TYPE_EXTENSION, type, s);
        if (!s || !s->pSubTable || s->SubstFormat != 1)
            continue;
        if (type == GSUB_LOOKUP_TYPE_MULTIPLE) {
            const MultipleSubstFormat1SubTable *p = static_cast<const MultipleSubstFormat1SubTable *>(s->pSubTable);
            FeaCover c(&p->CoverTab);
            for (int32_t k = 0; p->pSequenceTable && k < c.n && k < p->SequenceCount; k++) {
                const SequenceTable &q = p->pSequenceTable[k];
                // Asked before the sequence length, so the first rule of a glyph decides whatever
                // its kind: if that one has two glyphs, a later one-glyph rule for the same input
                // does not count.
                if (!firstOf(&seen, {c.g[k]}))
                    continue;
                if (q.GlyphCount == 1 && q.Substitute) {
                    out.pairs.emplace_back(c.g[k], q.Substitute[0]);
                    continue;
                }
                // An empty sequence, which deletes its glyph, also counts as another rule, though
                // it adds no output.
                out.others++;
                for (uint16_t m = 0; q.Substitute && m < q.GlyphCount; m++)
                    outputs.insert(q.Substitute[m]);
            }
        } else if (type == GSUB_LOOKUP_TYPE_LIGATURE) {
            const LigatureSubstFormat1SubTab *p = static_cast<const LigatureSubstFormat1SubTab *>(s->pSubTable);
            Seen inSet;
            forEachLigature(p, [&](bool firstOfSet, const LigatureTable &l, const std::vector<uint16_t> &comps) {
                // Emptied before the early returns below, since the first ligature of a set may
                // itself be one that is passed over.
                if (firstOfSet)
                    inSet.clear();
                if (l.CompCount == 0)
                    return; // damaged: it never applies (the writer counts it)
                // Once a glyph has a one-glyph ligature, that one matches wherever the glyph
                // stands, so the later ligatures starting with it are unreachable. The set for the
                // current coverage glyph is asked first, then the one for the whole lookup.
                if (oneGlyph.count(comps[0]) || !firstOf(&inSet, comps) || !firstOf(&seen, comps))
                    return;
                if (comps.size() == 1) {
                    oneGlyph.insert(comps[0]);
                    out.pairs.emplace_back(comps[0], l.LigGlyph);
                } else {
                    out.others++;
                    outputs.insert(l.LigGlyph);
                }
            });
        }
    }
    // Done only after all the subtables are read, because the rule that puts out a glyph may come
    // later than the one-glyph rule that takes it. The first such glyph in rule order is kept for
    // the message.
    for (const auto &p : out.pairs)
        if (outputs.count(p.first)) {
            out.conflict = true;
            out.conflictGlyph = p.first;
            break;
        }
    return out;
}

// Writes the rules without a lookup block around them, for use inside the feature block. Of the
// types that exist only single and alternate substitutions get through; the rest leave a comment
// line. The lookup list is not used, as neither of these types refers to other lookups.
void dumpLookupTableGSUBaalt2fea(int32_t L, const LookupListTable *, const LookupTable *pLT,
                                 const char *const *psnames, int32_t NumGlyphs, FILE *pDump)
{
    for (uint16_t i = 0; pLT->pSTS && i < pLT->SubTableCount; i++) {
        uint16_t type = pLT->LookupType;
        const SubTableStruct *s = &pLT->pSTS[i];
        // An extension subtable holds the rules of its inner subtable.
        feaUnwrapExtension(GSUB_LOOKUP_TYPE_EXTENSION, type, s);
        // Tested after unwrapping, so an extension is judged by the type it carries.
        if (type < 1 || type > 4) {
            ttErrorMessage("unknown Lookup Type %d \n", type);
            feaLeftOut(pDump, "GSUB", L, i, "'aalt' rules of a lookup type other than 1 to 4");
            continue;
        }
        if (type == GSUB_LOOKUP_TYPE_MULTIPLE || type == GSUB_LOOKUP_TYPE_LIGATURE) {
            // The compilers build 'aalt' of single and alternate
            // substitutions and drop any other rule of the block.
            feaLeftOut(pDump, "GSUB", L, i,
                       "'aalt' rules of a multiple or ligature substitution (a compiler builds 'aalt' of single and "
                       "alternate substitutions only)");
            continue;
        }
        // The type passed is already the inner one. With both sets null, rules for a glyph that an
        // earlier subtable covers are written too.
        writeSubtable(L, i, nullptr, type, s, NumGlyphs, psnames, pDump, nullptr, nullptr);
    }
}

namespace {

// The first alternates the 'aalt' lookups give, lookup by lookup in the
// block's order: per lookup a map of glyph to its first alternate (a single
// substitution's glyph, an alternate set's first), the first subtable of a
// glyph deciding; and every glyph's alternates in the rules' order.
struct AaltRules {
    // One map for each lookup that exists. Indices out of range add no map, so positions here need
    // not match those in the caller's list.
    std::vector<std::map<uint16_t, uint16_t>> first;
    // May hold the same alternate more than once when several lookups give it; the users drop
    // repeats where that matters. A glyph has an entry only once an alternate was added, so no
    // list is empty.
    std::map<uint16_t, std::vector<uint16_t>> alternates;
    // Kept because a set with a single alternate is still written in the "from" form, which the
    // list of alternates alone could not tell.
    std::set<uint16_t> ofAlternateSets; // glyphs an alternate substitution gives alternates
};

// Gathers what the listed lookups do to each glyph, without writing anything. Subtables other than
// readable single and alternate substitutions are passed over silently; feaWriteAaltRules reports
// the types it leaves out itself.
AaltRules aaltRules(const LookupListTable *pLookLisTab, const uint16_t *lookups, size_t count)
{
    AaltRules r;
    if (!pLookLisTab || !pLookLisTab->pLookupTable)
        return r;
    for (size_t k = 0; k < count; k++) {
        if (lookups[k] >= pLookLisTab->LookupCount)
            continue;
        const LookupTable &lt = pLookLisTab->pLookupTable[lookups[k]];
        // The first subtable of a lookup that covers a glyph decides.
        std::map<uint16_t, uint16_t> first;
        // Made anew for each lookup: within one lookup the first subtable covering a glyph wins,
        // while across lookups the alternates add up.
        std::set<uint16_t> covered;
        auto add = [&](uint16_t g, uint16_t a) {
            first.emplace(g, a);
            r.alternates[g].push_back(a);
        };
        for (uint16_t i = 0; lt.pSTS && i < lt.SubTableCount; i++) {
            uint16_t type = lt.LookupType;
            const SubTableStruct *s = &lt.pSTS[i];
            feaUnwrapExtension(GSUB_LOOKUP_TYPE_EXTENSION, type, s);
            if (!s || !s->pSubTable)
                continue;
            // Format 1 stores one difference for all covered glyphs. The sum is cut to 16 bits, as
            // glyph ids wrap modulo 65536: glyph 10 with a difference of -3 gives 7.
            if (type == GSUB_LOOKUP_TYPE_SINGLE && s->SubstFormat == 1) {
                const SingleSubstFormat1SubTab *p = static_cast<const SingleSubstFormat1SubTab *>(s->pSubTable);
                FeaCover c(&p->CoverTab);
                for (int32_t g = 0; g < c.n; g++)
                    if (covered.insert(c.g[g]).second)
                        add(c.g[g], uint16_t(c.g[g] + p->DeltaGlyphID));
            } else if (type == GSUB_LOOKUP_TYPE_SINGLE && s->SubstFormat == 2) {
                const SingleSubstFormat2SubTab *p = static_cast<const SingleSubstFormat2SubTab *>(s->pSubTable);
                FeaCover c(&p->CoverTab);
                for (int32_t g = 0; p->Substitute && g < p->GlyphCount && g < c.n; g++)
                    if (covered.insert(c.g[g]).second)
                        add(c.g[g], p->Substitute[g]);
            } else if (type == GSUB_LOOKUP_TYPE_ALTERNATE && s->SubstFormat == 1) {
                const AlternateSubstFormat1SubTab *p = static_cast<const AlternateSubstFormat1SubTab *>(s->pSubTable);
                FeaCover c(p->CoverageTab);
                const int32_t sets = p->AlternateSet ? p->AlternateSetCount : 0;
                for (int32_t g = 0; g < sets && g < c.n; g++) {
                    const AlternateSetTable &a = p->AlternateSet[g];
                    // The order of the tests matters. An empty set is turned away before the glyph
                    // is marked as covered, so a later subtable can still supply its alternates.
                    if (!a.Alternate || a.GlyphCount == 0 || !covered.insert(c.g[g]).second)
                        continue;
                    r.ofAlternateSets.insert(c.g[g]);
                    // The first alternate goes through add and so into the map of this lookup too;
                    // the others only lengthen the glyph's list.
                    for (uint16_t m = 0; m < a.GlyphCount; m++)
                        if (m == 0)
                            add(c.g[g], a.Alternate[m]);
                        else
                            r.alternates[c.g[g]].push_back(a.Alternate[m]);
                }
            }
        }
        // Added even when empty. Such a map changes no glyph, so it does no harm to the chain in
        // feaAaltChainDiffers.
        r.first.push_back(std::move(first));
    }
    return r;
}

} // namespace

// Tells whether a glyph ends up different when the font's lookups run one after another than with
// the two lookups a compiler builds. Example: one lookup turns a into b, the next b into c. The
// font gives c for a, but in a single lookup holding both rules a stops at b, so the result is
// true.
bool feaAaltChainDiffers(const LookupListTable *pLookLisTab, const uint16_t *lookups, size_t count)
{
    const AaltRules r = aaltRules(pLookLisTab, lookups, count);
    // The compilers' 'aalt': a single substitution of the glyphs of one
    // alternate, then an alternate substitution of the others, their
    // alternates each once, in the rules' order (makeotfexe's; feaLib's
    // order of glyph ids has a comment of its own, feaAaltOrderDiffers).
    std::map<uint16_t, uint16_t> single, multi;
    // Splits the glyphs as the compilers do. Repeats are dropped first, so a glyph that gets the
    // same alternate from two lookups counts as having one. Of several alternates the first stands
    // for the set.
    for (const auto &a : r.alternates) {
        std::vector<uint16_t> alts;
        for (uint16_t g : a.second)
            if (std::find(alts.begin(), alts.end(), g) == alts.end())
                alts.push_back(g);
        (alts.size() == 1 ? single : multi)[a.first] = alts[0];
    }
    // A glyph the map does not hold passes unchanged, as it does through a lookup that does not
    // cover it.
    auto through = [](const std::map<uint16_t, uint16_t> &m, uint16_t g) {
        const auto it = m.find(g);
        return it == m.end() ? g : it->second;
    };
    // A glyph alone, shaped with 'aalt' on: the font's lookups one after
    // the other against feaLib's two.
    for (const auto &a : r.alternates) {
        uint16_t font = a.first;
        for (const auto &m : r.first)
            font = through(m, font);
        // The single substitutions run first, then the alternates on their result. One differing
        // glyph is enough for the answer.
        if (font != through(multi, through(single, a.first)))
            return true;
    }
    return false;
}

// Writes one merged rule per glyph in place of the rules lookup by lookup. The first loop names
// the source lookups and notes the subtables that contribute nothing; the rules themselves come
// from aaltRules afterwards, with the same list of lookups.
void feaWriteAaltRules(const LookupListTable *pLookLisTab, const uint16_t *lookups, size_t count,
                       const char *const *psnames, int32_t NumGlyphs, FILE *pDump)
{
    if (!pLookLisTab || !pLookLisTab->pLookupTable)
        return;
    std::string from;
    for (size_t k = 0; k < count; k++) {
        const uint16_t L = lookups[k];
        if (L >= pLookLisTab->LookupCount)
            continue;
        // Builds the list for the heading, such as "GSUB_LOOKUP_00003, GSUB_LOOKUP_00007"; the
        // separator is left off while the text is still empty.
        feaAppendf(from, "%sGSUB_LOOKUP_%05d", from.empty() ? "" : ", ", L);
        // What a compiler's 'aalt' takes nothing of is left out (types
        // other than single and alternate substitutions).
        const LookupTable &lt = pLookLisTab->pLookupTable[L];
        for (uint16_t i = 0; lt.pSTS && i < lt.SubTableCount; i++) {
            uint16_t type = lt.LookupType;
            const SubTableStruct *st = &lt.pSTS[i];
            feaUnwrapExtension(GSUB_LOOKUP_TYPE_EXTENSION, type, st);
            if (type == GSUB_LOOKUP_TYPE_MULTIPLE || type == GSUB_LOOKUP_TYPE_LIGATURE)
                feaLeftOut(pDump, "GSUB", L, i,
                           "'aalt' rules of a multiple or ligature substitution (a compiler builds 'aalt' of single "
                           "and alternate substitutions only)");
            else if (type != GSUB_LOOKUP_TYPE_SINGLE && type != GSUB_LOOKUP_TYPE_ALTERNATE) {
                ttErrorMessage("unknown Lookup Type %d \n", type);
                feaLeftOut(pDump, "GSUB", L, i, "'aalt' rules of a lookup type other than 1 to 4");
            }
        }
    }
    // Each glyph's alternates as the font's lookups give them, in their
    // order, as one rule: a compiler's 'aalt' gathers them by glyph alike,
    // and builds its alternate sets of these (a glyph of one alternate of
    // single substitutions only as a single substitution).
    const AaltRules r = aaltRules(pLookLisTab, lookups, count);
    fprintf(pDump, "# the alternates of %s, by glyph\n", from.c_str());
    // The map is ordered by glyph id, so the rules come out in ascending order of their input
    // glyph and the output is the same on each run.
    for (const auto &a : r.alternates) {
        std::vector<uint16_t> alts;
        for (uint16_t g : a.second)
            if (std::find(alts.begin(), alts.end(), g) == alts.end())
                alts.push_back(g);
        FeaRule rule(psnames, NumGlyphs);
        rule.s("    sub ").glyph(a.first, " ");
        // One alternate from single substitutions gives "sub a by b;". If an alternate set
        // contributed, the form stays "sub a from [b];", which keeps the kind of substitution the
        // font has.
        if (alts.size() == 1 && !r.ofAlternateSets.count(a.first)) {
            rule.s("by ").glyph(alts[0], ";\n");
        } else {
            rule.s("from [");
            // The list has at least one glyph, so the closing bracket, which goes with the last
            // one, is always written.
            for (size_t k = 0; k < alts.size(); k++)
                rule.glyph(alts[k], k + 1 < alts.size() ? " " : "];\n");
        }
        rule.write(pDump, "GSUB 'aalt' alternates");
    }
}

// Each entry of systems is the list of 'aalt' lookups for one language system. The result is true
// when a glyph has different alternates in two of them, which a single shared set of rules could
// not express.
bool feaAaltAlternatesDiffer(const LookupListTable *pLookLisTab, const std::vector<std::vector<uint16_t>> &systems)
{
    std::map<uint16_t, std::vector<uint16_t>> seen;
    for (const std::vector<uint16_t> &lookups : systems) {
        const AaltRules r = aaltRules(pLookLisTab, lookups.data(), lookups.size());
        for (const auto &a : r.alternates) {
            std::vector<uint16_t> alts;
            for (uint16_t g : a.second)
                if (std::find(alts.begin(), alts.end(), g) == alts.end())
                    alts.push_back(g);
            // The first system that has the glyph sets the measure and later ones are compared
            // with it. Order counts: b c against c b is a difference. A glyph missing from some
            // systems is not one.
            const auto it = seen.emplace(a.first, alts);
            if (!it.second && it.first->second != alts)
                return true;
        }
    }
    return false;
}

// True when some glyph's alternates do not come in ascending glyph id: 12 then 7 does it, 7 then
// 12 does not. The loop walks a member of a temporary result; binding the range to that member
// keeps the whole temporary alive until the loop ends.
bool feaAaltOrderDiffers(const LookupListTable *pLookLisTab, const uint16_t *lookups, size_t count)
{
    // Each glyph's alternates in the order the block's rules give them.
    for (const auto &a : aaltRules(pLookLisTab, lookups, count).alternates)
        if (!std::is_sorted(a.second.begin(), a.second.end()))
            return true;
    return false;
}

// ---------------------------------------------------------------- subtables

void dumpSubTableSingle2fea(const SubTableStruct *s, const char *const *psnames, int32_t NumGlyphs, FILE *pDump)
{
    // No record of used rules, so a glyph covered twice gets both its rules. The same holds for
    // the other public subtable writers below that pass null.
    singleRules(s, psnames, NumGlyphs, pDump, nullptr);
}

namespace {

// Handles both formats: one common difference, or a list with one substitute per coverage glyph.
// The record type must match SubstFormat, since the cast rests on it alone.
void singleRules(const SubTableStruct *s, const char *const *psnames, int32_t NumGlyphs, FILE *pDump, Seen *seen)
{
    if (s->SubstFormat == 1 && s->pSubTable) {
        const SingleSubstFormat1SubTab *p = static_cast<const SingleSubstFormat1SubTab *>(s->pSubTable);
        FeaCover c(&p->CoverTab);
        for (int32_t i = 0; i < c.n; i++) {
            if (!firstOf(seen, {c.g[i]}))
                continue;
            FeaRule r(psnames, NumGlyphs);
            // The cast cuts the sum to 16 bits, in the same way as in aaltRules, so a difference
            // that wraps past 65535 still gives the intended glyph id.
            r.s("    sub ").glyph(c.g[i], " by ").glyph(uint16_t(c.g[i] + p->DeltaGlyphID), ";\n");
            r.write(pDump, "GSUB single substitution");
        }
    } else if (s->SubstFormat == 2 && s->pSubTable) {
        const SingleSubstFormat2SubTab *p = static_cast<const SingleSubstFormat2SubTab *>(s->pSubTable);
        FeaCover c(&p->CoverTab);
        // Coverage glyph i goes with Substitute[i]. Stopping at the smaller count keeps a damaged
        // table from being read past either list.
        for (int32_t i = 0; p->Substitute && i < p->GlyphCount && i < c.n; i++) {
            if (!firstOf(seen, {c.g[i]}))
                continue;
            FeaRule r(psnames, NumGlyphs);
            r.s("    sub ").glyph(c.g[i], " by ").glyph(p->Substitute[i], ";\n");
            r.write(pDump, "GSUB single substitution");
        }
    } else {
        ttErrorMessage("unknown format identifier for single subst subtable !\n");
    }
}

} // namespace

// Writes only the glyph names, each followed by a space, without a "sub" or a semicolon. An empty
// sequence adds no names.
int32_t dumpSequenceTable2fea(const SequenceTable *pst, const char *const *psnames, int32_t NumGlyphs, FILE *pDump)
{
    FeaRule r(psnames, NumGlyphs);
    for (uint16_t k = 0; pst->Substitute && k < pst->GlyphCount; k++)
        r.glyph(pst->Substitute[k], " ");
    r.write(pDump, "GSUB sequence");
    return 0;
}

int32_t dumpSubTableMultiple2fea(const SubTableStruct *s, const char *const *psnames, int32_t NumGlyphs, FILE *pDump)
{
    // With no OneGlyph set there is no follow-up block to send rules to, so one-glyph rules are
    // written in place.
    multipleRules(s, psnames, NumGlyphs, pDump, nullptr, nullptr);
    return 0;
}

void dumpSubTableAlternate2fea(const SubTableStruct *s, const char *const *psnames, int32_t NumGlyphs, FILE *pDump)
{
    alternateRules(s, psnames, NumGlyphs, pDump, nullptr);
}

void dumpSubTableLigature2fea(const SubTableStruct *s, const char *const *psnames, int32_t NumGlyphs, FILE *pDump)
{
    ligatureRules(s, psnames, NumGlyphs, pDump, nullptr, nullptr);
}

namespace {

// Writes "sub a by b c;" for each covered glyph with a sequence. With a OneGlyph set, sequences of
// one glyph are only noted there, and dumpLookupTableGSUB2fea decides later where they go.
void multipleRules(const SubTableStruct *s, const char *const *psnames, int32_t NumGlyphs, FILE *pDump, Seen *seen,
                   OneGlyph *oneGlyph)
{
    if (s->SubstFormat != 1 || !s->pSubTable) {
        fputs("# unknown format identifier for multiple substitution subtable !\n", pDump);
        return;
    }
    const MultipleSubstFormat1SubTable *p = static_cast<const MultipleSubstFormat1SubTable *>(s->pSubTable);
    FeaCover c(&p->CoverTab);
    // A missing sequence array counts as no sequences, so the loop below never touches it.
    const int32_t seqs = p->pSequenceTable ? p->SequenceCount : 0;
    // The mismatch is reported by its size: 5 coverage glyphs against 3 sequences leave 2 rules
    // out, and the loop writes the first 3. The difference is taken the larger minus the smaller,
    // as it is passed on unsigned.
    if (c.n != seqs) {
        fprintf(pDump, "# ERROR: unexpected, NumberOfCoverageValues %d != SequenceCount %d\n", (int)c.n, (int)seqs);
        feaOmitted(FEA_OMITTED_RULES, uint32_t(c.n > seqs ? c.n - seqs : seqs - c.n),
                   "GSUB multiple substitution: %d coverage glyphs for %d sequences, the rules without both left out",
                   (int)c.n, (int)seqs);
    }
    for (int32_t i = 0; i < c.n && i < seqs; i++) {
        const SequenceTable &q = p->pSequenceTable[i];
        // Comes before the one-glyph test, as in feaOneGlyphRules: a repeated glyph is dropped and
        // must not be sent to the follow-up block.
        if (!firstOf(seen, {c.g[i]}))
            continue;
        if (oneGlyph && q.GlyphCount == 1 && q.Substitute) {
            oneGlyph->insert(c.g[i]); // to the follow-up block
            continue;
        }
        FeaRule r(psnames, NumGlyphs);
        r.s("    sub ").glyph(c.g[i], " by ");
        // An empty sequence deletes the glyph. Feature syntax writes that as "by NULL", since "by"
        // with nothing after it is no rule.
        if (q.GlyphCount == 0 || !q.Substitute) {
            ttMessage("MultipleSubstitutionTable with 0 substitutes !!!!!\n");
            r.s("NULL");
        }
        for (uint16_t k = 0; q.Substitute && k < q.GlyphCount; k++)
            r.glyph(q.Substitute[k], " ");
        r.s(";\n");
        r.write(pDump, "GSUB multiple substitution");
    }
}

// Writes "sub a from [b c];" for each covered glyph, with the alternates in stored order, which is
// the order in which a user steps through them.
void alternateRules(const SubTableStruct *s, const char *const *psnames, int32_t NumGlyphs, FILE *pDump, Seen *seen)
{
    if (s->SubstFormat != 1 || !s->pSubTable) {
        ttErrorMessage("Error: pSubTableStruct->SubstFormat == 1 expected !");
        return;
    }
    const AlternateSubstFormat1SubTab *p = static_cast<const AlternateSubstFormat1SubTab *>(s->pSubTable);
    FeaCover c(p->CoverageTab);
    const int32_t sets = p->AlternateSet ? p->AlternateSetCount : 0;
    // A mismatch is only logged; the loop goes as far as both counts reach.
    if (c.n != sets)
        ttErrorMessage("Number of coverage values %d does not match number of AlternateSets %d ! ", (int)c.n,
                       (int)sets);
    for (int32_t i = 0; i < sets && i < c.n; i++) {
        const AlternateSetTable &a = p->AlternateSet[i];
        if (!firstOf(seen, {c.g[i]}))
            continue;
        FeaRule r(psnames, NumGlyphs);
        r.s("    sub ").glyph(c.g[i], " from [");
        for (uint16_t k = 0; a.Alternate && k < a.GlyphCount; k++)
            r.glyph(a.Alternate[k], k + 1 < a.GlyphCount ? " " : "");
        r.s("];\n");
        r.write(pDump, "GSUB alternate substitution");
    }
}

// Each ligature passes a row of tests before it is written: damaged, behind a one-glyph ligature,
// behind a shorter one, repeated, or itself of one glyph. The first three leave a line in the
// output; a repeat is dropped without one. Their order matters, as a ligature is recorded as used
// only once it has passed the first three.
void ligatureRules(const SubTableStruct *s, const char *const *psnames, int32_t NumGlyphs, FILE *pDump, Seen *seen,
                   OneGlyph *oneGlyph)
{
    if (s->SubstFormat != 1 || !s->pSubTable) {
        ttErrorMessage("Error: pSubTableStruct->SubstFormat == 1 expected !\n");
        return;
    }
    const LigatureSubstFormat1SubTab *p = static_cast<const LigatureSubstFormat1SubTab *>(s->pSubTable);
    // Of ligatures with the same components the first applies; a compiler
    // would keep the last.
    Seen inSet;
    forEachLigature(p, [&](bool firstOfSet, const LigatureTable &l, const std::vector<uint16_t> &comps) {
        // Before any return, so that nothing from the previous coverage glyph is carried over.
        if (firstOfSet)
            inSet.clear();
        if (l.CompCount == 0) {
            // A component count of 0 (the count holds the first glyph):
            // damaged data that no shaper applies. Written as a ligature of
            // one glyph it would replace every first glyph.
            fprintf(pDump, "# a ligature of no components (damaged data: its component count is 0) left out\n");
            feaOmitted(FEA_OMITTED_DAMAGED, 1,
                       "GSUB ligature substitution: a ligature of glyph id %u of no components (damaged data: its "
                       "component count is 0) left out",
                       comps[0]);
            return;
        }
        if (oneGlyph && oneGlyph->count(comps[0])) {
            // The glyph's one-glyph ligature came first: this one never
            // applies (and must not, once that one follows the lookup).
            fprintf(pDump, "# a ligature of %d glyphs after the one-glyph ligature of its first glyph left out\n",
                    (int)comps.size());
            return;
        }
        // A ligature whose first glyphs an earlier one (of the set, or of an
        // earlier subtable) takes as a whole never applies: the compilers
        // order a set's ligatures longest first, so written it would.
        for (size_t k = comps.size() - 1; k >= 1; k--) {
            // Tries the beginnings from the longest down: for f f i first f f, then f. There is
            // always at least one component, so size() - 1 cannot wrap, and a ligature of one
            // glyph skips the loop.
            const std::vector<uint16_t> head(comps.begin(), comps.begin() + std::ptrdiff_t(k));
            // The set of this coverage glyph works even without seen, so a direct call through
            // dumpSubTableLigature2fea gets the same check within a set. Earlier subtables are
            // known only through seen.
            if (inSet.count(head) || (seen && seen->count(head))) {
                fprintf(pDump, "# a ligature of %d glyphs after the ligature of its first %d left out (it never "
                               "applies)\n",
                        (int)comps.size(), (int)k);
                return;
            }
        }
        // From here on the components count as taken, also for a ligature that is then held back
        // for the follow-up block.
        if (!firstOf(&inSet, comps) || !firstOf(seen, comps))
            return;
        if (oneGlyph && comps.size() == 1) {
            oneGlyph->insert(comps[0]); // to the follow-up block
            return;
        }
        FeaRule r(psnames, NumGlyphs);
        r.s("    sub ");
        for (uint16_t g : comps)
            r.glyph(g, " ");
        r.s("by ").glyph(l.LigGlyph, ";\n");
        r.write(pDump, "GSUB ligature substitution");
    });
}

} // namespace

void dumpSubTableContext2fea(int32_t L, int32_t S, const LookupListTable *pLLT, const SubTableStruct *s,
                             int32_t NumGlyphs, const char *const *psnames, FILE *pDump)
{
    // Reached directly this is the only format check, and it just logs. Calls through
    // writeSubtable have been through writable and do not end here.
    if (s->SubstFormat != 2 || !s->pSubTable) {
        ttMessage("<dumpSubTableContext2fea> Only SubstFormat 2 is supported -  got %d\n", s->SubstFormat);
        return;
    }
    const ContextSubstFormat2Subtable *p = static_cast<const ContextSubstFormat2Subtable *>(s->pSubTable);
    // Turns the stored class sets into the neutral rule form shared with the chaining writer. The
    // member pointers tell the helper where a set keeps its rules and their count; the lambda
    // converts one rule.
    const std::vector<std::vector<FeaClassRule>> sets = feaClassRuleSets(
        p->SubClassSet ? p->pSubClassSetTab : nullptr, p->SubClassSetCnt, p->SubClassSet,
        &SubClassSetTab::pSubClassRuleTab, &SubClassSetTab::SubClassRuleCnt, [](const SubClassRuleTab &rule) {
            // A plain context rule has no glyphs before or after its input, hence the two null
            // sequences with count 0.
            FeaClassRule r = feaClassRuleOf(nullptr, 0, rule.Class, rule.GlyphCount, nullptr, 0);
            r.records = records(rule.pSubstLookupRecord, rule.SubstCount);
            return r;
        });
    // The three slots are backtrack, input and lookahead, in that order. Only the input has a
    // class definition in this format, so the outer two stay null with format 0.
    const uint16_t formats[3] = {0, p->ClassDefTabFormat, 0};
    const void *const defs[3] = {nullptr, p->pClassDefTab, nullptr};
    // A list without lookups is passed as null, so the writer has one case to test for instead of
    // two.
    feaWriteClassSubtable(pDump, true, true, L, S, lookupCount(pLLT) ? pLLT : nullptr, p->pCoverageTable,
                          formats, defs, sets, NumGlyphs, psnames);
}

// The chaining counterpart of dumpSubTableContext2fea: the same steps, but with real backtrack and
// lookahead sequences and a class definition for each of the three parts. The result is that of
// the shared writer.
int32_t dumpChainContextSubstFormat2SubTab2fea(int32_t L, int32_t S, const LookupListTable *pLLT,
                                               const ChainContextSubstFormat2SubTab *p, int32_t NumGlyphs,
                                               const char *const *psnames, FILE *pDump)
{
    fputs("\n", pDump);
    const std::vector<std::vector<FeaClassRule>> sets = feaClassRuleSets(
        p->pChainSubClassSetTable, p->ChainSubClassSetCnt, p->ChainSubClassSet,
        &ChainSubClassSetSubTable::pChainSubClassRuleSubTable, &ChainSubClassSetSubTable::ChainSubClassRuleCnt,
        [](const ChainSubClassRuleTable &rule) {
            FeaClassRule r = feaClassRuleOf(rule.BackTrack, rule.BacktrackGlyphCount, rule.Input, rule.InputGlyphCount,
                                            rule.LookAhead, rule.LookaheadGlyphCount);
            r.records = records(rule.pSubstLookupRecord, rule.SubstCount);
            return r;
        });
    // Same slot order as the sequences above: backtrack, input, lookahead. Swapping two of them
    // would read class numbers against the wrong definition.
    const uint16_t formats[3] = {p->FormatOfBacktrackClassDef, p->FormatOfInputClassDef, p->FormatOfLookaheadClassDef};
    const void *const defs[3] = {p->BacktrackClassDef, p->InputClassDef, p->LookaheadClassDef};
    return feaWriteClassSubtable(pDump, true, false, L, S, lookupCount(pLLT) ? pLLT : nullptr,
                                 p->pCoverageTable, formats, defs, sets, NumGlyphs, psnames);
}

void dumpSubTableChainingContext2fea(int32_t L, int32_t S, const LookupListTable *pLLT, const SubTableStruct *s,
                                     int32_t NumGlyphs, const char *const *psnames, FILE *pDump)
{
    if (!s->pSubTable) {
        ttMessage("<dumpSubTableChainingContext2fea> Error: CHAINING_CONTEXT_SUBST_FORMAT_1_SUBTABLE not yet "
                  "supported !\n");
        return;
    }
    // Format 2 holds many rules by glyph class, format 3 a single rule with one coverage table per
    // position, which is why it needs no rule sets.
    if (s->SubstFormat == 2) {
        dumpChainContextSubstFormat2SubTab2fea(L, S, pLLT, static_cast<const ChainContextSubstFormat2SubTab *>(s->pSubTable),
                                               NumGlyphs, psnames, pDump);
    } else if (s->SubstFormat == 3) {
        const ChainContextSubstFormat3SubTab *p = static_cast<const ChainContextSubstFormat3SubTab *>(s->pSubTable);
        feaWriteChainCoverageRule(pDump, true, L, S, lookupCount(pLLT) ? pLLT : nullptr, p->CoverageTabBack,
                                  p->BacktrackGlyphCount, p->CoverageTabInput, p->InputGlyphCount,
                                  p->CoverageTabLookahead, p->LookaheadGlyphCount,
                                  records(p->pSubstLookupRecord, p->SubstCount), NumGlyphs, psnames);
    } else {
        ttMessage("Error: unknown CHAINING_CONTEXT_SUBSTITUTION Format %d\n", s->SubstFormat);
    }
}

void dumpSubTableExtension2fea(int32_t L, int32_t S, const LookupListTable *pLLT, const SubTableStruct *s,
                               int32_t NumGlyphs, const char *const *psnames, FILE *pDump)
{
    // Tested here as well because the function can be called on its own; through writeSubtable the
    // wrapper has already passed writable.
    if (s->SubstFormat != 1 || !s->pSubTable) {
        ttErrorMessage("        UNKNOWN FORMAT for SubstFormat (1 expected): %d \n", s->SubstFormat);
        return;
    }
    const ExtensionSubstFormat1SubTab *e = static_cast<const ExtensionSubstFormat1SubTab *>(s->pSubTable);
    const uint16_t type = e->ExtensionLookupType;
    // An extension may not carry another extension, so 7 is refused along with unknown numbers.
    // This also bounds the mutual calls with writeSubtable to one level.
    if (type < 1 || type > 6) {
        ttErrorMessage("        (UNKNOWN ExtensionLookupType %d, not yet implemented)\n", type);
        // The problem goes both to the message log and into the output as a left-out line, so a
        // reader of the feature text sees the gap.
        std::string t;
        feaAppendf(t, "        (UNKNOWN ExtensionLookupType %d, not yet implemented)", type);
        feaLeftOut(pDump, "GSUB", L, S, t.c_str());
        return;
    }
    // Inner types 1 to 4 of a whole lookup are taken by writeSubtable before they get here, so the
    // null sets lose nothing for them. A direct call writes all rules in place.
    writeSubtable(L, S, pLLT, type, e->pSTS, NumGlyphs, psnames, pDump, nullptr, nullptr);
}

// Prints what a lookup puts out as a fragment, without a line end in the simple case, so it can
// follow other text. The result is -1 unless there is exactly one subtable, 1 if a format 1 single
// substitution does not cover exactly one glyph, and otherwise 0, also for types it only reports.
int32_t dumpGsubLookupTarget2fea(const LookupTable *pLT, const char *const *psnames, int32_t NumGlyphs, FILE *pDump)
{
    if (pLT->SubTableCount != 1 || !pLT->pSTS) {
        fprintf(pDump, "\n<dumpGsubLookupTarget2fea> SubTableCount = 1 expected, got %d\n", pLT->SubTableCount);
        return -1;
    }
    const SubTableStruct *s = &pLT->pSTS[0];
    // Gives an empty string for a glyph without a name, as a null pointer must not reach %s.
    auto name = [&](uint32_t g) {
        const char *n = feaGlyphName(psnames, NumGlyphs, g);
        return n ? n : "";
    };
    switch (pLT->LookupType) {
    case 1:
        if (s->SubstFormat == 1 && s->pSubTable) {
            const SingleSubstFormat1SubTab *p = static_cast<const SingleSubstFormat1SubTab *>(s->pSubTable);
            FeaCover c(&p->CoverTab);
            if (c.n != 1) {
                // With more than one covered glyph, or none, there is no single output glyph to
                // name.
                fprintf(pDump, "ERROR: NumVals == 1 expected, got %d", (int)c.n);
                return 1;
            }
            fprintf(pDump, "\\%s", name(uint16_t(c.g[0] + p->DeltaGlyphID)));
        } else if (s->SubstFormat == 2 && s->pSubTable) {
            const SingleSubstFormat2SubTab *p = static_cast<const SingleSubstFormat2SubTab *>(s->pSubTable);
            FeaCover c(&p->CoverTab);
            // Format 2 is listed pair by pair as comment text, with both glyph ids and names,
            // instead of a single glyph name.
            for (int32_t i = 0; p->Substitute && i < p->GlyphCount && i < c.n; i++)
                fprintf(pDump, "                # %d: sub GID %d <%s> by GID %d <%s>", (int)i, c.g[i], name(c.g[i]),
                        p->Substitute[i], name(p->Substitute[i]));
        } else {
            ttErrorMessage("unknown format identifier for single subst subtable !\n");
        }
        break;
    case 2:
        fputs("<dumpLookupTableGSUB2fea> sorry, GSUB Lookup type GSUB_LOOKUP_TYPE_MULTIPLE not yet supported !\n",
              pDump);
        if (s->SubstFormat == 1 && s->pSubTable) {
            const MultipleSubstFormat1SubTable *p = static_cast<const MultipleSubstFormat1SubTable *>(s->pSubTable);
            for (uint16_t i = 0; p->pSequenceTable && i < p->SequenceCount; i++) {
                // The stored offset is printed for comparison with a raw table listing, or 0 if
                // the offsets were not kept.
                fprintf(pDump, "    Sequence[%d] = %d\n", i, p->Sequence ? p->Sequence[i] : 0);
                for (uint16_t k = 0; p->pSequenceTable[i].Substitute && k < p->pSequenceTable[i].GlyphCount; k++)
                    fprintf(pDump, "\\%s ", name(p->pSequenceTable[i].Substitute[k]));
            }
        } else {
            fputs("unknown format identifier for multiple substitution subtable !\n", pDump);
        }
        break;
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
        fprintf(pDump, "<dumpGsubLookupTarget2fea> Unexpected GPOS Lookup %d\n", pLT->LookupType);
        break;
    default:
        ttErrorMessage("<dumpGsubLookupTarget2fea> unknown Lookup Type %d \n", pLT->LookupType);
        break;
    }
    return 0;
}

// ---------------------------------------------------------------- diagnostics outside the export

int32_t dumpAllLookupsTypeAndFormat2fea(const LookupListTable *pLLT, const char *string)
{
    // Indexed by lookup type minus 1, like ext below; the range tests on the type guard both.
    static const char *const names[] = {"SUB_LOOKUP_TYPE_SINGLE",     "GSUB_LOOKUP_TYPE_MULTIPLE",
                                        "GSUB_LOOKUP_TYPE_ALTERNATE", "GSUB_LOOKUP_TYPE_LIGATURE",
                                        "GSUB_LOOKUP_TYPE_CONTEXT",   "GSUB_LOOKUP_TYPE_CHAINING_CONTEXT"};
    static const char *const ext[] = {"SINGLE", "MULTIPLE", "ALTERNATE", "LIGATURE", "CONTEXT", "CHAINING_CONTEXT"};
    const char *src = string ? string : " ";
    const int32_t n = lookupCount(pLLT);
    for (int32_t i = 0; i < n; i++) {
        const LookupTable &lt = pLLT->pLookupTable[i];
        // Only the first subtable is looked at, so the format reported for a lookup is that of its
        // first subtable, or 0 if it has none.
        const SubTableStruct *s = lt.pSTS && lt.SubTableCount ? &lt.pSTS[0] : nullptr;
        const int format = s ? s->SubstFormat : 0;
        if (lt.LookupType >= 1 && lt.LookupType <= 6) {
            ttMessage("LookupType %s, Format %d Index %d Flags %x in %s\n", names[lt.LookupType - 1], format, (int)i,
                      lt.LookupFlag, src);
        } else if (lt.LookupType == 7) {
            ttMessage("LookupType GSUB_LOOKUP_TYPE_EXTENSION:, Format %d Index %d Flags %x in %s\n", format, (int)i,
                      lt.LookupFlag, src);
            // The inner type is read only when the wrapper is present and of format 1. Otherwise
            // it stays 0, which falls outside 1 to 6 and is reported as unknown.
            const uint16_t t = s && s->pSubTable && s->SubstFormat == 1
                                   ? static_cast<const ExtensionSubstFormat1SubTab *>(s->pSubTable)->ExtensionLookupType
                                   : 0;
            if (t >= 1 && t <= 6)
                ttMessage("LookupType GSUB_LOOKUP_TYPE_EXTENSION->GSUB_LOOKUP_TYPE_%s, Index %d in %s\n", ext[t - 1],
                          (int)i, src);
            else
                ttMessage("LookupType GSUB_LOOKUP_TYPE_EXTENSION->UNKNOWN %d in %s\n", t, src);
        } else {
            ttMessage("LookupType UNKNOWN %d in %s\n", lt.LookupType, src);
        }
    }
    return n;
}

static void featuresOfLangSys(const LangSysTable &ls, const FeatureListTable *pFLT, FILE *pDump)
{
    for (uint16_t k = 0; ls.pFeatureIndex && k < ls.FeatureCount; k++) {
        char tag[5];
        // The tag lookup also decides whether the feature index can be used; a nonzero result
        // skips the entry before the index is applied to pFeatureRecord on the next line.
        if (feature_tag(pFLT, ls.pFeatureIndex[k], tag) != 0)
            continue;
        const FeatureTable &ft = pFLT->pFeatureRecord[ls.pFeatureIndex[k]].FeatTable;
        fprintf(pDump, "\n           feature %s\n           {\n", tag);
        for (uint16_t m = 0; ft.pLookupListIndex && m < ft.LookupCount; m++)
            fprintf(pDump, "                lookup LOOKUP_%05d;\n", ft.pLookupListIndex[m]);
        fprintf(pDump, "           } %s;\n", tag);
    }
}

// Lists script, language and feature nested in each other, each feature with the lookups it refers
// to. This is a listing for reading: lookups are named LOOKUP_ here, not GSUB_LOOKUP_ as in the
// exported blocks.
int32_t dumpScriptListTable2fea(const ScriptListTable *pSLT, const FeatureListTable *pFLT, FILE *pDump)
{
    for (uint16_t s = 0; pSLT->pScriptRec && s < pSLT->ScriptCount; s++) {
        const ScriptRecord &sr = pSLT->pScriptRec[s];
        // Four characters and the closing zero. The buffer is reused for the language tags, which
        // is possible because the script tag has been printed by then.
        char tag[5];
        feaTagText(sr.ScriptTag, tag);
        fprintf(pDump, "    script %s;\n    {\n", tag);
        // An offset of 0 means the script has no default language system; the record beside it
        // then holds nothing to list.
        if (sr.ScriTab.OffToDefLangSysTab) {
            fputs("       language DFLT\n       {\n", pDump);
            featuresOfLangSys(sr.ScriTab.DefaultLangSysTable, pFLT, pDump);
            fputs("       }\n", pDump);
        }
        for (uint16_t l = 0; sr.ScriTab.pLangSysRec && l < sr.ScriTab.LangSysCount; l++) {
            feaTagText(sr.ScriTab.pLangSysRec[l].LangSysTag, tag);
            fprintf(pDump, "       language %s\n       {\n", tag);
            featuresOfLangSys(sr.ScriTab.pLangSysRec[l].LanSysTab, pFLT, pDump);
            fputs("       }\n", pDump);
        }
        fputs("    }\n", pDump);
    }
    return pSLT->ScriptCount;
}

static void indent(FILE *f, int32_t n, const char *text)
{
    // Pads an empty string to width n, which gives n spaces before the text.
    fprintf(f, "%*s%s\n", (int)n, "", text);
}

int32_t dumpSubstClassRuleTab2fea(const SubClassRuleTab *r, FILE *pDump, int32_t N)
{
    std::string t;
    indent(pDump, N, "Dump of the SubClassRuleTab");
    indent(pDump, N, "---------------------------");
    feaAppendf(t, "GlyphCount (Class has 1 member less!) %d ", r->GlyphCount);
    indent(pDump, N, t.c_str());
    t.clear();
    feaAppendf(t, "SubstCount %d ", r->SubstCount);
    indent(pDump, N, t.c_str());
    // The class of the first glyph is not stored in the rule, as it follows from the class set the
    // rule belongs to. So a GlyphCount of 3 lists two classes, and 0 or 1 lists none.
    for (uint16_t k = 0; r->Class && k + 1 < r->GlyphCount; k++) {
        // feaAppendf adds to the end of the text, so it is emptied before each line; otherwise the
        // lines would pile up.
        t.clear();
        feaAppendf(t, "Glyph[%d]: %d", k, r->Class[k]);
        indent(pDump, N + 4, t.c_str());
    }
    for (uint16_t k = 0; r->pSubstLookupRecord && k < r->SubstCount; k++) {
        t.clear();
        feaAppendf(t, "SequenceIndex %d  LookupListIndex %d ", r->pSubstLookupRecord[k].SequenceIndex,
                   r->pSubstLookupRecord[k].LookupListIndex);
        indent(pDump, N + 4, t.c_str());
    }
    indent(pDump, N, "(End of the SubClassSetTable)");
    return 0;
}

int32_t dumpSubstClassSetTable2fea(const SubClassSetTab *s, FILE *pDump, int32_t N)
{
    std::string t;
    indent(pDump, N, "Dump of the SubClassSetTab");
    indent(pDump, N, "--------------------------");
    feaAppendf(t, "SubClassRuleCnt %d ", s->SubClassRuleCnt);
    indent(pDump, N, t.c_str());
    for (uint16_t k = 0; s->pSubClassRuleTab && k < s->SubClassRuleCnt; k++) {
        t.clear();
        feaAppendf(t, "SubClassRule[%d] (offset) : %d", k, s->SubClassRule ? s->SubClassRule[k] : 0);
        indent(pDump, N + 4, t.c_str());
        // The rule is indented 4 further than its heading line, which itself stands 4 in from the
        // set.
        dumpSubstClassRuleTab2fea(&s->pSubClassRuleTab[k], pDump, N + 8);
    }
    indent(pDump, N, "(End of the SubClassSetTable)");
    return 0;
}

int tagcmp(const void *p1, const void *p2)
{
    // For qsort or bsearch over an array of C strings: the arguments point to the array's
    // elements, which are themselves pointers, hence the double indirection. None of the strings
    // may be null.
    return strcmp(*static_cast<const char *const *>(p1), *static_cast<const char *const *>(p2));
}
