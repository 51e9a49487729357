// GPOS flat lists. Coverage glyph i is taken from the coverage's glyph list;
// an index past its end gives glyph 0xFFFF.
#include "ttgposlist.h"

#include <cstdlib>

#include "string2sid.h"
#include "ttlistinfo.h"
#include "zynmalloc.h"

namespace {

// Expands GPOS subtables into flat arrays that can be walked, sorted and searched without going
// back to the coverage or class structure. The single, pair and ligature lists are sized first,
// then filled by a loop that hands entries to a callback; the cursive, mark and base lists are
// filled directly from their record arrays. A nonzero status stops the work, and the Alloc
// function then passes the partly built list to its own Free function. Counts and device tables
// are not set before first use, so the code needs zeroed memory from zynmalloc.
template <typename T> int16_t newList(T **pp)
{
    *pp = static_cast<T *>(zynmalloc(sizeof(T)));
    return *pp ? 0 : TT_NO_MEM_AVAIL;
}

// A zero count succeeds with a null array, so callers must tell failure by the status and not by
// the pointer.
template <typename T> int16_t newArray(T **pp, size_t n)
{
    *pp = nullptr;
    if (!n)
        return 0;
    *pp = static_cast<T *>(zynmalloc(n * sizeof(T)));
    return *pp ? 0 : TT_NO_MEM_AVAIL;
}

// Holds the expanded coverage for one function call. The destructor releases the glyph list on
// whichever return path is taken, and the {0, nullptr} start gives it a defined state even when
// load fails early.
struct CoverageGlyphs {
    LayoutIndexList l = {0, nullptr};
    ~CoverageGlyphs() { LayoutIndexListFree(&l); }
    int16_t load(const CoverageTable *c) { return CoverageIndexListAlloc(c, &l); }
    uint16_t at(uint32_t i) const { return i < l.count ? l.pIndex[i] : 0xFFFF; }
};

// Releases just the two device tables; the anchor itself lives inside a list array and goes with
// that array.
void anchorFree(FullAnchorTable *a)
{
    LayoutDeviceTableFree(&a->XDeviceTable);
    LayoutDeviceTableFree(&a->YDeviceTable);
}

// Copies one anchor and expands its device tables. For formats other than 3 the device tables in
// out are left untouched, so out must already be zeroed or a later anchorFree would work on
// garbage.
int16_t anchorFill(FullAnchorTable *out, const AnchorTable &in)
{
    out->anchorformat = in.AnchorFormat;
    out->XCoordinate = in.XCoordinate;
    out->YCoordinate = in.YCoordinate;
    int16_t st = 0;
    if (in.AnchorFormat == 3) {
        st = LayoutDeviceTableAlloc(in.pXDeviceTable, &out->XDeviceTable);
        // If the Y table fails after the X table succeeded, the X table stays in out; the caller's
        // Free function releases it, which is why list counts are set before their entries are
        // filled.
        if (!st)
            st = LayoutDeviceTableAlloc(in.pYDeviceTable, &out->YDeviceTable);
    }
    // Point numbers exist only in format 2. 0xFFFF marks "no point", because 0 is a usable point
    // index.
    out->AnchorPoint = in.AnchorFormat == 2 ? in.AnchorPoint : 0xFFFF;
    return st;
}

// Orders two glyph ids for the list comparators. With an SITable as the current compare context
// the order comes from siCompare; without one it is numeric, so 5 against 9 gives -4. The
// difference of two 16-bit values cannot overflow an int.
int cmpGlyph(uint16_t a, uint16_t b)
{
    if (const SITable *t = static_cast<const SITable *>(ste_comp_ctx()))
        return siCompare(t, a, b);
    return (int)a - (int)b;
}

} // namespace

// ---------------------------------------------------------------- single adjustment

uint32_t GetNumberOfGPOSLut1GIDValues(const SubTableStruct *pSTS)
{
    // Must agree with GPOSLut1GIDValueLoop on how many entries there are, since its result sizes
    // the array that the loop fills through GPOSLut1GIDValueFill with no bounds check.
    if (!pSTS || !pSTS->pSubTable)
        return 0;
    // Format 1 stores one value for the whole coverage, so the entry count is the number of
    // covered glyphs and the coverage has to be expanded to learn it.
    if (pSTS->SubstFormat == 1) {
        CoverageGlyphs c;
        c.load(static_cast<const SingleAdjustPos1SubTab *>(pSTS->pSubTable)->CoverageTab);
        return c.l.count;
    }
    if (pSTS->SubstFormat == 2) {
        const SingleAdjustPos2SubTab *s = static_cast<const SingleAdjustPos2SubTab *>(pSTS->pSubTable);
        return s->Value ? s->ValueCount : 0;
    }
    return 0;
}

