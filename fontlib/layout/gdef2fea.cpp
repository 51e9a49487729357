// The GDEF table as feature text: the glyph classes @SIMPLE, @LIGATURES,
// @MARKS and @COMPONENT and the GDEF block with GlyphClassDef, Attach,
// LigatureCaretByPos and LigatureCaretByIndex; the mark attachment classes
// and mark glyph sets as the glyph classes that lookup flags name (a
// feature file holds them only through those flags).
#include <algorithm>
#include <cstdlib>
#include <string>

#include "featurewriterint.h"
#include "ttgdef.h"

namespace {

// Writes a font's GDEF table as feature file text and tells callers whether the exported GSUB and
// GPOS lookups depend on its glyph classes. Class definitions come first, because the table block
// that follows refers to them by name: one helper prints the definitions and records in a
// five-entry array which classes occur, and a second helper reads that array to build the
// GlyphClassDef statement. The full export and the classes-only export share this pair of helpers,
// so both must start from an array of false values. Mark attachment classes and mark glyph sets
// take a separate path, which gathers glyph ids, sorts them and prints them under numbered names.
const char *const fixed_class_name[5] = {"", "SIMPLE", "LIGATURES", "MARKS", "COMPONENT"};

// One class line: the class name counts as the first item of the first
// line, so the first break follows the 4th glyph, then every 5th.
void classDefinition(FILE *pDump, int k, const ExpClassDefTab *ex, const char *const *psnames, int32_t NumGlyphs)
{
    fprintf(pDump, "@%s = [", fixed_class_name[k]);
    int32_t written = 0;
    FeaDropped dropped;
    for (int32_t i = 0; i < ex->numGIDs; i++) {
        if (ex->classarr[i] != k)
            continue;
        // A glyph without a printable name can't appear in the class, so it is collected in
        // dropped and reported once after the line is finished. It doesn't advance written, so the
        // line breaks follow the printed glyphs only.
        const char *name = feaGlyphName(psnames, NumGlyphs, ex->gidarr[i]);
        if (!name) {
            dropped.add(psnames, NumGlyphs, ex->gidarr[i]);
            continue;
        }
        // The backslash keeps a glyph name that equals a feature file keyword from being read as
        // that keyword.
        fprintf(pDump, "\\%s ", name);
        if (++written % 5 == 4)
            fputs("\n        ", pDump);
    }
    fputs("];\n", pDump);
    std::string where = "GDEF class @";
    where += fixed_class_name[k];
    dropped.warn(where.c_str());
}

} // namespace

// Returns the glyphs in ascending order without duplicates, for mark glyph set k (counted from 0)
// or mark attachment class k (counted from 1, as class 0 means no class). An absent table or a k
// out of range gives an empty list. With all set, glyphs without a name stay in the result, so a
// caller that prints must then handle a null name.
std::vector<uint16_t> gdefMarkClassGlyphs(const SfntGdefTable *pGdef, bool sets, int32_t k, int32_t NumGlyphs,
                                          const char *const *psnames, bool all)
{
    std::vector<uint16_t> out;
    if (!pGdef)
        return out;
    if (sets) {
        const MarkGlyphSetsTable *t = pGdef->MarkGlyphSetsDefOff ? pGdef->pMarkGlyphSetsTable : nullptr;
        if (!t || !t->pCoverageTab || k < 0 || k >= t->MarkSetCount)
            return out;
        FeaCover c(&t->pCoverageTab[k]);
        out.assign(c.g, c.g + c.n);
    } else {
        if (pGdef->MarkAttachClassDefOff == 0 || !pGdef->pMarkAttachClassDef || k < 1)
            return out;
        ExpClassDefTab *ex =
            ExpandClassDefinitionTable(pGdef->FormatOfMarkAttachClassDef, pGdef->pMarkAttachClassDef, -1);
        for (int32_t i = 0; ex && i < ex->numGIDs; i++)
            if (ex->classarr[i] == k)
                out.push_back(ex->gidarr[i]);
        FreeExpClassDefTab(&ex);
    }
    // std::unique only removes neighbouring duplicates, so the sort has to come first: 7, 3, 7
    // becomes 3, 7, 7 and then 3, 7.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    if (!all)
        out.erase(std::remove_if(out.begin(), out.end(),
                                 [&](uint16_t g) { return feaGlyphName(psnames, NumGlyphs, g) == nullptr; }),
                  out.end());
    return out;
}

