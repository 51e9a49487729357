// Small GSUB and GPOS models built in memory for the feature writer tests:
// every block comes from calloc, so the codec's release (SfntFreeIntGsub,
// SfntFreeIntGpos) frees them.
#pragma once
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include "ttgpos.h"
#include "ttgsub.h"
#include "ttlayout.h"

namespace layoutmodel {

// Builds OpenType layout tables in memory as plain C structs. Free functions fill coverage and
// class definition tables, while Table grows its lookup, feature and script lists one record at a
// time. A lookup has to exist before slot or sub can reach its subtables. The index that lookup
// returns goes into a feature's list, and the index feature returns goes into the language systems
// handed to script. Indices are stored or used as given, so callers keep them within range.
template <typename T> T *blocks(size_t n = 1)
{
    // A zero count still asks for one element, because calloc may return null for size zero.
    return static_cast<T *>(calloc(n ? n : 1, sizeof(T)));
}

inline uint16_t *words(const std::vector<uint16_t> &v)
{
    uint16_t *p = blocks<uint16_t>(v.size());
    // An empty vector's data() may be null, which memcpy must not be given even for zero bytes.
    if (!v.empty())
        memcpy(p, v.data(), v.size() * sizeof(uint16_t));
    return p;
}

inline uint32_t tag(const char *t)
{
    // The casts to uint8_t stop a negative char from spreading its sign into the higher bytes.
    // Four characters are read, so short tags need trailing spaces: "kern" gives 0x6B65726E.
    return uint32_t(uint8_t(t[0])) << 24 | uint32_t(uint8_t(t[1])) << 16 | uint32_t(uint8_t(t[2])) << 8 |
           uint8_t(t[3]);
}

// A glyph's position in the list is its coverage index; OpenType wants the glyphs ascending, and
// no sorting happens here.
inline void coverage1(CoverageTable *c, const std::vector<uint16_t> &glyphs)
{
    CoverageFormat1 *f = blocks<CoverageFormat1>();
    f->GlyphCount = uint16_t(glyphs.size());
    f->GlyphArray = words(glyphs);
    c->CoverageFormat = 1;
    c->pCoverageTable = f;
}

inline void coverage2(CoverageTable *c, const std::vector<std::pair<uint16_t, uint16_t>> &ranges)
{
    CoverageFormat2 *f = blocks<CoverageFormat2>();
    f->RangeCount = uint16_t(ranges.size());
    f->pRanRec = blocks<RangeRecord>(ranges.size());
    uint16_t k = 0;
    for (size_t i = 0; i < ranges.size(); i++) {
        f->pRanRec[i] = {ranges[i].first, ranges[i].second, k};
        // Both range ends are inclusive: {10,12} and {20,20} start at coverage indices 0 and 3.
        k = uint16_t(k + ranges[i].second - ranges[i].first + 1);
    }
    c->CoverageFormat = 2;
    c->pCoverageTable = f;
}

inline CoverageTable *newCoverage(const std::vector<uint16_t> &glyphs)
{
    CoverageTable *c = blocks<CoverageTable>();
    coverage1(c, glyphs);
    return c;
}

// values[i] is the class of glyph start + i; OpenType puts glyphs outside this run in class 0.
inline void *classDef1(uint16_t start, const std::vector<uint16_t> &values)
{
    ClassDefFormat1Table *t = blocks<ClassDefFormat1Table>();
    t->ClassFormat = 1;
    t->StartGlyph = start;
    t->GlyphCount = uint16_t(values.size());
    t->ClassValueArray = words(values);
    return t;
}

struct ClassRange {
    uint16_t start, end, cls;
};

inline void *classDef2(const std::vector<ClassRange> &ranges)
{
    ClassDefFormat2Table *t = blocks<ClassDefFormat2Table>();
    t->ClassFormat = 2;
    t->ClassRangeCount = uint16_t(ranges.size());
    t->pClassRangeRecord = blocks<ClassRangeRecord>(ranges.size());
    for (size_t i = 0; i < ranges.size(); i++)
        t->pClassRangeRecord[i] = {ranges[i].start, ranges[i].end, ranges[i].cls};
    return t;
}

// A table under construction: lookups, features and scripts appended.
struct Table {
    // Table has no destructor, and a copy shares this block, so it must be released exactly once.
    SfntLayoutTable *t = blocks<SfntLayoutTable>();