// Calls the callback once per glyph and value, and returns the first nonzero status. A missing
// subtable, a missing callback or another format is an empty walk that returns 0.
int16_t GPOSLut1GIDValueLoop(const SubTableStruct *pSTS, void *context, GPOSLut1GIDValueCallback callback)
{
    if (!pSTS || !pSTS->pSubTable || !callback)
        return 0;
    if (pSTS->SubstFormat == 1) {
        const SingleAdjustPos1SubTab *s = static_cast<const SingleAdjustPos1SubTab *>(pSTS->pSubTable);
        CoverageGlyphs c;
        if (int16_t st = c.load(s->CoverageTab))
            return st;
        // The same s->Value pointer is passed for all glyphs, so a callback must copy what it
        // needs and not treat the record as belonging to one glyph.
        for (uint32_t i = 0; i < c.l.count; ++i)
            if (int16_t st = callback(context, c.at(i), s->ValueFormat, s->Value))
                return st;
    } else if (pSTS->SubstFormat == 2) {
        const SingleAdjustPos2SubTab *s = static_cast<const SingleAdjustPos2SubTab *>(pSTS->pSubTable);
        if (!s->Value)
            return 0;
        CoverageGlyphs c;
        if (int16_t st = c.load(s->CoverageTab))
            return st;
        // The value count drives the walk, not the coverage. With 5 values and 3 covered glyphs,
        // values 3 and 4 are reported with glyph 0xFFFF; with more glyphs than values, the extra
        // glyphs are not reported.
        for (uint32_t i = 0; i < s->ValueCount; ++i)
            if (int16_t st = callback(context, c.at(i), s->ValueFormat, &s->Value[i]))
                return st;
    }
    return 0;
}

// Callback whose context is a plain uint32_t counter, unlike GPOSLut1GIDValueFill, which expects
// the list itself.
int16_t GPOSLut1GIDValueCount(void *context, uint16_t, uint16_t, const ValueRecord *)
{
    if (context)
        ++*static_cast<uint32_t *>(context);
    return 0;
}

int16_t GPOSLut1GIDValueFill(void *context, uint16_t gid, uint16_t vfmt, const ValueRecord *value)
{
    if (!context)
        return 0;
    GPOSLut1GIDValueList *l = static_cast<GPOSLut1GIDValueList *>(context);
    // numvalues serves as the write cursor and ends up as the final count. It must start at 0, and
    // values must have room for all entries the loop will report.
    GPOSLut1GIDValue &v = l->values[l->numvalues++];
    v.gid = gid;
    FullValueRecordFill(&v.value, vfmt, value);
    return 0;
}

// Returns 0 with an empty list when there is no subtable, so success does not mean there are
// values. An old pointer in *ppList is overwritten, not released.
int16_t GPOSLut1GIDValueListAlloc(const SubTableStruct *pSTS, GPOSLut1GIDValueList **ppList)
{
    if (!ppList)
        return 0;
    int16_t st = newList(ppList);
    if (st || !pSTS || !pSTS->pSubTable)
        return st;
    GPOSLut1GIDValueList *l = *ppList;
    l->substformat = pSTS->SubstFormat;
    if (pSTS->SubstFormat == 1)
        l->valueformat = static_cast<const SingleAdjustPos1SubTab *>(pSTS->pSubTable)->ValueFormat;
    else if (pSTS->SubstFormat == 2)
        l->valueformat = static_cast<const SingleAdjustPos2SubTab *>(pSTS->pSubTable)->ValueFormat;
    // The array must exist before the loop runs, because the fill callback writes straight into
    // it. An unknown format gives a count of 0 and the loop then reports nothing.
    st = newArray(&l->values, GetNumberOfGPOSLut1GIDValues(pSTS));
    if (!st)
        st = GPOSLut1GIDValueLoop(pSTS, l, GPOSLut1GIDValueFill);
    if (st)
        GPOSLut1GIDValueListFree(ppList);
    return st;
}

