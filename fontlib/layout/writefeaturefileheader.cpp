// The comment header of an exported feature file, and the text helpers that
// every writer of the feature file shares (statements checked before they
// are written, left-out subtables, glyph name runs).
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <set>
#include <string>

#include "featurewriterint.h"
#include "glyphnames.h"
#include "ttgpos.h"
#include "ttgsub.h"
#include "ttfeattag.h"
#include "ttmessage.h"

namespace {

// Builds one line: the prefix, the formatted text and a line end. The text is cut at 511
// characters by the buffer, and the line end is appended after that, so a message that was cut
// still ends its line.
void warnAs(int16_t status, uint32_t count, const char *fmt, va_list ap)
{
    std::string s = "[WARNING] ";
    char buf[512];
    vsnprintf(buf, sizeof buf, fmt, ap);
    s += buf;
    s += '\n';
    ttMessageAt(status, count, s.c_str());
}

} // namespace

// A plain warning goes out with status 0 and kTTNoOffset where feaOmitted puts its count, so
// nothing is counted as left out.
void feaWarning(const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    warnAs(0, kTTNoOffset, fmt, ap);
    va_end(ap);
}

// The kind travels as the status and the count as the number beside the text, so a receiver gets
// both without parsing the words. Callers pass the number of items that one message stands for.
void feaOmitted(FeaOmission kind, uint32_t count, const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    warnAs(feaOmissionStatus(kind), count, fmt, ap);
    va_end(ap);
}

// Picks singular for exactly 1 and plural for any other count, 0 included. A kind outside the
// table gives "items", so the result can go straight into a message.
const char *feaOmissionWords(FeaOmission kind, uint32_t count)
{
    // The rows are found by the numeric value of FeaOmission, so they must keep the order of that
    // enumeration. A kind added there without a row here would yield a null pointer.
    static const char *const words[FEA_OMISSION_KINDS][2] = {
        {"rule", "rules"},
        {"subtable", "subtables"},
        {"lookup of a feature", "lookups of features"},
        {"feature of a language system", "features of language systems"},
        {"script or language system", "scripts and language systems"},
        {"class", "classes"},
        {"class member", "class members"},
        {"mark class or mark set of a lookup flag", "mark classes and mark sets of lookup flags"},
        {"name record", "name records"},
        {"part of a BASE coordinate", "parts of BASE coordinates"},
        {"damaged rule", "damaged rules"},
        {"rule calling its own lookup", "rules calling their own lookup"},
        {"rule of a cycle of lookups", "rules of cycles of lookups"}};
    return kind >= 0 && kind < FEA_OMISSION_KINDS ? words[kind][count == 1 ? 0 : 1] : "items";
}

// Formats in up to two passes: the first into a stack buffer, which also tells the full length,
// the second straight into the string when the buffer was too small. On a formatting error the
// string stays unchanged.
static void appendv(std::string &s, const char *fmt, va_list ap)
{
    char buf[256];
    // An argument list can be walked once only. The first pass uses up this copy, so that ap is
    // still fresh for the second.
    va_list copy;
    va_copy(copy, ap);
    int n = vsnprintf(buf, sizeof buf, fmt, copy);
    va_end(copy);
    if (n < 0)
        return;
    // The returned length does not count the terminator: 255 characters fit the buffer, 256 need
    // the second pass.
    if (size_t(n) < sizeof buf) {
        s.append(buf, size_t(n));
        return;
    }
    // vsnprintf writes a terminating zero too, so the string grows by one more than the text and
    // is cut back afterwards. A text of 300 characters grows it by 301, then trims it to 300.
    const size_t at = s.size();
    s.resize(at + size_t(n) + 1);
    vsnprintf(&s[at], size_t(n) + 1, fmt, ap);
    s.resize(at + size_t(n));
}

void feaAppendf(std::string &s, const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    appendv(s, fmt, ap);
    va_end(ap);
}

// Appends to the pending text without any check and returns the rule, so that calls can be
// chained. Nothing reaches the file before write().
FeaRule &FeaRule::f(const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    appendv(text, fmt, ap);
    va_end(ap);
    return *this;
}

// Adds a glyph by name. A glyph without a usable name marks the whole rule as bad but does not
// stop the building; write() then discards the text, so callers need no check after each glyph.
FeaRule &FeaRule::glyph(uint32_t gid, const char *after)
{
    const char *n = feaGlyphName(psnames, NumGlyphs, gid);
    if (!n) {
        // The first bad glyph is the one reported. badName tells a glyph that is in the list but
        // has an unwritable name from an id outside the list.
        if (!bad) {
            badGid = gid;
            badName = feaGlyphListed(psnames, NumGlyphs, gid);
        }
        bad = true;
        n = "";
    }
    // The backslash makes the word a glyph name in feature syntax, even where the name equals a
    // keyword.
    text += '\\';
    text += n;
    text += after;
    return *this;
}

