// BASE writer from the flat model, with the record-and-offset builder. All
// references are 16-bit offsets; records lie in the order they are created.
// Each axis is written from a deep copy whose scripts are aligned with the
// axis's derived baseline tag list; the caller's model is not changed.
#include <cstdlib>

#include "ttbase.h"
#include "ttsub.h"
#include "ttutil.h"

namespace {

struct BaseWriter {
    TTSubDirectory *d;
    uint32_t next = 0; // next record number
    int16_t st = 0;

    // A new record, created at once so that it keeps its number even when it
    // stays empty (a reference to it is then 0).
    uint32_t newRec()
    {
        uint32_t r = next++;
        ttsub_length(d, r);
        return r;
    }
    void refer(uint32_t source, uint32_t target, uint32_t position)
    {
        int16_t s = ttsub_refer(d, source, target, source, position, TTSUB_REF_SHORT);
        if (s && !st)
            st = s;
    }
    void fail(int16_t s)
    {
        if (!st)
            st = s;
    }
};

int tagCmp(uint32_t a, uint32_t b)
{
    int32_t c = uint32TagCompare(a, b, 1);
    return c < 0 ? -1 : c > 0 ? 1 : 0;
}

// Device table of the flat adjustments: sizes from the smallest to the
// largest entry (0 for sizes without one), in the narrowest delta format
// that holds every delta. Without adjustments a placeholder is written:
// sizes 0 to 0, 8-bit deltas, delta 0.
void writeDevice(BaseWriter &w, uint32_t rec, const LayoutDeviceTable &d)
{
    if (!d.numentries || !d.entries) {
        ttsub_usin(w.d, rec, 0);
        ttsub_usin(w.d, rec, 0);
        ttsub_usin(w.d, rec, 3);
        ttsub_usin(w.d, rec, 0);
        return;
    }
    uint16_t lo = 0xFFFF, hi = 0;
    int minDelta = 0, maxDelta = 0;
    for (uint16_t i = 0; i < d.numentries; ++i) {
        lo = d.entries[i].size < lo ? d.entries[i].size : lo;
        hi = d.entries[i].size > hi ? d.entries[i].size : hi;
        minDelta = d.entries[i].delta < minDelta ? d.entries[i].delta : minDelta;
        maxDelta = d.entries[i].delta > maxDelta ? d.entries[i].delta : maxDelta;
    }
    uint16_t fmt = minDelta >= -2 && maxDelta <= 1 ? 1 : minDelta >= -8 && maxDelta <= 7 ? 2 : 3;
    uint32_t bits = 1u << fmt, perWord = 16 / bits, n = (uint32_t)hi - lo + 1;
    uint32_t words = (n + perWord - 1) / perWord;
    uint16_t *packed = static_cast<uint16_t *>(calloc(words, sizeof(uint16_t)));
    if (!packed) {
        w.fail(TT_NO_MEM_AVAIL);
        return;
    }
    for (uint16_t i = 0; i < d.numentries; ++i) {
        uint32_t k = (uint32_t)d.entries[i].size - lo;
        uint32_t shift = 16 - bits * (k % perWord + 1);
        uint32_t v = (uint32_t)(int32_t)d.entries[i].delta & ((1u << bits) - 1);
        packed[k / perWord] = (uint16_t)((packed[k / perWord] & ~(((1u << bits) - 1) << shift)) | (v << shift));
    }
    ttsub_usin(w.d, rec, lo);
    ttsub_usin(w.d, rec, hi);
    ttsub_usin(w.d, rec, fmt);
    ttsub_ausin(w.d, rec, packed, words);
    free(packed);
}

// BaseCoord table of a value of format 1 to 3 in a new record.
uint32_t writeBaseCoord(BaseWriter &w, const TTBaseValue &v)
{
    uint32_t rec = w.newRec();
    switch (v.format) {
    case 1:
        ttsub_usin(w.d, rec, 1);
        ttsub_sin(w.d, rec, v.value);
        break;
    case 2:
        ttsub_usin(w.d, rec, 2);
        ttsub_sin(w.d, rec, v.value);
        ttsub_usin(w.d, rec, v.gid);
        ttsub_usin(w.d, rec, v.point);
        break;
    case 3: {
        ttsub_usin(w.d, rec, 3);
        ttsub_sin(w.d, rec, v.value);
        ttsub_reserve(w.d, rec, 2);
        uint32_t dev = w.newRec();
        writeDevice(w, dev, v.device);
        w.refer(rec, dev, 4);
        break;
    }
    default:
        w.fail(TT_SYNTAX_ERR);
        break;
    }
    return rec;
}

// An extents coordinate: format 0 is an absent one (empty record).
uint32_t writeExtentsCoord(BaseWriter &w, const TTBaseValue &v)
{
    if (v.format == 0)
        return w.newRec();
    return writeBaseCoord(w, v);
}

// MinMax table of the extents entries [first, first + n) of one language,
// sorted by feature tag; returns its record (empty for n = 0).
uint32_t writeMinMax(BaseWriter &w, TTBaseExtentsEntry *e, uint32_t n)
{
    uint32_t rec = w.newRec();
    if (!n)
        return rec;
    qsort(e, n, sizeof(TTBaseExtentsEntry), [](const void *a, const void *b) {
        return tagCmp(static_cast<const TTBaseExtentsEntry *>(a)->featTag,
                      static_cast<const TTBaseExtentsEntry *>(b)->featTag);
    });
    uint32_t d = 0;
    while (d < n && e[d].featTag == 0)
        ++d;
    uint32_t f = d >= 1 ? n - 1 : n;
    ttsub_reserve(w.d, rec, 4);
    ttsub_usin(w.d, rec, (uint16_t)f);
    if (d >= 1) {
        w.refer(rec, writeExtentsCoord(w, e[0].min), 0);
        w.refer(rec, writeExtentsCoord(w, e[0].max), 2);
    }
    for (uint32_t k = 0; k < f; ++k) {
        const TTBaseExtentsEntry &x = e[n - f + k];
        ttsub_ulin(w.d, rec, x.featTag);
        ttsub_reserve(w.d, rec, 4);
        w.refer(rec, writeExtentsCoord(w, x.min), 10 + 8 * k);
        w.refer(rec, writeExtentsCoord(w, x.max), 12 + 8 * k);
    }
    return rec;
}

uint32_t writeBaseValues(BaseWriter &w, const TTBaseAxisEntry &s, const BaseTagListTable &tags)
{
    uint32_t rec = w.newRec();
    uint16_t def = 0;
    for (uint16_t i = 0; i < tags.BaseTagCount; ++i)
        if (tags.BaselineTag[i] == s.defaultTag) {
            def = i;
            break;
        }
    uint16_t n = s.baseValues.entries ? s.baseValues.count : 0;
    ttsub_usin(w.d, rec, def);
    ttsub_usin(w.d, rec, n);
    ttsub_reserve(w.d, rec, 2u * n);
    for (uint16_t i = 0; i < n; ++i)
        w.refer(rec, writeBaseCoord(w, s.baseValues.entries[i].val), 4 + 2u * i);
    return rec;
}

// BaseScript with its values, default extents and one language system record
// per language tag (all entries of a language go into its MinMax table).
uint32_t writeBaseScript(BaseWriter &w, TTBaseAxisEntry &s, const BaseTagListTable &tags)
{
    TTBaseExtentsEntry *e = s.baseExtents.entries;
    uint32_t n = e ? s.baseExtents.count : 0;
    if (n)
        qsort(e, n, sizeof(TTBaseExtentsEntry), [](const void *a, const void *b) {
            return tagCmp(static_cast<const TTBaseExtentsEntry *>(a)->langTag,
                          static_cast<const TTBaseExtentsEntry *>(b)->langTag);
        });
    uint32_t nDefault = 0;
    while (nDefault < n && e[nDefault].langTag == 0)
        ++nDefault;
    uint32_t nLang = 0;
    for (uint32_t i = nDefault; i < n; ++i)
        if (i == nDefault || e[i].langTag != e[i - 1].langTag)
            ++nLang;
    uint32_t rec = w.newRec();
    ttsub_reserve(w.d, rec, 4);
    ttsub_usin(w.d, rec, (uint16_t)nLang);
    w.refer(rec, writeBaseValues(w, s, tags), 0);
    // The MinMax writer sorts its range by feature tag; the language order
    // of the whole array stays. A default whose only entry has neither
    // coordinate gets no MinMax table: an empty one reads back as no entry.
    const bool emptyDefault =
        nDefault == 1 && e[0].featTag == 0 && e[0].min.format == 0 && e[0].max.format == 0;
    w.refer(rec, writeMinMax(w, e, emptyDefault ? 0 : nDefault), 2);
    uint32_t j = 0;
    for (uint32_t i = nDefault; i < n; ++j) {
        uint32_t k = i;
        while (k < n && e[k].langTag == e[i].langTag)
            ++k;
        ttsub_ulin(w.d, rec, e[i].langTag);
        ttsub_reserve(w.d, rec, 2);
        w.refer(rec, writeMinMax(w, e + i, k - i), 10 + 6 * j);
        i = k;
    }
    return rec;
}

// Axis table from a deep copy of the axis list.
uint32_t writeAxis(BaseWriter &w, const TTBaseAxisList &axis)
{
    uint32_t rec = w.newRec();
    ste_info src, dst;
    TTBaseAxisList_info(const_cast<TTBaseAxisList *>(&axis), 0, &src, STE_FL_GET);
    if (axis.count && !axis.entries) {
        w.fail(TT_SYNTAX_ERR);
        return rec;
    }
    ste_set_0(&dst);
    int cs = ste_copy(&dst, &src, STE_FL_ALL);
    if (cs) {
        w.fail((int16_t)cs);
        ste_free(&dst, STE_FL_ALL);
        return rec;
    }
    TTBaseAxisList copy = {axis.count, static_cast<TTBaseAxisEntry *>(dst.pstruct)};
    BaseTagListTable tags = {0, nullptr};
    int16_t s = ttbaseAxisTagList(&copy, &tags);
    for (uint16_t i = 0; !s && i < copy.count; ++i)
        s = ttbaseFixupBaseValues(&copy.entries[i].baseValues, nullptr, &tags);
    if (s)
        w.fail(s);
    else {
        ttsub_reserve(w.d, rec, 4);
        uint32_t tl = w.newRec();
        ttsub_usin(w.d, tl, tags.BaseTagCount);
        ttsub_aulin(w.d, tl, tags.BaselineTag, tags.BaseTagCount);
        uint32_t sl = w.newRec();
        ttsub_usin(w.d, sl, copy.count);
        for (uint16_t i = 0; i < copy.count; ++i) {
            ttsub_ulin(w.d, sl, copy.entries[i].scriptTag);
            ttsub_reserve(w.d, sl, 2);
            w.refer(sl, writeBaseScript(w, copy.entries[i], tags), 6 + 6u * i);
        }
        w.refer(rec, tl, 0);
        w.refer(rec, sl, 2);
    }
    free(tags.BaselineTag);
    dst.pstruct = copy.entries;
    ste_free(&dst, STE_FL_ALL);
    return rec;
}

} // namespace

int16_t SfntIntExtBaseFlat(const TTBaseTable *pTTBaseTable, uint8_t **pext, uint32_t *plext)
{
    if (pext)
        *pext = nullptr;
    if (plext)
        *plext = 0;
    if (!pTTBaseTable || !pext || !plext)
        return TT_SYNTAX_ERR;
    BaseWriter w{ttsub_new()};
    if (!w.d)
        return TT_NO_MEM_AVAIL;
    uint32_t head = w.newRec();
    // Version 1.1 adds an item variation store that the model does not
    // hold: the table is written as version 1.0.
    Fixed version = pTTBaseTable->version > 0x00010000 ? 0x00010000 : pTTBaseTable->version;
    ttsub_ulin(w.d, head, (uint32_t)version);
    ttsub_reserve(w.d, head, 4);
    w.refer(head, writeAxis(w, pTTBaseTable->HorizAxis), 4);
    if (!w.st)
        w.refer(head, writeAxis(w, pTTBaseTable->VertAxis), 6);
    return ttsub_finish(&w.d, w.st, pext, plext);
}
