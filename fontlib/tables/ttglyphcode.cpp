// Glyph index <-> character code conversions on the container of the older
// cmap reader. Every lookup stays inside the subtable body it reads; a miss
// is 0.
#include "ttcmap.h"

// Converts between glyph indexes and character codes by scanning the subtables of a decoded
// 'cmap'. The plain lookups start with firstOfFormat, which takes the first subtable of the wanted
// format, whatever its platform. Format 2 and 4 bodies are read through Words, where an index past
// the end yields 0; Seg4 adds the segment arrays on top. The long variants use format 12 and turn
// to format 4 only when no format 12 subtable exists. The variation selector searches instead walk
// all format 14 subtables.
static const SfntCmapSubtbl *firstOfFormat(const SfntCmapTable *pcmap, uint16_t format)
{
    if (!pcmap || !pcmap->pSubTables)
        return nullptr;
    for (uint32_t i = 0; i < pcmap->NumTables; ++i)
        if (pcmap->pSubTables[i].format == format)
            return &pcmap->pSubTables[i];
    return nullptr;
}

// Host-order 16-bit words of a format 2, 4 or 6 body.
struct Words {
    const uint16_t *w = nullptr;
    uint32_t n = 0;
    // lcode counts bytes, so an odd last byte is dropped. A null subtable or body leaves n at 0,
    // and then has() is false for each index.
    explicit Words(const SfntCmapSubtbl *s)
    {
        if (s && s->pcode) {
            w = reinterpret_cast<const uint16_t *>(s->pcode);
            n = s->lcode / 2;
        }
    }
    bool has(uint64_t i) const { return i < n; }
    uint16_t at(uint64_t i) const { return i < n ? w[i] : 0; }
};

uint16_t Index2QD(const SfntCmapTable *pcmap, uint16_t index)
{
    const SfntCmapSubtbl *s = firstOfFormat(pcmap, 0);
    if (!s || !s->pcode || s->lcode < 256)
        return 0;
    // The lowest matching code wins. Entries are bytes, so an index above 255 cannot match.
    for (uint32_t code = 0; code < 256; ++code)
        if (s->pcode[code] == index)
            return (uint16_t)code;
    return 0;
}

uint16_t QD2Index(const SfntCmapTable *pcmap, uint16_t qdnum)
{
    const SfntCmapSubtbl *s = firstOfFormat(pcmap, 0);
    if (!s || !s->pcode || s->lcode < 256 || qdnum == 0 || qdnum > 255)
        return 0;
    return s->pcode[qdnum];
}

uint16_t Index2TwoByte(const SfntCmapTable *pcmap, uint16_t index)
{
    Words b(firstOfFormat(pcmap, 2));
    if (!b.has(255))
        return 0;
    // A key is 8 times a subheader number, so the largest key tells how many subheaders there are:
    // key 24 means subheader 3.
    uint32_t maxk = 0;
    for (uint32_t hb = 0; hb < 256; ++hb)
        if (b.at(hb) / 8u > maxk)
            maxk = b.at(hb) / 8u;
    for (uint32_t k = 0; k <= maxk; ++k) {
        uint64_t sh = 256 + 4 * (uint64_t)k;
        if (!b.has(sh + 3))
            break;
        uint32_t first = b.at(sh), cnt = b.at(sh + 1);
        uint16_t delta = b.at(sh + 2);
        // The range offset counts bytes from its own word, sh + 3. With two subheaders and k = 0,
        // that word is 259; an offset of 10 gives 259 + 5 = 264, the first word after the
        // subheaders.
        uint64_t base = sh + 3 + b.at(sh + 3) / 2;
        uint32_t high = 0;
        // Several high bytes may share subheader k; the lowest of them is reported.
        for (uint32_t hb = 0; hb < 256; ++hb)
            if (b.at(hb) / 8u == k) {
                high = hb;
                break;
            }
        for (uint32_t j = 0; j < cnt && b.has(base + j); ++j) {
            uint16_t e = b.at(base + j);
            // Entry 0 means no glyph and is tested before the delta is added. The sum wraps at 16
            // bits.
            if (e && (uint16_t)(e + delta) == index) {
                uint16_t code = (uint16_t)(high * 256 + first + j);
                // Code 0 could not be told from a miss, so the search goes on.
                if (code)
                    return code;
            }
        }
    }
    return 0;
}

