// Lookup preview engine: the glyph sequence and the five subtable
// applications. Sizes are computed in 64 bits; a growth whose bytes would
// not fit is a failed growth. 16-bit sums wrap.
#include "otfapplyfuncs.h"

#include <cstdlib>
#include <cstring>

#include "zynmalloc.h"

namespace {

constexpr uint32_t kNoGlyph = 0xFFFFFFFFu;
constexpr uint32_t kInitialRecords = 256;

int16_t add16(int16_t a, int16_t b) { return int16_t(uint16_t(uint16_t(a) + uint16_t(b))); }

bool isNull(const FullValueRecord &v) { return !v.XPlacement && !v.YPlacement && !v.XAdvance && !v.YAdvance; }

void addValues(OTFApplyGlyphInfo &g, const FullValueRecord &v)
{
    g.XPlacement = add16(g.XPlacement, v.XPlacement);
    g.YPlacement = add16(g.YPlacement, v.YPlacement);
    g.XAdvance = add16(g.XAdvance, v.XAdvance);
    g.YAdvance = add16(g.YAdvance, v.YAdvance);
}

bool sameGlyph(uint32_t gid, uint16_t entry) { return gid != kNoGlyph && uint16_t(gid) == entry; }

// Room for records records (new ones cleared); false leaves the sequence as it was.
bool growBuffer(OTFApplySequence *s, uint64_t records)
{
    if (records <= s->isize)
        return true;
    if (records > 0xFFFFFFFFull || records > uint64_t(SIZE_MAX) / sizeof(OTFApplyGlyphInfo))
        return false;
    void *p = std::realloc(s->buffer, size_t(records) * sizeof(OTFApplyGlyphInfo));
    if (!p)
        return false;
    s->buffer = static_cast<OTFApplyGlyphInfo *>(p);
    std::memset(s->buffer + s->isize, 0, size_t(records - s->isize) * sizeof(OTFApplyGlyphInfo));
    s->isize = uint32_t(records);
    return true;
}

OTFApplyGlyphInfo &at(OTFApplySequence *s, uint32_t ipos) { return s->buffer[s->istart + ipos]; }

} // namespace

int32_t OTFApplySequenceCheck(const OTFApplySequence *s)
{
    if (!s)
        return 1;
    if (s->iend > s->isize)
        return 2;
    if (s->istart > s->iend)
        return 3;
    return 0;
}

int32_t OTFApplySequenceCheckPosition(const OTFApplySequence *s, uint32_t ipos)
{
    const int32_t c = OTFApplySequenceCheck(s);
    if (c)
        return c;
    return uint64_t(s->istart) + ipos < s->iend ? 0 : 4;
}

OTFApplySequence *OTFApplySequenceAlloc()
{
    OTFApplySequence *s = static_cast<OTFApplySequence *>(std::calloc(1, sizeof(OTFApplySequence)));
    if (!s)
        return nullptr;
    s->buffer = static_cast<OTFApplyGlyphInfo *>(std::calloc(kInitialRecords, sizeof(OTFApplyGlyphInfo)));
    s->isize = s->buffer ? kInitialRecords : 0;
    return s;
}

OTFApplySequence *OTFApplySequenceCopy(const OTFApplySequence *pSequence)
{
    if (!pSequence)
        return nullptr;
    OTFApplySequence *s = static_cast<OTFApplySequence *>(std::calloc(1, sizeof(OTFApplySequence)));
    if (!s)
        return nullptr;
    *s = *pSequence;
    s->buffer = nullptr;
    if (pSequence->isize) {
        s->buffer = static_cast<OTFApplyGlyphInfo *>(std::calloc(pSequence->isize, sizeof(OTFApplyGlyphInfo)));
        if (!s->buffer) {
            std::free(s);
            return nullptr;
        }
        if (pSequence->buffer)
            std::memcpy(s->buffer, pSequence->buffer, size_t(pSequence->isize) * sizeof(OTFApplyGlyphInfo));
    }
    return s;
}

void OTFApplySequenceFree(OTFApplySequence **ppSequence)
{
    if (!ppSequence || !*ppSequence)
        return;
    std::free((*ppSequence)->buffer);
    std::free(*ppSequence);
    *ppSequence = nullptr;
}

uint32_t OTFApplySequenceSize(const OTFApplySequence *s)
{
    return OTFApplySequenceCheck(s) ? 0 : s->iend - s->istart;
}

