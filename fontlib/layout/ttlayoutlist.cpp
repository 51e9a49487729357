// Flat edit lists of the layout models: index lists, coverage glyph lists,
// class lists, flat device tables, value records and extension resolution.
#include "ttlayoutlist.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "ttgpos.h"
#include "ttgsub.h"
#include "ttlayout.h"
#include "ttlistinfo.h"
#include "ttutil.h"
#include "zynmalloc.h"

// Turns the format-dependent parts of layout tables (coverage, class definitions, device deltas,
// value records) into flat arrays and unwraps extension lookups in place. One walk per table kind
// hides the formats and hands the entries to a callback, whose first nonzero status ends the walk
// and is returned. The Alloc functions size a list first and then fill it, so the table must not
// change in between. They reset the output without freeing it, so a filled list goes through its
// Free function before reuse. New counters and element lists are expected to come zeroed from
// zynmalloc.
void LayoutIndexListFree(LayoutIndexList *pList)
{
    if (!pList)
        return;
    free(pList->pIndex);
    pList->pIndex = nullptr;
    pList->count = 0;
}

// Frees the inner arrays before the array that holds them. Elements that were never filled have a
// null pIndex, which free accepts, so a list abandoned halfway through its allocation can be
// passed here too.
void LayoutIndexListListFree(LayoutIndexListList *pList)
{
    if (!pList)
        return;
    if (pList->pIndexList)
        for (uint16_t i = 0; i < pList->count; ++i)
            LayoutIndexListFree(&pList->pIndexList[i]);
    free(pList->pIndexList);
    pList->pIndexList = nullptr;
    pList->count = 0;
}

// Orders ascending. Both values widen to int before the subtraction, so the result stays within
// -65535 to 65535 and cannot overflow.
int LayoutIndexCompare(const void *a, const void *b)
{
    return (int)*static_cast<const uint16_t *>(a) - (int)*static_cast<const uint16_t *>(b);
}

// Binary search, so the list must be sorted ascending; the list itself is not checked for that.
// Returns the position, not the value: in the list 5, 9, 12 the value 9 gives 1 and 10 gives -1.
// For a list made from a coverage table that position is the coverage index.
int LayoutIndexListFind(const LayoutIndexList *pList, uint16_t value)
{
    if (!pList || !pList->pIndex || !pList->count)
        return -1;
    const void *p = bsearch(&value, pList->pIndex, pList->count, sizeof(uint16_t), LayoutIndexCompare);
    return p ? (int)(static_cast<const uint16_t *>(p) - pList->pIndex) : -1;
}

// The struct holds a single list, so index 0 is the only one answered. The addresses of count and
// pointer are passed, not their values.
ste_info *LayoutIndexList_info(void *pstruct, size_t index, ste_info *pinfo, int fl)
{
    if (!pstruct || index != 0)
        return nullptr;
    LayoutIndexList *l = static_cast<LayoutIndexList *>(pstruct);
    return ttListInfo(&l->count, &l->pIndex, nullptr, nullptr, nullptr, pinfo, fl);
}

// Like LayoutIndexList_info, but names that function as the description of each element, which
// makes the nested lists reachable.
ste_info *LayoutIndexListList_info(void *pstruct, size_t index, ste_info *pinfo, int fl)
{
    if (!pstruct || index != 0)
        return nullptr;
    LayoutIndexListList *l = static_cast<LayoutIndexListList *>(pstruct);
    return ttListInfo(&l->count, &l->pIndexList, LayoutIndexList_info, nullptr, nullptr, pinfo, fl);
}

// Callback for LayoutDeviceTableLoop; context is a uint32_t that the caller sets to 0 first.
int16_t LayoutDeviceTableCount(void *context, uint16_t, int8_t)
{
    if (context)
        ++*static_cast<uint32_t *>(context);
    return 0;
}

// Appends at numentries, which serves as the write cursor. There is no bounds check here: entries
// must already have room for each value the walk delivers, as LayoutDeviceTableAlloc arranges.
int16_t LayoutDeviceTableFill(void *context, uint16_t size, int8_t delta)
{
    if (!context)
        return 0;
    LayoutDeviceTable *t = static_cast<LayoutDeviceTable *>(context);
    t->entries[t->numentries].size = size;
    t->entries[t->numentries].delta = delta;
    ++t->numentries;
    return 0;
}