void GPOSLut1GIDValueListFree(GPOSLut1GIDValueList **ppList)
{
    if (!ppList || !*ppList)
        return;
    fifa(&(*ppList)->values);
    fifa(ppList);
}

// Describes the list's one growable array to the structure editor, which is why any index other
// than 0 yields null.
ste_info *GPOSLut1GIDValueList_info(void *pstruct, size_t index, ste_info *pinfo, int fl)
{
    if (!pstruct || index != 0)
        return nullptr;
    GPOSLut1GIDValueList *l = static_cast<GPOSLut1GIDValueList *>(pstruct);
    return ttListInfo(&l->numvalues, &l->values, nullptr, GPOSLut1GIDValueList_comp, nullptr, pinfo, fl);
}

int GPOSLut1GIDValueList_comp(const void *a, const void *b)
{
    uint16_t x = static_cast<const GPOSLut1GIDValue *>(a)->gid, y = static_cast<const GPOSLut1GIDValue *>(b)->gid;
    // Equal ids return 0 before the compare context is consulted, so an entry always matches its
    // own glyph whatever order the SITable gives.
    return x == y ? 0 : cmpGlyph(x, y);
}

// ---------------------------------------------------------------- pair adjustment

uint32_t GetNumberOfGPOSLut2Pairs(const void *pSubTable, uint16_t format)
{
    if (!pSubTable)
        return 0;
    if (format == 1) {
        const PairPositionFormat1Subtable *p = static_cast<const PairPositionFormat1Subtable *>(pSubTable);
        // Sets without a record array are skipped here exactly as in GPOSLut2Fmt1PairLoop; if the
        // two tests differed, the filled count and the array size would no longer match.
        uint32_t n = 0;
        if (p->PairSetTab)
            for (uint16_t s = 0; s < p->PairSetCount; ++s)
                if (p->PairSetTab[s].PairValueRec)
                    n += p->PairSetTab[s].PairValueCount;
        return n;
    }
    if (format == 2) {
        const PairPositionFormat2Subtable *p = static_cast<const PairPositionFormat2Subtable *>(pSubTable);
        // The cast makes the product unsigned: 65535 * 65535 = 4294836225 fits in uint32_t but
        // would overflow the int that 16-bit operands are promoted to. This is an upper bound,
        // since the loop skips class-1 records with no class-2 array.
        return p->pClass1Record ? (uint32_t)p->Class1Count * p->Class2Count : 0;
    }
    return 0;
}

// Set s belongs to coverage glyph s, which becomes the first glyph of all pairs in that set.
// Skipping an empty set does not shift the later ones, because s still advances.
int16_t GPOSLut2Fmt1PairLoop(const PairPositionFormat1Subtable *p, void *context, GPOSLut2PairCallback callback)
{
    if (!p || !callback || !p->PairSetTab)
        return 0;
    CoverageGlyphs c;
    if (int16_t st = c.load(p->CoverageTab))
        return st;
    for (uint16_t s = 0; s < p->PairSetCount; ++s) {
        const PairSetTable &ps = p->PairSetTab[s];
        if (!ps.PairValueRec)
            continue;
        for (uint16_t k = 0; k < ps.PairValueCount; ++k) {
            const PairValueRecord &r = ps.PairValueRec[k];
            if (int16_t st = callback(context, c.at(s), p->ValueFormat1, r.Value1, r.SecondGlyph, p->ValueFormat2,
                                      r.Value2))
                return st;
        }
    }
    return 0;
}

// Walks the class matrix row by row and passes class numbers where format 1 passes glyph ids. With
// 3 by 4 classes and no row missing, classes (1, 2) arrive as call 1 * 4 + 2 = 6, counting from 0.
// The coverage is not consulted, so the resulting list does not tell which glyphs are covered.
int16_t GPOSLut2Fmt2PairLoop(const PairPositionFormat2Subtable *p, void *context, GPOSLut2PairCallback callback)
{
    if (!p || !callback || !p->pClass1Record)
        return 0;
    for (uint32_t c1 = 0; c1 < p->Class1Count; ++c1) {
        const Class1Record &r1 = p->pClass1Record[c1];
        if (!r1.pClass2Record)
            continue;
        for (uint32_t c2 = 0; c2 < p->Class2Count; ++c2) {
            const Class2Record &r2 = r1.pClass2Record[c2];
            if (int16_t st = callback(context, (uint16_t)c1, p->ValueFormat1, &r2.Value1, (uint16_t)c2,
                                      p->ValueFormat2, &r2.Value2))
                return st;
        }
    }
    return 0;
}