uint16_t TwoByte2Index(const SfntCmapTable *pcmap, uint16_t TwoByteNum)
{
    Words b(firstOfFormat(pcmap, 2));
    if (!b.has(255))
        return 0;
    // The high byte selects the subheader. For a one-byte code it is 0, so the key of entry 0 is
    // used.
    uint32_t k = b.at(TwoByteNum >> 8) / 8u;
    uint64_t sh = 256 + 4 * (uint64_t)k;
    if (!b.has(sh + 3))
        return 0;
    uint32_t first = b.at(sh), cnt = b.at(sh + 1), low = TwoByteNum & 0xFF;
    if (low < first || low >= first + cnt)
        return 0;
    uint64_t pos = sh + 3 + b.at(sh + 3) / 2 + (low - first);
    if (!b.has(pos))
        return 0;
    uint16_t e = b.at(pos);
    return e ? (uint16_t)(e + b.at(sh + 2)) : 0;
}

namespace {
// Segment arrays of a format 4 body.
struct Seg4 {
    Words b;
    uint32_t seg = 0;
    bool ok = false;
    explicit Seg4(const SfntCmapSubtbl *s) : b(s)
    {
        if (b.has(0)) {
            seg = b.at(0) / 2;
            // Requires four full arrays plus the pad word; the glyph array may be empty. With seg
            // = 2 the end codes are words 4-5, the pad is 6, start codes 7-8, deltas 9-10, range
            // offsets 11-12, and glyphs begin at 13.
            ok = b.n >= 5 + 4 * (uint64_t)seg;
        }
    }
    uint16_t end(uint32_t i) const { return b.at(4 + i); }
    uint16_t start(uint32_t i) const { return b.at(5 + seg + i); }
    uint16_t delta(uint32_t i) const { return b.at(5 + 2 * (uint64_t)seg + i); }
    uint16_t iro(uint32_t i) const { return b.at(5 + 3 * (uint64_t)seg + i); }
    uint64_t iroPos(uint32_t i) const { return 5 + 3 * (uint64_t)seg + i; }
};
} // namespace

uint16_t UGL2Index(const SfntCmapTable *pcmap, uint16_t UGLNum)
{
    Seg4 s(firstOfFormat(pcmap, 4));
    if (!s.ok)
        return 0;
    for (uint32_t i = 0; i < s.seg; ++i) {
        if (s.start(i) > UGLNum || UGLNum > s.end(i))
            continue;
        if (s.iro(i) == 0)
            return (uint16_t)(UGLNum + s.delta(i));
        // The range offset counts bytes from its own word. With seg = 2, segment 0 and offset 4,
        // the start code's entry is at 11 + 2 = 13, the first glyph word.
        uint64_t pos = s.iroPos(i) + s.iro(i) / 2 + (UGLNum - s.start(i));
        uint16_t e = s.b.at(pos);
        return e ? (uint16_t)(e + s.delta(i)) : 0;
    }
    return 0;
}