void LayoutDeviceTableFree(LayoutDeviceTable *pLDT)
{
    if (!pLDT)
        return;
    free(pLDT->entries);
    pLDT->entries = nullptr;
    pLDT->numentries = 0;
}

// ---------------------------------------------------------------- coverage

int16_t CoverageTableLoop(const CoverageTable *pCT, void *context, CoverageTableCallback callback)
{
    // Visits the glyphs in stored order, which is coverage index order. An unknown format, like a
    // missing array, counts as an empty coverage and gives 0, not an error.
    if (!pCT || !callback || !pCT->pCoverageTable)
        return 0;
    if (pCT->CoverageFormat == 1) {
        const CoverageFormat1 *f = static_cast<const CoverageFormat1 *>(pCT->pCoverageTable);
        if (!f->GlyphArray)
            return 0;
        for (uint16_t i = 0; i < f->GlyphCount; ++i)
            if (int16_t st = callback(context, f->GlyphArray[i]))
                return st;
    } else if (pCT->CoverageFormat == 2) {
        const CoverageFormat2 *f = static_cast<const CoverageFormat2 *>(pCT->pCoverageTable);
        if (!f->pRanRec)
            return 0;
        // The glyph counter is 32 bits wide because a range may end at 0xFFFF: a 16-bit counter
        // would wrap to 0 and never pass End. A range with End below Start yields nothing.
        for (uint16_t i = 0; i < f->RangeCount; ++i)
            for (uint32_t g = f->pRanRec[i].Start; g <= f->pRanRec[i].End; ++g)
                if (int16_t st = callback(context, (uint16_t)g))
                    return st;
    }
    return 0;
}

int16_t CoverageTableCount(void *context, uint16_t)
{
    if (context)
        ++*static_cast<uint32_t *>(context);
    return 0;
}

// Appends at count, so the list must start with count 0 and an array sized by a previous counting
// walk.
int16_t CoverageTableFillIndexList(void *context, uint16_t gid)
{
    if (!context)
        return 0;
    LayoutIndexList *l = static_cast<LayoutIndexList *>(context);
    l->pIndex[l->count++] = gid;
    return 0;
}

// Makes the glyph list of one coverage table. A null or empty table is a success with count 0 and
// a null array, so callers tell failure by the status and not by the pointer.
int16_t CoverageIndexListAlloc(const CoverageTable *pCT, LayoutIndexList *pList)
{
    if (!pList)
        return 0;
    pList->count = 0;
    pList->pIndex = nullptr;
    if (!pCT)
        return 0;
    // Counted by the walk itself, so that the fill can never pass the size.
    uint32_t n = 0;
    CoverageTableLoop(pCT, &n, CoverageTableCount);
    if (!n)
        return 0;
    // Overlapping ranges are counted once per mention, so the sum can pass what a 16-bit count
    // holds. The 32-bit sum itself does not wrap: 65535 ranges of 65536 glyphs make 4294901760.
    if (n > 0xFFFF)
        return TT_SYNTAX_ERR;
    pList->pIndex = static_cast<uint16_t *>(zynmalloc(n * sizeof(uint16_t)));
    if (!pList->pIndex)
        return TT_NO_MEM_AVAIL;
    int16_t st = CoverageTableLoop(pCT, pList, CoverageTableFillIndexList);
    if (st)
        LayoutIndexListFree(pList);
    return st;
}

// Makes one glyph list for each coverage table of an array, at the same index; an empty coverage
// keeps its place as an empty list. It is all or nothing: the first failure frees the lists made
// so far.
int16_t CoverageTableListAlloc(uint16_t count, const CoverageTable *pArray, LayoutIndexListList *pList)
{
    if (!pList)
        return 0;
    pList->count = 0;
    pList->pIndexList = nullptr;
    if (!count || !pArray)
        return 0;
    pList->pIndexList = static_cast<LayoutIndexList *>(zynmalloc(count * sizeof(LayoutIndexList)));
    if (!pList->pIndexList)
        return TT_NO_MEM_AVAIL;
    // Set before the elements are filled, since LayoutIndexListListFree goes by count and would
    // otherwise leak the finished lists on failure.
    pList->count = count;
    for (uint16_t i = 0; i < count; ++i)
        if (int16_t st = CoverageIndexListAlloc(&pArray[i], &pList->pIndexList[i])) {
            LayoutIndexListListFree(pList);
            return st;
        }
    return 0;
}

