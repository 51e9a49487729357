// Coverage tables and class definitions as flat glyph lists for the feature
// file writers, and diagnostic dumps of both (not called by the export).
#include <cstdlib>
#include <cstring>

#include "featurewriterint.h"
#include "ttmessage.h"
#include "zynmalloc.h"

namespace {

// Damaged data can make a few bytes of ranges stand for billions of glyph
// ids; no list of the writers needs more entries than this (every id at
// most a few times).
const uint32_t kMaxExpanded = 4u * 65536u;

// Writes nothing for a zero or negative count.
void blanks(FILE *f, int32_t n)
{
    for (int32_t i = 0; i < n; i++)
        fputc(' ', f);
}

// The separate declaration carries the attribute, which GCC does not take at this place on a
// definition. It lets the compiler check the arguments from the fourth on against the format, the
// third parameter.
void line(FILE *f, int32_t n, const char *fmt, ...) __attribute__((format(printf, 3, 4)));
// Adds the line feed itself, so the formats passed to it end without one.
void line(FILE *f, int32_t n, const char *fmt, ...)
{
    blanks(f, n);
    va_list ap;
    va_start(ap, fmt);
    vfprintf(f, fmt, ap);
    va_end(ap);
    fputc('\n', f);
}

const char *nameOf(const char *const *psnames, uint32_t gid)
{
    // The dumps take no glyph count: a null list gives blanks.
    if (!psnames)
        return "";
    // There is no bound to test against here: a list that is given must have an entry for each
    // glyph id the dumped table names. Null entries become empty text, since the result goes to a
    // %s.
    const char *n = psnames[gid];
    return n ? n : "";
}

} // namespace

// Format 1 is copied as it stands; format 2 is walked twice, first to count and then to fill.
// Ranges 5-7 and 10-10 give 5, 6, 7, 10 and a length of 4. NumVals is written on every path and
// must not be null. The array comes from malloc, so the caller releases it with free.
uint16_t *ExpandCoverageTable(const CoverageTable *pCoverage, int32_t *NumVals)
{
    *NumVals = 0;
    if (!pCoverage || !pCoverage->pCoverageTable)
        return nullptr;
    if (pCoverage->CoverageFormat == 1) {
        const CoverageFormat1 *f = static_cast<const CoverageFormat1 *>(pCoverage->pCoverageTable);
        if (f->GlyphCount == 0 || !f->GlyphArray)
            return nullptr;
        uint16_t *a = static_cast<uint16_t *>(malloc(f->GlyphCount * sizeof(uint16_t)));
        if (!a)
            return nullptr;
        memcpy(a, f->GlyphArray, f->GlyphCount * sizeof(uint16_t));
        *NumVals = f->GlyphCount;
        return a;
    }
    if (pCoverage->CoverageFormat != 2)
        return nullptr;
    const CoverageFormat2 *f = static_cast<const CoverageFormat2 *>(pCoverage->pCoverageTable);
    if (!f->pRanRec)
        return nullptr;
    uint32_t total = 0;
    for (uint16_t i = 0; i < f->RangeCount; i++) {
        const RangeRecord &r = f->pRanRec[i];
        // A reversed range counts as one entry because the second pass writes its Start: Start 9,
        // End 4 gives the single id 9. Both passes must treat such a range alike, or the fill
        // would not match the size allocated.
        total += r.End < r.Start ? 1u : uint32_t(r.End - r.Start) + 1u;
        // Tested inside the loop, so the sum cannot wrap: one range adds at most 65536 to a total
        // that has just passed the test.
        if (total > kMaxExpanded) {
            feaWarning("coverage of more than %u glyphs not expanded", kMaxExpanded);
            return nullptr;
        }
    }
    // Since every range adds at least one entry, this happens only for a table without ranges.
    if (total == 0)
        return nullptr;
    uint16_t *a = static_cast<uint16_t *>(malloc(total * sizeof(uint16_t)));
    if (!a)
        return nullptr;
    uint32_t n = 0;
    for (uint16_t i = 0; i < f->RangeCount; i++) {
        const RangeRecord &r = f->pRanRec[i];
        if (r.End < r.Start) {
            ttErrorMessage("BAD RANGE RECORD IGNORED !!!\n");
            a[n++] = r.Start;
            continue;
        }
        // The counter is wider than a glyph id on purpose: with 16 bits a range ending at 65535
        // would wrap to 0 and the loop would never end.
        for (uint32_t g = r.Start; g <= r.End; g++)
            a[n++] = uint16_t(g);
    }
    *NumVals = int32_t(n);
    return a;
}