uint32_t OTFApplySequenceResize(OTFApplySequence *s, uint32_t isize)
{
    if (OTFApplySequenceCheck(s))
        return 0;
    const uint64_t want = uint64_t(s->istart) + isize;
    if (growBuffer(s, want))
        s->iend = uint32_t(want);
    else
        s->iend = s->isize;
    return s->iend - s->istart;
}

int32_t OTFApplySequenceInsert(OTFApplySequence *s, uint32_t ipos, int32_t isize)
{
    const int32_t c = OTFApplySequenceCheckPosition(s, ipos);
    if ((c != 0 && c != 4) || isize == 0)
        return 0;
    const uint64_t p = uint64_t(s->istart) + ipos;
    if (p > s->iend)
        return 0;
    const uint64_t n = s->iend - p;
    if (isize > 0) {
        if (!growBuffer(s, uint64_t(s->iend) + uint32_t(isize)))
            return 0;
        if (n)
            std::memmove(s->buffer + p + isize, s->buffer + p, size_t(n) * sizeof(OTFApplyGlyphInfo));
        std::memset(s->buffer + p, 0, size_t(isize) * sizeof(OTFApplyGlyphInfo));
        s->iend += uint32_t(isize);
        return isize;
    }
    if (c != 0)
        return 0;
    const uint64_t removed = uint64_t(-int64_t(isize));
    if (p + removed > s->iend)
        return 0;
    std::memmove(s->buffer + p, s->buffer + p + removed, size_t(n - removed) * sizeof(OTFApplyGlyphInfo));
    s->iend -= uint32_t(removed);
    return isize;
}

uint32_t OTFApplySequenceGetGid(const OTFApplySequence *s, uint32_t ipos)
{
    return OTFApplySequenceCheckPosition(s, ipos) ? kNoGlyph : s->buffer[s->istart + ipos].gid;
}

void OTFApplySequenceSetGid(OTFApplySequence *s, uint32_t ipos, uint32_t gid)
{
    if (!OTFApplySequenceCheckPosition(s, ipos))
        at(s, ipos).gid = gid;
}

void OTFApplySequenceGetPositioning(const OTFApplySequence *s, uint32_t ipos, int16_t *pXPlacement,
                                    int16_t *pYPlacement, int16_t *pXAdvance, int16_t *pYAdvance)
{
    OTFApplyGlyphInfo g{};
    if (!OTFApplySequenceCheckPosition(s, ipos))
        g = s->buffer[s->istart + ipos];
    if (pXPlacement)
        *pXPlacement = g.XPlacement;
    if (pYPlacement)
        *pYPlacement = g.YPlacement;
    if (pXAdvance)
        *pXAdvance = g.XAdvance;
    if (pYAdvance)
        *pYAdvance = g.YAdvance;
}

void OTFApplySequenceSetPositioning(OTFApplySequence *s, uint32_t ipos, int16_t XPlacement, int16_t YPlacement,
                                    int16_t XAdvance, int16_t YAdvance)
{
    if (OTFApplySequenceCheckPosition(s, ipos))
        return;
    OTFApplyGlyphInfo &g = at(s, ipos);
    g.XPlacement = XPlacement;
    g.YPlacement = YPlacement;
    g.XAdvance = XAdvance;
    g.YAdvance = YAdvance;
}

uint32_t OTFApplyCoverageIndex(const LayoutIndexList *pCoverage, uint32_t gid)
{
    if (!pCoverage || !pCoverage->pIndex)
        return kNoGlyph;
    for (uint32_t i = 0; i < pCoverage->count; i++)
        if (sameGlyph(gid, pCoverage->pIndex[i]))
            return i;
    return kNoGlyph;
}

int32_t OTFApplyGlyphClass(const LayoutIndexListList *pClass, const LayoutIndexList *pCoverage, uint32_t gid)
{
    if (pCoverage && OTFApplyCoverageIndex(pCoverage, gid) == kNoGlyph)
        return -1;
    if (!pClass || !pClass->pIndexList)
        return 0;
    for (uint32_t c = 1; c < pClass->count; c++)
        if (OTFApplyCoverageIndex(&pClass->pIndexList[c], gid) != kNoGlyph)
            return int32_t(c);
    return 0;
}

int32_t OTFApplyGSUBLut1(const GSUBLut1GIDSUBList *pGIDSUBList, OTFApplySequence *s, uint32_t ipos)
{
    const int32_t c = OTFApplySequenceCheckPosition(s, ipos);
    if (c)
        return c;
    if (!pGIDSUBList || !pGIDSUBList->subs)
        return -1;
    OTFApplyGlyphInfo &g = at(s, ipos);
    for (uint32_t i = 0; i < pGIDSUBList->numsubs; i++)
        if (sameGlyph(g.gid, pGIDSUBList->subs[i].gid)) {
            g.gid = pGIDSUBList->subs[i].sub;
            return 0;
        }
    return -1;
}