// ---------------------------------------------------------------- class definitions

int16_t GlyphClassDefinitionLoop(const void *classdef, uint16_t format, uint16_t cval_first, uint16_t cval_last,
                                 void *context, GlyphClassDefinitionCallback callback)
{
    // Visits the glyphs whose class lies in cval_first to cval_last, both included. Starting at 1
    // leaves out glyphs explicitly given class 0; starting at 0 includes those, but still not the
    // glyphs the table does not mention.
    if (!classdef || !callback)
        return 0;
    if (format == 1) {
        const ClassDefFormat1Table *f = static_cast<const ClassDefFormat1Table *>(classdef);
        if (!f->ClassValueArray)
            return 0;
        for (uint32_t i = 0; i < f->GlyphCount; ++i) {
            uint32_t g = (uint32_t)f->StartGlyph + i;
            // Entries past the last 16-bit glyph id are dropped. With StartGlyph 0xFFFE and four
            // values, just 0xFFFE and 0xFFFF are visited; without the check the cast below would
            // wrap to glyphs 0 and 1.
            if (g > 0xFFFF)
                break;
            uint16_t c = f->ClassValueArray[i];
            if (c >= cval_first && c <= cval_last)
                if (int16_t st = callback(context, (uint16_t)g, c))
                    return st;
        }
    } else if (format == 2) {
        const ClassDefFormat2Table *f = static_cast<const ClassDefFormat2Table *>(classdef);
        if (!f->pClassRangeRecord)
            return 0;
        for (uint16_t i = 0; i < f->ClassRangeCount; ++i) {
            const ClassRangeRecord &r = f->pClassRangeRecord[i];
            if (r.Class < cval_first || r.Class > cval_last)
                continue;
            for (uint32_t g = r.Start; g <= r.End; ++g)
                if (int16_t st = callback(context, (uint16_t)g, r.Class))
                    return st;
        }
    }
    return 0;
}

int16_t GlyphClassDefinitionCount(void *context, uint16_t, uint16_t)
{
    if (context)
        ++*static_cast<uint32_t *>(context);
    return 0;
}

// Keeps the running maximum in a uint16_t that must start at 0. A table without entries leaves it
// at 0, which reads as "class 0 only".
int16_t GlyphClassDefinitionMaxClassValue(void *context, uint16_t, uint16_t cval)
{
    if (context && cval > *static_cast<uint16_t *>(context))
        *static_cast<uint16_t *>(context) = cval;
    return 0;
}

// Appends at numGIDs; pGlyphClass must already be sized by a counting walk over the same class
// range.
int16_t GlyphClassDefinitionFillList(void *context, uint16_t gid, uint16_t cval)
{
    if (!context)
        return 0;
    GlyphClassDefinitionList *l = static_cast<GlyphClassDefinitionList *>(context);
    l->pGlyphClass[l->numGIDs].gid = gid;
    l->pGlyphClass[l->numGIDs].cval = cval;
    ++l->numGIDs;
    return 0;
}

// Sorts a glyph into the list of its class. A class beyond the lists, or one whose array was not
// allocated, is skipped, so the caller chooses the classes to collect by what it allocates.
int16_t GlyphClassDefinitionFillLayoutIndexListList(void *context, uint16_t gid, uint16_t cval)
{
    if (!context)
        return 0;
    LayoutIndexListList *l = static_cast<LayoutIndexListList *>(context);
    if (cval >= l->count || !l->pIndexList[cval].pIndex)
        return 0;
    LayoutIndexList &c = l->pIndexList[cval];
    c.pIndex[c.count++] = gid;
    return 0;
}