// Also takes a half-built expansion, as newExpansion hands it one whose arrays may be null. The
// arrays go before the struct, since they are reached through it. Callers return their pointer
// after this call, so they rely on fifa leaving it null.
void FreeExpClassDefTab(ExpClassDefTab **ppex)
{
    if (!ppex || !*ppex)
        return;
    ExpClassDefTab *p = *ppex;
    fifa(&p->gidarr);
    fifa(&p->classarr);
    fifa(&p->gidarrzero);
    fifa(&p->gidarrzeroandcovtab);
    fifa(ppex);
}

// Allocates the struct and the two parallel listing arrays, or nothing at all. The other fields
// are not set here: the code relies on zynmalloc giving zeroed memory, as ClassMax is compared
// before it is first assigned. With n = 0 the arrays must still come back non-null, since null
// counts as failure.
static ExpClassDefTab *newExpansion(uint32_t n)
{
    ExpClassDefTab *p = static_cast<ExpClassDefTab *>(zynmalloc(sizeof(ExpClassDefTab)));
    if (!p)
        return nullptr;
    p->gidarr = static_cast<uint16_t *>(zynmalloc(n * sizeof(uint16_t)));
    p->classarr = static_cast<uint16_t *>(zynmalloc(n * sizeof(uint16_t)));
    if (!p->gidarr || !p->classarr) {
        FreeExpClassDefTab(&p);
        return nullptr;
    }
    return p;
}

// Entry i belongs to glyph StartGlyph + i. StartGlyph 10 with the values 2, 0, 1 gives gidarr 10,
// 11, 12, classarr 2, 0, 1 and ClassMax 2. Entries of class 0 stay in the listing; fillClassZero
// sorts them out later. A 16-bit count stays below kMaxExpanded, so no limit is tested.
ExpClassDefTab *ExpandClassDefinitionTableFormat1(const ClassDefFormat1Table *CDTF1)
{
    if (!CDTF1)
        return nullptr;
    // A missing value array gives an empty expansion, not null; every glyph of the font then falls
    // into class 0.
    const uint16_t n = CDTF1->ClassValueArray ? CDTF1->GlyphCount : 0;
    ExpClassDefTab *p = newExpansion(n);
    if (!p)
        return nullptr;
    p->numGIDs = n;
    for (uint16_t i = 0; i < n; i++) {
        p->gidarr[i] = uint16_t(CDTF1->StartGlyph + i);
        p->classarr[i] = CDTF1->ClassValueArray[i];
        if (p->classarr[i] > p->ClassMax)
            p->ClassMax = p->classarr[i];
    }
    return p;
}

// Counts, allocates, then fills. Ranges 3-5 of class 1 and 8-8 of class 2 give gidarr 3, 4, 5, 8
// and classarr 1, 1, 1, 2. Overlapping ranges list a glyph more than once; this is noticed only in
// fillClassZero.
ExpClassDefTab *ExpandClassDefinitionTableFormat2(const ClassDefFormat2Table *CDF2T)
{
    if (!CDF2T)
        return nullptr;
    const uint16_t nr = CDF2T->pClassRangeRecord ? CDF2T->ClassRangeCount : 0;
    uint32_t total = 0;
    for (uint16_t i = 0; i < nr; i++) {
        const ClassRangeRecord &r = CDF2T->pClassRangeRecord[i];
        // A reversed range adds nothing here, unlike in a coverage, where it stands for one glyph.
        // The fill loop skips it by the same test, which keeps total equal to the entries written.
        if (r.End >= r.Start)
            total += uint32_t(r.End - r.Start) + 1u;
        if (total > kMaxExpanded) {
            feaWarning("class definition of more than %u glyphs not expanded", kMaxExpanded);
            return nullptr;
        }
    }
    ExpClassDefTab *p = newExpansion(total);
    if (!p)
        return nullptr;
    uint32_t k = 0;
    for (uint16_t i = 0; i < nr; i++) {
        const ClassRangeRecord &r = CDF2T->pClassRangeRecord[i];
        if (r.End < r.Start)
            continue;
        // As in the coverage expansion, the 32-bit counter lets a range end at 65535.
        for (uint32_t g = r.Start; g <= r.End; g++) {
            p->gidarr[k] = uint16_t(g);
            // The index moves on only with the second store, so glyph and class share one slot.
            p->classarr[k++] = r.Class;
        }
        // Reached only for ranges that were listed, so the class of a skipped range does not raise
        // ClassMax.
        if (r.Class > p->ClassMax)
            p->ClassMax = r.Class;
    }
    p->numGIDs = int32_t(total);
    return p;
}