// Adds a call of a lookup and of its follow-up blocks, noting the first index out of range and the
// first call that cannot be written. With leading set the blank goes before each reference,
// otherwise after it. As with glyph(), the text is built in any case and write() decides.
FeaRule &FeaRule::lookup(const char *table, uint32_t index, bool leading)
{
    // A negative NumLookups switches the range check off.
    if (NumLookups >= 0 && index >= uint32_t(NumLookups) && !badLookup) {
        badLookup = true;
        badLookupIndex = index;
    }
    const FeaBlocksWritten &w = g_feaBlocksWritten;
    // A state other than 2 makes the call bad; w.current then tells a lookup calling itself from
    // one that leads back here. The check needs a state table that covers the index, and is
    // skipped without one.
    if (w.state && index < w.state->size() && (*w.state)[index] != 2 && !badCall) {
        badCall = true;
        badSelf = int32_t(index) == w.current;
        badCallIndex = index;
        badCallTable = table;
    }
    f(leading ? " lookup %s_LOOKUP_%05d" : "lookup %s_LOOKUP_%05d ", table, (int)index);
    const bool gsub = strcmp(table, "GSUB") == 0;
    // The lookup's follow-up blocks must be called along with it, or the part of its rules written
    // there would be lost to this rule. With leading set, index 12 of GPOS and two follow-ups give
    // " lookup GPOS_LOOKUP_00012 lookup GPOS_LOOKUP_00012_1 lookup GPOS_LOOKUP_00012_2".
    const int32_t k = lookupList && lookupList->pLookupTable && index < lookupList->LookupCount
                          ? feaFollowUps(&lookupList->pLookupTable[index], gsub)
                          : 0;
    for (int32_t j = 1; j <= k; j++)
        f(leading ? " lookup %s_LOOKUP_%05d_%d" : "lookup %s_LOOKUP_%05d_%d ", table, (int)index, (int)j);
    return *this;
}

// Number of extra blocks, named with the suffixes _1, _2 and so on, that belong to a lookup: at
// most one for GSUB, one per mark group for GPOS. FeaRule::lookup builds its references from this
// number, so the writer of the blocks has to agree with it.
int32_t feaFollowUps(const LookupTable *pLT, bool gsub)
{
    if (!pLT)
        return 0;
    if (gsub) {
        return feaOneGlyphRules(pLT).followUp() ? 1 : 0;
    }
    return int32_t(feaMarkGroups(pLT).size());
}

// One count per lookup, at the lookup's own index. A missing list gives an empty vector.
std::vector<int32_t> feaFollowUpCounts(const LookupListTable *pLLT, bool gsub)
{
    const int32_t n = pLLT && pLLT->pLookupTable ? pLLT->LookupCount : 0;
    std::vector<int32_t> v(size_t(n), 0);
    for (int32_t i = 0; i < n; i++)
        v[size_t(i)] = feaFollowUps(&pLLT->pLookupTable[i], gsub);
    return v;
}

// Writes the finished rule, or in its place a comment in the file and a counted warning. The tests
// form one chain, so a rule with several faults is reported and counted once: glyphs come first,
// then the lookup index, then calls.
void FeaRule::write(FILE *pDump, const char *where)
{
    if (bad && badName) {
        fprintf(pDump, "# rule with glyph id %u, whose name a feature file cannot hold, left out\n", badGid);
        feaOmitted(FEA_OMITTED_RULES, 1, "%s: rule with glyph id %u, whose name a feature file cannot hold, left out",
                   where, badGid);
    } else if (bad) {
        fprintf(pDump, "# rule with glyph id %u outside the glyph list left out\n", badGid);
        feaOmitted(FEA_OMITTED_RULES, 1, "%s: rule with glyph id %u outside the glyph list left out", where, badGid);
    } else if (badLookup) {
        fprintf(pDump, "# rule naming lookup %u outside the lookup list left out\n", badLookupIndex);
        feaOmitted(FEA_OMITTED_RULES, 1, "%s: rule naming lookup %u outside the lookup list left out", where,
                   badLookupIndex);
    } else if (badCall && badSelf) {
        // badSelf describes the first bad call of the rule. If a rule first calls a lookup of a
        // cycle and then itself, it is counted under cycles.
        fprintf(pDump, "# rule calling its own lookup %s_LOOKUP_%05d left out (a feature file cannot hold it)\n",
                badCallTable, badCallIndex);
        feaOmitted(FEA_OMITTED_SELF_CALLS, 1,
                   "%s: rule calling its own lookup %s_LOOKUP_%05d left out (a feature file cannot hold it: the "
                   "compilers refuse a lookup that calls itself)",
                   where, badCallTable, badCallIndex);
    } else if (badCall) {
        fprintf(pDump,
                "# rule calling lookup %s_LOOKUP_%05d, which calls this one back, left out (a feature file cannot "
                "hold a cycle of lookups)\n",
                badCallTable, badCallIndex);
        feaOmitted(FEA_OMITTED_CYCLES, 1,
                   "%s: rule calling lookup %s_LOOKUP_%05d, which calls this lookup back, left out (a feature file "
                   "cannot hold a cycle of lookups: the compilers refuse a lookup not defined before its use)",
                   where, badCallTable, badCallIndex);
    } else {
        // The text in before comes out together with its rule, so a rule left out leaves nothing
        // of it behind.
        fputs(before.c_str(), pDump);
        fputs(text.c_str(), pDump);
    }
}