// Makes a flat list of glyph and class pairs in table order. Class 0 is left out of both walks;
// the two ranges must stay the same, or the fill would pass the counted size.
int16_t GlyphClassDefinitionListAlloc(const void *classdef, uint16_t format, GlyphClassDefinitionList *pList)
{
    if (!pList)
        return 0;
    pList->numGIDs = 0;
    pList->pGlyphClass = nullptr;
    uint32_t n = 0;
    GlyphClassDefinitionLoop(classdef, format, 1, 0xFFFF, &n, GlyphClassDefinitionCount);
    if (!n)
        return 0;
    pList->pGlyphClass = static_cast<GlyphClassEntry *>(zynmalloc(n * sizeof(GlyphClassEntry)));
    if (!pList->pGlyphClass)
        return TT_NO_MEM_AVAIL;
    return GlyphClassDefinitionLoop(classdef, format, 1, 0xFFFF, pList, GlyphClassDefinitionFillList);
}

void GlyphClassDefinitionListFree(GlyphClassDefinitionList *pList)
{
    if (!pList)
        return;
    free(pList->pGlyphClass);
    pList->pGlyphClass = nullptr;
    pList->numGIDs = 0;
}

namespace {

// Class lists keep glyphs below numglyphs only (all glyphs with numglyphs 0).
struct ClassFill {
    // The counter while countInFont runs, the lists being filled while fillInFont runs.
    LayoutIndexListList *list;
    // First glyph id left out. It is 32 bits wide because 0x10000, meaning no limit, does not fit
    // in 16.
    uint32_t limit;
};

int16_t countInFont(void *context, uint16_t gid, uint16_t)
{
    ClassFill *c = static_cast<ClassFill *>(context);
    if (gid < c->limit)
        ++c->list->count; // used as a plain counter here
    return 0;
}

// Applies the same limit as countInFont, so that it never writes more glyphs than were counted.
int16_t fillInFont(void *context, uint16_t gid, uint16_t cval)
{
    ClassFill *c = static_cast<ClassFill *>(context);
    if (gid < c->limit)
        return GlyphClassDefinitionFillLayoutIndexListList(c->list, gid, cval);
    return 0;
}

} // namespace

// Makes one glyph list per class value, indexed by class, from 0 to the highest class used. With
// 10 glyphs, class 1 holding 3 and 4 and class 2 holding 7, it gives three lists, and list 0 gets
// the other seven: 0, 1, 2, 5, 6, 8 and 9. With numglyphs 0 the extent of the font is unknown, so
// list 0 stays empty.
int16_t GlyphClassDefinitionLayoutIndexListListAlloc(const void *classdef, uint16_t format, uint16_t numglyphs,
                                                     LayoutIndexListList *pList)
{
    if (!pList)
        return 0;
    pList->count = 0;
    pList->pIndexList = nullptr;
    uint16_t m = 0;
    GlyphClassDefinitionLoop(classdef, format, 0, 0xFFFF, &m, GlyphClassDefinitionMaxClassValue);
    uint32_t lists = (uint32_t)m + 1;
    // Class 0xFFFF would need 65536 lists, one more than the 16-bit count can express.
    if (lists > 0xFFFF)
        return TT_SYNTAX_ERR;
    pList->pIndexList = static_cast<LayoutIndexList *>(zynmalloc(lists * sizeof(LayoutIndexList)));
    if (!pList->pIndexList)
        return TT_NO_MEM_AVAIL;
    pList->count = (uint16_t)lists;
    uint32_t limit = numglyphs ? numglyphs : 0x10000;
    for (uint32_t c = 1; c <= m; ++c) {
        LayoutIndexListList counter = {0, nullptr};
        ClassFill cf = {&counter, limit};
        GlyphClassDefinitionLoop(classdef, format, (uint16_t)c, (uint16_t)c, &cf, countInFont);
        // A class value that is not used, or has no glyph in the font, keeps an empty list, so the
        // index still equals the class.
        if (!counter.count)
            continue;
        pList->pIndexList[c].pIndex = static_cast<uint16_t *>(zynmalloc(counter.count * sizeof(uint16_t)));
        if (!pList->pIndexList[c].pIndex) {
            LayoutIndexListListFree(pList);
            return TT_NO_MEM_AVAIL;
        }
    }
    ClassFill cf = {pList, limit};
    GlyphClassDefinitionLoop(classdef, format, 1, 0xFFFF, &cf, fillInFont);
    if (numglyphs) {
        // One byte per glyph, set once the glyph is found in a list from 1 up. A glyph named by
        // overlapping ranges is thus counted once, which keeps named at or below numglyphs and the
        // subtraction for rest from wrapping. Glyphs explicitly given class 0 stay unmarked and
        // join the rest.
        uint8_t *mark = static_cast<uint8_t *>(zynmalloc(numglyphs));
        if (!mark) {
            LayoutIndexListListFree(pList);
            return TT_NO_MEM_AVAIL;
        }
        uint32_t named = 0;
        for (uint32_t c = 1; c <= m; ++c)
            for (uint16_t k = 0; k < pList->pIndexList[c].count; ++k)
                if (!mark[pList->pIndexList[c].pIndex[k]]) {
                    mark[pList->pIndexList[c].pIndex[k]] = 1;
                    ++named;
                }
        uint32_t rest = numglyphs - named;
        if (rest) {
            LayoutIndexList &z = pList->pIndexList[0];
            z.pIndex = static_cast<uint16_t *>(zynmalloc(rest * sizeof(uint16_t)));
            if (!z.pIndex) {
                free(mark);
                LayoutIndexListListFree(pList);
                return TT_NO_MEM_AVAIL;
            }
            for (uint32_t g = 0; g < numglyphs; ++g)
                if (!mark[g])
                    z.pIndex[z.count++] = (uint16_t)g;
        }
        free(mark);
    }
    return 0;
}

