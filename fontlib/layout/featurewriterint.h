// Helpers shared by the feature file writers (not for callers of the export).
#pragma once
#include <cstdarg>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "feaglyphname.h"
#include "featurewriter.h"

// Whether a feature file can hold a glyph name after a backslash (the
// characters the statement scanner reads names by; the export replaces a
// name over 63 characters before the writers see it).
inline bool feaNameWritable(const char *n)
{
    return feaGlyphNameChars(n);
}

// Whether a feature file holds the tag (of a script, language or
// feature): blanks around one run of glyph name characters whose first may
// begin a name (the compilers read a tag as a name and pad it with blanks;
// a blank before it, as in " RQD", is lost on the way). Bytes beyond ASCII,
// controls, ";" or "#" are none of them.
inline bool feaTagWritable(uint32_t tag)
{
    int c[4] = {int(tag >> 24), int((tag >> 16) & 0xFF), int((tag >> 8) & 0xFF), int(tag & 0xFF)};
    int i = 0;
    while (i < 4 && c[i] == ' ')
        i++;
    if (i == 4 || !feaGlyphNameStart(c[i]))
        return false;
    for (i++; i < 4 && c[i] != ' '; i++)
        if (!feaGlyphNameChar(c[i]))
            return false;
    for (; i < 4; i++)
        if (c[i] != ' ')
            return false;
    return true;
}

// The name of glyph gid, or null when the id is past the list, its entry is
// null or a feature file cannot hold it.
inline const char *feaGlyphName(const char *const *psnames, int32_t NumGlyphs, uint32_t gid)
{
    const char *n = psnames && NumGlyphs > 0 && gid < (uint32_t)NumGlyphs ? psnames[gid] : nullptr;
    return feaNameWritable(n) ? n : nullptr;
}

// Whether gid has a name in the list (feaGlyphName may still refuse it).
inline bool feaGlyphListed(const char *const *psnames, int32_t NumGlyphs, uint32_t gid)
{
    return psnames && NumGlyphs > 0 && gid < (uint32_t)NumGlyphs && psnames[gid];
}

// Glyphs dropped from a class listing, by reason, with one warning each.
struct FeaDropped {
    int32_t outside = 0, unwritable = 0;
    uint32_t firstOutside = 0, firstUnwritable = 0;
    void add(const char *const *psnames, int32_t NumGlyphs, uint32_t gid);
    void warn(const char *where) const;
};

// The name of a lookup type (kind 1 GSUB, 2 GPOS) into out (80 bytes).
void feaLookupTypeString(int32_t type, int32_t kind, char *out);