void gdefMarkClasses2fea(const SfntGdefTable *pGdef, FILE *pDump, int32_t NumGlyphs, const char *const *psnames)
{
    if (!pGdef || !pDump)
        return;
    // The definitions are collected in memory so that the heading is written only if at least one
    // class turns out non-empty.
    std::string text;
    auto one = [&](bool sets, int32_t k) {
        const std::vector<uint16_t> g = gdefMarkClassGlyphs(pGdef, sets, k, NumGlyphs, psnames);
        if (g.empty())
            return;
        feaAppendf(text, sets ? "@GDEF_MarkFilteringSet_%d = [" : "@GDEF_MarkAttachClass_%d = [", (int)k);
        for (size_t i = 0; i < g.size(); i++) {
            feaAppendf(text, "\\%s ", feaGlyphName(psnames, NumGlyphs, g[i]));
            if (i % 5 == 4 && i + 1 < g.size())
                text += "\n        ";
        }
        text += "];\n";
    };
    if (pGdef->MarkAttachClassDefOff != 0 && pGdef->pMarkAttachClassDef) {
        ExpClassDefTab *ex =
            ExpandClassDefinitionTable(pGdef->FormatOfMarkAttachClassDef, pGdef->pMarkAttachClassDef, -1);
        // This expansion only supplies the highest class number; gdefMarkClassGlyphs expands the
        // table again for each class. When expansion fails, max is 0 and the loop doesn't run.
        const int32_t max = ex ? ex->ClassMax : 0;
        FreeExpClassDefTab(&ex);
        for (int32_t k = 1; k <= max; k++)
            one(false, k);
    }
    if (pGdef->MarkGlyphSetsDefOff != 0 && pGdef->pMarkGlyphSetsTable)
        for (int32_t k = 0; k < pGdef->pMarkGlyphSetsTable->MarkSetCount; k++)
            one(true, k);
    if (text.empty())
        return;
    fputs("#\n# The GDEF mark attachment classes and mark glyph sets the lookup flags name\n#\n", pDump);
    fputs(text.c_str(), pDump);
    fputs("\n", pDump);
}

namespace {

// The glyph class definitions @SIMPLE ... of the GDEF's glyph classes; the
// classes that occur in occurs.
void glyphClasses(const SfntGdefTable *pGdef, FILE *pDump, int32_t NumGlyphs, const char *const *psnames, bool occurs[5])
{
    if (pGdef->GlyphClassDefOff != 0) {
        ExpClassDefTab *ex = ExpandClassDefinitionTable(pGdef->FormatOfGlyphClassDef, pGdef->pGlyphClassDef, NumGlyphs);
        if (ex) {
            // Class values outside 1 to 4 are ignored here, which also keeps the index inside
            // occurs. A class counts as occurring before names are looked up, so one whose glyphs
            // all lack names is still defined, with an empty list, and GlyphClassDef can refer to
            // it.
            for (int32_t i = 0; i < ex->numGIDs; i++)
                if (ex->classarr[i] >= 1 && ex->classarr[i] <= 4)
                    occurs[ex->classarr[i]] = true;
            for (int k = 1; k <= 4; k++)
                if (occurs[k])
                    classDefinition(pDump, k, ex, psnames, NumGlyphs);
            FreeExpClassDefTab(&ex);
        } else {
            fputs("# glyph class definition that could not be expanded left out\n", pDump);
            feaOmitted(FEA_OMITTED_CLASSES, 1, "GDEF glyph class definition of format %d left out of the feature file",
                       pGdef->FormatOfGlyphClassDef);
        }
        fputs("\n\n", pDump);
    }
}

void glyphClassDef(const SfntGdefTable *pGdef, FILE *pDump, const bool occurs[5])
{
    if (pGdef->GlyphClassDefOff != 0) {
        fputs("    GlyphClassDef ", pDump);
        // The statement is positional, so an absent class leaves its place empty but keeps its
        // separator. With only classes 1 and 3 present the output is "@SIMPLE, , @MARKS, ;".
        for (int k = 1; k <= 4; k++) {
            if (occurs[k])
                fprintf(pDump, "@%s", fixed_class_name[k]);
            fputs(k < 4 ? ", " : ";\n\n", pDump);
        }
    }
}

} // namespace

void gdefGlyphClasses2fea(const SfntGdefTable *pGdef, FILE *pDump, int32_t NumGlyphs, const char *const *psnames)
{
    if (!pGdef || !pDump || pGdef->GlyphClassDefOff == 0)
        return;
    fputs("#\n# The glyph classes of the font's GDEF, which the lookup flags and mark rules above rely on (the\n"
          "# rest of GDEF is not exported: without them a compiler would infer other classes)\n#\n\n",
          pDump);
    bool occurs[5] = {false, false, false, false, false};
    glyphClasses(pGdef, pDump, NumGlyphs, psnames, occurs);
    fputs("table GDEF {\n\n", pDump);
    glyphClassDef(pGdef, pDump, occurs);
    fputs("} GDEF;\n\n", pDump);
}