// Writes the banner and opens the lookup block. feaBlockTail must follow with the same table and
// index, since the syntax wants the label repeated after the closing brace.
void feaBlockHead(FILE *pDump, const char *table, int32_t i, const LookupInfo &li, bool extension)
{
    static const char kBanner[] = "#*************************************************************************\n";
    fputs(kBanner, pDump);
    // A tag of 0 marks a lookup that no feature names directly; it has no feature or scripts to
    // print.
    if (li.lTag == 0) {
        fputs("#   This lookup is not used directly by any feature. \n", pDump);
        fputs("#   but probably referenced by other lookup(s).\n", pDump);
        fprintf(pDump, "#   Created from a lookup of type %s \n", li.LookupTypeString);
    } else {
        fprintf(pDump, "#   Feature \"%s\": %s \n", li.is_used_for_feature, tag2friendly_name(li.is_used_for_feature));
        for (int32_t k = 0; li.scripttags && k < li.NumScriptTags; k++)
            fprintf(pDump, "#   used in script: %s \n", li.scripttags[k].tag);
        fprintf(pDump, "#   from a lookup of type %s \n", li.LookupTypeString);
    }
    fputs(kBanner, pDump);
    fprintf(pDump, "lookup %s_LOOKUP_%05d %s\n{\n", table, (int)i, extension ? "useExtension" : "");
}