// Class 0: every glyph id below NumGlyphs that the definition does not list
// with a class other than 0, increasing. A glyph listed with class 0 is in
// class 0 like an unlisted one (fontTools writes such entries into format 1
// definitions, between glyphs of other classes), so it is never dropped: a
// pair kerning row of class 0 keeps it. A definition that lists a glyph
// twice, or ids at or past NumGlyphs, does not fit the font: ERROR2 names
// the count of class 0 and the count the listing alone would leave.
static bool fillClassZero(ExpClassDefTab *p, int32_t NumGlyphs)
{
    // Glyph ids have 16 bits; the cap keeps the casts of i below from wrapping round and visiting
    // ids twice.
    const int32_t last = NumGlyphs < 65536 ? NumGlyphs : 65536;
    FeaGlyphSet classed, seen;
    bool misfit = false;
    for (int32_t i = 0; i < p->numGIDs; i++) {
        const uint16_t g = p->gidarr[i];
        // The test has to come before seen.add, or each glyph would look like a repeated one. Once
        // set, misfit stays set.
        misfit = misfit || g >= last || seen.has(g);
        seen.add(g);
        // One entry with a class other than 0 is enough to take a glyph out of class 0, even if
        // another entry lists it with class 0.
        if (p->classarr[i] != 0)
            classed.add(g);
    }
    int32_t room = 0;
    // Counts first so that the array has exactly the size needed; the fill loop below uses the
    // same test. If no glyph is left, gidarrzero stays null and the count is 0.
    for (int32_t i = 0; i < last; i++)
        room += classed.has(uint16_t(i)) ? 0 : 1;
    if (room > 0) {
        p->gidarrzero = static_cast<uint16_t *>(zynmalloc(size_t(room) * sizeof(uint16_t)));
        if (!p->gidarrzero)
            return false;
    }
    int32_t n = 0;
    for (int32_t i = 0; i < last; i++)
        if (!classed.has(uint16_t(i)))
            p->gidarrzero[n++] = uint16_t(i);
    // Only reports; the list is complete and the call succeeds. With NumGlyphs 5 and the listing
    // 1, 1, 7, all of classes other than 0, class 0 is 0, 2, 3, 4: the message shows n = 4 against
    // 5 - 3 = 2.
    if (misfit)
        ttErrorMessage("<ExpandClassDefinitionTable> ERROR2: n = %d, numGIDsClass0 = %d\n", (int)n,
                       (int)(NumGlyphs - p->numGIDs));
    p->numGIDsClass0 = n;
    return true;
}

// Chooses the expansion by format and then adds the class-0 list. The format must be that of the
// table behind the pointer, as it alone decides the cast.
ExpClassDefTab *ExpandClassDefinitionTable(uint16_t ClassDefFormat, const void *pClassDefTab, int32_t NumGlyphs)
{
    ExpClassDefTab *p = nullptr;
    if (ClassDefFormat == 1)
        p = ExpandClassDefinitionTableFormat1(static_cast<const ClassDefFormat1Table *>(pClassDefTab));
    else if (ClassDefFormat == 2)
        p = ExpandClassDefinitionTableFormat2(static_cast<const ClassDefFormat2Table *>(pClassDefTab));
    else {
        ttErrorMessage("<ExpandClassDefinitionTable> Error: Format 1 or 2 expected.\n");
        return nullptr;
    }
    // When the class-0 list cannot be allocated the whole expansion is given up, so a caller never
    // gets one that lacks the list it asked for.
    if (p && NumGlyphs != -1 && !fillClassZero(p, NumGlyphs))
        FreeExpClassDefTab(&p);
    return p;
}