// One "[WARNING] " message (the text is completed with a line feed).
void feaWarning(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
// The same for count items of a kind left out of the feature file.
void feaOmitted(FeaOmission kind, uint32_t count, const char *fmt, ...) __attribute__((format(printf, 3, 4)));
// printf into a string.
void feaAppendf(std::string &s, const char *fmt, ...) __attribute__((format(printf, 2, 3)));

// Whether a feature of the details has parameters (a 'size' block
// writes them: a compiler registers it in every declared language system).
bool feaFeatureHasParameters(const FeatureDetails *pfd, const char *tag);

// Follow-up blocks: what one lookup block cannot hold goes to blocks named
// "<table>_LOOKUP_%05d_%d" (k from 1), written right after the lookup's own
// block and referenced right after it wherever the lookup is referenced
// (feature blocks, context rules), so that nothing is dropped. GSUB: the
// rules of one glyph of a multiple or ligature lookup (a compiler reads
// "sub a by b;" as a single substitution and refuses it there) as one
// single substitution lookup; GPOS: the subtables of a mark attachment
// lookup from each one whose marks an earlier subtable of the group
// already classed (a compiler takes one mark class per mark in a lookup).
// An extension subtable (of type extType, format 1) as the subtable and
// type it wraps; any other slot as it is.
inline void feaUnwrapExtension(uint16_t extType, uint16_t &type, const SubTableStruct *&s)
{
    if (type == extType && s && s->pSubTable && s->SubstFormat == 1) {
        const ExtensionSubstFormat1SubTab *e = static_cast<const ExtensionSubstFormat1SubTab *>(s->pSubTable);
        type = e->ExtensionLookupType;
        s = e->pSTS;
    }
}
// The number of follow-up blocks of a lookup.
int32_t feaFollowUps(const LookupTable *pLT, bool gsub);
// The follow-ups of every lookup of a list.
std::vector<int32_t> feaFollowUpCounts(const LookupListTable *pLLT, bool gsub);

// The one-glyph rules of a GSUB multiple (2) or ligature (4) lookup, a
// glyph's first rule only (in lookup order; a ligature of more glyphs
// after a glyph's one-glyph ligature never applies and is dropped), as
// input and output glyph pairs; others: the count of the lookup's other
// rules (none: the lookup is written as a single substitution lookup, with
// no follow-up). conflict: a glyph that the lookup's other rules put out is
// an input of these (the follow-up would substitute it again), so they
// cannot follow and are left out.
struct FeaSingles {
    std::vector<std::pair<uint16_t, uint16_t>> pairs;
    int32_t others = 0;
    bool conflict = false;
    uint16_t conflictGlyph = 0;
    bool followUp() const { return !pairs.empty() && others > 0 && !conflict; }
};
FeaSingles feaOneGlyphRules(const LookupTable *pLT);

// The subtables at which the follow-up blocks of a GPOS mark attachment
// lookup (types 4, 5, 6, also in extensions) start; empty for none.
std::vector<uint16_t> feaMarkGroups(const LookupTable *pLT);

// A statement built before it is written: glyphs outside the name list make
// it a comment instead ("# rule with glyph id %u outside the glyph list left
// out"), and so do lookup references past the lookup list.
struct FeaRule {
    std::string text;
    std::string before; // whole comment lines written before the statement
    const char *const *psnames;
    int32_t NumGlyphs;
    int32_t NumLookups; // -1: not checked
    const LookupListTable *lookupList = nullptr; // for the follow-up references
    bool bad = false;
    bool badName = false; // the glyph has a name a feature file cannot hold
    uint32_t badGid = 0;
    bool badLookup = false;
    uint32_t badLookupIndex = 0;
    // A lookup whose block is not written before the rule's own: the rule's
    // own lookup (self) or one of a cycle of lookups calling each other.
    bool badCall = false, badSelf = false;
    uint32_t badCallIndex = 0;
    const char *badCallTable = "";

    FeaRule(const char *const *names, int32_t count, int32_t lookups = -1)
        : psnames(names), NumGlyphs(count), NumLookups(lookups)
    {
    }
    FeaRule &s(const char *t)
    {
        text += t;
        return *this;
    }
    FeaRule &f(const char *fmt, ...) __attribute__((format(printf, 2, 3)));
    // "\\name" followed by the text after (a blank, "]'", ...).
    FeaRule &glyph(uint32_t gid, const char *after = "");
    // "lookup GSUB_LOOKUP_%05d" (table "GSUB" or "GPOS") with the lookup
    // list check, then a reference to each follow-up block of the lookup;
    // each reference after a blank (leading) or followed by one.
    FeaRule &lookup(const char *table, uint32_t index, bool leading);
    // Writes the statement, or its comment and a warning naming where.
    void write(FILE *pDump, const char *where);
};

// The glyph names of ids, each as "\\%s ", with "\n        " after every
// fifth name written (ids outside the list are dropped with one warning).
void feaWriteNames5(FILE *pDump, const uint16_t *gids, int32_t n, const char *const *psnames, int32_t NumGlyphs,
                    const char *where);

// A left-out subtable: the comment line "# " text and one warning naming
// lookup and subtable.
void feaLeftOut(FILE *pDump, const char *table, int32_t lookup, int32_t subtable, const char *text);

// The comment lines and the head line of lookup block i ("GSUB" or "GPOS";
// useExtension for an extension lookup), and its closing line.
void feaBlockHead(FILE *pDump, const char *table, int32_t i, const LookupInfo &li, bool extension);
// Whether a lookup gets a block: one without subtables does nothing, and a
// feature file holds no empty block (the compilers refuse one, and a
// reference to a lookup without rules): a comment stands in its place
// (feaNoBlock, with a warning) and every reference to it is left out
// (feaRecordsApplying; a feature's lookup lines).
inline bool feaLookupHasBlock(const LookupTable *pLT)
{
    return pLT && pLT->pSTS && pLT->SubTableCount > 0;
}
void feaNoBlock(FILE *pDump, const char *table, int32_t i);
// The lookup records of a contextual rule but those of lookups without a
// block (they apply nothing); lookups outside the list stay (the rule's
// writer refuses them).
std::vector<std::pair<uint16_t, uint16_t>> feaRecordsApplying(const LookupListTable *pLLT,
                                                              const std::vector<std::pair<uint16_t, uint16_t>> &records);
void feaBlockTail(FILE *pDump, const char *table, int32_t i);
// Which lookups of a list a feature file marks useExtension: those the font
// held as extension lookups (ReadAsExtension, or still of the extension
// type), those whose subtables as the codec writes them pass 32 KB (half
// the range of a 16-bit offset: a compiler may lay a lookup out larger),
// and, largest first, as many more as keep the plain ones below 48 KB
// together (their subtables share the offsets of one table).
std::vector<bool> feaExtensionLookups(const LookupListTable *pLLT, bool gsub);
// The lookupflag statement of lookup i: " lookupflag %d;" for the low
// flags, with "MarkAttachmentType @GDEF_MarkAttachClass_%d" for a mark
// attachment type and "UseMarkFilteringSet @GDEF_MarkFilteringSet_%d" for
// the mark filtering set of the lookup (the classes of gdefMarkClasses2fea,
// from pli's GDEF). A class or set that GDEF does not give (no GDEF, or no
// glyph a feature file can name) leaves that part of the flag out with a
// comment and a warning: a compiler takes neither without its class.
void feaLookupFlag(FILE *pDump, const char *table, int32_t i, int32_t flag, uint16_t markFilteringSet,
                   const LookupInfo *pli, int32_t NumGlyphs, const char *const *psnames);

// The device text: " <device NULL>" without a table, else " <device ",
// the nonzero deltas as "size delta" separated by ",", ">".
std::string feaDeviceText(const DeviceTable *pDevice);
// The anchor as it stands in a rule ("<anchor %d %d>", format 2 with
// "contourpoint %d"); a format 3 anchor's device texts go into the comment
// lines of comments.
std::string feaAnchorText(const AnchorTable *pAnchor, std::string &comments);

// The lookups that the subtables of a lookup name in their lookup records
// (through extensions too), in record order, duplicates dropped.
std::vector<uint16_t> feaReferencedLookups(const LookupTable *pLookupTable, int gsub);

// The expansion of an absent class definition (format 0): every glyph in class 0.
ExpClassDefTab *feaEmptyClassDef(int32_t NumGlyphs);

// The glyphs of a coverage by index (the expansion keeps the coverage order).
struct FeaCover {
    uint16_t *g = nullptr;
    int32_t n = 0;
    explicit FeaCover(const CoverageTable *c) { g = ExpandCoverageTable(c, &n); }
    ~FeaCover() { free(g); }
    FeaCover(const FeaCover &) = delete;
    FeaCover &operator=(const FeaCover &) = delete;
};

// Glyph set membership for coverage and class tests.
struct FeaGlyphSet {
    std::vector<uint8_t> bits;
    FeaGlyphSet() : bits(65536 / 8, 0) {}
    void add(uint16_t g) { bits[g >> 3] |= uint8_t(1u << (g & 7)); }
    bool has(uint16_t g) const { return bits[g >> 3] & (1u << (g & 7)); }
};

// One class-based rule of a context (format 2) or chaining context subtable
// in a neutral form: classes of the backtrack (nearest first), of the input
// after the first position, of the lookahead, and the lookup records
// (sequence index, lookup list index).
struct FeaClassRule {
    std::vector<uint16_t> back, in, ahead;
    std::vector<std::pair<uint16_t, uint16_t>> records;
};

// The classes of a rule read from its stored arrays (any may be null): the
// input array holds the classes after the first position (count - 1 of them).
FeaClassRule feaClassRuleOf(const uint16_t *back, uint16_t nBack, const uint16_t *in, uint16_t nIn,
                            const uint16_t *ahead, uint16_t nAhead);

// The stored rules of a class-based subtable, class set by class set: set c
// holds make(rule) for each rule of sets[c] (rules and count name the set's
// rule array and its length), none where offsets gives the set no offset
// (0). No sets (null) give no class sets at all.
template <typename Set, typename Rule, typename Make>
std::vector<std::vector<FeaClassRule>> feaClassRuleSets(const Set *sets, uint16_t n, const uint16_t *offsets,
                                                        Rule *Set::*rules, uint16_t Set::*count, Make make)
{
    std::vector<std::vector<FeaClassRule>> out(sets ? n : 0);
    for (size_t c = 0; c < out.size(); c++) {
        const Set &set = sets[c];
        if (offsets && offsets[c] == 0)
            continue;
        for (uint16_t k = 0; set.*rules && k < set.*count; k++)
            out[c].push_back(make((set.*rules)[k]));
    }
    return out;
}

// A class-based context (context true: one class definition, role word
// "match") or chaining context subtable as feature text: the class
// definition lines, then one statement per stored rule, the first input
// position written as the coverage glyphs of the rule's class set. formats
// and defs: backtrack, input, lookahead (context: input only); format 0 is
// an absent definition. gsub selects "sub"/"GSUB_LOOKUP" or "pos"/"GPOS_LOOKUP".
// 0, or 1 when a class definition could not be expanded (a comment and a
// warning then stand for the subtable).
int32_t feaWriteClassSubtable(FILE *pDump, bool gsub, bool context, int32_t lookup_number, int32_t subtable_number,
                              const LookupListTable *pLLT, const CoverageTable *pCoverage, const uint16_t formats[3],
                              const void *const defs[3], const std::vector<std::vector<FeaClassRule>> &sets,
                              int32_t NumGlyphs, const char *const *psnames);

// A coverage-based chaining rule (format 3): backtrack coverages nearest
// first as stored, written in reading order; every lookup record at its
// input position. A rule with an empty coverage matches nothing and is left
// out with a comment.
void feaWriteChainCoverageRule(FILE *pDump, bool gsub, int32_t lookup_number, int32_t subtable_number,
                               const LookupListTable *pLLT, const CoverageTable *back, uint16_t nBack,
                               const CoverageTable *in, uint16_t nIn, const CoverageTable *ahead, uint16_t nAhead,
                               const std::vector<std::pair<uint16_t, uint16_t>> &records, int32_t NumGlyphs,
                               const char *const *psnames);

// Whether a rule's lookup records (sequence index, lookup list index) apply
// in an order a feature file cannot hold, where the order matters: records
// not in position order, in GSUB, naming a lookup that may change the glyph
// count (anything but single and alternate substitutions). Such rules are
// left out with a comment and a warning.
bool feaRecordOrderLost(bool gsub, const LookupListTable *pLLT, const std::vector<std::pair<uint16_t, uint16_t>> &records);

// A contextual rule of glyph sets in reading order: backtrack, input (the
// marked positions), lookahead, and the lookup records (sequence index,
// lookup list index).
struct FeaSeqRule {
    std::vector<std::vector<uint16_t>> back, in, ahead;
    std::vector<std::pair<uint16_t, uint16_t>> records;
};

// One contextual rule as a statement: "sub" or "pos" (gsub), "ignore" before
// it without lookup records, each lookup record after its input position. A
// position of one glyph is written as that glyph unless brackets; a position
// without glyphs leaves the rule out with a comment (it matches nothing).
void feaWriteSequenceRule(FILE *pDump, bool gsub, int32_t lookup_number, int32_t subtable_number,
                          const LookupListTable *pLLT, const FeaSeqRule &rule, bool brackets, int32_t NumGlyphs,
                          const char *const *psnames);

// The context subtables the table model does not hold (GSUB context
// formats 1 and 3 and chaining format 1, GPOS likewise): true for them.
bool feaUnreadContextFormat(bool gsub, uint16_t type, uint16_t format);
// The rules of such a subtable S of lookup L (type: the type it is of,
// through an extension) read from the table bytes that FeaLayoutTableBytes
// gives: format 1 rule by rule in rule set order, format 3 as its one rule.
// False without bytes, when the bytes are not those of the model (other
// lookup or subtable counts, type or format) or damaged.
bool feaRawContextRules(bool gsub, const LookupListTable *pLLT, int32_t L, int32_t S, uint16_t type, uint16_t format,
                        std::vector<FeaSeqRule> *rules);
// The rules of such a subtable as statements; false when they cannot be
// read (the caller leaves the subtable out).
bool feaWriteRawContext(FILE *pDump, bool gsub, int32_t L, int32_t S, const LookupListTable *pLLT, uint16_t type,
                        uint16_t format, int32_t NumGlyphs, const char *const *psnames);
// The lookups that such subtables of lookup L name, in record order.
std::vector<uint16_t> feaRawReferencedLookups(bool gsub, const LookupListTable *pLLT, int32_t L);

// Writes the lookup blocks of order (each with write) once each: a block
// that names other lookups in its rules comes after their blocks (a
// compiler takes no reference to a block not yet defined), so those are
// written first, depth first, lowest index first (the compiled lookups keep
// the font's order where the references allow); state (0 not written, 1 in
// progress, 2 written) is kept by the caller across calls; a cycle is not
// followed.
void feaWriteBlocksInOrder(int32_t n, const std::vector<int32_t> &order, std::vector<uint8_t> &state,
                           std::vector<uint16_t> (*refs)(int32_t, const void *), const void *ctx,
                           void (*write)(int32_t, const void *));
// While feaWriteBlocksInOrder writes a block: the state of the table's
// blocks and the lookup being written (null: no block being written, a
// reference is not checked). A rule's reference to a lookup whose block is
// not written yet (its own lookup, or one of a cycle: a compiler refuses
// both, and a feature file cannot hold them) leaves the rule out
// (FeaRule::lookup, FeaRule::write).
struct FeaBlocksWritten {
    const std::vector<uint8_t> *state = nullptr;
    int32_t current = -1;
};
extern FeaBlocksWritten g_feaBlocksWritten;