// Writes the lookupflag statement in two steps: first a mark class or set without glyphs is turned
// into IgnoreMarks, then what remains is written as a number or, with a class or set, by names.
void feaLookupFlag(FILE *pDump, const char *table, int32_t i, int32_t flag, uint16_t markFilteringSet,
                   const LookupInfo *pli, int32_t NumGlyphs, const char *const *psnames)
{
    const SfntGdefTable *gdef = pli ? pli->pGdef : nullptr;
    std::string parts;
    // The high byte of the flag holds the mark attachment class, 0 meaning none. It is kept apart
    // because flag is changed below.
    const int32_t attach = (flag >> 8) & 0xFF;
    // A class or set that GDEF gives without any glyph lets the lookup skip
    // every mark: IgnoreMarks does the same. So does a font without GDEF,
    // where no glyph has a class (a shaper takes the marks by their
    // characters then, every one of attachment class 0 and in no set).
    auto none = [&](bool sets, int32_t k) {
        return !gdef || gdefMarkClassGlyphs(gdef, sets, k, NumGlyphs, psnames, true).empty();
    };
    if (attach && none(false, attach)) {
        fprintf(pDump,
                gdef ? "# mark attachment type %d, a class without glyphs: every mark is skipped\n"
                     : "# mark attachment type %d without GDEF (no glyph has a class): every mark is skipped\n",
                (int)attach);
        // Clears the class and sets IgnoreMarks, so the class part further down is skipped. With
        // an empty class 3, 0x0300 becomes 0x0008 and is written as "lookupflag 8;".
        flag = (flag & 0x00FF) | 0x0008;
    } else if ((flag & 0x0010) && none(true, markFilteringSet)) {
        fprintf(pDump,
                gdef ? "# mark filtering set %d without glyphs: every mark is skipped\n"
                     : "# mark filtering set %d without GDEF (no glyph is in a set): every mark is skipped\n",
                (int)markFilteringSet);
        // The same for a filtering set: 0x0011 with an empty set becomes 0x0009, which keeps
        // RightToLeft and adds IgnoreMarks.
        flag = (flag & ~0x0010) | 0x0008;
    }
    if ((flag >> 8) & 0xFF) {
        // This call omits the last argument that the test above passes as true, so a class can
        // pass that test and still yield no glyph here. The reference would then name a class
        // without members, so it is left out and counted.
        if (!gdefMarkClassGlyphs(gdef, false, attach, NumGlyphs, psnames).empty()) {
            feaAppendf(parts, " MarkAttachmentType @GDEF_MarkAttachClass_%d", (int)attach);
        } else {
            fprintf(pDump, "# the mark attachment type %d of this lookup left out: GDEF gives no glyph of its class\n",
                    (int)attach);
            feaOmitted(FEA_OMITTED_FLAGS, 1,
                       "%s lookup %d: its mark attachment type %d left out of the feature file (GDEF gives no glyph "
                       "of the class)",
                       table, (int)i, (int)attach);
        }
    }
    if (flag & 0x0010) {
        if (!gdefMarkClassGlyphs(gdef, true, markFilteringSet, NumGlyphs, psnames).empty()) {
            feaAppendf(parts, " UseMarkFilteringSet @GDEF_MarkFilteringSet_%d", (int)markFilteringSet);
        } else {
            fprintf(pDump, "# the mark filtering set %d of this lookup left out: GDEF gives no glyph of it\n",
                    (int)markFilteringSet);
            feaOmitted(FEA_OMITTED_FLAGS, 1,
                       "%s lookup %d: its mark filtering set %d left out of the feature file (GDEF gives no glyph "
                       "of it)",
                       table, (int)i, (int)markFilteringSet);
        }
    }
    // The class and set are in parts by now; the four low bits left are the ones that have names
    // below.
    flag &= 0x000F;
    if (parts.empty()) {
        fprintf(pDump, " lookupflag %d;\n", (int)flag);
        return;
    }
    // With a class the flags go by name (a number and names do not mix).
    static const char *const names[4] = {" RightToLeft", " IgnoreBaseGlyphs", " IgnoreLigatures", " IgnoreMarks"};
    std::string all;
    for (int b = 0; b < 4; b++)
        if (flag & (1 << b))
            all += names[b];
    // As parts is not empty here, the statement has at least one name even when no bit is set. The
    // flag 0x0208 with glyphs in class 2 gives " lookupflag IgnoreMarks MarkAttachmentType
    // @GDEF_MarkAttachClass_2;".
    fprintf(pDump, " lookupflag%s%s;\n", all.c_str(), parts.c_str());
}

// The bytes the codec writes for one lookup alone (header and lists
// included, a few dozen bytes): its own table of that lookup. 0x7FFFFFFF
// when it cannot be written plainly (an offset overflows past 64 KB).
static uint32_t lookupBytes(const LookupListTable *pLLT, int32_t L, bool gsub)
{
    const LookupTable &lt = pLLT->pLookupTable[L];
    SfntLayoutTable t = {};
    t.Version = LAYOUT_VERSION_1_0;
    uint16_t off = 0;
    // A shallow copy: its subtable array and count are replaced below without touching the model,
    // while the subtables themselves stay shared and must not be freed here.
    LookupTable copy = lt;
    // The context subtables the model does not hold are counted by their
    // rules as the table's bytes give them (a rule's glyphs and records,
    // a coverage per position of a glyph set).
    std::vector<SubTableStruct> held;
    uint64_t unread = 0;
    for (uint16_t i = 0; lt.pSTS && i < lt.SubTableCount; i++) {
        uint16_t type = lt.LookupType;
        const SubTableStruct *s = &lt.pSTS[i];
        // The unwrapping may change both type and s, so they are local to the slot. What goes into
        // held is the slot as the lookup has it, wrapper included.
        feaUnwrapExtension(gsub ? 7 : 9, type, s);
        std::vector<FeaSeqRule> rules;
        // Subtables the model holds go to the codec to be measured. So do those whose rules cannot
        // be read from the bytes, as there is nothing to estimate them by.
        if (!s || !feaUnreadContextFormat(gsub, type, s->SubstFormat) ||
            !feaRawContextRules(gsub, pLLT, L, i, type, s->SubstFormat, &rules)) {
            held.push_back(lt.pSTS[i]);
            continue;
        }
        unread += 8;
        for (const FeaSeqRule &r : rules) {
            // Estimate per rule: 8 bytes, 4 per lookup record, 2 for a position of one glyph,
            // otherwise 6 plus 2 per glyph. A rule with one record and two positions, of one and
            // of three glyphs, takes 8 + 4 + 2 + 12 = 26 bytes, besides the 8 of its subtable.
            unread += 8 + 4 * r.records.size();
            for (const auto *part : {&r.back, &r.in, &r.ahead})
                for (const std::vector<uint16_t> &g : *part)
                    unread += g.size() == 1 ? 2 : 6 + 2 * g.size();
        }
    }
    // The pointer is taken after the loop, since a growing vector would move its elements.
    copy.pSTS = held.empty() ? nullptr : held.data();
    copy.SubTableCount = uint16_t(held.size());
    t.LookLisTab.LookupCount = 1;
    t.LookLisTab.OffToLookupTables = &off;
    t.LookLisTab.pLookupTable = &copy;
    uint8_t *bytes = nullptr;
    uint32_t len = 4096;
    const int16_t st =
        gsub ? SfntIntExtGsubExtended(0, &t, &bytes, &len) : SfntIntExtGposExtended(0, &t, &bytes, &len);
    free(bytes);
    if (st != 0)
        return 0x7FFFFFFFu;
    // Summed in 64 bits and capped, so a huge estimate cannot wrap around to a small size.
    return uint32_t(std::min<uint64_t>(len + unread, 0x7FFFFFFFu));
}