// Picks the cast from format, as pSubTable carries no type of its own; a format that does not
// belong to the subtable would read it with the wrong layout.
int16_t GPOSLut2PairLoop(const void *pSubTable, uint16_t format, void *context, GPOSLut2PairCallback callback)
{
    if (format == 1)
        return GPOSLut2Fmt1PairLoop(static_cast<const PairPositionFormat1Subtable *>(pSubTable), context, callback);
    if (format == 2)
        return GPOSLut2Fmt2PairLoop(static_cast<const PairPositionFormat2Subtable *>(pSubTable), context, callback);
    return 0;
}

int16_t GPOSLut2PairCount(void *context, uint16_t, uint16_t, const ValueRecord *, uint16_t, uint16_t,
                          const ValueRecord *)
{
    if (context)
        ++*static_cast<uint32_t *>(context);
    return 0;
}

int16_t GPOSLut2PairFill(void *context, uint16_t glyph1, uint16_t vfmt1, const ValueRecord *value1, uint16_t glyph2,
                         uint16_t vfmt2, const ValueRecord *value2)
{
    if (!context)
        return 0;
    GPOSLut2PairList *l = static_cast<GPOSLut2PairList *>(context);
    // numpairs is the write cursor. For format 2 it may finish below the allocated size, so
    // numpairs, not the size computed beforehand, says how many pairs are valid.
    GPOSLut2ValuePair &p = l->pairs[l->numpairs++];
    p.glyph1 = glyph1;
    p.glyph2 = glyph2;
    FullValueRecordFill(&p.value1, vfmt1, value1);
    FullValueRecordFill(&p.value2, vfmt2, value2);
    return 0;
}

// Follows the same contract as GPOSLut1GIDValueListAlloc: a null subtable gives an empty list and
// status 0, and a failure while filling releases the list.
int16_t GPOSLut2PairListAlloc(const void *pSubTable, uint16_t format, GPOSLut2PairList **ppList)
{
    if (!ppList)
        return 0;
    int16_t st = newList(ppList);
    if (st || !pSubTable)
        return st;
    GPOSLut2PairList *l = *ppList;
    if (format == 1) {
        l->valueformat1 = static_cast<const PairPositionFormat1Subtable *>(pSubTable)->ValueFormat1;
        l->valueformat2 = static_cast<const PairPositionFormat1Subtable *>(pSubTable)->ValueFormat2;
    } else if (format == 2) {
        l->valueformat1 = static_cast<const PairPositionFormat2Subtable *>(pSubTable)->ValueFormat1;
        l->valueformat2 = static_cast<const PairPositionFormat2Subtable *>(pSubTable)->ValueFormat2;
    }
    st = newArray(&l->pairs, GetNumberOfGPOSLut2Pairs(pSubTable, format));
    if (!st)
        st = GPOSLut2PairLoop(pSubTable, format, l, GPOSLut2PairFill);
    if (st)
        GPOSLut2PairListFree(ppList);
    return st;
}

void GPOSLut2PairListFree(GPOSLut2PairList **ppList)
{
    if (!ppList || !*ppList)
        return;
    fifa(&(*ppList)->pairs);
    fifa(ppList);
}

// Linear search that works in whatever order the list has been sorted, and returns the first match
// if a pair occurs twice. For a format 2 list the arguments are class values. 0xFFFFFFFF means not
// found, and also a missing or empty list.
uint32_t GPOSLut2PairListFind(const GPOSLut2PairList *pList, uint16_t glyph1, uint16_t glyph2)
{
    if (!pList || !pList->pairs)
        return 0xFFFFFFFFu;
    for (uint32_t i = 0; i < pList->numpairs; ++i)
        if (pList->pairs[i].glyph1 == glyph1 && pList->pairs[i].glyph2 == glyph2)
            return i;
    return 0xFFFFFFFFu;
}