    // Appends a lookup with n subtable slots; returns its index.
    uint16_t lookup(uint16_t type, uint16_t flag, uint16_t n)
    {
        LookupListTable &ll = t->LookLisTab;
        ll.pLookupTable = static_cast<LookupTable *>(realloc(ll.pLookupTable, (ll.LookupCount + 1u) * sizeof(LookupTable)));
        LookupTable &l = ll.pLookupTable[ll.LookupCount];
        // realloc leaves the added record uninitialised, and the codec would read its stray
        // pointers and counts.
        memset(&l, 0, sizeof l);
        l.LookupType = type;
        l.LookupFlag = flag;
        l.SubTableCount = n;
        l.pSTS = n ? blocks<SubTableStruct>(n) : nullptr;
        return ll.LookupCount++;
    }
    // The reference survives later lookup calls, since they move the lookup array but not the
    // subtable blocks.
    SubTableStruct &slot(uint16_t lookup, uint16_t s) { return t->LookLisTab.pLookupTable[lookup].pSTS[s]; }
    // T must be the struct that belongs to the lookup's type and this format. The block comes back
    // zeroed for the caller to fill.
    template <typename T> T *sub(uint16_t lookup, uint16_t s, uint16_t format)
    {
        SubTableStruct &x = slot(lookup, s);
        T *p = blocks<T>();
        x.SubstFormat = format;
        x.pSubTable = p;
        return p;
    }
    uint16_t feature(const char *tg, const std::vector<uint16_t> &lookups)
    {
        FeatureListTable &fl = t->FeatLisTab;
        fl.pFeatureRecord =
            static_cast<FeatureRecord *>(realloc(fl.pFeatureRecord, (fl.FeatureCount + 1u) * sizeof(FeatureRecord)));
        FeatureRecord &r = fl.pFeatureRecord[fl.FeatureCount];
        memset(&r, 0, sizeof r);
        r.FeatureTag = tag(tg);
        r.FeatTable.LookupCount = uint16_t(lookups.size());
        r.FeatTable.pLookupListIndex = words(lookups);
        return fl.FeatureCount++;
    }
    struct Lang {
        const char *tag; // null: the default language system
        std::vector<uint16_t> features;
        // 0xFFFF means no required feature, as in OpenType.
        uint16_t required;
    };
    void script(const char *tg, const std::vector<Lang> &langs)
    {
        ScriptListTable &sl = t->ScriLisTab;
        sl.pScriptRec = static_cast<ScriptRecord *>(realloc(sl.pScriptRec, (sl.ScriptCount + 1u) * sizeof(ScriptRecord)));
        ScriptRecord &r = sl.pScriptRec[sl.ScriptCount++];
        memset(&r, 0, sizeof r);
        r.ScriptTag = tag(tg);
        std::vector<const Lang *> others;
        for (const Lang &l : langs) {
            LangSysTable *ls;
            if (!l.tag) {
                // A nonzero offset marks the default language system as present; without a
                // null-tagged entry it stays 0.
                r.ScriTab.OffToDefLangSysTab = 4;
                ls = &r.ScriTab.DefaultLangSysTable;
            } else {
                r.ScriTab.pLangSysRec = static_cast<LangSysRecord *>(
                    realloc(r.ScriTab.pLangSysRec, (r.ScriTab.LangSysCount + 1u) * sizeof(LangSysRecord)));
                LangSysRecord &lr = r.ScriTab.pLangSysRec[r.ScriTab.LangSysCount++];
                memset(&lr, 0, sizeof lr);
                lr.LangSysTag = tag(l.tag);
                // Valid only within this pass, as the next realloc may move the records.
                ls = &lr.LanSysTab;
            }
            ls->ReqFeatureIndex = l.required;
            ls->FeatureCount = uint16_t(l.features.size());
            ls->pFeatureIndex = words(l.features);
        }
    }
};

inline Table::Lang dflt(const std::vector<uint16_t> &features, uint16_t required = 0xFFFF)
{
    return {nullptr, features, required};
}
inline Table::Lang lang(const char *t, const std::vector<uint16_t> &features, uint16_t required = 0xFFFF)
{
    return {t, features, required};
}

} // namespace layoutmodel