uint16_t Index2UGL(const SfntCmapTable *pcmap, uint16_t index)
{
    const SfntCmapSubtbl *sub = firstOfFormat(pcmap, 4);
    Seg4 s(sub);
    if (!s.ok)
        return 0;
    for (uint32_t i = 0; i < s.seg; ++i) {
        if (s.delta(i) == 0)
            continue;
        // Undoes glyph = code + delta modulo 65536: index 5 with delta 0xFFE2 gives code 35.
        uint16_t cand = (uint16_t)(index - s.delta(i));
        if (cand >= s.start(i) && cand <= s.end(i))
            return cand;
    }
    // The glyph array runs from after the idRangeOffset array to the end of
    // the subtable as its 16-bit length states.
    uint64_t ga = 5 + 4 * (uint64_t)s.seg;
    // length includes the 6 header bytes, which the body words do not, hence the subtraction. The
    // result is then cut to the words really held.
    uint64_t gend = sub->length >= 6 ? (sub->length - 6u) / 2 : 0;
    if (gend > s.b.n)
        gend = s.b.n;
    for (uint64_t q = ga; q < gend; ++q) {
        if (s.b.at(q) != index)
            continue;
        int64_t p = (int64_t)(q - ga);
        for (uint32_t i = 0; i < s.seg; ++i) {
            if (s.iro(i) == 0 || s.end(i) < s.start(i))
                continue;
            // Where the segment's entries start, relative to the glyph array: with seg = 2,
            // segment 0 and offset 4, this is 2 + 0 - 2 = 0. It is signed because a small offset
            // can point before the array.
            int64_t sliceStart = (int64_t)(s.iro(i) / 2) + i - s.seg;
            int64_t sliceLen = (int64_t)s.end(i) - s.start(i) + 1;
            if (p >= sliceStart && p < sliceStart + sliceLen)
                return (uint16_t)(s.start(i) + (p - sliceStart));
        }
        return 0;
    }
    return 0;
}

// Format 12 groups of the older reader: nGroups groups of three host-order words.
static const uint32_t *groups12(const SfntCmapSubtbl *s, uint32_t *pn)
{
    *pn = 0;
    if (!s || !s->pcode)
        return nullptr;
    uint32_t n = s->long_nGroups;
    // Cuts the stated group count to the whole 12-byte groups in the body. The product is 64-bit
    // so that a huge count cannot wrap past the test.
    if ((uint64_t)n * 12 > s->lcode)
        n = s->lcode / 12;
    *pn = n;
    return reinterpret_cast<const uint32_t *>(s->pcode);
}

uint32_t Index2UGLong(const SfntCmapTable *pcmap, uint16_t index)
{
    const SfntCmapSubtbl *s = firstOfFormat(pcmap, 12);
    if (!s)
        return Index2UGL(pcmap, index);
    uint32_t n;
    const uint32_t *g = groups12(s, &n);
    for (uint32_t i = 0; i < n; ++i) {
        uint32_t sc = g[3 * i], ec = g[3 * i + 1], sg = g[3 * i + 2];
        // ec - sc below would wrap for a reversed group.
        if (ec < sc)
            continue;
        // The sum is 64-bit because sg plus the group size can pass 32 bits. Group 0x20-0x7E from
        // glyph 3 maps index 36 to 0x20 + 33 = 0x41.
        if (index >= sg && (uint64_t)index <= (uint64_t)sg + (ec - sc))
            return sc + (index - sg);
    }
    return 0;
}

uint16_t UGLong2Index(const SfntCmapTable *pcmap, int32_t UGLongNum)
{
    const SfntCmapSubtbl *s = firstOfFormat(pcmap, 12);
    if (!s) {
        if (UGLongNum >= 0 && UGLongNum < 0x10000)
            return UGL2Index(pcmap, (uint16_t)UGLongNum);
        return 0;
    }
    uint32_t n, v = (uint32_t)UGLongNum;
    const uint32_t *g = groups12(s, &n);
    for (uint32_t i = 0; i < n; ++i) {
        uint32_t sc = g[3 * i], ec = g[3 * i + 1], sg = g[3 * i + 2];
        // A reversed group cannot meet both conditions, so it needs no test of its own.
        if (v >= sc && v <= ec)
            return (uint16_t)(sg + (v - sc));
    }
    return 0;
}