int32_t OTFApplyGSUBLut2(const LayoutIndexList *pGIDList, const SequenceTable *pSequenceTable,
                         OTFApplySequence *s, uint32_t ipos, uint32_t SequenceCount)
{
    const int32_t c = OTFApplySequenceCheckPosition(s, ipos);
    if (c)
        return c;
    if (!pGIDList || !pSequenceTable)
        return -1;
    const uint32_t i = OTFApplyCoverageIndex(pGIDList, at(s, ipos).gid);
    if (i == kNoGlyph || i >= SequenceCount)
        return -1;
    const SequenceTable &seq = pSequenceTable[i];
    const uint32_t n = seq.Substitute ? seq.GlyphCount : 0;
    const int32_t grow = int32_t(n) - 1;
    if (grow != 0 && OTFApplySequenceInsert(s, ipos, grow) != grow)
        return 5;
    for (uint32_t k = 0; k < n; k++)
        at(s, ipos + k).gid = seq.Substitute[k];
    return 0;
}

int32_t OTFApplyGSUBLut4(const GSUBLut4LigatureList *pLigatureList, OTFApplySequence *s, uint32_t ipos)
{
    const int32_t c = OTFApplySequenceCheckPosition(s, ipos);
    if (c)
        return c;
    if (!pLigatureList || !pLigatureList->ligs)
        return -1;
    for (uint32_t l = 0; l < pLigatureList->numligs; l++) {
        const GSUBLut4Ligature &lig = pLigatureList->ligs[l];
        const uint32_t count = lig.components.pIndex ? lig.components.count : 0;
        bool match = true;
        for (uint32_t k = 0; k < count && match; k++)
            match = sameGlyph(OTFApplySequenceGetGid(s, uint32_t(uint64_t(ipos) + k)), lig.components.pIndex[k]) &&
                    uint64_t(ipos) + k <= 0xFFFFFFFFull;
        if (!match)
            continue;
        const int32_t grow = 1 - int32_t(count);
        if (grow != 0 && OTFApplySequenceInsert(s, ipos, grow) != grow)
            return 5;
        at(s, ipos).gid = lig.gid;
        return 0;
    }
    return -1;
}

int32_t OTFApplyGPOSLut1(const GPOSLut1GIDValueList *pGIDValueList, OTFApplySequence *s, uint32_t ipos)
{
    const int32_t c = OTFApplySequenceCheckPosition(s, ipos);
    if (c)
        return c;
    if (!pGIDValueList || !pGIDValueList->values)
        return -1;
    OTFApplyGlyphInfo &g = at(s, ipos);
    for (uint32_t i = 0; i < pGIDValueList->numvalues; i++)
        if (sameGlyph(g.gid, pGIDValueList->values[i].gid)) {
            addValues(g, pGIDValueList->values[i].value);
            return 0;
        }
    return -1;
}

int32_t OTFApplyGPOSLut2(const LayoutIndexList *pCoverage1, const LayoutIndexListList *pClass1,
                         const LayoutIndexListList *pClass2, const GPOSLut2PairList *pPairList,
                         OTFApplySequence *s, uint32_t ipos)
{
    if (!pPairList || !pPairList->pairs)
        return 0;
    int32_t c = OTFApplySequenceCheckPosition(s, ipos);
    if (c)
        return c;
    if (ipos == 0xFFFFFFFFu)
        return 4;
    if ((c = OTFApplySequenceCheckPosition(s, ipos + 1)) != 0)
        return c;
    uint32_t first = at(s, ipos).gid, second = at(s, ipos + 1).gid;
    if (pClass1) {
        const int32_t k = OTFApplyGlyphClass(pClass1, pCoverage1, first);
        if (k < 0)
            return 0;
        first = uint32_t(k);
    }
    if (pClass2)
        second = uint32_t(OTFApplyGlyphClass(pClass2, nullptr, second));
    for (uint32_t i = 0; i < pPairList->numpairs; i++) {
        const GPOSLut2ValuePair &p = pPairList->pairs[i];
        if (!sameGlyph(first, p.glyph1) || !sameGlyph(second, p.glyph2))
            continue;
        int32_t result = -1;
        if (!isNull(p.value1)) {
            addValues(at(s, ipos), p.value1);
            result -= 1;
        }
        if (!isNull(p.value2)) {
            addValues(at(s, ipos + 1), p.value2);
            result -= 2;
        }
        return result;
    }
    return 0;
}