// Stands for a definition that lists nothing: with NumGlyphs 3, class 0 is 0, 1, 2 and ClassMax
// stays 0. The result is freed like any other expansion.
ExpClassDefTab *feaEmptyClassDef(int32_t NumGlyphs)
{
    ExpClassDefTab *p = newExpansion(0);
    if (p && !fillClassZero(p, NumGlyphs))
        FreeExpClassDefTab(&p);
    return p;
}

// Needs an expansion whose class-0 list is filled already, since it intersects that list with the
// coverage. Class 0 of 0, 2, 3 and a coverage of 3, 1, 2 give 3, 2. It may be called again with
// another coverage, as the earlier result is replaced.
int32_t ClassDefAndCoverageTable(ExpClassDefTab *pex, const CoverageTable *pcoverage)
{
    // The old list and its count go first, so that a failed allocation leaves an empty list and
    // not a stale count.
    fifa(&pex->gidarrzeroandcovtab);
    pex->numGIDsClass0AndCovTab = 0;
    const int32_t room = pex->numGIDsClass0 > 0 ? pex->numGIDsClass0 : 0;
    // The class-0 count is the upper limit of the result. It may be 0, and the block must even
    // then be non-null, since null is returned as lack of memory.
    pex->gidarrzeroandcovtab = static_cast<uint16_t *>(zynmalloc(size_t(room) * sizeof(uint16_t)));
    if (!pex->gidarrzeroandcovtab)
        return TT_NO_MEM_AVAIL;
    int32_t nv = 0;
    // A null or empty coverage gives a null array and nv = 0; the loops then do nothing, and free
    // takes the null.
    uint16_t *cov = ExpandCoverageTable(pcoverage, &nv);
    // Each coverage glyph that is a class-0 glyph, as often as class 0 holds it.
    std::vector<uint16_t> times(65536, 0);
    // A count per glyph id replaces a search of class 0 for each coverage glyph.
    for (int32_t i = 0; i < pex->numGIDsClass0; i++)
        times[pex->gidarrzero[i]]++;
    int32_t n = 0;
    // The test against room is needed because a coverage may repeat a glyph: class 0 of 2 alone
    // and a coverage of 2, 2 would otherwise write two entries into an array of one.
    for (int32_t i = 0; i < nv && n < room; i++)
        for (uint16_t k = 0; k < times[cov[i]] && n < room; k++)
            pex->gidarrzeroandcovtab[n++] = cov[i];
    pex->numGIDsClass0AndCovTab = n;
    free(cov);
    return 0;
}

// ---------------------------------------------------------------- diagnostic dumps

int32_t dumpCoverageTableIndent2fea(const CoverageTable *pCoverage, const char *const *psnames, FILE *pDump,
                                    int32_t N)
{
    line(pDump, N, "dumpCoverageTable: List of the Coverage Table");
    line(pDump, N, "--------------------------------------------");
    if (!pCoverage) {
        line(pDump, N, "Pointer to Coverage Table is NULL, returning. ");
        return 0;
    }
    line(pDump, N, "Format of this Coverage Table: %d", pCoverage->CoverageFormat);
    // A format without a branch here, or a missing table, still gets its format line and the
    // closing line.
    if (pCoverage->CoverageFormat == 1 && pCoverage->pCoverageTable) {
        const CoverageFormat1 *f = static_cast<const CoverageFormat1 *>(pCoverage->pCoverageTable);
        line(pDump, N + 4, "Number of Glyphs in the Glyph array: %d", f->GlyphCount);
        for (uint16_t i = 0; i < f->GlyphCount; i++)
            line(pDump, N + 8, "Glyph ID # %d: %d <%s>", i, f->GlyphArray[i], nameOf(psnames, f->GlyphArray[i]));
    } else if (pCoverage->CoverageFormat == 2 && pCoverage->pCoverageTable) {
        const CoverageFormat2 *f = static_cast<const CoverageFormat2 *>(pCoverage->pCoverageTable);
        line(pDump, N + 4, "Number of Range Records: %d", f->RangeCount);
        for (uint16_t i = 0; i < f->RangeCount; i++)
            line(pDump, N + 8, "Range Record # %d First GlyphID %d Last GlyphID %d Coverage Index of first GlyphID %d",
                 i, f->pRanRec[i].Start, f->pRanRec[i].End, f->pRanRec[i].StartCoverageIndex);
    }
    line(pDump, N, "(End of dump of the Coverage Table)");
    fputc('\n', pDump);
    return 0;
}