ste_info *GPOSLut2PairList_info(void *pstruct, size_t index, ste_info *pinfo, int fl)
{
    if (!pstruct || index != 0)
        return nullptr;
    GPOSLut2PairList *l = static_cast<GPOSLut2PairList *>(pstruct);
    return ttListInfo(&l->numpairs, &l->pairs, nullptr, GPOSLut2ValuePair_comp, nullptr, pinfo, fl);
}

// Orders by first glyph, then by second, so in numeric order (3, 9) comes before (4, 1). For
// format 2 lists the compared numbers are classes, yet they still go through cmpGlyph and any
// SITable that is active.
int GPOSLut2ValuePair_comp(const void *a, const void *b)
{
    const GPOSLut2ValuePair *x = static_cast<const GPOSLut2ValuePair *>(a);
    const GPOSLut2ValuePair *y = static_cast<const GPOSLut2ValuePair *>(b);
    if (x->glyph1 == y->glyph1 && x->glyph2 == y->glyph2)
        return 0;
    if (x->glyph1 != y->glyph1)
        return cmpGlyph(x->glyph1, y->glyph1);
    return cmpGlyph(x->glyph2, y->glyph2);
}

// ---------------------------------------------------------------- cursive attachment

int16_t GPOSLut3ListAlloc(const CursivePosFormat1SubTable *pSub, GPOSLut3List **ppList)
{
    if (!ppList)
        return 0;
    int16_t st = newList(ppList);
    if (st || !pSub || !pSub->EntryExitCount || !pSub->pEntryExitRecord)
        return st;
    GPOSLut3List *l = *ppList;
    CoverageGlyphs c;
    st = c.load(&pSub->CoverageTab);
    if (!st)
        st = newArray(&l->records, pSub->EntryExitCount);
    // The count is set once the array exists but before any record is filled. If an anchor fails
    // halfway, GPOSLut3ListFree then visits all records, and the untouched ones hold zeroed device
    // tables.
    if (!st)
        l->numrecords = pSub->EntryExitCount;
    for (uint16_t i = 0; !st && i < l->numrecords; ++i) {
        GPOSLut3Record &r = l->records[i];
        r.gid = c.at(i);
        st = anchorFill(&r.EntryAnchor, pSub->pEntryExitRecord[i].EntryAnchorTab);
        if (!st)
            st = anchorFill(&r.ExitAnchor, pSub->pEntryExitRecord[i].ExitAnchorTab);
    }
    if (st)
        GPOSLut3ListFree(ppList);
    return st;
}

void GPOSLut3ListFree(GPOSLut3List **ppList)
{
    if (!ppList || !*ppList)
        return;
    GPOSLut3List *l = *ppList;
    // Device tables must go before the array that contains them, since their pointers are stored
    // in its records.
    if (l->records)
        for (uint16_t i = 0; i < l->numrecords; ++i) {
            anchorFree(&l->records[i].EntryAnchor);
            anchorFree(&l->records[i].ExitAnchor);
        }
    fifa(&l->records);
    fifa(ppList);
}

// ---------------------------------------------------------------- mark, base and ligature arrays

int16_t GPOSMarkArrayListAlloc(const CoverageTable *pCov, const MarkArrayTable *pMAT, GPOSMarkArrayList **ppList)
{
    if (!ppList)
        return 0;
    int16_t st = newList(ppList);
    // A missing coverage or an empty mark array is not an error: the caller gets a list with no
    // marks and status 0.
    if (st || !pCov || !pMAT || !pMAT->MarkCount || !pMAT->pMarkRecord)
        return st;
    GPOSMarkArrayList *l = *ppList;
    CoverageGlyphs c;
    st = c.load(pCov);
    if (!st)
        st = newArray(&l->marks, pMAT->MarkCount);
    if (!st)
        l->nummarks = pMAT->MarkCount;
    // The status is part of the loop condition, so a failed load, allocation or anchor ends the
    // walk and falls through to the cleanup below.
    for (uint32_t i = 0; !st && i < l->nummarks; ++i) {
        GPOSMarkArrayEntry &m = l->marks[i];
        m.gid = c.at(i);
        m.cval = pMAT->pMarkRecord[i].Class;
        st = anchorFill(&m.anchor, pMAT->pMarkRecord[i].Anchor);
    }
    if (st)
        GPOSMarkArrayListFree(ppList);
    return st;
}