// Counts entries as stored, without a walk: class 0 entries are included, so the number can exceed
// that of GlyphClassDefinitionListAlloc.
uint32_t GetNumberOfClassDefinitionEntries(const void *classdef, uint16_t format)
{
    if (!classdef)
        return 0;
    if (format == 1) {
        const ClassDefFormat1Table *f = static_cast<const ClassDefFormat1Table *>(classdef);
        return f->ClassValueArray ? f->GlyphCount : 0;
    }
    if (format == 2) {
        const ClassDefFormat2Table *f = static_cast<const ClassDefFormat2Table *>(classdef);
        if (!f->pClassRangeRecord)
            return 0;
        uint32_t n = 0;
        // Reversed ranges are skipped as in the walk. A range from 5 to 3 would otherwise add -1
        // in unsigned arithmetic and lower the total.
        for (uint16_t i = 0; i < f->ClassRangeCount; ++i)
            if (f->pClassRangeRecord[i].End >= f->pClassRangeRecord[i].Start)
                n += (uint32_t)f->pClassRangeRecord[i].End - f->pClassRangeRecord[i].Start + 1;
        return n;
    }
    return 0;
}

// ---------------------------------------------------------------- device tables

uint32_t GetNumberOfDeviceDeltaValues(const DeviceTable *pDT)
{
    // One value per size, both ends included: sizes 9 to 12 make 4.
    if (!pDT || !pDT->DeltaValue || pDT->EndSize < pDT->StartSize)
        return 0;
    uint32_t n = (uint32_t)pDT->EndSize - pDT->StartSize + 1;
    // 65536 sizes do not fit the 16-bit size count the reader used for the
    // delta words, so such a table holds no values.
    return n > 0xFFFF ? 0 : n;
}