// The lines of the coverage listing with names, each ending in a line feed.
static std::string coverageWithNames(const CoverageTable *pCoverage, const char *const *psnames)
{
    // Built as a string so that the file dump and the message listing share one text. The coverage
    // must not be null; both callers test it first.
    std::string s;
    s += "        List of the Coverage Table\n";
    s += "        --------------------------\n";
    feaAppendf(s, "        Format of this Coverage Table: %d\n", pCoverage->CoverageFormat);
    if (pCoverage->CoverageFormat == 1 && pCoverage->pCoverageTable) {
        const CoverageFormat1 *f = static_cast<const CoverageFormat1 *>(pCoverage->pCoverageTable);
        feaAppendf(s, "        Number of Glyphs in the Glyph array: %d\n", f->GlyphCount);
        for (int i = 0; i < f->GlyphCount; i++)
            feaAppendf(s, "        Glyph ID # %d: %d %s\n", i, f->GlyphArray[i], nameOf(psnames, f->GlyphArray[i]));
    } else if (pCoverage->CoverageFormat == 2 && pCoverage->pCoverageTable) {
        const CoverageFormat2 *f = static_cast<const CoverageFormat2 *>(pCoverage->pCoverageTable);
        feaAppendf(s, "        Number of Range Records: %d\n", f->RangeCount);
        for (int i = 0; i < f->RangeCount; i++) {
            const RangeRecord &r = f->pRanRec[i];
            feaAppendf(s,
                       "        Range Record # %d First GlyphID %d %s Last GlyphID %d %s Coverage Index of first "
                       "GlyphID %d\n",
                       i, r.Start, nameOf(psnames, r.Start), r.End, nameOf(psnames, r.End), r.StartCoverageIndex);
        }
    }
    return s;
}

int32_t dumpCoverageTableWithNames(const CoverageTable *pCoverage, const char *const *psnames, FILE *pDump)
{
    // A null coverage writes nothing, whereas dumpCoverageTableIndent2fea leaves a notice.
    if (pCoverage)
        fputs(coverageWithNames(pCoverage, psnames).c_str(), pDump);
    return 0;
}

int32_t ListCoverageTableWithNames(const CoverageTable *pCoverage, const char *const *psnames)
{
    // The text is passed as an argument and not as the format, so a percent sign in a glyph name
    // is printed as it is.
    if (pCoverage)
        ttMessage("%s", coverageWithNames(pCoverage, psnames).c_str());
    return 0;
}

// Common body of the two indented dumps; names decides whether glyph names are added and which
// function the notice for an unsupported format mentions.
static int32_t classDefDump(uint16_t ClassFormat, const void *pClassDefTab, const char *const *psnames, FILE *pDump,
                            int32_t N, bool names)
{
    line(pDump, N, "Dump of the ClassDefinition Table");
    line(pDump, N, "---------------------------------");
    if ((ClassFormat != 1 && ClassFormat != 2) || !pClassDefTab) {
        line(pDump, N,
             names ? "******* <dumpClassDefinitionTableIndentWithNames2fea> ClassDefinition Table  other than format "
                     "1/2 not supported ************"
                   : "******* <dumpClassDefinitionTableIndent2fea> ClassDefinition Table  other than format 1/2 not "
                     "supported ************");
        return 0;
    }
    if (ClassFormat == 1) {
        const ClassDefFormat1Table *t = static_cast<const ClassDefFormat1Table *>(pClassDefTab);
        line(pDump, N + 4, "ClassFormat %d ", t->ClassFormat);
        if (names)
            line(pDump, N + 4, "StartGlyph  %d %s", t->StartGlyph, nameOf(psnames, t->StartGlyph));
        else
            line(pDump, N + 4, "StartGlyph  %d ", t->StartGlyph);
        line(pDump, N + 4, "GlyphCount  %d ", t->GlyphCount);
        // With a null array the header lines still show the stored count, but no entries follow.
        for (uint16_t i = 0; t->ClassValueArray && i < t->GlyphCount; i++) {
            // Format 1 stores no glyph ids, so the name is looked up from the position: StartGlyph
            // 20 and i = 3 is glyph 23.
            if (names)
                line(pDump, N + 8, "ClassValueArray[%d] = %d for glyph %s", i, t->ClassValueArray[i],
                     nameOf(psnames, uint16_t(t->StartGlyph + i)));
            else
                line(pDump, N + 8, "ClassValueArray[%d] = %d", i, t->ClassValueArray[i]);
        }
    } else {
        const ClassDefFormat2Table *t = static_cast<const ClassDefFormat2Table *>(pClassDefTab);
        line(pDump, N + 4, "ClassRangeCount %d ", t->ClassRangeCount);
        for (uint16_t i = 0; t->pClassRangeRecord && i < t->ClassRangeCount; i++) {
            const ClassRangeRecord &r = t->pClassRangeRecord[i];
            if (names)
                line(pDump, N + 8, "ClassRange %d Start %d <%s> End %d <%s> Class %d ", i, r.Start,
                     nameOf(psnames, r.Start), r.End, nameOf(psnames, r.End), r.Class);
            else
                line(pDump, N + 8, "ClassRange %d Start %d End %d Class %d ", i, r.Start, r.End, r.Class);
        }
    }
    line(pDump, N, "(End Dump of the ClassDefinition Table)");
    fputc('\n', pDump);
    return 0;
}