void GPOSMarkArrayListFree(GPOSMarkArrayList **ppList)
{
    if (!ppList || !*ppList)
        return;
    GPOSMarkArrayList *l = *ppList;
    if (l->marks)
        for (uint32_t i = 0; i < l->nummarks; ++i)
            anchorFree(&l->marks[i].anchor);
    fifa(&l->marks);
    fifa(ppList);
}

// Gives all bases the same number of anchors, one per mark class. ClassCount must match the width
// of the anchor rows in pBAT, because src is indexed up to ClassCount - 1.
int16_t GPOSBaseArrayListAlloc(const CoverageTable *pCov, uint16_t ClassCount, const BaseArrayTable *pBAT,
                               GPOSBaseArrayList **ppList)
{
    if (!ppList)
        return 0;
    int16_t st = newList(ppList);
    if (st || !pCov || !pBAT || !pBAT->BaseCount || !pBAT->pBaseRecord)
        return st;
    GPOSBaseArrayList *l = *ppList;
    CoverageGlyphs c;
    st = c.load(pCov);
    if (!st)
        st = newArray(&l->bases, pBAT->BaseCount);
    if (!st)
        l->numbases = pBAT->BaseCount;
    for (uint32_t i = 0; !st && i < l->numbases; ++i) {
        GPOSBaseArrayEntry &b = l->bases[i];
        b.gid = c.at(i);
        st = newArray(&b.gpal.anchors, ClassCount);
        if (st)
            break;
        // Set after the allocation, so that a failure in a later anchor still lets the Free
        // function reach the device tables already expanded for this base.
        b.gpal.numanchors = ClassCount;
        const BaseAnchorStruct *src = pBAT->pBaseRecord[i].pBaseAnchor;
        for (uint16_t j = 0; !st && j < ClassCount; ++j) {
            // The slots are dense: anchors[j] is the anchor of class j, and cval repeats that
            // index so entries keep their class if they are moved.
            b.gpal.anchors[j].cval = j;
            if (src)
                st = anchorFill(&b.gpal.anchors[j].anchor, src[j].Anchor);
            else
                b.gpal.anchors[j].anchor.AnchorPoint = 0xFFFF;
        }
    }
    if (st)
        GPOSBaseArrayListFree(ppList);
    return st;
}

namespace {
// Shared by the base and ligature lists. It releases the anchors' device tables, then the array,
// and clears the count so the emptied list is consistent; the GPOSAnchorList itself belongs to the
// enclosing entry.
void anchorListFree(GPOSAnchorList *a)
{
    if (a->anchors)
        for (uint32_t j = 0; j < a->numanchors; ++j)
            anchorFree(&a->anchors[j].anchor);
    fifa(&a->anchors);
    a->numanchors = 0;
}
} // namespace

void GPOSBaseArrayListFree(GPOSBaseArrayList **ppList)
{
    if (!ppList || !*ppList)
        return;
    GPOSBaseArrayList *l = *ppList;
    if (l->bases)
        for (uint32_t i = 0; i < l->numbases; ++i)
            anchorListFree(&l->bases[i].gpal);
    fifa(&l->bases);
    fifa(ppList);
}

// Reports the anchors of one ligature component, leaving out classes whose LigAnchorOff is 0.
// pAnchor is still indexed by class, so absent anchors take up a slot there.
int16_t GPOSLigCompRecLoop(uint16_t ClassCount, const ComponentRecord *pCR, void *context,
                           GPOSLigCompRecCallback callback)
{
    if (!pCR || !callback || !pCR->LigAnchorOff || !pCR->pAnchor)
        return 0;
    for (uint16_t c = 0; c < ClassCount; ++c) {
        if (!pCR->LigAnchorOff[c])
            continue;
        const AnchorTable &a = pCR->pAnchor[c];
        // Device pointers and the point number are passed on only for the format that defines
        // them, so callbacks need not check the format before using them.
        bool f3 = a.AnchorFormat == 3;
        if (int16_t st = callback(context, c, a.AnchorFormat, a.XCoordinate, a.YCoordinate,
                                  f3 ? a.pXDeviceTable : nullptr, f3 ? a.pYDeviceTable : nullptr,
                                  a.AnchorFormat == 2 ? a.AnchorPoint : 0xFFFF))
            return st;
    }
    return 0;
}