int16_t LayoutDeviceTableLoop(const DeviceTable *pDT, void *context, LayoutDeviceTableCallback callback)
{
    // Unpacks the deltas and hands out size and delta pairs in ascending size. A table without
    // values returns 0 before its format is looked at; with values, any format other than 1 to 3
    // (such as 0x8000, variation indexes) is a syntax error.
    uint32_t n = GetNumberOfDeviceDeltaValues(pDT);
    if (!n || !callback)
        return 0;
    if (pDT->DeltaFormat < 1 || pDT->DeltaFormat > 3)
        return TT_SYNTAX_ERR;
    uint32_t bits = 1u << pDT->DeltaFormat; // 2, 4 or 8
    uint32_t perWord = 16 / bits;
    for (uint32_t i = 0; i < n; ++i) {
        uint16_t w = pDT->DeltaValue[i / perWord];
        // Values are packed from the high bits down. In format 2 (4 bits, four a word) the word
        // 0x1F00 gives 1 at shift 12, then 15 at shift 8.
        uint32_t shift = 16 - bits * (i % perWord + 1);
        int32_t v = (int32_t)((w >> shift) & ((1u << bits) - 1));
        // Sign extension by hand: with 4 bits, 8 to 15 stand for -8 to -1, so the 15 becomes -1.
        if (v >= (int32_t)(1u << (bits - 1)))
            v -= (int32_t)(1u << bits);
        if (int16_t st = callback(context, (uint16_t)(pDT->StartSize + i), (int8_t)v))
            return st;
    }
    return 0;
}

// Sized by the same count that bounds LayoutDeviceTableLoop, so the fill matches the array
// exactly. A table without values gives an empty list and 0.
int16_t LayoutDeviceTableAlloc(const DeviceTable *pDT, LayoutDeviceTable *pLDT)
{
    if (!pLDT)
        return 0;
    pLDT->numentries = 0;
    pLDT->entries = nullptr;
    uint32_t n = GetNumberOfDeviceDeltaValues(pDT);
    if (!n)
        return 0;
    if (pDT->DeltaFormat < 1 || pDT->DeltaFormat > 3)
        return TT_SYNTAX_ERR;
    pLDT->entries = static_cast<LayoutDeviceEntry *>(zynmalloc(n * sizeof(LayoutDeviceEntry)));
    if (!pLDT->entries)
        return TT_NO_MEM_AVAIL;
    int16_t st = LayoutDeviceTableLoop(pDT, pLDT, LayoutDeviceTableFill);
    if (st)
        LayoutDeviceTableFree(pLDT);
    return st;
}

// ---------------------------------------------------------------- value records

namespace {
// Maps a value format bit to its field; the order of the cases is the order in which the format
// stores the values. The device fields are accessed as int16_t too, so one loop can serve all
// eight.
int16_t *fullField(FullValueRecord *r, int bit)
{
    switch (bit) {
    case 0: return &r->XPlacement;
    case 1: return &r->YPlacement;
    case 2: return &r->XAdvance;
    case 3: return &r->YAdvance;
    case 4: return reinterpret_cast<int16_t *>(&r->XPlaDevice);
    case 5: return reinterpret_cast<int16_t *>(&r->YPlaDevice);
    case 6: return reinterpret_cast<int16_t *>(&r->XAdvDevice);
    default: return reinterpret_cast<int16_t *>(&r->YAdvDevice);
    }
}
} // namespace

// Spreads a packed record over the fixed fields. Val holds only the values whose bit is set, so k
// advances on set bits alone: format 0x0005 puts Val[0] in XPlacement and Val[1] in XAdvance, and
// the rest stay 0. Val must hold one value for each of the low eight bits that is set.
void FullValueRecordFill(FullValueRecord *out, uint16_t vfmt, const ValueRecord *in)
{
    if (!out || !in)
        return;
    memset(out, 0, sizeof *out);
    if (!in->Val)
        return;
    int k = 0;
    for (int bit = 0; bit < 8; ++bit)
        if (vfmt & (1u << bit))
            *fullField(out, bit) = in->Val[k++];
}

// The reverse of FullValueRecordFill: packs the fields that vfmt names and drops the others, even
// when they are not zero. The caller provides out->Val with room for them.
void ValueRecordFill(ValueRecord *out, uint16_t vfmt, const FullValueRecord *in)
{
    if (!out || !in || !out->Val)
        return;
    // fullField hands out a writable pointer, so it works on a copy of the const input.
    FullValueRecord copy = *in;
    int k = 0;
    for (int bit = 0; bit < 8; ++bit)
        if (vfmt & (1u << bit))
            out->Val[k++] = *fullField(&copy, bit);
}

// ---------------------------------------------------------------- services