int32_t dumpClassDefinitionTableIndent2fea(uint16_t ClassFormat, const void *pClassDefTab, FILE *pDump,
                                           int32_t NumBlanks)
{
    // The null list is never read, because names is false.
    return classDefDump(ClassFormat, pClassDefTab, nullptr, pDump, NumBlanks, false);
}

int32_t dumpClassDefinitionTableIndentWithNames2fea(uint16_t ClassFormat, const void *pClassDefTab,
                                                    const char *const *psnames, FILE *pDump, int32_t NumBlanks)
{
    return classDefDump(ClassFormat, pClassDefTab, psnames, pDump, NumBlanks, true);
}

// Takes the format from the table through ClassDefFormatOf instead of from the caller. The name
// list is left unnamed, as this dump writes glyph ids alone.
int32_t dumpClassDefTabIndent2fea(const void *pCDT, const char *const *, FILE *pDump, int32_t N)
{
    const uint16_t format = ClassDefFormatOf(pCDT);
    if (format == 1) {
        const ClassDefFormat1Table *t = static_cast<const ClassDefFormat1Table *>(pCDT);
        line(pDump, N, "Dump of the Class Definition Table (format 1)");
        line(pDump, N, "--------------------------------------------");
        line(pDump, N, "Format of this table: %d ", t->ClassFormat);
        line(pDump, N, "Start Glyph: %d ", t->StartGlyph);
        line(pDump, N, "Glyph Count: %d ", t->GlyphCount);
        for (uint16_t i = 0; t->ClassValueArray && i < t->GlyphCount; i++)
            line(pDump, N + 4, "ClassValueArray[%d]: %d", i, t->ClassValueArray[i]);
        line(pDump, N, "(End dump of the Class Definition Table (format 1)");
    } else if (format == 2) {
        const ClassDefFormat2Table *t = static_cast<const ClassDefFormat2Table *>(pCDT);
        line(pDump, N, "Dump of the Class Definition Table (format 2)");
        line(pDump, N, "---------------------------------------------");
        line(pDump, N, "Format of this table: %d ", t->ClassFormat);
        line(pDump, N, "ClassRangeCount: %d ", t->ClassRangeCount);
        for (uint16_t i = 0; t->pClassRangeRecord && i < t->ClassRangeCount; i++)
            line(pDump, N, "ClassRangeRecord[%d]: Start %d End %d Class %d", i, t->pClassRangeRecord[i].Start,
                 t->pClassRangeRecord[i].End, t->pClassRangeRecord[i].Class);
        line(pDump, N, "(End dump of the Class Definition Table (format 2)");
    } else {
        // Any other format gives this one line, and the return value is 0 as after a full dump.
        line(pDump, N, "Error: Bad ClassDefTab %d: ", format);
    }
    fputc('\n', pDump);
    return 0;
}