// Tells for each lookup whether its block gets useExtension: those read as extensions keep it,
// those too large alone get it, and then the largest of the rest until the remainder fits
// together. Callers can hand the result to feaBlockHead as its extension argument.
std::vector<bool> feaExtensionLookups(const LookupListTable *pLLT, bool gsub)
{
    const int32_t n = pLLT && pLLT->pLookupTable ? pLLT->LookupCount : 0;
    std::vector<bool> ext(size_t(n), false);
    const uint16_t extType = gsub ? 7 : 9;
    // Half the offset range: a compiler may lay out and split the rules of
    // a lookup otherwise than the codec.
    const uint32_t kAlone = 0x8000, kTogether = 0xC000;
    std::vector<std::pair<uint32_t, int32_t>> plain; // size, lookup
    uint64_t total = 0;
    for (int32_t i = 0; i < n; i++) {
        const LookupTable &lt = pLLT->pLookupTable[i];
        if (lt.ReadAsExtension || lt.LookupType == extType) {
            ext[size_t(i)] = true;
            continue;
        }
        const uint32_t size = lookupBytes(pLLT, i, gsub);
        // A lookup the codec could not write has the size 0x7FFFFFFF and so lands here as well. It
        // stays out of total, which would otherwise push every other lookup into an extension.
        if (size > kAlone) {
            ext[size_t(i)] = true;
            continue;
        }
        plain.emplace_back(size, i);
        total += size;
    }
    // The plain lookups' subtables share the 16-bit offsets of one table:
    // the largest become extensions until the others fit together.
    std::sort(plain.begin(), plain.end(), [](const std::pair<uint32_t, int32_t> &a, const std::pair<uint32_t, int32_t> &b) {
        // Equal sizes are ordered by index, as std::sort leaves their order open and the exported
        // file should not depend on it.
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    // With sizes 30000, 20000 and 10000 the total of 60000 is above 49152; the first becomes an
    // extension, 30000 remain and the loop ends.
    for (size_t k = 0; k < plain.size() && total > kTogether; k++) {
        ext[size_t(plain[k].second)] = true;
        total -= plain[k].first;
    }
    return ext;
}

// Stands in for the head and tail of a block. References to such a lookup have to go too, which
// feaRecordsApplying does for the records of a rule.
void feaNoBlock(FILE *pDump, const char *table, int32_t i)
{
    fprintf(pDump, "# lookup %s_LOOKUP_%05d has no subtables: no block, and no reference to it (it does nothing)\n\n",
            table, (int)i);
    feaWarning("%s lookup %d has no subtables: a comment stands for it and the references to it are left out (a "
               "feature file holds no empty lookup block)",
               table, (int)i);
}

// Drops records (the second number is the lookup index) whose lookup gets no block. Records with
// an index outside the list are kept on purpose: FeaRule::lookup can then report the rule instead
// of the call vanishing silently.
std::vector<std::pair<uint16_t, uint16_t>> feaRecordsApplying(const LookupListTable *pLLT,
                                                              const std::vector<std::pair<uint16_t, uint16_t>> &records)
{
    std::vector<std::pair<uint16_t, uint16_t>> out;
    for (const auto &r : records)
        if (!pLLT || !pLLT->pLookupTable || r.second >= pLLT->LookupCount ||
            feaLookupHasBlock(&pLLT->pLookupTable[r.second]))
            out.push_back(r);
    return out;
}

// The label must match the one feaBlockHead wrote, character for character.
void feaBlockTail(FILE *pDump, const char *table, int32_t i)
{
    fprintf(pDump, "} %s_LOOKUP_%05d;\n\n\n", table, (int)i);
}

// Works out replacement names without changing psnames. A negative glyph count is treated as 0.
GlyphNameSubstitutes feaGlyphNameSubstitutes(const char *const *psnames, int32_t NumGlyphs)
{
    return glyphNameSubstitutes(psnames, NumGlyphs > 0 ? uint32_t(NumGlyphs) : 0,
                                [](const char *n) { return feaGlyphNameWritable(n); });
}

// Replaces unwritable and repeated names in place and returns how many were replaced. The entries
// must come from malloc or strdup, as they are freed here, and pointers to old names held
// elsewhere become invalid. With out given, the caller also gets the substitutes.
int32_t feaReplaceUnwritableNames(char **psnames, int32_t NumGlyphs, GlyphNameSubstitutes *out)
{
    if (!psnames || NumGlyphs <= 0)
        return 0;
    GlyphNameSubstitutes own;
    GlyphNameSubstitutes &made = out ? *out : own;
    // All substitutes are worked out and all warnings given before the first slot changes, because
    // the messages show the old names.
    made = feaGlyphNameSubstitutes(psnames, NumGlyphs);
    for (uint32_t i : made.unwritable)
        if (psnames[i])
            feaWarning("glyph %d \"%s\": the name cannot be written in a feature file; written as \"%s\"", (int)i,
                   glyphNameShown(psnames[i]).c_str(), made.names[i].c_str());
    if (!made.repeated.empty())
        feaWarning("%d glyphs are named as a glyph before them: written as generated names (the first glyph of a name "
                   "keeps it): glyph %s",
                   (int)made.repeated.size(), glyphNameChanges(made.repeated, psnames, made).c_str());
    int32_t replaced = 0;
    for (const std::vector<uint32_t> *list : {&made.unwritable, &made.repeated})
        for (uint32_t i : *list) {
            if (!psnames[i])
                continue;
            char *copy = strdup(made.names[i].c_str());
            if (!copy)
                continue; // left as it is: the writers drop it with a warning
            // The old name is freed once its copy exists, so a failed allocation leaves the slot
            // usable.
            free(psnames[i]);
            psnames[i] = copy;
            ++replaced;
        }
    return replaced;
}

// Sorts a dropped class member into one of two counts, listed but unwritable or outside the list,
// and keeps the first id of each.
void FeaDropped::add(const char *const *psnames, int32_t NumGlyphs, uint32_t gid)
{
    if (feaGlyphListed(psnames, NumGlyphs, gid)) {
        // The post-increment counts the glyph and is true for the first one alone.
        if (!unwritable++)
            firstUnwritable = gid;
    } else if (!outside++) {
        firstOutside = gid;
    }
}

// Gives at most one message per count, however many glyphs were dropped, and none when nothing
// was.
void FeaDropped::warn(const char *where) const
{
    if (outside)
        feaOmitted(FEA_OMITTED_GLYPHS, uint32_t(outside),
                   "%s: %d class members outside the glyph list dropped (the first glyph id %u)", where, (int)outside,
                   firstOutside);
    if (unwritable)
        feaOmitted(FEA_OMITTED_GLYPHS, uint32_t(unwritable),
                   "%s: %d class members whose names a feature file cannot hold dropped (the first glyph id %u)", where,
                   (int)unwritable, firstUnwritable);
}

// Writes glyph names with a line break after every fifth. Glyphs without a usable name are skipped
// and reported together after the loop.
void feaWriteNames5(FILE *pDump, const uint16_t *gids, int32_t n, const char *const *psnames, int32_t NumGlyphs,
                    const char *where)
{
    int32_t written = 0;
    FeaDropped dropped;
    for (int32_t i = 0; i < n; i++) {
        const char *name = feaGlyphName(psnames, NumGlyphs, gids[i]);
        if (!name) {
            dropped.add(psnames, NumGlyphs, gids[i]);
            continue;
        }
        fprintf(pDump, "\\%s ", name);
        // Counts names written, not ids read, so dropped glyphs leave no short rows.
        if (++written % 5 == 0)
            fputs("\n        ", pDump);
    }
    dropped.warn(where);
}

// The same text serves the file comment and the warning. It must be a single line, since only its
// start gets the comment sign.
void feaLeftOut(FILE *pDump, const char *table, int32_t lookup, int32_t subtable, const char *text)
{
    fprintf(pDump, "# %s\n", text);
    feaOmitted(FEA_OMITTED_SUBTABLES, 1, "%s lookup %d subtable %d left out of the feature file: %s", table,
               (int)lookup, (int)subtable, text);
}

// The lookup records of one subtable slot of a lookup of type type.
static void referencesOf(const SubTableStruct *s, uint16_t type, int gsub, std::vector<uint16_t> &out)
{
    if (!s || !s->pSubTable)
        return;
    // Adds an index once, in the order of first appearance. The search also covers what earlier
    // subtables of the lookup added, as they share the vector.
    auto add = [&](uint16_t idx) {
        for (uint16_t x : out)
            if (x == idx)
                return;
        out.push_back(idx);
    };
    // The context, chaining and extension types have different numbers in GSUB and GPOS, so a type
    // means nothing without its table.
    const uint16_t ctx = gsub ? 5 : 7, chain = gsub ? 6 : 8, ext = gsub ? 7 : 9;
    if (type == ext) {
        const ExtensionSubstFormat1SubTab *e = static_cast<const ExtensionSubstFormat1SubTab *>(s->pSubTable);
        // Follows the wrapped subtable with its real type. A wrapper naming the extension type
        // again is not followed, which keeps the recursion to one level.
        if (s->SubstFormat == 1 && e->ExtensionLookupType != ext)
            referencesOf(e->pSTS, e->ExtensionLookupType, gsub, out);
        return;
    }
    // The GSUB and GPOS records of one kind have the same layout.
    if (type == ctx && s->SubstFormat == 2) {
        const ContextSubstFormat2Subtable *p = static_cast<const ContextSubstFormat2Subtable *>(s->pSubTable);
        if (!gsub) {
            const ContextPosFormat2Subtable *q = static_cast<const ContextPosFormat2Subtable *>(s->pSubTable);
            for (uint16_t c = 0; q->pPosClassSetTab && c < q->PosClassSetCnt; c++)
                for (uint16_t r = 0; q->pPosClassSetTab[c].pPosClassRuleTab &&
                                     r < q->pPosClassSetTab[c].PosClassRuleCnt;
                     r++) {
                    const PosClassRuleTab &rule = q->pPosClassSetTab[c].pPosClassRuleTab[r];
                    for (uint16_t k = 0; rule.pPosLookupRecord && k < rule.PosCount; k++)
                        add(rule.pPosLookupRecord[k].LookupListIndex);
                }
            return;
        }
        for (uint16_t c = 0; p->pSubClassSetTab && c < p->SubClassSetCnt; c++)
            for (uint16_t r = 0; p->pSubClassSetTab[c].pSubClassRuleTab && r < p->pSubClassSetTab[c].SubClassRuleCnt;
                 r++) {
                const SubClassRuleTab &rule = p->pSubClassSetTab[c].pSubClassRuleTab[r];
                for (uint16_t k = 0; rule.pSubstLookupRecord && k < rule.SubstCount; k++)
                    add(rule.pSubstLookupRecord[k].LookupListIndex);
            }
        return;
    }
    if (type == chain && s->SubstFormat == 2) {
        if (gsub) {
            const ChainContextSubstFormat2SubTab *p = static_cast<const ChainContextSubstFormat2SubTab *>(s->pSubTable);
            for (uint16_t c = 0; p->pChainSubClassSetTable && c < p->ChainSubClassSetCnt; c++) {
                const ChainSubClassSetSubTable &set = p->pChainSubClassSetTable[c];
                for (uint16_t r = 0; set.pChainSubClassRuleSubTable && r < set.ChainSubClassRuleCnt; r++) {
                    const ChainSubClassRuleTable &rule = set.pChainSubClassRuleSubTable[r];
                    for (uint16_t k = 0; rule.pSubstLookupRecord && k < rule.SubstCount; k++)
                        add(rule.pSubstLookupRecord[k].LookupListIndex);
                }
            }
        } else {
            const ContextChainedPosFormat2Subtable *p =
                static_cast<const ContextChainedPosFormat2Subtable *>(s->pSubTable);
            for (uint16_t c = 0; p->pChainPosClassSetTable && c < p->ChainPosClassSetCnt; c++) {
                const ChainPosClassSetTable &set = p->pChainPosClassSetTable[c];
                for (uint16_t r = 0; set.pChainPosClassRuleSubTable && r < set.ChainPosClassRuleCnt; r++) {
                    const ChainPosClassRuleSubTable &rule = set.pChainPosClassRuleSubTable[r];
                    for (uint16_t k = 0; rule.pPosLookupRecord && k < rule.PosCount; k++)
                        add(rule.pPosLookupRecord[k].LookupListIndex);
                }
            }
        }
        return;
    }
    // Format 3 is a single rule, so its records hang on the subtable itself and there are no class
    // sets to walk.
    if (type == chain && s->SubstFormat == 3) {
        if (gsub) {
            const ChainContextSubstFormat3SubTab *p = static_cast<const ChainContextSubstFormat3SubTab *>(s->pSubTable);
            for (uint16_t k = 0; p->pSubstLookupRecord && k < p->SubstCount; k++)
                add(p->pSubstLookupRecord[k].LookupListIndex);
        } else {
            const ChainContextPosFormat3SubTab *p = static_cast<const ChainContextPosFormat3SubTab *>(s->pSubTable);
            for (uint16_t k = 0; p->pPosLookupRecord && k < p->PosCount; k++)
                add(p->pPosLookupRecord[k].LookupListIndex);
        }
    }
}

// Collects the lookups that a lookup's contextual rules call, without duplicates. The pointer must
// not be null; a lookup without subtables gives an empty vector.
std::vector<uint16_t> feaReferencedLookups(const LookupTable *pLookupTable, int gsub)
{
    std::vector<uint16_t> out;
    for (uint16_t i = 0; pLookupTable->pSTS && i < pLookupTable->SubTableCount; i++)
        referencesOf(&pLookupTable->pSTS[i], pLookupTable->LookupType, gsub, out);
    return out;
}

// ---------------------------------------------------------------- header

void remove_returns(char *text)
{
    if (!text)
        return;
    // Works in the caller's buffer and keeps the length: a CR LF pair becomes two blanks and gives
    // two messages.
    for (char *p = text; *p; p++)
        if (*p == '\n' || *p == '\r') {
            *p = ' ';
            ttMessage("control substituted by blank.\n");
        }
}

// Prints the details only when they are present and of the wanted kind, 2 for GPOS and 1 for GSUB;
// others are passed over without a word.
static void featureList(FILE *pDump, const char *table, const LookupDetails *pld, const FeatureDetails *pfd,
                        int32_t kind)
{
    if (pld && pld->gsub_or_gpos == kind)
        fprintf(pDump, "# %s lookups found: %d\n", table, (int)pld->NumLookups);
    if (pfd && pfd->gsub_or_gpos == kind) {
        fprintf(pDump, "# %s features found: %d\n", table, (int)pfd->NumFeatures);
        if (pfd->NumFeatures != 0) {
            fprintf(pDump, "# %s features: ", table);
            // The last tag takes the line end in place of the comma, so the list stays on one
            // comment line.
            for (int32_t i = 0; i < pfd->NumFeatures; i++)
                fprintf(pDump, i + 1 < pfd->NumFeatures ? "%s, " : "%s\n", pfd->FeatureInfo[i].feature_tag);
        }
    }
}

// Writes the opening comments of the file. The four strings may be null, which drops their line,
// but must be writable: line breaks in them are replaced in place.
int32_t WriteFeatureFileHeader(FILE *pDump, const LookupDetails *pldGpos, const FeatureDetails *pfdGpos,
                               const LookupDetails *pldGsub, const FeatureDetails *pfdGsub, const char *,
                               char *creator, char *psname, char *version, char *copyright)
{
    fputs("#\n", pDump);
    fputs("# OpenType Layout feature definitions\n", pDump);
    fputs("# Format: Adobe FDK for OpenType (AFDKO) version 2.5\n", pDump);
    time_t now = time(nullptr);
    struct tm lt;
    // Without a usable clock or local time the date line is left out. The year in struct tm counts
    // from 1900 and the month from 0, hence the additions.
    if (now != (time_t)-1 && localtime_r(&now, &lt))
        fprintf(pDump, "# Generated on: %d-%02d-%02d %02d:%02d:%02d\n", lt.tm_year + 1900, lt.tm_mon + 1, lt.tm_mday,
                lt.tm_hour, lt.tm_min, lt.tm_sec);
    struct {
        char *text;
        const char *fmt;
    } items[] = {{creator, "# Generated by: %s\n"},
                 {psname, "# Font PostScript name: %s\n"},
                 {version, "# Font version: %s\n"},
                 {copyright, "# Font copyright: %s\n"}};
    for (auto &it : items)
        if (it.text) {
            // A line break inside the text would end the comment, and the rest would be read as
            // feature code.
            remove_returns(it.text);
            fprintf(pDump, it.fmt, it.text);
        }
    fputs("#\n", pDump);
    featureList(pDump, "GPOS", pldGpos, pfdGpos, 2);
    fputs("#\n", pDump);
    featureList(pDump, "GSUB", pldGsub, pfdGsub, 1);
    fputs("#\n", pDump);
    return 0;
}