int16_t GPOSLigCompRecCount(void *context, uint16_t, uint16_t, int16_t, int16_t, const DeviceTable *,
                            const DeviceTable *, uint16_t)
{
    // The context is a GPOSAnchorList of which only the count is touched, so its anchors pointer
    // may be null.
    if (context)
        ++static_cast<GPOSAnchorList *>(context)->numanchors;
    return 0;
}

int16_t GPOSLigCompRecFill(void *context, uint16_t cval, uint16_t anchorformat, int16_t x, int16_t y,
                           const DeviceTable *xdev, const DeviceTable *ydev, uint16_t apnt)
{
    if (!context)
        return 0;
    GPOSAnchorList *l = static_cast<GPOSAnchorList *>(context);
    // The count is raised before the device tables are expanded, so if either one fails, this
    // anchor is already within the range that anchorListFree cleans up.
    GPOSAnchor &a = l->anchors[l->numanchors++];
    a.cval = cval;
    a.anchor.anchorformat = anchorformat;
    a.anchor.XCoordinate = x;
    a.anchor.YCoordinate = y;
    a.anchor.AnchorPoint = apnt;
    int16_t st = LayoutDeviceTableAlloc(xdev, &a.anchor.XDeviceTable);
    if (!st)
        st = LayoutDeviceTableAlloc(ydev, &a.anchor.YDeviceTable);
    return st;
}

// Builds three levels: ligatures, their components, and the anchors of each component. The first
// two are sized from the table, the last by a counting pass, because components may lack anchors
// for some classes.
int16_t GPOSLigArrayListAlloc(const CoverageTable *pCov, uint16_t ClassCount, const LigArrayTable *pLAT,
                              GPOSLigArrayList **ppList)
{
    if (!ppList)
        return 0;
    int16_t st = newList(ppList);
    if (st || !pCov || !pLAT || !pLAT->LigCount || !pLAT->pLigAttTab)
        return st;
    GPOSLigArrayList *l = *ppList;
    CoverageGlyphs c;
    st = c.load(pCov);
    if (!st)
        st = newArray(&l->ligs, pLAT->LigCount);
    if (!st)
        l->numligs = pLAT->LigCount;
    for (uint32_t i = 0; !st && i < l->numligs; ++i) {
        GPOSLigArrayEntry &g = l->ligs[i];
        g.gid = c.at(i);
        const LigAttachTable &la = pLAT->pLigAttTab[i];
        // A ligature without components keeps its glyph id and an empty component list, so entry i
        // still corresponds to coverage index i.
        if (!la.ComponentCount || !la.pComponentRecord)
            continue;
        st = newArray(&g.lcl.comps, la.ComponentCount);
        if (st)
            break;
        g.lcl.numcomps = la.ComponentCount;
        for (uint16_t j = 0; !st && j < la.ComponentCount; ++j) {
            // Counting goes into a separate list so that the real one still starts at 0 when
            // GPOSLigCompRecFill uses its count as write cursor. With 4 classes and anchors for 0
            // and 2, the counter reaches 2 and the filled entries have cval 0 and 2.
            GPOSAnchorList counter = {0, nullptr};
            GPOSLigCompRecLoop(ClassCount, &la.pComponentRecord[j], &counter, GPOSLigCompRecCount);
            // With no anchors this yields a null array and status 0; the second pass then finds
            // nothing either and does not write to it.
            st = newArray(&g.lcl.comps[j].anchors, counter.numanchors);
            if (!st)
                st = GPOSLigCompRecLoop(ClassCount, &la.pComponentRecord[j], &g.lcl.comps[j], GPOSLigCompRecFill);
        }
    }
    if (st)
        GPOSLigArrayListFree(ppList);
    return st;
}

// Works from the inside out: anchors of each component, then the component array, then the
// ligature array and the list. Another order would lose the pointers still needed to reach the
// inner arrays.
void GPOSLigArrayListFree(GPOSLigArrayList **ppList)
{
    if (!ppList || !*ppList)
        return;
    GPOSLigArrayList *l = *ppList;
    if (l->ligs)
        for (uint32_t i = 0; i < l->numligs; ++i) {
            GPOSLigCompList &cl = l->ligs[i].lcl;
            if (cl.comps)
                for (uint32_t j = 0; j < cl.numcomps; ++j)
                    anchorListFree(&cl.comps[j]);
            fifa(&cl.comps);
        }
    fifa(&l->ligs);
    fifa(ppList);
}