// Lookups that feaLookupHasBlock rejects don't count. The first dependent lookup settles the
// answer, and null tables are skipped.
bool feaTablesNeedGlyphClasses(const SfntLayoutTable *gsub, const SfntLayoutTable *gpos)
{
    for (const SfntLayoutTable *t : {gsub, gpos}) {
        const LookupListTable *ll = t ? &t->LookLisTab : nullptr;
        for (uint16_t i = 0; ll && ll->pLookupTable && i < ll->LookupCount; i++) {
            const LookupTable &lt = ll->pLookupTable[i];
            if (!feaLookupHasBlock(&lt))
                continue;
            // IgnoreBaseGlyphs, IgnoreLigatures, IgnoreMarks, a mark
            // filtering set or a mark attachment type skip glyphs by class.
            if (lt.LookupFlag & 0xFF1E)
                return true;
            // The subtable types tested below have the mark attachment meaning only in GPOS; in
            // GSUB the numbers 4 to 6 stand for ligature and contextual substitutions.
            if (t != gpos)
                continue;
            // Mark attachment: a shaper takes marks and bases by class.
            for (uint16_t k = 0; k < lt.SubTableCount; k++) {
                uint16_t type = lt.LookupType;
                const SubTableStruct *st = &lt.pSTS[k];
                // An extension subtable (type 9) is judged by the type it wraps. Working on the
                // local type and st leaves the lookup itself unchanged.
                feaUnwrapExtension(9, type, st);
                if (type >= 4 && type <= 6)
                    return true;
            }
        }
    }
    return false;
}

void gdef2fea(const SfntGdefTable *pGdef, FILE *pDump, int32_t NumGlyphs, const char *const *psnames)
{
    if (!pGdef || !pDump)
        return;
    fputs("#\n# Export of the GDEF table\n#\n\n", pDump);
    bool occurs[5] = {false, false, false, false, false};
    glyphClasses(pGdef, pDump, NumGlyphs, psnames, occurs);
    fputs("table GDEF {\n\n", pDump);
    glyphClassDef(pGdef, pDump, occurs);
    if (pGdef->AttachListOff != 0) {
        const AttachListTable &al = pGdef->AttachListTab;
        FeaCover c(al.pCoverageTable);
        // Entry i belongs to the i-th covered glyph, so the loop ends at the shorter of the two
        // lists: 5 entries with 3 covered glyphs give 3 statements.
        for (int32_t i = 0; al.pAttachPointTable && i < al.GlyphCount && i < c.n; i++) {
            const AttachPointTable &ap = al.pAttachPointTable[i];
            FeaRule r(psnames, NumGlyphs);
            r.s("    Attach ").glyph(c.g[i], " ");
            for (uint16_t k = 0; ap.PointIndex && k < ap.PointCount; k++)
                r.f("%d ", ap.PointIndex[k]);
            r.s(";\n");
            r.write(pDump, "GDEF attachment points");
        }
        fputs("\n", pDump);
    }
    if (pGdef->LigCaretListOff != 0 && pGdef->pLigCaretListTable) {
        const LigCaretListTable &lc = *pGdef->pLigCaretListTable;
        FeaCover c(lc.pCoverageTable);
        for (int32_t i = 0; lc.pLigGlyph && i < lc.LigGlyphCount && i < c.n; i++) {
            const LigGlyph &lg = lc.pLigGlyph[i];
            if (!lg.pCarValTab || lg.CaretCount == 0)
                continue; // no caret whose format says how to write it
            FeaRule r(psnames, NumGlyphs);
            // The first caret's format picks the statement for all carets of the glyph, since one
            // statement holds either coordinates or contour point indexes.
            switch (lg.pCarValTab[0].CaretValueFormat) {
            case 1:
            case 3:
                r.s("    LigatureCaretByPos ").glyph(c.g[i], " ");
                // The test compares k before decrementing it, so the unsigned counter still
                // reaches index 0: with CaretCount 3 the body sees 2, 1 and 0.
                for (uint16_t k = lg.CaretCount; k-- > 0;) {
                    const CaretValueTable &cv = lg.pCarValTab[k];
                    r.f("%d ", cv.Coordinate);
                    if (cv.CaretValueFormat == 3) {
                        // A feature file comment runs to the end of its line, so it would swallow
                        // the rest of the unfinished statement; it is therefore gathered in
                        // r.before instead.
                        feaAppendf(r.before, "# caret %d of format 3, its device:", cv.Coordinate);
                        r.before += feaDeviceText(cv.DeviceTableOff ? &cv.devtab : nullptr);
                        r.before += "\n";
                    }
                }
                break;
            case 2:
                r.s("    LigatureCaretByIndex ").glyph(c.g[i], " ");
                for (uint16_t k = 0; k < lg.CaretCount; k++)
                    r.f("%d ", lg.pCarValTab[k].CaretValuePoint);
                break;
            default:
                // Continues the glyph loop, not the switch, so a rule of unknown caret format is
                // discarded without being written.
                continue;
            }
            r.s(";\n");
            r.write(pDump, "GDEF ligature carets");
        }
        fputs("\n", pDump);
    }
    fputs("} GDEF;\n\n", pDump);
}