uint32_t Index2UGLongMulti(const SfntCmapTable *pcmap, uint16_t index, uint32_t maxunicodes, uint32_t *unicodes)
{
    if (!unicodes || maxunicodes == 0)
        return 0;
    const SfntCmapSubtbl *s = firstOfFormat(pcmap, 12);
    if (!s) {
        uint16_t u = Index2UGL(pcmap, index);
        if (!u)
            return 0;
        unicodes[0] = u;
        return 1;
    }
    uint32_t n, found = 0;
    const uint32_t *g = groups12(s, &n);
    // Each group adds at most one code, so the results come in group order and the search ends
    // once the caller's array is full.
    for (uint32_t i = 0; i < n && found < maxunicodes; ++i) {
        uint32_t sc = g[3 * i], ec = g[3 * i + 1], sg = g[3 * i + 2];
        if (ec < sc)
            continue;
        if (index >= sg && (uint64_t)index <= (uint64_t)sg + (ec - sc))
            unicodes[found++] = sc + (index - sg);
    }
    return found;
}

// Calls visit for every variation selector record of the format 14
// subtables; a non-zero result of visit ends the walk and is returned.
template <typename F> static int forEachVarSelector(const SfntCmapTable *pcmap, F visit)
{
    if (!pcmap || !pcmap->pSubTables)
        return 0;
    for (uint32_t t = 0; t < pcmap->NumTables; ++t) {
        const SfntCmapSubtbl &s = pcmap->pSubTables[t];
        if (s.format != 14 || !s.pVarSelRec)
            continue;
        for (uint32_t r = 0; r < s.numVarSelectorRecords; ++r)
            if (int rc = visit(s.pVarSelRec[r]))
                return rc;
    }
    return 0;
}

int UGL2DefaultUVS(const SfntCmapTable *pcmap, uint32_t unicode, uint32_t *vsarr, uint32_t maxextries,
                   uint32_t *numextriesfound)
{
    uint32_t found = 0;
    if (numextriesfound)
        *numextriesfound = 0;
    return forEachVarSelector(pcmap, [&](const VariationSelectorRecord &rec) {
        const Default_UVS_Table &d = rec.defUVStab;
        bool hit = false;
        for (int32_t k = 0; d.pUniValRange && k < d.numUnicodeValueRanges && !hit; ++k) {
            uint32_t st = d.pUniValRange[k].startUnicodeValue;
            // additionalCount excludes the start itself: start 0x4E00 with count 3 covers
            // 0x4E00-0x4E03.
            hit = unicode >= st && unicode <= st + d.pUniValRange[k].additionalCount;
        }
        if (!hit)
            return 0;
        // Result 1 means that a match was found but could not be stored. numextriesfound then
        // still holds the number stored before it.
        if (found >= maxextries || !vsarr)
            return 1;
        vsarr[found++] = rec.varSelector;
        if (numextriesfound)
            *numextriesfound = found;
        return 0;
    });
}

int UGL2NonDefaultUVS(const SfntCmapTable *pcmap, uint32_t unicode, uint32_t *vsarr, uint16_t *gidarr,
                      uint32_t maxextries, uint32_t *numextriesfound)
{
    uint32_t found = 0;
    if (numextriesfound)
        *numextriesfound = 0;
    return forEachVarSelector(pcmap, [&](const VariationSelectorRecord &rec) {
        const NonDefault_UVS_Table &nd = rec.nondefUVStab;
        // Unlike the default search, this one goes on after a match, so repeated mappings of one
        // code each take an entry.
        for (int32_t k = 0; nd.pUVSMapping && k < nd.numUVSMappings; ++k) {
            if (nd.pUVSMapping[k].unicodeValue != unicode)
                continue;
            if (found >= maxextries || !vsarr || !gidarr)
                return 1;
            vsarr[found] = rec.varSelector;
            gidarr[found] = nd.pUVSMapping[k].glyphID;
            ++found;
            if (numextriesfound)
                *numextriesfound = found;
        }
        return 0;
    });
}