int FeatureParameterTypeByTag(uint32_t tag)
{
    // Tells from the feature tag which kind of parameter table belongs to it. The number must be
    // in range as well: "cv07" gives TTLAYOUT_FEAPAR_CVNN and "ss20" TTLAYOUT_FEAPAR_SSNN, while
    // "cv00" and "ss21" give TTLAYOUT_FEAPAR_NONE.
    if (tag == (uint32_t)strToInt32("size"))
        return TTLAYOUT_FEAPAR_SIZE;
    char s[8] = {0};
    int32ToStr((int32_t)tag, s);
    s[4] = 0;
    int n = 0;
    char rest = 0;
    if (sscanf(s, "cv%d%c", &n, &rest) >= 1 && s[0] == 'c')
        return n >= 1 && n <= 99 ? TTLAYOUT_FEAPAR_CVNN : TTLAYOUT_FEAPAR_NONE;
    if (sscanf(s, "ss%d%c", &n, &rest) >= 1 && s[0] == 's')
        return n >= 1 && n <= 20 ? TTLAYOUT_FEAPAR_SSNN : TTLAYOUT_FEAPAR_NONE;
    return TTLAYOUT_FEAPAR_NONE;
}

// Replaces each extension subtable by the one it wraps. extype must belong to the table the list
// came from: the extension type is 7 in GSUB and 9 in GPOS, where 7 is contextual positioning. One
// struct serves for both, as their extension subtables have the same layout. A lookup resolved to
// another type no longer matches extype and is passed over by a second call.
void ResolveExtensionLookups(LookupListTable *pLLT, uint16_t extype)
{
    if (!pLLT || !pLLT->pLookupTable)
        return;
    if (extype != GSUB_LOOKUP_TYPE_EXTENSION && extype != GPOS_LOOKUP_TYPE_EXTENSION)
        return;
    for (uint16_t i = 0; i < pLLT->LookupCount; ++i) {
        LookupTable &lt = pLLT->pLookupTable[i];
        if (lt.LookupType != extype || !lt.pSTS)
            continue;
        // The lookup takes the type of its first wrapped subtable.
        uint16_t type = extype;
        for (uint16_t k = 0; k < lt.SubTableCount; ++k) {
            const ExtensionSubstFormat1SubTab *e = static_cast<const ExtensionSubstFormat1SubTab *>(lt.pSTS[k].pSubTable);
            if (e && e->pSTS) {
                type = e->ExtensionLookupType;
                break;
            }
        }
        // Each slot takes over its inner subtable by shallow copy, after which just the two
        // wrapper blocks are freed, not what inner points to. SubTableCount does not change: a
        // slot with nothing to unwrap becomes empty with a null pSubTable. Wrapped types 4, 4 and
        // 1 make a lookup of type 4 whose third slot is empty.
        for (uint16_t k = 0; k < lt.SubTableCount; ++k) {
            SubTableStruct &slot = lt.pSTS[k];
            ExtensionSubstFormat1SubTab *e = static_cast<ExtensionSubstFormat1SubTab *>(slot.pSubTable);
            SubTableStruct inner = {0, 0, nullptr};
            if (e && e->pSTS) {
                inner = *e->pSTS;
                // A wrapped subtable of another type than the lookup's cannot
                // stay in it: it would later be taken for the wrong type.
                if (e->ExtensionLookupType != type) {
                    // The contents are freed by the type the wrapper gives, not by the lookup's,
                    // and GSUB and GPOS number their types differently, hence the two functions.
                    if (extype == GSUB_LOOKUP_TYPE_EXTENSION)
                        freeSubTableStruct(&inner, e->ExtensionLookupType);
                    else
                        freeSubTableStructGpos(&inner, e->ExtensionLookupType);
                    inner = {0, 0, nullptr};
                }
                free(e->pSTS);
            }
            free(e);
            slot = inner;
        }
        // If no slot held a wrapped subtable, type is still extype and the lookup stays an
        // extension lookup with empty slots.
        lt.LookupType = type;
        // Keeps the fact that the lookup was stored as an extension, which its type no longer
        // shows.
        lt.ReadAsExtension = 1;
    }
}
